<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="pt_BR">
<context>
    <name>TCF_Frete_CTRC_Nota</name>
    <message>
        <source>Frete CTRC - Notas Fiscais Transportadas</source>
        <translation>Freight Bill - Carried Invoices</translation>
    </message>
    <message>
        <source>  Espécie  </source>
        <translation>  Kind  </translation>
    </message>
    <message>
        <source>NFe</source>
        <translation>NF-e</translation>
    </message>
    <message>
        <source>NF Modelo 1A</source>
        <translation>Model 1A Invoice</translation>
    </message>
    <message>
        <source>Nota Fiscal Própria</source>
        <translation>Own Invoice</translation>
    </message>
    <message>
        <source>Nota Própria</source>
        <translation>Own Invoice</translation>
    </message>
    <message>
        <source>Nota Saída</source>
        <translation>Outgoing Invoice</translation>
    </message>
    <message>
        <source>Nota de Terceiros</source>
        <translation>Third-Party Invoice</translation>
    </message>
    <message>
        <source>Chave Acesso NFe</source>
        <translation>NF-e Access Key</translation>
    </message>
    <message>
        <source>Data Emissão</source>
        <translation>Issue Date</translation>
    </message>
    <message>
        <source>CFOP</source>
        <translation>CFOP</translation>
    </message>
    <message>
        <source>Série</source>
        <translation>Series</translation>
    </message>
    <message>
        <source>Documento</source>
        <translation>Document</translation>
    </message>
    <message>
        <source>BC Cálculo ICMS</source>
        <translation>ICMS Base</translation>
    </message>
    <message>
        <source>ICMS</source>
        <translation>ICMS</translation>
    </message>
    <message>
        <source>BC Cálculo ICMS ST</source>
        <translation>ICMS ST Base</translation>
    </message>
    <message>
        <source>ICMS ST</source>
        <translation>ICMS ST</translation>
    </message>
    <message>
        <source>Total Produtos</source>
        <translation>Products Total</translation>
    </message>
    <message>
        <source>Total NF</source>
        <translation>Invoice Total</translation>
    </message>
</context>
<context>
    <name>TCF_Fretes_CTRC</name>
    <message>
        <source>Conhecimento de Transportes Rodoviário de Cargas</source>
        <translation>Road Freight Bills</translation>
    </message>
    <message>
        <source>Empresa</source>
        <translation>Company</translation>
    </message>
    <message>
        <source>Periodo</source>
        <translation>Period</translation>
    </message>
    <message>
        <source>Situação</source>
        <translation>Status</translation>
    </message>
    <message>
        <source>Pendentes</source>
        <translation>Pending</translation>
    </message>
    <message>
        <source>Impressos</source>
        <translation>Printed</translation>
    </message>
    <message>
        <source>Cancelados</source>
        <translation>Cancelled</translation>
    </message>
    <message>
        <source>Número</source>
        <translation>Number</translation>
    </message>
    <message>
        <source>Emissão</source>
        <translation>Issue</translation>
    </message>
    <message>
        <source>Remetente</source>
        <translation>Sender</translation>
    </message>
    <message>
        <source>Destinatário</source>
        <translation>Recipient</translation>
    </message>
    <message>
        <source>Peso Frete</source>
        <translation>Freight Weight</translation>
    </message>
    <message>
        <source>Valor Total</source>
        <translation>Total Value</translation>
    </message>
    <message>
        <source>Tipo</source>
        <translation>Type</translation>
    </message>
    <message>
        <source>Romaneio</source>
        <translation>Shipping List</translation>
    </message>
    <message>
        <source>Imprime o Frete</source>
        <translation>Prints the Freight Bill</translation>
    </message>
    <message>
        <source>&amp;Visualiza</source>
        <translation>&amp;Preview</translation>
    </message>
    <message>
        <source>Visualiza o frete</source>
        <translation>Previews the freight bill</translation>
    </message>
    <message>
        <source>&amp;Cancelar</source>
        <translation>&amp;Cancel</translation>
    </message>
    <message>
        <source>&amp;Liberar</source>
        <translation>&amp;Release</translation>
    </message>
    <message>
        <source>&amp;Manifesto</source>
        <translation>&amp;Manifest</translation>
    </message>
    <message>
        <source>&amp;Imprime Manifesto</source>
        <translation>&amp;Print Manifest</translation>
    </message>
    <message>
        <source>Imprime relatório de conferência</source>
        <translation>Prints the check report</translation>
    </message>
    <message>
        <source>Libera&amp;r p/ Emissão</source>
        <translation>Relea&amp;se for Issue</translation>
    </message>
    <message>
        <source>Libera&amp;r p/ Alteração</source>
        <translation>Relea&amp;se for Change</translation>
    </message>
</context>
<context>
    <name>TCF_Fretes_CTRC_Detalhe</name>
    <message>
        <source>Detalhes Fretes</source>
        <translation>Freight Bill Details</translation>
    </message>
    <message>
        <source>&amp;CTRC</source>
        <translation>&amp;Bill</translation>
    </message>
    <message>
        <source>Dados Adicionais</source>
        <translation>Additional Data</translation>
    </message>
    <message>
        <source>&amp;Nota Fiscal Transportada</source>
        <translation>&amp;Carried Invoice</translation>
    </message>
    <message>
        <source>Chave</source>
        <translation>Key</translation>
    </message>
    <message>
        <source>N.° do CTRC</source>
        <translation>Bill No.</translation>
    </message>
    <message>
        <source>Formulário</source>
        <translation>Form</translation>
    </message>
    <message>
        <source>Série</source>
        <translation>Series</translation>
    </message>
    <message>
        <source>Data de Emissão</source>
        <translation>Issue Date</translation>
    </message>
    <message>
        <source>Data de Retorno</source>
        <translation>Return Date</translation>
    </message>
    <message>
        <source>Data Previsão Entrega</source>
        <translation>Expected Delivery Date</translation>
    </message>
    <message>
        <source>Frete</source>
        <translation>Freight</translation>
    </message>
    <message>
        <source>Pago</source>
        <translation>Paid</translation>
    </message>
    <message>
        <source>A Pagar</source>
        <translation>To Pay</translation>
    </message>
    <message>
        <source>Outros</source>
        <translation>Others</translation>
    </message>
    <message>
        <source>Tipo de Frete </source>
        <translation>Freight Type </translation>
    </message>
    <message>
        <source>Carne</source>
        <translation>Meat</translation>
    </message>
    <message>
        <source>Farinha</source>
        <translation>Meal</translation>
    </message>
    <message>
        <source>Sebo</source>
        <translation>Tallow</translation>
    </message>
    <message>
        <source>Tipo Viagem</source>
        <translation>Trip Type</translation>
    </message>
    <message>
        <source>Ida</source>
        <translation>Outbound</translation>
    </message>
    <message>
        <source>Volta</source>
        <translation>Return</translation>
    </message>
    <message>
        <source>Tipo Serviço</source>
        <translation>Service Type</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>Normal</translation>
    </message>
    <message>
        <source>Subcontratação</source>
        <translation>Subcontracting</translation>
    </message>
    <message>
        <source> Remetente </source>
        <translation> Sender </translation>
    </message>
    <message>
        <source>Entidade</source>
        <translation>Entity</translation>
    </message>
    <message>
        <source>Endereço</source>
        <translation>Address</translation>
    </message>
    <message>
        <source>CNPJ / IE</source>
        <translation>CNPJ / State Reg.</translation>
    </message>
    <message>
        <source>Pr. Rural</source>
        <translation>Rural Prop.</translation>
    </message>
    <message>
        <source> Destinatário </source>
        <translation> Recipient </translation>
    </message>
    <message>
        <source>Cidade</source>
        <translation>City</translation>
    </message>
    <message>
        <source> Veículo </source>
        <translation> Vehicle </translation>
    </message>
    <message>
        <source>Transportadora</source>
        <translation>Carrier</translation>
    </message>
    <message>
        <source>Cód. Veículo</source>
        <translation>Vehicle Code</translation>
    </message>
    <message>
        <source>Marca</source>
        <translation>Make</translation>
    </message>
    <message>
        <source>Placa</source>
        <translation>Plate</translation>
    </message>
    <message>
        <source>Placa Carreta</source>
        <translation>Trailer Plate</translation>
    </message>
    <message>
        <source>UF</source>
        <translation>State</translation>
    </message>
    <message>
        <source>Motorista</source>
        <translation>Driver</translation>
    </message>
    <message>
        <source>Viagem</source>
        <translation>Trip</translation>
    </message>
    <message>
        <source>...</source>
        <translation>...</translation>
    </message>
    <message>
        <source> Composição do Frete </source>
        <translation> Freight Breakdown </translation>
    </message>
    <message>
        <source>Frete Peso/Vol</source>
        <translation>Freight Weight/Vol</translation>
    </message>
    <message>
        <source>Preço Frete</source>
        <translation>Freight Price</translation>
    </message>
    <message>
        <source>Valor / Tonelada</source>
        <translation>Value / Tonne</translation>
    </message>
    <message>
        <source>Valor do Frete</source>
        <translation>Freight Value</translation>
    </message>
    <message>
        <source>Sec/Cat</source>
        <translation>Sec/Cat</translation>
    </message>
    <message>
        <source>Despesas</source>
        <translation>Expenses</translation>
    </message>
    <message>
        <source>Pedágio</source>
        <translation>Toll</translation>
    </message>
    <message>
        <source>Base de Cálculo</source>
        <translation>Tax Base</translation>
    </message>
    <message>
        <source>Alíquota</source>
        <translation>Rate</translation>
    </message>
    <message>
        <source>Valor do ICMS</source>
        <translation>ICMS Value</translation>
    </message>
    <message>
        <source>Total Prestação</source>
        <translation>Service Total</translation>
    </message>
    <message>
        <source>Sit. Trib. ICMS</source>
        <translation>ICMS Tax Status</translation>
    </message>
    <message>
        <source>Aliquota Red</source>
        <translation>Reduced Rate</translation>
    </message>
    <message>
        <source>CFOP</source>
        <translation>CFOP</translation>
    </message>
    <message>
        <source>Consignatário</source>
        <translation>Consignee</translation>
    </message>
    <message>
        <source>Local de Coleta</source>
        <translation>Pick-up Place</translation>
    </message>
    <message>
        <source>Local da Entrega</source>
        <translation>Delivery Place</translation>
    </message>
    <message>
        <source>Observações</source>
        <translation>Remarks</translation>
    </message>
    <message>
        <source>Observação Padrão</source>
        <translation>Standard Remark</translation>
    </message>
    <message>
        <source>Insere Observação Padrão (F8)</source>
        <translation>Inserts the Standard Remark (F8)</translation>
    </message>
    <message>
        <source>Condições Especiais</source>
        <translation>Special Conditions</translation>
    </message>
    <message>
        <source>Condições Especiais de Transpoortes</source>
        <translation>Special Transport Conditions</translation>
    </message>
    <message>
        <source>Seguradora</source>
        <translation>Insurer</translation>
    </message>
    <message>
        <source>Nr. RNTRC</source>
        <translation>RNTRC No.</translation>
    </message>
    <message>
        <source>Nr. Apólice</source>
        <translation>Policy No.</translation>
    </message>
    <message>
        <source>Averbação</source>
        <translation>Endorsement</translation>
    </message>
    <message>
        <source>Responsável Seguro</source>
        <translation>Insurance Holder</translation>
    </message>
    <message>
        <source> Mercadoria Transportada </source>
        <translation> Carried Goods </translation>
    </message>
    <message>
        <source>Natureza da Carga</source>
        <translation>Cargo Nature</translation>
    </message>
    <message>
        <source>Quantidade</source>
        <translation>Quantity</translation>
    </message>
    <message>
        <source>Espécie</source>
        <translation>Kind</translation>
    </message>
    <message>
        <source>Peso (Kg)</source>
        <translation>Weight (kg)</translation>
    </message>
    <message>
        <source>M³ / L</source>
        <translation>m³ / L</translation>
    </message>
    <message>
        <source>Valor da Mercadoria</source>
        <translation>Goods Value</translation>
    </message>
    <message>
        <source>Unidade Medida</source>
        <translation>Unit</translation>
    </message>
    <message>
        <source>Dados Notas Fiscais Transportadas</source>
        <translation>Carried Invoices</translation>
    </message>
    <message>
        <source>Inclui</source>
        <translation>Add</translation>
    </message>
    <message>
        <source>Inclui Itens Pedido</source>
        <translation>Adds Items</translation>
    </message>
    <message>
        <source>Altera</source>
        <translation>Change</translation>
    </message>
    <message>
        <source>Altera Itens Pedido</source>
        <translation>Changes Items</translation>
    </message>
    <message>
        <source>Exclui</source>
        <translation>Delete</translation>
    </message>
    <message>
        <source>Exclui Itens Pedido</source>
        <translation>Deletes Items</translation>
    </message>
    <message>
        <source>Tipo Nota</source>
        <translation>Invoice Type</translation>
    </message>
    <message>
        <source>Chave de Acesso</source>
        <translation>Access Key</translation>
    </message>
    <message>
        <source>Documento</source>
        <translation>Document</translation>
    </message>
    <message>
        <source>Data Emissão</source>
        <translation>Issue Date</translation>
    </message>
    <message>
        <source>Total Produtos</source>
        <translation>Products Total</translation>
    </message>
    <message>
        <source>Total Nota</source>
        <translation>Invoice Total</translation>
    </message>
</context>
<context>
    <name>TCF_Fretes_CTRC_Titulo</name>
    <message>
        <source>Informações para o Título</source>
        <translation>Title Information</translation>
    </message>
    <message>
        <source>Título a Pagar</source>
        <translation>Payable Title</translation>
    </message>
    <message>
        <source>Conta Contábil</source>
        <translation>Ledger Account</translation>
    </message>
    <message>
        <source>Objeto de Custo</source>
        <translation>Cost Object</translation>
    </message>
    <message>
        <source>Observação</source>
        <translation>Remark</translation>
    </message>
    <message>
        <source>Vencimento</source>
        <translation>Due Date</translation>
    </message>
    <message>
        <source>Título a Receber</source>
        <translation>Receivable Title</translation>
    </message>
    <message>
        <source>Espécie Cobrança</source>
        <translation>Collection Kind</translation>
    </message>
    <message>
        <source>Empenho</source>
        <translation>Commitment</translation>
    </message>
    <message>
        <source>Nota de Entrada</source>
        <translation>Incoming Invoice</translation>
    </message>
</context>
<context>
    <name>TCF_GerarFrete</name>
    <message>
        <source>Gerar Frete</source>
        <translation>Generate Freight</translation>
    </message>
    <message>
        <source>Remetente</source>
        <translation>Sender</translation>
    </message>
    <message>
        <source>Entidade</source>
        <translation>Entity</translation>
    </message>
    <message>
        <source>UF</source>
        <translation>State</translation>
    </message>
    <message>
        <source>Composição do Frete</source>
        <translation>Freight Breakdown</translation>
    </message>
    <message>
        <source>Pago</source>
        <translation>Paid</translation>
    </message>
    <message>
        <source>A Pagar</source>
        <translation>To Pay</translation>
    </message>
    <message>
        <source>Preço Frete</source>
        <translation>Freight Price</translation>
    </message>
    <message>
        <source>Tipo Frete</source>
        <translation>Freight Type</translation>
    </message>
    <message>
        <source>Valor / Tonelada</source>
        <translation>Value / Tonne</translation>
    </message>
    <message>
        <source>Natureza Carga</source>
        <translation>Cargo Nature</translation>
    </message>
    <message>
        <source>Peso Notas</source>
        <translation>Invoices Weight</translation>
    </message>
    <message>
        <source>Qtde Itens</source>
        <translation>Item Qty</translation>
    </message>
    <message>
        <source>Considerar Peso</source>
        <translation>Weight to Charge</translation>
    </message>
    <message>
        <source>Transportadora</source>
        <translation>Carrier</translation>
    </message>
    <message>
        <source>Carne</source>
        <translation>Meat</translation>
    </message>
    <message>
        <source>Farinha</source>
        <translation>Meal</translation>
    </message>
    <message>
        <source>Sebo</source>
        <translation>Tallow</translation>
    </message>
    <message>
        <source>Observações</source>
        <translation>Remarks</translation>
    </message>
    <message>
        <source>Observação Padrão</source>
        <translation>Standard Remark</translation>
    </message>
    <message>
        <source>Insere Observação Padrão (F8)</source>
        <translation>Inserts the Standard Remark (F8)</translation>
    </message>
    <message>
        <source>Observação Transporte</source>
        <translation>Transport Remark</translation>
    </message>
    <message>
        <source>Insere Observação de Transporte</source>
        <translation>Inserts the Transport Remark</translation>
    </message>
</context>
<context>
    <name>TCF_ManifestoCarga</name>
    <message>
        <source>Emissão de Manifesto Carga </source>
        <translation>Cargo Manifests </translation>
    </message>
    <message>
        <source>Empresa</source>
        <translation>Company</translation>
    </message>
    <message>
        <source>Situação</source>
        <translation>Status</translation>
    </message>
    <message>
        <source>Geradas</source>
        <translation>Generated</translation>
    </message>
    <message>
        <source>Impressos</source>
        <translation>Printed</translation>
    </message>
    <message>
        <source>Cancelados</source>
        <translation>Cancelled</translation>
    </message>
    <message>
        <source>Manifesto</source>
        <translation>Manifest</translation>
    </message>
    <message>
        <source>Número Frete</source>
        <translation>Bill Number</translation>
    </message>
    <message>
        <source>Data Emissão</source>
        <translation>Issue Date</translation>
    </message>
    <message>
        <source>Remetente</source>
        <translation>Sender</translation>
    </message>
    <message>
        <source>Destinatário</source>
        <translation>Recipient</translation>
    </message>
    <message>
        <source>Valor Total</source>
        <translation>Total Value</translation>
    </message>
    <message>
        <source>Imprime o Manifesto</source>
        <translation>Prints the Manifest</translation>
    </message>
    <message>
        <source>Cancelar</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Liberar</source>
        <translation>Release</translation>
    </message>
</context>
<context>
    <name>TCF_ManifestoCargaDetalhe</name>
    <message>
        <source>Manifesto Carga Detalhe</source>
        <translation>Cargo Manifest Detail</translation>
    </message>
    <message>
        <source>Número Manifesto</source>
        <translation>Manifest Number</translation>
    </message>
    <message>
        <source>Data Emissão</source>
        <translation>Issue Date</translation>
    </message>
    <message>
        <source>Frete CTRC</source>
        <translation>Freight Bill</translation>
    </message>
    <message>
        <source>Adiciona Notas (F8)</source>
        <translation>Add Invoices (F8)</translation>
    </message>
    <message>
        <source>Adiciona as notas do frete</source>
        <translation>Adds the bill&apos;s invoices</translation>
    </message>
    <message>
        <source>Observação</source>
        <translation>Remark</translation>
    </message>
    <message>
        <source>&amp;Exclui</source>
        <translation>&amp;Delete</translation>
    </message>
    <message>
        <source>Exclui Registro</source>
        <translation>Deletes the Record</translation>
    </message>
    <message>
        <source>Nota Fiscal</source>
        <translation>Invoice</translation>
    </message>
    <message>
        <source>Valor Total</source>
        <translation>Total Value</translation>
    </message>
    <message>
        <source>Cliente</source>
        <translation>Customer</translation>
    </message>
</context>
<context>
    <name>TCF_Nota_Avulsa</name>
    <message>
        <source>Nota Fiscal de Saída Manual</source>
        <translation>Standalone Outgoing Invoices</translation>
    </message>
    <message>
        <source>Empresa</source>
        <translation>Company</translation>
    </message>
    <message>
        <source>Período</source>
        <translation>Period</translation>
    </message>
    <message>
        <source>Situação</source>
        <translation>Status</translation>
    </message>
    <message>
        <source>Mod.</source>
        <translation>Model</translation>
    </message>
    <message>
        <source>Esp.</source>
        <translation>Kind</translation>
    </message>
    <message>
        <source>Série</source>
        <translation>Series</translation>
    </message>
    <message>
        <source>Documento</source>
        <translation>Document</translation>
    </message>
    <message>
        <source>Modo</source>
        <translation>Mode</translation>
    </message>
    <message>
        <source>Categoria</source>
        <translation>Category</translation>
    </message>
    <message>
        <source>Destinatário</source>
        <translation>Recipient</translation>
    </message>
    <message>
        <source>Razão Social</source>
        <translation>Company Name</translation>
    </message>
    <message>
        <source>Emissão</source>
        <translation>Issue</translation>
    </message>
    <message>
        <source>Saída</source>
        <translation>Exit</translation>
    </message>
    <message>
        <source>Valor Total</source>
        <translation>Total Value</translation>
    </message>
    <message>
        <source>Criação</source>
        <translation>Created</translation>
    </message>
    <message>
        <source>&amp;Localiza</source>
        <translation>&amp;Find</translation>
    </message>
    <message>
        <source>e&amp;Doc</source>
        <translation>e&amp;Doc</translation>
    </message>
    <message>
        <source>Localiza</source>
        <translation>Find</translation>
    </message>
    <message>
        <source>eDoc</source>
        <translation>eDoc</translation>
    </message>
</context>
<context>
    <name>TCF_Nota_Avulsa_Detalhe</name>
    <message>
        <source>Nota Fiscal de Saída Manual - Detalhe</source>
        <translation type="vanished">Standalone Outgoing Invoice</translation>
    </message>
    <message>
        <source>&amp;Nota</source>
        <translation type="vanished">&amp;Invoice</translation>
    </message>
    <message>
        <source>&amp;Transporte</source>
        <translation type="vanished">&amp;Transport</translation>
    </message>
    <message>
        <source>Número</source>
        <translation>Number</translation>
    </message>
    <message>
        <source>Emissão</source>
        <translation>Issue</translation>
    </message>
    <message>
        <source>Categoria</source>
        <translation>Category</translation>
    </message>
    <message>
        <source>Destinatário</source>
        <translation>Recipient</translation>
    </message>
    <message>
        <source>Pedido</source>
        <translation>Order</translation>
    </message>
    <message>
        <source>Condição Pagamento</source>
        <translation>Payment Terms</translation>
    </message>
    <message>
        <source>Propriedade Rural</source>
        <translation>Rural Property</translation>
    </message>
    <message>
        <source>Total Produtos</source>
        <translation>Products Total</translation>
    </message>
    <message>
        <source>Valor Total</source>
        <translation>Total Value</translation>
    </message>
    <message>
        <source>Nota Impressa Manualmente</source>
        <translation>Invoice Printed by Hand</translation>
    </message>
    <message>
        <source>Nota Referenciada</source>
        <translation>Referenced Invoice</translation>
    </message>
    <message>
        <source>Nota Referência</source>
        <translation type="vanished">Referenced Invoice</translation>
    </message>
    <message>
        <source>Finalidade de Emissão</source>
        <translation>Purpose of Issue</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>Normal</translation>
    </message>
    <message>
        <source>Complemento</source>
        <translation>Complement</translation>
    </message>
    <message>
        <source>Ajuste</source>
        <translation>Adjustment</translation>
    </message>
    <message>
        <source>Cupom Fiscal</source>
        <translation type="vanished">Fiscal Coupon</translation>
    </message>
    <message>
        <source>Equipamento ECF</source>
        <translation>ECF Device</translation>
    </message>
    <message>
        <source>Número Cupom</source>
        <translation>Coupon Number</translation>
    </message>
    <message>
        <source>Data Emissão Cupom</source>
        <translation>Coupon Issue Date</translation>
    </message>
    <message>
        <source>Embarque</source>
        <translation>Shipment</translation>
    </message>
    <message>
        <source>Porto Embarque</source>
        <translation>Port of Shipment</translation>
    </message>
    <message>
        <source>Observações do Corpo</source>
        <translation>Body Remarks</translation>
    </message>
    <message>
        <source>Observações Adicionais</source>
        <translation>Additional Remarks</translation>
    </message>
    <message>
        <source>Transportadora</source>
        <translation>Carrier</translation>
    </message>
    <message>
        <source>Espécie Volumes</source>
        <translation>Package Kind</translation>
    </message>
    <message>
        <source>Quantidade Volumes</source>
        <translation>Package Count</translation>
    </message>
    <message>
        <source>Peso Líquido</source>
        <translation>Net Weight</translation>
    </message>
    <message>
        <source>Peso Bruto</source>
        <translation>Gross Weight</translation>
    </message>
    <message>
        <source>Placa</source>
        <translation type="vanished">Plate</translation>
    </message>
    <message>
        <source>Detalhes da Nota Fiscal de Saída Manual</source>
        <translation>Standalone Outgoing Invoice Details</translation>
    </message>
    <message>
        <source>Fec&amp;har</source>
        <translation>C&amp;lose</translation>
    </message>
    <message>
        <source>Efetua o Fechamento da Nota Fiscal</source>
        <translation>Closes the invoice</translation>
    </message>
    <message>
        <source>Cance&amp;la</source>
        <translation>Cance&amp;l</translation>
    </message>
    <message>
        <source>Efetua o Cancelamento da Nota Fiscal</source>
        <translation>Cancels the invoice</translation>
    </message>
    <message>
        <source>Fecha&amp;r</source>
        <translation>Clo&amp;se</translation>
    </message>
    <message>
        <source>Espécie / Série</source>
        <translation>Kind / Series</translation>
    </message>
    <message>
        <source>a</source>
        <translation>to</translation>
    </message>
    <message>
        <source>Chave de Acesso</source>
        <translation>Access Key</translation>
    </message>
    <message>
        <source>Código Atividade</source>
        <translation>Activity Code</translation>
    </message>
    <message>
        <source>Corpo da Nota</source>
        <translation>Invoice Body</translation>
    </message>
    <message>
        <source>Transportador/Volumes</source>
        <translation>Carrier/Packages</translation>
    </message>
    <message>
        <source>Itens</source>
        <translation>Items</translation>
    </message>
    <message>
        <source>Títulos</source>
        <translation>Receivables</translation>
    </message>
    <message>
        <source>Tributação</source>
        <translation>Taxes</translation>
    </message>
    <message>
        <source>Divergências</source>
        <translation>Divergences</translation>
    </message>
    <message>
        <source>Documentos Referenciados</source>
        <translation>Referenced Documents</translation>
    </message>
    <message>
        <source>Container</source>
        <translation>Container</translation>
    </message>
    <message>
        <source>Moeda</source>
        <translation>Currency</translation>
    </message>
    <message>
        <source>Data Saída</source>
        <translation>Exit Date</translation>
    </message>
    <message>
        <source>Data Emissão</source>
        <translation>Issue Date</translation>
    </message>
    <message>
        <source>Frete</source>
        <translation>Freight</translation>
    </message>
    <message>
        <source>Valor IPI</source>
        <translation>IPI Value</translation>
    </message>
    <message>
        <source>Alíquota Frete</source>
        <translation>Freight Rate</translation>
    </message>
    <message>
        <source>Despesas Acessórias</source>
        <translation>Other Expenses</translation>
    </message>
    <message>
        <source>Valor ICMS ST</source>
        <translation>ICMS ST Value</translation>
    </message>
    <message>
        <source>Desconto</source>
        <translation>Discount</translation>
    </message>
    <message>
        <source>Espécie Cobrança</source>
        <translation>Collection Kind</translation>
    </message>
    <message>
        <source>Selo Fiscal</source>
        <translation>Tax Stamp</translation>
    </message>
    <message>
        <source>Cupom Fiscal Referenciado</source>
        <translation>Referenced Fiscal Coupon</translation>
    </message>
    <message>
        <source>Modalidade Frete</source>
        <translation>Freight Modality</translation>
    </message>
    <message>
        <source>Pesagem</source>
        <translation>Weighing</translation>
    </message>
    <message>
        <source>Placa / UF</source>
        <translation>Plate / State</translation>
    </message>
    <message>
        <source>Item</source>
        <translation>Item</translation>
    </message>
    <message>
        <source>Descrição</source>
        <translation>Description</translation>
    </message>
    <message>
        <source>Quantidade</source>
        <translation>Quantity</translation>
    </message>
    <message>
        <source>Peso</source>
        <translation>Weight</translation>
    </message>
    <message>
        <source>Valor Unitário</source>
        <translation>Unit Value</translation>
    </message>
    <message>
        <source>Valor Unit. Pauta</source>
        <translation>List Unit Value</translation>
    </message>
    <message>
        <source>Descontos</source>
        <translation>Discounts</translation>
    </message>
    <message>
        <source>Total</source>
        <translation>Total</translation>
    </message>
    <message>
        <source>CFOP</source>
        <translation>CFOP</translation>
    </message>
    <message>
        <source>INSS</source>
        <translation>INSS</translation>
    </message>
    <message>
        <source>IRRF</source>
        <translation>IRRF</translation>
    </message>
    <message>
        <source>ISS</source>
        <translation>ISS</translation>
    </message>
    <message>
        <source>IPI</source>
        <translation>IPI</translation>
    </message>
    <message>
        <source>ICMS</source>
        <translation>ICMS</translation>
    </message>
    <message>
        <source>Redução</source>
        <translation>Reduction</translation>
    </message>
    <message>
        <source>Esp.</source>
        <translation>Kind</translation>
    </message>
    <message>
        <source>Título</source>
        <translation>Receivable</translation>
    </message>
    <message>
        <source>Cliente</source>
        <translation>Customer</translation>
    </message>
    <message>
        <source>Empenho</source>
        <translation>Commitment</translation>
    </message>
    <message>
        <source>Vencimento</source>
        <translation>Due Date</translation>
    </message>
    <message>
        <source>Venc. Original</source>
        <translation>Original Due</translation>
    </message>
    <message>
        <source>Valor</source>
        <translation>Value</translation>
    </message>
    <message>
        <source>Data Baixa</source>
        <translation>Settled On</translation>
    </message>
    <message>
        <source>Valor Baixa</source>
        <translation>Settled Value</translation>
    </message>
    <message>
        <source>Natureza Operação</source>
        <translation>Operation Nature</translation>
    </message>
    <message>
        <source>Tipo Imposto</source>
        <translation>Tax Type</translation>
    </message>
    <message>
        <source>Tipo Tributação</source>
        <translation>Taxation Type</translation>
    </message>
    <message>
        <source>Base Cálculo</source>
        <translation>Tax Base</translation>
    </message>
    <message>
        <source>Alíquota</source>
        <translation>Rate</translation>
    </message>
    <message>
        <source>Imposto Debitado</source>
        <translation>Tax Debited</translation>
    </message>
    <message>
        <source>Re&amp;processar</source>
        <translation>Re&amp;process</translation>
    </message>
    <message>
        <source>Exclui Tributação e Gera Novamente</source>
        <translation>Deletes the taxes and generates them again</translation>
    </message>
    <message>
        <source>Valor A</source>
        <translation>Value A</translation>
    </message>
    <message>
        <source>Valor B</source>
        <translation>Value B</translation>
    </message>
    <message>
        <source>Modelo</source>
        <translation>Model</translation>
    </message>
    <message>
        <source>Tipo</source>
        <translation>Type</translation>
    </message>
    <message>
        <source>Espécie</source>
        <translation>Kind</translation>
    </message>
    <message>
        <source>Série</source>
        <translation>Series</translation>
    </message>
    <message>
        <source>Documento</source>
        <translation>Document</translation>
    </message>
    <message>
        <source>Valor </source>
        <translation>Value </translation>
    </message>
    <message>
        <source>Número OS</source>
        <translation>Service Order</translation>
    </message>
    <message>
        <source>Número Container</source>
        <translation>Container Number</translation>
    </message>
    <message>
        <source>Tipo Container</source>
        <translation>Container Type</translation>
    </message>
    <message>
        <source>M&amp;odifica</source>
        <translation>M&amp;odify</translation>
    </message>
    <message>
        <source>E&amp;xclui</source>
        <translation>De&amp;lete</translation>
    </message>
    <message>
        <source>&amp;Adiciona</source>
        <translation>&amp;Add</translation>
    </message>
    <message>
        <source>Adiciona Item</source>
        <translation>Adds an item</translation>
    </message>
    <message>
        <source>&amp;Modifica</source>
        <translation>&amp;Change</translation>
    </message>
    <message>
        <source>Modifica Item</source>
        <translation>Changes the item</translation>
    </message>
    <message>
        <source>&amp;Exclui</source>
        <translation>&amp;Delete</translation>
    </message>
    <message>
        <source>Exclui Item</source>
        <translation>Deletes the item</translation>
    </message>
    <message>
        <source>Data Liquidação</source>
        <translation>Settled On</translation>
    </message>
    <message>
        <source>Tipo Baixa</source>
        <translation>Write-off Type</translation>
    </message>
    <message>
        <source>A&amp;diciona</source>
        <translation>A&amp;dd</translation>
    </message>
    <message>
        <source>Adiciona Título</source>
        <translation>Adds a title</translation>
    </message>
    <message>
        <source>Modifica Título</source>
        <translation>Changes the title</translation>
    </message>
    <message>
        <source>Exclui Título</source>
        <translation>Deletes the title</translation>
    </message>
    <message>
        <source>Adi&amp;ciona</source>
        <translation>Ad&amp;d</translation>
    </message>
    <message>
        <source>Modi&amp;fica</source>
        <translation>Chan&amp;ge</translation>
    </message>
    <message>
        <source>Exclu&amp;i</source>
        <translation>Dele&amp;te</translation>
    </message>
    <message>
        <source>Inclui Item</source>
        <translation>Adds an item</translation>
    </message>
    <message>
        <source>Altera Item</source>
        <translation>Changes the item</translation>
    </message>
</context>
<context>
    <name>TCF_Nota_Faturada_CTRC</name>
    <message>
        <source>Opções</source>
        <translation>Options</translation>
    </message>
    <message>
        <source>Editar CTRC</source>
        <translation>Edit Bills</translation>
    </message>
    <message>
        <source>Gerar CTRC</source>
        <translation>Generate Bills</translation>
    </message>
</context>
<context>
    <name>TF_Frete_CTRC_Nota</name>
    <message>
        <source>Não é possível inserir a nota com a espécie informada, pois já existe(m) nota(s) cadastras com a espécie </source>
        <translation>The invoice cannot be added with this kind: the bill already has invoices of kind </translation>
    </message>
    <message>
        <source>Somente é possível inserir notas com a mesma espécie.</source>
        <translation>Only invoices of the same kind can be added.</translation>
    </message>
</context>
<context>
    <name>TF_Fretes_CTRC</name>
    <message>
        <source>&apos;%1&apos; não é um valor numérico válido</source>
        <translation>&apos;%1&apos; is not a valid number</translation>
    </message>
    <message>
        <source>ATENÇÃO: É necessário selecionar o(s) frete(s) !</source>
        <translation>WARNING: select the freight bill(s)!</translation>
    </message>
    <message>
        <source>Deseja excluir registro?</source>
        <translation>Delete the record?</translation>
    </message>
    <message>
        <source>É necessário Informar o número CTRC!</source>
        <translation>Enter the bill number!</translation>
    </message>
    <message>
        <source>É necessário Informar a data de Emissão!</source>
        <translation>Enter the issue date!</translation>
    </message>
    <message>
        <source>É necessário Informar o Local de Coleta!</source>
        <translation>Enter the pick-up place!</translation>
    </message>
    <message>
        <source>É necessário Informar o Valor da Fatura!</source>
        <translation>Enter the invoice value!</translation>
    </message>
    <message>
        <source>É necessário Informar o Local da Entrega!</source>
        <translation>Enter the delivery place!</translation>
    </message>
    <message>
        <source>É necessário Informar dados do Remetente!</source>
        <translation>Enter the sender&apos;s data!</translation>
    </message>
    <message>
        <source>É necessário Informar dados do Destinatário!</source>
        <translation>Enter the recipient&apos;s data!</translation>
    </message>
    <message>
        <source>É necessário Informar a Situação Tributária do ICMS!</source>
        <translation>Enter the ICMS tax status!</translation>
    </message>
    <message>
        <source>É necessário informar o campo Alíquota de Redução!</source>
        <translation>Enter the reduction rate!</translation>
    </message>
    <message>
        <source>É necessário Informar o CFOP.</source>
        <translation>Enter the CFOP.</translation>
    </message>
    <message>
        <source>É necessário Informar o campo Quem Paga do Frete!</source>
        <translation>Enter who pays the freight!</translation>
    </message>
    <message>
        <source>É necessário Informar o campo Código Veículo!</source>
        <translation>Enter the vehicle code!</translation>
    </message>
    <message>
        <source>Situação Tributária ICMS inexistente !</source>
        <translation>ICMS tax status does not exist!</translation>
    </message>
    <message>
        <source>O campo Entidade do Remetente não foi informado!</source>
        <translation>The sender entity was not entered!</translation>
    </message>
    <message>
        <source>O campo Entidade do Destinatário não foi informado!</source>
        <translation>The recipient entity was not entered!</translation>
    </message>
    <message>
        <source>O campo Natureza Carga não foi informado!</source>
        <translation>The cargo nature was not entered!</translation>
    </message>
    <message>
        <source>O campo Local de Coleta não foi informado!</source>
        <translation>The pick-up place was not entered!</translation>
    </message>
    <message>
        <source>O campo Local de Entrega não foi informado!</source>
        <translation>The delivery place was not entered!</translation>
    </message>
    <message>
        <source>O campo CFOP não foi informado!</source>
        <translation>The CFOP was not entered!</translation>
    </message>
    <message>
        <source>Natureza de Operação inexistente !</source>
        <translation>Operation nature does not exist!</translation>
    </message>
    <message>
        <source>Esta viagem não possui a mesma placa e motorista informados no CTRC. Deseja Continuar? </source>
        <translation>This trip does not have the plate and driver of the bill. Continue? </translation>
    </message>
    <message>
        <source>É necessário cadastrar Registro Nacional de Transportadores(RNTRC) no cadastro de Bens!</source>
        <translation>Register the carriers&apos; national registration (RNTRC) in the asset register!</translation>
    </message>
    <message>
        <source>A Categoria de pedido dos parâmetros de venda referente a saídas de fretes está parametrizada para gerar o arquivo 70 do Sintegra,e está faltando informar alguns campos referente a nota fiscal transportada, essas informações são necessárias para geração do Sintegra. Deseja Continuar? </source>
        <translation>The order category of the sales parameters for freight exits generates Sintegra file 70, and some fields of the carried invoice are missing; they are needed for Sintegra. Continue? </translation>
    </message>
    <message>
        <source>Deseja Realmente Cancelar o CTRC ???</source>
        <translation>Really cancel the bill?</translation>
    </message>
    <message>
        <source>Deseja Voltar o Frete para a Situação Pendente ???</source>
        <translation>Return the bill to pending?</translation>
    </message>
    <message>
        <source>Deseja Liberar o Frete para alteração ???</source>
        <translation>Release the bill for change?</translation>
    </message>
    <message>
        <source>Não é possível Alterar o CTRC, pois o CTRC já está autorizado!</source>
        <translation>The bill cannot be changed: it is already authorised!</translation>
    </message>
    <message>
        <source>Não é possível liberar o CTRC para emissão, pois não há notas transportadas cadastradas!</source>
        <translation>The bill cannot be released for issue: it carries no invoices!</translation>
    </message>
    <message>
        <source>Não foi possível executar a impressão do(s) Conhecimento(s) de Transportes Rodoviário de Cargas!</source>
        <translation>The road freight bill(s) could not be printed!</translation>
    </message>
    <message>
        <source>É necessário selecionar o(s) fretes !</source>
        <translation>Select the freight bill(s)!</translation>
    </message>
    <message>
        <source>É necessário selecionar o frete !</source>
        <translation>Select the freight bill!</translation>
    </message>
    <message>
        <source>Os fretes selecionados não são da mesma classe de frete (coligada ou terceiros) do frete atual!</source>
        <translation>The selected bills are not of the current bill&apos;s freight class (group or outside)!</translation>
    </message>
    <message>
        <source>O frete não será impresso.</source>
        <translation>The bill will not be printed.</translation>
    </message>
    <message>
        <source>Processo Cancelado!</source>
        <translation>Process cancelled!</translation>
    </message>
    <message>
        <source>Objeto de custo do Titulo a Pagar/Nota Entrada não informado!</source>
        <translation>Cost object of the payable title/incoming invoice not entered!</translation>
    </message>
    <message>
        <source>Dados para o Titulo a Receber não informados!</source>
        <translation>Receivable title data not entered!</translation>
    </message>
    <message>
        <source>Fornecedor Nota/Título não Configurado!</source>
        <translation>Invoice/title supplier not configured!</translation>
    </message>
    <message>
        <source>Configure em Parâmetros Venda -&gt; Aba Frete -&gt; Entrada - CTRC</source>
        <translation>Set it in Sales Parameters -&gt; Freight tab -&gt; Entry - Bill</translation>
    </message>
    <message>
        <source>Atenção</source>
        <translation>Warning</translation>
    </message>
    <message>
        <source>&apos;&apos; não é um valor numérico válido</source>
        <translation>&apos;&apos; is not a valid number</translation>
    </message>
</context>
<context>
    <name>TF_Fretes_CTRC_Detalhe</name>
    <message>
        <source>Código preço frete inválido</source>
        <translation>Invalid freight price code</translation>
    </message>
    <message>
        <source>A Natureza da Carga é de preenchimento Obrigatório!</source>
        <translation>The cargo nature is required!</translation>
    </message>
    <message>
        <source>U.F. do Remetente inexistente ou não Informado!</source>
        <translation>Sender&apos;s state missing or unknown!</translation>
    </message>
    <message>
        <source>U.F. do Destinatário inexistente ou não Informado!</source>
        <translation>Recipient&apos;s state missing or unknown!</translation>
    </message>
    <message>
        <source>Tipo de Frete(Pago/A Pagar) não Informado!</source>
        <translation>Freight type (paid/to pay) not entered!</translation>
    </message>
    <message>
        <source>O veículo informado não existe cadastrado no módulo patrimonial!</source>
        <translation>The vehicle is not registered in the asset module!</translation>
    </message>
    <message>
        <source>Unidade de Federação não localizada! Verifique se foi informada corretamente.</source>
        <translation>State not found! Check that it was entered correctly.</translation>
    </message>
    <message>
        <source>Não há espaço suficiente para colar a Observação padrão!!!</source>
        <translation>Not enough room to paste the standard remark!</translation>
    </message>
</context>
<context>
    <name>TF_Fretes_CTRC_Titulo</name>
    <message>
        <source>Conta Contábil Desativada!!</source>
        <translation>Ledger account deactivated!</translation>
    </message>
    <message>
        <source>Empenho Desativado!!</source>
        <translation>Commitment deactivated!</translation>
    </message>
    <message>
        <source>Conta Contábil não ativada para Financeiro!!</source>
        <translation>Ledger account not enabled for finance!</translation>
    </message>
    <message>
        <source>Empenho não ativado para Financeiro!!</source>
        <translation>Commitment not enabled for finance!</translation>
    </message>
    <message>
        <source>&apos;%1&apos; não é um valor numérico válido</source>
        <translation>&apos;%1&apos; is not a valid number</translation>
    </message>
    <message>
        <source>Data Inválida para o Vencimento</source>
        <translation>Invalid due date</translation>
    </message>
</context>
<context>
    <name>TF_GerarFrete</name>
    <message>
        <source>&apos;%1&apos; não é um valor numérico válido</source>
        <translation>&apos;%1&apos; is not a valid number</translation>
    </message>
    <message>
        <source>Código preço frete inválido!</source>
        <translation>Invalid freight price code!</translation>
    </message>
    <message>
        <source>Observação não cadastrada</source>
        <translation>No standard remark registered</translation>
    </message>
    <message>
        <source>Informe a Transportadora!</source>
        <translation>Enter the carrier!</translation>
    </message>
    <message>
        <source>Observação não permitida para esta Transportadora! </source>
        <translation>Remark not allowed for this carrier! </translation>
    </message>
</context>
<context>
    <name>TF_ManifestoCarga</name>
    <message>
        <source>Deseja Realmente Cancelar o MANIFESTO ??</source>
        <translation>Really cancel the MANIFEST?</translation>
    </message>
    <message>
        <source>Deseja Voltar o MANIFESTO para a Situação Gerada ??</source>
        <translation>Return the MANIFEST to generated?</translation>
    </message>
</context>
<context>
    <name>TF_ManifestoCargaDetalhe</name>
    <message>
        <source>Nenhuma Nota Fiscal Encontrada para o Frete Informado!</source>
        <translation>No invoice found for this freight bill!</translation>
    </message>
    <message>
        <source>Deseja excluir registro?</source>
        <translation>Delete the record?</translation>
    </message>
</context>
<context>
    <name>TF_Nota_Avulsa</name>
    <message>
        <source>Atenção. A nota possui item(ns), é necessário excluir ele(s) primeiro e depois excluir a nota.</source>
        <translation>Warning. The invoice has items: delete them first, then the invoice.</translation>
    </message>
    <message>
        <source>Atenção. A nota possui Título(s) a Receber, é necessário excluir ele(s) primeiro e depois excluir a nota.</source>
        <translation>Warning. The invoice has receivable titles: delete them first, then the invoice.</translation>
    </message>
    <message>
        <source>Nenhum Documento Selecionado ou Documento Não Possui Uma NFe Correspondente!</source>
        <translation>No document selected, or the document has no NF-e!</translation>
    </message>
    <message>
        <source>ATENÇÃO: Essa Nota Fiscal pertence a uma categoria que não transmite pelo Emissor Kestrova (eDoc).</source>
        <translation>WARNING: this invoice belongs to a category not transmitted by the Kestrova issuer (eDoc).</translation>
    </message>
    <message>
        <source>Para cancelar a(s) nota(s) selecionada(s) utilize o Emissor Orvik.</source>
        <translation>Cancel the selected invoice(s) in the Orvik issuer.</translation>
    </message>
    <message>
        <source>Deseja liberar as Notas Selecionadas para uma nova impressão? </source>
        <translation>Release the selected invoices for a new print? </translation>
    </message>
    <message>
        <source>Processo concluído com sucesso!</source>
        <translation>Process completed successfully!</translation>
    </message>
    <message numerus="yes">
        <source>%n nota(s) cancelada(s) ou denegada(s) não foram liberadas.</source>
        <translation>
            <numerusform>%n cancelled or denied invoice(s) were not released.</numerusform>
            <numerusform>%n cancelled or denied invoice(s) were not released.</numerusform>
        </translation>
    </message>
    <message>
        <source>É necessário informar a Data de Emissão da Nota! Por favor, verifique!</source>
        <translation>Enter the invoice&apos;s issue date! Please check!</translation>
    </message>
    <message>
        <source>É necessário informar a Data de Saída da Nota! Por favor, verifique!</source>
        <translation>Enter the invoice&apos;s exit date! Please check!</translation>
    </message>
    <message>
        <source>É necessário informar o Total dos Produtos! Por favor, verifique!</source>
        <translation>Enter the products&apos; total! Please check!</translation>
    </message>
    <message>
        <source>É necessário informar a Moeda! Por favor, verifique!</source>
        <translation>Enter the currency! Please check!</translation>
    </message>
    <message>
        <source>Série de NF-e Produtor Rural fora do invervalo permitido (920 a 969)! Por favor, verifique configuração nos Parametros Comerciais, aba Faturamento!</source>
        <translation>Rural-producer NF-e series outside the allowed range (920 to 969)! Please check the Sales Parameters, Invoicing tab!</translation>
    </message>
    <message>
        <source>Nota Referencia deve ser informada.</source>
        <translation>The referenced invoice must be entered.</translation>
    </message>
    <message>
        <source>ATENÇÃO: É necessário informar o Equipamento ECF. Por favor verifique!</source>
        <translation>WARNING: enter the ECF device. Please check!</translation>
    </message>
    <message>
        <source>ATENÇÃO: É necessário informar o Número do Cupom Fiscal. Por favor verifique!</source>
        <translation>WARNING: enter the fiscal coupon number. Please check!</translation>
    </message>
    <message>
        <source>ATENÇÃO: É necessário informar a Data de Emissão do Cupom Fiscal. Por favor verifique!</source>
        <translation>WARNING: enter the fiscal coupon&apos;s issue date. Please check!</translation>
    </message>
    <message>
        <source>Não é possível realizar esta operação com um cliente bloqueado.</source>
        <translation>This operation is not possible with a blocked customer.</translation>
    </message>
    <message>
        <source>Cliente bloqueado</source>
        <translation>Blocked customer</translation>
    </message>
    <message>
        <source>Pedido inexistente!</source>
        <translation>Order does not exist!</translation>
    </message>
    <message>
        <source>A Atualização do valor do Titulo não será permitida, pois existem títulos Baixados para esta Nota</source>
        <translation>The title value cannot be updated: the invoice has settled titles</translation>
    </message>
    <message>
        <source>A Atualização do valor do Titulo não será permitida, pois existem instruções cadastras para este Título</source>
        <translation>The title value cannot be updated: the title has registered instructions</translation>
    </message>
    <message>
        <source>Categoria informada não permite fazer nota avulsa.</source>
        <translation>The category does not allow standalone invoices.</translation>
    </message>
    <message>
        <source>Categoria não encontrada ou não permitida para a Empresa da Nota!</source>
        <translation>Category not found or not allowed for the invoice&apos;s company!</translation>
    </message>
    <message>
        <source>Categoria informada define que se trata de uma nota de Exportação, portanto é obrigatório informar o Porto Embarque da aba transportes! Por favor verifique!</source>
        <translation>The category makes this an export invoice: enter the port of shipment on the transport tab! Please check!</translation>
    </message>
    <message>
        <source>Atenção! Esse Cliente encontra-se inativado no Sistema. Verificar o Cadastro de Entidades! </source>
        <translation>Warning! This customer is inactive. Check the entity register! </translation>
    </message>
    <message>
        <source>Atenção! Essa Transportadora encontra-se inativada no Sistema. Verificar o Cadastro de Entidades! </source>
        <translation>Warning! This carrier is inactive. Check the entity register! </translation>
    </message>
    <message>
        <source>É necessário informar a Série no Cadastro de Parâmetros de Vendas, na aba Faturamento, para a empresa </source>
        <translation>Enter the series in the Sales Parameters, Invoicing tab, for company </translation>
    </message>
    <message>
        <source>Não há duplicatas a serem impressas !</source>
        <translation>There are no bills to print!</translation>
    </message>
    <message>
        <source>Não foi possível executar a impressão da(s) duplicata(s)!</source>
        <translation>The bill(s) could not be printed!</translation>
    </message>
</context>
<context>
    <name>TF_Nota_Avulsa_Cancela</name>
    <message>
        <source>Cancelamento de Nota Fiscal de Saída</source>
        <translation>Outgoing Invoice Cancellation</translation>
    </message>
    <message>
        <source>Motivo do Cancelamento</source>
        <translation>Cancellation Reason</translation>
    </message>
    <message>
        <source>Confirma o cancelamento da Nota de Saida!</source>
        <translation>Confirm the cancellation of the outgoing note!</translation>
    </message>
    <message>
        <source>Não é possível cancelar a Nota de Saída porque já existe uma Nota de Entrada de mesmo número ligada à ela! </source>
        <translation>The outgoing note cannot be cancelled because an incoming note of the same number is already linked to it! </translation>
    </message>
</context>
<context>
    <name>TF_Nota_Avulsa_Detalhe</name>
    <message>
        <source>Fec&amp;har</source>
        <translation>C&amp;lose</translation>
    </message>
    <message>
        <source>&amp;Reabrir</source>
        <translation>&amp;Reopen</translation>
    </message>
    <message>
        <source>Efetua o Fechamento da Nota Fiscal</source>
        <translation>Closes the invoice</translation>
    </message>
    <message>
        <source>Reabri a Nota Fiscal</source>
        <translation>Reopens the invoice</translation>
    </message>
    <message>
        <source>Fecha&amp;r</source>
        <translation>Clo&amp;se</translation>
    </message>
    <message>
        <source>Cliente não informado, não é permitido mudar de aba antes de informar o cliente!</source>
        <translation>No customer given: the tab cannot change before the customer is given!</translation>
    </message>
    <message>
        <source>Não existe título gerado para esta nota! Deseja gerar um título neste momento?</source>
        <translation>No receivable was generated for this invoice! Generate one now?</translation>
    </message>
    <message>
        <source>Atenção! Esse Cliente encontra-se inativado no Sistema. Verificar o Cadastro de Entidades! </source>
        <translation>Attention! This customer is inactive in the system. Check the entity register! </translation>
    </message>
    <message>
        <source>Atenção! Essa Transportadora encontra-se inativada no Sistema. Verificar o Cadastro de Entidades! </source>
        <translation>Attention! This carrier is inactive in the system. Check the entity register! </translation>
    </message>
    <message>
        <source>Pedido inexistente!</source>
        <translation>Order not found!</translation>
    </message>
    <message>
        <source>Código Atividade não cadastrado!</source>
        <translation>Activity code not registered!</translation>
    </message>
    <message>
        <source>Pesagem inválida ou não cadastrada no sistema!</source>
        <translation>Weighing invalid or not registered in the system!</translation>
    </message>
    <message>
        <source>ATENÇÃO! Pesagem Balanção informada foi Cancelada.</source>
        <translation>ATTENTION! The scale weighing given was cancelled.</translation>
    </message>
    <message>
        <source>ATENÇÃO: Equipamento ECF não cadastro. Por favor verifique!</source>
        <translation>ATTENTION: ECF device not registered. Please check!</translation>
    </message>
    <message>
        <source>A espécie da nota de referência deve ser informada.</source>
        <translation>The referenced invoice&apos;s kind must be given.</translation>
    </message>
    <message>
        <source>A série da nota de referência deve ser informada.</source>
        <translation>The referenced invoice&apos;s series must be given.</translation>
    </message>
    <message>
        <source>Nota de Referência não encontrada!</source>
        <translation>Referenced invoice not found!</translation>
    </message>
    <message>
        <source>O formulário de itens da nota não está instalado: nenhum item foi alterado.</source>
        <translation>The invoice&apos;s item form is not installed: no item was changed.</translation>
    </message>
    <message>
        <source>Atenção! O sistema irá reprocessar a Tributação Saída! Deseja continuar?</source>
        <translation>Attention! The system will reprocess the outgoing tax summary! Continue?</translation>
    </message>
    <message>
        <source>Atenção! Para esta Categoria de Saída está configurado que não é permitido lançamento de Título a Receber! Verifique!</source>
        <translation>Attention! This outgoing category allows no receivable titles! Please check!</translation>
    </message>
    <message>
        <source>Operação não permitida! O Título já foi baixado.</source>
        <translation>Operation not allowed! The title is already settled.</translation>
    </message>
    <message>
        <source>Deseja excluir registro?</source>
        <translation>Delete the record?</translation>
    </message>
    <message>
        <source>AVISO: O valor total das duplicatas ( </source>
        <translation>WARNING: the bills&apos; total ( </translation>
    </message>
    <message>
        <source> ) não confere com o total da nota ( </source>
        <translation> ) does not match the invoice total ( </translation>
    </message>
    <message>
        <source>Natureza de Operação inexistente !</source>
        <translation>Operation nature does not exist!</translation>
    </message>
    <message>
        <source>Não pode utilizar esta Natureza de Operação, pois não é de Dentro do Estado!</source>
        <translation>This operation nature cannot be used: it is not an in-state one!</translation>
    </message>
    <message>
        <source>Não pode utilizar esta Natureza de Operação, pois não é Exportação/Importação !</source>
        <translation>This operation nature cannot be used: it is not an export/import one!</translation>
    </message>
    <message>
        <source>Não pode utilizar esta Natureza de Operação, pois não é Fora do Estado!</source>
        <translation>This operation nature cannot be used: it is not an out-of-state one!</translation>
    </message>
    <message>
        <source>Tipo imposto inválido !</source>
        <translation>Invalid tax type!</translation>
    </message>
    <message>
        <source>Tipo imposto inválido, não é permitido cadastrar manualmente o imposto informado!</source>
        <translation>Invalid tax type: this tax cannot be entered by hand!</translation>
    </message>
    <message>
        <source>O Número OS deve ser informado!</source>
        <translation>Enter the service order number!</translation>
    </message>
    <message>
        <source>O Número Container deve ser informado!</source>
        <translation>Enter the container number!</translation>
    </message>
    <message>
        <source>O Tipo Container deve ser informado!</source>
        <translation>Enter the container type!</translation>
    </message>
    <message>
        <source>Erro ao buscar dados da nota</source>
        <translation>Error reading the invoice</translation>
    </message>
    <message>
        <source>Informe o PDV para realizar a pesquisa dos cupons!</source>
        <translation>Enter the point of sale to search the coupons!</translation>
    </message>
    <message>
        <source>Informe a data de emissão realizar a pesquisa dos cupons!</source>
        <translation>Enter the issue date to search the coupons!</translation>
    </message>
    <message>
        <source>Informe o PDV para realizar a pesquisa do cupom!</source>
        <translation>Enter the point of sale to search the coupon!</translation>
    </message>
    <message>
        <source>Informe a data de emissão realizar a pesquisa do cupom!</source>
        <translation>Enter the issue date to search the coupon!</translation>
    </message>
    <message>
        <source>Não foi encontrado o Cupom Fiscal informado, clique no botão para realizar a pesquisa!</source>
        <translation>The fiscal coupon was not found: click the button to search!</translation>
    </message>
    <message>
        <source>Foram encontrados </source>
        <translation>Found </translation>
    </message>
    <message>
        <source> Cupons Fiscais com o número informado!</source>
        <translation> fiscal coupons with that number!</translation>
    </message>
    <message>
        <source>Deseja Cancelar a Nota Fiscal?</source>
        <translation>Do you want to cancel the invoice?</translation>
    </message>
    <message>
        <source>Atenção! Porcentagem de ICMS Diferido não pode ser maior 100%. Por favor verifique!</source>
        <translation>Attention! The deferred ICMS percentage cannot be above 100%. Please check!</translation>
    </message>
    <message>
        <source>Atenção! Porcentagem de ICMS Diferido não pode ser Menor que 0(zero)%. Por favor verifique!</source>
        <translation>Attention! The deferred ICMS percentage cannot be below 0 (zero)%. Please check!</translation>
    </message>
    <message>
        <source>Situação tributária do ICMS não informada ou inválida!</source>
        <translation>ICMS tax situation missing or invalid!</translation>
    </message>
    <message>
        <source>Rubro não informado ou inválido!</source>
        <translation>Heading (rubro) missing or invalid!</translation>
    </message>
    <message>
        <source>Situação tributária do IPI não informada ou inválida!</source>
        <translation>IPI tax situation missing or invalid!</translation>
    </message>
    <message>
        <source>Objeto de Custo não está ativo! </source>
        <translation>The cost object is not active! </translation>
    </message>
    <message>
        <source>É necessário informar um Tipo de Baixa de Transferência! </source>
        <translation>A transfer write-off type must be given! </translation>
    </message>
    <message>
        <source>Situação Tributária do PIS/COFINS não cadastrada!</source>
        <translation>PIS/COFINS tax situation not registered!</translation>
    </message>
    <message>
        <source>Situação Tributário da COFINS deve ser igual a Situação Tributária do PIS!</source>
        <translation>The COFINS tax situation must be the same as the PIS tax situation!</translation>
    </message>
    <message>
        <source>É necessário informar a situação tributária de PIS/COFINS!</source>
        <translation>The PIS/COFINS tax situation must be given!</translation>
    </message>
    <message>
        <source>Almoxarifado não cadastrado para este material, verifique o cadastro de Materiais na Aba Estoque.</source>
        <translation>Warehouse not registered for this material; check the Materials register on the Stock tab.</translation>
    </message>
    <message>
        <source>A quantidade de bens não pode ser menor que a quantidade total de itens!</source>
        <translation>The number of assets cannot be less than the total quantity of the items!</translation>
    </message>
    <message>
        <source>A natureza de operação informada é de notas fiscais de combustível e o produto informado não possui um código ANP cadastrado. Por favor verifique!</source>
        <translation>The nature of operation given is one of fuel invoices and the product given has no ANP code registered. Please check!</translation>
    </message>
</context>
<context>
    <name>TF_Nota_Avulsa_Detalhe_Container</name>
    <message>
        <source>Detalhes Container</source>
        <translation>Container Details</translation>
    </message>
    <message>
        <source>Número OS</source>
        <translation>Service Order</translation>
    </message>
    <message>
        <source>Número Container</source>
        <translation>Container Number</translation>
    </message>
    <message>
        <source>Tipo Container</source>
        <translation>Container Type</translation>
    </message>
</context>
<context>
    <name>TF_Nota_Avulsa_Detalhe_Desconto</name>
    <message>
        <source>Detalhes Desconto</source>
        <translation>Discount Details</translation>
    </message>
    <message>
        <source>Tipo</source>
        <translation>Type</translation>
    </message>
    <message>
        <source>Promocional</source>
        <translation>Promotional</translation>
    </message>
    <message>
        <source>Especial</source>
        <translation>Special</translation>
    </message>
    <message>
        <source>Concedido</source>
        <translation>Granted</translation>
    </message>
    <message>
        <source>Troca</source>
        <translation>Exchange</translation>
    </message>
    <message>
        <source>Percentual</source>
        <translation>Percent</translation>
    </message>
    <message>
        <source>Valor</source>
        <translation>Value</translation>
    </message>
</context>
<context>
    <name>TF_Nota_Avulsa_Detalhe_Documentos_Referenciados</name>
    <message>
        <source>&apos;%1&apos; não é um valor numérico válido</source>
        <translation>&apos;%1&apos; is not a valid number</translation>
    </message>
    <message>
        <source>Detalhes da Nota Fiscal de Saída Manual - Documentos Referenciados</source>
        <translation>Standalone Outgoing Invoice Details - Referenced Documents</translation>
    </message>
    <message>
        <source>&amp;Localizar</source>
        <translation>&amp;Search</translation>
    </message>
    <message>
        <source>&amp;Confirmar</source>
        <translation>&amp;Confirm</translation>
    </message>
    <message>
        <source>C&amp;ancelar</source>
        <translation>C&amp;ancel</translation>
    </message>
    <message>
        <source>Tipo</source>
        <translation>Type</translation>
    </message>
    <message>
        <source>Entrada</source>
        <translation>Incoming</translation>
    </message>
    <message>
        <source>Saída</source>
        <translation>Outgoing</translation>
    </message>
    <message>
        <source>Terceiro</source>
        <translation>Third Party</translation>
    </message>
    <message>
        <source>Emissão</source>
        <translation>Issue</translation>
    </message>
    <message>
        <source>Categoria</source>
        <translation>Category</translation>
    </message>
    <message>
        <source>Entidade</source>
        <translation>Entity</translation>
    </message>
    <message>
        <source>Espécie</source>
        <translation>Kind</translation>
    </message>
    <message>
        <source>Série</source>
        <translation>Series</translation>
    </message>
    <message>
        <source>Documento</source>
        <translation>Document</translation>
    </message>
    <message>
        <source>Chave de Acesso</source>
        <translation>Access Key</translation>
    </message>
    <message>
        <source>&lt;Todas&gt;</source>
        <translation>&lt;All&gt;</translation>
    </message>
    <message>
        <source>Informe uma chave de acesso para Confirmar a Inserção de Documentos Referenciados</source>
        <translation>Enter an access key to confirm the referenced documents</translation>
    </message>
    <message>
        <source>Chave de Acesso deve possuir 44 dígitos</source>
        <translation>The access key must have 44 digits</translation>
    </message>
    <message>
        <source>Problemas ao Inserir Documentos Referenciados</source>
        <translation>Problems adding the referenced documents</translation>
    </message>
    <message>
        <source>Selecione ao menos um documento para Confirmar a Inserção de Documentos Referenciados</source>
        <translation>Tick at least one document to confirm the referenced documents</translation>
    </message>
</context>
<context>
    <name>TF_Nota_Avulsa_Detalhe_Tributacao</name>
    <message>
        <source>Tributação Nota Avulsa</source>
        <translation>Standalone Invoice Tax Line</translation>
    </message>
    <message>
        <source>Natureza Operação</source>
        <translation>Operation Nature</translation>
    </message>
    <message>
        <source>Imposto</source>
        <translation>Tax</translation>
    </message>
    <message>
        <source>Tipo</source>
        <translation>Type</translation>
    </message>
    <message>
        <source>Tributado</source>
        <translation>Taxed</translation>
    </message>
    <message>
        <source>Isentas</source>
        <translation>Exempt</translation>
    </message>
    <message>
        <source>Outras</source>
        <translation>Other</translation>
    </message>
    <message>
        <source>Substituição Tributária</source>
        <translation>Tax Substitution</translation>
    </message>
    <message>
        <source>Base Cálculo</source>
        <translation>Tax Base</translation>
    </message>
    <message>
        <source>Alíquota %</source>
        <translation>Rate %</translation>
    </message>
    <message>
        <source>Valor</source>
        <translation>Value</translation>
    </message>
    <message>
        <source>Alíquota Correspondente %</source>
        <translation>Corresponding Rate %</translation>
    </message>
    <message>
        <source>Observações</source>
        <translation>Remarks</translation>
    </message>
    <message>
        <source>Valor Isentas</source>
        <translation>Exempt Amount</translation>
    </message>
    <message>
        <source>Valor Outras</source>
        <translation>Other Amount</translation>
    </message>
</context>
<context>
    <name>CertificadoInspecao</name>
    <message>
        <source>A NF-e %1 não é de uma nota fiscal de saída: não há certificado ou guia para imprimir.</source>
        <translation>NF-e %1 is not an outgoing note: there is no certificate or guide to print.</translation>
    </message>
</context>
<context>
    <name>TCF_Rel_Nota_Avulsa_Certificado_Inspecao</name>
    <message>
        <source>Parâmetros de Impressão do Certificado / Guia</source>
        <translation>Certificate / Guide Print Parameters</translation>
    </message>
    <message>
        <source>Série</source>
        <translation>Series</translation>
    </message>
    <message>
        <source>Graus</source>
        <translation>Degrees</translation>
    </message>
    <message>
        <source>Vias</source>
        <translation>Copies</translation>
    </message>
    <message>
        <source>Hora Lacre</source>
        <translation>Seal Time</translation>
    </message>
    <message>
        <source>Número Lacre</source>
        <translation>Seal Number</translation>
    </message>
    <message>
        <source>Meio Transporte</source>
        <translation>Means of Transport</translation>
    </message>
    <message>
        <source>Placa</source>
        <translation>Plate</translation>
    </message>
    <message>
        <source>SIF</source>
        <translation>SIF</translation>
    </message>
    <message>
        <source>Estabelecimento de Origem</source>
        <translation>Origin Establishment</translation>
    </message>
    <message>
        <source>Observações</source>
        <translation>Remarks</translation>
    </message>
    <message>
        <source>Tipo Documento</source>
        <translation>Document Type</translation>
    </message>
    <message>
        <source>Guia Trânsito</source>
        <translation>Transit Guide</translation>
    </message>
    <message>
        <source>Certificado Sanitário</source>
        <translation>Sanitary Certificate</translation>
    </message>
</context>
<context>
    <name>TF_Rel_Nota_Avulsa_Certificado_Inspecao</name>
    <message>
        <source>Informe o tipo de Documento para imprimir!</source>
        <translation>Choose the document type to print!</translation>
    </message>
    <message>
        <source>Não há produtos para imprimir!</source>
        <translation>There are no products to print!</translation>
    </message>
    <message>
        <source>Não foi possível executar a impressão da(s) guia(s) de transito!</source>
        <translation>Could not print the transit guide(s)!</translation>
    </message>
    <message>
        <source>Não foi possível executar a impressão do(s) certificado(s) sanitário!</source>
        <translation>Could not print the sanitary certificate(s)!</translation>
    </message>
</context>
<context>
    <name>notes_out::avulsa::ExportacaoItemNota</name>
    <message>
        <source>Drawnback</source>
        <translation>Drawback</translation>
    </message>
    <message>
        <source>Nota Entrada Referênciada(Exportação Indireta)</source>
        <translation>Referenced Entry Note (Indirect Export)</translation>
    </message>
    <message>
        <source>Nota Saída Referênciada (Remessa Formação Lote)</source>
        <translation>Referenced Outgoing Note (Batch Formation Remittance)</translation>
    </message>
    <message>
        <source>Espécie</source>
        <translation>Kind</translation>
    </message>
    <message>
        <source>Série</source>
        <translation>Series</translation>
    </message>
    <message>
        <source>Documento</source>
        <translation>Document</translation>
    </message>
    <message>
        <source>Fornecedor</source>
        <translation>Supplier</translation>
    </message>
    <message>
        <source>Emissão</source>
        <translation>Issued</translation>
    </message>
    <message>
        <source>Qtd. Compra</source>
        <translation>Qty. Bought</translation>
    </message>
    <message>
        <source>Qtd. Exportada</source>
        <translation>Qty. Exported</translation>
    </message>
    <message>
        <source>Nro. RE</source>
        <translation>RE No.</translation>
    </message>
    <message>
        <source>Cliente</source>
        <translation>Customer</translation>
    </message>
    <message>
        <source>Qtde Lote</source>
        <translation>Batch Qty.</translation>
    </message>
    <message>
        <source>Qtde Exportada</source>
        <translation>Qty. Exported</translation>
    </message>
    <message>
        <source>Inclui Nota Referenciada</source>
        <translation>Add Referenced Note</translation>
    </message>
    <message>
        <source>Altera Nota Relacionada de exportação</source>
        <translation>Change Export Related Note</translation>
    </message>
    <message>
        <source>Exclui Nota Relacionada de Exportação</source>
        <translation>Delete Export Related Note</translation>
    </message>
    <message>
        <source>Inclui Nota Referenciada de Remessa</source>
        <translation>Add Referenced Remittance Note</translation>
    </message>
    <message>
        <source>Altera Nota Relacionada de Remessa</source>
        <translation>Change Related Remittance Note</translation>
    </message>
    <message>
        <source>Exclui Nota Relacionada de Remessa</source>
        <translation>Delete Related Remittance Note</translation>
    </message>
    <message>
        <source>Atenção! A quantidade exportada não poderá ser maior que a quantidade disponível no lote! Por favor verifique!</source>
        <translation>Attention! The exported quantity cannot exceed the quantity available in the batch! Please check!</translation>
    </message>
    <message>
        <source>Atenção! Na aba exportação, a quantidade informada que será exportada está maior que a quantidade do item da Nota! Quantidade exportada:</source>
        <translation>Attention! On the export tab, the quantity to be exported is greater than the note item's quantity! Exported quantity:</translation>
    </message>
    <message>
        <source>Atenção! Na aba exportação, a quantidade informada que será exportada está menor que a quantidade do item da Nota! Quantidade exportada:</source>
        <translation>Attention! On the export tab, the quantity to be exported is less than the note item's quantity! Exported quantity:</translation>
    </message>
    <message>
        <source>, Quantidade do item:</source>
        <translation>, Item quantity:</translation>
    </message>
    <message>
        <source>.  Por Favor verifique!</source>
        <translation>.  Please check!</translation>
    </message>
    <message>
        <source>Atenção! É obrigatório informar o Número Registro de Exportação (R.E.)! Por favor verifique!</source>
        <translation>Attention! The Export Registration number (R.E.) is required! Please check!</translation>
    </message>
    <message>
        <source>Atenção! A quantidade exportada deve ser maior que zero! Por favor verifique!</source>
        <translation>Attention! The exported quantity must be greater than zero! Please check!</translation>
    </message>
</context>
<context>
    <name>TF_Nota_Avulsa_Detalhe_item_exportacao</name>
    <message>
        <source>Detalhes Serviços Exportação</source>
        <translation>Export Details</translation>
    </message>
    <message>
        <source>Número R.E.</source>
        <translation>R.E. Number</translation>
    </message>
    <message>
        <source>Chave Nota de Entrada</source>
        <translation>Entry Note Key</translation>
    </message>
    <message>
        <source>Quantidade Exportada</source>
        <translation>Exported Quantity</translation>
    </message>
    <message>
        <source>Nota de Entrada</source>
        <translation>Entry Note</translation>
    </message>
    <message>
        <source>Série</source>
        <translation>Series</translation>
    </message>
    <message>
        <source>Data de Entrada</source>
        <translation>Entry Date</translation>
    </message>
    <message>
        <source>Fornecedor</source>
        <translation>Supplier</translation>
    </message>
    <message>
        <source>Atenção, nota não encontrada no sistema ou já foi exportado todo o saldo deste item! Por favor verifique!</source>
        <translation>Attention, note not found in the system or this item's whole balance was already exported! Please check!</translation>
    </message>
</context>
<context>
    <name>TF_NotaAvulsaDetalheItemExportacaoRemessa</name>
    <message>
        <source>Detalhes Serviços Exportação</source>
        <translation>Export Details</translation>
    </message>
    <message>
        <source>Número R.E.</source>
        <translation>R.E. Number</translation>
    </message>
    <message>
        <source>Chave Nota de Saída</source>
        <translation>Outgoing Note Key</translation>
    </message>
    <message>
        <source>Quantidade Exportada</source>
        <translation>Exported Quantity</translation>
    </message>
    <message>
        <source>Nota de Saída</source>
        <translation>Outgoing Note</translation>
    </message>
    <message>
        <source>Série</source>
        <translation>Series</translation>
    </message>
    <message>
        <source>Data Emissão</source>
        <translation>Issue Date</translation>
    </message>
    <message>
        <source>Cliente</source>
        <translation>Customer</translation>
    </message>
    <message>
        <source>Atenção, nota não encontrada no sistema ou já foi exportado todo o saldo deste item! Por favor verifique!</source>
        <translation>Attention, note not found in the system or this item's whole balance was already exported! Please check!</translation>
    </message>
</context>
</TS>

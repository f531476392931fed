<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="pt_BR">
<context>
    <name>TCF_ParametrosCompraGado</name>
    <message>
        <source>Parâmetros</source>
        <translation>Parameters</translation>
    </message>
    <message>
        <source>Código</source>
        <translation>Code</translation>
    </message>
    <message>
        <source>Empresa</source>
        <translation>Company</translation>
    </message>
</context>
<context>
    <name>TCF_ParametrosCompraGadoDetalhe</name>
    <message>
        <source>Empresa</source>
        <translation>Company</translation>
    </message>
    <message>
        <source>Geral</source>
        <translation>General</translation>
    </message>
    <message>
        <source>Faturamento</source>
        <translation>Invoicing</translation>
    </message>
    <message>
        <source>Abate</source>
        <translation>Slaughter</translation>
    </message>
    <message>
        <source>Adiantamento</source>
        <translation>Advance</translation>
    </message>
    <message>
        <source>Observações Nota Entrada</source>
        <translation>Incoming Note Remarks</translation>
    </message>
    <message>
        <source>Empenho</source>
        <translation>Commitment</translation>
    </message>
    <message>
        <source>Espécie Transferência</source>
        <translation>Transfer Species</translation>
    </message>
    <message>
        <source>Natureza Fora Estado</source>
        <translation>Out-of-State Nature</translation>
    </message>
    <message>
        <source>Pecuarista Ordem Recebimento</source>
        <translation>Receiving Order Rancher</translation>
    </message>
    <message>
        <source>Propriedade Ordem Recebimento</source>
        <translation>Receiving Order Property</translation>
    </message>
    <message>
        <source>Dias Limite de Abate</source>
        <translation>Slaughter Day Limit</translation>
    </message>
    <message>
        <source>Função</source>
        <translation>Function</translation>
    </message>
    <message>
        <source>Categoria Pesagem</source>
        <translation>Weighing Category</translation>
    </message>
    <message>
        <source>Inserir Automaticamente Ítens Comprados</source>
        <translation>Insert Purchased Items Automatically</translation>
    </message>
    <message>
        <source>Utiliza Folder Pesagem Gado no Recebimento</source>
        <translation>Use Cattle Weighing Folder at Receiving</translation>
    </message>
    <message>
        <source>Obrigatório Fechamento Recebimento Gado</source>
        <translation>Cattle Receiving Closing Required</translation>
    </message>
    <message>
        <source>Ativar Controle de Currais (Não permitir mais de uma OC dentro do mesmo curral)</source>
        <translation>Enable Pen Control (Do not allow more than one PO in the same pen)</translation>
    </message>
    <message>
        <source>Imprime valor do ICMS nos livros fiscais</source>
        <translation>Print ICMS value in the tax books</translation>
    </message>
    <message>
        <source>Utiliza aprovação de Ordens de Compra</source>
        <translation>Use Purchase Order approval</translation>
    </message>
    <message>
        <source>Ativa Alçada para Compra</source>
        <translation>Enable Purchase Approval Limit</translation>
    </message>
    <message>
        <source>Imprime frete, comissão e despesas com GTA</source>
        <translation>Print freight, commission and GTA expenses</translation>
    </message>
    <message>
        <source>Obrigatório informar a Entrada do Veículo no Balanção</source>
        <translation>Vehicle Entry at the Truck Scale Required</translation>
    </message>
    <message>
        <source>Layout Relatório Acerto</source>
        <translation>Settlement Report Layout</translation>
    </message>
    <message>
        <source>Layout A</source>
        <translation>Layout A</translation>
    </message>
    <message>
        <source>Layout B</source>
        <translation>Layout B</translation>
    </message>
    <message>
        <source>Formulário Relatório SIF</source>
        <translation>SIF Report Form</translation>
    </message>
    <message>
        <source>Formulário Pré-Impresso</source>
        <translation>Pre-Printed Form</translation>
    </message>
    <message>
        <source>Formulário em Branco</source>
        <translation>Blank Form</translation>
    </message>
    <message>
        <source>Modelo NPR</source>
        <translation>NPR Model</translation>
    </message>
    <message>
        <source>Modelo sem Contrato</source>
        <translation>Model without Contract</translation>
    </message>
    <message>
        <source>Modelo com Contrato</source>
        <translation>Model with Contract</translation>
    </message>
    <message>
        <source>Observações da NPR</source>
        <translation>NPR Remarks</translation>
    </message>
    <message>
        <source>Código</source>
        <translation>Code</translation>
    </message>
    <message>
        <source>Linha de Produção</source>
        <translation>Production Line</translation>
    </message>
    <message>
        <source>Pesar Recebimento</source>
        <translation>Weigh at Receiving</translation>
    </message>
    <message>
        <source> Recebimento </source>
        <translation> Receiving </translation>
    </message>
    <message>
        <source>Efetuar Pesagem de Animais</source>
        <translation>Weigh the Animals</translation>
    </message>
    <message>
        <source>Objeto de Custo</source>
        <translation>Cost Object</translation>
    </message>
    <message>
        <source>Grupo ICMS</source>
        <translation>ICMS Group</translation>
    </message>
    <message>
        <source>Grupos ICMS</source>
        <translation>ICMS Groups</translation>
    </message>
    <message>
        <source>Unidade Medida Nota Entrada</source>
        <translation>Incoming Note Unit of Measure</translation>
    </message>
    <message>
        <source>Série</source>
        <translation>Series</translation>
    </message>
    <message>
        <source>Utiliza Desconto de peso no Acerto</source>
        <translation>Use Weight Discount in the Settlement</translation>
    </message>
    <message>
        <source>% Desconto</source>
        <translation>% Discount</translation>
    </message>
    <message>
        <source>Utiliza dias de validade da OC</source>
        <translation>Use PO validity days</translation>
    </message>
    <message>
        <source>Dias Validade</source>
        <translation>Validity Days</translation>
    </message>
    <message>
        <source>Imprime Valores de Pauta na Nota Fiscal</source>
        <translation>Print Guideline Values on the Invoice</translation>
    </message>
    <message>
        <source>Imprime Data de Entrada na Nota Fiscal</source>
        <translation>Print Entry Date on the Invoice</translation>
    </message>
    <message>
        <source>Inserir Automaticamente Ítens Recebidos</source>
        <translation>Insert Received Items Automatically</translation>
    </message>
    <message>
        <source>Imprimir a Data de Entrada com um dia antes da Data de Emissão</source>
        <translation>Print the Entry Date one day before the Issue Date</translation>
    </message>
    <message>
        <source>Utiliza Justificativa para Reclassificação dos Preços do Lote</source>
        <translation>Require a Reason for Lot Price Reclassification</translation>
    </message>
    <message>
        <source>Obrigatório Descontar o Adiantamento no mesmo Acerto</source>
        <translation>Advance Must Be Deducted in the Same Settlement</translation>
    </message>
    <message>
        <source>Imprime INSS no Acerto</source>
        <translation>Print INSS in the Settlement</translation>
    </message>
    <message>
        <source>Gerar ICMS Tributado igual Nota Fiscal Produtor</source>
        <translation>Generate Taxed ICMS as the Producer Invoice</translation>
    </message>
    <message>
        <source>Bloqueia Negociação Ordem de Compra Aprovada</source>
        <translation>Lock Negotiation of Approved Purchase Order</translation>
    </message>
    <message>
        <source>Imprime valor Funrural no grupo Fatura/Duplicata da Nota</source>
        <translation>Print Funrural value in the Invoice/Bill group of the Note</translation>
    </message>
    <message>
        <source>Imprime valor de Adiantamento no grupo Fatura/Duplicata da Nota</source>
        <translation>Print Advance value in the Invoice/Bill group of the Note</translation>
    </message>
    <message>
        <source>Agrupar itens por Valor Unitário</source>
        <translation>Group items by Unit Value</translation>
    </message>
    <message>
        <source>Funrural</source>
        <translation>Funrural</translation>
    </message>
    <message>
        <source>Fundepec</source>
        <translation>Fundepec</translation>
    </message>
    <message>
        <source>Fundeinfra</source>
        <translation>Fundeinfra</translation>
    </message>
    <message>
        <source>Título a Pagar</source>
        <translation>Payable</translation>
    </message>
    <message>
        <source>Natureza da Operação / Categoria</source>
        <translation>Nature of Operation / Category</translation>
    </message>
    <message>
        <source>TFSA</source>
        <translation>TFSA</translation>
    </message>
    <message>
        <source>Despesas Acessórias (ICMS Origem)</source>
        <translation>Accessory Expenses (Origin ICMS)</translation>
    </message>
    <message>
        <source>Animais Mortos</source>
        <translation>Dead Animals</translation>
    </message>
    <message>
        <source>Bonificação</source>
        <translation>Bonus</translation>
    </message>
    <message>
        <source>Fechamento Frete</source>
        <translation>Freight Closing</translation>
    </message>
    <message>
        <source>Fundesa</source>
        <translation>Fundesa</translation>
    </message>
    <message>
        <source>Descontar Fundepec do Total do Acerto (Valor Pauta)</source>
        <translation>Deduct Fundepec from the Settlement Total (Guideline Value)</translation>
    </message>
    <message>
        <source>Descrição do Campo</source>
        <translation>Field Description</translation>
    </message>
    <message>
        <source>Alíquota</source>
        <translation>Rate</translation>
    </message>
    <message>
        <source>Tipo Imposto</source>
        <translation>Tax Type</translation>
    </message>
    <message>
        <source>Descontar Fundeinfra</source>
        <translation>Deduct Fundeinfra</translation>
    </message>
    <message>
        <source> Isenções Fundeinfra </source>
        <translation> Fundeinfra Exemptions </translation>
    </message>
    <message>
        <source> Categoria Entrada </source>
        <translation> Entry Category </translation>
    </message>
    <message>
        <source> Fornecedor </source>
        <translation> Supplier </translation>
    </message>
    <message>
        <source>Descrição</source>
        <translation>Description</translation>
    </message>
    <message>
        <source>Inclui</source>
        <translation>Add</translation>
    </message>
    <message>
        <source>Exclui</source>
        <translation>Remove</translation>
    </message>
    <message>
        <source>Forma Cálculo Vencimento</source>
        <translation>Due Date Basis</translation>
    </message>
    <message>
        <source>Data Acerto</source>
        <translation>Settlement Date</translation>
    </message>
    <message>
        <source>Data Abate</source>
        <translation>Slaughter Date</translation>
    </message>
    <message>
        <source>Data Embarque</source>
        <translation>Shipment Date</translation>
    </message>
    <message>
        <source>Devolução Pessoa Física</source>
        <translation>Natural Person Return</translation>
    </message>
    <message>
        <source>Somar no valor do Acerto o valor da Devolução</source>
        <translation>Add the Return value to the Settlement value</translation>
    </message>
    <message>
        <source>Ocorrência Acerto</source>
        <translation>Settlement Occurrence</translation>
    </message>
    <message>
        <source>Observação Ocorrência</source>
        <translation>Occurrence Remark</translation>
    </message>
    <message>
        <source>Empresa de Cobrança</source>
        <translation>Collection Company</translation>
    </message>
    <message>
        <source>Agrupar Títulos por Data de Vencimento em Acerto com NF de Terceiros</source>
        <translation>Group Payables by Due Date in Settlements with Third-Party Invoices</translation>
    </message>
    <message>
        <source>Taxa de Fiscalização Sanitária Animal</source>
        <translation>Animal Health Inspection Fee</translation>
    </message>
    <message>
        <source>Ocorrência</source>
        <translation>Occurrence</translation>
    </message>
    <message>
        <source>Moeda</source>
        <translation>Currency</translation>
    </message>
    <message>
        <source>Código Espécie</source>
        <translation>Species Code</translation>
    </message>
    <message>
        <source>Descrição Espécie</source>
        <translation>Species Description</translation>
    </message>
    <message>
        <source>Tipo</source>
        <translation>Type</translation>
    </message>
    <message>
        <source>Adiciona</source>
        <translation>Add</translation>
    </message>
    <message>
        <source>Imprimir no Acerto o valor de ICMS Origem</source>
        <translation>Print the Origin ICMS value in the Settlement</translation>
    </message>
    <message>
        <source>ICMS Origem</source>
        <translation>Origin ICMS</translation>
    </message>
    <message>
        <source>Ratear o valor do ICMS nos itens da Nota</source>
        <translation>Apportion the ICMS value over the Note items</translation>
    </message>
    <message>
        <source>Negociável na Ordem de Compra</source>
        <translation>Negotiable in the Purchase Order</translation>
    </message>
    <message>
        <source>Informar Animais Mortos no Acerto</source>
        <translation>Report Dead Animals in the Settlement</translation>
    </message>
    <message>
        <source>Destino e Qualidade</source>
        <translation>Destination and Quality</translation>
    </message>
    <message>
        <source>Destino Mortos no Trajeto</source>
        <translation>Destination of Animals Dead in Transit</translation>
    </message>
    <message>
        <source>Qualidade Mortos no Trajeto</source>
        <translation>Quality of Animals Dead in Transit</translation>
    </message>
    <message>
        <source>Destino Mortos no Sequestro</source>
        <translation>Destination of Animals Dead in Sequestration</translation>
    </message>
    <message>
        <source>Qualidade Mortos no Sequestro</source>
        <translation>Quality of Animals Dead in Sequestration</translation>
    </message>
    <message>
        <source>Utiliza Bonificação por RCM (Rendimento de Carne Magra)</source>
        <translation>Use Bonus by LMY (Lean Meat Yield)</translation>
    </message>
    <message>
        <source>RCM Mínimo</source>
        <translation>Minimum LMY</translation>
    </message>
    <message>
        <source>RCM Máximo</source>
        <translation>Maximum LMY</translation>
    </message>
    <message>
        <source>Índice Mínimo</source>
        <translation>Minimum Index</translation>
    </message>
    <message>
        <source>Índice Máximo</source>
        <translation>Maximum Index</translation>
    </message>
    <message>
        <source>Utiliza Permissão para Informar Valor Adicional no Frete</source>
        <translation>Use Permission to Enter an Additional Freight Value</translation>
    </message>
    <message>
        <source>Usuário</source>
        <translation>User</translation>
    </message>
    <message>
        <source>Inclui Usuário CCE</source>
        <translation>Add CCE User</translation>
    </message>
    <message>
        <source>Exclui Usuário CCE</source>
        <translation>Remove CCE User</translation>
    </message>
    <message>
        <source>Calcular Fundesa</source>
        <translation>Calculate Fundesa</translation>
    </message>
    <message>
        <source>Índice</source>
        <translation>Index</translation>
    </message>
    <message>
        <source>Grupo Espécie</source>
        <translation>Species Group</translation>
    </message>
    <message>
        <source>Valor Índice</source>
        <translation>Index Value</translation>
    </message>
    <message>
        <source>Valor Cabeça R$</source>
        <translation>Value per Head R$</translation>
    </message>
    <message>
        <source>Altera</source>
        <translation>Change</translation>
    </message>
    <message>
        <source>Dados Adicionais Danfe</source>
        <translation>Danfe Additional Data</translation>
    </message>
    <message>
        <source>Composição Alíquota</source>
        <translation>Rate Composition</translation>
    </message>
    <message>
        <source>Funrural na Nota</source>
        <translation>Funrural on the Note</translation>
    </message>
    <message>
        <source>Desconta Funrural no Total dos Produtos e no Valor da Nota</source>
        <translation>Deduct Funrural from the Products Total and the Note Value</translation>
    </message>
    <message>
        <source>Desconta Funrural no Valor da Nota (Destaca Funrural)</source>
        <translation>Deduct Funrural from the Note Value (Show Funrural)</translation>
    </message>
    <message>
        <source>Destaca Funrural, sem desconto no Valor da Nota e no Total dos Produtos</source>
        <translation>Show Funrural, without deducting from the Note Value and the Products Total</translation>
    </message>
    <message>
        <source>Digita Valor Livre Funrural</source>
        <translation>Enter Free Funrural Value</translation>
    </message>
    <message>
        <source>Descrição do campo</source>
        <translation>Field description</translation>
    </message>
    <message>
        <source>Funrural Pessoa Física</source>
        <translation>Funrural Natural Person</translation>
    </message>
    <message>
        <source>Funrural Pessoa Jurídica</source>
        <translation>Funrural Legal Person</translation>
    </message>
    <message>
        <source>Alíquota Fixa</source>
        <translation>Fixed Rate</translation>
    </message>
    <message>
        <source>Tipo Imposto Funrural/Descontos</source>
        <translation>Funrural/Deductions Tax Type</translation>
    </message>
    <message>
        <source>Empenho FUNRURAL</source>
        <translation>FUNRURAL Commitment</translation>
    </message>
    <message>
        <source>Modo Exibição Nota Produtor</source>
        <translation>Producer Note Display Mode</translation>
    </message>
    <message>
        <source>Resumido</source>
        <translation>Summary</translation>
    </message>
    <message>
        <source>Detalhado</source>
        <translation>Detailed</translation>
    </message>
    <message>
        <source>Contribuição incidente pela Folha Pagamento</source>
        <translation>Contribution levied on the Payroll</translation>
    </message>
    <message>
        <source>Contribuição incidente pela Receita Comercialização</source>
        <translation>Contribution levied on the Sales Revenue</translation>
    </message>
    <message>
        <source>Campos</source>
        <translation>Fields</translation>
    </message>
    <message>
        <source>Campos de Substituição   F3 </source>
        <translation>Substitution Fields   F3 </translation>
    </message>
    <message>
        <source>Contribuição Previdênciaria</source>
        <translation>Social Security Contribution</translation>
    </message>
    <message>
        <source>GILRAT</source>
        <translation>GILRAT</translation>
    </message>
    <message>
        <source>SENAR</source>
        <translation>SENAR</translation>
    </message>
    <message>
        <source>FUNRURAL</source>
        <translation>FUNRURAL</translation>
    </message>
    <message>
        <source>Pessoa Física</source>
        <translation>Natural Person</translation>
    </message>
    <message>
        <source>Pessoa Juridica</source>
        <translation>Legal Person</translation>
    </message>
    <message>
        <source>Tipo Imposto Funrural</source>
        <translation>Funrural Tax Type</translation>
    </message>
    <message>
        <source>Tipo Imposto Contribuição Previdenciária</source>
        <translation>Social Security Contribution Tax Type</translation>
    </message>
    <message>
        <source>Tipo Imposto GILRAT</source>
        <translation>GILRAT Tax Type</translation>
    </message>
    <message>
        <source>Tipo Imposto SENAR</source>
        <translation>SENAR Tax Type</translation>
    </message>
    <message>
        <source>Faturamento Entrada</source>
        <translation>Incoming Invoicing</translation>
    </message>
    <message>
        <source>Devolução</source>
        <translation>Return</translation>
    </message>
    <message>
        <source>Outras Operações</source>
        <translation>Other Operations</translation>
    </message>
    <message>
        <source>Categoria</source>
        <translation>Category</translation>
    </message>
    <message>
        <source>A Prazo</source>
        <translation>On Credit</translation>
    </message>
    <message>
        <source>A Vista</source>
        <translation>Cash</translation>
    </message>
    <message>
        <source>Natureza Operação</source>
        <translation>Nature of Operation</translation>
    </message>
    <message>
        <source>Dentro do Estado</source>
        <translation>Inside the State</translation>
    </message>
    <message>
        <source>Fora do Estado</source>
        <translation>Outside the State</translation>
    </message>
    <message>
        <source>Complemento</source>
        <translation>Complement</translation>
    </message>
    <message>
        <source>Finalidade Emissão</source>
        <translation>Issue Purpose</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>Normal</translation>
    </message>
    <message>
        <source>Ajuste</source>
        <translation>Adjustment</translation>
    </message>
    <message>
        <source>Nomenclatura Padrão</source>
        <translation>Standard Nomenclature</translation>
    </message>
    <message>
        <source>Código Item</source>
        <translation>Item Code</translation>
    </message>
    <message>
        <source>Descrição Item</source>
        <translation>Item Description</translation>
    </message>
    <message>
        <source>Natureza Dentro do Estado</source>
        <translation>Nature Inside the State</translation>
    </message>
    <message>
        <source>Natureza Fora do Estado</source>
        <translation>Nature Outside the State</translation>
    </message>
    <message>
        <source>NF Entrada</source>
        <translation>Incoming Invoice</translation>
    </message>
    <message>
        <source>NF Saída</source>
        <translation>Outgoing Invoice</translation>
    </message>
    <message>
        <source>Destinatário NF Devolução Pessoa Jurídica</source>
        <translation>Legal Person Return Invoice Addressee</translation>
    </message>
    <message>
        <source>Pecuarista</source>
        <translation>Rancher</translation>
    </message>
    <message>
        <source>Propriedade Rural</source>
        <translation>Rural Property</translation>
    </message>
    <message>
        <source>Finalidade Emissão Devolução de Valor</source>
        <translation>Value Return Issue Purpose</translation>
    </message>
    <message>
        <source>Categoria Entrada</source>
        <translation>Entry Category</translation>
    </message>
    <message>
        <source>CFOP Dentro Estado</source>
        <translation>CFOP Inside the State</translation>
    </message>
    <message>
        <source>CFOP Fora Estado</source>
        <translation>CFOP Outside the State</translation>
    </message>
    <message>
        <source>Gerar Financeiro</source>
        <translation>Generate Financials</translation>
    </message>
    <message>
        <source>Escala</source>
        <translation>Schedule</translation>
    </message>
    <message>
        <source>Rastreabilidade</source>
        <translation>Traceability</translation>
    </message>
    <message>
        <source>Estoque</source>
        <translation>Stock</translation>
    </message>
    <message>
        <source>Balança</source>
        <translation>Scale</translation>
    </message>
    <message>
        <source>Portaria Boletim Abate</source>
        <translation>Slaughter Bulletin Ordinance</translation>
    </message>
    <message>
        <source>Porta Impressão Romaneio</source>
        <translation>Weighing Slip Printer Port</translation>
    </message>
    <message>
        <source>Exibir Médias na Pesagem Carcaça</source>
        <translation>Show Averages in Carcass Weighing</translation>
    </message>
    <message>
        <source>Grava Dados na Porta Serial</source>
        <translation>Write Data to the Serial Port</translation>
    </message>
    <message>
        <source>Imprime o Romaneio Somente no Final do Lote</source>
        <translation>Print the Weighing Slip Only at the End of the Lot</translation>
    </message>
    <message>
        <source>Aguarda Estabilização</source>
        <translation>Wait for Stabilization</translation>
    </message>
    <message>
        <source>Utiliza Pistola Serial para Tipificação de Carcaças</source>
        <translation>Use Serial Gun for Carcass Typing</translation>
    </message>
    <message>
        <source>Leitura Etiqueta Pesagem Animais</source>
        <translation>Read Animal Weighing Label</translation>
    </message>
    <message>
        <source>Validar Espécies Negociadas no Encerramento</source>
        <translation>Validate Negotiated Species at Closing</translation>
    </message>
    <message>
        <source>Permitir Recebimento/Abate de &quot;Generos&quot; não negociados na Ordem de Compra</source>
        <translation>Allow Receiving/Slaughter of &quot;Genders&quot; not negotiated in the Purchase Order</translation>
    </message>
    <message>
        <source>Etiqueta Carcaça sem Rastreabilidade</source>
        <translation>Carcass Label without Traceability</translation>
    </message>
    <message>
        <source>Imprime Etiqueta Carcaça sem &quot;Controle de Rastreabilidade&quot;</source>
        <translation>Print Carcass Label without &quot;Traceability Control&quot;</translation>
    </message>
    <message>
        <source>Quando Imprimir</source>
        <translation>When to Print</translation>
    </message>
    <message>
        <source>Porta Impressão</source>
        <translation>Printer Port</translation>
    </message>
    <message>
        <source>Layout Etiqueta</source>
        <translation>Label Layout</translation>
    </message>
    <message>
        <source>Modo de Exibir Resumos da Pesagem Abate</source>
        <translation>Slaughter Weighing Summary Display Mode</translation>
    </message>
    <message>
        <source>Resumo por Destino</source>
        <translation>Summary by Destination</translation>
    </message>
    <message>
        <source>Resumo por Sexo</source>
        <translation>Summary by Sex</translation>
    </message>
    <message>
        <source>Resumo por Faixa de Peso</source>
        <translation>Summary by Weight Range</translation>
    </message>
    <message>
        <source>Resumo por Espécie</source>
        <translation>Summary by Species</translation>
    </message>
    <message>
        <source>Resumo por Classificação</source>
        <translation>Summary by Classification</translation>
    </message>
    <message>
        <source>Tara Pesagem</source>
        <translation>Weighing Tare</translation>
    </message>
    <message>
        <source>Permissão Alteração Pesagem</source>
        <translation>Weighing Change Permission</translation>
    </message>
    <message>
        <source>Remoção Cupim</source>
        <translation>Hump Removal</translation>
    </message>
    <message>
        <source>Tara Pesagem Carcaça</source>
        <translation>Carcass Weighing Tare</translation>
    </message>
    <message>
        <source>Tara Pesagem Feto</source>
        <translation>Fetus Weighing Tare</translation>
    </message>
    <message>
        <source>Variação por Grupo Espécie</source>
        <translation>Variation by Species Group</translation>
    </message>
    <message>
        <source>Usuários Autorizados</source>
        <translation>Authorized Users</translation>
    </message>
    <message>
        <source>Inclui Usuário</source>
        <translation>Add User</translation>
    </message>
    <message>
        <source>Exclui Usuário</source>
        <translation>Remove User</translation>
    </message>
    <message>
        <source>Remoção Cupim antes da Balança Abate</source>
        <translation>Hump Removal before the Slaughter Scale</translation>
    </message>
    <message>
        <source>Remoção Cupim após Balança Abate</source>
        <translation>Hump Removal after the Slaughter Scale</translation>
    </message>
    <message>
        <source>Espécie Origem</source>
        <translation>Origin Species</translation>
    </message>
    <message>
        <source>Inclui Produto</source>
        <translation>Add Product</translation>
    </message>
    <message>
        <source>Exclui Produto</source>
        <translation>Remove Product</translation>
    </message>
    <message>
        <source>Produtos Cupim</source>
        <translation>Hump Products</translation>
    </message>
    <message>
        <source>Impressão</source>
        <translation>Printing</translation>
    </message>
    <message>
        <source>Lote Abate</source>
        <translation>Slaughter Lot</translation>
    </message>
    <message>
        <source>Utiliza Fechamento</source>
        <translation>Use Closing</translation>
    </message>
    <message>
        <source>Cabeças Abatidas por Hora</source>
        <translation>Heads Slaughtered per Hour</translation>
    </message>
    <message>
        <source>Hora Início Abate</source>
        <translation>Slaughter Start Time</translation>
    </message>
    <message>
        <source>Limite Horas Início Abate</source>
        <translation>Slaughter Start Hours Limit</translation>
    </message>
    <message>
        <source>Incluir Animais Rastreados e Não Rastreados no mesmo Lote</source>
        <translation>Include Traced and Untraced Animals in the same Lot</translation>
    </message>
    <message>
        <source>Imprimir somente lotes com Recebimento Integral</source>
        <translation>Print only lots with Full Receiving</translation>
    </message>
    <message>
        <source>Imprimir Procedência</source>
        <translation>Print Origin</translation>
    </message>
    <message>
        <source>Razão Social</source>
        <translation>Company Name</translation>
    </message>
    <message>
        <source>Outra</source>
        <translation>Other</translation>
    </message>
    <message>
        <source>Identificação Empresa</source>
        <translation>Company Identification</translation>
    </message>
    <message>
        <source>Identificação</source>
        <translation>Identification</translation>
    </message>
    <message>
        <source>Local Recebimento de Animais</source>
        <translation>Animal Receiving Place</translation>
    </message>
    <message>
        <source>Tipo Lote</source>
        <translation>Lot Type</translation>
    </message>
    <message>
        <source>Forma Escala de Abate</source>
        <translation>Slaughter Schedule Form</translation>
    </message>
    <message>
        <source>Lotes de Abate reservados por Pecuarista</source>
        <translation>Slaughter Lots reserved by Rancher</translation>
    </message>
    <message>
        <source>Entrada Abate</source>
        <translation>Slaughter Entry</translation>
    </message>
    <message>
        <source>Saída Matéria Prima</source>
        <translation>Raw Material Exit</translation>
    </message>
    <message>
        <source>Devolução Matéria Prima</source>
        <translation>Raw Material Return</translation>
    </message>
    <message>
        <source>Entrada Matéria Prima</source>
        <translation>Raw Material Entry</translation>
    </message>
    <message>
        <source>Reclassificação Entrada</source>
        <translation>Reclassification Entry</translation>
    </message>
    <message>
        <source>Reclassificação Saída</source>
        <translation>Reclassification Exit</translation>
    </message>
    <message>
        <source>Rendimento Padrão Carcaça</source>
        <translation>Standard Carcass Yield</translation>
    </message>
    <message>
        <source>Dados Gerais</source>
        <translation>General Data</translation>
    </message>
    <message>
        <source>Ponto de Controle</source>
        <translation>Control Point</translation>
    </message>
    <message>
        <source>Habilitação</source>
        <translation>Certification</translation>
    </message>
    <message>
        <source>Utiliza Rastreabilidade na Pesagem de Carcaça</source>
        <translation>Use Traceability in Carcass Weighing</translation>
    </message>
    <message>
        <source>Permite Manutenção no DIA após início da Rastreabilidade </source>
        <translation>Allow DIA Maintenance after Traceability Start </translation>
    </message>
    <message>
        <source>Imprime Data de Emissão nos Relatórios de Rastreabilidade</source>
        <translation>Print Issue Date on Traceability Reports</translation>
    </message>
    <message>
        <source>Classificar Carcaça como EX quando informado o PH</source>
        <translation>Classify Carcass as EX when the PH is entered</translation>
    </message>
    <message>
        <source>Obrigatório informar Data do Abate na produção Tendal</source>
        <translation>Slaughter Date Required in Tendal Production</translation>
    </message>
    <message>
        <source>Utilizar Controle de Rebaixamento Automático da Procedência</source>
        <translation>Use Automatic Origin Downgrade Control</translation>
    </message>
    <message>
        <source>% Rebaixamento do Lote</source>
        <translation>% Lot Downgrade</translation>
    </message>
    <message>
        <source>Utilizar Controle Desclassificação por Banda</source>
        <translation>Use Half-Carcass Disqualification Control</translation>
    </message>
    <message>
        <source>Cadastrar Guia Trânsito Animal por Lote Abate</source>
        <translation>Register Animal Transit Guide per Slaughter Lot</translation>
    </message>
    <message>
        <source>Digitação de PH por Coletor</source>
        <translation>PH Entry by Collector</translation>
    </message>
    <message>
        <source>Obedecer Sequência da Escala Abate no processo</source>
        <translation>Follow the Slaughter Schedule Sequence in the process</translation>
    </message>
    <message>
        <source>Utiliza Classificação na Canaleta</source>
        <translation>Use Classification at the Chute</translation>
    </message>
    <message>
        <source>Método de Identificação do animal na Rastreabilidade</source>
        <translation>Animal Identification Method in Traceability</translation>
    </message>
    <message>
        <source>Crachá</source>
        <translation>Badge</translation>
    </message>
    <message>
        <source>Etiqueta</source>
        <translation>Label</translation>
    </message>
    <message>
        <source>Tamanho Crachá</source>
        <translation>Badge Size</translation>
    </message>
    <message>
        <source>Layout Etiqueta Identificação</source>
        <translation>Identification Label Layout</translation>
    </message>
    <message>
        <source>Motivo Desclassificação Padrão</source>
        <translation>Default Disqualification Reason</translation>
    </message>
    <message>
        <source>Procedimento Checagem PH</source>
        <translation>PH Check Procedure</translation>
    </message>
    <message>
        <source>Ponto Controle #1</source>
        <translation>Control Point #1</translation>
    </message>
    <message>
        <source>Classificação Final</source>
        <translation>Final Classification</translation>
    </message>
    <message>
        <source>Desclassificação no 1º Ponto</source>
        <translation>Disqualification at the 1st Point</translation>
    </message>
    <message>
        <source>Apenas assinalar</source>
        <translation>Only flag</translation>
    </message>
    <message>
        <source>Verificar consistência de Dados</source>
        <translation>Check Data Consistency</translation>
    </message>
    <message>
        <source>Utiliza Tolerância para Idade Diferente de D.I.A</source>
        <translation>Use Tolerance for Age Different from the D.I.A</translation>
    </message>
    <message>
        <source>Tolerância (+-)</source>
        <translation>Tolerance (+-)</translation>
    </message>
    <message>
        <source>Informar Gênero da Carcaça  no 1º.Ponto </source>
        <translation>Enter Carcass Gender  at the 1st Point </translation>
    </message>
    <message>
        <source>Limpar dados do último Brinco lido no 1º.Ponto </source>
        <translation>Clear data of the last Ear Tag read at the 1st Point </translation>
    </message>
    <message>
        <source>Obrigatório a Identificação da Raça no 1º.Ponto </source>
        <translation>Breed Identification Required at the 1st Point </translation>
    </message>
    <message>
        <source>Exibir quadro com as sequências geradas no 1º Ponto</source>
        <translation>Show panel with the sequences generated at the 1st Point</translation>
    </message>
    <message>
        <source>Informar Veículo Responsável pelo Transporte dos Animais para Abate</source>
        <translation>Enter the Vehicle Transporting the Animals to Slaughter</translation>
    </message>
    <message>
        <source>Ponto Desclassificação Cronologia</source>
        <translation>Chronology Disqualification Point</translation>
    </message>
    <message>
        <source>Ponto de Geração do Crachá/Etiqueta</source>
        <translation>Badge/Label Generation Point</translation>
    </message>
    <message>
        <source>No 1º Ponto</source>
        <translation>At the 1st Point</translation>
    </message>
    <message>
        <source>No 2º Ponto</source>
        <translation>At the 2nd Point</translation>
    </message>
    <message>
        <source>Modo de Classificação Final</source>
        <translation>Final Classification Mode</translation>
    </message>
    <message>
        <source>Antes da Pesagem do Abate</source>
        <translation>Before Slaughter Weighing</translation>
    </message>
    <message>
        <source>Na Pesagem do Abate</source>
        <translation>At Slaughter Weighing</translation>
    </message>
    <message>
        <source>Após a Pesagem do Abate</source>
        <translation>After Slaughter Weighing</translation>
    </message>
    <message>
        <source>Local Impressão Etiqueta Rastreabilidade</source>
        <translation>Traceability Label Printing Place</translation>
    </message>
    <message>
        <source>Pesagem Abate</source>
        <translation>Slaughter Weighing</translation>
    </message>
    <message>
        <source>Confirmar Carcaça fora de Sequência na Pesagem Abate</source>
        <translation>Confirm Out-of-Sequence Carcass at Slaughter Weighing</translation>
    </message>
    <message>
        <source>Confirmar Gênero da Carcaça  na Classificação Final</source>
        <translation>Confirm Carcass Gender  at Final Classification</translation>
    </message>
    <message>
        <source>Solicita Senha Leitura Manual</source>
        <translation>Ask Password for Manual Reading</translation>
    </message>
    <message>
        <source>Manter tela sempre em Primeiro Plano</source>
        <translation>Keep screen always on Top</translation>
    </message>
    <message>
        <source>Informar Cronologia</source>
        <translation>Enter Chronology</translation>
    </message>
    <message>
        <source>Utiliza Endereçamento na Classificação Final</source>
        <translation>Use Addressing at Final Classification</translation>
    </message>
    <message>
        <source>Utiliza Impressão de Etiquetas Simultâneas</source>
        <translation>Use Simultaneous Label Printing</translation>
    </message>
    <message>
        <source>Etiquetas por Impressora</source>
        <translation>Labels per Printer</translation>
    </message>
    <message>
        <source>Impressora 1 - Traseiro</source>
        <translation>Printer 1 - Hindquarter</translation>
    </message>
    <message>
        <source>Impressora 1 - Dianteiro</source>
        <translation>Printer 1 - Forequarter</translation>
    </message>
    <message>
        <source>Impressora 1 - Ponta de Agulha</source>
        <translation>Printer 1 - Chuck Tender</translation>
    </message>
    <message>
        <source>Impressora 2 - Traseiro</source>
        <translation>Printer 2 - Hindquarter</translation>
    </message>
    <message>
        <source>Impressora 2 - Dianteiro</source>
        <translation>Printer 2 - Forequarter</translation>
    </message>
    <message>
        <source>Impressora 2 - Ponta de Agulha</source>
        <translation>Printer 2 - Chuck Tender</translation>
    </message>
    <message>
        <source>Utiliza Apontamento Ocorrência Qualidade</source>
        <translation>Use Quality Occurrence Recording</translation>
    </message>
    <message>
        <source>Validar Destinos Permitidos na Câmara</source>
        <translation>Validate Allowed Destinations in the Cold Room</translation>
    </message>
    <message>
        <source>Utiliza Controle de Liberação de Câmara</source>
        <translation>Use Cold Room Release Control</translation>
    </message>
    <message>
        <source>Garantir a Classificação do Animal como um Todo (quando utilizar processo por banda)</source>
        <translation>Ensure Classification of the Animal as a Whole (when using the half-carcass process)</translation>
    </message>
    <message>
        <source>Classificação Automatizada de Carcaças</source>
        <translation>Automated Carcass Classification</translation>
    </message>
    <message>
        <source>Desativado</source>
        <translation>Disabled</translation>
    </message>
    <message>
        <source>Versão 1.0</source>
        <translation>Version 1.0</translation>
    </message>
    <message>
        <source>Versão 2.0</source>
        <translation>Version 2.0</translation>
    </message>
    <message>
        <source>Integração</source>
        <translation>Integration</translation>
    </message>
    <message>
        <source>Qualidade Padrão</source>
        <translation>Default Quality</translation>
    </message>
    <message>
        <source>Não permitir alterar dados de classificação feitos em pontos anteriores</source>
        <translation>Do not allow changing classification data made at earlier points</translation>
    </message>
    <message>
        <source>Empresa Habilitada para Exportação União Europeia</source>
        <translation>Company Certified for European Union Export</translation>
    </message>
    <message>
        <source>Empenho Compra </source>
        <translation>Purchase Commitment </translation>
    </message>
    <message>
        <source>Objeto de Custo Adiantamento</source>
        <translation>Advance Cost Object</translation>
    </message>
    <message>
        <source>Empenho Adiantamento ICMS</source>
        <translation>ICMS Advance Commitment</translation>
    </message>
    <message>
        <source>Histórico</source>
        <translation>History</translation>
    </message>
    <message>
        <source>Dados Adicionais DANFE</source>
        <translation>DANFE Additional Data</translation>
    </message>
    <message>
        <source>Imprime Total dos Tributos nas Informações Complementares da Nota</source>
        <translation>Print Total Taxes in the Note&apos;s Additional Information</translation>
    </message>
    <message>
        <source>Descrição Valor a Pagar </source>
        <translation>Amount Payable Description </translation>
    </message>
    <message>
        <source>Imprime Valor das NFP´s no DANFE</source>
        <translation>Print the Producer Invoices&apos; Value on the DANFE</translation>
    </message>
    <message>
        <source>UF</source>
        <translation>State</translation>
    </message>
    <message>
        <source>Imprimir</source>
        <translation>Print</translation>
    </message>
    <message>
        <source>Dados GTA</source>
        <translation>GTA Data</translation>
    </message>
    <message>
        <source>Detalhe dos Parâmetros</source>
        <translation>Parameters Detail</translation>
    </message>
</context>
<context>
    <name>TF_ParametrosCompraGado</name>
    <message>
        <source>Deseja excluir os parâmetros desta empresa e as suas listas?</source>
        <translation>Delete this company's parameters and its lists?</translation>
    </message>
    <message>
        <source> Já Cadastrada na Tabela de Parametros de Natureza de Operação! Por Favor Verifique</source>
        <translation> Already Registered in the Nature of Operation Parameters Table! Please Check</translation>
    </message>
    <message>
        <source>Atenção! O tipo de ocorrência informado deve deduzir do acerto. Por favor verifique</source>
        <translation>Attention! The occurrence type entered must deduct from the settlement. Please check</translation>
    </message>
    <message>
        <source>O Layout (</source>
        <translation>The Layout (</translation>
    </message>
    <message>
        <source>) encontra-se inativo! Por favor, verifique! </source>
        <translation>) is inactive! Please check! </translation>
    </message>
    <message>
        <source>Atenção! Quando o Método de Identificação do animal na Rastreabilidade é por &quot;Crahá&quot;, não é possível utilizar o &quot;Controle Desclassificação por Banda&quot;!</source>
        <translation>Attention! When the Animal Identification Method in Traceability is by &quot;Badge&quot;, the &quot;Half-Carcass Disqualification Control&quot; cannot be used!</translation>
    </message>
    <message>
        <source>Atenção! Não pode ativar a geração do Fundepec e Fundeinfra ao mesmo tempo. Desative uma opção!.</source>
        <translation>Attention! Fundepec and Fundeinfra cannot be enabled at the same time. Disable one of them!</translation>
    </message>
    <message>
        <source>Atenção! Informe a Forma de Controle de Alteração de Preços no Acerto - Aba Faturamento</source>
        <translation>Attention! Enter the Settlement Price Change Control Form - Invoicing Tab</translation>
    </message>
    <message>
        <source>Atenção! Informe a Tolerância para Desclassificação por Idade - Aba Abate - Rastreabilidade - Ponto de Controle - Ponto de Controle #1</source>
        <translation>Attention! Enter the Age Disqualification Tolerance - Slaughter Tab - Traceability - Control Point - Control Point #1</translation>
    </message>
    <message>
        <source>Atenção! Informe o Código da Ocorrência TFSA no Acerto - Aba Faturamento / TFSA</source>
        <translation>Attention! Enter the TFSA Occurrence Code of the Settlement - Invoicing Tab / TFSA</translation>
    </message>
    <message>
        <source>Atenção! Informe o Código da Moeda TFSA no Acerto - Aba Faturamento / TFSA</source>
        <translation>Attention! Enter the TFSA Currency Code of the Settlement - Invoicing Tab / TFSA</translation>
    </message>
    <message>
        <source>Atenção! Informe o Local Recebimento de Animais - Aba Abate / Escala.</source>
        <translation>Attention! Enter the Animal Receiving Place - Slaughter Tab / Schedule.</translation>
    </message>
    <message>
        <source>Atenção! O Local Recebimento de Animais - Aba Abate / Escala - não poder ser menor que 5 caracteres.</source>
        <translation>Attention! The Animal Receiving Place - Slaughter Tab / Schedule - cannot be shorter than 5 characters.</translation>
    </message>
    <message>
        <source>Conta Contábil Funrural inválida, não pertencente á empresa ou não visível no Módulo Financeiro! É necessário configurá-la no cadastro de Plano de Contas! </source>
        <translation>Invalid Funrural Ledger Account, not of the company or not visible in the Financial Module! It must be set up in the Chart of Accounts! </translation>
    </message>
    <message>
        <source>Conta Contábil Transferência inválida, não pertencente a empresa ou não visível no Módulo Financeiro! É necessário configurá-la no cadastro de Plano de Contas! </source>
        <translation>Invalid Transfer Ledger Account, not of the company or not visible in the Financial Module! It must be set up in the Chart of Accounts! </translation>
    </message>
    <message>
        <source>Conta Contábil Compra inválida, não pertencente á empresa ou não visível no Módulo Financeiro! É necessário configurá-la no cadastro de Plano de Contas! </source>
        <translation>Invalid Purchase Ledger Account, not of the company or not visible in the Financial Module! It must be set up in the Chart of Accounts! </translation>
    </message>
    <message>
        <source>Conta Contábil Adiantamento ICMS inválida, não pertencente á empresa ou não visível no Módulo Financeiro! É necessário configurá-la no cadastro de Plano de Contas! </source>
        <translation>Invalid ICMS Advance Ledger Account, not of the company or not visible in the Financial Module! It must be set up in the Chart of Accounts! </translation>
    </message>
    <message>
        <source>Como Utiliza Endereçamento na Classificação Final, o Almoxarifado Padrão deve ser preenchido! </source>
        <translation>As Addressing is used at Final Classification, the Default Warehouse must be filled in! </translation>
    </message>
    <message>
        <source>É necessário informar um valor para o RCM Mínimo! </source>
        <translation>A value for the Minimum LMY is required! </translation>
    </message>
    <message>
        <source>É necessário informar um valor para o RCM Máximo! </source>
        <translation>A value for the Maximum LMY is required! </translation>
    </message>
    <message>
        <source>É necessário informar uma aliquota para o Índice de Bonificação Mínimo! </source>
        <translation>A rate for the Minimum Bonus Index is required! </translation>
    </message>
    <message>
        <source>É necessário informar uma aliquota para o Índice de Bonificação Máximo! </source>
        <translation>A rate for the Maximum Bonus Index is required! </translation>
    </message>
    <message>
        <source>O campo &quot;Forma de Impressão Etiqueta&quot; deve conter algum dos seguintes valores:</source>
        <translation>The field &quot;Label Printing Form&quot; must hold one of the following values:</translation>
    </message>
    <message>
        <source>-&gt; Única</source>
        <translation>-&gt; Single</translation>
    </message>
    <message>
        <source>-&gt; Traseiro/Dianteiro</source>
        <translation>-&gt; Hindquarter/Forequarter</translation>
    </message>
    <message>
        <source>-&gt; Traseiro/PA/Dianteiro</source>
        <translation>-&gt; Hindquarter/CT/Forequarter</translation>
    </message>
    <message>
        <source>.:: Advertência ::.</source>
        <translation>.:: Warning ::.</translation>
    </message>
    <message>
        <source>Na Aba Faturamento -  Natureza da Operação / Categoria - Faturamento Entrada - Grupo Categoria - </source>
        <translation>On the Invoicing Tab -  Nature of Operation / Category - Incoming Invoicing - Category Group - </translation>
    </message>
    <message>
        <source>Campo A Prazo. </source>
        <translation>On Credit Field. </translation>
    </message>
    <message>
        <source>Categoria A Prazo</source>
        <translation>On Credit Category</translation>
    </message>
    <message>
        <source>A Vista. </source>
        <translation>Cash. </translation>
    </message>
    <message>
        <source>Categoria A Vista</source>
        <translation>Cash Category</translation>
    </message>
    <message>
        <source>Na Aba Faturamento -  Natureza da Operação / Categoria - Devolução - Grupo Categoria - NF Entrada. </source>
        <translation>On the Invoicing Tab -  Nature of Operation / Category - Return - Category Group - Incoming Invoice. </translation>
    </message>
    <message>
        <source>Categoria de Devolução</source>
        <translation>Return Category</translation>
    </message>
    <message>
        <source>Categoria a Prazo informada não está ativa! </source>
        <translation>The On Credit Category entered is not active! </translation>
    </message>
    <message>
        <source>Categoria a Vista informada não está ativa! </source>
        <translation>The Cash Category entered is not active! </translation>
    </message>
    <message>
        <source>Categoria de Complemento informada não está ativa! </source>
        <translation>The Complement Category entered is not active! </translation>
    </message>
    <message>
        <source>Categoria de Devolução de Entrada informada não está ativa! </source>
        <translation>The Incoming Return Category entered is not active! </translation>
    </message>
    <message>
        <source>Tipo Imposto inválido !</source>
        <translation>Invalid Tax Type!</translation>
    </message>
    <message>
        <source>Tipo Imposto Funrural/Descontos não cadastrado !</source>
        <translation>Funrural/Deductions Tax Type not registered!</translation>
    </message>
    <message>
        <source>Tipo Imposto Funrural/Descontos não é do tipo entrada !</source>
        <translation>Funrural/Deductions Tax Type is not an incoming type!</translation>
    </message>
    <message>
        <source>Atenção Unidade de Medida Nota Entrada não cadastrada!</source>
        <translation>Attention! Incoming Note Unit of Measure not registered!</translation>
    </message>
    <message>
        <source>Atenção Unidade de Medida não permitida para o Faturamento de Entrada de Matéria Prima!</source>
        <translation>Attention! Unit of Measure not allowed for Raw Material Incoming Invoicing!</translation>
    </message>
    <message>
        <source>É Necessário Informar um Percentual de Desconto para o Acerto!</source>
        <translation>A Discount Percentage for the Settlement is Required!</translation>
    </message>
    <message>
        <source>É Necessário Informar uma quantidade de dias para Validade!</source>
        <translation>A number of Validity Days is Required!</translation>
    </message>
    <message>
        <source>Não é Permitido marcar os Cinco resumos para o Abate, devido ao Posicionamento de Tela, Marque no Máximo Quatro!</source>
        <translation>The Five Slaughter summaries cannot all be ticked because of the Screen Layout, Tick at most Four!</translation>
    </message>
    <message>
        <source>É Necessário Marcar ao Menos um Resumo de Abate!</source>
        <translation>At Least one Slaughter Summary must be Ticked!</translation>
    </message>
    <message>
        <source>ATENÇÃO! O Redinmento Padrão da Carcaça deverá ser maior que 0 (Zero). Por favor verique.</source>
        <translation>ATTENTION! The Standard Carcass Yield must be greater than 0 (Zero). Please check.</translation>
    </message>
    <message>
        <source>Operação não permitida! Foi marcado o campo Informar Animais Mortos no Acerto e não foram informados todos os dados referentes ao Destino e a Qualidade. Por favor verifique.</source>
        <translation>Operation not allowed! Report Dead Animals in the Settlement is ticked and not all the Destination and Quality data were entered. Please check.</translation>
    </message>
    <message>
        <source>É necessário informar a Descrição do Campo Fundepec!</source>
        <translation>The Fundepec Field Description is required!</translation>
    </message>
    <message>
        <source>É necessário informar a Alíquota Fundepec!</source>
        <translation>The Fundepec Rate is required!</translation>
    </message>
    <message>
        <source>É necessário informar o Tipo Imposto Fundepec!</source>
        <translation>The Fundepec Tax Type is required!</translation>
    </message>
    <message>
        <source>É necessário informar a Descrição do Campo Fundeinfra!</source>
        <translation>The Fundeinfra Field Description is required!</translation>
    </message>
    <message>
        <source>É necessário informar a Alíquota Fundeinfra!</source>
        <translation>The Fundeinfra Rate is required!</translation>
    </message>
    <message>
        <source>É necessário informar o Tipo Imposto Fundeinfra!</source>
        <translation>The Fundeinfra Tax Type is required!</translation>
    </message>
    <message>
        <source>Atenção! O Percetual do Funrural Pessoa Física esta diferente do Total de Percentual da Composição da Alíquota - Aba Faturamento - Funrural - Composição Alíquota</source>
        <translation>Attention! The Natural Person Funrural Percentage differs from the Rate Composition Total - Invoicing Tab - Funrural - Rate Composition</translation>
    </message>
    <message>
        <source>Atenção! O Percetual do Funrural Pessoa Jurídica esta diferente do Total de Percentual da Composição da Alíquota - Aba Faturamento - Funrural - Composição Alíquota</source>
        <translation>Attention! The Legal Person Funrural Percentage differs from the Rate Composition Total - Invoicing Tab - Funrural - Rate Composition</translation>
    </message>
    <message>
        <source>Tipo Imposto Contribuição Previdenciária não cadastrado !</source>
        <translation>Social Security Contribution Tax Type not registered!</translation>
    </message>
    <message>
        <source>Tipo Imposto Contribuição Previdenciária não é do tipo entrada !</source>
        <translation>Social Security Contribution Tax Type is not an incoming type!</translation>
    </message>
    <message>
        <source>Tipo Imposto Contribuição Previdenciária não pode ser Igual ao Tipo Imposto Funrural! Por favor Verique.</source>
        <translation>The Social Security Contribution Tax Type cannot be the Funrural Tax Type! Please Check.</translation>
    </message>
    <message>
        <source>Tipo Imposto GILRAT não cadastrado !</source>
        <translation>GILRAT Tax Type not registered!</translation>
    </message>
    <message>
        <source>Tipo Imposto GILRAT não é do tipo entrada !</source>
        <translation>GILRAT Tax Type is not an incoming type!</translation>
    </message>
    <message>
        <source>Tipo Imposto GILRAT não pode ser igual ao Tipo Imposto Contribuição Previdenciária! Por favor Verifique.</source>
        <translation>The GILRAT Tax Type cannot be the Social Security Contribution Tax Type! Please Check.</translation>
    </message>
    <message>
        <source>Tipo Imposto GILRAT não pode ser Igual ao Tipo Imposto Funrural! Por favor Verique.</source>
        <translation>The GILRAT Tax Type cannot be the Funrural Tax Type! Please Check.</translation>
    </message>
    <message>
        <source>Tipo Imposto SENAR não cadastrado !</source>
        <translation>SENAR Tax Type not registered!</translation>
    </message>
    <message>
        <source>Tipo Imposto SENAR não é do tipo entrada !</source>
        <translation>SENAR Tax Type is not an incoming type!</translation>
    </message>
    <message>
        <source>Tipo Imposto SENAR não pode ser igual ao Tipo Imposto GILRAT! Por favor Verifique.</source>
        <translation>The SENAR Tax Type cannot be the GILRAT Tax Type! Please Check.</translation>
    </message>
    <message>
        <source>Tipo Imposto SENAR não pode ser Igual ao Tipo Imposto Funrural! Por favor Verique.</source>
        <translation>The SENAR Tax Type cannot be the Funrural Tax Type! Please Check.</translation>
    </message>
    <message>
        <source>Atenção! É obrigatório informar a Api de Classificação Automatizada de Carcaças. Por favor verifique!</source>
        <translation>Attention! The Automated Carcass Classification Api is required. Please check!</translation>
    </message>
    <message>
        <source>Atenção! Api de Classificação Automatizada de Carcaças não localizada. Por favor verifique!</source>
        <translation>Attention! Automated Carcass Classification Api not found. Please check!</translation>
    </message>
</context>
<context>
    <name>TF_ParametrosCompraGadoDetalhe</name>
    <message>
        <source>Por Valor do Animal Abatido</source>
        <translation>By Value of the Slaughtered Animal</translation>
    </message>
    <message>
        <source>Por Animal Abatido</source>
        <translation>By Slaughtered Animal</translation>
    </message>
    <message>
        <source>0 - CAT14/82</source>
        <translation>0 - CAT14/82</translation>
    </message>
    <message>
        <source>1 - CAT165/11</source>
        <translation>1 - CAT165/11</translation>
    </message>
    <message>
        <source>Segunda Carcaça</source>
        <translation>Second Carcass</translation>
    </message>
    <message>
        <source>Primeira Carcaça</source>
        <translation>First Carcass</translation>
    </message>
    <message>
        <source>Automático</source>
        <translation>Automatic</translation>
    </message>
    <message>
        <source>Manual</source>
        <translation>Manual</translation>
    </message>
    <message>
        <source>Por Empresa</source>
        <translation>By Company</translation>
    </message>
    <message>
        <source>Por Linha de Produção</source>
        <translation>By Production Line</translation>
    </message>
    <message>
        <source>Valor Índice</source>
        <translation>Index Value</translation>
    </message>
    <message>
        <source>C. Contábil FUNRURAL</source>
        <translation>FUNRURAL Ledger Acc.</translation>
    </message>
    <message>
        <source>Empenho FUNRURAL</source>
        <translation>FUNRURAL Commitment</translation>
    </message>
    <message>
        <source>Conta Contábil</source>
        <translation>Ledger Account</translation>
    </message>
    <message>
        <source>Empenho</source>
        <translation>Commitment</translation>
    </message>
    <message>
        <source>Conta Contábil Compra</source>
        <translation>Purchase Ledger Account</translation>
    </message>
    <message>
        <source>Empenho Compra </source>
        <translation>Purchase Commitment </translation>
    </message>
    <message>
        <source>C. Contábil Adiantamento ICMS</source>
        <translation>ICMS Advance Ledger Acc.</translation>
    </message>
    <message>
        <source>Empenho Adiantamento ICMS</source>
        <translation>ICMS Advance Commitment</translation>
    </message>
    <message>
        <source>Desc. Fundepec</source>
        <translation>Fundepec Ded.</translation>
    </message>
    <message>
        <source>Atenção! Desative a geração do Fundepec para ativar o Fundeinfra.</source>
        <translation>Attention! Disable Fundepec to enable Fundeinfra.</translation>
    </message>
    <message>
        <source>Desc. Fundeinfra</source>
        <translation>Fundeinfra Ded.</translation>
    </message>
    <message>
        <source>Atenção! Informe o Local Recebimento de Animais.</source>
        <translation>Attention! Enter the Animal Receiving Place.</translation>
    </message>
    <message>
        <source>Pesquisa indisponível.</source>
        <translation>Lookup unavailable.</translation>
    </message>
    <message>
        <source>Categoria informada não é uma categoria de complemento ou não esta cadastrada ou não está Ativa! </source>
        <translation>The Category entered is not a complement category, or is not registered, or is not Active! </translation>
    </message>
    <message>
        <source>O Layout (</source>
        <translation>The Layout (</translation>
    </message>
    <message>
        <source>) encontra-se inativo! Por favor, verifique! </source>
        <translation>) is inactive! Please check! </translation>
    </message>
    <message>
        <source>Motivo Desclassificação não encontrado, ou não esta ativo!</source>
        <translation>Disqualification Reason not found, or not active!</translation>
    </message>
    <message>
        <source>Destino não cadastrado ou configurado como &quot;Graxaria&quot;!</source>
        <translation>Destination not registered or set as &quot;Rendering&quot;!</translation>
    </message>
    <message>
        <source>Qualidade não Cadastrada no Sistema!</source>
        <translation>Quality not Registered in the System!</translation>
    </message>
    <message>
        <source>Atenção! Api de Classificação Automatizada de Carcaças não localizada. Por favor verifique!</source>
        <translation>Attention! Automated Carcass Classification Api not found. Please check!</translation>
    </message>
    <message>
        <source>Atenção! Qualidade padrão de carcaças não localizada. Por favor verifique!</source>
        <translation>Attention! Default carcass quality not found. Please check!</translation>
    </message>
    <message>
        <source>Tipo Imposto Funrural/Descontos não cadastrado !</source>
        <translation>Funrural/Deductions Tax Type not registered!</translation>
    </message>
    <message>
        <source>Tipo Imposto Funrural/Descontos não é do tipo entrada !</source>
        <translation>Funrural/Deductions Tax Type is not an incoming type!</translation>
    </message>
    <message>
        <source>Tipo Imposto inválido !</source>
        <translation>Invalid Tax Type!</translation>
    </message>
    <message>
        <source>Tipo Imposto Contribuição Previdenciária não cadastrado !</source>
        <translation>Social Security Contribution Tax Type not registered!</translation>
    </message>
    <message>
        <source>Tipo Imposto Contribuição Previdenciária não é do tipo entrada !</source>
        <translation>Social Security Contribution Tax Type is not an incoming type!</translation>
    </message>
    <message>
        <source>Tipo Imposto GILRAT não cadastrado !</source>
        <translation>GILRAT Tax Type not registered!</translation>
    </message>
    <message>
        <source>Tipo Imposto Gilrat não é do tipo entrada !</source>
        <translation>Gilrat Tax Type is not an incoming type!</translation>
    </message>
    <message>
        <source>Tipo Imposto SENAR não cadastrado !</source>
        <translation>SENAR Tax Type not registered!</translation>
    </message>
    <message>
        <source>Tipo Imposto SENAR não é do tipo entrada !</source>
        <translation>SENAR Tax Type is not an incoming type!</translation>
    </message>
    <message>
        <source>Tipo Imposto Fundepec não cadastrado!</source>
        <translation>Fundepec Tax Type not registered!</translation>
    </message>
    <message>
        <source>Tipo Imposto Fundepec não é do tipo entrada!</source>
        <translation>Fundepec Tax Type is not an incoming type!</translation>
    </message>
    <message>
        <source>Tipo Imposto inválido!</source>
        <translation>Invalid Tax Type!</translation>
    </message>
    <message>
        <source>Tipo Imposto Fundeinfra não cadastrado!</source>
        <translation>Fundeinfra Tax Type not registered!</translation>
    </message>
    <message>
        <source>Tipo Imposto Fundeinfra não é do tipo entrada!</source>
        <translation>Fundeinfra Tax Type is not an incoming type!</translation>
    </message>
    <message>
        <source>Tipo Imposto informado não cadastrado!</source>
        <translation>Tax Type entered not registered!</translation>
    </message>
    <message>
        <source>Tipo Imposto informado não é do tipo entrada!</source>
        <translation>Tax Type entered is not an incoming type!</translation>
    </message>
    <message>
        <source>Atenção! O tipo de ocorrência informado deve deduzir do acerto. Por favor verifique</source>
        <translation>Attention! The occurrence type entered must deduct from the settlement. Please check</translation>
    </message>
    <message>
        <source>Percentual aliquota funrural aplicado</source>
        <translation>Applied funrural rate percentage</translation>
    </message>
    <message>
        <source>Valor funrural calculado</source>
        <translation>Computed funrural value</translation>
    </message>
    <message>
        <source>Valor </source>
        <translation>Value </translation>
    </message>
    <message>
        <source>Ocorrência Acerto não informada!</source>
        <translation>Settlement Occurrence not entered!</translation>
    </message>
    <message>
        <source>Atenção</source>
        <translation>Attention</translation>
    </message>
    <message>
        <source>Ocorrência não cadastrada!</source>
        <translation>Occurrence not registered!</translation>
    </message>
    <message>
        <source>Ocorrência não permitida! Informe apenas ocorrências do tipo Débito</source>
        <translation>Occurrence not allowed! Enter only Debit occurrences</translation>
    </message>
    <message>
        <source>Esta Categoria Entrada ja está parametrizada!</source>
        <translation>This Entry Category is already set up!</translation>
    </message>
    <message>
        <source>Na Aba Faturamento -  Natureza da Operação / Categoria - Faturamento Entrada - Grupo Categoria - </source>
        <translation>On the Invoicing Tab -  Nature of Operation / Category - Incoming Invoicing - Category Group - </translation>
    </message>
    <message>
        <source>Categoria já cadastrada Para Faturamento Entrada - A Prazo. </source>
        <translation>Category already registered for Incoming Invoicing - On Credit. </translation>
    </message>
    <message>
        <source>Campo A Prazo. </source>
        <translation>On Credit Field. </translation>
    </message>
    <message>
        <source>Categoria já cadastrada Para Faturamento Entrada - A Vista. </source>
        <translation>Category already registered for Incoming Invoicing - Cash. </translation>
    </message>
    <message>
        <source>A Vista. </source>
        <translation>Cash. </translation>
    </message>
    <message>
        <source>Categoria já cadastrada Para Devolução - NF Entrada. </source>
        <translation>Category already registered for Return - Incoming Invoice. </translation>
    </message>
    <message>
        <source>Na Aba Faturamento -  Natureza da Operação / Categoria - Devolução - Grupo Categoria - NF Entrada. </source>
        <translation>On the Invoicing Tab -  Nature of Operation / Category - Return - Category Group - Incoming Invoice. </translation>
    </message>
    <message>
        <source>CFOP Dentro do Estado</source>
        <translation>CFOP Inside the State</translation>
    </message>
    <message>
        <source>CFOP Fora do Estado</source>
        <translation>CFOP Outside the State</translation>
    </message>
    <message>
        <source>Somente é permitido um parametro para cada Espécie de Gado!</source>
        <translation>Only one parameter is allowed for each Cattle Species!</translation>
    </message>
    <message>
        <source>Deseja excluir registro?</source>
        <translation>Delete the record?</translation>
    </message>
    <message>
        <source>Atenção! Esse Usuário encontra-se inativado no Sistema. Verificar o Cadastro de Entidades! </source>
        <translation>Attention! This User is deactivated in the System. Check the Entities Register! </translation>
    </message>
    <message>
        <source>Deseja excluir a permissão do usuário?</source>
        <translation>Remove the user&apos;s permission?</translation>
    </message>
    <message>
        <source> Não Cadastrada! Por Favor Verifique</source>
        <translation> Not Registered! Please Check</translation>
    </message>
</context>
<context>
    <name>TCF_GrupoIcmsItemProdutoPauta</name>
    <message>
        <source>Detalhes Produtos que não incide sobre a Pauta</source>
        <translation>Details of Products Outside the Price List</translation>
    </message>
    <message>
        <source>Produto</source>
        <translation>Product</translation>
    </message>
</context>
<context>
    <name>TCF_Grupo_Icms</name>
    <message>
        <source>Grupo Icms</source>
        <translation>ICMS Group</translation>
    </message>
    <message>
        <source>Descrição</source>
        <translation>Description</translation>
    </message>
</context>
<context>
    <name>TCF_Grupo_Icms_Detalhe</name>
    <message>
        <source>Grupo Icms</source>
        <translation>ICMS Group</translation>
    </message>
    <message>
        <source>Descrição</source>
        <translation>Description</translation>
    </message>
    <message>
        <source>Adiciona</source>
        <translation>Add</translation>
    </message>
    <message>
        <source>Modifica</source>
        <translation>Modify</translation>
    </message>
    <message>
        <source>Exclui</source>
        <translation>Delete</translation>
    </message>
    <message>
        <source>Copiar</source>
        <translation>Copy</translation>
    </message>
    <message>
        <source>Imprime</source>
        <translation>Print</translation>
    </message>
    <message>
        <source>Destino</source>
        <translation>Destination</translation>
    </message>
    <message>
        <source>Categoria Pedido</source>
        <translation>Order Category</translation>
    </message>
    <message>
        <source>Nat. Operação</source>
        <translation>Op. Nature</translation>
    </message>
    <message>
        <source>Situação Trib.</source>
        <translation>Tax Sit.</translation>
    </message>
    <message>
        <source>Nome</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Alíquota</source>
        <translation>Rate</translation>
    </message>
    <message>
        <source>Redução</source>
        <translation>Reduction</translation>
    </message>
</context>
<context>
    <name>TCF_Grupo_Icms_Detalhe_Copiar</name>
    <message>
        <source>Copiar Item Grupo ICMS</source>
        <translation>Copy ICMS Group Item</translation>
    </message>
    <message>
        <source>&amp;Copiar</source>
        <translation>&amp;Copy</translation>
    </message>
    <message>
        <source>Origem</source>
        <translation>Source</translation>
    </message>
    <message>
        <source>Destino</source>
        <translation>Destination</translation>
    </message>
    <message>
        <source>Grupo ICMS</source>
        <translation>ICMS Group</translation>
    </message>
    <message>
        <source>Categoria Pedido</source>
        <translation>Order Category</translation>
    </message>
    <message>
        <source>Natureza Operação</source>
        <translation>Operation Nature</translation>
    </message>
    <message>
        <source>Situação Tributária</source>
        <translation>Tax Situation</translation>
    </message>
    <message>
        <source>Alíquota</source>
        <translation>Rate</translation>
    </message>
</context>
<context>
    <name>TCF_Grupo_Icms_Item</name>
    <message>
        <source>Destino</source>
        <translation>Destination</translation>
    </message>
    <message>
        <source>Categoria Pedido</source>
        <translation>Order Category</translation>
    </message>
    <message>
        <source>Natureza Operação</source>
        <translation>Operation Nature</translation>
    </message>
    <message>
        <source>Inciso</source>
        <translation>Clause</translation>
    </message>
    <message>
        <source>Desconto Suframa</source>
        <translation>Suframa Discount</translation>
    </message>
    <message>
        <source>Geral</source>
        <translation>General</translation>
    </message>
    <message>
        <source>Regime RCMS - Decreto 49113</source>
        <translation>RCMS Regime - Decree 49113</translation>
    </message>
    <message>
        <source>ICMS Diferido</source>
        <translation>Deferred ICMS</translation>
    </message>
    <message>
        <source>Fundeinfra</source>
        <translation>Fundeinfra</translation>
    </message>
    <message>
        <source>Motivo Redução ad rem</source>
        <translation>Ad rem Reduction Reason</translation>
    </message>
    <message>
        <source>Transporte Coletivo de Passageiros</source>
        <translation>Public Passenger Transport</translation>
    </message>
    <message>
        <source>Outros</source>
        <translation>Other</translation>
    </message>
    <message>
        <source>Alíquota ad rem ICMS Retido anteriormente</source>
        <translation>Ad rem Rate of ICMS Previously Withheld</translation>
    </message>
    <message>
        <source>Percentual Destino</source>
        <translation>Destination Percentage</translation>
    </message>
    <message>
        <source>Descontar Valor ICMS Isento </source>
        <translation>Deduct Exempt ICMS Value </translation>
    </message>
    <message>
        <source>Alíquota  de Desconto </source>
        <translation>Discount  Rate </translation>
    </message>
    <message>
        <source>Agregar IPI no ICMS Próprio</source>
        <translation>Add IPI to Own ICMS</translation>
    </message>
    <message>
        <source>Calcula ICMS ST Retido Anteriormente</source>
        <translation>Compute ICMS ST Previously Withheld</translation>
    </message>
    <message>
        <source>Parâmetros Substituição Tributária</source>
        <translation>Tax Substitution Parameters</translation>
    </message>
    <message>
        <source>Margem Lucro</source>
        <translation>Profit Margin</translation>
    </message>
    <message>
        <source>Redução</source>
        <translation>Reduction</translation>
    </message>
    <message>
        <source>Anulação Proporcional</source>
        <translation>Proportional Annulment</translation>
    </message>
    <message>
        <source>ICMS Interno do Destino</source>
        <translation>Destination Internal ICMS</translation>
    </message>
    <message>
        <source>Possui exceção para a Base de Cálculo PIS / COFINS</source>
        <translation>Has its own PIS / COFINS Base Rule</translation>
    </message>
    <message>
        <source>Deduz ICMS da Base do PIS</source>
        <translation>Deduct ICMS from the PIS Base</translation>
    </message>
    <message>
        <source>Deduz ICMS da Base do COFINS</source>
        <translation>Deduct ICMS from the COFINS Base</translation>
    </message>
    <message>
        <source>Deduz FECP da Base do PIS</source>
        <translation>Deduct FECP from the PIS Base</translation>
    </message>
    <message>
        <source>Deduz FECP da Base do COFINS</source>
        <translation>Deduct FECP from the COFINS Base</translation>
    </message>
    <message>
        <source>Impostos Agregados</source>
        <translation>Aggregated Taxes</translation>
    </message>
    <message>
        <source>Pauta</source>
        <translation>Price List</translation>
    </message>
    <message>
        <source>Não utilizar Pauta no cálculo do ICMS</source>
        <translation>Do not use the Price List for ICMS</translation>
    </message>
    <message>
        <source>Não utilizar Pauta no cálculo do ICMS ST</source>
        <translation>Do not use the Price List for ICMS ST</translation>
    </message>
    <message>
        <source>Crédito Presumido (MS)</source>
        <translation>Presumed Credit (MS)</translation>
    </message>
    <message>
        <source>Alíquota Retenção</source>
        <translation>Retention Rate</translation>
    </message>
    <message>
        <source>Gerar Título Pagar</source>
        <translation>Generate Payable</translation>
    </message>
    <message>
        <source>Empresa Local</source>
        <translation>Local Company</translation>
    </message>
    <message>
        <source>Espécie</source>
        <translation>Title Kind</translation>
    </message>
    <message>
        <source>Fornecedor</source>
        <translation>Supplier</translation>
    </message>
    <message>
        <source>Conta Contábil</source>
        <translation>Ledger Account</translation>
    </message>
    <message>
        <source>Objeto Custo</source>
        <translation>Cost Object</translation>
    </message>
    <message>
        <source>Alíquota Crédito Presumido</source>
        <translation>Presumed Credit Rate</translation>
    </message>
    <message>
        <source>Crédito Presumido (MT)</source>
        <translation>Presumed Credit (MT)</translation>
    </message>
    <message>
        <source>* Decreto no. 231/2015  - Legislação Tributária ICMS do Estado de Mato Grosso</source>
        <translation>* Decree no. 231/2015  - ICMS Tax Law of the State of Mato Grosso</translation>
    </message>
    <message>
        <source>Benefício Fiscal</source>
        <translation>Tax Benefit</translation>
    </message>
    <message>
        <source>Substituição Tributária Antecipada </source>
        <translation>Advance Tax Substitution </translation>
    </message>
    <message>
        <source>IVA</source>
        <translation>VAT Margin</translation>
    </message>
    <message>
        <source>ICMS Sobre Operação</source>
        <translation>ICMS on the Operation</translation>
    </message>
    <message>
        <source>Tipo Documento</source>
        <translation>Document Type</translation>
    </message>
    <message>
        <source>GNRE</source>
        <translation>GNRE</translation>
    </message>
    <message>
        <source>DAE</source>
        <translation>DAE</translation>
    </message>
    <message>
        <source>Código DAE</source>
        <translation>DAE Code</translation>
    </message>
    <message>
        <source>DIFAL</source>
        <translation>DIFAL</translation>
    </message>
    <message>
        <source>Alíquota Interna Destino</source>
        <translation>Destination Internal Rate</translation>
    </message>
    <message>
        <source>Alíquota Interna Redução Destino</source>
        <translation>Destination Internal Rate Reduction</translation>
    </message>
    <message>
        <source>Fundo Pobreza</source>
        <translation>Poverty Fund</translation>
    </message>
    <message>
        <source>por NCM</source>
        <translation>per NCM</translation>
    </message>
    <message>
        <source>Alíquota Fundo Pobreza</source>
        <translation>Poverty Fund Rate</translation>
    </message>
    <message>
        <source> Forma de Cálculo </source>
        <translation> Calculation Method </translation>
    </message>
    <message>
        <source>Consumidor Final Contribuinte do ICMS</source>
        <translation>Final Consumer Paying ICMS</translation>
    </message>
    <message>
        <source>Não Calcular</source>
        <translation>Do Not Compute</translation>
    </message>
    <message>
        <source>Base Única (Por Fora)</source>
        <translation>Single Base (Outside)</translation>
    </message>
    <message>
        <source>Base Dupla (Por Dentro)</source>
        <translation>Double Base (Inside)</translation>
    </message>
    <message>
        <source>Não Contribuinte do ICMS</source>
        <translation>Not Paying ICMS</translation>
    </message>
    <message>
        <source>Simples Nacional</source>
        <translation>Simples Nacional</translation>
    </message>
    <message>
        <source>Possui exceção de regra para Clientes Simples Nacional</source>
        <translation>Has its own rule for Simples Nacional Customers</translation>
    </message>
    <message>
        <source>Situação Tributária</source>
        <translation>Tax Situation</translation>
    </message>
    <message>
        <source>Alíquota</source>
        <translation>Rate</translation>
    </message>
    <message>
        <source>Retenção Crédito Presumido</source>
        <translation>Presumed Credit Retention</translation>
    </message>
    <message>
        <source>Crédito Presumido</source>
        <translation>Presumed Credit</translation>
    </message>
    <message>
        <source>Observação</source>
        <translation>Note</translation>
    </message>
    <message>
        <source>Consumidor Final</source>
        <translation>Final Consumer</translation>
    </message>
    <message>
        <source>Fundersul</source>
        <translation>Fundersul</translation>
    </message>
    <message>
        <source>Gerar Titulo Pagar</source>
        <translation>Generate Payable</translation>
    </message>
    <message>
        <source>Beneficio Fiscal ICMS</source>
        <translation>ICMS Tax Benefit</translation>
    </message>
    <message>
        <source>Alíquota para  Desoneração</source>
        <translation>Relief  Rate</translation>
    </message>
    <message>
        <source>DIEF</source>
        <translation>DIEF</translation>
    </message>
    <message>
        <source>Operação ICMS ST - Anexo II DIEF</source>
        <translation>ICMS ST Operation - DIEF Annex II</translation>
    </message>
    <message>
        <source>Com ICMS ST Destacado na Nota Fiscal</source>
        <translation>With ICMS ST Shown on the Invoice</translation>
    </message>
    <message>
        <source>Sem ICMS ST Destacado na Nota Fiscal</source>
        <translation>Without ICMS ST Shown on the Invoice</translation>
    </message>
    <message>
        <source>Gera Comissão</source>
        <translation>Generates Commission</translation>
    </message>
    <message>
        <source>Gera Contas a Receber</source>
        <translation>Generates Receivables</translation>
    </message>
    <message>
        <source>Gera Saida do Estoque</source>
        <translation>Generates Stock Issue</translation>
    </message>
    <message>
        <source>Item Grupo Icms </source>
        <translation>ICMS Group Item </translation>
    </message>
    <message>
        <source>Adiciona</source>
        <translation>Add</translation>
    </message>
    <message>
        <source>Modifica</source>
        <translation>Modify</translation>
    </message>
    <message>
        <source>Exclui</source>
        <translation>Delete</translation>
    </message>
    <message>
        <source>&amp;Adiciona</source>
        <translation>&amp;Add</translation>
    </message>
    <message>
        <source>&amp;Modifica</source>
        <translation>&amp;Modify</translation>
    </message>
    <message>
        <source>&amp;Exclui</source>
        <translation>&amp;Delete</translation>
    </message>
    <message>
        <source>Inclui Benefício Fiscal</source>
        <translation>Add Tax Benefit</translation>
    </message>
    <message>
        <source>Altera Item</source>
        <translation>Change Item</translation>
    </message>
    <message>
        <source>Exclui Benefício Fiscal</source>
        <translation>Delete Tax Benefit</translation>
    </message>
    <message>
        <source>Empresa</source>
        <translation>Company</translation>
    </message>
    <message>
        <source>Benefício</source>
        <translation>Benefit</translation>
    </message>
    <message>
        <source>UF</source>
        <translation>State</translation>
    </message>
    <message>
        <source>Alíquota Custo ICMS</source>
        <translation>ICMS Cost Rate</translation>
    </message>
    <message>
        <source>Código Ajuste Doc. Fiscal</source>
        <translation>Tax Document Adjustment Code</translation>
    </message>
    <message>
        <source>Decreto</source>
        <translation>Decree</translation>
    </message>
    <message>
        <source>Ordem</source>
        <translation>Order</translation>
    </message>
    <message>
        <source>Tipo Imposto</source>
        <translation>Tax Type</translation>
    </message>
    <message>
        <source>Nome</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Alíquota (%)</source>
        <translation>Rate (%)</translation>
    </message>
    <message>
        <source>Produto</source>
        <translation>Product</translation>
    </message>
    <message>
        <source>Descrição</source>
        <translation>Description</translation>
    </message>
</context>
<context>
    <name>TCF_Grupo_Icms_Item_BeneficioFiscal</name>
    <message>
        <source>Benefício Fiscal</source>
        <translation>Tax Benefit</translation>
    </message>
    <message>
        <source>Empresa</source>
        <translation>Company</translation>
    </message>
    <message>
        <source>UF</source>
        <translation>State</translation>
    </message>
    <message>
        <source>Alíquota</source>
        <translation>Rate</translation>
    </message>
    <message>
        <source>Decreto</source>
        <translation>Decree</translation>
    </message>
    <message>
        <source>Alíquota Custo ICMS</source>
        <translation>ICMS Cost Rate</translation>
    </message>
    <message>
        <source>%   (Utilizado para cálculo do Valor do Custo ICMS para o DRV)</source>
        <translation>%   (Used to compute the ICMS Cost Value for the DRV)</translation>
    </message>
    <message>
        <source>Fórmula para Cálculo</source>
        <translation>Calculation Formula</translation>
    </message>
    <message>
        <source>Possui Resolução SEFAZ nº 33</source>
        <translation>Under SEFAZ Resolution no. 33</translation>
    </message>
    <message>
        <source>Redução</source>
        <translation>Reduction</translation>
    </message>
    <message>
        <source>Gera Título Pagar Retenção</source>
        <translation>Generate Retention Payable</translation>
    </message>
    <message>
        <source>Alíquota Retenção</source>
        <translation>Retention Rate</translation>
    </message>
    <message>
        <source>Empresa Local</source>
        <translation>Local Company</translation>
    </message>
    <message>
        <source>Espécie</source>
        <translation>Title Kind</translation>
    </message>
    <message>
        <source>Fornecedor</source>
        <translation>Supplier</translation>
    </message>
    <message>
        <source>Conta Contábil</source>
        <translation>Ledger Account</translation>
    </message>
    <message>
        <source>Objeto Custo</source>
        <translation>Cost Object</translation>
    </message>
    <message>
        <source>Apuração e EFD</source>
        <translation>Assessment and EFD</translation>
    </message>
    <message>
        <source>Código Ajuste Doc. Fiscal</source>
        <translation>Tax Document Adjustment Code</translation>
    </message>
    <message>
        <source>Código Ajuste Apuração ICMS</source>
        <translation>ICMS Assessment Adjustment Code</translation>
    </message>
    <message>
        <source>Histórico</source>
        <translation>History</translation>
    </message>
    <message>
        <source>Observação</source>
        <translation>Note</translation>
    </message>
    <message>
        <source>Detalhes Benefício Fiscal</source>
        <translation>Tax Benefit Details</translation>
    </message>
    <message>
        <source>Campos de Substituição (F3)</source>
        <translation>Substitution Fields (F3)</translation>
    </message>
    <message>
        <source>Incluir Observações Anteriores</source>
        <translation>Add Previous Notes</translation>
    </message>
</context>
<context>
    <name>TCF_Grupo_Icms_Item_BeneficioFiscal_DadosAdicionais</name>
    <message>
        <source>Detalhes Benefício Fiscal Observações Anteriores</source>
        <translation>Tax Benefit Details Previous Notes</translation>
    </message>
    <message>
        <source>&amp;Retornar Observação para o Valor Selecionado</source>
        <translation>&amp;Return Selected Note</translation>
    </message>
    <message>
        <source>Observação EFD</source>
        <translation>EFD Note</translation>
    </message>
</context>
<context>
    <name>TCF_Grupo_Icms_Item_Imposto</name>
    <message>
        <source>Detalhes Impostos Agregados</source>
        <translation>Aggregated Taxes Details</translation>
    </message>
    <message>
        <source>Ordem</source>
        <translation>Order</translation>
    </message>
    <message>
        <source>Tipo Imposto</source>
        <translation>Tax Type</translation>
    </message>
    <message>
        <source>Alíquota</source>
        <translation>Rate</translation>
    </message>
    <message>
        <source>Fórmula Venda</source>
        <translation>Sale Formula</translation>
    </message>
    <message>
        <source>Fórmula Devolução</source>
        <translation>Return Formula</translation>
    </message>
</context>
<context>
    <name>TF_Grupo_Icms</name>
    <message>
        <source>Atenção já existe Grupo de ICMS com o código %1 ! Por favor verifique</source>
        <translation>Attention, an ICMS Group with code %1 already exists! Please check</translation>
    </message>
</context>
<context>
    <name>TF_Grupo_Icms_Detalhe</name>
    <message>
        <source>Deseja excluir registro?</source>
        <translation>Delete the record?</translation>
    </message>
    <message>
        <source>Selecione um registro!!!</source>
        <translation>Select one record!!!</translation>
    </message>
    <message>
        <source>É necessário informar a Situação Tributária do ICMS</source>
        <translation>The ICMS Tax Situation must be given</translation>
    </message>
    <message>
        <source>É necessário informar a Aliquota de Desconto do Icms Isento na Aba Geral! </source>
        <translation>The Exempt ICMS Discount Rate must be filled in on the General Tab! </translation>
    </message>
    <message>
        <source>É necessário informar o Objeto de Custo na Aba Crédito Presumido! </source>
        <translation>The Cost Object must be filled in on the Presumed Credit Tab! </translation>
    </message>
    <message>
        <source>Objeto de Custo Crédito Presumido não permitido para esta Conta Contábil! Verificar Tabela de Rateio! </source>
        <translation>Presumed Credit Cost Object not allowed for this Ledger Account! Check the Apportionment Table! </translation>
    </message>
    <message>
        <source>Conta Contábil Crédito Presumido inválida, não pertencente á empresa ou não visível no Módulo Financeiro! É necessário configurá-la no cadastro de Plano de Contas! </source>
        <translation>Presumed Credit Ledger Account is invalid, not of the company or not visible to the Finance Module! It must be set up in the Chart of Accounts! </translation>
    </message>
    <message>
        <source>Na aba Substituição Tributária Antecipada, se o campo &quot;ICMS Interno do Destino&quot; estiver preenchido, o campo &quot;ICMS Sobre Operação&quot; também deverá conter valor ! </source>
        <translation>On the Advance Tax Substitution tab, when &quot;Destination Internal ICMS&quot; is filled in, &quot;ICMS on the Operation&quot; must have a value too! </translation>
    </message>
    <message>
        <source>Os Campos ICMS Interno do Destino e ICMS Sobre Operação da aba Substituição Tributária Antecipada , devem ser preenchidos com valor entre 1 e 100! </source>
        <translation>Destination Internal ICMS and ICMS on the Operation on the Advance Tax Substitution tab must be between 1 and 100! </translation>
    </message>
    <message>
        <source>Quando marcar o campo &quot;Gerar Título a Pagar&quot; na aba Substituição Tributária Antecipada, é necessário informar os campos: ICMS Interno do Destino e ICMS Sobre Operação! </source>
        <translation>When &quot;Generate Payable&quot; is ticked on the Advance Tax Substitution tab, Destination Internal ICMS and ICMS on the Operation must be filled in! </translation>
    </message>
    <message>
        <source>Quando marcar o campo &quot;Gerar Título a Pagar&quot; na aba Crédito Presumido, é necessário informar os campos: Alíquota Retenção, Empresa Local, Espécie, Fornecedor e Conta Contábil! </source>
        <translation>When &quot;Generate Payable&quot; is ticked on the Presumed Credit tab, Retention Rate, Local Company, Title Kind, Supplier and Ledger Account must be filled in! </translation>
    </message>
    <message>
        <source>O valor do campo alíquota interna destino deve ser entre 0 e 100!</source>
        <translation>The destination internal rate must be between 0 and 100!</translation>
    </message>
    <message>
        <source>O valor do campo alíquota interna redução destino deve ser entre 0 e 100!</source>
        <translation>The destination internal rate reduction must be between 0 and 100!</translation>
    </message>
    <message>
        <source>O valor do campo alíquota fundo pobreza deve ser entre 0 e 100!</source>
        <translation>The poverty fund rate must be between 0 and 100!</translation>
    </message>
    <message>
        <source>O valor da Alíquota Interna Destino deve ser maior que o valor da Alíquota!</source>
        <translation>The Destination Internal Rate must be greater than the Rate!</translation>
    </message>
    <message>
        <source>Informar o Alíquota referente a Aba Simples Nacional ! </source>
        <translation>Fill in the Rate on the Simples Nacional Tab! </translation>
    </message>
    <message>
        <source>Informar o Redução referente a Aba Simples Nacional ! </source>
        <translation>Fill in the Reduction on the Simples Nacional Tab! </translation>
    </message>
    <message>
        <source>Informar o Observação referente a Aba Simples Nacional ! </source>
        <translation>Fill in the Note on the Simples Nacional Tab! </translation>
    </message>
    <message>
        <source>Informar a Retenção de Crédito Presumido referente a Aba Simples Nacional ! </source>
        <translation>Fill in the Presumed Credit Retention on the Simples Nacional Tab! </translation>
    </message>
    <message>
        <source>Informar o Crédito Presumido referente a Aba Simples Nacional ! </source>
        <translation>Fill in the Presumed Credit on the Simples Nacional Tab! </translation>
    </message>
    <message>
        <source>Para o Tipo Documento DAE o Código do DAE deve ser Informado! </source>
        <translation>For the DAE Document Type the DAE Code must be filled in! </translation>
    </message>
    <message>
        <source>Atenção! O campo &quot;Valor ad rem ICMS&quot; deve ser informado.</source>
        <translation>Attention! The &quot;Ad rem ICMS Value&quot; field must be filled in.</translation>
    </message>
    <message>
        <source>Atenção! O campo &quot;Alíquota ad rem ICMS Retido anteriormente&quot; deve ser informado.</source>
        <translation>Attention! The &quot;Ad rem Rate of ICMS Previously Withheld&quot; field must be filled in.</translation>
    </message>
    <message>
        <source>Atenção! O campo &quot;Aliquota&quot; deve ser informado.</source>
        <translation>Attention! The &quot;Rate&quot; field must be filled in.</translation>
    </message>
    <message>
        <source>Atenção! O campo &quot;ICMS Interno do Destino&quot; do grupo &quot;Parâmetros Substituição Tributária&quot; da aba &quot;Geral&quot; deve ser informado.</source>
        <translation>Attention! The &quot;Destination Internal ICMS&quot; field of the &quot;Tax Substitution Parameters&quot; group on the &quot;General&quot; tab must be filled in.</translation>
    </message>
    <message>
        <source>Grupo ICMS</source>
        <translation>ICMS Group</translation>
    </message>
    <message>
        <source>Grupo ICMS:</source>
        <translation>ICMS Group:</translation>
    </message>
    <message>
        <source>Categoria</source>
        <translation>Category</translation>
    </message>
    <message>
        <source>CFOP</source>
        <translation>CFOP</translation>
    </message>
    <message>
        <source>S.Tribut.</source>
        <translation>Tax Sit.</translation>
    </message>
    <message>
        <source>Alíquota</source>
        <translation>Rate</translation>
    </message>
    <message>
        <source>Redução</source>
        <translation>Reduction</translation>
    </message>
    <message>
        <source>Comissão</source>
        <translation>Commission</translation>
    </message>
    <message>
        <source>A Receber</source>
        <translation>Receivable</translation>
    </message>
    <message>
        <source>Estoque</source>
        <translation>Stock</translation>
    </message>
    <message>
        <source>Observação</source>
        <translation>Note</translation>
    </message>
    <message>
        <source>Destino:</source>
        <translation>Destination:</translation>
    </message>
    <message>
        <source>Impostos Agregados</source>
        <translation>Aggregated Taxes</translation>
    </message>
    <message>
        <source>Ordem</source>
        <translation>Order</translation>
    </message>
    <message>
        <source>Tipo Imposto</source>
        <translation>Tax Type</translation>
    </message>
    <message>
        <source>Nome</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Aliquota</source>
        <translation>Rate</translation>
    </message>
    <message>
        <source>Usuário: </source>
        <translation>User: </translation>
    </message>
    <message>
        <source>%1 de %2</source>
        <translation>%1 of %2</translation>
    </message>
</context>
<context>
    <name>TF_Grupo_Icms_Detalhe_Copiar</name>
    <message>
        <source>Item Grupo ICMS já existe! Por favor, verifique!</source>
        <translation>ICMS Group Item already exists! Please check!</translation>
    </message>
</context>
<context>
    <name>TF_Grupo_Icms_Item</name>
    <message>
        <source>Por favor informe um produto!</source>
        <translation>Please give a product!</translation>
    </message>
    <message>
        <source>.:: Advertência ::.</source>
        <translation>.:: Warning ::.</translation>
    </message>
    <message>
        <source>O produto informado não pertence a este Grupo de Icms!</source>
        <translation>The product given does not belong to this ICMS Group!</translation>
    </message>
    <message>
        <source>Rubro</source>
        <translation>Heading</translation>
    </message>
    <message>
        <source>Situação Tributária</source>
        <translation>Tax Situation</translation>
    </message>
    <message>
        <source>Valor ad rem ICMS</source>
        <translation>Ad rem ICMS Value</translation>
    </message>
    <message>
        <source>Alíquota</source>
        <translation>Rate</translation>
    </message>
    <message>
        <source>Redução ad rem ICMS</source>
        <translation>Ad rem ICMS Reduction</translation>
    </message>
    <message>
        <source>Redução</source>
        <translation>Reduction</translation>
    </message>
    <message>
        <source>Por Litro</source>
        <translation>Per Litre</translation>
    </message>
    <message>
        <source>É necessário informar a Situação Tributária do ICMS</source>
        <translation>The ICMS Tax Situation must be given</translation>
    </message>
    <message>
        <source>Situação Tributária do ICMS informada não encontrada!</source>
        <translation>The ICMS Tax Situation given was not found!</translation>
    </message>
    <message>
        <source>Conta Desativada!!</source>
        <translation>Account Deactivated!!</translation>
    </message>
    <message>
        <source>Conta não permitida para Financeiro!!</source>
        <translation>Account not allowed for Finance!!</translation>
    </message>
    <message>
        <source>Objeto de Custo não está Ativo!!</source>
        <translation>Cost Object is not Active!!</translation>
    </message>
    <message>
        <source>A Porcentagem da Aliquota não pode ser negativa. Verifique!</source>
        <translation>The Rate Percentage cannot be negative. Please check!</translation>
    </message>
    <message>
        <source>Empresa não encontrada. Verifique!</source>
        <translation>Company not found. Please check!</translation>
    </message>
    <message>
        <source>Espécie não encontrada, por favor, verifique!</source>
        <translation>Title Kind not found, please check!</translation>
    </message>
    <message>
        <source>Fornecedor não encontrado. por favor, verifique!</source>
        <translation>Supplier not found. please check!</translation>
    </message>
    <message>
        <source>Conta Contábil não encontrada, por favor, verifique</source>
        <translation>Ledger Account not found, please check</translation>
    </message>
    <message>
        <source>Objeto Custo não encontrado, por favor, verifique!</source>
        <translation>Cost Object not found, please check!</translation>
    </message>
</context>
<context>
    <name>TF_Grupo_Icms_Item_BeneficioFiscal</name>
    <message>
        <source>Empresa Local não cadastrada.</source>
        <translation>Local Company not registered.</translation>
    </message>
    <message>
        <source>Espécie não cadastrada.</source>
        <translation>Title Kind not registered.</translation>
    </message>
    <message>
        <source>Fornecedor não cadastrado.</source>
        <translation>Supplier not registered.</translation>
    </message>
    <message>
        <source>Histórico não cadastrado.</source>
        <translation>History not registered.</translation>
    </message>
    <message>
        <source>Conta Desativada!!</source>
        <translation>Account Deactivated!!</translation>
    </message>
    <message>
        <source>Conta não permitida para Financeiro!!</source>
        <translation>Account not allowed for Finance!!</translation>
    </message>
    <message>
        <source>Objeto de Custo não cadastrado!</source>
        <translation>Cost Object not registered!</translation>
    </message>
    <message>
        <source>Objeto de Custo não está Ativo!</source>
        <translation>Cost Object is not Active!</translation>
    </message>
    <message>
        <source>Atenção! Para o Grupo Icms &quot;%1&quot;, já existe Benefício Fiscal do &quot;%2&quot; cadastado para Empresa &quot;%3&quot; e UF &quot;%4&quot;.</source>
        <translation>Attention! For ICMS Group &quot;%1&quot;, a &quot;%2&quot; Tax Benefit is already registered for Company &quot;%3&quot; and State &quot;%4&quot;.</translation>
    </message>
    <message>
        <source>Atenção! Para o Grupo Icms &quot;%1&quot;, já existe Benefício Fiscal do &quot;%2&quot; cadastado.</source>
        <translation>Attention! For ICMS Group &quot;%1&quot;, a &quot;%2&quot; Tax Benefit is already registered.</translation>
    </message>
    <message>
        <source>Empresa não cadastrada.</source>
        <translation>Company not registered.</translation>
    </message>
    <message>
        <source>O campo Benefício Fiscal deve ser informado!</source>
        <translation>The Tax Benefit field must be filled in!</translation>
    </message>
    <message>
        <source>O campo Empresa deve ser informado!</source>
        <translation>The Company field must be filled in!</translation>
    </message>
    <message>
        <source>O valor do campo Alíquota deve ser maior que 0(zero)!</source>
        <translation>The Rate must be greater than 0(zero)!</translation>
    </message>
    <message>
        <source>O valor do campo Alíquota não por ser maior que 100%!</source>
        <translation>The Rate cannot be greater than 100%!</translation>
    </message>
    <message>
        <source>O campo Decreto deve ser informado!</source>
        <translation>The Decree field must be filled in!</translation>
    </message>
    <message>
        <source>O valor do campo Alíquota Custo ICMS deve ser maior que 0 (zero)!</source>
        <translation>The ICMS Cost Rate must be greater than 0 (zero)!</translation>
    </message>
    <message>
        <source>O valor do campo Alíquota Custo ICMS não por ser maior que 100%!</source>
        <translation>The ICMS Cost Rate cannot be greater than 100%!</translation>
    </message>
    <message>
        <source>O valor do campo Alíquota Retenção deve ser maior que zero(0)!</source>
        <translation>The Retention Rate must be greater than zero(0)!</translation>
    </message>
    <message>
        <source>O valor do campo Alíquota Retenção não por ser maior que 100%!</source>
        <translation>The Retention Rate cannot be greater than 100%!</translation>
    </message>
    <message>
        <source>O campo Empresa Local deve ser informado!</source>
        <translation>The Local Company field must be filled in!</translation>
    </message>
    <message>
        <source>O campo Espécie deve ser informado!</source>
        <translation>The Title Kind field must be filled in!</translation>
    </message>
    <message>
        <source>O campo Fornecedor deve ser informado!</source>
        <translation>The Supplier field must be filled in!</translation>
    </message>
    <message>
        <source>O campo Conta Contábil deve ser informado!</source>
        <translation>The Ledger Account field must be filled in!</translation>
    </message>
    <message>
        <source>O campo Código Ajuste Doc. Fiscal da Apuração e EFD deve ser informado!</source>
        <translation>The Tax Document Adjustment Code of Assessment and EFD must be filled in!</translation>
    </message>
    <message>
        <source>O campo Código Ajuste Apuração ICMS da Apuração e EFD deve ser informado!</source>
        <translation>The ICMS Assessment Adjustment Code of Assessment and EFD must be filled in!</translation>
    </message>
    <message>
        <source>O campo Histórico da Apuração e EFD deve ser informado!</source>
        <translation>The History of Assessment and EFD must be filled in!</translation>
    </message>
    <message>
        <source>O campo Observação da Apuração e EFD deve ser informado!</source>
        <translation>The Note of Assessment and EFD must be filled in!</translation>
    </message>
    <message>
        <source>Benefício Fiscal não cadastrado.</source>
        <translation>Tax Benefit not registered.</translation>
    </message>
</context>
</TS>

<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="pt_BR">
<context>
    <name>TCF_AlcadaCompraDiaria</name>
    <message>
        <source>Alçada Compra Diária</source>
        <translation>Daily Purchase Limit</translation>
    </message>
    <message>
        <source>Empresa</source>
        <translation>Company</translation>
    </message>
    <message>
        <source>Alçada Compra</source>
        <translation>Purchase Limit</translation>
    </message>
    <message>
        <source>Data</source>
        <translation>Date</translation>
    </message>
    <message>
        <source>Caixa Previsto</source>
        <translation>Planned Cash</translation>
    </message>
    <message>
        <source>Valor Comprado</source>
        <translation>Amount Bought</translation>
    </message>
    <message>
        <source>Valor Faturado</source>
        <translation>Amount Invoiced</translation>
    </message>
    <message>
        <source>Valor a Pagar</source>
        <translation>Amount Payable</translation>
    </message>
    <message>
        <source>Caixa Disponível</source>
        <translation>Available Cash</translation>
    </message>
</context>
<context>
    <name>TCF_AlcadaCompraDiariaDetalhe</name>
    <message>
        <source>Detalhes Alçada Compra Diária</source>
        <translation>Daily Purchase Limit Details</translation>
    </message>
    <message>
        <source>Empresa</source>
        <translation>Company</translation>
    </message>
    <message>
        <source>Data</source>
        <translation>Date</translation>
    </message>
    <message>
        <source>Caixa Previsto</source>
        <translation>Planned Cash</translation>
    </message>
    <message>
        <source>Total a Pagar</source>
        <translation>Total Payable</translation>
    </message>
    <message>
        <source>Caixa Disponível</source>
        <translation>Available Cash</translation>
    </message>
</context>
<context>
    <name>TCF_DisponibilidadeCaixaDetalhe</name>
    <message>
        <source>Detalhes Disponibilidade Caixa para os próximos 7 dias úteis</source>
        <translation>Cash Availability for the Next 7 Working Days</translation>
    </message>
    <message>
        <source>Data Base</source>
        <translation>Base Date</translation>
    </message>
    <message>
        <source>Data</source>
        <translation>Date</translation>
    </message>
    <message>
        <source>Caixa Previsto</source>
        <translation>Planned Cash</translation>
    </message>
    <message>
        <source>Valor Comprado</source>
        <translation>Amount Bought</translation>
    </message>
    <message>
        <source>Valor Faturado</source>
        <translation>Amount Invoiced</translation>
    </message>
    <message>
        <source>Total a Pagar</source>
        <translation>Total Payable</translation>
    </message>
    <message>
        <source>Caixa Disponível</source>
        <translation>Available Cash</translation>
    </message>
    <message>
        <source>Valor a Pagar</source>
        <translation>Amount Payable</translation>
    </message>
</context>
<context>
    <name>TCF_JustificativaOrdemCompraGado</name>
    <message>
        <source>Justificativa Ordem de Compra Gado</source>
        <translation>Cattle Purchase Order Justification</translation>
    </message>
    <message>
        <source>&amp;Gravar</source>
        <translation>&amp;Save</translation>
    </message>
</context>
<context>
    <name>TCF_OrdemCompraDetalhe</name>
    <message>
        <source>Detalhe das Ordens de Compra de Matéria Prima</source>
        <translation>Raw Material Purchase Order Detail</translation>
    </message>
    <message>
        <source>&amp;Cartão Assinatura</source>
        <translation>Signature &amp;Card</translation>
    </message>
    <message>
        <source>Visualizar Cartão de Assinatura</source>
        <translation>View Signature Card</translation>
    </message>
    <message>
        <source>&amp;Fechar</source>
        <translation>&amp;Close</translation>
    </message>
    <message>
        <source>&amp;Cancelar</source>
        <translation>C&amp;ancel</translation>
    </message>
    <message>
        <source>A&amp;provar</source>
        <translation>A&amp;pprove</translation>
    </message>
    <message>
        <source>&amp;Modificar</source>
        <translation>&amp;Modify</translation>
    </message>
    <message>
        <source>Assessor</source>
        <translation>Adviser</translation>
    </message>
    <message>
        <source>Pesquisa assessores</source>
        <translation>Search advisers</translation>
    </message>
    <message>
        <source>Pecuarista</source>
        <translation>Rancher</translation>
    </message>
    <message>
        <source>Pesquisa proprietários</source>
        <translation>Search owners</translation>
    </message>
    <message>
        <source>Propriedade</source>
        <translation>Property</translation>
    </message>
    <message>
        <source>Pesquisa propriedades rurais</source>
        <translation>Search rural properties</translation>
    </message>
    <message>
        <source>Responsável Abate</source>
        <translation>Slaughter Responsible</translation>
    </message>
    <message>
        <source>Código</source>
        <translation>Code</translation>
    </message>
    <message>
        <source>Cidade</source>
        <translation>City</translation>
    </message>
    <message>
        <source>UF</source>
        <translation>State</translation>
    </message>
    <message>
        <source>CAR</source>
        <translation>CAR</translation>
    </message>
    <message>
        <source>Latitude</source>
        <translation>Latitude</translation>
    </message>
    <message>
        <source>Longitude</source>
        <translation>Longitude</translation>
    </message>
    <message>
        <source>Km Asfalto</source>
        <translation>Km Asphalt</translation>
    </message>
    <message>
        <source>Km Terra</source>
        <translation>Km Dirt</translation>
    </message>
    <message>
        <source>Km Total</source>
        <translation>Km Total</translation>
    </message>
    <message>
        <source>Roteiro</source>
        <translation>Route</translation>
    </message>
    <message>
        <source>Número Ordem Compra</source>
        <translation>Purchase Order Number</translation>
    </message>
    <message>
        <source>Comprador</source>
        <translation>Buyer</translation>
    </message>
    <message>
        <source>Pesquisa compradores</source>
        <translation>Search buyers</translation>
    </message>
    <message>
        <source>Abertura</source>
        <translation>Opened</translation>
    </message>
    <message>
        <source>Fechamento</source>
        <translation>Closed</translation>
    </message>
    <message>
        <source>Situação</source>
        <translation>State</translation>
    </message>
    <message>
        <source>Aprovação</source>
        <translation>Approval</translation>
    </message>
    <message>
        <source>Usuário</source>
        <translation>User</translation>
    </message>
    <message>
        <source>Validade</source>
        <translation>Valid until</translation>
    </message>
    <message>
        <source>Cartão de Assinatura não anexado ao Cadastro de Pecuarista</source>
        <translation>Signature Card not attached to the Rancher Record</translation>
    </message>
    <message>
        <source>Negociação</source>
        <translation>Negotiation</translation>
    </message>
    <message>
        <source>Adiantamentos</source>
        <translation>Advances</translation>
    </message>
    <message>
        <source>Recebimento</source>
        <translation>Receiving</translation>
    </message>
    <message>
        <source>Lotes Abate</source>
        <translation>Slaughter Lots</translation>
    </message>
    <message>
        <source>Contas Bancárias</source>
        <translation>Bank Accounts</translation>
    </message>
    <message>
        <source>API Integração</source>
        <translation>API Integration</translation>
    </message>
    <message>
        <source>Observação</source>
        <translation>Notes</translation>
    </message>
    <message>
        <source>Monitoramento</source>
        <translation>Monitoring</translation>
    </message>
    <message>
        <source>Guia Recolhimento ICMS</source>
        <translation>ICMS Payment Slip</translation>
    </message>
    <message>
        <source>Geral</source>
        <translation>General</translation>
    </message>
    <message>
        <source>Peso Vivo</source>
        <translation>Live Weight</translation>
    </message>
    <message>
        <source>Propriedade Recebimento</source>
        <translation>Receiving Property</translation>
    </message>
    <message>
        <source>&amp;Itens</source>
        <translation>&amp;Items</translation>
    </message>
    <message>
        <source>Forma de Pagamento</source>
        <translation>Payment Terms</translation>
    </message>
    <message>
        <source>Transporte</source>
        <translation>Transport</translation>
    </message>
    <message>
        <source>&amp;Tabela de Descontos</source>
        <translation>&amp;Discount Table</translation>
    </message>
    <message>
        <source>Embarque</source>
        <translation>Shipment</translation>
    </message>
    <message>
        <source>Abate</source>
        <translation>Slaughter</translation>
    </message>
    <message>
        <source>Moeda</source>
        <translation>Currency</translation>
    </message>
    <message>
        <source>Pesquisa moedas</source>
        <translation>Search currencies</translation>
    </message>
    <message>
        <source>Procedência</source>
        <translation>Origin</translation>
    </message>
    <message>
        <source>Pesquisa procedências</source>
        <translation>Search origins</translation>
    </message>
    <message>
        <source>Tipo Abate</source>
        <translation>Slaughter Type</translation>
    </message>
    <message>
        <source>Próprio</source>
        <translation>Own</translation>
    </message>
    <message>
        <source>Terceiros</source>
        <translation>Third Party</translation>
    </message>
    <message>
        <source>Peso de Carcaça (Morto)</source>
        <translation>Carcass Weight (Dead)</translation>
    </message>
    <message>
        <source>Pesar no Balanção</source>
        <translation>Weigh on the Scale</translation>
    </message>
    <message>
        <source>Funrural Livre</source>
        <translation>Funrural Free</translation>
    </message>
    <message>
        <source>Compra/Transferência</source>
        <translation>Purchase/Transfer</translation>
    </message>
    <message>
        <source>Participa Programa Bônus Fidelidade/Qualidade</source>
        <translation>Takes Part in the Loyalty/Quality Bonus Programme</translation>
    </message>
    <message>
        <source>Desconsidera Despesas Acessórias</source>
        <translation>Ignore Ancillary Expenses</translation>
    </message>
    <message>
        <source>Utilizado para considerar ou não o ICMS e ICMS de Frete como despesas acessórias.</source>
        <translation>Whether ICMS and freight ICMS count as ancillary expenses.</translation>
    </message>
    <message>
        <source>Rastreado</source>
        <translation>Traced</translation>
    </message>
    <message>
        <source>Preenchido automaticamente conforme Procedência</source>
        <translation>Filled automatically from the Origin</translation>
    </message>
    <message>
        <source>Valor Comissão</source>
        <translation>Commission Value</translation>
    </message>
    <message>
        <source>Mercado Futuro</source>
        <translation>Futures Market</translation>
    </message>
    <message>
        <source>Negociação Mercado Futuro</source>
        <translation>Futures Market Negotiation</translation>
    </message>
    <message>
        <source>Adicionar</source>
        <translation>Add</translation>
    </message>
    <message>
        <source>Adicionar item</source>
        <translation>Add item</translation>
    </message>
    <message>
        <source>Alterar</source>
        <translation>Change</translation>
    </message>
    <message>
        <source>Alterar item</source>
        <translation>Change item</translation>
    </message>
    <message>
        <source>Excluir</source>
        <translation>Delete</translation>
    </message>
    <message>
        <source>Excluir item</source>
        <translation>Delete item</translation>
    </message>
    <message>
        <source>Espécie do Gado</source>
        <translation>Cattle Species</translation>
    </message>
    <message>
        <source>Quantidade</source>
        <translation>Quantity</translation>
    </message>
    <message>
        <source>Média de Peso</source>
        <translation>Average Weight</translation>
    </message>
    <message>
        <source>Valor Pauta</source>
        <translation>Pauta Value</translation>
    </message>
    <message>
        <source>Valor Unitário</source>
        <translation>Unit Value</translation>
    </message>
    <message>
        <source>Situação Preço</source>
        <translation>Price State</translation>
    </message>
    <message>
        <source>Adicionar parcela</source>
        <translation type="vanished">Add instalment</translation>
    </message>
    <message>
        <source>Excluir parcela</source>
        <translation type="vanished">Delete instalment</translation>
    </message>
    <message>
        <source>Frete</source>
        <translation>Freight</translation>
    </message>
    <message>
        <source>Produtor</source>
        <translation>Producer</translation>
    </message>
    <message>
        <source>Transportadora</source>
        <translation>Carrier</translation>
    </message>
    <message>
        <source>Pesquisa transportadoras</source>
        <translation>Search carriers</translation>
    </message>
    <message>
        <source>Ordem Compra Origem</source>
        <translation>Origin Purchase Order</translation>
    </message>
    <message>
        <source>Comissão (%)</source>
        <translation>Commission (%)</translation>
    </message>
    <message>
        <source>Valor Total</source>
        <translation>Total Value</translation>
    </message>
    <message>
        <source>Cabeças</source>
        <translation>Head</translation>
    </message>
    <message>
        <source>Total Pauta</source>
        <translation>Tax List Total</translation>
    </message>
    <message>
        <source>Valor ICMS</source>
        <translation>ICMS Value</translation>
    </message>
    <message>
        <source>Inclui Forma de Pagamento</source>
        <translation>Add payment term</translation>
    </message>
    <message>
        <source>Exclui Forma de Pagamento</source>
        <translation>Delete payment term</translation>
    </message>
    <message>
        <source>Caixa</source>
        <translation>Cash</translation>
    </message>
    <message>
        <source>Disponibilidade de Caixa</source>
        <translation>Cash Availability</translation>
    </message>
    <message>
        <source>Espécie</source>
        <translation>Species</translation>
    </message>
    <message>
        <source>Vencimento Previsto</source>
        <translation>Expected Due Date</translation>
    </message>
    <message>
        <source>Percentual</source>
        <translation>Percentage</translation>
    </message>
    <message>
        <source>Valor da Parcela</source>
        <translation>Instalment Value</translation>
    </message>
    <message>
        <source>Caixa Disponível</source>
        <translation>Available Cash</translation>
    </message>
    <message>
        <source>Status Cx</source>
        <translation>Cash Status</translation>
    </message>
    <message>
        <source>&amp;Adiciona</source>
        <translation>&amp;Add</translation>
    </message>
    <message>
        <source>&amp;Exclui</source>
        <translation>&amp;Delete</translation>
    </message>
    <message>
        <source>Ordem Recebimento</source>
        <translation>Receiving Order</translation>
    </message>
    <message>
        <source>Pesquisa Ordem Recebimento</source>
        <translation>Search receiving order</translation>
    </message>
    <message>
        <source>Vincular Recebimento</source>
        <translation>Link Receiving</translation>
    </message>
    <message>
        <source>Recebimento / Procedência</source>
        <translation>Receiving / Origin</translation>
    </message>
    <message>
        <source>Número</source>
        <translation>Number</translation>
    </message>
    <message>
        <source>Data</source>
        <translation>Date</translation>
    </message>
    <message>
        <source>Nome</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Placa</source>
        <translation>Plate</translation>
    </message>
    <message>
        <source>Conferente</source>
        <translation>Checker</translation>
    </message>
    <message>
        <source>Gado Recebido</source>
        <translation>Cattle Received</translation>
    </message>
    <message>
        <source>Inclui Conta Bancária na Ordem de Compra</source>
        <translation>Add bank account to the purchase order</translation>
    </message>
    <message>
        <source>Exclui Conta Bancária da Ordem de Compra</source>
        <translation>Delete bank account from the purchase order</translation>
    </message>
    <message>
        <source>Banco</source>
        <translation>Bank</translation>
    </message>
    <message>
        <source>Descrição</source>
        <translation>Description</translation>
    </message>
    <message>
        <source>Agência</source>
        <translation>Branch</translation>
    </message>
    <message>
        <source>DV</source>
        <translation>CD</translation>
    </message>
    <message>
        <source>Conta</source>
        <translation>Account</translation>
    </message>
    <message>
        <source>Tipo</source>
        <translation>Type</translation>
    </message>
    <message>
        <source>CNPJ/CPF</source>
        <translation>CNPJ/CPF</translation>
    </message>
    <message>
        <source>Favorecido</source>
        <translation>Payee</translation>
    </message>
    <message>
        <source>Inclui Adiantamento na Ordem de Compra</source>
        <translation>Add advance to the purchase order</translation>
    </message>
    <message>
        <source>Altera Adiantamento da Ordem de Compra</source>
        <translation>Change advance of the purchase order</translation>
    </message>
    <message>
        <source>Exclui Adiantamento da Ordem de Compra</source>
        <translation>Delete advance from the purchase order</translation>
    </message>
    <message>
        <source>Título</source>
        <translation>Title</translation>
    </message>
    <message>
        <source>Gera Título</source>
        <translation>Generate title</translation>
    </message>
    <message>
        <source>Recibo</source>
        <translation>Receipt</translation>
    </message>
    <message>
        <source>Imprimir Recibo</source>
        <translation>Print receipt</translation>
    </message>
    <message>
        <source>Conta Corrente</source>
        <translation>Checking Account</translation>
    </message>
    <message>
        <source>Valor</source>
        <translation>Value</translation>
    </message>
    <message>
        <source>Deduzir</source>
        <translation>Deduct</translation>
    </message>
    <message>
        <source>Total do Valor Adiantado:</source>
        <translation>Total Advanced:</translation>
    </message>
    <message>
        <source>Total a Deduzir do Acerto Final:</source>
        <translation>Total to Deduct from the Final Settlement:</translation>
    </message>
    <message>
        <source>&amp;Modifica</source>
        <translation>&amp;Change</translation>
    </message>
    <message>
        <source>Nº Monitoramento TAC</source>
        <translation>TAC Monitoring No.</translation>
    </message>
    <message>
        <source>Pesquisa Proprietários</source>
        <translation>Search owners</translation>
    </message>
    <message>
        <source>Propriedade Rural</source>
        <translation>Rural Property</translation>
    </message>
    <message>
        <source>Pesquisa Propriedades Rurais</source>
        <translation>Search rural properties</translation>
    </message>
    <message>
        <source>Peso Origem</source>
        <translation>Origin Weight</translation>
    </message>
    <message>
        <source>Peso Líquido Balanção</source>
        <translation>Net Scale Weight</translation>
    </message>
    <message>
        <source>Rendimento Negociado</source>
        <translation>Negotiated Yield</translation>
    </message>
    <message>
        <source>Rendimento Real</source>
        <translation>Actual Yield</translation>
    </message>
    <message>
        <source>Quebra de Peso em Viagem por Cb</source>
        <translation>Weight Loss in Transit per Head</translation>
    </message>
    <message>
        <source>Quebra / Sobra por Cabeça</source>
        <translation>Loss / Surplus per Head</translation>
    </message>
    <message>
        <source>Prejuízo / Lucro no Lote</source>
        <translation>Loss / Profit on the Lot</translation>
    </message>
    <message>
        <source>Aumento / Redução do Custo</source>
        <translation>Cost Increase / Reduction</translation>
    </message>
    <message>
        <source>Nota Entrada</source>
        <translation>Incoming Note</translation>
    </message>
    <message>
        <source>CFOP</source>
        <translation>CFOP</translation>
    </message>
    <message>
        <source>Guia</source>
        <translation>Guide</translation>
    </message>
    <message>
        <source>Valor Pagamento</source>
        <translation>Payment Amount</translation>
    </message>
    <message>
        <source>ICMS Pauta</source>
        <translation>ICMS Price List</translation>
    </message>
    <message>
        <source>Taxa</source>
        <translation>Fee</translation>
    </message>
    <message>
        <source>Aproveitamento</source>
        <translation>Yield</translation>
    </message>
</context>
<context>
    <name>TCF_OrdemCompraDetalheJustificativa</name>
    <message>
        <source>Justificativa</source>
        <translation>Justification</translation>
    </message>
    <message>
        <source>Informe a justificativa por modificar o valor unitário</source>
        <translation>Give the reason for changing the unit value</translation>
    </message>
</context>
<context>
    <name>TCF_OrdemCompraItens</name>
    <message>
        <source>Itens da Compra de Gado</source>
        <translation>Cattle Purchase Items</translation>
    </message>
    <message>
        <source>Raça</source>
        <translation>Breed</translation>
    </message>
    <message>
        <source>Pesquisa Raça</source>
        <translation>Search Breed</translation>
    </message>
    <message>
        <source>Espécie</source>
        <translation>Species</translation>
    </message>
    <message>
        <source>Pesquisa Espécie</source>
        <translation>Search Species</translation>
    </message>
    <message>
        <source>Quantidade</source>
        <translation>Quantity</translation>
    </message>
    <message>
        <source>Média de Peso</source>
        <translation>Average Weight</translation>
    </message>
    <message>
        <source>Valor Unitário</source>
        <translation>Unit Value</translation>
    </message>
    <message>
        <source>Forma de Pagamento</source>
        <translation>Payment Form</translation>
    </message>
    <message>
        <source>A vista</source>
        <translation>Cash</translation>
    </message>
    <message>
        <source>A prazo</source>
        <translation>Term</translation>
    </message>
    <message>
        <source>Comissáo (%)</source>
        <translation>Commission (%)</translation>
    </message>
    <message>
        <source>Justificativa</source>
        <translation>Justification</translation>
    </message>
</context>
<context>
    <name>TCF_OrdemCompraJustificativaPreco</name>
    <message>
        <source>Justifique Negociação Acima da Tabela de Preços</source>
        <translation>Justify Negotiation Above the Price Table</translation>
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
        <source>Fechar a tela</source>
        <translation>Close the window</translation>
    </message>
</context>
<context>
    <name>TCF_OrdemCompraLista</name>
    <message>
        <source>Ordens de Compra de Matéria Prima</source>
        <translation>Raw Material Purchase Orders</translation>
    </message>
    <message>
        <source>&amp;Enviar</source>
        <translation>&amp;Send</translation>
    </message>
    <message>
        <source>&amp;Reprogramar</source>
        <translation>&amp;Reschedule</translation>
    </message>
    <message>
        <source>Reprogramar ordem de compra para outra data de abate</source>
        <translation>Reschedule the purchase order to another slaughter date</translation>
    </message>
    <message>
        <source>Linha Produção</source>
        <translation>Production Line</translation>
    </message>
    <message>
        <source>Data Base</source>
        <translation>Base Date</translation>
    </message>
    <message>
        <source>&amp;Fechar</source>
        <translation>&amp;Close</translation>
    </message>
    <message>
        <source>&amp;Cancelar</source>
        <translation>Ca&amp;ncel</translation>
    </message>
    <message>
        <source>C&amp;alcular</source>
        <translation>C&amp;alculate</translation>
    </message>
    <message>
        <source>A&amp;provar</source>
        <translation>A&amp;pprove</translation>
    </message>
    <message>
        <source>Legenda:</source>
        <translation>Legend:</translation>
    </message>
    <message>
        <source>Pendentes</source>
        <translation>Pending</translation>
    </message>
    <message>
        <source>Fechadas</source>
        <translation>Closed</translation>
    </message>
    <message>
        <source>Aprovadas</source>
        <translation>Approved</translation>
    </message>
    <message>
        <source>Recebidas</source>
        <translation>Received</translation>
    </message>
    <message>
        <source>Calculadas</source>
        <translation>Calculated</translation>
    </message>
    <message>
        <source>Canceladas</source>
        <translation>Cancelled</translation>
    </message>
</context>
<context>
    <name>TCF_OrdemCompraPesquisa</name>
    <message>
        <source>Pesquisa Ordem de Compra</source>
        <translation>Purchase Order Search</translation>
    </message>
    <message>
        <source>&amp;Localizar</source>
        <translation>&amp;Search</translation>
    </message>
    <message>
        <source>Localizar informações - Use F9</source>
        <translation>Search - Use F9</translation>
    </message>
    <message>
        <source>&amp;Sair</source>
        <translation>E&amp;xit</translation>
    </message>
    <message>
        <source>Detalhes</source>
        <translation>Details</translation>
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
        <source>Número OC</source>
        <translation>PO Number</translation>
    </message>
    <message>
        <source>Assessor</source>
        <translation>Adviser</translation>
    </message>
    <message>
        <source>Pesquisa assessores</source>
        <translation>Search advisers</translation>
    </message>
    <message>
        <source>Espécie</source>
        <translation>Species</translation>
    </message>
    <message>
        <source>Pecuarista OC</source>
        <translation>PO Rancher</translation>
    </message>
    <message>
        <source>Pesquisa proprietários</source>
        <translation>Search owners</translation>
    </message>
    <message>
        <source>Pecuarista Nota</source>
        <translation>Invoice Rancher</translation>
    </message>
    <message>
        <source>Selecionar Data</source>
        <translation>Select Date</translation>
    </message>
    <message>
        <source>Ordem de Compra</source>
        <translation>Purchase Order</translation>
    </message>
    <message>
        <source>Abate</source>
        <translation>Slaughter</translation>
    </message>
    <message>
        <source>Fechamento</source>
        <translation>Closing</translation>
    </message>
    <message>
        <source>Emissão</source>
        <translation>Issue</translation>
    </message>
    <message>
        <source>Data Inicial</source>
        <translation>Start Date</translation>
    </message>
    <message>
        <source>Data Final</source>
        <translation>End Date</translation>
    </message>
    <message>
        <source>Pendentes</source>
        <translation>Pending</translation>
    </message>
    <message>
        <source>Fechadas</source>
        <translation>Closed</translation>
    </message>
    <message>
        <source>Recebidas</source>
        <translation>Received</translation>
    </message>
    <message>
        <source>Calculadas</source>
        <translation>Calculated</translation>
    </message>
    <message>
        <source>Aprovadas</source>
        <translation>Approved</translation>
    </message>
    <message>
        <source>Canceladas</source>
        <translation>Cancelled</translation>
    </message>
</context>
<context>
    <name>TF_AlcadaCompraDiaria</name>
    <message>
        <source>&lt;Todas&gt;</source>
        <translation>&lt;All&gt;</translation>
    </message>
    <message>
        <source>Operação não Permitida! Essa data já possui Valor a Pagar e não pode ser excluída!</source>
        <translation>Operation not Allowed! This date already has an Amount Payable and cannot be deleted!</translation>
    </message>
    <message>
        <source>O valor do &quot;Caixa Previsto&quot; deve ser maior que zero!</source>
        <translation>The &quot;Planned Cash&quot; must be above zero!</translation>
    </message>
</context>
<context>
    <name>TF_DisponibilidadeCaixaDetalhe</name>
    <message>
        <source>A Data Base não pode ser menor que a data de hoje!</source>
        <translation>The Base Date cannot be before today!</translation>
    </message>
</context>
<context>
    <name>TF_OrdemCompra</name>
    <message>
        <source>Atenção! Não é permitido informar a Procedência %1 pois a Ordem de Compra %2 possui Recebimento sem Conferência de Assinatura ou com a Documentação Recusada.</source>
        <translation type="vanished">Attention! The origin %1 cannot be given because purchase order %2 has a receiving without signature check or with rejected documents.</translation>
    </message>
    <message>
        <source>Atenção! Propriedade Rural Bloqueada!</source>
        <translation type="vanished">Attention! Rural property blocked!</translation>
    </message>
    <message>
        <source>Motivo: </source>
        <translation type="vanished">Reason: </translation>
    </message>
    <message>
        <source>Atenção</source>
        <translation>Attention</translation>
    </message>
    <message>
        <source>ATENÇÃO! Operação não Permitida!. Escala de Abate já fechada para essa Ordem de Compra, não será possivel alterar Pecuarista e Propriedade Rural.</source>
        <translation type="vanished">ATTENTION! Operation not allowed! The slaughter schedule of this purchase order is closed; rancher and rural property cannot be changed.</translation>
    </message>
    <message>
        <source>ATENÇÃO! É necessário informar o Pecuarista!</source>
        <translation type="vanished">ATTENTION! The rancher must be given!</translation>
    </message>
    <message>
        <source>ATENÇÃO! É necessário informar a Propriedade Rural!</source>
        <translation type="vanished">ATTENTION! The rural property must be given!</translation>
    </message>
    <message>
        <source>Já existe Recebimento para essa Ordem de Compra !</source>
        <translation type="vanished">This purchase order already has a receiving!</translation>
    </message>
    <message>
        <source>Para alterar o Pecuarista e/ou Propriedade da Ordem de Compra, desmarque primeiro o flag de Fornecedor diferente no Recebimento!</source>
        <translation type="vanished">To change the rancher and/or property of the purchase order, first clear the different-supplier flag on the receiving!</translation>
    </message>
    <message>
        <source>ATENÇÃO! O CNPJ do Pecuarista não está ativo. Por favor, verifique e tente novamente.</source>
        <translation type="vanished">ATTENTION! The rancher&apos;s CNPJ is not active. Please check and try again.</translation>
    </message>
    <message>
        <source>ATENÇÃO! Não foi possível verificar o status do CNPJ. Algum problema de conexão ocorreu. Por favor, tente novamente mais tarde.</source>
        <translation type="vanished">ATTENTION! The CNPJ status could not be checked. A connection problem occurred. Please try again later.</translation>
    </message>
    <message>
        <source>Será necessário atualizar o Pecuarista e/ou Propriedade em todos os Recebimentos e Notas Fiscais desta Ordem de Compra. Deseja continuar?</source>
        <translation type="vanished">The rancher and/or property will have to be updated on every receiving and fiscal note of this purchase order. Continue?</translation>
    </message>
    <message>
        <source>Operação não Permitida!</source>
        <translation type="vanished">Operation not allowed!</translation>
    </message>
    <message>
        <source>Ordem de Compra Faturada!</source>
        <translation type="vanished">Purchase order invoiced!</translation>
    </message>
    <message>
        <source>A Data do Abate não poderá ser maior que a Data de Validade da Ordem de Compra!</source>
        <translation type="vanished">The slaughter date cannot be after the purchase order&apos;s validity date!</translation>
    </message>
    <message>
        <source>A Data do Abate deve estar entre: %1 A %2</source>
        <translation type="vanished">The slaughter date must lie between: %1 and %2</translation>
    </message>
    <message>
        <source>Não é possivel efetuar a compra para este pecuarista! </source>
        <translation type="vanished">Cannot buy from this rancher! </translation>
    </message>
    <message>
        <source>A propriedade rural não possui o Cadastro Ambiental.</source>
        <translation type="vanished">The rural property has no environmental register.</translation>
    </message>
    <message>
        <source>A propriedade rural não possui o Comprador Informado.</source>
        <translation type="vanished">The rural property has no buyer given.</translation>
    </message>
    <message>
        <source>Não existe parametros de Ordem de Compra de Gado configurado para a empresa %1.</source>
        <translation type="vanished">No cattle purchase order parameters are set up for company %1.</translation>
    </message>
    <message>
        <source>Não existe parametros de Compra de Gado configurado para a empresa %1.</source>
        <translation type="vanished">No cattle purchase parameters are set up for company %1.</translation>
    </message>
    <message>
        <source>É Necessário Cadastrar um Almoxarifado do tipo &quot;Estoque de Terceiro&quot; para o Pecuarista %1 - %2</source>
        <translation type="vanished">A warehouse of the kind &quot;Third-party stock&quot; must be registered for rancher %1 - %2</translation>
    </message>
    <message>
        <source>Atenção! O sistema está configurado para &quot;Utilizar Rastreabilidade&quot;, portanto é obrigatório informar a procedência para todas as compras efetuadas, mesmo não sendo animais Rastreados!</source>
        <translation type="vanished">Attention! The system is set to &quot;Use traceability&quot;, so every purchase must give its origin, even for untraced cattle!</translation>
    </message>
    <message>
        <source>A empresa da Ordem de Compra está com o parâmetro &quot;Habilitado Exportação para União Européia&quot; marcado.</source>
        <translation type="vanished">The purchase order&apos;s company has the parameter &quot;Cleared for export to the European Union&quot; set.</translation>
    </message>
    <message>
        <source>É obrigatório informar a PROCEDÊNCIA neste caso.</source>
        <translation type="vanished">The ORIGIN must be given in this case.</translation>
    </message>
    <message>
        <source>Atenção! Esse Assessor Pecuário encontra-se inativado no Sistema. Verificar o Cadastro de Entidades! </source>
        <translation type="vanished">Attention! This cattle adviser is inactive in the system. Check the entity register! </translation>
    </message>
    <message>
        <source>Atenção! Esse Pecuarista encontra-se inativado no Sistema. Verificar o Cadastro de Entidades! </source>
        <translation type="vanished">Attention! This rancher is inactive in the system. Check the entity register! </translation>
    </message>
    <message>
        <source>Atenção! Não existe tabela de Preço vigente na data %1. Por favor verifique!</source>
        <translation type="vanished">Attention! No price table is in force on %1. Please check!</translation>
    </message>
    <message>
        <source>Atenção! A Propriedade Rural do Recebimento não pode ser igual a da Negociação. Por favor verifique!</source>
        <translation type="vanished">Attention! The receiving&apos;s rural property cannot be the negotiation&apos;s. Please check!</translation>
    </message>
    <message>
        <source>ATENÇÃO! A proriedade rural informada não pertence a este produtor.</source>
        <translation type="vanished">ATTENTION! The rural property given does not belong to this producer.</translation>
    </message>
    <message>
        <source>Ordem de Compra Nº</source>
        <translation type="vanished">Purchase Order No.</translation>
    </message>
    <message>
        <source>Empresa:</source>
        <translation type="vanished">Company:</translation>
    </message>
    <message>
        <source>Endereço:</source>
        <translation type="vanished">Address:</translation>
    </message>
    <message>
        <source>Município:</source>
        <translation type="vanished">City:</translation>
    </message>
    <message>
        <source>Fone/Fax:</source>
        <translation type="vanished">Phone/Fax:</translation>
    </message>
    <message>
        <source>CNPJ / I.E.</source>
        <translation type="vanished">CNPJ / State reg.</translation>
    </message>
    <message>
        <source>Ordem de Compra </source>
        <translation type="vanished">Purchase Order </translation>
    </message>
    <message>
        <source>Emissão:</source>
        <translation type="vanished">Issued:</translation>
    </message>
    <message>
        <source>Assessor:</source>
        <translation type="vanished">Adviser:</translation>
    </message>
    <message>
        <source>Pecuarista:</source>
        <translation type="vanished">Rancher:</translation>
    </message>
    <message>
        <source>Propriedade:</source>
        <translation type="vanished">Property:</translation>
    </message>
    <message>
        <source>CNPJ:</source>
        <translation type="vanished">CNPJ:</translation>
    </message>
    <message>
        <source>I.E.:</source>
        <translation type="vanished">State reg.:</translation>
    </message>
    <message>
        <source>Cidade:</source>
        <translation type="vanished">City:</translation>
    </message>
    <message>
        <source>Cep:</source>
        <translation type="vanished">Postal code:</translation>
    </message>
    <message>
        <source>Fone:</source>
        <translation type="vanished">Phone:</translation>
    </message>
    <message>
        <source>Fax:</source>
        <translation type="vanished">Fax:</translation>
    </message>
    <message>
        <source>Transportadora:</source>
        <translation type="vanished">Carrier:</translation>
    </message>
    <message>
        <source>Qtde. Veículos:</source>
        <translation type="vanished">Vehicles:</translation>
    </message>
    <message>
        <source>Frete:</source>
        <translation type="vanished">Freight:</translation>
    </message>
    <message>
        <source>KM Total:</source>
        <translation type="vanished">Total km:</translation>
    </message>
    <message>
        <source>Observações Gerais</source>
        <translation type="vanished">General remarks</translation>
    </message>
    <message>
        <source>Observações Recebimento</source>
        <translation type="vanished">Receiving remarks</translation>
    </message>
    <message>
        <source>Justificativa Negociação Acima da Tolerância da Tabela de Preços</source>
        <translation type="vanished">Justification of a negotiation above the price table&apos;s tolerance</translation>
    </message>
    <message>
        <source>Espécie do Gado</source>
        <translation type="vanished">Cattle species</translation>
    </message>
    <message>
        <source>Quantidade</source>
        <translation type="vanished">Quantity</translation>
    </message>
    <message>
        <source>Média de Peso</source>
        <translation type="vanished">Average weight</translation>
    </message>
    <message>
        <source>Valor Unitário</source>
        <translation type="vanished">Unit value</translation>
    </message>
    <message>
        <source>Valor Item</source>
        <translation type="vanished">Item value</translation>
    </message>
    <message>
        <source>Valor Tabela</source>
        <translation type="vanished">Table value</translation>
    </message>
    <message>
        <source>Tolerância</source>
        <translation type="vanished">Tolerance</translation>
    </message>
    <message>
        <source>Valor Pauta</source>
        <translation type="vanished">Tax list value</translation>
    </message>
    <message>
        <source>Valor Arroba</source>
        <translation type="vanished">Value per arroba</translation>
    </message>
    <message>
        <source>Totais</source>
        <translation type="vanished">Totals</translation>
    </message>
    <message>
        <source>Adiantamentos</source>
        <translation type="vanished">Advances</translation>
    </message>
    <message>
        <source>Data</source>
        <translation type="vanished">Date</translation>
    </message>
    <message>
        <source>Tipo</source>
        <translation type="vanished">Type</translation>
    </message>
    <message>
        <source>Favorecido</source>
        <translation type="vanished">Payee</translation>
    </message>
    <message>
        <source>Banco</source>
        <translation type="vanished">Bank</translation>
    </message>
    <message>
        <source>Agência</source>
        <translation type="vanished">Branch</translation>
    </message>
    <message>
        <source>Conta Corrente</source>
        <translation type="vanished">Account</translation>
    </message>
    <message>
        <source>Valor</source>
        <translation type="vanished">Value</translation>
    </message>
    <message>
        <source>Total Adiantamento</source>
        <translation type="vanished">Total advances</translation>
    </message>
    <message>
        <source>Ordem de Compra</source>
        <translation type="vanished">Purchase Order</translation>
    </message>
    <message>
        <source>%1 de %2</source>
        <translation type="vanished">%1 of %2</translation>
    </message>
    <message>
        <source>Emissão</source>
        <translation type="vanished">Issued</translation>
    </message>
    <message>
        <source>Informe a Data Base.</source>
        <translation>Enter the Base Date.</translation>
    </message>
    <message>
        <source>&amp;Fechar Previsão Abate</source>
        <translation>&amp;Close Slaughter Forecast</translation>
    </message>
    <message>
        <source>Fechar previsão de Escala de Abate por linha</source>
        <translation>Close the slaughter schedule forecast by line</translation>
    </message>
    <message>
        <source>&amp;Reabrir Previsão Abate</source>
        <translation>&amp;Reopen Slaughter Forecast</translation>
    </message>
    <message>
        <source>Reabrir previsão de Escala de Abate por linha</source>
        <translation>Reopen the slaughter schedule forecast by line</translation>
    </message>
    <message>
        <source>ATENÇÃO! Operação não permitida! Esta Ordem de Compra está Aprovada!</source>
        <translation>ATTENTION! Operation not allowed! This purchase order is approved!</translation>
    </message>
    <message>
        <source>ATENÇÃO! Operação não permitida! Esta Ordem de Compra está Cancelada!</source>
        <translation>ATTENTION! Operation not allowed! This purchase order is cancelled!</translation>
    </message>
    <message>
        <source>ATENÇÃO! Operação não permitida! Esta Ordem de Compra está Calculada!</source>
        <translation>ATTENTION! Operation not allowed! This purchase order is calculated!</translation>
    </message>
    <message>
        <source>ATENÇÃO! Operação não permitida! Esta Ordem de Compra não pode ser alterada pois já foi recebida!</source>
        <translation>ATTENTION! Operation not allowed! This purchase order cannot be changed because it was already received!</translation>
    </message>
    <message>
        <source>Somente é permitido fazer o fechamento da ordem de compra caso o percentual de pagamento seja igual a 100%! </source>
        <translation>The purchase order can only be closed when the payment percentage is exactly 100%! </translation>
    </message>
    <message>
        <source>Percentual informado na Ordem de Compra: </source>
        <translation>Percentage given on the purchase order: </translation>
    </message>
    <message>
        <source>Não foi possível fechar a Ordem de Compra, porque o &quot;Valor da Parcela&quot; com vencimento %1 excedeu o &quot;Caixa Disponível&quot; para esta data na empresa %2!</source>
        <translation>The purchase order could not be closed because the &quot;Instalment Value&quot; due %1 exceeded the &quot;Available Cash&quot; for that date in company %2!</translation>
    </message>
    <message>
        <source>Valor Parcela: %1, Caixa Disponível: %2</source>
        <translation>Instalment Value: %1, Available Cash: %2</translation>
    </message>
    <message>
        <source>ATENÇÃO: Não será possível reabrir esta ordem de compra, pois há planejamento de transporte finalizado para a mesma.</source>
        <translation>ATTENTION: This purchase order cannot be reopened because it has a finished transport plan.</translation>
    </message>
    <message>
        <source>Para realizar essa operação será necessário desfazer a finalização do(s) planejamento(s) de transporte desta ordem de compra!</source>
        <translation>To do this, undo the finishing of the transport plan(s) of this purchase order!</translation>
    </message>
    <message>
        <source>Atenção! Está configurada Aprovar Automaticamente O.C. com Preços dentro da Tolerância. É ncessário habilitar &quot;Utiliza Aprovação de Ordens de Compra&quot; nos Parâmetros de Compra de Matéria-Prima</source>
        <translation>Attention! Automatic approval of purchase orders with prices within tolerance is set. &quot;Uses Purchase Order Approval&quot; must be enabled in the raw material purchase parameters</translation>
    </message>
    <message>
        <source>Atenção Informe a Justificativa da Negociação Acima da Tabela de Preços</source>
        <translation>Attention: enter the justification of the negotiation above the price table</translation>
    </message>
    <message>
        <source>Aprovada</source>
        <translation>Approved</translation>
    </message>
    <message>
        <source>Fechada</source>
        <translation>Closed</translation>
    </message>
    <message>
        <source>Recebida</source>
        <translation>Received</translation>
    </message>
    <message>
        <source>Calculada</source>
        <translation>Calculated</translation>
    </message>
    <message>
        <source>Fecha Ordem Compra</source>
        <translation>Close purchase order</translation>
    </message>
    <message>
        <source>Desfazer fechamento</source>
        <translation>Undo closing</translation>
    </message>
    <message>
        <source>Cancela Aprovação</source>
        <translation>Cancel approval</translation>
    </message>
    <message>
        <source>Desfazer cancelamento</source>
        <translation>Undo cancellation</translation>
    </message>
    <message>
        <source>Calcula Ordem Compra</source>
        <translation>Calculate purchase order</translation>
    </message>
    <message>
        <source>Desfazer calculo de acerto</source>
        <translation>Undo settlement calculation</translation>
    </message>
    <message>
        <source>Aprova Ordem Compra</source>
        <translation>Approve purchase order</translation>
    </message>
    <message>
        <source>Desfazer aprovação</source>
        <translation>Undo approval</translation>
    </message>
</context>
<context>
    <name>TF_OrdemCompraDetalhe</name>
    <message>
        <source>Funrural Livre</source>
        <translation>Funrural Free</translation>
    </message>
    <message>
        <source>Desconto Livre</source>
        <translation>Discount Free</translation>
    </message>
    <message>
        <source>O Código selecionado não é um pecuarista válido! </source>
        <translation>The selected Code is not a valid rancher! </translation>
    </message>
    <message>
        <source>Existe(m) peso(s) divergente(s) na Pesagem e Nota Fiscal de Entrada. Deseja Atualizar?</source>
        <translation>There are weights that differ between the Weighing and the Incoming Invoice. Update them?</translation>
    </message>
    <message>
        <source>Atenção! Esse Assessor Pecuário encontra-se inativado no Sistema. Verificar o Cadastro de Entidades! </source>
        <translation>Attention! This Cattle Adviser is inactive in the System. Check the Entity Record! </translation>
    </message>
    <message>
        <source>O Código selecionado não é um assessor valido! </source>
        <translation>The selected Code is not a valid adviser! </translation>
    </message>
    <message>
        <source>Atenção! Esse Pecuarista encontra-se inativado no Sistema. Verificar o Cadastro de Entidades! </source>
        <translation>Attention! This Rancher is inactive in the System. Check the Entity Record! </translation>
    </message>
    <message>
        <source>Contribuinte Individual</source>
        <translation>Individual Contributor</translation>
    </message>
    <message>
        <source>Segurado Especial</source>
        <translation>Special Insured</translation>
    </message>
    <message>
        <source>Não Informado</source>
        <translation>Not Informed</translation>
    </message>
    <message>
        <source>É Necessário Cadastrar um Almoxarifado do tipo &quot;Estoque de Terceiro&quot; para o Pecuarista </source>
        <translation>A Warehouse of type &quot;Third-Party Stock&quot; must be registered for the Rancher </translation>
    </message>
    <message>
        <source>Atenção! Esse Comprador encontra-se inativado no Sistema. Verificar o Cadastro de Entidades! </source>
        <translation>Attention! This Buyer is inactive in the System. Check the Entity Record! </translation>
    </message>
    <message>
        <source>O Código selecionado não é um Funcionário Comprador válido! </source>
        <translation>The selected Code is not a valid Buyer Employee! </translation>
    </message>
    <message>
        <source>É Necessário Cadastrar um Almoxarifado do Tipo &quot;Estoque de Terceiro&quot; para o Pecuarista </source>
        <translation>A Warehouse of Type &quot;Third-Party Stock&quot; must be registered for the Rancher </translation>
    </message>
    <message>
        <source>Responsável não encontrado, ou não cadastrado</source>
        <translation>Responsible not found, or not registered</translation>
    </message>
    <message>
        <source>Sigla não cadastrada ou inativa!!</source>
        <translation>Code not registered or inactive!!</translation>
    </message>
    <message>
        <source>Cartão de Assinatura não Anexado no Cadastro de Pecuarista</source>
        <translation>Signature Card not Attached to the Rancher Record</translation>
    </message>
    <message>
        <source>Cartão de Assinatura Expirado em </source>
        <translation>Signature Card Expired on </translation>
    </message>
    <message>
        <source>Cartão de Assinatura Anexado</source>
        <translation>Signature Card Attached</translation>
    </message>
    <message>
        <source>A pasta temporária do cartão de assinatura não é segura: %1</source>
        <translation>The signature card&apos;s temporary folder is not safe: %1</translation>
    </message>
    <message>
        <source>Não foi possível criar a pasta %1</source>
        <translation>Could not create the folder %1</translation>
    </message>
    <message>
        <source>Cartão de Assinatura não Anexado! Verifique.</source>
        <translation>Signature Card not Attached! Check.</translation>
    </message>
    <message>
        <source>O arquivo &quot;%1&quot; não é um documento que possa ser aberto.</source>
        <translation>The file &quot;%1&quot; is not a document that can be opened.</translation>
    </message>
    <message>
        <source>Não foi possível abrir o arquivo %1</source>
        <translation>Could not open the file %1</translation>
    </message>
    <message>
        <source>Erro ao Carregar o Cartão de Assinatura!</source>
        <translation>Error Loading the Signature Card!</translation>
    </message>
    <message>
        <source>Atenção Alíquota de Comissão não cadastrada para a Espécie! Verifique as Espécies informadas nos itens no Tipo de Comissão [%1]</source>
        <translation>Attention: no Commission Rate registered for the Species! Check the Species of the items in the Commission Type [%1]</translation>
    </message>
    <message>
        <source>Pendente</source>
        <translation>Pending</translation>
    </message>
    <message>
        <source>Fechado</source>
        <translation>Closed</translation>
    </message>
    <message>
        <source>Cancelado</source>
        <translation>Cancelled</translation>
    </message>
    <message>
        <source>Calculado</source>
        <translation>Calculated</translation>
    </message>
    <message>
        <source>Aprovado</source>
        <translation>Approved</translation>
    </message>
    <message>
        <source>ATENÇÃO: Raça não informada! </source>
        <translation>ATTENTION: Breed not given! </translation>
    </message>
    <message>
        <source>ATENÇÃO: Espécie não informada! </source>
        <translation>ATTENTION: Species not given! </translation>
    </message>
    <message>
        <source>ATENÇÃO: Quantidade não informada! </source>
        <translation>ATTENTION: Quantity not given! </translation>
    </message>
    <message>
        <source>ATENÇÃO: Média de peso não informada! </source>
        <translation>ATTENTION: Average weight not given! </translation>
    </message>
    <message>
        <source>ATENÇÃO: Valor unitário não informado! </source>
        <translation>ATTENTION: Unit value not given! </translation>
    </message>
    <message>
        <source>Atenção: Raça não cadastrada!</source>
        <translation>Attention: Breed not registered!</translation>
    </message>
    <message>
        <source>Atenção: Espécie não cadastrada!</source>
        <translation>Attention: Species not registered!</translation>
    </message>
    <message>
        <source>Atenção: A espécie informada já foi cadastrada para esta ordem de compra.</source>
        <translation>Attention: The species given is already on this purchase order.</translation>
    </message>
    <message>
        <source>É necessário informar uma Justificativa para a inclusão do item!</source>
        <translation>A justification must be given to add the item!</translation>
    </message>
    <message>
        <source>Atenção! Não existe classificação pesagem para a Espécie Informada!</source>
        <translation>Attention! There is no weighing classification for the species given!</translation>
    </message>
    <message>
        <source>Não existe Cota para esta data! </source>
        <translation>There is no quota for this date! </translation>
    </message>
    <message>
        <source>Valor ultrapassa a Cota! O Valor à Vista permitido é </source>
        <translation>Value exceeds the quota! The cash value allowed is </translation>
    </message>
    <message>
        <source>Valor ultrapassa a Cota! O Valor à Prazo permitido é </source>
        <translation>Value exceeds the quota! The term value allowed is </translation>
    </message>
    <message>
        <source>Atenção! Espécie %1-%2 não localizada na Tabela de Preço Originação %3 - %4</source>
        <translation>Attention! Species %1-%2 not found in origination price table %3 - %4</translation>
    </message>
    <message>
        <source>Atenção!! O Lote já foi encerrado.</source>
        <translation>Attention!! The lot is already closed.</translation>
    </message>
    <message>
        <source>Atenção</source>
        <translation>Attention</translation>
    </message>
    <message>
        <source>Operação não permitida! Já existe(m) acerto(s) relacionado(s) a esta Ordem de Compra!</source>
        <translation>Operation not allowed! This purchase order already has settlement(s)!</translation>
    </message>
    <message>
        <source>Usuário sem permissão para alterar o Valor e Prazo Negociado! Verifique as permissões no cadastro de funcionário.</source>
        <translation>User without permission to change the negotiated value and term! Check the permissions in the employee register.</translation>
    </message>
    <message>
        <source>É necessário cadastrar a(s) forma(s) de pagamento(s) para a Ordem de Compra!</source>
        <translation>The payment term(s) of the purchase order must be registered!</translation>
    </message>
    <message>
        <source>Não Existe Cota Cadastrada para esta Data!</source>
        <translation>There is no quota registered for this date!</translation>
    </message>
    <message>
        <source>O Valor Negociado Ultrapassa o valor da cota %1 !</source>
        <translation>The negotiated value exceeds the quota value %1 !</translation>
    </message>
    <message>
        <source>É Necessário Fazer a Liberação de Preço para este Lote!</source>
        <translation>A price release is needed for this lot!</translation>
    </message>
    <message>
        <source>Valor ultrapassa a Liberação de Preço! O Valor à Vista permitido é </source>
        <translation>Value exceeds the price release! The cash value allowed is </translation>
    </message>
    <message>
        <source>Valor ultrapassa a Liberação de Preço! O Valor à Prazo permitido é </source>
        <translation>Value exceeds the price release! The term value allowed is </translation>
    </message>
    <message>
        <source>Deseja desfazer o fechamento?</source>
        <translation>Undo the closing?</translation>
    </message>
    <message>
        <source>Deseja fechar a ordem selecionada?</source>
        <translation>Close the selected order?</translation>
    </message>
    <message>
        <source>É necessário cadastrar as Formas de Pagamento! </source>
        <translation>The payment terms must be registered! </translation>
    </message>
    <message>
        <source>A soma dos Percentuais das Formas de Pagamento não atingiu 100%! </source>
        <translation>The payment terms&apos; percentages do not reach 100%! </translation>
    </message>
    <message>
        <source>A soma dos Percentuais das Formas de Pagamento ultrapassou 100%! </source>
        <translation>The payment terms&apos; percentages exceed 100%! </translation>
    </message>
    <message>
        <source>Deseja desfazer o cancelamento?</source>
        <translation>Undo the cancellation?</translation>
    </message>
    <message>
        <source>Atenção! Existe Recebimento Gado e/ou Nota Fiscal do Produtor lançados para esta Ordem de Compra,antes de Cancelar a Ordem de Compra é necessário que o Recebimento e/ou Notas Fiscais sejam excluídos!</source>
        <translation>Attention! This purchase order has cattle receivings and/or producer notes; they must be deleted before the order is cancelled!</translation>
    </message>
    <message>
        <source>Deseja cancelar a ordem selecionada?</source>
        <translation>Cancel the selected order?</translation>
    </message>
    <message>
        <source>Deseja desfazer o calculo de acerto?</source>
        <translation>Undo the settlement calculation?</translation>
    </message>
    <message>
        <source>Deseja calcular a ordem selecionada?</source>
        <translation>Calculate the selected order?</translation>
    </message>
    <message>
        <source>Erro ao comunicar com o WebHooks </source>
        <translation>Error communicating with the WebHooks </translation>
    </message>
    <message>
        <source>Deseja aprovar a ordem selecionada?</source>
        <translation>Approve the selected order?</translation>
    </message>
    <message>
        <source>Deseja desfazer aprovação?</source>
        <translation>Undo the approval?</translation>
    </message>
    <message>
        <source>Usuário e Senha não conferem!</source>
        <translation>User and password do not match!</translation>
    </message>
    <message>
        <source>Usuário sem permissão para esta operação!</source>
        <translation>User without permission for this operation!</translation>
    </message>
    <message>
        <source>Aprovada</source>
        <translation>Approved</translation>
    </message>
    <message>
        <source>Fechada</source>
        <translation>Closed</translation>
    </message>
    <message>
        <source>Cancelada</source>
        <translation>Cancelled</translation>
    </message>
    <message>
        <source>Operação não permitida. A ordem de compra já possui recebimento, exclua o recebimento para modificar!</source>
        <translation>Operation not allowed. The purchase order already has a receiving; delete the receiving to modify it!</translation>
    </message>
    <message>
        <source>Operação Cancelada! Falha ao habilitar Ordem de Compra para modificação.</source>
        <translation>Operation cancelled! Failed to open the purchase order for modification.</translation>
    </message>
    <message>
        <source>Fecha Ordem Compra</source>
        <translation>Close purchase order</translation>
    </message>
    <message>
        <source>Desfazer fechamento</source>
        <translation>Undo closing</translation>
    </message>
    <message>
        <source>Cancela Aprovação</source>
        <translation>Cancel approval</translation>
    </message>
    <message>
        <source>Desfazer cancelamento</source>
        <translation>Undo cancellation</translation>
    </message>
    <message>
        <source>Aprova Ordem Compra</source>
        <translation>Approve purchase order</translation>
    </message>
    <message>
        <source>Desfazer aprovação</source>
        <translation>Undo approval</translation>
    </message>
    <message>
        <source>Atenção, Espécie é um campo necessário</source>
        <translation>Attention, Kind is a required field</translation>
    </message>
    <message>
        <source>A Data do Pagamento não pode ser menor do que a Data do Abate !</source>
        <translation>The Payment Date cannot be before the Slaughter Date!</translation>
    </message>
    <message>
        <source>Operação não Permitida!</source>
        <translation>Operation not allowed!</translation>
    </message>
    <message>
        <source>Ordem de Compra Faturada!</source>
        <translation>Purchase order invoiced!</translation>
    </message>
    <message>
        <source>Atenção, Percentual é um campo necessário</source>
        <translation>Attention, Percentage is a required field</translation>
    </message>
    <message>
        <source>Soma do Percentual não deve ultrapassar 100%</source>
        <translation>The sum of the Percentages must not exceed 100%</translation>
    </message>
    <message>
        <source>Informe a espécie corretamente !</source>
        <translation>Give the kind correctly!</translation>
    </message>
    <message>
        <source>Para a conta contabil %1 a data informada deverá ser maior que %2 dias! Por favor, verifique a configuração nos Parametros Financeiros, Guia Vencimentos!</source>
        <translation>For the ledger account %1 the date must be more than %2 days away! Please check the setting in the Financial Parameters, Due Dates tab!</translation>
    </message>
    <message>
        <source>A data informada deverá ser maior que %1 dias! Por favor, verifique a configuração nos Parametros Financeiros, Guia Vencimentos! </source>
        <translation>The date must be more than %1 days away! Please check the setting in the Financial Parameters, Due Dates tab! </translation>
    </message>
    <message>
        <source>A forma de pagamento nao será gravada!</source>
        <translation>The payment term will not be saved!</translation>
    </message>
    <message>
        <source>ATENÇÃO: Banco Inexistente ou não informado! </source>
        <translation>ATTENTION: Bank does not exist or not given! </translation>
    </message>
    <message>
        <source>ATENÇÃO: Nome do Favorecido não informado! </source>
        <translation>ATTENTION: Payee&apos;s name not given! </translation>
    </message>
    <message>
        <source>ATENÇÃO: Agência do Favorecido não informada! </source>
        <translation>ATTENTION: Payee&apos;s branch not given! </translation>
    </message>
    <message>
        <source>ATENÇÃO: Conta Corrente do Favorecido não informada! </source>
        <translation>ATTENTION: Payee&apos;s account not given! </translation>
    </message>
    <message>
        <source>Deseja reamlmente excluir a conta bancária do favorecido selecionada?</source>
        <translation>Really delete the selected payee&apos;s bank account?</translation>
    </message>
    <message>
        <source>Desfazer Vínculo</source>
        <translation>Undo Link</translation>
    </message>
    <message>
        <source>Vincular Recebimento</source>
        <translation>Link Receiving</translation>
    </message>
    <message>
        <source>Operação não permitida! Ordem de Compra Liberada para Faturamento!</source>
        <translation>Operation not allowed! Purchase order released for billing!</translation>
    </message>
    <message>
        <source>Informe a Ordem de Recebimento!</source>
        <translation>Give the receiving order!</translation>
    </message>
    <message>
        <source>Gera Título</source>
        <translation>Generate title</translation>
    </message>
    <message>
        <source>Modifica Título</source>
        <translation>Change title</translation>
    </message>
    <message>
        <source>Sim</source>
        <translation>Yes</translation>
    </message>
    <message>
        <source>Não</source>
        <translation>No</translation>
    </message>
    <message>
        <source>ATENÇÃO: É necessário desfazer os acertos referentes à esta Ordem de Compra para incluir ou modificar Adiantamento(s)! </source>
        <translation>ATTENTION: The settlements of this purchase order must be undone to add or change advances! </translation>
    </message>
    <message>
        <source>Para ICMS de COMPRA, é necessário que os dados do Favorecido estejam preenchidos corretamente! </source>
        <translation>For purchase ICMS the payee&apos;s data must be filled in correctly! </translation>
    </message>
    <message>
        <source>Conta Contábil inválida, não pertencente á empresa ou não visível no Módulo Financeiro! É necessário configurá-la no cadastro de Plano de Contas! </source>
        <translation>Invalid ledger account, not of the company or not visible to the Financial Module! It must be set up in the Chart of Accounts! </translation>
    </message>
    <message>
        <source>Deseja incluir no cadastro de contas correntes?</source>
        <translation>Add to the bank account register?</translation>
    </message>
    <message>
        <source>Este adiantamento não pode ser excluído, pois está vinculado a um Título a Pagar Baixado(Liquidado).</source>
        <translation>This advance cannot be deleted: it is linked to a settled (paid) payable title.</translation>
    </message>
    <message>
        <source>Titulo a Pagar Chave: </source>
        <translation>Payable title key: </translation>
    </message>
    <message>
        <source>Atenção! É necessário informar o campo &quot;Nº. Monitoramento TAC&quot; </source>
        <translation>Attention! The field &quot;TAC Monitoring No.&quot; must be given </translation>
    </message>
    <message>
        <source>Informe o pecuarista!!</source>
        <translation>Give the rancher!!</translation>
    </message>
    <message>
        <source>Atenção! Não é possivel alterar as informações pois o lote ja foi liberado para o Faturamento. Por favor, verifique.</source>
        <translation>Attention! The information cannot be changed because the lot was already released for Billing. Please check.</translation>
    </message>
    <message>
        <source>Quantidade maior que a permitida! </source>
        <translation>Quantity greater than allowed! </translation>
    </message>
    <message>
        <source>Para alterar o Valor unitário, é necessário informar a Justificativa! </source>
        <translation>To change the unit value, the justification must be given! </translation>
    </message>
</context>
<context>
    <name>TF_OrdemCompraDetalheJustificativa</name>
    <message>
        <source>É necessário informar a Justificativa! </source>
        <translation>The justification must be given! </translation>
    </message>
</context>
<context>
    <name>TF_OrdemCompraItens</name>
    <message>
        <source>Atenção! Esta espécie %1 está inativado no sistema!</source>
        <translation>Attention! The species %1 is inactive in the system!</translation>
    </message>
</context>
<context>
    <name>TF_OrdemCompraPesquisa</name>
    <message>
        <source>&lt;Todos&gt;</source>
        <translation>&lt;All&gt;</translation>
    </message>
    <message>
        <source>O Código selecionado não é um assessor válido! </source>
        <translation>The selected code is not a valid adviser! </translation>
    </message>
    <message>
        <source>O Código selecionado não é um pecuarista válido! </source>
        <translation>The selected code is not a valid rancher! </translation>
    </message>
</context>
<context>
    <name>TOrdemCompraAnimais</name>
    <message>
        <source>Ordem de Compra Animais não foi encontrada, Verifique.</source>
        <translation>Cattle purchase order not found, check.</translation>
    </message>
</context>
<context>
    <name>TReclassificacao</name>
    <message>
        <source>Não foi encontrado o item para a Reclassificacao informada: </source>
        <translation>No item was found for the given Reclassification: </translation>
    </message>
</context>
<context>
    <name>TRegrasOrdemCompra</name>
    <message>
        <source>Atenção! Não é permitido informar a Procedência %1 pois a Ordem de Compra %2 possui Recebimento sem Conferência de Assinatura ou com a Documentação Recusada.</source>
        <translation>Attention! The origin %1 cannot be given because purchase order %2 has a receiving without signature check or with rejected documents.</translation>
    </message>
    <message>
        <source>Atenção! Propriedade Rural Bloqueada!</source>
        <translation>Attention! Rural property blocked!</translation>
    </message>
    <message>
        <source>Motivo: </source>
        <translation>Reason: </translation>
    </message>
    <message>
        <source>Atenção</source>
        <translation>Attention</translation>
    </message>
    <message>
        <source>ATENÇÃO! Operação não Permitida!. Escala de Abate já fechada para essa Ordem de Compra, não será possivel alterar Pecuarista e Propriedade Rural.</source>
        <translation>ATTENTION! Operation not allowed! The slaughter schedule of this purchase order is closed; rancher and rural property cannot be changed.</translation>
    </message>
    <message>
        <source>ATENÇÃO! É necessário informar o Pecuarista!</source>
        <translation>ATTENTION! The rancher must be given!</translation>
    </message>
    <message>
        <source>ATENÇÃO! É necessário informar a Propriedade Rural!</source>
        <translation>ATTENTION! The rural property must be given!</translation>
    </message>
    <message>
        <source>Já existe Recebimento para essa Ordem de Compra !</source>
        <translation>This purchase order already has a receiving!</translation>
    </message>
    <message>
        <source>Para alterar o Pecuarista e/ou Propriedade da Ordem de Compra, desmarque primeiro o flag de Fornecedor diferente no Recebimento!</source>
        <translation>To change the rancher and/or property of the purchase order, first clear the different-supplier flag on the receiving!</translation>
    </message>
    <message>
        <source>ATENÇÃO! O CNPJ do Pecuarista não está ativo. Por favor, verifique e tente novamente.</source>
        <translation>ATTENTION! The rancher&apos;s CNPJ is not active. Please check and try again.</translation>
    </message>
    <message>
        <source>ATENÇÃO! Não foi possível verificar o status do CNPJ. Algum problema de conexão ocorreu. Por favor, tente novamente mais tarde.</source>
        <translation>ATTENTION! The CNPJ status could not be checked. A connection problem occurred. Please try again later.</translation>
    </message>
    <message>
        <source>Será necessário atualizar o Pecuarista e/ou Propriedade em todos os Recebimentos e Notas Fiscais desta Ordem de Compra. Deseja continuar?</source>
        <translation>The rancher and/or property will have to be updated on every receiving and fiscal note of this purchase order. Continue?</translation>
    </message>
    <message>
        <source>Operação não Permitida!</source>
        <translation>Operation not allowed!</translation>
    </message>
    <message>
        <source>Ordem de Compra Faturada!</source>
        <translation>Purchase order invoiced!</translation>
    </message>
    <message>
        <source>A Data do Abate não poderá ser maior que a Data de Validade da Ordem de Compra!</source>
        <translation>The slaughter date cannot be after the purchase order&apos;s validity date!</translation>
    </message>
    <message>
        <source>A Data do Abate deve estar entre: %1 A %2</source>
        <translation>The slaughter date must lie between: %1 and %2</translation>
    </message>
    <message>
        <source>Não é possivel efetuar a compra para este pecuarista! </source>
        <translation>Cannot buy from this rancher! </translation>
    </message>
    <message>
        <source>A propriedade rural não possui o Cadastro Ambiental.</source>
        <translation>The rural property has no environmental register.</translation>
    </message>
    <message>
        <source>A propriedade rural não possui o Comprador Informado.</source>
        <translation>The rural property has no buyer given.</translation>
    </message>
    <message>
        <source>Não existe parametros de Ordem de Compra de Gado configurado para a empresa %1.</source>
        <translation>No cattle purchase order parameters are set up for company %1.</translation>
    </message>
    <message>
        <source>Não existe parametros de Compra de Gado configurado para a empresa %1.</source>
        <translation>No cattle purchase parameters are set up for company %1.</translation>
    </message>
    <message>
        <source>É Necessário Cadastrar um Almoxarifado do tipo &quot;Estoque de Terceiro&quot; para o Pecuarista %1 - %2</source>
        <translation>A warehouse of the kind &quot;Third-party stock&quot; must be registered for rancher %1 - %2</translation>
    </message>
    <message>
        <source>Atenção! O sistema está configurado para &quot;Utilizar Rastreabilidade&quot;, portanto é obrigatório informar a procedência para todas as compras efetuadas, mesmo não sendo animais Rastreados!</source>
        <translation>Attention! The system is set to &quot;Use traceability&quot;, so every purchase must give its origin, even for untraced cattle!</translation>
    </message>
    <message>
        <source>A empresa da Ordem de Compra está com o parâmetro &quot;Habilitado Exportação para União Européia&quot; marcado.</source>
        <translation>The purchase order&apos;s company has the parameter &quot;Cleared for export to the European Union&quot; set.</translation>
    </message>
    <message>
        <source>É obrigatório informar a PROCEDÊNCIA neste caso.</source>
        <translation>The ORIGIN must be given in this case.</translation>
    </message>
    <message>
        <source>Atenção! Esse Assessor Pecuário encontra-se inativado no Sistema. Verificar o Cadastro de Entidades! </source>
        <translation>Attention! This Cattle Adviser is inactive in the System. Check the Entity Register! </translation>
    </message>
    <message>
        <source>Atenção! Esse Pecuarista encontra-se inativado no Sistema. Verificar o Cadastro de Entidades! </source>
        <translation>Attention! This Rancher is inactive in the System. Check the Entity Register! </translation>
    </message>
    <message>
        <source>Atenção! Não existe tabela de Preço vigente na data %1. Por favor verifique!</source>
        <translation>Attention! No price table is in force on %1. Please check!</translation>
    </message>
    <message>
        <source>Atenção! A Propriedade Rural do Recebimento não pode ser igual a da Negociação. Por favor verifique!</source>
        <translation>Attention! The receiving&apos;s rural property cannot be the negotiation&apos;s. Please check!</translation>
    </message>
    <message>
        <source>ATENÇÃO! A proriedade rural informada não pertence a este produtor.</source>
        <translation>ATTENTION! The rural property given does not belong to this producer.</translation>
    </message>
</context>
<context>
    <name>TRelatorioOrdemCompra</name>
    <message>
        <source>Ordem de Compra Nº</source>
        <translation>Purchase Order No.</translation>
    </message>
    <message>
        <source>Empresa:</source>
        <translation>Company:</translation>
    </message>
    <message>
        <source>Endereço:</source>
        <translation>Address:</translation>
    </message>
    <message>
        <source>Município:</source>
        <translation>City:</translation>
    </message>
    <message>
        <source>Fone/Fax:</source>
        <translation>Phone/Fax:</translation>
    </message>
    <message>
        <source>CNPJ / I.E.</source>
        <translation>CNPJ / State reg.</translation>
    </message>
    <message>
        <source>Ordem de Compra </source>
        <translation>Purchase Order </translation>
    </message>
    <message>
        <source>Emissão:</source>
        <translation>Issued:</translation>
    </message>
    <message>
        <source>Assessor:</source>
        <translation>Adviser:</translation>
    </message>
    <message>
        <source>Pecuarista:</source>
        <translation>Rancher:</translation>
    </message>
    <message>
        <source>Propriedade:</source>
        <translation>Property:</translation>
    </message>
    <message>
        <source>CNPJ:</source>
        <translation>CNPJ:</translation>
    </message>
    <message>
        <source>I.E.:</source>
        <translation>State reg.:</translation>
    </message>
    <message>
        <source>Cidade:</source>
        <translation>City:</translation>
    </message>
    <message>
        <source>Cep:</source>
        <translation>Postal code:</translation>
    </message>
    <message>
        <source>Fone:</source>
        <translation>Phone:</translation>
    </message>
    <message>
        <source>Fax:</source>
        <translation>Fax:</translation>
    </message>
    <message>
        <source>Transportadora:</source>
        <translation>Carrier:</translation>
    </message>
    <message>
        <source>Qtde. Veículos:</source>
        <translation>Vehicles:</translation>
    </message>
    <message>
        <source>Frete:</source>
        <translation>Freight:</translation>
    </message>
    <message>
        <source>KM Total:</source>
        <translation>Total km:</translation>
    </message>
    <message>
        <source>Observações Gerais</source>
        <translation>General remarks</translation>
    </message>
    <message>
        <source>Observações Recebimento</source>
        <translation>Receiving remarks</translation>
    </message>
    <message>
        <source>Justificativa Negociação Acima da Tolerância da Tabela de Preços</source>
        <translation>Justification of a negotiation above the price table&apos;s tolerance</translation>
    </message>
    <message>
        <source>Espécie do Gado</source>
        <translation>Cattle Species</translation>
    </message>
    <message>
        <source>Quantidade</source>
        <translation>Quantity</translation>
    </message>
    <message>
        <source>Média de Peso</source>
        <translation>Average Weight</translation>
    </message>
    <message>
        <source>Valor Unitário</source>
        <translation>Unit Value</translation>
    </message>
    <message>
        <source>Valor Item</source>
        <translation>Item value</translation>
    </message>
    <message>
        <source>Valor Tabela</source>
        <translation>Table value</translation>
    </message>
    <message>
        <source>Tolerância</source>
        <translation>Tolerance</translation>
    </message>
    <message>
        <source>Valor Pauta</source>
        <translation>Tax List Value</translation>
    </message>
    <message>
        <source>Valor Arroba</source>
        <translation>Value per arroba</translation>
    </message>
    <message>
        <source>Totais</source>
        <translation>Totals</translation>
    </message>
    <message>
        <source>Adiantamentos</source>
        <translation>Advances</translation>
    </message>
    <message>
        <source>Data</source>
        <translation>Date</translation>
    </message>
    <message>
        <source>Tipo</source>
        <translation>Type</translation>
    </message>
    <message>
        <source>Favorecido</source>
        <translation>Payee</translation>
    </message>
    <message>
        <source>Banco</source>
        <translation>Bank</translation>
    </message>
    <message>
        <source>Agência</source>
        <translation>Branch</translation>
    </message>
    <message>
        <source>Conta Corrente</source>
        <translation>Account</translation>
    </message>
    <message>
        <source>Valor</source>
        <translation>Value</translation>
    </message>
    <message>
        <source>Total Adiantamento</source>
        <translation>Total advances</translation>
    </message>
    <message>
        <source>Ordem de Compra</source>
        <translation>Purchase Order</translation>
    </message>
    <message>
        <source>%1 de %2</source>
        <translation>%1 of %2</translation>
    </message>
    <message>
        <source>Emissão</source>
        <translation>Issue</translation>
    </message>
</context>
<context>
    <name>TCF_OrdemCompraContaFavorecido</name>
    <message>
        <source>Contas Bancárias do Favorecido</source>
        <translation>Payee Bank Accounts</translation>
    </message>
    <message>
        <source>&amp;Grava</source>
        <translation>&amp;Save</translation>
    </message>
    <message>
        <source>Gravar e fechar a tela</source>
        <translation>Save and close the window</translation>
    </message>
    <message>
        <source>&amp;Sair</source>
        <translation>&amp;Exit</translation>
    </message>
    <message>
        <source>Fechar a janela</source>
        <translation>Close the window</translation>
    </message>
    <message>
        <source> Favorecido </source>
        <translation> Payee </translation>
    </message>
    <message>
        <source>Banco</source>
        <translation>Bank</translation>
    </message>
    <message>
        <source>Pesquisa Bancos</source>
        <translation>Search banks</translation>
    </message>
    <message>
        <source>Contas...</source>
        <translation>Accounts...</translation>
    </message>
    <message>
        <source>Agência</source>
        <translation>Branch</translation>
    </message>
    <message>
        <source>Dígito</source>
        <translation>Digit</translation>
    </message>
    <message>
        <source>Conta</source>
        <translation>Account</translation>
    </message>
    <message>
        <source>Nome</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Tipo</source>
        <translation>Type</translation>
    </message>
    <message>
        <source>Conta Corrente</source>
        <translation>Checking Account</translation>
    </message>
    <message>
        <source>Conta Poupança</source>
        <translation>Savings Account</translation>
    </message>
    <message>
        <source>Tipo Favorecido</source>
        <translation>Payee Type</translation>
    </message>
    <message>
        <source>Pessoa Jurídica</source>
        <translation>Company</translation>
    </message>
    <message>
        <source>Pessoa Física</source>
        <translation>Individual</translation>
    </message>
    <message>
        <source>CNPJ/CPF</source>
        <translation>CNPJ/CPF</translation>
    </message>
</context>
<context>
    <name>TF_OrdemCompraContaFavorecido</name>
    <message>
        <source>Atenção! Conta Corrente do Favorecido esta Inativa no Cadastro de Fornecedor! Não pode ser utilizada, por favor verifique.</source>
        <translation>Attention! The payee&apos;s account is inactive in the supplier register! It cannot be used, please check.</translation>
    </message>
    <message>
        <source>Atenção</source>
        <translation>Attention</translation>
    </message>
    <message>
        <source>CNPJ</source>
        <translation>CNPJ</translation>
    </message>
    <message>
        <source>CPF</source>
        <translation>CPF</translation>
    </message>
    <message>
        <source>Este Banco não existe!</source>
        <translation>This bank does not exist!</translation>
    </message>
</context>
<context>
    <name>TCF_OrdemCompraAdiantamento</name>
    <message>
        <source>Adiantamentos</source>
        <translation>Advances</translation>
    </message>
    <message>
        <source>Data Pagamento</source>
        <translation>Payment Date</translation>
    </message>
    <message>
        <source>Valor</source>
        <translation>Value</translation>
    </message>
    <message>
        <source>Tipo</source>
        <translation>Type</translation>
    </message>
    <message>
        <source>Deduzir do Acerto Final</source>
        <translation>Deduct from the Final Settlement</translation>
    </message>
    <message>
        <source>Espécie do Título</source>
        <translation>Title Kind</translation>
    </message>
    <message>
        <source>Empenho</source>
        <translation>Commitment</translation>
    </message>
    <message>
        <source>Empresa</source>
        <translation>Company</translation>
    </message>
    <message>
        <source>Local</source>
        <translation>Local</translation>
    </message>
    <message>
        <source>Favorecido</source>
        <translation>Payee</translation>
    </message>
    <message>
        <source>Atualizar Conta no Cadastro do Fornecedor</source>
        <translation>Update the Account in the Supplier Record</translation>
    </message>
    <message>
        <source>Banco</source>
        <translation>Bank</translation>
    </message>
    <message>
        <source>Pesquisa Bancos</source>
        <translation>Search banks</translation>
    </message>
    <message>
        <source>Contas...</source>
        <translation>Accounts...</translation>
    </message>
    <message>
        <source>Agência</source>
        <translation>Branch</translation>
    </message>
    <message>
        <source>Dígito</source>
        <translation>Digit</translation>
    </message>
    <message>
        <source>Conta</source>
        <translation>Account</translation>
    </message>
    <message>
        <source>Nome</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Conta Corrente</source>
        <translation>Checking Account</translation>
    </message>
    <message>
        <source>Conta Poupança</source>
        <translation>Savings Account</translation>
    </message>
    <message>
        <source>Tipo Favorecido</source>
        <translation>Payee Type</translation>
    </message>
    <message>
        <source>Pessoa Jurídica</source>
        <translation>Company</translation>
    </message>
    <message>
        <source>Pessoa Física</source>
        <translation>Individual</translation>
    </message>
    <message>
        <source>CNPJ/CPF</source>
        <translation>CNPJ/CPF</translation>
    </message>
    <message>
        <source>&amp;Imprimir</source>
        <translation>&amp;Print</translation>
    </message>
    <message>
        <source>Imprimir</source>
        <translation>Print</translation>
    </message>
</context>
<context>
    <name>TF_OrdemCompraAdiantamento</name>
    <message>
        <source>Conta Contábil</source>
        <translation>Ledger Account</translation>
    </message>
    <message>
        <source>Empenho</source>
        <translation>Commitment</translation>
    </message>
    <message>
        <source>Atenção! Conta Corrente do Favorecido esta Inativa no Cadastro de Fornecedor! Não pode ser utilizada, por favor verifique.</source>
        <translation>Attention! The payee&apos;s account is inactive in the supplier register! It cannot be used, please check.</translation>
    </message>
    <message>
        <source>Atenção</source>
        <translation>Attention</translation>
    </message>
    <message>
        <source>Atenção! Nome do Favorecido não informado!</source>
        <translation>Attention! Payee&apos;s name not given!</translation>
    </message>
    <message>
        <source>Atenção! Banco do Favorecido não informado!</source>
        <translation>Attention! Payee&apos;s bank not given!</translation>
    </message>
    <message>
        <source>Atenção! Agência do Favorecido não informado!</source>
        <translation>Attention! Payee&apos;s branch not given!</translation>
    </message>
    <message>
        <source>Atenção! Conta Corrente do Favorecido não informado!</source>
        <translation>Attention! Payee&apos;s account not given!</translation>
    </message>
    <message>
        <source>Adiantamento Ordem Compra Matéria-Prima</source>
        <translation>Raw Material Purchase Order Advance</translation>
    </message>
    <message>
        <source>Adiantamento da Ordem de Compra:</source>
        <translation>Advance of the Purchase Order:</translation>
    </message>
    <message>
        <source>Assessor Pecuário:</source>
        <translation>Cattle Adviser:</translation>
    </message>
    <message>
        <source>Pecuarista:</source>
        <translation>Rancher:</translation>
    </message>
    <message>
        <source>Propriedade:</source>
        <translation>Property:</translation>
    </message>
    <message>
        <source>Data Pagamentoto:</source>
        <translation>Payment Date:</translation>
    </message>
    <message>
        <source>Tipo:</source>
        <translation>Type:</translation>
    </message>
    <message>
        <source>Valor:</source>
        <translation>Value:</translation>
    </message>
    <message>
        <source>Espécie Título:</source>
        <translation>Title Kind:</translation>
    </message>
    <message>
        <source>Conta Contábil:</source>
        <translation>Ledger Account:</translation>
    </message>
    <message>
        <source>Local:</source>
        <translation>Local:</translation>
    </message>
    <message>
        <source>Favorecido</source>
        <translation>Payee</translation>
    </message>
    <message>
        <source>Nome:</source>
        <translation>Name:</translation>
    </message>
    <message>
        <source>Banco:</source>
        <translation>Bank:</translation>
    </message>
    <message>
        <source>Agência:</source>
        <translation>Branch:</translation>
    </message>
    <message>
        <source>Dígito:</source>
        <translation>Digit:</translation>
    </message>
    <message>
        <source>Conta:</source>
        <translation>Account:</translation>
    </message>
    <message>
        <source>CNPJ/CPF:</source>
        <translation>CNPJ/CPF:</translation>
    </message>
    <message>
        <source>Conta Poupança</source>
        <translation>Savings Account</translation>
    </message>
    <message>
        <source>Conta Corrente</source>
        <translation>Checking Account</translation>
    </message>
    <message>
        <source>Emissão</source>
        <translation>Issued</translation>
    </message>
    <message>
        <source>%1 de %2</source>
        <translation>%1 of %2</translation>
    </message>
</context>
<context>
    <name>purchase::Favorecido</name>
    <message>
        <source>CNPJ</source>
        <translation>CNPJ</translation>
    </message>
    <message>
        <source>CPF</source>
        <translation>CPF</translation>
    </message>
    <message>
        <source>Este Banco não existe!</source>
        <translation>This bank does not exist!</translation>
    </message>
</context>
<context>
    <name>TCF_AlteraEscalaAbate</name>
    <message>
        <source>Altera Escala de Abate</source>
        <translation>Change Slaughter Schedule</translation>
    </message>
    <message>
        <source>Linha Produção</source>
        <translation>Production Line</translation>
    </message>
    <message>
        <source>Data do Abate</source>
        <translation>Slaughter Date</translation>
    </message>
    <message>
        <source>Sequência</source>
        <translation>Sequence</translation>
    </message>
    <message>
        <source>Lote</source>
        <translation>Lot</translation>
    </message>
    <message>
        <source>Curral</source>
        <translation>Pen</translation>
    </message>
    <message>
        <source>O. Compra</source>
        <translation>P. Order</translation>
    </message>
    <message>
        <source>Pecuarista</source>
        <translation>Rancher</translation>
    </message>
    <message>
        <source>Observação</source>
        <translation>Observation</translation>
    </message>
    <message>
        <source>Espécie</source>
        <translation>Species</translation>
    </message>
    <message>
        <source>Qtd. Prevista</source>
        <translation>Forecast Qty.</translation>
    </message>
    <message>
        <source>Quantidade</source>
        <translation>Quantity</translation>
    </message>
    <message>
        <source>Adianta Ordem de Abate do Lote Selecinado</source>
        <translation>Moves the Selected Lot Earlier in the Kill Order</translation>
    </message>
    <message>
        <source>Retarda a Sequência de Abate do Lote Selecionado</source>
        <translation>Moves the Selected Lot Later in the Kill Order</translation>
    </message>
    <message>
        <source>Bois</source>
        <translation>Steers</translation>
    </message>
    <message>
        <source>Vacas</source>
        <translation>Cows</translation>
    </message>
    <message>
        <source>Total Previsto</source>
        <translation>Forecast Total</translation>
    </message>
    <message>
        <source>Total de Gado</source>
        <translation>Total Cattle</translation>
    </message>
</context>
<context>
    <name>TCF_GeraPesagemCarcaca</name>
    <message>
        <source>Gera Pesagem das Carcaças</source>
        <translation>Generate Carcass Weighings</translation>
    </message>
    <message>
        <source>&amp;Executa</source>
        <translation>&amp;Run</translation>
    </message>
    <message>
        <source>&amp;Desfazer</source>
        <translation>&amp;Undo</translation>
    </message>
    <message>
        <source>Ordem Compra</source>
        <translation>Purchase Order</translation>
    </message>
    <message>
        <source>Data Abate</source>
        <translation>Slaughter Date</translation>
    </message>
    <message>
        <source>Lote</source>
        <translation>Lot</translation>
    </message>
    <message>
        <source>Quantidade Cabeças</source>
        <translation>Number of Heads</translation>
    </message>
    <message>
        <source>Espécie</source>
        <translation>Species</translation>
    </message>
    <message>
        <source>Pesquisa Espécie Gado</source>
        <translation>Search Cattle Species</translation>
    </message>
    <message>
        <source>Média</source>
        <translation>Average</translation>
    </message>
    <message>
        <source>Kg</source>
        <translation>Kg</translation>
    </message>
</context>
<context>
    <name>TCF_LoteAbateQuantidadeMortos</name>
    <message>
        <source>Quantidade Animais Mortos Lote</source>
        <translation>Dead Animals of the Lot</translation>
    </message>
    <message>
        <source>Quantidade Animais</source>
        <translation>Number of Animals</translation>
    </message>
    <message>
        <source>Peso</source>
        <translation>Weight</translation>
    </message>
    <message>
        <source>Mortos Viagem</source>
        <translation>Dead in Transit</translation>
    </message>
    <message>
        <source>Mortos Sequestro</source>
        <translation>Dead in Quarantine</translation>
    </message>
    <message>
        <source>Total Mortos</source>
        <translation>Total Dead</translation>
    </message>
</context>
<context>
    <name>TCF_OrdemCompraFecharPrevisaoEscala</name>
    <message>
        <source>Fechar Previsão de Abate</source>
        <translation>Close Slaughter Forecast</translation>
    </message>
    <message>
        <source>Data Abate</source>
        <translation>Slaughter Date</translation>
    </message>
</context>
<context>
    <name>TCF_OrdemCompraReprogramar</name>
    <message>
        <source>Reprogramar para Nova Data de Abate</source>
        <translation>Reschedule to a New Slaughter Date</translation>
    </message>
    <message>
        <source>&amp;Reprogramar</source>
        <translation>&amp;Reschedule</translation>
    </message>
    <message>
        <source>Nova Data de Abate</source>
        <translation>New Slaughter Date</translation>
    </message>
    <message>
        <source>Data Embarque</source>
        <translation>Shipping Date</translation>
    </message>
</context>
<context>
    <name>TCF_ReclassificacaoPesagens</name>
    <message>
        <source>Reclassificação Pesagens</source>
        <translation>Weighing Reclassification</translation>
    </message>
    <message>
        <source>&amp;Confirmar Alterações</source>
        <translation>&amp;Confirm Changes</translation>
    </message>
    <message>
        <source>&amp;Encerrar Lote</source>
        <translation>&amp;Close Lot</translation>
    </message>
    <message>
        <source>Seq.</source>
        <translation>Seq.</translation>
    </message>
    <message>
        <source>Espécie</source>
        <translation>Species</translation>
    </message>
    <message>
        <source>Tipificação</source>
        <translation>Grade</translation>
    </message>
    <message>
        <source>Qualidade</source>
        <translation>Quality</translation>
    </message>
    <message>
        <source>Peso Banda A</source>
        <translation>Side A Weight</translation>
    </message>
    <message>
        <source>Peso Banda B</source>
        <translation>Side B Weight</translation>
    </message>
    <message>
        <source>Peso Total</source>
        <translation>Total Weight</translation>
    </message>
    <message>
        <source>Classificação Pesagem</source>
        <translation>Weighing Class</translation>
    </message>
</context>
<context>
    <name>TF_GeraPesagemCarcaca</name>
    <message>
        <source>Valor ultrapassa a Quantidade de Cabeças existente no Lote!</source>
        <translation>The value exceeds the Number of Heads in the Lot!</translation>
    </message>
    <message>
        <source>Classificação Pesagem não localizada! Espécie: %1 Peso: %2 Empresa: %3</source>
        <translation>Weighing Class not found! Species: %1 Weight: %2 Company: %3</translation>
    </message>
    <message>
        <source>É necessário informar os parâmetros!</source>
        <translation>The parameters must be given!</translation>
    </message>
    <message>
        <source>Deseja Gerar Pesagens para o Lote selecionado?</source>
        <translation>Do you want to Generate Weighings for the selected Lot?</translation>
    </message>
    <message>
        <source>Já existem Pesagens para o Lote selecionado, deseja substituí-las?</source>
        <translation>Weighings already exist for the selected Lot, do you want to replace them?</translation>
    </message>
    <message>
        <source>Processamento Concluído com Sucesso! </source>
        <translation>Processing Completed Successfully! </translation>
    </message>
    <message>
        <source>Deseja Desfazer o Processo? </source>
        <translation>Do you want to Undo the Process? </translation>
    </message>
</context>
<context>
    <name>TF_LoteAbateQuantidadeMortos</name>
    <message>
        <source>Atenção! Não existe Destino parametrizado para Animais Mortos em Viagem nos Parametros de Compra Gado! Verifique!</source>
        <translation>Attention! There is no Destination set for Animals Dead in Transit in the Cattle Purchase Parameters! Check!</translation>
    </message>
    <message>
        <source>Atenção! Não existe Destino parametrizado para Animais Mortos em Sequestro nos Parametros de Compra Gado! Verifique!</source>
        <translation>Attention! There is no Destination set for Animals Dead in Quarantine in the Cattle Purchase Parameters! Check!</translation>
    </message>
    <message>
        <source>Atenção! A quantidade de animais mortos em sequestro não confere com as pesagens cadastradas para este Lote! Verifique!</source>
        <translation>Attention! The number of animals dead in quarantine does not match the weighings recorded for this Lot! Check!</translation>
    </message>
    <message>
        <source>Atenção! A quantidade de animais mortos em Viagem não confere com as pesagens cadastradas para este Lote! Verifique!</source>
        <translation>Attention! The number of animals dead in Transit does not match the weighings recorded for this Lot! Check!</translation>
    </message>
    <message>
        <source>Operação não permitida! Quantidade de animais Pesadas(</source>
        <translation>Operation not allowed! Number of animals Weighed(</translation>
    </message>
    <message>
        <source>) ultrapassou a quantidade Recebida(</source>
        <translation>) exceeded the Received quantity(</translation>
    </message>
</context>
<context>
    <name>TF_OrdemCompraAlteraEscalaAbate</name>
    <message>
        <source>O Lote não pode ser excluído.</source>
        <translation>The Lot cannot be deleted.</translation>
    </message>
    <message>
        <source>Verifique na Escala do Abate a Alocação de Currais</source>
        <translation>Check the Pen Allocation in the Slaughter Schedule</translation>
    </message>
    <message>
        <source>Atenção</source>
        <translation>Attention</translation>
    </message>
</context>
<context>
    <name>TF_OrdemCompraDetalheRomaneioAbate</name>
    <message>
        <source>Romaneio Abate</source>
        <translation>Slaughter Tally</translation>
    </message>
    <message>
        <source>Data Abate</source>
        <translation>Slaughter Date</translation>
    </message>
    <message>
        <source>Ordem de Compra</source>
        <translation>Purchase Order</translation>
    </message>
    <message>
        <source>Lote</source>
        <translation>Lot</translation>
    </message>
    <message>
        <source>Sequência</source>
        <translation>Sequence</translation>
    </message>
    <message>
        <source>Fornecedor</source>
        <translation>Supplier</translation>
    </message>
    <message>
        <source>Município</source>
        <translation>Municipality</translation>
    </message>
    <message>
        <source>Assessor Pecuário</source>
        <translation>Cattle Adviser</translation>
    </message>
    <message>
        <source>NF Produtor</source>
        <translation>Producer Note</translation>
    </message>
    <message>
        <source>GTA</source>
        <translation>GTA</translation>
    </message>
    <message>
        <source>Seq.</source>
        <translation>Seq.</translation>
    </message>
    <message>
        <source>Peso</source>
        <translation>Weight</translation>
    </message>
    <message>
        <source>Sexo</source>
        <translation>Sex</translation>
    </message>
    <message>
        <source>Idade</source>
        <translation>Age</translation>
    </message>
    <message>
        <source>Tipificação</source>
        <translation>Grade</translation>
    </message>
    <message>
        <source>Qualidade</source>
        <translation>Quality</translation>
    </message>
    <message>
        <source>Classificação</source>
        <translation>Class</translation>
    </message>
    <message>
        <source>Ocorrência</source>
        <translation>Occurrence</translation>
    </message>
    <message>
        <source>Destino</source>
        <translation>Destination</translation>
    </message>
    <message>
        <source>Câmara</source>
        <translation>Chamber</translation>
    </message>
    <message>
        <source>KESTROVA Software</source>
        <translation>KESTROVA Software</translation>
    </message>
    <message>
        <source>Emissão:</source>
        <translation>Issued:</translation>
    </message>
    <message>
        <source>Pag.:</source>
        <translation>Page:</translation>
    </message>
    <message>
        <source>Ocorrências Abate</source>
        <translation>Slaughter Occurrences</translation>
    </message>
    <message>
        <source>Espécie</source>
        <translation>Species</translation>
    </message>
    <message>
        <source>Descrição</source>
        <translation>Description</translation>
    </message>
    <message>
        <source>Desconto (Kg)</source>
        <translation>Discount (Kg)</translation>
    </message>
    <message>
        <source>Resumo do Abate</source>
        <translation>Slaughter Summary</translation>
    </message>
    <message>
        <source>Cabeças</source>
        <translation>Heads</translation>
    </message>
    <message>
        <source>Peso Bruto</source>
        <translation>Gross Weight</translation>
    </message>
    <message>
        <source>Ocorrências (Kg)</source>
        <translation>Occurrences (Kg)</translation>
    </message>
    <message>
        <source>Peso Líquido</source>
        <translation>Net Weight</translation>
    </message>
    <message>
        <source>Total Bruto</source>
        <translation>Gross Total</translation>
    </message>
    <message>
        <source>Funrural</source>
        <translation>Funrural</translation>
    </message>
    <message>
        <source>Fundesa</source>
        <translation>Fundesa</translation>
    </message>
    <message>
        <source>Valor Líquido</source>
        <translation>Net Value</translation>
    </message>
    <message>
        <source>Valor (</source>
        <translation>Value (</translation>
    </message>
    <message>
        <source>Resumo</source>
        <translation>Summary</translation>
    </message>
    <message>
        <source>Propriedade</source>
        <translation>Property</translation>
    </message>
    <message>
        <source>Frigorífico</source>
        <translation>Plant</translation>
    </message>
    <message>
        <source>Quebra</source>
        <translation>Shrink</translation>
    </message>
    <message>
        <source>Peso Carcaça</source>
        <translation>Carcass Weight</translation>
    </message>
    <message>
        <source>Peso Balança</source>
        <translation>Scale Weight</translation>
    </message>
    <message>
        <source>Peso Liquido</source>
        <translation>Net Weight</translation>
    </message>
    <message>
        <source>Média Peso Liquido</source>
        <translation>Average Net Weight</translation>
    </message>
    <message>
        <source>Rendimento/Quebra</source>
        <translation>Yield/Shrink</translation>
    </message>
</context>
<context>
    <name>TF_OrdemCompraFecharPrevisaoEscala</name>
    <message>
        <source>Não possui ordem de compra para esta data informada!</source>
        <translation>There is no purchase order for the date given!</translation>
    </message>
    <message>
        <source>É Necessário que todas as Ordens de Compra estejam fechadas, aprovadas ou recebidas! </source>
        <translation>All Purchase Orders must be closed, approved or received! </translation>
    </message>
    <message>
        <source>É Necessário informar a Data do Abate!</source>
        <translation>The Slaughter Date must be given!</translation>
    </message>
    <message>
        <source>&amp;Fechar Previsão Abate</source>
        <translation>&amp;Close Slaughter Forecast</translation>
    </message>
    <message>
        <source>Deseja Fechar a Previsão da Escala de Abate?</source>
        <translation>Do you want to Close the Slaughter Schedule Forecast?</translation>
    </message>
    <message>
        <source>Deseja Reabrir a Previsão da Escala de Abate?</source>
        <translation>Do you want to Reopen the Slaughter Schedule Forecast?</translation>
    </message>
    <message>
        <source>Não é permitido reabrir a previsão de abate, pois a escala já está fechada! </source>
        <translation>Reopening the slaughter forecast is not allowed: the schedule is already closed! </translation>
    </message>
    <message>
        <source>Erro ao Fechar Escala: </source>
        <translation>Error Closing Schedule: </translation>
    </message>
</context>
<context>
    <name>TF_OrdemCompraReprogramar</name>
    <message>
        <source>É obrigatório informar a Nova Data de Abate!</source>
        <translation>The New Slaughter Date is required!</translation>
    </message>
    <message>
        <source>A Nova Data de Abate não pode ser menor que HOJE!</source>
        <translation>The New Slaughter Date cannot be earlier than TODAY!</translation>
    </message>
    <message>
        <source>É obrigatório informar a Data Embarque!</source>
        <translation>The Shipping Date is required!</translation>
    </message>
    <message>
        <source>A Data Embarque não pode ser menor que HOJE!</source>
        <translation>The Shipping Date cannot be earlier than TODAY!</translation>
    </message>
    <message>
        <source>Operação não permitida! O Abate da Ordem de Compra já foi iniciado!</source>
        <translation>Operation not allowed! The Purchase Order's Slaughter has already started!</translation>
    </message>
    <message>
        <source>Operação não permitida! A Negociação Mercado Futuro já foi aceita pelo produtor!</source>
        <translation>Operation not allowed! The Future Market Negotiation has already been accepted by the producer!</translation>
    </message>
    <message>
        <source>Deseja mover a ordem de compra para nova data informada?</source>
        <translation>Do you want to move the purchase order to the new date given?</translation>
    </message>
    <message>
        <source>Não foi possível realizar a repromagração porque não há </source>
        <translation>The rescheduling could not be done because there is no </translation>
    </message>
    <message>
        <source>Caixa Disponível</source>
        <translation>Available Cash</translation>
    </message>
    <message>
        <source> em </source>
        <translation> on </translation>
    </message>
    <message>
        <source>Falha ao Reprogramar a Ordem de Compra!</source>
        <translation>Failed to Reschedule the Purchase Order!</translation>
    </message>
    <message>
        <source>Erro: </source>
        <translation>Error: </translation>
    </message>
</context>
<context>
    <name>TF_ReclassificacaoPesagens</name>
    <message>
        <source>Espécie é um campo obrigatório. Por favor, verifique!</source>
        <translation>Species is a required field. Please check!</translation>
    </message>
    <message>
        <source>Tipificação é um campo obrigatório. Por favor, verifique!</source>
        <translation>Grade is a required field. Please check!</translation>
    </message>
    <message>
        <source>Qualidade é um campo obrigatório. Por favor, verifique!</source>
        <translation>Quality is a required field. Please check!</translation>
    </message>
    <message>
        <source>Tipificação é campo obrigatório. Por favor, verifique!</source>
        <translation>Grade is a required field. Please check!</translation>
    </message>
    <message>
        <source>Classificação da Pesagem é um campo obrigatório. Por favor, verifique!</source>
        <translation>The Weighing Class is a required field. Please check!</translation>
    </message>
    <message>
        <source>Atenção! Classificação Pesagem não localizada! Espécie: </source>
        <translation>Attention! Weighing Class not found! Species: </translation>
    </message>
    <message>
        <source> Peso: </source>
        <translation> Weight: </translation>
    </message>
    <message>
        <source> Empresa: </source>
        <translation> Company: </translation>
    </message>
    <message>
        <source>Deseja Encerrar o Lote?</source>
        <translation>Do you want to Close the Lot?</translation>
    </message>
    <message>
        <source>Atenção!</source>
        <translation>Attention!</translation>
    </message>
    <message>
        <source>Este Lote já foi encerrado.</source>
        <translation>This Lot has already been closed.</translation>
    </message>
    <message>
        <source>Atenção</source>
        <translation>Attention</translation>
    </message>
    <message>
        <source>As alterações realizadas não serão salvas. Deseja realmente sair?</source>
        <translation>The changes made will not be saved. Do you really want to leave?</translation>
    </message>
</context>
<context>
    <name>TRomaneioAbate</name>
    <message>
        <source>Romaneo de Faena</source>
        <translation>Slaughter Tally</translation>
    </message>
    <message>
        <source>Romaneio de Abate</source>
        <translation>Slaughter Tally</translation>
    </message>
    <message>
        <source>Pecuarista:</source>
        <translation>Rancher:</translation>
    </message>
    <message>
        <source>Propriedade:</source>
        <translation>Property:</translation>
    </message>
    <message>
        <source>Endereço:</source>
        <translation>Address:</translation>
    </message>
    <message>
        <source>Cidade:</source>
        <translation>City:</translation>
    </message>
    <message>
        <source>Quantidade:</source>
        <translation>Quantity:</translation>
    </message>
    <message>
        <source>Lote:</source>
        <translation>Lot:</translation>
    </message>
    <message>
        <source>Curral:</source>
        <translation>Pen:</translation>
    </message>
    <message>
        <source>OC:</source>
        <translation>PO:</translation>
    </message>
    <message>
        <source>Moeda:</source>
        <translation>Currency:</translation>
    </message>
    <message>
        <source>Data de Abate:</source>
        <translation>Slaughter Date:</translation>
    </message>
    <message>
        <source>Estabelecimento:</source>
        <translation>Establishment:</translation>
    </message>
    <message>
        <source>Categoria</source>
        <translation>Category</translation>
    </message>
    <message>
        <source>CG</source>
        <translation>CG</translation>
    </message>
    <message>
        <source>Banda Um</source>
        <translation>Side One</translation>
    </message>
    <message>
        <source>Kilos</source>
        <translation>Kilos</translation>
    </message>
    <message>
        <source>Banda Dois</source>
        <translation>Side Two</translation>
    </message>
    <message>
        <source>Total</source>
        <translation>Total</translation>
    </message>
    <message>
        <source>Desde</source>
        <translation>From</translation>
    </message>
    <message>
        <source>Até</source>
        <translation>To</translation>
    </message>
    <message>
        <source>Kestrova - Sistemas Corporativos</source>
        <translation>Kestrova - Corporate Systems</translation>
    </message>
    <message>
        <source>Usuário: </source>
        <translation>User: </translation>
    </message>
    <message>
        <source>Emissão:</source>
        <translation>Issued:</translation>
    </message>
    <message>
        <source>Página %1 de %2</source>
        <translation>Page %1 of %2</translation>
    </message>
    <message>
        <source>TOTAL</source>
        <translation>TOTAL</translation>
    </message>
    <message>
        <source>Total Geral</source>
        <translation>Grand Total</translation>
    </message>
    <message>
        <source>Espécie</source>
        <translation>Species</translation>
    </message>
    <message>
        <source>Classificação Kg</source>
        <translation>Class Kg</translation>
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
        <source>Média</source>
        <translation>Average</translation>
    </message>
    <message>
        <source>Quantidade de Animais</source>
        <translation>Number of Animals</translation>
    </message>
    <message>
        <source>Kg</source>
        <translation>Kg</translation>
    </message>
    <message>
        <source>Data:</source>
        <translation>Date:</translation>
    </message>
    <message>
        <source>Espécie:</source>
        <translation>Species:</translation>
    </message>
    <message>
        <source>Destino:</source>
        <translation>Destination:</translation>
    </message>
    <message>
        <source>OBS:</source>
        <translation>NOTE:</translation>
    </message>
    <message>
        <source>UF:</source>
        <translation>State:</translation>
    </message>
    <message>
        <source>Hora:</source>
        <translation>Time:</translation>
    </message>
    <message>
        <source>Seq</source>
        <translation>Seq</translation>
    </message>
    <message>
        <source>Produto</source>
        <translation>Product</translation>
    </message>
    <message>
        <source>Peso A</source>
        <translation>Weight A</translation>
    </message>
    <message>
        <source>Peso B</source>
        <translation>Weight B</translation>
    </message>
    <message>
        <source>Peso Liquído</source>
        <translation>Net Weight</translation>
    </message>
    <message>
        <source>Peso @</source>
        <translation>Weight @</translation>
    </message>
    <message>
        <source>Qtd. de Animais:</source>
        <translation>Number of Animals:</translation>
    </message>
    <message>
        <source>Total Kg:</source>
        <translation>Total Kg:</translation>
    </message>
    <message>
        <source>Média Kg:</source>
        <translation>Average Kg:</translation>
    </message>
    <message>
        <source>Total @:</source>
        <translation>Total @:</translation>
    </message>
    <message>
        <source>Média por cabeça @:</source>
        <translation>Average per head @:</translation>
    </message>
    <message>
        <source>KESTROVA Software</source>
        <translation>KESTROVA Software</translation>
    </message>
    <message>
        <source>Nome Usuário:</source>
        <translation>User Name:</translation>
    </message>
    <message>
        <source>Pag.:</source>
        <translation>Page:</translation>
    </message>
    <message>
        <source>Classificação</source>
        <translation>Class</translation>
    </message>
    <message>
        <source>Qtd</source>
        <translation>Qty</translation>
    </message>
    <message>
        <source>Total@</source>
        <translation>Total@</translation>
    </message>
    <message>
        <source>Média@</source>
        <translation>Average@</translation>
    </message>
    <message>
        <source>Valor@</source>
        <translation>Value@</translation>
    </message>
    <message>
        <source>Total Produto:</source>
        <translation>Product Total:</translation>
    </message>
    <message>
        <source>Tipificação</source>
        <translation>Grade</translation>
    </message>
    <message>
        <source>Qualidade</source>
        <translation>Quality</translation>
    </message>
    <message>
        <source>Total Geral:</source>
        <translation>Grand Total:</translation>
    </message>
    <message>
        <source>Animal</source>
        <translation>Animal</translation>
    </message>
    <message>
        <source>Valor T.</source>
        <translation>Total Value</translation>
    </message>
    <message>
        <source>Total Romaneio</source>
        <translation>Tally Total</translation>
    </message>
    <message>
        <source>Condenados</source>
        <translation>Condemned</translation>
    </message>
    <message>
        <source>Media@</source>
        <translation>Average@</translation>
    </message>
    <message>
        <source>Total Condenados:</source>
        <translation>Total Condemned:</translation>
    </message>
</context>
<context>
    <name>TImpressaoRomaneio</name>
    <message>
        <source>Visualizar Tudo</source>
        <translation>Show All</translation>
    </message>
    <message>
        <source>Não há dados para impressão do relatório!</source>
        <translation>There is no data to print the report!</translation>
    </message>
</context>
<context>
    <name>TRomaneioAbateTexto</name>
    <message>
        <source>ROMANEIO DE ABATE</source>
        <translation>SLAUGHTER TALLY</translation>
    </message>
    <message>
        <source>LOTE......:</source>
        <translation>LOT.......:</translation>
    </message>
    <message>
        <source>DATA:</source>
        <translation>DATE:</translation>
    </message>
    <message>
        <source>IMPRESSO EM:</source>
        <translation>PRINTED ON: </translation>
    </message>
    <message>
        <source>PECUARISTA:</source>
        <translation>RANCHER:</translation>
    </message>
    <message>
        <source>USUARIO....:</source>
        <translation>USER.......:</translation>
    </message>
    <message>
        <source>FAZENDA...:</source>
        <translation>FARM......:</translation>
    </message>
    <message>
        <source>CIDADE.....:</source>
        <translation>CITY.......:</translation>
    </message>
    <message>
        <source>COMPRADOR.:</source>
        <translation>BUYER.....:</translation>
    </message>
    <message>
        <source>CONTRATO...:</source>
        <translation>CONTRACT...:</translation>
    </message>
    <message>
        <source>SEQ</source>
        <translation>SEQ</translation>
    </message>
    <message>
        <source>DESCRICAO</source>
        <translation>DESCRIPTION</translation>
    </message>
    <message>
        <source>BANDA1</source>
        <translation>SIDE1</translation>
    </message>
    <message>
        <source>BANDA2</source>
        <translation>SIDE2</translation>
    </message>
    <message>
        <source>PESO</source>
        <translation>WEIGHT</translation>
    </message>
    <message>
        <source>@/CAB</source>
        <translation>@/HD</translation>
    </message>
    <message>
        <source>DESTINO</source>
        <translation>DESTINATION</translation>
    </message>
    <message>
        <source>CLASSIFICACAO</source>
        <translation>CLASS</translation>
    </message>
    <message>
        <source>RESUMO DO ROMANEIO</source>
        <translation>TALLY SUMMARY</translation>
    </message>
    <message>
        <source>ESPECIE</source>
        <translation>SPECIES</translation>
    </message>
    <message>
        <source>CBCS</source>
        <translation>HDS</translation>
    </message>
    <message>
        <source>PESO BRUTO</source>
        <translation>GROSS WT.</translation>
    </message>
    <message>
        <source>QUEBRA</source>
        <translation>SHRINK</translation>
    </message>
    <message>
        <source>PESO LIQUIDO</source>
        <translation>NET WEIGHT</translation>
    </message>
    <message>
        <source>MED. KG</source>
        <translation>AVG. KG</translation>
    </message>
    <message>
        <source>MED. @</source>
        <translation>AVG. @</translation>
    </message>
    <message>
        <source>@</source>
        <translation>@</translation>
    </message>
    <message>
        <source>TOTAL:</source>
        <translation>TOTAL:</translation>
    </message>
</context>
<context>
    <name>TRomaneioPesagemTexto</name>
    <message>
        <source>Seq.</source>
        <translation>Seq.</translation>
    </message>
    <message>
        <source>Especie</source>
        <translation>Species</translation>
    </message>
    <message>
        <source>Banda A</source>
        <translation>Side A</translation>
    </message>
    <message>
        <source>Peso A</source>
        <translation>Weight A</translation>
    </message>
    <message>
        <source>Banda B</source>
        <translation>Side B</translation>
    </message>
    <message>
        <source>Peso B</source>
        <translation>Weight B</translation>
    </message>
    <message>
        <source>Total(KG)</source>
        <translation>Total(KG)</translation>
    </message>
    <message>
        <source>Peso @</source>
        <translation>Weight @</translation>
    </message>
    <message>
        <source>TOTAL@:</source>
        <translation>TOTAL@:</translation>
    </message>
    <message>
        <source>MÉDIA POR CAB.:</source>
        <translation>AVG PER HEAD:</translation>
    </message>
    <message>
        <source>MEDIA@</source>
        <translation>AVG@</translation>
    </message>
    <message>
        <source>VALOR@</source>
        <translation>PRICE@</translation>
    </message>
    <message>
        <source>PECUARISTA:</source>
        <translation>RANCHER:</translation>
    </message>
    <message>
        <source>LOTE:</source>
        <translation>LOT:</translation>
    </message>
    <message>
        <source>PROPRIEDADE:</source>
        <translation>PROPERTY:</translation>
    </message>
    <message>
        <source>OC:</source>
        <translation>PO:</translation>
    </message>
    <message>
        <source>CIDADE:</source>
        <translation>CITY:</translation>
    </message>
    <message>
        <source>UF:</source>
        <translation>ST:</translation>
    </message>
    <message>
        <source>QUANTIDADE:</source>
        <translation>QUANTITY:</translation>
    </message>
    <message>
        <source>DATA:</source>
        <translation>DATE:</translation>
    </message>
    <message>
        <source>HORA:</source>
        <translation>TIME:</translation>
    </message>
    <message>
        <source>ESPECIE:</source>
        <translation>SPECIES:</translation>
    </message>
    <message>
        <source>SEQUENCIA:</source>
        <translation>SEQUENCE:</translation>
    </message>
    <message>
        <source>DESTINO:</source>
        <translation>DESTINATION:</translation>
    </message>
    <message>
        <source>OBS:</source>
        <translation>NOTE:</translation>
    </message>
    <message>
        <source>Total Pecas: </source>
        <translation>Total Pieces: </translation>
    </message>
    <message>
        <source>  Kg</source>
        <translation>  Kg</translation>
    </message>
    <message>
        <source>Media Arroba: </source>
        <translation>Average Arroba: </translation>
    </message>
    <message>
        <source>TOTAL GERAL</source>
        <translation>GRAND TOTAL</translation>
    </message>
    <message>
        <source>QUANT. DE ANIMAIS:</source>
        <translation>NUMBER OF ANIMALS:</translation>
    </message>
    <message>
        <source>TOTAL:</source>
        <translation>TOTAL:</translation>
    </message>
    <message>
        <source>Kg</source>
        <translation>Kg</translation>
    </message>
    <message>
        <source>MEDIA:</source>
        <translation>AVG.:</translation>
    </message>
    <message>
        <source>ESPECIE</source>
        <translation>SPECIES</translation>
    </message>
    <message>
        <source>CLASSIFICACAO</source>
        <translation>CLASS</translation>
    </message>
    <message>
        <source>TIPIFICACAO</source>
        <translation>GRADE</translation>
    </message>
    <message>
        <source>QUALIDADE</source>
        <translation>QUALITY</translation>
    </message>
    <message>
        <source>QTD.</source>
        <translation>QTY.</translation>
    </message>
    <message>
        <source>PESO</source>
        <translation>WEIGHT</translation>
    </message>
    <message>
        <source>MEDIA</source>
        <translation>AVERAGE</translation>
    </message>
    <message>
        <source>RESUMO</source>
        <translation>SUMMARY</translation>
    </message>
</context>
<context>
    <name>TEnvioOrdemCompra</name>
    <message>
        <source>Deseja enviar a Ordem de Compra </source>
        <translation>Do you want to send Purchase Order </translation>
    </message>
    <message>
        <source> por e-mail ao Fornecedor?</source>
        <translation> by e-mail to the Supplier?</translation>
    </message>
    <message>
        <source>Atenção</source>
        <translation>Attention</translation>
    </message>
    <message>
        <source>A Ordem de Compra não possui itens para enviar.</source>
        <translation>The Purchase Order has no items to send.</translation>
    </message>
    <message>
        <source>Referente à Ordem de Compra </source>
        <translation>Regarding Purchase Order </translation>
    </message>
    <message>
        <source>Prezado Fornecedor </source>
        <translation>Dear Supplier </translation>
    </message>
    <message>
        <source>Segue e-mail com o arquivo ORDEM_COMPRA.PDF anexado referente a Ordem de Compra </source>
        <translation>Attached is the file ORDEM_COMPRA.PDF regarding Purchase Order </translation>
    </message>
    <message>
        <source>É necessário configurar o mail do comprador.</source>
        <translation>The buyer's e-mail must be configured.</translation>
    </message>
    <message>
        <source>É necessário configurar o mail do fornecedor </source>
        <translation>The e-mail of the supplier must be configured: </translation>
    </message>
    <message>
        <source>Problemas no envio do e-mail...</source>
        <translation>Problems sending the e-mail...</translation>
    </message>
    <message>
        <source>Problemas no envio do e-mail do fornecedor ...</source>
        <translation>Problems sending the supplier's e-mail ...</translation>
    </message>
</context>
<context>
    <name>TRelatorioPesagensTexto</name>
    <message>
        <source>RELATORIO DE PESAGENS</source>
        <translation>WEIGHING REPORT</translation>
    </message>
    <message>
        <source>DATA......:</source>
        <translation>DATE......:</translation>
    </message>
    <message>
        <source>LOTE...:</source>
        <translation>LOT....:</translation>
    </message>
    <message>
        <source>FORNECEDOR:</source>
        <translation>SUPPLIER..:</translation>
    </message>
    <message>
        <source>INICIO.:</source>
        <translation>START..:</translation>
    </message>
    <message>
        <source>PECUARISTA:</source>
        <translation>RANCHER...:</translation>
    </message>
    <message>
        <source>TERMINO:</source>
        <translation>END....:</translation>
    </message>
    <message>
        <source>SEQ  PRODUTO             PESO KGS</source>
        <translation>SEQ  PRODUCT             WEIGHT KG</translation>
    </message>
    <message>
        <source>RESUMO DE ANIMAIS SEQUESTRADOS</source>
        <translation>SUMMARY OF QUARANTINED ANIMALS</translation>
    </message>
    <message>
        <source>RESUMO DE PESAGENS</source>
        <translation>WEIGHING SUMMARY</translation>
    </message>
    <message>
        <source>TIPO</source>
        <translation>TYPE</translation>
    </message>
    <message>
        <source>QTD.ANIMAIS</source>
        <translation>NO.ANIMALS</translation>
    </message>
    <message>
        <source>PESO KGS</source>
        <translation>WEIGHT KG</translation>
    </message>
    <message>
        <source> MEDIA</source>
        <translation> AVG.</translation>
    </message>
    <message>
        <source>TOTAIS:</source>
        <translation>TOTALS:</translation>
    </message>
    <message>
        <source>TOTAL GERAL:</source>
        <translation>GRAND TOTAL:</translation>
    </message>
</context>
<context>
    <name>TF_OrdemCompraDetalheInsereTabelaDesconto</name>
    <message>
        <source>&lt; Todas &gt;</source>
        <translation>&lt; All &gt;</translation>
    </message>
    <message>
        <source>&lt; Todas &gt; </source>
        <translation>&lt; All &gt; </translation>
    </message>
    <message>
        <source>É necessário informar a Espécie Gado!</source>
        <translation>The cattle species must be given!</translation>
    </message>
    <message>
        <source>Não existem registros a serem gerado(s).</source>
        <translation>There are no records to generate.</translation>
    </message>
    <message>
        <source>Existem </source>
        <translation>There are </translation>
    </message>
    <message>
        <source> registro(s) a ser(em) gerados. Deseja continuar?</source>
        <translation> record(s) to generate. Do you want to continue?</translation>
    </message>
</context>
<context>
    <name>TF_TabelaDescontoDetalhe</name>
    <message>
        <source>&lt; Todas &gt;</source>
        <translation>&lt; All &gt;</translation>
    </message>
    <message>
        <source>É necessário informar a Espécie Gado!</source>
        <translation>The cattle species must be given!</translation>
    </message>
</context>
<context>
    <name>TF_OrdemCompraDetalheRelAdiantamento</name>
    <message>
        <source>Sequência Carcaça</source>
        <translation>Carcass Sequence</translation>
    </message>
    <message>
        <source>Pesagem Feto</source>
        <translation>Fetus Weighing</translation>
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
        <source>Tara</source>
        <translation>Tare</translation>
    </message>
    <message>
        <source>Resumo por Acabamento de Carcaça</source>
        <translation>Summary by Carcass Finish</translation>
    </message>
    <message>
        <source>%</source>
        <translation>%</translation>
    </message>
    <message>
        <source>Média kg</source>
        <translation>Avg kg</translation>
    </message>
    <message>
        <source>Média @</source>
        <translation>Avg @</translation>
    </message>
    <message>
        <source>Resumo por Idade do Animal</source>
        <translation>Summary by Animal Age</translation>
    </message>
    <message>
        <source>Relatório de Acerto</source>
        <translation>Settlement Report</translation>
    </message>
    <message>
        <source>Valor do Adiantamento</source>
        <translation>Advance Amount</translation>
    </message>
    <message>
        <source>Informe o Valor do Adiantamento</source>
        <translation>Enter the advance amount</translation>
    </message>
    <message>
        <source>Enviar o Romaneio do Abate por e-mail</source>
        <translation>Send the slaughter tally by e-mail</translation>
    </message>
    <message>
        <source>Imprimir Graxaria</source>
        <translation>Print Rendering</translation>
    </message>
    <message>
        <source>Imprimir Contas Bancárias do Pecuarista no Cabeçalho</source>
        <translation>Print the Rancher's Bank Accounts in the Header</translation>
    </message>
    <message>
        <source>A Ordem de Compra %1 não existe.</source>
        <translation>Purchase order %1 does not exist.</translation>
    </message>
    <message>
        <source>O layout de acerto %1 não possui relatório.</source>
        <translation>Settlement layout %1 has no report.</translation>
    </message>
    <message>
        <source>Acerto</source>
        <translation>Settlement</translation>
    </message>
    <message>
        <source>Ordem Compra:</source>
        <translation>Purchase Order:</translation>
    </message>
    <message>
        <source>Assessor Pecuário:</source>
        <translation>Cattle Adviser:</translation>
    </message>
    <message>
        <source>Pecuarista:</source>
        <translation>Rancher:</translation>
    </message>
    <message>
        <source>Propriedade:</source>
        <translation>Property:</translation>
    </message>
    <message>
        <source>Cidade:</source>
        <translation>City:</translation>
    </message>
    <message>
        <source>Data:</source>
        <translation>Date:</translation>
    </message>
    <message>
        <source>Lote:</source>
        <translation>Lot:</translation>
    </message>
    <message>
        <source>UF:</source>
        <translation>State:</translation>
    </message>
    <message>
        <source>Hora:</source>
        <translation>Time:</translation>
    </message>
    <message>
        <source>Moneda:</source>
        <translation>Currency:</translation>
    </message>
    <message>
        <source>CONTAS BANCÁRIAS</source>
        <translation>BANK ACCOUNTS</translation>
    </message>
    <message>
        <source>Banco:</source>
        <translation>Bank:</translation>
    </message>
    <message>
        <source>Agência:</source>
        <translation>Branch:</translation>
    </message>
    <message>
        <source>Conta Corrente:</source>
        <translation>Account:</translation>
    </message>
    <message>
        <source>Espécie</source>
        <translation>Species</translation>
    </message>
    <message>
        <source>Classificação</source>
        <translation>Class</translation>
    </message>
    <message>
        <source>Tipificação</source>
        <translation>Typification</translation>
    </message>
    <message>
        <source>Qualidade</source>
        <translation>Quality</translation>
    </message>
    <message>
        <source>Idade</source>
        <translation>Age</translation>
    </message>
    <message>
        <source>Qtde.</source>
        <translation>Qty.</translation>
    </message>
    <message>
        <source>Desconto(%)</source>
        <translation>Discount(%)</translation>
    </message>
    <message>
        <source>Bruto</source>
        <translation>Gross</translation>
    </message>
    <message>
        <source>Líquido</source>
        <translation>Net</translation>
    </message>
    <message>
        <source>Unitário</source>
        <translation>Unit</translation>
    </message>
    <message>
        <source>Total</source>
        <translation>Total</translation>
    </message>
    <message>
        <source>KESTROVA Software</source>
        <translation>KESTROVA Software</translation>
    </message>
    <message>
        <source>Emissão:</source>
        <translation>Issued:</translation>
    </message>
    <message>
        <source>Pag.:</source>
        <translation>Page:</translation>
    </message>
    <message>
        <source>Totais</source>
        <translation>Totals</translation>
    </message>
    <message>
        <source>Bônus U.E.</source>
        <translation>EU Bonus</translation>
    </message>
    <message>
        <source>Bônus Qualidade</source>
        <translation>Quality Bonus</translation>
    </message>
    <message>
        <source>Bônus Fidelidade</source>
        <translation>Loyalty Bonus</translation>
    </message>
    <message>
        <source>IRRF</source>
        <translation>IRRF</translation>
    </message>
    <message>
        <source>CSLL</source>
        <translation>CSLL</translation>
    </message>
    <message>
        <source>Despesas</source>
        <translation>Expenses</translation>
    </message>
    <message>
        <source>Descontos</source>
        <translation>Deductions</translation>
    </message>
    <message>
        <source>Adiantamento</source>
        <translation>Advance</translation>
    </message>
    <message>
        <source>Fundesa</source>
        <translation>Fundesa</translation>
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
        <source>Valor GTA</source>
        <translation>GTA Amount</translation>
    </message>
    <message>
        <source>Valor Comissão</source>
        <translation>Commission Amount</translation>
    </message>
    <message>
        <source>Valor Frete</source>
        <translation>Freight Amount</translation>
    </message>
    <message>
        <source>Valor Médio</source>
        <translation>Average Price</translation>
    </message>
    <message>
        <source>Total Geral</source>
        <translation>Grand Total</translation>
    </message>
    <message>
        <source>Vencimento(s):</source>
        <translation>Due date(s):</translation>
    </message>
    <message>
        <source>Observações:</source>
        <translation>Notes:</translation>
    </message>
    <message>
        <source>Banco</source>
        <translation>Bank</translation>
    </message>
    <message>
        <source>Agência</source>
        <translation>Branch</translation>
    </message>
    <message>
        <source>DV</source>
        <translation>CD</translation>
    </message>
    <message>
        <source>Conta</source>
        <translation>Account</translation>
    </message>
    <message>
        <source>Tipo</source>
        <translation>Type</translation>
    </message>
    <message>
        <source>Favorecido</source>
        <translation>Payee</translation>
    </message>
    <message>
        <source>CNPJ/CPF</source>
        <translation>Tax ID</translation>
    </message>
    <message>
        <source>Lote / Sequencia:</source>
        <translation>Lot / Sequence:</translation>
    </message>
    <message>
        <source>@ Total</source>
        <translation>@ Total</translation>
    </message>
    <message>
        <source>@ Média</source>
        <translation>@ Avg</translation>
    </message>
    <message>
        <source>Desc.</source>
        <translation>Disc.</translation>
    </message>
    <message>
        <source>Valor Líquido:</source>
        <translation>Net Amount:</translation>
    </message>
    <message>
        <source>Funrural:</source>
        <translation>Funrural:</translation>
    </message>
    <message>
        <source>FundePec:</source>
        <translation>FundePec:</translation>
    </message>
    <message>
        <source>FundeInfra</source>
        <translation>FundeInfra</translation>
    </message>
    <message>
        <source>Vencimento:</source>
        <translation>Due date:</translation>
    </message>
    <message>
        <source>Deseja enviar o acerto para o email do Pecuarista?</source>
        <translation>Send the settlement to the rancher's e-mail?</translation>
    </message>
    <message>
        <source>Atenção</source>
        <translation>Attention</translation>
    </message>
    <message>
        <source>Acerto da Ordem de Compra %1</source>
        <translation>Settlement of purchase order %1</translation>
    </message>
    <message>
        <source>É necessário configurar o e-mail do Setor de Compras. (Cadastro Empresa -&gt; Parâmetros Internet -&gt;  E-Mail Setor Compras)</source>
        <translation>The purchasing department's e-mail must be set up. (Company -&gt; Internet Parameters -&gt;  Purchasing E-mail)</translation>
    </message>
    <message>
        <source>Não existe e-mail cadastrado no cadastro do pecuarista! Verifique o e-mail configurado</source>
        <translation>The rancher has no e-mail registered! Check the e-mail set up</translation>
    </message>
    <message>
        <source>nos Dados Gerais da Entidade ou então e-mail do tipo &quot;Pessoal&quot; na relação de e-mails</source>
        <translation>in the entity's general data or an e-mail of type &quot;Personal&quot; in the list of e-mails</translation>
    </message>
    <message>
        <source>cadastrados.</source>
        <translation>registered.</translation>
    </message>
    <message>
        <source>Não foi possível criar a pasta temporária do e-mail.</source>
        <translation>The e-mail's temporary folder could not be created.</translation>
    </message>
</context>
</TS>

<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="pt_BR">
<context>
    <name>RegrasNotaEntrada</name>
    <message>
        <source>Nota de Entrada já Cadastrada!!</source>
        <translation>Incoming note already registered!!</translation>
    </message>
    <message>
        <source>Objeto de Custo não permitido para esta Conta Contábil! Verificar Tabela de Rateio! </source>
        <translation>Cost object not allowed for this ledger account! Check the apportionment table! </translation>
    </message>
    <message>
        <source>Conta Contábil inválida, não pertencente á empresa ! É necessário configurá-la no cadastro de Plano de Contas! </source>
        <translation>Invalid ledger account, it does not belong to the company! It must be set up in the chart of accounts! </translation>
    </message>
    <message>
        <source>Categoria de Entrada informada não está ativa! </source>
        <translation>The entry category given is not active! </translation>
    </message>
    <message>
        <source>ATENÇÃO: Esta nota já esta cadastrada no sistema, verifique !!</source>
        <translation>ATTENTION: This note is already registered in the system, please check!!</translation>
    </message>
    <message>
        <source>Conta Contábil Desativada!!</source>
        <translation>Ledger account deactivated!!</translation>
    </message>
    <message>
        <source>Empenho Desativado!!</source>
        <translation>Commitment deactivated!!</translation>
    </message>
    <message>
        <source>Empenho não ativado para Financeiro!!</source>
        <translation>Commitment not enabled for Finance!!</translation>
    </message>
    <message>
        <source>Objeto de Custo não esta Ativo!!</source>
        <translation>Cost object is not active!!</translation>
    </message>
    <message>
        <source>Atenção! Esse Fornecedor encontra-se inativado no Sistema. Verificar o Cadastro de Entidades! </source>
        <translation>Attention! This supplier is inactive in the system. Check the entity register! </translation>
    </message>
    <message>
        <source>Atenção! Essa Transportadora encontra-se inativada no Sistema. Verificar o Cadastro de Entidades! </source>
        <translation>Attention! This carrier is inactive in the system. Check the entity register! </translation>
    </message>
</context>
<context>
    <name>TributacaoNota</name>
    <message>
        <source>Natureza de Operação inexistente !</source>
        <translation>Nature of operation does not exist!</translation>
    </message>
    <message>
        <source>Não pode utilizar esta Natureza de Operação, pois não é de Dentro do Estado!</source>
        <translation>This nature of operation cannot be used: it is not an inside-the-state one!</translation>
    </message>
    <message>
        <source>Não pode utilizar esta Natureza de Operação, pois não é Exportação/Importação !</source>
        <translation>This nature of operation cannot be used: it is not an export/import one!</translation>
    </message>
    <message>
        <source>Não pode utilizar esta Natureza de Operação, pois não é Fora do Estado!</source>
        <translation>This nature of operation cannot be used: it is not an outside-the-state one!</translation>
    </message>
    <message>
        <source>É necessário informar a Base de Crédito no Detalhes do Item da Nota de Entrada na Aba Pis/Cofins ! </source>
        <translation>The credit base must be given in the incoming note&apos;s item details, Pis/Cofins tab! </translation>
    </message>
    <message>
        <source>É necessário informar o Tipo de Crédito no Detalhes do Item da Nota de Entrada na Aba Pis/Cofins ! </source>
        <translation>The credit type must be given in the incoming note&apos;s item details, Pis/Cofins tab! </translation>
    </message>
    <message>
        <source>É necessário informar a Situação Tributária no Detalhes do Item da Nota de Entrada na Aba Pis/Cofins ! </source>
        <translation>The tax situation must be given in the incoming note&apos;s item details, Pis/Cofins tab! </translation>
    </message>
    <message>
        <source>É necessário informar a Base de Cálculo no Detalhes do Item da Nota de Entrada na Aba Pis/Cofins ! </source>
        <translation>The tax base must be given in the incoming note&apos;s item details, Pis/Cofins tab! </translation>
    </message>
    <message>
        <source>É necessário informar a Alíquota Pis no Detalhes do Item da Nota de Entrada na Aba Pis/Cofins ! </source>
        <translation>The PIS rate must be given in the incoming note&apos;s item details, Pis/Cofins tab! </translation>
    </message>
    <message>
        <source>É necessário informar o Valor do PIS no Detalhes do Item da Nota de Entrada na Aba Pis/Cofins ! </source>
        <translation>The PIS value must be given in the incoming note&apos;s item details, Pis/Cofins tab! </translation>
    </message>
    <message>
        <source>É necessário informar a Alíquota Cofins no Detalhes do Item da Nota de Entrada na Aba Pis/Cofins ! </source>
        <translation>The COFINS rate must be given in the incoming note&apos;s item details, Pis/Cofins tab! </translation>
    </message>
    <message>
        <source>É necessário informar o Valor do Cofins no Detalhes do Item da Nota de Entrada na Aba Pis/Cofins ! </source>
        <translation>The COFINS value must be given in the incoming note&apos;s item details, Pis/Cofins tab! </translation>
    </message>
    <message>
        <source>É necessário informar o Crédito Presumido Pis/Cofins no Detalhes do Item da Nota de Entrada na Aba Pis/Cofins ! </source>
        <translation>The Pis/Cofins presumed credit must be given in the incoming note&apos;s item details, Pis/Cofins tab! </translation>
    </message>
</context>
<context>
    <name>TCF_NotaEntrada</name>
    <message>
        <source>Frete</source>
        <translation>Freight</translation>
    </message>
    <message>
        <source>Gera o arquivo de frete das notas selecionadas</source>
        <translation>Generates the freight file of the selected notes</translation>
    </message>
    <message>
        <source>Nota Fiscal de Entrada</source>
        <translation>Incoming Invoice</translation>
    </message>
    <message>
        <source>Cancela Nota</source>
        <translation>Cancel Invoice</translation>
    </message>
    <message>
        <source>Cancelar a nota</source>
        <translation>Cancel the invoice</translation>
    </message>
    <message>
        <source>Empresa</source>
        <translation>Company</translation>
    </message>
    <message>
        <source>Serviço</source>
        <translation>Service</translation>
    </message>
    <message>
        <source>Automática</source>
        <translation>Automatic</translation>
    </message>
    <message>
        <source>Canceladas</source>
        <translation>Cancelled</translation>
    </message>
    <message>
        <source>Denegadas</source>
        <translation>Denied</translation>
    </message>
    <message>
        <source>Imprimir Somente Espelho</source>
        <translation>Print Mirror Only</translation>
    </message>
    <message>
        <source>Filtro</source>
        <translation>Filter</translation>
    </message>
    <message>
        <source>Espécie</source>
        <translation>Species</translation>
    </message>
    <message>
        <source>Série</source>
        <translation>Series</translation>
    </message>
    <message>
        <source>Nota Entrada</source>
        <translation>Invoice</translation>
    </message>
    <message>
        <source>Fornecedor</source>
        <translation>Supplier</translation>
    </message>
    <message>
        <source>Emissão</source>
        <translation>Issue</translation>
    </message>
    <message>
        <source>Entrada</source>
        <translation>Entry</translation>
    </message>
    <message>
        <source>Total Produto</source>
        <translation>Products Total</translation>
    </message>
    <message>
        <source>Valor Total</source>
        <translation>Total Value</translation>
    </message>
</context>
<context>
    <name>TCF_NotaEntradaDetalhe</name>
    <message>
        <source>Detalhes da Nota Fiscal de Entrada</source>
        <translation>Incoming Invoice Details</translation>
    </message>
    <message>
        <source>Empresa</source>
        <translation>Company</translation>
    </message>
    <message>
        <source>Fornecedor</source>
        <translation>Supplier</translation>
    </message>
    <message>
        <source>Nota Entrada</source>
        <translation>Invoice</translation>
    </message>
    <message>
        <source>a</source>
        <translation>to</translation>
    </message>
    <message>
        <source>Espécie</source>
        <translation>Species</translation>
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
        <source>Categoria Entrada</source>
        <translation>Entry Category</translation>
    </message>
    <message>
        <source>Empenho</source>
        <translation>Commitment</translation>
    </message>
    <message>
        <source>Código Objeto Custo</source>
        <translation>Cost Object Code</translation>
    </message>
    <message>
        <source>Emissão</source>
        <translation>Issue</translation>
    </message>
    <message>
        <source>Entrada</source>
        <translation>Entry</translation>
    </message>
    <message>
        <source>Moeda</source>
        <translation>Currency</translation>
    </message>
    <message>
        <source>Ordem Compra</source>
        <translation>Purchase Order</translation>
    </message>
    <message>
        <source>Propriedade</source>
        <translation>Property</translation>
    </message>
    <message>
        <source>Complementar</source>
        <translation>Complementary</translation>
    </message>
    <message>
        <source>Devolução</source>
        <translation>Return</translation>
    </message>
    <message>
        <source>Condenação</source>
        <translation>Condemnation</translation>
    </message>
    <message>
        <source>Acerto Pessoa Jurídica</source>
        <translation>Legal Entity Settlement</translation>
    </message>
    <message>
        <source>Corpo da Nota</source>
        <translation>Invoice Body</translation>
    </message>
    <message>
        <source>Itens</source>
        <translation>Items</translation>
    </message>
    <message>
        <source>Tributação ICMS/IPI</source>
        <translation>ICMS/IPI Taxation</translation>
    </message>
    <message>
        <source>Outras Tributações</source>
        <translation>Other Taxes</translation>
    </message>
    <message>
        <source>Acerto</source>
        <translation>Settlement</translation>
    </message>
    <message>
        <source>Valores</source>
        <translation>Values</translation>
    </message>
    <message>
        <source>Valor Produtos</source>
        <translation>Products Value</translation>
    </message>
    <message>
        <source>Descontos</source>
        <translation>Discounts</translation>
    </message>
    <message>
        <source>Frete</source>
        <translation>Freight</translation>
    </message>
    <message>
        <source>Despesas Acessórias</source>
        <translation>Accessory Expenses</translation>
    </message>
    <message>
        <source>Valor IPI</source>
        <translation>IPI Value</translation>
    </message>
    <message>
        <source>Valor Total</source>
        <translation>Total Value</translation>
    </message>
    <message>
        <source>Transporte</source>
        <translation>Transport</translation>
    </message>
    <message>
        <source>Transportadora</source>
        <translation>Carrier</translation>
    </message>
    <message>
        <source>Frete por Conta</source>
        <translation>Freight Paid By</translation>
    </message>
    <message>
        <source>Emitente</source>
        <translation>Issuer</translation>
    </message>
    <message>
        <source>Destinatário</source>
        <translation>Addressee</translation>
    </message>
    <message>
        <source>Espécie Volumes</source>
        <translation>Kind of Volumes</translation>
    </message>
    <message>
        <source>Peso Bruto</source>
        <translation>Gross Weight</translation>
    </message>
    <message>
        <source>Peso Líquido</source>
        <translation>Net Weight</translation>
    </message>
    <message>
        <source>Placa</source>
        <translation>Plate</translation>
    </message>
    <message>
        <source>Imprime Base ICMS p/ Tributação Outras</source>
        <translation>Print ICMS Base for Other Taxation</translation>
    </message>
    <message>
        <source>Integração INAC</source>
        <translation>INAC Integration</translation>
    </message>
    <message>
        <source>Lote</source>
        <translation>Lot</translation>
    </message>
    <message>
        <source>Condição Pagamento</source>
        <translation>Payment Terms</translation>
    </message>
    <message>
        <source>Observação Corpo</source>
        <translation>Body Remarks</translation>
    </message>
    <message>
        <source>Observação - Dados Adicionais</source>
        <translation>Remarks - Additional Data</translation>
    </message>
    <message>
        <source>Títulos a Pagar</source>
        <translation>Payables</translation>
    </message>
    <message>
        <source>Promissória</source>
        <translation>Promissory Note</translation>
    </message>
    <message>
        <source>Promissória Compra</source>
        <translation>Purchase Promissory Note</translation>
    </message>
    <message>
        <source>Descrição</source>
        <translation>Description</translation>
    </message>
    <message>
        <source>Unidade</source>
        <translation>Unit</translation>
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
        <translation>Unit Price</translation>
    </message>
    <message>
        <source>Pecuarista</source>
        <translation>Rancher</translation>
    </message>
    <message>
        <source>Data</source>
        <translation>Date</translation>
    </message>
    <message>
        <source>Valor Bruto</source>
        <translation>Gross Value</translation>
    </message>
    <message>
        <source>ICMS Origem</source>
        <translation>Origin ICMS</translation>
    </message>
    <message>
        <source>Natureza Operação</source>
        <translation>Nature of Operation</translation>
    </message>
    <message>
        <source>Consulta Natureza Operação</source>
        <translation>Look Up Nature of Operation</translation>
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
        <source>Executa</source>
        <translation>Run</translation>
    </message>
    <message>
        <source>Gerar a tributação ICMS/IPI da nota</source>
        <translation>Generate the invoice's ICMS/IPI taxation</translation>
    </message>
    <message>
        <source>Imposto</source>
        <translation>Tax</translation>
    </message>
    <message>
        <source>Tributação</source>
        <translation>Taxation</translation>
    </message>
    <message>
        <source>Natureza</source>
        <translation>Nature</translation>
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
        <source>Valor</source>
        <translation>Value</translation>
    </message>
    <message>
        <source>Alíq. ICMS Corresp.</source>
        <translation>Corresp. ICMS Rate</translation>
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
        <source>E&amp;xecuta</source>
        <translation>&amp;Run</translation>
    </message>
    <message>
        <source>Gerar Tributação</source>
        <translation>Generate Taxes</translation>
    </message>
    <message>
        <source>Gerar os outros impostos da nota (Integração INAC)</source>
        <translation>Generate the invoice's other taxes (INAC integration)</translation>
    </message>
    <message>
        <source>Código</source>
        <translation>Code</translation>
    </message>
    <message>
        <source>Reservado ao Fisco</source>
        <translation>Reserved for the Tax Authority</translation>
    </message>
    <message>
        <source>Informações Complementares</source>
        <translation>Additional Information</translation>
    </message>
    <message>
        <source>Conta Contábil</source>
        <translation>Ledger Account</translation>
    </message>
    <message>
        <source>Inclui Item Nota</source>
        <translation>Add Note Item</translation>
    </message>
    <message>
        <source>Modifica Item Nota</source>
        <translation>Change Note Item</translation>
    </message>
    <message>
        <source>Exclui Item Nota</source>
        <translation>Delete Note Item</translation>
    </message>
    <message>
        <source>Vencimentos</source>
        <translation>Due dates</translation>
    </message>
    <message>
        <source>Inclui</source>
        <translation>Add</translation>
    </message>
    <message>
        <source>Inclui Vencimento</source>
        <translation>Add due date</translation>
    </message>
    <message>
        <source>Modifica Vencimento</source>
        <translation>Modify due date</translation>
    </message>
    <message>
        <source>Exclui Vencimento</source>
        <translation>Delete due date</translation>
    </message>
    <message>
        <source>Promissória Rural</source>
        <translation>Rural promissory note</translation>
    </message>
    <message>
        <source>Impressão Nota Promissória</source>
        <translation>Print promissory note</translation>
    </message>
    <message>
        <source>Impressão Nota Promissória Rural</source>
        <translation>Print rural promissory note</translation>
    </message>
    <message>
        <source>Vencimento</source>
        <translation>Due date</translation>
    </message>
    <message>
        <source>Número</source>
        <translation>Number</translation>
    </message>
    <message>
        <source>Inscrição Produtor</source>
        <translation>Producer Registration</translation>
    </message>
    <message>
        <source>Inclui Item na Oferta</source>
        <translation>Add Item to the Offer</translation>
    </message>
    <message>
        <source>Altera Item da Oferta</source>
        <translation>Change Item of the Offer</translation>
    </message>
    <message>
        <source>Exclui Item da Oferta</source>
        <translation>Delete Item of the Offer</translation>
    </message>
</context>
<context>
    <name>TCF_NotaEntradaDetalheOutraTributacao</name>
    <message>
        <source>Detalhes do Imposto</source>
        <translation>Tax Details</translation>
    </message>
    <message>
        <source>Imposto</source>
        <translation>Tax</translation>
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
        <source>Valor</source>
        <translation>Value</translation>
    </message>
</context>
<context>
    <name>TCF_NotaEntradaDetalheTributacao</name>
    <message>
        <source>Nota  Entrada Detalhe  Tributação</source>
        <translation>Invoice  Entry Detail  Taxation</translation>
    </message>
    <message>
        <source>Imposto</source>
        <translation>Tax</translation>
    </message>
    <message>
        <source>ICMS</source>
        <translation>ICMS</translation>
    </message>
    <message>
        <source>IPI</source>
        <translation>IPI</translation>
    </message>
    <message>
        <source>Tributação</source>
        <translation>Taxation</translation>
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
        <source>Diferença</source>
        <translation>Difference</translation>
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
        <source>Alíquota</source>
        <translation>Rate</translation>
    </message>
    <message>
        <source>Valor</source>
        <translation>Value</translation>
    </message>
    <message>
        <source>Redução Base ICMS</source>
        <translation>ICMS Base Reduction</translation>
    </message>
    <message>
        <source>Alíquota ICMS Corresp.</source>
        <translation>Corresponding ICMS Rate</translation>
    </message>
    <message>
        <source>Observações</source>
        <translation>Remarks</translation>
    </message>
</context>
<context>
    <name>TF_NotaEntrada</name>
    <message>
        <source>ATENÇÃO: É necessário selecionar a(s) nota(s) !</source>
        <translation>ATTENTION: You must select the note(s)!</translation>
    </message>
    <message>
        <source>Não foi possível criar o arquivo %1: %2</source>
        <translation>The file %1 could not be created: %2</translation>
    </message>
    <message>
        <source>Não há dados Suficientes para a geração do Arquivo!!!</source>
        <translation>There is not enough data to generate the File!!!</translation>
    </message>
    <message>
        <source>Arquivo Gerado com Sucesso!!!</source>
        <translation>File Generated Successfully!!!</translation>
    </message>
    <message>
        <source>Para cancelar a(s) nota(s) selecionada(s) utilize o Emissor Orvik.</source>
        <translation>To cancel the selected note(s) use the Orvik Issuer.</translation>
    </message>
    <message>
        <source>Nenhuma nota selecionada para cancelar!</source>
        <translation>No note selected to cancel!</translation>
    </message>
    <message>
        <source>É necessário selecionar a(s) nota(s) que deseja cancelar!</source>
        <translation>You must select the note(s) you want to cancel!</translation>
    </message>
    <message>
        <source>A nota %1 já está cancelada! Retire-a da seleção.</source>
        <translation>Note %1 is already cancelled! Remove it from the selection.</translation>
    </message>
    <message>
        <source>Deseja realmente cancelar a(s) nota(s) selecionada(s), e fazer a exclusão dos títulos relacionados à ela?</source>
        <translation>Do you really want to cancel the selected note(s) and delete the titles related to it?</translation>
    </message>
    <message>
        <source>Gerar uma nova nota para reimpressão?</source>
        <translation>Generate a new note for reprinting?</translation>
    </message>
    <message>
        <source>Nota(s) cancelada(s) com sucesso!</source>
        <translation>Note(s) cancelled successfully!</translation>
    </message>
    <message>
        <source>Não foi incluído a Tributação de ICMS/IPI para a nota </source>
        <translation>The ICMS/IPI taxation was not included for note </translation>
    </message>
    <message>
        <source>. Verifique!</source>
        <translation>. Please check!</translation>
    </message>
    <message>
        <source>Não foi possível executar a impressão da(s) nota(s)!</source>
        <translation>The note(s) could not be printed!</translation>
    </message>
    <message>
        <source>Grupo de Icms não configurado nos parâmetros de Compra de Gado (Aba Faturamento) para a Empresa</source>
        <translation>ICMS group not set in the Cattle Purchase parameters (Invoicing tab) for Company</translation>
    </message>
    <message>
        <source>Para continuar faça a parametrização necessária.</source>
        <translation>To continue, set up the parameters needed.</translation>
    </message>
    <message>
        <source>Atenção</source>
        <translation>Attention</translation>
    </message>
</context>
<context>
    <name>TF_NotaEntradaDetalhe</name>
    <message>
        <source>Total: %1</source>
        <translation>Total: %1</translation>
    </message>
    <message>
        <source>É necessário cadastrar a unidade de Medida para a espécie </source>
        <translation>The unit of measure must be registered for the species </translation>
    </message>
    <message>
        <source> no Cadastro de Espécie de Gado! </source>
        <translation> in the Cattle Species register! </translation>
    </message>
    <message>
        <source>É necessário informar o Valor da Nota!</source>
        <translation>The note's value must be given!</translation>
    </message>
    <message>
        <source>A Data Entrada a Nota não pode ser Nulo!</source>
        <translation>The note's entry date cannot be empty!</translation>
    </message>
    <message>
        <source>Usuário não possui direitos para alterar este vencimento !</source>
        <translation>The user has no right to change this due date!</translation>
    </message>
    <message>
        <source>Usuário não possui direitos para excluir este vencimento !</source>
        <translation>The user has no right to delete this due date!</translation>
    </message>
    <message>
        <source>Empresa não permitida para este usuário! </source>
        <translation>Company not allowed for this user! </translation>
    </message>
    <message>
        <source> Cabeça(s)</source>
        <translation> Head(s)</translation>
    </message>
</context>
<context>
    <name>TF_NotaEntradaDetalheOutraTributacao</name>
    <message>
        <source>O imposto selecionado não pode ser incluído manualmente, ele deve ser parametrizado no sistema para gerar automaticamente!</source>
        <translation>The selected tax cannot be added by hand; it must be set up in the system to be generated automatically!</translation>
    </message>
    <message>
        <source>Tipo imposto inválido !</source>
        <translation>Invalid tax type!</translation>
    </message>
</context>
<context>
    <name>TCF_NotaEntradaDetalheItem</name>
    <message>
        <source>Detalhes dos Itens da Nota de Entrada</source>
        <translation>Incoming Note Item Details</translation>
    </message>
    <message>
        <source>Detalhe dos Itens  da Nota de Entrada</source>
        <translation>Incoming Note Item Detail</translation>
    </message>
    <message>
        <source>Espécie</source>
        <translation>Species</translation>
    </message>
    <message>
        <source>Unidade</source>
        <translation>Unit</translation>
    </message>
    <message>
        <source>Quantidade</source>
        <translation>Quantity</translation>
    </message>
    <message>
        <source>Valor Unitário</source>
        <translation>Unit Value</translation>
    </message>
    <message>
        <source>Valor Total</source>
        <translation>Total Value</translation>
    </message>
    <message>
        <source>Descrição</source>
        <translation>Description</translation>
    </message>
    <message>
        <source>Peso (Kg)</source>
        <translation>Weight (Kg)</translation>
    </message>
    <message>
        <source>Classificação Fiscal</source>
        <translation>Tax Classification</translation>
    </message>
    <message>
        <source>ICMS</source>
        <translation>ICMS</translation>
    </message>
    <message>
        <source>IPI</source>
        <translation>IPI</translation>
    </message>
    <message>
        <source>PIS/COFINS</source>
        <translation>PIS/COFINS</translation>
    </message>
    <message>
        <source>Situação Tributária</source>
        <translation>Tax Situation</translation>
    </message>
    <message>
        <source>Alíquota ICMS</source>
        <translation>ICMS Rate</translation>
    </message>
    <message>
        <source>Redução Base ICMS</source>
        <translation>ICMS Base Reduction</translation>
    </message>
    <message>
        <source>Base Cálculo ICMS</source>
        <translation>ICMS Base</translation>
    </message>
    <message>
        <source>Base Cálculo IPI</source>
        <translation>IPI Base</translation>
    </message>
    <message>
        <source>Alíquota IPI</source>
        <translation>IPI Rate</translation>
    </message>
    <message>
        <source>Valor IPI</source>
        <translation>IPI Value</translation>
    </message>
    <message>
        <source>Base de Crédito</source>
        <translation>Credit Base</translation>
    </message>
    <message>
        <source>Tipo de Crédito</source>
        <translation>Credit Type</translation>
    </message>
    <message>
        <source>Base Cálculo PIS</source>
        <translation>PIS Base</translation>
    </message>
    <message>
        <source>Alíquota PIS</source>
        <translation>PIS Rate</translation>
    </message>
    <message>
        <source>Valor PIS</source>
        <translation>PIS Value</translation>
    </message>
    <message>
        <source>Base Cálculo COFINS</source>
        <translation>COFINS Base</translation>
    </message>
    <message>
        <source>Alíquota COFINS</source>
        <translation>COFINS Rate</translation>
    </message>
    <message>
        <source>Valor COFINS</source>
        <translation>COFINS Value</translation>
    </message>
    <message>
        <source>Crédito Presumido</source>
        <translation>Presumed Credit</translation>
    </message>
</context>
<context>
    <name>ItemNota</name>
    <message>
        <source>Situação Tributária do IPI inválida!</source>
        <translation>Invalid IPI tax situation!</translation>
    </message>
    <message>
        <source>Código Situação Tributária de ICMS não cadastrado. Por Favor verifique!</source>
        <translation>ICMS tax situation code not registered. Please check!</translation>
    </message>
    <message>
        <source>A alíquota de ICMS deve ser maior que zero. Por favor verifique!</source>
        <translation>The ICMS rate must be greater than zero. Please check!</translation>
    </message>
    <message>
        <source>Código Situação Tributária de PIS/Cofins não cadastrado. Por Favor verifique!</source>
        <translation>PIS/Cofins tax situation code not registered. Please check!</translation>
    </message>
    <message>
        <source>Código Situação Tributária de PIS/Cofins informado não é de operações de entrada. Por Favor verifique!</source>
        <translation>The PIS/Cofins tax situation code given is not one of incoming operations. Please check!</translation>
    </message>
    <message>
        <source>A alíquota de PIS/Cofins deve ser maior que zero. Por favor verifique!</source>
        <translation>The PIS/Cofins rate must be greater than zero. Please check!</translation>
    </message>
    <message>
        <source>O valor de PIS/Cofins deve ser maior que zero. Por favor verifique!</source>
        <translation>The PIS/Cofins value must be greater than zero. Please check!</translation>
    </message>
</context>
<context>
    <name>TCF_NotaEntradaDetalheTituloAdiantamento</name>
    <message>
        <source>Título Adiantamento</source>
        <translation>Advance title</translation>
    </message>
    <message>
        <source>Adiciona no Vencimento</source>
        <translation>Add to due dates</translation>
    </message>
    <message>
        <source>Empresa</source>
        <translation>Company</translation>
    </message>
    <message>
        <source>Data Emissão</source>
        <translation>Issue date</translation>
    </message>
    <message>
        <source>Número Título</source>
        <translation>Title number</translation>
    </message>
    <message>
        <source>Origem</source>
        <translation>Origin</translation>
    </message>
    <message>
        <source>Vencimento</source>
        <translation>Due date</translation>
    </message>
    <message>
        <source>Valor Título</source>
        <translation>Title value</translation>
    </message>
    <message>
        <source>Valor Aberto</source>
        <translation>Open value</translation>
    </message>
    <message>
        <source>Ressarcimento em Aberto</source>
        <translation>Open reimbursement</translation>
    </message>
    <message>
        <source>Data Liquidação</source>
        <translation>Settlement date</translation>
    </message>
    <message>
        <source>Fornecedor</source>
        <translation>Supplier</translation>
    </message>
    <message>
        <source>Razão Social</source>
        <translation>Company name</translation>
    </message>
</context>
<context>
    <name>TF_NotaEntradaDetalheTituloAdiantamento</name>
    <message>
        <source>ATENÇÃO: É necessário selecionar o(s) Titulo(s) !</source>
        <translation>ATTENTION: the title(s) must be selected!</translation>
    </message>
</context>
<context>
    <name>TCF_NotaEntradaDetalheCompraReferente</name>
    <message>
        <source>Compra Referente</source>
        <translation>Purchase of</translation>
    </message>
</context>
<context>
    <name>TF_NotaEntradaDetalheCompraReferente</name>
    <message>
        <source>Lenha</source>
        <translation>Firewood</translation>
    </message>
    <message>
        <source>Bovinos para Abate</source>
        <translation>Cattle for slaughter</translation>
    </message>
</context>
<context>
    <name>PromissoriaNota</name>
    <message>
        <source>Empresa:</source>
        <translation>Company:</translation>
    </message>
    <message>
        <source>Filial:</source>
        <translation>Branch:</translation>
    </message>
    <message>
        <source>Inscr. Est.</source>
        <translation>State reg.</translation>
    </message>
    <message>
        <source>CNPJ</source>
        <translation>CNPJ</translation>
    </message>
    <message>
        <source>Fone/Fax</source>
        <translation>Phone/Fax</translation>
    </message>
    <message>
        <source>1º Via</source>
        <translation>1st copy</translation>
    </message>
    <message>
        <source>2º Via</source>
        <translation>2nd copy</translation>
    </message>
    <message>
        <source>Cópia</source>
        <translation>Copy</translation>
    </message>
    <message>
        <source>Nota Promissória Rural</source>
        <translation>Rural Promissory Note</translation>
    </message>
    <message>
        <source>Vencimento</source>
        <translation>Due date</translation>
    </message>
    <message>
        <source>R$</source>
        <translation>R$</translation>
    </message>
    <message>
        <source>Aos</source>
        <translation>On</translation>
    </message>
    <message>
        <source> dia(s) do mes de </source>
        <translation> day(s) of </translation>
    </message>
    <message>
        <source>por esta</source>
        <translation>by this</translation>
    </message>
    <message>
        <source>NOTA PROMISSÓRIA RURAL,</source>
        <translation>RURAL PROMISSORY NOTE,</translation>
    </message>
    <message>
        <source>pagaremos à </source>
        <translation>we shall pay </translation>
    </message>
    <message>
        <source>CNPJ/CPF Nº </source>
        <translation>CNPJ/CPF No. </translation>
    </message>
    <message>
        <source>ou à sua ordem na praça de </source>
        <translation>or to its order at </translation>
    </message>
    <message>
        <source>- a quantia de </source>
        <translation>- the sum of </translation>
    </message>
    <message>
        <source>pelo valor da compra que lhe fizemos de</source>
        <translation>for the purchase we made from you of</translation>
    </message>
    <message>
        <source>de </source>
        <translation>of </translation>
    </message>
    <message>
        <source> conforme Nota(s) Fiscal(is)</source>
        <translation> as per invoice(s)</translation>
    </message>
    <message>
        <source>Fatura Nº (s)</source>
        <translation>Invoice No(s).</translation>
    </message>
    <message>
        <source>Não tendo sido descontada ou colocada em</source>
        <translation>Not having been discounted or placed in</translation>
    </message>
    <message>
        <source>cobrança em Banco, esta N.P.R. será liquidada</source>
        <translation>bank collection, this R.P.N. will be settled</translation>
    </message>
    <message>
        <source>em escritório na praça de sua emissão.</source>
        <translation>at the office of its place of issue.</translation>
    </message>
    <message>
        <source>Nota Promissória </source>
        <translation>Promissory Note </translation>
    </message>
    <message>
        <source>Número</source>
        <translation>Number</translation>
    </message>
    <message>
        <source>Não Negociável</source>
        <translation>Not negotiable</translation>
    </message>
    <message>
        <source>pagarei por esta única via de</source>
        <translation>I shall pay by this sole copy of</translation>
    </message>
    <message>
        <source>NOTA PROMISSÓRIA</source>
        <translation>PROMISSORY NOTE</translation>
    </message>
    <message>
        <source>a</source>
        <translation>to</translation>
    </message>
    <message>
        <source>CNPJ/CPF Nº</source>
        <translation>CNPJ/CPF No.</translation>
    </message>
    <message>
        <source>ou à sua ordem, a quantia de</source>
        <translation>or to its order, the sum of</translation>
    </message>
    <message>
        <source>em moeda corrente deste País.</source>
        <translation>in this country's currency.</translation>
    </message>
    <message>
        <source>Pagável em</source>
        <translation>Payable at</translation>
    </message>
    <message>
        <source>Emitente</source>
        <translation>Issuer</translation>
    </message>
    <message>
        <source>CPF/CNPJ</source>
        <translation>CPF/CNPJ</translation>
    </message>
    <message>
        <source>Endereço</source>
        <translation>Address</translation>
    </message>
    <message>
        <source>Nota Promissória</source>
        <translation>Promissory Note</translation>
    </message>
</context>
<context>
    <name>TF_RAdiantamentoRecibo</name>
    <message>
        <source>Fone/Fax</source>
        <translation>Phone/Fax</translation>
    </message>
    <message>
        <source>Empresa:</source>
        <translation>Company:</translation>
    </message>
    <message>
        <source>Filial:</source>
        <translation>Branch:</translation>
    </message>
    <message>
        <source>Inscr. Est.</source>
        <translation>State reg.</translation>
    </message>
    <message>
        <source>CNPJ</source>
        <translation>CNPJ</translation>
    </message>
    <message>
        <source>Recibo</source>
        <translation>Receipt</translation>
    </message>
    <message>
        <source>Valor Recebido</source>
        <translation>Amount received</translation>
    </message>
    <message>
        <source>R$</source>
        <translation>R$</translation>
    </message>
    <message>
        <source>DECLARO, para os devidos fins de direito, ter recebido da firma</source>
        <translation>I DECLARE, for all legal purposes, that I have received from</translation>
    </message>
    <message>
        <source>a importância líquida de R$</source>
        <translation>the net amount of R$</translation>
    </message>
    <message>
        <source>referente ao pagamento de:</source>
        <translation>in payment of:</translation>
    </message>
    <message>
        <source>adiantamento para compras futuras</source>
        <translation>advance for future purchases</translation>
    </message>
    <message>
        <source>relativo ao negócio de compra de gado de</source>
        <translation>for the cattle purchase from</translation>
    </message>
    <message>
        <source>I.E. Nº</source>
        <translation>State reg. No.</translation>
    </message>
    <message>
        <source>UF</source>
        <translation>State</translation>
    </message>
    <message>
        <source>Por ser verdade, firmo o presente recibo, dando ampla, geral e irrevogável quitação, nada mais tendo a receber.</source>
        <translation>In witness whereof I sign this receipt, giving full, general and irrevocable discharge, with nothing more to receive.</translation>
    </message>
    <message>
        <source>Assinatura</source>
        <translation>Signature</translation>
    </message>
    <message>
        <source>Nome:</source>
        <translation>Name:</translation>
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
        <source>CPF/CNPJ:</source>
        <translation>CPF/CNPJ:</translation>
    </message>
    <message>
        <source>1ª Via</source>
        <translation>1st copy</translation>
    </message>
    <message>
        <source>2ª Via</source>
        <translation>2nd copy</translation>
    </message>
    <message>
        <source>Cópia</source>
        <translation>Copy</translation>
    </message>
</context>
<context>
    <name>ConferenciaNFe</name>
    <message>
        <source>DANFE - Conferência</source>
        <translation>DANFE - Check copy</translation>
    </message>
    <message>
        <source>Saída: 1</source>
        <translation>Exit: 1</translation>
    </message>
    <message>
        <source>Entrada: 2</source>
        <translation>Entry: 2</translation>
    </message>
    <message>
        <source>Nº</source>
        <translation>No.</translation>
    </message>
    <message>
        <source>SÉRIE</source>
        <translation>SERIES</translation>
    </message>
    <message>
        <source>CHAVE DE ACESSO</source>
        <translation>ACCESS KEY</translation>
    </message>
    <message>
        <source>NATUREZA DA OPERAÇÃO</source>
        <translation>NATURE OF OPERATION</translation>
    </message>
    <message>
        <source>INSCRIÇÃO ESTADUAL</source>
        <translation>STATE REGISTRATION</translation>
    </message>
    <message>
        <source>CNPJ</source>
        <translation>CNPJ</translation>
    </message>
    <message>
        <source>DESTINATÁRIO / REMETENTE</source>
        <translation>ADDRESSEE / SENDER</translation>
    </message>
    <message>
        <source>NOME / RAZÃO SOCIAL</source>
        <translation>NAME</translation>
    </message>
    <message>
        <source>CNPJ / CPF</source>
        <translation>CNPJ / CPF</translation>
    </message>
    <message>
        <source>DATA DA EMISSÃO</source>
        <translation>ISSUE DATE</translation>
    </message>
    <message>
        <source>ENDEREÇO</source>
        <translation>ADDRESS</translation>
    </message>
    <message>
        <source>BAIRRO / DISTRITO</source>
        <translation>DISTRICT</translation>
    </message>
    <message>
        <source>CEP</source>
        <translation>POSTAL CODE</translation>
    </message>
    <message>
        <source>DATA DA SAÍDA / ENTRADA</source>
        <translation>EXIT / ENTRY DATE</translation>
    </message>
    <message>
        <source>MUNICÍPIO</source>
        <translation>TOWN</translation>
    </message>
    <message>
        <source>UF</source>
        <translation>STATE</translation>
    </message>
    <message>
        <source>CONDIÇÃO DE PAGAMENTO</source>
        <translation>PAYMENT TERMS</translation>
    </message>
    <message>
        <source>CÁLCULO DO IMPOSTO</source>
        <translation>TAX CALCULATION</translation>
    </message>
    <message>
        <source>TRANSPORTADOR / VOLUMES TRANSPORTADOS</source>
        <translation>CARRIER / VOLUMES</translation>
    </message>
    <message>
        <source>RAZÃO SOCIAL</source>
        <translation>NAME</translation>
    </message>
    <message>
        <source>FRETE POR CONTA</source>
        <translation>FREIGHT PAID BY</translation>
    </message>
    <message>
        <source>PLACA DO VEÍCULO</source>
        <translation>VEHICLE PLATE</translation>
    </message>
    <message>
        <source>QUANTIDADE</source>
        <translation>QUANTITY</translation>
    </message>
    <message>
        <source>ESPÉCIE</source>
        <translation>KIND</translation>
    </message>
    <message>
        <source>MARCA</source>
        <translation>BRAND</translation>
    </message>
    <message>
        <source>PESO BRUTO</source>
        <translation>GROSS WEIGHT</translation>
    </message>
    <message>
        <source>PESO LÍQUIDO</source>
        <translation>NET WEIGHT</translation>
    </message>
    <message>
        <source>FATURA</source>
        <translation>INVOICE</translation>
    </message>
    <message>
        <source>Fatura</source>
        <translation>Invoice</translation>
    </message>
    <message>
        <source>Data Vencimento</source>
        <translation>Due Date</translation>
    </message>
    <message>
        <source>Valor</source>
        <translation>Value</translation>
    </message>
    <message>
        <source>DADOS DOS PRODUTOS</source>
        <translation>PRODUCTS</translation>
    </message>
    <message>
        <source>DADOS ADICIONAIS</source>
        <translation>ADDITIONAL DATA</translation>
    </message>
    <message>
        <source>INFORMAÇÔES COMPLEMENTARES</source>
        <translation>ADDITIONAL INFORMATION</translation>
    </message>
    <message>
        <source>RESERVADO AO FISCO</source>
        <translation>RESERVED FOR THE TAX AUTHORITY</translation>
    </message>
    <message>
        <source>BASE DE CÁLCULO DO ICMS</source>
        <translation>ICMS BASE</translation>
    </message>
    <message>
        <source>VALOR DO ICMS</source>
        <translation>ICMS</translation>
    </message>
    <message>
        <source>BASE DE CÁLC. ICMS SUBST.</source>
        <translation>SUBST. ICMS BASE</translation>
    </message>
    <message>
        <source>VALOR DO ICMS SUBST.</source>
        <translation>SUBST. ICMS</translation>
    </message>
    <message>
        <source>VALOR TOTAL DOS PRODUTOS</source>
        <translation>PRODUCTS TOTAL</translation>
    </message>
    <message>
        <source>VALOR DO FRETE</source>
        <translation>FREIGHT</translation>
    </message>
    <message>
        <source>VALOR DO SEGURO</source>
        <translation>INSURANCE</translation>
    </message>
    <message>
        <source>DESCONTO</source>
        <translation>DISCOUNT</translation>
    </message>
    <message>
        <source>OUTRAS DESPESAS</source>
        <translation>OTHER EXPENSES</translation>
    </message>
    <message>
        <source>VALOR DO IPI</source>
        <translation>IPI</translation>
    </message>
    <message>
        <source>VALOR TOTAL DA NOTA</source>
        <translation>NOTE TOTAL</translation>
    </message>
    <message>
        <source>CÓDIGO</source>
        <translation>CODE</translation>
    </message>
    <message>
        <source>DESCRIÇÃO</source>
        <translation>DESCRIPTION</translation>
    </message>
    <message>
        <source>NCM</source>
        <translation>NCM</translation>
    </message>
    <message>
        <source>CST</source>
        <translation>CST</translation>
    </message>
    <message>
        <source>CFOP</source>
        <translation>CFOP</translation>
    </message>
    <message>
        <source>UN</source>
        <translation>UNIT</translation>
    </message>
    <message>
        <source>QUANT.</source>
        <translation>QTY</translation>
    </message>
    <message>
        <source>V. UNIT.</source>
        <translation>UNIT PRICE</translation>
    </message>
    <message>
        <source>V. TOTAL</source>
        <translation>TOTAL</translation>
    </message>
    <message>
        <source>BC ICMS</source>
        <translation>ICMS BASE</translation>
    </message>
    <message>
        <source>V. ICMS</source>
        <translation>ICMS</translation>
    </message>
    <message>
        <source>ALÍQ. ICMS</source>
        <translation>ICMS RATE</translation>
    </message>
</context>
<context>
    <name>TF_NFe</name>
    <message>
        <source> Nota Fiscal Eletrônica</source>
        <translation> Electronic Invoice</translation>
    </message>
    <message>
        <source>Buscando dados da Nota Fiscal</source>
        <translation>Reading the invoice's data</translation>
    </message>
    <message>
        <source>Buscando dados das Notas Fiscais</source>
        <translation>Reading the invoices' data</translation>
    </message>
    <message>
        <source>Montando estrutura do arquivo NFe</source>
        <translation>Building the NF-e file</translation>
    </message>
    <message>
        <source>Gravando arquivo NFe</source>
        <translation>Writing the NF-e file</translation>
    </message>
    <message>
        <source>Tipo de nota fiscal desconhecido para a NF-e: %1</source>
        <translation>Unknown kind of note for the NF-e: %1</translation>
    </message>
    <message>
        <source>Sem conexão com o banco de dados.</source>
        <translation>No database connection.</translation>
    </message>
    <message>
        <source> - Erro ao selecionar os dados da(s) nota(s): &#xd;</source>
        <translation> - Error reading the note(s): &#xd;</translation>
    </message>
    <message>
        <source> - Erro ao selecionar as informações adicionais da nota: &#xd;</source>
        <translation> - Error reading the note's additional information: &#xd;</translation>
    </message>
    <message>
        <source> - Erro ao selecionar os dados da(s) nota(s) referenciada(s): &#xd;</source>
        <translation> - Error reading the referenced note(s): &#xd;</translation>
    </message>
    <message>
        <source> - Erro ao selecionar os dados do(s) item(ns) da nota: &#xd;</source>
        <translation> - Error reading the note's item(s): &#xd;</translation>
    </message>
    <message>
        <source> - Erro ao selecionar as informações do(s) título(s): &#xd;</source>
        <translation> - Error reading the title(s): &#xd;</translation>
    </message>
    <message>
        <source> - Erro ao registro de log: &#xd;</source>
        <translation> - Error recording the copy: &#xd;</translation>
    </message>
    <message>
        <source> - Erro ao salvar o arquivo: </source>
        <translation> - Error saving the file: </translation>
    </message>
    <message>
        <source>Verifique se o caminho </source>
        <translation>Check that the path </translation>
    </message>
    <message>
        <source> está acessível.</source>
        <translation> is reachable.</translation>
    </message>
    <message>
        <source>Arquivo </source>
        <translation>File </translation>
    </message>
    <message>
        <source> gerado com sucesso!</source>
        <translation> written!</translation>
    </message>
    <message>
        <source>Salvo em: </source>
        <translation>Saved in: </translation>
    </message>
    <message>
        <source>Nota: </source>
        <translation>Note: </translation>
    </message>
    <message>
        <source>Série: </source>
        <translation>Series: </translation>
    </message>
    <message>
        <source>Destinatário: </source>
        <translation>Addressee: </translation>
    </message>
    <message>
        <source>NF-e(s) gerada(s) com sucesso!&#xd;Deseja transmití-la(s)?</source>
        <translation>NF-e(s) generated!&#xd;Send it (them) now?</translation>
    </message>
</context>
<context>
    <name>TF_NFe_Msg</name>
    <message>
        <source>Atenção</source>
        <translation>Attention</translation>
    </message>
    <message>
        <source>Não foi gerado arquivo NF-e para a(s) nota(s) abaixo:</source>
        <translation>No NF-e file was generated for the note(s) below:</translation>
    </message>
    <message>
        <source>Dica &gt;&gt;</source>
        <translation>Hint &gt;&gt;</translation>
    </message>
    <message>
        <source>Dica &lt;&lt;</source>
        <translation>Hint &lt;&lt;</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Possivelmente a(s) nota(s) não foi(ram) gerada(s) por falta de dados obrigatórios da NF-e. Verifique se a empresa, o cliente ou o fornecedor possui um CEP existente no cadastro de CEP e se a cidade do CEP está preenchida.</source>
        <translation>The note(s) were possibly not generated for lack of data the NF-e requires. Check that the company, customer or supplier has a postal code that exists in the postal-code register and that the postal code's town is filled in.</translation>
    </message>
</context>
<context>
    <name>TCF_NotaEntradaAcerto</name>
    <message>
        <source>Detalhes do Acerto</source>
        <translation>Settlement Details</translation>
    </message>
    <message>
        <source>&amp;Acerto</source>
        <translation>&amp;Settlement</translation>
    </message>
    <message>
        <source>&amp;Lotes</source>
        <translation>&amp;Lots</translation>
    </message>
    <message>
        <source>Data</source>
        <translation>Date</translation>
    </message>
    <message>
        <source>Usuário</source>
        <translation>User</translation>
    </message>
    <message>
        <source>Ordem de Compra</source>
        <translation>Purchase Order</translation>
    </message>
    <message>
        <source>Pesquisa Ordem de Compra</source>
        <translation>Search Purchase Order</translation>
    </message>
    <message>
        <source>Propriedade Rural</source>
        <translation>Rural Property</translation>
    </message>
    <message>
        <source>Despesas Acessorias - Adicional de Custo</source>
        <translation>Ancillary Expenses - Cost Addition</translation>
    </message>
    <message>
        <source>Subtotal</source>
        <translation>Subtotal</translation>
    </message>
    <message>
        <source>Desconto</source>
        <translation>Discount</translation>
    </message>
    <message>
        <source>Adiantamento</source>
        <translation>Advance</translation>
    </message>
    <message>
        <source>Total Líquido</source>
        <translation>Net Total</translation>
    </message>
    <message>
        <source>Alíquota Desconto</source>
        <translation>Discount Rate</translation>
    </message>
    <message>
        <source>Despesa</source>
        <translation>Expense</translation>
    </message>
    <message>
        <source>Nota Fiscal do Produtor</source>
        <translation>Producer's Invoice</translation>
    </message>
    <message>
        <source>Limpa</source>
        <translation>Clear</translation>
    </message>
    <message>
        <source>Pesquisa Nota Fiscal do Produtor</source>
        <translation>Search Producer's Invoice</translation>
    </message>
    <message>
        <source>Limpa as notas fiscais do produtor</source>
        <translation>Clear the producer's invoices</translation>
    </message>
    <message>
        <source>&amp;Demonstrativo de Crédito de ICMS - Gado</source>
        <translation>&amp;ICMS Credit Statement - Cattle</translation>
    </message>
    <message>
        <source>Espécie</source>
        <translation>Kind</translation>
    </message>
    <message>
        <source>Município</source>
        <translation>Municipality</translation>
    </message>
    <message>
        <source>Incluir Lote</source>
        <translation>Add Lot</translation>
    </message>
    <message>
        <source>Excluir Lote</source>
        <translation>Remove Lot</translation>
    </message>
    <message>
        <source>Lote</source>
        <translation>Lot</translation>
    </message>
    <message>
        <source>Número Lote</source>
        <translation>Lot Number</translation>
    </message>
    <message>
        <source>Sequencia</source>
        <translation>Sequence</translation>
    </message>
    <message>
        <source>Visualiza dados Reais</source>
        <translation>Show Real Data</translation>
    </message>
</context>
<context>
    <name>TF_NotaEntradaAcerto</name>
    <message>
        <source>Alíquota </source>
        <translation>Rate </translation>
    </message>
    <message>
        <source>Deseja excluir o registro?</source>
        <translation>Delete the record?</translation>
    </message>
</context>
<context>
    <name>TCF_Acerto</name>
    <message>
        <source>Acerto</source>
        <translation>Settlement</translation>
    </message>
    <message>
        <source>Data</source>
        <translation>Date</translation>
    </message>
    <message>
        <source>Pecuarista</source>
        <translation>Rancher</translation>
    </message>
    <message>
        <source>Nome</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Propriedade Rural</source>
        <translation>Rural Property</translation>
    </message>
</context>
<context>
    <name>TCF_AcertoDetalhe</name>
    <message>
        <source>Detalhe Acerto</source>
        <translation>Settlement Detail</translation>
    </message>
    <message>
        <source>Data</source>
        <translation>Date</translation>
    </message>
    <message>
        <source>Pecuarista</source>
        <translation>Rancher</translation>
    </message>
    <message>
        <source>Pesquisa Pecuarista</source>
        <translation>Search Rancher</translation>
    </message>
    <message>
        <source>Propriedade Rural</source>
        <translation>Rural Property</translation>
    </message>
    <message>
        <source>Pesquisa Propriedade Rural</source>
        <translation>Search Rural Property</translation>
    </message>
    <message>
        <source>Faturamento</source>
        <translation>Invoicing</translation>
    </message>
    <message>
        <source>Valor Bruto</source>
        <translation>Gross Value</translation>
    </message>
    <message>
        <source>ICMS Origem</source>
        <translation>Origin ICMS</translation>
    </message>
    <message>
        <source>NFP</source>
        <translation>NFP</translation>
    </message>
    <message>
        <source>Desconto</source>
        <translation>Discount</translation>
    </message>
    <message>
        <source>Adiantamentos</source>
        <translation>Advances</translation>
    </message>
    <message>
        <source>Líquido</source>
        <translation>Net</translation>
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
        <source>Demonstrativo de ICMS</source>
        <translation>ICMS Statement</translation>
    </message>
    <message>
        <source>Cidade</source>
        <translation>City</translation>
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
        <source>Documentos</source>
        <translation>Documents</translation>
    </message>
    <message>
        <source>Pagamento</source>
        <translation>Payment</translation>
    </message>
    <message>
        <source>Inclui</source>
        <translation>Add</translation>
    </message>
    <message>
        <source>Altera</source>
        <translation>Change</translation>
    </message>
    <message>
        <source>Exclui</source>
        <translation>Delete</translation>
    </message>
    <message>
        <source>Inclui Forma Pagamento</source>
        <translation>Add Payment Form</translation>
    </message>
    <message>
        <source>Altera Forma Pagamento</source>
        <translation>Change Payment Form</translation>
    </message>
    <message>
        <source>Exclui Forma Pagamento</source>
        <translation>Delete Payment Form</translation>
    </message>
    <message>
        <source>Forma</source>
        <translation>Form</translation>
    </message>
    <message>
        <source>Porcentagem</source>
        <translation>Percentage</translation>
    </message>
    <message>
        <source>Vencimento</source>
        <translation>Due Date</translation>
    </message>
    <message>
        <source>Valor</source>
        <translation>Value</translation>
    </message>
</context>
<context>
    <name>TF_AcertoDetalheItem</name>
    <message>
        <source>Itens do Acerto Forma de Pagamento</source>
        <translation>Settlement Payment Form Items</translation>
    </message>
    <message>
        <source>Conta Contábil inválida, não pertencente á empresa ou não visível no Módulo Financeiro! É necessário configurá-la no cadastro de Plano de Contas! </source>
        <translation>Invalid ledger account, not of the company or not visible in the Finance module! It must be set up in the Chart of Accounts! </translation>
    </message>
</context>
</TS>

<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="pt_BR">
<context>
    <name>TCF_GerarParcelasContasPagar</name>
    <message>
        <source>Gerar Parcelas Contas Pagar</source>
        <translation>Generate Payable Installments</translation>
    </message>
    <message>
        <source>Parcelas</source>
        <translation>Installments</translation>
    </message>
    <message>
        <source>Valor Parcela</source>
        <translation>Installment Value</translation>
    </message>
    <message>
        <source>Prazo</source>
        <translation>Term</translation>
    </message>
    <message>
        <source>Data Fixa</source>
        <translation>Fixed Date</translation>
    </message>
    <message>
        <source>Dia Fixo</source>
        <translation>Fixed Day</translation>
    </message>
    <message>
        <source>Projeção Dias</source>
        <translation>Days Projection</translation>
    </message>
    <message>
        <source>Data Base</source>
        <translation>Base Date</translation>
    </message>
    <message>
        <source>Dias</source>
        <translation>Days</translation>
    </message>
    <message>
        <source>Origem</source>
        <translation>Origin</translation>
    </message>
    <message>
        <source>Manter  Origem</source>
        <translation>Keep  Origin</translation>
    </message>
    <message>
        <source>Previsão</source>
        <translation>Forecast</translation>
    </message>
    <message>
        <source>Local</source>
        <translation>Location</translation>
    </message>
    <message>
        <source>Emissão</source>
        <translation>Issue</translation>
    </message>
</context>
<context>
    <name>TCF_Titulo_Pagar</name>
    <message>
        <source>Empresa</source>
        <translation>Company</translation>
    </message>
    <message>
        <source>Chave</source>
        <translation>Key</translation>
    </message>
    <message>
        <source>Espécie</source>
        <translation>Type</translation>
    </message>
    <message>
        <source>Número</source>
        <translation>Number</translation>
    </message>
    <message>
        <source>Fornecedor</source>
        <translation>Supplier</translation>
    </message>
    <message>
        <source>Favorecido</source>
        <translation>Payee</translation>
    </message>
    <message>
        <source>Vencimento</source>
        <translation>Due date</translation>
    </message>
    <message>
        <source>Moeda</source>
        <translation>Currency</translation>
    </message>
    <message>
        <source>Valor</source>
        <translation>Value</translation>
    </message>
    <message>
        <source>Situação</source>
        <translation>Status</translation>
    </message>
    <message>
        <source>PagFor</source>
        <translation>PagFor</translation>
    </message>
    <message>
        <source>Valor Atualizado</source>
        <translation>Updated value</translation>
    </message>
    <message>
        <source>Valor Pago</source>
        <translation>Paid value</translation>
    </message>
    <message>
        <source>Nº Título Banco</source>
        <translation>Bank title no.</translation>
    </message>
    <message>
        <source>Vencto Original</source>
        <translation>Original due</translation>
    </message>
    <message>
        <source>Liquidação</source>
        <translation>Settlement</translation>
    </message>
    <message>
        <source>Tipo Baixa</source>
        <translation>Settlement type</translation>
    </message>
    <message>
        <source>Modalidade Pagamento</source>
        <translation>Payment method</translation>
    </message>
    <message>
        <source>Banco Pagamento</source>
        <translation>Payment bank</translation>
    </message>
    <message>
        <source>Agência Pagamento</source>
        <translation>Payment branch</translation>
    </message>
    <message>
        <source>Conta Corrente Pagamento</source>
        <translation>Payment account</translation>
    </message>
    <message>
        <source>Documento Pagamento</source>
        <translation>Payment document</translation>
    </message>
    <message>
        <source>No. Ordem Venda</source>
        <translation>Sales order no.</translation>
    </message>
    <message>
        <source>No. Referência Frigorífico</source>
        <translation>Plant reference no.</translation>
    </message>
    <message>
        <source>No. Frigorífico Cliente</source>
        <translation>Customer plant no.</translation>
    </message>
    <message>
        <source>Título a Pagar</source>
        <translation>Payable title</translation>
    </message>
    <message>
        <source>Pesquisar</source>
        <translation>Search</translation>
    </message>
    <message>
        <source>&amp;Maiúsculas</source>
        <translation>&amp;Upper case</translation>
    </message>
    <message>
        <source>Mi&amp;núsculas</source>
        <translation>&amp;Lower case</translation>
    </message>
    <message>
        <source>&amp;Idêntico</source>
        <translation>&amp;As typed</translation>
    </message>
    <message>
        <source>Abertos</source>
        <translation>Open</translation>
    </message>
    <message>
        <source>Liquidados</source>
        <translation>Settled</translation>
    </message>
    <message>
        <source>Vencidos</source>
        <translation>Overdue</translation>
    </message>
    <message>
        <source>Pesquisar (F9)</source>
        <translation>Search (F9)</translation>
    </message>
    <message>
        <source>&amp;Recibo</source>
        <translation>&amp;Receipt</translation>
    </message>
    <message>
        <source>Imprime o recibo de pagamento</source>
        <translation>Prints the payment receipt</translation>
    </message>
    <message>
        <source>Solicitação de C&amp;heque</source>
        <translation>C&amp;heque request</translation>
    </message>
</context>
<context>
    <name>TCF_Titulo_Pagar_DataPagamento</name>
    <message>
        <source>Informe a data</source>
        <translation>Enter the date</translation>
    </message>
    <message>
        <source>Data Pagamento</source>
        <translation>Payment date</translation>
    </message>
</context>
<context>
    <name>TCF_Titulo_Pagar_Detalhe</name>
    <message>
        <source>Título Pagar Detalhe</source>
        <translation>Payable title detail</translation>
    </message>
    <message>
        <source>G&amp;erar Parcelas</source>
        <translation>G&amp;enerate installments</translation>
    </message>
    <message>
        <source>Gerar parcelas do título</source>
        <translation>Generate the title&apos;s installments</translation>
    </message>
    <message>
        <source>Origem</source>
        <translation>Origin</translation>
    </message>
    <message>
        <source>Local</source>
        <translation>Place</translation>
    </message>
    <message>
        <source>Empresa</source>
        <translation>Company</translation>
    </message>
    <message>
        <source>Espécie</source>
        <translation>Type</translation>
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
        <source>Fornecedor</source>
        <translation>Supplier</translation>
    </message>
    <message>
        <source>Contrato</source>
        <translation>Contract</translation>
    </message>
    <message>
        <source>Documento</source>
        <translation>Document</translation>
    </message>
    <message>
        <source>Distribuição Financeira</source>
        <translation>Financial distribution</translation>
    </message>
    <message>
        <source>Favorecido</source>
        <translation>Payee</translation>
    </message>
    <message>
        <source>Modalidade Pagamento</source>
        <translation>Payment method</translation>
    </message>
    <message>
        <source>Histórico Pagamento</source>
        <translation>Payment history</translation>
    </message>
    <message>
        <source>Ocorrências</source>
        <translation>Occurrences</translation>
    </message>
    <message>
        <source>Anexos</source>
        <translation>Attachments</translation>
    </message>
    <message>
        <source>Nota Entrada</source>
        <translation>Incoming note</translation>
    </message>
    <message>
        <source>Histórico Cancelamento PagFor</source>
        <translation>PagFor cancellation history</translation>
    </message>
    <message>
        <source>Conversão</source>
        <translation>Conversion</translation>
    </message>
    <message>
        <source>Títulos de Adiantamento</source>
        <translation>Advance titles</translation>
    </message>
    <message>
        <source>Hist. Cancelamento Baixa</source>
        <translation>Settlement cancellation hist.</translation>
    </message>
    <message>
        <source>Vencimento Original</source>
        <translation>Original due date</translation>
    </message>
    <message>
        <source>Vencimento</source>
        <translation>Due date</translation>
    </message>
    <message>
        <source>Moeda</source>
        <translation>Currency</translation>
    </message>
    <message>
        <source>Cotação Dia</source>
        <translation>Rate of the day</translation>
    </message>
    <message>
        <source>Valor</source>
        <translation>Value</translation>
    </message>
    <message>
        <source>Encargos</source>
        <translation>Charges</translation>
    </message>
    <message>
        <source>Multa %</source>
        <translation>Fine %</translation>
    </message>
    <message>
        <source>Multa</source>
        <translation>Fine</translation>
    </message>
    <message>
        <source>Juros %</source>
        <translation>Interest %</translation>
    </message>
    <message>
        <source>Mora Diária</source>
        <translation>Daily interest</translation>
    </message>
    <message>
        <source>Valor Juros</source>
        <translation>Interest value</translation>
    </message>
    <message>
        <source>Desconto Diário</source>
        <translation>Daily discount</translation>
    </message>
    <message>
        <source>Despesas</source>
        <translation>Expenses</translation>
    </message>
    <message>
        <source>Taxa Boleto</source>
        <translation>Boleto fee</translation>
    </message>
    <message>
        <source>Desconto</source>
        <translation>Discount</translation>
    </message>
    <message>
        <source>Abatimento</source>
        <translation>Abatement</translation>
    </message>
    <message>
        <source>Valor Líquido</source>
        <translation>Net value</translation>
    </message>
    <message>
        <source>Banco Portador</source>
        <translation>Bearer bank</translation>
    </message>
    <message>
        <source>Nº Título Banco</source>
        <translation>Bank title no.</translation>
    </message>
    <message>
        <source>Usuários</source>
        <translation>Users</translation>
    </message>
    <message>
        <source>Criação</source>
        <translation>Creation</translation>
    </message>
    <message>
        <source>Visto</source>
        <translation>Endorsement</translation>
    </message>
    <message>
        <source>Aprovação</source>
        <translation>Approval</translation>
    </message>
    <message>
        <source>Redirecionamento</source>
        <translation>Redirection</translation>
    </message>
    <message>
        <source>Fechamento de Câmbio</source>
        <translation>Exchange closing</translation>
    </message>
    <message>
        <source>Data</source>
        <translation>Date</translation>
    </message>
    <message>
        <source>Observação</source>
        <translation>Notes</translation>
    </message>
    <message>
        <source>Observação Pagamento Eletrônico</source>
        <translation>Electronic payment notes</translation>
    </message>
    <message>
        <source>CNPJ</source>
        <translation>CNPJ</translation>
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
        <source>Conta</source>
        <translation>Account</translation>
    </message>
    <message>
        <source>Compensação</source>
        <translation>Compensation</translation>
    </message>
    <message>
        <source>Taxa</source>
        <translation>Rate</translation>
    </message>
    <message>
        <source>Valor Título</source>
        <translation>Title Value</translation>
    </message>
    <message>
        <source>Distribuído</source>
        <translation>Distributed</translation>
    </message>
    <message>
        <source>A Distribuir</source>
        <translation>To Distribute</translation>
    </message>
    <message>
        <source>Objeto Custo</source>
        <translation>Cost Object</translation>
    </message>
    <message>
        <source>Empenho</source>
        <translation>Commitment</translation>
    </message>
    <message>
        <source>Tabela</source>
        <translation>Table</translation>
    </message>
    <message>
        <source>A&amp;plicar Tabela</source>
        <translation>A&amp;pply Table</translation>
    </message>
    <message>
        <source>A&amp;diciona</source>
        <translation>A&amp;dd</translation>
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
        <source>Id</source>
        <translation>Id</translation>
    </message>
    <message>
        <source>Usuário</source>
        <translation>User</translation>
    </message>
    <message>
        <source>Ocorrência</source>
        <translation>Occurrence</translation>
    </message>
    <message>
        <source>Descrição</source>
        <translation>Description</translation>
    </message>
    <message>
        <source>Complemento</source>
        <translation>Complement</translation>
    </message>
    <message>
        <source>Adiciona</source>
        <translation>Add</translation>
    </message>
    <message>
        <source>Exclui</source>
        <translation>Delete</translation>
    </message>
    <message>
        <source>Cancelamento</source>
        <translation>Cancellation</translation>
    </message>
    <message>
        <source>Baixa</source>
        <translation>Settlement</translation>
    </message>
    <message>
        <source>Conta Contábil</source>
        <translation>Ledger Account</translation>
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
        <source>E&amp;xclui   </source>
        <translation>De&amp;lete   </translation>
    </message>
    <message>
        <source>&amp;Exclui</source>
        <translation>&amp;Delete</translation>
    </message>
    <message>
        <source>Adiciona Anexo</source>
        <translation>Add Attachment</translation>
    </message>
    <message>
        <source>Modifica Anexo</source>
        <translation>Modify Attachment</translation>
    </message>
    <message>
        <source>Exclui Anexo</source>
        <translation>Delete Attachment</translation>
    </message>
    <message>
        <source>Arquivo</source>
        <translation>File</translation>
    </message>
    <message>
        <source>Compensado</source>
        <translation>Offset</translation>
    </message>
    <message>
        <source>Ressarcido</source>
        <translation>Reimbursed</translation>
    </message>
    <message>
        <source>Saldo</source>
        <translation>Balance</translation>
    </message>
    <message>
        <source>Notas Fiscais</source>
        <translation>Invoices</translation>
    </message>
    <message>
        <source>Série</source>
        <translation>Series</translation>
    </message>
    <message>
        <source>Data Entrada</source>
        <translation>Entry date</translation>
    </message>
    <message>
        <source>Data Emissão</source>
        <translation>Issue date</translation>
    </message>
    <message>
        <source>Categoria</source>
        <translation>Category</translation>
    </message>
    <message>
        <source>Valor Total</source>
        <translation>Total amount</translation>
    </message>
    <message>
        <source>Valor Pago</source>
        <translation>Amount paid</translation>
    </message>
    <message>
        <source>Valor Adiantamento</source>
        <translation>Advance amount</translation>
    </message>
    <message>
        <source>Ordem Compra</source>
        <translation>Purchase order</translation>
    </message>
    <message>
        <source>&amp;Vencimentos</source>
        <translation>&amp;Due dates</translation>
    </message>
    <message>
        <source> &amp;Anexos</source>
        <translation> &amp;Attachments</translation>
    </message>
    <message>
        <source>Tipo Baixa</source>
        <translation>Settlement type</translation>
    </message>
    <message>
        <source>Chave</source>
        <translation>Key</translation>
    </message>
    <message>
        <source>Data Baixa</source>
        <translation>Settlement date</translation>
    </message>
    <message>
        <source>Conc.</source>
        <translation>Rec.</translation>
    </message>
    <message>
        <source>Tipo</source>
        <translation>Type</translation>
    </message>
    <message>
        <source>Bruto</source>
        <translation>Gross</translation>
    </message>
    <message>
        <source>Acréscimos</source>
        <translation>Additions</translation>
    </message>
    <message>
        <source>Descontos</source>
        <translation>Discounts</translation>
    </message>
    <message>
        <source>Líquido</source>
        <translation>Net</translation>
    </message>
    <message>
        <source>Cotação</source>
        <translation>Rate</translation>
    </message>
    <message>
        <source>Situação</source>
        <translation>Status</translation>
    </message>
    <message>
        <source>Observações</source>
        <translation>Notes</translation>
    </message>
    <message>
        <source>Imprime</source>
        <translation>Print</translation>
    </message>
    <message>
        <source>Original</source>
        <translation>Original</translation>
    </message>
    <message>
        <source>Atualizado</source>
        <translation>Updated</translation>
    </message>
    <message>
        <source>Em Aberto</source>
        <translation>Open</translation>
    </message>
    <message>
        <source>Legenda</source>
        <translation>Legend</translation>
    </message>
    <message>
        <source>Liquidação</source>
        <translation>Settlement</translation>
    </message>
    <message>
        <source>Estorno</source>
        <translation>Reversal</translation>
    </message>
    <message>
        <source>Im&amp;prime</source>
        <translation>&amp;Print</translation>
    </message>
    <message>
        <source>Número Pagamento</source>
        <translation>Payment number</translation>
    </message>
    <message>
        <source>Data Pagamento</source>
        <translation>Payment date</translation>
    </message>
    <message>
        <source>Modalidade</source>
        <translation>Form</translation>
    </message>
    <message>
        <source>Retorno</source>
        <translation>Return</translation>
    </message>
    <message>
        <source>Número Título</source>
        <translation>Title number</translation>
    </message>
    <message>
        <source>Esp</source>
        <translation>Sp</translation>
    </message>
    <message>
        <source>Títulos de Origem</source>
        <translation>Origin titles</translation>
    </message>
    <message>
        <source>Títulos de Destino</source>
        <translation>Destination titles</translation>
    </message>
    <message>
        <source>Total Pago</source>
        <translation>Total paid</translation>
    </message>
    <message>
        <source>Valor Carteira</source>
        <translation>Portfolio Value</translation>
    </message>
    <message>
        <source>Banco Fornecedor</source>
        <translation>Supplier Bank</translation>
    </message>
    <message>
        <source>Agencia Fornecedor</source>
        <translation>Supplier Branch</translation>
    </message>
    <message>
        <source>Dígito</source>
        <translation>Digit</translation>
    </message>
    <message>
        <source>CC Fornecedor</source>
        <translation>Supplier Account</translation>
    </message>
    <message>
        <source>Ad&amp;iciona</source>
        <translation>Add&amp;ition</translation>
    </message>
    <message>
        <source>Excl&amp;ui</source>
        <translation>Del&amp;ete</translation>
    </message>
</context>
<context>
    <name>TCF_Titulo_Pagar_Detalhe_Custo</name>
    <message>
        <source>Distribuição Financeira</source>
        <translation>Financial Distribution</translation>
    </message>
    <message>
        <source>Valor</source>
        <translation>Value</translation>
    </message>
    <message>
        <source>Destino</source>
        <translation>Destination</translation>
    </message>
    <message>
        <source>Empenho</source>
        <translation>Commitment</translation>
    </message>
    <message>
        <source>Objeto Custo</source>
        <translation>Cost Object</translation>
    </message>
    <message>
        <source>Observaçâo</source>
        <translation>Remark</translation>
    </message>
    <message>
        <source>Histórico Contábil</source>
        <translation>Accounting History</translation>
    </message>
    <message>
        <source>Histórico</source>
        <translation>History</translation>
    </message>
    <message>
        <source>Distribuído</source>
        <translation>Distributed</translation>
    </message>
    <message>
        <source>A Distribuir</source>
        <translation>To Distribute</translation>
    </message>
    <message>
        <source>Código</source>
        <translation>Code</translation>
    </message>
    <message>
        <source>Conta Contábil</source>
        <translation>Ledger Account</translation>
    </message>
</context>
<context>
    <name>TF_DetailGrid5</name>
    <message>
        <source>Dados alterados. Deseja gravar o registro?</source>
        <translation>Data changed. Save the record?</translation>
    </message>
</context>
<context>
    <name>TF_GerarParcelasContasPagar</name>
    <message>
        <source>Digite a quantidade de parcelas !</source>
        <translation>Type the number of installments!</translation>
    </message>
    <message>
        <source>Confirma a criação das parcelas?</source>
        <translation>Confirm creating the installments?</translation>
    </message>
    <message>
        <source>É necessário informar a Empresa Local!  </source>
        <translation>The Local Company must be given!  </translation>
    </message>
    <message>
        <source>É necessário informar data de Emissão!  </source>
        <translation>The Issue date must be given!  </translation>
    </message>
    <message>
        <source>Operação não permitida! Já existe um título a pagar com este mesmo número, fornecedor, espécie e empresa!</source>
        <translation>Operation not allowed! A payable title with this number, supplier, species and company already exists!</translation>
    </message>
    <message>
        <source>Parcelas geradas com sucesso !</source>
        <translation>Installments generated successfully!</translation>
    </message>
</context>
<context>
    <name>TF_Relatorio_Solicitacao_Cheque</name>
    <message>
        <source>Chave</source>
        <translation>Key</translation>
    </message>
    <message>
        <source>Número</source>
        <translation>Number</translation>
    </message>
    <message>
        <source>Favorecido</source>
        <translation>Payee</translation>
    </message>
    <message>
        <source>Vencimento</source>
        <translation>Due date</translation>
    </message>
    <message>
        <source>Valor</source>
        <translation>Amount</translation>
    </message>
    <message>
        <source>Mora</source>
        <translation>Late interest</translation>
    </message>
    <message>
        <source>Desconto</source>
        <translation>Discount</translation>
    </message>
    <message>
        <source>Solicitação de Cheque</source>
        <translation>Cheque request</translation>
    </message>
    <message>
        <source>Usuário: </source>
        <translation>User: </translation>
    </message>
    <message>
        <source>Total</source>
        <translation>Total</translation>
    </message>
    <message>
        <source>Não foi possível imprimir a solicitação de cheque.</source>
        <translation>The cheque request could not be printed.</translation>
    </message>
</context>
<context>
    <name>TF_Titulo_Pagar</name>
    <message>
        <source>Fornecedor inexistente ou inativo!</source>
        <translation>Supplier does not exist or is inactive!</translation>
    </message>
    <message>
        <source>A matrícula informada não pertence a mesma empresa do título!</source>
        <translation>The registration given does not belong to the title&apos;s company!</translation>
    </message>
    <message>
        <source>Data vencimento maior que </source>
        <translation type="vanished">Due date later than </translation>
    </message>
    <message>
        <source> dias!</source>
        <translation type="vanished"> days!</translation>
    </message>
    <message>
        <source>ATENÇÃO: Este fornecedor está inativo !</source>
        <translation>WARNING: This supplier is inactive!</translation>
    </message>
    <message>
        <source>Atenção! Esse Fornecedor encontra-se inativado no Sistema. Verificar o Cadastro de Entidades! </source>
        <translation>Warning! This supplier is inactive in the system. Check the entity register! </translation>
    </message>
    <message>
        <source>É necessário informar o contrato !</source>
        <translation>The contract must be given!</translation>
    </message>
    <message>
        <source>Este contrato não pertence a este fornecedor !</source>
        <translation>This contract does not belong to this supplier!</translation>
    </message>
    <message>
        <source>Empresa não permitida para este usuário! </source>
        <translation>Company not allowed for this user! </translation>
    </message>
    <message>
        <source>Local de Cobrança não permitido para este usuário! </source>
        <translation>Collection place not allowed for this user! </translation>
    </message>
    <message>
        <source>Foi informado Desconto para este Título mas não foi informado a Data Limite do Desconto. Por favor, verifique!</source>
        <translation type="vanished">A discount was given for this title but not its limit date. Please check!</translation>
    </message>
    <message>
        <source>Espécie de título não permitida para o usuário! Por favor, verifique!</source>
        <translation type="vanished">Title species not allowed for the user! Please check!</translation>
    </message>
    <message>
        <source>Data de Emissão não permitida!</source>
        <translation type="vanished">Issue date not allowed!</translation>
    </message>
    <message>
        <source> Informe uma data entre </source>
        <translation type="vanished"> Enter a date between </translation>
    </message>
    <message>
        <source> e </source>
        <translation type="vanished"> and </translation>
    </message>
    <message>
        <source>Atenção</source>
        <translation type="vanished">Warning</translation>
    </message>
    <message>
        <source>Atenção! O Favorecido não pode ser alterado com o Título Aprovado, caso necessário desfaça o processo de aprovação!</source>
        <translation>Warning! The payee cannot change on an approved title; if needed, undo the approval!</translation>
    </message>
    <message>
        <source>Atenção! Só é permitido excluir Títulos de Origem Notas de Entrada, Contratos, Adiantamentos e Conversão por suas respectivas Telas!</source>
        <translation>Warning! Titles from incoming notes, contracts, advances and conversions can only be deleted in their own screens!</translation>
    </message>
    <message>
        <source>Atenção! Não é permitido excluir um título já aprovado!</source>
        <translation>Warning! An approved title cannot be deleted!</translation>
    </message>
    <message>
        <source>Atenção! Não é permitido excluir um título já vistado!</source>
        <translation>Warning! A checked title cannot be deleted!</translation>
    </message>
    <message>
        <source>Atenção! Não é permitido excluir um título reprovado!</source>
        <translation>Warning! A rejected title cannot be deleted!</translation>
    </message>
    <message>
        <source>Listagem de Títulos a Pagar</source>
        <translation>Payable titles listing</translation>
    </message>
    <message>
        <source>Empresa:</source>
        <translation>Company:</translation>
    </message>
    <message>
        <source>Abertos</source>
        <translation>Open</translation>
    </message>
    <message>
        <source>Liquidados</source>
        <translation>Settled</translation>
    </message>
    <message>
        <source>Vencidos</source>
        <translation>Overdue</translation>
    </message>
    <message>
        <source>PagFor</source>
        <translation>PagFor</translation>
    </message>
    <message>
        <source>Emp.</source>
        <translation>Co.</translation>
    </message>
    <message>
        <source>Chave</source>
        <translation>Key</translation>
    </message>
    <message>
        <source>Esp.</source>
        <translation>Type</translation>
    </message>
    <message>
        <source>Número</source>
        <translation>Number</translation>
    </message>
    <message>
        <source>Favorecido</source>
        <translation>Payee</translation>
    </message>
    <message>
        <source>Emissão</source>
        <translation>Issue</translation>
    </message>
    <message>
        <source>Vencimento</source>
        <translation>Due date</translation>
    </message>
    <message>
        <source>Vr. Original</source>
        <translation>Original</translation>
    </message>
    <message>
        <source>Vr. Aberto</source>
        <translation>Open</translation>
    </message>
    <message>
        <source>Vr. Atualizado</source>
        <translation>Updated</translation>
    </message>
    <message>
        <source>Vr.Pago</source>
        <translation>Paid</translation>
    </message>
    <message>
        <source>Total</source>
        <translation>Total</translation>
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
        <source>%1 de %2</source>
        <translation>%1 of %2</translation>
    </message>
    <message>
        <source>ATENÇÃO: É necessário selecionar o(s) Título(s) !</source>
        <translation>WARNING: The title(s) must be selected!</translation>
    </message>
    <message>
        <source>Não existe Pagamento nesta data!</source>
        <translation>There is no payment on this date!</translation>
    </message>
</context>
<context>
    <name>TF_Titulo_Pagar_DataPagamento</name>
    <message>
        <source>referente ao pagamento parcial do(s):</source>
        <translation>regarding the partial payment of:</translation>
    </message>
    <message>
        <source>referente ao pagamento total do(s):</source>
        <translation>regarding the full payment of:</translation>
    </message>
    <message>
        <source>referente ao pagamento final do(s):</source>
        <translation>regarding the final payment of:</translation>
    </message>
    <message>
        <source>Fone/Fax</source>
        <translation>Phone/Fax</translation>
    </message>
    <message>
        <source>Empresa</source>
        <translation>Company</translation>
    </message>
    <message>
        <source>Filial</source>
        <translation>Branch</translation>
    </message>
    <message>
        <source>Inscrição Estadual</source>
        <translation>State registration</translation>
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
        <source>  Recibo</source>
        <translation>  Receipt</translation>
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
        <source>DECLARO, para os devidos fins de direito, ter recebido da empresa </source>
        <translation>I DECLARE, for all legal purposes, to have received from the company </translation>
    </message>
    <message>
        <source>DECLARO, para os devidos fins de direito, ter recebido da firma</source>
        <translation>I DECLARE, for all legal purposes, to have received from the firm</translation>
    </message>
    <message>
        <source>a importância líquida de R$</source>
        <translation>the net amount of R$</translation>
    </message>
    <message>
        <source>referente ao pagamento do(s):</source>
        <translation>regarding the payment of:</translation>
    </message>
    <message>
        <source>Título(s):</source>
        <translation>Title(s):</translation>
    </message>
    <message>
        <source>Data de Emissão:</source>
        <translation>Issue date:</translation>
    </message>
    <message>
        <source>Emissão(ões):</source>
        <translation>Issue date(s):</translation>
    </message>
    <message>
        <source>Vencimento(s):</source>
        <translation>Due date(s):</translation>
    </message>
    <message>
        <source>Através das formas de Pagamento:</source>
        <translation>Through the payment forms:</translation>
    </message>
    <message>
        <source>Através das formas de pagamento:</source>
        <translation>Through the payment forms:</translation>
    </message>
    <message>
        <source>Observações:</source>
        <translation>Notes:</translation>
    </message>
    <message>
        <source>Por ser verdade, firmo o presente recibo, dando ampla, geral e irrevogável quitação, nada mais tendo a receber. </source>
        <translation>Being true, I sign this receipt, giving full, general and irrevocable discharge, with nothing further to receive. </translation>
    </message>
    <message>
        <source>Assinatura</source>
        <translation>Signature</translation>
    </message>
    <message>
        <source>Nome</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Endereço</source>
        <translation>Address</translation>
    </message>
    <message>
        <source>Cidade</source>
        <translation>City</translation>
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
        <source>Informe uma data válida !</source>
        <translation>Enter a valid date!</translation>
    </message>
    <message>
        <source>Não existe pagamento para o título </source>
        <translation>There is no payment for title </translation>
    </message>
    <message>
        <source>Recibo</source>
        <translation>Receipt</translation>
    </message>
    <message>
        <source>R E C I B O</source>
        <translation>R E C E I P T</translation>
    </message>
    <message>
        <source>VALOR .....................</source>
        <translation>AMOUNT ....................</translation>
    </message>
    <message>
        <source>ACRÉSCIMOS..........</source>
        <translation>ADDITIONS...........</translation>
    </message>
    <message>
        <source>DESCONTOS...........</source>
        <translation>DISCOUNTS...........</translation>
    </message>
    <message>
        <source>LÍQUIDO...................</source>
        <translation>NET.......................</translation>
    </message>
    <message>
        <source>A Importância de :</source>
        <translation>The amount of :</translation>
    </message>
    <message>
        <source>Referente a:</source>
        <translation>Regarding:</translation>
    </message>
    <message>
        <source>BANCO</source>
        <translation>BANK</translation>
    </message>
    <message>
        <source>AGENCIA</source>
        <translation>BRANCH</translation>
    </message>
    <message>
        <source>C/ CORRENTE</source>
        <translation>CHECKING ACC.</translation>
    </message>
    <message>
        <source>CNPJ/CPF:</source>
        <translation>CNPJ/CPF:</translation>
    </message>
    <message>
        <source>FONE:</source>
        <translation>PHONE:</translation>
    </message>
    <message>
        <source>Por ser verdade, firmo o presente recibo. </source>
        <translation>Being true, I sign this receipt. </translation>
    </message>
</context>
<context>
    <name>TF_Titulo_Pagar_Detalhe</name>
    <message>
        <source>ATENÇÃO: A Data Limite para o Desconto não pode ser maior que a Data de Vencimento do Título!</source>
        <translation type="vanished">WARNING: The discount limit date cannot be later than the title&apos;s due date!</translation>
    </message>
    <message>
        <source>Atenção! Informe a data de vencimento! </source>
        <translation type="vanished">Warning! Enter the due date! </translation>
    </message>
    <message>
        <source>Moeda Inválida</source>
        <translation type="vanished">Invalid currency</translation>
    </message>
    <message>
        <source>Empresa não permitida!</source>
        <translation>Company not allowed!</translation>
    </message>
    <message>
        <source>Espécie de título não permitida para o usuário! Por favor, verifique!</source>
        <translation type="vanished">Title species not allowed for the user! Please check!</translation>
    </message>
    <message>
        <source>Atenção! Esse Fornecedor encontra-se inativado no Sistema. Verificar o Cadastro de Entidades! </source>
        <translation>Warning! This supplier is inactive in the system. Check the entity register! </translation>
    </message>
    <message>
        <source>Não é possível realizar esta operação com um fornecedor bloqueado</source>
        <translation type="vanished">This operation is not possible with a blocked supplier</translation>
    </message>
    <message>
        <source>Fornecedor bloqueado</source>
        <translation type="vanished">Blocked supplier</translation>
    </message>
    <message>
        <source>Este contrato não pertence a este fornecedor !</source>
        <translation type="vanished">This contract does not belong to this supplier!</translation>
    </message>
    <message>
        <source>Favorecido inválido, ou não ativo no Sistema!</source>
        <translation>Invalid payee, or not active in the system!</translation>
    </message>
    <message>
        <source>Informe o Fornecedor!</source>
        <translation>Enter the supplier!</translation>
    </message>
    <message>
        <source>Notas de Entradas</source>
        <translation>Incoming notes</translation>
    </message>
    <message>
        <source>Contratos</source>
        <translation>Contracts</translation>
    </message>
    <message>
        <source>Adiantamento</source>
        <translation>Advance</translation>
    </message>
    <message>
        <source>Outras Despesas</source>
        <translation>Other expenses</translation>
    </message>
    <message>
        <source>Previsões</source>
        <translation>Forecasts</translation>
    </message>
    <message>
        <source>Acadêmico</source>
        <translation>Academic</translation>
    </message>
    <message>
        <source>Conversão</source>
        <translation>Conversion</translation>
    </message>
    <message>
        <source>Folha Pagamento</source>
        <translation>Payroll</translation>
    </message>
    <message>
        <source>Movimento</source>
        <translation>Movement</translation>
    </message>
    <message>
        <source>ATENÇÃO: Já foi efetuado um pedido de cheque para este título !</source>
        <translation>ATTENTION: A cheque was already requested for this title!</translation>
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
        <source>Numero do Titulo Precisa Ser Preenchido !</source>
        <translation>The title number must be filled in!</translation>
    </message>
    <message>
        <source>Espécie de Título não permitida para o usuário! Por favor, verifique!</source>
        <translation>Title type not allowed for the user! Please check!</translation>
    </message>
    <message>
        <source>O prazo de vencimento deve ser maior que </source>
        <translation>The term to the due date must be longer than </translation>
    </message>
    <message>
        <source> dias!</source>
        <translation> days!</translation>
    </message>
    <message>
        <source>As notas relacionadas ao título serão excluidas!</source>
        <translation>The notes related to the title will be removed!</translation>
    </message>
    <message>
        <source>Confirma a exclusão?</source>
        <translation>Confirm the removal?</translation>
    </message>
    <message>
        <source>O total do rateio custo ( %1 ) não confere com o 
valor do título ( %2 ) !</source>
        <translation>The cost distribution total ( %1 ) does not match the 
title value ( %2 )!</translation>
    </message>
    <message>
        <source>Valor deve ser digitado !</source>
        <translation>The value must be typed!</translation>
    </message>
    <message>
        <source>adicionar</source>
        <translation>add</translation>
    </message>
    <message>
        <source>alterar</source>
        <translation>change</translation>
    </message>
    <message>
        <source>excluir</source>
        <translation>delete</translation>
    </message>
    <message>
        <source>Usuário não possui permissão para %1 a Distribuição Financeira !</source>
        <translation>The user is not allowed to %1 the financial distribution!</translation>
    </message>
    <message>
        <source>Usuário não possui permissão para %1 a Distribuição Financeira de Títulos Aprovados ou Vistados !</source>
        <translation>The user is not allowed to %1 the financial distribution of approved or endorsed titles!</translation>
    </message>
    <message>
        <source>Atenção! Faltam </source>
        <translation>Attention! There are still </translation>
    </message>
    <message>
        <source> a serem distribuídos na apuração dos custos!!!</source>
        <translation> to distribute in the cost calculation!!!</translation>
    </message>
    <message>
        <source>Deseja incluir a Distribuição Financeira com base na Tabela %1?</source>
        <translation>Add the financial distribution based on table %1?</translation>
    </message>
    <message>
        <source>Usuário não possui permissão para excluir a Ocorrência !</source>
        <translation>The user is not allowed to delete the occurrence!</translation>
    </message>
    <message>
        <source>Operação não permitida! Usuário: &quot;%1&quot;, não tem permissão na Ocorrência à pagar.  Por favor, verifique!</source>
        <translation>Operation not allowed! User &quot;%1&quot; has no right to the payable occurrence. Please check!</translation>
    </message>
    <message>
        <source>Operação não permitida! A Ocorrência pertence a Ocorrência de Logística (%1). Por favor, efetue a exclusão pela tela de Ocorrência de Logística.</source>
        <translation>Operation not allowed! The occurrence belongs to logistics occurrence (%1). Please delete it in the logistics occurrence window.</translation>
    </message>
    <message>
        <source>Conc.</source>
        <translation>Rec.</translation>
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
        <source>Moeda</source>
        <translation>Currency</translation>
    </message>
    <message>
        <source>Bruto</source>
        <translation>Gross</translation>
    </message>
    <message>
        <source>Acréscimos</source>
        <translation>Additions</translation>
    </message>
    <message>
        <source>Descontos</source>
        <translation>Discounts</translation>
    </message>
    <message>
        <source>Líquido</source>
        <translation>Net</translation>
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
        <source>Conta</source>
        <translation>Account</translation>
    </message>
    <message>
        <source>Documento</source>
        <translation>Document</translation>
    </message>
    <message>
        <source>Usuário</source>
        <translation>User</translation>
    </message>
    <message>
        <source>Histórico Pagamento</source>
        <translation>Payment history</translation>
    </message>
    <message>
        <source>Empresa:</source>
        <translation>Company:</translation>
    </message>
    <message>
        <source>N° Título:</source>
        <translation>Title no.:</translation>
    </message>
    <message>
        <source>Vencimento:</source>
        <translation>Due date:</translation>
    </message>
    <message>
        <source>Fornecedor:</source>
        <translation>Supplier:</translation>
    </message>
    <message>
        <source>Valor:</source>
        <translation>Amount:</translation>
    </message>
    <message>
        <source>Original</source>
        <translation>Original</translation>
    </message>
    <message>
        <source>Atualizado</source>
        <translation>Updated</translation>
    </message>
    <message>
        <source>Em Aberto</source>
        <translation>Open</translation>
    </message>
    <message>
        <source>Emissão :</source>
        <translation>Printed :</translation>
    </message>
    <message>
        <source>Moeda Nacional</source>
        <translation>National currency</translation>
    </message>
    <message>
        <source>Liquidado</source>
        <translation>Settled</translation>
    </message>
    <message>
        <source>Não há Dados para Imprimir! </source>
        <translation>There is no data to print! </translation>
    </message>
</context>
<context>
    <name>TituloPagarCabecalhoRegras</name>
    <message>
        <source>Espécie de título não permitida para o usuário! Por favor, verifique!</source>
        <translation>Title type not allowed for the user! Please check!</translation>
    </message>
    <message>
        <source>Não é possível realizar esta operação com um fornecedor bloqueado</source>
        <translation>This operation is not possible with a blocked supplier</translation>
    </message>
    <message>
        <source>Fornecedor bloqueado</source>
        <translation>Blocked supplier</translation>
    </message>
    <message>
        <source>Este contrato não pertence a este fornecedor !</source>
        <translation>This contract does not belong to this supplier!</translation>
    </message>
</context>
<context>
    <name>TituloPagarRegras</name>
    <message>
        <source>Data vencimento maior que </source>
        <translation>Due date more than </translation>
    </message>
    <message>
        <source> dias!</source>
        <translation> days!</translation>
    </message>
    <message>
        <source>Foi informado Desconto para este Título mas não foi informado a Data Limite do Desconto. Por favor, verifique!</source>
        <translation>A discount was given for this title without its limit date. Please check!</translation>
    </message>
    <message>
        <source>Espécie de título não permitida para o usuário! Por favor, verifique!</source>
        <translation>Title type not allowed for the user! Please check!</translation>
    </message>
    <message>
        <source>Data de Emissão não permitida!</source>
        <translation>Issue date not allowed!</translation>
    </message>
    <message>
        <source> Informe uma data entre </source>
        <translation> Enter a date between </translation>
    </message>
    <message>
        <source> e </source>
        <translation> and </translation>
    </message>
    <message>
        <source>Atenção</source>
        <translation>Attention</translation>
    </message>
</context>
<context>
    <name>TituloPagarValoresRegras</name>
    <message>
        <source>ATENÇÃO: A Data Limite para o Desconto não pode ser maior que a Data de Vencimento do Título!</source>
        <translation>ATTENTION: The discount limit date cannot be after the due date of the title!</translation>
    </message>
    <message>
        <source>Atenção! Informe a data de vencimento! </source>
        <translation>Attention! Enter the due date! </translation>
    </message>
    <message>
        <source>Moeda Inválida</source>
        <translation>Invalid currency</translation>
    </message>
</context>
<context>
    <name>TF_Titulo_Pagar_Detalhe_Custo</name>
    <message>
        <source>Esta conta contábil pode não estar cadastrada, pode não estar ativa ou não estar marcada como visível para o módulo financeiro! Verifique o cadastro de Conta Contábil!</source>
        <translation>This ledger account may not be registered, may not be active or may not be marked as visible to the financial module! Check the ledger account register!</translation>
    </message>
    <message>
        <source>Este empenho pode não estar cadastrado ou então não permitido para o usuário, pode não estar ativo ou não ser um empenho financeiro! Verifique no cadastro de empenho!</source>
        <translation>This commitment may not be registered or not allowed for the user, may not be active or may not be a financial commitment! Check the commitment register!</translation>
    </message>
    <message>
        <source>Este objeto de custo pode não estar cadastrado ou então não permitido para o usuário, pode não estar ativo ou não pertencer a esta conta contábil! Verifique no cadastro de Conta Contábil!</source>
        <translation>This cost object may not be registered or not allowed for the user, may not be active or may not belong to this ledger account! Check the ledger account register!</translation>
    </message>
    <message>
        <source>Este objeto de custo pode não estar cadastrado ou então não permitido para o usuário, pode não estar ativo ou não pertencer a este empenho! Verifique no cadastro de empenho!</source>
        <translation>This cost object may not be registered or not allowed for the user, may not be active or may not belong to this commitment! Check the commitment register!</translation>
    </message>
    <message>
        <source>Cadastre um empenho válido!</source>
        <translation>Enter a valid commitment!</translation>
    </message>
    <message>
        <source>Empenho Inexistente ou não permitido para o usuário!</source>
        <translation>Commitment does not exist or is not allowed for the user!</translation>
    </message>
    <message>
        <source>Conta Contábil Inexistente ou não permitida para o usuário!</source>
        <translation>Ledger account does not exist or is not allowed for the user!</translation>
    </message>
    <message>
        <source>Objeto Custo não permitido para o usuário ou Objeto de Custo não configurado para a conta, verifique no Plano de Contas Unificado, aba Objeto Custo!</source>
        <translation>Cost object not allowed for the user or not configured for the account, check the Unified Chart of Accounts, Cost Object tab!</translation>
    </message>
    <message>
        <source>Objeto Custo Inexistente ou não permitido para o usuário!</source>
        <translation>Cost object does not exist or is not allowed for the user!</translation>
    </message>
    <message>
        <source>Empenho não cadastrado ou não permitido para o objeto de custo!</source>
        <translation>Commitment not registered or not allowed for the cost object!</translation>
    </message>
    <message>
        <source>Conta Contábil não cadastrada ou não permitida para o objeto de custo!</source>
        <translation>Ledger account not registered or not allowed for the cost object!</translation>
    </message>
    <message>
        <source>Objeto Custo não cadastrado ou não permitido para o usuário!</source>
        <translation>Cost object not registered or not allowed for the user!</translation>
    </message>
    <message>
        <source>O empenho deve pertencer a um grupo de empenho do tipo &apos;Despesas&apos; ou &apos;Não Operacionais&apos; !</source>
        <translation>The commitment must belong to a commitment group of type &apos;Expenses&apos; or &apos;Non-operating&apos;!</translation>
    </message>
    <message>
        <source>O prazo de vencimento deve ser maior que </source>
        <translation>The due term must be longer than </translation>
    </message>
    <message>
        <source> dias!</source>
        <translation> days!</translation>
    </message>
    <message>
        <source>Objeto de Custo não permitido para esta Conta Contábil! Verificar Tabela de Rateio! </source>
        <translation>Cost object not allowed for this ledger account! Check the distribution table! </translation>
    </message>
    <message>
        <source>Conta Contábil inválida ou não visível no Módulo Financeiro! É necessário configurá-la no cadastro de Plano de Contas! </source>
        <translation>Ledger account invalid or not visible in the Financial Module! It must be configured in the Chart of Accounts register! </translation>
    </message>
    <message>
        <source>Operação não permitida ! Para ajustar a Distribuição Financeira de Títulos originados de Notas de Entrada, é necessário ajustar a Distribuição Financeira da Nota!</source>
        <translation>Operation not allowed! To adjust the financial distribution of titles from incoming notes, adjust the financial distribution of the note!</translation>
    </message>
</context>
<context>
    <name>TCF_Titulo_Pagar_Detalhe_Ocorrencia</name>
    <message>
        <source>Detalhes Ocorrências</source>
        <translation>Occurrence Details</translation>
    </message>
    <message>
        <source>Data</source>
        <translation>Date</translation>
    </message>
    <message>
        <source>Ocorrência</source>
        <translation>Occurrence</translation>
    </message>
    <message>
        <source>Complemento</source>
        <translation>Complement</translation>
    </message>
    <message>
        <source>Observação</source>
        <translation>Remark</translation>
    </message>
</context>
<context>
    <name>TCF_Titulo_Pagar_Ocorrencia</name>
    <message>
        <source>Observação</source>
        <translation>Remark</translation>
    </message>
</context>
<context>
    <name>TF_Titulo_Pagar_Detalhe_Ocorrencia</name>
    <message>
        <source>Operação não permitida! Usuário: &quot;%1&quot;, não tem permissão na oocorrencia a pagar: &quot;%2&quot;.  Por favor, verifique!</source>
        <translation>Operation not allowed! User &quot;%1&quot; has no right to the payable occurrence &quot;%2&quot;. Please check!</translation>
    </message>
    <message>
        <source>Por Favor informe o Complemento!</source>
        <translation>Please enter the complement!</translation>
    </message>
    <message>
        <source>O Complemento &quot;%1&quot; não é um valor! Informe o abatimento como 1.000,25.</source>
        <translation>The complement &quot;%1&quot; is not a value! Enter the abatement as 1.000,25.</translation>
    </message>
    <message>
        <source>Operação não Permitida. A Ocorrência foi gerada automaticamente conforme Regra de Vencimento em dias Fixo. Por favor verifique.</source>
        <translation>Operation not allowed. The occurrence was made automatically by the fixed-day due rule. Please check.</translation>
    </message>
    <message>
        <source>Exclusão Não Permitida! As instruções que estão configuradas para atualizar dados do titulo devem ser excluídas de acordo com a ordem de criação das mesmas, a última criada deverá ser a primeira a ser excluída.</source>
        <translation>Delete not allowed! Instructions that update the title must be deleted in their order of creation: the last one created must be deleted first.</translation>
    </message>
</context>
<context>
    <name>TCF_Titulo_Pagar_Detalhe_Anexos</name>
    <message>
        <source>Título Pagar Detalhe Anexos</source>
        <translation>Payable Title Attachments</translation>
    </message>
    <message>
        <source>Arquivo</source>
        <translation>File</translation>
    </message>
    <message>
        <source>Descrição</source>
        <translation>Description</translation>
    </message>
</context>
<context>
    <name>TCF_Titulo_Pagar_Detalhe_Anexos_Nota_Entrada</name>
    <message>
        <source>Titulo Pagar Detalhe Anexos Nota Entrada</source>
        <translation>Incoming Note Attachments</translation>
    </message>
    <message>
        <source>Origem</source>
        <translation>Origin</translation>
    </message>
    <message>
        <source>Descrição</source>
        <translation>Description</translation>
    </message>
    <message>
        <source>Arquivo</source>
        <translation>File</translation>
    </message>
</context>
<context>
    <name>TF_Titulo_Pagar_Detalhe_Anexos</name>
    <message>
        <source>OPERAÇÃO NÃO PERMITIDA! É Obrigatório anexar um arquivo. Por favor verifique.</source>
        <translation>OPERATION NOT ALLOWED! A file must be attached. Please check.</translation>
    </message>
    <message>
        <source>OPERAÇÃO NÃO PERMITIDA! É Obrigatório informar a Descrição do Arquivo. Por favor verifique.</source>
        <translation>OPERATION NOT ALLOWED! The file&apos;s description is required. Please check.</translation>
    </message>
    <message>
        <source>Não foi possível ler o arquivo %1: %2</source>
        <translation>Could not read file %1: %2</translation>
    </message>
</context>
<context>
    <name>TF_Titulo_Pagar_Detalhe_Anexos_Nota_Entrada</name>
    <message>
        <source>ATENÇÃO! A Nota Fiscal selecionada não possue anexos.</source>
        <translation>ATTENTION! The selected invoice has no attachments.</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Não foi possível criar a pasta temporária: %1</source>
        <translation>Could not create the temporary folder: %1</translation>
    </message>
    <message>
        <source>Não foi possível gravar o arquivo %1: %2</source>
        <translation>Could not write file %1: %2</translation>
    </message>
</context>
<context>
    <name>TCF_Titulo_Pagar_Vencimentos_Notas_Entrada</name>
    <message>
        <source>Vencimentos da Nota de Entrada</source>
        <translation>Due Dates of the Incoming Note</translation>
    </message>
    <message>
        <source>Origem</source>
        <translation>Origin</translation>
    </message>
    <message>
        <source>Chave</source>
        <translation>Key</translation>
    </message>
    <message>
        <source>Espécie</source>
        <translation>Species</translation>
    </message>
    <message>
        <source>Número Título</source>
        <translation>Title Number</translation>
    </message>
    <message>
        <source>Emissão</source>
        <translation>Issue</translation>
    </message>
    <message>
        <source>Vencimento</source>
        <translation>Due Date</translation>
    </message>
    <message>
        <source>Valor</source>
        <translation>Value</translation>
    </message>
    <message>
        <source>Aberto</source>
        <translation>Open</translation>
    </message>
    <message>
        <source>Liquidado</source>
        <translation>Settled</translation>
    </message>
</context>
<context>
    <name>TCF_Titulo_Pagar_Detalhe_Modalidade</name>
    <message>
        <source>Modalidade de Pagamento</source>
        <translation>Payment Form</translation>
    </message>
    <message>
        <source>&amp;Atualizar Fornecedor</source>
        <translation>&amp;Update Supplier</translation>
    </message>
    <message>
        <source>Atualizar dados de conta corrente no cadastro do fornecedor</source>
        <translation>Update the bank account data in the supplier register</translation>
    </message>
    <message>
        <source>&amp;Leitor</source>
        <translation>&amp;Reader</translation>
    </message>
    <message>
        <source>Possibilita configurar o Dispositivo Óptico (Leitor CodBar)</source>
        <translation>Sets up the optical device (barcode reader)</translation>
    </message>
    <message>
        <source>Banco</source>
        <translation>Bank</translation>
    </message>
    <message>
        <source>Pesquisa Banco</source>
        <translation>Search Bank</translation>
    </message>
    <message>
        <source>Cadastrar Bancos</source>
        <translation>Register Banks</translation>
    </message>
    <message>
        <source>Valor</source>
        <translation>Value</translation>
    </message>
    <message>
        <source>Modalidade</source>
        <translation>Payment Form</translation>
    </message>
    <message>
        <source>Banco do Brasil</source>
        <translation>Banco do Brasil</translation>
    </message>
    <message>
        <source>Santander</source>
        <translation>Santander</translation>
    </message>
    <message>
        <source>Banrisul</source>
        <translation>Banrisul</translation>
    </message>
    <message>
        <source>Bradesco</source>
        <translation>Bradesco</translation>
    </message>
    <message>
        <source>Itaú</source>
        <translation>Itaú</translation>
    </message>
    <message>
        <source>Banco Real</source>
        <translation>Banco Real</translation>
    </message>
    <message>
        <source>HSBC</source>
        <translation>HSBC</translation>
    </message>
    <message>
        <source>Unibanco</source>
        <translation>Unibanco</translation>
    </message>
    <message>
        <source>Safra</source>
        <translation>Safra</translation>
    </message>
    <message>
        <source>Sofisa</source>
        <translation>Sofisa</translation>
    </message>
    <message>
        <source>CitiBank</source>
        <translation>CitiBank</translation>
    </message>
    <message>
        <source>SICOOB</source>
        <translation>SICOOB</translation>
    </message>
    <message>
        <source>Conta Corrente</source>
        <translation>Current Account</translation>
    </message>
    <message>
        <source>Conta Pagamento</source>
        <translation>Payment Account</translation>
    </message>
    <message>
        <source>Conta Poupança</source>
        <translation>Savings Account</translation>
    </message>
    <message>
        <source>Pagamento Fornecedor</source>
        <translation>Supplier Payment</translation>
    </message>
    <message>
        <source>Pagamento Salários</source>
        <translation>Salaries Payment</translation>
    </message>
    <message>
        <source>Pagamentos Diversos</source>
        <translation>Miscellaneous Payments</translation>
    </message>
    <message>
        <source>DOC</source>
        <translation>DOC</translation>
    </message>
    <message>
        <source>TED</source>
        <translation>TED</translation>
    </message>
    <message>
        <source>Pagamento Fornecedores</source>
        <translation>Suppliers Payment</translation>
    </message>
    <message>
        <source>Tributos</source>
        <translation>Taxes</translation>
    </message>
    <message>
        <source>TED CIP</source>
        <translation>TED CIP</translation>
    </message>
    <message>
        <source>TED STR</source>
        <translation>TED STR</translation>
    </message>
    <message>
        <source>TED CIP ou STR</source>
        <translation>TED CIP or STR</translation>
    </message>
    <message>
        <source>Crédito no próprio banco</source>
        <translation>Credit at the same bank</translation>
    </message>
    <message>
        <source>PIX</source>
        <translation>PIX</translation>
    </message>
    <message>
        <source>Crédito em Conta</source>
        <translation>Account Credit</translation>
    </message>
    <message>
        <source>Aluguel/Condomínio</source>
        <translation>Rent/Condominium</translation>
    </message>
    <message>
        <source>Duplicata/Títulos</source>
        <translation>Trade Bills/Bills</translation>
    </message>
    <message>
        <source>Dividendos</source>
        <translation>Dividends</translation>
    </message>
    <message>
        <source>Mensalidade Escolar</source>
        <translation>School Fees</translation>
    </message>
    <message>
        <source>Salários</source>
        <translation>Salaries</translation>
    </message>
    <message>
        <source>Fornecedores</source>
        <translation>Suppliers</translation>
    </message>
    <message>
        <source>Câmbios/Fundos/Bolsa</source>
        <translation>Exchange/Funds/Stock Exchange</translation>
    </message>
    <message>
        <source>Repasse/Tributos</source>
        <translation>Transfer/Taxes</translation>
    </message>
    <message>
        <source>Debêntures</source>
        <translation>Debentures</translation>
    </message>
    <message>
        <source>Fundos De Investimentos</source>
        <translation>Investment Funds</translation>
    </message>
    <message>
        <source>Sinistros De Seguros</source>
        <translation>Insurance Claims</translation>
    </message>
    <message>
        <source>Despesas Viajante Em Trânsito</source>
        <translation>Travelling Expenses</translation>
    </message>
    <message>
        <source>Representantes Autorizados</source>
        <translation>Authorised Representatives</translation>
    </message>
    <message>
        <source>Benefícios</source>
        <translation>Benefits</translation>
    </message>
    <message>
        <source>Diversos</source>
        <translation>Miscellaneous</translation>
    </message>
    <message>
        <source>Pagamento de Fornecedores</source>
        <translation>Suppliers Payment</translation>
    </message>
    <message>
        <source>Pagamento de Terceiros</source>
        <translation>Third-party Payment</translation>
    </message>
    <message>
        <source>Seviços</source>
        <translation>Services</translation>
    </message>
    <message>
        <source>Ordem de Pagamento</source>
        <translation>Payment Order</translation>
    </message>
    <message>
        <source>Cheque Administrativo</source>
        <translation>Cashier&apos;s Cheque</translation>
    </message>
    <message>
        <source>TED Especial</source>
        <translation>Special TED</translation>
    </message>
    <message>
        <source>Forma de Lançamento</source>
        <translation>Payment Form</translation>
    </message>
    <message>
        <source>Favorecido</source>
        <translation>Payee</translation>
    </message>
    <message>
        <source>Razão Social</source>
        <translation>Company Name</translation>
    </message>
    <message>
        <source>Dados do Favorecido</source>
        <translation>Payee Details</translation>
    </message>
    <message>
        <source>Tipo Pessoa</source>
        <translation>Person Type</translation>
    </message>
    <message>
        <source>Física</source>
        <translation>Individual</translation>
    </message>
    <message>
        <source>Jurídica</source>
        <translation>Company</translation>
    </message>
    <message>
        <source>CPF / CNPJ</source>
        <translation>CPF / CNPJ</translation>
    </message>
    <message>
        <source>Agência</source>
        <translation>Branch</translation>
    </message>
    <message>
        <source>Crédito em Conta Corrente</source>
        <translation>Credit to Current Account</translation>
    </message>
    <message>
        <source>Tipo do Serviço / Tipo do Pagamento</source>
        <translation>Service Type / Payment Type</translation>
    </message>
    <message>
        <source>Tipo Conta</source>
        <translation>Account Type</translation>
    </message>
    <message>
        <source>Câmara de Compensação</source>
        <translation>Clearing House</translation>
    </message>
    <message>
        <source>Liquidação de Títulos em Carteira de Cobrança</source>
        <translation>Settlement of Collection Bills</translation>
    </message>
    <message>
        <source>Código de Barra</source>
        <translation>Barcode</translation>
    </message>
    <message>
        <source>Linha Digitável</source>
        <translation>Typeable Line</translation>
    </message>
    <message>
        <source> Tipo Lay-Out </source>
        <translation> Layout Type </translation>
    </message>
    <message>
        <source>Tipo Cód. Barra</source>
        <translation>Barcode Type</translation>
    </message>
    <message>
        <source>Vencimento</source>
        <translation>Due Date</translation>
    </message>
    <message>
        <source>Pagamento</source>
        <translation>Payment</translation>
    </message>
    <message>
        <source>Pagamento de FGTS</source>
        <translation>FGTS Payment</translation>
    </message>
    <message>
        <source>Campo</source>
        <translation>Field</translation>
    </message>
    <message>
        <source>Pagador / Sacador</source>
        <translation>Payer / Drawer</translation>
    </message>
    <message>
        <source>Pagador</source>
        <translation>Payer</translation>
    </message>
    <message>
        <source>Sacador</source>
        <translation>Drawer</translation>
    </message>
    <message>
        <source>Tributo</source>
        <translation>Tax</translation>
    </message>
    <message>
        <source>Contribuinte</source>
        <translation>Taxpayer</translation>
    </message>
    <message>
        <source>Código Receita (Tributo)</source>
        <translation>Revenue Code (Tax)</translation>
    </message>
    <message>
        <source>Exercício</source>
        <translation>Period</translation>
    </message>
    <message>
        <source>Número da Parcela / Notificação</source>
        <translation>Instalment / Notice Number</translation>
    </message>
    <message>
        <source>Valor Receita Bruta Acumulada</source>
        <translation>Accumulated Gross Revenue</translation>
    </message>
    <message>
        <source>Valor Outras Entidades</source>
        <translation>Other Entities Amount</translation>
    </message>
    <message>
        <source>Inscrição Estadual / Cód. Município / N° Declaração</source>
        <translation>State Registration / Municipality Code / Declaration No.</translation>
    </message>
    <message>
        <source>Código Dívida Ativa / N° Etiqueta</source>
        <translation>Debt Registry Code / Label No.</translation>
    </message>
    <message>
        <source>Valor Honorário</source>
        <translation>Fee Amount</translation>
    </message>
    <message>
        <source>Código Pagamento</source>
        <translation>Payment Code</translation>
    </message>
    <message>
        <source>Nº Referência (Tributo)</source>
        <translation>Reference No. (Tax)</translation>
    </message>
    <message>
        <source>Tipo Documento</source>
        <translation>Document Type</translation>
    </message>
    <message>
        <source>Identificador FGTS</source>
        <translation>FGTS Identifier</translation>
    </message>
    <message>
        <source>Lacre Conectividade Social</source>
        <translation>Conectividade Social Seal</translation>
    </message>
    <message>
        <source>Ipva</source>
        <translation>Vehicle Tax</translation>
    </message>
    <message>
        <source>Renavam</source>
        <translation>Renavam</translation>
    </message>
    <message>
        <source>Novo Renavam</source>
        <translation>New Renavam</translation>
    </message>
    <message>
        <source>UF / Município</source>
        <translation>State / Municipality</translation>
    </message>
    <message>
        <source>Placa</source>
        <translation>Licence Plate</translation>
    </message>
    <message>
        <source>Contas e Tributos com Código de Barras</source>
        <translation>Bills and Taxes with Barcode</translation>
    </message>
    <message>
        <source>Pix</source>
        <translation>PIX</translation>
    </message>
    <message>
        <source>Telefone</source>
        <translation>Phone</translation>
    </message>
    <message>
        <source>E-mail</source>
        <translation>E-mail</translation>
    </message>
    <message>
        <source>CPF/CNPJ</source>
        <translation>CPF/CNPJ</translation>
    </message>
    <message>
        <source>Chave Aleatória</source>
        <translation>Random Key</translation>
    </message>
    <message>
        <source>Tipo Chave</source>
        <translation>Key Type</translation>
    </message>
    <message>
        <source>Chave Pix</source>
        <translation>PIX Key</translation>
    </message>
    <message>
        <source>Pix QRCode</source>
        <translation>PIX QR Code</translation>
    </message>
    <message>
        <source>Observação Pagamento Eletrônico</source>
        <translation>Electronic Payment Note</translation>
    </message>
    <message>
        <source>Dados Bancários</source>
        <translation>Bank Details</translation>
    </message>
    <message>
        <source>Tipo PIX</source>
        <translation>PIX Type</translation>
    </message>
    <message>
        <source>Hora Consulta Saldo</source>
        <translation>Balance Check Time</translation>
    </message>
    <message>
        <source>Nota Fiscal / Fatura</source>
        <translation>Fiscal Note / Invoice</translation>
    </message>
    <message>
        <source>Fatura</source>
        <translation>Invoice</translation>
    </message>
    <message>
        <source>Nota Fiscal</source>
        <translation>Fiscal Note</translation>
    </message>
    <message>
        <source>Duplicata</source>
        <translation>Trade Bill</translation>
    </message>
    <message>
        <source>Outros</source>
        <translation>Others</translation>
    </message>
    <message>
        <source>Tipo de Documento</source>
        <translation>Document Type</translation>
    </message>
    <message>
        <source>Instrução</source>
        <translation>Instruction</translation>
    </message>
    <message>
        <source>DOC - Documento de Ordem de Crédito</source>
        <translation>DOC - Credit Order Document</translation>
    </message>
    <message>
        <source>C (Outra Titularidade)</source>
        <translation>C (Other Holder)</translation>
    </message>
    <message>
        <source>D (Mesma Titularidade)</source>
        <translation>D (Same Holder)</translation>
    </message>
    <message>
        <source>Tipo DOC/TED</source>
        <translation>DOC/TED Type</translation>
    </message>
    <message>
        <source>Pagamento de Aluguel/Condomínios</source>
        <translation>Rent/Condominium Payment</translation>
    </message>
    <message>
        <source>Pagamento de Duplicatas/Títulos</source>
        <translation>Trade Bills/Bills Payment</translation>
    </message>
    <message>
        <source>Pagamento de Dividendos</source>
        <translation>Dividend Payment</translation>
    </message>
    <message>
        <source>Pagamento de Mensalidades Escolares</source>
        <translation>School Fees Payment</translation>
    </message>
    <message>
        <source>Pagamento de Salários</source>
        <translation>Salaries Payment</translation>
    </message>
    <message>
        <source>Pagamento de Fornec/Honor.</source>
        <translation>Supplier/Fee Payment</translation>
    </message>
    <message>
        <source>Operações de Câmbio/Fundos/Bolsa Valores</source>
        <translation>Exchange/Funds/Stock Exchange Operations</translation>
    </message>
    <message>
        <source>Repasse Arrec./Pagto Tributos</source>
        <translation>Collection Transfer/Tax Payment</translation>
    </message>
    <message>
        <source>Transferência Internac. em Reais</source>
        <translation>International Transfer in Reais</translation>
    </message>
    <message>
        <source>DOC/TED para Poupança</source>
        <translation>DOC/TED to Savings</translation>
    </message>
    <message>
        <source>DOC/TED para Depósito Judicial</source>
        <translation>DOC/TED for Judicial Deposit</translation>
    </message>
    <message>
        <source>Pensão Alimentícia</source>
        <translation>Alimony</translation>
    </message>
    <message>
        <source>Restituição de Imposto de Renda</source>
        <translation>Income Tax Refund</translation>
    </message>
    <message>
        <source>Finalidade</source>
        <translation>Purpose</translation>
    </message>
    <message>
        <source>DOC para Depósito Judicial</source>
        <translation>DOC for Judicial Deposit</translation>
    </message>
    <message>
        <source>Conta Corrente Individual</source>
        <translation>Individual Current Account</translation>
    </message>
    <message>
        <source>Título de Terceiro</source>
        <translation>Third-party Bill</translation>
    </message>
    <message>
        <source>Cheque OP</source>
        <translation>Payment Order Cheque</translation>
    </message>
    <message>
        <source>Cheque OP - Ordem de Pagamento ao favorecido.</source>
        <translation>Payment Order Cheque to the payee.</translation>
    </message>
    <message>
        <source>Rastreamento de Títulos (DDA)</source>
        <translation>Bill Tracking (DDA)</translation>
    </message>
    <message>
        <source>Código Rastreamento</source>
        <translation>Tracking Code</translation>
    </message>
    <message>
        <source>Moeda</source>
        <translation>Currency</translation>
    </message>
    <message>
        <source>Campo Livre</source>
        <translation>Free Field</translation>
    </message>
    <message>
        <source>Dígito Código Barra</source>
        <translation>Barcode Check Digit</translation>
    </message>
    <message>
        <source>Reconhecimento Dívida</source>
        <translation>Debt Acknowledgement</translation>
    </message>
    <message>
        <source>Código Motivo Alegação</source>
        <translation>Claim Reason Code</translation>
    </message>
    <message>
        <source>Paramento de Tributos de Impostos</source>
        <translation>Tax Payment</translation>
    </message>
    <message>
        <source>Pagamento de Empréstimos</source>
        <translation>Loan Payment</translation>
    </message>
    <message>
        <source>Pagamento de Comissões</source>
        <translation>Commission Payment</translation>
    </message>
    <message>
        <source>Pagamento de Lojistas </source>
        <translation>Retailers Payment </translation>
    </message>
    <message>
        <source>Pagamento Despesas Viajante em Trânsito</source>
        <translation>Travelling Expenses Payment</translation>
    </message>
    <message>
        <source>Pag. Adiantamento/Acerto despesa de Viagens</source>
        <translation>Travel Expense Advance/Settlement</translation>
    </message>
    <message>
        <source>Reembolso de Despesas</source>
        <translation>Expense Refund</translation>
    </message>
    <message>
        <source>Reembolso Autorizado</source>
        <translation>Authorised Refund</translation>
    </message>
    <message>
        <source>Pagamento de Benefícios (Complementação Aposentaria/Pensão)</source>
        <translation>Benefits Payment (Retirement/Pension Supplement)</translation>
    </message>
    <message>
        <source>Pagamento Assistência Médica/Odontológica</source>
        <translation>Medical/Dental Care Payment</translation>
    </message>
    <message>
        <source>Pagamento PIS/PASEP</source>
        <translation>PIS/PASEP Payment</translation>
    </message>
    <message>
        <source>Pagamento da Guia da Previdência Social</source>
        <translation>Social Security Guide Payment</translation>
    </message>
    <message>
        <source>Pagamento Salário</source>
        <translation>Salary Payment</translation>
    </message>
    <message>
        <source>Pagamento Adiantamento Salário</source>
        <translation>Salary Advance Payment</translation>
    </message>
    <message>
        <source>Pagamento Décimo Terceiro</source>
        <translation>Thirteenth Salary Payment</translation>
    </message>
    <message>
        <source>Pagamento de Férias</source>
        <translation>Holiday Pay</translation>
    </message>
    <message>
        <source>Pagamento Aposentadoria/Outras</source>
        <translation>Retirement/Other Payment</translation>
    </message>
    <message>
        <source>Código Pagamento INSS</source>
        <translation>INSS Payment Code</translation>
    </message>
    <message>
        <source>Liquidação de Títulos em Carteira de Cobrança no HSBC</source>
        <translation>Settlement of Collection Bills at HSBC</translation>
    </message>
    <message>
        <source>Filial</source>
        <translation>Branch</translation>
    </message>
    <message>
        <source>Limpar</source>
        <translation>Clear</translation>
    </message>
    <message>
        <source>Leitor CodBar</source>
        <translation>Barcode Reader</translation>
    </message>
    <message>
        <source>Leitor CodBar desativado</source>
        <translation>Barcode reader off</translation>
    </message>
    <message>
        <source>CC</source>
        <translation>CC</translation>
    </message>
    <message>
        <source>Debêntures </source>
        <translation>Debentures </translation>
    </message>
    <message>
        <source> Crédito em Conta</source>
        <translation> Account Credit</translation>
    </message>
    <message>
        <source>Pagamento de Aluguel/Condomínio</source>
        <translation>Rent/Condominium Payment</translation>
    </message>
    <message>
        <source>Pagamento de Duplicata/Títulos</source>
        <translation>Trade Bill/Bills Payment</translation>
    </message>
    <message>
        <source>Pagamento de Mensalidade Escolar</source>
        <translation>School Fee Payment</translation>
    </message>
    <message>
        <source>Pagamento a Fornecedores</source>
        <translation>Supplier Payment</translation>
    </message>
    <message>
        <source>Operações de Câmbios/Fundos/Bolsa de Valores</source>
        <translation>Exchange/Funds/Stock Exchange Operations</translation>
    </message>
    <message>
        <source>Repasse de Arrecadação/Pagamento de Tributos</source>
        <translation>Collection Transfer/Tax Payment</translation>
    </message>
    <message>
        <source>Transferência Internacional em Real</source>
        <translation>International Transfer in Reais</translation>
    </message>
    <message>
        <source>DOC para Poupança</source>
        <translation>DOC to Savings</translation>
    </message>
    <message>
        <source>Pagamento de bolsa auxílio</source>
        <translation>Grant Payment</translation>
    </message>
    <message>
        <source>Remuneração à cooperado</source>
        <translation>Cooperative Member Pay</translation>
    </message>
    <message>
        <source>Pagamento de honorários</source>
        <translation>Fee Payment</translation>
    </message>
    <message>
        <source>Pagamento de prebenda (Remuneração a padres e sacerdotes)</source>
        <translation>Prebend Payment (clergy pay)</translation>
    </message>
    <message>
        <source>Complemento Tipo Serviço</source>
        <translation>Service Type Complement</translation>
    </message>
    <message>
        <source>Finalidade TED</source>
        <translation>TED Purpose</translation>
    </message>
    <message>
        <source>Inclusão</source>
        <translation>Inclusion</translation>
    </message>
    <message>
        <source>Desbloqueio</source>
        <translation>Unblocking</translation>
    </message>
    <message>
        <source>Ocorrência</source>
        <translation>Occurrence</translation>
    </message>
    <message>
        <source>Identificação do FGTS</source>
        <translation>FGTS Identification</translation>
    </message>
</context>
<context>
    <name>TF_Titulo_Pagar_Detalhe_Modalidade</name>
    <message>
        <source>Banco não Localizado! Por favor, verifique!</source>
        <translation>Bank not found! Please check.</translation>
    </message>
    <message>
        <source>CNPJ do Favorecido inválido !</source>
        <translation>Invalid beneficiary CNPJ!</translation>
    </message>
    <message>
        <source>CPF do Favorecido inválido !</source>
        <translation>Invalid beneficiary CPF!</translation>
    </message>
    <message>
        <source>O tipo de chave está marcado, necessário informar a chave pix.</source>
        <translation>The key type is set; the PIX key is required.</translation>
    </message>
    <message>
        <source>O padrão do Tipo Chave E-mail está incorreto&#xd;
Favor verificar.</source>
        <translation>The e-mail key format is wrong&#xd;
Please check.</translation>
    </message>
    <message>
        <source>Tipo Chave CPF/CNPJ precisa conter 11 ou 14 caracteres!&#xd;
Favor verificar.</source>
        <translation>A CPF/CNPJ key must have 11 or 14 characters!&#xd;
Please check.</translation>
    </message>
    <message>
        <source>Os Campos: Tipo de Chave, Chave Pix, Tipo de Conta e Tipo de serviço são obrigatórios para a modalidade 45.&#xd;
Favor Verificar!</source>
        <translation>The fields Key Type, PIX Key, Account Type and Service Type are required for payment form 45.&#xd;
Please check!</translation>
    </message>
    <message>
        <source>Os Campos: Tipo de Chave, Chave Pix e Tipo de serviço são obrigatórios para a modalidade 45.&#xd;
Favor Verificar!</source>
        <translation>The fields Key Type, PIX Key and Service Type are required for payment form 45.&#xd;
Please check!</translation>
    </message>
    <message>
        <source>Os Campos: Pix QR-CODE, Tipo de Conta e Tipo de serviço são obrigatórios para a modalidade 47.&#xd;
Favor Verificar!</source>
        <translation>The fields PIX QR code, Account Type and Service Type are required for payment form 47.&#xd;
Please check!</translation>
    </message>
    <message>
        <source>Os Campos: Pix QR-CODE e Tipo de serviço são obrigatórios para a modalidade 47.&#xd;
Favor Verificar!</source>
        <translation>The fields PIX QR code and Service Type are required for payment form 47.&#xd;
Please check!</translation>
    </message>
    <message>
        <source>O valor a pagar não pode ser maior que o valor do título!</source>
        <translation>The amount to pay cannot exceed the title value!</translation>
    </message>
    <message>
        <source>Atenção! O valor aberto do título é diferente do valor contido na linha digitável do Boleto. Verifique!</source>
        <translation>Attention! The open value of the title differs from the value in the boleto's typeable line. Check!</translation>
    </message>
    <message>
        <source>Atenção! A Conta Corrente informada(</source>
        <translation>Attention! The account entered(</translation>
    </message>
    <message>
        <source>) possui caracteres especiais. Verifique o cadastro de Entidades!</source>
        <translation>) has special characters. Check the entity register!</translation>
    </message>
    <message>
        <source>É necessário informar o Banco! </source>
        <translation>The bank is required! </translation>
    </message>
    <message>
        <source>Atenção! É obrigatório o preenchimento do código de barras. Por favor verique.</source>
        <translation>Attention! The barcode is required. Please check.</translation>
    </message>
    <message>
        <source>Atenção! É obrigatório o preenchimento da data vencimento Por favor verique.</source>
        <translation>Attention! The due date is required. Please check.</translation>
    </message>
    <message>
        <source>Atenção! É obrigatório o preenchimento da data pagamento Por favor verique.</source>
        <translation>Attention! The payment date is required. Please check.</translation>
    </message>
    <message>
        <source>Atenção! Esta modalidade de pagamento só é permitida entre contas do mesmo banco</source>
        <translation>Attention! This payment form is only allowed between accounts of the same bank</translation>
    </message>
    <message>
        <source>Atenção! Esta modalidade de pagamento só é permitida entre contas de bancos diferentes</source>
        <translation>Attention! This payment form is only allowed between accounts of different banks</translation>
    </message>
    <message>
        <source>Atenção! Esta modalidade de pagamento só é permitida entre contas do banco 409-Unibanco!.</source>
        <translation>Attention! This payment form is only allowed between accounts of bank 409-Unibanco!.</translation>
    </message>
    <message>
        <source>Confirma a atualização dos dados referente &#xd; a banco, agência e conta-corrente no cadastro do fornecedor?</source>
        <translation>Confirm updating the &#xd; bank, branch and account data in the supplier register?</translation>
    </message>
    <message>
        <source>Não foi possível atualizar os dados no cad. do forncedor!</source>
        <translation>Could not update the data in the supplier register!</translation>
    </message>
    <message>
        <source>Dados atualizados!</source>
        <translation>Data updated!</translation>
    </message>
    <message>
        <source>Problemas ao abrir conexão com o leitor de CodBar!&#xd;Verifique as suas configurações no cadastro de parâmetros ou no botão "Leitor" desta Tela!</source>
        <translation>Problems opening the connection to the barcode reader!&#xd;Check your settings in the parameter register or with the "Reader" button of this window!</translation>
    </message>
    <message>
        <source>Atenção! Quantidade de dígitos do Código de Barra é insuficiente para a parametrização desse banco!&#xd;Existem campos parametrizados que vão até a posição </source>
        <translation>Attention! The barcode has too few digits for this bank's field map!&#xd;There are mapped fields up to position </translation>
    </message>
    <message>
        <source> e o código de barras informado possui apenas </source>
        <translation> and the barcode entered has only </translation>
    </message>
    <message>
        <source> posições.</source>
        <translation> positions.</translation>
    </message>
    <message>
        <source>'%1' não é um valor inteiro válido</source>
        <translation>'%1' is not a valid integer</translation>
    </message>
    <message>
        <source>Exercício (DDMMAAAA)</source>
        <translation>Period (DDMMYYYY)</translation>
    </message>
    <message>
        <source>Exercício (MMAAAA) / N° Parcela</source>
        <translation>Period (MMYYYY) / Instalment No.</translation>
    </message>
    <message>
        <source>Exercício (MMAAAA)</source>
        <translation>Period (MMYYYY)</translation>
    </message>
    <message>
        <source>Exercício (&quot;DDMMAAAA&quot;)</source>
        <translation>Period (&quot;DDMMYYYY&quot;)</translation>
    </message>
    <message>
        <source>Exercício (&quot;MMAAAA&quot;)</source>
        <translation>Period (&quot;MMYYYY&quot;)</translation>
    </message>
    <message>
        <source>Tributos e Impostos SEM código de barras - </source>
        <translation>Taxes WITHOUT barcode - </translation>
    </message>
    <message>
        <source>Crédito em Conta Corrente</source>
        <translation>Credit to Current Account</translation>
    </message>
    <message>
        <source>Cheque OP</source>
        <translation>Payment Order Cheque</translation>
    </message>
    <message>
        <source>DOC - Documento de Ordem de Crédito</source>
        <translation>DOC - Credit Order Document</translation>
    </message>
    <message>
        <source>Crédito em Conta Corrente Real Time</source>
        <translation>Real Time Credit to Current Account</translation>
    </message>
    <message>
        <source>TED CIP</source>
        <translation>TED CIP</translation>
    </message>
    <message>
        <source>TED STR</source>
        <translation>TED STR</translation>
    </message>
    <message>
        <source>Título de Terceiro</source>
        <translation>Third-party Bill</translation>
    </message>
    <message>
        <source>Rastreamento de Titulos (DDA)</source>
        <translation>Bill Tracking (DDA)</translation>
    </message>
    <message>
        <source>Crédito Administrativo</source>
        <translation>Administrative Credit</translation>
    </message>
    <message>
        <source>Crédito em Conta Poupança</source>
        <translation>Credit to Savings Account</translation>
    </message>
    <message>
        <source>Emissão de Cheque Salário</source>
        <translation>Salary Cheque Issue</translation>
    </message>
    <message>
        <source>Arrecadação de Tributos Federeais</source>
        <translation>Federal Tax Collection</translation>
    </message>
    <message>
        <source>Liquidação de Títulos em Carteira de Cobrança no HSBC</source>
        <translation>Settlement of Collection Bills at HSBC</translation>
    </message>
    <message>
        <source>Liquidação de Títulos em Carteira de Cobrança em outros Bancos</source>
        <translation>Settlement of Collection Bills at Other Banks</translation>
    </message>
    <message>
        <source>Liquidação de Títulos em Carteira em outros Bancos</source>
        <translation>Settlement of Bills at Other Banks</translation>
    </message>
    <message>
        <source>Exercício (AAAAMM)</source>
        <translation>Period (YYYYMM)</translation>
    </message>
    <message>
        <source>Exercício (AAAAMMDD)</source>
        <translation>Period (YYYYMMDD)</translation>
    </message>
    <message>
        <source>&apos;%1&apos; não é um valor numérico válido</source>
        <translation>&apos;%1&apos; is not a valid number</translation>
    </message>
    <message>
        <source>.:: Opção Não Disponível ::.</source>
        <translation>.:: Option Not Available ::.</translation>
    </message>
    <message>
        <source>Atenção: Somente é permitido PIX para Forma de Lançamento = &quot;Transferências via PIX&quot;</source>
        <translation>Attention: PIX is only allowed for the Payment Form = &quot;Transferências via PIX&quot;</translation>
    </message>
    <message>
        <source>Atenção: para Forma de Lançamento = &quot;Transferências via PIX&quot; é obrigatório o campo &quot;Tipo PIX&quot; prenchido! Por favor verifique</source>
        <translation>Attention: for the Payment Form = &quot;Transferências via PIX&quot; the field &quot;Tipo PIX&quot; is required! Please check</translation>
    </message>
    <message>
        <source>Atenção: para Forma de Lançamento = &quot;Transferências via PIX&quot; é obrigatório o campo &quot;CHAVE PIX&quot; prenchido! Por favor verifique</source>
        <translation>Attention: for the Payment Form = &quot;Transferências via PIX&quot; the field &quot;CHAVE PIX&quot; is required! Please check</translation>
    </message>
    <message>
        <source>Banco do Fornecedor não Localizado! Por favor, verifique!</source>
        <translation>Supplier Bank not Found! Please check!</translation>
    </message>
    <message>
        <source>Banco não encontrado. Verifique!</source>
        <translation>Bank not found. Check!</translation>
    </message>
    <message>
        <source>Informe o banco do fornecedor/pagamento para continuar!</source>
        <translation>Give the supplier/payment bank to go on!</translation>
    </message>
    <message>
        <source>.:: Advertência ::.</source>
        <translation>.:: Warning ::.</translation>
    </message>
    <message>
        <source>Atenção! Quantidade de dígitos do Código de Barra Incorreta!</source>
        <translation>Attention! Wrong number of Barcode digits!</translation>
    </message>
    <message>
        <source>Atenção! Código de Barra Incorreto!&#xd;Dígito verificador do Código de Barras não confere!</source>
        <translation>Attention! Wrong Barcode!&#xd;The Barcode check digit does not match!</translation>
    </message>
    <message>
        <source>Atenção! Quantidade de dígitos da Linha Digitável Incorreta!</source>
        <translation>Attention! Wrong number of Typeable Line digits!</translation>
    </message>
    <message>
        <source>Atenção! Linha Digitável Incorreta!&#xd;Dac´s da Linha Digitável não conferem!</source>
        <translation>Attention! Wrong Typeable Line!&#xd;The Typeable Line check digits do not match!</translation>
    </message>
    <message>
        <source>Atenção! O Bloco da Linha digitável deverá conter 12 dígitos. Por favor verifique.</source>
        <translation>Attention! A block of the typeable line must hold 12 digits. Please check.</translation>
    </message>
    <message>
        <source>Atenção! O Bloco 1 deve ser preenchido antes de preencher os demais blocos. Por favor verifique.</source>
        <translation>Attention! Block 1 must be filled before the other blocks. Please check.</translation>
    </message>
    <message>
        <source>Atenção! Dígito Verificardo não confere!</source>
        <translation>Attention! The check digit does not match!</translation>
    </message>
    <message>
        <source>Atenção! Dígito Verificador não confere!</source>
        <translation>Attention! The check digit does not match!</translation>
    </message>
    <message>
        <source>Atenção! &#xd;Código de Pagamento não localizado!</source>
        <translation>Attention! &#xd;Payment Code not found!</translation>
    </message>
    <message>
        <source>Atenção!</source>
        <translation>Attention!</translation>
    </message>
    <message>
        <source>Informe o Banco da Modalidade para Ler o Codbar!</source>
        <translation>Give the instruction&apos;s Bank to read the barcode!</translation>
    </message>
    <message>
        <source>Leitor CodBar ativado</source>
        <translation>Barcode reader on</translation>
    </message>
    <message>
        <source>Leitor CodBar desativado</source>
        <translation>Barcode reader off</translation>
    </message>
    <message>
        <source>Atenção !<byte value="xd"/>
<byte value="xd"/>
É necessário que o fornecedor, possua uma conta no Banco Santander para efetuar o pagamento!!</source>
        <translation>Attention!<byte value="xd"/>
<byte value="xd"/>
The supplier must have an account at Banco Santander for this payment!!</translation>
    </message>
    <message>
        <source>.:: Somente Transferência Bancária ::.</source>
        <translation>.:: Bank Transfer Only ::.</translation>
    </message>
    <message>
        <source>Atenção! O Título possui observação Pagamento Eletrônico e a Modalidade selecionada não permite o envio.<byte value="xd"/>
Por Favor verificar.</source>
        <translation>Attention! The title has an electronic payment note and the chosen payment form does not send it.<byte value="xd"/>
Please check.</translation>
    </message>
    <message>
        <source>O padrão do Tipo Chave E-mail está incorreto<byte value="xd"/>
Favor verificar.</source>
        <translation>The E-mail key is not a valid e-mail address<byte value="xd"/>
Please check.</translation>
    </message>
    <message>
        <source>Tipo Chave CPF/CNPJ precisa conter 11 ou 14 caracteres!<byte value="xd"/>
Favor verificar.</source>
        <translation>A CPF/CNPJ key must have 11 or 14 characters!<byte value="xd"/>
Please check.</translation>
    </message>
    <message>
        <source>DOC / TED / Crédito em Conta</source>
        <translation>DOC / TED / Account Credit</translation>
    </message>
    <message>
        <source>Cheque Administrativo</source>
        <translation>Cashier&apos;s Cheque</translation>
    </message>
    <message>
        <source>Liquidação de cobrança</source>
        <translation>Collection settlement</translation>
    </message>
</context>
<context>
    <name>TCF_Banco</name>
    <message>
        <source>Banco</source>
        <translation>Bank</translation>
    </message>
    <message>
        <source>Código</source>
        <translation>Code</translation>
    </message>
    <message>
        <source>Nome</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Home Page</source>
        <translation>Home Page</translation>
    </message>
</context>
<context>
    <name>TCF_BancoConfigBoleto</name>
    <message>
        <source>Detalhes Pagamento Eletrônico</source>
        <translation>Electronic Payment Details</translation>
    </message>
    <message>
        <source>Ordem</source>
        <translation>Order</translation>
    </message>
    <message>
        <source>Campo</source>
        <translation>Field</translation>
    </message>
    <message>
        <source>Pesquisa Proprietário</source>
        <translation>Search field</translation>
    </message>
    <message>
        <source>Descrição</source>
        <translation>Description</translation>
    </message>
    <message>
        <source>Posição</source>
        <translation>Position</translation>
    </message>
    <message>
        <source>Tamanho</source>
        <translation>Length</translation>
    </message>
    <message>
        <source> Tipo </source>
        <translation> Kind </translation>
    </message>
    <message>
        <source>Código Barra</source>
        <translation>Barcode</translation>
    </message>
    <message>
        <source>Linha Digitável</source>
        <translation>Typeable Line</translation>
    </message>
</context>
<context>
    <name>TCF_BancoCopiaConfigBoleto</name>
    <message>
        <source>Banco Origem</source>
        <translation>Source Bank</translation>
    </message>
    <message>
        <source>Código de Barras</source>
        <translation>Barcode</translation>
    </message>
    <message>
        <source>Linha Digitável</source>
        <translation>Typeable Line</translation>
    </message>
    <message>
        <source>Banco Destino</source>
        <translation>Destination Bank</translation>
    </message>
    <message>
        <source>Copiar Configuração do Boleto de um Banco para Outro</source>
        <translation>Copy Boleto Settings from One Bank to Another</translation>
    </message>
    <message>
        <source>&amp;Ok</source>
        <translation>&amp;Ok</translation>
    </message>
</context>
<context>
    <name>TCF_BancoDetalhe</name>
    <message>
        <source>Banco Detalhe</source>
        <translation>Bank Detail</translation>
    </message>
    <message>
        <source>Banco</source>
        <translation>Bank</translation>
    </message>
    <message>
        <source>Nome</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Página Web</source>
        <translation>Web Page</translation>
    </message>
    <message>
        <source>Conta Corrente Default</source>
        <translation>Default Account</translation>
    </message>
    <message>
        <source>Pesquisa Número das Contas</source>
        <translation>Search account numbers</translation>
    </message>
    <message>
        <source>Pagamento Eletrônico</source>
        <translation>Electronic Payment</translation>
    </message>
    <message>
        <source>Modelos</source>
        <translation>Layouts</translation>
    </message>
    <message>
        <source>Adiciona Pagamento Eletrônico</source>
        <translation>Add Electronic Payment</translation>
    </message>
    <message>
        <source>Modifica Pagamento Eletrônico</source>
        <translation>Change Electronic Payment</translation>
    </message>
    <message>
        <source>Exclui Pagamento Eletrônico</source>
        <translation>Delete Electronic Payment</translation>
    </message>
    <message>
        <source>Cópia</source>
        <translation>Copy</translation>
    </message>
    <message>
        <source>Ordem</source>
        <translation>Order</translation>
    </message>
    <message>
        <source>Descrição</source>
        <translation>Description</translation>
    </message>
    <message>
        <source>Campo</source>
        <translation>Field</translation>
    </message>
    <message>
        <source>Posição</source>
        <translation>Position</translation>
    </message>
    <message>
        <source>Tamanho</source>
        <translation>Length</translation>
    </message>
    <message>
        <source>Tipo</source>
        <translation>Kind</translation>
    </message>
    <message>
        <source>C&amp;heque</source>
        <translation>C&amp;heque</translation>
    </message>
    <message>
        <source>&amp;Boleto</source>
        <translation>&amp;Boleto</translation>
    </message>
</context>
<context>
    <name>TCF_BancoDetalheCheque</name>
    <message>
        <source>Cheque</source>
        <translation>Cheque</translation>
    </message>
    <message>
        <source>Quantidade Linhas</source>
        <translation>Lines</translation>
    </message>
    <message>
        <source>Largura</source>
        <translation>Width</translation>
    </message>
    <message>
        <source>&amp;R$ 1.234,78</source>
        <translation>&amp;R$ 1,234.78</translation>
    </message>
    <message>
        <source>Pague por este cheque</source>
        <translation>Pay against this cheque</translation>
    </message>
    <message>
        <source>(&amp;Hum mil, Duzentos e trinta e quatro reais e Setenta e </source>
        <translation>(&amp;One thousand, two hundred and thirty-four reais and seventy-</translation>
    </message>
    <message>
        <source>&amp;Oito Centavos)*************************************</source>
        <translation>&amp;eight cents)*************************************</translation>
    </message>
    <message>
        <source>Nominal a</source>
        <translation>Payee</translation>
    </message>
    <message>
        <source>Nome da Empresa</source>
        <translation>Company Name</translation>
    </message>
    <message>
        <source>Cidade, Dia de Mês </source>
        <translation>City, Day of Month </translation>
    </message>
    <message>
        <source>Ano</source>
        <translation>Year</translation>
    </message>
    <message>
        <source>Assinatura</source>
        <translation>Signature</translation>
    </message>
</context>
<context>
    <name>TCF_BancoDetalheChequeValores</name>
    <message>
        <source>Linha</source>
        <translation>Line</translation>
    </message>
    <message>
        <source>Coluna</source>
        <translation>Column</translation>
    </message>
    <message>
        <source>&amp;Ok</source>
        <translation>&amp;Ok</translation>
    </message>
    <message>
        <source>Informe os valores...</source>
        <translation>Enter the values...</translation>
    </message>
    <message>
        <source>Informe os Valores...</source>
        <translation>Enter the Values...</translation>
    </message>
    <message>
        <source>Informe o Valor...</source>
        <translation>Enter the Value...</translation>
    </message>
</context>
<context>
    <name>TCF_BancoNomeProcedureBoleto</name>
    <message>
        <source>Nome do procedimento que imprimirá os Boletos</source>
        <translation>Name of the routine that prints the boletos</translation>
    </message>
    <message>
        <source>Impressão de Boletos</source>
        <translation>Boleto Printing</translation>
    </message>
    <message>
        <source>&amp;Ok</source>
        <translation>&amp;Ok</translation>
    </message>
</context>
<context>
    <name>TF_BancoConfigBoleto</name>
    <message>
        <source>Nome de Campo Inválido!</source>
        <translation>Invalid field name!</translation>
    </message>
</context>
<context>
    <name>TF_BancoCopiaConfigBoleto</name>
    <message>
        <source>Não é permitido fazer a copia para o mesmo banco!</source>
        <translation>Copying onto the same bank is not allowed!</translation>
    </message>
    <message>
        <source>O Banco Origem não possui configurações para Código de Barras! Deseja continuar mesmo assim?</source>
        <translation>The source bank has no barcode settings! Continue anyway?</translation>
    </message>
    <message>
        <source>O Banco Origem não possui configurações para Linha Digitável! Deseja continuar mesmo assim?</source>
        <translation>The source bank has no typeable line settings! Continue anyway?</translation>
    </message>
    <message>
        <source>O Banco Destino já possui configurações! Deseja regravá-las?</source>
        <translation>The destination bank already has settings! Overwrite them?</translation>
    </message>
    <message>
        <source>Copia Efetuada!</source>
        <translation>Copy done!</translation>
    </message>
</context>
<context>
    <name>TituloPagarModalidadeRegras</name>
    <message>
        <source>O padrão do Tipo Chave E-mail está incorreto<byte value="xd"/>
Favor verificar.</source>
        <translation>The E-mail key is not a valid e-mail address<byte value="xd"/>
Please check.</translation>
    </message>
    <message>
        <source>Tipo Chave CPF/CNPJ precisa conter 11 ou 14 caracteres!<byte value="xd"/>
Favor verificar.</source>
        <translation>A CPF/CNPJ key must have 11 or 14 characters!<byte value="xd"/>
Please check.</translation>
    </message>
    <message>
        <source>Dados atualizados!</source>
        <translation>Data updated!</translation>
    </message>
    <message>
        <source>CNPJ do Favorecido inválido !</source>
        <translation>Invalid payee CNPJ!</translation>
    </message>
    <message>
        <source>CPF do Favorecido inválido !</source>
        <translation>Invalid payee CPF!</translation>
    </message>
    <message>
        <source>O tipo de chave está marcado, necessário informar a chave pix.</source>
        <translation>A key type is chosen: the PIX key is required.</translation>
    </message>
    <message>
        <source>Os Campos: Tipo de Chave, Chave Pix, Tipo de Conta e Tipo de serviço são obrigatórios para a modalidade 45.<byte value="xd"/>
Favor Verificar!</source>
        <translation>Key type, PIX key, account type and service type are required for payment form 45.<byte value="xd"/>
Please check!</translation>
    </message>
    <message>
        <source>Os Campos: Tipo de Chave, Chave Pix e Tipo de serviço são obrigatórios para a modalidade 45.<byte value="xd"/>
Favor Verificar!</source>
        <translation>Key type, PIX key and service type are required for payment form 45.<byte value="xd"/>
Please check!</translation>
    </message>
    <message>
        <source>Os Campos: Pix QR-CODE, Tipo de Conta e Tipo de serviço são obrigatórios para a modalidade 47.<byte value="xd"/>
Favor Verificar!</source>
        <translation>PIX QR code, account type and service type are required for payment form 47.<byte value="xd"/>
Please check!</translation>
    </message>
    <message>
        <source>Os Campos: Pix QR-CODE e Tipo de serviço são obrigatórios para a modalidade 47.<byte value="xd"/>
Favor Verificar!</source>
        <translation>PIX QR code and service type are required for payment form 47.<byte value="xd"/>
Please check!</translation>
    </message>
    <message>
        <source>O valor a pagar não pode ser maior que o valor do título!</source>
        <translation>The amount to pay cannot exceed the title&apos;s value!</translation>
    </message>
    <message>
        <source>Atenção! O valor aberto do título é diferente do valor contido na linha digitável do Boleto. Verifique!</source>
        <translation>Attention! The title&apos;s open value differs from the value in the boleto&apos;s typeable line. Check!</translation>
    </message>
    <message>
        <source>Atenção! A Conta Corrente informada(</source>
        <translation>Attention! The account given (</translation>
    </message>
    <message>
        <source>) possui caracteres especiais. Verifique o cadastro de Entidades!</source>
        <translation>) has special characters. Check the entity register!</translation>
    </message>
    <message>
        <source>É necessário informar o Banco! </source>
        <translation>The bank is required! </translation>
    </message>
    <message>
        <source>Atenção! É obrigatório o preenchimento do código de barras. Por favor verique.</source>
        <translation>Attention! The barcode is required. Please check.</translation>
    </message>
    <message>
        <source>Atenção! É obrigatório o preenchimento da data vencimento Por favor verique.</source>
        <translation>Attention! The due date is required. Please check.</translation>
    </message>
    <message>
        <source>Atenção! É obrigatório o preenchimento da data pagamento Por favor verique.</source>
        <translation>Attention! The payment date is required. Please check.</translation>
    </message>
    <message>
        <source>Atenção! Esta modalidade de pagamento só é permitida entre contas do mesmo banco</source>
        <translation>Attention! This payment form is only allowed between accounts of the same bank</translation>
    </message>
    <message>
        <source>Atenção! Esta modalidade de pagamento só é permitida entre contas de bancos diferentes</source>
        <translation>Attention! This payment form is only allowed between accounts of different banks</translation>
    </message>
    <message>
        <source>Atenção! Esta modalidade de pagamento só é permitida entre contas do banco 409-Unibanco!.</source>
        <translation>Attention! This payment form is only allowed between accounts of bank 409-Unibanco!.</translation>
    </message>
</context>
<context>
    <name>payables</name>
    <message>
        <source>Atenção! Quantidade de dígitos do Código de Barra é insuficiente para a parametrização desse banco!<byte value="xd"/>Existem campos parametrizados que vão até a posição </source>
        <translation>Attention! The barcode has too few digits for this bank&apos;s settings!<byte value="xd"/>Some mapped fields reach position </translation>
    </message>
    <message>
        <source> e o código de barras informado possui apenas </source>
        <translation> and the barcode given has only </translation>
    </message>
    <message>
        <source> posições.</source>
        <translation> positions.</translation>
    </message>
    <message>
        <source>&apos;%1&apos; não é um valor inteiro válido</source>
        <translation>&apos;%1&apos; is not a valid integer</translation>
    </message>
    <message>
        <source>Atenção! Quantidade de dígitos do Código de Barra Incorreta!</source>
        <translation>Attention! Wrong number of barcode digits!</translation>
    </message>
    <message>
        <source>Atenção! Dígito Verificador não confere!</source>
        <translation>Attention! The check digit does not match!</translation>
    </message>
</context>
</TS>

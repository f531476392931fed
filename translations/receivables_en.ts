<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="pt_BR">
<context>
    <name>TKestrovaCheckoutConn</name>
    <message>
        <source>Não foi possível conectar ao banco de dados.</source>
        <translation>Could not connect to the database.</translation>
    </message>
    <message>
        <source>URL API não informado.</source>
        <translation>API URL not provided.</translation>
    </message>
    <message>
        <source>Erro ao executar </source>
        <translation>Error executing </translation>
    </message>
    <message>
        <source>Sequence %1 não existe!</source>
        <translation>Sequence %1 does not exist!</translation>
    </message>
</context>
<context>
    <name>TCieloCheckout</name>
    <message>
        <source>Pedido não foi encontrado, Verifique.</source>
        <translation>Order not found, please check.</translation>
    </message>
    <message>
        <source>Espécie de Cobrança não configurada para Checkout Cielo, Verifique.</source>
        <translation>Charge species not configured for Cielo Checkout, please check.</translation>
    </message>
    <message>
        <source>ID Link Checkout Cielo não localizado, Verifique.</source>
        <translation>Cielo Checkout link ID not found, please check.</translation>
    </message>
    <message>
        <source>Order Number Link não gerado para o pedido, Verifique.</source>
        <translation>Order Number Link not generated for the order, please check.</translation>
    </message>
    <message>
        <source>A Transação já está cancelado no sistema Cielo, Verifique.</source>
        <translation>The transaction is already cancelled at Cielo, please check.</translation>
    </message>
    <message>
        <source>O Valor Total da Nota Fiscal é maior que o Valor enviado para Pagamento Cartão de Crédito, Verifique.</source>
        <translation>The invoice total is greater than the amount sent for credit-card payment, please check.</translation>
    </message>
    <message>
        <source>O recurso %1 não está configurado na integração do Checkout Cielo, Verifique.</source>
        <translation>The resource %1 is not configured in the Cielo Checkout integration, please check.</translation>
    </message>
    <message>
        <source>Falha ao gerar novo token.</source>
        <translation>Failed to generate a new token.</translation>
    </message>
    <message>
        <source>Falha ao gerar o Token de Autenticação.</source>
        <translation>Failed to generate the authentication token.</translation>
    </message>
    <message>
        <source>Retorno da API vazio. Por favor verifique.</source>
        <translation>Empty API reply. Please check.</translation>
    </message>
    <message>
        <source>O retorno da API não é um objeto JSON.</source>
        <translation>The API reply is not a JSON object.</translation>
    </message>
    <message>
        <source>O campo &quot;%1&quot; não veio no retorno da API.</source>
        <translation>The field &quot;%1&quot; is missing from the API reply.</translation>
    </message>
    <message>
        <source>O retorno da API não traz o valor do pagamento.</source>
        <translation>The API reply carries no payment value.</translation>
    </message>
    <message>
        <source>Data inválida no retorno da API: %1</source>
        <translation>Invalid date in the API reply: %1</translation>
    </message>
    <message>
        <source>Erro ao capturar a transação: </source>
        <translation>Error capturing the transaction: </translation>
    </message>
    <message>
        <source>Transação em processamento</source>
        <translation>Transaction being processed</translation>
    </message>
    <message>
        <source>Transação não autorizada</source>
        <translation>Transaction not authorised</translation>
    </message>
    <message>
        <source>Transação expirada</source>
        <translation>Transaction expired</translation>
    </message>
    <message>
        <source>Transação cancelada pelo logista</source>
        <translation>Transaction cancelled by the merchant</translation>
    </message>
    <message>
        <source>Transação cancelada pelo cliente</source>
        <translation>Transaction cancelled by the customer</translation>
    </message>
</context>
<context>
    <name>TCF_Titulo_Receber_Novo</name>
    <message>
        <source>Exportar</source>
        <translation>Export</translation>
    </message>
    <message>
        <source>&amp;Reabertura</source>
        <translation>&amp;Reopen</translation>
    </message>
    <message>
        <source>Empresa</source>
        <translation>Company</translation>
    </message>
    <message>
        <source>Chave</source>
        <translation>Key</translation>
    </message>
    <message>
        <source>Esp.</source>
        <translation>Sp.</translation>
    </message>
    <message>
        <source>Número</source>
        <translation>Number</translation>
    </message>
    <message>
        <source>Cliente</source>
        <translation>Customer</translation>
    </message>
    <message>
        <source>Favorecido</source>
        <translation>Payee</translation>
    </message>
    <message>
        <source>Cidade</source>
        <translation>City</translation>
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
        <translation>Amount</translation>
    </message>
    <message>
        <source>Gerar</source>
        <translation>Generate</translation>
    </message>
    <message>
        <source>Gerado</source>
        <translation>Generated</translation>
    </message>
    <message>
        <source>Espécie Cobrança</source>
        <translation>Collection kind</translation>
    </message>
    <message>
        <source>Valor Cancelado</source>
        <translation>Cancelled amount</translation>
    </message>
    <message>
        <source>Valor Recebido</source>
        <translation>Received amount</translation>
    </message>
    <message>
        <source>Valor Atualizado</source>
        <translation>Updated amount</translation>
    </message>
    <message>
        <source>Emissão</source>
        <translation>Issue</translation>
    </message>
    <message>
        <source>Tipo Baixa</source>
        <translation>Settlement type</translation>
    </message>
    <message>
        <source>Empenho</source>
        <translation>Account</translation>
    </message>
    <message>
        <source>Liquidacao</source>
        <translation>Settlement</translation>
    </message>
    <message>
        <source>Borderô</source>
        <translation>Discount batch</translation>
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
        <source>No. Referência Cliente</source>
        <translation>Customer reference no.</translation>
    </message>
    <message>
        <source>Boleto</source>
        <translation>Bank slip</translation>
    </message>
    <message>
        <source>Ordem Venda</source>
        <translation>Sales order</translation>
    </message>
    <message>
        <source>Títulos a Receber</source>
        <translation>Receivable titles</translation>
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
        <source>Minúsc&amp;ulas</source>
        <translation>Lo&amp;wer case</translation>
    </message>
    <message>
        <source>I&amp;dêntico</source>
        <translation>&amp;Exact</translation>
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
        <source>Selecionar Todos</source>
        <translation>Select All</translation>
    </message>
    <message>
        <source>Desmarcar Todos</source>
        <translation>Clear All</translation>
    </message>
    <message>
        <source>Inverter Seleção</source>
        <translation>Invert Selection</translation>
    </message>
    <message>
        <source>E&amp;xportar</source>
        <translation>E&amp;xport</translation>
    </message>
    <message>
        <source>Exportar dados</source>
        <translation>Export data</translation>
    </message>
    <message>
        <source>&amp;Boleto</source>
        <translation>&amp;Boleto</translation>
    </message>
    <message>
        <source>Gerar boletos dos títulos selecionados</source>
        <translation>Generate the boletos of the selected titles</translation>
    </message>
</context>
<context>
    <name>TCF_Titulo_Receber_Novo_Detalhe</name>
    <message>
        <source>Envia</source>
        <translation>Send</translation>
    </message>
    <message>
        <source>Visualiza</source>
        <translation>View</translation>
    </message>
    <message>
        <source>Atualizar</source>
        <translation>Update</translation>
    </message>
    <message>
        <source>Detalhes do Título a Receber</source>
        <translation>Receivable title details</translation>
    </message>
    <message>
        <source>G&amp;erar Parcelas</source>
        <translation>G&amp;enerate instalments</translation>
    </message>
    <message>
        <source>Gera as parcelas do Título</source>
        <translation>Generates the title&apos;s instalments</translation>
    </message>
    <message>
        <source>Enviar Aprovação</source>
        <translation>Send for approval</translation>
    </message>
    <message>
        <source>Enviar para Aprovação</source>
        <translation>Send for approval</translation>
    </message>
    <message>
        <source>Chave</source>
        <translation>Key</translation>
    </message>
    <message>
        <source>Local</source>
        <translation>Local unit</translation>
    </message>
    <message>
        <source>Empresa</source>
        <translation>Company</translation>
    </message>
    <message>
        <source>Espécie</source>
        <translation>Species</translation>
    </message>
    <message>
        <source>Cliente</source>
        <translation>Customer</translation>
    </message>
    <message>
        <source>Cedente</source>
        <translation>Assignor</translation>
    </message>
    <message>
        <source>Emitente</source>
        <translation>Issuer</translation>
    </message>
    <message>
        <source>Agente</source>
        <translation>Agent</translation>
    </message>
    <message>
        <source>Empenho</source>
        <translation>Account</translation>
    </message>
    <message>
        <source>Objeto Custo</source>
        <translation>Cost object</translation>
    </message>
    <message>
        <source>Espécie Cobrança</source>
        <translation>Collection kind</translation>
    </message>
    <message>
        <source>Banco</source>
        <translation>Bank</translation>
    </message>
    <message>
        <source>Conta Corrente</source>
        <translation>Bank account</translation>
    </message>
    <message>
        <source>Origem</source>
        <translation>Origin</translation>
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
        <source>Aprovação</source>
        <translation>Approval</translation>
    </message>
    <message>
        <source>Banco Correspondente</source>
        <translation>Correspondent bank</translation>
    </message>
    <message>
        <source>Conta Correspondente</source>
        <translation>Correspondent account</translation>
    </message>
    <message>
        <source>Documento</source>
        <translation>Document</translation>
    </message>
    <message>
        <source>Instruções</source>
        <translation>Instructions</translation>
    </message>
    <message>
        <source>Boleto</source>
        <translation>Bank slip</translation>
    </message>
    <message>
        <source>Negociação</source>
        <translation>Negotiation</translation>
    </message>
    <message>
        <source>Histórico Recebimento</source>
        <translation>Receipt history</translation>
    </message>
    <message>
        <source>Conversão</source>
        <translation>Conversion</translation>
    </message>
    <message>
        <source>Serasa/PEFIN</source>
        <translation>Serasa/PEFIN</translation>
    </message>
    <message>
        <source>Lucros e Perdas</source>
        <translation>Gains and losses</translation>
    </message>
    <message>
        <source>Observações</source>
        <translation>Observations</translation>
    </message>
    <message>
        <source>Comentários</source>
        <translation>Comments</translation>
    </message>
    <message>
        <source>Comissão</source>
        <translation>Commission</translation>
    </message>
    <message>
        <source>Hist. Cancelamento Baixa</source>
        <translation>Settlement cancellation hist.</translation>
    </message>
    <message>
        <source>Emissão</source>
        <translation>Issue</translation>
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
        <source>Valor</source>
        <translation>Amount</translation>
    </message>
    <message>
        <source>Multa</source>
        <translation>Fine</translation>
    </message>
    <message>
        <source>Mora Diária</source>
        <translation>Daily interest</translation>
    </message>
    <message>
        <source>Desconto</source>
        <translation>Discount</translation>
    </message>
    <message>
        <source>Abatimento</source>
        <translation>Rebate</translation>
    </message>
    <message>
        <source>Despesas</source>
        <translation>Expenses</translation>
    </message>
    <message>
        <source>Nº Título Banco</source>
        <translation>Bank title no.</translation>
    </message>
    <message>
        <source>Nº Título Banco Correspondente</source>
        <translation>Correspondent bank title no.</translation>
    </message>
    <message>
        <source>Moeda</source>
        <translation>Currency</translation>
    </message>
    <message>
        <source>Valor Atualizado</source>
        <translation>Updated amount</translation>
    </message>
    <message>
        <source>Cotação Dia</source>
        <translation>Rate of the day</translation>
    </message>
    <message>
        <source>Cotação Dia Emissão</source>
        <translation>Rate on issue day</translation>
    </message>
    <message>
        <source>Data Baixa Perda</source>
        <translation>Loss write-off date</translation>
    </message>
    <message>
        <source>Nota Saída</source>
        <translation>Outgoing note</translation>
    </message>
    <message>
        <source>Fechamento Câmbio</source>
        <translation>Exchange closing</translation>
    </message>
    <message>
        <source>Data</source>
        <translation>Date</translation>
    </message>
    <message>
        <source>Taxa</source>
        <translation>Rate</translation>
    </message>
    <message>
        <source>Observação</source>
        <translation>Notes</translation>
    </message>
    <message>
        <source>Documento Origem</source>
        <translation>Source Document</translation>
    </message>
    <message>
        <source>Adiciona</source>
        <translation>Add</translation>
    </message>
    <message>
        <source>Modifica</source>
        <translation>Change</translation>
    </message>
    <message>
        <source>Exclui</source>
        <translation>Delete</translation>
    </message>
    <message>
        <source>Usuário</source>
        <translation>User</translation>
    </message>
    <message>
        <source>Instrução</source>
        <translation>Instruction</translation>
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
        <source>Remessa</source>
        <translation>Remittance</translation>
    </message>
    <message>
        <source>Retorno</source>
        <translation>Return</translation>
    </message>
    <message>
        <source>Data Remessa</source>
        <translation>Remittance Date</translation>
    </message>
    <message>
        <source>Data Retorno</source>
        <translation>Return Date</translation>
    </message>
    <message>
        <source>Usuário Visto</source>
        <translation>Seen By</translation>
    </message>
    <message>
        <source>Data Visto</source>
        <translation>Seen On</translation>
    </message>
    <message>
        <source>Usuário Aprovação</source>
        <translation>Approved By</translation>
    </message>
    <message>
        <source>Data Aprovação</source>
        <translation>Approved On</translation>
    </message>
    <message>
        <source>Data Criação</source>
        <translation>Created On</translation>
    </message>
    <message>
        <source>Dia</source>
        <translation>Day</translation>
    </message>
    <message>
        <source>Nota Nº</source>
        <translation>Note No.</translation>
    </message>
    <message>
        <source>Série</source>
        <translation>Series</translation>
    </message>
    <message>
        <source>O comentário só poderá ser alterado pelo mesmo usuário que criou.</source>
        <translation>The comment can only be changed by the user who created it.</translation>
    </message>
    <message>
        <source>A exclusão só será possível caso os paramêtros de venda estejam configurados.</source>
        <translation>Deleting is only possible when the sales parameters are set.</translation>
    </message>
    <message>
        <source>Comentário</source>
        <translation>Comment</translation>
    </message>
    <message>
        <source>Próx. Acompanhamento</source>
        <translation>Next Follow-up</translation>
    </message>
    <message>
        <source>Valor Boleto</source>
        <translation>Boleto Amount</translation>
    </message>
    <message>
        <source>Justificativa</source>
        <translation>Justification</translation>
    </message>
    <message>
        <source>Recebimento</source>
        <translation>Receipt</translation>
    </message>
    <message>
        <source>Crédito Conta</source>
        <translation>Account Credit</translation>
    </message>
    <message>
        <source>Tipo Baixa</source>
        <translation>Settlement Type</translation>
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
        <source>Situação</source>
        <translation>Status</translation>
    </message>
    <message>
        <source>Código Transação</source>
        <translation>Transaction Code</translation>
    </message>
    <message>
        <source>Acréscimos</source>
        <translation>Surcharges</translation>
    </message>
    <message>
        <source>Descontos</source>
        <translation>Discounts</translation>
    </message>
    <message>
        <source>Valor Líquido</source>
        <translation>Net Amount</translation>
    </message>
    <message>
        <source>Cotação</source>
        <translation>Rate</translation>
    </message>
    <message>
        <source>Comprov. Retenção</source>
        <translation>Withholding Receipt</translation>
    </message>
    <message>
        <source>Data Pagto</source>
        <translation>Payment Date</translation>
    </message>
    <message>
        <source>Fatura</source>
        <translation>Invoice</translation>
    </message>
    <message>
        <source>Complementar</source>
        <translation>Complement</translation>
    </message>
    <message>
        <source>Substituir</source>
        <translation>Replace</translation>
    </message>
    <message>
        <source>Moeda Nacional</source>
        <translation>National Currency</translation>
    </message>
    <message>
        <source>Liquidado</source>
        <translation>Settled</translation>
    </message>
    <message>
        <source>Em Aberto</source>
        <translation>Open</translation>
    </message>
    <message>
        <source>Boleto Destino</source>
        <translation>Target Boleto</translation>
    </message>
    <message>
        <source>Índice</source>
        <translation>Index</translation>
    </message>
    <message>
        <source>Número Título</source>
        <translation>Title Number</translation>
    </message>
    <message>
        <source>Número Título Banco</source>
        <translation>Bank Title Number</translation>
    </message>
    <message>
        <source>Destino</source>
        <translation>Target</translation>
    </message>
    <message>
        <source>Título</source>
        <translation>Title</translation>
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
        <source>Comissão transferida para o(s) Título(s)</source>
        <translation>Commission moved to the title(s)</translation>
    </message>
    <message>
        <source>Conta Corrente Agente</source>
        <translation>Agent Account</translation>
    </message>
    <message>
        <source>Liberação</source>
        <translation>Release</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Status</translation>
    </message>
    <message>
        <source>Cód. Especie Comissão</source>
        <translation>Commission Kind Code</translation>
    </message>
    <message>
        <source>Descrição Espec. Comissão</source>
        <translation>Commission Kind</translation>
    </message>
    <message>
        <source>Valor Base</source>
        <translation>Base Value</translation>
    </message>
    <message>
        <source>Aliquota</source>
        <translation>Rate</translation>
    </message>
    <message>
        <source>Tipo Comissão</source>
        <translation>Commission Type</translation>
    </message>
    <message>
        <source>Descrição Tipo Comissão</source>
        <translation>Commission Type Description</translation>
    </message>
    <message>
        <source>Operação</source>
        <translation>Operation</translation>
    </message>
    <message>
        <source>Pedido</source>
        <translation>Order</translation>
    </message>
    <message>
        <source>Cód. Instrução</source>
        <translation>Instruction Code</translation>
    </message>
    <message>
        <source>Descrição Instrução</source>
        <translation>Instruction</translation>
    </message>
    <message>
        <source>Titulo Pagar</source>
        <translation>Payable Title</translation>
    </message>
    <message>
        <source>Emissão Titulo Pagar</source>
        <translation>Payable Title Issue</translation>
    </message>
    <message>
        <source>Vencimento Titulo Pagar</source>
        <translation>Payable Title Due Date</translation>
    </message>
    <message>
        <source>Razão Social</source>
        <translation>Company Name</translation>
    </message>
    <message>
        <source>Borderô</source>
        <translation>Batch</translation>
    </message>
    <message>
        <source>Negociado com</source>
        <translation>Negotiated with</translation>
    </message>
    <message>
        <source>Factoring</source>
        <translation>Factoring</translation>
    </message>
    <message>
        <source>Qtde. Títulos</source>
        <translation>Titles</translation>
    </message>
    <message>
        <source>Valor Bruto</source>
        <translation>Gross Value</translation>
    </message>
    <message>
        <source>Juros</source>
        <translation>Interest</translation>
    </message>
    <message>
        <source>Tarifa</source>
        <translation>Fee</translation>
    </message>
    <message>
        <source>Título retornado para a Carteira de Cobrança</source>
        <translation>Title returned to the collection wallet</translation>
    </message>
    <message>
        <source>Carteira</source>
        <translation>Wallet</translation>
    </message>
    <message>
        <source>Produto Financeiro</source>
        <translation>Financial Product</translation>
    </message>
    <message>
        <source>Custo Registro</source>
        <translation>Registration Cost</translation>
    </message>
    <message>
        <source>Recompra</source>
        <translation>Repurchase</translation>
    </message>
    <message>
        <source>Outras Taxas</source>
        <translation>Other Fees</translation>
    </message>
</context>
<context>
    <name>TF_Titulo_Receber_Novo</name>
    <message>
        <source>Listagem de Títulos a Receber</source>
        <translation>Receivable Titles Listing</translation>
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
        <source>Empresa: </source>
        <translation>Company: </translation>
    </message>
    <message>
        <source>Emp.</source>
        <translation>Co.</translation>
    </message>
    <message>
        <source>Esp.</source>
        <translation>Sp.</translation>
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
        <source>Vr. Original</source>
        <translation>Original</translation>
    </message>
    <message>
        <source>Vr. Recebido</source>
        <translation>Received</translation>
    </message>
    <message>
        <source>Vr. Atualizado</source>
        <translation>Updated</translation>
    </message>
    <message>
        <source>Total</source>
        <translation>Total</translation>
    </message>
    <message>
        <source>Atenção! Esse Cliente encontra-se inativado no Sistema. Verificar o Cadastro de Entidades! </source>
        <translation>Attention! This customer is inactive in the system. Check the entity register! </translation>
    </message>
    <message>
        <source>Atenção! Esse Emitente encontra-se inativado no Sistema. Verificar o Cadastro de Entidades! </source>
        <translation>Attention! This issuer is inactive in the system. Check the entity register! </translation>
    </message>
    <message>
        <source>Atenção! Esse Agente encontra-se inativado no Sistema. Verificar o Cadastro de Entidades! </source>
        <translation>Attention! This agent is inactive in the system. Check the entity register! </translation>
    </message>
    <message>
        <source>Local</source>
        <translation>Local unit</translation>
    </message>
    <message>
        <source>Chave</source>
        <translation>Key</translation>
    </message>
    <message>
        <source>Número</source>
        <translation>Number</translation>
    </message>
    <message>
        <source>Empresa</source>
        <translation>Company</translation>
    </message>
    <message>
        <source>Espécie</source>
        <translation>Species</translation>
    </message>
    <message>
        <source>Cliente</source>
        <translation>Customer</translation>
    </message>
    <message>
        <source>Emitente</source>
        <translation>Issuer</translation>
    </message>
    <message>
        <source>Agente</source>
        <translation>Agent</translation>
    </message>
    <message>
        <source>Conta Contábil</source>
        <translation>Ledger account</translation>
    </message>
    <message>
        <source>Banco</source>
        <translation>Bank</translation>
    </message>
    <message>
        <source>Conta Corrente</source>
        <translation>Bank account</translation>
    </message>
    <message>
        <source>Movimento</source>
        <translation>Movement</translation>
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
        <source>Valor</source>
        <translation>Amount</translation>
    </message>
    <message>
        <source>Multa</source>
        <translation>Fine</translation>
    </message>
    <message>
        <source>Mora Diária</source>
        <translation>Daily interest</translation>
    </message>
    <message>
        <source>Desconto</source>
        <translation>Discount</translation>
    </message>
    <message>
        <source>%        Até</source>
        <translation>%        Until</translation>
    </message>
    <message>
        <source>Abatimento</source>
        <translation>Rebate</translation>
    </message>
    <message>
        <source>Valor Atualizado</source>
        <translation>Updated amount</translation>
    </message>
    <message>
        <source>Criação</source>
        <translation>Creation</translation>
    </message>
    <message>
        <source>Observação</source>
        <translation>Notes</translation>
    </message>
    <message>
        <source>Empenho</source>
        <translation>Account</translation>
    </message>
    <message>
        <source>Não é possível incluir títulos com a Origem Faturamento!</source>
        <translation>Titles of origin Invoicing cannot be entered!</translation>
    </message>
    <message>
        <source>A Conta Contábil deve pertencer a um grupo do tipo &apos;Receitas&apos; ou &apos;Não Operacionais&apos; !</source>
        <translation>The ledger account must belong to a group of type &apos;Revenue&apos; or &apos;Non-operating&apos;!</translation>
    </message>
    <message>
        <source>O empenho deve pertencer a um grupo de empenho do tipo &apos;Receitas&apos; ou &apos;Não Operacionais&apos; !</source>
        <translation>The account must belong to a group of type &apos;Revenue&apos; or &apos;Non-operating&apos;!</translation>
    </message>
    <message>
        <source>Data de Emissão não permitida!</source>
        <translation>Issue date not allowed!</translation>
    </message>
    <message>
        <source> Informe uma data entre </source>
        <translation> Give a date between </translation>
    </message>
    <message>
        <source> e </source>
        <translation> and </translation>
    </message>
    <message>
        <source>Atenção</source>
        <translation>Attention</translation>
    </message>
    <message>
        <source>Objeto de Custo Obrigatório</source>
        <translation>Cost object required</translation>
    </message>
    <message>
        <source>Objeto de Custo não permitido para esta Conta Contábil! Verificar Tabela de Rateio! </source>
        <translation>Cost object not allowed for this ledger account! Check the allocation table! </translation>
    </message>
    <message>
        <source>Conta Contábil inválida, não pertencente á empresa ou não visível no Módulo Financeiro! É necessário configurá-la no cadastro de Plano de Contas! </source>
        <translation>Invalid ledger account, not of the company or not visible in the finance module! Set it up in the chart of accounts! </translation>
    </message>
    <message>
        <source>Este título pertence a um Adiantamento de Fornecedores do dia </source>
        <translation>This title belongs to a supplier advance of </translation>
    </message>
    <message>
        <source>.A somatória dos ressarcimentos: </source>
        <translation>.The reimbursements add up to: </translation>
    </message>
    <message>
        <source> com valor compensado :</source>
        <translation> with a compensated amount of :</translation>
    </message>
    <message>
        <source>, ultrapassa o valor do adiantamento:</source>
        <translation>, exceeding the advance amount:</translation>
    </message>
    <message>
        <source>. Por Favor, verifique!</source>
        <translation>. Please check!</translation>
    </message>
    <message>
        <source>Título a Receber Manual</source>
        <translation>Manual receivable title</translation>
    </message>
    <message>
        <source>Usuário: </source>
        <translation>User: </translation>
    </message>
    <message>
        <source>Não Existe dados para ser impresso.</source>
        <translation>There is nothing to print.</translation>
    </message>
    <message>
        <source>Não foi possível criar a pasta temporária do relatório.</source>
        <translation>The report&apos;s temporary folder could not be created.</translation>
    </message>
    <message>
        <source>Não foi possível ler o relatório </source>
        <translation>The report could not be read: </translation>
    </message>
    <message>
        <source>Arquivo CSV (*.csv);;Todos (*)</source>
        <translation>CSV file (*.csv);;All (*)</translation>
    </message>
    <message>
        <source>ATENÇÃO: Escolha um arquivo de saída válido !</source>
        <translation>WARNING: Choose a valid output file!</translation>
    </message>
    <message>
        <source>Não há dados para serem gerados !</source>
        <translation>There is no data to export!</translation>
    </message>
    <message>
        <source>Não foi possível gravar o arquivo %1.</source>
        <translation>The file %1 could not be written.</translation>
    </message>
    <message>
        <source>Arquivo gerado !</source>
        <translation>File written!</translation>
    </message>
    <message>
        <source>Nenhum título foi selecionado.</source>
        <translation>No title was selected.</translation>
    </message>
    <message>
        <source>Confirma a geração dos boletos dos Títulos selecionados?</source>
        <translation>Generate the boletos of the selected titles?</translation>
    </message>
    <message>
        <source>Confirma a geração do boleto do Título selecionado?</source>
        <translation>Generate the boleto of the selected title?</translation>
    </message>
    <message>
        <source>Somente é permitido gerar boletos para títulos de Espécie Cobrança do Tipo Cobrança!</source>
        <translation>Boletos may only be generated for titles whose collection kind is of the type Collection!</translation>
    </message>
    <message>
        <source>Não é permitido gerar boleto de títulos liquidados!</source>
        <translation>Boletos cannot be generated for settled titles!</translation>
    </message>
</context>
<context>
    <name>TF_Titulo_Receber_Novo_Detalhe</name>
    <message>
        <source>O desconto aceita no máximo 4 casas decimais.</source>
        <translation>The discount takes at most 4 decimal places.</translation>
    </message>
    <message>
        <source>Deseja Gerar Notificação para o Título Selecionado?</source>
        <translation>Generate a notice for the selected title?</translation>
    </message>
    <message>
        <source>Só é possível visualizar o boleto se a Nota Fiscal </source>
        <translation>The boleto can only be shown when the Invoice </translation>
    </message>
    <message>
        <source> estiver Autorizada!</source>
        <translation> is Authorised!</translation>
    </message>
    <message>
        <source> Por favor, verifique!</source>
        <translation> Please check!</translation>
    </message>
    <message>
        <source>ATENÇÃO: Não existe Boleto Gerado. Deseja gerar?</source>
        <translation>ATTENTION: No boleto has been generated. Generate one?</translation>
    </message>
    <message>
        <source>Operação não permitida porque o título já possui histórico de recebimento. Por favor utilize a opção Complementar!</source>
        <translation>Operation not allowed because the title already has receipts. Please use the Complement option!</translation>
    </message>
    <message>
        <source>Operação não permitida porque o valor original do título já foi modificado. Por favor utilize a opção Substituir ou Complementar!</source>
        <translation>Operation not allowed because the title's original value was changed. Please use the Replace or Complement option!</translation>
    </message>
    <message>
        <source>Diversos</source>
        <translation>Miscellaneous</translation>
    </message>
    <message>
        <source>Previsões</source>
        <translation>Forecasts</translation>
    </message>
    <message>
        <source>Faturamento</source>
        <translation>Invoicing</translation>
    </message>
    <message>
        <source>Contrato</source>
        <translation>Contract</translation>
    </message>
    <message>
        <source>Adiantamento</source>
        <translation>Advance</translation>
    </message>
    <message>
        <source>Mensalidades</source>
        <translation>Monthly fees</translation>
    </message>
    <message>
        <source>Conversão</source>
        <translation>Conversion</translation>
    </message>
    <message>
        <source>Conta Contábil</source>
        <translation>Ledger account</translation>
    </message>
    <message>
        <source>Empenho</source>
        <translation>Account</translation>
    </message>
    <message>
        <source>Movimento</source>
        <translation>Movement</translation>
    </message>
    <message>
        <source>Emissão</source>
        <translation>Issue</translation>
    </message>
    <message>
        <source>Reprovação</source>
        <translation>Rejection</translation>
    </message>
    <message>
        <source>Aprovação</source>
        <translation>Approval</translation>
    </message>
    <message>
        <source>Enviar Aprovação</source>
        <translation>Send for approval</translation>
    </message>
    <message>
        <source>Retornar Edição</source>
        <translation>Back to editing</translation>
    </message>
    <message>
        <source>Enviar Título para Aprovação</source>
        <translation>Send title for approval</translation>
    </message>
    <message>
        <source>Retornar Enviar Título Edição</source>
        <translation>Return the title to editing</translation>
    </message>
    <message>
        <source>Operação não permitida! O Título já foi baixado.</source>
        <translation>Operation not allowed! The title is already settled.</translation>
    </message>
    <message>
        <source>Existem Solicitações Pendentes de Aprovação para este Título! Aguarde passar pelo processo de Aprovação para Reabrir e realizar novas alterações!.</source>
        <translation>There are pending approval requests for this title! Wait for the approval process before reopening it for further changes!.</translation>
    </message>
    <message>
        <source>Título a Receber já Aprovado! Deseja Deseja remover a aprovação?</source>
        <translation>Receivable title already approved! Remove the approval?</translation>
    </message>
    <message>
        <source>Deseja </source>
        <translation>Do you want to </translation>
    </message>
    <message>
        <source>Enviar para Aprovação</source>
        <translation>Send for approval</translation>
    </message>
    <message>
        <source>Retornar para Edição</source>
        <translation>return to editing</translation>
    </message>
    <message>
        <source> o Título à Receber?</source>
        <translation> the receivable title?</translation>
    </message>
    <message>
        <source>Falha ao enviar o Título à Receber para Aprovação. Erro: </source>
        <translation>Failed to send the receivable title for approval. Error: </translation>
    </message>
    <message>
        <source>Valor deve ser digitado !</source>
        <translation>The amount must be typed!</translation>
    </message>
    <message>
        <source>Atenção! Esse Cliente encontra-se inativado no Sistema. Verificar o Cadastro de Entidades! </source>
        <translation>Attention! This customer is inactive in the system. Check the entity register! </translation>
    </message>
    <message>
        <source>Atenção! Esse Cedente encontra-se inativado no Sistema. Verificar o Cadastro de Entidades! </source>
        <translation>Attention! This assignor is inactive in the system. Check the entity register! </translation>
    </message>
    <message>
        <source>Atenção! Esse Agente encontra-se inativado no Sistema. Verificar o Cadastro de Entidades! </source>
        <translation>Attention! This agent is inactive in the system. Check the entity register! </translation>
    </message>
    <message>
        <source>Atenção! Esse Emitente encontra-se inativado no Sistema. Verificar o Cadastro de Entidades! </source>
        <translation>Attention! This issuer is inactive in the system. Check the entity register! </translation>
    </message>
    <message>
        <source>Não pode haver lançamentos para conta </source>
        <translation>No entries are allowed for account </translation>
    </message>
    <message>
        <source> porque ela não é do Ultimo Nível</source>
        <translation> because it is not of the last level</translation>
    </message>
    <message>
        <source>Conta Contábil Desativada!!</source>
        <translation>Ledger account deactivated!!</translation>
    </message>
    <message>
        <source>Conta Contábil não ativada para Financeiro!!</source>
        <translation>Ledger account not enabled for finance!!</translation>
    </message>
    <message>
        <source>Empenho Desativado!!</source>
        <translation>Account deactivated!!</translation>
    </message>
    <message>
        <source>Empenho não ativado para Financeiro!!</source>
        <translation>Account not enabled for finance!!</translation>
    </message>
    <message>
        <source>Objeto de Custo Desativado!!</source>
        <translation>Cost object deactivated!!</translation>
    </message>
    <message>
        <source>Existem várias contas correntes com o número informado..</source>
        <translation>Several bank accounts have the number given..</translation>
    </message>
    <message>
        <source> Informe a conta corrente desejada na pesquisa a seguir!</source>
        <translation> Choose the account in the following search!</translation>
    </message>
    <message>
        <source>Conta corrente inválida ou não pertence ao banco informado!</source>
        <translation>Invalid bank account, or it does not belong to the bank given!</translation>
    </message>
    <message>
        <source>A Conta Corrente informada pertence a outra empresa. Por favor verifique!</source>
        <translation>The bank account given belongs to another company. Please check!</translation>
    </message>
    <message>
        <source>Número da conta inválido! Verifique!</source>
        <translation>Invalid account number! Check!</translation>
    </message>
    <message>
        <source>Usuário não possui permissão para excluir a Instrução !</source>
        <translation>The user may not delete the instruction!</translation>
    </message>
    <message>
        <source>Operação não permitida! Usuário: </source>
        <translation>Operation not allowed! User: </translation>
    </message>
    <message>
        <source>, não tem permissão na instrução de cobrança.  Por favor, verifique!</source>
        <translation>, has no permission on the collection instruction.  Please check!</translation>
    </message>
    <message>
        <source>É necessário informar uma instrução de cobrança! Por Favor verifique! .</source>
        <translation>A collection instruction must be given! Please check! .</translation>
    </message>
    <message>
        <source>ATENÇÃO: Instrução que altera a espécie de cobrança do titulo deverá ser cadastrada a partir do programa específico para inclusão de instruções -&gt; </source>
        <translation>ATTENTION: An instruction that changes the title&apos;s collection kind must be entered in the dedicated instruction program -&gt; </translation>
    </message>
    <message>
        <source>Cadastro de Instruções</source>
        <translation>Instruction Registration</translation>
    </message>
    <message>
        <source>.:: Atenção ::.</source>
        <translation>.:: Attention ::.</translation>
    </message>
    <message>
        <source>Esta instrução foi gerada através da uma devolução financeira, utilize este programa (Devolução Financeira) para efetuar a manutenção da instrução.</source>
        <translation>This instruction came from a financial return; use that program (Financial Return) to maintain it.</translation>
    </message>
    <message>
        <source>É necessário preencher o complemento para esta instrução! Por Favor verifique! .</source>
        <translation>This instruction needs its complement! Please check! .</translation>
    </message>
    <message>
        <source>Exclusão Não Permitida! As instruções que estão configuradas para atualizar dados do titulo devem ser excluídas de acordo com a ordem de criação das mesmas, a última criada deverá ser a primeira a ser excluída.</source>
        <translation>Deletion not allowed! Instructions that update the title must be deleted in their order of creation: the last created is the first deleted.</translation>
    </message>
    <message>
        <source>Não foi possível alterar o comentário. Apenas o usuário de criação poderá altera-lo!</source>
        <translation>The comment could not be changed. Only the user who created it may change it!</translation>
    </message>
    <message>
        <source>Mensagem do Sistema</source>
        <translation>System Message</translation>
    </message>
    <message>
        <source>Não foi possível excluir o comentário. Por favor, verifique os parametros de </source>
        <translation>The comment could not be deleted. Please check the parameters of </translation>
    </message>
    <message>
        <source>Crédito e Cobrança</source>
        <translation>Credit and Collection</translation>
    </message>
    <message>
        <source> nos Parâmetros de Vendas!</source>
        <translation> in the Sales Parameters!</translation>
    </message>
    <message>
        <source>Somente é permitido gerar boletos para títulos de Espécie Cobrança do Tipo Cobrança!</source>
        <translation>Boletos may only be generated for titles whose collection kind is of the type Collection!</translation>
    </message>
    <message>
        <source>Não é permitido gerar boleto de títulos liquidados!</source>
        <translation>Boletos cannot be generated for settled titles!</translation>
    </message>
    <message>
        <source>Não foi informado a Conta Corrente no Título a Receber!</source>
        <translation>The receivable title has no bank account!</translation>
    </message>
    <message>
        <source>ATENÇÃO: Não está homologada a impressão de boleto para a conta </source>
        <translation>WARNING: Boleto printing is not approved for the account </translation>
    </message>
    <message>
        <source>, espécie de cobrança </source>
        <translation>, collection kind </translation>
    </message>
    <message>
        <source> e não será possível a emissão do boleto, por favor, contacte o administrador do sistema!</source>
        <translation> and the boleto cannot be issued; please contact the system administrator!</translation>
    </message>
    <message>
        <source>Não é permitido gerar um complemento se não foi gerado boleto! Por favor, verifique!</source>
        <translation>A complement cannot be generated when no boleto was generated! Please check!</translation>
    </message>
    <message>
        <source>Não é permitido gerar um Boleto Complementar de um Título que foi originado de um Boleto Substituto ou Complementar! </source>
        <translation>A complementary boleto cannot be generated for a title that came from a replacement or complementary boleto! </translation>
    </message>
    <message>
        <source>Não é permitido gerar um Boleto Substituto de um Título que foi originado de um Boleto Substituto ou Complementar! </source>
        <translation>A replacement boleto cannot be generated for a title that came from a replacement or complementary boleto! </translation>
    </message>
    <message>
        <source>Operação não permitida porque o título não possui histórico de recebimento! Por favor utilize a opção Substituir!</source>
        <translation>Operation not allowed because the title has no receipts! Please use the Replace option!</translation>
    </message>
    <message>
        <source>Operação não permitida! O título não possui a instrução (</source>
        <translation>Operation not allowed! The title does not have the instruction (</translation>
    </message>
    <message>
        <source>) de retirada do banco, ou já está baixado. Por favor verifique!</source>
        <translation>) withdrawing it from the bank, or it is already settled. Please check!</translation>
    </message>
    <message>
        <source>) de retirada do banco. Por favor verifique!</source>
        <translation>) withdrawing it from the bank. Please check!</translation>
    </message>
    <message>
        <source>Operação não permitida porque o título já foi baixado. Por favor verifique!</source>
        <translation>Operation not allowed because the title is already settled. Please check!</translation>
    </message>
    <message>
        <source>Moeda Nacional</source>
        <translation>National Currency</translation>
    </message>
    <message>
        <source>Liquidado</source>
        <translation>Settled</translation>
    </message>
    <message>
        <source>Atenção! Não é possivel visualizar o boleto pois a remessa </source>
        <translation>Attention! The boleto cannot be shown because the remittance </translation>
    </message>
    <message>
        <source> ainda não foi fechada. Por favor, verifique!</source>
        <translation> is not closed yet. Please check!</translation>
    </message>
    <message>
        <source>, chave </source>
        <translation>, key </translation>
    </message>
</context>
<context>
    <name>TCF_Acompanhamento_Titulo_Receber</name>
    <message>
        <source>Acompanhamento de Cobrança</source>
        <translation>Collection Follow-up</translation>
    </message>
    <message>
        <source>Comentários</source>
        <translation>Comments</translation>
    </message>
    <message>
        <source>Próximo Acompanhamento em</source>
        <translation>Next Follow-up on</translation>
    </message>
</context>
<context>
    <name>TCF_Titulo_Receber_Novo_Detalhe_Instrucao</name>
    <message>
        <source>Detalhes Instrução</source>
        <translation>Instruction Details</translation>
    </message>
    <message>
        <source>Data</source>
        <translation>Date</translation>
    </message>
    <message>
        <source>Instrução</source>
        <translation>Instruction</translation>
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
    <name>TCF_Titulo_Receber_Novo_Observacao_Instrucao</name>
    <message>
        <source>Observação Instrução</source>
        <translation>Instruction Remark</translation>
    </message>
    <message>
        <source>&amp;Sair</source>
        <translation>E&amp;xit</translation>
    </message>
</context>
<context>
    <name>TF_Titulo_Receber_Novo_Detalhe_Instrucao</name>
    <message>
        <source>Operação não permitida! Usuário: </source>
        <translation>Operation not allowed! User: </translation>
    </message>
    <message>
        <source>, não tem permissão na instrução de cobrança: </source>
        <translation>, has no permission on the collection instruction: </translation>
    </message>
    <message>
        <source>.  Por favor, verifique</source>
        <translation>.  Please check</translation>
    </message>
    <message>
        <source>A instrução de cobrança informada não é válida.</source>
        <translation>The collection instruction given is not valid.</translation>
    </message>
</context>
<context>
    <name>TituloReceberRegras</name>
    <message>
        <source>Não é possível incluir títulos com a Origem Faturamento!</source>
        <translation>Titles of origin Invoicing cannot be entered!</translation>
    </message>
    <message>
        <source>A Conta Contábil deve pertencer a um grupo do tipo &apos;Receitas&apos; ou &apos;Não Operacionais&apos; !</source>
        <translation>The ledger account must belong to a group of type &apos;Revenue&apos; or &apos;Non-operating&apos;!</translation>
    </message>
    <message>
        <source>O empenho deve pertencer a um grupo de empenho do tipo &apos;Receitas&apos; ou &apos;Não Operacionais&apos; !</source>
        <translation>The account must belong to a group of type &apos;Revenue&apos; or &apos;Non-operating&apos;!</translation>
    </message>
    <message>
        <source>Data de Emissão não permitida!</source>
        <translation>Issue date not allowed!</translation>
    </message>
    <message>
        <source> Informe uma data entre </source>
        <translation> Give a date between </translation>
    </message>
    <message>
        <source> e </source>
        <translation> and </translation>
    </message>
    <message>
        <source>Atenção</source>
        <translation>Attention</translation>
    </message>
    <message>
        <source>Objeto de Custo Obrigatório</source>
        <translation>Cost object required</translation>
    </message>
    <message>
        <source>Objeto de Custo não permitido para esta Conta Contábil! Verificar Tabela de Rateio! </source>
        <translation>Cost object not allowed for this ledger account! Check the allocation table! </translation>
    </message>
    <message>
        <source>Conta Contábil inválida, não pertencente á empresa ou não visível no Módulo Financeiro! É necessário configurá-la no cadastro de Plano de Contas! </source>
        <translation>Invalid ledger account, not of the company or not visible in the finance module! Set it up in the chart of accounts! </translation>
    </message>
    <message>
        <source>Este título pertence a um Adiantamento de Fornecedores do dia </source>
        <translation>This title belongs to a supplier advance of </translation>
    </message>
    <message>
        <source>.A somatória dos ressarcimentos: </source>
        <translation>.The reimbursements add up to: </translation>
    </message>
    <message>
        <source> com valor compensado :</source>
        <translation> with a compensated amount of :</translation>
    </message>
    <message>
        <source>, ultrapassa o valor do adiantamento:</source>
        <translation>, exceeding the advance amount:</translation>
    </message>
    <message>
        <source>. Por Favor, verifique!</source>
        <translation>. Please check!</translation>
    </message>
</context>
<context>
    <name>receivables</name>
    <message>
        <source>Título a Receber Manual</source>
        <translation>Manual receivable title</translation>
    </message>
    <message>
        <source>Usuário: </source>
        <translation>User: </translation>
    </message>
    <message>
        <source>Não Existe dados para ser impresso.</source>
        <translation>There is nothing to print.</translation>
    </message>
    <message>
        <source>Não foi possível criar a pasta temporária do relatório.</source>
        <translation>The report&apos;s temporary folder could not be created.</translation>
    </message>
    <message>
        <source>Não foi possível ler o relatório </source>
        <translation>The report could not be read: </translation>
    </message>
</context>
<context>
    <name>TCF_GerarParcelasContasReceber</name>
    <message>
        <source>Gerar Parcelas Contas Receber</source>
        <translation>Generate Receivable Instalments</translation>
    </message>
    <message>
        <source>&amp;Gerar</source>
        <translation>&amp;Generate</translation>
    </message>
    <message>
        <source>Gera as parcelas</source>
        <translation>Generates the instalments</translation>
    </message>
    <message>
        <source>Parcelas</source>
        <translation>Instalments</translation>
    </message>
    <message>
        <source>Valor Parcela</source>
        <translation>Instalment Amount</translation>
    </message>
    <message>
        <source>Método</source>
        <translation>Method</translation>
    </message>
    <message>
        <source>Fixo</source>
        <translation>Fixed</translation>
    </message>
    <message>
        <source>Projeção Dias</source>
        <translation>Days Projection</translation>
    </message>
    <message>
        <source>Vencimento</source>
        <translation>Due Date</translation>
    </message>
    <message>
        <source>Prazo</source>
        <translation>Interval</translation>
    </message>
</context>
<context>
    <name>TF_GerarParcelasContasReceber</name>
    <message>
        <source>Digite a quantidade de parcelas !</source>
        <translation>Type the number of instalments!</translation>
    </message>
    <message>
        <source>Confirma a criação das parcelas?</source>
        <translation>Create the instalments?</translation>
    </message>
    <message>
        <source>Operação não permitida! Já existe um título a receber com este mesmo número, cliente, data emissão, espécie e empresa!</source>
        <translation>Operation not allowed! A receivable title with this number, customer, issue date, species and company already exists!</translation>
    </message>
    <message>
        <source>Parcelas geradas com sucesso !</source>
        <translation>Instalments generated!</translation>
    </message>
</context>
<context>
    <name>TCF_Instrucao_Titulo</name>
    <message>
        <source>Todos os Títulos de Pastas Fechadas</source>
        <translation>All Titles of Closed Folders</translation>
    </message>
    <message>
        <source>Espécie</source>
        <translation>Species</translation>
    </message>
    <message>
        <source>Pesquisar e &amp;Incluir</source>
        <translation>Search and &amp;Include</translation>
    </message>
    <message>
        <source>Agência</source>
        <translation>Branch</translation>
    </message>
    <message>
        <source>Vencimento</source>
        <translation>Due Date</translation>
    </message>
    <message>
        <source>Instrução</source>
        <translation>Instruction</translation>
    </message>
    <message>
        <source>Complemento</source>
        <translation>Complement</translation>
    </message>
    <message>
        <source>Observação</source>
        <translation>Remark</translation>
    </message>
    <message>
        <source>Instruções</source>
        <translation>Instructions</translation>
    </message>
    <message>
        <source>&amp;Confirmar</source>
        <translation>&amp;Confirm</translation>
    </message>
    <message>
        <source>Confirmar operação</source>
        <translation>Confirm the operation</translation>
    </message>
    <message>
        <source>Ins&amp;trução</source>
        <translation>Ins&amp;truction</translation>
    </message>
    <message>
        <source>Espécie Co&amp;brança</source>
        <translation>Co&amp;llection Kind</translation>
    </message>
    <message>
        <source>Local </source>
        <translation>Local Unit </translation>
    </message>
    <message>
        <source>Conta Corrente </source>
        <translation>Bank Account </translation>
    </message>
    <message>
        <source>Banco</source>
        <translation>Bank</translation>
    </message>
    <message>
        <source>E&amp;mpresa</source>
        <translation>Co&amp;mpany</translation>
    </message>
    <message>
        <source>Filtro</source>
        <translation>Filter</translation>
    </message>
    <message>
        <source>&amp;Maiúsculas</source>
        <translation>&amp;Upper case</translation>
    </message>
    <message>
        <source>Mi&amp;núsculas</source>
        <translation>Lo&amp;wer case</translation>
    </message>
    <message>
        <source>&amp;Idêntico</source>
        <translation>&amp;Exact</translation>
    </message>
    <message>
        <source>Período</source>
        <translation>Period</translation>
    </message>
    <message>
        <source>Emissão</source>
        <translation>Issue</translation>
    </message>
    <message>
        <source>&amp;Pesquisar</source>
        <translation>&amp;Search</translation>
    </message>
    <message>
        <source>Selecionar &amp;Todos</source>
        <translation>Select &amp;All</translation>
    </message>
    <message>
        <source>&amp;Adiciona</source>
        <translation>&amp;Add</translation>
    </message>
    <message>
        <source>&amp;Remove</source>
        <translation>&amp;Remove</translation>
    </message>
    <message>
        <source>Chave</source>
        <translation>Key</translation>
    </message>
    <message>
        <source>Numero</source>
        <translation>Number</translation>
    </message>
    <message>
        <source>Empresa</source>
        <translation>Company</translation>
    </message>
    <message>
        <source>Especie</source>
        <translation>Species</translation>
    </message>
    <message>
        <source>Favorecido</source>
        <translation>Payee</translation>
    </message>
    <message>
        <source>Valor</source>
        <translation>Amount</translation>
    </message>
    <message>
        <source>Origem</source>
        <translation>Origin</translation>
    </message>
    <message>
        <source>No Título Banco</source>
        <translation>Bank Title No.</translation>
    </message>
    <message>
        <source>Número</source>
        <translation>Number</translation>
    </message>
    <message>
        <source>Total</source>
        <translation>Total</translation>
    </message>
</context>
<context>
    <name>TCF_Instrucao_Titulo_Detalhe</name>
    <message>
        <source>Detalhes Instrução</source>
        <translation>Instruction Details</translation>
    </message>
    <message>
        <source>Complemento</source>
        <translation>Complement</translation>
    </message>
    <message>
        <source>Data</source>
        <translation>Date</translation>
    </message>
    <message>
        <source>Observação</source>
        <translation>Remark</translation>
    </message>
</context>
<context>
    <name>TF_Instrucao_Titulo</name>
    <message>
        <source>Valor da Instrução (R$ </source>
        <translation>Instruction value (R$ </translation>
    </message>
    <message>
        <source>) não confere com o Valor Total da Devolução (R$ </source>
        <translation>) does not match the Total Return Value (R$ </translation>
    </message>
    <message>
        <source>). Deseja Continuar!</source>
        <translation>). Continue?</translation>
    </message>
    <message>
        <source>.:: Atenção ::.</source>
        <translation>.:: Attention ::.</translation>
    </message>
    <message>
        <source>&lt;Todas&gt;</source>
        <translation>&lt;All&gt;</translation>
    </message>
    <message>
        <source>&lt; Nenhum &gt;</source>
        <translation>&lt; None &gt;</translation>
    </message>
    <message>
        <source>Instrução cobrança inválida !</source>
        <translation>Invalid collection instruction!</translation>
    </message>
    <message>
        <source>É necessário selecionar uma Espécie Cobrança!</source>
        <translation>A collection kind must be chosen!</translation>
    </message>
    <message>
        <source>Empresa Local não cadastrada!</source>
        <translation>Local unit not registered!</translation>
    </message>
    <message>
        <source>Informe a Epécie de Cobrança!</source>
        <translation>Give the collection kind!</translation>
    </message>
    <message>
        <source>Espécie de Cobrança não cadastrada!</source>
        <translation>Collection kind not registered!</translation>
    </message>
    <message>
        <source>Banco não informado na Epécie de Cobrança!</source>
        <translation>No bank in the collection kind!</translation>
    </message>
    <message>
        <source>Informe a Empresa Local!</source>
        <translation>Give the local unit!</translation>
    </message>
    <message>
        <source>Conta Corrente não Informada!</source>
        <translation>No bank account given!</translation>
    </message>
    <message>
        <source>Preenchimento obrigatório para Instruções de alteração de Espécie de Cobrança.</source>
        <translation>Required for instructions that change the collection kind.</translation>
    </message>
    <message>
        <source>Conta Corrente não cadastrada ou não pertence ao banco da Espécie de Cobrança!</source>
        <translation>The bank account does not exist or is not of the collection kind&apos;s bank!</translation>
    </message>
    <message>
        <source>Operação confirmada !</source>
        <translation>Operation confirmed!</translation>
    </message>
</context>
<context>
    <name>TF_Instrucao_Titulo_Detalhe</name>
    <message>
        <source>Data inválida. Por favor, verifique!</source>
        <translation>Invalid date. Please check!</translation>
    </message>
    <message>
        <source>Não são permitidos valores negativos!</source>
        <translation>Negative values are not allowed!</translation>
    </message>
</context>
<context>
    <name>FaixaNossoNumero</name>
    <message>
        <source>Nosso-Número: </source>
        <translation>Nosso-Número: </translation>
    </message>
    <message>
        <source> Atual  -&gt; </source>
        <translation> Current  -&gt; </translation>
    </message>
    <message>
        <source> Limite -&gt; </source>
        <translation> Limit -&gt; </translation>
    </message>
    <message>
        <source>Entre em contato com o Banco </source>
        <translation>Contact the bank </translation>
    </message>
    <message>
        <source>, para obter uma nova faixa.</source>
        <translation> for a new range.</translation>
    </message>
    <message>
        <source>A faixa de nosso-número </source>
        <translation>The nosso-número range </translation>
    </message>
    <message>
        <source>acabou!</source>
        <translation>is used up!</translation>
    </message>
    <message>
        <source>da conta corrente </source>
        <translation>of bank account </translation>
    </message>
    <message>
        <source> acabou!</source>
        <translation> is used up!</translation>
    </message>
    <message>
        <source>A faixa de nosso-número atual </source>
        <translation>The current nosso-número range </translation>
    </message>
    <message>
        <source>está acabando!!</source>
        <translation>is running out!!</translation>
    </message>
    <message>
        <source> está acabando!!</source>
        <translation> is running out!!</translation>
    </message>
</context>
<context>
    <name>TCF_MensagemNossoNumero</name>
    <message>
        <source>Limite da Faixa de Nosso Número atingido ...</source>
        <translation>Nosso Número range limit reached ...</translation>
    </message>
    <message>
        <source>&amp;Ok</source>
        <translation>&amp;Ok</translation>
    </message>
    <message>
        <source>Observação: Caso não deseje visualizar esta mensagem até que se atualize 
a Faixa de números válidos, acesse o cadastro de Contas Correntes 
e desmarque a opção de &quot;Exibir aviso de término da faixa&quot;.</source>
        <translation>Note: To stop this message until the range of valid numbers 
is renewed, open the bank account register 
and untick the option &quot;Exibir aviso de término da faixa&quot;.</translation>
    </message>
</context>
<context>
    <name>TLayoutBoleto</name>
    <message>
        <source>O nosso número</source>
        <translation>The nosso número</translation>
    </message>
    <message>
        <source>A agência</source>
        <translation>The agency</translation>
    </message>
    <message>
        <source>Nosso número %1 longo demais para a Caixa.</source>
        <translation>Nosso número %1 is too long for Caixa.</translation>
    </message>
    <message>
        <source>Nosso número %1 longo demais para o Sicredi.</source>
        <translation>Nosso número %1 is too long for Sicredi.</translation>
    </message>
    <message>
        <source>%1 %2 tem mais de %3 dígitos: o leiaute do banco %4 usa %3.</source>
        <translation>%1 %2 has more than %3 digits: the layout of bank %4 uses %3.</translation>
    </message>
    <message>
        <source>O código do beneficiário</source>
        <translation>The beneficiary code</translation>
    </message>
    <message>
        <source>A cooperativa</source>
        <translation>The cooperative</translation>
    </message>
    <message>
        <source>O posto</source>
        <translation>The branch post</translation>
    </message>
    <message>
        <source>O banco %1 não tem leiaute de boleto: não é possível gerar o código de barras.</source>
        <translation>Bank %1 has no boleto layout: the barcode cannot be generated.</translation>
    </message>
    <message>
        <source>Convênio do Banco do Brasil &quot;%1&quot; com %2 dígitos: o banco usa convênios de 4, 6 ou 7 dígitos.</source>
        <translation>Banco do Brasil agreement &quot;%1&quot; has %2 digits: the bank uses agreements of 4, 6 or 7 digits.</translation>
    </message>
    <message>
        <source>Nosso número %1 longo demais para o convênio %2 do Banco do Brasil.</source>
        <translation>Nosso número %1 is too long for Banco do Brasil agreement %2.</translation>
    </message>
    <message>
        <source>(+) Mora/Multa</source>
        <translation>(+) Interest/Fine</translation>
    </message>
    <message>
        <source>(+) Outros Acréscimos</source>
        <translation>(+) Other Additions</translation>
    </message>
    <message>
        <source>(-) Desconto/Abatimento</source>
        <translation>(-) Discount/Rebate</translation>
    </message>
    <message>
        <source>(-) Outras Deduções</source>
        <translation>(-) Other Deductions</translation>
    </message>
    <message>
        <source>(=) Valor Cobrado</source>
        <translation>(=) Amount Charged</translation>
    </message>
    <message>
        <source>(=) Valor do Documento</source>
        <translation>(=) Document Value</translation>
    </message>
    <message>
        <source>Aceite</source>
        <translation>Acceptance</translation>
    </message>
    <message>
        <source>Agência/Código Beneficiário</source>
        <translation>Branch/Beneficiary Code</translation>
    </message>
    <message>
        <source>Autenticação Mecânica - Ficha de Compensação</source>
        <translation>Mechanical Authentication - Clearing Slip</translation>
    </message>
    <message>
        <source>Autenticação Mecânica</source>
        <translation>Mechanical Authentication</translation>
    </message>
    <message>
        <source>Beneficiário</source>
        <translation>Beneficiary</translation>
    </message>
    <message>
        <source>Boleto </source>
        <translation>Boleto </translation>
    </message>
    <message>
        <source>Campo livre do boleto com %1 dígitos (banco %2).</source>
        <translation>Boleto free field with %1 digits (bank %2).</translation>
    </message>
    <message>
        <source>Carteira</source>
        <translation>Portfolio</translation>
    </message>
    <message>
        <source>Corte na linha pontilhada</source>
        <translation>Cut along the dotted line</translation>
    </message>
    <message>
        <source>Data Juliana</source>
        <translation>Julian Date</translation>
    </message>
    <message>
        <source>Data Processamento</source>
        <translation>Processing Date</translation>
    </message>
    <message>
        <source>Data do Documento</source>
        <translation>Document Date</translation>
    </message>
    <message>
        <source>Espécie Doc.</source>
        <translation>Doc. Type</translation>
    </message>
    <message>
        <source>Espécie</source>
        <translation>Currency</translation>
    </message>
    <message>
        <source>Instruções (Texto de responsabilidade do beneficiário)</source>
        <translation>Instructions (text under the beneficiary's responsibility)</translation>
    </message>
    <message>
        <source>Local de Pagamento</source>
        <translation>Place of Payment</translation>
    </message>
    <message>
        <source>N</source>
        <translation>N</translation>
    </message>
    <message>
        <source>Nosso Número</source>
        <translation>Our Number</translation>
    </message>
    <message>
        <source>Nº do Documento</source>
        <translation>Document No.</translation>
    </message>
    <message>
        <source>Pagador</source>
        <translation>Payer</translation>
    </message>
    <message>
        <source>Parcela</source>
        <translation>Instalment</translation>
    </message>
    <message>
        <source>R$</source>
        <translation>R$</translation>
    </message>
    <message>
        <source>Recibo do Pagador</source>
        <translation>Payer's Receipt</translation>
    </message>
    <message>
        <source>S</source>
        <translation>Y</translation>
    </message>
    <message>
        <source>Sacador/Avalista: </source>
        <translation>Drawer/Guarantor: </translation>
    </message>
    <message>
        <source>Uso do Banco</source>
        <translation>Bank Use</translation>
    </message>
    <message>
        <source>Valor do boleto fora do limite do código de barras.</source>
        <translation>Boleto value beyond the barcode's limit.</translation>
    </message>
    <message>
        <source>Vencimento</source>
        <translation>Due Date</translation>
    </message>
    <message>
        <source>A conta</source>
        <translation>The account</translation>
    </message>
    <message>
        <source>A carteira</source>
        <translation>The portfolio</translation>
    </message>
    <message>
        <source>A operação</source>
        <translation>The operation</translation>
    </message>
    <message>
        <source>A operação do beneficiário com o banco %1 não está informada na conta.</source>
        <translation>The beneficiary's operation with bank %1 is not set in the account.</translation>
    </message>
    <message>
        <source>O leiaute de boleto do banco Safra é só de cobrança registrada: a espécie de cobrança do título não é registrada.</source>
        <translation>Banco Safra's boleto layout is for registered collection only: the title's collection kind is not registered.</translation>
    </message>
    <message>
        <source>O nosso número do HSBC ligado ao vencimento pede a data de vencimento.</source>
        <translation>An HSBC nosso número tied to the due date needs the due date.</translation>
    </message>
</context>
<context>
    <name>TF_eDocImpressaoBoleto</name>
    <message>
        <source>DATA DE EMISSÃO:</source>
        <translation>ISSUE DATE:</translation>
    </message>
    <message>
        <source>Para uso da Instituição Financeira</source>
        <translation>For the financial institution&apos;s use</translation>
    </message>
    <message>
        <source>F A T U R A</source>
        <translation>I N V O I C E</translation>
    </message>
    <message>
        <source>Valor R$</source>
        <translation>Amount R$</translation>
    </message>
    <message>
        <source>Número</source>
        <translation>Number</translation>
    </message>
    <message>
        <source>D U P L I C A T A</source>
        <translation>T R A D E   B I L L</translation>
    </message>
    <message>
        <source>N° Ordem</source>
        <translation>Order No.</translation>
    </message>
    <message>
        <source>VENCIMENTO</source>
        <translation>DUE DATE</translation>
    </message>
    <message>
        <source>Desconto de </source>
        <translation>Discount of </translation>
    </message>
    <message>
        <source>até</source>
        <translation>until</translation>
    </message>
    <message>
        <source>Nome Sacado:</source>
        <translation>Payer Name:</translation>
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
        <source>Estado:</source>
        <translation>State:</translation>
    </message>
    <message>
        <source>Cep:</source>
        <translation>Postal code:</translation>
    </message>
    <message>
        <source>Praça Pagto.:</source>
        <translation>Place of payment:</translation>
    </message>
    <message>
        <source>Insc. CNPJ N°:</source>
        <translation>CNPJ No.:</translation>
    </message>
    <message>
        <source>Inscr. Est. N°:</source>
        <translation>State Reg. No.:</translation>
    </message>
    <message>
        <source>VALOR POR</source>
        <translation>AMOUNT IN</translation>
    </message>
    <message>
        <source>EXTENSO</source>
        <translation>WORDS</translation>
    </message>
    <message>
        <source>Em ______/_______/_______</source>
        <translation>On ______/_______/_______</translation>
    </message>
    <message>
        <source>Data do Aceite</source>
        <translation>Acceptance Date</translation>
    </message>
    <message>
        <source>Assinatura do Sacado</source>
        <translation>Payer&apos;s Signature</translation>
    </message>
    <message>
        <source>Assinatura do emitente</source>
        <translation>Issuer&apos;s signature</translation>
    </message>
    <message>
        <source>Duplicata</source>
        <translation>Trade Bill</translation>
    </message>
    <message>
        <source>1ª Via</source>
        <translation>1st Copy</translation>
    </message>
    <message>
        <source>2ª Via</source>
        <translation>2nd Copy</translation>
    </message>
    <message>
        <source>Esta empresa não está com parâmetros de Notificação configurados.</source>
        <translation>This company has no notification parameters set up.</translation>
    </message>
    <message>
        <source>ATENÇÃO! Esta empresa não está com parâmetros de Notificação configurados.</source>
        <translation>WARNING! This company has no notification parameters set up.</translation>
    </message>
    <message>
        <source>É necessário informar o email do remetente(Processo Notificação 1) para a NFe </source>
        <translation>The sender&apos;s e-mail (Notification Process 1) must be set for NF-e </translation>
    </message>
    <message>
        <source> série </source>
        <translation> series </translation>
    </message>
    <message>
        <source>É necessário informar o email do destinatário(Grupo Financeiro dos emails da Entidade) para a NFe </source>
        <translation>The recipient&apos;s e-mail (the entity&apos;s Financial e-mail group) must be set for NF-e </translation>
    </message>
    <message>
        <source>Detalhe Nota Faturada</source>
        <translation>Invoiced Note Detail</translation>
    </message>
    <message>
        <source>&amp;Impressão</source>
        <translation>&amp;Print</translation>
    </message>
    <message>
        <source>Não há boletos a serem impressos!</source>
        <translation>There are no boletos to print!</translation>
    </message>
    <message>
        <source>O título referente a nota </source>
        <translation>The title of note </translation>
    </message>
    <message>
        <source> não esta relacionado a nenhum banco!</source>
        <translation> is not related to any bank!</translation>
    </message>
    <message>
        <source>Não existe Conta Corrente cadastrada no título e nenhuma conta default neste banco!</source>
        <translation>The title has no bank account and this bank has no default account!</translation>
    </message>
    <message>
        <source>É necessário Registrar as Dlls PDFSplitMerge.DLL e pdfkit.dll! Por favor, contacte o Setor de T.I. </source>
        <translation>The libraries PDFSplitMerge.DLL and pdfkit.dll must be registered! Please contact the IT department. </translation>
    </message>
    <message>
        <source>Atenção! Não é permitido gerar Boleto de Títulos a Receber originados de Notas de Saída não autorizada!</source>
        <translation>Warning! Boletos cannot be generated for receivables of outgoing notes that are not authorised!</translation>
    </message>
    <message>
        <source>Chave inválida! Não é possível gerar o boleto porque a parametrização homologada foi alterada!</source>
        <translation>Invalid key! The boleto cannot be generated because the approved set-up was changed!</translation>
    </message>
    <message>
        <source>APÓS O VENCIMENTO PAGUE SOMENTE NO ITAÚ</source>
        <translation>AFTER THE DUE DATE PAY ONLY AT ITAÚ</translation>
    </message>
    <message>
        <source> Conceder Abatimento de R$</source>
        <translation> Grant a rebate of R$</translation>
    </message>
    <message>
        <source> sobre o Valor do Título</source>
        <translation> on the title&apos;s value</translation>
    </message>
    <message>
        <source>Sujeito a Protesto após </source>
        <translation>Subject to protest </translation>
    </message>
    <message>
        <source> dias do Vencimento</source>
        <translation> days after the due date</translation>
    </message>
    <message>
        <source>PROTESTAR APOS 05 DIAS CORRIDOS DO VENCIMENTO</source>
        <translation>PROTEST 05 CALENDAR DAYS AFTER THE DUE DATE</translation>
    </message>
    <message>
        <source>PROTESTAR APOS 20 DIAS CORRIDOS DO VENCIMENTO</source>
        <translation>PROTEST 20 CALENDAR DAYS AFTER THE DUE DATE</translation>
    </message>
    <message>
        <source>C.N.P.J./CEDENTE - </source>
        <translation>C.N.P.J./BENEFICIARY - </translation>
    </message>
    <message>
        <source>) (NF: </source>
        <translation>) (NF: </translation>
    </message>
    <message>
        <source>Após o vencimento cobrar R$</source>
        <translation>After the due date charge R$</translation>
    </message>
    <message>
        <source> diários, referentes a mora.</source>
        <translation> a day as late interest.</translation>
    </message>
    <message>
        <source>Crédito empenhado ao banco BBM o pagamento somente pode ser feito por este boleto.</source>
        <translation>Credit pledged to bank BBM: payment only through this boleto.</translation>
    </message>
    <message>
        <source>Apos o vencimento cobrar </source>
        <translation>After the due date charge </translation>
    </message>
    <message>
        <source>Sujeito a protesto apos 05 dias do vencimento</source>
        <translation>Subject to protest 05 days after the due date</translation>
    </message>
    <message>
        <source>***Ordem de pagamento nao quita o boleto***</source>
        <translation>***A payment order does not settle the boleto***</translation>
    </message>
    <message>
        <source>Sujeito a protesto apos 03 dias do vencimento</source>
        <translation>Subject to protest 03 days after the due date</translation>
    </message>
    <message>
        <source>ESTE BOLETO DESTINA-SE A PAGAMENTO EXCLUSIVO ATÉ A DATA EXPRESSA NO CAMPO VENCIMENTO.</source>
        <translation>THIS BOLETO IS FOR PAYMENT ONLY UNTIL THE DATE IN THE DUE DATE FIELD.</translation>
    </message>
    <message>
        <source>VALOR COBRADO ATUALIZADO COM JUROS, MULTA E DEDUÇÕES DEVIDOS.</source>
        <translation>AMOUNT CHARGED UPDATED WITH THE INTEREST, FINE AND DEDUCTIONS DUE.</translation>
    </message>
    <message>
        <source>Não foi possível ler o boleto gerado: </source>
        <translation>The generated boleto could not be read: </translation>
    </message>
    <message>
        <source>Nenhum Boleto a Ser Impresso!</source>
        <translation>No boleto to print!</translation>
    </message>
    <message>
        <source>É necessário informar o caminho das imagens nos Parâmetros Financeiro!</source>
        <translation>The images folder must be set in the Finance Parameters!</translation>
    </message>
    <message>
        <source>É necessário informar o caminho das imagens nos Parâmetros Financeiro! </source>
        <translation>The images folder must be set in the Finance Parameters! </translation>
    </message>
    <message>
        <source>Boleto de Cobrança</source>
        <translation>Collection Boleto</translation>
    </message>
    <message>
        <source>Nosso Número em branco ou Inválido (</source>
        <translation>Nosso número blank or invalid (</translation>
    </message>
</context>
<context>
    <name>receivables::boleto</name>
    <message>
        <source>Recibo do Pagador</source>
        <translation>Payer&apos;s Receipt</translation>
    </message>
    <message>
        <source>Local de Pagamento</source>
        <translation>Place of Payment</translation>
    </message>
    <message>
        <source>Vencimento</source>
        <translation>Due Date</translation>
    </message>
    <message>
        <source>Beneficiário</source>
        <translation>Beneficiary</translation>
    </message>
    <message>
        <source>Agência/Código Beneficiário</source>
        <translation>Agency/Beneficiary Code</translation>
    </message>
    <message>
        <source>Data do Documento</source>
        <translation>Document Date</translation>
    </message>
    <message>
        <source>Nº do Documento</source>
        <translation>Document No.</translation>
    </message>
    <message>
        <source>Espécie Doc.</source>
        <translation>Doc. Kind</translation>
    </message>
    <message>
        <source>Aceite</source>
        <translation>Accepted</translation>
    </message>
    <message>
        <source>S</source>
        <translation>Y</translation>
    </message>
    <message>
        <source>N</source>
        <translation>N</translation>
    </message>
    <message>
        <source>Data Processamento</source>
        <translation>Processing Date</translation>
    </message>
    <message>
        <source>Nosso Número</source>
        <translation>Nosso Número</translation>
    </message>
    <message>
        <source>Uso do Banco</source>
        <translation>Bank&apos;s Use</translation>
    </message>
    <message>
        <source>Carteira</source>
        <translation>Portfolio</translation>
    </message>
    <message>
        <source>Espécie</source>
        <translation>Currency</translation>
    </message>
    <message>
        <source>R$</source>
        <translation>R$</translation>
    </message>
    <message>
        <source>Parcela</source>
        <translation>Instalment</translation>
    </message>
    <message>
        <source>Data Juliana</source>
        <translation>Julian Date</translation>
    </message>
    <message>
        <source>(=) Valor do Documento</source>
        <translation>(=) Document Amount</translation>
    </message>
    <message>
        <source>Instruções (Texto de responsabilidade do beneficiário)</source>
        <translation>Instructions (text under the beneficiary&apos;s responsibility)</translation>
    </message>
    <message>
        <source>(-) Desconto/Abatimento</source>
        <translation>(-) Discount/Rebate</translation>
    </message>
    <message>
        <source>(-) Outras Deduções</source>
        <translation>(-) Other Deductions</translation>
    </message>
    <message>
        <source>(+) Mora/Multa</source>
        <translation>(+) Interest/Fine</translation>
    </message>
    <message>
        <source>(+) Outros Acréscimos</source>
        <translation>(+) Other Additions</translation>
    </message>
    <message>
        <source>(=) Valor Cobrado</source>
        <translation>(=) Amount Charged</translation>
    </message>
    <message>
        <source>Pagador</source>
        <translation>Payer</translation>
    </message>
    <message>
        <source>Sacador/Avalista: </source>
        <translation>Drawer/Guarantor: </translation>
    </message>
    <message>
        <source>Autenticação Mecânica - Ficha de Compensação</source>
        <translation>Mechanical Authentication - Clearing Slip</translation>
    </message>
    <message>
        <source>Autenticação Mecânica</source>
        <translation>Mechanical Authentication</translation>
    </message>
    <message>
        <source>Boleto </source>
        <translation>Boleto </translation>
    </message>
    <message>
        <source>Corte na linha pontilhada</source>
        <translation>Cut along the dotted line</translation>
    </message>
</context>
<context>
    <name>ValidacaoHomologacaoBoleto</name>
    <message>
        <source>Número Documento</source>
        <translation>Document Number</translation>
    </message>
    <message>
        <source>Impressão Vencimento</source>
        <translation>Due Date Printed</translation>
    </message>
    <message>
        <source>Complemento Cedente</source>
        <translation>Beneficiary Address Line 2</translation>
    </message>
    <message>
        <source>Valor Mínimo Boleto</source>
        <translation>Minimum Boleto Amount</translation>
    </message>
    <message>
        <source>Não Imprimir/Enviar Boleto no Faturamento</source>
        <translation>Do Not Print/Send Boleto on Invoicing</translation>
    </message>
    <message>
        <source>Taxa Adicional</source>
        <translation>Additional Fee</translation>
    </message>
    <message>
        <source>Mora Diária</source>
        <translation>Daily Interest</translation>
    </message>
    <message>
        <source>Local Pagamento</source>
        <translation>Place of Payment</translation>
    </message>
    <message>
        <source>Carteira</source>
        <translation>Portfolio</translation>
    </message>
    <message>
        <source>Carteira Boleto</source>
        <translation>Boleto Portfolio</translation>
    </message>
    <message>
        <source>Espécie Boleto</source>
        <translation>Boleto Kind</translation>
    </message>
    <message>
        <source>Nome Cedente</source>
        <translation>Beneficiary Name</translation>
    </message>
    <message>
        <source>Imprime Endereço Cedente</source>
        <translation>Print Beneficiary Address</translation>
    </message>
    <message>
        <source>Endereço Cedente</source>
        <translation>Beneficiary Address</translation>
    </message>
    <message>
        <source>Imprime Sacador Avalista</source>
        <translation>Print Guarantor</translation>
    </message>
    <message>
        <source>Uso Banco</source>
        <translation>Bank&apos;s Use</translation>
    </message>
    <message>
        <source>Imprime Dígito Verificador</source>
        <translation>Print Check Digit</translation>
    </message>
    <message>
        <source>Seguir Regra Padrão para o Nosso Número</source>
        <translation>Follow the Standard Nosso Número Rule</translation>
    </message>
    <message>
        <source>Aceite</source>
        <translation>Accepted</translation>
    </message>
    <message>
        <source>Código Cedente Formatado</source>
        <translation>Formatted Beneficiary Code</translation>
    </message>
    <message>
        <source>Código Cedente</source>
        <translation>Beneficiary Code</translation>
    </message>
    <message>
        <source>Dígito Cedente</source>
        <translation>Beneficiary Code Digit</translation>
    </message>
    <message>
        <source>Código Empresa Banco</source>
        <translation>Company Code at the Bank</translation>
    </message>
    <message>
        <source>Identificação Empresa</source>
        <translation>Company Identification</translation>
    </message>
    <message>
        <source>Sequencial Conta Corrente Default</source>
        <translation>Default Account Key</translation>
    </message>
    <message>
        <source>Conta Corrente Default</source>
        <translation>Default Account</translation>
    </message>
    <message>
        <source>Dígito Conta Corrente Default</source>
        <translation>Default Account Digit</translation>
    </message>
    <message>
        <source>Tipo Conta</source>
        <translation>Account Type</translation>
    </message>
    <message>
        <source>Multa</source>
        <translation>Fine</translation>
    </message>
    <message>
        <source>Tipo Identificador Boleto</source>
        <translation>Boleto Identifier Kind</translation>
    </message>
    <message>
        <source>Cobrança Registrada</source>
        <translation>Registered Collection</translation>
    </message>
    <message>
        <source>Tipo Cobrança</source>
        <translation>Collection Type</translation>
    </message>
    <message>
        <source>CIP</source>
        <translation>CIP</translation>
    </message>
    <message>
        <source>Responsabilidade Boleto</source>
        <translation>Boleto Responsibility</translation>
    </message>
    <message>
        <source>Dias Protesto</source>
        <translation>Protest Days</translation>
    </message>
    <message>
        <source>Convênio Pagamento</source>
        <translation>Payment Agreement</translation>
    </message>
    <message>
        <source>Imprime Linha Digitável no Recibo do Pagador</source>
        <translation>Print Typeable Line on the Payer&apos;s Receipt</translation>
    </message>
    <message>
        <source>Operação DAYCOVAL</source>
        <translation>DAYCOVAL Operation</translation>
    </message>
    <message>
        <source>Código Cedente DAYCOVAL</source>
        <translation>DAYCOVAL Beneficiary Code</translation>
    </message>
    <message>
        <source>Dígito Cedente DAYCOVAL</source>
        <translation>DAYCOVAL Beneficiary Digit</translation>
    </message>
    <message>
        <source>Nome Beneficiário</source>
        <translation>Beneficiary Name (Register)</translation>
    </message>
    <message>
        <source>Imprime Comprovante Entrega</source>
        <translation>Print Delivery Receipt</translation>
    </message>
    <message>
        <source>Observação</source>
        <translation>Observation</translation>
    </message>
    <message>
        <source>Posto Agência</source>
        <translation>Agency Post</translation>
    </message>
    <message>
        <source>Conta Correspondente</source>
        <translation>Correspondent Account</translation>
    </message>
    <message>
        <source>Banco Correspondente</source>
        <translation>Correspondent Bank</translation>
    </message>
    <message>
        <source>Desconto Abatimento Boleto</source>
        <translation>Boleto Discount Rebate</translation>
    </message>
    <message>
        <source>Início Faixa</source>
        <translation>Range Start</translation>
    </message>
    <message>
        <source>Fim Faixa</source>
        <translation>Range End</translation>
    </message>
    <message>
        <source>Prefixo/Código Convenio</source>
        <translation>Prefix/Agreement Code</translation>
    </message>
    <message>
        <source>Quantidade para Aviso</source>
        <translation>Warning Quantity</translation>
    </message>
    <message>
        <source>Exibir Aviso de Término da Faixa</source>
        <translation>Show Range End Warning</translation>
    </message>
    <message>
        <source>Agencia Default</source>
        <translation>Default Agency</translation>
    </message>
    <message>
        <source>Dígito Agência Default</source>
        <translation>Default Agency Digit</translation>
    </message>
    <message>
        <source>Agência Correspondente</source>
        <translation>Correspondent Agency</translation>
    </message>
    <message>
        <source>Dígito Agência Correspondente</source>
        <translation>Correspondent Agency Digit</translation>
    </message>
    <message>
        <source>Dígito Conta Correspondente</source>
        <translation>Correspondent Account Digit</translation>
    </message>
    <message>
        <source>ATENÇÃO! Conta Corrente em Homologação!</source>
        <translation>WARNING! Bank account in homologation!</translation>
    </message>
    <message>
        <source>.:: Advertência ::.</source>
        <translation>.:: Warning ::.</translation>
    </message>
    <message>
        <source>ALTERAÇÃO NA QUANTIDADE DE REGISTRO QUE COMPÕEM A CHAVE</source>
        <translation>CHANGE IN THE NUMBER OF VALUES THAT MAKE UP THE KEY</translation>
    </message>
    <message>
        <source>Houve Alteração na quantidade de registro que compõem a chave de homologação!</source>
        <translation>The number of values that make up the homologation key changed!</translation>
    </message>
    <message>
        <source>.:: Erro ::.</source>
        <translation>.:: Error ::.</translation>
    </message>
</context>
<context>
    <name>TF_Rel_DivergenciaHomologacao</name>
    <message>
        <source>Divergências Homologação Boleto</source>
        <translation>Boleto Homologation Divergences</translation>
    </message>
    <message>
        <source>Empresa:</source>
        <translation>Company:</translation>
    </message>
    <message>
        <source>Banco:</source>
        <translation>Bank:</translation>
    </message>
    <message>
        <source>Agência:</source>
        <translation>Agency:</translation>
    </message>
    <message>
        <source>Conta Corrente:</source>
        <translation>Bank Account:</translation>
    </message>
    <message>
        <source>Espécie Cobrança:</source>
        <translation>Collection Kind:</translation>
    </message>
    <message>
        <source>Campo Alterado</source>
        <translation>Changed Field</translation>
    </message>
    <message>
        <source>Valor Antigo</source>
        <translation>Old Value</translation>
    </message>
    <message>
        <source>Valor Novo</source>
        <translation>New Value</translation>
    </message>
    <message>
        <source>Usuário:</source>
        <translation>User:</translation>
    </message>
    <message>
        <source>Emissão:</source>
        <translation>Issued:</translation>
    </message>
</context>
<context>
    <name>PlugBoleto</name>
    <message>
        <source>Resposta HTTP %1 do serviço sem o documento esperado: %2</source>
        <translation>HTTP reply %1 from the service without the expected document: %2</translation>
    </message>
    <message>
        <source>O serviço aceitou o boleto sem devolver o id de integração.</source>
        <translation>The service accepted the boleto without returning its integration id.</translation>
    </message>
    <message>
        <source>O PDF dos boletos não ficou pronto no serviço (protocolo %1).</source>
        <translation>The boletos&apos; PDF was not ready at the service (protocol %1).</translation>
    </message>
    <message>
        <source>Atenção! Boleto em situação de Falha, por favor, verifique os dados do título.</source>
        <translation>Warning! The boleto is in failure, please check the title&apos;s data.</translation>
    </message>
    <message>
        <source>O serviço de registro de boletos (PlugBoleto) não está configurado na integração.</source>
        <translation>The boleto registration service (PlugBoleto) is not set up in the integration console.</translation>
    </message>
    <message>
        <source>Ocorreu um erro:</source>
        <translation>An error occurred:</translation>
    </message>
    <message>
        <source>Boleto com título nosso número </source>
        <translation>Boleto of title with nosso número </translation>
    </message>
    <message>
        <source> foi incluído.</source>
        <translation> was registered.</translation>
    </message>
    <message>
        <source> não foi incluído. </source>
        <translation> was not registered. </translation>
    </message>
    <message>
        <source>Verifique os campos Cedente Conta Número, Cedente Código Banco e/ou Cedente Convenio Número. Campos Obrigatórios. </source>
        <translation>Check the fields Beneficiary Account Number, Beneficiary Bank Code and/or Beneficiary Agreement Number. Required fields. </translation>
    </message>
    <message>
        <source>Boleto com o título nosso número </source>
        <translation>Boleto of the title with nosso número </translation>
    </message>
    <message>
        <source> Boleto </source>
        <translation> Boleto </translation>
    </message>
    <message>
        <source> não Gerado, Verifique os campos Cedente Conta Número, </source>
        <translation> not generated, check the fields Beneficiary Account Number, </translation>
    </message>
    <message>
        <source>Cedente Código Banco e/ou Cedente Convenio Número. Campos Obrigatórios.</source>
        <translation>Beneficiary Bank Code and/or Beneficiary Agreement Number. Required fields.</translation>
    </message>
    <message>
        <source>Número do Banco, Conta e/ou Dígito Verificador Inválidos. </source>
        <translation>Invalid bank number, account and/or check digit. </translation>
    </message>
    <message>
        <source>Erro HTTP %1: %2</source>
        <translation>HTTP error %1: %2</translation>
    </message>
    <message>
        <source> não Gerado, </source>
        <translation> not generated, </translation>
    </message>
    <message>
        <source>Não foi possível solicitar os Boletos</source>
        <translation>The boletos could not be requested</translation>
    </message>
    <message>
        <source>Não foi possível gravar o arquivo %1.</source>
        <translation>The file %1 could not be written.</translation>
    </message>
</context>
<context>
    <name>TCF_Titulo_Receber_Novo_Detalhe_Boleto</name>
    <message>
        <source>Impressão Boleto</source>
        <translation>Boleto Printing</translation>
    </message>
    <message>
        <source>Data Base</source>
        <translation>Base Date</translation>
    </message>
    <message>
        <source>Valor Documento</source>
        <translation>Document Amount</translation>
    </message>
    <message>
        <source>Valor Original</source>
        <translation>Original Amount</translation>
    </message>
    <message>
        <source>Valor Em Aberto</source>
        <translation>Open Amount</translation>
    </message>
    <message>
        <source>Valor Atualizado</source>
        <translation>Updated Amount</translation>
    </message>
    <message>
        <source>Justificativa</source>
        <translation>Justification</translation>
    </message>
</context>
<context>
    <name>TF_Titulo_Receber_Novo_Detalhe_Boleto</name>
    <message>
        <source>ATENÇÃO: É necessário informar a Data Base. Por favor verifique.</source>
        <translation>WARNING: The base date is required. Please check.</translation>
    </message>
    <message>
        <source>ATENÇÃO: A justificativa deverá conter ao menos dez (10) caracteres. Por favor verifique.</source>
        <translation>WARNING: The justification must have at least ten (10) characters. Please check.</translation>
    </message>
    <message>
        <source>A Data Base não pode ser menor que a data de vencimento!</source>
        <translation>The base date cannot be before the due date!</translation>
    </message>
    <message>
        <source>A Data Base não pode ser menor que a data corrente!</source>
        <translation>The base date cannot be before today&apos;s date!</translation>
    </message>
    <message>
        <source>Notificação de Envio de E-mail gerado com sucesso!</source>
        <translation>E-mail notification created successfully!</translation>
    </message>
    <message>
        <source>Não foi possível gerar a notificação. Verifique se o email do destinatário para o tipo Financeiro está preenchido!</source>
        <translation>The notification could not be created. Check that the recipient&apos;s Financial e-mail is filled in!</translation>
    </message>
    <message>
        <source>ATENÇÃO: Ajustificativa deverá conter ao menos dez (10) caracteres. Por favor verifique.</source>
        <translation>WARNING: The justification must have at least ten (10) characters. Please check.</translation>
    </message>
    <message>
        <source>Falha ao gerar Notificação de Envio de E-mail.</source>
        <translation>The e-mail notification could not be created.</translation>
    </message>
</context>
<context>
    <name>TCF_Recebimento_Titulo</name>
    <message>
        <source>&amp;Consulta</source>
        <translation>&amp;Query</translation>
    </message>
    <message>
        <source>&amp;Modifica</source>
        <translation>&amp;Modify</translation>
    </message>
    <message>
        <source>&amp;Sair</source>
        <translation>E&amp;xit</translation>
    </message>
    <message>
        <source>Acrésc.</source>
        <translation>Surch.</translation>
    </message>
    <message>
        <source>Bruto</source>
        <translation>Gross</translation>
    </message>
    <message>
        <source>C&amp;ancelar</source>
        <translation>C&amp;ancel</translation>
    </message>
    <message>
        <source>Ca&amp;ncelar</source>
        <translation>Ca&amp;ncel</translation>
    </message>
    <message>
        <source>Data</source>
        <translation>Date</translation>
    </message>
    <message>
        <source>Desc.</source>
        <translation>Disc.</translation>
    </message>
    <message>
        <source>Detalhes do Movimento</source>
        <translation>Movement Details</translation>
    </message>
    <message>
        <source>Documento</source>
        <translation>Document</translation>
    </message>
    <message>
        <source>Esp.</source>
        <translation>Kind</translation>
    </message>
    <message>
        <source>Histórico</source>
        <translation>History</translation>
    </message>
    <message>
        <source>Im&amp;prime</source>
        <translation>&amp;Print</translation>
    </message>
    <message>
        <source>Imprime os titulos</source>
        <translation>Prints the titles</translation>
    </message>
    <message>
        <source>Líquido</source>
        <translation>Net</translation>
    </message>
    <message>
        <source>Movimento</source>
        <translation>Movement</translation>
    </message>
    <message>
        <source>Quantidade</source>
        <translation>Quantity</translation>
    </message>
    <message>
        <source>Sacado</source>
        <translation>Drawee</translation>
    </message>
    <message>
        <source>Tipo</source>
        <translation>Type</translation>
    </message>
    <message>
        <source>Valor Total</source>
        <translation>Total Value</translation>
    </message>
    <message>
        <source>Liquidação de Títulos</source>
        <translation>Settlement of Titles</translation>
    </message>
    <message>
        <source>&amp;Detalhes</source>
        <translation>&amp;Details</translation>
    </message>
    <message>
        <source>Detalhes do título</source>
        <translation>Title details</translation>
    </message>
    <message>
        <source>Executa Consulta</source>
        <translation>Run Query</translation>
    </message>
    <message>
        <source>Local</source>
        <translation>Local</translation>
    </message>
    <message>
        <source>Empresa</source>
        <translation>Company</translation>
    </message>
    <message>
        <source>Data Base</source>
        <translation>Base Date</translation>
    </message>
    <message>
        <source>Critério</source>
        <translation>Criterion</translation>
    </message>
    <message>
        <source>Chave</source>
        <translation>Key</translation>
    </message>
    <message>
        <source>Número</source>
        <translation>Number</translation>
    </message>
    <message>
        <source>Código</source>
        <translation>Code</translation>
    </message>
    <message>
        <source>Mês Vencimento</source>
        <translation>Due Month</translation>
    </message>
    <message>
        <source>Período</source>
        <translation>Period</translation>
    </message>
    <message>
        <source>&amp;Executa</source>
        <translation>&amp;Run</translation>
    </message>
    <message>
        <source>Número Título</source>
        <translation>Title Number</translation>
    </message>
    <message>
        <source>Cliente</source>
        <translation>Customer</translation>
    </message>
    <message>
        <source>Código Barras</source>
        <translation>Barcode</translation>
    </message>
    <message>
        <source>Representante</source>
        <translation>Agent</translation>
    </message>
    <message>
        <source>Insere Títulos</source>
        <translation>Insert Titles</translation>
    </message>
    <message>
        <source>Títulos Pendentes</source>
        <translation>Pending Titles</translation>
    </message>
    <message>
        <source>Títulos Liquidados</source>
        <translation>Settled Titles</translation>
    </message>
    <message>
        <source>Espécie</source>
        <translation>Species</translation>
    </message>
    <message>
        <source>Título</source>
        <translation>Title</translation>
    </message>
    <message>
        <source>Favorecido</source>
        <translation>Payee</translation>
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
        <source>Valor Aberto</source>
        <translation>Open Value</translation>
    </message>
    <message>
        <source>Valor Atualizado</source>
        <translation>Updated Value</translation>
    </message>
    <message>
        <source>Tipo Baixa</source>
        <translation>Settlement Type</translation>
    </message>
    <message>
        <source>&amp;Baixar</source>
        <translation>&amp;Settle</translation>
    </message>
</context>
<context>
    <name>TCF_Recebimento_Titulo_Banco</name>
    <message>
        <source>Recebimento Título</source>
        <translation>Title Receipt</translation>
    </message>
    <message>
        <source>Conta</source>
        <translation>Account</translation>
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
        <source>Histórico</source>
        <translation>History</translation>
    </message>
    <message>
        <source>Espécie</source>
        <translation>Species</translation>
    </message>
    <message>
        <source>Documento</source>
        <translation>Document</translation>
    </message>
    <message>
        <source>Data</source>
        <translation>Date</translation>
    </message>
    <message>
        <source>Total</source>
        <translation>Total</translation>
    </message>
    <message>
        <source>Títulos Selecionados</source>
        <translation>Selected Titles</translation>
    </message>
    <message>
        <source>Título</source>
        <translation>Title</translation>
    </message>
    <message>
        <source>Bruto</source>
        <translation>Gross</translation>
    </message>
    <message>
        <source>Acréscimos</source>
        <translation>Surcharges</translation>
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
        <source>Modifica</source>
        <translation>Change</translation>
    </message>
    <message>
        <source>Exclui</source>
        <translation>Delete</translation>
    </message>
    <message>
        <source>&amp;Modifica</source>
        <translation>&amp;Change</translation>
    </message>
    <message>
        <source>&amp;Exclui</source>
        <translation>&amp;Delete</translation>
    </message>
</context>
<context>
    <name>TCF_Recebimento_Titulo_Banco_Detalhe</name>
    <message>
        <source>Detalhes Recebimento Título</source>
        <translation>Title Receipt Details</translation>
    </message>
    <message>
        <source>Espécie</source>
        <translation>Species</translation>
    </message>
    <message>
        <source>Título</source>
        <translation>Title</translation>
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
        <source>Valor em Aberto</source>
        <translation>Open Value</translation>
    </message>
    <message>
        <source>&amp;Bruto</source>
        <translation>&amp;Gross</translation>
    </message>
    <message>
        <source>&amp;Líquido</source>
        <translation>&amp;Net</translation>
    </message>
    <message>
        <source>Acréscimo</source>
        <translation>Surcharge</translation>
    </message>
    <message>
        <source>Desconto</source>
        <translation>Discount</translation>
    </message>
    <message>
        <source>Conta Acréscimo 1</source>
        <translation>Surcharge 1 Account</translation>
    </message>
    <message>
        <source>Conta Acréscimo 2</source>
        <translation>Surcharge 2 Account</translation>
    </message>
    <message>
        <source>Conta Desconto 1</source>
        <translation>Discount 1 Account</translation>
    </message>
    <message>
        <source>Conta Desconto 2</source>
        <translation>Discount 2 Account</translation>
    </message>
    <message>
        <source>Data</source>
        <translation>Date</translation>
    </message>
    <message>
        <source>Observações</source>
        <translation>Remarks</translation>
    </message>
</context>
<context>
    <name>TF_Recebimento_Titulo</name>
    <message>
        <source>Deseja Realmente Cancelar a Baixa ?</source>
        <translation>Do you really want to undo the settlement?</translation>
    </message>
    <message>
        <source>Número de Conta Corrente Inválido !</source>
        <translation>Invalid current account number!</translation>
    </message>
    <message>
        <source>Título receber inexistente nesta empresa ou já liquidado !</source>
        <translation>Receivable title does not exist in this company or is already settled!</translation>
    </message>
    <message>
        <source>Título receber inexistente nesta empresa!</source>
        <translation>Receivable title does not exist in this company!</translation>
    </message>
    <message>
        <source>Título receber inexistente nesta empresa ou já liquidado!</source>
        <translation>Receivable title does not exist in this company or is already settled!</translation>
    </message>
    <message>
        <source>Data Inicial não pode ser maior que Data Final !</source>
        <translation>Start Date cannot be later than End Date!</translation>
    </message>
    <message>
        <source>Tipo de baixa inválida !</source>
        <translation>Invalid settlement type!</translation>
    </message>
    <message>
        <source>Só serão permitidas os tipos de baixa 'Cheque Pré-Datado', 'Banco', 'Cancelamento', 'Desconto Folha', 'Conversão' e 'A Vista'.</source>
        <translation>Only the settlement types 'Post-dated Cheque', 'Bank', 'Cancellation', 'Payroll Discount', 'Conversion' and 'Cash' are allowed.</translation>
    </message>
    <message>
        <source>O tipo de baixa selecionado não é permitido para a espécie de cobrança do(s) título(s): </source>
        <translation>The selected settlement type is not allowed for the collection kind of the title(s): </translation>
    </message>
    <message>
        <source>Atenção! É preciso configurar a tabela de parâmetros financeiros!</source>
        <translation>Attention! The financial parameters table must be configured!</translation>
    </message>
    <message>
        <source>ATENÇÃO: Os titulos devem ser do mesmo cliente !</source>
        <translation>ATTENTION: The titles must belong to the same customer!</translation>
    </message>
</context>
<context>
    <name>TF_Recebimento_Titulo_Banco</name>
    <message>
        <source>Histórico Inexistente !</source>
        <translation>History does not exist!</translation>
    </message>
    <message>
        <source>Número de Conta Corrente Inválido !</source>
        <translation>Invalid Current Account Number!</translation>
    </message>
    <message>
        <source>ATENÇÃO: Já existe este nº de documento para esta espécie e conta bancária !</source>
        <translation>ATTENTION: This document number already exists for this species and bank account!</translation>
    </message>
    <message>
        <source>Falta Dados !</source>
        <translation>Missing Data!</translation>
    </message>
    <message>
        <source>Nenhum título a baixar !</source>
        <translation>No title to settle!</translation>
    </message>
</context>
<context>
    <name>TF_Recebimento_Titulo_Banco_Detalhe</name>
    <message>
        <source>Falta Conta Acréscimo 1 !</source>
        <translation>Missing Surcharge 1 Account!</translation>
    </message>
    <message>
        <source>Falta Conta Acréscimo 2 !</source>
        <translation>Missing Surcharge 2 Account!</translation>
    </message>
    <message>
        <source>Falta Conta Desconto 1 !</source>
        <translation>Missing Discount 1 Account!</translation>
    </message>
    <message>
        <source>Falta Conta Desconto 2 !</source>
        <translation>Missing Discount 2 Account!</translation>
    </message>
</context>
<context>
    <name>TCF_Recebimento_Titulo_Cheque</name>
    <message>
        <source>Acréscimos</source>
        <translation>Surcharges</translation>
    </message>
    <message>
        <source>Adiciona</source>
        <translation>Add</translation>
    </message>
    <message>
        <source>Agência</source>
        <translation>Branch</translation>
    </message>
    <message>
        <source>Banco</source>
        <translation>Bank</translation>
    </message>
    <message>
        <source>Cheque</source>
        <translation>Cheque</translation>
    </message>
    <message>
        <source>Cheques</source>
        <translation>Cheques</translation>
    </message>
    <message>
        <source>Conta</source>
        <translation>Account</translation>
    </message>
    <message>
        <source>Conta para Depósito</source>
        <translation>Deposit Account</translation>
    </message>
    <message>
        <source>Descontos</source>
        <translation>Discounts</translation>
    </message>
    <message>
        <source>Detalhes Recebimento</source>
        <translation>Receipt Details</translation>
    </message>
    <message>
        <source>Espécie</source>
        <translation>Kind</translation>
    </message>
    <message>
        <source>Exclui</source>
        <translation>Delete</translation>
    </message>
    <message>
        <source>Líquido</source>
        <translation>Net</translation>
    </message>
    <message>
        <source>Modifica</source>
        <translation>Modify</translation>
    </message>
    <message>
        <source>Sacado</source>
        <translation>Drawee</translation>
    </message>
    <message>
        <source>Total</source>
        <translation>Total</translation>
    </message>
    <message>
        <source>Título</source>
        <translation>Title</translation>
    </message>
    <message>
        <source>Títulos</source>
        <translation>Titles</translation>
    </message>
    <message>
        <source>Valor</source>
        <translation>Value</translation>
    </message>
</context>
<context>
    <name>TCF_Recebimento_Titulo_Cheque_Detalhe</name>
    <message>
        <source>Agência</source>
        <translation>Branch</translation>
    </message>
    <message>
        <source>Banco</source>
        <translation>Bank</translation>
    </message>
    <message>
        <source>CMC-7</source>
        <translation>CMC-7</translation>
    </message>
    <message>
        <source>Cheque</source>
        <translation>Cheque</translation>
    </message>
    <message>
        <source>Cliente</source>
        <translation>Customer</translation>
    </message>
    <message>
        <source>Configurar</source>
        <translation>Configure</translation>
    </message>
    <message>
        <source>Conta</source>
        <translation>Account</translation>
    </message>
    <message>
        <source>Código de Barras</source>
        <translation>Barcode</translation>
    </message>
    <message>
        <source>Detalhe Recebimento Cheque</source>
        <translation>Cheque Receipt Detail</translation>
    </message>
    <message>
        <source>Empenho</source>
        <translation>Commitment</translation>
    </message>
    <message>
        <source>Espécie</source>
        <translation>Kind</translation>
    </message>
    <message>
        <source>Leitor</source>
        <translation>Reader</translation>
    </message>
    <message>
        <source>Portador</source>
        <translation>Bearer</translation>
    </message>
    <message>
        <source>Valor</source>
        <translation>Value</translation>
    </message>
    <message>
        <source>Vencimento</source>
        <translation>Due Date</translation>
    </message>
    <message>
        <source>Vencimento Original</source>
        <translation>Original Due Date</translation>
    </message>
</context>
<context>
    <name>TCF_Recebimento_Titulo_Conversao</name>
    <message>
        <source>&amp;Adiciona</source>
        <translation>&amp;Add</translation>
    </message>
    <message>
        <source>&amp;Exclui</source>
        <translation>&amp;Delete</translation>
    </message>
    <message>
        <source>&amp;Modifica</source>
        <translation>&amp;Modify</translation>
    </message>
    <message>
        <source>Chave</source>
        <translation>Key</translation>
    </message>
    <message>
        <source>Cliente</source>
        <translation>Customer</translation>
    </message>
    <message>
        <source>Destino</source>
        <translation>Destination</translation>
    </message>
    <message>
        <source>Detalhes Recebimento</source>
        <translation>Receipt Details</translation>
    </message>
    <message>
        <source>E&amp;xclui</source>
        <translation>De&amp;lete</translation>
    </message>
    <message>
        <source>Empresa</source>
        <translation>Company</translation>
    </message>
    <message>
        <source>Espécie</source>
        <translation>Kind</translation>
    </message>
    <message>
        <source>Im&amp;prime</source>
        <translation>&amp;Print</translation>
    </message>
    <message>
        <source>Número Titulo</source>
        <translation>Title Number</translation>
    </message>
    <message>
        <source>Número Título</source>
        <translation>Title Number</translation>
    </message>
    <message>
        <source>Origem</source>
        <translation>Origin</translation>
    </message>
    <message>
        <source>Total</source>
        <translation>Total</translation>
    </message>
    <message>
        <source>Valor</source>
        <translation>Value</translation>
    </message>
    <message>
        <source>Valor Bruto</source>
        <translation>Gross Value</translation>
    </message>
    <message>
        <source>Vencimento</source>
        <translation>Due Date</translation>
    </message>
</context>
<context>
    <name>TCF_Recebimento_Titulo_Conversao_Detalhe</name>
    <message>
        <source>% Desconto</source>
        <translation>% Discount</translation>
    </message>
    <message>
        <source>Agente</source>
        <translation>Agent</translation>
    </message>
    <message>
        <source>Banco</source>
        <translation>Bank</translation>
    </message>
    <message>
        <source>Cliente</source>
        <translation>Customer</translation>
    </message>
    <message>
        <source>Despesas</source>
        <translation>Expenses</translation>
    </message>
    <message>
        <source>Detalhes Recebimento</source>
        <translation>Receipt Details</translation>
    </message>
    <message>
        <source>Emissão</source>
        <translation>Issue</translation>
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
        <source>Espécie</source>
        <translation>Kind</translation>
    </message>
    <message>
        <source>Espécie Cobrança</source>
        <translation>Collection Kind</translation>
    </message>
    <message>
        <source>Local</source>
        <translation>Site</translation>
    </message>
    <message>
        <source>Moeda</source>
        <translation>Currency</translation>
    </message>
    <message>
        <source>Mora Diária</source>
        <translation>Daily Interest</translation>
    </message>
    <message>
        <source>Multa</source>
        <translation>Fine</translation>
    </message>
    <message>
        <source>Número</source>
        <translation>Number</translation>
    </message>
    <message>
        <source>Número Banco</source>
        <translation>Bank Number</translation>
    </message>
    <message>
        <source>Observação</source>
        <translation>Note</translation>
    </message>
    <message>
        <source>Origem</source>
        <translation>Origin</translation>
    </message>
    <message>
        <source>Valor</source>
        <translation>Value</translation>
    </message>
    <message>
        <source>Vencimento</source>
        <translation>Due Date</translation>
    </message>
    <message>
        <source>Vencimento Original</source>
        <translation>Original Due Date</translation>
    </message>
</context>
<context>
    <name>TF_RRelatorioNotaPromissoria</name>
    <message>
        <source>Ao (s)</source>
        <translation>On</translation>
    </message>
    <message>
        <source>CPF/CNPJ</source>
        <translation>CPF/CNPJ</translation>
    </message>
    <message>
        <source>CPF/CNPJ:</source>
        <translation>CPF/CNPJ:</translation>
    </message>
    <message>
        <source>Emitente:</source>
        <translation>Issuer:</translation>
    </message>
    <message>
        <source>Endereço:</source>
        <translation>Address:</translation>
    </message>
    <message>
        <source>Nota Promissória</source>
        <translation>Promissory Note</translation>
    </message>
    <message>
        <source>Nota Promissória referente ao(s) Título(s) :</source>
        <translation>Promissory note for the title(s) :</translation>
    </message>
    <message>
        <source>Nº</source>
        <translation>No.</translation>
    </message>
    <message>
        <source>Número Título</source>
        <translation>Title Number</translation>
    </message>
    <message>
        <source>Valor Liquidado</source>
        <translation>Settled Value</translation>
    </message>
    <message>
        <source>Valor Título</source>
        <translation>Title Value</translation>
    </message>
    <message>
        <source>Vencimento</source>
        <translation>Due Date</translation>
    </message>
    <message>
        <source>ao</source>
        <translation>to</translation>
    </message>
    <message>
        <source>de</source>
        <translation>of</translation>
    </message>
    <message>
        <source>em moeda corrente deste país, pagável em </source>
        <translation>in the currency of this country, payable in </translation>
    </message>
    <message>
        <source>ou à sua ordem, a quantia de</source>
        <translation>or to its order, the sum of</translation>
    </message>
    <message>
        <source>pagarei por esta única via de NOTA PROMISSÓRIA</source>
        <translation>I shall pay by this sole PROMISSORY NOTE</translation>
    </message>
</context>
<context>
    <name>TF_Recebimento_Titulo_Cheque</name>
    <message>
        <source>Número de Conta Corrente Inválido !</source>
        <translation>Invalid current account number!</translation>
    </message>
    <message>
        <source>Processamento Cancelado.</source>
        <translation>Processing cancelled.</translation>
    </message>
    <message>
        <source>Valores do(s) Recebimento(s) e do(s) Cheque(s) não podem ser diferentes !</source>
        <translation>The values of the receipt(s) and of the cheque(s) cannot differ!</translation>
    </message>
</context>
<context>
    <name>TF_Recebimento_Titulo_Cheque_Detalhe</name>
    <message>
        <source>Leitura do CMC-7 inválida: o dígito de controle %1 não confere. Leia o cheque novamente!</source>
        <translation>Invalid CMC-7 reading: the check digit %1 does not match. Read the cheque again!</translation>
    </message>
    <message>
        <source>do banco e agência</source>
        <translation>of bank and agency</translation>
    </message>
    <message>
        <source>da compensação, número e tipo do cheque</source>
        <translation>of the clearing code, number and type of the cheque</translation>
    </message>
    <message>
        <source>da conta</source>
        <translation>of the account</translation>
    </message>
    <message>
        <source>Conta Contábil</source>
        <translation>Ledger Account</translation>
    </message>
    <message>
        <source>Data de vencimento não pode ser menor que a data atual!</source>
        <translation>The due date cannot be before today!</translation>
    </message>
    <message>
        <source>Empenho</source>
        <translation>Commitment</translation>
    </message>
    <message>
        <source>Erro na leitura do cheque!</source>
        <translation>Error reading the cheque!</translation>
    </message>
    <message>
        <source>Leitor Ativado</source>
        <translation>Reader On</translation>
    </message>
    <message>
        <source>Leitor Desativado</source>
        <translation>Reader Off</translation>
    </message>
    <message>
        <source>Problemas ao abrir conexão com o leitor de CodBar!</source>
        <translation>Problems opening the connection to the barcode reader!</translation>
    </message>
    <message>
        <source>Quantidade de caracteres inválida para o código de barras !</source>
        <translation>Invalid number of characters for the barcode!</translation>
    </message>
    <message>
        <source>Verifique as suas configurações no cadastro de parâmetros ou no botão &quot;Leitor&quot; desta Tela!</source>
        <translation>Check your settings in the parameters or with the &quot;Reader&quot; button of this window!</translation>
    </message>
</context>
<context>
    <name>TF_Recebimento_Titulo_Conversao</name>
    <message>
        <source>Dados inválidos ! Processo Cancelado.</source>
        <translation>Invalid data! Process cancelled.</translation>
    </message>
    <message>
        <source>Deseja excluir registro?</source>
        <translation>Delete the record?</translation>
    </message>
    <message>
        <source>Processamento Cancelado.</source>
        <translation>Processing cancelled.</translation>
    </message>
    <message>
        <source>Valores do(s) Recebimento(s) e do(s) Títulos(s) não podem ser diferentes !</source>
        <translation>The values of the receipt(s) and of the title(s) cannot differ!</translation>
    </message>
</context>
<context>
    <name>TF_Recebimento_Titulo_Conversao_Detalhe</name>
    <message>
        <source>A conta Contábil deve pertencer a um grupo do tipo &apos;Receitas&apos; ou &apos;Não Operacionais&apos; !</source>
        <translation>The ledger account must belong to a &apos;Revenue&apos; or &apos;Non-operating&apos; group!</translation>
    </message>
    <message>
        <source>Conta Contábil</source>
        <translation>Ledger Account</translation>
    </message>
    <message>
        <source>Conta Contábil inválida, não pertencente á empresa ou não visível no Módulo Financeiro! É necessário configurá-la no cadastro de Plano de Contas! </source>
        <translation>Invalid ledger account, not of the company or not visible in the Finance module! Set it up in the chart of accounts! </translation>
    </message>
    <message>
        <source>Empenho</source>
        <translation>Commitment</translation>
    </message>
    <message>
        <source>O empenho deve pertencer a um grupo de empenho do tipo &apos;Receitas&apos; ou &apos;Não Operacionais&apos; !</source>
        <translation>The commitment must belong to a &apos;Revenue&apos; or &apos;Non-operating&apos; commitment group!</translation>
    </message>
</context>
<context>
    <name>TCF_Titulo_Receber_Inconsistencias</name>
    <message>
        <source>Detalhes Inconsistência</source>
        <translation>Inconsistency Details</translation>
    </message>
    <message>
        <source>Inconsistência</source>
        <translation>Inconsistency</translation>
    </message>
</context>
<context>
    <name>TCF_Titulo_Receber_Novo_Detalhe_Boleto_Complementar</name>
    <message>
        <source>Título a Receber Detalhe - Boleto Complementar</source>
        <translation>Receivable Title Detail - Complementary Boleto</translation>
    </message>
    <message>
        <source>Título a Receber Detalhe - Boleto Substituto</source>
        <translation>Receivable Title Detail - Replacement Boleto</translation>
    </message>
    <message>
        <source>&amp;Gravar</source>
        <translation>&amp;Save</translation>
    </message>
    <message>
        <source>&amp;Desfazer</source>
        <translation>&amp;Undo</translation>
    </message>
    <message>
        <source>Cliente</source>
        <translation>Customer</translation>
    </message>
    <message>
        <source>Número Título</source>
        <translation>Title Number</translation>
    </message>
    <message>
        <source>Conta Contábil</source>
        <translation>Ledger Account</translation>
    </message>
    <message>
        <source>Espécie Cobrança</source>
        <translation>Collection Kind</translation>
    </message>
    <message>
        <source>Banco</source>
        <translation>Bank</translation>
    </message>
    <message>
        <source>Conta Corrente</source>
        <translation>Bank Account</translation>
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
        <source>Atualizado</source>
        <translation>Updated</translation>
    </message>
</context>
<context>
    <name>TF_Titulo_Receber_Novo_Detalhe_Boleto_Complementar</name>
    <message>
        <source>A lista de títulos não está aberta.</source>
        <translation>The title list is not open.</translation>
    </message>
    <message>
        <source>&lt; Todos &gt;</source>
        <translation>&lt; All &gt;</translation>
    </message>
    <message>
        <source>Banco inválido! Verifique!</source>
        <translation>Invalid bank! Please check!</translation>
    </message>
    <message>
        <source>Existem várias contas correntes com o número informado..</source>
        <translation>There are several bank accounts with the given number..</translation>
    </message>
    <message>
        <source> Informe a conta corrente desejada na pesquisa a seguir!</source>
        <translation> Choose the bank account in the lookup that follows!</translation>
    </message>
    <message>
        <source>Número da conta inválido ou não pertence ao Banco! Verifique!</source>
        <translation>Invalid account number or not of the bank! Please check!</translation>
    </message>
    <message>
        <source>Conversão realizada com sucesso! Gerado a Chave </source>
        <translation>Conversion done! Generated key </translation>
    </message>
    <message>
        <source>Deseja realmente desfazer a Conversão do Título?</source>
        <translation>Undo the title's conversion?</translation>
    </message>
    <message>
        <source>Operação não permitida o boleto já foi impresso!</source>
        <translation>Operation not allowed: the boleto was already printed!</translation>
    </message>
    <message>
        <source>Conversão desfeita com sucesso!</source>
        <translation>Conversion undone!</translation>
    </message>
</context>
<context>
    <name>TF_Titulo_Receber_Novo_Detalhe_Boleto_Visualiza</name>
    <message>
        <source>Detalhes Título Receber</source>
        <translation>Receivable Title Details</translation>
    </message>
    <message>
        <source>Chave</source>
        <translation>Key</translation>
    </message>
    <message>
        <source>Número</source>
        <translation>Number</translation>
    </message>
    <message>
        <source>Empresa</source>
        <translation>Company</translation>
    </message>
    <message>
        <source>Espécie</source>
        <translation>Species</translation>
    </message>
    <message>
        <source>Cliente</source>
        <translation>Customer</translation>
    </message>
    <message>
        <source>Emitente</source>
        <translation>Issuer</translation>
    </message>
    <message>
        <source>Agente</source>
        <translation>Agent</translation>
    </message>
    <message>
        <source>Conta Contábil</source>
        <translation>Ledger Account</translation>
    </message>
    <message>
        <source>Espécie Cobrança</source>
        <translation>Collection Kind</translation>
    </message>
    <message>
        <source>Banco</source>
        <translation>Bank</translation>
    </message>
    <message>
        <source>Conta Corrente</source>
        <translation>Bank Account</translation>
    </message>
    <message>
        <source>Banco Correspondente</source>
        <translation>Correspondent Bank</translation>
    </message>
    <message>
        <source>Conta Correspondente</source>
        <translation>Correspondent Account</translation>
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
        <source>Moeda</source>
        <translation>Currency</translation>
    </message>
    <message>
        <source>Valor</source>
        <translation>Value</translation>
    </message>
    <message>
        <source>Multa</source>
        <translation>Fine</translation>
    </message>
    <message>
        <source>Mora Diária</source>
        <translation>Daily Interest</translation>
    </message>
    <message>
        <source>Valor Atualizado</source>
        <translation>Updated Value</translation>
    </message>
    <message>
        <source>Observação</source>
        <translation>Remarks</translation>
    </message>
</context>
</TS>

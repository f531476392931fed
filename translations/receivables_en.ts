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
</TS>

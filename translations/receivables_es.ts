<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es" sourcelanguage="pt_BR">
<context>
    <name>TKestrovaCheckoutConn</name>
    <message>
        <source>Não foi possível conectar ao banco de dados.</source>
        <translation>No fue posible conectarse a la base de datos.</translation>
    </message>
    <message>
        <source>URL API não informado.</source>
        <translation>URL de la API no informada.</translation>
    </message>
    <message>
        <source>Erro ao executar </source>
        <translation>Error al ejecutar </translation>
    </message>
    <message>
        <source>Sequence %1 não existe!</source>
        <translation>¡La secuencia %1 no existe!</translation>
    </message>
</context>
<context>
    <name>TCieloCheckout</name>
    <message>
        <source>Pedido não foi encontrado, Verifique.</source>
        <translation>No se encontró el pedido, verifique.</translation>
    </message>
    <message>
        <source>Espécie de Cobrança não configurada para Checkout Cielo, Verifique.</source>
        <translation>Especie de cobro no configurada para Checkout Cielo, verifique.</translation>
    </message>
    <message>
        <source>ID Link Checkout Cielo não localizado, Verifique.</source>
        <translation>ID de enlace de Checkout Cielo no encontrado, verifique.</translation>
    </message>
    <message>
        <source>Order Number Link não gerado para o pedido, Verifique.</source>
        <translation>Order Number Link no generado para el pedido, verifique.</translation>
    </message>
    <message>
        <source>A Transação já está cancelado no sistema Cielo, Verifique.</source>
        <translation>La transacción ya está cancelada en el sistema Cielo, verifique.</translation>
    </message>
    <message>
        <source>O Valor Total da Nota Fiscal é maior que o Valor enviado para Pagamento Cartão de Crédito, Verifique.</source>
        <translation>El valor total de la factura es mayor que el valor enviado para pago con tarjeta de crédito, verifique.</translation>
    </message>
    <message>
        <source>O recurso %1 não está configurado na integração do Checkout Cielo, Verifique.</source>
        <translation>El recurso %1 no está configurado en la integración de Checkout Cielo, verifique.</translation>
    </message>
    <message>
        <source>Falha ao gerar novo token.</source>
        <translation>Falla al generar un nuevo token.</translation>
    </message>
    <message>
        <source>Falha ao gerar o Token de Autenticação.</source>
        <translation>Falla al generar el token de autenticación.</translation>
    </message>
    <message>
        <source>Retorno da API vazio. Por favor verifique.</source>
        <translation>Respuesta de la API vacía. Por favor verifique.</translation>
    </message>
    <message>
        <source>O retorno da API não é um objeto JSON.</source>
        <translation>La respuesta de la API no es un objeto JSON.</translation>
    </message>
    <message>
        <source>O campo &quot;%1&quot; não veio no retorno da API.</source>
        <translation>El campo &quot;%1&quot; no vino en la respuesta de la API.</translation>
    </message>
    <message>
        <source>O retorno da API não traz o valor do pagamento.</source>
        <translation>La respuesta de la API no trae el valor del pago.</translation>
    </message>
    <message>
        <source>Data inválida no retorno da API: %1</source>
        <translation>Fecha inválida en la respuesta de la API: %1</translation>
    </message>
    <message>
        <source>Erro ao capturar a transação: </source>
        <translation>Error al capturar la transacción: </translation>
    </message>
    <message>
        <source>Transação em processamento</source>
        <translation>Transacción en procesamiento</translation>
    </message>
    <message>
        <source>Transação não autorizada</source>
        <translation>Transacción no autorizada</translation>
    </message>
    <message>
        <source>Transação expirada</source>
        <translation>Transacción expirada</translation>
    </message>
    <message>
        <source>Transação cancelada pelo logista</source>
        <translation>Transacción cancelada por el comerciante</translation>
    </message>
    <message>
        <source>Transação cancelada pelo cliente</source>
        <translation>Transacción cancelada por el cliente</translation>
    </message>
</context>
</TS>

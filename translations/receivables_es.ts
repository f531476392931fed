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
<context>
    <name>TCF_Titulo_Receber_Novo</name>
    <message>
        <source>Exportar</source>
        <translation>Exportar</translation>
    </message>
    <message>
        <source>&amp;Reabertura</source>
        <translation>&amp;Reapertura</translation>
    </message>
    <message>
        <source>Empresa</source>
        <translation>Empresa</translation>
    </message>
    <message>
        <source>Chave</source>
        <translation>Clave</translation>
    </message>
    <message>
        <source>Esp.</source>
        <translation>Esp.</translation>
    </message>
    <message>
        <source>Número</source>
        <translation>Número</translation>
    </message>
    <message>
        <source>Cliente</source>
        <translation>Cliente</translation>
    </message>
    <message>
        <source>Favorecido</source>
        <translation>Beneficiario</translation>
    </message>
    <message>
        <source>Cidade</source>
        <translation>Ciudad</translation>
    </message>
    <message>
        <source>Vencimento</source>
        <translation>Vencimiento</translation>
    </message>
    <message>
        <source>Moeda</source>
        <translation>Moneda</translation>
    </message>
    <message>
        <source>Valor</source>
        <translation>Valor</translation>
    </message>
    <message>
        <source>Gerar</source>
        <translation>Generar</translation>
    </message>
    <message>
        <source>Gerado</source>
        <translation>Generado</translation>
    </message>
    <message>
        <source>Espécie Cobrança</source>
        <translation>Especie Cobranza</translation>
    </message>
    <message>
        <source>Valor Cancelado</source>
        <translation>Valor Cancelado</translation>
    </message>
    <message>
        <source>Valor Recebido</source>
        <translation>Valor Recibido</translation>
    </message>
    <message>
        <source>Valor Atualizado</source>
        <translation>Valor Actualizado</translation>
    </message>
    <message>
        <source>Emissão</source>
        <translation>Emisión</translation>
    </message>
    <message>
        <source>Tipo Baixa</source>
        <translation>Tipo Baja</translation>
    </message>
    <message>
        <source>Empenho</source>
        <translation>Compromiso</translation>
    </message>
    <message>
        <source>Liquidacao</source>
        <translation>Liquidación</translation>
    </message>
    <message>
        <source>Borderô</source>
        <translation>Borderó</translation>
    </message>
    <message>
        <source>No. Ordem Venda</source>
        <translation>N.º Orden Venta</translation>
    </message>
    <message>
        <source>No. Referência Frigorífico</source>
        <translation>N.º Referencia Frigorífico</translation>
    </message>
    <message>
        <source>No. Referência Cliente</source>
        <translation>N.º Referencia Cliente</translation>
    </message>
    <message>
        <source>Boleto</source>
        <translation>Boleto</translation>
    </message>
    <message>
        <source>Ordem Venda</source>
        <translation>Orden Venta</translation>
    </message>
    <message>
        <source>Títulos a Receber</source>
        <translation>Títulos a Cobrar</translation>
    </message>
    <message>
        <source>Pesquisar</source>
        <translation>Buscar</translation>
    </message>
    <message>
        <source>&amp;Maiúsculas</source>
        <translation>&amp;Mayúsculas</translation>
    </message>
    <message>
        <source>Minúsc&amp;ulas</source>
        <translation>Minúsc&amp;ulas</translation>
    </message>
    <message>
        <source>I&amp;dêntico</source>
        <translation>I&amp;déntico</translation>
    </message>
    <message>
        <source>Abertos</source>
        <translation>Abiertos</translation>
    </message>
    <message>
        <source>Liquidados</source>
        <translation>Liquidados</translation>
    </message>
    <message>
        <source>Vencidos</source>
        <translation>Vencidos</translation>
    </message>
    <message>
        <source>Pesquisar (F9)</source>
        <translation>Buscar (F9)</translation>
    </message>
    <message>
        <source>Selecionar Todos</source>
        <translation>Seleccionar Todos</translation>
    </message>
    <message>
        <source>Desmarcar Todos</source>
        <translation>Desmarcar Todos</translation>
    </message>
    <message>
        <source>Inverter Seleção</source>
        <translation>Invertir Selección</translation>
    </message>
    <message>
        <source>E&amp;xportar</source>
        <translation>E&amp;xportar</translation>
    </message>
    <message>
        <source>Exportar dados</source>
        <translation>Exportar datos</translation>
    </message>
    <message>
        <source>&amp;Boleto</source>
        <translation>&amp;Boleto</translation>
    </message>
    <message>
        <source>Gerar boletos dos títulos selecionados</source>
        <translation>Generar los boletos de los títulos seleccionados</translation>
    </message>
</context>
<context>
    <name>TCF_Titulo_Receber_Novo_Detalhe</name>
    <message>
        <source>Envia</source>
        <translation>Envía</translation>
    </message>
    <message>
        <source>Visualiza</source>
        <translation>Visualiza</translation>
    </message>
    <message>
        <source>Atualizar</source>
        <translation>Actualizar</translation>
    </message>
    <message>
        <source>Detalhes do Título a Receber</source>
        <translation>Detalles del Título a Cobrar</translation>
    </message>
    <message>
        <source>G&amp;erar Parcelas</source>
        <translation>G&amp;enerar Cuotas</translation>
    </message>
    <message>
        <source>Gera as parcelas do Título</source>
        <translation>Genera las cuotas del Título</translation>
    </message>
    <message>
        <source>Enviar Aprovação</source>
        <translation>Enviar Aprobación</translation>
    </message>
    <message>
        <source>Enviar para Aprovação</source>
        <translation>Enviar para Aprobación</translation>
    </message>
    <message>
        <source>Chave</source>
        <translation>Clave</translation>
    </message>
    <message>
        <source>Local</source>
        <translation>Local</translation>
    </message>
    <message>
        <source>Empresa</source>
        <translation>Empresa</translation>
    </message>
    <message>
        <source>Espécie</source>
        <translation>Especie</translation>
    </message>
    <message>
        <source>Cliente</source>
        <translation>Cliente</translation>
    </message>
    <message>
        <source>Cedente</source>
        <translation>Cedente</translation>
    </message>
    <message>
        <source>Emitente</source>
        <translation>Emisor</translation>
    </message>
    <message>
        <source>Agente</source>
        <translation>Agente</translation>
    </message>
    <message>
        <source>Empenho</source>
        <translation>Compromiso</translation>
    </message>
    <message>
        <source>Objeto Custo</source>
        <translation>Objeto Costo</translation>
    </message>
    <message>
        <source>Espécie Cobrança</source>
        <translation>Especie Cobranza</translation>
    </message>
    <message>
        <source>Banco</source>
        <translation>Banco</translation>
    </message>
    <message>
        <source>Conta Corrente</source>
        <translation>Cuenta Corriente</translation>
    </message>
    <message>
        <source>Origem</source>
        <translation>Origen</translation>
    </message>
    <message>
        <source>Usuários</source>
        <translation>Usuarios</translation>
    </message>
    <message>
        <source>Criação</source>
        <translation>Creación</translation>
    </message>
    <message>
        <source>Aprovação</source>
        <translation>Aprobación</translation>
    </message>
    <message>
        <source>Banco Correspondente</source>
        <translation>Banco Corresponsal</translation>
    </message>
    <message>
        <source>Conta Correspondente</source>
        <translation>Cuenta Corresponsal</translation>
    </message>
    <message>
        <source>Documento</source>
        <translation>Documento</translation>
    </message>
    <message>
        <source>Instruções</source>
        <translation>Instrucciones</translation>
    </message>
    <message>
        <source>Boleto</source>
        <translation>Boleto</translation>
    </message>
    <message>
        <source>Negociação</source>
        <translation>Negociación</translation>
    </message>
    <message>
        <source>Histórico Recebimento</source>
        <translation>Historial de Cobro</translation>
    </message>
    <message>
        <source>Conversão</source>
        <translation>Conversión</translation>
    </message>
    <message>
        <source>Serasa/PEFIN</source>
        <translation>Serasa/PEFIN</translation>
    </message>
    <message>
        <source>Lucros e Perdas</source>
        <translation>Ganancias y Pérdidas</translation>
    </message>
    <message>
        <source>Observações</source>
        <translation>Observaciones</translation>
    </message>
    <message>
        <source>Comentários</source>
        <translation>Comentarios</translation>
    </message>
    <message>
        <source>Comissão</source>
        <translation>Comisión</translation>
    </message>
    <message>
        <source>Hist. Cancelamento Baixa</source>
        <translation>Hist. Cancelación Baja</translation>
    </message>
    <message>
        <source>Emissão</source>
        <translation>Emisión</translation>
    </message>
    <message>
        <source>Vencimento Original</source>
        <translation>Vencimiento Original</translation>
    </message>
    <message>
        <source>Vencimento</source>
        <translation>Vencimiento</translation>
    </message>
    <message>
        <source>Valor</source>
        <translation>Valor</translation>
    </message>
    <message>
        <source>Multa</source>
        <translation>Multa</translation>
    </message>
    <message>
        <source>Mora Diária</source>
        <translation>Mora Diaria</translation>
    </message>
    <message>
        <source>Desconto</source>
        <translation>Descuento</translation>
    </message>
    <message>
        <source>Abatimento</source>
        <translation>Rebaja</translation>
    </message>
    <message>
        <source>Despesas</source>
        <translation>Gastos</translation>
    </message>
    <message>
        <source>Nº Título Banco</source>
        <translation>N.º Título Banco</translation>
    </message>
    <message>
        <source>Nº Título Banco Correspondente</source>
        <translation>N.º Título Banco Corresponsal</translation>
    </message>
    <message>
        <source>Moeda</source>
        <translation>Moneda</translation>
    </message>
    <message>
        <source>Valor Atualizado</source>
        <translation>Valor Actualizado</translation>
    </message>
    <message>
        <source>Cotação Dia</source>
        <translation>Cotización Día</translation>
    </message>
    <message>
        <source>Cotação Dia Emissão</source>
        <translation>Cotización Día Emisión</translation>
    </message>
    <message>
        <source>Data Baixa Perda</source>
        <translation>Fecha Baja Pérdida</translation>
    </message>
    <message>
        <source>Nota Saída</source>
        <translation>Nota Salida</translation>
    </message>
    <message>
        <source>Fechamento Câmbio</source>
        <translation>Cierre de Cambio</translation>
    </message>
    <message>
        <source>Data</source>
        <translation>Fecha</translation>
    </message>
    <message>
        <source>Taxa</source>
        <translation>Tasa</translation>
    </message>
    <message>
        <source>Observação</source>
        <translation>Observación</translation>
    </message>
    <message>
        <source>Documento Origem</source>
        <translation>Documento Origen</translation>
    </message>
    <message>
        <source>Adiciona</source>
        <translation>Agrega</translation>
    </message>
    <message>
        <source>Modifica</source>
        <translation>Modifica</translation>
    </message>
    <message>
        <source>Exclui</source>
        <translation>Elimina</translation>
    </message>
    <message>
        <source>Usuário</source>
        <translation>Usuario</translation>
    </message>
    <message>
        <source>Instrução</source>
        <translation>Instrucción</translation>
    </message>
    <message>
        <source>Descrição</source>
        <translation>Descripción</translation>
    </message>
    <message>
        <source>Complemento</source>
        <translation>Complemento</translation>
    </message>
    <message>
        <source>Remessa</source>
        <translation>Remesa</translation>
    </message>
    <message>
        <source>Retorno</source>
        <translation>Retorno</translation>
    </message>
    <message>
        <source>Data Remessa</source>
        <translation>Fecha Remesa</translation>
    </message>
    <message>
        <source>Data Retorno</source>
        <translation>Fecha Retorno</translation>
    </message>
    <message>
        <source>Usuário Visto</source>
        <translation>Usuario Visto</translation>
    </message>
    <message>
        <source>Data Visto</source>
        <translation>Fecha Visto</translation>
    </message>
    <message>
        <source>Usuário Aprovação</source>
        <translation>Usuario Aprobación</translation>
    </message>
    <message>
        <source>Data Aprovação</source>
        <translation>Fecha Aprobación</translation>
    </message>
    <message>
        <source>Data Criação</source>
        <translation>Fecha Creación</translation>
    </message>
    <message>
        <source>Dia</source>
        <translation>Día</translation>
    </message>
    <message>
        <source>Nota Nº</source>
        <translation>Nota Nº</translation>
    </message>
    <message>
        <source>Série</source>
        <translation>Serie</translation>
    </message>
    <message>
        <source>O comentário só poderá ser alterado pelo mesmo usuário que criou.</source>
        <translation>El comentario solo podrá ser alterado por el mismo usuario que lo creó.</translation>
    </message>
    <message>
        <source>A exclusão só será possível caso os paramêtros de venda estejam configurados.</source>
        <translation>La eliminación solo será posible si los parámetros de venta están configurados.</translation>
    </message>
    <message>
        <source>Comentário</source>
        <translation>Comentario</translation>
    </message>
    <message>
        <source>Próx. Acompanhamento</source>
        <translation>Próx. Seguimiento</translation>
    </message>
    <message>
        <source>Valor Boleto</source>
        <translation>Valor Boleto</translation>
    </message>
    <message>
        <source>Justificativa</source>
        <translation>Justificación</translation>
    </message>
    <message>
        <source>Recebimento</source>
        <translation>Cobro</translation>
    </message>
    <message>
        <source>Crédito Conta</source>
        <translation>Crédito Cuenta</translation>
    </message>
    <message>
        <source>Tipo Baixa</source>
        <translation>Tipo Baja</translation>
    </message>
    <message>
        <source>Agência</source>
        <translation>Agencia</translation>
    </message>
    <message>
        <source>Conta</source>
        <translation>Cuenta</translation>
    </message>
    <message>
        <source>Situação</source>
        <translation>Situación</translation>
    </message>
    <message>
        <source>Código Transação</source>
        <translation>Código Transacción</translation>
    </message>
    <message>
        <source>Acréscimos</source>
        <translation>Recargos</translation>
    </message>
    <message>
        <source>Descontos</source>
        <translation>Descuentos</translation>
    </message>
    <message>
        <source>Valor Líquido</source>
        <translation>Valor Neto</translation>
    </message>
    <message>
        <source>Cotação</source>
        <translation>Cotización</translation>
    </message>
    <message>
        <source>Comprov. Retenção</source>
        <translation>Comprob. Retención</translation>
    </message>
    <message>
        <source>Data Pagto</source>
        <translation>Fecha Pago</translation>
    </message>
    <message>
        <source>Fatura</source>
        <translation>Factura</translation>
    </message>
    <message>
        <source>Complementar</source>
        <translation>Complementar</translation>
    </message>
    <message>
        <source>Substituir</source>
        <translation>Sustituir</translation>
    </message>
    <message>
        <source>Moeda Nacional</source>
        <translation>Moneda Nacional</translation>
    </message>
    <message>
        <source>Liquidado</source>
        <translation>Liquidado</translation>
    </message>
    <message>
        <source>Em Aberto</source>
        <translation>Abierto</translation>
    </message>
    <message>
        <source>Boleto Destino</source>
        <translation>Boleto Destino</translation>
    </message>
    <message>
        <source>Índice</source>
        <translation>Índice</translation>
    </message>
    <message>
        <source>Número Título</source>
        <translation>Número Título</translation>
    </message>
    <message>
        <source>Número Título Banco</source>
        <translation>Número Título Banco</translation>
    </message>
    <message>
        <source>Destino</source>
        <translation>Destino</translation>
    </message>
    <message>
        <source>Título</source>
        <translation>Título</translation>
    </message>
    <message>
        <source>Cancelamento</source>
        <translation>Cancelación</translation>
    </message>
    <message>
        <source>Baixa</source>
        <translation>Liquidación</translation>
    </message>
    <message>
        <source>Comissão transferida para o(s) Título(s)</source>
        <translation>Comisión transferida al (a los) Título(s)</translation>
    </message>
    <message>
        <source>Conta Corrente Agente</source>
        <translation>Cuenta Corriente Agente</translation>
    </message>
    <message>
        <source>Liberação</source>
        <translation>Liberación</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Estado</translation>
    </message>
    <message>
        <source>Cód. Especie Comissão</source>
        <translation>Cód. Especie Comisión</translation>
    </message>
    <message>
        <source>Descrição Espec. Comissão</source>
        <translation>Descripción Espec. Comisión</translation>
    </message>
    <message>
        <source>Valor Base</source>
        <translation>Valor Base</translation>
    </message>
    <message>
        <source>Aliquota</source>
        <translation>Alícuota</translation>
    </message>
    <message>
        <source>Tipo Comissão</source>
        <translation>Tipo Comisión</translation>
    </message>
    <message>
        <source>Descrição Tipo Comissão</source>
        <translation>Descripción Tipo Comisión</translation>
    </message>
    <message>
        <source>Operação</source>
        <translation>Operación</translation>
    </message>
    <message>
        <source>Pedido</source>
        <translation>Pedido</translation>
    </message>
    <message>
        <source>Cód. Instrução</source>
        <translation>Cód. Instrucción</translation>
    </message>
    <message>
        <source>Descrição Instrução</source>
        <translation>Descripción Instrucción</translation>
    </message>
    <message>
        <source>Titulo Pagar</source>
        <translation>Título a Pagar</translation>
    </message>
    <message>
        <source>Emissão Titulo Pagar</source>
        <translation>Emisión Título a Pagar</translation>
    </message>
    <message>
        <source>Vencimento Titulo Pagar</source>
        <translation>Vencimiento Título a Pagar</translation>
    </message>
    <message>
        <source>Razão Social</source>
        <translation>Razón Social</translation>
    </message>
    <message>
        <source>Borderô</source>
        <translation>Borderó</translation>
    </message>
    <message>
        <source>Negociado com</source>
        <translation>Negociado con</translation>
    </message>
    <message>
        <source>Factoring</source>
        <translation>Factoring</translation>
    </message>
    <message>
        <source>Qtde. Títulos</source>
        <translation>Cant. Títulos</translation>
    </message>
    <message>
        <source>Valor Bruto</source>
        <translation>Valor Bruto</translation>
    </message>
    <message>
        <source>Juros</source>
        <translation>Intereses</translation>
    </message>
    <message>
        <source>Tarifa</source>
        <translation>Tarifa</translation>
    </message>
    <message>
        <source>Título retornado para a Carteira de Cobrança</source>
        <translation>Título devuelto a la Cartera de Cobranza</translation>
    </message>
    <message>
        <source>Carteira</source>
        <translation>Cartera</translation>
    </message>
    <message>
        <source>Produto Financeiro</source>
        <translation>Producto Financiero</translation>
    </message>
    <message>
        <source>Custo Registro</source>
        <translation>Costo Registro</translation>
    </message>
    <message>
        <source>Recompra</source>
        <translation>Recompra</translation>
    </message>
    <message>
        <source>Outras Taxas</source>
        <translation>Otras Tasas</translation>
    </message>
</context>
<context>
    <name>TF_Titulo_Receber_Novo</name>
    <message>
        <source>Listagem de Títulos a Receber</source>
        <translation>Listado de Títulos a Cobrar</translation>
    </message>
    <message>
        <source>Abertos</source>
        <translation>Abiertos</translation>
    </message>
    <message>
        <source>Liquidados</source>
        <translation>Liquidados</translation>
    </message>
    <message>
        <source>Vencidos</source>
        <translation>Vencidos</translation>
    </message>
    <message>
        <source>Empresa: </source>
        <translation>Empresa: </translation>
    </message>
    <message>
        <source>Emp.</source>
        <translation>Emp.</translation>
    </message>
    <message>
        <source>Esp.</source>
        <translation>Esp.</translation>
    </message>
    <message>
        <source>Favorecido</source>
        <translation>Beneficiario</translation>
    </message>
    <message>
        <source>Emissão</source>
        <translation>Emisión</translation>
    </message>
    <message>
        <source>Vr. Original</source>
        <translation>Vr. Original</translation>
    </message>
    <message>
        <source>Vr. Recebido</source>
        <translation>Vr. Cobrado</translation>
    </message>
    <message>
        <source>Vr. Atualizado</source>
        <translation>Vr. Actualizado</translation>
    </message>
    <message>
        <source>Total</source>
        <translation>Total</translation>
    </message>
    <message>
        <source>Atenção! Esse Cliente encontra-se inativado no Sistema. Verificar o Cadastro de Entidades! </source>
        <translation>¡Atención! Este Cliente está inactivado en el Sistema. ¡Verifique el Registro de Entidades! </translation>
    </message>
    <message>
        <source>Atenção! Esse Emitente encontra-se inativado no Sistema. Verificar o Cadastro de Entidades! </source>
        <translation>¡Atención! Este Emisor está inactivado en el Sistema. ¡Verifique el Registro de Entidades! </translation>
    </message>
    <message>
        <source>Atenção! Esse Agente encontra-se inativado no Sistema. Verificar o Cadastro de Entidades! </source>
        <translation>¡Atención! Este Agente está inactivado en el Sistema. ¡Verifique el Registro de Entidades! </translation>
    </message>
    <message>
        <source>Local</source>
        <translation>Local</translation>
    </message>
    <message>
        <source>Chave</source>
        <translation>Clave</translation>
    </message>
    <message>
        <source>Número</source>
        <translation>Número</translation>
    </message>
    <message>
        <source>Empresa</source>
        <translation>Empresa</translation>
    </message>
    <message>
        <source>Espécie</source>
        <translation>Especie</translation>
    </message>
    <message>
        <source>Cliente</source>
        <translation>Cliente</translation>
    </message>
    <message>
        <source>Emitente</source>
        <translation>Emisor</translation>
    </message>
    <message>
        <source>Agente</source>
        <translation>Agente</translation>
    </message>
    <message>
        <source>Conta Contábil</source>
        <translation>Cuenta Contable</translation>
    </message>
    <message>
        <source>Banco</source>
        <translation>Banco</translation>
    </message>
    <message>
        <source>Conta Corrente</source>
        <translation>Cuenta Corriente</translation>
    </message>
    <message>
        <source>Movimento</source>
        <translation>Movimiento</translation>
    </message>
    <message>
        <source>Vencimento Original</source>
        <translation>Vencimiento Original</translation>
    </message>
    <message>
        <source>Vencimento</source>
        <translation>Vencimiento</translation>
    </message>
    <message>
        <source>Moeda</source>
        <translation>Moneda</translation>
    </message>
    <message>
        <source>Valor</source>
        <translation>Valor</translation>
    </message>
    <message>
        <source>Multa</source>
        <translation>Multa</translation>
    </message>
    <message>
        <source>Mora Diária</source>
        <translation>Mora Diaria</translation>
    </message>
    <message>
        <source>Desconto</source>
        <translation>Descuento</translation>
    </message>
    <message>
        <source>%        Até</source>
        <translation>%        Hasta</translation>
    </message>
    <message>
        <source>Abatimento</source>
        <translation>Rebaja</translation>
    </message>
    <message>
        <source>Valor Atualizado</source>
        <translation>Valor Actualizado</translation>
    </message>
    <message>
        <source>Criação</source>
        <translation>Creación</translation>
    </message>
    <message>
        <source>Observação</source>
        <translation>Observación</translation>
    </message>
    <message>
        <source>Empenho</source>
        <translation>Compromiso</translation>
    </message>
    <message>
        <source>Não é possível incluir títulos com a Origem Faturamento!</source>
        <translation>¡No es posible incluir títulos con Origen Facturación!</translation>
    </message>
    <message>
        <source>A Conta Contábil deve pertencer a um grupo do tipo &apos;Receitas&apos; ou &apos;Não Operacionais&apos; !</source>
        <translation>¡La Cuenta Contable debe pertenecer a un grupo del tipo &apos;Ingresos&apos; o &apos;No Operacionales&apos;!</translation>
    </message>
    <message>
        <source>O empenho deve pertencer a um grupo de empenho do tipo &apos;Receitas&apos; ou &apos;Não Operacionais&apos; !</source>
        <translation>¡El compromiso debe pertenecer a un grupo del tipo &apos;Ingresos&apos; o &apos;No Operacionales&apos;!</translation>
    </message>
    <message>
        <source>Data de Emissão não permitida!</source>
        <translation>¡Fecha de Emisión no permitida!</translation>
    </message>
    <message>
        <source> Informe uma data entre </source>
        <translation> Informe una fecha entre </translation>
    </message>
    <message>
        <source> e </source>
        <translation> y </translation>
    </message>
    <message>
        <source>Atenção</source>
        <translation>Atención</translation>
    </message>
    <message>
        <source>Objeto de Custo Obrigatório</source>
        <translation>Objeto de Costo Obligatorio</translation>
    </message>
    <message>
        <source>Objeto de Custo não permitido para esta Conta Contábil! Verificar Tabela de Rateio! </source>
        <translation>¡Objeto de Costo no permitido para esta Cuenta Contable! ¡Verifique la Tabla de Prorrateo! </translation>
    </message>
    <message>
        <source>Conta Contábil inválida, não pertencente á empresa ou não visível no Módulo Financeiro! É necessário configurá-la no cadastro de Plano de Contas! </source>
        <translation>¡Cuenta Contable inválida, no perteneciente a la empresa o no visible en el Módulo Financiero! ¡Es necesario configurarla en el registro del Plan de Cuentas! </translation>
    </message>
    <message>
        <source>Este título pertence a um Adiantamento de Fornecedores do dia </source>
        <translation>Este título pertenece a un Anticipo de Proveedores del día </translation>
    </message>
    <message>
        <source>.A somatória dos ressarcimentos: </source>
        <translation>.La suma de los resarcimientos: </translation>
    </message>
    <message>
        <source> com valor compensado :</source>
        <translation> con valor compensado :</translation>
    </message>
    <message>
        <source>, ultrapassa o valor do adiantamento:</source>
        <translation>, supera el valor del anticipo:</translation>
    </message>
    <message>
        <source>. Por Favor, verifique!</source>
        <translation>. ¡Por Favor, verifique!</translation>
    </message>
    <message>
        <source>Título a Receber Manual</source>
        <translation>Título a Cobrar Manual</translation>
    </message>
    <message>
        <source>Usuário: </source>
        <translation>Usuario: </translation>
    </message>
    <message>
        <source>Não Existe dados para ser impresso.</source>
        <translation>No existen datos para imprimir.</translation>
    </message>
    <message>
        <source>Não foi possível criar a pasta temporária do relatório.</source>
        <translation>No fue posible crear la carpeta temporal del informe.</translation>
    </message>
    <message>
        <source>Não foi possível ler o relatório </source>
        <translation>No fue posible leer el informe </translation>
    </message>
    <message>
        <source>Arquivo CSV (*.csv);;Todos (*)</source>
        <translation>Archivo CSV (*.csv);;Todos (*)</translation>
    </message>
    <message>
        <source>ATENÇÃO: Escolha um arquivo de saída válido !</source>
        <translation>ATENCIÓN: ¡Elija un archivo de salida válido!</translation>
    </message>
    <message>
        <source>Não há dados para serem gerados !</source>
        <translation>¡No hay datos para generar!</translation>
    </message>
    <message>
        <source>Não foi possível gravar o arquivo %1.</source>
        <translation>No fue posible grabar el archivo %1.</translation>
    </message>
    <message>
        <source>Arquivo gerado !</source>
        <translation>¡Archivo generado!</translation>
    </message>
    <message>
        <source>Nenhum título foi selecionado.</source>
        <translation>Ningún título fue seleccionado.</translation>
    </message>
    <message>
        <source>Confirma a geração dos boletos dos Títulos selecionados?</source>
        <translation>¿Confirma la generación de los boletos de los Títulos seleccionados?</translation>
    </message>
    <message>
        <source>Confirma a geração do boleto do Título selecionado?</source>
        <translation>¿Confirma la generación del boleto del Título seleccionado?</translation>
    </message>
    <message>
        <source>Somente é permitido gerar boletos para títulos de Espécie Cobrança do Tipo Cobrança!</source>
        <translation>¡Solo se permite generar boletos para títulos de Especie de Cobranza del Tipo Cobranza!</translation>
    </message>
    <message>
        <source>Não é permitido gerar boleto de títulos liquidados!</source>
        <translation>¡No se permite generar boletos de títulos liquidados!</translation>
    </message>
</context>
<context>
    <name>TF_Titulo_Receber_Novo_Detalhe</name>
    <message>
        <source>O desconto aceita no máximo 4 casas decimais.</source>
        <translation>El descuento acepta como máximo 4 decimales.</translation>
    </message>
    <message>
        <source>Deseja Gerar Notificação para o Título Selecionado?</source>
        <translation>¿Desea Generar Notificación para el Título Seleccionado?</translation>
    </message>
    <message>
        <source>Só é possível visualizar o boleto se a Nota Fiscal </source>
        <translation>Solo es posible visualizar el boleto si la Nota Fiscal </translation>
    </message>
    <message>
        <source> estiver Autorizada!</source>
        <translation> está Autorizada!</translation>
    </message>
    <message>
        <source> Por favor, verifique!</source>
        <translation> ¡Por favor, verifique!</translation>
    </message>
    <message>
        <source>ATENÇÃO: Não existe Boleto Gerado. Deseja gerar?</source>
        <translation>ATENCIÓN: No existe Boleto Generado. ¿Desea generarlo?</translation>
    </message>
    <message>
        <source>Operação não permitida porque o título já possui histórico de recebimento. Por favor utilize a opção Complementar!</source>
        <translation>Operación no permitida porque el título ya tiene historial de cobro. ¡Por favor utilice la opción Complementar!</translation>
    </message>
    <message>
        <source>Operação não permitida porque o valor original do título já foi modificado. Por favor utilize a opção Substituir ou Complementar!</source>
        <translation>Operación no permitida porque el valor original del título ya fue modificado. ¡Por favor utilice la opción Sustituir o Complementar!</translation>
    </message>
    <message>
        <source>Diversos</source>
        <translation>Diversos</translation>
    </message>
    <message>
        <source>Previsões</source>
        <translation>Previsiones</translation>
    </message>
    <message>
        <source>Faturamento</source>
        <translation>Facturación</translation>
    </message>
    <message>
        <source>Contrato</source>
        <translation>Contrato</translation>
    </message>
    <message>
        <source>Adiantamento</source>
        <translation>Anticipo</translation>
    </message>
    <message>
        <source>Mensalidades</source>
        <translation>Mensualidades</translation>
    </message>
    <message>
        <source>Conversão</source>
        <translation>Conversión</translation>
    </message>
    <message>
        <source>Conta Contábil</source>
        <translation>Cuenta Contable</translation>
    </message>
    <message>
        <source>Empenho</source>
        <translation>Compromiso</translation>
    </message>
    <message>
        <source>Movimento</source>
        <translation>Movimiento</translation>
    </message>
    <message>
        <source>Emissão</source>
        <translation>Emisión</translation>
    </message>
    <message>
        <source>Reprovação</source>
        <translation>Reprobación</translation>
    </message>
    <message>
        <source>Aprovação</source>
        <translation>Aprobación</translation>
    </message>
    <message>
        <source>Enviar Aprovação</source>
        <translation>Enviar Aprobación</translation>
    </message>
    <message>
        <source>Retornar Edição</source>
        <translation>Volver a Edición</translation>
    </message>
    <message>
        <source>Enviar Título para Aprovação</source>
        <translation>Enviar Título para Aprobación</translation>
    </message>
    <message>
        <source>Retornar Enviar Título Edição</source>
        <translation>Volver el Título a Edición</translation>
    </message>
    <message>
        <source>Operação não permitida! O Título já foi baixado.</source>
        <translation>¡Operación no permitida! El Título ya fue dado de baja.</translation>
    </message>
    <message>
        <source>Existem Solicitações Pendentes de Aprovação para este Título! Aguarde passar pelo processo de Aprovação para Reabrir e realizar novas alterações!.</source>
        <translation>¡Existen Solicitudes Pendientes de Aprobación para este Título! ¡Espere el proceso de Aprobación para Reabrir y realizar nuevos cambios!.</translation>
    </message>
    <message>
        <source>Título a Receber já Aprovado! Deseja Deseja remover a aprovação?</source>
        <translation>¡Título a Cobrar ya Aprobado! ¿Desea quitar la aprobación?</translation>
    </message>
    <message>
        <source>Deseja </source>
        <translation>¿Desea </translation>
    </message>
    <message>
        <source>Enviar para Aprovação</source>
        <translation>Enviar para Aprobación</translation>
    </message>
    <message>
        <source>Retornar para Edição</source>
        <translation>Volver a Edición</translation>
    </message>
    <message>
        <source> o Título à Receber?</source>
        <translation> el Título a Cobrar?</translation>
    </message>
    <message>
        <source>Falha ao enviar o Título à Receber para Aprovação. Erro: </source>
        <translation>Falla al enviar el Título a Cobrar para Aprobación. Error: </translation>
    </message>
    <message>
        <source>Valor deve ser digitado !</source>
        <translation>¡Debe digitarse el valor!</translation>
    </message>
    <message>
        <source>Atenção! Esse Cliente encontra-se inativado no Sistema. Verificar o Cadastro de Entidades! </source>
        <translation>¡Atención! Este Cliente está inactivado en el Sistema. ¡Verifique el Registro de Entidades! </translation>
    </message>
    <message>
        <source>Atenção! Esse Cedente encontra-se inativado no Sistema. Verificar o Cadastro de Entidades! </source>
        <translation>¡Atención! Este Cedente está inactivado en el Sistema. ¡Verifique el Registro de Entidades! </translation>
    </message>
    <message>
        <source>Atenção! Esse Agente encontra-se inativado no Sistema. Verificar o Cadastro de Entidades! </source>
        <translation>¡Atención! Este Agente está inactivado en el Sistema. ¡Verifique el Registro de Entidades! </translation>
    </message>
    <message>
        <source>Atenção! Esse Emitente encontra-se inativado no Sistema. Verificar o Cadastro de Entidades! </source>
        <translation>¡Atención! Este Emisor está inactivado en el Sistema. ¡Verifique el Registro de Entidades! </translation>
    </message>
    <message>
        <source>Não pode haver lançamentos para conta </source>
        <translation>No puede haber asientos para la cuenta </translation>
    </message>
    <message>
        <source> porque ela não é do Ultimo Nível</source>
        <translation> porque no es del Último Nivel</translation>
    </message>
    <message>
        <source>Conta Contábil Desativada!!</source>
        <translation>¡¡Cuenta Contable Desactivada!!</translation>
    </message>
    <message>
        <source>Conta Contábil não ativada para Financeiro!!</source>
        <translation>¡¡Cuenta Contable no activada para Finanzas!!</translation>
    </message>
    <message>
        <source>Empenho Desativado!!</source>
        <translation>¡¡Compromiso Desactivado!!</translation>
    </message>
    <message>
        <source>Empenho não ativado para Financeiro!!</source>
        <translation>¡¡Compromiso no activado para Finanzas!!</translation>
    </message>
    <message>
        <source>Objeto de Custo Desativado!!</source>
        <translation>¡¡Objeto de Costo Desactivado!!</translation>
    </message>
    <message>
        <source>Existem várias contas correntes com o número informado..</source>
        <translation>Existen varias cuentas corrientes con el número informado..</translation>
    </message>
    <message>
        <source> Informe a conta corrente desejada na pesquisa a seguir!</source>
        <translation> ¡Informe la cuenta corriente deseada en la búsqueda siguiente!</translation>
    </message>
    <message>
        <source>Conta corrente inválida ou não pertence ao banco informado!</source>
        <translation>¡Cuenta corriente inválida o no pertenece al banco informado!</translation>
    </message>
    <message>
        <source>A Conta Corrente informada pertence a outra empresa. Por favor verifique!</source>
        <translation>La Cuenta Corriente informada pertenece a otra empresa. ¡Por favor verifique!</translation>
    </message>
    <message>
        <source>Número da conta inválido! Verifique!</source>
        <translation>¡Número de cuenta inválido! ¡Verifique!</translation>
    </message>
    <message>
        <source>Usuário não possui permissão para excluir a Instrução !</source>
        <translation>¡El usuario no tiene permiso para eliminar la Instrucción!</translation>
    </message>
    <message>
        <source>Operação não permitida! Usuário: </source>
        <translation>¡Operación no permitida! Usuario: </translation>
    </message>
    <message>
        <source>, não tem permissão na instrução de cobrança.  Por favor, verifique!</source>
        <translation>, no tiene permiso en la instrucción de cobro.  ¡Por favor, verifique!</translation>
    </message>
    <message>
        <source>É necessário informar uma instrução de cobrança! Por Favor verifique! .</source>
        <translation>¡Es necesario informar una instrucción de cobro! ¡Por Favor verifique! .</translation>
    </message>
    <message>
        <source>ATENÇÃO: Instrução que altera a espécie de cobrança do titulo deverá ser cadastrada a partir do programa específico para inclusão de instruções -&gt; </source>
        <translation>ATENCIÓN: La instrucción que altera la especie de cobro del título deberá registrarse desde el programa específico de inclusión de instrucciones -&gt; </translation>
    </message>
    <message>
        <source>Cadastro de Instruções</source>
        <translation>Registro de Instrucciones</translation>
    </message>
    <message>
        <source>.:: Atenção ::.</source>
        <translation>.:: Atención ::.</translation>
    </message>
    <message>
        <source>Esta instrução foi gerada através da uma devolução financeira, utilize este programa (Devolução Financeira) para efetuar a manutenção da instrução.</source>
        <translation>Esta instrucción fue generada por una devolución financiera, utilice ese programa (Devolución Financiera) para mantener la instrucción.</translation>
    </message>
    <message>
        <source>É necessário preencher o complemento para esta instrução! Por Favor verifique! .</source>
        <translation>¡Es necesario llenar el complemento de esta instrucción! ¡Por Favor verifique! .</translation>
    </message>
    <message>
        <source>Exclusão Não Permitida! As instruções que estão configuradas para atualizar dados do titulo devem ser excluídas de acordo com a ordem de criação das mesmas, a última criada deverá ser a primeira a ser excluída.</source>
        <translation>¡Eliminación No Permitida! Las instrucciones configuradas para actualizar datos del título deben eliminarse según su orden de creación: la última creada debe ser la primera eliminada.</translation>
    </message>
    <message>
        <source>Não foi possível alterar o comentário. Apenas o usuário de criação poderá altera-lo!</source>
        <translation>No fue posible alterar el comentario. ¡Solo el usuario que lo creó podrá alterarlo!</translation>
    </message>
    <message>
        <source>Mensagem do Sistema</source>
        <translation>Mensaje del Sistema</translation>
    </message>
    <message>
        <source>Não foi possível excluir o comentário. Por favor, verifique os parametros de </source>
        <translation>No fue posible eliminar el comentario. Por favor, verifique los parámetros de </translation>
    </message>
    <message>
        <source>Crédito e Cobrança</source>
        <translation>Crédito y Cobranza</translation>
    </message>
    <message>
        <source> nos Parâmetros de Vendas!</source>
        <translation> en los Parámetros de Ventas!</translation>
    </message>
    <message>
        <source>Somente é permitido gerar boletos para títulos de Espécie Cobrança do Tipo Cobrança!</source>
        <translation>¡Solo se permite generar boletos para títulos de Especie de Cobranza del Tipo Cobranza!</translation>
    </message>
    <message>
        <source>Não é permitido gerar boleto de títulos liquidados!</source>
        <translation>¡No se permite generar boletos de títulos liquidados!</translation>
    </message>
    <message>
        <source>Não foi informado a Conta Corrente no Título a Receber!</source>
        <translation>¡No se informó la Cuenta Corriente en el Título a Cobrar!</translation>
    </message>
    <message>
        <source>ATENÇÃO: Não está homologada a impressão de boleto para a conta </source>
        <translation>ATENCIÓN: No está homologada la impresión de boleto para la cuenta </translation>
    </message>
    <message>
        <source>, espécie de cobrança </source>
        <translation>, especie de cobranza </translation>
    </message>
    <message>
        <source> e não será possível a emissão do boleto, por favor, contacte o administrador do sistema!</source>
        <translation> y no será posible emitir el boleto, ¡por favor, contacte al administrador del sistema!</translation>
    </message>
    <message>
        <source>Não é permitido gerar um complemento se não foi gerado boleto! Por favor, verifique!</source>
        <translation>¡No se permite generar un complemento si no se generó boleto! ¡Por favor, verifique!</translation>
    </message>
    <message>
        <source>Não é permitido gerar um Boleto Complementar de um Título que foi originado de um Boleto Substituto ou Complementar! </source>
        <translation>¡No se permite generar un Boleto Complementario de un Título originado de un Boleto Sustituto o Complementario! </translation>
    </message>
    <message>
        <source>Não é permitido gerar um Boleto Substituto de um Título que foi originado de um Boleto Substituto ou Complementar! </source>
        <translation>¡No se permite generar un Boleto Sustituto de un Título originado de un Boleto Sustituto o Complementario! </translation>
    </message>
    <message>
        <source>Operação não permitida porque o título não possui histórico de recebimento! Por favor utilize a opção Substituir!</source>
        <translation>¡Operación no permitida porque el título no tiene historial de cobro! ¡Por favor utilice la opción Sustituir!</translation>
    </message>
    <message>
        <source>Operação não permitida! O título não possui a instrução (</source>
        <translation>¡Operación no permitida! El título no tiene la instrucción (</translation>
    </message>
    <message>
        <source>) de retirada do banco, ou já está baixado. Por favor verifique!</source>
        <translation>) de retiro del banco, o ya está liquidado. ¡Por favor verifique!</translation>
    </message>
    <message>
        <source>) de retirada do banco. Por favor verifique!</source>
        <translation>) de retiro del banco. ¡Por favor verifique!</translation>
    </message>
    <message>
        <source>Operação não permitida porque o título já foi baixado. Por favor verifique!</source>
        <translation>Operación no permitida porque el título ya fue liquidado. ¡Por favor verifique!</translation>
    </message>
    <message>
        <source>Moeda Nacional</source>
        <translation>Moneda Nacional</translation>
    </message>
    <message>
        <source>Liquidado</source>
        <translation>Liquidado</translation>
    </message>
    <message>
        <source>Atenção! Não é possivel visualizar o boleto pois a remessa </source>
        <translation>¡Atención! No es posible visualizar el boleto pues la remesa </translation>
    </message>
    <message>
        <source> ainda não foi fechada. Por favor, verifique!</source>
        <translation> aún no fue cerrada. ¡Por favor, verifique!</translation>
    </message>
    <message>
        <source>, chave </source>
        <translation>, clave </translation>
    </message>
</context>
<context>
    <name>TCF_Acompanhamento_Titulo_Receber</name>
    <message>
        <source>Acompanhamento de Cobrança</source>
        <translation>Seguimiento de Cobranza</translation>
    </message>
    <message>
        <source>Comentários</source>
        <translation>Comentarios</translation>
    </message>
    <message>
        <source>Próximo Acompanhamento em</source>
        <translation>Próximo Seguimiento el</translation>
    </message>
</context>
<context>
    <name>TCF_Titulo_Receber_Novo_Detalhe_Instrucao</name>
    <message>
        <source>Detalhes Instrução</source>
        <translation>Detalles Instrucción</translation>
    </message>
    <message>
        <source>Data</source>
        <translation>Fecha</translation>
    </message>
    <message>
        <source>Instrução</source>
        <translation>Instrucción</translation>
    </message>
    <message>
        <source>Complemento</source>
        <translation>Complemento</translation>
    </message>
    <message>
        <source>Observação</source>
        <translation>Observación</translation>
    </message>
</context>
<context>
    <name>TCF_Titulo_Receber_Novo_Observacao_Instrucao</name>
    <message>
        <source>Observação Instrução</source>
        <translation>Observación Instrucción</translation>
    </message>
    <message>
        <source>&amp;Sair</source>
        <translation>&amp;Salir</translation>
    </message>
</context>
<context>
    <name>TF_Titulo_Receber_Novo_Detalhe_Instrucao</name>
    <message>
        <source>Operação não permitida! Usuário: </source>
        <translation>¡Operación no permitida! Usuario: </translation>
    </message>
    <message>
        <source>, não tem permissão na instrução de cobrança: </source>
        <translation>, no tiene permiso en la instrucción de cobro: </translation>
    </message>
    <message>
        <source>.  Por favor, verifique</source>
        <translation>.  Por favor, verifique</translation>
    </message>
    <message>
        <source>A instrução de cobrança informada não é válida.</source>
        <translation>La instrucción de cobro informada no es válida.</translation>
    </message>
</context>
<context>
    <name>TituloReceberRegras</name>
    <message>
        <source>Não é possível incluir títulos com a Origem Faturamento!</source>
        <translation>¡No es posible incluir títulos con Origen Facturación!</translation>
    </message>
    <message>
        <source>A Conta Contábil deve pertencer a um grupo do tipo &apos;Receitas&apos; ou &apos;Não Operacionais&apos; !</source>
        <translation>¡La Cuenta Contable debe pertenecer a un grupo del tipo &apos;Ingresos&apos; o &apos;No Operacionales&apos;!</translation>
    </message>
    <message>
        <source>O empenho deve pertencer a um grupo de empenho do tipo &apos;Receitas&apos; ou &apos;Não Operacionais&apos; !</source>
        <translation>¡El compromiso debe pertenecer a un grupo del tipo &apos;Ingresos&apos; o &apos;No Operacionales&apos;!</translation>
    </message>
    <message>
        <source>Data de Emissão não permitida!</source>
        <translation>¡Fecha de Emisión no permitida!</translation>
    </message>
    <message>
        <source> Informe uma data entre </source>
        <translation> Informe una fecha entre </translation>
    </message>
    <message>
        <source> e </source>
        <translation> y </translation>
    </message>
    <message>
        <source>Atenção</source>
        <translation>Atención</translation>
    </message>
    <message>
        <source>Objeto de Custo Obrigatório</source>
        <translation>Objeto de Costo Obligatorio</translation>
    </message>
    <message>
        <source>Objeto de Custo não permitido para esta Conta Contábil! Verificar Tabela de Rateio! </source>
        <translation>¡Objeto de Costo no permitido para esta Cuenta Contable! ¡Verifique la Tabla de Prorrateo! </translation>
    </message>
    <message>
        <source>Conta Contábil inválida, não pertencente á empresa ou não visível no Módulo Financeiro! É necessário configurá-la no cadastro de Plano de Contas! </source>
        <translation>¡Cuenta Contable inválida, no perteneciente a la empresa o no visible en el Módulo Financiero! ¡Es necesario configurarla en el registro del Plan de Cuentas! </translation>
    </message>
    <message>
        <source>Este título pertence a um Adiantamento de Fornecedores do dia </source>
        <translation>Este título pertenece a un Anticipo de Proveedores del día </translation>
    </message>
    <message>
        <source>.A somatória dos ressarcimentos: </source>
        <translation>.La suma de los resarcimientos: </translation>
    </message>
    <message>
        <source> com valor compensado :</source>
        <translation> con valor compensado :</translation>
    </message>
    <message>
        <source>, ultrapassa o valor do adiantamento:</source>
        <translation>, supera el valor del anticipo:</translation>
    </message>
    <message>
        <source>. Por Favor, verifique!</source>
        <translation>. ¡Por Favor, verifique!</translation>
    </message>
</context>
<context>
    <name>receivables</name>
    <message>
        <source>Título a Receber Manual</source>
        <translation>Título a Cobrar Manual</translation>
    </message>
    <message>
        <source>Usuário: </source>
        <translation>Usuario: </translation>
    </message>
    <message>
        <source>Não Existe dados para ser impresso.</source>
        <translation>No existen datos para imprimir.</translation>
    </message>
    <message>
        <source>Não foi possível criar a pasta temporária do relatório.</source>
        <translation>No fue posible crear la carpeta temporal del informe.</translation>
    </message>
    <message>
        <source>Não foi possível ler o relatório </source>
        <translation>No fue posible leer el informe </translation>
    </message>
</context>
<context>
    <name>TCF_GerarParcelasContasReceber</name>
    <message>
        <source>Gerar Parcelas Contas Receber</source>
        <translation>Generar Cuotas Cuentas a Cobrar</translation>
    </message>
    <message>
        <source>&amp;Gerar</source>
        <translation>&amp;Generar</translation>
    </message>
    <message>
        <source>Gera as parcelas</source>
        <translation>Genera las cuotas</translation>
    </message>
    <message>
        <source>Parcelas</source>
        <translation>Cuotas</translation>
    </message>
    <message>
        <source>Valor Parcela</source>
        <translation>Valor Cuota</translation>
    </message>
    <message>
        <source>Método</source>
        <translation>Método</translation>
    </message>
    <message>
        <source>Fixo</source>
        <translation>Fijo</translation>
    </message>
    <message>
        <source>Projeção Dias</source>
        <translation>Proyección Días</translation>
    </message>
    <message>
        <source>Vencimento</source>
        <translation>Vencimiento</translation>
    </message>
    <message>
        <source>Prazo</source>
        <translation>Plazo</translation>
    </message>
</context>
<context>
    <name>TF_GerarParcelasContasReceber</name>
    <message>
        <source>Digite a quantidade de parcelas !</source>
        <translation>¡Digite la cantidad de cuotas!</translation>
    </message>
    <message>
        <source>Confirma a criação das parcelas?</source>
        <translation>¿Confirma la creación de las cuotas?</translation>
    </message>
    <message>
        <source>Operação não permitida! Já existe um título a receber com este mesmo número, cliente, data emissão, espécie e empresa!</source>
        <translation>¡Operación no permitida! Ya existe un título a cobrar con este mismo número, cliente, fecha de emisión, especie y empresa!</translation>
    </message>
    <message>
        <source>Parcelas geradas com sucesso !</source>
        <translation>¡Cuotas generadas con éxito!</translation>
    </message>
</context>
<context>
    <name>TCF_Instrucao_Titulo</name>
    <message>
        <source>Todos os Títulos de Pastas Fechadas</source>
        <translation>Todos los Títulos de Carpetas Cerradas</translation>
    </message>
    <message>
        <source>Espécie</source>
        <translation>Especie</translation>
    </message>
    <message>
        <source>Pesquisar e &amp;Incluir</source>
        <translation>Buscar e &amp;Incluir</translation>
    </message>
    <message>
        <source>Agência</source>
        <translation>Agencia</translation>
    </message>
    <message>
        <source>Vencimento</source>
        <translation>Vencimiento</translation>
    </message>
    <message>
        <source>Instrução</source>
        <translation>Instrucción</translation>
    </message>
    <message>
        <source>Complemento</source>
        <translation>Complemento</translation>
    </message>
    <message>
        <source>Observação</source>
        <translation>Observación</translation>
    </message>
    <message>
        <source>Instruções</source>
        <translation>Instrucciones</translation>
    </message>
    <message>
        <source>&amp;Confirmar</source>
        <translation>&amp;Confirmar</translation>
    </message>
    <message>
        <source>Confirmar operação</source>
        <translation>Confirmar operación</translation>
    </message>
    <message>
        <source>Ins&amp;trução</source>
        <translation>Ins&amp;trucción</translation>
    </message>
    <message>
        <source>Espécie Co&amp;brança</source>
        <translation>Especie Co&amp;bro</translation>
    </message>
    <message>
        <source>Local </source>
        <translation>Local </translation>
    </message>
    <message>
        <source>Conta Corrente </source>
        <translation>Cuenta Corriente </translation>
    </message>
    <message>
        <source>Banco</source>
        <translation>Banco</translation>
    </message>
    <message>
        <source>E&amp;mpresa</source>
        <translation>E&amp;mpresa</translation>
    </message>
    <message>
        <source>Filtro</source>
        <translation>Filtro</translation>
    </message>
    <message>
        <source>&amp;Maiúsculas</source>
        <translation>&amp;Mayúsculas</translation>
    </message>
    <message>
        <source>Mi&amp;núsculas</source>
        <translation>Mi&amp;núsculas</translation>
    </message>
    <message>
        <source>&amp;Idêntico</source>
        <translation>&amp;Idéntico</translation>
    </message>
    <message>
        <source>Período</source>
        <translation>Período</translation>
    </message>
    <message>
        <source>Emissão</source>
        <translation>Emisión</translation>
    </message>
    <message>
        <source>&amp;Pesquisar</source>
        <translation>&amp;Buscar</translation>
    </message>
    <message>
        <source>Selecionar &amp;Todos</source>
        <translation>Seleccionar &amp;Todos</translation>
    </message>
    <message>
        <source>&amp;Adiciona</source>
        <translation>&amp;Agrega</translation>
    </message>
    <message>
        <source>&amp;Remove</source>
        <translation>&amp;Quita</translation>
    </message>
    <message>
        <source>Chave</source>
        <translation>Clave</translation>
    </message>
    <message>
        <source>Numero</source>
        <translation>Número</translation>
    </message>
    <message>
        <source>Empresa</source>
        <translation>Empresa</translation>
    </message>
    <message>
        <source>Especie</source>
        <translation>Especie</translation>
    </message>
    <message>
        <source>Favorecido</source>
        <translation>Favorecido</translation>
    </message>
    <message>
        <source>Valor</source>
        <translation>Valor</translation>
    </message>
    <message>
        <source>Origem</source>
        <translation>Origen</translation>
    </message>
    <message>
        <source>No Título Banco</source>
        <translation>Nº Título Banco</translation>
    </message>
    <message>
        <source>Número</source>
        <translation>Número</translation>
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
        <translation>Detalles Instrucción</translation>
    </message>
    <message>
        <source>Complemento</source>
        <translation>Complemento</translation>
    </message>
    <message>
        <source>Data</source>
        <translation>Fecha</translation>
    </message>
    <message>
        <source>Observação</source>
        <translation>Observación</translation>
    </message>
</context>
<context>
    <name>TF_Instrucao_Titulo</name>
    <message>
        <source>Valor da Instrução (R$ </source>
        <translation>Valor de la Instrucción (R$ </translation>
    </message>
    <message>
        <source>) não confere com o Valor Total da Devolução (R$ </source>
        <translation>) no coincide con el Valor Total de la Devolución (R$ </translation>
    </message>
    <message>
        <source>). Deseja Continuar!</source>
        <translation>). ¡Desea Continuar!</translation>
    </message>
    <message>
        <source>.:: Atenção ::.</source>
        <translation>.:: Atención ::.</translation>
    </message>
    <message>
        <source>&lt;Todas&gt;</source>
        <translation>&lt;Todas&gt;</translation>
    </message>
    <message>
        <source>&lt; Nenhum &gt;</source>
        <translation>&lt; Ninguno &gt;</translation>
    </message>
    <message>
        <source>Instrução cobrança inválida !</source>
        <translation>¡Instrucción de cobro inválida!</translation>
    </message>
    <message>
        <source>É necessário selecionar uma Espécie Cobrança!</source>
        <translation>¡Es necesario seleccionar una Especie de Cobro!</translation>
    </message>
    <message>
        <source>Empresa Local não cadastrada!</source>
        <translation>¡Empresa Local no registrada!</translation>
    </message>
    <message>
        <source>Informe a Epécie de Cobrança!</source>
        <translation>¡Informe la Especie de Cobro!</translation>
    </message>
    <message>
        <source>Espécie de Cobrança não cadastrada!</source>
        <translation>¡Especie de Cobro no registrada!</translation>
    </message>
    <message>
        <source>Banco não informado na Epécie de Cobrança!</source>
        <translation>¡Banco no informado en la Especie de Cobro!</translation>
    </message>
    <message>
        <source>Informe a Empresa Local!</source>
        <translation>¡Informe la Empresa Local!</translation>
    </message>
    <message>
        <source>Conta Corrente não Informada!</source>
        <translation>¡Cuenta Corriente no Informada!</translation>
    </message>
    <message>
        <source>Preenchimento obrigatório para Instruções de alteração de Espécie de Cobrança.</source>
        <translation>Llenado obligatorio para Instrucciones de alteración de Especie de Cobro.</translation>
    </message>
    <message>
        <source>Conta Corrente não cadastrada ou não pertence ao banco da Espécie de Cobrança!</source>
        <translation>¡Cuenta Corriente no registrada o no pertenece al banco de la Especie de Cobro!</translation>
    </message>
    <message>
        <source>Operação confirmada !</source>
        <translation>¡Operación confirmada!</translation>
    </message>
</context>
<context>
    <name>TF_Instrucao_Titulo_Detalhe</name>
    <message>
        <source>Data inválida. Por favor, verifique!</source>
        <translation>Fecha inválida. ¡Por favor, verifique!</translation>
    </message>
    <message>
        <source>Não são permitidos valores negativos!</source>
        <translation>¡No se permiten valores negativos!</translation>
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
        <translation> Actual  -&gt; </translation>
    </message>
    <message>
        <source> Limite -&gt; </source>
        <translation> Límite -&gt; </translation>
    </message>
    <message>
        <source>Entre em contato com o Banco </source>
        <translation>Contacte al Banco </translation>
    </message>
    <message>
        <source>, para obter uma nova faixa.</source>
        <translation>, para obtener un nuevo rango.</translation>
    </message>
    <message>
        <source>A faixa de nosso-número </source>
        <translation>El rango de nosso-número </translation>
    </message>
    <message>
        <source>acabou!</source>
        <translation>¡se agotó!</translation>
    </message>
    <message>
        <source>da conta corrente </source>
        <translation>de la cuenta corriente </translation>
    </message>
    <message>
        <source> acabou!</source>
        <translation> ¡se agotó!</translation>
    </message>
    <message>
        <source>A faixa de nosso-número atual </source>
        <translation>El rango de nosso-número actual </translation>
    </message>
    <message>
        <source>está acabando!!</source>
        <translation>¡¡se está agotando!!</translation>
    </message>
    <message>
        <source> está acabando!!</source>
        <translation> ¡¡se está agotando!!</translation>
    </message>
</context>
<context>
    <name>TCF_MensagemNossoNumero</name>
    <message>
        <source>Limite da Faixa de Nosso Número atingido ...</source>
        <translation>Límite del Rango de Nosso Número alcanzado ...</translation>
    </message>
    <message>
        <source>&amp;Ok</source>
        <translation>&amp;Ok</translation>
    </message>
    <message>
        <source>Observação: Caso não deseje visualizar esta mensagem até que se atualize 
a Faixa de números válidos, acesse o cadastro de Contas Correntes 
e desmarque a opção de &quot;Exibir aviso de término da faixa&quot;.</source>
        <translation>Observación: Si no desea ver este mensaje hasta que se actualice 
el Rango de números válidos, acceda al registro de Cuentas Corrientes 
y desmarque la opción &quot;Exibir aviso de término da faixa&quot;.</translation>
    </message>
</context>
<context>
    <name>TLayoutBoleto</name>
    <message>
        <source>O nosso número</source>
        <translation>El nosso número</translation>
    </message>
    <message>
        <source>A agência</source>
        <translation>La agencia</translation>
    </message>
    <message>
        <source>Nosso número %1 longo demais para a Caixa.</source>
        <translation>Nosso número %1 demasiado largo para la Caixa.</translation>
    </message>
    <message>
        <source>Nosso número %1 longo demais para o Sicredi.</source>
        <translation>Nosso número %1 demasiado largo para el Sicredi.</translation>
    </message>
    <message>
        <source>%1 %2 tem mais de %3 dígitos: o leiaute do banco %4 usa %3.</source>
        <translation>%1 %2 tiene más de %3 dígitos: el diseño del banco %4 usa %3.</translation>
    </message>
    <message>
        <source>O código do beneficiário</source>
        <translation>El código del beneficiario</translation>
    </message>
    <message>
        <source>A cooperativa</source>
        <translation>La cooperativa</translation>
    </message>
    <message>
        <source>O posto</source>
        <translation>El puesto</translation>
    </message>
    <message>
        <source>O banco %1 não tem leiaute de boleto: não é possível gerar o código de barras.</source>
        <translation>El banco %1 no tiene diseño de boleto: no es posible generar el código de barras.</translation>
    </message>
    <message>
        <source>Convênio do Banco do Brasil &quot;%1&quot; com %2 dígitos: o banco usa convênios de 4, 6 ou 7 dígitos.</source>
        <translation>Convenio del Banco do Brasil &quot;%1&quot; con %2 dígitos: el banco usa convenios de 4, 6 o 7 dígitos.</translation>
    </message>
    <message>
        <source>Nosso número %1 longo demais para o convênio %2 do Banco do Brasil.</source>
        <translation>Nosso número %1 demasiado largo para el convenio %2 del Banco do Brasil.</translation>
    </message>
    <message>
        <source>(+) Mora/Multa</source>
        <translation>(+) Mora/Multa</translation>
    </message>
    <message>
        <source>(+) Outros Acréscimos</source>
        <translation>(+) Otros Recargos</translation>
    </message>
    <message>
        <source>(-) Desconto/Abatimento</source>
        <translation>(-) Descuento/Rebaja</translation>
    </message>
    <message>
        <source>(-) Outras Deduções</source>
        <translation>(-) Otras Deducciones</translation>
    </message>
    <message>
        <source>(=) Valor Cobrado</source>
        <translation>(=) Valor Cobrado</translation>
    </message>
    <message>
        <source>(=) Valor do Documento</source>
        <translation>(=) Valor del Documento</translation>
    </message>
    <message>
        <source>Aceite</source>
        <translation>Aceptación</translation>
    </message>
    <message>
        <source>Agência/Código Beneficiário</source>
        <translation>Agencia/Código Beneficiario</translation>
    </message>
    <message>
        <source>Autenticação Mecânica - Ficha de Compensação</source>
        <translation>Autenticación Mecánica - Ficha de Compensación</translation>
    </message>
    <message>
        <source>Autenticação Mecânica</source>
        <translation>Autenticación Mecánica</translation>
    </message>
    <message>
        <source>Beneficiário</source>
        <translation>Beneficiario</translation>
    </message>
    <message>
        <source>Boleto </source>
        <translation>Boleto </translation>
    </message>
    <message>
        <source>Campo livre do boleto com %1 dígitos (banco %2).</source>
        <translation>Campo libre del boleto con %1 dígitos (banco %2).</translation>
    </message>
    <message>
        <source>Carteira</source>
        <translation>Cartera</translation>
    </message>
    <message>
        <source>Corte na linha pontilhada</source>
        <translation>Corte en la línea punteada</translation>
    </message>
    <message>
        <source>Data Juliana</source>
        <translation>Fecha Juliana</translation>
    </message>
    <message>
        <source>Data Processamento</source>
        <translation>Fecha Procesamiento</translation>
    </message>
    <message>
        <source>Data do Documento</source>
        <translation>Fecha del Documento</translation>
    </message>
    <message>
        <source>Espécie Doc.</source>
        <translation>Especie Doc.</translation>
    </message>
    <message>
        <source>Espécie</source>
        <translation>Especie</translation>
    </message>
    <message>
        <source>Instruções (Texto de responsabilidade do beneficiário)</source>
        <translation>Instrucciones (Texto de responsabilidad del beneficiario)</translation>
    </message>
    <message>
        <source>Local de Pagamento</source>
        <translation>Lugar de Pago</translation>
    </message>
    <message>
        <source>N</source>
        <translation>N</translation>
    </message>
    <message>
        <source>Nosso Número</source>
        <translation>Nuestro Número</translation>
    </message>
    <message>
        <source>Nº do Documento</source>
        <translation>Nº del Documento</translation>
    </message>
    <message>
        <source>Pagador</source>
        <translation>Pagador</translation>
    </message>
    <message>
        <source>Parcela</source>
        <translation>Cuota</translation>
    </message>
    <message>
        <source>R$</source>
        <translation>R$</translation>
    </message>
    <message>
        <source>Recibo do Pagador</source>
        <translation>Recibo del Pagador</translation>
    </message>
    <message>
        <source>S</source>
        <translation>S</translation>
    </message>
    <message>
        <source>Sacador/Avalista: </source>
        <translation>Librador/Avalista: </translation>
    </message>
    <message>
        <source>Uso do Banco</source>
        <translation>Uso del Banco</translation>
    </message>
    <message>
        <source>Valor do boleto fora do limite do código de barras.</source>
        <translation>Valor del boleto fuera del límite del código de barras.</translation>
    </message>
    <message>
        <source>Vencimento</source>
        <translation>Vencimiento</translation>
    </message>
    <message>
        <source>A conta</source>
        <translation>La cuenta</translation>
    </message>
    <message>
        <source>A carteira</source>
        <translation>La cartera</translation>
    </message>
    <message>
        <source>A operação</source>
        <translation>La operación</translation>
    </message>
    <message>
        <source>A operação do beneficiário com o banco %1 não está informada na conta.</source>
        <translation>La operación del beneficiario con el banco %1 no está informada en la cuenta.</translation>
    </message>
    <message>
        <source>O leiaute de boleto do banco Safra é só de cobrança registrada: a espécie de cobrança do título não é registrada.</source>
        <translation>El diseño de boleto del banco Safra es solo de cobranza registrada: la especie de cobranza del título no es registrada.</translation>
    </message>
    <message>
        <source>O nosso número do HSBC ligado ao vencimento pede a data de vencimento.</source>
        <translation>El nosso número del HSBC ligado al vencimiento pide la fecha de vencimiento.</translation>
    </message>
</context>
<context>
    <name>TF_eDocImpressaoBoleto</name>
    <message>
        <source>DATA DE EMISSÃO:</source>
        <translation>FECHA DE EMISIÓN:</translation>
    </message>
    <message>
        <source>Para uso da Instituição Financeira</source>
        <translation>Para uso de la Institución Financiera</translation>
    </message>
    <message>
        <source>F A T U R A</source>
        <translation>F A C T U R A</translation>
    </message>
    <message>
        <source>Valor R$</source>
        <translation>Valor R$</translation>
    </message>
    <message>
        <source>Número</source>
        <translation>Número</translation>
    </message>
    <message>
        <source>D U P L I C A T A</source>
        <translation>D U P L I C A T A</translation>
    </message>
    <message>
        <source>N° Ordem</source>
        <translation>N° Orden</translation>
    </message>
    <message>
        <source>VENCIMENTO</source>
        <translation>VENCIMIENTO</translation>
    </message>
    <message>
        <source>Desconto de </source>
        <translation>Descuento de </translation>
    </message>
    <message>
        <source>até</source>
        <translation>hasta</translation>
    </message>
    <message>
        <source>Nome Sacado:</source>
        <translation>Nombre Librado:</translation>
    </message>
    <message>
        <source>Endereço:</source>
        <translation>Dirección:</translation>
    </message>
    <message>
        <source>Município:</source>
        <translation>Municipio:</translation>
    </message>
    <message>
        <source>Estado:</source>
        <translation>Estado:</translation>
    </message>
    <message>
        <source>Cep:</source>
        <translation>CP:</translation>
    </message>
    <message>
        <source>Praça Pagto.:</source>
        <translation>Plaza Pago:</translation>
    </message>
    <message>
        <source>Insc. CNPJ N°:</source>
        <translation>Insc. CNPJ N°:</translation>
    </message>
    <message>
        <source>Inscr. Est. N°:</source>
        <translation>Inscr. Est. N°:</translation>
    </message>
    <message>
        <source>VALOR POR</source>
        <translation>VALOR EN</translation>
    </message>
    <message>
        <source>EXTENSO</source>
        <translation>LETRAS</translation>
    </message>
    <message>
        <source>Em ______/_______/_______</source>
        <translation>En ______/_______/_______</translation>
    </message>
    <message>
        <source>Data do Aceite</source>
        <translation>Fecha de Aceptación</translation>
    </message>
    <message>
        <source>Assinatura do Sacado</source>
        <translation>Firma del Librado</translation>
    </message>
    <message>
        <source>Assinatura do emitente</source>
        <translation>Firma del emisor</translation>
    </message>
    <message>
        <source>Duplicata</source>
        <translation>Duplicata</translation>
    </message>
    <message>
        <source>1ª Via</source>
        <translation>1ª Copia</translation>
    </message>
    <message>
        <source>2ª Via</source>
        <translation>2ª Copia</translation>
    </message>
    <message>
        <source>Esta empresa não está com parâmetros de Notificação configurados.</source>
        <translation>Esta empresa no tiene parámetros de Notificación configurados.</translation>
    </message>
    <message>
        <source>ATENÇÃO! Esta empresa não está com parâmetros de Notificação configurados.</source>
        <translation>¡ATENCIÓN! Esta empresa no tiene parámetros de Notificación configurados.</translation>
    </message>
    <message>
        <source>É necessário informar o email do remetente(Processo Notificação 1) para a NFe </source>
        <translation>Es necesario informar el correo del remitente(Proceso Notificación 1) para la NFe </translation>
    </message>
    <message>
        <source> série </source>
        <translation> serie </translation>
    </message>
    <message>
        <source>É necessário informar o email do destinatário(Grupo Financeiro dos emails da Entidade) para a NFe </source>
        <translation>Es necesario informar el correo del destinatario(Grupo Financiero de los correos de la Entidad) para la NFe </translation>
    </message>
    <message>
        <source>Detalhe Nota Faturada</source>
        <translation>Detalle Nota Facturada</translation>
    </message>
    <message>
        <source>&amp;Impressão</source>
        <translation>&amp;Impresión</translation>
    </message>
    <message>
        <source>Não há boletos a serem impressos!</source>
        <translation>¡No hay boletos para imprimir!</translation>
    </message>
    <message>
        <source>O título referente a nota </source>
        <translation>El título referente a la nota </translation>
    </message>
    <message>
        <source> não esta relacionado a nenhum banco!</source>
        <translation> no está relacionado a ningún banco!</translation>
    </message>
    <message>
        <source>Não existe Conta Corrente cadastrada no título e nenhuma conta default neste banco!</source>
        <translation>¡No existe Cuenta Corriente registrada en el título ni cuenta por defecto en este banco!</translation>
    </message>
    <message>
        <source>É necessário Registrar as Dlls PDFSplitMerge.DLL e pdfkit.dll! Por favor, contacte o Setor de T.I. </source>
        <translation>¡Es necesario registrar las Dlls PDFSplitMerge.DLL y pdfkit.dll! Por favor, contacte al Sector de T.I. </translation>
    </message>
    <message>
        <source>Atenção! Não é permitido gerar Boleto de Títulos a Receber originados de Notas de Saída não autorizada!</source>
        <translation>¡Atención! ¡No se permite generar Boleto de Títulos a Cobrar originados de Notas de Salida no autorizadas!</translation>
    </message>
    <message>
        <source>Chave inválida! Não é possível gerar o boleto porque a parametrização homologada foi alterada!</source>
        <translation>¡Clave inválida! No es posible generar el boleto porque la parametrización homologada fue alterada!</translation>
    </message>
    <message>
        <source>APÓS O VENCIMENTO PAGUE SOMENTE NO ITAÚ</source>
        <translation>DESPUÉS DEL VENCIMIENTO PAGUE SOLAMENTE EN ITAÚ</translation>
    </message>
    <message>
        <source> Conceder Abatimento de R$</source>
        <translation> Conceder Rebaja de R$</translation>
    </message>
    <message>
        <source> sobre o Valor do Título</source>
        <translation> sobre el Valor del Título</translation>
    </message>
    <message>
        <source>Sujeito a Protesto após </source>
        <translation>Sujeto a Protesto después de </translation>
    </message>
    <message>
        <source> dias do Vencimento</source>
        <translation> días del Vencimiento</translation>
    </message>
    <message>
        <source>PROTESTAR APOS 05 DIAS CORRIDOS DO VENCIMENTO</source>
        <translation>PROTESTAR DESPUÉS DE 05 DÍAS CORRIDOS DEL VENCIMIENTO</translation>
    </message>
    <message>
        <source>PROTESTAR APOS 20 DIAS CORRIDOS DO VENCIMENTO</source>
        <translation>PROTESTAR DESPUÉS DE 20 DÍAS CORRIDOS DEL VENCIMIENTO</translation>
    </message>
    <message>
        <source>C.N.P.J./CEDENTE - </source>
        <translation>C.N.P.J./CEDENTE - </translation>
    </message>
    <message>
        <source>) (NF: </source>
        <translation>) (NF: </translation>
    </message>
    <message>
        <source>Após o vencimento cobrar R$</source>
        <translation>Después del vencimiento cobrar R$</translation>
    </message>
    <message>
        <source> diários, referentes a mora.</source>
        <translation> diarios, referentes a mora.</translation>
    </message>
    <message>
        <source>Crédito empenhado ao banco BBM o pagamento somente pode ser feito por este boleto.</source>
        <translation>Crédito comprometido con el banco BBM, el pago solamente puede hacerse por este boleto.</translation>
    </message>
    <message>
        <source>Apos o vencimento cobrar </source>
        <translation>Después del vencimiento cobrar </translation>
    </message>
    <message>
        <source>Sujeito a protesto apos 05 dias do vencimento</source>
        <translation>Sujeto a protesto después de 05 días del vencimiento</translation>
    </message>
    <message>
        <source>***Ordem de pagamento nao quita o boleto***</source>
        <translation>***Orden de pago no liquida el boleto***</translation>
    </message>
    <message>
        <source>Sujeito a protesto apos 03 dias do vencimento</source>
        <translation>Sujeto a protesto después de 03 días del vencimiento</translation>
    </message>
    <message>
        <source>ESTE BOLETO DESTINA-SE A PAGAMENTO EXCLUSIVO ATÉ A DATA EXPRESSA NO CAMPO VENCIMENTO.</source>
        <translation>ESTE BOLETO SE DESTINA A PAGO EXCLUSIVO HASTA LA FECHA EXPRESADA EN EL CAMPO VENCIMIENTO.</translation>
    </message>
    <message>
        <source>VALOR COBRADO ATUALIZADO COM JUROS, MULTA E DEDUÇÕES DEVIDOS.</source>
        <translation>VALOR COBRADO ACTUALIZADO CON INTERESES, MULTA Y DEDUCCIONES DEBIDOS.</translation>
    </message>
    <message>
        <source>Não foi possível ler o boleto gerado: </source>
        <translation>No fue posible leer el boleto generado: </translation>
    </message>
    <message>
        <source>Nenhum Boleto a Ser Impresso!</source>
        <translation>¡Ningún Boleto para Imprimir!</translation>
    </message>
    <message>
        <source>É necessário informar o caminho das imagens nos Parâmetros Financeiro!</source>
        <translation>¡Es necesario informar la ruta de las imágenes en los Parámetros Financieros!</translation>
    </message>
    <message>
        <source>É necessário informar o caminho das imagens nos Parâmetros Financeiro! </source>
        <translation>¡Es necesario informar la ruta de las imágenes en los Parámetros Financieros! </translation>
    </message>
    <message>
        <source>Boleto de Cobrança</source>
        <translation>Boleto de Cobranza</translation>
    </message>
    <message>
        <source>Nosso Número em branco ou Inválido (</source>
        <translation>Nosso Número en blanco o Inválido (</translation>
    </message>
</context>
<context>
    <name>receivables::boleto</name>
    <message>
        <source>Recibo do Pagador</source>
        <translation>Recibo del Pagador</translation>
    </message>
    <message>
        <source>Local de Pagamento</source>
        <translation>Lugar de Pago</translation>
    </message>
    <message>
        <source>Vencimento</source>
        <translation>Vencimiento</translation>
    </message>
    <message>
        <source>Beneficiário</source>
        <translation>Beneficiario</translation>
    </message>
    <message>
        <source>Agência/Código Beneficiário</source>
        <translation>Agencia/Código Beneficiario</translation>
    </message>
    <message>
        <source>Data do Documento</source>
        <translation>Fecha del Documento</translation>
    </message>
    <message>
        <source>Nº do Documento</source>
        <translation>Nº del Documento</translation>
    </message>
    <message>
        <source>Espécie Doc.</source>
        <translation>Especie Doc.</translation>
    </message>
    <message>
        <source>Aceite</source>
        <translation>Aceptación</translation>
    </message>
    <message>
        <source>S</source>
        <translation>S</translation>
    </message>
    <message>
        <source>N</source>
        <translation>N</translation>
    </message>
    <message>
        <source>Data Processamento</source>
        <translation>Fecha Procesamiento</translation>
    </message>
    <message>
        <source>Nosso Número</source>
        <translation>Nosso Número</translation>
    </message>
    <message>
        <source>Uso do Banco</source>
        <translation>Uso del Banco</translation>
    </message>
    <message>
        <source>Carteira</source>
        <translation>Cartera</translation>
    </message>
    <message>
        <source>Espécie</source>
        <translation>Especie</translation>
    </message>
    <message>
        <source>R$</source>
        <translation>R$</translation>
    </message>
    <message>
        <source>Parcela</source>
        <translation>Cuota</translation>
    </message>
    <message>
        <source>Data Juliana</source>
        <translation>Fecha Juliana</translation>
    </message>
    <message>
        <source>(=) Valor do Documento</source>
        <translation>(=) Valor del Documento</translation>
    </message>
    <message>
        <source>Instruções (Texto de responsabilidade do beneficiário)</source>
        <translation>Instrucciones (Texto de responsabilidad del beneficiario)</translation>
    </message>
    <message>
        <source>(-) Desconto/Abatimento</source>
        <translation>(-) Descuento/Rebaja</translation>
    </message>
    <message>
        <source>(-) Outras Deduções</source>
        <translation>(-) Otras Deducciones</translation>
    </message>
    <message>
        <source>(+) Mora/Multa</source>
        <translation>(+) Mora/Multa</translation>
    </message>
    <message>
        <source>(+) Outros Acréscimos</source>
        <translation>(+) Otros Recargos</translation>
    </message>
    <message>
        <source>(=) Valor Cobrado</source>
        <translation>(=) Valor Cobrado</translation>
    </message>
    <message>
        <source>Pagador</source>
        <translation>Pagador</translation>
    </message>
    <message>
        <source>Sacador/Avalista: </source>
        <translation>Librador/Avalista: </translation>
    </message>
    <message>
        <source>Autenticação Mecânica - Ficha de Compensação</source>
        <translation>Autenticación Mecánica - Ficha de Compensación</translation>
    </message>
    <message>
        <source>Autenticação Mecânica</source>
        <translation>Autenticación Mecánica</translation>
    </message>
    <message>
        <source>Boleto </source>
        <translation>Boleto </translation>
    </message>
    <message>
        <source>Corte na linha pontilhada</source>
        <translation>Corte en la línea punteada</translation>
    </message>
</context>
<context>
    <name>ValidacaoHomologacaoBoleto</name>
    <message>
        <source>Número Documento</source>
        <translation>Número Documento</translation>
    </message>
    <message>
        <source>Impressão Vencimento</source>
        <translation>Impresión Vencimiento</translation>
    </message>
    <message>
        <source>Complemento Cedente</source>
        <translation>Complemento Cedente</translation>
    </message>
    <message>
        <source>Valor Mínimo Boleto</source>
        <translation>Valor Mínimo Boleto</translation>
    </message>
    <message>
        <source>Não Imprimir/Enviar Boleto no Faturamento</source>
        <translation>No Imprimir/Enviar Boleto en la Facturación</translation>
    </message>
    <message>
        <source>Taxa Adicional</source>
        <translation>Tasa Adicional</translation>
    </message>
    <message>
        <source>Mora Diária</source>
        <translation>Mora Diaria</translation>
    </message>
    <message>
        <source>Local Pagamento</source>
        <translation>Lugar de Pago</translation>
    </message>
    <message>
        <source>Carteira</source>
        <translation>Cartera</translation>
    </message>
    <message>
        <source>Carteira Boleto</source>
        <translation>Cartera Boleto</translation>
    </message>
    <message>
        <source>Espécie Boleto</source>
        <translation>Especie Boleto</translation>
    </message>
    <message>
        <source>Nome Cedente</source>
        <translation>Nombre Cedente</translation>
    </message>
    <message>
        <source>Imprime Endereço Cedente</source>
        <translation>Imprime Dirección Cedente</translation>
    </message>
    <message>
        <source>Endereço Cedente</source>
        <translation>Dirección Cedente</translation>
    </message>
    <message>
        <source>Imprime Sacador Avalista</source>
        <translation>Imprime Librador Avalista</translation>
    </message>
    <message>
        <source>Uso Banco</source>
        <translation>Uso Banco</translation>
    </message>
    <message>
        <source>Imprime Dígito Verificador</source>
        <translation>Imprime Dígito Verificador</translation>
    </message>
    <message>
        <source>Seguir Regra Padrão para o Nosso Número</source>
        <translation>Seguir Regla Estándar para el Nosso Número</translation>
    </message>
    <message>
        <source>Aceite</source>
        <translation>Aceptación</translation>
    </message>
    <message>
        <source>Código Cedente Formatado</source>
        <translation>Código Cedente Formateado</translation>
    </message>
    <message>
        <source>Código Cedente</source>
        <translation>Código Cedente</translation>
    </message>
    <message>
        <source>Dígito Cedente</source>
        <translation>Dígito Cedente</translation>
    </message>
    <message>
        <source>Código Empresa Banco</source>
        <translation>Código Empresa Banco</translation>
    </message>
    <message>
        <source>Identificação Empresa</source>
        <translation>Identificación Empresa</translation>
    </message>
    <message>
        <source>Sequencial Conta Corrente Default</source>
        <translation>Secuencial Cuenta Corriente por Defecto</translation>
    </message>
    <message>
        <source>Conta Corrente Default</source>
        <translation>Cuenta Corriente por Defecto</translation>
    </message>
    <message>
        <source>Dígito Conta Corrente Default</source>
        <translation>Dígito Cuenta Corriente por Defecto</translation>
    </message>
    <message>
        <source>Tipo Conta</source>
        <translation>Tipo Cuenta</translation>
    </message>
    <message>
        <source>Multa</source>
        <translation>Multa</translation>
    </message>
    <message>
        <source>Tipo Identificador Boleto</source>
        <translation>Tipo Identificador Boleto</translation>
    </message>
    <message>
        <source>Cobrança Registrada</source>
        <translation>Cobranza Registrada</translation>
    </message>
    <message>
        <source>Tipo Cobrança</source>
        <translation>Tipo Cobranza</translation>
    </message>
    <message>
        <source>CIP</source>
        <translation>CIP</translation>
    </message>
    <message>
        <source>Responsabilidade Boleto</source>
        <translation>Responsabilidad Boleto</translation>
    </message>
    <message>
        <source>Dias Protesto</source>
        <translation>Días Protesto</translation>
    </message>
    <message>
        <source>Convênio Pagamento</source>
        <translation>Convenio Pago</translation>
    </message>
    <message>
        <source>Imprime Linha Digitável no Recibo do Pagador</source>
        <translation>Imprime Línea Digitable en el Recibo del Pagador</translation>
    </message>
    <message>
        <source>Operação DAYCOVAL</source>
        <translation>Operación DAYCOVAL</translation>
    </message>
    <message>
        <source>Código Cedente DAYCOVAL</source>
        <translation>Código Cedente DAYCOVAL</translation>
    </message>
    <message>
        <source>Dígito Cedente DAYCOVAL</source>
        <translation>Dígito Cedente DAYCOVAL</translation>
    </message>
    <message>
        <source>Nome Beneficiário</source>
        <translation>Nombre Beneficiario</translation>
    </message>
    <message>
        <source>Imprime Comprovante Entrega</source>
        <translation>Imprime Comprobante Entrega</translation>
    </message>
    <message>
        <source>Observação</source>
        <translation>Observación</translation>
    </message>
    <message>
        <source>Posto Agência</source>
        <translation>Puesto Agencia</translation>
    </message>
    <message>
        <source>Conta Correspondente</source>
        <translation>Cuenta Corresponsal</translation>
    </message>
    <message>
        <source>Banco Correspondente</source>
        <translation>Banco Corresponsal</translation>
    </message>
    <message>
        <source>Desconto Abatimento Boleto</source>
        <translation>Descuento Rebaja Boleto</translation>
    </message>
    <message>
        <source>Início Faixa</source>
        <translation>Inicio Rango</translation>
    </message>
    <message>
        <source>Fim Faixa</source>
        <translation>Fin Rango</translation>
    </message>
    <message>
        <source>Prefixo/Código Convenio</source>
        <translation>Prefijo/Código Convenio</translation>
    </message>
    <message>
        <source>Quantidade para Aviso</source>
        <translation>Cantidad para Aviso</translation>
    </message>
    <message>
        <source>Exibir Aviso de Término da Faixa</source>
        <translation>Mostrar Aviso de Término del Rango</translation>
    </message>
    <message>
        <source>Agencia Default</source>
        <translation>Agencia por Defecto</translation>
    </message>
    <message>
        <source>Dígito Agência Default</source>
        <translation>Dígito Agencia por Defecto</translation>
    </message>
    <message>
        <source>Agência Correspondente</source>
        <translation>Agencia Corresponsal</translation>
    </message>
    <message>
        <source>Dígito Agência Correspondente</source>
        <translation>Dígito Agencia Corresponsal</translation>
    </message>
    <message>
        <source>Dígito Conta Correspondente</source>
        <translation>Dígito Cuenta Corresponsal</translation>
    </message>
    <message>
        <source>ATENÇÃO! Conta Corrente em Homologação!</source>
        <translation>¡ATENCIÓN! ¡Cuenta Corriente en Homologación!</translation>
    </message>
    <message>
        <source>.:: Advertência ::.</source>
        <translation>.:: Advertencia ::.</translation>
    </message>
    <message>
        <source>ALTERAÇÃO NA QUANTIDADE DE REGISTRO QUE COMPÕEM A CHAVE</source>
        <translation>ALTERACIÓN EN LA CANTIDAD DE REGISTROS QUE COMPONEN LA CLAVE</translation>
    </message>
    <message>
        <source>Houve Alteração na quantidade de registro que compõem a chave de homologação!</source>
        <translation>¡Hubo Alteración en la cantidad de registros que componen la clave de homologación!</translation>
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
        <translation>Divergencias Homologación Boleto</translation>
    </message>
    <message>
        <source>Empresa:</source>
        <translation>Empresa:</translation>
    </message>
    <message>
        <source>Banco:</source>
        <translation>Banco:</translation>
    </message>
    <message>
        <source>Agência:</source>
        <translation>Agencia:</translation>
    </message>
    <message>
        <source>Conta Corrente:</source>
        <translation>Cuenta Corriente:</translation>
    </message>
    <message>
        <source>Espécie Cobrança:</source>
        <translation>Especie Cobranza:</translation>
    </message>
    <message>
        <source>Campo Alterado</source>
        <translation>Campo Alterado</translation>
    </message>
    <message>
        <source>Valor Antigo</source>
        <translation>Valor Anterior</translation>
    </message>
    <message>
        <source>Valor Novo</source>
        <translation>Valor Nuevo</translation>
    </message>
    <message>
        <source>Usuário:</source>
        <translation>Usuario:</translation>
    </message>
    <message>
        <source>Emissão:</source>
        <translation>Emisión:</translation>
    </message>
</context>
<context>
    <name>PlugBoleto</name>
    <message>
        <source>Resposta HTTP %1 do serviço sem o documento esperado: %2</source>
        <translation>Respuesta HTTP %1 del servicio sin el documento esperado: %2</translation>
    </message>
    <message>
        <source>O serviço aceitou o boleto sem devolver o id de integração.</source>
        <translation>El servicio aceptó el boleto sin devolver el id de integración.</translation>
    </message>
    <message>
        <source>O PDF dos boletos não ficou pronto no serviço (protocolo %1).</source>
        <translation>El PDF de los boletos no quedó listo en el servicio (protocolo %1).</translation>
    </message>
    <message>
        <source>Atenção! Boleto em situação de Falha, por favor, verifique os dados do título.</source>
        <translation>¡Atención! Boleto en situación de Falla, por favor, verifique los datos del título.</translation>
    </message>
    <message>
        <source>O serviço de registro de boletos (PlugBoleto) não está configurado na integração.</source>
        <translation>El servicio de registro de boletos (PlugBoleto) no está configurado en la integración.</translation>
    </message>
    <message>
        <source>Ocorreu um erro:</source>
        <translation>Ocurrió un error:</translation>
    </message>
    <message>
        <source>Boleto com título nosso número </source>
        <translation>Boleto con título nosso número </translation>
    </message>
    <message>
        <source> foi incluído.</source>
        <translation> fue incluido.</translation>
    </message>
    <message>
        <source> não foi incluído. </source>
        <translation> no fue incluido. </translation>
    </message>
    <message>
        <source>Verifique os campos Cedente Conta Número, Cedente Código Banco e/ou Cedente Convenio Número. Campos Obrigatórios. </source>
        <translation>Verifique los campos Cedente Cuenta Número, Cedente Código Banco y/o Cedente Convenio Número. Campos Obligatorios. </translation>
    </message>
    <message>
        <source>Boleto com o título nosso número </source>
        <translation>Boleto con el título nosso número </translation>
    </message>
    <message>
        <source> Boleto </source>
        <translation> Boleto </translation>
    </message>
    <message>
        <source> não Gerado, Verifique os campos Cedente Conta Número, </source>
        <translation> no Generado, Verifique los campos Cedente Cuenta Número, </translation>
    </message>
    <message>
        <source>Cedente Código Banco e/ou Cedente Convenio Número. Campos Obrigatórios.</source>
        <translation>Cedente Código Banco y/o Cedente Convenio Número. Campos Obligatorios.</translation>
    </message>
    <message>
        <source>Número do Banco, Conta e/ou Dígito Verificador Inválidos. </source>
        <translation>Número del Banco, Cuenta y/o Dígito Verificador Inválidos. </translation>
    </message>
    <message>
        <source>Erro HTTP %1: %2</source>
        <translation>Error HTTP %1: %2</translation>
    </message>
    <message>
        <source> não Gerado, </source>
        <translation> no Generado, </translation>
    </message>
    <message>
        <source>Não foi possível solicitar os Boletos</source>
        <translation>No fue posible solicitar los Boletos</translation>
    </message>
    <message>
        <source>Não foi possível gravar o arquivo %1.</source>
        <translation>No fue posible grabar el archivo %1.</translation>
    </message>
</context>
<context>
    <name>TCF_Titulo_Receber_Novo_Detalhe_Boleto</name>
    <message>
        <source>Impressão Boleto</source>
        <translation>Impresión Boleto</translation>
    </message>
    <message>
        <source>Data Base</source>
        <translation>Fecha Base</translation>
    </message>
    <message>
        <source>Valor Documento</source>
        <translation>Valor Documento</translation>
    </message>
    <message>
        <source>Valor Original</source>
        <translation>Valor Original</translation>
    </message>
    <message>
        <source>Valor Em Aberto</source>
        <translation>Valor Pendiente</translation>
    </message>
    <message>
        <source>Valor Atualizado</source>
        <translation>Valor Actualizado</translation>
    </message>
    <message>
        <source>Justificativa</source>
        <translation>Justificación</translation>
    </message>
</context>
<context>
    <name>TF_Titulo_Receber_Novo_Detalhe_Boleto</name>
    <message>
        <source>ATENÇÃO: É necessário informar a Data Base. Por favor verifique.</source>
        <translation>ATENCIÓN: Es necesario informar la Fecha Base. Por favor verifique.</translation>
    </message>
    <message>
        <source>ATENÇÃO: A justificativa deverá conter ao menos dez (10) caracteres. Por favor verifique.</source>
        <translation>ATENCIÓN: La justificación deberá contener al menos diez (10) caracteres. Por favor verifique.</translation>
    </message>
    <message>
        <source>A Data Base não pode ser menor que a data de vencimento!</source>
        <translation>¡La Fecha Base no puede ser menor que la fecha de vencimiento!</translation>
    </message>
    <message>
        <source>A Data Base não pode ser menor que a data corrente!</source>
        <translation>¡La Fecha Base no puede ser menor que la fecha actual!</translation>
    </message>
    <message>
        <source>Notificação de Envio de E-mail gerado com sucesso!</source>
        <translation>¡Notificación de Envío de Correo generada con éxito!</translation>
    </message>
    <message>
        <source>Não foi possível gerar a notificação. Verifique se o email do destinatário para o tipo Financeiro está preenchido!</source>
        <translation>No fue posible generar la notificación. ¡Verifique si el correo del destinatario del tipo Financiero está completado!</translation>
    </message>
    <message>
        <source>ATENÇÃO: Ajustificativa deverá conter ao menos dez (10) caracteres. Por favor verifique.</source>
        <translation>ATENCIÓN: La justificación deberá contener al menos diez (10) caracteres. Por favor verifique.</translation>
    </message>
    <message>
        <source>Falha ao gerar Notificação de Envio de E-mail.</source>
        <translation>Falla al generar la Notificación de Envío de Correo.</translation>
    </message>
</context>
<context>
    <name>TCF_Recebimento_Titulo</name>
    <message>
        <source>&amp;Consulta</source>
        <translation>&amp;Consulta</translation>
    </message>
    <message>
        <source>&amp;Modifica</source>
        <translation>&amp;Modifica</translation>
    </message>
    <message>
        <source>&amp;Sair</source>
        <translation>&amp;Salir</translation>
    </message>
    <message>
        <source>Acrésc.</source>
        <translation>Recarg.</translation>
    </message>
    <message>
        <source>Bruto</source>
        <translation>Bruto</translation>
    </message>
    <message>
        <source>C&amp;ancelar</source>
        <translation>C&amp;ancelar</translation>
    </message>
    <message>
        <source>Ca&amp;ncelar</source>
        <translation>Ca&amp;ncelar</translation>
    </message>
    <message>
        <source>Data</source>
        <translation>Fecha</translation>
    </message>
    <message>
        <source>Desc.</source>
        <translation>Desc.</translation>
    </message>
    <message>
        <source>Detalhes do Movimento</source>
        <translation>Detalles del Movimiento</translation>
    </message>
    <message>
        <source>Documento</source>
        <translation>Documento</translation>
    </message>
    <message>
        <source>Esp.</source>
        <translation>Esp.</translation>
    </message>
    <message>
        <source>Histórico</source>
        <translation>Historial</translation>
    </message>
    <message>
        <source>Im&amp;prime</source>
        <translation>Im&amp;prime</translation>
    </message>
    <message>
        <source>Imprime os titulos</source>
        <translation>Imprime los títulos</translation>
    </message>
    <message>
        <source>Líquido</source>
        <translation>Neto</translation>
    </message>
    <message>
        <source>Movimento</source>
        <translation>Movimiento</translation>
    </message>
    <message>
        <source>Quantidade</source>
        <translation>Cantidad</translation>
    </message>
    <message>
        <source>Sacado</source>
        <translation>Deudor</translation>
    </message>
    <message>
        <source>Tipo</source>
        <translation>Tipo</translation>
    </message>
    <message>
        <source>Valor Total</source>
        <translation>Valor Total</translation>
    </message>
    <message>
        <source>Liquidação de Títulos</source>
        <translation>Liquidación de Títulos</translation>
    </message>
    <message>
        <source>&amp;Detalhes</source>
        <translation>&amp;Detalles</translation>
    </message>
    <message>
        <source>Detalhes do título</source>
        <translation>Detalles del título</translation>
    </message>
    <message>
        <source>Executa Consulta</source>
        <translation>Ejecuta Consulta</translation>
    </message>
    <message>
        <source>Local</source>
        <translation>Local</translation>
    </message>
    <message>
        <source>Empresa</source>
        <translation>Empresa</translation>
    </message>
    <message>
        <source>Data Base</source>
        <translation>Fecha Base</translation>
    </message>
    <message>
        <source>Critério</source>
        <translation>Criterio</translation>
    </message>
    <message>
        <source>Chave</source>
        <translation>Clave</translation>
    </message>
    <message>
        <source>Número</source>
        <translation>Número</translation>
    </message>
    <message>
        <source>Código</source>
        <translation>Código</translation>
    </message>
    <message>
        <source>Mês Vencimento</source>
        <translation>Mes Vencimiento</translation>
    </message>
    <message>
        <source>Período</source>
        <translation>Período</translation>
    </message>
    <message>
        <source>&amp;Executa</source>
        <translation>&amp;Ejecuta</translation>
    </message>
    <message>
        <source>Número Título</source>
        <translation>Número Título</translation>
    </message>
    <message>
        <source>Cliente</source>
        <translation>Cliente</translation>
    </message>
    <message>
        <source>Código Barras</source>
        <translation>Código de Barras</translation>
    </message>
    <message>
        <source>Representante</source>
        <translation>Representante</translation>
    </message>
    <message>
        <source>Insere Títulos</source>
        <translation>Inserta Títulos</translation>
    </message>
    <message>
        <source>Títulos Pendentes</source>
        <translation>Títulos Pendientes</translation>
    </message>
    <message>
        <source>Títulos Liquidados</source>
        <translation>Títulos Liquidados</translation>
    </message>
    <message>
        <source>Espécie</source>
        <translation>Especie</translation>
    </message>
    <message>
        <source>Título</source>
        <translation>Título</translation>
    </message>
    <message>
        <source>Favorecido</source>
        <translation>Beneficiario</translation>
    </message>
    <message>
        <source>Vencimento</source>
        <translation>Vencimiento</translation>
    </message>
    <message>
        <source>Valor</source>
        <translation>Valor</translation>
    </message>
    <message>
        <source>Valor Aberto</source>
        <translation>Valor Abierto</translation>
    </message>
    <message>
        <source>Valor Atualizado</source>
        <translation>Valor Actualizado</translation>
    </message>
    <message>
        <source>Tipo Baixa</source>
        <translation>Tipo Baja</translation>
    </message>
    <message>
        <source>&amp;Baixar</source>
        <translation>&amp;Dar de Baja</translation>
    </message>
</context>
<context>
    <name>TCF_Recebimento_Titulo_Banco</name>
    <message>
        <source>Recebimento Título</source>
        <translation>Cobro Título</translation>
    </message>
    <message>
        <source>Conta</source>
        <translation>Cuenta</translation>
    </message>
    <message>
        <source>Banco</source>
        <translation>Banco</translation>
    </message>
    <message>
        <source>Agência</source>
        <translation>Agencia</translation>
    </message>
    <message>
        <source>Histórico</source>
        <translation>Histórico</translation>
    </message>
    <message>
        <source>Espécie</source>
        <translation>Especie</translation>
    </message>
    <message>
        <source>Documento</source>
        <translation>Documento</translation>
    </message>
    <message>
        <source>Data</source>
        <translation>Fecha</translation>
    </message>
    <message>
        <source>Total</source>
        <translation>Total</translation>
    </message>
    <message>
        <source>Títulos Selecionados</source>
        <translation>Títulos Seleccionados</translation>
    </message>
    <message>
        <source>Título</source>
        <translation>Título</translation>
    </message>
    <message>
        <source>Bruto</source>
        <translation>Bruto</translation>
    </message>
    <message>
        <source>Acréscimos</source>
        <translation>Recargos</translation>
    </message>
    <message>
        <source>Descontos</source>
        <translation>Descuentos</translation>
    </message>
    <message>
        <source>Líquido</source>
        <translation>Líquido</translation>
    </message>
    <message>
        <source>Modifica</source>
        <translation>Modifica</translation>
    </message>
    <message>
        <source>Exclui</source>
        <translation>Excluye</translation>
    </message>
    <message>
        <source>&amp;Modifica</source>
        <translation>&amp;Modifica</translation>
    </message>
    <message>
        <source>&amp;Exclui</source>
        <translation>&amp;Excluye</translation>
    </message>
</context>
<context>
    <name>TCF_Recebimento_Titulo_Banco_Detalhe</name>
    <message>
        <source>Detalhes Recebimento Título</source>
        <translation>Detalles Cobro Título</translation>
    </message>
    <message>
        <source>Espécie</source>
        <translation>Especie</translation>
    </message>
    <message>
        <source>Título</source>
        <translation>Título</translation>
    </message>
    <message>
        <source>Vencimento</source>
        <translation>Vencimiento</translation>
    </message>
    <message>
        <source>Valor</source>
        <translation>Valor</translation>
    </message>
    <message>
        <source>Valor em Aberto</source>
        <translation>Valor Abierto</translation>
    </message>
    <message>
        <source>&amp;Bruto</source>
        <translation>&amp;Bruto</translation>
    </message>
    <message>
        <source>&amp;Líquido</source>
        <translation>&amp;Líquido</translation>
    </message>
    <message>
        <source>Acréscimo</source>
        <translation>Recargo</translation>
    </message>
    <message>
        <source>Desconto</source>
        <translation>Descuento</translation>
    </message>
    <message>
        <source>Conta Acréscimo 1</source>
        <translation>Cuenta Recargo 1</translation>
    </message>
    <message>
        <source>Conta Acréscimo 2</source>
        <translation>Cuenta Recargo 2</translation>
    </message>
    <message>
        <source>Conta Desconto 1</source>
        <translation>Cuenta Descuento 1</translation>
    </message>
    <message>
        <source>Conta Desconto 2</source>
        <translation>Cuenta Descuento 2</translation>
    </message>
    <message>
        <source>Data</source>
        <translation>Fecha</translation>
    </message>
    <message>
        <source>Observações</source>
        <translation>Observaciones</translation>
    </message>
</context>
<context>
    <name>TF_Recebimento_Titulo</name>
    <message>
        <source>Deseja Realmente Cancelar a Baixa ?</source>
        <translation>¿Desea Realmente Cancelar la Liquidación?</translation>
    </message>
    <message>
        <source>Número de Conta Corrente Inválido !</source>
        <translation>¡Número de Cuenta Corriente Inválido!</translation>
    </message>
    <message>
        <source>Título receber inexistente nesta empresa ou já liquidado !</source>
        <translation>¡Título a cobrar inexistente en esta empresa o ya liquidado!</translation>
    </message>
    <message>
        <source>Título receber inexistente nesta empresa!</source>
        <translation>¡Título a cobrar inexistente en esta empresa!</translation>
    </message>
    <message>
        <source>Título receber inexistente nesta empresa ou já liquidado!</source>
        <translation>¡Título a cobrar inexistente en esta empresa o ya liquidado!</translation>
    </message>
    <message>
        <source>Data Inicial não pode ser maior que Data Final !</source>
        <translation>¡La Fecha Inicial no puede ser mayor que la Fecha Final!</translation>
    </message>
    <message>
        <source>Tipo de baixa inválida !</source>
        <translation>¡Tipo de baja inválido!</translation>
    </message>
    <message>
        <source>Só serão permitidas os tipos de baixa 'Cheque Pré-Datado', 'Banco', 'Cancelamento', 'Desconto Folha', 'Conversão' e 'A Vista'.</source>
        <translation>Solo se permiten los tipos de baja 'Cheque Prefechado', 'Banco', 'Cancelación', 'Descuento Nómina', 'Conversión' y 'Al Contado'.</translation>
    </message>
    <message>
        <source>O tipo de baixa selecionado não é permitido para a espécie de cobrança do(s) título(s): </source>
        <translation>El tipo de baja seleccionado no está permitido para la especie de cobranza del (de los) título(s): </translation>
    </message>
    <message>
        <source>Atenção! É preciso configurar a tabela de parâmetros financeiros!</source>
        <translation>¡Atención! ¡Es necesario configurar la tabla de parámetros financieros!</translation>
    </message>
    <message>
        <source>ATENÇÃO: Os titulos devem ser do mesmo cliente !</source>
        <translation>ATENCIÓN: ¡Los títulos deben ser del mismo cliente!</translation>
    </message>
</context>
<context>
    <name>TF_Recebimento_Titulo_Banco</name>
    <message>
        <source>Histórico Inexistente !</source>
        <translation>¡Histórico Inexistente!</translation>
    </message>
    <message>
        <source>Número de Conta Corrente Inválido !</source>
        <translation>¡Número de Cuenta Corriente Inválido!</translation>
    </message>
    <message>
        <source>ATENÇÃO: Já existe este nº de documento para esta espécie e conta bancária !</source>
        <translation>ATENCIÓN: ¡Ya existe este nº de documento para esta especie y cuenta bancaria!</translation>
    </message>
    <message>
        <source>Falta Dados !</source>
        <translation>¡Faltan Datos!</translation>
    </message>
    <message>
        <source>Nenhum título a baixar !</source>
        <translation>¡Ningún título para dar de baja!</translation>
    </message>
</context>
<context>
    <name>TF_Recebimento_Titulo_Banco_Detalhe</name>
    <message>
        <source>Falta Conta Acréscimo 1 !</source>
        <translation>¡Falta Cuenta Recargo 1!</translation>
    </message>
    <message>
        <source>Falta Conta Acréscimo 2 !</source>
        <translation>¡Falta Cuenta Recargo 2!</translation>
    </message>
    <message>
        <source>Falta Conta Desconto 1 !</source>
        <translation>¡Falta Cuenta Descuento 1!</translation>
    </message>
    <message>
        <source>Falta Conta Desconto 2 !</source>
        <translation>¡Falta Cuenta Descuento 2!</translation>
    </message>
</context>
<context>
    <name>TCF_Recebimento_Titulo_Cheque</name>
    <message>
        <source>Acréscimos</source>
        <translation>Recargos</translation>
    </message>
    <message>
        <source>Adiciona</source>
        <translation>Agrega</translation>
    </message>
    <message>
        <source>Agência</source>
        <translation>Agencia</translation>
    </message>
    <message>
        <source>Banco</source>
        <translation>Banco</translation>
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
        <translation>Cuenta</translation>
    </message>
    <message>
        <source>Conta para Depósito</source>
        <translation>Cuenta para Depósito</translation>
    </message>
    <message>
        <source>Descontos</source>
        <translation>Descuentos</translation>
    </message>
    <message>
        <source>Detalhes Recebimento</source>
        <translation>Detalles del Cobro</translation>
    </message>
    <message>
        <source>Espécie</source>
        <translation>Especie</translation>
    </message>
    <message>
        <source>Exclui</source>
        <translation>Excluye</translation>
    </message>
    <message>
        <source>Líquido</source>
        <translation>Neto</translation>
    </message>
    <message>
        <source>Modifica</source>
        <translation>Modifica</translation>
    </message>
    <message>
        <source>Sacado</source>
        <translation>Deudor</translation>
    </message>
    <message>
        <source>Total</source>
        <translation>Total</translation>
    </message>
    <message>
        <source>Título</source>
        <translation>Título</translation>
    </message>
    <message>
        <source>Títulos</source>
        <translation>Títulos</translation>
    </message>
    <message>
        <source>Valor</source>
        <translation>Valor</translation>
    </message>
</context>
<context>
    <name>TCF_Recebimento_Titulo_Cheque_Detalhe</name>
    <message>
        <source>Agência</source>
        <translation>Agencia</translation>
    </message>
    <message>
        <source>Banco</source>
        <translation>Banco</translation>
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
        <translation>Cliente</translation>
    </message>
    <message>
        <source>Configurar</source>
        <translation>Configurar</translation>
    </message>
    <message>
        <source>Conta</source>
        <translation>Cuenta</translation>
    </message>
    <message>
        <source>Código de Barras</source>
        <translation>Código de Barras</translation>
    </message>
    <message>
        <source>Detalhe Recebimento Cheque</source>
        <translation>Detalle Cobro Cheque</translation>
    </message>
    <message>
        <source>Empenho</source>
        <translation>Compromiso</translation>
    </message>
    <message>
        <source>Espécie</source>
        <translation>Especie</translation>
    </message>
    <message>
        <source>Leitor</source>
        <translation>Lector</translation>
    </message>
    <message>
        <source>Portador</source>
        <translation>Portador</translation>
    </message>
    <message>
        <source>Valor</source>
        <translation>Valor</translation>
    </message>
    <message>
        <source>Vencimento</source>
        <translation>Vencimiento</translation>
    </message>
    <message>
        <source>Vencimento Original</source>
        <translation>Vencimiento Original</translation>
    </message>
</context>
<context>
    <name>TCF_Recebimento_Titulo_Conversao</name>
    <message>
        <source>&amp;Adiciona</source>
        <translation>&amp;Agrega</translation>
    </message>
    <message>
        <source>&amp;Exclui</source>
        <translation>&amp;Excluye</translation>
    </message>
    <message>
        <source>&amp;Modifica</source>
        <translation>&amp;Modifica</translation>
    </message>
    <message>
        <source>Chave</source>
        <translation>Clave</translation>
    </message>
    <message>
        <source>Cliente</source>
        <translation>Cliente</translation>
    </message>
    <message>
        <source>Destino</source>
        <translation>Destino</translation>
    </message>
    <message>
        <source>Detalhes Recebimento</source>
        <translation>Detalles del Cobro</translation>
    </message>
    <message>
        <source>E&amp;xclui</source>
        <translation>E&amp;xcluye</translation>
    </message>
    <message>
        <source>Empresa</source>
        <translation>Empresa</translation>
    </message>
    <message>
        <source>Espécie</source>
        <translation>Especie</translation>
    </message>
    <message>
        <source>Im&amp;prime</source>
        <translation>Im&amp;prime</translation>
    </message>
    <message>
        <source>Número Titulo</source>
        <translation>Número Título</translation>
    </message>
    <message>
        <source>Número Título</source>
        <translation>Número Título</translation>
    </message>
    <message>
        <source>Origem</source>
        <translation>Origen</translation>
    </message>
    <message>
        <source>Total</source>
        <translation>Total</translation>
    </message>
    <message>
        <source>Valor</source>
        <translation>Valor</translation>
    </message>
    <message>
        <source>Valor Bruto</source>
        <translation>Valor Bruto</translation>
    </message>
    <message>
        <source>Vencimento</source>
        <translation>Vencimiento</translation>
    </message>
</context>
<context>
    <name>TCF_Recebimento_Titulo_Conversao_Detalhe</name>
    <message>
        <source>% Desconto</source>
        <translation>% Descuento</translation>
    </message>
    <message>
        <source>Agente</source>
        <translation>Agente</translation>
    </message>
    <message>
        <source>Banco</source>
        <translation>Banco</translation>
    </message>
    <message>
        <source>Cliente</source>
        <translation>Cliente</translation>
    </message>
    <message>
        <source>Despesas</source>
        <translation>Gastos</translation>
    </message>
    <message>
        <source>Detalhes Recebimento</source>
        <translation>Detalles del Cobro</translation>
    </message>
    <message>
        <source>Emissão</source>
        <translation>Emisión</translation>
    </message>
    <message>
        <source>Empenho</source>
        <translation>Compromiso</translation>
    </message>
    <message>
        <source>Empresa</source>
        <translation>Empresa</translation>
    </message>
    <message>
        <source>Espécie</source>
        <translation>Especie</translation>
    </message>
    <message>
        <source>Espécie Cobrança</source>
        <translation>Especie Cobranza</translation>
    </message>
    <message>
        <source>Local</source>
        <translation>Local</translation>
    </message>
    <message>
        <source>Moeda</source>
        <translation>Moneda</translation>
    </message>
    <message>
        <source>Mora Diária</source>
        <translation>Mora Diaria</translation>
    </message>
    <message>
        <source>Multa</source>
        <translation>Multa</translation>
    </message>
    <message>
        <source>Número</source>
        <translation>Número</translation>
    </message>
    <message>
        <source>Número Banco</source>
        <translation>Número Banco</translation>
    </message>
    <message>
        <source>Observação</source>
        <translation>Observación</translation>
    </message>
    <message>
        <source>Origem</source>
        <translation>Origen</translation>
    </message>
    <message>
        <source>Valor</source>
        <translation>Valor</translation>
    </message>
    <message>
        <source>Vencimento</source>
        <translation>Vencimiento</translation>
    </message>
    <message>
        <source>Vencimento Original</source>
        <translation>Vencimiento Original</translation>
    </message>
</context>
<context>
    <name>TF_RRelatorioNotaPromissoria</name>
    <message>
        <source>Ao (s)</source>
        <translation>El (los)</translation>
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
        <translation>Emisor:</translation>
    </message>
    <message>
        <source>Endereço:</source>
        <translation>Dirección:</translation>
    </message>
    <message>
        <source>Nota Promissória</source>
        <translation>Pagaré</translation>
    </message>
    <message>
        <source>Nota Promissória referente ao(s) Título(s) :</source>
        <translation>Pagaré referente al (los) Título(s) :</translation>
    </message>
    <message>
        <source>Nº</source>
        <translation>Nº</translation>
    </message>
    <message>
        <source>Número Título</source>
        <translation>Número Título</translation>
    </message>
    <message>
        <source>Valor Liquidado</source>
        <translation>Valor Liquidado</translation>
    </message>
    <message>
        <source>Valor Título</source>
        <translation>Valor Título</translation>
    </message>
    <message>
        <source>Vencimento</source>
        <translation>Vencimiento</translation>
    </message>
    <message>
        <source>ao</source>
        <translation>a</translation>
    </message>
    <message>
        <source>de</source>
        <translation>de</translation>
    </message>
    <message>
        <source>em moeda corrente deste país, pagável em </source>
        <translation>en moneda corriente de este país, pagadero en </translation>
    </message>
    <message>
        <source>ou à sua ordem, a quantia de</source>
        <translation>o a su orden, la cantidad de</translation>
    </message>
    <message>
        <source>pagarei por esta única via de NOTA PROMISSÓRIA</source>
        <translation>pagaré por esta única vía de PAGARÉ</translation>
    </message>
</context>
<context>
    <name>TF_Recebimento_Titulo_Cheque</name>
    <message>
        <source>Número de Conta Corrente Inválido !</source>
        <translation>¡Número de Cuenta Corriente Inválido!</translation>
    </message>
    <message>
        <source>Processamento Cancelado.</source>
        <translation>Procesamiento Cancelado.</translation>
    </message>
    <message>
        <source>Valores do(s) Recebimento(s) e do(s) Cheque(s) não podem ser diferentes !</source>
        <translation>¡Los valores del (de los) Cobro(s) y del (de los) Cheque(s) no pueden ser diferentes!</translation>
    </message>
</context>
<context>
    <name>TF_Recebimento_Titulo_Cheque_Detalhe</name>
    <message>
        <source>Leitura do CMC-7 inválida: o dígito de controle %1 não confere. Leia o cheque novamente!</source>
        <translation>Lectura del CMC-7 inválida: el dígito de control %1 no coincide. ¡Lea el cheque de nuevo!</translation>
    </message>
    <message>
        <source>do banco e agência</source>
        <translation>del banco y la agencia</translation>
    </message>
    <message>
        <source>da compensação, número e tipo do cheque</source>
        <translation>de la compensación, número y tipo del cheque</translation>
    </message>
    <message>
        <source>da conta</source>
        <translation>de la cuenta</translation>
    </message>
    <message>
        <source>Conta Contábil</source>
        <translation>Cuenta Contable</translation>
    </message>
    <message>
        <source>Data de vencimento não pode ser menor que a data atual!</source>
        <translation>¡La fecha de vencimiento no puede ser menor que la fecha actual!</translation>
    </message>
    <message>
        <source>Empenho</source>
        <translation>Compromiso</translation>
    </message>
    <message>
        <source>Erro na leitura do cheque!</source>
        <translation>¡Error en la lectura del cheque!</translation>
    </message>
    <message>
        <source>Leitor Ativado</source>
        <translation>Lector Activado</translation>
    </message>
    <message>
        <source>Leitor Desativado</source>
        <translation>Lector Desactivado</translation>
    </message>
    <message>
        <source>Problemas ao abrir conexão com o leitor de CodBar!</source>
        <translation>¡Problemas al abrir la conexión con el lector de CodBar!</translation>
    </message>
    <message>
        <source>Quantidade de caracteres inválida para o código de barras !</source>
        <translation>¡Cantidad de caracteres inválida para el código de barras!</translation>
    </message>
    <message>
        <source>Verifique as suas configurações no cadastro de parâmetros ou no botão &quot;Leitor&quot; desta Tela!</source>
        <translation>¡Verifique sus configuraciones en el registro de parámetros o en el botón &quot;Lector&quot; de esta Pantalla!</translation>
    </message>
</context>
<context>
    <name>TF_Recebimento_Titulo_Conversao</name>
    <message>
        <source>Dados inválidos ! Processo Cancelado.</source>
        <translation>¡Datos inválidos! Proceso Cancelado.</translation>
    </message>
    <message>
        <source>Deseja excluir registro?</source>
        <translation>¿Desea excluir el registro?</translation>
    </message>
    <message>
        <source>Processamento Cancelado.</source>
        <translation>Procesamiento Cancelado.</translation>
    </message>
    <message>
        <source>Valores do(s) Recebimento(s) e do(s) Títulos(s) não podem ser diferentes !</source>
        <translation>¡Los valores del (de los) Cobro(s) y del (de los) Título(s) no pueden ser diferentes!</translation>
    </message>
</context>
<context>
    <name>TF_Recebimento_Titulo_Conversao_Detalhe</name>
    <message>
        <source>A conta Contábil deve pertencer a um grupo do tipo &apos;Receitas&apos; ou &apos;Não Operacionais&apos; !</source>
        <translation>¡La cuenta contable debe pertenecer a un grupo del tipo &apos;Ingresos&apos; o &apos;No Operacionales&apos;!</translation>
    </message>
    <message>
        <source>Conta Contábil</source>
        <translation>Cuenta Contable</translation>
    </message>
    <message>
        <source>Conta Contábil inválida, não pertencente á empresa ou não visível no Módulo Financeiro! É necessário configurá-la no cadastro de Plano de Contas! </source>
        <translation>¡Cuenta contable inválida, no perteneciente a la empresa o no visible en el Módulo Financiero! ¡Es necesario configurarla en el registro del Plan de Cuentas! </translation>
    </message>
    <message>
        <source>Empenho</source>
        <translation>Compromiso</translation>
    </message>
    <message>
        <source>O empenho deve pertencer a um grupo de empenho do tipo &apos;Receitas&apos; ou &apos;Não Operacionais&apos; !</source>
        <translation>¡El compromiso debe pertenecer a un grupo de compromiso del tipo &apos;Ingresos&apos; o &apos;No Operacionales&apos;!</translation>
    </message>
</context>
<context>
    <name>TCF_Titulo_Receber_Inconsistencias</name>
    <message>
        <source>Detalhes Inconsistência</source>
        <translation>Detalles de Inconsistencia</translation>
    </message>
    <message>
        <source>Inconsistência</source>
        <translation>Inconsistencia</translation>
    </message>
</context>
<context>
    <name>TCF_Titulo_Receber_Novo_Detalhe_Boleto_Complementar</name>
    <message>
        <source>Título a Receber Detalhe - Boleto Complementar</source>
        <translation>Título a Cobrar Detalle - Boleto Complementario</translation>
    </message>
    <message>
        <source>Título a Receber Detalhe - Boleto Substituto</source>
        <translation>Título a Cobrar Detalle - Boleto Sustituto</translation>
    </message>
    <message>
        <source>&amp;Gravar</source>
        <translation>&amp;Grabar</translation>
    </message>
    <message>
        <source>&amp;Desfazer</source>
        <translation>&amp;Deshacer</translation>
    </message>
    <message>
        <source>Cliente</source>
        <translation>Cliente</translation>
    </message>
    <message>
        <source>Número Título</source>
        <translation>Número Título</translation>
    </message>
    <message>
        <source>Conta Contábil</source>
        <translation>Cuenta Contable</translation>
    </message>
    <message>
        <source>Espécie Cobrança</source>
        <translation>Especie Cobranza</translation>
    </message>
    <message>
        <source>Banco</source>
        <translation>Banco</translation>
    </message>
    <message>
        <source>Conta Corrente</source>
        <translation>Cuenta Corriente</translation>
    </message>
    <message>
        <source>Vencimento</source>
        <translation>Vencimiento</translation>
    </message>
    <message>
        <source>Valor</source>
        <translation>Valor</translation>
    </message>
    <message>
        <source>Aberto</source>
        <translation>Abierto</translation>
    </message>
    <message>
        <source>Atualizado</source>
        <translation>Actualizado</translation>
    </message>
</context>
<context>
    <name>TF_Titulo_Receber_Novo_Detalhe_Boleto_Complementar</name>
    <message>
        <source>A lista de títulos não está aberta.</source>
        <translation>La lista de títulos no está abierta.</translation>
    </message>
    <message>
        <source>&lt; Todos &gt;</source>
        <translation>&lt; Todos &gt;</translation>
    </message>
    <message>
        <source>Banco inválido! Verifique!</source>
        <translation>¡Banco inválido! ¡Verifique!</translation>
    </message>
    <message>
        <source>Existem várias contas correntes com o número informado..</source>
        <translation>Existen varias cuentas corrientes con el número informado..</translation>
    </message>
    <message>
        <source> Informe a conta corrente desejada na pesquisa a seguir!</source>
        <translation> ¡Informe la cuenta corriente deseada en la búsqueda siguiente!</translation>
    </message>
    <message>
        <source>Número da conta inválido ou não pertence ao Banco! Verifique!</source>
        <translation>¡Número de cuenta inválido o no pertenece al Banco! ¡Verifique!</translation>
    </message>
    <message>
        <source>Conversão realizada com sucesso! Gerado a Chave </source>
        <translation>¡Conversión realizada con éxito! Generada la Clave </translation>
    </message>
    <message>
        <source>Deseja realmente desfazer a Conversão do Título?</source>
        <translation>¿Desea realmente deshacer la Conversión del Título?</translation>
    </message>
    <message>
        <source>Operação não permitida o boleto já foi impresso!</source>
        <translation>¡Operación no permitida, el boleto ya fue impreso!</translation>
    </message>
    <message>
        <source>Conversão desfeita com sucesso!</source>
        <translation>¡Conversión deshecha con éxito!</translation>
    </message>
</context>
<context>
    <name>TF_Titulo_Receber_Novo_Detalhe_Boleto_Visualiza</name>
    <message>
        <source>Detalhes Título Receber</source>
        <translation>Detalles Título a Cobrar</translation>
    </message>
    <message>
        <source>Chave</source>
        <translation>Clave</translation>
    </message>
    <message>
        <source>Número</source>
        <translation>Número</translation>
    </message>
    <message>
        <source>Empresa</source>
        <translation>Empresa</translation>
    </message>
    <message>
        <source>Espécie</source>
        <translation>Especie</translation>
    </message>
    <message>
        <source>Cliente</source>
        <translation>Cliente</translation>
    </message>
    <message>
        <source>Emitente</source>
        <translation>Emisor</translation>
    </message>
    <message>
        <source>Agente</source>
        <translation>Agente</translation>
    </message>
    <message>
        <source>Conta Contábil</source>
        <translation>Cuenta Contable</translation>
    </message>
    <message>
        <source>Espécie Cobrança</source>
        <translation>Especie Cobranza</translation>
    </message>
    <message>
        <source>Banco</source>
        <translation>Banco</translation>
    </message>
    <message>
        <source>Conta Corrente</source>
        <translation>Cuenta Corriente</translation>
    </message>
    <message>
        <source>Banco Correspondente</source>
        <translation>Banco Corresponsal</translation>
    </message>
    <message>
        <source>Conta Correspondente</source>
        <translation>Cuenta Corresponsal</translation>
    </message>
    <message>
        <source>Emissão</source>
        <translation>Emisión</translation>
    </message>
    <message>
        <source>Vencimento</source>
        <translation>Vencimiento</translation>
    </message>
    <message>
        <source>Moeda</source>
        <translation>Moneda</translation>
    </message>
    <message>
        <source>Valor</source>
        <translation>Valor</translation>
    </message>
    <message>
        <source>Multa</source>
        <translation>Multa</translation>
    </message>
    <message>
        <source>Mora Diária</source>
        <translation>Mora Diaria</translation>
    </message>
    <message>
        <source>Valor Atualizado</source>
        <translation>Valor Actualizado</translation>
    </message>
    <message>
        <source>Observação</source>
        <translation>Observación</translation>
    </message>
</context>
</TS>

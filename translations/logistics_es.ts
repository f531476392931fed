<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es" sourcelanguage="pt_BR">
<context>
    <name>IntegracoesPosEnvio</name>
    <message>
        <source>A exportação de rastreabilidade não está disponível nesta versão.</source>
        <translation>La exportación de trazabilidad no está disponible en esta versión.</translation>
    </message>
</context>
<context>
    <name>PedidoDevolucao</name>
    <message>
        <source>Nenhuma digitação de pedido edita o pedido da devolução: o pedido não foi gravado.</source>
        <translation>Ninguna digitación de pedido edita el pedido de la devolución: el pedido no fue grabado.</translation>
    </message>
    <message>
        <source>Já existe pedido para este Cliente nesta mesma data! Deseja continuar?</source>
        <translation>¡Ya existe pedido para este Cliente en esta misma fecha! ¿Desea continuar?</translation>
    </message>
    <message>
        <source>Não é possível realizar esta operação com um Cliente Bloqueado!</source>
        <translation>¡No es posible realizar esta operación con un Cliente Bloqueado!</translation>
    </message>
    <message>
        <source>Esse Cliente não é desse Representante!</source>
        <translation>¡Este Cliente no es de este Representante!</translation>
    </message>
    <message>
        <source> Este cliente não tem uma região de venda cadastrada.<byte value="xd"/> Cadastre uma região para o cliente ou informe uma região <byte value="xd"/> na tela de seleção de pedidos.</source>
        <translation> Este cliente no tiene una región de venta registrada.<byte value="xd"/> Registre una región para el cliente o informe una región <byte value="xd"/> en la pantalla de selección de pedidos.</translation>
    </message>
    <message>
        <source>O usuário %1 não possui permissão de cadastro de pedidos<byte value="xd"/>na Equipe de Venda informada ou a equipe de venda não existe.<byte value="xd"/><byte value="xd"/>Informe uma Equipe de Venda válida!</source>
        <translation>El usuario %1 no tiene permiso de registro de pedidos<byte value="xd"/>en el Equipo de Venta informado o el equipo de venta no existe.<byte value="xd"/><byte value="xd"/>¡Informe un Equipo de Venta válido!</translation>
    </message>
    <message>
        <source>O usuário %1 não possui permissão de cadastro de pedidos<byte value="xd"/>em nenhuma Equipe de Venda. Complemente o cadastro de Equipe de Vendas por usuários.</source>
        <translation>El usuario %1 no tiene permiso de registro de pedidos<byte value="xd"/>en ningún Equipo de Venta. Complete el registro de Equipos de Venta por usuarios.</translation>
    </message>
    <message>
        <source>O usuário %1 possui permissão de cadastro de pedidos <byte value="xd"/>em várias Equipes de Vendas. Informe a Equipe de Vendas para continuar.</source>
        <translation>El usuario %1 tiene permiso de registro de pedidos <byte value="xd"/>en varios Equipos de Venta. Informe el Equipo de Venta para continuar.</translation>
    </message>
    <message>
        <source>Esta não é uma Categoria válida para o Agente, ou não permitida para a Empresa do Pedido!</source>
        <translation>¡Esta no es una Categoría válida para el Agente, o no permitida para la Empresa del Pedido!</translation>
    </message>
    <message>
        <source>Esta não é uma Categoria válida para o Cliente, ou não permitida para a Empresa do Pedido!!</source>
        <translation>¡¡Esta no es una Categoría válida para el Cliente, o no permitida para la Empresa del Pedido!!</translation>
    </message>
    <message>
        <source>Esta não é uma Categoria válida para o Agente/Cliente, ou não permitida para a Empresa do Pedido!!</source>
        <translation>¡¡Esta no es una Categoría válida para el Agente/Cliente, o no permitida para la Empresa del Pedido!!</translation>
    </message>
    <message>
        <source>Essa Tabela de Preço não pertence a este Representante!</source>
        <translation>¡Esta Tabla de Precio no pertenece a este Representante!</translation>
    </message>
    <message>
        <source>Esta Condição de Pagamento não é autorizada para este Cliente!</source>
        <translation>¡Esta Condición de Pago no está autorizada para este Cliente!</translation>
    </message>
    <message>
        <source>Essa Espécie de Pagamento não é autorizada para este Cliente!</source>
        <translation>¡Esta Especie de Pago no está autorizada para este Cliente!</translation>
    </message>
    <message>
        <source>Essa Espécie de Pagamento não é desse Representante!</source>
        <translation>¡Esta Especie de Pago no es de este Representante!</translation>
    </message>
    <message>
        <source>Este não é um agente válido! </source>
        <translation>¡Este no es un agente válido! </translation>
    </message>
    <message>
        <source>Este Cliente não pertence ao Agente informado! </source>
        <translation>¡Este Cliente no pertenece al Agente informado! </translation>
    </message>
    <message>
        <source>Seção inválida para o cliente informado !</source>
        <translation>¡Sección inválida para el cliente informado!</translation>
    </message>
</context>
<context>
    <name>TCF_DevolucaoDigitacaoPedido</name>
    <message>
        <source>Digitação Pedido</source>
        <translation>Digitación Pedido</translation>
    </message>
    <message>
        <source>&amp;Devolução</source>
        <translation>&amp;Devolución</translation>
    </message>
    <message>
        <source>Empresa</source>
        <translation>Empresa</translation>
    </message>
    <message>
        <source>Pedido</source>
        <translation>Pedido</translation>
    </message>
    <message>
        <source>Data</source>
        <translation>Fecha</translation>
    </message>
    <message>
        <source>Data Entrega</source>
        <translation>Fecha Entrega</translation>
    </message>
    <message>
        <source>Região de Venda</source>
        <translation>Región de Venta</translation>
    </message>
    <message>
        <source>Equipe de Venda</source>
        <translation>Equipo de Venta</translation>
    </message>
    <message>
        <source>Agente</source>
        <translation>Agente</translation>
    </message>
    <message>
        <source>Cliente</source>
        <translation>Cliente</translation>
    </message>
    <message>
        <source>Seção</source>
        <translation>Sección</translation>
    </message>
    <message>
        <source>Categoria</source>
        <translation>Categoría</translation>
    </message>
    <message>
        <source>Tabela Preço</source>
        <translation>Tabla Precio</translation>
    </message>
    <message>
        <source>Condição Pagamento</source>
        <translation>Condición Pago</translation>
    </message>
    <message>
        <source>Espécie Pagamento</source>
        <translation>Especie Pago</translation>
    </message>
    <message>
        <source>Situação do Cliente </source>
        <translation>Situación del Cliente </translation>
    </message>
    <message>
        <source>Limite p/ Pedido</source>
        <translation>Límite p/ Pedido</translation>
    </message>
    <message>
        <source>Limite Crédito</source>
        <translation>Límite Crédito</translation>
    </message>
    <message>
        <source>Débito</source>
        <translation>Débito</translation>
    </message>
    <message>
        <source>Saldo</source>
        <translation>Saldo</translation>
    </message>
    <message>
        <source>Peso Total Pedido</source>
        <translation>Peso Total Pedido</translation>
    </message>
    <message>
        <source>Valor Total Pedido</source>
        <translation>Valor Total Pedido</translation>
    </message>
    <message>
        <source>&amp;Produtos</source>
        <translation>&amp;Productos</translation>
    </message>
    <message>
        <source>&amp;Observações</source>
        <translation>&amp;Observaciones</translation>
    </message>
    <message>
        <source>Descontos</source>
        <translation>Descuentos</translation>
    </message>
    <message>
        <source>Produto</source>
        <translation>Producto</translation>
    </message>
    <message>
        <source>Descrição</source>
        <translation>Descripción</translation>
    </message>
    <message>
        <source>Validade</source>
        <translation>Validez</translation>
    </message>
    <message>
        <source>Quantidade</source>
        <translation>Cantidad</translation>
    </message>
    <message>
        <source>Und</source>
        <translation>Und</translation>
    </message>
    <message>
        <source>Unitário</source>
        <translation>Unitario</translation>
    </message>
    <message>
        <source>Total</source>
        <translation>Total</translation>
    </message>
    <message>
        <source>Unidade Faturamento</source>
        <translation>Unidad Facturación</translation>
    </message>
    <message>
        <source>Quantidade Faturamento</source>
        <translation>Cantidad Facturación</translation>
    </message>
    <message>
        <source>Vr. Unitário Faturamento</source>
        <translation>Vr. Unitario Facturación</translation>
    </message>
    <message>
        <source>Exclui Item</source>
        <translation>Excluye Ítem</translation>
    </message>
    <message>
        <source>&amp;Adiciona Itens</source>
        <translation>&amp;Agrega Ítems</translation>
    </message>
    <message>
        <source>&amp;Composição</source>
        <translation>&amp;Composición</translation>
    </message>
    <message>
        <source>Inclui Produto Composição</source>
        <translation>Incluye Producto Composición</translation>
    </message>
    <message>
        <source> Obs. Faturamento </source>
        <translation> Obs. Facturación </translation>
    </message>
    <message>
        <source> Obs. Expedição </source>
        <translation> Obs. Expedición </translation>
    </message>
    <message>
        <source> Obs. Romaneio </source>
        <translation> Obs. Romaneo </translation>
    </message>
    <message>
        <source>Desconto Promocional</source>
        <translation>Descuento Promocional</translation>
    </message>
    <message>
        <source>Desconto Especial</source>
        <translation>Descuento Especial</translation>
    </message>
    <message>
        <source>Desconto Financeiro</source>
        <translation>Descuento Financiero</translation>
    </message>
</context>
<context>
    <name>TCF_IntegracaoMonitoramentoViagens</name>
    <message>
        <source>Integração Monitoramento de Viagens</source>
        <translation>Integración Monitoreo de Viajes</translation>
    </message>
    <message>
        <source>Romaneio:</source>
        <translation>Romaneo:</translation>
    </message>
    <message>
        <source>Transportador:</source>
        <translation>Transportista:</translation>
    </message>
    <message>
        <source>Placa:</source>
        <translation>Placa:</translation>
    </message>
    <message>
        <source> Progresso </source>
        <translation> Progreso </translation>
    </message>
    <message>
        <source>Operações</source>
        <translation>Operaciones</translation>
    </message>
    <message>
        <source>Envia</source>
        <translation>Envía</translation>
    </message>
    <message>
        <source>Resolve</source>
        <translation>Resuelve</translation>
    </message>
    <message>
        <source>Cancela</source>
        <translation>Cancela</translation>
    </message>
    <message>
        <source>Envia Carga</source>
        <translation>Envía Carga</translation>
    </message>
    <message>
        <source>Envia Pedidos</source>
        <translation>Envía Pedidos</translation>
    </message>
    <message>
        <source>Processa Retorno</source>
        <translation>Procesa Retorno</translation>
    </message>
    <message>
        <source>Cancelar Rotas</source>
        <translation>Cancelar Rutas</translation>
    </message>
</context>
<context>
    <name>TF_DevolucaoDigitacaoPedido</name>
    <message>
        <source>Este representante não existe ou não está relacionado</source>
        <translation>Este representante no existe o no está relacionado</translation>
    </message>
    <message>
        <source>com a Equipe de Venda informada !</source>
        <translation>con el Equipo de Venta informado !</translation>
    </message>
    <message>
        <source>Já existe pedido para este Cliente nesta mesma data! Deseja continuar?</source>
        <translation>¡Ya existe pedido para este Cliente en esta misma fecha! ¿Desea continuar?</translation>
    </message>
    <message>
        <source>Não é possível realizar esta operação com um Cliente Bloqueado!</source>
        <translation>¡No es posible realizar esta operación con un Cliente Bloqueado!</translation>
    </message>
    <message>
        <source>Esse Cliente não é desse Representante!</source>
        <translation>¡Este Cliente no es de este Representante!</translation>
    </message>
    <message>
        <source>Essa Categoria não pertence a este Cliente ou Representante!</source>
        <translation>¡Esta Categoría no pertenece a este Cliente o Representante!</translation>
    </message>
    <message>
        <source>Essa Tabela de Preço não pertence a este Representante!</source>
        <translation>¡Esta Tabla de Precio no pertenece a este Representante!</translation>
    </message>
    <message>
        <source>Esta Condição de Pagamento não é autorizada para este Cliente!</source>
        <translation>¡Esta Condición de Pago no está autorizada para este Cliente!</translation>
    </message>
    <message>
        <source>Essa Espécie de Pagamento não é autorizada para este Cliente!</source>
        <translation>¡Esta Especie de Pago no está autorizada para este Cliente!</translation>
    </message>
    <message>
        <source>Essa Espécie de Pagamento não é desse Representante!</source>
        <translation>¡Esta Especie de Pago no es de este Representante!</translation>
    </message>
    <message>
        <source>Há produto(s) com valor unitário zerado! Se abandonar a tela seu pedido será excluído. Deseja continuar?</source>
        <translation>¡Hay producto(s) con valor unitario cero! Si abandona la pantalla su pedido será excluido. ¿Desea continuar?</translation>
    </message>
    <message>
        <source>Este produto não possui composição!</source>
        <translation>¡Este producto no tiene composición!</translation>
    </message>
    <message>
        <source>Quantidade de itens maior que a quantidade permitida.</source>
        <translation>Cantidad de ítems mayor que la cantidad permitida.</translation>
    </message>
    <message>
        <source>Este produto não pertence à esta tabela! </source>
        <translation>¡Este producto no pertenece a esta tabla! </translation>
    </message>
    <message>
        <source>Valor unitário não pode ser menor que %1 !</source>
        <translation>¡El valor unitario no puede ser menor que %1 !</translation>
    </message>
    <message>
        <source>O Produto %1 não está informado na Tabela Base %2 .Verifique!</source>
        <translation>¡El Producto %1 no está informado en la Tabla Base %2 .Verifique!</translation>
    </message>
</context>
<context>
    <name>TF_IntegracaoMonitoramentoViagens</name>
    <message>
        <source>Atenção, nenhuma tela de roteirização de pedidos informa os dados desta operação: nada foi enviado.</source>
        <translation>Atención, ninguna pantalla de ruteo de pedidos informa los datos de esta operación: no se envió nada.</translation>
    </message>
    <message>
        <source>Atenção! Veículo não cadastrado, verifique no console de integração</source>
        <translation>¡Atención! Vehículo no registrado, verifique en la consola de integración</translation>
    </message>
    <message>
        <source>Localizando Rotas</source>
        <translation>Localizando Rutas</translation>
    </message>
    <message>
        <source>Início da janela de importação não informado no recurso %1.</source>
        <translation>Inicio de la ventana de importación no informado en el recurso %1.</translation>
    </message>
    <message>
        <source>Nenhuma Roteirização Disponível...</source>
        <translation>Ningún Ruteo Disponible...</translation>
    </message>
    <message>
        <source>Rotas Localizadas</source>
        <translation>Rutas Localizadas</translation>
    </message>
    <message>
        <source>Iniciando Roteirização</source>
        <translation>Iniciando Ruteo</translation>
    </message>
    <message>
        <source>Rota %1 já importada no romaneio %2.</source>
        <translation>Ruta %1 ya importada en el romaneio %2.</translation>
    </message>
    <message>
        <source>Atenção! Falha na Atualização de Rotas</source>
        <translation>¡Atención! Falla en la Actualización de Rutas</translation>
    </message>
    <message>
        <source>Localizando Ítens Rotas...</source>
        <translation>Localizando Ítems de Rutas...</translation>
    </message>
    <message>
        <source>Pedido não é da empresa corrente</source>
        <translation>Pedido no es de la empresa actual</translation>
    </message>
    <message>
        <source>Pedido já está vinculado a um romaneio</source>
        <translation>Pedido ya está vinculado a un romaneio</translation>
    </message>
    <message>
        <source>Pedido cancelado</source>
        <translation>Pedido cancelado</translation>
    </message>
    <message>
        <source>Atenção! Falha na Atualização de Ítens Rotas - %1, verifique no console de integração</source>
        <translation>¡Atención! Falla en la Actualización de Ítems de Rutas - %1, verifique en la consola de integración</translation>
    </message>
    <message>
        <source>Cancelando Rota...</source>
        <translation>Cancelando Ruta...</translation>
    </message>
    <message>
        <source>Atenção! Falha no Cancelamento da Roteirização - %1, verifique no console de integração</source>
        <translation>¡Atención! Falla en la Cancelación del Ruteo - %1, verifique en la consola de integración</translation>
    </message>
    <message>
        <source>Cancelando Pedidos...</source>
        <translation>Cancelando Pedidos...</translation>
    </message>
    <message>
        <source>Roteirização Cancelada com sucesso...</source>
        <translation>Ruteo Cancelado con éxito...</translation>
    </message>
    <message>
        <source>Enviando Tipo Veículo...</source>
        <translation>Enviando Tipo de Vehículo...</translation>
    </message>
    <message>
        <source>Tipo Veículo enviado com sucesso...</source>
        <translation>Tipo de Vehículo enviado con éxito...</translation>
    </message>
    <message>
        <source>Atenção! Falha no Envio do Tipo Veículo - %1, verifique no console de integração</source>
        <translation>¡Atención! Falla en el Envío del Tipo de Vehículo - %1, verifique en la consola de integración</translation>
    </message>
    <message>
        <source>Localizando Transportadora...</source>
        <translation>Localizando Transportadora...</translation>
    </message>
    <message>
        <source>Atualização Transportadora enviado com sucesso...</source>
        <translation>Actualización de Transportadora enviada con éxito...</translation>
    </message>
    <message>
        <source>Atenção! Falha na Consulta da Transportadora - %1, verifique no console de integração</source>
        <translation>¡Atención! Falla en la Consulta de la Transportadora - %1, verifique en la consola de integración</translation>
    </message>
    <message>
        <source>Enviando Veículo</source>
        <translation>Enviando Vehículo</translation>
    </message>
    <message>
        <source>Veículo enviado com sucesso...</source>
        <translation>Vehículo enviado con éxito...</translation>
    </message>
    <message>
        <source>Atenção! Falha no Envio do Veículo - %1, verifique no console de integração</source>
        <translation>¡Atención! Falla en el Envío del Vehículo - %1, verifique en la consola de integración</translation>
    </message>
    <message>
        <source>Enviando Atualização Veículo...</source>
        <translation>Enviando Actualización de Vehículo...</translation>
    </message>
    <message>
        <source>Atenção, valor de %1 não informado: a chamada não foi feita.</source>
        <translation>Atención, valor de %1 no informado: la llamada no se hizo.</translation>
    </message>
    <message>
        <source>Atenção! Falha na Atualização do Veículo - %1, verifique no console de integração</source>
        <translation>¡Atención! Falla en la Actualización del Vehículo - %1, verifique en la consola de integración</translation>
    </message>
    <message>
        <source>Atenção, veículo %1 não cadastrado.</source>
        <translation>Atención, vehículo %1 no registrado.</translation>
    </message>
    <message>
        <source>Transportadora não localizada</source>
        <translation>Transportadora no localizada</translation>
    </message>
    <message>
        <source>Atenção, romaneio %1 sem viagem a enviar (cancelado, transbordo ou com nota devolvida).</source>
        <translation>Atención, romaneio %1 sin viaje a enviar (cancelado, trasbordo o con factura devuelta).</translation>
    </message>
    <message>
        <source>Localizando Viagem Faturada</source>
        <translation>Localizando Viaje Facturado</translation>
    </message>
    <message>
        <source>Viagem Faturada encontrada</source>
        <translation>Viaje Facturado encontrado</translation>
    </message>
    <message>
        <source>Viagem Faturada não encontrada</source>
        <translation>Viaje Facturado no encontrado</translation>
    </message>
    <message>
        <source>Atenção! Falha no Localiza Viagem Faturada - %1, verifique no console de integração</source>
        <translation>¡Atención! Falla al Localizar Viaje Facturado - %1, verifique en la consola de integración</translation>
    </message>
    <message>
        <source>Enviando Viagem Faturada</source>
        <translation>Enviando Viaje Facturado</translation>
    </message>
    <message>
        <source>Viagem Faturada enviada com sucesso</source>
        <translation>Viaje Facturado enviado con éxito</translation>
    </message>
    <message>
        <source>Atenção! Falha no Envio de Viagem Faturada - %1, verique no console de integração</source>
        <translation>¡Atención! Falla en el Envío del Viaje Facturado - %1, verifique en la consola de integración</translation>
    </message>
    <message>
        <source>Entrega encontrada</source>
        <translation>Entrega encontrada</translation>
    </message>
    <message>
        <source>Entrega não encontrada</source>
        <translation>Entrega no encontrada</translation>
    </message>
    <message>
        <source>Atenção! Falha no Localiza Entrega - %1, verifique no console de integração</source>
        <translation>¡Atención! Falla al Localizar Entrega - %1, verifique en la consola de integración</translation>
    </message>
    <message>
        <source>Entrega enviada com sucesso</source>
        <translation>Entrega enviada con éxito</translation>
    </message>
    <message>
        <source>Atenção! Falha no Envio de Entrega - %1, verique no console de integração</source>
        <translation>¡Atención! Falla en el Envío de la Entrega - %1, verifique en la consola de integración</translation>
    </message>
    <message>
        <source>Nota Fiscal enviada com sucesso</source>
        <translation>Factura enviada con éxito</translation>
    </message>
    <message>
        <source>Atenção! Falha no Envio de Notas Fiscais - %1, verique no console de integração</source>
        <translation>¡Atención! Falla en el Envío de Facturas - %1, verifique en la consola de integración</translation>
    </message>
    <message>
        <source>Enviando Itens da Nota Fiscal</source>
        <translation>Enviando Ítems de la Factura</translation>
    </message>
    <message>
        <source>Item Nota Fiscal: %1</source>
        <translation>Ítem Factura: %1</translation>
    </message>
    <message>
        <source>Item Nota Fiscal: %1 já está integrado com Ravex</source>
        <translation>Ítem Factura: %1 ya está integrado con Ravex</translation>
    </message>
    <message>
        <source>Itens da Nota Fiscal enviado com sucesso...</source>
        <translation>Ítems de la Factura enviados con éxito...</translation>
    </message>
    <message>
        <source>Atenção! Falha no Envio de Itens da Nota Fiscal - %1, verique no console de integração</source>
        <translation>¡Atención! Falla en el Envío de Ítems de la Factura - %1, verifique en la consola de integración</translation>
    </message>
    <message>
        <source>Cancelando Viagem Faturada</source>
        <translation>Cancelando Viaje Facturado</translation>
    </message>
    <message>
        <source>Viagem Faturada cancelada com sucesso</source>
        <translation>Viaje Facturado cancelado con éxito</translation>
    </message>
    <message>
        <source>Atenção! Falha no Cancelamento da Viagem Faturada - %1, verique no console de integração</source>
        <translation>¡Atención! Falla en la Cancelación del Viaje Facturado - %1, verifique en la consola de integración</translation>
    </message>
    <message>
        <source>Viagem já está integrado com Ravex</source>
        <translation>Viaje ya está integrado con Ravex</translation>
    </message>
    <message>
        <source>Localizando Entrega: %1</source>
        <translation>Localizando Entrega: %1</translation>
    </message>
    <message>
        <source>Enviando Entrega</source>
        <translation>Enviando Entrega</translation>
    </message>
    <message>
        <source>Entrega já está integrado com Ravex</source>
        <translation>Entrega ya está integrada con Ravex</translation>
    </message>
    <message>
        <source>Entrega do pedido: %1 já está integrado com Ravex</source>
        <translation>Entrega del pedido: %1 ya está integrada con Ravex</translation>
    </message>
    <message>
        <source>Entrega do pedido: %1</source>
        <translation>Entrega del pedido: %1</translation>
    </message>
    <message>
        <source>Enviando Notas Fiscais</source>
        <translation>Enviando Facturas</translation>
    </message>
    <message>
        <source>Nota Fiscal Documento: %1 Série: %2 já está integrado com Ravex</source>
        <translation>Factura Documento: %1 Serie: %2 ya está integrada con Ravex</translation>
    </message>
    <message>
        <source>Verificando Itens Pendentes de Nota Fiscal Integrada</source>
        <translation>Verificando Ítems Pendientes de Factura Integrada</translation>
    </message>
    <message>
        <source>Nota Fiscal Documento: %1 Série: %2</source>
        <translation>Factura Documento: %1 Serie: %2</translation>
    </message>
    <message>
        <source>Notas Fiscal Concluída</source>
        <translation>Facturas Concluidas</translation>
    </message>
    <message>
        <source>Enviando Tipo de Cliente...</source>
        <translation>Enviando Tipo de Cliente...</translation>
    </message>
    <message>
        <source>Tipo de Cliente enviado com sucesso...</source>
        <translation>Tipo de Cliente enviado con éxito...</translation>
    </message>
    <message>
        <source>Atenção! Falha no Envio do Grupo de Referência - %1, verifique no console de integração</source>
        <translation>¡Atención! Falla en el Envío del Grupo de Referencia - %1, verifique en la consola de integración</translation>
    </message>
    <message>
        <source>Buscando Estado...</source>
        <translation>Buscando Estado...</translation>
    </message>
    <message>
        <source>Estado não encontrada</source>
        <translation>Estado no encontrado</translation>
    </message>
    <message>
        <source>Estado encontrado com sucesso...</source>
        <translation>Estado encontrado con éxito...</translation>
    </message>
    <message>
        <source>Atenção! Falha no ObterEstado - %1, verifique no console de integração</source>
        <translation>¡Atención! Falla en ObterEstado - %1, verifique en la consola de integración</translation>
    </message>
    <message>
        <source>Buscando Cidade...</source>
        <translation>Buscando Ciudad...</translation>
    </message>
    <message>
        <source>Cidade não encontrada</source>
        <translation>Ciudad no encontrada</translation>
    </message>
    <message>
        <source>Cidade encontrado com sucesso...</source>
        <translation>Ciudad encontrada con éxito...</translation>
    </message>
    <message>
        <source>Atenção! Falha no ObterCidade - %1, verifique no console de integração</source>
        <translation>¡Atención! Falla en ObterCidade - %1, verifique en la consola de integración</translation>
    </message>
    <message>
        <source>Enviando Ponto de Referencia...</source>
        <translation>Enviando Punto de Referencia...</translation>
    </message>
    <message>
        <source>Ponto de Referência enviado com sucesso...</source>
        <translation>Punto de Referencia enviado con éxito...</translation>
    </message>
    <message>
        <source>Atenção! Falha no Envio do Ponto de Referência - %1, verifique no console de integração</source>
        <translation>¡Atención! Falla en el Envío del Punto de Referencia - %1, verifique en la consola de integración</translation>
    </message>
    <message>
        <source>Alterando Ponto de Referência...</source>
        <translation>Modificando Punto de Referencia...</translation>
    </message>
    <message>
        <source>Ponto de Referência alterado com sucesso...</source>
        <translation>Punto de Referencia modificado con éxito...</translation>
    </message>
    <message>
        <source>Atenção! Falha na Alteração do Ponto de Referência - %1</source>
        <translation>¡Atención! Falla en la Modificación del Punto de Referencia - %1</translation>
    </message>
    <message>
        <source>Enviando Produto: %1</source>
        <translation>Enviando Producto: %1</translation>
    </message>
    <message>
        <source>Produto: %1 enviado com sucesso!</source>
        <translation>¡Producto: %1 enviado con éxito!</translation>
    </message>
    <message>
        <source>Atenção! Falha no Envio do Produto - %1, verifique no console de integração</source>
        <translation>¡Atención! Falla en el Envío del Producto - %1, verifique en la consola de integración</translation>
    </message>
    <message>
        <source>Enviando Pedido</source>
        <translation>Enviando Pedido</translation>
    </message>
    <message>
        <source>Atenção! Falha no Envio do Pedido - %1, verique no console de integração</source>
        <translation>¡Atención! Falla en el Envío del Pedido - %1, verifique en la consola de integración</translation>
    </message>
    <message>
        <source>Enviando Item: %1</source>
        <translation>Enviando Ítem: %1</translation>
    </message>
    <message>
        <source>Atenção! Falha no Envio de Itens do Pedido - %1, verifique no console de integração</source>
        <translation>¡Atención! Falla en el Envío de Ítems del Pedido - %1, verifique en la consola de integración</translation>
    </message>
    <message>
        <source>Itens do Pedido: %1 enviado com sucesso...</source>
        <translation>Ítems del Pedido: %1 enviados con éxito...</translation>
    </message>
    <message>
        <source>Integrando Pedido %1...</source>
        <translation>Integrando Pedido %1...</translation>
    </message>
    <message>
        <source>Cidade e Estado já parametrizados...</source>
        <translation>Ciudad y Estado ya parametrizados...</translation>
    </message>
    <message>
        <source>Pedido %1 integrado com sucesso...</source>
        <translation>Pedido %1 integrado con éxito...</translation>
    </message>
    <message>
        <source>O código de aplicação Trafegus (ORVIK_TRAFEGUS_APP) não está configurado nesta instalação.</source>
        <translation>El código de aplicación Trafegus (ORVIK_TRAFEGUS_APP) no está configurado en esta instalación.</translation>
    </message>
    <message>
        <source>A resposta do serviço não é um objeto JSON.</source>
        <translation>La respuesta del servicio no es un objeto JSON.</translation>
    </message>
    <message>
        <source>Falha de Comunicação, verifique a URL no Cadastro de API</source>
        <translation>Falla de Comunicación, verifique la URL en el Registro de API</translation>
    </message>
    <message>
        <source>Acesso não Autorizado, verifique as Credenciais no Cadastro de API</source>
        <translation>Acceso no Autorizado, verifique las Credenciales en el Registro de API</translation>
    </message>
    <message>
        <source>Falha de Comunicação, verifique as regras de Acesso a Internet</source>
        <translation>Falla de Comunicación, verifique las reglas de Acceso a Internet</translation>
    </message>
    <message>
        <source>Falha de Comunicação</source>
        <translation>Falla de Comunicación</translation>
    </message>
    <message>
        <source>Atenção, recurso login não parametrizado no Console de Integração</source>
        <translation>Atención, recurso login no configurado en la Consola de Integración</translation>
    </message>
    <message>
        <source>Atenção, recurso %1 não parametrizado na API %2, verifique no console de Integração.</source>
        <translation>Atención, recurso %1 no configurado en la API %2, verifique en la consola de Integración.</translation>
    </message>
    <message>
        <source>Atenção, API para comunicação com sistema de monitoramento não parametrizada. Verifique nos Parâmetros Comerciais, aba Sistema Monitoramento</source>
        <translation>Atención, API para comunicación con el sistema de monitoreo no configurada. Verifique en los Parámetros Comerciales, pestaña Sistema Monitoreo</translation>
    </message>
    <message>
        <source>Atenção viagem não liberada!</source>
        <translation>¡Atención viaje no liberado!</translation>
    </message>
    <message>
        <source>Atenção, Código PGR Padrão para comunicação com sistema de monitoramento não parametrizada. Verifique nos Parâmetros Comerciais, aba Sistema Monitoramento</source>
        <translation>Atención, Código PGR Estándar para comunicación con el sistema de monitoreo no configurado. Verifique en los Parámetros Comerciales, pestaña Sistema Monitoreo</translation>
    </message>
    <message>
        <source>Atenção Viagem Agendada, utilize a opção resolve!</source>
        <translation>¡Atención Viaje Agendado, utilice la opción resuelve!</translation>
    </message>
    <message>
        <source>Atenção, Viagem Cancelada</source>
        <translation>Atención, Viaje Cancelado</translation>
    </message>
    <message>
        <source>Atenção, viagem não enviada, utilize o botão Envia</source>
        <translation>Atención, viaje no enviado, utilice el botón Envía</translation>
    </message>
    <message>
        <source>Viagem Liberada</source>
        <translation>Viaje Liberado</translation>
    </message>
    <message>
        <source>Atenção Viagem Cancelada</source>
        <translation>Atención Viaje Cancelado</translation>
    </message>
    <message>
        <source>Viagem em Liberação, utilize a opção Resolve</source>
        <translation>Viaje en Liberación, utilice la opción Resuelve</translation>
    </message>
    <message>
        <source>Atenção Viagem Enviada!</source>
        <translation>¡Atención Viaje Enviado!</translation>
    </message>
    <message>
        <source>Atenção, pedido %1 não possui id de monitoramento informado </source>
        <translation>Atención, el pedido %1 no tiene id de monitoreo informado </translation>
    </message>
    <message>
        <source>Atenção, pedido %1 não possui poi de monitoramento informado </source>
        <translation>Atención, el pedido %1 no tiene poi de monitoreo informado </translation>
    </message>
    <message>
        <source>Erro ao executar </source>
        <translation>Error al ejecutar </translation>
    </message>
    <message>
        <source>Integração Monitoramento de Viagens..</source>
        <translation>Integración Monitoreo de Viajes..</translation>
    </message>
    <message>
        <source>Atenção! Confirma o cancelamento?!</source>
        <translation>¡Atención! ¿Confirma la cancelación?</translation>
    </message>
    <message>
        <source>Falha! </source>
        <translation>¡Falla! </translation>
    </message>
    <message>
        <source>Buscando veículo</source>
        <translation>Buscando vehículo</translation>
    </message>
    <message>
        <source>Atenção, placa do veículo não informada no romaneio %1</source>
        <translation>Atención, placa del vehículo no informada en el romaneo %1</translation>
    </message>
    <message>
        <source>Veículo encontrado, iniciando atualização do veículo</source>
        <translation>Vehículo encontrado, iniciando actualización del vehículo</translation>
    </message>
    <message>
        <source>Veículo não encontrado, iniciando inclusão do veículo</source>
        <translation>Vehículo no encontrado, iniciando inclusión del vehículo</translation>
    </message>
    <message>
        <source>Atenção! Falha na Busca de Veículo - %1</source>
        <translation>¡Atención! Falla en la Búsqueda de Vehículo - %1</translation>
    </message>
    <message>
        <source>Enviando veículo</source>
        <translation>Enviando vehículo</translation>
    </message>
    <message>
        <source>Veículo enviado com sucesso!</source>
        <translation>¡Vehículo enviado con éxito!</translation>
    </message>
    <message>
        <source>Atenção! Falha no Envio de Veículo - %1</source>
        <translation>¡Atención! Falla en el Envío de Vehículo - %1</translation>
    </message>
    <message>
        <source>Atualizando veículo</source>
        <translation>Actualizando vehículo</translation>
    </message>
    <message>
        <source>Atenção! Falha na Atualização do Veículo - %1</source>
        <translation>¡Atención! Falla en la Actualización del Vehículo - %1</translation>
    </message>
    <message>
        <source>Buscando motorista</source>
        <translation>Buscando conductor</translation>
    </message>
    <message>
        <source>Atenção, CPF do motorista não informado no romaneio %1</source>
        <translation>Atención, CPF del conductor no informado en el romaneo %1</translation>
    </message>
    <message>
        <source>Motorista encontrado, iniciando atualização do motorista</source>
        <translation>Conductor encontrado, iniciando actualización del conductor</translation>
    </message>
    <message>
        <source>Motorista não encontrado, iniciando inclusão do motorista</source>
        <translation>Conductor no encontrado, iniciando inclusión del conductor</translation>
    </message>
    <message>
        <source>Atenção! Falha na Busca de Motorista - %1</source>
        <translation>¡Atención! Falla en la Búsqueda de Conductor - %1</translation>
    </message>
    <message>
        <source>Enviando Motorista</source>
        <translation>Enviando Conductor</translation>
    </message>
    <message>
        <source>Motorista enviado com sucesso!</source>
        <translation>¡Conductor enviado con éxito!</translation>
    </message>
    <message>
        <source>Atenção! Falha no Envio do Motorista - %1</source>
        <translation>¡Atención! Falla en el Envío del Conductor - %1</translation>
    </message>
    <message>
        <source>Atualizando motorista</source>
        <translation>Actualizando conductor</translation>
    </message>
    <message>
        <source>Atenção, código Trafegus do motorista não informado no romaneio %1</source>
        <translation>Atención, código Trafegus del conductor no informado en el romaneo %1</translation>
    </message>
    <message>
        <source>Atenção! Falha na Atualização do Motorista - %1</source>
        <translation>¡Atención! Falla en la Actualización del Conductor - %1</translation>
    </message>
    <message>
        <source>Buscando Ajudante</source>
        <translation>Buscando Ayudante</translation>
    </message>
    <message>
        <source>Atenção, CPF do ajudante não informado no romaneio %1</source>
        <translation>Atención, CPF del ayudante no informado en el romaneo %1</translation>
    </message>
    <message>
        <source>Ajudante encontrado, iniciando atualização do ajudante</source>
        <translation>Ayudante encontrado, iniciando actualización del ayudante</translation>
    </message>
    <message>
        <source>Ajudante não encontrado, iniciando inclusão do ajudante</source>
        <translation>Ayudante no encontrado, iniciando inclusión del ayudante</translation>
    </message>
    <message>
        <source>Atenção! Falha na Busca do Ajudante - %1</source>
        <translation>¡Atención! Falla en la Búsqueda del Ayudante - %1</translation>
    </message>
    <message>
        <source>Enviando ajudante</source>
        <translation>Enviando ayudante</translation>
    </message>
    <message>
        <source>Ajudante enviado com sucesso!</source>
        <translation>¡Ayudante enviado con éxito!</translation>
    </message>
    <message>
        <source>Atenção! Falha no Envio do Ajudante - %1</source>
        <translation>¡Atención! Falla en el Envío del Ayudante - %1</translation>
    </message>
    <message>
        <source>Atualizando judante</source>
        <translation>Actualizando ayudante</translation>
    </message>
    <message>
        <source>Atenção! Falha na Atualização do Ajudante - %1</source>
        <translation>¡Atención! Falla en la Actualización del Ayudante - %1</translation>
    </message>
    <message>
        <source>Buscando Transportador</source>
        <translation>Buscando Transportista</translation>
    </message>
    <message>
        <source>Atenção, CNPJ do transportador não informado no romaneio %1</source>
        <translation>Atención, CNPJ del transportista no informado en el romaneo %1</translation>
    </message>
    <message>
        <source>Transportador encontrado</source>
        <translation>Transportista encontrado</translation>
    </message>
    <message>
        <source>Transportador não encontrado, iniciando inclusão do transportador</source>
        <translation>Transportista no encontrado, iniciando inclusión del transportista</translation>
    </message>
    <message>
        <source>Atenção! Falha na Busca do Transportador - %1</source>
        <translation>¡Atención! Falla en la Búsqueda del Transportista - %1</translation>
    </message>
    <message>
        <source>Enviando Transportador</source>
        <translation>Enviando Transportista</translation>
    </message>
    <message>
        <source>Transportador enviado com sucesso!</source>
        <translation>¡Transportista enviado con éxito!</translation>
    </message>
    <message>
        <source>Atenção! Falha no Envio do Transportador - %1</source>
        <translation>¡Atención! Falla en el Envío del Transportista - %1</translation>
    </message>
    <message>
        <source>Enviando Viagem</source>
        <translation>Enviando Viaje</translation>
    </message>
    <message>
        <source>Viagem enviado com sucesso!</source>
        <translation>¡Viaje enviado con éxito!</translation>
    </message>
    <message>
        <source>Atenção! Falha no Envio de Viagem - %1</source>
        <translation>¡Atención! Falla en el Envío del Viaje - %1</translation>
    </message>
    <message>
        <source>Enviando Carregamento dos Pedidos</source>
        <translation>Enviando Carga de los Pedidos</translation>
    </message>
    <message>
        <source>Carregamento de Pedidos confirmado</source>
        <translation>Carga de Pedidos confirmada</translation>
    </message>
    <message>
        <source>Atenção! Falha na Confirmação do Carregamento de Pedidos - %1, verique no console de integração</source>
        <translation>¡Atención! Falla en la Confirmación de la Carga de Pedidos - %1, verifique en la consola de integración</translation>
    </message>
    <message>
        <source>Enviando Liberação de Viagem</source>
        <translation>Enviando Liberación de Viaje</translation>
    </message>
    <message>
        <source>Liberação de Viagem enviada, utilize o botão Resolve para verificar se a Viagem foi Liberada pelo sistema de monitoramento</source>
        <translation>Liberación de Viaje enviada, utilice el botón Resuelve para verificar si el Viaje fue Liberado por el sistema de monitoreo</translation>
    </message>
    <message>
        <source>Atenção! Falha na Liberação da Viagem - %1</source>
        <translation>¡Atención! Falla en la Liberación del Viaje - %1</translation>
    </message>
    <message>
        <source>Consultando Liberação de Viagem</source>
        <translation>Consultando Liberación de Viaje</translation>
    </message>
    <message>
        <source>Processo de Liberação Viagem pendente no Pathfind</source>
        <translation>Proceso de Liberación de Viaje pendiente en Pathfind</translation>
    </message>
    <message>
        <source>Processo de Liberação de Viagem Concluído</source>
        <translation>Proceso de Liberación de Viaje Concluido</translation>
    </message>
    <message>
        <source>Cancelando Liberação de Viagem</source>
        <translation>Cancelando Liberación de Viaje</translation>
    </message>
    <message>
        <source>Liberação de Viagem Cancelada</source>
        <translation>Liberación de Viaje Cancelada</translation>
    </message>
    <message>
        <source>Atenção! Falha no Cancelamento da Liberação da Viagem - %1</source>
        <translation>¡Atención! Falla en la Cancelación de la Liberación del Viaje - %1</translation>
    </message>
    <message>
        <source>Efetivando Viagem</source>
        <translation>Efectivando Viaje</translation>
    </message>
    <message>
        <source>Viagem Efetivada com sucesso!</source>
        <translation>¡Viaje Efectivado con éxito!</translation>
    </message>
    <message>
        <source>Atenção! Falha na efetivação da viagem - %1</source>
        <translation>¡Atención! Falla en la efectivación del viaje - %1</translation>
    </message>
    <message>
        <source>CancelarViagem</source>
        <translation>CancelarViaje</translation>
    </message>
    <message>
        <source>Viagem Cancelada com sucesso!</source>
        <translation>¡Viaje Cancelado con éxito!</translation>
    </message>
    <message>
        <source>Atenção! Falha no cancelamento da viagem - %1, verique no console de integração</source>
        <translation>¡Atención! Falla en la cancelación del viaje - %1, verifique en la consola de integración</translation>
    </message>
</context>
<context>
    <name>U_IntegracaoSafeTrace</name>
    <message>
        <source>&apos;%1&apos; não é um valor inteiro válido (%2)</source>
        <translation>&apos;%1&apos; no es un valor entero válido (%2)</translation>
    </message>
    <message>
        <source>Erro na geração dos dados de Integração Safe Trace: </source>
        <translation>Error en la generación de los datos de Integración Safe Trace: </translation>
    </message>
    <message>
        <source>A conexão da biblioteca (Data_Base) não existe.</source>
        <translation>La conexión de la biblioteca (Data_Base) no existe.</translation>
    </message>
    <message>
        <source>DLLSafeTrace não localizada na raiz da aplicação! Por favor verifique.</source>
        <translation>¡DLLSafeTrace no localizada en la raíz de la aplicación! Por favor verifique.</translation>
    </message>
    <message>
        <source>Falha na comunicação com o WebService Safe Trace </source>
        <translation>Falla en la comunicación con el WebService Safe Trace </translation>
    </message>
    <message>
        <source>(resposta vazia)</source>
        <translation>(respuesta vacía)</translation>
    </message>
    <message>
        <source>Erro na gravação do XML de Integração Safe Trace - Serialização dos dados - </source>
        <translation>Error en la grabación del XML de Integración Safe Trace - Serialización de los datos - </translation>
    </message>
    <message>
        <source>Erro na gravação do XML de Integração Safe Trace </source>
        <translation>Error en la grabación del XML de Integración Safe Trace </translation>
    </message>
    <message>
        <source>Falha ao enviar o XML de Integração Safe Trace para o romanenio &lt;SEQUENCIAL_ROMANEIO&gt;.</source>
        <translation>Falla al enviar el XML de Integración Safe Trace para el romaneo &lt;SEQUENCIAL_ROMANEIO&gt;.</translation>
    </message>
    <message>
        <source>Falha envio/estrutura Integração Safe Trace</source>
        <translation>Falla envío/estructura Integración Safe Trace</translation>
    </message>
    <message>
        <source>Sequence %1 não existe!</source>
        <translation>¡Sequence %1 no existe!</translation>
    </message>
    <message>
        <source>Erro ao gerar Notificação. Erro: </source>
        <translation>Error al generar Notificación. Error: </translation>
    </message>
    <message>
        <source>URL do webservice não está parametrizado!</source>
        <translation>¡La URL del servicio web no está parametrizada!</translation>
    </message>
    <message>
        <source>O Usuário do webservice não está parametrizado!</source>
        <translation>¡El usuario del servicio web no está parametrizado!</translation>
    </message>
    <message>
        <source>A Senha do webservice não está parametrizado!</source>
        <translation>¡La contraseña del servicio web no está parametrizada!</translation>
    </message>
    <message>
        <source>O email do destinatário de Notificação em caso de falha de envio/estrutura não está parametrizado!</source>
        <translation>¡El e-mail del destinatario de Notificación en caso de falla de envío/estructura no está parametrizado!</translation>
    </message>
    <message>
        <source>Falha no envio do XML. Erro: </source>
        <translation>Falla en el envío del XML. Error: </translation>
    </message>
</context>
<context>
    <name>tNicePlanetAPI</name>
    <message>
        <source>JSON de Envio está vazio.</source>
        <translation>JSON de envío está vacío.</translation>
    </message>
    <message>
        <source>Arquivo não encontrado ou sem leitura: %1</source>
        <translation>Archivo no encontrado o sin lectura: %1</translation>
    </message>
    <message>
        <source>Identificador do registro não informado: nada foi enviado.</source>
        <translation>Identificador del registro no informado: no se envió nada.</translation>
    </message>
    <message>
        <source>Resposta do serviço sem os dados do registro.</source>
        <translation>Respuesta del servicio sin los datos del registro.</translation>
    </message>
    <message>
        <source>CPF não Informado</source>
        <translation>CPF no informado</translation>
    </message>
    <message>
        <source>Pecuarista não localizado!</source>
        <translation>¡Ganadero no localizado!</translation>
    </message>
    <message>
        <source>Listar Pecuarista - </source>
        <translation>Listar Ganadero - </translation>
    </message>
    <message>
        <source> - CPF: </source>
        <translation> - CPF: </translation>
    </message>
    <message>
        <source>Listar Pecuarista - resposta sem registros - CPF: </source>
        <translation>Listar Ganadero - respuesta sin registros - CPF: </translation>
    </message>
    <message>
        <source>Propriedade não encontrada para o car </source>
        <translation>Propiedad no encontrada para el CAR </translation>
    </message>
    <message>
        <source>! Por forvor verifique</source>
        <translation>! Por favor verifique</translation>
    </message>
    <message>
        <source>Operação realizada com sucesso!</source>
        <translation>¡Operación realizada con éxito!</translation>
    </message>
    <message>
        <source>Resposta do serviço não é um objeto JSON: %1</source>
        <translation type="vanished">La respuesta del servicio no es un objeto JSON: %1</translation>
    </message>
    <message>
        <source>Resposta do serviço não é uma lista JSON: %1</source>
        <translation type="vanished">La respuesta del servicio no es una lista JSON: %1</translation>
    </message>
    <message>
        <source>&quot;%1&quot; não é um número válido</source>
        <translation type="vanished">&quot;%1&quot; no es un número válido</translation>
    </message>
    <message>
        <source>API SMGEO não parametrizada na KestrovaAPI! Por favor verifique</source>
        <translation>¡API SMGEO no parametrizada en la KestrovaAPI! Por favor verifique</translation>
    </message>
    <message>
        <source>Recurso </source>
        <translation>Recurso </translation>
    </message>
    <message>
        <source> não parametrizado na KestrovaAPI! Por farvor verifique</source>
        <translation> no parametrizado en la KestrovaAPI! Por favor verifique</translation>
    </message>
    <message>
        <source>Autenticação SMGEO - </source>
        <translation>Autenticación SMGEO - </translation>
    </message>
    <message>
        <source>Pecuarista não encontrado para este domínio!</source>
        <translation>¡Ganadero no encontrado para este dominio!</translation>
    </message>
    <message>
        <source>Propriedade Rural não encontrado para este domínio!</source>
        <translation>¡Propiedad rural no encontrada para este dominio!</translation>
    </message>
    <message>
        <source>Monitoramento Propriedade Rural - CAR não Informado</source>
        <translation>Monitoreo Propiedad Rural - CAR no informado</translation>
    </message>
    <message>
        <source>Vínculo não localizado para a propriedade CAR </source>
        <translation>Vínculo no encontrado para la propiedad CAR </translation>
    </message>
    <message>
        <source>Solicitação não localizada!</source>
        <translation>¡Solicitud no encontrada!</translation>
    </message>
    <message>
        <source>Monitoramento não localizado!</source>
        <translation>¡Monitoreo no encontrado!</translation>
    </message>
</context>
<context>
    <name>U_IntegracaoMonitoramento</name>
    <message>
        <source>O serviço de monitoramento de viagens não está configurado nesta instalação: informe em ORVIK_RAVEX_URL o endereço do serviço, que dá o espaço de nomes e a ação SOAP.</source>
        <translation>El servicio de monitoreo de viajes no está configurado en esta instalación: informe en ORVIK_RAVEX_URL la dirección del servicio, que da el espacio de nombres y la acción SOAP.</translation>
    </message>
    <message>
        <source>URL do webservice não está parametrizado!</source>
        <translation>¡La URL del servicio web no está parametrizada!</translation>
    </message>
    <message>
        <source>O Usuário do webservice não está parametrizado!</source>
        <translation>¡El usuario del servicio web no está parametrizado!</translation>
    </message>
    <message>
        <source>A Senha do webservice não está parametrizado!</source>
        <translation>¡La contraseña del servicio web no está parametrizada!</translation>
    </message>
    <message>
        <source>Falha no envio do XML. Erro: </source>
        <translation>Falla en el envío del XML. Error: </translation>
    </message>
    <message>
        <source>Resposta vazia do serviço.</source>
        <translation>Respuesta vacía del servicio.</translation>
    </message>
    <message>
        <source>Identificador de viagem inválido: %1</source>
        <translation>Identificador de viaje inválido: %1</translation>
    </message>
    <message>
        <source>A nota fiscal %1 tem %2 itens: a viagem aceita no máximo 255 itens por nota.</source>
        <translation>La factura %1 tiene %2 ítems: el viaje acepta como máximo 255 ítems por factura.</translation>
    </message>
    <message>
        <source>Romaneio %1 sem viagem a enviar: romaneio, empresa, região de venda ou cidade da empresa não encontrados.</source>
        <translation>Romaneio %1 sin viaje a enviar: romaneio, empresa, región de venta o ciudad de la empresa no encontrados.</translation>
    </message>
</context>
<context>
    <name>TCF_MotivoDevolucao</name>
    <message>
        <source>Motivo Devolução</source>
        <translation>Motivo Devolución</translation>
    </message>
    <message>
        <source>Ativo</source>
        <translation>Activo</translation>
    </message>
    <message>
        <source>Inativo</source>
        <translation>Inactivo</translation>
    </message>
    <message>
        <source>Código</source>
        <translation>Código</translation>
    </message>
    <message>
        <source>Descrição</source>
        <translation>Descripción</translation>
    </message>
    <message>
        <source>Quebra de Peso</source>
        <translation>Merma de Peso</translation>
    </message>
    <message>
        <source>Confirmar Motivo</source>
        <translation>Confirmar Motivo</translation>
    </message>
</context>
<context>
    <name>TCF_MotivoDevolucaoDetalhe</name>
    <message>
        <source>Motivo Devolução Detalhe</source>
        <translation>Detalle Motivo Devolución</translation>
    </message>
    <message>
        <source>Código</source>
        <translation>Código</translation>
    </message>
    <message>
        <source>Descrição</source>
        <translation>Descripción</translation>
    </message>
    <message>
        <source>Setor Ocorrência</source>
        <translation>Sector Ocurrencia</translation>
    </message>
    <message>
        <source>Quebra de Peso</source>
        <translation>Merma de Peso</translation>
    </message>
    <message>
        <source>Confirmar Motivo na Recepção Física</source>
        <translation>Confirmar Motivo en la Recepción Física</translation>
    </message>
    <message>
        <source>Ativo</source>
        <translation>Activo</translation>
    </message>
</context>
<context>
    <name>TCF_DevolucaoExportacaoProdutosManual</name>
    <message>
        <source>Exportação dos Produtos Expedidos - Manual</source>
        <translation>Exportación de los Productos Expedidos - Manual</translation>
    </message>
    <message>
        <source>Pedido</source>
        <translation>Pedido</translation>
    </message>
    <message>
        <source>Código</source>
        <translation>Código</translation>
    </message>
    <message>
        <source>Produto</source>
        <translation>Producto</translation>
    </message>
    <message>
        <source>Quantidade</source>
        <translation>Cantidad</translation>
    </message>
    <message>
        <source>Peso</source>
        <translation>Peso</translation>
    </message>
</context>
<context>
    <name>TelaDevolucao</name>
    <message>
        <source>Nenhuma tela de devolução de produtos informa a devolução: a operação não foi feita.</source>
        <translation>Ninguna pantalla de devolución de productos informa la devolución: la operación no se hizo.</translation>
    </message>
</context>
<context>
    <name>TCF_ExportacaoProdutosExpedidos</name>
    <message>
        <source>Pedido</source>
        <translation>Pedido</translation>
    </message>
    <message>
        <source>Item</source>
        <translation>Ítem</translation>
    </message>
    <message>
        <source>Número Caixa</source>
        <translation>Número Caja</translation>
    </message>
    <message>
        <source>Produto</source>
        <translation>Producto</translation>
    </message>
    <message>
        <source>Data Produção</source>
        <translation>Fecha Producción</translation>
    </message>
    <message>
        <source>Peso</source>
        <translation>Peso</translation>
    </message>
    <message>
        <source>Qtde</source>
        <translation>Cant.</translation>
    </message>
    <message>
        <source>SIF</source>
        <translation>SIF</translation>
    </message>
    <message>
        <source>Seq Item Lote</source>
        <translation>Sec. Ítem Lote</translation>
    </message>
    <message>
        <source>Exportação de Produtos Expedidos</source>
        <translation>Exportación de Productos Expedidos</translation>
    </message>
    <message>
        <source> Origem </source>
        <translation> Origen </translation>
    </message>
    <message>
        <source> Destino </source>
        <translation> Destino </translation>
    </message>
    <message>
        <source>Insere o registro selecionado</source>
        <translation>Inserta el registro seleccionado</translation>
    </message>
    <message>
        <source>Insere todos registros</source>
        <translation>Inserta todos los registros</translation>
    </message>
    <message>
        <source>Retorna o registro selecionado</source>
        <translation>Devuelve el registro seleccionado</translation>
    </message>
    <message>
        <source>Retorna todos registros</source>
        <translation>Devuelve todos los registros</translation>
    </message>
</context>
<context>
    <name>TF_ExportacaoProdutosExpedidos</name>
    <message>
        <source>A caixa %1 não existe mais no pedido de origem.</source>
        <translation>La caja %1 ya no existe en el pedido de origen.</translation>
    </message>
    <message>
        <source>Pedido Inexistente ou já Faturado!</source>
        <translation>¡Pedido inexistente o ya facturado!</translation>
    </message>
    <message>
        <source>Pedido Inexistente, Cancelado ou já Faturado!</source>
        <translation>¡Pedido inexistente, cancelado o ya facturado!</translation>
    </message>
    <message>
        <source>Pedido de Origem e Destino iguais, verifique!</source>
        <translation>¡Pedido de origen y destino iguales, verifique!</translation>
    </message>
    <message>
        <source>Item Pedido inexistente!</source>
        <translation>¡Ítem de pedido inexistente!</translation>
    </message>
    <message>
        <source>O Pedido Origem possui itens com produto composto! É necessário transferir item a item!</source>
        <translation>¡El pedido de origen tiene ítems con producto compuesto! ¡Es necesario transferir ítem por ítem!</translation>
    </message>
    <message>
        <source>O Pedido Origem possui itens com produto similar! É necessário transferir item a item!</source>
        <translation>¡El pedido de origen tiene ítems con producto similar! ¡Es necesario transferir ítem por ítem!</translation>
    </message>
    <message>
        <source>Não é possível prosseguir com o Cancelamento porque restaram itens da expedição pra serem transferidos para o Pedido de Destino! Por favor, clique novamente em &quot;Transferência Expedição&quot; de todos os Pedidos de Destino</source>
        <translation>¡No es posible continuar con la cancelación porque quedaron ítems de la expedición por transferir al pedido de destino! Por favor, haga clic nuevamente en &quot;Transferência Expedição&quot; de todos los pedidos de destino</translation>
    </message>
    <message>
        <source>Deseja transferir todas caixas e atualizar as quantidades dos itens de pedido origem/destino ?</source>
        <translation>¿Desea transferir todas las cajas y actualizar las cantidades de los ítems de los pedidos de origen/destino?</translation>
    </message>
    <message>
        <source>Deseja transferir as caixas selecionadas e atualizar as quantidades dos itens de pedido origem/destino ?</source>
        <translation>¿Desea transferir las cajas seleccionadas y actualizar las cantidades de los ítems de los pedidos de origen/destino?</translation>
    </message>
    <message>
        <source>Nenhum Registro encontrado para transferir !</source>
        <translation>¡Ningún registro encontrado para transferir!</translation>
    </message>
    <message>
        <source>Selecione o item de destino!</source>
        <translation>¡Seleccione el ítem de destino!</translation>
    </message>
    <message>
        <source>Selecione a(s) etiqueta(s) mantendo a tecla CTRL pressionada e clicando na linha desejada !</source>
        <translation>¡Seleccione la(s) etiqueta(s) manteniendo la tecla CTRL presionada y haciendo clic en la línea deseada!</translation>
    </message>
    <message>
        <source>É necessário selecionar o pedido onde se encontram as etiquetas !</source>
        <translation>¡Es necesario seleccionar el pedido donde se encuentran las etiquetas!</translation>
    </message>
    <message>
        <source>É necessário selecionar o pedido para onde serão movidas as etiquetas !</source>
        <translation>¡Es necesario seleccionar el pedido al que se moverán las etiquetas!</translation>
    </message>
    <message>
        <source>Não é permitido exportar caixas de Pedidos já Faturados!</source>
        <translation>¡No se permite exportar cajas de pedidos ya facturados!</translation>
    </message>
    <message>
        <source>Os seguintes produtos não estão cadastrados no pedido destino e não puderam ser transferidos.</source>
        <translation>Los siguientes productos no están registrados en el pedido de destino y no pudieron transferirse.</translation>
    </message>
</context>
<context>
    <name>TF_AprovacaoTituloPagarDetalhe</name>
    <message>
        <source>Detalhes da Devolução</source>
        <translation>Detalles de la Devolución</translation>
    </message>
    <message>
        <source>Pedido</source>
        <translation>Pedido</translation>
    </message>
    <message>
        <source>Nota Fiscal</source>
        <translation>Factura</translation>
    </message>
    <message>
        <source>Agente</source>
        <translation>Agente</translation>
    </message>
    <message>
        <source>Título</source>
        <translation>Título</translation>
    </message>
    <message>
        <source>Instruções</source>
        <translation>Instrucciones</translation>
    </message>
    <message>
        <source>Itens Devolvidos</source>
        <translation>Ítems Devueltos</translation>
    </message>
    <message>
        <source>Conta Corrente</source>
        <translation>Cuenta Corriente</translation>
    </message>
    <message>
        <source>Data</source>
        <translation>Fecha</translation>
    </message>
    <message>
        <source>Usuário</source>
        <translation>Usuario</translation>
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
        <source>Observação</source>
        <translation>Observación</translation>
    </message>
    <message>
        <source>Produto</source>
        <translation>Producto</translation>
    </message>
    <message>
        <source>Qtde Devolvida</source>
        <translation>Cant. Devuelta</translation>
    </message>
    <message>
        <source>Desconto</source>
        <translation>Descuento</translation>
    </message>
    <message>
        <source>Motivo</source>
        <translation>Motivo</translation>
    </message>
    <message>
        <source>Tipo</source>
        <translation>Tipo</translation>
    </message>
    <message>
        <source>Data Criação</source>
        <translation>Fecha Creación</translation>
    </message>
    <message>
        <source>Liberação</source>
        <translation>Liberación</translation>
    </message>
    <message>
        <source>Documento</source>
        <translation>Documento</translation>
    </message>
    <message>
        <source>Comissão</source>
        <translation>Comisión</translation>
    </message>
    <message>
        <source>Valor Base</source>
        <translation>Valor Base</translation>
    </message>
    <message>
        <source>Alíquota</source>
        <translation>Alícuota</translation>
    </message>
    <message>
        <source>Total Valor Base</source>
        <translation>Total Valor Base</translation>
    </message>
    <message>
        <source>Extorno Comissão</source>
        <translation>Reversión de Comisión</translation>
    </message>
    <message>
        <source>&amp;Título Receber</source>
        <translation>&amp;Título a Cobrar</translation>
    </message>
    <message>
        <source>&amp;Pedido</source>
        <translation>&amp;Pedido</translation>
    </message>
    <message>
        <source>Título Receber</source>
        <translation>Título a Cobrar</translation>
    </message>
</context>
<context>
    <name>IntegracoesEdoc</name>
    <message>
        <source>A integração de logística não está disponível nesta instalação.</source>
        <translation>La integración de logística no está disponible en esta instalación.</translation>
    </message>
</context>
<context>
    <name>TCF_DevolucaoMercadoriaAssistente</name>
    <message>
        <source>Assistente - Devolução Mercadoria</source>
        <translation>Asistente - Devolución de Mercadería</translation>
    </message>
    <message>
        <source>&amp;Cancelar</source>
        <translation>&amp;Cancelar</translation>
    </message>
    <message>
        <source>&lt; &amp;Voltar</source>
        <translation>&lt; &amp;Volver</translation>
    </message>
    <message>
        <source>Clique no Botão Atualiza Pedido Devolvido para atualizar</source>
        <translation>Pulse el Botón Actualiza Pedido Devuelto para actualizar</translation>
    </message>
    <message>
        <source>os Valores de Desconto e quantidade devolvida no </source>
        <translation>los Valores de Descuento y la cantidad devuelta en el </translation>
    </message>
    <message>
        <source>Pedido que está sendo devolvido.</source>
        <translation>Pedido que está siendo devuelto.</translation>
    </message>
    <message>
        <source>Clique em Avançar  para continuar, e Cancelar para encerrar.</source>
        <translation>Pulse Avanzar para continuar, y Cancelar para terminar.</translation>
    </message>
    <message>
        <source>&amp;Atualiza Pedido Devolvido</source>
        <translation>&amp;Actualiza Pedido Devuelto</translation>
    </message>
    <message>
        <source>&amp;Avançar &gt;</source>
        <translation>&amp;Avanzar &gt;</translation>
    </message>
    <message>
        <source>&amp;Avançar&gt;</source>
        <translation>&amp;Avanzar&gt;</translation>
    </message>
    <message>
        <source>&amp;Avançar</source>
        <translation>&amp;Avanzar</translation>
    </message>
    <message>
        <source>Clique no Botão Instrução para realizar o a Concessão de </source>
        <translation>Pulse el Botón Instrucción para realizar la Concesión de </translation>
    </message>
    <message>
        <source>Abatimento.</source>
        <translation>Rebaja.</translation>
    </message>
    <message>
        <source>&amp;Instrução</source>
        <translation>&amp;Instrucción</translation>
    </message>
    <message>
        <source>&amp;Concluir</source>
        <translation>&amp;Concluir</translation>
    </message>
    <message>
        <source>Clique no Botão Instrução para realizar o a Devolução </source>
        <translation>Pulse el Botón Instrucción para realizar la Devolución </translation>
    </message>
    <message>
        <source>Integral.</source>
        <translation>Integral.</translation>
    </message>
    <message>
        <source>Clique no Botão Baixa Título para efetuar a Baixa do(s) </source>
        <translation>Pulse el Botón Baja Título para dar de Baja el(los) </translation>
    </message>
    <message>
        <source>Título(s).</source>
        <translation>Título(s).</translation>
    </message>
    <message>
        <source>&amp;Baixa Título</source>
        <translation>&amp;Baja Título</translation>
    </message>
    <message>
        <source>Clique no Botão Gerar Pedido para Gerar um Novo Pedido</source>
        <translation>Pulse el Botón Generar Pedido para Generar un Nuevo Pedido</translation>
    </message>
    <message>
        <source>para os produtos devolvidos.</source>
        <translation>para los productos devueltos.</translation>
    </message>
    <message>
        <source>&amp;Gerar Pedido</source>
        <translation>&amp;Generar Pedido</translation>
    </message>
    <message>
        <source>Clique no Botão Instrução para realizar a Instrução desejada.</source>
        <translation>Pulse el Botón Instrucción para realizar la Instrucción deseada.</translation>
    </message>
    <message>
        <source>Informe o motivo da Devolução:</source>
        <translation>Informe el motivo de la Devolución:</translation>
    </message>
    <message>
        <source>Motivo</source>
        <translation>Motivo</translation>
    </message>
    <message>
        <source>Cadastro</source>
        <translation>Registro</translation>
    </message>
    <message>
        <source>Cadastro dos motivos de devolução</source>
        <translation>Registro de los motivos de devolución</translation>
    </message>
    <message>
        <source>Clique no botão abaixo para lançar o Título a Receber:</source>
        <translation>Pulse el botón abajo para registrar el Título a Cobrar:</translation>
    </message>
    <message>
        <source>&amp;Título a Receber</source>
        <translation>&amp;Título a Cobrar</translation>
    </message>
    <message>
        <source>Se desejar tranportar os Produtos Expedidos do Pedido</source>
        <translation>Si desea transportar los Productos Expedidos del Pedido</translation>
    </message>
    <message>
        <source>Devolvido para o Pedido a ser Refaturado, clique no</source>
        <translation>Devuelto al Pedido a ser Refacturado, pulse el</translation>
    </message>
    <message>
        <source>botão abaixo.</source>
        <translation>botón abajo.</translation>
    </message>
    <message>
        <source>Exportação dos Produtos Expedidos</source>
        <translation>Exportación de los Productos Expedidos</translation>
    </message>
    <message>
        <source>Exportação dos Produtos - Manual</source>
        <translation>Exportación de los Productos - Manual</translation>
    </message>
    <message>
        <source>Clique no Botão Instrução para realizar a Concessão de </source>
        <translation>Pulse el Botón Instrucción para realizar la Concesión de </translation>
    </message>
    <message>
        <source>Abatimento, ou no Botão Titulo Pagar para fazer um </source>
        <translation>Rebaja, o en el Botón Título Pagar para hacer un </translation>
    </message>
    <message>
        <source>lançamento no valor do desconto.</source>
        <translation>registro por el valor del descuento.</translation>
    </message>
    <message>
        <source>&amp;Título Pagar</source>
        <translation>&amp;Título Pagar</translation>
    </message>
    <message>
        <source>Informe o Pedido de Venda para Abatimento:</source>
        <translation>Informe el Pedido de Venta para Rebaja:</translation>
    </message>
    <message>
        <source>Pedido</source>
        <translation>Pedido</translation>
    </message>
    <message>
        <source>Instrução</source>
        <translation>Instrucción</translation>
    </message>
    <message>
        <source>Título a Pagar</source>
        <translation>Título a Pagar</translation>
    </message>
</context>
<context>
    <name>TF_DevolucaoMercadoriaAssistente</name>
    <message>
        <source>Todo processo já realizado será desfeito! Deseja Continuar o Cancelamento? </source>
        <translation>¡Todo el proceso ya realizado será deshecho! ¿Desea Continuar la Cancelación? </translation>
    </message>
    <message>
        <source>É necessário informar o motivo da Devolução! </source>
        <translation>¡Es necesario informar el motivo de la Devolución! </translation>
    </message>
    <message>
        <source>Confirma atualização do pedido? </source>
        <translation>¿Confirma la actualización del pedido? </translation>
    </message>
    <message>
        <source>O pedido devolvido não foi atualizado: %1</source>
        <translation>El pedido devuelto no fue actualizado: %1</translation>
    </message>
    <message>
        <source>Processamento Concluído!</source>
        <translation>¡Procesamiento concluido!</translation>
    </message>
    <message>
        <source>Deseja exportar todas as caixas do pedido origem (%1) para o pedido destino (%2) gerado?</source>
        <translation>¿Desea exportar todas las cajas del pedido origen (%1) al pedido destino (%2) generado?</translation>
    </message>
</context>
</TS>

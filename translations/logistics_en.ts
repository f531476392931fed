<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="pt_BR">
<context>
    <name>IntegracoesPosEnvio</name>
    <message>
        <source>A exportação de rastreabilidade não está disponível nesta versão.</source>
        <translation>The traceability export is not available in this version.</translation>
    </message>
</context>
<context>
    <name>PedidoDevolucao</name>
    <message>
        <source>Nenhuma digitação de pedido edita o pedido da devolução: o pedido não foi gravado.</source>
        <translation>No order entry is editing the return&apos;s order: the order was not saved.</translation>
    </message>
    <message>
        <source>Já existe pedido para este Cliente nesta mesma data! Deseja continuar?</source>
        <translation>There is already an order for this Client on this same date! Do you want to continue?</translation>
    </message>
    <message>
        <source>Não é possível realizar esta operação com um Cliente Bloqueado!</source>
        <translation>This operation cannot be done with a Blocked Client!</translation>
    </message>
    <message>
        <source>Esse Cliente não é desse Representante!</source>
        <translation>This Client does not belong to this Representative!</translation>
    </message>
    <message>
        <source> Este cliente não tem uma região de venda cadastrada.<byte value="xd"/> Cadastre uma região para o cliente ou informe uma região <byte value="xd"/> na tela de seleção de pedidos.</source>
        <translation> This client has no sales region registered.<byte value="xd"/> Register a region for the client or enter a region <byte value="xd"/> on the order selection screen.</translation>
    </message>
    <message>
        <source>O usuário %1 não possui permissão de cadastro de pedidos<byte value="xd"/>na Equipe de Venda informada ou a equipe de venda não existe.<byte value="xd"/><byte value="xd"/>Informe uma Equipe de Venda válida!</source>
        <translation>The user %1 is not allowed to register orders<byte value="xd"/>in the given Sales Team or the sales team does not exist.<byte value="xd"/><byte value="xd"/>Enter a valid Sales Team!</translation>
    </message>
    <message>
        <source>O usuário %1 não possui permissão de cadastro de pedidos<byte value="xd"/>em nenhuma Equipe de Venda. Complemente o cadastro de Equipe de Vendas por usuários.</source>
        <translation>The user %1 is not allowed to register orders<byte value="xd"/>in any Sales Team. Complete the registration of Sales Teams by user.</translation>
    </message>
    <message>
        <source>O usuário %1 possui permissão de cadastro de pedidos <byte value="xd"/>em várias Equipes de Vendas. Informe a Equipe de Vendas para continuar.</source>
        <translation>The user %1 is allowed to register orders <byte value="xd"/>in several Sales Teams. Enter the Sales Team to continue.</translation>
    </message>
    <message>
        <source>Esta não é uma Categoria válida para o Agente, ou não permitida para a Empresa do Pedido!</source>
        <translation>This is not a valid Category for the Agent, or it is not allowed for the Order&apos;s Company!</translation>
    </message>
    <message>
        <source>Esta não é uma Categoria válida para o Cliente, ou não permitida para a Empresa do Pedido!!</source>
        <translation>This is not a valid Category for the Client, or it is not allowed for the Order&apos;s Company!!</translation>
    </message>
    <message>
        <source>Esta não é uma Categoria válida para o Agente/Cliente, ou não permitida para a Empresa do Pedido!!</source>
        <translation>This is not a valid Category for the Agent/Client, or it is not allowed for the Order&apos;s Company!!</translation>
    </message>
    <message>
        <source>Essa Tabela de Preço não pertence a este Representante!</source>
        <translation>This Price Table does not belong to this Representative!</translation>
    </message>
    <message>
        <source>Esta Condição de Pagamento não é autorizada para este Cliente!</source>
        <translation>This Payment Condition is not authorised for this Client!</translation>
    </message>
    <message>
        <source>Essa Espécie de Pagamento não é autorizada para este Cliente!</source>
        <translation>This Payment Species is not authorised for this Client!</translation>
    </message>
    <message>
        <source>Essa Espécie de Pagamento não é desse Representante!</source>
        <translation>This Payment Species does not belong to this Representative!</translation>
    </message>
    <message>
        <source>Este não é um agente válido! </source>
        <translation>This is not a valid agent! </translation>
    </message>
    <message>
        <source>Este Cliente não pertence ao Agente informado! </source>
        <translation>This Client does not belong to the given Agent! </translation>
    </message>
    <message>
        <source>Seção inválida para o cliente informado !</source>
        <translation>Invalid section for the given client !</translation>
    </message>
</context>
<context>
    <name>TCF_DevolucaoDigitacaoPedido</name>
    <message>
        <source>Digitação Pedido</source>
        <translation>Order Entry</translation>
    </message>
    <message>
        <source>&amp;Devolução</source>
        <translation>&amp;Return</translation>
    </message>
    <message>
        <source>Empresa</source>
        <translation>Company</translation>
    </message>
    <message>
        <source>Pedido</source>
        <translation>Order</translation>
    </message>
    <message>
        <source>Data</source>
        <translation>Date</translation>
    </message>
    <message>
        <source>Data Entrega</source>
        <translation>Delivery Date</translation>
    </message>
    <message>
        <source>Região de Venda</source>
        <translation>Sales Region</translation>
    </message>
    <message>
        <source>Equipe de Venda</source>
        <translation>Sales Team</translation>
    </message>
    <message>
        <source>Agente</source>
        <translation>Agent</translation>
    </message>
    <message>
        <source>Cliente</source>
        <translation>Client</translation>
    </message>
    <message>
        <source>Seção</source>
        <translation>Section</translation>
    </message>
    <message>
        <source>Categoria</source>
        <translation>Category</translation>
    </message>
    <message>
        <source>Tabela Preço</source>
        <translation>Price Table</translation>
    </message>
    <message>
        <source>Condição Pagamento</source>
        <translation>Payment Condition</translation>
    </message>
    <message>
        <source>Espécie Pagamento</source>
        <translation>Payment Species</translation>
    </message>
    <message>
        <source>Situação do Cliente </source>
        <translation>Client Situation </translation>
    </message>
    <message>
        <source>Limite p/ Pedido</source>
        <translation>Order Limit</translation>
    </message>
    <message>
        <source>Limite Crédito</source>
        <translation>Credit Limit</translation>
    </message>
    <message>
        <source>Débito</source>
        <translation>Debit</translation>
    </message>
    <message>
        <source>Saldo</source>
        <translation>Balance</translation>
    </message>
    <message>
        <source>Peso Total Pedido</source>
        <translation>Order Total Weight</translation>
    </message>
    <message>
        <source>Valor Total Pedido</source>
        <translation>Order Total Value</translation>
    </message>
    <message>
        <source>&amp;Produtos</source>
        <translation>&amp;Products</translation>
    </message>
    <message>
        <source>&amp;Observações</source>
        <translation>&amp;Remarks</translation>
    </message>
    <message>
        <source>Descontos</source>
        <translation>Discounts</translation>
    </message>
    <message>
        <source>Produto</source>
        <translation>Product</translation>
    </message>
    <message>
        <source>Descrição</source>
        <translation>Description</translation>
    </message>
    <message>
        <source>Validade</source>
        <translation>Validity</translation>
    </message>
    <message>
        <source>Quantidade</source>
        <translation>Quantity</translation>
    </message>
    <message>
        <source>Und</source>
        <translation>Unit</translation>
    </message>
    <message>
        <source>Unitário</source>
        <translation>Unit Price</translation>
    </message>
    <message>
        <source>Total</source>
        <translation>Total</translation>
    </message>
    <message>
        <source>Unidade Faturamento</source>
        <translation>Billing Unit</translation>
    </message>
    <message>
        <source>Quantidade Faturamento</source>
        <translation>Billing Quantity</translation>
    </message>
    <message>
        <source>Vr. Unitário Faturamento</source>
        <translation>Billing Unit Price</translation>
    </message>
    <message>
        <source>Exclui Item</source>
        <translation>Delete Item</translation>
    </message>
    <message>
        <source>&amp;Adiciona Itens</source>
        <translation>&amp;Add Items</translation>
    </message>
    <message>
        <source>&amp;Composição</source>
        <translation>&amp;Composition</translation>
    </message>
    <message>
        <source>Inclui Produto Composição</source>
        <translation>Adds the Composition&apos;s Products</translation>
    </message>
    <message>
        <source> Obs. Faturamento </source>
        <translation> Billing Remarks </translation>
    </message>
    <message>
        <source> Obs. Expedição </source>
        <translation> Shipping Remarks </translation>
    </message>
    <message>
        <source> Obs. Romaneio </source>
        <translation> Load List Remarks </translation>
    </message>
    <message>
        <source>Desconto Promocional</source>
        <translation>Promotional Discount</translation>
    </message>
    <message>
        <source>Desconto Especial</source>
        <translation>Special Discount</translation>
    </message>
    <message>
        <source>Desconto Financeiro</source>
        <translation>Financial Discount</translation>
    </message>
</context>
<context>
    <name>TCF_IntegracaoMonitoramentoViagens</name>
    <message>
        <source>Integração Monitoramento de Viagens</source>
        <translation>Trip Monitoring Integration</translation>
    </message>
    <message>
        <source>Romaneio:</source>
        <translation>Load:</translation>
    </message>
    <message>
        <source>Transportador:</source>
        <translation>Carrier:</translation>
    </message>
    <message>
        <source>Placa:</source>
        <translation>Plate:</translation>
    </message>
    <message>
        <source> Progresso </source>
        <translation> Progress </translation>
    </message>
    <message>
        <source>Operações</source>
        <translation>Operations</translation>
    </message>
    <message>
        <source>Envia</source>
        <translation>Send</translation>
    </message>
    <message>
        <source>Resolve</source>
        <translation>Resolve</translation>
    </message>
    <message>
        <source>Cancela</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Envia Carga</source>
        <translation>Send Load</translation>
    </message>
    <message>
        <source>Envia Pedidos</source>
        <translation>Send Orders</translation>
    </message>
    <message>
        <source>Processa Retorno</source>
        <translation>Process Return</translation>
    </message>
    <message>
        <source>Cancelar Rotas</source>
        <translation>Cancel Routes</translation>
    </message>
</context>
<context>
    <name>TF_DevolucaoDigitacaoPedido</name>
    <message>
        <source>Este representante não existe ou não está relacionado</source>
        <translation>This representative does not exist or is not related</translation>
    </message>
    <message>
        <source>com a Equipe de Venda informada !</source>
        <translation>to the given Sales Team !</translation>
    </message>
    <message>
        <source>Já existe pedido para este Cliente nesta mesma data! Deseja continuar?</source>
        <translation>There is already an order for this Client on this same date! Do you want to continue?</translation>
    </message>
    <message>
        <source>Não é possível realizar esta operação com um Cliente Bloqueado!</source>
        <translation>This operation cannot be done with a Blocked Client!</translation>
    </message>
    <message>
        <source>Esse Cliente não é desse Representante!</source>
        <translation>This Client does not belong to this Representative!</translation>
    </message>
    <message>
        <source>Essa Categoria não pertence a este Cliente ou Representante!</source>
        <translation>This Category does not belong to this Client or Representative!</translation>
    </message>
    <message>
        <source>Essa Tabela de Preço não pertence a este Representante!</source>
        <translation>This Price Table does not belong to this Representative!</translation>
    </message>
    <message>
        <source>Esta Condição de Pagamento não é autorizada para este Cliente!</source>
        <translation>This Payment Condition is not authorised for this Client!</translation>
    </message>
    <message>
        <source>Essa Espécie de Pagamento não é autorizada para este Cliente!</source>
        <translation>This Payment Species is not authorised for this Client!</translation>
    </message>
    <message>
        <source>Essa Espécie de Pagamento não é desse Representante!</source>
        <translation>This Payment Species does not belong to this Representative!</translation>
    </message>
    <message>
        <source>Há produto(s) com valor unitário zerado! Se abandonar a tela seu pedido será excluído. Deseja continuar?</source>
        <translation>There are products with a zero unit price! If you leave the screen your order will be deleted. Do you want to continue?</translation>
    </message>
    <message>
        <source>Este produto não possui composição!</source>
        <translation>This product has no composition!</translation>
    </message>
    <message>
        <source>Quantidade de itens maior que a quantidade permitida.</source>
        <translation>More items than allowed.</translation>
    </message>
    <message>
        <source>Este produto não pertence à esta tabela! </source>
        <translation>This product does not belong to this table! </translation>
    </message>
    <message>
        <source>Valor unitário não pode ser menor que %1 !</source>
        <translation>The unit price cannot be less than %1 !</translation>
    </message>
    <message>
        <source>O Produto %1 não está informado na Tabela Base %2 .Verifique!</source>
        <translation>Product %1 is not in Base Table %2 .Please check!</translation>
    </message>
</context>
<context>
    <name>TF_IntegracaoMonitoramentoViagens</name>
    <message>
        <source>Atenção, nenhuma tela de roteirização de pedidos informa os dados desta operação: nada foi enviado.</source>
        <translation>Attention, no order-routing screen supplies the data of this operation: nothing was sent.</translation>
    </message>
    <message>
        <source>Atenção! Veículo não cadastrado, verifique no console de integração</source>
        <translation>Attention! Vehicle not registered, check the integration console</translation>
    </message>
    <message>
        <source>Localizando Rotas</source>
        <translation>Locating Routes</translation>
    </message>
    <message>
        <source>Início da janela de importação não informado no recurso %1.</source>
        <translation>Start of the import window not given in resource %1.</translation>
    </message>
    <message>
        <source>Nenhuma Roteirização Disponível...</source>
        <translation>No Routing Available...</translation>
    </message>
    <message>
        <source>Rotas Localizadas</source>
        <translation>Routes Found</translation>
    </message>
    <message>
        <source>Iniciando Roteirização</source>
        <translation>Starting Routing</translation>
    </message>
    <message>
        <source>Rota %1 já importada no romaneio %2.</source>
        <translation>Route %1 already imported in load %2.</translation>
    </message>
    <message>
        <source>Atenção! Falha na Atualização de Rotas</source>
        <translation>Attention! Route Update Failed</translation>
    </message>
    <message>
        <source>Localizando Ítens Rotas...</source>
        <translation>Locating Route Items...</translation>
    </message>
    <message>
        <source>Pedido não é da empresa corrente</source>
        <translation>Order is not of the current company</translation>
    </message>
    <message>
        <source>Pedido já está vinculado a um romaneio</source>
        <translation>Order is already on a load</translation>
    </message>
    <message>
        <source>Pedido cancelado</source>
        <translation>Order cancelled</translation>
    </message>
    <message>
        <source>Atenção! Falha na Atualização de Ítens Rotas - %1, verifique no console de integração</source>
        <translation>Attention! Route Item Update Failed - %1, check the integration console</translation>
    </message>
    <message>
        <source>Cancelando Rota...</source>
        <translation>Cancelling Route...</translation>
    </message>
    <message>
        <source>Atenção! Falha no Cancelamento da Roteirização - %1, verifique no console de integração</source>
        <translation>Attention! Routing Cancellation Failed - %1, check the integration console</translation>
    </message>
    <message>
        <source>Cancelando Pedidos...</source>
        <translation>Cancelling Orders...</translation>
    </message>
    <message>
        <source>Roteirização Cancelada com sucesso...</source>
        <translation>Routing Cancelled successfully...</translation>
    </message>
    <message>
        <source>Enviando Tipo Veículo...</source>
        <translation>Sending Vehicle Type...</translation>
    </message>
    <message>
        <source>Tipo Veículo enviado com sucesso...</source>
        <translation>Vehicle Type sent successfully...</translation>
    </message>
    <message>
        <source>Atenção! Falha no Envio do Tipo Veículo - %1, verifique no console de integração</source>
        <translation>Attention! Vehicle Type Send Failed - %1, check the integration console</translation>
    </message>
    <message>
        <source>Localizando Transportadora...</source>
        <translation>Locating Carrier...</translation>
    </message>
    <message>
        <source>Atualização Transportadora enviado com sucesso...</source>
        <translation>Carrier Update sent successfully...</translation>
    </message>
    <message>
        <source>Atenção! Falha na Consulta da Transportadora - %1, verifique no console de integração</source>
        <translation>Attention! Carrier Lookup Failed - %1, check the integration console</translation>
    </message>
    <message>
        <source>Enviando Veículo</source>
        <translation>Sending Vehicle</translation>
    </message>
    <message>
        <source>Veículo enviado com sucesso...</source>
        <translation>Vehicle sent successfully...</translation>
    </message>
    <message>
        <source>Atenção! Falha no Envio do Veículo - %1, verifique no console de integração</source>
        <translation>Attention! Vehicle Send Failed - %1, check the integration console</translation>
    </message>
    <message>
        <source>Enviando Atualização Veículo...</source>
        <translation>Sending Vehicle Update...</translation>
    </message>
    <message>
        <source>Atenção, valor de %1 não informado: a chamada não foi feita.</source>
        <translation>Attention, value of %1 not given: the call was not made.</translation>
    </message>
    <message>
        <source>Atenção! Falha na Atualização do Veículo - %1, verifique no console de integração</source>
        <translation>Attention! Vehicle Update Failed - %1, check the integration console</translation>
    </message>
    <message>
        <source>Atenção, veículo %1 não cadastrado.</source>
        <translation>Attention, vehicle %1 not registered.</translation>
    </message>
    <message>
        <source>Transportadora não localizada</source>
        <translation>Carrier not found</translation>
    </message>
    <message>
        <source>Atenção, romaneio %1 sem viagem a enviar (cancelado, transbordo ou com nota devolvida).</source>
        <translation>Attention, load %1 has no trip to send (cancelled, transshipment or with a returned note).</translation>
    </message>
    <message>
        <source>Localizando Viagem Faturada</source>
        <translation>Locating Invoiced Trip</translation>
    </message>
    <message>
        <source>Viagem Faturada encontrada</source>
        <translation>Invoiced Trip found</translation>
    </message>
    <message>
        <source>Viagem Faturada não encontrada</source>
        <translation>Invoiced Trip not found</translation>
    </message>
    <message>
        <source>Atenção! Falha no Localiza Viagem Faturada - %1, verifique no console de integração</source>
        <translation>Attention! Invoiced Trip Lookup Failed - %1, check the integration console</translation>
    </message>
    <message>
        <source>Enviando Viagem Faturada</source>
        <translation>Sending Invoiced Trip</translation>
    </message>
    <message>
        <source>Viagem Faturada enviada com sucesso</source>
        <translation>Invoiced Trip sent successfully</translation>
    </message>
    <message>
        <source>Atenção! Falha no Envio de Viagem Faturada - %1, verique no console de integração</source>
        <translation>Attention! Invoiced Trip Send Failed - %1, check the integration console</translation>
    </message>
    <message>
        <source>Entrega encontrada</source>
        <translation>Delivery found</translation>
    </message>
    <message>
        <source>Entrega não encontrada</source>
        <translation>Delivery not found</translation>
    </message>
    <message>
        <source>Atenção! Falha no Localiza Entrega - %1, verifique no console de integração</source>
        <translation>Attention! Delivery Lookup Failed - %1, check the integration console</translation>
    </message>
    <message>
        <source>Entrega enviada com sucesso</source>
        <translation>Delivery sent successfully</translation>
    </message>
    <message>
        <source>Atenção! Falha no Envio de Entrega - %1, verique no console de integração</source>
        <translation>Attention! Delivery Send Failed - %1, check the integration console</translation>
    </message>
    <message>
        <source>Nota Fiscal enviada com sucesso</source>
        <translation>Invoice sent successfully</translation>
    </message>
    <message>
        <source>Atenção! Falha no Envio de Notas Fiscais - %1, verique no console de integração</source>
        <translation>Attention! Invoice Send Failed - %1, check the integration console</translation>
    </message>
    <message>
        <source>Enviando Itens da Nota Fiscal</source>
        <translation>Sending Invoice Items</translation>
    </message>
    <message>
        <source>Item Nota Fiscal: %1</source>
        <translation>Invoice Item: %1</translation>
    </message>
    <message>
        <source>Item Nota Fiscal: %1 já está integrado com Ravex</source>
        <translation>Invoice Item: %1 is already integrated with Ravex</translation>
    </message>
    <message>
        <source>Itens da Nota Fiscal enviado com sucesso...</source>
        <translation>Invoice Items sent successfully...</translation>
    </message>
    <message>
        <source>Atenção! Falha no Envio de Itens da Nota Fiscal - %1, verique no console de integração</source>
        <translation>Attention! Invoice Item Send Failed - %1, check the integration console</translation>
    </message>
    <message>
        <source>Cancelando Viagem Faturada</source>
        <translation>Cancelling Invoiced Trip</translation>
    </message>
    <message>
        <source>Viagem Faturada cancelada com sucesso</source>
        <translation>Invoiced Trip cancelled successfully</translation>
    </message>
    <message>
        <source>Atenção! Falha no Cancelamento da Viagem Faturada - %1, verique no console de integração</source>
        <translation>Attention! Invoiced Trip Cancellation Failed - %1, check the integration console</translation>
    </message>
    <message>
        <source>Viagem já está integrado com Ravex</source>
        <translation>Trip is already integrated with Ravex</translation>
    </message>
    <message>
        <source>Localizando Entrega: %1</source>
        <translation>Locating Delivery: %1</translation>
    </message>
    <message>
        <source>Enviando Entrega</source>
        <translation>Sending Delivery</translation>
    </message>
    <message>
        <source>Entrega já está integrado com Ravex</source>
        <translation>Delivery is already integrated with Ravex</translation>
    </message>
    <message>
        <source>Entrega do pedido: %1 já está integrado com Ravex</source>
        <translation>Delivery of order: %1 is already integrated with Ravex</translation>
    </message>
    <message>
        <source>Entrega do pedido: %1</source>
        <translation>Delivery of order: %1</translation>
    </message>
    <message>
        <source>Enviando Notas Fiscais</source>
        <translation>Sending Invoices</translation>
    </message>
    <message>
        <source>Nota Fiscal Documento: %1 Série: %2 já está integrado com Ravex</source>
        <translation>Invoice Document: %1 Series: %2 is already integrated with Ravex</translation>
    </message>
    <message>
        <source>Verificando Itens Pendentes de Nota Fiscal Integrada</source>
        <translation>Checking Pending Items of an Integrated Invoice</translation>
    </message>
    <message>
        <source>Nota Fiscal Documento: %1 Série: %2</source>
        <translation>Invoice Document: %1 Series: %2</translation>
    </message>
    <message>
        <source>Notas Fiscal Concluída</source>
        <translation>Invoices Completed</translation>
    </message>
    <message>
        <source>Enviando Tipo de Cliente...</source>
        <translation>Sending Client Type...</translation>
    </message>
    <message>
        <source>Tipo de Cliente enviado com sucesso...</source>
        <translation>Client Type sent successfully...</translation>
    </message>
    <message>
        <source>Atenção! Falha no Envio do Grupo de Referência - %1, verifique no console de integração</source>
        <translation>Attention! Reference Group Send Failed - %1, check the integration console</translation>
    </message>
    <message>
        <source>Buscando Estado...</source>
        <translation>Looking up State...</translation>
    </message>
    <message>
        <source>Estado não encontrada</source>
        <translation>State not found</translation>
    </message>
    <message>
        <source>Estado encontrado com sucesso...</source>
        <translation>State found successfully...</translation>
    </message>
    <message>
        <source>Atenção! Falha no ObterEstado - %1, verifique no console de integração</source>
        <translation>Attention! ObterEstado Failed - %1, check the integration console</translation>
    </message>
    <message>
        <source>Buscando Cidade...</source>
        <translation>Looking up City...</translation>
    </message>
    <message>
        <source>Cidade não encontrada</source>
        <translation>City not found</translation>
    </message>
    <message>
        <source>Cidade encontrado com sucesso...</source>
        <translation>City found successfully...</translation>
    </message>
    <message>
        <source>Atenção! Falha no ObterCidade - %1, verifique no console de integração</source>
        <translation>Attention! ObterCidade Failed - %1, check the integration console</translation>
    </message>
    <message>
        <source>Enviando Ponto de Referencia...</source>
        <translation>Sending Reference Point...</translation>
    </message>
    <message>
        <source>Ponto de Referência enviado com sucesso...</source>
        <translation>Reference Point sent successfully...</translation>
    </message>
    <message>
        <source>Atenção! Falha no Envio do Ponto de Referência - %1, verifique no console de integração</source>
        <translation>Attention! Reference Point Send Failed - %1, check the integration console</translation>
    </message>
    <message>
        <source>Alterando Ponto de Referência...</source>
        <translation>Changing Reference Point...</translation>
    </message>
    <message>
        <source>Ponto de Referência alterado com sucesso...</source>
        <translation>Reference Point changed successfully...</translation>
    </message>
    <message>
        <source>Atenção! Falha na Alteração do Ponto de Referência - %1</source>
        <translation>Attention! Reference Point Change Failed - %1</translation>
    </message>
    <message>
        <source>Enviando Produto: %1</source>
        <translation>Sending Product: %1</translation>
    </message>
    <message>
        <source>Produto: %1 enviado com sucesso!</source>
        <translation>Product: %1 sent successfully!</translation>
    </message>
    <message>
        <source>Atenção! Falha no Envio do Produto - %1, verifique no console de integração</source>
        <translation>Attention! Product Send Failed - %1, check the integration console</translation>
    </message>
    <message>
        <source>Enviando Pedido</source>
        <translation>Sending Order</translation>
    </message>
    <message>
        <source>Atenção! Falha no Envio do Pedido - %1, verique no console de integração</source>
        <translation>Attention! Order Send Failed - %1, check the integration console</translation>
    </message>
    <message>
        <source>Enviando Item: %1</source>
        <translation>Sending Item: %1</translation>
    </message>
    <message>
        <source>Atenção! Falha no Envio de Itens do Pedido - %1, verifique no console de integração</source>
        <translation>Attention! Order Item Send Failed - %1, check the integration console</translation>
    </message>
    <message>
        <source>Itens do Pedido: %1 enviado com sucesso...</source>
        <translation>Order Items: %1 sent successfully...</translation>
    </message>
    <message>
        <source>Integrando Pedido %1...</source>
        <translation>Integrating Order %1...</translation>
    </message>
    <message>
        <source>Cidade e Estado já parametrizados...</source>
        <translation>City and State already configured...</translation>
    </message>
    <message>
        <source>Pedido %1 integrado com sucesso...</source>
        <translation>Order %1 integrated successfully...</translation>
    </message>
    <message>
        <source>O código de aplicação Trafegus (ORVIK_TRAFEGUS_APP) não está configurado nesta instalação.</source>
        <translation>The Trafegus application code (ORVIK_TRAFEGUS_APP) is not configured in this installation.</translation>
    </message>
    <message>
        <source>A resposta do serviço não é um objeto JSON.</source>
        <translation>The service reply is not a JSON object.</translation>
    </message>
    <message>
        <source>Falha de Comunicação, verifique a URL no Cadastro de API</source>
        <translation>Communication failure, check the URL in the API registry</translation>
    </message>
    <message>
        <source>Acesso não Autorizado, verifique as Credenciais no Cadastro de API</source>
        <translation>Unauthorised access, check the credentials in the API registry</translation>
    </message>
    <message>
        <source>Falha de Comunicação, verifique as regras de Acesso a Internet</source>
        <translation>Communication failure, check the Internet access rules</translation>
    </message>
    <message>
        <source>Falha de Comunicação</source>
        <translation>Communication failure</translation>
    </message>
    <message>
        <source>Atenção, recurso login não parametrizado no Console de Integração</source>
        <translation>Attention, login resource not configured in the Integration Console</translation>
    </message>
    <message>
        <source>Atenção, recurso %1 não parametrizado na API %2, verifique no console de Integração.</source>
        <translation>Attention, resource %1 not configured in API %2, check the Integration console.</translation>
    </message>
    <message>
        <source>Atenção, API para comunicação com sistema de monitoramento não parametrizada. Verifique nos Parâmetros Comerciais, aba Sistema Monitoramento</source>
        <translation>Attention, API for the monitoring system not configured. Check the Commercial Parameters, Monitoring System tab</translation>
    </message>
    <message>
        <source>Atenção viagem não liberada!</source>
        <translation>Attention, trip not released!</translation>
    </message>
    <message>
        <source>Atenção, Código PGR Padrão para comunicação com sistema de monitoramento não parametrizada. Verifique nos Parâmetros Comerciais, aba Sistema Monitoramento</source>
        <translation>Attention, default PGR code for the monitoring system not configured. Check the Commercial Parameters, Monitoring System tab</translation>
    </message>
    <message>
        <source>Atenção Viagem Agendada, utilize a opção resolve!</source>
        <translation>Attention, trip scheduled, use the resolve option!</translation>
    </message>
    <message>
        <source>Atenção, Viagem Cancelada</source>
        <translation>Attention, trip cancelled</translation>
    </message>
    <message>
        <source>Atenção, viagem não enviada, utilize o botão Envia</source>
        <translation>Attention, trip not sent, use the Send button</translation>
    </message>
    <message>
        <source>Viagem Liberada</source>
        <translation>Trip released</translation>
    </message>
    <message>
        <source>Atenção Viagem Cancelada</source>
        <translation>Attention, trip cancelled</translation>
    </message>
    <message>
        <source>Viagem em Liberação, utilize a opção Resolve</source>
        <translation>Trip being released, use the Resolve option</translation>
    </message>
    <message>
        <source>Atenção Viagem Enviada!</source>
        <translation>Attention, trip sent!</translation>
    </message>
    <message>
        <source>Atenção, pedido %1 não possui id de monitoramento informado </source>
        <translation>Attention, order %1 has no monitoring id </translation>
    </message>
    <message>
        <source>Atenção, pedido %1 não possui poi de monitoramento informado </source>
        <translation>Attention, order %1 has no monitoring point of interest </translation>
    </message>
    <message>
        <source>Erro ao executar </source>
        <translation>Error running </translation>
    </message>
    <message>
        <source>Integração Monitoramento de Viagens..</source>
        <translation>Trip Monitoring Integration..</translation>
    </message>
    <message>
        <source>Atenção! Confirma o cancelamento?!</source>
        <translation>Attention! Confirm the cancellation?</translation>
    </message>
    <message>
        <source>Falha! </source>
        <translation>Failure! </translation>
    </message>
    <message>
        <source>Buscando veículo</source>
        <translation>Looking up the vehicle</translation>
    </message>
    <message>
        <source>Atenção, placa do veículo não informada no romaneio %1</source>
        <translation>Attention, vehicle plate missing in load %1</translation>
    </message>
    <message>
        <source>Veículo encontrado, iniciando atualização do veículo</source>
        <translation>Vehicle found, starting the vehicle update</translation>
    </message>
    <message>
        <source>Veículo não encontrado, iniciando inclusão do veículo</source>
        <translation>Vehicle not found, starting the vehicle registration</translation>
    </message>
    <message>
        <source>Atenção! Falha na Busca de Veículo - %1</source>
        <translation>Attention! Vehicle lookup failed - %1</translation>
    </message>
    <message>
        <source>Enviando veículo</source>
        <translation>Sending the vehicle</translation>
    </message>
    <message>
        <source>Veículo enviado com sucesso!</source>
        <translation>Vehicle sent successfully!</translation>
    </message>
    <message>
        <source>Atenção! Falha no Envio de Veículo - %1</source>
        <translation>Attention! Vehicle send failed - %1</translation>
    </message>
    <message>
        <source>Atualizando veículo</source>
        <translation>Updating the vehicle</translation>
    </message>
    <message>
        <source>Atenção! Falha na Atualização do Veículo - %1</source>
        <translation>Attention! Vehicle update failed - %1</translation>
    </message>
    <message>
        <source>Buscando motorista</source>
        <translation>Looking up the driver</translation>
    </message>
    <message>
        <source>Atenção, CPF do motorista não informado no romaneio %1</source>
        <translation>Attention, driver's CPF missing in load %1</translation>
    </message>
    <message>
        <source>Motorista encontrado, iniciando atualização do motorista</source>
        <translation>Driver found, starting the driver update</translation>
    </message>
    <message>
        <source>Motorista não encontrado, iniciando inclusão do motorista</source>
        <translation>Driver not found, starting the driver registration</translation>
    </message>
    <message>
        <source>Atenção! Falha na Busca de Motorista - %1</source>
        <translation>Attention! Driver lookup failed - %1</translation>
    </message>
    <message>
        <source>Enviando Motorista</source>
        <translation>Sending the driver</translation>
    </message>
    <message>
        <source>Motorista enviado com sucesso!</source>
        <translation>Driver sent successfully!</translation>
    </message>
    <message>
        <source>Atenção! Falha no Envio do Motorista - %1</source>
        <translation>Attention! Driver send failed - %1</translation>
    </message>
    <message>
        <source>Atualizando motorista</source>
        <translation>Updating the driver</translation>
    </message>
    <message>
        <source>Atenção, código Trafegus do motorista não informado no romaneio %1</source>
        <translation>Attention, driver's Trafegus code missing in load %1</translation>
    </message>
    <message>
        <source>Atenção! Falha na Atualização do Motorista - %1</source>
        <translation>Attention! Driver update failed - %1</translation>
    </message>
    <message>
        <source>Buscando Ajudante</source>
        <translation>Looking up the assistant</translation>
    </message>
    <message>
        <source>Atenção, CPF do ajudante não informado no romaneio %1</source>
        <translation>Attention, assistant's CPF missing in load %1</translation>
    </message>
    <message>
        <source>Ajudante encontrado, iniciando atualização do ajudante</source>
        <translation>Assistant found, starting the assistant update</translation>
    </message>
    <message>
        <source>Ajudante não encontrado, iniciando inclusão do ajudante</source>
        <translation>Assistant not found, starting the assistant registration</translation>
    </message>
    <message>
        <source>Atenção! Falha na Busca do Ajudante - %1</source>
        <translation>Attention! Assistant lookup failed - %1</translation>
    </message>
    <message>
        <source>Enviando ajudante</source>
        <translation>Sending the assistant</translation>
    </message>
    <message>
        <source>Ajudante enviado com sucesso!</source>
        <translation>Assistant sent successfully!</translation>
    </message>
    <message>
        <source>Atenção! Falha no Envio do Ajudante - %1</source>
        <translation>Attention! Assistant send failed - %1</translation>
    </message>
    <message>
        <source>Atualizando judante</source>
        <translation>Updating the assistant</translation>
    </message>
    <message>
        <source>Atenção! Falha na Atualização do Ajudante - %1</source>
        <translation>Attention! Assistant update failed - %1</translation>
    </message>
    <message>
        <source>Buscando Transportador</source>
        <translation>Looking up the carrier</translation>
    </message>
    <message>
        <source>Atenção, CNPJ do transportador não informado no romaneio %1</source>
        <translation>Attention, carrier's CNPJ missing in load %1</translation>
    </message>
    <message>
        <source>Transportador encontrado</source>
        <translation>Carrier found</translation>
    </message>
    <message>
        <source>Transportador não encontrado, iniciando inclusão do transportador</source>
        <translation>Carrier not found, starting the carrier registration</translation>
    </message>
    <message>
        <source>Atenção! Falha na Busca do Transportador - %1</source>
        <translation>Attention! Carrier lookup failed - %1</translation>
    </message>
    <message>
        <source>Enviando Transportador</source>
        <translation>Sending the carrier</translation>
    </message>
    <message>
        <source>Transportador enviado com sucesso!</source>
        <translation>Carrier sent successfully!</translation>
    </message>
    <message>
        <source>Atenção! Falha no Envio do Transportador - %1</source>
        <translation>Attention! Carrier send failed - %1</translation>
    </message>
    <message>
        <source>Enviando Viagem</source>
        <translation>Sending the trip</translation>
    </message>
    <message>
        <source>Viagem enviado com sucesso!</source>
        <translation>Trip sent successfully!</translation>
    </message>
    <message>
        <source>Atenção! Falha no Envio de Viagem - %1</source>
        <translation>Attention! Trip send failed - %1</translation>
    </message>
    <message>
        <source>Enviando Carregamento dos Pedidos</source>
        <translation>Sending the loading of the orders</translation>
    </message>
    <message>
        <source>Carregamento de Pedidos confirmado</source>
        <translation>Loading of the orders confirmed</translation>
    </message>
    <message>
        <source>Atenção! Falha na Confirmação do Carregamento de Pedidos - %1, verique no console de integração</source>
        <translation>Attention! Loading confirmation failed - %1, check the integration console</translation>
    </message>
    <message>
        <source>Enviando Liberação de Viagem</source>
        <translation>Sending the trip release</translation>
    </message>
    <message>
        <source>Liberação de Viagem enviada, utilize o botão Resolve para verificar se a Viagem foi Liberada pelo sistema de monitoramento</source>
        <translation>Trip release sent, use the Resolve button to check whether the monitoring system released the trip</translation>
    </message>
    <message>
        <source>Atenção! Falha na Liberação da Viagem - %1</source>
        <translation>Attention! Trip release failed - %1</translation>
    </message>
    <message>
        <source>Consultando Liberação de Viagem</source>
        <translation>Checking the trip release</translation>
    </message>
    <message>
        <source>Processo de Liberação Viagem pendente no Pathfind</source>
        <translation>Trip release still pending at Pathfind</translation>
    </message>
    <message>
        <source>Processo de Liberação de Viagem Concluído</source>
        <translation>Trip release completed</translation>
    </message>
    <message>
        <source>Cancelando Liberação de Viagem</source>
        <translation>Cancelling the trip release</translation>
    </message>
    <message>
        <source>Liberação de Viagem Cancelada</source>
        <translation>Trip release cancelled</translation>
    </message>
    <message>
        <source>Atenção! Falha no Cancelamento da Liberação da Viagem - %1</source>
        <translation>Attention! Trip release cancellation failed - %1</translation>
    </message>
    <message>
        <source>Efetivando Viagem</source>
        <translation>Making the trip effective</translation>
    </message>
    <message>
        <source>Viagem Efetivada com sucesso!</source>
        <translation>Trip made effective successfully!</translation>
    </message>
    <message>
        <source>Atenção! Falha na efetivação da viagem - %1</source>
        <translation>Attention! Making the trip effective failed - %1</translation>
    </message>
    <message>
        <source>CancelarViagem</source>
        <translation>CancelTrip</translation>
    </message>
    <message>
        <source>Viagem Cancelada com sucesso!</source>
        <translation>Trip cancelled successfully!</translation>
    </message>
    <message>
        <source>Atenção! Falha no cancelamento da viagem - %1, verique no console de integração</source>
        <translation>Attention! Trip cancellation failed - %1, check the integration console</translation>
    </message>
</context>
<context>
    <name>U_IntegracaoSafeTrace</name>
    <message>
        <source>&apos;%1&apos; não é um valor inteiro válido (%2)</source>
        <translation>&apos;%1&apos; is not a valid integer value (%2)</translation>
    </message>
    <message>
        <source>Erro na geração dos dados de Integração Safe Trace: </source>
        <translation>Error generating the Safe Trace integration data: </translation>
    </message>
    <message>
        <source>A conexão da biblioteca (Data_Base) não existe.</source>
        <translation>The library&apos;s connection (Data_Base) does not exist.</translation>
    </message>
    <message>
        <source>DLLSafeTrace não localizada na raiz da aplicação! Por favor verifique.</source>
        <translation>DLLSafeTrace not found in the application&apos;s folder! Please check.</translation>
    </message>
    <message>
        <source>Falha na comunicação com o WebService Safe Trace </source>
        <translation>Communication failure with the Safe Trace web service </translation>
    </message>
    <message>
        <source>(resposta vazia)</source>
        <translation>(empty answer)</translation>
    </message>
    <message>
        <source>Erro na gravação do XML de Integração Safe Trace - Serialização dos dados - </source>
        <translation>Error saving the Safe Trace integration XML - Data serialization - </translation>
    </message>
    <message>
        <source>Erro na gravação do XML de Integração Safe Trace </source>
        <translation>Error saving the Safe Trace integration XML </translation>
    </message>
    <message>
        <source>Falha ao enviar o XML de Integração Safe Trace para o romanenio &lt;SEQUENCIAL_ROMANEIO&gt;.</source>
        <translation>Failed to send the Safe Trace integration XML for load &lt;SEQUENCIAL_ROMANEIO&gt;.</translation>
    </message>
    <message>
        <source>Falha envio/estrutura Integração Safe Trace</source>
        <translation>Safe Trace integration send/structure failure</translation>
    </message>
    <message>
        <source>Sequence %1 não existe!</source>
        <translation>Sequence %1 does not exist!</translation>
    </message>
    <message>
        <source>Erro ao gerar Notificação. Erro: </source>
        <translation>Error creating the notification. Error: </translation>
    </message>
    <message>
        <source>URL do webservice não está parametrizado!</source>
        <translation>The web service URL is not configured!</translation>
    </message>
    <message>
        <source>O Usuário do webservice não está parametrizado!</source>
        <translation>The web service user is not configured!</translation>
    </message>
    <message>
        <source>A Senha do webservice não está parametrizado!</source>
        <translation>The web service password is not configured!</translation>
    </message>
    <message>
        <source>O email do destinatário de Notificação em caso de falha de envio/estrutura não está parametrizado!</source>
        <translation>The notification recipient&apos;s e-mail for send/structure failures is not configured!</translation>
    </message>
    <message>
        <source>Falha no envio do XML. Erro: </source>
        <translation>XML send failure. Error: </translation>
    </message>
</context>
<context>
    <name>tNicePlanetAPI</name>
    <message>
        <source>JSON de Envio está vazio.</source>
        <translation>The request JSON is empty.</translation>
    </message>
    <message>
        <source>Arquivo não encontrado ou sem leitura: %1</source>
        <translation>File not found or not readable: %1</translation>
    </message>
    <message>
        <source>Identificador do registro não informado: nada foi enviado.</source>
        <translation>Record identifier not given: nothing was sent.</translation>
    </message>
    <message>
        <source>Resposta do serviço sem os dados do registro.</source>
        <translation>The service's answer lacks the record's data.</translation>
    </message>
    <message>
        <source>CPF não Informado</source>
        <translation>CPF not given</translation>
    </message>
    <message>
        <source>Pecuarista não localizado!</source>
        <translation>Rancher not found!</translation>
    </message>
    <message>
        <source>Listar Pecuarista - </source>
        <translation>List Rancher - </translation>
    </message>
    <message>
        <source> - CPF: </source>
        <translation> - CPF: </translation>
    </message>
    <message>
        <source>Listar Pecuarista - resposta sem registros - CPF: </source>
        <translation>List Rancher - answer without records - CPF: </translation>
    </message>
    <message>
        <source>Propriedade não encontrada para o car </source>
        <translation>Property not found for CAR </translation>
    </message>
    <message>
        <source>! Por forvor verifique</source>
        <translation>! Please check</translation>
    </message>
    <message>
        <source>Operação realizada com sucesso!</source>
        <translation>Operation completed successfully!</translation>
    </message>
    <message>
        <source>Resposta do serviço não é um objeto JSON: %1</source>
        <translation type="vanished">The service&apos;s reply is not a JSON object: %1</translation>
    </message>
    <message>
        <source>Resposta do serviço não é uma lista JSON: %1</source>
        <translation type="vanished">The service&apos;s reply is not a JSON list: %1</translation>
    </message>
    <message>
        <source>&quot;%1&quot; não é um número válido</source>
        <translation type="vanished">&quot;%1&quot; is not a valid number</translation>
    </message>
    <message>
        <source>API SMGEO não parametrizada na KestrovaAPI! Por favor verifique</source>
        <translation>API SMGEO not set up in the KestrovaAPI! Please check</translation>
    </message>
    <message>
        <source>Recurso </source>
        <translation>Resource </translation>
    </message>
    <message>
        <source> não parametrizado na KestrovaAPI! Por farvor verifique</source>
        <translation> not set up in the KestrovaAPI! Please check</translation>
    </message>
    <message>
        <source>Autenticação SMGEO - </source>
        <translation>SMGEO authentication - </translation>
    </message>
    <message>
        <source>Pecuarista não encontrado para este domínio!</source>
        <translation>Rancher not found for this domain!</translation>
    </message>
    <message>
        <source>Propriedade Rural não encontrado para este domínio!</source>
        <translation>Rural property not found for this domain!</translation>
    </message>
    <message>
        <source>Monitoramento Propriedade Rural - CAR não Informado</source>
        <translation>Rural Property Monitoring - CAR not given</translation>
    </message>
    <message>
        <source>Vínculo não localizado para a propriedade CAR </source>
        <translation>No link found for the property CAR </translation>
    </message>
    <message>
        <source>Solicitação não localizada!</source>
        <translation>Request not found!</translation>
    </message>
    <message>
        <source>Monitoramento não localizado!</source>
        <translation>Monitoring not found!</translation>
    </message>
</context>
<context>
    <name>U_IntegracaoMonitoramento</name>
    <message>
        <source>O serviço de monitoramento de viagens não está configurado nesta instalação: informe em ORVIK_RAVEX_URL o endereço do serviço, que dá o espaço de nomes e a ação SOAP.</source>
        <translation>The trip-monitoring service is not set up in this installation: give in ORVIK_RAVEX_URL the service&apos;s address, which gives the namespace and the SOAP action.</translation>
    </message>
    <message>
        <source>URL do webservice não está parametrizado!</source>
        <translation>The web service URL is not configured!</translation>
    </message>
    <message>
        <source>O Usuário do webservice não está parametrizado!</source>
        <translation>The web service user is not configured!</translation>
    </message>
    <message>
        <source>A Senha do webservice não está parametrizado!</source>
        <translation>The web service password is not configured!</translation>
    </message>
    <message>
        <source>Falha no envio do XML. Erro: </source>
        <translation>XML send failed. Error: </translation>
    </message>
    <message>
        <source>Resposta vazia do serviço.</source>
        <translation>Empty answer from the service.</translation>
    </message>
    <message>
        <source>Identificador de viagem inválido: %1</source>
        <translation>Invalid trip identifier: %1</translation>
    </message>
    <message>
        <source>A nota fiscal %1 tem %2 itens: a viagem aceita no máximo 255 itens por nota.</source>
        <translation>Invoice %1 has %2 items: a trip takes at most 255 items per invoice.</translation>
    </message>
    <message>
        <source>Romaneio %1 sem viagem a enviar: romaneio, empresa, região de venda ou cidade da empresa não encontrados.</source>
        <translation>Load %1 has no trip to send: load, company, sales region or company city not found.</translation>
    </message>
</context>
<context>
    <name>TCF_MotivoDevolucao</name>
    <message>
        <source>Motivo Devolução</source>
        <translation>Return Reason</translation>
    </message>
    <message>
        <source>Ativo</source>
        <translation>Active</translation>
    </message>
    <message>
        <source>Inativo</source>
        <translation>Inactive</translation>
    </message>
    <message>
        <source>Código</source>
        <translation>Code</translation>
    </message>
    <message>
        <source>Descrição</source>
        <translation>Description</translation>
    </message>
    <message>
        <source>Quebra de Peso</source>
        <translation>Weight Loss</translation>
    </message>
    <message>
        <source>Confirmar Motivo</source>
        <translation>Confirm Reason</translation>
    </message>
</context>
<context>
    <name>TCF_MotivoDevolucaoDetalhe</name>
    <message>
        <source>Motivo Devolução Detalhe</source>
        <translation>Return Reason Detail</translation>
    </message>
    <message>
        <source>Código</source>
        <translation>Code</translation>
    </message>
    <message>
        <source>Descrição</source>
        <translation>Description</translation>
    </message>
    <message>
        <source>Setor Ocorrência</source>
        <translation>Occurrence Sector</translation>
    </message>
    <message>
        <source>Quebra de Peso</source>
        <translation>Weight Loss</translation>
    </message>
    <message>
        <source>Confirmar Motivo na Recepção Física</source>
        <translation>Confirm Reason at Physical Reception</translation>
    </message>
    <message>
        <source>Ativo</source>
        <translation>Active</translation>
    </message>
</context>
<context>
    <name>TCF_DevolucaoExportacaoProdutosManual</name>
    <message>
        <source>Exportação dos Produtos Expedidos - Manual</source>
        <translation>Export of Shipped Products - Manual</translation>
    </message>
    <message>
        <source>Pedido</source>
        <translation>Order</translation>
    </message>
    <message>
        <source>Código</source>
        <translation>Code</translation>
    </message>
    <message>
        <source>Produto</source>
        <translation>Product</translation>
    </message>
    <message>
        <source>Quantidade</source>
        <translation>Quantity</translation>
    </message>
    <message>
        <source>Peso</source>
        <translation>Weight</translation>
    </message>
</context>
<context>
    <name>TelaDevolucao</name>
    <message>
        <source>Nenhuma tela de devolução de produtos informa a devolução: a operação não foi feita.</source>
        <translation>No goods-return screen supplies the return: the operation was not done.</translation>
    </message>
</context>
<context>
    <name>TCF_ExportacaoProdutosExpedidos</name>
    <message>
        <source>Pedido</source>
        <translation>Order</translation>
    </message>
    <message>
        <source>Item</source>
        <translation>Item</translation>
    </message>
    <message>
        <source>Número Caixa</source>
        <translation>Box Number</translation>
    </message>
    <message>
        <source>Produto</source>
        <translation>Product</translation>
    </message>
    <message>
        <source>Data Produção</source>
        <translation>Production Date</translation>
    </message>
    <message>
        <source>Peso</source>
        <translation>Weight</translation>
    </message>
    <message>
        <source>Qtde</source>
        <translation>Qty</translation>
    </message>
    <message>
        <source>SIF</source>
        <translation>SIF</translation>
    </message>
    <message>
        <source>Seq Item Lote</source>
        <translation>Lot Item Seq</translation>
    </message>
    <message>
        <source>Exportação de Produtos Expedidos</source>
        <translation>Export of Shipped Products</translation>
    </message>
    <message>
        <source> Origem </source>
        <translation> Origin </translation>
    </message>
    <message>
        <source> Destino </source>
        <translation> Destination </translation>
    </message>
    <message>
        <source>Insere o registro selecionado</source>
        <translation>Inserts the selected record</translation>
    </message>
    <message>
        <source>Insere todos registros</source>
        <translation>Inserts all records</translation>
    </message>
    <message>
        <source>Retorna o registro selecionado</source>
        <translation>Returns the selected record</translation>
    </message>
    <message>
        <source>Retorna todos registros</source>
        <translation>Returns all records</translation>
    </message>
</context>
<context>
    <name>TF_ExportacaoProdutosExpedidos</name>
    <message>
        <source>A caixa %1 não existe mais no pedido de origem.</source>
        <translation>Box %1 no longer exists in the origin order.</translation>
    </message>
    <message>
        <source>Pedido Inexistente ou já Faturado!</source>
        <translation>Order does not exist or is already invoiced!</translation>
    </message>
    <message>
        <source>Pedido Inexistente, Cancelado ou já Faturado!</source>
        <translation>Order does not exist, is cancelled or already invoiced!</translation>
    </message>
    <message>
        <source>Pedido de Origem e Destino iguais, verifique!</source>
        <translation>Origin and destination orders are the same, please check!</translation>
    </message>
    <message>
        <source>Item Pedido inexistente!</source>
        <translation>Order item does not exist!</translation>
    </message>
    <message>
        <source>O Pedido Origem possui itens com produto composto! É necessário transferir item a item!</source>
        <translation>The origin order has items with a composite product! Boxes must be moved item by item!</translation>
    </message>
    <message>
        <source>O Pedido Origem possui itens com produto similar! É necessário transferir item a item!</source>
        <translation>The origin order has items with a similar product! Boxes must be moved item by item!</translation>
    </message>
    <message>
        <source>Não é possível prosseguir com o Cancelamento porque restaram itens da expedição pra serem transferidos para o Pedido de Destino! Por favor, clique novamente em &quot;Transferência Expedição&quot; de todos os Pedidos de Destino</source>
        <translation>The cancellation cannot go on: shipped items are left to be moved to the destination order! Please click &quot;Transferência Expedição&quot; again for every destination order</translation>
    </message>
    <message>
        <source>Deseja transferir todas caixas e atualizar as quantidades dos itens de pedido origem/destino ?</source>
        <translation>Move every box and update the quantities of the origin/destination order items?</translation>
    </message>
    <message>
        <source>Deseja transferir as caixas selecionadas e atualizar as quantidades dos itens de pedido origem/destino ?</source>
        <translation>Move the selected boxes and update the quantities of the origin/destination order items?</translation>
    </message>
    <message>
        <source>Nenhum Registro encontrado para transferir !</source>
        <translation>No record found to move!</translation>
    </message>
    <message>
        <source>Selecione o item de destino!</source>
        <translation>Select the destination item!</translation>
    </message>
    <message>
        <source>Selecione a(s) etiqueta(s) mantendo a tecla CTRL pressionada e clicando na linha desejada !</source>
        <translation>Select the label(s) by holding CTRL and clicking the wanted rows!</translation>
    </message>
    <message>
        <source>É necessário selecionar o pedido onde se encontram as etiquetas !</source>
        <translation>Select the order that holds the labels!</translation>
    </message>
    <message>
        <source>É necessário selecionar o pedido para onde serão movidas as etiquetas !</source>
        <translation>Select the order the labels are to be moved to!</translation>
    </message>
    <message>
        <source>Não é permitido exportar caixas de Pedidos já Faturados!</source>
        <translation>Boxes of invoiced orders cannot be exported!</translation>
    </message>
    <message>
        <source>Os seguintes produtos não estão cadastrados no pedido destino e não puderam ser transferidos.</source>
        <translation>The following products are not in the destination order and could not be moved.</translation>
    </message>
</context>
<context>
    <name>TF_AprovacaoTituloPagarDetalhe</name>
    <message>
        <source>Detalhes da Devolução</source>
        <translation>Return Details</translation>
    </message>
    <message>
        <source>Pedido</source>
        <translation>Order</translation>
    </message>
    <message>
        <source>Nota Fiscal</source>
        <translation>Invoice</translation>
    </message>
    <message>
        <source>Agente</source>
        <translation>Agent</translation>
    </message>
    <message>
        <source>Título</source>
        <translation>Title</translation>
    </message>
    <message>
        <source>Instruções</source>
        <translation>Instructions</translation>
    </message>
    <message>
        <source>Itens Devolvidos</source>
        <translation>Returned Items</translation>
    </message>
    <message>
        <source>Conta Corrente</source>
        <translation>Current Account</translation>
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
        <source>Descrição</source>
        <translation>Description</translation>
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
        <source>Produto</source>
        <translation>Product</translation>
    </message>
    <message>
        <source>Qtde Devolvida</source>
        <translation>Returned Qty</translation>
    </message>
    <message>
        <source>Desconto</source>
        <translation>Discount</translation>
    </message>
    <message>
        <source>Motivo</source>
        <translation>Reason</translation>
    </message>
    <message>
        <source>Tipo</source>
        <translation>Type</translation>
    </message>
    <message>
        <source>Data Criação</source>
        <translation>Created</translation>
    </message>
    <message>
        <source>Liberação</source>
        <translation>Release</translation>
    </message>
    <message>
        <source>Documento</source>
        <translation>Document</translation>
    </message>
    <message>
        <source>Comissão</source>
        <translation>Commission</translation>
    </message>
    <message>
        <source>Valor Base</source>
        <translation>Base Value</translation>
    </message>
    <message>
        <source>Alíquota</source>
        <translation>Rate</translation>
    </message>
    <message>
        <source>Total Valor Base</source>
        <translation>Total Base Value</translation>
    </message>
    <message>
        <source>Extorno Comissão</source>
        <translation>Commission Reversal</translation>
    </message>
    <message>
        <source>&amp;Título Receber</source>
        <translation>&amp;Receivable Title</translation>
    </message>
    <message>
        <source>&amp;Pedido</source>
        <translation>&amp;Order</translation>
    </message>
    <message>
        <source>Título Receber</source>
        <translation>Receivable Title</translation>
    </message>
</context>
<context>
    <name>IntegracoesEdoc</name>
    <message>
        <source>A integração de logística não está disponível nesta instalação.</source>
        <translation>The logistics integration is not available in this installation.</translation>
    </message>
</context>
<context>
    <name>TCF_DevolucaoMercadoriaAssistente</name>
    <message>
        <source>Assistente - Devolução Mercadoria</source>
        <translation>Wizard - Goods Return</translation>
    </message>
    <message>
        <source>&amp;Cancelar</source>
        <translation>&amp;Cancel</translation>
    </message>
    <message>
        <source>&lt; &amp;Voltar</source>
        <translation>&lt; &amp;Back</translation>
    </message>
    <message>
        <source>Clique no Botão Atualiza Pedido Devolvido para atualizar</source>
        <translation>Click the Update Returned Order button to update</translation>
    </message>
    <message>
        <source>os Valores de Desconto e quantidade devolvida no </source>
        <translation>the discount values and the quantity returned on the </translation>
    </message>
    <message>
        <source>Pedido que está sendo devolvido.</source>
        <translation>order being returned.</translation>
    </message>
    <message>
        <source>Clique em Avançar  para continuar, e Cancelar para encerrar.</source>
        <translation>Click Next to go on, and Cancel to end.</translation>
    </message>
    <message>
        <source>&amp;Atualiza Pedido Devolvido</source>
        <translation>&amp;Update Returned Order</translation>
    </message>
    <message>
        <source>&amp;Avançar &gt;</source>
        <translation>&amp;Next &gt;</translation>
    </message>
    <message>
        <source>&amp;Avançar&gt;</source>
        <translation>&amp;Next&gt;</translation>
    </message>
    <message>
        <source>&amp;Avançar</source>
        <translation>&amp;Next</translation>
    </message>
    <message>
        <source>Clique no Botão Instrução para realizar o a Concessão de </source>
        <translation>Click the Instruction button to grant the </translation>
    </message>
    <message>
        <source>Abatimento.</source>
        <translation>rebate.</translation>
    </message>
    <message>
        <source>&amp;Instrução</source>
        <translation>&amp;Instruction</translation>
    </message>
    <message>
        <source>&amp;Concluir</source>
        <translation>&amp;Finish</translation>
    </message>
    <message>
        <source>Clique no Botão Instrução para realizar o a Devolução </source>
        <translation>Click the Instruction button to make the full </translation>
    </message>
    <message>
        <source>Integral.</source>
        <translation>return.</translation>
    </message>
    <message>
        <source>Clique no Botão Baixa Título para efetuar a Baixa do(s) </source>
        <translation>Click the Write Off Title button to write off the </translation>
    </message>
    <message>
        <source>Título(s).</source>
        <translation>title(s).</translation>
    </message>
    <message>
        <source>&amp;Baixa Título</source>
        <translation>&amp;Write Off Title</translation>
    </message>
    <message>
        <source>Clique no Botão Gerar Pedido para Gerar um Novo Pedido</source>
        <translation>Click the Create Order button to create a new order</translation>
    </message>
    <message>
        <source>para os produtos devolvidos.</source>
        <translation>for the returned products.</translation>
    </message>
    <message>
        <source>&amp;Gerar Pedido</source>
        <translation>&amp;Create Order</translation>
    </message>
    <message>
        <source>Clique no Botão Instrução para realizar a Instrução desejada.</source>
        <translation>Click the Instruction button to give the instruction wanted.</translation>
    </message>
    <message>
        <source>Informe o motivo da Devolução:</source>
        <translation>Give the reason of the return:</translation>
    </message>
    <message>
        <source>Motivo</source>
        <translation>Reason</translation>
    </message>
    <message>
        <source>Cadastro</source>
        <translation>Register</translation>
    </message>
    <message>
        <source>Cadastro dos motivos de devolução</source>
        <translation>Register of the return reasons</translation>
    </message>
    <message>
        <source>Clique no botão abaixo para lançar o Título a Receber:</source>
        <translation>Click the button below to enter the receivable title:</translation>
    </message>
    <message>
        <source>&amp;Título a Receber</source>
        <translation>&amp;Receivable Title</translation>
    </message>
    <message>
        <source>Se desejar tranportar os Produtos Expedidos do Pedido</source>
        <translation>To move the shipped products of the returned</translation>
    </message>
    <message>
        <source>Devolvido para o Pedido a ser Refaturado, clique no</source>
        <translation>order to the order to be invoiced again, click the</translation>
    </message>
    <message>
        <source>botão abaixo.</source>
        <translation>button below.</translation>
    </message>
    <message>
        <source>Exportação dos Produtos Expedidos</source>
        <translation>Transfer of the Shipped Products</translation>
    </message>
    <message>
        <source>Exportação dos Produtos - Manual</source>
        <translation>Transfer of the Products - Manual</translation>
    </message>
    <message>
        <source>Clique no Botão Instrução para realizar a Concessão de </source>
        <translation>Click the Instruction button to grant a </translation>
    </message>
    <message>
        <source>Abatimento, ou no Botão Titulo Pagar para fazer um </source>
        <translation>rebate, or the Payable Title button to enter an </translation>
    </message>
    <message>
        <source>lançamento no valor do desconto.</source>
        <translation>amount of the discount.</translation>
    </message>
    <message>
        <source>&amp;Título Pagar</source>
        <translation>&amp;Payable Title</translation>
    </message>
    <message>
        <source>Informe o Pedido de Venda para Abatimento:</source>
        <translation>Give the sales order for the rebate:</translation>
    </message>
    <message>
        <source>Pedido</source>
        <translation>Order</translation>
    </message>
    <message>
        <source>Instrução</source>
        <translation>Instruction</translation>
    </message>
    <message>
        <source>Título a Pagar</source>
        <translation>Payable Title</translation>
    </message>
</context>
<context>
    <name>TF_DevolucaoMercadoriaAssistente</name>
    <message>
        <source>Todo processo já realizado será desfeito! Deseja Continuar o Cancelamento? </source>
        <translation>Everything done so far will be undone! Go on with the cancellation? </translation>
    </message>
    <message>
        <source>É necessário informar o motivo da Devolução! </source>
        <translation>The reason of the return must be given! </translation>
    </message>
    <message>
        <source>Confirma atualização do pedido? </source>
        <translation>Confirm the update of the order? </translation>
    </message>
    <message>
        <source>O pedido devolvido não foi atualizado: %1</source>
        <translation>The returned order was not updated: %1</translation>
    </message>
    <message>
        <source>Processamento Concluído!</source>
        <translation>Processing completed!</translation>
    </message>
    <message>
        <source>Deseja exportar todas as caixas do pedido origem (%1) para o pedido destino (%2) gerado?</source>
        <translation>Move every box of the origin order (%1) to the destination order (%2) created?</translation>
    </message>
</context>
</TS>

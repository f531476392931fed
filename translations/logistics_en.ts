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
    <name>TF_IntegracaoMonitoramentoViagens</name>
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
</TS>

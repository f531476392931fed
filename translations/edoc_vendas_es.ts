<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es" sourcelanguage="pt_BR">
<context>
    <name>orvik::edoc::vendas::ExpedicaoEdoc</name>
    <message>
        <source>Arquivo Expedição não enviado porque o Layout </source>
        <translation>Archivo de Expedición no enviado porque el Layout </translation>
    </message>
    <message>
        <source> parametrizado nas Preferências do Cliente </source>
        <translation> configurado en las Preferencias del Cliente </translation>
    </message>
    <message>
        <source> não está Ativo.</source>
        <translation> no está Activo.</translation>
    </message>
    <message>
        <source> não é do tipo Expedição.</source>
        <translation> no es del tipo Expedición.</translation>
    </message>
    <message>
        <source>Configurando Layout Da Expedição para envio de email...</source>
        <translation>Configurando Layout de la Expedición para envío de email...</translation>
    </message>
    <message>
        <source>Carregando parâmetros...</source>
        <translation>Cargando parámetros...</translation>
    </message>
    <message>
        <source>Envio de email com o Layout da Expedição finalizado.</source>
        <translation>Envío de email con el Layout de la Expedición finalizado.</translation>
    </message>
    <message>
        <source>O campo %1 não é um campo da Expedição.</source>
        <translation>El campo %1 no es un campo de la Expedición.</translation>
    </message>
    <message>
        <source>Arquivo Layout Da Expedição não foi gerado, pois não existe dados de Expedição por Leitora para envio do Arquivo por E-mail!</source>
        <translation>¡El Archivo Layout de la Expedición no fue generado, pues no existen datos de Expedición por Lectora para envío del Archivo por E-mail!</translation>
    </message>
    <message>
        <source>Este cliente não possui email parametrizado no cadastro de entidade, para o recebimento do documento </source>
        <translation>Este cliente no tiene email configurado en el registro de entidad, para la recepción del documento </translation>
    </message>
    <message>
        <source>Este cliente está configurado para enviar arquivo da Expedição por e-mail e o Layout configurado possui o campo </source>
        <translation>Este cliente está configurado para enviar archivo de la Expedición por e-mail y el Layout configurado tiene el campo </translation>
    </message>
    <message>
        <source> com problema de formato.</source>
        <translation> con problema de formato.</translation>
    </message>
    <message>
        <source> Por favor, verifique o Cadastro de Layout de Arquivo Expedição/Recepção! </source>
        <translation> ¡Por favor, verifique el Registro de Layout de Archivo Expedición/Recepción! </translation>
    </message>
    <message>
        <source>Não foi possível gravar o arquivo %1.</source>
        <translation>No fue posible grabar el archivo %1.</translation>
    </message>
    <message>
        <source>&apos;%1&apos; não é um número.</source>
        <translation>&apos;%1&apos; no es un número.</translation>
    </message>
</context>
<context>
    <name>orvik::edoc::vendas::GanchosVendas</name>
    <message>
        <source>Não é permitido a impressão dos Documentos da(s) nota(s) %1 pois somente é permitido a impressão de Documentos de notas fiscais Autorizadas ou Emitidas em Contingência! </source>
        <translation>No se permite imprimir los Documentos de la(s) nota(s) %1 pues solo se permite imprimir Documentos de notas fiscales Autorizadas o Emitidas en Contingencia! </translation>
    </message>
    <message>
        <source>Atenção! Selecione uma nota para prosseguir! </source>
        <translation>¡Atención! ¡Seleccione una nota para continuar! </translation>
    </message>
    <message>
        <source>Layout de Duplicata (%1) não homologado para o eDoc! Verifique os parametros de configuração do sistema.</source>
        <translation>¡Formato de Duplicata (%1) no homologado para el eDoc! Verifique los parámetros de configuración del sistema.</translation>
    </message>
    <message>
        <source>Não foi possível executar a impressão da(s) duplicata(s)!</source>
        <translation>¡No fue posible imprimir la(s) duplicata(s)!</translation>
    </message>
    <message>
        <source>Os Títulos a Receber estão baixados! Para reimprimir os boletos precisa ser feito direto no programa de Títulos a Receber.</source>
        <translation>¡Los Títulos a Cobrar están liquidados! Para reimprimir los boletos hágalo directamente en el programa de Títulos a Cobrar.</translation>
    </message>
    <message>
        <source>Selecione uma nota para prosseguir!</source>
        <translation>¡Seleccione una nota para continuar!</translation>
    </message>
    <message>
        <source>Somente é permitido alterar observações de notas fiscais em digitaçao!</source>
        <translation>¡Solo se permite cambiar observaciones de notas fiscales en digitación!</translation>
    </message>
    <message>
        <source>Deseja desfazer o faturamento da(s) nota(s) selecionada(s)?</source>
        <translation>¿Desea deshacer la facturación de la(s) nota(s) seleccionada(s)?</translation>
    </message>
    <message>
        <source>Atenção! Este Romaneio possui pedidos de Reentrega que não foram selecionados. Deseja continuar?</source>
        <translation>¡Atención! Este Romaneio tiene pedidos de Reentrega que no fueron seleccionados. ¿Desea continuar?</translation>
    </message>
    <message>
        <source>Processamento Concluído!</source>
        <translation>¡Procesamiento Concluido!</translation>
    </message>
    <message>
        <source>Iniciando Integração Trafegus</source>
        <translation>Iniciando Integración Trafegus</translation>
    </message>
    <message>
        <source>Envio da Integração da Viagem Concluída!</source>
        <translation>¡Envío de la Integración del Viaje Concluido!</translation>
    </message>
    <message>
        <source>Erro: </source>
        <translation>Error: </translation>
    </message>
    <message>
        <source>Falha ao enviar o integração da Viagem Monitoramento do Romaneio: %1. Erro: %2</source>
        <translation>Falla al enviar la integración del Viaje Monitoreo del Romaneio: %1. Error: %2</translation>
    </message>
    <message>
        <source>Iniciando o envio do XML da Viagem... Romaneio: </source>
        <translation>Iniciando el envío del XML del Viaje... Romaneio: </translation>
    </message>
    <message>
        <source>Envio do XML Concluído!</source>
        <translation>¡Envío del XML Concluido!</translation>
    </message>
    <message>
        <source>Falha ao enviar o XML da Viagem Monitoramento do Romaneio: %1. Erro: %2</source>
        <translation>Falla al enviar el XML del Viaje Monitoreo del Romaneio: %1. Error: %2</translation>
    </message>
    <message>
        <source>Iniciando o cancelamento da Integração da Viagem...</source>
        <translation>Iniciando la cancelación de la Integración del Viaje...</translation>
    </message>
    <message>
        <source>Integração Viagem Cancelada! </source>
        <translation>¡Integración Viaje Cancelada! </translation>
    </message>
    <message>
        <source>Confirma o envio do XML Viagem para Monitoramento?</source>
        <translation>¿Confirma el envío del XML Viaje para Monitoreo?</translation>
    </message>
    <message>
        <source>Iniciando o envio do XML da Safe Trace... Romaneio: </source>
        <translation>Iniciando el envío del XML de Safe Trace... Romaneio: </translation>
    </message>
    <message>
        <source>Falha no envio do XML da Safe Trace do Romaneio: %1. Erro: %2</source>
        <translation>Falla en el envío del XML de Safe Trace del Romaneio: %1. Error: %2</translation>
    </message>
    <message>
        <source>Erro ao comunicar com o WebHooks </source>
        <translation>Error al comunicarse con los WebHooks </translation>
    </message>
    <message>
        <source>O registro de boletos (PlugBoleto) não está disponível nesta instalação.</source>
        <translation>El registro de boletos (PlugBoleto) no está disponible en esta instalación.</translation>
    </message>
    <message>
        <source>Não foi possível gerar o nosso número do título %1: %2</source>
        <translation>No fue posible generar el nuestro número del título %1: %2</translation>
    </message>
    <message>
        <source>Incluindo Boletos no PlugBoleto. Por Favor, Aguarde...</source>
        <translation>Incluyendo Boletos en PlugBoleto. Por Favor, Espere...</translation>
    </message>
    <message>
        <source>Integração Vendas Cartão - Consultando Pagamento ...</source>
        <translation>Integración Ventas Tarjeta - Consultando Pago ...</translation>
    </message>
    <message>
        <source>A Pré Autorização do Cartão de Crédito do Pedido %1 expirou!</source>
        <translation>¡La Preautorización de la Tarjeta de Crédito del Pedido %1 expiró!</translation>
    </message>
    <message>
        <source>A Pré Autorização do Cartão de Crédito do Pedido %1 está com status (%2)</source>
        <translation>La Preautorización de la Tarjeta de Crédito del Pedido %1 está con estado (%2)</translation>
    </message>
    <message>
        <source>O Valor da Nota Fiscal (%1) ultrapassa o valor Pré Autorizado no Cartão de Crédito (%2)</source>
        <translation>El Valor de la Nota Fiscal (%1) supera el valor Preautorizado en la Tarjeta de Crédito (%2)</translation>
    </message>
    <message>
        <source>Integração Vendas Cartão - Atualizando valor da transação ...</source>
        <translation>Integración Ventas Tarjeta - Actualizando valor de la transacción ...</translation>
    </message>
    <message>
        <source>Integração Vendas Cartão - Transação OK</source>
        <translation>Integración Ventas Tarjeta - Transacción OK</translation>
    </message>
    <message>
        <source>Supplier Pay - Validando Pré-Autorizações...</source>
        <translation>Supplier Pay - Validando Preautorizaciones...</translation>
    </message>
    <message>
        <source>Supplier Pay - Pré-Autorizações - Ok</source>
        <translation>Supplier Pay - Preautorizaciones - Ok</translation>
    </message>
    <message>
        <source>Supplier Pay - Enviando Faturamento ...</source>
        <translation>Supplier Pay - Enviando Facturación ...</translation>
    </message>
    <message>
        <source>Supplier Pay - Faturamento OK</source>
        <translation>Supplier Pay - Facturación OK</translation>
    </message>
    <message>
        <source>Supplier Pay - Solicitando Boletos ...</source>
        <translation>Supplier Pay - Solicitando Boletos ...</translation>
    </message>
    <message>
        <source>Supplier Pay - Boletos Ok</source>
        <translation>Supplier Pay - Boletos Ok</translation>
    </message>
    <message>
        <source>Supplier Pay - Solicitando Cancelamento ...</source>
        <translation>Supplier Pay - Solicitando Cancelación ...</translation>
    </message>
    <message>
        <source>Supplier Pay - Cancelamento Ok</source>
        <translation>Supplier Pay - Cancelación Ok</translation>
    </message>
    <message>
        <source>Voucher</source>
        <translation>Voucher</translation>
    </message>
    <message>
        <source>VOUCHER</source>
        <translation>VOUCHER</translation>
    </message>
    <message>
        <source>Nota Fiscal:</source>
        <translation>Nota Fiscal:</translation>
    </message>
    <message>
        <source>Série:</source>
        <translation>Serie:</translation>
    </message>
    <message>
        <source>Emissão:</source>
        <translation>Emisión:</translation>
    </message>
    <message>
        <source>Cliente:</source>
        <translation>Cliente:</translation>
    </message>
    <message>
        <source>Valor:</source>
        <translation>Valor:</translation>
    </message>
    <message>
        <source>Assinatura do Cliente</source>
        <translation>Firma del Cliente</translation>
    </message>
    <message>
        <source>Relatório do Romaneio</source>
        <translation>Informe del Romaneio</translation>
    </message>
    <message>
        <source>RELATÓRIO DO ROMANEIO</source>
        <translation>INFORME DEL ROMANEIO</translation>
    </message>
    <message>
        <source>Romaneio</source>
        <translation>Romaneio</translation>
    </message>
    <message>
        <source>Nota</source>
        <translation>Nota</translation>
    </message>
    <message>
        <source>Cliente</source>
        <translation>Cliente</translation>
    </message>
    <message>
        <source>Valor</source>
        <translation>Valor</translation>
    </message>
</context>
<context>
    <name>ServicosVendas</name>
    <message>
        <source>O serviço &quot;%1&quot; não está disponível nesta instalação.</source>
        <translation>El servicio &quot;%1&quot; no está disponible en esta instalación.</translation>
    </message>
    <message>
        <source>Vendas Cartão</source>
        <translation>Ventas Tarjeta</translation>
    </message>
    <message>
        <source>PlugBoleto</source>
        <translation>PlugBoleto</translation>
    </message>
    <message>
        <source>Impressão de Duplicatas</source>
        <translation>Impresión de Duplicatas</translation>
    </message>
    <message>
        <source>Geração de Boletos</source>
        <translation>Generación de Boletos</translation>
    </message>
    <message>
        <source>WebHooks</source>
        <translation>WebHooks</translation>
    </message>
</context>
</TS>

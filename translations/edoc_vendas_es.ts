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
</TS>

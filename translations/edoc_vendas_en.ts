<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="pt_BR">
<context>
    <name>orvik::edoc::vendas::ExpedicaoEdoc</name>
    <message>
        <source>Arquivo Expedição não enviado porque o Layout </source>
        <translation>Expedition file not sent because layout </translation>
    </message>
    <message>
        <source> parametrizado nas Preferências do Cliente </source>
        <translation> set in the preferences of customer </translation>
    </message>
    <message>
        <source> não está Ativo.</source>
        <translation> is not active.</translation>
    </message>
    <message>
        <source> não é do tipo Expedição.</source>
        <translation> is not an expedition layout.</translation>
    </message>
    <message>
        <source>Configurando Layout Da Expedição para envio de email...</source>
        <translation>Setting up the expedition layout for the e-mail...</translation>
    </message>
    <message>
        <source>Carregando parâmetros...</source>
        <translation>Loading parameters...</translation>
    </message>
    <message>
        <source>Envio de email com o Layout da Expedição finalizado.</source>
        <translation>E-mail with the expedition layout finished.</translation>
    </message>
    <message>
        <source>O campo %1 não é um campo da Expedição.</source>
        <translation>Field %1 is not an expedition field.</translation>
    </message>
    <message>
        <source>Arquivo Layout Da Expedição não foi gerado, pois não existe dados de Expedição por Leitora para envio do Arquivo por E-mail!</source>
        <translation>The expedition layout file was not built: there is no reader expedition data to send by e-mail!</translation>
    </message>
    <message>
        <source>Este cliente não possui email parametrizado no cadastro de entidade, para o recebimento do documento </source>
        <translation>This customer has no e-mail set in the entity record to receive document </translation>
    </message>
    <message>
        <source>Este cliente está configurado para enviar arquivo da Expedição por e-mail e o Layout configurado possui o campo </source>
        <translation>This customer is set to receive the expedition file by e-mail and the layout set has field </translation>
    </message>
    <message>
        <source> com problema de formato.</source>
        <translation> with a format problem.</translation>
    </message>
    <message>
        <source> Por favor, verifique o Cadastro de Layout de Arquivo Expedição/Recepção! </source>
        <translation> Please check the Expedition/Reception File Layout record! </translation>
    </message>
    <message>
        <source>Não foi possível gravar o arquivo %1.</source>
        <translation>Could not write file %1.</translation>
    </message>
    <message>
        <source>&apos;%1&apos; não é um número.</source>
        <translation>&apos;%1&apos; is not a number.</translation>
    </message>
</context>
</TS>

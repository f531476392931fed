<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="pt_BR">
<context>
    <name>tNicePlanetAPI</name>
    <message>
        <source>Operação realizada com sucesso!</source>
        <translation>Operation completed successfully!</translation>
    </message>
    <message>
        <source>Resposta do serviço não é um objeto JSON: %1</source>
        <translation>The service&apos;s reply is not a JSON object: %1</translation>
    </message>
    <message>
        <source>Resposta do serviço não é uma lista JSON: %1</source>
        <translation>The service&apos;s reply is not a JSON list: %1</translation>
    </message>
    <message>
        <source>&quot;%1&quot; não é um número válido</source>
        <translation>&quot;%1&quot; is not a valid number</translation>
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
</TS>

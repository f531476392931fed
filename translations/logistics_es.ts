<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es" sourcelanguage="pt_BR">
<context>
    <name>tNicePlanetAPI</name>
    <message>
        <source>Operação realizada com sucesso!</source>
        <translation>¡Operación realizada con éxito!</translation>
    </message>
    <message>
        <source>Resposta do serviço não é um objeto JSON: %1</source>
        <translation>La respuesta del servicio no es un objeto JSON: %1</translation>
    </message>
    <message>
        <source>Resposta do serviço não é uma lista JSON: %1</source>
        <translation>La respuesta del servicio no es una lista JSON: %1</translation>
    </message>
    <message>
        <source>&quot;%1&quot; não é um número válido</source>
        <translation>&quot;%1&quot; no es un número válido</translation>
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
</TS>

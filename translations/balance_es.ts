<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es" sourcelanguage="pt_BR">
<context>
    <name>TCF_RSaldoDisponivelVencimento</name>
    <message>
        <source>ABT050 - Relatório de Saldo Disponível por Vencimento</source>
        <translation>ABT050 - Informe de Saldo Disponible por Vencimiento</translation>
    </message>
    <message>
        <source>Empresa</source>
        <translation>Empresa</translation>
    </message>
    <message>
        <source>Período</source>
        <translation>Período</translation>
    </message>
    <message>
        <source>à</source>
        <translation>a</translation>
    </message>
    <message>
        <source>Opções</source>
        <translation>Opciones</translation>
    </message>
    <message>
        <source>Sintético</source>
        <translation>Sintético</translation>
    </message>
    <message>
        <source>Analítico</source>
        <translation>Analítico</translation>
    </message>
</context>
<context>
    <name>TF_RSaldoDisponivelVencimento</name>
    <message>
        <source>Atenção! A Data Inicial não pode ser maior que a Data Final</source>
        <translation>¡Atención! La Fecha Inicial no puede ser mayor que la Fecha Final</translation>
    </message>
    <message>
        <source>Não há dados para a Impressão do Relatório! </source>
        <translation>¡No hay datos para la Impresión del Informe! </translation>
    </message>
    <message>
        <source>Relatório de Caixa Disponível (Analitico)</source>
        <translation>Informe de Caja Disponible (Analítico)</translation>
    </message>
    <message>
        <source>Relatório de Caixa Disponível (Síntetico)</source>
        <translation>Informe de Caja Disponible (Sintético)</translation>
    </message>
    <message>
        <source>Empresa:</source>
        <translation>Empresa:</translation>
    </message>
    <message>
        <source>Período:</source>
        <translation>Período:</translation>
    </message>
    <message>
        <source> à </source>
        <translation> a </translation>
    </message>
    <message>
        <source>Data</source>
        <translation>Fecha</translation>
    </message>
    <message>
        <source>Caixa Previsto</source>
        <translation>Caja Prevista</translation>
    </message>
    <message>
        <source>Valor Comprado</source>
        <translation>Valor Comprado</translation>
    </message>
    <message>
        <source>Valor Faturado</source>
        <translation>Valor Facturado</translation>
    </message>
    <message>
        <source>Total a Pagar</source>
        <translation>Total a Pagar</translation>
    </message>
    <message>
        <source>Caixa Disponível</source>
        <translation>Caja Disponible</translation>
    </message>
    <message>
        <source>Valor a Pagar</source>
        <translation>Valor a Pagar</translation>
    </message>
    <message>
        <source>TOTAL</source>
        <translation>TOTAL</translation>
    </message>
    <message>
        <source>Emissão:</source>
        <translation>Emisión:</translation>
    </message>
    <message>
        <source>Usuário: </source>
        <translation>Usuario: </translation>
    </message>
    <message>
        <source>Pag.:</source>
        <translation>Pág.:</translation>
    </message>
</context>
</TS>

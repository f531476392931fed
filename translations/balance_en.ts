<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="pt_BR">
<context>
    <name>TCF_RSaldoDisponivelVencimento</name>
    <message>
        <source>ABT050 - Relatório de Saldo Disponível por Vencimento</source>
        <translation>ABT050 - Available Balance by Due Date Report</translation>
    </message>
    <message>
        <source>Empresa</source>
        <translation>Company</translation>
    </message>
    <message>
        <source>Período</source>
        <translation>Period</translation>
    </message>
    <message>
        <source>à</source>
        <translation>to</translation>
    </message>
    <message>
        <source>Opções</source>
        <translation>Options</translation>
    </message>
    <message>
        <source>Sintético</source>
        <translation>Summary</translation>
    </message>
    <message>
        <source>Analítico</source>
        <translation>Detailed</translation>
    </message>
</context>
<context>
    <name>TF_RSaldoDisponivelVencimento</name>
    <message>
        <source>Atenção! A Data Inicial não pode ser maior que a Data Final</source>
        <translation>Attention! The Start Date cannot be later than the End Date</translation>
    </message>
    <message>
        <source>Não há dados para a Impressão do Relatório! </source>
        <translation>There is no data to print the report! </translation>
    </message>
    <message>
        <source>Relatório de Caixa Disponível (Analitico)</source>
        <translation>Available Cash Report (Detailed)</translation>
    </message>
    <message>
        <source>Relatório de Caixa Disponível (Síntetico)</source>
        <translation>Available Cash Report (Summary)</translation>
    </message>
    <message>
        <source>Empresa:</source>
        <translation>Company:</translation>
    </message>
    <message>
        <source>Período:</source>
        <translation>Period:</translation>
    </message>
    <message>
        <source> à </source>
        <translation> to </translation>
    </message>
    <message>
        <source>Data</source>
        <translation>Date</translation>
    </message>
    <message>
        <source>Caixa Previsto</source>
        <translation>Forecast Cash</translation>
    </message>
    <message>
        <source>Valor Comprado</source>
        <translation>Amount Bought</translation>
    </message>
    <message>
        <source>Valor Faturado</source>
        <translation>Amount Invoiced</translation>
    </message>
    <message>
        <source>Total a Pagar</source>
        <translation>Total Payable</translation>
    </message>
    <message>
        <source>Caixa Disponível</source>
        <translation>Available Cash</translation>
    </message>
    <message>
        <source>Valor a Pagar</source>
        <translation>Amount Payable</translation>
    </message>
    <message>
        <source>TOTAL</source>
        <translation>TOTAL</translation>
    </message>
    <message>
        <source>Emissão:</source>
        <translation>Issued:</translation>
    </message>
    <message>
        <source>Usuário: </source>
        <translation>User: </translation>
    </message>
    <message>
        <source>Pag.:</source>
        <translation>Page:</translation>
    </message>
</context>
</TS>

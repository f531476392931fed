<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="pt_BR">
<context>
    <name>RegrasNotaEntrada</name>
    <message>
        <source>Nota de Entrada já Cadastrada!!</source>
        <translation>Incoming note already registered!!</translation>
    </message>
    <message>
        <source>Objeto de Custo não permitido para esta Conta Contábil! Verificar Tabela de Rateio! </source>
        <translation>Cost object not allowed for this ledger account! Check the apportionment table! </translation>
    </message>
    <message>
        <source>Conta Contábil inválida, não pertencente á empresa ! É necessário configurá-la no cadastro de Plano de Contas! </source>
        <translation>Invalid ledger account, it does not belong to the company! It must be set up in the chart of accounts! </translation>
    </message>
    <message>
        <source>Categoria de Entrada informada não está ativa! </source>
        <translation>The entry category given is not active! </translation>
    </message>
    <message>
        <source>ATENÇÃO: Esta nota já esta cadastrada no sistema, verifique !!</source>
        <translation>ATTENTION: This note is already registered in the system, please check!!</translation>
    </message>
    <message>
        <source>Conta Contábil Desativada!!</source>
        <translation>Ledger account deactivated!!</translation>
    </message>
    <message>
        <source>Empenho Desativado!!</source>
        <translation>Commitment deactivated!!</translation>
    </message>
    <message>
        <source>Empenho não ativado para Financeiro!!</source>
        <translation>Commitment not enabled for Finance!!</translation>
    </message>
    <message>
        <source>Objeto de Custo não esta Ativo!!</source>
        <translation>Cost object is not active!!</translation>
    </message>
    <message>
        <source>Atenção! Esse Fornecedor encontra-se inativado no Sistema. Verificar o Cadastro de Entidades! </source>
        <translation>Attention! This supplier is inactive in the system. Check the entity register! </translation>
    </message>
    <message>
        <source>Atenção! Essa Transportadora encontra-se inativada no Sistema. Verificar o Cadastro de Entidades! </source>
        <translation>Attention! This carrier is inactive in the system. Check the entity register! </translation>
    </message>
</context>
<context>
    <name>TributacaoNota</name>
    <message>
        <source>Natureza de Operação inexistente !</source>
        <translation>Nature of operation does not exist!</translation>
    </message>
    <message>
        <source>Não pode utilizar esta Natureza de Operação, pois não é de Dentro do Estado!</source>
        <translation>This nature of operation cannot be used: it is not an inside-the-state one!</translation>
    </message>
    <message>
        <source>Não pode utilizar esta Natureza de Operação, pois não é Exportação/Importação !</source>
        <translation>This nature of operation cannot be used: it is not an export/import one!</translation>
    </message>
    <message>
        <source>Não pode utilizar esta Natureza de Operação, pois não é Fora do Estado!</source>
        <translation>This nature of operation cannot be used: it is not an outside-the-state one!</translation>
    </message>
    <message>
        <source>É necessário informar a Base de Crédito no Detalhes do Item da Nota de Entrada na Aba Pis/Cofins ! </source>
        <translation>The credit base must be given in the incoming note&apos;s item details, Pis/Cofins tab! </translation>
    </message>
    <message>
        <source>É necessário informar o Tipo de Crédito no Detalhes do Item da Nota de Entrada na Aba Pis/Cofins ! </source>
        <translation>The credit type must be given in the incoming note&apos;s item details, Pis/Cofins tab! </translation>
    </message>
    <message>
        <source>É necessário informar a Situação Tributária no Detalhes do Item da Nota de Entrada na Aba Pis/Cofins ! </source>
        <translation>The tax situation must be given in the incoming note&apos;s item details, Pis/Cofins tab! </translation>
    </message>
    <message>
        <source>É necessário informar a Base de Cálculo no Detalhes do Item da Nota de Entrada na Aba Pis/Cofins ! </source>
        <translation>The tax base must be given in the incoming note&apos;s item details, Pis/Cofins tab! </translation>
    </message>
    <message>
        <source>É necessário informar a Alíquota Pis no Detalhes do Item da Nota de Entrada na Aba Pis/Cofins ! </source>
        <translation>The PIS rate must be given in the incoming note&apos;s item details, Pis/Cofins tab! </translation>
    </message>
    <message>
        <source>É necessário informar o Valor do PIS no Detalhes do Item da Nota de Entrada na Aba Pis/Cofins ! </source>
        <translation>The PIS value must be given in the incoming note&apos;s item details, Pis/Cofins tab! </translation>
    </message>
    <message>
        <source>É necessário informar a Alíquota Cofins no Detalhes do Item da Nota de Entrada na Aba Pis/Cofins ! </source>
        <translation>The COFINS rate must be given in the incoming note&apos;s item details, Pis/Cofins tab! </translation>
    </message>
    <message>
        <source>É necessário informar o Valor do Cofins no Detalhes do Item da Nota de Entrada na Aba Pis/Cofins ! </source>
        <translation>The COFINS value must be given in the incoming note&apos;s item details, Pis/Cofins tab! </translation>
    </message>
    <message>
        <source>É necessário informar o Crédito Presumido Pis/Cofins no Detalhes do Item da Nota de Entrada na Aba Pis/Cofins ! </source>
        <translation>The Pis/Cofins presumed credit must be given in the incoming note&apos;s item details, Pis/Cofins tab! </translation>
    </message>
</context>
</TS>

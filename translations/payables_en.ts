<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="pt_BR">
<context>
    <name>TF_Titulo_Pagar</name>
    <message>
        <source>Fornecedor inexistente ou inativo!</source>
        <translation>Supplier does not exist or is inactive!</translation>
    </message>
    <message>
        <source>A matrícula informada não pertence a mesma empresa do título!</source>
        <translation>The registration given does not belong to the title's company!</translation>
    </message>
    <message>
        <source>Data vencimento maior que </source>
        <translation>Due date later than </translation>
    </message>
    <message>
        <source> dias!</source>
        <translation> days!</translation>
    </message>
    <message>
        <source>ATENÇÃO: Este fornecedor está inativo !</source>
        <translation>WARNING: This supplier is inactive!</translation>
    </message>
    <message>
        <source>Atenção! Esse Fornecedor encontra-se inativado no Sistema. Verificar o Cadastro de Entidades! </source>
        <translation>Warning! This supplier is inactive in the system. Check the entity register! </translation>
    </message>
    <message>
        <source>É necessário informar o contrato !</source>
        <translation>The contract must be given!</translation>
    </message>
    <message>
        <source>Este contrato não pertence a este fornecedor !</source>
        <translation>This contract does not belong to this supplier!</translation>
    </message>
    <message>
        <source>Empresa não permitida para este usuário! </source>
        <translation>Company not allowed for this user! </translation>
    </message>
    <message>
        <source>Local de Cobrança não permitido para este usuário! </source>
        <translation>Collection place not allowed for this user! </translation>
    </message>
    <message>
        <source>Foi informado Desconto para este Título mas não foi informado a Data Limite do Desconto. Por favor, verifique!</source>
        <translation>A discount was given for this title but not its limit date. Please check!</translation>
    </message>
    <message>
        <source>Espécie de título não permitida para o usuário! Por favor, verifique!</source>
        <translation>Title species not allowed for the user! Please check!</translation>
    </message>
    <message>
        <source>Data de Emissão não permitida!</source>
        <translation>Issue date not allowed!</translation>
    </message>
    <message>
        <source> Informe uma data entre </source>
        <translation> Enter a date between </translation>
    </message>
    <message>
        <source> e </source>
        <translation> and </translation>
    </message>
    <message>
        <source>Atenção</source>
        <translation>Warning</translation>
    </message>
    <message>
        <source>Atenção! O Favorecido não pode ser alterado com o Título Aprovado, caso necessário desfaça o processo de aprovação!</source>
        <translation>Warning! The payee cannot change on an approved title; if needed, undo the approval!</translation>
    </message>
    <message>
        <source>Atenção! Só é permitido excluir Títulos de Origem Notas de Entrada, Contratos, Adiantamentos e Conversão por suas respectivas Telas!</source>
        <translation>Warning! Titles from incoming notes, contracts, advances and conversions can only be deleted in their own screens!</translation>
    </message>
    <message>
        <source>Atenção! Não é permitido excluir um título já aprovado!</source>
        <translation>Warning! An approved title cannot be deleted!</translation>
    </message>
    <message>
        <source>Atenção! Não é permitido excluir um título já vistado!</source>
        <translation>Warning! A checked title cannot be deleted!</translation>
    </message>
    <message>
        <source>Atenção! Não é permitido excluir um título reprovado!</source>
        <translation>Warning! A rejected title cannot be deleted!</translation>
    </message>
</context>
<context>
    <name>TF_Titulo_Pagar_Detalhe</name>
    <message>
        <source>ATENÇÃO: A Data Limite para o Desconto não pode ser maior que a Data de Vencimento do Título!</source>
        <translation>WARNING: The discount limit date cannot be later than the title's due date!</translation>
    </message>
    <message>
        <source>Atenção! Informe a data de vencimento! </source>
        <translation>Warning! Enter the due date! </translation>
    </message>
    <message>
        <source>Moeda Inválida</source>
        <translation>Invalid currency</translation>
    </message>
    <message>
        <source>Empresa não permitida!</source>
        <translation>Company not allowed!</translation>
    </message>
    <message>
        <source>Espécie de título não permitida para o usuário! Por favor, verifique!</source>
        <translation>Title species not allowed for the user! Please check!</translation>
    </message>
    <message>
        <source>Atenção! Esse Fornecedor encontra-se inativado no Sistema. Verificar o Cadastro de Entidades! </source>
        <translation>Warning! This supplier is inactive in the system. Check the entity register! </translation>
    </message>
    <message>
        <source>Não é possível realizar esta operação com um fornecedor bloqueado</source>
        <translation>This operation is not possible with a blocked supplier</translation>
    </message>
    <message>
        <source>Fornecedor bloqueado</source>
        <translation>Blocked supplier</translation>
    </message>
    <message>
        <source>Este contrato não pertence a este fornecedor !</source>
        <translation>This contract does not belong to this supplier!</translation>
    </message>
    <message>
        <source>Favorecido inválido, ou não ativo no Sistema!</source>
        <translation>Invalid payee, or not active in the system!</translation>
    </message>
    <message>
        <source>Informe o Fornecedor!</source>
        <translation>Enter the supplier!</translation>
    </message>
</context>
</TS>

<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es" sourcelanguage="pt_BR">
<context>
    <name>TF_Titulo_Pagar</name>
    <message>
        <source>Fornecedor inexistente ou inativo!</source>
        <translation>¡Proveedor inexistente o inactivo!</translation>
    </message>
    <message>
        <source>A matrícula informada não pertence a mesma empresa do título!</source>
        <translation>¡La matrícula informada no pertenece a la misma empresa del título!</translation>
    </message>
    <message>
        <source>Data vencimento maior que </source>
        <translation>Fecha de vencimiento mayor que </translation>
    </message>
    <message>
        <source> dias!</source>
        <translation> días!</translation>
    </message>
    <message>
        <source>ATENÇÃO: Este fornecedor está inativo !</source>
        <translation>ATENCIÓN: ¡Este proveedor está inactivo!</translation>
    </message>
    <message>
        <source>Atenção! Esse Fornecedor encontra-se inativado no Sistema. Verificar o Cadastro de Entidades! </source>
        <translation>¡Atención! Este proveedor está inactivado en el sistema. ¡Verifique el registro de entidades! </translation>
    </message>
    <message>
        <source>É necessário informar o contrato !</source>
        <translation>¡Es necesario informar el contrato!</translation>
    </message>
    <message>
        <source>Este contrato não pertence a este fornecedor !</source>
        <translation>¡Este contrato no pertenece a este proveedor!</translation>
    </message>
    <message>
        <source>Empresa não permitida para este usuário! </source>
        <translation>¡Empresa no permitida para este usuario! </translation>
    </message>
    <message>
        <source>Local de Cobrança não permitido para este usuário! </source>
        <translation>¡Lugar de cobro no permitido para este usuario! </translation>
    </message>
    <message>
        <source>Foi informado Desconto para este Título mas não foi informado a Data Limite do Desconto. Por favor, verifique!</source>
        <translation>Se informó un descuento para este título pero no la fecha límite del descuento. ¡Por favor, verifique!</translation>
    </message>
    <message>
        <source>Espécie de título não permitida para o usuário! Por favor, verifique!</source>
        <translation>¡Especie de título no permitida para el usuario! ¡Por favor, verifique!</translation>
    </message>
    <message>
        <source>Data de Emissão não permitida!</source>
        <translation>¡Fecha de emisión no permitida!</translation>
    </message>
    <message>
        <source> Informe uma data entre </source>
        <translation> Informe una fecha entre </translation>
    </message>
    <message>
        <source> e </source>
        <translation> y </translation>
    </message>
    <message>
        <source>Atenção</source>
        <translation>Atención</translation>
    </message>
    <message>
        <source>Atenção! O Favorecido não pode ser alterado com o Título Aprovado, caso necessário desfaça o processo de aprovação!</source>
        <translation>¡Atención! El beneficiario no puede cambiarse con el título aprobado; si es necesario, deshaga la aprobación.</translation>
    </message>
    <message>
        <source>Atenção! Só é permitido excluir Títulos de Origem Notas de Entrada, Contratos, Adiantamentos e Conversão por suas respectivas Telas!</source>
        <translation>¡Atención! Los títulos originados en notas de entrada, contratos, anticipos y conversión solo pueden eliminarse en sus respectivas pantallas.</translation>
    </message>
    <message>
        <source>Atenção! Não é permitido excluir um título já aprovado!</source>
        <translation>¡Atención! ¡No se permite eliminar un título ya aprobado!</translation>
    </message>
    <message>
        <source>Atenção! Não é permitido excluir um título já vistado!</source>
        <translation>¡Atención! ¡No se permite eliminar un título ya visado!</translation>
    </message>
    <message>
        <source>Atenção! Não é permitido excluir um título reprovado!</source>
        <translation>¡Atención! ¡No se permite eliminar un título rechazado!</translation>
    </message>
</context>
<context>
    <name>TF_Titulo_Pagar_Detalhe</name>
    <message>
        <source>ATENÇÃO: A Data Limite para o Desconto não pode ser maior que a Data de Vencimento do Título!</source>
        <translation>ATENCIÓN: ¡La fecha límite del descuento no puede ser posterior a la fecha de vencimiento del título!</translation>
    </message>
    <message>
        <source>Atenção! Informe a data de vencimento! </source>
        <translation>¡Atención! ¡Informe la fecha de vencimiento! </translation>
    </message>
    <message>
        <source>Moeda Inválida</source>
        <translation>Moneda inválida</translation>
    </message>
    <message>
        <source>Empresa não permitida!</source>
        <translation>¡Empresa no permitida!</translation>
    </message>
    <message>
        <source>Espécie de título não permitida para o usuário! Por favor, verifique!</source>
        <translation>¡Especie de título no permitida para el usuario! ¡Por favor, verifique!</translation>
    </message>
    <message>
        <source>Atenção! Esse Fornecedor encontra-se inativado no Sistema. Verificar o Cadastro de Entidades! </source>
        <translation>¡Atención! Este proveedor está inactivado en el sistema. ¡Verifique el registro de entidades! </translation>
    </message>
    <message>
        <source>Não é possível realizar esta operação com um fornecedor bloqueado</source>
        <translation>No es posible realizar esta operación con un proveedor bloqueado</translation>
    </message>
    <message>
        <source>Fornecedor bloqueado</source>
        <translation>Proveedor bloqueado</translation>
    </message>
    <message>
        <source>Este contrato não pertence a este fornecedor !</source>
        <translation>¡Este contrato no pertenece a este proveedor!</translation>
    </message>
    <message>
        <source>Favorecido inválido, ou não ativo no Sistema!</source>
        <translation>¡Beneficiario inválido o no activo en el sistema!</translation>
    </message>
    <message>
        <source>Informe o Fornecedor!</source>
        <translation>¡Informe el proveedor!</translation>
    </message>
</context>
</TS>

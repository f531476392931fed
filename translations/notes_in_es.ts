<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es" sourcelanguage="pt_BR">
<context>
    <name>RegrasNotaEntrada</name>
    <message>
        <source>Nota de Entrada já Cadastrada!!</source>
        <translation>¡¡Nota de Entrada ya registrada!!</translation>
    </message>
    <message>
        <source>Objeto de Custo não permitido para esta Conta Contábil! Verificar Tabela de Rateio! </source>
        <translation>¡Objeto de Costo no permitido para esta Cuenta Contable! ¡Verificar la Tabla de Prorrateo! </translation>
    </message>
    <message>
        <source>Conta Contábil inválida, não pertencente á empresa ! É necessário configurá-la no cadastro de Plano de Contas! </source>
        <translation>¡Cuenta Contable inválida, no pertenece a la empresa! ¡Es necesario configurarla en el registro del Plan de Cuentas! </translation>
    </message>
    <message>
        <source>Categoria de Entrada informada não está ativa! </source>
        <translation>¡La Categoría de Entrada informada no está activa! </translation>
    </message>
    <message>
        <source>ATENÇÃO: Esta nota já esta cadastrada no sistema, verifique !!</source>
        <translation>ATENCIÓN: Esta nota ya está registrada en el sistema, ¡¡verifique!!</translation>
    </message>
    <message>
        <source>Conta Contábil Desativada!!</source>
        <translation>¡¡Cuenta Contable Desactivada!!</translation>
    </message>
    <message>
        <source>Empenho Desativado!!</source>
        <translation>¡¡Compromiso Desactivado!!</translation>
    </message>
    <message>
        <source>Empenho não ativado para Financeiro!!</source>
        <translation>¡¡Compromiso no activado para Finanzas!!</translation>
    </message>
    <message>
        <source>Objeto de Custo não esta Ativo!!</source>
        <translation>¡¡El Objeto de Costo no está Activo!!</translation>
    </message>
    <message>
        <source>Atenção! Esse Fornecedor encontra-se inativado no Sistema. Verificar o Cadastro de Entidades! </source>
        <translation>¡Atención! Este Proveedor está inactivado en el Sistema. ¡Verificar el Registro de Entidades! </translation>
    </message>
    <message>
        <source>Atenção! Essa Transportadora encontra-se inativada no Sistema. Verificar o Cadastro de Entidades! </source>
        <translation>¡Atención! Esta Transportadora está inactivada en el Sistema. ¡Verificar el Registro de Entidades! </translation>
    </message>
</context>
<context>
    <name>TributacaoNota</name>
    <message>
        <source>Natureza de Operação inexistente !</source>
        <translation>¡Naturaleza de Operación inexistente!</translation>
    </message>
    <message>
        <source>Não pode utilizar esta Natureza de Operação, pois não é de Dentro do Estado!</source>
        <translation>¡No puede utilizar esta Naturaleza de Operación, pues no es de Dentro del Estado!</translation>
    </message>
    <message>
        <source>Não pode utilizar esta Natureza de Operação, pois não é Exportação/Importação !</source>
        <translation>¡No puede utilizar esta Naturaleza de Operación, pues no es de Exportación/Importación!</translation>
    </message>
    <message>
        <source>Não pode utilizar esta Natureza de Operação, pois não é Fora do Estado!</source>
        <translation>¡No puede utilizar esta Naturaleza de Operación, pues no es de Fuera del Estado!</translation>
    </message>
    <message>
        <source>É necessário informar a Base de Crédito no Detalhes do Item da Nota de Entrada na Aba Pis/Cofins ! </source>
        <translation>¡Es necesario informar la Base de Crédito en los Detalles del Ítem de la Nota de Entrada, pestaña Pis/Cofins! </translation>
    </message>
    <message>
        <source>É necessário informar o Tipo de Crédito no Detalhes do Item da Nota de Entrada na Aba Pis/Cofins ! </source>
        <translation>¡Es necesario informar el Tipo de Crédito en los Detalles del Ítem de la Nota de Entrada, pestaña Pis/Cofins! </translation>
    </message>
    <message>
        <source>É necessário informar a Situação Tributária no Detalhes do Item da Nota de Entrada na Aba Pis/Cofins ! </source>
        <translation>¡Es necesario informar la Situación Tributaria en los Detalles del Ítem de la Nota de Entrada, pestaña Pis/Cofins! </translation>
    </message>
    <message>
        <source>É necessário informar a Base de Cálculo no Detalhes do Item da Nota de Entrada na Aba Pis/Cofins ! </source>
        <translation>¡Es necesario informar la Base de Cálculo en los Detalles del Ítem de la Nota de Entrada, pestaña Pis/Cofins! </translation>
    </message>
    <message>
        <source>É necessário informar a Alíquota Pis no Detalhes do Item da Nota de Entrada na Aba Pis/Cofins ! </source>
        <translation>¡Es necesario informar la Alícuota Pis en los Detalles del Ítem de la Nota de Entrada, pestaña Pis/Cofins! </translation>
    </message>
    <message>
        <source>É necessário informar o Valor do PIS no Detalhes do Item da Nota de Entrada na Aba Pis/Cofins ! </source>
        <translation>¡Es necesario informar el Valor del PIS en los Detalles del Ítem de la Nota de Entrada, pestaña Pis/Cofins! </translation>
    </message>
    <message>
        <source>É necessário informar a Alíquota Cofins no Detalhes do Item da Nota de Entrada na Aba Pis/Cofins ! </source>
        <translation>¡Es necesario informar la Alícuota Cofins en los Detalles del Ítem de la Nota de Entrada, pestaña Pis/Cofins! </translation>
    </message>
    <message>
        <source>É necessário informar o Valor do Cofins no Detalhes do Item da Nota de Entrada na Aba Pis/Cofins ! </source>
        <translation>¡Es necesario informar el Valor del Cofins en los Detalles del Ítem de la Nota de Entrada, pestaña Pis/Cofins! </translation>
    </message>
    <message>
        <source>É necessário informar o Crédito Presumido Pis/Cofins no Detalhes do Item da Nota de Entrada na Aba Pis/Cofins ! </source>
        <translation>¡Es necesario informar el Crédito Presumido Pis/Cofins en los Detalles del Ítem de la Nota de Entrada, pestaña Pis/Cofins! </translation>
    </message>
</context>
</TS>

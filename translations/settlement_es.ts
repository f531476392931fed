<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es" sourcelanguage="pt_BR">
<context>
    <name>TCF_ConsultaCarcacas</name>
    <message>
        <source>Espécie</source>
        <translation>Especie</translation>
    </message>
    <message>
        <source>Número</source>
        <translation>Número</translation>
    </message>
    <message>
        <source>Peso 1</source>
        <translation>Peso 1</translation>
    </message>
    <message>
        <source>Peso2</source>
        <translation>Peso2</translation>
    </message>
    <message>
        <source>Total</source>
        <translation>Total</translation>
    </message>
    <message>
        <source>Tipificacao</source>
        <translation>Tipificación</translation>
    </message>
    <message>
        <source>Qualidade</source>
        <translation>Calidad</translation>
    </message>
    <message>
        <source>Classificação</source>
        <translation>Clasificación</translation>
    </message>
    <message>
        <source>Carcaça 1</source>
        <translation>Canal 1</translation>
    </message>
    <message>
        <source>Carcaça 2</source>
        <translation>Canal 2</translation>
    </message>
    <message>
        <source>Consulta Classificação das Carcaças</source>
        <translation>Consulta Clasificación de los Canales</translation>
    </message>
</context>
<context>
    <name>TCF_FaturamentoEntrada</name>
    <message>
        <source>Nº OC</source>
        <translation>Nº OC</translation>
    </message>
    <message>
        <source>Data</source>
        <translation>Fecha</translation>
    </message>
    <message>
        <source>Data Abate</source>
        <translation>Fecha Faena</translation>
    </message>
    <message>
        <source>Pecuarista</source>
        <translation>Ganadero</translation>
    </message>
    <message>
        <source>Comprador</source>
        <translation>Comprador</translation>
    </message>
    <message>
        <source>Valor Total Compra</source>
        <translation>Valor Total Compra</translation>
    </message>
    <message>
        <source>Valor Total Acerto</source>
        <translation>Valor Total Liquidación</translation>
    </message>
    <message>
        <source>Faturamento de Entrada</source>
        <translation>Facturación de Entrada</translation>
    </message>
    <message>
        <source>&amp;Detalhe</source>
        <translation>&amp;Detalle</translation>
    </message>
    <message>
        <source>&amp;Carcaças</source>
        <translation>&amp;Canales</translation>
    </message>
    <message>
        <source>Total Ordem de Compra</source>
        <translation>Total Orden de Compra</translation>
    </message>
    <message>
        <source>Bois</source>
        <translation>Bueyes</translation>
    </message>
    <message>
        <source>Vacas</source>
        <translation>Vacas</translation>
    </message>
    <message>
        <source>Legenda</source>
        <translation>Leyenda</translation>
    </message>
    <message>
        <source>Pendente</source>
        <translation>Pendiente</translation>
    </message>
    <message>
        <source>Faturada</source>
        <translation>Facturada</translation>
    </message>
    <message>
        <source>Impressa</source>
        <translation>Impresa</translation>
    </message>
    <message>
        <source>Cancelada/Denegada</source>
        <translation>Cancelada/Denegada</translation>
    </message>
    <message>
        <source>Visualizar Todos</source>
        <translation>Visualizar Todos</translation>
    </message>
    <message>
        <source>Atalhos</source>
        <translation>Atajos</translation>
    </message>
</context>
<context>
    <name>TCF_FaturamentoEntradaAtalhos</name>
    <message>
        <source>Atalhos para o Faturamento de Entrada</source>
        <translation>Atajos para la Facturación de Entrada</translation>
    </message>
    <message>
        <source>&amp;Visualiza Todos os Registros</source>
        <translation>&amp;Visualiza Todos los Registros</translation>
    </message>
    <message>
        <source>&amp;Insere Acerto Real</source>
        <translation>&amp;Inserta Liquidación Real</translation>
    </message>
    <message>
        <source>&amp;Recalcular Acerto sobre a Pauta</source>
        <translation>&amp;Recalcular Liquidación sobre la Pauta</translation>
    </message>
    <message>
        <source>Visualiza &amp;Alíquota </source>
        <translation>Visualiza &amp;Alícuota </translation>
    </message>
    <message>
        <source>&amp;Utilizar 2.3 para a Alíquota </source>
        <translation>&amp;Utilizar 2.3 para la Alícuota </translation>
    </message>
    <message>
        <source>&amp;Utilizar 2.2 para Alíquota Funrural</source>
        <translation>&amp;Utilizar 2.2 para Alícuota Funrural</translation>
    </message>
</context>
<context>
    <name>TCF_OrdemCompra</name>
    <message>
        <source>Empresa</source>
        <translation>Empresa</translation>
    </message>
    <message>
        <source>&amp;Fechar</source>
        <translation>&amp;Cerrar</translation>
    </message>
    <message>
        <source>&amp;Cancelar</source>
        <translation>&amp;Cancelar</translation>
    </message>
    <message>
        <source>C&amp;alcular</source>
        <translation>C&amp;alcular</translation>
    </message>
    <message>
        <source>A&amp;provar</source>
        <translation>A&amp;probar</translation>
    </message>
</context>
<context>
    <name>TF_FaturamentoEntrada</name>
    <message>
        <source>Data Inicial não pode ser maior que a Data Final!</source>
        <translation>¡La Fecha Inicial no puede ser mayor que la Fecha Final!</translation>
    </message>
</context>
<context>
    <name>TF_FaturamentoEntradaAtalhos</name>
    <message>
        <source>&amp;Utilizar 2.3 para a Alíquota </source>
        <translation>&amp;Utilizar 2.3 para la Alícuota </translation>
    </message>
    <message>
        <source>Visualiza &amp;Alíquota </source>
        <translation>Visualiza &amp;Alícuota </translation>
    </message>
</context>
<context>
    <name>TF_FaturamentoPesquisa</name>
    <message>
        <source>Pesquisa Ordens de Compra</source>
        <translation>Búsqueda Órdenes de Compra</translation>
    </message>
    <message>
        <source>Atalhos</source>
        <translation>Atajos</translation>
    </message>
</context>
<context>
    <name>TRegrasAcerto</name>
    <message>
        <source>Atenção</source>
        <translation>Atención</translation>
    </message>
    <message>
        <source>Por favor parametrize no orvik.config_orvik o campo EMPENHO_A_VISTA! Processo interrompido.</source>
        <translation>¡Por favor parametrice en orvik.config_orvik el campo EMPENHO_A_VISTA! Proceso interrumpido.</translation>
    </message>
    <message>
        <source>Por favor parametrize no orvik.config_orvik o campo EMPENHO_A_PRAZO! Processo interrompido.</source>
        <translation>¡Por favor parametrice en orvik.config_orvik el campo EMPENHO_A_PRAZO! Proceso interrumpido.</translation>
    </message>
    <message>
        <source>Data de Faturamento não permitida!  Já existem notas emitidas com data superior a </source>
        <translation>¡Fecha de Facturación no permitida!  Ya existen notas emitidas con fecha posterior a </translation>
    </message>
    <message>
        <source>)! Tente deduzir o Adiantamento somente na inclusão dos próximos lotes desta Ordem de Compra! </source>
        <translation>)! ¡Intente deducir el Anticipo solo al incluir los próximos lotes de esta Orden de Compra! </translation>
    </message>
    <message>
        <source>Operação não permitida! O Valor do Adiantamento (</source>
        <translation>¡Operación no permitida! El Valor del Anticipo (</translation>
    </message>
    <message>
        <source>) mais o Valor das Despesas (</source>
        <translation>) más el Valor de los Gastos (</translation>
    </message>
    <message>
        <source>) é maior que o Valor Bruto do Acerto (</source>
        <translation>) es mayor que el Valor Bruto de la Liquidación (</translation>
    </message>
    <message>
        <source>O Valor dos Títulos a Pagar está menor que o Valor Total da Nota!</source>
        <translation>¡El Valor de los Títulos a Pagar es menor que el Valor Total de la Nota!</translation>
    </message>
    <message>
        <source>O Valor dos Títulos a Pagar está menor que o Valor Total da Nota!<byte value="xd"/>Deseja continuar?</source>
        <translation>¡El Valor de los Títulos a Pagar es menor que el Valor Total de la Nota!<byte value="xd"/>¿Desea continuar?</translation>
    </message>
    <message>
        <source>ATENÇÃO: O Empenho Transferência não Configurado.<byte value="xd"/>Verique o cadastro de Parâmetro Compra de Gado, Aba Geral.</source>
        <translation>ATENCIÓN: El Compromiso Transferencia no está Configurado.<byte value="xd"/>Verifique el registro de Parámetro Compra de Ganado, Pestaña General.</translation>
    </message>
    <message>
        <source>ATENÇÃO: O Empenho Transferência não pertence a um Grupo do Tipo &apos;D&apos;espesa.<byte value="xd"/>Verique o cadastro de Parâmetro Compra de Gado, Aba Geral.</source>
        <translation>ATENCIÓN: El Compromiso Transferencia no pertenece a un Grupo del Tipo &apos;D&apos;espesa (Gasto).<byte value="xd"/>Verifique el registro de Parámetro Compra de Ganado, Pestaña General.</translation>
    </message>
    <message>
        <source>Atenção!</source>
        <translation>¡Atención!</translation>
    </message>
    <message>
        <source>Por Favor Informe uma Categoria de Entrada! (Detalhes do Faturamento de Entrada)</source>
        <translation>¡Por Favor Informe una Categoría de Entrada! (Detalles de la Facturación de Entrada)</translation>
    </message>
    <message>
        <source>Por Favor Informe uma Categoria de Entrada Válida! (Detalhes do Faturamento de Entrada)</source>
        <translation>¡Por Favor Informe una Categoría de Entrada Válida! (Detalles de la Facturación de Entrada)</translation>
    </message>
    <message>
        <source>Por Favor Informe uma Categoria de Entrada Válida! A opção Imprime Nota deve estar Marcada. </source>
        <translation>¡Por Favor Informe una Categoría de Entrada Válida! La opción Imprime Nota debe estar Marcada. </translation>
    </message>
    <message>
        <source>Atenção! Quando selecionado o Meio de Pagamento Sefaz igual a 99 - Outros, é necessário informar a Descrição do Meio de Pagamento na aba NF-e! Por favor, verifique!</source>
        <translation>¡Atención! Cuando se selecciona el Medio de Pago Sefaz igual a 99 - Otros, es necesario informar la Descripción del Medio de Pago en la pestaña NF-e! ¡Por favor, verifique!</translation>
    </message>
    <message>
        <source>Atenção! A Descrição do Meio de Pagamento deverá ter no mínimo 2 posições e deverá ser diferente de &quot;OUTROS&quot;! Por favor, verifique!</source>
        <translation>¡Atención! ¡La Descripción del Medio de Pago deberá tener como mínimo 2 posiciones y deberá ser diferente de &quot;OUTROS&quot;! ¡Por favor, verifique!</translation>
    </message>
    <message>
        <source>Atenção! A Descrição do Meio de Pagamento deverá ser diferente de &quot;OUTROS&quot;! Por favor, verifique!</source>
        <translation>¡Atención! ¡La Descripción del Medio de Pago deberá ser diferente de &quot;OUTROS&quot;! ¡Por favor, verifique!</translation>
    </message>
    <message>
        <source>O Acerto não pode ser modificado. Existem títulos a pagar baixados.</source>
        <translation>La Liquidación no puede ser modificada. Existen títulos a pagar liquidados.</translation>
    </message>
    <message>
        <source>Chave     Data Baixa</source>
        <translation>Clave     Fecha Baja</translation>
    </message>
    <message>
        <source>Exclusão não permitida! Nota já impressa!</source>
        <translation>¡Exclusión no permitida! ¡Nota ya impresa!</translation>
    </message>
    <message>
        <source>Erro ao excluir o acerto </source>
        <translation>Error al excluir la liquidación </translation>
    </message>
</context>
</TS>

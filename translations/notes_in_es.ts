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
<context>
    <name>TCF_NotaEntrada</name>
    <message>
        <source>Frete</source>
        <translation>Flete</translation>
    </message>
    <message>
        <source>Gera o arquivo de frete das notas selecionadas</source>
        <translation>Genera el archivo de flete de las notas seleccionadas</translation>
    </message>
    <message>
        <source>Nota Fiscal de Entrada</source>
        <translation>Nota Fiscal de Entrada</translation>
    </message>
    <message>
        <source>Cancela Nota</source>
        <translation>Cancela Nota</translation>
    </message>
    <message>
        <source>Cancelar a nota</source>
        <translation>Cancelar la nota</translation>
    </message>
    <message>
        <source>Empresa</source>
        <translation>Empresa</translation>
    </message>
    <message>
        <source>Serviço</source>
        <translation>Servicio</translation>
    </message>
    <message>
        <source>Automática</source>
        <translation>Automática</translation>
    </message>
    <message>
        <source>Canceladas</source>
        <translation>Canceladas</translation>
    </message>
    <message>
        <source>Denegadas</source>
        <translation>Denegadas</translation>
    </message>
    <message>
        <source>Imprimir Somente Espelho</source>
        <translation>Imprimir Solo Espejo</translation>
    </message>
    <message>
        <source>Filtro</source>
        <translation>Filtro</translation>
    </message>
    <message>
        <source>Espécie</source>
        <translation>Especie</translation>
    </message>
    <message>
        <source>Série</source>
        <translation>Serie</translation>
    </message>
    <message>
        <source>Nota Entrada</source>
        <translation>Nota Entrada</translation>
    </message>
    <message>
        <source>Fornecedor</source>
        <translation>Proveedor</translation>
    </message>
    <message>
        <source>Emissão</source>
        <translation>Emisión</translation>
    </message>
    <message>
        <source>Entrada</source>
        <translation>Entrada</translation>
    </message>
    <message>
        <source>Total Produto</source>
        <translation>Total Producto</translation>
    </message>
    <message>
        <source>Valor Total</source>
        <translation>Valor Total</translation>
    </message>
</context>
<context>
    <name>TCF_NotaEntradaDetalhe</name>
    <message>
        <source>Detalhes da Nota Fiscal de Entrada</source>
        <translation>Detalles de la Nota Fiscal de Entrada</translation>
    </message>
    <message>
        <source>Empresa</source>
        <translation>Empresa</translation>
    </message>
    <message>
        <source>Fornecedor</source>
        <translation>Proveedor</translation>
    </message>
    <message>
        <source>Nota Entrada</source>
        <translation>Nota Entrada</translation>
    </message>
    <message>
        <source>a</source>
        <translation>a</translation>
    </message>
    <message>
        <source>Espécie</source>
        <translation>Especie</translation>
    </message>
    <message>
        <source>Série</source>
        <translation>Serie</translation>
    </message>
    <message>
        <source>Documento</source>
        <translation>Documento</translation>
    </message>
    <message>
        <source>Categoria Entrada</source>
        <translation>Categoría Entrada</translation>
    </message>
    <message>
        <source>Empenho</source>
        <translation>Compromiso</translation>
    </message>
    <message>
        <source>Código Objeto Custo</source>
        <translation>Código Objeto Costo</translation>
    </message>
    <message>
        <source>Emissão</source>
        <translation>Emisión</translation>
    </message>
    <message>
        <source>Entrada</source>
        <translation>Entrada</translation>
    </message>
    <message>
        <source>Moeda</source>
        <translation>Moneda</translation>
    </message>
    <message>
        <source>Ordem Compra</source>
        <translation>Orden Compra</translation>
    </message>
    <message>
        <source>Propriedade</source>
        <translation>Propiedad</translation>
    </message>
    <message>
        <source>Complementar</source>
        <translation>Complementaria</translation>
    </message>
    <message>
        <source>Devolução</source>
        <translation>Devolución</translation>
    </message>
    <message>
        <source>Condenação</source>
        <translation>Condena</translation>
    </message>
    <message>
        <source>Acerto Pessoa Jurídica</source>
        <translation>Liquidación Persona Jurídica</translation>
    </message>
    <message>
        <source>Corpo da Nota</source>
        <translation>Cuerpo de la Nota</translation>
    </message>
    <message>
        <source>Itens</source>
        <translation>Ítems</translation>
    </message>
    <message>
        <source>Tributação ICMS/IPI</source>
        <translation>Tributación ICMS/IPI</translation>
    </message>
    <message>
        <source>Outras Tributações</source>
        <translation>Otras Tributaciones</translation>
    </message>
    <message>
        <source>Acerto</source>
        <translation>Liquidación</translation>
    </message>
    <message>
        <source>Valores</source>
        <translation>Valores</translation>
    </message>
    <message>
        <source>Valor Produtos</source>
        <translation>Valor Productos</translation>
    </message>
    <message>
        <source>Descontos</source>
        <translation>Descuentos</translation>
    </message>
    <message>
        <source>Frete</source>
        <translation>Flete</translation>
    </message>
    <message>
        <source>Despesas Acessórias</source>
        <translation>Gastos Accesorios</translation>
    </message>
    <message>
        <source>Valor IPI</source>
        <translation>Valor IPI</translation>
    </message>
    <message>
        <source>Valor Total</source>
        <translation>Valor Total</translation>
    </message>
    <message>
        <source>Transporte</source>
        <translation>Transporte</translation>
    </message>
    <message>
        <source>Transportadora</source>
        <translation>Transportadora</translation>
    </message>
    <message>
        <source>Frete por Conta</source>
        <translation>Flete por Cuenta</translation>
    </message>
    <message>
        <source>Emitente</source>
        <translation>Emisor</translation>
    </message>
    <message>
        <source>Destinatário</source>
        <translation>Destinatario</translation>
    </message>
    <message>
        <source>Espécie Volumes</source>
        <translation>Especie Volúmenes</translation>
    </message>
    <message>
        <source>Peso Bruto</source>
        <translation>Peso Bruto</translation>
    </message>
    <message>
        <source>Peso Líquido</source>
        <translation>Peso Neto</translation>
    </message>
    <message>
        <source>Placa</source>
        <translation>Placa</translation>
    </message>
    <message>
        <source>Imprime Base ICMS p/ Tributação Outras</source>
        <translation>Imprime Base ICMS p/ Tributación Otras</translation>
    </message>
    <message>
        <source>Integração INAC</source>
        <translation>Integración INAC</translation>
    </message>
    <message>
        <source>Lote</source>
        <translation>Lote</translation>
    </message>
    <message>
        <source>Condição Pagamento</source>
        <translation>Condición Pago</translation>
    </message>
    <message>
        <source>Observação Corpo</source>
        <translation>Observación Cuerpo</translation>
    </message>
    <message>
        <source>Observação - Dados Adicionais</source>
        <translation>Observación - Datos Adicionales</translation>
    </message>
    <message>
        <source>Títulos a Pagar</source>
        <translation>Títulos a Pagar</translation>
    </message>
    <message>
        <source>Promissória</source>
        <translation>Pagaré</translation>
    </message>
    <message>
        <source>Promissória Compra</source>
        <translation>Pagaré Compra</translation>
    </message>
    <message>
        <source>Descrição</source>
        <translation>Descripción</translation>
    </message>
    <message>
        <source>Unidade</source>
        <translation>Unidad</translation>
    </message>
    <message>
        <source>Quantidade</source>
        <translation>Cantidad</translation>
    </message>
    <message>
        <source>Peso</source>
        <translation>Peso</translation>
    </message>
    <message>
        <source>Valor Unitário</source>
        <translation>Valor Unitario</translation>
    </message>
    <message>
        <source>Pecuarista</source>
        <translation>Ganadero</translation>
    </message>
    <message>
        <source>Data</source>
        <translation>Fecha</translation>
    </message>
    <message>
        <source>Valor Bruto</source>
        <translation>Valor Bruto</translation>
    </message>
    <message>
        <source>ICMS Origem</source>
        <translation>ICMS Origen</translation>
    </message>
    <message>
        <source>Natureza Operação</source>
        <translation>Naturaleza Operación</translation>
    </message>
    <message>
        <source>Consulta Natureza Operação</source>
        <translation>Consulta Naturaleza Operación</translation>
    </message>
    <message>
        <source>Adiciona</source>
        <translation>Agrega</translation>
    </message>
    <message>
        <source>Modifica</source>
        <translation>Modifica</translation>
    </message>
    <message>
        <source>Exclui</source>
        <translation>Excluye</translation>
    </message>
    <message>
        <source>Executa</source>
        <translation>Ejecuta</translation>
    </message>
    <message>
        <source>Gerar a tributação ICMS/IPI da nota</source>
        <translation>Generar la tributación ICMS/IPI de la nota</translation>
    </message>
    <message>
        <source>Imposto</source>
        <translation>Impuesto</translation>
    </message>
    <message>
        <source>Tributação</source>
        <translation>Tributación</translation>
    </message>
    <message>
        <source>Natureza</source>
        <translation>Naturaleza</translation>
    </message>
    <message>
        <source>Base Cálculo</source>
        <translation>Base Cálculo</translation>
    </message>
    <message>
        <source>Alíquota</source>
        <translation>Alícuota</translation>
    </message>
    <message>
        <source>Valor</source>
        <translation>Valor</translation>
    </message>
    <message>
        <source>Alíq. ICMS Corresp.</source>
        <translation>Alíc. ICMS Corresp.</translation>
    </message>
    <message>
        <source>&amp;Adiciona</source>
        <translation>&amp;Agrega</translation>
    </message>
    <message>
        <source>&amp;Modifica</source>
        <translation>&amp;Modifica</translation>
    </message>
    <message>
        <source>&amp;Exclui</source>
        <translation>&amp;Excluye</translation>
    </message>
    <message>
        <source>E&amp;xecuta</source>
        <translation>E&amp;jecuta</translation>
    </message>
    <message>
        <source>Gerar Tributação</source>
        <translation>Generar Tributación</translation>
    </message>
    <message>
        <source>Gerar os outros impostos da nota (Integração INAC)</source>
        <translation>Generar los otros impuestos de la nota (Integración INAC)</translation>
    </message>
    <message>
        <source>Código</source>
        <translation>Código</translation>
    </message>
    <message>
        <source>Reservado ao Fisco</source>
        <translation>Reservado al Fisco</translation>
    </message>
    <message>
        <source>Informações Complementares</source>
        <translation>Informaciones Complementarias</translation>
    </message>
    <message>
        <source>Conta Contábil</source>
        <translation>Cuenta Contable</translation>
    </message>
    <message>
        <source>Inclui Item Nota</source>
        <translation>Incluye Ítem de la Nota</translation>
    </message>
    <message>
        <source>Modifica Item Nota</source>
        <translation>Modifica Ítem de la Nota</translation>
    </message>
    <message>
        <source>Exclui Item Nota</source>
        <translation>Excluye Ítem de la Nota</translation>
    </message>
    <message>
        <source>Vencimentos</source>
        <translation>Vencimientos</translation>
    </message>
    <message>
        <source>Inclui</source>
        <translation>Incluye</translation>
    </message>
    <message>
        <source>Inclui Vencimento</source>
        <translation>Incluye Vencimiento</translation>
    </message>
    <message>
        <source>Modifica Vencimento</source>
        <translation>Modifica Vencimiento</translation>
    </message>
    <message>
        <source>Exclui Vencimento</source>
        <translation>Excluye Vencimiento</translation>
    </message>
    <message>
        <source>Promissória Rural</source>
        <translation>Pagaré Rural</translation>
    </message>
    <message>
        <source>Impressão Nota Promissória</source>
        <translation>Impresión Pagaré</translation>
    </message>
    <message>
        <source>Impressão Nota Promissória Rural</source>
        <translation>Impresión Pagaré Rural</translation>
    </message>
    <message>
        <source>Vencimento</source>
        <translation>Vencimiento</translation>
    </message>
    <message>
        <source>Número</source>
        <translation>Número</translation>
    </message>
    <message>
        <source>Inscrição Produtor</source>
        <translation>Inscripción Productor</translation>
    </message>
    <message>
        <source>Inclui Item na Oferta</source>
        <translation>Incluye Ítem en la Oferta</translation>
    </message>
    <message>
        <source>Altera Item da Oferta</source>
        <translation>Modifica Ítem de la Oferta</translation>
    </message>
    <message>
        <source>Exclui Item da Oferta</source>
        <translation>Excluye Ítem de la Oferta</translation>
    </message>
</context>
<context>
    <name>TCF_NotaEntradaDetalheOutraTributacao</name>
    <message>
        <source>Detalhes do Imposto</source>
        <translation>Detalles del Impuesto</translation>
    </message>
    <message>
        <source>Imposto</source>
        <translation>Impuesto</translation>
    </message>
    <message>
        <source>Base Cálculo</source>
        <translation>Base Cálculo</translation>
    </message>
    <message>
        <source>Alíquota</source>
        <translation>Alícuota</translation>
    </message>
    <message>
        <source>Valor</source>
        <translation>Valor</translation>
    </message>
</context>
<context>
    <name>TCF_NotaEntradaDetalheTributacao</name>
    <message>
        <source>Nota  Entrada Detalhe  Tributação</source>
        <translation>Nota  Entrada Detalle  Tributación</translation>
    </message>
    <message>
        <source>Imposto</source>
        <translation>Impuesto</translation>
    </message>
    <message>
        <source>ICMS</source>
        <translation>ICMS</translation>
    </message>
    <message>
        <source>IPI</source>
        <translation>IPI</translation>
    </message>
    <message>
        <source>Tributação</source>
        <translation>Tributación</translation>
    </message>
    <message>
        <source>Tributado</source>
        <translation>Tributado</translation>
    </message>
    <message>
        <source>Isentas</source>
        <translation>Exentas</translation>
    </message>
    <message>
        <source>Outras</source>
        <translation>Otras</translation>
    </message>
    <message>
        <source>Diferença</source>
        <translation>Diferencia</translation>
    </message>
    <message>
        <source>Substituição Tributária</source>
        <translation>Sustitución Tributaria</translation>
    </message>
    <message>
        <source>Base Cálculo</source>
        <translation>Base Cálculo</translation>
    </message>
    <message>
        <source>Alíquota</source>
        <translation>Alícuota</translation>
    </message>
    <message>
        <source>Valor</source>
        <translation>Valor</translation>
    </message>
    <message>
        <source>Redução Base ICMS</source>
        <translation>Reducción Base ICMS</translation>
    </message>
    <message>
        <source>Alíquota ICMS Corresp.</source>
        <translation>Alícuota ICMS Corresp.</translation>
    </message>
    <message>
        <source>Observações</source>
        <translation>Observaciones</translation>
    </message>
</context>
<context>
    <name>TF_NotaEntrada</name>
    <message>
        <source>ATENÇÃO: É necessário selecionar a(s) nota(s) !</source>
        <translation>ATENCIÓN: ¡Es necesario seleccionar la(s) nota(s)!</translation>
    </message>
    <message>
        <source>Não foi possível criar o arquivo %1: %2</source>
        <translation>No fue posible crear el archivo %1: %2</translation>
    </message>
    <message>
        <source>Não há dados Suficientes para a geração do Arquivo!!!</source>
        <translation>¡¡¡No hay datos suficientes para generar el Archivo!!!</translation>
    </message>
    <message>
        <source>Arquivo Gerado com Sucesso!!!</source>
        <translation>¡¡¡Archivo Generado con Éxito!!!</translation>
    </message>
    <message>
        <source>Para cancelar a(s) nota(s) selecionada(s) utilize o Emissor Orvik.</source>
        <translation>Para cancelar la(s) nota(s) seleccionada(s) utilice el Emisor Orvik.</translation>
    </message>
    <message>
        <source>Nenhuma nota selecionada para cancelar!</source>
        <translation>¡Ninguna nota seleccionada para cancelar!</translation>
    </message>
    <message>
        <source>É necessário selecionar a(s) nota(s) que deseja cancelar!</source>
        <translation>¡Es necesario seleccionar la(s) nota(s) que desea cancelar!</translation>
    </message>
    <message>
        <source>A nota %1 já está cancelada! Retire-a da seleção.</source>
        <translation>¡La nota %1 ya está cancelada! Quítela de la selección.</translation>
    </message>
    <message>
        <source>Deseja realmente cancelar a(s) nota(s) selecionada(s), e fazer a exclusão dos títulos relacionados à ela?</source>
        <translation>¿Desea realmente cancelar la(s) nota(s) seleccionada(s) y eliminar los títulos relacionados con ella?</translation>
    </message>
    <message>
        <source>Gerar uma nova nota para reimpressão?</source>
        <translation>¿Generar una nueva nota para reimpresión?</translation>
    </message>
    <message>
        <source>Nota(s) cancelada(s) com sucesso!</source>
        <translation>¡Nota(s) cancelada(s) con éxito!</translation>
    </message>
    <message>
        <source>Não foi incluído a Tributação de ICMS/IPI para a nota </source>
        <translation>No se incluyó la Tributación de ICMS/IPI para la nota </translation>
    </message>
    <message>
        <source>. Verifique!</source>
        <translation>. ¡Verifique!</translation>
    </message>
    <message>
        <source>Não foi possível executar a impressão da(s) nota(s)!</source>
        <translation>¡No fue posible imprimir la(s) nota(s)!</translation>
    </message>
    <message>
        <source>Grupo de Icms não configurado nos parâmetros de Compra de Gado (Aba Faturamento) para a Empresa</source>
        <translation>Grupo de Icms no configurado en los parámetros de Compra de Ganado (Pestaña Facturación) para la Empresa</translation>
    </message>
    <message>
        <source>Para continuar faça a parametrização necessária.</source>
        <translation>Para continuar haga la parametrización necesaria.</translation>
    </message>
    <message>
        <source>Atenção</source>
        <translation>Atención</translation>
    </message>
</context>
<context>
    <name>TF_NotaEntradaDetalhe</name>
    <message>
        <source>Total: %1</source>
        <translation>Total: %1</translation>
    </message>
    <message>
        <source>É necessário cadastrar a unidade de Medida para a espécie </source>
        <translation>Es necesario registrar la unidad de Medida para la especie </translation>
    </message>
    <message>
        <source> no Cadastro de Espécie de Gado! </source>
        <translation> en el Registro de Especie de Ganado! </translation>
    </message>
    <message>
        <source>É necessário informar o Valor da Nota!</source>
        <translation>¡Es necesario informar el Valor de la Nota!</translation>
    </message>
    <message>
        <source>A Data Entrada a Nota não pode ser Nulo!</source>
        <translation>¡La Fecha de Entrada de la Nota no puede ser Nula!</translation>
    </message>
    <message>
        <source>Usuário não possui direitos para alterar este vencimento !</source>
        <translation>¡El usuario no tiene derechos para modificar este vencimiento!</translation>
    </message>
    <message>
        <source>Usuário não possui direitos para excluir este vencimento !</source>
        <translation>¡El usuario no tiene derechos para excluir este vencimiento!</translation>
    </message>
    <message>
        <source>Empresa não permitida para este usuário! </source>
        <translation>¡Empresa no permitida para este usuario! </translation>
    </message>
    <message>
        <source> Cabeça(s)</source>
        <translation> Cabeza(s)</translation>
    </message>
</context>
<context>
    <name>TF_NotaEntradaDetalheOutraTributacao</name>
    <message>
        <source>O imposto selecionado não pode ser incluído manualmente, ele deve ser parametrizado no sistema para gerar automaticamente!</source>
        <translation>¡El impuesto seleccionado no puede incluirse manualmente, debe parametrizarse en el sistema para generarse automáticamente!</translation>
    </message>
    <message>
        <source>Tipo imposto inválido !</source>
        <translation>¡Tipo de impuesto inválido!</translation>
    </message>
</context>
<context>
    <name>TCF_NotaEntradaDetalheItem</name>
    <message>
        <source>Detalhes dos Itens da Nota de Entrada</source>
        <translation>Detalles de los Ítems de la Nota de Entrada</translation>
    </message>
    <message>
        <source>Detalhe dos Itens  da Nota de Entrada</source>
        <translation>Detalle de los Ítems de la Nota de Entrada</translation>
    </message>
    <message>
        <source>Espécie</source>
        <translation>Especie</translation>
    </message>
    <message>
        <source>Unidade</source>
        <translation>Unidad</translation>
    </message>
    <message>
        <source>Quantidade</source>
        <translation>Cantidad</translation>
    </message>
    <message>
        <source>Valor Unitário</source>
        <translation>Valor Unitario</translation>
    </message>
    <message>
        <source>Valor Total</source>
        <translation>Valor Total</translation>
    </message>
    <message>
        <source>Descrição</source>
        <translation>Descripción</translation>
    </message>
    <message>
        <source>Peso (Kg)</source>
        <translation>Peso (Kg)</translation>
    </message>
    <message>
        <source>Classificação Fiscal</source>
        <translation>Clasificación Fiscal</translation>
    </message>
    <message>
        <source>ICMS</source>
        <translation>ICMS</translation>
    </message>
    <message>
        <source>IPI</source>
        <translation>IPI</translation>
    </message>
    <message>
        <source>PIS/COFINS</source>
        <translation>PIS/COFINS</translation>
    </message>
    <message>
        <source>Situação Tributária</source>
        <translation>Situación Tributaria</translation>
    </message>
    <message>
        <source>Alíquota ICMS</source>
        <translation>Alícuota ICMS</translation>
    </message>
    <message>
        <source>Redução Base ICMS</source>
        <translation>Reducción Base ICMS</translation>
    </message>
    <message>
        <source>Base Cálculo ICMS</source>
        <translation>Base Cálculo ICMS</translation>
    </message>
    <message>
        <source>Base Cálculo IPI</source>
        <translation>Base Cálculo IPI</translation>
    </message>
    <message>
        <source>Alíquota IPI</source>
        <translation>Alícuota IPI</translation>
    </message>
    <message>
        <source>Valor IPI</source>
        <translation>Valor IPI</translation>
    </message>
    <message>
        <source>Base de Crédito</source>
        <translation>Base de Crédito</translation>
    </message>
    <message>
        <source>Tipo de Crédito</source>
        <translation>Tipo de Crédito</translation>
    </message>
    <message>
        <source>Base Cálculo PIS</source>
        <translation>Base Cálculo PIS</translation>
    </message>
    <message>
        <source>Alíquota PIS</source>
        <translation>Alícuota PIS</translation>
    </message>
    <message>
        <source>Valor PIS</source>
        <translation>Valor PIS</translation>
    </message>
    <message>
        <source>Base Cálculo COFINS</source>
        <translation>Base Cálculo COFINS</translation>
    </message>
    <message>
        <source>Alíquota COFINS</source>
        <translation>Alícuota COFINS</translation>
    </message>
    <message>
        <source>Valor COFINS</source>
        <translation>Valor COFINS</translation>
    </message>
    <message>
        <source>Crédito Presumido</source>
        <translation>Crédito Presunto</translation>
    </message>
</context>
<context>
    <name>ItemNota</name>
    <message>
        <source>Situação Tributária do IPI inválida!</source>
        <translation>¡Situación Tributaria del IPI inválida!</translation>
    </message>
    <message>
        <source>Código Situação Tributária de ICMS não cadastrado. Por Favor verifique!</source>
        <translation>Código de Situación Tributaria de ICMS no registrado. ¡Por favor verifique!</translation>
    </message>
    <message>
        <source>A alíquota de ICMS deve ser maior que zero. Por favor verifique!</source>
        <translation>La alícuota de ICMS debe ser mayor que cero. ¡Por favor verifique!</translation>
    </message>
    <message>
        <source>Código Situação Tributária de PIS/Cofins não cadastrado. Por Favor verifique!</source>
        <translation>Código de Situación Tributaria de PIS/Cofins no registrado. ¡Por favor verifique!</translation>
    </message>
    <message>
        <source>Código Situação Tributária de PIS/Cofins informado não é de operações de entrada. Por Favor verifique!</source>
        <translation>El código de Situación Tributaria de PIS/Cofins informado no es de operaciones de entrada. ¡Por favor verifique!</translation>
    </message>
    <message>
        <source>A alíquota de PIS/Cofins deve ser maior que zero. Por favor verifique!</source>
        <translation>La alícuota de PIS/Cofins debe ser mayor que cero. ¡Por favor verifique!</translation>
    </message>
    <message>
        <source>O valor de PIS/Cofins deve ser maior que zero. Por favor verifique!</source>
        <translation>El valor de PIS/Cofins debe ser mayor que cero. ¡Por favor verifique!</translation>
    </message>
</context>
<context>
    <name>TCF_NotaEntradaDetalheTituloAdiantamento</name>
    <message>
        <source>Título Adiantamento</source>
        <translation>Título Anticipo</translation>
    </message>
    <message>
        <source>Adiciona no Vencimento</source>
        <translation>Agrega al Vencimiento</translation>
    </message>
    <message>
        <source>Empresa</source>
        <translation>Empresa</translation>
    </message>
    <message>
        <source>Data Emissão</source>
        <translation>Fecha Emisión</translation>
    </message>
    <message>
        <source>Número Título</source>
        <translation>Número Título</translation>
    </message>
    <message>
        <source>Origem</source>
        <translation>Origen</translation>
    </message>
    <message>
        <source>Vencimento</source>
        <translation>Vencimiento</translation>
    </message>
    <message>
        <source>Valor Título</source>
        <translation>Valor Título</translation>
    </message>
    <message>
        <source>Valor Aberto</source>
        <translation>Valor Abierto</translation>
    </message>
    <message>
        <source>Ressarcimento em Aberto</source>
        <translation>Resarcimiento Abierto</translation>
    </message>
    <message>
        <source>Data Liquidação</source>
        <translation>Fecha Liquidación</translation>
    </message>
    <message>
        <source>Fornecedor</source>
        <translation>Proveedor</translation>
    </message>
    <message>
        <source>Razão Social</source>
        <translation>Razón Social</translation>
    </message>
</context>
<context>
    <name>TF_NotaEntradaDetalheTituloAdiantamento</name>
    <message>
        <source>ATENÇÃO: É necessário selecionar o(s) Titulo(s) !</source>
        <translation>ATENCIÓN: ¡Es necesario seleccionar el(los) Título(s)!</translation>
    </message>
</context>
<context>
    <name>TCF_NotaEntradaDetalheCompraReferente</name>
    <message>
        <source>Compra Referente</source>
        <translation>Compra Referente</translation>
    </message>
</context>
<context>
    <name>TF_NotaEntradaDetalheCompraReferente</name>
    <message>
        <source>Lenha</source>
        <translation>Leña</translation>
    </message>
    <message>
        <source>Bovinos para Abate</source>
        <translation>Bovinos para Faena</translation>
    </message>
</context>
<context>
    <name>PromissoriaNota</name>
    <message>
        <source>Empresa:</source>
        <translation>Empresa:</translation>
    </message>
    <message>
        <source>Filial:</source>
        <translation>Sucursal:</translation>
    </message>
    <message>
        <source>Inscr. Est.</source>
        <translation>Inscr. Est.</translation>
    </message>
    <message>
        <source>CNPJ</source>
        <translation>CNPJ</translation>
    </message>
    <message>
        <source>Fone/Fax</source>
        <translation>Tel/Fax</translation>
    </message>
    <message>
        <source>1º Via</source>
        <translation>1ª Copia</translation>
    </message>
    <message>
        <source>2º Via</source>
        <translation>2ª Copia</translation>
    </message>
    <message>
        <source>Cópia</source>
        <translation>Copia</translation>
    </message>
    <message>
        <source>Nota Promissória Rural</source>
        <translation>Pagaré Rural</translation>
    </message>
    <message>
        <source>Vencimento</source>
        <translation>Vencimiento</translation>
    </message>
    <message>
        <source>R$</source>
        <translation>R$</translation>
    </message>
    <message>
        <source>Aos</source>
        <translation>A los</translation>
    </message>
    <message>
        <source> dia(s) do mes de </source>
        <translation> día(s) del mes de </translation>
    </message>
    <message>
        <source>por esta</source>
        <translation>por este</translation>
    </message>
    <message>
        <source>NOTA PROMISSÓRIA RURAL,</source>
        <translation>PAGARÉ RURAL,</translation>
    </message>
    <message>
        <source>pagaremos à </source>
        <translation>pagaremos a </translation>
    </message>
    <message>
        <source>CNPJ/CPF Nº </source>
        <translation>CNPJ/CPF Nº </translation>
    </message>
    <message>
        <source>ou à sua ordem na praça de </source>
        <translation>o a su orden en la plaza de </translation>
    </message>
    <message>
        <source>- a quantia de </source>
        <translation>- la cantidad de </translation>
    </message>
    <message>
        <source>pelo valor da compra que lhe fizemos de</source>
        <translation>por el valor de la compra que le hicimos de</translation>
    </message>
    <message>
        <source>de </source>
        <translation>de </translation>
    </message>
    <message>
        <source> conforme Nota(s) Fiscal(is)</source>
        <translation> según Nota(s) Fiscal(es)</translation>
    </message>
    <message>
        <source>Fatura Nº (s)</source>
        <translation>Factura Nº (s)</translation>
    </message>
    <message>
        <source>Não tendo sido descontada ou colocada em</source>
        <translation>No habiendo sido descontado o puesto en</translation>
    </message>
    <message>
        <source>cobrança em Banco, esta N.P.R. será liquidada</source>
        <translation>cobranza en Banco, este P.R. será liquidado</translation>
    </message>
    <message>
        <source>em escritório na praça de sua emissão.</source>
        <translation>en la oficina de la plaza de su emisión.</translation>
    </message>
    <message>
        <source>Nota Promissória </source>
        <translation>Pagaré </translation>
    </message>
    <message>
        <source>Número</source>
        <translation>Número</translation>
    </message>
    <message>
        <source>Não Negociável</source>
        <translation>No Negociable</translation>
    </message>
    <message>
        <source>pagarei por esta única via de</source>
        <translation>pagaré por esta única vía de</translation>
    </message>
    <message>
        <source>NOTA PROMISSÓRIA</source>
        <translation>PAGARÉ</translation>
    </message>
    <message>
        <source>a</source>
        <translation>a</translation>
    </message>
    <message>
        <source>CNPJ/CPF Nº</source>
        <translation>CNPJ/CPF Nº</translation>
    </message>
    <message>
        <source>ou à sua ordem, a quantia de</source>
        <translation>o a su orden, la cantidad de</translation>
    </message>
    <message>
        <source>em moeda corrente deste País.</source>
        <translation>en moneda corriente de este País.</translation>
    </message>
    <message>
        <source>Pagável em</source>
        <translation>Pagadero en</translation>
    </message>
    <message>
        <source>Emitente</source>
        <translation>Emisor</translation>
    </message>
    <message>
        <source>CPF/CNPJ</source>
        <translation>CPF/CNPJ</translation>
    </message>
    <message>
        <source>Endereço</source>
        <translation>Dirección</translation>
    </message>
    <message>
        <source>Nota Promissória</source>
        <translation>Pagaré</translation>
    </message>
</context>
<context>
    <name>TF_RAdiantamentoRecibo</name>
    <message>
        <source>Fone/Fax</source>
        <translation>Tel/Fax</translation>
    </message>
    <message>
        <source>Empresa:</source>
        <translation>Empresa:</translation>
    </message>
    <message>
        <source>Filial:</source>
        <translation>Sucursal:</translation>
    </message>
    <message>
        <source>Inscr. Est.</source>
        <translation>Inscr. Est.</translation>
    </message>
    <message>
        <source>CNPJ</source>
        <translation>CNPJ</translation>
    </message>
    <message>
        <source>Recibo</source>
        <translation>Recibo</translation>
    </message>
    <message>
        <source>Valor Recebido</source>
        <translation>Valor Recibido</translation>
    </message>
    <message>
        <source>R$</source>
        <translation>R$</translation>
    </message>
    <message>
        <source>DECLARO, para os devidos fins de direito, ter recebido da firma</source>
        <translation>DECLARO, para los debidos fines de derecho, haber recibido de la firma</translation>
    </message>
    <message>
        <source>a importância líquida de R$</source>
        <translation>el importe líquido de R$</translation>
    </message>
    <message>
        <source>referente ao pagamento de:</source>
        <translation>referente al pago de:</translation>
    </message>
    <message>
        <source>adiantamento para compras futuras</source>
        <translation>anticipo para compras futuras</translation>
    </message>
    <message>
        <source>relativo ao negócio de compra de gado de</source>
        <translation>relativo al negocio de compra de ganado de</translation>
    </message>
    <message>
        <source>I.E. Nº</source>
        <translation>I.E. Nº</translation>
    </message>
    <message>
        <source>UF</source>
        <translation>UF</translation>
    </message>
    <message>
        <source>Por ser verdade, firmo o presente recibo, dando ampla, geral e irrevogável quitação, nada mais tendo a receber.</source>
        <translation>Por ser verdad, firmo el presente recibo, dando amplia, general e irrevocable cancelación, sin nada más que recibir.</translation>
    </message>
    <message>
        <source>Assinatura</source>
        <translation>Firma</translation>
    </message>
    <message>
        <source>Nome:</source>
        <translation>Nombre:</translation>
    </message>
    <message>
        <source>Endereço:</source>
        <translation>Dirección:</translation>
    </message>
    <message>
        <source>Cidade:</source>
        <translation>Ciudad:</translation>
    </message>
    <message>
        <source>CPF/CNPJ:</source>
        <translation>CPF/CNPJ:</translation>
    </message>
    <message>
        <source>1ª Via</source>
        <translation>1ª Copia</translation>
    </message>
    <message>
        <source>2ª Via</source>
        <translation>2ª Copia</translation>
    </message>
    <message>
        <source>Cópia</source>
        <translation>Copia</translation>
    </message>
</context>
<context>
    <name>ConferenciaNFe</name>
    <message>
        <source>DANFE - Conferência</source>
        <translation>DANFE - Conferencia</translation>
    </message>
    <message>
        <source>Saída: 1</source>
        <translation>Salida: 1</translation>
    </message>
    <message>
        <source>Entrada: 2</source>
        <translation>Entrada: 2</translation>
    </message>
    <message>
        <source>Nº</source>
        <translation>Nº</translation>
    </message>
    <message>
        <source>SÉRIE</source>
        <translation>SERIE</translation>
    </message>
    <message>
        <source>CHAVE DE ACESSO</source>
        <translation>CLAVE DE ACCESO</translation>
    </message>
    <message>
        <source>NATUREZA DA OPERAÇÃO</source>
        <translation>NATURALEZA DE LA OPERACIÓN</translation>
    </message>
    <message>
        <source>INSCRIÇÃO ESTADUAL</source>
        <translation>INSCRIPCIÓN ESTATAL</translation>
    </message>
    <message>
        <source>CNPJ</source>
        <translation>CNPJ</translation>
    </message>
    <message>
        <source>DESTINATÁRIO / REMETENTE</source>
        <translation>DESTINATARIO / REMITENTE</translation>
    </message>
    <message>
        <source>NOME / RAZÃO SOCIAL</source>
        <translation>NOMBRE / RAZÓN SOCIAL</translation>
    </message>
    <message>
        <source>CNPJ / CPF</source>
        <translation>CNPJ / CPF</translation>
    </message>
    <message>
        <source>DATA DA EMISSÃO</source>
        <translation>FECHA DE EMISIÓN</translation>
    </message>
    <message>
        <source>ENDEREÇO</source>
        <translation>DIRECCIÓN</translation>
    </message>
    <message>
        <source>BAIRRO / DISTRITO</source>
        <translation>BARRIO / DISTRITO</translation>
    </message>
    <message>
        <source>CEP</source>
        <translation>CEP</translation>
    </message>
    <message>
        <source>DATA DA SAÍDA / ENTRADA</source>
        <translation>FECHA DE SALIDA / ENTRADA</translation>
    </message>
    <message>
        <source>MUNICÍPIO</source>
        <translation>MUNICIPIO</translation>
    </message>
    <message>
        <source>UF</source>
        <translation>UF</translation>
    </message>
    <message>
        <source>CONDIÇÃO DE PAGAMENTO</source>
        <translation>CONDICIÓN DE PAGO</translation>
    </message>
    <message>
        <source>CÁLCULO DO IMPOSTO</source>
        <translation>CÁLCULO DEL IMPUESTO</translation>
    </message>
    <message>
        <source>TRANSPORTADOR / VOLUMES TRANSPORTADOS</source>
        <translation>TRANSPORTISTA / VOLÚMENES TRANSPORTADOS</translation>
    </message>
    <message>
        <source>RAZÃO SOCIAL</source>
        <translation>RAZÓN SOCIAL</translation>
    </message>
    <message>
        <source>FRETE POR CONTA</source>
        <translation>FLETE POR CUENTA</translation>
    </message>
    <message>
        <source>PLACA DO VEÍCULO</source>
        <translation>PLACA DEL VEHÍCULO</translation>
    </message>
    <message>
        <source>QUANTIDADE</source>
        <translation>CANTIDAD</translation>
    </message>
    <message>
        <source>ESPÉCIE</source>
        <translation>ESPECIE</translation>
    </message>
    <message>
        <source>MARCA</source>
        <translation>MARCA</translation>
    </message>
    <message>
        <source>PESO BRUTO</source>
        <translation>PESO BRUTO</translation>
    </message>
    <message>
        <source>PESO LÍQUIDO</source>
        <translation>PESO NETO</translation>
    </message>
    <message>
        <source>FATURA</source>
        <translation>FACTURA</translation>
    </message>
    <message>
        <source>Fatura</source>
        <translation>Factura</translation>
    </message>
    <message>
        <source>Data Vencimento</source>
        <translation>Fecha Vencimiento</translation>
    </message>
    <message>
        <source>Valor</source>
        <translation>Valor</translation>
    </message>
    <message>
        <source>DADOS DOS PRODUTOS</source>
        <translation>DATOS DE LOS PRODUCTOS</translation>
    </message>
    <message>
        <source>DADOS ADICIONAIS</source>
        <translation>DATOS ADICIONALES</translation>
    </message>
    <message>
        <source>INFORMAÇÔES COMPLEMENTARES</source>
        <translation>INFORMACIONES COMPLEMENTARIAS</translation>
    </message>
    <message>
        <source>RESERVADO AO FISCO</source>
        <translation>RESERVADO AL FISCO</translation>
    </message>
    <message>
        <source>BASE DE CÁLCULO DO ICMS</source>
        <translation>BASE DE CÁLCULO DEL ICMS</translation>
    </message>
    <message>
        <source>VALOR DO ICMS</source>
        <translation>VALOR DEL ICMS</translation>
    </message>
    <message>
        <source>BASE DE CÁLC. ICMS SUBST.</source>
        <translation>BASE DE CÁLC. ICMS SUST.</translation>
    </message>
    <message>
        <source>VALOR DO ICMS SUBST.</source>
        <translation>VALOR DEL ICMS SUST.</translation>
    </message>
    <message>
        <source>VALOR TOTAL DOS PRODUTOS</source>
        <translation>VALOR TOTAL DE LOS PRODUCTOS</translation>
    </message>
    <message>
        <source>VALOR DO FRETE</source>
        <translation>VALOR DEL FLETE</translation>
    </message>
    <message>
        <source>VALOR DO SEGURO</source>
        <translation>VALOR DEL SEGURO</translation>
    </message>
    <message>
        <source>DESCONTO</source>
        <translation>DESCUENTO</translation>
    </message>
    <message>
        <source>OUTRAS DESPESAS</source>
        <translation>OTROS GASTOS</translation>
    </message>
    <message>
        <source>VALOR DO IPI</source>
        <translation>VALOR DEL IPI</translation>
    </message>
    <message>
        <source>VALOR TOTAL DA NOTA</source>
        <translation>VALOR TOTAL DE LA NOTA</translation>
    </message>
    <message>
        <source>CÓDIGO</source>
        <translation>CÓDIGO</translation>
    </message>
    <message>
        <source>DESCRIÇÃO</source>
        <translation>DESCRIPCIÓN</translation>
    </message>
    <message>
        <source>NCM</source>
        <translation>NCM</translation>
    </message>
    <message>
        <source>CST</source>
        <translation>CST</translation>
    </message>
    <message>
        <source>CFOP</source>
        <translation>CFOP</translation>
    </message>
    <message>
        <source>UN</source>
        <translation>UN</translation>
    </message>
    <message>
        <source>QUANT.</source>
        <translation>CANT.</translation>
    </message>
    <message>
        <source>V. UNIT.</source>
        <translation>V. UNIT.</translation>
    </message>
    <message>
        <source>V. TOTAL</source>
        <translation>V. TOTAL</translation>
    </message>
    <message>
        <source>BC ICMS</source>
        <translation>BC ICMS</translation>
    </message>
    <message>
        <source>V. ICMS</source>
        <translation>V. ICMS</translation>
    </message>
    <message>
        <source>ALÍQ. ICMS</source>
        <translation>ALÍC. ICMS</translation>
    </message>
</context>
<context>
    <name>TF_NFe</name>
    <message>
        <source> Nota Fiscal Eletrônica</source>
        <translation> Nota Fiscal Electrónica</translation>
    </message>
    <message>
        <source>Buscando dados da Nota Fiscal</source>
        <translation>Buscando datos de la Nota Fiscal</translation>
    </message>
    <message>
        <source>Buscando dados das Notas Fiscais</source>
        <translation>Buscando datos de las Notas Fiscales</translation>
    </message>
    <message>
        <source>Montando estrutura do arquivo NFe</source>
        <translation>Montando estructura del archivo NFe</translation>
    </message>
    <message>
        <source>Gravando arquivo NFe</source>
        <translation>Grabando archivo NFe</translation>
    </message>
    <message>
        <source>Tipo de nota fiscal desconhecido para a NF-e: %1</source>
        <translation>Tipo de nota fiscal desconocido para la NF-e: %1</translation>
    </message>
    <message>
        <source>Sem conexão com o banco de dados.</source>
        <translation>Sin conexión con la base de datos.</translation>
    </message>
    <message>
        <source> - Erro ao selecionar os dados da(s) nota(s): &#xd;</source>
        <translation> - Error al seleccionar los datos de la(s) nota(s): &#xd;</translation>
    </message>
    <message>
        <source> - Erro ao selecionar as informações adicionais da nota: &#xd;</source>
        <translation> - Error al seleccionar las informaciones adicionales de la nota: &#xd;</translation>
    </message>
    <message>
        <source> - Erro ao selecionar os dados da(s) nota(s) referenciada(s): &#xd;</source>
        <translation> - Error al seleccionar los datos de la(s) nota(s) referenciada(s): &#xd;</translation>
    </message>
    <message>
        <source> - Erro ao selecionar os dados do(s) item(ns) da nota: &#xd;</source>
        <translation> - Error al seleccionar los datos del (de los) ítem(s) de la nota: &#xd;</translation>
    </message>
    <message>
        <source> - Erro ao selecionar as informações do(s) título(s): &#xd;</source>
        <translation> - Error al seleccionar las informaciones del (de los) título(s): &#xd;</translation>
    </message>
    <message>
        <source> - Erro ao registro de log: &#xd;</source>
        <translation> - Error al registrar el log: &#xd;</translation>
    </message>
    <message>
        <source> - Erro ao salvar o arquivo: </source>
        <translation> - Error al guardar el archivo: </translation>
    </message>
    <message>
        <source>Verifique se o caminho </source>
        <translation>Verifique si la ruta </translation>
    </message>
    <message>
        <source> está acessível.</source>
        <translation> está accesible.</translation>
    </message>
    <message>
        <source>Arquivo </source>
        <translation>Archivo </translation>
    </message>
    <message>
        <source> gerado com sucesso!</source>
        <translation> generado con éxito!</translation>
    </message>
    <message>
        <source>Salvo em: </source>
        <translation>Guardado en: </translation>
    </message>
    <message>
        <source>Nota: </source>
        <translation>Nota: </translation>
    </message>
    <message>
        <source>Série: </source>
        <translation>Serie: </translation>
    </message>
    <message>
        <source>Destinatário: </source>
        <translation>Destinatario: </translation>
    </message>
    <message>
        <source>NF-e(s) gerada(s) com sucesso!&#xd;Deseja transmití-la(s)?</source>
        <translation>¡NF-e(s) generada(s) con éxito!&#xd;¿Desea transmitirla(s)?</translation>
    </message>
</context>
<context>
    <name>TF_NFe_Msg</name>
    <message>
        <source>Atenção</source>
        <translation>Atención</translation>
    </message>
    <message>
        <source>Não foi gerado arquivo NF-e para a(s) nota(s) abaixo:</source>
        <translation>No se generó archivo NF-e para la(s) nota(s) abajo:</translation>
    </message>
    <message>
        <source>Dica &gt;&gt;</source>
        <translation>Consejo &gt;&gt;</translation>
    </message>
    <message>
        <source>Dica &lt;&lt;</source>
        <translation>Consejo &lt;&lt;</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Possivelmente a(s) nota(s) não foi(ram) gerada(s) por falta de dados obrigatórios da NF-e. Verifique se a empresa, o cliente ou o fornecedor possui um CEP existente no cadastro de CEP e se a cidade do CEP está preenchida.</source>
        <translation>Posiblemente la(s) nota(s) no fue(ron) generada(s) por falta de datos obligatorios de la NF-e. Verifique si la empresa, el cliente o el proveedor tiene un CEP existente en el registro de CEP y si la ciudad del CEP está completada.</translation>
    </message>
</context>
<context>
    <name>TCF_NotaEntradaAcerto</name>
    <message>
        <source>Detalhes do Acerto</source>
        <translation>Detalles del Ajuste</translation>
    </message>
    <message>
        <source>&amp;Acerto</source>
        <translation>&amp;Ajuste</translation>
    </message>
    <message>
        <source>&amp;Lotes</source>
        <translation>&amp;Lotes</translation>
    </message>
    <message>
        <source>Data</source>
        <translation>Fecha</translation>
    </message>
    <message>
        <source>Usuário</source>
        <translation>Usuario</translation>
    </message>
    <message>
        <source>Ordem de Compra</source>
        <translation>Orden de Compra</translation>
    </message>
    <message>
        <source>Pesquisa Ordem de Compra</source>
        <translation>Busca Orden de Compra</translation>
    </message>
    <message>
        <source>Propriedade Rural</source>
        <translation>Propiedad Rural</translation>
    </message>
    <message>
        <source>Despesas Acessorias - Adicional de Custo</source>
        <translation>Gastos Accesorios - Adicional de Costo</translation>
    </message>
    <message>
        <source>Subtotal</source>
        <translation>Subtotal</translation>
    </message>
    <message>
        <source>Desconto</source>
        <translation>Descuento</translation>
    </message>
    <message>
        <source>Adiantamento</source>
        <translation>Anticipo</translation>
    </message>
    <message>
        <source>Total Líquido</source>
        <translation>Total Neto</translation>
    </message>
    <message>
        <source>Alíquota Desconto</source>
        <translation>Alícuota Descuento</translation>
    </message>
    <message>
        <source>Despesa</source>
        <translation>Gasto</translation>
    </message>
    <message>
        <source>Nota Fiscal do Produtor</source>
        <translation>Nota Fiscal del Productor</translation>
    </message>
    <message>
        <source>Limpa</source>
        <translation>Limpia</translation>
    </message>
    <message>
        <source>Pesquisa Nota Fiscal do Produtor</source>
        <translation>Busca Nota Fiscal del Productor</translation>
    </message>
    <message>
        <source>Limpa as notas fiscais do produtor</source>
        <translation>Limpia las notas fiscales del productor</translation>
    </message>
    <message>
        <source>&amp;Demonstrativo de Crédito de ICMS - Gado</source>
        <translation>&amp;Demostrativo de Crédito de ICMS - Ganado</translation>
    </message>
    <message>
        <source>Espécie</source>
        <translation>Especie</translation>
    </message>
    <message>
        <source>Município</source>
        <translation>Municipio</translation>
    </message>
    <message>
        <source>Incluir Lote</source>
        <translation>Incluir Lote</translation>
    </message>
    <message>
        <source>Excluir Lote</source>
        <translation>Excluir Lote</translation>
    </message>
    <message>
        <source>Lote</source>
        <translation>Lote</translation>
    </message>
    <message>
        <source>Número Lote</source>
        <translation>Número Lote</translation>
    </message>
    <message>
        <source>Sequencia</source>
        <translation>Secuencia</translation>
    </message>
    <message>
        <source>Visualiza dados Reais</source>
        <translation>Visualiza datos Reales</translation>
    </message>
</context>
<context>
    <name>TF_NotaEntradaAcerto</name>
    <message>
        <source>Alíquota </source>
        <translation>Alícuota </translation>
    </message>
    <message>
        <source>Deseja excluir o registro?</source>
        <translation>¿Desea excluir el registro?</translation>
    </message>
</context>
<context>
    <name>TCF_Acerto</name>
    <message>
        <source>Acerto</source>
        <translation>Ajuste</translation>
    </message>
    <message>
        <source>Data</source>
        <translation>Fecha</translation>
    </message>
    <message>
        <source>Pecuarista</source>
        <translation>Ganadero</translation>
    </message>
    <message>
        <source>Nome</source>
        <translation>Nombre</translation>
    </message>
    <message>
        <source>Propriedade Rural</source>
        <translation>Propiedad Rural</translation>
    </message>
</context>
<context>
    <name>TCF_AcertoDetalhe</name>
    <message>
        <source>Detalhe Acerto</source>
        <translation>Detalle Ajuste</translation>
    </message>
    <message>
        <source>Data</source>
        <translation>Fecha</translation>
    </message>
    <message>
        <source>Pecuarista</source>
        <translation>Ganadero</translation>
    </message>
    <message>
        <source>Pesquisa Pecuarista</source>
        <translation>Busca Ganadero</translation>
    </message>
    <message>
        <source>Propriedade Rural</source>
        <translation>Propiedad Rural</translation>
    </message>
    <message>
        <source>Pesquisa Propriedade Rural</source>
        <translation>Busca Propiedad Rural</translation>
    </message>
    <message>
        <source>Faturamento</source>
        <translation>Facturación</translation>
    </message>
    <message>
        <source>Valor Bruto</source>
        <translation>Valor Bruto</translation>
    </message>
    <message>
        <source>ICMS Origem</source>
        <translation>ICMS Origen</translation>
    </message>
    <message>
        <source>NFP</source>
        <translation>NFP</translation>
    </message>
    <message>
        <source>Desconto</source>
        <translation>Descuento</translation>
    </message>
    <message>
        <source>Adiantamentos</source>
        <translation>Anticipos</translation>
    </message>
    <message>
        <source>Líquido</source>
        <translation>Neto</translation>
    </message>
    <message>
        <source>IRRF</source>
        <translation>IRRF</translation>
    </message>
    <message>
        <source>CSLL</source>
        <translation>CSLL</translation>
    </message>
    <message>
        <source>Demonstrativo de ICMS</source>
        <translation>Demostrativo de ICMS</translation>
    </message>
    <message>
        <source>Cidade</source>
        <translation>Ciudad</translation>
    </message>
    <message>
        <source>Espécie</source>
        <translation>Especie</translation>
    </message>
    <message>
        <source>Série</source>
        <translation>Serie</translation>
    </message>
    <message>
        <source>Documentos</source>
        <translation>Documentos</translation>
    </message>
    <message>
        <source>Pagamento</source>
        <translation>Pago</translation>
    </message>
    <message>
        <source>Inclui</source>
        <translation>Incluye</translation>
    </message>
    <message>
        <source>Altera</source>
        <translation>Modifica</translation>
    </message>
    <message>
        <source>Exclui</source>
        <translation>Excluye</translation>
    </message>
    <message>
        <source>Inclui Forma Pagamento</source>
        <translation>Incluye Forma de Pago</translation>
    </message>
    <message>
        <source>Altera Forma Pagamento</source>
        <translation>Modifica Forma de Pago</translation>
    </message>
    <message>
        <source>Exclui Forma Pagamento</source>
        <translation>Excluye Forma de Pago</translation>
    </message>
    <message>
        <source>Forma</source>
        <translation>Forma</translation>
    </message>
    <message>
        <source>Porcentagem</source>
        <translation>Porcentaje</translation>
    </message>
    <message>
        <source>Vencimento</source>
        <translation>Vencimiento</translation>
    </message>
    <message>
        <source>Valor</source>
        <translation>Valor</translation>
    </message>
</context>
<context>
    <name>TF_AcertoDetalheItem</name>
    <message>
        <source>Itens do Acerto Forma de Pagamento</source>
        <translation>Ítems del Ajuste Forma de Pago</translation>
    </message>
    <message>
        <source>Conta Contábil inválida, não pertencente á empresa ou não visível no Módulo Financeiro! É necessário configurá-la no cadastro de Plano de Contas! </source>
        <translation>¡Cuenta Contable inválida, no pertenece a la empresa o no visible en el Módulo Financiero! ¡Es necesario configurarla en el registro del Plan de Cuentas! </translation>
    </message>
</context>
</TS>

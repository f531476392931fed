<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es" sourcelanguage="pt_BR">
<context>
    <name>TCF_Nota_Avulsa_Detalhe_Item</name>
    <message>
        <source>Base Cálculo UF Destino</source>
        <translation>Base Cálculo UF Destino</translation>
    </message>
    <message>
        <source>Alíquota Interna UF Destino</source>
        <translation>Alícuota Interna UF Destino</translation>
    </message>
    <message>
        <source>Redução Base UF Destino</source>
        <translation>Reducción Base UF Destino</translation>
    </message>
    <message>
        <source>Alíquota Interestadual</source>
        <translation>Alícuota Interestatal</translation>
    </message>
    <message>
        <source>% Partilha UF Destino</source>
        <translation>% Reparto UF Destino</translation>
    </message>
    <message>
        <source>% Fundo Combate Pobreza</source>
        <translation>% Fondo Combate Pobreza</translation>
    </message>
    <message>
        <source>Valor Fundo Combate Pobreza</source>
        <translation>Valor Fondo Combate Pobreza</translation>
    </message>
    <message>
        <source>Valor ICMS UF Destino</source>
        <translation>Valor ICMS UF Destino</translation>
    </message>
    <message>
        <source>Valor ICMS UF Remetente</source>
        <translation>Valor ICMS UF Remitente</translation>
    </message>
    <message>
        <source>Forma de Cálculo</source>
        <translation>Forma de Cálculo</translation>
    </message>
    <message>
        <source>Detalhes Serviços</source>
        <translation>Detalles Servicios</translation>
    </message>
    <message>
        <source>Tipo</source>
        <translation>Tipo</translation>
    </message>
    <message>
        <source>Produto</source>
        <translation>Producto</translation>
    </message>
    <message>
        <source>Serviço</source>
        <translation>Servicio</translation>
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
        <source>Unitário Pauta</source>
        <translation>Unitario Pauta</translation>
    </message>
    <message>
        <source>Valor Unitário</source>
        <translation>Valor Unitario</translation>
    </message>
    <message>
        <source>Total</source>
        <translation>Total</translation>
    </message>
    <message>
        <source>Despesas Acessórias</source>
        <translation>Gastos Accesorios</translation>
    </message>
    <message>
        <source>Desconto (%)</source>
        <translation>Descuento (%)</translation>
    </message>
    <message>
        <source>Desconto Valor</source>
        <translation>Descuento Valor</translation>
    </message>
    <message>
        <source>Almoxarifado</source>
        <translation>Depósito</translation>
    </message>
    <message>
        <source>Impostos</source>
        <translation>Impuestos</translation>
    </message>
    <message>
        <source>Exportação</source>
        <translation>Exportación</translation>
    </message>
    <message>
        <source>Patrimônio</source>
        <translation>Patrimonio</translation>
    </message>
    <message>
        <source>CFOP</source>
        <translation>CFOP</translation>
    </message>
    <message>
        <source>NCM</source>
        <translation>NCM</translation>
    </message>
    <message>
        <source>ICMS</source>
        <translation>ICMS</translation>
    </message>
    <message>
        <source>ICMS ST</source>
        <translation>ICMS ST</translation>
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
        <source>Outros Impostos</source>
        <translation>Otros Impuestos</translation>
    </message>
    <message>
        <source>DIFAL</source>
        <translation>DIFAL</translation>
    </message>
    <message>
        <source>Situação Tributária</source>
        <translation>Situación Tributaria</translation>
    </message>
    <message>
        <source>%</source>
        <translation>%</translation>
    </message>
    <message>
        <source>Alíquota</source>
        <translation>Alícuota</translation>
    </message>
    <message>
        <source>Redução Base (%)</source>
        <translation>Reducción Base (%)</translation>
    </message>
    <message>
        <source>Valor Desoneração</source>
        <translation>Valor Exoneración</translation>
    </message>
    <message>
        <source>Alíquota Desoneração</source>
        <translation>Alícuota Exoneración</translation>
    </message>
    <message>
        <source>ICMS Diferido (%)</source>
        <translation>ICMS Diferido (%)</translation>
    </message>
    <message>
        <source>Base Cálculo</source>
        <translation>Base Cálculo</translation>
    </message>
    <message>
        <source>Base Manual</source>
        <translation>Base Manual</translation>
    </message>
    <message>
        <source>Valor Imposto</source>
        <translation>Valor Impuesto</translation>
    </message>
    <message>
        <source>Tributação Monofásica</source>
        <translation>Tributación Monofásica</translation>
    </message>
    <message>
        <source>ICMS sujeito a Retenção</source>
        <translation>ICMS sujeto a Retención</translation>
    </message>
    <message>
        <source>Ad Rem</source>
        <translation>Ad Rem</translation>
    </message>
    <message>
        <source>Valor</source>
        <translation>Valor</translation>
    </message>
    <message>
        <source>ICMS Retido Anteriormente</source>
        <translation>ICMS Retenido Anteriormente</translation>
    </message>
    <message>
        <source>Base ICMS calculada com Pauta</source>
        <translation>Base ICMS calculada con Pauta</translation>
    </message>
    <message>
        <source>Base ICMS ST</source>
        <translation>Base ICMS ST</translation>
    </message>
    <message>
        <source>Redução (%)</source>
        <translation>Reducción (%)</translation>
    </message>
    <message>
        <source>Alíquota ST</source>
        <translation>Alícuota ST</translation>
    </message>
    <message>
        <source>Valor ST</source>
        <translation>Valor ST</translation>
    </message>
    <message>
        <source>ICMS ST Retido Anteriormente</source>
        <translation>ICMS ST Retenido Anteriormente</translation>
    </message>
    <message>
        <source>Formato</source>
        <translation>Formato</translation>
    </message>
    <message>
        <source>Base</source>
        <translation>Base</translation>
    </message>
    <message>
        <source>Alíquota (%)</source>
        <translation>Alícuota (%)</translation>
    </message>
    <message>
        <source>Valor IPI</source>
        <translation>Valor IPI</translation>
    </message>
    <message>
        <source>Situação PIS</source>
        <translation>Situación PIS</translation>
    </message>
    <message>
        <source>Alíquota PIS (%)</source>
        <translation>Alícuota PIS (%)</translation>
    </message>
    <message>
        <source>Situação COFINS</source>
        <translation>Situación COFINS</translation>
    </message>
    <message>
        <source>Alíquota COFINS (%)</source>
        <translation>Alícuota COFINS (%)</translation>
    </message>
    <message>
        <source>INSS</source>
        <translation>INSS</translation>
    </message>
    <message>
        <source>IRRF</source>
        <translation>IRRF</translation>
    </message>
    <message>
        <source>ISS</source>
        <translation>ISS</translation>
    </message>
    <message>
        <source>Calcular</source>
        <translation>Calcular</translation>
    </message>
    <message>
        <source>Bens</source>
        <translation>Bienes</translation>
    </message>
    <message>
        <source>Baixa</source>
        <translation>Baja</translation>
    </message>
    <message>
        <source>Localização</source>
        <translation>Localización</translation>
    </message>
    <message>
        <source>Código</source>
        <translation>Código</translation>
    </message>
    <message>
        <source>Descrição</source>
        <translation>Descripción</translation>
    </message>
    <message>
        <source>Inclui</source>
        <translation>Incluye</translation>
    </message>
    <message>
        <source>Exclui</source>
        <translation>Excluye</translation>
    </message>
    <message>
        <source>Inclui Adiantamento</source>
        <translation>Incluye Anticipo</translation>
    </message>
    <message>
        <source>Exclui Adiantamento</source>
        <translation>Excluye Anticipo</translation>
    </message>
    <message>
        <source>Tipo Baixa</source>
        <translation>Tipo Baja</translation>
    </message>
    <message>
        <source>Observação</source>
        <translation>Observación</translation>
    </message>
    <message>
        <source>Objeto Custo</source>
        <translation>Objeto Costo</translation>
    </message>
    <message>
        <source>Local</source>
        <translation>Local</translation>
    </message>
    <message>
        <source>Responsável</source>
        <translation>Responsable</translation>
    </message>
    <message>
        <source>PIS</source>
        <translation>PIS</translation>
    </message>
    <message>
        <source>COFINS</source>
        <translation>COFINS</translation>
    </message>
    <message>
        <source>OUTROS</source>
        <translation>OTROS</translation>
    </message>
    <message>
        <source>IVA</source>
        <translation>IVA</translation>
    </message>
    <message>
        <source>Rubro</source>
        <translation>Rubro</translation>
    </message>
    <message>
        <source>Inciso</source>
        <translation>Inciso</translation>
    </message>
</context>
<context>
    <name>TF_Nota_Avulsa_Detalhe_Item</name>
    <message>
        <source>Não é possível realizar esta operação porque o Grupo de ICMS está configurado para não calcular DIFAL para cliente Consumidor Final Contribuinte de ICMS!</source>
        <translation>¡No es posible realizar esta operación porque el Grupo de ICMS está configurado para no calcular DIFAL para cliente Consumidor Final Contribuyente de ICMS!</translation>
    </message>
    <message>
        <source>Valor ad rem</source>
        <translation>Valor ad rem</translation>
    </message>
    <message>
        <source>Alíquota</source>
        <translation>Alícuota</translation>
    </message>
    <message>
        <source>Base ICMS Monofásico</source>
        <translation>Base ICMS Monofásico</translation>
    </message>
    <message>
        <source>Base Cálculo</source>
        <translation>Base Cálculo</translation>
    </message>
    <message>
        <source>Valor ICMS</source>
        <translation>Valor ICMS</translation>
    </message>
    <message>
        <source>Valor Imposto</source>
        <translation>Valor Impuesto</translation>
    </message>
    <message>
        <source>Classificação Fiscal não informada para o produto selecionado, deve ser informada no Cadastro do produto! Verifique também se o almoxarifado padrão está preenchido!</source>
        <translation>¡Clasificación Fiscal no informada para el producto seleccionado, debe informarse en el Registro del producto! ¡Verifique también si el depósito estándar está completado!</translation>
    </message>
    <message>
        <source>O Código da situação tributária para PIS/COFINS deve ser preenchido no cadastro classificação fiscal: </source>
        <translation>El Código de la situación tributaria para PIS/COFINS debe completarse en el registro clasificación fiscal: </translation>
    </message>
    <message>
        <source>na Aba &quot;Clientes&quot; para o cliente: </source>
        <translation>en la Pestaña &quot;Clientes&quot; para el cliente: </translation>
    </message>
    <message>
        <source>na Aba (PIS/COFINS - Consumidor Final/Pessoa Física) para variação por cfop: </source>
        <translation>en la Pestaña (PIS/COFINS - Consumidor Final/Persona Física) para variación por CFOP: </translation>
    </message>
    <message>
        <source>O Código da situação tributária para PIS/COFINS deve ser preenchido no cadastro de classificação fiscal: </source>
        <translation>El Código de la situación tributaria para PIS/COFINS debe completarse en el registro de clasificación fiscal: </translation>
    </message>
    <message>
        <source> para variação por cfop: </source>
        <translation> para variación por CFOP: </translation>
    </message>
    <message>
        <source>O Código da situação tributária para (PIS/COFINS - Consumidor Final/Pessoa Física) deve ser preenchido no cadastro de classificação fiscal: </source>
        <translation>El Código de la situación tributaria para (PIS/COFINS - Consumidor Final/Persona Física) debe completarse en el registro de clasificación fiscal: </translation>
    </message>
    <message>
        <source>Código de produto inexistente. Por favor informe um produto válido!</source>
        <translation>Código de producto inexistente. ¡Por favor informe un producto válido!</translation>
    </message>
    <message>
        <source>Código de serviço inexistente. Por favor informe um serviço válido!</source>
        <translation>Código de servicio inexistente. ¡Por favor informe un servicio válido!</translation>
    </message>
    <message>
        <source>ATENÇÃO: O serviço informado não possui unidade de medida cadastrado. Por favor verifique no cadastro de serviços!</source>
        <translation>ATENCIÓN: El servicio informado no tiene unidad de medida registrada. ¡Por favor verifique en el registro de servicios!</translation>
    </message>
    <message>
        <source>ATENÇÃO: O produto informado não possui unidade de medida cadastrado. Por favor verifique no cadastro de produtos!</source>
        <translation>ATENCIÓN: El producto informado no tiene unidad de medida registrada. ¡Por favor verifique en el registro de productos!</translation>
    </message>
    <message>
        <source>Verifique o Grupo de ICMS: </source>
        <translation>Verifique el Grupo de ICMS: </translation>
    </message>
    <message>
        <source>. Não localizado Item para o Destino: </source>
        <translation>. No se encontró Ítem para el Destino: </translation>
    </message>
    <message>
        <source> e Categoria: </source>
        <translation> y Categoría: </translation>
    </message>
    <message>
        <source>, porém não foi informado o Código Ajuste Doc. Fiscal da Apuração e EFD</source>
        <translation>, pero no se informó el Código de Ajuste Doc. Fiscal de la Liquidación y EFD</translation>
    </message>
    <message>
        <source>, porém não foi informado o Código Ajuste Apuração ICMS da Apuração e EFD </source>
        <translation>, pero no se informó el Código de Ajuste de Liquidación ICMS de la Liquidación y EFD </translation>
    </message>
    <message>
        <source>, porém não foi informado o Histórico da Apuração e EFD</source>
        <translation>, pero no se informó el Histórico de la Liquidación y EFD</translation>
    </message>
    <message>
        <source>, porém não foi informado a Observação da Apuração e EFD</source>
        <translation>, pero no se informó la Observación de la Liquidación y EFD</translation>
    </message>
    <message>
        <source>ATENÇÃO: Grupo de ICMS possui alíquota de Crédito Presumido informada para o estado de </source>
        <translation>ATENCIÓN: El Grupo de ICMS tiene alícuota de Crédito Presunto informada para el estado de </translation>
    </message>
    <message>
        <source>Por favor, corrija a parametrização ou contacte o Suporte!</source>
        <translation>¡Por favor, corrija la parametrización o contacte al Soporte!</translation>
    </message>
    <message>
        <source>Natureza de Operação inexistente !</source>
        <translation>¡Naturaleza de Operación inexistente !</translation>
    </message>
    <message>
        <source>Não pode utilizar esta Natureza de Operação, pois não é de Dentro do Estado!</source>
        <translation>No puede utilizar esta Naturaleza de Operación, ¡pues no es de Dentro del Estado!</translation>
    </message>
    <message>
        <source>Não pode utilizar esta Natureza de Operação, pois não é Exportação/Importação !</source>
        <translation>No puede utilizar esta Naturaleza de Operación, ¡pues no es Exportación/Importación !</translation>
    </message>
    <message>
        <source>Não pode utilizar esta Natureza de Operação, pois não é Fora do Estado!</source>
        <translation>No puede utilizar esta Naturaleza de Operación, ¡pues no es Fuera del Estado!</translation>
    </message>
    <message>
        <source>Situação Tributária não cadastrada!</source>
        <translation>¡Situación Tributaria no registrada!</translation>
    </message>
    <message>
        <source>Rubro inválido ou não cadastrado!</source>
        <translation>¡Rubro inválido o no registrado!</translation>
    </message>
    <message>
        <source>Serviço</source>
        <translation>Servicio</translation>
    </message>
    <message>
        <source>Produto</source>
        <translation>Producto</translation>
    </message>
    <message>
        <source>É Necessário Informar o Produtos!</source>
        <translation>¡Es Necesario Informar el Producto!</translation>
    </message>
    <message>
        <source>Almoxarifado não localizado ou inativo!</source>
        <translation>¡Almacén no encontrado o inactivo!</translation>
    </message>
    <message>
        <source>Verifique se o código foi digitado corretamente.</source>
        <translation>Verifique si el código fue digitado correctamente.</translation>
    </message>
    <message>
        <source> Atenção </source>
        <translation> Atención </translation>
    </message>
    <message>
        <source>A quantidade de bens não pode ser maior que a quantidade total de itens!</source>
        <translation>¡La cantidad de bienes no puede ser mayor que la cantidad total de ítems!</translation>
    </message>
    <message>
        <source>Deseja excluir registro?</source>
        <translation>¿Desea borrar el registro?</translation>
    </message>
    <message>
        <source>Deseja recalcular o DIFAL? Os valores da aba DIFAL serão atualizados.</source>
        <translation>¿Desea recalcular el DIFAL? Los valores de la pestaña DIFAL serán actualizados.</translation>
    </message>
    <message>
        <source>Os Valores do ICMS ST Devem ser Preenchidos Para a Situação Tributária ICMS Selecionada.</source>
        <translation>Los Valores del ICMS ST Deben ser Completados Para la Situación Tributaria ICMS Seleccionada.</translation>
    </message>
</context>
</TS>

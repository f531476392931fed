<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es" sourcelanguage="pt_BR">
<context>
    <name>TF_Nota_Faturada</name>
    <message>
        <source>Não há ordens de entrega a serem impressas !</source>
        <translation>¡No hay órdenes de entrega para imprimir !</translation>
    </message>
    <message>
        <source>Ordem de Entrega</source>
        <translation>Orden de Entrega</translation>
    </message>
    <message>
        <source>Nº</source>
        <translation>N.º</translation>
    </message>
    <message>
        <source>Data</source>
        <translation>Fecha</translation>
    </message>
    <message>
        <source>CNPJ:</source>
        <translation>CNPJ:</translation>
    </message>
    <message>
        <source>Insc.Est.:</source>
        <translation>Insc.Est.:</translation>
    </message>
    <message>
        <source>Fone:</source>
        <translation>Teléfono:</translation>
    </message>
    <message>
        <source>Fax:</source>
        <translation>Fax:</translation>
    </message>
    <message>
        <source>End.:</source>
        <translation>Dir.:</translation>
    </message>
    <message>
        <source>Cep:</source>
        <translation>CP:</translation>
    </message>
    <message>
        <source>Cidade:</source>
        <translation>Ciudad:</translation>
    </message>
    <message>
        <source>UF:</source>
        <translation>UF:</translation>
    </message>
    <message>
        <source>Cliente:</source>
        <translation>Cliente:</translation>
    </message>
    <message>
        <source>Endereço:</source>
        <translation>Dirección:</translation>
    </message>
    <message>
        <source>Transportador:</source>
        <translation>Transportista:</translation>
    </message>
    <message>
        <source>Motorista:</source>
        <translation>Conductor:</translation>
    </message>
    <message>
        <source>CPF:</source>
        <translation>CPF:</translation>
    </message>
    <message>
        <source>Placa:</source>
        <translation>Placa:</translation>
    </message>
    <message>
        <source>Itinerário:</source>
        <translation>Itinerario:</translation>
    </message>
    <message>
        <source>Nota</source>
        <translation>Nota</translation>
    </message>
    <message>
        <source>Produto</source>
        <translation>Producto</translation>
    </message>
    <message>
        <source>Unidade</source>
        <translation>Unidad</translation>
    </message>
    <message>
        <source>Volumes</source>
        <translation>Volúmenes</translation>
    </message>
    <message>
        <source>Declaro para os devidos fins, que retirei os produtos acima discriminados em perfeito estado e condições de uso.</source>
        <translation>Declaro para los debidos fines que retiré los productos arriba detallados en perfecto estado y condiciones de uso.</translation>
    </message>
    <message>
        <source>Responsável pela Entrega</source>
        <translation>Responsable de la Entrega</translation>
    </message>
    <message>
        <source>Documento sem Validade Fiscal</source>
        <translation>Documento sin Validez Fiscal</translation>
    </message>
    <message>
        <source>No.</source>
        <translation>N.º</translation>
    </message>
    <message>
        <source>Série</source>
        <translation>Serie</translation>
    </message>
    <message>
        <source>Fatura</source>
        <translation>Factura</translation>
    </message>
    <message>
        <source>Destinatário</source>
        <translation>Destinatario</translation>
    </message>
    <message>
        <source>Nome / Razão Social</source>
        <translation>Nombre / Razón Social</translation>
    </message>
    <message>
        <source>C N P J / C P F</source>
        <translation>C N P J / C P F</translation>
    </message>
    <message>
        <source>Data da emissão</source>
        <translation>Fecha de emisión</translation>
    </message>
    <message>
        <source>Endereço</source>
        <translation>Dirección</translation>
    </message>
    <message>
        <source>Bairro / Distrito</source>
        <translation>Barrio / Distrito</translation>
    </message>
    <message>
        <source>CEP</source>
        <translation>CP</translation>
    </message>
    <message>
        <source>Data saída</source>
        <translation>Fecha de salida</translation>
    </message>
    <message>
        <source>Município</source>
        <translation>Municipio</translation>
    </message>
    <message>
        <source>Fone / Fax</source>
        <translation>Teléfono / Fax</translation>
    </message>
    <message>
        <source>U. F.</source>
        <translation>U. F.</translation>
    </message>
    <message>
        <source>Inscrição Estadual</source>
        <translation>Inscripción Estatal</translation>
    </message>
    <message>
        <source>Hora da saída</source>
        <translation>Hora de salida</translation>
    </message>
    <message>
        <source>Dados do Produto</source>
        <translation>Datos del Producto</translation>
    </message>
    <message>
        <source>Cód. Prod.</source>
        <translation>Cód. Prod.</translation>
    </message>
    <message>
        <source>Descrição dos Produtos</source>
        <translation>Descripción de los Productos</translation>
    </message>
    <message>
        <source>Peso</source>
        <translation>Peso</translation>
    </message>
    <message>
        <source>Unid.</source>
        <translation>Unid.</translation>
    </message>
    <message>
        <source>Valor Unitário</source>
        <translation>Valor Unitario</translation>
    </message>
    <message>
        <source>Valor Total de Produtos</source>
        <translation>Valor Total de Productos</translation>
    </message>
    <message>
        <source>Transportador / Volumes Transportados</source>
        <translation>Transportista / Volúmenes Transportados</translation>
    </message>
    <message>
        <source>Frete por conta</source>
        <translation>Flete por cuenta de</translation>
    </message>
    <message>
        <source>Placa</source>
        <translation>Placa</translation>
    </message>
    <message>
        <source>UF</source>
        <translation>UF</translation>
    </message>
    <message>
        <source>Espécie</source>
        <translation>Especie</translation>
    </message>
    <message>
        <source>Marca</source>
        <translation>Marca</translation>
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
        <source>Número</source>
        <translation>Número</translation>
    </message>
    <message>
        <source>1 - Emitente</source>
        <translation>1 - Emisor</translation>
    </message>
    <message>
        <source>2 - Destinatário</source>
        <translation>2 - Destinatario</translation>
    </message>
    <message>
        <source>ATENÇÃO: É necessário selecionar a(s) duplicata(s) !</source>
        <translation>ATENCIÓN: ¡Es necesario seleccionar la(s) duplicata(s) !</translation>
    </message>
    <message>
        <source>Não foi possível executar a impressão da(s) nota(s)!</source>
        <translation>¡No fue posible imprimir la(s) nota(s)!</translation>
    </message>
    <message>
        <source>Não foi possível executar a impressão da(s) duplicata(s)!</source>
        <translation>¡No fue posible imprimir la(s) duplicata(s)!</translation>
    </message>
    <message>
        <source>Número Inválido!</source>
        <translation>¡Número inválido!</translation>
    </message>
    <message>
        <source>A última Nota de Saída impressa foi a </source>
        <translation>La última Nota de Salida impresa fue la </translation>
    </message>
    <message>
        <source>Confirma a Impressão da Nota de número: </source>
        <translation>Confirma la impresión de la Nota número: </translation>
    </message>
    <message>
        <source> Já existe uma Nota impressa com este mesmo número!</source>
        <translation> ¡Ya existe una Nota impresa con este mismo número!</translation>
    </message>
    <message>
        <source>O Valor do Pedido </source>
        <translation>El Valor del Pedido </translation>
    </message>
    <message>
        <source>) não confere </source>
        <translation>) no coincide </translation>
    </message>
    <message>
        <source>com o valor do Título (R$ </source>
        <translation>con el valor del Título (R$ </translation>
    </message>
    <message>
        <source>)! Deseja continuar?</source>
        <translation>)! ¿Desea continuar?</translation>
    </message>
    <message>
        <source>&amp;Sair</source>
        <translation>&amp;Salir</translation>
    </message>
    <message>
        <source>&amp;Não</source>
        <translation>&amp;No</translation>
    </message>
    <message>
        <source>Erro de gravação do arquivo </source>
        <translation>Error de grabación del archivo </translation>
    </message>
    <message>
        <source>Este número de Selo Fiscal já foi impresso em outra nota! Informe o número correto! </source>
        <translation>¡Este número de Sello Fiscal ya fue impreso en otra nota! ¡Informe el número correcto! </translation>
    </message>
    <message>
        <source>O Pedido digitado não consta no Romaneio a ser Faturado !</source>
        <translation>¡El Pedido digitado no consta en el Romaneo a Facturar !</translation>
    </message>
    <message>
        <source>CTRC</source>
        <translation>CTRC</translation>
    </message>
    <message>
        <source>Operação não permitida! O Título já foi baixado.</source>
        <translation>¡Operación no permitida! El Título ya fue liquidado.</translation>
    </message>
    <message>
        <source>Para cancelar a(s) nota(s) selecionada(s) utilize o Emissor Orvik.</source>
        <translation>Para cancelar la(s) nota(s) seleccionada(s) utilice el Emisor Orvik.</translation>
    </message>
    <message>
        <source>Deseja desfazer faturamento?</source>
        <translation>¿Desea deshacer la facturación?</translation>
    </message>
    <message>
        <source>Processamento Concluído!</source>
        <translation>¡Procesamiento concluido!</translation>
    </message>
    <message>
        <source>Notas Faturadas</source>
        <translation>Notas Facturadas</translation>
    </message>
    <message>
        <source>Romaneio: </source>
        <translation>Romaneo: </translation>
    </message>
    <message>
        <source>Pedido</source>
        <translation>Pedido</translation>
    </message>
    <message>
        <source>Categoria</source>
        <translation>Categoría</translation>
    </message>
    <message>
        <source>Nota Fiscal</source>
        <translation>Nota Fiscal</translation>
    </message>
    <message>
        <source>Cliente</source>
        <translation>Cliente</translation>
    </message>
    <message>
        <source>Razão Social</source>
        <translation>Razón Social</translation>
    </message>
    <message>
        <source>Fantasia</source>
        <translation>Nombre Comercial</translation>
    </message>
    <message>
        <source>Valor</source>
        <translation>Valor</translation>
    </message>
    <message>
        <source>Situação</source>
        <translation>Situación</translation>
    </message>
    <message>
        <source>Boleto</source>
        <translation>Boleto</translation>
    </message>
    <message>
        <source>Duplicata</source>
        <translation>Duplicata</translation>
    </message>
    <message>
        <source>Selo Fiscal</source>
        <translation>Sello Fiscal</translation>
    </message>
    <message>
        <source>Díg.</source>
        <translation>Díg.</translation>
    </message>
    <message>
        <source>Serie</source>
        <translation>Serie</translation>
    </message>
    <message>
        <source>Emissão</source>
        <translation>Emisión</translation>
    </message>
    <message>
        <source>Saída</source>
        <translation>Salida</translation>
    </message>
    <message>
        <source>&amp;Cancela</source>
        <translation>&amp;Cancela</translation>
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
        <translation>&amp;Elimina</translation>
    </message>
    <message>
        <source>&amp;Receituário</source>
        <translation>&amp;Receta</translation>
    </message>
    <message>
        <source>Quantidade</source>
        <translation>Cantidad</translation>
    </message>
    <message>
        <source>Peso Total</source>
        <translation>Peso Total</translation>
    </message>
    <message>
        <source>Valor Total</source>
        <translation>Valor Total</translation>
    </message>
    <message>
        <source>  Legenda:</source>
        <translation>  Leyenda:</translation>
    </message>
    <message>
        <source>Gerada</source>
        <translation>Generada</translation>
    </message>
    <message>
        <source>Impressa</source>
        <translation>Impresa</translation>
    </message>
    <message>
        <source>Cancelada</source>
        <translation>Cancelada</translation>
    </message>
    <message>
        <source>Denegada</source>
        <translation>Denegada</translation>
    </message>
    <message>
        <source>&amp;Desfazer</source>
        <translation>&amp;Deshacer</translation>
    </message>
    <message>
        <source>Exclui as Notas Fiscais geradas e volta a situação do Pedido para Aprovado.</source>
        <translation>Elimina las notas fiscales generadas y vuelve el pedido a Aprobado.</translation>
    </message>
    <message>
        <source>&amp;Nota Fiscal</source>
        <translation>&amp;Nota Fiscal</translation>
    </message>
    <message>
        <source>&amp;Boleto</source>
        <translation>&amp;Boleto</translation>
    </message>
    <message>
        <source>&amp;Duplicata</source>
        <translation>&amp;Duplicata</translation>
    </message>
    <message>
        <source>Selecionar &amp;Todos</source>
        <translation>Seleccionar &amp;Todos</translation>
    </message>
    <message>
        <source>&amp;Alterar Volumes</source>
        <translation>&amp;Cambiar Volúmenes</translation>
    </message>
    <message>
        <source>Alterar volumes da nota</source>
        <translation>Cambiar los volúmenes de la nota</translation>
    </message>
    <message>
        <source>Gerar CTRC</source>
        <translation>Generar CTRC</translation>
    </message>
    <message>
        <source>Alterar Obs</source>
        <translation>Cambiar Obs</translation>
    </message>
    <message>
        <source>Alterar Observação</source>
        <translation>Cambiar Observación</translation>
    </message>
    <message>
        <source>Liberar Notas</source>
        <translation>Liberar Notas</translation>
    </message>
    <message>
        <source>&amp;Ordem Entrega</source>
        <translation>&amp;Orden de Entrega</translation>
    </message>
    <message>
        <source>&amp;Legenda</source>
        <translation>&amp;Leyenda</translation>
    </message>
    <message>
        <source>ATENÇÃO: É necessário selecionar a(s) nota(s) !</source>
        <translation>ATENCIÓN: ¡Es necesario seleccionar la(s) nota(s)!</translation>
    </message>
    <message>
        <source>Deseja liberar as Notas Selecionadas para uma nova impressão? </source>
        <translation>¿Desea liberar las notas seleccionadas para una nueva impresión? </translation>
    </message>
    <message>
        <source>Processo concluído com sucesso!</source>
        <translation>¡Proceso concluido con éxito!</translation>
    </message>
    <message>
        <source>Notas não liberadas: </source>
        <translation>Notas no liberadas: </translation>
    </message>
</context>
<context>
    <name>TF_Nota_Fiscal_Cancela</name>
    <message>
        <source>Cancelamento de Nota Fiscal de Saída</source>
        <translation>Cancelación de Nota Fiscal de Salida</translation>
    </message>
    <message>
        <source>Motivo do Cancelamento</source>
        <translation>Motivo de la Cancelación</translation>
    </message>
    <message>
        <source>Gerar uma nova nota para re-impressão</source>
        <translation>Generar una nueva nota para reimpresión</translation>
    </message>
    <message>
        <source>Confirma o cancelamento da Nota de Saida!</source>
        <translation>¡Confirma la cancelación de la nota de salida!</translation>
    </message>
    <message>
        <source>Cancelamento Concluído!</source>
        <translation>¡Cancelación concluida!</translation>
    </message>
</context>
<context>
    <name>TF_Faturamento_Nota_Saida</name>
    <message>
        <source>A&amp;diciona</source>
        <translation>A&amp;ñadir</translation>
    </message>
    <message>
        <source>Modi&amp;fica</source>
        <translation>Modi&amp;ficar</translation>
    </message>
    <message>
        <source>E&amp;xclui</source>
        <translation>E&amp;liminar</translation>
    </message>
    <message>
        <source>Número</source>
        <translation>Número</translation>
    </message>
    <message>
        <source>Emissão</source>
        <translation>Emisión</translation>
    </message>
    <message>
        <source>Saída</source>
        <translation>Salida</translation>
    </message>
    <message>
        <source>Pedido</source>
        <translation>Pedido</translation>
    </message>
    <message>
        <source>Cliente</source>
        <translation>Cliente</translation>
    </message>
    <message>
        <source>Categoria Nota</source>
        <translation>Categoría Nota</translation>
    </message>
    <message>
        <source>Selo Fiscal</source>
        <translation>Sello Fiscal</translation>
    </message>
    <message>
        <source>Série</source>
        <translation>Serie</translation>
    </message>
    <message>
        <source>&amp;Características dos Volumes</source>
        <translation>&amp;Características de los Volúmenes</translation>
    </message>
    <message>
        <source>Espécie</source>
        <translation>Especie</translation>
    </message>
    <message>
        <source>Quantidade</source>
        <translation>Cantidad</translation>
    </message>
    <message>
        <source>Marca</source>
        <translation>Marca</translation>
    </message>
    <message>
        <source>Peso Líquido</source>
        <translation>Peso Neto</translation>
    </message>
    <message>
        <source>Peso Bruto</source>
        <translation>Peso Bruto</translation>
    </message>
    <message>
        <source>Total Produtos</source>
        <translation>Total Productos</translation>
    </message>
    <message>
        <source>&amp;Itens</source>
        <translation>&amp;Ítems</translation>
    </message>
    <message>
        <source>Trans&amp;porte</source>
        <translation>Trans&amp;porte</translation>
    </message>
    <message>
        <source>&amp;Valores</source>
        <translation>&amp;Valores</translation>
    </message>
    <message>
        <source>Tít&amp;ulos</source>
        <translation>Tít&amp;ulos</translation>
    </message>
    <message>
        <source>Produto</source>
        <translation>Producto</translation>
    </message>
    <message>
        <source>Descrição</source>
        <translation>Descripción</translation>
    </message>
    <message>
        <source>Qtde</source>
        <translation>Cant.</translation>
    </message>
    <message>
        <source>Peso</source>
        <translation>Peso</translation>
    </message>
    <message>
        <source>Unidade</source>
        <translation>Unidad</translation>
    </message>
    <message>
        <source>Valor Unitário</source>
        <translation>Valor Unitario</translation>
    </message>
    <message>
        <source>Valor Unit. Pauta</source>
        <translation>Valor Unit. Pauta</translation>
    </message>
    <message>
        <source>Desc. (%)</source>
        <translation>Desc. (%)</translation>
    </message>
    <message>
        <source>Valor Total</source>
        <translation>Valor Total</translation>
    </message>
    <message>
        <source>Transportadora</source>
        <translation>Transportista</translation>
    </message>
    <message>
        <source>Valor Frete</source>
        <translation>Valor Flete</translation>
    </message>
    <message>
        <source>Alíquota Frete</source>
        <translation>Alícuota Flete</translation>
    </message>
    <message>
        <source>Frete</source>
        <translation>Flete</translation>
    </message>
    <message>
        <source>CIF</source>
        <translation>CIF</translation>
    </message>
    <message>
        <source>FOB</source>
        <translation>FOB</translation>
    </message>
    <message>
        <source>Totais Nota</source>
        <translation>Totales Nota</translation>
    </message>
    <message>
        <source>Produtos</source>
        <translation>Productos</translation>
    </message>
    <message>
        <source>Descontos</source>
        <translation>Descuentos</translation>
    </message>
    <message>
        <source>Total</source>
        <translation>Total</translation>
    </message>
    <message>
        <source>Tipo</source>
        <translation>Tipo</translation>
    </message>
    <message>
        <source>Valor</source>
        <translation>Valor</translation>
    </message>
    <message>
        <source>&amp;Tributação de Impostos</source>
        <translation>&amp;Tributación de Impuestos</translation>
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
        <source>Natureza Operação</source>
        <translation>Naturaleza Operación</translation>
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
        <source>&amp;Observações</source>
        <translation>&amp;Observaciones</translation>
    </message>
    <message>
        <source>&amp;Observação Corpo</source>
        <translation>&amp;Observación Cuerpo</translation>
    </message>
    <message>
        <source>O Pedido digitado não consta no Romaneio a ser Faturado !!!</source>
        <translation>¡¡¡El Pedido digitado no consta en el Romaneo a Facturar !!!</translation>
    </message>
    <message>
        <source>Não é possível realizar esta operação com um cliente bloqueado !</source>
        <translation>¡No es posible realizar esta operación con un cliente bloqueado !</translation>
    </message>
    <message>
        <source>Detalhes Nota Fiscal</source>
        <translation>Detalles Nota Fiscal</translation>
    </message>
    <message>
        <source>&amp;Adiciona</source>
        <translation>&amp;Añade</translation>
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
        <source>Gerar</source>
        <translation>Generar</translation>
    </message>
    <message>
        <source>Espécie Cobrança</source>
        <translation>Especie de Cobro</translation>
    </message>
    <message>
        <source>Agente Venda</source>
        <translation>Agente de Venta</translation>
    </message>
    <message>
        <source>Condição Pagamento</source>
        <translation>Condición de Pago</translation>
    </message>
    <message>
        <source>G&amp;erar Títulos </source>
        <translation>G&amp;enerar Títulos </translation>
    </message>
    <message>
        <source>Adiciona&amp;r Títulos</source>
        <translation>Añadi&amp;r Títulos</translation>
    </message>
    <message>
        <source>&amp;Modificar Títu&amp;los</source>
        <translation>&amp;Modificar Títu&amp;los</translation>
    </message>
    <message>
        <source>Banco</source>
        <translation>Banco</translation>
    </message>
    <message>
        <source>Data Emissão</source>
        <translation>Fecha Emisión</translation>
    </message>
    <message>
        <source>Vencimento</source>
        <translation>Vencimiento</translation>
    </message>
    <message>
        <source>Número Título</source>
        <translation>Número Título</translation>
    </message>
    <message>
        <source>Empenho</source>
        <translation>Compromiso</translation>
    </message>
    <message>
        <source>Data Baixa</source>
        <translation>Fecha de Baja</translation>
    </message>
    <message>
        <source>Valor Recebido</source>
        <translation>Valor Recibido</translation>
    </message>
    <message>
        <source>Gerar Títulos</source>
        <translation>Generar Títulos</translation>
    </message>
    <message>
        <source>Adicionar Títulos</source>
        <translation>Añadir Títulos</translation>
    </message>
    <message>
        <source>Modificar Títulos</source>
        <translation>Modificar Títulos</translation>
    </message>
    <message>
        <source>Conta Contábil</source>
        <translation>Cuenta Contable</translation>
    </message>
    <message>
        <source>Agente de Vendas deve ser informado!</source>
        <translation>¡Se debe informar el agente de ventas!</translation>
    </message>
    <message>
        <source>Espécie de cobrança deve ser informada!</source>
        <translation>¡Se debe informar la especie de cobro!</translation>
    </message>
    <message>
        <source>Condição de Pagamento deve ser informada!</source>
        <translation>¡Se debe informar la condición de pago!</translation>
    </message>
    <message>
        <source>Condição de Pagamento não cadastrada!</source>
        <translation>¡Condición de pago no registrada!</translation>
    </message>
</context>
<context>
    <name>TF_Nota_Faturada_Volumes</name>
    <message>
        <source>Alterar Volumes Nota Fiscal Saída</source>
        <translation>Cambiar Volúmenes Nota Fiscal de Salida</translation>
    </message>
    <message>
        <source>No. Pedido</source>
        <translation>N.º Pedido</translation>
    </message>
    <message>
        <source>No. Nota</source>
        <translation>N.º Nota</translation>
    </message>
    <message>
        <source>Razão Social Cliente</source>
        <translation>Razón Social Cliente</translation>
    </message>
    <message>
        <source>Volume</source>
        <translation>Volumen</translation>
    </message>
</context>
<context>
    <name>TF_AtualizaObservacaoNota</name>
    <message>
        <source>Atualizar Observação das Notas </source>
        <translation>Actualizar Observación de las Notas </translation>
    </message>
    <message>
        <source>Opção</source>
        <translation>Opción</translation>
    </message>
    <message>
        <source>Sobrepor</source>
        <translation>Sobrescribir</translation>
    </message>
    <message>
        <source>Acrescentar</source>
        <translation>Añadir</translation>
    </message>
    <message>
        <source>Observação Corpo</source>
        <translation>Observación Cuerpo</translation>
    </message>
</context>
<context>
    <name>TF_Numero_Nota</name>
    <message>
        <source>Formulário Inicial</source>
        <translation>Formulario Inicial</translation>
    </message>
    <message>
        <source>Número do formulário Inicial:</source>
        <translation>Número del formulario inicial:</translation>
    </message>
</context>
<context>
    <name>TF_Faturamento_Mensagem</name>
    <message>
        <source>&amp;Sim</source>
        <translation>&amp;Sí</translation>
    </message>
    <message>
        <source>&amp;Não</source>
        <translation>&amp;No</translation>
    </message>
</context>
<context>
    <name>TF_Faturamento_Nota_Saida_Item</name>
    <message>
        <source>Detalhes Item</source>
        <translation>Detalles del Ítem</translation>
    </message>
    <message>
        <source>Produto</source>
        <translation>Producto</translation>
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
        <source>Desconto</source>
        <translation>Descuento</translation>
    </message>
    <message>
        <source>Peso</source>
        <translation>Peso</translation>
    </message>
    <message>
        <source>Tipo Unidade</source>
        <translation>Tipo de Unidad</translation>
    </message>
    <message>
        <source>Unidade</source>
        <translation>Unidad</translation>
    </message>
    <message>
        <source>Valor Total</source>
        <translation>Valor Total</translation>
    </message>
    <message>
        <source>Valor Unit. Pauta</source>
        <translation>Valor Unit. Pauta</translation>
    </message>
    <message>
        <source>Pesagens</source>
        <translation>Pesajes</translation>
    </message>
    <message>
        <source>Lote</source>
        <translation>Lote</translation>
    </message>
    <message>
        <source>Adiciona</source>
        <translation>Añade</translation>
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
        <source>Produto não cadastrado!</source>
        <translation>¡Producto no registrado!</translation>
    </message>
    <message>
        <source>Grupo Icms não encontrado para o produto!</source>
        <translation>¡Grupo ICMS no encontrado para el producto!</translation>
    </message>
    <message>
        <source>O total de pesagens ( %1 ), não confere com a quantidade do item ( %2 ) !</source>
        <translation>¡El total de pesajes ( %1 ) no coincide con la cantidad del ítem ( %2 ) !</translation>
    </message>
</context>
</TS>

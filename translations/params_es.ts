<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es" sourcelanguage="pt_BR">
<context>
    <name>TCF_ParametrosCompraGado</name>
    <message>
        <source>Parâmetros</source>
        <translation>Parámetros</translation>
    </message>
    <message>
        <source>Código</source>
        <translation>Código</translation>
    </message>
    <message>
        <source>Empresa</source>
        <translation>Empresa</translation>
    </message>
</context>
<context>
    <name>TCF_ParametrosCompraGadoDetalhe</name>
    <message>
        <source>Empresa</source>
        <translation>Empresa</translation>
    </message>
    <message>
        <source>Geral</source>
        <translation>General</translation>
    </message>
    <message>
        <source>Faturamento</source>
        <translation>Facturación</translation>
    </message>
    <message>
        <source>Abate</source>
        <translation>Faena</translation>
    </message>
    <message>
        <source>Adiantamento</source>
        <translation>Anticipo</translation>
    </message>
    <message>
        <source>Observações Nota Entrada</source>
        <translation>Observaciones Nota de Entrada</translation>
    </message>
    <message>
        <source>Empenho</source>
        <translation>Compromiso</translation>
    </message>
    <message>
        <source>Espécie Transferência</source>
        <translation>Especie Transferencia</translation>
    </message>
    <message>
        <source>Natureza Fora Estado</source>
        <translation>Naturaleza Fuera del Estado</translation>
    </message>
    <message>
        <source>Pecuarista Ordem Recebimento</source>
        <translation>Ganadero Orden de Recepción</translation>
    </message>
    <message>
        <source>Propriedade Ordem Recebimento</source>
        <translation>Propiedad Orden de Recepción</translation>
    </message>
    <message>
        <source>Dias Limite de Abate</source>
        <translation>Días Límite de Faena</translation>
    </message>
    <message>
        <source>Função</source>
        <translation>Función</translation>
    </message>
    <message>
        <source>Categoria Pesagem</source>
        <translation>Categoría Pesaje</translation>
    </message>
    <message>
        <source>Inserir Automaticamente Ítens Comprados</source>
        <translation>Insertar Automáticamente Ítems Comprados</translation>
    </message>
    <message>
        <source>Utiliza Folder Pesagem Gado no Recebimento</source>
        <translation>Utiliza Carpeta Pesaje Ganado en la Recepción</translation>
    </message>
    <message>
        <source>Obrigatório Fechamento Recebimento Gado</source>
        <translation>Obligatorio Cierre Recepción Ganado</translation>
    </message>
    <message>
        <source>Ativar Controle de Currais (Não permitir mais de uma OC dentro do mesmo curral)</source>
        <translation>Activar Control de Corrales (No permitir más de una OC dentro del mismo corral)</translation>
    </message>
    <message>
        <source>Imprime valor do ICMS nos livros fiscais</source>
        <translation>Imprime valor del ICMS en los libros fiscales</translation>
    </message>
    <message>
        <source>Utiliza aprovação de Ordens de Compra</source>
        <translation>Utiliza aprobación de Órdenes de Compra</translation>
    </message>
    <message>
        <source>Ativa Alçada para Compra</source>
        <translation>Activa Límite de Aprobación para Compra</translation>
    </message>
    <message>
        <source>Imprime frete, comissão e despesas com GTA</source>
        <translation>Imprime flete, comisión y gastos con GTA</translation>
    </message>
    <message>
        <source>Obrigatório informar a Entrada do Veículo no Balanção</source>
        <translation>Obligatorio informar la Entrada del Vehículo en la Báscula</translation>
    </message>
    <message>
        <source>Layout Relatório Acerto</source>
        <translation>Diseño Informe Liquidación</translation>
    </message>
    <message>
        <source>Layout A</source>
        <translation>Diseño A</translation>
    </message>
    <message>
        <source>Layout B</source>
        <translation>Diseño B</translation>
    </message>
    <message>
        <source>Formulário Relatório SIF</source>
        <translation>Formulario Informe SIF</translation>
    </message>
    <message>
        <source>Formulário Pré-Impresso</source>
        <translation>Formulario Preimpreso</translation>
    </message>
    <message>
        <source>Formulário em Branco</source>
        <translation>Formulario en Blanco</translation>
    </message>
    <message>
        <source>Modelo NPR</source>
        <translation>Modelo NPR</translation>
    </message>
    <message>
        <source>Modelo sem Contrato</source>
        <translation>Modelo sin Contrato</translation>
    </message>
    <message>
        <source>Modelo com Contrato</source>
        <translation>Modelo con Contrato</translation>
    </message>
    <message>
        <source>Observações da NPR</source>
        <translation>Observaciones de la NPR</translation>
    </message>
    <message>
        <source>Código</source>
        <translation>Código</translation>
    </message>
    <message>
        <source>Linha de Produção</source>
        <translation>Línea de Producción</translation>
    </message>
    <message>
        <source>Pesar Recebimento</source>
        <translation>Pesar Recepción</translation>
    </message>
    <message>
        <source> Recebimento </source>
        <translation> Recepción </translation>
    </message>
    <message>
        <source>Efetuar Pesagem de Animais</source>
        <translation>Efectuar Pesaje de Animales</translation>
    </message>
    <message>
        <source>Objeto de Custo</source>
        <translation>Objeto de Costo</translation>
    </message>
    <message>
        <source>Grupo ICMS</source>
        <translation>Grupo ICMS</translation>
    </message>
    <message>
        <source>Grupos ICMS</source>
        <translation>Grupos ICMS</translation>
    </message>
    <message>
        <source>Unidade Medida Nota Entrada</source>
        <translation>Unidad de Medida Nota de Entrada</translation>
    </message>
    <message>
        <source>Série</source>
        <translation>Serie</translation>
    </message>
    <message>
        <source>Utiliza Desconto de peso no Acerto</source>
        <translation>Utiliza Descuento de peso en la Liquidación</translation>
    </message>
    <message>
        <source>% Desconto</source>
        <translation>% Descuento</translation>
    </message>
    <message>
        <source>Utiliza dias de validade da OC</source>
        <translation>Utiliza días de validez de la OC</translation>
    </message>
    <message>
        <source>Dias Validade</source>
        <translation>Días Validez</translation>
    </message>
    <message>
        <source>Imprime Valores de Pauta na Nota Fiscal</source>
        <translation>Imprime Valores de Pauta en la Nota Fiscal</translation>
    </message>
    <message>
        <source>Imprime Data de Entrada na Nota Fiscal</source>
        <translation>Imprime Fecha de Entrada en la Nota Fiscal</translation>
    </message>
    <message>
        <source>Inserir Automaticamente Ítens Recebidos</source>
        <translation>Insertar Automáticamente Ítems Recibidos</translation>
    </message>
    <message>
        <source>Imprimir a Data de Entrada com um dia antes da Data de Emissão</source>
        <translation>Imprimir la Fecha de Entrada un día antes de la Fecha de Emisión</translation>
    </message>
    <message>
        <source>Utiliza Justificativa para Reclassificação dos Preços do Lote</source>
        <translation>Utiliza Justificación para Reclasificación de los Precios del Lote</translation>
    </message>
    <message>
        <source>Obrigatório Descontar o Adiantamento no mesmo Acerto</source>
        <translation>Obligatorio Descontar el Anticipo en la misma Liquidación</translation>
    </message>
    <message>
        <source>Imprime INSS no Acerto</source>
        <translation>Imprime INSS en la Liquidación</translation>
    </message>
    <message>
        <source>Gerar ICMS Tributado igual Nota Fiscal Produtor</source>
        <translation>Generar ICMS Tributado igual Nota Fiscal Productor</translation>
    </message>
    <message>
        <source>Bloqueia Negociação Ordem de Compra Aprovada</source>
        <translation>Bloquea Negociación Orden de Compra Aprobada</translation>
    </message>
    <message>
        <source>Imprime valor Funrural no grupo Fatura/Duplicata da Nota</source>
        <translation>Imprime valor Funrural en el grupo Factura/Duplicado de la Nota</translation>
    </message>
    <message>
        <source>Imprime valor de Adiantamento no grupo Fatura/Duplicata da Nota</source>
        <translation>Imprime valor de Anticipo en el grupo Factura/Duplicado de la Nota</translation>
    </message>
    <message>
        <source>Agrupar itens por Valor Unitário</source>
        <translation>Agrupar ítems por Valor Unitario</translation>
    </message>
    <message>
        <source>Funrural</source>
        <translation>Funrural</translation>
    </message>
    <message>
        <source>Fundepec</source>
        <translation>Fundepec</translation>
    </message>
    <message>
        <source>Fundeinfra</source>
        <translation>Fundeinfra</translation>
    </message>
    <message>
        <source>Título a Pagar</source>
        <translation>Título a Pagar</translation>
    </message>
    <message>
        <source>Natureza da Operação / Categoria</source>
        <translation>Naturaleza de la Operación / Categoría</translation>
    </message>
    <message>
        <source>TFSA</source>
        <translation>TFSA</translation>
    </message>
    <message>
        <source>Despesas Acessórias (ICMS Origem)</source>
        <translation>Gastos Accesorios (ICMS Origen)</translation>
    </message>
    <message>
        <source>Animais Mortos</source>
        <translation>Animales Muertos</translation>
    </message>
    <message>
        <source>Bonificação</source>
        <translation>Bonificación</translation>
    </message>
    <message>
        <source>Fechamento Frete</source>
        <translation>Cierre Flete</translation>
    </message>
    <message>
        <source>Fundesa</source>
        <translation>Fundesa</translation>
    </message>
    <message>
        <source>Descontar Fundepec do Total do Acerto (Valor Pauta)</source>
        <translation>Descontar Fundepec del Total de la Liquidación (Valor Pauta)</translation>
    </message>
    <message>
        <source>Descrição do Campo</source>
        <translation>Descripción del Campo</translation>
    </message>
    <message>
        <source>Alíquota</source>
        <translation>Alícuota</translation>
    </message>
    <message>
        <source>Tipo Imposto</source>
        <translation>Tipo Impuesto</translation>
    </message>
    <message>
        <source>Descontar Fundeinfra</source>
        <translation>Descontar Fundeinfra</translation>
    </message>
    <message>
        <source> Isenções Fundeinfra </source>
        <translation> Exenciones Fundeinfra </translation>
    </message>
    <message>
        <source> Categoria Entrada </source>
        <translation> Categoría Entrada </translation>
    </message>
    <message>
        <source> Fornecedor </source>
        <translation> Proveedor </translation>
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
        <source>Forma Cálculo Vencimento</source>
        <translation>Forma de Cálculo del Vencimiento</translation>
    </message>
    <message>
        <source>Data Acerto</source>
        <translation>Fecha Liquidación</translation>
    </message>
    <message>
        <source>Data Abate</source>
        <translation>Fecha Faena</translation>
    </message>
    <message>
        <source>Data Embarque</source>
        <translation>Fecha Embarque</translation>
    </message>
    <message>
        <source>Devolução Pessoa Física</source>
        <translation>Devolución Persona Física</translation>
    </message>
    <message>
        <source>Somar no valor do Acerto o valor da Devolução</source>
        <translation>Sumar al valor de la Liquidación el valor de la Devolución</translation>
    </message>
    <message>
        <source>Ocorrência Acerto</source>
        <translation>Ocurrencia Liquidación</translation>
    </message>
    <message>
        <source>Observação Ocorrência</source>
        <translation>Observación Ocurrencia</translation>
    </message>
    <message>
        <source>Empresa de Cobrança</source>
        <translation>Empresa de Cobranza</translation>
    </message>
    <message>
        <source>Agrupar Títulos por Data de Vencimento em Acerto com NF de Terceiros</source>
        <translation>Agrupar Títulos por Fecha de Vencimiento en Liquidación con NF de Terceros</translation>
    </message>
    <message>
        <source>Taxa de Fiscalização Sanitária Animal</source>
        <translation>Tasa de Fiscalización Sanitaria Animal</translation>
    </message>
    <message>
        <source>Ocorrência</source>
        <translation>Ocurrencia</translation>
    </message>
    <message>
        <source>Moeda</source>
        <translation>Moneda</translation>
    </message>
    <message>
        <source>Código Espécie</source>
        <translation>Código Especie</translation>
    </message>
    <message>
        <source>Descrição Espécie</source>
        <translation>Descripción Especie</translation>
    </message>
    <message>
        <source>Tipo</source>
        <translation>Tipo</translation>
    </message>
    <message>
        <source>Adiciona</source>
        <translation>Agrega</translation>
    </message>
    <message>
        <source>Imprimir no Acerto o valor de ICMS Origem</source>
        <translation>Imprimir en la Liquidación el valor de ICMS Origen</translation>
    </message>
    <message>
        <source>ICMS Origem</source>
        <translation>ICMS Origen</translation>
    </message>
    <message>
        <source>Ratear o valor do ICMS nos itens da Nota</source>
        <translation>Prorratear el valor del ICMS en los ítems de la Nota</translation>
    </message>
    <message>
        <source>Negociável na Ordem de Compra</source>
        <translation>Negociable en la Orden de Compra</translation>
    </message>
    <message>
        <source>Informar Animais Mortos no Acerto</source>
        <translation>Informar Animales Muertos en la Liquidación</translation>
    </message>
    <message>
        <source>Destino e Qualidade</source>
        <translation>Destino y Calidad</translation>
    </message>
    <message>
        <source>Destino Mortos no Trajeto</source>
        <translation>Destino Muertos en el Trayecto</translation>
    </message>
    <message>
        <source>Qualidade Mortos no Trajeto</source>
        <translation>Calidad Muertos en el Trayecto</translation>
    </message>
    <message>
        <source>Destino Mortos no Sequestro</source>
        <translation>Destino Muertos en el Secuestro</translation>
    </message>
    <message>
        <source>Qualidade Mortos no Sequestro</source>
        <translation>Calidad Muertos en el Secuestro</translation>
    </message>
    <message>
        <source>Utiliza Bonificação por RCM (Rendimento de Carne Magra)</source>
        <translation>Utiliza Bonificación por RCM (Rendimiento de Carne Magra)</translation>
    </message>
    <message>
        <source>RCM Mínimo</source>
        <translation>RCM Mínimo</translation>
    </message>
    <message>
        <source>RCM Máximo</source>
        <translation>RCM Máximo</translation>
    </message>
    <message>
        <source>Índice Mínimo</source>
        <translation>Índice Mínimo</translation>
    </message>
    <message>
        <source>Índice Máximo</source>
        <translation>Índice Máximo</translation>
    </message>
    <message>
        <source>Utiliza Permissão para Informar Valor Adicional no Frete</source>
        <translation>Utiliza Permiso para Informar Valor Adicional en el Flete</translation>
    </message>
    <message>
        <source>Usuário</source>
        <translation>Usuario</translation>
    </message>
    <message>
        <source>Inclui Usuário CCE</source>
        <translation>Incluye Usuario CCE</translation>
    </message>
    <message>
        <source>Exclui Usuário CCE</source>
        <translation>Excluye Usuario CCE</translation>
    </message>
    <message>
        <source>Calcular Fundesa</source>
        <translation>Calcular Fundesa</translation>
    </message>
    <message>
        <source>Índice</source>
        <translation>Índice</translation>
    </message>
    <message>
        <source>Grupo Espécie</source>
        <translation>Grupo Especie</translation>
    </message>
    <message>
        <source>Valor Índice</source>
        <translation>Valor Índice</translation>
    </message>
    <message>
        <source>Valor Cabeça R$</source>
        <translation>Valor Cabeza R$</translation>
    </message>
    <message>
        <source>Altera</source>
        <translation>Modifica</translation>
    </message>
    <message>
        <source>Dados Adicionais Danfe</source>
        <translation>Datos Adicionales Danfe</translation>
    </message>
    <message>
        <source>Composição Alíquota</source>
        <translation>Composición Alícuota</translation>
    </message>
    <message>
        <source>Funrural na Nota</source>
        <translation>Funrural en la Nota</translation>
    </message>
    <message>
        <source>Desconta Funrural no Total dos Produtos e no Valor da Nota</source>
        <translation>Descuenta Funrural del Total de los Productos y del Valor de la Nota</translation>
    </message>
    <message>
        <source>Desconta Funrural no Valor da Nota (Destaca Funrural)</source>
        <translation>Descuenta Funrural del Valor de la Nota (Destaca Funrural)</translation>
    </message>
    <message>
        <source>Destaca Funrural, sem desconto no Valor da Nota e no Total dos Produtos</source>
        <translation>Destaca Funrural, sin descuento en el Valor de la Nota y en el Total de los Productos</translation>
    </message>
    <message>
        <source>Digita Valor Livre Funrural</source>
        <translation>Digita Valor Libre Funrural</translation>
    </message>
    <message>
        <source>Descrição do campo</source>
        <translation>Descripción del campo</translation>
    </message>
    <message>
        <source>Funrural Pessoa Física</source>
        <translation>Funrural Persona Física</translation>
    </message>
    <message>
        <source>Funrural Pessoa Jurídica</source>
        <translation>Funrural Persona Jurídica</translation>
    </message>
    <message>
        <source>Alíquota Fixa</source>
        <translation>Alícuota Fija</translation>
    </message>
    <message>
        <source>Tipo Imposto Funrural/Descontos</source>
        <translation>Tipo Impuesto Funrural/Descuentos</translation>
    </message>
    <message>
        <source>Empenho FUNRURAL</source>
        <translation>Compromiso FUNRURAL</translation>
    </message>
    <message>
        <source>Modo Exibição Nota Produtor</source>
        <translation>Modo de Exhibición Nota Productor</translation>
    </message>
    <message>
        <source>Resumido</source>
        <translation>Resumido</translation>
    </message>
    <message>
        <source>Detalhado</source>
        <translation>Detallado</translation>
    </message>
    <message>
        <source>Contribuição incidente pela Folha Pagamento</source>
        <translation>Contribución incidente sobre la Nómina</translation>
    </message>
    <message>
        <source>Contribuição incidente pela Receita Comercialização</source>
        <translation>Contribución incidente sobre los Ingresos de Comercialización</translation>
    </message>
    <message>
        <source>Campos</source>
        <translation>Campos</translation>
    </message>
    <message>
        <source>Campos de Substituição   F3 </source>
        <translation>Campos de Sustitución   F3 </translation>
    </message>
    <message>
        <source>Contribuição Previdênciaria</source>
        <translation>Contribución Previsional</translation>
    </message>
    <message>
        <source>GILRAT</source>
        <translation>GILRAT</translation>
    </message>
    <message>
        <source>SENAR</source>
        <translation>SENAR</translation>
    </message>
    <message>
        <source>FUNRURAL</source>
        <translation>FUNRURAL</translation>
    </message>
    <message>
        <source>Pessoa Física</source>
        <translation>Persona Física</translation>
    </message>
    <message>
        <source>Pessoa Juridica</source>
        <translation>Persona Jurídica</translation>
    </message>
    <message>
        <source>Tipo Imposto Funrural</source>
        <translation>Tipo Impuesto Funrural</translation>
    </message>
    <message>
        <source>Tipo Imposto Contribuição Previdenciária</source>
        <translation>Tipo Impuesto Contribución Previsional</translation>
    </message>
    <message>
        <source>Tipo Imposto GILRAT</source>
        <translation>Tipo Impuesto GILRAT</translation>
    </message>
    <message>
        <source>Tipo Imposto SENAR</source>
        <translation>Tipo Impuesto SENAR</translation>
    </message>
    <message>
        <source>Faturamento Entrada</source>
        <translation>Facturación Entrada</translation>
    </message>
    <message>
        <source>Devolução</source>
        <translation>Devolución</translation>
    </message>
    <message>
        <source>Outras Operações</source>
        <translation>Otras Operaciones</translation>
    </message>
    <message>
        <source>Categoria</source>
        <translation>Categoría</translation>
    </message>
    <message>
        <source>A Prazo</source>
        <translation>A Plazo</translation>
    </message>
    <message>
        <source>A Vista</source>
        <translation>Al Contado</translation>
    </message>
    <message>
        <source>Natureza Operação</source>
        <translation>Naturaleza Operación</translation>
    </message>
    <message>
        <source>Dentro do Estado</source>
        <translation>Dentro del Estado</translation>
    </message>
    <message>
        <source>Fora do Estado</source>
        <translation>Fuera del Estado</translation>
    </message>
    <message>
        <source>Complemento</source>
        <translation>Complemento</translation>
    </message>
    <message>
        <source>Finalidade Emissão</source>
        <translation>Finalidad Emisión</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>Normal</translation>
    </message>
    <message>
        <source>Ajuste</source>
        <translation>Ajuste</translation>
    </message>
    <message>
        <source>Nomenclatura Padrão</source>
        <translation>Nomenclatura Estándar</translation>
    </message>
    <message>
        <source>Código Item</source>
        <translation>Código Ítem</translation>
    </message>
    <message>
        <source>Descrição Item</source>
        <translation>Descripción Ítem</translation>
    </message>
    <message>
        <source>Natureza Dentro do Estado</source>
        <translation>Naturaleza Dentro del Estado</translation>
    </message>
    <message>
        <source>Natureza Fora do Estado</source>
        <translation>Naturaleza Fuera del Estado</translation>
    </message>
    <message>
        <source>NF Entrada</source>
        <translation>NF Entrada</translation>
    </message>
    <message>
        <source>NF Saída</source>
        <translation>NF Salida</translation>
    </message>
    <message>
        <source>Destinatário NF Devolução Pessoa Jurídica</source>
        <translation>Destinatario NF Devolución Persona Jurídica</translation>
    </message>
    <message>
        <source>Pecuarista</source>
        <translation>Ganadero</translation>
    </message>
    <message>
        <source>Propriedade Rural</source>
        <translation>Propiedad Rural</translation>
    </message>
    <message>
        <source>Finalidade Emissão Devolução de Valor</source>
        <translation>Finalidad Emisión Devolución de Valor</translation>
    </message>
    <message>
        <source>Categoria Entrada</source>
        <translation>Categoría Entrada</translation>
    </message>
    <message>
        <source>CFOP Dentro Estado</source>
        <translation>CFOP Dentro del Estado</translation>
    </message>
    <message>
        <source>CFOP Fora Estado</source>
        <translation>CFOP Fuera del Estado</translation>
    </message>
    <message>
        <source>Gerar Financeiro</source>
        <translation>Generar Financiero</translation>
    </message>
    <message>
        <source>Escala</source>
        <translation>Escala</translation>
    </message>
    <message>
        <source>Rastreabilidade</source>
        <translation>Trazabilidad</translation>
    </message>
    <message>
        <source>Estoque</source>
        <translation>Stock</translation>
    </message>
    <message>
        <source>Balança</source>
        <translation>Báscula</translation>
    </message>
    <message>
        <source>Portaria Boletim Abate</source>
        <translation>Ordenanza Boletín Faena</translation>
    </message>
    <message>
        <source>Porta Impressão Romaneio</source>
        <translation>Puerto Impresión Romaneo</translation>
    </message>
    <message>
        <source>Exibir Médias na Pesagem Carcaça</source>
        <translation>Exhibir Promedios en el Pesaje de Canal</translation>
    </message>
    <message>
        <source>Grava Dados na Porta Serial</source>
        <translation>Graba Datos en el Puerto Serie</translation>
    </message>
    <message>
        <source>Imprime o Romaneio Somente no Final do Lote</source>
        <translation>Imprime el Romaneo Solamente al Final del Lote</translation>
    </message>
    <message>
        <source>Aguarda Estabilização</source>
        <translation>Espera Estabilización</translation>
    </message>
    <message>
        <source>Utiliza Pistola Serial para Tipificação de Carcaças</source>
        <translation>Utiliza Pistola Serie para Tipificación de Canales</translation>
    </message>
    <message>
        <source>Leitura Etiqueta Pesagem Animais</source>
        <translation>Lectura Etiqueta Pesaje Animales</translation>
    </message>
    <message>
        <source>Validar Espécies Negociadas no Encerramento</source>
        <translation>Validar Especies Negociadas en el Cierre</translation>
    </message>
    <message>
        <source>Permitir Recebimento/Abate de &quot;Generos&quot; não negociados na Ordem de Compra</source>
        <translation>Permitir Recepción/Faena de &quot;Géneros&quot; no negociados en la Orden de Compra</translation>
    </message>
    <message>
        <source>Etiqueta Carcaça sem Rastreabilidade</source>
        <translation>Etiqueta Canal sin Trazabilidad</translation>
    </message>
    <message>
        <source>Imprime Etiqueta Carcaça sem &quot;Controle de Rastreabilidade&quot;</source>
        <translation>Imprime Etiqueta Canal sin &quot;Control de Trazabilidad&quot;</translation>
    </message>
    <message>
        <source>Quando Imprimir</source>
        <translation>Cuándo Imprimir</translation>
    </message>
    <message>
        <source>Porta Impressão</source>
        <translation>Puerto Impresión</translation>
    </message>
    <message>
        <source>Layout Etiqueta</source>
        <translation>Diseño Etiqueta</translation>
    </message>
    <message>
        <source>Modo de Exibir Resumos da Pesagem Abate</source>
        <translation>Modo de Exhibir Resúmenes del Pesaje de Faena</translation>
    </message>
    <message>
        <source>Resumo por Destino</source>
        <translation>Resumen por Destino</translation>
    </message>
    <message>
        <source>Resumo por Sexo</source>
        <translation>Resumen por Sexo</translation>
    </message>
    <message>
        <source>Resumo por Faixa de Peso</source>
        <translation>Resumen por Rango de Peso</translation>
    </message>
    <message>
        <source>Resumo por Espécie</source>
        <translation>Resumen por Especie</translation>
    </message>
    <message>
        <source>Resumo por Classificação</source>
        <translation>Resumen por Clasificación</translation>
    </message>
    <message>
        <source>Tara Pesagem</source>
        <translation>Tara Pesaje</translation>
    </message>
    <message>
        <source>Permissão Alteração Pesagem</source>
        <translation>Permiso Modificación Pesaje</translation>
    </message>
    <message>
        <source>Remoção Cupim</source>
        <translation>Remoción Giba</translation>
    </message>
    <message>
        <source>Tara Pesagem Carcaça</source>
        <translation>Tara Pesaje Canal</translation>
    </message>
    <message>
        <source>Tara Pesagem Feto</source>
        <translation>Tara Pesaje Feto</translation>
    </message>
    <message>
        <source>Variação por Grupo Espécie</source>
        <translation>Variación por Grupo Especie</translation>
    </message>
    <message>
        <source>Usuários Autorizados</source>
        <translation>Usuarios Autorizados</translation>
    </message>
    <message>
        <source>Inclui Usuário</source>
        <translation>Incluye Usuario</translation>
    </message>
    <message>
        <source>Exclui Usuário</source>
        <translation>Excluye Usuario</translation>
    </message>
    <message>
        <source>Remoção Cupim antes da Balança Abate</source>
        <translation>Remoción Giba antes de la Báscula de Faena</translation>
    </message>
    <message>
        <source>Remoção Cupim após Balança Abate</source>
        <translation>Remoción Giba después de la Báscula de Faena</translation>
    </message>
    <message>
        <source>Espécie Origem</source>
        <translation>Especie Origen</translation>
    </message>
    <message>
        <source>Inclui Produto</source>
        <translation>Incluye Producto</translation>
    </message>
    <message>
        <source>Exclui Produto</source>
        <translation>Excluye Producto</translation>
    </message>
    <message>
        <source>Produtos Cupim</source>
        <translation>Productos Giba</translation>
    </message>
    <message>
        <source>Impressão</source>
        <translation>Impresión</translation>
    </message>
    <message>
        <source>Lote Abate</source>
        <translation>Lote Faena</translation>
    </message>
    <message>
        <source>Utiliza Fechamento</source>
        <translation>Utiliza Cierre</translation>
    </message>
    <message>
        <source>Cabeças Abatidas por Hora</source>
        <translation>Cabezas Faenadas por Hora</translation>
    </message>
    <message>
        <source>Hora Início Abate</source>
        <translation>Hora Inicio Faena</translation>
    </message>
    <message>
        <source>Limite Horas Início Abate</source>
        <translation>Límite Horas Inicio Faena</translation>
    </message>
    <message>
        <source>Incluir Animais Rastreados e Não Rastreados no mesmo Lote</source>
        <translation>Incluir Animales Rastreados y No Rastreados en el mismo Lote</translation>
    </message>
    <message>
        <source>Imprimir somente lotes com Recebimento Integral</source>
        <translation>Imprimir solamente lotes con Recepción Integral</translation>
    </message>
    <message>
        <source>Imprimir Procedência</source>
        <translation>Imprimir Procedencia</translation>
    </message>
    <message>
        <source>Razão Social</source>
        <translation>Razón Social</translation>
    </message>
    <message>
        <source>Outra</source>
        <translation>Otra</translation>
    </message>
    <message>
        <source>Identificação Empresa</source>
        <translation>Identificación Empresa</translation>
    </message>
    <message>
        <source>Identificação</source>
        <translation>Identificación</translation>
    </message>
    <message>
        <source>Local Recebimento de Animais</source>
        <translation>Local Recepción de Animales</translation>
    </message>
    <message>
        <source>Tipo Lote</source>
        <translation>Tipo Lote</translation>
    </message>
    <message>
        <source>Forma Escala de Abate</source>
        <translation>Forma Escala de Faena</translation>
    </message>
    <message>
        <source>Lotes de Abate reservados por Pecuarista</source>
        <translation>Lotes de Faena reservados por Ganadero</translation>
    </message>
    <message>
        <source>Entrada Abate</source>
        <translation>Entrada Faena</translation>
    </message>
    <message>
        <source>Saída Matéria Prima</source>
        <translation>Salida Materia Prima</translation>
    </message>
    <message>
        <source>Devolução Matéria Prima</source>
        <translation>Devolución Materia Prima</translation>
    </message>
    <message>
        <source>Entrada Matéria Prima</source>
        <translation>Entrada Materia Prima</translation>
    </message>
    <message>
        <source>Reclassificação Entrada</source>
        <translation>Reclasificación Entrada</translation>
    </message>
    <message>
        <source>Reclassificação Saída</source>
        <translation>Reclasificación Salida</translation>
    </message>
    <message>
        <source>Rendimento Padrão Carcaça</source>
        <translation>Rendimiento Estándar Canal</translation>
    </message>
    <message>
        <source>Dados Gerais</source>
        <translation>Datos Generales</translation>
    </message>
    <message>
        <source>Ponto de Controle</source>
        <translation>Punto de Control</translation>
    </message>
    <message>
        <source>Habilitação</source>
        <translation>Habilitación</translation>
    </message>
    <message>
        <source>Utiliza Rastreabilidade na Pesagem de Carcaça</source>
        <translation>Utiliza Trazabilidad en el Pesaje de Canal</translation>
    </message>
    <message>
        <source>Permite Manutenção no DIA após início da Rastreabilidade </source>
        <translation>Permite Mantenimiento en el DIA después del inicio de la Trazabilidad </translation>
    </message>
    <message>
        <source>Imprime Data de Emissão nos Relatórios de Rastreabilidade</source>
        <translation>Imprime Fecha de Emisión en los Informes de Trazabilidad</translation>
    </message>
    <message>
        <source>Classificar Carcaça como EX quando informado o PH</source>
        <translation>Clasificar Canal como EX cuando se informa el PH</translation>
    </message>
    <message>
        <source>Obrigatório informar Data do Abate na produção Tendal</source>
        <translation>Obligatorio informar Fecha de Faena en la producción Tendal</translation>
    </message>
    <message>
        <source>Utilizar Controle de Rebaixamento Automático da Procedência</source>
        <translation>Utilizar Control de Rebaja Automática de la Procedencia</translation>
    </message>
    <message>
        <source>% Rebaixamento do Lote</source>
        <translation>% Rebaja del Lote</translation>
    </message>
    <message>
        <source>Utilizar Controle Desclassificação por Banda</source>
        <translation>Utilizar Control Descalificación por Media Canal</translation>
    </message>
    <message>
        <source>Cadastrar Guia Trânsito Animal por Lote Abate</source>
        <translation>Registrar Guía Tránsito Animal por Lote Faena</translation>
    </message>
    <message>
        <source>Digitação de PH por Coletor</source>
        <translation>Digitación de PH por Colector</translation>
    </message>
    <message>
        <source>Obedecer Sequência da Escala Abate no processo</source>
        <translation>Obedecer Secuencia de la Escala de Faena en el proceso</translation>
    </message>
    <message>
        <source>Utiliza Classificação na Canaleta</source>
        <translation>Utiliza Clasificación en la Canaleta</translation>
    </message>
    <message>
        <source>Método de Identificação do animal na Rastreabilidade</source>
        <translation>Método de Identificación del animal en la Trazabilidad</translation>
    </message>
    <message>
        <source>Crachá</source>
        <translation>Credencial</translation>
    </message>
    <message>
        <source>Etiqueta</source>
        <translation>Etiqueta</translation>
    </message>
    <message>
        <source>Tamanho Crachá</source>
        <translation>Tamaño Credencial</translation>
    </message>
    <message>
        <source>Layout Etiqueta Identificação</source>
        <translation>Diseño Etiqueta Identificación</translation>
    </message>
    <message>
        <source>Motivo Desclassificação Padrão</source>
        <translation>Motivo Descalificación Estándar</translation>
    </message>
    <message>
        <source>Procedimento Checagem PH</source>
        <translation>Procedimiento Control PH</translation>
    </message>
    <message>
        <source>Ponto Controle #1</source>
        <translation>Punto Control #1</translation>
    </message>
    <message>
        <source>Classificação Final</source>
        <translation>Clasificación Final</translation>
    </message>
    <message>
        <source>Desclassificação no 1º Ponto</source>
        <translation>Descalificación en el 1º Punto</translation>
    </message>
    <message>
        <source>Apenas assinalar</source>
        <translation>Solamente señalar</translation>
    </message>
    <message>
        <source>Verificar consistência de Dados</source>
        <translation>Verificar consistencia de Datos</translation>
    </message>
    <message>
        <source>Utiliza Tolerância para Idade Diferente de D.I.A</source>
        <translation>Utiliza Tolerancia para Edad Diferente del D.I.A</translation>
    </message>
    <message>
        <source>Tolerância (+-)</source>
        <translation>Tolerancia (+-)</translation>
    </message>
    <message>
        <source>Informar Gênero da Carcaça  no 1º.Ponto </source>
        <translation>Informar Género de la Canal  en el 1º.Punto </translation>
    </message>
    <message>
        <source>Limpar dados do último Brinco lido no 1º.Ponto </source>
        <translation>Limpiar datos del último Arete leído en el 1º.Punto </translation>
    </message>
    <message>
        <source>Obrigatório a Identificação da Raça no 1º.Ponto </source>
        <translation>Obligatoria la Identificación de la Raza en el 1º.Punto </translation>
    </message>
    <message>
        <source>Exibir quadro com as sequências geradas no 1º Ponto</source>
        <translation>Exhibir cuadro con las secuencias generadas en el 1º Punto</translation>
    </message>
    <message>
        <source>Informar Veículo Responsável pelo Transporte dos Animais para Abate</source>
        <translation>Informar Vehículo Responsable por el Transporte de los Animales para Faena</translation>
    </message>
    <message>
        <source>Ponto Desclassificação Cronologia</source>
        <translation>Punto Descalificación Cronología</translation>
    </message>
    <message>
        <source>Ponto de Geração do Crachá/Etiqueta</source>
        <translation>Punto de Generación de la Credencial/Etiqueta</translation>
    </message>
    <message>
        <source>No 1º Ponto</source>
        <translation>En el 1º Punto</translation>
    </message>
    <message>
        <source>No 2º Ponto</source>
        <translation>En el 2º Punto</translation>
    </message>
    <message>
        <source>Modo de Classificação Final</source>
        <translation>Modo de Clasificación Final</translation>
    </message>
    <message>
        <source>Antes da Pesagem do Abate</source>
        <translation>Antes del Pesaje de Faena</translation>
    </message>
    <message>
        <source>Na Pesagem do Abate</source>
        <translation>En el Pesaje de Faena</translation>
    </message>
    <message>
        <source>Após a Pesagem do Abate</source>
        <translation>Después del Pesaje de Faena</translation>
    </message>
    <message>
        <source>Local Impressão Etiqueta Rastreabilidade</source>
        <translation>Local Impresión Etiqueta Trazabilidad</translation>
    </message>
    <message>
        <source>Pesagem Abate</source>
        <translation>Pesaje Faena</translation>
    </message>
    <message>
        <source>Confirmar Carcaça fora de Sequência na Pesagem Abate</source>
        <translation>Confirmar Canal fuera de Secuencia en el Pesaje de Faena</translation>
    </message>
    <message>
        <source>Confirmar Gênero da Carcaça  na Classificação Final</source>
        <translation>Confirmar Género de la Canal  en la Clasificación Final</translation>
    </message>
    <message>
        <source>Solicita Senha Leitura Manual</source>
        <translation>Solicita Contraseña Lectura Manual</translation>
    </message>
    <message>
        <source>Manter tela sempre em Primeiro Plano</source>
        <translation>Mantener pantalla siempre en Primer Plano</translation>
    </message>
    <message>
        <source>Informar Cronologia</source>
        <translation>Informar Cronología</translation>
    </message>
    <message>
        <source>Utiliza Endereçamento na Classificação Final</source>
        <translation>Utiliza Direccionamiento en la Clasificación Final</translation>
    </message>
    <message>
        <source>Utiliza Impressão de Etiquetas Simultâneas</source>
        <translation>Utiliza Impresión de Etiquetas Simultáneas</translation>
    </message>
    <message>
        <source>Etiquetas por Impressora</source>
        <translation>Etiquetas por Impresora</translation>
    </message>
    <message>
        <source>Impressora 1 - Traseiro</source>
        <translation>Impresora 1 - Trasero</translation>
    </message>
    <message>
        <source>Impressora 1 - Dianteiro</source>
        <translation>Impresora 1 - Delantero</translation>
    </message>
    <message>
        <source>Impressora 1 - Ponta de Agulha</source>
        <translation>Impresora 1 - Punta de Aguja</translation>
    </message>
    <message>
        <source>Impressora 2 - Traseiro</source>
        <translation>Impresora 2 - Trasero</translation>
    </message>
    <message>
        <source>Impressora 2 - Dianteiro</source>
        <translation>Impresora 2 - Delantero</translation>
    </message>
    <message>
        <source>Impressora 2 - Ponta de Agulha</source>
        <translation>Impresora 2 - Punta de Aguja</translation>
    </message>
    <message>
        <source>Utiliza Apontamento Ocorrência Qualidade</source>
        <translation>Utiliza Registro Ocurrencia Calidad</translation>
    </message>
    <message>
        <source>Validar Destinos Permitidos na Câmara</source>
        <translation>Validar Destinos Permitidos en la Cámara</translation>
    </message>
    <message>
        <source>Utiliza Controle de Liberação de Câmara</source>
        <translation>Utiliza Control de Liberación de Cámara</translation>
    </message>
    <message>
        <source>Garantir a Classificação do Animal como um Todo (quando utilizar processo por banda)</source>
        <translation>Garantizar la Clasificación del Animal como un Todo (cuando utilice proceso por media canal)</translation>
    </message>
    <message>
        <source>Classificação Automatizada de Carcaças</source>
        <translation>Clasificación Automatizada de Canales</translation>
    </message>
    <message>
        <source>Desativado</source>
        <translation>Desactivado</translation>
    </message>
    <message>
        <source>Versão 1.0</source>
        <translation>Versión 1.0</translation>
    </message>
    <message>
        <source>Versão 2.0</source>
        <translation>Versión 2.0</translation>
    </message>
    <message>
        <source>Integração</source>
        <translation>Integración</translation>
    </message>
    <message>
        <source>Qualidade Padrão</source>
        <translation>Calidad Estándar</translation>
    </message>
    <message>
        <source>Não permitir alterar dados de classificação feitos em pontos anteriores</source>
        <translation>No permitir modificar datos de clasificación hechos en puntos anteriores</translation>
    </message>
    <message>
        <source>Empresa Habilitada para Exportação União Europeia</source>
        <translation>Empresa Habilitada para Exportación Unión Europea</translation>
    </message>
    <message>
        <source>Empenho Compra </source>
        <translation>Compromiso Compra </translation>
    </message>
    <message>
        <source>Objeto de Custo Adiantamento</source>
        <translation>Objeto de Costo Anticipo</translation>
    </message>
    <message>
        <source>Empenho Adiantamento ICMS</source>
        <translation>Compromiso Anticipo ICMS</translation>
    </message>
    <message>
        <source>Histórico</source>
        <translation>Histórico</translation>
    </message>
    <message>
        <source>Dados Adicionais DANFE</source>
        <translation>Datos Adicionales DANFE</translation>
    </message>
    <message>
        <source>Imprime Total dos Tributos nas Informações Complementares da Nota</source>
        <translation>Imprime Total de los Tributos en las Informaciones Complementarias de la Nota</translation>
    </message>
    <message>
        <source>Descrição Valor a Pagar </source>
        <translation>Descripción Valor a Pagar </translation>
    </message>
    <message>
        <source>Imprime Valor das NFP´s no DANFE</source>
        <translation>Imprime Valor de las NFP en el DANFE</translation>
    </message>
    <message>
        <source>UF</source>
        <translation>UF</translation>
    </message>
    <message>
        <source>Imprimir</source>
        <translation>Imprimir</translation>
    </message>
    <message>
        <source>Dados GTA</source>
        <translation>Datos GTA</translation>
    </message>
    <message>
        <source>Detalhe dos Parâmetros</source>
        <translation>Detalle de los Parámetros</translation>
    </message>
</context>
<context>
    <name>TF_ParametrosCompraGado</name>
    <message>
        <source>Deseja excluir os parâmetros desta empresa e as suas listas?</source>
        <translation>¿Desea borrar los parámetros de esta empresa y sus listas?</translation>
    </message>
    <message>
        <source> Já Cadastrada na Tabela de Parametros de Natureza de Operação! Por Favor Verifique</source>
        <translation> ¡Ya Registrada en la Tabla de Parámetros de Naturaleza de Operación! Por Favor Verifique</translation>
    </message>
    <message>
        <source>Atenção! O tipo de ocorrência informado deve deduzir do acerto. Por favor verifique</source>
        <translation>¡Atención! El tipo de ocurrencia informado debe deducir de la liquidación. Por favor verifique</translation>
    </message>
    <message>
        <source>O Layout (</source>
        <translation>El Diseño (</translation>
    </message>
    <message>
        <source>) encontra-se inativo! Por favor, verifique! </source>
        <translation>) se encuentra inactivo! ¡Por favor, verifique! </translation>
    </message>
    <message>
        <source>Atenção! Quando o Método de Identificação do animal na Rastreabilidade é por &quot;Crahá&quot;, não é possível utilizar o &quot;Controle Desclassificação por Banda&quot;!</source>
        <translation>¡Atención! Cuando el Método de Identificación del animal en la Trazabilidad es por &quot;Credencial&quot;, no es posible utilizar el &quot;Control Descalificación por Media Canal&quot;!</translation>
    </message>
    <message>
        <source>Atenção! Não pode ativar a geração do Fundepec e Fundeinfra ao mesmo tempo. Desative uma opção!.</source>
        <translation>¡Atención! No se puede activar la generación del Fundepec y Fundeinfra al mismo tiempo. ¡Desactive una opción!</translation>
    </message>
    <message>
        <source>Atenção! Informe a Forma de Controle de Alteração de Preços no Acerto - Aba Faturamento</source>
        <translation>¡Atención! Informe la Forma de Control de Modificación de Precios en la Liquidación - Pestaña Facturación</translation>
    </message>
    <message>
        <source>Atenção! Informe a Tolerância para Desclassificação por Idade - Aba Abate - Rastreabilidade - Ponto de Controle - Ponto de Controle #1</source>
        <translation>¡Atención! Informe la Tolerancia para Descalificación por Edad - Pestaña Faena - Trazabilidad - Punto de Control - Punto de Control #1</translation>
    </message>
    <message>
        <source>Atenção! Informe o Código da Ocorrência TFSA no Acerto - Aba Faturamento / TFSA</source>
        <translation>¡Atención! Informe el Código de la Ocurrencia TFSA en la Liquidación - Pestaña Facturación / TFSA</translation>
    </message>
    <message>
        <source>Atenção! Informe o Código da Moeda TFSA no Acerto - Aba Faturamento / TFSA</source>
        <translation>¡Atención! Informe el Código de la Moneda TFSA en la Liquidación - Pestaña Facturación / TFSA</translation>
    </message>
    <message>
        <source>Atenção! Informe o Local Recebimento de Animais - Aba Abate / Escala.</source>
        <translation>¡Atención! Informe el Local de Recepción de Animales - Pestaña Faena / Escala.</translation>
    </message>
    <message>
        <source>Atenção! O Local Recebimento de Animais - Aba Abate / Escala - não poder ser menor que 5 caracteres.</source>
        <translation>¡Atención! El Local de Recepción de Animales - Pestaña Faena / Escala - no puede tener menos de 5 caracteres.</translation>
    </message>
    <message>
        <source>Conta Contábil Funrural inválida, não pertencente á empresa ou não visível no Módulo Financeiro! É necessário configurá-la no cadastro de Plano de Contas! </source>
        <translation>¡Cuenta Contable Funrural inválida, no perteneciente a la empresa o no visible en el Módulo Financiero! ¡Es necesario configurarla en el registro del Plan de Cuentas! </translation>
    </message>
    <message>
        <source>Conta Contábil Transferência inválida, não pertencente a empresa ou não visível no Módulo Financeiro! É necessário configurá-la no cadastro de Plano de Contas! </source>
        <translation>¡Cuenta Contable Transferencia inválida, no perteneciente a la empresa o no visible en el Módulo Financiero! ¡Es necesario configurarla en el registro del Plan de Cuentas! </translation>
    </message>
    <message>
        <source>Conta Contábil Compra inválida, não pertencente á empresa ou não visível no Módulo Financeiro! É necessário configurá-la no cadastro de Plano de Contas! </source>
        <translation>¡Cuenta Contable Compra inválida, no perteneciente a la empresa o no visible en el Módulo Financiero! ¡Es necesario configurarla en el registro del Plan de Cuentas! </translation>
    </message>
    <message>
        <source>Conta Contábil Adiantamento ICMS inválida, não pertencente á empresa ou não visível no Módulo Financeiro! É necessário configurá-la no cadastro de Plano de Contas! </source>
        <translation>¡Cuenta Contable Anticipo ICMS inválida, no perteneciente a la empresa o no visible en el Módulo Financiero! ¡Es necesario configurarla en el registro del Plan de Cuentas! </translation>
    </message>
    <message>
        <source>Como Utiliza Endereçamento na Classificação Final, o Almoxarifado Padrão deve ser preenchido! </source>
        <translation>¡Como Utiliza Direccionamiento en la Clasificación Final, el Almacén Estándar debe ser informado! </translation>
    </message>
    <message>
        <source>É necessário informar um valor para o RCM Mínimo! </source>
        <translation>¡Es necesario informar un valor para el RCM Mínimo! </translation>
    </message>
    <message>
        <source>É necessário informar um valor para o RCM Máximo! </source>
        <translation>¡Es necesario informar un valor para el RCM Máximo! </translation>
    </message>
    <message>
        <source>É necessário informar uma aliquota para o Índice de Bonificação Mínimo! </source>
        <translation>¡Es necesario informar una alícuota para el Índice de Bonificación Mínimo! </translation>
    </message>
    <message>
        <source>É necessário informar uma aliquota para o Índice de Bonificação Máximo! </source>
        <translation>¡Es necesario informar una alícuota para el Índice de Bonificación Máximo! </translation>
    </message>
    <message>
        <source>O campo &quot;Forma de Impressão Etiqueta&quot; deve conter algum dos seguintes valores:</source>
        <translation>El campo &quot;Forma de Impresión Etiqueta&quot; debe contener alguno de los siguientes valores:</translation>
    </message>
    <message>
        <source>-&gt; Única</source>
        <translation>-&gt; Única</translation>
    </message>
    <message>
        <source>-&gt; Traseiro/Dianteiro</source>
        <translation>-&gt; Trasero/Delantero</translation>
    </message>
    <message>
        <source>-&gt; Traseiro/PA/Dianteiro</source>
        <translation>-&gt; Trasero/PA/Delantero</translation>
    </message>
    <message>
        <source>.:: Advertência ::.</source>
        <translation>.:: Advertencia ::.</translation>
    </message>
    <message>
        <source>Na Aba Faturamento -  Natureza da Operação / Categoria - Faturamento Entrada - Grupo Categoria - </source>
        <translation>En la Pestaña Facturación -  Naturaleza de la Operación / Categoría - Facturación Entrada - Grupo Categoría - </translation>
    </message>
    <message>
        <source>Campo A Prazo. </source>
        <translation>Campo A Plazo. </translation>
    </message>
    <message>
        <source>Categoria A Prazo</source>
        <translation>Categoría A Plazo</translation>
    </message>
    <message>
        <source>A Vista. </source>
        <translation>Al Contado. </translation>
    </message>
    <message>
        <source>Categoria A Vista</source>
        <translation>Categoría Al Contado</translation>
    </message>
    <message>
        <source>Na Aba Faturamento -  Natureza da Operação / Categoria - Devolução - Grupo Categoria - NF Entrada. </source>
        <translation>En la Pestaña Facturación -  Naturaleza de la Operación / Categoría - Devolución - Grupo Categoría - NF Entrada. </translation>
    </message>
    <message>
        <source>Categoria de Devolução</source>
        <translation>Categoría de Devolución</translation>
    </message>
    <message>
        <source>Categoria a Prazo informada não está ativa! </source>
        <translation>¡La Categoría a Plazo informada no está activa! </translation>
    </message>
    <message>
        <source>Categoria a Vista informada não está ativa! </source>
        <translation>¡La Categoría al Contado informada no está activa! </translation>
    </message>
    <message>
        <source>Categoria de Complemento informada não está ativa! </source>
        <translation>¡La Categoría de Complemento informada no está activa! </translation>
    </message>
    <message>
        <source>Categoria de Devolução de Entrada informada não está ativa! </source>
        <translation>¡La Categoría de Devolución de Entrada informada no está activa! </translation>
    </message>
    <message>
        <source>Tipo Imposto inválido !</source>
        <translation>¡Tipo Impuesto inválido!</translation>
    </message>
    <message>
        <source>Tipo Imposto Funrural/Descontos não cadastrado !</source>
        <translation>¡Tipo Impuesto Funrural/Descuentos no registrado!</translation>
    </message>
    <message>
        <source>Tipo Imposto Funrural/Descontos não é do tipo entrada !</source>
        <translation>¡Tipo Impuesto Funrural/Descuentos no es del tipo entrada!</translation>
    </message>
    <message>
        <source>Atenção Unidade de Medida Nota Entrada não cadastrada!</source>
        <translation>¡Atención! Unidad de Medida Nota de Entrada no registrada.</translation>
    </message>
    <message>
        <source>Atenção Unidade de Medida não permitida para o Faturamento de Entrada de Matéria Prima!</source>
        <translation>¡Atención! Unidad de Medida no permitida para la Facturación de Entrada de Materia Prima.</translation>
    </message>
    <message>
        <source>É Necessário Informar um Percentual de Desconto para o Acerto!</source>
        <translation>¡Es Necesario Informar un Porcentaje de Descuento para la Liquidación!</translation>
    </message>
    <message>
        <source>É Necessário Informar uma quantidade de dias para Validade!</source>
        <translation>¡Es Necesario Informar una cantidad de días para la Validez!</translation>
    </message>
    <message>
        <source>Não é Permitido marcar os Cinco resumos para o Abate, devido ao Posicionamento de Tela, Marque no Máximo Quatro!</source>
        <translation>¡No está Permitido marcar los Cinco resúmenes para la Faena, debido a la Posición en Pantalla, Marque como Máximo Cuatro!</translation>
    </message>
    <message>
        <source>É Necessário Marcar ao Menos um Resumo de Abate!</source>
        <translation>¡Es Necesario Marcar al Menos un Resumen de Faena!</translation>
    </message>
    <message>
        <source>ATENÇÃO! O Redinmento Padrão da Carcaça deverá ser maior que 0 (Zero). Por favor verique.</source>
        <translation>¡ATENCIÓN! El Rendimiento Estándar de la Canal deberá ser mayor que 0 (Cero). Por favor verifique.</translation>
    </message>
    <message>
        <source>Operação não permitida! Foi marcado o campo Informar Animais Mortos no Acerto e não foram informados todos os dados referentes ao Destino e a Qualidade. Por favor verifique.</source>
        <translation>¡Operación no permitida! Se marcó el campo Informar Animales Muertos en la Liquidación y no se informaron todos los datos referentes al Destino y la Calidad. Por favor verifique.</translation>
    </message>
    <message>
        <source>É necessário informar a Descrição do Campo Fundepec!</source>
        <translation>¡Es necesario informar la Descripción del Campo Fundepec!</translation>
    </message>
    <message>
        <source>É necessário informar a Alíquota Fundepec!</source>
        <translation>¡Es necesario informar la Alícuota Fundepec!</translation>
    </message>
    <message>
        <source>É necessário informar o Tipo Imposto Fundepec!</source>
        <translation>¡Es necesario informar el Tipo Impuesto Fundepec!</translation>
    </message>
    <message>
        <source>É necessário informar a Descrição do Campo Fundeinfra!</source>
        <translation>¡Es necesario informar la Descripción del Campo Fundeinfra!</translation>
    </message>
    <message>
        <source>É necessário informar a Alíquota Fundeinfra!</source>
        <translation>¡Es necesario informar la Alícuota Fundeinfra!</translation>
    </message>
    <message>
        <source>É necessário informar o Tipo Imposto Fundeinfra!</source>
        <translation>¡Es necesario informar el Tipo Impuesto Fundeinfra!</translation>
    </message>
    <message>
        <source>Atenção! O Percetual do Funrural Pessoa Física esta diferente do Total de Percentual da Composição da Alíquota - Aba Faturamento - Funrural - Composição Alíquota</source>
        <translation>¡Atención! El Porcentaje del Funrural Persona Física es diferente del Total de Porcentaje de la Composición de la Alícuota - Pestaña Facturación - Funrural - Composición Alícuota</translation>
    </message>
    <message>
        <source>Atenção! O Percetual do Funrural Pessoa Jurídica esta diferente do Total de Percentual da Composição da Alíquota - Aba Faturamento - Funrural - Composição Alíquota</source>
        <translation>¡Atención! El Porcentaje del Funrural Persona Jurídica es diferente del Total de Porcentaje de la Composición de la Alícuota - Pestaña Facturación - Funrural - Composición Alícuota</translation>
    </message>
    <message>
        <source>Tipo Imposto Contribuição Previdenciária não cadastrado !</source>
        <translation>¡Tipo Impuesto Contribución Previsional no registrado!</translation>
    </message>
    <message>
        <source>Tipo Imposto Contribuição Previdenciária não é do tipo entrada !</source>
        <translation>¡Tipo Impuesto Contribución Previsional no es del tipo entrada!</translation>
    </message>
    <message>
        <source>Tipo Imposto Contribuição Previdenciária não pode ser Igual ao Tipo Imposto Funrural! Por favor Verique.</source>
        <translation>¡El Tipo Impuesto Contribución Previsional no puede ser Igual al Tipo Impuesto Funrural! Por favor Verifique.</translation>
    </message>
    <message>
        <source>Tipo Imposto GILRAT não cadastrado !</source>
        <translation>¡Tipo Impuesto GILRAT no registrado!</translation>
    </message>
    <message>
        <source>Tipo Imposto GILRAT não é do tipo entrada !</source>
        <translation>¡Tipo Impuesto GILRAT no es del tipo entrada!</translation>
    </message>
    <message>
        <source>Tipo Imposto GILRAT não pode ser igual ao Tipo Imposto Contribuição Previdenciária! Por favor Verifique.</source>
        <translation>¡El Tipo Impuesto GILRAT no puede ser igual al Tipo Impuesto Contribución Previsional! Por favor Verifique.</translation>
    </message>
    <message>
        <source>Tipo Imposto GILRAT não pode ser Igual ao Tipo Imposto Funrural! Por favor Verique.</source>
        <translation>¡El Tipo Impuesto GILRAT no puede ser Igual al Tipo Impuesto Funrural! Por favor Verifique.</translation>
    </message>
    <message>
        <source>Tipo Imposto SENAR não cadastrado !</source>
        <translation>¡Tipo Impuesto SENAR no registrado!</translation>
    </message>
    <message>
        <source>Tipo Imposto SENAR não é do tipo entrada !</source>
        <translation>¡Tipo Impuesto SENAR no es del tipo entrada!</translation>
    </message>
    <message>
        <source>Tipo Imposto SENAR não pode ser igual ao Tipo Imposto GILRAT! Por favor Verifique.</source>
        <translation>¡El Tipo Impuesto SENAR no puede ser igual al Tipo Impuesto GILRAT! Por favor Verifique.</translation>
    </message>
    <message>
        <source>Tipo Imposto SENAR não pode ser Igual ao Tipo Imposto Funrural! Por favor Verique.</source>
        <translation>¡El Tipo Impuesto SENAR no puede ser Igual al Tipo Impuesto Funrural! Por favor Verifique.</translation>
    </message>
    <message>
        <source>Atenção! É obrigatório informar a Api de Classificação Automatizada de Carcaças. Por favor verifique!</source>
        <translation>¡Atención! Es obligatorio informar la Api de Clasificación Automatizada de Canales. ¡Por favor verifique!</translation>
    </message>
    <message>
        <source>Atenção! Api de Classificação Automatizada de Carcaças não localizada. Por favor verifique!</source>
        <translation>¡Atención! Api de Clasificación Automatizada de Canales no localizada. ¡Por favor verifique!</translation>
    </message>
</context>
<context>
    <name>TF_ParametrosCompraGadoDetalhe</name>
    <message>
        <source>Por Valor do Animal Abatido</source>
        <translation>Por Valor del Animal Faenado</translation>
    </message>
    <message>
        <source>Por Animal Abatido</source>
        <translation>Por Animal Faenado</translation>
    </message>
    <message>
        <source>0 - CAT14/82</source>
        <translation>0 - CAT14/82</translation>
    </message>
    <message>
        <source>1 - CAT165/11</source>
        <translation>1 - CAT165/11</translation>
    </message>
    <message>
        <source>Segunda Carcaça</source>
        <translation>Segunda Canal</translation>
    </message>
    <message>
        <source>Primeira Carcaça</source>
        <translation>Primera Canal</translation>
    </message>
    <message>
        <source>Automático</source>
        <translation>Automático</translation>
    </message>
    <message>
        <source>Manual</source>
        <translation>Manual</translation>
    </message>
    <message>
        <source>Por Empresa</source>
        <translation>Por Empresa</translation>
    </message>
    <message>
        <source>Por Linha de Produção</source>
        <translation>Por Línea de Producción</translation>
    </message>
    <message>
        <source>Valor Índice</source>
        <translation>Valor Índice</translation>
    </message>
    <message>
        <source>C. Contábil FUNRURAL</source>
        <translation>C. Contable FUNRURAL</translation>
    </message>
    <message>
        <source>Empenho FUNRURAL</source>
        <translation>Compromiso FUNRURAL</translation>
    </message>
    <message>
        <source>Conta Contábil</source>
        <translation>Cuenta Contable</translation>
    </message>
    <message>
        <source>Empenho</source>
        <translation>Compromiso</translation>
    </message>
    <message>
        <source>Conta Contábil Compra</source>
        <translation>Cuenta Contable Compra</translation>
    </message>
    <message>
        <source>Empenho Compra </source>
        <translation>Compromiso Compra </translation>
    </message>
    <message>
        <source>C. Contábil Adiantamento ICMS</source>
        <translation>C. Contable Anticipo ICMS</translation>
    </message>
    <message>
        <source>Empenho Adiantamento ICMS</source>
        <translation>Compromiso Anticipo ICMS</translation>
    </message>
    <message>
        <source>Desc. Fundepec</source>
        <translation>Desc. Fundepec</translation>
    </message>
    <message>
        <source>Atenção! Desative a geração do Fundepec para ativar o Fundeinfra.</source>
        <translation>¡Atención! Desactive la generación del Fundepec para activar el Fundeinfra.</translation>
    </message>
    <message>
        <source>Desc. Fundeinfra</source>
        <translation>Desc. Fundeinfra</translation>
    </message>
    <message>
        <source>Atenção! Informe o Local Recebimento de Animais.</source>
        <translation>¡Atención! Informe el Local de Recepción de Animales.</translation>
    </message>
    <message>
        <source>Pesquisa indisponível.</source>
        <translation>Búsqueda no disponible.</translation>
    </message>
    <message>
        <source>Categoria informada não é uma categoria de complemento ou não esta cadastrada ou não está Ativa! </source>
        <translation>¡La Categoría informada no es una categoría de complemento o no está registrada o no está Activa! </translation>
    </message>
    <message>
        <source>O Layout (</source>
        <translation>El Diseño (</translation>
    </message>
    <message>
        <source>) encontra-se inativo! Por favor, verifique! </source>
        <translation>) se encuentra inactivo! ¡Por favor, verifique! </translation>
    </message>
    <message>
        <source>Motivo Desclassificação não encontrado, ou não esta ativo!</source>
        <translation>¡Motivo de Descalificación no encontrado, o no está activo!</translation>
    </message>
    <message>
        <source>Destino não cadastrado ou configurado como &quot;Graxaria&quot;!</source>
        <translation>¡Destino no registrado o configurado como &quot;Grasería&quot;!</translation>
    </message>
    <message>
        <source>Qualidade não Cadastrada no Sistema!</source>
        <translation>¡Calidad no Registrada en el Sistema!</translation>
    </message>
    <message>
        <source>Atenção! Api de Classificação Automatizada de Carcaças não localizada. Por favor verifique!</source>
        <translation>¡Atención! Api de Clasificación Automatizada de Canales no localizada. ¡Por favor verifique!</translation>
    </message>
    <message>
        <source>Atenção! Qualidade padrão de carcaças não localizada. Por favor verifique!</source>
        <translation>¡Atención! Calidad estándar de canales no localizada. ¡Por favor verifique!</translation>
    </message>
    <message>
        <source>Tipo Imposto Funrural/Descontos não cadastrado !</source>
        <translation>¡Tipo Impuesto Funrural/Descuentos no registrado!</translation>
    </message>
    <message>
        <source>Tipo Imposto Funrural/Descontos não é do tipo entrada !</source>
        <translation>¡Tipo Impuesto Funrural/Descuentos no es del tipo entrada!</translation>
    </message>
    <message>
        <source>Tipo Imposto inválido !</source>
        <translation>¡Tipo Impuesto inválido!</translation>
    </message>
    <message>
        <source>Tipo Imposto Contribuição Previdenciária não cadastrado !</source>
        <translation>¡Tipo Impuesto Contribución Previsional no registrado!</translation>
    </message>
    <message>
        <source>Tipo Imposto Contribuição Previdenciária não é do tipo entrada !</source>
        <translation>¡Tipo Impuesto Contribución Previsional no es del tipo entrada!</translation>
    </message>
    <message>
        <source>Tipo Imposto GILRAT não cadastrado !</source>
        <translation>¡Tipo Impuesto GILRAT no registrado!</translation>
    </message>
    <message>
        <source>Tipo Imposto Gilrat não é do tipo entrada !</source>
        <translation>¡Tipo Impuesto Gilrat no es del tipo entrada!</translation>
    </message>
    <message>
        <source>Tipo Imposto SENAR não cadastrado !</source>
        <translation>¡Tipo Impuesto SENAR no registrado!</translation>
    </message>
    <message>
        <source>Tipo Imposto SENAR não é do tipo entrada !</source>
        <translation>¡Tipo Impuesto SENAR no es del tipo entrada!</translation>
    </message>
    <message>
        <source>Tipo Imposto Fundepec não cadastrado!</source>
        <translation>¡Tipo Impuesto Fundepec no registrado!</translation>
    </message>
    <message>
        <source>Tipo Imposto Fundepec não é do tipo entrada!</source>
        <translation>¡Tipo Impuesto Fundepec no es del tipo entrada!</translation>
    </message>
    <message>
        <source>Tipo Imposto inválido!</source>
        <translation>¡Tipo Impuesto inválido!</translation>
    </message>
    <message>
        <source>Tipo Imposto Fundeinfra não cadastrado!</source>
        <translation>¡Tipo Impuesto Fundeinfra no registrado!</translation>
    </message>
    <message>
        <source>Tipo Imposto Fundeinfra não é do tipo entrada!</source>
        <translation>¡Tipo Impuesto Fundeinfra no es del tipo entrada!</translation>
    </message>
    <message>
        <source>Tipo Imposto informado não cadastrado!</source>
        <translation>¡Tipo Impuesto informado no registrado!</translation>
    </message>
    <message>
        <source>Tipo Imposto informado não é do tipo entrada!</source>
        <translation>¡Tipo Impuesto informado no es del tipo entrada!</translation>
    </message>
    <message>
        <source>Atenção! O tipo de ocorrência informado deve deduzir do acerto. Por favor verifique</source>
        <translation>¡Atención! El tipo de ocurrencia informado debe deducir de la liquidación. Por favor verifique</translation>
    </message>
    <message>
        <source>Percentual aliquota funrural aplicado</source>
        <translation>Porcentaje alícuota funrural aplicado</translation>
    </message>
    <message>
        <source>Valor funrural calculado</source>
        <translation>Valor funrural calculado</translation>
    </message>
    <message>
        <source>Valor </source>
        <translation>Valor </translation>
    </message>
    <message>
        <source>Ocorrência Acerto não informada!</source>
        <translation>¡Ocurrencia Liquidación no informada!</translation>
    </message>
    <message>
        <source>Atenção</source>
        <translation>Atención</translation>
    </message>
    <message>
        <source>Ocorrência não cadastrada!</source>
        <translation>¡Ocurrencia no registrada!</translation>
    </message>
    <message>
        <source>Ocorrência não permitida! Informe apenas ocorrências do tipo Débito</source>
        <translation>¡Ocurrencia no permitida! Informe solamente ocurrencias del tipo Débito</translation>
    </message>
    <message>
        <source>Esta Categoria Entrada ja está parametrizada!</source>
        <translation>¡Esta Categoría Entrada ya está parametrizada!</translation>
    </message>
    <message>
        <source>Na Aba Faturamento -  Natureza da Operação / Categoria - Faturamento Entrada - Grupo Categoria - </source>
        <translation>En la Pestaña Facturación -  Naturaleza de la Operación / Categoría - Facturación Entrada - Grupo Categoría - </translation>
    </message>
    <message>
        <source>Categoria já cadastrada Para Faturamento Entrada - A Prazo. </source>
        <translation>Categoría ya registrada Para Facturación Entrada - A Plazo. </translation>
    </message>
    <message>
        <source>Campo A Prazo. </source>
        <translation>Campo A Plazo. </translation>
    </message>
    <message>
        <source>Categoria já cadastrada Para Faturamento Entrada - A Vista. </source>
        <translation>Categoría ya registrada Para Facturación Entrada - Al Contado. </translation>
    </message>
    <message>
        <source>A Vista. </source>
        <translation>Al Contado. </translation>
    </message>
    <message>
        <source>Categoria já cadastrada Para Devolução - NF Entrada. </source>
        <translation>Categoría ya registrada Para Devolución - NF Entrada. </translation>
    </message>
    <message>
        <source>Na Aba Faturamento -  Natureza da Operação / Categoria - Devolução - Grupo Categoria - NF Entrada. </source>
        <translation>En la Pestaña Facturación -  Naturaleza de la Operación / Categoría - Devolución - Grupo Categoría - NF Entrada. </translation>
    </message>
    <message>
        <source>CFOP Dentro do Estado</source>
        <translation>CFOP Dentro del Estado</translation>
    </message>
    <message>
        <source>CFOP Fora do Estado</source>
        <translation>CFOP Fuera del Estado</translation>
    </message>
    <message>
        <source>Somente é permitido um parametro para cada Espécie de Gado!</source>
        <translation>¡Solamente se permite un parámetro para cada Especie de Ganado!</translation>
    </message>
    <message>
        <source>Deseja excluir registro?</source>
        <translation>¿Desea excluir el registro?</translation>
    </message>
    <message>
        <source>Atenção! Esse Usuário encontra-se inativado no Sistema. Verificar o Cadastro de Entidades! </source>
        <translation>¡Atención! Este Usuario se encuentra desactivado en el Sistema. ¡Verificar el Registro de Entidades! </translation>
    </message>
    <message>
        <source>Deseja excluir a permissão do usuário?</source>
        <translation>¿Desea excluir el permiso del usuario?</translation>
    </message>
    <message>
        <source> Não Cadastrada! Por Favor Verifique</source>
        <translation> ¡No Registrada! Por Favor Verifique</translation>
    </message>
</context>
<context>
    <name>TCF_GrupoIcmsItemProdutoPauta</name>
    <message>
        <source>Detalhes Produtos que não incide sobre a Pauta</source>
        <translation>Detalles Productos que no inciden sobre la Pauta</translation>
    </message>
    <message>
        <source>Produto</source>
        <translation>Producto</translation>
    </message>
</context>
<context>
    <name>TCF_Grupo_Icms</name>
    <message>
        <source>Grupo Icms</source>
        <translation>Grupo Icms</translation>
    </message>
    <message>
        <source>Descrição</source>
        <translation>Descripción</translation>
    </message>
</context>
<context>
    <name>TCF_Grupo_Icms_Detalhe</name>
    <message>
        <source>Grupo Icms</source>
        <translation>Grupo Icms</translation>
    </message>
    <message>
        <source>Descrição</source>
        <translation>Descripción</translation>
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
        <translation>Elimina</translation>
    </message>
    <message>
        <source>Copiar</source>
        <translation>Copiar</translation>
    </message>
    <message>
        <source>Imprime</source>
        <translation>Imprime</translation>
    </message>
    <message>
        <source>Destino</source>
        <translation>Destino</translation>
    </message>
    <message>
        <source>Categoria Pedido</source>
        <translation>Categoría Pedido</translation>
    </message>
    <message>
        <source>Nat. Operação</source>
        <translation>Nat. Operación</translation>
    </message>
    <message>
        <source>Situação Trib.</source>
        <translation>Situación Trib.</translation>
    </message>
    <message>
        <source>Nome</source>
        <translation>Nombre</translation>
    </message>
    <message>
        <source>Alíquota</source>
        <translation>Alícuota</translation>
    </message>
    <message>
        <source>Redução</source>
        <translation>Reducción</translation>
    </message>
</context>
<context>
    <name>TCF_Grupo_Icms_Detalhe_Copiar</name>
    <message>
        <source>Copiar Item Grupo ICMS</source>
        <translation>Copiar Ítem Grupo ICMS</translation>
    </message>
    <message>
        <source>&amp;Copiar</source>
        <translation>&amp;Copiar</translation>
    </message>
    <message>
        <source>Origem</source>
        <translation>Origen</translation>
    </message>
    <message>
        <source>Destino</source>
        <translation>Destino</translation>
    </message>
    <message>
        <source>Grupo ICMS</source>
        <translation>Grupo ICMS</translation>
    </message>
    <message>
        <source>Categoria Pedido</source>
        <translation>Categoría Pedido</translation>
    </message>
    <message>
        <source>Natureza Operação</source>
        <translation>Naturaleza Operación</translation>
    </message>
    <message>
        <source>Situação Tributária</source>
        <translation>Situación Tributaria</translation>
    </message>
    <message>
        <source>Alíquota</source>
        <translation>Alícuota</translation>
    </message>
</context>
<context>
    <name>TCF_Grupo_Icms_Item</name>
    <message>
        <source>Destino</source>
        <translation>Destino</translation>
    </message>
    <message>
        <source>Categoria Pedido</source>
        <translation>Categoría Pedido</translation>
    </message>
    <message>
        <source>Natureza Operação</source>
        <translation>Naturaleza Operación</translation>
    </message>
    <message>
        <source>Inciso</source>
        <translation>Inciso</translation>
    </message>
    <message>
        <source>Desconto Suframa</source>
        <translation>Descuento Suframa</translation>
    </message>
    <message>
        <source>Geral</source>
        <translation>General</translation>
    </message>
    <message>
        <source>Regime RCMS - Decreto 49113</source>
        <translation>Régimen RCMS - Decreto 49113</translation>
    </message>
    <message>
        <source>ICMS Diferido</source>
        <translation>ICMS Diferido</translation>
    </message>
    <message>
        <source>Fundeinfra</source>
        <translation>Fundeinfra</translation>
    </message>
    <message>
        <source>Motivo Redução ad rem</source>
        <translation>Motivo Reducción ad rem</translation>
    </message>
    <message>
        <source>Transporte Coletivo de Passageiros</source>
        <translation>Transporte Colectivo de Pasajeros</translation>
    </message>
    <message>
        <source>Outros</source>
        <translation>Otros</translation>
    </message>
    <message>
        <source>Alíquota ad rem ICMS Retido anteriormente</source>
        <translation>Alícuota ad rem ICMS Retenido anteriormente</translation>
    </message>
    <message>
        <source>Percentual Destino</source>
        <translation>Porcentaje Destino</translation>
    </message>
    <message>
        <source>Descontar Valor ICMS Isento </source>
        <translation>Descontar Valor ICMS Exento </translation>
    </message>
    <message>
        <source>Alíquota  de Desconto </source>
        <translation>Alícuota  de Descuento </translation>
    </message>
    <message>
        <source>Agregar IPI no ICMS Próprio</source>
        <translation>Agregar IPI al ICMS Propio</translation>
    </message>
    <message>
        <source>Calcula ICMS ST Retido Anteriormente</source>
        <translation>Calcula ICMS ST Retenido Anteriormente</translation>
    </message>
    <message>
        <source>Parâmetros Substituição Tributária</source>
        <translation>Parámetros Sustitución Tributaria</translation>
    </message>
    <message>
        <source>Margem Lucro</source>
        <translation>Margen Lucro</translation>
    </message>
    <message>
        <source>Redução</source>
        <translation>Reducción</translation>
    </message>
    <message>
        <source>Anulação Proporcional</source>
        <translation>Anulación Proporcional</translation>
    </message>
    <message>
        <source>ICMS Interno do Destino</source>
        <translation>ICMS Interno del Destino</translation>
    </message>
    <message>
        <source>Possui exceção para a Base de Cálculo PIS / COFINS</source>
        <translation>Posee excepción para la Base de Cálculo PIS / COFINS</translation>
    </message>
    <message>
        <source>Deduz ICMS da Base do PIS</source>
        <translation>Deduce ICMS de la Base del PIS</translation>
    </message>
    <message>
        <source>Deduz ICMS da Base do COFINS</source>
        <translation>Deduce ICMS de la Base del COFINS</translation>
    </message>
    <message>
        <source>Deduz FECP da Base do PIS</source>
        <translation>Deduce FECP de la Base del PIS</translation>
    </message>
    <message>
        <source>Deduz FECP da Base do COFINS</source>
        <translation>Deduce FECP de la Base del COFINS</translation>
    </message>
    <message>
        <source>Impostos Agregados</source>
        <translation>Impuestos Agregados</translation>
    </message>
    <message>
        <source>Pauta</source>
        <translation>Pauta</translation>
    </message>
    <message>
        <source>Não utilizar Pauta no cálculo do ICMS</source>
        <translation>No utilizar Pauta en el cálculo del ICMS</translation>
    </message>
    <message>
        <source>Não utilizar Pauta no cálculo do ICMS ST</source>
        <translation>No utilizar Pauta en el cálculo del ICMS ST</translation>
    </message>
    <message>
        <source>Crédito Presumido (MS)</source>
        <translation>Crédito Presunto (MS)</translation>
    </message>
    <message>
        <source>Alíquota Retenção</source>
        <translation>Alícuota Retención</translation>
    </message>
    <message>
        <source>Gerar Título Pagar</source>
        <translation>Generar Título a Pagar</translation>
    </message>
    <message>
        <source>Empresa Local</source>
        <translation>Empresa Local</translation>
    </message>
    <message>
        <source>Espécie</source>
        <translation>Especie</translation>
    </message>
    <message>
        <source>Fornecedor</source>
        <translation>Proveedor</translation>
    </message>
    <message>
        <source>Conta Contábil</source>
        <translation>Cuenta Contable</translation>
    </message>
    <message>
        <source>Objeto Custo</source>
        <translation>Objeto Costo</translation>
    </message>
    <message>
        <source>Alíquota Crédito Presumido</source>
        <translation>Alícuota Crédito Presunto</translation>
    </message>
    <message>
        <source>Crédito Presumido (MT)</source>
        <translation>Crédito Presunto (MT)</translation>
    </message>
    <message>
        <source>* Decreto no. 231/2015  - Legislação Tributária ICMS do Estado de Mato Grosso</source>
        <translation>* Decreto n.º 231/2015  - Legislación Tributaria ICMS del Estado de Mato Grosso</translation>
    </message>
    <message>
        <source>Benefício Fiscal</source>
        <translation>Beneficio Fiscal</translation>
    </message>
    <message>
        <source>Substituição Tributária Antecipada </source>
        <translation>Sustitución Tributaria Anticipada </translation>
    </message>
    <message>
        <source>IVA</source>
        <translation>IVA</translation>
    </message>
    <message>
        <source>ICMS Sobre Operação</source>
        <translation>ICMS Sobre Operación</translation>
    </message>
    <message>
        <source>Tipo Documento</source>
        <translation>Tipo Documento</translation>
    </message>
    <message>
        <source>GNRE</source>
        <translation>GNRE</translation>
    </message>
    <message>
        <source>DAE</source>
        <translation>DAE</translation>
    </message>
    <message>
        <source>Código DAE</source>
        <translation>Código DAE</translation>
    </message>
    <message>
        <source>DIFAL</source>
        <translation>DIFAL</translation>
    </message>
    <message>
        <source>Alíquota Interna Destino</source>
        <translation>Alícuota Interna Destino</translation>
    </message>
    <message>
        <source>Alíquota Interna Redução Destino</source>
        <translation>Alícuota Interna Reducción Destino</translation>
    </message>
    <message>
        <source>Fundo Pobreza</source>
        <translation>Fondo Pobreza</translation>
    </message>
    <message>
        <source>por NCM</source>
        <translation>por NCM</translation>
    </message>
    <message>
        <source>Alíquota Fundo Pobreza</source>
        <translation>Alícuota Fondo Pobreza</translation>
    </message>
    <message>
        <source> Forma de Cálculo </source>
        <translation> Forma de Cálculo </translation>
    </message>
    <message>
        <source>Consumidor Final Contribuinte do ICMS</source>
        <translation>Consumidor Final Contribuyente del ICMS</translation>
    </message>
    <message>
        <source>Não Calcular</source>
        <translation>No Calcular</translation>
    </message>
    <message>
        <source>Base Única (Por Fora)</source>
        <translation>Base Única (Por Fuera)</translation>
    </message>
    <message>
        <source>Base Dupla (Por Dentro)</source>
        <translation>Base Doble (Por Dentro)</translation>
    </message>
    <message>
        <source>Não Contribuinte do ICMS</source>
        <translation>No Contribuyente del ICMS</translation>
    </message>
    <message>
        <source>Simples Nacional</source>
        <translation>Simples Nacional</translation>
    </message>
    <message>
        <source>Possui exceção de regra para Clientes Simples Nacional</source>
        <translation>Posee excepción de regla para Clientes Simples Nacional</translation>
    </message>
    <message>
        <source>Situação Tributária</source>
        <translation>Situación Tributaria</translation>
    </message>
    <message>
        <source>Alíquota</source>
        <translation>Alícuota</translation>
    </message>
    <message>
        <source>Retenção Crédito Presumido</source>
        <translation>Retención Crédito Presunto</translation>
    </message>
    <message>
        <source>Crédito Presumido</source>
        <translation>Crédito Presunto</translation>
    </message>
    <message>
        <source>Observação</source>
        <translation>Observación</translation>
    </message>
    <message>
        <source>Consumidor Final</source>
        <translation>Consumidor Final</translation>
    </message>
    <message>
        <source>Fundersul</source>
        <translation>Fundersul</translation>
    </message>
    <message>
        <source>Gerar Titulo Pagar</source>
        <translation>Generar Título a Pagar</translation>
    </message>
    <message>
        <source>Beneficio Fiscal ICMS</source>
        <translation>Beneficio Fiscal ICMS</translation>
    </message>
    <message>
        <source>Alíquota para  Desoneração</source>
        <translation>Alícuota para  Exoneración</translation>
    </message>
    <message>
        <source>DIEF</source>
        <translation>DIEF</translation>
    </message>
    <message>
        <source>Operação ICMS ST - Anexo II DIEF</source>
        <translation>Operación ICMS ST - Anexo II DIEF</translation>
    </message>
    <message>
        <source>Com ICMS ST Destacado na Nota Fiscal</source>
        <translation>Con ICMS ST Destacado en la Factura</translation>
    </message>
    <message>
        <source>Sem ICMS ST Destacado na Nota Fiscal</source>
        <translation>Sin ICMS ST Destacado en la Factura</translation>
    </message>
    <message>
        <source>Gera Comissão</source>
        <translation>Genera Comisión</translation>
    </message>
    <message>
        <source>Gera Contas a Receber</source>
        <translation>Genera Cuentas a Cobrar</translation>
    </message>
    <message>
        <source>Gera Saida do Estoque</source>
        <translation>Genera Salida del Stock</translation>
    </message>
    <message>
        <source>Item Grupo Icms </source>
        <translation>Ítem Grupo Icms </translation>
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
        <translation>Elimina</translation>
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
        <source>Inclui Benefício Fiscal</source>
        <translation>Incluye Beneficio Fiscal</translation>
    </message>
    <message>
        <source>Altera Item</source>
        <translation>Modifica Ítem</translation>
    </message>
    <message>
        <source>Exclui Benefício Fiscal</source>
        <translation>Elimina Beneficio Fiscal</translation>
    </message>
    <message>
        <source>Empresa</source>
        <translation>Empresa</translation>
    </message>
    <message>
        <source>Benefício</source>
        <translation>Beneficio</translation>
    </message>
    <message>
        <source>UF</source>
        <translation>UF</translation>
    </message>
    <message>
        <source>Alíquota Custo ICMS</source>
        <translation>Alícuota Costo ICMS</translation>
    </message>
    <message>
        <source>Código Ajuste Doc. Fiscal</source>
        <translation>Código Ajuste Doc. Fiscal</translation>
    </message>
    <message>
        <source>Decreto</source>
        <translation>Decreto</translation>
    </message>
    <message>
        <source>Ordem</source>
        <translation>Orden</translation>
    </message>
    <message>
        <source>Tipo Imposto</source>
        <translation>Tipo Impuesto</translation>
    </message>
    <message>
        <source>Nome</source>
        <translation>Nombre</translation>
    </message>
    <message>
        <source>Alíquota (%)</source>
        <translation>Alícuota (%)</translation>
    </message>
    <message>
        <source>Produto</source>
        <translation>Producto</translation>
    </message>
    <message>
        <source>Descrição</source>
        <translation>Descripción</translation>
    </message>
</context>
<context>
    <name>TCF_Grupo_Icms_Item_BeneficioFiscal</name>
    <message>
        <source>Benefício Fiscal</source>
        <translation>Beneficio Fiscal</translation>
    </message>
    <message>
        <source>Empresa</source>
        <translation>Empresa</translation>
    </message>
    <message>
        <source>UF</source>
        <translation>UF</translation>
    </message>
    <message>
        <source>Alíquota</source>
        <translation>Alícuota</translation>
    </message>
    <message>
        <source>Decreto</source>
        <translation>Decreto</translation>
    </message>
    <message>
        <source>Alíquota Custo ICMS</source>
        <translation>Alícuota Costo ICMS</translation>
    </message>
    <message>
        <source>%   (Utilizado para cálculo do Valor do Custo ICMS para o DRV)</source>
        <translation>%   (Utilizado para el cálculo del Valor del Costo ICMS para el DRV)</translation>
    </message>
    <message>
        <source>Fórmula para Cálculo</source>
        <translation>Fórmula para Cálculo</translation>
    </message>
    <message>
        <source>Possui Resolução SEFAZ nº 33</source>
        <translation>Posee Resolución SEFAZ n.º 33</translation>
    </message>
    <message>
        <source>Redução</source>
        <translation>Reducción</translation>
    </message>
    <message>
        <source>Gera Título Pagar Retenção</source>
        <translation>Genera Título a Pagar Retención</translation>
    </message>
    <message>
        <source>Alíquota Retenção</source>
        <translation>Alícuota Retención</translation>
    </message>
    <message>
        <source>Empresa Local</source>
        <translation>Empresa Local</translation>
    </message>
    <message>
        <source>Espécie</source>
        <translation>Especie</translation>
    </message>
    <message>
        <source>Fornecedor</source>
        <translation>Proveedor</translation>
    </message>
    <message>
        <source>Conta Contábil</source>
        <translation>Cuenta Contable</translation>
    </message>
    <message>
        <source>Objeto Custo</source>
        <translation>Objeto Costo</translation>
    </message>
    <message>
        <source>Apuração e EFD</source>
        <translation>Apuración y EFD</translation>
    </message>
    <message>
        <source>Código Ajuste Doc. Fiscal</source>
        <translation>Código Ajuste Doc. Fiscal</translation>
    </message>
    <message>
        <source>Código Ajuste Apuração ICMS</source>
        <translation>Código Ajuste Apuración ICMS</translation>
    </message>
    <message>
        <source>Histórico</source>
        <translation>Histórico</translation>
    </message>
    <message>
        <source>Observação</source>
        <translation>Observación</translation>
    </message>
    <message>
        <source>Detalhes Benefício Fiscal</source>
        <translation>Detalles Beneficio Fiscal</translation>
    </message>
    <message>
        <source>Campos de Substituição (F3)</source>
        <translation>Campos de Sustitución (F3)</translation>
    </message>
    <message>
        <source>Incluir Observações Anteriores</source>
        <translation>Incluir Observaciones Anteriores</translation>
    </message>
</context>
<context>
    <name>TCF_Grupo_Icms_Item_BeneficioFiscal_DadosAdicionais</name>
    <message>
        <source>Detalhes Benefício Fiscal Observações Anteriores</source>
        <translation>Detalles Beneficio Fiscal Observaciones Anteriores</translation>
    </message>
    <message>
        <source>&amp;Retornar Observação para o Valor Selecionado</source>
        <translation>&amp;Devolver Observación al Valor Seleccionado</translation>
    </message>
    <message>
        <source>Observação EFD</source>
        <translation>Observación EFD</translation>
    </message>
</context>
<context>
    <name>TCF_Grupo_Icms_Item_Imposto</name>
    <message>
        <source>Detalhes Impostos Agregados</source>
        <translation>Detalles Impuestos Agregados</translation>
    </message>
    <message>
        <source>Ordem</source>
        <translation>Orden</translation>
    </message>
    <message>
        <source>Tipo Imposto</source>
        <translation>Tipo Impuesto</translation>
    </message>
    <message>
        <source>Alíquota</source>
        <translation>Alícuota</translation>
    </message>
    <message>
        <source>Fórmula Venda</source>
        <translation>Fórmula Venta</translation>
    </message>
    <message>
        <source>Fórmula Devolução</source>
        <translation>Fórmula Devolución</translation>
    </message>
</context>
<context>
    <name>TF_Grupo_Icms</name>
    <message>
        <source>Atenção já existe Grupo de ICMS com o código %1 ! Por favor verifique</source>
        <translation>Atención, ya existe Grupo de ICMS con el código %1 ! Por favor verifique</translation>
    </message>
</context>
<context>
    <name>TF_Grupo_Icms_Detalhe</name>
    <message>
        <source>Deseja excluir registro?</source>
        <translation>¿Desea eliminar el registro?</translation>
    </message>
    <message>
        <source>Selecione um registro!!!</source>
        <translation>¡¡¡Seleccione un registro!!!</translation>
    </message>
    <message>
        <source>É necessário informar a Situação Tributária do ICMS</source>
        <translation>Es necesario informar la Situación Tributaria del ICMS</translation>
    </message>
    <message>
        <source>É necessário informar a Aliquota de Desconto do Icms Isento na Aba Geral! </source>
        <translation>¡Es necesario informar la Alícuota de Descuento del Icms Exento en la Pestaña General! </translation>
    </message>
    <message>
        <source>É necessário informar o Objeto de Custo na Aba Crédito Presumido! </source>
        <translation>¡Es necesario informar el Objeto de Costo en la Pestaña Crédito Presunto! </translation>
    </message>
    <message>
        <source>Objeto de Custo Crédito Presumido não permitido para esta Conta Contábil! Verificar Tabela de Rateio! </source>
        <translation>¡Objeto de Costo Crédito Presunto no permitido para esta Cuenta Contable! ¡Verificar Tabla de Prorrateo! </translation>
    </message>
    <message>
        <source>Conta Contábil Crédito Presumido inválida, não pertencente á empresa ou não visível no Módulo Financeiro! É necessário configurá-la no cadastro de Plano de Contas! </source>
        <translation>¡Cuenta Contable Crédito Presunto inválida, no perteneciente a la empresa o no visible en el Módulo Financiero! ¡Es necesario configurarla en el registro del Plan de Cuentas! </translation>
    </message>
    <message>
        <source>Na aba Substituição Tributária Antecipada, se o campo &quot;ICMS Interno do Destino&quot; estiver preenchido, o campo &quot;ICMS Sobre Operação&quot; também deverá conter valor ! </source>
        <translation>En la pestaña Sustitución Tributaria Anticipada, si el campo &quot;ICMS Interno del Destino&quot; está informado, ¡el campo &quot;ICMS Sobre Operación&quot; también deberá tener valor! </translation>
    </message>
    <message>
        <source>Os Campos ICMS Interno do Destino e ICMS Sobre Operação da aba Substituição Tributária Antecipada , devem ser preenchidos com valor entre 1 e 100! </source>
        <translation>¡Los Campos ICMS Interno del Destino e ICMS Sobre Operación de la pestaña Sustitución Tributaria Anticipada deben tener valor entre 1 y 100! </translation>
    </message>
    <message>
        <source>Quando marcar o campo &quot;Gerar Título a Pagar&quot; na aba Substituição Tributária Antecipada, é necessário informar os campos: ICMS Interno do Destino e ICMS Sobre Operação! </source>
        <translation>Al marcar el campo &quot;Generar Título a Pagar&quot; en la pestaña Sustitución Tributaria Anticipada, ¡es necesario informar los campos: ICMS Interno del Destino e ICMS Sobre Operación! </translation>
    </message>
    <message>
        <source>Quando marcar o campo &quot;Gerar Título a Pagar&quot; na aba Crédito Presumido, é necessário informar os campos: Alíquota Retenção, Empresa Local, Espécie, Fornecedor e Conta Contábil! </source>
        <translation>Al marcar el campo &quot;Generar Título a Pagar&quot; en la pestaña Crédito Presunto, ¡es necesario informar los campos: Alícuota Retención, Empresa Local, Especie, Proveedor y Cuenta Contable! </translation>
    </message>
    <message>
        <source>O valor do campo alíquota interna destino deve ser entre 0 e 100!</source>
        <translation>¡El valor del campo alícuota interna destino debe estar entre 0 y 100!</translation>
    </message>
    <message>
        <source>O valor do campo alíquota interna redução destino deve ser entre 0 e 100!</source>
        <translation>¡El valor del campo alícuota interna reducción destino debe estar entre 0 y 100!</translation>
    </message>
    <message>
        <source>O valor do campo alíquota fundo pobreza deve ser entre 0 e 100!</source>
        <translation>¡El valor del campo alícuota fondo pobreza debe estar entre 0 y 100!</translation>
    </message>
    <message>
        <source>O valor da Alíquota Interna Destino deve ser maior que o valor da Alíquota!</source>
        <translation>¡El valor de la Alícuota Interna Destino debe ser mayor que el valor de la Alícuota!</translation>
    </message>
    <message>
        <source>Informar o Alíquota referente a Aba Simples Nacional ! </source>
        <translation>¡Informar la Alícuota de la Pestaña Simples Nacional! </translation>
    </message>
    <message>
        <source>Informar o Redução referente a Aba Simples Nacional ! </source>
        <translation>¡Informar la Reducción de la Pestaña Simples Nacional! </translation>
    </message>
    <message>
        <source>Informar o Observação referente a Aba Simples Nacional ! </source>
        <translation>¡Informar la Observación de la Pestaña Simples Nacional! </translation>
    </message>
    <message>
        <source>Informar a Retenção de Crédito Presumido referente a Aba Simples Nacional ! </source>
        <translation>¡Informar la Retención de Crédito Presunto de la Pestaña Simples Nacional! </translation>
    </message>
    <message>
        <source>Informar o Crédito Presumido referente a Aba Simples Nacional ! </source>
        <translation>¡Informar el Crédito Presunto de la Pestaña Simples Nacional! </translation>
    </message>
    <message>
        <source>Para o Tipo Documento DAE o Código do DAE deve ser Informado! </source>
        <translation>¡Para el Tipo Documento DAE el Código del DAE debe ser Informado! </translation>
    </message>
    <message>
        <source>Atenção! O campo &quot;Valor ad rem ICMS&quot; deve ser informado.</source>
        <translation>¡Atención! El campo &quot;Valor ad rem ICMS&quot; debe ser informado.</translation>
    </message>
    <message>
        <source>Atenção! O campo &quot;Alíquota ad rem ICMS Retido anteriormente&quot; deve ser informado.</source>
        <translation>¡Atención! El campo &quot;Alícuota ad rem ICMS Retenido anteriormente&quot; debe ser informado.</translation>
    </message>
    <message>
        <source>Atenção! O campo &quot;Aliquota&quot; deve ser informado.</source>
        <translation>¡Atención! El campo &quot;Alícuota&quot; debe ser informado.</translation>
    </message>
    <message>
        <source>Atenção! O campo &quot;ICMS Interno do Destino&quot; do grupo &quot;Parâmetros Substituição Tributária&quot; da aba &quot;Geral&quot; deve ser informado.</source>
        <translation>¡Atención! El campo &quot;ICMS Interno del Destino&quot; del grupo &quot;Parámetros Sustitución Tributaria&quot; de la pestaña &quot;General&quot; debe ser informado.</translation>
    </message>
    <message>
        <source>Grupo ICMS</source>
        <translation>Grupo ICMS</translation>
    </message>
    <message>
        <source>Grupo ICMS:</source>
        <translation>Grupo ICMS:</translation>
    </message>
    <message>
        <source>Categoria</source>
        <translation>Categoría</translation>
    </message>
    <message>
        <source>CFOP</source>
        <translation>CFOP</translation>
    </message>
    <message>
        <source>S.Tribut.</source>
        <translation>S.Tribut.</translation>
    </message>
    <message>
        <source>Alíquota</source>
        <translation>Alícuota</translation>
    </message>
    <message>
        <source>Redução</source>
        <translation>Reducción</translation>
    </message>
    <message>
        <source>Comissão</source>
        <translation>Comisión</translation>
    </message>
    <message>
        <source>A Receber</source>
        <translation>A Cobrar</translation>
    </message>
    <message>
        <source>Estoque</source>
        <translation>Stock</translation>
    </message>
    <message>
        <source>Observação</source>
        <translation>Observación</translation>
    </message>
    <message>
        <source>Destino:</source>
        <translation>Destino:</translation>
    </message>
    <message>
        <source>Impostos Agregados</source>
        <translation>Impuestos Agregados</translation>
    </message>
    <message>
        <source>Ordem</source>
        <translation>Orden</translation>
    </message>
    <message>
        <source>Tipo Imposto</source>
        <translation>Tipo Impuesto</translation>
    </message>
    <message>
        <source>Nome</source>
        <translation>Nombre</translation>
    </message>
    <message>
        <source>Aliquota</source>
        <translation>Alícuota</translation>
    </message>
    <message>
        <source>Usuário: </source>
        <translation>Usuario: </translation>
    </message>
    <message>
        <source>%1 de %2</source>
        <translation>%1 de %2</translation>
    </message>
</context>
<context>
    <name>TF_Grupo_Icms_Detalhe_Copiar</name>
    <message>
        <source>Item Grupo ICMS já existe! Por favor, verifique!</source>
        <translation>¡Ítem Grupo ICMS ya existe! Por favor, ¡verifique!</translation>
    </message>
</context>
<context>
    <name>TF_Grupo_Icms_Item</name>
    <message>
        <source>Por favor informe um produto!</source>
        <translation>¡Por favor informe un producto!</translation>
    </message>
    <message>
        <source>.:: Advertência ::.</source>
        <translation>.:: Advertencia ::.</translation>
    </message>
    <message>
        <source>O produto informado não pertence a este Grupo de Icms!</source>
        <translation>¡El producto informado no pertenece a este Grupo de Icms!</translation>
    </message>
    <message>
        <source>Rubro</source>
        <translation>Rubro</translation>
    </message>
    <message>
        <source>Situação Tributária</source>
        <translation>Situación Tributaria</translation>
    </message>
    <message>
        <source>Valor ad rem ICMS</source>
        <translation>Valor ad rem ICMS</translation>
    </message>
    <message>
        <source>Alíquota</source>
        <translation>Alícuota</translation>
    </message>
    <message>
        <source>Redução ad rem ICMS</source>
        <translation>Reducción ad rem ICMS</translation>
    </message>
    <message>
        <source>Redução</source>
        <translation>Reducción</translation>
    </message>
    <message>
        <source>Por Litro</source>
        <translation>Por Litro</translation>
    </message>
    <message>
        <source>É necessário informar a Situação Tributária do ICMS</source>
        <translation>Es necesario informar la Situación Tributaria del ICMS</translation>
    </message>
    <message>
        <source>Situação Tributária do ICMS informada não encontrada!</source>
        <translation>¡Situación Tributaria del ICMS informada no encontrada!</translation>
    </message>
    <message>
        <source>Conta Desativada!!</source>
        <translation>¡¡Cuenta Desactivada!!</translation>
    </message>
    <message>
        <source>Conta não permitida para Financeiro!!</source>
        <translation>¡¡Cuenta no permitida para Finanzas!!</translation>
    </message>
    <message>
        <source>Objeto de Custo não está Ativo!!</source>
        <translation>¡¡Objeto de Costo no está Activo!!</translation>
    </message>
    <message>
        <source>A Porcentagem da Aliquota não pode ser negativa. Verifique!</source>
        <translation>¡El Porcentaje de la Alícuota no puede ser negativo. Verifique!</translation>
    </message>
    <message>
        <source>Empresa não encontrada. Verifique!</source>
        <translation>Empresa no encontrada. ¡Verifique!</translation>
    </message>
    <message>
        <source>Espécie não encontrada, por favor, verifique!</source>
        <translation>Especie no encontrada, por favor, ¡verifique!</translation>
    </message>
    <message>
        <source>Fornecedor não encontrado. por favor, verifique!</source>
        <translation>Proveedor no encontrado. por favor, ¡verifique!</translation>
    </message>
    <message>
        <source>Conta Contábil não encontrada, por favor, verifique</source>
        <translation>Cuenta Contable no encontrada, por favor, verifique</translation>
    </message>
    <message>
        <source>Objeto Custo não encontrado, por favor, verifique!</source>
        <translation>Objeto Costo no encontrado, por favor, ¡verifique!</translation>
    </message>
</context>
<context>
    <name>TF_Grupo_Icms_Item_BeneficioFiscal</name>
    <message>
        <source>Empresa Local não cadastrada.</source>
        <translation>Empresa Local no registrada.</translation>
    </message>
    <message>
        <source>Espécie não cadastrada.</source>
        <translation>Especie no registrada.</translation>
    </message>
    <message>
        <source>Fornecedor não cadastrado.</source>
        <translation>Proveedor no registrado.</translation>
    </message>
    <message>
        <source>Histórico não cadastrado.</source>
        <translation>Histórico no registrado.</translation>
    </message>
    <message>
        <source>Conta Desativada!!</source>
        <translation>¡¡Cuenta Desactivada!!</translation>
    </message>
    <message>
        <source>Conta não permitida para Financeiro!!</source>
        <translation>¡¡Cuenta no permitida para Finanzas!!</translation>
    </message>
    <message>
        <source>Objeto de Custo não cadastrado!</source>
        <translation>¡Objeto de Costo no registrado!</translation>
    </message>
    <message>
        <source>Objeto de Custo não está Ativo!</source>
        <translation>¡Objeto de Costo no está Activo!</translation>
    </message>
    <message>
        <source>Atenção! Para o Grupo Icms &quot;%1&quot;, já existe Benefício Fiscal do &quot;%2&quot; cadastado para Empresa &quot;%3&quot; e UF &quot;%4&quot;.</source>
        <translation>¡Atención! Para el Grupo Icms &quot;%1&quot;, ya existe Beneficio Fiscal de &quot;%2&quot; registrado para la Empresa &quot;%3&quot; y UF &quot;%4&quot;.</translation>
    </message>
    <message>
        <source>Atenção! Para o Grupo Icms &quot;%1&quot;, já existe Benefício Fiscal do &quot;%2&quot; cadastado.</source>
        <translation>¡Atención! Para el Grupo Icms &quot;%1&quot;, ya existe Beneficio Fiscal de &quot;%2&quot; registrado.</translation>
    </message>
    <message>
        <source>Empresa não cadastrada.</source>
        <translation>Empresa no registrada.</translation>
    </message>
    <message>
        <source>O campo Benefício Fiscal deve ser informado!</source>
        <translation>¡El campo Beneficio Fiscal debe ser informado!</translation>
    </message>
    <message>
        <source>O campo Empresa deve ser informado!</source>
        <translation>¡El campo Empresa debe ser informado!</translation>
    </message>
    <message>
        <source>O valor do campo Alíquota deve ser maior que 0(zero)!</source>
        <translation>¡El valor del campo Alícuota debe ser mayor que 0(cero)!</translation>
    </message>
    <message>
        <source>O valor do campo Alíquota não por ser maior que 100%!</source>
        <translation>¡El valor del campo Alícuota no puede ser mayor que 100%!</translation>
    </message>
    <message>
        <source>O campo Decreto deve ser informado!</source>
        <translation>¡El campo Decreto debe ser informado!</translation>
    </message>
    <message>
        <source>O valor do campo Alíquota Custo ICMS deve ser maior que 0 (zero)!</source>
        <translation>¡El valor del campo Alícuota Costo ICMS debe ser mayor que 0 (cero)!</translation>
    </message>
    <message>
        <source>O valor do campo Alíquota Custo ICMS não por ser maior que 100%!</source>
        <translation>¡El valor del campo Alícuota Costo ICMS no puede ser mayor que 100%!</translation>
    </message>
    <message>
        <source>O valor do campo Alíquota Retenção deve ser maior que zero(0)!</source>
        <translation>¡El valor del campo Alícuota Retención debe ser mayor que cero(0)!</translation>
    </message>
    <message>
        <source>O valor do campo Alíquota Retenção não por ser maior que 100%!</source>
        <translation>¡El valor del campo Alícuota Retención no puede ser mayor que 100%!</translation>
    </message>
    <message>
        <source>O campo Empresa Local deve ser informado!</source>
        <translation>¡El campo Empresa Local debe ser informado!</translation>
    </message>
    <message>
        <source>O campo Espécie deve ser informado!</source>
        <translation>¡El campo Especie debe ser informado!</translation>
    </message>
    <message>
        <source>O campo Fornecedor deve ser informado!</source>
        <translation>¡El campo Proveedor debe ser informado!</translation>
    </message>
    <message>
        <source>O campo Conta Contábil deve ser informado!</source>
        <translation>¡El campo Cuenta Contable debe ser informado!</translation>
    </message>
    <message>
        <source>O campo Código Ajuste Doc. Fiscal da Apuração e EFD deve ser informado!</source>
        <translation>¡El campo Código Ajuste Doc. Fiscal de Apuración y EFD debe ser informado!</translation>
    </message>
    <message>
        <source>O campo Código Ajuste Apuração ICMS da Apuração e EFD deve ser informado!</source>
        <translation>¡El campo Código Ajuste Apuración ICMS de Apuración y EFD debe ser informado!</translation>
    </message>
    <message>
        <source>O campo Histórico da Apuração e EFD deve ser informado!</source>
        <translation>¡El campo Histórico de Apuración y EFD debe ser informado!</translation>
    </message>
    <message>
        <source>O campo Observação da Apuração e EFD deve ser informado!</source>
        <translation>¡El campo Observación de Apuración y EFD debe ser informado!</translation>
    </message>
    <message>
        <source>Benefício Fiscal não cadastrado.</source>
        <translation>Beneficio Fiscal no registrado.</translation>
    </message>
</context>
</TS>

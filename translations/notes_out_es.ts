<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es" sourcelanguage="pt_BR">
<context>
    <name>TCF_Frete_CTRC_Nota</name>
    <message>
        <source>Frete CTRC - Notas Fiscais Transportadas</source>
        <translation>Flete CTRC - Notas Fiscales Transportadas</translation>
    </message>
    <message>
        <source>  Espécie  </source>
        <translation>  Especie  </translation>
    </message>
    <message>
        <source>NFe</source>
        <translation>NFe</translation>
    </message>
    <message>
        <source>NF Modelo 1A</source>
        <translation>NF Modelo 1A</translation>
    </message>
    <message>
        <source>Nota Fiscal Própria</source>
        <translation>Nota Fiscal Propia</translation>
    </message>
    <message>
        <source>Nota Própria</source>
        <translation>Nota Propia</translation>
    </message>
    <message>
        <source>Nota Saída</source>
        <translation>Nota Salida</translation>
    </message>
    <message>
        <source>Nota de Terceiros</source>
        <translation>Nota de Terceros</translation>
    </message>
    <message>
        <source>Chave Acesso NFe</source>
        <translation>Clave Acceso NFe</translation>
    </message>
    <message>
        <source>Data Emissão</source>
        <translation>Fecha Emisión</translation>
    </message>
    <message>
        <source>CFOP</source>
        <translation>CFOP</translation>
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
        <source>BC Cálculo ICMS</source>
        <translation>Base Cálculo ICMS</translation>
    </message>
    <message>
        <source>ICMS</source>
        <translation>ICMS</translation>
    </message>
    <message>
        <source>BC Cálculo ICMS ST</source>
        <translation>Base Cálculo ICMS ST</translation>
    </message>
    <message>
        <source>ICMS ST</source>
        <translation>ICMS ST</translation>
    </message>
    <message>
        <source>Total Produtos</source>
        <translation>Total Productos</translation>
    </message>
    <message>
        <source>Total NF</source>
        <translation>Total NF</translation>
    </message>
</context>
<context>
    <name>TCF_Fretes_CTRC</name>
    <message>
        <source>Conhecimento de Transportes Rodoviário de Cargas</source>
        <translation>Conocimiento de Transporte Vial de Cargas</translation>
    </message>
    <message>
        <source>Empresa</source>
        <translation>Empresa</translation>
    </message>
    <message>
        <source>Periodo</source>
        <translation>Periodo</translation>
    </message>
    <message>
        <source>Situação</source>
        <translation>Situación</translation>
    </message>
    <message>
        <source>Pendentes</source>
        <translation>Pendientes</translation>
    </message>
    <message>
        <source>Impressos</source>
        <translation>Impresos</translation>
    </message>
    <message>
        <source>Cancelados</source>
        <translation>Cancelados</translation>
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
        <source>Remetente</source>
        <translation>Remitente</translation>
    </message>
    <message>
        <source>Destinatário</source>
        <translation>Destinatario</translation>
    </message>
    <message>
        <source>Peso Frete</source>
        <translation>Peso Flete</translation>
    </message>
    <message>
        <source>Valor Total</source>
        <translation>Valor Total</translation>
    </message>
    <message>
        <source>Tipo</source>
        <translation>Tipo</translation>
    </message>
    <message>
        <source>Romaneio</source>
        <translation>Romaneo</translation>
    </message>
    <message>
        <source>Imprime o Frete</source>
        <translation>Imprime el Flete</translation>
    </message>
    <message>
        <source>&amp;Visualiza</source>
        <translation>&amp;Visualiza</translation>
    </message>
    <message>
        <source>Visualiza o frete</source>
        <translation>Visualiza el flete</translation>
    </message>
    <message>
        <source>&amp;Cancelar</source>
        <translation>&amp;Cancelar</translation>
    </message>
    <message>
        <source>&amp;Liberar</source>
        <translation>&amp;Liberar</translation>
    </message>
    <message>
        <source>&amp;Manifesto</source>
        <translation>&amp;Manifiesto</translation>
    </message>
    <message>
        <source>&amp;Imprime Manifesto</source>
        <translation>&amp;Imprime Manifiesto</translation>
    </message>
    <message>
        <source>Imprime relatório de conferência</source>
        <translation>Imprime informe de conferencia</translation>
    </message>
    <message>
        <source>Libera&amp;r p/ Emissão</source>
        <translation>Libera&amp;r p/ Emisión</translation>
    </message>
    <message>
        <source>Libera&amp;r p/ Alteração</source>
        <translation>Libera&amp;r p/ Alteración</translation>
    </message>
</context>
<context>
    <name>TCF_Fretes_CTRC_Detalhe</name>
    <message>
        <source>Detalhes Fretes</source>
        <translation>Detalles Fletes</translation>
    </message>
    <message>
        <source>&amp;CTRC</source>
        <translation>&amp;CTRC</translation>
    </message>
    <message>
        <source>Dados Adicionais</source>
        <translation>Datos Adicionales</translation>
    </message>
    <message>
        <source>&amp;Nota Fiscal Transportada</source>
        <translation>&amp;Nota Fiscal Transportada</translation>
    </message>
    <message>
        <source>Chave</source>
        <translation>Clave</translation>
    </message>
    <message>
        <source>N.° do CTRC</source>
        <translation>N.° del CTRC</translation>
    </message>
    <message>
        <source>Formulário</source>
        <translation>Formulario</translation>
    </message>
    <message>
        <source>Série</source>
        <translation>Serie</translation>
    </message>
    <message>
        <source>Data de Emissão</source>
        <translation>Fecha de Emisión</translation>
    </message>
    <message>
        <source>Data de Retorno</source>
        <translation>Fecha de Retorno</translation>
    </message>
    <message>
        <source>Data Previsão Entrega</source>
        <translation>Fecha Prevista Entrega</translation>
    </message>
    <message>
        <source>Frete</source>
        <translation>Flete</translation>
    </message>
    <message>
        <source>Pago</source>
        <translation>Pagado</translation>
    </message>
    <message>
        <source>A Pagar</source>
        <translation>A Pagar</translation>
    </message>
    <message>
        <source>Outros</source>
        <translation>Otros</translation>
    </message>
    <message>
        <source>Tipo de Frete </source>
        <translation>Tipo de Flete </translation>
    </message>
    <message>
        <source>Carne</source>
        <translation>Carne</translation>
    </message>
    <message>
        <source>Farinha</source>
        <translation>Harina</translation>
    </message>
    <message>
        <source>Sebo</source>
        <translation>Sebo</translation>
    </message>
    <message>
        <source>Tipo Viagem</source>
        <translation>Tipo Viaje</translation>
    </message>
    <message>
        <source>Ida</source>
        <translation>Ida</translation>
    </message>
    <message>
        <source>Volta</source>
        <translation>Vuelta</translation>
    </message>
    <message>
        <source>Tipo Serviço</source>
        <translation>Tipo Servicio</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>Normal</translation>
    </message>
    <message>
        <source>Subcontratação</source>
        <translation>Subcontratación</translation>
    </message>
    <message>
        <source> Remetente </source>
        <translation> Remitente </translation>
    </message>
    <message>
        <source>Entidade</source>
        <translation>Entidad</translation>
    </message>
    <message>
        <source>Endereço</source>
        <translation>Dirección</translation>
    </message>
    <message>
        <source>CNPJ / IE</source>
        <translation>CNPJ / IE</translation>
    </message>
    <message>
        <source>Pr. Rural</source>
        <translation>Pr. Rural</translation>
    </message>
    <message>
        <source> Destinatário </source>
        <translation> Destinatario </translation>
    </message>
    <message>
        <source>Cidade</source>
        <translation>Ciudad</translation>
    </message>
    <message>
        <source> Veículo </source>
        <translation> Vehículo </translation>
    </message>
    <message>
        <source>Transportadora</source>
        <translation>Transportadora</translation>
    </message>
    <message>
        <source>Cód. Veículo</source>
        <translation>Cód. Vehículo</translation>
    </message>
    <message>
        <source>Marca</source>
        <translation>Marca</translation>
    </message>
    <message>
        <source>Placa</source>
        <translation>Placa</translation>
    </message>
    <message>
        <source>Placa Carreta</source>
        <translation>Placa Remolque</translation>
    </message>
    <message>
        <source>UF</source>
        <translation>UF</translation>
    </message>
    <message>
        <source>Motorista</source>
        <translation>Conductor</translation>
    </message>
    <message>
        <source>Viagem</source>
        <translation>Viaje</translation>
    </message>
    <message>
        <source>...</source>
        <translation>...</translation>
    </message>
    <message>
        <source> Composição do Frete </source>
        <translation> Composición del Flete </translation>
    </message>
    <message>
        <source>Frete Peso/Vol</source>
        <translation>Flete Peso/Vol</translation>
    </message>
    <message>
        <source>Preço Frete</source>
        <translation>Precio Flete</translation>
    </message>
    <message>
        <source>Valor / Tonelada</source>
        <translation>Valor / Tonelada</translation>
    </message>
    <message>
        <source>Valor do Frete</source>
        <translation>Valor del Flete</translation>
    </message>
    <message>
        <source>Sec/Cat</source>
        <translation>Sec/Cat</translation>
    </message>
    <message>
        <source>Despesas</source>
        <translation>Gastos</translation>
    </message>
    <message>
        <source>Pedágio</source>
        <translation>Peaje</translation>
    </message>
    <message>
        <source>Base de Cálculo</source>
        <translation>Base de Cálculo</translation>
    </message>
    <message>
        <source>Alíquota</source>
        <translation>Alícuota</translation>
    </message>
    <message>
        <source>Valor do ICMS</source>
        <translation>Valor del ICMS</translation>
    </message>
    <message>
        <source>Total Prestação</source>
        <translation>Total Prestación</translation>
    </message>
    <message>
        <source>Sit. Trib. ICMS</source>
        <translation>Sit. Trib. ICMS</translation>
    </message>
    <message>
        <source>Aliquota Red</source>
        <translation>Alícuota Red</translation>
    </message>
    <message>
        <source>CFOP</source>
        <translation>CFOP</translation>
    </message>
    <message>
        <source>Consignatário</source>
        <translation>Consignatario</translation>
    </message>
    <message>
        <source>Local de Coleta</source>
        <translation>Lugar de Recogida</translation>
    </message>
    <message>
        <source>Local da Entrega</source>
        <translation>Lugar de Entrega</translation>
    </message>
    <message>
        <source>Observações</source>
        <translation>Observaciones</translation>
    </message>
    <message>
        <source>Observação Padrão</source>
        <translation>Observación Estándar</translation>
    </message>
    <message>
        <source>Insere Observação Padrão (F8)</source>
        <translation>Inserta Observación Estándar (F8)</translation>
    </message>
    <message>
        <source>Condições Especiais</source>
        <translation>Condiciones Especiales</translation>
    </message>
    <message>
        <source>Condições Especiais de Transpoortes</source>
        <translation>Condiciones Especiales de Transporte</translation>
    </message>
    <message>
        <source>Seguradora</source>
        <translation>Aseguradora</translation>
    </message>
    <message>
        <source>Nr. RNTRC</source>
        <translation>Nr. RNTRC</translation>
    </message>
    <message>
        <source>Nr. Apólice</source>
        <translation>Nr. Póliza</translation>
    </message>
    <message>
        <source>Averbação</source>
        <translation>Endoso</translation>
    </message>
    <message>
        <source>Responsável Seguro</source>
        <translation>Responsable Seguro</translation>
    </message>
    <message>
        <source> Mercadoria Transportada </source>
        <translation> Mercadería Transportada </translation>
    </message>
    <message>
        <source>Natureza da Carga</source>
        <translation>Naturaleza de la Carga</translation>
    </message>
    <message>
        <source>Quantidade</source>
        <translation>Cantidad</translation>
    </message>
    <message>
        <source>Espécie</source>
        <translation>Especie</translation>
    </message>
    <message>
        <source>Peso (Kg)</source>
        <translation>Peso (Kg)</translation>
    </message>
    <message>
        <source>M³ / L</source>
        <translation>M³ / L</translation>
    </message>
    <message>
        <source>Valor da Mercadoria</source>
        <translation>Valor de la Mercadería</translation>
    </message>
    <message>
        <source>Unidade Medida</source>
        <translation>Unidad Medida</translation>
    </message>
    <message>
        <source>Dados Notas Fiscais Transportadas</source>
        <translation>Datos Notas Fiscales Transportadas</translation>
    </message>
    <message>
        <source>Inclui</source>
        <translation>Incluye</translation>
    </message>
    <message>
        <source>Inclui Itens Pedido</source>
        <translation>Incluye Ítems Pedido</translation>
    </message>
    <message>
        <source>Altera</source>
        <translation>Altera</translation>
    </message>
    <message>
        <source>Altera Itens Pedido</source>
        <translation>Altera Ítems Pedido</translation>
    </message>
    <message>
        <source>Exclui</source>
        <translation>Excluye</translation>
    </message>
    <message>
        <source>Exclui Itens Pedido</source>
        <translation>Excluye Ítems Pedido</translation>
    </message>
    <message>
        <source>Tipo Nota</source>
        <translation>Tipo Nota</translation>
    </message>
    <message>
        <source>Chave de Acesso</source>
        <translation>Clave de Acceso</translation>
    </message>
    <message>
        <source>Documento</source>
        <translation>Documento</translation>
    </message>
    <message>
        <source>Data Emissão</source>
        <translation>Fecha Emisión</translation>
    </message>
    <message>
        <source>Total Produtos</source>
        <translation>Total Productos</translation>
    </message>
    <message>
        <source>Total Nota</source>
        <translation>Total Nota</translation>
    </message>
</context>
<context>
    <name>TCF_Fretes_CTRC_Titulo</name>
    <message>
        <source>Informações para o Título</source>
        <translation>Informaciones para el Título</translation>
    </message>
    <message>
        <source>Título a Pagar</source>
        <translation>Título a Pagar</translation>
    </message>
    <message>
        <source>Conta Contábil</source>
        <translation>Cuenta Contable</translation>
    </message>
    <message>
        <source>Objeto de Custo</source>
        <translation>Objeto de Costo</translation>
    </message>
    <message>
        <source>Observação</source>
        <translation>Observación</translation>
    </message>
    <message>
        <source>Vencimento</source>
        <translation>Vencimiento</translation>
    </message>
    <message>
        <source>Título a Receber</source>
        <translation>Título a Cobrar</translation>
    </message>
    <message>
        <source>Espécie Cobrança</source>
        <translation>Especie Cobranza</translation>
    </message>
    <message>
        <source>Empenho</source>
        <translation>Compromiso</translation>
    </message>
    <message>
        <source>Nota de Entrada</source>
        <translation>Nota de Entrada</translation>
    </message>
</context>
<context>
    <name>TCF_GerarFrete</name>
    <message>
        <source>Gerar Frete</source>
        <translation>Generar Flete</translation>
    </message>
    <message>
        <source>Remetente</source>
        <translation>Remitente</translation>
    </message>
    <message>
        <source>Entidade</source>
        <translation>Entidad</translation>
    </message>
    <message>
        <source>UF</source>
        <translation>UF</translation>
    </message>
    <message>
        <source>Composição do Frete</source>
        <translation>Composición del Flete</translation>
    </message>
    <message>
        <source>Pago</source>
        <translation>Pagado</translation>
    </message>
    <message>
        <source>A Pagar</source>
        <translation>A Pagar</translation>
    </message>
    <message>
        <source>Preço Frete</source>
        <translation>Precio Flete</translation>
    </message>
    <message>
        <source>Tipo Frete</source>
        <translation>Tipo Flete</translation>
    </message>
    <message>
        <source>Valor / Tonelada</source>
        <translation>Valor / Tonelada</translation>
    </message>
    <message>
        <source>Natureza Carga</source>
        <translation>Naturaleza Carga</translation>
    </message>
    <message>
        <source>Peso Notas</source>
        <translation>Peso Notas</translation>
    </message>
    <message>
        <source>Qtde Itens</source>
        <translation>Cant. Ítems</translation>
    </message>
    <message>
        <source>Considerar Peso</source>
        <translation>Considerar Peso</translation>
    </message>
    <message>
        <source>Transportadora</source>
        <translation>Transportadora</translation>
    </message>
    <message>
        <source>Carne</source>
        <translation>Carne</translation>
    </message>
    <message>
        <source>Farinha</source>
        <translation>Harina</translation>
    </message>
    <message>
        <source>Sebo</source>
        <translation>Sebo</translation>
    </message>
    <message>
        <source>Observações</source>
        <translation>Observaciones</translation>
    </message>
    <message>
        <source>Observação Padrão</source>
        <translation>Observación Estándar</translation>
    </message>
    <message>
        <source>Insere Observação Padrão (F8)</source>
        <translation>Inserta Observación Estándar (F8)</translation>
    </message>
    <message>
        <source>Observação Transporte</source>
        <translation>Observación Transporte</translation>
    </message>
    <message>
        <source>Insere Observação de Transporte</source>
        <translation>Inserta Observación de Transporte</translation>
    </message>
</context>
<context>
    <name>TCF_ManifestoCarga</name>
    <message>
        <source>Emissão de Manifesto Carga </source>
        <translation>Emisión de Manifiesto de Carga </translation>
    </message>
    <message>
        <source>Empresa</source>
        <translation>Empresa</translation>
    </message>
    <message>
        <source>Situação</source>
        <translation>Situación</translation>
    </message>
    <message>
        <source>Geradas</source>
        <translation>Generadas</translation>
    </message>
    <message>
        <source>Impressos</source>
        <translation>Impresos</translation>
    </message>
    <message>
        <source>Cancelados</source>
        <translation>Cancelados</translation>
    </message>
    <message>
        <source>Manifesto</source>
        <translation>Manifiesto</translation>
    </message>
    <message>
        <source>Número Frete</source>
        <translation>Número Flete</translation>
    </message>
    <message>
        <source>Data Emissão</source>
        <translation>Fecha Emisión</translation>
    </message>
    <message>
        <source>Remetente</source>
        <translation>Remitente</translation>
    </message>
    <message>
        <source>Destinatário</source>
        <translation>Destinatario</translation>
    </message>
    <message>
        <source>Valor Total</source>
        <translation>Valor Total</translation>
    </message>
    <message>
        <source>Imprime o Manifesto</source>
        <translation>Imprime el Manifiesto</translation>
    </message>
    <message>
        <source>Cancelar</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Liberar</source>
        <translation>Liberar</translation>
    </message>
</context>
<context>
    <name>TCF_ManifestoCargaDetalhe</name>
    <message>
        <source>Manifesto Carga Detalhe</source>
        <translation>Manifiesto Carga Detalle</translation>
    </message>
    <message>
        <source>Número Manifesto</source>
        <translation>Número Manifiesto</translation>
    </message>
    <message>
        <source>Data Emissão</source>
        <translation>Fecha Emisión</translation>
    </message>
    <message>
        <source>Frete CTRC</source>
        <translation>Flete CTRC</translation>
    </message>
    <message>
        <source>Adiciona Notas (F8)</source>
        <translation>Agrega Notas (F8)</translation>
    </message>
    <message>
        <source>Adiciona as notas do frete</source>
        <translation>Agrega las notas del flete</translation>
    </message>
    <message>
        <source>Observação</source>
        <translation>Observación</translation>
    </message>
    <message>
        <source>&amp;Exclui</source>
        <translation>&amp;Excluye</translation>
    </message>
    <message>
        <source>Exclui Registro</source>
        <translation>Excluye Registro</translation>
    </message>
    <message>
        <source>Nota Fiscal</source>
        <translation>Nota Fiscal</translation>
    </message>
    <message>
        <source>Valor Total</source>
        <translation>Valor Total</translation>
    </message>
    <message>
        <source>Cliente</source>
        <translation>Cliente</translation>
    </message>
</context>
<context>
    <name>TCF_Nota_Avulsa</name>
    <message>
        <source>Nota Fiscal de Saída Manual</source>
        <translation>Nota Fiscal de Salida Manual</translation>
    </message>
    <message>
        <source>Empresa</source>
        <translation>Empresa</translation>
    </message>
    <message>
        <source>Período</source>
        <translation>Período</translation>
    </message>
    <message>
        <source>Situação</source>
        <translation>Situación</translation>
    </message>
    <message>
        <source>Mod.</source>
        <translation>Mod.</translation>
    </message>
    <message>
        <source>Esp.</source>
        <translation>Esp.</translation>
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
        <source>Modo</source>
        <translation>Modo</translation>
    </message>
    <message>
        <source>Categoria</source>
        <translation>Categoría</translation>
    </message>
    <message>
        <source>Destinatário</source>
        <translation>Destinatario</translation>
    </message>
    <message>
        <source>Razão Social</source>
        <translation>Razón Social</translation>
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
        <source>Valor Total</source>
        <translation>Valor Total</translation>
    </message>
    <message>
        <source>Criação</source>
        <translation>Creación</translation>
    </message>
    <message>
        <source>&amp;Localiza</source>
        <translation>&amp;Localiza</translation>
    </message>
    <message>
        <source>e&amp;Doc</source>
        <translation>e&amp;Doc</translation>
    </message>
    <message>
        <source>Localiza</source>
        <translation>Localiza</translation>
    </message>
    <message>
        <source>eDoc</source>
        <translation>eDoc</translation>
    </message>
</context>
<context>
    <name>TCF_Nota_Avulsa_Detalhe</name>
    <message>
        <source>Nota Fiscal de Saída Manual - Detalhe</source>
        <translation type="vanished">Nota Fiscal de Salida Manual - Detalle</translation>
    </message>
    <message>
        <source>&amp;Nota</source>
        <translation type="vanished">&amp;Nota</translation>
    </message>
    <message>
        <source>&amp;Transporte</source>
        <translation type="vanished">&amp;Transporte</translation>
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
        <source>Categoria</source>
        <translation>Categoría</translation>
    </message>
    <message>
        <source>Destinatário</source>
        <translation>Destinatario</translation>
    </message>
    <message>
        <source>Pedido</source>
        <translation>Pedido</translation>
    </message>
    <message>
        <source>Condição Pagamento</source>
        <translation>Condición Pago</translation>
    </message>
    <message>
        <source>Propriedade Rural</source>
        <translation>Propiedad Rural</translation>
    </message>
    <message>
        <source>Total Produtos</source>
        <translation>Total Productos</translation>
    </message>
    <message>
        <source>Valor Total</source>
        <translation>Valor Total</translation>
    </message>
    <message>
        <source>Nota Impressa Manualmente</source>
        <translation>Nota Impresa Manualmente</translation>
    </message>
    <message>
        <source>Nota Referenciada</source>
        <translation>Nota Referenciada</translation>
    </message>
    <message>
        <source>Nota Referência</source>
        <translation type="vanished">Nota Referencia</translation>
    </message>
    <message>
        <source>Finalidade de Emissão</source>
        <translation>Finalidad de Emisión</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>Normal</translation>
    </message>
    <message>
        <source>Complemento</source>
        <translation>Complemento</translation>
    </message>
    <message>
        <source>Ajuste</source>
        <translation>Ajuste</translation>
    </message>
    <message>
        <source>Cupom Fiscal</source>
        <translation type="vanished">Cupón Fiscal</translation>
    </message>
    <message>
        <source>Equipamento ECF</source>
        <translation>Equipo ECF</translation>
    </message>
    <message>
        <source>Número Cupom</source>
        <translation>Número Cupón</translation>
    </message>
    <message>
        <source>Data Emissão Cupom</source>
        <translation>Fecha Emisión Cupón</translation>
    </message>
    <message>
        <source>Embarque</source>
        <translation>Embarque</translation>
    </message>
    <message>
        <source>Porto Embarque</source>
        <translation>Puerto Embarque</translation>
    </message>
    <message>
        <source>Observações do Corpo</source>
        <translation>Observaciones del Cuerpo</translation>
    </message>
    <message>
        <source>Observações Adicionais</source>
        <translation>Observaciones Adicionales</translation>
    </message>
    <message>
        <source>Transportadora</source>
        <translation>Transportadora</translation>
    </message>
    <message>
        <source>Espécie Volumes</source>
        <translation>Especie Volúmenes</translation>
    </message>
    <message>
        <source>Quantidade Volumes</source>
        <translation>Cantidad Volúmenes</translation>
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
        <source>Placa</source>
        <translation type="vanished">Placa</translation>
    </message>
    <message>
        <source>Detalhes da Nota Fiscal de Saída Manual</source>
        <translation>Detalles de la Nota Fiscal de Salida Manual</translation>
    </message>
    <message>
        <source>Fec&amp;har</source>
        <translation>Cer&amp;rar</translation>
    </message>
    <message>
        <source>Efetua o Fechamento da Nota Fiscal</source>
        <translation>Efectúa el cierre de la nota fiscal</translation>
    </message>
    <message>
        <source>Cance&amp;la</source>
        <translation>Cance&amp;la</translation>
    </message>
    <message>
        <source>Efetua o Cancelamento da Nota Fiscal</source>
        <translation>Efectúa la anulación de la nota fiscal</translation>
    </message>
    <message>
        <source>Fecha&amp;r</source>
        <translation>Cerra&amp;r</translation>
    </message>
    <message>
        <source>Espécie / Série</source>
        <translation>Especie / Serie</translation>
    </message>
    <message>
        <source>a</source>
        <translation>a</translation>
    </message>
    <message>
        <source>Chave de Acesso</source>
        <translation>Clave de Acceso</translation>
    </message>
    <message>
        <source>Código Atividade</source>
        <translation>Código Actividad</translation>
    </message>
    <message>
        <source>Corpo da Nota</source>
        <translation>Cuerpo de la Nota</translation>
    </message>
    <message>
        <source>Transportador/Volumes</source>
        <translation>Transportista/Volúmenes</translation>
    </message>
    <message>
        <source>Itens</source>
        <translation>Ítems</translation>
    </message>
    <message>
        <source>Títulos</source>
        <translation>Títulos</translation>
    </message>
    <message>
        <source>Tributação</source>
        <translation>Tributación</translation>
    </message>
    <message>
        <source>Divergências</source>
        <translation>Divergencias</translation>
    </message>
    <message>
        <source>Documentos Referenciados</source>
        <translation>Documentos Referenciados</translation>
    </message>
    <message>
        <source>Container</source>
        <translation>Contenedor</translation>
    </message>
    <message>
        <source>Moeda</source>
        <translation>Moneda</translation>
    </message>
    <message>
        <source>Data Saída</source>
        <translation>Fecha Salida</translation>
    </message>
    <message>
        <source>Data Emissão</source>
        <translation>Fecha Emisión</translation>
    </message>
    <message>
        <source>Frete</source>
        <translation>Flete</translation>
    </message>
    <message>
        <source>Valor IPI</source>
        <translation>Valor IPI</translation>
    </message>
    <message>
        <source>Alíquota Frete</source>
        <translation>Alícuota Flete</translation>
    </message>
    <message>
        <source>Despesas Acessórias</source>
        <translation>Gastos Accesorios</translation>
    </message>
    <message>
        <source>Valor ICMS ST</source>
        <translation>Valor ICMS ST</translation>
    </message>
    <message>
        <source>Desconto</source>
        <translation>Descuento</translation>
    </message>
    <message>
        <source>Espécie Cobrança</source>
        <translation>Especie Cobranza</translation>
    </message>
    <message>
        <source>Selo Fiscal</source>
        <translation>Sello Fiscal</translation>
    </message>
    <message>
        <source>Cupom Fiscal Referenciado</source>
        <translation>Cupón Fiscal Referenciado</translation>
    </message>
    <message>
        <source>Modalidade Frete</source>
        <translation>Modalidad Flete</translation>
    </message>
    <message>
        <source>Pesagem</source>
        <translation>Pesaje</translation>
    </message>
    <message>
        <source>Placa / UF</source>
        <translation>Placa / UF</translation>
    </message>
    <message>
        <source>Item</source>
        <translation>Ítem</translation>
    </message>
    <message>
        <source>Descrição</source>
        <translation>Descripción</translation>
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
        <source>Valor Unit. Pauta</source>
        <translation>Valor Unit. Pauta</translation>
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
        <source>CFOP</source>
        <translation>CFOP</translation>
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
        <source>IPI</source>
        <translation>IPI</translation>
    </message>
    <message>
        <source>ICMS</source>
        <translation>ICMS</translation>
    </message>
    <message>
        <source>Redução</source>
        <translation>Reducción</translation>
    </message>
    <message>
        <source>Esp.</source>
        <translation>Esp.</translation>
    </message>
    <message>
        <source>Título</source>
        <translation>Título</translation>
    </message>
    <message>
        <source>Cliente</source>
        <translation>Cliente</translation>
    </message>
    <message>
        <source>Empenho</source>
        <translation>Compromiso</translation>
    </message>
    <message>
        <source>Vencimento</source>
        <translation>Vencimiento</translation>
    </message>
    <message>
        <source>Venc. Original</source>
        <translation>Venc. Original</translation>
    </message>
    <message>
        <source>Valor</source>
        <translation>Valor</translation>
    </message>
    <message>
        <source>Data Baixa</source>
        <translation>Fecha Baja</translation>
    </message>
    <message>
        <source>Valor Baixa</source>
        <translation>Valor Baja</translation>
    </message>
    <message>
        <source>Natureza Operação</source>
        <translation>Naturaleza Operación</translation>
    </message>
    <message>
        <source>Tipo Imposto</source>
        <translation>Tipo Impuesto</translation>
    </message>
    <message>
        <source>Tipo Tributação</source>
        <translation>Tipo Tributación</translation>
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
        <source>Imposto Debitado</source>
        <translation>Impuesto Debitado</translation>
    </message>
    <message>
        <source>Re&amp;processar</source>
        <translation>Re&amp;procesar</translation>
    </message>
    <message>
        <source>Exclui Tributação e Gera Novamente</source>
        <translation>Elimina la tributación y la genera nuevamente</translation>
    </message>
    <message>
        <source>Valor A</source>
        <translation>Valor A</translation>
    </message>
    <message>
        <source>Valor B</source>
        <translation>Valor B</translation>
    </message>
    <message>
        <source>Modelo</source>
        <translation>Modelo</translation>
    </message>
    <message>
        <source>Tipo</source>
        <translation>Tipo</translation>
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
        <source>Valor </source>
        <translation>Valor </translation>
    </message>
    <message>
        <source>Número OS</source>
        <translation>Número OS</translation>
    </message>
    <message>
        <source>Número Container</source>
        <translation>Número Contenedor</translation>
    </message>
    <message>
        <source>Tipo Container</source>
        <translation>Tipo Contenedor</translation>
    </message>
    <message>
        <source>M&amp;odifica</source>
        <translation>M&amp;odifica</translation>
    </message>
    <message>
        <source>E&amp;xclui</source>
        <translation>E&amp;limina</translation>
    </message>
    <message>
        <source>&amp;Adiciona</source>
        <translation>&amp;Añade</translation>
    </message>
    <message>
        <source>Adiciona Item</source>
        <translation>Añade un ítem</translation>
    </message>
    <message>
        <source>&amp;Modifica</source>
        <translation>&amp;Modifica</translation>
    </message>
    <message>
        <source>Modifica Item</source>
        <translation>Modifica el ítem</translation>
    </message>
    <message>
        <source>&amp;Exclui</source>
        <translation>&amp;Elimina</translation>
    </message>
    <message>
        <source>Exclui Item</source>
        <translation>Elimina el ítem</translation>
    </message>
    <message>
        <source>Data Liquidação</source>
        <translation>Fecha Liquidación</translation>
    </message>
    <message>
        <source>Tipo Baixa</source>
        <translation>Tipo Baja</translation>
    </message>
    <message>
        <source>A&amp;diciona</source>
        <translation>A&amp;ñade</translation>
    </message>
    <message>
        <source>Adiciona Título</source>
        <translation>Añade un título</translation>
    </message>
    <message>
        <source>Modifica Título</source>
        <translation>Modifica el título</translation>
    </message>
    <message>
        <source>Exclui Título</source>
        <translation>Elimina el título</translation>
    </message>
    <message>
        <source>Adi&amp;ciona</source>
        <translation>Aña&amp;de</translation>
    </message>
    <message>
        <source>Modi&amp;fica</source>
        <translation>Modi&amp;fica</translation>
    </message>
    <message>
        <source>Exclu&amp;i</source>
        <translation>Elim&amp;ina</translation>
    </message>
    <message>
        <source>Inclui Item</source>
        <translation>Incluye un ítem</translation>
    </message>
    <message>
        <source>Altera Item</source>
        <translation>Modifica el ítem</translation>
    </message>
</context>
<context>
    <name>TCF_Nota_Faturada_CTRC</name>
    <message>
        <source>Opções</source>
        <translation>Opciones</translation>
    </message>
    <message>
        <source>Editar CTRC</source>
        <translation>Editar CTRC</translation>
    </message>
    <message>
        <source>Gerar CTRC</source>
        <translation>Generar CTRC</translation>
    </message>
</context>
<context>
    <name>TF_Frete_CTRC_Nota</name>
    <message>
        <source>Não é possível inserir a nota com a espécie informada, pois já existe(m) nota(s) cadastras com a espécie </source>
        <translation>No es posible insertar la nota con la especie informada, pues ya existe(n) nota(s) registrada(s) con la especie </translation>
    </message>
    <message>
        <source>Somente é possível inserir notas com a mesma espécie.</source>
        <translation>Solamente es posible insertar notas con la misma especie.</translation>
    </message>
</context>
<context>
    <name>TF_Fretes_CTRC</name>
    <message>
        <source>&apos;%1&apos; não é um valor numérico válido</source>
        <translation>&apos;%1&apos; no es un valor numérico válido</translation>
    </message>
    <message>
        <source>ATENÇÃO: É necessário selecionar o(s) frete(s) !</source>
        <translation>ATENCIÓN: ¡Es necesario seleccionar el(los) flete(s)!</translation>
    </message>
    <message>
        <source>Deseja excluir registro?</source>
        <translation>¿Desea excluir el registro?</translation>
    </message>
    <message>
        <source>É necessário Informar o número CTRC!</source>
        <translation>¡Es necesario informar el número CTRC!</translation>
    </message>
    <message>
        <source>É necessário Informar a data de Emissão!</source>
        <translation>¡Es necesario informar la fecha de emisión!</translation>
    </message>
    <message>
        <source>É necessário Informar o Local de Coleta!</source>
        <translation>¡Es necesario informar el lugar de recogida!</translation>
    </message>
    <message>
        <source>É necessário Informar o Valor da Fatura!</source>
        <translation>¡Es necesario informar el valor de la factura!</translation>
    </message>
    <message>
        <source>É necessário Informar o Local da Entrega!</source>
        <translation>¡Es necesario informar el lugar de entrega!</translation>
    </message>
    <message>
        <source>É necessário Informar dados do Remetente!</source>
        <translation>¡Es necesario informar datos del remitente!</translation>
    </message>
    <message>
        <source>É necessário Informar dados do Destinatário!</source>
        <translation>¡Es necesario informar datos del destinatario!</translation>
    </message>
    <message>
        <source>É necessário Informar a Situação Tributária do ICMS!</source>
        <translation>¡Es necesario informar la situación tributaria del ICMS!</translation>
    </message>
    <message>
        <source>É necessário informar o campo Alíquota de Redução!</source>
        <translation>¡Es necesario informar el campo alícuota de reducción!</translation>
    </message>
    <message>
        <source>É necessário Informar o CFOP.</source>
        <translation>Es necesario informar el CFOP.</translation>
    </message>
    <message>
        <source>É necessário Informar o campo Quem Paga do Frete!</source>
        <translation>¡Es necesario informar quién paga el flete!</translation>
    </message>
    <message>
        <source>É necessário Informar o campo Código Veículo!</source>
        <translation>¡Es necesario informar el código del vehículo!</translation>
    </message>
    <message>
        <source>Situação Tributária ICMS inexistente !</source>
        <translation>¡Situación tributaria ICMS inexistente!</translation>
    </message>
    <message>
        <source>O campo Entidade do Remetente não foi informado!</source>
        <translation>¡El campo entidad del remitente no fue informado!</translation>
    </message>
    <message>
        <source>O campo Entidade do Destinatário não foi informado!</source>
        <translation>¡El campo entidad del destinatario no fue informado!</translation>
    </message>
    <message>
        <source>O campo Natureza Carga não foi informado!</source>
        <translation>¡El campo naturaleza de la carga no fue informado!</translation>
    </message>
    <message>
        <source>O campo Local de Coleta não foi informado!</source>
        <translation>¡El campo lugar de recogida no fue informado!</translation>
    </message>
    <message>
        <source>O campo Local de Entrega não foi informado!</source>
        <translation>¡El campo lugar de entrega no fue informado!</translation>
    </message>
    <message>
        <source>O campo CFOP não foi informado!</source>
        <translation>¡El campo CFOP no fue informado!</translation>
    </message>
    <message>
        <source>Natureza de Operação inexistente !</source>
        <translation>¡Naturaleza de operación inexistente!</translation>
    </message>
    <message>
        <source>Esta viagem não possui a mesma placa e motorista informados no CTRC. Deseja Continuar? </source>
        <translation>Este viaje no tiene la misma placa y conductor informados en el CTRC. ¿Desea continuar? </translation>
    </message>
    <message>
        <source>É necessário cadastrar Registro Nacional de Transportadores(RNTRC) no cadastro de Bens!</source>
        <translation>¡Es necesario registrar el Registro Nacional de Transportistas (RNTRC) en el registro de bienes!</translation>
    </message>
    <message>
        <source>A Categoria de pedido dos parâmetros de venda referente a saídas de fretes está parametrizada para gerar o arquivo 70 do Sintegra,e está faltando informar alguns campos referente a nota fiscal transportada, essas informações são necessárias para geração do Sintegra. Deseja Continuar? </source>
        <translation>La categoría de pedido de los parámetros de venta para salidas de fletes está configurada para generar el archivo 70 del Sintegra y faltan algunos campos de la nota fiscal transportada, necesarios para generar el Sintegra. ¿Desea continuar? </translation>
    </message>
    <message>
        <source>Deseja Realmente Cancelar o CTRC ???</source>
        <translation>¿Desea realmente cancelar el CTRC?</translation>
    </message>
    <message>
        <source>Deseja Voltar o Frete para a Situação Pendente ???</source>
        <translation>¿Desea volver el flete a la situación pendiente?</translation>
    </message>
    <message>
        <source>Deseja Liberar o Frete para alteração ???</source>
        <translation>¿Desea liberar el flete para alteración?</translation>
    </message>
    <message>
        <source>Não é possível Alterar o CTRC, pois o CTRC já está autorizado!</source>
        <translation>¡No es posible alterar el CTRC, pues el CTRC ya está autorizado!</translation>
    </message>
    <message>
        <source>Não é possível liberar o CTRC para emissão, pois não há notas transportadas cadastradas!</source>
        <translation>¡No es posible liberar el CTRC para emisión, pues no hay notas transportadas registradas!</translation>
    </message>
    <message>
        <source>Não foi possível executar a impressão do(s) Conhecimento(s) de Transportes Rodoviário de Cargas!</source>
        <translation>¡No fue posible imprimir el(los) Conocimiento(s) de Transporte Vial de Cargas!</translation>
    </message>
    <message>
        <source>É necessário selecionar o(s) fretes !</source>
        <translation>¡Es necesario seleccionar el(los) flete(s)!</translation>
    </message>
    <message>
        <source>É necessário selecionar o frete !</source>
        <translation>¡Es necesario seleccionar el flete!</translation>
    </message>
    <message>
        <source>Os fretes selecionados não são da mesma classe de frete (coligada ou terceiros) do frete atual!</source>
        <translation>¡Los fletes seleccionados no son de la misma clase de flete (coligada o terceros) que el flete actual!</translation>
    </message>
    <message>
        <source>O frete não será impresso.</source>
        <translation>El flete no será impreso.</translation>
    </message>
    <message>
        <source>Processo Cancelado!</source>
        <translation>¡Proceso cancelado!</translation>
    </message>
    <message>
        <source>Objeto de custo do Titulo a Pagar/Nota Entrada não informado!</source>
        <translation>¡Objeto de costo del título a pagar/nota de entrada no informado!</translation>
    </message>
    <message>
        <source>Dados para o Titulo a Receber não informados!</source>
        <translation>¡Datos para el título a cobrar no informados!</translation>
    </message>
    <message>
        <source>Fornecedor Nota/Título não Configurado!</source>
        <translation>¡Proveedor nota/título no configurado!</translation>
    </message>
    <message>
        <source>Configure em Parâmetros Venda -&gt; Aba Frete -&gt; Entrada - CTRC</source>
        <translation>Configure en Parámetros Venta -&gt; Pestaña Flete -&gt; Entrada - CTRC</translation>
    </message>
    <message>
        <source>Atenção</source>
        <translation>Atención</translation>
    </message>
    <message>
        <source>&apos;&apos; não é um valor numérico válido</source>
        <translation>&apos;&apos; no es un valor numérico válido</translation>
    </message>
</context>
<context>
    <name>TF_Fretes_CTRC_Detalhe</name>
    <message>
        <source>Código preço frete inválido</source>
        <translation>Código precio flete inválido</translation>
    </message>
    <message>
        <source>A Natureza da Carga é de preenchimento Obrigatório!</source>
        <translation>¡La naturaleza de la carga es obligatoria!</translation>
    </message>
    <message>
        <source>U.F. do Remetente inexistente ou não Informado!</source>
        <translation>¡U.F. del remitente inexistente o no informada!</translation>
    </message>
    <message>
        <source>U.F. do Destinatário inexistente ou não Informado!</source>
        <translation>¡U.F. del destinatario inexistente o no informada!</translation>
    </message>
    <message>
        <source>Tipo de Frete(Pago/A Pagar) não Informado!</source>
        <translation>¡Tipo de flete (pagado/a pagar) no informado!</translation>
    </message>
    <message>
        <source>O veículo informado não existe cadastrado no módulo patrimonial!</source>
        <translation>¡El vehículo informado no está registrado en el módulo patrimonial!</translation>
    </message>
    <message>
        <source>Unidade de Federação não localizada! Verifique se foi informada corretamente.</source>
        <translation>¡Unidad de federación no encontrada! Verifique si fue informada correctamente.</translation>
    </message>
    <message>
        <source>Não há espaço suficiente para colar a Observação padrão!!!</source>
        <translation>¡No hay espacio suficiente para pegar la observación estándar!</translation>
    </message>
</context>
<context>
    <name>TF_Fretes_CTRC_Titulo</name>
    <message>
        <source>Conta Contábil Desativada!!</source>
        <translation>¡Cuenta contable desactivada!</translation>
    </message>
    <message>
        <source>Empenho Desativado!!</source>
        <translation>¡Compromiso desactivado!</translation>
    </message>
    <message>
        <source>Conta Contábil não ativada para Financeiro!!</source>
        <translation>¡Cuenta contable no activada para finanzas!</translation>
    </message>
    <message>
        <source>Empenho não ativado para Financeiro!!</source>
        <translation>¡Compromiso no activado para finanzas!</translation>
    </message>
    <message>
        <source>&apos;%1&apos; não é um valor numérico válido</source>
        <translation>&apos;%1&apos; no es un valor numérico válido</translation>
    </message>
    <message>
        <source>Data Inválida para o Vencimento</source>
        <translation>Fecha inválida para el vencimiento</translation>
    </message>
</context>
<context>
    <name>TF_GerarFrete</name>
    <message>
        <source>&apos;%1&apos; não é um valor numérico válido</source>
        <translation>&apos;%1&apos; no es un valor numérico válido</translation>
    </message>
    <message>
        <source>Código preço frete inválido!</source>
        <translation>¡Código precio flete inválido!</translation>
    </message>
    <message>
        <source>Observação não cadastrada</source>
        <translation>Observación no registrada</translation>
    </message>
    <message>
        <source>Informe a Transportadora!</source>
        <translation>¡Informe la transportadora!</translation>
    </message>
    <message>
        <source>Observação não permitida para esta Transportadora! </source>
        <translation>¡Observación no permitida para esta transportadora! </translation>
    </message>
</context>
<context>
    <name>TF_ManifestoCarga</name>
    <message>
        <source>Deseja Realmente Cancelar o MANIFESTO ??</source>
        <translation>¿Desea realmente cancelar el MANIFIESTO?</translation>
    </message>
    <message>
        <source>Deseja Voltar o MANIFESTO para a Situação Gerada ??</source>
        <translation>¿Desea volver el MANIFIESTO a la situación generada?</translation>
    </message>
</context>
<context>
    <name>TF_ManifestoCargaDetalhe</name>
    <message>
        <source>Nenhuma Nota Fiscal Encontrada para o Frete Informado!</source>
        <translation>¡Ninguna nota fiscal encontrada para el flete informado!</translation>
    </message>
    <message>
        <source>Deseja excluir registro?</source>
        <translation>¿Desea excluir el registro?</translation>
    </message>
</context>
<context>
    <name>TF_Nota_Avulsa</name>
    <message>
        <source>Atenção. A nota possui item(ns), é necessário excluir ele(s) primeiro e depois excluir a nota.</source>
        <translation>Atención. La nota tiene ítem(s); es necesario excluirlo(s) primero y después excluir la nota.</translation>
    </message>
    <message>
        <source>Atenção. A nota possui Título(s) a Receber, é necessário excluir ele(s) primeiro e depois excluir a nota.</source>
        <translation>Atención. La nota tiene título(s) a cobrar; es necesario excluirlo(s) primero y después excluir la nota.</translation>
    </message>
    <message>
        <source>Nenhum Documento Selecionado ou Documento Não Possui Uma NFe Correspondente!</source>
        <translation>¡Ningún documento seleccionado o el documento no tiene una NFe correspondiente!</translation>
    </message>
    <message>
        <source>ATENÇÃO: Essa Nota Fiscal pertence a uma categoria que não transmite pelo Emissor Kestrova (eDoc).</source>
        <translation>ATENCIÓN: Esta nota fiscal pertenece a una categoría que no transmite por el Emisor Kestrova (eDoc).</translation>
    </message>
    <message>
        <source>Para cancelar a(s) nota(s) selecionada(s) utilize o Emissor Orvik.</source>
        <translation>Para cancelar la(s) nota(s) seleccionada(s) utilice el Emisor Orvik.</translation>
    </message>
    <message>
        <source>Deseja liberar as Notas Selecionadas para uma nova impressão? </source>
        <translation>¿Desea liberar las notas seleccionadas para una nueva impresión? </translation>
    </message>
    <message>
        <source>Processo concluído com sucesso!</source>
        <translation>¡Proceso concluido con éxito!</translation>
    </message>
    <message numerus="yes">
        <source>%n nota(s) cancelada(s) ou denegada(s) não foram liberadas.</source>
        <translation>
            <numerusform>%n nota(s) cancelada(s) o denegada(s) no fueron liberadas.</numerusform>
            <numerusform>%n nota(s) cancelada(s) o denegada(s) no fueron liberadas.</numerusform>
        </translation>
    </message>
    <message>
        <source>É necessário informar a Data de Emissão da Nota! Por favor, verifique!</source>
        <translation>¡Es necesario informar la fecha de emisión de la nota! ¡Por favor, verifique!</translation>
    </message>
    <message>
        <source>É necessário informar a Data de Saída da Nota! Por favor, verifique!</source>
        <translation>¡Es necesario informar la fecha de salida de la nota! ¡Por favor, verifique!</translation>
    </message>
    <message>
        <source>É necessário informar o Total dos Produtos! Por favor, verifique!</source>
        <translation>¡Es necesario informar el total de los productos! ¡Por favor, verifique!</translation>
    </message>
    <message>
        <source>É necessário informar a Moeda! Por favor, verifique!</source>
        <translation>¡Es necesario informar la moneda! ¡Por favor, verifique!</translation>
    </message>
    <message>
        <source>Série de NF-e Produtor Rural fora do invervalo permitido (920 a 969)! Por favor, verifique configuração nos Parametros Comerciais, aba Faturamento!</source>
        <translation>¡Serie de NF-e de productor rural fuera del intervalo permitido (920 a 969)! Por favor, verifique la configuración en los Parámetros Comerciales, pestaña Facturación!</translation>
    </message>
    <message>
        <source>Nota Referencia deve ser informada.</source>
        <translation>La nota de referencia debe ser informada.</translation>
    </message>
    <message>
        <source>ATENÇÃO: É necessário informar o Equipamento ECF. Por favor verifique!</source>
        <translation>ATENCIÓN: Es necesario informar el equipo ECF. ¡Por favor verifique!</translation>
    </message>
    <message>
        <source>ATENÇÃO: É necessário informar o Número do Cupom Fiscal. Por favor verifique!</source>
        <translation>ATENCIÓN: Es necesario informar el número del cupón fiscal. ¡Por favor verifique!</translation>
    </message>
    <message>
        <source>ATENÇÃO: É necessário informar a Data de Emissão do Cupom Fiscal. Por favor verifique!</source>
        <translation>ATENCIÓN: Es necesario informar la fecha de emisión del cupón fiscal. ¡Por favor verifique!</translation>
    </message>
    <message>
        <source>Não é possível realizar esta operação com um cliente bloqueado.</source>
        <translation>No es posible realizar esta operación con un cliente bloqueado.</translation>
    </message>
    <message>
        <source>Cliente bloqueado</source>
        <translation>Cliente bloqueado</translation>
    </message>
    <message>
        <source>Pedido inexistente!</source>
        <translation>¡Pedido inexistente!</translation>
    </message>
    <message>
        <source>A Atualização do valor do Titulo não será permitida, pois existem títulos Baixados para esta Nota</source>
        <translation>No se permitirá actualizar el valor del título, pues hay títulos liquidados para esta nota</translation>
    </message>
    <message>
        <source>A Atualização do valor do Titulo não será permitida, pois existem instruções cadastras para este Título</source>
        <translation>No se permitirá actualizar el valor del título, pues hay instrucciones registradas para este título</translation>
    </message>
    <message>
        <source>Categoria informada não permite fazer nota avulsa.</source>
        <translation>La categoría informada no permite hacer nota suelta.</translation>
    </message>
    <message>
        <source>Categoria não encontrada ou não permitida para a Empresa da Nota!</source>
        <translation>¡Categoría no encontrada o no permitida para la empresa de la nota!</translation>
    </message>
    <message>
        <source>Categoria informada define que se trata de uma nota de Exportação, portanto é obrigatório informar o Porto Embarque da aba transportes! Por favor verifique!</source>
        <translation>¡La categoría define una nota de exportación, por lo tanto es obligatorio informar el puerto de embarque en la pestaña transportes! ¡Por favor verifique!</translation>
    </message>
    <message>
        <source>Atenção! Esse Cliente encontra-se inativado no Sistema. Verificar o Cadastro de Entidades! </source>
        <translation>¡Atención! Este cliente está inactivado en el sistema. ¡Verifique el registro de entidades! </translation>
    </message>
    <message>
        <source>Atenção! Essa Transportadora encontra-se inativada no Sistema. Verificar o Cadastro de Entidades! </source>
        <translation>¡Atención! Esta transportadora está inactivada en el sistema. ¡Verifique el registro de entidades! </translation>
    </message>
    <message>
        <source>É necessário informar a Série no Cadastro de Parâmetros de Vendas, na aba Faturamento, para a empresa </source>
        <translation>Es necesario informar la serie en el registro de parámetros de ventas, pestaña Facturación, para la empresa </translation>
    </message>
    <message>
        <source>Não há duplicatas a serem impressas !</source>
        <translation>¡No hay duplicatas para imprimir!</translation>
    </message>
    <message>
        <source>Não foi possível executar a impressão da(s) duplicata(s)!</source>
        <translation>¡No fue posible imprimir la(s) duplicata(s)!</translation>
    </message>
</context>
<context>
    <name>TF_Nota_Avulsa_Cancela</name>
    <message>
        <source>Cancelamento de Nota Fiscal de Saída</source>
        <translation>Cancelación de Nota Fiscal de Salida</translation>
    </message>
    <message>
        <source>Motivo do Cancelamento</source>
        <translation>Motivo de la Cancelación</translation>
    </message>
    <message>
        <source>Confirma o cancelamento da Nota de Saida!</source>
        <translation>¡Confirma la cancelación de la nota de salida!</translation>
    </message>
    <message>
        <source>Não é possível cancelar a Nota de Saída porque já existe uma Nota de Entrada de mesmo número ligada à ela! </source>
        <translation>¡No es posible cancelar la Nota de Salida porque ya existe una Nota de Entrada del mismo número vinculada a ella! </translation>
    </message>
</context>
<context>
    <name>TF_Nota_Avulsa_Detalhe</name>
    <message>
        <source>Fec&amp;har</source>
        <translation>Cer&amp;rar</translation>
    </message>
    <message>
        <source>&amp;Reabrir</source>
        <translation>&amp;Reabrir</translation>
    </message>
    <message>
        <source>Efetua o Fechamento da Nota Fiscal</source>
        <translation>Efectúa el cierre de la nota fiscal</translation>
    </message>
    <message>
        <source>Reabri a Nota Fiscal</source>
        <translation>Reabre la nota fiscal</translation>
    </message>
    <message>
        <source>Fecha&amp;r</source>
        <translation>Cerra&amp;r</translation>
    </message>
    <message>
        <source>Cliente não informado, não é permitido mudar de aba antes de informar o cliente!</source>
        <translation>¡Cliente no informado, no se permite cambiar de pestaña antes de informar el cliente!</translation>
    </message>
    <message>
        <source>Não existe título gerado para esta nota! Deseja gerar um título neste momento?</source>
        <translation>¡No existe título generado para esta nota! ¿Desea generar un título ahora?</translation>
    </message>
    <message>
        <source>Atenção! Esse Cliente encontra-se inativado no Sistema. Verificar o Cadastro de Entidades! </source>
        <translation>¡Atención! Este cliente está inactivo en el sistema. ¡Verifique el registro de entidades! </translation>
    </message>
    <message>
        <source>Atenção! Essa Transportadora encontra-se inativada no Sistema. Verificar o Cadastro de Entidades! </source>
        <translation>¡Atención! Esta transportista está inactiva en el sistema. ¡Verifique el registro de entidades! </translation>
    </message>
    <message>
        <source>Pedido inexistente!</source>
        <translation>¡Pedido inexistente!</translation>
    </message>
    <message>
        <source>Código Atividade não cadastrado!</source>
        <translation>¡Código de actividad no registrado!</translation>
    </message>
    <message>
        <source>Pesagem inválida ou não cadastrada no sistema!</source>
        <translation>¡Pesaje inválido o no registrado en el sistema!</translation>
    </message>
    <message>
        <source>ATENÇÃO! Pesagem Balanção informada foi Cancelada.</source>
        <translation>¡ATENCIÓN! El pesaje de báscula informado fue anulado.</translation>
    </message>
    <message>
        <source>ATENÇÃO: Equipamento ECF não cadastro. Por favor verifique!</source>
        <translation>ATENCIÓN: Equipo ECF no registrado. ¡Por favor verifique!</translation>
    </message>
    <message>
        <source>A espécie da nota de referência deve ser informada.</source>
        <translation>Debe informarse la especie de la nota de referencia.</translation>
    </message>
    <message>
        <source>A série da nota de referência deve ser informada.</source>
        <translation>Debe informarse la serie de la nota de referencia.</translation>
    </message>
    <message>
        <source>Nota de Referência não encontrada!</source>
        <translation>¡Nota de referencia no encontrada!</translation>
    </message>
    <message>
        <source>O formulário de itens da nota não está instalado: nenhum item foi alterado.</source>
        <translation>El formulario de ítems de la nota no está instalado: no se modificó ningún ítem.</translation>
    </message>
    <message>
        <source>Atenção! O sistema irá reprocessar a Tributação Saída! Deseja continuar?</source>
        <translation>¡Atención! ¡El sistema reprocesará la Tributación de Salida! ¿Desea continuar?</translation>
    </message>
    <message>
        <source>Atenção! Para esta Categoria de Saída está configurado que não é permitido lançamento de Título a Receber! Verifique!</source>
        <translation>¡Atención! ¡Esta Categoría de Salida no permite Títulos a Cobrar! ¡Verifique!</translation>
    </message>
    <message>
        <source>Operação não permitida! O Título já foi baixado.</source>
        <translation>¡Operación no permitida! El Título ya fue dado de baja.</translation>
    </message>
    <message>
        <source>Deseja excluir registro?</source>
        <translation>¿Desea eliminar el registro?</translation>
    </message>
    <message>
        <source>AVISO: O valor total das duplicatas ( </source>
        <translation>AVISO: El valor total de las duplicatas ( </translation>
    </message>
    <message>
        <source> ) não confere com o total da nota ( </source>
        <translation> ) no coincide con el total de la nota ( </translation>
    </message>
    <message>
        <source>Natureza de Operação inexistente !</source>
        <translation>¡Naturaleza de Operación inexistente!</translation>
    </message>
    <message>
        <source>Não pode utilizar esta Natureza de Operação, pois não é de Dentro do Estado!</source>
        <translation>¡No puede usar esta Naturaleza de Operación, pues no es de Dentro del Estado!</translation>
    </message>
    <message>
        <source>Não pode utilizar esta Natureza de Operação, pois não é Exportação/Importação !</source>
        <translation>¡No puede usar esta Naturaleza de Operación, pues no es de Exportación/Importación!</translation>
    </message>
    <message>
        <source>Não pode utilizar esta Natureza de Operação, pois não é Fora do Estado!</source>
        <translation>¡No puede usar esta Naturaleza de Operación, pues no es de Fuera del Estado!</translation>
    </message>
    <message>
        <source>Tipo imposto inválido !</source>
        <translation>¡Tipo de impuesto inválido!</translation>
    </message>
    <message>
        <source>Tipo imposto inválido, não é permitido cadastrar manualmente o imposto informado!</source>
        <translation>¡Tipo de impuesto inválido, no se permite registrar manualmente el impuesto informado!</translation>
    </message>
    <message>
        <source>O Número OS deve ser informado!</source>
        <translation>¡Debe informar el Número de OS!</translation>
    </message>
    <message>
        <source>O Número Container deve ser informado!</source>
        <translation>¡Debe informar el Número de Contenedor!</translation>
    </message>
    <message>
        <source>O Tipo Container deve ser informado!</source>
        <translation>¡Debe informar el Tipo de Contenedor!</translation>
    </message>
    <message>
        <source>Erro ao buscar dados da nota</source>
        <translation>Error al buscar los datos de la nota</translation>
    </message>
    <message>
        <source>Informe o PDV para realizar a pesquisa dos cupons!</source>
        <translation>¡Informe el PDV para buscar los cupones!</translation>
    </message>
    <message>
        <source>Informe a data de emissão realizar a pesquisa dos cupons!</source>
        <translation>¡Informe la fecha de emisión para buscar los cupones!</translation>
    </message>
    <message>
        <source>Informe o PDV para realizar a pesquisa do cupom!</source>
        <translation>¡Informe el PDV para buscar el cupón!</translation>
    </message>
    <message>
        <source>Informe a data de emissão realizar a pesquisa do cupom!</source>
        <translation>¡Informe la fecha de emisión para buscar el cupón!</translation>
    </message>
    <message>
        <source>Não foi encontrado o Cupom Fiscal informado, clique no botão para realizar a pesquisa!</source>
        <translation>No se encontró el Cupón Fiscal informado, ¡haga clic en el botón para buscar!</translation>
    </message>
    <message>
        <source>Foram encontrados </source>
        <translation>Se encontraron </translation>
    </message>
    <message>
        <source> Cupons Fiscais com o número informado!</source>
        <translation> Cupones Fiscales con el número informado!</translation>
    </message>
    <message>
        <source>Deseja Cancelar a Nota Fiscal?</source>
        <translation>¿Desea Cancelar la Nota Fiscal?</translation>
    </message>
    <message>
        <source>Atenção! Porcentagem de ICMS Diferido não pode ser maior 100%. Por favor verifique!</source>
        <translation>¡Atención! El porcentaje de ICMS Diferido no puede ser mayor que 100%. ¡Por favor verifique!</translation>
    </message>
    <message>
        <source>Atenção! Porcentagem de ICMS Diferido não pode ser Menor que 0(zero)%. Por favor verifique!</source>
        <translation>¡Atención! El porcentaje de ICMS Diferido no puede ser menor que 0(cero)%. ¡Por favor verifique!</translation>
    </message>
    <message>
        <source>Situação tributária do ICMS não informada ou inválida!</source>
        <translation>¡Situación tributaria del ICMS no informada o inválida!</translation>
    </message>
    <message>
        <source>Rubro não informado ou inválido!</source>
        <translation>¡Rubro no informado o inválido!</translation>
    </message>
    <message>
        <source>Situação tributária do IPI não informada ou inválida!</source>
        <translation>¡Situación tributaria del IPI no informada o inválida!</translation>
    </message>
    <message>
        <source>Objeto de Custo não está ativo! </source>
        <translation>¡El Objeto de Costo no está activo! </translation>
    </message>
    <message>
        <source>É necessário informar um Tipo de Baixa de Transferência! </source>
        <translation>¡Es necesario informar un Tipo de Baja de Transferencia! </translation>
    </message>
    <message>
        <source>Situação Tributária do PIS/COFINS não cadastrada!</source>
        <translation>¡Situación Tributaria del PIS/COFINS no registrada!</translation>
    </message>
    <message>
        <source>Situação Tributário da COFINS deve ser igual a Situação Tributária do PIS!</source>
        <translation>¡La Situación Tributaria de la COFINS debe ser igual a la Situación Tributaria del PIS!</translation>
    </message>
    <message>
        <source>É necessário informar a situação tributária de PIS/COFINS!</source>
        <translation>¡Es necesario informar la situación tributaria de PIS/COFINS!</translation>
    </message>
    <message>
        <source>Almoxarifado não cadastrado para este material, verifique o cadastro de Materiais na Aba Estoque.</source>
        <translation>Almacén no registrado para este material, verifique el registro de Materiales en la pestaña Stock.</translation>
    </message>
    <message>
        <source>A quantidade de bens não pode ser menor que a quantidade total de itens!</source>
        <translation>¡La cantidad de bienes no puede ser menor que la cantidad total de ítems!</translation>
    </message>
    <message>
        <source>A natureza de operação informada é de notas fiscais de combustível e o produto informado não possui um código ANP cadastrado. Por favor verifique!</source>
        <translation>La naturaleza de operación informada es de notas fiscales de combustible y el producto informado no posee un código ANP registrado. ¡Por favor verifique!</translation>
    </message>
</context>
<context>
    <name>TF_Nota_Avulsa_Detalhe_Container</name>
    <message>
        <source>Detalhes Container</source>
        <translation>Detalles Contenedor</translation>
    </message>
    <message>
        <source>Número OS</source>
        <translation>Número OS</translation>
    </message>
    <message>
        <source>Número Container</source>
        <translation>Número Contenedor</translation>
    </message>
    <message>
        <source>Tipo Container</source>
        <translation>Tipo Contenedor</translation>
    </message>
</context>
<context>
    <name>TF_Nota_Avulsa_Detalhe_Desconto</name>
    <message>
        <source>Detalhes Desconto</source>
        <translation>Detalles Descuento</translation>
    </message>
    <message>
        <source>Tipo</source>
        <translation>Tipo</translation>
    </message>
    <message>
        <source>Promocional</source>
        <translation>Promocional</translation>
    </message>
    <message>
        <source>Especial</source>
        <translation>Especial</translation>
    </message>
    <message>
        <source>Concedido</source>
        <translation>Concedido</translation>
    </message>
    <message>
        <source>Troca</source>
        <translation>Cambio</translation>
    </message>
    <message>
        <source>Percentual</source>
        <translation>Porcentaje</translation>
    </message>
    <message>
        <source>Valor</source>
        <translation>Valor</translation>
    </message>
</context>
<context>
    <name>TF_Nota_Avulsa_Detalhe_Documentos_Referenciados</name>
    <message>
        <source>&apos;%1&apos; não é um valor numérico válido</source>
        <translation>&apos;%1&apos; no es un valor numérico válido</translation>
    </message>
    <message>
        <source>Detalhes da Nota Fiscal de Saída Manual - Documentos Referenciados</source>
        <translation>Detalles de la Nota Fiscal de Salida Manual - Documentos Referenciados</translation>
    </message>
    <message>
        <source>&amp;Localizar</source>
        <translation>&amp;Buscar</translation>
    </message>
    <message>
        <source>&amp;Confirmar</source>
        <translation>&amp;Confirmar</translation>
    </message>
    <message>
        <source>C&amp;ancelar</source>
        <translation>C&amp;ancelar</translation>
    </message>
    <message>
        <source>Tipo</source>
        <translation>Tipo</translation>
    </message>
    <message>
        <source>Entrada</source>
        <translation>Entrada</translation>
    </message>
    <message>
        <source>Saída</source>
        <translation>Salida</translation>
    </message>
    <message>
        <source>Terceiro</source>
        <translation>Tercero</translation>
    </message>
    <message>
        <source>Emissão</source>
        <translation>Emisión</translation>
    </message>
    <message>
        <source>Categoria</source>
        <translation>Categoría</translation>
    </message>
    <message>
        <source>Entidade</source>
        <translation>Entidad</translation>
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
        <source>Chave de Acesso</source>
        <translation>Clave de Acceso</translation>
    </message>
    <message>
        <source>&lt;Todas&gt;</source>
        <translation>&lt;Todas&gt;</translation>
    </message>
    <message>
        <source>Informe uma chave de acesso para Confirmar a Inserção de Documentos Referenciados</source>
        <translation>Informe una clave de acceso para Confirmar la Inserción de Documentos Referenciados</translation>
    </message>
    <message>
        <source>Chave de Acesso deve possuir 44 dígitos</source>
        <translation>La Clave de Acceso debe tener 44 dígitos</translation>
    </message>
    <message>
        <source>Problemas ao Inserir Documentos Referenciados</source>
        <translation>Problemas al Insertar Documentos Referenciados</translation>
    </message>
    <message>
        <source>Selecione ao menos um documento para Confirmar a Inserção de Documentos Referenciados</source>
        <translation>Seleccione al menos un documento para Confirmar la Inserción de Documentos Referenciados</translation>
    </message>
</context>
<context>
    <name>TF_Nota_Avulsa_Detalhe_Tributacao</name>
    <message>
        <source>Tributação Nota Avulsa</source>
        <translation>Tributación Nota Manual</translation>
    </message>
    <message>
        <source>Natureza Operação</source>
        <translation>Naturaleza Operación</translation>
    </message>
    <message>
        <source>Imposto</source>
        <translation>Impuesto</translation>
    </message>
    <message>
        <source>Tipo</source>
        <translation>Tipo</translation>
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
        <source>Substituição Tributária</source>
        <translation>Sustitución Tributaria</translation>
    </message>
    <message>
        <source>Base Cálculo</source>
        <translation>Base Cálculo</translation>
    </message>
    <message>
        <source>Alíquota %</source>
        <translation>Alícuota %</translation>
    </message>
    <message>
        <source>Valor</source>
        <translation>Valor</translation>
    </message>
    <message>
        <source>Alíquota Correspondente %</source>
        <translation>Alícuota Correspondiente %</translation>
    </message>
    <message>
        <source>Observações</source>
        <translation>Observaciones</translation>
    </message>
    <message>
        <source>Valor Isentas</source>
        <translation>Valor Exentas</translation>
    </message>
    <message>
        <source>Valor Outras</source>
        <translation>Valor Otras</translation>
    </message>
</context>
<context>
    <name>CertificadoInspecao</name>
    <message>
        <source>A NF-e %1 não é de uma nota fiscal de saída: não há certificado ou guia para imprimir.</source>
        <translation>La NF-e %1 no es de una nota fiscal de salida: no hay certificado ni guía para imprimir.</translation>
    </message>
</context>
<context>
    <name>TCF_Rel_Nota_Avulsa_Certificado_Inspecao</name>
    <message>
        <source>Parâmetros de Impressão do Certificado / Guia</source>
        <translation>Parámetros de Impresión del Certificado / Guía</translation>
    </message>
    <message>
        <source>Série</source>
        <translation>Serie</translation>
    </message>
    <message>
        <source>Graus</source>
        <translation>Grados</translation>
    </message>
    <message>
        <source>Vias</source>
        <translation>Vías</translation>
    </message>
    <message>
        <source>Hora Lacre</source>
        <translation>Hora Precinto</translation>
    </message>
    <message>
        <source>Número Lacre</source>
        <translation>Número Precinto</translation>
    </message>
    <message>
        <source>Meio Transporte</source>
        <translation>Medio Transporte</translation>
    </message>
    <message>
        <source>Placa</source>
        <translation>Placa</translation>
    </message>
    <message>
        <source>SIF</source>
        <translation>SIF</translation>
    </message>
    <message>
        <source>Estabelecimento de Origem</source>
        <translation>Establecimiento de Origen</translation>
    </message>
    <message>
        <source>Observações</source>
        <translation>Observaciones</translation>
    </message>
    <message>
        <source>Tipo Documento</source>
        <translation>Tipo Documento</translation>
    </message>
    <message>
        <source>Guia Trânsito</source>
        <translation>Guía Tránsito</translation>
    </message>
    <message>
        <source>Certificado Sanitário</source>
        <translation>Certificado Sanitario</translation>
    </message>
</context>
<context>
    <name>TF_Rel_Nota_Avulsa_Certificado_Inspecao</name>
    <message>
        <source>Informe o tipo de Documento para imprimir!</source>
        <translation>¡Informe el tipo de Documento para imprimir!</translation>
    </message>
    <message>
        <source>Não há produtos para imprimir!</source>
        <translation>¡No hay productos para imprimir!</translation>
    </message>
    <message>
        <source>Não foi possível executar a impressão da(s) guia(s) de transito!</source>
        <translation>¡No fue posible ejecutar la impresión de la(s) guía(s) de tránsito!</translation>
    </message>
    <message>
        <source>Não foi possível executar a impressão do(s) certificado(s) sanitário!</source>
        <translation>¡No fue posible ejecutar la impresión del(los) certificado(s) sanitario(s)!</translation>
    </message>
</context>
<context>
    <name>notes_out::avulsa::ExportacaoItemNota</name>
    <message>
        <source>Drawnback</source>
        <translation>Drawback</translation>
    </message>
    <message>
        <source>Nota Entrada Referênciada(Exportação Indireta)</source>
        <translation>Nota de Entrada Referenciada (Exportación Indirecta)</translation>
    </message>
    <message>
        <source>Nota Saída Referênciada (Remessa Formação Lote)</source>
        <translation>Nota de Salida Referenciada (Remesa Formación de Lote)</translation>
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
        <source>Fornecedor</source>
        <translation>Proveedor</translation>
    </message>
    <message>
        <source>Emissão</source>
        <translation>Emisión</translation>
    </message>
    <message>
        <source>Qtd. Compra</source>
        <translation>Cant. Compra</translation>
    </message>
    <message>
        <source>Qtd. Exportada</source>
        <translation>Cant. Exportada</translation>
    </message>
    <message>
        <source>Nro. RE</source>
        <translation>Nro. RE</translation>
    </message>
    <message>
        <source>Cliente</source>
        <translation>Cliente</translation>
    </message>
    <message>
        <source>Qtde Lote</source>
        <translation>Cant. Lote</translation>
    </message>
    <message>
        <source>Qtde Exportada</source>
        <translation>Cant. Exportada</translation>
    </message>
    <message>
        <source>Inclui Nota Referenciada</source>
        <translation>Incluir Nota Referenciada</translation>
    </message>
    <message>
        <source>Altera Nota Relacionada de exportação</source>
        <translation>Modificar Nota Relacionada de Exportación</translation>
    </message>
    <message>
        <source>Exclui Nota Relacionada de Exportação</source>
        <translation>Eliminar Nota Relacionada de Exportación</translation>
    </message>
    <message>
        <source>Inclui Nota Referenciada de Remessa</source>
        <translation>Incluir Nota Referenciada de Remesa</translation>
    </message>
    <message>
        <source>Altera Nota Relacionada de Remessa</source>
        <translation>Modificar Nota Relacionada de Remesa</translation>
    </message>
    <message>
        <source>Exclui Nota Relacionada de Remessa</source>
        <translation>Eliminar Nota Relacionada de Remesa</translation>
    </message>
    <message>
        <source>Atenção! A quantidade exportada não poderá ser maior que a quantidade disponível no lote! Por favor verifique!</source>
        <translation>¡Atención! ¡La cantidad exportada no puede ser mayor que la cantidad disponible en el lote! ¡Por favor verifique!</translation>
    </message>
    <message>
        <source>Atenção! Na aba exportação, a quantidade informada que será exportada está maior que a quantidade do item da Nota! Quantidade exportada:</source>
        <translation>¡Atención! En la pestaña exportación, la cantidad que se exportará es mayor que la cantidad del ítem de la Nota! Cantidad exportada:</translation>
    </message>
    <message>
        <source>Atenção! Na aba exportação, a quantidade informada que será exportada está menor que a quantidade do item da Nota! Quantidade exportada:</source>
        <translation>¡Atención! En la pestaña exportación, la cantidad que se exportará es menor que la cantidad del ítem de la Nota! Cantidad exportada:</translation>
    </message>
    <message>
        <source>, Quantidade do item:</source>
        <translation>, Cantidad del ítem:</translation>
    </message>
    <message>
        <source>.  Por Favor verifique!</source>
        <translation>.  ¡Por favor verifique!</translation>
    </message>
    <message>
        <source>Atenção! É obrigatório informar o Número Registro de Exportação (R.E.)! Por favor verifique!</source>
        <translation>¡Atención! ¡Es obligatorio informar el Número de Registro de Exportación (R.E.)! ¡Por favor verifique!</translation>
    </message>
    <message>
        <source>Atenção! A quantidade exportada deve ser maior que zero! Por favor verifique!</source>
        <translation>¡Atención! ¡La cantidad exportada debe ser mayor que cero! ¡Por favor verifique!</translation>
    </message>
</context>
<context>
    <name>TF_Nota_Avulsa_Detalhe_item_exportacao</name>
    <message>
        <source>Detalhes Serviços Exportação</source>
        <translation>Detalles de Exportación</translation>
    </message>
    <message>
        <source>Número R.E.</source>
        <translation>Número R.E.</translation>
    </message>
    <message>
        <source>Chave Nota de Entrada</source>
        <translation>Clave Nota de Entrada</translation>
    </message>
    <message>
        <source>Quantidade Exportada</source>
        <translation>Cantidad Exportada</translation>
    </message>
    <message>
        <source>Nota de Entrada</source>
        <translation>Nota de Entrada</translation>
    </message>
    <message>
        <source>Série</source>
        <translation>Serie</translation>
    </message>
    <message>
        <source>Data de Entrada</source>
        <translation>Fecha de Entrada</translation>
    </message>
    <message>
        <source>Fornecedor</source>
        <translation>Proveedor</translation>
    </message>
    <message>
        <source>Atenção, nota não encontrada no sistema ou já foi exportado todo o saldo deste item! Por favor verifique!</source>
        <translation>¡Atención, nota no encontrada en el sistema o ya se exportó todo el saldo de este ítem! ¡Por favor verifique!</translation>
    </message>
</context>
<context>
    <name>TF_NotaAvulsaDetalheItemExportacaoRemessa</name>
    <message>
        <source>Detalhes Serviços Exportação</source>
        <translation>Detalles de Exportación</translation>
    </message>
    <message>
        <source>Número R.E.</source>
        <translation>Número R.E.</translation>
    </message>
    <message>
        <source>Chave Nota de Saída</source>
        <translation>Clave Nota de Salida</translation>
    </message>
    <message>
        <source>Quantidade Exportada</source>
        <translation>Cantidad Exportada</translation>
    </message>
    <message>
        <source>Nota de Saída</source>
        <translation>Nota de Salida</translation>
    </message>
    <message>
        <source>Série</source>
        <translation>Serie</translation>
    </message>
    <message>
        <source>Data Emissão</source>
        <translation>Fecha Emisión</translation>
    </message>
    <message>
        <source>Cliente</source>
        <translation>Cliente</translation>
    </message>
    <message>
        <source>Atenção, nota não encontrada no sistema ou já foi exportado todo o saldo deste item! Por favor verifique!</source>
        <translation>¡Atención, nota no encontrada en el sistema o ya se exportó todo el saldo de este ítem! ¡Por favor verifique!</translation>
    </message>
</context>
</TS>

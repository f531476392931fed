<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es" sourcelanguage="pt_BR">
<context>
    <name>TCF_AlcadaCompraDiaria</name>
    <message>
        <source>Alçada Compra Diária</source>
        <translation>Límite de Compra Diario</translation>
    </message>
    <message>
        <source>Empresa</source>
        <translation>Empresa</translation>
    </message>
    <message>
        <source>Alçada Compra</source>
        <translation>Límite Compra</translation>
    </message>
    <message>
        <source>Data</source>
        <translation>Fecha</translation>
    </message>
    <message>
        <source>Caixa Previsto</source>
        <translation>Caja Prevista</translation>
    </message>
    <message>
        <source>Valor Comprado</source>
        <translation>Valor Comprado</translation>
    </message>
    <message>
        <source>Valor Faturado</source>
        <translation>Valor Facturado</translation>
    </message>
    <message>
        <source>Valor a Pagar</source>
        <translation>Valor a Pagar</translation>
    </message>
    <message>
        <source>Caixa Disponível</source>
        <translation>Caja Disponible</translation>
    </message>
</context>
<context>
    <name>TCF_AlcadaCompraDiariaDetalhe</name>
    <message>
        <source>Detalhes Alçada Compra Diária</source>
        <translation>Detalles Límite de Compra Diario</translation>
    </message>
    <message>
        <source>Empresa</source>
        <translation>Empresa</translation>
    </message>
    <message>
        <source>Data</source>
        <translation>Fecha</translation>
    </message>
    <message>
        <source>Caixa Previsto</source>
        <translation>Caja Prevista</translation>
    </message>
    <message>
        <source>Total a Pagar</source>
        <translation>Total a Pagar</translation>
    </message>
    <message>
        <source>Caixa Disponível</source>
        <translation>Caja Disponible</translation>
    </message>
</context>
<context>
    <name>TCF_DisponibilidadeCaixaDetalhe</name>
    <message>
        <source>Detalhes Disponibilidade Caixa para os próximos 7 dias úteis</source>
        <translation>Detalles de Disponibilidad de Caja para los próximos 7 días hábiles</translation>
    </message>
    <message>
        <source>Data Base</source>
        <translation>Fecha Base</translation>
    </message>
    <message>
        <source>Data</source>
        <translation>Fecha</translation>
    </message>
    <message>
        <source>Caixa Previsto</source>
        <translation>Caja Prevista</translation>
    </message>
    <message>
        <source>Valor Comprado</source>
        <translation>Valor Comprado</translation>
    </message>
    <message>
        <source>Valor Faturado</source>
        <translation>Valor Facturado</translation>
    </message>
    <message>
        <source>Total a Pagar</source>
        <translation>Total a Pagar</translation>
    </message>
    <message>
        <source>Caixa Disponível</source>
        <translation>Caja Disponible</translation>
    </message>
    <message>
        <source>Valor a Pagar</source>
        <translation>Valor a Pagar</translation>
    </message>
</context>
<context>
    <name>TCF_JustificativaOrdemCompraGado</name>
    <message>
        <source>Justificativa Ordem de Compra Gado</source>
        <translation>Justificación Orden de Compra de Ganado</translation>
    </message>
    <message>
        <source>&amp;Gravar</source>
        <translation>&amp;Grabar</translation>
    </message>
</context>
<context>
    <name>TCF_OrdemCompraDetalhe</name>
    <message>
        <source>Detalhe das Ordens de Compra de Matéria Prima</source>
        <translation>Detalle de las Órdenes de Compra de Materia Prima</translation>
    </message>
    <message>
        <source>&amp;Cartão Assinatura</source>
        <translation>&amp;Tarjeta de Firma</translation>
    </message>
    <message>
        <source>Visualizar Cartão de Assinatura</source>
        <translation>Ver Tarjeta de Firma</translation>
    </message>
    <message>
        <source>&amp;Fechar</source>
        <translation>&amp;Cerrar</translation>
    </message>
    <message>
        <source>&amp;Cancelar</source>
        <translation>C&amp;ancelar</translation>
    </message>
    <message>
        <source>A&amp;provar</source>
        <translation>A&amp;probar</translation>
    </message>
    <message>
        <source>&amp;Modificar</source>
        <translation>&amp;Modificar</translation>
    </message>
    <message>
        <source>Assessor</source>
        <translation>Asesor</translation>
    </message>
    <message>
        <source>Pesquisa assessores</source>
        <translation>Buscar asesores</translation>
    </message>
    <message>
        <source>Pecuarista</source>
        <translation>Ganadero</translation>
    </message>
    <message>
        <source>Pesquisa proprietários</source>
        <translation>Buscar propietarios</translation>
    </message>
    <message>
        <source>Propriedade</source>
        <translation>Propiedad</translation>
    </message>
    <message>
        <source>Pesquisa propriedades rurais</source>
        <translation>Buscar propiedades rurales</translation>
    </message>
    <message>
        <source>Responsável Abate</source>
        <translation>Responsable Faena</translation>
    </message>
    <message>
        <source>Código</source>
        <translation>Código</translation>
    </message>
    <message>
        <source>Cidade</source>
        <translation>Ciudad</translation>
    </message>
    <message>
        <source>UF</source>
        <translation>UF</translation>
    </message>
    <message>
        <source>CAR</source>
        <translation>CAR</translation>
    </message>
    <message>
        <source>Latitude</source>
        <translation>Latitud</translation>
    </message>
    <message>
        <source>Longitude</source>
        <translation>Longitud</translation>
    </message>
    <message>
        <source>Km Asfalto</source>
        <translation>Km Asfalto</translation>
    </message>
    <message>
        <source>Km Terra</source>
        <translation>Km Tierra</translation>
    </message>
    <message>
        <source>Km Total</source>
        <translation>Km Total</translation>
    </message>
    <message>
        <source>Roteiro</source>
        <translation>Itinerario</translation>
    </message>
    <message>
        <source>Número Ordem Compra</source>
        <translation>Número Orden Compra</translation>
    </message>
    <message>
        <source>Comprador</source>
        <translation>Comprador</translation>
    </message>
    <message>
        <source>Pesquisa compradores</source>
        <translation>Buscar compradores</translation>
    </message>
    <message>
        <source>Abertura</source>
        <translation>Apertura</translation>
    </message>
    <message>
        <source>Fechamento</source>
        <translation>Cierre</translation>
    </message>
    <message>
        <source>Situação</source>
        <translation>Situación</translation>
    </message>
    <message>
        <source>Aprovação</source>
        <translation>Aprobación</translation>
    </message>
    <message>
        <source>Usuário</source>
        <translation>Usuario</translation>
    </message>
    <message>
        <source>Validade</source>
        <translation>Validez</translation>
    </message>
    <message>
        <source>Cartão de Assinatura não anexado ao Cadastro de Pecuarista</source>
        <translation>Tarjeta de Firma no adjunta al Registro de Ganadero</translation>
    </message>
    <message>
        <source>Negociação</source>
        <translation>Negociación</translation>
    </message>
    <message>
        <source>Adiantamentos</source>
        <translation>Anticipos</translation>
    </message>
    <message>
        <source>Recebimento</source>
        <translation>Recepción</translation>
    </message>
    <message>
        <source>Lotes Abate</source>
        <translation>Lotes Faena</translation>
    </message>
    <message>
        <source>Contas Bancárias</source>
        <translation>Cuentas Bancarias</translation>
    </message>
    <message>
        <source>API Integração</source>
        <translation>API Integración</translation>
    </message>
    <message>
        <source>Observação</source>
        <translation>Observación</translation>
    </message>
    <message>
        <source>Monitoramento</source>
        <translation>Monitoreo</translation>
    </message>
    <message>
        <source>Guia Recolhimento ICMS</source>
        <translation>Guía Recaudación ICMS</translation>
    </message>
    <message>
        <source>Geral</source>
        <translation>General</translation>
    </message>
    <message>
        <source>Peso Vivo</source>
        <translation>Peso Vivo</translation>
    </message>
    <message>
        <source>Propriedade Recebimento</source>
        <translation>Propiedad Recepción</translation>
    </message>
    <message>
        <source>&amp;Itens</source>
        <translation>&amp;Ítems</translation>
    </message>
    <message>
        <source>Forma de Pagamento</source>
        <translation>Forma de Pago</translation>
    </message>
    <message>
        <source>Transporte</source>
        <translation>Transporte</translation>
    </message>
    <message>
        <source>&amp;Tabela de Descontos</source>
        <translation>&amp;Tabla de Descuentos</translation>
    </message>
    <message>
        <source>Embarque</source>
        <translation>Embarque</translation>
    </message>
    <message>
        <source>Abate</source>
        <translation>Faena</translation>
    </message>
    <message>
        <source>Moeda</source>
        <translation>Moneda</translation>
    </message>
    <message>
        <source>Pesquisa moedas</source>
        <translation>Buscar monedas</translation>
    </message>
    <message>
        <source>Procedência</source>
        <translation>Procedencia</translation>
    </message>
    <message>
        <source>Pesquisa procedências</source>
        <translation>Buscar procedencias</translation>
    </message>
    <message>
        <source>Tipo Abate</source>
        <translation>Tipo Faena</translation>
    </message>
    <message>
        <source>Próprio</source>
        <translation>Propio</translation>
    </message>
    <message>
        <source>Terceiros</source>
        <translation>Terceros</translation>
    </message>
    <message>
        <source>Peso de Carcaça (Morto)</source>
        <translation>Peso de Canal (Muerto)</translation>
    </message>
    <message>
        <source>Pesar no Balanção</source>
        <translation>Pesar en la Báscula</translation>
    </message>
    <message>
        <source>Funrural Livre</source>
        <translation>Funrural Libre</translation>
    </message>
    <message>
        <source>Compra/Transferência</source>
        <translation>Compra/Transferencia</translation>
    </message>
    <message>
        <source>Participa Programa Bônus Fidelidade/Qualidade</source>
        <translation>Participa Programa Bono Fidelidad/Calidad</translation>
    </message>
    <message>
        <source>Desconsidera Despesas Acessórias</source>
        <translation>Desconsidera Gastos Accesorios</translation>
    </message>
    <message>
        <source>Utilizado para considerar ou não o ICMS e ICMS de Frete como despesas acessórias.</source>
        <translation>Se usa para considerar o no el ICMS y el ICMS de Flete como gastos accesorios.</translation>
    </message>
    <message>
        <source>Rastreado</source>
        <translation>Rastreado</translation>
    </message>
    <message>
        <source>Preenchido automaticamente conforme Procedência</source>
        <translation>Completado automáticamente según la Procedencia</translation>
    </message>
    <message>
        <source>Valor Comissão</source>
        <translation>Valor Comisión</translation>
    </message>
    <message>
        <source>Mercado Futuro</source>
        <translation>Mercado Futuro</translation>
    </message>
    <message>
        <source>Negociação Mercado Futuro</source>
        <translation>Negociación Mercado Futuro</translation>
    </message>
    <message>
        <source>Adicionar</source>
        <translation>Agregar</translation>
    </message>
    <message>
        <source>Adicionar item</source>
        <translation>Agregar ítem</translation>
    </message>
    <message>
        <source>Alterar</source>
        <translation>Modificar</translation>
    </message>
    <message>
        <source>Alterar item</source>
        <translation>Modificar ítem</translation>
    </message>
    <message>
        <source>Excluir</source>
        <translation>Eliminar</translation>
    </message>
    <message>
        <source>Excluir item</source>
        <translation>Eliminar ítem</translation>
    </message>
    <message>
        <source>Espécie do Gado</source>
        <translation>Especie del Ganado</translation>
    </message>
    <message>
        <source>Quantidade</source>
        <translation>Cantidad</translation>
    </message>
    <message>
        <source>Média de Peso</source>
        <translation>Peso Medio</translation>
    </message>
    <message>
        <source>Valor Pauta</source>
        <translation>Valor Pauta</translation>
    </message>
    <message>
        <source>Valor Unitário</source>
        <translation>Valor Unitario</translation>
    </message>
    <message>
        <source>Situação Preço</source>
        <translation>Situación Precio</translation>
    </message>
    <message>
        <source>Adicionar parcela</source>
        <translation type="vanished">Agregar cuota</translation>
    </message>
    <message>
        <source>Excluir parcela</source>
        <translation type="vanished">Eliminar cuota</translation>
    </message>
    <message>
        <source>Frete</source>
        <translation>Flete</translation>
    </message>
    <message>
        <source>Produtor</source>
        <translation>Productor</translation>
    </message>
    <message>
        <source>Transportadora</source>
        <translation>Transportista</translation>
    </message>
    <message>
        <source>Pesquisa transportadoras</source>
        <translation>Buscar transportistas</translation>
    </message>
    <message>
        <source>Ordem Compra Origem</source>
        <translation>Orden Compra Origen</translation>
    </message>
    <message>
        <source>Comissão (%)</source>
        <translation>Comisión (%)</translation>
    </message>
    <message>
        <source>Valor Total</source>
        <translation>Valor Total</translation>
    </message>
    <message>
        <source>Cabeças</source>
        <translation>Cabezas</translation>
    </message>
    <message>
        <source>Total Pauta</source>
        <translation>Total Pauta</translation>
    </message>
    <message>
        <source>Valor ICMS</source>
        <translation>Valor ICMS</translation>
    </message>
    <message>
        <source>Inclui Forma de Pagamento</source>
        <translation>Incluye Forma de Pago</translation>
    </message>
    <message>
        <source>Exclui Forma de Pagamento</source>
        <translation>Excluye Forma de Pago</translation>
    </message>
    <message>
        <source>Caixa</source>
        <translation>Caja</translation>
    </message>
    <message>
        <source>Disponibilidade de Caixa</source>
        <translation>Disponibilidad de Caja</translation>
    </message>
    <message>
        <source>Espécie</source>
        <translation>Especie</translation>
    </message>
    <message>
        <source>Vencimento Previsto</source>
        <translation>Vencimiento Previsto</translation>
    </message>
    <message>
        <source>Percentual</source>
        <translation>Porcentaje</translation>
    </message>
    <message>
        <source>Valor da Parcela</source>
        <translation>Valor de la Cuota</translation>
    </message>
    <message>
        <source>Caixa Disponível</source>
        <translation>Caja Disponible</translation>
    </message>
    <message>
        <source>Status Cx</source>
        <translation>Estado Caja</translation>
    </message>
    <message>
        <source>&amp;Adiciona</source>
        <translation>&amp;Agrega</translation>
    </message>
    <message>
        <source>&amp;Exclui</source>
        <translation>&amp;Excluye</translation>
    </message>
    <message>
        <source>Ordem Recebimento</source>
        <translation>Orden de Recepción</translation>
    </message>
    <message>
        <source>Pesquisa Ordem Recebimento</source>
        <translation>Buscar orden de recepción</translation>
    </message>
    <message>
        <source>Vincular Recebimento</source>
        <translation>Vincular Recepción</translation>
    </message>
    <message>
        <source>Recebimento / Procedência</source>
        <translation>Recepción / Procedencia</translation>
    </message>
    <message>
        <source>Número</source>
        <translation>Número</translation>
    </message>
    <message>
        <source>Data</source>
        <translation>Fecha</translation>
    </message>
    <message>
        <source>Nome</source>
        <translation>Nombre</translation>
    </message>
    <message>
        <source>Placa</source>
        <translation>Placa</translation>
    </message>
    <message>
        <source>Conferente</source>
        <translation>Conferente</translation>
    </message>
    <message>
        <source>Gado Recebido</source>
        <translation>Ganado Recibido</translation>
    </message>
    <message>
        <source>Inclui Conta Bancária na Ordem de Compra</source>
        <translation>Incluye cuenta bancaria en la orden de compra</translation>
    </message>
    <message>
        <source>Exclui Conta Bancária da Ordem de Compra</source>
        <translation>Excluye cuenta bancaria de la orden de compra</translation>
    </message>
    <message>
        <source>Banco</source>
        <translation>Banco</translation>
    </message>
    <message>
        <source>Descrição</source>
        <translation>Descripción</translation>
    </message>
    <message>
        <source>Agência</source>
        <translation>Agencia</translation>
    </message>
    <message>
        <source>DV</source>
        <translation>DV</translation>
    </message>
    <message>
        <source>Conta</source>
        <translation>Cuenta</translation>
    </message>
    <message>
        <source>Tipo</source>
        <translation>Tipo</translation>
    </message>
    <message>
        <source>CNPJ/CPF</source>
        <translation>CNPJ/CPF</translation>
    </message>
    <message>
        <source>Favorecido</source>
        <translation>Beneficiario</translation>
    </message>
    <message>
        <source>Inclui Adiantamento na Ordem de Compra</source>
        <translation>Incluye anticipo en la orden de compra</translation>
    </message>
    <message>
        <source>Altera Adiantamento da Ordem de Compra</source>
        <translation>Modifica anticipo de la orden de compra</translation>
    </message>
    <message>
        <source>Exclui Adiantamento da Ordem de Compra</source>
        <translation>Excluye anticipo de la orden de compra</translation>
    </message>
    <message>
        <source>Título</source>
        <translation>Título</translation>
    </message>
    <message>
        <source>Gera Título</source>
        <translation>Genera título</translation>
    </message>
    <message>
        <source>Recibo</source>
        <translation>Recibo</translation>
    </message>
    <message>
        <source>Imprimir Recibo</source>
        <translation>Imprimir recibo</translation>
    </message>
    <message>
        <source>Conta Corrente</source>
        <translation>Cuenta Corriente</translation>
    </message>
    <message>
        <source>Valor</source>
        <translation>Valor</translation>
    </message>
    <message>
        <source>Deduzir</source>
        <translation>Deducir</translation>
    </message>
    <message>
        <source>Total do Valor Adiantado:</source>
        <translation>Total del Valor Anticipado:</translation>
    </message>
    <message>
        <source>Total a Deduzir do Acerto Final:</source>
        <translation>Total a Deducir de la Liquidación Final:</translation>
    </message>
    <message>
        <source>&amp;Modifica</source>
        <translation>&amp;Modifica</translation>
    </message>
    <message>
        <source>Nº Monitoramento TAC</source>
        <translation>Nº Monitoreo TAC</translation>
    </message>
    <message>
        <source>Pesquisa Proprietários</source>
        <translation>Buscar propietarios</translation>
    </message>
    <message>
        <source>Propriedade Rural</source>
        <translation>Propiedad Rural</translation>
    </message>
    <message>
        <source>Pesquisa Propriedades Rurais</source>
        <translation>Buscar propiedades rurales</translation>
    </message>
    <message>
        <source>Peso Origem</source>
        <translation>Peso Origen</translation>
    </message>
    <message>
        <source>Peso Líquido Balanção</source>
        <translation>Peso Neto en la Balanza</translation>
    </message>
    <message>
        <source>Rendimento Negociado</source>
        <translation>Rendimiento Negociado</translation>
    </message>
    <message>
        <source>Rendimento Real</source>
        <translation>Rendimiento Real</translation>
    </message>
    <message>
        <source>Quebra de Peso em Viagem por Cb</source>
        <translation>Merma de Peso en Viaje por Cb</translation>
    </message>
    <message>
        <source>Quebra / Sobra por Cabeça</source>
        <translation>Merma / Sobra por Cabeza</translation>
    </message>
    <message>
        <source>Prejuízo / Lucro no Lote</source>
        <translation>Pérdida / Ganancia en el Lote</translation>
    </message>
    <message>
        <source>Aumento / Redução do Custo</source>
        <translation>Aumento / Reducción del Costo</translation>
    </message>
    <message>
        <source>Nota Entrada</source>
        <translation>Nota de Entrada</translation>
    </message>
    <message>
        <source>CFOP</source>
        <translation>CFOP</translation>
    </message>
    <message>
        <source>Guia</source>
        <translation>Guía</translation>
    </message>
    <message>
        <source>Valor Pagamento</source>
        <translation>Valor del Pago</translation>
    </message>
    <message>
        <source>ICMS Pauta</source>
        <translation>ICMS Pauta</translation>
    </message>
    <message>
        <source>Taxa</source>
        <translation>Tasa</translation>
    </message>
    <message>
        <source>Aproveitamento</source>
        <translation>Aprovechamiento</translation>
    </message>
</context>
<context>
    <name>TCF_OrdemCompraDetalheJustificativa</name>
    <message>
        <source>Justificativa</source>
        <translation>Justificación</translation>
    </message>
    <message>
        <source>Informe a justificativa por modificar o valor unitário</source>
        <translation>Informe la justificación por modificar el valor unitario</translation>
    </message>
</context>
<context>
    <name>TCF_OrdemCompraItens</name>
    <message>
        <source>Itens da Compra de Gado</source>
        <translation>Ítems de la Compra de Ganado</translation>
    </message>
    <message>
        <source>Raça</source>
        <translation>Raza</translation>
    </message>
    <message>
        <source>Pesquisa Raça</source>
        <translation>Buscar Raza</translation>
    </message>
    <message>
        <source>Espécie</source>
        <translation>Especie</translation>
    </message>
    <message>
        <source>Pesquisa Espécie</source>
        <translation>Buscar Especie</translation>
    </message>
    <message>
        <source>Quantidade</source>
        <translation>Cantidad</translation>
    </message>
    <message>
        <source>Média de Peso</source>
        <translation>Peso Promedio</translation>
    </message>
    <message>
        <source>Valor Unitário</source>
        <translation>Valor Unitario</translation>
    </message>
    <message>
        <source>Forma de Pagamento</source>
        <translation>Forma de Pago</translation>
    </message>
    <message>
        <source>A vista</source>
        <translation>Al contado</translation>
    </message>
    <message>
        <source>A prazo</source>
        <translation>A plazo</translation>
    </message>
    <message>
        <source>Comissáo (%)</source>
        <translation>Comisión (%)</translation>
    </message>
    <message>
        <source>Justificativa</source>
        <translation>Justificación</translation>
    </message>
</context>
<context>
    <name>TCF_OrdemCompraJustificativaPreco</name>
    <message>
        <source>Justifique Negociação Acima da Tabela de Preços</source>
        <translation>Justifique la Negociación por Encima de la Tabla de Precios</translation>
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
        <source>Fechar a tela</source>
        <translation>Cerrar la pantalla</translation>
    </message>
</context>
<context>
    <name>TCF_OrdemCompraLista</name>
    <message>
        <source>Ordens de Compra de Matéria Prima</source>
        <translation>Órdenes de Compra de Materia Prima</translation>
    </message>
    <message>
        <source>&amp;Enviar</source>
        <translation>&amp;Enviar</translation>
    </message>
    <message>
        <source>&amp;Reprogramar</source>
        <translation>&amp;Reprogramar</translation>
    </message>
    <message>
        <source>Reprogramar ordem de compra para outra data de abate</source>
        <translation>Reprogramar orden de compra para otra fecha de faena</translation>
    </message>
    <message>
        <source>Linha Produção</source>
        <translation>Línea Producción</translation>
    </message>
    <message>
        <source>Data Base</source>
        <translation>Fecha Base</translation>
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
    <message>
        <source>Legenda:</source>
        <translation>Leyenda:</translation>
    </message>
    <message>
        <source>Pendentes</source>
        <translation>Pendientes</translation>
    </message>
    <message>
        <source>Fechadas</source>
        <translation>Cerradas</translation>
    </message>
    <message>
        <source>Aprovadas</source>
        <translation>Aprobadas</translation>
    </message>
    <message>
        <source>Recebidas</source>
        <translation>Recibidas</translation>
    </message>
    <message>
        <source>Calculadas</source>
        <translation>Calculadas</translation>
    </message>
    <message>
        <source>Canceladas</source>
        <translation>Canceladas</translation>
    </message>
</context>
<context>
    <name>TCF_OrdemCompraPesquisa</name>
    <message>
        <source>Pesquisa Ordem de Compra</source>
        <translation>Búsqueda Orden de Compra</translation>
    </message>
    <message>
        <source>&amp;Localizar</source>
        <translation>&amp;Localizar</translation>
    </message>
    <message>
        <source>Localizar informações - Use F9</source>
        <translation>Localizar informaciones - Use F9</translation>
    </message>
    <message>
        <source>&amp;Sair</source>
        <translation>&amp;Salir</translation>
    </message>
    <message>
        <source>Detalhes</source>
        <translation>Detalles</translation>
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
        <source>Número OC</source>
        <translation>Número OC</translation>
    </message>
    <message>
        <source>Assessor</source>
        <translation>Asesor</translation>
    </message>
    <message>
        <source>Pesquisa assessores</source>
        <translation>Busca asesores</translation>
    </message>
    <message>
        <source>Espécie</source>
        <translation>Especie</translation>
    </message>
    <message>
        <source>Pecuarista OC</source>
        <translation>Ganadero OC</translation>
    </message>
    <message>
        <source>Pesquisa proprietários</source>
        <translation>Busca propietarios</translation>
    </message>
    <message>
        <source>Pecuarista Nota</source>
        <translation>Ganadero Nota</translation>
    </message>
    <message>
        <source>Selecionar Data</source>
        <translation>Seleccionar Fecha</translation>
    </message>
    <message>
        <source>Ordem de Compra</source>
        <translation>Orden de Compra</translation>
    </message>
    <message>
        <source>Abate</source>
        <translation>Faena</translation>
    </message>
    <message>
        <source>Fechamento</source>
        <translation>Cierre</translation>
    </message>
    <message>
        <source>Emissão</source>
        <translation>Emisión</translation>
    </message>
    <message>
        <source>Data Inicial</source>
        <translation>Fecha Inicial</translation>
    </message>
    <message>
        <source>Data Final</source>
        <translation>Fecha Final</translation>
    </message>
    <message>
        <source>Pendentes</source>
        <translation>Pendientes</translation>
    </message>
    <message>
        <source>Fechadas</source>
        <translation>Cerradas</translation>
    </message>
    <message>
        <source>Recebidas</source>
        <translation>Recibidas</translation>
    </message>
    <message>
        <source>Calculadas</source>
        <translation>Calculadas</translation>
    </message>
    <message>
        <source>Aprovadas</source>
        <translation>Aprobadas</translation>
    </message>
    <message>
        <source>Canceladas</source>
        <translation>Canceladas</translation>
    </message>
</context>
<context>
    <name>TF_AlcadaCompraDiaria</name>
    <message>
        <source>&lt;Todas&gt;</source>
        <translation>&lt;Todas&gt;</translation>
    </message>
    <message>
        <source>Operação não Permitida! Essa data já possui Valor a Pagar e não pode ser excluída!</source>
        <translation>¡Operación no Permitida! ¡Esta fecha ya tiene Valor a Pagar y no puede ser excluida!</translation>
    </message>
    <message>
        <source>O valor do &quot;Caixa Previsto&quot; deve ser maior que zero!</source>
        <translation>¡El valor de la &quot;Caja Prevista&quot; debe ser mayor que cero!</translation>
    </message>
</context>
<context>
    <name>TF_DisponibilidadeCaixaDetalhe</name>
    <message>
        <source>A Data Base não pode ser menor que a data de hoje!</source>
        <translation>¡La Fecha Base no puede ser menor que la fecha de hoy!</translation>
    </message>
</context>
<context>
    <name>TF_OrdemCompra</name>
    <message>
        <source>Atenção! Não é permitido informar a Procedência %1 pois a Ordem de Compra %2 possui Recebimento sem Conferência de Assinatura ou com a Documentação Recusada.</source>
        <translation type="vanished">¡Atención! No se permite informar la Procedencia %1 porque la Orden de Compra %2 tiene Recepción sin Verificación de Firma o con la Documentación Rechazada.</translation>
    </message>
    <message>
        <source>Atenção! Propriedade Rural Bloqueada!</source>
        <translation type="vanished">¡Atención! ¡Propiedad Rural Bloqueada!</translation>
    </message>
    <message>
        <source>Motivo: </source>
        <translation type="vanished">Motivo: </translation>
    </message>
    <message>
        <source>Atenção</source>
        <translation>Atención</translation>
    </message>
    <message>
        <source>ATENÇÃO! Operação não Permitida!. Escala de Abate já fechada para essa Ordem de Compra, não será possivel alterar Pecuarista e Propriedade Rural.</source>
        <translation type="vanished">¡ATENCIÓN! ¡Operación no Permitida!. Escala de Faena ya cerrada para esta Orden de Compra, no será posible cambiar Ganadero y Propiedad Rural.</translation>
    </message>
    <message>
        <source>ATENÇÃO! É necessário informar o Pecuarista!</source>
        <translation type="vanished">¡ATENCIÓN! ¡Es necesario informar el Ganadero!</translation>
    </message>
    <message>
        <source>ATENÇÃO! É necessário informar a Propriedade Rural!</source>
        <translation type="vanished">¡ATENCIÓN! ¡Es necesario informar la Propiedad Rural!</translation>
    </message>
    <message>
        <source>Já existe Recebimento para essa Ordem de Compra !</source>
        <translation type="vanished">¡Ya existe Recepción para esta Orden de Compra!</translation>
    </message>
    <message>
        <source>Para alterar o Pecuarista e/ou Propriedade da Ordem de Compra, desmarque primeiro o flag de Fornecedor diferente no Recebimento!</source>
        <translation type="vanished">¡Para cambiar el Ganadero y/o la Propiedad de la Orden de Compra, desmarque primero la opción de Proveedor diferente en la Recepción!</translation>
    </message>
    <message>
        <source>ATENÇÃO! O CNPJ do Pecuarista não está ativo. Por favor, verifique e tente novamente.</source>
        <translation type="vanished">¡ATENCIÓN! El CNPJ del Ganadero no está activo. Por favor, verifique e intente nuevamente.</translation>
    </message>
    <message>
        <source>ATENÇÃO! Não foi possível verificar o status do CNPJ. Algum problema de conexão ocorreu. Por favor, tente novamente mais tarde.</source>
        <translation type="vanished">¡ATENCIÓN! No fue posible verificar el estado del CNPJ. Ocurrió algún problema de conexión. Por favor, intente nuevamente más tarde.</translation>
    </message>
    <message>
        <source>Será necessário atualizar o Pecuarista e/ou Propriedade em todos os Recebimentos e Notas Fiscais desta Ordem de Compra. Deseja continuar?</source>
        <translation type="vanished">Será necesario actualizar el Ganadero y/o la Propiedad en todas las Recepciones y Notas Fiscales de esta Orden de Compra. ¿Desea continuar?</translation>
    </message>
    <message>
        <source>Operação não Permitida!</source>
        <translation type="vanished">¡Operación no Permitida!</translation>
    </message>
    <message>
        <source>Ordem de Compra Faturada!</source>
        <translation type="vanished">¡Orden de Compra Facturada!</translation>
    </message>
    <message>
        <source>A Data do Abate não poderá ser maior que a Data de Validade da Ordem de Compra!</source>
        <translation type="vanished">¡La Fecha de Faena no podrá ser mayor que la Fecha de Validez de la Orden de Compra!</translation>
    </message>
    <message>
        <source>A Data do Abate deve estar entre: %1 A %2</source>
        <translation type="vanished">La Fecha de Faena debe estar entre: %1 Y %2</translation>
    </message>
    <message>
        <source>Não é possivel efetuar a compra para este pecuarista! </source>
        <translation type="vanished">¡No es posible efectuar la compra para este ganadero! </translation>
    </message>
    <message>
        <source>A propriedade rural não possui o Cadastro Ambiental.</source>
        <translation type="vanished">La propiedad rural no posee el Registro Ambiental.</translation>
    </message>
    <message>
        <source>A propriedade rural não possui o Comprador Informado.</source>
        <translation type="vanished">La propiedad rural no posee el Comprador Informado.</translation>
    </message>
    <message>
        <source>Não existe parametros de Ordem de Compra de Gado configurado para a empresa %1.</source>
        <translation type="vanished">No existen parámetros de Orden de Compra de Ganado configurados para la empresa %1.</translation>
    </message>
    <message>
        <source>Não existe parametros de Compra de Gado configurado para a empresa %1.</source>
        <translation type="vanished">No existen parámetros de Compra de Ganado configurados para la empresa %1.</translation>
    </message>
    <message>
        <source>É Necessário Cadastrar um Almoxarifado do tipo &quot;Estoque de Terceiro&quot; para o Pecuarista %1 - %2</source>
        <translation type="vanished">Es Necesario Registrar un Almacén del tipo &quot;Stock de Terceros&quot; para el Ganadero %1 - %2</translation>
    </message>
    <message>
        <source>Atenção! O sistema está configurado para &quot;Utilizar Rastreabilidade&quot;, portanto é obrigatório informar a procedência para todas as compras efetuadas, mesmo não sendo animais Rastreados!</source>
        <translation type="vanished">¡Atención! El sistema está configurado para &quot;Utilizar Trazabilidad&quot;, por lo tanto es obligatorio informar la procedencia para todas las compras efectuadas, ¡aunque no sean animales Rastreados!</translation>
    </message>
    <message>
        <source>A empresa da Ordem de Compra está com o parâmetro &quot;Habilitado Exportação para União Européia&quot; marcado.</source>
        <translation type="vanished">La empresa de la Orden de Compra tiene marcado el parámetro &quot;Habilitado Exportación para Unión Europea&quot;.</translation>
    </message>
    <message>
        <source>É obrigatório informar a PROCEDÊNCIA neste caso.</source>
        <translation type="vanished">Es obligatorio informar la PROCEDENCIA en este caso.</translation>
    </message>
    <message>
        <source>Atenção! Esse Assessor Pecuário encontra-se inativado no Sistema. Verificar o Cadastro de Entidades! </source>
        <translation type="vanished">¡Atención! Este Asesor Ganadero está inactivado en el Sistema. ¡Verificar el Registro de Entidades! </translation>
    </message>
    <message>
        <source>Atenção! Esse Pecuarista encontra-se inativado no Sistema. Verificar o Cadastro de Entidades! </source>
        <translation type="vanished">¡Atención! Este Ganadero está inactivado en el Sistema. ¡Verificar el Registro de Entidades! </translation>
    </message>
    <message>
        <source>Atenção! Não existe tabela de Preço vigente na data %1. Por favor verifique!</source>
        <translation type="vanished">¡Atención! No existe tabla de Precios vigente en la fecha %1. ¡Por favor verifique!</translation>
    </message>
    <message>
        <source>Atenção! A Propriedade Rural do Recebimento não pode ser igual a da Negociação. Por favor verifique!</source>
        <translation type="vanished">¡Atención! La Propiedad Rural de la Recepción no puede ser igual a la de la Negociación. ¡Por favor verifique!</translation>
    </message>
    <message>
        <source>ATENÇÃO! A proriedade rural informada não pertence a este produtor.</source>
        <translation type="vanished">¡ATENCIÓN! La propiedad rural informada no pertenece a este productor.</translation>
    </message>
    <message>
        <source>Ordem de Compra Nº</source>
        <translation type="vanished">Orden de Compra Nº</translation>
    </message>
    <message>
        <source>Empresa:</source>
        <translation type="vanished">Empresa:</translation>
    </message>
    <message>
        <source>Endereço:</source>
        <translation type="vanished">Dirección:</translation>
    </message>
    <message>
        <source>Município:</source>
        <translation type="vanished">Municipio:</translation>
    </message>
    <message>
        <source>Fone/Fax:</source>
        <translation type="vanished">Tel./Fax:</translation>
    </message>
    <message>
        <source>CNPJ / I.E.</source>
        <translation type="vanished">CNPJ / I.E.</translation>
    </message>
    <message>
        <source>Ordem de Compra </source>
        <translation type="vanished">Orden de Compra </translation>
    </message>
    <message>
        <source>Emissão:</source>
        <translation type="vanished">Emisión:</translation>
    </message>
    <message>
        <source>Assessor:</source>
        <translation type="vanished">Asesor:</translation>
    </message>
    <message>
        <source>Pecuarista:</source>
        <translation type="vanished">Ganadero:</translation>
    </message>
    <message>
        <source>Propriedade:</source>
        <translation type="vanished">Propiedad:</translation>
    </message>
    <message>
        <source>CNPJ:</source>
        <translation type="vanished">CNPJ:</translation>
    </message>
    <message>
        <source>I.E.:</source>
        <translation type="vanished">I.E.:</translation>
    </message>
    <message>
        <source>Cidade:</source>
        <translation type="vanished">Ciudad:</translation>
    </message>
    <message>
        <source>Cep:</source>
        <translation type="vanished">CP:</translation>
    </message>
    <message>
        <source>Fone:</source>
        <translation type="vanished">Tel.:</translation>
    </message>
    <message>
        <source>Fax:</source>
        <translation type="vanished">Fax:</translation>
    </message>
    <message>
        <source>Transportadora:</source>
        <translation type="vanished">Transportista:</translation>
    </message>
    <message>
        <source>Qtde. Veículos:</source>
        <translation type="vanished">Cant. Vehículos:</translation>
    </message>
    <message>
        <source>Frete:</source>
        <translation type="vanished">Flete:</translation>
    </message>
    <message>
        <source>KM Total:</source>
        <translation type="vanished">KM Total:</translation>
    </message>
    <message>
        <source>Observações Gerais</source>
        <translation type="vanished">Observaciones Generales</translation>
    </message>
    <message>
        <source>Observações Recebimento</source>
        <translation type="vanished">Observaciones Recepción</translation>
    </message>
    <message>
        <source>Justificativa Negociação Acima da Tolerância da Tabela de Preços</source>
        <translation type="vanished">Justificación Negociación Encima de la Tolerancia de la Tabla de Precios</translation>
    </message>
    <message>
        <source>Espécie do Gado</source>
        <translation type="vanished">Especie del Ganado</translation>
    </message>
    <message>
        <source>Quantidade</source>
        <translation type="vanished">Cantidad</translation>
    </message>
    <message>
        <source>Média de Peso</source>
        <translation type="vanished">Promedio de Peso</translation>
    </message>
    <message>
        <source>Valor Unitário</source>
        <translation type="vanished">Valor Unitario</translation>
    </message>
    <message>
        <source>Valor Item</source>
        <translation type="vanished">Valor Ítem</translation>
    </message>
    <message>
        <source>Valor Tabela</source>
        <translation type="vanished">Valor Tabla</translation>
    </message>
    <message>
        <source>Tolerância</source>
        <translation type="vanished">Tolerancia</translation>
    </message>
    <message>
        <source>Valor Pauta</source>
        <translation type="vanished">Valor Pauta</translation>
    </message>
    <message>
        <source>Valor Arroba</source>
        <translation type="vanished">Valor Arroba</translation>
    </message>
    <message>
        <source>Totais</source>
        <translation type="vanished">Totales</translation>
    </message>
    <message>
        <source>Adiantamentos</source>
        <translation type="vanished">Anticipos</translation>
    </message>
    <message>
        <source>Data</source>
        <translation type="vanished">Fecha</translation>
    </message>
    <message>
        <source>Tipo</source>
        <translation type="vanished">Tipo</translation>
    </message>
    <message>
        <source>Favorecido</source>
        <translation type="vanished">Beneficiario</translation>
    </message>
    <message>
        <source>Banco</source>
        <translation type="vanished">Banco</translation>
    </message>
    <message>
        <source>Agência</source>
        <translation type="vanished">Agencia</translation>
    </message>
    <message>
        <source>Conta Corrente</source>
        <translation type="vanished">Cuenta Corriente</translation>
    </message>
    <message>
        <source>Valor</source>
        <translation type="vanished">Valor</translation>
    </message>
    <message>
        <source>Total Adiantamento</source>
        <translation type="vanished">Total Anticipo</translation>
    </message>
    <message>
        <source>Ordem de Compra</source>
        <translation type="vanished">Orden de Compra</translation>
    </message>
    <message>
        <source>%1 de %2</source>
        <translation type="vanished">%1 de %2</translation>
    </message>
    <message>
        <source>Emissão</source>
        <translation type="vanished">Emisión</translation>
    </message>
    <message>
        <source>Informe a Data Base.</source>
        <translation>Informe la Fecha Base.</translation>
    </message>
    <message>
        <source>&amp;Fechar Previsão Abate</source>
        <translation>&amp;Cerrar Previsión Faena</translation>
    </message>
    <message>
        <source>Fechar previsão de Escala de Abate por linha</source>
        <translation>Cerrar previsión de Escala de Faena por línea</translation>
    </message>
    <message>
        <source>&amp;Reabrir Previsão Abate</source>
        <translation>&amp;Reabrir Previsión Faena</translation>
    </message>
    <message>
        <source>Reabrir previsão de Escala de Abate por linha</source>
        <translation>Reabrir previsión de Escala de Faena por línea</translation>
    </message>
    <message>
        <source>ATENÇÃO! Operação não permitida! Esta Ordem de Compra está Aprovada!</source>
        <translation>¡ATENCIÓN! ¡Operación no permitida! ¡Esta orden de compra está aprobada!</translation>
    </message>
    <message>
        <source>ATENÇÃO! Operação não permitida! Esta Ordem de Compra está Cancelada!</source>
        <translation>¡ATENCIÓN! ¡Operación no permitida! ¡Esta orden de compra está cancelada!</translation>
    </message>
    <message>
        <source>ATENÇÃO! Operação não permitida! Esta Ordem de Compra está Calculada!</source>
        <translation>¡ATENCIÓN! ¡Operación no permitida! ¡Esta orden de compra está calculada!</translation>
    </message>
    <message>
        <source>ATENÇÃO! Operação não permitida! Esta Ordem de Compra não pode ser alterada pois já foi recebida!</source>
        <translation>¡ATENCIÓN! ¡Operación no permitida! ¡Esta orden de compra no puede modificarse porque ya fue recibida!</translation>
    </message>
    <message>
        <source>Somente é permitido fazer o fechamento da ordem de compra caso o percentual de pagamento seja igual a 100%! </source>
        <translation>¡Solo se permite cerrar la orden de compra cuando el porcentaje de pago es igual a 100%! </translation>
    </message>
    <message>
        <source>Percentual informado na Ordem de Compra: </source>
        <translation>Porcentaje informado en la orden de compra: </translation>
    </message>
    <message>
        <source>Não foi possível fechar a Ordem de Compra, porque o &quot;Valor da Parcela&quot; com vencimento %1 excedeu o &quot;Caixa Disponível&quot; para esta data na empresa %2!</source>
        <translation>¡No fue posible cerrar la orden de compra porque el &quot;Valor de la Cuota&quot; con vencimiento %1 superó la &quot;Caja Disponible&quot; para esa fecha en la empresa %2!</translation>
    </message>
    <message>
        <source>Valor Parcela: %1, Caixa Disponível: %2</source>
        <translation>Valor Cuota: %1, Caja Disponible: %2</translation>
    </message>
    <message>
        <source>ATENÇÃO: Não será possível reabrir esta ordem de compra, pois há planejamento de transporte finalizado para a mesma.</source>
        <translation>ATENCIÓN: No será posible reabrir esta orden de compra porque tiene una planificación de transporte finalizada.</translation>
    </message>
    <message>
        <source>Para realizar essa operação será necessário desfazer a finalização do(s) planejamento(s) de transporte desta ordem de compra!</source>
        <translation>¡Para realizar esta operación será necesario deshacer la finalización de la(s) planificación(es) de transporte de esta orden de compra!</translation>
    </message>
    <message>
        <source>Atenção! Está configurada Aprovar Automaticamente O.C. com Preços dentro da Tolerância. É ncessário habilitar &quot;Utiliza Aprovação de Ordens de Compra&quot; nos Parâmetros de Compra de Matéria-Prima</source>
        <translation>¡Atención! Está configurado aprobar automáticamente O.C. con precios dentro de la tolerancia. Es necesario habilitar &quot;Utiliza Aprobación de Órdenes de Compra&quot; en los parámetros de compra de materia prima</translation>
    </message>
    <message>
        <source>Atenção Informe a Justificativa da Negociação Acima da Tabela de Preços</source>
        <translation>Atención: informe la justificación de la negociación por encima de la tabla de precios</translation>
    </message>
    <message>
        <source>Aprovada</source>
        <translation>Aprobada</translation>
    </message>
    <message>
        <source>Fechada</source>
        <translation>Cerrada</translation>
    </message>
    <message>
        <source>Recebida</source>
        <translation>Recibida</translation>
    </message>
    <message>
        <source>Calculada</source>
        <translation>Calculada</translation>
    </message>
    <message>
        <source>Fecha Ordem Compra</source>
        <translation>Cierra Orden de Compra</translation>
    </message>
    <message>
        <source>Desfazer fechamento</source>
        <translation>Deshacer cierre</translation>
    </message>
    <message>
        <source>Cancela Aprovação</source>
        <translation>Cancela Aprobación</translation>
    </message>
    <message>
        <source>Desfazer cancelamento</source>
        <translation>Deshacer cancelación</translation>
    </message>
    <message>
        <source>Calcula Ordem Compra</source>
        <translation>Calcula Orden de Compra</translation>
    </message>
    <message>
        <source>Desfazer calculo de acerto</source>
        <translation>Deshacer cálculo de liquidación</translation>
    </message>
    <message>
        <source>Aprova Ordem Compra</source>
        <translation>Aprueba Orden de Compra</translation>
    </message>
    <message>
        <source>Desfazer aprovação</source>
        <translation>Deshacer aprobación</translation>
    </message>
</context>
<context>
    <name>TF_OrdemCompraDetalhe</name>
    <message>
        <source>Funrural Livre</source>
        <translation>Funrural Libre</translation>
    </message>
    <message>
        <source>Desconto Livre</source>
        <translation>Descuento Libre</translation>
    </message>
    <message>
        <source>O Código selecionado não é um pecuarista válido! </source>
        <translation>¡El Código seleccionado no es un ganadero válido! </translation>
    </message>
    <message>
        <source>Existe(m) peso(s) divergente(s) na Pesagem e Nota Fiscal de Entrada. Deseja Atualizar?</source>
        <translation>Existe(n) peso(s) divergente(s) en el Pesaje y la Nota Fiscal de Entrada. ¿Desea Actualizar?</translation>
    </message>
    <message>
        <source>Atenção! Esse Assessor Pecuário encontra-se inativado no Sistema. Verificar o Cadastro de Entidades! </source>
        <translation>¡Atención! Este Asesor Ganadero está inactivado en el Sistema. ¡Verificar el Registro de Entidades! </translation>
    </message>
    <message>
        <source>O Código selecionado não é um assessor valido! </source>
        <translation>¡El Código seleccionado no es un asesor válido! </translation>
    </message>
    <message>
        <source>Atenção! Esse Pecuarista encontra-se inativado no Sistema. Verificar o Cadastro de Entidades! </source>
        <translation>¡Atención! Este Ganadero está inactivado en el Sistema. ¡Verificar el Registro de Entidades! </translation>
    </message>
    <message>
        <source>Contribuinte Individual</source>
        <translation>Contribuyente Individual</translation>
    </message>
    <message>
        <source>Segurado Especial</source>
        <translation>Asegurado Especial</translation>
    </message>
    <message>
        <source>Não Informado</source>
        <translation>No Informado</translation>
    </message>
    <message>
        <source>É Necessário Cadastrar um Almoxarifado do tipo &quot;Estoque de Terceiro&quot; para o Pecuarista </source>
        <translation>Es Necesario Registrar un Almacén del tipo &quot;Stock de Terceros&quot; para el Ganadero </translation>
    </message>
    <message>
        <source>Atenção! Esse Comprador encontra-se inativado no Sistema. Verificar o Cadastro de Entidades! </source>
        <translation>¡Atención! Este Comprador está inactivado en el Sistema. ¡Verificar el Registro de Entidades! </translation>
    </message>
    <message>
        <source>O Código selecionado não é um Funcionário Comprador válido! </source>
        <translation>¡El Código seleccionado no es un Empleado Comprador válido! </translation>
    </message>
    <message>
        <source>É Necessário Cadastrar um Almoxarifado do Tipo &quot;Estoque de Terceiro&quot; para o Pecuarista </source>
        <translation>Es Necesario Registrar un Almacén del Tipo &quot;Stock de Terceros&quot; para el Ganadero </translation>
    </message>
    <message>
        <source>Responsável não encontrado, ou não cadastrado</source>
        <translation>Responsable no encontrado, o no registrado</translation>
    </message>
    <message>
        <source>Sigla não cadastrada ou inativa!!</source>
        <translation>¡¡Sigla no registrada o inactiva!!</translation>
    </message>
    <message>
        <source>Cartão de Assinatura não Anexado no Cadastro de Pecuarista</source>
        <translation>Tarjeta de Firma no Adjunta en el Registro de Ganadero</translation>
    </message>
    <message>
        <source>Cartão de Assinatura Expirado em </source>
        <translation>Tarjeta de Firma Vencida el </translation>
    </message>
    <message>
        <source>Cartão de Assinatura Anexado</source>
        <translation>Tarjeta de Firma Adjunta</translation>
    </message>
    <message>
        <source>A pasta temporária do cartão de assinatura não é segura: %1</source>
        <translation>La carpeta temporal de la tarjeta de firma no es segura: %1</translation>
    </message>
    <message>
        <source>Não foi possível criar a pasta %1</source>
        <translation>No fue posible crear la carpeta %1</translation>
    </message>
    <message>
        <source>Cartão de Assinatura não Anexado! Verifique.</source>
        <translation>¡Tarjeta de Firma no Adjunta! Verifique.</translation>
    </message>
    <message>
        <source>O arquivo &quot;%1&quot; não é um documento que possa ser aberto.</source>
        <translation>El archivo &quot;%1&quot; no es un documento que se pueda abrir.</translation>
    </message>
    <message>
        <source>Não foi possível abrir o arquivo %1</source>
        <translation>No fue posible abrir el archivo %1</translation>
    </message>
    <message>
        <source>Erro ao Carregar o Cartão de Assinatura!</source>
        <translation>¡Error al Cargar la Tarjeta de Firma!</translation>
    </message>
    <message>
        <source>Atenção Alíquota de Comissão não cadastrada para a Espécie! Verifique as Espécies informadas nos itens no Tipo de Comissão [%1]</source>
        <translation>Atención ¡Alícuota de Comisión no registrada para la Especie! Verifique las Especies informadas en los ítems en el Tipo de Comisión [%1]</translation>
    </message>
    <message>
        <source>Pendente</source>
        <translation>Pendiente</translation>
    </message>
    <message>
        <source>Fechado</source>
        <translation>Cerrado</translation>
    </message>
    <message>
        <source>Cancelado</source>
        <translation>Cancelado</translation>
    </message>
    <message>
        <source>Calculado</source>
        <translation>Calculado</translation>
    </message>
    <message>
        <source>Aprovado</source>
        <translation>Aprobado</translation>
    </message>
    <message>
        <source>ATENÇÃO: Raça não informada! </source>
        <translation>ATENCIÓN: ¡Raza no informada! </translation>
    </message>
    <message>
        <source>ATENÇÃO: Espécie não informada! </source>
        <translation>ATENCIÓN: ¡Especie no informada! </translation>
    </message>
    <message>
        <source>ATENÇÃO: Quantidade não informada! </source>
        <translation>ATENCIÓN: ¡Cantidad no informada! </translation>
    </message>
    <message>
        <source>ATENÇÃO: Média de peso não informada! </source>
        <translation>ATENCIÓN: ¡Peso promedio no informado! </translation>
    </message>
    <message>
        <source>ATENÇÃO: Valor unitário não informado! </source>
        <translation>ATENCIÓN: ¡Valor unitario no informado! </translation>
    </message>
    <message>
        <source>Atenção: Raça não cadastrada!</source>
        <translation>Atención: ¡Raza no registrada!</translation>
    </message>
    <message>
        <source>Atenção: Espécie não cadastrada!</source>
        <translation>Atención: ¡Especie no registrada!</translation>
    </message>
    <message>
        <source>Atenção: A espécie informada já foi cadastrada para esta ordem de compra.</source>
        <translation>Atención: La especie informada ya fue registrada para esta orden de compra.</translation>
    </message>
    <message>
        <source>É necessário informar uma Justificativa para a inclusão do item!</source>
        <translation>¡Es necesario informar una justificación para incluir el ítem!</translation>
    </message>
    <message>
        <source>Atenção! Não existe classificação pesagem para a Espécie Informada!</source>
        <translation>¡Atención! ¡No existe clasificación de pesaje para la especie informada!</translation>
    </message>
    <message>
        <source>Não existe Cota para esta data! </source>
        <translation>¡No existe cuota para esta fecha! </translation>
    </message>
    <message>
        <source>Valor ultrapassa a Cota! O Valor à Vista permitido é </source>
        <translation>¡El valor supera la cuota! El valor al contado permitido es </translation>
    </message>
    <message>
        <source>Valor ultrapassa a Cota! O Valor à Prazo permitido é </source>
        <translation>¡El valor supera la cuota! El valor a plazo permitido es </translation>
    </message>
    <message>
        <source>Atenção! Espécie %1-%2 não localizada na Tabela de Preço Originação %3 - %4</source>
        <translation>¡Atención! Especie %1-%2 no encontrada en la tabla de precios de originación %3 - %4</translation>
    </message>
    <message>
        <source>Atenção!! O Lote já foi encerrado.</source>
        <translation>¡¡Atención!! El lote ya fue cerrado.</translation>
    </message>
    <message>
        <source>Atenção</source>
        <translation>Atención</translation>
    </message>
    <message>
        <source>Operação não permitida! Já existe(m) acerto(s) relacionado(s) a esta Ordem de Compra!</source>
        <translation>¡Operación no permitida! ¡Ya existe(n) liquidación(es) relacionada(s) a esta orden de compra!</translation>
    </message>
    <message>
        <source>Usuário sem permissão para alterar o Valor e Prazo Negociado! Verifique as permissões no cadastro de funcionário.</source>
        <translation>¡Usuario sin permiso para cambiar el valor y plazo negociados! Verifique los permisos en el registro de empleados.</translation>
    </message>
    <message>
        <source>É necessário cadastrar a(s) forma(s) de pagamento(s) para a Ordem de Compra!</source>
        <translation>¡Es necesario registrar la(s) forma(s) de pago de la orden de compra!</translation>
    </message>
    <message>
        <source>Não Existe Cota Cadastrada para esta Data!</source>
        <translation>¡No existe cuota registrada para esta fecha!</translation>
    </message>
    <message>
        <source>O Valor Negociado Ultrapassa o valor da cota %1 !</source>
        <translation>¡El valor negociado supera el valor de la cuota %1 !</translation>
    </message>
    <message>
        <source>É Necessário Fazer a Liberação de Preço para este Lote!</source>
        <translation>¡Es necesario liberar el precio para este lote!</translation>
    </message>
    <message>
        <source>Valor ultrapassa a Liberação de Preço! O Valor à Vista permitido é </source>
        <translation>¡El valor supera la liberación de precio! El valor al contado permitido es </translation>
    </message>
    <message>
        <source>Valor ultrapassa a Liberação de Preço! O Valor à Prazo permitido é </source>
        <translation>¡El valor supera la liberación de precio! El valor a plazo permitido es </translation>
    </message>
    <message>
        <source>Deseja desfazer o fechamento?</source>
        <translation>¿Desea deshacer el cierre?</translation>
    </message>
    <message>
        <source>Deseja fechar a ordem selecionada?</source>
        <translation>¿Desea cerrar la orden seleccionada?</translation>
    </message>
    <message>
        <source>É necessário cadastrar as Formas de Pagamento! </source>
        <translation>¡Es necesario registrar las formas de pago! </translation>
    </message>
    <message>
        <source>A soma dos Percentuais das Formas de Pagamento não atingiu 100%! </source>
        <translation>¡La suma de los porcentajes de las formas de pago no alcanzó 100%! </translation>
    </message>
    <message>
        <source>A soma dos Percentuais das Formas de Pagamento ultrapassou 100%! </source>
        <translation>¡La suma de los porcentajes de las formas de pago superó 100%! </translation>
    </message>
    <message>
        <source>Deseja desfazer o cancelamento?</source>
        <translation>¿Desea deshacer la cancelación?</translation>
    </message>
    <message>
        <source>Atenção! Existe Recebimento Gado e/ou Nota Fiscal do Produtor lançados para esta Ordem de Compra,antes de Cancelar a Ordem de Compra é necessário que o Recebimento e/ou Notas Fiscais sejam excluídos!</source>
        <translation>¡Atención! ¡Existen recepciones de ganado y/o notas fiscales del productor para esta orden de compra; antes de cancelarla es necesario excluirlas!</translation>
    </message>
    <message>
        <source>Deseja cancelar a ordem selecionada?</source>
        <translation>¿Desea cancelar la orden seleccionada?</translation>
    </message>
    <message>
        <source>Deseja desfazer o calculo de acerto?</source>
        <translation>¿Desea deshacer el cálculo de la liquidación?</translation>
    </message>
    <message>
        <source>Deseja calcular a ordem selecionada?</source>
        <translation>¿Desea calcular la orden seleccionada?</translation>
    </message>
    <message>
        <source>Erro ao comunicar com o WebHooks </source>
        <translation>Error al comunicarse con los WebHooks </translation>
    </message>
    <message>
        <source>Deseja aprovar a ordem selecionada?</source>
        <translation>¿Desea aprobar la orden seleccionada?</translation>
    </message>
    <message>
        <source>Deseja desfazer aprovação?</source>
        <translation>¿Desea deshacer la aprobación?</translation>
    </message>
    <message>
        <source>Usuário e Senha não conferem!</source>
        <translation>¡Usuario y contraseña no coinciden!</translation>
    </message>
    <message>
        <source>Usuário sem permissão para esta operação!</source>
        <translation>¡Usuario sin permiso para esta operación!</translation>
    </message>
    <message>
        <source>Aprovada</source>
        <translation>Aprobada</translation>
    </message>
    <message>
        <source>Fechada</source>
        <translation>Cerrada</translation>
    </message>
    <message>
        <source>Cancelada</source>
        <translation>Cancelada</translation>
    </message>
    <message>
        <source>Operação não permitida. A ordem de compra já possui recebimento, exclua o recebimento para modificar!</source>
        <translation>Operación no permitida. La orden de compra ya tiene recepción; elimine la recepción para modificarla.</translation>
    </message>
    <message>
        <source>Operação Cancelada! Falha ao habilitar Ordem de Compra para modificação.</source>
        <translation>¡Operación cancelada! Falló la habilitación de la Orden de Compra para modificación.</translation>
    </message>
    <message>
        <source>Fecha Ordem Compra</source>
        <translation>Cierra Orden de Compra</translation>
    </message>
    <message>
        <source>Desfazer fechamento</source>
        <translation>Deshacer cierre</translation>
    </message>
    <message>
        <source>Cancela Aprovação</source>
        <translation>Cancela Aprobación</translation>
    </message>
    <message>
        <source>Desfazer cancelamento</source>
        <translation>Deshacer cancelación</translation>
    </message>
    <message>
        <source>Aprova Ordem Compra</source>
        <translation>Aprueba Orden de Compra</translation>
    </message>
    <message>
        <source>Desfazer aprovação</source>
        <translation>Deshacer aprobación</translation>
    </message>
    <message>
        <source>Atenção, Espécie é um campo necessário</source>
        <translation>Atención, Especie es un campo necesario</translation>
    </message>
    <message>
        <source>A Data do Pagamento não pode ser menor do que a Data do Abate !</source>
        <translation>¡La Fecha del Pago no puede ser menor que la Fecha de Faena!</translation>
    </message>
    <message>
        <source>Operação não Permitida!</source>
        <translation>¡Operación no Permitida!</translation>
    </message>
    <message>
        <source>Ordem de Compra Faturada!</source>
        <translation>¡Orden de Compra Facturada!</translation>
    </message>
    <message>
        <source>Atenção, Percentual é um campo necessário</source>
        <translation>Atención, Porcentaje es un campo necesario</translation>
    </message>
    <message>
        <source>Soma do Percentual não deve ultrapassar 100%</source>
        <translation>La suma del Porcentaje no debe superar 100%</translation>
    </message>
    <message>
        <source>Informe a espécie corretamente !</source>
        <translation>¡Informe la especie correctamente!</translation>
    </message>
    <message>
        <source>Para a conta contabil %1 a data informada deverá ser maior que %2 dias! Por favor, verifique a configuração nos Parametros Financeiros, Guia Vencimentos!</source>
        <translation>¡Para la cuenta contable %1 la fecha informada deberá ser mayor que %2 días! Por favor, verifique la configuración en los Parámetros Financieros, Pestaña Vencimientos!</translation>
    </message>
    <message>
        <source>A data informada deverá ser maior que %1 dias! Por favor, verifique a configuração nos Parametros Financeiros, Guia Vencimentos! </source>
        <translation>¡La fecha informada deberá ser mayor que %1 días! Por favor, verifique la configuración en los Parámetros Financieros, Pestaña Vencimientos! </translation>
    </message>
    <message>
        <source>A forma de pagamento nao será gravada!</source>
        <translation>¡La forma de pago no será grabada!</translation>
    </message>
    <message>
        <source>ATENÇÃO: Banco Inexistente ou não informado! </source>
        <translation>ATENCIÓN: ¡Banco inexistente o no informado! </translation>
    </message>
    <message>
        <source>ATENÇÃO: Nome do Favorecido não informado! </source>
        <translation>ATENCIÓN: ¡Nombre del beneficiario no informado! </translation>
    </message>
    <message>
        <source>ATENÇÃO: Agência do Favorecido não informada! </source>
        <translation>ATENCIÓN: ¡Agencia del beneficiario no informada! </translation>
    </message>
    <message>
        <source>ATENÇÃO: Conta Corrente do Favorecido não informada! </source>
        <translation>ATENCIÓN: ¡Cuenta del beneficiario no informada! </translation>
    </message>
    <message>
        <source>Deseja reamlmente excluir a conta bancária do favorecido selecionada?</source>
        <translation>¿Desea realmente excluir la cuenta bancaria del beneficiario seleccionada?</translation>
    </message>
    <message>
        <source>Desfazer Vínculo</source>
        <translation>Deshacer Vínculo</translation>
    </message>
    <message>
        <source>Vincular Recebimento</source>
        <translation>Vincular Recepción</translation>
    </message>
    <message>
        <source>Operação não permitida! Ordem de Compra Liberada para Faturamento!</source>
        <translation>¡Operación no permitida! ¡Orden de compra liberada para facturación!</translation>
    </message>
    <message>
        <source>Informe a Ordem de Recebimento!</source>
        <translation>¡Informe la orden de recepción!</translation>
    </message>
    <message>
        <source>Gera Título</source>
        <translation>Genera título</translation>
    </message>
    <message>
        <source>Modifica Título</source>
        <translation>Modifica título</translation>
    </message>
    <message>
        <source>Sim</source>
        <translation>Sí</translation>
    </message>
    <message>
        <source>Não</source>
        <translation>No</translation>
    </message>
    <message>
        <source>ATENÇÃO: É necessário desfazer os acertos referentes à esta Ordem de Compra para incluir ou modificar Adiantamento(s)! </source>
        <translation>ATENCIÓN: ¡Es necesario deshacer las liquidaciones de esta orden de compra para incluir o modificar anticipos! </translation>
    </message>
    <message>
        <source>Para ICMS de COMPRA, é necessário que os dados do Favorecido estejam preenchidos corretamente! </source>
        <translation>¡Para ICMS de COMPRA es necesario que los datos del beneficiario estén completos! </translation>
    </message>
    <message>
        <source>Conta Contábil inválida, não pertencente á empresa ou não visível no Módulo Financeiro! É necessário configurá-la no cadastro de Plano de Contas! </source>
        <translation>¡Cuenta contable inválida, no perteneciente a la empresa o no visible en el Módulo Financiero! ¡Es necesario configurarla en el Plan de Cuentas! </translation>
    </message>
    <message>
        <source>Deseja incluir no cadastro de contas correntes?</source>
        <translation>¿Desea incluir en el registro de cuentas corrientes?</translation>
    </message>
    <message>
        <source>Este adiantamento não pode ser excluído, pois está vinculado a um Título a Pagar Baixado(Liquidado).</source>
        <translation>Este anticipo no puede excluirse, pues está vinculado a un Título a Pagar Liquidado.</translation>
    </message>
    <message>
        <source>Titulo a Pagar Chave: </source>
        <translation>Clave del título a pagar: </translation>
    </message>
    <message>
        <source>Atenção! É necessário informar o campo &quot;Nº. Monitoramento TAC&quot; </source>
        <translation>¡Atención! Es necesario informar el campo &quot;Nº Monitoreo TAC&quot; </translation>
    </message>
    <message>
        <source>Informe o pecuarista!!</source>
        <translation>¡¡Informe el ganadero!!</translation>
    </message>
    <message>
        <source>Atenção! Não é possivel alterar as informações pois o lote ja foi liberado para o Faturamento. Por favor, verifique.</source>
        <translation>¡Atención! No es posible modificar la información porque el lote ya fue liberado para la Facturación. Por favor, verifique.</translation>
    </message>
    <message>
        <source>Quantidade maior que a permitida! </source>
        <translation>¡Cantidad mayor que la permitida! </translation>
    </message>
    <message>
        <source>Para alterar o Valor unitário, é necessário informar a Justificativa! </source>
        <translation>¡Para modificar el Valor unitario, es necesario informar la Justificación! </translation>
    </message>
</context>
<context>
    <name>TF_OrdemCompraDetalheJustificativa</name>
    <message>
        <source>É necessário informar a Justificativa! </source>
        <translation>¡Es necesario informar la justificación! </translation>
    </message>
</context>
<context>
    <name>TF_OrdemCompraItens</name>
    <message>
        <source>Atenção! Esta espécie %1 está inativado no sistema!</source>
        <translation>¡Atención! ¡La especie %1 está inactiva en el sistema!</translation>
    </message>
</context>
<context>
    <name>TF_OrdemCompraPesquisa</name>
    <message>
        <source>&lt;Todos&gt;</source>
        <translation>&lt;Todos&gt;</translation>
    </message>
    <message>
        <source>O Código selecionado não é um assessor válido! </source>
        <translation>¡El Código seleccionado no es un asesor válido! </translation>
    </message>
    <message>
        <source>O Código selecionado não é um pecuarista válido! </source>
        <translation>¡El Código seleccionado no es un ganadero válido! </translation>
    </message>
</context>
<context>
    <name>TOrdemCompraAnimais</name>
    <message>
        <source>Ordem de Compra Animais não foi encontrada, Verifique.</source>
        <translation>No se encontró la Orden de Compra de Animales, verifique.</translation>
    </message>
</context>
<context>
    <name>TReclassificacao</name>
    <message>
        <source>Não foi encontrado o item para a Reclassificacao informada: </source>
        <translation>No se encontró el ítem para la Reclasificación informada: </translation>
    </message>
</context>
<context>
    <name>TRegrasOrdemCompra</name>
    <message>
        <source>Atenção! Não é permitido informar a Procedência %1 pois a Ordem de Compra %2 possui Recebimento sem Conferência de Assinatura ou com a Documentação Recusada.</source>
        <translation>¡Atención! No se permite informar la Procedencia %1 porque la Orden de Compra %2 tiene Recepción sin Verificación de Firma o con la Documentación Rechazada.</translation>
    </message>
    <message>
        <source>Atenção! Propriedade Rural Bloqueada!</source>
        <translation>¡Atención! ¡Propiedad Rural Bloqueada!</translation>
    </message>
    <message>
        <source>Motivo: </source>
        <translation>Motivo: </translation>
    </message>
    <message>
        <source>Atenção</source>
        <translation>Atención</translation>
    </message>
    <message>
        <source>ATENÇÃO! Operação não Permitida!. Escala de Abate já fechada para essa Ordem de Compra, não será possivel alterar Pecuarista e Propriedade Rural.</source>
        <translation>¡ATENCIÓN! ¡Operación no Permitida!. Escala de Faena ya cerrada para esta Orden de Compra, no será posible cambiar Ganadero y Propiedad Rural.</translation>
    </message>
    <message>
        <source>ATENÇÃO! É necessário informar o Pecuarista!</source>
        <translation>¡ATENCIÓN! ¡Es necesario informar el Ganadero!</translation>
    </message>
    <message>
        <source>ATENÇÃO! É necessário informar a Propriedade Rural!</source>
        <translation>¡ATENCIÓN! ¡Es necesario informar la Propiedad Rural!</translation>
    </message>
    <message>
        <source>Já existe Recebimento para essa Ordem de Compra !</source>
        <translation>¡Ya existe Recepción para esta Orden de Compra!</translation>
    </message>
    <message>
        <source>Para alterar o Pecuarista e/ou Propriedade da Ordem de Compra, desmarque primeiro o flag de Fornecedor diferente no Recebimento!</source>
        <translation>¡Para cambiar el Ganadero y/o la Propiedad de la Orden de Compra, desmarque primero la opción de Proveedor diferente en la Recepción!</translation>
    </message>
    <message>
        <source>ATENÇÃO! O CNPJ do Pecuarista não está ativo. Por favor, verifique e tente novamente.</source>
        <translation>¡ATENCIÓN! El CNPJ del Ganadero no está activo. Por favor, verifique e intente nuevamente.</translation>
    </message>
    <message>
        <source>ATENÇÃO! Não foi possível verificar o status do CNPJ. Algum problema de conexão ocorreu. Por favor, tente novamente mais tarde.</source>
        <translation>¡ATENCIÓN! No fue posible verificar el estado del CNPJ. Ocurrió algún problema de conexión. Por favor, intente nuevamente más tarde.</translation>
    </message>
    <message>
        <source>Será necessário atualizar o Pecuarista e/ou Propriedade em todos os Recebimentos e Notas Fiscais desta Ordem de Compra. Deseja continuar?</source>
        <translation>Será necesario actualizar el Ganadero y/o la Propiedad en todas las Recepciones y Notas Fiscales de esta Orden de Compra. ¿Desea continuar?</translation>
    </message>
    <message>
        <source>Operação não Permitida!</source>
        <translation>¡Operación no Permitida!</translation>
    </message>
    <message>
        <source>Ordem de Compra Faturada!</source>
        <translation>¡Orden de Compra Facturada!</translation>
    </message>
    <message>
        <source>A Data do Abate não poderá ser maior que a Data de Validade da Ordem de Compra!</source>
        <translation>¡La Fecha de Faena no podrá ser mayor que la Fecha de Validez de la Orden de Compra!</translation>
    </message>
    <message>
        <source>A Data do Abate deve estar entre: %1 A %2</source>
        <translation>La Fecha de Faena debe estar entre: %1 Y %2</translation>
    </message>
    <message>
        <source>Não é possivel efetuar a compra para este pecuarista! </source>
        <translation>¡No es posible efectuar la compra para este ganadero! </translation>
    </message>
    <message>
        <source>A propriedade rural não possui o Cadastro Ambiental.</source>
        <translation>La propiedad rural no posee el Registro Ambiental.</translation>
    </message>
    <message>
        <source>A propriedade rural não possui o Comprador Informado.</source>
        <translation>La propiedad rural no posee el Comprador Informado.</translation>
    </message>
    <message>
        <source>Não existe parametros de Ordem de Compra de Gado configurado para a empresa %1.</source>
        <translation>No existen parámetros de Orden de Compra de Ganado configurados para la empresa %1.</translation>
    </message>
    <message>
        <source>Não existe parametros de Compra de Gado configurado para a empresa %1.</source>
        <translation>No existen parámetros de Compra de Ganado configurados para la empresa %1.</translation>
    </message>
    <message>
        <source>É Necessário Cadastrar um Almoxarifado do tipo &quot;Estoque de Terceiro&quot; para o Pecuarista %1 - %2</source>
        <translation>Es Necesario Registrar un Almacén del tipo &quot;Stock de Terceros&quot; para el Ganadero %1 - %2</translation>
    </message>
    <message>
        <source>Atenção! O sistema está configurado para &quot;Utilizar Rastreabilidade&quot;, portanto é obrigatório informar a procedência para todas as compras efetuadas, mesmo não sendo animais Rastreados!</source>
        <translation>¡Atención! El sistema está configurado para &quot;Utilizar Trazabilidad&quot;, por lo tanto es obligatorio informar la procedencia para todas las compras efectuadas, ¡aunque no sean animales Rastreados!</translation>
    </message>
    <message>
        <source>A empresa da Ordem de Compra está com o parâmetro &quot;Habilitado Exportação para União Européia&quot; marcado.</source>
        <translation>La empresa de la Orden de Compra tiene marcado el parámetro &quot;Habilitado Exportación para Unión Europea&quot;.</translation>
    </message>
    <message>
        <source>É obrigatório informar a PROCEDÊNCIA neste caso.</source>
        <translation>Es obligatorio informar la PROCEDENCIA en este caso.</translation>
    </message>
    <message>
        <source>Atenção! Esse Assessor Pecuário encontra-se inativado no Sistema. Verificar o Cadastro de Entidades! </source>
        <translation>¡Atención! Este Asesor Ganadero está inactivado en el Sistema. ¡Verificar el Registro de Entidades! </translation>
    </message>
    <message>
        <source>Atenção! Esse Pecuarista encontra-se inativado no Sistema. Verificar o Cadastro de Entidades! </source>
        <translation>¡Atención! Este Ganadero está inactivado en el Sistema. ¡Verificar el Registro de Entidades! </translation>
    </message>
    <message>
        <source>Atenção! Não existe tabela de Preço vigente na data %1. Por favor verifique!</source>
        <translation>¡Atención! No existe tabla de Precios vigente en la fecha %1. ¡Por favor verifique!</translation>
    </message>
    <message>
        <source>Atenção! A Propriedade Rural do Recebimento não pode ser igual a da Negociação. Por favor verifique!</source>
        <translation>¡Atención! La Propiedad Rural de la Recepción no puede ser igual a la de la Negociación. ¡Por favor verifique!</translation>
    </message>
    <message>
        <source>ATENÇÃO! A proriedade rural informada não pertence a este produtor.</source>
        <translation>¡ATENCIÓN! La propiedad rural informada no pertenece a este productor.</translation>
    </message>
</context>
<context>
    <name>TRelatorioOrdemCompra</name>
    <message>
        <source>Ordem de Compra Nº</source>
        <translation>Orden de Compra Nº</translation>
    </message>
    <message>
        <source>Empresa:</source>
        <translation>Empresa:</translation>
    </message>
    <message>
        <source>Endereço:</source>
        <translation>Dirección:</translation>
    </message>
    <message>
        <source>Município:</source>
        <translation>Municipio:</translation>
    </message>
    <message>
        <source>Fone/Fax:</source>
        <translation>Tel./Fax:</translation>
    </message>
    <message>
        <source>CNPJ / I.E.</source>
        <translation>CNPJ / I.E.</translation>
    </message>
    <message>
        <source>Ordem de Compra </source>
        <translation>Orden de Compra </translation>
    </message>
    <message>
        <source>Emissão:</source>
        <translation>Emisión:</translation>
    </message>
    <message>
        <source>Assessor:</source>
        <translation>Asesor:</translation>
    </message>
    <message>
        <source>Pecuarista:</source>
        <translation>Ganadero:</translation>
    </message>
    <message>
        <source>Propriedade:</source>
        <translation>Propiedad:</translation>
    </message>
    <message>
        <source>CNPJ:</source>
        <translation>CNPJ:</translation>
    </message>
    <message>
        <source>I.E.:</source>
        <translation>I.E.:</translation>
    </message>
    <message>
        <source>Cidade:</source>
        <translation>Ciudad:</translation>
    </message>
    <message>
        <source>Cep:</source>
        <translation>CP:</translation>
    </message>
    <message>
        <source>Fone:</source>
        <translation>Tel.:</translation>
    </message>
    <message>
        <source>Fax:</source>
        <translation>Fax:</translation>
    </message>
    <message>
        <source>Transportadora:</source>
        <translation>Transportista:</translation>
    </message>
    <message>
        <source>Qtde. Veículos:</source>
        <translation>Cant. Vehículos:</translation>
    </message>
    <message>
        <source>Frete:</source>
        <translation>Flete:</translation>
    </message>
    <message>
        <source>KM Total:</source>
        <translation>KM Total:</translation>
    </message>
    <message>
        <source>Observações Gerais</source>
        <translation>Observaciones Generales</translation>
    </message>
    <message>
        <source>Observações Recebimento</source>
        <translation>Observaciones Recepción</translation>
    </message>
    <message>
        <source>Justificativa Negociação Acima da Tolerância da Tabela de Preços</source>
        <translation>Justificación Negociación Encima de la Tolerancia de la Tabla de Precios</translation>
    </message>
    <message>
        <source>Espécie do Gado</source>
        <translation>Especie del Ganado</translation>
    </message>
    <message>
        <source>Quantidade</source>
        <translation>Cantidad</translation>
    </message>
    <message>
        <source>Média de Peso</source>
        <translation>Peso Promedio</translation>
    </message>
    <message>
        <source>Valor Unitário</source>
        <translation>Valor Unitario</translation>
    </message>
    <message>
        <source>Valor Item</source>
        <translation>Valor Ítem</translation>
    </message>
    <message>
        <source>Valor Tabela</source>
        <translation>Valor Tabla</translation>
    </message>
    <message>
        <source>Tolerância</source>
        <translation>Tolerancia</translation>
    </message>
    <message>
        <source>Valor Pauta</source>
        <translation>Valor Pauta</translation>
    </message>
    <message>
        <source>Valor Arroba</source>
        <translation>Valor Arroba</translation>
    </message>
    <message>
        <source>Totais</source>
        <translation>Totales</translation>
    </message>
    <message>
        <source>Adiantamentos</source>
        <translation>Anticipos</translation>
    </message>
    <message>
        <source>Data</source>
        <translation>Fecha</translation>
    </message>
    <message>
        <source>Tipo</source>
        <translation>Tipo</translation>
    </message>
    <message>
        <source>Favorecido</source>
        <translation>Beneficiario</translation>
    </message>
    <message>
        <source>Banco</source>
        <translation>Banco</translation>
    </message>
    <message>
        <source>Agência</source>
        <translation>Agencia</translation>
    </message>
    <message>
        <source>Conta Corrente</source>
        <translation>Cuenta Corriente</translation>
    </message>
    <message>
        <source>Valor</source>
        <translation>Valor</translation>
    </message>
    <message>
        <source>Total Adiantamento</source>
        <translation>Total Anticipo</translation>
    </message>
    <message>
        <source>Ordem de Compra</source>
        <translation>Orden de Compra</translation>
    </message>
    <message>
        <source>%1 de %2</source>
        <translation>%1 de %2</translation>
    </message>
    <message>
        <source>Emissão</source>
        <translation>Emisión</translation>
    </message>
</context>
<context>
    <name>TCF_OrdemCompraContaFavorecido</name>
    <message>
        <source>Contas Bancárias do Favorecido</source>
        <translation>Cuentas Bancarias del Beneficiario</translation>
    </message>
    <message>
        <source>&amp;Grava</source>
        <translation>&amp;Grabar</translation>
    </message>
    <message>
        <source>Gravar e fechar a tela</source>
        <translation>Grabar y cerrar la ventana</translation>
    </message>
    <message>
        <source>&amp;Sair</source>
        <translation>&amp;Salir</translation>
    </message>
    <message>
        <source>Fechar a janela</source>
        <translation>Cerrar la ventana</translation>
    </message>
    <message>
        <source> Favorecido </source>
        <translation> Beneficiario </translation>
    </message>
    <message>
        <source>Banco</source>
        <translation>Banco</translation>
    </message>
    <message>
        <source>Pesquisa Bancos</source>
        <translation>Buscar bancos</translation>
    </message>
    <message>
        <source>Contas...</source>
        <translation>Cuentas...</translation>
    </message>
    <message>
        <source>Agência</source>
        <translation>Agencia</translation>
    </message>
    <message>
        <source>Dígito</source>
        <translation>Dígito</translation>
    </message>
    <message>
        <source>Conta</source>
        <translation>Cuenta</translation>
    </message>
    <message>
        <source>Nome</source>
        <translation>Nombre</translation>
    </message>
    <message>
        <source>Tipo</source>
        <translation>Tipo</translation>
    </message>
    <message>
        <source>Conta Corrente</source>
        <translation>Cuenta Corriente</translation>
    </message>
    <message>
        <source>Conta Poupança</source>
        <translation>Cuenta de Ahorro</translation>
    </message>
    <message>
        <source>Tipo Favorecido</source>
        <translation>Tipo de Beneficiario</translation>
    </message>
    <message>
        <source>Pessoa Jurídica</source>
        <translation>Persona Jurídica</translation>
    </message>
    <message>
        <source>Pessoa Física</source>
        <translation>Persona Física</translation>
    </message>
    <message>
        <source>CNPJ/CPF</source>
        <translation>CNPJ/CPF</translation>
    </message>
</context>
<context>
    <name>TF_OrdemCompraContaFavorecido</name>
    <message>
        <source>Atenção! Conta Corrente do Favorecido esta Inativa no Cadastro de Fornecedor! Não pode ser utilizada, por favor verifique.</source>
        <translation>¡Atención! La cuenta del beneficiario está inactiva en el registro de proveedores. No puede utilizarse, por favor verifique.</translation>
    </message>
    <message>
        <source>Atenção</source>
        <translation>Atención</translation>
    </message>
    <message>
        <source>CNPJ</source>
        <translation>CNPJ</translation>
    </message>
    <message>
        <source>CPF</source>
        <translation>CPF</translation>
    </message>
    <message>
        <source>Este Banco não existe!</source>
        <translation>¡Este banco no existe!</translation>
    </message>
</context>
<context>
    <name>TCF_OrdemCompraAdiantamento</name>
    <message>
        <source>Adiantamentos</source>
        <translation>Anticipos</translation>
    </message>
    <message>
        <source>Data Pagamento</source>
        <translation>Fecha de Pago</translation>
    </message>
    <message>
        <source>Valor</source>
        <translation>Valor</translation>
    </message>
    <message>
        <source>Tipo</source>
        <translation>Tipo</translation>
    </message>
    <message>
        <source>Deduzir do Acerto Final</source>
        <translation>Deducir de la Liquidación Final</translation>
    </message>
    <message>
        <source>Espécie do Título</source>
        <translation>Especie del Título</translation>
    </message>
    <message>
        <source>Empenho</source>
        <translation>Compromiso</translation>
    </message>
    <message>
        <source>Empresa</source>
        <translation>Empresa</translation>
    </message>
    <message>
        <source>Local</source>
        <translation>Local</translation>
    </message>
    <message>
        <source>Favorecido</source>
        <translation>Beneficiario</translation>
    </message>
    <message>
        <source>Atualizar Conta no Cadastro do Fornecedor</source>
        <translation>Actualizar Cuenta en el Registro del Proveedor</translation>
    </message>
    <message>
        <source>Banco</source>
        <translation>Banco</translation>
    </message>
    <message>
        <source>Pesquisa Bancos</source>
        <translation>Buscar bancos</translation>
    </message>
    <message>
        <source>Contas...</source>
        <translation>Cuentas...</translation>
    </message>
    <message>
        <source>Agência</source>
        <translation>Agencia</translation>
    </message>
    <message>
        <source>Dígito</source>
        <translation>Dígito</translation>
    </message>
    <message>
        <source>Conta</source>
        <translation>Cuenta</translation>
    </message>
    <message>
        <source>Nome</source>
        <translation>Nombre</translation>
    </message>
    <message>
        <source>Conta Corrente</source>
        <translation>Cuenta Corriente</translation>
    </message>
    <message>
        <source>Conta Poupança</source>
        <translation>Cuenta de Ahorro</translation>
    </message>
    <message>
        <source>Tipo Favorecido</source>
        <translation>Tipo de Beneficiario</translation>
    </message>
    <message>
        <source>Pessoa Jurídica</source>
        <translation>Persona Jurídica</translation>
    </message>
    <message>
        <source>Pessoa Física</source>
        <translation>Persona Física</translation>
    </message>
    <message>
        <source>CNPJ/CPF</source>
        <translation>CNPJ/CPF</translation>
    </message>
    <message>
        <source>&amp;Imprimir</source>
        <translation>&amp;Imprimir</translation>
    </message>
    <message>
        <source>Imprimir</source>
        <translation>Imprimir</translation>
    </message>
</context>
<context>
    <name>TF_OrdemCompraAdiantamento</name>
    <message>
        <source>Conta Contábil</source>
        <translation>Cuenta Contable</translation>
    </message>
    <message>
        <source>Empenho</source>
        <translation>Compromiso</translation>
    </message>
    <message>
        <source>Atenção! Conta Corrente do Favorecido esta Inativa no Cadastro de Fornecedor! Não pode ser utilizada, por favor verifique.</source>
        <translation>¡Atención! La cuenta del beneficiario está inactiva en el registro de proveedores. No puede utilizarse, por favor verifique.</translation>
    </message>
    <message>
        <source>Atenção</source>
        <translation>Atención</translation>
    </message>
    <message>
        <source>Atenção! Nome do Favorecido não informado!</source>
        <translation>¡Atención! ¡Nombre del beneficiario no informado!</translation>
    </message>
    <message>
        <source>Atenção! Banco do Favorecido não informado!</source>
        <translation>¡Atención! ¡Banco del beneficiario no informado!</translation>
    </message>
    <message>
        <source>Atenção! Agência do Favorecido não informado!</source>
        <translation>¡Atención! ¡Agencia del beneficiario no informada!</translation>
    </message>
    <message>
        <source>Atenção! Conta Corrente do Favorecido não informado!</source>
        <translation>¡Atención! ¡Cuenta del beneficiario no informada!</translation>
    </message>
    <message>
        <source>Adiantamento Ordem Compra Matéria-Prima</source>
        <translation>Anticipo Orden de Compra Materia Prima</translation>
    </message>
    <message>
        <source>Adiantamento da Ordem de Compra:</source>
        <translation>Anticipo de la Orden de Compra:</translation>
    </message>
    <message>
        <source>Assessor Pecuário:</source>
        <translation>Asesor Ganadero:</translation>
    </message>
    <message>
        <source>Pecuarista:</source>
        <translation>Ganadero:</translation>
    </message>
    <message>
        <source>Propriedade:</source>
        <translation>Propiedad:</translation>
    </message>
    <message>
        <source>Data Pagamentoto:</source>
        <translation>Fecha de Pago:</translation>
    </message>
    <message>
        <source>Tipo:</source>
        <translation>Tipo:</translation>
    </message>
    <message>
        <source>Valor:</source>
        <translation>Valor:</translation>
    </message>
    <message>
        <source>Espécie Título:</source>
        <translation>Especie Título:</translation>
    </message>
    <message>
        <source>Conta Contábil:</source>
        <translation>Cuenta Contable:</translation>
    </message>
    <message>
        <source>Local:</source>
        <translation>Local:</translation>
    </message>
    <message>
        <source>Favorecido</source>
        <translation>Beneficiario</translation>
    </message>
    <message>
        <source>Nome:</source>
        <translation>Nombre:</translation>
    </message>
    <message>
        <source>Banco:</source>
        <translation>Banco:</translation>
    </message>
    <message>
        <source>Agência:</source>
        <translation>Agencia:</translation>
    </message>
    <message>
        <source>Dígito:</source>
        <translation>Dígito:</translation>
    </message>
    <message>
        <source>Conta:</source>
        <translation>Cuenta:</translation>
    </message>
    <message>
        <source>CNPJ/CPF:</source>
        <translation>CNPJ/CPF:</translation>
    </message>
    <message>
        <source>Conta Poupança</source>
        <translation>Cuenta de Ahorro</translation>
    </message>
    <message>
        <source>Conta Corrente</source>
        <translation>Cuenta Corriente</translation>
    </message>
    <message>
        <source>Emissão</source>
        <translation>Emisión</translation>
    </message>
    <message>
        <source>%1 de %2</source>
        <translation>%1 de %2</translation>
    </message>
</context>
<context>
    <name>purchase::Favorecido</name>
    <message>
        <source>CNPJ</source>
        <translation>CNPJ</translation>
    </message>
    <message>
        <source>CPF</source>
        <translation>CPF</translation>
    </message>
    <message>
        <source>Este Banco não existe!</source>
        <translation>¡Este banco no existe!</translation>
    </message>
</context>
<context>
    <name>TCF_AlteraEscalaAbate</name>
    <message>
        <source>Altera Escala de Abate</source>
        <translation>Modifica Escala de Faena</translation>
    </message>
    <message>
        <source>Linha Produção</source>
        <translation>Línea Producción</translation>
    </message>
    <message>
        <source>Data do Abate</source>
        <translation>Fecha de la Faena</translation>
    </message>
    <message>
        <source>Sequência</source>
        <translation>Secuencia</translation>
    </message>
    <message>
        <source>Lote</source>
        <translation>Lote</translation>
    </message>
    <message>
        <source>Curral</source>
        <translation>Corral</translation>
    </message>
    <message>
        <source>O. Compra</source>
        <translation>O. Compra</translation>
    </message>
    <message>
        <source>Pecuarista</source>
        <translation>Ganadero</translation>
    </message>
    <message>
        <source>Observação</source>
        <translation>Observación</translation>
    </message>
    <message>
        <source>Espécie</source>
        <translation>Especie</translation>
    </message>
    <message>
        <source>Qtd. Prevista</source>
        <translation>Cant. Prevista</translation>
    </message>
    <message>
        <source>Quantidade</source>
        <translation>Cantidad</translation>
    </message>
    <message>
        <source>Adianta Ordem de Abate do Lote Selecinado</source>
        <translation>Adelanta el Orden de Faena del Lote Seleccionado</translation>
    </message>
    <message>
        <source>Retarda a Sequência de Abate do Lote Selecionado</source>
        <translation>Retrasa la Secuencia de Faena del Lote Seleccionado</translation>
    </message>
    <message>
        <source>Bois</source>
        <translation>Novillos</translation>
    </message>
    <message>
        <source>Vacas</source>
        <translation>Vacas</translation>
    </message>
    <message>
        <source>Total Previsto</source>
        <translation>Total Previsto</translation>
    </message>
    <message>
        <source>Total de Gado</source>
        <translation>Total de Ganado</translation>
    </message>
</context>
<context>
    <name>TCF_GeraPesagemCarcaca</name>
    <message>
        <source>Gera Pesagem das Carcaças</source>
        <translation>Genera Pesaje de las Carcasas</translation>
    </message>
    <message>
        <source>&amp;Executa</source>
        <translation>&amp;Ejecuta</translation>
    </message>
    <message>
        <source>&amp;Desfazer</source>
        <translation>&amp;Deshacer</translation>
    </message>
    <message>
        <source>Ordem Compra</source>
        <translation>Orden Compra</translation>
    </message>
    <message>
        <source>Data Abate</source>
        <translation>Fecha Faena</translation>
    </message>
    <message>
        <source>Lote</source>
        <translation>Lote</translation>
    </message>
    <message>
        <source>Quantidade Cabeças</source>
        <translation>Cantidad Cabezas</translation>
    </message>
    <message>
        <source>Espécie</source>
        <translation>Especie</translation>
    </message>
    <message>
        <source>Pesquisa Espécie Gado</source>
        <translation>Busca Especie Ganado</translation>
    </message>
    <message>
        <source>Média</source>
        <translation>Promedio</translation>
    </message>
    <message>
        <source>Kg</source>
        <translation>Kg</translation>
    </message>
</context>
<context>
    <name>TCF_LoteAbateQuantidadeMortos</name>
    <message>
        <source>Quantidade Animais Mortos Lote</source>
        <translation>Cantidad Animales Muertos Lote</translation>
    </message>
    <message>
        <source>Quantidade Animais</source>
        <translation>Cantidad Animales</translation>
    </message>
    <message>
        <source>Peso</source>
        <translation>Peso</translation>
    </message>
    <message>
        <source>Mortos Viagem</source>
        <translation>Muertos Viaje</translation>
    </message>
    <message>
        <source>Mortos Sequestro</source>
        <translation>Muertos Cuarentena</translation>
    </message>
    <message>
        <source>Total Mortos</source>
        <translation>Total Muertos</translation>
    </message>
</context>
<context>
    <name>TCF_OrdemCompraFecharPrevisaoEscala</name>
    <message>
        <source>Fechar Previsão de Abate</source>
        <translation>Cerrar Previsión de Faena</translation>
    </message>
    <message>
        <source>Data Abate</source>
        <translation>Fecha Faena</translation>
    </message>
</context>
<context>
    <name>TCF_OrdemCompraReprogramar</name>
    <message>
        <source>Reprogramar para Nova Data de Abate</source>
        <translation>Reprogramar para Nueva Fecha de Faena</translation>
    </message>
    <message>
        <source>&amp;Reprogramar</source>
        <translation>&amp;Reprogramar</translation>
    </message>
    <message>
        <source>Nova Data de Abate</source>
        <translation>Nueva Fecha de Faena</translation>
    </message>
    <message>
        <source>Data Embarque</source>
        <translation>Fecha Embarque</translation>
    </message>
</context>
<context>
    <name>TCF_ReclassificacaoPesagens</name>
    <message>
        <source>Reclassificação Pesagens</source>
        <translation>Reclasificación Pesajes</translation>
    </message>
    <message>
        <source>&amp;Confirmar Alterações</source>
        <translation>&amp;Confirmar Cambios</translation>
    </message>
    <message>
        <source>&amp;Encerrar Lote</source>
        <translation>&amp;Cerrar Lote</translation>
    </message>
    <message>
        <source>Seq.</source>
        <translation>Sec.</translation>
    </message>
    <message>
        <source>Espécie</source>
        <translation>Especie</translation>
    </message>
    <message>
        <source>Tipificação</source>
        <translation>Tipificación</translation>
    </message>
    <message>
        <source>Qualidade</source>
        <translation>Calidad</translation>
    </message>
    <message>
        <source>Peso Banda A</source>
        <translation>Peso Media Res A</translation>
    </message>
    <message>
        <source>Peso Banda B</source>
        <translation>Peso Media Res B</translation>
    </message>
    <message>
        <source>Peso Total</source>
        <translation>Peso Total</translation>
    </message>
    <message>
        <source>Classificação Pesagem</source>
        <translation>Clasificación Pesaje</translation>
    </message>
</context>
<context>
    <name>TF_GeraPesagemCarcaca</name>
    <message>
        <source>Valor ultrapassa a Quantidade de Cabeças existente no Lote!</source>
        <translation>¡El valor supera la Cantidad de Cabezas existente en el Lote!</translation>
    </message>
    <message>
        <source>Classificação Pesagem não localizada! Espécie: %1 Peso: %2 Empresa: %3</source>
        <translation>¡Clasificación de Pesaje no encontrada! Especie: %1 Peso: %2 Empresa: %3</translation>
    </message>
    <message>
        <source>É necessário informar os parâmetros!</source>
        <translation>¡Es necesario informar los parámetros!</translation>
    </message>
    <message>
        <source>Deseja Gerar Pesagens para o Lote selecionado?</source>
        <translation>¿Desea Generar Pesajes para el Lote seleccionado?</translation>
    </message>
    <message>
        <source>Já existem Pesagens para o Lote selecionado, deseja substituí-las?</source>
        <translation>Ya existen Pesajes para el Lote seleccionado, ¿desea sustituirlos?</translation>
    </message>
    <message>
        <source>Processamento Concluído com Sucesso! </source>
        <translation>¡Procesamiento Concluido con Éxito! </translation>
    </message>
    <message>
        <source>Deseja Desfazer o Processo? </source>
        <translation>¿Desea Deshacer el Proceso? </translation>
    </message>
</context>
<context>
    <name>TF_LoteAbateQuantidadeMortos</name>
    <message>
        <source>Atenção! Não existe Destino parametrizado para Animais Mortos em Viagem nos Parametros de Compra Gado! Verifique!</source>
        <translation>¡Atención! ¡No existe Destino configurado para Animales Muertos en Viaje en los Parámetros de Compra de Ganado! ¡Verifique!</translation>
    </message>
    <message>
        <source>Atenção! Não existe Destino parametrizado para Animais Mortos em Sequestro nos Parametros de Compra Gado! Verifique!</source>
        <translation>¡Atención! ¡No existe Destino configurado para Animales Muertos en Cuarentena en los Parámetros de Compra de Ganado! ¡Verifique!</translation>
    </message>
    <message>
        <source>Atenção! A quantidade de animais mortos em sequestro não confere com as pesagens cadastradas para este Lote! Verifique!</source>
        <translation>¡Atención! ¡La cantidad de animales muertos en cuarentena no coincide con los pesajes registrados para este Lote! ¡Verifique!</translation>
    </message>
    <message>
        <source>Atenção! A quantidade de animais mortos em Viagem não confere com as pesagens cadastradas para este Lote! Verifique!</source>
        <translation>¡Atención! ¡La cantidad de animales muertos en Viaje no coincide con los pesajes registrados para este Lote! ¡Verifique!</translation>
    </message>
    <message>
        <source>Operação não permitida! Quantidade de animais Pesadas(</source>
        <translation>¡Operación no permitida! Cantidad de animales Pesados(</translation>
    </message>
    <message>
        <source>) ultrapassou a quantidade Recebida(</source>
        <translation>) superó la cantidad Recibida(</translation>
    </message>
</context>
<context>
    <name>TF_OrdemCompraAlteraEscalaAbate</name>
    <message>
        <source>O Lote não pode ser excluído.</source>
        <translation>El Lote no puede ser eliminado.</translation>
    </message>
    <message>
        <source>Verifique na Escala do Abate a Alocação de Currais</source>
        <translation>Verifique en la Escala de Faena la Asignación de Corrales</translation>
    </message>
    <message>
        <source>Atenção</source>
        <translation>Atención</translation>
    </message>
</context>
<context>
    <name>TF_OrdemCompraDetalheRomaneioAbate</name>
    <message>
        <source>Romaneio Abate</source>
        <translation>Romaneo Faena</translation>
    </message>
    <message>
        <source>Data Abate</source>
        <translation>Fecha Faena</translation>
    </message>
    <message>
        <source>Ordem de Compra</source>
        <translation>Orden de Compra</translation>
    </message>
    <message>
        <source>Lote</source>
        <translation>Lote</translation>
    </message>
    <message>
        <source>Sequência</source>
        <translation>Secuencia</translation>
    </message>
    <message>
        <source>Fornecedor</source>
        <translation>Proveedor</translation>
    </message>
    <message>
        <source>Município</source>
        <translation>Municipio</translation>
    </message>
    <message>
        <source>Assessor Pecuário</source>
        <translation>Asesor Ganadero</translation>
    </message>
    <message>
        <source>NF Produtor</source>
        <translation>NF Productor</translation>
    </message>
    <message>
        <source>GTA</source>
        <translation>GTA</translation>
    </message>
    <message>
        <source>Seq.</source>
        <translation>Sec.</translation>
    </message>
    <message>
        <source>Peso</source>
        <translation>Peso</translation>
    </message>
    <message>
        <source>Sexo</source>
        <translation>Sexo</translation>
    </message>
    <message>
        <source>Idade</source>
        <translation>Edad</translation>
    </message>
    <message>
        <source>Tipificação</source>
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
        <source>Ocorrência</source>
        <translation>Ocurrencia</translation>
    </message>
    <message>
        <source>Destino</source>
        <translation>Destino</translation>
    </message>
    <message>
        <source>Câmara</source>
        <translation>Cámara</translation>
    </message>
    <message>
        <source>KESTROVA Software</source>
        <translation>KESTROVA Software</translation>
    </message>
    <message>
        <source>Emissão:</source>
        <translation>Emisión:</translation>
    </message>
    <message>
        <source>Pag.:</source>
        <translation>Pág.:</translation>
    </message>
    <message>
        <source>Ocorrências Abate</source>
        <translation>Ocurrencias Faena</translation>
    </message>
    <message>
        <source>Espécie</source>
        <translation>Especie</translation>
    </message>
    <message>
        <source>Descrição</source>
        <translation>Descripción</translation>
    </message>
    <message>
        <source>Desconto (Kg)</source>
        <translation>Descuento (Kg)</translation>
    </message>
    <message>
        <source>Resumo do Abate</source>
        <translation>Resumen de la Faena</translation>
    </message>
    <message>
        <source>Cabeças</source>
        <translation>Cabezas</translation>
    </message>
    <message>
        <source>Peso Bruto</source>
        <translation>Peso Bruto</translation>
    </message>
    <message>
        <source>Ocorrências (Kg)</source>
        <translation>Ocurrencias (Kg)</translation>
    </message>
    <message>
        <source>Peso Líquido</source>
        <translation>Peso Neto</translation>
    </message>
    <message>
        <source>Total Bruto</source>
        <translation>Total Bruto</translation>
    </message>
    <message>
        <source>Funrural</source>
        <translation>Funrural</translation>
    </message>
    <message>
        <source>Fundesa</source>
        <translation>Fundesa</translation>
    </message>
    <message>
        <source>Valor Líquido</source>
        <translation>Valor Neto</translation>
    </message>
    <message>
        <source>Valor (</source>
        <translation>Valor (</translation>
    </message>
    <message>
        <source>Resumo</source>
        <translation>Resumen</translation>
    </message>
    <message>
        <source>Propriedade</source>
        <translation>Propiedad</translation>
    </message>
    <message>
        <source>Frigorífico</source>
        <translation>Frigorífico</translation>
    </message>
    <message>
        <source>Quebra</source>
        <translation>Merma</translation>
    </message>
    <message>
        <source>Peso Carcaça</source>
        <translation>Peso Carcasa</translation>
    </message>
    <message>
        <source>Peso Balança</source>
        <translation>Peso Balanza</translation>
    </message>
    <message>
        <source>Peso Liquido</source>
        <translation>Peso Neto</translation>
    </message>
    <message>
        <source>Média Peso Liquido</source>
        <translation>Promedio Peso Neto</translation>
    </message>
    <message>
        <source>Rendimento/Quebra</source>
        <translation>Rendimiento/Merma</translation>
    </message>
</context>
<context>
    <name>TF_OrdemCompraFecharPrevisaoEscala</name>
    <message>
        <source>Não possui ordem de compra para esta data informada!</source>
        <translation>¡No hay orden de compra para esta fecha informada!</translation>
    </message>
    <message>
        <source>É Necessário que todas as Ordens de Compra estejam fechadas, aprovadas ou recebidas! </source>
        <translation>¡Es Necesario que todas las Órdenes de Compra estén cerradas, aprobadas o recibidas! </translation>
    </message>
    <message>
        <source>É Necessário informar a Data do Abate!</source>
        <translation>¡Es Necesario informar la Fecha de la Faena!</translation>
    </message>
    <message>
        <source>&amp;Fechar Previsão Abate</source>
        <translation>&amp;Cerrar Previsión Faena</translation>
    </message>
    <message>
        <source>Deseja Fechar a Previsão da Escala de Abate?</source>
        <translation>¿Desea Cerrar la Previsión de la Escala de Faena?</translation>
    </message>
    <message>
        <source>Deseja Reabrir a Previsão da Escala de Abate?</source>
        <translation>¿Desea Reabrir la Previsión de la Escala de Faena?</translation>
    </message>
    <message>
        <source>Não é permitido reabrir a previsão de abate, pois a escala já está fechada! </source>
        <translation>¡No se permite reabrir la previsión de faena, pues la escala ya está cerrada! </translation>
    </message>
    <message>
        <source>Erro ao Fechar Escala: </source>
        <translation>Error al Cerrar Escala: </translation>
    </message>
</context>
<context>
    <name>TF_OrdemCompraReprogramar</name>
    <message>
        <source>É obrigatório informar a Nova Data de Abate!</source>
        <translation>¡Es obligatorio informar la Nueva Fecha de Faena!</translation>
    </message>
    <message>
        <source>A Nova Data de Abate não pode ser menor que HOJE!</source>
        <translation>¡La Nueva Fecha de Faena no puede ser menor que HOY!</translation>
    </message>
    <message>
        <source>É obrigatório informar a Data Embarque!</source>
        <translation>¡Es obligatorio informar la Fecha de Embarque!</translation>
    </message>
    <message>
        <source>A Data Embarque não pode ser menor que HOJE!</source>
        <translation>¡La Fecha de Embarque no puede ser menor que HOY!</translation>
    </message>
    <message>
        <source>Operação não permitida! O Abate da Ordem de Compra já foi iniciado!</source>
        <translation>¡Operación no permitida! ¡La Faena de la Orden de Compra ya fue iniciada!</translation>
    </message>
    <message>
        <source>Operação não permitida! A Negociação Mercado Futuro já foi aceita pelo produtor!</source>
        <translation>¡Operación no permitida! ¡La Negociación de Mercado Futuro ya fue aceptada por el productor!</translation>
    </message>
    <message>
        <source>Deseja mover a ordem de compra para nova data informada?</source>
        <translation>¿Desea mover la orden de compra a la nueva fecha informada?</translation>
    </message>
    <message>
        <source>Não foi possível realizar a repromagração porque não há </source>
        <translation>No fue posible realizar la reprogramación porque no hay </translation>
    </message>
    <message>
        <source>Caixa Disponível</source>
        <translation>Caja Disponible</translation>
    </message>
    <message>
        <source> em </source>
        <translation> en </translation>
    </message>
    <message>
        <source>Falha ao Reprogramar a Ordem de Compra!</source>
        <translation>¡Falla al Reprogramar la Orden de Compra!</translation>
    </message>
    <message>
        <source>Erro: </source>
        <translation>Error: </translation>
    </message>
</context>
<context>
    <name>TF_ReclassificacaoPesagens</name>
    <message>
        <source>Espécie é um campo obrigatório. Por favor, verifique!</source>
        <translation>La Especie es un campo obligatorio. ¡Por favor, verifique!</translation>
    </message>
    <message>
        <source>Tipificação é um campo obrigatório. Por favor, verifique!</source>
        <translation>La Tipificación es un campo obligatorio. ¡Por favor, verifique!</translation>
    </message>
    <message>
        <source>Qualidade é um campo obrigatório. Por favor, verifique!</source>
        <translation>La Calidad es un campo obligatorio. ¡Por favor, verifique!</translation>
    </message>
    <message>
        <source>Tipificação é campo obrigatório. Por favor, verifique!</source>
        <translation>La Tipificación es campo obligatorio. ¡Por favor, verifique!</translation>
    </message>
    <message>
        <source>Classificação da Pesagem é um campo obrigatório. Por favor, verifique!</source>
        <translation>La Clasificación del Pesaje es un campo obligatorio. ¡Por favor, verifique!</translation>
    </message>
    <message>
        <source>Atenção! Classificação Pesagem não localizada! Espécie: </source>
        <translation>¡Atención! ¡Clasificación de Pesaje no encontrada! Especie: </translation>
    </message>
    <message>
        <source> Peso: </source>
        <translation> Peso: </translation>
    </message>
    <message>
        <source> Empresa: </source>
        <translation> Empresa: </translation>
    </message>
    <message>
        <source>Deseja Encerrar o Lote?</source>
        <translation>¿Desea Cerrar el Lote?</translation>
    </message>
    <message>
        <source>Atenção!</source>
        <translation>¡Atención!</translation>
    </message>
    <message>
        <source>Este Lote já foi encerrado.</source>
        <translation>Este Lote ya fue cerrado.</translation>
    </message>
    <message>
        <source>Atenção</source>
        <translation>Atención</translation>
    </message>
    <message>
        <source>As alterações realizadas não serão salvas. Deseja realmente sair?</source>
        <translation>Los cambios realizados no se guardarán. ¿Desea realmente salir?</translation>
    </message>
</context>
<context>
    <name>TRomaneioAbate</name>
    <message>
        <source>Romaneo de Faena</source>
        <translation>Romaneo de Faena</translation>
    </message>
    <message>
        <source>Romaneio de Abate</source>
        <translation>Romaneo de Faena</translation>
    </message>
    <message>
        <source>Pecuarista:</source>
        <translation>Ganadero:</translation>
    </message>
    <message>
        <source>Propriedade:</source>
        <translation>Propiedad:</translation>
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
        <source>Quantidade:</source>
        <translation>Cantidad:</translation>
    </message>
    <message>
        <source>Lote:</source>
        <translation>Lote:</translation>
    </message>
    <message>
        <source>Curral:</source>
        <translation>Corral:</translation>
    </message>
    <message>
        <source>OC:</source>
        <translation>OC:</translation>
    </message>
    <message>
        <source>Moeda:</source>
        <translation>Moneda:</translation>
    </message>
    <message>
        <source>Data de Abate:</source>
        <translation>Fecha de Faena:</translation>
    </message>
    <message>
        <source>Estabelecimento:</source>
        <translation>Establecimiento:</translation>
    </message>
    <message>
        <source>Categoria</source>
        <translation>Categoría</translation>
    </message>
    <message>
        <source>CG</source>
        <translation>CG</translation>
    </message>
    <message>
        <source>Banda Um</source>
        <translation>Media Res Uno</translation>
    </message>
    <message>
        <source>Kilos</source>
        <translation>Kilos</translation>
    </message>
    <message>
        <source>Banda Dois</source>
        <translation>Media Res Dos</translation>
    </message>
    <message>
        <source>Total</source>
        <translation>Total</translation>
    </message>
    <message>
        <source>Desde</source>
        <translation>Desde</translation>
    </message>
    <message>
        <source>Até</source>
        <translation>Hasta</translation>
    </message>
    <message>
        <source>Kestrova - Sistemas Corporativos</source>
        <translation>Kestrova - Sistemas Corporativos</translation>
    </message>
    <message>
        <source>Usuário: </source>
        <translation>Usuario: </translation>
    </message>
    <message>
        <source>Emissão:</source>
        <translation>Emisión:</translation>
    </message>
    <message>
        <source>Página %1 de %2</source>
        <translation>Página %1 de %2</translation>
    </message>
    <message>
        <source>TOTAL</source>
        <translation>TOTAL</translation>
    </message>
    <message>
        <source>Total Geral</source>
        <translation>Total General</translation>
    </message>
    <message>
        <source>Espécie</source>
        <translation>Especie</translation>
    </message>
    <message>
        <source>Classificação Kg</source>
        <translation>Clasificación Kg</translation>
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
        <source>Média</source>
        <translation>Promedio</translation>
    </message>
    <message>
        <source>Quantidade de Animais</source>
        <translation>Cantidad de Animales</translation>
    </message>
    <message>
        <source>Kg</source>
        <translation>Kg</translation>
    </message>
    <message>
        <source>Data:</source>
        <translation>Fecha:</translation>
    </message>
    <message>
        <source>Espécie:</source>
        <translation>Especie:</translation>
    </message>
    <message>
        <source>Destino:</source>
        <translation>Destino:</translation>
    </message>
    <message>
        <source>OBS:</source>
        <translation>OBS:</translation>
    </message>
    <message>
        <source>UF:</source>
        <translation>Estado:</translation>
    </message>
    <message>
        <source>Hora:</source>
        <translation>Hora:</translation>
    </message>
    <message>
        <source>Seq</source>
        <translation>Sec</translation>
    </message>
    <message>
        <source>Produto</source>
        <translation>Producto</translation>
    </message>
    <message>
        <source>Peso A</source>
        <translation>Peso A</translation>
    </message>
    <message>
        <source>Peso B</source>
        <translation>Peso B</translation>
    </message>
    <message>
        <source>Peso Liquído</source>
        <translation>Peso Neto</translation>
    </message>
    <message>
        <source>Peso @</source>
        <translation>Peso @</translation>
    </message>
    <message>
        <source>Qtd. de Animais:</source>
        <translation>Cant. de Animales:</translation>
    </message>
    <message>
        <source>Total Kg:</source>
        <translation>Total Kg:</translation>
    </message>
    <message>
        <source>Média Kg:</source>
        <translation>Promedio Kg:</translation>
    </message>
    <message>
        <source>Total @:</source>
        <translation>Total @:</translation>
    </message>
    <message>
        <source>Média por cabeça @:</source>
        <translation>Promedio por cabeza @:</translation>
    </message>
    <message>
        <source>KESTROVA Software</source>
        <translation>KESTROVA Software</translation>
    </message>
    <message>
        <source>Nome Usuário:</source>
        <translation>Nombre Usuario:</translation>
    </message>
    <message>
        <source>Pag.:</source>
        <translation>Pág.:</translation>
    </message>
    <message>
        <source>Classificação</source>
        <translation>Clasificación</translation>
    </message>
    <message>
        <source>Qtd</source>
        <translation>Cant</translation>
    </message>
    <message>
        <source>Total@</source>
        <translation>Total@</translation>
    </message>
    <message>
        <source>Média@</source>
        <translation>Promedio@</translation>
    </message>
    <message>
        <source>Valor@</source>
        <translation>Valor@</translation>
    </message>
    <message>
        <source>Total Produto:</source>
        <translation>Total Producto:</translation>
    </message>
    <message>
        <source>Tipificação</source>
        <translation>Tipificación</translation>
    </message>
    <message>
        <source>Qualidade</source>
        <translation>Calidad</translation>
    </message>
    <message>
        <source>Total Geral:</source>
        <translation>Total General:</translation>
    </message>
    <message>
        <source>Animal</source>
        <translation>Animal</translation>
    </message>
    <message>
        <source>Valor T.</source>
        <translation>Valor T.</translation>
    </message>
    <message>
        <source>Total Romaneio</source>
        <translation>Total Romaneo</translation>
    </message>
    <message>
        <source>Condenados</source>
        <translation>Decomisados</translation>
    </message>
    <message>
        <source>Media@</source>
        <translation>Media@</translation>
    </message>
    <message>
        <source>Total Condenados:</source>
        <translation>Total Decomisados:</translation>
    </message>
</context>
<context>
    <name>TImpressaoRomaneio</name>
    <message>
        <source>Visualizar Tudo</source>
        <translation>Ver Todo</translation>
    </message>
    <message>
        <source>Não há dados para impressão do relatório!</source>
        <translation>¡No hay datos para imprimir el informe!</translation>
    </message>
</context>
<context>
    <name>TRomaneioAbateTexto</name>
    <message>
        <source>ROMANEIO DE ABATE</source>
        <translation>ROMANEO DE FAENA</translation>
    </message>
    <message>
        <source>LOTE......:</source>
        <translation>LOTE......:</translation>
    </message>
    <message>
        <source>DATA:</source>
        <translation>FECHA:</translation>
    </message>
    <message>
        <source>IMPRESSO EM:</source>
        <translation>IMPRESO EL: </translation>
    </message>
    <message>
        <source>PECUARISTA:</source>
        <translation>GANADERO:</translation>
    </message>
    <message>
        <source>USUARIO....:</source>
        <translation>USUARIO....:</translation>
    </message>
    <message>
        <source>FAZENDA...:</source>
        <translation>ESTANCIA..:</translation>
    </message>
    <message>
        <source>CIDADE.....:</source>
        <translation>CIUDAD.....:</translation>
    </message>
    <message>
        <source>COMPRADOR.:</source>
        <translation>COMPRADOR.:</translation>
    </message>
    <message>
        <source>CONTRATO...:</source>
        <translation>CONTRATO...:</translation>
    </message>
    <message>
        <source>SEQ</source>
        <translation>SEC</translation>
    </message>
    <message>
        <source>DESCRICAO</source>
        <translation>DESCRIPCION</translation>
    </message>
    <message>
        <source>BANDA1</source>
        <translation>MEDIA1</translation>
    </message>
    <message>
        <source>BANDA2</source>
        <translation>MEDIA2</translation>
    </message>
    <message>
        <source>PESO</source>
        <translation>PESO</translation>
    </message>
    <message>
        <source>@/CAB</source>
        <translation>@/CAB</translation>
    </message>
    <message>
        <source>DESTINO</source>
        <translation>DESTINO</translation>
    </message>
    <message>
        <source>CLASSIFICACAO</source>
        <translation>CLASIFICACION</translation>
    </message>
    <message>
        <source>RESUMO DO ROMANEIO</source>
        <translation>RESUMEN DEL ROMANEO</translation>
    </message>
    <message>
        <source>ESPECIE</source>
        <translation>ESPECIE</translation>
    </message>
    <message>
        <source>CBCS</source>
        <translation>CBZS</translation>
    </message>
    <message>
        <source>PESO BRUTO</source>
        <translation>PESO BRUTO</translation>
    </message>
    <message>
        <source>QUEBRA</source>
        <translation>MERMA</translation>
    </message>
    <message>
        <source>PESO LIQUIDO</source>
        <translation>PESO NETO</translation>
    </message>
    <message>
        <source>MED. KG</source>
        <translation>PROM. KG</translation>
    </message>
    <message>
        <source>MED. @</source>
        <translation>PROM. @</translation>
    </message>
    <message>
        <source>@</source>
        <translation>@</translation>
    </message>
    <message>
        <source>TOTAL:</source>
        <translation>TOTAL:</translation>
    </message>
</context>
<context>
    <name>TRomaneioPesagemTexto</name>
    <message>
        <source>Seq.</source>
        <translation>Sec.</translation>
    </message>
    <message>
        <source>Especie</source>
        <translation>Especie</translation>
    </message>
    <message>
        <source>Banda A</source>
        <translation>Media A</translation>
    </message>
    <message>
        <source>Peso A</source>
        <translation>Peso A</translation>
    </message>
    <message>
        <source>Banda B</source>
        <translation>Media B</translation>
    </message>
    <message>
        <source>Peso B</source>
        <translation>Peso B</translation>
    </message>
    <message>
        <source>Total(KG)</source>
        <translation>Total(KG)</translation>
    </message>
    <message>
        <source>Peso @</source>
        <translation>Peso @</translation>
    </message>
    <message>
        <source>TOTAL@:</source>
        <translation>TOTAL@:</translation>
    </message>
    <message>
        <source>MÉDIA POR CAB.:</source>
        <translation>PROM. POR CAB.:</translation>
    </message>
    <message>
        <source>MEDIA@</source>
        <translation>PROM.@</translation>
    </message>
    <message>
        <source>VALOR@</source>
        <translation>PRECIO@</translation>
    </message>
    <message>
        <source>PECUARISTA:</source>
        <translation>GANADERO:</translation>
    </message>
    <message>
        <source>LOTE:</source>
        <translation>LOTE:</translation>
    </message>
    <message>
        <source>PROPRIEDADE:</source>
        <translation>PROPIEDAD:</translation>
    </message>
    <message>
        <source>OC:</source>
        <translation>OC:</translation>
    </message>
    <message>
        <source>CIDADE:</source>
        <translation>CIUDAD:</translation>
    </message>
    <message>
        <source>UF:</source>
        <translation>EST:</translation>
    </message>
    <message>
        <source>QUANTIDADE:</source>
        <translation>CANTIDAD:</translation>
    </message>
    <message>
        <source>DATA:</source>
        <translation>FECHA:</translation>
    </message>
    <message>
        <source>HORA:</source>
        <translation>HORA:</translation>
    </message>
    <message>
        <source>ESPECIE:</source>
        <translation>ESPECIE:</translation>
    </message>
    <message>
        <source>SEQUENCIA:</source>
        <translation>SECUENCIA:</translation>
    </message>
    <message>
        <source>DESTINO:</source>
        <translation>DESTINO:</translation>
    </message>
    <message>
        <source>OBS:</source>
        <translation>OBS:</translation>
    </message>
    <message>
        <source>Total Pecas: </source>
        <translation>Total Piezas: </translation>
    </message>
    <message>
        <source>  Kg</source>
        <translation>  Kg</translation>
    </message>
    <message>
        <source>Media Arroba: </source>
        <translation>Promedio Arroba: </translation>
    </message>
    <message>
        <source>TOTAL GERAL</source>
        <translation>TOTAL GENERAL</translation>
    </message>
    <message>
        <source>QUANT. DE ANIMAIS:</source>
        <translation>CANT. DE ANIMALES:</translation>
    </message>
    <message>
        <source>TOTAL:</source>
        <translation>TOTAL:</translation>
    </message>
    <message>
        <source>Kg</source>
        <translation>Kg</translation>
    </message>
    <message>
        <source>MEDIA:</source>
        <translation>PROM.:</translation>
    </message>
    <message>
        <source>ESPECIE</source>
        <translation>ESPECIE</translation>
    </message>
    <message>
        <source>CLASSIFICACAO</source>
        <translation>CLASIFICACION</translation>
    </message>
    <message>
        <source>TIPIFICACAO</source>
        <translation>TIPIFICACION</translation>
    </message>
    <message>
        <source>QUALIDADE</source>
        <translation>CALIDAD</translation>
    </message>
    <message>
        <source>QTD.</source>
        <translation>CANT.</translation>
    </message>
    <message>
        <source>PESO</source>
        <translation>PESO</translation>
    </message>
    <message>
        <source>MEDIA</source>
        <translation>PROMEDIO</translation>
    </message>
    <message>
        <source>RESUMO</source>
        <translation>RESUMEN</translation>
    </message>
</context>
<context>
    <name>TEnvioOrdemCompra</name>
    <message>
        <source>Deseja enviar a Ordem de Compra </source>
        <translation>¿Desea enviar la Orden de Compra </translation>
    </message>
    <message>
        <source> por e-mail ao Fornecedor?</source>
        <translation> por e-mail al Proveedor?</translation>
    </message>
    <message>
        <source>Atenção</source>
        <translation>Atención</translation>
    </message>
    <message>
        <source>A Ordem de Compra não possui itens para enviar.</source>
        <translation>La Orden de Compra no tiene ítems para enviar.</translation>
    </message>
    <message>
        <source>Referente à Ordem de Compra </source>
        <translation>Referente a la Orden de Compra </translation>
    </message>
    <message>
        <source>Prezado Fornecedor </source>
        <translation>Estimado Proveedor </translation>
    </message>
    <message>
        <source>Segue e-mail com o arquivo ORDEM_COMPRA.PDF anexado referente a Ordem de Compra </source>
        <translation>Adjuntamos el archivo ORDEM_COMPRA.PDF referente a la Orden de Compra </translation>
    </message>
    <message>
        <source>É necessário configurar o mail do comprador.</source>
        <translation>Es necesario configurar el e-mail del comprador.</translation>
    </message>
    <message>
        <source>É necessário configurar o mail do fornecedor </source>
        <translation>Es necesario configurar el e-mail del proveedor </translation>
    </message>
    <message>
        <source>Problemas no envio do e-mail...</source>
        <translation>Problemas en el envío del e-mail...</translation>
    </message>
    <message>
        <source>Problemas no envio do e-mail do fornecedor ...</source>
        <translation>Problemas en el envío del e-mail del proveedor ...</translation>
    </message>
</context>
<context>
    <name>TRelatorioPesagensTexto</name>
    <message>
        <source>RELATORIO DE PESAGENS</source>
        <translation>INFORME DE PESAJES</translation>
    </message>
    <message>
        <source>DATA......:</source>
        <translation>FECHA.....:</translation>
    </message>
    <message>
        <source>LOTE...:</source>
        <translation>LOTE...:</translation>
    </message>
    <message>
        <source>FORNECEDOR:</source>
        <translation>PROVEEDOR.:</translation>
    </message>
    <message>
        <source>INICIO.:</source>
        <translation>INICIO.:</translation>
    </message>
    <message>
        <source>PECUARISTA:</source>
        <translation>GANADERO..:</translation>
    </message>
    <message>
        <source>TERMINO:</source>
        <translation>TERMINO:</translation>
    </message>
    <message>
        <source>SEQ  PRODUTO             PESO KGS</source>
        <translation>SEC  PRODUCTO            PESO KGS</translation>
    </message>
    <message>
        <source>RESUMO DE ANIMAIS SEQUESTRADOS</source>
        <translation>RESUMEN DE ANIMALES SECUESTRADOS</translation>
    </message>
    <message>
        <source>RESUMO DE PESAGENS</source>
        <translation>RESUMEN DE PESAJES</translation>
    </message>
    <message>
        <source>TIPO</source>
        <translation>TIPO</translation>
    </message>
    <message>
        <source>QTD.ANIMAIS</source>
        <translation>CANT.ANIMALES</translation>
    </message>
    <message>
        <source>PESO KGS</source>
        <translation>PESO KGS</translation>
    </message>
    <message>
        <source> MEDIA</source>
        <translation> PROM.</translation>
    </message>
    <message>
        <source>TOTAIS:</source>
        <translation>TOTALES:</translation>
    </message>
    <message>
        <source>TOTAL GERAL:</source>
        <translation>TOTAL GENERAL:</translation>
    </message>
</context>
<context>
    <name>TF_OrdemCompraDetalheInsereTabelaDesconto</name>
    <message>
        <source>&lt; Todas &gt;</source>
        <translation>&lt; Todas &gt;</translation>
    </message>
    <message>
        <source>&lt; Todas &gt; </source>
        <translation>&lt; Todas &gt; </translation>
    </message>
    <message>
        <source>É necessário informar a Espécie Gado!</source>
        <translation>¡Es necesario informar la Especie de Ganado!</translation>
    </message>
    <message>
        <source>Não existem registros a serem gerado(s).</source>
        <translation>No existen registros a ser generados.</translation>
    </message>
    <message>
        <source>Existem </source>
        <translation>Existen </translation>
    </message>
    <message>
        <source> registro(s) a ser(em) gerados. Deseja continuar?</source>
        <translation> registro(s) a ser generado(s). ¿Desea continuar?</translation>
    </message>
</context>
<context>
    <name>TF_TabelaDescontoDetalhe</name>
    <message>
        <source>&lt; Todas &gt;</source>
        <translation>&lt; Todas &gt;</translation>
    </message>
    <message>
        <source>É necessário informar a Espécie Gado!</source>
        <translation>¡Es necesario informar la Especie de Ganado!</translation>
    </message>
</context>
<context>
    <name>TF_OrdemCompraDetalheRelAdiantamento</name>
    <message>
        <source>Sequência Carcaça</source>
        <translation>Secuencia Canal</translation>
    </message>
    <message>
        <source>Pesagem Feto</source>
        <translation>Pesaje Feto</translation>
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
        <source>Tara</source>
        <translation>Tara</translation>
    </message>
    <message>
        <source>Resumo por Acabamento de Carcaça</source>
        <translation>Resumen por Terminación de Canal</translation>
    </message>
    <message>
        <source>%</source>
        <translation>%</translation>
    </message>
    <message>
        <source>Média kg</source>
        <translation>Prom. kg</translation>
    </message>
    <message>
        <source>Média @</source>
        <translation>Prom. @</translation>
    </message>
    <message>
        <source>Resumo por Idade do Animal</source>
        <translation>Resumen por Edad del Animal</translation>
    </message>
    <message>
        <source>Relatório de Acerto</source>
        <translation>Informe de Liquidación</translation>
    </message>
    <message>
        <source>Valor do Adiantamento</source>
        <translation>Valor del Anticipo</translation>
    </message>
    <message>
        <source>Informe o Valor do Adiantamento</source>
        <translation>Informe el valor del anticipo</translation>
    </message>
    <message>
        <source>Enviar o Romaneio do Abate por e-mail</source>
        <translation>Enviar el romaneo de faena por e-mail</translation>
    </message>
    <message>
        <source>Imprimir Graxaria</source>
        <translation>Imprimir Grasería</translation>
    </message>
    <message>
        <source>Imprimir Contas Bancárias do Pecuarista no Cabeçalho</source>
        <translation>Imprimir Cuentas Bancarias del Ganadero en el Encabezado</translation>
    </message>
    <message>
        <source>A Ordem de Compra %1 não existe.</source>
        <translation>La orden de compra %1 no existe.</translation>
    </message>
    <message>
        <source>O layout de acerto %1 não possui relatório.</source>
        <translation>El formato de liquidación %1 no tiene informe.</translation>
    </message>
    <message>
        <source>Acerto</source>
        <translation>Liquidación</translation>
    </message>
    <message>
        <source>Ordem Compra:</source>
        <translation>Orden Compra:</translation>
    </message>
    <message>
        <source>Assessor Pecuário:</source>
        <translation>Asesor Ganadero:</translation>
    </message>
    <message>
        <source>Pecuarista:</source>
        <translation>Ganadero:</translation>
    </message>
    <message>
        <source>Propriedade:</source>
        <translation>Establecimiento:</translation>
    </message>
    <message>
        <source>Cidade:</source>
        <translation>Ciudad:</translation>
    </message>
    <message>
        <source>Data:</source>
        <translation>Fecha:</translation>
    </message>
    <message>
        <source>Lote:</source>
        <translation>Lote:</translation>
    </message>
    <message>
        <source>UF:</source>
        <translation>Estado:</translation>
    </message>
    <message>
        <source>Hora:</source>
        <translation>Hora:</translation>
    </message>
    <message>
        <source>Moneda:</source>
        <translation>Moneda:</translation>
    </message>
    <message>
        <source>CONTAS BANCÁRIAS</source>
        <translation>CUENTAS BANCARIAS</translation>
    </message>
    <message>
        <source>Banco:</source>
        <translation>Banco:</translation>
    </message>
    <message>
        <source>Agência:</source>
        <translation>Agencia:</translation>
    </message>
    <message>
        <source>Conta Corrente:</source>
        <translation>Cuenta Corriente:</translation>
    </message>
    <message>
        <source>Espécie</source>
        <translation>Especie</translation>
    </message>
    <message>
        <source>Classificação</source>
        <translation>Clasificación</translation>
    </message>
    <message>
        <source>Tipificação</source>
        <translation>Tipificación</translation>
    </message>
    <message>
        <source>Qualidade</source>
        <translation>Calidad</translation>
    </message>
    <message>
        <source>Idade</source>
        <translation>Edad</translation>
    </message>
    <message>
        <source>Qtde.</source>
        <translation>Cant.</translation>
    </message>
    <message>
        <source>Desconto(%)</source>
        <translation>Descuento(%)</translation>
    </message>
    <message>
        <source>Bruto</source>
        <translation>Bruto</translation>
    </message>
    <message>
        <source>Líquido</source>
        <translation>Neto</translation>
    </message>
    <message>
        <source>Unitário</source>
        <translation>Unitario</translation>
    </message>
    <message>
        <source>Total</source>
        <translation>Total</translation>
    </message>
    <message>
        <source>KESTROVA Software</source>
        <translation>KESTROVA Software</translation>
    </message>
    <message>
        <source>Emissão:</source>
        <translation>Emisión:</translation>
    </message>
    <message>
        <source>Pag.:</source>
        <translation>Pág.:</translation>
    </message>
    <message>
        <source>Totais</source>
        <translation>Totales</translation>
    </message>
    <message>
        <source>Bônus U.E.</source>
        <translation>Bono U.E.</translation>
    </message>
    <message>
        <source>Bônus Qualidade</source>
        <translation>Bono Calidad</translation>
    </message>
    <message>
        <source>Bônus Fidelidade</source>
        <translation>Bono Fidelidad</translation>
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
        <source>Despesas</source>
        <translation>Gastos</translation>
    </message>
    <message>
        <source>Descontos</source>
        <translation>Descuentos</translation>
    </message>
    <message>
        <source>Adiantamento</source>
        <translation>Anticipo</translation>
    </message>
    <message>
        <source>Fundesa</source>
        <translation>Fundesa</translation>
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
        <source>Valor GTA</source>
        <translation>Valor GTA</translation>
    </message>
    <message>
        <source>Valor Comissão</source>
        <translation>Valor Comisión</translation>
    </message>
    <message>
        <source>Valor Frete</source>
        <translation>Valor Flete</translation>
    </message>
    <message>
        <source>Valor Médio</source>
        <translation>Valor Promedio</translation>
    </message>
    <message>
        <source>Total Geral</source>
        <translation>Total General</translation>
    </message>
    <message>
        <source>Vencimento(s):</source>
        <translation>Vencimiento(s):</translation>
    </message>
    <message>
        <source>Observações:</source>
        <translation>Observaciones:</translation>
    </message>
    <message>
        <source>Banco</source>
        <translation>Banco</translation>
    </message>
    <message>
        <source>Agência</source>
        <translation>Agencia</translation>
    </message>
    <message>
        <source>DV</source>
        <translation>DV</translation>
    </message>
    <message>
        <source>Conta</source>
        <translation>Cuenta</translation>
    </message>
    <message>
        <source>Tipo</source>
        <translation>Tipo</translation>
    </message>
    <message>
        <source>Favorecido</source>
        <translation>Beneficiario</translation>
    </message>
    <message>
        <source>CNPJ/CPF</source>
        <translation>RUC/CI</translation>
    </message>
    <message>
        <source>Lote / Sequencia:</source>
        <translation>Lote / Secuencia:</translation>
    </message>
    <message>
        <source>@ Total</source>
        <translation>@ Total</translation>
    </message>
    <message>
        <source>@ Média</source>
        <translation>@ Prom.</translation>
    </message>
    <message>
        <source>Desc.</source>
        <translation>Desc.</translation>
    </message>
    <message>
        <source>Valor Líquido:</source>
        <translation>Valor Neto:</translation>
    </message>
    <message>
        <source>Funrural:</source>
        <translation>Funrural:</translation>
    </message>
    <message>
        <source>FundePec:</source>
        <translation>FundePec:</translation>
    </message>
    <message>
        <source>FundeInfra</source>
        <translation>FundeInfra</translation>
    </message>
    <message>
        <source>Vencimento:</source>
        <translation>Vencimiento:</translation>
    </message>
    <message>
        <source>Deseja enviar o acerto para o email do Pecuarista?</source>
        <translation>¿Desea enviar la liquidación al e-mail del ganadero?</translation>
    </message>
    <message>
        <source>Atenção</source>
        <translation>Atención</translation>
    </message>
    <message>
        <source>Acerto da Ordem de Compra %1</source>
        <translation>Liquidación de la orden de compra %1</translation>
    </message>
    <message>
        <source>É necessário configurar o e-mail do Setor de Compras. (Cadastro Empresa -&gt; Parâmetros Internet -&gt;  E-Mail Setor Compras)</source>
        <translation>Es necesario configurar el e-mail del Sector de Compras. (Empresa -&gt; Parámetros Internet -&gt;  E-Mail Sector Compras)</translation>
    </message>
    <message>
        <source>Não existe e-mail cadastrado no cadastro do pecuarista! Verifique o e-mail configurado</source>
        <translation>¡El ganadero no tiene e-mail registrado! Verifique el e-mail configurado</translation>
    </message>
    <message>
        <source>nos Dados Gerais da Entidade ou então e-mail do tipo &quot;Pessoal&quot; na relação de e-mails</source>
        <translation>en los Datos Generales de la Entidad o un e-mail del tipo &quot;Personal&quot; en la lista de e-mails</translation>
    </message>
    <message>
        <source>cadastrados.</source>
        <translation>registrados.</translation>
    </message>
    <message>
        <source>Não foi possível criar a pasta temporária do e-mail.</source>
        <translation>No fue posible crear la carpeta temporal del e-mail.</translation>
    </message>
</context>
</TS>

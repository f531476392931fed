<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es" sourcelanguage="pt_BR">
<context>
    <name>TCF_GerarParcelasContasPagar</name>
    <message>
        <source>Gerar Parcelas Contas Pagar</source>
        <translation>Generar Cuotas Cuentas por Pagar</translation>
    </message>
    <message>
        <source>Parcelas</source>
        <translation>Cuotas</translation>
    </message>
    <message>
        <source>Valor Parcela</source>
        <translation>Valor Cuota</translation>
    </message>
    <message>
        <source>Prazo</source>
        <translation>Plazo</translation>
    </message>
    <message>
        <source>Data Fixa</source>
        <translation>Fecha Fija</translation>
    </message>
    <message>
        <source>Dia Fixo</source>
        <translation>Día Fijo</translation>
    </message>
    <message>
        <source>Projeção Dias</source>
        <translation>Proyección Días</translation>
    </message>
    <message>
        <source>Data Base</source>
        <translation>Fecha Base</translation>
    </message>
    <message>
        <source>Dias</source>
        <translation>Días</translation>
    </message>
    <message>
        <source>Origem</source>
        <translation>Origen</translation>
    </message>
    <message>
        <source>Manter  Origem</source>
        <translation>Mantener  Origen</translation>
    </message>
    <message>
        <source>Previsão</source>
        <translation>Previsión</translation>
    </message>
    <message>
        <source>Local</source>
        <translation>Local</translation>
    </message>
    <message>
        <source>Emissão</source>
        <translation>Emisión</translation>
    </message>
</context>
<context>
    <name>TCF_Titulo_Pagar</name>
    <message>
        <source>Empresa</source>
        <translation>Empresa</translation>
    </message>
    <message>
        <source>Chave</source>
        <translation>Clave</translation>
    </message>
    <message>
        <source>Espécie</source>
        <translation>Especie</translation>
    </message>
    <message>
        <source>Número</source>
        <translation>Número</translation>
    </message>
    <message>
        <source>Fornecedor</source>
        <translation>Proveedor</translation>
    </message>
    <message>
        <source>Favorecido</source>
        <translation>Beneficiario</translation>
    </message>
    <message>
        <source>Vencimento</source>
        <translation>Vencimiento</translation>
    </message>
    <message>
        <source>Moeda</source>
        <translation>Moneda</translation>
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
        <source>PagFor</source>
        <translation>PagFor</translation>
    </message>
    <message>
        <source>Valor Atualizado</source>
        <translation>Valor actualizado</translation>
    </message>
    <message>
        <source>Valor Pago</source>
        <translation>Valor pagado</translation>
    </message>
    <message>
        <source>Nº Título Banco</source>
        <translation>Nº título banco</translation>
    </message>
    <message>
        <source>Vencto Original</source>
        <translation>Venc. original</translation>
    </message>
    <message>
        <source>Liquidação</source>
        <translation>Liquidación</translation>
    </message>
    <message>
        <source>Tipo Baixa</source>
        <translation>Tipo de baja</translation>
    </message>
    <message>
        <source>Modalidade Pagamento</source>
        <translation>Modalidad de pago</translation>
    </message>
    <message>
        <source>Banco Pagamento</source>
        <translation>Banco de pago</translation>
    </message>
    <message>
        <source>Agência Pagamento</source>
        <translation>Agencia de pago</translation>
    </message>
    <message>
        <source>Conta Corrente Pagamento</source>
        <translation>Cuenta corriente de pago</translation>
    </message>
    <message>
        <source>Documento Pagamento</source>
        <translation>Documento de pago</translation>
    </message>
    <message>
        <source>No. Ordem Venda</source>
        <translation>Nº orden de venta</translation>
    </message>
    <message>
        <source>No. Referência Frigorífico</source>
        <translation>Nº referencia frigorífico</translation>
    </message>
    <message>
        <source>No. Frigorífico Cliente</source>
        <translation>Nº frigorífico cliente</translation>
    </message>
    <message>
        <source>Título a Pagar</source>
        <translation>Título a pagar</translation>
    </message>
    <message>
        <source>Pesquisar</source>
        <translation>Buscar</translation>
    </message>
    <message>
        <source>&amp;Maiúsculas</source>
        <translation>&amp;Mayúsculas</translation>
    </message>
    <message>
        <source>Mi&amp;núsculas</source>
        <translation>Mi&amp;núsculas</translation>
    </message>
    <message>
        <source>&amp;Idêntico</source>
        <translation>&amp;Idéntico</translation>
    </message>
    <message>
        <source>Abertos</source>
        <translation>Abiertos</translation>
    </message>
    <message>
        <source>Liquidados</source>
        <translation>Liquidados</translation>
    </message>
    <message>
        <source>Vencidos</source>
        <translation>Vencidos</translation>
    </message>
    <message>
        <source>Pesquisar (F9)</source>
        <translation>Buscar (F9)</translation>
    </message>
    <message>
        <source>&amp;Recibo</source>
        <translation>&amp;Recibo</translation>
    </message>
    <message>
        <source>Imprime o recibo de pagamento</source>
        <translation>Imprime el recibo de pago</translation>
    </message>
    <message>
        <source>Solicitação de C&amp;heque</source>
        <translation>Solicitud de C&amp;heque</translation>
    </message>
</context>
<context>
    <name>TCF_Titulo_Pagar_DataPagamento</name>
    <message>
        <source>Informe a data</source>
        <translation>Informe la fecha</translation>
    </message>
    <message>
        <source>Data Pagamento</source>
        <translation>Fecha de pago</translation>
    </message>
</context>
<context>
    <name>TCF_Titulo_Pagar_Detalhe</name>
    <message>
        <source>Título Pagar Detalhe</source>
        <translation>Detalle de título a pagar</translation>
    </message>
    <message>
        <source>G&amp;erar Parcelas</source>
        <translation>G&amp;enerar cuotas</translation>
    </message>
    <message>
        <source>Gerar parcelas do título</source>
        <translation>Generar cuotas del título</translation>
    </message>
    <message>
        <source>Origem</source>
        <translation>Origen</translation>
    </message>
    <message>
        <source>Local</source>
        <translation>Local</translation>
    </message>
    <message>
        <source>Empresa</source>
        <translation>Empresa</translation>
    </message>
    <message>
        <source>Espécie</source>
        <translation>Especie</translation>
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
        <source>Fornecedor</source>
        <translation>Proveedor</translation>
    </message>
    <message>
        <source>Contrato</source>
        <translation>Contrato</translation>
    </message>
    <message>
        <source>Documento</source>
        <translation>Documento</translation>
    </message>
    <message>
        <source>Distribuição Financeira</source>
        <translation>Distribución financiera</translation>
    </message>
    <message>
        <source>Favorecido</source>
        <translation>Beneficiario</translation>
    </message>
    <message>
        <source>Modalidade Pagamento</source>
        <translation>Modalidad de pago</translation>
    </message>
    <message>
        <source>Histórico Pagamento</source>
        <translation>Historial de pago</translation>
    </message>
    <message>
        <source>Ocorrências</source>
        <translation>Ocurrencias</translation>
    </message>
    <message>
        <source>Anexos</source>
        <translation>Anexos</translation>
    </message>
    <message>
        <source>Nota Entrada</source>
        <translation>Nota de entrada</translation>
    </message>
    <message>
        <source>Histórico Cancelamento PagFor</source>
        <translation>Historial de cancelación PagFor</translation>
    </message>
    <message>
        <source>Conversão</source>
        <translation>Conversión</translation>
    </message>
    <message>
        <source>Títulos de Adiantamento</source>
        <translation>Títulos de anticipo</translation>
    </message>
    <message>
        <source>Hist. Cancelamento Baixa</source>
        <translation>Hist. cancelación de baja</translation>
    </message>
    <message>
        <source>Vencimento Original</source>
        <translation>Vencimiento original</translation>
    </message>
    <message>
        <source>Vencimento</source>
        <translation>Vencimiento</translation>
    </message>
    <message>
        <source>Moeda</source>
        <translation>Moneda</translation>
    </message>
    <message>
        <source>Cotação Dia</source>
        <translation>Cotización del día</translation>
    </message>
    <message>
        <source>Valor</source>
        <translation>Valor</translation>
    </message>
    <message>
        <source>Encargos</source>
        <translation>Cargos</translation>
    </message>
    <message>
        <source>Multa %</source>
        <translation>Multa %</translation>
    </message>
    <message>
        <source>Multa</source>
        <translation>Multa</translation>
    </message>
    <message>
        <source>Juros %</source>
        <translation>Interés %</translation>
    </message>
    <message>
        <source>Mora Diária</source>
        <translation>Mora diaria</translation>
    </message>
    <message>
        <source>Valor Juros</source>
        <translation>Valor de interés</translation>
    </message>
    <message>
        <source>Desconto Diário</source>
        <translation>Descuento diario</translation>
    </message>
    <message>
        <source>Despesas</source>
        <translation>Gastos</translation>
    </message>
    <message>
        <source>Taxa Boleto</source>
        <translation>Tasa de boleto</translation>
    </message>
    <message>
        <source>Desconto</source>
        <translation>Descuento</translation>
    </message>
    <message>
        <source>Abatimento</source>
        <translation>Rebaja</translation>
    </message>
    <message>
        <source>Valor Líquido</source>
        <translation>Valor neto</translation>
    </message>
    <message>
        <source>Banco Portador</source>
        <translation>Banco portador</translation>
    </message>
    <message>
        <source>Nº Título Banco</source>
        <translation>Nº título banco</translation>
    </message>
    <message>
        <source>Usuários</source>
        <translation>Usuarios</translation>
    </message>
    <message>
        <source>Criação</source>
        <translation>Creación</translation>
    </message>
    <message>
        <source>Visto</source>
        <translation>Visado</translation>
    </message>
    <message>
        <source>Aprovação</source>
        <translation>Aprobación</translation>
    </message>
    <message>
        <source>Redirecionamento</source>
        <translation>Redireccionamiento</translation>
    </message>
    <message>
        <source>Fechamento de Câmbio</source>
        <translation>Cierre de cambio</translation>
    </message>
    <message>
        <source>Data</source>
        <translation>Fecha</translation>
    </message>
    <message>
        <source>Observação</source>
        <translation>Observación</translation>
    </message>
    <message>
        <source>Observação Pagamento Eletrônico</source>
        <translation>Observación pago electrónico</translation>
    </message>
    <message>
        <source>CNPJ</source>
        <translation>CNPJ</translation>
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
        <source>Conta</source>
        <translation>Cuenta</translation>
    </message>
    <message>
        <source>Compensação</source>
        <translation>Compensación</translation>
    </message>
    <message>
        <source>Taxa</source>
        <translation>Tasa</translation>
    </message>
    <message>
        <source>Valor Título</source>
        <translation>Valor Título</translation>
    </message>
    <message>
        <source>Distribuído</source>
        <translation>Distribuido</translation>
    </message>
    <message>
        <source>A Distribuir</source>
        <translation>A Distribuir</translation>
    </message>
    <message>
        <source>Objeto Custo</source>
        <translation>Objeto Costo</translation>
    </message>
    <message>
        <source>Empenho</source>
        <translation>Compromiso</translation>
    </message>
    <message>
        <source>Tabela</source>
        <translation>Tabla</translation>
    </message>
    <message>
        <source>A&amp;plicar Tabela</source>
        <translation>A&amp;plicar Tabla</translation>
    </message>
    <message>
        <source>A&amp;diciona</source>
        <translation>A&amp;grega</translation>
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
        <source>Id</source>
        <translation>Id</translation>
    </message>
    <message>
        <source>Usuário</source>
        <translation>Usuario</translation>
    </message>
    <message>
        <source>Ocorrência</source>
        <translation>Ocurrencia</translation>
    </message>
    <message>
        <source>Descrição</source>
        <translation>Descripción</translation>
    </message>
    <message>
        <source>Complemento</source>
        <translation>Complemento</translation>
    </message>
    <message>
        <source>Adiciona</source>
        <translation>Agrega</translation>
    </message>
    <message>
        <source>Exclui</source>
        <translation>Elimina</translation>
    </message>
    <message>
        <source>Cancelamento</source>
        <translation>Cancelación</translation>
    </message>
    <message>
        <source>Baixa</source>
        <translation>Baja</translation>
    </message>
    <message>
        <source>Conta Contábil</source>
        <translation>Cuenta Contable</translation>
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
        <source>E&amp;xclui   </source>
        <translation>E&amp;limina   </translation>
    </message>
    <message>
        <source>&amp;Exclui</source>
        <translation>&amp;Elimina</translation>
    </message>
    <message>
        <source>Adiciona Anexo</source>
        <translation>Agrega Adjunto</translation>
    </message>
    <message>
        <source>Modifica Anexo</source>
        <translation>Modifica Adjunto</translation>
    </message>
    <message>
        <source>Exclui Anexo</source>
        <translation>Elimina Adjunto</translation>
    </message>
    <message>
        <source>Arquivo</source>
        <translation>Archivo</translation>
    </message>
    <message>
        <source>Compensado</source>
        <translation>Compensado</translation>
    </message>
    <message>
        <source>Ressarcido</source>
        <translation>Resarcido</translation>
    </message>
    <message>
        <source>Saldo</source>
        <translation>Saldo</translation>
    </message>
    <message>
        <source>Notas Fiscais</source>
        <translation>Notas fiscales</translation>
    </message>
    <message>
        <source>Série</source>
        <translation>Serie</translation>
    </message>
    <message>
        <source>Data Entrada</source>
        <translation>Fecha de entrada</translation>
    </message>
    <message>
        <source>Data Emissão</source>
        <translation>Fecha de emisión</translation>
    </message>
    <message>
        <source>Categoria</source>
        <translation>Categoría</translation>
    </message>
    <message>
        <source>Valor Total</source>
        <translation>Valor total</translation>
    </message>
    <message>
        <source>Valor Pago</source>
        <translation>Valor pagado</translation>
    </message>
    <message>
        <source>Valor Adiantamento</source>
        <translation>Valor de anticipo</translation>
    </message>
    <message>
        <source>Ordem Compra</source>
        <translation>Orden de compra</translation>
    </message>
    <message>
        <source>&amp;Vencimentos</source>
        <translation>&amp;Vencimientos</translation>
    </message>
    <message>
        <source> &amp;Anexos</source>
        <translation> &amp;Adjuntos</translation>
    </message>
    <message>
        <source>Tipo Baixa</source>
        <translation>Tipo de baja</translation>
    </message>
    <message>
        <source>Chave</source>
        <translation>Clave</translation>
    </message>
    <message>
        <source>Data Baixa</source>
        <translation>Fecha de baja</translation>
    </message>
    <message>
        <source>Conc.</source>
        <translation>Conc.</translation>
    </message>
    <message>
        <source>Tipo</source>
        <translation>Tipo</translation>
    </message>
    <message>
        <source>Bruto</source>
        <translation>Bruto</translation>
    </message>
    <message>
        <source>Acréscimos</source>
        <translation>Recargos</translation>
    </message>
    <message>
        <source>Descontos</source>
        <translation>Descuentos</translation>
    </message>
    <message>
        <source>Líquido</source>
        <translation>Neto</translation>
    </message>
    <message>
        <source>Cotação</source>
        <translation>Cotización</translation>
    </message>
    <message>
        <source>Situação</source>
        <translation>Situación</translation>
    </message>
    <message>
        <source>Observações</source>
        <translation>Observaciones</translation>
    </message>
    <message>
        <source>Imprime</source>
        <translation>Imprime</translation>
    </message>
    <message>
        <source>Original</source>
        <translation>Original</translation>
    </message>
    <message>
        <source>Atualizado</source>
        <translation>Actualizado</translation>
    </message>
    <message>
        <source>Em Aberto</source>
        <translation>Abierto</translation>
    </message>
    <message>
        <source>Legenda</source>
        <translation>Leyenda</translation>
    </message>
    <message>
        <source>Liquidação</source>
        <translation>Liquidación</translation>
    </message>
    <message>
        <source>Estorno</source>
        <translation>Reverso</translation>
    </message>
    <message>
        <source>Im&amp;prime</source>
        <translation>Im&amp;prime</translation>
    </message>
    <message>
        <source>Número Pagamento</source>
        <translation>Número de pago</translation>
    </message>
    <message>
        <source>Data Pagamento</source>
        <translation>Fecha de pago</translation>
    </message>
    <message>
        <source>Modalidade</source>
        <translation>Modalidad</translation>
    </message>
    <message>
        <source>Retorno</source>
        <translation>Retorno</translation>
    </message>
    <message>
        <source>Número Título</source>
        <translation>Número título</translation>
    </message>
    <message>
        <source>Esp</source>
        <translation>Esp</translation>
    </message>
    <message>
        <source>Títulos de Origem</source>
        <translation>Títulos de origen</translation>
    </message>
    <message>
        <source>Títulos de Destino</source>
        <translation>Títulos de destino</translation>
    </message>
    <message>
        <source>Total Pago</source>
        <translation>Total pagado</translation>
    </message>
    <message>
        <source>Valor Carteira</source>
        <translation>Valor Cartera</translation>
    </message>
    <message>
        <source>Banco Fornecedor</source>
        <translation>Banco Proveedor</translation>
    </message>
    <message>
        <source>Agencia Fornecedor</source>
        <translation>Agencia Proveedor</translation>
    </message>
    <message>
        <source>Dígito</source>
        <translation>Dígito</translation>
    </message>
    <message>
        <source>CC Fornecedor</source>
        <translation>CC Proveedor</translation>
    </message>
    <message>
        <source>Ad&amp;iciona</source>
        <translation>Ag&amp;rega</translation>
    </message>
    <message>
        <source>Excl&amp;ui</source>
        <translation>Eli&amp;mina</translation>
    </message>
</context>
<context>
    <name>TCF_Titulo_Pagar_Detalhe_Custo</name>
    <message>
        <source>Distribuição Financeira</source>
        <translation>Distribución Financiera</translation>
    </message>
    <message>
        <source>Valor</source>
        <translation>Valor</translation>
    </message>
    <message>
        <source>Destino</source>
        <translation>Destino</translation>
    </message>
    <message>
        <source>Empenho</source>
        <translation>Compromiso</translation>
    </message>
    <message>
        <source>Objeto Custo</source>
        <translation>Objeto Costo</translation>
    </message>
    <message>
        <source>Observaçâo</source>
        <translation>Observación</translation>
    </message>
    <message>
        <source>Histórico Contábil</source>
        <translation>Historial Contable</translation>
    </message>
    <message>
        <source>Histórico</source>
        <translation>Historial</translation>
    </message>
    <message>
        <source>Distribuído</source>
        <translation>Distribuido</translation>
    </message>
    <message>
        <source>A Distribuir</source>
        <translation>A Distribuir</translation>
    </message>
    <message>
        <source>Código</source>
        <translation>Código</translation>
    </message>
    <message>
        <source>Conta Contábil</source>
        <translation>Cuenta Contable</translation>
    </message>
</context>
<context>
    <name>TF_DetailGrid5</name>
    <message>
        <source>Dados alterados. Deseja gravar o registro?</source>
        <translation>Datos modificados. ¿Desea grabar el registro?</translation>
    </message>
</context>
<context>
    <name>TF_GerarParcelasContasPagar</name>
    <message>
        <source>Digite a quantidade de parcelas !</source>
        <translation>¡Digite la cantidad de cuotas!</translation>
    </message>
    <message>
        <source>Confirma a criação das parcelas?</source>
        <translation>¿Confirma la creación de las cuotas?</translation>
    </message>
    <message>
        <source>É necessário informar a Empresa Local!  </source>
        <translation>¡Es necesario informar la Empresa Local!  </translation>
    </message>
    <message>
        <source>É necessário informar data de Emissão!  </source>
        <translation>¡Es necesario informar la fecha de Emisión!  </translation>
    </message>
    <message>
        <source>Operação não permitida! Já existe um título a pagar com este mesmo número, fornecedor, espécie e empresa!</source>
        <translation>¡Operación no permitida! ¡Ya existe un título a pagar con este mismo número, proveedor, especie y empresa!</translation>
    </message>
    <message>
        <source>Parcelas geradas com sucesso !</source>
        <translation>¡Cuotas generadas con éxito!</translation>
    </message>
</context>
<context>
    <name>TF_Relatorio_Solicitacao_Cheque</name>
    <message>
        <source>Chave</source>
        <translation>Clave</translation>
    </message>
    <message>
        <source>Número</source>
        <translation>Número</translation>
    </message>
    <message>
        <source>Favorecido</source>
        <translation>Beneficiario</translation>
    </message>
    <message>
        <source>Vencimento</source>
        <translation>Vencimiento</translation>
    </message>
    <message>
        <source>Valor</source>
        <translation>Valor</translation>
    </message>
    <message>
        <source>Mora</source>
        <translation>Mora</translation>
    </message>
    <message>
        <source>Desconto</source>
        <translation>Descuento</translation>
    </message>
    <message>
        <source>Solicitação de Cheque</source>
        <translation>Solicitud de cheque</translation>
    </message>
    <message>
        <source>Usuário: </source>
        <translation>Usuario: </translation>
    </message>
    <message>
        <source>Total</source>
        <translation>Total</translation>
    </message>
    <message>
        <source>Não foi possível imprimir a solicitação de cheque.</source>
        <translation>No fue posible imprimir la solicitud de cheque.</translation>
    </message>
</context>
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
        <translation type="vanished">Fecha de vencimiento mayor que </translation>
    </message>
    <message>
        <source> dias!</source>
        <translation type="vanished"> días!</translation>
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
        <translation type="vanished">Se informó un descuento para este título pero no la fecha límite del descuento. ¡Por favor, verifique!</translation>
    </message>
    <message>
        <source>Espécie de título não permitida para o usuário! Por favor, verifique!</source>
        <translation type="vanished">¡Especie de título no permitida para el usuario! ¡Por favor, verifique!</translation>
    </message>
    <message>
        <source>Data de Emissão não permitida!</source>
        <translation type="vanished">¡Fecha de emisión no permitida!</translation>
    </message>
    <message>
        <source> Informe uma data entre </source>
        <translation type="vanished"> Informe una fecha entre </translation>
    </message>
    <message>
        <source> e </source>
        <translation type="vanished"> y </translation>
    </message>
    <message>
        <source>Atenção</source>
        <translation type="vanished">Atención</translation>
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
    <message>
        <source>Listagem de Títulos a Pagar</source>
        <translation>Listado de títulos a pagar</translation>
    </message>
    <message>
        <source>Empresa:</source>
        <translation>Empresa:</translation>
    </message>
    <message>
        <source>Abertos</source>
        <translation>Abiertos</translation>
    </message>
    <message>
        <source>Liquidados</source>
        <translation>Liquidados</translation>
    </message>
    <message>
        <source>Vencidos</source>
        <translation>Vencidos</translation>
    </message>
    <message>
        <source>PagFor</source>
        <translation>PagFor</translation>
    </message>
    <message>
        <source>Emp.</source>
        <translation>Emp.</translation>
    </message>
    <message>
        <source>Chave</source>
        <translation>Clave</translation>
    </message>
    <message>
        <source>Esp.</source>
        <translation>Esp.</translation>
    </message>
    <message>
        <source>Número</source>
        <translation>Número</translation>
    </message>
    <message>
        <source>Favorecido</source>
        <translation>Beneficiario</translation>
    </message>
    <message>
        <source>Emissão</source>
        <translation>Emisión</translation>
    </message>
    <message>
        <source>Vencimento</source>
        <translation>Vencimiento</translation>
    </message>
    <message>
        <source>Vr. Original</source>
        <translation>Vr. original</translation>
    </message>
    <message>
        <source>Vr. Aberto</source>
        <translation>Vr. abierto</translation>
    </message>
    <message>
        <source>Vr. Atualizado</source>
        <translation>Vr. actualizado</translation>
    </message>
    <message>
        <source>Vr.Pago</source>
        <translation>Vr. pagado</translation>
    </message>
    <message>
        <source>Total</source>
        <translation>Total</translation>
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
        <source>%1 de %2</source>
        <translation>%1 de %2</translation>
    </message>
    <message>
        <source>ATENÇÃO: É necessário selecionar o(s) Título(s) !</source>
        <translation>ATENCIÓN: ¡Es necesario seleccionar el (los) título(s)!</translation>
    </message>
    <message>
        <source>Não existe Pagamento nesta data!</source>
        <translation>¡No existe pago en esta fecha!</translation>
    </message>
</context>
<context>
    <name>TF_Titulo_Pagar_DataPagamento</name>
    <message>
        <source>referente ao pagamento parcial do(s):</source>
        <translation>referente al pago parcial de:</translation>
    </message>
    <message>
        <source>referente ao pagamento total do(s):</source>
        <translation>referente al pago total de:</translation>
    </message>
    <message>
        <source>referente ao pagamento final do(s):</source>
        <translation>referente al pago final de:</translation>
    </message>
    <message>
        <source>Fone/Fax</source>
        <translation>Tel/Fax</translation>
    </message>
    <message>
        <source>Empresa</source>
        <translation>Empresa</translation>
    </message>
    <message>
        <source>Filial</source>
        <translation>Filial</translation>
    </message>
    <message>
        <source>Inscrição Estadual</source>
        <translation>Inscripción estatal</translation>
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
        <source>  Recibo</source>
        <translation>  Recibo</translation>
    </message>
    <message>
        <source>Valor Recebido</source>
        <translation>Valor recibido</translation>
    </message>
    <message>
        <source>R$</source>
        <translation>R$</translation>
    </message>
    <message>
        <source>DECLARO, para os devidos fins de direito, ter recebido da empresa </source>
        <translation>DECLARO, para los fines legales, haber recibido de la empresa </translation>
    </message>
    <message>
        <source>DECLARO, para os devidos fins de direito, ter recebido da firma</source>
        <translation>DECLARO, para los fines legales, haber recibido de la firma</translation>
    </message>
    <message>
        <source>a importância líquida de R$</source>
        <translation>la suma neta de R$</translation>
    </message>
    <message>
        <source>referente ao pagamento do(s):</source>
        <translation>referente al pago de:</translation>
    </message>
    <message>
        <source>Título(s):</source>
        <translation>Título(s):</translation>
    </message>
    <message>
        <source>Data de Emissão:</source>
        <translation>Fecha de emisión:</translation>
    </message>
    <message>
        <source>Emissão(ões):</source>
        <translation>Emisión(es):</translation>
    </message>
    <message>
        <source>Vencimento(s):</source>
        <translation>Vencimiento(s):</translation>
    </message>
    <message>
        <source>Através das formas de Pagamento:</source>
        <translation>Mediante las formas de pago:</translation>
    </message>
    <message>
        <source>Através das formas de pagamento:</source>
        <translation>Mediante las formas de pago:</translation>
    </message>
    <message>
        <source>Observações:</source>
        <translation>Observaciones:</translation>
    </message>
    <message>
        <source>Por ser verdade, firmo o presente recibo, dando ampla, geral e irrevogável quitação, nada mais tendo a receber. </source>
        <translation>Por ser verdad, firmo el presente recibo, otorgando amplio, general e irrevocable finiquito, sin nada más que recibir. </translation>
    </message>
    <message>
        <source>Assinatura</source>
        <translation>Firma</translation>
    </message>
    <message>
        <source>Nome</source>
        <translation>Nombre</translation>
    </message>
    <message>
        <source>Endereço</source>
        <translation>Dirección</translation>
    </message>
    <message>
        <source>Cidade</source>
        <translation>Ciudad</translation>
    </message>
    <message>
        <source>CPF/CNPJ:</source>
        <translation>CPF/CNPJ:</translation>
    </message>
    <message>
        <source>1ª Via</source>
        <translation>1ª Vía</translation>
    </message>
    <message>
        <source>2ª Via</source>
        <translation>2ª Vía</translation>
    </message>
    <message>
        <source>Informe uma data válida !</source>
        <translation>¡Informe una fecha válida!</translation>
    </message>
    <message>
        <source>Não existe pagamento para o título </source>
        <translation>No existe pago para el título </translation>
    </message>
    <message>
        <source>Recibo</source>
        <translation>Recibo</translation>
    </message>
    <message>
        <source>R E C I B O</source>
        <translation>R E C I B O</translation>
    </message>
    <message>
        <source>VALOR .....................</source>
        <translation>VALOR .....................</translation>
    </message>
    <message>
        <source>ACRÉSCIMOS..........</source>
        <translation>RECARGOS............</translation>
    </message>
    <message>
        <source>DESCONTOS...........</source>
        <translation>DESCUENTOS..........</translation>
    </message>
    <message>
        <source>LÍQUIDO...................</source>
        <translation>NETO......................</translation>
    </message>
    <message>
        <source>A Importância de :</source>
        <translation>La suma de :</translation>
    </message>
    <message>
        <source>Referente a:</source>
        <translation>Referente a:</translation>
    </message>
    <message>
        <source>BANCO</source>
        <translation>BANCO</translation>
    </message>
    <message>
        <source>AGENCIA</source>
        <translation>AGENCIA</translation>
    </message>
    <message>
        <source>C/ CORRENTE</source>
        <translation>CTA. CORRIENTE</translation>
    </message>
    <message>
        <source>CNPJ/CPF:</source>
        <translation>CNPJ/CPF:</translation>
    </message>
    <message>
        <source>FONE:</source>
        <translation>TELÉFONO:</translation>
    </message>
    <message>
        <source>Por ser verdade, firmo o presente recibo. </source>
        <translation>Por ser verdad, firmo el presente recibo. </translation>
    </message>
</context>
<context>
    <name>TF_Titulo_Pagar_Detalhe</name>
    <message>
        <source>ATENÇÃO: A Data Limite para o Desconto não pode ser maior que a Data de Vencimento do Título!</source>
        <translation type="vanished">ATENCIÓN: ¡La fecha límite del descuento no puede ser posterior a la fecha de vencimiento del título!</translation>
    </message>
    <message>
        <source>Atenção! Informe a data de vencimento! </source>
        <translation type="vanished">¡Atención! ¡Informe la fecha de vencimiento! </translation>
    </message>
    <message>
        <source>Moeda Inválida</source>
        <translation type="vanished">Moneda inválida</translation>
    </message>
    <message>
        <source>Empresa não permitida!</source>
        <translation>¡Empresa no permitida!</translation>
    </message>
    <message>
        <source>Espécie de título não permitida para o usuário! Por favor, verifique!</source>
        <translation type="vanished">¡Especie de título no permitida para el usuario! ¡Por favor, verifique!</translation>
    </message>
    <message>
        <source>Atenção! Esse Fornecedor encontra-se inativado no Sistema. Verificar o Cadastro de Entidades! </source>
        <translation>¡Atención! Este proveedor está inactivado en el sistema. ¡Verifique el registro de entidades! </translation>
    </message>
    <message>
        <source>Não é possível realizar esta operação com um fornecedor bloqueado</source>
        <translation type="vanished">No es posible realizar esta operación con un proveedor bloqueado</translation>
    </message>
    <message>
        <source>Fornecedor bloqueado</source>
        <translation type="vanished">Proveedor bloqueado</translation>
    </message>
    <message>
        <source>Este contrato não pertence a este fornecedor !</source>
        <translation type="vanished">¡Este contrato no pertenece a este proveedor!</translation>
    </message>
    <message>
        <source>Favorecido inválido, ou não ativo no Sistema!</source>
        <translation>¡Beneficiario inválido o no activo en el sistema!</translation>
    </message>
    <message>
        <source>Informe o Fornecedor!</source>
        <translation>¡Informe el proveedor!</translation>
    </message>
    <message>
        <source>Notas de Entradas</source>
        <translation>Notas de entrada</translation>
    </message>
    <message>
        <source>Contratos</source>
        <translation>Contratos</translation>
    </message>
    <message>
        <source>Adiantamento</source>
        <translation>Anticipo</translation>
    </message>
    <message>
        <source>Outras Despesas</source>
        <translation>Otros gastos</translation>
    </message>
    <message>
        <source>Previsões</source>
        <translation>Previsiones</translation>
    </message>
    <message>
        <source>Acadêmico</source>
        <translation>Académico</translation>
    </message>
    <message>
        <source>Conversão</source>
        <translation>Conversión</translation>
    </message>
    <message>
        <source>Folha Pagamento</source>
        <translation>Nómina</translation>
    </message>
    <message>
        <source>Movimento</source>
        <translation>Movimiento</translation>
    </message>
    <message>
        <source>ATENÇÃO: Já foi efetuado um pedido de cheque para este título !</source>
        <translation>ATENCIÓN: ¡Ya se hizo un pedido de cheque para este título!</translation>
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
        <source>Numero do Titulo Precisa Ser Preenchido !</source>
        <translation>¡El número del título debe informarse!</translation>
    </message>
    <message>
        <source>Espécie de Título não permitida para o usuário! Por favor, verifique!</source>
        <translation>¡Especie de título no permitida para el usuario! ¡Por favor, verifique!</translation>
    </message>
    <message>
        <source>O prazo de vencimento deve ser maior que </source>
        <translation>El plazo de vencimiento debe ser mayor que </translation>
    </message>
    <message>
        <source> dias!</source>
        <translation> días!</translation>
    </message>
    <message>
        <source>As notas relacionadas ao título serão excluidas!</source>
        <translation>¡Las notas relacionadas con el título serán eliminadas!</translation>
    </message>
    <message>
        <source>Confirma a exclusão?</source>
        <translation>¿Confirma la eliminación?</translation>
    </message>
    <message>
        <source>O total do rateio custo ( %1 ) não confere com o 
valor do título ( %2 ) !</source>
        <translation>¡El total del prorrateo de costo ( %1 ) no coincide con el 
valor del título ( %2 )!</translation>
    </message>
    <message>
        <source>Valor deve ser digitado !</source>
        <translation>¡El valor debe ser digitado!</translation>
    </message>
    <message>
        <source>adicionar</source>
        <translation>agregar</translation>
    </message>
    <message>
        <source>alterar</source>
        <translation>modificar</translation>
    </message>
    <message>
        <source>excluir</source>
        <translation>eliminar</translation>
    </message>
    <message>
        <source>Usuário não possui permissão para %1 a Distribuição Financeira !</source>
        <translation>¡El usuario no tiene permiso para %1 la Distribución Financiera!</translation>
    </message>
    <message>
        <source>Usuário não possui permissão para %1 a Distribuição Financeira de Títulos Aprovados ou Vistados !</source>
        <translation>¡El usuario no tiene permiso para %1 la Distribución Financiera de títulos aprobados o visados!</translation>
    </message>
    <message>
        <source>Atenção! Faltam </source>
        <translation>¡Atención! Faltan </translation>
    </message>
    <message>
        <source> a serem distribuídos na apuração dos custos!!!</source>
        <translation> por distribuir en el cálculo de los costos!!!</translation>
    </message>
    <message>
        <source>Deseja incluir a Distribuição Financeira com base na Tabela %1?</source>
        <translation>¿Desea incluir la Distribución Financiera con base en la Tabla %1?</translation>
    </message>
    <message>
        <source>Usuário não possui permissão para excluir a Ocorrência !</source>
        <translation>¡El usuario no tiene permiso para eliminar la ocurrencia!</translation>
    </message>
    <message>
        <source>Operação não permitida! Usuário: &quot;%1&quot;, não tem permissão na Ocorrência à pagar.  Por favor, verifique!</source>
        <translation>¡Operación no permitida! El usuario &quot;%1&quot; no tiene permiso en la ocurrencia por pagar. ¡Por favor, verifique!</translation>
    </message>
    <message>
        <source>Operação não permitida! A Ocorrência pertence a Ocorrência de Logística (%1). Por favor, efetue a exclusão pela tela de Ocorrência de Logística.</source>
        <translation>¡Operación no permitida! La ocurrencia pertenece a la Ocurrencia de Logística (%1). Por favor, elimínela en la pantalla de Ocurrencia de Logística.</translation>
    </message>
    <message>
        <source>Conc.</source>
        <translation>Conc.</translation>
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
        <source>Moeda</source>
        <translation>Moneda</translation>
    </message>
    <message>
        <source>Bruto</source>
        <translation>Bruto</translation>
    </message>
    <message>
        <source>Acréscimos</source>
        <translation>Recargos</translation>
    </message>
    <message>
        <source>Descontos</source>
        <translation>Descuentos</translation>
    </message>
    <message>
        <source>Líquido</source>
        <translation>Neto</translation>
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
        <source>Conta</source>
        <translation>Cuenta</translation>
    </message>
    <message>
        <source>Documento</source>
        <translation>Documento</translation>
    </message>
    <message>
        <source>Usuário</source>
        <translation>Usuario</translation>
    </message>
    <message>
        <source>Histórico Pagamento</source>
        <translation>Historial de pago</translation>
    </message>
    <message>
        <source>Empresa:</source>
        <translation>Empresa:</translation>
    </message>
    <message>
        <source>N° Título:</source>
        <translation>N° título:</translation>
    </message>
    <message>
        <source>Vencimento:</source>
        <translation>Vencimiento:</translation>
    </message>
    <message>
        <source>Fornecedor:</source>
        <translation>Proveedor:</translation>
    </message>
    <message>
        <source>Valor:</source>
        <translation>Valor:</translation>
    </message>
    <message>
        <source>Original</source>
        <translation>Original</translation>
    </message>
    <message>
        <source>Atualizado</source>
        <translation>Actualizado</translation>
    </message>
    <message>
        <source>Em Aberto</source>
        <translation>Abierto</translation>
    </message>
    <message>
        <source>Emissão :</source>
        <translation>Emisión :</translation>
    </message>
    <message>
        <source>Moeda Nacional</source>
        <translation>Moneda nacional</translation>
    </message>
    <message>
        <source>Liquidado</source>
        <translation>Liquidado</translation>
    </message>
    <message>
        <source>Não há Dados para Imprimir! </source>
        <translation>¡No hay datos para imprimir! </translation>
    </message>
</context>
<context>
    <name>TituloPagarCabecalhoRegras</name>
    <message>
        <source>Espécie de título não permitida para o usuário! Por favor, verifique!</source>
        <translation>¡Especie de título no permitida para el usuario! ¡Por favor, verifique!</translation>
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
</context>
<context>
    <name>TituloPagarRegras</name>
    <message>
        <source>Data vencimento maior que </source>
        <translation>Fecha de vencimiento mayor que </translation>
    </message>
    <message>
        <source> dias!</source>
        <translation> días!</translation>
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
</context>
<context>
    <name>TituloPagarValoresRegras</name>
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
</context>
<context>
    <name>TF_Titulo_Pagar_Detalhe_Custo</name>
    <message>
        <source>Esta conta contábil pode não estar cadastrada, pode não estar ativa ou não estar marcada como visível para o módulo financeiro! Verifique o cadastro de Conta Contábil!</source>
        <translation>¡Esta cuenta contable puede no estar registrada, puede no estar activa o no estar marcada como visible para el módulo financiero! ¡Verifique el registro de Cuenta Contable!</translation>
    </message>
    <message>
        <source>Este empenho pode não estar cadastrado ou então não permitido para o usuário, pode não estar ativo ou não ser um empenho financeiro! Verifique no cadastro de empenho!</source>
        <translation>¡Este compromiso puede no estar registrado o no estar permitido para el usuario, puede no estar activo o no ser un compromiso financiero! ¡Verifique en el registro de compromisos!</translation>
    </message>
    <message>
        <source>Este objeto de custo pode não estar cadastrado ou então não permitido para o usuário, pode não estar ativo ou não pertencer a esta conta contábil! Verifique no cadastro de Conta Contábil!</source>
        <translation>¡Este objeto de costo puede no estar registrado o no estar permitido para el usuario, puede no estar activo o no pertenecer a esta cuenta contable! ¡Verifique en el registro de Cuenta Contable!</translation>
    </message>
    <message>
        <source>Este objeto de custo pode não estar cadastrado ou então não permitido para o usuário, pode não estar ativo ou não pertencer a este empenho! Verifique no cadastro de empenho!</source>
        <translation>¡Este objeto de costo puede no estar registrado o no estar permitido para el usuario, puede no estar activo o no pertenecer a este compromiso! ¡Verifique en el registro de compromisos!</translation>
    </message>
    <message>
        <source>Cadastre um empenho válido!</source>
        <translation>¡Registre un compromiso válido!</translation>
    </message>
    <message>
        <source>Empenho Inexistente ou não permitido para o usuário!</source>
        <translation>¡Compromiso inexistente o no permitido para el usuario!</translation>
    </message>
    <message>
        <source>Conta Contábil Inexistente ou não permitida para o usuário!</source>
        <translation>¡Cuenta contable inexistente o no permitida para el usuario!</translation>
    </message>
    <message>
        <source>Objeto Custo não permitido para o usuário ou Objeto de Custo não configurado para a conta, verifique no Plano de Contas Unificado, aba Objeto Custo!</source>
        <translation>¡Objeto de costo no permitido para el usuario u objeto de costo no configurado para la cuenta, verifique en el Plan de Cuentas Unificado, pestaña Objeto Costo!</translation>
    </message>
    <message>
        <source>Objeto Custo Inexistente ou não permitido para o usuário!</source>
        <translation>¡Objeto de costo inexistente o no permitido para el usuario!</translation>
    </message>
    <message>
        <source>Empenho não cadastrado ou não permitido para o objeto de custo!</source>
        <translation>¡Compromiso no registrado o no permitido para el objeto de costo!</translation>
    </message>
    <message>
        <source>Conta Contábil não cadastrada ou não permitida para o objeto de custo!</source>
        <translation>¡Cuenta contable no registrada o no permitida para el objeto de costo!</translation>
    </message>
    <message>
        <source>Objeto Custo não cadastrado ou não permitido para o usuário!</source>
        <translation>¡Objeto de costo no registrado o no permitido para el usuario!</translation>
    </message>
    <message>
        <source>O empenho deve pertencer a um grupo de empenho do tipo &apos;Despesas&apos; ou &apos;Não Operacionais&apos; !</source>
        <translation>¡El compromiso debe pertenecer a un grupo de compromiso del tipo &apos;Gastos&apos; o &apos;No Operacionales&apos;!</translation>
    </message>
    <message>
        <source>O prazo de vencimento deve ser maior que </source>
        <translation>El plazo de vencimiento debe ser mayor que </translation>
    </message>
    <message>
        <source> dias!</source>
        <translation> días!</translation>
    </message>
    <message>
        <source>Objeto de Custo não permitido para esta Conta Contábil! Verificar Tabela de Rateio! </source>
        <translation>¡Objeto de costo no permitido para esta cuenta contable! ¡Verifique la tabla de prorrateo! </translation>
    </message>
    <message>
        <source>Conta Contábil inválida ou não visível no Módulo Financeiro! É necessário configurá-la no cadastro de Plano de Contas! </source>
        <translation>¡Cuenta contable inválida o no visible en el Módulo Financiero! ¡Es necesario configurarla en el registro del Plan de Cuentas! </translation>
    </message>
    <message>
        <source>Operação não permitida ! Para ajustar a Distribuição Financeira de Títulos originados de Notas de Entrada, é necessário ajustar a Distribuição Financeira da Nota!</source>
        <translation>¡Operación no permitida! ¡Para ajustar la Distribución Financiera de títulos originados de notas de entrada, es necesario ajustar la Distribución Financiera de la nota!</translation>
    </message>
</context>
<context>
    <name>TCF_Titulo_Pagar_Detalhe_Ocorrencia</name>
    <message>
        <source>Detalhes Ocorrências</source>
        <translation>Detalles Ocurrencias</translation>
    </message>
    <message>
        <source>Data</source>
        <translation>Fecha</translation>
    </message>
    <message>
        <source>Ocorrência</source>
        <translation>Ocurrencia</translation>
    </message>
    <message>
        <source>Complemento</source>
        <translation>Complemento</translation>
    </message>
    <message>
        <source>Observação</source>
        <translation>Observación</translation>
    </message>
</context>
<context>
    <name>TCF_Titulo_Pagar_Ocorrencia</name>
    <message>
        <source>Observação</source>
        <translation>Observación</translation>
    </message>
</context>
<context>
    <name>TF_Titulo_Pagar_Detalhe_Ocorrencia</name>
    <message>
        <source>Operação não permitida! Usuário: &quot;%1&quot;, não tem permissão na oocorrencia a pagar: &quot;%2&quot;.  Por favor, verifique!</source>
        <translation>¡Operación no permitida! El usuario &quot;%1&quot; no tiene permiso en la ocurrencia por pagar &quot;%2&quot;. ¡Por favor, verifique!</translation>
    </message>
    <message>
        <source>Por Favor informe o Complemento!</source>
        <translation>¡Por favor informe el complemento!</translation>
    </message>
    <message>
        <source>O Complemento &quot;%1&quot; não é um valor! Informe o abatimento como 1.000,25.</source>
        <translation>¡El complemento &quot;%1&quot; no es un valor! Informe la rebaja como 1.000,25.</translation>
    </message>
    <message>
        <source>Operação não Permitida. A Ocorrência foi gerada automaticamente conforme Regra de Vencimento em dias Fixo. Por favor verifique.</source>
        <translation>Operación no permitida. La ocurrencia fue generada automáticamente por la Regla de Vencimiento en días fijos. Por favor verifique.</translation>
    </message>
    <message>
        <source>Exclusão Não Permitida! As instruções que estão configuradas para atualizar dados do titulo devem ser excluídas de acordo com a ordem de criação das mesmas, a última criada deverá ser a primeira a ser excluída.</source>
        <translation>¡Eliminación no permitida! Las instrucciones configuradas para actualizar datos del título deben eliminarse según su orden de creación: la última creada debe ser la primera en eliminarse.</translation>
    </message>
</context>
<context>
    <name>TCF_Titulo_Pagar_Detalhe_Anexos</name>
    <message>
        <source>Título Pagar Detalhe Anexos</source>
        <translation>Título por Pagar Detalle Adjuntos</translation>
    </message>
    <message>
        <source>Arquivo</source>
        <translation>Archivo</translation>
    </message>
    <message>
        <source>Descrição</source>
        <translation>Descripción</translation>
    </message>
</context>
<context>
    <name>TCF_Titulo_Pagar_Detalhe_Anexos_Nota_Entrada</name>
    <message>
        <source>Titulo Pagar Detalhe Anexos Nota Entrada</source>
        <translation>Título por Pagar Adjuntos Nota de Entrada</translation>
    </message>
    <message>
        <source>Origem</source>
        <translation>Origen</translation>
    </message>
    <message>
        <source>Descrição</source>
        <translation>Descripción</translation>
    </message>
    <message>
        <source>Arquivo</source>
        <translation>Archivo</translation>
    </message>
</context>
<context>
    <name>TF_Titulo_Pagar_Detalhe_Anexos</name>
    <message>
        <source>OPERAÇÃO NÃO PERMITIDA! É Obrigatório anexar um arquivo. Por favor verifique.</source>
        <translation>¡OPERACIÓN NO PERMITIDA! Es obligatorio adjuntar un archivo. Por favor verifique.</translation>
    </message>
    <message>
        <source>OPERAÇÃO NÃO PERMITIDA! É Obrigatório informar a Descrição do Arquivo. Por favor verifique.</source>
        <translation>¡OPERACIÓN NO PERMITIDA! Es obligatorio informar la descripción del archivo. Por favor verifique.</translation>
    </message>
    <message>
        <source>Não foi possível ler o arquivo %1: %2</source>
        <translation>No fue posible leer el archivo %1: %2</translation>
    </message>
</context>
<context>
    <name>TF_Titulo_Pagar_Detalhe_Anexos_Nota_Entrada</name>
    <message>
        <source>ATENÇÃO! A Nota Fiscal selecionada não possue anexos.</source>
        <translation>¡ATENCIÓN! La nota fiscal seleccionada no tiene adjuntos.</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Não foi possível criar a pasta temporária: %1</source>
        <translation>No fue posible crear la carpeta temporal: %1</translation>
    </message>
    <message>
        <source>Não foi possível gravar o arquivo %1: %2</source>
        <translation>No fue posible grabar el archivo %1: %2</translation>
    </message>
</context>
<context>
    <name>TCF_Titulo_Pagar_Vencimentos_Notas_Entrada</name>
    <message>
        <source>Vencimentos da Nota de Entrada</source>
        <translation>Vencimientos de la Nota de Entrada</translation>
    </message>
    <message>
        <source>Origem</source>
        <translation>Origen</translation>
    </message>
    <message>
        <source>Chave</source>
        <translation>Clave</translation>
    </message>
    <message>
        <source>Espécie</source>
        <translation>Especie</translation>
    </message>
    <message>
        <source>Número Título</source>
        <translation>Número Título</translation>
    </message>
    <message>
        <source>Emissão</source>
        <translation>Emisión</translation>
    </message>
    <message>
        <source>Vencimento</source>
        <translation>Vencimiento</translation>
    </message>
    <message>
        <source>Valor</source>
        <translation>Valor</translation>
    </message>
    <message>
        <source>Aberto</source>
        <translation>Abierto</translation>
    </message>
    <message>
        <source>Liquidado</source>
        <translation>Liquidado</translation>
    </message>
</context>
<context>
    <name>TCF_Titulo_Pagar_Detalhe_Modalidade</name>
    <message>
        <source>Modalidade de Pagamento</source>
        <translation>Modalidad de Pago</translation>
    </message>
    <message>
        <source>&amp;Atualizar Fornecedor</source>
        <translation>&amp;Actualizar Proveedor</translation>
    </message>
    <message>
        <source>Atualizar dados de conta corrente no cadastro do fornecedor</source>
        <translation>Actualizar los datos de cuenta corriente en el registro del proveedor</translation>
    </message>
    <message>
        <source>&amp;Leitor</source>
        <translation>&amp;Lector</translation>
    </message>
    <message>
        <source>Possibilita configurar o Dispositivo Óptico (Leitor CodBar)</source>
        <translation>Permite configurar el dispositivo óptico (lector de código de barras)</translation>
    </message>
    <message>
        <source>Banco</source>
        <translation>Banco</translation>
    </message>
    <message>
        <source>Pesquisa Banco</source>
        <translation>Buscar Banco</translation>
    </message>
    <message>
        <source>Cadastrar Bancos</source>
        <translation>Registrar Bancos</translation>
    </message>
    <message>
        <source>Valor</source>
        <translation>Valor</translation>
    </message>
    <message>
        <source>Modalidade</source>
        <translation>Modalidad</translation>
    </message>
    <message>
        <source>Banco do Brasil</source>
        <translation>Banco do Brasil</translation>
    </message>
    <message>
        <source>Santander</source>
        <translation>Santander</translation>
    </message>
    <message>
        <source>Banrisul</source>
        <translation>Banrisul</translation>
    </message>
    <message>
        <source>Bradesco</source>
        <translation>Bradesco</translation>
    </message>
    <message>
        <source>Itaú</source>
        <translation>Itaú</translation>
    </message>
    <message>
        <source>Banco Real</source>
        <translation>Banco Real</translation>
    </message>
    <message>
        <source>HSBC</source>
        <translation>HSBC</translation>
    </message>
    <message>
        <source>Unibanco</source>
        <translation>Unibanco</translation>
    </message>
    <message>
        <source>Safra</source>
        <translation>Safra</translation>
    </message>
    <message>
        <source>Sofisa</source>
        <translation>Sofisa</translation>
    </message>
    <message>
        <source>CitiBank</source>
        <translation>CitiBank</translation>
    </message>
    <message>
        <source>SICOOB</source>
        <translation>SICOOB</translation>
    </message>
    <message>
        <source>Conta Corrente</source>
        <translation>Cuenta Corriente</translation>
    </message>
    <message>
        <source>Conta Pagamento</source>
        <translation>Cuenta de Pago</translation>
    </message>
    <message>
        <source>Conta Poupança</source>
        <translation>Cuenta de Ahorro</translation>
    </message>
    <message>
        <source>Pagamento Fornecedor</source>
        <translation>Pago Proveedor</translation>
    </message>
    <message>
        <source>Pagamento Salários</source>
        <translation>Pago Salarios</translation>
    </message>
    <message>
        <source>Pagamentos Diversos</source>
        <translation>Pagos Diversos</translation>
    </message>
    <message>
        <source>DOC</source>
        <translation>DOC</translation>
    </message>
    <message>
        <source>TED</source>
        <translation>TED</translation>
    </message>
    <message>
        <source>Pagamento Fornecedores</source>
        <translation>Pago Proveedores</translation>
    </message>
    <message>
        <source>Tributos</source>
        <translation>Tributos</translation>
    </message>
    <message>
        <source>TED CIP</source>
        <translation>TED CIP</translation>
    </message>
    <message>
        <source>TED STR</source>
        <translation>TED STR</translation>
    </message>
    <message>
        <source>TED CIP ou STR</source>
        <translation>TED CIP o STR</translation>
    </message>
    <message>
        <source>Crédito no próprio banco</source>
        <translation>Crédito en el propio banco</translation>
    </message>
    <message>
        <source>PIX</source>
        <translation>PIX</translation>
    </message>
    <message>
        <source>Crédito em Conta</source>
        <translation>Crédito en Cuenta</translation>
    </message>
    <message>
        <source>Aluguel/Condomínio</source>
        <translation>Alquiler/Condominio</translation>
    </message>
    <message>
        <source>Duplicata/Títulos</source>
        <translation>Duplicatas/Títulos</translation>
    </message>
    <message>
        <source>Dividendos</source>
        <translation>Dividendos</translation>
    </message>
    <message>
        <source>Mensalidade Escolar</source>
        <translation>Mensualidad Escolar</translation>
    </message>
    <message>
        <source>Salários</source>
        <translation>Salarios</translation>
    </message>
    <message>
        <source>Fornecedores</source>
        <translation>Proveedores</translation>
    </message>
    <message>
        <source>Câmbios/Fundos/Bolsa</source>
        <translation>Cambios/Fondos/Bolsa</translation>
    </message>
    <message>
        <source>Repasse/Tributos</source>
        <translation>Traspaso/Tributos</translation>
    </message>
    <message>
        <source>Debêntures</source>
        <translation>Debentures</translation>
    </message>
    <message>
        <source>Fundos De Investimentos</source>
        <translation>Fondos de Inversión</translation>
    </message>
    <message>
        <source>Sinistros De Seguros</source>
        <translation>Siniestros de Seguros</translation>
    </message>
    <message>
        <source>Despesas Viajante Em Trânsito</source>
        <translation>Gastos de Viajante en Tránsito</translation>
    </message>
    <message>
        <source>Representantes Autorizados</source>
        <translation>Representantes Autorizados</translation>
    </message>
    <message>
        <source>Benefícios</source>
        <translation>Beneficios</translation>
    </message>
    <message>
        <source>Diversos</source>
        <translation>Diversos</translation>
    </message>
    <message>
        <source>Pagamento de Fornecedores</source>
        <translation>Pago de Proveedores</translation>
    </message>
    <message>
        <source>Pagamento de Terceiros</source>
        <translation>Pago de Terceros</translation>
    </message>
    <message>
        <source>Seviços</source>
        <translation>Servicios</translation>
    </message>
    <message>
        <source>Ordem de Pagamento</source>
        <translation>Orden de Pago</translation>
    </message>
    <message>
        <source>Cheque Administrativo</source>
        <translation>Cheque Administrativo</translation>
    </message>
    <message>
        <source>TED Especial</source>
        <translation>TED Especial</translation>
    </message>
    <message>
        <source>Forma de Lançamento</source>
        <translation>Forma de Pago</translation>
    </message>
    <message>
        <source>Favorecido</source>
        <translation>Beneficiario</translation>
    </message>
    <message>
        <source>Razão Social</source>
        <translation>Razón Social</translation>
    </message>
    <message>
        <source>Dados do Favorecido</source>
        <translation>Datos del Beneficiario</translation>
    </message>
    <message>
        <source>Tipo Pessoa</source>
        <translation>Tipo de Persona</translation>
    </message>
    <message>
        <source>Física</source>
        <translation>Física</translation>
    </message>
    <message>
        <source>Jurídica</source>
        <translation>Jurídica</translation>
    </message>
    <message>
        <source>CPF / CNPJ</source>
        <translation>CPF / CNPJ</translation>
    </message>
    <message>
        <source>Agência</source>
        <translation>Agencia</translation>
    </message>
    <message>
        <source>Crédito em Conta Corrente</source>
        <translation>Crédito en Cuenta Corriente</translation>
    </message>
    <message>
        <source>Tipo do Serviço / Tipo do Pagamento</source>
        <translation>Tipo de Servicio / Tipo de Pago</translation>
    </message>
    <message>
        <source>Tipo Conta</source>
        <translation>Tipo de Cuenta</translation>
    </message>
    <message>
        <source>Câmara de Compensação</source>
        <translation>Cámara de Compensación</translation>
    </message>
    <message>
        <source>Liquidação de Títulos em Carteira de Cobrança</source>
        <translation>Liquidación de Títulos en Cartera de Cobranza</translation>
    </message>
    <message>
        <source>Código de Barra</source>
        <translation>Código de Barras</translation>
    </message>
    <message>
        <source>Linha Digitável</source>
        <translation>Línea Digitable</translation>
    </message>
    <message>
        <source> Tipo Lay-Out </source>
        <translation> Tipo de Diseño </translation>
    </message>
    <message>
        <source>Tipo Cód. Barra</source>
        <translation>Tipo Cód. Barras</translation>
    </message>
    <message>
        <source>Vencimento</source>
        <translation>Vencimiento</translation>
    </message>
    <message>
        <source>Pagamento</source>
        <translation>Pago</translation>
    </message>
    <message>
        <source>Pagamento de FGTS</source>
        <translation>Pago de FGTS</translation>
    </message>
    <message>
        <source>Campo</source>
        <translation>Campo</translation>
    </message>
    <message>
        <source>Pagador / Sacador</source>
        <translation>Pagador / Librador</translation>
    </message>
    <message>
        <source>Pagador</source>
        <translation>Pagador</translation>
    </message>
    <message>
        <source>Sacador</source>
        <translation>Librador</translation>
    </message>
    <message>
        <source>Tributo</source>
        <translation>Tributo</translation>
    </message>
    <message>
        <source>Contribuinte</source>
        <translation>Contribuyente</translation>
    </message>
    <message>
        <source>Código Receita (Tributo)</source>
        <translation>Código de Ingreso (Tributo)</translation>
    </message>
    <message>
        <source>Exercício</source>
        <translation>Ejercicio</translation>
    </message>
    <message>
        <source>Número da Parcela / Notificação</source>
        <translation>Número de Cuota / Notificación</translation>
    </message>
    <message>
        <source>Valor Receita Bruta Acumulada</source>
        <translation>Valor Ingreso Bruto Acumulado</translation>
    </message>
    <message>
        <source>Valor Outras Entidades</source>
        <translation>Valor Otras Entidades</translation>
    </message>
    <message>
        <source>Inscrição Estadual / Cód. Município / N° Declaração</source>
        <translation>Inscripción Estatal / Cód. Municipio / N° Declaración</translation>
    </message>
    <message>
        <source>Código Dívida Ativa / N° Etiqueta</source>
        <translation>Código Deuda Activa / N° Etiqueta</translation>
    </message>
    <message>
        <source>Valor Honorário</source>
        <translation>Valor Honorario</translation>
    </message>
    <message>
        <source>Código Pagamento</source>
        <translation>Código de Pago</translation>
    </message>
    <message>
        <source>Nº Referência (Tributo)</source>
        <translation>Nº Referencia (Tributo)</translation>
    </message>
    <message>
        <source>Tipo Documento</source>
        <translation>Tipo de Documento</translation>
    </message>
    <message>
        <source>Identificador FGTS</source>
        <translation>Identificador FGTS</translation>
    </message>
    <message>
        <source>Lacre Conectividade Social</source>
        <translation>Precinto Conectividade Social</translation>
    </message>
    <message>
        <source>Ipva</source>
        <translation>Ipva</translation>
    </message>
    <message>
        <source>Renavam</source>
        <translation>Renavam</translation>
    </message>
    <message>
        <source>Novo Renavam</source>
        <translation>Nuevo Renavam</translation>
    </message>
    <message>
        <source>UF / Município</source>
        <translation>UF / Municipio</translation>
    </message>
    <message>
        <source>Placa</source>
        <translation>Placa</translation>
    </message>
    <message>
        <source>Contas e Tributos com Código de Barras</source>
        <translation>Cuentas y Tributos con Código de Barras</translation>
    </message>
    <message>
        <source>Pix</source>
        <translation>Pix</translation>
    </message>
    <message>
        <source>Telefone</source>
        <translation>Teléfono</translation>
    </message>
    <message>
        <source>E-mail</source>
        <translation>Correo electrónico</translation>
    </message>
    <message>
        <source>CPF/CNPJ</source>
        <translation>CPF/CNPJ</translation>
    </message>
    <message>
        <source>Chave Aleatória</source>
        <translation>Clave Aleatoria</translation>
    </message>
    <message>
        <source>Tipo Chave</source>
        <translation>Tipo de Clave</translation>
    </message>
    <message>
        <source>Chave Pix</source>
        <translation>Clave Pix</translation>
    </message>
    <message>
        <source>Pix QRCode</source>
        <translation>Pix QRCode</translation>
    </message>
    <message>
        <source>Observação Pagamento Eletrônico</source>
        <translation>Observación Pago Electrónico</translation>
    </message>
    <message>
        <source>Dados Bancários</source>
        <translation>Datos Bancarios</translation>
    </message>
    <message>
        <source>Tipo PIX</source>
        <translation>Tipo PIX</translation>
    </message>
    <message>
        <source>Hora Consulta Saldo</source>
        <translation>Hora Consulta Saldo</translation>
    </message>
    <message>
        <source>Nota Fiscal / Fatura</source>
        <translation>Nota Fiscal / Factura</translation>
    </message>
    <message>
        <source>Fatura</source>
        <translation>Factura</translation>
    </message>
    <message>
        <source>Nota Fiscal</source>
        <translation>Nota Fiscal</translation>
    </message>
    <message>
        <source>Duplicata</source>
        <translation>Duplicata</translation>
    </message>
    <message>
        <source>Outros</source>
        <translation>Otros</translation>
    </message>
    <message>
        <source>Tipo de Documento</source>
        <translation>Tipo de Documento</translation>
    </message>
    <message>
        <source>Instrução</source>
        <translation>Instrucción</translation>
    </message>
    <message>
        <source>DOC - Documento de Ordem de Crédito</source>
        <translation>DOC - Documento de Orden de Crédito</translation>
    </message>
    <message>
        <source>C (Outra Titularidade)</source>
        <translation>C (Otra Titularidad)</translation>
    </message>
    <message>
        <source>D (Mesma Titularidade)</source>
        <translation>D (Misma Titularidad)</translation>
    </message>
    <message>
        <source>Tipo DOC/TED</source>
        <translation>Tipo DOC/TED</translation>
    </message>
    <message>
        <source>Pagamento de Aluguel/Condomínios</source>
        <translation>Pago de Alquiler/Condominios</translation>
    </message>
    <message>
        <source>Pagamento de Duplicatas/Títulos</source>
        <translation>Pago de Duplicatas/Títulos</translation>
    </message>
    <message>
        <source>Pagamento de Dividendos</source>
        <translation>Pago de Dividendos</translation>
    </message>
    <message>
        <source>Pagamento de Mensalidades Escolares</source>
        <translation>Pago de Mensualidades Escolares</translation>
    </message>
    <message>
        <source>Pagamento de Salários</source>
        <translation>Pago de Salarios</translation>
    </message>
    <message>
        <source>Pagamento de Fornec/Honor.</source>
        <translation>Pago de Proveed/Honor.</translation>
    </message>
    <message>
        <source>Operações de Câmbio/Fundos/Bolsa Valores</source>
        <translation>Operaciones de Cambio/Fondos/Bolsa de Valores</translation>
    </message>
    <message>
        <source>Repasse Arrec./Pagto Tributos</source>
        <translation>Traspaso Recaud./Pago Tributos</translation>
    </message>
    <message>
        <source>Transferência Internac. em Reais</source>
        <translation>Transferencia Internac. en Reales</translation>
    </message>
    <message>
        <source>DOC/TED para Poupança</source>
        <translation>DOC/TED para Ahorro</translation>
    </message>
    <message>
        <source>DOC/TED para Depósito Judicial</source>
        <translation>DOC/TED para Depósito Judicial</translation>
    </message>
    <message>
        <source>Pensão Alimentícia</source>
        <translation>Pensión Alimenticia</translation>
    </message>
    <message>
        <source>Restituição de Imposto de Renda</source>
        <translation>Restitución de Impuesto a la Renta</translation>
    </message>
    <message>
        <source>Finalidade</source>
        <translation>Finalidad</translation>
    </message>
    <message>
        <source>DOC para Depósito Judicial</source>
        <translation>DOC para Depósito Judicial</translation>
    </message>
    <message>
        <source>Conta Corrente Individual</source>
        <translation>Cuenta Corriente Individual</translation>
    </message>
    <message>
        <source>Título de Terceiro</source>
        <translation>Título de Tercero</translation>
    </message>
    <message>
        <source>Cheque OP</source>
        <translation>Cheque OP</translation>
    </message>
    <message>
        <source>Cheque OP - Ordem de Pagamento ao favorecido.</source>
        <translation>Cheque OP - Orden de Pago al beneficiario.</translation>
    </message>
    <message>
        <source>Rastreamento de Títulos (DDA)</source>
        <translation>Rastreo de Títulos (DDA)</translation>
    </message>
    <message>
        <source>Código Rastreamento</source>
        <translation>Código de Rastreo</translation>
    </message>
    <message>
        <source>Moeda</source>
        <translation>Moneda</translation>
    </message>
    <message>
        <source>Campo Livre</source>
        <translation>Campo Libre</translation>
    </message>
    <message>
        <source>Dígito Código Barra</source>
        <translation>Dígito Código de Barras</translation>
    </message>
    <message>
        <source>Reconhecimento Dívida</source>
        <translation>Reconocimiento Deuda</translation>
    </message>
    <message>
        <source>Código Motivo Alegação</source>
        <translation>Código Motivo Alegación</translation>
    </message>
    <message>
        <source>Paramento de Tributos de Impostos</source>
        <translation>Pago de Tributos e Impuestos</translation>
    </message>
    <message>
        <source>Pagamento de Empréstimos</source>
        <translation>Pago de Préstamos</translation>
    </message>
    <message>
        <source>Pagamento de Comissões</source>
        <translation>Pago de Comisiones</translation>
    </message>
    <message>
        <source>Pagamento de Lojistas </source>
        <translation>Pago de Comerciantes </translation>
    </message>
    <message>
        <source>Pagamento Despesas Viajante em Trânsito</source>
        <translation>Pago Gastos de Viajante en Tránsito</translation>
    </message>
    <message>
        <source>Pag. Adiantamento/Acerto despesa de Viagens</source>
        <translation>Pago Anticipo/Ajuste gastos de Viaje</translation>
    </message>
    <message>
        <source>Reembolso de Despesas</source>
        <translation>Reembolso de Gastos</translation>
    </message>
    <message>
        <source>Reembolso Autorizado</source>
        <translation>Reembolso Autorizado</translation>
    </message>
    <message>
        <source>Pagamento de Benefícios (Complementação Aposentaria/Pensão)</source>
        <translation>Pago de Beneficios (Complemento Jubilación/Pensión)</translation>
    </message>
    <message>
        <source>Pagamento Assistência Médica/Odontológica</source>
        <translation>Pago Asistencia Médica/Odontológica</translation>
    </message>
    <message>
        <source>Pagamento PIS/PASEP</source>
        <translation>Pago PIS/PASEP</translation>
    </message>
    <message>
        <source>Pagamento da Guia da Previdência Social</source>
        <translation>Pago de la Guía de Previsión Social</translation>
    </message>
    <message>
        <source>Pagamento Salário</source>
        <translation>Pago Salario</translation>
    </message>
    <message>
        <source>Pagamento Adiantamento Salário</source>
        <translation>Pago Anticipo de Salario</translation>
    </message>
    <message>
        <source>Pagamento Décimo Terceiro</source>
        <translation>Pago Aguinaldo</translation>
    </message>
    <message>
        <source>Pagamento de Férias</source>
        <translation>Pago de Vacaciones</translation>
    </message>
    <message>
        <source>Pagamento Aposentadoria/Outras</source>
        <translation>Pago Jubilación/Otros</translation>
    </message>
    <message>
        <source>Código Pagamento INSS</source>
        <translation>Código de Pago INSS</translation>
    </message>
    <message>
        <source>Liquidação de Títulos em Carteira de Cobrança no HSBC</source>
        <translation>Liquidación de Títulos en Cartera de Cobranza en HSBC</translation>
    </message>
    <message>
        <source>Filial</source>
        <translation>Sucursal</translation>
    </message>
    <message>
        <source>Limpar</source>
        <translation>Limpiar</translation>
    </message>
    <message>
        <source>Leitor CodBar</source>
        <translation>Lector CodBar</translation>
    </message>
    <message>
        <source>Leitor CodBar desativado</source>
        <translation>Lector CodBar desactivado</translation>
    </message>
    <message>
        <source>CC</source>
        <translation>CC</translation>
    </message>
    <message>
        <source>Debêntures </source>
        <translation>Debentures </translation>
    </message>
    <message>
        <source> Crédito em Conta</source>
        <translation> Crédito en Cuenta</translation>
    </message>
    <message>
        <source>Pagamento de Aluguel/Condomínio</source>
        <translation>Pago de Alquiler/Condominio</translation>
    </message>
    <message>
        <source>Pagamento de Duplicata/Títulos</source>
        <translation>Pago de Duplicata/Títulos</translation>
    </message>
    <message>
        <source>Pagamento de Mensalidade Escolar</source>
        <translation>Pago de Mensualidad Escolar</translation>
    </message>
    <message>
        <source>Pagamento a Fornecedores</source>
        <translation>Pago a Proveedores</translation>
    </message>
    <message>
        <source>Operações de Câmbios/Fundos/Bolsa de Valores</source>
        <translation>Operaciones de Cambio/Fondos/Bolsa de Valores</translation>
    </message>
    <message>
        <source>Repasse de Arrecadação/Pagamento de Tributos</source>
        <translation>Transferencia de Recaudación/Pago de Tributos</translation>
    </message>
    <message>
        <source>Transferência Internacional em Real</source>
        <translation>Transferencia Internacional en Reales</translation>
    </message>
    <message>
        <source>DOC para Poupança</source>
        <translation>DOC para Ahorro</translation>
    </message>
    <message>
        <source>Pagamento de bolsa auxílio</source>
        <translation>Pago de beca</translation>
    </message>
    <message>
        <source>Remuneração à cooperado</source>
        <translation>Remuneración a cooperado</translation>
    </message>
    <message>
        <source>Pagamento de honorários</source>
        <translation>Pago de honorarios</translation>
    </message>
    <message>
        <source>Pagamento de prebenda (Remuneração a padres e sacerdotes)</source>
        <translation>Pago de prebenda (Remuneración a sacerdotes)</translation>
    </message>
    <message>
        <source>Complemento Tipo Serviço</source>
        <translation>Complemento Tipo de Servicio</translation>
    </message>
    <message>
        <source>Finalidade TED</source>
        <translation>Finalidad TED</translation>
    </message>
    <message>
        <source>Inclusão</source>
        <translation>Inclusión</translation>
    </message>
    <message>
        <source>Desbloqueio</source>
        <translation>Desbloqueo</translation>
    </message>
    <message>
        <source>Ocorrência</source>
        <translation>Ocurrencia</translation>
    </message>
    <message>
        <source>Identificação do FGTS</source>
        <translation>Identificación del FGTS</translation>
    </message>
</context>
<context>
    <name>TF_Titulo_Pagar_Detalhe_Modalidade</name>
    <message>
        <source>Banco não Localizado! Por favor, verifique!</source>
        <translation>¡Banco no localizado! Por favor, verifique.</translation>
    </message>
    <message>
        <source>CNPJ do Favorecido inválido !</source>
        <translation>¡CNPJ del beneficiario inválido!</translation>
    </message>
    <message>
        <source>CPF do Favorecido inválido !</source>
        <translation>¡CPF del beneficiario inválido!</translation>
    </message>
    <message>
        <source>O tipo de chave está marcado, necessário informar a chave pix.</source>
        <translation>El tipo de clave está marcado; es necesario informar la clave PIX.</translation>
    </message>
    <message>
        <source>O padrão do Tipo Chave E-mail está incorreto&#xd;
Favor verificar.</source>
        <translation>El formato del tipo de clave e-mail es incorrecto&#xd;
Favor verificar.</translation>
    </message>
    <message>
        <source>Tipo Chave CPF/CNPJ precisa conter 11 ou 14 caracteres!&#xd;
Favor verificar.</source>
        <translation>¡La clave CPF/CNPJ debe tener 11 o 14 caracteres!&#xd;
Favor verificar.</translation>
    </message>
    <message>
        <source>Os Campos: Tipo de Chave, Chave Pix, Tipo de Conta e Tipo de serviço são obrigatórios para a modalidade 45.&#xd;
Favor Verificar!</source>
        <translation>Los campos: Tipo de Clave, Clave Pix, Tipo de Cuenta y Tipo de servicio son obligatorios para la modalidad 45.&#xd;
¡Favor verificar!</translation>
    </message>
    <message>
        <source>Os Campos: Tipo de Chave, Chave Pix e Tipo de serviço são obrigatórios para a modalidade 45.&#xd;
Favor Verificar!</source>
        <translation>Los campos: Tipo de Clave, Clave Pix y Tipo de servicio son obligatorios para la modalidad 45.&#xd;
¡Favor verificar!</translation>
    </message>
    <message>
        <source>Os Campos: Pix QR-CODE, Tipo de Conta e Tipo de serviço são obrigatórios para a modalidade 47.&#xd;
Favor Verificar!</source>
        <translation>Los campos: Pix QR-CODE, Tipo de Cuenta y Tipo de servicio son obligatorios para la modalidad 47.&#xd;
¡Favor verificar!</translation>
    </message>
    <message>
        <source>Os Campos: Pix QR-CODE e Tipo de serviço são obrigatórios para a modalidade 47.&#xd;
Favor Verificar!</source>
        <translation>Los campos: Pix QR-CODE y Tipo de servicio son obligatorios para la modalidad 47.&#xd;
¡Favor verificar!</translation>
    </message>
    <message>
        <source>O valor a pagar não pode ser maior que o valor do título!</source>
        <translation>¡El valor a pagar no puede ser mayor que el valor del título!</translation>
    </message>
    <message>
        <source>Atenção! O valor aberto do título é diferente do valor contido na linha digitável do Boleto. Verifique!</source>
        <translation>¡Atención! El valor abierto del título es diferente del valor de la línea digitable del boleto. ¡Verifique!</translation>
    </message>
    <message>
        <source>Atenção! A Conta Corrente informada(</source>
        <translation>¡Atención! La cuenta corriente informada(</translation>
    </message>
    <message>
        <source>) possui caracteres especiais. Verifique o cadastro de Entidades!</source>
        <translation>) tiene caracteres especiales. ¡Verifique el registro de Entidades!</translation>
    </message>
    <message>
        <source>É necessário informar o Banco! </source>
        <translation>¡Es necesario informar el banco! </translation>
    </message>
    <message>
        <source>Atenção! É obrigatório o preenchimento do código de barras. Por favor verique.</source>
        <translation>¡Atención! Es obligatorio completar el código de barras. Por favor verifique.</translation>
    </message>
    <message>
        <source>Atenção! É obrigatório o preenchimento da data vencimento Por favor verique.</source>
        <translation>¡Atención! Es obligatorio completar la fecha de vencimiento. Por favor verifique.</translation>
    </message>
    <message>
        <source>Atenção! É obrigatório o preenchimento da data pagamento Por favor verique.</source>
        <translation>¡Atención! Es obligatorio completar la fecha de pago. Por favor verifique.</translation>
    </message>
    <message>
        <source>Atenção! Esta modalidade de pagamento só é permitida entre contas do mesmo banco</source>
        <translation>¡Atención! Esta modalidad de pago solo se permite entre cuentas del mismo banco</translation>
    </message>
    <message>
        <source>Atenção! Esta modalidade de pagamento só é permitida entre contas de bancos diferentes</source>
        <translation>¡Atención! Esta modalidad de pago solo se permite entre cuentas de bancos diferentes</translation>
    </message>
    <message>
        <source>Atenção! Esta modalidade de pagamento só é permitida entre contas do banco 409-Unibanco!.</source>
        <translation>¡Atención! Esta modalidad de pago solo se permite entre cuentas del banco 409-Unibanco.</translation>
    </message>
    <message>
        <source>Confirma a atualização dos dados referente &#xd; a banco, agência e conta-corrente no cadastro do fornecedor?</source>
        <translation>¿Confirma la actualización de los datos de &#xd; banco, agencia y cuenta corriente en el registro del proveedor?</translation>
    </message>
    <message>
        <source>Não foi possível atualizar os dados no cad. do forncedor!</source>
        <translation>¡No fue posible actualizar los datos en el registro del proveedor!</translation>
    </message>
    <message>
        <source>Dados atualizados!</source>
        <translation>¡Datos actualizados!</translation>
    </message>
    <message>
        <source>Problemas ao abrir conexão com o leitor de CodBar!&#xd;Verifique as suas configurações no cadastro de parâmetros ou no botão "Leitor" desta Tela!</source>
        <translation>¡Problemas al abrir la conexión con el lector de código de barras!&#xd;Verifique sus configuraciones en el registro de parámetros o en el botón "Lector" de esta pantalla.</translation>
    </message>
    <message>
        <source>Atenção! Quantidade de dígitos do Código de Barra é insuficiente para a parametrização desse banco!&#xd;Existem campos parametrizados que vão até a posição </source>
        <translation>¡Atención! La cantidad de dígitos del código de barras es insuficiente para la parametrización de este banco!&#xd;Hay campos parametrizados que llegan hasta la posición </translation>
    </message>
    <message>
        <source> e o código de barras informado possui apenas </source>
        <translation> y el código de barras informado tiene solo </translation>
    </message>
    <message>
        <source> posições.</source>
        <translation> posiciones.</translation>
    </message>
    <message>
        <source>'%1' não é um valor inteiro válido</source>
        <translation>'%1' no es un valor entero válido</translation>
    </message>
    <message>
        <source>Exercício (DDMMAAAA)</source>
        <translation>Ejercicio (DDMMAAAA)</translation>
    </message>
    <message>
        <source>Exercício (MMAAAA) / N° Parcela</source>
        <translation>Ejercicio (MMAAAA) / N° Cuota</translation>
    </message>
    <message>
        <source>Exercício (MMAAAA)</source>
        <translation>Ejercicio (MMAAAA)</translation>
    </message>
    <message>
        <source>Exercício (&quot;DDMMAAAA&quot;)</source>
        <translation>Ejercicio (&quot;DDMMAAAA&quot;)</translation>
    </message>
    <message>
        <source>Exercício (&quot;MMAAAA&quot;)</source>
        <translation>Ejercicio (&quot;MMAAAA&quot;)</translation>
    </message>
    <message>
        <source>Tributos e Impostos SEM código de barras - </source>
        <translation>Tributos e impuestos SIN código de barras - </translation>
    </message>
    <message>
        <source>Crédito em Conta Corrente</source>
        <translation>Crédito en Cuenta Corriente</translation>
    </message>
    <message>
        <source>Cheque OP</source>
        <translation>Cheque OP</translation>
    </message>
    <message>
        <source>DOC - Documento de Ordem de Crédito</source>
        <translation>DOC - Documento de Orden de Crédito</translation>
    </message>
    <message>
        <source>Crédito em Conta Corrente Real Time</source>
        <translation>Crédito en Cuenta Corriente en Tiempo Real</translation>
    </message>
    <message>
        <source>TED CIP</source>
        <translation>TED CIP</translation>
    </message>
    <message>
        <source>TED STR</source>
        <translation>TED STR</translation>
    </message>
    <message>
        <source>Título de Terceiro</source>
        <translation>Título de Tercero</translation>
    </message>
    <message>
        <source>Rastreamento de Titulos (DDA)</source>
        <translation>Rastreo de Títulos (DDA)</translation>
    </message>
    <message>
        <source>Crédito Administrativo</source>
        <translation>Crédito Administrativo</translation>
    </message>
    <message>
        <source>Crédito em Conta Poupança</source>
        <translation>Crédito en Cuenta de Ahorro</translation>
    </message>
    <message>
        <source>Emissão de Cheque Salário</source>
        <translation>Emisión de Cheque Salario</translation>
    </message>
    <message>
        <source>Arrecadação de Tributos Federeais</source>
        <translation>Recaudación de Tributos Federales</translation>
    </message>
    <message>
        <source>Liquidação de Títulos em Carteira de Cobrança no HSBC</source>
        <translation>Liquidación de Títulos en Cartera de Cobranza en HSBC</translation>
    </message>
    <message>
        <source>Liquidação de Títulos em Carteira de Cobrança em outros Bancos</source>
        <translation>Liquidación de Títulos en Cartera de Cobranza en otros Bancos</translation>
    </message>
    <message>
        <source>Liquidação de Títulos em Carteira em outros Bancos</source>
        <translation>Liquidación de Títulos en Cartera en otros Bancos</translation>
    </message>
    <message>
        <source>Exercício (AAAAMM)</source>
        <translation>Ejercicio (AAAAMM)</translation>
    </message>
    <message>
        <source>Exercício (AAAAMMDD)</source>
        <translation>Ejercicio (AAAAMMDD)</translation>
    </message>
    <message>
        <source>&apos;%1&apos; não é um valor numérico válido</source>
        <translation>&apos;%1&apos; no es un valor numérico válido</translation>
    </message>
    <message>
        <source>.:: Opção Não Disponível ::.</source>
        <translation>.:: Opción No Disponible ::.</translation>
    </message>
    <message>
        <source>Atenção: Somente é permitido PIX para Forma de Lançamento = &quot;Transferências via PIX&quot;</source>
        <translation>Atención: Solo se permite PIX para la Forma de Pago = &quot;Transferências via PIX&quot;</translation>
    </message>
    <message>
        <source>Atenção: para Forma de Lançamento = &quot;Transferências via PIX&quot; é obrigatório o campo &quot;Tipo PIX&quot; prenchido! Por favor verifique</source>
        <translation>Atención: para la Forma de Pago = &quot;Transferências via PIX&quot; el campo &quot;Tipo PIX&quot; es obligatorio! Por favor verifique</translation>
    </message>
    <message>
        <source>Atenção: para Forma de Lançamento = &quot;Transferências via PIX&quot; é obrigatório o campo &quot;CHAVE PIX&quot; prenchido! Por favor verifique</source>
        <translation>Atención: para la Forma de Pago = &quot;Transferências via PIX&quot; el campo &quot;CHAVE PIX&quot; es obligatorio! Por favor verifique</translation>
    </message>
    <message>
        <source>Banco do Fornecedor não Localizado! Por favor, verifique!</source>
        <translation>¡Banco del Proveedor no Localizado! Por favor, verifique.</translation>
    </message>
    <message>
        <source>Banco não encontrado. Verifique!</source>
        <translation>Banco no encontrado. ¡Verifique!</translation>
    </message>
    <message>
        <source>Informe o banco do fornecedor/pagamento para continuar!</source>
        <translation>¡Informe el banco del proveedor/pago para continuar!</translation>
    </message>
    <message>
        <source>.:: Advertência ::.</source>
        <translation>.:: Advertencia ::.</translation>
    </message>
    <message>
        <source>Atenção! Quantidade de dígitos do Código de Barra Incorreta!</source>
        <translation>¡Atención! ¡Cantidad de dígitos del Código de Barras Incorrecta!</translation>
    </message>
    <message>
        <source>Atenção! Código de Barra Incorreto!&#xd;Dígito verificador do Código de Barras não confere!</source>
        <translation>¡Atención! ¡Código de Barras Incorrecto!&#xd;¡El dígito verificador del Código de Barras no coincide!</translation>
    </message>
    <message>
        <source>Atenção! Quantidade de dígitos da Linha Digitável Incorreta!</source>
        <translation>¡Atención! ¡Cantidad de dígitos de la Línea Digitable Incorrecta!</translation>
    </message>
    <message>
        <source>Atenção! Linha Digitável Incorreta!&#xd;Dac´s da Linha Digitável não conferem!</source>
        <translation>¡Atención! ¡Línea Digitable Incorrecta!&#xd;¡Los dígitos de la Línea Digitable no coinciden!</translation>
    </message>
    <message>
        <source>Atenção! O Bloco da Linha digitável deverá conter 12 dígitos. Por favor verifique.</source>
        <translation>¡Atención! El Bloque de la Línea digitable debe tener 12 dígitos. Por favor verifique.</translation>
    </message>
    <message>
        <source>Atenção! O Bloco 1 deve ser preenchido antes de preencher os demais blocos. Por favor verifique.</source>
        <translation>¡Atención! El Bloque 1 debe llenarse antes de los demás bloques. Por favor verifique.</translation>
    </message>
    <message>
        <source>Atenção! Dígito Verificardo não confere!</source>
        <translation>¡Atención! ¡El dígito verificador no coincide!</translation>
    </message>
    <message>
        <source>Atenção! Dígito Verificador não confere!</source>
        <translation>¡Atención! ¡El Dígito Verificador no coincide!</translation>
    </message>
    <message>
        <source>Atenção! &#xd;Código de Pagamento não localizado!</source>
        <translation>¡Atención! &#xd;¡Código de Pago no localizado!</translation>
    </message>
    <message>
        <source>Atenção!</source>
        <translation>¡Atención!</translation>
    </message>
    <message>
        <source>Informe o Banco da Modalidade para Ler o Codbar!</source>
        <translation>¡Informe el Banco de la Modalidad para Leer el Código de Barras!</translation>
    </message>
    <message>
        <source>Leitor CodBar ativado</source>
        <translation>Lector CodBar activado</translation>
    </message>
    <message>
        <source>Leitor CodBar desativado</source>
        <translation>Lector CodBar desactivado</translation>
    </message>
    <message>
        <source>Atenção !<byte value="xd"/>
<byte value="xd"/>
É necessário que o fornecedor, possua uma conta no Banco Santander para efetuar o pagamento!!</source>
        <translation>¡Atención!<byte value="xd"/>
<byte value="xd"/>
Es necesario que el proveedor tenga una cuenta en el Banco Santander para efectuar el pago!!</translation>
    </message>
    <message>
        <source>.:: Somente Transferência Bancária ::.</source>
        <translation>.:: Solo Transferencia Bancaria ::.</translation>
    </message>
    <message>
        <source>Atenção! O Título possui observação Pagamento Eletrônico e a Modalidade selecionada não permite o envio.<byte value="xd"/>
Por Favor verificar.</source>
        <translation>¡Atención! El título tiene observación de Pago Electrónico y la modalidad elegida no permite el envío.<byte value="xd"/>
Por favor verifique.</translation>
    </message>
    <message>
        <source>O padrão do Tipo Chave E-mail está incorreto<byte value="xd"/>
Favor verificar.</source>
        <translation>El formato de la clave E-mail es incorrecto<byte value="xd"/>
Favor verificar.</translation>
    </message>
    <message>
        <source>Tipo Chave CPF/CNPJ precisa conter 11 ou 14 caracteres!<byte value="xd"/>
Favor verificar.</source>
        <translation>¡La clave CPF/CNPJ debe tener 11 o 14 caracteres!<byte value="xd"/>
Favor verificar.</translation>
    </message>
    <message>
        <source>DOC / TED / Crédito em Conta</source>
        <translation>DOC / TED / Crédito en Cuenta</translation>
    </message>
    <message>
        <source>Cheque Administrativo</source>
        <translation>Cheque Administrativo</translation>
    </message>
    <message>
        <source>Liquidação de cobrança</source>
        <translation>Liquidación de cobranza</translation>
    </message>
</context>
<context>
    <name>TCF_Banco</name>
    <message>
        <source>Banco</source>
        <translation>Banco</translation>
    </message>
    <message>
        <source>Código</source>
        <translation>Código</translation>
    </message>
    <message>
        <source>Nome</source>
        <translation>Nombre</translation>
    </message>
    <message>
        <source>Home Page</source>
        <translation>Página Web</translation>
    </message>
</context>
<context>
    <name>TCF_BancoConfigBoleto</name>
    <message>
        <source>Detalhes Pagamento Eletrônico</source>
        <translation>Detalles Pago Electrónico</translation>
    </message>
    <message>
        <source>Ordem</source>
        <translation>Orden</translation>
    </message>
    <message>
        <source>Campo</source>
        <translation>Campo</translation>
    </message>
    <message>
        <source>Pesquisa Proprietário</source>
        <translation>Buscar campo</translation>
    </message>
    <message>
        <source>Descrição</source>
        <translation>Descripción</translation>
    </message>
    <message>
        <source>Posição</source>
        <translation>Posición</translation>
    </message>
    <message>
        <source>Tamanho</source>
        <translation>Tamaño</translation>
    </message>
    <message>
        <source> Tipo </source>
        <translation> Tipo </translation>
    </message>
    <message>
        <source>Código Barra</source>
        <translation>Código de Barras</translation>
    </message>
    <message>
        <source>Linha Digitável</source>
        <translation>Línea Digitable</translation>
    </message>
</context>
<context>
    <name>TCF_BancoCopiaConfigBoleto</name>
    <message>
        <source>Banco Origem</source>
        <translation>Banco Origen</translation>
    </message>
    <message>
        <source>Código de Barras</source>
        <translation>Código de Barras</translation>
    </message>
    <message>
        <source>Linha Digitável</source>
        <translation>Línea Digitable</translation>
    </message>
    <message>
        <source>Banco Destino</source>
        <translation>Banco Destino</translation>
    </message>
    <message>
        <source>Copiar Configuração do Boleto de um Banco para Outro</source>
        <translation>Copiar Configuración del Boleto de un Banco a Otro</translation>
    </message>
    <message>
        <source>&amp;Ok</source>
        <translation>&amp;Ok</translation>
    </message>
</context>
<context>
    <name>TCF_BancoDetalhe</name>
    <message>
        <source>Banco Detalhe</source>
        <translation>Banco Detalle</translation>
    </message>
    <message>
        <source>Banco</source>
        <translation>Banco</translation>
    </message>
    <message>
        <source>Nome</source>
        <translation>Nombre</translation>
    </message>
    <message>
        <source>Página Web</source>
        <translation>Página Web</translation>
    </message>
    <message>
        <source>Conta Corrente Default</source>
        <translation>Cuenta Corriente Predeterminada</translation>
    </message>
    <message>
        <source>Pesquisa Número das Contas</source>
        <translation>Buscar números de cuenta</translation>
    </message>
    <message>
        <source>Pagamento Eletrônico</source>
        <translation>Pago Electrónico</translation>
    </message>
    <message>
        <source>Modelos</source>
        <translation>Modelos</translation>
    </message>
    <message>
        <source>Adiciona Pagamento Eletrônico</source>
        <translation>Agrega Pago Electrónico</translation>
    </message>
    <message>
        <source>Modifica Pagamento Eletrônico</source>
        <translation>Modifica Pago Electrónico</translation>
    </message>
    <message>
        <source>Exclui Pagamento Eletrônico</source>
        <translation>Excluye Pago Electrónico</translation>
    </message>
    <message>
        <source>Cópia</source>
        <translation>Copia</translation>
    </message>
    <message>
        <source>Ordem</source>
        <translation>Orden</translation>
    </message>
    <message>
        <source>Descrição</source>
        <translation>Descripción</translation>
    </message>
    <message>
        <source>Campo</source>
        <translation>Campo</translation>
    </message>
    <message>
        <source>Posição</source>
        <translation>Posición</translation>
    </message>
    <message>
        <source>Tamanho</source>
        <translation>Tamaño</translation>
    </message>
    <message>
        <source>Tipo</source>
        <translation>Tipo</translation>
    </message>
    <message>
        <source>C&amp;heque</source>
        <translation>C&amp;heque</translation>
    </message>
    <message>
        <source>&amp;Boleto</source>
        <translation>&amp;Boleto</translation>
    </message>
</context>
<context>
    <name>TCF_BancoDetalheCheque</name>
    <message>
        <source>Cheque</source>
        <translation>Cheque</translation>
    </message>
    <message>
        <source>Quantidade Linhas</source>
        <translation>Cantidad de Líneas</translation>
    </message>
    <message>
        <source>Largura</source>
        <translation>Ancho</translation>
    </message>
    <message>
        <source>&amp;R$ 1.234,78</source>
        <translation>&amp;R$ 1.234,78</translation>
    </message>
    <message>
        <source>Pague por este cheque</source>
        <translation>Páguese por este cheque</translation>
    </message>
    <message>
        <source>(&amp;Hum mil, Duzentos e trinta e quatro reais e Setenta e </source>
        <translation>(&amp;Mil doscientos treinta y cuatro reales y setenta y </translation>
    </message>
    <message>
        <source>&amp;Oito Centavos)*************************************</source>
        <translation>&amp;ocho centavos)*************************************</translation>
    </message>
    <message>
        <source>Nominal a</source>
        <translation>A la orden de</translation>
    </message>
    <message>
        <source>Nome da Empresa</source>
        <translation>Nombre de la Empresa</translation>
    </message>
    <message>
        <source>Cidade, Dia de Mês </source>
        <translation>Ciudad, Día de Mes </translation>
    </message>
    <message>
        <source>Ano</source>
        <translation>Año</translation>
    </message>
    <message>
        <source>Assinatura</source>
        <translation>Firma</translation>
    </message>
</context>
<context>
    <name>TCF_BancoDetalheChequeValores</name>
    <message>
        <source>Linha</source>
        <translation>Línea</translation>
    </message>
    <message>
        <source>Coluna</source>
        <translation>Columna</translation>
    </message>
    <message>
        <source>&amp;Ok</source>
        <translation>&amp;Ok</translation>
    </message>
    <message>
        <source>Informe os valores...</source>
        <translation>Informe los valores...</translation>
    </message>
    <message>
        <source>Informe os Valores...</source>
        <translation>Informe los Valores...</translation>
    </message>
    <message>
        <source>Informe o Valor...</source>
        <translation>Informe el Valor...</translation>
    </message>
</context>
<context>
    <name>TCF_BancoNomeProcedureBoleto</name>
    <message>
        <source>Nome do procedimento que imprimirá os Boletos</source>
        <translation>Nombre del procedimiento que imprimirá los boletos</translation>
    </message>
    <message>
        <source>Impressão de Boletos</source>
        <translation>Impresión de Boletos</translation>
    </message>
    <message>
        <source>&amp;Ok</source>
        <translation>&amp;Ok</translation>
    </message>
</context>
<context>
    <name>TF_BancoConfigBoleto</name>
    <message>
        <source>Nome de Campo Inválido!</source>
        <translation>¡Nombre de campo inválido!</translation>
    </message>
</context>
<context>
    <name>TF_BancoCopiaConfigBoleto</name>
    <message>
        <source>Não é permitido fazer a copia para o mesmo banco!</source>
        <translation>¡No se permite copiar al mismo banco!</translation>
    </message>
    <message>
        <source>O Banco Origem não possui configurações para Código de Barras! Deseja continuar mesmo assim?</source>
        <translation>¡El banco origen no tiene configuración de Código de Barras! ¿Desea continuar de todos modos?</translation>
    </message>
    <message>
        <source>O Banco Origem não possui configurações para Linha Digitável! Deseja continuar mesmo assim?</source>
        <translation>¡El banco origen no tiene configuración de Línea Digitable! ¿Desea continuar de todos modos?</translation>
    </message>
    <message>
        <source>O Banco Destino já possui configurações! Deseja regravá-las?</source>
        <translation>¡El banco destino ya tiene configuraciones! ¿Desea regrabarlas?</translation>
    </message>
    <message>
        <source>Copia Efetuada!</source>
        <translation>¡Copia efectuada!</translation>
    </message>
</context>
<context>
    <name>TituloPagarModalidadeRegras</name>
    <message>
        <source>O padrão do Tipo Chave E-mail está incorreto<byte value="xd"/>
Favor verificar.</source>
        <translation>El formato de la clave E-mail es incorrecto<byte value="xd"/>
Favor verificar.</translation>
    </message>
    <message>
        <source>Tipo Chave CPF/CNPJ precisa conter 11 ou 14 caracteres!<byte value="xd"/>
Favor verificar.</source>
        <translation>¡La clave CPF/CNPJ debe tener 11 o 14 caracteres!<byte value="xd"/>
Favor verificar.</translation>
    </message>
    <message>
        <source>Dados atualizados!</source>
        <translation>¡Datos actualizados!</translation>
    </message>
    <message>
        <source>CNPJ do Favorecido inválido !</source>
        <translation>¡CNPJ del beneficiario inválido!</translation>
    </message>
    <message>
        <source>CPF do Favorecido inválido !</source>
        <translation>¡CPF del beneficiario inválido!</translation>
    </message>
    <message>
        <source>O tipo de chave está marcado, necessário informar a chave pix.</source>
        <translation>El tipo de clave está marcado, es necesario informar la clave pix.</translation>
    </message>
    <message>
        <source>Os Campos: Tipo de Chave, Chave Pix, Tipo de Conta e Tipo de serviço são obrigatórios para a modalidade 45.<byte value="xd"/>
Favor Verificar!</source>
        <translation>¡Los campos Tipo de Clave, Clave Pix, Tipo de Cuenta y Tipo de servicio son obligatorios para la modalidad 45.<byte value="xd"/>
Favor verificar!</translation>
    </message>
    <message>
        <source>Os Campos: Tipo de Chave, Chave Pix e Tipo de serviço são obrigatórios para a modalidade 45.<byte value="xd"/>
Favor Verificar!</source>
        <translation>¡Los campos Tipo de Clave, Clave Pix y Tipo de servicio son obligatorios para la modalidad 45.<byte value="xd"/>
Favor verificar!</translation>
    </message>
    <message>
        <source>Os Campos: Pix QR-CODE, Tipo de Conta e Tipo de serviço são obrigatórios para a modalidade 47.<byte value="xd"/>
Favor Verificar!</source>
        <translation>¡Los campos Pix QR-CODE, Tipo de Cuenta y Tipo de servicio son obligatorios para la modalidad 47.<byte value="xd"/>
Favor verificar!</translation>
    </message>
    <message>
        <source>Os Campos: Pix QR-CODE e Tipo de serviço são obrigatórios para a modalidade 47.<byte value="xd"/>
Favor Verificar!</source>
        <translation>¡Los campos Pix QR-CODE y Tipo de servicio son obligatorios para la modalidad 47.<byte value="xd"/>
Favor verificar!</translation>
    </message>
    <message>
        <source>O valor a pagar não pode ser maior que o valor do título!</source>
        <translation>¡El valor a pagar no puede ser mayor que el valor del título!</translation>
    </message>
    <message>
        <source>Atenção! O valor aberto do título é diferente do valor contido na linha digitável do Boleto. Verifique!</source>
        <translation>¡Atención! El valor abierto del título es diferente del valor de la línea digitable del boleto. ¡Verifique!</translation>
    </message>
    <message>
        <source>Atenção! A Conta Corrente informada(</source>
        <translation>¡Atención! La cuenta corriente informada (</translation>
    </message>
    <message>
        <source>) possui caracteres especiais. Verifique o cadastro de Entidades!</source>
        <translation>) tiene caracteres especiales. ¡Verifique el registro de Entidades!</translation>
    </message>
    <message>
        <source>É necessário informar o Banco! </source>
        <translation>¡Es necesario informar el Banco! </translation>
    </message>
    <message>
        <source>Atenção! É obrigatório o preenchimento do código de barras. Por favor verique.</source>
        <translation>¡Atención! El código de barras es obligatorio. Por favor verifique.</translation>
    </message>
    <message>
        <source>Atenção! É obrigatório o preenchimento da data vencimento Por favor verique.</source>
        <translation>¡Atención! La fecha de vencimiento es obligatoria. Por favor verifique.</translation>
    </message>
    <message>
        <source>Atenção! É obrigatório o preenchimento da data pagamento Por favor verique.</source>
        <translation>¡Atención! La fecha de pago es obligatoria. Por favor verifique.</translation>
    </message>
    <message>
        <source>Atenção! Esta modalidade de pagamento só é permitida entre contas do mesmo banco</source>
        <translation>¡Atención! Esta modalidad de pago solo se permite entre cuentas del mismo banco</translation>
    </message>
    <message>
        <source>Atenção! Esta modalidade de pagamento só é permitida entre contas de bancos diferentes</source>
        <translation>¡Atención! Esta modalidad de pago solo se permite entre cuentas de bancos diferentes</translation>
    </message>
    <message>
        <source>Atenção! Esta modalidade de pagamento só é permitida entre contas do banco 409-Unibanco!.</source>
        <translation>¡Atención! Esta modalidad de pago solo se permite entre cuentas del banco 409-Unibanco!.</translation>
    </message>
</context>
<context>
    <name>payables</name>
    <message>
        <source>Atenção! Quantidade de dígitos do Código de Barra é insuficiente para a parametrização desse banco!<byte value="xd"/>Existem campos parametrizados que vão até a posição </source>
        <translation>¡Atención! ¡La cantidad de dígitos del Código de Barras es insuficiente para la configuración de este banco!<byte value="xd"/>Hay campos configurados que llegan hasta la posición </translation>
    </message>
    <message>
        <source> e o código de barras informado possui apenas </source>
        <translation> y el código de barras informado tiene solo </translation>
    </message>
    <message>
        <source> posições.</source>
        <translation> posiciones.</translation>
    </message>
    <message>
        <source>&apos;%1&apos; não é um valor inteiro válido</source>
        <translation>&apos;%1&apos; no es un valor entero válido</translation>
    </message>
    <message>
        <source>Atenção! Quantidade de dígitos do Código de Barra Incorreta!</source>
        <translation>¡Atención! ¡Cantidad de dígitos del Código de Barras incorrecta!</translation>
    </message>
    <message>
        <source>Atenção! Dígito Verificador não confere!</source>
        <translation>¡Atención! ¡El dígito verificador no coincide!</translation>
    </message>
</context>
</TS>

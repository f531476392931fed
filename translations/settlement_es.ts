<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es" sourcelanguage="pt_BR">
<context>
    <name>DocumentosFinanceiros</name>
    <message>
        <source>1ª Via</source>
        <translation>1ª Vía</translation>
    </message>
    <message>
        <source>2ª Via</source>
        <translation>2ª Vía</translation>
    </message>
    <message>
        <source>Cópia</source>
        <translation>Copia</translation>
    </message>
    <message>
        <source>Empresa</source>
        <translation>Empresa</translation>
    </message>
    <message>
        <source>Filial</source>
        <translation>Sucursal</translation>
    </message>
    <message>
        <source>Endereço</source>
        <translation>Dirección</translation>
    </message>
    <message>
        <source>Inscr. Est.</source>
        <translation>Inscr. Est.</translation>
    </message>
    <message>
        <source>CNPJ</source>
        <translation>RUC</translation>
    </message>
    <message>
        <source>Fone/Fax</source>
        <translation>Tel./Fax</translation>
    </message>
    <message>
        <source>Vencimento</source>
        <translation>Vencimiento</translation>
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
        <source>Aos</source>
        <translation>A los</translation>
    </message>
    <message>
        <source> dia(s) do mes de </source>
        <translation> día(s) del mes de </translation>
    </message>
    <message>
        <source>pagarei </source>
        <translation>pagaré </translation>
    </message>
    <message>
        <source>por esta única via de </source>
        <translation>por esta única vía de </translation>
    </message>
    <message>
        <source>NOTA PROMISSÓRIA </source>
        <translation>PAGARÉ </translation>
    </message>
    <message>
        <source>a</source>
        <translation>a</translation>
    </message>
    <message>
        <source>CNPJ/CPF Nº </source>
        <translation>RUC/CI Nº </translation>
    </message>
    <message>
        <source>ou à sua ordem, a quantia de </source>
        <translation>o a su orden, la cantidad de </translation>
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
        <translation>CI/RUC</translation>
    </message>
    <message>
        <source>Não tendo sido descontada ou colocada em</source>
        <translation>No habiendo sido descontada o puesta en</translation>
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
        <source>   Nota Promissória Rural </source>
        <translation>   Pagaré Rural </translation>
    </message>
    <message>
        <source> dia(s) del mes de </source>
        <translation> día(s) del mes de </translation>
    </message>
    <message>
        <source> por esta </source>
        <translation> por este </translation>
    </message>
    <message>
        <source>NOTA PROMISSÓRIA RURAL</source>
        <translation>PAGARÉ RURAL</translation>
    </message>
    <message>
        <source>pagaremos à </source>
        <translation>pagaremos a </translation>
    </message>
    <message>
        <source>ou à sua ordem na praça de </source>
        <translation>o a su orden en la plaza de </translation>
    </message>
    <message>
        <source>- a quantia de</source>
        <translation>- la cantidad de</translation>
    </message>
    <message>
        <source>a quantia de</source>
        <translation>la cantidad de</translation>
    </message>
    <message>
        <source>pelo valor da compra que lhe fizemos de</source>
        <translation>por el valor de la compra que le hicimos de</translation>
    </message>
    <message>
        <source>Fatura Nº(s)</source>
        <translation>Factura Nº(s)</translation>
    </message>
    <message>
        <source>Chave:</source>
        <translation>Clave:</translation>
    </message>
    <message>
        <source>  Recibo</source>
        <translation>  Recibo</translation>
    </message>
    <message>
        <source>Valor Recebido</source>
        <translation>Valor Recibido</translation>
    </message>
    <message>
        <source>DECLARO, para os devidos fins de direito, ter recebido da firma</source>
        <translation>DECLARO, para los debidos fines de derecho, haber recibido de la firma</translation>
    </message>
    <message>
        <source>a importância líquida de</source>
        <translation>el importe líquido de</translation>
    </message>
    <message>
        <source>referente ao pagamento de</source>
        <translation>referente al pago de</translation>
    </message>
    <message>
        <source>relativo ao negócio de compra de gado de</source>
        <translation>relativo al negocio de compra de ganado de</translation>
    </message>
    <message>
        <source>.E.Nº </source>
        <translation>.E.Nº </translation>
    </message>
    <message>
        <source>UF</source>
        <translation>Dpto.</translation>
    </message>
    <message>
        <source>Por ser verdade, firmo o presente recibo, dando ampla, geral e irrevogável quitação, nada mais tendo a receber. </source>
        <translation>Por ser verdad, firmo el presente recibo, dando amplia, general e irrevocable quitación, nada más teniendo que recibir. </translation>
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
        <source>CPF/CNPJ:</source>
        <translation>CI/RUC:</translation>
    </message>
    <message>
        <source>Cidade</source>
        <translation>Ciudad</translation>
    </message>
    <message>
        <source> dia(s) do mês de </source>
        <translation> día(s) del mes de </translation>
    </message>
    <message>
        <source>na praça de (</source>
        <translation>en la plaza de (</translation>
    </message>
    <message>
        <source>)- a quantia de</source>
        <translation>)- la cantidad de</translation>
    </message>
    <message>
        <source>) a quantia de</source>
        <translation>) la cantidad de</translation>
    </message>
    <message>
        <source>conforme Nota(s) Fiscal(is) Fatura Nº(s)</source>
        <translation>según Factura(s) Nº(s)</translation>
    </message>
    <message>
        <source>INSTRUMENTO PARTICULAR DE COMPRA E VENDA</source>
        <translation>INSTRUMENTO PRIVADO DE COMPRAVENTA</translation>
    </message>
    <message>
        <source>DE BOVINOS PARA ABATE, QUE ENTRE SI FIRMAM</source>
        <translation>DE BOVINOS PARA FAENA, QUE ENTRE SÍ FIRMAN</translation>
    </message>
    <message>
        <source> E,</source>
        <translation> Y,</translation>
    </message>
    <message>
        <source>, brasileiro, pecuarista, inscrição estadual </source>
        <translation>, brasileño, ganadero, inscripción estatal </translation>
    </message>
    <message>
        <source>, CPF/CNPJ </source>
        <translation>, CI/RUC </translation>
    </message>
    <message>
        <source>, domiciliado em </source>
        <translation>, domiciliado en </translation>
    </message>
    <message>
        <source>, doravante denominado simplesmente &quot;VENDEDOR&quot;;</source>
        <translation>, en adelante denominado simplemente &quot;VENDEDOR&quot;;</translation>
    </message>
    <message>
        <source>, pessoa jurídica de direito privado, inscrita no CNPJ sob o nº </source>
        <translation>, persona jurídica de derecho privado, inscrita en el RUC con el nº </translation>
    </message>
    <message>
        <source>, estabelecida em </source>
        <translation>, establecida en </translation>
    </message>
    <message>
        <source>, na cidade de </source>
        <translation>, en la ciudad de </translation>
    </message>
    <message>
        <source>, Estado de </source>
        <translation>, Estado de </translation>
    </message>
    <message>
        <source>, neste ato representada por seu representante legal, doravante denominada simplesmente &quot;COMPRADORA&quot;.</source>
        <translation>, en este acto representada por su representante legal, en adelante denominada simplemente &quot;COMPRADORA&quot;.</translation>
    </message>
    <message>
        <source>CAPÍTULO I - DO OBJETO</source>
        <translation>CAPÍTULO I - DEL OBJETO</translation>
    </message>
    <message>
        <source>Cláusula 1ª:</source>
        <translation>Cláusula 1ª:</translation>
    </message>
    <message>
        <source>O presente contrato tem por objeto a venda de </source>
        <translation>El presente contrato tiene por objeto la venta de </translation>
    </message>
    <message>
        <source>) cabeças de bovinos de propriedade do VENDEDOR, vacinados e livres de doenças, conforme documento veterinário anexo.</source>
        <translation>) cabezas de bovinos de propiedad del VENDEDOR, vacunados y libres de enfermedades, según documento veterinario anexo.</translation>
    </message>
    <message>
        <source>CAPÍTULO II - DO PREÇO E FORMA DE PAGAMENTO</source>
        <translation>CAPÍTULO II - DEL PRECIO Y FORMA DE PAGO</translation>
    </message>
    <message>
        <source>Cláusula 2ª:</source>
        <translation>Cláusula 2ª:</translation>
    </message>
    <message>
        <source>O preço total é de </source>
        <translation>El precio total es de </translation>
    </message>
    <message>
        <source>), representado pela(s) nota(s) fiscal(is) fatura </source>
        <translation>), representado por la(s) factura(s) </translation>
    </message>
    <message>
        <source>, que a COMPRADORA pagará ao VENDEDOR.</source>
        <translation>, que la COMPRADORA pagará al VENDEDOR.</translation>
    </message>
    <message>
        <source>Cláusula 3ª:</source>
        <translation>Cláusula 3ª:</translation>
    </message>
    <message>
        <source>O pagamento será feito por nota promissória rural vinculada a transferência eletrônica para a conta corrente </source>
        <translation>El pago se hará por pagaré rural vinculado a transferencia electrónica a la cuenta corriente </translation>
    </message>
    <message>
        <source>, agência </source>
        <translation>, agencia </translation>
    </message>
    <message>
        <source>, banco </source>
        <translation>, banco </translation>
    </message>
    <message>
        <source> do VENDEDOR, servindo o comprovante da transferência como quitação.</source>
        <translation> del VENDEDOR, sirviendo el comprobante de la transferencia como quitación.</translation>
    </message>
    <message>
        <source>CAPÍTULO III - DO PRAZO DO PAGAMENTO</source>
        <translation>CAPÍTULO III - DEL PLAZO DEL PAGO</translation>
    </message>
    <message>
        <source>Cláusula 4ª:</source>
        <translation>Cláusula 4ª:</translation>
    </message>
    <message>
        <source>O pagamento será efetuado nos seguintes vencimentos: </source>
        <translation>El pago se efectuará en los siguientes vencimientos: </translation>
    </message>
    <message>
        <source>CAPÍTULO IV - DAS DISPOSIÇÕES FINAIS</source>
        <translation>CAPÍTULO IV - DE LAS DISPOSICIONES FINALES</translation>
    </message>
    <message>
        <source>Cláusula 5ª:</source>
        <translation>Cláusula 5ª:</translation>
    </message>
    <message>
        <source>Este instrumento não poderá ser endossado, transferido ou cedido sem o consentimento da outra parte.</source>
        <translation>Este instrumento no podrá ser endosado, transferido o cedido sin el consentimiento de la otra parte.</translation>
    </message>
    <message>
        <source>Cláusula 6ª:</source>
        <translation>Cláusula 6ª:</translation>
    </message>
    <message>
        <source>Fica eleito o foro da comarca de </source>
        <translation>Se elige el fuero de la circunscripción de </translation>
    </message>
    <message>
        <source> para dirimir as questões oriundas deste instrumento.</source>
        <translation> para dirimir las cuestiones derivadas de este instrumento.</translation>
    </message>
    <message>
        <source>E, por estarem assim justas e contratadas, as partes assinam o presente instrumento em duas vias de igual teor e forma.</source>
        <translation>Y, por estar así de acuerdo, las partes firman el presente instrumento en dos vías de igual tenor y forma.</translation>
    </message>
    <message>
        <source>COMPRADORA</source>
        <translation>COMPRADORA</translation>
    </message>
    <message>
        <source>VENDEDOR</source>
        <translation>VENDEDOR</translation>
    </message>
    <message>
        <source>Testemunhas:</source>
        <translation>Testigos:</translation>
    </message>
    <message>
        <source>Nome:</source>
        <translation>Nombre:</translation>
    </message>
    <message>
        <source>CPF:</source>
        <translation>CI:</translation>
    </message>
    <message>
        <source>RG:</source>
        <translation>Doc.:</translation>
    </message>
    <message>
        <source>Nota Promissória</source>
        <translation>Pagaré</translation>
    </message>
    <message>
        <source>Nota Promissória Rural</source>
        <translation>Pagaré Rural</translation>
    </message>
    <message>
        <source>Recibo</source>
        <translation>Recibo</translation>
    </message>
</context>
<context>
    <name>TAcertoPecuarista</name>
    <message>
        <source>Acerto não localizado, verifique!</source>
        <translation>¡Liquidación no localizada, verifique!</translation>
    </message>
    <message>
        <source>Acerto não existe forma de pagamento</source>
        <translation>La liquidación no tiene forma de pago</translation>
    </message>
    <message>
        <source>Não foi encontrado documento para o acerto informado</source>
        <translation>No se encontró documento para la liquidación informada</translation>
    </message>
</context>
<context>
    <name>TCF_AcrescimoPauta</name>
    <message>
        <source>Acréscimo Pauta Gado</source>
        <translation>Recargo Pauta Ganado</translation>
    </message>
    <message>
        <source>Data</source>
        <translation>Fecha</translation>
    </message>
    <message>
        <source>Espécie</source>
        <translation>Especie</translation>
    </message>
    <message>
        <source>Valor Acréscimo</source>
        <translation>Valor Recargo</translation>
    </message>
</context>
<context>
    <name>TCF_Bonus</name>
    <message>
        <source>Bônus</source>
        <translation>Bono</translation>
    </message>
    <message>
        <source>Empresa</source>
        <translation>Empresa</translation>
    </message>
    <message>
        <source>Ordem Compra</source>
        <translation>Orden Compra</translation>
    </message>
    <message>
        <source>Bônus Fidelidade</source>
        <translation>Bono Fidelidad</translation>
    </message>
</context>
<context>
    <name>TCF_BonusDetalhe</name>
    <message>
        <source>Detalhes Bônus</source>
        <translation>Detalles Bono</translation>
    </message>
    <message>
        <source>Ordem de Compra</source>
        <translation>Orden de Compra</translation>
    </message>
    <message>
        <source>Bônus Fidelidade</source>
        <translation>Bono Fidelidad</translation>
    </message>
    <message>
        <source>Justificativa</source>
        <translation>Justificación</translation>
    </message>
    <message>
        <source>Bônus Lote</source>
        <translation>Bono Lote</translation>
    </message>
    <message>
        <source>Inclui</source>
        <translation>Incluye</translation>
    </message>
    <message>
        <source>Inclui Item na Oferta</source>
        <translation>Incluye Ítem en la Oferta</translation>
    </message>
    <message>
        <source>Exclui</source>
        <translation>Excluye</translation>
    </message>
    <message>
        <source>Exclui Item da Oferta</source>
        <translation>Excluye Ítem de la Oferta</translation>
    </message>
    <message>
        <source>Lote</source>
        <translation>Lote</translation>
    </message>
    <message>
        <source>Bônus Acabamento</source>
        <translation>Bono Acabado</translation>
    </message>
    <message>
        <source>Bônus Peso</source>
        <translation>Bono Peso</translation>
    </message>
    <message>
        <source>Bônus Idade</source>
        <translation>Bono Edad</translation>
    </message>
    <message>
        <source>Bônus U.E.</source>
        <translation>Bono U.E.</translation>
    </message>
</context>
<context>
    <name>TCF_CalculoFaturamentoEntrada</name>
    <message>
        <source>Calculo do Faturamento de Entrada</source>
        <translation>Cálculo de la Facturación de Entrada</translation>
    </message>
    <message>
        <source>Cálculo para a Ordem de Compra</source>
        <translation>Cálculo para la Orden de Compra</translation>
    </message>
    <message>
        <source>Cálculo por Lote</source>
        <translation>Cálculo por Lote</translation>
    </message>
    <message>
        <source>Valores Pauta</source>
        <translation>Valores Pauta</translation>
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
        <source>Valor Unit. Pauta</source>
        <translation>Valor Unit. Pauta</translation>
    </message>
    <message>
        <source>Aliquota ICMS</source>
        <translation>Alícuota ICMS</translation>
    </message>
    <message>
        <source>Valor Apurado</source>
        <translation>Valor Calculado</translation>
    </message>
    <message>
        <source>ValorTotal</source>
        <translation>ValorTotal</translation>
    </message>
    <message>
        <source>ICMS Origem</source>
        <translation>ICMS Origen</translation>
    </message>
    <message>
        <source>Alíquota ICMS</source>
        <translation>Alícuota ICMS</translation>
    </message>
    <message>
        <source>Alíquota </source>
        <translation>Alícuota </translation>
    </message>
    <message>
        <source>Adiantamento</source>
        <translation>Anticipo</translation>
    </message>
    <message>
        <source>Total Líquido NF</source>
        <translation>Total Líquido NF</translation>
    </message>
    <message>
        <source>Valor do Romaneio</source>
        <translation>Valor del Romaneo</translation>
    </message>
    <message>
        <source>Atualiza Acerto com Valores da Pauta</source>
        <translation>Actualiza Liquidación con Valores de la Pauta</translation>
    </message>
    <message>
        <source>Insere Acréscimo para a Pauta</source>
        <translation>Inserta Recargo para la Pauta</translation>
    </message>
    <message>
        <source>Atualiza Valores acrescentando o Valor Acréscimo</source>
        <translation>Actualiza Valores agregando el Valor Recargo</translation>
    </message>
    <message>
        <source>Atualiza Acerto</source>
        <translation>Actualiza Liquidación</translation>
    </message>
    <message>
        <source>Insere Acréscimo</source>
        <translation>Inserta Recargo</translation>
    </message>
    <message>
        <source>Atualiza Acerto com Acréscimo</source>
        <translation>Actualiza Liquidación con Recargo</translation>
    </message>
    <message>
        <source>% Sobre o Valor da Pauta</source>
        <translation>% Sobre el Valor de la Pauta</translation>
    </message>
    <message>
        <source>&amp;Integral</source>
        <translation>&amp;Integral</translation>
    </message>
    <message>
        <source>&amp;Executa</source>
        <translation>&amp;Ejecuta</translation>
    </message>
    <message>
        <source>Cálculo do Faturamento</source>
        <translation>Cálculo de la Facturación</translation>
    </message>
    <message>
        <source>Valor Total</source>
        <translation>Valor Total</translation>
    </message>
    <message>
        <source>Valor dos Produtos (NF)</source>
        <translation>Valor de los Productos (NF)</translation>
    </message>
    <message>
        <source>Subtotal</source>
        <translation>Subtotal</translation>
    </message>
    <message>
        <source>Valor </source>
        <translation>Valor </translation>
    </message>
    <message>
        <source>Adiantamentos</source>
        <translation>Anticipos</translation>
    </message>
    <message>
        <source>Valor Líquido</source>
        <translation>Valor Líquido</translation>
    </message>
    <message>
        <source>Valor NP</source>
        <translation>Valor NP</translation>
    </message>
    <message>
        <source>Atualiza Acerto com Valores Calculados</source>
        <translation>Actualiza Liquidación con Valores Calculados</translation>
    </message>
    <message>
        <source>Pagamento</source>
        <translation>Pago</translation>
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
    <message>
        <source>Imprimir Nota Promissória</source>
        <translation>Imprimir Pagaré</translation>
    </message>
    <message>
        <source>Altera Item da Oferta</source>
        <translation>Modifica Ítem de la Oferta</translation>
    </message>
    <message>
        <source>Exclui Item da Oferta</source>
        <translation>Excluye Ítem de la Oferta</translation>
    </message>
    <message>
        <source>Imprime Forma Pagamento</source>
        <translation>Imprime Forma de Pago</translation>
    </message>
</context>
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
    <name>TCF_DetalheAcertoFormaPagamento</name>
    <message>
        <source>Detalhes da Forma de Pagamento</source>
        <translation>Detalles de la Forma de Pago</translation>
    </message>
    <message>
        <source>Forma Pagamento</source>
        <translation>Forma Pago</translation>
    </message>
    <message>
        <source>Pesquisa Forma Pagamento</source>
        <translation>Busca Forma Pago</translation>
    </message>
    <message>
        <source>Vencimento</source>
        <translation>Vencimiento</translation>
    </message>
    <message>
        <source>Espécie Título</source>
        <translation>Especie Título</translation>
    </message>
    <message>
        <source>Porcentagem</source>
        <translation>Porcentaje</translation>
    </message>
    <message>
        <source>Valor</source>
        <translation>Valor</translation>
    </message>
    <message>
        <source>Empenho</source>
        <translation>Compromiso</translation>
    </message>
    <message>
        <source>Pesquisa Empenho</source>
        <translation>Busca Compromiso</translation>
    </message>
</context>
<context>
    <name>TCF_DetalhesAcrescimoPauta</name>
    <message>
        <source>Detalhes Acréscimo Pauta</source>
        <translation>Detalles Recargo Pauta</translation>
    </message>
    <message>
        <source>Espécie</source>
        <translation>Especie</translation>
    </message>
    <message>
        <source>Valor Acréscimo</source>
        <translation>Valor Recargo</translation>
    </message>
</context>
<context>
    <name>TCF_FaturamentoDetalhe</name>
    <message>
        <source>Data</source>
        <translation>Fecha</translation>
    </message>
    <message>
        <source>Pecuarista</source>
        <translation>Ganadero</translation>
    </message>
    <message>
        <source>Inscrição Produtor</source>
        <translation>Inscripción Productor</translation>
    </message>
    <message>
        <source>Valor Total</source>
        <translation>Valor Total</translation>
    </message>
    <message>
        <source>Emitente</source>
        <translation>Emisor</translation>
    </message>
    <message>
        <source>Tipo</source>
        <translation>Tipo</translation>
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
        <source>Situação</source>
        <translation>Situación</translation>
    </message>
    <message>
        <source>Categoria</source>
        <translation>Categoría</translation>
    </message>
    <message>
        <source>Emissão</source>
        <translation>Emisión</translation>
    </message>
    <message>
        <source>Movimento</source>
        <translation>Movimiento</translation>
    </message>
    <message>
        <source>Detalhes do Faturamento de Entrada</source>
        <translation>Detalles de la Facturación de Entrada</translation>
    </message>
    <message>
        <source>&amp;Detalhes</source>
        <translation>&amp;Detalles</translation>
    </message>
    <message>
        <source>Detalhes da Ordem de Compra</source>
        <translation>Detalles de la Orden de Compra</translation>
    </message>
    <message>
        <source>&amp;Adiciona</source>
        <translation>&amp;Agrega</translation>
    </message>
    <message>
        <source>Novo Acerto</source>
        <translation>Nueva Liquidación</translation>
    </message>
    <message>
        <source>&amp;Modifica</source>
        <translation>&amp;Modifica</translation>
    </message>
    <message>
        <source>Altera Acerto</source>
        <translation>Modifica Liquidación</translation>
    </message>
    <message>
        <source>&amp;Exclui</source>
        <translation>&amp;Elimina</translation>
    </message>
    <message>
        <source>Exclui Acerto</source>
        <translation>Elimina Liquidación</translation>
    </message>
    <message>
        <source>&amp;Imprime</source>
        <translation>&amp;Imprime</translation>
    </message>
    <message>
        <source>Documentos Financeiros</source>
        <translation>Documentos Financieros</translation>
    </message>
    <message>
        <source>&amp;Encerrar</source>
        <translation>&amp;Cerrar</translation>
    </message>
    <message>
        <source>Encerra Acerto</source>
        <translation>Cierra Liquidación</translation>
    </message>
    <message>
        <source>e&amp;Doc</source>
        <translation>e&amp;Doc</translation>
    </message>
    <message>
        <source>Abrir gerenciador eDoc</source>
        <translation>Abrir administrador eDoc</translation>
    </message>
    <message>
        <source>&amp;Bônus</source>
        <translation>&amp;Bono</translation>
    </message>
    <message>
        <source>e-&amp;Mail</source>
        <translation>e-&amp;Mail</translation>
    </message>
    <message>
        <source>Enviar Acerto Pecuarista por e-mail</source>
        <translation>Enviar Liquidación al Ganadero por e-mail</translation>
    </message>
    <message>
        <source>&amp;Parâmetros</source>
        <translation>&amp;Parámetros</translation>
    </message>
    <message>
        <source>Atalhos</source>
        <translation>Atajos</translation>
    </message>
    <message>
        <source>Número</source>
        <translation>Número</translation>
    </message>
    <message>
        <source>Assessor Pecuário</source>
        <translation>Asesor Ganadero</translation>
    </message>
    <message>
        <source>Propriedade Rural</source>
        <translation>Propiedad Rural</translation>
    </message>
    <message>
        <source>Cidade</source>
        <translation>Ciudad</translation>
    </message>
    <message>
        <source>KM Asfalto</source>
        <translation>KM Asfalto</translation>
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
        <source>Aprovação</source>
        <translation>Aprobación</translation>
    </message>
    <message>
        <source>Categoria Entrada</source>
        <translation>Categoría Entrada</translation>
    </message>
    <message>
        <source>Consulta Categoria Entrada</source>
        <translation>Consulta Categoría Entrada</translation>
    </message>
    <message>
        <source>Meio Pagamento SEFAZ</source>
        <translation>Medio Pago SEFAZ</translation>
    </message>
    <message>
        <source>Descrição Meio Pagamento</source>
        <translation>Descripción Medio Pago</translation>
    </message>
    <message>
        <source>Data Emissão</source>
        <translation>Fecha Emisión</translation>
    </message>
    <message>
        <source>Previdência</source>
        <translation>Previsión</translation>
    </message>
    <message>
        <source>NF de Terceiros (NFe, NF Modelo 1, NFPe)</source>
        <translation>NF de Terceros (NFe, NF Modelo 1, NFPe)</translation>
    </message>
    <message>
        <source>Faturamentos</source>
        <translation>Facturaciones</translation>
    </message>
    <message>
        <source>Legenda</source>
        <translation>Leyenda</translation>
    </message>
    <message>
        <source>Encerrados</source>
        <translation>Cerrados</translation>
    </message>
    <message>
        <source>Não Encerados</source>
        <translation>No Cerrados</translation>
    </message>
    <message>
        <source>Cancelados</source>
        <translation>Cancelados</translation>
    </message>
    <message>
        <source>Notas Fiscais</source>
        <translation>Notas Fiscales</translation>
    </message>
    <message>
        <source>KM Terra</source>
        <translation>KM Tierra</translation>
    </message>
    <message>
        <source>KM Total</source>
        <translation>KM Total</translation>
    </message>
    <message>
        <source>Data Entrada</source>
        <translation>Fecha Entrada</translation>
    </message>
    <message>
        <source>Mod.</source>
        <translation>Mod.</translation>
    </message>
    <message>
        <source>Modo</source>
        <translation>Modo</translation>
    </message>
    <message>
        <source>Criação</source>
        <translation>Creación</translation>
    </message>
</context>
<context>
    <name>TCF_FaturamentoDetalheDesconto</name>
    <message>
        <source>Parâmetros para o Acerto</source>
        <translation>Parámetros para la Liquidación</translation>
    </message>
    <message>
        <source>&amp;Ok</source>
        <translation>&amp;Ok</translation>
    </message>
    <message>
        <source>Confirma o lançamento do adiantamento</source>
        <translation>Confirma el registro del anticipo</translation>
    </message>
    <message>
        <source>Adiantamentos - Ordem de Compra</source>
        <translation>Anticipos - Orden de Compra</translation>
    </message>
    <message>
        <source>Chave Título Pagar</source>
        <translation>Clave Título a Pagar</translation>
    </message>
    <message>
        <source>Conta Contábil</source>
        <translation>Cuenta Contable</translation>
    </message>
    <message>
        <source>Valor</source>
        <translation>Valor</translation>
    </message>
    <message>
        <source>Ressarcimento em Aberto</source>
        <translation>Resarcimiento Pendiente</translation>
    </message>
    <message>
        <source>Tipo</source>
        <translation>Tipo</translation>
    </message>
    <message>
        <source>&amp;Adiciona</source>
        <translation>&amp;Agrega</translation>
    </message>
    <message>
        <source>&amp;Remove</source>
        <translation>&amp;Quita</translation>
    </message>
    <message>
        <source>Adiantamentos - Nota Fiscal de Entrada</source>
        <translation>Anticipos - Nota Fiscal de Entrada</translation>
    </message>
    <message>
        <source>Despesa</source>
        <translation>Gasto</translation>
    </message>
    <message>
        <source>Adiantamento de ICMS</source>
        <translation>Anticipo de ICMS</translation>
    </message>
    <message>
        <source>Adiantamento de Compra</source>
        <translation>Anticipo de Compra</translation>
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
    <name>TCF_ItemFaturamentoDetalhe</name>
    <message>
        <source>Detalhe do Acerto</source>
        <translation>Detalle de la Liquidación</translation>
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
        <source>Propriedade</source>
        <translation>Propiedad</translation>
    </message>
    <message>
        <source>Calc. FUNDEPEC</source>
        <translation>Calc. FUNDEPEC</translation>
    </message>
    <message>
        <source>Calcular &amp;TFSA</source>
        <translation>Calcular &amp;TFSA</translation>
    </message>
    <message>
        <source>Alíquota Funrural</source>
        <translation>Alícuota Funrural</translation>
    </message>
    <message>
        <source>Totais</source>
        <translation>Totales</translation>
    </message>
    <message>
        <source>Valor Negociado (+)</source>
        <translation>Valor Negociado (+)</translation>
    </message>
    <message>
        <source>ICMS Origem (+)</source>
        <translation>ICMS Origen (+)</translation>
    </message>
    <message>
        <source>Bônus Qualidade (+)</source>
        <translation>Bono Calidad (+)</translation>
    </message>
    <message>
        <source>Bônus Fidelidade (+)</source>
        <translation>Bono Fidelidad (+)</translation>
    </message>
    <message>
        <source>Incentivo Precoce (+)</source>
        <translation>Incentivo Precoz (+)</translation>
    </message>
    <message>
        <source>Custo Total</source>
        <translation>Costo Total</translation>
    </message>
    <message>
        <source>Funrural (-)</source>
        <translation>Funrural (-)</translation>
    </message>
    <message>
        <source>Fundeinfra (-)</source>
        <translation>Fundeinfra (-)</translation>
    </message>
    <message>
        <source>Fundesa (-)</source>
        <translation>Fundesa (-)</translation>
    </message>
    <message>
        <source>Total Líquido</source>
        <translation>Total Líquido</translation>
    </message>
    <message>
        <source>Adiantamento (-)</source>
        <translation>Anticipo (-)</translation>
    </message>
    <message>
        <source>Total Pagar</source>
        <translation>Total a Pagar</translation>
    </message>
    <message>
        <source>Lotes Abatidos</source>
        <translation>Lotes Faenados</translation>
    </message>
    <message>
        <source>Inclui Item na Oferta</source>
        <translation>Incluye Ítem en la Oferta</translation>
    </message>
    <message>
        <source>Exclui Item da Oferta</source>
        <translation>Excluye Ítem de la Oferta</translation>
    </message>
    <message>
        <source>Lote</source>
        <translation>Lote</translation>
    </message>
    <message>
        <source>Data Abate</source>
        <translation>Fecha Faena</translation>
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
        <source>&amp;Adiciona</source>
        <translation>&amp;Agrega</translation>
    </message>
    <message>
        <source>&amp;Exclui</source>
        <translation>&amp;Excluye</translation>
    </message>
    <message>
        <source>NF de Terceiros (NFe, NF Modelo 1, NFPe) / NFe Própria</source>
        <translation>NF de Terceros (NFe, NF Modelo 1, NFPe) / NFe Propia</translation>
    </message>
    <message>
        <source>Inclui NF PJ / NFe</source>
        <translation>Incluye NF PJ / NFe</translation>
    </message>
    <message>
        <source>Exclui NF PJ / NFe</source>
        <translation>Excluye NF PJ / NFe</translation>
    </message>
    <message>
        <source>Tipo Nota</source>
        <translation>Tipo Nota</translation>
    </message>
    <message>
        <source>Nota Fiscal</source>
        <translation>Nota Fiscal</translation>
    </message>
    <message>
        <source>Série</source>
        <translation>Serie</translation>
    </message>
    <message>
        <source>Situação</source>
        <translation>Situación</translation>
    </message>
    <message>
        <source>% ICMS</source>
        <translation>% ICMS</translation>
    </message>
    <message>
        <source>Base de Cálculo</source>
        <translation>Base de Cálculo</translation>
    </message>
    <message>
        <source>Valor Total</source>
        <translation>Valor Total</translation>
    </message>
    <message>
        <source>Nota</source>
        <translation>Nota</translation>
    </message>
    <message>
        <source>Complemento</source>
        <translation>Complemento</translation>
    </message>
    <message>
        <source>Pagamento</source>
        <translation>Pago</translation>
    </message>
    <message>
        <source>Adiantamentos</source>
        <translation>Anticipos</translation>
    </message>
    <message>
        <source>Ocorrências</source>
        <translation>Ocurrencias</translation>
    </message>
    <message>
        <source>Devoluções</source>
        <translation>Devoluciones</translation>
    </message>
    <message>
        <source>Operação configurada para não gerar Financeiro</source>
        <translation>Operación configurada para no generar Financiero</translation>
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
        <source>Documento</source>
        <translation>Documento</translation>
    </message>
    <message>
        <source>Documentos Referenciados</source>
        <translation>Documentos Referenciados</translation>
    </message>
    <message>
        <source>Inclui Nota do Produtor</source>
        <translation>Incluye Nota del Productor</translation>
    </message>
    <message>
        <source>Exclui Nota do Produtor</source>
        <translation>Excluye Nota del Productor</translation>
    </message>
    <message>
        <source>Data Emissão</source>
        <translation>Fecha Emisión</translation>
    </message>
    <message>
        <source>Base ICMS</source>
        <translation>Base ICMS</translation>
    </message>
    <message>
        <source>ICMS</source>
        <translation>ICMS</translation>
    </message>
    <message>
        <source>Atalhos</source>
        <translation>Atajos</translation>
    </message>
    <message>
        <source>Inclui Pagamento</source>
        <translation>Incluye Pago</translation>
    </message>
    <message>
        <source>Altera Pagamento</source>
        <translation>Modifica Pago</translation>
    </message>
    <message>
        <source>Exclui Pagamento</source>
        <translation>Excluye Pago</translation>
    </message>
    <message>
        <source>Disponibilidade Caixa</source>
        <translation>Disponibilidad Caja</translation>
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
        <source>Valor Bruto</source>
        <translation>Valor Bruto</translation>
    </message>
    <message>
        <source>Adiantamento</source>
        <translation>Anticipo</translation>
    </message>
    <message>
        <source>Devolução</source>
        <translation>Devolución</translation>
    </message>
    <message>
        <source>Valor Líquido</source>
        <translation>Valor Líquido</translation>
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
        <source>&amp;Modifica</source>
        <translation>&amp;Modifica</translation>
    </message>
    <message>
        <source>Inclui Ocorrência</source>
        <translation>Incluye Ocurrencia</translation>
    </message>
    <message>
        <source>Exclui Ocorrência</source>
        <translation>Excluye Ocurrencia</translation>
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
        <source>Tipo</source>
        <translation>Tipo</translation>
    </message>
    <message>
        <source>Observação</source>
        <translation>Observación</translation>
    </message>
    <message>
        <source>Valor</source>
        <translation>Valor</translation>
    </message>
    <message>
        <source>Exclui Adiantamentos</source>
        <translation>Excluye Anticipos</translation>
    </message>
    <message>
        <source>Conta Contábil</source>
        <translation>Cuenta Contable</translation>
    </message>
    <message>
        <source>Inclui Adiantamento</source>
        <translation>Incluye Anticipo</translation>
    </message>
    <message>
        <source>Altera Ocorrência</source>
        <translation>Modifica Ocurrencia</translation>
    </message>
    <message>
        <source>Financeiro</source>
        <translation>Financiero</translation>
    </message>
    <message>
        <source>Inclui Devolução</source>
        <translation>Incluye Devolución</translation>
    </message>
    <message>
        <source>Altera Devolução</source>
        <translation>Modifica Devolución</translation>
    </message>
    <message>
        <source>Exclui Devolução</source>
        <translation>Excluye Devolución</translation>
    </message>
    <message>
        <source>Un. Medida</source>
        <translation>Un. Medida</translation>
    </message>
    <message>
        <source>Valor Un.</source>
        <translation>Valor Un.</translation>
    </message>
    <message>
        <source>Total</source>
        <translation>Total</translation>
    </message>
</context>
<context>
    <name>TCF_ItemFaturamentoDetalheJustificativaAdiantamento</name>
    <message>
        <source>Justificativa Adiantamento Acerto</source>
        <translation>Justificación Anticipo Liquidación</translation>
    </message>
    <message>
        <source>C&amp;onfirmar</source>
        <translation>C&amp;onfirmar</translation>
    </message>
    <message>
        <source>Confirma gravação da justificativa</source>
        <translation>Confirma la grabación de la justificación</translation>
    </message>
    <message>
        <source>&amp;Cancelar</source>
        <translation>&amp;Cancelar</translation>
    </message>
</context>
<context>
    <name>TCF_ItemFaturamentoDetalheNotasFiscais</name>
    <message>
        <source>Detalhes do Acerto - Notas Fiscais</source>
        <translation>Detalles del Ajuste - Notas Fiscales</translation>
    </message>
    <message>
        <source>Tipo Nota</source>
        <translation>Tipo Nota</translation>
    </message>
    <message>
        <source>Terceiro</source>
        <translation>Tercero</translation>
    </message>
    <message>
        <source>Terceiro Complemento</source>
        <translation>Complemento de Tercero</translation>
    </message>
    <message>
        <source>Própria</source>
        <translation>Propia</translation>
    </message>
    <message>
        <source>Categoria Entrada</source>
        <translation>Categoría Entrada</translation>
    </message>
    <message>
        <source>Categoria Complemento</source>
        <translation>Categoría Complemento</translation>
    </message>
    <message>
        <source>Modelo</source>
        <translation>Modelo</translation>
    </message>
    <message>
        <source>Nota Fiscal</source>
        <translation>Nota Fiscal</translation>
    </message>
    <message>
        <source>Pesquisa nota fiscal de produtor</source>
        <translation>Busca nota fiscal de productor</translation>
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
        <source>Chave de Acesso</source>
        <translation>Clave de Acceso</translation>
    </message>
    <message>
        <source>Data Emissão</source>
        <translation>Fecha Emisión</translation>
    </message>
    <message>
        <source>Data Entrada</source>
        <translation>Fecha Entrada</translation>
    </message>
    <message>
        <source>Base de Cálculo</source>
        <translation>Base de Cálculo</translation>
    </message>
    <message>
        <source>% ICMS</source>
        <translation>% ICMS</translation>
    </message>
    <message>
        <source>Valor Total</source>
        <translation>Valor Total</translation>
    </message>
    <message>
        <source>Observação NF-e</source>
        <translation>Observación NF-e</translation>
    </message>
    <message>
        <source>Espécies que serão complementadas</source>
        <translation>Especies que serán complementadas</translation>
    </message>
    <message>
        <source>Adiciona</source>
        <translation>Agrega</translation>
    </message>
    <message>
        <source>Novo Acerto</source>
        <translation>Nuevo Ajuste</translation>
    </message>
    <message>
        <source>Altera</source>
        <translation>Modifica</translation>
    </message>
    <message>
        <source>Altera Acerto</source>
        <translation>Modifica Ajuste</translation>
    </message>
    <message>
        <source>Exclui</source>
        <translation>Excluye</translation>
    </message>
    <message>
        <source>Exclui Acerto</source>
        <translation>Excluye Ajuste</translation>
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
        <source>Valor Unitário</source>
        <translation>Valor Unitario</translation>
    </message>
</context>
<context>
    <name>TCF_ItemFaturamentoDetalheNotasFiscaisEspecieComplemento</name>
    <message>
        <source>Detalhes do Acerto - Notas Fiscais - Espécie Complementadas</source>
        <translation>Detalles del Ajuste - Notas Fiscales - Especies Complementadas</translation>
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
        <source>Valor Unitário</source>
        <translation>Valor Unitario</translation>
    </message>
    <message>
        <source>Valor Total</source>
        <translation>Valor Total</translation>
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
    <name>TCF_RFaturamentoEntrada</name>
    <message>
        <source>Imprime Documentos Financeiros</source>
        <translation>Imprime Documentos Financieros</translation>
    </message>
    <message>
        <source>Documento</source>
        <translation>Documento</translation>
    </message>
    <message>
        <source>Nota Promissória</source>
        <translation>Pagaré</translation>
    </message>
    <message>
        <source>Nota Promissória Rural</source>
        <translation>Pagaré Rural</translation>
    </message>
    <message>
        <source>Recibo</source>
        <translation>Recibo</translation>
    </message>
    <message>
        <source>Emitente</source>
        <translation>Emisor</translation>
    </message>
    <message>
        <source>Pesquisa Emitente</source>
        <translation>Busca Emisor</translation>
    </message>
    <message>
        <source>Gerar N.P.R. com Contrato</source>
        <translation>Generar P.R. con Contrato</translation>
    </message>
    <message>
        <source>O Código selecionado não é um funcionário válido! </source>
        <translation>¡El Código seleccionado no es un empleado válido! </translation>
    </message>
</context>
<context>
    <name>TF_AcrescimoPauta</name>
    <message>
        <source>Já existe acréscimo para esta espécie nesta data!</source>
        <translation>¡Ya existe un recargo para esta especie en esta fecha!</translation>
    </message>
</context>
<context>
    <name>TF_Bonus</name>
    <message>
        <source>É necessário informar a justificativa! </source>
        <translation>¡Es necesario informar la justificación! </translation>
    </message>
</context>
<context>
    <name>TF_BonusDetalhe</name>
    <message>
        <source>É necessário informar a justificativa! </source>
        <translation>¡Es necesario informar la justificación! </translation>
    </message>
    <message>
        <source>Deseja excluir registro?</source>
        <translation>¿Desea eliminar el registro?</translation>
    </message>
</context>
<context>
    <name>TF_CalculoFaturamentoEntrada</name>
    <message>
        <source>Alíquota </source>
        <translation>Alícuota </translation>
    </message>
    <message>
        <source>Valor </source>
        <translation>Valor </translation>
    </message>
    <message>
        <source>Digite o Percentual!</source>
        <translation>¡Digite el Porcentaje!</translation>
    </message>
    <message>
        <source>Execute o cálculo antes de atualizar o acerto!</source>
        <translation>¡Ejecute el cálculo antes de actualizar la liquidación!</translation>
    </message>
    <message>
        <source>Nenhum valor de pauta encontrado para o acerto!</source>
        <translation>¡Ningún valor de pauta encontrado para la liquidación!</translation>
    </message>
    <message>
        <source>Conta Contábil inválida, não pertencente á empresa ou não visível no Módulo Financeiro! É necessário configurá-la no cadastro de Plano de Contas! </source>
        <translation>¡Cuenta Contable inválida, no perteneciente a la empresa o no visible en el Módulo Financiero! ¡Es necesario configurarla en el registro del Plan de Cuentas! </translation>
    </message>
</context>
<context>
    <name>TF_DetalheAcertoFormaPagamento</name>
    <message>
        <source>Conta Contábil</source>
        <translation>Cuenta Contable</translation>
    </message>
    <message>
        <source>Empenho</source>
        <translation>Compromiso</translation>
    </message>
    <message>
        <source>Empenho Desativado!!</source>
        <translation>¡¡Compromiso Desactivado!!</translation>
    </message>
    <message>
        <source>Empenho não ativado para Financeiro!!</source>
        <translation>¡¡Compromiso no activado para Financiero!!</translation>
    </message>
</context>
<context>
    <name>TF_DetalheAcertoFormaPagamentoSituacao</name>
    <message>
        <source>Porcentagem não deve ultrapassar a 100% !</source>
        <translation>¡El porcentaje no debe superar el 100% !</translation>
    </message>
</context>
<context>
    <name>TF_FaturamentoDetalhe</name>
    <message>
        <source>Funcionário sem permissão para esta Operação!</source>
        <translation>¡Empleado sin permiso para esta Operación!</translation>
    </message>
    <message>
        <source>&amp;Liberar</source>
        <translation>&amp;Liberar</translation>
    </message>
    <message>
        <source>&amp;Encerrar</source>
        <translation>&amp;Cerrar</translation>
    </message>
    <message>
        <source>Libera Acerto</source>
        <translation>Libera Liquidación</translation>
    </message>
    <message>
        <source>Encerra Acerto</source>
        <translation>Cierra Liquidación</translation>
    </message>
    <message>
        <source>Atenção! Informe a Categoria de Entrada!</source>
        <translation>¡Atención! ¡Informe la Categoría de Entrada!</translation>
    </message>
    <message>
        <source>Atenção</source>
        <translation>Atención</translation>
    </message>
    <message>
        <source>Atenção! Essa Ordem de Compra possui Notas do Produtor com divergência de valor na Base e Valor de ICMS! A soma dos valores dos itens não conferem com a nota! Por favor, verifique!</source>
        <translation>¡Atención! ¡Esta Orden de Compra tiene Notas del Productor con divergencia de valor en la Base y Valor de ICMS! ¡La suma de los valores de los ítems no coincide con la nota! ¡Por favor, verifique!</translation>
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
        <source>Atenção!<byte value="xd"/>Antes de Excluir este Acerto é necessário excluir os Lotes Abatidos relacionados a este Acerto.</source>
        <translation>¡Atención!<byte value="xd"/>Antes de Eliminar esta Liquidación es necesario eliminar los Lotes Faenados relacionados con esta Liquidación.</translation>
    </message>
    <message>
        <source>Esta Ordem de Compra está marcada como Transferência. Confirma esta Operação?</source>
        <translation>Esta Orden de Compra está marcada como Transferencia. ¿Confirma esta Operación?</translation>
    </message>
    <message>
        <source>ATENÇÃO: Informar a Espécie Transferência no cadastro de Parâmetro Compra de Gado, na aba geral </source>
        <translation>ATENCIÓN: Informar la Especie Transferencia en el registro de Parámetro Compra de Ganado, en la pestaña general </translation>
    </message>
    <message>
        <source>ATENÇÃO: Informar o Empenho Transferência no cadastro de Parâmetro Compra de Gado, na aba geral </source>
        <translation>ATENCIÓN: Informar el Compromiso Transferencia en el registro de Parámetro Compra de Ganado, en la pestaña general </translation>
    </message>
    <message>
        <source>É necessário cadastrar o Pecuarista como Fornecedor! </source>
        <translation>¡Es necesario registrar al Ganadero como Proveedor! </translation>
    </message>
    <message>
        <source>ATENÇÃO: Esta Ordem de Compra possui Adiantamento e o(s) Acerto(s) não possui(em). Deseja Cancelar?</source>
        <translation>ATENCIÓN: Esta Orden de Compra tiene Anticipo y la(s) Liquidación(es) no lo tiene(n). ¿Desea Cancelar?</translation>
    </message>
    <message>
        <source>Erro ao gerar o Item da Nota de Entrada: </source>
        <translation>Error al generar el Ítem de la Nota de Entrada: </translation>
    </message>
    <message>
        <source>Erro ao gerar a Tributação Nota de Entrada: </source>
        <translation>Error al generar la Tributación de la Nota de Entrada: </translation>
    </message>
    <message>
        <source>Problemas ao Incluir a Nota de Entrada (Acerto): </source>
        <translation>Problemas al Incluir la Nota de Entrada (Ajuste): </translation>
    </message>
    <message>
        <source>Erro ao vincular a Nota com o Acerto: </source>
        <translation>Error al vincular la Nota con el Ajuste: </translation>
    </message>
    <message>
        <source>Erro ao atualizar Nota Entrada: </source>
        <translation>Error al actualizar la Nota de Entrada: </translation>
    </message>
    <message>
        <source>Erro ao gerar a Tributação Faturamento da Nota Entrada: </source>
        <translation>Error al generar la Tributación de Facturación de la Nota de Entrada: </translation>
    </message>
    <message>
        <source>Erro ao incluir Adiantamento Nota Entrada: </source>
        <translation>Error al incluir Anticipo Nota de Entrada: </translation>
    </message>
    <message>
        <source>Erro ao excluir ao Excluir o registro temporário Adiantamento Nota Entrada: </source>
        <translation>Error al eliminar el registro temporal Anticipo Nota de Entrada: </translation>
    </message>
    <message>
        <source>Erro ao Incluir A forma de pagamento do acerto: </source>
        <translation>Error al Incluir la forma de pago de la liquidación: </translation>
    </message>
    <message>
        <source>Erro ao gerar a Nota de Entrada (Devolução) </source>
        <translation>Error al generar la Nota de Entrada (Devolución) </translation>
    </message>
    <message>
        <source>Erro ao gerar a Nota de Saída: </source>
        <translation>Error al generar la Nota de Salida: </translation>
    </message>
    <message>
        <source>A NF de Devolução (</source>
        <translation>La NF de Devolución (</translation>
    </message>
    <message>
        <source>) já foi impressa, portanto não pode ser excluída.</source>
        <translation>) ya fue impresa, por lo tanto no puede ser eliminada.</translation>
    </message>
    <message>
        <source>Caso deseje excluí-la, por favor cancele-a primeiro</source>
        <translation>Si desea eliminarla, por favor cancélela primero</translation>
    </message>
    <message>
        <source>Atenção! A Nota de Devolução (Entrada) está impressa, portanto não pode ser excluída!.</source>
        <translation>¡Atención! La Nota de Devolución (Entrada) está impresa, por lo tanto ¡no puede ser eliminada!.</translation>
    </message>
    <message>
        <source>Para prosseguir, cancele e depois exclua a Nota de Devolução (Entrada) do Acerto.</source>
        <translation>Para continuar, cancele y después elimine la Nota de Devolución (Entrada) de la Liquidación.</translation>
    </message>
    <message>
        <source>Atenção! A Nota de Devolução (Saída) está impressa, portanto não poderá ser excluída!.</source>
        <translation>¡Atención! La Nota de Devolución (Salida) está impresa, por lo tanto ¡no podrá ser eliminada!.</translation>
    </message>
    <message>
        <source>Para prosseguir, cancele e depois exclua a Nota de Devolução (Saída) do Acerto.</source>
        <translation>Para continuar, cancele y después elimine la Nota de Devolución (Salida) de la Liquidación.</translation>
    </message>
    <message>
        <source>Para cancelar a(s) nota(s) selecionada(s) utilize o Emissor Orvik.</source>
        <translation>Para cancelar la(s) nota(s) seleccionada(s) utilice el Emisor Orvik.</translation>
    </message>
    <message>
        <source>Esta nota não foi impressa, portanto não pode ser cancelada!</source>
        <translation>¡Esta nota no fue impresa, por lo tanto no puede ser cancelada!</translation>
    </message>
    <message>
        <source>Cancelamento de Nota</source>
        <translation>Cancelación de Nota</translation>
    </message>
    <message>
        <source>Motivo</source>
        <translation>Motivo</translation>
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
        <source>Não foi incluído a Tributação de ICMS/IPI para a nota </source>
        <translation>No se incluyó la Tributación de ICMS/IPI para la nota </translation>
    </message>
    <message>
        <source>. Verifique!</source>
        <translation>. ¡Verifique!</translation>
    </message>
    <message>
        <source>Não foi possível executar a impressão da(s) nota(s)!</source>
        <translation>¡No fue posible ejecutar la impresión de la(s) nota(s)!</translation>
    </message>
    <message>
        <source>Não foi possível executar a impressão da nota!</source>
        <translation>¡No fue posible ejecutar la impresión de la nota!</translation>
    </message>
    <message>
        <source>ATENÇÃO: Não é possível imprimir os documentos porque não foi descontado o valor total dos Adiantamentos no(s) acerto(s) desta Ordem de Compra!</source>
        <translation>ATENCIÓN: ¡No es posible imprimir los documentos porque no se descontó el valor total de los Anticipos en la(s) liquidación(es) de esta Orden de Compra!</translation>
    </message>
    <message>
        <source>Atenção! O Valor Bruto do Acerto está diferente da somatória do Valor das Notas de PJ/NFe lançadas no Acerto!</source>
        <translation>¡Atención! ¡El Valor Bruto de la Liquidación es diferente de la suma del Valor de las Notas de PJ/NFe registradas en la Liquidación!</translation>
    </message>
    <message>
        <source>Não foi possível encerrar o Acerto porque o Valor da Parcela com vencimento para </source>
        <translation>No fue posible cerrar la Liquidación porque el Valor de la Cuota con vencimiento para </translation>
    </message>
    <message>
        <source> excedeu o Caixa Disponível para esta data na empresa </source>
        <translation> excedió la Caja Disponible para esta fecha en la empresa </translation>
    </message>
    <message>
        <source>Valor Parcela: </source>
        <translation>Valor Cuota: </translation>
    </message>
    <message>
        <source>, Caixa Disponível: </source>
        <translation>, Caja Disponible: </translation>
    </message>
    <message>
        <source>Erro ao comunicar com o WebHooks </source>
        <translation>Error al comunicar con los WebHooks </translation>
    </message>
    <message>
        <source>Atenção! Não existe Lote Abatido vinculado a este acerto. Por favor verifique!</source>
        <translation>¡Atención! No existe Lote Faenado vinculado a esta liquidación. ¡Por favor verifique!</translation>
    </message>
    <message>
        <source>) está cancelada, portanto o Acerto não pode ser encerrado</source>
        <translation>) está cancelada, por lo tanto la Liquidación no puede ser cerrada</translation>
    </message>
    <message>
        <source>) está denegada, portanto o Acerto não pode ser encerrado</source>
        <translation>) está denegada, por lo tanto la Liquidación no puede ser cerrada</translation>
    </message>
    <message>
        <source>Atenção! Operação não permitida. Para Liberar o Acerto, cancele as Notas Fiscais, pois as mesmas estão Autorizadas!</source>
        <translation>¡Atención! Operación no permitida. Para Liberar la Liquidación, cancele las Notas Fiscales, ¡pues las mismas están Autorizadas!</translation>
    </message>
    <message>
        <source>Atenção! Operação não permitida. Existem notas denegadas!</source>
        <translation>¡Atención! Operación no permitida. ¡Existen notas denegadas!</translation>
    </message>
    <message>
        <source>Atenção! Operação não permitida. Existem notas canceladas!</source>
        <translation>¡Atención! Operación no permitida. ¡Existen notas canceladas!</translation>
    </message>
    <message>
        <source>Numero Documento: </source>
        <translation>Número Documento: </translation>
    </message>
    <message>
        <source> Espécie: </source>
        <translation> Especie: </translation>
    </message>
    <message>
        <source> Série: </source>
        <translation> Serie: </translation>
    </message>
    <message>
        <source>Atenção! Operação não permitida, Data de Abate está fechada na Apuração do Mapa de Abate SIGSIF. Caso seja necessário reabra a apuração.!</source>
        <translation>¡Atención! Operación no permitida, la Fecha de Faena está cerrada en la Apuración del Mapa de Faena SIGSIF. Si es necesario reabra la apuración.!</translation>
    </message>
    <message>
        <source>Usuário sem permissão para esta operação!</source>
        <translation>¡Usuario sin permiso para esta operación!</translation>
    </message>
    <message>
        <source>Deseja liberar o Acerto selecionado? </source>
        <translation>¿Desea liberar la Liquidación seleccionada? </translation>
    </message>
    <message>
        <source>Acerto Liberado! </source>
        <translation>¡Liquidación Liberada! </translation>
    </message>
</context>
<context>
    <name>TF_FaturamentoDetalheDesconto</name>
    <message>
        <source>Este adiantamento já foi adicionado parcialmente neste Acerto! Exclua e efetue um único lançamento com o valor total.</source>
        <translation>¡Este anticipo ya fue agregado parcialmente en esta Liquidación! Elimínelo y haga un único registro con el valor total.</translation>
    </message>
    <message>
        <source>Atenção</source>
        <translation>Atención</translation>
    </message>
    <message>
        <source>O adiantamento não está liquidado! Efetue a liquidação deste título para poder inclui-lo no acerto!</source>
        <translation>¡El anticipo no está pagado! Pague este título para poder incluirlo en la liquidación!</translation>
    </message>
    <message>
        <source>O adiantamento está vencido! Efetue a liquidação do título </source>
        <translation>¡El anticipo está vencido! Pague el título </translation>
    </message>
    <message>
        <source> para poder inclui-lo no acerto!</source>
        <translation> para poder incluirlo en la liquidación!</translation>
    </message>
    <message>
        <source>Operação não permitida! O Valor informado </source>
        <translation>¡Operación no permitida! El Valor informado </translation>
    </message>
    <message>
        <source> é maior que o valor máximo </source>
        <translation> es mayor que el valor máximo </translation>
    </message>
    <message>
        <source> (Valor - Ressarcimento em Aberto).</source>
        <translation> (Valor - Resarcimiento Pendiente).</translation>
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
        <source>)! Ajuste a coluna &quot;Valor&quot; em Adiantamentos - Nota Fiscal de Entrada</source>
        <translation>)! Ajuste la columna &quot;Valor&quot; en Anticipos - Nota Fiscal de Entrada</translation>
    </message>
    <message>
        <source>) é maior que o Valor da Nota Fiscal Pessoa Jurídica (</source>
        <translation>) es mayor que el Valor de la Nota Fiscal Persona Jurídica (</translation>
    </message>
    <message>
        <source>) e/ou maior que o valor liquido do Acerto (</source>
        <translation>) y/o mayor que el valor líquido de la Liquidación (</translation>
    </message>
    <message>
        <source>Não foi selecionado adiantamentos para a Nota Fiscal. Deseja continuar?</source>
        <translation>No se seleccionaron anticipos para la Nota Fiscal. ¿Desea continuar?</translation>
    </message>
</context>
<context>
    <name>TF_FaturamentoDetalheSituacao</name>
    <message>
        <source>Data</source>
        <translation>Fecha</translation>
    </message>
    <message>
        <source>Pecuarista</source>
        <translation>Ganadero</translation>
    </message>
    <message>
        <source>Inscrição Produtor</source>
        <translation>Inscripción Productor</translation>
    </message>
    <message>
        <source>Valor Total</source>
        <translation>Valor Total</translation>
    </message>
    <message>
        <source>&amp;Liberar</source>
        <translation>&amp;Liberar</translation>
    </message>
    <message>
        <source>Liberar Acerto</source>
        <translation>Liberar Liquidación</translation>
    </message>
    <message>
        <source>&amp;Adiciona</source>
        <translation>&amp;Agrega</translation>
    </message>
    <message>
        <source>Inclui Acerto</source>
        <translation>Incluye Liquidación</translation>
    </message>
    <message>
        <source>Imprimir Documentos</source>
        <translation>Imprimir Documentos</translation>
    </message>
    <message>
        <source>É necessário cadastrar o Pecuarista como Fornecedor! </source>
        <translation>¡Es necesario registrar al Ganadero como Proveedor! </translation>
    </message>
    <message>
        <source>Deseja liberar o Acerto selecionado? </source>
        <translation>¿Desea liberar la Liquidación seleccionada? </translation>
    </message>
    <message>
        <source>Acerto Liberado! </source>
        <translation>¡Liquidación Liberada! </translation>
    </message>
    <message>
        <source>Deseja Cancelar o Acerto selecionado? </source>
        <translation>¿Desea Cancelar la Liquidación seleccionada? </translation>
    </message>
    <message>
        <source>Acerto Cancelado! </source>
        <translation>¡Liquidación Cancelada! </translation>
    </message>
    <message>
        <source>Não Encerrados</source>
        <translation>No Cerrados</translation>
    </message>
    <message>
        <source>Devolvidos</source>
        <translation>Devueltos</translation>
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
    <name>TF_ItemFaturamentoDetalhe</name>
    <message>
        <source>Atenção</source>
        <translation>Atención</translation>
    </message>
    <message>
        <source>Atenção! Acerto já foi encerrado. Por favor, verifique!</source>
        <translation>¡Atención! La liquidación ya fue cerrada. ¡Por favor, verifique!</translation>
    </message>
    <message>
        <source>Desfazer &amp;TFSA</source>
        <translation>Deshacer &amp;TFSA</translation>
    </message>
    <message>
        <source>Calcular &amp;TFSA</source>
        <translation>Calcular &amp;TFSA</translation>
    </message>
    <message>
        <source>Operação não permitida! <byte value="xd"/>Informe as notas ficais do produtor</source>
        <translation>¡Operación no permitida! <byte value="xd"/>Informe las notas fiscales del productor</translation>
    </message>
    <message>
        <source>Atenção! Antes de remover/adicionar Lotes no Acerto é preciso excluir as Notas relacionadas no grupo NF PJ / NFe.</source>
        <translation>¡Atención! Antes de quitar/agregar Lotes en la Liquidación es necesario eliminar las Notas relacionadas en el grupo NF PJ / NFe.</translation>
    </message>
    <message>
        <source>Operação não Permitida!<byte value="xd"/>Para Prosseguir Exclua os Adiantamentos Lançados neste Acerto.</source>
        <translation>¡Operación no Permitida!<byte value="xd"/>Para Continuar Elimine los Anticipos Registrados en esta Liquidación.</translation>
    </message>
    <message>
        <source>Operação não permitida! <byte value="xd"/> Nota Fiscal do produtor não informada!</source>
        <translation>¡Operación no permitida! <byte value="xd"/> ¡Nota Fiscal del productor no informada!</translation>
    </message>
    <message>
        <source>Operação não Permitida!<byte value="xd"/>Para Prosseguir Exclua as Devoluções Lançadas neste Acerto.</source>
        <translation>¡Operación no Permitida!<byte value="xd"/>Para Continuar Elimine las Devoluciones Registradas en esta Liquidación.</translation>
    </message>
    <message>
        <source>Deseja calcular o Desconto TFSA para a Nota de Entrada gerara no Acerto? </source>
        <translation>¿Desea calcular el Descuento TFSA para la Nota de Entrada generada en la Liquidación? </translation>
    </message>
    <message>
        <source>Deseja desfazer o Cálculo do Desconto TFSA para a Nota de Entrada gerara no Acerto? </source>
        <translation>¿Desea deshacer el Cálculo del Descuento TFSA para la Nota de Entrada generada en la Liquidación? </translation>
    </message>
    <message>
        <source>Operação não permitida! <byte value="xd"/>Existem Lotes Abatidos para este acerto!</source>
        <translation>¡Operación no permitida! <byte value="xd"/>¡Existen Lotes Faenados para este ajuste!</translation>
    </message>
    <message>
        <source>Operação não permitida! <byte value="xd"/>Existem Lotes abatidos para este acerto.</source>
        <translation>¡Operación no permitida! <byte value="xd"/>Existen Lotes faenados para este ajuste.</translation>
    </message>
    <message>
        <source>Atenção!<byte value="xd"/>Valor da Devolução Divergente!<byte value="xd"/><byte value="xd"/>Valor NF Pessoa Jurídica(+): </source>
        <translation>¡Atención!<byte value="xd"/>¡Valor de la Devolución Divergente!<byte value="xd"/><byte value="xd"/>Valor NF Persona Jurídica(+): </translation>
    </message>
    <message>
        <source>Valor Bruto do Acerto(-):</source>
        <translation>Valor Bruto del Ajuste(-):</translation>
    </message>
    <message>
        <source>Valor Devolvido(-): </source>
        <translation>Valor Devuelto(-): </translation>
    </message>
    <message>
        <source>Valor Divergente:</source>
        <translation>Valor Divergente:</translation>
    </message>
    <message>
        <source>Por favor ajuste o valor da Devolução.</source>
        <translation>Por favor ajuste el valor de la Devolución.</translation>
    </message>
    <message>
        <source>O número da nota fiscal de complemento precisa ser informado!</source>
        <translation>¡Debe informarse el número de la nota fiscal de complemento!</translation>
    </message>
    <message>
        <source>A espécie da nota fiscal de complemento precisa ser informada!</source>
        <translation>¡Debe informarse la especie de la nota fiscal de complemento!</translation>
    </message>
    <message>
        <source>A série da nota fiscal de complemento precisa ser informada!</source>
        <translation>¡Debe informarse la serie de la nota fiscal de complemento!</translation>
    </message>
    <message>
        <source>Atenção! Não existe valor para ser gerado Nota de Complemento ou Nota Própria! A somatória dos valores das notas lançadas já atingiu o valor bruto do acerto!</source>
        <translation>¡Atención! ¡No existe valor para generar Nota de Complemento o Nota Propia! ¡La suma de los valores de las notas ya alcanzó el valor bruto del ajuste!</translation>
    </message>
    <message>
        <source>Atenção! Não é possível lançar uma Nota de Complemento ou Nota Própria sem antes cadastrar uma Nota de Terceiro! </source>
        <translation>¡Atención! ¡No es posible registrar una Nota de Complemento o Nota Propia sin antes registrar una Nota de Tercero! </translation>
    </message>
    <message>
        <source>Nota Fiscal do Produtor não informada!</source>
        <translation>¡Nota Fiscal del Productor no informada!</translation>
    </message>
    <message>
        <source>Informar se a nota fiscal é PJ/NFe ou Nota Complementar !</source>
        <translation>¡Informe si la nota fiscal es PJ/NFe o Nota Complementaria !</translation>
    </message>
    <message>
        <source>Informar o número da Nota Fiscal!</source>
        <translation>¡Informe el número de la Nota Fiscal!</translation>
    </message>
    <message>
        <source>Informar a Espécie da Nota Fiscal!</source>
        <translation>¡Informe la Especie de la Nota Fiscal!</translation>
    </message>
    <message>
        <source>Informar a Série da Nota Fiscal!</source>
        <translation>¡Informe la Serie de la Nota Fiscal!</translation>
    </message>
    <message>
        <source>Informar o valor total da Nota Fiscal!</source>
        <translation>¡Informe el valor total de la Nota Fiscal!</translation>
    </message>
    <message>
        <source>A chave de acesso deve ser informada quando nota for complementar ou terceiro e espécie for NFe! </source>
        <translation>¡La clave de acceso debe informarse cuando la nota es complementaria o de tercero y la especie es NFe! </translation>
    </message>
    <message>
        <source>O CNPJ: </source>
        <translation>El CNPJ: </translation>
    </message>
    <message>
        <source> informado na chave de acesso diverge do CNPJ/CPF cadastrado na Propriedade rural ou Entidade: </source>
        <translation> informado en la clave de acceso difiere del CNPJ/CPF registrado en la Propiedad rural o Entidad: </translation>
    </message>
    <message>
        <source>Operação não permitida! Para o Tipo de Nota &quot;Terceiro Complemento&quot; é obrigatório informar a Categoria Entrada. Por favor verifique.</source>
        <translation>¡Operación no permitida! Para el Tipo de Nota &quot;Complemento de Tercero&quot; es obligatorio informar la Categoría Entrada. Por favor verifique.</translation>
    </message>
    <message>
        <source>Atenção! Categoria não localizada. Verifique se a categoria está ativa e se é uma categoria de complemento!</source>
        <translation>¡Atención! Categoría no encontrada. ¡Verifique si la categoría está activa y si es una categoría de complemento!</translation>
    </message>
    <message>
        <source>Atenção! Operação não permitida, primeiro exclua as Notas Terceiro Complemento ou Própria!</source>
        <translation>¡Atención! ¡Operación no permitida, primero excluya las Notas Complemento de Tercero o Propias!</translation>
    </message>
    <message>
        <source>Atenção! Informe os Lotes Abatidos do Acerto!</source>
        <translation>¡Atención! ¡Informe los Lotes Faenados del Ajuste!</translation>
    </message>
    <message>
        <source>Atenção! Operação não permitida a Nota Fiscal está Autorizada!</source>
        <translation>¡Atención! ¡Operación no permitida, la Nota Fiscal está Autorizada!</translation>
    </message>
    <message>
        <source>Atenção! Operação não permitida a Nota Fiscal está Cancelada!</source>
        <translation>¡Atención! ¡Operación no permitida, la Nota Fiscal está Cancelada!</translation>
    </message>
    <message>
        <source>Atenção!<byte value="xd"/>
Existem adiantamentos pendentes que não foram incluídos no acerto. Deseja continuar?</source>
        <translation>¡Atención!<byte value="xd"/>
Existen anticipos pendientes que no fueron incluidos en la liquidación. ¿Desea continuar?</translation>
    </message>
    <message>
        <source>Atenção!</source>
        <translation>¡Atención!</translation>
    </message>
    <message>
        <source>Operação não Permitida!<byte value="xd"/>Para Prosseguir Inclua os Lotes neste Acerto.</source>
        <translation>¡Operación no Permitida!<byte value="xd"/>Para Continuar Incluya los Lotes en esta Liquidación.</translation>
    </message>
    <message>
        <source>Necessário informar o acerto antes de informar a ocorrência da nota fiscal do produtor !</source>
        <translation>¡Es necesario informar la liquidación antes de informar la ocurrencia de la nota fiscal del productor !</translation>
    </message>
    <message>
        <source>Necessário informar a nota fiscal do produtor antes de informar a ocorrência !</source>
        <translation>¡Es necesario informar la nota fiscal del productor antes de informar la ocurrencia !</translation>
    </message>
    <message>
        <source>Código da Ocorrência não cadastrado!</source>
        <translation>¡Código de la Ocurrencia no registrado!</translation>
    </message>
    <message>
        <source>Data da Ocorrência não informada!</source>
        <translation>¡Fecha de la Ocurrencia no informada!</translation>
    </message>
    <message>
        <source>Código da Ocorrência não informado!</source>
        <translation>¡Código de la Ocurrencia no informado!</translation>
    </message>
    <message>
        <source>Observação da Ocorrência não informada!</source>
        <translation>¡Observación de la Ocurrencia no informada!</translation>
    </message>
    <message>
        <source>O Valor da Nota menos a Soma (Créditos menos Débitos) das Ocorrências não pode ser menor que zero!</source>
        <translation>¡El Valor de la Nota menos la Suma (Créditos menos Débitos) de las Ocurrencias no puede ser menor que cero!</translation>
    </message>
    <message>
        <source>O Valor Líquido do Acerto menos a Soma (Créditos menos Débitos) das Ocorrências não pode ser menor que zero!</source>
        <translation>¡El Valor Líquido de la Liquidación menos la Suma (Créditos menos Débitos) de las Ocurrencias no puede ser menor que cero!</translation>
    </message>
    <message>
        <source>Esta Ocorrência não pode ser excluida pois foi gerada automaticamente pelo Cálculo de Retenção IVA!</source>
        <translation>¡Esta Ocurrencia no puede ser eliminada pues fue generada automáticamente por el Cálculo de Retención IVA!</translation>
    </message>
    <message>
        <source>Ocorrência de cálculo de TFSA automático deve ser excluído através do &quot;Desfazer TFSA&quot;?</source>
        <translation>¿La Ocurrencia de cálculo de TFSA automático debe eliminarse a través de &quot;Deshacer TFSA&quot;?</translation>
    </message>
    <message>
        <source>Confirma a exclusão desta Ocorrência?</source>
        <translation>¿Confirma la eliminación de esta Ocurrencia?</translation>
    </message>
    <message>
        <source>Atenção! Operação não permitida, existe devolução lançada neste acerto. <byte value="xd"/>Para continuar exclua a devolução!</source>
        <translation>¡Atención! Operación no permitida, existe devolución registrada en esta liquidación. <byte value="xd"/>¡Para continuar elimine la devolución!</translation>
    </message>
    <message>
        <source>Necessário informar a nota fiscal do produtor antes de informar a forma de pagamento !</source>
        <translation>¡Es necesario informar la nota fiscal del productor antes de informar la forma de pago !</translation>
    </message>
    <message>
        <source>Porcentagem não deve ultrapassar a 100% !</source>
        <translation>¡El porcentaje no debe superar el 100% !</translation>
    </message>
    <message>
        <source>Valor ultrapassou o Valor Total da Nota Fiscal! </source>
        <translation>¡El valor superó el Valor Total de la Nota Fiscal! </translation>
    </message>
    <message>
        <source>Conta Contábil inválida ou não visível no Módulo Financeiro! É necessário configurá-la no cadastro de Plano de Contas! </source>
        <translation>¡Cuenta Contable inválida o no visible en el Módulo Financiero! ¡Es necesario configurarla en el registro del Plan de Cuentas! </translation>
    </message>
    <message>
        <source>Atenção! A(s) Forma(s) de Pagamento divergem da negociada na Ordem de Compra.</source>
        <translation>¡Atención! La(s) Forma(s) de Pago difieren de la negociada en la Orden de Compra.</translation>
    </message>
    <message>
        <source>Confirma a Exclusão dos Adiantamentos deste Acerto?</source>
        <translation>¿Confirma la Eliminación de los Anticipos de esta Liquidación?</translation>
    </message>
    <message>
        <source>Necessário informar a nota fiscal do produtor antes de informar o adiantamento !</source>
        <translation>¡Es necesario informar la nota fiscal del productor antes de informar el anticipo !</translation>
    </message>
    <message>
        <source>Não existe Nota de Entrada gerada para lançar Adiantamentos!</source>
        <translation>¡No existe Nota de Entrada generada para registrar Anticipos!</translation>
    </message>
    <message>
        <source>Problemas ao Incluir Adiantamento Nota de Entrada (Acerto): <byte value="xd"/></source>
        <translation>Problemas al Incluir Anticipo Nota de Entrada (Liquidación): <byte value="xd"/></translation>
    </message>
    <message>
        <source>) já foi impressa, portanto não pode ser excluída.</source>
        <translation>) ya fue impresa, por lo tanto no puede ser eliminada.</translation>
    </message>
    <message>
        <source>) já foi impressa, portanto não pode ser alterada.</source>
        <translation>) ya fue impresa, por lo tanto no puede ser modificada.</translation>
    </message>
    <message>
        <source>) está cancelada, portanto não pode ser excluída.</source>
        <translation>) está cancelada, por lo tanto no puede ser eliminada.</translation>
    </message>
    <message>
        <source>) está cancelada, portanto não pode ser alterada.</source>
        <translation>) está cancelada, por lo tanto no puede ser modificada.</translation>
    </message>
    <message>
        <source>) está denegada, portanto não pode ser excluída.</source>
        <translation>) está denegada, por lo tanto no puede ser eliminada.</translation>
    </message>
    <message>
        <source>) está denegada, portanto não pode ser alterada.</source>
        <translation>) está denegada, por lo tanto no puede ser modificada.</translation>
    </message>
    <message>
        <source>A NF de Devolução (</source>
        <translation>La NF de Devolución (</translation>
    </message>
    <message>
        <source>Necessário informar a nota fiscal do produtor antes de informar a devolução !</source>
        <translation>¡Es necesario informar la nota fiscal del productor antes de informar la devolución !</translation>
    </message>
    <message>
        <source>Categoria Devolução NF Entrada não parametrizada! Verifique em parâmetros Compra Gado Aba Faturamento - Categoria.</source>
        <translation>¡Categoría Devolución NF Entrada no parametrizada! Verifique en parámetros Compra Ganado Pestaña Facturación - Categoría.</translation>
    </message>
    <message>
        <source>Categoria Devolução NF Saída não parametrizada! Verifique em parâmetros Compra Gado Aba Faturamento - Categoria.</source>
        <translation>¡Categoría Devolución NF Salida no parametrizada! Verifique en parámetros Compra Ganado Pestaña Facturación - Categoría.</translation>
    </message>
    <message>
        <source>Natureza Operação Devolução Dentro Estado não parametrizada! Verifique em parâmetros Compra Gado Aba Faturamento - Natureza Operação.</source>
        <translation>¡Naturaleza Operación Devolución Dentro del Estado no parametrizada! Verifique en parámetros Compra Ganado Pestaña Facturación - Naturaleza Operación.</translation>
    </message>
    <message>
        <source>Natureza Operação Devolução Fora Estado não parametrizada! Verifique em parâmetros Compra Gado Aba Faturamento - Natureza Operação.</source>
        <translation>¡Naturaleza Operación Devolución Fuera del Estado no parametrizada! Verifique en parámetros Compra Ganado Pestaña Facturación - Naturaleza Operación.</translation>
    </message>
    <message>
        <source>O Pecuarista precisa ser configurado como Cliente, Verifique o Cadastro de Entidades!</source>
        <translation>¡El Ganadero debe configurarse como Cliente, Verifique el Registro de Entidades!</translation>
    </message>
    <message>
        <source>Atenção! Devolução do Tipo &quot;Valor&quot; só é permitida para Acerto de Pessoa Jurídica!</source>
        <translation>¡Atención! ¡La Devolución del Tipo &quot;Valor&quot; solo se permite para Liquidación de Persona Jurídica!</translation>
    </message>
    <message>
        <source>Atenção! Não existe valor para ser devolvido!</source>
        <translation>¡Atención! ¡No existe valor para ser devuelto!</translation>
    </message>
    <message>
        <source>Espécie não Cadastrada!</source>
        <translation>¡Especie no Registrada!</translation>
    </message>
    <message>
        <source>Atenção! Esta espécie </source>
        <translation>¡Atención! Esta especie </translation>
    </message>
    <message>
        <source> está inativado no sistema!</source>
        <translation> está inactivada en el sistema!</translation>
    </message>
    <message>
        <source>Atenção! É obrigatório informar o campo Financeiro. Por favor verifique!</source>
        <translation>¡Atención! Es obligatorio informar el campo Financiero. ¡Por favor verifique!</translation>
    </message>
    <message>
        <source>Espécie não informada!</source>
        <translation>¡Especie no informada!</translation>
    </message>
    <message>
        <source>Espécie não lançada no Recebimento de Gado. Verifique!</source>
        <translation>Especie no registrada en la Recepción de Ganado. ¡Verifique!</translation>
    </message>
    <message>
        <source>A Quantidade tem que ser maior que Zero</source>
        <translation>La Cantidad tiene que ser mayor que Cero</translation>
    </message>
    <message>
        <source>O Valor Unitário tem que ser maior que Zero</source>
        <translation>El Valor Unitario tiene que ser mayor que Cero</translation>
    </message>
</context>
<context>
    <name>TF_ItemFaturamentoDetalheJustificativaAdiantamento</name>
    <message>
        <source>É necessário informar uma justificativa contendo ao menos 3 caracteres.</source>
        <translation>Es necesario informar una justificación de al menos 3 caracteres.</translation>
    </message>
    <message>
        <source>Atenção!</source>
        <translation>¡Atención!</translation>
    </message>
    <message>
        <source>Erro ao gravar justificativa no banco de dados: </source>
        <translation>Error al grabar la justificación en la base de datos: </translation>
    </message>
</context>
<context>
    <name>TF_ItemFaturamentoDetalheNotasFiscais</name>
    <message>
        <source>Espécies que serão complementadas</source>
        <translation>Especies que serán complementadas</translation>
    </message>
    <message>
        <source>Itens</source>
        <translation>Ítems</translation>
    </message>
    <message>
        <source>Atenção! O Valor Total da Nota não confere com a soma do valor total lançado em </source>
        <translation>¡Atención! El Valor Total de la Nota no coincide con la suma del valor total registrado en </translation>
    </message>
    <message>
        <source>Verifique!</source>
        <translation>¡Verifique!</translation>
    </message>
    <message>
        <source>Atenção</source>
        <translation>Atención</translation>
    </message>
    <message>
        <source>Data da Emissão é maior do que a data de Entrada! </source>
        <translation>¡La Fecha de Emisión es mayor que la fecha de Entrada! </translation>
    </message>
</context>
<context>
    <name>TF_ItemFaturamentoDetalheNotasFiscaisEspecieComplemento</name>
    <message>
        <source>Valor Unitário</source>
        <translation>Valor Unitario</translation>
    </message>
    <message>
        <source>Valor</source>
        <translation>Valor</translation>
    </message>
    <message>
        <source>Atenção! É necessário informar a quantidade, a Categoria Informada não é de Nota de Complemento</source>
        <translation>¡Atención! Es necesario informar la cantidad, la Categoría informada no es de Nota de Complemento</translation>
    </message>
    <message>
        <source>Atenção</source>
        <translation>Atención</translation>
    </message>
</context>
<context>
    <name>TF_ItemFaturamentoDetalheSituacao</name>
    <message>
        <source>Atenção</source>
        <translation>Atención</translation>
    </message>
    <message>
        <source>Detalhes do Acerto</source>
        <translation>Detalles de la Liquidación</translation>
    </message>
    <message>
        <source>Forma</source>
        <translation>Forma</translation>
    </message>
    <message>
        <source>Espécie</source>
        <translation>Especie</translation>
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
        <source>Valor Total</source>
        <translation>Valor Total</translation>
    </message>
    <message>
        <source>Adiantamento</source>
        <translation>Anticipo</translation>
    </message>
    <message>
        <source>Ocorrências</source>
        <translation>Ocurrencias</translation>
    </message>
    <message>
        <source>Valor Líquido</source>
        <translation>Valor Líquido</translation>
    </message>
    <message>
        <source>Altera Pagamento</source>
        <translation>Modifica Pago</translation>
    </message>
    <message>
        <source>Exclui Pagamento</source>
        <translation>Excluye Pago</translation>
    </message>
    <message>
        <source>Aliquota Funrural</source>
        <translation>Alícuota Funrural</translation>
    </message>
    <message>
        <source>Alíquota Funrural: </source>
        <translation>Alícuota Funrural: </translation>
    </message>
    <message>
        <source>Operação não Permitida!<byte value="xd"/>Para Prosseguir Exclua os Adiantamentos Lançados neste Acerto.</source>
        <translation>¡Operación no Permitida!<byte value="xd"/>Para Continuar Elimine los Anticipos Registrados en esta Liquidación.</translation>
    </message>
    <message>
        <source>Operação não Permitida!<byte value="xd"/>Para Prosseguir Inclua os Lotes neste Acerto.</source>
        <translation>¡Operación no Permitida!<byte value="xd"/>Para Continuar Incluya los Lotes en esta Liquidación.</translation>
    </message>
    <message>
        <source>Confirma a Exclusão dos Adiantamentos deste Acerto?</source>
        <translation>¿Confirma la Eliminación de los Anticipos de esta Liquidación?</translation>
    </message>
    <message>
        <source>Porcentagem não deve ultrapassar a 100% !</source>
        <translation>¡El porcentaje no debe superar el 100% !</translation>
    </message>
    <message>
        <source>Conta Contábil inválida, não pertencente á empresa ou não visível no Módulo Financeiro! É necessário configurá-la no cadastro de Plano de Contas! </source>
        <translation>¡Cuenta Contable inválida, no perteneciente a la empresa o no visible en el Módulo Financiero! ¡Es necesario configurarla en el registro del Plan de Cuentas! </translation>
    </message>
    <message>
        <source>Confirma a exclusão desta Ocorrência?</source>
        <translation>¿Confirma la eliminación de esta Ocurrencia?</translation>
    </message>
    <message>
        <source>Código da Ocorrência não cadastrado!</source>
        <translation>¡Código de la Ocurrencia no registrado!</translation>
    </message>
    <message>
        <source>O Valor Líquido do Acerto menos a Soma (Créditos menos Débitos) das Ocorrências não pode ser menor que zero!</source>
        <translation>¡El Valor Líquido de la Liquidación menos la Suma (Créditos menos Débitos) de las Ocurrencias no puede ser menor que cero!</translation>
    </message>
</context>
<context>
    <name>TF_RFaturamentoEntrada</name>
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
    <message>
        <source>Atenção! Parametrizar a natureza operação de transferência!</source>
        <translation>¡Atención! ¡Parametrizar la naturaleza de operación de transferencia!</translation>
    </message>
    <message>
        <source> para abate</source>
        <translation> para faena</translation>
    </message>
    <message>
        <source> para abate conforme Nota(s) Fiscal(is)</source>
        <translation> para faena según Factura(s)</translation>
    </message>
    <message>
        <source>Não foi possível executar a impressão da(s) nota(s)!</source>
        <translation>¡No fue posible ejecutar la impresión de la(s) nota(s)!</translation>
    </message>
</context>
<context>
    <name>TF_RFaturamentoEntradaSituacao</name>
    <message>
        <source>Pesquisa assessores</source>
        <translation>Busca asesores</translation>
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

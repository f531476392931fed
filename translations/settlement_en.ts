<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="pt_BR">
<context>
    <name>DocumentosFinanceiros</name>
    <message>
        <source>1ª Via</source>
        <translation>1st Copy</translation>
    </message>
    <message>
        <source>2ª Via</source>
        <translation>2nd Copy</translation>
    </message>
    <message>
        <source>Cópia</source>
        <translation>Copy</translation>
    </message>
    <message>
        <source>Empresa</source>
        <translation>Company</translation>
    </message>
    <message>
        <source>Filial</source>
        <translation>Branch</translation>
    </message>
    <message>
        <source>Endereço</source>
        <translation>Address</translation>
    </message>
    <message>
        <source>Inscr. Est.</source>
        <translation>State Reg.</translation>
    </message>
    <message>
        <source>CNPJ</source>
        <translation>CNPJ</translation>
    </message>
    <message>
        <source>Fone/Fax</source>
        <translation>Phone/Fax</translation>
    </message>
    <message>
        <source>Vencimento</source>
        <translation>Due Date</translation>
    </message>
    <message>
        <source>Nota Promissória </source>
        <translation>Promissory Note </translation>
    </message>
    <message>
        <source>Número</source>
        <translation>Number</translation>
    </message>
    <message>
        <source>Não Negociável</source>
        <translation>Not Negotiable</translation>
    </message>
    <message>
        <source>Aos</source>
        <translation>On the</translation>
    </message>
    <message>
        <source> dia(s) do mes de </source>
        <translation> day(s) of the month of </translation>
    </message>
    <message>
        <source>pagarei </source>
        <translation>I will pay </translation>
    </message>
    <message>
        <source>por esta única via de </source>
        <translation>by this sole copy of </translation>
    </message>
    <message>
        <source>NOTA PROMISSÓRIA </source>
        <translation>PROMISSORY NOTE </translation>
    </message>
    <message>
        <source>a</source>
        <translation>to</translation>
    </message>
    <message>
        <source>CNPJ/CPF Nº </source>
        <translation>CNPJ/CPF No. </translation>
    </message>
    <message>
        <source>ou à sua ordem, a quantia de </source>
        <translation>or to their order, the sum of </translation>
    </message>
    <message>
        <source>em moeda corrente deste País.</source>
        <translation>in the legal currency of this Country.</translation>
    </message>
    <message>
        <source>Pagável em</source>
        <translation>Payable in</translation>
    </message>
    <message>
        <source>Emitente</source>
        <translation>Issuer</translation>
    </message>
    <message>
        <source>CPF/CNPJ</source>
        <translation>CPF/CNPJ</translation>
    </message>
    <message>
        <source>Não tendo sido descontada ou colocada em</source>
        <translation>If not discounted or placed for</translation>
    </message>
    <message>
        <source>cobrança em Banco, esta N.P.R. será liquidada</source>
        <translation>collection at a Bank, this R.P.N. will be settled</translation>
    </message>
    <message>
        <source>em escritório na praça de sua emissão.</source>
        <translation>at the office in the place of its issue.</translation>
    </message>
    <message>
        <source>   Nota Promissória Rural </source>
        <translation>   Rural Promissory Note </translation>
    </message>
    <message>
        <source> dia(s) del mes de </source>
        <translation> day(s) of the month of </translation>
    </message>
    <message>
        <source> por esta </source>
        <translation> by this </translation>
    </message>
    <message>
        <source>NOTA PROMISSÓRIA RURAL</source>
        <translation>RURAL PROMISSORY NOTE</translation>
    </message>
    <message>
        <source>pagaremos à </source>
        <translation>we will pay </translation>
    </message>
    <message>
        <source>ou à sua ordem na praça de </source>
        <translation>or to their order in </translation>
    </message>
    <message>
        <source>- a quantia de</source>
        <translation>- the sum of</translation>
    </message>
    <message>
        <source>a quantia de</source>
        <translation>the sum of</translation>
    </message>
    <message>
        <source>pelo valor da compra que lhe fizemos de</source>
        <translation>for the purchase we made from you of</translation>
    </message>
    <message>
        <source>Fatura Nº(s)</source>
        <translation>Invoice No(s).</translation>
    </message>
    <message>
        <source>Chave:</source>
        <translation>Key:</translation>
    </message>
    <message>
        <source>  Recibo</source>
        <translation>  Receipt</translation>
    </message>
    <message>
        <source>Valor Recebido</source>
        <translation>Amount Received</translation>
    </message>
    <message>
        <source>DECLARO, para os devidos fins de direito, ter recebido da firma</source>
        <translation>I DECLARE, for all legal purposes, to have received from the firm</translation>
    </message>
    <message>
        <source>a importância líquida de</source>
        <translation>the net amount of</translation>
    </message>
    <message>
        <source>referente ao pagamento de</source>
        <translation>for the payment of</translation>
    </message>
    <message>
        <source>relativo ao negócio de compra de gado de</source>
        <translation>concerning the cattle purchase from</translation>
    </message>
    <message>
        <source>.E.Nº </source>
        <translation>.R.No. </translation>
    </message>
    <message>
        <source>UF</source>
        <translation>State</translation>
    </message>
    <message>
        <source>Por ser verdade, firmo o presente recibo, dando ampla, geral e irrevogável quitação, nada mais tendo a receber. </source>
        <translation>In witness whereof, I sign this receipt, giving full, general and irrevocable discharge, having nothing further to receive. </translation>
    </message>
    <message>
        <source>Assinatura</source>
        <translation>Signature</translation>
    </message>
    <message>
        <source>Nome</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>CPF/CNPJ:</source>
        <translation>CPF/CNPJ:</translation>
    </message>
    <message>
        <source>Cidade</source>
        <translation>City</translation>
    </message>
    <message>
        <source> dia(s) do mês de </source>
        <translation> day(s) of the month of </translation>
    </message>
    <message>
        <source>na praça de (</source>
        <translation>in (</translation>
    </message>
    <message>
        <source>)- a quantia de</source>
        <translation>)- the sum of</translation>
    </message>
    <message>
        <source>) a quantia de</source>
        <translation>) the sum of</translation>
    </message>
    <message>
        <source>conforme Nota(s) Fiscal(is) Fatura Nº(s)</source>
        <translation>as per Invoice(s) No(s).</translation>
    </message>
    <message>
        <source>INSTRUMENTO PARTICULAR DE COMPRA E VENDA</source>
        <translation>PRIVATE INSTRUMENT OF PURCHASE AND SALE</translation>
    </message>
    <message>
        <source>DE BOVINOS PARA ABATE, QUE ENTRE SI FIRMAM</source>
        <translation>OF CATTLE FOR SLAUGHTER, SIGNED BETWEEN</translation>
    </message>
    <message>
        <source> E,</source>
        <translation> AND,</translation>
    </message>
    <message>
        <source>, brasileiro, pecuarista, inscrição estadual </source>
        <translation>, Brazilian, rancher, state registration </translation>
    </message>
    <message>
        <source>, CPF/CNPJ </source>
        <translation>, CPF/CNPJ </translation>
    </message>
    <message>
        <source>, domiciliado em </source>
        <translation>, domiciled at </translation>
    </message>
    <message>
        <source>, doravante denominado simplesmente &quot;VENDEDOR&quot;;</source>
        <translation>, hereinafter called simply &quot;SELLER&quot;;</translation>
    </message>
    <message>
        <source>, pessoa jurídica de direito privado, inscrita no CNPJ sob o nº </source>
        <translation>, a private legal entity registered under CNPJ no. </translation>
    </message>
    <message>
        <source>, estabelecida em </source>
        <translation>, established at </translation>
    </message>
    <message>
        <source>, na cidade de </source>
        <translation>, in the city of </translation>
    </message>
    <message>
        <source>, Estado de </source>
        <translation>, State of </translation>
    </message>
    <message>
        <source>, neste ato representada por seu representante legal, doravante denominada simplesmente &quot;COMPRADORA&quot;.</source>
        <translation>, herein represented by its legal representative, hereinafter called simply &quot;BUYER&quot;.</translation>
    </message>
    <message>
        <source>CAPÍTULO I - DO OBJETO</source>
        <translation>CHAPTER I - SUBJECT</translation>
    </message>
    <message>
        <source>Cláusula 1ª:</source>
        <translation>Clause 1:</translation>
    </message>
    <message>
        <source>O presente contrato tem por objeto a venda de </source>
        <translation>This contract covers the sale of </translation>
    </message>
    <message>
        <source>) cabeças de bovinos de propriedade do VENDEDOR, vacinados e livres de doenças, conforme documento veterinário anexo.</source>
        <translation>) head of cattle owned by the SELLER, vaccinated and disease-free, as per the attached veterinary document.</translation>
    </message>
    <message>
        <source>CAPÍTULO II - DO PREÇO E FORMA DE PAGAMENTO</source>
        <translation>CHAPTER II - PRICE AND PAYMENT</translation>
    </message>
    <message>
        <source>Cláusula 2ª:</source>
        <translation>Clause 2:</translation>
    </message>
    <message>
        <source>O preço total é de </source>
        <translation>The total price is </translation>
    </message>
    <message>
        <source>), representado pela(s) nota(s) fiscal(is) fatura </source>
        <translation>), represented by the invoice(s) </translation>
    </message>
    <message>
        <source>, que a COMPRADORA pagará ao VENDEDOR.</source>
        <translation>, which the BUYER will pay to the SELLER.</translation>
    </message>
    <message>
        <source>Cláusula 3ª:</source>
        <translation>Clause 3:</translation>
    </message>
    <message>
        <source>O pagamento será feito por nota promissória rural vinculada a transferência eletrônica para a conta corrente </source>
        <translation>Payment will be made by rural promissory note tied to an electronic transfer to current account </translation>
    </message>
    <message>
        <source>, agência </source>
        <translation>, branch </translation>
    </message>
    <message>
        <source>, banco </source>
        <translation>, bank </translation>
    </message>
    <message>
        <source> do VENDEDOR, servindo o comprovante da transferência como quitação.</source>
        <translation> of the SELLER, the transfer receipt serving as discharge.</translation>
    </message>
    <message>
        <source>CAPÍTULO III - DO PRAZO DO PAGAMENTO</source>
        <translation>CHAPTER III - PAYMENT TERMS</translation>
    </message>
    <message>
        <source>Cláusula 4ª:</source>
        <translation>Clause 4:</translation>
    </message>
    <message>
        <source>O pagamento será efetuado nos seguintes vencimentos: </source>
        <translation>Payment will be made on the following due dates: </translation>
    </message>
    <message>
        <source>CAPÍTULO IV - DAS DISPOSIÇÕES FINAIS</source>
        <translation>CHAPTER IV - FINAL PROVISIONS</translation>
    </message>
    <message>
        <source>Cláusula 5ª:</source>
        <translation>Clause 5:</translation>
    </message>
    <message>
        <source>Este instrumento não poderá ser endossado, transferido ou cedido sem o consentimento da outra parte.</source>
        <translation>This instrument may not be endorsed, transferred or assigned without the consent of the other party.</translation>
    </message>
    <message>
        <source>Cláusula 6ª:</source>
        <translation>Clause 6:</translation>
    </message>
    <message>
        <source>Fica eleito o foro da comarca de </source>
        <translation>The courts of </translation>
    </message>
    <message>
        <source> para dirimir as questões oriundas deste instrumento.</source>
        <translation> are chosen to settle any dispute arising from this instrument.</translation>
    </message>
    <message>
        <source>E, por estarem assim justas e contratadas, as partes assinam o presente instrumento em duas vias de igual teor e forma.</source>
        <translation>In witness whereof, the parties sign this instrument in two copies of equal content and form.</translation>
    </message>
    <message>
        <source>COMPRADORA</source>
        <translation>BUYER</translation>
    </message>
    <message>
        <source>VENDEDOR</source>
        <translation>SELLER</translation>
    </message>
    <message>
        <source>Testemunhas:</source>
        <translation>Witnesses:</translation>
    </message>
    <message>
        <source>Nome:</source>
        <translation>Name:</translation>
    </message>
    <message>
        <source>CPF:</source>
        <translation>CPF:</translation>
    </message>
    <message>
        <source>RG:</source>
        <translation>ID:</translation>
    </message>
    <message>
        <source>Nota Promissória</source>
        <translation>Promissory Note</translation>
    </message>
    <message>
        <source>Nota Promissória Rural</source>
        <translation>Rural Promissory Note</translation>
    </message>
    <message>
        <source>Recibo</source>
        <translation>Receipt</translation>
    </message>
</context>
<context>
    <name>TAcertoPecuarista</name>
    <message>
        <source>Acerto não localizado, verifique!</source>
        <translation>Settlement not found, please check!</translation>
    </message>
    <message>
        <source>Acerto não existe forma de pagamento</source>
        <translation>The settlement has no payment lines</translation>
    </message>
    <message>
        <source>Não foi encontrado documento para o acerto informado</source>
        <translation>No document was found for the given settlement</translation>
    </message>
</context>
<context>
    <name>TCF_AcrescimoPauta</name>
    <message>
        <source>Acréscimo Pauta Gado</source>
        <translation>Cattle Pauta Surcharge</translation>
    </message>
    <message>
        <source>Data</source>
        <translation>Date</translation>
    </message>
    <message>
        <source>Espécie</source>
        <translation>Species</translation>
    </message>
    <message>
        <source>Valor Acréscimo</source>
        <translation>Surcharge Value</translation>
    </message>
</context>
<context>
    <name>TCF_Bonus</name>
    <message>
        <source>Bônus</source>
        <translation>Bonus</translation>
    </message>
    <message>
        <source>Empresa</source>
        <translation>Company</translation>
    </message>
    <message>
        <source>Ordem Compra</source>
        <translation>Purchase Order</translation>
    </message>
    <message>
        <source>Bônus Fidelidade</source>
        <translation>Fidelity Bonus</translation>
    </message>
</context>
<context>
    <name>TCF_BonusDetalhe</name>
    <message>
        <source>Detalhes Bônus</source>
        <translation>Bonus Details</translation>
    </message>
    <message>
        <source>Ordem de Compra</source>
        <translation>Purchase Order</translation>
    </message>
    <message>
        <source>Bônus Fidelidade</source>
        <translation>Fidelity Bonus</translation>
    </message>
    <message>
        <source>Justificativa</source>
        <translation>Justification</translation>
    </message>
    <message>
        <source>Bônus Lote</source>
        <translation>Lot Bonus</translation>
    </message>
    <message>
        <source>Inclui</source>
        <translation>Add</translation>
    </message>
    <message>
        <source>Inclui Item na Oferta</source>
        <translation>Add Item to the Offer</translation>
    </message>
    <message>
        <source>Exclui</source>
        <translation>Delete</translation>
    </message>
    <message>
        <source>Exclui Item da Oferta</source>
        <translation>Delete Item from the Offer</translation>
    </message>
    <message>
        <source>Lote</source>
        <translation>Lot</translation>
    </message>
    <message>
        <source>Bônus Acabamento</source>
        <translation>Finish Bonus</translation>
    </message>
    <message>
        <source>Bônus Peso</source>
        <translation>Weight Bonus</translation>
    </message>
    <message>
        <source>Bônus Idade</source>
        <translation>Age Bonus</translation>
    </message>
    <message>
        <source>Bônus U.E.</source>
        <translation>E.U. Bonus</translation>
    </message>
</context>
<context>
    <name>TCF_CalculoFaturamentoEntrada</name>
    <message>
        <source>Calculo do Faturamento de Entrada</source>
        <translation>Incoming Invoicing Calculation</translation>
    </message>
    <message>
        <source>Cálculo para a Ordem de Compra</source>
        <translation>Calculation for the Purchase Order</translation>
    </message>
    <message>
        <source>Cálculo por Lote</source>
        <translation>Calculation by Lot</translation>
    </message>
    <message>
        <source>Valores Pauta</source>
        <translation>Pauta Values</translation>
    </message>
    <message>
        <source>Espécie</source>
        <translation>Species</translation>
    </message>
    <message>
        <source>Quantidade</source>
        <translation>Quantity</translation>
    </message>
    <message>
        <source>Valor Unit. Pauta</source>
        <translation>Pauta Unit Value</translation>
    </message>
    <message>
        <source>Aliquota ICMS</source>
        <translation>ICMS Rate</translation>
    </message>
    <message>
        <source>Valor Apurado</source>
        <translation>Computed Value</translation>
    </message>
    <message>
        <source>ValorTotal</source>
        <translation>TotalValue</translation>
    </message>
    <message>
        <source>ICMS Origem</source>
        <translation>Origin ICMS</translation>
    </message>
    <message>
        <source>Alíquota ICMS</source>
        <translation>ICMS Rate</translation>
    </message>
    <message>
        <source>Alíquota </source>
        <translation>Rate </translation>
    </message>
    <message>
        <source>Adiantamento</source>
        <translation>Advance</translation>
    </message>
    <message>
        <source>Total Líquido NF</source>
        <translation>Invoice Net Total</translation>
    </message>
    <message>
        <source>Valor do Romaneio</source>
        <translation>Weighing List Value</translation>
    </message>
    <message>
        <source>Atualiza Acerto com Valores da Pauta</source>
        <translation>Update Settlement with Pauta Values</translation>
    </message>
    <message>
        <source>Insere Acréscimo para a Pauta</source>
        <translation>Insert Pauta Surcharge</translation>
    </message>
    <message>
        <source>Atualiza Valores acrescentando o Valor Acréscimo</source>
        <translation>Update Values adding the Surcharge</translation>
    </message>
    <message>
        <source>Atualiza Acerto</source>
        <translation>Update Settlement</translation>
    </message>
    <message>
        <source>Insere Acréscimo</source>
        <translation>Insert Surcharge</translation>
    </message>
    <message>
        <source>Atualiza Acerto com Acréscimo</source>
        <translation>Update Settlement with Surcharge</translation>
    </message>
    <message>
        <source>% Sobre o Valor da Pauta</source>
        <translation>% Over the Pauta Value</translation>
    </message>
    <message>
        <source>&amp;Integral</source>
        <translation>&amp;Whole</translation>
    </message>
    <message>
        <source>&amp;Executa</source>
        <translation>&amp;Run</translation>
    </message>
    <message>
        <source>Cálculo do Faturamento</source>
        <translation>Invoicing Calculation</translation>
    </message>
    <message>
        <source>Valor Total</source>
        <translation>Total Value</translation>
    </message>
    <message>
        <source>Valor dos Produtos (NF)</source>
        <translation>Products Value (Invoice)</translation>
    </message>
    <message>
        <source>Subtotal</source>
        <translation>Subtotal</translation>
    </message>
    <message>
        <source>Valor </source>
        <translation>Value </translation>
    </message>
    <message>
        <source>Adiantamentos</source>
        <translation>Advances</translation>
    </message>
    <message>
        <source>Valor Líquido</source>
        <translation>Net Value</translation>
    </message>
    <message>
        <source>Valor NP</source>
        <translation>Promissory Note Value</translation>
    </message>
    <message>
        <source>Atualiza Acerto com Valores Calculados</source>
        <translation>Update Settlement with Calculated Values</translation>
    </message>
    <message>
        <source>Pagamento</source>
        <translation>Payment</translation>
    </message>
    <message>
        <source>Forma</source>
        <translation>Method</translation>
    </message>
    <message>
        <source>Porcentagem</source>
        <translation>Percentage</translation>
    </message>
    <message>
        <source>Vencimento</source>
        <translation>Due Date</translation>
    </message>
    <message>
        <source>Valor</source>
        <translation>Value</translation>
    </message>
    <message>
        <source>Imprimir Nota Promissória</source>
        <translation>Print Promissory Note</translation>
    </message>
    <message>
        <source>Altera Item da Oferta</source>
        <translation>Change Offer Item</translation>
    </message>
    <message>
        <source>Exclui Item da Oferta</source>
        <translation>Delete Offer Item</translation>
    </message>
    <message>
        <source>Imprime Forma Pagamento</source>
        <translation>Print Payment Method</translation>
    </message>
</context>
<context>
    <name>TCF_ConsultaCarcacas</name>
    <message>
        <source>Espécie</source>
        <translation>Species</translation>
    </message>
    <message>
        <source>Número</source>
        <translation>Number</translation>
    </message>
    <message>
        <source>Peso 1</source>
        <translation>Weight 1</translation>
    </message>
    <message>
        <source>Peso2</source>
        <translation>Weight2</translation>
    </message>
    <message>
        <source>Total</source>
        <translation>Total</translation>
    </message>
    <message>
        <source>Tipificacao</source>
        <translation>Typification</translation>
    </message>
    <message>
        <source>Qualidade</source>
        <translation>Quality</translation>
    </message>
    <message>
        <source>Classificação</source>
        <translation>Classification</translation>
    </message>
    <message>
        <source>Carcaça 1</source>
        <translation>Carcass 1</translation>
    </message>
    <message>
        <source>Carcaça 2</source>
        <translation>Carcass 2</translation>
    </message>
    <message>
        <source>Consulta Classificação das Carcaças</source>
        <translation>Carcass Classification Inquiry</translation>
    </message>
</context>
<context>
    <name>TCF_DetalheAcertoFormaPagamento</name>
    <message>
        <source>Detalhes da Forma de Pagamento</source>
        <translation>Payment Method Details</translation>
    </message>
    <message>
        <source>Forma Pagamento</source>
        <translation>Payment Method</translation>
    </message>
    <message>
        <source>Pesquisa Forma Pagamento</source>
        <translation>Search Payment Method</translation>
    </message>
    <message>
        <source>Vencimento</source>
        <translation>Due Date</translation>
    </message>
    <message>
        <source>Espécie Título</source>
        <translation>Title Type</translation>
    </message>
    <message>
        <source>Porcentagem</source>
        <translation>Percentage</translation>
    </message>
    <message>
        <source>Valor</source>
        <translation>Amount</translation>
    </message>
    <message>
        <source>Empenho</source>
        <translation>Commitment</translation>
    </message>
    <message>
        <source>Pesquisa Empenho</source>
        <translation>Search Commitment</translation>
    </message>
</context>
<context>
    <name>TCF_DetalhesAcrescimoPauta</name>
    <message>
        <source>Detalhes Acréscimo Pauta</source>
        <translation>Pauta Surcharge Details</translation>
    </message>
    <message>
        <source>Espécie</source>
        <translation>Species</translation>
    </message>
    <message>
        <source>Valor Acréscimo</source>
        <translation>Surcharge Value</translation>
    </message>
</context>
<context>
    <name>TCF_FaturamentoDetalhe</name>
    <message>
        <source>Data</source>
        <translation>Date</translation>
    </message>
    <message>
        <source>Pecuarista</source>
        <translation>Rancher</translation>
    </message>
    <message>
        <source>Inscrição Produtor</source>
        <translation>Producer Registration</translation>
    </message>
    <message>
        <source>Valor Total</source>
        <translation>Total Value</translation>
    </message>
    <message>
        <source>Emitente</source>
        <translation>Issuer</translation>
    </message>
    <message>
        <source>Tipo</source>
        <translation>Type</translation>
    </message>
    <message>
        <source>Esp.</source>
        <translation>Kind</translation>
    </message>
    <message>
        <source>Série</source>
        <translation>Series</translation>
    </message>
    <message>
        <source>Documento</source>
        <translation>Document</translation>
    </message>
    <message>
        <source>Situação</source>
        <translation>Status</translation>
    </message>
    <message>
        <source>Categoria</source>
        <translation>Category</translation>
    </message>
    <message>
        <source>Emissão</source>
        <translation>Issue</translation>
    </message>
    <message>
        <source>Movimento</source>
        <translation>Movement</translation>
    </message>
    <message>
        <source>Detalhes do Faturamento de Entrada</source>
        <translation>Incoming Invoicing Details</translation>
    </message>
    <message>
        <source>&amp;Detalhes</source>
        <translation>&amp;Details</translation>
    </message>
    <message>
        <source>Detalhes da Ordem de Compra</source>
        <translation>Purchase Order Details</translation>
    </message>
    <message>
        <source>&amp;Adiciona</source>
        <translation>&amp;Add</translation>
    </message>
    <message>
        <source>Novo Acerto</source>
        <translation>New Settlement</translation>
    </message>
    <message>
        <source>&amp;Modifica</source>
        <translation>&amp;Modify</translation>
    </message>
    <message>
        <source>Altera Acerto</source>
        <translation>Alter Settlement</translation>
    </message>
    <message>
        <source>&amp;Exclui</source>
        <translation>&amp;Delete</translation>
    </message>
    <message>
        <source>Exclui Acerto</source>
        <translation>Delete Settlement</translation>
    </message>
    <message>
        <source>&amp;Imprime</source>
        <translation>&amp;Print</translation>
    </message>
    <message>
        <source>Documentos Financeiros</source>
        <translation>Financial Documents</translation>
    </message>
    <message>
        <source>&amp;Encerrar</source>
        <translation>&amp;Close</translation>
    </message>
    <message>
        <source>Encerra Acerto</source>
        <translation>Close Settlement</translation>
    </message>
    <message>
        <source>e&amp;Doc</source>
        <translation>e&amp;Doc</translation>
    </message>
    <message>
        <source>Abrir gerenciador eDoc</source>
        <translation>Open eDoc manager</translation>
    </message>
    <message>
        <source>&amp;Bônus</source>
        <translation>&amp;Bonus</translation>
    </message>
    <message>
        <source>e-&amp;Mail</source>
        <translation>e-&amp;Mail</translation>
    </message>
    <message>
        <source>Enviar Acerto Pecuarista por e-mail</source>
        <translation>Send Settlement to the Rancher by e-mail</translation>
    </message>
    <message>
        <source>&amp;Parâmetros</source>
        <translation>&amp;Parameters</translation>
    </message>
    <message>
        <source>Atalhos</source>
        <translation>Shortcuts</translation>
    </message>
    <message>
        <source>Número</source>
        <translation>Number</translation>
    </message>
    <message>
        <source>Assessor Pecuário</source>
        <translation>Cattle Adviser</translation>
    </message>
    <message>
        <source>Propriedade Rural</source>
        <translation>Rural Property</translation>
    </message>
    <message>
        <source>Cidade</source>
        <translation>City</translation>
    </message>
    <message>
        <source>KM Asfalto</source>
        <translation>KM Paved</translation>
    </message>
    <message>
        <source>Abertura</source>
        <translation>Opening</translation>
    </message>
    <message>
        <source>Fechamento</source>
        <translation>Closing</translation>
    </message>
    <message>
        <source>Aprovação</source>
        <translation>Approval</translation>
    </message>
    <message>
        <source>Categoria Entrada</source>
        <translation>Entry Category</translation>
    </message>
    <message>
        <source>Consulta Categoria Entrada</source>
        <translation>Look up Entry Category</translation>
    </message>
    <message>
        <source>Meio Pagamento SEFAZ</source>
        <translation>SEFAZ Payment Means</translation>
    </message>
    <message>
        <source>Descrição Meio Pagamento</source>
        <translation>Payment Means Description</translation>
    </message>
    <message>
        <source>Data Emissão</source>
        <translation>Issue Date</translation>
    </message>
    <message>
        <source>Previdência</source>
        <translation>Social Security</translation>
    </message>
    <message>
        <source>NF de Terceiros (NFe, NF Modelo 1, NFPe)</source>
        <translation>Third-party Invoice (NFe, NF Model 1, NFPe)</translation>
    </message>
    <message>
        <source>Faturamentos</source>
        <translation>Invoicings</translation>
    </message>
    <message>
        <source>Legenda</source>
        <translation>Legend</translation>
    </message>
    <message>
        <source>Encerrados</source>
        <translation>Closed</translation>
    </message>
    <message>
        <source>Não Encerados</source>
        <translation>Not Closed</translation>
    </message>
    <message>
        <source>Cancelados</source>
        <translation>Cancelled</translation>
    </message>
    <message>
        <source>Notas Fiscais</source>
        <translation>Invoices</translation>
    </message>
    <message>
        <source>KM Terra</source>
        <translation>KM Dirt Road</translation>
    </message>
    <message>
        <source>KM Total</source>
        <translation>KM Total</translation>
    </message>
    <message>
        <source>Data Entrada</source>
        <translation>Entry Date</translation>
    </message>
    <message>
        <source>Mod.</source>
        <translation>Mod.</translation>
    </message>
    <message>
        <source>Modo</source>
        <translation>Mode</translation>
    </message>
    <message>
        <source>Criação</source>
        <translation>Created</translation>
    </message>
</context>
<context>
    <name>TCF_FaturamentoDetalheDesconto</name>
    <message>
        <source>Parâmetros para o Acerto</source>
        <translation>Settlement Parameters</translation>
    </message>
    <message>
        <source>&amp;Ok</source>
        <translation>&amp;Ok</translation>
    </message>
    <message>
        <source>Confirma o lançamento do adiantamento</source>
        <translation>Confirm the advance entry</translation>
    </message>
    <message>
        <source>Adiantamentos - Ordem de Compra</source>
        <translation>Advances - Purchase Order</translation>
    </message>
    <message>
        <source>Chave Título Pagar</source>
        <translation>Payable Key</translation>
    </message>
    <message>
        <source>Conta Contábil</source>
        <translation>Ledger Account</translation>
    </message>
    <message>
        <source>Valor</source>
        <translation>Value</translation>
    </message>
    <message>
        <source>Ressarcimento em Aberto</source>
        <translation>Open Reimbursement</translation>
    </message>
    <message>
        <source>Tipo</source>
        <translation>Type</translation>
    </message>
    <message>
        <source>&amp;Adiciona</source>
        <translation>&amp;Add</translation>
    </message>
    <message>
        <source>&amp;Remove</source>
        <translation>&amp;Remove</translation>
    </message>
    <message>
        <source>Adiantamentos - Nota Fiscal de Entrada</source>
        <translation>Advances - Incoming Note</translation>
    </message>
    <message>
        <source>Despesa</source>
        <translation>Expense</translation>
    </message>
    <message>
        <source>Adiantamento de ICMS</source>
        <translation>ICMS Advance</translation>
    </message>
    <message>
        <source>Adiantamento de Compra</source>
        <translation>Purchase Advance</translation>
    </message>
</context>
<context>
    <name>TCF_FaturamentoEntrada</name>
    <message>
        <source>Nº OC</source>
        <translation>PO No.</translation>
    </message>
    <message>
        <source>Data</source>
        <translation>Date</translation>
    </message>
    <message>
        <source>Data Abate</source>
        <translation>Slaughter Date</translation>
    </message>
    <message>
        <source>Pecuarista</source>
        <translation>Rancher</translation>
    </message>
    <message>
        <source>Comprador</source>
        <translation>Buyer</translation>
    </message>
    <message>
        <source>Valor Total Compra</source>
        <translation>Purchase Total Value</translation>
    </message>
    <message>
        <source>Valor Total Acerto</source>
        <translation>Settlement Total Value</translation>
    </message>
    <message>
        <source>Faturamento de Entrada</source>
        <translation>Incoming Invoicing</translation>
    </message>
    <message>
        <source>&amp;Detalhe</source>
        <translation>&amp;Detail</translation>
    </message>
    <message>
        <source>&amp;Carcaças</source>
        <translation>&amp;Carcasses</translation>
    </message>
    <message>
        <source>Total Ordem de Compra</source>
        <translation>Purchase Order Total</translation>
    </message>
    <message>
        <source>Bois</source>
        <translation>Steers</translation>
    </message>
    <message>
        <source>Vacas</source>
        <translation>Cows</translation>
    </message>
    <message>
        <source>Legenda</source>
        <translation>Legend</translation>
    </message>
    <message>
        <source>Pendente</source>
        <translation>Pending</translation>
    </message>
    <message>
        <source>Faturada</source>
        <translation>Invoiced</translation>
    </message>
    <message>
        <source>Impressa</source>
        <translation>Printed</translation>
    </message>
    <message>
        <source>Cancelada/Denegada</source>
        <translation>Cancelled/Denied</translation>
    </message>
    <message>
        <source>Visualizar Todos</source>
        <translation>View All</translation>
    </message>
    <message>
        <source>Atalhos</source>
        <translation>Shortcuts</translation>
    </message>
</context>
<context>
    <name>TCF_FaturamentoEntradaAtalhos</name>
    <message>
        <source>Atalhos para o Faturamento de Entrada</source>
        <translation>Shortcuts for Incoming Invoicing</translation>
    </message>
    <message>
        <source>&amp;Visualiza Todos os Registros</source>
        <translation>&amp;View All Records</translation>
    </message>
    <message>
        <source>&amp;Insere Acerto Real</source>
        <translation>&amp;Insert Real Settlement</translation>
    </message>
    <message>
        <source>&amp;Recalcular Acerto sobre a Pauta</source>
        <translation>&amp;Recalculate Settlement on the Official Price List</translation>
    </message>
    <message>
        <source>Visualiza &amp;Alíquota </source>
        <translation>View &amp;Rate of </translation>
    </message>
    <message>
        <source>&amp;Utilizar 2.3 para a Alíquota </source>
        <translation>&amp;Use 2.3 for the Rate of </translation>
    </message>
    <message>
        <source>&amp;Utilizar 2.2 para Alíquota Funrural</source>
        <translation>&amp;Use 2.2 for the Funrural Rate</translation>
    </message>
</context>
<context>
    <name>TCF_ItemFaturamentoDetalhe</name>
    <message>
        <source>Detalhe do Acerto</source>
        <translation>Settlement Detail</translation>
    </message>
    <message>
        <source>Data</source>
        <translation>Date</translation>
    </message>
    <message>
        <source>Pecuarista</source>
        <translation>Rancher</translation>
    </message>
    <message>
        <source>Propriedade</source>
        <translation>Property</translation>
    </message>
    <message>
        <source>Calc. FUNDEPEC</source>
        <translation>Calc. FUNDEPEC</translation>
    </message>
    <message>
        <source>Calcular &amp;TFSA</source>
        <translation>Compute &amp;TFSA</translation>
    </message>
    <message>
        <source>Alíquota Funrural</source>
        <translation>Funrural Rate</translation>
    </message>
    <message>
        <source>Totais</source>
        <translation>Totals</translation>
    </message>
    <message>
        <source>Valor Negociado (+)</source>
        <translation>Negotiated Value (+)</translation>
    </message>
    <message>
        <source>ICMS Origem (+)</source>
        <translation>Origin ICMS (+)</translation>
    </message>
    <message>
        <source>Bônus Qualidade (+)</source>
        <translation>Quality Bonus (+)</translation>
    </message>
    <message>
        <source>Bônus Fidelidade (+)</source>
        <translation>Loyalty Bonus (+)</translation>
    </message>
    <message>
        <source>Incentivo Precoce (+)</source>
        <translation>Early-Steer Incentive (+)</translation>
    </message>
    <message>
        <source>Custo Total</source>
        <translation>Total Cost</translation>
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
        <translation>Net Total</translation>
    </message>
    <message>
        <source>Adiantamento (-)</source>
        <translation>Advance (-)</translation>
    </message>
    <message>
        <source>Total Pagar</source>
        <translation>Total Payable</translation>
    </message>
    <message>
        <source>Lotes Abatidos</source>
        <translation>Slaughtered Lots</translation>
    </message>
    <message>
        <source>Inclui Item na Oferta</source>
        <translation>Add Item to Offer</translation>
    </message>
    <message>
        <source>Exclui Item da Oferta</source>
        <translation>Remove Item from Offer</translation>
    </message>
    <message>
        <source>Lote</source>
        <translation>Lot</translation>
    </message>
    <message>
        <source>Data Abate</source>
        <translation>Slaughter Date</translation>
    </message>
    <message>
        <source>Espécie</source>
        <translation>Species</translation>
    </message>
    <message>
        <source>Quantidade</source>
        <translation>Quantity</translation>
    </message>
    <message>
        <source>&amp;Adiciona</source>
        <translation>&amp;Add</translation>
    </message>
    <message>
        <source>&amp;Exclui</source>
        <translation>&amp;Delete</translation>
    </message>
    <message>
        <source>NF de Terceiros (NFe, NF Modelo 1, NFPe) / NFe Própria</source>
        <translation>Third-party Invoice (NFe, NF Model 1, NFPe) / Own NFe</translation>
    </message>
    <message>
        <source>Inclui NF PJ / NFe</source>
        <translation>Add NF PJ / NFe</translation>
    </message>
    <message>
        <source>Exclui NF PJ / NFe</source>
        <translation>Remove NF PJ / NFe</translation>
    </message>
    <message>
        <source>Tipo Nota</source>
        <translation>Note Type</translation>
    </message>
    <message>
        <source>Nota Fiscal</source>
        <translation>Invoice</translation>
    </message>
    <message>
        <source>Série</source>
        <translation>Series</translation>
    </message>
    <message>
        <source>Situação</source>
        <translation>Status</translation>
    </message>
    <message>
        <source>% ICMS</source>
        <translation>% ICMS</translation>
    </message>
    <message>
        <source>Base de Cálculo</source>
        <translation>Tax Base</translation>
    </message>
    <message>
        <source>Valor Total</source>
        <translation>Total Value</translation>
    </message>
    <message>
        <source>Nota</source>
        <translation>Note</translation>
    </message>
    <message>
        <source>Complemento</source>
        <translation>Complement</translation>
    </message>
    <message>
        <source>Pagamento</source>
        <translation>Payment</translation>
    </message>
    <message>
        <source>Adiantamentos</source>
        <translation>Advances</translation>
    </message>
    <message>
        <source>Ocorrências</source>
        <translation>Occurrences</translation>
    </message>
    <message>
        <source>Devoluções</source>
        <translation>Returns</translation>
    </message>
    <message>
        <source>Operação configurada para não gerar Financeiro</source>
        <translation>Operation set up to generate no financial records</translation>
    </message>
    <message>
        <source>Demonstrativo de ICMS</source>
        <translation>ICMS Statement</translation>
    </message>
    <message>
        <source>Cidade</source>
        <translation>City</translation>
    </message>
    <message>
        <source>Documento</source>
        <translation>Document</translation>
    </message>
    <message>
        <source>Documentos Referenciados</source>
        <translation>Referenced Documents</translation>
    </message>
    <message>
        <source>Inclui Nota do Produtor</source>
        <translation>Add Producer&apos;s Note</translation>
    </message>
    <message>
        <source>Exclui Nota do Produtor</source>
        <translation>Remove Producer&apos;s Note</translation>
    </message>
    <message>
        <source>Data Emissão</source>
        <translation>Issue Date</translation>
    </message>
    <message>
        <source>Base ICMS</source>
        <translation>ICMS Base</translation>
    </message>
    <message>
        <source>ICMS</source>
        <translation>ICMS</translation>
    </message>
    <message>
        <source>Atalhos</source>
        <translation>Shortcuts</translation>
    </message>
    <message>
        <source>Inclui Pagamento</source>
        <translation>Add Payment</translation>
    </message>
    <message>
        <source>Altera Pagamento</source>
        <translation>Change Payment</translation>
    </message>
    <message>
        <source>Exclui Pagamento</source>
        <translation>Delete Payment</translation>
    </message>
    <message>
        <source>Disponibilidade Caixa</source>
        <translation>Cash Availability</translation>
    </message>
    <message>
        <source>Forma</source>
        <translation>Method</translation>
    </message>
    <message>
        <source>Porcentagem</source>
        <translation>Percentage</translation>
    </message>
    <message>
        <source>Vencimento</source>
        <translation>Due Date</translation>
    </message>
    <message>
        <source>Valor Bruto</source>
        <translation>Gross Amount</translation>
    </message>
    <message>
        <source>Adiantamento</source>
        <translation>Advance</translation>
    </message>
    <message>
        <source>Devolução</source>
        <translation>Return</translation>
    </message>
    <message>
        <source>Valor Líquido</source>
        <translation>Net Amount</translation>
    </message>
    <message>
        <source>Caixa Disponível</source>
        <translation>Available Cash</translation>
    </message>
    <message>
        <source>Status Cx</source>
        <translation>Cash Status</translation>
    </message>
    <message>
        <source>&amp;Modifica</source>
        <translation>&amp;Change</translation>
    </message>
    <message>
        <source>Inclui Ocorrência</source>
        <translation>Add Occurrence</translation>
    </message>
    <message>
        <source>Exclui Ocorrência</source>
        <translation>Delete Occurrence</translation>
    </message>
    <message>
        <source>Código</source>
        <translation>Code</translation>
    </message>
    <message>
        <source>Descrição</source>
        <translation>Description</translation>
    </message>
    <message>
        <source>Tipo</source>
        <translation>Type</translation>
    </message>
    <message>
        <source>Observação</source>
        <translation>Remark</translation>
    </message>
    <message>
        <source>Valor</source>
        <translation>Amount</translation>
    </message>
    <message>
        <source>Exclui Adiantamentos</source>
        <translation>Delete Advances</translation>
    </message>
    <message>
        <source>Conta Contábil</source>
        <translation>Ledger Account</translation>
    </message>
    <message>
        <source>Inclui Adiantamento</source>
        <translation>Add Advance</translation>
    </message>
    <message>
        <source>Altera Ocorrência</source>
        <translation>Change Occurrence</translation>
    </message>
    <message>
        <source>Financeiro</source>
        <translation>Financial</translation>
    </message>
    <message>
        <source>Inclui Devolução</source>
        <translation>Add Return</translation>
    </message>
    <message>
        <source>Altera Devolução</source>
        <translation>Change Return</translation>
    </message>
    <message>
        <source>Exclui Devolução</source>
        <translation>Delete Return</translation>
    </message>
    <message>
        <source>Un. Medida</source>
        <translation>Unit</translation>
    </message>
    <message>
        <source>Valor Un.</source>
        <translation>Unit Value</translation>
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
        <translation>Settlement Advance Justification</translation>
    </message>
    <message>
        <source>C&amp;onfirmar</source>
        <translation>C&amp;onfirm</translation>
    </message>
    <message>
        <source>Confirma gravação da justificativa</source>
        <translation>Confirms saving the justification</translation>
    </message>
    <message>
        <source>&amp;Cancelar</source>
        <translation>&amp;Cancel</translation>
    </message>
</context>
<context>
    <name>TCF_ItemFaturamentoDetalheNotasFiscais</name>
    <message>
        <source>Detalhes do Acerto - Notas Fiscais</source>
        <translation>Settlement Details - Invoices</translation>
    </message>
    <message>
        <source>Tipo Nota</source>
        <translation>Note Type</translation>
    </message>
    <message>
        <source>Terceiro</source>
        <translation>Third party</translation>
    </message>
    <message>
        <source>Terceiro Complemento</source>
        <translation>Third-party Complement</translation>
    </message>
    <message>
        <source>Própria</source>
        <translation>Own</translation>
    </message>
    <message>
        <source>Categoria Entrada</source>
        <translation>Entry Category</translation>
    </message>
    <message>
        <source>Categoria Complemento</source>
        <translation>Complement Category</translation>
    </message>
    <message>
        <source>Modelo</source>
        <translation>Model</translation>
    </message>
    <message>
        <source>Nota Fiscal</source>
        <translation>Invoice</translation>
    </message>
    <message>
        <source>Pesquisa nota fiscal de produtor</source>
        <translation>Search producer&apos;s invoice</translation>
    </message>
    <message>
        <source>Espécie</source>
        <translation>Species</translation>
    </message>
    <message>
        <source>Série</source>
        <translation>Series</translation>
    </message>
    <message>
        <source>Chave de Acesso</source>
        <translation>Access Key</translation>
    </message>
    <message>
        <source>Data Emissão</source>
        <translation>Issue Date</translation>
    </message>
    <message>
        <source>Data Entrada</source>
        <translation>Entry Date</translation>
    </message>
    <message>
        <source>Base de Cálculo</source>
        <translation>Tax Base</translation>
    </message>
    <message>
        <source>% ICMS</source>
        <translation>% ICMS</translation>
    </message>
    <message>
        <source>Valor Total</source>
        <translation>Total Value</translation>
    </message>
    <message>
        <source>Observação NF-e</source>
        <translation>NF-e Remarks</translation>
    </message>
    <message>
        <source>Espécies que serão complementadas</source>
        <translation>Species to be complemented</translation>
    </message>
    <message>
        <source>Adiciona</source>
        <translation>Add</translation>
    </message>
    <message>
        <source>Novo Acerto</source>
        <translation>New Settlement</translation>
    </message>
    <message>
        <source>Altera</source>
        <translation>Alter</translation>
    </message>
    <message>
        <source>Altera Acerto</source>
        <translation>Alter Settlement</translation>
    </message>
    <message>
        <source>Exclui</source>
        <translation>Delete</translation>
    </message>
    <message>
        <source>Exclui Acerto</source>
        <translation>Delete Settlement</translation>
    </message>
    <message>
        <source>Descrição</source>
        <translation>Description</translation>
    </message>
    <message>
        <source>Quantidade</source>
        <translation>Quantity</translation>
    </message>
    <message>
        <source>Valor Unitário</source>
        <translation>Unit Value</translation>
    </message>
</context>
<context>
    <name>TCF_ItemFaturamentoDetalheNotasFiscaisEspecieComplemento</name>
    <message>
        <source>Detalhes do Acerto - Notas Fiscais - Espécie Complementadas</source>
        <translation>Settlement Details - Invoices - Complemented Species</translation>
    </message>
    <message>
        <source>Espécie</source>
        <translation>Species</translation>
    </message>
    <message>
        <source>Quantidade</source>
        <translation>Quantity</translation>
    </message>
    <message>
        <source>Valor Unitário</source>
        <translation>Unit Value</translation>
    </message>
    <message>
        <source>Valor Total</source>
        <translation>Total Value</translation>
    </message>
</context>
<context>
    <name>TCF_OrdemCompra</name>
    <message>
        <source>Empresa</source>
        <translation>Company</translation>
    </message>
    <message>
        <source>&amp;Fechar</source>
        <translation>&amp;Close</translation>
    </message>
    <message>
        <source>&amp;Cancelar</source>
        <translation>&amp;Cancel</translation>
    </message>
    <message>
        <source>C&amp;alcular</source>
        <translation>C&amp;alculate</translation>
    </message>
    <message>
        <source>A&amp;provar</source>
        <translation>A&amp;pprove</translation>
    </message>
</context>
<context>
    <name>TCF_RFaturamentoEntrada</name>
    <message>
        <source>Imprime Documentos Financeiros</source>
        <translation>Print Financial Documents</translation>
    </message>
    <message>
        <source>Documento</source>
        <translation>Document</translation>
    </message>
    <message>
        <source>Nota Promissória</source>
        <translation>Promissory Note</translation>
    </message>
    <message>
        <source>Nota Promissória Rural</source>
        <translation>Rural Promissory Note</translation>
    </message>
    <message>
        <source>Recibo</source>
        <translation>Receipt</translation>
    </message>
    <message>
        <source>Emitente</source>
        <translation>Issuer</translation>
    </message>
    <message>
        <source>Pesquisa Emitente</source>
        <translation>Search Issuer</translation>
    </message>
    <message>
        <source>Gerar N.P.R. com Contrato</source>
        <translation>Generate R.P.N. with Contract</translation>
    </message>
    <message>
        <source>O Código selecionado não é um funcionário válido! </source>
        <translation>The selected Code is not a valid employee! </translation>
    </message>
</context>
<context>
    <name>TF_AcrescimoPauta</name>
    <message>
        <source>Já existe acréscimo para esta espécie nesta data!</source>
        <translation>This species already has a surcharge on this date!</translation>
    </message>
</context>
<context>
    <name>TF_Bonus</name>
    <message>
        <source>É necessário informar a justificativa! </source>
        <translation>The justification must be entered! </translation>
    </message>
</context>
<context>
    <name>TF_BonusDetalhe</name>
    <message>
        <source>É necessário informar a justificativa! </source>
        <translation>The justification must be entered! </translation>
    </message>
    <message>
        <source>Deseja excluir registro?</source>
        <translation>Delete the record?</translation>
    </message>
</context>
<context>
    <name>TF_CalculoFaturamentoEntrada</name>
    <message>
        <source>Alíquota </source>
        <translation>Rate </translation>
    </message>
    <message>
        <source>Valor </source>
        <translation>Value </translation>
    </message>
    <message>
        <source>Digite o Percentual!</source>
        <translation>Type the Percentage!</translation>
    </message>
    <message>
        <source>Execute o cálculo antes de atualizar o acerto!</source>
        <translation>Run the calculation before updating the settlement!</translation>
    </message>
    <message>
        <source>Nenhum valor de pauta encontrado para o acerto!</source>
        <translation>No pauta value found for the settlement!</translation>
    </message>
    <message>
        <source>Conta Contábil inválida, não pertencente á empresa ou não visível no Módulo Financeiro! É necessário configurá-la no cadastro de Plano de Contas! </source>
        <translation>Invalid ledger account, not of the company or not visible in the Financial Module! It must be set up in the Chart of Accounts! </translation>
    </message>
</context>
<context>
    <name>TF_DetalheAcertoFormaPagamento</name>
    <message>
        <source>Conta Contábil</source>
        <translation>Ledger Account</translation>
    </message>
    <message>
        <source>Empenho</source>
        <translation>Commitment</translation>
    </message>
    <message>
        <source>Empenho Desativado!!</source>
        <translation>Commitment Deactivated!!</translation>
    </message>
    <message>
        <source>Empenho não ativado para Financeiro!!</source>
        <translation>Commitment not enabled for Finance!!</translation>
    </message>
</context>
<context>
    <name>TF_DetalheAcertoFormaPagamentoSituacao</name>
    <message>
        <source>Porcentagem não deve ultrapassar a 100% !</source>
        <translation>The percentage must not exceed 100% !</translation>
    </message>
</context>
<context>
    <name>TF_FaturamentoDetalhe</name>
    <message>
        <source>Funcionário sem permissão para esta Operação!</source>
        <translation>Employee without permission for this Operation!</translation>
    </message>
    <message>
        <source>&amp;Liberar</source>
        <translation>&amp;Release</translation>
    </message>
    <message>
        <source>&amp;Encerrar</source>
        <translation>&amp;Close</translation>
    </message>
    <message>
        <source>Libera Acerto</source>
        <translation>Release Settlement</translation>
    </message>
    <message>
        <source>Encerra Acerto</source>
        <translation>Close Settlement</translation>
    </message>
    <message>
        <source>Atenção! Informe a Categoria de Entrada!</source>
        <translation>Attention! Enter the Entry Category!</translation>
    </message>
    <message>
        <source>Atenção</source>
        <translation>Attention</translation>
    </message>
    <message>
        <source>Atenção! Essa Ordem de Compra possui Notas do Produtor com divergência de valor na Base e Valor de ICMS! A soma dos valores dos itens não conferem com a nota! Por favor, verifique!</source>
        <translation>Attention! This Purchase Order has Producer Notes whose ICMS Base and Value diverge! The items&apos; values do not add up to the note! Please check!</translation>
    </message>
    <message>
        <source>ATENÇÃO! O CNPJ do Pecuarista não está ativo. Por favor, verifique e tente novamente.</source>
        <translation>ATTENTION! The Rancher&apos;s CNPJ is not active. Please check and try again.</translation>
    </message>
    <message>
        <source>ATENÇÃO! Não foi possível verificar o status do CNPJ. Algum problema de conexão ocorreu. Por favor, tente novamente mais tarde.</source>
        <translation>ATTENTION! The CNPJ status could not be checked. A connection problem occurred. Please try again later.</translation>
    </message>
    <message>
        <source>Atenção!<byte value="xd"/>Antes de Excluir este Acerto é necessário excluir os Lotes Abatidos relacionados a este Acerto.</source>
        <translation>Attention!<byte value="xd"/>Before deleting this Settlement, delete the Slaughtered Lots related to it.</translation>
    </message>
    <message>
        <source>Esta Ordem de Compra está marcada como Transferência. Confirma esta Operação?</source>
        <translation>This Purchase Order is marked as a Transfer. Confirm this Operation?</translation>
    </message>
    <message>
        <source>ATENÇÃO: Informar a Espécie Transferência no cadastro de Parâmetro Compra de Gado, na aba geral </source>
        <translation>ATTENTION: Enter the Transfer Species in the Cattle Purchase Parameters, general tab </translation>
    </message>
    <message>
        <source>ATENÇÃO: Informar o Empenho Transferência no cadastro de Parâmetro Compra de Gado, na aba geral </source>
        <translation>ATTENTION: Enter the Transfer Commitment in the Cattle Purchase Parameters, general tab </translation>
    </message>
    <message>
        <source>É necessário cadastrar o Pecuarista como Fornecedor! </source>
        <translation>The Rancher must be registered as a Supplier! </translation>
    </message>
    <message>
        <source>ATENÇÃO: Esta Ordem de Compra possui Adiantamento e o(s) Acerto(s) não possui(em). Deseja Cancelar?</source>
        <translation>ATTENTION: This Purchase Order has an Advance and its Settlement(s) do not. Cancel them?</translation>
    </message>
    <message>
        <source>Erro ao gerar o Item da Nota de Entrada: </source>
        <translation>Error generating the Incoming Note Item: </translation>
    </message>
    <message>
        <source>Erro ao gerar a Tributação Nota de Entrada: </source>
        <translation>Error generating the Incoming Note Taxes: </translation>
    </message>
    <message>
        <source>Problemas ao Incluir a Nota de Entrada (Acerto): </source>
        <translation>Problems adding the Incoming Note (Settlement): </translation>
    </message>
    <message>
        <source>Erro ao vincular a Nota com o Acerto: </source>
        <translation>Error linking the Note to the Settlement: </translation>
    </message>
    <message>
        <source>Erro ao atualizar Nota Entrada: </source>
        <translation>Error updating the Incoming Note: </translation>
    </message>
    <message>
        <source>Erro ao gerar a Tributação Faturamento da Nota Entrada: </source>
        <translation>Error generating the Invoicing Taxes of the Incoming Note: </translation>
    </message>
    <message>
        <source>Erro ao incluir Adiantamento Nota Entrada: </source>
        <translation>Error adding Incoming Note Advance: </translation>
    </message>
    <message>
        <source>Erro ao excluir ao Excluir o registro temporário Adiantamento Nota Entrada: </source>
        <translation>Error deleting the temporary Incoming Note Advance record: </translation>
    </message>
    <message>
        <source>Erro ao Incluir A forma de pagamento do acerto: </source>
        <translation>Error adding the settlement payment method: </translation>
    </message>
    <message>
        <source>Erro ao gerar a Nota de Entrada (Devolução) </source>
        <translation>Error generating the Incoming Note (Return) </translation>
    </message>
    <message>
        <source>Erro ao gerar a Nota de Saída: </source>
        <translation>Error generating the Outgoing Note: </translation>
    </message>
    <message>
        <source>A NF de Devolução (</source>
        <translation>The Return Note (</translation>
    </message>
    <message>
        <source>) já foi impressa, portanto não pode ser excluída.</source>
        <translation>) has already been printed, so it cannot be deleted.</translation>
    </message>
    <message>
        <source>Caso deseje excluí-la, por favor cancele-a primeiro</source>
        <translation>To delete it, please cancel it first</translation>
    </message>
    <message>
        <source>Atenção! A Nota de Devolução (Entrada) está impressa, portanto não pode ser excluída!.</source>
        <translation>Attention! The Return Note (Incoming) is printed, so it cannot be deleted!.</translation>
    </message>
    <message>
        <source>Para prosseguir, cancele e depois exclua a Nota de Devolução (Entrada) do Acerto.</source>
        <translation>To go on, cancel and then delete the Return Note (Incoming) of the Settlement.</translation>
    </message>
    <message>
        <source>Atenção! A Nota de Devolução (Saída) está impressa, portanto não poderá ser excluída!.</source>
        <translation>Attention! The Return Note (Outgoing) is printed, so it cannot be deleted!.</translation>
    </message>
    <message>
        <source>Para prosseguir, cancele e depois exclua a Nota de Devolução (Saída) do Acerto.</source>
        <translation>To go on, cancel and then delete the Return Note (Outgoing) of the Settlement.</translation>
    </message>
    <message>
        <source>Para cancelar a(s) nota(s) selecionada(s) utilize o Emissor Orvik.</source>
        <translation>To cancel the selected note(s) use the Orvik Issuer.</translation>
    </message>
    <message>
        <source>Esta nota não foi impressa, portanto não pode ser cancelada!</source>
        <translation>This note was not printed, so it cannot be cancelled!</translation>
    </message>
    <message>
        <source>Cancelamento de Nota</source>
        <translation>Note Cancellation</translation>
    </message>
    <message>
        <source>Motivo</source>
        <translation>Reason</translation>
    </message>
    <message>
        <source>Grupo de Icms não configurado nos parâmetros de Compra de Gado (Aba Faturamento) para a Empresa</source>
        <translation>ICMS group not set in the Cattle Purchase parameters (Invoicing tab) for Company</translation>
    </message>
    <message>
        <source>Para continuar faça a parametrização necessária.</source>
        <translation>To go on, set the parameters needed.</translation>
    </message>
    <message>
        <source>Não foi incluído a Tributação de ICMS/IPI para a nota </source>
        <translation>The ICMS/IPI taxation was not included for note </translation>
    </message>
    <message>
        <source>. Verifique!</source>
        <translation>. Please check!</translation>
    </message>
    <message>
        <source>Não foi possível executar a impressão da(s) nota(s)!</source>
        <translation>The note(s) could not be printed!</translation>
    </message>
    <message>
        <source>Não foi possível executar a impressão da nota!</source>
        <translation>The note could not be printed!</translation>
    </message>
    <message>
        <source>ATENÇÃO: Não é possível imprimir os documentos porque não foi descontado o valor total dos Adiantamentos no(s) acerto(s) desta Ordem de Compra!</source>
        <translation>WARNING: The documents cannot be printed because the full value of the Advances was not deducted in the settlement(s) of this Purchase Order!</translation>
    </message>
    <message>
        <source>Atenção! O Valor Bruto do Acerto está diferente da somatória do Valor das Notas de PJ/NFe lançadas no Acerto!</source>
        <translation>Warning! The Gross Value of the Settlement differs from the sum of the Values of the PJ/NFe Notes entered in the Settlement!</translation>
    </message>
    <message>
        <source>Não foi possível encerrar o Acerto porque o Valor da Parcela com vencimento para </source>
        <translation>The Settlement could not be closed because the Instalment Value due on </translation>
    </message>
    <message>
        <source> excedeu o Caixa Disponível para esta data na empresa </source>
        <translation> exceeded the Available Cash for that date in company </translation>
    </message>
    <message>
        <source>Valor Parcela: </source>
        <translation>Instalment Value: </translation>
    </message>
    <message>
        <source>, Caixa Disponível: </source>
        <translation>, Available Cash: </translation>
    </message>
    <message>
        <source>Erro ao comunicar com o WebHooks </source>
        <translation>Error communicating with the WebHooks </translation>
    </message>
    <message>
        <source>Atenção! Não existe Lote Abatido vinculado a este acerto. Por favor verifique!</source>
        <translation>Warning! No Slaughtered Lot is linked to this settlement. Please check!</translation>
    </message>
    <message>
        <source>) está cancelada, portanto o Acerto não pode ser encerrado</source>
        <translation>) is cancelled, so the Settlement cannot be closed</translation>
    </message>
    <message>
        <source>) está denegada, portanto o Acerto não pode ser encerrado</source>
        <translation>) is denied, so the Settlement cannot be closed</translation>
    </message>
    <message>
        <source>Atenção! Operação não permitida. Para Liberar o Acerto, cancele as Notas Fiscais, pois as mesmas estão Autorizadas!</source>
        <translation>Warning! Operation not allowed. To Release the Settlement, cancel the Fiscal Notes, as they are Authorised!</translation>
    </message>
    <message>
        <source>Atenção! Operação não permitida. Existem notas denegadas!</source>
        <translation>Warning! Operation not allowed. There are denied notes!</translation>
    </message>
    <message>
        <source>Atenção! Operação não permitida. Existem notas canceladas!</source>
        <translation>Warning! Operation not allowed. There are cancelled notes!</translation>
    </message>
    <message>
        <source>Numero Documento: </source>
        <translation>Document Number: </translation>
    </message>
    <message>
        <source> Espécie: </source>
        <translation> Species: </translation>
    </message>
    <message>
        <source> Série: </source>
        <translation> Series: </translation>
    </message>
    <message>
        <source>Atenção! Operação não permitida, Data de Abate está fechada na Apuração do Mapa de Abate SIGSIF. Caso seja necessário reabra a apuração.!</source>
        <translation>Warning! Operation not allowed, the Slaughter Date is closed in the SIGSIF Slaughter Map tally. If needed, reopen the tally.!</translation>
    </message>
    <message>
        <source>Usuário sem permissão para esta operação!</source>
        <translation>User without permission for this operation!</translation>
    </message>
    <message>
        <source>Deseja liberar o Acerto selecionado? </source>
        <translation>Release the selected Settlement? </translation>
    </message>
    <message>
        <source>Acerto Liberado! </source>
        <translation>Settlement Released! </translation>
    </message>
</context>
<context>
    <name>TF_FaturamentoDetalheDesconto</name>
    <message>
        <source>Este adiantamento já foi adicionado parcialmente neste Acerto! Exclua e efetue um único lançamento com o valor total.</source>
        <translation>This advance was already partly added to this Settlement! Delete it and make a single entry with the whole value.</translation>
    </message>
    <message>
        <source>Atenção</source>
        <translation>Attention</translation>
    </message>
    <message>
        <source>O adiantamento não está liquidado! Efetue a liquidação deste título para poder inclui-lo no acerto!</source>
        <translation>The advance is not paid! Pay this title to be able to include it in the settlement!</translation>
    </message>
    <message>
        <source>O adiantamento está vencido! Efetue a liquidação do título </source>
        <translation>The advance is overdue! Pay title </translation>
    </message>
    <message>
        <source> para poder inclui-lo no acerto!</source>
        <translation> to be able to include it in the settlement!</translation>
    </message>
    <message>
        <source>Operação não permitida! O Valor informado </source>
        <translation>Operation not allowed! The value entered </translation>
    </message>
    <message>
        <source> é maior que o valor máximo </source>
        <translation> is greater than the maximum value </translation>
    </message>
    <message>
        <source> (Valor - Ressarcimento em Aberto).</source>
        <translation> (Value - Open Reimbursement).</translation>
    </message>
    <message>
        <source>Operação não permitida! O Valor do Adiantamento (</source>
        <translation>Operation not allowed! The Advance Value (</translation>
    </message>
    <message>
        <source>) mais o Valor das Despesas (</source>
        <translation>) plus the Expenses Value (</translation>
    </message>
    <message>
        <source>) é maior que o Valor Bruto do Acerto (</source>
        <translation>) is greater than the Settlement Gross Value (</translation>
    </message>
    <message>
        <source>)! Ajuste a coluna &quot;Valor&quot; em Adiantamentos - Nota Fiscal de Entrada</source>
        <translation>)! Adjust the &quot;Value&quot; column in Advances - Incoming Note</translation>
    </message>
    <message>
        <source>) é maior que o Valor da Nota Fiscal Pessoa Jurídica (</source>
        <translation>) is greater than the Legal Entity Note Value (</translation>
    </message>
    <message>
        <source>) e/ou maior que o valor liquido do Acerto (</source>
        <translation>) and/or greater than the Settlement net value (</translation>
    </message>
    <message>
        <source>Não foi selecionado adiantamentos para a Nota Fiscal. Deseja continuar?</source>
        <translation>No advances were selected for the Note. Do you want to continue?</translation>
    </message>
</context>
<context>
    <name>TF_FaturamentoDetalheSituacao</name>
    <message>
        <source>Data</source>
        <translation>Date</translation>
    </message>
    <message>
        <source>Pecuarista</source>
        <translation>Rancher</translation>
    </message>
    <message>
        <source>Inscrição Produtor</source>
        <translation>Producer Registration</translation>
    </message>
    <message>
        <source>Valor Total</source>
        <translation>Total Value</translation>
    </message>
    <message>
        <source>&amp;Liberar</source>
        <translation>&amp;Release</translation>
    </message>
    <message>
        <source>Liberar Acerto</source>
        <translation>Release Settlement</translation>
    </message>
    <message>
        <source>&amp;Adiciona</source>
        <translation>&amp;Add</translation>
    </message>
    <message>
        <source>Inclui Acerto</source>
        <translation>Add Settlement</translation>
    </message>
    <message>
        <source>Imprimir Documentos</source>
        <translation>Print Documents</translation>
    </message>
    <message>
        <source>É necessário cadastrar o Pecuarista como Fornecedor! </source>
        <translation>The Rancher must be registered as a Supplier! </translation>
    </message>
    <message>
        <source>Deseja liberar o Acerto selecionado? </source>
        <translation>Do you want to release the selected Settlement? </translation>
    </message>
    <message>
        <source>Acerto Liberado! </source>
        <translation>Settlement Released! </translation>
    </message>
    <message>
        <source>Deseja Cancelar o Acerto selecionado? </source>
        <translation>Do you want to Cancel the selected Settlement? </translation>
    </message>
    <message>
        <source>Acerto Cancelado! </source>
        <translation>Settlement Cancelled! </translation>
    </message>
    <message>
        <source>Não Encerrados</source>
        <translation>Not Closed</translation>
    </message>
    <message>
        <source>Devolvidos</source>
        <translation>Returned</translation>
    </message>
</context>
<context>
    <name>TF_FaturamentoEntrada</name>
    <message>
        <source>Data Inicial não pode ser maior que a Data Final!</source>
        <translation>The Start Date cannot be later than the End Date!</translation>
    </message>
</context>
<context>
    <name>TF_FaturamentoEntradaAtalhos</name>
    <message>
        <source>&amp;Utilizar 2.3 para a Alíquota </source>
        <translation>&amp;Use 2.3 for the Rate of </translation>
    </message>
    <message>
        <source>Visualiza &amp;Alíquota </source>
        <translation>View &amp;Rate of </translation>
    </message>
</context>
<context>
    <name>TF_FaturamentoPesquisa</name>
    <message>
        <source>Pesquisa Ordens de Compra</source>
        <translation>Purchase Order Search</translation>
    </message>
    <message>
        <source>Atalhos</source>
        <translation>Shortcuts</translation>
    </message>
</context>
<context>
    <name>TF_ItemFaturamentoDetalhe</name>
    <message>
        <source>Atenção</source>
        <translation>Warning</translation>
    </message>
    <message>
        <source>Atenção! Acerto já foi encerrado. Por favor, verifique!</source>
        <translation>Warning! The settlement has already been closed. Please check!</translation>
    </message>
    <message>
        <source>Desfazer &amp;TFSA</source>
        <translation>Undo &amp;TFSA</translation>
    </message>
    <message>
        <source>Calcular &amp;TFSA</source>
        <translation>Compute &amp;TFSA</translation>
    </message>
    <message>
        <source>Operação não permitida! <byte value="xd"/>Informe as notas ficais do produtor</source>
        <translation>Operation not allowed! <byte value="xd"/>Enter the producer&apos;s fiscal notes</translation>
    </message>
    <message>
        <source>Atenção! Antes de remover/adicionar Lotes no Acerto é preciso excluir as Notas relacionadas no grupo NF PJ / NFe.</source>
        <translation>Warning! Before removing/adding Lots in the Settlement, delete the Notes related in the NF PJ / NFe group.</translation>
    </message>
    <message>
        <source>Operação não Permitida!<byte value="xd"/>Para Prosseguir Exclua os Adiantamentos Lançados neste Acerto.</source>
        <translation>Operation not Allowed!<byte value="xd"/>To Continue Delete the Advances Entered in this Settlement.</translation>
    </message>
    <message>
        <source>Operação não permitida! <byte value="xd"/> Nota Fiscal do produtor não informada!</source>
        <translation>Operation not allowed! <byte value="xd"/> Producer&apos;s fiscal note not entered!</translation>
    </message>
    <message>
        <source>Operação não Permitida!<byte value="xd"/>Para Prosseguir Exclua as Devoluções Lançadas neste Acerto.</source>
        <translation>Operation not Allowed!<byte value="xd"/>To Continue Delete the Returns Entered in this Settlement.</translation>
    </message>
    <message>
        <source>Deseja calcular o Desconto TFSA para a Nota de Entrada gerara no Acerto? </source>
        <translation>Compute the TFSA Discount for the Incoming Note generated in the Settlement? </translation>
    </message>
    <message>
        <source>Deseja desfazer o Cálculo do Desconto TFSA para a Nota de Entrada gerara no Acerto? </source>
        <translation>Undo the TFSA Discount computed for the Incoming Note generated in the Settlement? </translation>
    </message>
    <message>
        <source>Operação não permitida! <byte value="xd"/>Existem Lotes Abatidos para este acerto!</source>
        <translation>Operation not allowed! <byte value="xd"/>This settlement has Slaughtered Lots!</translation>
    </message>
    <message>
        <source>Operação não permitida! <byte value="xd"/>Existem Lotes abatidos para este acerto.</source>
        <translation>Operation not allowed! <byte value="xd"/>This settlement has slaughtered Lots.</translation>
    </message>
    <message>
        <source>Atenção!<byte value="xd"/>Valor da Devolução Divergente!<byte value="xd"/><byte value="xd"/>Valor NF Pessoa Jurídica(+): </source>
        <translation>Warning!<byte value="xd"/>Divergent Return Value!<byte value="xd"/><byte value="xd"/>Legal Entity Invoice Value(+): </translation>
    </message>
    <message>
        <source>Valor Bruto do Acerto(-):</source>
        <translation>Settlement Gross Value(-):</translation>
    </message>
    <message>
        <source>Valor Devolvido(-): </source>
        <translation>Returned Value(-): </translation>
    </message>
    <message>
        <source>Valor Divergente:</source>
        <translation>Divergent Value:</translation>
    </message>
    <message>
        <source>Por favor ajuste o valor da Devolução.</source>
        <translation>Please adjust the Return value.</translation>
    </message>
    <message>
        <source>O número da nota fiscal de complemento precisa ser informado!</source>
        <translation>The complement invoice number must be entered!</translation>
    </message>
    <message>
        <source>A espécie da nota fiscal de complemento precisa ser informada!</source>
        <translation>The complement invoice species must be entered!</translation>
    </message>
    <message>
        <source>A série da nota fiscal de complemento precisa ser informada!</source>
        <translation>The complement invoice series must be entered!</translation>
    </message>
    <message>
        <source>Atenção! Não existe valor para ser gerado Nota de Complemento ou Nota Própria! A somatória dos valores das notas lançadas já atingiu o valor bruto do acerto!</source>
        <translation>Warning! There is no value left for a Complement Note or Own Note! The entered notes already add up to the settlement gross value!</translation>
    </message>
    <message>
        <source>Atenção! Não é possível lançar uma Nota de Complemento ou Nota Própria sem antes cadastrar uma Nota de Terceiro! </source>
        <translation>Warning! A Complement Note or Own Note cannot be entered before a Third-party Note! </translation>
    </message>
    <message>
        <source>Nota Fiscal do Produtor não informada!</source>
        <translation>Producer&apos;s Invoice not entered!</translation>
    </message>
    <message>
        <source>Informar se a nota fiscal é PJ/NFe ou Nota Complementar !</source>
        <translation>State whether the invoice is PJ/NFe or a Complement Note !</translation>
    </message>
    <message>
        <source>Informar o número da Nota Fiscal!</source>
        <translation>Enter the Invoice number!</translation>
    </message>
    <message>
        <source>Informar a Espécie da Nota Fiscal!</source>
        <translation>Enter the Invoice Species!</translation>
    </message>
    <message>
        <source>Informar a Série da Nota Fiscal!</source>
        <translation>Enter the Invoice Series!</translation>
    </message>
    <message>
        <source>Informar o valor total da Nota Fiscal!</source>
        <translation>Enter the Invoice total value!</translation>
    </message>
    <message>
        <source>A chave de acesso deve ser informada quando nota for complementar ou terceiro e espécie for NFe! </source>
        <translation>The access key must be entered for a complement or third-party note of species NFe! </translation>
    </message>
    <message>
        <source>O CNPJ: </source>
        <translation>The CNPJ: </translation>
    </message>
    <message>
        <source> informado na chave de acesso diverge do CNPJ/CPF cadastrado na Propriedade rural ou Entidade: </source>
        <translation> in the access key differs from the CNPJ/CPF registered for the Rural Property or Entity: </translation>
    </message>
    <message>
        <source>Operação não permitida! Para o Tipo de Nota &quot;Terceiro Complemento&quot; é obrigatório informar a Categoria Entrada. Por favor verifique.</source>
        <translation>Operation not allowed! For the Note Type &quot;Third-party Complement&quot; the Entry Category is required. Please check.</translation>
    </message>
    <message>
        <source>Atenção! Categoria não localizada. Verifique se a categoria está ativa e se é uma categoria de complemento!</source>
        <translation>Warning! Category not found. Check that the category is active and is a complement category!</translation>
    </message>
    <message>
        <source>Atenção! Operação não permitida, primeiro exclua as Notas Terceiro Complemento ou Própria!</source>
        <translation>Warning! Operation not allowed, first delete the Third-party Complement or Own Notes!</translation>
    </message>
    <message>
        <source>Atenção! Informe os Lotes Abatidos do Acerto!</source>
        <translation>Warning! Enter the Slaughtered Lots of the Settlement!</translation>
    </message>
    <message>
        <source>Atenção! Operação não permitida a Nota Fiscal está Autorizada!</source>
        <translation>Warning! Operation not allowed, the Invoice is Authorised!</translation>
    </message>
    <message>
        <source>Atenção! Operação não permitida a Nota Fiscal está Cancelada!</source>
        <translation>Warning! Operation not allowed, the Invoice is Cancelled!</translation>
    </message>
    <message>
        <source>Atenção!<byte value="xd"/>
Existem adiantamentos pendentes que não foram incluídos no acerto. Deseja continuar?</source>
        <translation>Attention!<byte value="xd"/>
There are pending advances not included in the settlement. Continue?</translation>
    </message>
    <message>
        <source>Atenção!</source>
        <translation>Attention!</translation>
    </message>
    <message>
        <source>Operação não Permitida!<byte value="xd"/>Para Prosseguir Inclua os Lotes neste Acerto.</source>
        <translation>Operation not Allowed!<byte value="xd"/>To Proceed Add the Lots to this Settlement.</translation>
    </message>
    <message>
        <source>Necessário informar o acerto antes de informar a ocorrência da nota fiscal do produtor !</source>
        <translation>The settlement must be given before the occurrence of the producer note !</translation>
    </message>
    <message>
        <source>Necessário informar a nota fiscal do produtor antes de informar a ocorrência !</source>
        <translation>The producer note must be given before the occurrence !</translation>
    </message>
    <message>
        <source>Código da Ocorrência não cadastrado!</source>
        <translation>Occurrence Code not registered!</translation>
    </message>
    <message>
        <source>Data da Ocorrência não informada!</source>
        <translation>Occurrence Date not given!</translation>
    </message>
    <message>
        <source>Código da Ocorrência não informado!</source>
        <translation>Occurrence Code not given!</translation>
    </message>
    <message>
        <source>Observação da Ocorrência não informada!</source>
        <translation>Occurrence Remark not given!</translation>
    </message>
    <message>
        <source>O Valor da Nota menos a Soma (Créditos menos Débitos) das Ocorrências não pode ser menor que zero!</source>
        <translation>The Note Amount less the Sum (Credits less Debits) of the Occurrences cannot be below zero!</translation>
    </message>
    <message>
        <source>O Valor Líquido do Acerto menos a Soma (Créditos menos Débitos) das Ocorrências não pode ser menor que zero!</source>
        <translation>The Settlement Net Amount less the Sum (Credits less Debits) of the Occurrences cannot be below zero!</translation>
    </message>
    <message>
        <source>Esta Ocorrência não pode ser excluida pois foi gerada automaticamente pelo Cálculo de Retenção IVA!</source>
        <translation>This Occurrence cannot be deleted because the VAT Withholding Calculation generated it!</translation>
    </message>
    <message>
        <source>Ocorrência de cálculo de TFSA automático deve ser excluído através do &quot;Desfazer TFSA&quot;?</source>
        <translation>An automatic TFSA occurrence must be deleted through &quot;Undo TFSA&quot;?</translation>
    </message>
    <message>
        <source>Confirma a exclusão desta Ocorrência?</source>
        <translation>Delete this Occurrence?</translation>
    </message>
    <message>
        <source>Atenção! Operação não permitida, existe devolução lançada neste acerto. <byte value="xd"/>Para continuar exclua a devolução!</source>
        <translation>Attention! Operation not allowed, this settlement has a return. <byte value="xd"/>Delete the return to continue!</translation>
    </message>
    <message>
        <source>Necessário informar a nota fiscal do produtor antes de informar a forma de pagamento !</source>
        <translation>The producer note must be given before the payment method !</translation>
    </message>
    <message>
        <source>Porcentagem não deve ultrapassar a 100% !</source>
        <translation>The percentage must not exceed 100% !</translation>
    </message>
    <message>
        <source>Valor ultrapassou o Valor Total da Nota Fiscal! </source>
        <translation>The amount exceeds the Note Total! </translation>
    </message>
    <message>
        <source>Conta Contábil inválida ou não visível no Módulo Financeiro! É necessário configurá-la no cadastro de Plano de Contas! </source>
        <translation>Ledger account invalid or not visible in the Finance Module! Set it up in the Chart of Accounts! </translation>
    </message>
    <message>
        <source>Atenção! A(s) Forma(s) de Pagamento divergem da negociada na Ordem de Compra.</source>
        <translation>Attention! The Payment Method(s) differ from those agreed in the Purchase Order.</translation>
    </message>
    <message>
        <source>Confirma a Exclusão dos Adiantamentos deste Acerto?</source>
        <translation>Delete the Advances of this Settlement?</translation>
    </message>
    <message>
        <source>Necessário informar a nota fiscal do produtor antes de informar o adiantamento !</source>
        <translation>The producer note must be given before the advance !</translation>
    </message>
    <message>
        <source>Não existe Nota de Entrada gerada para lançar Adiantamentos!</source>
        <translation>There is no Incoming Note generated to enter Advances!</translation>
    </message>
    <message>
        <source>Problemas ao Incluir Adiantamento Nota de Entrada (Acerto): <byte value="xd"/></source>
        <translation>Problems Adding Incoming Note Advance (Settlement): <byte value="xd"/></translation>
    </message>
    <message>
        <source>) já foi impressa, portanto não pode ser excluída.</source>
        <translation>) has already been printed, so it cannot be deleted.</translation>
    </message>
    <message>
        <source>) já foi impressa, portanto não pode ser alterada.</source>
        <translation>) has already been printed, so it cannot be changed.</translation>
    </message>
    <message>
        <source>) está cancelada, portanto não pode ser excluída.</source>
        <translation>) is cancelled, so it cannot be deleted.</translation>
    </message>
    <message>
        <source>) está cancelada, portanto não pode ser alterada.</source>
        <translation>) is cancelled, so it cannot be changed.</translation>
    </message>
    <message>
        <source>) está denegada, portanto não pode ser excluída.</source>
        <translation>) is denied, so it cannot be deleted.</translation>
    </message>
    <message>
        <source>) está denegada, portanto não pode ser alterada.</source>
        <translation>) is denied, so it cannot be changed.</translation>
    </message>
    <message>
        <source>A NF de Devolução (</source>
        <translation>The Return Note (</translation>
    </message>
    <message>
        <source>Necessário informar a nota fiscal do produtor antes de informar a devolução !</source>
        <translation>The producer&apos;s note must be entered before the return !</translation>
    </message>
    <message>
        <source>Categoria Devolução NF Entrada não parametrizada! Verifique em parâmetros Compra Gado Aba Faturamento - Categoria.</source>
        <translation>Incoming Note Return Category not set! Check the Cattle Purchase parameters, Invoicing tab - Category.</translation>
    </message>
    <message>
        <source>Categoria Devolução NF Saída não parametrizada! Verifique em parâmetros Compra Gado Aba Faturamento - Categoria.</source>
        <translation>Outgoing Note Return Category not set! Check the Cattle Purchase parameters, Invoicing tab - Category.</translation>
    </message>
    <message>
        <source>Natureza Operação Devolução Dentro Estado não parametrizada! Verifique em parâmetros Compra Gado Aba Faturamento - Natureza Operação.</source>
        <translation>In-State Return Operation not set! Check the Cattle Purchase parameters, Invoicing tab - Operation.</translation>
    </message>
    <message>
        <source>Natureza Operação Devolução Fora Estado não parametrizada! Verifique em parâmetros Compra Gado Aba Faturamento - Natureza Operação.</source>
        <translation>Out-of-State Return Operation not set! Check the Cattle Purchase parameters, Invoicing tab - Operation.</translation>
    </message>
    <message>
        <source>O Pecuarista precisa ser configurado como Cliente, Verifique o Cadastro de Entidades!</source>
        <translation>The Rancher must be set up as a Customer, check the Entity Register!</translation>
    </message>
    <message>
        <source>Atenção! Devolução do Tipo &quot;Valor&quot; só é permitida para Acerto de Pessoa Jurídica!</source>
        <translation>Attention! A Return of the Type &quot;Valor&quot; is only allowed for a Legal Entity Settlement!</translation>
    </message>
    <message>
        <source>Atenção! Não existe valor para ser devolvido!</source>
        <translation>Attention! There is no value to return!</translation>
    </message>
    <message>
        <source>Espécie não Cadastrada!</source>
        <translation>Species not Registered!</translation>
    </message>
    <message>
        <source>Atenção! Esta espécie </source>
        <translation>Attention! The species </translation>
    </message>
    <message>
        <source> está inativado no sistema!</source>
        <translation> is inactive in the system!</translation>
    </message>
    <message>
        <source>Atenção! É obrigatório informar o campo Financeiro. Por favor verifique!</source>
        <translation>Attention! The Financial field is required. Please check!</translation>
    </message>
    <message>
        <source>Espécie não informada!</source>
        <translation>Species not entered!</translation>
    </message>
    <message>
        <source>Espécie não lançada no Recebimento de Gado. Verifique!</source>
        <translation>Species not entered in the Cattle Receipt. Please check!</translation>
    </message>
    <message>
        <source>A Quantidade tem que ser maior que Zero</source>
        <translation>The Quantity must be greater than Zero</translation>
    </message>
    <message>
        <source>O Valor Unitário tem que ser maior que Zero</source>
        <translation>The Unit Value must be greater than Zero</translation>
    </message>
</context>
<context>
    <name>TF_ItemFaturamentoDetalheJustificativaAdiantamento</name>
    <message>
        <source>É necessário informar uma justificativa contendo ao menos 3 caracteres.</source>
        <translation>A justification of at least 3 characters is required.</translation>
    </message>
    <message>
        <source>Atenção!</source>
        <translation>Attention!</translation>
    </message>
    <message>
        <source>Erro ao gravar justificativa no banco de dados: </source>
        <translation>Error saving the justification in the database: </translation>
    </message>
</context>
<context>
    <name>TF_ItemFaturamentoDetalheNotasFiscais</name>
    <message>
        <source>Espécies que serão complementadas</source>
        <translation>Species to be complemented</translation>
    </message>
    <message>
        <source>Itens</source>
        <translation>Items</translation>
    </message>
    <message>
        <source>Atenção! O Valor Total da Nota não confere com a soma do valor total lançado em </source>
        <translation>Warning! The Note Total Value does not match the sum of the total value entered in </translation>
    </message>
    <message>
        <source>Verifique!</source>
        <translation>Check!</translation>
    </message>
    <message>
        <source>Atenção</source>
        <translation>Warning</translation>
    </message>
    <message>
        <source>Data da Emissão é maior do que a data de Entrada! </source>
        <translation>The Issue Date is later than the Entry date! </translation>
    </message>
</context>
<context>
    <name>TF_ItemFaturamentoDetalheNotasFiscaisEspecieComplemento</name>
    <message>
        <source>Valor Unitário</source>
        <translation>Unit Value</translation>
    </message>
    <message>
        <source>Valor</source>
        <translation>Value</translation>
    </message>
    <message>
        <source>Atenção! É necessário informar a quantidade, a Categoria Informada não é de Nota de Complemento</source>
        <translation>Warning! The quantity is required, the Category entered is not a Complement Note category</translation>
    </message>
    <message>
        <source>Atenção</source>
        <translation>Warning</translation>
    </message>
</context>
<context>
    <name>TF_ItemFaturamentoDetalheSituacao</name>
    <message>
        <source>Atenção</source>
        <translation>Attention</translation>
    </message>
    <message>
        <source>Detalhes do Acerto</source>
        <translation>Settlement Details</translation>
    </message>
    <message>
        <source>Forma</source>
        <translation>Form</translation>
    </message>
    <message>
        <source>Espécie</source>
        <translation>Species</translation>
    </message>
    <message>
        <source>Porcentagem</source>
        <translation>Percentage</translation>
    </message>
    <message>
        <source>Vencimento</source>
        <translation>Due Date</translation>
    </message>
    <message>
        <source>Valor Total</source>
        <translation>Total Value</translation>
    </message>
    <message>
        <source>Adiantamento</source>
        <translation>Advance</translation>
    </message>
    <message>
        <source>Ocorrências</source>
        <translation>Occurrences</translation>
    </message>
    <message>
        <source>Valor Líquido</source>
        <translation>Net Value</translation>
    </message>
    <message>
        <source>Altera Pagamento</source>
        <translation>Change Payment</translation>
    </message>
    <message>
        <source>Exclui Pagamento</source>
        <translation>Delete Payment</translation>
    </message>
    <message>
        <source>Aliquota Funrural</source>
        <translation>Funrural Rate</translation>
    </message>
    <message>
        <source>Alíquota Funrural: </source>
        <translation>Funrural Rate: </translation>
    </message>
    <message>
        <source>Operação não Permitida!<byte value="xd"/>Para Prosseguir Exclua os Adiantamentos Lançados neste Acerto.</source>
        <translation>Operation not Allowed!<byte value="xd"/>To Continue Delete the Advances Entered in this Settlement.</translation>
    </message>
    <message>
        <source>Operação não Permitida!<byte value="xd"/>Para Prosseguir Inclua os Lotes neste Acerto.</source>
        <translation>Operation not Allowed!<byte value="xd"/>To Proceed Add the Lots to this Settlement.</translation>
    </message>
    <message>
        <source>Confirma a Exclusão dos Adiantamentos deste Acerto?</source>
        <translation>Confirm the deletion of this Settlement&apos;s Advances?</translation>
    </message>
    <message>
        <source>Porcentagem não deve ultrapassar a 100% !</source>
        <translation>The percentage must not exceed 100% !</translation>
    </message>
    <message>
        <source>Conta Contábil inválida, não pertencente á empresa ou não visível no Módulo Financeiro! É necessário configurá-la no cadastro de Plano de Contas! </source>
        <translation>Invalid ledger account, not of the company or not visible in the Financial Module! It must be set up in the Chart of Accounts! </translation>
    </message>
    <message>
        <source>Confirma a exclusão desta Ocorrência?</source>
        <translation>Confirm the deletion of this Occurrence?</translation>
    </message>
    <message>
        <source>Código da Ocorrência não cadastrado!</source>
        <translation>Occurrence code not registered!</translation>
    </message>
    <message>
        <source>O Valor Líquido do Acerto menos a Soma (Créditos menos Débitos) das Ocorrências não pode ser menor que zero!</source>
        <translation>The Settlement Net Value less the Sum (Credits less Debits) of the Occurrences cannot be below zero!</translation>
    </message>
</context>
<context>
    <name>TF_RFaturamentoEntrada</name>
    <message>
        <source>Grupo de Icms não configurado nos parâmetros de Compra de Gado (Aba Faturamento) para a Empresa</source>
        <translation>ICMS Group not configured in the Cattle Purchase parameters (Invoicing Tab) for Company</translation>
    </message>
    <message>
        <source>Para continuar faça a parametrização necessária.</source>
        <translation>To continue, set up the required parameters.</translation>
    </message>
    <message>
        <source>Atenção</source>
        <translation>Warning</translation>
    </message>
    <message>
        <source>Atenção! Parametrizar a natureza operação de transferência!</source>
        <translation>Warning! Set up the transfer operation nature!</translation>
    </message>
    <message>
        <source> para abate</source>
        <translation> for slaughter</translation>
    </message>
    <message>
        <source> para abate conforme Nota(s) Fiscal(is)</source>
        <translation> for slaughter as per Invoice(s)</translation>
    </message>
    <message>
        <source>Não foi possível executar a impressão da(s) nota(s)!</source>
        <translation>The note(s) could not be printed!</translation>
    </message>
</context>
<context>
    <name>TF_RFaturamentoEntradaSituacao</name>
    <message>
        <source>Pesquisa assessores</source>
        <translation>Search advisers</translation>
    </message>
</context>
<context>
    <name>TRegrasAcerto</name>
    <message>
        <source>Atenção</source>
        <translation>Attention</translation>
    </message>
    <message>
        <source>Por favor parametrize no orvik.config_orvik o campo EMPENHO_A_VISTA! Processo interrompido.</source>
        <translation>Please set the field EMPENHO_A_VISTA in orvik.config_orvik! Process stopped.</translation>
    </message>
    <message>
        <source>Por favor parametrize no orvik.config_orvik o campo EMPENHO_A_PRAZO! Processo interrompido.</source>
        <translation>Please set the field EMPENHO_A_PRAZO in orvik.config_orvik! Process stopped.</translation>
    </message>
    <message>
        <source>Data de Faturamento não permitida!  Já existem notas emitidas com data superior a </source>
        <translation>Invoicing date not allowed!  Notes were already issued with a date later than </translation>
    </message>
    <message>
        <source>)! Tente deduzir o Adiantamento somente na inclusão dos próximos lotes desta Ordem de Compra! </source>
        <translation>)! Try to deduct the Advance only when adding the next lots of this Purchase Order! </translation>
    </message>
    <message>
        <source>Operação não permitida! O Valor do Adiantamento (</source>
        <translation>Operation not allowed! The Advance Value (</translation>
    </message>
    <message>
        <source>) mais o Valor das Despesas (</source>
        <translation>) plus the Expenses Value (</translation>
    </message>
    <message>
        <source>) é maior que o Valor Bruto do Acerto (</source>
        <translation>) is greater than the Gross Value of the Settlement (</translation>
    </message>
    <message>
        <source>O Valor dos Títulos a Pagar está menor que o Valor Total da Nota!</source>
        <translation>The Value of the Payables is less than the Total Value of the Note!</translation>
    </message>
    <message>
        <source>O Valor dos Títulos a Pagar está menor que o Valor Total da Nota!<byte value="xd"/>Deseja continuar?</source>
        <translation>The Value of the Payables is less than the Total Value of the Note!<byte value="xd"/>Do you want to continue?</translation>
    </message>
    <message>
        <source>ATENÇÃO: O Empenho Transferência não Configurado.<byte value="xd"/>Verique o cadastro de Parâmetro Compra de Gado, Aba Geral.</source>
        <translation>ATTENTION: The Transfer Commitment is not Configured.<byte value="xd"/>Check the Cattle Purchase Parameters, General Tab.</translation>
    </message>
    <message>
        <source>ATENÇÃO: O Empenho Transferência não pertence a um Grupo do Tipo &apos;D&apos;espesa.<byte value="xd"/>Verique o cadastro de Parâmetro Compra de Gado, Aba Geral.</source>
        <translation>ATTENTION: The Transfer Commitment does not belong to a Group of Type &apos;D&apos;espesa (Expense).<byte value="xd"/>Check the Cattle Purchase Parameters, General Tab.</translation>
    </message>
    <message>
        <source>Atenção!</source>
        <translation>Attention!</translation>
    </message>
    <message>
        <source>Por Favor Informe uma Categoria de Entrada! (Detalhes do Faturamento de Entrada)</source>
        <translation>Please Enter an Entry Category! (Incoming Invoicing Details)</translation>
    </message>
    <message>
        <source>Por Favor Informe uma Categoria de Entrada Válida! (Detalhes do Faturamento de Entrada)</source>
        <translation>Please Enter a Valid Entry Category! (Incoming Invoicing Details)</translation>
    </message>
    <message>
        <source>Por Favor Informe uma Categoria de Entrada Válida! A opção Imprime Nota deve estar Marcada. </source>
        <translation>Please Enter a Valid Entry Category! The Print Note option must be Checked. </translation>
    </message>
    <message>
        <source>Atenção! Quando selecionado o Meio de Pagamento Sefaz igual a 99 - Outros, é necessário informar a Descrição do Meio de Pagamento na aba NF-e! Por favor, verifique!</source>
        <translation>Attention! When the Sefaz Payment Method 99 - Others is chosen, the Payment Method Description must be entered on the NF-e tab! Please check!</translation>
    </message>
    <message>
        <source>Atenção! A Descrição do Meio de Pagamento deverá ter no mínimo 2 posições e deverá ser diferente de &quot;OUTROS&quot;! Por favor, verifique!</source>
        <translation>Attention! The Payment Method Description must have at least 2 characters and must differ from &quot;OUTROS&quot;! Please check!</translation>
    </message>
    <message>
        <source>Atenção! A Descrição do Meio de Pagamento deverá ser diferente de &quot;OUTROS&quot;! Por favor, verifique!</source>
        <translation>Attention! The Payment Method Description must differ from &quot;OUTROS&quot;! Please check!</translation>
    </message>
    <message>
        <source>O Acerto não pode ser modificado. Existem títulos a pagar baixados.</source>
        <translation>The Settlement cannot be changed. There are settled payables.</translation>
    </message>
    <message>
        <source>Chave     Data Baixa</source>
        <translation>Key     Settled On</translation>
    </message>
    <message>
        <source>Exclusão não permitida! Nota já impressa!</source>
        <translation>Deletion not allowed! Note already printed!</translation>
    </message>
    <message>
        <source>Erro ao excluir o acerto </source>
        <translation>Error deleting the settlement </translation>
    </message>
</context>
</TS>

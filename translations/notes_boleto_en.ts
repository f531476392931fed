<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="pt_BR">
<context>
    <name>TF_Nota_Faturada_Detalhe_Impressao</name>
    <message>
        <source>É necessário informar o caminho das imagens nos Parâmetros Financeiro! </source>
        <translation>The image folder must be set in the Financial Parameters! </translation>
    </message>
    <message>
        <source>Boleto de Cobrança</source>
        <translation>Collection Boleto</translation>
    </message>
    <message>
        <source>Nosso Número em branco ou Inválido (</source>
        <translation>Nosso Número blank or invalid (</translation>
    </message>
    <message>
        <source>Detalhe Nota Faturada</source>
        <translation>Invoiced Note Detail</translation>
    </message>
    <message>
        <source>&amp;Sair</source>
        <translation>E&amp;xit</translation>
    </message>
    <message>
        <source>&amp;Imprimir</source>
        <translation>&amp;Print</translation>
    </message>
    <message>
        <source>Impressão a &amp;Laser</source>
        <translation>&amp;Laser Print</translation>
    </message>
    <message>
        <source>Banco</source>
        <translation>Bank</translation>
    </message>
    <message>
        <source>Pesquisa Bancos</source>
        <translation>Search Banks</translation>
    </message>
    <message>
        <source>&lt;Todos&gt;</source>
        <translation>&lt;All&gt;</translation>
    </message>
    <message>
        <source>Data Base</source>
        <translation>Base Date</translation>
    </message>
    <message>
        <source>Nro. 1º Boleto</source>
        <translation>1st Boleto No.</translation>
    </message>
    <message>
        <source>Confirme Nro. 1º Boleto</source>
        <translation>Confirm 1st Boleto No.</translation>
    </message>
    <message>
        <source>Selecionar Todos</source>
        <translation>Select All</translation>
    </message>
    <message>
        <source>Nota Fiscal</source>
        <translation>Invoice</translation>
    </message>
    <message>
        <source>Data Emissão</source>
        <translation>Issue Date</translation>
    </message>
    <message>
        <source>Valor Total</source>
        <translation>Total Value</translation>
    </message>
    <message>
        <source>CNPJ</source>
        <translation>CNPJ</translation>
    </message>
    <message>
        <source>Razão Social</source>
        <translation>Company Name</translation>
    </message>
    <message>
        <source>Situação Título</source>
        <translation>Title Status</translation>
    </message>
    <message>
        <source>Digite o número do primeiro boleto!</source>
        <translation>Type the number of the first boleto!</translation>
    </message>
    <message>
        <source>Número do boleto não confere! Digite novamente!</source>
        <translation>The boleto numbers do not match! Type them again!</translation>
    </message>
    <message>
        <source>Número de Boleto inválido!</source>
        <translation>Invalid boleto number!</translation>
    </message>
    <message>
        <source>Não foi possível executar a impressão de boletos do banco</source>
        <translation>The bank&apos;s boletos could not be printed</translation>
    </message>
    <message>
        <source>Erro na impressão</source>
        <translation>Print error</translation>
    </message>
    <message>
        <source>Não é possível imprimir os boletos para o banco 000!!!</source>
        <translation>Boletos cannot be printed for bank 000!!!</translation>
    </message>
    <message>
        <source>Selecione alguma Nota para poder imprimir o boleto!!!</source>
        <translation>Select a note to print its boleto!!!</translation>
    </message>
    <message>
        <source>.:: Advertência ::.</source>
        <translation>.:: Warning ::.</translation>
    </message>
    <message>
        <source>Não há boletos a serem impressos para este banco!</source>
        <translation>There are no boletos to print for this bank!</translation>
    </message>
    <message>
        <source>Não existe Conta Corrente cadastrada no título e nenhuma conta default neste banco!</source>
        <translation>The title has no bank account and this bank has no default account!</translation>
    </message>
    <message>
        <source>Nosso-Número: </source>
        <translation>Nosso-Número: </translation>
    </message>
    <message>
        <source> Atual  -&gt; </source>
        <translation> Current -&gt; </translation>
    </message>
    <message>
        <source> Limite -&gt; </source>
        <translation> Limit -&gt; </translation>
    </message>
    <message>
        <source>Entre em contato com o Banco </source>
        <translation>Contact the bank </translation>
    </message>
    <message>
        <source>, para obter uma nova faixa.</source>
        <translation> for a new range.</translation>
    </message>
    <message>
        <source>A faixa de nosso-número </source>
        <translation>The nosso-número range </translation>
    </message>
    <message>
        <source>acabou!</source>
        <translation>is used up!</translation>
    </message>
    <message>
        <source>da conta corrente </source>
        <translation>of bank account </translation>
    </message>
    <message>
        <source> acabou!</source>
        <translation> is used up!</translation>
    </message>
    <message>
        <source>A faixa de nosso-número atual </source>
        <translation>The current nosso-número range </translation>
    </message>
    <message>
        <source>está acabando!!</source>
        <translation>is running out!!</translation>
    </message>
    <message>
        <source> está acabando!!</source>
        <translation> is running out!!</translation>
    </message>
</context>
<context>
    <name>TF_Receituarios</name>
    <message>
        <source>Receituarios</source>
        <translation>Prescriptions</translation>
    </message>
    <message>
        <source>&amp;Selecionar Todos</source>
        <translation>&amp;Select All</translation>
    </message>
    <message>
        <source>&amp;Imprimir</source>
        <translation>&amp;Print</translation>
    </message>
    <message>
        <source>Receita</source>
        <translation>Prescription</translation>
    </message>
    <message>
        <source>Nota</source>
        <translation>Note</translation>
    </message>
    <message>
        <source>Produto</source>
        <translation>Product</translation>
    </message>
    <message>
        <source>Cliente</source>
        <translation>Customer</translation>
    </message>
    <message>
        <source>Propriedade</source>
        <translation>Property</translation>
    </message>
    <message>
        <source>Cultura</source>
        <translation>Crop</translation>
    </message>
    <message>
        <source>Diagnóstico</source>
        <translation>Diagnosis</translation>
    </message>
    <message>
        <source>Selecionar Todos</source>
        <translation>Select All</translation>
    </message>
    <message>
        <source>Imprimir</source>
        <translation>Print</translation>
    </message>
    <message>
        <source>ATENÇÃO: É necessário selecionar o(s) receituario(s) !</source>
        <translation>ATTENTION: Select the prescription(s) !</translation>
    </message>
    <message>
        <source>ATENÇÃO: É necessário selecionar a(s) nota(s) !</source>
        <translation>ATTENTION: Select the note(s) !</translation>
    </message>
    <message>
        <source>As receitas para os produtos </source>
        <translation>The prescriptions for products </translation>
    </message>
    <message>
        <source> não foram geradas porque não possuem culturas no cadastro de pedidos !</source>
        <translation> were not issued because they have no crop in the orders !</translation>
    </message>
</context>
</TS>

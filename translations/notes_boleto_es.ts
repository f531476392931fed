<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es" sourcelanguage="pt_BR">
<context>
    <name>TF_Nota_Faturada_Detalhe_Impressao</name>
    <message>
        <source>É necessário informar o caminho das imagens nos Parâmetros Financeiro! </source>
        <translation>¡Es necesario informar la ruta de las imágenes en los Parámetros Financieros! </translation>
    </message>
    <message>
        <source>Boleto de Cobrança</source>
        <translation>Boleto de Cobranza</translation>
    </message>
    <message>
        <source>Nosso Número em branco ou Inválido (</source>
        <translation>Nuestro Número vacío o inválido (</translation>
    </message>
    <message>
        <source>Detalhe Nota Faturada</source>
        <translation>Detalle Nota Facturada</translation>
    </message>
    <message>
        <source>&amp;Sair</source>
        <translation>&amp;Salir</translation>
    </message>
    <message>
        <source>&amp;Imprimir</source>
        <translation>&amp;Imprimir</translation>
    </message>
    <message>
        <source>Impressão a &amp;Laser</source>
        <translation>Impresión &amp;Láser</translation>
    </message>
    <message>
        <source>Banco</source>
        <translation>Banco</translation>
    </message>
    <message>
        <source>Pesquisa Bancos</source>
        <translation>Buscar Bancos</translation>
    </message>
    <message>
        <source>&lt;Todos&gt;</source>
        <translation>&lt;Todos&gt;</translation>
    </message>
    <message>
        <source>Data Base</source>
        <translation>Fecha Base</translation>
    </message>
    <message>
        <source>Nro. 1º Boleto</source>
        <translation>Nro. 1º Boleto</translation>
    </message>
    <message>
        <source>Confirme Nro. 1º Boleto</source>
        <translation>Confirme Nro. 1º Boleto</translation>
    </message>
    <message>
        <source>Selecionar Todos</source>
        <translation>Seleccionar Todos</translation>
    </message>
    <message>
        <source>Nota Fiscal</source>
        <translation>Nota Fiscal</translation>
    </message>
    <message>
        <source>Data Emissão</source>
        <translation>Fecha Emisión</translation>
    </message>
    <message>
        <source>Valor Total</source>
        <translation>Valor Total</translation>
    </message>
    <message>
        <source>CNPJ</source>
        <translation>CNPJ</translation>
    </message>
    <message>
        <source>Razão Social</source>
        <translation>Razón Social</translation>
    </message>
    <message>
        <source>Situação Título</source>
        <translation>Situación Título</translation>
    </message>
    <message>
        <source>Digite o número do primeiro boleto!</source>
        <translation>¡Digite el número del primer boleto!</translation>
    </message>
    <message>
        <source>Número do boleto não confere! Digite novamente!</source>
        <translation>¡El número del boleto no coincide! ¡Digite nuevamente!</translation>
    </message>
    <message>
        <source>Número de Boleto inválido!</source>
        <translation>¡Número de Boleto inválido!</translation>
    </message>
    <message>
        <source>Não foi possível executar a impressão de boletos do banco</source>
        <translation>No fue posible imprimir los boletos del banco</translation>
    </message>
    <message>
        <source>Erro na impressão</source>
        <translation>Error en la impresión</translation>
    </message>
    <message>
        <source>Não é possível imprimir os boletos para o banco 000!!!</source>
        <translation>¡¡¡No es posible imprimir los boletos para el banco 000!!!</translation>
    </message>
    <message>
        <source>Selecione alguma Nota para poder imprimir o boleto!!!</source>
        <translation>¡¡¡Seleccione alguna Nota para poder imprimir el boleto!!!</translation>
    </message>
    <message>
        <source>.:: Advertência ::.</source>
        <translation>.:: Advertencia ::.</translation>
    </message>
    <message>
        <source>Não há boletos a serem impressos para este banco!</source>
        <translation>¡No hay boletos para imprimir para este banco!</translation>
    </message>
    <message>
        <source>Não existe Conta Corrente cadastrada no título e nenhuma conta default neste banco!</source>
        <translation>¡No existe Cuenta Corriente registrada en el título ni cuenta predeterminada en este banco!</translation>
    </message>
    <message>
        <source>Nosso-Número: </source>
        <translation>Nuestro-Número: </translation>
    </message>
    <message>
        <source> Atual  -&gt; </source>
        <translation> Actual -&gt; </translation>
    </message>
    <message>
        <source> Limite -&gt; </source>
        <translation> Límite -&gt; </translation>
    </message>
    <message>
        <source>Entre em contato com o Banco </source>
        <translation>Póngase en contacto con el Banco </translation>
    </message>
    <message>
        <source>, para obter uma nova faixa.</source>
        <translation>, para obtener un nuevo rango.</translation>
    </message>
    <message>
        <source>A faixa de nosso-número </source>
        <translation>El rango de nuestro-número </translation>
    </message>
    <message>
        <source>acabou!</source>
        <translation>¡terminó!</translation>
    </message>
    <message>
        <source>da conta corrente </source>
        <translation>de la cuenta corriente </translation>
    </message>
    <message>
        <source> acabou!</source>
        <translation> ¡terminó!</translation>
    </message>
    <message>
        <source>A faixa de nosso-número atual </source>
        <translation>El rango de nuestro-número actual </translation>
    </message>
    <message>
        <source>está acabando!!</source>
        <translation>¡¡está terminando!!</translation>
    </message>
    <message>
        <source> está acabando!!</source>
        <translation> ¡¡está terminando!!</translation>
    </message>
</context>
<context>
    <name>TF_Receituarios</name>
    <message>
        <source>Receituarios</source>
        <translation>Recetarios</translation>
    </message>
    <message>
        <source>&amp;Selecionar Todos</source>
        <translation>&amp;Seleccionar Todos</translation>
    </message>
    <message>
        <source>&amp;Imprimir</source>
        <translation>&amp;Imprimir</translation>
    </message>
    <message>
        <source>Receita</source>
        <translation>Receta</translation>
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
        <source>Cliente</source>
        <translation>Cliente</translation>
    </message>
    <message>
        <source>Propriedade</source>
        <translation>Propiedad</translation>
    </message>
    <message>
        <source>Cultura</source>
        <translation>Cultivo</translation>
    </message>
    <message>
        <source>Diagnóstico</source>
        <translation>Diagnóstico</translation>
    </message>
    <message>
        <source>Selecionar Todos</source>
        <translation>Seleccionar Todos</translation>
    </message>
    <message>
        <source>Imprimir</source>
        <translation>Imprimir</translation>
    </message>
    <message>
        <source>ATENÇÃO: É necessário selecionar o(s) receituario(s) !</source>
        <translation>ATENCIÓN: ¡Es necesario seleccionar la(s) receta(s) !</translation>
    </message>
    <message>
        <source>ATENÇÃO: É necessário selecionar a(s) nota(s) !</source>
        <translation>ATENCIÓN: ¡Es necesario seleccionar la(s) nota(s) !</translation>
    </message>
    <message>
        <source>As receitas para os produtos </source>
        <translation>Las recetas para los productos </translation>
    </message>
    <message>
        <source> não foram geradas porque não possuem culturas no cadastro de pedidos !</source>
        <translation> no fueron generadas porque no tienen cultivos en el registro de pedidos !</translation>
    </message>
</context>
</TS>

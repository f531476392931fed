<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="pt_BR">
<context>
    <name>TF_Nota_Faturada</name>
    <message>
        <source>Não há ordens de entrega a serem impressas !</source>
        <translation>There are no delivery orders to print !</translation>
    </message>
    <message>
        <source>Ordem de Entrega</source>
        <translation>Delivery Order</translation>
    </message>
    <message>
        <source>Nº</source>
        <translation>No.</translation>
    </message>
    <message>
        <source>Data</source>
        <translation>Date</translation>
    </message>
    <message>
        <source>CNPJ:</source>
        <translation>CNPJ:</translation>
    </message>
    <message>
        <source>Insc.Est.:</source>
        <translation>State Reg.:</translation>
    </message>
    <message>
        <source>Fone:</source>
        <translation>Phone:</translation>
    </message>
    <message>
        <source>Fax:</source>
        <translation>Fax:</translation>
    </message>
    <message>
        <source>End.:</source>
        <translation>Addr.:</translation>
    </message>
    <message>
        <source>Cep:</source>
        <translation>ZIP:</translation>
    </message>
    <message>
        <source>Cidade:</source>
        <translation>City:</translation>
    </message>
    <message>
        <source>UF:</source>
        <translation>State:</translation>
    </message>
    <message>
        <source>Cliente:</source>
        <translation>Customer:</translation>
    </message>
    <message>
        <source>Endereço:</source>
        <translation>Address:</translation>
    </message>
    <message>
        <source>Transportador:</source>
        <translation>Carrier:</translation>
    </message>
    <message>
        <source>Motorista:</source>
        <translation>Driver:</translation>
    </message>
    <message>
        <source>CPF:</source>
        <translation>CPF:</translation>
    </message>
    <message>
        <source>Placa:</source>
        <translation>Plate:</translation>
    </message>
    <message>
        <source>Itinerário:</source>
        <translation>Route:</translation>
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
        <source>Unidade</source>
        <translation>Unit</translation>
    </message>
    <message>
        <source>Volumes</source>
        <translation>Volumes</translation>
    </message>
    <message>
        <source>Declaro para os devidos fins, que retirei os produtos acima discriminados em perfeito estado e condições de uso.</source>
        <translation>I declare that I collected the products listed above in perfect condition and fit for use.</translation>
    </message>
    <message>
        <source>Responsável pela Entrega</source>
        <translation>Responsible for the Delivery</translation>
    </message>
    <message>
        <source>Documento sem Validade Fiscal</source>
        <translation>Document without Fiscal Validity</translation>
    </message>
    <message>
        <source>No.</source>
        <translation>No.</translation>
    </message>
    <message>
        <source>Série</source>
        <translation>Series</translation>
    </message>
    <message>
        <source>Fatura</source>
        <translation>Invoice</translation>
    </message>
    <message>
        <source>Destinatário</source>
        <translation>Addressee</translation>
    </message>
    <message>
        <source>Nome / Razão Social</source>
        <translation>Name / Company Name</translation>
    </message>
    <message>
        <source>C N P J / C P F</source>
        <translation>C N P J / C P F</translation>
    </message>
    <message>
        <source>Data da emissão</source>
        <translation>Issue date</translation>
    </message>
    <message>
        <source>Endereço</source>
        <translation>Address</translation>
    </message>
    <message>
        <source>Bairro / Distrito</source>
        <translation>District</translation>
    </message>
    <message>
        <source>CEP</source>
        <translation>ZIP</translation>
    </message>
    <message>
        <source>Data saída</source>
        <translation>Exit date</translation>
    </message>
    <message>
        <source>Município</source>
        <translation>Town</translation>
    </message>
    <message>
        <source>Fone / Fax</source>
        <translation>Phone / Fax</translation>
    </message>
    <message>
        <source>U. F.</source>
        <translation>State</translation>
    </message>
    <message>
        <source>Inscrição Estadual</source>
        <translation>State Registration</translation>
    </message>
    <message>
        <source>Hora da saída</source>
        <translation>Exit time</translation>
    </message>
    <message>
        <source>Dados do Produto</source>
        <translation>Product Data</translation>
    </message>
    <message>
        <source>Cód. Prod.</source>
        <translation>Prod. Code</translation>
    </message>
    <message>
        <source>Descrição dos Produtos</source>
        <translation>Product Description</translation>
    </message>
    <message>
        <source>Peso</source>
        <translation>Weight</translation>
    </message>
    <message>
        <source>Unid.</source>
        <translation>Unit</translation>
    </message>
    <message>
        <source>Valor Unitário</source>
        <translation>Unit Value</translation>
    </message>
    <message>
        <source>Valor Total de Produtos</source>
        <translation>Total Value of Products</translation>
    </message>
    <message>
        <source>Transportador / Volumes Transportados</source>
        <translation>Carrier / Volumes Carried</translation>
    </message>
    <message>
        <source>Frete por conta</source>
        <translation>Freight paid by</translation>
    </message>
    <message>
        <source>Placa</source>
        <translation>Plate</translation>
    </message>
    <message>
        <source>UF</source>
        <translation>State</translation>
    </message>
    <message>
        <source>Espécie</source>
        <translation>Kind</translation>
    </message>
    <message>
        <source>Marca</source>
        <translation>Brand</translation>
    </message>
    <message>
        <source>Peso Bruto</source>
        <translation>Gross Weight</translation>
    </message>
    <message>
        <source>Peso Líquido</source>
        <translation>Net Weight</translation>
    </message>
    <message>
        <source>Número</source>
        <translation>Number</translation>
    </message>
    <message>
        <source>1 - Emitente</source>
        <translation>1 - Issuer</translation>
    </message>
    <message>
        <source>2 - Destinatário</source>
        <translation>2 - Addressee</translation>
    </message>
    <message>
        <source>ATENÇÃO: É necessário selecionar a(s) duplicata(s) !</source>
        <translation>ATTENTION: the duplicate(s) must be selected !</translation>
    </message>
    <message>
        <source>Não foi possível executar a impressão da(s) nota(s)!</source>
        <translation>The note(s) could not be printed!</translation>
    </message>
    <message>
        <source>Não foi possível executar a impressão da(s) duplicata(s)!</source>
        <translation>The duplicate(s) could not be printed!</translation>
    </message>
    <message>
        <source>Número Inválido!</source>
        <translation>Invalid number!</translation>
    </message>
    <message>
        <source>A última Nota de Saída impressa foi a </source>
        <translation>The last outgoing note printed was </translation>
    </message>
    <message>
        <source>Confirma a Impressão da Nota de número: </source>
        <translation>Confirm printing the note number: </translation>
    </message>
    <message>
        <source> Já existe uma Nota impressa com este mesmo número!</source>
        <translation> A note with this same number was already printed!</translation>
    </message>
    <message>
        <source>O Valor do Pedido </source>
        <translation>The value of order </translation>
    </message>
    <message>
        <source>) não confere </source>
        <translation>) does not match </translation>
    </message>
    <message>
        <source>com o valor do Título (R$ </source>
        <translation>the value of the title (R$ </translation>
    </message>
    <message>
        <source>)! Deseja continuar?</source>
        <translation>)! Continue?</translation>
    </message>
    <message>
        <source>&amp;Sair</source>
        <translation>E&amp;xit</translation>
    </message>
    <message>
        <source>&amp;Não</source>
        <translation>&amp;No</translation>
    </message>
    <message>
        <source>Erro de gravação do arquivo </source>
        <translation>Error writing the file </translation>
    </message>
    <message>
        <source>Este número de Selo Fiscal já foi impresso em outra nota! Informe o número correto! </source>
        <translation>This tax stamp number was already printed on another note! Enter the correct number! </translation>
    </message>
    <message>
        <source>O Pedido digitado não consta no Romaneio a ser Faturado !</source>
        <translation>The order entered is not in the shipping list being invoiced !</translation>
    </message>
    <message>
        <source>CTRC</source>
        <translation>CTRC</translation>
    </message>
    <message>
        <source>Operação não permitida! O Título já foi baixado.</source>
        <translation>Operation not allowed! The title has already been settled.</translation>
    </message>
    <message>
        <source>Para cancelar a(s) nota(s) selecionada(s) utilize o Emissor Orvik.</source>
        <translation>To cancel the selected note(s) use the Orvik Issuer.</translation>
    </message>
    <message>
        <source>Deseja desfazer faturamento?</source>
        <translation>Undo the invoicing?</translation>
    </message>
    <message>
        <source>Processamento Concluído!</source>
        <translation>Processing completed!</translation>
    </message>
    <message>
        <source>Notas Faturadas</source>
        <translation>Invoiced Notes</translation>
    </message>
    <message>
        <source>Romaneio: </source>
        <translation>Shipping list: </translation>
    </message>
    <message>
        <source>Pedido</source>
        <translation>Order</translation>
    </message>
    <message>
        <source>Categoria</source>
        <translation>Category</translation>
    </message>
    <message>
        <source>Nota Fiscal</source>
        <translation>Invoice</translation>
    </message>
    <message>
        <source>Cliente</source>
        <translation>Customer</translation>
    </message>
    <message>
        <source>Razão Social</source>
        <translation>Corporate Name</translation>
    </message>
    <message>
        <source>Fantasia</source>
        <translation>Trade Name</translation>
    </message>
    <message>
        <source>Valor</source>
        <translation>Value</translation>
    </message>
    <message>
        <source>Situação</source>
        <translation>Status</translation>
    </message>
    <message>
        <source>Boleto</source>
        <translation>Bank Slip</translation>
    </message>
    <message>
        <source>Duplicata</source>
        <translation>Trade Bill</translation>
    </message>
    <message>
        <source>Selo Fiscal</source>
        <translation>Tax Stamp</translation>
    </message>
    <message>
        <source>Díg.</source>
        <translation>Dig.</translation>
    </message>
    <message>
        <source>Serie</source>
        <translation>Series</translation>
    </message>
    <message>
        <source>Emissão</source>
        <translation>Issue</translation>
    </message>
    <message>
        <source>Saída</source>
        <translation>Exit</translation>
    </message>
    <message>
        <source>&amp;Cancela</source>
        <translation>&amp;Cancel</translation>
    </message>
    <message>
        <source>&amp;Adiciona</source>
        <translation>&amp;Add</translation>
    </message>
    <message>
        <source>&amp;Modifica</source>
        <translation>&amp;Modify</translation>
    </message>
    <message>
        <source>&amp;Exclui</source>
        <translation>&amp;Delete</translation>
    </message>
    <message>
        <source>&amp;Receituário</source>
        <translation>&amp;Prescription</translation>
    </message>
    <message>
        <source>Quantidade</source>
        <translation>Quantity</translation>
    </message>
    <message>
        <source>Peso Total</source>
        <translation>Total Weight</translation>
    </message>
    <message>
        <source>Valor Total</source>
        <translation>Total Value</translation>
    </message>
    <message>
        <source>  Legenda:</source>
        <translation>  Legend:</translation>
    </message>
    <message>
        <source>Gerada</source>
        <translation>Generated</translation>
    </message>
    <message>
        <source>Impressa</source>
        <translation>Printed</translation>
    </message>
    <message>
        <source>Cancelada</source>
        <translation>Cancelled</translation>
    </message>
    <message>
        <source>Denegada</source>
        <translation>Denied</translation>
    </message>
    <message>
        <source>&amp;Desfazer</source>
        <translation>&amp;Undo</translation>
    </message>
    <message>
        <source>Exclui as Notas Fiscais geradas e volta a situação do Pedido para Aprovado.</source>
        <translation>Deletes the generated invoices and returns the order to Approved.</translation>
    </message>
    <message>
        <source>&amp;Nota Fiscal</source>
        <translation>&amp;Invoice</translation>
    </message>
    <message>
        <source>&amp;Boleto</source>
        <translation>&amp;Bank Slip</translation>
    </message>
    <message>
        <source>&amp;Duplicata</source>
        <translation>&amp;Trade Bill</translation>
    </message>
    <message>
        <source>Selecionar &amp;Todos</source>
        <translation>Select &amp;All</translation>
    </message>
    <message>
        <source>&amp;Alterar Volumes</source>
        <translation>&amp;Change Volumes</translation>
    </message>
    <message>
        <source>Alterar volumes da nota</source>
        <translation>Change the note's volumes</translation>
    </message>
    <message>
        <source>Gerar CTRC</source>
        <translation>Generate CTRC</translation>
    </message>
    <message>
        <source>Alterar Obs</source>
        <translation>Change Remarks</translation>
    </message>
    <message>
        <source>Alterar Observação</source>
        <translation>Change Remarks</translation>
    </message>
    <message>
        <source>Liberar Notas</source>
        <translation>Release Notes</translation>
    </message>
    <message>
        <source>&amp;Ordem Entrega</source>
        <translation>&amp;Delivery Order</translation>
    </message>
    <message>
        <source>&amp;Legenda</source>
        <translation>&amp;Legend</translation>
    </message>
    <message>
        <source>ATENÇÃO: É necessário selecionar a(s) nota(s) !</source>
        <translation>ATTENTION: The note(s) must be selected!</translation>
    </message>
    <message>
        <source>Deseja liberar as Notas Selecionadas para uma nova impressão? </source>
        <translation>Release the selected notes for a new print? </translation>
    </message>
    <message>
        <source>Processo concluído com sucesso!</source>
        <translation>Process completed successfully!</translation>
    </message>
    <message>
        <source>Notas não liberadas: </source>
        <translation>Notes not released: </translation>
    </message>
</context>
<context>
    <name>TF_Nota_Fiscal_Cancela</name>
    <message>
        <source>Cancelamento de Nota Fiscal de Saída</source>
        <translation>Outgoing Invoice Cancellation</translation>
    </message>
    <message>
        <source>Motivo do Cancelamento</source>
        <translation>Cancellation Reason</translation>
    </message>
    <message>
        <source>Gerar uma nova nota para re-impressão</source>
        <translation>Generate a new note for re-printing</translation>
    </message>
    <message>
        <source>Confirma o cancelamento da Nota de Saida!</source>
        <translation>Confirm the cancellation of the outgoing note!</translation>
    </message>
    <message>
        <source>Cancelamento Concluído!</source>
        <translation>Cancellation completed!</translation>
    </message>
</context>
<context>
    <name>TF_Faturamento_Nota_Saida</name>
    <message>
        <source>A&amp;diciona</source>
        <translation>A&amp;dd</translation>
    </message>
    <message>
        <source>Modi&amp;fica</source>
        <translation>Chan&amp;ge</translation>
    </message>
    <message>
        <source>E&amp;xclui</source>
        <translation>De&amp;lete</translation>
    </message>
    <message>
        <source>Número</source>
        <translation>Number</translation>
    </message>
    <message>
        <source>Emissão</source>
        <translation>Issue</translation>
    </message>
    <message>
        <source>Saída</source>
        <translation>Exit</translation>
    </message>
    <message>
        <source>Pedido</source>
        <translation>Order</translation>
    </message>
    <message>
        <source>Cliente</source>
        <translation>Customer</translation>
    </message>
    <message>
        <source>Categoria Nota</source>
        <translation>Note Category</translation>
    </message>
    <message>
        <source>Selo Fiscal</source>
        <translation>Tax Stamp</translation>
    </message>
    <message>
        <source>Série</source>
        <translation>Series</translation>
    </message>
    <message>
        <source>&amp;Características dos Volumes</source>
        <translation>&amp;Volume Characteristics</translation>
    </message>
    <message>
        <source>Espécie</source>
        <translation>Kind</translation>
    </message>
    <message>
        <source>Quantidade</source>
        <translation>Quantity</translation>
    </message>
    <message>
        <source>Marca</source>
        <translation>Brand</translation>
    </message>
    <message>
        <source>Peso Líquido</source>
        <translation>Net Weight</translation>
    </message>
    <message>
        <source>Peso Bruto</source>
        <translation>Gross Weight</translation>
    </message>
    <message>
        <source>Total Produtos</source>
        <translation>Products Total</translation>
    </message>
    <message>
        <source>&amp;Itens</source>
        <translation>&amp;Items</translation>
    </message>
    <message>
        <source>Trans&amp;porte</source>
        <translation>Trans&amp;port</translation>
    </message>
    <message>
        <source>&amp;Valores</source>
        <translation>&amp;Values</translation>
    </message>
    <message>
        <source>Tít&amp;ulos</source>
        <translation>Tit&amp;les</translation>
    </message>
    <message>
        <source>Produto</source>
        <translation>Product</translation>
    </message>
    <message>
        <source>Descrição</source>
        <translation>Description</translation>
    </message>
    <message>
        <source>Qtde</source>
        <translation>Qty</translation>
    </message>
    <message>
        <source>Peso</source>
        <translation>Weight</translation>
    </message>
    <message>
        <source>Unidade</source>
        <translation>Unit</translation>
    </message>
    <message>
        <source>Valor Unitário</source>
        <translation>Unit Value</translation>
    </message>
    <message>
        <source>Valor Unit. Pauta</source>
        <translation>Reference Unit Value</translation>
    </message>
    <message>
        <source>Desc. (%)</source>
        <translation>Disc. (%)</translation>
    </message>
    <message>
        <source>Valor Total</source>
        <translation>Total Value</translation>
    </message>
    <message>
        <source>Transportadora</source>
        <translation>Carrier</translation>
    </message>
    <message>
        <source>Valor Frete</source>
        <translation>Freight Value</translation>
    </message>
    <message>
        <source>Alíquota Frete</source>
        <translation>Freight Rate</translation>
    </message>
    <message>
        <source>Frete</source>
        <translation>Freight</translation>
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
        <translation>Note Totals</translation>
    </message>
    <message>
        <source>Produtos</source>
        <translation>Products</translation>
    </message>
    <message>
        <source>Descontos</source>
        <translation>Discounts</translation>
    </message>
    <message>
        <source>Total</source>
        <translation>Total</translation>
    </message>
    <message>
        <source>Tipo</source>
        <translation>Type</translation>
    </message>
    <message>
        <source>Valor</source>
        <translation>Value</translation>
    </message>
    <message>
        <source>&amp;Tributação de Impostos</source>
        <translation>&amp;Tax Summary</translation>
    </message>
    <message>
        <source>Imposto</source>
        <translation>Tax</translation>
    </message>
    <message>
        <source>Tributação</source>
        <translation>Taxation</translation>
    </message>
    <message>
        <source>Natureza Operação</source>
        <translation>Operation Nature</translation>
    </message>
    <message>
        <source>Base Cálculo</source>
        <translation>Tax Base</translation>
    </message>
    <message>
        <source>Alíquota</source>
        <translation>Rate</translation>
    </message>
    <message>
        <source>&amp;Observações</source>
        <translation>&amp;Remarks</translation>
    </message>
    <message>
        <source>&amp;Observação Corpo</source>
        <translation>&amp;Body Remarks</translation>
    </message>
    <message>
        <source>O Pedido digitado não consta no Romaneio a ser Faturado !!!</source>
        <translation>The order entered is not in the shipping list being invoiced !!!</translation>
    </message>
    <message>
        <source>Não é possível realizar esta operação com um cliente bloqueado !</source>
        <translation>This operation is not possible with a blocked customer !</translation>
    </message>
    <message>
        <source>Detalhes Nota Fiscal</source>
        <translation>Invoice Details</translation>
    </message>
    <message>
        <source>&amp;Adiciona</source>
        <translation>&amp;Add</translation>
    </message>
    <message>
        <source>&amp;Modifica</source>
        <translation>&amp;Change</translation>
    </message>
    <message>
        <source>&amp;Exclui</source>
        <translation>&amp;Delete</translation>
    </message>
    <message>
        <source>Gerar</source>
        <translation>Generate</translation>
    </message>
    <message>
        <source>Espécie Cobrança</source>
        <translation>Collection Kind</translation>
    </message>
    <message>
        <source>Agente Venda</source>
        <translation>Sales Agent</translation>
    </message>
    <message>
        <source>Condição Pagamento</source>
        <translation>Payment Terms</translation>
    </message>
    <message>
        <source>G&amp;erar Títulos </source>
        <translation>G&amp;enerate Titles </translation>
    </message>
    <message>
        <source>Adiciona&amp;r Títulos</source>
        <translation>Add &amp;Titles</translation>
    </message>
    <message>
        <source>&amp;Modificar Títu&amp;los</source>
        <translation>Change Tit&amp;les</translation>
    </message>
    <message>
        <source>Banco</source>
        <translation>Bank</translation>
    </message>
    <message>
        <source>Data Emissão</source>
        <translation>Issue Date</translation>
    </message>
    <message>
        <source>Vencimento</source>
        <translation>Due Date</translation>
    </message>
    <message>
        <source>Número Título</source>
        <translation>Title Number</translation>
    </message>
    <message>
        <source>Empenho</source>
        <translation>Commitment</translation>
    </message>
    <message>
        <source>Data Baixa</source>
        <translation>Settlement Date</translation>
    </message>
    <message>
        <source>Valor Recebido</source>
        <translation>Amount Received</translation>
    </message>
    <message>
        <source>Gerar Títulos</source>
        <translation>Generate Titles</translation>
    </message>
    <message>
        <source>Adicionar Títulos</source>
        <translation>Add Titles</translation>
    </message>
    <message>
        <source>Modificar Títulos</source>
        <translation>Change Titles</translation>
    </message>
    <message>
        <source>Conta Contábil</source>
        <translation>Ledger Account</translation>
    </message>
    <message>
        <source>Agente de Vendas deve ser informado!</source>
        <translation>The sales agent must be given!</translation>
    </message>
    <message>
        <source>Espécie de cobrança deve ser informada!</source>
        <translation>The collection kind must be given!</translation>
    </message>
    <message>
        <source>Condição de Pagamento deve ser informada!</source>
        <translation>The payment terms must be given!</translation>
    </message>
    <message>
        <source>Condição de Pagamento não cadastrada!</source>
        <translation>Payment terms not registered!</translation>
    </message>
</context>
<context>
    <name>TF_Nota_Faturada_Volumes</name>
    <message>
        <source>Alterar Volumes Nota Fiscal Saída</source>
        <translation>Change Outgoing Invoice Volumes</translation>
    </message>
    <message>
        <source>No. Pedido</source>
        <translation>Order No.</translation>
    </message>
    <message>
        <source>No. Nota</source>
        <translation>Note No.</translation>
    </message>
    <message>
        <source>Razão Social Cliente</source>
        <translation>Customer Company Name</translation>
    </message>
    <message>
        <source>Volume</source>
        <translation>Volume</translation>
    </message>
</context>
<context>
    <name>TF_AtualizaObservacaoNota</name>
    <message>
        <source>Atualizar Observação das Notas </source>
        <translation>Update Notes' Remarks </translation>
    </message>
    <message>
        <source>Opção</source>
        <translation>Option</translation>
    </message>
    <message>
        <source>Sobrepor</source>
        <translation>Replace</translation>
    </message>
    <message>
        <source>Acrescentar</source>
        <translation>Append</translation>
    </message>
    <message>
        <source>Observação Corpo</source>
        <translation>Body Remarks</translation>
    </message>
</context>
<context>
    <name>TF_Numero_Nota</name>
    <message>
        <source>Formulário Inicial</source>
        <translation>Initial Form</translation>
    </message>
    <message>
        <source>Número do formulário Inicial:</source>
        <translation>Number of the initial form:</translation>
    </message>
</context>
<context>
    <name>TF_Faturamento_Mensagem</name>
    <message>
        <source>&amp;Sim</source>
        <translation>&amp;Yes</translation>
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
        <translation>Item Details</translation>
    </message>
    <message>
        <source>Produto</source>
        <translation>Product</translation>
    </message>
    <message>
        <source>Quantidade</source>
        <translation>Quantity</translation>
    </message>
    <message>
        <source>Valor Unitário</source>
        <translation>Unit Price</translation>
    </message>
    <message>
        <source>Desconto</source>
        <translation>Discount</translation>
    </message>
    <message>
        <source>Peso</source>
        <translation>Weight</translation>
    </message>
    <message>
        <source>Tipo Unidade</source>
        <translation>Unit Type</translation>
    </message>
    <message>
        <source>Unidade</source>
        <translation>Unit</translation>
    </message>
    <message>
        <source>Valor Total</source>
        <translation>Total Value</translation>
    </message>
    <message>
        <source>Valor Unit. Pauta</source>
        <translation>Reference Unit Price</translation>
    </message>
    <message>
        <source>Pesagens</source>
        <translation>Weighings</translation>
    </message>
    <message>
        <source>Lote</source>
        <translation>Batch</translation>
    </message>
    <message>
        <source>Adiciona</source>
        <translation>Add</translation>
    </message>
    <message>
        <source>Modifica</source>
        <translation>Change</translation>
    </message>
    <message>
        <source>Exclui</source>
        <translation>Delete</translation>
    </message>
    <message>
        <source>Produto não cadastrado!</source>
        <translation>Product not registered!</translation>
    </message>
    <message>
        <source>Grupo Icms não encontrado para o produto!</source>
        <translation>ICMS group not found for the product!</translation>
    </message>
    <message>
        <source>O total de pesagens ( %1 ), não confere com a quantidade do item ( %2 ) !</source>
        <translation>The weighings' total ( %1 ) does not match the item's quantity ( %2 ) !</translation>
    </message>
</context>
</TS>

<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="pt_BR">
<context>
    <name>ATMWebSvr</name>
    <message>
        <source>O endereço do serviço de averbação (%1) não está configurado.</source>
        <translation>The endorsement service address (%1) is not configured.</translation>
    </message>
</context>
<context>
    <name>AbridoresEdoc</name>
    <message>
        <source>Gerenciador e-Doc</source>
        <translation>e-Doc Manager</translation>
    </message>
    <message>
        <source>NFS-e</source>
        <translation>NFS-e</translation>
    </message>
    <message>
        <source>O recurso &quot;%1&quot; ainda não está disponível.</source>
        <translation>The &quot;%1&quot; feature is not available yet.</translation>
    </message>
    <message>
        <source>Cancelamento</source>
        <translation>Cancellation</translation>
    </message>
    <message>
        <source>Observações</source>
        <translation>Notes</translation>
    </message>
    <message>
        <source>Documentos EPEC não Autorizados</source>
        <translation>Unauthorised EPEC Documents</translation>
    </message>
    <message>
        <source>Impressão de Documentos</source>
        <translation>Document Printing</translation>
    </message>
    <message>
        <source>Informe Chave NFSe</source>
        <translation>Enter NFS-e Key</translation>
    </message>
    <message>
        <source>Formulário de Confirmação</source>
        <translation>Confirmation Form</translation>
    </message>
    <message>
        <source>Formulário de Impressão</source>
        <translation>Print Form</translation>
    </message>
    <message>
        <source>Geração de Boletos</source>
        <translation>Bank Slip Generation</translation>
    </message>
    <message>
        <source>Cancelamento de Nota Formulário</source>
        <translation>Pre-printed note cancellation</translation>
    </message>
    <message>
        <source>Exportação de XML da MDF-e</source>
        <translation>MDF-e XML export</translation>
    </message>
    <message>
        <source>CT-e</source>
        <translation>CT-e</translation>
    </message>
    <message>
        <source>MDF-e</source>
        <translation>MDF-e</translation>
    </message>
</context>
<context>
    <name>Inutilizacao</name>
    <message>
        <source>Deseja realmente Inutilizar essa faixa de numeração?</source>
        <translation>Do you really want to void this number range?</translation>
    </message>
    <message>
        <source>Problemas ao Inutilizar numeração!</source>
        <translation>Problems voiding the numbers!</translation>
    </message>
    <message>
        <source>Problemas ao inutilizar faixa de numeração!</source>
        <translation>Problems voiding the number range!</translation>
    </message>
    <message>
        <source>O Manager respondeu com o status HTTP %1.</source>
        <translation>The Manager answered with HTTP status %1.</translation>
    </message>
    <message>
        <source>O Manager não respondeu.</source>
        <translation>The Manager did not answer.</translation>
    </message>
    <message>
        <source>O Campo faixa inicial deve ser preenchido!</source>
        <translation>The start of range field must be filled in!</translation>
    </message>
    <message>
        <source>O Campo faixa final deve ser preenchido!</source>
        <translation>The end of range field must be filled in!</translation>
    </message>
    <message>
        <source>O Campo Série deve ser preenchido!</source>
        <translation>The Series field must be filled in!</translation>
    </message>
    <message>
        <source>O campo faixa inicial não pode ser maior que o campo faixa final!</source>
        <translation>The start of range cannot be greater than the end of range!</translation>
    </message>
    <message>
        <source>O Campo motivo deve ser preenchido e ter mais de 15 caracteres!</source>
        <translation>The reason field must be filled in and have more than 15 characters!</translation>
    </message>
    <message>
        <source>A faixa de numeração foi inutilizada pelo Manager (protocolo %1), mas o registro da inutilização ficou sem o protocolo: %2</source>
        <translation>The number range was voided by the Manager (protocol %1), but the voiding record was left without the protocol: %2</translation>
    </message>
</context>
<context>
    <name>TCF_CEP</name>
    <message>
        <source>Pesquisa CEP</source>
        <translation>Postal Code Search</translation>
    </message>
    <message>
        <source>Endereço</source>
        <translation>Address</translation>
    </message>
    <message>
        <source>Bairro</source>
        <translation>District</translation>
    </message>
    <message>
        <source>Município</source>
        <translation>City</translation>
    </message>
    <message>
        <source>UF</source>
        <translation>State</translation>
    </message>
    <message>
        <source>Limite</source>
        <translation>Limit</translation>
    </message>
    <message>
        <source>Cep</source>
        <translation>Postal code</translation>
    </message>
    <message>
        <source>Endereco</source>
        <translation>Address</translation>
    </message>
    <message>
        <source>Municipio</source>
        <translation>City</translation>
    </message>
    <message>
        <source>Uf</source>
        <translation>State</translation>
    </message>
    <message>
        <source>&amp;Localizar</source>
        <translation>&amp;Find</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>&amp;Cancela</source>
        <translation>&amp;Cancel</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancela</source>
        <translation>Cancel</translation>
    </message>
</context>
<context>
    <name>TCF_Inutilizacao_CTe</name>
    <message>
        <source>Inutilização CTe</source>
        <translation>CT-e number voiding</translation>
    </message>
    <message>
        <source>&amp;Inutilizar</source>
        <translation>&amp;Void</translation>
    </message>
    <message>
        <source>Inutiliza faixa de numeração</source>
        <translation>Voids a number range</translation>
    </message>
    <message>
        <source>Empresa</source>
        <translation>Company</translation>
    </message>
    <message>
        <source>Emitente</source>
        <translation>Issuer</translation>
    </message>
    <message>
        <source>Pesquisa emitentes de CT-e</source>
        <translation>Search CT-e issuers</translation>
    </message>
    <message>
        <source>Série</source>
        <translation>Series</translation>
    </message>
    <message>
        <source>Faixa Inicial</source>
        <translation>Range Start</translation>
    </message>
    <message>
        <source>Faixa Final</source>
        <translation>Range End</translation>
    </message>
    <message>
        <source>Motivo</source>
        <translation>Reason</translation>
    </message>
    <message>
        <source>Data</source>
        <translation>Date</translation>
    </message>
    <message>
        <source>Protocolo</source>
        <translation>Protocol</translation>
    </message>
    <message>
        <source>Usuário</source>
        <translation>User</translation>
    </message>
</context>
<context>
    <name>TCF_Inutilizacao_eDoc</name>
    <message>
        <source>Inutilização</source>
        <translation>Number voiding</translation>
    </message>
    <message>
        <source>&amp;Inutilizar</source>
        <translation>&amp;Void</translation>
    </message>
    <message>
        <source>Inutiliza faixa de numeração</source>
        <translation>Voids a number range</translation>
    </message>
    <message>
        <source>Série</source>
        <translation>Series</translation>
    </message>
    <message>
        <source>Faixa Inicial</source>
        <translation>Range Start</translation>
    </message>
    <message>
        <source>Faixa Final</source>
        <translation>Range End</translation>
    </message>
    <message>
        <source>Operação</source>
        <translation>Operation</translation>
    </message>
    <message>
        <source>Motivo</source>
        <translation>Reason</translation>
    </message>
    <message>
        <source>Data</source>
        <translation>Date</translation>
    </message>
    <message>
        <source>Protocolo</source>
        <translation>Protocol</translation>
    </message>
    <message>
        <source>Usuário</source>
        <translation>User</translation>
    </message>
</context>
<context>
    <name>TCF_SEFAZ</name>
    <message>
        <source>Consulta Cadastro</source>
        <translation>Registry Lookup</translation>
    </message>
    <message>
        <source>UF</source>
        <translation>State</translation>
    </message>
    <message>
        <source>&amp;Prosseguir</source>
        <translation>&amp;Proceed</translation>
    </message>
    <message>
        <source>C&amp;onfirmar</source>
        <translation>C&amp;onfirm</translation>
    </message>
    <message>
        <source>&amp;Cancelar</source>
        <translation>&amp;Cancel</translation>
    </message>
</context>
<context>
    <name>TCF_eDoc</name>
    <message>
        <source>Averbar Seguro</source>
        <translation>Endorse Insurance</translation>
    </message>
    <message>
        <source>Espécie</source>
        <translation>Species</translation>
    </message>
    <message>
        <source>Categoria</source>
        <translation>Category</translation>
    </message>
    <message>
        <source>Código</source>
        <translation>Code</translation>
    </message>
    <message>
        <source>Destinatário</source>
        <translation>Recipient</translation>
    </message>
    <message>
        <source>Saída</source>
        <translation>Exit</translation>
    </message>
    <message>
        <source>Criação</source>
        <translation>Created</translation>
    </message>
    <message>
        <source>Gerenciador e-Doc</source>
        <translation>e-Doc Manager</translation>
    </message>
    <message>
        <source>Transmitir</source>
        <translation>Transmit</translation>
    </message>
    <message>
        <source>Visualizar e Transmitir Documentos EPEC não Autorizados</source>
        <translation>View and Transmit Unauthorised EPEC Documents</translation>
    </message>
    <message>
        <source>NFe</source>
        <translation>NF-e</translation>
    </message>
    <message>
        <source>Ordem de Compra</source>
        <translation>Purchase Order</translation>
    </message>
    <message>
        <source>Romaneio</source>
        <translation>Load</translation>
    </message>
    <message>
        <source>Viagem</source>
        <translation>Trip</translation>
    </message>
    <message>
        <source>CTe</source>
        <translation>CT-e</translation>
    </message>
    <message>
        <source>NFSe</source>
        <translation>NFS-e</translation>
    </message>
    <message>
        <source>MDFe</source>
        <translation>MDF-e</translation>
    </message>
    <message>
        <source> DFe </source>
        <translation> DF-e </translation>
    </message>
    <message>
        <source>ID</source>
        <translation>ID</translation>
    </message>
    <message>
        <source>Tipo</source>
        <translation>Type</translation>
    </message>
    <message>
        <source>Documento</source>
        <translation>Document</translation>
    </message>
    <message>
        <source>Entidade</source>
        <translation>Entity</translation>
    </message>
    <message>
        <source>Razão Social</source>
        <translation>Company Name</translation>
    </message>
    <message>
        <source>Data Emissão</source>
        <translation>Issue Date</translation>
    </message>
    <message>
        <source>Valor</source>
        <translation>Amount</translation>
    </message>
    <message>
        <source>Chave de Acesso</source>
        <translation>Access Key</translation>
    </message>
    <message>
        <source>Situação</source>
        <translation>Status</translation>
    </message>
    <message>
        <source>Modo</source>
        <translation>Mode</translation>
    </message>
    <message>
        <source>Protocolo</source>
        <translation>Protocol</translation>
    </message>
    <message>
        <source>Feito por</source>
        <translation>Made by</translation>
    </message>
    <message>
        <source>Cancelamento</source>
        <translation>Cancellation</translation>
    </message>
    <message>
        <source>DANFE</source>
        <translation>DANFE</translation>
    </message>
    <message>
        <source>Emitente</source>
        <translation>Issuer</translation>
    </message>
    <message>
        <source>Sel</source>
        <translation>Sel</translation>
    </message>
    <message>
        <source>Série</source>
        <translation>Series</translation>
    </message>
    <message>
        <source>Modelo</source>
        <translation>Model</translation>
    </message>
    <message>
        <source>Emissão</source>
        <translation>Issue</translation>
    </message>
    <message>
        <source>Pedido</source>
        <translation>Order</translation>
    </message>
    <message>
        <source>Reentrega</source>
        <translation>Redelivery</translation>
    </message>
    <message>
        <source>Duplicata</source>
        <translation>Trade Bill</translation>
    </message>
    <message>
        <source>Transportadora</source>
        <translation>Carrier</translation>
    </message>
    <message>
        <source>Peso Bruto</source>
        <translation>Gross Weight</translation>
    </message>
    <message>
        <source>Inverter Seleção</source>
        <translation>Invert Selection</translation>
    </message>
    <message>
        <source>Desmarcar Todos</source>
        <translation>Untick All</translation>
    </message>
    <message>
        <source>Selecionar Todos</source>
        <translation>Select All</translation>
    </message>
    <message>
        <source>Exportar Excel</source>
        <translation>Export to Excel</translation>
    </message>
    <message>
        <source>Operações</source>
        <translation>Operations</translation>
    </message>
    <message>
        <source>Envia</source>
        <translation>Send</translation>
    </message>
    <message>
        <source>Resolve</source>
        <translation>Resolve</translation>
    </message>
    <message>
        <source>Cancela</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Imprime</source>
        <translation>Print</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Preview</translation>
    </message>
    <message>
        <source>Reenvia Email</source>
        <translation>Resend E-mail</translation>
    </message>
    <message>
        <source>Exporta XML</source>
        <translation>Export XML</translation>
    </message>
    <message>
        <source>Inutiliza</source>
        <translation>Void</translation>
    </message>
    <message>
        <source>Documentos</source>
        <translation>Documents</translation>
    </message>
    <message>
        <source>Certificados</source>
        <translation>Certificates</translation>
    </message>
    <message>
        <source>Comprovantes</source>
        <translation>Receipts</translation>
    </message>
    <message>
        <source>Encerra</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>Monitoramento</source>
        <translation>Monitoring</translation>
    </message>
    <message>
        <source>Termo Compromisso</source>
        <translation>Commitment Term</translation>
    </message>
    <message>
        <source>Extras</source>
        <translation>Extras</translation>
    </message>
    <message>
        <source>Observações</source>
        <translation>Notes</translation>
    </message>
    <message>
        <source>Progresso</source>
        <translation>Progress</translation>
    </message>
    <message>
        <source>Ambiente</source>
        <translation>Environment</translation>
    </message>
    <message>
        <source>Contingência</source>
        <translation>Contingency</translation>
    </message>
    <message>
        <source>Sefaz</source>
        <translation>Sefaz</translation>
    </message>
    <message>
        <source>Atualiza</source>
        <translation>Refresh</translation>
    </message>
    <message>
        <source>Motivo Contingência</source>
        <translation>Contingency Reason</translation>
    </message>
    <message>
        <source>Utilizar Gerenciador eDoc</source>
        <translation>Use e-Doc Manager</translation>
    </message>
    <message>
        <source>Impressora</source>
        <translation>Printer</translation>
    </message>
    <message>
        <source>Formulário</source>
        <translation>Form</translation>
    </message>
    <message>
        <source>Copiar Chave Acesso</source>
        <translation>Copy Access Key</translation>
    </message>
    <message>
        <source>Mod</source>
        <translation>Mod</translation>
    </message>
    <message>
        <source>Esp</source>
        <translation>Kind</translation>
    </message>
    <message>
        <source>Tipo MDFe</source>
        <translation>MDF-e type</translation>
    </message>
    <message>
        <source>Placa</source>
        <translation>Plate</translation>
    </message>
    <message>
        <source>Valor Carga</source>
        <translation>Cargo value</translation>
    </message>
    <message>
        <source>Usuário Criação</source>
        <translation>Created by</translation>
    </message>
    <message>
        <source>Qtd Doc.</source>
        <translation>Docs</translation>
    </message>
    <message>
        <source>Usuário Cancelamento</source>
        <translation>Cancelled by</translation>
    </message>
    <message>
        <source>Data Cancelamento</source>
        <translation>Cancelled on</translation>
    </message>
    <message>
        <source>Chave Acesso</source>
        <translation>Access key</translation>
    </message>
    <message>
        <source>ID Emitente</source>
        <translation>Issuer ID</translation>
    </message>
    <message>
        <source>Inserir Condutor</source>
        <translation>Add driver</translation>
    </message>
    <message>
        <source>Integral</source>
        <translation>Whole</translation>
    </message>
    <message>
        <source>Comprovante</source>
        <translation>Receipt</translation>
    </message>
    <message>
        <source>Desfazer Faturamento</source>
        <translation>Undo Invoicing</translation>
    </message>
    <message>
        <source>Desfazer Manifestação</source>
        <translation>Undo Manifest</translation>
    </message>
</context>
<context>
    <name>TF_CEP</name>
    <message>
        <source>A configuração %1 do serviço de CEP não está informada.</source>
        <translation>The postal-code service setting %1 is not set.</translation>
    </message>
    <message>
        <source>Código de município inválido: %1</source>
        <translation>Invalid municipality code: %1</translation>
    </message>
</context>
<context>
    <name>TF_Inutilizacao_CTe</name>
    <message>
        <source>O Emitente deve ser preenchido!</source>
        <translation>The issuer must be filled in!</translation>
    </message>
    <message>
        <source>Parâmetros não cadastrados para empresa %1! Por Favor verifique!</source>
        <translation>No parameters registered for company %1! Please check!</translation>
    </message>
</context>
<context>
    <name>TF_Inutilizacao_eDoc</name>
    <message>
        <source>0 - Entrada</source>
        <translation>0 - Entry</translation>
    </message>
    <message>
        <source>1 - Saída</source>
        <translation>1 - Exit</translation>
    </message>
    <message>
        <source>Parâmetros não cadastrados para empresa %1! Por Favor verifique!</source>
        <translation>No parameters registered for company %1! Please check!</translation>
    </message>
</context>
<context>
    <name>TF_SAT</name>
    <message>
        <source>A conexão do SAT não pôde ser aberta: a conexão da biblioteca (Data_Base) não existe.</source>
        <translation>The SAT connection could not be opened: the library connection (Data_Base) does not exist.</translation>
    </message>
</context>
<context>
    <name>TF_SEFAZ</name>
    <message>
        <source>Selecione a UF do cadastro que deseja consultar e clique em &quot;Prosseguir&quot;.</source>
        <translation>Select the state of the registration to look up and click &quot;Proceed&quot;.</translation>
    </message>
    <message>
        <source>Incializando variáveis de ambiente</source>
        <translation>Initialising environment variables</translation>
    </message>
    <message>
        <source>Manager eDoc Consultando Sefaz</source>
        <translation>eDoc Manager querying the tax authority</translation>
    </message>
    <message>
        <source>Analisando retorno</source>
        <translation>Analysing reply</translation>
    </message>
    <message>
        <source>Retorno: </source>
        <translation>Reply: </translation>
    </message>
    <message>
        <source>Conexão com eDoc falhou</source>
        <translation>Connection to eDoc failed</translation>
    </message>
    <message>
        <source>O Manager eDoc respondeu com o status HTTP %1.</source>
        <translation>The eDoc Manager answered with HTTP status %1.</translation>
    </message>
    <message>
        <source>Validando CEP...</source>
        <translation>Validating postal code...</translation>
    </message>
    <message>
        <source>CEP não encontrado!</source>
        <translation>Postal code not found!</translation>
    </message>
    <message>
        <source>Escolha o endereço e clique em &quot;Confirmar&quot;.</source>
        <translation>Choose the address and click &quot;Confirm&quot;.</translation>
    </message>
    <message>
        <source>Problema de comunicação com WebService CEP. Verifique sua conexão com a Internet e tente consultar novamente.</source>
        <translation>Communication problem with the postal-code web service. Check your Internet connection and try again.</translation>
    </message>
    <message>
        <source>Deseja efetuar nova consulta?</source>
        <translation>Do you want to run a new lookup?</translation>
    </message>
</context>
<context>
    <name>TF_eDoc</name>
    <message>
        <source>Atenção! A chave de acesso %1 da NFe não é válida: %2</source>
        <translation>Attention! The NF-e&apos;s access key %1 is not valid: %2</translation>
    </message>
    <message>
        <source>NFe %1 sem resultado na resposta do Manager eDoc: continua em processamento.</source>
        <translation>NF-e %1 has no result in the eDoc Manager&apos;s answer: it stays in processing.</translation>
    </message>
    <message>
        <source>A NFe continua em processamento: o resolve não teve resposta do Manager eDoc. </source>
        <translation>The NF-e stays in processing: the resolve got no answer from the eDoc Manager. </translation>
    </message>
    <message>
        <source>DANFE</source>
        <translation>DANFE</translation>
    </message>
    <message>
        <source> NFe </source>
        <translation> NF-e </translation>
    </message>
    <message>
        <source>DACTE</source>
        <translation>DACTE</translation>
    </message>
    <message>
        <source> CTe </source>
        <translation> CT-e </translation>
    </message>
    <message>
        <source>Nenhum documento eletrônico (Próprio) a ser gerenciado</source>
        <translation>No electronic document (own) to manage</translation>
    </message>
    <message>
        <source>Ocorreu um erro ao tentar executar o processo solicitado. Segue abaixo o erro retornado.
</source>
        <translation>An error occurred while running the requested process. The returned error follows.
</translation>
    </message>
    <message>
        <source>Deseja selecionar apenas as 50 primeiras NFe´s ?</source>
        <translation>Select only the first 50 NF-e?</translation>
    </message>
    <message>
        <source>Atenção</source>
        <translation>Attention</translation>
    </message>
    <message>
        <source>Falta Desenvolver!</source>
        <translation>Not developed yet!</translation>
    </message>
    <message>
        <source>Intervalo para o Controle de Contingência EPEC não configurado nos Parametros da NFe. Por favor Verique!</source>
        <translation>Interval of the EPEC contingency control not set in the NF-e parameters. Please check!</translation>
    </message>
    <message>
        <source>Documentos em Contingência não Autorizados: %s (Transmitir)</source>
        <translation>Unauthorised Contingency Documents: %s (Transmit)</translation>
    </message>
    <message>
        <source> (Desabilitado)</source>
        <translation> (Disabled)</translation>
    </message>
    <message>
        <source>A forma de emissão deve estar no Modo Normal para realizar as transmissões. Por Favor Verifique</source>
        <translation>The emission mode must be Normal to transmit. Please check</translation>
    </message>
    <message>
        <source>Ocorreu um erro ao configurar os Parâmetros do eDoc. Segue abaixo o erro retornado.
</source>
        <translation>An error occurred while setting up the e-Doc parameters. The returned error follows.
</translation>
    </message>
    <message>
        <source>Consultando Status do Serviço...</source>
        <translation>Querying the service status...</translation>
    </message>
    <message>
        <source>Problemas ao setar a forma de Emissão para Contingência! </source>
        <translation>Could not set the contingency emission mode! </translation>
    </message>
    <message>
        <source>Solicitando alteração de modo ...</source>
        <translation>Requesting mode change ...</translation>
    </message>
    <message>
        <source>recuperando retorno ...</source>
        <translation>reading the reply ...</translation>
    </message>
    <message>
        <source>Modo de Emissão alterado com sucesso para Contingência </source>
        <translation>Emission mode changed to contingency </translation>
    </message>
    <message>
        <source>Informe o Motivo da Contingência.</source>
        <translation>Enter the contingency reason.</translation>
    </message>
    <message>
        <source>Modo de Emissão alterado com sucesso para </source>
        <translation>Emission mode changed to </translation>
    </message>
    <message>
        <source>Problemas ao alterar Modo! Verifique a mensagem em vermelho no campo Progresso!
</source>
        <translation>Could not change the mode! See the red message in the Progress box!
</translation>
    </message>
    <message>
        <source>O Modo &quot;FS-DA&quot; está desabilitado nos Parâmetros Comerciais.</source>
        <translation>The &quot;FS-DA&quot; mode is disabled in the commercial parameters.</translation>
    </message>
    <message>
        <source>Deseja realmente mudar o Modo de Transmissão?</source>
        <translation>Change the transmission mode?</translation>
    </message>
    <message>
        <source>Atenção! </source>
        <translation>Attention! </translation>
    </message>
    <message>
        <source>Data de Validade do Certificado não encontrada!</source>
        <translation>Certificate expiry date not found!</translation>
    </message>
    <message>
        <source>Faltam %1 Dia(s) para vencer o Certificado Digital!</source>
        <translation>%1 day(s) left before the digital certificate expires!</translation>
    </message>
    <message>
        <source>O Certificado Digital Vence Hoje!</source>
        <translation>The digital certificate expires today!</translation>
    </message>
    <message>
        <source>O Certificado Digital expirou!</source>
        <translation>The digital certificate has expired!</translation>
    </message>
    <message>
        <source>Não foi possível localizar o certificado digital. Favor verifique o cadastro no Manager eDoc!</source>
        <translation>The digital certificate could not be found. Please check its registration in the e-Doc manager!</translation>
    </message>
    <message>
        <source>Homologação</source>
        <translation>Homologation</translation>
    </message>
    <message>
        <source>Produção</source>
        <translation>Production</translation>
    </message>
    <message>
        <source>Email não enviado ao </source>
        <translation>E-mail not sent to the </translation>
    </message>
    <message>
        <source>Informe o email do tipo Faturamento no cadastro de Entidade - Aba &quot;Email&quot;</source>
        <translation>Enter a billing e-mail in the entity register - &quot;Email&quot; tab</translation>
    </message>
    <message>
        <source>ERRO TAG CTe </source>
        <translation>CT-e TAG ERROR </translation>
    </message>
    <message>
        <source>ERRO CTE: </source>
        <translation>CT-E ERROR: </translation>
    </message>
    <message>
        <source>. É necessário informar um veículo.</source>
        <translation>. A vehicle is required.</translation>
    </message>
    <message>
        <source>.O campo Capacidade (KG) do Veículo %1 ultrapassou 6 caracteres.</source>
        <translation>.The capacity (kg) of vehicle %1 exceeds 6 characters.</translation>
    </message>
    <message>
        <source>.O campo UF Placa do Veículo %1 está incorreto.</source>
        <translation>.The plate state of vehicle %1 is wrong.</translation>
    </message>
    <message>
        <source>.O campo UF do Proprietário do Veículo %1 está incorreto.</source>
        <translation>.The owner&apos;s state of vehicle %1 is wrong.</translation>
    </message>
    <message>
        <source>.O campo Base de Cálculo ICMS deverá ser preenchido.</source>
        <translation>.The ICMS base must be filled in.</translation>
    </message>
    <message>
        <source>.O campo Alíquota ICMS deverá ser preenchido.</source>
        <translation>.The ICMS rate must be filled in.</translation>
    </message>
    <message>
        <source>.O campo Valor Imposto ICMS deverá ser preenchido.</source>
        <translation>.The ICMS amount must be filled in.</translation>
    </message>
    <message>
        <source>.O campo Alíquota Redução ICMS deverá ser preenchido.</source>
        <translation>.The ICMS reduction rate must be filled in.</translation>
    </message>
    <message>
        <source>SEFAZ: Serviço paralizado Momentaneamente</source>
        <translation>SEFAZ: service paused for now</translation>
    </message>
    <message>
        <source>SEFAZ: Serviço paralizado sem Previsão</source>
        <translation>SEFAZ: service paused with no forecast</translation>
    </message>
    <message>
        <source>Atenção! Série %1 não permitida para emitente Pessoa Física. Para este tipo de emitente utilize série entre 920 e 969</source>
        <translation>Attention! Series %1 is not allowed for an individual issuer. For this kind of issuer use a series between 920 and 969</translation>
    </message>
    <message>
        <source>É necessário parametrizar o documento referente ao Termo de Compromisso nos Parâmetros Comerciais aba Faturamento. Verifique!</source>
        <translation>The commitment-term document must be set in the commercial parameters, Invoicing tab. Please check!</translation>
    </message>
    <message>
        <source>O recurso &quot;%1&quot; ainda não está disponível.</source>
        <translation>The &quot;%1&quot; feature is not available yet.</translation>
    </message>
    <message>
        <source>Termo Compromisso</source>
        <translation>Commitment Term</translation>
    </message>
    <message>
        <source>Nenhum Documento Selecionado para ser Impresso!</source>
        <translation>No document selected to print!</translation>
    </message>
    <message>
        <source>O Manager eDoc não devolveu o endereço do PDF do MDFe %1.</source>
        <translation>The e-Doc manager returned no PDF address for MDF-e %1.</translation>
    </message>
    <message>
        <source>O arquivo do MDFe %1 não é um PDF.</source>
        <translation>The file of MDF-e %1 is not a PDF.</translation>
    </message>
    <message>
        <source>Não foi possível gravar o arquivo %1.</source>
        <translation>The file %1 could not be written.</translation>
    </message>
    <message>
        <source>Os Documentos %1 não serão impressos pois não se encontram Autorizados, Cancelados ou Denegados!</source>
        <translation>Documents %1 will not be printed: they are not authorised, cancelled or denied!</translation>
    </message>
    <message>
        <source>OS outros Documentos Selecionados foram impressos!</source>
        <translation>The other selected documents were printed!</translation>
    </message>
    <message>
        <source>E-mail NFSe</source>
        <translation>NFS-e e-mail</translation>
    </message>
    <message>
        <source>Validando Categoria da Nota de Entrada</source>
        <translation>Checking the entry note&apos;s category</translation>
    </message>
    <message>
        <source>Atenção! Operação não permitida! É necessário parametrizar o Tipo de Movimentação de Estorno(Saída) na Categoria da Nota!
Categoria de Entrada: </source>
        <translation>Attention! Operation not allowed! The reversal (exit) movement type must be set in the note&apos;s category!
Entry category: </translation>
    </message>
    <message>
        <source>Categoria da Nota de Entrada Validada!!</source>
        <translation>Entry note category checked!!</translation>
    </message>
    <message>
        <source>Enviando e-mail para Transportadora ...</source>
        <translation>Sending the carrier e-mail ...</translation>
    </message>
    <message>
        <source>Texto de E-mail da Transportadora (%1) não configurado!</source>
        <translation>E-mail text of carrier (%1) not set!</translation>
    </message>
    <message>
        <source>Nenhum e-mail da Transportadora (%1) configurado!</source>
        <translation>No e-mail of carrier (%1) set!</translation>
    </message>
    <message>
        <source>Erro ao enviar email. Verifique os dados do Remetente e/ou Destinatário</source>
        <translation>The e-mail could not be queued. Check the sender and/or recipient</translation>
    </message>
    <message>
        <source>E-mail do Romaneio (%1) enviado para Transportadora (%2).</source>
        <translation>E-mail of load (%1) sent to carrier (%2).</translation>
    </message>
    <message>
        <source>Envio de email para Transportadora finalizado.</source>
        <translation>Carrier e-mail finished.</translation>
    </message>
    <message>
        <source>Operação não permitida! A Data de Faturamento escolhida não foi aberta! </source>
        <translation>Operation not allowed! The chosen billing date was not opened! </translation>
    </message>
    <message>
        <source>Operação não permitida! A Data de Faturamento escolhida está Fechada! </source>
        <translation>Operation not allowed! The chosen billing date is closed! </translation>
    </message>
    <message>
        <source>Operação não permitida! A nota selecionada não pertence a mesma data de faturamento escolhida na tela principal! (Data Saída Nota: %1 Data de Faturamento: %2)</source>
        <translation>Operation not allowed! The selected note does not belong to the billing date chosen in the main window! (Note exit date: %1 Billing date: %2)</translation>
    </message>
    <message>
        <source>A Data Movimento %1 maior que a Data do Faturamento %2</source>
        <translation>Movement date %1 is after billing date %2</translation>
    </message>
    <message>
        <source>Deseja realmente Cancelar esta(s) Nota(s)?</source>
        <translation>Do you really want to cancel these notes?</translation>
    </message>
    <message>
        <source>Atenção! Somente é permitido cancelar uma nota fiscal eletrônica na situação &quot;Impressa&quot;!</source>
        <translation>Attention! Only a note in the &quot;Printed&quot; state may be cancelled!</translation>
    </message>
    <message>
        <source>Ocorreu um erro durante o cancelamento da Nota.<byte value="xd"/>Verifique a mensagem destacada em vermelho no campo &quot;Progresso&quot; !</source>
        <translation>An error occurred while cancelling the note.<byte value="xd"/>See the message in red in the &quot;Progress&quot; field!</translation>
    </message>
    <message>
        <source> não serão impressos pois não se encontram Autorizados, Cancelados ou Denegados!</source>
        <translation> will not be printed because they are not Authorised, Cancelled or Denied!</translation>
    </message>
    <message>
        <source>% RED. BC ICMS</source>
        <translation>% ICMS BASE RED.</translation>
    </message>
    <message>
        <source>1a. Via</source>
        <translation>1st Copy</translation>
    </message>
    <message>
        <source>2a. Via</source>
        <translation>2nd Copy</translation>
    </message>
    <message>
        <source>ALÍQ ICMS</source>
        <translation>ICMS RATE</translation>
    </message>
    <message>
        <source>ATENÇÃO! Somente é permitido visualizar uma nota que não esteja cancelada!</source>
        <translation>ATTENTION! Only a note that is not cancelled may be viewed!</translation>
    </message>
    <message>
        <source>Agente:</source>
        <translation>Agent:</translation>
    </message>
    <message>
        <source>Assinatura</source>
        <translation>Signature</translation>
    </message>
    <message>
        <source>BASE DE CÁLCULO</source>
        <translation>TAX BASE</translation>
    </message>
    <message>
        <source>Bairro / Distrito</source>
        <translation>District</translation>
    </message>
    <message>
        <source>Base Cálc. ICMS ST</source>
        <translation>ICMS ST Base</translation>
    </message>
    <message>
        <source>Base de Cálculo do ICMS</source>
        <translation>ICMS Tax Base</translation>
    </message>
    <message>
        <source>Buscando documento eletrônico...</source>
        <translation>Fetching the electronic document...</translation>
    </message>
    <message>
        <source>Buscando documentos eletrônicos...</source>
        <translation>Fetching the electronic documents...</translation>
    </message>
    <message>
        <source>CEP</source>
        <translation>Postal Code</translation>
    </message>
    <message>
        <source>CFOP</source>
        <translation>CFOP</translation>
    </message>
    <message>
        <source>CFOP - NATUREZA DA OPERAÇÃO</source>
        <translation>CFOP - NATURE OF OPERATION</translation>
    </message>
    <message>
        <source>CHAVE DE ACESSO</source>
        <translation>ACCESS KEY</translation>
    </message>
    <message>
        <source>CIOT</source>
        <translation>CIOT</translation>
    </message>
    <message>
        <source>CNPJ / CPF</source>
        <translation>CNPJ / CPF</translation>
    </message>
    <message>
        <source>CNPJ FORNECEDOR</source>
        <translation>SUPPLIER CNPJ</translation>
    </message>
    <message>
        <source>CNPJ RESPONSÁVEL</source>
        <translation>RESPONSIBLE CNPJ</translation>
    </message>
    <message>
        <source>CNPJ/CPF</source>
        <translation>CNPJ/CPF</translation>
    </message>
    <message>
        <source>CNPJ/CPF EMITENTE</source>
        <translation>ISSUER CNPJ/CPF</translation>
    </message>
    <message>
        <source>CNPJ:</source>
        <translation>CNPJ:</translation>
    </message>
    <message>
        <source>COMPROVANTE DE ENTREGA</source>
        <translation>DELIVERY RECEIPT</translation>
    </message>
    <message>
        <source>CPF DO MOTORISTA</source>
        <translation>DRIVER CPF</translation>
    </message>
    <message>
        <source>CST</source>
        <translation>CST</translation>
    </message>
    <message>
        <source>CT</source>
        <translation>CT</translation>
    </message>
    <message>
        <source>Cancelado</source>
        <translation>Cancelled</translation>
    </message>
    <message>
        <source>Carga:</source>
        <translation>Load:</translation>
    </message>
    <message>
        <source>Categoria:</source>
        <translation>Category:</translation>
    </message>
    <message>
        <source>Cobrança:</source>
        <translation>Collection:</translation>
    </message>
    <message>
        <source>Comprovante de Entrega</source>
        <translation>Delivery Receipt</translation>
    </message>
    <message>
        <source>Cond. Pagamento:</source>
        <translation>Payment Terms:</translation>
    </message>
    <message>
        <source>Conferência</source>
        <translation>Checking</translation>
    </message>
    <message>
        <source>Conhecimento Transporte</source>
        <translation>Transport Bill</translation>
    </message>
    <message>
        <source>Conhecimento Transporte </source>
        <translation>Transport Bill </translation>
    </message>
    <message>
        <source>Consulta de autenticidade no portal nacional do CT-e ou no site da Sefaz Autorizadora</source>
        <translation>Check authenticity on the national CT-e portal or on the authorising Sefaz site</translation>
    </message>
    <message>
        <source>Cálculo do Imposto</source>
        <translation>Tax Calculation</translation>
    </message>
    <message>
        <source>Código</source>
        <translation>Code</translation>
    </message>
    <message>
        <source>DATA DE RECEBIMENTO</source>
        <translation>DATE RECEIVED</translation>
    </message>
    <message>
        <source>DATA E HORA DE EMISSÃO</source>
        <translation>ISSUE DATE AND TIME</translation>
    </message>
    <message>
        <source>DATA PREVISTA DE ENTREGA</source>
        <translation>EXPECTED DELIVERY DATE</translation>
    </message>
    <message>
        <source>DESTINATÁRIO</source>
        <translation>RECIPIENT</translation>
    </message>
    <message>
        <source>DESTINO DA PRESTAÇÃO</source>
        <translation>SERVICE DESTINATION</translation>
    </message>
    <message>
        <source>Dados Adicionais</source>
        <translation>Additional Data</translation>
    </message>
    <message>
        <source>Dados do Produto/Serviço</source>
        <translation>Product/Service Data</translation>
    </message>
    <message>
        <source>Data da Emissão</source>
        <translation>Issue Date</translation>
    </message>
    <message>
        <source>Data da Saída/Entrada</source>
        <translation>Out/In Date</translation>
    </message>
    <message>
        <source>Desconto</source>
        <translation>Discount</translation>
    </message>
    <message>
        <source>Descrição</source>
        <translation>Description</translation>
    </message>
    <message>
        <source>Destinatário/Remetente</source>
        <translation>Recipient/Sender</translation>
    </message>
    <message>
        <source>Discriminação dos Serviços</source>
        <translation>Services Description</translation>
    </message>
    <message>
        <source>Documento</source>
        <translation>Document</translation>
    </message>
    <message>
        <source>Documento %1 não impresso: %2</source>
        <translation>Document %1 not printed: %2</translation>
    </message>
    <message>
        <source>Documento Auxiliar de Conhecimento Transporte Eletrônico</source>
        <translation>Auxiliary Document of the Electronic Transport Bill</translation>
    </message>
    <message>
        <source>Documento eletrônico ainda não disponibilizado pela Sefaz...</source>
        <translation>Electronic document not yet made available by Sefaz...</translation>
    </message>
    <message>
        <source>Documento eletrônico salvo na pasta selecionada...</source>
        <translation>Electronic document saved in the selected folder...</translation>
    </message>
    <message>
        <source>Documento impresso na impressora padrão!</source>
        <translation>Document printed on the default printer!</translation>
    </message>
    <message>
        <source>Documento para Conferência</source>
        <translation>Document for Checking</translation>
    </message>
    <message>
        <source>Documento sem valor fiscal</source>
        <translation>Document without fiscal value</translation>
    </message>
    <message>
        <source>Documentos impressos na impressora padrão!</source>
        <translation>Documents printed on the default printer!</translation>
    </message>
    <message>
        <source>Donwload realizado com sucesso, abrindo arquivo ...</source>
        <translation>Download completed, opening the file ...</translation>
    </message>
    <message>
        <source>EXPEDIDOR</source>
        <translation>SHIPPER</translation>
    </message>
    <message>
        <source>Emissão</source>
        <translation>Issue</translation>
    </message>
    <message>
        <source>Empresa</source>
        <translation>Company</translation>
    </message>
    <message>
        <source>Endereço</source>
        <translation>Address</translation>
    </message>
    <message>
        <source>Entrada: 2</source>
        <translation>In: 2</translation>
    </message>
    <message>
        <source>FL</source>
        <translation>SH</translation>
    </message>
    <message>
        <source>FONE</source>
        <translation>PHONE</translation>
    </message>
    <message>
        <source>Falha na impressão dos comprovantes: </source>
        <translation>Printing the receipts failed: </translation>
    </message>
    <message>
        <source>Fatura / Duplicata</source>
        <translation>Invoice / Trade Bill</translation>
    </message>
    <message>
        <source>Fone:</source>
        <translation>Phone:</translation>
    </message>
    <message>
        <source>Frete por Conta</source>
        <translation>Freight Paid By</translation>
    </message>
    <message>
        <source>ICMS</source>
        <translation>ICMS</translation>
    </message>
    <message>
        <source>IDENTIFICAÇÃO DOS LACRES EM TRÂNSITO</source>
        <translation>SEALS IN TRANSIT</translation>
    </message>
    <message>
        <source>IDENTIFICAÇÃO E ASSINATURA DO RECEBEDOR</source>
        <translation>RECEIVER&apos;S NAME AND SIGNATURE</translation>
    </message>
    <message>
        <source>INFORMAÇÔES COMPLEMENTARES</source>
        <translation>ADDITIONAL INFORMATION</translation>
    </message>
    <message>
        <source>INFORMAÇÕES RELATIVAS AO IMPOSTO</source>
        <translation>TAX INFORMATION</translation>
    </message>
    <message>
        <source>INSC. EST.</source>
        <translation>STATE REG.</translation>
    </message>
    <message>
        <source>Inscrição Estadual</source>
        <translation>State Registration</translation>
    </message>
    <message>
        <source>LOTAÇÃO</source>
        <translation>FULL LOAD</translation>
    </message>
    <message>
        <source>MODELO</source>
        <translation>MODEL</translation>
    </message>
    <message>
        <source>Motorista:</source>
        <translation>Driver:</translation>
    </message>
    <message>
        <source>Município</source>
        <translation>City</translation>
    </message>
    <message>
        <source>NCM</source>
        <translation>NCM</translation>
    </message>
    <message>
        <source>NF-e</source>
        <translation>NF-e</translation>
    </message>
    <message>
        <source>NFS-e para Conferência</source>
        <translation>NFS-e for Checking</translation>
    </message>
    <message>
        <source>NOME</source>
        <translation>NAME</translation>
    </message>
    <message>
        <source>NOME DA SEGURADORA</source>
        <translation>INSURER NAME</translation>
    </message>
    <message>
        <source>NOME DO MOTORISTA</source>
        <translation>DRIVER NAME</translation>
    </message>
    <message>
        <source>Natureza da Operação</source>
        <translation>Nature of Operation</translation>
    </message>
    <message>
        <source>Nenhum Documento Selecionado para Impressão do Comprovante!</source>
        <translation>No Document Selected to Print the Receipt!</translation>
    </message>
    <message>
        <source>Nome / Razão Social</source>
        <translation>Name / Company Name</translation>
    </message>
    <message>
        <source>Nota Fiscal de Serviços Eletrônica</source>
        <translation>Electronic Service Invoice</translation>
    </message>
    <message>
        <source>Nº</source>
        <translation>No.</translation>
    </message>
    <message>
        <source>NÚMERO</source>
        <translation>NUMBER</translation>
    </message>
    <message>
        <source>NÚMERO COMPROVANTE</source>
        <translation>VOUCHER NUMBER</translation>
    </message>
    <message>
        <source>NÚMERO DA APÓLICE</source>
        <translation>POLICY NUMBER</translation>
    </message>
    <message>
        <source>NÚMERO DA AVERBAÇÃO</source>
        <translation>ENDORSEMENT NUMBER</translation>
    </message>
    <message>
        <source>Não foi possível abrir os documentos baixados.</source>
        <translation>The downloaded documents could not be opened.</translation>
    </message>
    <message>
        <source>Não foi possível imprimir os documentos baixados.</source>
        <translation>The downloaded documents could not be printed.</translation>
    </message>
    <message>
        <source>Número</source>
        <translation>Number</translation>
    </message>
    <message>
        <source>OBSERVAÇÕES</source>
        <translation>REMARKS</translation>
    </message>
    <message>
        <source>ORIGEM DA PRESTAÇÃO</source>
        <translation>SERVICE ORIGIN</translation>
    </message>
    <message>
        <source>Ordem Carreg.:</source>
        <translation>Loading Order:</translation>
    </message>
    <message>
        <source>Os Documentos </source>
        <translation>The Documents </translation>
    </message>
    <message>
        <source>Outras Despesas</source>
        <translation>Other Expenses</translation>
    </message>
    <message>
        <source>Outras Informações</source>
        <translation>Other Information</translation>
    </message>
    <message>
        <source>PEDIDO:</source>
        <translation>ORDER:</translation>
    </message>
    <message>
        <source>PLACA</source>
        <translation>PLATE</translation>
    </message>
    <message>
        <source>PRODUTO PREDOMINANTE</source>
        <translation>MAIN PRODUCT</translation>
    </message>
    <message>
        <source>Pag.</source>
        <translation>Page</translation>
    </message>
    <message>
        <source>Pedido</source>
        <translation>Order</translation>
    </message>
    <message>
        <source>Pedido:</source>
        <translation>Order:</translation>
    </message>
    <message>
        <source>Peso</source>
        <translation>Weight</translation>
    </message>
    <message>
        <source>Peso Bruto</source>
        <translation>Gross Weight</translation>
    </message>
    <message>
        <source>Placa</source>
        <translation>Plate</translation>
    </message>
    <message>
        <source>Placa:</source>
        <translation>Plate:</translation>
    </message>
    <message>
        <source>Prestador de Serviços</source>
        <translation>Service Provider</translation>
    </message>
    <message>
        <source>Produto</source>
        <translation>Product</translation>
    </message>
    <message>
        <source>QUANTIDADE</source>
        <translation>QUANTITY</translation>
    </message>
    <message>
        <source>Quant.</source>
        <translation>Qty</translation>
    </message>
    <message>
        <source>Quantidade</source>
        <translation>Quantity</translation>
    </message>
    <message>
        <source>R$</source>
        <translation>R$</translation>
    </message>
    <message>
        <source>RECEBEDOR</source>
        <translation>RECEIVER</translation>
    </message>
    <message>
        <source>RECIBO</source>
        <translation>RECEIPT</translation>
    </message>
    <message>
        <source>REMETENTE</source>
        <translation>SENDER</translation>
    </message>
    <message>
        <source>RESERVADO AO FISCO</source>
        <translation>RESERVED FOR THE TAX OFFICE</translation>
    </message>
    <message>
        <source>RESPONSÁVEL</source>
        <translation>RESPONSIBLE</translation>
    </message>
    <message>
        <source>RNTRC</source>
        <translation>RNTRC</translation>
    </message>
    <message>
        <source>RNTRC DA EMPRESA</source>
        <translation>COMPANY RNTRC</translation>
    </message>
    <message>
        <source>RODOVIÁRIO</source>
        <translation>ROAD</translation>
    </message>
    <message>
        <source>Realizando download da CT-e %1 ...</source>
        <translation>Downloading CT-e %1 ...</translation>
    </message>
    <message>
        <source>Realizando download da NF-e %1 ...</source>
        <translation>Downloading NF-e %1 ...</translation>
    </message>
    <message>
        <source>Região:</source>
        <translation>Region:</translation>
    </message>
    <message>
        <source>Relação de Canhotos</source>
        <translation>Stub List</translation>
    </message>
    <message>
        <source>Romaneio:</source>
        <translation>Load List:</translation>
    </message>
    <message>
        <source>SITUAÇÃO TRIBUTÁRIA</source>
        <translation>TAX STATUS</translation>
    </message>
    <message>
        <source>Saída: 1</source>
        <translation>Out: 1</translation>
    </message>
    <message>
        <source>SÉRIE</source>
        <translation>SERIES</translation>
    </message>
    <message>
        <source>SÉRIE/NRO. DOCUMENTO</source>
        <translation>SERIES/DOC. NO.</translation>
    </message>
    <message>
        <source>Série</source>
        <translation>Series</translation>
    </message>
    <message>
        <source>TIPO</source>
        <translation>TYPE</translation>
    </message>
    <message>
        <source>TIPO DO CT-E</source>
        <translation>CT-E TYPE</translation>
    </message>
    <message>
        <source>TIPO DO SERVIÇO</source>
        <translation>SERVICE TYPE</translation>
    </message>
    <message>
        <source>TIPO MEDIDA</source>
        <translation>MEASURE TYPE</translation>
    </message>
    <message>
        <source>TOMADOR DO SERVIÇO</source>
        <translation>SERVICE TAKER</translation>
    </message>
    <message>
        <source>TP DOC.</source>
        <translation>DOC. TYPE</translation>
    </message>
    <message>
        <source>Tomador de Serviços</source>
        <translation>Service Taker</translation>
    </message>
    <message>
        <source>Totais:</source>
        <translation>Totals:</translation>
    </message>
    <message>
        <source>Transportador / Volumes Transportados</source>
        <translation>Carrier / Volumes Carried</translation>
    </message>
    <message>
        <source>Títulos</source>
        <translation>Bills</translation>
    </message>
    <message>
        <source>UF</source>
        <translation>State</translation>
    </message>
    <message>
        <source>Un.</source>
        <translation>Unit</translation>
    </message>
    <message>
        <source>VALOR</source>
        <translation>AMOUNT</translation>
    </message>
    <message>
        <source>VALOR A RECEBER</source>
        <translation>AMOUNT TO RECEIVE</translation>
    </message>
    <message>
        <source>VALOR ICMS</source>
        <translation>ICMS AMOUNT</translation>
    </message>
    <message>
        <source>VALOR SUBST.</source>
        <translation>ST AMOUNT</translation>
    </message>
    <message>
        <source>VALOR TOTAL DA CARGA</source>
        <translation>TOTAL CARGO VALUE</translation>
    </message>
    <message>
        <source>VALOR TOTAL DO SERVIÇO</source>
        <translation>TOTAL SERVICE AMOUNT</translation>
    </message>
    <message>
        <source>Valor</source>
        <translation>Amount</translation>
    </message>
    <message>
        <source>Valor Fiscal</source>
        <translation>Fiscal Value</translation>
    </message>
    <message>
        <source>Valor Total</source>
        <translation>Total Amount</translation>
    </message>
    <message>
        <source>Valor Total da Nota</source>
        <translation>Note Total</translation>
    </message>
    <message>
        <source>Valor Total dos Produtos</source>
        <translation>Products Total</translation>
    </message>
    <message>
        <source>Valor Unit.</source>
        <translation>Unit Price</translation>
    </message>
    <message>
        <source>Valor do Frete</source>
        <translation>Freight</translation>
    </message>
    <message>
        <source>Valor do ICMS</source>
        <translation>ICMS Amount</translation>
    </message>
    <message>
        <source>Valor do ICMS ST</source>
        <translation>ICMS ST Amount</translation>
    </message>
    <message>
        <source>Valor do IPI</source>
        <translation>IPI Amount</translation>
    </message>
    <message>
        <source>Valor do Seguro</source>
        <translation>Insurance</translation>
    </message>
    <message>
        <source>Valor dos Serviços</source>
        <translation>Services Amount</translation>
    </message>
    <message>
        <source>Vencimento</source>
        <translation>Due Date</translation>
    </message>
    <message>
        <source>Volumes</source>
        <translation>Volumes</translation>
    </message>
    <message>
        <source>Xml Files (*.xml)</source>
        <translation>Xml Files (*.xml)</translation>
    </message>
    <message>
        <source>para</source>
        <translation>to</translation>
    </message>
    <message>
        <source>sem</source>
        <translation>without</translation>
    </message>
    <message>
        <source>Atenção! &quot;Não poder ser efetuado o Cancelamento do Documento Fiscal&quot;! Processo sem Controle.</source>
        <translation>Attention! &quot;The cancellation of the fiscal document cannot be carried out&quot;! Process without control.</translation>
    </message>
    <message>
        <source>Deseja realmente Cancelar esta(s) NFe(s)?</source>
        <translation>Do you really want to cancel this/these NF-e?</translation>
    </message>
    <message>
        <source>Deseja reenviar o email da nota Fiscal eletrônica?</source>
        <translation>Do you want to resend the e-mail of the electronic fiscal note?</translation>
    </message>
    <message>
        <source>Deseja reenviar o email dos boletos das nota Fiscal eletrônica?</source>
        <translation>Do you want to resend the e-mail of the boletos of the electronic fiscal notes?</translation>
    </message>
    <message>
        <source>Deseja realmente Exportar o XML?</source>
        <translation>Do you really want to export the XML?</translation>
    </message>
    <message>
        <source>Selecione a pasta</source>
        <translation>Select the folder</translation>
    </message>
    <message>
        <source>Xml gerado com Sucesso no caminho: </source>
        <translation>XML written successfully to the path: </translation>
    </message>
    <message>
        <source>Nota fiscal [</source>
        <translation>Fiscal note [</translation>
    </message>
    <message>
        <source>contem Ocorrencia de Devolução não podendo ser cancelada!</source>
        <translation>has a return occurrence and cannot be cancelled!</translation>
    </message>
    <message>
        <source>Não é permitido o cancelamento da(s) nota(s) </source>
        <translation>The cancellation of the note(s) </translation>
    </message>
    <message>
        <source> pois somente é permitido o cancelamento de notas fiscais Autorizadas! </source>
        <translation> is not allowed: only authorised fiscal notes may be cancelled! </translation>
    </message>
    <message>
        <source>Atenção! Selecione uma nota para prosseguir! </source>
        <translation>Attention! Select a note to go on! </translation>
    </message>
    <message>
        <source>Atenção! Para prosseguir altere o modo de emissão para SCAN, pois existe NFe selecionada transmitida em Contigência SCAN </source>
        <translation>Attention! To go on, change the emission mode to SCAN: a selected NF-e was transmitted in SCAN contingency </translation>
    </message>
    <message>
        <source>Atenção! Operação não permitida, Data de Abate está fechada na Apuração do Mapa de Abate SIGSIF. Caso seja necessário reabra a apuração.!</source>
        <translation>Attention! Operation not allowed: the slaughter date is closed in the SIGSIF slaughter map reckoning. Reopen the reckoning if needed!</translation>
    </message>
    <message>
        <source>Atenção! Operação não permitida, Nota(s) de Entrada de Acerto selecionada(s) possui(em) Guia(s) de Recolhimento de ICMS vinculada(s). Deverá excluir todas as Guia Recolhimento ICMS Antes de prosseguir com o cancelamento.</source>
        <translation>Attention! Operation not allowed: the selected settlement incoming note(s) have linked ICMS collection guides. Delete every ICMS collection guide before going on with the cancellation.</translation>
    </message>
    <message>
        <source>Atenção! Somente é permitido cancelar uma nota fiscal eletrônica na situação &quot;Autorizada&quot;!</source>
        <translation>Attention! Only an electronic fiscal note in the state &quot;Authorised&quot; may be cancelled!</translation>
    </message>
    <message>
        <source>Atenção! A Nota Fiscal não poderá ser cancelada pois está ligada a um MDFe que está com a situação </source>
        <translation>Attention! The fiscal note cannot be cancelled: it is linked to an MDF-e in the state </translation>
    </message>
    <message>
        <source>Configurando Cancelamento...</source>
        <translation>Setting up the cancellation...</translation>
    </message>
    <message>
        <source>Carregando dados Cancelamento...</source>
        <translation>Loading the cancellation data...</translation>
    </message>
    <message>
        <source>Recebendo Retorno...</source>
        <translation>Receiving the reply...</translation>
    </message>
    <message>
        <source>Ocorreu um erro durante o cancelamento da NFe.</source>
        <translation>An error occurred while cancelling the NF-e.</translation>
    </message>
    <message>
        <source>Para a(s) nota(s) </source>
        <translation>For the note(s) </translation>
    </message>
    <message>
        <source> selecionada(s) não é permitido envio de email! Somente é permitido enviar e-mail de notas fiscais Autorizadas ou Canceladas! </source>
        <translation> selected, sending e-mail is not allowed! E-mail may only be sent for authorised or cancelled fiscal notes! </translation>
    </message>
    <message>
        <source>NOTA FISCAL ELETRÔNICA : </source>
        <translation>ELECTRONIC FISCAL NOTE : </translation>
    </message>
    <message>
        <source>Segue em anexo o XML e o PDF da Nota Fiscal Eletrônica</source>
        <translation>Attached are the XML and the PDF of the electronic fiscal note</translation>
    </message>
    <message>
        <source>Configurando envio de email...</source>
        <translation>Setting up the e-mail...</translation>
    </message>
    <message>
        <source>Carregando parâmetros...</source>
        <translation>Loading parameters...</translation>
    </message>
    <message>
        <source>Não  existe email cadastrado para destinatário: </source>
        <translation>No e-mail address is registered for the recipient: </translation>
    </message>
    <message>
        <source>, nota :</source>
        <translation>, note :</translation>
    </message>
    <message>
        <source>Enviando email...</source>
        <translation>Sending e-mail...</translation>
    </message>
    <message>
        <source>Recuperando retorno...</source>
        <translation>Reading the reply...</translation>
    </message>
    <message>
        <source>! Nota: </source>
        <translation>! Note: </translation>
    </message>
    <message>
        <source> ! Destinatário :</source>
        <translation> ! Recipient :</translation>
    </message>
    <message>
        <source>A(s) nota(s) </source>
        <translation>The note(s) </translation>
    </message>
    <message>
        <source> selecionada(s) não podem ser exportadas! Somente é permitido exportar XML de notas fiscais Autorizadas ou Canceladas! </source>
        <translation> selected cannot be exported! Only the XML of authorised or cancelled fiscal notes may be exported! </translation>
    </message>
    <message>
        <source>Recuperando XML</source>
        <translation>Fetching the XML</translation>
    </message>
    <message>
        <source>Não foi possível ler o arquivo %1.</source>
        <translation>The file %1 could not be read.</translation>
    </message>
    <message>
        <source>Problemas ao exportar XML!</source>
        <translation>Problems exporting the XML!</translation>
    </message>
    <message>
        <source>DATA:</source>
        <translation>DATE:</translation>
    </message>
    <message>
        <source>POSTO:</source>
        <translation>STATION:</translation>
    </message>
    <message>
        <source>LOCAL:</source>
        <translation>PLACE:</translation>
    </message>
    <message>
        <source>PLACAS:</source>
        <translation>PLATES:</translation>
    </message>
    <message>
        <source>MOTORISTA:</source>
        <translation>DRIVER:</translation>
    </message>
    <message>
        <source>CPF:</source>
        <translation>CPF:</translation>
    </message>
    <message>
        <source>QUANTIDADE:</source>
        <translation>QUANTITY:</translation>
    </message>
    <message>
        <source>COMBUSTÍVEL:</source>
        <translation>FUEL:</translation>
    </message>
    <message>
        <source>Não foi Encontrado Dados para a Impressão!</source>
        <translation>No data was found to print!</translation>
    </message>
    <message>
        <source>Não foi possível enviar o arquivo da Expedição por E-mail, porque o Auto Texto não foi configurado! Por favor, verifique os Parâmetros Comerciais, aba Faturamento / Arquivo Expedição!</source>
        <translation>The expedition file could not be sent by e-mail because its auto text is not configured! Please check the commercial parameters, tab Invoicing / Expedition file!</translation>
    </message>
    <message>
        <source>ocorreu um erro e não foi possível gerar na Notificação o Layout da Expedição Verifique: </source>
        <translation>an error occurred and the expedition layout could not be put in the notification. Check: </translation>
    </message>
    <message>
        <source>Atenção! &quot;Não poder ser efetuado o Envio do Documento Fiscal&quot;! Processo sem Controle.</source>
        <translation>Attention! &quot;The fiscal document cannot be sent&quot;! Process without control.</translation>
    </message>
    <message>
        <source>Atenção! &quot;Não poder ser efetuado o Evento de Resolver&quot;! Processo sem Controle.</source>
        <translation>Attention! &quot;The resolve event cannot be carried out&quot;! Process without control.</translation>
    </message>
    <message>
        <source>Atenção! Envio não permitido, selecione no máximo 50 NFe´s</source>
        <translation>Attention! Sending not allowed: select at most 50 NF-e</translation>
    </message>
    <message>
        <source>Atenção! Somente é permitido enviar NFe em Digitação!
Utilize o botão resolver caso tenha NFe em Processamento.</source>
        <translation>Attention! Only NF-e in typing may be sent!
Use the resolve button for NF-e in processing.</translation>
    </message>
    <message>
        <source>Atenção! Somente é permitido resolver NFe em Processamento!
Utilize o botão enviar caso tenha NFe em Digitação.</source>
        <translation>Attention! Only NF-e in processing may be resolved!
Use the send button for NF-e in typing.</translation>
    </message>
    <message>
        <source>Atenção! Informe o motivo da Contingência para prosseguir! </source>
        <translation>Attention! Give the contingency reason to go on! </translation>
    </message>
    <message>
        <source>Atenção! Operação não permitida!
    O ducumento NF-e está com numeração
      automática ativa no ManagerEdoc.</source>
        <translation>Attention! Operation not allowed!
    The NF-e document has automatic
      numbering active in the ManagerEdoc.</translation>
    </message>
    <message>
        <source>Por favor, selecione e envie primeiro a Nota de Entrada e depois a Nota de Devolução!</source>
        <translation>Please select and send the incoming note first, then the return note!</translation>
    </message>
    <message>
        <source>Montando lote de envio NFe...</source>
        <translation>Building the NF-e send batch...</translation>
    </message>
    <message>
        <source>NFe </source>
        <translation>NF-e </translation>
    </message>
    <message>
        <source> adicionado ao lote.</source>
        <translation> added to the batch.</translation>
    </message>
    <message>
        <source>Enviando Lote...aguardando retorno da SEFAZ</source>
        <translation>Sending the batch... waiting for the SEFAZ reply</translation>
    </message>
    <message>
        <source>Processando retorno...</source>
        <translation>Processing the reply...</translation>
    </message>
    <message>
        <source>Envio NFe...</source>
        <translation>NF-e send...</translation>
    </message>
    <message>
        <source>Enviando NFe...aguardando retorno da SEFAZ</source>
        <translation>Sending the NF-e... waiting for the SEFAZ reply</translation>
    </message>
    <message>
        <source>Problemas ao setar a NFe em processamento
</source>
        <translation>Problems setting the NF-e in processing
</translation>
    </message>
    <message>
        <source>Problemas ao setar a NFe em digitação
</source>
        <translation>Problems setting the NF-e back to typing
</translation>
    </message>
    <message>
        <source>Problemas ao setar a NFe para Autorizada
</source>
        <translation>Problems setting the NF-e authorised
</translation>
    </message>
    <message>
        <source>O XML da NFe </source>
        <translation>The XML of the NF-e </translation>
    </message>
    <message>
        <source> não foi armazenado: </source>
        <translation> was not stored: </translation>
    </message>
    <message>
        <source>Problemas ao setar a situação da NFe para Denegada!
</source>
        <translation>Problems setting the NF-e state to denied!
</translation>
    </message>
    <message>
        <source>Problemas na Validação
</source>
        <translation>Problems in the validation
</translation>
    </message>
    <message>
        <source>Problemas ao descartar NFe do Manager e-Doc!</source>
        <translation>Problems discarding the NF-e at the e-Doc manager!</translation>
    </message>
    <message>
        <source>Código </source>
        <translation>Code </translation>
    </message>
    <message>
        <source>Atenção! Somente é possível utilizar o Resolve no modo Normal!</source>
        <translation>Attention! Resolve can only be used in Normal mode!</translation>
    </message>
    <message>
        <source>Resolvendo NFe...</source>
        <translation>Resolving the NF-e...</translation>
    </message>
    <message>
        <source>NFe Resolvida!!</source>
        <translation>NF-e resolved!!</translation>
    </message>
    <message>
        <source>Consultando NFe ...</source>
        <translation>Consulting the NF-e ...</translation>
    </message>
    <message>
        <source>Setando parâmetros ...</source>
        <translation>Setting parameters ...</translation>
    </message>
    <message>
        <source>Impressora Padrão eDoc</source>
        <translation>eDoc default printer</translation>
    </message>
    <message>
        <source>Não foi possível gravar as preferências de impressão: </source>
        <translation>The print preferences could not be saved: </translation>
    </message>
    <message>
        <source>Erro na Digitação da Nota Fiscal</source>
        <translation>Error in typing the fiscal note</translation>
    </message>
    <message>
        <source>Imprime</source>
        <translation>Print</translation>
    </message>
    <message>
        <source>DAMDFE</source>
        <translation>DAMDFE</translation>
    </message>
    <message>
        <source>Selecione um MDFe para processeguir!</source>
        <translation>Select an MDF-e to go on!</translation>
    </message>
    <message>
        <source>Selecione um CTe para prosseguir!</source>
        <translation>Select a CT-e to go on!</translation>
    </message>
    <message>
        <source>Selecione uma nota para prosseguir!</source>
        <translation>Select a note to go on!</translation>
    </message>
    <message>
        <source>Somente é permitido Desfazer o faturamento de MDFe´s em digitaçao!</source>
        <translation>Invoicing can only be undone for MDF-e in typing!</translation>
    </message>
    <message>
        <source>Somente é permitido Desfazer o faturamento de CTe´s em digitaçao!</source>
        <translation>Invoicing can only be undone for CT-e in typing!</translation>
    </message>
    <message>
        <source>Somente é permitido Desfazer o faturamento de notas fiscais em digitaçao!</source>
        <translation>Invoicing can only be undone for fiscal notes in typing!</translation>
    </message>
    <message>
        <source>Deseja desfazer o faturamento do(s) CTe(s) selecionado(s)?</source>
        <translation>Do you want to undo the invoicing of the selected CT-e?</translation>
    </message>
    <message>
        <source>Processamento Concluído!</source>
        <translation>Processing finished!</translation>
    </message>
    <message>
        <source>Selecione um conhecimento para prosseguir!</source>
        <translation>Select a transport bill to go on!</translation>
    </message>
    <message>
        <source>Somente é permitido alterar observações de conhecimento de transporte em digitaçao!</source>
        <translation>Observations can only be changed on transport bills in typing!</translation>
    </message>
    <message>
        <source>Iniciando geração e envio dos Boletos...</source>
        <translation>Starting the generation and sending of the boletos...</translation>
    </message>
    <message>
        <source>Geração dos Boletos Concluída...</source>
        <translation>Boleto generation finished...</translation>
    </message>
    <message>
        <source>Falha no Envio dos Boletos!</source>
        <translation>Failed to send the boletos!</translation>
    </message>
</context>
<context>
    <name>TSAT</name>
    <message>
        <source>Os parâmetros de comunicação do SAT não estão informados na Tela Parametros de PDV, aba SAT.</source>
        <translation>The SAT communication parameters are not set in the POS Parameters window, SAT tab.</translation>
    </message>
    <message>
        <source>O delimitador de campo utilizado na leitura do arquivo de retorno não está configurado na orvik_pdv.parametros campo sat_delimitador.</source>
        <translation>The field delimiter of the reply file is not configured in orvik_pdv.parametros, field sat_delimitador.</translation>
    </message>
    <message>
        <source>O CNPJ da Software House não está parametrizado.</source>
        <translation>The software house CNPJ is not configured.</translation>
    </message>
    <message>
        <source>A versão do SAT utilizado não está parametrizada.</source>
        <translation>The SAT version in use is not configured.</translation>
    </message>
    <message>
        <source>O modelo de documento utilizado para o SAT não está parametrizado.</source>
        <translation>The document model used for the SAT is not configured.</translation>
    </message>
    <message>
        <source>A assinatura do SAT não está parametrizada.</source>
        <translation>The SAT signature is not configured.</translation>
    </message>
    <message>
        <source>A UF do cliente não foi informada. Por favor verifique se o CEP do cliente está cadastrado.</source>
        <translation>The customer state is missing. Please check that the customer postal code is registered.</translation>
    </message>
    <message>
        <source>O município do cliente não foi informado. Por favor verifique se o município está informado no cadastro do cliente.</source>
        <translation>The customer city is missing. Please check the customer record.</translation>
    </message>
    <message>
        <source>O bairro do cliente não foi informado. Por favor verifique se o bairro está informado no cadastro do cliente.</source>
        <translation>The customer district is missing. Please check the customer record.</translation>
    </message>
    <message>
        <source>O endereço do cliente não foi informado. Por favor verifique se o endereço está informado no cadastro do cliente.</source>
        <translation>The customer address is missing. Please check the customer record.</translation>
    </message>
    <message>
        <source>A conexão da biblioteca (Data_Base) não existe.</source>
        <translation>The library connection (Data_Base) does not exist.</translation>
    </message>
    <message>
        <source>A conexão do SAT não pôde ser aberta: a conexão da biblioteca (Data_Base) não existe.</source>
        <translation type="vanished">The SAT connection could not be opened: the library connection (Data_Base) does not exist.</translation>
    </message>
    <message>
        <source>Erro ao atualizar o TX2!</source>
        <translation>Error updating the TX2!</translation>
    </message>
    <message>
        <source>Falha ao atualizar o cupom! </source>
        <translation>Failed to update the coupon! </translation>
    </message>
    <message>
        <source>O Manager respondeu com o status HTTP %1: %2</source>
        <translation>The Manager answered with HTTP status %1: %2</translation>
    </message>
    <message>
        <source>O Delimitador de arquivo, para documentos do tipo CFE, configurado no sitema está diferente do Delimitador configurado no NeverStop, por favor verifique.</source>
        <translation>The file delimiter for CFE documents configured in the system differs from the one configured in NeverStop, please check.</translation>
    </message>
    <message>
        <source>Problema ao Enviar CFe ao SAT: O retorno não foi preenchido pelo SAT</source>
        <translation>Problem sending the CFe to the SAT: the SAT returned no reply</translation>
    </message>
    <message>
        <source>Problema ao Enviar CFe ao SAT: </source>
        <translation>Problem sending the CFe to the SAT: </translation>
    </message>
    <message>
        <source>Ocorreu um erro ao enviar o CF-e ao SAT. Segue abaixo o erro retornado.</source>
        <translation>An error occurred sending the CF-e to the SAT. The error returned follows.</translation>
    </message>
    <message>
        <source>Problema ao Consultar CFe no SAT: O retorno não foi preenchido pelo SAT</source>
        <translation>Problem querying the CFe on the SAT: the SAT returned no reply</translation>
    </message>
    <message>
        <source>O Cupom Consultado não foi encontrado no SAT.</source>
        <translation>The coupon queried was not found on the SAT.</translation>
    </message>
    <message>
        <source>O Manager não devolveu um PDF do CF-e %1.</source>
        <translation>The Manager did not return a PDF of CF-e %1.</translation>
    </message>
    <message>
        <source>Não foi possível criar a pasta temporária da impressão.</source>
        <translation>Could not create the temporary print folder.</translation>
    </message>
    <message>
        <source>Não foi possível gravar o PDF do CF-e.</source>
        <translation>Could not write the CF-e PDF.</translation>
    </message>
    <message>
        <source>Não foi possível imprimir o CF-e %1.</source>
        <translation>Could not print CF-e %1.</translation>
    </message>
</context>
<context>
    <name>TeDocMDFe</name>
    <message>
        <source>Deseja reenviar o email da MDFe?</source>
        <translation>Resend the MDF-e&apos;s e-mail?</translation>
    </message>
    <message>
        <source>MDFe %1 sem resultado na resposta do Manager eDoc: continua em processamento.</source>
        <translation>MDF-e %1 has no result in the eDoc Manager&apos;s answer: it stays in processing.</translation>
    </message>
    <message>
        <source>A MDFe continua em processamento: o resolve não teve resposta do Manager eDoc. </source>
        <translation>The MDF-e stays in processing: the resolve got no answer from the eDoc Manager. </translation>
    </message>
    <message>
        <source>Nenhum documento eletrônico (Próprio) a ser gerenciado</source>
        <translation>No electronic document (own) to manage</translation>
    </message>
    <message>
        <source>DAMDFE</source>
        <translation>DAMDFE</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>Normal</translation>
    </message>
    <message>
        <source>Contingência</source>
        <translation>Contingency</translation>
    </message>
    <message>
        <source>Atenção! Selecione um MDFe para prosseguir! </source>
        <translation>Attention! Select an MDF-e to continue! </translation>
    </message>
    <message>
        <source>Atenção! Somente é permitido enviar MDFe em Digitação!
Utilize o botão resolver caso tenha MDFe em Processamento.</source>
        <translation>Attention! Only MDF-e in typing may be sent!
Use the resolve button for MDF-e in processing.</translation>
    </message>
    <message>
        <source>Atenção! Somente é permitido resolver MDFe em Processamento!
Utilize o botão enviar caso tenha MDFe em Digitação.</source>
        <translation>Attention! Only MDF-e in processing may be resolved!
Use the send button for MDF-e in typing.</translation>
    </message>
    <message>
        <source>Atenção! Informe o motivo da Contingência para prosseguir! </source>
        <translation>Attention! Enter the contingency reason to continue! </translation>
    </message>
    <message>
        <source>Atenção! Não foi possível transmitir MDFe: Documento </source>
        <translation>Attention! The MDF-e could not be sent: Document </translation>
    </message>
    <message>
        <source>Possui nota(s) em que a situação não está Autorizada, Cancelada ou Contingência.</source>
        <translation>It has note(s) whose state is not Authorised, Cancelled or Contingency.</translation>
    </message>
    <message>
        <source>Atenção! Operação não permitida!
    O ducumento MDF-e está com numeração
      automática ativa no ManagerEdoc.</source>
        <translation>Attention! Operation not allowed!
    The MDF-e document has automatic
      numbering on in the ManagerEdoc.</translation>
    </message>
    <message>
        <source>Montando lote de envio MDFe...</source>
        <translation>Building the MDF-e batch...</translation>
    </message>
    <message>
        <source>MDFe </source>
        <translation>MDF-e </translation>
    </message>
    <message>
        <source> adicionado ao lote.</source>
        <translation> added to the batch.</translation>
    </message>
    <message>
        <source>Enviando Lote...aguardando retorno da SEFAZ</source>
        <translation>Sending batch...waiting for the SEFAZ reply</translation>
    </message>
    <message>
        <source>XML do MDFe não recuperado: </source>
        <translation>MDF-e XML not retrieved: </translation>
    </message>
    <message>
        <source>Problemas ao setar o XML no MDFe!
</source>
        <translation>Problems storing the XML of the MDF-e!
</translation>
    </message>
    <message>
        <source>Problemas ao setar a forma de Emissão do MDFe! </source>
        <translation>Problems storing the emission mode of the MDF-e! </translation>
    </message>
    <message>
        <source>Problemas ao setar a MDFe em processamento
</source>
        <translation>Problems setting the MDF-e to processing
</translation>
    </message>
    <message>
        <source>Problemas ao setar a MDFe para Autorizada
</source>
        <translation>Problems setting the MDF-e to authorised
</translation>
    </message>
    <message>
        <source>Problemas ao setar a MDFe para Encerrada
</source>
        <translation>Problems setting the MDF-e to closed
</translation>
    </message>
    <message>
        <source>Problemas ao setar a MDFe em digitação
</source>
        <translation>Problems setting the MDF-e to typing
</translation>
    </message>
    <message>
        <source>Problemas ao setar a MDFe Cancelado
</source>
        <translation>Problems setting the MDF-e to cancelled
</translation>
    </message>
    <message>
        <source>Problemas ao descartar MDFe do Manager e-Doc!</source>
        <translation>Problems discarding the MDF-e at the e-Doc Manager!</translation>
    </message>
    <message>
        <source>MDFe: </source>
        <translation>MDF-e: </translation>
    </message>
    <message>
        <source> : Resultado: </source>
        <translation> : Result: </translation>
    </message>
    <message>
        <source>Atenção! Somente é possível utilizar o Resolve no modo Normal!</source>
        <translation>Attention! Resolve can only be used in Normal mode!</translation>
    </message>
    <message>
        <source>Consultando MDFe ...</source>
        <translation>Querying MDF-e ...</translation>
    </message>
    <message>
        <source>Setando parâmetros ...</source>
        <translation>Setting parameters ...</translation>
    </message>
    <message>
        <source>Resolvendo MDFe...</source>
        <translation>Resolving MDF-e...</translation>
    </message>
    <message>
        <source>MDFe Resolvido, faça as correções e transmita novamente</source>
        <translation>MDF-e resolved, make the corrections and send it again</translation>
    </message>
    <message>
        <source>Processando retorno...</source>
        <translation>Processing the reply...</translation>
    </message>
    <message>
        <source>Consultando Status do Serviço...</source>
        <translation>Querying the service status...</translation>
    </message>
    <message>
        <source>Solicitando alteração de modo ...</source>
        <translation>Requesting a mode change ...</translation>
    </message>
    <message>
        <source>recuperando retorno ...</source>
        <translation>retrieving the reply ...</translation>
    </message>
    <message>
        <source>Modo de Emissão alterado com sucesso para Contingência 
Informe o Motivo da Contingência.</source>
        <translation>Emission mode changed to Contingency 
Enter the contingency reason.</translation>
    </message>
    <message>
        <source>Modo de Emissão alterado com sucesso para Normal</source>
        <translation>Emission mode changed to Normal</translation>
    </message>
    <message>
        <source>Problemas ao alterar Modo! Verifique a mensagem em vermelho no campo Progresso!
</source>
        <translation>Problems changing the mode! Check the red message in the Progress box!
</translation>
    </message>
    <message>
        <source>Atenção! Selecione uma MDFe para prosseguir! </source>
        <translation>Attention! Select an MDF-e to continue! </translation>
    </message>
    <message>
        <source>Não é permitido o cancelamento da(s) MDFe(s) </source>
        <translation>Cancelling MDF-e </translation>
    </message>
    <message>
        <source> pois somente é permitido o cancelamento de MDFe Autorizadas! </source>
        <translation> is not allowed: only authorised MDF-e may be cancelled! </translation>
    </message>
    <message>
        <source>Para a(s) mdfe(s) </source>
        <translation>For MDF-e </translation>
    </message>
    <message>
        <source> selecionada(s) não é permitido envio de email! Somente é permitido enviar e-mail de MDFes Autorizadas ou Canceladas! </source>
        <translation> selected no e-mail may be sent! Only authorised or cancelled MDF-e may be e-mailed! </translation>
    </message>
    <message>
        <source>O(s) MDFe(s) </source>
        <translation>The MDF-e </translation>
    </message>
    <message>
        <source> selecionado(s) não podem ser exportados! Somente é permitido exportar XML de MDFes Autorizados ou Cancelados! </source>
        <translation> selected cannot be exported! Only the XML of authorised or cancelled MDF-e may be exported! </translation>
    </message>
    <message>
        <source>Deseja realmente Cancelar esta(s) MDFe(s)?</source>
        <translation>Do you really want to cancel these MDF-e?</translation>
    </message>
    <message>
        <source>Atenção! Somente é permitido cancelar uma MDFe na situação &quot;Autorizada&quot;!</source>
        <translation>Attention! Only an MDF-e in the state &quot;Authorised&quot; may be cancelled!</translation>
    </message>
    <message>
        <source>Configurando Cancelamento...</source>
        <translation>Setting up the cancellation...</translation>
    </message>
    <message>
        <source>Carregando dados Cancelamento...</source>
        <translation>Loading the cancellation data...</translation>
    </message>
    <message>
        <source>Recebendo Retorno...</source>
        <translation>Receiving the reply...</translation>
    </message>
    <message>
        <source>Deseja realmente Encerrar esta(s) MDFe(s)?</source>
        <translation>Do you really want to close these MDF-e?</translation>
    </message>
    <message>
        <source>Atenção! Somente é permitido encerrar uma MDFe na situação &quot;Autorizada&quot;!</source>
        <translation>Attention! Only an MDF-e in the state &quot;Authorised&quot; may be closed!</translation>
    </message>
    <message>
        <source>Configurando Encerramento...</source>
        <translation>Setting up the closing...</translation>
    </message>
    <message>
        <source>Carregando dados Encerramento...</source>
        <translation>Loading the closing data...</translation>
    </message>
    <message>
        <source>Ocorreu um erro durante o Encerramento da MDFe.
Verifique a mensagem destacada em vermelho no campo &quot;Progresso&quot; !</source>
        <translation>An error occurred while closing the MDF-e.
Check the message in red in the &quot;Progress&quot; box!</translation>
    </message>
    <message>
        <source>Configurando a Inserção do Condutor...</source>
        <translation>Setting up the driver insertion...</translation>
    </message>
    <message>
        <source>Condutor </source>
        <translation>Driver </translation>
    </message>
    <message>
        <source>não localizado...</source>
        <translation>not found...</translation>
    </message>
    <message>
        <source>Atenção! Somente é permitido inserir um novo condutor para uma MDFe na situação &quot;Autorizada&quot;!</source>
        <translation>Attention! A new driver may only be added to an MDF-e in the state &quot;Authorised&quot;!</translation>
    </message>
    <message>
        <source>Carregando dados Condutor...</source>
        <translation>Loading the driver data...</translation>
    </message>
    <message>
        <source>Configurando envio de email...</source>
        <translation>Setting up the e-mail...</translation>
    </message>
    <message>
        <source>Carregando parâmetros...</source>
        <translation>Loading parameters...</translation>
    </message>
    <message>
        <source>Envio de Manifesto Eletrônico de Documentos Fiscais</source>
        <translation>Electronic Manifest of Fiscal Documents</translation>
    </message>
    <message>
        <source>Segue em anexo o XML e o PDF do Manifesto Eletrônico de Documentos Fiscais</source>
        <translation>Attached are the XML and the PDF of the Electronic Manifest of Fiscal Documents</translation>
    </message>
    <message>
        <source>Enviando email...</source>
        <translation>Sending e-mail...</translation>
    </message>
    <message>
        <source>Recuperando retorno...</source>
        <translation>Retrieving the reply...</translation>
    </message>
    <message>
        <source>! MDFe: </source>
        <translation>! MDF-e: </translation>
    </message>
    <message>
        <source> ! Destinatário :</source>
        <translation> ! Recipient :</translation>
    </message>
    <message>
        <source>Recuperando XML</source>
        <translation>Retrieving XML</translation>
    </message>
    <message>
        <source>Não foi possível gravar o arquivo %1.</source>
        <translation>The file %1 could not be written.</translation>
    </message>
    <message>
        <source>Problemas ao exportar XML!
</source>
        <translation>Problems exporting the XML!
</translation>
    </message>
    <message>
        <source>Selecione um mdfe para prosseguir!</source>
        <translation>Select an MDF-e to continue!</translation>
    </message>
    <message>
        <source>Somente é permitido alterar observações de MDFe em digitaçao!</source>
        <translation>Only the observations of MDF-e in typing may be changed!</translation>
    </message>
    <message>
        <source>Atenção! A Chave de acesso não foi gerada corretamente!</source>
        <translation>Attention! The access key was not generated correctly!</translation>
    </message>
</context>
<context>
    <name>TeDocCTe</name>
    <message>
        <source>A CTe continua em processamento: o resolve não teve resposta do Manager eDoc. </source>
        <translation>The CT-e stays in processing: the resolve got no answer from the eDoc Manager. </translation>
    </message>
    <message>
        <source>A data de averbação &quot;%1&quot; da seguradora não é uma data.</source>
        <translation>The insurer's endorsement date &quot;%1&quot; is not a date.</translation>
    </message>
    <message>
        <source>Atenção! &quot;Não poder ser efetuada a Averbação do Documento Fiscal&quot;! Processo sem Controle.</source>
        <translation>Attention! &quot;The fiscal document cannot be endorsed&quot;! Process without control.</translation>
    </message>
    <message>
        <source>Iniciando processo de Averbação Seguro CTe...</source>
        <translation>Starting the CT-e insurance endorsement...</translation>
    </message>
    <message>
        <source>Cancelamento Averbação</source>
        <translation>Endorsement cancellation</translation>
    </message>
    <message>
        <source>Averbado</source>
        <translation>Endorsed</translation>
    </message>
    <message>
        <source>Averbação Seguro. CTe </source>
        <translation>Insurance endorsement. CT-e </translation>
    </message>
    <message>
        <source> com Sucesso! Protocolo Averbação: </source>
        <translation> succeeded! Endorsement protocol: </translation>
    </message>
    <message>
        <source>. Erro: </source>
        <translation>. Error: </translation>
    </message>
    <message>
        <source>: resposta em modo de teste da seguradora, nada foi gravado.</source>
        <translation>: the insurer answered in test mode, nothing was stored.</translation>
    </message>
    <message>
        <source>Nenhum Documento Selecionado para ser Impresso!</source>
        <translation>No Document Selected to be Printed!</translation>
    </message>
    <message>
        <source>O CT-e %1 Não esta com situação Autorizada! Por favor Verifique.</source>
        <translation>CT-e %1 is not Authorised! Please check.</translation>
    </message>
    <message>
        <source>Carta Frete  Nº [%1] já impressa.</source>
        <translation>Freight Letter  No. [%1] already printed.</translation>
    </message>
    <message>
        <source>Deseja reimprimir?</source>
        <translation>Do you want to reprint it?</translation>
    </message>
    <message>
        <source>Reimpressão de Carta frete</source>
        <translation>Freight letter reprint</translation>
    </message>
    <message>
        <source>Modo Rascunho.</source>
        <translation>Draft Mode.</translation>
    </message>
    <message>
        <source>Carta Frete</source>
        <translation>Freight Letter</translation>
    </message>
    <message>
        <source>Sem Valor</source>
        <translation>No Value</translation>
    </message>
</context>
<context>
    <name>TeDocPDV</name>
    <message>
        <source>%1 continua em processamento: o Manager eDoc não respondeu. %2</source>
        <translation>%1 stays in processing: the eDoc Manager did not answer. %2</translation>
    </message>
    <message>
        <source>A conexão da biblioteca (Data_Base) não existe.</source>
        <translation>The library connection (Data_Base) does not exist.</translation>
    </message>
    <message>
        <source>Ocorreu o seguinte erro ao tentar gerar o log no banco de dados: </source>
        <translation>The following error occurred while writing the log to the database: </translation>
    </message>
    <message>
        <source>Ocorreu o seguinte erro ao buscar a situação da NFCe:</source>
        <translation>The following error occurred while reading the NFC-e status:</translation>
    </message>
    <message>
        <source>Atenção! O Manager eDoc encontrou problemas com esta NFCe! Verifique! </source>
        <translation>Attention! The e-Doc Manager found problems with this NFC-e! Please check! </translation>
    </message>
    <message>
        <source>Ocorreu o seguinte erro ao atualizar a NFCe com autorizada: </source>
        <translation>The following error occurred while marking the NFC-e as authorised: </translation>
    </message>
    <message>
        <source>Problemas ao setar a situação da NFCe para Denegada!</source>
        <translation>Problems setting the NFC-e status to Denied!</translation>
    </message>
    <message>
        <source>Problemas ao setar a situação da NFCe para Digitação</source>
        <translation>Problems setting the NFC-e status to Typing</translation>
    </message>
    <message>
        <source>Problemas ao setar a situação da NFCe para Em Processamento!</source>
        <translation>Problems setting the NFC-e status to Processing!</translation>
    </message>
    <message>
        <source>Problemas ao setar a situação da NFCe para Não Transmitido</source>
        <translation>Problems setting the NFC-e status to Not Transmitted</translation>
    </message>
    <message>
        <source>Ocorreu o seguinte erro ao atualizar no banco de dados o XML de cancelamento: </source>
        <translation>The following error occurred while storing the cancellation XML: </translation>
    </message>
    <message>
        <source>Atenção! Somente é permitido enviar NFCe em Digitação!</source>
        <translation>Attention! Only NFC-e being typed may be sent!</translation>
    </message>
    <message>
        <source>Utilize o botão resolver caso tenha NFCe em Processamento.</source>
        <translation>Use the resolve button for NFC-e in processing.</translation>
    </message>
    <message>
        <source>Atenção! Informe o motivo da Contingência para prosseguir! </source>
        <translation>Attention! Give the contingency reason to go on! </translation>
    </message>
    <message>
        <source>O cupom %1 não existe.</source>
        <translation>Coupon %1 does not exist.</translation>
    </message>
    <message>
        <source>Atenção! Operação não permitida!</source>
        <translation>Attention! Operation not allowed!</translation>
    </message>
    <message>
        <source>    O ducumento NF-e está com numeração</source>
        <translation>    The NF-e document has</translation>
    </message>
    <message>
        <source>    O ducumento NFC-e está com numeração</source>
        <translation>    The NFC-e document has</translation>
    </message>
    <message>
        <source>      automática ativa no ManagerEdoc.</source>
        <translation>      automatic numbering on in the e-Doc Manager.</translation>
    </message>
    <message>
        <source>Início do Envio da NFe a SEFAZ</source>
        <translation>Start of the NF-e send to SEFAZ</translation>
    </message>
    <message>
        <source>Início do Envio da NFCe a SEFAZ</source>
        <translation>Start of the NFC-e send to SEFAZ</translation>
    </message>
    <message>
        <source>   Enviando arquivo...</source>
        <translation>   Sending file...</translation>
    </message>
    <message>
        <source>   Aguardando retorno da SEFAZ...</source>
        <translation>   Waiting for the SEFAZ answer...</translation>
    </message>
    <message>
        <source>   Processando retorno da SEFAZ...</source>
        <translation>   Processing the SEFAZ answer...</translation>
    </message>
    <message>
        <source>   E-mail enviado para: </source>
        <translation>   E-mail sent to: </translation>
    </message>
    <message>
        <source>   Autorizado o uso da NFe</source>
        <translation>   NF-e use authorised</translation>
    </message>
    <message>
        <source>   Autorizado o uso da NFCe</source>
        <translation>   NFC-e use authorised</translation>
    </message>
    <message>
        <source>Término do Envio da NFe a SEFAZ</source>
        <translation>End of the NF-e send to SEFAZ</translation>
    </message>
    <message>
        <source>Término do Envio da NFCe a SEFAZ</source>
        <translation>End of the NFC-e send to SEFAZ</translation>
    </message>
    <message>
        <source>Consultando a </source>
        <translation>Querying the </translation>
    </message>
    <message>
        <source>Somente os Cupons com a situação em: Processamento, Registrado, Enviado ou Recebido podem ser resolvidos!</source>
        <translation>Only coupons in processing, registered, sent or received can be resolved!</translation>
    </message>
    <message>
        <source>Resolvendo...</source>
        <translation>Resolving...</translation>
    </message>
    <message>
        <source>Tempo de processamento Sefaz..: </source>
        <translation>SEFAZ processing time..: </translation>
    </message>
    <message>
        <source>Consultando NFCe...</source>
        <translation>Querying NFC-e...</translation>
    </message>
    <message>
        <source>Término da Consulta.</source>
        <translation>End of the query.</translation>
    </message>
    <message>
        <source>O Cupom está AUTORIZADO na SEFAZ e no sistema não. Será feita a atualização da situação no sistema.</source>
        <translation>The coupon is AUTHORISED at SEFAZ but not in the system. Its status in the system will be updated.</translation>
    </message>
    <message>
        <source>Atualização realizada!</source>
        <translation>Update done!</translation>
    </message>
    <message>
        <source>O Cupom está CANCELADO na SEFAZ e no sistema não. Será feita a atualização da situação no sistema.</source>
        <translation>The coupon is CANCELLED at SEFAZ but not in the system. Its status in the system will be updated.</translation>
    </message>
    <message>
        <source>Documento Não encontrado. Cupom foi ANULADA</source>
        <translation>Document not found. The coupon was VOIDED</translation>
    </message>
    <message>
        <source>Cancelando </source>
        <translation>Cancelling </translation>
    </message>
    <message>
        <source>Fechamento de caixa já realizado.</source>
        <translation>The cash register has already been closed.</translation>
    </message>
    <message>
        <source>   Evento Registrado e Vinculado a </source>
        <translation>   Event registered and linked to the </translation>
    </message>
    <message>
        <source>Ocorreu um erro durante o cancelamento do Cupom! </source>
        <translation>An error occurred while cancelling the coupon! </translation>
    </message>
    <message>
        <source>Atenção! Somente é permitido cancelar uma nota fiscal de consumidor eletrônica na situação &quot;Autorizada&quot;!</source>
        <translation>Attention! Only an electronic consumer invoice in status &quot;Authorised&quot; may be cancelled!</translation>
    </message>
    <message>
        <source>   Descartando </source>
        <translation>   Discarding </translation>
    </message>
    <message>
        <source>Problemas ao descartar no Manager e-Doc! </source>
        <translation>Problems discarding at the e-Doc Manager! </translation>
    </message>
    <message>
        <source>Ocorreu o seguinte erro ao gravar o XML de retorno: </source>
        <translation>The following error occurred while storing the answer XML: </translation>
    </message>
    <message>
        <source>Erro ao buscar a Data Servidor</source>
        <translation>Error reading the server date</translation>
    </message>
    <message>
        <source>Não foi possível abrir o PDF do documento %1.</source>
        <translation>The PDF of document %1 could not be opened.</translation>
    </message>
    <message>
        <source>Não foi possível imprimir o PDF do documento %1.</source>
        <translation>The PDF of document %1 could not be printed.</translation>
    </message>
    <message>
        <source>  Imprimindo...</source>
        <translation>  Printing...</translation>
    </message>
    <message>
        <source>  Gerando PDF...</source>
        <translation>  Generating PDF...</translation>
    </message>
    <message>
        <source>Enviando e-mail...</source>
        <translation>Sending e-mail...</translation>
    </message>
    <message>
        <source>Não existe chave gerada para recuperar o xml.</source>
        <translation>There is no key to retrieve the XML with.</translation>
    </message>
    <message>
        <source>Recuperando o xml...</source>
        <translation>Retrieving the XML...</translation>
    </message>
    <message>
        <source>Não foi possível gravar o arquivo %1.</source>
        <translation>File %1 could not be written.</translation>
    </message>
    <message>
        <source>   Arquivo xml gerado em: </source>
        <translation>   XML file written to: </translation>
    </message>
    <message>
        <source>Deseja visualizar o arquivo XML referente ao cupom nº </source>
        <translation>Do you want to view the XML file of coupon no. </translation>
    </message>
    <message>
        <source>  Não foi possível recuperar o xml.</source>
        <translation>  The XML could not be retrieved.</translation>
    </message>
    <message>
        <source>Consultando Status do Serviço...</source>
        <translation>Querying the service status...</translation>
    </message>
    <message>
        <source>Problemas ao alterar Modo!</source>
        <translation>Problems changing the mode!</translation>
    </message>
    <message>
        <source>Modo de Emissão alterado com sucesso para </source>
        <translation>Emission mode changed to </translation>
    </message>
    <message>
        <source>Modo de Emissão alterado com sucesso para Contingência </source>
        <translation>Emission mode changed to contingency </translation>
    </message>
    <message>
        <source>Início do Envio da CFe ao SAT</source>
        <translation>Start of the CF-e send to the SAT</translation>
    </message>
    <message>
        <source>   Aguardando retorno do SAT...</source>
        <translation>   Waiting for the SAT answer...</translation>
    </message>
    <message>
        <source>   Processando retorno do SAT...</source>
        <translation>   Processing the SAT answer...</translation>
    </message>
    <message>
        <source>   Autorizado o uso da CFe</source>
        <translation>   CF-e use authorised</translation>
    </message>
    <message>
        <source>Término do Envio da CFe ao SAT</source>
        <translation>End of the CF-e send to the SAT</translation>
    </message>
    <message>
        <source>Atenção! Somente é permitido cancelar um CFe-SAT na situação &quot;Autorizada&quot;!</source>
        <translation>Attention! Only a CF-e SAT in status &quot;Authorised&quot; may be cancelled!</translation>
    </message>
    <message>
        <source>Atenção! Os Códigos de Meio de Pagamento (16, 17, 18 e 19) só estarão válidos a partir do dia </source>
        <translation>Attention! Payment codes 16, 17, 18 and 19 are only valid from </translation>
    </message>
    <message>
        <source> para o ambiente de </source>
        <translation> for environment </translation>
    </message>
    <message>
        <source>Atenção! Host não configurado!</source>
        <translation>Attention! Host not configured!</translation>
    </message>
    <message>
        <source>Atenção! Porta não configurada!</source>
        <translation>Attention! Port not configured!</translation>
    </message>
    <message>
        <source>Atenção! Grupo não configurado!</source>
        <translation>Attention! Group not configured!</translation>
    </message>
    <message>
        <source>Atenção! Usuario não configurado!</source>
        <translation>Attention! User not configured!</translation>
    </message>
    <message>
        <source>Atenção! Senha não configurada!</source>
        <translation>Attention! Password not configured!</translation>
    </message>
    <message>
        <source>Atenção! Delimitador não configurado!</source>
        <translation>Attention! Delimiter not configured!</translation>
    </message>
</context>
<context>
    <name>U_AverbacaoSeguro</name>
    <message>
        <source>A resposta da averbação não é um XML válido.</source>
        <translation type="vanished">The endorsement reply is not valid XML.</translation>
    </message>
    <message>
        <source>A resposta da averbação não tem o elemento %1.</source>
        <translation type="vanished">The endorsement reply has no element %1.</translation>
    </message>
</context>
<context>
    <name>WS_CEP</name>
    <message>
        <source>O endereço do serviço de CEP (ORVIK_CEP_HOST) não está configurado.</source>
        <translation type="vanished">The postal-code service address (ORVIK_CEP_HOST) is not configured.</translation>
    </message>
</context>
<context>
    <name>ImpressaoFormulario</name>
    <message>
        <source>Problemas ao setar a situação da Nota para Impressa! <byte value="xd"/></source>
        <translation>Problems setting the note&apos;s state to printed! <byte value="xd"/></translation>
    </message>
    <message>
        <source>Atenção! Selecione uma nota para prosseguir! </source>
        <translation>Attention! Select a note to go on! </translation>
    </message>
    <message>
        <source>Atenção! Envio não permitido, selecione no máximo 50 Notas</source>
        <translation>Attention! Not allowed, select at most 50 notes</translation>
    </message>
    <message>
        <source>Atenção! Somente é permitido imprimir Notas em Digitação!</source>
        <translation>Attention! Only notes being typed may be printed!</translation>
    </message>
    <message>
        <source>Layout não cadastrado na Categoria %1! Por favor, verifique!</source>
        <translation>No layout registered for category %1! Please check!</translation>
    </message>
</context>
<context>
    <name>MalaDireta</name>
    <message>
        <source>Não foi possível abrir o documento %1: %2</source>
        <translation>Could not open the document %1: %2</translation>
    </message>
    <message>
        <source>O modelo %1 não é um documento ODT ou DOCX.</source>
        <translation>The template %1 is not an ODT or DOCX document.</translation>
    </message>
    <message>
        <source>A parte %1 do modelo não é um XML válido.</source>
        <translation>Part %1 of the template is not valid XML.</translation>
    </message>
    <message>
        <source>Não foi possível gravar o documento %1.</source>
        <translation>Could not write the document %1.</translation>
    </message>
    <message>
        <source>Não foi possível gravar o documento %1: %2</source>
        <translation>Could not write the document %1: %2</translation>
    </message>
</context>
<context>
    <name>ModeloRelatorio</name>
    <message>
        <source>Modelo de relatório inválido: %1</source>
        <translation>Invalid report template: %1</translation>
    </message>
    <message>
        <source>o atributo %1 de &lt;%2&gt; não é um número (%3)</source>
        <translation>attribute %1 of &lt;%2&gt; is not a number (%3)</translation>
    </message>
    <message>
        <source>os dados &quot;%1&quot; de &lt;%2&gt; não são oferecidos</source>
        <translation>the data &quot;%1&quot; of &lt;%2&gt; are not offered</translation>
    </message>
    <message>
        <source>elemento &lt;%1&gt; desconhecido em &lt;%2&gt;</source>
        <translation>unknown element &lt;%1&gt; in &lt;%2&gt;</translation>
    </message>
    <message>
        <source>tamanho de página %1 desconhecido</source>
        <translation>unknown page size %1</translation>
    </message>
    <message>
        <source>as margens são quatro números: esquerda, topo, direita, base</source>
        <translation>the margins are four numbers: left, top, right, bottom</translation>
    </message>
    <message>
        <source>tipo de banda &quot;%1&quot; desconhecido</source>
        <translation>unknown band kind &quot;%1&quot;</translation>
    </message>
    <message>
        <source>elemento &lt;%1&gt; desconhecido em &lt;grupo&gt;</source>
        <translation>unknown element &lt;%1&gt; in &lt;grupo&gt;</translation>
    </message>
    <message>
        <source>tipo de dado do sistema &quot;%1&quot; desconhecido</source>
        <translation>unknown system data kind &quot;%1&quot;</translation>
    </message>
    <message>
        <source>código de barras &quot;%1&quot; desconhecido</source>
        <translation>unknown barcode &quot;%1&quot;</translation>
    </message>
    <message>
        <source>elemento &lt;%1&gt; desconhecido em &lt;subrelatorio&gt;</source>
        <translation>unknown element &lt;%1&gt; in &lt;subrelatorio&gt;</translation>
    </message>
    <message>
        <source>elemento &lt;%1&gt; desconhecido na banda</source>
        <translation>unknown element &lt;%1&gt; in the band</translation>
    </message>
    <message>
        <source>%1 (linha %2, coluna %3)</source>
        <translation>%1 (line %2, column %3)</translation>
    </message>
    <message>
        <source>o elemento principal deve ser &lt;relatorio&gt;, não &lt;%1&gt;</source>
        <translation>the root element must be &lt;relatorio&gt;, not &lt;%1&gt;</translation>
    </message>
</context>
<context>
    <name>PlataformaImpressao</name>
    <message>
        <source>Não foi possível iniciar o OpenOffice.<byte value="xd"/>
Verifique se este software está instalado!</source>
        <translation>Could not start OpenOffice.<byte value="xd"/>
Check whether this software is installed!</translation>
    </message>
    <message>
        <source>Não foi possível converter o documento %1.</source>
        <translation>Could not convert the document %1.</translation>
    </message>
    <message>
        <source>Nenhuma impressora instalada.</source>
        <translation>No printer installed.</translation>
    </message>
    <message>
        <source>A impressora %1 recusou o documento: %2</source>
        <translation>The printer %1 refused the document: %2</translation>
    </message>
    <message>
        <source>O formulário %1 não existe na impressora %2.</source>
        <translation>The form %1 does not exist on printer %2.</translation>
    </message>
</context>
<context>
    <name>TCF_ImprimeDocumento</name>
    <message>
        <source>Impressão de Documentos</source>
        <translation>Document Printing</translation>
    </message>
    <message>
        <source>Documento</source>
        <translation>Document</translation>
    </message>
    <message>
        <source>Parâmetros</source>
        <translation>Parameters</translation>
    </message>
</context>
<context>
    <name>TF_DesignerModelo</name>
    <message>
        <source>Gerador de Relatórios</source>
        <translation>Report Designer</translation>
    </message>
    <message>
        <source>&amp;Visualiza</source>
        <translation>&amp;Preview</translation>
    </message>
    <message>
        <source>Visualiza o relatório com os dados</source>
        <translation>Previews the report with the data</translation>
    </message>
    <message>
        <source>&amp;Sair</source>
        <translation>E&amp;xit</translation>
    </message>
    <message>
        <source>Fecha o gerador</source>
        <translation>Closes the designer</translation>
    </message>
    <message>
        <source>Deseja salvar as alterações?</source>
        <translation>Save the changes?</translation>
    </message>
</context>
<context>
    <name>TF_ImprimeDocumento</name>
    <message>
        <source>Atenção! Documento não localizado. Por favor verifique.</source>
        <translation>Attention! Document not found. Please check.</translation>
    </message>
    <message>
        <source>Pressione Ctrl+ENTER para adicionar itens</source>
        <translation>Press Ctrl+ENTER to add items</translation>
    </message>
    <message>
        <source>Informe um modelo antes !!!</source>
        <translation>Enter a template first!!!</translation>
    </message>
    <message>
        <source>.:: Advertência ::.</source>
        <translation>.:: Warning ::.</translation>
    </message>
    <message>
        <source>Problemas ao buscar o modelo. Verifique o cadastro de modelos!</source>
        <translation>Problems reading the template. Check the template register!</translation>
    </message>
    <message>
        <source>Não existe nenhum Software necessário para visualizar o documento!<byte value="xd"/>Verifique a instalação do Microsoft Office ou OpenOffice</source>
        <translation>No software needed to view the document is installed!<byte value="xd"/>Check the installation of Microsoft Office or OpenOffice</translation>
    </message>
    <message>
        <source>Não foi possível gravar o modelo %1.</source>
        <translation>Could not write the template %1.</translation>
    </message>
    <message>
        <source>Não foi possível acessar o modelo do OpenOffice.<byte value="xd"/>
Verifique se existe layout do modelo cadastrado ou se o mesmo não está sendo visualizado!</source>
        <translation>Could not reach the OpenOffice template.<byte value="xd"/>
Check that the template&apos;s layout is registered and is not being viewed!</translation>
    </message>
    <message>
        <source>Processo Concluído!</source>
        <translation>Process completed!</translation>
    </message>
    <message>
        <source>.:: Aviso ::.</source>
        <translation>.:: Notice ::.</translation>
    </message>
</context>
<context>
    <name>TF_LayoutNotaFiscal</name>
    <message>
        <source>Layout Nota Fiscal</source>
        <translation>Invoice Layout</translation>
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
        <source>OpenPrinter() failed.</source>
        <translation>OpenPrinter() failed.</translation>
    </message>
    <message>
        <source>Falha no GetPrinter!</source>
        <translation>GetPrinter failed!</translation>
    </message>
</context>
<context>
    <name>TF_LayoutNotaFiscalDetalhe</name>
    <message>
        <source>Detalhes Layout Nota Fiscal</source>
        <translation>Invoice Layout Details</translation>
    </message>
    <message>
        <source>A&amp;brir Arquivo</source>
        <translation>O&amp;pen File</translation>
    </message>
    <message>
        <source>Abre o gerador do layout</source>
        <translation>Opens the layout designer</translation>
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
        <source>É necessário preencher o campo Descrição! Por favor, verifique!</source>
        <translation>The Description field must be filled in! Please check!</translation>
    </message>
</context>
<context>
    <name>TCF_eDocCancelamento</name>
    <message>
        <source>Cancelamento</source>
        <translation>Cancellation</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>Confirma os dados</source>
        <translation>Confirms the data</translation>
    </message>
    <message>
        <source>Fecha a tela</source>
        <translation>Closes the screen</translation>
    </message>
    <message>
        <source>Justificativa</source>
        <translation>Justification</translation>
    </message>
    <message>
        <source>Motivo</source>
        <translation>Reason</translation>
    </message>
    <message>
        <source>Desistência da Venda</source>
        <translation>Sale Withdrawn</translation>
    </message>
    <message>
        <source>Novo Faturamento</source>
        <translation>New Invoicing</translation>
    </message>
    <message>
        <source>Recepção Física</source>
        <translation>Physical Reception</translation>
    </message>
    <message>
        <source>Pedido Destino</source>
        <translation>Destination Order</translation>
    </message>
    <message>
        <source>Transferir Expedição</source>
        <translation>Transfer Shipment</translation>
    </message>
    <message>
        <source>Transferir Expedição do Pedido Origem para o Pedido Destino</source>
        <translation>Transfer the shipment from the source order to the destination order</translation>
    </message>
    <message>
        <source>Realizou Transferência dos Produtos Expedidos</source>
        <translation>Shipped Products Transferred</translation>
    </message>
    <message>
        <source> Documentos com Leitor </source>
        <translation> Documents with Reader </translation>
    </message>
    <message>
        <source>Documento</source>
        <translation>Document</translation>
    </message>
    <message>
        <source>Transferência Expedição</source>
        <translation>Shipment Transfer</translation>
    </message>
    <message>
        <source>Transferir</source>
        <translation>Transfer</translation>
    </message>
</context>
<context>
    <name>TF_eDocCancelamento</name>
    <message>
        <source>A justificativa deve conter no máximo 255 caracteres!</source>
        <translation>The justification may hold at most 255 characters!</translation>
    </message>
    <message>
        <source>A justificativa deve conter mais de 15 caracteres!</source>
        <translation>The justification must have more than 15 characters!</translation>
    </message>
    <message>
        <source>Documento Nº %1, não será possível cancelar a Nota porque a Recepção Física informada não foi Encerrado! Por favor, verifique!</source>
        <translation>Document No. %1: the note cannot be cancelled because the physical reception given was not closed! Please check!</translation>
    </message>
    <message>
        <source>Não é possível cancelar a Nota porque a Recepção Física informada não foi Encerrado! Por favor, verifique!</source>
        <translation>The note cannot be cancelled because the physical reception given was not closed! Please check!</translation>
    </message>
    <message>
        <source>O Pedido de Destino informado não pode ser o mesmo que o Pedido Origem! </source>
        <translation>The destination order cannot be the source order! </translation>
    </message>
    <message>
        <source>Não é possível cancelar a Nota porque o Pedido informado já esta expedido! Por favor, verifique!</source>
        <translation>The note cannot be cancelled because the order given is already shipped! Please check!</translation>
    </message>
    <message>
        <source>Não é possível cancelar a Nota porque o Pedido informado não é valido, não possui Romaneio ou não está na situação de Aprovado! Por favor, verifique!</source>
        <translation>The note cannot be cancelled because the order given is not valid, has no load or is not approved! Please check!</translation>
    </message>
    <message>
        <source>Não é possível cancelar a Nota porque o Pedido informado possui Romaneio Expedido! Por favor, verifique!</source>
        <translation>The note cannot be cancelled because the order given is on a shipped load! Please check!</translation>
    </message>
    <message>
        <source>Não é possível cancelar a Nota porque o Pedido informado possui expedição! Por favor, verifique!</source>
        <translation>The note cannot be cancelled because the order given has shipped boxes! Please check!</translation>
    </message>
    <message>
        <source>O Pedido de Destino informado possui itens de Composição ou Similares e será obrigado a fazer a transferência de produtos Expedidos manualmente!</source>
        <translation>The destination order has composition or similar items: the shipped products must be transferred by hand!</translation>
    </message>
    <message>
        <source>ATENÇÃO!</source>
        <translation>ATTENTION!</translation>
    </message>
    <message>
        <source>Não é possível prosseguir com o Cancelamento porque restaram itens da expedição pra serem transferidos para o Pedido de Destino! Por favor, clique novamente em </source>
        <translation>The cancellation cannot go on because shipped items are left to be transferred to the destination order! Please click again on </translation>
    </message>
    <message>
        <source>Transferência Expedição.</source>
        <translation>Shipment Transfer.</translation>
    </message>
    <message>
        <source>Transferência Concluída</source>
        <translation>Transfer Completed</translation>
    </message>
    <message>
        <source>ATENÇÃO! Informe o Motivo do Cancelamento. Por favor verifique!</source>
        <translation>ATTENTION! Give the reason of the cancellation. Please check!</translation>
    </message>
    <message>
        <source>Para o motivo "Desistência da Venda" é obrigatório informar uma Recepção Física encerrada para Documento Nº %1,</source>
        <translation>For the reason "Sale Withdrawn" a closed physical reception is required for document No. %1,</translation>
    </message>
    <message>
        <source> e a mesma se encontra sem preenchimento! Por favor, verifique!</source>
        <translation> and it is empty! Please check!</translation>
    </message>
    <message>
        <source>Para o motivo "Novo Faturamento" é obrigatório informar um Pedido de Destino para Documento Nº %1,</source>
        <translation>For the reason "New Invoicing" a destination order is required for document No. %1,</translation>
    </message>
    <message>
        <source> e o mesmo se encontra sem preenchimento! Por favor, verifique!</source>
        <translation> and it is empty! Please check!</translation>
    </message>
    <message>
        <source>ATENÇÃO! Para o motivo "Desistência da Venda" é obrigatório informar uma Recepção Física encerrada e a mesma se encontra sem preenchimento! Por favor, verifique!</source>
        <translation>ATTENTION! For the reason "Sale Withdrawn" a closed physical reception is required and it is empty! Please check!</translation>
    </message>
    <message>
        <source>ATENÇÃO! Para o motivo "Novo Faturamento" é obrigatório informar uma Pedido de Destino e o mesmo se encontra sem preenchimento! Por favor, verifique!</source>
        <translation>ATTENTION! For the reason "New Invoicing" a destination order is required and it is empty! Please check!</translation>
    </message>
</context>
<context>
    <name>TF_eDocObservacao</name>
    <message>
        <source>Observações</source>
        <translation>Remarks</translation>
    </message>
    <message>
        <source>Atenção! Existe mais de uma %1 selecionada. Esta observação será aplicada em todas %2 selecionadas.</source>
        <translation>Attention! More than one %1 is selected. This remark will be applied to all selected %2.</translation>
    </message>
    <message>
        <source>Cofirma a operação?</source>
        <translation>Confirm the operation?</translation>
    </message>
    <message>
        <source>Atenção</source>
        <translation>Attention</translation>
    </message>
    <message>
        <source>Problemas ao gravar Observações!</source>
        <translation>Problems saving the remarks!</translation>
    </message>
</context>
<context>
    <name>TF_eDocSetaChaveNFSe</name>
    <message>
        <source>A configuração %1 do banco NFS-e do Gerenciador e-Doc não está informada.</source>
        <translation>The setting %1 of the e-document manager's NFS-e database is not set.</translation>
    </message>
    <message>
        <source>Informe Chave NFSe</source>
        <translation>Enter NFS-e Key</translation>
    </message>
    <message>
        <source>NFSe</source>
        <translation>NFS-e</translation>
    </message>
    <message>
        <source>Informe Chave Consultada na Prefeitura</source>
        <translation>Key Looked Up at the City Hall</translation>
    </message>
    <message>
        <source>É necessário informar manualmente a chave da nota consultada na prefeitura. Porque por algum motivo a prefeitura não retornou essa chave da nota que é composta por 8 letras separadas por um hifen, por exemplo: ABCD-XYZW</source>
        <translation>The key of the note must be typed as looked up at the city hall, because for some reason the city hall did not return it; it is made of 8 letters separated by a hyphen, for example: ABCD-XYZW</translation>
    </message>
    <message>
        <source>Informe a chave!</source>
        <translation>Enter the key!</translation>
    </message>
    <message>
        <source>O usuário não possui permissão para alterar registros.</source>
        <translation>The user may not change records.</translation>
    </message>
    <message>
        <source>A configuração %1 deve conter sete dígitos.</source>
        <translation>The setting %1 must have seven digits.</translation>
    </message>
    <message>
        <source>Nenhuma NFS-e rejeitada encontrada para este número!</source>
        <translation>No rejected NFS-e found for this number!</translation>
    </message>
    <message>
        <source>Ok, chave aplicada!</source>
        <translation>Ok, key applied!</translation>
    </message>
</context>
<context>
    <name>TF_eDocValidaNumeroNota</name>
    <message>
        <source>Formulário de Confirmação</source>
        <translation>Confirmation Form</translation>
    </message>
    <message>
        <source>Informe o Número da Nota</source>
        <translation>Enter the Note Number</translation>
    </message>
    <message>
        <source>Número</source>
        <translation>Number</translation>
    </message>
    <message>
        <source>É necessário informar o número da Nota!</source>
        <translation>The note number is required!</translation>
    </message>
    <message>
        <source>'%1' não é um número válido.</source>
        <translation>'%1' is not a valid number.</translation>
    </message>
    <message>
        <source>O Número de Documento informado (</source>
        <translation>The document number given (</translation>
    </message>
    <message>
        <source>) não corresponde com a Sequencia correta de Numeração das Notas (</source>
        <translation>) does not match the notes' numbering sequence (</translation>
    </message>
    <message>
        <source>). Por favor, verifique!</source>
        <translation>). Please check!</translation>
    </message>
</context>
<context>
    <name>TF_eDoc_Impressao_Comprovantes</name>
    <message>
        <source>Impressão Comprovantes</source>
        <translation>Receipts Printing</translation>
    </message>
    <message>
        <source>Im&amp;prime</source>
        <translation>&amp;Print</translation>
    </message>
    <message>
        <source>Comprovante de Entrega</source>
        <translation>Delivery Receipt</translation>
    </message>
    <message>
        <source>Relação de Canhotos</source>
        <translation>Stub List</translation>
    </message>
    <message>
        <source>Não foi selecionado uma opção para impressão!</source>
        <translation>No print option was chosen!</translation>
    </message>
</context>
<context>
    <name>TeDocNFSe</name>
    <message>
        <source>NFSe não encontrada no Manager e-Doc! CNPJ </source>
        <translation>NFS-e not found in the e-Doc Manager! CNPJ </translation>
    </message>
    <message>
        <source>Código Integração: </source>
        <translation>Integration code: </translation>
    </message>
    <message>
        <source>Problemas ao descartar NFse do Manager e-Doc!</source>
        <translation>Problems discarding the NFS-e from the e-Doc Manager!</translation>
    </message>
    <message>
        <source>Montando lote de envio NFSe...</source>
        <translation>Building the NFS-e batch...</translation>
    </message>
    <message>
        <source>NFSe </source>
        <translation>NFS-e </translation>
    </message>
    <message>
        <source> adicionada ao lote.</source>
        <translation> added to the batch.</translation>
    </message>
    <message>
        <source>Enviando Lote...aguardando retorno...</source>
        <translation>Sending batch...waiting for the reply...</translation>
    </message>
    <message>
        <source>Resolvendo...</source>
        <translation>Resolving...</translation>
    </message>
    <message>
        <source>Consultando primeira tentativa...</source>
        <translation>Looking up, first attempt...</translation>
    </message>
    <message>
        <source>  NFSe não localizada...</source>
        <translation>  NFS-e not found...</translation>
    </message>
    <message>
        <source>Consultando segunda tentativa......</source>
        <translation>Looking up, second attempt......</translation>
    </message>
    <message>
        <source>Resolvendo NFSe...</source>
        <translation>Resolving NFS-e...</translation>
    </message>
    <message>
        <source>  NFSe não localizada, envie-a novamente...</source>
        <translation>  NFS-e not found, send it again...</translation>
    </message>
    <message>
        <source>Deseja reenviar o email da NFS-e?</source>
        <translation>Send the NFS-e e-mail again?</translation>
    </message>
    <message>
        <source>Para a(s) NFSe(s) </source>
        <translation>For the NFS-e </translation>
    </message>
    <message>
        <source> selecionada(s) não é permitido envio de email! Somente é permitido enviar e-mail de NFSes Autorizadas ou Canceladas! </source>
        <translation> selected, e-mail is not allowed! Only authorised or cancelled NFS-e can be e-mailed! </translation>
    </message>
    <message>
        <source>Atenção! Selecione uma NFS-e para prosseguir! </source>
        <translation>Attention! Select an NFS-e to go on! </translation>
    </message>
    <message>
        <source>Envio de Nota de Serviço Eletronica - </source>
        <translation>Electronic Service Invoice - </translation>
    </message>
    <message>
        <source>Segue em anexo o XML e o PDF da Nota de Servico Eletronica, numero documento: </source>
        <translation>Attached are the XML and the PDF of the electronic service invoice, document number: </translation>
    </message>
    <message>
        <source>Configurando envio de email...</source>
        <translation>Setting up the e-mail...</translation>
    </message>
    <message>
        <source>Carregando parâmetros...</source>
        <translation>Loading parameters...</translation>
    </message>
    <message>
        <source>Não existe email cadastrado para destinatário: </source>
        <translation>No e-mail registered for the recipient: </translation>
    </message>
    <message>
        <source>, nota :</source>
        <translation>, note :</translation>
    </message>
    <message>
        <source>Enviando email...</source>
        <translation>Sending e-mail...</translation>
    </message>
    <message>
        <source>Recuperando retorno...</source>
        <translation>Reading the reply...</translation>
    </message>
    <message>
        <source>! Nota: </source>
        <translation>! Note: </translation>
    </message>
    <message>
        <source> ! Destinatário :</source>
        <translation> ! Recipient :</translation>
    </message>
</context>
<context>
    <name>TeDocCTe</name>
    <message>
        <source>DACTE</source>
        <translation>DACTE</translation>
    </message>
    <message>
        <source>Nenhum documento eletrônico (Próprio) a ser gerenciado</source>
        <translation>No electronic document (own) to manage</translation>
    </message>
    <message>
        <source>Nenhum documento eletrônico a ser gerenciado</source>
        <translation>No electronic document to manage</translation>
    </message>
    <message>
        <source>Atenção! Selecione um CTe para prosseguir! </source>
        <translation>Attention! Select a CT-e to continue! </translation>
    </message>
    <message>
        <source>Atenção! Somente é permitido enviar CTe fechado e em Digitação!&#xd;Utilize o botão resolver caso tenha CTe em Processamento.</source>
        <translation>Attention! Only closed CT-e in typing may be sent!&#xd;Use the resolve button for CT-e in processing.</translation>
    </message>
    <message>
        <source>Atenção! Somente é permitido resolver CTe em Processamento!&#xd;Utilize o botão enviar caso tenha CTe em Digitação.</source>
        <translation>Attention! Only CT-e in processing may be resolved!&#xd;Use the send button for CT-e in typing.</translation>
    </message>
    <message>
        <source>CTe </source>
        <translation>CT-e </translation>
    </message>
    <message>
        <source> - NFe </source>
        <translation> - NF-e </translation>
    </message>
    <message>
        <source>Atenção! O(s) CTe(s) possuem NFe(s) que ainda não foram Autorizadas!&#xd;Verifique: &#xd;</source>
        <translation>Attention! The CT-e carry NF-e not authorised yet!&#xd;Check: &#xd;</translation>
    </message>
    <message>
        <source>Atenção! Informe o motivo da Contingência para prosseguir! </source>
        <translation>Attention! Enter the contingency reason to continue! </translation>
    </message>
    <message>
        <source>Atenção! Operação não permitida!&#xd;    O ducumento CT-e está com numeração&#xd;      automática ativa no ManagerEdoc.</source>
        <translation>Attention! Operation not allowed!&#xd;    The CT-e document has automatic&#xd;      numbering on in the ManagerEdoc.</translation>
    </message>
    <message>
        <source>Montando lote de envio CTe...</source>
        <translation>Building the CT-e batch...</translation>
    </message>
    <message>
        <source> adicionado ao lote.</source>
        <translation> added to the batch.</translation>
    </message>
    <message>
        <source>Enviando Lote...aguardando retorno da SEFAZ</source>
        <translation>Sending batch...waiting for the SEFAZ answer</translation>
    </message>
    <message>
        <source> enviado a SEFAZ.</source>
        <translation> sent to SEFAZ.</translation>
    </message>
    <message>
        <source> aguardando retorno da SEFAZ</source>
        <translation> waiting for the SEFAZ answer</translation>
    </message>
    <message>
        <source>O XML do CTe </source>
        <translation>The XML of CT-e </translation>
    </message>
    <message>
        <source> não foi armazenado: </source>
        <translation> was not stored: </translation>
    </message>
    <message>
        <source>Problemas ao setar o XML no CTe!&#xd;</source>
        <translation>Problems storing the XML on the CT-e!&#xd;</translation>
    </message>
    <message>
        <source>Problemas ao setar a CTe em processamento&#xd;</source>
        <translation>Problems setting the CT-e in processing&#xd;</translation>
    </message>
    <message>
        <source>Problemas ao setar a CTe em digitação&#xd;</source>
        <translation>Problems setting the CT-e in typing&#xd;</translation>
    </message>
    <message>
        <source>Problemas ao setar a CTe para Autorizada&#xd;</source>
        <translation>Problems setting the CT-e authorised&#xd;</translation>
    </message>
    <message>
        <source>Problemas ao setar a forma de Emissão do CTe! </source>
        <translation>Problems storing the emission mode of the CT-e! </translation>
    </message>
    <message>
        <source>CTe: </source>
        <translation>CT-e: </translation>
    </message>
    <message>
        <source> : Resultado: </source>
        <translation> : Result: </translation>
    </message>
    <message>
        <source>Atenção! Somente é possível utilizar o Resolve no modo Normal!</source>
        <translation>Attention! Resolve can only be used in Normal mode!</translation>
    </message>
    <message>
        <source>Consultando CTe ...</source>
        <translation>Querying CT-e ...</translation>
    </message>
    <message>
        <source>Setando parâmetros ...</source>
        <translation>Setting parameters ...</translation>
    </message>
    <message>
        <source>Resolvendo CTe...</source>
        <translation>Resolving CT-e...</translation>
    </message>
    <message>
        <source>CTe Resolvido, faça as correções e transmita novamente</source>
        <translation>CT-e resolved, make the corrections and send it again</translation>
    </message>
    <message>
        <source>Processando retorno...</source>
        <translation>Processing the answer...</translation>
    </message>
    <message>
        <source>Problemas ao descartar CTe do Manager e-Doc!</source>
        <translation>Problems discarding the CT-e at the Manager e-Doc!</translation>
    </message>
    <message>
        <source>Solicitando alteração de modo ...</source>
        <translation>Requesting the mode change ...</translation>
    </message>
    <message>
        <source>recuperando retorno ...</source>
        <translation>reading the answer ...</translation>
    </message>
    <message>
        <source>Modo de Emissão alterado com sucesso para </source>
        <translation>Emission mode changed to </translation>
    </message>
    <message>
        <source>Modo de Emissão alterado com sucesso para Contingência </source>
        <translation>Emission mode changed to contingency </translation>
    </message>
    <message>
        <source>Informe o Motivo da Contingência.</source>
        <translation>Enter the contingency reason.</translation>
    </message>
    <message>
        <source>Problemas ao alterar Modo! Verifique a mensagem em vermelho no campo Progresso!&#xd;</source>
        <translation>Problems changing the mode! See the red message in the Progress box!&#xd;</translation>
    </message>
    <message>
        <source>Atenção! Falha de comunicação com o Manager eDoc! Verifique se ele está ativo.</source>
        <translation>Attention! No communication with the Manager eDoc! Check that it is running.</translation>
    </message>
    <message>
        <source>Consultando Status do Serviço...</source>
        <translation>Querying the service status...</translation>
    </message>
    <message>
        <source>Atenção! Selecione uma CTe para prosseguir! </source>
        <translation>Attention! Select a CT-e to continue! </translation>
    </message>
    <message>
        <source>Deseja realmente Cancelar esta(s) CTe(s)?</source>
        <translation>Do you really want to cancel these CT-e?</translation>
    </message>
    <message>
        <source>Não é permitido o cancelamento da(s) CTe(s) </source>
        <translation>Cancelling CT-e </translation>
    </message>
    <message>
        <source> pois somente é permitido o cancelamento de CTe Autorizadas! </source>
        <translation> is not allowed: only authorised CT-e may be cancelled! </translation>
    </message>
    <message>
        <source>Atenção! Para prosseguir altere o modo de emissão para SCAN, pois existe CTe selecionada transmitida em Contigência SCAN </source>
        <translation>Attention! Change the emission mode to SCAN to continue: a selected CT-e was sent in SCAN contingency </translation>
    </message>
    <message>
        <source>Atenção! Somente é permitido cancelar uma CTe na situação &quot;Autorizada&quot;!</source>
        <translation>Attention! Only a CT-e in the state &quot;Authorised&quot; may be cancelled!</translation>
    </message>
    <message>
        <source>Atenção! O CTe não poderá ser cancelado pois está ligado a um MDFe que está com a situação </source>
        <translation>Attention! The CT-e cannot be cancelled: it is on an MDF-e in the state </translation>
    </message>
    <message>
        <source>Atenção! O CTe não poderá ser cancelado pois existe titulo receber baixado. Por favor cancele a baixa do Titulo se quiser continuar o Cancelamento!</source>
        <translation>Attention! The CT-e cannot be cancelled: a receivable title of it was received. Undo the receipt to go on with the cancellation!</translation>
    </message>
    <message>
        <source>Configurando Cancelamento...</source>
        <translation>Setting up the cancellation...</translation>
    </message>
    <message>
        <source>Carregando dados Cancelamento...</source>
        <translation>Loading the cancellation data...</translation>
    </message>
    <message>
        <source>Recebendo Retorno...</source>
        <translation>Receiving the answer...</translation>
    </message>
    <message>
        <source> cancelado (documento emitido fora do sistema).</source>
        <translation> cancelled (document issued outside the system).</translation>
    </message>
    <message>
        <source>Ocorreu um erro durante o cancelamento da CTe.&#xd;Verifique a mensagem destacada em vermelho no campo &quot;Progresso&quot; !</source>
        <translation>An error occurred while cancelling the CT-e.&#xd;See the message in red in the &quot;Progress&quot; box!</translation>
    </message>
    <message>
        <source>Problemas ao setar a CTe Cancelado&#xd;</source>
        <translation>Problems setting the CT-e cancelled&#xd;</translation>
    </message>
    <message>
        <source>Deseja reenviar o email da CTe?</source>
        <translation>Do you want to send the CT-e e-mail again?</translation>
    </message>
    <message>
        <source>Para a(s) cte(s) </source>
        <translation>For CT-e </translation>
    </message>
    <message>
        <source> selecionada(s) não é permitido envio de email! Somente é permitido enviar e-mail de CTes Autorizadas ou Canceladas! </source>
        <translation> selected no e-mail may be sent! Only authorised or cancelled CT-e may be mailed! </translation>
    </message>
    <message>
        <source>Envio de Conhecimento Transporte Eletrônico CT-e: </source>
        <translation>Electronic freight bill CT-e: </translation>
    </message>
    <message>
        <source>Segue em anexo o XML e o PDF do Conhecimento Transporte Eletrônico</source>
        <translation>Attached are the XML and the PDF of the electronic freight bill</translation>
    </message>
    <message>
        <source>Configurando envio de email...</source>
        <translation>Setting up the e-mail...</translation>
    </message>
    <message>
        <source>Carregando parâmetros...</source>
        <translation>Loading parameters...</translation>
    </message>
    <message>
        <source>Não existe email cadastrado para destinatário: </source>
        <translation>No e-mail address registered for the recipient: </translation>
    </message>
    <message>
        <source>, cte :</source>
        <translation>, cte :</translation>
    </message>
    <message>
        <source>Enviando email...</source>
        <translation>Sending e-mail...</translation>
    </message>
    <message>
        <source>Recuperando retorno...</source>
        <translation>Reading the answer...</translation>
    </message>
    <message>
        <source>! CTe: </source>
        <translation>! CT-e: </translation>
    </message>
    <message>
        <source> ! Destinatário :</source>
        <translation> ! Recipient :</translation>
    </message>
    <message>
        <source>A(s) CTe(s) </source>
        <translation>CT-e </translation>
    </message>
    <message>
        <source> selecionada(s) não podem ser exportadas! Somente é permitido exportar XML de CTes Autorizadas ou Canceladas! </source>
        <translation> selected cannot be exported! Only the XML of authorised or cancelled CT-e may be exported! </translation>
    </message>
    <message>
        <source>Recuperando XML</source>
        <translation>Fetching the XML</translation>
    </message>
    <message>
        <source>Não foi possível gravar o arquivo %1.</source>
        <translation>The file %1 could not be written.</translation>
    </message>
    <message>
        <source>Problemas ao exportar XML!&#xd;</source>
        <translation>Problems exporting the XML!&#xd;</translation>
    </message>
</context>
<context>
    <name>TF_eDocImpressaoDocumentos</name>
    <message>
        <source>Impressão de Documentos</source>
        <translation>Document Printing</translation>
    </message>
    <message>
        <source>Documentos</source>
        <translation>Documents</translation>
    </message>
    <message>
        <source>Contrato Prestação Serviço</source>
        <translation>Service Contract</translation>
    </message>
    <message>
        <source>Declaração</source>
        <translation>Declaration</translation>
    </message>
    <message>
        <source>Carta Frete</source>
        <translation>Freight Letter</translation>
    </message>
    <message>
        <source>Abastecimento Viagem</source>
        <translation>Trip Fuelling</translation>
    </message>
    <message>
        <source>É Necessário Informar um Tipo de Documento!</source>
        <translation>A Document Type Must Be Chosen!</translation>
    </message>
    <message>
        <source>O CT-e %1 Não esta com situação Autorizada! Por favor Verifique.</source>
        <translation>CT-e %1 is not Authorised! Please check.</translation>
    </message>
    <message>
        <source>Problemas ao buscar o modelo. Verifique o cadastro de modelos!</source>
        <translation>Problems reading the template. Check the template register!</translation>
    </message>
    <message>
        <source>Processo Concluído!</source>
        <translation>Process Completed!</translation>
    </message>
    <message>
        <source>.:: Aviso ::.</source>
        <translation>.:: Notice ::.</translation>
    </message>
    <message>
        <source>.:: Advertência ::.</source>
        <translation>.:: Warning ::.</translation>
    </message>
    <message>
        <source>Não existe nenhum Software necessário para visualizar o documento!<byte value="xd"/>Verifique a instalação do Microsoft Office ou OpenOffice</source>
        <translation>No software to show the document is installed!<byte value="xd"/>Check the Microsoft Office or OpenOffice installation</translation>
    </message>
    <message>
        <source>Não foi possível gravar o modelo %1.</source>
        <translation>The template %1 could not be written.</translation>
    </message>
    <message>
        <source>Não foi possível acessar o modelo do OpenOffice.<byte value="xd"/>
Verifique se existe layout do modelo cadastrado ou se o mesmo não está sendo visualizado!</source>
        <translation>The OpenOffice template could not be opened.<byte value="xd"/>
Check that the template has a layout and is not open elsewhere!</translation>
    </message>
</context>
<context>
    <name>TCF_eDocContingenciaEPEC</name>
    <message>
        <source>&amp;Localiza</source>
        <translation>&amp;Find</translation>
    </message>
    <message>
        <source>&amp;Resolver</source>
        <translation>&amp;Resolve</translation>
    </message>
    <message>
        <source>&amp;Transmitir</source>
        <translation>&amp;Transmit</translation>
    </message>
    <message>
        <source>Categoria </source>
        <translation>Category </translation>
    </message>
    <message>
        <source>Chave</source>
        <translation>Key</translation>
    </message>
    <message>
        <source>Chave de Acesso</source>
        <translation>Access Key</translation>
    </message>
    <message>
        <source>Desmarcar Todos</source>
        <translation>Untick All</translation>
    </message>
    <message>
        <source>Destinatário</source>
        <translation>Recipient</translation>
    </message>
    <message>
        <source>Documento</source>
        <translation>Document</translation>
    </message>
    <message>
        <source>Documentos em Contingência EPEC não Autorizados</source>
        <translation>EPEC Contingency Documents Not Authorised</translation>
    </message>
    <message>
        <source>Emissão</source>
        <translation>Issue</translation>
    </message>
    <message>
        <source>Esp.</source>
        <translation>Kind</translation>
    </message>
    <message>
        <source>Exportar para Excel</source>
        <translation>Export to Excel</translation>
    </message>
    <message>
        <source>Gravar e fechar a tela</source>
        <translation>Save and close the window</translation>
    </message>
    <message>
        <source>Inverter Seleção</source>
        <translation>Invert Selection</translation>
    </message>
    <message>
        <source>Localizar NFe</source>
        <translation>Find NF-e</translation>
    </message>
    <message>
        <source>Mod.</source>
        <translation>Model</translation>
    </message>
    <message>
        <source>Modo </source>
        <translation>Mode </translation>
    </message>
    <message>
        <source>Progresso</source>
        <translation>Progress</translation>
    </message>
    <message>
        <source>Razão Social</source>
        <translation>Company Name</translation>
    </message>
    <message>
        <source>Resolver NFe</source>
        <translation>Resolve NF-e</translation>
    </message>
    <message>
        <source>Saída/Entrada</source>
        <translation>Out/In</translation>
    </message>
    <message>
        <source>Sel</source>
        <translation>Sel</translation>
    </message>
    <message>
        <source>Selecionar Todos</source>
        <translation>Select All</translation>
    </message>
    <message>
        <source>Serie </source>
        <translation>Series </translation>
    </message>
    <message>
        <source>Situação</source>
        <translation>Status</translation>
    </message>
    <message>
        <source>Transmitir NFe</source>
        <translation>Transmit NF-e</translation>
    </message>
    <message>
        <source>Usuário Criação</source>
        <translation>Created by</translation>
    </message>
    <message>
        <source>Valor Total</source>
        <translation>Total Amount</translation>
    </message>
</context>
<context>
    <name>TF_eDocContingenciaEPEC</name>
    <message>
        <source>Aguarde o processamento em vermelho</source>
        <translation>Wait for the processing in red</translation>
    </message>
    <message>
        <source>Autorizados:</source>
        <translation>Authorised:</translation>
    </message>
    <message>
        <source>Com Erro:</source>
        <translation>With Errors:</translation>
    </message>
    <message>
        <source>Documentos Enviados:</source>
        <translation>Documents Sent:</translation>
    </message>
    <message>
        <source>Não foi possível regerar a NF-e %1 (nota %2): %3</source>
        <translation>NF-e %1 (note %2) could not be regenerated: %3</translation>
    </message>
    <message>
        <source>Processo Concluído</source>
        <translation>Process Finished</translation>
    </message>
</context>
</TS>

<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="pt_BR">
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
    <name>WS_CEP</name>
    <message>
        <source>O endereço do serviço de CEP (ORVIK_CEP_HOST) não está configurado.</source>
        <translation>The postal-code service address (ORVIK_CEP_HOST) is not configured.</translation>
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
    <name>ATMWebSvr</name>
    <message>
        <source>O endereço do serviço de averbação (%1) não está configurado.</source>
        <translation>The endorsement service address (%1) is not configured.</translation>
    </message>
</context>
<context>
    <name>U_AverbacaoSeguro</name>
    <message>
        <source>A resposta da averbação não é um XML válido.</source>
        <translation>The endorsement reply is not valid XML.</translation>
    </message>
    <message>
        <source>A resposta da averbação não tem o elemento %1.</source>
        <translation>The endorsement reply has no element %1.</translation>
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
        <translation>The SAT connection could not be opened: the library connection (Data_Base) does not exist.</translation>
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
</TS>

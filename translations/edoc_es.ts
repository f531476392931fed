<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es" sourcelanguage="pt_BR">
<context>
    <name>TCF_CEP</name>
    <message>
        <source>Pesquisa CEP</source>
        <translation>Búsqueda de CEP</translation>
    </message>
    <message>
        <source>Endereço</source>
        <translation>Dirección</translation>
    </message>
    <message>
        <source>Bairro</source>
        <translation>Barrio</translation>
    </message>
    <message>
        <source>Município</source>
        <translation>Municipio</translation>
    </message>
    <message>
        <source>UF</source>
        <translation>UF</translation>
    </message>
    <message>
        <source>Limite</source>
        <translation>Límite</translation>
    </message>
    <message>
        <source>Cep</source>
        <translation>CEP</translation>
    </message>
    <message>
        <source>Endereco</source>
        <translation>Dirección</translation>
    </message>
    <message>
        <source>Municipio</source>
        <translation>Municipio</translation>
    </message>
    <message>
        <source>Uf</source>
        <translation>UF</translation>
    </message>
    <message>
        <source>&amp;Localizar</source>
        <translation>&amp;Buscar</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;Aceptar</translation>
    </message>
    <message>
        <source>&amp;Cancela</source>
        <translation>&amp;Cancelar</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Cancela</source>
        <translation>Cancelar</translation>
    </message>
</context>
<context>
    <name>TF_CEP</name>
    <message>
        <source>A configuração %1 do serviço de CEP não está informada.</source>
        <translation>La configuración %1 del servicio de CEP no está informada.</translation>
    </message>
    <message>
        <source>Código de município inválido: %1</source>
        <translation>Código de municipio inválido: %1</translation>
    </message>
</context>
<context>
    <name>WS_CEP</name>
    <message>
        <source>O endereço do serviço de CEP (ORVIK_CEP_HOST) não está configurado.</source>
        <translation>La dirección del servicio de CEP (ORVIK_CEP_HOST) no está configurada.</translation>
    </message>
</context>
<context>
    <name>TCF_SEFAZ</name>
    <message>
        <source>Consulta Cadastro</source>
        <translation>Consulta de Registro</translation>
    </message>
    <message>
        <source>UF</source>
        <translation>UF</translation>
    </message>
    <message>
        <source>&amp;Prosseguir</source>
        <translation>&amp;Continuar</translation>
    </message>
    <message>
        <source>C&amp;onfirmar</source>
        <translation>C&amp;onfirmar</translation>
    </message>
    <message>
        <source>&amp;Cancelar</source>
        <translation>&amp;Cancelar</translation>
    </message>
</context>
<context>
    <name>TF_SEFAZ</name>
    <message>
        <source>Selecione a UF do cadastro que deseja consultar e clique em &quot;Prosseguir&quot;.</source>
        <translation>Seleccione la UF del registro que desea consultar y haga clic en &quot;Continuar&quot;.</translation>
    </message>
    <message>
        <source>Incializando variáveis de ambiente</source>
        <translation>Inicializando variables de entorno</translation>
    </message>
    <message>
        <source>Manager eDoc Consultando Sefaz</source>
        <translation>Manager eDoc consultando la Sefaz</translation>
    </message>
    <message>
        <source>Analisando retorno</source>
        <translation>Analizando respuesta</translation>
    </message>
    <message>
        <source>Retorno: </source>
        <translation>Respuesta: </translation>
    </message>
    <message>
        <source>Conexão com eDoc falhou</source>
        <translation>La conexión con eDoc falló</translation>
    </message>
    <message>
        <source>O Manager eDoc respondeu com o status HTTP %1.</source>
        <translation>El Manager eDoc respondió con el estado HTTP %1.</translation>
    </message>
    <message>
        <source>Validando CEP...</source>
        <translation>Validando CEP...</translation>
    </message>
    <message>
        <source>CEP não encontrado!</source>
        <translation>¡CEP no encontrado!</translation>
    </message>
    <message>
        <source>Escolha o endereço e clique em &quot;Confirmar&quot;.</source>
        <translation>Elija la dirección y haga clic en &quot;Confirmar&quot;.</translation>
    </message>
    <message>
        <source>Problema de comunicação com WebService CEP. Verifique sua conexão com a Internet e tente consultar novamente.</source>
        <translation>Problema de comunicación con el servicio web de CEP. Verifique su conexión a Internet e intente consultar nuevamente.</translation>
    </message>
    <message>
        <source>Deseja efetuar nova consulta?</source>
        <translation>¿Desea realizar una nueva consulta?</translation>
    </message>
</context>
<context>
    <name>ATMWebSvr</name>
    <message>
        <source>O endereço do serviço de averbação (%1) não está configurado.</source>
        <translation>La dirección del servicio de averbación (%1) no está configurada.</translation>
    </message>
</context>
<context>
    <name>U_AverbacaoSeguro</name>
    <message>
        <source>A resposta da averbação não é um XML válido.</source>
        <translation>La respuesta de la averbación no es un XML válido.</translation>
    </message>
    <message>
        <source>A resposta da averbação não tem o elemento %1.</source>
        <translation>La respuesta de la averbación no tiene el elemento %1.</translation>
    </message>
</context>
<context>
    <name>TSAT</name>
    <message>
        <source>Os parâmetros de comunicação do SAT não estão informados na Tela Parametros de PDV, aba SAT.</source>
        <translation>Los parámetros de comunicación del SAT no están informados en la pantalla Parámetros de PDV, pestaña SAT.</translation>
    </message>
    <message>
        <source>O delimitador de campo utilizado na leitura do arquivo de retorno não está configurado na orvik_pdv.parametros campo sat_delimitador.</source>
        <translation>El delimitador de campo usado en la lectura del archivo de respuesta no está configurado en orvik_pdv.parametros campo sat_delimitador.</translation>
    </message>
    <message>
        <source>O CNPJ da Software House não está parametrizado.</source>
        <translation>El CNPJ de la Software House no está parametrizado.</translation>
    </message>
    <message>
        <source>A versão do SAT utilizado não está parametrizada.</source>
        <translation>La versión del SAT utilizado no está parametrizada.</translation>
    </message>
    <message>
        <source>O modelo de documento utilizado para o SAT não está parametrizado.</source>
        <translation>El modelo de documento utilizado para el SAT no está parametrizado.</translation>
    </message>
    <message>
        <source>A assinatura do SAT não está parametrizada.</source>
        <translation>La firma del SAT no está parametrizada.</translation>
    </message>
    <message>
        <source>A UF do cliente não foi informada. Por favor verifique se o CEP do cliente está cadastrado.</source>
        <translation>La UF del cliente no fue informada. Por favor verifique si el CEP del cliente está registrado.</translation>
    </message>
    <message>
        <source>O município do cliente não foi informado. Por favor verifique se o município está informado no cadastro do cliente.</source>
        <translation>El municipio del cliente no fue informado. Por favor verifique si el municipio está informado en el registro del cliente.</translation>
    </message>
    <message>
        <source>O bairro do cliente não foi informado. Por favor verifique se o bairro está informado no cadastro do cliente.</source>
        <translation>El barrio del cliente no fue informado. Por favor verifique si el barrio está informado en el registro del cliente.</translation>
    </message>
    <message>
        <source>O endereço do cliente não foi informado. Por favor verifique se o endereço está informado no cadastro do cliente.</source>
        <translation>La dirección del cliente no fue informada. Por favor verifique si la dirección está informada en el registro del cliente.</translation>
    </message>
    <message>
        <source>A conexão da biblioteca (Data_Base) não existe.</source>
        <translation>La conexión de la biblioteca (Data_Base) no existe.</translation>
    </message>
    <message>
        <source>A conexão do SAT não pôde ser aberta: a conexão da biblioteca (Data_Base) não existe.</source>
        <translation>La conexión del SAT no pudo abrirse: la conexión de la biblioteca (Data_Base) no existe.</translation>
    </message>
    <message>
        <source>Erro ao atualizar o TX2!</source>
        <translation>¡Error al actualizar el TX2!</translation>
    </message>
    <message>
        <source>Falha ao atualizar o cupom! </source>
        <translation>¡Falla al actualizar el cupón! </translation>
    </message>
    <message>
        <source>O Manager respondeu com o status HTTP %1: %2</source>
        <translation>El Manager respondió con el estado HTTP %1: %2</translation>
    </message>
    <message>
        <source>O Delimitador de arquivo, para documentos do tipo CFE, configurado no sitema está diferente do Delimitador configurado no NeverStop, por favor verifique.</source>
        <translation>El delimitador de archivo para documentos de tipo CFE configurado en el sistema es diferente del configurado en NeverStop, por favor verifique.</translation>
    </message>
    <message>
        <source>Problema ao Enviar CFe ao SAT: O retorno não foi preenchido pelo SAT</source>
        <translation>Problema al enviar el CFe al SAT: el SAT no completó la respuesta</translation>
    </message>
    <message>
        <source>Problema ao Enviar CFe ao SAT: </source>
        <translation>Problema al enviar el CFe al SAT: </translation>
    </message>
    <message>
        <source>Ocorreu um erro ao enviar o CF-e ao SAT. Segue abaixo o erro retornado.</source>
        <translation>Ocurrió un error al enviar el CF-e al SAT. A continuación el error devuelto.</translation>
    </message>
    <message>
        <source>Problema ao Consultar CFe no SAT: O retorno não foi preenchido pelo SAT</source>
        <translation>Problema al consultar el CFe en el SAT: el SAT no completó la respuesta</translation>
    </message>
    <message>
        <source>O Cupom Consultado não foi encontrado no SAT.</source>
        <translation>El cupón consultado no se encontró en el SAT.</translation>
    </message>
    <message>
        <source>O Manager não devolveu um PDF do CF-e %1.</source>
        <translation>El Manager no devolvió un PDF del CF-e %1.</translation>
    </message>
    <message>
        <source>Não foi possível criar a pasta temporária da impressão.</source>
        <translation>No fue posible crear la carpeta temporal de impresión.</translation>
    </message>
    <message>
        <source>Não foi possível gravar o PDF do CF-e.</source>
        <translation>No fue posible grabar el PDF del CF-e.</translation>
    </message>
    <message>
        <source>Não foi possível imprimir o CF-e %1.</source>
        <translation>No fue posible imprimir el CF-e %1.</translation>
    </message>
</context>
<context>
    <name>Inutilizacao</name>
    <message>
        <source>Deseja realmente Inutilizar essa faixa de numeração?</source>
        <translation>¿Desea realmente inutilizar este rango de numeración?</translation>
    </message>
    <message>
        <source>Problemas ao Inutilizar numeração!</source>
        <translation>¡Problemas al inutilizar la numeración!</translation>
    </message>
    <message>
        <source>Problemas ao inutilizar faixa de numeração!</source>
        <translation>¡Problemas al inutilizar el rango de numeración!</translation>
    </message>
    <message>
        <source>O Manager respondeu com o status HTTP %1.</source>
        <translation>El Manager respondió con el estado HTTP %1.</translation>
    </message>
    <message>
        <source>O Manager não respondeu.</source>
        <translation>El Manager no respondió.</translation>
    </message>
    <message>
        <source>O Campo faixa inicial deve ser preenchido!</source>
        <translation>¡El campo rango inicial debe completarse!</translation>
    </message>
    <message>
        <source>O Campo faixa final deve ser preenchido!</source>
        <translation>¡El campo rango final debe completarse!</translation>
    </message>
    <message>
        <source>O Campo Série deve ser preenchido!</source>
        <translation>¡El campo Serie debe completarse!</translation>
    </message>
    <message>
        <source>O campo faixa inicial não pode ser maior que o campo faixa final!</source>
        <translation>¡El campo rango inicial no puede ser mayor que el campo rango final!</translation>
    </message>
    <message>
        <source>O Campo motivo deve ser preenchido e ter mais de 15 caracteres!</source>
        <translation>¡El campo motivo debe completarse y tener más de 15 caracteres!</translation>
    </message>
    <message>
        <source>A faixa de numeração foi inutilizada pelo Manager (protocolo %1), mas o registro da inutilização ficou sem o protocolo: %2</source>
        <translation>El rango de numeración fue inutilizado por el Manager (protocolo %1), pero el registro de la inutilización quedó sin el protocolo: %2</translation>
    </message>
</context>
<context>
    <name>TCF_Inutilizacao_eDoc</name>
    <message>
        <source>Inutilização</source>
        <translation>Inutilización</translation>
    </message>
    <message>
        <source>&amp;Inutilizar</source>
        <translation>&amp;Inutilizar</translation>
    </message>
    <message>
        <source>Inutiliza faixa de numeração</source>
        <translation>Inutiliza rango de numeración</translation>
    </message>
    <message>
        <source>Série</source>
        <translation>Serie</translation>
    </message>
    <message>
        <source>Faixa Inicial</source>
        <translation>Rango Inicial</translation>
    </message>
    <message>
        <source>Faixa Final</source>
        <translation>Rango Final</translation>
    </message>
    <message>
        <source>Operação</source>
        <translation>Operación</translation>
    </message>
    <message>
        <source>Motivo</source>
        <translation>Motivo</translation>
    </message>
    <message>
        <source>Data</source>
        <translation>Fecha</translation>
    </message>
    <message>
        <source>Protocolo</source>
        <translation>Protocolo</translation>
    </message>
    <message>
        <source>Usuário</source>
        <translation>Usuario</translation>
    </message>
</context>
<context>
    <name>TCF_Inutilizacao_CTe</name>
    <message>
        <source>Inutilização CTe</source>
        <translation>Inutilización CTe</translation>
    </message>
    <message>
        <source>&amp;Inutilizar</source>
        <translation>&amp;Inutilizar</translation>
    </message>
    <message>
        <source>Inutiliza faixa de numeração</source>
        <translation>Inutiliza rango de numeración</translation>
    </message>
    <message>
        <source>Empresa</source>
        <translation>Empresa</translation>
    </message>
    <message>
        <source>Emitente</source>
        <translation>Emisor</translation>
    </message>
    <message>
        <source>Pesquisa emitentes de CT-e</source>
        <translation>Busca emisores de CT-e</translation>
    </message>
    <message>
        <source>Série</source>
        <translation>Serie</translation>
    </message>
    <message>
        <source>Faixa Inicial</source>
        <translation>Rango Inicial</translation>
    </message>
    <message>
        <source>Faixa Final</source>
        <translation>Rango Final</translation>
    </message>
    <message>
        <source>Motivo</source>
        <translation>Motivo</translation>
    </message>
    <message>
        <source>Data</source>
        <translation>Fecha</translation>
    </message>
    <message>
        <source>Protocolo</source>
        <translation>Protocolo</translation>
    </message>
    <message>
        <source>Usuário</source>
        <translation>Usuario</translation>
    </message>
</context>
<context>
    <name>TF_Inutilizacao_eDoc</name>
    <message>
        <source>0 - Entrada</source>
        <translation>0 - Entrada</translation>
    </message>
    <message>
        <source>1 - Saída</source>
        <translation>1 - Salida</translation>
    </message>
    <message>
        <source>Parâmetros não cadastrados para empresa %1! Por Favor verifique!</source>
        <translation>¡Parámetros no registrados para la empresa %1! ¡Por favor verifique!</translation>
    </message>
</context>
<context>
    <name>TF_Inutilizacao_CTe</name>
    <message>
        <source>O Emitente deve ser preenchido!</source>
        <translation>¡El emisor debe completarse!</translation>
    </message>
    <message>
        <source>Parâmetros não cadastrados para empresa %1! Por Favor verifique!</source>
        <translation>¡Parámetros no registrados para la empresa %1! ¡Por favor verifique!</translation>
    </message>
</context>
</TS>

<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es" sourcelanguage="pt_BR">
<context>
    <name>ATMWebSvr</name>
    <message>
        <source>O endereço do serviço de averbação (%1) não está configurado.</source>
        <translation>La dirección del servicio de averbación (%1) no está configurada.</translation>
    </message>
</context>
<context>
    <name>AbridoresEdoc</name>
    <message>
        <source>Gerenciador e-Doc</source>
        <translation>Gestor e-Doc</translation>
    </message>
    <message>
        <source>NFS-e</source>
        <translation>NFS-e</translation>
    </message>
    <message>
        <source>O recurso &quot;%1&quot; ainda não está disponível.</source>
        <translation>El recurso &quot;%1&quot; aún no está disponible.</translation>
    </message>
    <message>
        <source>Cancelamento</source>
        <translation>Cancelación</translation>
    </message>
    <message>
        <source>Observações</source>
        <translation>Observaciones</translation>
    </message>
    <message>
        <source>Documentos EPEC não Autorizados</source>
        <translation>Documentos EPEC no Autorizados</translation>
    </message>
    <message>
        <source>Impressão de Documentos</source>
        <translation>Impresión de Documentos</translation>
    </message>
    <message>
        <source>Informe Chave NFSe</source>
        <translation>Informe la Clave NFSe</translation>
    </message>
    <message>
        <source>Formulário de Confirmação</source>
        <translation>Formulario de Confirmación</translation>
    </message>
    <message>
        <source>Formulário de Impressão</source>
        <translation>Formulario de Impresión</translation>
    </message>
    <message>
        <source>Geração de Boletos</source>
        <translation>Generación de Boletos</translation>
    </message>
    <message>
        <source>Cancelamento de Nota Formulário</source>
        <translation>Cancelación de Nota Formulario</translation>
    </message>
    <message>
        <source>Exportação de XML da MDF-e</source>
        <translation>Exportación de XML del MDF-e</translation>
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
    <name>TCF_eDoc</name>
    <message>
        <source>Averbar Seguro</source>
        <translation>Endosar Seguro</translation>
    </message>
    <message>
        <source>Espécie</source>
        <translation>Especie</translation>
    </message>
    <message>
        <source>Categoria</source>
        <translation>Categoría</translation>
    </message>
    <message>
        <source>Código</source>
        <translation>Código</translation>
    </message>
    <message>
        <source>Destinatário</source>
        <translation>Destinatario</translation>
    </message>
    <message>
        <source>Saída</source>
        <translation>Salida</translation>
    </message>
    <message>
        <source>Criação</source>
        <translation>Creación</translation>
    </message>
    <message>
        <source>Gerenciador e-Doc</source>
        <translation>Gestor e-Doc</translation>
    </message>
    <message>
        <source>Transmitir</source>
        <translation>Transmitir</translation>
    </message>
    <message>
        <source>Visualizar e Transmitir Documentos EPEC não Autorizados</source>
        <translation>Ver y Transmitir Documentos EPEC no Autorizados</translation>
    </message>
    <message>
        <source>NFe</source>
        <translation>NFe</translation>
    </message>
    <message>
        <source>Ordem de Compra</source>
        <translation>Orden de Compra</translation>
    </message>
    <message>
        <source>Romaneio</source>
        <translation>Romaneo</translation>
    </message>
    <message>
        <source>Viagem</source>
        <translation>Viaje</translation>
    </message>
    <message>
        <source>CTe</source>
        <translation>CTe</translation>
    </message>
    <message>
        <source>NFSe</source>
        <translation>NFSe</translation>
    </message>
    <message>
        <source>MDFe</source>
        <translation>MDFe</translation>
    </message>
    <message>
        <source> DFe </source>
        <translation> DFe </translation>
    </message>
    <message>
        <source>ID</source>
        <translation>ID</translation>
    </message>
    <message>
        <source>Tipo</source>
        <translation>Tipo</translation>
    </message>
    <message>
        <source>Documento</source>
        <translation>Documento</translation>
    </message>
    <message>
        <source>Entidade</source>
        <translation>Entidad</translation>
    </message>
    <message>
        <source>Razão Social</source>
        <translation>Razón Social</translation>
    </message>
    <message>
        <source>Data Emissão</source>
        <translation>Fecha Emisión</translation>
    </message>
    <message>
        <source>Valor</source>
        <translation>Valor</translation>
    </message>
    <message>
        <source>Chave de Acesso</source>
        <translation>Clave de Acceso</translation>
    </message>
    <message>
        <source>Situação</source>
        <translation>Situación</translation>
    </message>
    <message>
        <source>Modo</source>
        <translation>Modo</translation>
    </message>
    <message>
        <source>Protocolo</source>
        <translation>Protocolo</translation>
    </message>
    <message>
        <source>Feito por</source>
        <translation>Hecho por</translation>
    </message>
    <message>
        <source>Cancelamento</source>
        <translation>Cancelación</translation>
    </message>
    <message>
        <source>DANFE</source>
        <translation>DANFE</translation>
    </message>
    <message>
        <source>Emitente</source>
        <translation>Emisor</translation>
    </message>
    <message>
        <source>Sel</source>
        <translation>Sel</translation>
    </message>
    <message>
        <source>Série</source>
        <translation>Serie</translation>
    </message>
    <message>
        <source>Modelo</source>
        <translation>Modelo</translation>
    </message>
    <message>
        <source>Emissão</source>
        <translation>Emisión</translation>
    </message>
    <message>
        <source>Pedido</source>
        <translation>Pedido</translation>
    </message>
    <message>
        <source>Reentrega</source>
        <translation>Reentrega</translation>
    </message>
    <message>
        <source>Duplicata</source>
        <translation>Duplicata</translation>
    </message>
    <message>
        <source>Transportadora</source>
        <translation>Transportadora</translation>
    </message>
    <message>
        <source>Peso Bruto</source>
        <translation>Peso Bruto</translation>
    </message>
    <message>
        <source>Inverter Seleção</source>
        <translation>Invertir Selección</translation>
    </message>
    <message>
        <source>Desmarcar Todos</source>
        <translation>Desmarcar Todos</translation>
    </message>
    <message>
        <source>Selecionar Todos</source>
        <translation>Seleccionar Todos</translation>
    </message>
    <message>
        <source>Exportar Excel</source>
        <translation>Exportar Excel</translation>
    </message>
    <message>
        <source>Operações</source>
        <translation>Operaciones</translation>
    </message>
    <message>
        <source>Envia</source>
        <translation>Envía</translation>
    </message>
    <message>
        <source>Resolve</source>
        <translation>Resuelve</translation>
    </message>
    <message>
        <source>Cancela</source>
        <translation>Cancela</translation>
    </message>
    <message>
        <source>Imprime</source>
        <translation>Imprime</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Vista Previa</translation>
    </message>
    <message>
        <source>Reenvia Email</source>
        <translation>Reenvía Email</translation>
    </message>
    <message>
        <source>Exporta XML</source>
        <translation>Exporta XML</translation>
    </message>
    <message>
        <source>Inutiliza</source>
        <translation>Inutiliza</translation>
    </message>
    <message>
        <source>Documentos</source>
        <translation>Documentos</translation>
    </message>
    <message>
        <source>Certificados</source>
        <translation>Certificados</translation>
    </message>
    <message>
        <source>Comprovantes</source>
        <translation>Comprobantes</translation>
    </message>
    <message>
        <source>Encerra</source>
        <translation>Cierra</translation>
    </message>
    <message>
        <source>Monitoramento</source>
        <translation>Monitoreo</translation>
    </message>
    <message>
        <source>Termo Compromisso</source>
        <translation>Término Compromiso</translation>
    </message>
    <message>
        <source>Extras</source>
        <translation>Extras</translation>
    </message>
    <message>
        <source>Observações</source>
        <translation>Observaciones</translation>
    </message>
    <message>
        <source>Progresso</source>
        <translation>Progreso</translation>
    </message>
    <message>
        <source>Ambiente</source>
        <translation>Ambiente</translation>
    </message>
    <message>
        <source>Contingência</source>
        <translation>Contingencia</translation>
    </message>
    <message>
        <source>Sefaz</source>
        <translation>Sefaz</translation>
    </message>
    <message>
        <source>Atualiza</source>
        <translation>Actualiza</translation>
    </message>
    <message>
        <source>Motivo Contingência</source>
        <translation>Motivo Contingencia</translation>
    </message>
    <message>
        <source>Utilizar Gerenciador eDoc</source>
        <translation>Utilizar Gestor eDoc</translation>
    </message>
    <message>
        <source>Impressora</source>
        <translation>Impresora</translation>
    </message>
    <message>
        <source>Formulário</source>
        <translation>Formulario</translation>
    </message>
    <message>
        <source>Copiar Chave Acesso</source>
        <translation>Copiar Clave Acceso</translation>
    </message>
    <message>
        <source>Mod</source>
        <translation>Mod</translation>
    </message>
    <message>
        <source>Esp</source>
        <translation>Esp</translation>
    </message>
    <message>
        <source>Tipo MDFe</source>
        <translation>Tipo MDF-e</translation>
    </message>
    <message>
        <source>Placa</source>
        <translation>Placa</translation>
    </message>
    <message>
        <source>Valor Carga</source>
        <translation>Valor Carga</translation>
    </message>
    <message>
        <source>Usuário Criação</source>
        <translation>Usuario Creación</translation>
    </message>
    <message>
        <source>Qtd Doc.</source>
        <translation>Cant. Doc.</translation>
    </message>
    <message>
        <source>Usuário Cancelamento</source>
        <translation>Usuario Cancelación</translation>
    </message>
    <message>
        <source>Data Cancelamento</source>
        <translation>Fecha Cancelación</translation>
    </message>
    <message>
        <source>Chave Acesso</source>
        <translation>Clave Acceso</translation>
    </message>
    <message>
        <source>ID Emitente</source>
        <translation>ID Emisor</translation>
    </message>
    <message>
        <source>Inserir Condutor</source>
        <translation>Incluir Conductor</translation>
    </message>
    <message>
        <source>Integral</source>
        <translation>Integral</translation>
    </message>
    <message>
        <source>Comprovante</source>
        <translation>Comprobante</translation>
    </message>
    <message>
        <source>Desfazer Faturamento</source>
        <translation>Deshacer Facturación</translation>
    </message>
    <message>
        <source>Desfazer Manifestação</source>
        <translation>Deshacer Manifestación</translation>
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
    <name>TF_SAT</name>
    <message>
        <source>A conexão do SAT não pôde ser aberta: a conexão da biblioteca (Data_Base) não existe.</source>
        <translation>La conexión del SAT no pudo abrirse: la conexión de la biblioteca (Data_Base) no existe.</translation>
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
    <name>TF_eDoc</name>
    <message>
        <source>Atenção! A chave de acesso %1 da NFe não é válida: %2</source>
        <translation>¡Atención! La clave de acceso %1 de la NFe no es válida: %2</translation>
    </message>
    <message>
        <source>NFe %1 sem resultado na resposta do Manager eDoc: continua em processamento.</source>
        <translation>NFe %1 sin resultado en la respuesta del Manager eDoc: sigue en procesamiento.</translation>
    </message>
    <message>
        <source>A NFe continua em processamento: o resolve não teve resposta do Manager eDoc. </source>
        <translation>La NFe sigue en procesamiento: el resolve no tuvo respuesta del Manager eDoc. </translation>
    </message>
    <message>
        <source>DANFE</source>
        <translation>DANFE</translation>
    </message>
    <message>
        <source> NFe </source>
        <translation> NFe </translation>
    </message>
    <message>
        <source>DACTE</source>
        <translation>DACTE</translation>
    </message>
    <message>
        <source> CTe </source>
        <translation> CTe </translation>
    </message>
    <message>
        <source>Nenhum documento eletrônico (Próprio) a ser gerenciado</source>
        <translation>Ningún documento electrónico (Propio) para gestionar</translation>
    </message>
    <message>
        <source>Ocorreu um erro ao tentar executar o processo solicitado. Segue abaixo o erro retornado.
</source>
        <translation>Ocurrió un error al intentar ejecutar el proceso solicitado. A continuación el error devuelto.
</translation>
    </message>
    <message>
        <source>Deseja selecionar apenas as 50 primeiras NFe´s ?</source>
        <translation>¿Desea seleccionar solo las 50 primeras NFe?</translation>
    </message>
    <message>
        <source>Atenção</source>
        <translation>Atención</translation>
    </message>
    <message>
        <source>Falta Desenvolver!</source>
        <translation>¡Falta Desarrollar!</translation>
    </message>
    <message>
        <source>Intervalo para o Controle de Contingência EPEC não configurado nos Parametros da NFe. Por favor Verique!</source>
        <translation>Intervalo para el Control de Contingencia EPEC no configurado en los Parámetros de la NFe. ¡Por favor verifique!</translation>
    </message>
    <message>
        <source>Documentos em Contingência não Autorizados: %s (Transmitir)</source>
        <translation>Documentos en Contingencia no Autorizados: %s (Transmitir)</translation>
    </message>
    <message>
        <source> (Desabilitado)</source>
        <translation> (Deshabilitado)</translation>
    </message>
    <message>
        <source>A forma de emissão deve estar no Modo Normal para realizar as transmissões. Por Favor Verifique</source>
        <translation>La forma de emisión debe estar en Modo Normal para realizar las transmisiones. Por Favor Verifique</translation>
    </message>
    <message>
        <source>Ocorreu um erro ao configurar os Parâmetros do eDoc. Segue abaixo o erro retornado.
</source>
        <translation>Ocurrió un error al configurar los Parámetros del eDoc. A continuación el error devuelto.
</translation>
    </message>
    <message>
        <source>Consultando Status do Serviço...</source>
        <translation>Consultando Estado del Servicio...</translation>
    </message>
    <message>
        <source>Problemas ao setar a forma de Emissão para Contingência! </source>
        <translation>¡Problemas al definir la forma de Emisión para Contingencia! </translation>
    </message>
    <message>
        <source>Solicitando alteração de modo ...</source>
        <translation>Solicitando cambio de modo ...</translation>
    </message>
    <message>
        <source>recuperando retorno ...</source>
        <translation>recuperando respuesta ...</translation>
    </message>
    <message>
        <source>Modo de Emissão alterado com sucesso para Contingência </source>
        <translation>Modo de Emisión cambiado con éxito a Contingencia </translation>
    </message>
    <message>
        <source>Informe o Motivo da Contingência.</source>
        <translation>Informe el Motivo de la Contingencia.</translation>
    </message>
    <message>
        <source>Modo de Emissão alterado com sucesso para </source>
        <translation>Modo de Emisión cambiado con éxito a </translation>
    </message>
    <message>
        <source>Problemas ao alterar Modo! Verifique a mensagem em vermelho no campo Progresso!
</source>
        <translation>¡Problemas al cambiar el Modo! ¡Verifique el mensaje en rojo en el campo Progreso!
</translation>
    </message>
    <message>
        <source>O Modo &quot;FS-DA&quot; está desabilitado nos Parâmetros Comerciais.</source>
        <translation>El Modo &quot;FS-DA&quot; está deshabilitado en los Parámetros Comerciales.</translation>
    </message>
    <message>
        <source>Deseja realmente mudar o Modo de Transmissão?</source>
        <translation>¿Desea realmente cambiar el Modo de Transmisión?</translation>
    </message>
    <message>
        <source>Atenção! </source>
        <translation>¡Atención! </translation>
    </message>
    <message>
        <source>Data de Validade do Certificado não encontrada!</source>
        <translation>¡Fecha de Validez del Certificado no encontrada!</translation>
    </message>
    <message>
        <source>Faltam %1 Dia(s) para vencer o Certificado Digital!</source>
        <translation>¡Faltan %1 Día(s) para vencer el Certificado Digital!</translation>
    </message>
    <message>
        <source>O Certificado Digital Vence Hoje!</source>
        <translation>¡El Certificado Digital Vence Hoy!</translation>
    </message>
    <message>
        <source>O Certificado Digital expirou!</source>
        <translation>¡El Certificado Digital expiró!</translation>
    </message>
    <message>
        <source>Não foi possível localizar o certificado digital. Favor verifique o cadastro no Manager eDoc!</source>
        <translation>No fue posible localizar el certificado digital. ¡Verifique el registro en el Manager eDoc!</translation>
    </message>
    <message>
        <source>Homologação</source>
        <translation>Homologación</translation>
    </message>
    <message>
        <source>Produção</source>
        <translation>Producción</translation>
    </message>
    <message>
        <source>Email não enviado ao </source>
        <translation>Email no enviado al </translation>
    </message>
    <message>
        <source>Informe o email do tipo Faturamento no cadastro de Entidade - Aba &quot;Email&quot;</source>
        <translation>Informe el email del tipo Facturación en el registro de Entidad - Pestaña &quot;Email&quot;</translation>
    </message>
    <message>
        <source>ERRO TAG CTe </source>
        <translation>ERROR TAG CTe </translation>
    </message>
    <message>
        <source>ERRO CTE: </source>
        <translation>ERROR CTE: </translation>
    </message>
    <message>
        <source>. É necessário informar um veículo.</source>
        <translation>. Es necesario informar un vehículo.</translation>
    </message>
    <message>
        <source>.O campo Capacidade (KG) do Veículo %1 ultrapassou 6 caracteres.</source>
        <translation>.El campo Capacidad (KG) del Vehículo %1 superó 6 caracteres.</translation>
    </message>
    <message>
        <source>.O campo UF Placa do Veículo %1 está incorreto.</source>
        <translation>.El campo UF Placa del Vehículo %1 es incorrecto.</translation>
    </message>
    <message>
        <source>.O campo UF do Proprietário do Veículo %1 está incorreto.</source>
        <translation>.El campo UF del Propietario del Vehículo %1 es incorrecto.</translation>
    </message>
    <message>
        <source>.O campo Base de Cálculo ICMS deverá ser preenchido.</source>
        <translation>.El campo Base de Cálculo ICMS deberá completarse.</translation>
    </message>
    <message>
        <source>.O campo Alíquota ICMS deverá ser preenchido.</source>
        <translation>.El campo Alícuota ICMS deberá completarse.</translation>
    </message>
    <message>
        <source>.O campo Valor Imposto ICMS deverá ser preenchido.</source>
        <translation>.El campo Valor Impuesto ICMS deberá completarse.</translation>
    </message>
    <message>
        <source>.O campo Alíquota Redução ICMS deverá ser preenchido.</source>
        <translation>.El campo Alícuota Reducción ICMS deberá completarse.</translation>
    </message>
    <message>
        <source>SEFAZ: Serviço paralizado Momentaneamente</source>
        <translation>SEFAZ: Servicio paralizado Momentáneamente</translation>
    </message>
    <message>
        <source>SEFAZ: Serviço paralizado sem Previsão</source>
        <translation>SEFAZ: Servicio paralizado sin Previsión</translation>
    </message>
    <message>
        <source>Atenção! Série %1 não permitida para emitente Pessoa Física. Para este tipo de emitente utilize série entre 920 e 969</source>
        <translation>¡Atención! Serie %1 no permitida para emisor Persona Física. Para este tipo de emisor utilice serie entre 920 y 969</translation>
    </message>
    <message>
        <source>É necessário parametrizar o documento referente ao Termo de Compromisso nos Parâmetros Comerciais aba Faturamento. Verifique!</source>
        <translation>Es necesario parametrizar el documento del Término de Compromiso en los Parámetros Comerciales pestaña Facturación. ¡Verifique!</translation>
    </message>
    <message>
        <source>O recurso &quot;%1&quot; ainda não está disponível.</source>
        <translation>El recurso &quot;%1&quot; aún no está disponible.</translation>
    </message>
    <message>
        <source>Termo Compromisso</source>
        <translation>Término Compromiso</translation>
    </message>
    <message>
        <source>Nenhum Documento Selecionado para ser Impresso!</source>
        <translation>¡Ningún Documento Seleccionado para Imprimir!</translation>
    </message>
    <message>
        <source>O Manager eDoc não devolveu o endereço do PDF do MDFe %1.</source>
        <translation>El Manager eDoc no devolvió la dirección del PDF del MDFe %1.</translation>
    </message>
    <message>
        <source>O arquivo do MDFe %1 não é um PDF.</source>
        <translation>El archivo del MDFe %1 no es un PDF.</translation>
    </message>
    <message>
        <source>Não foi possível gravar o arquivo %1.</source>
        <translation>No fue posible grabar el archivo %1.</translation>
    </message>
    <message>
        <source>Os Documentos %1 não serão impressos pois não se encontram Autorizados, Cancelados ou Denegados!</source>
        <translation>¡Los Documentos %1 no se imprimirán pues no están Autorizados, Cancelados o Denegados!</translation>
    </message>
    <message>
        <source>OS outros Documentos Selecionados foram impressos!</source>
        <translation>¡Los otros Documentos Seleccionados fueron impresos!</translation>
    </message>
    <message>
        <source>E-mail NFSe</source>
        <translation>E-mail NFSe</translation>
    </message>
    <message>
        <source>Validando Categoria da Nota de Entrada</source>
        <translation>Validando Categoría de la Nota de Entrada</translation>
    </message>
    <message>
        <source>Atenção! Operação não permitida! É necessário parametrizar o Tipo de Movimentação de Estorno(Saída) na Categoria da Nota!
Categoria de Entrada: </source>
        <translation>¡Atención! ¡Operación no permitida! ¡Es necesario parametrizar el Tipo de Movimiento de Reversión (Salida) en la Categoría de la Nota!
Categoría de Entrada: </translation>
    </message>
    <message>
        <source>Categoria da Nota de Entrada Validada!!</source>
        <translation>¡¡Categoría de la Nota de Entrada Validada!!</translation>
    </message>
    <message>
        <source>Enviando e-mail para Transportadora ...</source>
        <translation>Enviando e-mail a la Transportadora ...</translation>
    </message>
    <message>
        <source>Texto de E-mail da Transportadora (%1) não configurado!</source>
        <translation>¡Texto de E-mail de la Transportadora (%1) no configurado!</translation>
    </message>
    <message>
        <source>Nenhum e-mail da Transportadora (%1) configurado!</source>
        <translation>¡Ningún e-mail de la Transportadora (%1) configurado!</translation>
    </message>
    <message>
        <source>Erro ao enviar email. Verifique os dados do Remetente e/ou Destinatário</source>
        <translation>Error al enviar email. Verifique los datos del Remitente y/o Destinatario</translation>
    </message>
    <message>
        <source>E-mail do Romaneio (%1) enviado para Transportadora (%2).</source>
        <translation>E-mail del Romaneo (%1) enviado a la Transportadora (%2).</translation>
    </message>
    <message>
        <source>Envio de email para Transportadora finalizado.</source>
        <translation>Envío de email a la Transportadora finalizado.</translation>
    </message>
    <message>
        <source>Operação não permitida! A Data de Faturamento escolhida não foi aberta! </source>
        <translation>¡Operación no permitida! ¡La Fecha de Facturación elegida no fue abierta! </translation>
    </message>
    <message>
        <source>Operação não permitida! A Data de Faturamento escolhida está Fechada! </source>
        <translation>¡Operación no permitida! ¡La Fecha de Facturación elegida está Cerrada! </translation>
    </message>
    <message>
        <source>Operação não permitida! A nota selecionada não pertence a mesma data de faturamento escolhida na tela principal! (Data Saída Nota: %1 Data de Faturamento: %2)</source>
        <translation>¡Operación no permitida! ¡La nota seleccionada no pertenece a la misma fecha de facturación elegida en la pantalla principal! (Fecha Salida Nota: %1 Fecha de Facturación: %2)</translation>
    </message>
    <message>
        <source>A Data Movimento %1 maior que a Data do Faturamento %2</source>
        <translation>La Fecha Movimiento %1 mayor que la Fecha de Facturación %2</translation>
    </message>
    <message>
        <source>Deseja realmente Cancelar esta(s) Nota(s)?</source>
        <translation>¿Desea realmente Cancelar esta(s) Nota(s)?</translation>
    </message>
    <message>
        <source>Atenção! Somente é permitido cancelar uma nota fiscal eletrônica na situação &quot;Impressa&quot;!</source>
        <translation>¡Atención! ¡Solo se permite cancelar una nota fiscal en la situación &quot;Impresa&quot;!</translation>
    </message>
    <message>
        <source>Ocorreu um erro durante o cancelamento da Nota.<byte value="xd"/>Verifique a mensagem destacada em vermelho no campo &quot;Progresso&quot; !</source>
        <translation>Ocurrió un error durante la cancelación de la Nota.<byte value="xd"/>¡Verifique el mensaje destacado en rojo en el campo &quot;Progreso&quot;!</translation>
    </message>
    <message>
        <source> não serão impressos pois não se encontram Autorizados, Cancelados ou Denegados!</source>
        <translation> no se imprimirán porque no están Autorizados, Cancelados o Denegados!</translation>
    </message>
    <message>
        <source>% RED. BC ICMS</source>
        <translation>% RED. BC ICMS</translation>
    </message>
    <message>
        <source>1a. Via</source>
        <translation>1a. Vía</translation>
    </message>
    <message>
        <source>2a. Via</source>
        <translation>2a. Vía</translation>
    </message>
    <message>
        <source>ALÍQ ICMS</source>
        <translation>ALÍC. ICMS</translation>
    </message>
    <message>
        <source>ATENÇÃO! Somente é permitido visualizar uma nota que não esteja cancelada!</source>
        <translation>¡ATENCIÓN! Solo se permite visualizar una nota que no esté cancelada!</translation>
    </message>
    <message>
        <source>Agente:</source>
        <translation>Agente:</translation>
    </message>
    <message>
        <source>Assinatura</source>
        <translation>Firma</translation>
    </message>
    <message>
        <source>BASE DE CÁLCULO</source>
        <translation>BASE DE CÁLCULO</translation>
    </message>
    <message>
        <source>Bairro / Distrito</source>
        <translation>Barrio / Distrito</translation>
    </message>
    <message>
        <source>Base Cálc. ICMS ST</source>
        <translation>Base Cálc. ICMS ST</translation>
    </message>
    <message>
        <source>Base de Cálculo do ICMS</source>
        <translation>Base de Cálculo del ICMS</translation>
    </message>
    <message>
        <source>Buscando documento eletrônico...</source>
        <translation>Buscando documento electrónico...</translation>
    </message>
    <message>
        <source>Buscando documentos eletrônicos...</source>
        <translation>Buscando documentos electrónicos...</translation>
    </message>
    <message>
        <source>CEP</source>
        <translation>CP</translation>
    </message>
    <message>
        <source>CFOP</source>
        <translation>CFOP</translation>
    </message>
    <message>
        <source>CFOP - NATUREZA DA OPERAÇÃO</source>
        <translation>CFOP - NATURALEZA DE LA OPERACIÓN</translation>
    </message>
    <message>
        <source>CHAVE DE ACESSO</source>
        <translation>CLAVE DE ACCESO</translation>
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
        <translation>CNPJ PROVEEDOR</translation>
    </message>
    <message>
        <source>CNPJ RESPONSÁVEL</source>
        <translation>CNPJ RESPONSABLE</translation>
    </message>
    <message>
        <source>CNPJ/CPF</source>
        <translation>CNPJ/CPF</translation>
    </message>
    <message>
        <source>CNPJ/CPF EMITENTE</source>
        <translation>CNPJ/CPF EMISOR</translation>
    </message>
    <message>
        <source>CNPJ:</source>
        <translation>CNPJ:</translation>
    </message>
    <message>
        <source>COMPROVANTE DE ENTREGA</source>
        <translation>COMPROBANTE DE ENTREGA</translation>
    </message>
    <message>
        <source>CPF DO MOTORISTA</source>
        <translation>CPF DEL CONDUCTOR</translation>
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
        <translation>Cancelado</translation>
    </message>
    <message>
        <source>Carga:</source>
        <translation>Carga:</translation>
    </message>
    <message>
        <source>Categoria:</source>
        <translation>Categoría:</translation>
    </message>
    <message>
        <source>Cobrança:</source>
        <translation>Cobranza:</translation>
    </message>
    <message>
        <source>Comprovante de Entrega</source>
        <translation>Comprobante de Entrega</translation>
    </message>
    <message>
        <source>Cond. Pagamento:</source>
        <translation>Cond. Pago:</translation>
    </message>
    <message>
        <source>Conferência</source>
        <translation>Conferencia</translation>
    </message>
    <message>
        <source>Conhecimento Transporte</source>
        <translation>Conocimiento de Transporte</translation>
    </message>
    <message>
        <source>Conhecimento Transporte </source>
        <translation>Conocimiento de Transporte </translation>
    </message>
    <message>
        <source>Consulta de autenticidade no portal nacional do CT-e ou no site da Sefaz Autorizadora</source>
        <translation>Consulta de autenticidad en el portal nacional del CT-e o en el sitio de la Sefaz Autorizadora</translation>
    </message>
    <message>
        <source>Cálculo do Imposto</source>
        <translation>Cálculo del Impuesto</translation>
    </message>
    <message>
        <source>Código</source>
        <translation>Código</translation>
    </message>
    <message>
        <source>DATA DE RECEBIMENTO</source>
        <translation>FECHA DE RECEPCIÓN</translation>
    </message>
    <message>
        <source>DATA E HORA DE EMISSÃO</source>
        <translation>FECHA Y HORA DE EMISIÓN</translation>
    </message>
    <message>
        <source>DATA PREVISTA DE ENTREGA</source>
        <translation>FECHA PREVISTA DE ENTREGA</translation>
    </message>
    <message>
        <source>DESTINATÁRIO</source>
        <translation>DESTINATARIO</translation>
    </message>
    <message>
        <source>DESTINO DA PRESTAÇÃO</source>
        <translation>DESTINO DE LA PRESTACIÓN</translation>
    </message>
    <message>
        <source>Dados Adicionais</source>
        <translation>Datos Adicionales</translation>
    </message>
    <message>
        <source>Dados do Produto/Serviço</source>
        <translation>Datos del Producto/Servicio</translation>
    </message>
    <message>
        <source>Data da Emissão</source>
        <translation>Fecha de Emisión</translation>
    </message>
    <message>
        <source>Data da Saída/Entrada</source>
        <translation>Fecha de Salida/Entrada</translation>
    </message>
    <message>
        <source>Desconto</source>
        <translation>Descuento</translation>
    </message>
    <message>
        <source>Descrição</source>
        <translation>Descripción</translation>
    </message>
    <message>
        <source>Destinatário/Remetente</source>
        <translation>Destinatario/Remitente</translation>
    </message>
    <message>
        <source>Discriminação dos Serviços</source>
        <translation>Detalle de los Servicios</translation>
    </message>
    <message>
        <source>Documento</source>
        <translation>Documento</translation>
    </message>
    <message>
        <source>Documento %1 não impresso: %2</source>
        <translation>Documento %1 no impreso: %2</translation>
    </message>
    <message>
        <source>Documento Auxiliar de Conhecimento Transporte Eletrônico</source>
        <translation>Documento Auxiliar del Conocimiento de Transporte Electrónico</translation>
    </message>
    <message>
        <source>Documento eletrônico ainda não disponibilizado pela Sefaz...</source>
        <translation>Documento electrónico aún no disponible en la Sefaz...</translation>
    </message>
    <message>
        <source>Documento eletrônico salvo na pasta selecionada...</source>
        <translation>Documento electrónico guardado en la carpeta seleccionada...</translation>
    </message>
    <message>
        <source>Documento impresso na impressora padrão!</source>
        <translation>¡Documento impreso en la impresora predeterminada!</translation>
    </message>
    <message>
        <source>Documento para Conferência</source>
        <translation>Documento para Conferencia</translation>
    </message>
    <message>
        <source>Documento sem valor fiscal</source>
        <translation>Documento sin valor fiscal</translation>
    </message>
    <message>
        <source>Documentos impressos na impressora padrão!</source>
        <translation>¡Documentos impresos en la impresora predeterminada!</translation>
    </message>
    <message>
        <source>Donwload realizado com sucesso, abrindo arquivo ...</source>
        <translation>Descarga realizada con éxito, abriendo archivo ...</translation>
    </message>
    <message>
        <source>EXPEDIDOR</source>
        <translation>EXPEDIDOR</translation>
    </message>
    <message>
        <source>Emissão</source>
        <translation>Emisión</translation>
    </message>
    <message>
        <source>Empresa</source>
        <translation>Empresa</translation>
    </message>
    <message>
        <source>Endereço</source>
        <translation>Dirección</translation>
    </message>
    <message>
        <source>Entrada: 2</source>
        <translation>Entrada: 2</translation>
    </message>
    <message>
        <source>FL</source>
        <translation>HJ</translation>
    </message>
    <message>
        <source>FONE</source>
        <translation>TEL.</translation>
    </message>
    <message>
        <source>Falha na impressão dos comprovantes: </source>
        <translation>Fallo en la impresión de los comprobantes: </translation>
    </message>
    <message>
        <source>Fatura / Duplicata</source>
        <translation>Factura / Duplicado</translation>
    </message>
    <message>
        <source>Fone:</source>
        <translation>Tel.:</translation>
    </message>
    <message>
        <source>Frete por Conta</source>
        <translation>Flete por Cuenta</translation>
    </message>
    <message>
        <source>ICMS</source>
        <translation>ICMS</translation>
    </message>
    <message>
        <source>IDENTIFICAÇÃO DOS LACRES EM TRÂNSITO</source>
        <translation>IDENTIFICACIÓN DE LOS PRECINTOS EN TRÁNSITO</translation>
    </message>
    <message>
        <source>IDENTIFICAÇÃO E ASSINATURA DO RECEBEDOR</source>
        <translation>IDENTIFICACIÓN Y FIRMA DEL RECEPTOR</translation>
    </message>
    <message>
        <source>INFORMAÇÔES COMPLEMENTARES</source>
        <translation>INFORMACIONES COMPLEMENTARIAS</translation>
    </message>
    <message>
        <source>INFORMAÇÕES RELATIVAS AO IMPOSTO</source>
        <translation>INFORMACIONES RELATIVAS AL IMPUESTO</translation>
    </message>
    <message>
        <source>INSC. EST.</source>
        <translation>INSC. EST.</translation>
    </message>
    <message>
        <source>Inscrição Estadual</source>
        <translation>Inscripción Estatal</translation>
    </message>
    <message>
        <source>LOTAÇÃO</source>
        <translation>CARGA COMPLETA</translation>
    </message>
    <message>
        <source>MODELO</source>
        <translation>MODELO</translation>
    </message>
    <message>
        <source>Motorista:</source>
        <translation>Conductor:</translation>
    </message>
    <message>
        <source>Município</source>
        <translation>Municipio</translation>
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
        <translation>NFS-e para Conferencia</translation>
    </message>
    <message>
        <source>NOME</source>
        <translation>NOMBRE</translation>
    </message>
    <message>
        <source>NOME DA SEGURADORA</source>
        <translation>NOMBRE DE LA ASEGURADORA</translation>
    </message>
    <message>
        <source>NOME DO MOTORISTA</source>
        <translation>NOMBRE DEL CONDUCTOR</translation>
    </message>
    <message>
        <source>Natureza da Operação</source>
        <translation>Naturaleza de la Operación</translation>
    </message>
    <message>
        <source>Nenhum Documento Selecionado para Impressão do Comprovante!</source>
        <translation>¡Ningún Documento Seleccionado para Imprimir el Comprobante!</translation>
    </message>
    <message>
        <source>Nome / Razão Social</source>
        <translation>Nombre / Razón Social</translation>
    </message>
    <message>
        <source>Nota Fiscal de Serviços Eletrônica</source>
        <translation>Nota Fiscal de Servicios Electrónica</translation>
    </message>
    <message>
        <source>Nº</source>
        <translation>Nº</translation>
    </message>
    <message>
        <source>NÚMERO</source>
        <translation>NÚMERO</translation>
    </message>
    <message>
        <source>NÚMERO COMPROVANTE</source>
        <translation>NÚMERO COMPROBANTE</translation>
    </message>
    <message>
        <source>NÚMERO DA APÓLICE</source>
        <translation>NÚMERO DE LA PÓLIZA</translation>
    </message>
    <message>
        <source>NÚMERO DA AVERBAÇÃO</source>
        <translation>NÚMERO DE LA AVERBACIÓN</translation>
    </message>
    <message>
        <source>Não foi possível abrir os documentos baixados.</source>
        <translation>No fue posible abrir los documentos descargados.</translation>
    </message>
    <message>
        <source>Não foi possível imprimir os documentos baixados.</source>
        <translation>No fue posible imprimir los documentos descargados.</translation>
    </message>
    <message>
        <source>Número</source>
        <translation>Número</translation>
    </message>
    <message>
        <source>OBSERVAÇÕES</source>
        <translation>OBSERVACIONES</translation>
    </message>
    <message>
        <source>ORIGEM DA PRESTAÇÃO</source>
        <translation>ORIGEN DE LA PRESTACIÓN</translation>
    </message>
    <message>
        <source>Ordem Carreg.:</source>
        <translation>Orden Carga:</translation>
    </message>
    <message>
        <source>Os Documentos </source>
        <translation>Los Documentos </translation>
    </message>
    <message>
        <source>Outras Despesas</source>
        <translation>Otros Gastos</translation>
    </message>
    <message>
        <source>Outras Informações</source>
        <translation>Otras Informaciones</translation>
    </message>
    <message>
        <source>PEDIDO:</source>
        <translation>PEDIDO:</translation>
    </message>
    <message>
        <source>PLACA</source>
        <translation>PLACA</translation>
    </message>
    <message>
        <source>PRODUTO PREDOMINANTE</source>
        <translation>PRODUCTO PREDOMINANTE</translation>
    </message>
    <message>
        <source>Pag.</source>
        <translation>Pág.</translation>
    </message>
    <message>
        <source>Pedido</source>
        <translation>Pedido</translation>
    </message>
    <message>
        <source>Pedido:</source>
        <translation>Pedido:</translation>
    </message>
    <message>
        <source>Peso</source>
        <translation>Peso</translation>
    </message>
    <message>
        <source>Peso Bruto</source>
        <translation>Peso Bruto</translation>
    </message>
    <message>
        <source>Placa</source>
        <translation>Placa</translation>
    </message>
    <message>
        <source>Placa:</source>
        <translation>Placa:</translation>
    </message>
    <message>
        <source>Prestador de Serviços</source>
        <translation>Prestador de Servicios</translation>
    </message>
    <message>
        <source>Produto</source>
        <translation>Producto</translation>
    </message>
    <message>
        <source>QUANTIDADE</source>
        <translation>CANTIDAD</translation>
    </message>
    <message>
        <source>Quant.</source>
        <translation>Cant.</translation>
    </message>
    <message>
        <source>Quantidade</source>
        <translation>Cantidad</translation>
    </message>
    <message>
        <source>R$</source>
        <translation>R$</translation>
    </message>
    <message>
        <source>RECEBEDOR</source>
        <translation>RECEPTOR</translation>
    </message>
    <message>
        <source>RECIBO</source>
        <translation>RECIBO</translation>
    </message>
    <message>
        <source>REMETENTE</source>
        <translation>REMITENTE</translation>
    </message>
    <message>
        <source>RESERVADO AO FISCO</source>
        <translation>RESERVADO AL FISCO</translation>
    </message>
    <message>
        <source>RESPONSÁVEL</source>
        <translation>RESPONSABLE</translation>
    </message>
    <message>
        <source>RNTRC</source>
        <translation>RNTRC</translation>
    </message>
    <message>
        <source>RNTRC DA EMPRESA</source>
        <translation>RNTRC DE LA EMPRESA</translation>
    </message>
    <message>
        <source>RODOVIÁRIO</source>
        <translation>CARRETERO</translation>
    </message>
    <message>
        <source>Realizando download da CT-e %1 ...</source>
        <translation>Descargando la CT-e %1 ...</translation>
    </message>
    <message>
        <source>Realizando download da NF-e %1 ...</source>
        <translation>Descargando la NF-e %1 ...</translation>
    </message>
    <message>
        <source>Região:</source>
        <translation>Región:</translation>
    </message>
    <message>
        <source>Relação de Canhotos</source>
        <translation>Relación de Talones</translation>
    </message>
    <message>
        <source>Romaneio:</source>
        <translation>Romaneo:</translation>
    </message>
    <message>
        <source>SITUAÇÃO TRIBUTÁRIA</source>
        <translation>SITUACIÓN TRIBUTARIA</translation>
    </message>
    <message>
        <source>Saída: 1</source>
        <translation>Salida: 1</translation>
    </message>
    <message>
        <source>SÉRIE</source>
        <translation>SERIE</translation>
    </message>
    <message>
        <source>SÉRIE/NRO. DOCUMENTO</source>
        <translation>SERIE/NRO. DOCUMENTO</translation>
    </message>
    <message>
        <source>Série</source>
        <translation>Serie</translation>
    </message>
    <message>
        <source>TIPO</source>
        <translation>TIPO</translation>
    </message>
    <message>
        <source>TIPO DO CT-E</source>
        <translation>TIPO DEL CT-E</translation>
    </message>
    <message>
        <source>TIPO DO SERVIÇO</source>
        <translation>TIPO DEL SERVICIO</translation>
    </message>
    <message>
        <source>TIPO MEDIDA</source>
        <translation>TIPO MEDIDA</translation>
    </message>
    <message>
        <source>TOMADOR DO SERVIÇO</source>
        <translation>TOMADOR DEL SERVICIO</translation>
    </message>
    <message>
        <source>TP DOC.</source>
        <translation>TP DOC.</translation>
    </message>
    <message>
        <source>Tomador de Serviços</source>
        <translation>Tomador de Servicios</translation>
    </message>
    <message>
        <source>Totais:</source>
        <translation>Totales:</translation>
    </message>
    <message>
        <source>Transportador / Volumes Transportados</source>
        <translation>Transportista / Volúmenes Transportados</translation>
    </message>
    <message>
        <source>Títulos</source>
        <translation>Títulos</translation>
    </message>
    <message>
        <source>UF</source>
        <translation>UF</translation>
    </message>
    <message>
        <source>Un.</source>
        <translation>Un.</translation>
    </message>
    <message>
        <source>VALOR</source>
        <translation>VALOR</translation>
    </message>
    <message>
        <source>VALOR A RECEBER</source>
        <translation>VALOR A COBRAR</translation>
    </message>
    <message>
        <source>VALOR ICMS</source>
        <translation>VALOR ICMS</translation>
    </message>
    <message>
        <source>VALOR SUBST.</source>
        <translation>VALOR SUST.</translation>
    </message>
    <message>
        <source>VALOR TOTAL DA CARGA</source>
        <translation>VALOR TOTAL DE LA CARGA</translation>
    </message>
    <message>
        <source>VALOR TOTAL DO SERVIÇO</source>
        <translation>VALOR TOTAL DEL SERVICIO</translation>
    </message>
    <message>
        <source>Valor</source>
        <translation>Valor</translation>
    </message>
    <message>
        <source>Valor Fiscal</source>
        <translation>Valor Fiscal</translation>
    </message>
    <message>
        <source>Valor Total</source>
        <translation>Valor Total</translation>
    </message>
    <message>
        <source>Valor Total da Nota</source>
        <translation>Valor Total de la Nota</translation>
    </message>
    <message>
        <source>Valor Total dos Produtos</source>
        <translation>Valor Total de los Productos</translation>
    </message>
    <message>
        <source>Valor Unit.</source>
        <translation>Valor Unit.</translation>
    </message>
    <message>
        <source>Valor do Frete</source>
        <translation>Valor del Flete</translation>
    </message>
    <message>
        <source>Valor do ICMS</source>
        <translation>Valor del ICMS</translation>
    </message>
    <message>
        <source>Valor do ICMS ST</source>
        <translation>Valor del ICMS ST</translation>
    </message>
    <message>
        <source>Valor do IPI</source>
        <translation>Valor del IPI</translation>
    </message>
    <message>
        <source>Valor do Seguro</source>
        <translation>Valor del Seguro</translation>
    </message>
    <message>
        <source>Valor dos Serviços</source>
        <translation>Valor de los Servicios</translation>
    </message>
    <message>
        <source>Vencimento</source>
        <translation>Vencimiento</translation>
    </message>
    <message>
        <source>Volumes</source>
        <translation>Volúmenes</translation>
    </message>
    <message>
        <source>Xml Files (*.xml)</source>
        <translation>Archivos Xml (*.xml)</translation>
    </message>
    <message>
        <source>para</source>
        <translation>para</translation>
    </message>
    <message>
        <source>sem</source>
        <translation>sin</translation>
    </message>
    <message>
        <source>Atenção! &quot;Não poder ser efetuado o Cancelamento do Documento Fiscal&quot;! Processo sem Controle.</source>
        <translation>¡Atención! ¡&quot;No puede efectuarse la Cancelación del Documento Fiscal&quot;! Proceso sin Control.</translation>
    </message>
    <message>
        <source>Deseja realmente Cancelar esta(s) NFe(s)?</source>
        <translation>¿Desea realmente Cancelar esta(s) NFe(s)?</translation>
    </message>
    <message>
        <source>Deseja reenviar o email da nota Fiscal eletrônica?</source>
        <translation>¿Desea reenviar el email de la nota fiscal electrónica?</translation>
    </message>
    <message>
        <source>Deseja reenviar o email dos boletos das nota Fiscal eletrônica?</source>
        <translation>¿Desea reenviar el email de los boletos de las notas fiscales electrónicas?</translation>
    </message>
    <message>
        <source>Deseja realmente Exportar o XML?</source>
        <translation>¿Desea realmente Exportar el XML?</translation>
    </message>
    <message>
        <source>Selecione a pasta</source>
        <translation>Seleccione la carpeta</translation>
    </message>
    <message>
        <source>Xml gerado com Sucesso no caminho: </source>
        <translation>Xml generado con Éxito en la ruta: </translation>
    </message>
    <message>
        <source>Nota fiscal [</source>
        <translation>Nota fiscal [</translation>
    </message>
    <message>
        <source>contem Ocorrencia de Devolução não podendo ser cancelada!</source>
        <translation>contiene Ocurrencia de Devolución y no puede ser cancelada!</translation>
    </message>
    <message>
        <source>Não é permitido o cancelamento da(s) nota(s) </source>
        <translation>No se permite la cancelación de la(s) nota(s) </translation>
    </message>
    <message>
        <source> pois somente é permitido o cancelamento de notas fiscais Autorizadas! </source>
        <translation> pues solo se permite la cancelación de notas fiscales Autorizadas! </translation>
    </message>
    <message>
        <source>Atenção! Selecione uma nota para prosseguir! </source>
        <translation>¡Atención! ¡Seleccione una nota para continuar! </translation>
    </message>
    <message>
        <source>Atenção! Para prosseguir altere o modo de emissão para SCAN, pois existe NFe selecionada transmitida em Contigência SCAN </source>
        <translation>¡Atención! Para continuar cambie el modo de emisión a SCAN, pues existe NFe seleccionada transmitida en Contingencia SCAN </translation>
    </message>
    <message>
        <source>Atenção! Operação não permitida, Data de Abate está fechada na Apuração do Mapa de Abate SIGSIF. Caso seja necessário reabra a apuração.!</source>
        <translation>¡Atención! Operación no permitida, la Fecha de Faena está cerrada en la Apuración del Mapa de Faena SIGSIF. Si es necesario reabra la apuración.!</translation>
    </message>
    <message>
        <source>Atenção! Operação não permitida, Nota(s) de Entrada de Acerto selecionada(s) possui(em) Guia(s) de Recolhimento de ICMS vinculada(s). Deverá excluir todas as Guia Recolhimento ICMS Antes de prosseguir com o cancelamento.</source>
        <translation>¡Atención! Operación no permitida, la(s) Nota(s) de Entrada de Ajuste seleccionada(s) tiene(n) Guía(s) de Recaudación de ICMS vinculada(s). Deberá excluir todas las Guías de Recaudación de ICMS antes de continuar con la cancelación.</translation>
    </message>
    <message>
        <source>Atenção! Somente é permitido cancelar uma nota fiscal eletrônica na situação &quot;Autorizada&quot;!</source>
        <translation>¡Atención! ¡Solo se permite cancelar una nota fiscal electrónica en la situación &quot;Autorizada&quot;!</translation>
    </message>
    <message>
        <source>Atenção! A Nota Fiscal não poderá ser cancelada pois está ligada a um MDFe que está com a situação </source>
        <translation>¡Atención! La Nota Fiscal no podrá ser cancelada pues está ligada a un MDFe que está en la situación </translation>
    </message>
    <message>
        <source>Configurando Cancelamento...</source>
        <translation>Configurando Cancelación...</translation>
    </message>
    <message>
        <source>Carregando dados Cancelamento...</source>
        <translation>Cargando datos de la Cancelación...</translation>
    </message>
    <message>
        <source>Recebendo Retorno...</source>
        <translation>Recibiendo Respuesta...</translation>
    </message>
    <message>
        <source>Ocorreu um erro durante o cancelamento da NFe.</source>
        <translation>Ocurrió un error durante la cancelación de la NFe.</translation>
    </message>
    <message>
        <source>Para a(s) nota(s) </source>
        <translation>Para la(s) nota(s) </translation>
    </message>
    <message>
        <source> selecionada(s) não é permitido envio de email! Somente é permitido enviar e-mail de notas fiscais Autorizadas ou Canceladas! </source>
        <translation> seleccionada(s) no se permite el envío de email! ¡Solo se permite enviar e-mail de notas fiscales Autorizadas o Canceladas! </translation>
    </message>
    <message>
        <source>NOTA FISCAL ELETRÔNICA : </source>
        <translation>NOTA FISCAL ELECTRÓNICA : </translation>
    </message>
    <message>
        <source>Segue em anexo o XML e o PDF da Nota Fiscal Eletrônica</source>
        <translation>Sigue adjunto el XML y el PDF de la Nota Fiscal Electrónica</translation>
    </message>
    <message>
        <source>Configurando envio de email...</source>
        <translation>Configurando envío de email...</translation>
    </message>
    <message>
        <source>Carregando parâmetros...</source>
        <translation>Cargando parámetros...</translation>
    </message>
    <message>
        <source>Não  existe email cadastrado para destinatário: </source>
        <translation>No existe email registrado para el destinatario: </translation>
    </message>
    <message>
        <source>, nota :</source>
        <translation>, nota :</translation>
    </message>
    <message>
        <source>Enviando email...</source>
        <translation>Enviando email...</translation>
    </message>
    <message>
        <source>Recuperando retorno...</source>
        <translation>Recuperando respuesta...</translation>
    </message>
    <message>
        <source>! Nota: </source>
        <translation>! Nota: </translation>
    </message>
    <message>
        <source> ! Destinatário :</source>
        <translation> ! Destinatario :</translation>
    </message>
    <message>
        <source>A(s) nota(s) </source>
        <translation>La(s) nota(s) </translation>
    </message>
    <message>
        <source> selecionada(s) não podem ser exportadas! Somente é permitido exportar XML de notas fiscais Autorizadas ou Canceladas! </source>
        <translation> seleccionada(s) no pueden ser exportadas! ¡Solo se permite exportar XML de notas fiscales Autorizadas o Canceladas! </translation>
    </message>
    <message>
        <source>Recuperando XML</source>
        <translation>Recuperando XML</translation>
    </message>
    <message>
        <source>Não foi possível ler o arquivo %1.</source>
        <translation>No fue posible leer el archivo %1.</translation>
    </message>
    <message>
        <source>Problemas ao exportar XML!</source>
        <translation>¡Problemas al exportar XML!</translation>
    </message>
    <message>
        <source>DATA:</source>
        <translation>FECHA:</translation>
    </message>
    <message>
        <source>POSTO:</source>
        <translation>PUESTO:</translation>
    </message>
    <message>
        <source>LOCAL:</source>
        <translation>LOCAL:</translation>
    </message>
    <message>
        <source>PLACAS:</source>
        <translation>PLACAS:</translation>
    </message>
    <message>
        <source>MOTORISTA:</source>
        <translation>CONDUCTOR:</translation>
    </message>
    <message>
        <source>CPF:</source>
        <translation>CPF:</translation>
    </message>
    <message>
        <source>QUANTIDADE:</source>
        <translation>CANTIDAD:</translation>
    </message>
    <message>
        <source>COMBUSTÍVEL:</source>
        <translation>COMBUSTIBLE:</translation>
    </message>
    <message>
        <source>Não foi Encontrado Dados para a Impressão!</source>
        <translation>¡No se Encontraron Datos para la Impresión!</translation>
    </message>
    <message>
        <source>Não foi possível enviar o arquivo da Expedição por E-mail, porque o Auto Texto não foi configurado! Por favor, verifique os Parâmetros Comerciais, aba Faturamento / Arquivo Expedição!</source>
        <translation>¡No fue posible enviar el archivo de la Expedición por E-mail, porque el Auto Texto no fue configurado! ¡Por favor, verifique los Parámetros Comerciales, pestaña Facturación / Archivo Expedición!</translation>
    </message>
    <message>
        <source>ocorreu um erro e não foi possível gerar na Notificação o Layout da Expedição Verifique: </source>
        <translation>ocurrió un error y no fue posible generar en la Notificación el Layout de la Expedición Verifique: </translation>
    </message>
    <message>
        <source>Atenção! &quot;Não poder ser efetuado o Envio do Documento Fiscal&quot;! Processo sem Controle.</source>
        <translation>¡Atención! ¡&quot;No puede efectuarse el Envío del Documento Fiscal&quot;! Proceso sin Control.</translation>
    </message>
    <message>
        <source>Atenção! &quot;Não poder ser efetuado o Evento de Resolver&quot;! Processo sem Controle.</source>
        <translation>¡Atención! ¡&quot;No puede efectuarse el Evento de Resolver&quot;! Proceso sin Control.</translation>
    </message>
    <message>
        <source>Atenção! Envio não permitido, selecione no máximo 50 NFe´s</source>
        <translation>¡Atención! Envío no permitido, seleccione como máximo 50 NFe´s</translation>
    </message>
    <message>
        <source>Atenção! Somente é permitido enviar NFe em Digitação!
Utilize o botão resolver caso tenha NFe em Processamento.</source>
        <translation>¡Atención! ¡Solo se permite enviar NFe en Digitación!
Utilice el botón resolver si tiene NFe en Procesamiento.</translation>
    </message>
    <message>
        <source>Atenção! Somente é permitido resolver NFe em Processamento!
Utilize o botão enviar caso tenha NFe em Digitação.</source>
        <translation>¡Atención! ¡Solo se permite resolver NFe en Procesamiento!
Utilice el botón enviar si tiene NFe en Digitación.</translation>
    </message>
    <message>
        <source>Atenção! Informe o motivo da Contingência para prosseguir! </source>
        <translation>¡Atención! ¡Informe el motivo de la Contingencia para continuar! </translation>
    </message>
    <message>
        <source>Atenção! Operação não permitida!
    O ducumento NF-e está com numeração
      automática ativa no ManagerEdoc.</source>
        <translation>¡Atención! ¡Operación no permitida!
    El documento NF-e tiene numeración
      automática activa en el ManagerEdoc.</translation>
    </message>
    <message>
        <source>Por favor, selecione e envie primeiro a Nota de Entrada e depois a Nota de Devolução!</source>
        <translation>¡Por favor, seleccione y envíe primero la Nota de Entrada y después la Nota de Devolución!</translation>
    </message>
    <message>
        <source>Montando lote de envio NFe...</source>
        <translation>Montando lote de envío NFe...</translation>
    </message>
    <message>
        <source>NFe </source>
        <translation>NFe </translation>
    </message>
    <message>
        <source> adicionado ao lote.</source>
        <translation> agregado al lote.</translation>
    </message>
    <message>
        <source>Enviando Lote...aguardando retorno da SEFAZ</source>
        <translation>Enviando Lote...esperando respuesta de la SEFAZ</translation>
    </message>
    <message>
        <source>Processando retorno...</source>
        <translation>Procesando respuesta...</translation>
    </message>
    <message>
        <source>Envio NFe...</source>
        <translation>Envío NFe...</translation>
    </message>
    <message>
        <source>Enviando NFe...aguardando retorno da SEFAZ</source>
        <translation>Enviando NFe...esperando respuesta de la SEFAZ</translation>
    </message>
    <message>
        <source>Problemas ao setar a NFe em processamento
</source>
        <translation>Problemas al poner la NFe en procesamiento
</translation>
    </message>
    <message>
        <source>Problemas ao setar a NFe em digitação
</source>
        <translation>Problemas al poner la NFe en digitación
</translation>
    </message>
    <message>
        <source>Problemas ao setar a NFe para Autorizada
</source>
        <translation>Problemas al poner la NFe como Autorizada
</translation>
    </message>
    <message>
        <source>O XML da NFe </source>
        <translation>El XML de la NFe </translation>
    </message>
    <message>
        <source> não foi armazenado: </source>
        <translation> no fue almacenado: </translation>
    </message>
    <message>
        <source>Problemas ao setar a situação da NFe para Denegada!
</source>
        <translation>¡Problemas al poner la situación de la NFe como Denegada!
</translation>
    </message>
    <message>
        <source>Problemas na Validação
</source>
        <translation>Problemas en la Validación
</translation>
    </message>
    <message>
        <source>Problemas ao descartar NFe do Manager e-Doc!</source>
        <translation>¡Problemas al descartar NFe del Manager e-Doc!</translation>
    </message>
    <message>
        <source>Código </source>
        <translation>Código </translation>
    </message>
    <message>
        <source>Atenção! Somente é possível utilizar o Resolve no modo Normal!</source>
        <translation>¡Atención! ¡Solo es posible utilizar el Resolve en el modo Normal!</translation>
    </message>
    <message>
        <source>Resolvendo NFe...</source>
        <translation>Resolviendo NFe...</translation>
    </message>
    <message>
        <source>NFe Resolvida!!</source>
        <translation>¡¡NFe Resuelta!!</translation>
    </message>
    <message>
        <source>Consultando NFe ...</source>
        <translation>Consultando NFe ...</translation>
    </message>
    <message>
        <source>Setando parâmetros ...</source>
        <translation>Configurando parámetros ...</translation>
    </message>
    <message>
        <source>Impressora Padrão eDoc</source>
        <translation>Impresora Predeterminada eDoc</translation>
    </message>
    <message>
        <source>Não foi possível gravar as preferências de impressão: </source>
        <translation>No fue posible grabar las preferencias de impresión: </translation>
    </message>
    <message>
        <source>Erro na Digitação da Nota Fiscal</source>
        <translation>Error en la Digitación de la Nota Fiscal</translation>
    </message>
    <message>
        <source>Imprime</source>
        <translation>Imprime</translation>
    </message>
    <message>
        <source>DAMDFE</source>
        <translation>DAMDFE</translation>
    </message>
    <message>
        <source>Selecione um MDFe para processeguir!</source>
        <translation>¡Seleccione un MDFe para continuar!</translation>
    </message>
    <message>
        <source>Selecione um CTe para prosseguir!</source>
        <translation>¡Seleccione un CTe para continuar!</translation>
    </message>
    <message>
        <source>Selecione uma nota para prosseguir!</source>
        <translation>¡Seleccione una nota para continuar!</translation>
    </message>
    <message>
        <source>Somente é permitido Desfazer o faturamento de MDFe´s em digitaçao!</source>
        <translation>¡Solo se permite Deshacer la facturación de MDFe´s en digitación!</translation>
    </message>
    <message>
        <source>Somente é permitido Desfazer o faturamento de CTe´s em digitaçao!</source>
        <translation>¡Solo se permite Deshacer la facturación de CTe´s en digitación!</translation>
    </message>
    <message>
        <source>Somente é permitido Desfazer o faturamento de notas fiscais em digitaçao!</source>
        <translation>¡Solo se permite Deshacer la facturación de notas fiscales en digitación!</translation>
    </message>
    <message>
        <source>Deseja desfazer o faturamento do(s) CTe(s) selecionado(s)?</source>
        <translation>¿Desea deshacer la facturación del(de los) CTe(s) seleccionado(s)?</translation>
    </message>
    <message>
        <source>Processamento Concluído!</source>
        <translation>¡Procesamiento Concluido!</translation>
    </message>
    <message>
        <source>Selecione um conhecimento para prosseguir!</source>
        <translation>¡Seleccione un conocimiento para continuar!</translation>
    </message>
    <message>
        <source>Somente é permitido alterar observações de conhecimento de transporte em digitaçao!</source>
        <translation>¡Solo se permite cambiar observaciones de conocimiento de transporte en digitación!</translation>
    </message>
    <message>
        <source>Iniciando geração e envio dos Boletos...</source>
        <translation>Iniciando generación y envío de los Boletos...</translation>
    </message>
    <message>
        <source>Geração dos Boletos Concluída...</source>
        <translation>Generación de los Boletos Concluida...</translation>
    </message>
    <message>
        <source>Falha no Envio dos Boletos!</source>
        <translation>¡Falla en el Envío de los Boletos!</translation>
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
        <translation type="vanished">La conexión del SAT no pudo abrirse: la conexión de la biblioteca (Data_Base) no existe.</translation>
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
    <name>TeDocMDFe</name>
    <message>
        <source>Deseja reenviar o email da MDFe?</source>
        <translation>¿Desea reenviar el e-mail del MDFe?</translation>
    </message>
    <message>
        <source>MDFe %1 sem resultado na resposta do Manager eDoc: continua em processamento.</source>
        <translation>MDFe %1 sin resultado en la respuesta del Manager eDoc: sigue en procesamiento.</translation>
    </message>
    <message>
        <source>A MDFe continua em processamento: o resolve não teve resposta do Manager eDoc. </source>
        <translation>El MDFe sigue en procesamiento: el resolve no tuvo respuesta del Manager eDoc. </translation>
    </message>
    <message>
        <source>Nenhum documento eletrônico (Próprio) a ser gerenciado</source>
        <translation>Ningún documento electrónico (Propio) para gestionar</translation>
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
        <translation>Contingencia</translation>
    </message>
    <message>
        <source>Atenção! Selecione um MDFe para prosseguir! </source>
        <translation>¡Atención! ¡Seleccione un MDF-e para continuar! </translation>
    </message>
    <message>
        <source>Atenção! Somente é permitido enviar MDFe em Digitação!
Utilize o botão resolver caso tenha MDFe em Processamento.</source>
        <translation>¡Atención! ¡Solo se permite enviar MDF-e en Digitación!
Utilice el botón resolver si tiene MDF-e en Procesamiento.</translation>
    </message>
    <message>
        <source>Atenção! Somente é permitido resolver MDFe em Processamento!
Utilize o botão enviar caso tenha MDFe em Digitação.</source>
        <translation>¡Atención! ¡Solo se permite resolver MDF-e en Procesamiento!
Utilice el botón enviar si tiene MDF-e en Digitación.</translation>
    </message>
    <message>
        <source>Atenção! Informe o motivo da Contingência para prosseguir! </source>
        <translation>¡Atención! ¡Informe el motivo de la Contingencia para continuar! </translation>
    </message>
    <message>
        <source>Atenção! Não foi possível transmitir MDFe: Documento </source>
        <translation>¡Atención! No fue posible transmitir el MDF-e: Documento </translation>
    </message>
    <message>
        <source>Possui nota(s) em que a situação não está Autorizada, Cancelada ou Contingência.</source>
        <translation>Tiene nota(s) cuya situación no es Autorizada, Cancelada o Contingencia.</translation>
    </message>
    <message>
        <source>Atenção! Operação não permitida!
    O ducumento MDF-e está com numeração
      automática ativa no ManagerEdoc.</source>
        <translation>¡Atención! ¡Operación no permitida!
    El documento MDF-e tiene numeración
      automática activa en el ManagerEdoc.</translation>
    </message>
    <message>
        <source>Montando lote de envio MDFe...</source>
        <translation>Armando lote de envío MDF-e...</translation>
    </message>
    <message>
        <source>MDFe </source>
        <translation>MDF-e </translation>
    </message>
    <message>
        <source> adicionado ao lote.</source>
        <translation> agregado al lote.</translation>
    </message>
    <message>
        <source>Enviando Lote...aguardando retorno da SEFAZ</source>
        <translation>Enviando Lote...esperando respuesta de la SEFAZ</translation>
    </message>
    <message>
        <source>XML do MDFe não recuperado: </source>
        <translation>XML del MDF-e no recuperado: </translation>
    </message>
    <message>
        <source>Problemas ao setar o XML no MDFe!
</source>
        <translation>¡Problemas al grabar el XML en el MDF-e!
</translation>
    </message>
    <message>
        <source>Problemas ao setar a forma de Emissão do MDFe! </source>
        <translation>¡Problemas al grabar la forma de emisión del MDF-e! </translation>
    </message>
    <message>
        <source>Problemas ao setar a MDFe em processamento
</source>
        <translation>Problemas al poner el MDF-e en procesamiento
</translation>
    </message>
    <message>
        <source>Problemas ao setar a MDFe para Autorizada
</source>
        <translation>Problemas al poner el MDF-e como Autorizado
</translation>
    </message>
    <message>
        <source>Problemas ao setar a MDFe para Encerrada
</source>
        <translation>Problemas al poner el MDF-e como Cerrado
</translation>
    </message>
    <message>
        <source>Problemas ao setar a MDFe em digitação
</source>
        <translation>Problemas al poner el MDF-e en digitación
</translation>
    </message>
    <message>
        <source>Problemas ao setar a MDFe Cancelado
</source>
        <translation>Problemas al poner el MDF-e como Cancelado
</translation>
    </message>
    <message>
        <source>Problemas ao descartar MDFe do Manager e-Doc!</source>
        <translation>¡Problemas al descartar el MDF-e del Manager e-Doc!</translation>
    </message>
    <message>
        <source>MDFe: </source>
        <translation>MDF-e: </translation>
    </message>
    <message>
        <source> : Resultado: </source>
        <translation> : Resultado: </translation>
    </message>
    <message>
        <source>Atenção! Somente é possível utilizar o Resolve no modo Normal!</source>
        <translation>¡Atención! ¡Solo es posible usar Resolver en el modo Normal!</translation>
    </message>
    <message>
        <source>Consultando MDFe ...</source>
        <translation>Consultando MDF-e ...</translation>
    </message>
    <message>
        <source>Setando parâmetros ...</source>
        <translation>Configurando parámetros ...</translation>
    </message>
    <message>
        <source>Resolvendo MDFe...</source>
        <translation>Resolviendo MDF-e...</translation>
    </message>
    <message>
        <source>MDFe Resolvido, faça as correções e transmita novamente</source>
        <translation>MDF-e resuelto, haga las correcciones y transmita nuevamente</translation>
    </message>
    <message>
        <source>Processando retorno...</source>
        <translation>Procesando respuesta...</translation>
    </message>
    <message>
        <source>Consultando Status do Serviço...</source>
        <translation>Consultando estado del servicio...</translation>
    </message>
    <message>
        <source>Solicitando alteração de modo ...</source>
        <translation>Solicitando cambio de modo ...</translation>
    </message>
    <message>
        <source>recuperando retorno ...</source>
        <translation>recuperando respuesta ...</translation>
    </message>
    <message>
        <source>Modo de Emissão alterado com sucesso para Contingência 
Informe o Motivo da Contingência.</source>
        <translation>Modo de emisión cambiado con éxito a Contingencia 
Informe el motivo de la Contingencia.</translation>
    </message>
    <message>
        <source>Modo de Emissão alterado com sucesso para Normal</source>
        <translation>Modo de emisión cambiado con éxito a Normal</translation>
    </message>
    <message>
        <source>Problemas ao alterar Modo! Verifique a mensagem em vermelho no campo Progresso!
</source>
        <translation>¡Problemas al cambiar el modo! ¡Verifique el mensaje en rojo en el campo Progreso!
</translation>
    </message>
    <message>
        <source>Atenção! Selecione uma MDFe para prosseguir! </source>
        <translation>¡Atención! ¡Seleccione un MDF-e para continuar! </translation>
    </message>
    <message>
        <source>Não é permitido o cancelamento da(s) MDFe(s) </source>
        <translation>No se permite la cancelación del(los) MDF-e </translation>
    </message>
    <message>
        <source> pois somente é permitido o cancelamento de MDFe Autorizadas! </source>
        <translation> pues solo se permite cancelar MDF-e Autorizados! </translation>
    </message>
    <message>
        <source>Para a(s) mdfe(s) </source>
        <translation>Para el(los) MDF-e </translation>
    </message>
    <message>
        <source> selecionada(s) não é permitido envio de email! Somente é permitido enviar e-mail de MDFes Autorizadas ou Canceladas! </source>
        <translation> seleccionado(s) no se permite el envío de e-mail! ¡Solo se permite enviar e-mail de MDF-e Autorizados o Cancelados! </translation>
    </message>
    <message>
        <source>O(s) MDFe(s) </source>
        <translation>El(los) MDF-e </translation>
    </message>
    <message>
        <source> selecionado(s) não podem ser exportados! Somente é permitido exportar XML de MDFes Autorizados ou Cancelados! </source>
        <translation> seleccionado(s) no pueden exportarse! ¡Solo se permite exportar XML de MDF-e Autorizados o Cancelados! </translation>
    </message>
    <message>
        <source>Deseja realmente Cancelar esta(s) MDFe(s)?</source>
        <translation>¿Desea realmente cancelar este(os) MDF-e?</translation>
    </message>
    <message>
        <source>Atenção! Somente é permitido cancelar uma MDFe na situação &quot;Autorizada&quot;!</source>
        <translation>¡Atención! ¡Solo se permite cancelar un MDF-e en la situación &quot;Autorizado&quot;!</translation>
    </message>
    <message>
        <source>Configurando Cancelamento...</source>
        <translation>Configurando cancelación...</translation>
    </message>
    <message>
        <source>Carregando dados Cancelamento...</source>
        <translation>Cargando datos de cancelación...</translation>
    </message>
    <message>
        <source>Recebendo Retorno...</source>
        <translation>Recibiendo respuesta...</translation>
    </message>
    <message>
        <source>Deseja realmente Encerrar esta(s) MDFe(s)?</source>
        <translation>¿Desea realmente cerrar este(os) MDF-e?</translation>
    </message>
    <message>
        <source>Atenção! Somente é permitido encerrar uma MDFe na situação &quot;Autorizada&quot;!</source>
        <translation>¡Atención! ¡Solo se permite cerrar un MDF-e en la situación &quot;Autorizado&quot;!</translation>
    </message>
    <message>
        <source>Configurando Encerramento...</source>
        <translation>Configurando cierre...</translation>
    </message>
    <message>
        <source>Carregando dados Encerramento...</source>
        <translation>Cargando datos de cierre...</translation>
    </message>
    <message>
        <source>Ocorreu um erro durante o Encerramento da MDFe.
Verifique a mensagem destacada em vermelho no campo &quot;Progresso&quot; !</source>
        <translation>Ocurrió un error durante el cierre del MDF-e.
¡Verifique el mensaje destacado en rojo en el campo &quot;Progreso&quot;!</translation>
    </message>
    <message>
        <source>Configurando a Inserção do Condutor...</source>
        <translation>Configurando la inclusión del conductor...</translation>
    </message>
    <message>
        <source>Condutor </source>
        <translation>Conductor </translation>
    </message>
    <message>
        <source>não localizado...</source>
        <translation>no encontrado...</translation>
    </message>
    <message>
        <source>Atenção! Somente é permitido inserir um novo condutor para uma MDFe na situação &quot;Autorizada&quot;!</source>
        <translation>¡Atención! ¡Solo se permite incluir un nuevo conductor en un MDF-e en la situación &quot;Autorizado&quot;!</translation>
    </message>
    <message>
        <source>Carregando dados Condutor...</source>
        <translation>Cargando datos del conductor...</translation>
    </message>
    <message>
        <source>Configurando envio de email...</source>
        <translation>Configurando envío de e-mail...</translation>
    </message>
    <message>
        <source>Carregando parâmetros...</source>
        <translation>Cargando parámetros...</translation>
    </message>
    <message>
        <source>Envio de Manifesto Eletrônico de Documentos Fiscais</source>
        <translation>Envío de Manifiesto Electrónico de Documentos Fiscales</translation>
    </message>
    <message>
        <source>Segue em anexo o XML e o PDF do Manifesto Eletrônico de Documentos Fiscais</source>
        <translation>Se adjuntan el XML y el PDF del Manifiesto Electrónico de Documentos Fiscales</translation>
    </message>
    <message>
        <source>Enviando email...</source>
        <translation>Enviando e-mail...</translation>
    </message>
    <message>
        <source>Recuperando retorno...</source>
        <translation>Recuperando respuesta...</translation>
    </message>
    <message>
        <source>! MDFe: </source>
        <translation>! MDF-e: </translation>
    </message>
    <message>
        <source> ! Destinatário :</source>
        <translation> ! Destinatario :</translation>
    </message>
    <message>
        <source>Recuperando XML</source>
        <translation>Recuperando XML</translation>
    </message>
    <message>
        <source>Não foi possível gravar o arquivo %1.</source>
        <translation>No fue posible grabar el archivo %1.</translation>
    </message>
    <message>
        <source>Problemas ao exportar XML!
</source>
        <translation>¡Problemas al exportar el XML!
</translation>
    </message>
    <message>
        <source>Selecione um mdfe para prosseguir!</source>
        <translation>¡Seleccione un MDF-e para continuar!</translation>
    </message>
    <message>
        <source>Somente é permitido alterar observações de MDFe em digitaçao!</source>
        <translation>¡Solo se permite cambiar observaciones de MDF-e en digitación!</translation>
    </message>
    <message>
        <source>Atenção! A Chave de acesso não foi gerada corretamente!</source>
        <translation>¡Atención! ¡La clave de acceso no fue generada correctamente!</translation>
    </message>
</context>
<context>
    <name>TeDocCTe</name>
    <message>
        <source>A CTe continua em processamento: o resolve não teve resposta do Manager eDoc. </source>
        <translation>El CTe sigue en procesamiento: el resolve no tuvo respuesta del Manager eDoc. </translation>
    </message>
    <message>
        <source>A data de averbação &quot;%1&quot; da seguradora não é uma data.</source>
        <translation>La fecha de averiguación &quot;%1&quot; de la aseguradora no es una fecha.</translation>
    </message>
    <message>
        <source>Atenção! &quot;Não poder ser efetuada a Averbação do Documento Fiscal&quot;! Processo sem Controle.</source>
        <translation>¡Atención! &quot;¡No se puede efectuar la Averiguación del Documento Fiscal&quot;! Proceso sin Control.</translation>
    </message>
    <message>
        <source>Iniciando processo de Averbação Seguro CTe...</source>
        <translation>Iniciando proceso de Averiguación Seguro CT-e...</translation>
    </message>
    <message>
        <source>Cancelamento Averbação</source>
        <translation>Cancelación Averiguación</translation>
    </message>
    <message>
        <source>Averbado</source>
        <translation>Averiguado</translation>
    </message>
    <message>
        <source>Averbação Seguro. CTe </source>
        <translation>Averiguación Seguro. CT-e </translation>
    </message>
    <message>
        <source> com Sucesso! Protocolo Averbação: </source>
        <translation> con Éxito! Protocolo Averiguación: </translation>
    </message>
    <message>
        <source>. Erro: </source>
        <translation>. Error: </translation>
    </message>
    <message>
        <source>: resposta em modo de teste da seguradora, nada foi gravado.</source>
        <translation>: respuesta en modo de prueba de la aseguradora, no se grabó nada.</translation>
    </message>
    <message>
        <source>Nenhum Documento Selecionado para ser Impresso!</source>
        <translation>¡Ningún Documento Seleccionado para Imprimir!</translation>
    </message>
    <message>
        <source>O CT-e %1 Não esta com situação Autorizada! Por favor Verifique.</source>
        <translation>¡El CT-e %1 no está en situación Autorizada! Por favor Verifique.</translation>
    </message>
    <message>
        <source>Carta Frete  Nº [%1] já impressa.</source>
        <translation>Carta de Flete  Nº [%1] ya impresa.</translation>
    </message>
    <message>
        <source>Deseja reimprimir?</source>
        <translation>¿Desea reimprimir?</translation>
    </message>
    <message>
        <source>Reimpressão de Carta frete</source>
        <translation>Reimpresión de Carta de flete</translation>
    </message>
    <message>
        <source>Modo Rascunho.</source>
        <translation>Modo Borrador.</translation>
    </message>
    <message>
        <source>Carta Frete</source>
        <translation>Carta de Flete</translation>
    </message>
    <message>
        <source>Sem Valor</source>
        <translation>Sin Valor</translation>
    </message>
</context>
<context>
    <name>TeDocPDV</name>
    <message>
        <source>%1 continua em processamento: o Manager eDoc não respondeu. %2</source>
        <translation>%1 sigue en procesamiento: el Manager eDoc no respondió. %2</translation>
    </message>
    <message>
        <source>A conexão da biblioteca (Data_Base) não existe.</source>
        <translation>La conexión de la biblioteca (Data_Base) no existe.</translation>
    </message>
    <message>
        <source>Ocorreu o seguinte erro ao tentar gerar o log no banco de dados: </source>
        <translation>Ocurrió el siguiente error al intentar generar el registro en la base de datos: </translation>
    </message>
    <message>
        <source>Ocorreu o seguinte erro ao buscar a situação da NFCe:</source>
        <translation>Ocurrió el siguiente error al buscar la situación de la NFC-e:</translation>
    </message>
    <message>
        <source>Atenção! O Manager eDoc encontrou problemas com esta NFCe! Verifique! </source>
        <translation>¡Atención! ¡El Manager eDoc encontró problemas con esta NFC-e! ¡Verifique! </translation>
    </message>
    <message>
        <source>Ocorreu o seguinte erro ao atualizar a NFCe com autorizada: </source>
        <translation>Ocurrió el siguiente error al marcar la NFC-e como autorizada: </translation>
    </message>
    <message>
        <source>Problemas ao setar a situação da NFCe para Denegada!</source>
        <translation>¡Problemas al cambiar la situación de la NFC-e a Denegada!</translation>
    </message>
    <message>
        <source>Problemas ao setar a situação da NFCe para Digitação</source>
        <translation>Problemas al cambiar la situación de la NFC-e a Digitación</translation>
    </message>
    <message>
        <source>Problemas ao setar a situação da NFCe para Em Processamento!</source>
        <translation>¡Problemas al cambiar la situación de la NFC-e a En Procesamiento!</translation>
    </message>
    <message>
        <source>Problemas ao setar a situação da NFCe para Não Transmitido</source>
        <translation>Problemas al cambiar la situación de la NFC-e a No Transmitida</translation>
    </message>
    <message>
        <source>Ocorreu o seguinte erro ao atualizar no banco de dados o XML de cancelamento: </source>
        <translation>Ocurrió el siguiente error al actualizar en la base de datos el XML de cancelación: </translation>
    </message>
    <message>
        <source>Atenção! Somente é permitido enviar NFCe em Digitação!</source>
        <translation>¡Atención! ¡Solo se permite enviar NFC-e en Digitación!</translation>
    </message>
    <message>
        <source>Utilize o botão resolver caso tenha NFCe em Processamento.</source>
        <translation>Utilice el botón resolver si tiene NFC-e en Procesamiento.</translation>
    </message>
    <message>
        <source>Atenção! Informe o motivo da Contingência para prosseguir! </source>
        <translation>¡Atención! ¡Informe el motivo de la Contingencia para continuar! </translation>
    </message>
    <message>
        <source>O cupom %1 não existe.</source>
        <translation>El cupón %1 no existe.</translation>
    </message>
    <message>
        <source>Atenção! Operação não permitida!</source>
        <translation>¡Atención! ¡Operación no permitida!</translation>
    </message>
    <message>
        <source>    O ducumento NF-e está com numeração</source>
        <translation>    El documento NF-e tiene la numeración</translation>
    </message>
    <message>
        <source>    O ducumento NFC-e está com numeração</source>
        <translation>    El documento NFC-e tiene la numeración</translation>
    </message>
    <message>
        <source>      automática ativa no ManagerEdoc.</source>
        <translation>      automática activa en el ManagerEdoc.</translation>
    </message>
    <message>
        <source>Início do Envio da NFe a SEFAZ</source>
        <translation>Inicio del Envío de la NF-e a la SEFAZ</translation>
    </message>
    <message>
        <source>Início do Envio da NFCe a SEFAZ</source>
        <translation>Inicio del Envío de la NFC-e a la SEFAZ</translation>
    </message>
    <message>
        <source>   Enviando arquivo...</source>
        <translation>   Enviando archivo...</translation>
    </message>
    <message>
        <source>   Aguardando retorno da SEFAZ...</source>
        <translation>   Esperando respuesta de la SEFAZ...</translation>
    </message>
    <message>
        <source>   Processando retorno da SEFAZ...</source>
        <translation>   Procesando respuesta de la SEFAZ...</translation>
    </message>
    <message>
        <source>   E-mail enviado para: </source>
        <translation>   E-mail enviado a: </translation>
    </message>
    <message>
        <source>   Autorizado o uso da NFe</source>
        <translation>   Autorizado el uso de la NF-e</translation>
    </message>
    <message>
        <source>   Autorizado o uso da NFCe</source>
        <translation>   Autorizado el uso de la NFC-e</translation>
    </message>
    <message>
        <source>Término do Envio da NFe a SEFAZ</source>
        <translation>Fin del Envío de la NF-e a la SEFAZ</translation>
    </message>
    <message>
        <source>Término do Envio da NFCe a SEFAZ</source>
        <translation>Fin del Envío de la NFC-e a la SEFAZ</translation>
    </message>
    <message>
        <source>Consultando a </source>
        <translation>Consultando la </translation>
    </message>
    <message>
        <source>Somente os Cupons com a situação em: Processamento, Registrado, Enviado ou Recebido podem ser resolvidos!</source>
        <translation>¡Solo se pueden resolver los Cupones en la situación: Procesamiento, Registrado, Enviado o Recibido!</translation>
    </message>
    <message>
        <source>Resolvendo...</source>
        <translation>Resolviendo...</translation>
    </message>
    <message>
        <source>Tempo de processamento Sefaz..: </source>
        <translation>Tiempo de procesamiento Sefaz..: </translation>
    </message>
    <message>
        <source>Consultando NFCe...</source>
        <translation>Consultando NFC-e...</translation>
    </message>
    <message>
        <source>Término da Consulta.</source>
        <translation>Fin de la Consulta.</translation>
    </message>
    <message>
        <source>O Cupom está AUTORIZADO na SEFAZ e no sistema não. Será feita a atualização da situação no sistema.</source>
        <translation>El Cupón está AUTORIZADO en la SEFAZ y en el sistema no. Se actualizará la situación en el sistema.</translation>
    </message>
    <message>
        <source>Atualização realizada!</source>
        <translation>¡Actualización realizada!</translation>
    </message>
    <message>
        <source>O Cupom está CANCELADO na SEFAZ e no sistema não. Será feita a atualização da situação no sistema.</source>
        <translation>El Cupón está CANCELADO en la SEFAZ y en el sistema no. Se actualizará la situación en el sistema.</translation>
    </message>
    <message>
        <source>Documento Não encontrado. Cupom foi ANULADA</source>
        <translation>Documento No encontrado. El Cupón fue ANULADO</translation>
    </message>
    <message>
        <source>Cancelando </source>
        <translation>Cancelando </translation>
    </message>
    <message>
        <source>Fechamento de caixa já realizado.</source>
        <translation>Cierre de caja ya realizado.</translation>
    </message>
    <message>
        <source>   Evento Registrado e Vinculado a </source>
        <translation>   Evento Registrado y Vinculado a la </translation>
    </message>
    <message>
        <source>Ocorreu um erro durante o cancelamento do Cupom! </source>
        <translation>¡Ocurrió un error durante la cancelación del Cupón! </translation>
    </message>
    <message>
        <source>Atenção! Somente é permitido cancelar uma nota fiscal de consumidor eletrônica na situação &quot;Autorizada&quot;!</source>
        <translation>¡Atención! ¡Solo se permite cancelar una nota fiscal de consumidor electrónica en la situación &quot;Autorizada&quot;!</translation>
    </message>
    <message>
        <source>   Descartando </source>
        <translation>   Descartando </translation>
    </message>
    <message>
        <source>Problemas ao descartar no Manager e-Doc! </source>
        <translation>¡Problemas al descartar en el Manager e-Doc! </translation>
    </message>
    <message>
        <source>Ocorreu o seguinte erro ao gravar o XML de retorno: </source>
        <translation>Ocurrió el siguiente error al grabar el XML de respuesta: </translation>
    </message>
    <message>
        <source>Erro ao buscar a Data Servidor</source>
        <translation>Error al buscar la Fecha del Servidor</translation>
    </message>
    <message>
        <source>Não foi possível abrir o PDF do documento %1.</source>
        <translation>No fue posible abrir el PDF del documento %1.</translation>
    </message>
    <message>
        <source>Não foi possível imprimir o PDF do documento %1.</source>
        <translation>No fue posible imprimir el PDF del documento %1.</translation>
    </message>
    <message>
        <source>  Imprimindo...</source>
        <translation>  Imprimiendo...</translation>
    </message>
    <message>
        <source>  Gerando PDF...</source>
        <translation>  Generando PDF...</translation>
    </message>
    <message>
        <source>Enviando e-mail...</source>
        <translation>Enviando e-mail...</translation>
    </message>
    <message>
        <source>Não existe chave gerada para recuperar o xml.</source>
        <translation>No existe clave generada para recuperar el xml.</translation>
    </message>
    <message>
        <source>Recuperando o xml...</source>
        <translation>Recuperando el xml...</translation>
    </message>
    <message>
        <source>Não foi possível gravar o arquivo %1.</source>
        <translation>No fue posible grabar el archivo %1.</translation>
    </message>
    <message>
        <source>   Arquivo xml gerado em: </source>
        <translation>   Archivo xml generado en: </translation>
    </message>
    <message>
        <source>Deseja visualizar o arquivo XML referente ao cupom nº </source>
        <translation>¿Desea visualizar el archivo XML del cupón nº </translation>
    </message>
    <message>
        <source>  Não foi possível recuperar o xml.</source>
        <translation>  No fue posible recuperar el xml.</translation>
    </message>
    <message>
        <source>Consultando Status do Serviço...</source>
        <translation>Consultando Estado del Servicio...</translation>
    </message>
    <message>
        <source>Problemas ao alterar Modo!</source>
        <translation>¡Problemas al cambiar el Modo!</translation>
    </message>
    <message>
        <source>Modo de Emissão alterado com sucesso para </source>
        <translation>Modo de Emisión cambiado con éxito a </translation>
    </message>
    <message>
        <source>Modo de Emissão alterado com sucesso para Contingência </source>
        <translation>Modo de Emisión cambiado con éxito a Contingencia </translation>
    </message>
    <message>
        <source>Início do Envio da CFe ao SAT</source>
        <translation>Inicio del Envío del CF-e al SAT</translation>
    </message>
    <message>
        <source>   Aguardando retorno do SAT...</source>
        <translation>   Esperando respuesta del SAT...</translation>
    </message>
    <message>
        <source>   Processando retorno do SAT...</source>
        <translation>   Procesando respuesta del SAT...</translation>
    </message>
    <message>
        <source>   Autorizado o uso da CFe</source>
        <translation>   Autorizado el uso del CF-e</translation>
    </message>
    <message>
        <source>Término do Envio da CFe ao SAT</source>
        <translation>Fin del Envío del CF-e al SAT</translation>
    </message>
    <message>
        <source>Atenção! Somente é permitido cancelar um CFe-SAT na situação &quot;Autorizada&quot;!</source>
        <translation>¡Atención! ¡Solo se permite cancelar un CF-e SAT en la situación &quot;Autorizada&quot;!</translation>
    </message>
    <message>
        <source>Atenção! Os Códigos de Meio de Pagamento (16, 17, 18 e 19) só estarão válidos a partir do dia </source>
        <translation>¡Atención! Los Códigos de Medio de Pago (16, 17, 18 y 19) solo serán válidos a partir del día </translation>
    </message>
    <message>
        <source> para o ambiente de </source>
        <translation> para el ambiente de </translation>
    </message>
    <message>
        <source>Atenção! Host não configurado!</source>
        <translation>¡Atención! ¡Host no configurado!</translation>
    </message>
    <message>
        <source>Atenção! Porta não configurada!</source>
        <translation>¡Atención! ¡Puerto no configurado!</translation>
    </message>
    <message>
        <source>Atenção! Grupo não configurado!</source>
        <translation>¡Atención! ¡Grupo no configurado!</translation>
    </message>
    <message>
        <source>Atenção! Usuario não configurado!</source>
        <translation>¡Atención! ¡Usuario no configurado!</translation>
    </message>
    <message>
        <source>Atenção! Senha não configurada!</source>
        <translation>¡Atención! ¡Contraseña no configurada!</translation>
    </message>
    <message>
        <source>Atenção! Delimitador não configurado!</source>
        <translation>¡Atención! ¡Delimitador no configurado!</translation>
    </message>
</context>
<context>
    <name>U_AverbacaoSeguro</name>
    <message>
        <source>A resposta da averbação não é um XML válido.</source>
        <translation type="vanished">La respuesta de la averbación no es un XML válido.</translation>
    </message>
    <message>
        <source>A resposta da averbação não tem o elemento %1.</source>
        <translation type="vanished">La respuesta de la averbación no tiene el elemento %1.</translation>
    </message>
</context>
<context>
    <name>WS_CEP</name>
    <message>
        <source>O endereço do serviço de CEP (ORVIK_CEP_HOST) não está configurado.</source>
        <translation type="vanished">La dirección del servicio de CEP (ORVIK_CEP_HOST) no está configurada.</translation>
    </message>
</context>
<context>
    <name>ImpressaoFormulario</name>
    <message>
        <source>Problemas ao setar a situação da Nota para Impressa! <byte value="xd"/></source>
        <translation>¡Problemas al marcar la situación de la Nota como Impresa! <byte value="xd"/></translation>
    </message>
    <message>
        <source>Atenção! Selecione uma nota para prosseguir! </source>
        <translation>¡Atención! ¡Seleccione una nota para proseguir! </translation>
    </message>
    <message>
        <source>Atenção! Envio não permitido, selecione no máximo 50 Notas</source>
        <translation>¡Atención! Envío no permitido, seleccione como máximo 50 Notas</translation>
    </message>
    <message>
        <source>Atenção! Somente é permitido imprimir Notas em Digitação!</source>
        <translation>¡Atención! ¡Solo se permite imprimir Notas en Digitación!</translation>
    </message>
    <message>
        <source>Layout não cadastrado na Categoria %1! Por favor, verifique!</source>
        <translation>¡Diseño no registrado en la Categoría %1! ¡Por favor, verifique!</translation>
    </message>
</context>
<context>
    <name>MalaDireta</name>
    <message>
        <source>Não foi possível abrir o documento %1: %2</source>
        <translation>No fue posible abrir el documento %1: %2</translation>
    </message>
    <message>
        <source>O modelo %1 não é um documento ODT ou DOCX.</source>
        <translation>El modelo %1 no es un documento ODT o DOCX.</translation>
    </message>
    <message>
        <source>A parte %1 do modelo não é um XML válido.</source>
        <translation>La parte %1 del modelo no es un XML válido.</translation>
    </message>
    <message>
        <source>Não foi possível gravar o documento %1.</source>
        <translation>No fue posible grabar el documento %1.</translation>
    </message>
    <message>
        <source>Não foi possível gravar o documento %1: %2</source>
        <translation>No fue posible grabar el documento %1: %2</translation>
    </message>
</context>
<context>
    <name>ModeloRelatorio</name>
    <message>
        <source>Modelo de relatório inválido: %1</source>
        <translation>Modelo de informe inválido: %1</translation>
    </message>
    <message>
        <source>o atributo %1 de &lt;%2&gt; não é um número (%3)</source>
        <translation>el atributo %1 de &lt;%2&gt; no es un número (%3)</translation>
    </message>
    <message>
        <source>os dados &quot;%1&quot; de &lt;%2&gt; não são oferecidos</source>
        <translation>los datos &quot;%1&quot; de &lt;%2&gt; no se ofrecen</translation>
    </message>
    <message>
        <source>elemento &lt;%1&gt; desconhecido em &lt;%2&gt;</source>
        <translation>elemento &lt;%1&gt; desconocido en &lt;%2&gt;</translation>
    </message>
    <message>
        <source>tamanho de página %1 desconhecido</source>
        <translation>tamaño de página %1 desconocido</translation>
    </message>
    <message>
        <source>as margens são quatro números: esquerda, topo, direita, base</source>
        <translation>los márgenes son cuatro números: izquierda, arriba, derecha, abajo</translation>
    </message>
    <message>
        <source>tipo de banda &quot;%1&quot; desconhecido</source>
        <translation>tipo de banda &quot;%1&quot; desconocido</translation>
    </message>
    <message>
        <source>elemento &lt;%1&gt; desconhecido em &lt;grupo&gt;</source>
        <translation>elemento &lt;%1&gt; desconocido en &lt;grupo&gt;</translation>
    </message>
    <message>
        <source>tipo de dado do sistema &quot;%1&quot; desconhecido</source>
        <translation>tipo de dato del sistema &quot;%1&quot; desconocido</translation>
    </message>
    <message>
        <source>código de barras &quot;%1&quot; desconhecido</source>
        <translation>código de barras &quot;%1&quot; desconocido</translation>
    </message>
    <message>
        <source>elemento &lt;%1&gt; desconhecido em &lt;subrelatorio&gt;</source>
        <translation>elemento &lt;%1&gt; desconocido en &lt;subrelatorio&gt;</translation>
    </message>
    <message>
        <source>elemento &lt;%1&gt; desconhecido na banda</source>
        <translation>elemento &lt;%1&gt; desconocido en la banda</translation>
    </message>
    <message>
        <source>%1 (linha %2, coluna %3)</source>
        <translation>%1 (línea %2, columna %3)</translation>
    </message>
    <message>
        <source>o elemento principal deve ser &lt;relatorio&gt;, não &lt;%1&gt;</source>
        <translation>el elemento principal debe ser &lt;relatorio&gt;, no &lt;%1&gt;</translation>
    </message>
</context>
<context>
    <name>PlataformaImpressao</name>
    <message>
        <source>Não foi possível iniciar o OpenOffice.<byte value="xd"/>
Verifique se este software está instalado!</source>
        <translation>No fue posible iniciar el OpenOffice.<byte value="xd"/>
Verifique si este software está instalado!</translation>
    </message>
    <message>
        <source>Não foi possível converter o documento %1.</source>
        <translation>No fue posible convertir el documento %1.</translation>
    </message>
    <message>
        <source>Nenhuma impressora instalada.</source>
        <translation>Ninguna impresora instalada.</translation>
    </message>
    <message>
        <source>A impressora %1 recusou o documento: %2</source>
        <translation>La impresora %1 rechazó el documento: %2</translation>
    </message>
    <message>
        <source>O formulário %1 não existe na impressora %2.</source>
        <translation>El formulario %1 no existe en la impresora %2.</translation>
    </message>
</context>
<context>
    <name>TCF_ImprimeDocumento</name>
    <message>
        <source>Impressão de Documentos</source>
        <translation>Impresión de Documentos</translation>
    </message>
    <message>
        <source>Documento</source>
        <translation>Documento</translation>
    </message>
    <message>
        <source>Parâmetros</source>
        <translation>Parámetros</translation>
    </message>
</context>
<context>
    <name>TF_DesignerModelo</name>
    <message>
        <source>Gerador de Relatórios</source>
        <translation>Generador de Informes</translation>
    </message>
    <message>
        <source>&amp;Visualiza</source>
        <translation>&amp;Visualiza</translation>
    </message>
    <message>
        <source>Visualiza o relatório com os dados</source>
        <translation>Visualiza el informe con los datos</translation>
    </message>
    <message>
        <source>&amp;Sair</source>
        <translation>&amp;Salir</translation>
    </message>
    <message>
        <source>Fecha o gerador</source>
        <translation>Cierra el generador</translation>
    </message>
    <message>
        <source>Deseja salvar as alterações?</source>
        <translation>¿Desea guardar los cambios?</translation>
    </message>
</context>
<context>
    <name>TF_ImprimeDocumento</name>
    <message>
        <source>Atenção! Documento não localizado. Por favor verifique.</source>
        <translation>¡Atención! Documento no localizado. Por favor verifique.</translation>
    </message>
    <message>
        <source>Pressione Ctrl+ENTER para adicionar itens</source>
        <translation>Presione Ctrl+ENTER para agregar ítems</translation>
    </message>
    <message>
        <source>Informe um modelo antes !!!</source>
        <translation>¡¡¡Informe un modelo antes!!!</translation>
    </message>
    <message>
        <source>.:: Advertência ::.</source>
        <translation>.:: Advertencia ::.</translation>
    </message>
    <message>
        <source>Problemas ao buscar o modelo. Verifique o cadastro de modelos!</source>
        <translation>Problemas al buscar el modelo. ¡Verifique el registro de modelos!</translation>
    </message>
    <message>
        <source>Não existe nenhum Software necessário para visualizar o documento!<byte value="xd"/>Verifique a instalação do Microsoft Office ou OpenOffice</source>
        <translation>¡No existe ningún software necesario para visualizar el documento!<byte value="xd"/>Verifique la instalación de Microsoft Office u OpenOffice</translation>
    </message>
    <message>
        <source>Não foi possível gravar o modelo %1.</source>
        <translation>No fue posible grabar el modelo %1.</translation>
    </message>
    <message>
        <source>Não foi possível acessar o modelo do OpenOffice.<byte value="xd"/>
Verifique se existe layout do modelo cadastrado ou se o mesmo não está sendo visualizado!</source>
        <translation>No fue posible acceder al modelo del OpenOffice.<byte value="xd"/>
¡Verifique si existe el diseño del modelo registrado o si no está siendo visualizado!</translation>
    </message>
    <message>
        <source>Processo Concluído!</source>
        <translation>¡Proceso Concluido!</translation>
    </message>
    <message>
        <source>.:: Aviso ::.</source>
        <translation>.:: Aviso ::.</translation>
    </message>
</context>
<context>
    <name>TF_LayoutNotaFiscal</name>
    <message>
        <source>Layout Nota Fiscal</source>
        <translation>Diseño Nota Fiscal</translation>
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
        <source>OpenPrinter() failed.</source>
        <translation>OpenPrinter() failed.</translation>
    </message>
    <message>
        <source>Falha no GetPrinter!</source>
        <translation>¡Falla en GetPrinter!</translation>
    </message>
</context>
<context>
    <name>TF_LayoutNotaFiscalDetalhe</name>
    <message>
        <source>Detalhes Layout Nota Fiscal</source>
        <translation>Detalles Diseño Nota Fiscal</translation>
    </message>
    <message>
        <source>A&amp;brir Arquivo</source>
        <translation>A&amp;brir Archivo</translation>
    </message>
    <message>
        <source>Abre o gerador do layout</source>
        <translation>Abre el generador del diseño</translation>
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
        <source>É necessário preencher o campo Descrição! Por favor, verifique!</source>
        <translation>¡Es necesario completar el campo Descripción! ¡Por favor, verifique!</translation>
    </message>
</context>
<context>
    <name>TCF_eDocCancelamento</name>
    <message>
        <source>Cancelamento</source>
        <translation>Cancelación</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;Aceptar</translation>
    </message>
    <message>
        <source>Confirma os dados</source>
        <translation>Confirma los datos</translation>
    </message>
    <message>
        <source>Fecha a tela</source>
        <translation>Cierra la pantalla</translation>
    </message>
    <message>
        <source>Justificativa</source>
        <translation>Justificación</translation>
    </message>
    <message>
        <source>Motivo</source>
        <translation>Motivo</translation>
    </message>
    <message>
        <source>Desistência da Venda</source>
        <translation>Desistimiento de la Venta</translation>
    </message>
    <message>
        <source>Novo Faturamento</source>
        <translation>Nueva Facturación</translation>
    </message>
    <message>
        <source>Recepção Física</source>
        <translation>Recepción Física</translation>
    </message>
    <message>
        <source>Pedido Destino</source>
        <translation>Pedido Destino</translation>
    </message>
    <message>
        <source>Transferir Expedição</source>
        <translation>Transferir Expedición</translation>
    </message>
    <message>
        <source>Transferir Expedição do Pedido Origem para o Pedido Destino</source>
        <translation>Transferir la Expedición del Pedido Origen al Pedido Destino</translation>
    </message>
    <message>
        <source>Realizou Transferência dos Produtos Expedidos</source>
        <translation>Realizó la Transferencia de los Productos Expedidos</translation>
    </message>
    <message>
        <source> Documentos com Leitor </source>
        <translation> Documentos con Lector </translation>
    </message>
    <message>
        <source>Documento</source>
        <translation>Documento</translation>
    </message>
    <message>
        <source>Transferência Expedição</source>
        <translation>Transferencia Expedición</translation>
    </message>
    <message>
        <source>Transferir</source>
        <translation>Transferir</translation>
    </message>
</context>
<context>
    <name>TF_eDocCancelamento</name>
    <message>
        <source>A justificativa deve conter no máximo 255 caracteres!</source>
        <translation>¡La justificación debe tener como máximo 255 caracteres!</translation>
    </message>
    <message>
        <source>A justificativa deve conter mais de 15 caracteres!</source>
        <translation>¡La justificación debe contener más de 15 caracteres!</translation>
    </message>
    <message>
        <source>Documento Nº %1, não será possível cancelar a Nota porque a Recepção Física informada não foi Encerrado! Por favor, verifique!</source>
        <translation>Documento Nº %1, no será posible cancelar la Nota porque la Recepción Física informada no fue Cerrada! ¡Por favor, verifique!</translation>
    </message>
    <message>
        <source>Não é possível cancelar a Nota porque a Recepção Física informada não foi Encerrado! Por favor, verifique!</source>
        <translation>¡No es posible cancelar la Nota porque la Recepción Física informada no fue Cerrada! ¡Por favor, verifique!</translation>
    </message>
    <message>
        <source>O Pedido de Destino informado não pode ser o mesmo que o Pedido Origem! </source>
        <translation>¡El Pedido de Destino informado no puede ser el mismo que el Pedido Origen! </translation>
    </message>
    <message>
        <source>Não é possível cancelar a Nota porque o Pedido informado já esta expedido! Por favor, verifique!</source>
        <translation>¡No es posible cancelar la Nota porque el Pedido informado ya está expedido! ¡Por favor, verifique!</translation>
    </message>
    <message>
        <source>Não é possível cancelar a Nota porque o Pedido informado não é valido, não possui Romaneio ou não está na situação de Aprovado! Por favor, verifique!</source>
        <translation>¡No es posible cancelar la Nota porque el Pedido informado no es válido, no tiene Romaneo o no está en la situación de Aprobado! ¡Por favor, verifique!</translation>
    </message>
    <message>
        <source>Não é possível cancelar a Nota porque o Pedido informado possui Romaneio Expedido! Por favor, verifique!</source>
        <translation>¡No es posible cancelar la Nota porque el Pedido informado tiene Romaneo Expedido! ¡Por favor, verifique!</translation>
    </message>
    <message>
        <source>Não é possível cancelar a Nota porque o Pedido informado possui expedição! Por favor, verifique!</source>
        <translation>¡No es posible cancelar la Nota porque el Pedido informado tiene expedición! ¡Por favor, verifique!</translation>
    </message>
    <message>
        <source>O Pedido de Destino informado possui itens de Composição ou Similares e será obrigado a fazer a transferência de produtos Expedidos manualmente!</source>
        <translation>¡El Pedido de Destino informado tiene ítems de Composición o Similares y será obligatorio hacer la transferencia de productos Expedidos manualmente!</translation>
    </message>
    <message>
        <source>ATENÇÃO!</source>
        <translation>¡ATENCIÓN!</translation>
    </message>
    <message>
        <source>Não é possível prosseguir com o Cancelamento porque restaram itens da expedição pra serem transferidos para o Pedido de Destino! Por favor, clique novamente em </source>
        <translation>¡No es posible proseguir con la Cancelación porque quedaron ítems de la expedición para ser transferidos al Pedido de Destino! Por favor, haga clic nuevamente en </translation>
    </message>
    <message>
        <source>Transferência Expedição.</source>
        <translation>Transferencia Expedición.</translation>
    </message>
    <message>
        <source>Transferência Concluída</source>
        <translation>Transferencia Concluida</translation>
    </message>
    <message>
        <source>ATENÇÃO! Informe o Motivo do Cancelamento. Por favor verifique!</source>
        <translation>¡ATENCIÓN! Informe el Motivo de la Cancelación. ¡Por favor verifique!</translation>
    </message>
    <message>
        <source>Para o motivo "Desistência da Venda" é obrigatório informar uma Recepção Física encerrada para Documento Nº %1,</source>
        <translation>Para el motivo "Desistimiento de la Venta" es obligatorio informar una Recepción Física cerrada para el Documento Nº %1,</translation>
    </message>
    <message>
        <source> e a mesma se encontra sem preenchimento! Por favor, verifique!</source>
        <translation> ¡y la misma se encuentra sin completar! ¡Por favor, verifique!</translation>
    </message>
    <message>
        <source>Para o motivo "Novo Faturamento" é obrigatório informar um Pedido de Destino para Documento Nº %1,</source>
        <translation>Para el motivo "Nueva Facturación" es obligatorio informar un Pedido de Destino para el Documento Nº %1,</translation>
    </message>
    <message>
        <source> e o mesmo se encontra sem preenchimento! Por favor, verifique!</source>
        <translation> ¡y el mismo se encuentra sin completar! ¡Por favor, verifique!</translation>
    </message>
    <message>
        <source>ATENÇÃO! Para o motivo "Desistência da Venda" é obrigatório informar uma Recepção Física encerrada e a mesma se encontra sem preenchimento! Por favor, verifique!</source>
        <translation>¡ATENCIÓN! Para el motivo "Desistimiento de la Venta" es obligatorio informar una Recepción Física cerrada y la misma se encuentra sin completar! ¡Por favor, verifique!</translation>
    </message>
    <message>
        <source>ATENÇÃO! Para o motivo "Novo Faturamento" é obrigatório informar uma Pedido de Destino e o mesmo se encontra sem preenchimento! Por favor, verifique!</source>
        <translation>¡ATENCIÓN! Para el motivo "Nueva Facturación" es obligatorio informar un Pedido de Destino y el mismo se encuentra sin completar! ¡Por favor, verifique!</translation>
    </message>
</context>
<context>
    <name>TF_eDocObservacao</name>
    <message>
        <source>Observações</source>
        <translation>Observaciones</translation>
    </message>
    <message>
        <source>Atenção! Existe mais de uma %1 selecionada. Esta observação será aplicada em todas %2 selecionadas.</source>
        <translation>¡Atención! Existe más de una %1 seleccionada. Esta observación será aplicada en todas las %2 seleccionadas.</translation>
    </message>
    <message>
        <source>Cofirma a operação?</source>
        <translation>¿Confirma la operación?</translation>
    </message>
    <message>
        <source>Atenção</source>
        <translation>Atención</translation>
    </message>
    <message>
        <source>Problemas ao gravar Observações!</source>
        <translation>¡Problemas al grabar Observaciones!</translation>
    </message>
</context>
<context>
    <name>TF_eDocSetaChaveNFSe</name>
    <message>
        <source>A configuração %1 do banco NFS-e do Gerenciador e-Doc não está informada.</source>
        <translation>La configuración %1 de la base NFS-e del Gestor e-Doc no está informada.</translation>
    </message>
    <message>
        <source>Informe Chave NFSe</source>
        <translation>Informe Clave NFSe</translation>
    </message>
    <message>
        <source>NFSe</source>
        <translation>NFSe</translation>
    </message>
    <message>
        <source>Informe Chave Consultada na Prefeitura</source>
        <translation>Informe la Clave Consultada en la Municipalidad</translation>
    </message>
    <message>
        <source>É necessário informar manualmente a chave da nota consultada na prefeitura. Porque por algum motivo a prefeitura não retornou essa chave da nota que é composta por 8 letras separadas por um hifen, por exemplo: ABCD-XYZW</source>
        <translation>Es necesario informar manualmente la clave de la nota consultada en la municipalidad, porque por algún motivo la municipalidad no devolvió esa clave de la nota, que se compone de 8 letras separadas por un guion, por ejemplo: ABCD-XYZW</translation>
    </message>
    <message>
        <source>Informe a chave!</source>
        <translation>¡Informe la clave!</translation>
    </message>
    <message>
        <source>O usuário não possui permissão para alterar registros.</source>
        <translation>El usuario no tiene permiso para modificar registros.</translation>
    </message>
    <message>
        <source>A configuração %1 deve conter sete dígitos.</source>
        <translation>La configuración %1 debe contener siete dígitos.</translation>
    </message>
    <message>
        <source>Nenhuma NFS-e rejeitada encontrada para este número!</source>
        <translation>¡Ninguna NFS-e rechazada encontrada para este número!</translation>
    </message>
    <message>
        <source>Ok, chave aplicada!</source>
        <translation>¡Ok, clave aplicada!</translation>
    </message>
</context>
<context>
    <name>TF_eDocValidaNumeroNota</name>
    <message>
        <source>Formulário de Confirmação</source>
        <translation>Formulario de Confirmación</translation>
    </message>
    <message>
        <source>Informe o Número da Nota</source>
        <translation>Informe el Número de la Nota</translation>
    </message>
    <message>
        <source>Número</source>
        <translation>Número</translation>
    </message>
    <message>
        <source>É necessário informar o número da Nota!</source>
        <translation>¡Es necesario informar el número de la Nota!</translation>
    </message>
    <message>
        <source>'%1' não é um número válido.</source>
        <translation>'%1' no es un número válido.</translation>
    </message>
    <message>
        <source>O Número de Documento informado (</source>
        <translation>El Número de Documento informado (</translation>
    </message>
    <message>
        <source>) não corresponde com a Sequencia correta de Numeração das Notas (</source>
        <translation>) no corresponde con la Secuencia correcta de Numeración de las Notas (</translation>
    </message>
    <message>
        <source>). Por favor, verifique!</source>
        <translation>). ¡Por favor, verifique!</translation>
    </message>
</context>
<context>
    <name>TF_eDoc_Impressao_Comprovantes</name>
    <message>
        <source>Impressão Comprovantes</source>
        <translation>Impresión Comprobantes</translation>
    </message>
    <message>
        <source>Im&amp;prime</source>
        <translation>Im&amp;prime</translation>
    </message>
    <message>
        <source>Comprovante de Entrega</source>
        <translation>Comprobante de Entrega</translation>
    </message>
    <message>
        <source>Relação de Canhotos</source>
        <translation>Relación de Talones</translation>
    </message>
    <message>
        <source>Não foi selecionado uma opção para impressão!</source>
        <translation>¡No fue seleccionada una opción para impresión!</translation>
    </message>
</context>
<context>
    <name>TeDocNFSe</name>
    <message>
        <source>NFSe não encontrada no Manager e-Doc! CNPJ </source>
        <translation>¡NFS-e no encontrada en el Manager e-Doc! CNPJ </translation>
    </message>
    <message>
        <source>Código Integração: </source>
        <translation>Código Integración: </translation>
    </message>
    <message>
        <source>Problemas ao descartar NFse do Manager e-Doc!</source>
        <translation>¡Problemas al descartar la NFS-e del Manager e-Doc!</translation>
    </message>
    <message>
        <source>Montando lote de envio NFSe...</source>
        <translation>Armando lote de envío NFS-e...</translation>
    </message>
    <message>
        <source>NFSe </source>
        <translation>NFS-e </translation>
    </message>
    <message>
        <source> adicionada ao lote.</source>
        <translation> agregada al lote.</translation>
    </message>
    <message>
        <source>Enviando Lote...aguardando retorno...</source>
        <translation>Enviando Lote...esperando respuesta...</translation>
    </message>
    <message>
        <source>Resolvendo...</source>
        <translation>Resolviendo...</translation>
    </message>
    <message>
        <source>Consultando primeira tentativa...</source>
        <translation>Consultando primer intento...</translation>
    </message>
    <message>
        <source>  NFSe não localizada...</source>
        <translation>  NFS-e no encontrada...</translation>
    </message>
    <message>
        <source>Consultando segunda tentativa......</source>
        <translation>Consultando segundo intento......</translation>
    </message>
    <message>
        <source>Resolvendo NFSe...</source>
        <translation>Resolviendo NFS-e...</translation>
    </message>
    <message>
        <source>  NFSe não localizada, envie-a novamente...</source>
        <translation>  NFS-e no encontrada, envíela nuevamente...</translation>
    </message>
    <message>
        <source>Deseja reenviar o email da NFS-e?</source>
        <translation>¿Desea reenviar el correo de la NFS-e?</translation>
    </message>
    <message>
        <source>Para a(s) NFSe(s) </source>
        <translation>Para la(s) NFS-e(s) </translation>
    </message>
    <message>
        <source> selecionada(s) não é permitido envio de email! Somente é permitido enviar e-mail de NFSes Autorizadas ou Canceladas! </source>
        <translation> seleccionada(s) no se permite el envío de correo! ¡Solo se permite enviar correo de NFS-e Autorizadas o Canceladas! </translation>
    </message>
    <message>
        <source>Atenção! Selecione uma NFS-e para prosseguir! </source>
        <translation>¡Atención! ¡Seleccione una NFS-e para continuar! </translation>
    </message>
    <message>
        <source>Envio de Nota de Serviço Eletronica - </source>
        <translation>Envío de Nota de Servicio Electrónica - </translation>
    </message>
    <message>
        <source>Segue em anexo o XML e o PDF da Nota de Servico Eletronica, numero documento: </source>
        <translation>Se adjuntan el XML y el PDF de la Nota de Servicio Electrónica, número de documento: </translation>
    </message>
    <message>
        <source>Configurando envio de email...</source>
        <translation>Configurando envío de correo...</translation>
    </message>
    <message>
        <source>Carregando parâmetros...</source>
        <translation>Cargando parámetros...</translation>
    </message>
    <message>
        <source>Não existe email cadastrado para destinatário: </source>
        <translation>No existe correo registrado para el destinatario: </translation>
    </message>
    <message>
        <source>, nota :</source>
        <translation>, nota :</translation>
    </message>
    <message>
        <source>Enviando email...</source>
        <translation>Enviando correo...</translation>
    </message>
    <message>
        <source>Recuperando retorno...</source>
        <translation>Recuperando respuesta...</translation>
    </message>
    <message>
        <source>! Nota: </source>
        <translation>! Nota: </translation>
    </message>
    <message>
        <source> ! Destinatário :</source>
        <translation> ! Destinatario :</translation>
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
        <translation>Ningún documento electrónico (Propio) a ser gestionado</translation>
    </message>
    <message>
        <source>Nenhum documento eletrônico a ser gerenciado</source>
        <translation>Ningún documento electrónico a ser gestionado</translation>
    </message>
    <message>
        <source>Atenção! Selecione um CTe para prosseguir! </source>
        <translation>¡Atención! ¡Seleccione un CT-e para continuar! </translation>
    </message>
    <message>
        <source>Atenção! Somente é permitido enviar CTe fechado e em Digitação!&#xd;Utilize o botão resolver caso tenha CTe em Processamento.</source>
        <translation>¡Atención! ¡Solo se permite enviar CT-e cerrado y en Digitación!&#xd;Utilice el botón resolver si tiene CT-e en Procesamiento.</translation>
    </message>
    <message>
        <source>Atenção! Somente é permitido resolver CTe em Processamento!&#xd;Utilize o botão enviar caso tenha CTe em Digitação.</source>
        <translation>¡Atención! ¡Solo se permite resolver CT-e en Procesamiento!&#xd;Utilice el botón enviar si tiene CT-e en Digitación.</translation>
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
        <translation>¡Atención! ¡El(Los) CT-e tiene(n) NF-e que aún no fueron Autorizadas!&#xd;Verifique: &#xd;</translation>
    </message>
    <message>
        <source>Atenção! Informe o motivo da Contingência para prosseguir! </source>
        <translation>¡Atención! ¡Informe el motivo de la Contingencia para continuar! </translation>
    </message>
    <message>
        <source>Atenção! Operação não permitida!&#xd;    O ducumento CT-e está com numeração&#xd;      automática ativa no ManagerEdoc.</source>
        <translation>¡Atención! ¡Operación no permitida!&#xd;    El documento CT-e tiene numeración&#xd;      automática activa en el ManagerEdoc.</translation>
    </message>
    <message>
        <source>Montando lote de envio CTe...</source>
        <translation>Armando lote de envío CT-e...</translation>
    </message>
    <message>
        <source> adicionado ao lote.</source>
        <translation> agregado al lote.</translation>
    </message>
    <message>
        <source>Enviando Lote...aguardando retorno da SEFAZ</source>
        <translation>Enviando Lote...esperando respuesta de la SEFAZ</translation>
    </message>
    <message>
        <source> enviado a SEFAZ.</source>
        <translation> enviado a la SEFAZ.</translation>
    </message>
    <message>
        <source> aguardando retorno da SEFAZ</source>
        <translation> esperando respuesta de la SEFAZ</translation>
    </message>
    <message>
        <source>O XML do CTe </source>
        <translation>El XML del CT-e </translation>
    </message>
    <message>
        <source> não foi armazenado: </source>
        <translation> no fue almacenado: </translation>
    </message>
    <message>
        <source>Problemas ao setar o XML no CTe!&#xd;</source>
        <translation>¡Problemas al registrar el XML en el CT-e!&#xd;</translation>
    </message>
    <message>
        <source>Problemas ao setar a CTe em processamento&#xd;</source>
        <translation>Problemas al poner el CT-e en procesamiento&#xd;</translation>
    </message>
    <message>
        <source>Problemas ao setar a CTe em digitação&#xd;</source>
        <translation>Problemas al poner el CT-e en digitación&#xd;</translation>
    </message>
    <message>
        <source>Problemas ao setar a CTe para Autorizada&#xd;</source>
        <translation>Problemas al poner el CT-e como Autorizado&#xd;</translation>
    </message>
    <message>
        <source>Problemas ao setar a forma de Emissão do CTe! </source>
        <translation>¡Problemas al registrar la forma de Emisión del CT-e! </translation>
    </message>
    <message>
        <source>CTe: </source>
        <translation>CT-e: </translation>
    </message>
    <message>
        <source> : Resultado: </source>
        <translation> : Resultado: </translation>
    </message>
    <message>
        <source>Atenção! Somente é possível utilizar o Resolve no modo Normal!</source>
        <translation>¡Atención! ¡Solo es posible utilizar el Resolver en el modo Normal!</translation>
    </message>
    <message>
        <source>Consultando CTe ...</source>
        <translation>Consultando CT-e ...</translation>
    </message>
    <message>
        <source>Setando parâmetros ...</source>
        <translation>Configurando parámetros ...</translation>
    </message>
    <message>
        <source>Resolvendo CTe...</source>
        <translation>Resolviendo CT-e...</translation>
    </message>
    <message>
        <source>CTe Resolvido, faça as correções e transmita novamente</source>
        <translation>CT-e Resuelto, haga las correcciones y transmita nuevamente</translation>
    </message>
    <message>
        <source>Processando retorno...</source>
        <translation>Procesando respuesta...</translation>
    </message>
    <message>
        <source>Problemas ao descartar CTe do Manager e-Doc!</source>
        <translation>¡Problemas al descartar el CT-e del Manager e-Doc!</translation>
    </message>
    <message>
        <source>Solicitando alteração de modo ...</source>
        <translation>Solicitando cambio de modo ...</translation>
    </message>
    <message>
        <source>recuperando retorno ...</source>
        <translation>recuperando respuesta ...</translation>
    </message>
    <message>
        <source>Modo de Emissão alterado com sucesso para </source>
        <translation>Modo de Emisión cambiado con éxito a </translation>
    </message>
    <message>
        <source>Modo de Emissão alterado com sucesso para Contingência </source>
        <translation>Modo de Emisión cambiado con éxito a Contingencia </translation>
    </message>
    <message>
        <source>Informe o Motivo da Contingência.</source>
        <translation>Informe el Motivo de la Contingencia.</translation>
    </message>
    <message>
        <source>Problemas ao alterar Modo! Verifique a mensagem em vermelho no campo Progresso!&#xd;</source>
        <translation>¡Problemas al cambiar el Modo! ¡Verifique el mensaje en rojo en el campo Progreso!&#xd;</translation>
    </message>
    <message>
        <source>Atenção! Falha de comunicação com o Manager eDoc! Verifique se ele está ativo.</source>
        <translation>¡Atención! ¡Falla de comunicación con el Manager eDoc! Verifique si está activo.</translation>
    </message>
    <message>
        <source>Consultando Status do Serviço...</source>
        <translation>Consultando Estado del Servicio...</translation>
    </message>
    <message>
        <source>Atenção! Selecione uma CTe para prosseguir! </source>
        <translation>¡Atención! ¡Seleccione un CT-e para continuar! </translation>
    </message>
    <message>
        <source>Deseja realmente Cancelar esta(s) CTe(s)?</source>
        <translation>¿Desea realmente Cancelar este(os) CT-e?</translation>
    </message>
    <message>
        <source>Não é permitido o cancelamento da(s) CTe(s) </source>
        <translation>No se permite la cancelación del(de los) CT-e </translation>
    </message>
    <message>
        <source> pois somente é permitido o cancelamento de CTe Autorizadas! </source>
        <translation> pues solo se permite la cancelación de CT-e Autorizados! </translation>
    </message>
    <message>
        <source>Atenção! Para prosseguir altere o modo de emissão para SCAN, pois existe CTe selecionada transmitida em Contigência SCAN </source>
        <translation>¡Atención! Para continuar cambie el modo de emisión a SCAN, pues hay CT-e seleccionado transmitido en Contingencia SCAN </translation>
    </message>
    <message>
        <source>Atenção! Somente é permitido cancelar uma CTe na situação &quot;Autorizada&quot;!</source>
        <translation>¡Atención! ¡Solo se permite cancelar un CT-e en la situación &quot;Autorizada&quot;!</translation>
    </message>
    <message>
        <source>Atenção! O CTe não poderá ser cancelado pois está ligado a um MDFe que está com a situação </source>
        <translation>¡Atención! El CT-e no podrá ser cancelado pues está vinculado a un MDF-e que está en la situación </translation>
    </message>
    <message>
        <source>Atenção! O CTe não poderá ser cancelado pois existe titulo receber baixado. Por favor cancele a baixa do Titulo se quiser continuar o Cancelamento!</source>
        <translation>¡Atención! El CT-e no podrá ser cancelado pues existe título a cobrar dado de baja. ¡Por favor cancele la baja del Título si quiere continuar la Cancelación!</translation>
    </message>
    <message>
        <source>Configurando Cancelamento...</source>
        <translation>Configurando Cancelación...</translation>
    </message>
    <message>
        <source>Carregando dados Cancelamento...</source>
        <translation>Cargando datos de la Cancelación...</translation>
    </message>
    <message>
        <source>Recebendo Retorno...</source>
        <translation>Recibiendo Respuesta...</translation>
    </message>
    <message>
        <source> cancelado (documento emitido fora do sistema).</source>
        <translation> cancelado (documento emitido fuera del sistema).</translation>
    </message>
    <message>
        <source>Ocorreu um erro durante o cancelamento da CTe.&#xd;Verifique a mensagem destacada em vermelho no campo &quot;Progresso&quot; !</source>
        <translation>Ocurrió un error durante la cancelación del CT-e.&#xd;Verifique el mensaje destacado en rojo en el campo &quot;Progreso&quot; !</translation>
    </message>
    <message>
        <source>Problemas ao setar a CTe Cancelado&#xd;</source>
        <translation>Problemas al poner el CT-e Cancelado&#xd;</translation>
    </message>
    <message>
        <source>Deseja reenviar o email da CTe?</source>
        <translation>¿Desea reenviar el correo del CT-e?</translation>
    </message>
    <message>
        <source>Para a(s) cte(s) </source>
        <translation>Para el(los) CT-e </translation>
    </message>
    <message>
        <source> selecionada(s) não é permitido envio de email! Somente é permitido enviar e-mail de CTes Autorizadas ou Canceladas! </source>
        <translation> seleccionado(s) no se permite el envío de correo! ¡Solo se permite enviar correo de CT-e Autorizados o Cancelados! </translation>
    </message>
    <message>
        <source>Envio de Conhecimento Transporte Eletrônico CT-e: </source>
        <translation>Envío de Conocimiento de Transporte Electrónico CT-e: </translation>
    </message>
    <message>
        <source>Segue em anexo o XML e o PDF do Conhecimento Transporte Eletrônico</source>
        <translation>Se adjuntan el XML y el PDF del Conocimiento de Transporte Electrónico</translation>
    </message>
    <message>
        <source>Configurando envio de email...</source>
        <translation>Configurando envío de correo...</translation>
    </message>
    <message>
        <source>Carregando parâmetros...</source>
        <translation>Cargando parámetros...</translation>
    </message>
    <message>
        <source>Não existe email cadastrado para destinatário: </source>
        <translation>No existe correo registrado para el destinatario: </translation>
    </message>
    <message>
        <source>, cte :</source>
        <translation>, cte :</translation>
    </message>
    <message>
        <source>Enviando email...</source>
        <translation>Enviando correo...</translation>
    </message>
    <message>
        <source>Recuperando retorno...</source>
        <translation>Recuperando respuesta...</translation>
    </message>
    <message>
        <source>! CTe: </source>
        <translation>! CT-e: </translation>
    </message>
    <message>
        <source> ! Destinatário :</source>
        <translation> ! Destinatario :</translation>
    </message>
    <message>
        <source>A(s) CTe(s) </source>
        <translation>El(Los) CT-e </translation>
    </message>
    <message>
        <source> selecionada(s) não podem ser exportadas! Somente é permitido exportar XML de CTes Autorizadas ou Canceladas! </source>
        <translation> seleccionado(s) no pueden ser exportados! ¡Solo se permite exportar XML de CT-e Autorizados o Cancelados! </translation>
    </message>
    <message>
        <source>Recuperando XML</source>
        <translation>Recuperando XML</translation>
    </message>
    <message>
        <source>Não foi possível gravar o arquivo %1.</source>
        <translation>No fue posible grabar el archivo %1.</translation>
    </message>
    <message>
        <source>Problemas ao exportar XML!&#xd;</source>
        <translation>¡Problemas al exportar XML!&#xd;</translation>
    </message>
</context>
<context>
    <name>TF_eDocImpressaoDocumentos</name>
    <message>
        <source>Impressão de Documentos</source>
        <translation>Impresión de Documentos</translation>
    </message>
    <message>
        <source>Documentos</source>
        <translation>Documentos</translation>
    </message>
    <message>
        <source>Contrato Prestação Serviço</source>
        <translation>Contrato de Prestación de Servicio</translation>
    </message>
    <message>
        <source>Declaração</source>
        <translation>Declaración</translation>
    </message>
    <message>
        <source>Carta Frete</source>
        <translation>Carta de Flete</translation>
    </message>
    <message>
        <source>Abastecimento Viagem</source>
        <translation>Abastecimiento del Viaje</translation>
    </message>
    <message>
        <source>É Necessário Informar um Tipo de Documento!</source>
        <translation>¡Es Necesario Informar un Tipo de Documento!</translation>
    </message>
    <message>
        <source>O CT-e %1 Não esta com situação Autorizada! Por favor Verifique.</source>
        <translation>¡El CT-e %1 no está en situación Autorizada! Por favor Verifique.</translation>
    </message>
    <message>
        <source>Problemas ao buscar o modelo. Verifique o cadastro de modelos!</source>
        <translation>Problemas al buscar el modelo. ¡Verifique el registro de modelos!</translation>
    </message>
    <message>
        <source>Processo Concluído!</source>
        <translation>¡Proceso Concluido!</translation>
    </message>
    <message>
        <source>.:: Aviso ::.</source>
        <translation>.:: Aviso ::.</translation>
    </message>
    <message>
        <source>.:: Advertência ::.</source>
        <translation>.:: Advertencia ::.</translation>
    </message>
    <message>
        <source>Não existe nenhum Software necessário para visualizar o documento!<byte value="xd"/>Verifique a instalação do Microsoft Office ou OpenOffice</source>
        <translation>¡No existe ningún Software necesario para visualizar el documento!<byte value="xd"/>Verifique la instalación de Microsoft Office u OpenOffice</translation>
    </message>
    <message>
        <source>Não foi possível gravar o modelo %1.</source>
        <translation>No fue posible grabar el modelo %1.</translation>
    </message>
    <message>
        <source>Não foi possível acessar o modelo do OpenOffice.<byte value="xd"/>
Verifique se existe layout do modelo cadastrado ou se o mesmo não está sendo visualizado!</source>
        <translation>No fue posible acceder al modelo de OpenOffice.<byte value="xd"/>
¡Verifique si existe el diseño del modelo registrado o si no está siendo visualizado!</translation>
    </message>
</context>
<context>
    <name>TCF_eDocContingenciaEPEC</name>
    <message>
        <source>&amp;Localiza</source>
        <translation>&amp;Localiza</translation>
    </message>
    <message>
        <source>&amp;Resolver</source>
        <translation>&amp;Resolver</translation>
    </message>
    <message>
        <source>&amp;Transmitir</source>
        <translation>&amp;Transmitir</translation>
    </message>
    <message>
        <source>Categoria </source>
        <translation>Categoría </translation>
    </message>
    <message>
        <source>Chave</source>
        <translation>Clave</translation>
    </message>
    <message>
        <source>Chave de Acesso</source>
        <translation>Clave de Acceso</translation>
    </message>
    <message>
        <source>Desmarcar Todos</source>
        <translation>Desmarcar Todos</translation>
    </message>
    <message>
        <source>Destinatário</source>
        <translation>Destinatario</translation>
    </message>
    <message>
        <source>Documento</source>
        <translation>Documento</translation>
    </message>
    <message>
        <source>Documentos em Contingência EPEC não Autorizados</source>
        <translation>Documentos en Contingencia EPEC no Autorizados</translation>
    </message>
    <message>
        <source>Emissão</source>
        <translation>Emisión</translation>
    </message>
    <message>
        <source>Esp.</source>
        <translation>Esp.</translation>
    </message>
    <message>
        <source>Exportar para Excel</source>
        <translation>Exportar a Excel</translation>
    </message>
    <message>
        <source>Gravar e fechar a tela</source>
        <translation>Grabar y cerrar la pantalla</translation>
    </message>
    <message>
        <source>Inverter Seleção</source>
        <translation>Invertir Selección</translation>
    </message>
    <message>
        <source>Localizar NFe</source>
        <translation>Localizar NFe</translation>
    </message>
    <message>
        <source>Mod.</source>
        <translation>Mod.</translation>
    </message>
    <message>
        <source>Modo </source>
        <translation>Modo </translation>
    </message>
    <message>
        <source>Progresso</source>
        <translation>Progreso</translation>
    </message>
    <message>
        <source>Razão Social</source>
        <translation>Razón Social</translation>
    </message>
    <message>
        <source>Resolver NFe</source>
        <translation>Resolver NFe</translation>
    </message>
    <message>
        <source>Saída/Entrada</source>
        <translation>Salida/Entrada</translation>
    </message>
    <message>
        <source>Sel</source>
        <translation>Sel</translation>
    </message>
    <message>
        <source>Selecionar Todos</source>
        <translation>Seleccionar Todos</translation>
    </message>
    <message>
        <source>Serie </source>
        <translation>Serie </translation>
    </message>
    <message>
        <source>Situação</source>
        <translation>Situación</translation>
    </message>
    <message>
        <source>Transmitir NFe</source>
        <translation>Transmitir NFe</translation>
    </message>
    <message>
        <source>Usuário Criação</source>
        <translation>Usuario Creación</translation>
    </message>
    <message>
        <source>Valor Total</source>
        <translation>Valor Total</translation>
    </message>
</context>
<context>
    <name>TF_eDocContingenciaEPEC</name>
    <message>
        <source>Aguarde o processamento em vermelho</source>
        <translation>Espere el procesamiento en rojo</translation>
    </message>
    <message>
        <source>Autorizados:</source>
        <translation>Autorizados:</translation>
    </message>
    <message>
        <source>Com Erro:</source>
        <translation>Con Error:</translation>
    </message>
    <message>
        <source>Documentos Enviados:</source>
        <translation>Documentos Enviados:</translation>
    </message>
    <message>
        <source>Não foi possível regerar a NF-e %1 (nota %2): %3</source>
        <translation>No fue posible regenerar la NF-e %1 (nota %2): %3</translation>
    </message>
    <message>
        <source>Processo Concluído</source>
        <translation>Proceso Concluido</translation>
    </message>
</context>
</TS>

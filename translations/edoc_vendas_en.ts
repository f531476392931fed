<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="pt_BR">
<context>
    <name>orvik::edoc::vendas::ExpedicaoEdoc</name>
    <message>
        <source>Arquivo Expedição não enviado porque o Layout </source>
        <translation>Expedition file not sent because layout </translation>
    </message>
    <message>
        <source> parametrizado nas Preferências do Cliente </source>
        <translation> set in the preferences of customer </translation>
    </message>
    <message>
        <source> não está Ativo.</source>
        <translation> is not active.</translation>
    </message>
    <message>
        <source> não é do tipo Expedição.</source>
        <translation> is not an expedition layout.</translation>
    </message>
    <message>
        <source>Configurando Layout Da Expedição para envio de email...</source>
        <translation>Setting up the expedition layout for the e-mail...</translation>
    </message>
    <message>
        <source>Carregando parâmetros...</source>
        <translation>Loading parameters...</translation>
    </message>
    <message>
        <source>Envio de email com o Layout da Expedição finalizado.</source>
        <translation>E-mail with the expedition layout finished.</translation>
    </message>
    <message>
        <source>O campo %1 não é um campo da Expedição.</source>
        <translation>Field %1 is not an expedition field.</translation>
    </message>
    <message>
        <source>Arquivo Layout Da Expedição não foi gerado, pois não existe dados de Expedição por Leitora para envio do Arquivo por E-mail!</source>
        <translation>The expedition layout file was not built: there is no reader expedition data to send by e-mail!</translation>
    </message>
    <message>
        <source>Este cliente não possui email parametrizado no cadastro de entidade, para o recebimento do documento </source>
        <translation>This customer has no e-mail set in the entity record to receive document </translation>
    </message>
    <message>
        <source>Este cliente está configurado para enviar arquivo da Expedição por e-mail e o Layout configurado possui o campo </source>
        <translation>This customer is set to receive the expedition file by e-mail and the layout set has field </translation>
    </message>
    <message>
        <source> com problema de formato.</source>
        <translation> with a format problem.</translation>
    </message>
    <message>
        <source> Por favor, verifique o Cadastro de Layout de Arquivo Expedição/Recepção! </source>
        <translation> Please check the Expedition/Reception File Layout record! </translation>
    </message>
    <message>
        <source>Não foi possível gravar o arquivo %1.</source>
        <translation>Could not write file %1.</translation>
    </message>
    <message>
        <source>&apos;%1&apos; não é um número.</source>
        <translation>&apos;%1&apos; is not a number.</translation>
    </message>
</context>
<context>
    <name>orvik::edoc::vendas::GanchosVendas</name>
    <message>
        <source>Não é permitido a impressão dos Documentos da(s) nota(s) %1 pois somente é permitido a impressão de Documentos de notas fiscais Autorizadas ou Emitidas em Contingência! </source>
        <translation>The documents of note(s) %1 cannot be printed: only documents of authorised notes or notes issued in contingency may be printed! </translation>
    </message>
    <message>
        <source>Atenção! Selecione uma nota para prosseguir! </source>
        <translation>Attention! Select a note to continue! </translation>
    </message>
    <message>
        <source>Layout de Duplicata (%1) não homologado para o eDoc! Verifique os parametros de configuração do sistema.</source>
        <translation>Trade bill layout (%1) is not approved for the e-document window! Check the system's configuration parameters.</translation>
    </message>
    <message>
        <source>Não foi possível executar a impressão da(s) duplicata(s)!</source>
        <translation>The trade bill(s) could not be printed!</translation>
    </message>
    <message>
        <source>Os Títulos a Receber estão baixados! Para reimprimir os boletos precisa ser feito direto no programa de Títulos a Receber.</source>
        <translation>The receivable titles are settled! Reprint their boletos from the receivable titles program.</translation>
    </message>
    <message>
        <source>Selecione uma nota para prosseguir!</source>
        <translation>Select a note to continue!</translation>
    </message>
    <message>
        <source>Somente é permitido alterar observações de notas fiscais em digitaçao!</source>
        <translation>Only remarks of notes in typing may be changed!</translation>
    </message>
    <message>
        <source>Deseja desfazer o faturamento da(s) nota(s) selecionada(s)?</source>
        <translation>Undo the invoicing of the selected note(s)?</translation>
    </message>
    <message>
        <source>Atenção! Este Romaneio possui pedidos de Reentrega que não foram selecionados. Deseja continuar?</source>
        <translation>Attention! This load has re-delivery orders that were not selected. Continue?</translation>
    </message>
    <message>
        <source>Processamento Concluído!</source>
        <translation>Processing finished!</translation>
    </message>
    <message>
        <source>Iniciando Integração Trafegus</source>
        <translation>Starting the Trafegus integration</translation>
    </message>
    <message>
        <source>Envio da Integração da Viagem Concluída!</source>
        <translation>Trip integration sent!</translation>
    </message>
    <message>
        <source>Erro: </source>
        <translation>Error: </translation>
    </message>
    <message>
        <source>Falha ao enviar o integração da Viagem Monitoramento do Romaneio: %1. Erro: %2</source>
        <translation>Failed to send the monitoring trip integration of load %1. Error: %2</translation>
    </message>
    <message>
        <source>Iniciando o envio do XML da Viagem... Romaneio: </source>
        <translation>Sending the trip XML... Load: </translation>
    </message>
    <message>
        <source>Envio do XML Concluído!</source>
        <translation>XML sent!</translation>
    </message>
    <message>
        <source>Falha ao enviar o XML da Viagem Monitoramento do Romaneio: %1. Erro: %2</source>
        <translation>Failed to send the monitoring trip XML of load %1. Error: %2</translation>
    </message>
    <message>
        <source>Iniciando o cancelamento da Integração da Viagem...</source>
        <translation>Cancelling the trip integration...</translation>
    </message>
    <message>
        <source>Integração Viagem Cancelada! </source>
        <translation>Trip integration cancelled! </translation>
    </message>
    <message>
        <source>Confirma o envio do XML Viagem para Monitoramento?</source>
        <translation>Send the trip XML to monitoring?</translation>
    </message>
    <message>
        <source>Iniciando o envio do XML da Safe Trace... Romaneio: </source>
        <translation>Sending the Safe Trace XML... Load: </translation>
    </message>
    <message>
        <source>Falha no envio do XML da Safe Trace do Romaneio: %1. Erro: %2</source>
        <translation>Failed to send the Safe Trace XML of load %1. Error: %2</translation>
    </message>
    <message>
        <source>Erro ao comunicar com o WebHooks </source>
        <translation>Error communicating with the WebHooks </translation>
    </message>
    <message>
        <source>O registro de boletos (PlugBoleto) não está disponível nesta instalação.</source>
        <translation>Boleto registration (PlugBoleto) is not available in this installation.</translation>
    </message>
    <message>
        <source>Não foi possível gerar o nosso número do título %1: %2</source>
        <translation>The bank number of title %1 could not be generated: %2</translation>
    </message>
    <message>
        <source>Incluindo Boletos no PlugBoleto. Por Favor, Aguarde...</source>
        <translation>Adding the boletos to PlugBoleto. Please wait...</translation>
    </message>
    <message>
        <source>Integração Vendas Cartão - Consultando Pagamento ...</source>
        <translation>Card sales integration - querying the payment ...</translation>
    </message>
    <message>
        <source>A Pré Autorização do Cartão de Crédito do Pedido %1 expirou!</source>
        <translation>The credit card pre-authorisation of order %1 has expired!</translation>
    </message>
    <message>
        <source>A Pré Autorização do Cartão de Crédito do Pedido %1 está com status (%2)</source>
        <translation>The credit card pre-authorisation of order %1 has status (%2)</translation>
    </message>
    <message>
        <source>O Valor da Nota Fiscal (%1) ultrapassa o valor Pré Autorizado no Cartão de Crédito (%2)</source>
        <translation>The note's value (%1) exceeds the value pre-authorised on the credit card (%2)</translation>
    </message>
    <message>
        <source>Integração Vendas Cartão - Atualizando valor da transação ...</source>
        <translation>Card sales integration - updating the transaction value ...</translation>
    </message>
    <message>
        <source>Integração Vendas Cartão - Transação OK</source>
        <translation>Card sales integration - transaction OK</translation>
    </message>
    <message>
        <source>Supplier Pay - Validando Pré-Autorizações...</source>
        <translation>Supplier Pay - validating pre-authorisations...</translation>
    </message>
    <message>
        <source>Supplier Pay - Pré-Autorizações - Ok</source>
        <translation>Supplier Pay - pre-authorisations - Ok</translation>
    </message>
    <message>
        <source>Supplier Pay - Enviando Faturamento ...</source>
        <translation>Supplier Pay - sending the billing ...</translation>
    </message>
    <message>
        <source>Supplier Pay - Faturamento OK</source>
        <translation>Supplier Pay - billing OK</translation>
    </message>
    <message>
        <source>Supplier Pay - Solicitando Boletos ...</source>
        <translation>Supplier Pay - requesting boletos ...</translation>
    </message>
    <message>
        <source>Supplier Pay - Boletos Ok</source>
        <translation>Supplier Pay - boletos Ok</translation>
    </message>
    <message>
        <source>Supplier Pay - Solicitando Cancelamento ...</source>
        <translation>Supplier Pay - requesting the cancellation ...</translation>
    </message>
    <message>
        <source>Supplier Pay - Cancelamento Ok</source>
        <translation>Supplier Pay - cancellation Ok</translation>
    </message>
    <message>
        <source>Voucher</source>
        <translation>Voucher</translation>
    </message>
    <message>
        <source>VOUCHER</source>
        <translation>VOUCHER</translation>
    </message>
    <message>
        <source>Nota Fiscal:</source>
        <translation>Invoice:</translation>
    </message>
    <message>
        <source>Série:</source>
        <translation>Series:</translation>
    </message>
    <message>
        <source>Emissão:</source>
        <translation>Issued:</translation>
    </message>
    <message>
        <source>Cliente:</source>
        <translation>Customer:</translation>
    </message>
    <message>
        <source>Valor:</source>
        <translation>Value:</translation>
    </message>
    <message>
        <source>Assinatura do Cliente</source>
        <translation>Customer's signature</translation>
    </message>
    <message>
        <source>Relatório do Romaneio</source>
        <translation>Load report</translation>
    </message>
    <message>
        <source>RELATÓRIO DO ROMANEIO</source>
        <translation>LOAD REPORT</translation>
    </message>
    <message>
        <source>Romaneio</source>
        <translation>Load</translation>
    </message>
    <message>
        <source>Nota</source>
        <translation>Note</translation>
    </message>
    <message>
        <source>Cliente</source>
        <translation>Customer</translation>
    </message>
    <message>
        <source>Valor</source>
        <translation>Value</translation>
    </message>
</context>
<context>
    <name>ServicosVendas</name>
    <message>
        <source>O serviço &quot;%1&quot; não está disponível nesta instalação.</source>
        <translation>The &quot;%1&quot; service is not available in this installation.</translation>
    </message>
    <message>
        <source>Vendas Cartão</source>
        <translation>Card sales</translation>
    </message>
    <message>
        <source>PlugBoleto</source>
        <translation>PlugBoleto</translation>
    </message>
    <message>
        <source>Impressão de Duplicatas</source>
        <translation>Trade bill print</translation>
    </message>
    <message>
        <source>Geração de Boletos</source>
        <translation>Boleto generation</translation>
    </message>
    <message>
        <source>WebHooks</source>
        <translation>WebHooks</translation>
    </message>
</context>
</TS>

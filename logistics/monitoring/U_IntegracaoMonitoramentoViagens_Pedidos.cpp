// Ravex routing side: the orders chosen on the routing screen, each with what
// the provider needs first (the client's type, the state and city of the
// delivery address, the client as reference point, the products), then the
// order and its items; the order is marked integrated in PEDIDO_INTEGRACAO.
#include "framework/db/Errors.h"
#include "framework/db/Format.h"
#include "framework/db/Query.h"
#include "logistics/monitoring/JsonStreamWriter.h"
#include "logistics/monitoring/RavexComum.h"
#include "logistics/monitoring/TelaRoteirizacao.h"
#include "logistics/monitoring/U_IntegracaoMonitoramentoViagens.h"

#include <QRegularExpression>

using orvik::Query;
using namespace ravex;

namespace {

// Reads the row the query stands on at that moment, so the same call gives another text after a
// reopen or a Next. Callers that still need a value later take it before the query moves.
QString campo(Query *q, const char *nome) { return q->FieldByName(QLatin1String(nome)).AsString(); }

// Builds a flat object from pairs instead of a map, so the members come out in the order listed
// and a name given twice is written twice. Values go in as text; a body that needs null, a boolean
// or a bare number has to use JsonStreamWriter directly.
QByteArray objeto(const QList<QPair<QString, QString>> &membros)
{
    JsonStreamWriter w;
    w.BeginObject();
    for (const auto &[k, v] : membros)
        w.Member(k, v);
    return w.EndObject().Text();
}

} // namespace

// The state or city id goes to the delivery place when the address is the
// place's, else to the client.
void TF_IntegracaoMonitoramentoViagens::gravaLugar(const QString &coluna, const QString &id)
{
    // Both conditions are needed: identificaUF may name the delivery place while the order carries
    // no place key. That case falls to the client, because an UPDATE keyed by a null place would
    // have no row to write to.
    const bool local = campo(Q_Pedido, "identificaUF") == QLatin1String("localEntrega") &&
                       !Q_Pedido->FieldByName("SEQUENCIAL_LOCAL_ENTREGA").IsNull();
    // The column name is spliced with arg() because a column can't be a bound parameter; the id
    // and the key are bound. Keep coluna a fixed literal, as the two callers do with ID_UF_RAVEX
    // and ID_CIDADE_RAVEX.
    if (local)
        Executa(QStringLiteral("UPDATE ORVIK_FIN.LOCAL_ENTREGA SET %1 = :ID "
                               "WHERE SEQUENCIAL_LOCAL_ENTREGA = :CHAVE").arg(coluna),
                {{QStringLiteral("ID"), id},
                 {QStringLiteral("CHAVE"), Q_Pedido->FieldByName("SEQUENCIAL_LOCAL_ENTREGA").AsFloat()}});
    else
        Executa(QStringLiteral("UPDATE ORVIK_FIN.CLIENTE SET %1 = :ID WHERE CODIGO_CLIENTE = :CHAVE").arg(coluna),
                {{QStringLiteral("ID"), id}, {QStringLiteral("CHAVE"), Q_Pedido->FieldByName("CODIGO_CLIENTE").AsFloat()}});
}

// Registers the type of the current order's client and stores the provider's id on TIPO_CLIENTE.
// Success returns true; failure goes through falha and orvik::Abort(), with no return after it, so
// the method counts on Abort not coming back.
bool TF_IntegracaoMonitoramentoViagens::enviarGrupoReferencia(double idApi, const QString &recurso)
{
    exibirLog(tr("Enviando Tipo de Cliente..."), Preto());
    // RECURSO is read below from whatever row Q_ParametrosIntegracao is on, and this method does
    // not open that query itself. Keep the check ahead of the read, and pass the name of the
    // resource that is about to be called.
    verificaRecurso(idApi, recurso, QStringLiteral("enviarGrupoReferencia"), true);
    // The name comes from the routing screen, not from the order's queries. With no screen present
    // the pointer is null and an empty name goes into the body.
    const orvik::logistics::TelaRoteirizacao *tela = orvik::logistics::TelaRoteirizacaoAtual();
    const QByteArray corpo = objeto({{QStringLiteral("nome"), tela ? tela->DescricaoTipoCliente() : QString()}});
    try {
        const orvik::HttpResponse r =
            executa("POST", Q_ParametrosIntegracao->FieldByName("RECURSO").AsString(), corpo, false);
        objetoResposta(r.body, false);
        const QString resposta = QString::fromUtf8(r.body);
        // A refusal is thrown on purpose, so that it lands in the same handler as a failed
        // request. The handler builds its message from m_resposta and ignores the exception's own
        // text.
        if (!aceito(r))
            throw orvik::Error(resposta);
        vStatusCode = 200;
        const QString id = getCamposJsonString(resposta, QStringLiteral("data"));
        // vSequencialTipoCliente was set by openQuerys from the client of the current order. The
        // stored id is what makes the next order of a client of this type skip the registration.
        // The statement is inside the try, so a database error is handled like a failed send.
        Executa(QStringLiteral("UPDATE ORVIK_FIN.TIPO_CLIENTE SET ID_INTEGRACAO_RAVEX = :ID "
                               "WHERE SEQUENCIAL_TIPO_CLIENTE = :CHAVE"),
                {{QStringLiteral("ID"), id}, {QStringLiteral("CHAVE"), vSequencialTipoCliente}});
        exibirLog(tr("Tipo de Cliente enviado com sucesso..."), Verde());
        GravaLogIntegracao(recurso, tlInclusao, idApi, 200, id, QString::fromUtf8(corpo), resposta,
                           QStringLiteral("Confirmação de Envio do Grupo de Referência Concluído"));
        return true;
    } catch (const std::exception &) {
        falha(QStringLiteral("enviarGrupoReferencia"), QString::fromUtf8(corpo),
              QStringLiteral("Envio de Grupo de Referência Pendente"),
              tr("Atenção! Falha no Envio do Grupo de Referência - %1, verifique no console de integração")
                  .arg(QString::fromUtf8(m_resposta)));
        orvik::Abort();
    }
}

// Looks up the state by its abbreviation and stores the id through gravaLugar. True means the run
// may go on, not that a state was found; false stops the whole run in OperacaoEnviaPedido.
bool TF_IntegracaoMonitoramentoViagens::ObterEstado(double idApi, const QString &recurso)
{
    exibirLog(tr("Buscando Estado..."), Preto());
    if (!verificaRecurso(idApi, recurso, QStringLiteral("ObterEstado"), false))
        return false;
    QString url = Q_ParametrosIntegracao->FieldByName("RECURSO").AsString();
    // An order with a blank UF ends here: trocaMarca writes the red line and sets vErro, and no
    // request is made. This is stricter than ObterCidade, where a blank city is passed over with
    // true.
    if (!trocaMarca(url, QStringLiteral(":sigla"), campo(Q_Pedido, "UF")))
        return false;
    // The country is a constant, so it needs no blank check; an address without the :pais marker
    // is left as it is by replace.
    url.replace(QLatin1String(":pais"), QStringLiteral("Brasil"));
    try {
        const orvik::HttpResponse r = executa("GET", url, "{}", false);
        objetoResposta(r.body, false);
        const QString resposta = QString::fromUtf8(r.body);
        // Not finding the state is an accepted outcome. Nothing is stored, ID_UF_RAVEX stays null,
        // ObterCidade then skips its own request, and a later run asks for the state again.
        if (!aceito(r)) {
            exibirLog(tr("Estado não encontrada"), Destaque());
            return true;
        }
        vStatusCode = 200;
        // The lookups take the id from the member id, while the POST calls of this file take
        // theirs from data.
        gravaLugar(QStringLiteral("ID_UF_RAVEX"), getCamposJsonString(resposta, QStringLiteral("id")));
        exibirLog(tr("Estado encontrado com sucesso..."), Verde());
        GravaLogIntegracao(recurso, tlInclusao, idApi, 200, orvik::FloatToStr(vSequencialPedido), QStringLiteral("{}"),
                           resposta, QStringLiteral("ObterEstado"));
        return true;
    } catch (const std::exception &) {
        falha(QStringLiteral("ObterEstado"), QStringLiteral("{}"), QStringLiteral("Localiza ObterEstado Pendente"),
              tr("Atenção! Falha no ObterEstado - %1, verifique no console de integração")
                  .arg(QString::fromUtf8(m_resposta)));
        vErro = true;
        return false;
    }
}

// Looks up the city inside the state already stored, so it depends on ObterEstado having run and
// on Q_Pedido having been reopened since. Like ObterEstado, it answers true when nothing is found
// and false only when the run must stop.
bool TF_IntegracaoMonitoramentoViagens::ObterCidade(double idApi, const QString &recurso)
{
    if (!verificaRecurso(idApi, recurso, QStringLiteral("ObterCidade"), false))
        return false;
    exibirLog(tr("Buscando Cidade..."), Preto());
    // Both values come from the open Q_Pedido row. A state id stored a moment ago is visible here
    // only because the caller reopens the queries between the two lookups.
    const QString estado = campo(Q_Pedido, "ID_UF_RAVEX"), cidade = campo(Q_Pedido, "CIDADE");
    // Without the state (not found at the provider) there is no city to look up.
    if (estado.trimmed().isEmpty() || cidade.trimmed().isEmpty()) {
        exibirLog(tr("Cidade não encontrada"), Destaque());
        return true;
    }
    QString url = Q_ParametrosIntegracao->FieldByName("RECURSO").AsString();
    // Plain replace is enough here: blanks were turned away above, which is the check trocaMarca
    // would otherwise make. Codifica is applied to the values alone, so the separators of the
    // configured address stay intact.
    url.replace(QLatin1String(":estadoId"), Codifica(estado));
    url.replace(QLatin1String(":nome"), Codifica(cidade));
    try {
        const orvik::HttpResponse r = executa("GET", url, "{}", false);
        objetoResposta(r.body, false);
        const QString resposta = QString::fromUtf8(r.body);
        if (!aceito(r)) {
            exibirLog(tr("Cidade não encontrada"), Destaque());
            return true;
        }
        vStatusCode = 200;
        gravaLugar(QStringLiteral("ID_CIDADE_RAVEX"), getCamposJsonString(resposta, QStringLiteral("id")));
        exibirLog(tr("Cidade encontrado com sucesso..."), Verde());
        GravaLogIntegracao(recurso, tlInclusao, idApi, 200, orvik::FloatToStr(vSequencialPedido), QStringLiteral("{}"),
                           resposta, QStringLiteral("ObterCidade"));
        return true;
    } catch (const std::exception &) {
        falha(QStringLiteral("ObterCidade"), QStringLiteral("{}"), QStringLiteral("Localiza ObterCidade Pendente"),
              tr("Atenção! Falha no ObterCidade - %1, verifique no console de integração")
                  .arg(QString::fromUtf8(m_resposta)));
        vErro = true;
        return false;
    }
}

namespace {

// The reference point of the order's client; the update leaves out the city.
QByteArray pontoReferencia(Query *p, bool comCidade)
{
    // Static, so the pattern is compiled on the first call and reused for every later client.
    static const QRegularExpression naoDigito(QStringLiteral("[^0-9]"));
    const QString documento = campo(p, "CGC");
    // The digits are counted on a copy, so documento keeps its punctuation for the body. A
    // document shaped 00.000.000/0000-00 leaves 14 digits and gives J; one shaped 000.000.000-00
    // leaves 11 and gives F. Any other length, an empty document included, also gives F.
    const bool juridica = QString(documento).remove(naoDigito).size() == 14;
    // The whole body comes from the one Q_Pedido row, city and type ids included, so that row must
    // have been read after those ids were stored. complemento has no source column and goes out
    // empty.
    QList<QPair<QString, QString>> m{
        {QStringLiteral("codigo"), campo(p, "CODIGO_CLIENTE")},
        {QStringLiteral("tipoPessoa"), juridica ? QStringLiteral("J") : QStringLiteral("F")},
        {QStringLiteral("cnPjCpf"), documento},
        {QStringLiteral("numeroIdentificacao"), campo(p, "INSCRICAO_ESTADUAL")},
        {QStringLiteral("nome"), campo(p, "RAZAO_SOCIAL")},
        {QStringLiteral("telefone"), campo(p, "TELEFONE")},
        {QStringLiteral("email"), campo(p, "E_MAIL")},
        {QStringLiteral("contato"), campo(p, "CONTATO")},
        {QStringLiteral("endereco"), campo(p, "ENDERECO")},
        {QStringLiteral("complemento"), QString()},
        {QStringLiteral("bairro"), campo(p, "BAIRRO")},
        {QStringLiteral("cep"), campo(p, "CEP")},
        {QStringLiteral("latitude"), campo(p, "LATITUDE")},
        {QStringLiteral("longitude"), campo(p, "LONGITUDE")},
        {QStringLiteral("grupoReferenciaId"), campo(p, "grupoReferenciaId")},
    };
    if (comCidade)
        m.append({QStringLiteral("cidadeId"), campo(p, "id_cidade_Ravex")});
    return objeto(m);
}

} // namespace

// Creates the client at the provider as a reference point and stores the returned id on CLIENTE.
// It ends like enviarGrupoReferencia: true on success, falha and Abort otherwise, so the order is
// not sent for a client that could not be registered.
bool TF_IntegracaoMonitoramentoViagens::enviarPontoReferencia(double idApi, const QString &recurso)
{
    exibirLog(tr("Enviando Ponto de Referencia..."), Preto());
    verificaRecurso(idApi, recurso, QStringLiteral("enviarPontoReferencia"), true);
    const QByteArray corpo = pontoReferencia(Q_Pedido, true);
    try {
        const orvik::HttpResponse r =
            executa("POST", Q_ParametrosIntegracao->FieldByName("RECURSO").AsString(), corpo, false);
        objetoResposta(r.body, false);
        const QString resposta = QString::fromUtf8(r.body);
        if (!aceito(r))
            throw orvik::Error(resposta);
        vStatusCode = 200;
        const QString id = getCamposJsonString(resposta, QStringLiteral("data"));
        // vCodigoCliente is the key openQuerys took from Q_ValidaClienteRavex for this order. Once
        // the id is stored, another order of the same client in the same run finds it and does not
        // register the client again.
        Executa(QStringLiteral("UPDATE ORVIK_FIN.CLIENTE SET ID_INTEGRACAO_RAVEX = :ID WHERE CODIGO_CLIENTE = :CHAVE"),
                {{QStringLiteral("ID"), id}, {QStringLiteral("CHAVE"), vCodigoCliente}});
        exibirLog(tr("Ponto de Referência enviado com sucesso..."), Verde());
        GravaLogIntegracao(recurso, tlInclusao, idApi, 200, id, QString::fromUtf8(corpo), resposta,
                           QStringLiteral("Envio de Ponto de Referência Concluído"));
        return true;
    } catch (const std::exception &) {
        falha(QStringLiteral("enviarPontoReferencia"), QString::fromUtf8(corpo),
              QStringLiteral("Envio de Ponto de Referência Pendente"),
              tr("Atenção! Falha no Envio do Ponto de Referência - %1, verifique no console de integração")
                  .arg(QString::fromUtf8(m_resposta)));
        orvik::Abort();
    }
}

// Updates a reference point that already exists, so it needs the provider's id in Q_Pedido before
// anything else. A missing id returns false with vErro set; a refused or failed request ends in
// Abort instead.
bool TF_IntegracaoMonitoramentoViagens::alterarPontoReferencia(double idApi, const QString &recurso)
{
    exibirLog(tr("Alterando Ponto de Referência..."), Preto());
    verificaRecurso(idApi, recurso, QStringLiteral("alterarPontoReferencia"), true);
    QString url = Q_ParametrosIntegracao->FieldByName("RECURSO").AsString();
    const QString ponto = campo(Q_Pedido, "pontoReferenciaId");
    // The id is the last piece of the address. Without this check the PUT would go to the bare
    // resource, with no reference point named.
    if (ponto.isEmpty()) {
        exibirLog(tr("Atenção, valor de %1 não informado: a chamada não foi feita.").arg(QStringLiteral("pontoReferenciaId")),
                  Vermelho());
        vErro = true;
        return false;
    }
    // There is no marker to replace in this resource: the id is appended as it comes from
    // Codifica. The configured RECURSO therefore has to end exactly where the id begins, its final
    // slash included.
    url += Codifica(ponto);
    const QByteArray corpo = pontoReferencia(Q_Pedido, false);
    try {
        const orvik::HttpResponse r = executa("PUT", url, corpo, false);
        objetoResposta(r.body, false);
        const QString resposta = QString::fromUtf8(r.body);
        if (!aceito(r))
            throw orvik::Error(resposta);
        vStatusCode = 200;
        // The answer to the update is read from id, not from data as on creation, and the value is
        // written over the id stored on the client.
        const QString id = getCamposJsonString(resposta, QStringLiteral("id"));
        Executa(QStringLiteral("UPDATE ORVIK_FIN.CLIENTE SET ID_INTEGRACAO_RAVEX = :ID WHERE CODIGO_CLIENTE = :CHAVE"),
                {{QStringLiteral("ID"), id}, {QStringLiteral("CHAVE"), vCodigoCliente}});
        exibirLog(tr("Ponto de Referência alterado com sucesso..."), Verde());
        GravaLogIntegracao(recurso, tlInclusao, idApi, 200, id, QString::fromUtf8(corpo), resposta,
                           QStringLiteral("Update de Ponto de Referência Concluído"));
        return true;
    } catch (const std::exception &) {
        falha(QStringLiteral("alterarPontoReferencia"), QString::fromUtf8(corpo), textoRomaneio(),
              tr("Atenção! Falha na Alteração do Ponto de Referência - %1").arg(QString::fromUtf8(m_resposta)));
        orvik::Abort();
    }
}

// Registers the product of the item row Q_ItemPedido stands on. The caller must have set
// vSequencialProduto from that same row, because the body is read from the row while the UPDATE
// and the map use the variable.
bool TF_IntegracaoMonitoramentoViagens::enviarProdutos(double idApi, const QString &recurso)
{
    const QString produto = campo(Q_ItemPedido, "CODIGO_PRODUTO");
    exibirLog(tr("Enviando Produto: %1").arg(produto), Preto());
    verificaRecurso(idApi, recurso, QStringLiteral("enviarProdutos"), true);
    const QByteArray corpo = objeto({{QStringLiteral("codigo"), produto},
                                     {QStringLiteral("descricao"), campo(Q_ItemPedido, "DESCRICAO")},
                                     {QStringLiteral("unidade"), campo(Q_ItemPedido, "UNIDADE_MEDIDA_INDEA")},
                                     {QStringLiteral("pesoLiquido"), campo(Q_ItemPedido, "PESO_LIQUIDO")},
                                     {QStringLiteral("pesoBruto"), campo(Q_ItemPedido, "PESO_BRUTO")}});
    try {
        const orvik::HttpResponse r =
            executa("POST", Q_ParametrosIntegracao->FieldByName("RECURSO").AsString(), corpo, false);
        objetoResposta(r.body, false);
        const QString resposta = QString::fromUtf8(r.body);
        if (!aceito(r))
            throw orvik::Error(resposta);
        vStatusCode = 200;
        const QString id = getCamposJsonString(resposta, QStringLiteral("data"));
        Executa(QStringLiteral("UPDATE ORVIK_VEN.PRODUTO SET ID_INTEGRACAO_RAVEX = :ID WHERE SEQUENCIAL_PRODUTO = :CHAVE"),
                {{QStringLiteral("ID"), id}, {QStringLiteral("CHAVE"), vSequencialProduto}});
        // The walk over the items is not reopened after each product, so later rows with the same
        // product still show a null id. This entry is what stops the second POST: items with
        // products 7, 7 and 9 give two requests. It is made after the UPDATE, so a product that
        // failed is not recorded.
        m_produtosEnviados.insert(vSequencialProduto, id);
        exibirLog(tr("Produto: %1 enviado com sucesso!").arg(produto), Verde());
        GravaLogIntegracao(recurso, tlInclusao, idApi, 200, produto, QString::fromUtf8(corpo), resposta,
                           QStringLiteral("Envio de Produto Concluído"));
        return true;
    } catch (const std::exception &) {
        falha(QStringLiteral("enviarProdutos"), QString::fromUtf8(corpo), QStringLiteral("Envio de Produto Pendente"),
              tr("Atenção! Falha no Envio do Produto - %1, verifique no console de integração")
                  .arg(QString::fromUtf8(m_resposta)));
        // Products, the order and its items report failure with false instead of Abort; the caller
        // tests the result and leaves the run itself.
        return false;
    }
}

// Sends the header of the order; the items follow in calls of their own that carry the id stored
// here. Q_Pedido must be fresh, since pontoReferenciaId may have been created earlier in the same
// run.
bool TF_IntegracaoMonitoramentoViagens::enviarPedido(double idApi, const QString &recurso)
{
    exibirLog(tr("Enviando Pedido"), Preto());
    verificaRecurso(idApi, recurso, QStringLiteral("enviarPedido"), true);
    // Q_Peso is opened here and not in openQuerys. The Close comes first so that the new
    // parameters take effect and the weight of the previous order is not reused.
    Q_Peso->Close();
    Q_Peso->ParamByName("CODIGO_EMPRESA").SetAsInteger(vCodigoEmpresa);
    Q_Peso->ParamByName("SEQUENCIAL_PEDIDO").SetAsFloat(vSequencialPedido);
    Q_Peso->Open();
    // The order's weight: every product of the order, not only the first.
    const QString peso = Decimal(Q_Peso->IsEmpty() ? QString() : campo(Q_Peso, "PESO_TOTAL"));
    Query &p = *Q_Pedido;
    // One total fills both pesoBruto and pesoLiquido. The unit comes from Q_Parametros, the rest
    // from the order's row and the weight query.
    const QByteArray corpo =
        objeto({{QStringLiteral("numero"), campo(Q_Pedido, "SEQUENCIAL_PEDIDO")},
                {QStringLiteral("estimativaEntrega"), IsoZ(p.FieldByName("DATA_ENTREGA").AsDateTime())},
                {QStringLiteral("dataPedido"), IsoZ(p.FieldByName("DATA_EMISSAO").AsDateTime())},
                {QStringLiteral("pesoBruto"), peso},
                {QStringLiteral("pesoLiquido"), peso},
                {QStringLiteral("valorPedido"), Decimal(campo(Q_Pedido, "VALOR"))},
                {QStringLiteral("observacoes"), campo(Q_Pedido, "OBSERVACAO")},
                {QStringLiteral("unidadeId"), campo(Q_Parametros, "ID_EMPRESA_RAVEX")},
                {QStringLiteral("pontoReferenciaId"), campo(Q_Pedido, "pontoReferenciaId")}});
    try {
        const orvik::HttpResponse r =
            executa("POST", Q_ParametrosIntegracao->FieldByName("RECURSO").AsString(), corpo, false);
        objetoResposta(r.body, false);
        const QString resposta = QString::fromUtf8(r.body);
        if (!aceito(r))
            throw orvik::Error(resposta);
        vStatusCode = 200;
        const QString id = getCamposJsonString(resposta, QStringLiteral("data"));
        // The stored id has two readers: the null test that keeps a rerun from sending the order
        // twice, and the address of each item, which enviarItensPedido takes from the reopened
        // Q_ItemPedido.
        Executa(QStringLiteral("UPDATE ORVIK_VEN.PEDIDO SET ID_INTEGRACAO_RAVEX = :ID WHERE SEQUENCIAL_PEDIDO = :CHAVE"),
                {{QStringLiteral("ID"), id}, {QStringLiteral("CHAVE"), vSequencialPedido}});
        GravaLogIntegracao(recurso, tlInclusao, idApi, 200, id, QString::fromUtf8(corpo), resposta,
                           QStringLiteral("Confirmação de Envio do Pedido Concluído"));
        return true;
    } catch (const std::exception &) {
        falha(QStringLiteral("enviarPedido"), QString::fromUtf8(corpo), QStringLiteral("Envio de Pedido Pendente"),
              tr("Atenção! Falha no Envio do Pedido - %1, verique no console de integração")
                  .arg(QString::fromUtf8(m_resposta)));
        return false;
    }
}

// Sends the item Q_ItemPedido stands on, with vSequencialItemPedido set by the caller from the
// same row. It can work only after the order and the product have ids and the item query has been
// reopened to show them.
bool TF_IntegracaoMonitoramentoViagens::enviarItensPedido(double idApi, const QString &recurso)
{
    const QString item = campo(Q_ItemPedido, "SEQUENCIAL_ITEM_PEDIDO");
    exibirLog(tr("Enviando Item: %1").arg(item), Preto());
    verificaRecurso(idApi, recurso, QStringLiteral("enviarItensPedido"), true);
    QString url = Q_ParametrosIntegracao->FieldByName("RECURSO").AsString();
    // The order's id is part of the address. If it is blank, trocaMarca has already written the
    // message and set vErro, and the item is not sent.
    if (!trocaMarca(url, QStringLiteral(":id_pedido"), campo(Q_ItemPedido, "PED_INTEGRACAO_RAVEX")))
        return false;
    const QByteArray corpo =
        objeto({{QStringLiteral("quantidade"), campo(Q_ItemPedido, "QUANTIDADE")},
                {QStringLiteral("valorUnitario"), Decimal(campo(Q_ItemPedido, "VALOR_UNITARIO"))},
                {QStringLiteral("produtoId"), campo(Q_ItemPedido, "PROD_INTEGRACAO_RAVEX")}});
    try {
        const orvik::HttpResponse r = executa("POST", url, corpo, false);
        objetoResposta(r.body, false);
        const QString resposta = QString::fromUtf8(r.body);
        // Unlike the other sends, a refusal is answered on the spot and not thrown, so falha is
        // not called for it; the handler below is left for exceptions.
        if (!aceito(r)) {
            // The refusal ends the run: say so, or the order looks done.
            exibirLog(tr("Atenção! Falha no Envio de Itens do Pedido - %1, verifique no console de integração")
                          .arg(resposta),
                      Vermelho());
            return false;
        }
        vStatusCode = 200;
        Executa(QStringLiteral("UPDATE ORVIK_VEN.ITEM_PEDIDO SET ID_INTEGRACAO_RAVEX = :ID "
                               "WHERE SEQUENCIAL_ITEM_PEDIDO = :CHAVE"),
                {{QStringLiteral("ID"), getCamposJsonString(resposta, QStringLiteral("data"))},
                 {QStringLiteral("CHAVE"), vSequencialItemPedido}});
        exibirLog(tr("Itens do Pedido: %1 enviado com sucesso...").arg(item), Verde());
        GravaLogIntegracao(recurso, tlInclusao, idApi, 200, item, QString::fromUtf8(corpo), resposta,
                           QStringLiteral("Confirmação de Envio de Itens do Pedido Concluído"));
        return true;
    } catch (const std::exception &) {
        falha(QStringLiteral("enviarItensPedido"), QString::fromUtf8(corpo),
              QStringLiteral("Envio de Itens do Pedido Pendente"),
              tr("Atenção! Falha no Envio de Itens do Pedido - %1, verifique no console de integração")
                  .arg(QString::fromUtf8(m_resposta)));
        return false;
    }
}

// Takes each chosen order through client type, state and city, reference point, products, order
// and items, skipping whatever already has a provider id. That is what makes a stopped run
// repeatable. The returned text is empty on every path; the outcome shows in the messages, the
// shared fields and the database.
QString TF_IntegracaoMonitoramentoViagens::OperacaoEnviaPedido(double idApi, const QString &)
{
    const QString lay = layout();
    // Autenticacao stands to the left of && so that it runs even when the validation failed; the
    // user then sees the messages of both checks in one attempt. Swapping the operands would skip
    // it.
    bool ok = ValidaParametrizacao(idApi, lay);
    ok = Autenticacao(idApi, QStringLiteral("Authenticate")) && ok;
    if (!ok)
        return {};
    // The order numbers are read from ORVIK.CLAUSULA_IN under key 1, so that list has to be filled
    // before this call. Numbers belonging to another company drop out through the CODIGO_EMPRESA
    // filter.
    Query lista;
    lista.SQL.Assign({QStringLiteral("SELECT P.SEQUENCIAL_PEDIDO FROM ORVIK_VEN.PEDIDO P"),
                      QStringLiteral("WHERE P.SEQUENCIAL_PEDIDO IN (SELECT NUMERO FROM ORVIK.CLAUSULA_IN WHERE CHAVE = 1)"),
                      QStringLiteral("  AND P.CODIGO_EMPRESA = :CODIGO_EMPRESA"),
                      QStringLiteral("ORDER BY P.SEQUENCIAL_PEDIDO")});
    lista.ParamByName("CODIGO_EMPRESA").SetAsInteger(vCodigoEmpresa);
    lista.Open();
    // The keys are copied out first, so the long loop below works from a fixed list and does not
    // depend on a cursor staying valid across its updates.
    QList<double> pedidos;
    for (; !lista.Eof(); lista.Next())
        pedidos.append(lista.FieldByName("SEQUENCIAL_PEDIDO").AsFloat());
    // The map holds for one run. Emptying it lets a product whose stored id was removed in the
    // meantime be registered again.
    m_produtosEnviados.clear();
    // Used twice per order: before the products, and again after them and the order, because the
    // item rows must then show ids that did not exist at the first opening.
    auto abreItens = [&] {
        Q_ItemPedido->Close();
        Q_ItemPedido->ParamByName("CODIGO_EMPRESA").SetAsInteger(vCodigoEmpresa);
        Q_ItemPedido->ParamByName("SEQUENCIAL_PEDIDO").SetAsFloat(vSequencialPedido);
        Q_ItemPedido->Open();
    };
    // The text must match the mode tested in openQuerys; with any other value no query would be
    // opened and the loop would read old rows.
    const QString pedidoIntegracao = QStringLiteral("EnviaPedidoRavex");
    for (const double pedido : pedidos) {
        // Set before anything is opened: openQuerys, abreItens and Q_Peso take it as their
        // parameter, and enviarPedido uses it as the key of its UPDATE.
        vSequencialPedido = pedido;
        const QString numero = orvik::FloatToStr(pedido);
        exibirLog(tr("Integrando Pedido %1...").arg(numero), Preto());
        openQuerys(pedidoIntegracao);
        // A client without a type has no reference group to register.
        if (Q_ValidaClienteRavex->FieldByName("TIPO_CLIENTE_INTEGRACAO_RAVEX").IsNull() &&
            !Q_ValidaClienteRavex->FieldByName("SEQUENCIAL_TIPO_CLIENTE").IsNull() &&
            !enviarGrupoReferencia(idApi, QStringLiteral("enviarGrupoReferencia")))
            return {};
        // Reopened so that the id of a type registered just now appears as grupoReferenciaId when
        // the client is sent.
        openQuerys(pedidoIntegracao);
        // The city decides alone: once its id is known, the state is not looked up even if its own
        // id is empty.
        if (Q_Pedido->FieldByName("id_cidade_Ravex").IsNull()) {
            if (Q_Pedido->FieldByName("ID_UF_RAVEX").IsNull()) {
                if (!ObterEstado(idApi, QStringLiteral("obterEstado")))
                    return {};
                // ObterCidade reads ID_UF_RAVEX from the open row, so without this reopen it would
                // still see the null state and skip the lookup.
                openQuerys(pedidoIntegracao);
            }
            // Tested again because the reopen above may have brought a new row. A city that is not
            // found returns true and the order goes on without its id.
            if (Q_Pedido->FieldByName("id_cidade_Ravex").IsNull() && !ObterCidade(idApi, QStringLiteral("obterCidade")))
                return {};
        } else {
            exibirLog(tr("Cidade e Estado já parametrizados..."), Preto());
        }
        if (Q_ValidaClienteRavex->FieldByName("CLIENTE_INTEGRACAO_RAVEX").IsNull()) {
            // Needed for cidadeId: the city id was written to the table after Q_Pedido was last
            // opened.
            openQuerys(pedidoIntegracao);
            if (!enviarPontoReferencia(idApi, QStringLiteral("enviarPontoReferencia")))
                return {};
        }
        abreItens();
        for (; !Q_ItemPedido->Eof(); Q_ItemPedido->Next()) {
            // Must precede the tests below, as it is both the key looked up in the map and the key
            // enviarProdutos writes with.
            vSequencialProduto = Q_ItemPedido->FieldByName("SEQUENCIAL_PRODUTO").AsFloat();
            // A product is registered once, whatever the number of items carrying it.
            if (Q_ItemPedido->FieldByName("PROD_INTEGRACAO_RAVEX").IsNull() &&
                !m_produtosEnviados.contains(vSequencialProduto) &&
                !enviarProdutos(idApi, QStringLiteral("enviarProdutos")))
                return {};
        }
        // Brings in pontoReferenciaId for a client registered above, which enviarPedido puts in
        // its body.
        openQuerys(pedidoIntegracao);
        if (Q_Pedido->FieldByName("PED_INTEGRACAO_RAVEX").IsNull() && !enviarPedido(idApi, QStringLiteral("enviarPedido")))
            return {};
        abreItens();
        int passados = 0;
        // The expected count is a column of the item rows themselves, so it can be read only when
        // there is a row; an empty result counts as 0.
        const int total = Q_ItemPedido->IsEmpty() ? 0 : int(Q_ItemPedido->FieldByName("TOTAL_REGISTRO").AsInteger());
        for (; !Q_ItemPedido->Eof(); Q_ItemPedido->Next()) {
            vSequencialItemPedido = Q_ItemPedido->FieldByName("SEQUENCIAL_ITEM_PEDIDO").AsFloat();
            if (Q_ItemPedido->FieldByName("ITEM_INTEGRACAO_RAVEX").IsNull() &&
                !enviarItensPedido(idApi, QStringLiteral("enviarItensPedido")))
                return {};
            // Counts items sent now and items that already had an id. With 3 items, 2 of them sent
            // in an earlier run, one request is made and passados still reaches 3.
            ++passados;
        }
        // The order is marked only when the walk covered the full count. An order without items
        // compares 0 with 0 and is marked as well.
        if (passados == total) {
            Q_PedidoIntegracao->Close();
            Q_PedidoIntegracao->ParamByName("SEQUENCIAL_PEDIDO").SetAsFloat(pedido);
            Q_PedidoIntegracao->Open();
            // One row per order is kept: an existing row is brought to E, or left alone if it is
            // there already, and a new one is inserted only when none is found. Repeating the run
            // adds no second row.
            if (!Q_PedidoIntegracao->IsEmpty()) {
                if (campo(Q_PedidoIntegracao, "SITUACAO_INTEGRACAO") != QLatin1String("E"))
                    Executa(QStringLiteral("UPDATE ORVIK_VEN.PEDIDO_INTEGRACAO SET SITUACAO_INTEGRACAO = 'E' "
                                           "WHERE ID_PEDIDO_INTEGRACAO = :ID"),
                            {{QStringLiteral("ID"), Q_PedidoIntegracao->FieldByName("ID_PEDIDO_INTEGRACAO").AsFloat()}});
            } else {
                Executa(QStringLiteral("INSERT INTO ORVIK_VEN.PEDIDO_INTEGRACAO (ID_PEDIDO_INTEGRACAO, SEQUENCIAL_PEDIDO, "
                                       "SITUACAO_PEDIDO, SITUACAO_INTEGRACAO, NOME_ARQUIVO) "
                                       "VALUES (:ID, :PEDIDO, 'F', 'E', 'API')"),
                        {{QStringLiteral("ID"), Sequence(QStringLiteral("ORVIK_VEN.SQ_PEDIDO_INTEGRACAO"))},
                         {QStringLiteral("PEDIDO"), pedido}});
            }
            exibirLog(tr("Pedido %1 integrado com sucesso...").arg(numero), Verde());
        }
        exibirLog(QStringLiteral("...................................."), Preto());
    }
    return {};
}

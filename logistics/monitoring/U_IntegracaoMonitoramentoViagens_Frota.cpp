// Ravex routing side: one vehicle of the fleet with what the provider needs
// first, its fleet type (the provider's vehicle type) and its owner (a carrier
// there).
#include "framework/db/Errors.h"
#include "framework/db/Format.h"
#include "framework/db/Query.h"
#include "logistics/monitoring/JsonStreamWriter.h"
#include "logistics/monitoring/RavexComum.h"
#include "logistics/monitoring/TelaRoteirizacao.h"
#include "logistics/monitoring/U_IntegracaoMonitoramentoViagens.h"

using orvik::Query;
using namespace ravex;

namespace {
// Reads from the current row, so the query must already be open. Wherever this helper is used the
// value leaves as text, numeric columns included.
QString campo(Query *q, const char *nome) { return q->FieldByName(QLatin1String(nome)).AsString(); }
} // namespace

// Registers the fleet type on the current row of Q_TipoVeiculo, which the caller must have opened.
// It returns true or leaves through Abort, so a caller has no false result to handle.
bool TF_IntegracaoMonitoramentoViagens::enviarTipoVeiculo(double idApi, const QString &recurso)
{
    exibirLog(tr("Enviando Tipo Veículo..."), Preto());
    // With the last argument true, a missing resource or credential aborts here, before the
    // address is read from Q_ParametrosIntegracao and before a request is sent.
    verificaRecurso(idApi, recurso, QStringLiteral("enviarTipoVeiculo"), true);
    JsonStreamWriter w;
    w.BeginObject()
        .Member("nome", campo(Q_TipoVeiculo, "NOME"))
        .Member("peso", campo(Q_TipoVeiculo, "PESO"))
        .Member("cubagem", campo(Q_TipoVeiculo, "CUBAGEM"))
        .Member("tara", campo(Q_TipoVeiculo, "TARA"))
        .Member("descricao", QString())
        .Key("ehCavalo")
        .Bool(false);
    // Built outside the try so that the catch block can still log the body that was being sent.
    const QByteArray corpo = w.EndObject().Text();
    try {
        const orvik::HttpResponse r =
            executa("POST", Q_ParametrosIntegracao->FieldByName("RECURSO").AsString(), corpo, false);
        // The returned object is dropped; the call is made because it raises on a reply that is
        // JSON but no object, which sends the flow to the catch block.
        objetoResposta(r.body, false);
        const QString resposta = QString::fromUtf8(r.body);
        // HTTP 200 alone is not enough: a 200 reply with "success" false is thrown as an error
        // carrying the reply text, and takes the same failure path as a 500 raised inside executa.
        if (!aceito(r))
            throw orvik::Error(resposta);
        vStatusCode = 200;
        // The provider's id comes back under "data": a reply with "success" true and "data" 57
        // stores 57 on the row of this CODIGO_TIPO. The row is found by that key, so the caller
        // must rule out a null type first.
        Executa(QStringLiteral("UPDATE ORVIK_FRO.TIPO_FROTA SET ID_INTEGRACAO_RAVEX = :ID WHERE CODIGO_TIPO = :CHAVE"),
                {{QStringLiteral("ID"), getCamposJsonString(resposta, QStringLiteral("data"))},
                 {QStringLiteral("CHAVE"), Q_TipoVeiculo->FieldByName("CODIGO_TIPO").AsFloat()}});
        exibirLog(tr("Tipo Veículo enviado com sucesso..."), Verde());
        GravaLogIntegracao(recurso, tlInclusao, idApi, 200, campo(Q_TipoVeiculo, "CODIGO_TIPO"),
                           QString::fromUtf8(corpo), resposta, QStringLiteral("Envio de Tipo Veículo Concluído"));
        return true;
    } catch (const std::exception &) {
        falha(QStringLiteral("enviarTipoVeiculo"), QString::fromUtf8(corpo),
              QStringLiteral("Envio de Tipo Veículo Pendente"),
              tr("Atenção! Falha no Envio do Tipo Veículo - %1, verifique no console de integração")
                  .arg(QString::fromUtf8(m_resposta)));
        // Leaves the method by exception from outside the try, so this handler does not catch it
        // again. The steps the caller had still to run, such as sending the vehicle, are skipped
        // too.
        orvik::Abort();
    }
}

// Looks up the vehicle's owner at the provider by CNPJ/CPF. True means that the call was
// completed, not that a carrier was found; that answer is in vExisteTransportadora, which this
// method sets but does not clear.
bool TF_IntegracaoMonitoramentoViagens::localizarTransportadora(double idApi, const QString &recurso)
{
    exibirLog(tr("Localizando Transportadora..."), Preto());
    verificaRecurso(idApi, recurso, QStringLiteral("localizarTransportadora"), true);
    // The document number comes from Q_TipoVeiculo, while the update and the log below take the
    // owner's code from Q_Veiculo. Both queries must therefore be open on the same vehicle.
    QString url = Q_ParametrosIntegracao->FieldByName("RECURSO").AsString() + Codifica(campo(Q_TipoVeiculo, "CNPJ_CPF"));
    try {
        const orvik::HttpResponse r = executa("GET", url, "{}", false);
        objetoResposta(r.body, false);
        const QString resposta = QString::fromUtf8(r.body);
        // A refused lookup, for example a 404 with a JSON object as its body, counts as "not
        // found": nothing is stored and the flag keeps its value. A status of 500 or above has
        // already raised in executa and aborts instead.
        if (!aceito(r))
            return true;
        vStatusCode = 200;
        vExisteTransportadora = true;
        // Unlike the registrations, which read "data", the lookup takes the first value found
        // under "id".
        const QString id = getCamposJsonString(resposta, QStringLiteral("id"));
        Executa(QStringLiteral("UPDATE ORVIK_FRO.PROPRIETARIO SET ID_INTEGRACAO_RAVEX = :ID "
                               "WHERE CODIGO_PROPRIETARIO = :CHAVE"),
                {{QStringLiteral("ID"), id}, {QStringLiteral("CHAVE"), Q_Veiculo->FieldByName("CODIGO_PROPRIETARIO").AsFloat()}});
        exibirLog(tr("Atualização Transportadora enviado com sucesso..."), Verde());
        GravaLogIntegracao(recurso, tlInclusao, idApi, 200, campo(Q_Veiculo, "CODIGO_PROPRIETARIO"),
                           QStringLiteral("{}"), resposta, id);
        return true;
    } catch (const std::exception &) {
        falha(QStringLiteral("localizarTransportadora"), QStringLiteral("{}"),
              QStringLiteral("Consulta de Transportadora Pendente"),
              tr("Atenção! Falha na Consulta da Transportadora - %1, verifique no console de integração")
                  .arg(QString::fromUtf8(m_resposta)));
        orvik::Abort();
    }
}

// Registers the vehicle on the current row of Q_Veiculo and stores the returned id in EQUIPAMENTO.
// The carrier and type ids are read from that row, so it has to be reopened after either of them
// changes in the database.
bool TF_IntegracaoMonitoramentoViagens::enviarVeiculoRavex(double idApi, const QString &recurso)
{
    exibirLog(tr("Enviando Veículo"), Preto());
    verificaRecurso(idApi, recurso, QStringLiteral("enviarVeiculoRavex"), true);
    JsonStreamWriter w;
    w.BeginObject()
        .Member("transportadoraId", campo(Q_Veiculo, "TRANSPORTADORID"))
        .Member("tipoVeiculoId", campo(Q_Veiculo, "tipoVeiculoId"))
        .Member("frota", campo(Q_Veiculo, "FROTA"))
        .Member("placa", campo(Q_Veiculo, "PLACA"))
        .Member("peso", Decimal(campo(Q_Veiculo, "PESO")))
        .Member("cubagem", campo(Q_Veiculo, "CUBAGEM"))
        .Member("tara", Decimal(campo(Q_Veiculo, "TARA")))
        .Member("eixos", campo(Q_Veiculo, "TIPO_RODADO"))
        .Key("spot")
        .Bool(false)
        .Key("estrangeiro")
        .Bool(false);
    const QByteArray corpo = w.EndObject().Text();
    try {
        const orvik::HttpResponse r =
            executa("POST", Q_ParametrosIntegracao->FieldByName("RECURSO").AsString(), corpo, false);
        objetoResposta(r.body, false);
        const QString resposta = QString::fromUtf8(r.body);
        if (!aceito(r))
            throw orvik::Error(resposta);
        vStatusCode = 200;
        const QString id = getCamposJsonString(resposta, QStringLiteral("data"));
        Executa(QStringLiteral("UPDATE ORVIK_FRO.EQUIPAMENTO SET ID_INTEGRACAO_RAVEX = :ID "
                               "WHERE CODIGO_EQUIPAMENTO = :CHAVE"),
                {{QStringLiteral("ID"), id}, {QStringLiteral("CHAVE"), Q_Veiculo->FieldByName("CODIGO_EQUIPAMENTO").AsFloat()}});
        exibirLog(tr("Veículo enviado com sucesso..."), Verde());
        GravaLogIntegracao(recurso, tlInclusao, idApi, 200, campo(Q_Veiculo, "CODIGO_EQUIPAMENTO"),
                           QString::fromUtf8(corpo), resposta, id);
        return true;
    } catch (const std::exception &) {
        falha(QStringLiteral("enviarVeiculoRavex"), QString::fromUtf8(corpo), QStringLiteral("Envio de Veículo Pendente"),
              tr("Atenção! Falha no Envio do Veículo - %1, verifique no console de integração")
                  .arg(QString::fromUtf8(m_resposta)));
        orvik::Abort();
    }
}

// Updates a vehicle the provider already knows, addressing it by the id held in equipamentoId.
// Success returns true; every failure ends in Abort.
bool TF_IntegracaoMonitoramentoViagens::alterarVeiculoRavex(double idApi, const QString &recurso)
{
    exibirLog(tr("Enviando Atualização Veículo..."), Preto());
    verificaRecurso(idApi, recurso, QStringLiteral("alterarVeiculoRavex"), true);
    QString url = Q_ParametrosIntegracao->FieldByName("RECURSO").AsString();
    const QString veiculo = campo(Q_Veiculo, "equipamentoId");
    // Without an id the PUT would go to the bare resource address, so the call stops before any
    // request. This abort is outside the try and adds no failure entry through falha.
    if (veiculo.isEmpty()) {
        exibirLog(tr("Atenção, valor de %1 não informado: a chamada não foi feita.").arg(QStringLiteral("equipamentoId")),
                  Vermelho());
        orvik::Abort();
    }
    url += Codifica(veiculo);
    JsonStreamWriter w;
    w.BeginObject()
        .Member("tipoVeiculoId", campo(Q_Veiculo, "tipoVeiculoId"))
        .Member("frota", campo(Q_Veiculo, "FROTA"))
        .Member("peso", campo(Q_Veiculo, "PESO"))
        .Member("cubagem", campo(Q_Veiculo, "CUBAGEM"))
        .Member("tara", campo(Q_Veiculo, "TARA"))
        .Key("spot")
        .Bool(true);
    const QByteArray corpo = w.EndObject().Text();
    try {
        const orvik::HttpResponse r = executa("PUT", url, corpo, false);
        objetoResposta(r.body, false);
        const QString resposta = QString::fromUtf8(r.body);
        if (!aceito(r))
            throw orvik::Error(resposta);
        vStatusCode = 200;
        const QString id = getCamposJsonString(resposta, QStringLiteral("data"));
        Executa(QStringLiteral("UPDATE ORVIK_FRO.EQUIPAMENTO SET ID_INTEGRACAO_RAVEX = :ID "
                               "WHERE CODIGO_EQUIPAMENTO = :CHAVE"),
                {{QStringLiteral("ID"), id}, {QStringLiteral("CHAVE"), Q_Veiculo->FieldByName("CODIGO_EQUIPAMENTO").AsFloat()}});
        exibirLog(tr("Veículo enviado com sucesso..."), Verde());
        GravaLogIntegracao(recurso, tlInclusao, idApi, 200, campo(Q_Veiculo, "CODIGO_EQUIPAMENTO"),
                           QString::fromUtf8(corpo), resposta, id);
        return true;
    } catch (const std::exception &) {
        falha(QStringLiteral("alterarVeiculoRavex"), QString::fromUtf8(corpo),
              QStringLiteral("Atualização de Veículo Pendente"),
              tr("Atenção! Falha na Atualização do Veículo - %1, verifique no console de integração")
                  .arg(QString::fromUtf8(m_resposta)));
        orvik::Abort();
    }
}

// Registers the vehicle chosen on the routing screen, in the order type, owner, vehicle. A step
// that aborts ends the whole operation, while ids stored by earlier steps stay available for the
// next run.
QString TF_IntegracaoMonitoramentoViagens::OperacaoEnviaCarga(double idApi, const QString &)
{
    const QString lay = layout();
    bool ok = ValidaParametrizacao(idApi, lay);
    // Autenticacao stands on the left of && so that it runs even when the parameter check has
    // failed; with the operands swapped, a false ok would skip it. Either failure still leaves ok
    // false.
    ok = Autenticacao(idApi, QStringLiteral("Authenticate")) && ok;
    if (!ok)
        return {};
    const orvik::logistics::TelaRoteirizacao *tela = orvik::logistics::TelaRoteirizacaoAtual();
    // With no screen registered the code is an empty QVariant, which the queries below receive as
    // 0 and the message shows as blank text.
    const QVariant codigo = tela ? tela->CodigoVeiculo() : QVariant();
    // Closes before setting the parameter and opening, so each call reads the row again and picks
    // up ids written since the last one.
    auto abre = [&](Query *q) {
        q->Close();
        q->ParamByName("CODIGO_EQUIPAMENTO").SetAsFloat(codigo.toDouble());
        q->Open();
    };
    abre(Q_TipoVeiculo);
    if (Q_TipoVeiculo->IsEmpty()) {
        exibirLog(tr("Atenção, veículo %1 não cadastrado.").arg(codigo.toString()), Vermelho());
        // The returned string is empty on success as well, so vErro is what marks this refusal.
        vErro = true;
        return {};
    }
    // A vehicle without a fleet type has no type to register.
    if (!Q_TipoVeiculo->FieldByName("CODIGO_TIPO").IsNull() && Q_TipoVeiculo->FieldByName("ID_INTEGRACAO_RAVEX").IsNull())
        enviarTipoVeiculo(idApi, QStringLiteral("enviarTipoVeiculo"));
    // Opened before the lookup because localizarTransportadora takes CODIGO_PROPRIETARIO from it.
    abre(Q_Veiculo);
    // The lookup only ever sets this to true; a value left from an earlier vehicle would hide the
    // "not found" message below.
    vExisteTransportadora = false;
    if (!Q_TipoVeiculo->FieldByName("CNPJ_CPF").IsNull()) {
        localizarTransportadora(idApi, QStringLiteral("localizarTransportadora"));
        if (!vExisteTransportadora)
            exibirLog(tr("Transportadora não localizada"), Destaque());
    }
    // The owner's id found just now goes with the vehicle.
    abre(Q_Veiculo);
    // Only a vehicle without a provider id is sent, so running the action again does not register
    // it twice. An unknown carrier does not prevent the send.
    if (Q_Veiculo->FieldByName("equipamentoId").IsNull())
        enviarVeiculoRavex(idApi, QStringLiteral("enviarVeiculo"));
    return {};
}

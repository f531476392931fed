// The trip-level calls of the hub: loading confirmation, release, release
// consultation and revert at Pathfind; effectivation and cancellation at Trafegus.
#include "framework/db/Errors.h"
#include "framework/db/Query.h"
#include "logistics/monitoring/JsonStreamWriter.h"
#include "logistics/monitoring/U_IntegracaoMonitoramentoViagens.h"

#include <QApplication>
#include <QJsonObject>
#include <QPalette>
#include <QUrl>

namespace {
// The colours tell the kind of exibirLog message: black announces a step, red a failure, green a
// finished step, and the palette highlight a release that is sent but not yet decided.
const QColor kPreto(Qt::black);
const QColor kVermelho(Qt::red);
const QColor kVerde(Qt::darkGreen);
// A function, not a constant like the colours above: the application palette should not be read
// during static initialisation, before the QApplication exists. Reading it on each call also
// follows a later theme change.
QColor destaque() { return QApplication::palette().color(QPalette::Highlight); }
// Percent-encodes everything but letters, digits and - . _ ~, so an id stays one piece of the url:
// 12/3 becomes 12%2F3 and adds no path level. The result is pure ASCII, which makes the Latin-1
// conversion lossless.
QString codifica(const QString &v) { return QString::fromLatin1(QUrl::toPercentEncoding(v)); }
} // namespace

// Posts one route with its points of interest and expects 200. It either returns true or leaves
// through Abort, so callers must be ready for an exception and not for false.
bool TF_IntegracaoMonitoramentoViagens::ConfirmarCarregamento(double idApi, const QString &recurso)
{
    exibirLog(tr("Enviando Carregamento dos Pedidos"), kPreto);
    // All the calls of this file run this check before they read RECURSO from
    // Q_ParametrosIntegracao; keep that order.
    verificaRecurso(idApi, recurso, QStringLiteral("confirmarCarregamento"), true);
    const QString url = Q_ParametrosIntegracao->FieldByName("RECURSO").AsString();
    // The first route of the load with every point of interest of that route.
    Q_ValidaRotaMonitoramentoPOI->First();
    const QString rota = Q_ValidaRotaMonitoramentoPOI->FieldByName("ROTA_MONITORAMENTO_ID").AsString();
    JsonStreamWriter w;
    w.BeginArray().BeginObject().Member("idRoute", rota).Key("pois").BeginArray();
    // Walks all rows and skips those of other routes instead of stopping at the first, so the rows
    // need no ordering by route. Rows (7, A), (8, B), (7, C) give one object for route 7 with the
    // points A and C.
    for (; !Q_ValidaRotaMonitoramentoPOI->Eof(); Q_ValidaRotaMonitoramentoPOI->Next())
        if (Q_ValidaRotaMonitoramentoPOI->FieldByName("ROTA_MONITORAMENTO_ID").AsString() == rota)
            w.String(Q_ValidaRotaMonitoramentoPOI->FieldByName("ROTA_MONITORAMENTO_POI").AsString());
    const QByteArray corpo = w.EndArray().EndObject().EndArray().Text();
    // The loop left the cursor at the end; this puts it back on the first row for whoever reads
    // the query next.
    Q_ValidaRotaMonitoramentoPOI->First();
    try {
        const orvik::HttpResponse r = executa("POST", url, corpo, false);
        if (r.status != 200)
            orvik::Abort();
        vStatusCode = 200;
        // STATUS_MONITORAMENTO depends on the service in use. At Pathfind 1 is loading confirmed,
        // 2 release sent, 3 release done and 0 release reverted; at Trafegus 2 is trip made
        // effective and 3 trip cancelled.
        atualizaRomaneio(QStringLiteral("STATUS_MONITORAMENTO = '1'"), {});
        GravaLogIntegracao(recurso, tlInclusao, idApi, 200, textoRomaneio(), QString::fromUtf8(corpo),
                           QString::fromUtf8(r.body), QStringLiteral("Confirmação de Careregamento Concluído"));
        exibirLog(tr("Carregamento de Pedidos confirmado"), kVerde);
        return true;
    } catch (const std::exception &) {
        falha(QStringLiteral("confirmarCarregamento"), QString::fromUtf8(corpo),
              QStringLiteral("Confirmação de Careregamento Pendente"),
              tr("Atenção! Falha na Confirmação do Carregamento de Pedidos - %1, verique no console de integração")
                  .arg(QString::fromUtf8(m_resposta)));
        // Abort does not return, which is why this bool method needs no return statement after it.
        orvik::Abort();
    }
}

// Asks for the release of the trip, which Pathfind settles later: 202 means accepted for
// processing, not done. ConsultarLiberacaoViagem must be called afterwards to learn the result and
// move the status from 2 to 3.
bool TF_IntegracaoMonitoramentoViagens::LiberarViagem(double idApi, const QString &recurso)
{
    exibirLog(tr("Enviando Liberação de Viagem"), kPreto);
    verificaRecurso(idApi, recurso, QStringLiteral("liberarViagem"), true);
    Q_Romaneio->First();
    // The configured address carries the placeholder :idRoute, filled with the route of the first
    // Q_Romaneio row: a path ending in /:idRoute/release becomes /45/release for route 45. An
    // address without the placeholder is used as it stands.
    const QString url = Q_ParametrosIntegracao->FieldByName("RECURSO").AsString().replace(
        QLatin1String(":idRoute"), codifica(Q_Romaneio->FieldByName("ROTA_MONITORAMENTO_ID").AsString()));
    try {
        const orvik::HttpResponse r = executa("POST", url, "{}", false);
        if (r.status != 202)
            orvik::Abort();
        vStatusCode = 202;
        atualizaRomaneio(QStringLiteral("STATUS_MONITORAMENTO = '2'"), {});
        exibirLog(tr("Liberação de Viagem enviada, utilize o botão Resolve para verificar se a Viagem foi Liberada "
                     "pelo sistema de monitoramento"),
                  destaque());
        // The body sent is a constant empty object, so the log keeps the url, the part that
        // identifies the route.
        GravaLogIntegracao(recurso, tlInclusao, idApi, 202, textoRomaneio(), url, QString::fromUtf8(r.body),
                           QStringLiteral("Liberação de Viagem Concluído"));
        return true;
    } catch (const std::exception &) {
        falha(QStringLiteral("liberarViagem"), QStringLiteral("Apenas url: ") + url,
              QStringLiteral("Liberação de Viagem Pendente"),
              tr("Atenção! Falha na Liberação da Viagem - %1").arg(QString::fromUtf8(m_resposta)));
        orvik::Abort();
    }
}

// Can be repeated until the release is done. True means that Pathfind answered, not that the trip
// is released: a pending answer also returns true, but leaves vStatusCode, the load's status and
// the integration log untouched.
bool TF_IntegracaoMonitoramentoViagens::ConsultarLiberacaoViagem(double idApi, const QString &recurso)
{
    exibirLog(tr("Consultando Liberação de Viagem"), kPreto);
    verificaRecurso(idApi, recurso, QStringLiteral("ConsultarLiberacaoViagem"), true);
    Q_Romaneio->First();
    const QString url = Q_ParametrosIntegracao->FieldByName("RECURSO").AsString().replace(
        QLatin1String(":idRoute"), codifica(Q_Romaneio->FieldByName("ROTA_MONITORAMENTO_ID").AsString()));
    try {
        const orvik::HttpResponse r = executa("GET", url, "{}", false);
        const QJsonObject o = objetoResposta(r.body, true);
        // Without this test a reply lacking the member would read as an empty string and pass for
        // a pending release; throwing sends it to the failure branch.
        if (!o.contains(QLatin1String("status")))
            throw orvik::Error(QStringLiteral("status"));
        // The comparison is exact and case-sensitive, and a value that is not a string reads as
        // empty, so anything but the text DONE counts as pending.
        if (o.value(QLatin1String("status")).toString() != QLatin1String("DONE")) {
            exibirLog(tr("Processo de Liberação Viagem pendente no Pathfind"), destaque());
            return true;
        }
        vStatusCode = r.status;
        atualizaRomaneio(QStringLiteral("STATUS_MONITORAMENTO = '3'"), {});
        exibirLog(tr("Processo de Liberação de Viagem Concluído"), kVerde);
        GravaLogIntegracao(recurso, tlInclusao, idApi, r.status, textoRomaneio(), url, QString::fromUtf8(r.body),
                           QStringLiteral("Processo de Liberação de Viagem Concluído"));
        return true;
    } catch (const std::exception &) {
        falha(QStringLiteral("ConsultarLiberacaoViagem"), QStringLiteral("Apenas url: ") + url,
              QStringLiteral("Processo de Liberação de Viagem Pendente"),
              tr("Atenção! Falha na Liberação da Viagem - %1").arg(QString::fromUtf8(m_resposta)));
        orvik::Abort();
    }
}

// Takes a release back. Unlike the three calls above, it reports an exception by returning false
// instead of aborting, and does not go through falha.
bool TF_IntegracaoMonitoramentoViagens::ReverterLiberacaoViagem(double idApi, const QString &recurso)
{
    exibirLog(tr("Cancelando Liberação de Viagem"), kPreto);
    verificaRecurso(idApi, recurso, QStringLiteral("ReverterLiberacaoViagem"), true);
    Q_Romaneio->First();
    const QString url = Q_ParametrosIntegracao->FieldByName("RECURSO").AsString().replace(
        QLatin1String(":idRoute"), codifica(Q_Romaneio->FieldByName("ROTA_MONITORAMENTO_ID").AsString()));
    try {
        const orvik::HttpResponse r = executa("POST", url, "{}", false);
        const QJsonObject o = objetoResposta(r.body, true);
        if (!o.contains(QLatin1String("status")))
            throw orvik::Error(QStringLiteral("status"));
        if (o.value(QLatin1String("status")).toString() != QLatin1String("REVERTED")) {
            // The body is inserted last, so a percent sequence inside the service's text cannot be
            // taken for a placeholder.
            exibirLog(QStringLiteral("statuscode: %1 error: %2").arg(r.status).arg(QString::fromUtf8(r.body)),
                      kVermelho);
            return true;
        }
        vStatusCode = r.status;
        atualizaRomaneio(QStringLiteral("STATUS_MONITORAMENTO = '0'"), {});
        exibirLog(tr("Liberação de Viagem Cancelada"), kVerde);
        GravaLogIntegracao(recurso, tlInclusao, idApi, r.status, textoRomaneio(), url, QString::fromUtf8(r.body),
                           QStringLiteral("Processo de Cancelamento da Liberação de Viagem Concluído"));
        return true;
    } catch (const std::exception &) {
        exibirLog(tr("Atenção! Falha no Cancelamento da Liberação da Viagem - %1").arg(QString::fromUtf8(m_resposta)),
                  kVermelho);
        return false;
    }
}

// Makes the trip effective at Trafegus. The return value is true for 201 and for other statuses
// alike, so the caller must read vMsgRetorno, Sucesso or Falha, to tell them apart.
bool TF_IntegracaoMonitoramentoViagens::AtualizarViagem(double idApi, const QString &recurso)
{
    exibirLog(tr("Efetivando Viagem"), kPreto);
    // Uses the company and load held in members, which must be set before the call. The Pathfind
    // calls above work on Q_Romaneio as they find it.
    CarregaDadosRomaneio(vCodigoEmpresa, vSequencialRomaneio);
    verificaRecurso(idApi, recurso, QStringLiteral("AtualizarViagem"), true);
    Q_Romaneio->First();
    const QString url = Q_ParametrosIntegracao->FieldByName("RECURSO").AsString().replace(
        QLatin1String(":id_viagem"), codifica(Q_Romaneio->FieldByName("ID_VIAGEM_TRAFEGUS").AsString()));
    vMsgRetorno.clear();
    try {
        // The last argument of executa is true in the two Trafegus calls and false in the Pathfind
        // ones; a new call must follow its service.
        const orvik::HttpResponse r = executa("PUT", url, R"( {"status_viagem": {"id_novo_status": 1}})", true);
        if (r.status == 201) {
            vStatusCode = 201;
            atualizaRomaneio(QStringLiteral("STATUS_MONITORAMENTO = '2'"), {});
            exibirLog(tr("Viagem Efetivada com sucesso!"), kVerde);
            vMsgRetorno = QStringLiteral("Sucesso");
        } else {
            exibirLog(QString::fromUtf8(r.body), kVermelho);
            vMsgRetorno = QStringLiteral("Falha");
        }
        // Runs for accepted and refused requests alike, with the status received, whereas
        // CancelarViagem logs only a 201.
        GravaLogIntegracao(recurso, tlInclusao, idApi, r.status, textoRomaneio(), QStringLiteral("{}"),
                           QString::fromUtf8(r.body), QStringLiteral("Efetivando viagem"));
        return true;
    } catch (const std::exception &) {
        // Set before falha and Abort, so a caller that catches the exception already finds Falha
        // here.
        vMsgRetorno = QStringLiteral("Falha");
        falha(QStringLiteral("efetivarviagem"), QStringLiteral("{}"), QStringLiteral("Efetivando viagem Pendente"),
              tr("Atenção! Falha na efetivação da viagem - %1").arg(QString::fromUtf8(m_resposta)));
        orvik::Abort();
    }
}

// Follows AtualizarViagem with another outcome protocol: vMsgRetorno is not touched, an exception
// gives false, and a status other than 201 shows the reply and returns true with nothing stored.
bool TF_IntegracaoMonitoramentoViagens::CancelarViagem(double idApi, const QString &recurso)
{
    exibirLog(tr("CancelarViagem"), kPreto);
    CarregaDadosRomaneio(vCodigoEmpresa, vSequencialRomaneio);
    verificaRecurso(idApi, recurso, QStringLiteral("CancelarViagem"), true);
    Q_Romaneio->First();
    const QString url = Q_ParametrosIntegracao->FieldByName("RECURSO").AsString().replace(
        QLatin1String(":id_viagem"), codifica(Q_Romaneio->FieldByName("ID_VIAGEM_TRAFEGUS").AsString()));
    try {
        // Differs from the request of AtualizarViagem only in id_novo_status: 2 cancels the trip,
        // 1 makes it effective.
        const orvik::HttpResponse r = executa("PUT", url, R"( {"status_viagem": {"id_novo_status": 2}})", true);
        if (r.status != 201) {
            exibirLog(QString::fromUtf8(r.body), kVermelho);
            return true;
        }
        vStatusCode = 201;
        atualizaRomaneio(QStringLiteral("STATUS_MONITORAMENTO = '3'"), {});
        exibirLog(tr("Viagem Cancelada com sucesso!"), kVerde);
        GravaLogIntegracao(recurso, tlInclusao, idApi, 201, textoRomaneio(), QStringLiteral("{}"),
                           QString::fromUtf8(r.body), QStringLiteral("Cancelamento viagem"));
        return true;
    } catch (const std::exception &) {
        exibirLog(tr("Atenção! Falha no cancelamento da viagem - %1, verique no console de integração")
                      .arg(QString::fromUtf8(m_resposta)),
                  kVermelho);
        return false;
    }
}

// Ravex routing side: the routes planned in a one-day window come back as
// new loads (a ROMANEIO per route with its route-return row, the route's
// orders assigned to it), and a routing can be cancelled at the provider.
#include "framework/db/Database.h"
#include "framework/db/Errors.h"
#include "framework/db/Format.h"
#include "framework/db/Query.h"
#include "framework/db/QueryKit.h"
#include "framework/db/Transaction.h"
#include "framework/routines/U_ORVIK.h"
#include "logistics/monitoring/JsonOrdenado.h"
#include "logistics/monitoring/RavexComum.h"
#include "logistics/monitoring/TelaRoteirizacao.h"
#include "logistics/monitoring/U_IntegracaoMonitoramentoViagens.h"

using orvik::Query;
using namespace ravex;

namespace {

// Looks at the direct members alone, with no descent into nested objects, and the first match wins
// when a name repeats. The pointer returned points into objeto, so it lasts as long as that node
// does; nullptr means the name is absent, and callers test for it before use.
const NoJson *membro(const NoJson &objeto, const QString &nome, Qt::CaseSensitivity cs = Qt::CaseSensitive)
{
    for (const auto &[k, v] : objeto.membros)
        if (k.compare(nome, cs) == 0)
            return &v;
    return nullptr;
}

// A number of the reply, written as a JSON number or as text with a decimal point.
double numero(const NoJson *v, const QString &nome)
{
    bool ok = false;
    const double d = v && v->tipo == NoJson::Escalar ? v->valor.trimmed().toDouble(&ok) : 0;
    if (!ok)
        throw orvik::Error(QStringLiteral("%1: número inválido").arg(nome));
    return d;
}

// The array under the reply's top-level "data".
const std::vector<NoJson> &dados(const NoJson &raiz)
{
    // The result is a reference into raiz, not a copy. The caller has to hold the parsed tree in a
    // named variable while it walks the list, as obterRotas and obterItensRota do with their local
    // raiz. An empty list is a valid result; a missing or differently typed "data" throws.
    const NoJson *d = membro(raiz, QStringLiteral("data"));
    if (!d || d->tipo != NoJson::Lista)
        throw orvik::Error(QStringLiteral("data"));
    return d->itens;
}

// Parses a reply and insists on an object at the top, because dados looks up a named member there.
// A bare array is refused even when it is well-formed JSON.
NoJson le(const QByteArray &texto)
{
    NoJson raiz;
    if (!NoJson::Le(texto, raiz) || raiz.tipo != NoJson::Objeto)
        throw orvik::Error(QStringLiteral("JSON"));
    return raiz;
}

} // namespace

// Returns the code of an active vehicle with this plate, or records the unknown plate and leaves
// through Abort, so the caller needs no "not found" value. The romaneio argument serves just that
// record: it is the number reserved for the load, whose own row does not exist yet.
double TF_IntegracaoMonitoramentoViagens::BuscaVeiculoPlaca(const QString &placa, int empresa, double romaneio)
{
    // Plates compare without hyphens and blanks: "ABC-1234" is "ABC1234".
    const QVariant codigo = orvik::SelectValue(
        QStringLiteral("SELECT E.CODIGO_EQUIPAMENTO FROM ORVIK_FRO.EQUIPAMENTO E\n"
                       "WHERE E.ATIVO_INATIVO = 'A'\n"
                       "  AND REPLACE(REPLACE(E.NUMERO_PLACA, '-', ''), ' ', '') = "
                       "REPLACE(REPLACE(CAST(:PLACA AS VARCHAR), '-', ''), ' ', '')\n"
                       "ORDER BY E.CODIGO_EQUIPAMENTO"),
        {{QStringLiteral("PLACA"), placa}});
    // A null here means that no active vehicle matched. When several share a plate, the ORDER BY
    // puts the lowest code first, which keeps the choice repeatable.
    if (!codigo.isNull())
        return codigo.toDouble();
    {
        // The inconsistency row gets its own transaction, committed before the Abort below, so
        // that it stays for the integration console although the import stops here.
        orvik::Transaction tx(*Q_Parametros->GetDatabase());
        Executa(QStringLiteral("INSERT INTO ORVIK_VEN.RETORNO_ROTEIRIZADOR_INCONSIS (ID_INCONSISTENCIA, "
                               "SEQUENCIAL_ROMANEIO, DESCRICAO_INCONSISTENCIA, CODIGO_EMPRESA, DATA_IMPORTACAO, "
                               "SEQUENCIAL_PEDIDO, PLACA) VALUES (:ID, :ROMANEIO, 'Veículo não cadastrado.', :EMPRESA, "
                               ":DATA, 0, :PLACA)"),
                {{QStringLiteral("ID"), Sequence(QStringLiteral("ORVIK_VEN.SQ_RETORNO_ROTEIRIZADOR_INCON"))},
                 {QStringLiteral("ROMANEIO"), romaneio},
                 {QStringLiteral("EMPRESA"), empresa},
                 {QStringLiteral("DATA"), RetornaDataHoraServidor()},
                 {QStringLiteral("PLACA"), placa}});
        tx.Commit();
    }
    exibirLog(tr("Atenção! Veículo não cadastrado, verifique no console de integração"), Vermelho());
    orvik::Abort();
}

// Tests for the absence of a row with this number in the given company, so the answer is also true
// for an order number that does not exist at all.
bool TF_IntegracaoMonitoramentoViagens::PedidoOutraEmpresa(int empresa, double pedido)
{
    return orvik::SelectValue(QStringLiteral("SELECT 1 FROM ORVIK_VEN.PEDIDO WHERE SEQUENCIAL_PEDIDO = :PEDIDO "
                                             "AND CODIGO_EMPRESA = :EMPRESA"),
                              {{QStringLiteral("PEDIDO"), pedido}, {QStringLiteral("EMPRESA"), empresa}})
        .isNull();
}

// The join asks for an existing ROMANEIO row. An order with an empty SEQUENCIAL_ROMANEIO, or with
// a number that matches no load, counts as free.
bool TF_IntegracaoMonitoramentoViagens::PedidoEmRomaneio(int empresa, double pedido)
{
    return !orvik::SelectValue(QStringLiteral("SELECT 1 FROM ORVIK_VEN.PEDIDO P JOIN ORVIK_VEN.ROMANEIO R "
                                              "ON R.SEQUENCIAL_ROMANEIO = P.SEQUENCIAL_ROMANEIO "
                                              "WHERE P.SEQUENCIAL_PEDIDO = :PEDIDO AND P.CODIGO_EMPRESA = :EMPRESA"),
                               {{QStringLiteral("PEDIDO"), pedido}, {QStringLiteral("EMPRESA"), empresa}})
                .isNull();
}

// Either of the two SITUACAO codes counts as cancelled. An order unknown to the company yields
// false, so this answer means something only once PedidoOutraEmpresa has returned false.
bool TF_IntegracaoMonitoramentoViagens::PedidoCancelado(int empresa, double pedido)
{
    return !orvik::SelectValue(QStringLiteral("SELECT 1 FROM ORVIK_VEN.PEDIDO WHERE SEQUENCIAL_PEDIDO = :PEDIDO "
                                              "AND CODIGO_EMPRESA = :EMPRESA AND SITUACAO IN ('C', 'R')"),
                               {{QStringLiteral("PEDIDO"), pedido}, {QStringLiteral("EMPRESA"), empresa}})
                .isNull();
}

// Fetches one window of routes, stores each new one through obterItensRota in its own transaction,
// and moves the window pointer last. It returns true after a full pass and also when a refused
// order stopped the import early; failures caught below leave through Abort instead of returning
// false.
bool TF_IntegracaoMonitoramentoViagens::obterRotas(double idApi, const QString &recurso)
{
    exibirLog(tr("Localizando Rotas"), Preto());
    verificaRecurso(idApi, recurso, QStringLiteral("obterRotas"), true);
    // These values are copied out before the loop because obterItensRota runs verificaRecurso for
    // another resource and reads RECURSO from the same query object. Reading ID_INTEGRACAO_RECURSO
    // after the loop could pick up the wrong resource for the pointer update.
    const QString base = Q_ParametrosIntegracao->FieldByName("RECURSO").AsString();
    const QString dataInicial = Q_ParametrosIntegracao->FieldByName("dataInicial").AsString();
    const double idRecurso = Q_ParametrosIntegracao->FieldByName("ID_INTEGRACAO_RECURSO").AsFloat();
    orvik::Database &db = *Q_Parametros->GetDatabase();
    try {
        const QDateTime inicio = QDateTime::fromString(dataInicial, QStringLiteral("dd/MM/yyyy HH:mm:ss"));
        // A missing or malformed start date ends here, before any request is sent. The throw lands
        // in the catch below, so it is reported in the same way as a failed call.
        if (!inicio.isValid())
            throw orvik::Error(tr("Início da janela de importação não informado no recurso %1.").arg(recurso));
        const QDateTime fim = inicio.addDays(1);
        // The parameter name is appended directly to the configured address, so RECURSO must
        // already end with the character that introduces a query parameter.
        const QString url =
            base + QStringLiteral("pDataInicial=") + IsoZ(inicio) + QStringLiteral("&pDataFinal=") + IsoZ(fim);
        const orvik::HttpResponse r = executa("GET", url, "{}", false);
        objetoResposta(r.body, false);
        if (!aceito(r))
            throw orvik::Error(QString::fromUtf8(r.body));
        vStatusCode = 200;
        const QString resposta = QString::fromUtf8(r.body);
        const NoJson raiz = le(r.body);
        const std::vector<NoJson> &rotas = dados(raiz);
        QString resumo;
        if (rotas.empty()) {
            exibirLog(tr("Nenhuma Roteirização Disponível..."), Destaque());
            resumo = QStringLiteral("Roteirização id: %1 concluída...").arg(vIdRota);
        } else {
            exibirLog(tr("Rotas Localizadas"), Preto());
            const orvik::logistics::TelaRoteirizacao *tela = orvik::logistics::TelaRoteirizacaoAtual();
            for (const NoJson &rota : rotas) {
                exibirLog(tr("Iniciando Roteirização"), Preto());
                // The default freight mode comes from the routing screen when one is open. With no
                // screen, or with a null or empty choice, the load gets "0".
                const QVariant freteTela = tela ? tela->FretePadrao() : QVariant();
                const QString frete = freteTela.isNull() || freteTela.toString().isEmpty()
                                          ? QStringLiteral("0")
                                          : freteTela.toString();
                // The route's own id; a search of the whole route would find the vehicle's first.
                const NoJson *idProprio = membro(rota, QStringLiteral("id"));
                // The wider search is a fallback for a route whose own id is missing or is not a
                // scalar.
                const QString idRota = idProprio && idProprio->tipo == NoJson::Escalar
                                           ? idProprio->valor
                                           : BuscaCampoJson(rota, QStringLiteral("id"));
                const QVariant jaImportada = orvik::SelectValue(
                    QStringLiteral("SELECT SEQUENCIAL_ROMANEIO FROM ORVIK_VEN.ROMANEIO "
                                   "WHERE ID_INTEGRACAO_RAVEX = :ROTA AND CODIGO_EMPRESA = :EMPRESA "
                                   "ORDER BY SEQUENCIAL_ROMANEIO"),
                    {{QStringLiteral("ROTA"), idRota}, {QStringLiteral("EMPRESA"), vCodigoEmpresa}});
                // Windows can overlap or be read again, so a route this company already holds is
                // skipped before a load number is drawn. A skipped route leaves resumo unchanged
                // and does not hold back the pointer.
                if (!idRota.isEmpty() && !jaImportada.isNull()) {
                    exibirLog(tr("Rota %1 já importada no romaneio %2.")
                                  .arg(idRota, orvik::FloatToStr(jaImportada.toDouble())),
                              Destaque());
                    continue;
                }
                // Kept in a member because obterItensRota writes this number into the orders. It
                // is drawn before the vehicle lookup so that an inconsistency row can carry it
                // too.
                vSequencialRomaneio = Sequence(QStringLiteral("ORVIK_VEN.SQ_ROMANEIO"));
                const NoJson *veiculo = membro(rota, QStringLiteral("veiculo"));
                // The plate's name is matched without regard to case, unlike the other members
                // read here, so both "Placa" and "placa" are found.
                const NoJson *placaJson =
                    veiculo ? membro(*veiculo, QStringLiteral("Placa"), Qt::CaseInsensitive) : nullptr;
                const QString placa = placaJson ? placaJson->valor : QString();
                // Metres become kilometres: 12500 is stored as 12.5. A missing or unreadable
                // distance throws here, before this route has written anything.
                const double km = numero(membro(rota, QStringLiteral("distanciaAjustadaemMetros")),
                                         QStringLiteral("distanciaAjustadaemMetros")) /
                                  1000.0;
                // Has to come before the route's transaction is opened, because an unknown plate
                // commits a row of its own and then aborts.
                const double veiculoCodigo = BuscaVeiculoPlaca(placa, vCodigoEmpresa, vSequencialRomaneio);
                // obterItensRota takes the route from this member to build its address, so it must
                // be set before that call.
                vIdRota = idRota;
                // The route is one unit: its load, route-return row and accepted
                // orders are stored together or not at all.
                orvik::Transaction tx(db);
                // This number ties the rows together: the route-return row has it as its id, the
                // load refers to it, and the per-order rows receive it through obterItensRota.
                const double idRetorno = Sequence(QStringLiteral("ORVIK_VEN.SQ_RETORNO_ROTEIRIZADOR"));
                const QDateTime agora = RetornaDataHoraServidor();
                Executa(QStringLiteral("INSERT INTO ORVIK_VEN.RETORNO_ROTEIRIZADOR (ID_RETORNO_ROTEIRIZADOR, "
                                       "CODIGO_EMPRESA, DATA_IMPORTACAO, NOME_ARQUIVO, SITUACAO) "
                                       "VALUES (:ID, :EMPRESA, :DATA, 'Retorno Integração RAVEX', 'F')"),
                        {{QStringLiteral("ID"), idRetorno},
                         {QStringLiteral("EMPRESA"), vCodigoEmpresa},
                         {QStringLiteral("DATA"), agora}});
                // The values are matched by position, so a column added or moved needs the same
                // change in the VALUES list. The :FRETE parameter fills CODIGO_MODALIDADE_FRETE,
                // while the column named FRETE gets the constant 'E'. KM_INICIAL is 0, which makes
                // KM_FINAL the route's distance itself.
                Executa(QStringLiteral(
                            "INSERT INTO ORVIK_VEN.ROMANEIO (ID_INTEGRACAO_RAVEX, ID_RETORNO_ROTEIRIZADOR, "
                            "SEQUENCIAL_ROMANEIO, CODIGO_EMPRESA, EXPORTACAO, TIPO_TRANSPORTE, EXPEDIDO, LIBERADO, "
                            "VALOR_FRETE, LOCAL_EXPEDICAO, POSSUI_ROMANEIO_TRANSBORDO, CODIGO_MODALIDADE_FRETE, FRETE, "
                            "DATA, DATA_SAIDA, KM_FINAL, KM_INICIAL, VALE, SOBRA, EM_EXPEDICAO, IMPRESSO_FATURAMENTO, "
                            "IMPRESSO_ESTOQUE, NAO_POSSUI_BO, NAO_POSSUI_CHEQUE, PAGAR_DESCARGA, PAGAR_ENTREGA, "
                            "DESPESA_ADICIONAL_FRETE, EXPEDICAO_PALM, USUARIO_VISTO, CODIGO_VEICULO, VALOR_PEDAGIO) "
                            "VALUES (:ROTA, :RETORNO, :ROMANEIO, :EMPRESA, 0, 'PR', 0, 1, 0, 'L', 0, :FRETE, 'E', "
                            ":DATA, :DATA, :KM, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, :USUARIO, :VEICULO, 0)"),
                        {{QStringLiteral("ROTA"), vIdRota},
                         {QStringLiteral("RETORNO"), idRetorno},
                         {QStringLiteral("ROMANEIO"), vSequencialRomaneio},
                         {QStringLiteral("EMPRESA"), vCodigoEmpresa},
                         {QStringLiteral("FRETE"), frete},
                         {QStringLiteral("DATA"), agora},
                         {QStringLiteral("KM"), km},
                         {QStringLiteral("USUARIO"), RetornaUsuarioBanco()},
                         {QStringLiteral("VEICULO"), qint64(veiculoCodigo)}});
                // The orders are fetched while the transaction is still open. If that call aborts,
                // Commit is not reached and the load is not left behind without its orders.
                const bool completa = obterItensRota(idApi, QStringLiteral("obterItensRota"), placa, idRetorno);
                // The commit precedes the test on completa, so a route with a refused order still
                // keeps its load and its accepted orders. When the same window is read again, this
                // route is found by its id and skipped, and the import goes on to those after it.
                tx.Commit();
                // A refused order ends the import after its route: no final row,
                // the window stays for the next import.
                if (!completa)
                    return true;
                resumo = QStringLiteral("Roteirização id: %1 concluída...").arg(vIdRota);
                exibirLog(resumo, Verde());
            }
        }
        // One log row covers the whole window, including an empty one; the per-order rows are
        // written by obterItensRota.
        GravaLogIntegracao(recurso, tlInclusao, idApi, 200, getCamposJsonString(resposta, QStringLiteral("id")),
                           QStringLiteral("{}"), resposta, resumo);
        // The next window starts where this one ended, or now when it ends later.
        const QDateTime agora = QDateTime::currentDateTime();
        // Taking the earlier of the two keeps the pointer out of the future. With a window
        // starting on day 1 at 08:00 and the clock at 15:30 that day, the next one starts at
        // 15:30, not on day 2 at 08:00. When the pointer is three days behind, a run moves it
        // forward by one day.
        QDateTime proximo = fim < agora ? fim : agora;
        // Milliseconds are cut off, not rounded: 15:30:12.480 becomes 15:30:12.000. The next
        // window may therefore repeat part of a second, which the already-imported test absorbs.
        proximo = proximo.addMSecs(-proximo.time().msec());
        orvik::Transaction tx(db);
        // Runs after the route transactions have been committed. A failure before this point
        // leaves the pointer where it was, so the same window is requested again.
        Executa(QStringLiteral("UPDATE ORVIK_MAT.INTEGRACAO_RECURSO SET PONTEIRO_INTEGRACAO = :PONTEIRO "
                               "WHERE ID_INTEGRACAO_RECURSO = :ID"),
                {{QStringLiteral("PONTEIRO"), proximo}, {QStringLiteral("ID"), idRecurso}});
        tx.Commit();
        return true;
    } catch (const std::exception &) {
        // The reply r is local to the try block, so the status is taken from the member m_status.
        // The fields set here describe the failed call and must be filled before Abort, which does
        // not come back.
        vStatusCode = m_status;
        vRecurso = QStringLiteral("obterRotas");
        vJsonEnvio = QStringLiteral("{}");
        vIdentificador = QStringLiteral("Atualização de Rotas Pendente");
        exibirLog(tr("Atenção! Falha na Atualização de Rotas"), Vermelho());
        orvik::Abort();
    }
}

// Works on the route in vIdRota and the load in vSequencialRomaneio, both set by obterRotas, and
// writes inside the transaction opened there. True means no order was refused; false means at
// least one was, with the accepted ones still written.
bool TF_IntegracaoMonitoramentoViagens::obterItensRota(double idApi, const QString &recurso, const QString &placa,
                                                       double idRetornoRoterizador)
{
    exibirLog(tr("Localizando Ítens Rotas..."), Preto());
    verificaRecurso(idApi, recurso, QStringLiteral("obterItensRotas"), true);
    QString url = Q_ParametrosIntegracao->FieldByName("RECURSO").AsString();
    // If the marker cannot be replaced, the method stops before any request goes out. This Abort
    // stands outside the try, so the failure fields below are not filled.
    if (!trocaMarca(url, QStringLiteral(":id_rota"), vIdRota))
        orvik::Abort();
    try {
        const orvik::HttpResponse r = executa("GET", url, "{}", false);
        objetoResposta(r.body, false);
        if (!aceito(r))
            throw orvik::Error(QString::fromUtf8(r.body));
        vStatusCode = 200;
        const QString resposta = QString::fromUtf8(r.body);
        // Taken once from the whole reply and shared by the log rows of its orders.
        const QString chave = getCamposJsonString(resposta, QStringLiteral("id"));
        const NoJson raiz = le(r.body);
        bool resultado = true;
        // Declared outside the loop on purpose: an order with no loading position, or a null one,
        // takes over the last position read. Positions 1, null, 3 are stored as 1, 1, 3, and an
        // order before the first known position gets 0.
        double ordem = 0;
        for (const NoJson &elemento : dados(raiz)) {
            const NoJson *pedidoJson = membro(elemento, QStringLiteral("pedido"));
            if (!pedidoJson || pedidoJson->tipo != NoJson::Objeto)
                throw orvik::Error(QStringLiteral("pedido"));
            // An order without a readable number throws, which ends the whole route and not just
            // this order.
            const double pedido = numero(membro(*pedidoJson, QStringLiteral("numero")), QStringLiteral("numero"));
            const NoJson *ordemJson = membro(*pedidoJson, QStringLiteral("ordemCarregamento"));
            if (ordemJson && ordemJson->tipo != NoJson::Nulo)
                ordem = numero(ordemJson, QStringLiteral("ordemCarregamento"));
            // The company test comes first because the two after it filter by company and would
            // answer false for a foreign or unknown order. The first reason found is the one
            // shown.
            QString recusa;
            if (PedidoOutraEmpresa(vCodigoEmpresa, pedido))
                recusa = tr("Pedido não é da empresa corrente");
            else if (PedidoEmRomaneio(vCodigoEmpresa, pedido))
                recusa = tr("Pedido já está vinculado a um romaneio");
            else if (PedidoCancelado(vCodigoEmpresa, pedido))
                recusa = tr("Pedido cancelado");
            // A refusal does not stop the loop. With three orders and the second refused, the
            // first and third are assigned, and the result is false. The log row still carries
            // 200, since the request itself succeeded.
            if (!recusa.isEmpty()) {
                exibirLog(recusa, Vermelho());
                resultado = false;
                GravaLogIntegracao(recurso, tlInclusao, idApi, 200, chave, QStringLiteral("{}"), resposta,
                                   QStringLiteral("Atualização de Ítens Rotas Pendente"));
                continue;
            }
            const QDateTime agora = RetornaDataHoraServidor();
            Executa(QStringLiteral("INSERT INTO ORVIK_VEN.RETORNO_ROTEIRIZADOR_PEDIDO (ID_RETORNO_ROTEIRIZADOR_PEDIDO, "
                                   "ID_RETORNO_ROTEIRIZADOR, CODIGO_EMPRESA, PLACA, ORDEM_CARREGAMENTO, "
                                   "SEQUENCIAL_PEDIDO) VALUES (:ID, :RETORNO, :EMPRESA, :PLACA, :ORDEM, :PEDIDO)"),
                    {{QStringLiteral("ID"), Sequence(QStringLiteral("ORVIK_VEN.SQ_RETORNO_ROTEIRIZADOR_PEDIDO"))},
                     {QStringLiteral("RETORNO"), idRetornoRoterizador},
                     {QStringLiteral("EMPRESA"), vCodigoEmpresa},
                     {QStringLiteral("PLACA"), placa},
                     {QStringLiteral("ORDEM"), ordem},
                     {QStringLiteral("PEDIDO"), pedido}});
            // The filter is the order number alone; that the order belongs to the current company
            // was established by PedidoOutraEmpresa above. Setting SEQUENCIAL_ROMANEIO is what
            // makes PedidoEmRomaneio refuse this order in later imports.
            Executa(QStringLiteral("UPDATE ORVIK_VEN.PEDIDO SET SEQUENCIAL_ROMANEIO = :ROMANEIO, "
                                   "USUARIO_INCLUSAO_ROMANEIO = :USUARIO, DATA_INCLUSAO_ROMANEIO = :DATA "
                                   "WHERE SEQUENCIAL_PEDIDO = :PEDIDO"),
                    {{QStringLiteral("ROMANEIO"), vSequencialRomaneio},
                     {QStringLiteral("USUARIO"), RetornaUsuarioBanco()},
                     {QStringLiteral("DATA"), agora},
                     {QStringLiteral("PEDIDO"), pedido}});
            GravaLogIntegracao(recurso, tlInclusao, idApi, 200, chave, QStringLiteral("{}"), resposta,
                               QStringLiteral("Atualização de Ítens Rotas Concluído"));
        }
        // An empty list also returns true, so a route without orders is stored as a load with
        // none.
        return resultado;
    } catch (const std::exception &) {
        vStatusCode = m_status;
        vRecurso = QStringLiteral("obterRotas");
        vJsonEnvio = QStringLiteral("{}");
        vIdentificador = QStringLiteral("Atualização de Ítens Rotas Pendente");
        exibirLog(tr("Atenção! Falha na Atualização de Ítens Rotas - %1, verifique no console de integração")
                      .arg(QString::fromUtf8(m_resposta)),
                  Vermelho());
        // Leaving through Abort, and not with false, is what separates a failure from a refusal:
        // on false obterRotas has already committed the route, while here it must not.
        orvik::Abort();
    }
}

namespace {
// The routing number in a URL; none chosen (0) is no routing to cancel.
QString roteirizacao(double id) { return id == 0 ? QString() : orvik::FloatToStr(id); }
} // namespace

// Cancels in two requests, first the route and then its orders through cancelarPedido. Both take
// the routing number from vidRetornoRoteirizador, which must not change between them.
bool TF_IntegracaoMonitoramentoViagens::cancelarRota(double idApi, const QString &recurso)
{
    exibirLog(tr("Cancelando Rota..."), Preto());
    verificaRecurso(idApi, recurso, QStringLiteral("cancelarRota"), true);
    QString url = Q_ParametrosIntegracao->FieldByName("RECURSO").AsString();
    // Checked before the request, so that an address whose marker was not replaced is not sent to
    // the provider.
    if (!trocaMarca(url, QStringLiteral(":roteiro_integracao_ravex"), roteirizacao(vidRetornoRoteirizador)))
        orvik::Abort();
    // Declared outside the try so that the handler can still reach the route's reply after r has
    // gone out of scope.
    QByteArray respostaRota;
    try {
        const orvik::HttpResponse r = executa("PUT", url, "{}", false);
        respostaRota = r.body;
        objetoResposta(r.body, false);
        if (!aceito(r))
            throw orvik::Error(QString::fromUtf8(r.body));
        vStatusCode = 200;
        // The route's log row waits for the orders' cancellation and therefore follows the row
        // written by cancelarPedido. If that call aborts, this row is not written, although the
        // provider has already accepted the route request.
        if (cancelarPedido(idApi, QStringLiteral("cancelarPedido"))) {
            const QString resposta = QString::fromUtf8(r.body);
            GravaLogIntegracao(recurso, tlInclusao, idApi, 200, roteirizacao(vidRetornoRoteirizador),
                               QStringLiteral("{}"), resposta, getCamposJsonString(resposta, QStringLiteral("data")));
        }
        return true;
    } catch (const std::exception &) {
        vStatusCode = m_status;
        vRecurso = QStringLiteral("cancelarRota");
        vJsonEnvio = QStringLiteral("{}");
        vIdentificador = QStringLiteral("Cancelamento da Roteirização Pendente");
        // A QByteArray is null until it is assigned, so a null respostaRota means that executa
        // threw before giving a reply; the text then comes from m_resposta.
        exibirLog(tr("Atenção! Falha no Cancelamento da Roteirização - %1, verifique no console de integração")
                      .arg(QString::fromUtf8(respostaRota.isNull() ? m_resposta : respostaRota)),
                  Vermelho());
        orvik::Abort();
    }
}

// Second half of cancelarRota, with its own configured address but the same marker and routing
// number. It returns true or leaves through Abort, so a false result does not occur.
bool TF_IntegracaoMonitoramentoViagens::cancelarPedido(double idApi, const QString &recurso)
{
    exibirLog(tr("Cancelando Pedidos..."), Preto());
    verificaRecurso(idApi, recurso, QStringLiteral("cancelarPedido"), true);
    QString url = Q_ParametrosIntegracao->FieldByName("RECURSO").AsString();
    if (!trocaMarca(url, QStringLiteral(":roteiro_integracao_ravex"), roteirizacao(vidRetornoRoteirizador)))
        orvik::Abort();
    try {
        const orvik::HttpResponse r = executa("PUT", url, "{}", false);
        objetoResposta(r.body, false);
        if (!aceito(r))
            throw orvik::Error(QString::fromUtf8(r.body));
        vStatusCode = 200;
        const QString resposta = QString::fromUtf8(r.body);
        // The success message belongs here and not in cancelarRota, because the cancellation is
        // complete once this second request has been accepted.
        exibirLog(tr("Roteirização Cancelada com sucesso..."), Verde());
        GravaLogIntegracao(recurso, tlInclusao, idApi, 200, roteirizacao(vidRetornoRoteirizador), QStringLiteral("{}"),
                           resposta, getCamposJsonString(resposta, QStringLiteral("data")));
        return true;
    } catch (const std::exception &) {
        // Names cancelarPedido as the failed resource, which tells this step apart from the route
        // request; the identifier and the message shown are the same for both.
        vStatusCode = m_status;
        vRecurso = QStringLiteral("cancelarPedido");
        vJsonEnvio = QStringLiteral("{}");
        vIdentificador = QStringLiteral("Cancelamento da Roteirização Pendente");
        exibirLog(tr("Atenção! Falha no Cancelamento da Roteirização - %1, verifique no console de integração")
                      .arg(QString::fromUtf8(m_resposta)),
                  Vermelho());
        orvik::Abort();
    }
}

// Ravex (REST): the invoiced trip of a load with one delivery per order, the
// load's invoices and their items, and the trip's cancellation. The provider's
// ids stored on the load, orders, invoices and items make the send resumable.
#include "framework/db/Errors.h"
#include "framework/db/Format.h"
#include "framework/db/Query.h"
#include "framework/db/Transaction.h"
#include "framework/routines/U_ORVIK.h"
#include "logistics/monitoring/JsonStreamWriter.h"
#include "logistics/monitoring/RavexComum.h"
#include "logistics/monitoring/U_IntegracaoMonitoramentoViagens.h"

using orvik::Query;
using namespace ravex;

// Both signs are required: status 200 exactly, and the member success reading true. A 200 whose
// body says false is a refusal, and so is a 201. The status is tested first, so the body of any
// other answer is not searched.
bool TF_IntegracaoMonitoramentoViagens::aceito(const orvik::HttpResponse &r)
{
    return r.status == 200 && getCamposJsonString(QString::fromUtf8(r.body), QStringLiteral("success")) ==
                                  QLatin1String("true");
}

// Fills one marker of a configured address in place. A marker that is absent gives true without
// looking at the value; a blank value leaves the address as it was, sets vErro and returns false,
// so the caller must not make the request. With :sigla and MT, the marker becomes MT.
bool TF_IntegracaoMonitoramentoViagens::trocaMarca(QString &url, const QString &marca, const QString &valor)
{
    // The search is for plain text, so a marker whose name begins another marker's name would also
    // match inside the longer one. Keep new marker names from being prefixes of each other.
    if (!url.contains(marca))
        return true;
    if (valor.trimmed().isEmpty()) {
        // mid(1) drops the colon, so :sigla is shown to the user as sigla.
        exibirLog(tr("Atenção, valor de %1 não informado: a chamada não foi feita.").arg(marca.mid(1)), Vermelho());
        vErro = true;
        return false;
    }
    url.replace(marca, Codifica(valor));
    return true;
}

// Rereads the rows of one mode so that ids stored since the last opening become visible. Every row
// position is lost: a caller in the middle of a walk has to find its place again, as
// enviarNotasFiscais does. An unknown mode opens nothing.
void TF_IntegracaoMonitoramentoViagens::openQuerys(const QString &modo)
{
    // With any other layout the queries stay as they are, open or closed.
    if (layout() != QLatin1String("X"))
        return;
    // The three trip queries share these two parameters, so a query added to this mode must
    // declare both. Close comes before the parameters so that Open runs the query again.
    auto abre = [&](Query *q) {
        q->Close();
        q->ParamByName("CODIGO_EMPRESA").SetAsInteger(vCodigoEmpresa);
        q->ParamByName("SEQUENCIAL_ROMANEIO").SetAsFloat(vSequencialRomaneio);
        q->Open();
    };
    if (modo == QLatin1String("MonitoramentoRavex")) {
        abre(Q_ViagemFaturada);
        abre(Q_Entregas);
        abre(Q_NotasFiscais);
    } else if (modo == QLatin1String("EnviaPedidoRavex")) {
        // The order matters: the client query takes its parameter from the Q_Pedido row, so
        // opening it first would check the client of the previous order.
        Q_Pedido->Close();
        Q_Pedido->ParamByName("CODIGO_EMPRESA").SetAsInteger(vCodigoEmpresa);
        Q_Pedido->ParamByName("SEQUENCIAL_PEDIDO").SetAsFloat(vSequencialPedido);
        Q_Pedido->Open();
        Q_ValidaClienteRavex->Close();
        Q_ValidaClienteRavex->ParamByName("CODIGO_CLIENTE").SetAsFloat(Q_Pedido->FieldByName("CODIGO_CLIENTE").AsFloat());
        Q_ValidaClienteRavex->Open();
        // These two fields are the keys the client and client type updates write with. They follow
        // the order opened here and must not be kept across a change of order.
        vCodigoCliente = Q_ValidaClienteRavex->FieldByName("CODIGO_CLIENTE").AsFloat();
        vSequencialTipoCliente = Q_ValidaClienteRavex->FieldByName("SEQUENCIAL_TIPO_CLIENTE").AsFloat();
    }
}

// Every resource of the send is configured and the load has a trip to send;
// otherwise a red line and no request at all.
bool TF_IntegracaoMonitoramentoViagens::prontoViagemFaturada(double idApi)
{
    // The names must equal the NOME_RECURSO values in the configuration. The check stops at the
    // first one missing, so the user hears of one gap per attempt. A resource added to the send
    // belongs in this list too, or its absence shows only halfway through a trip.
    for (const char *nome : {"localizarViagemFaturadaIdentificador", "enviarViagemFaturada", "localizarEntrega",
                             "enviarEntregas", "enviarNotasFiscais", "enviarItensNotasFiscais"}) {
        Q_ParametrosIntegracao->Close();
        Q_ParametrosIntegracao->ParamByName("NOME_RECURSO").SetAsString(QLatin1String(nome));
        Q_ParametrosIntegracao->ParamByName("ID_INTEGRACAO_API").SetAsFloat(idApi);
        Q_ParametrosIntegracao->Open();
        if (Q_ParametrosIntegracao->IsEmpty()) {
            // No request was made, so 999 stands in the place of an HTTP status, and the resource
            // and identifier fields say what was being checked.
            vStatusCode = 999;
            vRecurso = QLatin1String(nome);
            vIdentificador = QStringLiteral("Recurso Pendente");
            exibirLog(tr("Atenção, recurso %1 não parametrizado na API %2, verifique no console de Integração.")
                          .arg(QLatin1String(nome), orvik::FloatToStr(idApi)),
                      Vermelho());
            vErro = true;
            return false;
        }
    }
    // The load is read only after all six resources were found. Q_ParametrosIntegracao is left on
    // the last of them, so each send has to select its own resource again.
    openQuerys(QStringLiteral("MonitoramentoRavex"));
    if (Q_ViagemFaturada->IsEmpty()) {
        vStatusCode = 999;
        vRecurso = QStringLiteral("Validação Romaneio");
        vIdentificador = textoRomaneio();
        exibirLog(tr("Atenção, romaneio %1 sem viagem a enviar (cancelado, transbordo ou com nota devolvida).")
                      .arg(textoRomaneio()),
                  Vermelho());
        vErro = true;
        return false;
    }
    return true;
}

// Asks the provider for the trip by the load's identifier. The answer is shown and logged but not
// stored, and not finding the trip is no error: whether it is sent depends on ID_MONITORAMENTO in
// enviaViagemFaturada. On a completed call the result is that of the resource check.
bool TF_IntegracaoMonitoramentoViagens::localizarViagemFaturadaIdentificador(double idApi, const QString &recurso)
{
    exibirLog(tr("Localizando Viagem Faturada"), Preto());
    bool resultado = verificaRecurso(idApi, recurso, QStringLiteral("localizarViagemFaturadaIdentificador"), false);
    const QString identificador = Q_ViagemFaturada->FieldByName("IDENTIFICADOR").AsString();
    QString url = Q_ParametrosIntegracao->FieldByName("RECURSO").AsString();
    // The identifier ends the address, so an empty one would ask for the bare resource. It is
    // tested by hand because there is no marker here for trocaMarca to fill.
    if (identificador.isEmpty()) {
        exibirLog(tr("Atenção, valor de %1 não informado: a chamada não foi feita.").arg(QStringLiteral("identificador")),
                  Vermelho());
        vErro = true;
        return false;
    }
    url += Codifica(identificador);
    try {
        const orvik::HttpResponse r = executa("GET", url, "{}", false);
        objetoResposta(r.body, false);
        if (aceito(r)) {
            vStatusCode = 200;
            exibirLog(tr("Viagem Faturada encontrada"), Verde());
            GravaLogIntegracao(recurso, tlInclusao, idApi, 200, identificador, QStringLiteral("{}"),
                               QString::fromUtf8(r.body), QStringLiteral("Localiza Viagem Faturada"));
        } else {
            exibirLog(tr("Viagem Faturada não encontrada"), Destaque());
        }
        return resultado;
    } catch (const std::exception &) {
        exibirLog(tr("Atenção! Falha no Localiza Viagem Faturada - %1, verifique no console de integração")
                      .arg(QString::fromUtf8(m_resposta)),
                  Vermelho());
        vErro = true;
        return false;
    }
}

// Sends the header of the trip and stores the returned id on the load. A refusal does not change
// the return value, it sets vErro; the caller has to test both.
bool TF_IntegracaoMonitoramentoViagens::enviarViagemFaturada(double idApi, const QString &recurso)
{
    exibirLog(tr("Enviando Viagem Faturada"), Preto());
    bool resultado = verificaRecurso(idApi, recurso, QStringLiteral("enviarViagemFaturada"), false);
    Query &v = *Q_ViagemFaturada;
    // Taken once from the server, so both estimates start from the same instant and do not depend
    // on the workstation's clock. A send at 08:00 on the 10th gives an end at 08:00 on the 11th.
    const QDateTime agora = RetornaDataHoraServidor();
    JsonStreamWriter w;
    // Values read as text go through Member; the two flags use Key and Bool so that they are
    // written as booleans. Members without a source column are sent empty.
    w.BeginObject()
        .Member("identificador", v.FieldByName("IDENTIFICADOR").AsString())
        .Member("estimativaInicio", IsoZ(agora))
        .Member("estimativaFim", IsoZ(agora.addDays(1)))
        .Member("temperaturaMinima", v.FieldByName("TEMPERATURAMINIMA").AsString())
        .Member("temperaturaMaxima", v.FieldByName("TEMPERATURAMAXIMA").AsString())
        .Member("produto", QString())
        .Member("observacoes", QString())
        .Member("tipo", v.FieldByName("TIPO").AsString())
        .Member("pesoBrutoTotal", Decimal(v.FieldByName("PESOBRUTOTOTAL").AsString()))
        .Member("pesoLiquidoTotal", Decimal(v.FieldByName("PESOLIQUIDOTOTAL").AsString()))
        .Member("valor", Decimal(v.FieldByName("VALOR").AsString()))
        .Member("numeroOrdemCarregamento", QString())
        .Member("kmEstimado", v.FieldByName("KMESTIMADO").AsString())
        .Member("quantidadeCaixas", v.FieldByName("QUANTIDADECAIXAS").AsString())
        .Key("possuiOrdemEspecial")
        .Bool(false)
        .Member("divisaoEmpresarial", v.FieldByName("DIVISAOEMPRESARIAL").AsString())
        .Key("computarIndicador")
        .Bool(true)
        .Member("origemId", v.FieldByName("ORIGEMID").AsString())
        .Member("destinoId", v.FieldByName("DESTINOID").AsString())
        .Member("tabelaFreteId", v.FieldByName("TABELAFRETEID").AsString())
        .Member("motoristaId", v.FieldByName("MOTORISTAID").AsString())
        .Member("embarcadorId", v.FieldByName("ID_EMBARCADOR_RAVEX").AsString())
        .Member("unidadeId", v.FieldByName("UNIDADEID").AsString())
        .Member("cooperativaId", v.FieldByName("COOPERATIVAID").AsString())
        .Member("transportadoraId", v.FieldByName("TRANSPORTADORAID").AsString())
        .Member("veiculoId", v.FieldByName("VEICULOID").AsString())
        .Member("viagemPlanejadaId", v.FieldByName("VIAGEMPLANEJADAID").AsString())
        .Member("projetoId", v.FieldByName("PROJETOID").AsString());
    const QByteArray corpo = w.EndObject().Text();
    try {
        const orvik::HttpResponse r =
            executa("POST", Q_ParametrosIntegracao->FieldByName("RECURSO").AsString(), corpo, false);
        objetoResposta(r.body, false);
        const QString resposta = QString::fromUtf8(r.body);
        if (aceito(r)) {
            vStatusCode = 200;
            // :V0 is the first value of the list that follows. The id reaches Q_ViagemFaturada
            // only at the next openQuerys, which the caller must run before any delivery is sent.
            atualizaRomaneio(QStringLiteral("ID_VIAGEM_MONITORAMENTO = :V0"),
                             {getCamposJsonString(resposta, QStringLiteral("data"))});
            exibirLog(tr("Viagem Faturada enviada com sucesso"), Verde());
            GravaLogIntegracao(recurso, tlInclusao, idApi, 200, QString(), QString::fromUtf8(corpo), resposta,
                               QStringLiteral("Confirmação de Envio de Viagem Faturada Concluído"));
        } else {
            // The provider's own answer is shown, and vErro stops the sequence before the
            // deliveries, which would have no trip to belong to.
            exibirLog(resposta, Vermelho());
            vErro = true;
        }
        return resultado;
    } catch (const std::exception &) {
        exibirLog(tr("Atenção! Falha no Envio de Viagem Faturada - %1, verique no console de integração")
                      .arg(QString::fromUtf8(m_resposta)),
                  Vermelho());
        vErro = true;
        return false;
    }
}

// Asks whether the current delivery exists within the trip. As with the trip lookup, the answer is
// shown and logged only; the sending decision rests on ID_ENTREGA_MONITORAMENTO.
bool TF_IntegracaoMonitoramentoViagens::localizarEntrega(double idApi, const QString &recurso)
{
    bool resultado = verificaRecurso(idApi, recurso, QStringLiteral("localizarEntrega"), false);
    QString url = Q_ParametrosIntegracao->FieldByName("RECURSO").AsString();
    // The second marker speaks of the order, but the value put there is the delivery's
    // PONTOREFERENCIAID. The || stops at the first blank value, so one message is written and no
    // request leaves.
    if (!trocaMarca(url, QStringLiteral(":id_viagem_monitoramento"),
                    Q_ViagemFaturada->FieldByName("ID_MONITORAMENTO").AsString()) ||
        !trocaMarca(url, QStringLiteral(":id_integracao_ravex_pedido"),
                    Q_Entregas->FieldByName("PONTOREFERENCIAID").AsString()))
        return false;
    try {
        const orvik::HttpResponse r = executa("GET", url, "{}", false);
        objetoResposta(r.body, false);
        if (aceito(r)) {
            vStatusCode = 200;
            exibirLog(tr("Entrega encontrada"), Verde());
            GravaLogIntegracao(recurso, tlInclusao, idApi, 200, Q_ViagemFaturada->FieldByName("IDENTIFICADOR").AsString(),
                               QStringLiteral("{}"), QString::fromUtf8(r.body), QStringLiteral("Localiza Entrega"));
        } else {
            exibirLog(tr("Entrega não encontrada"), Destaque());
        }
        return resultado;
    } catch (const std::exception &) {
        exibirLog(tr("Atenção! Falha no Localiza Entrega - %1, verifique no console de integração")
                      .arg(QString::fromUtf8(m_resposta)),
                  Vermelho());
        vErro = true;
        return false;
    }
}

// Sends the delivery Q_Entregas stands on. The id is written to PEDIDO under vSequencialPedido, so
// the caller has to set that field from the same row before the call.
bool TF_IntegracaoMonitoramentoViagens::enviarEntrega(double idApi, const QString &recurso)
{
    bool resultado = verificaRecurso(idApi, recurso, QStringLiteral("enviarEntrega"), false);
    QString url = Q_ParametrosIntegracao->FieldByName("RECURSO").AsString();
    // Read from Q_ViagemFaturada, which therefore must have been reopened after the trip was sent.
    if (!trocaMarca(url, QStringLiteral(":id_viagem_monitoramento"),
                    Q_ViagemFaturada->FieldByName("ID_MONITORAMENTO").AsString()))
        return false;
    Query &e = *Q_Entregas;
    JsonStreamWriter w;
    // The dates are sent as explicit nulls and cubagem as a bare 0, which is why they go through
    // Key instead of Member.
    w.BeginObject()
        .Member("sequencia", e.FieldByName("SEQUENCIA").AsString())
        .Member("quantidadeEstimadaNotasFiscais", e.FieldByName("QUANTIDADEESTIMADANOTASFISCAIS").AsString())
        .Member("latitude", e.FieldByName("LATITUDE").AsString())
        .Member("longitude", e.FieldByName("LONGITUDE").AsString())
        .Key("dataEstimadaInicioEntrega")
        .Null()
        .Key("dataEstimadaFimEntrega")
        .Null()
        .Member("pesoBruto", Decimal(e.FieldByName("PESO_BRUTO").AsString()))
        .Member("pesoLiquido", Decimal(e.FieldByName("PESO_LIQUIDO").AsString()))
        .Key("cubagem")
        .Number(QStringLiteral("0"))
        .Member("tipoCliente", e.FieldByName("TIPOCLIENTE").AsString())
        .Member("cidade", e.FieldByName("CIDADE").AsString())
        .Member("bairro", e.FieldByName("BAIRRO").AsString())
        .Member("pontoReferenciaId", e.FieldByName("PONTOREFERENCIAID").AsString())
        .Key("agendamentoDataHora")
        .Null();
    const QByteArray corpo = w.EndObject().Text();
    try {
        const orvik::HttpResponse r = executa("POST", url, corpo, false);
        objetoResposta(r.body, false);
        const QString resposta = QString::fromUtf8(r.body);
        // As with the trip, a refusal is reported through vErro while the return value stays that
        // of the resource check. No id is stored, so the delivery is still pending for a later
        // run.
        if (aceito(r)) {
            vStatusCode = 200;
            Query q;
            q.SQL.Assign({QStringLiteral("UPDATE ORVIK_VEN.PEDIDO SET ID_ENTREGA_MONITORAMENTO = :ID"),
                          QStringLiteral("WHERE SEQUENCIAL_PEDIDO = :SEQUENCIAL_PEDIDO")});
            q.ParamByName("ID").SetAsString(getCamposJsonString(resposta, QStringLiteral("data")));
            q.ParamByName("SEQUENCIAL_PEDIDO").SetAsFloat(vSequencialPedido);
            q.ExecSQL();
            exibirLog(tr("Entrega enviada com sucesso"), Verde());
            GravaLogIntegracao(recurso, tlInclusao, idApi, 200, orvik::FloatToStr(vSequencialPedido),
                               QString::fromUtf8(corpo), resposta,
                               QStringLiteral("Confirmação de Envio de Entrega Concluído"));
        } else {
            exibirLog(resposta, Vermelho());
            vErro = true;
        }
        return resultado;
    } catch (const std::exception &) {
        exibirLog(tr("Atenção! Falha no Envio de Entrega - %1, verique no console de integração")
                      .arg(QString::fromUtf8(m_resposta)),
                  Vermelho());
        vErro = true;
        return false;
    }
}

// Sends one invoice, stores its id, then sends its items, which need that id in their address. It
// reads the current Q_NotasFiscais row, expects vSequencialNota to hold its key, and leaves the
// query on the same invoice so that the caller's walk can go on.
bool TF_IntegracaoMonitoramentoViagens::enviarNotasFiscais(double idApi, const QString &recurso)
{
    verificaRecurso(idApi, recurso, QStringLiteral("enviarNotasFiscais"), true);
    QString url = Q_ParametrosIntegracao->FieldByName("RECURSO").AsString();
    Query &n = *Q_NotasFiscais;
    // The delivery's marker is filled from the column NUMEROPEDIDO, the same one sent below as
    // numeroPedido. A change to that column in the query alters the address and the body together.
    if (!trocaMarca(url, QStringLiteral(":id_viagem_monitoramento"), n.FieldByName("ID_VIAGEM_MONITORAMENTO").AsString()) ||
        !trocaMarca(url, QStringLiteral(":id_entrega_monitoramento"), n.FieldByName("NUMEROPEDIDO").AsString()))
        return false;
    JsonStreamWriter w;
    w.BeginObject()
        .Member("sequencia", n.FieldByName("SEQUENCIA").AsString())
        .Member("numero", n.FieldByName("NUMERO").AsString())
        .Member("serie", n.FieldByName("SERIE").AsString())
        .Member("tipoOperacao", n.FieldByName("TIPOOCORRENCIA").AsString())
        .Key("estimativaInicio")
        .Null()
        .Key("estimativaFim")
        .Null()
        .Member("pesoBruto", Decimal(n.FieldByName("PESOBRUTO").AsString()))
        .Member("pesoLiquido", Decimal(n.FieldByName("PESOLIQUIDO").AsString()))
        .Key("cubagem")
        .Number(QStringLiteral("0"))
        .Member("valor", Decimal(n.FieldByName("VALOR").AsString()))
        .Member("quantidadeCaixas", Decimal(n.FieldByName("QUANTIDADECAIXAS").AsString()))
        .Key("observacoes")
        .Null()
        .Key("numeroOrdem")
        .Null()
        .Key("ordemEspecial")
        .Bool(false);
    // The three transport document members are left out entirely when there is no ID_CTE, not sent
    // as null. This is why the body is built in three steps on one writer.
    if (!n.FieldByName("ID_CTE").IsNull())
        w.Member("numeroCte", n.FieldByName("NUMEROCTE").AsString())
            .Member("dataEmissaoCte", IsoZ(n.FieldByName("DATAEMISSAOCTE").AsDateTime()))
            .Member("valorCte", Decimal(n.FieldByName("VALORCTE").AsString()));
    // REMETENDEID is the column's name as this code reads it; the query has to use the same
    // spelling.
    w.Member("remetenteId", n.FieldByName("REMETENDEID").AsString())
        .Member("quantidadeEstimadaItens", Decimal(n.FieldByName("QUANTIDADEESTIMADAITENS").AsString()))
        .Key("gerenteId")
        .Number(QStringLiteral("0"))
        .Key("supervisorId")
        .Number(QStringLiteral("0"))
        .Key("vendedorId")
        .Number(QStringLiteral("0"))
        .Member("numeroPedido", n.FieldByName("NUMEROPEDIDO").AsString());
    const QByteArray corpo = w.EndObject().Text();
    try {
        const orvik::HttpResponse r = executa("POST", url, corpo, false);
        objetoResposta(r.body, false);
        const QString resposta = QString::fromUtf8(r.body);
        // A refusal joins the failed requests in the handler, which returns false; the caller then
        // ends the whole send. This differs from trip and delivery, where a refusal is signalled
        // by vErro.
        if (!aceito(r))
            throw orvik::Error(resposta);
        vStatusCode = 200;
        Query q;
        q.SQL.Assign({QStringLiteral("UPDATE ORVIK_NFE.NOTA_FISCAL SET ID_INTEGRACAO_MONITORAMENTO = :ID"),
                      QStringLiteral("WHERE ID_NOTA_FISCAL = :ID_NOTA_FISCAL")});
        q.ParamByName("ID").SetAsString(getCamposJsonString(resposta, QStringLiteral("data")));
        q.ParamByName("ID_NOTA_FISCAL").SetAsFloat(vSequencialNota);
        q.ExecSQL();
        exibirLog(tr("Nota Fiscal enviada com sucesso"), Verde());
        GravaLogIntegracao(recurso, tlInclusao, idApi, 200, orvik::FloatToStr(vSequencialNota),
                           QString::fromUtf8(corpo), resposta,
                           QStringLiteral("Confirmação de Envio de Nota Fiscal Concluído"));
    } catch (const std::exception &) {
        exibirLog(tr("Atenção! Falha no Envio de Notas Fiscais - %1, verique no console de integração")
                      .arg(QString::fromUtf8(m_resposta)),
                  Vermelho());
        return false;
    }
    // The invoice's items, with the invoice's new id in their address.
    openQuerys(QStringLiteral("MonitoramentoRavex"));
    // The reopen above put the query back at its start. Locate returns to this invoice, now with
    // ID_MONITORAMENTO_NOTA filled for the item addresses; without it the items would be sent
    // under another invoice and the caller's Next would go on from the wrong place.
    Q_NotasFiscais->Locate(QStringLiteral("ID_NOTA_FISCAL"), vSequencialNota);
    // The item query is tied to one invoice by parameter and does not follow Q_NotasFiscais, so it
    // must be opened again for each invoice.
    Q_ItensNotasFiscais->Close();
    Q_ItensNotasFiscais->ParamByName("ID_NOTA_FISCAL").SetAsFloat(vSequencialNota);
    Q_ItensNotasFiscais->ParamByName("SEQUENCIAL_ROMANEIO").SetAsFloat(vSequencialRomaneio);
    Q_ItensNotasFiscais->ParamByName("CODIGO_EMPRESA").SetAsInteger(vCodigoEmpresa);
    Q_ItensNotasFiscais->Open();
    exibirLog(tr("Enviando Itens da Nota Fiscal"), Preto());
    itensPendentes(idApi);
    return true;
}

// The items of the current invoice without provider id; false when one fails.
bool TF_IntegracaoMonitoramentoViagens::itensPendentes(double idApi)
{
    // Starts from First on the rows the caller opened. Both queries must be on the same invoice:
    // the items come from one, the address from the other.
    for (Q_ItensNotasFiscais->First(); !Q_ItensNotasFiscais->Eof(); Q_ItensNotasFiscais->Next()) {
        const QString item = Q_ItensNotasFiscais->FieldByName("ID_ITEM_NOTA").AsString();
        // Items with an id are passed over, so an invoice interrupted halfway continues with what
        // is left. If 2 of 5 items have ids, three requests are made.
        if (Q_ItensNotasFiscais->FieldByName("ID_INTEGRACAO_MONITORAMENTO").IsNull()) {
            // enviarItensNotasFiscais stores the returned id under this key, so it has to be set
            // from the current row before the call.
            vSequencialItemNota = Q_ItensNotasFiscais->FieldByName("ID_ITEM_NOTA").AsFloat();
            exibirLog(tr("Item Nota Fiscal: %1").arg(item), Preto());
            if (!enviarItensNotasFiscais(idApi, QStringLiteral("enviarItensNotasFiscais")))
                return false;
        } else {
            exibirLog(tr("Item Nota Fiscal: %1 já está integrado com Ravex").arg(item), Destaque());
        }
    }
    return true;
}

// Sends the item Q_ItensNotasFiscais stands on. Three outcomes matter to the walk: accepted gives
// true and a stored id, refused gives true without one, and an exception or a blank address value
// gives false and ends the walk.
bool TF_IntegracaoMonitoramentoViagens::enviarItensNotasFiscais(double idApi, const QString &recurso)
{
    verificaRecurso(idApi, recurso, QStringLiteral("enviarItensNotasFiscais"), true);
    QString url = Q_ParametrosIntegracao->FieldByName("RECURSO").AsString();
    Query &n = *Q_NotasFiscais;
    // The address names trip, delivery and invoice, all from the current Q_NotasFiscais row. The
    // invoice's id exists there only after the reopen that follows its send.
    if (!trocaMarca(url, QStringLiteral(":id_viagem_monitoramento"), n.FieldByName("ID_VIAGEM_MONITORAMENTO").AsString()) ||
        !trocaMarca(url, QStringLiteral(":id_entrega_monitoramento"), n.FieldByName("NUMEROPEDIDO").AsString()) ||
        !trocaMarca(url, QStringLiteral(":id_integracao_monitoramento_nota"),
                    n.FieldByName("ID_MONITORAMENTO_NOTA").AsString()))
        return false;
    Query &i = *Q_ItensNotasFiscais;
    JsonStreamWriter w;
    w.BeginObject()
        .Member("sequencia", i.FieldByName("SEQUENCIA").AsString())
        .Member("referenciaItem", i.FieldByName("REFERENCIAITEM").AsString())
        .Member("descricaoItem", i.FieldByName("DESCRICAOITEM").AsString())
        .Member("unidade", i.FieldByName("UNIDADE").AsString())
        .Member("valorUnitario", Decimal(i.FieldByName("VALORUNITARIO").AsString()))
        .Member("quantidade", Decimal(i.FieldByName("QUANTIDADE").AsString()))
        .Member("pesoBruto", Decimal(i.FieldByName("PESOBRUTO").AsString()))
        .Member("pesoLiquido", Decimal(i.FieldByName("PESOLIQUIDO").AsString()))
        .Member("prioridade", i.FieldByName("PRIORIDADE").AsString())
        .Key("validoAte")
        .Null()
        .Key("dataFabricacao")
        .Null()
        .Member("produtoId", i.FieldByName("PRODUTOID").AsString());
    const QByteArray corpo = w.EndObject().Text();
    try {
        const orvik::HttpResponse r = executa("POST", url, corpo, false);
        objetoResposta(r.body, false);
        const QString resposta = QString::fromUtf8(r.body);
        // A refusal concerns this item alone: the answer is shown and the walk goes on. The item
        // keeps its null id, so a later run offers it again.
        if (!aceito(r)) {
            exibirLog(resposta, Vermelho());
            return true;
        }
        vStatusCode = 200;
        Query q;
        q.SQL.Assign({QStringLiteral("UPDATE ORVIK_NFE.ITEM_NOTA SET ID_INTEGRACAO_MONITORAMENTO = :ID"),
                      QStringLiteral("WHERE ID_ITEM_NOTA = :ID_ITEM_NOTA")});
        q.ParamByName("ID").SetAsString(getCamposJsonString(resposta, QStringLiteral("data")));
        q.ParamByName("ID_ITEM_NOTA").SetAsFloat(vSequencialItemNota);
        q.ExecSQL();
        exibirLog(tr("Itens da Nota Fiscal enviado com sucesso..."), Verde());
        GravaLogIntegracao(recurso, tlInclusao, idApi, 200, orvik::FloatToStr(vSequencialItemNota),
                           QString::fromUtf8(corpo), resposta, QStringLiteral("Envio Itens da Nota Fiscal Concluído"));
        return true;
    } catch (const std::exception &) {
        exibirLog(tr("Atenção! Falha no Envio de Itens da Nota Fiscal - %1, verique no console de integração")
                      .arg(QString::fromUtf8(m_resposta)),
                  Vermelho());
        return false;
    }
}

// Cancels the trip at the provider first, and removes the stored ids only once that was accepted.
// If the provider refuses, the local ids remain and still point to the existing trip.
bool TF_IntegracaoMonitoramentoViagens::cancelarViagemFaturada(double idApi, const QString &recurso)
{
    exibirLog(tr("Cancelando Viagem Faturada"), Preto());
    // This operation opens the queries itself, because the trip id it needs may have been stored
    // since they were last read.
    openQuerys(QStringLiteral("MonitoramentoRavex"));
    verificaRecurso(idApi, recurso, QStringLiteral("cancelarViagemFaturada"), true);
    QString url = Q_ParametrosIntegracao->FieldByName("RECURSO").AsString();
    // A load without a trip row has no trip to cancel.
    if (!trocaMarca(url, QStringLiteral(":id_viagem_monitoramento"),
                    Q_ViagemFaturada->FieldByName("ID_MONITORAMENTO").AsString()))
        return false;
    JsonStreamWriter w;
    // motivoId goes out as a bare number, not as text, hence Key and Number.
    const QByteArray corpo = w.BeginObject().Key("motivoId").Number(QStringLiteral("20020")).EndObject().Text();
    try {
        const orvik::HttpResponse r = executa("PUT", url, corpo, false);
        objetoResposta(r.body, false);
        const QString resposta = QString::fromUtf8(r.body);
        // True here means the call was completed, not that the trip was cancelled. The answer is
        // printed when the body itself says success is false.
        if (!aceito(r)) {
            if (getCamposJsonString(resposta, QStringLiteral("success")) == QLatin1String("false"))
                exibirLog(resposta, Vermelho());
            return true;
        }
        vStatusCode = 200;
        // Every id of the trip goes in one unit: a later "Envia" sends a new trip whole.
        orvik::Transaction tx(*Q_Parametros->GetDatabase());
        atualizaRomaneio(QStringLiteral("ID_VIAGEM_MONITORAMENTO = NULL"), {});
        // One map serves the three updates, so the parameter has the same name in each of them.
        // They are all bounded by the load, and other loads keep their ids.
        const QVariantMap chave{{QStringLiteral("SEQUENCIAL_ROMANEIO"), vSequencialRomaneio}};
        Executa(QStringLiteral("UPDATE ORVIK_VEN.PEDIDO SET ID_ENTREGA_MONITORAMENTO = NULL "
                                      "WHERE SEQUENCIAL_ROMANEIO = :SEQUENCIAL_ROMANEIO"),
                       chave);
        // The items are reached from the load through NOTA_SAIDA and NOTA_FISCAL. The SITUACAO
        // filter is the same as in the invoice update below; keep the two alike, or an invoice and
        // its items would differ in which ids are cleared.
        Executa(QStringLiteral("UPDATE ORVIK_NFE.ITEM_NOTA SET ID_INTEGRACAO_MONITORAMENTO = NULL "
                                      "WHERE ID_NOTA_FISCAL IN (SELECT NF.ID_NOTA_FISCAL FROM ORVIK_NFE.NOTA_FISCAL NF "
                                      "JOIN ORVIK_MAT.NOTA_SAIDA N ON N.SEQUENCIAL_NOTA_SAIDA = NF.SEQUENCIAL_NOTA_SAIDA "
                                      "WHERE N.SEQUENCIAL_ROMANEIO = :SEQUENCIAL_ROMANEIO AND NF.SITUACAO = 'A')"),
                       chave);
        Executa(QStringLiteral("UPDATE ORVIK_NFE.NOTA_FISCAL SET ID_INTEGRACAO_MONITORAMENTO = NULL "
                                      "WHERE SITUACAO = 'A' AND SEQUENCIAL_NOTA_SAIDA IN (SELECT N.SEQUENCIAL_NOTA_SAIDA "
                                      "FROM ORVIK_MAT.NOTA_SAIDA N WHERE N.SEQUENCIAL_ROMANEIO = :SEQUENCIAL_ROMANEIO)"),
                       chave);
        // Committed before the message and the log entry, so that success is announced for changes
        // already stored. An exception in any of the updates jumps past this line to the handler.
        tx.Commit();
        exibirLog(tr("Viagem Faturada cancelada com sucesso"), Verde());
        GravaLogIntegracao(recurso, tlInclusao, idApi, 200, QString(), QString::fromUtf8(corpo), resposta,
                           QStringLiteral("Cancelamento Viagem Faturada Concluído"));
        return true;
    } catch (const std::exception &) {
        exibirLog(tr("Atenção! Falha no Cancelamento da Viagem Faturada - %1, verique no console de integração")
                      .arg(QString::fromUtf8(m_resposta)),
                  Vermelho());
        return false;
    }
}

// The "Envia" sequence of the invoiced trip (after validation and authentication).
void TF_IntegracaoMonitoramentoViagens::enviaViagemFaturada(double idApi)
{
    openQuerys(QStringLiteral("MonitoramentoRavex"));
    if (!localizarViagemFaturadaIdentificador(idApi, QStringLiteral("localizarViagemFaturadaIdentificador")))
        return;
    // A trip not yet sent is recognised by the text 0 in this column, whereas deliveries, invoices
    // and items are recognised by null.
    if (Q_ViagemFaturada->FieldByName("ID_MONITORAMENTO").AsString() == QLatin1String("0")) {
        if (!enviarViagemFaturada(idApi, QStringLiteral("enviarViagemFaturada")))
            return;
    } else {
        exibirLog(tr("Viagem já está integrado com Ravex"), Destaque());
    }
    // Needed besides the return value: a refused trip sets vErro but may still have returned true.
    if (vErro)
        return;
    // Without this the trip id would still read 0, which is not blank, so trocaMarca would accept
    // it and the deliveries would be addressed to trip 0.
    openQuerys(QStringLiteral("MonitoramentoRavex"));
    for (Q_Entregas->First(); !Q_Entregas->Eof(); Q_Entregas->Next()) {
        // Set for each row before the send, as enviarEntrega writes the delivery's id to the order
        // with this key.
        vSequencialPedido = Q_Entregas->FieldByName("SEQUENCIAL_PEDIDO").AsFloat();
        const QString pedido = orvik::FloatToStr(vSequencialPedido);
        exibirLog(tr("Localizando Entrega: %1").arg(pedido), Preto());
        if (!localizarEntrega(idApi, QStringLiteral("localizarEntrega")))
            return;
        exibirLog(tr("Enviando Entrega"), Preto());
        if (!Q_Entregas->FieldByName("ID_ENTREGA_MONITORAMENTO").IsNull() || vErro) {
            exibirLog(vSequencialPedido == 0 ? tr("Entrega já está integrado com Ravex")
                                             : tr("Entrega do pedido: %1 já está integrado com Ravex").arg(pedido),
                      Destaque());
        } else {
            exibirLog(tr("Entrega do pedido: %1").arg(pedido), Preto());
            if (!enviarEntrega(idApi, QStringLiteral("enviarEntregas")))
                return;
        }
    }
    // A refused delivery does not break the walk above, so its error is caught here, before any
    // invoice is sent.
    if (vErro)
        return;
    // Reads the invoices again after the deliveries have been stored, since their address needs
    // the delivery as well as the trip.
    openQuerys(QStringLiteral("MonitoramentoRavex"));
    exibirLog(tr("Enviando Notas Fiscais"), Preto());
    // Each invoice once, in order: a sent invoice reopens the list, so the walk
    // goes on from the invoice it just sent.
    for (Q_NotasFiscais->First(); !Q_NotasFiscais->Eof(); Q_NotasFiscais->Next()) {
        // A reference to the query, not a copy of the row: after enviarNotasFiscais it shows the
        // reopened data.
        Query &n = *Q_NotasFiscais;
        // Besides being the key of the update, this is what enviarNotasFiscais uses to find its
        // place again after the reopen, so it must be set before the call.
        vSequencialNota = n.FieldByName("ID_NOTA_FISCAL").AsFloat();
        const QString documento = n.FieldByName("NUMERO").AsString(), serie = n.FieldByName("SERIE").AsString();
        // An invoice with an id may still have items without one, left by an interrupted run. Its
        // header is not sent again, but its items are checked. With invoice 10 sent and 11 not, 10
        // goes through the item check alone and 11 is sent with its items.
        if (!n.FieldByName("ID_MONITORAMENTO_NOTA").IsNull()) {
            exibirLog(tr("Nota Fiscal Documento: %1 Série: %2 já está integrado com Ravex").arg(documento, serie),
                      Destaque());
            Q_ItensNotasFiscais->Close();
            Q_ItensNotasFiscais->ParamByName("ID_NOTA_FISCAL").SetAsFloat(vSequencialNota);
            Q_ItensNotasFiscais->ParamByName("SEQUENCIAL_ROMANEIO").SetAsFloat(vSequencialRomaneio);
            Q_ItensNotasFiscais->ParamByName("CODIGO_EMPRESA").SetAsInteger(vCodigoEmpresa);
            Q_ItensNotasFiscais->Open();
            exibirLog(tr("Verificando Itens Pendentes de Nota Fiscal Integrada"), Preto());
            // Q_NotasFiscais was not reopened on this path, so it still stands on this invoice and
            // the item addresses are right without a Locate.
            if (!itensPendentes(idApi))
                return;
        } else {
            exibirLog(tr("Nota Fiscal Documento: %1 Série: %2").arg(documento, serie), Preto());
            if (!enviarNotasFiscais(idApi, QStringLiteral("enviarNotasFiscais")))
                return;
        }
    }
    // Reached when the walk came to its end; every early return above leaves without this line.
    exibirLog(tr("Notas Fiscal Concluída"), Verde());
}

/*
 * Registers boletos with an HTTP JSON service, then fetches their PDFs to store as history or to
 * print. Registration posts one title at a time and writes the returned integration id on the
 * title; the other two entry points find boletos by that id, so registration has to come first.
 * Getting a PDF takes two steps: a POST answers with a protocol, and baixaPdf polls until the file
 * behind it is ready. Every request goes through envia, with the settings that each entry point
 * loads once at its start. The entry points move the cursor of the query they are given.
 */
#include "receivables/boleto/U_PlugBoleto.h"

#include "framework/db/Database.h"
#include "framework/db/Errors.h"
#include "framework/db/Query.h"
#include "framework/db/QueryKit.h"
#include "framework/net/HttpClient.h"
#include "framework/net/Secret.h"
#include "framework/routines/U_Sistema.h"
#include "framework/ui/Messages.h"
#include "receivables/boleto/FMXUtils.h"
#include "receivables/boleto/U_MapeamentoDadosPlugBoleto.h"

#include <QCoreApplication>
#include <QDate>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTextEdit>
#include <QThread>

using namespace orvik;

namespace receivables {

// Bounds the whole polling for one PDF, while the next value is handed to each single request. The
// deadline is looked at only after a reply, so the real wait can exceed it by about one request.
int EsperaPdfPlugBoletoMs = 60000;
int TempoLimitePlugBoletoMs = 60000;

namespace {

class PlugBoleto {
    Q_DECLARE_TR_FUNCTIONS(PlugBoleto)
};

HttpHeaders cabecalhos(const ConfiguracaoPlugBoleto &c)
{
    return {{"Content-Type", "application/json"},
            {"cnpj-sh", c.cnpjSoftwareHouse.toUtf8()},
            {"token-sh", c.tokenSoftwareHouse.toUtf8()},
            {"cnpj-cedente", c.cnpjCedente.toUtf8()}};
}

// The paths appended by the callers begin with a slash, so trailing ones are cut here: "host//"
// becomes "host". An empty address stays empty.
QString base(const QString &endereco)
{
    QString b = endereco.trimmed();
    while (b.endsWith(u'/'))
        b.chop(1);
    return b;
}

// A body that is not a JSON object gives an empty object rather than an error, so lookups chained
// on the result end in empty arrays or strings. Callers that must tell a bad reply from an empty
// one have to check for themselves.
QJsonObject objetoResposta(const HttpResponse &r)
{
    return QJsonDocument::fromJson(TFMXUtils::ReplaceHexToString(QString::fromUtf8(r.body)).toUtf8()).object();
}

// The status is not judged here: an HTTP error comes back as a normal response and is left to the
// caller. The outgoing text gets the same ReplaceHexToString pass as the replies.
HttpResponse envia(const ConfiguracaoPlugBoleto &c, const QByteArray &metodo, const QString &url, const QString &corpo = {})
{
    HttpRequest req;
    req.method = metodo;
    req.url = url;
    req.headers = cabecalhos(c);
    req.body = TFMXUtils::ReplaceHexToString(corpo).toUtf8();
    req.timeoutMs = TempoLimitePlugBoletoMs;
    return HttpClient().send(req);
}

// Asks for all ids in one request, joined by commas. An unreadable reply and a reply without
// titles both come back as an empty array.
QJsonArray situacoes(const ConfiguracaoPlugBoleto &c, const QStringList &ids)
{
    const HttpResponse r =
        envia(c, "GET", base(c.enderecoRegistro) + QStringLiteral("/api/v1/boletos?IdIntegracao=") + ids.join(u','));
    return objetoResposta(r).value(QStringLiteral("_dados")).toArray();
}

// Titles the service holds as failed or rejected get no print.
bool situacaoImprimivel(const QString &situacao)
{
    // Compared in upper case, so "Falha" is refused as well. Only these two words block a print;
    // an unknown or missing situation counts as printable.
    const QString s = situacao.toUpper();
    return s != QLatin1String("FALHA") && s != QLatin1String("REJEITADO");
}

// The print of a protocol: polled until a PDF arrives or the wait is over;
// anything else is never taken for the boleto.
QByteArray baixaPdf(const ConfiguracaoPlugBoleto &c, const QString &protocolo)
{
    const QString url = base(c.enderecoDownload) + QStringLiteral("/api/v1/boletos/impressao/lote/") + protocolo;
    QDeadlineTimer prazo(EsperaPdfPlugBoletoMs);
    for (;;) {
        const HttpResponse r = envia(c, "GET", url);
        // All three tests are needed: a reply can be successful and still carry a JSON status
        // instead of the file, so the type and the first bytes are checked too.
        if (r.ok() && r.header("Content-Type").toLower().contains("pdf") && r.body.startsWith("%PDF"))
            return r.body;
        // Checked after the request, so at least one attempt is made even with a wait of 0.
        if (prazo.hasExpired())
            throw Error(PlugBoleto::tr("O PDF dos boletos não ficou pronto no serviço (protocolo %1).").arg(protocolo));
        // Half a second between attempts. Events are processed meanwhile so the window keeps
        // repainting, which also means that other handlers can run before this function returns;
        // the short sleep keeps the loop from using a full processor core.
        QDeadlineTimer pausa(500);
        while (!pausa.hasExpired()) {
            QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
            QThread::msleep(20);
        }
    }
}

QString protocolo(const HttpResponse &r)
{
    // Going through QVariant accepts the protocol as text or as a number: 123 gives "123", where
    // QJsonValue::toString() would give an empty string.
    return objetoResposta(r).value(QStringLiteral("_dados")).toObject().value(QStringLiteral("protocolo")).toVariant().toString();
}

void acrescentaLog(QTextEdit *log, const QStringList &linhas, const char *cor)
{
    // The lines can hold text from the service, so they are escaped before entering the HTML. Both
    // values go into one arg() call, which keeps a "%1" or "%2" inside the text from being taken
    // for a placeholder.
    for (const QString &l : linhas)
        log->append(QStringLiteral("<span style=\"color:%1;font-weight:bold\">%2</span>")
                        .arg(QLatin1String(cor), l.toHtmlEscaped()));
}

// Asks the service again for the reason, shows it and ends with Abort(). Callers count on it not
// returning: the code after their call assumes a printable title.
void mostraMotivoFalha(const ConfiguracaoPlugBoleto &c, const QString &id)
{
    const HttpResponse r = envia(c, "GET", base(c.enderecoRegistro) + QStringLiteral("/api/v1/boletos?idIntegracao=") + id);
    const QString motivo = objetoResposta(r)
                               .value(QStringLiteral("_dados"))
                               .toArray()
                               .at(0)
                               .toObject()
                               .value(QStringLiteral("motivo"))
                               .toString();
    MessageDlg(PlugBoleto::tr("Atenção! Boleto em situação de Falha, por favor, verifique os dados do título."),
               MsgDlgType::mtWarning, mbOK);
    MessageDlg(motivo, MsgDlgType::mtError, mbOK);
    Abort();
}

void gravaHistorico(const TDadosBoleto &d)
{
    // User and time come from the database session, the time in whole seconds, so the
    // workstation's clock plays no part. Errors pass to the caller.
    Query q;
    q.SQL.SetText(QStringLiteral(
        "INSERT INTO ORVIK_FIN.TITULO_RECEBER_BOLETO (SEQUENCIAL_TITULO_RECEBER, NOME_ARQUIVO, BOLETO_IMPRESSO, "
        "USUARIO_CRIACAO, DATA_CRIACAO, ORIGEM, VALOR_BOLETO, JUSTIFICATIVA) VALUES (:TITULO, :NOME, :ARQUIVO, "
        "SESSION_USER, LOCALTIMESTAMP(0), :ORIGEM, :VALOR, :JUSTIFICATIVA)"));
    q.ParamByName(QStringLiteral("TITULO")).SetAsFloat(d.sequencialTitulo);
    q.ParamByName(QStringLiteral("NOME")).SetAsString(d.nomeArquivo);
    q.ParamByName(QStringLiteral("ARQUIVO")).SetAsBytes(d.arquivoBoleto);
    q.ParamByName(QStringLiteral("ORIGEM")).SetAsString(d.origem);
    q.ParamByName(QStringLiteral("VALOR")).SetAsFloat(d.valorBoleto);
    q.ParamByName(QStringLiteral("JUSTIFICATIVA")).SetAsString(d.justificativa);
    q.ExecSQL();
}

} // namespace

ConfiguracaoPlugBoleto LeConfiguracaoPlugBoleto()
{
    // The name is matched in any letter case, and if several rows match, the one with the lowest
    // id is used.
    const QVariantMap r = SelectRow(QStringLiteral("SELECT URL, DOMINIO, TRIM(USUARIO) USUARIO, TRIM(TOKEN) TOKEN, "
                                                   "TRIM(CNPJ_CEDENTE) CNPJ_CEDENTE FROM ORVIK_MAT.INTEGRACAO_API "
                                                   "WHERE UPPER(NOME) = 'PLUGBOLETO' ORDER BY ID_INTEGRACAO_API LIMIT 1"));
    if (r.isEmpty())
        throw Error(PlugBoleto::tr("O serviço de registro de boletos (PlugBoleto) não está configurado na integração."));
    ConfiguracaoPlugBoleto c;
    c.enderecoRegistro = r.value(QStringLiteral("URL")).toString();
    c.enderecoDownload = r.value(QStringLiteral("DOMINIO")).toString();
    c.cnpjSoftwareHouse = r.value(QStringLiteral("USUARIO")).toString();
    c.tokenSoftwareHouse = DecryptStored(r.value(QStringLiteral("TOKEN")).toString());
    c.cnpjCedente = r.value(QStringLiteral("CNPJ_CEDENTE")).toString();
    // Without a CNPJ for the cedente, the software house's own is sent in both headers.
    if (c.cnpjCedente.isEmpty())
        c.cnpjCedente = c.cnpjSoftwareHouse;
    return c;
}

void RegistraBoletosPlug(Query &Titulos, Query &Observacao, QTextEdit *Log)
{
    const ConfiguracaoPlugBoleto c = LeConfiguracaoPlugBoleto();
    // Building the objects walks the whole query, hence the First() before the loop. From there
    // on, object and record advance together, one Next() per object.
    const QStringList objetos = MontaObjetosBoletos(Titulos, MapaDadosBoleto(), Observacao);
    QStringList erros, sucessos;
    Titulos.First();
    for (const QString &objeto : objetos) {
        const QString nossoNumero = Titulos.FieldByName(QStringLiteral("NUMERO_TITULO_BANCO")).AsString();
        const QString naoIncluido = PlugBoleto::tr("Boleto com título nosso número ") + nossoNumero +
                                    PlugBoleto::tr(" não foi incluído. ");
        // A title that cannot be sent (time-out, refused connection, a reply
        // that is no document) is reported and the batch goes on: the titles
        // already registered keep their ids and the log still shows them.
        try {
            // The endpoint takes a batch, so the single object is wrapped in an array. Sending one
            // title per request means the first entry of the reply belongs to the current record.
            const HttpResponse r = envia(c, "POST", base(c.enderecoRegistro) + QStringLiteral("/api/v1/boletos/lote"),
                                         u'[' + objeto + u']');
            if (r.ok()) {
                const QJsonDocument documento =
                    QJsonDocument::fromJson(TFMXUtils::ReplaceHexToString(QString::fromUtf8(r.body)).toUtf8());
                // Catches a success status with, say, an HTML page as its body. The error thrown
                // is caught below and becomes this title's message, with at most 200 bytes of the
                // reply.
                if (!documento.isObject())
                    throw Error(PlugBoleto::tr("Resposta HTTP %1 do serviço sem o documento esperado: %2")
                                    .arg(r.status)
                                    .arg(QString::fromUtf8(r.body.left(200))));
                const QJsonObject dados = documento.object().value(QStringLiteral("_dados")).toObject();
                const QJsonArray sucesso = dados.value(QStringLiteral("_sucesso")).toArray();
                const QString id =
                    sucesso.isEmpty() ? QString()
                                      : sucesso.at(0).toObject().value(QStringLiteral("idintegracao")).toVariant().toString();
                // A success status alone does not mean the title was accepted: with "_sucesso"
                // empty, the reason is looked up in the first "_falha" entry.
                if (sucesso.isEmpty()) {
                    const QJsonValue falha = dados.value(QStringLiteral("_falha"))
                                                 .toArray()
                                                 .at(0)
                                                 .toObject()
                                                 .value(QStringLiteral("_erro"))
                                                 .toObject()
                                                 .value(QStringLiteral("erros"));
                    // The errors may arrive as an object or as plain text. An object is written
                    // compactly and loses its braces: {"campo":"vazio"} is reported as
                    // "campo":"vazio".
                    QString texto = falha.isObject()
                                        ? QString::fromUtf8(QJsonDocument(falha.toObject()).toJson(QJsonDocument::Compact))
                                        : falha.toVariant().toString();
                    texto.remove(u'{').remove(u'}');
                    erros << PlugBoleto::tr("Ocorreu um erro:") + texto;
                } else if (id.isEmpty()) {
                    // Refused because printing and download look the boleto up by this id alone.
                    throw Error(PlugBoleto::tr("O serviço aceitou o boleto sem devolver o id de integração."));
                } else {
                    // The account's TIPO_REMESSA is copied to the title along with the id, so the
                    // title keeps the value in force at registration even if the account changes
                    // later.
                    const QVariant tipoRemessa = SelectValue(
                        QStringLiteral(
                            "SELECT TIPO_REMESSA FROM ORVIK_FIN.CONTA_CORRENTE WHERE SEQUENCIAL_CONTA_CORRENTE = :C"),
                        {{QStringLiteral("C"), Titulos.FieldByName(QStringLiteral("SEQ_CONTA_CORRENTE_DEFAULT")).Value()}});
                    Query u;
                    u.SQL.SetText(QStringLiteral("UPDATE ORVIK_FIN.TITULO_RECEBER SET ID_INTEGRACAO_PLUGBOLETO = :ID, "
                                                 "TIPO_REMESSA = :TIPO WHERE SEQUENCIAL_TITULO_RECEBER = :TITULO"));
                    u.ParamByName(QStringLiteral("ID")).SetAsString(id);
                    u.ParamByName(QStringLiteral("TIPO")).SetAsString(tipoRemessa.toString());
                    u.ParamByName(QStringLiteral("TITULO"))
                        .SetValue(Titulos.FieldByName(QStringLiteral("SEQUENCIAL_TITULO_RECEBER")).Value());
                    u.ExecSQL();
                    sucessos << PlugBoleto::tr("Boleto com título nosso número ") + nossoNumero +
                                    PlugBoleto::tr(" foi incluído.");
                }
            } else if (r.status == 400) {
                const QString motivo = PlugBoleto::tr("Verifique os campos Cedente Conta Número, Cedente Código Banco "
                                                      "e/ou Cedente Convenio Número. Campos Obrigatórios. ");
                if (Log)
                    erros << PlugBoleto::tr("Boleto com o título nosso número ") + nossoNumero +
                                 PlugBoleto::tr(" não foi incluído. ")
                          << motivo;
                else
                    MessageDlg(QString::fromUtf8(r.body), MsgDlgType::mtError, mbOK);
                // Shown with or without a log, unlike the warnings for other statuses, so each
                // such title holds the batch until the user closes the window.
                MessageDlg(PlugBoleto::tr(" Boleto ") + nossoNumero +
                               PlugBoleto::tr(" não Gerado, Verifique os campos Cedente Conta Número, ") +
                               PlugBoleto::tr("Cedente Código Banco e/ou Cedente Convenio Número. Campos Obrigatórios."),
                           MsgDlgType::mtWarning, mbOK);
            } else {
                // Every other reply is reported too: 403, a status the client
                // did not follow (1xx, 3xx) or any other error.
                const QString motivo = r.status == 403
                                           ? PlugBoleto::tr("Número do Banco, Conta e/ou Dígito Verificador Inválidos. ")
                                           : PlugBoleto::tr("Erro HTTP %1: %2").arg(r.status).arg(QString::fromUtf8(r.body));
                if (Log)
                    erros << naoIncluido << motivo;
                else
                    MessageDlg(PlugBoleto::tr(" Boleto ") + nossoNumero + PlugBoleto::tr(" não Gerado, ") + motivo,
                               MsgDlgType::mtWarning, mbOK);
            }
        } catch (const AbortException &) {
            // An abort is passed on and ends the batch, instead of being reported as one title's
            // failure by the handler below.
            throw;
        } catch (const std::exception &e) {
            const QString motivo = QString::fromUtf8(e.what());
            if (Log)
                erros << naoIncluido + motivo;
            else
                MessageDlg(PlugBoleto::tr(" Boleto ") + nossoNumero + PlugBoleto::tr(" não Gerado, ") + motivo,
                           MsgDlgType::mtWarning, mbOK);
        }
        // Stands outside the try so that it also runs after a failed title. Skipping it once would
        // pair every later object with the wrong record and store ids on the wrong titles.
        Titulos.Next();
    }
    // The log is filled only after the last title, errors first and then successes, so its lines
    // do not follow the order of the titles.
    if (Log) {
        acrescentaLog(Log, erros, "red");
        acrescentaLog(Log, sucessos, "green");
        if (Log->isVisible() && Log->isEnabled())
            Log->setFocus();
    }
}

void BaixaPDFBoletosPlug(Query &Titulos, const QString &Modulo, const QString &Origem, const QString &Justificativa)
{
    const ConfiguracaoPlugBoleto c = LeConfiguracaoPlugBoleto();
    // Works title by title, one PDF each. Titles without an id, or for which the service returns
    // no data, are passed over silently.
    for (Titulos.First(); !Titulos.Eof(); Titulos.Next()) {
        const Field &campoId = Titulos.FieldByName(QStringLiteral("ID_INTEGRACAO_PLUGBOLETO"));
        if (campoId.IsNull())
            continue;
        const QString id = campoId.AsString();
        const QJsonArray dados = situacoes(c, {id});
        if (dados.isEmpty())
            continue;
        // A failed title ends the whole run through the abort, so the titles after it are not
        // reached.
        if (!situacaoImprimivel(dados.at(0).toObject().value(QStringLiteral("situacao")).toString()))
            mostraMotivoFalha(c, id);
        const HttpResponse impressao =
            envia(c, "POST", base(c.enderecoRegistro) + QStringLiteral("/api/v1/boletos/impressao/lote"),
                  MontaJSONImpressao(Titulos, MapaImpressaoBoleto(), {id}));
        // The print request can fail although the situation looked printable. The raw body is
        // searched, in capitals only, before a protocol is taken from it.
        if (QString::fromUtf8(impressao.body).contains(QLatin1String("FALHA")))
            mostraMotivoFalha(c, id);
        const QByteArray pdf = baixaPdf(c, protocolo(impressao));

        const double titulo = Titulos.FieldByName(QStringLiteral("SEQUENCIAL_TITULO_RECEBER")).AsFloat();
        // "E-DOC" stores a boleto only if the title has none yet: a count of 0 saves, 1 does not.
        // "TITULOS_RECEBER" adds a row on each run. With any other origin the PDF is fetched but
        // not stored.
        bool grava = false;
        if (Origem == QLatin1String("E-DOC"))
            grava = SelectValue(QStringLiteral("SELECT COUNT(*) FROM ORVIK_FIN.TITULO_RECEBER_BOLETO "
                                               "WHERE SEQUENCIAL_TITULO_RECEBER = :T"),
                                {{QStringLiteral("T"), titulo}})
                        .toInt() == 0;
        else if (Origem == QLatin1String("TITULOS_RECEBER"))
            grava = true;
        if (!grava)
            continue;
        TDadosBoleto d;
        d.sequencialTitulo = titulo;
        d.valorBoleto = Titulos.FieldByName(QStringLiteral("VALOR")).AsFloat();
        d.arquivoBoleto = pdf;
        // Built from today's date and the id, so two runs on the same day give one title the same
        // name.
        d.nomeArquivo = NomeArquivoValido(QStringLiteral("pb_%1_%2.pdf")
                                              .arg(QDate::currentDate().toString(QStringLiteral("dd-MM-yyyy")), id));
        // FINANCEIRO is stored as "M" and GESTAO_VENDAS as "A". For other modules origin and
        // justification keep the defaults of TDadosBoleto.
        if (Modulo == QLatin1String("FINANCEIRO") || Modulo == QLatin1String("GESTAO_VENDAS")) {
            d.origem = Modulo == QLatin1String("FINANCEIRO") ? QStringLiteral("M") : QStringLiteral("A");
            d.justificativa = Justificativa;
        }
        // A history row that cannot be written is shown to the user, and the loop goes on with the
        // next title.
        try {
            gravaHistorico(d);
        } catch (const Error &e) {
            MessageDlg(e.Message(), MsgDlgType::mtError, mbOK);
        }
    }
}

void ImprimeBoletosPlug(Query &Titulos, const QString &Acao, QTextEdit *Log, const QString &Pasta)
{
    const ConfiguracaoPlugBoleto c = LeConfiguracaoPlugBoleto();
    // The name is fixed, so each run replaces the file of the run before in the same folder;
    // without a folder the system's temporary one is used.
    const QString alvo = QDir(Pasta.isEmpty() ? QDir::tempPath() : Pasta).filePath(QStringLiteral("KESTROVAPlugBoleto.pdf"));
    // Reopened to pick up ids that registration wrote after the query was first read.
    Titulos.Close();
    Titulos.Open();
    QStringList ids;
    for (Titulos.First(); !Titulos.Eof(); Titulos.Next()) {
        const Field &f = Titulos.FieldByName(QStringLiteral("ID_INTEGRACAO_PLUGBOLETO"));
        if (!f.IsNull())
            ids << f.AsString();
    }
    const QJsonArray dados = situacoes(c, ids);
    if (dados.isEmpty() && Log)
        acrescentaLog(Log, {PlugBoleto::tr("Não foi possível solicitar os Boletos")}, "red");
    QStringList impressao;
    for (const QJsonValue &v : dados) {
        const QJsonObject o = v.toObject();
        // Failed or rejected titles are just left out and the rest still print, whereas
        // BaixaPDFBoletosPlug stops at such a title.
        if (situacaoImprimivel(o.value(QStringLiteral("situacao")).toString()))
            impressao << o.value(QStringLiteral("idintegracao")).toVariant().toString();
    }
    // The loop has run past the end, and MontaJSONImpressao reads the current record. Last() puts
    // the cursor back on a real one, whose values then serve for the whole batch.
    Titulos.Last();
    const HttpResponse r = envia(c, "POST", base(c.enderecoRegistro) + QStringLiteral("/api/v1/boletos/impressao/lote"),
                                 MontaJSONImpressao(Titulos, MapaImpressaoBoleto(), impressao));
    const QByteArray pdf = baixaPdf(c, protocolo(r));
    // Done only once the new PDF has arrived: if baixaPdf throws, the earlier file is still there.
    QFile::remove(alvo);
    QFile f(alvo);
    // A short write, as on a full disk, counts as a failure just like a file that cannot be
    // opened.
    if (!f.open(QIODevice::WriteOnly) || f.write(pdf) != pdf.size())
        throw Error(PlugBoleto::tr("Não foi possível gravar o arquivo %1.").arg(alvo));
    // Closed first so that all bytes are on file before another program reads it. Any action other
    // than "Print" or "Open" just leaves the file in the folder.
    f.close();
    if (Acao == QLatin1String("Print"))
        CurrentShell().Print(alvo);
    else if (Acao == QLatin1String("Open"))
        CurrentShell().Open(alvo);
}

} // namespace receivables

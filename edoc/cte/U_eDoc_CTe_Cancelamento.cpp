// TeDocCTe: what is done to authorised CT-e: the cancellation at the
// authority through the manager inside the database-side cancellation's
// transaction, the cancelled state with its event XML, the e-mail resend to
// the service taker and the export of the authorised XML to a folder.
#include "edoc/cte/U_eDoc_CTe.h"

#include "edoc/cte/ComumCTe.h"

#include "edoc/window/AbridoresEdoc.h"
#include "edoc/window/U_eDoc.h"
#include "framework/db/Database.h"
#include "framework/db/Errors.h"
#include "framework/db/QueryKit.h"
#include "framework/db/Transaction.h"
#include "framework/net/U_CodificaURL.h"
#include "framework/routines/U_ORVIK.h"
#include "framework/ui/Messages.h"
#include "framework/ui/RichLog.h"

#include <QCoreApplication>
#include <QDir>
#include <QSaveFile>

using namespace orvik;

using namespace orvik::edoc::cte;

namespace {

// Only authorised or cancelled CT-e may be mailed or exported: the refused
// numbers go between the two texts.
bool SomenteAutorizadosOuCancelados(Query &ctes, const QString &inicio, const QString &fim)
{
    // Refused numbers are gathered over the whole pass, so one message names them all: with 10 and
    // 12 acceptable and 11 and 13 not, the text between `inicio` and `fim` is "11,13".
    QStringList recusados;
    int contados = 0;
    for (ctes.First(); !ctes.Eof(); ctes.Next()) {
        const QString situacao = ctes.FieldByName("SITUACAO").AsString();
        if (situacao != QLatin1String("A") && situacao != QLatin1String("C"))
            recusados << ctes.FieldByName("NUMERO_DOCUMENTO").AsString();
        ++contados;
    }
    if (!recusados.isEmpty()) {
        MessageDlg(inicio + recusados.join(u',') + fim, MsgDlgType::mtWarning, mbOK);
        return false;
    }
    // No rows also means no refused numbers, so the counter is what tells an empty selection from
    // a fully acceptable one.
    if (contados == 0) {
        MessageDlg(tr("Atenção! Selecione uma CTe para prosseguir! "), MsgDlgType::mtWarning, mbOK);
        return false;
    }
    return true;
}

// The CT-e to cancel with the emitter's CNPJ, the date handed to the
// database side and the time zone of the company's state.
const char *const kCancelamentoCTe =
    "SELECT CT.ID_CTE, CT.NUMERO_DOCUMENTO, CT.JUSTIFICATIVA_CANCELAMENTO, CT.DATA_CANCELAMENTO, CT.SITUACAO,\n"
    "  CT.CHAVE_ACESSO, ORVIK.SO_NUMERO(E.CGC) CNPJ,\n"
    "  TO_CHAR(COALESCE(CT.DATA_CANCELAMENTO, LOCALTIMESTAMP(0)), 'YYYY-MM-DD HH24:MI:SS') DATA_CANCELAMENTO_CTE,\n"
    "  ES.FUSO\n"
    "FROM ORVIK_FIS.CTE CT\n"
    "LEFT JOIN ORVIK_FIS.EMPRESA E ON E.CODIGO_EMPRESA = CT.CODIGO_EMPRESA\n"
    "LEFT JOIN ORVIK_MAT.ESTADO ES ON ES.UF = E.UF\n"
    "WHERE CT.ID_CTE = :ID_CTE";

// The first manifest carrying the CT-e that is neither in typing nor
// cancelled, with its state's text as the MDF-e list shows it.
const char *const kMDFeDocumentos =
    "SELECT M.ID_MDFE, M.SITUACAO_MDFE, SUBSTR(PKG_MDFE.DESCRICAO_SITUACAO(M.SITUACAO_MDFE), 1, 100) DESCRICAO_SITUACAO\n"
    "FROM ORVIK_FIS.MDFE_DOCUMENTO D JOIN ORVIK_FIS.MDFE M ON M.ID_MDFE = D.ID_MDFE\n"
    "WHERE D.ID_CTE = :ID_CTE AND NVL(M.SITUACAO_MDFE, 'D') NOT IN ('D', 'C')\n"
    "ORDER BY M.ID_MDFE LIMIT 1";

// Builds a form body of name=value pairs joined by "&". Only the values go through CodificaURL;
// the names are written as given, so they must not hold "&" or "=" themselves. The result is UTF-8
// bytes, ready for ctePost.
QByteArray Formulario(const QList<QPair<QString, QString>> &campos)
{
    QStringList pares;
    for (const auto &[nome, valor] : campos)
        pares << nome + u'=' + CodificaURL(valor);
    return pares.join(u'&').toUtf8();
}

} // namespace

// --- cancellation -------------------------------------------------------------------

void TeDocCTe::cancelamentoCTe()
{
    TF_eDoc &w = cteJanela();
    // The same query is walked from First() by the check and again by gerenciaCancelamentoCTe, so
    // neither may rely on where the other left the cursor.
    Query &ctes = *selecionarCTe();
    if (!verificaSelecaoCancelamentoCTe(ctes))
        return;
    if (MessageDlg(tr("Deseja realmente Cancelar esta(s) CTe(s)?"), MsgDlgType::mtConfirmation, mbYesNo) != mrYes)
        return;
    // The destructor gives the buttons back on every way out from here, exceptions included. It
    // stands after the two early returns, which have not touched the buttons yet.
    struct Reabilita {
        TF_eDoc &w;
        ~Reabilita() { w.habilitarBotoes(true, false); }
    } reabilita{w};
    try {
        // Closed and reopened even if already open, so that its rows belong to the company active
        // now and not to the one of an earlier call.
        w.Q_ParametrosVendas->Close();
        w.Q_ParametrosVendas->ParamByName("CODIGO_EMPRESA").SetAsFloat(w.empresaAtiva());
        w.Q_ParametrosVendas->Open();
        w.RichProgresso->Limpa();
        // The justification and the confirmation live in the window between calls; left uncleared,
        // those of an earlier cancellation could be taken for this one.
        w.vJustificativaCancelamento.clear();
        w.vCancelamentoConfirmado = false;
        w.habilitarBotoes(false, false);
        gerenciaCancelamentoCTe(ctes);
    } catch (const AbortException &) {
        // This handler has to come before the one for std::exception, which would otherwise log
        // the abort as an ordinary error and let the method go on.
        throw;
    } catch (const std::exception &e) {
        // An exception leaves gerenciaCancelamentoCTe before its own remarcarCTe, so the selection
        // is marked again here.
        remarcarSelecaoCTe(ctes);
        log(QString(), Qt::red);
        log(MensagemDe(e), Qt::red);
    }
    // Reached after a complete pass, after an unconfirmed cancellation and after a logged failure
    // alike, since CT-e before the failing one may already be cancelled. An AbortException skips
    // it.
    averbarSeguroCTe(ctes);
}

// Refuses the selection as a whole: one CT-e outside state 'A' stops the others too. Only one
// message is shown, the first that applies in the order state, empty selection, emission form.
bool TeDocCTe::verificaSelecaoCancelamentoCTe(Query &ctes)
{
    TF_eDoc &w = cteJanela();
    w.vSelecaoPossuiSaida = QStringLiteral("0");
    QStringList naoAutorizados;
    int contados = 0;
    int scan = 0;
    for (ctes.First(); !ctes.Eof(); ctes.Next()) {
        if (ctes.FieldByName("SITUACAO").AsString() != QLatin1String("A"))
            naoAutorizados << ctes.FieldByName("NUMERO_DOCUMENTO").AsString();
        if (ctes.FieldByName("FORMA_EMISSAO").AsInteger() == 3)
            ++scan;
        ++contados;
    }
    auto recusa = [](const QString &texto) {
        MessageDlg(texto, MsgDlgType::mtWarning, mbOK);
        return false;
    };
    if (!naoAutorizados.isEmpty())
        return recusa(tr("Não é permitido o cancelamento da(s) CTe(s) ") + naoAutorizados.join(u',') +
                      tr(" pois somente é permitido o cancelamento de CTe Autorizadas! "));
    if (contados == 0)
        return recusa(tr("Atenção! Selecione uma CTe para prosseguir! "));
    // Only the mismatch in one direction is refused. With the window on form 1, a single CT-e of
    // form 3 makes `scan` 1 and stops the cancellation; with the window on form 3, CT-e of other
    // forms pass as well.
    if (scan > 0 && w.retornaFormaEmissao().codigo != 3)
        return recusa(tr("Atenção! Para prosseguir altere o modo de emissão para SCAN, pois existe CTe selecionada "
                         "transmitida em Contigência SCAN "));
    return true;
}

void TeDocCTe::gerenciaCancelamentoCTe(Query &ctes)
{
    TF_eDoc &w = cteJanela();
    // The flag is lowered right before the window opens and read right after, so Cancelamento may
    // return only once the user has answered. A window closed without confirming leaves it false
    // and nothing is cancelled.
    w.vCancelamentoConfirmado = false;
    orvik::edoc::Abridores().Cancelamento(&w);
    if (!w.vCancelamentoConfirmado)
        return;
    // The ids are copied out before the first cancellation, so the loop below depends neither on
    // the query's cursor nor on rows whose state changes meanwhile.
    QList<double> ids;
    for (ctes.First(); !ctes.Eof(); ctes.Next())
        ids << ctes.FieldByName("ID_CTE").AsFloat();
    consultarStatusCTe();
    // A CT-e refused by a check inside cancelarCTe just returns and the next one follows, but an
    // exception ends the loop. With ids 7, 8 and 9 and a failure at 8, 7 stays cancelled and 9 is
    // not tried.
    for (double id : ids)
        cancelarCTe(id);
    remarcarCTe(ids);
}

// Cancels one CT-e. The checks come first and only show a message; after them the database side,
// the manager's answer and the commit follow in that order. Failures from the transaction on are
// thrown to the caller.
void TeDocCTe::cancelarCTe(double id_cte)
{
    TF_eDoc &w = cteJanela();
    const QVariantMap cte = SelectRow(QString::fromLatin1(kCancelamentoCTe), {{QStringLiteral("ID_CTE"), id_cte}});
    // The state is read from the database again because it may have changed since the selection
    // was checked. A CT-e that is no longer found gives an empty text here and is refused in the
    // same way.
    if (cte.value(QStringLiteral("SITUACAO")).toString() != QLatin1String("A")) {
        MessageDlg(tr("Atenção! Somente é permitido cancelar uma CTe na situação \"Autorizada\"!"), MsgDlgType::mtWarning,
                   mbOK);
        return;
    }
    // A manifest without a state counts as 'D' through the query's NVL and does not block. One
    // blocking manifest is enough, so only the first is fetched for the message.
    const QVariantMap mdfe = SelectRow(QString::fromLatin1(kMDFeDocumentos), {{QStringLiteral("ID_CTE"), id_cte}});
    if (!mdfe.isEmpty()) {
        MessageDlg(tr("Atenção! O CTe não poderá ser cancelado pois está ligado a um MDFe que está com a situação ") +
                       u'"' + mdfe.value(QStringLiteral("DESCRICAO_SITUACAO")).toString() + QStringLiteral("\"!"),
                   MsgDlgType::mtWarning, mbOK);
        return;
    }
    if (w.tituloCTeRecebido(id_cte)) {
        MessageDlg(tr("Atenção! O CTe não poderá ser cancelado pois existe titulo receber baixado. Por favor cancele a "
                      "baixa do Titulo se quiser continuar o Cancelamento!"),
                   MsgDlgType::mtWarning, mbOK);
        return;
    }
    setarSituacaoCTeProcessamento(id_cte);
    vMensagemRetornoCTe.clear();
    if (!w.vCancelamentoConfirmado)
        return;

    const QString chave = cte.value(QStringLiteral("CHAVE_ACESSO")).toString();
    log(tr("Configurando Cancelamento..."), Qt::black);
    // The database side runs first and stays uncommitted while the manager is asked. If the
    // database refuses, the authority is never called; if the authority refuses, the rollback
    // takes the database side back.
    Transaction transacao(Base());
    try {
        // The date comes ready as text from kCancelamentoCTe: the CT-e's own DATA_CANCELAMENTO, or
        // the database's current time where that is null.
        w.cancelarCTeBanco(id_cte, cte.value(QStringLiteral("DATA_CANCELAMENTO_CTE")).toString());
        if (w.ctePossuiDocumentoForaSistema(id_cte) == 0) {
            // The company and its state are reached by LEFT JOINs, so CNPJ and FUSO may be null;
            // toString() then sends them as empty fields instead of failing here.
            const QByteArray formulario = Formulario({{QStringLiteral("ChaveNota"), chave},
                                                      {QStringLiteral("Justificativa"), w.vJustificativaCancelamento},
                                                      {QStringLiteral("fuso"), cte.value(QStringLiteral("FUSO")).toString()},
                                                      {QStringLiteral("CNPJ"), cte.value(QStringLiteral("CNPJ")).toString()},
                                                      {QStringLiteral("Grupo"), w.Cliente.parametros().grupo}});
            log(tr("Carregando dados Cancelamento..."), Qt::black);
            log(tr("Recebendo Retorno..."), Qt::black);
            const QString resposta = ctePost(QStringLiteral("/ManagerAPIWeb/cte/cancela"), formulario);
            // Has to run before the parsing, which would otherwise read an error text of the
            // manager as protocol, code and message.
            w.Cliente.validaException(resposta);
            const QString codigo = validaRetornoCancelamentoCTe(resposta, id_cte);
            if (codigo == QLatin1String("101") || codigo == QLatin1String("135")) {
                // Committed before setarSituacaoCTeCancelado, which asks the manager again: a
                // failure there can no longer undo a cancellation the authority has accepted. The
                // type "N" keeps that method from cancelling the database side a second time.
                transacao.Commit();
                setarSituacaoCTeCancelado(id_cte, chave, QStringLiteral("N"));
            }
        } else {
            // Emitted outside the system: the authority knows nothing of it,
            // the database side alone cancels it.
            Executa(QStringLiteral("UPDATE ORVIK_FIS.CTE SET SITUACAO = 'C', JUSTIFICATIVA_CANCELAMENTO = :J,\n"
                                   "  USUARIO_CANCELAMENTO = TRIM(CURRENT_USER) WHERE ID_CTE = :ID"),
                    {{QStringLiteral("J"), w.vJustificativaCancelamento}, {QStringLiteral("ID"), id_cte}});
            transacao.Commit();
            log(QString(), Qt::darkGreen);
            log(tr("CTe ") + cte.value(QStringLiteral("NUMERO_DOCUMENTO")).toString() +
                    tr(" cancelado (documento emitido fora do sistema)."),
                Qt::darkGreen);
        }
    } catch (const std::exception &e) {
        const QString mensagem = MensagemDe(e);
        // A failure in setarSituacaoCTeCancelado arrives here after the commit, when there is no
        // transaction left to roll back.
        if (transacao.Active())
            transacao.Rollback();
        // An abort goes on with its own type and without the error box.
        if (dynamic_cast<const AbortException *>(&e))
            throw;
        MessageDlg(tr("Ocorreu um erro durante o cancelamento da CTe.\rVerifique a mensagem destacada em vermelho no "
                      "campo \"Progresso\" !"),
                   MsgDlgType::mtError, mbOK);
        // The box only points to the progress field; the reason travels in this error, which
        // cancelamentoCTe writes there in red.
        throw orvik::Error(mensagem);
    }
}

// Splits the manager's answer into protocol, code and message and stores an accepted cancellation.
// With "," as the delimiter, "900,135,Evento registrado, ok" gives protocol 900, code 135 and the
// message "Evento registrado, ok". Any code but 101 and 135 throws, so a normal return always
// means accepted.
QString TeDocCTe::validaRetornoCancelamentoCTe(const QString &retorno, double id_cte)
{
    TF_eDoc &w = cteJanela();
    const QString delimitador = w.Cliente.delimitador();
    const QString texto = QString(retorno).remove(u'\r').remove(u'\n');
    const QString protocolo = texto.section(delimitador, 0, 0).trimmed();
    const QString codigo = texto.section(delimitador, 1, 1).trimmed();
    // Without an end index, section() takes everything from the third field on, so a message
    // holding the delimiter is not cut.
    vMensagemRetornoCTe = texto.section(delimitador, 2).trimmed();
    // An answer with too few fields has an empty code and ends here too.
    if (codigo != QLatin1String("101") && codigo != QLatin1String("135"))
        throw orvik::Error(vMensagemRetornoCTe);
    // Runs while the caller's transaction is open; cancelarCTe commits after this method returns.
    Executa(QStringLiteral("UPDATE ORVIK_FIS.CTE SET NUMERO_PROTOCOLO_CANCELAMENTO = :P, JUSTIFICATIVA_CANCELAMENTO = :J,\n"
                           "  USUARIO_CANCELAMENTO = TRIM(CURRENT_USER), SITUACAO = 'C' WHERE ID_CTE = :ID"),
            {{QStringLiteral("P"), protocolo},
             {QStringLiteral("J"), w.vJustificativaCancelamento},
             {QStringLiteral("ID"), id_cte}});
    log(QString(), Qt::darkGreen);
    log(vMensagemRetornoCTe, Qt::darkGreen);
    return codigo;
}

// Stores the cancelled state with the manager's data. With `tipo` "R" the database side is
// cancelled here as well; with another type the caller must have done that already, as cancelarCTe
// does.
void TeDocCTe::setarSituacaoCTeCancelado(double id_cte, const QString &chave_acesso, const QString &tipo)
{
    try {
        TRetornoManager consulta;
        // Both manager calls are made before the database block. This one supplies
        // dataCancelamento, used by the update below.
        consultarCTe(chave_acesso, consulta, id_cte);
        QString xml;
        buscarXmlCancelamentoCTe(chave_acesso, xml);
        NaReplicacao([&] {
            // Learned from the manager: the database side cancels its effects
            // too; the manager's date is the one kept.
            if (tipo == QLatin1String("R")) {
                Base().Execute(QStringLiteral("SELECT pkg_orvik.set_usuario(SESSION_USER)"));
                Executa(QStringLiteral("SELECT PKG_CTE.CANCELAR_CTE(:ID, TO_CHAR(LOCALTIMESTAMP(0), "
                                       "'YYYY-MM-DD HH24:MI:SS'), 'C')"),
                        {{QStringLiteral("ID"), id_cte}});
            }
            // A blank date from the manager becomes NULL, and COALESCE then keeps the date already
            // stored. A date that is not blank must have the form DD/MM/YYYY HH24:MI:SS, or the
            // statement fails.
            Executa(QStringLiteral("UPDATE ORVIK_FIS.CTE SET SITUACAO = 'C', XML_CANCELAMENTO = :XML,\n"
                                   "  DATA_CANCELAMENTO = COALESCE(TO_TIMESTAMP(NULLIF(TRIM(:DATA), ''), "
                                   "'DD/MM/YYYY HH24:MI:SS'), DATA_CANCELAMENTO)\n"
                                   "WHERE ID_CTE = :ID"),
                    {{QStringLiteral("XML"), xml},
                     {QStringLiteral("DATA"), consulta.dataCancelamento},
                     {QStringLiteral("ID"), id_cte}});
        });
    } catch (const AbortException &) {
        throw;
    } catch (const std::exception &e) {
        throw orvik::Error(tr("Problemas ao setar a CTe Cancelado\r") + MensagemDe(e));
    }
}

// Fetching the event is optional for the cancellation: apart from an abort, a failure only leaves
// `xml` empty, so the caller can go on.
void TeDocCTe::buscarXmlCancelamentoCTe(const QString &chave, QString &xml)
{
    xml.clear();
    try {
        const QString resposta =
            cteGet(QStringLiteral("/ManagerAPIWeb/cte/consulta?limite=1&Campos=xmlctecancelamento&Visao=TspdCTe&Filtro=chave=") +
                   orvik::edoc::Codifica(chave));
        cteJanela().Cliente.validaException(resposta);
        TF_eDoc::extrairProcEventoCTe(resposta, xml);
    } catch (const AbortException &) {
        throw;
    } catch (const std::exception &) {
        // The state is stored without the event's XML.
        xml.clear();
    }
}

// --- e-mail resend --------------------------------------------------------------------

void TeDocCTe::reenvioEmailCTe()
{
    TF_eDoc &w = cteJanela();
    Query &ctes = *selecionarCTe();
    if (!verificaSelecaoReenviarEmailCTe(ctes))
        return;
    if (MessageDlg(tr("Deseja reenviar o email da CTe?"), MsgDlgType::mtConfirmation, mbYesNo) != mrYes)
        return;
    w.RichProgresso->Limpa();
    // Declared before the buttons are disabled, so that an abort passing through the sending still
    // enables them again.
    struct Reabilita {
        TF_eDoc &w;
        ~Reabilita() { w.habilitarBotoes(true, false); }
    } reabilita{w};
    w.habilitarBotoes(false, false);
    gerenciaReenvioEmailsCte(ctes);
}

bool TeDocCTe::verificaSelecaoReenviarEmailCTe(Query &ctes)
{
    return SomenteAutorizadosOuCancelados(ctes, tr("Para a(s) cte(s) "),
                                          tr(" selecionada(s) não é permitido envio de email! Somente é permitido enviar "
                                             "e-mail de CTes Autorizadas ou Canceladas! "));
}

void TeDocCTe::gerenciaReenvioEmailsCte(Query &ctes)
{
    // The position in this list is the value of TOMADOR_PAPEL, 0 to 4, and the text is the prefix
    // of the query's columns. The CASE in kSqlCartaFrete uses the same numbering, so a reordering
    // here would pick the wrong party.
    static const char *const papeis[] = {"REMETENTE", "EXPEDIDOR", "RECEBEDOR", "DESTINATARIO", "TOMADOR"};
    for (ctes.First(); !ctes.Eof(); ctes.Next()) {
        const Field &papel = ctes.FieldByName("TOMADOR_PAPEL");
        // A null role becomes -1, as 0 is a real role and would address the sender.
        const int indice = papel.IsNull() ? -1 : papel.AsInteger();
        double id = 0;
        QString nome;
        // Role 3 reads DESTINATARIO_ID_ENTIDADE and DESTINATARIO_RAZAO_SOCIAL. A role outside 0 to
        // 4 leaves id 0 and no name; enviarEmailCTe is still called and looks for the addresses of
        // entity 0.
        if (indice >= 0 && indice <= 4) {
            const QString prefixo = QLatin1String(papeis[indice]);
            id = ctes.FieldByName(prefixo + QStringLiteral("_ID_ENTIDADE")).AsFloat();
            nome = ctes.FieldByName(prefixo + QStringLiteral("_RAZAO_SOCIAL")).AsString();
        }
        enviarEmailCTe(ctes.FieldByName("CHAVE_ACESSO").AsString(), nome, ctes.FieldByName("NUMERO_DOCUMENTO").AsString(),
                       id);
    }
}

// Sends one CT-e to its taker. A failure is logged and not thrown, so gerenciaReenvioEmailsCte
// goes on with the next CT-e; only an abort ends the whole resend.
void TeDocCTe::enviarEmailCTe(const QString &chave, const QString &nome, const QString &numero, double id_entidade)
{
    TF_eDoc &w = cteJanela();
    const QString assunto = tr("Envio de Conhecimento Transporte Eletrônico CT-e: ") + numero;
    const QString texto = tr("Segue em anexo o XML e o PDF do Conhecimento Transporte Eletrônico");
    try {
        log(tr("Configurando envio de email..."), Qt::black);
        log(tr("Carregando parâmetros..."), Qt::black);
        Query email;
        email.RequestLive = false;
        email.SQL.SetText(QStringLiteral("SELECT DISTINCT ID_ENTIDADE, EMAIL, TIPO_MAIL FROM ORVIK_VEN.ENTIDADE_EMAIL\n"
                                         "WHERE ID_ENTIDADE = :ID_ENTIDADE AND TIPO_MAIL = 'FA' ORDER BY EMAIL"));
        email.ParamByName("ID_ENTIDADE").SetAsFloat(id_entidade);
        email.Open();
        if (email.IsEmpty()) {
            log(tr("Não existe email cadastrado para destinatário: ") + nome + tr(", cte :") + numero, Qt::red);
            return;
        }
        // One request for each address. If the second of three fails, the first has been sent, the
        // third is not tried and the handler below logs the reason.
        for (email.First(); !email.Eof(); email.Next()) {
            // The body is a list of Name=value lines ended by CR LF and encoded as one text,
            // separators included, unlike Formulario, which encodes value by value. A line break
            // inside a value would start a new line of the list.
            const QStringList linhas = {QStringLiteral("EmailDestinatario=") + email.FieldByName("EMAIL").AsString(),
                                        QStringLiteral("ChaveNota=") + chave,
                                        QStringLiteral("EmailCCo="),
                                        QStringLiteral("EmailCC="),
                                        QStringLiteral("Assunto=") + assunto,
                                        QStringLiteral("Texto=") + texto,
                                        QStringLiteral("AnexaPDF=1")};
            log(tr("Enviando email..."), Qt::black);
            const QString resposta = ctePost(QStringLiteral("/ManagerAPIWeb/cte/email"),
                                             CodificaURL(linhas.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n")).toUtf8());
            log(tr("Recuperando retorno..."), Qt::black);
            w.Cliente.validaException(resposta);
            log(resposta.trimmed() + tr("! CTe: ") + numero + tr(" ! Destinatário :") + nome, Qt::darkGreen);
        }
    } catch (const AbortException &) {
        throw;
    } catch (const std::exception &e) {
        w.habilitarBotoes(true, false);
        log(MensagemDe(e), Qt::red);
    }
}

// --- XML export -----------------------------------------------------------------------

bool TeDocCTe::verificaSelecaoExportaXMLCTe(Query &ctes)
{
    return SomenteAutorizadosOuCancelados(ctes, tr("A(s) CTe(s) "),
                                          tr(" selecionada(s) não podem ser exportadas! Somente é permitido exportar XML "
                                             "de CTes Autorizadas ou Canceladas! "));
}

// Writes the CT-e's XML to `pasta` under its access key as the name. Failures are shown in a box
// and then thrown with the same text, so the caller knows that this file was not written.
void TeDocCTe::exportarXmlCTe(const QString &chave, const QString &pasta)
{
    TF_eDoc &w = cteJanela();
    try {
        log(tr("Recuperando XML"), Qt::black);
        Query &parametros = *w.Q_Parametros;
        // Opened for the active company only when closed; a query that is already open is used as
        // it stands.
        if (!parametros.Active()) {
            parametros.ParamByName("CODIGO_EMPRESA").SetAsFloat(w.empresaAtiva());
            parametros.Open();
        }
        const QString grupo = parametros.IsEmpty() ? QString() : parametros.FieldByName("EDOC_GRUPO").AsString();
        const QString cnpj = parametros.IsEmpty() ? QString() : parametros.FieldByName("CNPJ").AsString();
        const QString resposta = cteGet(QStringLiteral("/ManagerAPIWeb/cte/xml?Grupo=") + orvik::edoc::Codifica(grupo) +
                                        QStringLiteral("&CNPJ=") + orvik::edoc::Codifica(cnpj) +
                                        QStringLiteral("&chavenota=") + orvik::edoc::Codifica(chave));
        w.Cliente.validaException(resposta);
        // The size is compared in bytes below, so it must be that of the UTF-8 data: an accented
        // letter is one character in `resposta` but two bytes here.
        const QByteArray conteudo = resposta.toUtf8();
        // QSaveFile writes to a temporary file and puts it in place only on commit(), so a failed
        // write leaves an earlier export of the same key untouched.
        QSaveFile arquivo(QDir(pasta).filePath(chave + QStringLiteral(".xml")));
        if (!arquivo.open(QIODevice::WriteOnly) || arquivo.write(conteudo) != conteudo.size() || !arquivo.commit())
            throw orvik::Error(tr("Não foi possível gravar o arquivo %1.").arg(arquivo.fileName()));
    } catch (const AbortException &) {
        throw;
    } catch (const std::exception &e) {
        const QString texto = tr("Problemas ao exportar XML!\r") + MensagemDe(e);
        MessageDlg(texto, MsgDlgType::mtError, mbOK);
        w.habilitarBotoes(true, false);
        throw orvik::Error(texto);
    }
}

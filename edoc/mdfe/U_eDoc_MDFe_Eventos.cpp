// TeDocMDFe: the events on authorised manifests (cancellation, closing, a
// further driver), their e-mail and XML export, and the observations of the
// manifests in typing.
#include "edoc/mdfe/U_eDoc_MDFe.h"

#include "edoc/window/AbridoresEdoc.h"
#include "edoc/window/GravaDocumento.h"
#include "edoc/window/U_eDoc.h"
#include "framework/db/Database.h"
#include "framework/db/Errors.h"
#include "framework/db/Query.h"
#include "framework/db/QueryKit.h"
#include "framework/db/Transaction.h"
#include "framework/dialogs/U_PesquisaGlobal5.h"
#include "framework/net/U_CodificaURL.h"
#include "framework/routines/U_ORVIK.h"
#include "framework/ui/Messages.h"
#include "framework/ui/RichLog.h"

#include <QCoreApplication>
#include <QDir>
#include <QSaveFile>
#include <vector>

using namespace orvik;

namespace {

// Free function standing in for QObject::tr, since these helpers have no QObject of their own. The
// fixed context "TeDocMDFe" must match the one in the translation files; a text without a
// translation comes back unchanged.
QString tr(const char *texto) { return QCoreApplication::translate("TeDocMDFe", texto); }

// The connection must already be registered under this name, because the result is dereferenced at
// once. The transactions of the cancellation, closing and driver events open on it.
Database &base() { return *Database::Find(QStringLiteral("Data_Base")); }

QString mensagemDe(const std::exception &e) { return orvik::edoc::MensagemErro(e); }

// A form body: each value percent-encoded after its name, joined by "&".
QByteArray formulario(const std::vector<std::pair<const char *, QString>> &campos)
{
    // Only the values are encoded, so the names passed in must be plain ASCII without "&" or "=".
    // Two fields ChaveNota 123 and SequenciaEvento 1 give "ChaveNota=123&SequenciaEvento=1". An
    // empty value still sends its name, as "EmailCC=".
    QStringList partes;
    for (const auto &[nome, valor] : campos)
        partes << QLatin1String(nome) + u'=' + CodificaURL(valor);
    return partes.join(u'&').toUtf8();
}

// The manifest's event data: key, issuer CNPJ, state, protocol, the event's
// time (now, with the session's time zone), the closing date (today when
// none) and the issuer's state and municipality codes.
QVariantMap dadosEvento(double id_mdfe)
{
    // Read again from the database for each manifest, so the state check that follows sees the
    // stored state and not the one the list showed when it was opened. The event time comes from
    // the database clock, not from the workstation.
    return SelectRow(
        QStringLiteral("SELECT V.CHAVE_ACESSO, V.EMITENTE_CNPJ, V.SITUACAO_MDFE, V.NUMERO_PROTOCOLO,\n"
                       "  V.JUSTIFICATIVA_CANCELAMENTO, V.DATA_CANCELAMENTO,\n"
                       "  ORVIK_NFE.TX2_DATA_HORA(LOCALTIMESTAMP(0)) DATA_HORA_EVENTO,\n"
                       "  TO_CHAR(COALESCE(V.DATA_ENCERRAMENTO, LOCALTIMESTAMP), 'YYYY-MM-DD') DATA_ENCERRAMENTO_MDFE,\n"
                       "  V.EMITENTE_UF_CODIGO_IBGE, V.EMITENTE_MUNICIPIO_CODIGO, V.NUMERO_MDFE\n"
                       "FROM ORVIK_FIS.V_MDFE V WHERE V.ID_MDFE = :ID"),
        {{QStringLiteral("ID"), id_mdfe}});
}

// A null or absent column gives an empty string. An id that the view doesn't return therefore
// reads as state "", which differs from "A", and the event methods stop at their state check. The
// key must match the column alias exactly, upper case included.
QString texto(const QVariantMap &linha, const char *coluna) { return linha.value(QLatin1String(coluna)).toString(); }

} // namespace

// --- selection checks -----------------------------------------------------------

bool TeDocMDFe::selecaoMDFeNasSituacoes(Query &selecao, const QStringList &situacoes, const QString &inicio,
                                         const QString &fim)
{
    // Active is tested first, so IsEmpty is asked only of an open query.
    if (!selecao.Active() || selecao.IsEmpty()) {
        MessageDlg(tr("Atenção! Selecione uma MDFe para prosseguir! "), MsgDlgType::mtWarning, mbOK);
        return false;
    }
    // The whole selection is walked before answering, so one warning names every refused manifest.
    // With A and C allowed, manifests 10 (A), 11 (D) and 12 (P) collect "11,12", and the answer is
    // false for all three: a mixed selection is not processed in part.
    QStringList recusadas;
    for (selecao.First(); !selecao.Eof(); selecao.Next())
        if (!situacoes.contains(selecao.FieldByName("SITUACAO_MDFE").AsString().trimmed()))
            recusadas << selecao.FieldByName("NUMERO_MDFE").AsString();
    // Back to the first row, because the walk above leaves the cursor past the last one.
    selecao.First();
    if (recusadas.isEmpty())
        return true;
    MessageDlg(inicio + recusadas.join(u',') + fim, MsgDlgType::mtWarning, mbOK);
    return false;
}

bool TeDocMDFe::verificaSelecaoCancelamentoMDFe(Query &selecao)
{
    return selecaoMDFeNasSituacoes(selecao, {QStringLiteral("A"), QStringLiteral("E")},
                                   tr("Não é permitido o cancelamento da(s) MDFe(s) "),
                                   tr(" pois somente é permitido o cancelamento de MDFe Autorizadas! "));
}

bool TeDocMDFe::verificaSelecaoReenviarEmailMDFe(Query &selecao)
{
    return selecaoMDFeNasSituacoes(selecao, {QStringLiteral("A"), QStringLiteral("C")}, tr("Para a(s) mdfe(s) "),
                                   tr(" selecionada(s) não é permitido envio de email! Somente é permitido enviar "
                                      "e-mail de MDFes Autorizadas ou Canceladas! "));
}

bool TeDocMDFe::verificaSelecaoExportaXMLMDFe(Query &selecao)
{
    return selecaoMDFeNasSituacoes(selecao, {QStringLiteral("A"), QStringLiteral("C")}, tr("O(s) MDFe(s) "),
                                   tr(" selecionado(s) não podem ser exportados! Somente é permitido exportar XML "
                                      "de MDFes Autorizados ou Cancelados! "));
}

// --- cancellation -------------------------------------------------------------------

void TeDocMDFe::cancelarFacadeMDFe()
{
    TF_eDoc &j = mdfeJanela();
    Query &selecao = *selecionarMDFe();
    if (!verificaSelecaoCancelamentoMDFe(selecao))
        return;
    // The question comes after the state check, so the user confirms only a selection that passed
    // it.
    if (MessageDlg(tr("Deseja realmente Cancelar esta(s) MDFe(s)?"), MsgDlgType::mtConfirmation, mbYesNo) != mrYes)
        return;
    j.RichProgresso->Limpa();
    // The justification and the confirmation flag live on the window, shared with the cancellation
    // dialog. Both are cleared here so that an earlier cancellation's answer can't be taken for
    // this one's.
    j.vJustificativaCancelamento.clear();
    j.vCancelamentoConfirmado = false;
    executarEventoMDFe(selecao, [&] { gerenciaCancelamentoMDFe(selecao); });
}

void TeDocMDFe::executarEventoMDFe(Query &selecao, const std::function<void()> &passo)
{
    // Common frame of the cancellation and the closing. Apart from an abort, an error in the step
    // ends here: it is logged and not passed on, so the caller returns normally and can't tell
    // from this method that the step failed.
    TF_eDoc &j = mdfeJanela();
    j.habilitarBotoes(false, false);
    try {
        passo();
    } catch (const orvik::AbortException &) {
        // An abort leaves no log entry and skips the re-marking, but the buttons must be given
        // back before it travels on, as the last line of the method is not reached.
        j.habilitarBotoes(true, false);
        throw;
    } catch (const std::exception &e) {
        // The step re-marks the selection itself when it succeeds; after an error it never got
        // that far, so it is done here. The log lines follow the re-marking, with an empty line to
        // set the message apart.
        remarcarSelecionadosMDFe(selecao);
        j.exibirLog(QString(), Qt::red);
        j.exibirLog(mensagemDe(e), Qt::red);
    }
    j.habilitarBotoes(true, false);
}

void TeDocMDFe::gerenciaCancelamentoMDFe(Query &selecao)
{
    TF_eDoc &j = mdfeJanela();
    j.vCancelamentoConfirmado = false;
    // The dialog gets the window and answers through its fields. The flag was set to false just
    // before, so closing the dialog without confirming counts as a refusal and nothing is sent.
    orvik::edoc::Abridores().Cancelamento(&j);
    if (!j.vCancelamentoConfirmado)
        return;
    consultarStatusMDFe();
    // Each manifest has its own transaction, and the first exception leaves the loop. With three
    // selected and the second refused by the manager, the first stays cancelled, the second stays
    // in P and the third is not tried.
    for (selecao.First(); !selecao.Eof(); selecao.Next())
        cancelarMDFe(selecao.FieldByName("ID_MDFE").AsFloat());
    remarcarSelecionadosMDFe(selecao);
}

void TeDocMDFe::cancelarMDFe(double id_mdfe)
{
    TF_eDoc &j = mdfeJanela();
    // The row is read before the state is changed to P below; read afterwards, the check for "A"
    // would fail for every manifest.
    const QVariantMap mdfe = dadosEvento(id_mdfe);
    if (texto(mdfe, "SITUACAO_MDFE") != QLatin1String("A")) {
        MessageDlg(tr("Atenção! Somente é permitido cancelar uma MDFe na situação \"Autorizada\"!"),
                   MsgDlgType::mtWarning, mbOK);
        return;
    }
    // Done before the transaction opens, so the rollback below doesn't undo it: a cancellation
    // that fails leaves the manifest in P, for the resolve operation to settle.
    setarSituacaoMDFeProcessamento(id_mdfe);
    if (!j.vCancelamentoConfirmado)
        return;
    j.exibirLog(tr("Configurando Cancelamento..."), Qt::black);
    // Covers the update made by validaRetornoCancelamentoMDFe. The manager's request is outside
    // its reach: a rollback undoes the database change, not an event the manager has already
    // registered.
    Transaction transacao(base());
    try {
        const QByteArray corpo = formulario({{"ChaveNota", texto(mdfe, "CHAVE_ACESSO")},
                                             {"Justificativa", j.vJustificativaCancelamento},
                                             {"DHEvento", texto(mdfe, "DATA_HORA_EVENTO")}});
        j.exibirLog(tr("Carregando dados Cancelamento..."), Qt::black);
        j.exibirLog(tr("Recebendo Retorno..."), Qt::black);
        const QString resposta = j.Cliente.enviar("POST", QStringLiteral("/ManagerAPIWeb/mdfe/cancela"), corpo);
        // Checked before the reply is taken apart, so that an error text is not read as protocol
        // and code.
        j.Cliente.validaException(resposta);
        validaRetornoCancelamentoMDFe(resposta, id_mdfe);
        transacao.Commit();
    } catch (const std::exception &e) {
        transacao.Rollback();
        // Thrown again as an Error with the readable text, after the rollback. It ends the loop
        // over the selection and reaches executarEventoMDFe, which logs it in red.
        throw orvik::Error(mensagemDe(e));
    }
}

void TeDocMDFe::validaRetornoCancelamentoMDFe(const QString &retorno, double id_mdfe)
{
    TF_eDoc &j = mdfeJanela();
    // The reply is protocol, code and text, split by the client's configured delimiter. Were that
    // a comma, "987,135,Evento registrado" would give protocol 987, code 135 and the text "Evento
    // registrado".
    const QString delimitador = j.Cliente.delimitador();
    const QString linha = retorno.trimmed();
    const QString protocolo = linha.section(delimitador, 0, 0);
    const QString codigo = linha.section(delimitador, 1, 1).trimmed();
    // Without an end index, section runs to the end of the line, so delimiters inside the
    // manager's text are kept.
    const QString resto = linha.section(delimitador, 2);
    // A reply with no delimiter has an empty code and takes this path too. Throwing before the
    // update keeps the manifest from being marked C without a registered event.
    if (codigo != QLatin1String("135"))
        throw orvik::Error(resto);
    // Runs inside the transaction opened by cancelarMDFe, which commits after this method returns.
    // Protocol, justification, user and state change in one statement, so a manifest in C has its
    // cancellation data with it.
    Query q;
    q.SQL.SetText(QStringLiteral("UPDATE ORVIK_FIS.MDFE SET NUMERO_PROTOCOLO_CANCELAMENTO = :PROTOCOLO,\n"
                                 "  JUSTIFICATIVA_CANCELAMENTO = :JUSTIFICATIVA, USUARIO_CANCELAMENTO = TRIM(CURRENT_USER),\n"
                                 "  SITUACAO_MDFE = 'C'\n"
                                 "WHERE ID_MDFE = :ID"));
    q.ParamByName("PROTOCOLO").SetAsString(protocolo);
    q.ParamByName("JUSTIFICATIVA").SetAsString(j.vJustificativaCancelamento);
    q.ParamByName("ID").SetAsFloat(id_mdfe);
    q.ExecSQL();
    j.exibirLog(QString(), Qt::darkGreen);
    j.exibirLog(resto, Qt::darkGreen);
}

// --- closing ----------------------------------------------------------------------------

void TeDocMDFe::encerrarFacade()
{
    TF_eDoc &j = mdfeJanela();
    if (!j.abaMDFeAtiva())
        return;
    if (MessageDlg(tr("Deseja realmente Encerrar esta(s) MDFe(s)?"), MsgDlgType::mtConfirmation, mbYesNo) != mrYes)
        return;
    // No check of the whole selection here, unlike the cancellation: encerrarMDFe tests each
    // manifest's state. One that isn't authorised gets a warning and is skipped, and the loop goes
    // on to the next.
    Query &selecao = *selecionarMDFe();
    j.RichProgresso->Limpa();
    executarEventoMDFe(selecao, [&] {
        consultarStatusMDFe();
        for (selecao.First(); !selecao.Eof(); selecao.Next())
            encerrarMDFe(selecao.FieldByName("ID_MDFE").AsFloat());
        remarcarSelecionadosMDFe(selecao);
    });
}

void TeDocMDFe::encerrarMDFe(double id_mdfe)
{
    TF_eDoc &j = mdfeJanela();
    const QVariantMap mdfe = dadosEvento(id_mdfe);
    if (texto(mdfe, "SITUACAO_MDFE") != QLatin1String("A")) {
        MessageDlg(tr("Atenção! Somente é permitido encerrar uma MDFe na situação \"Autorizada\"!"),
                   MsgDlgType::mtWarning, mbOK);
        return;
    }
    const QString chave = texto(mdfe, "CHAVE_ACESSO");
    j.exibirLog(tr("Configurando Encerramento..."), Qt::black);
    Transaction transacao(base());
    try {
        // The closing place is the issuer's own state and municipality, not the trip's
        // destination. The closing date is the one stored on the manifest, or today when it has
        // none.
        const QByteArray corpo = formulario({{"ChaveNota", chave},
                                             {"DHEvento", texto(mdfe, "DATA_HORA_EVENTO")},
                                             {"NumProtocolo", texto(mdfe, "NUMERO_PROTOCOLO")},
                                             {"SequenciaEvento", QStringLiteral("1")},
                                             {"DataEncerramento", texto(mdfe, "DATA_ENCERRAMENTO_MDFE")},
                                             {"CodUfEncerramento", texto(mdfe, "EMITENTE_UF_CODIGO_IBGE")},
                                             {"CodMunicipioEncerramento", texto(mdfe, "EMITENTE_MUNICIPIO_CODIGO")}});
        j.exibirLog(tr("Carregando dados Encerramento..."), Qt::black);
        j.exibirLog(tr("Recebendo Retorno..."), Qt::black);
        const QString resposta = j.Cliente.enviar("POST", QStringLiteral("/ManagerAPIWeb/mdfe/encerra"), corpo);
        j.Cliente.validaException(resposta);
        j.exibirLog(resposta.trimmed(), Qt::red);
        j.exibirLog(tr("Processando retorno..."), Qt::black);
        // Committed before the manifest is consulted, so the state written afterwards does not
        // depend on this transaction.
        transacao.Commit();
        TRetornoManager retorno;
        // The closing reply itself is only logged; the new state comes from asking the manager for
        // the manifest again. The consultation must run first, as it fills the result that the
        // next two calls read.
        consultarMDFe(chave, retorno, id_mdfe);
        setarSituacaoMDFeEncerrado(retorno);
        exibirRetornoMDFe(retorno);
    } catch (const std::exception &e) {
        MessageDlg(tr("Ocorreu um erro durante o Encerramento da MDFe.\nVerifique a mensagem destacada em vermelho no "
                      "campo \"Progresso\" !"),
                   MsgDlgType::mtError, mbOK);
        // An error may come from the consultation, after the commit, when there is no transaction
        // left to roll back.
        if (transacao.Active())
            transacao.Rollback();
        throw orvik::Error(mensagemDe(e));
    }
}

// --- a further driver -------------------------------------------------------------------

void TeDocMDFe::btnInserirCondutorClick(QObject *)
{
    TF_eDoc &j = mdfeJanela();
    Query &selecao = *selecionarMDFe();
    const QVariant codigo = F_PesquisaGlobal5->Open(
        QStringLiteral("SELECT F.CODIGO_FUNCIONARIO \"Código\", EN.CPF_CNPJ \"CPF\", F.NOME \"Nome\"\n"
                       "FROM ORVIK_RH.FUNCIONARIO F LEFT JOIN ORVIK_VEN.ENTIDADE EN ON EN.ID_ENTIDADE = F.ID_ENTIDADE\n"
                       "WHERE F.CODIGO_FUNCAO = (SELECT C.CODIGO_FUNCAO_MOTORISTA FROM ORVIK.CONFIG_ORVIK C LIMIT 1)\n"
                       "ORDER BY F.CODIGO_FUNCIONARIO"),
        1, 3, 3 /* "Contendo" */, pgWordSearch, QString());
    // A null code means that no employee was chosen; nothing has been logged or sent yet.
    if (codigo.isNull())
        return;
    // The manifest keeps 60 characters of a driver's name, as the authority's
    // layout does: the manager is sent the same name the manifest keeps.
    const QVariantMap condutor = SelectRow(
        QStringLiteral("SELECT F.ID_ENTIDADE, ORVIK.SO_NUMERO(EN.CPF_CNPJ) CPF_CNPJ, RTRIM(SUBSTR(F.NOME, 1, 60)) NOME\n"
                       "FROM ORVIK_RH.FUNCIONARIO F LEFT JOIN ORVIK_VEN.ENTIDADE EN ON EN.ID_ENTIDADE = F.ID_ENTIDADE\n"
                       "WHERE F.CODIGO_FUNCIONARIO = :CODIGO"),
        {{QStringLiteral("CODIGO"), codigo}});
    j.exibirLog(tr("Configurando a Inserção do Condutor..."), Qt::black);
    if (condutor.isEmpty()) {
        j.exibirLog(tr("Condutor ") + codigo.toString() + tr("não localizado..."), Qt::red);
        return;
    }
    // Each manifest is sent and committed by itself. One that isn't authorised ends the whole run,
    // while drivers added to the manifests before it remain.
    for (selecao.First(); !selecao.Eof(); selecao.Next()) {
        const double id = selecao.FieldByName("ID_MDFE").AsFloat();
        const QVariantMap mdfe = dadosEvento(id);
        if (texto(mdfe, "SITUACAO_MDFE") != QLatin1String("A")) {
            MessageDlg(tr("Atenção! Somente é permitido inserir um novo condutor para uma MDFe na situação "
                          "\"Autorizada\"!"),
                       MsgDlgType::mtWarning, mbOK);
            j.RichProgresso->Limpa();
            return;
        }
        Transaction transacao(base());
        const QByteArray corpo = formulario({{"ChaveNota", texto(mdfe, "CHAVE_ACESSO")},
                                             {"DHEvento", texto(mdfe, "DATA_HORA_EVENTO")},
                                             {"NumProtocolo", texto(mdfe, "NUMERO_PROTOCOLO")},
                                             {"SequenciaEvento", QStringLiteral("1")},
                                             {"Documento", QStringLiteral("ICO")},
                                             {"NomeCondutor", texto(condutor, "NOME")},
                                             {"CPFCondutor", texto(condutor, "CPF_CNPJ")}});
        j.exibirLog(tr("Carregando dados Condutor..."), Qt::black);
        j.exibirLog(tr("Recebendo Retorno..."), Qt::black);
        // The manager must accept the driver before the row is inserted; an exception here skips
        // the insert, so the table doesn't list a driver the manager refused.
        j.Cliente.validaException(j.Cliente.enviar("POST", QStringLiteral("/ManagerAPIWeb/mdfe/inccond"), corpo));
        Query q;
        q.SQL.SetText(QStringLiteral("INSERT INTO ORVIK_FIS.MDFE_MOTORISTA (ID_MDFE_MOTORISTA, ID_MDFE, ID_ENTIDADE, NOME, CPF)\n"
                                     "VALUES (NEXTVAL('ORVIK_FIS.SQ_MDFE_MOTORISTA'), :ID, :ENTIDADE, :NOME, :CPF)"));
        q.ParamByName("ID").SetAsFloat(id);
        // Passed on as the QVariant it came as, because the LEFT JOIN also finds employees without
        // an entity, whose id is null.
        q.ParamByName("ENTIDADE").SetValue(condutor.value(QStringLiteral("ID_ENTIDADE")));
        q.ParamByName("NOME").SetAsString(texto(condutor, "NOME"));
        q.ParamByName("CPF").SetAsString(texto(condutor, "CPF_CNPJ"));
        q.ExecSQL();
        transacao.Commit();
    }
}

// --- e-mail --------------------------------------------------------------------------------

void TeDocMDFe::reenviarEmailFacadeMDFe()
{
    TF_eDoc &j = mdfeJanela();
    Query &selecao = *selecionarMDFe();
    if (!verificaSelecaoReenviarEmailMDFe(selecao))
        return;
    if (MessageDlg(tr("Deseja reenviar o email da MDFe?"), MsgDlgType::mtConfirmation, mbYesNo) != mrYes)
        return;
    j.RichProgresso->Limpa();
    // The buttons come back whatever the resend raises.
    struct Reabilita {
        TF_eDoc &j;
        ~Reabilita() { j.habilitarBotoes(true, false); }
    } reabilita{j};
    // Disabled only after the guard exists, so that its destructor gives the buttons back on every
    // way out, an exception included.
    j.habilitarBotoes(false, false);
    gerenciaReenvioEmailsMDFe(selecao);
}

void TeDocMDFe::gerenciaReenvioEmailsMDFe(Query &selecao)
{
    // enviarEmailMDFe keeps its errors to itself, so a failed manifest doesn't stop the next; only
    // an abort ends the loop.
    for (selecao.First(); !selecao.Eof(); selecao.Next())
        enviarEmailMDFe(selecao.FieldByName("CHAVE_ACESSO").AsString(), selecao.FieldByName("ID_MDFE").AsFloat(),
                        selecao.FieldByName("NUMERO_MDFE").AsString());
}

void TeDocMDFe::enviarEmailMDFe(const QString &chave, double id_mdfe, const QString &numero)
{
    TF_eDoc &j = mdfeJanela();
    try {
        j.exibirLog(tr("Configurando envio de email..."), Qt::black);
        j.exibirLog(tr("Carregando parâmetros..."), Qt::black);
        // The billing addresses of the recipients of the manifest's CT-e, NF-e
        // and other documents, and of its issuer.
        Query email;
        // DISTINCT sends one message to an address shared by several recipients. A document row
        // without a CT-e, a note or a recipient of its own adds nothing to the list. With no
        // billing address found, the loop below sends nothing.
        email.SQL.SetText(QStringLiteral(
            "SELECT DISTINCT EE.EMAIL FROM ORVIK_VEN.ENTIDADE_EMAIL EE\n"
            "WHERE EE.TIPO_MAIL = 'FA' AND EE.ID_ENTIDADE IN (\n"
            "  SELECT CT.ID_ENTIDADE_DESTINATARIO FROM ORVIK_FIS.MDFE_DOCUMENTO D\n"
            "    JOIN ORVIK_FIS.CTE CT ON CT.ID_CTE = D.ID_CTE WHERE D.ID_MDFE = :ID\n"
            "  UNION SELECT NF.ID_ENTIDADE FROM ORVIK_FIS.MDFE_DOCUMENTO D\n"
            "    JOIN ORVIK_NFE.NOTA_FISCAL NF ON NF.ID_NOTA_FISCAL = D.ID_NOTA_FISCAL WHERE D.ID_MDFE = :ID\n"
            "  UNION SELECT D.ID_ENTIDADE_DESTINATARIO FROM ORVIK_FIS.MDFE_DOCUMENTO D WHERE D.ID_MDFE = :ID\n"
            "  UNION SELECT M.ID_ENTIDADE_EMITENTE FROM ORVIK_FIS.MDFE M WHERE M.ID_MDFE = :ID)\n"
            "ORDER BY EE.EMAIL"));
        email.ParamByName("ID").SetAsFloat(id_mdfe);
        email.Open();
        for (email.First(); !email.Eof(); email.Next()) {
            const QString endereco = email.FieldByName("EMAIL").AsString();
            const QByteArray corpo =
                formulario({{"EmailDestinatario", endereco},
                            {"ChaveNota", chave},
                            {"EmailCCo", QString()},
                            {"EmailCC", QString()},
                            {"Assunto", tr("Envio de Manifesto Eletrônico de Documentos Fiscais")},
                            {"Texto", tr("Segue em anexo o XML e o PDF do Manifesto Eletrônico de Documentos Fiscais")},
                            {"AnexaPDF", QStringLiteral("1")}});
            j.exibirLog(tr("Enviando email..."), Qt::black);
            const QString resposta = j.Cliente.enviar("POST", QStringLiteral("/ManagerAPIWeb/mdfe/email"), corpo);
            j.exibirLog(tr("Recuperando retorno..."), Qt::black);
            j.Cliente.validaException(resposta);
            // The reply is copied because remove changes the string in place. "OK,Email enviado"
            // for manifest 12 is logged as "Email enviado! MDFe: 12 ! Destinatário :" and the
            // address.
            j.exibirLog(QString(resposta).remove(QStringLiteral("OK,")).trimmed() + tr("! MDFe: ") + numero +
                            tr(" ! Destinatário :") + endereco,
                        Qt::darkGreen);
        }
    } catch (const orvik::AbortException &) {
        // Caught apart so that the general handler below doesn't log it and carry on with the next
        // manifest.
        throw;
    } catch (const std::exception &e) {
        j.habilitarBotoes(true, true);
        // Logged and not thrown again. The error also leaves the address loop, so this manifest's
        // remaining addresses are not tried.
        j.exibirLog(mensagemDe(e), Qt::red);
    }
}

// --- XML export ------------------------------------------------------------------------------

void TeDocMDFe::exportarXMLMDFe(const QString &chave, const QString &pasta)
{
    TF_eDoc &j = mdfeJanela();
    try {
        j.exibirLog(tr("Recuperando XML"), Qt::black);
        const QString resposta =
            j.Cliente.enviar("GET", QStringLiteral("/ManagerAPIWeb/mdfe/xml?ChaveNota=") + orvik::edoc::Codifica(chave));
        // Checked before the file is opened, so an error reply isn't saved as the manifest's XML.
        j.Cliente.validaException(resposta);
        // Converted once, because the count returned by write is in bytes: an accented letter
        // takes two in UTF-8 but one character in the QString.
        const QByteArray conteudo = resposta.toUtf8();
        // QSaveFile writes to a temporary file and puts it in place on commit. If opening, writing
        // or committing fails, an existing file of the same name keeps its old content.
        QSaveFile arquivo(QDir(pasta).filePath(chave + QStringLiteral(".xml")));
        if (!arquivo.open(QIODevice::WriteOnly) || arquivo.write(conteudo) != conteudo.size() || !arquivo.commit())
            throw orvik::Error(tr("Não foi possível gravar o arquivo %1.").arg(arquivo.fileName()));
    } catch (const std::exception &e) {
        const QString mensagem = tr("Problemas ao exportar XML!\n") + mensagemDe(e);
        MessageDlg(mensagem, MsgDlgType::mtError, mbOK);
        j.habilitarBotoes(true, true);
        // Thrown again after the dialog, so the caller learns that this manifest was not exported.
        throw orvik::Error(mensagem);
    }
}

// --- observations ------------------------------------------------------------------------------

void TeDocMDFe::btnObservacaoMDFeClick(QObject *)
{
    TF_eDoc &j = mdfeJanela();
    Query &selecao = *selecionarMDFe();
    if (selecao.IsEmpty()) {
        MessageDlg(tr("Selecione um mdfe para prosseguir!"), MsgDlgType::mtWarning, mbOK);
        return;
    }
    // All the selected manifests must be in D, even though only the first one's observations are
    // opened below.
    for (selecao.First(); !selecao.Eof(); selecao.Next())
        if (selecao.FieldByName("SITUACAO_MDFE").AsString().trimmed() != QLatin1String("D")) {
            MessageDlg(tr("Somente é permitido alterar observações de MDFe em digitaçao!"), MsgDlgType::mtWarning, mbOK);
            return;
        }
    // Needed because the walk above ended past the last row, and the id is read from the current
    // one.
    selecao.First();
    // Closed before the parameters change, so that the reopening fetches this manifest's rows. The
    // query's note parameter receives the manifest's id, with the type "mdf" telling what kind of
    // document it belongs to.
    j.Q_Observacoes->Close();
    j.Q_Observacoes->ParamByName("TIPO").SetAsString(QStringLiteral("mdf"));
    j.Q_Observacoes->ParamByName("SEQUENCIAL_NOTA").SetAsFloat(selecao.FieldByName("ID_MDFE").AsFloat());
    j.Q_Observacoes->Open();
    orvik::edoc::Abridores().Observacao(&j);
}

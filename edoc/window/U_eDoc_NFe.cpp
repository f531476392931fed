// TF_eDoc: the NF-e life cycle — the selection checks, the batch send with its
// consult, the single re-send ignoring the manager's mode, the resolve of notes
// left in processing, the discard, and the state writes of every result.
#include "edoc/window/U_eDoc.h"

#include "edoc/ClienteEdoc.h"
#include "edoc/window/GravaDocumento.h"

#include "framework/db/Database.h"
#include "framework/db/Errors.h"
#include "framework/db/Query.h"
#include "framework/db/QueryKit.h"
#include "framework/db/Transaction.h"
#include "framework/routines/U_ORVIK.h"
#include "framework/ui/Messages.h"
#include "framework/ui/RichLog.h"

#include <QGroupBox>
#include <QTabWidget>

using namespace orvik;
using orvik::edoc::OperacaoNFe;

namespace {

// The returned text is also searched: resolverNFe looks for marker words in it to tell kinds of
// refusal apart, so it must keep the full message.
QString MensagemDe(const std::exception &e)
{
    const auto *erro = dynamic_cast<const orvik::Error *>(&e);
    return erro ? erro->Message() : QString::fromLocal8Bit(e.what());
}

// One statement in its own transaction; a failure raises `prefixo` + its message.
void grava(const QString &sql, const QVariantMap &parametros, const QString &prefixo)
{
    orvik::edoc::GravaEmTransacao(sql, parametros, prefixo);
}

// A page that is not in the tab widget has index -1, for which isTabVisible gives false, so it
// counts as hidden.
bool abaVisivel(QTabWidget *abas, QWidget *aba) { return abas->isTabVisible(abas->indexOf(aba)); }

} // namespace

// "E" checks a send and requires state D; any other value checks a resolve and requires state P.
// Problems are collected and shown one after the other, and the result is true only when there are
// none.
bool TF_eDoc::verificaSelecaoEnvioNFe(const QString &operacao)
{
    const bool envio = operacao == QLatin1String("E");
    QStringList mensagens;
    if (!Q_NFeSelecionada->Active() || Q_NFeSelecionada->IsEmpty())
        mensagens << tr("Atenção! Selecione uma nota para prosseguir! ");
    else if (envio && Q_NFeSelecionada->RecordCount() > 50) {
        // Fifty notes pass and fifty-one do not. This case returns at once, so neither the state
        // nor the contingency reason is checked.
        MessageDlg(tr("Atenção! Envio não permitido, selecione no máximo 50 NFe´s"), MsgDlgType::mtWarning, mbOK);
        return false;
    } else {
        // The states are checked for the ids held in ORVIK.CLAUSULA_IN under key 1, not for the
        // rows of Q_NFeSelecionada, so the selection must be stored there beforehand. NVL turns a
        // missing state into a blank, which then counts as wrong. One offending note is enough,
        // hence LIMIT 1.
        const QVariant fora = SelectValue(
            QStringLiteral("SELECT 1 FROM ORVIK.CLAUSULA_IN CI JOIN ORVIK_NFE.NOTA_FISCAL NF ON NF.ID_NOTA_FISCAL = CI.NUMERO\n"
                           "WHERE CI.CHAVE = 1 AND NVL(NF.SITUACAO, ' ') <> :SITUACAO LIMIT 1"),
            {{QStringLiteral("SITUACAO"), envio ? QStringLiteral("D") : QStringLiteral("P")}});
        if (fora.isValid())
            mensagens << (envio ? tr("Atenção! Somente é permitido enviar NFe em Digitação!\nUtilize o botão resolver caso "
                                     "tenha NFe em Processamento.")
                                : tr("Atenção! Somente é permitido resolver NFe em Processamento!\nUtilize o botão enviar "
                                     "caso tenha NFe em Digitação."));
    }
    if (envio) {
        const TFormaEmissao forma = retornaFormaEmissao();
        // Form 1 needs no reason. For any other form, a reason made only of spaces counts as
        // missing.
        if (forma.codigo != 1 && forma.MotivoContingencia.trimmed().isEmpty())
            mensagens << tr("Atenção! Informe o motivo da Contingência para prosseguir! ");
    }
    for (const QString &m : mensagens)
        MessageDlg(m, MsgDlgType::mtWarning, mbOK);
    return mensagens.isEmpty();
}

// Runs the checks, the batch and the optional hooks in a fixed order: the romaneio hooks surround
// the send, the boletos follow it, and the monitoring hook comes last, once the list is refreshed.
// An exception skips the remaining steps, but the selection is restored on each path.
void TF_eDoc::gerenciaEnvioNFe(Query &notas)
{
    if (!verificaSelecaoEnvioNFe(QStringLiteral("E")))
        return;
    try {
        RichProgresso->Limpa();
        if (TabSheetRomaneioVisible() && antesEnvioRomaneio)
            antesEnvioRomaneio(notas);
        TRetornoManager retorno;
        enviarLoteNFe(notas, retorno);
        if (TabSheetRomaneioVisible() && aposEnvioRomaneio)
            aposEnvioRomaneio(notas);
        exibirLog(QString(), Qt::black);
        if (gerarBoletosNotas)
            gerarBoletosNotas(notas);
        remarcarSelecaoNFe(notas);
        if (aposEnvioMonitoramento)
            aposEnvioMonitoramento(notas);
    } catch (const AbortException &) {
        // An abort writes nothing to the log: in the batch, its reason was already shown in a
        // message box.
        remarcarSelecaoNFe(notas);
    } catch (const std::exception &e) {
        remarcarSelecaoNFe(notas);
        exibirLog(QString(), Qt::red);
        exibirLog(MensagemDe(e), Qt::red);
    }
}

// Builds one batch from all the notes, sends it, then asks for the batch result and applies it
// line by line. On return, retorno holds the last reply line that matched a note, not a summary of
// the batch.
void TF_eDoc::enviarLoteNFe(Query &notas, TRetornoManager &retorno)
{
    QString automatico;
    retornarNumeroAutomatico(QStringLiteral("NFE"), automatico);
    if (automatico == QLatin1String("1"))
        throw orvik::Error(tr("Atenção! Operação não permitida!\n    O ducumento NF-e está com numeração\n      automática "
                              "ativa no ManagerEdoc."));
    // With the purchase order tab visible, entry notes (type 0) and exit notes (type 1) may not
    // share a batch. The test comes before the loop that changes states, so an abort leaves the
    // notes as they were.
    if (abaVisivel(PageControl1, TabSheetOrdemCompra)) {
        bool entrada = false, saida = false;
        for (notas.First(); !notas.Eof(); notas.Next()) {
            const int t = notas.FieldByName(QStringLiteral("TIPO_DOCUMENTO")).AsInteger();
            entrada = entrada || t == 0;
            saida = saida || t == 1;
        }
        if (entrada && saida) {
            MessageDlg(tr("Por favor, selecione e envie primeiro a Nota de Entrada e depois a Nota de Devolução!"),
                       MsgDlgType::mtError, mbOK);
            Abort();
        }
    }
    exibirLog(tr("Montando lote de envio NFe..."), Qt::black);
    QStringList lote;
    // Receives lote by reference and runs while it is still empty, so whatever it adds stands
    // ahead of the format line and the notes.
    const double numeroLote = gerarNumeroLote(lote);
    lote << QStringLiteral("Formato=tx2");
    for (notas.First(); !notas.Eof(); notas.Next()) {
        TNFe nfe;
        nfe.id_nota = notas.FieldByName(QStringLiteral("ID_NOTA_FISCAL")).AsInteger();
        // Only a note still on form 1 takes the mode chosen on screen. A note that already has a
        // contingency form keeps it.
        if (notas.FieldByName(QStringLiteral("FORMA_EMISSAO")).AsInteger() == 1)
            setarFormaEmissaoSelecionada(nfe);
        // Committed on its own before the batch leaves. If a later step fails, the notes already
        // passed stay in P, where the send check refuses them and the resolve accepts them.
        setarNFeEmProcessamento(nfe.id_nota);
        validarRegraTransportadora(nfe.id_nota);
        atualizarNumeroNota(notas);
        gerarTX2NFe(nfe);
        lote << nfe.NFe;
        exibirLog(tr("NFe ") + notas.FieldByName(QStringLiteral("NUMERO_DOCUMENTO")).AsString() + tr(" adicionado ao lote."),
                  Qt::black);
    }
    exibirLog(tr("Enviando Lote...aguardando retorno da SEFAZ"), Qt::black);
    // This reply is only checked for an error. The result of each note comes from the batch query
    // that follows.
    Cliente.validaException(Cliente.executar(OperacaoNFe::Envia, {lote.join(QStringLiteral("\r\n"))}));
    exibirLog(tr("Processando retorno..."), Qt::black);
    // The cast to an integer keeps the number in plain digits: as a double, 1234567 would be
    // written as 1.23457e+06.
    const QString resposta = Cliente.executar(OperacaoNFe::ConsultaLote, {QString::number(qint64(numeroLote))});
    Cliente.validaException(resposta);
    const QString modo = retornaFormaEmissao().descricao;
    QList<int> respondidas;
    for (QString linha : resposta.split(u'\n', Qt::SkipEmptyParts)) {
        linha.remove(u'\r');
        if (linha.trimmed().isEmpty())
            continue;
        // The key is the reply's second field, read with the configured delimiter.
        const QString chave = linha.section(Cliente.delimitador(), 1, 1).trimmed();
        // Locate does two jobs: it skips lines whose key is not in this batch, and it moves the
        // query to the matching note, so the id read next belongs to that line.
        if (chave.isEmpty() || !notas.Locate(QStringLiteral("CHAVE_ACESSO"), chave))
            continue;
        const int id = notas.FieldByName(QStringLiteral("ID_NOTA_FISCAL")).AsInteger();
        respondidas << id;
        // Starts from an empty result for each line, so no field of the previous note carries
        // over.
        retorno = TRetornoManager();
        Cliente.processarRetornoEnvio(id, chave, retorno, false, modo, linha);
        atualizarSituacaoNFe(retorno, true);
        exibirRetornoNFe(retorno, QStringLiteral("NFe"));
    }
    // Compares the notes sent with those answered. A note without a usable line was never updated
    // after the send, so it is still in P and is reported in red by its number.
    for (notas.First(); !notas.Eof(); notas.Next())
        if (!respondidas.contains(notas.FieldByName(QStringLiteral("ID_NOTA_FISCAL")).AsInteger()))
            exibirLog(tr("NFe %1 sem resultado na resposta do Manager eDoc: continua em processamento.")
                          .arg(notas.FieldByName(QStringLiteral("NUMERO_DOCUMENTO")).AsString()),
                      Qt::red);
}

// Sends a batch of one note with ignorarmodo=true, following the same steps as enviarLoteNFe but
// without the numbering, selection and carrier checks. The form of emission stored for the note is
// not changed here.
void TF_eDoc::reenviarNFeIgnorandoModo(int id, const QString &chave, TRetornoManager &retorno)
{
    exibirLog(tr("Envio NFe..."), Qt::black);
    QStringList lote;
    const double numeroLote = gerarNumeroLote(lote);
    lote << QStringLiteral("Formato=tx2");
    setarNFeEmProcessamento(id);
    TNFe nfe;
    nfe.id_nota = id;
    gerarTX2NFe(nfe);
    lote << nfe.NFe << QStringLiteral("ignorarmodo=true");
    exibirLog(tr("Enviando NFe...aguardando retorno da SEFAZ"), Qt::black);
    Cliente.validaException(Cliente.executar(OperacaoNFe::Envia, {lote.join(QStringLiteral("\r\n"))}));
    exibirLog(tr("Processando retorno..."), Qt::black);
    const QString resposta = Cliente.executar(OperacaoNFe::ConsultaLote, {QString::number(qint64(numeroLote))});
    // The batch holds a single note, so only the first line of the reply is read.
    const QString linha = resposta.section(u'\n', 0, 0).remove(u'\r');
    retorno = TRetornoManager();
    Cliente.processarRetornoEnvio(id, chave, retorno, false, retornaFormaEmissao().descricao, linha);
    // Passing false is what ends the chain: a note that comes back in P with EPEC again is not
    // discarded and sent once more.
    atualizarSituacaoNFe(retorno, false);
    exibirRetornoNFe(retorno, QStringLiteral("NFe"));
}

// Turns the state in a reply into database writes: A authorised, G denied, C cancelled, P in
// processing, D back to typing. Any other state writes nothing. Each write commits separately, so
// a failure midway keeps the earlier ones.
void TF_eDoc::atualizarSituacaoNFe(const TRetornoManager &retorno, bool permiteReenvio)
{
    const int id = int(retorno.id_documento);
    const QString &s = retorno.situacao;
    if (s == QLatin1String("A")) {
        // The authorisation is committed before the XML is fetched, so trouble with the XML cannot
        // undo it.
        setarNFeAutorizada(retorno);
        setarXmlNFe(retorno);
    } else if (s == QLatin1String("G")) {
        setarNFeDenegada(id);
    } else if (s == QLatin1String("C")) {
        // The cancellation is written by an optional hook; when none is set, the state in the
        // database stays as it is.
        if (setarSituacaoNFeCancelada)
            setarSituacaoNFeCancelada(retorno);
    } else if (s == QLatin1String("P")) {
        setarNFeEmProcessamento(id);
        validarRegraTransportadora(id);
        // A note pending under EPEC is discarded in the manager first and then sent again. The new
        // result goes into a local object, so the caller's retorno keeps the first reply.
        if (retorno.EPEC && permiteReenvio) {
            descartarNFe(retorno.chaveAcesso);
            TRetornoManager reenvio;
            reenviarNFeIgnorandoModo(id, retorno.chaveAcesso, reenvio);
        }
    } else if (s == QLatin1String("D")) {
        descartarNFe(retorno.chaveAcesso);
        setarNFeEmDigitacao(id);
        // Back on form 1, the note takes the mode selected on screen at its next send, because
        // enviarLoteNFe only assigns a mode to notes with that form.
        setarFormaEmissaoNFe(id, 1, retornaMotivoContingencia());
    }
}

// Besides the state, records the database user of the connection as the one who transmitted.
void TF_eDoc::setarNFeEmProcessamento(int id)
{
    grava(QStringLiteral("UPDATE ORVIK_NFE.NOTA_FISCAL SET SITUACAO = 'P', USUARIO_TRANSMISSAO = TRIM(CURRENT_USER)\n"
                         "WHERE ID_NOTA_FISCAL = :ID"),
          {{QStringLiteral("ID"), id}}, tr("Problemas ao setar a NFe em processamento\n"));
}

void TF_eDoc::setarNFeEmDigitacao(int id)
{
    grava(QStringLiteral("UPDATE ORVIK_NFE.NOTA_FISCAL SET SITUACAO = 'D' WHERE ID_NOTA_FISCAL = :ID"),
          {{QStringLiteral("ID"), id}}, tr("Problemas ao setar a NFe em digitação\n"));
}

void TF_eDoc::setarNFeAutorizada(const TRetornoManager &retorno)
{
    if (retorno.situacao != QLatin1String("A"))
        return;
    // NULLIF turns a blank date into NULL, so a reply without a date stores none and does not fail
    // in the conversion.
    grava(QStringLiteral("UPDATE ORVIK_NFE.NOTA_FISCAL SET SITUACAO = 'A',\n"
                         "  DATA_AUTORIZACAO = TO_TIMESTAMP(NULLIF(TRIM(:DATA), ''), 'DD/MM/YYYY HH24:MI:SS'),\n"
                         "  NUMERO_PROTOCOLO = :PROTOCOLO WHERE ID_NOTA_FISCAL = :ID"),
          {{QStringLiteral("DATA"), retorno.dataAutorizacao},
           {QStringLiteral("PROTOCOLO"), retorno.protocolo},
           {QStringLiteral("ID"), retorno.id_documento}},
          tr("Problemas ao setar a NFe para Autorizada\n"));
}

void TF_eDoc::setarXmlNFe(const TRetornoManager &retorno)
{
    // Uses the XML that came with the reply and asks the manager for it by access key only when
    // that is blank.
    QString xml = retorno.xmlDestinatario;
    if (xml.trimmed().isEmpty())
        xml = Cliente.executar(OperacaoNFe::Xml, {retorno.chaveAcesso});
    // An exception is no XML: the note stays authorised and nothing is stored over it.
    if (orvik::edoc::ClienteEdoc::validaExceptionSemRetornarExcecao(xml) || xml.trimmed().isEmpty()) {
        exibirLog(tr("O XML da NFe ") + retorno.numero_documento + tr(" não foi armazenado: ") + xml.trimmed(), Qt::red);
        return;
    }
    grava(QStringLiteral("UPDATE ORVIK_NFE.NOTA_FISCAL SET ARQUIVO_NFE = :XML WHERE ID_NOTA_FISCAL = :ID"),
          {{QStringLiteral("XML"), xml}, {QStringLiteral("ID"), retorno.id_documento}},
          tr("Problemas ao setar a NFe para Autorizada\n"));
}

void TF_eDoc::setarNFeDenegada(int id)
{
    grava(QStringLiteral("SELECT PKG_NOTA_FISCAL.DENEGAR_NFE_FACADE(:ID)"), {{QStringLiteral("ID"), id}},
          tr("Problemas ao setar a situação da NFe para Denegada!\n"));
}

// The rule itself lives in the database function. An error there raises, which stops the whole
// batch in enviarLoteNFe before anything is sent.
void TF_eDoc::validarRegraTransportadora(int id)
{
    grava(QStringLiteral("SELECT PKG_NOTA_FISCAL.VALIDAREGRATRANSPORTADORA(:ID)"), {{QStringLiteral("ID"), id}},
          tr("Problemas na Validação\n"));
}

// Adds a prefix to the error but keeps its text. A failure here reaches the caller, so the steps
// after a discard, such as going back to typing, do not run.
void TF_eDoc::descartarNFe(const QString &chave)
{
    try {
        Cliente.validaException(Cliente.executar(OperacaoNFe::Descarta, {chave}));
    } catch (const std::exception &e) {
        throw orvik::Error(tr("Problemas ao descartar NFe do Manager e-Doc!") + MensagemDe(e));
    }
}

void TF_eDoc::exibirRetornoNFe(const TRetornoManager &r, const QString &familia)
{
    static const QStringList contingencias = {"FS-DA", "DPEC", "SCAN", "EPEC"};
    const QString inicio = familia + QStringLiteral(": ") + r.numero_documento + QStringLiteral(" : ");
    // Must come before the next test, which also accepts P. A pending note under EPEC is expected
    // and shown in green, while one under a form not in the list, such as SVC-AN, falls through to
    // red with its code.
    if ((r.situacao == QLatin1String("P") && contingencias.contains(r.descricaoFormaEmissao)) ||
        r.situacao == QLatin1String("C"))
        exibirLog(inicio + r.descricaoRetorno, Qt::darkGreen);
    else if (r.situacao == QLatin1String("P") || r.situacao == QLatin1String("D") || r.situacao == QLatin1String("G"))
        exibirLog(inicio + tr("Código ") + r.codigoRetorno.trimmed() + QStringLiteral("  ") + r.descricaoRetorno, Qt::red);
    else if (r.situacao != QLatin1String("A"))
        exibirLog(inicio + tr("Código ") + r.codigoRetorno.trimmed() + QStringLiteral("  ") + r.descricaoRetorno,
                  Qt::black);
    else
        exibirLog(inicio + r.descricaoRetorno, Qt::darkGreen);
}

// Reopens the active list to show the new states and marks the same notes again. The ids are
// gathered before the list is closed. Errors are only logged, so the catch blocks that call this
// can still go on to report their own failure.
void TF_eDoc::remarcarSelecaoNFe(Query &notas)
{
    try {
        QList<double> ids;
        for (notas.First(); !notas.Eof(); notas.Next())
            ids << notas.FieldByName(QStringLiteral("ID_NOTA_FISCAL")).AsFloat();
        Query *lista = retornaQueryAtiva();
        if (!lista)
            return;
        lista->Close();
        lista->Open();
        for (lista->First(); !lista->Eof(); lista->Next()) {
            // Both sides are read with AsFloat, so equal ids compare as equal.
            if (!ids.contains(lista->FieldByName(QStringLiteral("ID_NOTA_FISCAL")).AsFloat()))
                continue;
            lista->Edit();
            lista->FieldByName(QStringLiteral("SEL")).SetAsInteger(1);
            lista->Post();
        }
        // Goes back to the first row before the cancellation box is set, so the box reflects that
        // row and not the last one marked.
        lista->First();
        if (lista == Q_NFe && Q_NFe->Active() && !Q_NFe->IsEmpty())
            GroupBoxCancelamento->setVisible(Q_NFe->FieldByName(QStringLiteral("SITUACAO")).AsString() == QLatin1String("C"));
    } catch (const std::exception &e) {
        exibirLog(MensagemDe(e), Qt::black);
    }
}

// Allowed only for forms 1 and 3. Notes with an access key are settled with the manager through
// resolverNFe; a note without one has nothing to be looked up by and goes straight back to typing.
void TF_eDoc::resolverNFeFacade(Query &notas)
{
    RichProgresso->Limpa();
    const int codigo = retornaFormaEmissao().codigo;
    if (codigo != 1 && codigo != 3) {
        MessageDlg(tr("Atenção! Somente é possível utilizar o Resolve no modo Normal!"), MsgDlgType::mtWarning, mbOK);
        return;
    }
    if (!verificaSelecaoEnvioNFe(QStringLiteral("R")))
        return;
    try {
        for (; !notas.Eof(); notas.Next()) {
            const int id = notas.FieldByName(QStringLiteral("ID_NOTA_FISCAL")).AsInteger();
            const QString chave = notas.FieldByName(QStringLiteral("CHAVE_ACESSO")).AsString().trimmed();
            if (!chave.isEmpty()) {
                // Failures are logged inside this call and not raised as std::exception, so one
                // bad note does not stop the ones after it.
                resolverNFe(id, chave);
            } else {
                exibirLog(tr("Resolvendo NFe..."), Qt::black);
                setarNFeEmDigitacao(id);
                exibirLog(tr("NFe Resolvida!!"), Qt::black);
            }
            exibirLog(QString(), Qt::black);
        }
        remarcarSelecaoNFe(notas);
        if (aposResolverNFe)
            aposResolverNFe(notas);
    } catch (const std::exception &e) {
        remarcarSelecaoNFe(notas);
        exibirLog(MensagemDe(e), Qt::red);
    }
}

// Asks the manager for the note's state first and requests a resolve only if it is still pending,
// then writes and shows the result. Errors end in the log, so the returned object may be empty or
// only partly filled.
TRetornoManager TF_eDoc::resolverNFe(int id, const QString &chave)
{
    TRetornoManager retorno;
    try {
        exibirLog(tr("Consultando NFe ..."), Qt::black);
        try {
            Cliente.consultarNFe(chave, retorno, id);
        } catch (const orvik::edoc::FalhaComunicacao &) {
            // No answer says nothing about the note, so this skips all writes and leaves its state
            // untouched.
            throw;
        } catch (const std::exception &e) {
            // A note the manager does not know has no state yet: the resolve
            // below settles it (back to typing when refused).
            if (!MensagemDe(e).contains(QLatin1String("HandleNotFoundException")))
                throw;
            // Clears whatever the failed query may have filled in. The empty state that results is
            // in the pending list below, so the note goes on to the resolve.
            retorno = TRetornoManager();
            retorno.id_documento = id;
        }
        const QString estado = retorno.situacao.toUpper();
        // Compared in upper case. A settled state such as A or C is not in the list and goes
        // straight to atualizarSituacaoNFe.
        static const QStringList pendentes = {"P", "", "REGISTRADA", "ENVIADA", "RECEBIDA"};
        if (pendentes.contains(estado)) {
            exibirLog(tr("Setando parâmetros ..."), Qt::black);
            exibirLog(tr("Resolvendo NFe..."), Qt::black);
            try {
                Cliente.validaException(Cliente.executar(OperacaoNFe::Resolve, {chave}));
            } catch (const orvik::edoc::FalhaComunicacao &e) {
                // The manager may hold the note, even authorised: only its refusal is a refusal.
                throw orvik::Error(tr("A NFe continua em processamento: o resolve não teve resposta do Manager eDoc. ") +
                                   e.Message());
            } catch (const std::exception &e) {
                const QString mensagem = MensagemDe(e);
                // A note the manager does not have cannot be discarded, and an expired certificate
                // is no verdict on the note. Both cases skip the discard and keep the form of
                // emission, but the note still returns to typing so it can be sent again.
                if (!mensagem.contains(QLatin1String("EspdManNFeHandleNotFoundException")) &&
                    !mensagem.toUpper().contains(QLatin1String("CERTIFICADO VENCIDO"))) {
                    descartarNFe(chave);
                    setarFormaEmissaoNFe(id, 1, retornaMotivoContingencia());
                }
                setarNFeEmDigitacao(id);
                // Raises again so that the result steps below are skipped; the outer catch logs
                // the refusal.
                throw;
            }
            // No reply line is at hand after a resolve, so an empty one is passed, with true where
            // the send paths pass false. It refills retorno, whose state is then written below.
            Cliente.processarRetornoEnvio(id, chave, retorno, true, retornaFormaEmissao().descricao, QString());
        }
        exibirLog(tr("Processando retorno..."), Qt::black);
        atualizarSituacaoNFe(retorno, true);
        exibirRetornoNFe(retorno, QStringLiteral("NFe"));
    } catch (const std::exception &e) {
        exibirLog(MensagemDe(e), Qt::red);
    }
    return retorno;
}

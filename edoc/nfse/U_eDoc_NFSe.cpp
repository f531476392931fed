// TeDocNFSe: the NFS-e tab of the e-document window — its entry, selection,
// batch send and reply loop, resolve in two attempts, lookups at the manager,
// reply to state, discard, fixed status and e-mail.
#include "edoc/nfse/U_eDoc_NFSe.h"

#include "edoc/window/AbridoresEdoc.h"
#include "edoc/window/U_eDoc.h"
#include "framework/db/Errors.h"
#include "framework/db/Format.h"
#include "framework/db/QueryKit.h"
#include "framework/net/U_CodificaURL.h"
#include "framework/routines/U_ORVIK.h"
#include "framework/ui/ComboBox.h"
#include "framework/ui/Messages.h"
#include "framework/ui/RichLog.h"

#include <QCoreApplication>
#include <QGroupBox>
#include <QLabel>
#include <QTabWidget>

using namespace orvik;

namespace {

// Free function that ties the texts to the TeDocNFSe translation context. Texts written with
// TF_eDoc::tr are looked up in the window's context instead.
QString tr(const char *texto) { return QCoreApplication::translate("TeDocNFSe", texto); }

// An orvik::Error already carries its text as a QString; the what() of other exceptions is read in
// the local 8-bit encoding.
QString MensagemDe(const std::exception &e)
{
    const auto *erro = dynamic_cast<const orvik::Error *>(&e);
    return erro ? erro->Message() : QString::fromLocal8Bit(e.what());
}

QString primeiraLinha(const QString &texto) { return texto.section(u'\n', 0, 0).remove(u'\r'); }

// The fields every lookup asks for, in the order the reply gives them.
const char *const kCamposNFSe =
    "nprotocolo,idintegracao,motivo,situacao,envemail,email,dtCancelamento,dtAutorizacao,nrps,serie,nprotcanc";

// The text between the first `inicio` at or after `de` (case ignored) and the
// next ")"; `de` moves past it.
QString entreParenteses(const QString &linha, const QString &inicio, int &de)
{
    // The caller passes the same `de` to successive calls. In "rps(12) série(A)" the first call
    // returns 12 and leaves de at 7, just after the bracket, so the second starts there and
    // returns A. When `inicio` is not found, de stays where it was.
    const int p = linha.indexOf(inicio, de, Qt::CaseInsensitive);
    if (p < 0)
        return {};
    const int a = p + int(inicio.size());
    const int f = linha.indexOf(u')', a);
    de = f < 0 ? int(linha.size()) : f + 1;
    // Without a closing bracket the rest of the line is taken, and de has already been set to its
    // end.
    return linha.mid(a, f < 0 ? -1 : f - a);
}

} // namespace

TeDocNFSe::TeDocNFSe() = default;
TeDocNFSe::~TeDocNFSe() = default;

// The cast holds only because this object is the base part of a TF_eDoc window. A TeDocNFSe
// created on its own must not reach this method.
TF_eDoc &TeDocNFSe::nfseJanela() { return static_cast<TF_eDoc &>(*this); }

void TeDocNFSe::nfseLog(const QString &texto, const QColor &cor) { nfseJanela().exibirLog(texto, cor); }

// Plugs the NFS-e behaviour into the window's opNFSe hooks. The lambdas keep pointers to the
// window, so they must not be called after it is gone.
void TeDocNFSe::iniciarNFSe()
{
    TF_eDoc &j = nfseJanela();
    // The selection is read again each time the hook runs, so it reflects the boxes ticked at that
    // moment.
    j.opNFSe.enviar = [this] { gerenciaEnvioNFSe(*selecionarNFSe()); };
    j.opNFSe.resolver = [this] { gerenciaResolveNFSe(*selecionarNFSe()); };
    j.opNFSe.status = [this] { exibirStatusFixoNFSe(); };
    j.opNFSe.alterarModo = [&j] { j.opNFe.alterarModo(); };
    // The text argument of the hook is ignored: a service note is looked up by its id, not by an
    // access key.
    j.opNFSe.consultar = [this](const QString &, TRetornoManager &r, double id) { consultarNFSe(id, r); };
    j.Q_NFSe->AfterOpen = [&j](Query &q) { j.Q_NFeAfterOpen(q); };
}

// --- company data of the lookups --------------------------------------------

QString TeDocNFSe::cidadeEmpresa()
{
    // The parameters may be closed or without a row; the city is then empty and layoutCavroli
    // answers false.
    Query &p = *nfseJanela().Q_Parametros;
    return p.Active() && !p.IsEmpty() ? p.FieldByName(QStringLiteral("CIDADE")).AsString().trimmed() : QString();
}

QString TeDocNFSe::cnpjEmpresa()
{
    Query &p = *nfseJanela().Q_Parametros;
    return p.Active() && !p.IsEmpty() ? p.FieldByName(QStringLiteral("CNPJ")).AsString().trimmed() : QString();
}

// Makes the same upper-case, trimmed comparison as the city filters of the two RPS queries. Change
// them together, or the batch header and the RPS rows could follow different layouts.
bool TeDocNFSe::layoutCavroli() { return cidadeEmpresa().toUpper() == QLatin1String("CAVROLI"); }

// --- opening and selection ---------------------------------------------------

void TeDocNFSe::gerenciarNFSe(int id_nota_fiscal)
{
    // Shows only the NFS-e tab, loads the one note and opens the window modally. With no note to
    // manage it warns and returns before ShowModal.
    TF_eDoc &j = nfseJanela();
    QTabWidget *abas = j.PageControl1;
    for (QWidget *aba : {j.TabSheetMDFe, j.TabSheetCTe, j.TabSheetOrdemCompra, j.TabSheetRomaneio, j.TabSheetViagem,
                         j.TabSheetNFe, j.TabSheetDFe})
        abas->setTabVisible(abas->indexOf(aba), false);
    abas->setTabVisible(abas->indexOf(j.TabSheetNFSe), true);
    abas->setCurrentWidget(j.TabSheetNFSe);
    j.btnExportarExcel->setVisible(false);
    j.btnComprovantes->setVisible(false);

    // The query is closed before its parameter changes, so that Open runs it for the new note.
    j.Q_NFSe->Close();
    j.Q_NFSe->ParamByName(QStringLiteral("ID_NOTA_FISCAL")).SetAsInteger(id_nota_fiscal);
    j.Q_NFSe->Open();
    j.Panel4->setVisible(true);
    if (j.Q_NFSe->IsEmpty()) {
        MessageDlg(TF_eDoc::tr("Nenhum documento eletrônico (Próprio) a ser gerenciado"), MsgDlgType::mtWarning, mbOK);
        return;
    }
    j.configurarParametrosEDoc(QVariant());
    j.VerificaVencimentoCertificado(QStringLiteral("nfse"));
    j.carregarMotivosContingencia(j.Q_Parametros->IsEmpty()
                                      ? QString()
                                      : j.Q_Parametros->FieldByName(QStringLiteral("EDOC_MOTIVOS_CONTINGENCIA")).AsString());
    if (!j.utilizaNFe(j.empresaAtiva())) {
        // The panel's height is taken before it is hidden and subtracted from the window's: a hint
        // of 100 leaves 507.
        const int alturaPainel = j.Panel1->sizeHint().height();
        j.Panel1->setVisible(false);
        j.Pnl_Impressao->setVisible(true);
        j.resize(j.width(), 607 - alturaPainel);
        j.BtnCancelaFormulario->setEnabled(false);
    } else {
        j.Panel1->setVisible(true);
        j.Pnl_Impressao->setVisible(false);
        j.resize(j.width(), 600);
    }
    j.ShowModal();
}

bool TeDocNFSe::abaNFSeAtiva()
{
    // Both conditions are needed: the tab may be offered in the bar while another page is in
    // front, and then its page is not visible.
    TF_eDoc &j = nfseJanela();
    return j.PageControl1->isTabVisible(j.PageControl1->indexOf(j.TabSheetNFSe)) && j.TabSheetNFSe->isVisible();
}

Query *TeDocNFSe::selecionarNFSe()
{
    TF_eDoc &j = nfseJanela();
    // Empties list 1 before refilling it, so notes ticked in an earlier call do not slip into this
    // one.
    LimpaClausulaIn(1);
    Query &lista = *j.Q_NFSe;
    if (lista.Active()) {
        const Field &sel = lista.FieldByName(QStringLiteral("SEL"));
        const Field &id = lista.FieldByName(QStringLiteral("ID_NOTA_FISCAL"));
        // Reads the rows by record number, counted from 1, without moving the cursor of the list
        // on screen.
        for (int recNo = 1; recNo <= lista.RecordCount(); ++recNo)
            if (lista.ValueAt(recNo, sel).toString() == QLatin1String("1"))
                InsereClausulaIn(1, lista.ValueAt(recNo, id).toDouble());
    }
    // Reopening makes the query run against the ids just collected. The same query object is
    // returned on every call, so a new selection replaces the rows of an earlier result still in
    // use.
    j.Q_NFeSelecionada->Close();
    j.Q_NFeSelecionada->Open();
    return j.Q_NFeSelecionada;
}

// --- requests ----------------------------------------------------------------

QString TeDocNFSe::consultar(const QString &filtro)
{
    // `filtro` is appended as it stands and must start with "&", its values already encoded by the
    // caller. The order of kCamposNFSe matters beyond this request, because enviarNFSe reads reply
    // fields by position.
    return nfseJanela().Cliente.enviar("GET", QStringLiteral("/ManagerAPIWeb/nfse/consulta?Campos=") +
                                                  QLatin1String(kCamposNFSe) + filtro);
}

QString TeDocNFSe::postar(const QString &operacao, const QList<QPair<QString, QString>> &campos)
{
    QStringList linhas;
    // Only the values are encoded. Encoding the whole line would also change the '=' that
    // separates name and value.
    for (const auto &[nome, valor] : campos)
        linhas << nome + u'=' + CodificaURL(valor);
    return nfseJanela().Cliente.enviar("POST", QStringLiteral("/ManagerAPIWeb/nfse/") + operacao,
                                       linhas.join(u'&').toUtf8());
}

void TeDocNFSe::consultarNFSeHandle(const QString &handle, QString &retorno)
{
    retorno = consultar(QStringLiteral("&visao=TspdNFSe&Filtro=handle=") + orvik::edoc::Codifica(handle));
}

void TeDocNFSe::consultarNFSeIntegracao(const QString &id, QString &retorno)
{
    retorno = consultar(QStringLiteral("&visao=TspdNFSe&Filtro=idintegracao=") + orvik::edoc::Codifica(id));
}

void TeDocNFSe::consultarNFSeRps(const QString &cnpj, const QString &numero, const QString &serie, QString &retorno)
{
    using orvik::edoc::Codifica;
    // The '+' signs are the encoded spaces around "and" and are written by hand, while the three
    // values go through Codifica.
    retorno = consultar(QStringLiteral("&Visao=TspdNFSe&Filtro=cnpj=") + Codifica(cnpj) + QStringLiteral("+and+nrps=") +
                        Codifica(numero) + QStringLiteral("+and+serie=") + Codifica(serie));
}

void TeDocNFSe::consultarNFSeExistente(const QString &linha, QString &retorno)
{
    int de = 0;
    // Continues after the bracket that closed the RPS number, so the series must follow the number
    // in the manager's message.
    const QString numero = entreParenteses(linha, QStringLiteral("rps("), de);
    const QString serie = entreParenteses(linha, QStringLiteral("série("), de);
    consultarNFSeRps(cnpjEmpresa(), numero, serie, retorno);
}

// Fetches the manager's own key for a note, which the discard and the e-mail need. Only that field
// is asked for and at most one row, so the first line of the reply is the handle itself. A note
// that is not found raises an error naming the CNPJ and the id.
void TeDocNFSe::consultarHandleNFSe(double id, QString &handle)
{
    const QString cnpj = cnpjEmpresa();
    const QString resposta = nfseJanela().Cliente.enviar(
        "GET", QStringLiteral("/ManagerAPIWeb/nfse/consulta?limite=1&Campos=handle&Visao=TspdNFSe&Filtro=cnpj=") +
                   orvik::edoc::Codifica(cnpj) + QStringLiteral("+and+idintegracao=") + FloatToStr(id));
    if (!nfseEncontrada(resposta))
        throw orvik::Error(tr("NFSe não encontrada no Manager e-Doc! CNPJ ") + cnpj + tr("Código Integração: ") +
                           FloatToStr(id));
    handle = primeiraLinha(resposta).trimmed();
}

// Absence is recognised by the word "NENHUM" anywhere in the reply, in any case; every other text
// counts as found. consultarNFSe and resolverNFSe therefore pass the reply through validaException
// before asking.
bool TeDocNFSe::nfseEncontrada(const QString &retorno) { return !retorno.toUpper().contains(QLatin1String("NENHUM")); }

void TeDocNFSe::consultarNFSe(double id, TRetornoManager &retorno)
{
    QString resposta;
    consultarNFSeIntegracao(FloatToStr(id), resposta);
    nfseJanela().Cliente.validaException(resposta);
    if (!nfseEncontrada(resposta)) {
        // The integration id was not found, so the note is sought by what identifies the RPS
        // itself: the company's CNPJ with the note's number and series.
        const QVariantMap nota = SelectRow(
            QStringLiteral("SELECT NUMERO_DOCUMENTO, SERIE FROM ORVIK_NFE.NOTA_FISCAL WHERE ID_NOTA_FISCAL = :ID"),
            {{QStringLiteral("ID"), id}});
        consultarNFSeRps(cnpjEmpresa(), nota.value(QStringLiteral("NUMERO_DOCUMENTO")).toString(),
                         nota.value(QStringLiteral("SERIE")).toString(), resposta);
        nfseJanela().Cliente.validaException(resposta);
    }
    interpretarRetornoNFSe(resposta, retorno, id);
}

// --- reply to state --------------------------------------------------------------

void TeDocNFSe::interpretarRetornoNFSe(const QString &retorno, TRetornoManager &resultado, double id)
{
    orvik::edoc::ClienteEdoc &cliente = nfseJanela().Cliente;
    // The lookups carry no return code: the reply takes the parser's field
    // order once an empty code follows the integration id.
    const QString delimitador = cliente.delimitador();
    QStringList campos = primeiraLinha(retorno).split(delimitador);
    // For a line such as a;55;motivo the list becomes a;55;;motivo, with the later fields one
    // place to the right. qMin keeps the position valid when the reply has fewer than two fields.
    campos.insert(qMin(qsizetype(2), campos.size()), QString());
    // The client's flag is switched on only for this parse and put back on both ways out. Left on
    // after an error, it would affect the client's next reply.
    const bool nfse = cliente.abaNFSeVisivel;
    cliente.abaNFSeVisivel = true;
    try {
        cliente.interpretarRetornoConsulta(campos.join(delimitador), resultado, id);
    } catch (...) {
        cliente.abaNFSeVisivel = nfse;
        throw;
    }
    cliente.abaNFSeVisivel = nfse;
    // For an NFS-e this field holds the integration id, that is, the note's id: "55" gives
    // document 55. enviarNFSe depends on this, since it passes no id. An empty field leaves the id
    // set by the parser.
    if (!resultado.chaveAcesso.trimmed().isEmpty())
        resultado.id_documento = resultado.chaveAcesso.trimmed().toDouble();
    const QString estado = resultado.situacao.toUpper();
    // Both states are turned into D, which makes atualizarSituacaoNFSe discard the RPS at the
    // manager and put the note back in typing.
    if (estado == QLatin1String("REGISTRADA") || estado == QLatin1String("PENDENTE"))
        resultado.situacao = QStringLiteral("D");
    if (resultado.descricaoRetorno.isEmpty())
        resultado.descricaoRetorno = resultado.descricaoSituacao;
}

// Moves the note to the state given by the one-letter code in situacao, using the NF-e setters. A
// code outside A, G, C, P and D changes nothing.
void TeDocNFSe::atualizarSituacaoNFSe(const TRetornoManager &retorno)
{
    TF_eDoc &j = nfseJanela();
    const int id = int(retorno.id_documento);
    const QString &s = retorno.situacao;
    if (s == QLatin1String("A")) {
        j.setarNFeAutorizada(retorno);
    } else if (s == QLatin1String("G")) {
        j.setarNFeDenegada(id);
    } else if (s == QLatin1String("C")) {
        // The cancellation hook may not be set, in which case the note's state is left alone.
        if (j.setarSituacaoNFeCancelada)
            j.setarSituacaoNFeCancelada(retorno);
    } else if (s == QLatin1String("P")) {
        j.setarNFeEmProcessamento(id);
    } else if (s == QLatin1String("D")) {
        // The discard comes first: if it fails it throws, and the note is not released for typing
        // while the manager still holds the RPS.
        descartarNFSe(id);
        j.setarNFeEmDigitacao(id);
    }
}

// Asks the manager for the handle first, because the discard is addressed by handle and city. A
// failure of either step is raised again under one message that keeps the original text.
void TeDocNFSe::descartarNFSe(double id)
{
    try {
        QString handle;
        consultarHandleNFSe(id, handle);
        nfseJanela().Cliente.validaException(
            postar(QStringLiteral("descarta"), {{QStringLiteral("NomeCidade"), cidadeEmpresa()},
                                                {QStringLiteral("handle"), handle}}));
    } catch (const std::exception &e) {
        throw orvik::Error(tr("Problemas ao descartar NFse do Manager e-Doc!") + MensagemDe(e));
    }
}

// --- send --------------------------------------------------------------------------

// The send ("E") and the resolve ("R"): the selection check, the fixed
// status, the family's run on a clean log, its closing step and the notes
// ticked again; a failure is logged in red and nothing is undone.
void TeDocNFSe::executarNFSe(Query &notas, const QString &operacao, const std::function<void()> &passo,
                             const std::function<void()> &depois)
{
    TF_eDoc &j = nfseJanela();
    if (!j.verificaSelecaoEnvioNFe(operacao))
        return;
    try {
        // With an empty selection the status display stays as it is, though the run below still
        // goes ahead.
        if (!notas.IsEmpty())
            exibirStatusFixoNFSe();
        j.RichProgresso->Limpa();
        passo();
        nfseLog(QString(), Qt::black);
        depois();
        j.remarcarSelecaoNFe(notas);
    } catch (const AbortException &) {
        // This handler must stand before the general one. Handlers are tried in order, and an
        // abort is meant to leave without a red line in the log.
        throw;
    } catch (const std::exception &e) {
        nfseLog(MensagemDe(e), Qt::red);
    }
}

void TeDocNFSe::gerenciaEnvioNFSe(Query &notas)
{
    TF_eDoc &j = nfseJanela();
    // The closing step runs once, after the whole batch. Reply lines that failed were already
    // logged inside enviarNFSe and do not prevent it.
    executarNFSe(notas, QStringLiteral("E"), [&] { enviarNFSe(notas); }, [&] {
        if (j.gerarBoletosNotas)
            j.gerarBoletosNotas(notas);
    });
}

void TeDocNFSe::enviarNFSe(Query &notas)
{
    TF_eDoc &j = nfseJanela();
    nfseLog(tr("Montando lote de envio NFSe..."), Qt::black);
    QStringList lote{QStringLiteral("formato=tx2")};
    // The general layout has to name its standard in the batch header; for Cavroli the line is
    // left out.
    if (!layoutCavroli())
        lote << QStringLiteral("padrao=TecnoNFSe");
    lote << QStringLiteral("nomecidade=") + cidadeEmpresa();
    // Collects all selected notes into one batch. An error while building one of them leaves the
    // method before anything is posted, and executarNFSe logs it.
    for (notas.First(); !notas.Eof(); notas.Next()) {
        const int id = notas.FieldByName(QStringLiteral("ID_NOTA_FISCAL")).AsInteger();
        j.setarNFeEmProcessamento(id);
        j.atualizarNumeroNota(notas);
        TNFe rps;
        rps.id_nota = id;
        gerarNFSe(rps);
        lote << rps.NFe;
        nfseLog(tr("NFSe ") + notas.FieldByName(QStringLiteral("NUMERO_DOCUMENTO")).AsString() +
                    tr(" adicionada ao lote."),
                Qt::black);
    }
    nfseLog(tr("Enviando Lote...aguardando retorno..."), Qt::black);
    // The whole batch travels as a single form field, its lines joined by CRLF before encoding.
    const QString resposta = postar(QStringLiteral("envia"), {{QStringLiteral("arquivo"), lote.join(QStringLiteral("\r\n"))}});

    const QString delimitador = j.Cliente.delimitador();
    const QStringList linhas = resposta.split(u'\n');
    // Each reply line is handled on its own, with its own try block, so a rejected RPS does not
    // keep the others from being updated.
    for (QString linha : linhas) {
        linha.remove(u'\r');
        try {
            if (linha.contains(QLatin1String("EspdManNFSeJaExiste"), Qt::CaseInsensitive)) {
                // The manager already holds that RPS: its record answers for it.
                QString existente;
                consultarNFSeExistente(linha, existente);
                linha = primeiraLinha(existente);
            } else {
                const QString handle = linha.section(delimitador, 0, 0).trimmed();
                // A line without a handle ends the processing; the empty piece after the reply's
                // last line break is such a line.
                if (handle.isEmpty())
                    break;
                j.Cliente.validaException(linha);
                QString consulta;
                consultarNFSeHandle(handle, consulta);
                j.Cliente.validaException(consulta);
                // A rejection without the city hall's key: the user types it
                // in before the manager resolves the RPS again.
                const QStringList campos = primeiraLinha(consulta).split(delimitador);
                // Positions follow kCamposNFSe, counted from 0: 3 is situacao and 8 is nrps, so
                // the dialog receives the RPS number.
                if (campos.value(3).trimmed().toUpper() == QLatin1String("REJEITADA"))
                    orvik::edoc::Abridores().SetaChaveNFSe(&j, campos.value(8).trimmed());
                j.Cliente.validaException(postar(QStringLiteral("resolve"), {{QStringLiteral("NomeCidade"), cidadeEmpresa()},
                                                                             {QStringLiteral("Handle"), handle}}));
                // The state is read a second time because the first answer dates from before the
                // resolve request.
                consultarNFSeHandle(handle, consulta);
                linha = primeiraLinha(consulta);
            }
            j.Cliente.validaException(linha);
            TRetornoManager retorno;
            // No id is passed here: the reply alone tells which note it belongs to, through its
            // integration id.
            interpretarRetornoNFSe(linha, retorno);
            atualizarSituacaoNFSe(retorno);
            j.exibirRetornoNFe(retorno, QStringLiteral("NFS-e"));
        } catch (const AbortException &) {
            throw;
        } catch (const std::exception &e) {
            nfseLog(MensagemDe(e), Qt::red);
            j.remarcarSelecaoNFe(notas);
        }
    }
}

// --- resolve ------------------------------------------------------------------------

void TeDocNFSe::gerenciaResolveNFSe(Query &notas)
{
    // Resolving has no closing step, but executarNFSe calls `depois` unconditionally, so it gets
    // an empty function.
    executarNFSe(notas, QStringLiteral("R"), [&] { resolverNFSe(notas); }, [] {});
}

void TeDocNFSe::resolverNFSe(Query &notas)
{
    TF_eDoc &j = nfseJanela();
    nfseLog(tr("Resolvendo..."), Qt::black);
    // Goes through the notes one by one, trying the integration id first and then CNPJ, number and
    // series, with a log line for each attempt.
    for (notas.First(); !notas.Eof(); notas.Next()) {
        const double id = notas.FieldByName(QStringLiteral("ID_NOTA_FISCAL")).AsFloat();
        try {
            nfseLog(tr("NFSe ") + notas.FieldByName(QStringLiteral("NUMERO_DOCUMENTO")).AsString(), Qt::black);
            nfseLog(tr("Consultando primeira tentativa..."), Qt::black);
            QString resposta;
            consultarNFSeIntegracao(FloatToStr(id), resposta);
            j.Cliente.validaException(resposta);
            if (!nfseEncontrada(resposta)) {
                nfseLog(tr("  NFSe não localizada..."), Qt::black);
                nfseLog(tr("Consultando segunda tentativa......"), Qt::black);
                consultarNFSeRps(cnpjEmpresa(), notas.FieldByName(QStringLiteral("NUMERO_DOCUMENTO")).AsString(),
                                 notas.FieldByName(QStringLiteral("SERIE")).AsString(), resposta);
                j.Cliente.validaException(resposta);
            }
            // Tests the latest reply, whichever of the two lookups produced it.
            if (nfseEncontrada(resposta)) {
                nfseLog(tr("Resolvendo NFSe..."), Qt::black);
                TRetornoManager retorno;
                interpretarRetornoNFSe(resposta, retorno, id);
                atualizarSituacaoNFSe(retorno);
                j.exibirRetornoNFe(retorno, QStringLiteral("NFS-e"));
            } else {
                // Neither lookup knows the note, so it goes back to typing and can be sent again.
                j.setarNFeEmDigitacao(int(id));
                nfseLog(tr("  NFSe não localizada, envie-a novamente..."), Qt::black);
            }
        } catch (const AbortException &) {
            throw;
        } catch (const std::exception &e) {
            // The error concerns this note only: it is logged, the selection is ticked again and
            // the loop goes on.
            nfseLog(MensagemDe(e), Qt::red);
            j.remarcarSelecaoNFe(notas);
        }
    }
}

// --- status ---------------------------------------------------------------------------

void TeDocNFSe::exibirStatusFixoNFSe()
{
    TF_eDoc &j = nfseJanela();
    // The button doubles as a marker. The first call disables it and fills in the panel; later
    // calls find it disabled and return at once.
    if (!j.btnAtualizaStatus->isEnabled())
        return;
    j.btnAtualizaStatus->setEnabled(false);
    j.verificaCertificadoVencido(QString());
    j.lblAmbiente->setText(TF_eDoc::tr("Produção"));
    j.comboModo->SetItemIndex(0);
    j.comboModo->setEnabled(false);
    j.GroupMotivoContingencia->setVisible(false);
    j.lblSefaz->setText(QStringLiteral("-"));
    j.lblScan->setText(QStringLiteral("-"));
    // With the timer stopped, no timed refresh replaces the fixed texts set above.
    j.TimerAtualizaStatus->stop();
}

// --- e-mail -------------------------------------------------------------------------------

void TeDocNFSe::gerenciaReenvioemailsNFSe(Query &notas)
{
    TF_eDoc &j = nfseJanela();
    // Runs before the question: an unsuitable selection ends in Abort, so the user is not asked to
    // confirm something that cannot be done.
    verificaSelecaoReenviarEmailNFSe(notas);
    if (MessageDlg(tr("Deseja reenviar o email da NFS-e?"), MsgDlgType::mtConfirmation, mbYesNo) != mrYes)
        return;
    j.RichProgresso->Limpa();
    j.habilitarBotoes(false, false);
    // The destructor enables the buttons again on every way out of the method, including an abort
    // passing through the loop below.
    struct Reabilita {
        TF_eDoc &janela;
        ~Reabilita() { janela.habilitarBotoes(true, false); }
    } reabilita{j};
    for (notas.First(); !notas.Eof(); notas.Next())
        enviarEmailNFSe(notas.FieldByName(QStringLiteral("ID_NOTA_FISCAL")).AsInteger(),
                        notas.FieldByName(QStringLiteral("NOME_DEST")).AsString(),
                        notas.FieldByName(QStringLiteral("NUMERO_DOCUMENTO")).AsString(),
                        notas.FieldByName(QStringLiteral("ID_ENTIDADE_DEST")).AsFloat());
}

void TeDocNFSe::verificaSelecaoReenviarEmailNFSe(Query &notas)
{
    // The check and its messages are the window's; this method only supplies the NFS-e wording and
    // turns a negative answer into Abort, so the caller needs no return value.
    if (!TF_eDoc::selecaoAutorizadasOuCanceladas(
            notas, tr("Para a(s) NFSe(s) "),
            tr(" selecionada(s) não é permitido envio de email! Somente é permitido enviar e-mail de NFSes "
               "Autorizadas ou Canceladas! "),
            tr("Atenção! Selecione uma NFS-e para prosseguir! ")))
        Abort();
}

void TeDocNFSe::enviarEmailNFSe(int id_nota, const QString &nome_dest, const QString &numero_documento,
                                double id_entidade_dest)
{
    TF_eDoc &j = nfseJanela();
    const QString assunto = tr("Envio de Nota de Serviço Eletronica - ") + numero_documento;
    const QString texto = tr("Segue em anexo o XML e o PDF da Nota de Servico Eletronica, numero documento: ") +
                          numero_documento;
    try {
        nfseLog(tr("Configurando envio de email..."), Qt::black);
        nfseLog(tr("Carregando parâmetros..."), Qt::black);
        Query email;
        email.RequestLive = false;
        email.SQL.SetText(QStringLiteral("SELECT DISTINCT ID_ENTIDADE, EMAIL, TIPO_MAIL FROM ORVIK_VEN.ENTIDADE_EMAIL\n"
                                         "WHERE ID_ENTIDADE = :ID_ENTIDADE AND TIPO_MAIL = 'FA' ORDER BY EMAIL"));
        email.ParamByName(QStringLiteral("ID_ENTIDADE")).SetAsFloat(id_entidade_dest);
        email.Open();
        // A recipient without an address of type 'FA' is reported in red and the method returns
        // normally, so the caller moves on to the next note.
        if (email.IsEmpty()) {
            nfseLog(tr("Não existe email cadastrado para destinatário: ") + nome_dest + tr(", nota :") + numero_documento,
                    Qt::red);
            return;
        }
        // Sends one request per address, so a recipient with three addresses gets three. An error
        // ends the loop for this note, and the remaining addresses are not tried.
        for (email.First(); !email.Eof(); email.Next()) {
            QString handle;
            consultarHandleNFSe(id_nota, handle);
            const QStringList linhas{
                QStringLiteral("EmailTomador=") + email.FieldByName(QStringLiteral("EMAIL")).AsString(),
                QStringLiteral("Handle=") + handle,
                QStringLiteral("CNPJ=") + cnpjEmpresa(),
                QStringLiteral("NomeCidade=") + cidadeEmpresa(),
                QStringLiteral("EmailCCo="),
                QStringLiteral("EmailCC="),
                QStringLiteral("Assunto=") + assunto,
                QStringLiteral("Texto=") + texto,
            };
            nfseLog(tr("Enviando email..."), Qt::black);
            // Here the complete text, line breaks included, is encoded as one body, unlike postar,
            // which encodes value by value and joins with '&'.
            const QString resposta = j.Cliente.enviar(
                "POST", QStringLiteral("/ManagerAPIWeb/nfse/email"),
                CodificaURL(linhas.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n")).toUtf8());
            nfseLog(tr("Recuperando retorno..."), Qt::black);
            j.Cliente.validaException(resposta);
            // The manager's reply is shown in green only after validaException has accepted it.
            nfseLog(resposta.trimmed() + tr("! Nota: ") + numero_documento + tr(" ! Destinatário :") + nome_dest,
                    Qt::darkGreen);
        }
    } catch (const AbortException &) {
        throw;
    } catch (const std::exception &e) {
        j.habilitarBotoes(true, false);
        nfseLog(MensagemDe(e), Qt::red);
    }
}

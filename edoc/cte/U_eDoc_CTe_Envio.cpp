// TeDocCTe: the CT-e family's entries, the selection of the tab on screen, the
// checks before a send or resolve, the send in batch (layouts before 4.00) and
// one CT-e per request (4.00), the consult by key, the resolve and the
// discard, the states a reply gives, the emission modes of every family and
// the CT-e service status.
#include "edoc/cte/U_eDoc_CTe.h"

#include "edoc/ClienteEdoc.h"
#include "edoc/cte/ComumCTe.h"

#include "edoc/window/U_eDoc.h"
#include "framework/db/Database.h"
#include "framework/db/Errors.h"
#include "framework/db/QueryKit.h"
#include "framework/db/Transaction.h"
#include "framework/net/U_CodificaURL.h"
#include "framework/routines/U_ORVIK.h"
#include "framework/ui/ComboBox.h"
#include "framework/ui/GridView.h"
#include "framework/ui/Messages.h"
#include "framework/ui/RichLog.h"
#include "framework/ui/ToolBar.h"

#include <QCoreApplication>
#include <QGroupBox>
#include <QLabel>
#include <QTabWidget>

using namespace orvik;

using namespace orvik::edoc::cte;

namespace {

// One statement that commits on its own; a failure raises `prefixo` followed
// by the database's message.
void Grava(const QString &sql, const QVariantMap &parametros, const QString &prefixo)
{
    // An abort passes through with its own type, because callers such as gerenciaEnvioCTe treat it
    // apart from an error. Any other failure leaves with the prefix in front, and Commit is
    // reached only when the statement has run.
    try {
        Transaction t(Base());
        Executa(sql, parametros);
        t.Commit();
    } catch (const AbortException &) {
        throw;
    } catch (const std::exception &e) {
        throw orvik::Error(prefixo + MensagemDe(e));
    }
}

// The page stays in the tab widget when hidden, so its index and contents survive and AbaVisivel
// can ask about it later.
void MostraAba(QTabWidget *abas, QWidget *aba, bool visivel) { abas->setTabVisible(abas->indexOf(aba), visivel); }
bool AbaVisivel(QTabWidget *abas, QWidget *aba) { return abas->isTabVisible(abas->indexOf(aba)); }

// The text after the first marker (case ignored) and `pular` characters
// more; empty when the marker is missing.
QString Apos(const QString &texto, const QString &marcador, int pular = 0)
{
    // For "x;AMBIENTE=Prod" and the marker "AMBIENTE=", p is 2 and the result starts at 2 + 9 =
    // 11, "Prod". A start beyond the end of the text gives an empty string, so a large `pular`
    // does no harm.
    const int p = int(texto.indexOf(marcador, 0, Qt::CaseInsensitive));
    return p < 0 ? QString() : texto.mid(p + marcador.size() + pular);
}

// Unlike Apos, a missing marker gives the whole text back, so the last section of a reply can be
// read up to its end.
QString Antes(const QString &texto, const QString &marcador)
{
    const int p = int(texto.indexOf(marcador, 0, Qt::CaseInsensitive));
    return p < 0 ? texto : texto.left(p);
}

// Separators become blanks before the trim, so those at the ends vanish and those inside stay as
// spaces: "|a;b|" gives "a b".
QString Limpo(QString texto)
{
    texto.replace(u'|', u' ').replace(u';', u' ');
    return texto.trimmed();
}

// The CT-e parser of the manager's replies while a CT-e answer is read.
struct FamiliaCTe {
    orvik::edoc::ClienteEdoc &cliente;
    bool anterior;
    // The earlier value is kept so that guards can nest: enviarCTe holds one while consultarCTe
    // opens another, and the end of the inner one must not switch the CT-e parser off for the rest
    // of the send. The client is held by reference and must outlive the guard.
    explicit FamiliaCTe(orvik::edoc::ClienteEdoc &c) : cliente(c), anterior(c.familiaCTe) { cliente.familiaCTe = true; }
    ~FamiliaCTe() { cliente.familiaCTe = anterior; }
};

// The order is part of the contract. Counting from 0, the key is field 1 and the state field 4,
// and consultarCTe reads the state by that position, so new columns belong at the end.
const char *const kCamposConsultaChave =
    "nprotenvio,chave,cstat,motivo,situacao,envemail,emailtomador,dtCancelamento,dtAutorizacao,numero,serie";
// The batch reply is matched to its CT-e by the key in field 1. The first nine fields stand in the
// same places as in the key consult, and the cancellation protocol and the XML follow them.
const char *const kCamposConsultaLote =
    "nprotenvio,chave,cstat,xmotivo,situacao,envemail,emailtomador,dtCancelamento,dtAutorizacao,nct,serie,nprotcanc,"
    "xmlcteautorizado";

// The columns both CT-e lists show: ticked when in typing or processing and
// not typed by hand; the emitter's CNPJ sets up the manager; the first
// insurance the issuer endorses gives the endorsement columns.
const char *const kColunasListaCTe =
    "SELECT CASE WHEN CT.SITUACAO IN ('P', 'D') AND NVL(CC.DOCUMENTO_MANUAL, 0) = 0 THEN 1 ELSE 0 END SEL,\n"
    "  CT.ID_CTE, CT.MODELO, NVL(CT.ESPECIE, 'CTe') ESPECIE, CT.SERIE, CT.NUMERO_DOCUMENTO, CT.SITUACAO,\n"
    "  SUBSTR(ORVIK_NFE.DESCRICAO_SITUACAO(CT.SITUACAO), 1, 100) DESCRICAO_SITUACAO, CC.DESCRICAO CATEGORIA,\n"
    "  CT.DATA_EMISSAO, CT.VALOR_TOTAL_CARGA, NVL(CT.VALOR_PRESTACAO_SERVICO_TOTAL, 0) VALOR_PRESTACAO_SERVICO_TOTAL,\n"
    "  CT.USUARIO, NVL(CT.FORMA_EMISSAO, 1) FORMA_EMISSAO,\n"
    "  ORVIK_NFE.DESCRICAO_FORMA_EMISSAO(CT.FORMA_EMISSAO) DESCRICAO_FORMA_EMISSAO, CT.CHAVE_ACESSO,\n"
    "  ORVIK.SO_NUMERO(E.CGC) CNPJ, E.RAZAO_SOCIAL EMITENTE, CT.CODIGO_EMPRESA, NVL(CC.DOCUMENTO_MANUAL, 0) DOCUMENTO_MANUAL,\n"
    "  S.NUMERO_AVERBACAO,\n"
    "  CASE WHEN S.ID_CTE_SEGURO IS NULL THEN NULL WHEN S.SITUACAO_AVERBACAO = 'A' THEN 'Aut'\n"
    "    WHEN S.SITUACAO_AVERBACAO = 'C' THEN 'Canc' ELSE 'Proc' END SITUACAO_AVERBACAO\n";
// The lateral join with LIMIT 1 gives at most one insurance row, so a CT-e with several insurances
// is not listed twice. The left joins keep a CT-e that has no category or no insurance.
const char *const kJuncoesListaCTe =
    "LEFT JOIN ORVIK_FIS.CATEGORIA_CTE CC ON CC.ID_CATEGORIA_CTE = CT.ID_CATEGORIA_CTE\n"
    "LEFT JOIN ORVIK_FIS.EMPRESA E ON E.CODIGO_EMPRESA = CT.CODIGO_EMPRESA\n"
    "LEFT JOIN LATERAL (SELECT CS.ID_CTE_SEGURO, CS.NUMERO_AVERBACAO, CS.SITUACAO_AVERBACAO\n"
    "  FROM ORVIK_FIS.CTE_SEGURO CS WHERE CS.ID_CTE = CT.ID_CTE AND CS.RESPONSAVEL_SEGURO = 4\n"
    "  ORDER BY CS.ID_CTE_SEGURO LIMIT 1) S ON TRUE\n";

// The closed stand-alone CT-e under key 15.
QString SqlCTeAvulso()
{
    // The ids must already be in CLAUSULA_IN when the list is opened. An open CT-e (FECHADO null
    // or 0) is left out even if its id is there.
    return QString::fromLatin1(kColunasListaCTe) +
           QStringLiteral("FROM ORVIK.CLAUSULA_IN CI JOIN ORVIK_FIS.CTE CT ON CT.ID_CTE = CI.NUMERO\n") +
           QString::fromLatin1(kJuncoesListaCTe) +
           QStringLiteral("WHERE CI.CHAVE = 15 AND NVL(CT.FECHADO, 0) = 1\nORDER BY CT.NUMERO_DOCUMENTO");
}

// The closed CT-e of the trips under key 14 whose emitter is the trip's.
QString SqlCTeViagens()
{
    // The trip's columns continue the shared select list, which is why that text ends without a
    // comma and the FROM is added here. A trip with no emitter recorded passes the filter;
    // otherwise the two CNPJ are compared by their digits.
    return QString::fromLatin1(kColunasListaCTe) +
           QStringLiteral(", V.ID_CTE_VIAGEM, V.SEQUENCIAL_ROMANEIO\n"
                          "FROM ORVIK.CLAUSULA_IN CI JOIN ORVIK_FIS.CTE_VIAGEM V ON V.ID_CTE_VIAGEM = CI.NUMERO\n"
                          "JOIN ORVIK_FIS.CTE CT ON CT.ID_CTE = V.ID_CTE\n") +
           QString::fromLatin1(kJuncoesListaCTe) +
           QStringLiteral("LEFT JOIN ORVIK_VEN.ENTIDADE EV ON EV.ID_ENTIDADE = V.ID_ENTIDADE_EMITENTE\n"
                          "WHERE CI.CHAVE = 14 AND NVL(CT.FECHADO, 0) = 1\n"
                          "  AND (V.ID_ENTIDADE_EMITENTE IS NULL OR ORVIK.SO_NUMERO(EV.CPF_CNPJ) = ORVIK.SO_NUMERO(E.CGC))\n"
                          "ORDER BY CT.ESPECIE, CT.SERIE, CT.NUMERO_DOCUMENTO");
}

// The CT-e list a CT-e operation works on: the trip tab's when it is the page
// on screen or the only one shown, else the stand-alone tab's.
struct GradeCTe {
    // Both pointers refer to objects of the window; the struct only pairs a list with the view
    // that shows it.
    Query *lista;
    TcxGridTableView *vista;
};
GradeCTe GradeAtiva(TF_eDoc &w)
{
    // With both tabs visible the page in front decides. The second half covers a trip list opened
    // with the manifest tab also shown: with the manifests in front, the trip list is still the
    // one to work on, since the stand-alone tab is hidden.
    const bool viagem = w.PageControl1->currentWidget() == w.TabSheetViagem ||
                        (AbaVisivel(w.PageControl1, w.TabSheetViagem) && !AbaVisivel(w.PageControl1, w.TabSheetCTe));
    return viagem ? GradeCTe{w.Q_Viagem, w.cxGridDBTViagem} : GradeCTe{w.Q_Cte, w.cxGridDBTCTeAvulso};
}

QList<double> Ids(Query &ctes)
{
    // The walk leaves the query at its end, so a caller that needs a current row has to position
    // it again.
    QList<double> ids;
    for (ctes.First(); !ctes.Eof(); ctes.Next())
        ids << ctes.FieldByName("ID_CTE").AsFloat();
    return ids;
}

} // namespace

// Replies come back as raw text. A refusal written inside the text is not noticed here; the
// callers pass it to validaException where they need that check.
QString TeDocCTe::cteGet(const QString &caminho) { return cteJanela().Cliente.enviar("GET", caminho); }

QString TeDocCTe::ctePost(const QString &caminho, const QByteArray &formulario)
{
    return cteJanela().Cliente.enviar("POST", caminho, formulario);
}

void TeDocCTe::iniciarCTe()
{
    // The handlers capture this object, so it must live as long as the window can call them.
    TF_eDoc &w = cteJanela();
    // The selection is taken again at each click, so the send works on what is ticked at that
    // moment and not on an earlier selection.
    w.opCTe.enviar = [this] { gerenciaEnvioCTe(*selecionarCTe()); };
    w.opCTe.resolver = [this] { gerenciaResolveCTe(*selecionarCTe()); };
    w.opCTe.status = [this] { consultarStatusCTe(); };
    w.opCTe.alterarModo = [this] { alterarModoCTe(formaEmissaoSelecionadaCTe().descricao); };
    // The reply is filled in the caller's own object, which is why the lambda takes it by
    // reference.
    w.opCTe.consultar = [this](const QString &chave, TRetornoManager &r, double id) { consultarCTe(chave, r, id); };
    // Both insurance buttons share one handler; AbrirListaCTe shows one of them, depending on the
    // tab.
    w.btnAverbarSeguro->OnClick = [this](QObject *s) { btnAverbarSeguroClick(s); };
    w.btnAverbarSeguroManual->OnClick = [this](QObject *s) { btnAverbarSeguroClick(s); };
    // The money formats are set after each opening, because AbrirListaCTe changes the statement
    // and opens the list again.
    w.Q_Cte->AfterOpen = [this](Query &q) { Q_CteAfterOpen(q); };
    w.Q_Viagem->AfterOpen = [this](Query &q) { Q_ViagemAfterOpen(q); };
}

// --- entries ------------------------------------------------------------------

// Both entries: only `aba` of the family's tabs shown, its list opened on
// `sql`; without rows the warning `vazio` and no window.
static bool AbrirListaCTe(TF_eDoc &w, QWidget *aba, Query &lista, const QString &sql, const QString &vazio)
{
    // The loop decides for each tab, so what an earlier use of the window left visible is hidden
    // again. GradeAtiva and selecionarCTe depend on this, as they choose their list by tab
    // visibility.
    for (QWidget *outra : {w.TabSheetDFe, w.TabSheetMDFe, w.TabSheetNFSe, w.TabSheetOrdemCompra, w.TabSheetRomaneio,
                           w.TabSheetNFe, w.TabSheetViagem, w.TabSheetCTe})
        MostraAba(w.PageControl1, outra, outra == aba);
    w.PageControl1->setCurrentWidget(aba);
    for (SpeedButton *b : {w.btnExportarExcel, w.btnCertificados, w.btnTermoCompromisso, w.btnComprovantes})
        b->setVisible(false);
    w.btnDocumentos->setVisible(true);
    w.btnAverbarSeguro->setVisible(aba == w.TabSheetViagem);
    w.btnAverbarSeguroManual->setVisible(aba == w.TabSheetCTe);
    w.Panel4->setVisible(true);
    w.lblImpressao->setText(tr("DACTE"));

    // The list may still be open from an earlier use, so it is closed before its statement is
    // replaced.
    lista.Close();
    lista.SQL.SetText(sql);
    lista.Open();
    if (lista.IsEmpty()) {
        MessageDlg(vazio, MsgDlgType::mtWarning, mbOK);
        return false;
    }
    lista.First();
    // The manager is set up with the CNPJ of the first row, for the whole list. The certificate
    // check and the contingency reasons come afterwards, and the reasons are read from the
    // parameters query.
    w.configurarParametrosEDoc(lista.FieldByName("CNPJ").AsString());
    w.VerificaVencimentoCertificado(QStringLiteral("cte"));
    w.carregarMotivosContingencia(w.Q_Parametros->IsEmpty() ? QString()
                                                            : w.Q_Parametros->FieldByName("EDOC_MOTIVOS_CONTINGENCIA").AsString());
    return true;
}

void TeDocCTe::gerenciarCTe()
{
    TF_eDoc &w = cteJanela();
    if (!AbrirListaCTe(w, w.TabSheetCTe, *w.Q_Cte, SqlCTeAvulso(),
                       tr("Nenhum documento eletrônico (Próprio) a ser gerenciado")))
        return;
    // Runs once the list is known to have rows and before the window is shown, so the mode box
    // starts at Normal.
    carregarModosCTe();
    w.ShowModal();
}

void TeDocCTe::gerenciarViagem()
{
    TF_eDoc &w = cteJanela();
    if (!AbrirListaCTe(w, w.TabSheetViagem, *w.Q_Viagem, SqlCTeViagens(),
                       tr("Nenhum documento eletrônico a ser gerenciado")))
        return;
    carregarModosCTe();
    // The manifests of the first trip listed, whatever load the window showed
    // before.
    if (w.TeDocMDFe::verificaMDFeViagem(0, w.Q_Viagem->FieldByName("ID_CTE_VIAGEM").AsInteger()))
        MostraAba(w.PageControl1, w.TabSheetMDFe, true);
    w.ShowModal();
}

void TeDocCTe::Q_CteAfterOpen(Query &q)
{
    // FindField gives null for a column the query lacks, so the loop can name both spellings of
    // the service total and format whichever is there.
    for (const char *campo : {"VALOR_PREST_SERVICO_TOTAL", "VALOR_PRESTACAO_SERVICO_TOTAL", "VALOR_TOTAL_CARGA"})
        if (Field *f = q.FindField(QLatin1String(campo)))
            f->DisplayFormat = QStringLiteral("#,0.00");
}

void TeDocCTe::Q_ViagemAfterOpen(Query &q)
{
    for (const char *campo : {"VALOR_PRESTACAO_SERVICO_TOTAL", "VALOR_TOTAL_CARGA"})
        if (Field *f = q.FindField(QLatin1String(campo)))
            f->DisplayFormat = QStringLiteral("#,0.00");
}

// --- selection and checks -------------------------------------------------------

Query *TeDocCTe::selecionarCTe()
{
    TF_eDoc &w = cteJanela();
    // Key 1 is the selection that verificaSelecaoEnvioCTe reads. It is emptied first so that ids
    // of an earlier selection do not join the new one.
    LimpaClausulaIn(1);
    // The stand-alone tab wins whenever it is visible, whichever page is in front. With the tabs
    // as AbrirListaCTe leaves them, it and the trip tab are not shown together.
    if (AbaVisivel(w.PageControl1, w.TabSheetCTe))
        w.selecionarCTeAvulso();
    else
        w.selecionarCTeViagem();
    // Closed and opened again so that the rows reflect the ids just selected. The returned query
    // belongs to the window and is the same object at each call, so a new selection changes what
    // an earlier caller holds.
    w.Q_CTeSelecionado->Close();
    w.Q_CTeSelecionado->Open();
    return w.Q_CTeSelecionado;
}

// Collects the warnings of all checks, shows them one after another and returns true only when
// there are none. "E" checks a send; any other value is checked as a resolve. It reads the
// selection under key 1, so selecionarCTe has to run first.
bool TeDocCTe::verificaSelecaoEnvioCTe(const QString &operacao)
{
    TF_eDoc &w = cteJanela();
    const bool envio = operacao == QLatin1String("E");
    QStringList avisos;
    Query &ctes = *w.Q_CTeSelecionado;
    if (!ctes.Active() || ctes.IsEmpty())
        avisos << tr("Atenção! Selecione um CTe para prosseguir! ");
    // One CT-e in the wrong state is enough to refuse the whole selection. A send wants D and a
    // resolve wants P, and both want the CT-e closed; a null state is read as a blank and so
    // counts as wrong.
    const QVariant fora = SelectValue(
        QStringLiteral("SELECT 1 FROM ORVIK.CLAUSULA_IN CI JOIN ORVIK_FIS.CTE CT ON CT.ID_CTE = CI.NUMERO\n"
                       "WHERE CI.CHAVE = 1 AND (NVL(CT.SITUACAO, ' ') <> :SITUACAO OR NVL(CT.FECHADO, 0) = 0) LIMIT 1"),
        {{QStringLiteral("SITUACAO"), envio ? QStringLiteral("D") : QStringLiteral("P")}});
    if (fora.isValid())
        avisos << (envio ? tr("Atenção! Somente é permitido enviar CTe fechado e em Digitação!\rUtilize o botão resolver "
                              "caso tenha CTe em Processamento.")
                         : tr("Atenção! Somente é permitido resolver CTe em Processamento!\rUtilize o botão enviar caso "
                              "tenha CTe em Digitação."));
    // A load whose notes travel on CT-e: the CT-e go only after their NF-e.
    if (envio && w.TabSheetRomaneioVisible() &&
        SelectValue(QStringLiteral("SELECT 1 FROM ORVIK.CLAUSULA_IN CI\n"
                                   "JOIN ORVIK_MAT.NOTA_SAIDA NS ON NS.SEQUENCIAL_ROMANEIO = CI.NUMERO\n"
                                   "JOIN ORVIK_FIS.CTE_VIAGEM_PEDIDO VP ON VP.SEQUENCIAL_PEDIDO = NS.SEQUENCIAL_PEDIDO\n"
                                   "WHERE CI.CHAVE = 14 LIMIT 1"))
            .isValid()) {
        // Lists each pair of selected CT-e and NF-e not yet authorised. A null state counts as not
        // authorised, while an order with no NF-e yields no row and so no warning. Two open notes
        // of CT-e 10 read "CTe 10 - NFe 55,CTe 10 - NFe 56".
        Query notas;
        notas.RequestLive = false;
        notas.SQL.SetText(QStringLiteral(
            "SELECT CT.NUMERO_DOCUMENTO NUMERO_CTE, NF.SITUACAO, NF.ID_NOTA_FISCAL, NF.NUMERO_DOCUMENTO\n"
            "FROM ORVIK.CLAUSULA_IN CI JOIN ORVIK_FIS.CTE CT ON CT.ID_CTE = CI.NUMERO\n"
            "JOIN ORVIK_FIS.CTE_VIAGEM V ON V.ID_CTE = CT.ID_CTE\n"
            "JOIN ORVIK_FIS.CTE_VIAGEM_PEDIDO VP ON VP.ID_CTE_VIAGEM = V.ID_CTE_VIAGEM\n"
            "JOIN ORVIK_MAT.NOTA_SAIDA NS ON NS.SEQUENCIAL_PEDIDO = VP.SEQUENCIAL_PEDIDO\n"
            "JOIN ORVIK_NFE.NOTA_FISCAL NF ON NF.SEQUENCIAL_NOTA_SAIDA = NS.SEQUENCIAL_NOTA_SAIDA\n"
            "WHERE CI.CHAVE = 1 AND NVL(NF.SITUACAO, ' ') <> 'A'\n"
            "ORDER BY CT.NUMERO_DOCUMENTO, NF.NUMERO_DOCUMENTO"));
        notas.Open();
        QStringList pares;
        for (notas.First(); !notas.Eof(); notas.Next())
            pares << tr("CTe ") + notas.FieldByName("NUMERO_CTE").AsString() + tr(" - NFe ") +
                         notas.FieldByName("NUMERO_DOCUMENTO").AsString();
        if (!pares.isEmpty())
            avisos << tr("Atenção! O(s) CTe(s) possuem NFe(s) que ainda não foram Autorizadas!\rVerifique: \r") +
                          pares.join(u',');
    }
    // Code 5 is FS-DA, the one mode for which setarFormaEmissaoCTe stores a reason, so a blank one
    // is stopped here before anything is written.
    if (envio && formaEmissaoSelecionadaCTe().codigo == 5 && w.retornaMotivoContingencia().trimmed().isEmpty())
        avisos << tr("Atenção! Informe o motivo da Contingência para prosseguir! ");
    for (const QString &aviso : avisos)
        MessageDlg(aviso, MsgDlgType::mtWarning, mbOK);
    return avisos.isEmpty();
}

// --- send -------------------------------------------------------------------------

void TeDocCTe::gerenciaEnvioCTe(Query &ctes)
{
    // A failed check ends the operation before the progress log is cleared and before the manager
    // is called.
    if (!verificaSelecaoEnvioCTe(QStringLiteral("E")))
        return;
    try {
        // The status comes before the send because validarStatusCTe may move the mode box to the
        // manager's current mode, and enviarCTe reads that box. A status failure raises and
        // nothing is sent.
        if (!ctes.IsEmpty())
            consultarStatusCTe();
        cteJanela().RichProgresso->Limpa();
        TRetornoManager retorno;
        enviarCTe(ctes, retorno);
        log(QString(), Qt::black);
        // Reached when the send returns without raising, even if single CT-e failed and were only
        // logged.
        averbarSeguroCTe(ctes);
    } catch (const AbortException &) {
        // An abort ends here without a message; the CT-e are ticked again so that the user can
        // repeat the operation.
        remarcarSelecaoCTe(ctes);
    } catch (const std::exception &e) {
        remarcarSelecaoCTe(ctes);
        log(MensagemDe(e), Qt::red);
    }
}

void TeDocCTe::enviarCTe(Query &ctes, TRetornoManager &retorno)
{
    TF_eDoc &w = cteJanela();
    try {
        QString automatico;
        // Numbers come from this system, so a manager that numbers by itself is refused before any
        // CT-e is changed.
        w.retornarNumeroAutomatico(QStringLiteral("CTE"), automatico);
        if (automatico == QLatin1String("1"))
            throw orvik::Error(tr("Atenção! Operação não permitida!\r    O ducumento CT-e está com numeração\r      "
                                  "automática ativa no ManagerEdoc."));
        Query &parametros = *w.Q_Parametros;
        // The parameters are normally loaded when the list opens; if they were closed since, they
        // are opened for the active company.
        if (!parametros.Active()) {
            parametros.ParamByName("CODIGO_EMPRESA").SetAsFloat(w.empresaAtiva());
            parametros.Open();
        }
        // Without a parameter row the version is empty, which differs from "4.00" and so takes the
        // batch path.
        const QString versao = parametros.IsEmpty() ? QString() : parametros.FieldByName("VERSAO_MODAL_CTE").AsString().trimmed();
        const TFormaEmissao modo = formaEmissaoSelecionadaCTe();
        // Held until the method ends, so the replies of both paths are read as CT-e, including
        // those handled inside consultarCTe.
        FamiliaCTe familia(w.Cliente);
        // The selection's current CT-e: its pre-send checks, then the chosen
        // mode, processing and its TX2; false when a check failed.
        auto prepara = [&](TCTe &cte) {
            cte.id_cte = ctes.FieldByName("ID_CTE").AsInteger();
            cte.chave_acesso = ctes.FieldByName("CHAVE_ACESSO").AsString();
            // Checked before anything is stored: a CT-e that fails stays in typing and the loops
            // go on to the next one.
            if (!w.validarTagsCTe(ctes.FieldByName("NUMERO_DOCUMENTO").AsString(), cte.id_cte))
                return false;
            // Mode and state are each committed at once, before the text is built. If gerarCTe
            // then raises, the CT-e is already P, so it is the resolve that accepts it and not
            // another send.
            setarFormaEmissaoCTe(cte);
            setarSituacaoCTeProcessamento(cte.id_cte);
            gerarCTe(cte);
            return true;
        };
        auto posta = [&](const QStringList &texto) {
            // The lines are joined with CR LF and encoded as one form field. A refusal in the
            // reply raises, and as neither loop catches it, the send stops there.
            w.Cliente.validaException(ctePost(QStringLiteral("/ManagerAPIWeb/cte/envia"),
                                              (QStringLiteral("arquivo=") + CodificaURL(texto.join(QStringLiteral("\r\n"))))
                                                  .toUtf8()));
        };
        // A reply applied to its CT-e; its failure is logged and the chosen
        // mode stored again, and the others go on.
        auto aplica = [&](TCTe &cte, const std::function<void()> &passo) {
            try {
                passo();
            } catch (const AbortException &) {
                throw;
            } catch (const std::exception &e) {
                // Storing the mode can itself fail; that second error is swallowed so that it does
                // not hide the first one, which is logged below.
                try {
                    setarFormaEmissaoCTe(cte);
                } catch (const std::exception &) {
                    // The reply's error is the one reported.
                }
                log(MensagemDe(e), Qt::red);
            }
        };

        // Only the exact text "4.00" selects one request per CT-e; an empty or any other version
        // is sent as a batch.
        if (versao != QLatin1String("4.00")) {
            log(tr("Montando lote de envio CTe..."), Qt::black);
            QStringList lote;
            // The call starts the batch text in `lote` and returns its number, which later filters
            // the consult. It comes before the format line and the CT-e because the text is sent
            // in the order it is built.
            const double numeroLote = gerarLoteCTe(lote);
            lote << QStringLiteral("Formato=tx2");
            int incluidos = 0;
            for (ctes.First(); !ctes.Eof(); ctes.Next()) {
                TCTe cte;
                if (!prepara(cte))
                    continue;
                // Appended only after prepara succeeds, so a CT-e that failed its checks leaves no
                // partial text in the batch.
                lote << cte.CTe;
                ++incluidos;
                log(tr("CTe ") + ctes.FieldByName("NUMERO_DOCUMENTO").AsString() + tr(" adicionado ao lote."), Qt::black);
            }
            // A batch without any CT-e is not posted.
            if (incluidos == 0)
                return;
            log(tr("Enviando Lote...aguardando retorno da SEFAZ"), Qt::black);
            posta(lote);
            const QString resposta = cteGet(QStringLiteral("/ManagerAPIWeb/cte/consulta?Campos=") +
                                            QLatin1String(kCamposConsultaLote) +
                                            QStringLiteral("&Visao=TspdCTe&Filtro=lote=") +
                                            QString::number(qint64(numeroLote)));
            // The rows were read before prepara changed state and mode, so the selection is opened
            // again before the replies are matched to it.
            ctes.Close();
            ctes.Open();
            // One line per CT-e. Blank lines, and lines whose key is not in the selection, are
            // passed over, so a heading or a stranger's key changes nothing.
            for (QString linha : resposta.split(u'\n', Qt::SkipEmptyParts)) {
                linha.remove(u'\r');
                if (linha.trimmed().isEmpty())
                    continue;
                const QString chave = linha.section(w.Cliente.delimitador(), 1, 1).trimmed();
                if (chave.isEmpty() || !ctes.Locate(QStringLiteral("CHAVE_ACESSO"), chave))
                    continue;
                TCTe cte;
                cte.id_cte = ctes.FieldByName("ID_CTE").AsInteger();
                cte.chave_acesso = chave;
                aplica(cte, [&] {
                    // A fresh object for each line, so that a protocol or XML from the previous
                    // CT-e cannot be stored on this one. The caller is left with the last reply
                    // read.
                    retorno = TRetornoManager();
                    w.Cliente.processarRetornoEnvio(cte.id_cte, chave, retorno, false, modo.descricao, linha);
                    // With false, a reply of D changes no state: the CT-e stays in processing and
                    // the discard is left to the resolve.
                    atualizarSituacaoCTe(retorno, false);
                    exibirRetornoCTe(retorno);
                });
            }
            return;
        }

        // 4.00: one CT-e per request, in the order the list shows them. Each
        // row is found by its CT-e: two series may use the same number.
        const GradeCTe grade = GradeAtiva(w);
        Query &lista = *grade.lista;
        const Field &idLista = lista.FieldByName(QStringLiteral("ID_CTE"));
        // The model gives the rows as the grid displays them, after the user's sorting, and
        // RecNoOfRow turns a row into its record in the list. If the grid shows record 3 first,
        // that CT-e is sent first.
        DataSetModel *modelo = grade.vista->Site()->Model();
        for (int linha = 0; linha < modelo->rowCount(); ++linha) {
            const QVariant idLinha = lista.ValueAt(modelo->RecNoOfRow(linha), idLista);
            // Rows outside the selection are not found and are skipped. A hit also makes that CT-e
            // the current row of `ctes`, which is the row prepara reads.
            if (!ctes.Locate(QStringLiteral("ID_CTE"), idLinha))
                continue;
            const QString numero = ctes.FieldByName("NUMERO_DOCUMENTO").AsString();
            TCTe cte;
            if (!prepara(cte))
                continue;
            log(tr("CTe ") + numero + tr(" enviado a SEFAZ."), Qt::black);
            log(tr("CTe ") + numero + tr(" aguardando retorno da SEFAZ"), Qt::black);
            // Each request holds a single CT-e, with the format line repeated in front. The
            // consult follows the post and not its reply, because posta looks at the reply only
            // for a refusal.
            posta(QStringList{QStringLiteral("Formato=tx2")} + cte.CTe);
            retorno = TRetornoManager();
            consultarCTe(cte.chave_acesso, retorno, cte.id_cte);
            // Only an authorisation is stored in this path. Any other state, a rejection included,
            // is shown and the loop goes on, with the CT-e still P from prepara.
            if (retorno.situacao != QLatin1String("A")) {
                exibirRetornoCTe(retorno); // left in processing for a later resolve
                continue;
            }
            aplica(cte, [&] {
                atualizarSituacaoCTe(retorno, false);
                exibirRetornoCTe(retorno);
                log(QString(), Qt::black);
            });
        }
    } catch (const AbortException &) {
        throw;
    } catch (const std::exception &e) {
        // Other exceptions leave as orvik::Error with the same message, so the caller handles a
        // single kind of error.
        throw orvik::Error(MensagemDe(e));
    }
}

// Fills `retorno` with the manager's view of one CT-e and also keeps the manager's own state word
// in m_estadoManagerCTe. That member is overwritten at each consult, so resolverCTe has to read it
// before consulting again.
void TeDocCTe::consultarCTe(const QString &chave, TRetornoManager &retorno, double id_cte)
{
    TF_eDoc &w = cteJanela();
    const QString resposta =
        cteGet(QStringLiteral("/ManagerAPIWeb/cte/consulta?limite=1&Campos=") + QLatin1String(kCamposConsultaChave) +
               QStringLiteral("&Filtro=chave=") + orvik::edoc::Codifica(chave));
    // An error text has no fields, so it is raised here before the line is split and mistaken for
    // a state.
    w.Cliente.validaException(resposta);
    FamiliaCTe familia(w.Cliente);
    // The consult asks for a single result, so the first line is the whole answer; a trailing CR
    // would otherwise stick to the last field.
    const QString linha = resposta.section(u'\n', 0, 0).remove(u'\r');
    // Field 4 counting from 0: in a line of nprotenvio, chave, cstat, motivo, situacao it is the
    // last of these five. A shorter line gives an empty word, which resolverCTe takes as a reason
    // to resolve.
    m_estadoManagerCTe = linha.section(w.Cliente.delimitador(), 4, 4).trimmed().toUpper();
    w.Cliente.interpretarRetornoConsulta(linha, retorno, id_cte);
    // Compares the reply with the key asked for, after the reply has been read into `retorno`.
    w.Cliente.confereChaveConsulta(chave, linha, retorno);
}

// --- states -------------------------------------------------------------------------

void TeDocCTe::atualizarSituacaoCTe(const TRetornoManager &retorno, bool descartar)
{
    // The XML is stored before the state and whatever the state is. If saving it raises, the state
    // stays as it was.
    setarXmlCTe(retorno);
    const QString &s = retorno.situacao;
    if (s == QLatin1String("A"))
        setarSituacaoCTeAutorizada(retorno);
    else if (s == QLatin1String("G"))
        setarSituacaoCTeDenegado(retorno.id_documento);
    else if (s == QLatin1String("C"))
        setarSituacaoCTeCancelado(retorno.id_documento, retorno.chaveAcesso, QStringLiteral("R"));
    else if (s == QLatin1String("P"))
        setarSituacaoCTeProcessamento(retorno.id_documento);
    else if (s == QLatin1String("D") && descartar) {
        // The manager's copy is discarded before the CT-e returns to typing, so a failed discard
        // leaves the state unchanged. A D without `descartar`, or a state not named here, changes
        // no state.
        descartarCTe(retorno.chaveAcesso);
        setarSituacaoCTeDigitacao(retorno.id_documento);
    }
}

void TeDocCTe::setarXmlCTe(const TRetornoManager &retorno)
{
    // The reply's own XML is preferred; the manager is asked only when the reply carries none.
    QString xml = retorno.xmlDestinatario;
    if (xml.isEmpty()) {
        try {
            xml = cteGet(QStringLiteral("/ManagerAPIWeb/cte/xml?ChaveNota=") + orvik::edoc::Codifica(retorno.chaveAcesso));
        } catch (const AbortException &) {
            throw;
        } catch (const std::exception &) {
            // The XML is secondary to the state, so a failed download ends in an empty text, which
            // is not stored, and atualizarSituacaoCTe goes on to record the state.
            xml.clear();
        }
        // An exception is no XML: what is stored stays as it was.
        if (orvik::edoc::ClienteEdoc::validaExceptionSemRetornarExcecao(xml)) {
            log(tr("O XML do CTe ") + retorno.numero_documento + tr(" não foi armazenado: ") + xml.trimmed(), Qt::red);
            return;
        }
    }
    // An empty text never replaces an XML stored earlier.
    if (xml.isEmpty())
        return;
    Grava(QStringLiteral(" update orvik_fis.cte \n    set arquivo_cte = :xml \n  where id_cte = :id_cte "),
          {{QStringLiteral("xml"), xml}, {QStringLiteral("id_cte"), retorno.id_documento}},
          tr("Problemas ao setar o XML no CTe!\r"));
}

void TeDocCTe::setarSituacaoCTeProcessamento(double id_cte)
{
    // The state is the gate between the operations: after this the CT-e is refused for a send and
    // accepted for a resolve. The database user is recorded as the one who transmitted.
    Grava(QStringLiteral("UPDATE ORVIK_FIS.CTE SET SITUACAO = 'P', USUARIO_TRANSMISSAO = TRIM(CURRENT_USER) "
                         "WHERE ID_CTE = :ID_CTE"),
          {{QStringLiteral("ID_CTE"), id_cte}}, tr("Problemas ao setar a CTe em processamento\r"));
}

void TeDocCTe::setarSituacaoCTeDigitacao(double id_cte)
{
    // The mode goes back to 1, Normal, with the state, so a CT-e being corrected does not keep the
    // contingency mode of its failed send.
    Grava(QStringLiteral("UPDATE ORVIK_FIS.CTE SET SITUACAO = 'D', FORMA_EMISSAO = 1 WHERE ID_CTE = :ID_CTE"),
          {{QStringLiteral("ID_CTE"), id_cte}}, tr("Problemas ao setar a CTe em digitação\r"));
}

void TeDocCTe::setarSituacaoCTeDenegado(double id_cte)
{
    // The denial and the package's effects inside the replication bracket,
    // closed again whatever happens.
    try {
        // The state is set first and the package called after it, with the same 'G', inside one
        // block. An error in either one leaves through the handlers below.
        NaReplicacao([id_cte] {
            const QVariantMap chave{{QStringLiteral("ID_CTE"), id_cte}};
            Executa(QStringLiteral("UPDATE ORVIK_FIS.CTE SET SITUACAO = 'G' WHERE ID_CTE = :ID_CTE"), chave);
            Executa(QStringLiteral("SELECT PKG_CTE.CANCELAR_CTE(:ID_CTE, TO_CHAR(LOCALTIMESTAMP(0), "
                                   "'YYYY-MM-DD HH24:MI:SS'), 'G')"),
                    chave);
        });
    } catch (const AbortException &) {
        throw;
    } catch (const std::exception &e) {
        throw orvik::Error(MensagemDe(e));
    }
}

void TeDocCTe::setarSituacaoCTeAutorizada(const TRetornoManager &retorno)
{
    // Called for any other state it does nothing, so an authorisation date and protocol cannot be
    // written by mistake.
    if (retorno.situacao != QLatin1String("A"))
        return;
    // The date arrives as text in day/month/year order. A blank one becomes NULL instead of
    // failing the conversion, and the CT-e is authorised without a date.
    Grava(QStringLiteral("UPDATE ORVIK_FIS.CTE SET SITUACAO = 'A',\n"
                         "  DATA_AUTORIZACAO = TO_TIMESTAMP(NULLIF(TRIM(:DATA_AUTORIZACAO), ''), 'DD/MM/YYYY HH24:MI:SS'),\n"
                         "  NUMERO_PROTOCOLO = :NUMERO_PROTOCOLO WHERE ID_CTE = :ID_CTE"),
          {{QStringLiteral("DATA_AUTORIZACAO"), retorno.dataAutorizacao},
           {QStringLiteral("NUMERO_PROTOCOLO"), retorno.protocolo},
           {QStringLiteral("ID_CTE"), retorno.id_documento}},
          tr("Problemas ao setar a CTe para Autorizada\r"));
}

// Stores the mode chosen in the box at this moment and leaves its description on `cte`. It is
// called before a send and again when applying a reply fails.
void TeDocCTe::setarFormaEmissaoCTe(TCTe &cte)
{
    const TFormaEmissao forma = formaEmissaoSelecionadaCTe();
    cte.descricaoFormaEmissao = forma.descricao;
    // FS-DA alone carries a date, taken from the server's clock, and a reason. The other modes
    // write typed nulls, which clear what an earlier contingency left on the row.
    const bool fsda = forma.codigo == 5;
    Grava(QStringLiteral("UPDATE ORVIK_FIS.CTE SET FORMA_EMISSAO = :FORMA_EMISSAO, DATA_CONTINGENCIA = :DATA,\n"
                         "  JUSTIFICATIVA_CONTINGENCIA = :JUSTIFICATIVA WHERE ID_CTE = :ID_CTE"),
          {{QStringLiteral("FORMA_EMISSAO"), int(forma.codigo)},
           {QStringLiteral("DATA"), fsda ? QVariant(RetornaDataHoraServidor()) : QVariant(QMetaType::fromType<QDateTime>())},
           {QStringLiteral("JUSTIFICATIVA"),
            fsda ? QVariant(cteJanela().retornaMotivoContingencia()) : QVariant(QMetaType::fromType<QString>())},
           {QStringLiteral("ID_CTE"), cte.id_cte}},
          tr("Problemas ao setar a forma de Emissão do CTe! "));
}

void TeDocCTe::exibirRetornoCTe(const TRetornoManager &r)
{
    const QString inicio = tr("CTe: ") + r.numero_documento + tr(" : Resultado: ");
    // In FS-DA a CT-e in processing is an expected outcome, so like a cancellation it is shown in
    // green and without the return code.
    if (r.situacao == QLatin1String("C") ||
        (r.situacao == QLatin1String("P") && r.descricaoFormaEmissao == QLatin1String("FS-DA"))) {
        log(inicio + r.descricaoRetorno, Qt::darkGreen);
        return;
    }
    const QString linha = inicio + r.codigoRetorno.trimmed() + QStringLiteral("  ") + r.descricaoRetorno;
    // For CT-e 12 with code 100 the line reads "CTe: 12 : Resultado: 100  " and then the
    // description. Processing, typing and denial are red, since the user still has to act or know
    // of a failure; an unlisted state is black.
    if (r.situacao == QLatin1String("P") || r.situacao == QLatin1String("D") || r.situacao == QLatin1String("G"))
        log(linha, Qt::red);
    else if (r.situacao == QLatin1String("A"))
        log(linha, Qt::darkGreen);
    else
        log(linha, Qt::black);
}

void TeDocCTe::remarcarSelecaoCTe(Query &ctes)
{
    // The ids are read before the list is touched. If the query cannot be read, the reason is
    // logged and the ticks stay as they are.
    QList<double> ids;
    try {
        ids = Ids(ctes);
    } catch (const AbortException &) {
        throw;
    } catch (const std::exception &e) {
        log(MensagemDe(e), Qt::black);
        return;
    }
    remarcarCTe(ids);
}

void TeDocCTe::remarcarCTe(const QList<double> &ids)
{
    try {
        Query &lista = *GradeAtiva(cteJanela()).lista;
        if (!lista.Active())
            return;
        // Opening again brings current states, and also sets the ticks back to the query's
        // default.
        lista.Close();
        lista.Open();
        for (double id : ids) {
            // A CT-e that is no longer in the list is skipped. The loop only adds ticks: those the
            // query set on other rows remain.
            if (!lista.Locate(QStringLiteral("ID_CTE"), id))
                continue;
            lista.Edit();
            lista.FieldByName("SEL").SetAsInteger(1);
            lista.Post();
        }
        // Locate and the edits move the cursor, so the list is returned to its first row.
        lista.First();
    } catch (const AbortException &) {
        throw;
    } catch (const std::exception &e) {
        log(MensagemDe(e), Qt::black);
    }
}

// --- resolve and discard ---------------------------------------------------------------

void TeDocCTe::gerenciaResolveCTe(Query &ctes)
{
    TF_eDoc &w = cteJanela();
    w.RichProgresso->Limpa();
    // Tested before the selection and before any call to the manager, so in a contingency mode
    // nothing is changed.
    if (formaEmissaoSelecionadaCTe().codigo != 1) {
        MessageDlg(tr("Atenção! Somente é possível utilizar o Resolve no modo Normal!"), MsgDlgType::mtWarning, mbOK);
        return;
    }
    if (!verificaSelecaoEnvioCTe(QStringLiteral("R")))
        return;
    try {
        if (!ctes.IsEmpty())
            consultarStatusCTe();
        // Ids and keys are copied first, so the loop that resolves does not depend on the query's
        // cursor staying put.
        QList<QPair<int, QString>> selecionados;
        for (ctes.First(); !ctes.Eof(); ctes.Next())
            selecionados << qMakePair(ctes.FieldByName("ID_CTE").AsInteger(), ctes.FieldByName("CHAVE_ACESSO").AsString());
        for (const auto &[id, chave] : selecionados) {
            // resolverCTe logs its own errors and returns, so one CT-e that fails does not stop
            // the next. An abort does stop them.
            resolverCTe(id, chave);
            log(QString(), Qt::black);
        }
        averbarSeguroCTe(ctes);
    } catch (const AbortException &) {
        remarcarSelecaoCTe(ctes);
    } catch (const std::exception &e) {
        remarcarSelecaoCTe(ctes);
        log(MensagemDe(e), Qt::red);
    }
}

// Brings one CT-e to a final state or back to typing. It consults first and asks for a resolve
// only if the manager still has something pending; then the latest reply is applied. Errors are
// logged and not raised, so the caller gets the last reply read, which may be empty.
TRetornoManager TeDocCTe::resolverCTe(int id_cte, const QString &chave)
{
    TF_eDoc &w = cteJanela();
    TRetornoManager retorno;
    try {
        log(tr("Consultando CTe ..."), Qt::black);
        consultarCTe(chave, retorno, id_cte);
        // The manager's own word for the state, before the parser's reading
        // ("REJEITADA" reads as D).
        const QString estado = retorno.situacao.toUpper();
        static const QStringList pendentes = {QStringLiteral("REGISTRADA"), QStringLiteral("ENVIADA"),
                                              QStringLiteral("REJEITADA")};
        // Copied now because the second consult below overwrites the member.
        const QString palavra = m_estadoManagerCTe;
        // The word is needed beside the parsed state: "REJEITADA" reads as D and would fail the
        // first test, yet it still has to be resolved. An authorised CT-e meets none of the three
        // tests and goes straight to having its state stored.
        if (estado == QLatin1String("P") || palavra.isEmpty() || pendentes.contains(palavra)) {
            log(tr("Setando parâmetros ..."), Qt::black);
            const QByteArray formulario = (QStringLiteral("chaveNota=") + CodificaURL(chave)).toUtf8();
            log(tr("Resolvendo CTe..."), Qt::black);
            QString resposta;
            try {
                resposta = ctePost(QStringLiteral("/ManagerAPIWeb/cte/resolve"), formulario);
            } catch (const AbortException &) {
                throw;
            } catch (const orvik::edoc::FalhaComunicacao &e) {
                // The manager may hold the CT-e, even authorised: only its refusal is a refusal.
                throw orvik::Error(tr("A CTe continua em processamento: o resolve não teve resposta do Manager eDoc. ") +
                                   e.Message());
            } catch (const std::exception &e) {
                // When the manager says it does not know the CT-e there is nothing to discard. For
                // any other refusal its copy is discarded first; if that raises, the CT-e does not
                // go back to typing.
                if (!MensagemDe(e).contains(QLatin1String("EspdManCTeHandleNotFoundException")))
                    descartarCTe(chave);
                setarSituacaoCTeDigitacao(id_cte);
                throw;
            }
            // A paused authority service may still authorise what it holds:
            // the CT-e stays in processing for a later resolve.
            if (w.servicoParalisado(resposta))
                return retorno;
            try {
                // The refusal may also come as text in a normal reply, so it is treated in the
                // same way as the one raised by the request.
                w.Cliente.validaException(resposta);
            } catch (const std::exception &e) {
                if (!MensagemDe(e).contains(QLatin1String("EspdManCTeHandleNotFoundException")))
                    descartarCTe(chave);
                setarSituacaoCTeDigitacao(id_cte);
                throw;
            }
            // The first reading is stale after the resolve. It is dropped and the state is asked
            // again, so that the outcome applied below is the one the resolve produced.
            retorno = TRetornoManager();
            consultarCTe(chave, retorno, id_cte);
        } else if (retorno.descricaoRetorno.isEmpty()) {
            // Here the manager already had an outcome but gave no text for it, so the log line
            // gets one.
            retorno.descricaoRetorno = tr("CTe Resolvido, faça as correções e transmita novamente");
        }
        log(tr("Processando retorno..."), Qt::black);
        // With true, a D ends the attempt: a rejected CT-e still read as D after the resolve is
        // discarded in the manager and set back to typing, ready to be corrected and sent again.
        atualizarSituacaoCTe(retorno, true);
        exibirRetornoCTe(retorno);
    } catch (const AbortException &) {
        throw;
    } catch (const std::exception &e) {
        log(MensagemDe(e), Qt::red);
    }
    return retorno;
}

void TeDocCTe::descartarCTe(const QString &chave)
{
    try {
        cteJanela().Cliente.validaException(ctePost(QStringLiteral("/ManagerAPIWeb/cte/descarta"),
                                                    (QStringLiteral("chaveNota=") + CodificaURL(chave)).toUtf8()));
    } catch (const AbortException &) {
        throw;
    } catch (const std::exception &e) {
        // The manager no longer holds it: nothing to discard.
        if (MensagemDe(e).contains(QLatin1String("não foi encontrad")))
            return;
        throw orvik::Error(tr("Problemas ao descartar CTe do Manager e-Doc!") + MensagemDe(e));
    }
}

// --- modes ------------------------------------------------------------------------------

void TeDocCTe::carregarModosCTe()
{
    TF_eDoc &w = cteJanela();
    // The positions are the contract: formaEmissaoSelecionadaCTe turns index 0 to 3 into codes 1,
    // 5, 7 and 8, and lerStatusCTe yields the same indexes. A change of order has to be made in
    // all three.
    w.comboModo->SetItems({QStringLiteral("Normal"), QStringLiteral("FS-DA"), QStringLiteral("SVC-RS"),
                           QStringLiteral("SVC-SP")});
    w.comboModo->SetItemIndex(0);
    w.desabilitarItemCombo(w.comboModo, 1, true);
}

void TeDocCTe::carregarModosNFe()
{
    TF_eDoc &w = cteJanela();
    Query &parametros = *w.Q_Parametros;
    // Read again for the active company, because the name of the third item depends on that
    // company's SVC server; without a parameter row SVC-RS is used.
    parametros.Close();
    parametros.ParamByName("CODIGO_EMPRESA").SetAsFloat(w.empresaAtiva());
    parametros.Open();
    const QString svc = parametros.IsEmpty() ? QStringLiteral("SVC-RS") : parametros.FieldByName("SERVIDOR_SVC").AsString();
    // The index is taken before the items are replaced, so the user's choice survives the reload:
    // 2 stays 2, and no selection (-1) becomes 0. Position 3 is EPEC here but SVC-SP in the CT-e
    // list.
    const int indice = w.comboModo->ItemIndex();
    w.comboModo->SetItems({QStringLiteral("Normal"), QStringLiteral("FS-DA"), svc, QStringLiteral("EPEC")});
    w.comboModo->SetItemIndex(indice >= 0 && indice < 4 ? indice : 0);
    w.desabilitarItemCombo(w.comboModo, 1, true);
}

TFormaEmissao TeDocCTe::formaEmissaoSelecionadaCTe()
{
    TF_eDoc &w = cteJanela();
    TFormaEmissao forma;
    // Works from the position and not the text, so it is meant for the items carregarModosCTe
    // loads. No selection (-1) falls to the default, Normal.
    switch (w.comboModo->ItemIndex()) {
    case 1:
        forma = {5, QStringLiteral("FS-DA"), {}};
        break;
    case 2:
        forma = {7, QStringLiteral("SVC-RS"), {}};
        break;
    case 3:
        forma = {8, QStringLiteral("SVC-SP"), {}};
        break;
    default:
        forma = {1, QStringLiteral("Normal"), {}};
        break;
    }
    // The reason is copied in every mode, though the database receives it only for code 5.
    forma.MotivoContingencia = w.retornaMotivoContingencia();
    return forma;
}

void TeDocCTe::alterarModoCTe(const QString &modo)
{
    TF_eDoc &w = cteJanela();
    try {
        w.RichProgresso->Limpa();
        log(tr("Solicitando alteração de modo ..."), Qt::black);
        // The manager's names have no hyphen: "SVC-RS" is sent as "SVCRS" and "FS-DA" as "FSDA".
        // The copy is needed because remove changes the string in place.
        const QString resposta = cteGet(QStringLiteral("/ManagerAPIWeb/cte/modo?Modo=") +
                                        orvik::edoc::Codifica(QString(modo).remove(u'-').trimmed()));
        log(tr("recuperando retorno ..."), Qt::black);
        // The reply is checked before the mode is confirmed, so a refusal goes to the handler
        // below and no success message appears.
        w.Cliente.validaException(resposta);
        w.validarModo(resposta);
        // Outside FS-DA the authority's status is read again for the new mode. A successful read
        // clears the progress log and may move the mode box, and a failure is reported as a failed
        // change of mode.
        if (w.comboModo->ItemIndex() != 1)
            consultarStatusCTe();
        // The reason box accompanies FS-DA alone, where the send requires it.
        if (modo.toUpper() != QLatin1String("FS-DA")) {
            w.GroupMotivoContingencia->setVisible(false);
            MessageDlg(tr("Modo de Emissão alterado com sucesso para ") + modo, MsgDlgType::mtInformation, mbOK);
        } else {
            w.GroupMotivoContingencia->setVisible(true);
            MessageDlg(tr("Modo de Emissão alterado com sucesso para Contingência ") + modo + u'\r' +
                           tr("Informe o Motivo da Contingência."),
                       MsgDlgType::mtInformation, mbOK);
        }
    } catch (const AbortException &) {
        throw;
    } catch (const std::exception &e) {
        // The box points at the red line.
        log(MensagemDe(e), Qt::red);
        MessageDlg(tr("Problemas ao alterar Modo! Verifique a mensagem em vermelho no campo Progresso!\r") + MensagemDe(e),
                   MsgDlgType::mtError, mbOK);
    }
}

void TeDocCTe::carregarModoManager()
{
    TF_eDoc &w = cteJanela();
    // A company without the manager (pre-printed notes) has nothing to read.
    if (w.Cliente.serverURL().isEmpty())
        return;
    try {
        QWidget *aba = w.PageControl1->currentWidget();
        if (aba == w.TabSheetCTe || aba == w.TabSheetViagem) {
            // The reply's text is not used here, but a failed request raises and reaches the
            // handler that shows the communication warning.
            cteGet(QStringLiteral("/ManagerAPIWeb/cte/modo"));
            w.retornaModoCTe();
        } else {
            // The manifest tab has its own mode; the other tabs read the NF-e's.
            const QString resposta = cteGet(aba == w.TabSheetMDFe ? QStringLiteral("/ManagerAPIWeb/mdfe/modo?getconfig")
                                                                  : QStringLiteral("/ManagerAPIWeb/nfe/modo?getconfig"));
            QString modo = Apos(resposta, QStringLiteral("ModoOperacao="));
            // The value ends at whichever separator comes first: from "ModoOperacao=SVCAN|x" the
            // cuts leave "SVCAN", which gives index 2.
            for (const QChar fim : {u'|', u'\r', u'\n', u';'})
                modo = modo.section(fim, 0, 0);
            modo = modo.trimmed().toUpper();
            // A mode not listed below stays at -1 and leaves the box as it is. SVCAN and SVCRS
            // share index 2 because the NF-e list has a single SVC item.
            int indice = -1;
            if (modo == QLatin1String("NORMAL"))
                indice = 0;
            else if (modo == QLatin1String("FSDA") || modo == QLatin1String("FS"))
                indice = 1;
            else if (modo == QLatin1String("SVCAN") || modo == QLatin1String("SVCRS"))
                indice = 2;
            else if (modo == QLatin1String("EPEC"))
                indice = 3;
            if (indice >= 0)
                w.comboModo->SetItemIndex(indice);
        }
        w.GroupMotivoContingencia->setVisible(w.comboModo->ItemIndex() != 0);
        w.exibirFalhaComunicacao(false, QString());
    } catch (const AbortException &) {
        throw;
    } catch (const std::exception &) {
        // The failure becomes a flag and a notice instead of an exception, so the caller goes on
        // without the manager's mode.
        w.FSemControle = true;
        w.exibirFalhaComunicacao(true, tr("Atenção! Falha de comunicação com o Manager eDoc! Verifique se ele está ativo."));
    }
}

// --- service status -----------------------------------------------------------------------

void TeDocCTe::consultarStatusCTe()
{
    TF_eDoc &w = cteJanela();
    // The button doubles as a lock: while it is disabled a status request returns at once, so
    // calls from the send, the resolve or a mode change do not pile up. A caller cannot take a
    // normal return as proof that the status was just read.
    if (!w.btnAtualizaStatus->isEnabled())
        return;
    w.btnAtualizaStatus->setEnabled(false);
    log(tr("Consultando Status do Serviço..."), Qt::black);
    try {
        const QString resposta = cteGet(QStringLiteral("/ManagerAPIWeb/cte/status"));
        // An expired certificate ends the query before the reply is parsed, so the labels and the
        // mode box keep their values.
        if (w.verificaCertificadoVencido(resposta))
            return;
        w.Cliente.validaException(resposta);
        validarStatusCTe(resposta);
        // A successful read removes the "Consultando" line along with everything else in the log,
        // so callers must write the lines they want kept after this call.
        w.RichProgresso->Limpa();
        w.TimerAtualizaStatus->start();
    } catch (const AbortException &) {
        throw;
    } catch (const std::exception &e) {
        throw orvik::Error(MensagemDe(e));
    }
}

// Reads the reply from left to right, each search starting where the last one ended: AMBIENTE,
// MODOATUAL, SCAN, NORMAL, then the statistics heading. The order is therefore fixed, and a
// missing AMBIENTE=, MODOATUAL= or SCAN= leaves the later fields empty.
TeDocCTe::StatusCTe TeDocCTe::lerStatusCTe(const QString &retorno)
{
    StatusCTe s;
    QString texto = Apos(retorno, QStringLiteral("AMBIENTE="));
    s.ambiente = Limpo(Antes(texto, QStringLiteral("MODOATUAL")));
    texto = Apos(texto, QStringLiteral("MODOATUAL="));
    const QString inicio = texto.left(10).toUpper();
    // Each number is one more than the length of the name and is reduced when cutting: "NORMAL"
    // has 7, so the first 6 characters are taken; "SVCRS" has 6 and gives 5.
    const std::pair<const char *, int> modos[] = {{"NORMAL", 7}, {"FSDA", 5}, {"SVCRS", 6}, {"SVCSP", 6}};
    for (const auto &[nome, tamanho] : modos) {
        if (inicio.contains(QLatin1String(nome))) {
            s.modo = texto.left(tamanho - 1).trimmed();
            break;
        }
    }
    const QString modo = s.modo.toUpper();
    if (modo == QLatin1String("NORMAL"))
        s.indiceModo = 0;
    else if (modo == QLatin1String("FSDA"))
        s.indiceModo = 1;
    else if (modo == QLatin1String("SVCRS"))
        s.indiceModo = 2;
    else if (modo == QLatin1String("SVCSP"))
        s.indiceModo = 3;
    // Four characters after the marker are skipped, and the field runs up to "NORMAL=". The equals
    // sign is what tells that marker from the mode name NORMAL.
    texto = Apos(texto, QStringLiteral("SCAN="), 4);
    s.scan = Limpo(Antes(texto, QStringLiteral("NORMAL=")));
    texto = Apos(texto, QStringLiteral("NORMAL="), 4);
    // When the statistics heading is missing, Antes returns the rest of the reply and the field
    // runs to its end.
    s.sefaz = Limpo(Antes(texto, QStringLiteral("[Estatística]")));
    return s;
}

void TeDocCTe::validarStatusCTe(const QString &retorno)
{
    TF_eDoc &w = cteJanela();
    const StatusCTe s = lerStatusCTe(retorno);
    w.lblAmbiente->setText(s.ambiente);
    // A mode that was not recognised leaves the user's choice. A recognised one replaces it, and
    // formaEmissaoSelecionadaCTe then gives the manager's mode to the next send.
    if (s.indiceModo >= 0)
        w.comboModo->SetItemIndex(s.indiceModo);
    w.GroupMotivoContingencia->setVisible(w.comboModo->ItemIndex() == 1);
    w.lblScan->setText(s.scan);
    w.lblSefaz->setText(s.sefaz);
}

/*
 * Runs the e-document window from creation to result. An entry method hides the tabs of the other
 * families, opens its list, loads the company's parameters and shows the form modally; FormShow
 * then adjusts the buttons to the tabs left visible. Later steps find their context again from
 * that same state: tab visibility selects the list to mark or send, and the first query holding a
 * record gives the company. The list therefore has to be open before
 * abrirParametros(empresaAtiva()) is called. Marks go from SEL into scratch keys, which
 * selecionarNFe fills before reopening the selection query.
 */
#include "edoc/window/U_eDoc.h"

#include "edoc/vendas/GanchosVendas.h"
#include "edoc/window/AbridoresEdoc.h"
#include "framework/db/DataSource.h"
#include "framework/db/Errors.h"
#include "framework/db/Query.h"
#include "framework/db/QueryKit.h"
#include "framework/routines/U_ORVIK.h"
#include "framework/ui/CheckBox.h"
#include "framework/ui/ComboBox.h"
#include "framework/ui/DBText.h"
#include "framework/ui/GridView.h"
#include "framework/ui/Guard.h"
#include "framework/ui/Messages.h"
#include "framework/ui/RichLog.h"

#include <QApplication>
#include <QClipboard>
#include <QCursor>
#include <QGroupBox>
#include <QLabel>
#include <QMenu>
#include <QMouseEvent>
#include <QTabWidget>

using namespace orvik;

namespace {

// Compared exactly with vIdentificador; it enables the received-note query in gerenciarNFe and in
// retornaQueryAtiva.
const QString kIdentificadorNotaEntrada = QStringLiteral("Ex_F_Nota_Entrada_Novo");

// Tells whether the tab is offered, not whether it is the current one. Two can be visible at once,
// as when gerenciarRomaneio adds the MDF-e tab beside the loads.
bool abaVisivel(QTabWidget *tabs, QWidget *page) { return tabs->isTabVisible(tabs->indexOf(page)); }
void mostraAba(QTabWidget *tabs, QWidget *page, bool visivel) { tabs->setTabVisible(tabs->indexOf(page), visivel); }

// Callers test this before FieldByName; a closed query counts as having no record.
bool temRegistro(const Query *q) { return q->Active() && !q->IsEmpty(); }

} // namespace

TF_eDoc::TF_eDoc(QWidget *owner) : TCF_eDoc(owner)
{
    // OnClick holds one handler, so an assignment made later, here or in one of the iniciar
    // methods, replaces the earlier one. Keep that in mind when moving these lines.
    b_SelecionarTodos->OnClick = [this](QObject *s) { b_SelecionarTodosClick(s); };
    b_DesmarcarTodos->OnClick = [this](QObject *s) { b_DesmarcarTodosClick(s); };
    b_InverterSelecao->OnClick = [this](QObject *s) { b_InverterSelecaoClick(s); };
    btnInutiliza->OnClick = [this](QObject *s) { btnInutilizaClick(s); };
    btnEnvia->OnClick = [this](QObject *s) { btnEnviaClick(s); };
    btnResolve->OnClick = [this](QObject *s) { btnResolveClick(s); };
    iniciarFamilias();
    iniciarViagens();
    iniciarImpressao();
    iniciarCancelamento();
    iniciarFormulario();
    iniciarPreferenciasImpressao();
    iniciarConferencias();
    // Receives the window while this constructor is still running: the handlers assigned above are
    // in place, those below are not yet.
    orvik::edoc::vendas::InstalaGanchosVendas(*this);
    btnAtualizaStatus->OnClick = [this](QObject *s) { btnAtualizaStatusClick(s); };
    btnContingencia->OnClick = [this](QObject *s) { btnContingenciaClick(s); };
    btnTermoCompromisso->OnClick = [this](QObject *s) { btnTermoCompromissoClick(s); };
    CopiarChaveAcesso1->OnClick = [this](QObject *s) { CopiarChaveAcesso1Click(s); };
    Q_NFe->AfterOpen = [this](Query &q) { Q_NFeAfterOpen(q); };
    // Purchase-order notes need just the VALOR_TOTAL format, so they share the NF-e handler; the
    // load list has its own, which also formats the weight.
    Q_OrdemCompra->AfterOpen = [this](Query &q) { Q_NFeAfterOpen(q); };
    Q_Romaneio->AfterOpen = [this](Query &q) { Q_RomaneioAfterOpen(q); };
    connect(TimerAtualizaStatus, &QTimer::timeout, this, [this] { Guard([this] { TimerAtualizaStatusTimer(); }); });
    connect(TimerStandBy, &QTimer::timeout, this, [this] { Guard([this] { TimerStandByTimer(); }); });
    // currentIndexChanged also fires when code changes the selection, while activated fires only
    // when the user picks an entry, even the one already chosen. The two therefore lead to
    // different handlers.
    connect(comboModo, &QComboBox::currentIndexChanged, this, [this] { Guard([this] { comboModoChange(comboModo); }); });
    connect(comboModo, &QComboBox::activated, this, [this] { Guard([this] { comboModoCloseUp(comboModo); }); });
    // The view must already have its SEL column at this point, as the returned pointer is used
    // directly.
    cxGridDBTViagem->ColumnByFieldName("SEL")->OnEditValueChanged = [this](TColumn &, const QVariant &) {
        Guard([this] { cxGridDBTViagemSelPropertiesEditValueChanged(cxGridDBTViagem); });
    };
    cxGridDBTCTeAvulso->ColumnByFieldName("SEL")->OnEditValueChanged = [this](TColumn &, const QVariant &) {
        Guard([this] { cxGridDBTCTeAvulsoSelPropertiesEditValueChanged(cxGridDBTCTeAvulso); });
    };
    // The two access-key labels get their click from eventFilter; the hand cursor shows that they
    // respond.
    for (QWidget *chave : {static_cast<QWidget *>(DBText4), static_cast<QWidget *>(DBText18)}) {
        chave->installEventFilter(this);
        chave->setCursor(Qt::PointingHandCursor);
    }
    lblTextoDocumentosPendentes->installEventFilter(this);
    iniciarCTe();
    iniciarMDFe();
}

TF_eDoc::~TF_eDoc()
{
    // FormDestroy does the same. Comparing with this keeps one window from unregistering another
    // that has registered since.
    if (orvik::edoc::ManagerEdoc() == this)
        orvik::edoc::SetManagerEdoc(nullptr);
}

bool TF_eDoc::eventFilter(QObject *watched, QEvent *event)
{
    // Acts on the release of any mouse button. The event is still handed to the base class
    // afterwards, so the labels keep their normal handling.
    if (event->type() == QEvent::MouseButtonRelease) {
        if (watched == DBText4 || watched == DBText18)
            Guard([this] { DBText4Click(DBText4); });
        else if (watched == lblTextoDocumentosPendentes)
            Guard([this] { btnContingenciaClick(lblTextoDocumentosPendentes); });
    }
    return TCF_eDoc::eventFilter(watched, event);
}

// --- creation and showing ---------------------------------------------------

void TF_eDoc::FormCreate(QObject *Sender)
{
    TCF_eDoc::FormCreate(Sender);
    // Taken after the base FormCreate, to keep the query's text as it was when the form was
    // created.
    FSQLPlugBoleto = Q_ParametrosPlugBoleto->SQL.Text();
    FSemControle = false;
    V_ValidaSigSifApuracaoFechamentoAbate = false;
    V_ExistGuiaRecolhimento = false;
    vParametroDataFaturamento = 0;
    vDataFaturamento.clear();
    // The received-document tab starts hidden, and gerenciarOrdemCompra and gerenciarRomaneio rely
    // on it, since their lists of tabs to hide leave it out. gerenciarNFe shows it when needed.
    mostraAba(PageControl1, TabSheetDFe, false);
    // From here on, code that asks for ManagerEdoc() reaches this window, until FormDestroy or the
    // destructor clears it.
    orvik::edoc::SetManagerEdoc(this);
}

void TF_eDoc::FormDestroy(QObject *Sender)
{
    // The timers stop before the base class tears down, so no tick runs against a form being
    // destroyed.
    TimerAtualizaStatus->stop();
    TimerStandBy->stop();
    if (orvik::edoc::ManagerEdoc() == this)
        orvik::edoc::SetManagerEdoc(nullptr);
    TCF_eDoc::FormDestroy(Sender);
}

void TF_eDoc::FormShow(QObject *Sender)
{
    TCF_eDoc::FormShow(Sender);
    pnlAlerta->setVisible(false);
    carregarPreferenciasImpressao();
    carregarModoManager();
    // The received view leaves here because gerenciarNFe has already set its buttons. Going on
    // would undo part of that: btnMonitoramento, for one, would reappear for a company that uses
    // trip monitoring.
    if (m_visaoDestinada) {
        GroupGerenciador->setVisible(false);
        return;
    }
    // Needs the NF-e tab, an open record, ORIGEM "A" and SITUACAO "A". The && chain stops before
    // the field reads when there is no record.
    btnCertificados->setVisible(abaVisivel(PageControl1, TabSheetNFe) && temRegistro(Q_NFe) &&
                                Q_NFe->FieldByName("ORIGEM").AsString() == QLatin1String("A") &&
                                Q_NFe->FieldByName("SITUACAO").AsString() == QLatin1String("A"));
    btnDocumentos->setVisible(abaVisivel(PageControl1, TabSheetNFe) || abaVisivel(PageControl1, TabSheetRomaneio) ||
                              abaVisivel(PageControl1, TabSheetViagem) || abaVisivel(PageControl1, TabSheetCTe) ||
                              abaVisivel(PageControl1, TabSheetNFSe));
    btnTermoCompromisso->setVisible(abaVisivel(PageControl1, TabSheetRomaneio));
    btnDesfazer->setVisible(abaVisivel(PageControl1, TabSheetRomaneio));
    // The button stays visible but disabled until a print routine is registered.
    btnTermoCompromisso->setEnabled(orvik::edoc::Registrado(orvik::edoc::Abridores().ImprimeDocumentoSemTela));
    btnImprimeFormulario->setEnabled(true);
    btnMonitoramento->setVisible(utilizaSistemaMonitoramento);
    HabilitarControleContingenciaEPEC(true);
    TrataIndicadoresContingencia(retornaFormaEmissao());
    // Asked for the company of the open document, which may differ from the current one.
    vPermiteContigenciaFSDA = permiteContingenciaFSDA(empresaAtiva());
    aplicarEstiloCombo();
}

void TF_eDoc::TimerAtualizaStatusTimer()
{
    // The timer stops itself, so the button is re-enabled once per start.
    btnAtualizaStatus->setEnabled(true);
    TimerAtualizaStatus->stop();
}

// --- company parameters -----------------------------------------------------

double TF_eDoc::empresaAtiva()
{
    // Prefers the company of the document being managed. Without an active query, without the
    // CODIGO_EMPRESA field or with a null in it, falls back to the current company.
    if (Query *q = retornaQueryAtiva())
        if (const Field *f = q->FindField(QStringLiteral("CODIGO_EMPRESA")); f && !f->IsNull())
            return f->AsFloat();
    return RetornaEmpresaCorrente().toDouble();
}

void TF_eDoc::abrirParametros(double empresa)
{
    // parametrosEmpresa and gerenciarNFe read vCodigoEmpresa afterwards, so this method has to run
    // before them or before that part of them.
    vCodigoEmpresa = empresa;
    Q_Parametros->Close();
    Q_Parametros->ParamByName("CODIGO_EMPRESA").SetAsFloat(empresa);
    Q_Parametros->Open();
    Q_ParametrosVendas->Close();
    Q_ParametrosVendas->ParamByName("CODIGO_EMPRESA").SetAsFloat(empresa);
    Q_ParametrosVendas->Open();
    // Anything but 1 turns the flag off, and so does a company without a parameter row. FormShow
    // uses it to show btnMonitoramento.
    utilizaSistemaMonitoramento =
        !Q_ParametrosVendas->IsEmpty() && Q_ParametrosVendas->FieldByName("UTILIZA_MONITORAMENTO_VIAGEM").AsInteger() == 1;
    utilizaIntegracaoSafeTrace =
        !Q_ParametrosVendas->IsEmpty() && Q_ParametrosVendas->FieldByName("INTEGRA_SAFE_TRACE").AsInteger() == 1;
}

bool TF_eDoc::utilizaNFe(double empresa)
{
    // Closed first so that the new company's value is fetched on each call.
    Q_UtilizaNFe->Close();
    Q_UtilizaNFe->ParamByName("CODIGO_EMPRESA").SetAsFloat(empresa);
    Q_UtilizaNFe->Open();
    return !Q_UtilizaNFe->IsEmpty() && Q_UtilizaNFe->FieldByName("UTILIZA_NFE").AsInteger() == 1;
}

void TF_eDoc::parametrosEmpresa(int alturaComNFe)
{
    // A company without NF-e gets just the printing panel, and the certificate and contingency
    // steps are skipped. The window shrinks by the height of the hidden panel: with a size hint of
    // 120 it becomes 607 - 120 = 487 high.
    if (!utilizaNFe(vCodigoEmpresa)) {
        const int alturaPainel = Panel1->sizeHint().height();
        Panel1->setVisible(false);
        pnlVerificaCertificado->setVisible(false);
        Pnl_Impressao->setVisible(true);
        resize(width(), 607 - alturaPainel);
        BtnCancelaFormulario->setEnabled(false);
        return;
    }
    configurarParametrosEDoc(QVariant());
    VerificaVencimentoCertificado(QStringLiteral("nfe"));
    // An empty parameter row passes an empty text instead of reading a field that has no record.
    carregarMotivosContingencia(Q_Parametros->IsEmpty() ? QString()
                                                        : Q_Parametros->FieldByName("EDOC_MOTIVOS_CONTINGENCIA").AsString());
    Panel1->setVisible(true);
    Pnl_Impressao->setVisible(false);
    // The height depends on the entry: 605 from gerenciarNFe, 600 from gerenciarRomaneio.
    resize(width(), alturaComNFe);
}

// --- entries ----------------------------------------------------------------

TNFe TF_eDoc::gerenciarNFe(int id_nota_fiscal)
{
    // Starts from every other tab hidden, since visibility is what abaVisivel later uses to tell
    // the family.
    for (QWidget *aba : {TabSheetDFe, TabSheetMDFe, TabSheetCTe, TabSheetNFSe, TabSheetOrdemCompra, TabSheetViagem,
                         TabSheetRomaneio})
        mostraAba(PageControl1, aba, false);
    btnExportarExcel->setVisible(false);
    Panel4->setVisible(false);
    mostraAba(PageControl1, TabSheetNFe, true);
    btnComprovantes->setVisible(true);

    Q_NFe->Close();
    Q_NFe->ParamByName("ID_NOTA_FISCAL").SetAsInteger(id_nota_fiscal);
    Q_NFe->ParamByName("CODIGO_PAIS").SetAsInteger(RetornaConfiguracao(QStringLiteral("CODIGO_PAIS_EMPRESA")).toInt());
    Q_NFe->Open();
    // The caller must have set vIdentificador before this call; with any other value the
    // received-note query is not opened.
    const bool notaEntrada = vIdentificador == kIdentificadorNotaEntrada;
    if (notaEntrada) {
        Q_NotasDestinadas->Close();
        Q_NotasDestinadas->ParamByName("ID_NOTA_FISCAL").SetAsInteger(id_nota_fiscal);
        Q_NotasDestinadas->Open();
    }
    // Follows the opens above because empresaAtiva looks for the company in the queries that hold
    // a record.
    abrirParametros(empresaAtiva());

    TNFe resultado;
    if (notaEntrada && temRegistro(Q_NotasDestinadas) && Q_NotasDestinadas->FieldByName("IMPORTADA").AsInteger() == 1) {
        // Set before ShowModal, because FormShow reads it to skip the normal button setup.
        m_visaoDestinada = true;
        mostraAba(PageControl1, TabSheetNFe, false);
        mostraAba(PageControl1, TabSheetDFe, true);
        PageControl1->setCurrentWidget(TabSheetDFe);
        comboModo->setEnabled(false);
        Panel1->setVisible(true);
        for (QWidget *w : {static_cast<QWidget *>(pnlVerificaCertificado), static_cast<QWidget *>(Pnl_Impressao),
                           static_cast<QWidget *>(GroupBoxCancelamento), static_cast<QWidget *>(GroupGerenciador),
                           static_cast<QWidget *>(lblOperacoes), static_cast<QWidget *>(lblExtras)})
            w->setVisible(false);
        for (SpeedButton *b : {btnEnvia, btnResolve, btnComprovantes, btnDocumentos, btnTermoCompromisso, btnEncerra,
                               btnInutiliza, btnCertificados, btnCancela, btnReenviaEmail, btnMonitoramento,
                               btnObservacoesCompraGado, btnObservacoesRomaneio, btnDesfazer})
            b->setVisible(false);
        // Preview, print and export are the operations kept in this view.
        for (SpeedButton *b : {btnPreview, btnImprime, btnExporta})
            b->setVisible(true);
        lblOperacoes->move(14, lblOperacoes->y());
        // Closes the gaps left by the hidden buttons: 11, 90 and 169 are steps of 79, which leaves
        // 4 pixels after the 75-wide export button.
        btnImprime->move(11, btnImprime->y());
        btnPreview->move(90, btnPreview->y());
        btnExporta->move(169, btnExporta->y());
        btnExporta->setFixedWidth(75);
        // Upper-cased so that the comparison ignores case. For a value other than NFE or CTE, the
        // label and tab text stay as they were.
        const QString especie = Q_NotasDestinadas->FieldByName("ESPECIE").AsString().toUpper();
        if (especie == QLatin1String("NFE")) {
            lblImpressao->setText(tr("DANFE"));
            PageControl1->setTabText(PageControl1->indexOf(TabSheetDFe), tr(" NFe "));
        } else if (especie == QLatin1String("CTE")) {
            lblImpressao->setText(tr("DACTE"));
            PageControl1->setTabText(PageControl1->indexOf(TabSheetDFe), tr(" CTe "));
        }
        // The service settings are needed here only if the company uses NF-e; otherwise the view
        // opens with its present height.
        if (utilizaNFe(vCodigoEmpresa)) {
            configurarParametrosEDoc(QVariant());
            resize(width(), 531);
        }
        ShowModal();
    } else if (temRegistro(Q_NFe)) {
        // "C" is the state in which the group with the cancellation protocol appears.
        GroupBoxCancelamento->setVisible(Q_NFe->FieldByName("SITUACAO").AsString() == QLatin1String("C"));
        parametrosEmpresa(605);
        V_ExistGuiaRecolhimento = false;
        // A note with ORIGEM "FE" is traced to its cattle purchase order to see whether a
        // collection guide exists. The flag has to be ready before ShowModal, as it serves the
        // operations run while the window is open.
        if (Q_NFe->FieldByName("ORIGEM").AsString() == QLatin1String("FE")) {
            Q_AcertoOrdemNota->Close();
            Q_AcertoOrdemNota->ParamByName("SEQUENCIAL_NOTA").SetAsFloat(Q_NFe->FieldByName("SEQUENCIAL_NOTA").AsFloat());
            Q_AcertoOrdemNota->Open();
            if (!Q_AcertoOrdemNota->IsEmpty())
                V_ExistGuiaRecolhimento =
                    verificaGuiaRecolhimento(Q_AcertoOrdemNota->FieldByName("ID_ORDEM_COMPRA_GADO").AsFloat());
        }
        ShowModal();
    } else {
        MessageDlg(tr("Nenhum documento eletrônico (Próprio) a ser gerenciado"), MsgDlgType::mtWarning, mbOK);
    }
    // Read after the window closes, from the record Q_NFe holds by then, so a state refreshed
    // during the session is what the caller gets. With no record the result keeps its default
    // values.
    if (temRegistro(Q_NFe)) {
        resultado.id_nota = Q_NFe->FieldByName("ID_NOTA_FISCAL").AsInteger();
        resultado.situacao = Q_NFe->FieldByName("SITUACAO").AsString();
        resultado.descricao_situacao = Q_NFe->FieldByName("SITUACAO_NOTA").AsString();
    }
    // Cleared so that the flag does not carry over into another entry on the same form.
    V_ExistGuiaRecolhimento = false;
    return resultado;
}

void TF_eDoc::gerenciarOrdemCompra(int id_ordem_compra)
{
    for (QWidget *aba : {TabSheetMDFe, TabSheetCTe, TabSheetNFSe, TabSheetRomaneio, TabSheetViagem, TabSheetNFe})
        mostraAba(PageControl1, aba, false);
    btnExportarExcel->setVisible(false);
    btnComprovantes->setVisible(false);
    cxGridDBTOrdemCompra->ColumnByFieldName("ID_NOTA_FISCAL")->SetVisible(false);
    mostraAba(PageControl1, TabSheetOrdemCompra, true);
    PageControl1->setCurrentWidget(TabSheetOrdemCompra);
    Panel4->setVisible(true);

    Q_OrdemCompra->Close();
    Q_OrdemCompra->ParamByName("ID_ORDEM_COMPRA_GADO").SetAsInteger(id_ordem_compra);
    Q_OrdemCompra->Open();
    // Parameters, certificate check and flags are loaded only when there is something to manage;
    // an empty list ends in a message and the window is not shown.
    if (!Q_OrdemCompra->IsEmpty()) {
        abrirParametros(empresaAtiva());
        configurarParametrosEDoc(QVariant());
        VerificaVencimentoCertificado(QStringLiteral("nfe"));
        carregarMotivosContingencia(
            Q_Parametros->IsEmpty() ? QString() : Q_Parametros->FieldByName("EDOC_MOTIVOS_CONTINGENCIA").AsString());
        // Both flags describe this purchase order and are computed before the modal loop; they are
        // reset once it ends.
        V_ValidaSigSifApuracaoFechamentoAbate = apuracaoAbateFechada(id_ordem_compra);
        V_ExistGuiaRecolhimento = verificaGuiaRecolhimento(id_ordem_compra);
        ShowModal();
    } else {
        MessageDlg(tr("Nenhum documento eletrônico (Próprio) a ser gerenciado"), MsgDlgType::mtWarning, mbOK);
    }
    V_ValidaSigSifApuracaoFechamentoAbate = false;
    V_ExistGuiaRecolhimento = false;
}

void TF_eDoc::gerenciarRomaneio()
{
    // Clears scratch key 14 on every way out: the early return for an empty list, the normal end
    // or an exception. It is declared first, so it covers the whole method.
    struct LimpaChave14 {
        ~LimpaChave14()
        {
            // A destructor must not let an exception out: during unwinding that would terminate
            // the program. A failed clean-up is therefore dropped.
            try {
                LimpaClausulaIn(14);
            } catch (...) {
            }
        }
    } limpa;
    for (QWidget *aba : {TabSheetMDFe, TabSheetCTe, TabSheetNFSe, TabSheetOrdemCompra, TabSheetViagem, TabSheetNFe})
        mostraAba(PageControl1, aba, false);
    mostraAba(PageControl1, TabSheetRomaneio, true);
    PageControl1->setCurrentWidget(TabSheetRomaneio);
    btnExportarExcel->setVisible(true);
    btnComprovantes->setVisible(true);
    Panel4->setVisible(true);

    Q_Romaneio->Close();
    Q_Romaneio->Open();
    // Runs even for an empty list, in which case empresaAtiva falls back to another open query or
    // to the current company.
    abrirParametros(empresaAtiva());
    parametrosEmpresa(600);
    // Returns without a message and without showing the window; the key is still cleared.
    if (Q_Romaneio->IsEmpty())
        return;
    buscarViagemRomaneio();
    // The MDF-e tab joins the load tab when the check succeeds, but the load tab set above stays
    // the current one.
    if (verificaMDFeViagem())
        mostraAba(PageControl1, TabSheetMDFe, true);
    ShowModal();
}

void TF_eDoc::Q_NFeAfterOpen(Query &q)
{
    // FindField lets the handler serve lists without this column. The format gives thousands
    // grouping and two decimals, so 1234.5 shows with both.
    if (Field *f = q.FindField(QStringLiteral("VALOR_TOTAL")))
        f->DisplayFormat = QStringLiteral("#,0.00");
}

void TF_eDoc::Q_RomaneioAfterOpen(Query &q)
{
    // The shared handler formats the value first; the weight then gets three decimals.
    Q_NFeAfterOpen(q);
    if (Field *f = q.FindField(QStringLiteral("PESO_BRUTO")))
        f->DisplayFormat = QStringLiteral("#,0.000");
    // The first row's scroll that follows handles the load again.
    v_sequencial_romaneio_selecionado = 0;
}

// --- the manager window's side -------------------------------------------------

bool TF_eDoc::TabSheetNFeVisible() const { return abaVisivel(PageControl1, TabSheetNFe); }
bool TF_eDoc::TabSheetNFSeVisible() const { return abaVisivel(PageControl1, TabSheetNFSe); }
bool TF_eDoc::TabSheetRomaneioVisible() const { return abaVisivel(PageControl1, TabSheetRomaneio); }

bool TF_eDoc::somente5860() const
{
    // toInt gives 0 for a missing or non-numeric setting, which counts as false here.
    return RetornaConfiguracao(QStringLiteral("CODIGO_PAIS_EMPRESA")).toInt() == 5860;
}

void TF_eDoc::exibirLog(const QString &texto, const QColor &cor)
{
    // The text goes to the log in all cases. The extra dialog needs a non-empty text and the
    // country code tested by somente5860.
    RichProgresso->Adiciona(texto, cor);
    if (!texto.isEmpty() && somente5860())
        MessageDlg(tr("Ocorreu um erro ao tentar executar o processo solicitado. Segue abaixo o erro retornado.\n") +
                       texto,
                   MsgDlgType::mtWarning, mbOK);
}

Query *TF_eDoc::retornaQueryAtiva()
{
    // The order is the priority, and it looks at data, not at tabs: if both the load and trip
    // lists hold records, the load list is returned.
    for (Query *q : {Q_NFe, Q_Romaneio, Q_OrdemCompra, Q_Cte, Q_Viagem, Q_NFSe, Q_MDFe})
        if (temRegistro(q))
            return q;
    // Received notes count only after all the lists above turn out empty, and only for their own
    // opener.
    if (temRegistro(Q_NotasDestinadas) && vIdentificador == kIdentificadorNotaEntrada)
        return Q_NotasDestinadas;
    // Callers must handle null, as empresaAtiva does.
    return nullptr;
}

TcxGridTableView *TF_eDoc::gridAtiva(TcxGridTableView *view)
{
    // The single-note tab has no grid, so the answer is null even if the caller passed a view.
    if (abaVisivel(PageControl1, TabSheetNFe))
        return nullptr;
    if (abaVisivel(PageControl1, TabSheetOrdemCompra))
        return cxGridDBTOrdemCompra;
    if (abaVisivel(PageControl1, TabSheetRomaneio))
        return cxGridDBTRomaneio;
    // For the remaining families the view supplied by the caller is the answer.
    return view;
}

void TF_eDoc::habilitarBotoes(bool habilitar, bool manterExtras)
{
    // With habilitar false and manterExtras true, the operation buttons go off while the five
    // extras below come back on, so documents and remarks stay reachable.
    for (SpeedButton *b : {btnEnvia, btnResolve, btnCancela, btnImprime, btnPreview, btnReenviaEmail, btnExporta,
                           btnInutiliza, btnEncerra, btnInserirCondutor, btnObservacaoMDFe, btnAtualizaStatus,
                           btnObservacoesCompraGado, btnObservacoesRomaneio, btnDocumentos, btnTermoCompromisso,
                           btnComprovantes, btnDesfazer, btnAverbarSeguro, btnAverbarSeguroManual})
        b->setEnabled(habilitar);
    if (manterExtras)
        for (SpeedButton *b : {btnObservacoesCompraGado, btnObservacoesRomaneio, btnDocumentos, btnTermoCompromisso,
                               btnComprovantes})
            b->setEnabled(true);
    // The commitment term prints only once its template printer exists.
    if (!orvik::edoc::Registrado(orvik::edoc::Abridores().ImprimeDocumentoSemTela))
        btnTermoCompromisso->setEnabled(false);
}

// --- selection ------------------------------------------------------------------

QList<int> TF_eDoc::registrosDaVista(TcxGridTableView *view) const
{
    // Gives record numbers in the order shown. Rows removed by the view's filter are absent, so
    // marking and selecting leave them out.
    QList<int> registros;
    DataSetModel *model = view->Site()->Model();
    for (int row = 0, n = model->rowCount(); row < n; ++row)
        registros << model->RecNoOfRow(row);
    return registros;
}

void TF_eDoc::marcarLista(Query &q, TcxGridTableView *view, const QString &chave, Marca marca, int limite)
{
    if (!q.Active())
        return;
    (void)chave;
    // Rows are taken by their place in the view (its filter and sort), not
    // located again by document number: two notes of one number are both
    // reached.
    const QList<int> registros = registrosDaVista(view);
    // The record numbers were collected beforehand, so the walk does not depend on how the view
    // reacts to the posts below.
    Field &sel = q.FieldByName(QStringLiteral("SEL"));
    // Keeps the bound controls from following every SetRecNo. EnableControls must balance it,
    // which is why the catch block calls it before rethrowing.
    q.DisableControls();
    try {
        int marcados = 0;
        for (int recNo : registros) {
            q.SetRecNo(recNo);
            q.Edit();
            switch (marca) {
            case Marca::Todos:
                // A limite of 0 means no limit. With 50, marcados runs from 0 to 49 for the first
                // 50 rows, which get 1; the 51st sees 50 >= 50 and gets 0.
                sel.SetAsInteger(limite > 0 && marcados >= limite ? 0 : 1);
                ++marcados;
                break;
            case Marca::Nenhum:
                sel.SetAsInteger(0);
                break;
            case Marca::Inverter:
                // A null SEL counts as unmarked, so inverting turns it into 1.
                sel.SetAsInteger(!sel.IsNull() && sel.AsInteger() == 1 ? 0 : 1);
                break;
            }
            q.Post();
        }
    } catch (...) {
        q.EnableControls();
        throw;
    }
    q.EnableControls();
}

void TF_eDoc::marcar(Marca marca)
{
    // Ties a tab to the query and view it shows, so that marking follows the visible family.
    struct Lista {
        QWidget *aba;
        Query *q;
        TcxGridTableView *view;
        const char *chave;
    };
    const Lista listas[] = {
        {TabSheetOrdemCompra, Q_OrdemCompra, cxGridDBTOrdemCompra, "NUMERO_DOCUMENTO"},
        {TabSheetRomaneio, Q_Romaneio, cxGridDBTRomaneio, "ID_NOTA_FISCAL"},
        {TabSheetViagem, Q_Viagem, cxGridDBTViagem, "NUMERO_DOCUMENTO"},
        {TabSheetCTe, Q_Cte, cxGridDBTCTeAvulso, "NUMERO_DOCUMENTO"},
        {TabSheetMDFe, Q_MDFe, cxGridDBTMDFe, "NUMERO_MDFE"},
    };
    // The first visible tab in the table's order is handled and the method returns. The NF-e and
    // NFS-e tabs have no entry, so nothing is marked for them.
    for (const Lista &l : listas) {
        if (!abaVisivel(PageControl1, l.aba))
            continue;
        if (l.q == Q_Romaneio) {
            int limite = 0;
            // The question appears from 51 rows up. Yes marks the first 50 in view order; No marks
            // them all, as does a list of 50 or fewer.
            if (marca == Marca::Todos && l.view->Site()->Model()->rowCount() > 50 &&
                MessageBox(tr("Deseja selecionar apenas as 50 primeiras NFe´s ?"), tr("Atenção"),
                           MB_YESNO | MB_ICONQUESTION) == IDYES) {
                marcarLista(*l.q, l.view, QString::fromLatin1(l.chave), Marca::Nenhum, 0);
                limite = 50;
            }
            marcarLista(*l.q, l.view, QString::fromLatin1(l.chave), marca, limite);
        } else {
            // Inverting needs the marks as they stand, and SEL lives in memory only, so this case
            // just goes to the first row where the others refresh the list.
            if (marca == Marca::Inverter)
                l.q->First();
            else
                l.q->Refresh();
            marcarLista(*l.q, l.view, QString::fromLatin1(l.chave), marca, 0);
        }
        return;
    }
}

void TF_eDoc::b_SelecionarTodosClick(QObject *) { marcar(Marca::Todos); }
void TF_eDoc::b_DesmarcarTodosClick(QObject *) { marcar(Marca::Nenhum); }
void TF_eDoc::b_InverterSelecaoClick(QObject *) { marcar(Marca::Inverter); }

Query *TF_eDoc::selecionarNFe()
{
    // Both keys are emptied first, or documents from an earlier selection would remain in the new
    // one. Key 1 receives note ids, key 10 the receivable titles of service notes.
    LimpaClausulaIn(1);
    LimpaClausulaIn(10);
    if (abaVisivel(PageControl1, TabSheetNFe) && temRegistro(Q_NFe))
        InsereClausulaIn(1, Q_NFe->FieldByName("ID_NOTA_FISCAL").AsFloat());
    if (abaVisivel(PageControl1, TabSheetNFSe) && temRegistro(Q_NFSe)) {
        InsereClausulaIn(1, Q_NFSe->FieldByName("ID_NOTA_FISCAL").AsFloat());
        InsereClausulaIn(10, Q_NFSe->FieldByName("SEQUENCIAL_TITULO_RECEBER").AsFloat());
    }
    // Collects the marked rows of a list by record number, without moving its current record. It
    // walks the view's rows, so a marked row that the filter hides is not sent.
    auto marcadas = [this](Query &q, TcxGridTableView *view, bool contarReentrega) {
        if (!q.Active())
            return;
        const Field &sel = q.FieldByName(QStringLiteral("SEL"));
        const Field &id = q.FieldByName(QStringLiteral("ID_NOTA_FISCAL"));
        // Null when the count is not wanted or the column is missing; the loop then skips the
        // count.
        const Field *reentrega = contarReentrega ? q.FindField(QStringLiteral("REENTREGA")) : nullptr;
        for (int recNo : registrosDaVista(view)) {
            if (q.ValueAt(recNo, sel).toString() != QLatin1String("1"))
                continue;
            InsereClausulaIn(1, q.ValueAt(recNo, id).toDouble());
            if (reentrega && q.ValueAt(recNo, *reentrega).toString() == QLatin1String("Sim"))
                ++V_QtdeReentradaSelecionado;
        }
    };
    if (abaVisivel(PageControl1, TabSheetOrdemCompra))
        marcadas(*Q_OrdemCompra, cxGridDBTOrdemCompra, false);
    if (abaVisivel(PageControl1, TabSheetRomaneio)) {
        // Reset here so that the count covers this selection alone: with three marked loads, two
        // of them "Sim", it ends at 2.
        V_QtdeReentradaSelecionado = 0;
        marcadas(*Q_Romaneio, cxGridDBTRomaneio, true);
    }
    // Reopened after the keys are filled. The form's own query is returned, so the caller must not
    // free it.
    Q_NFeSelecionada->Close();
    Q_NFeSelecionada->Open();
    return Q_NFeSelecionada;
}

// --- buttons going straight to the families -----------------------------------

void TF_eDoc::btnInutilizaClick(QObject *)
{
    // Clears the progress of the previous operation before a new one starts.
    RichProgresso->Limpa();
    auto &abridores = orvik::edoc::Abridores();
    if (abaVisivel(PageControl1, TabSheetMDFe)) {
        MessageDlg(tr("Falta Desenvolver!"), MsgDlgType::mtInformation, mbOK);
    } else if (abaVisivel(PageControl1, TabSheetCTe) || abaVisivel(PageControl1, TabSheetViagem)) {
        // The CT-e and trip tabs share this opener, since both deal with CT-e documents.
        abridores.InutilizacaoCTe(this);
    } else {
        // The second argument is 1 when the service-note tab is visible and 0 otherwise.
        abridores.Inutilizacao(this, abaVisivel(PageControl1, TabSheetNFSe) ? 1 : 0);
    }
}

void TF_eDoc::btnAtualizaStatusClick(QObject *) { atualizarStatusFacade(); }

void TF_eDoc::CopiarChaveAcesso1Click(QObject *)
{
    // Without a record the clipboard keeps its present content.
    if (temRegistro(Q_NFe))
        QApplication::clipboard()->setText(Q_NFe->FieldByName("CHAVE_ACESSO").AsString());
}

// popup returns at once; the copy happens later, when CopiarChaveAcesso1 is chosen.
void TF_eDoc::DBText4Click(QObject *) { ppChaveAcesso->popup(QCursor::pos()); }

/*
 * Declares the pointers through which the derived TF_eDoc reaches its controls and queries. They
 * start null and are public, so the window, its family setup methods and the sales hooks can work
 * on the same objects. The visible tabs tell the window which family it is managing, the list
 * queries hold the documents, and the marks in their SEL fields decide what an operation picks up.
 * Panel1 and Pnl_Impressao are two alternative layouts, chosen by whether the company uses NF-e.
 */
#pragma once
// TCF_eDoc: the controls and queries of the e-document manager window: one tab
// per document family with its list, the operation buttons, the progress log,
// the manager's mode and status, the certificate and EPEC alert panels.
#include "framework/ui/U_Single_Form5.h"

#include <QTimer>

class QFrame;
class QGroupBox;
class QLabel;
class QMenu;
class QTabWidget;

namespace orvik {
class DataSource;
class Query;
class TComboBox;
class TCheckBox;
class TDBText;
class TMemo;
class TRichLog;
class TcxGrid;
class TcxGridTableView;
} // namespace orvik

// TF_eDoc's constructor assigns handlers through these pointers without null checks, so the
// buttons, timers, combos, grids and menu item it touches must exist by the time this class's
// constructor returns.
class TCF_eDoc : public TF_Single_Form5 {
    Q_OBJECT
public:
    explicit TCF_eDoc(QWidget *owner = nullptr);

    // Company parameters.
    orvik::Query *Q_Parametros = nullptr;
    // Supplies the trip monitoring and Safe Trace flags; an empty result leaves both false.
    orvik::Query *Q_ParametrosVendas = nullptr;
    // Picks the layout: UTILIZA_NFE = 1 leads to Panel1, any other value or an empty result to
    // Pnl_Impressao.
    orvik::Query *Q_UtilizaNFe = nullptr;
    // FormCreate keeps this query's SQL text in FSQLPlugBoleto, so the text set during
    // construction is the one remembered.
    orvik::Query *Q_ParametrosPlugBoleto = nullptr;

    // Lists of the families (SEL lives in memory only).
    orvik::Query *Q_NFe = nullptr;
    orvik::Query *Q_OrdemCompra = nullptr;
    orvik::Query *Q_Romaneio = nullptr;
    orvik::Query *Q_Viagem = nullptr;
    orvik::Query *Q_Cte = nullptr;
    orvik::Query *Q_NFSe = nullptr;
    orvik::Query *Q_MDFe = nullptr;
    // Opened by gerenciarNFe for the received-note opener; IMPORTADA = 1 in its record switches
    // the window to the TabSheetDFe view.
    orvik::Query *Q_NotasDestinadas = nullptr;
    orvik::DataSource *DS_NFe = nullptr;
    orvik::DataSource *DS_OrdemCompra = nullptr;
    orvik::DataSource *DS_Romaneio = nullptr;
    orvik::DataSource *DS_Viagem = nullptr;
    orvik::DataSource *DS_Cte = nullptr;
    orvik::DataSource *DS_NFSe = nullptr;
    orvik::DataSource *DS_MDFe = nullptr;
    orvik::DataSource *DS_NotasDestinadas = nullptr;

    // Selections and what the families' checks read.
    orvik::Query *Q_NFeSelecionada = nullptr;
    orvik::Query *Q_CTeSelecionado = nullptr;
    orvik::Query *Q_MDFeSelecionado = nullptr;
    orvik::Query *Q_TagsCTe = nullptr;
    orvik::Query *Q_TagsCTeVeiculos = nullptr;
    orvik::Query *Q_TagsNFeItemExportacao = nullptr;
    orvik::Query *Q_EnvEmail = nullptr;
    orvik::Query *Q_Observacoes = nullptr;
    orvik::DataSource *DS_Observacoes = nullptr;
    // For a note whose ORIGEM is "FE", leads from SEQUENCIAL_NOTA to the ID_ORDEM_COMPRA_GADO used
    // in the collection guide check.
    orvik::Query *Q_AcertoOrdemNota = nullptr;
    orvik::Query *Q_ContingenciaEPEC = nullptr;
    orvik::Query *Q_VerificaControle = nullptr;

    // Alert bars at the top.
    QFrame *pnlAlerta = nullptr;
    QFrame *pnlDocumentoContingencia = nullptr;
    // Reacts to a mouse release like btnContingencia, through the window's event filter.
    QLabel *lblTextoDocumentosPendentes = nullptr;
    orvik::SpeedButton *btnContingencia = nullptr;
    QFrame *pnlVerificaCertificado = nullptr;
    QLabel *lblInfoCertificado = nullptr;
    QLabel *lblInfoDataCertificado = nullptr;
    QFrame *pnlStatusComunicacaoManager = nullptr;
    orvik::TMemo *memoStatusComunicacao = nullptr;

    // Pages are hidden with setTabVisible and stay in the widget, so looking a page up by indexOf
    // keeps working whatever the entry shows.
    QTabWidget *PageControl1 = nullptr;
    QWidget *TabSheetNFe = nullptr;
    QWidget *TabSheetOrdemCompra = nullptr;
    QWidget *TabSheetRomaneio = nullptr;
    QWidget *TabSheetViagem = nullptr;
    QWidget *TabSheetCTe = nullptr;
    QWidget *TabSheetNFSe = nullptr;
    QWidget *TabSheetMDFe = nullptr;
    QWidget *TabSheetDFe = nullptr;

    // The NF-e tab: one note as labels.
    orvik::TDBText *DBText1 = nullptr;   // ID
    orvik::TDBText *DBText2 = nullptr;   // Tipo
    orvik::TDBText *DBText3 = nullptr;   // Documento
    orvik::TDBText *DBText5 = nullptr;   // Entidade
    orvik::TDBText *DBText6 = nullptr;   // Razão Social
    orvik::TDBText *DBText7 = nullptr;   // Data Emissão
    orvik::TDBText *DBText8 = nullptr;   // Valor
    // A click on this label opens ppChaveAcesso; DBText18 shares the behaviour.
    orvik::TDBText *DBText4 = nullptr;   // Chave de Acesso
    orvik::TDBText *DBText9 = nullptr;   // Situação
    orvik::TDBText *DBText10 = nullptr;  // Modo
    orvik::TDBText *DBText11 = nullptr;  // Protocolo
    orvik::TDBText *DBText12 = nullptr;  // Feito por
    // Shown for a note whose SITUACAO is "C" and hidden in the received-document view.
    QGroupBox *GroupBoxCancelamento = nullptr;
    orvik::TDBText *DBText13 = nullptr;  // cancellation protocol

    // The received-document tab.
    QLabel *lblImpressao = nullptr;
    orvik::TDBText *DBText14 = nullptr;  // Emitente
    orvik::TDBText *DBText15 = nullptr;  // Documento
    orvik::TDBText *DBText16 = nullptr;  // Data Emissão
    orvik::TDBText *DBText17 = nullptr;  // Valor
    orvik::TDBText *DBText18 = nullptr;  // Chave de Acesso

    // Lists.
    orvik::TcxGrid *cxGridOrdemCompra = nullptr;
    // Its ID_NOTA_FISCAL column is hidden by gerenciarOrdemCompra, yet the field stays in the
    // query, where selecionarNFe reads it.
    orvik::TcxGridTableView *cxGridDBTOrdemCompra = nullptr;
    orvik::TcxGrid *cxGridRomaneio = nullptr;
    orvik::TcxGridTableView *cxGridDBTRomaneio = nullptr;
    orvik::TcxGrid *cxGridViagem = nullptr;
    orvik::TcxGridTableView *cxGridDBTViagem = nullptr;
    orvik::TcxGrid *cxGridCTe = nullptr;
    orvik::TcxGridTableView *cxGridDBTCTeAvulso = nullptr;
    orvik::TcxGrid *cxGridNFSe = nullptr;
    orvik::TcxGridTableView *cxGridNFSeDBTb = nullptr;
    orvik::TcxGrid *cxGridMDFe = nullptr;
    orvik::TcxGridTableView *cxGridDBTMDFe = nullptr;

    // Selection buttons.
    QFrame *Panel4 = nullptr;
    orvik::SpeedButton *b_InverterSelecao = nullptr;
    orvik::SpeedButton *b_DesmarcarTodos = nullptr;
    orvik::SpeedButton *b_SelecionarTodos = nullptr;
    orvik::SpeedButton *btnExportarExcel = nullptr;

    // Operations, progress and the manager's state.
    QFrame *Panel1 = nullptr;
    QLabel *lblOperacoes = nullptr;
    QLabel *lblExtras = nullptr;
    orvik::SpeedButton *btnEnvia = nullptr;
    orvik::SpeedButton *btnResolve = nullptr;
    orvik::SpeedButton *btnCancela = nullptr;
    orvik::SpeedButton *btnImprime = nullptr;
    orvik::SpeedButton *btnPreview = nullptr;
    orvik::SpeedButton *btnReenviaEmail = nullptr;
    orvik::SpeedButton *btnExporta = nullptr;
    orvik::SpeedButton *btnInutiliza = nullptr;
    orvik::SpeedButton *btnDocumentos = nullptr;
    orvik::SpeedButton *btnCertificados = nullptr;
    orvik::SpeedButton *btnComprovantes = nullptr;
    orvik::SpeedButton *btnEncerra = nullptr;
    orvik::SpeedButton *btnInserirCondutor = nullptr;
    orvik::SpeedButton *btnObservacaoMDFe = nullptr;
    orvik::SpeedButton *btnMonitoramento = nullptr;
    // Shown with the load tab, and enabled only once a printer is registered in
    // Abridores().ImprimeDocumentoSemTela.
    orvik::SpeedButton *btnTermoCompromisso = nullptr;
    orvik::SpeedButton *btnObservacoesCompraGado = nullptr;
    orvik::SpeedButton *btnObservacoesRomaneio = nullptr;
    orvik::SpeedButton *btnObservacoesViagem = nullptr;
    orvik::SpeedButton *btnDesfazerFaturamentoCTe = nullptr;
    orvik::SpeedButton *btnDesfazer = nullptr;
    // "Averbar Seguro" of the trip tab and of the stand-alone (hand-made) CT-e tab.
    orvik::SpeedButton *btnAverbarSeguro = nullptr;
    orvik::SpeedButton *btnAverbarSeguroManual = nullptr;
    QGroupBox *GroupProgresso = nullptr;
    orvik::TRichLog *RichProgresso = nullptr;
    QGroupBox *GroupGerenciador = nullptr;
    QLabel *lblAmbiente = nullptr;
    QLabel *lblScan = nullptr;
    QLabel *lblSefaz = nullptr;
    // Drives two handlers, one for a changed index and one for a choice made by the user.
    orvik::TComboBox *comboModo = nullptr;
    orvik::SpeedButton *btnAtualizaStatus = nullptr;
    QGroupBox *GroupMotivoContingencia = nullptr;
    orvik::TComboBox *comboMotivoContingencia = nullptr;
    orvik::TCheckBox *chkUtilizarGerenciador = nullptr;
    orvik::TComboBox *comboImpressora = nullptr;

    // Companies that print pre-printed notes: "Operações" (the print),
    // "Cancelamento" (whole note, form only) and "Extras".
    QFrame *Pnl_Impressao = nullptr;
    QGroupBox *GroupOperacoesImpressao = nullptr;
    QGroupBox *GroupCancelamentoImpressao = nullptr;
    QGroupBox *GroupExtrasImpressao = nullptr;
    orvik::SpeedButton *btnImprimeFormulario = nullptr;
    orvik::SpeedButton *BtnCancelaIntegral = nullptr;
    orvik::SpeedButton *BtnCancelaFormulario = nullptr;
    orvik::SpeedButton *btnComprovanteFormulario = nullptr;
    orvik::SpeedButton *btnDocumentosFormulario = nullptr;

    // Works as a one-shot: its tick enables btnAtualizaStatus again and stops the timer.
    QTimer *TimerAtualizaStatus = nullptr;
    QTimer *TimerStandBy = nullptr;

    // Popped up at the cursor position by DBText4Click.
    QMenu *ppChaveAcesso = nullptr;
    orvik::MenuItem *CopiarChaveAcesso1 = nullptr;
};

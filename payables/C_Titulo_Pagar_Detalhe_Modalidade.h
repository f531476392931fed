#pragma once
// The visual class of the payment instruction editor ("Modalidade de
// Pagamento"): the paying bank over one tab per paying bank. Its controls are
// bound to the title editor's instruction query (DS_Titulo_Modalidade); its
// logic is TF_Titulo_Pagar_Detalhe_Modalidade.
#include "framework/ui/U_DetailGrid2.h"

class QLabel;
class QGroupBox;
class QSerialPort;
class QTabWidget;

namespace orvik {
class DataSource;
class FormKit;
class Query;
class TcxGrid;
class TcxGridTableView;
class TComDataPacket;
class TComLed;
class TComPort;
class TDBCheckBox;
class TDBComboBox;
class TDBDateEdit;
class TDBLookupComboBox;
class TDBEdit;
class TDBMemo;
class TDBRadioGroup;
class TDBText;
class TEdit;
class TRadioGroup;
} // namespace orvik

// The controls of one paying bank's tab; what a bank does not have stays null.
// Above the tab's pages stand its payment-form list and the beneficiary's
// name panel and data panel (person type, CPF or CNPJ, bank, branch, account).
struct AbaBancoModalidade {
    int Banco = 0;
    QWidget *Tab = nullptr;
    orvik::TDBComboBox *FormaLancamento = nullptr;   // bound to DESCRICAO_MODALIDADE
    // Banrisul, Safra, Sofisa and Sicoob: the bank's forms from the database
    // (bound to MODALIDADE_PAGAMENTO), and the database lists of the credit page.
    orvik::TDBLookupComboBox *ListaModalidade = nullptr;
    orvik::TDBLookupComboBox *ListaFinalidadeDoc = nullptr, *ListaCompTipoServico = nullptr,
                             *ListaFinalidadeTed = nullptr;
    // Safra: the document type and the occurrence of the credit and boleto pages.
    orvik::TDBRadioGroup *TipoDocumentoSafra = nullptr, *OcorrenciaSafra = nullptr;
    orvik::TDBRadioGroup *TipoDocumentoSafraDUP = nullptr, *OcorrenciaSafraDUP = nullptr;
    // The bills page's FGTS box and fields (Banrisul, Sofisa, Sicoob).
    orvik::TDBCheckBox *PagamentoFGTSContas = nullptr;
    QWidget *PanelNome = nullptr;
    QWidget *PanelDados = nullptr;
    orvik::TDBEdit *RazaoSocial = nullptr;
    orvik::TDBRadioGroup *TipoPessoa = nullptr;
    orvik::TDBEdit *Documento = nullptr;
    orvik::TDBEdit *BancoFornecedor = nullptr;
    orvik::SpeedButton *PesquisaBancoFornecedor = nullptr;
    orvik::TDBText *NomeBancoFornecedor = nullptr;
    orvik::TDBEdit *Agencia = nullptr, *DigitoAgencia = nullptr, *Conta = nullptr, *DigitoConta = nullptr;
    QLabel *LabelAgencia = nullptr, *LabelConta = nullptr;

    QTabWidget *Paginas = nullptr;
    // Current-account credit: the service type, the account type and the clearing channel.
    QWidget *CC = nullptr;
    QWidget *PanelTipoServico = nullptr;
    orvik::TDBRadioGroup *TipoServico = nullptr;   // FINALIDADE_DOC
    QWidget *PanelTipoConta = nullptr;
    orvik::TDBRadioGroup *TipoConta = nullptr;
    QWidget *PanelCompensacao = nullptr;
    orvik::TDBRadioGroup *Compensacao = nullptr;   // CODIGO_COMPENSACAO
    // Boleto payment: the code, its layout, its bar-code type and the boleto field grid.
    QWidget *DUP = nullptr;
    orvik::TRadioGroup *TipoLayout = nullptr;   // "Código de Barra" 0, "Linha Digitável" 1; not stored
    QLabel *LabelCodigo = nullptr;
    orvik::TEdit *CodigoBarra = nullptr;
    orvik::SpeedButton *LimpaCodigo = nullptr;
    orvik::TDBEdit *BancoBoleto = nullptr;      // the boleto's bank
    orvik::SpeedButton *PesquisaBancoBoleto = nullptr;
    QLabel *NomeBancoBoleto = nullptr;
    orvik::SpeedButton *CadastrarBancosBoleto = nullptr;
    orvik::TDBEdit *TipoCodBar = nullptr;
    orvik::SpeedButton *PesquisaTipoCodBar = nullptr;
    QLabel *DescricaoTipoCodBar = nullptr;
    orvik::TcxGrid *GradeBoleto = nullptr;
    orvik::TcxGridTableView *TV_GradeBoleto = nullptr;
    orvik::TDBDateEdit *VencimentoBoleto = nullptr, *PagamentoBoleto = nullptr;
    orvik::TDBRadioGroup *TipoServicoDUP = nullptr;
    orvik::TDBCheckBox *PagamentoFGTS = nullptr;
    QWidget *PanelPagador = nullptr;   // Itaú: payer and drawer
    // Taxes without barcode.
    QWidget *TRIB = nullptr;
    QWidget *PanelExercicio = nullptr, *PanelParcela = nullptr, *PanelReceita = nullptr,
            *PanelOutrasEntidades = nullptr, *PanelInscricao = nullptr, *PanelDividaAtiva = nullptr,
            *PanelHonorario = nullptr, *PanelCodigoPagamento = nullptr, *PanelReferencia = nullptr,
            *PanelTipoServicoTributo = nullptr, *PanelFGTS = nullptr, *PanelTipoDocumento = nullptr;
    QLabel *LabelExercicio = nullptr;
    orvik::TDBEdit *Referencia = nullptr;
    orvik::TDBEdit *CodigoPagamento = nullptr;
    orvik::SpeedButton *PesquisaCodigoPagamento = nullptr;
    orvik::TDBRadioGroup *TipoServicoTributo = nullptr;
    // Unibanco: the GPS code and document type picked from the editor's list.
    orvik::TDBEdit *CodigoReceita = nullptr, *TipoDocumento = nullptr;
    orvik::SpeedButton *PesquisaCodigoReceita = nullptr, *PesquisaTipoDocumento = nullptr;
    // Vehicle taxes.
    QWidget *IPVA = nullptr;
    QWidget *PanelParcelaIPVA = nullptr;
    // Bills and taxes with barcode: the barcode or the four blocks of its line.
    QWidget *CTCB = nullptr;
    orvik::TRadioGroup *TipoLayoutContas = nullptr;
    orvik::TDBEdit *CodBarContas = nullptr;
    orvik::SpeedButton *LimpaCodBarContas = nullptr;
    orvik::TDBEdit *Bloco[4] = {};
    orvik::SpeedButton *LimpaBlocos = nullptr;
    orvik::TDBDateEdit *VencimentoContas = nullptr;
    orvik::TDBEdit *ValorContas = nullptr;
    // PIX.
    QWidget *PIX = nullptr;
    orvik::TDBRadioGroup *TipoChave = nullptr;     // Banrisul: its PIX panel's
    orvik::TDBEdit *ChavePix = nullptr;
    orvik::TDBRadioGroup *TipoContaPix = nullptr;
    orvik::TDBMemo *QRCode = nullptr;
    orvik::TDBRadioGroup *TipoServicoPix = nullptr;
};

class TCF_Titulo_Pagar_Detalhe_Modalidade : public TF_DetailGrid2 {
    Q_OBJECT
public:
    TCF_Titulo_Pagar_Detalhe_Modalidade(QWidget *owner, orvik::DataSource *instrucoes);

    orvik::DataSource *DS_Titulo_Modalidade;
    // The station's reader parameters (company, station).
    orvik::Query *Q_ParametroPerifericos = nullptr;
    // The serial barcode reader (9600 until the station's parameters say otherwise).
    orvik::TComPort *ComPortLeitor = nullptr;
    // Its packets, cut at CR LF.
    orvik::TComDataPacket *ComDataPacketLeitor = nullptr;

    orvik::SpeedButton *B_AtualizaCadForn = nullptr;
    orvik::SpeedButton *B_Leitor = nullptr;
    // The reader's lamps on the boleto and bill pages, lit while its port is
    // open, and the labels that say so.
    orvik::TComLed *ComLed1 = nullptr;    // Bradesco PAGFOR "Título de Terceiro"
    orvik::TComLed *ComLed2 = nullptr;    // HSBC boleto
    orvik::TComLed *ComLed3 = nullptr;    // Banco do Brasil boleto
    orvik::TComLed *ComLed4 = nullptr;    // Banco Real boleto
    orvik::TComLed *ComLed5 = nullptr;    // Unibanco boleto
    orvik::TComLed *ComLed6 = nullptr;    // CitiBank boleto
    orvik::TComLed *ComLed7 = nullptr;    // Itaú boleto
    orvik::TComLed *ComLed8 = nullptr;    // Santander boleto
    orvik::TComLed *ComLed9 = nullptr;    // Bradesco "CNAB 240" boleto
    orvik::TComLed *ComLed10 = nullptr;   // Bradesco "CNAB 240" bills
    orvik::TComLed *ComLed11 = nullptr;   // Santander bills
    orvik::TComLed *ComLed12 = nullptr;   // Sofisa boleto
    orvik::TComLed *ComLed13 = nullptr;   // Banrisul boleto
    orvik::TComLed *ComLed14 = nullptr;   // Safra boleto
    orvik::TComLed *ComLedSicoob = nullptr, *ComLedCtoSicoob = nullptr;   // SICOOB boleto and bills
    QLabel *lblCodBarBrd = nullptr, *lblCodBarHSBC = nullptr, *lblCodBarBrasil = nullptr, *lblCodBarraReal = nullptr,
           *lblCodBarraUnb = nullptr, *lblCodBarraCtb = nullptr, *lblCodBarraItau = nullptr,
           *lblCodBarraSantander = nullptr, *LblCodBarSicoob = nullptr, *LblCodBarCtoSicoob = nullptr,
           *lblSofisaLeitorCodBarraDesativado = nullptr, *lblBanrisulLeitorCodBarraDesativado = nullptr,
           *lblSafraLeitorCodBarraDesativado = nullptr;

    // The paying bank and the instruction's amount and payment form.
    QFrame *Panel_Banco = nullptr;
    orvik::TDBEdit *DBEdit2 = nullptr;
    orvik::SpeedButton *b_PesquisaBanco = nullptr;
    orvik::SpeedButton *B_CadastrarBancos = nullptr;
    orvik::TDBText *DBText_Banco = nullptr;
    orvik::TDBEdit *DBEdit_Valor = nullptr;
    orvik::TDBEdit *DBEdit_Modalidade = nullptr;
    orvik::TDBEdit *DBEdit_DescricaoModalidade = nullptr;

    // One tab per paying bank; 237 has two (PAGFOR and "CNAB 240").
    QTabWidget *PageControl1 = nullptr;
    QWidget *TabBrasil = nullptr;
    QWidget *TabSantander = nullptr;
    QWidget *TabBanrisul = nullptr;
    QWidget *TabBradesco = nullptr;
    QWidget *TabBradesco240 = nullptr;
    QWidget *TabItau = nullptr;
    QWidget *TabReal = nullptr;
    QWidget *TabHSBC = nullptr;
    QWidget *TabUnibanco = nullptr;
    QWidget *TabSafra = nullptr;
    QWidget *TabSofisa = nullptr;
    QWidget *TabCitiBank = nullptr;
    QWidget *TabSicoob = nullptr;

    // The banks' tabs with their pages (Bradesco's PAGFOR tab has its own below).
    AbaBancoModalidade Brasil, Santander, Banrisul, Bradesco240, Itau, Real, Unibanco, Safra, Sofisa, CitiBank,
        Sicoob;

    // Bradesco, PAGFOR layout: its list and five pages.
    orvik::TDBComboBox *DBComboBox1 = nullptr;
    QTabWidget *PageControlBradesco = nullptr;
    QWidget *TabBradescoCC = nullptr, *TabBradescoDOC = nullptr, *TabBradescoTitulo = nullptr,
            *TabBradescoChequeOP = nullptr, *TabBradescoDDA = nullptr;
    QWidget *PanelTipoDocumentoBradesco = nullptr, *PanelHoraConsultaSaldo = nullptr, *PanelDDA = nullptr;
    orvik::TDBEdit *edtInstrucaoBradesco = nullptr;
    orvik::TDBRadioGroup *rgTipoDocTed = nullptr;          // CAMPO_LIVRE: "C" other holder, "D" same holder
    orvik::TDBRadioGroup *rgFinalidadeDoc = nullptr;       // the full purpose list
    orvik::TDBRadioGroup *rgFinalidadeDocMesmo = nullptr;  // the short one of the same holder
    orvik::TDBRadioGroup *rgTipoContaBradesco = nullptr;
    orvik::TEdit *ed_Codigo_Barra = nullptr;
    orvik::SpeedButton *btnLimpaCodigoBarraBradesco = nullptr;
    orvik::TRadioGroup *rg_Linha_Barra = nullptr;
    QLabel *lblCodigoBarraBradesco = nullptr;
    orvik::TDBEdit *edtBancoBoletoBradesco = nullptr;
    orvik::SpeedButton *btnPesquisaBancoBoletoBradesco = nullptr;
    QLabel *lblBancoBoletoBradesco = nullptr;
    orvik::SpeedButton *btnCadastrarBancosBradesco = nullptr;
    orvik::TDBEdit *edtTipoCodBarBradesco = nullptr;
    orvik::SpeedButton *btnTipoCodBarBradesco = nullptr;
    QLabel *lblTipoCodBarBradesco = nullptr;
    orvik::TcxGrid *GradeBoletoBradesco = nullptr;
    orvik::TcxGridTableView *TV_GradeBoletoBradesco = nullptr;
    orvik::TDBEdit *edtBancoFornecedorBradesco = nullptr;

    // HSBC: its list and two pages.
    orvik::TDBComboBox *DBComboBox2 = nullptr;
    QTabWidget *PageControlHSBC = nullptr;
    QWidget *TabHSBC1 = nullptr, *TabHSBC2 = nullptr;
    orvik::TDBEdit *edtAgenciaHSBC = nullptr, *edtDigitoAgenciaHSBC = nullptr, *edtContaHSBC = nullptr,
                   *edtDigitoContaHSBC = nullptr, *edtBancoFornecedorHSBC = nullptr, *edtBancoFornecedorHSBC2 = nullptr;
    orvik::TDBRadioGroup *rgFinalidadeHSBC = nullptr;
    QWidget *PanelINSSHSBC = nullptr;
    orvik::TEdit *edtCodBarHSBC = nullptr;
    orvik::SpeedButton *btnLimpaCodBarHSBC = nullptr;
    orvik::TRadioGroup *rgTipoLayoutHSBC = nullptr;
    QLabel *lblCodigoBarraHSBC = nullptr;
    orvik::SpeedButton *btnPesquisaBancoFornecedorHSBC2 = nullptr;
    QLabel *lblBancoFornecedorHSBC2 = nullptr;
    orvik::TDBEdit *edtTipoCodBarHSBC = nullptr;
    orvik::SpeedButton *btnTipoCodBarHSBC = nullptr;
    QLabel *lblTipoCodBarHSBC = nullptr;
    orvik::TcxGrid *GradeBoletoHSBC = nullptr;
    orvik::TcxGridTableView *TV_GradeBoletoHSBC = nullptr;

    // Citibank's branch of an administrative cheque.
    QWidget *PanelFilialCtb = nullptr;
    orvik::TDBEdit *edtFilialCtb = nullptr;
    orvik::SpeedButton *btnFilialCtb = nullptr;
    QLabel *lblFilialCtb = nullptr;
    // Santander's observation for the electronic payment.
    QWidget *PanelObservacaoSantander = nullptr;
    // The Banrisul PIX panel (on the account payments' page), its key type and key.
    QWidget *PanelPixBanrisul = nullptr;
    orvik::TDBRadioGroup *ckb_Banrisul_tipo_chave_pix = nullptr;
    orvik::TDBEdit *edt_Banrisul_chave_pix = nullptr;

    // The database lists of Banrisul, Safra, Sofisa and Sicoob, by the row's paying bank.
    orvik::Query *Q_ModalidadePagto = nullptr, *Q_FinalidadeDocPagto = nullptr, *Q_CompTipoServicoPagto = nullptr,
                 *Q_FinalidadeTedPagto = nullptr;
    orvik::DataSource *DS_ModalidadePagto = nullptr, *DS_FinalidadeDocPagto = nullptr,
                      *DS_CompTipoServicoPagto = nullptr, *DS_FinalidadeTedPagto = nullptr;
    // The boleto field grid (label, value, target column), in memory.
    orvik::Query *Q_Grid = nullptr;
    orvik::DataSource *DS_Grid = nullptr;
    // The company of the title (payer of the Itaú tab).
    orvik::Query *Q_EmpresaLocal = nullptr;

private:
    // One bank tab with the pages it has.
    struct Molde;
    void montaAba(orvik::FormKit &kit, AbaBancoModalidade &aba, const Molde &molde);
    void montaBradescoPagfor(orvik::FormKit &kit);
    void montaHSBC(orvik::FormKit &kit);
};

#pragma once
// TF_eDoc: the e-document manager window. One class, its source split by
// concern: the frame (entries, tabs, selection, log, buttons) in U_eDoc.cpp,
// the manager client's window side (set-up, status, emission modes) in
// U_eDoc_Modos.cpp, the EPEC control and mode guards in U_eDoc_EPEC.cpp, and
// the small services and checks the families share in U_eDoc_Servicos.cpp.
// Each document family owns a tab, its list query, its selection and its
// operations; the common buttons act on the family on screen.
#include "edoc/ClienteEdoc.h"
#include "edoc/ManagerEdoc.h"
#include "edoc/cte/U_eDoc_CTe.h"
#include "edoc/nfse/U_eDoc_NFSe.h"
#include "edoc/mdfe/U_eDoc_MDFe.h"
#include "edoc/pdv/U_eDoc_PDV.h"
#include "edoc/dialogs/ManagerCancelamento.h"
#include "edoc/window/C_eDoc.h"

#include <QDate>
#include <QDateTime>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <functional>
#include <initializer_list>
#include <map>
#include <memory>
#include <optional>
#include <vector>

namespace orvik::report {
class ImageItem;
class Report;
}

class QComboBox;

// Records of the window (fields in the design's order).
struct TNFe {
    int id_nota = 0;
    QStringList NFe;          // TX2 lines of the document
    QString chave_acesso;
    QString descricaoFormaEmissao;
    QString situacao;
    QString descricao_situacao;
};
struct TCTe {
    int id_cte = 0;
    QStringList CTe;
    QString chave_acesso;
    QString descricaoFormaEmissao;
    QString situacao;
    QString descricao_situacao;
};
struct TMDFe {
    int id_mdfe = 0;
    QStringList MDFe;
    QString chave_acesso;
    QString descricaoFormaEmissao;
    QString situacao;
    QString descricao_situacao;
    QString retorno_completo;
};

namespace orvik {
class Query;
}

class TF_eDoc : public TCF_eDoc, public orvik::edoc::TManagerEdoc, public TeDocPDV,
                public TeDocCTe, public TeDocNFSe, public TeDocMDFe {
    Q_OBJECT
    friend class TeDocNFSe;

public:
    explicit TF_eDoc(QWidget *owner = nullptr);
    ~TF_eDoc() override;

    // Window state.
    orvik::edoc::ClienteEdoc Cliente;   // ServerURL, delimitador, the HTTP requests
    bool FSemControle = false;
    bool utilizaSistemaMonitoramento = false;
    bool utilizaIntegracaoSafeTrace = false;
    bool V_ValidaSigSifApuracaoFechamentoAbate = false;
    bool V_ExistGuiaRecolhimento = false;
    bool vPermiteContigenciaFSDA = true;
    int V_QtdeReentradaSelecionado = 0;
    int v_sequencial_romaneio_selecionado = 0;
    int v_id_viagem_romaneio = 0;
    int v_sequencial_romaneio_viagem = 0;
    int FcontrolaExibicaoMSGExpedicao = 0;
    QString sql_impressao_duplicata;
    QString FSQLPlugBoleto;
    int vParametroDataFaturamento = 0;
    QString vDataFaturamento;
    // Names the opener: "Ex_F_Nota_Entrada_Novo" switches gerenciarNFe to the
    // received-document view.
    QString vIdentificador;
    double vCodigoEmpresa = 0;
    TTipoConexao FtipoConexao = tcBDE;
    TOrigemEnvio_Log fOrigemEnvioNota = oeGerenciadoreDOC;

    // Entries: each shows the window modally.
    TNFe gerenciarNFe(int id_nota_fiscal);
    void gerenciarOrdemCompra(int id_ordem_compra);
    void gerenciarRomaneio();

    // The window's side read by the dialogs, the boleto engine and the hub.
    bool Showing() const override { return isVisible(); }
    bool TabSheetNFeVisible() const override;
    bool TabSheetNFSeVisible() const override;
    bool TabSheetRomaneioVisible() const override;
    void exibirLog(const QString &texto, const QColor &cor) override;

    orvik::Query *selecionarNFe();
    orvik::Query *retornaQueryAtiva();
    orvik::TcxGridTableView *gridAtiva(orvik::TcxGridTableView *view);
    void habilitarBotoes(bool habilitar, bool manterExtras);
    // The company of every parameter lookup: that of the active list.
    double empresaAtiva();

    virtual void b_SelecionarTodosClick(QObject *Sender);
    virtual void b_DesmarcarTodosClick(QObject *Sender);
    virtual void b_InverterSelecaoClick(QObject *Sender);
    virtual void Q_NFeAfterOpen(orvik::Query &q);
    virtual void Q_RomaneioAfterOpen(orvik::Query &q);
    void FormCreate(QObject *Sender) override;
    void FormShow(QObject *Sender) override;
    void FormDestroy(QObject *Sender) override;
    virtual void TimerAtualizaStatusTimer();
    virtual void btnInutilizaClick(QObject *Sender);
    virtual void btnAtualizaStatusClick(QObject *Sender);

    // Manager client, window side.
    void configurarParametrosEDoc(const QVariant &cnpj);
    void consultarStatusNFe();
    TFormaEmissao retornaFormaEmissao();
    QString retornaMotivoContingencia();
    void carregarMotivosContingencia(const QString &texto);
    void setarFormaEmissaoNFe(int id_nota, int codigo, const QString &motivo);
    void setarFormaEmissaoSelecionada(TNFe &nfe);
    void alterarModoNFe(const QString &modo);
    void validarModo(const QString &retorno);
    virtual void comboModoChange(QObject *Sender);
    virtual void comboModoCloseUp(QObject *Sender);

    // EPEC control and mode guards.
    void HabilitarControleContingenciaEPEC(bool Habilitar);
    virtual void TimerStandByTimer();
    void TrataIndicadoresContingencia(const TFormaEmissao &Forma_Emissao);
    bool permiteContingenciaFSDA(double codigo_empresa);
    void desabilitarItemCombo(QComboBox *combo, int indice, bool desabilitar);
    void retornarNumeroAutomatico(const QString &familia, QString &valor);
    virtual void btnContingenciaClick(QObject *Sender);

    // Small services shared by the families.
    bool verificaCertificadoVencido(const QString &resposta);
    void exibirFalhaComunicacao(bool mostrar, const QString &texto);
    void gravarTX2NFe(const TNFe &nfe);
    QString extrairXMLProcessado(const QString &resposta);
    QString retornaModoCTe();
    void incluirDestinatariosEmailCTe(TCTe &cte);
    double retornaEmpresaNota(double id_nota_fiscal);
    double retornaEmpresaCupom(double id_cupom);
    double retornaCategoriaCupom(double id_cupom);
    QString retornaCNPJIntermediadorNota(double id_nota_fiscal);
    QString retornaCNPJIntermediadorCategoriaPDV(double categoria);
    QString retornaPerfilCategoriaNota(double id_nota_fiscal);
    QString retornaPerfilCategoriaPDV(double categoria);
    double ctePossuiDocumentoForaSistema(double id_cte);
    static void escreverCamposTX2FireDAC(QStringList &tx2, orvik::Query &q);

    // The TX2 writer and the pieces of the NF-e document. Every stored value
    // goes through linhaTX2 (JuntaLinhas): its own line breaks must not open
    // a line of the document.
    static void gerarTX2Campos(QStringList &lista, orvik::Query &q);
    static QString linhaTX2(const QString &campo, const QString &valor);
    double gerarNumeroLote(QStringList &lista);
    void validarCategoriaNotaEntrada(double id_nota);
    // The family on screen (MDF-e, CT-e, NFS-e, else NF-e) and the dispatch of
    // the common buttons to it; the families built later assign their operations.
    enum class FamiliaEdoc { MDFe, CTe, NFSe, NFe };
    struct OperacoesFamilia {
        std::function<void()> enviar, resolver, status, alterarModo;
        // "Cancela", "Reenvia Email", "Exporta XML" of the family's selection.
        std::function<void()> cancelar, reenviarEmail, exportarXml;
        std::function<void(const QString &chave, TRetornoManager &retorno, double id)> consultar;
    };
    OperacoesFamilia opNFe, opCTe, opMDFe, opNFSe;
    static OperacoesFamilia operacoesNaoDisponiveis(const char *familia);
    void iniciarFamilias();
    FamiliaEdoc familiaAtiva(bool cteAntesDeMDFe = false);
    bool abaCTeAtiva();
    OperacoesFamilia &operacoes(FamiliaEdoc familia);
    void enviarFacade();
    void resolverFacade();
    void atualizarStatusFacade();
    void alterarModoFacade();
    void consultarFacade(const QString &chave, TRetornoManager &retorno, double id);
    void acaoComBotoes(const QString &semControle, const std::function<void()> &acao);
    virtual void btnEnviaClick(QObject *Sender);
    virtual void btnResolveClick(QObject *Sender);
    // Queues the expedition file for one recipient as a process-7 e-mail with
    // the file attached (the key is the note's id as text); without the
    // company's template only a red line.
    void gerarNotificacaoExpedicao(const QString &arquivo, const QString &destinatario, const QString &chave,
                                   const QString &documento, double codigo_empresa);
    bool vExisteAutoTexto = false;
    // The expedition file of the sent load notes (edoc/vendas installs it).
    std::function<void(orvik::Query &notas)> gerarArquivoExpedicao;

    // NF-e life cycle: selection checks ("E" send, "R" resolve), the batch send
    // and its consult, the single re-send, the resolve, the discard and the
    // state writes of each result.
    bool verificaSelecaoEnvioNFe(const QString &operacao);
    void gerenciaEnvioNFe(orvik::Query &notas);
    void enviarLoteNFe(orvik::Query &notas, TRetornoManager &retorno);
    void reenviarNFeIgnorandoModo(int id, const QString &chave, TRetornoManager &retorno);
    void resolverNFeFacade(orvik::Query &notas);
    TRetornoManager resolverNFe(int id, const QString &chave);
    void descartarNFe(const QString &chave);
    void atualizarSituacaoNFe(const TRetornoManager &retorno, bool permiteReenvio);
    void exibirRetornoNFe(const TRetornoManager &retorno, const QString &familia);
    void remarcarSelecaoNFe(orvik::Query &notas);
    void setarNFeEmProcessamento(int id);
    void setarNFeAutorizada(const TRetornoManager &retorno);
    void setarXmlNFe(const TRetornoManager &retorno);
    void setarNFeEmDigitacao(int id);
    void setarNFeDenegada(int id);
    void validarRegraTransportadora(int id);
    // Steps of the send and resolve built with the sales hooks, the boleto step
    // and the cancellation (nothing until then).
    std::function<void(orvik::Query &notas)> antesEnvioRomaneio;
    std::function<void(orvik::Query &notas)> aposEnvioRomaneio;
    std::function<void(orvik::Query &notas)> gerarBoletosNotas;
    std::function<void(orvik::Query &notas)> aposEnvioMonitoramento;
    std::function<void(orvik::Query &notas)> aposResolverNFe;
    std::function<void(const TRetornoManager &retorno)> setarSituacaoNFeCancelada;

    // NF-e cancellation, e-mail resend and XML export (U_eDoc_Cancelamento.cpp):
    // the buttons' dispatchers for the families built so far, the dialog's
    // hand-over (dadosCancelamento, into the cancellation run's data above),
    // the selection checks and the loops.
    QString vSelecaoPossuiSaida = QStringLiteral("0");
    QString vMensagemRetorno;
    void dadosCancelamento(const QString &justificativa, const QString &motivo, int reimprime,
                           int id_recepcao_produto, int sequencial_pedido_destino, bool cancelamento_nota);
    // What the cancellation dialog takes from the window.
    ManagerCancelamento managerCancelamento();
    // The note to cancel (CHAVE_ACESSO, ID_NOTA_FISCAL, NUMERO_DOCUMENTO, SERIE,
    // SITUACAO, JUSTIFICATIVA_CANCELAMENTO, DATA_EMISSAO, DATA_CANCELAMENTO_NFE),
    // opened for `id`.
    orvik::Query &abrirCancelamento(double id);
    orvik::Query *Q_cancelamento = nullptr;
    bool verificaSelecaoCancelamento(orvik::Query &notas);
    void gerenciaCancelamento(orvik::Query &notas);
    void cancelarNFe(const QString &chave, double id);
    void validaRetornoCancelamento(const QString &retorno, const QString &chave, TRetornoManager &resultado, double id);
    // Records a cancelled note: its cancellation XML, the database-side
    // cancellation and the note's state, protocol and date (date text
    // "dd/MM/yyyy HH:mm:ss").
    void setarSituacaoNFeCanceladaNota(const QString &chave, const QString &protocolo, const QString &data, double id);
    QString buscarXmlCancelamentoNFe(const QString &chave);
    // Only authorised or cancelled documents may be mailed or exported: from
    // the query's current row, the refused numbers between `inicio` and `fim`,
    // or `vazio` when there is no row; false after the warning.
    static bool selecaoAutorizadasOuCanceladas(orvik::Query &notas, const QString &inicio, const QString &fim,
                                               const QString &vazio);
    bool verificaSelecaoReenviarEmail(orvik::Query &notas);
    void gerenciaReenvioemails(orvik::Query &notas);
    void enviarEmailNFe(const QString &chave, const QString &nome, const QString &numero, double id_entidade);
    bool verificaSelecaoExportaXml(orvik::Query &notas);
    void gerenciaExportacao(orvik::Query &notas, const QString &pasta);
    void exportarXmlNFe(const QString &chave, const QString &pasta, double id);
    void iniciarCancelamento();
    virtual void btnCancelaClick(QObject *Sender);
    virtual void btnReenviaClick(QObject *Sender);
    virtual void btnExportaClick(QObject *Sender);
    void cancelarFacade();
    void reenviarEmailFacade();
    void exportarXmlFacade();
    // The NF-e (and NFS-e) side of the first two above; the export of any family's selection.
    void cancelarNotasFacade();
    void reenviarEmailNotasFacade();
    void exportarXmlDaFamilia(FamiliaEdoc familia);
    // The DANFE conference report (U_eDoc_Conferencia.cpp) of the notes under
    // scratch key 5, its three title captions set by the caller; iniciarConferencias
    // gives it to conferenciaNFe.
    static const char *const kSqlDanfeConferencia;
    static const char *const kSqlDanfeConferenciaItem;
    static const char *const kSqlDanfeConferenciaFatura;
    static std::unique_ptr<orvik::report::Report> relatorioDanfeConferencia(orvik::Query &notas, orvik::Query &itens,
                                                                            orvik::Query &faturas,
                                                                            const QStringList &titulos);
    // The NFS-e conference report: the service notes under scratch key 5 with
    // the same item and invoice sub-queries as the DANFE's, without captions.
    static const char *const kSqlDanfeConferenciaNFSe;
    static std::unique_ptr<orvik::report::Report> relatorioNFSeConferencia(orvik::Query &notas, orvik::Query &itens,
                                                                           orvik::Query &faturas);
    // The DACTE conference (manual false: the CT-e under key 5) and the bill
    // typed by hand (manual true: key 25), one page per CT-e, with its
    // documents, service components (the tariff row only on the bill typed by
    // hand) and vehicles (U_eDoc_ConferenciaCTe.cpp).
    static QString sqlDacteConferencia();
    static const char *const kSqlDocDacte;
    static const char *const kSqlServicoDacte;
    static const char *const kSqlDacteTransportador;
    static std::unique_ptr<orvik::report::Report> relatorioDacteConferencia(orvik::Query &ctes,
                                                                            orvik::Query &documentos,
                                                                            orvik::Query &servicos,
                                                                            orvik::Query &veiculos, bool manual);
    void iniciarConferencias();
    // Delivery receipts and the stub list of the selected notes (U_eDoc_Comprovantes.cpp).
    static const char *const kSqlComprovanteQuebra;
    static const char *const kSqlComprovante;
    static const char *const kSqlComprovanteTotal;
    static const char *const kSqlComprovanteTitulos;
    static const char *const kSqlCanhotos;
    // Each block of `linhasPorBloco` item lines is laid out in the same height.
    static std::unique_ptr<orvik::report::Report> relatorioComprovante(orvik::Query &quebras, orvik::Query &itens,
                                                                       orvik::Query &totais, orvik::Query &titulos,
                                                                       int linhasPorBloco);
    static std::unique_ptr<orvik::report::Report> relatorioCanhotos(orvik::Query &canhotos);
    void imprimeComprovante(int linhas, bool visualiza);
    void imprimeRelacaoCanhotos(bool visualiza);
    bool verificaSelecaoComprovante(orvik::Query &notas);
    virtual void btnComprovanteClick(QObject *Sender);
    // The user's print preferences (U_eDoc_Preferencias.cpp): read at show,
    // stored at close.
    void iniciarPreferenciasImpressao();
    void carregarPreferenciasUsuario();
    void CheckUtilizaImpressaoEdocClick();
    void ComboBoxImpressorasCloseUp();
    void gravarPreferenciasImpressao();
    void FormClose(QObject *Sender, TCloseAction &Action) override;
    QVariant m_entidadePreferencias;
    QVariant m_idPreferencias;
    QString m_impressoraPreferida;
    // Notes on pre-printed paper, for companies without NF-e (U_eDoc_Formulario.cpp):
    // the panel's print of the selected notes with their categories' layouts,
    // the "Integral" (0) and "Formulário" (1) cancellations through the
    // cancellation flow, which cancels each printed note on the database side
    // (cancelarNotaFormulario), and the panel's buttons.
    void iniciarFormulario();
    virtual void btnImprimeNotaClick(QObject *Sender);
    virtual void BtnCancelaIntegralClick(QObject *Sender);
    virtual void BtnCancelaFormularioClick(QObject *Sender);
    void imprimirNotasFormulario();
    void cancelarImpressao(int pImprime);
    void habilitaControlesImpressao(bool habilitar, bool habilitarCasoException);
    // The cancellation dialog's `imprime` of the run (1: the form only).
    int vImprimeCancelamento = 0;
    // The note and items a layout prints (parameter ID_NOTA_FISCAL).
    orvik::Query *Q_NotaFiscal = nullptr;
    orvik::Query *Q_ItemNota = nullptr;
    // One note's report to the user's preferred printer (tests take its pages).
    std::function<void(orvik::report::Report &relatorio)> imprimeRelatorioFormulario;
    // Steps of later work: the description of the active manifest that lists
    // the note (empty: none), the pre-printed note's cancellation, the card
    // billing cancellation, the MDF-e export of a row.
    std::function<QString(double id_nota_fiscal)> possuiMDFeAtivo = [](double) { return QString(); };
    std::function<void(double id_nota_fiscal)> cancelarNotaFormulario;
    std::function<void(double id_nota_fiscal)> cancelarFaturamentoSupplierPay = [](double) {};
    // The trip cancellation of the loads of cancelled notes (companies that
    // follow their trucks).
    std::function<void()> cancelarXMLViagemMonitoramento;
    std::function<void(orvik::Query &linha, const QString &pasta)> exportarXMLMDFe;

    // The NF-e document of the record's note into its NFe lines (raises on a
    // refusal; a card code refused before its start date puts the note back to
    // D and stops silently); the text is stored in ARQUIVO_TX2.
    void gerarTX2NFe(TNFe &nfe);
    void gerarTX2NotasReferenciadas(QStringList &tx2, double id_nota);
    void gerarTX2Cobranca(QStringList &tx2, double id_nota);
    void gerarTX2Exportacao(QStringList &tx2, double id_nota, bool layoutVersao3);
    void gerarTX2ObservacaoContribuinte(QStringList &tx2, double id_nota);
    void gerarTX2AutorizadosXml(QStringList &tx2, double id_nota);
    // The item groups of a note (import declaration and additions, indirect
    // export, drawback acts, fuel origins), read once and written per item.
    struct GruposItensNFe {
        std::map<double, std::vector<QStringList>> di, adicoes, exportacaoIndireta, origemCombustivel, exportacao;
        std::map<double, QString> drawback;
    };
    static GruposItensNFe gruposItensNFe(double id_nota);
    void gerarTX2DeclaracaoImportacao(QStringList &tx2, const GruposItensNFe &grupos, double id_item_nota);
    void gerarTX2Adicoes(QStringList &tx2, const GruposItensNFe &grupos, double id_item_nota);
    void gerarTX2ExportacaoIndireta(QStringList &tx2, const GruposItensNFe &grupos, double id_item_nota);
    void gerarTX2OrigemCombustivel(QStringList &tx2, const GruposItensNFe &grupos, double id_item_nota);
    // The export data of the note's items (Q_TagsNFeItemExportacao, read once per note) and an item's first line.
    void lerExportacaoItensNFe(GruposItensNFe &grupos, double id_nota);
    void incluirExportacaoItemNFe(QStringList &tx2, const GruposItensNFe &grupos, double id_item_nota);
    void gerarTX2Itens(QStringList &tx2, double id_nota, bool layoutVersao3);
    void gerarTX2Pagamentos(TNFe &nfe, const QString &ambiente);
    // SHA-1 (hex) of the technical responsible's CSRT followed by the note's
    // key, when the company sends it; empty otherwise.
    QString hashCSRT(double id_nota);
    // The same hash of a row of `tabela` (its key column `campoId`), with the
    // key given or, when empty, the row's own.
    static QString hashCSRTDocumento(const char *tabela, const char *campoId, double id, const QString &chave_acesso);
    bool notaTecnicaNFeVigente(const QString &nota, double versao, double id_nota, const QString &ambiente);
    // The note's company, model and the server's time, read once for the document being written (inside
    // gerarTX2NFe) instead of once per technical-note check.
    struct FatosNotaTX2 {
        double id_nota = -1;
        double empresa = 0;
        QString modelo;
        QDateTime agora;
        std::map<QString, QDateTime> vigencias;
    };
    FatosNotaTX2 &fatosNotaTX2(double id_nota);
    QDateTime vigenciaNotaTecnicaNFe(const QString &nota, double versao, double id_nota, const QString &ambiente);
    void anteciparVigenciasNFe(double id_nota, const QString &ambiente,
                               std::initializer_list<std::pair<const char *, double>> notas);
    QString letraAmbiente() const;
    bool layoutVersao3(double id_nota);
    void voltarNotaDigitacao(double id_nota);
    void gerarTX2EmailNFe(TNFe &nfe);
    void gerarTX2EmailNFSe(TNFe &nfse);
    QString retornaModeloNFe(double id_nota);
    QString retornaModeloCupom(double id_cupom);
    double retornaTipoDocumentoNFe(double id_nota);
    QDateTime retornaVigenciaNotaTecnica(const QString &nota, const QString &modelo, const QString &ambiente,
                                         double versao, double empresa);
    bool notaTecnicaVigente(const QString &nota, double versao, double id_mdfe);
    bool notaTecnica2021001Vigente(double id_mdfe);
    // The card-brand code of a payment (TBAND_YA06).
    static QString codigoBandeira(const QString &bandeira);

    // The fuel orders of the trips of the ticked CT-e: printed on the default
    // printer, or previewed.
    static const char *const kSqlAbastecimentoViagem;
    static std::unique_ptr<orvik::report::Report> relatorioAbastecimento(orvik::Query &ordens);
    void previewAbastecimentoViagem(bool p_imprimir);

    // The carrier e-mail of the loads of the sent notes, and the load checks.
    void EnviarEmailTransportadora(orvik::Query &notas);
    // The load grid as the user sees it, into the spreadsheet file he chooses.
    virtual void btnExportaRomaneioExcelClick(QObject *Sender);
    bool VerificaBO(int AID_NFe);
    bool titulosReceberBaixados();
    bool tituloCTeRecebido(double id_cte);
    bool romaneioPossuiItensLote(double sequencial_romaneio);
    bool retornarEmpresaModeloMDFe(double id_mdfe, double &codigo_empresa, QString &modelo);
    QString impressoraEDocSelecionada();
    bool abaMDFeAtiva();
    void verificaDataFaturamento(const QString &data_faturamento, const QDate &data_saida, double codigo_empresa);
    void validarDataFaturamentoRomaneio();

    // Printing and preview: the manager prints the selected documents, or their
    // PDFs are downloaded, merged and printed or opened; then the conference
    // report of those that could not be printed. Documents received by the
    // company are exported, printed or shown from their own list.
    QString vTipo;
    QStringList sDanfes;
    void iniciarImpressao();
    void imprimeFacade();
    void previewFacade();
    void previewNFe();
    void previewNFSe();
    void previewCTe();
    bool documentoDestinadoAtivo();
    void gerenciarDocumentoDestinado(orvik::Query &documentos);
    // The manager's address of a document's PDF (GET `caminho`), downloaded
    // into the private folder as `arquivo`; raises when it is not a PDF.
    QString baixarPdfManager(const QString &caminho, const QString &arquivo);
    virtual void btnImprimeClick(QObject *Sender);
    virtual void btnPreviewClick(QObject *Sender);
    // The conference reports of the documents under scratch key 5 (NF-e,
    // NFS-e, CT-e; key 25 the CT-e typed by hand): whether they have rows, and
    // their print (tela false) or preview with the title captions.
    struct RelatorioConferencia {
        std::function<bool()> temDocumentos = [] { return false; };
        std::function<void(bool tela, const QStringList &titulos)> imprimir = [](bool, const QStringList &) {};
    };
    RelatorioConferencia conferenciaNFe, conferenciaNFSe, conferenciaCTe, conferenciaCTeManual;

    // A load's trips and CT-e: the trip tab of the load on screen, the
    // buttons of each tab, the CT-e ticked in a grid (key 1), undoing their
    // invoicing and their remarks; the refresh of a sent note, the boletos of
    // the authorised notes and the withheld ICMS-ST given back when an
    // invoicing is undone.
    void iniciarViagens();
    virtual void Q_RomaneioAfterScroll(orvik::Query &q);
    void verificaFaturamentoRomaneio(int sequencial_romaneio);
    void habilitaEdoc_Nfe_Cte(int sequencial_romaneio);
    void prepararAbaAtiva();
    void selecionarCTeAvulso();
    void selecionarCTeViagem();
    void verificaSelecaoFaturamento(orvik::Query &selecao);
    virtual void btnDesfazerFaturamentoCTeClick(QObject *Sender);
    void desfaturarCTe(double id_viagem, double id_cte);
    virtual void btnObservacoesViagemClick(QObject *Sender);
    void atualizarNumeroNota(orvik::Query &selecao);
    void gerarBoletosNotasOperacao(orvik::Query &selecao, int operacao);
    bool validaHomologacaoTitulos();
    void restaurarControleICMSST(double sequencial_nota_saida);
    virtual void Q_VerificaControleBeforeOpen(orvik::Query &q);
    // The bank remittance of the notes' account ("SM" sends the boletos from
    // here, "PM"/"PA" through the registration service) and that service;
    // "SM" and nothing until the post-send integrations assign them.
    std::function<QString(orvik::Query &selecao)> retornarTipoRemessa;
    std::function<void(orvik::Query &selecao)> incluirBoletosPlugBoleto = [](orvik::Query &) {};

    // The cancellation run's data, handed over by the cancellation dialog
    // (several documents with reader: its grid mode, each note's own reception
    // and destination order), and the database side of a cancellation: the
    // note's or CT-e's package in one unit of work on the caller's transaction.
    QString vJustificativaCancelamento;
    QString vMotivoCancelamento;
    bool vCancelamentoConfirmado = false;
    int vReimprime = 0;
    int vIdRecepcaoProduto = 0;
    int vSequencialPedidoDestino = 0;
    bool vVariosDocumentosComLeitor = false;
    void cancelarNotaBanco(double id_nota_fiscal, const QDateTime &data_cancelamento);
    void cancelarCTeBanco(double id_cte, const QString &data_cancelamento);

    // Certificate, document checks and small commands.
    void VerificaVencimentoCertificado(const QString &familia);
    bool validarTagsCTe(const QString &documento, double id_cte);
    static bool ufValida(const QString &uf);
    bool servicoParalisado(const QString &retorno);
    static void extrairProcEventoCTe(const QString &retorno, QString &evento);
    static void validarSeriePessoaFisica(int serie, bool pessoaFisica);
    void configurarImpressaoUnidadeTributada();
    bool apuracaoAbateFechada(double id_ordem_compra);
    bool excluirControleICMSSTRetido(double sequencial_nota_saida);
    QDate retornarVigenciaNotaTecnicaMDFe(const QString &codigo, const QString &versao, double id_mdfe);
    virtual void btnTermoCompromissoClick(QObject *Sender);
    void previewMDFe();
    // Before-print of the conference, voucher and NFS-e reports' logo: a visible
    // logo without picture takes the company's logo (once per report run);
    // a logo that cannot be read leaves the picture empty.
    static void carregarLogoRelatorio(orvik::report::ImageItem &logo);
    void gerenciaEnvioemailsNFSe(orvik::Query &notas);
    virtual void CopiarChaveAcesso1Click(QObject *Sender);
    virtual void DBText4Click(QObject *Sender);
    virtual void cxGridDBTViagemSelPropertiesEditValueChanged(QObject *Sender);
    virtual void cxGridDBTCTeAvulsoSelPropertiesEditValueChanged(QObject *Sender);

    // Steps of the families built elsewhere, with their interim answers.
    std::function<bool(double id_ordem_compra)> verificaGuiaRecolhimento = [](double) { return false; };
    std::function<void()> carregarPreferenciasImpressao = [] {};
    std::function<bool()> verificaMDFeViagem = [] { return false; };
    std::function<void()> buscarViagemRomaneio = [] {};

    // Printing of the commitment term through the document templates.
    std::function<void(const QVariantMap &parametros, double idModelo)> imprimeDocumentoSemTela;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

    // Rows of a list in the order its view shows them (filter and sort).
    QList<int> registrosDaVista(orvik::TcxGridTableView *view) const;

private:
    enum class Marca { Todos, Nenhum, Inverter };
    void marcar(Marca marca);
    void marcarLista(orvik::Query &q, orvik::TcxGridTableView *view, const QString &chave, Marca marca,
                     int limite);
    void abrirParametros(double empresa);
    void parametrosEmpresa(int alturaComNFe);
    bool utilizaNFe(double empresa);
    void mostrarCaixaErro(const QString &texto);
    void aplicarEstiloCombo();
    bool somente5860() const;
    QString get(const QString &caminho);

    std::optional<FatosNotaTX2> m_fatosTX2;   // only while gerarTX2NFe runs
    FatosNotaTX2 m_fatosAvulsos;
    int m_alturaSemNFe = 0;
    bool m_visaoDestinada = false;
    int m_indiceAnterior = 0;
};

#pragma once
// The e-document window's MDF-e family: the manifest's TX2 document
// (U_eDoc_MDFe_TX2.cpp), the MDF-e tab with its send, resolve, states,
// service status and mode (U_eDoc_MDFe.cpp), and the events on authorised
// manifests, their e-mail, XML export and observations
// (U_eDoc_MDFe_Eventos.cpp). TF_eDoc derives from this class; iniciarMDFe
// hands the family's operations to the window's common buttons.
#include <QColor>
#include <QString>
#include <QStringList>
#include <functional>

class QObject;
class TF_eDoc;
struct TMDFe;
struct TRetornoManager;

namespace orvik {
class Query;
class SpeedButton;
}

class TeDocMDFe {
public:
    TeDocMDFe();
    virtual ~TeDocMDFe();
    TeDocMDFe(const TeDocMDFe &) = delete;
    TeDocMDFe &operator=(const TeDocMDFe &) = delete;

    // --- TX2 document ---------------------------------------------------------
    // The TX2 block of mdfe.id_mdfe (batch header, its groups in order) into
    // mdfe.MDFe, mdfe.chave_acesso from the header; the block is stored in
    // ARQUIVO_TX2. Raises "Atenção! A Chave de acesso não foi gerada
    // corretamente!" when the manifest has no access key.
    void gerarTX2MDFe(TMDFe &mdfe, double lote);
    // mdfe.MDFe as one text into ARQUIVO_TX2; a failure is ignored.
    void gravarTX2MDFe(const TMDFe &mdfe);
    // The next batch number (ORVIK_FIS.SQ_MDFE_NUMERO_LOTE).
    double proximoLoteMDFe();
    // SHA-1 (lower-case hexadecimal) of the CSRT followed by the manifest's
    // key, when the company sends it; empty otherwise.
    QString hashCSRTMDFe(double id_mdfe, const QString &chave_acesso);

    // --- checks other families call -------------------------------------------
    // The state description of the first manifest listing the CT-e (id_cte,
    // id_nota_fiscal 0) or the NF-e (id_cte 0) when that manifest is neither
    // D nor C; empty otherwise.
    QString situacaoMDFeAtivo(double id_cte, double id_nota_fiscal);
    bool possuiMDFeAtivo(double id_cte, double id_nota_fiscal);
    // Whether the company records collection guides for its purchase orders
    // and the order has one.
    bool verificaGuiaRecolhimento(double id_ordem_compra, double codigo_empresa);

    // --- the MDF-e tab -----------------------------------------------------------
    // Shows the window on the manifests under scratch key 16 (closed for
    // emission), only the MDF-e tab; warns "Nenhum documento eletrônico
    // (Próprio) a ser gerenciado" when there is none.
    void gerenciarMDFe();
    // The tab's buttons, the print label, the manager's connection, the
    // certificate check, the contingency reasons and the two modes.
    void prepararAbaMDFe();
    // The same when the user turns to the tab, without "Preview", and the
    // service status after it.
    void prepararAbaMDFeAtiva();
    // The ticked manifests into scratch key 1; Q_MDFeSelecionado reopened.
    orvik::Query *selecionarMDFe();
    void marcarSelecaoMDFe(int valor);
    void inverterSelecaoMDFe();
    // "Envia": the notes of each selected manifest's load, the selection, the
    // service status and the batch; the selection is ticked again afterwards.
    void enviarMDFe(orvik::Query &selecao);
    // Operation "E" send (only D) or "R" resolve (only P); false after the warning.
    bool validarSelecaoMDFe(orvik::Query &selecao, const QString &operacao);
    void transmitirLoteMDFe(orvik::Query &selecao);
    // Stores the XML and the state of one manager result; resolve: a result D
    // is discarded at the manager.
    void processarRetornoMDFe(TRetornoManager &retorno, bool resolve);
    void gravarXMLMDFe(const TRetornoManager &retorno);
    void setarFormaEmissaoMDFe(double id_mdfe);
    void setarSituacaoMDFeProcessamento(double id_mdfe);
    void setarSituacaoMDFeAutorizado(const TRetornoManager &retorno);
    void setarSituacaoMDFeEncerrado(const TRetornoManager &retorno);
    void setarSituacaoMDFeDigitacao(double id_mdfe);
    void setarSituacaoMDFeDenegado(double id_mdfe);
    void setarSituacaoMDFeCancelado(const QString &chave, double id_mdfe);
    void consultarMDFe(const QString &chave, TRetornoManager &retorno, double id_mdfe);
    // The cancellation event's XML up to "</procCancMDFe>"; empty on any failure.
    QString retornarXMLCancelamentoMDFe(const QString &chave);
    void descartarMDFe(const QString &chave);
    void exibirRetornoMDFe(const TRetornoManager &retorno);
    void resolverMDFe(orvik::Query &selecao);
    void resolverDocumentoMDFe(double id_mdfe, const QString &chave);
    // The service status (only while "Atualiza" is enabled) and its parse.
    void consultarStatusMDFe();
    void validarStatusMDFe(const QString &texto);
    void alterarModoMDFe(const QString &descricao);
    // Reopens the list and ticks the manifests of the selection again.
    void remarcarSelecionadosMDFe(orvik::Query &selecao);
    // The combo as an emission mode: 1 "NORMAL" or 2 "CONTINGENCIA".
    int retornarCodigoFormaEmissaoMDFe();
    QString retornarDescricaoFormaEmissaoMDFe();
    // The manifests of a load (its master load too) or of a trip's CT-e on
    // the MDF-e tab; verificaMDFeViagem shows them only when there is one.
    void habilitaEdocViagem(int sequencial_romaneio, int id_cte_viagem);
    bool verificaMDFeViagem(int sequencial_romaneio, int id_cte_viagem);

    // --- events, e-mail, XML and observations ------------------------------------
    // The common buttons' MDF-e branches: "Cancela" (the selection check,
    // the question and the cancellation dialog), "Reenvia Email".
    void cancelarFacadeMDFe();
    void reenviarEmailFacadeMDFe();
    // The selected manifests may be cancelled (A or E), mailed or exported (A or C).
    bool verificaSelecaoCancelamentoMDFe(orvik::Query &selecao);
    bool verificaSelecaoReenviarEmailMDFe(orvik::Query &selecao);
    bool verificaSelecaoExportaXMLMDFe(orvik::Query &selecao);
    void gerenciaCancelamentoMDFe(orvik::Query &selecao);
    // The cancellation event of one authorised manifest (left in P when the
    // manager refuses it).
    void cancelarMDFe(double id_mdfe);
    // Code 135 records the cancellation in the open transaction; any other
    // code raises the manager's text.
    void validaRetornoCancelamentoMDFe(const QString &retorno, double id_mdfe);
    // "Encerra": the closing event of each selected manifest.
    void encerrarFacade();
    void encerrarMDFe(double id_mdfe);
    // "Inserir Condutor": an employee of the driver function as a further
    // driver of the selected authorised manifests.
    virtual void btnInserirCondutorClick(QObject *Sender);
    void gerenciaReenvioEmailsMDFe(orvik::Query &selecao);
    void enviarEmailMDFe(const QString &chave, double id_mdfe, const QString &numero);
    // The manager's XML of the manifest saved as pasta/chave.xml.
    void exportarXMLMDFe(const QString &chave, const QString &pasta);
    virtual void btnObservacaoMDFeClick(QObject *Sender);

    // The load or trip handled last by the trip list's scroll.
    int v_sequencial_viagem_selecionada = 0;

    // The window's family wiring: the buttons' MDF-e operations and the hooks
    // of the NF-e cancellation, the guide check and the load tab.
    void iniciarMDFe();

private:
    TF_eDoc &mdfeJanela();
    // Warns with the numbers of the selected manifests outside `situacoes`
    // between the two texts, or that none is selected.
    bool selecaoMDFeNasSituacoes(orvik::Query &selecao, const QStringList &situacoes, const QString &inicio,
                                 const QString &fim);
    void Q_ViagemAfterScrollMDFe(orvik::Query &q);
    // An event run over the selection with the buttons disabled: an error is
    // logged in red after the re-marking, an abort goes on up.
    void executarEventoMDFe(orvik::Query &selecao, const std::function<void()> &passo);

    QString m_sqlListaMDFe;   // the list of the manifests under scratch key 16
    QStringList m_modosNFe;   // the mode combo's items of the other families
};

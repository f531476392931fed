#pragma once
// The e-document window's operations on the point-of-sale coupons
// (ORVIK_PDV.CUPOM): the manager set-up of a point of sale, the service status
// and emission modes, the emission type of the points of sale, the NFC-e (or
// NF-e issued at the counter) send, reconciliation, resolve, consult, cancel,
// discard, number voiding, print, e-mail, XML retrieval and the coupon's log,
// the NFC-e TX2 document, and the CF-e SAT send, resend and cancel.
//
// TF_eDoc derives from this class, so a point-of-sale program calls them on
// the window: setarParametrosEDocNFCe first, then the operations with the
// coupon id and its own log control (a rich edit, or none). No window of the
// plant calls them. Every ORVIK_PDV statement runs on the point-of-sale
// connection (the SAT client's second connection to the database); tcBDE
// means the window's own connection where an operation names it.
#include "edoc/ManagerEdoc.h"
#include "framework/db/Query.h"

#include <QColor>
#include <QDateTime>
#include <QString>
#include <QStringList>
#include <functional>

class QComboBox;
class QTextEdit;
class TF_eDoc;

// The manager's service status as the point of sale reads it.
struct TStatusNFCe {
    QString Ambiente;
    QString SitScan;
    QString SitSefaz;
    int Modo = 0;
};
// An emission mode: code 1 normal, any other a contingency.
struct TFormaEmissao {
    qint16 codigo = 1;
    QString descricao = QStringLiteral("Normal");
    QString MotivoContingencia;
};
// Who sends: the point of sale, the window, or the point of sale's sender thread.
enum TOrigemEnvio_Log { oePDV, oeGerenciadoreDOC, oeThreadEnvio };

namespace orvik {
class Database;
}

class TeDocPDV {
public:
    TeDocPDV();
    virtual ~TeDocPDV();
    TeDocPDV(const TeDocPDV &) = delete;
    TeDocPDV &operator=(const TeDocPDV &) = delete;

    // True after a send or resolve whose failure named the manager's stand-by
    // exception; the point of sale reads it before going offline.
    bool exceptionStandBy = false;

    // --- manager set-up, status, modes and emission type ---------------------------
    void setarParametrosEDocNFCe(int empresa, TTipoConexao tipoConexao, double Sequencial_PDV,
                                 TOrigemEnvio_Log Origem_Envio_log);
    TStatusNFCe ConsultarStatusNFCe(QTextEdit *mmFita);
    TStatusNFCe ConsultarStatusNFe(QTextEdit *mmFita);
    QString ConsultarStatusNFeParametros();
    static TStatusNFCe ValidarStatusNFCe(const QString &retorno);
    static TStatusNFCe ValidarStatusNFeParametros(const QString &retorno);
    bool verificarManagerAtivoNFCe();
    QString ConsultaFormaEmissaoNFCE();
    QString ConsultaFormaEmissaoNFE();
    void SetarModoManagerNFCe(const QString &modo);
    void AlterarModoNFeParametros(const QString &modo);
    void AtualizarTipoEmissaoPDVs(const QString &TipoEmissao, TTipoConexao TipoConexao, double Codigo_Empresa,
                                  const QString &Motivo_Contingencia, const QDateTime &Data_Contingencia);
    void InserirLogTipoEmissao(double SequencialPDV, double TipoEmissao, double IdUsuario, double CodigoEmpresa,
                               const QString &Motivo, const QString &Usuario, const QString &ContingenciaForma,
                               TTipoConexao TipoConexao);
    void CarregarMotivosContingenciaNFCe(QComboBox *Combo);

    // --- coupons ---------------------------------------------------------------------
    bool EnviarNFCe(double idCupom, QTextEdit *mmFita, const TFormaEmissao &FormaEmissaoSelecionada,
                    TTipoEnvioNFCe TipoEnvio);
    bool ReenviarNFCe(double idCupom, QTextEdit *mmFita, const TFormaEmissao &FormaEmissaoSelecionada,
                      const QString &UserName, TTipoEnvioNFCe TipoEnvio, int docPendente);
    QString ResolverNFCe(double id_cupom, const QString &chave_Acesso, QTextEdit *mmFita, TTipoEnvioNFCe TipoEnvio);
    TRetornoManager ConsultarNFCe(double id_Cupom, const QString &chave_Acesso, QTextEdit *mmFita,
                                  TTipoEnvioNFCe TipoEnvio);
    void CancelarNFCe(double id_Cupom, const QString &chave_Acesso, const QString &Justificativa, QTextEdit *mmFita,
                      const QString &UserName, TTipoEnvioNFCe TipoEnvio);
    void DescartarNFCe(double id_cupom, const QString &chave_Acesso, QTextEdit *mmFita, TTipoEnvioNFCe TipoEnvio);
    TRetornoManager InutilizarNFCe(const QString &Serie, const QString &NotaIni, const QString &NotaFin,
                                   const QString &motivo, bool MostrarExcecao, TTipoEnvioNFCe TipoEnvio);
    QString ImprimirNFe_NFCeManagerEdoc(const QString &ID_CUPOM, const QString &chave_acesso, TTipoEnvioNFCe TipoEnvio,
                                        const QString &TipoImpressao);
    void ImprimirNFCe(const QString &chave_acesso, QTextEdit *mmFita);
    void PreviewNFCe(const QString &chave_acesso, QTextEdit *mmFita);
    void EnviarEmailNFCe(double idCupom, const QString &Emails, const QString &Chave_Acesso, QTextEdit *mmFita,
                         TTipoEnvioNFCe TipoEnvio);
    void RecuperarXMLNFCe(const QString &chave_acesso, QTextEdit *mmFita, double id_Cupom, TTipoEnvioNFCe TipoEnvio);
    void GravarXMLRetornoSefaz(const QString &XMLEnvio_RetornadoSEFAZ, const QString &RetornoSEFAZ, double id_cupom);
    // Shows the line in the control (three blanks ahead, in `cor`) and keeps
    // the coupon's log in the database for the origins that record it.
    void RegistrarLogNFCe(const QString &Ocorrencia, QTextEdit *mmFita, double idCupom, const QColor &cor = Qt::black);
    void TratarRejeicaoManagerNFCe(const QString &retorno, double idCupom);
    double GerarNFCeNumeroLote(TTipoEnvioNFCe TipoEnvio);
    static QString GetNomeDiretorioTemp();
    QDateTime fDataServidor();
    QDateTime ServerDate();
    // The start of a technical note's version for a company, model and
    // environment letter, read on the point-of-sale connection.
    QDateTime retornaVigenciaNotaTecnicaPDV(const QString &nota, const QString &modelo, const QString &ambiente,
                                            double versao, double empresa);

    // --- the NFC-e TX2 document --------------------------------------------------------
    void gerarTX2NFCe(TNFCe &doc, QTextEdit *mmFita);
    void incluirItensNFCe(QStringList &linhas, QTextEdit *mmFita, double id_cupom);
    void incluirPagamentosNFCe(QStringList &linhas, double id_cupom);
    void incluirEmailNFCe(QStringList &linhas, QTextEdit *mmFita, TTipoEnvioNFCe tipo, double id_cupom);
    // The card-brand code of a payment from its operator or administrator name.
    static QString bandeiraCartaoNFCe(const QString &nome);

    // --- CF-e SAT --------------------------------------------------------------------------
    void EnviarCFeSAT(QTextEdit *mmFita, const TFormaEmissao &FormaEmissaoSelecionada, TRetornoManager &result,
                      TTipoEnvioNFCe TipoEnvio, double id_Cupom);
    bool ReenviarCFe(QTextEdit *mmFita, const TFormaEmissao &FormaEmissaoSelecionada, TTipoEnvioNFCe TipoEnvio,
                     const QString &UserName, double idCupom);
    void CancelarCFe(const QString &chave_Acesso, const QString &Justificativa, TTipoEnvioNFCe TipoEnvio,
                     const QString &UserName, QTextEdit *mmFita, double id_Cupom);
    void setarSituacaoNFCeNaoTransmitida(double id_cupom);

    // The queries the operations share (on the point-of-sale connection).
    orvik::Query Q_NFCe;
    orvik::Query Q_Cancelamento_NFCe;
    orvik::Query Q_Parametros_NFCe_DBE;
    orvik::Query Q_existeCST900_NFCe;

    // The connection every coupon statement runs on.
    static orvik::Database &ConexaoPDV();

protected:
    // Consult by key, the reply parser, the contingency adjustment and the
    // application of a reply to the coupon.
    void consultarNFCeChave(const QString &chave, TRetornoManager &retorno, double id_cupom, TTipoEnvioNFCe tipo);
    void interpretarRetornoNFCe(const QString &linha, TRetornoManager &retorno, double id_cupom);
    void ajustarRetornoContingencia(const QString &consulta, TRetornoManager &result, const TFormaEmissao &forma,
                                    double id_cupom, TTipoEnvioNFCe tipo);
    void aplicarRetornoNFCe(const TRetornoManager &retorno, QTextEdit *mmFita, TTipoEnvioNFCe tipo);
    void enviarNFCeManager(double idCupom, QTextEdit *mmFita, const TFormaEmissao &forma, TRetornoManager &result,
                           TTipoEnvioNFCe tipo);

    // State writers (each its own statement, committed unless a transaction
    // of the caller is open).
    void setarNFCeAutorizada(const TRetornoManager &retorno);
    void setarNFCeDenegada(double id_cupom);
    void setarNFCeDigitacao(double id_cupom);
    void setarNFCeProcessamento(double id_cupom);
    void setarNFCeCancelada(double id_cupom, const QString &data, const QString &motivo, const QString &usuario);
    void setarProtocoloCancelamentoNFCe(double id_cupom, const QString &protocolo);
    void renovarDataEmissaoNFCe(double id_cupom);
    bool verificaSituacaoEnvioNFCe(const QString &operacao, const TFormaEmissao &forma);
    bool fechamentoCaixaRealizado(double id_cupom);
    // The cancellation both kinds share: the state check, the transaction on
    // the point-of-sale connection, the cash-closing check and the state C;
    // `confirma` asks the manager or the SAT and tells whether it cancelled
    // (else the description of its refusal).
    void cancelarCupom(double id_cupom, const QString &documento, const QString &avisoSituacao,
                       const QString &Justificativa, const QString &UserName, QTextEdit *mmFita,
                       const std::function<bool(QString &descricao)> &confirma);
    void gravarTX2NFCe(const TNFCe &doc);
    // The environment's letter for the payments: the window's environment
    // label, else the manager's point-of-sale status, else "P".
    QString letraAmbienteManager();
    static QString limparXMLRetorno(const QString &xml);
    void abrirNFCe(double id_cupom);
    // Opens the point of sale's parameters again when they were closed (the
    // SAT client's connection closes with it).
    void abrirParametrosPDV();

    // The manager's answer to a request (the window's client with the
    // point of sale's cookie).
    QString pdvPedir(const QByteArray &metodo, const QString &caminho, const QByteArray &formulario = {});
    void pdvValidaException(const QString &retorno);
    QString pdvDelimitador() const;
    static QString pdvFamilia(TTipoEnvioNFCe tipo);
    static QString pdvDocumento(TTipoEnvioNFCe tipo);
    // The connection of a connection kind: the point of sale's or the window's.
    static orvik::Database &pdvConexao(TTipoConexao tipo);

    // What the set-up read of the parameters (either connection kind).
    QString m_cnpj;
    QString m_grupo;
    int m_empresaPDV = 0;
    double m_sequencialPDV = 0;

private:
    TF_eDoc &pdvJanela();
    // The window's PDF download of the manager's document into the private
    // folder, as key + ".pdf"; empty when the answer is no PDF.
    QString pdvBaixarPDF(const QString &endereco, const QString &chave);
};

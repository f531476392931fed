#pragma once
// The dialogs and clients the e-document manager window opens, one opener
// each. The ones built so far are connected here (the number-range voiding
// windows, the CF-e SAT client, the cargo-insurance endorsement); the work that
// builds another registers it by assigning its member. Until then the opener
// says that the dialog is not available and stops the operation.
#include "edoc/ManagerEdoc.h"
#include "edoc/dialogs/U_AverbacaoSeguro.h"

#include <QString>
#include <QVariantMap>
#include <functional>
#include <memory>

class QWidget;
class TSAT;

namespace orvik::edoc {

struct AbridoresEdoc {
    // Number-range voiding: NF-e (tipo 0) or NFS-e (1); CT-e of an issuer.
    std::function<void(QWidget *janela, double tipo)> Inutilizacao;
    std::function<void(QWidget *janela)> InutilizacaoCTe;
    // The cancellation dialog ("Cancelamento"), shown modally; its answers come
    // back through the window's dadosCancelamento.
    std::function<int(QWidget *janela)> Cancelamento;
    // The observation dialog over the window's Q_Observacoes.
    std::function<void(QWidget *janela)> Observacao;
    // The NF-e pending in EPEC contingency.
    std::function<void(QWidget *janela)> ContingenciaEPEC;
    // The document-template print form for the CT-e under key 16.
    std::function<void(QWidget *janela)> ImpressaoDocumentos;
    // A document template printed without its form.
    std::function<void(const QVariantMap &parametros, double idModelo)> ImprimeDocumentoSemTela;
    // The NFS-e key dialog preset with the RPS number.
    std::function<void(QWidget *janela, const QString &numeroRps)> SetaChaveNFSe;
    // The number confirmation of a pre-printed note: true when confirmed.
    std::function<bool(QWidget *janela, double numeroNota)> ValidaNumeroNota;
    // A paper form of the default printer, in centimetres.
    std::function<void(const QString &nome, double largura, double altura)> SetCustomForm;
    // The CF-e SAT sender of a coupon.
    std::function<std::unique_ptr<TSAT>(double idCupom, TTipoConexao conexao)> SAT;
    // The boleto engine of the receivables over the titles of the outgoing
    // notes under scratch key 9, for one company, sending a boleto only where
    // none exists; operacao 0 send, 1 send again. True when the run concluded.
    std::function<bool(QWidget *janela, double empresa, int operacao)> GeracaoBoletosNotas;
    // The cargo-insurance endorsement of a CT-e (operacao 0 endorse, 1 cancel).
    std::function<TXMLAverbacao(int operacao, double idCte)> AverbacaoCTe;
    // "Certificados": the sanitary certificate and transit guide print of one
    // NF-e's outgoing note, called once per selected NF-e (the stand-in shows
    // nothing; compraplug registers the outgoing notes' form).
    std::function<void(QWidget *janela, double idNotaFiscal)> CertificadoInspecao;
};

// The openers of this library load.
AbridoresEdoc &Abridores();
// Whether a dialog's work has registered its opener.
bool Registrado(const std::function<void(const QVariantMap &, double)> &abridor);

} // namespace orvik::edoc

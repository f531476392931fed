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

    // The window's family wiring: the buttons' MDF-e operations and the hooks
    // of the NF-e cancellation, the guide check and the load tab.
    void iniciarMDFe();

private:
    TF_eDoc &mdfeJanela();
};

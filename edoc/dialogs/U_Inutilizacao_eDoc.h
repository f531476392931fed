#pragma once
// TF_Inutilizacao_eDoc (logic of the window): voids a range of NF-e numbers (or NFS-e numbers when
// the manager is on its service-invoice side) through the e-document manager
// and keeps the record of each voiding the authority accepted in
// ORVIK_MAT.INUTILIZACAO_NFE. The manager creates it, calls
// setarTipoInutilizacao and shows it modally.
#include "edoc/dialogs/C_Inutilizacao_eDoc.h"

#include <QString>

class TF_Inutilizacao_eDoc : public TCF_Inutilizacao_eDoc {
    Q_OBJECT
public:
    explicit TF_Inutilizacao_eDoc(QWidget *owner = nullptr);

    // 0 NF-e, any other value NFS-e; before the window is shown.
    void setarTipoInutilizacao(double pnota_servico_eletronica);
    // Checks the range, then sends it (asked by B_Inutiliza after confirmation).
    void inutiliza();
    // Raises the manager's refusal held in a reply.
    void validaException(const QString &retorno);

    // The manager's base address of the last send, its last protocol and reply text.
    QString ServerURL;
    QString Protocolo;
    QString Retorno;
    int ConnectTimeoutMs = 10000;
    int TimeoutMs = 60000;

    void FormCreate(QObject *Sender) override;
    void FormShow(QObject *Sender) override;
    void B_NovoClick(QObject *Sender) override;
    void B_GravaClick(QObject *Sender) override;
    virtual void B_InutilizaClick(QObject *Sender);

private:
    void envia();
    void abreLista();
    void abreEntrada();

    double m_tipo = 0;
};

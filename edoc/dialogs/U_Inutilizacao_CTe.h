#pragma once
// TF_Inutilizacao_CTe (logic of the window): voids a range of CT-e numbers of an issuing carrier
// through the e-document manager and keeps the record of each voiding the
// authority accepted in ORVIK_FIS.CTE_INUTILIZACAO. Issuers are the entities
// whose carrier row has GERAR_CONHECIMENTO_TRANSPORTE = 1; the issuer field
// holds the entity code. The manager's CT-e side creates it and shows it
// modally.
#include "edoc/dialogs/C_Inutilizacao_CTe.h"

#include <QList>
#include <QString>

class TF_Inutilizacao_CTe : public TCF_Inutilizacao_CTe {
    Q_OBJECT
public:
    explicit TF_Inutilizacao_CTe(QWidget *owner = nullptr);

    // Reopens the list for the record's issuer.
    void atualizaGrid();
    // The issuer that is the chosen company itself (same CNPJ digits), when
    // there is one; its code goes into an empty issuer field.
    void setarEmitenteDefault();
    void inutiliza();
    void validaException(const QString &retorno);

    // The company chosen in the company box.
    double EmpresaEscolhida() const;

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
    virtual void B_EmitenteClick(QObject *Sender);
    virtual void NumEdit_EmitenteExit(QObject *Sender);
    virtual void ComboBox_EmpresaClick(QObject *Sender);

private:
    void envia();
    void novaFaixa();

    QList<double> m_empresas;
    double m_emitenteDefault = 0;
};

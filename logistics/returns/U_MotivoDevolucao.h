#pragma once
// TF_MotivoDevolucao: the sales-return reasons, active or inactive. New, alter
// and delete go through the reason editor, which lives as long as the list; a
// new reason starts active, confirmed at reception and without weight loss.
#include "logistics/returns/C_MotivoDevolucao.h"

class TF_MotivoDevolucaoDetalhe;

class TF_MotivoDevolucao : public TCF_MotivoDevolucao {
    Q_OBJECT
public:
    explicit TF_MotivoDevolucao(QWidget *owner = nullptr);

    TF_MotivoDevolucaoDetalhe *F_MotivoDevolucaoDetalhe = nullptr;

    void FormCreate(QObject *Sender) override;
    void FormShow(QObject *Sender) override;
    void FormDestroy(QObject *Sender) override;
    virtual void B_NovoClick(QObject *Sender);
    void B_AlteraClick(QObject *Sender) override;
    void B_ExcluiClick(QObject *Sender) override;
    virtual void rdgAtivosClick(QObject *Sender);
    virtual void Q_MotivoDevolucaoAfterInsert(orvik::Query &DataSet);
    virtual void Q_MotivoDevolucaoBeforePost(orvik::Query &DataSet);

    // Reopens the list with the chosen view's ATIVO value.
    void AbreMotivos();
};

// Shows the reasons modally over `owner` and releases them afterwards (the
// returns wizard's button beside its reason field).
void AbreMotivoDevolucao(QWidget *owner);

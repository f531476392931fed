#pragma once
// TF_Bonus: the fidelity bonus of the invoicing window's current order, with
// its justification; its editor TF_BonusDetalhe also keeps the quality
// bonuses of the order's lots. Opened by the settlement header's "&Bônus".
#include "settlement/C_Bonus.h"

class TF_BonusDetalhe;

class TF_Bonus : public TCF_Bonus {
    Q_OBJECT
public:
    // `ordem`: the order whose bonus is kept.
    explicit TF_Bonus(QWidget *owner = nullptr, double ordem = 0);

    double Ordem = 0;
    TF_BonusDetalhe *F_BonusDetalhe = nullptr;

    void FormCreate(QObject *Sender) override;
    void FormDestroy(QObject *Sender) override;
    void FormShow(QObject *Sender) override;
    virtual void B_NovoClick(QObject *Sender);
    void B_AlteraClick(QObject *Sender) override;
    void B_ExcluiClick(QObject *Sender) override;
    virtual void MainTableNewRecord(orvik::Query &DataSet);
    virtual void MainTableBeforePost(orvik::Query &DataSet);
    void MainTableAfterOpen(orvik::Query &DataSet) override;
};

extern TF_Bonus *F_Bonus;

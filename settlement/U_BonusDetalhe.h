#pragma once
// TF_BonusDetalhe: the editor of the bonus list's current row (the order's
// fidelity bonus and its required justification) and of its lots' quality
// bonuses, each lot row written at once; a lot row changed later needs a
// justification.
#include "settlement/C_BonusDetalhe.h"

class TF_Bonus;

class TF_BonusDetalhe : public TCF_BonusDetalhe {
    Q_OBJECT
public:
    explicit TF_BonusDetalhe(QWidget *owner = nullptr, TF_Bonus *lista = nullptr);

    TF_Bonus *Lista = nullptr;

    void FormShow(QObject *Sender) override;
    void FormClose(QObject *Sender, TCloseAction &Action) override;
    // Include and exclude a lot bonus.
    virtual void SpeedButton4Click(QObject *Sender);
    virtual void SpeedButton6Click(QObject *Sender);
    virtual void DBGrid_BonusLoteEnter(QObject *Sender);
    virtual void DBGrid_BonusLoteEditButtonClick(QObject *Sender);
    virtual void Q_BonusLoteAfterOpen(orvik::Query &DataSet);
    virtual void Q_BonusLoteBeforePost(orvik::Query &DataSet);
    virtual void Q_BonusLoteAfterPost(orvik::Query &DataSet);
    virtual void Q_BonusLoteAfterDelete(orvik::Query &DataSet);

    // Reopens the lot bonuses of the list's current row.
    void AbreBonusLote();

private:
    // An order bonus being edited is saved and put back into edit.
    void GravaBonusEmEdicao();
    void GravaBonusLote();
};

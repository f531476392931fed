#pragma once
// TF_AcertoDetalhe ("Detalhe Acerto"): one settlement of the order's list,
// opened by TF_Acerto over its current row. The header only shows the row
// (the list has nothing to write it with); the payment lines are added,
// changed and deleted one at a time in the line dialog
// (TF_AcertoDetalheItem), each saved in its own transaction.
#include "notes_in/C_AcertoDetalhe.h"

class TF_Acerto;

class TF_AcertoDetalhe : public TCF_AcertoDetalhe {
    Q_OBJECT
public:
    TF_AcertoDetalhe(QWidget *owner, orvik::DataSource *Acerto);
    ~TF_AcertoDetalhe() override;

    // The settlement list that created the detail (its order's parameters).
    TF_Acerto *Lista = nullptr;

    void FormShow(QObject *Sender) override;
    // The three line buttons, their menu items and the grid's double click.
    virtual void FormaPagamentoClick(QObject *Sender);
    virtual void Q_FormaPagamentoAfterInsert(orvik::Query &DataSet);
    virtual void Q_FormaPagamentoBeforePost(orvik::Query &DataSet);
    // Reopens the settlement's payment lines.
    void AbreFormasPagamento();
    // The settlement row of the list.
    orvik::Query &Acerto() const;
};

// The library's settlement detail while the settlement list lives.
extern TF_AcertoDetalhe *F_AcertoDetalhe;

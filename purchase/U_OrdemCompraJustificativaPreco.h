#pragma once
// TF_OrdemCompraJustificativaPreco: the justification asked when an order with
// prices above the price table closes. "&Confirmar" closes with mrOk,
// "C&ancelar" with mrCancel (the caller then stops the close); the caller
// reads Justificativa().
#include "purchase/C_OrdemCompraJustificativaPreco.h"

class TF_OrdemCompraJustificativaPreco : public TCF_OrdemCompraJustificativaPreco {
    Q_OBJECT
public:
    explicit TF_OrdemCompraJustificativaPreco(QWidget *owner = nullptr);

    // The typed text without surrounding blanks.
    QString Justificativa() const;

    void B_SairClick(QObject *Sender) override;
    virtual void B_CancelarClick(QObject *Sender);
};

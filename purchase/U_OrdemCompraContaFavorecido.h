#pragma once
// TF_OrdemCompraContaFavorecido: the dialog of one payee account of an order,
// over the editor's current account link (put into insert by the editor). A
// known account of the rancher can be picked; saving refuses an account the
// rancher has as inactive and then writes the link at once (the editor's
// post registers a new account and makes it the supplier's bank data); leaving
// by any road cancels the row.
#include "purchase/C_OrdemCompraContaFavorecido.h"

class TF_OrdemCompraDetalhe;

class TF_OrdemCompraContaFavorecido : public TCF_OrdemCompraContaFavorecido {
    Q_OBJECT
public:
    explicit TF_OrdemCompraContaFavorecido(TF_OrdemCompraDetalhe *editor);

    TF_OrdemCompraDetalhe *Editor;

    void FormShow(QObject *Sender) override;
    void FormClose(QObject *Sender, TCloseAction &Action) override;
    void B_GravaClick(QObject *Sender) override;
    void B_SairClick(QObject *Sender) override;
    virtual void SpeedButton3Click(QObject *Sender);
    virtual void SpeedButton12Click(QObject *Sender);
    virtual void DBEdit3Exit(QObject *Sender);
    virtual void rdgTipoFavorecidoClick(QObject *Sender);

private:
    void AtivaTipoFavorecido();
};

#pragma once
// TF_NotaEntradaDetalheCompraReferente ("Compra Referente"): shown before the
// rural promissory note prints; it proposes "Lenha" for service notes and
// "Bovinos para Abate" for automatic ones, and leaving the text stores it,
// as typed, into the editor's compra_ref.
#include "notes_in/C_NotaEntradaDetalheCompraReferente.h"

class TF_NotaEntradaDetalhe;

class TF_NotaEntradaDetalheCompraReferente : public TCF_NotaEntradaDetalheCompraReferente {
    Q_OBJECT
public:
    explicit TF_NotaEntradaDetalheCompraReferente(TF_NotaEntradaDetalhe *editor);

    void FormShow(QObject *Sender) override;
    void FormClose(QObject *Sender, TCloseAction &Action) override;
    virtual void Edit1Exit(QObject *Sender);

private:
    TF_NotaEntradaDetalhe *m_editor;
};

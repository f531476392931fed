#pragma once
// TF_ItemFaturamentoDetalheJustificativaAdiantamento: the justification a
// user writes to close a settlement while advances are pending; at least
// three characters, logged in ORVIK_PEC.LOG_ADIANTAMENTO for the settlement,
// after which the editor may close.
#include "settlement/C_ItemFaturamentoDetalheJustificativaAdiantamento.h"

class TF_ItemFaturamentoDetalhe;

class TF_ItemFaturamentoDetalheJustificativaAdiantamento : public TCF_ItemFaturamentoDetalheJustificativaAdiantamento {
    Q_OBJECT
public:
    TF_ItemFaturamentoDetalheJustificativaAdiantamento(QWidget *owner, TF_ItemFaturamentoDetalhe *Editor);

    TF_ItemFaturamentoDetalhe *Editor = nullptr;

    void FormShow(QObject *Sender) override;
    virtual void b_ConfirmarClick(QObject *Sender);
};

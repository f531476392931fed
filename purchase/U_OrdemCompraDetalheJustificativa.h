#pragma once
// TF_OrdemCompraDetalheJustificativa: asks why the unit price of a dead-weight
// lot price line changed. OK with a motive closes with mrOk and leaves the
// motive's id in `Motivo` for the caller, which writes it with the line in
// the line's own transaction; OK without one refuses.
#include "purchase/C_OrdemCompraDetalheJustificativa.h"

#include <QVariant>

class TF_OrdemCompraDetalheJustificativa : public TCF_OrdemCompraDetalheJustificativa {
    Q_OBJECT
public:
    explicit TF_OrdemCompraDetalheJustificativa(QWidget *owner = nullptr);

    // The chosen ID_MOTIVO_RECLASSIFICACAO (null until OK).
    QVariant Motivo;

    void FormShow(QObject *Sender) override;
    void SpeedButton2Click(QObject *Sender) override;
};

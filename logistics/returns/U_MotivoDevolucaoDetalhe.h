#pragma once
// TF_MotivoDevolucaoDetalhe: one return reason. A reason saved as a weight
// loss keeps the flag (the box is locked); closing reopens the list's view.
#include "logistics/returns/C_MotivoDevolucaoDetalhe.h"

class TF_MotivoDevolucaoDetalhe : public TCF_MotivoDevolucaoDetalhe {
    Q_OBJECT
public:
    explicit TF_MotivoDevolucaoDetalhe(QWidget *owner = nullptr);

    void FormShow(QObject *Sender) override;
    void FormClose(QObject *Sender, TCloseAction &Action) override;
};

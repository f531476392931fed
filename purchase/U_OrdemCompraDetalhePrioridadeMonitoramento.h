#pragma once
// TF_OrdemCompraDetalhePrioridadeMonitoramento: asks the property, priority
// and observation of a new monitoring request. "&Solicitar" sets
// vConfirmaSolicitacao and closes; "&Cancelar" closes without it. The caller
// presets the priority and fills the IN-list key 26 before showing it.
#include "purchase/C_OrdemCompraDetalhePrioridadeMonitoramento.h"

#include <QVariant>

class TF_OrdemCompraDetalhePrioridadeMonitoramento : public TCF_OrdemCompraDetalhePrioridadeMonitoramento {
    Q_OBJECT
public:
    explicit TF_OrdemCompraDetalhePrioridadeMonitoramento(QWidget *owner = nullptr);

    bool vConfirmaSolicitacao = false;

    // The property chosen (null when none is listed).
    QVariant Propriedade() const;

    void FormCreate(QObject *Sender) override;
    void FormShow(QObject *Sender) override;
    virtual void btnSolicitarClick(QObject *Sender);
};

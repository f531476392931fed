#pragma once
// TF_FaturamentoEntradaAtalhos: the supervisor shortcuts of incoming
// invoicing, shown without modality after a second login. Who shows it sets
// which buttons are enabled; "Visualiza Todos" switches the invoicing
// window's "Visualizar Todos" and searches again.
#include "settlement/C_FaturamentoEntradaAtalhos.h"

class TF_FaturamentoEntrada;

class TF_FaturamentoEntradaAtalhos : public TCF_FaturamentoEntradaAtalhos {
    Q_OBJECT
public:
    explicit TF_FaturamentoEntradaAtalhos(QWidget *owner = nullptr);

    // The invoicing window whose list this window acts on.
    TF_FaturamentoEntrada *Faturamento = nullptr;

    void FormShow(QObject *Sender) override;
    virtual void B_VisualizaTodosClick(QObject *Sender);
    // The real settlements of the invoicing window's current order.
    virtual void B_InsereAcertoRealClick(QObject *Sender);
    // "&Recalcular Acerto sobre a Pauta": the pauta recalculation of the
    // editor's settlement.
    virtual void B_RecalcularClick(QObject *Sender);

    // Enabled buttons: "Visualiza Todos", "Insere Acerto Real", "Recalcular",
    // "Visualiza Alíquota" (each button with its menu item).
    void Habilita(bool todos, bool acertoReal, bool recalcular, bool aliquota);
};

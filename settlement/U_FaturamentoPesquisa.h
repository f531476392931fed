#pragma once
// TF_FaturamentoPesquisa: the order search of incoming invoicing. The order
// search dialog of the purchase orders (its visual class and its code checks)
// with the settlement's rules: received orders only, no rancher of a
// settlement's note, the slaughter date chosen by default; its search runs
// the invoicing window's search. Shown without modality.
#include "purchase/U_OrdemCompraPesquisa.h"

class TF_FaturamentoEntrada;

class TF_FaturamentoPesquisa : public TF_OrdemCompraPesquisa {
    Q_OBJECT
public:
    explicit TF_FaturamentoPesquisa(QWidget *owner = nullptr);

    TF_FaturamentoEntrada *Faturamento = nullptr;
    orvik::MenuItem *Atalhos1 = nullptr; // hidden, Shift+Ctrl+F1

    void FormShow(QObject *Sender) override;
    void FormKeyDown(QObject *Sender, int &Key, Qt::KeyboardModifiers Shift) override;
    void SpeedButton1Click(QObject *Sender) override;
};

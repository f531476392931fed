#pragma once
// TF_ConsultaCarcacas: the carcasses of an order whose classification was
// changed (MODIFICADO = 1), shown modally from the invoicing window.
#include "settlement/C_ConsultaCarcacas.h"

class TF_ConsultaCarcacas : public TCF_ConsultaCarcacas {
    Q_OBJECT
public:
    explicit TF_ConsultaCarcacas(QWidget *owner = nullptr);

    // The order shown (the invoicing window's current order).
    double OrdemCompra = 0;

    void FormShow(QObject *Sender) override;
};

#pragma once
// TF_LoteAbateQuantidadeMortos: confirms the dead-animal counts of a lot
// before its weighing is closed. The caller opens the lot row, fills the
// weights, company and weighed count and shows it through AlteraRegistro; a
// save checks the counts against the lot's weighings and its received heads
// and writes only the two counts. vConfirmado is true only after a save.
#include "purchase/abate/C_LoteAbateQuantidadeMortos.h"

class TF_LoteAbateQuantidadeMortos : public TCF_LoteAbateQuantidadeMortos {
    Q_OBJECT
public:
    explicit TF_LoteAbateQuantidadeMortos(QWidget *owner = nullptr);

    bool vConfirmado = false;

    // Opens the lot row and puts it in edit for the caller to fill.
    void AbreLote(double lote);

    void FormShow(QObject *Sender) override;
    virtual void Q_LoteAbateBeforePost(orvik::Query &DataSet);
    void CalculaTotal();

private:
    void recusa(const QString &texto);
};

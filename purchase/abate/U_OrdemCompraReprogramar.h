#pragma once
// TF_OrdemCompraReprogramar: moves one order to a new slaughter and shipping
// date, its instalments by their terms' days and, with the daily purchase
// limits active, to working days with enough available cash, re-balancing the
// days left and the days reached. The move and the re-balance are one
// transaction. Ends with OK only after a move.
#include "purchase/abate/C_OrdemCompraReprogramar.h"

#include <QDate>

class TF_OrdemCompraReprogramar : public TCF_OrdemCompraReprogramar {
    Q_OBJECT
public:
    TF_OrdemCompraReprogramar(QWidget *owner, double IDOrdemCompragado);

    double FIDOrdemCompraGado = 0;

    virtual void btnReprogramarClick(QObject *Sender);

private:
    // The checks before anything is asked or written; false after the error shown.
    bool ValidaReprogramacao();
    QDate data(orvik::TcxDateEdit *edit) const;
};

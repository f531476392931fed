#pragma once
// TF_OrdemCompraFecharPrevisaoEscala: closes or reopens the slaughter forecast
// of a production line for a date, by the caption the order list copied onto
// btnFechar ("&Fechar Previsão Abate" closes, anything else reopens). The
// orders of that line and date must all be closed, approved, received or
// cancelled; a reopen also needs no lot of theirs closed.
#include "purchase/abate/C_OrdemCompraFecharPrevisaoEscala.h"

#include <QDate>

class TF_OrdemCompraFecharPrevisaoEscala : public TCF_OrdemCompraFecharPrevisaoEscala {
    Q_OBJECT
public:
    explicit TF_OrdemCompraFecharPrevisaoEscala(QWidget *owner = nullptr);

    // Set by the caller from the list's current row before showing it.
    QDate vDataAbate;
    double vIdLinhaProducao = 0;

    void FormShow(QObject *Sender) override;
    virtual void btnFecharClick(QObject *Sender);

private:
    // True when every order of the line and date is AP, FE, RE or CA (after its warning when not).
    bool ordensFechadas(const QDate &data);
};

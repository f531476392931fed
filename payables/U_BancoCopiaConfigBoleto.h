#pragma once
// TF_BancoCopiaConfigBoleto: copies the source bank's field maps of the kinds
// ticked to the destination bank, replacing the destination's rows of those
// kinds after asking. The copy is one transaction: a failure leaves the
// destination as it was. Nothing is written when no kind is left ticked.
#include "payables/C_BancoCopiaConfigBoleto.h"

class TF_BancoCopiaConfigBoleto : public TCF_BancoCopiaConfigBoleto {
    Q_OBJECT
public:
    explicit TF_BancoCopiaConfigBoleto(QWidget *owner = nullptr);

    // The source bank; the caller fills it and its labels before showing.
    int BancoOrigem = 0;

    void FormShow(QObject *Sender) override;
    void B_OKClick(QObject *Sender) override;
    virtual void B_BancoDestinoClick(QObject *Sender);
    virtual void edtBancoDestinoExit(QObject *Sender);

private:
    int quantidade(int banco, const QList<int> &tipos) const;
};

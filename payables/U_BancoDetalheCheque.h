#pragma once
// TF_BancoDetalheCheque: the cheque layout of the register's bank. Each part's
// button opens its dialog (line and column); every value typed goes straight
// into the bank's record, stored when the bank editor saves.
#include "payables/C_BancoDetalheCheque.h"

class TF_BancoDetalheCheque : public TCF_BancoDetalheCheque {
    Q_OBJECT
public:
    explicit TF_BancoDetalheCheque(QWidget *owner);

    virtual void B_ValorClick(QObject *Sender);
    virtual void B_Extenso1Click(QObject *Sender);
    virtual void B_Extenso2Click(QObject *Sender);
    virtual void B_NominalClick(QObject *Sender);
    virtual void B_DataClick(QObject *Sender);
    virtual void B_AnoClick(QObject *Sender);
    // Closes, writing what is pending in the width and then the line count.
    void B_SairClick(QObject *Sender) override;
};

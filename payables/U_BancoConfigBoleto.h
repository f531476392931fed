#pragma once
// TF_BancoConfigBoleto: one field map row of the bank being edited. A new row
// takes its key from the sequence, the bank's code, kind "Código Barra" and,
// as a proposal the user may change, the largest order of the whole table
// plus one. The field must be a column of the payable title.
#include "payables/C_BancoConfigBoleto.h"

class TF_BancoConfigBoleto : public TCF_BancoConfigBoleto {
    Q_OBJECT
public:
    explicit TF_BancoConfigBoleto(QWidget *owner);
    ~TF_BancoConfigBoleto() override;

    virtual void Q_Config_BoletoAfterInsert(orvik::Query &DataSet);
    // The columns of the payable title, by name.
    virtual void B_NomeCampoClick(QObject *Sender);
    virtual void DBEdit_NOME_CAMPOExit(QObject *Sender);
};

extern TF_BancoConfigBoleto *F_BancoConfigBoleto;

#pragma once
// TF_BancoNomeProcedureBoleto: "&Ok" posts the typed routine name into the
// register's cache and puts the bank back into edit (the bank editor's next
// save stores it); "&Cancela" leaves the text pending in the record.
#include "payables/C_BancoNomeProcedureBoleto.h"

class TF_BancoNomeProcedureBoleto : public TCF_BancoNomeProcedureBoleto {
    Q_OBJECT
public:
    explicit TF_BancoNomeProcedureBoleto(QWidget *owner = nullptr);

    void B_OKClick(QObject *Sender) override;
};

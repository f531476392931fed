#pragma once
// TF_BancoDetalhe: the editor of one bank of the register (F_Banco's record).
// A dialog for a part of the bank (a field map row, the cheque layout, the
// boleto print routine) works on a stored bank: a new or changed bank is
// saved first and put back into edit.
#include "payables/C_BancoDetalhe.h"

class QLineEdit;
class TF_Banco;

class TF_BancoDetalhe : public TCF_BancoDetalhe {
    Q_OBJECT
public:
    explicit TF_BancoDetalhe(TF_Banco *lista);
    ~TF_BancoDetalhe() override;

    void FormCreate(QObject *Sender) override;
    void FormShow(QObject *Sender) override;
    void FormDestroy(QObject *Sender) override;
    // The current accounts of this bank's agencies; the number chosen, then the exit.
    virtual void B_ContaCorrenteClick(QObject *Sender);
    // The account's name beside its number (empty for a number of no account).
    virtual void DBEdit_NUMERO_CONTAExit(QObject *Sender);
    virtual void B_AdicionaConfigClick(QObject *Sender);
    virtual void B_ModificaConfigClick(QObject *Sender);
    virtual void B_ExcluiConfigClick(QObject *Sender);
    virtual void B_CopiaConfigClick(QObject *Sender);
    virtual void B_ChequeClick(QObject *Sender);
    virtual void B_BoletoClick(QObject *Sender);
    // Typed in upper case, as the register keeps its names.
    static void Maiusculas(QLineEdit *edit);
    // The field maps of the record's bank, read again.
    void AbreConfigBoleto();

private:
    void gravaAntesDoDialogo();
};

extern TF_BancoDetalhe *F_BancoDetalhe;

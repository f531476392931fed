#pragma once
// The cheque designer's dialogs, one per printed part: the values typed go
// straight into the register's record; "&Ok" and "&Cancela" only close (with
// OK or Cancel), undoing nothing.
#include "payables/C_BancoDetalheChequeValores.h"

class TF_BancoDetalheChequeValores : public TCF_BancoDetalheChequeValores {
    Q_OBJECT
public:
    explicit TF_BancoDetalheChequeValores(QWidget *owner);

    void FormShow(QObject *Sender) override;
    void B_OKClick(QObject *Sender) override;
    void B_CancelaClick(QObject *Sender) override;

protected:
    TF_BancoDetalheChequeValores(QWidget *owner, const char *linha, const char *coluna, const char *caption);
};

// The amount in words, first and second line; the payee; city and date; the year.
#define ORVIK_DIALOGO_CHEQUE(Classe)                                                                                   \
    class Classe : public TF_BancoDetalheChequeValores {                                                              \
    public:                                                                                                            \
        explicit Classe(QWidget *owner);                                                                               \
    };
ORVIK_DIALOGO_CHEQUE(TF_BancoDetalheChequeExtenso1)
ORVIK_DIALOGO_CHEQUE(TF_BancoDetalheChequeExtenso2)
ORVIK_DIALOGO_CHEQUE(TF_BancoDetalheChequeNominal)
ORVIK_DIALOGO_CHEQUE(TF_BancoDetalheChequeData)
ORVIK_DIALOGO_CHEQUE(TF_BancoDetalheChequeAno)
#undef ORVIK_DIALOGO_CHEQUE

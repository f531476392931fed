#pragma once
// TF_Erro: the application's error handler once DBSync has run. Translate shows
// the server's wording of the error in the "Mensagem" window and keeps the raw
// text for support ("Copiar informações técnicas"); an error naming
// "CTB_ONLINE" (a failed online accounting) lists the accounting
// inconsistencies instead. One instance per library (F_Erro).
#include "framework/ui/C_Erro.h"

#include <exception>

class TF_Erro : public TCF_Erro {
    Q_OBJECT
public:
    explicit TF_Erro(QWidget *owner = nullptr);

    // The raw text of the last error shown.
    QString sMensagemTecnica;

    // The application's exception handler. Errors of the accounting clean-up
    // and of the inconsistency list leave it; when the translation itself
    // fails the raw text is shown.
    void Translate(QObject *Sender, const std::exception &E);

    virtual void SpeedButton1Click(QObject *Sender);
    virtual void Copiarinformaestcnicas1Click(QObject *Sender);

private:
    void ContabilizacaoOnline();
};

// The library's instance (created by the library start, freed by LibExit).
extern TF_Erro *F_Erro;

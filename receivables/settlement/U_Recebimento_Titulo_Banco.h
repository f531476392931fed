#pragma once
// TF_Recebimento_Titulo_Banco: settles the workbench's work rows of a bank
// settlement type against one new bank movement (ORIGEM "R", the sum of the
// net values) on a current account: the movement and one RECEBIMENTO_TITULO
// row per work row are written in one transaction on OK. "Modifica" opens
// the line editor on a row, "Exclui" removes it from the work table.
//
// In return mode (the workbench inside a caller's transaction) the form
// works under a savepoint of that transaction: OK releases it and leaves the
// commit to the caller; closing without OK undoes only the form's own writes.
#include "receivables/settlement/C_Recebimento_Titulo_Banco.h"

#include <memory>

namespace orvik {
class Transaction;
}

class TF_Recebimento_Titulo;

class TF_Recebimento_Titulo_Banco : public TCF_Recebimento_Titulo_Banco {
    Q_OBJECT
public:
    explicit TF_Recebimento_Titulo_Banco(QWidget *owner = nullptr);
    ~TF_Recebimento_Titulo_Banco() override;

    double seq_conta = 0;
    double seq_movimento_bancario = 0;
    QString operacao;

    void FormCreate(QObject *Sender) override;
    void FormDestroy(QObject *Sender) override;
    void FormShow(QObject *Sender) override;
    void FormClose(QObject *Sender, TCloseAction &Action) override;
    // A null sender runs the check silently (no message, no stop).
    virtual void Edit3Exit(QObject *Sender);
    virtual void Edit5Exit(QObject *Sender);
    virtual void Edit7Exit(QObject *Sender);
    virtual void b_contaClick(QObject *Sender);
    virtual void b_historicoClick(QObject *Sender);
    virtual void b_especieClick(QObject *Sender);
    virtual void b_modificaClick(QObject *Sender);
    virtual void b_excluiClick(QObject *Sender);
    virtual void Modifica1Click(QObject *Sender);
    virtual void Exclui1Click(QObject *Sender);
    virtual void DBGrid1DblClick(QObject *Sender);
    void B_OKClick(QObject *Sender) override;
    void B_CancelaClick(QObject *Sender) override;

private:
    TF_Recebimento_Titulo &Bancada() const;
    bool GeraDocumento() const;
    void AtualizaTotal();
    // The caller's work is kept apart from the form's own (return mode).
    std::unique_ptr<orvik::Transaction> m_protecao;
};

extern TF_Recebimento_Titulo_Banco *F_Recebimento_Titulo_Banco;

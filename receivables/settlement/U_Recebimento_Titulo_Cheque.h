#pragma once
// TF_Recebimento_Titulo_Cheque: settles the workbench's work rows with
// post-dated cheques. The cheques are entered one at a time in the cheque
// editor and saved at once (the workbench's Q_Cheque_Pre); several titles take
// exactly one cheque, a single title any number. OK, when the cheques add up
// to the titles' net total, writes one RECEBIMENTO_TITULO_CHEQUE row per title
// and links every cheque to every row, in one transaction; Cancel removes the
// cheques saved meanwhile.
#include "receivables/settlement/C_Recebimento_Titulo_Cheque.h"

class TF_Recebimento_Titulo;

class TF_Recebimento_Titulo_Cheque : public TCF_Recebimento_Titulo_Cheque {
    Q_OBJECT
public:
    explicit TF_Recebimento_Titulo_Cheque(QWidget *owner = nullptr);
    ~TF_Recebimento_Titulo_Cheque() override;

    // 'N': a new settlement (the workbench sets it); anything else only shows.
    QString operacao_cheque;
    // 'N' while a new cheque is entered, 'A' while one is modified.
    QString operacao;

    void FormCreate(QObject *Sender) override;
    void FormDestroy(QObject *Sender) override;
    void FormShow(QObject *Sender) override;
    void FormKeyDown(QObject *Sender, int &Key, Qt::KeyboardModifiers Shift) override;
    // A null sender checks silently (the opening step).
    virtual void Edit3Exit(QObject *Sender);
    virtual void b_contaClick(QObject *Sender);
    virtual void b_modificaClick(QObject *Sender);
    virtual void b_excluiClick(QObject *Sender);
    virtual void SpeedButton1Click(QObject *Sender);
    virtual void SpeedButton2Click(QObject *Sender);
    virtual void SpeedButton3Click(QObject *Sender);
    virtual void Valor_Total_Cheque();
    virtual void Cancelar_Operacao();
    void B_OKClick(QObject *Sender) override;
    void B_CancelaClick(QObject *Sender) override;

private:
    TF_Recebimento_Titulo &Bancada() const;
    void TotalTitulos();
    // "Adiciona" stays on unless several titles already have their cheque.
    void RegraAdiciona();
};

extern TF_Recebimento_Titulo_Cheque *F_Recebimento_Titulo_Cheque;

namespace receivables {
// The workbench's cheque road: the window created, shown as a new settlement
// and released.
void AbreRecebimentoCheque(TF_Recebimento_Titulo &bancada);
} // namespace receivables

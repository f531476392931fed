#pragma once
// TF_Banco: the bank register, opened modally by the payment instruction
// editor's "Cadastrar Bancos". Its editor TF_BancoDetalhe lives as long as
// the list (F_BancoDetalhe); the editor's controls and dialogs work on the
// list's record through F_Banco.
#include "payables/C_Banco.h"

class TF_Banco : public TCF_Banco {
    Q_OBJECT
public:
    explicit TF_Banco(QWidget *owner = nullptr);
    ~TF_Banco() override;

    // The register shown modally (F_Banco meanwhile), released when it closes.
    static void Abre(QWidget *owner);

    void FormCreate(QObject *Sender) override;
    void FormShow(QObject *Sender) override;
    void FormDestroy(QObject *Sender) override;
    virtual void B_NovoClick(QObject *Sender);
    void B_AlteraClick(QObject *Sender) override;
    void B_ExcluiClick(QObject *Sender) override;
    void B_LocalizaClick(QObject *Sender) override;
    // The key of the first account with the typed number (any bank); none keeps the stored key.
    virtual void MainTableBeforePost(orvik::Query &DataSet);
};

extern TF_Banco *F_Banco;

#pragma once
// TF_GerarParcelasContasReceber: instalments of the receivable title being
// edited. Each instalment is a copy of the stored title with its own key,
// the title's number with the next instalment number (the company's
// separator) and its due date; it starts open, without a bank number or a
// settlement, is written in a transaction of its own and listed under scratch
// key 33 for the note the title list links on closing. v_new_sequencial is the
// key of the last instalment made (0 when none).
#include "receivables/titles/C_GerarParcelasContasReceber.h"

class TF_Titulo_Receber_Novo_Detalhe;

class TF_GerarParcelasContasReceber : public TCF_GerarParcelasContasReceber {
    Q_OBJECT
public:
    explicit TF_GerarParcelasContasReceber(TF_Titulo_Receber_Novo_Detalhe *editor);

    QString v_numero_titulo;
    qint64 v_new_sequencial = 0;

    void FormShow(QObject *Sender) override;
    virtual void B_OKClick(QObject *Sender);
    virtual void RG_MetodoClick(QObject *Sender);
    virtual void Edit_ParcelasExit(QObject *Sender);

private:
    TF_Titulo_Receber_Novo_Detalhe *m_editor;
};

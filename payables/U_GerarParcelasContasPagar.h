#pragma once
// TF_GerarParcelasContasPagar: creates further installments of the editor's
// current title, each a copy with its own number, due date, value and cost
// lines, written at once (one transaction per installment). The title editor
// creates it once and opens it from "G&erar Parcelas"; afterwards the editor
// shows the installment v_new_sequencial (the source when 0).
#include "payables/C_GerarParcelasContasPagar.h"

class TF_Titulo_Pagar_Detalhe;

class TF_GerarParcelasContasPagar : public TCF_GerarParcelasContasPagar {
    Q_OBJECT
public:
    TF_GerarParcelasContasPagar(QWidget *owner, TF_Titulo_Pagar_Detalhe *editor);

    // Number and key of the installment being written; the key is 0 when none
    // was, after a failed cost copy and after a refused distribution check.
    QString v_numero_titulo;
    qint64 v_new_sequencial = 0;

    void FormShow(QObject *Sender) override;
    void B_OKClick(QObject *Sender) override;
    virtual void Edit_ParcelasExit(QObject *Sender);
    virtual void RG_PrazoClick(QObject *Sender);
    virtual void RG_OrigemClick(QObject *Sender);
    virtual void b_LocalClick(QObject *Sender);
    virtual void Edit_LocalExit(QObject *Sender);

private:
    TF_Titulo_Pagar_Detalhe *m_editor;
};

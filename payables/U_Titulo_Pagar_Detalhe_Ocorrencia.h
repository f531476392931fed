#pragma once
// TF_Titulo_Pagar_Detalhe_Ocorrencia: one occurrence of a payable title,
// created once by the title editor over its Q_HistoricoOcorrencia (opened
// with NovoRegistro, so "&Grava" stores it in a transaction of its own; in the
// returns wizard's mode it is applied at once). The kind decides the
// complement: a date (stored as its eight digits), a text taken from the
// title, or none ("."). The rules of the occurrence query are bound here:
// the new row, the checks before a store, the audit text after it, and the
// refusals before a delete.
//
// TF_Titulo_Pagar_Ocorrencia shows the start of a long remark, read-only.
#include "payables/C_Titulo_Pagar_Detalhe_Ocorrencia.h"

class TF_Titulo_Pagar_Detalhe;

class TF_Titulo_Pagar_Detalhe_Ocorrencia : public TCF_Titulo_Pagar_Detalhe_Ocorrencia {
    Q_OBJECT
public:
    explicit TF_Titulo_Pagar_Detalhe_Ocorrencia(TF_Titulo_Pagar_Detalhe *editor);
    ~TF_Titulo_Pagar_Detalhe_Ocorrencia() override;

    TF_Titulo_Pagar_Detalhe *Editor;

    void FormShow(QObject *Sender) override;
    void Grava() override;
    virtual void DBEdit_OcorrenciaExit(QObject *Sender);
    virtual void b_OcorrenciaClick(QObject *Sender);

    virtual void Q_HistoricoOcorrenciaBeforePost(orvik::Query &DataSet);
    virtual void Q_HistoricoOcorrenciaAfterPost(orvik::Query &DataSet);
    virtual void Q_HistoricoOcorrenciaAfterInsert(orvik::Query &DataSet);
    virtual void Q_HistoricoOcorrenciaBeforeDelete(orvik::Query &DataSet);

private:
    orvik::Query &linha() const;
    [[noreturn]] void semPermissao(const QString &descricao);
};

class TF_Titulo_Pagar_Ocorrencia : public TCF_Titulo_Pagar_Ocorrencia {
    Q_OBJECT
public:
    using TCF_Titulo_Pagar_Ocorrencia::TCF_Titulo_Pagar_Ocorrencia;
    void FormCreate(QObject *Sender) override;
};

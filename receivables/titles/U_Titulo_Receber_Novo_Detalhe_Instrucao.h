#pragma once
// TF_Titulo_Receber_Novo_Detalhe_Instrucao: one collection instruction of a
// receivable title, created once by the title editor over its Q_Instrucao
// (opened with NovoRegistro or AlteraRegistro; the editor's reload of the
// title is the commit hook). The kind decides the complement: a date typed as
// day/month/year, free text, or none ("."). An existing instruction lets only
// its observation change.
//
// TF_Titulo_Receber_Novo_Observacao_Instrucao shows an instruction's
// observation, with a scroll bar only when it is longer than 500 characters.
#include "receivables/titles/C_Titulo_Receber_Novo_Detalhe_Instrucao.h"

class TF_Titulo_Receber_Novo_Detalhe;

class TF_Titulo_Receber_Novo_Detalhe_Instrucao : public TCF_Titulo_Receber_Novo_Detalhe_Instrucao {
    Q_OBJECT
public:
    explicit TF_Titulo_Receber_Novo_Detalhe_Instrucao(TF_Titulo_Receber_Novo_Detalhe *editor);
    ~TF_Titulo_Receber_Novo_Detalhe_Instrucao() override;

    TF_Titulo_Receber_Novo_Detalhe *Editor;

    void FormShow(QObject *Sender) override;
    virtual void DBEdit_InstrucaoExit(QObject *Sender);
    virtual void b_InstrucaoClick(QObject *Sender);
};

extern TF_Titulo_Receber_Novo_Detalhe_Instrucao *F_Titulo_Receber_Novo_Detalhe_Instrucao;

class TF_Titulo_Receber_Novo_Observacao_Instrucao : public TCF_Titulo_Receber_Novo_Observacao_Instrucao {
    Q_OBJECT
public:
    using TCF_Titulo_Receber_Novo_Observacao_Instrucao::TCF_Titulo_Receber_Novo_Observacao_Instrucao;
    void FormShow(QObject *Sender) override;
};

namespace receivables {
// "Operação não permitida! Usuário: "<user>", não tem permissão na instrução
// de cobrança: "<kind>".  Por favor, verifique" (information).
void SemPermissaoInstrucao(const QString &descricao);
} // namespace receivables

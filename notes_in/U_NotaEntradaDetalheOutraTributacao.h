#pragma once
// TF_NotaEntradaDetalheOutraTributacao: one other tax of a note, created by
// the editor's other-tax buttons over its Q_Outra_Tributacao and released
// afterwards. A company issuing NF-e cannot type the taxes the system
// generates; the value is typed for IRRF and INSS and computed for the rest;
// the tax must be an entry tax of the company's country.
#include "notes_in/C_NotaEntradaDetalheOutraTributacao.h"

class TF_NotaEntradaDetalhe;

class TF_NotaEntradaDetalheOutraTributacao : public TCF_NotaEntradaDetalheOutraTributacao {
    Q_OBJECT
public:
    explicit TF_NotaEntradaDetalheOutraTributacao(TF_NotaEntradaDetalhe *editor);
    ~TF_NotaEntradaDetalheOutraTributacao() override;

    TF_NotaEntradaDetalhe *Editor;

    void FormShow(QObject *Sender) override;
    virtual void DBEdit1Exit(QObject *Sender);
    virtual void ValorExit(QObject *Sender);
    virtual void SpeedButton1Click(QObject *Sender);
    // The line's checks before it is posted.
    virtual void Q_Outra_TributacaoBeforePost(orvik::Query &DataSet);

private:
    void recusaImpostoDoSistema(int tipo);
    void calculaValor();
    bool editando() const;
};

#pragma once
// TF_Fretes_CTRC_Titulo: the title data of the freight bills, created by the
// list (its owner, F_Fretes_CTRC) for one title step. It shows the groups the
// freight class asks for, takes the defaults of the company's parameters and
// of the bill's cargo nature (a nature's default locks its field), checks the
// accounts and their cost objects, and "&OK" copies the nine values into the
// list's title fields.
#include "notes_out/C_Fretes_CTRC_Titulo.h"

class TF_Fretes_CTRC;

class TF_Fretes_CTRC_Titulo : public TCF_Fretes_CTRC_Titulo {
    Q_OBJECT
public:
    explicit TF_Fretes_CTRC_Titulo(QWidget *owner = nullptr);

    // 1: accounts are ledger accounts of the unified chart ("plano_contas_unificado").
    int plano_contas_unificado = 0;

    void FormShow(QObject *Sender) override;
    void B_OKClick(QObject *Sender) override;
    void B_CancelaClick(QObject *Sender) override;

    // Leave actions of the code fields.
    void SaiObjetoCusto(orvik::TEdit *campo, QLabel *descricao);
    void SaiEspecieCobranca();
    void SaiEmpenho(char grupo);
    // The cost-object rule of an account for group 'P' (payable) or 'R' (receivable).
    void verifica_conta_contabil(char grupo, double conta);
    // Lookups.
    void PesquisaObjetoCusto(char grupo);
    void PesquisaEmpenho(char grupo);
    void PesquisaEspecieCobranca();

private:
    TF_Fretes_CTRC &Lista() const;
    bool VencimentoValido(orvik::TcxDateEdit *data);
    void Trava(orvik::TEdit *campo, orvik::SpeedButton *botao, bool travado);
    // The cost object a cargo nature imposes on the group ('' when none).
    QString ObjetoNatureza(char grupo) const;
    QVariantMap m_natureza;
};

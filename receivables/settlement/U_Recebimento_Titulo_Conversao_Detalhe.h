#pragma once
// TF_Recebimento_Titulo_Conversao_Detalhe: one new title of a conversion. Its
// code fields have lookups ("/*PRG# 8004*/") and exits that fill their
// descriptions; before each post the species key is set and the expense code
// must be of a revenue group ('R' or 'I'), and with a unified chart of
// accounts an active, financial leaf account of the title's company. The
// save writes the title at once.
#include "receivables/settlement/C_Recebimento_Titulo_Conversao_Detalhe.h"

class TF_Recebimento_Titulo_Conversao_Detalhe : public TCF_Recebimento_Titulo_Conversao_Detalhe {
    Q_OBJECT
public:
    TF_Recebimento_Titulo_Conversao_Detalhe(QWidget *owner, orvik::DataSource *destino);

    int plano_contas_unificado = 0;

    void FormShow(QObject *Sender) override;
    void FormKeyDown(QObject *Sender, int &Key, Qt::KeyboardModifiers Shift) override;
    virtual void DBEdit_LocalExit(QObject *Sender);
    virtual void DBEdit_EmpresaExit(QObject *Sender);
    virtual void DBEdit_EspecieExit(QObject *Sender);
    virtual void DBEdit_RepresentanteExit(QObject *Sender);
    virtual void DBEdit_EmpenhoExit(QObject *Sender);
    virtual void DBEdit_EspecieCobrancaExit(QObject *Sender);
    virtual void DBEdit_BancoExit(QObject *Sender);
    virtual void DBEdit_IndiceExit(QObject *Sender);
    virtual void DBDate_VencimentoOriginalExit(QObject *Sender);
    virtual void DBEdit_DescontoEnter(QObject *Sender);
    virtual void DBDate_DescontoEnter(QObject *Sender);
    // The checks before a post (new or changed title).
    virtual void Q_Titulo_DestinoBeforePost(orvik::Query &DataSet);

private:
    bool Editando() const;
    void Pesquisa(const QString &campo, const QString &sql, int coluna, bool busca, QObject *botao);
};

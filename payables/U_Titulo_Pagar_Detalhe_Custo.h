#pragma once
// TF_Titulo_Pagar_Detalhe_Custo: one cost line of a payable title, created
// once by the title editor over its Q_Custo_Titulo_Pagar. The editor's tab
// opens it with NovoRegistro / AlteraRegistro, so "&Grava" stores the line in
// a transaction of its own; in the returns wizard's mode the editor puts the
// line in insert or edit itself and "&Grava" applies it at once.
//
// The line's rules are bound to the editor's cost query: the nine checks
// before a line is stored, the lock of a note's distribution before a delete
// and the new line's key and proposed value.
#include "payables/C_Titulo_Pagar_Detalhe_Custo.h"

class TF_Titulo_Pagar_Detalhe;

class TF_Titulo_Pagar_Detalhe_Custo : public TCF_Titulo_Pagar_Detalhe_Custo {
    Q_OBJECT
public:
    explicit TF_Titulo_Pagar_Detalhe_Custo(TF_Titulo_Pagar_Detalhe *editor);
    ~TF_Titulo_Pagar_Detalhe_Custo() override;

    TF_Titulo_Pagar_Detalhe *Editor;
    // Read from the configuration at every show.
    int plano_contas_unificado = 0;

    // The account context of a commitment in the title's company: fills and
    // locks a single configured cost object, opens the cost object for an
    // account with a cost centre, clears and locks it for one without.
    void verifica_conta_contabil(const QVariant &empenho);

    void FormShow(QObject *Sender) override;
    void FormClose(QObject *Sender, TCloseAction &Action) override;
    void Grava() override;
    void B_GravaClick(QObject *Sender) override;

    virtual void DBEdit_EmpenhoExit(QObject *Sender);
    virtual void DBEdit_ObjetoCustoExit(QObject *Sender);
    virtual void DBEdit_HistoricoExit(QObject *Sender);
    virtual void b_EmpenhoClick(QObject *Sender);
    virtual void b_ObjetoCustoClick(QObject *Sender);
    virtual void b_HistoricoClick(QObject *Sender);

    // Rules of the editor's cost query.
    virtual void Q_Custo_Titulo_PagarBeforePost(orvik::Query &DataSet);
    virtual void Q_Custo_Titulo_PagarBeforeDelete(orvik::Query &DataSet);
    virtual void Q_Custo_Titulo_PagarAfterInsert(orvik::Query &DataSet);

private:
    orvik::Query &titulo() const;
    orvik::Query &linha() const;
    bool editando() const;
    bool variosObjetos() const;
    // The note's distribution owns the lines of this title (from
    // Data_Sistema_Custo_NE on).
    bool distribuicaoDaNota() const;
    void mostraConta(bool comObjeto);
};

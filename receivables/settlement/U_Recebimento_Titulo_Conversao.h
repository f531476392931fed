#pragma once
// TF_Recebimento_Titulo_Conversao: converts the workbench's work rows (the
// origin titles, one client) into new titles of the same gross total. Each new
// title is written when its editor saves; OK records the conversion with one
// item a title (origin and destination) in one transaction, which settles the
// origin titles (docs/data/receivables.md); Cancel deletes the new titles.
#include "receivables/settlement/C_Recebimento_Titulo_Conversao.h"

class TF_Recebimento_Titulo;
class TF_Recebimento_Titulo_Conversao_Detalhe;

class TF_Recebimento_Titulo_Conversao : public TCF_Recebimento_Titulo_Conversao {
    Q_OBJECT
public:
    explicit TF_Recebimento_Titulo_Conversao(QWidget *owner = nullptr);
    ~TF_Recebimento_Titulo_Conversao() override;

    // The amount still to convert, computed before each new title.
    double valor_novo_titulo = 0;
    TF_Recebimento_Titulo_Conversao_Detalhe *Editor = nullptr;

    void FormCreate(QObject *Sender) override;
    void FormShow(QObject *Sender) override;
    virtual void b_exclui_origemClick(QObject *Sender);
    virtual void b_adicionaClick(QObject *Sender);
    virtual void b_modificaClick(QObject *Sender);
    virtual void b_excluiClick(QObject *Sender);
    virtual void B_ImprimeClick(QObject *Sender);
    virtual void Q_Titulo_DestinoBeforeInsert(orvik::Query &DataSet);
    virtual void Q_Titulo_DestinoAfterInsert(orvik::Query &DataSet);
    virtual void Cancelar_Operacao();
    void B_OKClick(QObject *Sender) override;
    void B_CancelaClick(QObject *Sender) override;

    double TotalOrigem() const;
    double TotalDestino() const;

private:
    TF_Recebimento_Titulo &Bancada() const;
    void MostraTotais();
};

extern TF_Recebimento_Titulo_Conversao *F_Recebimento_Titulo_Conversao;

namespace receivables {
// The workbench's conversion road: the window created, its destination list
// opened empty, shown and released.
void AbreRecebimentoConversao(TF_Recebimento_Titulo &bancada);
} // namespace receivables

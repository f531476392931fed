#pragma once
// TF_FaturamentoDetalheDesconto: the settlement parameters dialog. The user
// chooses which of the rancher's advances a settlement deducts (kept in the
// connection's scratch rows until the settlement's save links them) and an
// extra expense; Ok computes the settlement's values again, checks the
// advances against the gross value and saves it. Mode "C" works on the
// header's settlement, mode "R" on the real settlement of the real list.
#include "settlement/C_FaturamentoDetalheDesconto.h"

class TF_FaturamentoDetalhe;
class TF_FaturamentoDetalheSituacao;

class TF_FaturamentoDetalheDesconto : public TCF_FaturamentoDetalheDesconto {
    Q_OBJECT
public:
    // One of `cabecalho` (mode "C") and `situacao` (the real list, mode "R"
    // when the opener says so) is given.
    TF_FaturamentoDetalheDesconto(QWidget *owner, TF_FaturamentoDetalhe *cabecalho,
                                  TF_FaturamentoDetalheSituacao *situacao = nullptr);

    TF_FaturamentoDetalhe *Cabecalho = nullptr;
    TF_FaturamentoDetalheSituacao *Situacao = nullptr;

    // "C" ordinary settlement (when left empty), "R" real settlement.
    QString situacao_lote;
    QString sql_adiantamento;
    // The key of the advance the last "&Adiciona" handled.
    QString Adiantamento_compra_gado;
    // 1 once "&Ok" completed, 0 while shown and after a failed "&Ok"; one per process.
    static int ParametrosConfirmados;
    // The closing question was answered No: the opener stops after the dialog.
    bool Abortado = false;

    void FormCreate(QObject *Sender) override;
    void FormShow(QObject *Sender) override;
    void FormClose(QObject *Sender, TCloseAction &Action) override;
    virtual void B_AdicionaClick(QObject *Sender);
    virtual void B_RemoveClick(QObject *Sender);
    virtual void B_OkClick(QObject *Sender);
    virtual void Q_AdiantamentoAfterOpen(orvik::Query &DataSet);
    virtual void Q_TempAdiantamentoAfterOpen(orvik::Query &DataSet);
    virtual void Q_TempAdiantamentoBeforePost(orvik::Query &DataSet);
    virtual void Q_TempAdiantamentoAfterPost(orvik::Query &DataSet);
    virtual void DBGrid2ColExit(QObject *Sender);

    bool ModoNormal() const { return situacao_lote == QLatin1String("C"); }
    // Reopens both lists and totals and sets the two buttons.
    void AbreListas();
    void AbreTotais();

private:
    double Ordem() const;
    double Empresa() const;
    // The rancher as supplier: the settlement's supplier, else the order
    // owner's first supplier code.
    double Fornecedor();
    // The settlement row the dialog works on.
    orvik::Query &Registro() const;
    // The incoming note of the editor's current note (mode "C").
    double NotaAtual() const;
    void OkNormal();
    void OkReal();
    // Posts and applies a scratch row being edited.
    void GravaLinhaPendente();
    // The refusal of advances above the note's or the settlement's value.
    [[noreturn]] void Recusa(const QStringList &pecas);
    // The refusal of advances (plus the expense) above the gross value.
    [[noreturn]] void RecusaBruto(double adiantamento, double despesa, double bruto);
    struct Valores {
        double bruto, adiantamento, liquido, despesas, funrural, compra;
    };
    // The values Ok computed, into the settlement row.
    void EscreveValores(orvik::Query &acerto, const Valores &valores);
};

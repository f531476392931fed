#pragma once
// TF_CalculoFaturamentoEntrada: recalculates the open settlement of the
// editor on the state's pauta. The pauta values (or a run that embeds a share
// of the difference in the unit values) rewrite the settlement, its note, the
// note's items and payment lines in one transaction; what the rancher is owed
// beyond the note is paid through "R" lines of the species that is not posted
// to accounting.
#include "settlement/C_CalculoFaturamentoEntrada.h"
#include "settlement/CalculoPauta.h"

#include <functional>

class TF_CalculoDetalheAcertoFormaPagamento;
class TF_FaturamentoDetalhe;
class TF_ItemFaturamentoDetalhe;

class TF_CalculoFaturamentoEntrada : public TCF_CalculoFaturamentoEntrada {
    Q_OBJECT
public:
    TF_CalculoFaturamentoEntrada(QWidget *owner, TF_ItemFaturamentoDetalhe *Editor);

    TF_ItemFaturamentoDetalhe *Editor = nullptr;
    TF_FaturamentoDetalhe *Cabecalho = nullptr;

    // Set by the opener before showing: the lot current in the editor.
    double lote = 0;
    double id_entidade = 0;
    double ValorCalc = 0;
    int situacao = 0;
    int situacao_atual = 0;
    // Which results the settlement update takes and which value a new line gets.
    int pauta = 0;
    int calculo = 0;
    // The species the line dialog's list stood on when it saved.
    QVariant especie_escolhida;

    void FormShow(QObject *Sender) override;
    void FormClose(QObject *Sender, TCloseAction &Action) override;
    virtual void RB_OrdemCompraClick(QObject *Sender);
    virtual void RB_LoteClick(QObject *Sender);
    virtual void CheckBox_IntegralClick(QObject *Sender);
    virtual void B_ExecutaClick(QObject *Sender);
    virtual void B_AtualizaPautaClick(QObject *Sender);
    virtual void B_AtualizaCalculoClick(QObject *Sender);
    virtual void B_AtualizaAcrescimoClick(QObject *Sender);
    virtual void B_InsereAcrescimoClick(QObject *Sender);
    // "Imprimir Nota Promissória": the promissory notes of the "R" lines.
    virtual void B_ImprimeNPClick(QObject *Sender);
    // "Altera Item da Oferta" and "Exclui Item da Oferta"; the sender decides.
    virtual void LinhaPagamentoClick(QObject *Sender);
    virtual void Q_FormaPagamentoNewRecord(orvik::Query &DataSet);
    virtual void Q_FormaPagamentoBeforePost(orvik::Query &DataSet);

    // The inputs of the arithmetic for the settlement, by lot or per order.
    settlement::pauta::Parametros Entradas(bool porLote) const;
    // Reopens the pauta values (with today's surcharges when asked).
    void AbreValoresPauta(bool porLote, bool comAcrescimo = false);
    // Runs the calculation embedding `percentual` % of the difference.
    void AbreCalculo(bool porLote, double percentual);
    // Rewrites the settlement, its advance link, note, items, payment lines
    // and lot mark from the pauta values (`pauta` = 1) or the calculation,
    // in one transaction.
    void AtualizaAcerto();
    void AbreFormaPagamento();
    void AbreAcrescimos();
    // The settlement's incoming note and its company.
    double NotaEntrada() const;
    double IdAcerto() const;
    double Empresa() const;
    bool Encerrado() const;

    // The last pauta values and calculation, and whether each was opened.
    settlement::pauta::ValoresPauta valores;
    settlement::pauta::Calculo calculado;
    bool valoresAbertos = false;
    bool calculoAberto = false;

private:
    void PreencheResultado(orvik::Query &tabela, const std::vector<settlement::pauta::LinhaPauta> &linhas);
    // A new "R" line through the dialog, valued from the last results.
    void NovaLinhaPagamento();
    void DialogoLinha(const std::function<void(TF_CalculoDetalheAcertoFormaPagamento &)> &acao);
    void HabilitaBotoes();
    QVariant Parametro(const char *nome) const;
    bool porLote() const;
};

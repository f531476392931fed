#pragma once
// TF_ParametrosCompraGadoDetalhe: the editor of one company's cattle purchase
// parameters. It works on the list's current row; which areas may change
// depends on whether the row is new, and many controls are enabled by others.
// Its child lists (nature of operation, TFSA, FUNDESA, Fundeinfra exemptions,
// weighing users, tares) and the settings kept in other tables store each
// change at once.
#include "params/C_ParametrosCompraGadoDetalhe.h"

class TF_ParametrosCompraGado;

namespace orvik {
class Field;
}

class TF_ParametrosCompraGadoDetalhe : public TCF_ParametrosCompraGadoDetalhe {
    Q_OBJECT
public:
    explicit TF_ParametrosCompraGadoDetalhe(TF_ParametrosCompraGado *owner);
    ~TF_ParametrosCompraGadoDetalhe() override;

    // CONFIG_ORVIK plano_contas_unificado, read when the editor opens: 1 makes
    // the four commitments ledger accounts.
    int PlanoContasUnificado = 0;

    void FormCreate(QObject *Sender) override;
    void FormShow(QObject *Sender) override;
    void FormClose(QObject *Sender, TCloseAction &Action) override;
    void B_GravaClick(QObject *Sender) override;
    void B_NovoClick(QObject *Sender) override;

    // The return occurrence of a natural person: it must exist and be a debit.
    static bool ValidarOcorrenciaAcerto(const QVariant &Codigo);
    bool ValidaNaturezaOperacao(const QVariant &Codigo, const QString &Nome);
    void GravaNaturezaOperacao();
    void AtualizaProdutoCupim(int Flag, const QVariant &CodigoProduto);
    void HabilitaUsuariosValorAdicionalFrete(bool Habilitar);
    void HabilitaLocalImpressaoRastreado();

private:
    TF_ParametrosCompraGado *Lista;

    orvik::Field &Campo(const char *coluna) const;
    bool Editando() const;
    // Sets a column only when the value differs, so that re-applying a rule
    // leaves an unchanged row unmodified.
    void Define(const char *coluna, const QVariant &valor);
    // Saves a new or changed parameters row and keeps it in edit, before a
    // child list that needs the saved row.
    void GravaParametros();

    void LigaPesquisas();
    void LigaRegras();
    void LigaListas();

    void AplicaSomenteLeitura(bool novo);
    void HabilitaOcorrenciaDevolucao();
    void HabilitaNomenclaturaPadrao();
    void HabilitaDespesasAcessorias();
    void HabilitaTamanhoCracha();
    void HabilitaForaSequencia();
    void RegraDescontoPeso();
    void RegraValidadeOC();
    void RegraEtiquetaSemRastreabilidade();
    void RegraBonificacao();
    void RegraAnimaisMortos();
    void RegraEtiquetasSimultaneas();
    void RegraTFSA();
    void RegraFundesa();
    void RegraClassificacaoAutomatica(bool limpa);
    void RegraIdentificacaoEmpresa();
    // The identification edit and its label, shown or hidden together.
    void MostraIdentificacaoEmpresa(bool mostra);
    void TotalPessoaFisica();
    void TotalPessoaJuridica();

    void AbreListas();
    void AbreUsuariosFrete();
    void AtualizaBotoesListas();
    void AbreFixa(orvik::Query *q, const QStringList &codigos, const QStringList &descricoes);

    // Exit checks of the tax types: returns normally when accepted.
    void VerificaTipoImpostoSaida(orvik::TDBEdit *edit, const char *coluna, const char *descricao,
                                  const QString &naoCadastrado, const QString &naoEntrada, const QString &reservado,
                                  bool reservadoLimpaDescricao);
    void SaidaIndiceFundesa();
};

extern TF_ParametrosCompraGadoDetalhe *F_ParametrosCompraGadoDetalhe;

#pragma once
// TF_ItemFaturamentoDetalhe: the settlement editor over the header's current
// settlement row. It picks the rancher and the property, adds and removes
// the slaughter lots and prices them: each add or removal computes every
// value of the settlement by the pricing statements and stores the row, the
// lot's whole/partial mark, its link and its early-steer item in one
// transaction, then the state funds. A settlement closed by another user is
// refused; a settlement emptied of lots is deleted when the editor closes.
// It links and unlinks the rancher's producer notes, keeps the ICMS
// demonstration, and before closing checks the legal entity's notes against
// the gross value and the payables against the net value.
#include "settlement/C_ItemFaturamentoDetalhe.h"

#include <QDate>
#include <QVariantMap>
#include <utility>

class TF_FaturamentoDetalhe;

namespace orvik {
struct CellDraw;
}

class TF_ItemFaturamentoDetalhe : public TCF_ItemFaturamentoDetalhe {
    Q_OBJECT
public:
    explicit TF_ItemFaturamentoDetalhe(QWidget *owner = nullptr, orvik::DataSource *Acerto = nullptr);

    // The header whose current settlement row this editor edits.
    TF_FaturamentoDetalhe *Cabecalho = nullptr;

    // Values of the last pricing.
    double valor_bruto = 0;
    double subtotal = 0;
    double subtotal_nota = 0;
    double desconto = 0;
    double aliquota_funrural = 0;
    double adiantamento = 0;
    double total_liquido = 0;
    double despesas_acessorias = 0;
    double bonus_fidelidade = 0, bonus_qualidade = 0;
    double perc_bonus_fidelidade = 0, perc_bonus_qualidade = 0;
    int deduz_adiantamento = 0;
    bool gravouJustificativa = false;
    // The settlement had lots when the editor was shown.
    bool LotesNaAbertura = false;
    // The settlement was new when the editor was shown: it may take its only
    // priceable lot without a choice.
    bool AcertoNovo = false;
    // 1 unless the entry category's operation generates no financial records.
    int GeraFinanceiro = 1;

    void FormShow(QObject *Sender) override;
    void FormClose(QObject *Sender, TCloseAction &Action) override;
    void FormKeyDown(QObject *Sender, int &Key, Qt::KeyboardModifiers Shift) override;
    virtual void SpeedButton4Click(QObject *Sender);
    virtual void SpeedButton6Click(QObject *Sender);
    virtual void SpeedButton12Click(QObject *Sender);
    virtual void SpeedButton9Click(QObject *Sender);
    virtual void DBEdit1Exit(QObject *Sender);
    virtual void DBEdit2Exit(QObject *Sender);
    virtual void B_FundepecClick(QObject *Sender);
    virtual void B_TFSAClick(QObject *Sender);
    virtual void Q_LotesAbatidosAfterOpen(orvik::Query &DataSet);
    virtual void SpeedButton17Click(QObject *Sender);
    virtual void SpeedButton19Click(QObject *Sender);
    virtual void CheckBox2Click(QObject *Sender);
    virtual void Q_AcertoNotaFiscalAfterOpen(orvik::Query &DataSet);
    virtual void Q_AcertoNotaFiscalAfterInsert(orvik::Query &DataSet);
    virtual void Q_AcertoNotaFiscalBeforePost(orvik::Query &DataSet);
    virtual void Q_AcertoNotaFiscalBeforeDelete(orvik::Query &DataSet);
    virtual void SpeedButton18Click(QObject *Sender);
    virtual void SpeedButton20Click(QObject *Sender);
    virtual void Q_NotaFiscalProdutorAfterOpen(orvik::Query &DataSet);
    virtual void AdrockDBDateTimeEdit2Enter(QObject *Sender);
    virtual void Atalhos1Click(QObject *Sender);
    // Closing checks: the legal entity's notes against the gross value, then
    // the payables against the net value, then the pending advances.
    virtual void FormCloseQuery(QObject *Sender, bool &CanClose);

    void AtivaQuery();
    void habilitaTxtTotais();
    void HabilitaEdicao(bool habilita);
    // Reads ENCERRADO again; true (after the warning) when another user changed it.
    bool VerificaAcertoEncerrado();
    // The rancher's Funrural rate for the lot being priced.
    double AliquotaFunrural();
    // The settlement's Funrural when the company shows it apart on the notes
    // and the settlement has a live note, else 0.
    double ValorFunruralDestacado(double idAcerto);
    // The document-number mask of the company's incoming notes when its
    // country (5860) numbers documents with one, else empty.
    QString MascaraNumeroDocumento();
    // The producer-note lookup's after-open while producer notes are picked.
    void PesquisaNotaProdutorAfterOpen(orvik::Query &DataSet);
    // Reopens the producer notes of the settlement.
    void AbreNotasProdutor();
    // Reopens the settlement's notes, on the note `id` when it is listed.
    void AbreNotas(double id = 0);
    // Generates the incoming note of the current note and spreads the
    // Funrural, inside the caller's transaction.
    void GeraNotaFiscal();
    // Stores the pending note and generates its incoming note in one
    // transaction (the note must exist before its species lines).
    void GravaNotaFiscal();
    // The hidden fields of the group for terceiros mode on or off.
    void ConfiguraNotaTerceiros(bool terceiros);
    void HabilitaComplemento(bool on);

    // The header's settlement row and a column of the company's parameters.
    orvik::Query &Acerto() const;
    QVariant Parametro(const char *nome) const;

    // ---- "Pagamento": the payment lines of the current note ----
    // "N" while the dialog adds a line, "A" while it alters one.
    QString situacao_pagamento;
    // Add, alter or delete through the line dialog; the sender decides.
    virtual void SpeedButton1Click(QObject *Sender);
    virtual void Q_FormaPagamentoAfterInsert(orvik::Query &DataSet);
    virtual void Q_FormaPagamentoBeforePost(orvik::Query &DataSet);
    virtual void Q_FormaPagamentoAfterOpen(orvik::Query &DataSet);
    virtual void Q_FormaPagamentoAfterScroll(orvik::Query &DataSet);
    virtual void DBGrid2DrawColumnCell(QObject *Sender, orvik::CellDraw &cell);
    virtual void btnDisponibilidadeCaixaClick(QObject *Sender);
    virtual void Q_AcertoNotaFiscalAfterScroll(orvik::Query &DataSet);
    void B_SairClick(QObject *Sender) override;
    void B_GravaClick(QObject *Sender) override;
    void B_NovoClick(QObject *Sender) override;
    // Reopens the lines of the current note.
    void AbreFormaPagamento();
    void AjustaColunasPagamento();
    // The cash button and the grid's cash columns show only under daily
    // purchase limits.
    void MostraCaixaDisponivel();
    // Titles first, then the free width by the fields' data sizes.
    void AjustaLarguraColunas(orvik::TDBGrid *grade);
    // True when the order negotiated more payment methods of kind "PR" or
    // "VI" than the current note has lines of that kind.
    bool FormaPagamentoDivergente();
    // The value the lines of the current note share: the note's value for a
    // legal entity, else the settlement's net value.
    double BaseLinhas();
    // The company's business day for a date.
    QDate DiaUtil(const QDate &data);
    // True (after the warning) when the settlement has returns.
    bool ExisteDevolucao(double idAcerto);

    // ---- "Ocorrências": the occurrences of the current note ----
    virtual void SpeedButton7Click(QObject *Sender);
    virtual void SpeedButton10Click(QObject *Sender);
    virtual void Q_OcorrenciaAcertoBeforeOpen(orvik::Query &DataSet);
    virtual void Q_OcorrenciaAcertoAfterOpen(orvik::Query &DataSet);
    virtual void Q_OcorrenciaAcertoAfterInsert(orvik::Query &DataSet);
    virtual void Q_OcorrenciaAcertoBeforePost(orvik::Query &DataSet);
    virtual void Q_OcorrenciaAcertoAfterPost(orvik::Query &DataSet);
    virtual void Q_OcorrenciaAcertoAfterDelete(orvik::Query &DataSet);
    virtual void DBGrid4ColExit(QObject *Sender);
    virtual void DBGrid4EditButtonClick(QObject *Sender);
    virtual void DBGrid4KeyDown(QObject *Sender, int &Key, Qt::KeyboardModifiers Shift);
    virtual void DBGrid4Exit(QObject *Sender);
    virtual void DBGrid4DrawColumnCell(QObject *Sender, orvik::CellDraw &cell);
    void AbreOcorrencias();

    // ---- Advances ----
    // False when the rancher has advances the settlement leaves out and the
    // user went back, or gave no justification.
    bool VerificaAdiantamentosPendentes();
    // "Inclui Adiantamento": the parameters dialog chooses the advances (a
    // legal entity's are linked to the current note here), the funds undone
    // before and computed after.
    virtual void SpeedButton3Click(QObject *Sender);
    // The state of the settlement's property and whether it is not the company's.
    std::pair<QString, bool> UfPropriedade();
    // The key of the current note (ID_ACERTO_NOTA_FISCAL), 0 without one.
    double NotaAtual() const;
    // "Exclui Adiantamentos": every link of the note goes, the settlement's
    // values are computed again without them and saved.
    virtual void SpeedButton8Click(QObject *Sender);
    virtual void Q_AdiantamentosNotaEntradaAfterOpen(orvik::Query &DataSet);
    // Reopens the links of the current note (the settlement's own note when
    // the notes grid is empty).
    void AbreAdiantamentos();
    // Sum of the advance links of the settlement's notes, of one note when
    // `sequencialNotaEntrada` is not 0.
    double valorAdiantamentoNotaFiscalPessoaJuridica(double idAcerto, double sequencialNotaEntrada);
    // Posts an occurrence still being edited (leaving the grid, another note,
    // closing, saving).
    void PostaOcorrenciaPendente();

    // ---- "Devoluções": the return lines (U_ItemFaturamentoDetalheDevolucoes) ----
    // The VALOR_TOTAL of the last line posted or deleted.
    double vValorDevolucao = 0;
    // "Inclui Devolução" and "Exclui Devolução".
    virtual void SpeedButton13Click(QObject *Sender);
    virtual void SpeedButton14Click(QObject *Sender);
    virtual void DBGrid5ColExit(QObject *Sender);
    virtual void DBGrid5EditButtonClick(QObject *Sender);
    virtual void DBGrid5KeyDown(QObject *Sender, int &Key, Qt::KeyboardModifiers Shift);
    virtual void DBGrid5Exit(QObject *Sender);
    virtual void Q_DevolucaoBeforeInsert(orvik::Query &DataSet);
    virtual void Q_DevolucaoAfterInsert(orvik::Query &DataSet);
    virtual void Q_DevolucaoBeforePost(orvik::Query &DataSet);
    virtual void Q_DevolucaoAfterPost(orvik::Query &DataSet);
    virtual void Q_DevolucaoBeforeDelete(orvik::Query &DataSet);
    virtual void Q_DevolucaoAfterDelete(orvik::Query &DataSet);
    virtual void Q_DevolucaoAfterOpen(orvik::Query &DataSet);
    virtual void Q_DevolucaoAfterScroll(orvik::Query &DataSet);
    // The species lookup of the line being entered (F3 and the cell button).
    void PesquisaEspecieDevolucao();
    // Reopens the return lines and the financial treatments offered.
    void AbreDevolucoes();
    // Posts a line still being entered.
    void PostaDevolucaoPendente();

protected:
    void resizeEvent(QResizeEvent *e) override;

private:
    double IdAcerto() const;
    bool TemLotes();
    bool PessoaJuridica() const;
    bool Terceiros() const;
    void LigaPagamento();
    void LigaOcorrencias();
    void LigaAdiantamentos();
    void LigaDevolucoes();
    int colunaDevolucao = -1;
    // False (after the warning) when a return note of the notes list is
    // printed, cancelled or denied.
    bool NotasDevolucaoAlteraveis(bool exclusao);
    // Value returns: what the notes exceed the settlement by, less what is
    // returned already; true when the notes do not exceed it.
    double ValorADevolver();
    bool SemValorADevolver();
    // The cycle after a line is posted (`inclusao`) or deleted, in one transaction.
    void GravaDevolucao(bool inclusao);
    // Copies description and kind of the row's occurrence code; false when
    // the code does not exist.
    bool CopiaOcorrencia(orvik::Query &q);
    // Applies the occurrences and reloads the header (the header's status is
    // empty meanwhile, so the reload regenerates nothing).
    void GravaOcorrencias(bool aposPost);
    int colunaOcorrencia = -1;
    // Prices lot `lote` (0 with a removal and no lot left) and stores the
    // settlement; `vincula` adds the link, the early-steer item and the mark.
    void PrecificaLote(double lote);
    // The pricing statements for one lot: the note subtotal (SUBTOTAL_NOTA,
    // FUNRURAL, SUBTOTALSEMADIANTA), the bonus and the in-state or
    // out-of-state result.
    struct ResultadoLote {
        QVariantMap subtotal, bonus, resultado;
    };
    ResultadoLote CalculaLote(double lote, double aliquota, int situacao, double despesa, double adiantamentoIcms,
                              const QString &uf, bool foraDoEstado, double itens, const QVariant &incentivo);
    void ZeraValores();
    void RecarregaCabecalho();
    // Reloads the header row when it leaves its scope.
    struct RecargaAoFim {
        explicit RecargaAoFim(TF_ItemFaturamentoDetalhe *editor) : f(editor) {}
        ~RecargaAoFim();
        TF_ItemFaturamentoDetalhe *f;
    };
    void CalculaFundos();
    void DesfazFundos();
    // Around a note or advance change: every fund undone first, then computed
    // again (FUNDEPEC and FUNDEINFRA whatever the parameters say).
    void CalculaFundosNotas();
    int ContaLotes();
    bool TemNotasProdutor();
    // Links the property's producer notes (all with 0) to the settlement; a
    // new settlement is saved first.
    void VinculaNotasProdutor(double notaProdutor);
};

extern TF_ItemFaturamentoDetalhe *F_ItemFaturamentoDetalhe;

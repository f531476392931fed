#pragma once
// TF_FaturamentoDetalhe: the settlement header of the invoicing window's
// current order. It lists the order's settlements, creates, alters and
// deletes them after their checks (the settlement editor edits the current
// row of Q_Acerto), holds the working fields the editor and the save share,
// shows a settlement's notes, and before closing asks about an advance no
// settlement deducts.
#include "settlement/C_FaturamentoDetalhe.h"
#include "settlement/NumeracaoNota.h"

#include <QColor>
#include <QVariant>
#include <functional>
#include <utility>

class TF_FaturamentoEntrada;
class TF_ItemFaturamentoDetalhe;

namespace orvik {
struct CellDraw;
}

class TF_FaturamentoDetalhe : public TCF_FaturamentoDetalhe {
    Q_OBJECT
public:
    explicit TF_FaturamentoDetalhe(QWidget *owner = nullptr, TF_FaturamentoEntrada *Faturamento = nullptr);

    TF_FaturamentoEntrada *Faturamento = nullptr;
    TF_ItemFaturamentoDetalhe *F_ItemFaturamentoDetalhe = nullptr;

    // Working fields shared with the editor and the save.
    QString situacao_acerto;
    double nota_entrada = 0;
    double nota_entrada_complemento = 0;
    // Key of the last payment line the save inserted.
    double acerto_forma_pagamento = 0;
    double id_acerto = 0;
    double ValorCalculado = 0;
    // ICMS rate of the first row of the last pricing result (null: none), the new note's rate.
    QVariant AliquotaIcmsCalculo;
    double NumeroLote = 0;
    double conta_lotes = 0;
    double desconto_pf = 0;
    double adiantamento = 0;
    double adiantamento_compra = 0;
    int exclusao = 0;
    bool gerando_acerto = false;
    int utiliza_nfe = 0;
    int tipo_ambiente = 0;
    int tipo_emissor = 0;
    QString vMetodoPisCofins;

    // The taxpayer register (CNPJ, state, company → 0 active, 1 not, -1 no
    // answer); the purchase orders' lookup by default.
    std::function<int(const QString &, const QString &, double)> ConsultaCNPJ;

    void FormCreate(QObject *Sender) override;
    void FormShow(QObject *Sender) override;
    void FormDestroy(QObject *Sender) override;
    void FormClose(QObject *Sender, TCloseAction &Action) override;
    void B_GravaClick(QObject *Sender) override;
    virtual void SpeedButton4Click(QObject *Sender);
    virtual void SpeedButton5Click(QObject *Sender);
    virtual void SpeedButton6Click(QObject *Sender);
    // "&Parâmetros": the settlement parameters dialog on the current settlement.
    virtual void Parametros2Click(QObject *Sender);
    virtual void edtCategoriaEntradaExit(QObject *Sender);
    virtual void spbCategoriaEntradaClick(QObject *Sender);
    virtual void DBLKPgtoSEFAZExit(QObject *Sender);
    virtual void cxDataEmissaoExit(QObject *Sender);
    virtual void Q_AcertoAfterOpen(orvik::Query &DataSet);
    virtual void Q_AcertoAfterScroll(orvik::Query &DataSet);
    virtual void Q_AcertoNewRecord(orvik::Query &DataSet);
    virtual void Q_AcertoBeforePost(orvik::Query &DataSet);
    // In terceiros mode, the note typed in the editor's legacy fields into
    // the row's note columns.
    void CopiaNotaTerceiros(orvik::Query &q);
    virtual void Q_AcertoBeforeDelete(orvik::Query &DataSet);
    virtual void DBGrid_AcertoDrawColumnCell(QObject *Sender, orvik::CellDraw &cell);
    virtual void DBGrid_NFDrawColumnCell(QObject *Sender, orvik::CellDraw &cell);

    // Operations other windows call.
    void AtivaQueryAcerto();
    // The settlement's incoming note, inside the save of the settlement row
    // (after the row is applied, before the commit): status "N" creates the
    // note with its number, values, items and taxes and links it; "A" rewrites
    // the values and items of the note while values are being generated.
    // Nothing in terceiros mode or for a save that only links producer notes.
    void GeraNotaEntrada(orvik::Query &acerto);
    void HabilitaBotoes();
    void AtualizaBotaoEncerrar();
    // The advances chosen for the order become links of `nota` (and bind
    // their payables to it) unless `financeiro` is 0; the connection's chosen
    // advances are cleared.
    void VinculaAdiantamentos(int financeiro, double nota);
    double ValorOcorrencia(double idAcerto);
    bool VerificaAdiantamentoAcertos();
    // Value lookups of the settlement's notes, returns and occurrences.
    double TotalNotasPessoaJuridica(double idAcerto);
    double ValorDevolucaoAcerto(double idAcerto);
    double ValorOcorrenciaNFComplementoDebito(double idAcerto);
    // True when a lot of the current settlement was counted in a closed
    // slaughter day of the inspection service.
    bool DataAbateFechada();
    // NVL(CONTABILIZAR, 0) of the category in the category field.
    int CategoriaContabiliza();
    // FORMA_PGTO_SEFAZ and DESC_MEIO_PAGAMENTO_SEFAZ of an incoming note ("0"
    // and empty without it).
    std::pair<QString, QString> BuscaFormaPgtoSefazNota(double nota);
    // The next own note number with the raw-material series and species.
    settlement::NumeroNota proximoNumeroNotaEntradaEspecieSerie();
    // A note being edited takes the company's latest observations where its
    // own are empty.
    void inserirObservacoesNota(orvik::Query &nota);
    // ---- Closing and documents of a settlement (U_FaturamentoDetalheEncerramento) ----
    // The document checks of the current settlement (advances deducted, payables,
    // legal-entity notes, the server's validation); false after the message.
    bool validaDocumentos();
    // False when a legal-entity settlement of the order has notes that do not
    // add up to its gross value (that settlement is opened in the editor).
    bool VerificarAcertoPessoaJuridica();
    // "Documentos Financeiros": the documents window after the checks.
    virtual void SpeedButton8Click(QObject *Sender);
    // "e&Doc": closes every open settlement of the order after its checks,
    // then hands the order to the e-document manager. A refusal stops the walk.
    virtual void SpeedButton15Click(QObject *Sender);
    // Closes the current settlement after the cash check, or releases a closed one.
    virtual void B_EncerrarClick(QObject *Sender);
    // True (after the message when `mostra`) when the settlement's NF-e forbid releasing it.
    bool VerificarNotasAutorizadas(bool mostra, double idAcerto);
    // False (after the message) when a payment line "C" exceeds the day's cash.
    bool ValidaCaixaDisponivelAcerto();
    // Posts the settlement webhook ("I" closing, "D" release) when its resource
    // is on; a refusal raises "Erro ao comunicar com o WebHooks ".
    void NotificaWebhookAcerto(const QString &idAcerto, const QString &operacao);
    // The TFSA of the settlement's note after closing, unless already discounted.
    void CalculaTFSA(double empresa, double nota);

    // The order and company of the invoicing window's current row.
    double Ordem() const;
    double Empresa() const;

    // ---- Return notes of the current settlement (U_FaturamentoDetalheDevolucao) ----
    // The tax data of the return items: the first species item (by key) of
    // the settlement's notes other than complements.
    struct DadosTributacaoDevolucao {
        QVariant situacaoTributaria, situacaoIcms, situacaoIpi, situacaoPis, situacaoCofins, natureza,
            classificacaoFiscal, aliquotaIcms, reducaoIcms, icmsDiferido, aliquotaPis, aliquotaCofins, tipoCredito,
            baseCredito, credPresumido;
    };
    // Both return notes in line with the return lines, in the caller's
    // transaction (none left or a total of 0: both removed).
    void GeraDevolucao();
    void GeraNotaEntradaDevolucao(orvik::Query &devolucoes);
    void GeraNotaSaidaDevolucao(orvik::Query &devolucoes);
    // Species, series and number of a new outgoing return note whose key is
    // `nota` (a number ending in 000000 is skipped); takes the company's
    // note-numbering lock for the caller's transaction.
    void ProximoNumeroNFSaida(double nota, QString &especie, QString &serie, double &numero);
    // Fills `dados` when the settlement has a species item; keeps it otherwise.
    void BuscaDadosTributacaoDevolucao(const QString &tipo, double especie, double acerto,
                                       DadosTributacaoDevolucao &dados);
    bool SomarQuantidadeDevolvidaNotaEntrada();
    // Removes both return notes; a printed one stops everything (message, abort).
    void ExcluiNotaDevolucao();
    void ExcluiNotaDevolucaoEntrada();
    void ExcluiNotaDevolucaoSaida();
    void CancelaNotaEntradaDevolucao();
    void CancelaNotaSaidaDevolucao();
    void ImprimeNotaEntradaDevolucao();
    void ImprimeNotaSaidaDevolucao();
    void DetalhesNotaDevolucaoEntrada();
    void DetalhesNotaDevolucaoSaida();
    // Cancel, print and details of the notes list's current return note (no
    // control of the window raises them).
    virtual void SpeedButton13Click(QObject *Sender);
    virtual void SpeedButton11Click(QObject *Sender);
    virtual void SpeedButton14Click(QObject *Sender);
    // Replaces the settlement's return occurrence (DEVOLUCAO = 1).
    void GeraOcorrenciaDevolucao();
    // The returns of the current settlement as the notes read them.
    static QString SqlDevolucoes();
    // Reopens the notes list of the current settlement.
    void AbreNotas();

private:
    // 'N' new, 'A' alter, 'E' delete: the checks of the three actions, then the action.
    void Acao(char acao);
    void IncluiNotaEntrada(orvik::Query &acerto);
    void AtualizaNotaEntrada(orvik::Query &acerto, double debito);
    // ICMS_REC_ORIGEM of the note: the producer notes' ICMS of the note's
    // species plus the ICMS on freight received at origin.
    void GravaIcmsRecOrigem(orvik::Query &acerto);
    // Items of the note from the priced lots: one per species, or grouped by
    // unit price when the company groups them.
    void GravaItens(orvik::Query &acerto, double nota, double aliquota, bool nova);
    // 1 unless the entry category's operation generates no financial records.
    int GeraFinanceiroCategoria();
    // The settlement's payment lines, again from the order's payment terms.
    void GeraFormaPagamento(orvik::Query &acerto, int financeiro);
    // The difference between the net value and the lines bound to the
    // note's payables goes to one of those lines.
    void AjustaArredondamento(orvik::Query &acerto, int financeiro);
    void ExecutaAcaoAcerto(char acao);
    // The checks of "e&Doc" for the current settlement, then its closing; false when refused.
    bool EncerraAcertoEdoc();
    // ENCERRADO 1 with the webhook in one transaction, then the TFSA and the list again.
    void EncerraAcertoAtual();
    bool ValidaCategoria();
    void BuscaFormaPgtoSefazCategoria(double categoria);
    bool temAcerto() const;
    QVariant campoOrdem(const QString &nome) const;
};

extern TF_FaturamentoDetalhe *F_FaturamentoDetalhe;

// The invoicing window's current order in the order editor, read-only (the
// order list unseen on that order alone).
void MostraOrdemCompraFaturamento(QWidget *owner, TF_FaturamentoEntrada *faturamento);

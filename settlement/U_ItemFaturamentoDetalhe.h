#pragma once
// TF_ItemFaturamentoDetalhe: the settlement editor over the header's current
// settlement row. It picks the rancher and the property, adds and removes
// the slaughter lots and prices them: each add or removal computes every
// value of the settlement by the pricing statements and stores the row, the
// lot's whole/partial mark, its link and its early-steer item in one
// transaction, then the state funds. A settlement closed by another user is
// refused; a settlement emptied of lots is deleted when the editor closes.
#include "settlement/C_ItemFaturamentoDetalhe.h"

class TF_FaturamentoDetalhe;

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

    void AtivaQuery();
    void habilitaTxtTotais();
    void HabilitaEdicao(bool habilita);
    // Reads ENCERRADO again; true (after the warning) when another user changed it.
    bool VerificaAcertoEncerrado();
    // The rancher's Funrural rate for the lot being priced.
    double AliquotaFunrural();

private:
    orvik::Query &Acerto() const;
    double IdAcerto() const;
    bool TemLotes();
    bool PessoaJuridica() const;
    bool Terceiros() const;
    QVariant Parametro(const char *nome) const;
    // Prices lot `lote` (0 with a removal and no lot left) and stores the
    // settlement; `vincula` adds the link, the early-steer item and the mark.
    void PrecificaLote(double lote);
    void ZeraValores();
    void RecarregaCabecalho();
    void CalculaFundos();
    void DesfazFundos();
    int ContaLotes();
    bool TemNotasProdutor();
    // Links the property's producer notes (all with 0) to the settlement; a
    // new settlement is saved first.
    void VinculaNotasProdutor(double notaProdutor);
};

extern TF_ItemFaturamentoDetalhe *F_ItemFaturamentoDetalhe;

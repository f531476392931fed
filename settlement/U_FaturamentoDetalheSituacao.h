#pragma once
// TF_FaturamentoDetalheSituacao: the real settlements of the invoicing
// window's current order (settlements that issue no note), on the header's
// visual class. It creates, alters, deletes and releases them; the real
// editor edits the current row of Q_OutroAcerto. Its save handler runs inside
// every save of that row: the first save of a new settlement generates its
// payment lines from the order's terms, later ones link the chosen advances
// and value the lines again from the net value.
#include "settlement/C_FaturamentoDetalhe.h"

class TF_FaturamentoEntrada;
class TF_ItemFaturamentoDetalheSituacao;

namespace orvik {
struct CellDraw;
}

class TF_FaturamentoDetalheSituacao : public TCF_FaturamentoDetalhe {
    Q_OBJECT
public:
    explicit TF_FaturamentoDetalheSituacao(QWidget *owner = nullptr, TF_FaturamentoEntrada *Faturamento = nullptr);

    TF_FaturamentoEntrada *Faturamento = nullptr;
    TF_ItemFaturamentoDetalheSituacao *F_ItemFaturamentoDetalheSituacao = nullptr;

    orvik::Query *Q_OutroAcerto = nullptr;
    orvik::DataSource *DS_OutroAcerto = nullptr;
    orvik::UpdateSql *Upd_OutroAcerto = nullptr;
    orvik::Query *Q_FormaPagamentoOC = nullptr;
    orvik::Query *Q_Especie_Titulo = nullptr;
    orvik::Query *Q_SituacaoLote = nullptr;
    orvik::Query *Q_TempAdiantamentoNotaEntrada = nullptr;
    orvik::SpeedButton *SpeedButton3 = nullptr;   // release
    QLabel *Label_Devolvidos = nullptr;

    // Working state shared with the real editor and the parameters dialog.
    QString situacao_outroacerto;
    double desconto_pf = 0;
    double adiantamento = 0;
    double adiantamento_compra = 0;
    double NumeroLote = 0;
    int exclusao = 0;

    void FormCreate(QObject *Sender) override;
    void FormShow(QObject *Sender) override;
    void FormDestroy(QObject *Sender) override;
    void FormClose(QObject *Sender, TCloseAction &Action) override;
    void B_GravaClick(QObject *Sender) override;
    virtual void SpeedButton4Click(QObject *Sender);
    virtual void SpeedButton5Click(QObject *Sender);
    virtual void SpeedButton6Click(QObject *Sender);
    virtual void SpeedButton3Click(QObject *Sender);
    // "Imprimir Documentos": the real settlement's promissory notes.
    virtual void SpeedButton8Click(QObject *Sender);
    // Cancels the current settlement; no control of the window runs it.
    virtual void SpeedButton2Click(QObject *Sender);
    virtual void Q_OutroAcertoAfterOpen(orvik::Query &DataSet);
    virtual void Q_OutroAcertoAfterScroll(orvik::Query &DataSet);
    virtual void Q_OutroAcertoNewRecord(orvik::Query &DataSet);
    virtual void DBGrid_AcertoDrawColumnCell(QObject *Sender, orvik::CellDraw &cell);

    void AtivaQueryAcerto();
    void HabilitaBotoes();
    // The save handler, inside the save's transaction after the row is applied.
    void GravaOutroAcerto(orvik::Query &acerto);
    // Saves the real settlement row (posting it first) with its handler, in one transaction.
    void SalvaOutroAcerto();
    double Ordem() const;
    double Empresa() const;
    QVariant Parametro(const char *nome) const;

private:
    QVariant campoOrdem(const QString &nome) const;
    // The real editor on a new ("N") or the current settlement ("A").
    void AbreEditor(bool novo);
    bool temAcerto() const;
    void GeraFormaPagamentoReal(orvik::Query &acerto);
};

extern TF_FaturamentoDetalheSituacao *F_FaturamentoDetalheSituacao;

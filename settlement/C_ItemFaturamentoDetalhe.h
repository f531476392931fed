#pragma once
// The visual class of the settlement editor: the settlement's date, rancher
// and property with their lookups, the Funrural rate, the totals panel, the
// lower tabs (payment, advances, occurrences, returns), the ICMS
// demonstration, the lots tab and the producer notes tab with their grids and
// buttons, and the fund and TFSA buttons, on the header's current settlement
// row.
#include "framework/ui/U_DetailGrid5.h"

class QGroupBox;
class QLabel;
class QTabWidget;

namespace orvik {
class DataSource;
class Query;
class TDBDateEdit;
class TDBEdit;
class TDBGrid;
class TDBLookupComboBox;
class TDBText;
class TCheckBox;
class TEdit;
class TNumEdit;
class UpdateSql;
} // namespace orvik

class TCF_ItemFaturamentoDetalhe : public TF_DetailGrid5 {
    Q_OBJECT
public:
    explicit TCF_ItemFaturamentoDetalhe(QWidget *owner = nullptr, orvik::DataSource *Acerto = nullptr);

    orvik::DataSource *DS_Acerto = nullptr;
    QFrame *Panel1 = nullptr;
    orvik::TDBDateEdit *DBDate_DATA = nullptr;
    orvik::TDBEdit *DBEdit_CODIGO_ENTIDADE = nullptr;
    orvik::SpeedButton *SpeedButton12 = nullptr;
    orvik::TDBText *DBText_PROPRIETARIO = nullptr;
    orvik::TDBEdit *DBEdit_ID_PROPRIEDADE_RURAL = nullptr;
    orvik::SpeedButton *SpeedButton9 = nullptr;
    orvik::TDBText *DBText_DESCRICAO = nullptr;
    QLabel *lblAliquota = nullptr;
    QLabel *lblPercentual = nullptr;

    // Totals panel: each value shows a column of the settlement row.
    QGroupBox *GroupBox_Totais = nullptr;
    orvik::TDBText *txtValorNegociado = nullptr;
    orvik::TDBText *txtIcmsOrigem = nullptr;
    orvik::TDBText *txtBonusQualidade = nullptr;
    orvik::TDBText *txtBonusFidelidade = nullptr;
    orvik::TDBText *txtIncentivo = nullptr;
    orvik::TDBText *txtCustoTotal = nullptr;
    orvik::TDBText *txtFunrural = nullptr;
    orvik::TDBText *txtAliquotaFunrural = nullptr;
    orvik::TDBText *txtFundeinfra = nullptr;
    orvik::TDBText *txtAliquotaFundeinfra = nullptr;
    orvik::TDBText *txtFundesa = nullptr;
    orvik::TDBText *txtTotalLiquido = nullptr;
    orvik::TDBText *txtAdiantamento = nullptr;
    orvik::TDBText *txtTotalPagar = nullptr;

    orvik::SpeedButton *B_Fundepec = nullptr;
    orvik::SpeedButton *B_TFSA = nullptr;

    // The legal entity's notes ("NF PJ / NFe"): notes issued by the rancher,
    // their complements and own notes, with the hidden fields of the note
    // given by hand before.
    QGroupBox *GroupBox_NFPJ = nullptr;
    orvik::SpeedButton *SpeedButton17 = nullptr;
    orvik::SpeedButton *SpeedButton19 = nullptr;
    orvik::TDBGrid *DBGrid_AcertoNotaFiscal = nullptr;
    orvik::Query *Q_AcertoNotaFiscal = nullptr;
    orvik::DataSource *DS_AcertoNotaFiscal = nullptr;
    orvik::UpdateSql *UPD_AcertoNotaFiscal = nullptr;
    QFrame *Panel_NotaTerceiros = nullptr;
    orvik::TEdit *edtNumeroNota = nullptr;
    orvik::TEdit *edtEspecieNota = nullptr;
    orvik::TEdit *edtSerieNota = nullptr;
    orvik::TNumEdit *edtValorNota = nullptr;
    orvik::TCheckBox *CheckBox2 = nullptr;
    orvik::TEdit *edtNumeroComplemento = nullptr;
    orvik::TEdit *edtEspecieComplemento = nullptr;
    orvik::TEdit *edtSerieComplemento = nullptr;
    orvik::TNumEdit *edtValorComplemento = nullptr;

    // Lower tabs of the current note.
    QTabWidget *PageControl1 = nullptr;
    QWidget *TS_Pagamento = nullptr;
    QWidget *TS_Adiantamentos = nullptr;
    QWidget *TS_Ocorrencias = nullptr;
    QWidget *TS_Devolucoes = nullptr;
    QLabel *Panel_GeraFinanceiro = nullptr;

    // "Pagamento": the payment lines of the current note.
    orvik::SpeedButton *SpeedButton1 = nullptr;    // add
    orvik::SpeedButton *SpeedButton2 = nullptr;    // alter
    orvik::SpeedButton *SpeedButton5 = nullptr;    // delete
    orvik::SpeedButton *btnDisponibilidadeCaixa = nullptr;
    orvik::TDBGrid *DBGrid2 = nullptr;
    orvik::Query *Q_FormaPagamento = nullptr;
    orvik::DataSource *DS_FormaPagamento = nullptr;
    orvik::UpdateSql *Upd_FormaPagamento = nullptr;

    // "Adiantamentos": the advances linked to the current note.
    orvik::SpeedButton *SpeedButton3 = nullptr;    // choose them (parameters dialog)
    orvik::SpeedButton *SpeedButton8 = nullptr;    // remove them all
    orvik::TDBGrid *DBGrid3 = nullptr;
    orvik::Query *Q_AdiantamentosNotaEntrada = nullptr;
    orvik::DataSource *DS_AdiantamentosNotaEntrada = nullptr;
    orvik::UpdateSql *Upd_AdiantamentosNotaEntrada = nullptr;

    // "Ocorrências": the occurrences of the current note, edited in the grid.
    orvik::SpeedButton *SpeedButton7 = nullptr;    // add
    orvik::SpeedButton *SpeedButton11 = nullptr;   // alter (the real editor's; hidden here)
    orvik::SpeedButton *SpeedButton10 = nullptr;   // delete
    orvik::TDBGrid *DBGrid4 = nullptr;
    orvik::Query *Q_OcorrenciaAcerto = nullptr;
    orvik::DataSource *DS_OcorrenciaAcerto = nullptr;
    orvik::UpdateSql *Upd_OcorrenciaAcerto = nullptr;

    // "Devoluções": the return lines of the settlement and the financial
    // treatment of the returned value ("Altera Devolução" stays hidden).
    QFrame *Panel_Financeiro = nullptr;
    orvik::TDBLookupComboBox *DBLKFinanceiro = nullptr;
    orvik::SpeedButton *SpeedButton13 = nullptr;   // add
    orvik::SpeedButton *SpeedButton15 = nullptr;   // alter (hidden)
    orvik::SpeedButton *SpeedButton14 = nullptr;   // delete
    orvik::TDBGrid *DBGrid5 = nullptr;
    orvik::Query *Q_Devolucao = nullptr;
    orvik::DataSource *DS_Devolucao = nullptr;
    orvik::UpdateSql *Upd_Devolucao = nullptr;
    orvik::Query *Q_DevolucaoFinanceiraDefault = nullptr;
    orvik::DataSource *DS_DevolucaoFinanceiraDefault = nullptr;
    orvik::Query *Q_TipoDevolucao = nullptr;
    orvik::DataSource *DS_TipoDevolucao = nullptr;

    // ICMS demonstration, bound to the settlement row.
    QGroupBox *GroupBox_ICMS = nullptr;
    orvik::TDBDateEdit *AdrockDBDateTimeEdit2 = nullptr;
    orvik::TDBEdit *DBEdit_CIDADE_ICMS = nullptr;
    orvik::TDBEdit *DBEdit_ESPECIE_ICMS = nullptr;
    orvik::TDBEdit *DBEdit_SERIE_ICMS = nullptr;
    orvik::TDBEdit *DBEdit_DOCUMENTO_ICMS = nullptr;

    QTabWidget *PageControl2 = nullptr;
    QWidget *TS_Lotes = nullptr;
    orvik::SpeedButton *SpeedButton4 = nullptr;
    orvik::SpeedButton *SpeedButton6 = nullptr;
    orvik::TDBGrid *DBGrid_Lotes = nullptr;
    QMenu *PopupMenu3 = nullptr;
    orvik::MenuItem *Adiciona3 = nullptr;
    orvik::MenuItem *Exclui3 = nullptr;

    QWidget *TS_DocumentosReferenciados = nullptr;
    orvik::SpeedButton *SpeedButton18 = nullptr;
    orvik::SpeedButton *SpeedButton20 = nullptr;
    orvik::TDBGrid *DBGrid_NotaFiscalProdutor = nullptr;
    orvik::Query *Q_NotaFiscalProdutor = nullptr;
    orvik::DataSource *DS_NotaFiscalProdutor = nullptr;

    // The supervisor shortcuts, by the key of the company's parameters.
    orvik::MenuItem *Atalhos1 = nullptr;

    orvik::Query *Q_LotesAbatidos = nullptr;
    orvik::DataSource *DS_LotesAbatidos = nullptr;
};

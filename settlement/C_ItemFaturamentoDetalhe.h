#pragma once
// The visual class of the settlement editor: the settlement's date, rancher
// and property with their lookups, the Funrural rate, the totals panel, the
// lots tab with its grid and buttons, and the fund and TFSA buttons, on the
// header's current settlement row.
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
class TDBText;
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

    QTabWidget *PageControl2 = nullptr;
    QWidget *TS_Lotes = nullptr;
    orvik::SpeedButton *SpeedButton4 = nullptr;
    orvik::SpeedButton *SpeedButton6 = nullptr;
    orvik::TDBGrid *DBGrid_Lotes = nullptr;
    QMenu *PopupMenu3 = nullptr;
    orvik::MenuItem *Adiciona3 = nullptr;
    orvik::MenuItem *Exclui3 = nullptr;

    orvik::Query *Q_LotesAbatidos = nullptr;
    orvik::DataSource *DS_LotesAbatidos = nullptr;
};

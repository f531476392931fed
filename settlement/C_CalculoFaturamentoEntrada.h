#pragma once
// The visual class of the pauta recalculation of a settlement: the mode (per
// order or per lot), the pauta values with their totals and actions, the
// percentage of the difference to embed, the calculation with its totals and
// the "R" payment lines. The result grids show in-memory tables the window
// fills; the payment lines are the settlement's rows, edited in cached mode.
#include "framework/ui/U_DetailGrid5.h"

class QGroupBox;
class QLabel;
class QRadioButton;

namespace orvik {
class DataSource;
class Query;
class TCheckBox;
class TDBGrid;
class TDBText;
class TNumEdit;
class UpdateSql;
} // namespace orvik

class TCF_CalculoFaturamentoEntrada : public TF_DetailGrid5 {
    Q_OBJECT
public:
    explicit TCF_CalculoFaturamentoEntrada(QWidget *owner = nullptr);

    QRadioButton *RB_OrdemCompra = nullptr;
    QRadioButton *RB_Lote = nullptr;

    // "Valores Pauta"
    QGroupBox *GroupBox_Pauta = nullptr;
    orvik::TDBGrid *DBGrid_Pauta = nullptr;
    orvik::TDBText *DBText_IcmsPauta = nullptr;
    orvik::TDBText *DBText_AliquotaIcmsPauta = nullptr;
    QLabel *Label_AliquotaFunruralPauta = nullptr;
    orvik::TDBText *DBText_AliquotaFunruralPauta = nullptr;
    orvik::TDBText *DBText_AdiantamentoPauta = nullptr;
    orvik::TDBText *DBText_LiquidoPauta = nullptr;
    orvik::TDBText *DBText_Romaneio = nullptr;
    orvik::SpeedButton *B_AtualizaPauta = nullptr;
    orvik::SpeedButton *B_InsereAcrescimo = nullptr;
    orvik::SpeedButton *B_AtualizaAcrescimo = nullptr;
    QMenu *PopupMenu_Pauta = nullptr;
    orvik::MenuItem *AtualizaAcerto1 = nullptr;
    orvik::MenuItem *InsereAcrescimo1 = nullptr;
    orvik::MenuItem *AtualizaAcertoAcrescimo1 = nullptr;

    // "% Sobre o Valor da Pauta"
    QGroupBox *GroupBox_Percentual = nullptr;
    orvik::TCheckBox *CheckBox_Integral = nullptr;
    orvik::TNumEdit *Edit_Percentual = nullptr;
    orvik::SpeedButton *B_Executa = nullptr;
    orvik::MenuItem *Executa1 = nullptr;

    // "Cálculo do Faturamento"
    QGroupBox *GroupBox_Calculo = nullptr;
    orvik::TDBGrid *DBGrid_Calculo = nullptr;
    orvik::TDBText *DBText_ValorProdutos = nullptr;
    orvik::TDBText *DBText_IcmsCalculo = nullptr;
    orvik::TDBText *DBText_AliquotaIcmsCalculo = nullptr;
    orvik::TDBText *DBText_Subtotal = nullptr;
    QLabel *Label_AliquotaFunruralCalculo = nullptr;
    orvik::TDBText *DBText_AliquotaFunruralCalculo = nullptr;
    QLabel *Label_ValorFunrural = nullptr;
    orvik::TDBText *DBText_ValorFunrural = nullptr;
    orvik::TDBText *DBText_AdiantamentoCalculo = nullptr;
    orvik::TDBText *DBText_LiquidoCalculo = nullptr;
    orvik::TDBText *DBText_ValorNP = nullptr;
    orvik::SpeedButton *B_AtualizaCalculo = nullptr;
    QMenu *PopupMenu_Calculo = nullptr;
    orvik::MenuItem *AtualizaAcerto2 = nullptr;

    // "Pagamento"
    QGroupBox *GroupBox_Pagamento = nullptr;
    orvik::TDBGrid *DBGrid_Pagamento = nullptr;
    orvik::SpeedButton *B_ImprimeNP = nullptr;
    orvik::SpeedButton *B_AlteraLinha = nullptr;
    orvik::SpeedButton *B_ExcluiLinha = nullptr;
    QMenu *PopupMenu_Pagamento = nullptr;
    orvik::MenuItem *ImprimeFormaPagamento1 = nullptr;

    // In-memory results: one row per species and ICMS rate, every row
    // carrying the totals.
    orvik::Query *Q_Pauta = nullptr;
    orvik::DataSource *DS_Pauta = nullptr;
    orvik::Query *Q_Calculo = nullptr;
    orvik::DataSource *DS_Calculo = nullptr;
    // The settlement's "R" lines (cached) and today's surcharges.
    orvik::Query *Q_FormaPagamento = nullptr;
    orvik::DataSource *DS_FormaPagamento = nullptr;
    orvik::UpdateSql *Upd_FormaPagamento = nullptr;
    orvik::Query *Q_AcrescimoHoje = nullptr;
};

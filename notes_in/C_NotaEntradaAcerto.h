#pragma once
// The visual class of "Detalhes do Acerto", the settlement dialog of the note
// editor: the settlement row (order, property, values, producer notes, the
// ICMS credit statement) bound to the editor's data source of its settlements,
// and on a second tab the slaughter lots of the settlement. Its logic is
// TF_NotaEntradaAcerto.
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

class TCF_NotaEntradaAcerto : public TF_DetailGrid5 {
    Q_OBJECT
public:
    // Acerto: the note editor's data source of its settlements (Q_Acerto).
    TCF_NotaEntradaAcerto(QWidget *owner, orvik::DataSource *Acerto);

    orvik::DataSource *DS_Acerto;

    QTabWidget *PageControl1 = nullptr;
    QWidget *TS_Acerto = nullptr;
    QWidget *TS_Lotes = nullptr;

    orvik::TDBEdit *DBEdit_Data = nullptr;
    orvik::TDBEdit *DBEdit_Usuario = nullptr;
    orvik::TDBEdit *DBEdit_OrdemCompra = nullptr;
    orvik::SpeedButton *B_OrdemCompra = nullptr;
    orvik::TDBEdit *DBEdit_Propriedade = nullptr;
    orvik::SpeedButton *B_Propriedade = nullptr;
    orvik::TDBText *DBText_Propriedade = nullptr;
    orvik::TDBEdit *DBEdit_IcmsOrigem = nullptr;
    orvik::TDBEdit *DBEdit_ValorBruto = nullptr;
    QLabel *Label_Funrural = nullptr;              // the parameters' Funrural caption
    orvik::TDBEdit *DBEdit_ValorFunrural = nullptr;
    orvik::TDBEdit *DBEdit_Adiantamento = nullptr;
    orvik::TDBEdit *DBEdit_ValorLiquido = nullptr;
    QLabel *Label_AliquotaFunrural = nullptr;      // "Alíquota " + the Funrural caption
    orvik::TDBEdit *DBEdit_AliquotaFunrural = nullptr;
    QLabel *Label_Despesa = nullptr;
    orvik::TDBEdit *DBEdit_Despesas = nullptr;
    orvik::TDBEdit *DBEdit_NotaFiscalProdutor = nullptr;
    orvik::SpeedButton *B_NotaFiscalProdutor = nullptr;
    orvik::SpeedButton *B_LimpaNotaFiscalProdutor = nullptr;
    QGroupBox *GroupBox_Icms = nullptr;            // "&Demonstrativo de Crédito de ICMS - Gado"
    orvik::TDBDateEdit *DBDateEdit_DataIcms = nullptr;
    orvik::TDBEdit *DBEdit_EspecieIcms = nullptr;
    orvik::TDBEdit *DBEdit_CidadeIcms = nullptr;

    // "&Lotes".
    orvik::Query *Q_AcertoLote = nullptr;
    orvik::DataSource *DS_AcertoLote = nullptr;
    orvik::SpeedButton *B_IncluirLote = nullptr;
    orvik::SpeedButton *B_ExcluirLote = nullptr;
    orvik::TDBGrid *DBGrid_Lotes = nullptr;
    QMenu *PopupMenu_Lotes = nullptr;
    orvik::MenuItem *VisualizadadosReais1 = nullptr;   // hidden, Shift+Ctrl+F12
};

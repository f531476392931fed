#pragma once
// The visual class of "Detalhe Acerto": the settlement row of the order's
// settlement list (date, rancher, property, values, ICMS statement; shown
// only) and its payment lines with their buttons. Its logic is
// TF_AcertoDetalhe.
#include "framework/ui/U_DetailGrid5.h"

class QGroupBox;
class QLabel;

namespace orvik {
class DataSource;
class Query;
class UpdateSql;
class TDBEdit;
class TDBGrid;
class TDBText;
} // namespace orvik

class TCF_AcertoDetalhe : public TF_DetailGrid5 {
    Q_OBJECT
public:
    // Acerto: the settlement list's data source.
    TCF_AcertoDetalhe(QWidget *owner, orvik::DataSource *Acerto);

    orvik::DataSource *DS_Acerto;

    orvik::TDBEdit *DBEdit_Data = nullptr;
    orvik::TDBEdit *DBEdit_Pecuarista = nullptr;
    orvik::SpeedButton *B_Pecuarista = nullptr;          // "Pesquisa Pecuarista"
    orvik::TDBText *DBText_Pecuarista = nullptr;
    orvik::TDBEdit *DBEdit_Propriedade = nullptr;
    orvik::SpeedButton *B_Propriedade = nullptr;         // "Pesquisa Propriedade Rural"
    orvik::TDBText *DBText_Propriedade = nullptr;
    QGroupBox *GroupBox_Faturamento = nullptr;
    orvik::TDBEdit *DBEdit_ValorBruto = nullptr;
    orvik::TDBEdit *DBEdit_IcmsOrigem = nullptr;
    orvik::TDBEdit *DBEdit_NFP = nullptr;
    orvik::TDBEdit *DBEdit_Desconto = nullptr;
    QLabel *Label_AliquotaFunrural = nullptr;            // the settlement's Funrural rate
    QLabel *Label_Percentual = nullptr;
    orvik::TDBEdit *DBEdit_Adiantamentos = nullptr;
    orvik::TDBEdit *DBEdit_Liquido = nullptr;
    orvik::TDBEdit *DBEdit_Irrf = nullptr;
    orvik::TDBEdit *DBEdit_Csll = nullptr;
    QGroupBox *GroupBox_Icms = nullptr;
    orvik::TDBEdit *DBEdit_DataIcms = nullptr;
    orvik::TDBEdit *DBEdit_CidadeIcms = nullptr;
    orvik::TDBEdit *DBEdit_EspecieIcms = nullptr;
    orvik::TDBEdit *DBEdit_SerieIcms = nullptr;
    orvik::TDBEdit *DBEdit_DocumentoIcms = nullptr;
    QGroupBox *GroupBox_Pagamento = nullptr;
    orvik::SpeedButton *B_IncluiForma = nullptr;         // "Inclui Forma Pagamento"
    orvik::SpeedButton *B_AlteraForma = nullptr;         // "Altera Forma Pagamento"
    orvik::SpeedButton *B_ExcluiForma = nullptr;         // "Exclui Forma Pagamento"
    orvik::TDBGrid *DBGrid_FormaPagamento = nullptr;

    // The settlement's payment lines of situation 'C', and their total.
    orvik::Query *Q_FormaPagamento = nullptr;
    orvik::DataSource *DS_FormaPagamento = nullptr;
    orvik::UpdateSql *UPD_FormaPagamento = nullptr;
    orvik::Query *Q_ValorTotal = nullptr;
};

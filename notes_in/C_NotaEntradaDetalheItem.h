#pragma once
// The visual class of the two item dialogs of the note editor: a free item
// (description, unit, quantity, weight, unit value, fiscal classification) or
// a cattle-species line (species, its unit, head count, value per head), each
// with the pages "ICMS", "IPI" and "PIS/COFINS". The controls edit the
// editor's current item row (DS_Item); the kind chooses the columns and the
// rows that exist (a control of the other kind stays null). Its logic classes
// are TF_NotaEntradaDetalheItem and TF_NotaEntradaDetalheItemEspecie.
#include "framework/ui/U_DetailGrid5.h"

class QTabWidget;

namespace orvik {
class DataSource;
class TDBEdit;
class TDBMemo;
class TDBText;
} // namespace orvik

class TCF_NotaEntradaDetalheItem : public TF_DetailGrid5 {
    Q_OBJECT
public:
    // Especie: a cattle-species line (else a free item).
    TCF_NotaEntradaDetalheItem(QWidget *owner, orvik::DataSource *Item, bool Especie);

    orvik::DataSource *DS_Item;
    const bool Especie;

    QFrame *Panel1 = nullptr;
    orvik::TDBMemo *DBMemo_Descricao = nullptr;          // free item
    orvik::TDBEdit *DBEdit_Especie = nullptr;            // cattle line
    orvik::SpeedButton *B_Especie = nullptr;
    orvik::TDBText *DBText_Especie = nullptr;
    orvik::TDBEdit *DBEdit_Unidade = nullptr;
    orvik::SpeedButton *B_Unidade = nullptr;
    orvik::TDBText *DBText_Unidade = nullptr;
    orvik::TDBEdit *DBEdit_Quantidade = nullptr;
    orvik::TDBEdit *DBEdit_Peso = nullptr;               // free item
    orvik::TDBEdit *DBEdit_ValorUnitario = nullptr;
    orvik::TDBEdit *DBEdit_ValorTotal = nullptr;
    orvik::TDBEdit *DBEdit_AliquotaICMS2 = nullptr;      // free item: the ICMS rate beside the total
    orvik::TDBEdit *DBEdit_Classificacao = nullptr;      // free item
    orvik::SpeedButton *B_Classificacao = nullptr;
    orvik::TDBText *DBText_Classificacao = nullptr;

    QTabWidget *PageControl1 = nullptr;
    QWidget *TS_ICMS = nullptr;
    QWidget *TS_IPI = nullptr;
    QWidget *TS_PisCofins = nullptr;

    orvik::TDBEdit *DBEdit_SituacaoICMS = nullptr;
    orvik::SpeedButton *B_SituacaoICMS = nullptr;
    orvik::TDBText *DBText_SituacaoICMS = nullptr;
    orvik::TDBEdit *DBEdit_AliquotaICMS = nullptr;
    orvik::TDBEdit *DBEdit_ReducaoICMS = nullptr;
    orvik::TDBEdit *DBEdit_BaseICMS = nullptr;           // cattle line

    orvik::TDBEdit *DBEdit_SituacaoIPI = nullptr;
    orvik::SpeedButton *B_SituacaoIPI = nullptr;
    orvik::TDBText *DBText_SituacaoIPI = nullptr;
    orvik::TDBEdit *DBEdit_BaseIPI = nullptr;            // cattle line
    orvik::TDBEdit *DBEdit_AliquotaIPI = nullptr;
    orvik::TDBEdit *DBEdit_ValorIPI = nullptr;

    orvik::TDBEdit *DBEdit_BaseCredito = nullptr;
    orvik::SpeedButton *B_BaseCredito = nullptr;
    orvik::TDBText *DBText_BaseCredito = nullptr;
    orvik::TDBEdit *DBEdit_TipoCredito = nullptr;
    orvik::SpeedButton *B_TipoCredito = nullptr;
    orvik::TDBText *DBText_TipoCredito = nullptr;
    orvik::TDBEdit *DBEdit_SituacaoPisCofins = nullptr;
    orvik::SpeedButton *B_SituacaoPisCofins = nullptr;
    orvik::TDBText *DBText_SituacaoPisCofins = nullptr;
    orvik::TDBEdit *DBEdit_BasePis = nullptr;
    orvik::TDBEdit *DBEdit_AliquotaPis = nullptr;
    orvik::TDBEdit *DBEdit_ValorPis = nullptr;
    orvik::TDBEdit *DBEdit_BaseCofins = nullptr;         // cattle line (a free item copies the PIS base)
    orvik::TDBEdit *DBEdit_AliquotaCofins = nullptr;
    orvik::TDBEdit *DBEdit_ValorCofins = nullptr;
    orvik::TDBEdit *DBEdit_CredPresumido = nullptr;
};

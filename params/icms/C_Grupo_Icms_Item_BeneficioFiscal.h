/*
 * Declares the benefit form, whose constructor creates the controls and binds them to the source
 * it is given, so that the form edits the current row of that source. Two queries of its own
 * supply reference data and are separate from that row. The members stay public so that outside
 * code can attach actions to the buttons and show or hide whole panels.
 */
#pragma once
// Editor of one fiscal benefit of an ICMS group item: kind, company and
// state, rates and decree, the retention payable, and the codes and text of
// the ICMS assessment and of the EFD file.
#include "framework/ui/U_DetailGrid2.h"

class QGroupBox;
class QLabel;

namespace orvik {
class DataSource;
class Query;
class TDBCheckBox;
class TDBEdit;
class TDBLookupComboBox;
class TDBMemo;
class TDBText;
}

// Q_OBJECT is needed for more than signals: the constructor passes staticMetaObject to FormKit,
// and without the macro that name would mean the one inherited from the base class.
class TCF_Grupo_Icms_Item_BeneficioFiscal : public TF_DetailGrid2 {
    Q_OBJECT
public:
    TCF_Grupo_Icms_Item_BeneficioFiscal(QWidget *owner, orvik::DataSource *beneficios);

    orvik::Query *Q_ListaBeneficio = nullptr;
    // Filled in by the call that creates Q_ListaBeneficio, which receives the address of this
    // pointer. It feeds the choices of the combo, never the edited row.
    orvik::DataSource *DS_ListaBeneficio = nullptr;
    orvik::Query *Q_Estado = nullptr;

    // Declared in the order in which they are stacked on the form, each holding its own labels and
    // fields.
    QWidget *Panel_Beneficio = nullptr, *Panel_Empresa = nullptr, *Panel_Aliquota = nullptr, *Panel_Decreto = nullptr,
            *Panel_Resolucao = nullptr, *Panel_Retencao = nullptr;
    QGroupBox *GB_ApuracaoEFD = nullptr;
    orvik::TDBLookupComboBox *DBLookupComboBox_BENEFICIO_FISCAL = nullptr;
    orvik::TDBEdit *DBEdit_CODIGO_EMPRESA = nullptr;
    orvik::SpeedButton *B_CODIGO_EMPRESA = nullptr;
    orvik::TDBText *DBText_RAZAO_SOCIAL = nullptr, *DBText_UF = nullptr;
    orvik::TDBEdit *DBEdit_ALIQUOTA_CREDITO_PRESUMIDO = nullptr, *DBEdit_DECRETO = nullptr,
                   *DBEdit_ALIQUOTA_CUSTO_ICMS = nullptr;
    // Read-only on the form, as are the two edits for the benefit's rate and reduction below.
    orvik::TDBMemo *DBMemo_FORMULA = nullptr;
    orvik::TDBCheckBox *DBCheckBox_POSSUI_RESOLUCAO_SEFAZ_33 = nullptr;
    orvik::TDBEdit *DBEdit_ALIQUOTA_BENEFICIO_FISCAL = nullptr, *DBEdit_REDUCAO_BENEFICIO_FISCAL = nullptr;
    orvik::TDBCheckBox *DBCheckBox_GERAR_TITULO_PAGAR_RETENCAO = nullptr;
    orvik::TDBEdit *DBEdit_ALIQUOTA_RETENCAO = nullptr, *DBEdit_EMPRESA_LOCAL_RETENCAO = nullptr,
                   *DBEdit_CODIGO_ESPECIE = nullptr, *DBEdit_FORNECEDOR_RETENCAO = nullptr, *DBEdit_CONTA = nullptr,
                   *DBEdit_OBJETO_CUSTO_RETENCAO = nullptr;
    // Each button is paired with the edit of the same name, B_CONTA with DBEdit_CONTA for example,
    // and is created right after it.
    orvik::SpeedButton *B_EMPRESA_LOCAL_RETENCAO = nullptr, *B_CODIGO_ESPECIE = nullptr,
                       *B_FORNECEDOR_RETENCAO = nullptr, *B_CONTA = nullptr, *B_OBJETO_CUSTO_RETENCAO = nullptr;
    orvik::TDBText *DBText_NOME_EMPRESA = nullptr, *DBText_NOME_ESPECIE = nullptr, *DBText_NOME_FORNECEDOR = nullptr,
                   *DBText_NOME_CONTA_CONTABIL = nullptr, *DBText_NOME_OBJ_CUSTO = nullptr;
    orvik::TDBEdit *DBEdit_CODIGO_AJUSTE = nullptr, *DBEdit_CODIGO_AJUSTE_APURACAO = nullptr,
                   *DBEdit_ID_HISTORICO_ICMS = nullptr;
    orvik::SpeedButton *B_ID_HISTORICO_ICMS = nullptr;
    orvik::TDBText *DBText_HISTORICO_ICMS = nullptr;
    orvik::TDBMemo *DBMemo_OBSERVACAO = nullptr;
    orvik::SpeedButton *B_CamposSubstituicao = nullptr, *B_ObservacoesAnteriores = nullptr;
};

/*
 * Declares the form's statements and controls as public pointers, null until the constructor has
 * created them. Typed and automatic composition have separate controls, so code must read the set
 * that belongs to the current mode.
 */
#pragma once
// The freight generation of a shipping list's selected notes: the sender,
// the freight's composition (typed, or taken from the orders in automatic
// mode), the carrier and the remark.
#include "framework/ui/U_Single_Form.h"

class QGroupBox;
class QLabel;

namespace orvik {
class TEdit;
class TMemo;
class TNumEdit;
class TRadioGroup;
}

// Unlike the bill detail, it binds no control to a data source: values reach the edits and labels
// only when code puts them there.
class TCF_GerarFrete : public TF_Single_Form {
    Q_OBJECT
public:
    explicit TCF_GerarFrete(QWidget *owner = nullptr);

    orvik::Query *Q_Parametros = nullptr;
    // Takes one note per run, so the totals of several selected notes have to be added up by the
    // caller.
    orvik::Query *Q_Peso = nullptr;
    // Returns no rows when none of the orders in the scratch table belongs to the list.
    orvik::Query *Q_FretePedidoAutomatico = nullptr;
    orvik::Query *Q_Transportadora = nullptr;

    orvik::SpeedButton *B_GerarFrete = nullptr;

    QGroupBox *GroupBox_Remetente = nullptr;
    orvik::TEdit *Edit_Remetente = nullptr;
    orvik::SpeedButton *B_Remetente = nullptr;
    QLabel *Label_NomeRemetente = nullptr;
    QLabel *Label_UFRemetente = nullptr;

    QGroupBox *GroupBox_Manual = nullptr;
    orvik::TRadioGroup *RG_QuemPaga = nullptr;
    orvik::TEdit *Edit_PrecoFrete = nullptr;
    orvik::SpeedButton *B_PrecoFrete = nullptr;
    QLabel *Label_DescricaoPreco = nullptr;
    QLabel *Label_TipoFrete = nullptr;
    orvik::TNumEdit *Edit_ValorTonelada = nullptr;
    orvik::TEdit *Edit_NaturezaCarga = nullptr;
    orvik::SpeedButton *B_NaturezaCarga = nullptr;
    QLabel *Label_NaturezaCarga = nullptr;
    orvik::TNumEdit *Edit_PesoNotas = nullptr;
    orvik::TNumEdit *Edit_QtdeItens = nullptr;
    orvik::TNumEdit *Edit_ConsiderarPeso = nullptr;
    orvik::TEdit *Edit_Transportadora = nullptr;
    orvik::SpeedButton *B_Transportadora = nullptr;
    QLabel *Label_Transportadora = nullptr;

    QGroupBox *GroupBox_Automatico = nullptr;
    orvik::TRadioGroup *RG_TipoFrete = nullptr;
    // Separate from Edit_NaturezaCarga; filling one does not fill the other.
    orvik::TEdit *Edit_NaturezaCargaAuto = nullptr;
    orvik::SpeedButton *B_NaturezaCargaAuto = nullptr;
    QLabel *Label_NaturezaCargaAuto = nullptr;

    QGroupBox *GroupBox_Observacao = nullptr;
    orvik::TMemo *Memo_Observacao = nullptr;
    orvik::SpeedButton *B_ObservacaoPadrao = nullptr;
    orvik::SpeedButton *B_ObservacaoTransporte = nullptr;
};

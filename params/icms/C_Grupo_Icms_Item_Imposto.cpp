/*
 * Builds the form for one aggregated tax of an item: its order, tax type, rate and two formulas,
 * one for sales and one for returns. The constructor creates the controls bound to the given
 * source, then the labels, and last places them all in one grid, so the layout can be changed
 * without touching the bindings.
 */
#include "params/icms/C_Grupo_Icms_Item_Imposto.h"

#include "framework/ui/FormKit.h"
#include "params/icms/IcmsUi.h"

#include <QVBoxLayout>

using namespace orvik;
using namespace orvik::icms;

TCF_Grupo_Icms_Item_Imposto::TCF_Grupo_Icms_Item_Imposto(QWidget *owner, DataSource *impostos) : TF_DetailGrid2(owner)
{
    setObjectName("F_Grupo_Icms_Item_Imposto");
    const FormKit kit(this, staticMetaObject);
    kit.Title(QT_TR_NOOP("Detalhes Impostos Agregados"));
    auto *corpo = new QWidget(this);
    corpo->setObjectName("Panel_Corpo");
    auto *g = new QGridLayout(corpo);
    DBEdit_ORDEM = kit.Make<TDBEdit>(corpo, "DBEdit_ORDEM", {impostos, "ORDEM"});
    DBEdit_ORDEM->setFixedWidth(60);
    DBEdit_CODIGO_TIPO_IMPOSTO = kit.Make<TDBEdit>(corpo, "DBEdit_CODIGO_TIPO_IMPOSTO", {impostos, "CODIGO_TIPO_IMPOSTO"});
    DBEdit_CODIGO_TIPO_IMPOSTO->setFixedWidth(60);
    // Takes the edit as an argument, so the edit must be created first.
    B_CODIGO_TIPO_IMPOSTO = BotaoPesquisa(corpo, "B_CODIGO_TIPO_IMPOSTO", DBEdit_CODIGO_TIPO_IMPOSTO);
    DBText_DESCRICAO_TIPO_IMPOSTO =
        kit.Make<TDBText>(corpo, "DBText_DESCRICAO_TIPO_IMPOSTO", {impostos, "DESCRICAO_TIPO_IMPOSTO"});
    DBEdit_ALIQUOTA = kit.Make<TDBEdit>(corpo, "DBEdit_ALIQUOTA", {impostos, "ALIQUOTA"});
    DBEdit_ALIQUOTA->setFixedWidth(80);
    DBMemo_FORMULA = kit.Make<TDBMemo>(corpo, "DBMemo_FORMULA", {impostos, "FORMULA"});
    DBMemo_FORMULA_DEVOLUCAO = kit.Make<TDBMemo>(corpo, "DBMemo_FORMULA_DEVOLUCAO", {impostos, "FORMULA_DEVOLUCAO"});
    // The text passed in must be wrapped in QT_TR_NOOP by the caller, or the translation tools
    // will not find it.
    const auto rotulo = [&](const char *nome, const char *texto) {
        auto *l = kit.Make<QLabel>(corpo, nome);
        kit.Caption(l, texto);
        return l;
    };
    Label1 = rotulo("Label1", QT_TR_NOOP("Ordem"));
    Label2 = rotulo("Label2", QT_TR_NOOP("Tipo Imposto"));
    Label3 = rotulo("Label3", QT_TR_NOOP("Alíquota"));
    Label4 = kit.Make<QLabel>(corpo, "Label4");
    // Set directly, since a percent sign needs no translation.
    Label4->setText("%");
    Label5 = rotulo("Label5", QT_TR_NOOP("Fórmula Venda"));
    Label6 = rotulo("Label6", QT_TR_NOOP("Fórmula Devolução"));
    g->addWidget(Label1, 0, 0);
    g->addWidget(DBEdit_ORDEM, 0, 1);
    g->addWidget(Label2, 1, 0);
    g->addWidget(DBEdit_CODIGO_TIPO_IMPOSTO, 1, 1);
    g->addWidget(B_CODIGO_TIPO_IMPOSTO, 1, 2);
    g->addWidget(DBText_DESCRICAO_TIPO_IMPOSTO, 1, 3);
    g->addWidget(Label3, 2, 0);
    g->addWidget(DBEdit_ALIQUOTA, 2, 1);
    g->addWidget(Label4, 2, 2);
    g->addWidget(Label5, 3, 0, 1, 4);
    // Each memo spans all four columns under its own label, unlike the short fields above.
    g->addWidget(DBMemo_FORMULA, 4, 0, 1, 4);
    g->addWidget(Label6, 5, 0, 1, 4);
    g->addWidget(DBMemo_FORMULA_DEVOLUCAO, 6, 0, 1, 4);
    // The tax type description is the only short item in column 3, so it gets the extra width.
    g->setColumnStretch(3, 1);
    static_cast<QVBoxLayout *>(layout())->addWidget(corpo, 1);
    // Has to follow the creation of the edit, because the pointer is copied here.
    FirstTabField = DBEdit_ORDEM;
    resize(520, 380);
}

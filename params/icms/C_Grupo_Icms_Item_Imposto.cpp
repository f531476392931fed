#include "params/icms/C_Grupo_Icms_Item_Imposto.h"

#include "params/icms/IcmsUi.h"

#include <QVBoxLayout>

using namespace orvik;
using namespace orvik::icms;

TCF_Grupo_Icms_Item_Imposto::TCF_Grupo_Icms_Item_Imposto(QWidget *owner, DataSource *impostos) : TF_DetailGrid2(owner)
{
    setObjectName("F_Grupo_Icms_Item_Imposto");
    auto *corpo = new QWidget(this);
    corpo->setObjectName("Panel_Corpo");
    auto *g = new QGridLayout(corpo);
    DBEdit_ORDEM = CriaDB<TDBEdit>(corpo, "DBEdit_ORDEM", impostos, "ORDEM");
    DBEdit_ORDEM->setFixedWidth(60);
    DBEdit_CODIGO_TIPO_IMPOSTO = CriaDB<TDBEdit>(corpo, "DBEdit_CODIGO_TIPO_IMPOSTO", impostos, "CODIGO_TIPO_IMPOSTO");
    DBEdit_CODIGO_TIPO_IMPOSTO->setFixedWidth(60);
    B_CODIGO_TIPO_IMPOSTO = BotaoPesquisa(corpo, "B_CODIGO_TIPO_IMPOSTO", DBEdit_CODIGO_TIPO_IMPOSTO);
    DBText_DESCRICAO_TIPO_IMPOSTO = CriaDB<TDBText>(corpo, "DBText_DESCRICAO_TIPO_IMPOSTO", impostos,
                                                    "DESCRICAO_TIPO_IMPOSTO");
    DBEdit_ALIQUOTA = CriaDB<TDBEdit>(corpo, "DBEdit_ALIQUOTA", impostos, "ALIQUOTA");
    DBEdit_ALIQUOTA->setFixedWidth(80);
    DBMemo_FORMULA = CriaDB<TDBMemo>(corpo, "DBMemo_FORMULA", impostos, "FORMULA");
    DBMemo_FORMULA_DEVOLUCAO = CriaDB<TDBMemo>(corpo, "DBMemo_FORMULA_DEVOLUCAO", impostos, "FORMULA_DEVOLUCAO");
    Label1 = Cria<QLabel>(corpo, "Label1");
    Label2 = Cria<QLabel>(corpo, "Label2");
    Label3 = Cria<QLabel>(corpo, "Label3");
    Label4 = Cria<QLabel>(corpo, "Label4");
    Label5 = Cria<QLabel>(corpo, "Label5");
    Label6 = Cria<QLabel>(corpo, "Label6");
    Label4->setText("%");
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
    g->addWidget(DBMemo_FORMULA, 4, 0, 1, 4);
    g->addWidget(Label6, 5, 0, 1, 4);
    g->addWidget(DBMemo_FORMULA_DEVOLUCAO, 6, 0, 1, 4);
    g->setColumnStretch(3, 1);
    static_cast<QVBoxLayout *>(layout())->addWidget(corpo, 1);
    FirstTabField = DBEdit_ORDEM;
    resize(520, 380);
    TCF_Grupo_Icms_Item_Imposto::RetranslateUi();
}

void TCF_Grupo_Icms_Item_Imposto::RetranslateUi()
{
    TF_DetailGrid2::RetranslateUi();
    setWindowTitle(tr("Detalhes Impostos Agregados"));
    Label1->setText(tr("Ordem"));
    Label2->setText(tr("Tipo Imposto"));
    Label3->setText(tr("Alíquota"));
    Label5->setText(tr("Fórmula Venda"));
    Label6->setText(tr("Fórmula Devolução"));
}

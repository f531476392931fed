/*
 * Builds the dead-count window of one lot: a query, its update statement and two rows of bound
 * edits under column titles. The lot row flows from Q_LoteAbate through DS_LoteAbate into the
 * edits, and a changed count goes back through the update statement. The query has to be created
 * before the edits, because each binding takes DS_LoteAbate as it stands at that moment.
 * ID_LOTE_ABATE must be set before the query is opened, and neither is done here.
 */
#include "purchase/abate/C_LoteAbateQuantidadeMortos.h"

#include "framework/db/DataSource.h"
#include "framework/db/Query.h"
#include "framework/db/QueryKit.h"
#include "framework/ui/FormKit.h"
#include "framework/ui/NumEdit.h"

#include <QLabel>
#include <QLayout>

using namespace orvik;

TCF_LoteAbateQuantidadeMortos::TCF_LoteAbateQuantidadeMortos(QWidget *owner) : TF_DetailGrid5(owner)
{
    setObjectName("F_LoteAbateQuantidadeMortos");
    resize(560, 180);
    const FormKit kit(this, staticMetaObject);
    kit.Title(QT_TR_NOOP("Quantidade Animais Mortos Lote"));
    // Null counts read as 0, so 3 dead in transit and a null quarantine count give a total of 3.
    // The weights, the company and PESADAS are zeros cast to numeric: they give the row fields
    // that the caller can fill and the edits can bind to.
    Q_LoteAbate = kit.NewQuery("Q_LoteAbate", R"SQL(SELECT /*PRG# 3395*/ l.id_lote_abate,
       NVL(l.qtde_mortos_viagem, 0) AS qtde_mortos_viagem, NVL(l.qtde_mortos_sequestro, 0) AS qtde_mortos_sequestro,
       NVL(l.qtde_mortos_viagem, 0) + NVL(l.qtde_mortos_sequestro, 0) AS total_mortos,
       CAST(0 AS numeric) AS peso_mortos_viagem, CAST(0 AS numeric) AS peso_mortos_sequestro,
       CAST(0 AS numeric) AS peso_total_mortos, CAST(0 AS numeric) AS codigo_empresa, CAST(0 AS numeric) AS pesadas
FROM orvik_pec.lote_abate l WHERE l.id_lote_abate = :ID_LOTE_ABATE)SQL",
                               &DS_LoteAbate);
    // Names only the two stored counts. The total and the zero columns exist in the SELECT alone,
    // so they must stay out of this list.
    NewUpdateSql(this, Q_LoteAbate,
                 {"ORVIK_PEC.LOTE_ABATE", {"QTDE_MORTOS_VIAGEM", "QTDE_MORTOS_SEQUESTRO"}, {"ID_LOTE_ABATE"}, {},
                  false, true, false});
    B_Novo->hide();

    auto *corpo = new QWidget(this);
    corpo->setObjectName("Panel_Corpo");
    layout()->addWidget(corpo);
    FormRows r(kit, corpo);
    // Column titles over the counts and their weights.
    QLabel *a = nullptr, *b = nullptr, *c = nullptr;
    auto *canto = new QWidget(corpo);   // under the row captions
    r.Row().Widget(canto).Add(a, "Label_MortosViagem", 120).Add(b, "Label_MortosSequestro", 120).Add(c, "Label_TotalMortos", 120);
    kit.Caption(a, QT_TR_NOOP("Mortos Viagem"));
    kit.Caption(b, QT_TR_NOOP("Mortos Sequestro"));
    kit.Caption(c, QT_TR_NOOP("Total Mortos"));
    r.Row(QT_TR_NOOP("Quantidade Animais"))
        .Add(DBEdit_MortosViagem, "DBEdit_MortosViagem", Bind{DS_LoteAbate, "QTDE_MORTOS_VIAGEM"}, 120)
        .Add(DBEdit_MortosSequestro, "DBEdit_MortosSequestro", Bind{DS_LoteAbate, "QTDE_MORTOS_SEQUESTRO"}, 120)
        .Add(DBEdit_TotalMortos, "DBEdit_TotalMortos", Bind{DS_LoteAbate, "TOTAL_MORTOS"}, 120);
    r.Row(QT_TR_NOOP("Peso"))
        .Add(DBEdit_PesoViagem, "DBEdit_PesoViagem", Bind{DS_LoteAbate, "PESO_MORTOS_VIAGEM"}, 120)
        .Add(DBEdit_PesoSequestro, "DBEdit_PesoSequestro", Bind{DS_LoteAbate, "PESO_MORTOS_SEQUESTRO"}, 120)
        .Add(DBEdit_PesoTotal, "DBEdit_PesoTotal", Bind{DS_LoteAbate, "PESO_TOTAL_MORTOS"}, 120);
    r.End();
    for (TDBNumEdit *e : {DBEdit_MortosViagem, DBEdit_MortosSequestro, DBEdit_TotalMortos})
        e->SetDecimals(0);
    // Leaves DBEdit_MortosSequestro as the one field to type in, which is why FirstTabField names
    // it below.
    for (TDBNumEdit *e : {DBEdit_MortosViagem, DBEdit_TotalMortos, DBEdit_PesoViagem, DBEdit_PesoSequestro,
                          DBEdit_PesoTotal})
        e->setReadOnly(true);
    FirstTabField = DBEdit_MortosSequestro;
}

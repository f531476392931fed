/*
 * Shows the ICMS groups in a read-only grid and prepares the statements that write them. The query
 * feeds the data source and the data source feeds the grid, so they are created in that order; the
 * update object carries the writes.
 */
#include "params/icms/C_Grupo_Icms.h"

#include "framework/db/DataSource.h"
#include "framework/db/Query.h"
#include "framework/db/QueryKit.h"
#include "framework/ui/Caption.h"
#include "framework/ui/DBGrid.h"
#include "framework/ui/FormKit.h"

#include <QVBoxLayout>

using namespace orvik;

TCF_Grupo_Icms::TCF_Grupo_Icms(QWidget *owner) : TF_EntryGrid2(owner)
{
    setObjectName("F_Grupo_Icms");
    resize(520, 420);
    const FormKit kit(this, staticMetaObject);
    kit.Title(QT_TR_NOOP("Grupo Icms"));

    // Wrapping the select lets a WHERE placed at the first marker use its output columns; as it
    // stands, both markers are plain SQL comments.
    Q_Grupo = kit.NewQuery("Q_Grupo",
                           "select * from (select * from ORVIK_VEN.V_Grupo_Icms order by codigo_grupo_icms) GRUPO\n"
                           "/* Clausula WHERE */\n"
                           "/* Clausula ORDER BY */");
    // The group's number is the database's; its code may change.
    UPD_Grupo = NewUpdateSql(this, Q_Grupo,
                             {"ORVIK_VEN.GRUPO_ICMS", {"CODIGO_GRUPO_ICMS", "DESCRICAO"}, {"SEQUENCIAL_GRUPO_ICMS"}});
    DS_MainTable = new DataSource(this, Q_Grupo);
    DS_MainTable->setObjectName("DS_MainTable");
    // MainTable, like Grid below, is inherited and is pointed here at this window's own object.
    MainTable = Q_Grupo;

    DBGrid1 = kit.Make<TDBGrid>(this, "DBGrid1");
    DBGrid1->SetDataSource(DS_MainTable);
    DBGrid1->setReadOnly(true);
    SetColumnCaption(DBGrid1, DBGrid1->AddColumn("CODIGO_GRUPO_ICMS", QString(), 90), kit.Context(),
                     QT_TR_NOOP("Grupo Icms"));
    SetColumnCaption(DBGrid1, DBGrid1->AddColumn("DESCRICAO", QString(), 360), kit.Context(), QT_TR_NOOP("Descrição"));
    Grid = DBGrid1;
    static_cast<QVBoxLayout *>(layout())->addWidget(DBGrid1, 1);
}

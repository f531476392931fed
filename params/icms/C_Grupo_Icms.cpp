#include "params/icms/C_Grupo_Icms.h"

#include "framework/db/DataSource.h"
#include "framework/db/Query.h"
#include "framework/db/UpdateSql.h"
#include "framework/ui/DBGrid.h"

#include <QVBoxLayout>

using namespace orvik;

TCF_Grupo_Icms::TCF_Grupo_Icms(QWidget *owner) : TF_EntryGrid2(owner)
{
    setObjectName("F_Grupo_Icms");
    resize(520, 420);

    Q_Grupo = new Query(this);
    Q_Grupo->setObjectName("Q_Grupo");
    Q_Grupo->CachedUpdates = true;
    UPD_Grupo = new UpdateSql(this);
    UPD_Grupo->setObjectName("UPD_Grupo");
    Q_Grupo->UpdateObject = UPD_Grupo;
    UPD_Grupo->SetDataSet(Q_Grupo);
    DS_MainTable = new DataSource(this, Q_Grupo);
    DS_MainTable->setObjectName("DS_MainTable");
    MainTable = Q_Grupo;
    MainTable->SQL.SetText("select * from (select * from ORVIK_VEN.V_Grupo_Icms order by codigo_grupo_icms) GRUPO\n"
                           "/* Clausula WHERE */\n"
                           "/* Clausula ORDER BY */");
    UPD_Grupo->InsertSQL.SetText("INSERT INTO ORVIK_VEN.GRUPO_ICMS (CODIGO_GRUPO_ICMS, DESCRICAO)\n"
                                     "VALUES (:CODIGO_GRUPO_ICMS, :DESCRICAO)");
    UPD_Grupo->ModifySQL.SetText("UPDATE ORVIK_VEN.GRUPO_ICMS SET CODIGO_GRUPO_ICMS = :CODIGO_GRUPO_ICMS,\n"
                                     "  DESCRICAO = :DESCRICAO\n"
                                     "WHERE SEQUENCIAL_GRUPO_ICMS = :OLD_SEQUENCIAL_GRUPO_ICMS");
    UPD_Grupo->DeleteSQL.SetText("DELETE FROM ORVIK_VEN.GRUPO_ICMS WHERE SEQUENCIAL_GRUPO_ICMS = :OLD_SEQUENCIAL_GRUPO_ICMS");

    DBGrid1 = new TDBGrid(this);
    DBGrid1->setObjectName("DBGrid1");
    DBGrid1->SetDataSource(DS_MainTable);
    DBGrid1->setReadOnly(true);
    DBGrid1->AddColumn("CODIGO_GRUPO_ICMS", QString(), 90);
    DBGrid1->AddColumn("DESCRICAO", QString(), 360);
    Grid = DBGrid1;
    static_cast<QVBoxLayout *>(layout())->addWidget(DBGrid1, 1);

    TCF_Grupo_Icms::RetranslateUi();
}

void TCF_Grupo_Icms::RetranslateUi()
{
    TF_EntryGrid2::RetranslateUi();
    setWindowTitle(tr("Grupo Icms"));
    DBGrid1->Column(0)->SetCaption(tr("Grupo Icms"));
    DBGrid1->Column(1)->SetCaption(tr("Descrição"));
}

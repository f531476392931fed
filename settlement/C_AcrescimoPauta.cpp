/*
 * Sets up a maintenance screen for the price surcharges per cattle species on one day. The
 * constructor hands the select, insert, update and delete texts to the dataset and update object
 * it uses, then places a date field above a read-only grid bound to that dataset. The date travels
 * as DD/MM/YYYY text in both directions.
 */
#include "settlement/C_AcrescimoPauta.h"

#include "framework/db/Query.h"
#include "framework/db/UpdateSql.h"
#include "framework/ui/Caption.h"
#include "framework/ui/DBGrid.h"
#include "framework/ui/DateEdit.h"
#include "framework/ui/FormKit.h"
#include "framework/ui/ToolBar.h"

#include <QVBoxLayout>

using namespace orvik;

namespace {

// The surcharges of one day (DATA as "DD/MM/YYYY").
const char *const kAcrescimos = R"SQL(SELECT * FROM (
SELECT /*PRG# 3338*/ A.ID_ACRESCIMO_PAUTA, A.ID_ESPECIE_GADO, E.DESCRICAO, TO_CHAR(A.DATA, 'DD/MM/YYYY') AS DATA,
       A.VALOR_ACRESCIMO
  FROM ORVIK_PEC.ACRESCIMO_PAUTA A
  LEFT JOIN ORVIK_PEC.ESPECIE_GADO E ON E.ID_ESPECIE_GADO = A.ID_ESPECIE_GADO
 WHERE TO_CHAR(A.DATA, 'DD/MM/YYYY') = :DATA) X
/* Clausula WHERE */
/* Clausula ORDER BY */
ORDER BY ID_ACRESCIMO_PAUTA)SQL";

} // namespace

TCF_AcrescimoPauta::TCF_AcrescimoPauta(QWidget *owner) : TF_EntryGrid5(owner)
{
    setObjectName("F_AcrescimoPauta");
    resize(560, 400);
    FormKit kit(this, staticMetaObject);
    kit.Title(QT_TR_NOOP("Acréscimo Pauta Gado"));

    // Comparing the formatted day ignores any time part stored in DATA; an empty :DATA matches no
    // row.
    MainTable->SQL.SetText(kAcrescimos);
    // The select returns DATA as text, so insert and update must convert it back with the same
    // mask.
    UPD_MainTable->InsertSQL.SetText(
        "INSERT /*PRG# 3338*/ INTO ORVIK_PEC.ACRESCIMO_PAUTA (ID_ACRESCIMO_PAUTA, ID_ESPECIE_GADO, DATA,\n"
        "       VALOR_ACRESCIMO)\n"
        "VALUES (:ID_ACRESCIMO_PAUTA, :ID_ESPECIE_GADO, TO_DATE(:DATA, 'DD/MM/YYYY'), :VALOR_ACRESCIMO)");
    // The OLD_ parameter finds the row by the key it was read with.
    UPD_MainTable->ModifySQL.SetText(
        "UPDATE /*PRG# 3338*/ ORVIK_PEC.ACRESCIMO_PAUTA SET ID_ESPECIE_GADO = :ID_ESPECIE_GADO,\n"
        "       DATA = TO_DATE(:DATA, 'DD/MM/YYYY'), VALOR_ACRESCIMO = :VALOR_ACRESCIMO\n"
        " WHERE ID_ACRESCIMO_PAUTA = :OLD_ID_ACRESCIMO_PAUTA");
    UPD_MainTable->DeleteSQL.SetText(
        "DELETE /*PRG# 3338*/ FROM ORVIK_PEC.ACRESCIMO_PAUTA WHERE ID_ACRESCIMO_PAUTA = :OLD_ID_ACRESCIMO_PAUTA");

    // The cast is unchecked: the form must already have a vertical box layout here.
    auto *corpo = static_cast<QVBoxLayout *>(layout());
    Panel1 = kit.Make<QFrame>(this, "Panel1");
    FormRows topo(kit, Panel1);
    topo.Row(QT_TR_NOOP("Data")).Add(cxData, "cxData", 120);
    topo.End();
    corpo->addWidget(Panel1);

    DBGrid1 = kit.Make<TDBGrid>(this, "DBGrid1");
    DBGrid1->SetDataSource(DS_MainTable);
    DBGrid1->setReadOnly(true);
    const struct {
        const char *campo, *titulo;
        int largura;
    } colunas[] = {{"DATA", QT_TR_NOOP("Data"), 100},
                   {"DESCRICAO", QT_TR_NOOP("Espécie"), 220},
                   {"VALOR_ACRESCIMO", QT_TR_NOOP("Valor Acréscimo"), 130}};
    for (const auto &c : colunas)
        SetColumnCaption(DBGrid1, DBGrid1->AddColumn(QString::fromLatin1(c.campo), QString(), c.largura), kit.Context(),
                         c.titulo);
    // Stretch 1 gives the grid the spare height, leaving the date panel at its natural size.
    corpo->addWidget(DBGrid1, 1);
}

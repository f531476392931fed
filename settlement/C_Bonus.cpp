/*
 * Sets up a list of order bonuses on top of the generic grid window. The select, insert, update
 * and delete statements go into MainTable and UPD_MainTable, and the grid shows the rows through
 * DS_MainTable. A second query feeds the company combo. The constructor sets no parameter and
 * opens nothing itself, so CODIGO_EMPRESA and ID_ORDEM_COMPRA_GADO need values before the list is
 * read.
 */
#include "settlement/C_Bonus.h"

#include "framework/db/Query.h"
#include "framework/db/UpdateSql.h"
#include "framework/ui/Caption.h"
#include "framework/ui/DBGrid.h"
#include "framework/ui/DBLookupComboBox.h"
#include "framework/ui/FormKit.h"
#include "framework/ui/ToolBar.h"

#include <QVBoxLayout>

using namespace orvik;

namespace {

// The bonus of an order of the company (0: every order of the company).
const char *const kBonus = R"SQL(SELECT /*PRG# 8411*/ B.ID_BONUS_PECUARISTA, B.ID_ORDEM_COMPRA_GADO, B.BONUS_FIDELIDADE,
       B.JUSTIFICATIVA
  FROM ORVIK_PEC.BONUS_PECUARISTA B
  JOIN ORVIK_PEC.ORDEM_COMPRA_GADO O ON O.ID_ORDEM_COMPRA_GADO = B.ID_ORDEM_COMPRA_GADO
 WHERE O.CODIGO_EMPRESA = :CODIGO_EMPRESA
   AND (CAST(:ID_ORDEM_COMPRA_GADO AS numeric) = 0 OR B.ID_ORDEM_COMPRA_GADO = CAST(:ID_ORDEM_COMPRA_GADO AS numeric))
/* Clausula WHERE */
/* Clausula ORDER BY */
 ORDER BY B.ID_BONUS_PECUARISTA)SQL";

// The code is padded to two digits, so company 7 is listed as "07-" and its name. The inner join
// keeps only companies with a row in EMPRESAS_PERMITIDAS.
const char *const kEmpresas = R"SQL(SELECT /*PRG# 8411*/ E.CODIGO_EMPRESA,
       LPAD(CAST(E.CODIGO_EMPRESA AS varchar), 2, '0') || '-' || E.RAZAO_SOCIAL AS EMPRESA
  FROM ORVIK.EMPRESAS_PERMITIDAS P JOIN ORVIK_FIS.EMPRESA E ON E.CODIGO_EMPRESA = P.CODIGO_EMPRESA
 ORDER BY E.CODIGO_EMPRESA)SQL";

} // namespace

TCF_Bonus::TCF_Bonus(QWidget *owner) : TF_EntryGrid5(owner)
{
    setObjectName("F_Bonus");
    resize(520, 380);
    FormKit kit(this, staticMetaObject);
    kit.Title(QT_TR_NOOP("Bônus"));

    // A null order number would match no row, since both comparisons then give null; the value for
    // "all orders" is 0.
    MainTable->SQL.SetText(kBonus);
    UPD_MainTable->InsertSQL.SetText(
        "INSERT /*PRG# 8411*/ INTO ORVIK_PEC.BONUS_PECUARISTA (ID_BONUS_PECUARISTA, ID_ORDEM_COMPRA_GADO,\n"
        "       BONUS_FIDELIDADE, JUSTIFICATIVA)\n"
        "VALUES (:ID_BONUS_PECUARISTA, :ID_ORDEM_COMPRA_GADO, :BONUS_FIDELIDADE, :JUSTIFICATIVA)");
    // The order number is not in the SET list, so an edit cannot move a bonus to another order.
    UPD_MainTable->ModifySQL.SetText(
        "UPDATE /*PRG# 8411*/ ORVIK_PEC.BONUS_PECUARISTA SET BONUS_FIDELIDADE = :BONUS_FIDELIDADE,\n"
        "       JUSTIFICATIVA = :JUSTIFICATIVA WHERE ID_BONUS_PECUARISTA = :OLD_ID_BONUS_PECUARISTA");
    UPD_MainTable->DeleteSQL.SetText(
        "DELETE /*PRG# 8411*/ FROM ORVIK_PEC.BONUS_PECUARISTA WHERE ID_BONUS_PECUARISTA = :OLD_ID_BONUS_PECUARISTA");
    qryEmpresa = kit.NewQuery("qryEmpresa", kEmpresas, &DS_qryEmpresa);

    B_Localiza->hide();
    B_Print->hide();

    // The cast is unchecked: the base window must already have a QVBoxLayout as its layout.
    auto *corpo = static_cast<QVBoxLayout *>(layout());
    Panel1 = kit.Make<QFrame>(this, "Panel1");
    FormRows topo(kit, Panel1);
    topo.Row(QT_TR_NOOP("Empresa")).Add(cbEmpresa, "cbEmpresa", 320);
    cbEmpresa->SetListSource(DS_qryEmpresa);
    cbEmpresa->SetKeyField("CODIGO_EMPRESA");
    cbEmpresa->SetListField("EMPRESA");
    topo.End();
    corpo->addWidget(Panel1);

    DBGrid1 = kit.Make<TDBGrid>(this, "DBGrid1");
    DBGrid1->SetDataSource(DS_MainTable);
    DBGrid1->setReadOnly(true);
    SetColumnCaption(DBGrid1, DBGrid1->AddColumn("ID_ORDEM_COMPRA_GADO", QString(), 130), kit.Context(),
                     QT_TR_NOOP("Ordem Compra"));
    SetColumnCaption(DBGrid1, DBGrid1->AddColumn("BONUS_FIDELIDADE", QString(), 150), kit.Context(),
                     QT_TR_NOOP("Bônus Fidelidade"));
    corpo->addWidget(DBGrid1, 1);
}

/*
 * Builds the list window of the daily purchase limits: a company combo over a read-only grid in
 * three bands. The grid shows MainTable, read by kDias and written by the three statements set
 * here, and the combo shows the companies of qryEmpresa. The constructor only creates and wires;
 * it opens no query and gives no value to :codigo_empresa or :TODAS, which both need one before
 * their query is opened.
 */
#include "purchase/C_AlcadaCompraDiaria.h"

#include "framework/db/Query.h"
#include "framework/db/UpdateSql.h"
#include "framework/ui/DBLookupComboBox.h"
#include "framework/ui/FormKit.h"
#include "framework/ui/GridView.h"
#include "framework/ui/ToolBar.h"

#include <QVBoxLayout>

using namespace orvik;

namespace {

// The days of one company, newest first; empty amounts read 0.
const char *const kDias = R"SQL(SELECT * FROM (
SELECT /*PRG# 3383*/ id_alcada_compra_diaria, codigo_empresa, data, NVL(caixa_previsto, 0) AS caixa_previsto,
       NVL(valor_comprado, 0) AS valor_comprado, NVL(valor_faturado, 0) AS valor_faturado,
       NVL(caixa_disponivel, 0) AS caixa_disponivel,
       NVL(valor_faturado, 0) + NVL(valor_comprado, 0) AS total_pagar
FROM orvik_pec.alcada_compra_diaria
WHERE codigo_empresa = :codigo_empresa) X
/* Clausula WHERE */
/* Clausula ORDER BY */
ORDER BY data DESC)SQL";

// The companies the user may use, and 0 for the rows of every company.
const char *const kEmpresas = R"SQL(SELECT /*PRG# 3383*/ codigo_empresa, empresa FROM (
SELECT 0 AS codigo_empresa, '00-' || :TODAS AS empresa FROM DUAL
UNION ALL
SELECT e.codigo_empresa, LPAD(CAST(e.codigo_empresa AS varchar), 2, '0') || '-' || e.razao_social
FROM orvik.empresas_permitidas p JOIN orvik_fis.empresa e ON e.codigo_empresa = p.codigo_empresa) x
ORDER BY codigo_empresa)SQL";

} // namespace

TCF_AlcadaCompraDiaria::TCF_AlcadaCompraDiaria(QWidget *owner) : TF_EntryGrid5(owner)
{
    setObjectName("F_AlcadaCompraDiaria");
    resize(900, 520);
    FormKit kit(this, staticMetaObject);
    kit.Title(QT_TR_NOOP("Alçada Compra Diária"));

    // TOTAL_PAGAR exists only in this SELECT: 300 invoiced and 200 bought read as 500. The outer
    // SELECT lets a filter or an order use that name like a stored column.
    MainTable->SQL.SetText(kDias);
    // The insert names no ID_ALCADA_COMPRA_DIARIA, so the database has to supply the key.
    UPD_MainTable->InsertSQL.SetText(
        "INSERT INTO /*PRG# 3383*/ ORVIK_PEC.ALCADA_COMPRA_DIARIA (CODIGO_EMPRESA, DATA, CAIXA_PREVISTO, "
        "VALOR_COMPRADO, VALOR_FATURADO, CAIXA_DISPONIVEL) VALUES (:CODIGO_EMPRESA, CAST(:DATA AS date), "
        ":CAIXA_PREVISTO, :VALOR_COMPRADO, :VALOR_FATURADO, :CAIXA_DISPONIVEL)");
    // The row is found by its id alone, so an edit may move it to another company or day. The
    // computed total is not written.
    UPD_MainTable->ModifySQL.SetText(
        "UPDATE /*PRG# 3383*/ ORVIK_PEC.ALCADA_COMPRA_DIARIA SET CODIGO_EMPRESA = :CODIGO_EMPRESA, "
        "DATA = CAST(:DATA AS date), CAIXA_PREVISTO = :CAIXA_PREVISTO, VALOR_COMPRADO = :VALOR_COMPRADO, "
        "VALOR_FATURADO = :VALOR_FATURADO, CAIXA_DISPONIVEL = :CAIXA_DISPONIVEL "
        "WHERE ID_ALCADA_COMPRA_DIARIA = :OLD_ID_ALCADA_COMPRA_DIARIA");
    UPD_MainTable->DeleteSQL.SetText("DELETE /*PRG# 3383*/ FROM ORVIK_PEC.ALCADA_COMPRA_DIARIA "
                                     "WHERE ID_ALCADA_COMPRA_DIARIA = :OLD_ID_ALCADA_COMPRA_DIARIA");
    // Code 0 sorts first and heads the list as "00-" plus the :TODAS text; company 7 reads "07-"
    // and its name.
    qryEmpresa = kit.NewQuery("qryEmpresa", kEmpresas, &DS_qryEmpresa);

    B_Print->hide();

    // The base form must already have a QVBoxLayout: the cast does not check it, and the stretch
    // given to the grid below relies on it.
    auto *corpo = static_cast<QVBoxLayout *>(layout());
    Panel1 = kit.Make<QFrame>(this, "Panel1");
    FormRows topo(kit, Panel1);
    topo.Row(QT_TR_NOOP("Empresa")).Add(cbEmpresa, "cbEmpresa", 320);
    cbEmpresa->SetListSource(DS_qryEmpresa);
    cbEmpresa->SetKeyField("CODIGO_EMPRESA");
    cbEmpresa->SetListField("EMPRESA");
    topo.End();
    corpo->addWidget(Panel1);

    cxGrid1 = kit.Make<TcxGrid>(this, "cxGrid1");
    view_CompraDiaria = new TcxGridBandedTableView(cxGrid1);
    view_CompraDiaria->setObjectName("view_CompraDiaria");
    view_CompraDiaria->SetDataSource(DS_MainTable);
    view_CompraDiaria->SetEditing(false);
    // The bands must exist before the columns, which are placed by band index 0 to 2: day and
    // planned cash, amounts to pay, available cash.
    for (int i = 0; i < 3; ++i)
        view_CompraDiaria->AddBand(QString());
    // Captures the constructor's locals by reference, so it must not be kept beyond the
    // constructor.
    auto coluna = [&](const char *nome, const char *campo, const char *legenda, int banda, int largura) {
        TcxGridColumn *c = kit.Column(view_CompraDiaria, nome, campo, legenda, largura);
        c->SetBand(banda);
        return c;
    };
    view_CompraDiariaId = coluna("view_CompraDiariaId", "ID_ALCADA_COMPRA_DIARIA", QT_TR_NOOP("Alçada Compra"), 0, 110);
    view_CompraDiariaData = coluna("view_CompraDiariaData", "DATA", QT_TR_NOOP("Data"), 0, 100);
    view_CompraDiariaCaixaPrevisto =
        coluna("view_CompraDiariaCaixaPrevisto", "CAIXA_PREVISTO", QT_TR_NOOP("Caixa Previsto"), 0, 120);
    view_CompraDiariaValorComprado =
        coluna("view_CompraDiariaValorComprado", "VALOR_COMPRADO", QT_TR_NOOP("Valor Comprado"), 1, 120);
    view_CompraDiariaValorFaturado =
        coluna("view_CompraDiariaValorFaturado", "VALOR_FATURADO", QT_TR_NOOP("Valor Faturado"), 1, 120);
    view_CompraDiariaTotalPagar =
        coluna("view_CompraDiariaTotalPagar", "TOTAL_PAGAR", QT_TR_NOOP("Valor a Pagar"), 1, 120);
    view_CompraDiariaCaixaDisponivel =
        coluna("view_CompraDiariaCaixaDisponivel", "CAIXA_DISPONIVEL", QT_TR_NOOP("Caixa Disponível"), 2, 130);
    cxGridTV = view_CompraDiaria;
    corpo->addWidget(cxGrid1, 1);
    // Comes last because it captions a band made above. Called from a constructor, it runs this
    // class's version, not an override in a derived class.
    RetranslateUi();
}

void TCF_AlcadaCompraDiaria::RetranslateUi()
{
    TF_EntryGrid5::RetranslateUi();
    // The view is null until the constructor creates it, so an earlier call skips the caption.
    // Band 1 was added with an empty caption and gets its text only here.
    if (view_CompraDiaria)
        view_CompraDiaria->Band(1)->SetCaption(tr("Valor a Pagar"));
}

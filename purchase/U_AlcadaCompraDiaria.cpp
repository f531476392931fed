/*
 * Lists the daily purchase limits of the chosen company and keeps each day's amounts consistent.
 * The new, change and delete buttons pass MainTable to the editor window created in FormCreate,
 * and the query's own events fill a new row and check it before it is stored. CalculaValores works
 * out the committed and available amounts; the editor calls it when the date or the planned cash
 * changes, and MainTableBeforePost calls it once more, so the stored figures do not depend on
 * which field was left last.
 */
#include "purchase/U_AlcadaCompraDiaria.h"

#include "framework/db/Field.h"
#include "framework/db/Errors.h"
#include "framework/db/Query.h"
#include "framework/db/QueryKit.h"
#include "framework/routines/U_ORVIK.h"
#include "framework/ui/DBLookupComboBox.h"
#include "framework/ui/GridView.h"
#include "framework/ui/Messages.h"
#include "framework/ui/ToolBar.h"
#include "purchase/U_AlcadaCompraDiariaDetalhe.h"

#include <QDateTime>

using namespace orvik;

TF_AlcadaCompraDiaria *F_AlcadaCompraDiaria = nullptr;

namespace {

// What is committed on a day: instalments of orders past pending and not
// cancelled without a closed settlement, and the open amount of the payable
// titles of closed settlements due that day.
const char *const kValores = R"SQL(SELECT /*PRG# 3383*/
  (SELECT NVL(SUM(f.valor_parcela), 0)
     FROM orvik_pec.forma_pagamento_ordem_compra f
     JOIN orvik_pec.ordem_compra_gado o ON o.id_ordem_compra_gado = f.id_ordem_compra_gado
    WHERE o.codigo_empresa = :codigo_empresa AND TRUNC(f.data) = :data_base AND f.valor_parcela > 0
      AND o.situacao NOT IN ('PE', 'CA')
      AND NOT EXISTS (SELECT 1 FROM orvik_pec.acerto a
                       WHERE a.id_ordem_compra_gado = o.id_ordem_compra_gado AND a.encerrado = 1)) AS valor_comprado,
  (SELECT NVL(SUM(pkg_titulo_pagar.valor_aberto(t.sequencial_titulo_pagar)), 0)
     FROM orvik_pec.acerto_forma_pagamento fp
     JOIN orvik_pec.acerto a ON a.id_acerto = fp.id_acerto AND a.encerrado = 1
     JOIN orvik_pec.ordem_compra_gado o ON o.id_ordem_compra_gado = a.id_ordem_compra_gado
     JOIN orvik_fin.titulo_pagar t ON t.sequencial_titulo_pagar = fp.sequencial_titulo_pagar
    WHERE o.codigo_empresa = :codigo_empresa AND fp.situacao_pagamento = 'C'
      AND TRUNC(t.data_vencimento) = :data_base) AS valor_faturado
FROM DUAL)SQL";

bool editando(const Query &q)
{
    return q.State() == DataSetState::Insert || q.State() == DataSetState::Edit;
}

} // namespace

TF_AlcadaCompraDiaria::TF_AlcadaCompraDiaria(QWidget *owner) : TCF_AlcadaCompraDiaria(owner)
{
    B_Novo->OnClick = [this](QObject *s) { B_NovoClick(s); };
    B_Altera->OnClick = [this](QObject *s) { B_AlteraClick(s); };
    B_Exclui->OnClick = [this](QObject *s) { B_ExcluiClick(s); };
    Novo1->OnClick = [this](QObject *s) { B_NovoClick(s); };
    cbEmpresa->OnCloseUp = [this](QObject *s) { cbEmpresaCloseUp(s); };
    view_CompraDiaria->OnCellDblClick = [this](TcxGridTableView &, TcxGridColumn *) { view_CompraDiariaCellDblClick(); };
    MainTable->OnNewRecord = [this](Query &q) { MainTableNewRecord(q); };
    MainTable->BeforePost = [this](Query &q) { MainTableBeforePost(q); };
}

TF_AlcadaCompraDiaria::~TF_AlcadaCompraDiaria()
{
    // Clears the global pointer only if it refers to this window, so destroying a second instance
    // leaves the pointer to the first intact.
    if (F_AlcadaCompraDiaria == this)
        F_AlcadaCompraDiaria = nullptr;
}

void TF_AlcadaCompraDiaria::FormCreate(QObject *Sender)
{
    TCF_AlcadaCompraDiaria::FormCreate(Sender);
    Editor = CreateForm<TF_AlcadaCompraDiariaDetalhe>(this, this);
}

void TF_AlcadaCompraDiaria::FormShow(QObject *Sender)
{
    TCF_AlcadaCompraDiaria::FormShow(Sender);
    qryEmpresa->Close();
    qryEmpresa->ParamByName("TODAS").SetAsString(tr("<Todas>"));
    qryEmpresa->Open();
    // The company must be set before the search, because B_LocalizaClick reads it back from the
    // list; qryEmpresa is opened first so that the key has rows to match.
    cbEmpresa->SetKeyValue(RetornaEmpresaCorrente());
    B_LocalizaClick(B_Localiza);
}

double TF_AlcadaCompraDiaria::EmpresaSelecionada() const
{
    return cbEmpresa->KeyValue().toDouble();
}

void TF_AlcadaCompraDiaria::B_LocalizaClick(QObject *Sender)
{
    TCF_AlcadaCompraDiaria::B_LocalizaClick(Sender);
    MainTable->Close();
    MainTable->ParamByName("codigo_empresa").SetAsFloat(EmpresaSelecionada());
    MainTable->Open();
}

void TF_AlcadaCompraDiaria::cbEmpresaCloseUp(QObject *)
{
    B_LocalizaClick(B_Localiza);
}

void TF_AlcadaCompraDiaria::B_NovoClick(QObject *)
{
    Editor->NovoRegistro(*MainTable);
}

void TF_AlcadaCompraDiaria::B_AlteraClick(QObject *)
{
    if (!MainTable->IsEmpty())
        Editor->AlteraRegistro(*MainTable);
}

void TF_AlcadaCompraDiaria::view_CompraDiariaCellDblClick()
{
    B_AlteraClick(B_Altera);
}

void TF_AlcadaCompraDiaria::B_ExcluiClick(QObject *)
{
    if (MainTable->IsEmpty())
        return;
    // A day can be deleted only while its total to pay is not above zero; the check uses the
    // amount stored in the row, not a fresh sum.
    if (MainTable->FieldByName("TOTAL_PAGAR").AsFloat() > 0) {
        MessageDlg(tr("Operação não Permitida! Essa data já possui Valor a Pagar e não pode ser excluída!"),
                   MsgDlgType::mtWarning, mbOK);
        return;
    }
    Editor->ExcluiRegistro(*MainTable, true, 0);
}

void TF_AlcadaCompraDiaria::MainTableNewRecord(Query &DataSet)
{
    // A new day takes the company picked in the list and the server's clock rather than the
    // workstation's. The planned cash starts at 0, which MainTableBeforePost refuses, so an amount
    // has to be entered before saving.
    DataSet.FieldByName("CODIGO_EMPRESA").SetAsFloat(EmpresaSelecionada());
    DataSet.FieldByName("DATA").SetValue(RetornaDataHoraServidor());
    DataSet.FieldByName("CAIXA_PREVISTO").SetAsFloat(0);
}

void TF_AlcadaCompraDiaria::MainTableBeforePost(Query &DataSet)
{
    Field &previsto = DataSet.FieldByName("CAIXA_PREVISTO");
    // Null, zero and negative amounts all end in Abort, before CalculaValores runs and before the
    // row is posted.
    if (previsto.IsNull() || previsto.AsFloat() <= 0) {
        MessageDlg(tr("O valor do \"Caixa Previsto\" deve ser maior que zero!"), MsgDlgType::mtWarning, mbOK);
        Abort();
    }
    CalculaValores();
}

void TF_AlcadaCompraDiaria::MainTableAfterOpen(Query &DataSet)
{
    TCF_AlcadaCompraDiaria::MainTableAfterOpen(DataSet);
    for (const char *campo : {"CAIXA_PREVISTO", "VALOR_COMPRADO", "VALOR_FATURADO", "TOTAL_PAGAR", "CAIXA_DISPONIVEL"})
        DataSet.FieldByName(campo).DisplayFormat = QStringLiteral("##,###,##0.00");
}

// Does nothing while the table is merely being browsed, since it writes fields and that needs the
// insert or edit state.
void TF_AlcadaCompraDiaria::CalculaValores()
{
    Query &t = *MainTable;
    if (!editando(t))
        return;
    // A day already stored keeps what it had committed; only its cash follows the plan.
    if (t.State() == DataSetState::Insert) {
        // The day is passed without its time, as the query compares whole days. An order counts as
        // bought until its settlement closes and from then on through its open payable titles, so
        // none is in both sums. NVL turns an empty sum into 0.
        const QVariantMap v = SelectRow(kValores, {{"codigo_empresa", EmpresaSelecionada()},
                                                   {"data_base", t.FieldByName("DATA").AsDateTime().date()}});
        const double comprado = v.value("VALOR_COMPRADO").toDouble();
        const double faturado = v.value("VALOR_FATURADO").toDouble();
        t.FieldByName("VALOR_COMPRADO").SetAsFloat(comprado);
        t.FieldByName("VALOR_FATURADO").SetAsFloat(faturado);
        t.FieldByName("TOTAL_PAGAR").SetAsFloat(comprado + faturado);
    }
    // With 10000 planned, 3000 bought and 2500 invoiced, the total is 5500 and 4500 is left.
    // Raising the plan of the stored day to 12000 gives 6500, still against 5500. The result is
    // not held at zero: a plan of 5000 gives -500.
    t.FieldByName("CAIXA_DISPONIVEL")
        .SetAsFloat(t.FieldByName("CAIXA_PREVISTO").AsFloat() - t.FieldByName("TOTAL_PAGAR").AsFloat());
}

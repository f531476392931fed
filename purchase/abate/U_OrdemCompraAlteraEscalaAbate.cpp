/*
 * Shows the slaughter lots of one day, company and production line, and adds, deletes and moves
 * lots in that list. The line comes from the order, the company from the line, and the date from
 * the editor's lot or else the order; abreLista turns them into query parameters. Additions and
 * deletions wait in MainTable until aplica sends them in a transaction, while moves are made by
 * database procedures. After a change the list is read again, because the database decides the
 * places.
 */
#include "purchase/abate/U_OrdemCompraAlteraEscalaAbate.h"

#include "framework/db/Errors.h"
#include "framework/db/Field.h"
#include "framework/db/Query.h"
#include "framework/db/QueryKit.h"
#include "framework/db/Transaction.h"
#include "framework/routines/U_ORVIK.h"
#include "framework/ui/DBLookupComboBox.h"
#include "framework/ui/DateEdit.h"
#include "framework/ui/Messages.h"
#include "framework/ui/ToolBar.h"
#include "purchase/U_OrdemCompra.h"
#include "purchase/U_OrdemCompraDetalhe.h"
#include "purchase/abate/Abate.h"

using namespace orvik;

TF_OrdemCompraAlteraEscalaAbate::TF_OrdemCompraAlteraEscalaAbate(TF_OrdemCompraDetalhe *editor, QWidget *owner)
    : TCF_AlteraEscalaAbate(owner), Editor(editor)
{
    B_Novo->OnClick = [this](QObject *s) { B_NovoClick(s); };
    Novo1->OnClick = [this](QObject *s) { B_NovoClick(s); };
    B_Exclui->OnClick = [this](QObject *s) { B_ExcluiClick(s); };
    Exclui1->OnClick = [this](QObject *s) { B_ExcluiClick(s); };
    SpeedButton3->OnClick = [this](QObject *s) { SpeedButton3Click(s); };
    SpeedButton1->OnClick = [this](QObject *s) { SpeedButton1Click(s); };
    MainTable->OnNewRecord = [this](Query &q) { MainTableNewRecord(q); };
    // A change of line or date repeats the search through the button's own handler.
    DBLookupComboBox1->OnCloseUp = [this](QObject *) { B_LocalizaClick(B_Localiza); };
    cxDateEdit1->OnEditValueChanged = [this](QObject *) { B_LocalizaClick(B_Localiza); };
    // Nothing until the line and the date are set.
    MainTable->ParamByName("DATA").SetValue(QVariant());
    MainTable->ParamByName("DATA").DataType = FieldType::Date;
    for (const char *p : {"EMPRESA", "LINHA"})
        MainTable->ParamByName(p).SetAsFloat(0);
}

Query &TF_OrdemCompraAlteraEscalaAbate::ordens() const
{
    return *Editor->Lista->MainTable;
}

double TF_OrdemCompraAlteraEscalaAbate::Linha() const
{
    return DBLookupComboBox1->KeyValue().toDouble();
}

// The company is read from the row of the selected line. With no line, or while Q_Empresa is
// closed, the result is 0, the same value the constructor gives the parameter.
double TF_OrdemCompraAlteraEscalaAbate::Empresa() const
{
    const QVariant linha = DBLookupComboBox1->KeyValue();
    if (linha.isNull() || !Q_Empresa->Active())
        return 0;
    return Q_Empresa->Lookup("ID_LINHA_PRODUCAO", {linha}, "CODIGO_EMPRESA").toDouble();
}

// Content that cannot be read as a date yields an invalid QDate instead of an error, and abreLista
// passes it on as null.
QDate TF_OrdemCompraAlteraEscalaAbate::DataAbate() const
{
    try {
        return cxDateEdit1->Date();
    } catch (const Error &) {
        return {};
    }
}

void TF_OrdemCompraAlteraEscalaAbate::FormShow(QObject *Sender)
{
    TCF_AlteraEscalaAbate::FormShow(Sender);
    // The order matters: Q_Empresa must be open before Empresa() can look up the line, and
    // Q_Parametros needs that company. The button checks run by the search read Q_Parametros in
    // turn.
    Q_Empresa->Close();
    Q_Empresa->Open();
    DBLookupComboBox1->SetKeyValue(ordens().FieldByName("ID_LINHA_PRODUCAO").Value());
    Q_Parametros->Close();
    Q_Parametros->ParamByName("EMPRESA").SetAsFloat(Empresa());
    Q_Parametros->Open();
    CarregaDataAbate();
    // The user cannot change line or date from here on; CarregaDataAbate still sets the date from
    // code after a deletion.
    DBLookupComboBox1->setEnabled(false);
    cxDateEdit1->setEnabled(false);
    B_Localiza->Click();
}

// The date of the editor's current lot wins; the order's date serves when there is no lot or its
// date is empty.
void TF_OrdemCompraAlteraEscalaAbate::CarregaDataAbate()
{
    const Query &lotes = *Editor->Q_LoteAbate;
    QDate data;
    if (lotes.Active() && !lotes.IsEmpty())
        data = lotes.FieldByName("DATA").AsDateTime().date();
    if (!data.isValid())
        data = ordens().FieldByName("Data Abate").AsDateTime().date();
    cxDateEdit1->SetDate(data);
}

void TF_OrdemCompraAlteraEscalaAbate::abreLista()
{
    // The list and its totals get the same parameters, so they describe the same lots.
    for (Query *q : {MainTable, Q_Totais}) {
        q->Close();
        const QDate dia = DataAbate();
        q->ParamByName("DATA").SetValue(dia.isValid() ? QVariant(dia) : QVariant());
        // A null has no date type of its own, so the type is set after the value.
        q->ParamByName("DATA").DataType = FieldType::Date;
        q->ParamByName("EMPRESA").SetAsFloat(Empresa());
        q->ParamByName("LINHA").SetAsFloat(Linha());
        q->Open();
    }
}

void TF_OrdemCompraAlteraEscalaAbate::B_LocalizaClick(QObject *Sender)
{
    TCF_AlteraEscalaAbate::B_LocalizaClick(Sender);
    abreLista();
    // Comes after the list is open: MainTableAfterOpen sets the move buttons through AtivaBotoes,
    // and the export check must have the last word on them.
    verificaExportacaoInac();
}

void TF_OrdemCompraAlteraEscalaAbate::verificaExportacaoInac()
{
    try {
        // to_regclass gives null for a table that does not exist, so a database without the export
        // history leaves here with the buttons as they are.
        if (SelectValue("SELECT /*PRG# 3392*/ to_regclass('inac.historico_exportacao_escala') IS NOT NULL FROM DUAL")
                .toBool() == false)
            return;
        const QVariantMap dia{{"data", DataAbate()}, {"empresa", Empresa()}};
        const bool exportada =
            !SelectValue("SELECT /*PRG# 3392*/ 1 FROM inac.historico_exportacao_escala "
                         "WHERE data_abate = :data AND codigo_empresa = :empresa LIMIT 1",
                         dia)
                 .isNull();
        // One export row for the day and company is enough to turn off adding, deleting and
        // moving, along with the menu items.
        for (QWidget *w : std::initializer_list<QWidget *>{B_Novo, B_Exclui, SpeedButton3, SpeedButton1})
            w->setEnabled(!exportada);
        for (MenuItem *m : {Novo1, Altera1, Exclui1})
            m->setEnabled(!exportada);
        if (exportada)
            return;
        const double pesadas = SelectValue("SELECT /*PRG# 3392*/ COUNT(*) FROM orvik_pec.carcaca_pesagem c "
                                           "JOIN orvik_pec.lote_abate l ON l.id_lote_abate = c.id_lote_abate "
                                           "WHERE l.data_abate = :data AND l.codigo_empresa = :empresa",
                                           dia)
                                   .toDouble();
        // With the parameter at 1, a single weighing of that day in the company blocks moving;
        // with another value the weighings do not matter.
        const bool livre = Q_Parametros->FieldByName("FECHAMENTO_ESCALA_ABATE").AsInteger() != 1 || pesadas == 0;
        SpeedButton3->setEnabled(livre);
        SpeedButton1->setEnabled(livre);
    } catch (const AbortException &) {
        // Caught ahead of std::exception so that an abort still reaches the caller instead of
        // being swallowed below.
        throw;
    } catch (const std::exception &) {
        // The export history is a neighbour's table: its trouble changes nothing here.
    }
}

void TF_OrdemCompraAlteraEscalaAbate::MainTableAfterOpen(Query &DataSet)
{
    TCF_AlteraEscalaAbate::MainTableAfterOpen(DataSet);
    for (const char *c : {"QUANTIDADE", "QUANTIDADE_PREVISTA"})
        DataSet.FieldByName(c).DisplayFormat = "##,###,##0";
    AtivaBotoes();
}

// Moving needs a lot in the list and, with the parameter at 1, no weighing for the company on that
// day, whatever the line. The count is queried only when the cheaper conditions leave it to
// decide.
void TF_OrdemCompraAlteraEscalaAbate::AtivaBotoes()
{
    bool livre = MainTable->Active() && !MainTable->IsEmpty();
    if (livre && Q_Parametros->Active() && Q_Parametros->FieldByName("FECHAMENTO_ESCALA_ABATE").AsInteger() == 1)
        livre = SelectValue("SELECT /*PRG# 3392*/ COUNT(*) FROM orvik_pec.carcaca_pesagem c "
                            "JOIN orvik_pec.lote_abate l ON l.id_lote_abate = c.id_lote_abate "
                            "WHERE l.data_abate = :data AND l.codigo_empresa = :empresa",
                            {{"data", DataAbate()}, {"empresa", Empresa()}})
                    .toDouble() == 0;
    SpeedButton3->setEnabled(livre);
    SpeedButton1->setEnabled(livre);
}

// A day without lots gives 0 through NVL, and a failed query gives 0 as well, so a new lot then
// shows place 1. Failing here would block the insert over a provisional number.
double TF_OrdemCompraAlteraEscalaAbate::RetornaUltimaSequencia()
{
    try {
        return SelectValue("SELECT /*PRG# 3392*/ NVL(MAX(sequencia), 0) FROM orvik_pec.lote_abate "
                           "WHERE data_abate = :data AND codigo_empresa = :empresa AND id_linha_producao = :linha",
                           {{"data", DataAbate()}, {"empresa", Empresa()}, {"linha", Linha()}})
            .toDouble();
    } catch (const AbortException &) {
        throw;
    } catch (const std::exception &) {
        return 0;
    }
}

// Runs on the Insert of B_NovoClick, so the row has its key and order before Grava posts it. If
// the last place is 4, the new lot shows 5.
void TF_OrdemCompraAlteraEscalaAbate::MainTableNewRecord(Query &q)
{
    q.FieldByName("ID_LOTE_ABATE").SetAsFloat(RetornaSequencial("ORVIK_PEC.SQ_LOTE_ABATE"));
    q.FieldByName("ID_ORDEM_COMPRA_GADO").SetValue(ordens().FieldByName("Número Ordem Compra").Value());
    q.FieldByName("PECUARISTA").SetValue(ordens().FieldByName("Pecuarista").Value());
    q.FieldByName("DATA").SetValue(DataAbate());
    // Shown until the list is read again; the database gives the place under its lock.
    q.FieldByName("SEQUENCIA").SetAsFloat(q.RecordCount() == 0 ? 1 : RetornaUltimaSequencia() + 1);
    q.FieldByName("RASTREADO").SetAsInteger(0);
}

// The pending changes are cleared only once the database has committed. On a failure they are
// dropped, so a rejected insert or delete does not go out again with the next one, and the error
// goes on to the caller.
void TF_OrdemCompraAlteraEscalaAbate::aplica()
{
    try {
        Transaction tx(purchase::abate::BancoDados());
        MainTable->ApplyUpdates();
        tx.Commit();
        MainTable->CommitUpdates();
    } catch (...) {
        MainTable->CancelUpdates();
        throw;
    }
}

void TF_OrdemCompraAlteraEscalaAbate::Grava()
{
    const DataSetState s = MainTable->State();
    // Posting needs a row being inserted or edited; in another state there is nothing to send.
    if (s != DataSetState::Insert && s != DataSetState::Edit)
        return;
    MainTable->Post();
    aplica();
}

void TF_OrdemCompraAlteraEscalaAbate::B_NovoClick(QObject *)
{
    // LancarLoteAbatePreco must accept the order first; a false result ends here and no lot is
    // created.
    if (!Editor->LancarLoteAbatePreco(ordens().FieldByName("Número Ordem Compra").AsFloat()))
        return;
    MainTable->Insert();
    Grava();
    AtivaBotoes();
    B_Localiza->Click();
}

void TF_OrdemCompraAlteraEscalaAbate::B_ExcluiClick(QObject *)
{
    if (!MainTable->Active() || MainTable->IsEmpty())
        return;
    const double lote = MainTable->FieldByName("ID_LOTE_ABATE").AsFloat();
    // A lot with pens allocated is kept. One row settles the question, hence the LIMIT 1.
    if (!SelectValue("SELECT /*PRG# 3392*/ 1 FROM orvik_pec.lote_abate_curral WHERE id_lote_abate = :lote LIMIT 1",
                     {{"lote", lote}})
             .isNull()) {
        MessageBox(tr("O Lote não pode ser excluído.") + "\n" + tr("Verifique na Escala do Abate a Alocação de Currais"),
                   tr("Atenção"), MB_OK | MB_ICONWARNING);
        return;
    }
    MainTable->Delete();
    aplica();
    AtivaBotoes();
    B_Localiza->Click();
    // The editor's lots are reopened before the date is loaded, because CarregaDataAbate reads
    // them: once the last lot is gone, the date falls back to the order's.
    Editor->AbreLotesAbate();
    CarregaDataAbate();
}

// A procedure name cannot be a bound parameter, so it is placed in the SQL text. The two callers
// below pass fixed names; text typed by a user must not come in this way. The list is read again
// after the commit to show the new places.
void TF_OrdemCompraAlteraEscalaAbate::moveLote(const char *procedimento)
{
    if (!MainTable->Active() || MainTable->IsEmpty())
        return;
    Transaction tx(purchase::abate::BancoDados());
    purchase::executa(QStringLiteral("CALL pkg_lote_abate.%1(:lote, :data, :empresa, :linha)")
                          .arg(QLatin1String(procedimento)),
                      {{"lote", MainTable->FieldByName("ID_LOTE_ABATE").AsFloat()},
                       {"data", DataAbate()},
                       {"empresa", Empresa()},
                       {"linha", Editor->Lista->LinhaSelecionada()}});
    tx.Commit();
    Reposiciona_Registro();
}

void TF_OrdemCompraAlteraEscalaAbate::SpeedButton3Click(QObject *) { moveLote("adianta_abate"); }
void TF_OrdemCompraAlteraEscalaAbate::SpeedButton1Click(QObject *) { moveLote("retarda_abate"); }

void TF_OrdemCompraAlteraEscalaAbate::Reposiciona_Registro()
{
    // Read before abreLista closes the list. Without it the cursor would not follow the moved lot,
    // and a second click could move another one.
    const double lote = MainTable->FieldByName("ID_LOTE_ABATE").AsFloat();
    abreLista();
    MainTable->Locate("ID_LOTE_ABATE", lote);
}

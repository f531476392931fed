// The older and the newest form generations through a small list of groups
// and its editor, driven through their widgets on the offscreen platform.
#include "framework/db/DataSource.h"
#include "framework/db/Database.h"
#include "framework/db/Errors.h"
#include "framework/db/Query.h"
#include "framework/db/UpdateSql.h"
#include "framework/dialogs/U_FiltroGlobal.h"
#include "framework/lang/LangDispatcher.h"
#include "framework/testing/DbTest.h"
#include "FormsTestSupport.h"
#include "framework/ui/DBControls.h"
#include "framework/ui/DBGrid.h"
#include "framework/ui/Messages.h"
#include "framework/ui/Modal.h"
#include "framework/ui/U_Consult_Form.h"
#include "framework/ui/U_DetailGrid2.h"
#include "framework/ui/U_DetailGrid7.h"
#include "framework/ui/U_EntryGrid2.h"
#include "framework/ui/U_Filter.h"
#include "framework/report/U_Listagem.h"
#include "framework/report/U_Print_Form.h"
#include "framework/ui/U_Single_Form.h"

#include <QApplication>
#include <QDir>
#include <QHeaderView>
#include <QLayout>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QTest>
#include <gtest/gtest.h>

using namespace orvik;
using namespace orvik::testing;

namespace {

// Collects one column of all records, counted from 1, in dataset order. It reads by row number and
// makes no First or Next call; an empty result gives an empty list.
QStringList valores(Query &q, const QString &campo)
{
    QStringList out;
    for (int r = 1; r <= q.RecordCount(); ++r)
        out << q.ValueAt(r, q.FieldByName(campo)).toString();
    return out;
}

// Builds one condition of a filter. The second value is for operators with two limits, such as
// "ENTRE"; otherwise it stays empty.
ItemCriterio condicao(const QString &campo, const QString &operador, const QString &v1, const QString &v2 = {})
{
    return {ItemCriterio::Condicao, campo, operador, v1, v2};
}

// The older editor of a group; its save is its own, counted, around the base one.
class TF_GrupoDetalhe : public TF_DetailGrid2 {
public:
    // The editor gets the list's own DataSource, so its two bound edits work on the record the
    // list stands on, with no copy to bring back. EditBusca is bound to nothing and serves as the
    // plain edit in the exit tests.
    TF_GrupoDetalhe(QWidget *owner, DataSource *ds) : TF_DetailGrid2(owner)
    {
        setObjectName("F_GrupoDetalhe");
        auto *panel = new QWidget(this);
        auto *box = new QVBoxLayout(panel);
        EditCodigo = new TDBEdit(panel);
        EditCodigo->setObjectName("EditCodigo");
        EditDescricao = new TDBEdit(panel);
        EditDescricao->setObjectName("EditDescricao");
        EditBusca = new QLineEdit(panel);
        EditBusca->setObjectName("EditBusca");
        box->addWidget(EditCodigo);
        box->addWidget(EditDescricao);
        box->addWidget(EditBusca);
        layout()->addWidget(panel);
        EditCodigo->SetDataSource(ds);
        EditCodigo->SetDataField("codigo");
        EditDescricao->SetDataSource(ds);
        EditDescricao->SetDataField("descricao");
    }
    // The base routine goes first, so the default name lands in the new record. MainTable must be
    // set by then; it is null until the list has opened the editor on its dataset.
    void Novo() override
    {
        TF_DetailGrid2::Novo();
        MainTable->FieldByName("descricao").SetAsString("Grupo novo");
    }
    // Counts before saving, so a save that throws is counted too. The tests compare this number to
    // see that a save came through the override, and came once.
    void Grava() override
    {
        ++gravacoes;
        TF_DetailGrid2::Grava();
    }
    // Also runs when a new record is started in the open window, so `shows` can exceed the number
    // of times the editor was opened.
    void FormShow(QObject *Sender) override
    {
        TF_DetailGrid2::FormShow(Sender);
        ++shows;
    }

    TDBEdit *EditCodigo;
    TDBEdit *EditDescricao;
    QLineEdit *EditBusca;
    int gravacoes = 0;
    int shows = 0;
};

// The older list of groups, up to a code limit given as a parameter.
class TF_Grupo : public TF_EntryGrid2 {
public:
    // Wires query, update statements, grid and buttons. MainTable and Editor are not assigned here
    // but in FormCreate, so nothing in this constructor may use them directly; the button handlers
    // read them at the time of the click.
    TF_Grupo()
    {
        Q_Grupo = new Query(this);
        Q_Grupo->setObjectName("Q_Grupo");
        // Changes wait in the cache until they are applied through the three statements of
        // UPD_Grupo.
        Q_Grupo->CachedUpdates = true;
        UPD_Grupo = new UpdateSql(this);
        Q_Grupo->UpdateObject = UPD_Grupo;
        UPD_Grupo->SetDataSet(Q_Grupo);
        Q_Grupo->SQL.Assign({"SELECT codigo, descricao, criado FROM grupo", "WHERE codigo <= :limite"});
        // Needs the statement assigned above, which names the parameter. With 100 the limit lets
        // all four test rows through; some tests lower it to 3.
        Q_Grupo->ParamByName("limite").SetAsInteger(100);
        UPD_Grupo->InsertSQL.SetText("INSERT INTO grupo (codigo, descricao) VALUES (:codigo, :descricao)");
        // The row is found by its code before the edit, so a changed code still reaches the right
        // row. `criado` is in neither the insert nor the update, so saving leaves that column
        // alone.
        UPD_Grupo->ModifySQL.SetText(
            "UPDATE grupo SET codigo = :codigo, descricao = :descricao WHERE codigo = :OLD_codigo");
        UPD_Grupo->DeleteSQL.SetText("DELETE FROM grupo WHERE codigo = :OLD_codigo");
        // Counts openings, so a test can tell a filter that ran the query again from one that
        // found nothing new.
        Q_Grupo->AfterOpen = [this](Query &) { ++aberturas; };
        DS_Grupo = new DataSource(this, Q_Grupo);
        DBGrid1 = new TDBGrid(this);
        DBGrid1->setObjectName("DBGrid1");
        DBGrid1->SetDataSource(DS_Grupo);
        DBGrid1->AddColumn("codigo", "Grupo", 60);
        DBGrid1->AddColumn("descricao", "Descrição", 200);
        DBGrid1->AddColumn("criado", "Criado", 90);
        DBGrid1->OnTitleClick = [this](TColumn &c) { OnCliqueTitulo(&c); };
        layout()->addWidget(DBGrid1);
        Memo = new QPlainTextEdit(this);
        layout()->addWidget(Memo);
        Edit = new QLineEdit(this);
        layout()->addWidget(Edit);
        // Hands the grid to the inherited form, which has its own pointer for it.
        Grid = DBGrid1;
        B_Novo->OnClick = [this](QObject *) { Editor->NovoRegistro(*MainTable); };
        B_Altera->OnClick = [this](QObject *) { Editor->AlteraRegistro(*MainTable); };
        B_Exclui->OnClick = [this](QObject *) { Editor->ExcluiRegistro(*MainTable); };
        setWindowTitle("Grupo");
    }
    // The base creation runs first, then the dataset and the editor are set. The editor takes
    // DS_Grupo, which the constructor has already built, and has the list as its owner.
    void FormCreate(QObject *Sender) override
    {
        TF_EntryGrid2::FormCreate(Sender);
        MainTable = Q_Grupo;
        Editor = CreateForm<TF_GrupoDetalhe>(this, DS_Grupo);
    }
    // The title is set again after the base has renewed its captions, so it stays "Grupo" whatever
    // the base writes there.
    void RetranslateUi() override
    {
        TF_EntryGrid2::RetranslateUi();
        setWindowTitle("Grupo");
    }

    Query *Q_Grupo;
    UpdateSql *UPD_Grupo;
    DataSource *DS_Grupo;
    TDBGrid *DBGrid1;
    QPlainTextEdit *Memo;
    QLineEdit *Edit;
    TF_GrupoDetalhe *Editor = nullptr;
    int aberturas = 0;
};

// Gives the tests the table `grupo` and, on request, the list over it. Tests of other forms use
// the database alone and leave `lista` null.
class OldFormsTest : public FormsTest {
protected:
    void SetUp() override
    {
        DbTest::SetUp();
        exec("CREATE TABLE grupo (codigo int PRIMARY KEY, descricao varchar(30) NOT NULL, criado date)");
        // The rows are chosen for their edges: two names begin with C, 31 January is the last day
        // of a month used as a limit, and Ossos falls one day before 2024, so a condition on that
        // year leaves it out.
        exec("INSERT INTO grupo VALUES (1, 'Carnes', '2024-01-05'), (2, 'Couros', '2024-01-31'), "
             "(3, 'Miudos', '2024-02-01'), (4, 'Ossos', '2023-12-31')");
        database();
    }
    // The list goes before the database does, because its query still works on that connection. It
    // stays null in tests that never open it.
    void TearDown() override
    {
        if (lista)
            lista->Free();
        DbTest::TearDown();
    }
    // Keeps the form in `lista` for TearDown to free, so it is meant to be called once per test.
    // Showing the form is also what opens its query; there is no Open call here.
    TF_Grupo *abreLista()
    {
        lista = CreateForm<TF_Grupo>();
        lista->show();
        return lista;
    }
    // Reads the table itself, not the list's cache, as one line such as "1:Carnes 2:Couros", so
    // unsaved changes do not appear in it.
    QString tabela() { return scalar("SELECT string_agg(codigo || ':' || descricao, ' ' ORDER BY codigo) FROM grupo"); }
    // Clicks the title with the mouse, so the path through the header to OnTitleClick is tested as
    // well. The event must go to the header's viewport, and 5 pixels from the left edge lies
    // inside the section. Columns count from 0.
    void clicaTitulo(int coluna)
    {
        QHeaderView *header = lista->DBGrid1->horizontalHeader();
        QTest::mouseClick(header->viewport(), Qt::LeftButton, {},
                          QPoint(header->sectionViewportPosition(coluna) + 5, header->height() / 2));
    }

    TF_Grupo *lista = nullptr;
};

} // namespace

TEST_F(OldFormsTest, ShowTakesTheStatementTheFilterStartsFrom)
{
    // The rights on the buttons are the typed list test's (test_generations.cpp).
    abreLista();
    EXPECT_TRUE(lista->MainTable->Active());
    EXPECT_EQ(lista->MainTableFiltro, lista->Q_Grupo);
    // The two lines come back joined by a line break and with the parameter still as a name, so it
    // can be bound again when a filter is built around the statement.
    EXPECT_EQ(lista->GetSQLPrincipal(), "SELECT codigo, descricao, criado FROM grupo\nWHERE codigo <= :limite");
}

TEST_F(OldFormsTest, AplicaFiltroBindsEveryValueAndChecksTheField)
{
    abreLista();
    const QString inicial = lista->MainTable->SQL.Text();
    // Hostile values are compared as values: nothing matches and nothing runs.
    const QString hostis[] = {"x' OR '1'='1", "'; DELETE FROM grupo; --", "Carnes' --"};
    // Pasted into the statement, the first value would make the condition true for all rows.
    // Bound, it is one long name that no group has, hence 0 records and no trace of it in the SQL.
    for (const QString &v : hostis) {
        SCOPED_TRACE(v.toStdString());
        lista->AplicaFiltro({condicao("descricao", "IGUAL", v)});
        EXPECT_EQ(lista->MainTable->RecordCount(), 0);
        EXPECT_FALSE(lista->MainTable->SQL.Text().contains(v));
    }
    lista->AplicaFiltro({condicao("descricao", "CONTENDO", "%'; DROP TABLE grupo; --")});
    EXPECT_EQ(lista->MainTable->RecordCount(), 0);
    EXPECT_EQ(tabela(), "1:Carnes 2:Couros 3:Miudos 4:Ossos");

    // A field name is one of the list's fields, or nothing is applied.
    const QString antes = lista->MainTable->SQL.Text();
    const int aberturas = lista->aberturas;
    // The first name tries to close its quotes, the second is well formed but no column of the
    // list. Both must fail before anything is changed, which the unchanged text and opening count
    // below confirm.
    EXPECT_THROW(lista->AplicaFiltro({condicao("descricao\" = \"descricao\" OR \"1", "IGUAL", "1")}), Error);
    EXPECT_THROW(lista->AplicaFiltro({condicao("senha", "IGUAL", "1")}), Error);
    EXPECT_EQ(lista->MainTable->SQL.Text(), antes);
    EXPECT_EQ(lista->aberturas, aberturas);

    // Dates are read as dd/mm/yyyy and bound; anything else is refused.
    lista->AplicaFiltro({condicao("criado", "ENTRE", "01/01/2024", "31/01/2024")});
    // Both limits count: Couros, dated 31 January, is in, Miudos of 1 February is out.
    EXPECT_EQ(valores(*lista->MainTable, "codigo"), QStringList({"1", "2"}));
    MessageScript messages;
    // A bad date ends differently from a bad field name: the user gets a message and the call
    // aborts quietly with AbortException. The previous filter stays in force, so the same two rows
    // remain.
    EXPECT_THROW(lista->AplicaFiltro({condicao("criado", "IGUAL", "2024-01-05")}), AbortException);
    EXPECT_EQ(messages.texts(), QStringList({"Data Inválida!\nEstilo válido : DD/MM/AAAA"}));
    EXPECT_EQ(valores(*lista->MainTable, "codigo"), QStringList({"1", "2"}));
    // The filter is built around the starting statement and not around the last filtered one, so
    // the many calls above have not nested.
    EXPECT_TRUE(lista->MainTable->SQL.Text().startsWith("SELECT * FROM ( " + inicial));
}

TEST_F(OldFormsTest, AplicaFiltroReopensOnlyOnAChangeAndKeepsTheListsParameters)
{
    abreLista();
    // A new parameter value takes effect only with the next opening, hence the Close and Open.
    lista->Q_Grupo->ParamByName("limite").SetAsInteger(3);
    lista->Q_Grupo->Close();
    lista->Q_Grupo->Open();
    const CriterioFiltro carnes = {condicao("descricao", "INICIADO", "C")};
    // Taken after the reopening by hand, so just those caused by the filter are counted.
    const int aberturas = lista->aberturas;
    lista->AplicaFiltro(carnes);
    lista->AplicaFiltro(carnes);
    // Two calls with the same criterion give one opening; the second finds nothing changed.
    EXPECT_EQ(lista->aberturas, aberturas + 1);
    EXPECT_EQ(valores(*lista->MainTable, "codigo"), QStringList({"1", "2"}));
    EXPECT_EQ(lista->ULTIMA_CONDICAO_EXTRA, carnes);
    // Rewriting the statement must carry over the list's own parameter. If it fell back to 100,
    // the limit would be lost without any error.
    EXPECT_EQ(lista->Q_Grupo->ParamByName("limite").AsInteger(), 3);

    // The same text with another value is a change.
    const QString texto = lista->MainTable->SQL.Text();
    lista->AplicaFiltro({condicao("descricao", "INICIADO", "M")});
    // The value is bound, so "C" and "M" produce the same SQL. Comparing texts alone would miss
    // the change and leave the rows of the C filter on show.
    EXPECT_EQ(lista->MainTable->SQL.Text(), texto);
    EXPECT_EQ(lista->aberturas, aberturas + 2);
    EXPECT_EQ(valores(*lista->MainTable, "codigo"), QStringList({"3"}));
    // Conditions applied by the program are remembered in ULTIMA_CONDICAO_EXTRA; this list is for
    // the criterion the user builds in the dialog.
    EXPECT_TRUE(lista->ULTIMO_CRITERIO_Filtro.isEmpty());
}

TEST_F(OldFormsTest, TheFilterDialogJoinsTheUsersCriterionToTheExtraCondition)
{
    abreLista();
    ativa(lista);
    lista->AplicaFiltro({condicao("criado", "MAIOR IGUAL", "01/01/2024")});
    ASSERT_EQ(valores(*lista->MainTable, "codigo"), QStringList({"1", "2", "3"}));

    MessageScript messages;
    ModalScript modal;
    QString mostrado;
    // Queued before the click that opens the dialog, because that click does not return until the
    // dialog has closed.
    modal.then([&](QDialog &d) {
        auto &f = dynamic_cast<TF_FiltroGlobal &>(d);
        mostrado = f.MemoWhere->toPlainText();
        f.ListFieldWhere->setCurrentItem(f.ListFieldWhere->findItems("descricao", Qt::MatchExactly).first());
        // The text has to be waiting before B_Diferente is clicked, since that click asks for the
        // value.
        messages.answerText("Couros' OR 'a'='a");
        clica(f.B_Diferente);
        clica(f.B_OK);
    });
    clica(lista->B_Filtro);
    // Shows that the dialog did open; otherwise the checks inside the hook would have been skipped
    // unnoticed.
    EXPECT_EQ(modal.pendingHooks(), 0);
    EXPECT_EQ(mostrado, "");   // the extra condition is not the user's to edit
    // No group bears the typed name, so "different from" removes nothing. Ossos is still absent,
    // which shows that the date condition remains in force beside the user's.
    EXPECT_EQ(valores(*lista->MainTable, "codigo"), QStringList({"1", "2", "3"}));
    // One entry, not two: the date condition is not mixed into what the user may edit later.
    ASSERT_EQ(lista->ULTIMO_CRITERIO_Filtro.size(), 1);
    EXPECT_EQ(lista->ULTIMO_CRITERIO_Filtro[0].valor1, "Couros' OR 'a'='a");

    // Cancelling changes neither the list nor what is remembered.
    const QString texto = lista->MainTable->SQL.Text();
    const int aberturas = lista->aberturas;
    modal.then([&](QDialog &d) {
        auto &f = dynamic_cast<TF_FiltroGlobal &>(d);
        mostrado = f.MemoWhere->toPlainText();
        clica(f.SpeedButton1);   // Limpar
        clica(f.B_Cancela);
    });
    // The shortcut opens the same dialog as B_Filtro.
    QTest::keyClick(lista, Qt::Key_F, Qt::ControlModifier);
    // The dialog now shows the user's criterion as text, and there each quote in the value is
    // doubled. This is for display; the remembered value keeps its single quotes.
    EXPECT_TRUE(mostrado.contains("\"descricao\" <> 'Couros'' OR ''a''=''a'"));
    EXPECT_EQ(lista->MainTable->SQL.Text(), texto);
    EXPECT_EQ(lista->aberturas, aberturas);
    EXPECT_EQ(lista->ULTIMO_CRITERIO_Filtro.size(), 1);

    // The user's criterion, then a new extra condition: both apply.
    // A new extra condition takes the place of the last one, under the user's criterion.
    lista->AplicaFiltro({condicao("codigo", "DENTRO", "2,4")});
    // Group 4 is back although its date is in 2023, so the date condition has been replaced and
    // not added to.
    EXPECT_EQ(valores(*lista->MainTable, "codigo"), QStringList({"2", "4"}));
    lista->AplicaFiltro({condicao("descricao", "IGUAL", "Couros' OR 'a'='a")});
    EXPECT_EQ(valores(*lista->MainTable, "codigo"), QStringList());
}

TEST_F(OldFormsTest, TitleClicksAlternateAndAFilterKeepsTheOrder)
{
    abreLista();
    ativa(lista);
    const QString inicial = lista->MainTable->SQL.Text();
    clicaTitulo(1);
    // The sort wraps the statement as a derived table and puts a marker line before the order. The
    // marker is where a later sort cuts, and the comment behind the column records the direction
    // for the next click.
    EXPECT_EQ(lista->MainTable->SQL.Lines(),
              QStringList({"SELECT * FROM (", "SELECT codigo, descricao, criado FROM grupo",
                           "WHERE codigo <= :limite", ") X", "/* Clausula ORDER BY */",
                           "ORDER BY \"descricao\" ASC /* ORDER ASC */"}));
    EXPECT_EQ(valores(*lista->MainTable, "descricao"), QStringList({"Carnes", "Couros", "Miudos", "Ossos"}));
    // The second click on the same title finds ASC and turns it to DESC; the third turns it back.
    clicaTitulo(1);
    EXPECT_EQ(lista->MainTable->SQL.Lines().last(), "ORDER BY \"descricao\" DESC /* ORDER DESC */");
    EXPECT_EQ(valores(*lista->MainTable, "descricao"), QStringList({"Ossos", "Miudos", "Couros", "Carnes"}));
    clicaTitulo(1);
    EXPECT_EQ(lista->MainTable->SQL.Lines().last(), "ORDER BY \"descricao\" ASC /* ORDER ASC */");
    // The marker appears once after three clicks, so each sort replaces the previous order instead
    // of wrapping the statement again.
    EXPECT_EQ(lista->MainTable->SQL.Lines().count("/* Clausula ORDER BY */"), 1);
    EXPECT_EQ(lista->ULTIMO_ORDER_BY_Filtro, QStringList({"descricao"}));

    // The plain routine sorts ascending only.
    CliqueTituloColuna(lista->DBGrid1, lista->DBGrid1->Column(2));
    // The repeated call would give DESC if this routine alternated like the title click. It stays
    // ascending, and group 4, dated 2023, comes first.
    CliqueTituloColuna(lista->DBGrid1, lista->DBGrid1->Column(2));
    EXPECT_EQ(lista->MainTable->SQL.Lines().last(), "ORDER BY \"criado\"");
    EXPECT_EQ(valores(*lista->MainTable, "codigo"), QStringList({"4", "1", "2", "3"}));

    lista->AplicaFiltro({condicao("codigo", "MENOR", "4")});
    EXPECT_EQ(valores(*lista->MainTable, "codigo"), QStringList({"1", "2", "3"}));
    // The filter starts again from the initial statement, so the wrapper left by the sort is gone,
    // while the order is carried over to the end.
    EXPECT_TRUE(lista->MainTable->SQL.Text().startsWith("SELECT * FROM ( " + inicial));
    EXPECT_TRUE(lista->MainTable->SQL.Text().endsWith("/* Clausula ORDER BY */ order by \"criado\""));
    // A later sort cuts at the order marker and keeps the filter.
    clicaTitulo(0);
    // Group 4 is still left out, so the cut at the marker removed the order and not the filter
    // before it.
    EXPECT_EQ(valores(*lista->MainTable, "codigo"), QStringList({"1", "2", "3"}));
}

TEST_F(OldFormsTest, AtualizaValueFieldsReadsTheRowAgainWithoutWritingIt)
{
    abreLista();
    // The limit of 3 and the filter "greater than 1" together leave groups 2 and 3. Reading a row
    // again therefore has to cope with both the list's parameter and the filter's.
    lista->Q_Grupo->ParamByName("limite").SetAsInteger(3);
    lista->Q_Grupo->Close();
    lista->Q_Grupo->Open();
    lista->AplicaFiltro({condicao("codigo", "MAIOR", "1")});
    ASSERT_EQ(valores(*lista->MainTable, "codigo"), QStringList({"2", "3"}));
    // Any statement sent for the row would fail.
    lista->UPD_Grupo->ModifySQL.SetText("UPDATE tabela_que_nao_existe SET descricao = :descricao");
    // Both rows change behind the list's back, but only the first is read again, so the second can
    // show that the others are left alone.
    exec("UPDATE grupo SET descricao = 'Couros salgados', criado = '2024-03-10' WHERE codigo = 2");
    exec("UPDATE grupo SET descricao = 'Miudos frescos' WHERE codigo = 3");
    lista->MainTable->First();
    // The key column is found whatever its case.
    lista->AtualizaValueFields("CODIGO");
    Query &q = *lista->MainTable;
    EXPECT_EQ(q.FieldByName("descricao").AsString(), "Couros salgados");
    EXPECT_EQ(q.FieldByName("criado").AsDate(), QDate(2024, 3, 10));
    // The old value is renewed along with the current one. Otherwise the row would look edited and
    // the next ApplyUpdates would send it.
    EXPECT_EQ(q.FieldByName("descricao").OldValue().toString(), "Couros salgados");
    EXPECT_EQ(q.State(), DataSetState::Browse);
    EXPECT_EQ(q.GetUpdateStatus(), UpdateStatus::Unmodified);
    EXPECT_FALSE(q.UpdatesPending());
    EXPECT_NO_THROW(q.ApplyUpdates());
    // Only the current row is read again.
    EXPECT_EQ(valores(q, "descricao"), QStringList({"Couros salgados", "Miudos"}));
    // Refreshing the list does not touch the editor, which has not been opened yet and so has no
    // dataset.
    EXPECT_EQ(lista->Editor->MainTable, nullptr);

    // A row gone meanwhile leaves the cache as it was; an unknown key column is refused.
    exec("DELETE FROM grupo WHERE codigo = 3");
    // Moves to group 3, which has just been deleted from the table but is still in the cache.
    q.Last();
    lista->AtualizaValueFields("codigo");
    EXPECT_EQ(q.FieldByName("descricao").AsString(), "Miudos");
    EXPECT_THROW(lista->AtualizaValueFields("codigo = codigo OR 1"), Error);
}

TEST_F(OldFormsTest, AnEditorThatReplacesGravaSavesThatWayOnEveryPath)
{
    abreLista();
    TF_GrupoDetalhe *editor = lista->Editor;
    EXPECT_EQ(editor->FirstTabField, nullptr);   // left to the derived editor
    editor->FirstTabField = editor->EditDescricao;
    MessageScript messages;
    ModalScript modal;
    // One way to save, as a name for the failure message and the action to perform on the open
    // editor.
    struct Path {
        const char *name;
        std::function<void(TF_GrupoDetalhe *)> salva;
    };
    // The close question needs its answer queued before Escape is pressed, because the key does
    // not return until the question is answered.
    const Path paths[] = {
        {"B_Grava", [](TF_GrupoDetalhe *e) { clica(e->B_Grava); }},
        {"Ctrl+S", [](TF_GrupoDetalhe *e) { QTest::keyClick(e, Qt::Key_S, Qt::ControlModifier); }},
        {"close question", [&](TF_GrupoDetalhe *e) {
             messages.answer(mrYes);
             QTest::keyClick(e, Qt::Key_Escape);
         }},
    };
    int n = 0;
    for (const Path &p : paths) {
        SCOPED_TRACE(p.name);
        const int antes = editor->gravacoes;
        // A new name in each round makes it a real change, so no path can pass on the result of
        // the previous one.
        const QString nome = QString("Grupo %1").arg(++n);
        // The hook acts while the editor is open; the click on B_Altera below returns after it has
        // closed.
        modal.then([&](QDialog &) {
            ativa(editor);
            EXPECT_EQ(QApplication::focusWidget(), editor->EditDescricao);
            // Typed and not yet left: the save writes it itself.
            digita(editor->EditDescricao, nome);
            p.salva(editor);
            // A successful save closes the editor by itself on all three paths.
            EXPECT_FALSE(editor->isVisible());
        });
        lista->MainTable->First();
        clica(lista->B_Altera);
        // Exactly one call per save. A path that went straight to the base would add none, one
        // that saved twice would add two.
        EXPECT_EQ(editor->gravacoes, antes + 1);
        EXPECT_EQ(scalar("SELECT descricao FROM grupo WHERE codigo = 1"), nome);
        EXPECT_FALSE(lista->MainTable->UpdatesPending());
    }

    // Novo saves through the override, then starts the next record through it.
    modal.then([&](QDialog &) {
        ativa(editor);
        EXPECT_EQ(editor->EditDescricao->text(), "Grupo novo");   // the override of Novo
        digita(editor->EditCodigo, "7");
        // Insert saves record 7 and starts the next one in the same window, so the state is Insert
        // again and the default name is back.
        QTest::keyClick(editor, Qt::Key_Insert);
        EXPECT_EQ(editor->MainTable->State(), DataSetState::Insert);
        EXPECT_EQ(editor->EditDescricao->text(), "Grupo novo");
        // Three openings in the loop, one for B_Novo and one for the record started with Insert.
        EXPECT_EQ(editor->shows, 5);
        clica(editor->B_Sair);   // the default name alone asks to save
    });
    // The answer belongs to the question raised by B_Sair at the end of the hook, so it is queued
    // before the click that opens the editor.
    messages.answer(mrNo);
    const int antes = editor->gravacoes;
    clica(lista->B_Novo);
    // Only the Insert key saved. Answering no to the closing question does not go through Grava.
    EXPECT_EQ(editor->gravacoes, antes + 1);
    // Group 1 bears the name of the third round, and just one new group exists: the second new
    // record was dropped.
    EXPECT_EQ(tabela(), "1:Grupo 3 2:Couros 3:Miudos 4:Ossos 7:Grupo novo");
    EXPECT_EQ(lista->MainTable->State(), DataSetState::Browse);
}

TEST_F(OldFormsTest, ClosingAfterOnlyTypingStillAsks)
{
    abreLista();
    TF_GrupoDetalhe *editor = lista->Editor;
    // Counts how often the exit logic of the description runs, to tell the value being taken from
    // the field being left.
    int saidas = 0;
    editor->EditDescricao->OnExit = [&](QObject *) { ++saidas; };
    MessageScript messages;
    messages.answer(mrNo);
    ModalScript modal;
    modal.then([&](QDialog &) {
        ativa(editor);
        digita(editor->EditDescricao, "Carnes nobres");
        // The focus is still in the edit when the window closes, so the typed text must be brought
        // into the record first; otherwise there would seem to be nothing to ask about.
        clica(editor->B_Sair);
        EXPECT_FALSE(editor->isVisible());
    });
    clica(lista->B_Altera);
    EXPECT_EQ(messages.texts(), QStringList({"Dados alterados. Deseja gravar o registro?"}));
    EXPECT_EQ(saidas, 0);   // the value is taken, its exit logic is the save's
    EXPECT_EQ(tabela(), "1:Carnes 2:Couros 3:Miudos 4:Ossos");
    // Answering no also restores the record in the list's cache, not just the table.
    EXPECT_EQ(lista->MainTable->FieldByName("descricao").AsString(), "Carnes");

    // Saving runs the exit logic of the field being typed once; a plain edit
    // holding the focus keeps it and runs nothing.
    modal.then([&](QDialog &) {
        ativa(editor);
        digita(editor->EditDescricao, "Carnes nobres");
        clica(editor->B_Grava);
    });
    clica(lista->B_Altera);
    EXPECT_EQ(saidas, 1);
    EXPECT_EQ(scalar("SELECT descricao FROM grupo WHERE codigo = 1"), "Carnes nobres");
    modal.then([&](QDialog &) {
        ativa(editor);
        // EditBusca is a plain edit without exit logic of this kind. The call must neither run the
        // handler of another field nor move the focus away.
        editor->EditBusca->setFocus();
        const int antes = saidas;
        editor->ExecutaOnExit();
        EXPECT_EQ(QApplication::focusWidget(), editor->EditBusca);
        EXPECT_EQ(saidas, antes);
        // Nothing was changed in this round, so no answer is queued for the closing.
        clica(editor->B_Sair);
    });
    clica(lista->B_Altera);
    EXPECT_EQ(modal.pendingHooks(), 0);
}

TEST_F(OldFormsTest, DeleteAlwaysAsksAndConsultaEnablesTheSaveControlsAfterwards)
{
    abreLista();
    MessageScript messages;
    // The answers are used in order: the first click on B_Exclui gets no and changes nothing, the
    // second gets yes and removes group 1, where the list stands.
    messages.answer(mrNo).answer(mrYes);
    clica(lista->B_Exclui);
    EXPECT_EQ(tabela(), "1:Carnes 2:Couros 3:Miudos 4:Ossos");
    clica(lista->B_Exclui);
    EXPECT_EQ(messages.texts(), QStringList({"Deseja excluir registro?", "Deseja excluir registro?"}));
    EXPECT_EQ(tabela(), "2:Couros 3:Miudos 4:Ossos");

    TF_GrupoDetalhe *editor = lista->Editor;
    // Disabled on purpose: after the consultation all four controls are enabled, whatever state
    // they had before, so an earlier disabling does not survive it.
    editor->Novo1->setEnabled(false);
    ModalScript modal;
    modal.then([&](QDialog &) {
        // The list mixes buttons and menu actions, which share no common isEnabled. Reading the
        // "enabled" property through QObject covers both.
        for (QObject *c : std::initializer_list<QObject *>{editor->B_Grava, editor->B_Novo, editor->Grava1, editor->Novo1})
            EXPECT_FALSE(c->property("enabled").toBool()) << c->objectName().toStdString();
        clica(editor->B_Sair);
    });
    editor->ConsultaRegistro(*lista->MainTable);
    for (QObject *c : std::initializer_list<QObject *>{editor->B_Grava, editor->B_Novo, editor->Grava1, editor->Novo1})
        EXPECT_TRUE(c->property("enabled").toBool()) << c->objectName().toStdString();
    EXPECT_EQ(editor->Modifica1->shortcut(), QKeySequence(Qt::ALT | Qt::Key_Return));
    EXPECT_EQ(editor->B_Novo->toolTip(), "Grava e insere um novo registro");
}

TEST_F(OldFormsTest, TheOlderListingAndAPicture)
{
    abreLista();
    lista->resize(620, 340);
    ativa(lista);
    QList<QPair<QObject *, QString>> listados;
    // The installed routine outlives this call and writes to a local list, so it has to be
    // replaced before the test ends. That happens twice below, finally with nullptr.
    InstalaListagemGradeAntiga([&](QObject *grade, const QString &titulo) { listados.append({grade, titulo}); });
    // The shortcut obeys the state of B_Print, so while the button is disabled it lists nothing.
    QTest::keyClick(lista, Qt::Key_P, Qt::ControlModifier);   // disabled until the list enables it
    EXPECT_TRUE(listados.isEmpty());
    lista->B_Print->setEnabled(true);
    QTest::keyClick(lista, Qt::Key_P, Qt::ControlModifier);
    ASSERT_EQ(listados.size(), 1);
    EXPECT_EQ(listados[0].first, lista->DBGrid1);
    EXPECT_EQ(listados[0].second, "Listagem Grupo");
    // The library's listing: the older report of the grid, previewed.
    InstalaListagemGradeAntiga(&ListaGradeAntiga);
    {
        ModalScript modal;
        // Queued ahead of the click, since the preview is modal and would otherwise wait for a
        // user.
        modal.thenClose(mrCancel);
        clica(lista->B_Print);
        ASSERT_EQ(modal.shown().size(), 1u);
        EXPECT_EQ(modal.shown()[0].className, "TF_Preview");
    }
    InstalaListagemGradeAntiga(nullptr);

    // Enter always moves on, out of the grid and the memo too.
    lista->DBGrid1->setFocus();
    // The key moves the focus from grid to memo to edit, the order in which the list created them.
    // The memo stays empty, so no line break was inserted on the way.
    QTest::keyClick(lista->DBGrid1, Qt::Key_Return);
    EXPECT_EQ(QApplication::focusWidget(), lista->Memo);
    QTest::keyClick(lista->Memo, Qt::Key_Return);
    EXPECT_EQ(lista->Memo->toPlainText(), "");
    EXPECT_EQ(QApplication::focusWidget(), lista->Edit);

    // Pictures are taken only when a folder is set for them, so a normal run skips this part.
    if (!PicturesFolder().isEmpty()) {
        SavePicture(lista, "lista_grupo_antiga");
        ModalScript modal;
        lista->Editor->resize(420, 200);
        // The editor has to be photographed while it is open, hence inside the hook, which then
        // closes it.
        modal.then([&](QDialog &) {
            SavePicture(lista->Editor, "editor_grupo_antigo");
            clica(lista->Editor->B_Sair);
        });
        clica(lista->B_Altera);
    }
}

namespace {
using TF_Nota = NotaForm<TF_Single_Form>;

// Adds the same three controls to any of the form bases, so their differences in handling Enter
// and typed values can be compared: a bound edit, a memo and a plain edit, in that tab order.
template <class Form>
class ComCampos : public Form {
public:
    ComCampos()
    {
        Q_Parametro = new Query(this);
        // Yields an integer column but no row, so the bound edit has a typed field without needing
        // a table. The record to edit is appended in FormShow, and with cached updates it stays in
        // memory.
        Q_Parametro->SQL.SetText("SELECT CAST(NULL AS integer) codigo FROM DUAL WHERE 1 = 0");
        Q_Parametro->CachedUpdates = true;
        DS_Parametro = new DataSource(this, Q_Parametro);
        EditCodigo = new TDBEdit(this);
        EditCodigo->SetDataSource(DS_Parametro);
        EditCodigo->SetDataField("codigo");
        Memo = new QPlainTextEdit(this);
        Edit = new QLineEdit(this);
        // The base depends on the template parameter, so layout() is found only through `this`.
        this->layout()->addWidget(EditCodigo);
        this->layout()->addWidget(Memo);
        this->layout()->addWidget(Edit);
    }
    // Opens the query and appends an empty record each time it runs, so the edit has something to
    // write to. The count also shows where a form repeats its show logic without being shown
    // again.
    void FormShow(QObject *Sender) override
    {
        Form::FormShow(Sender);
        Q_Parametro->Open();
        Q_Parametro->Append();
        ++shows;
    }
    Query *Q_Parametro;
    DataSource *DS_Parametro;
    TDBEdit *EditCodigo;
    QPlainTextEdit *Memo;
    QLineEdit *Edit;
    int shows = 0;
};
} // namespace

TEST(OlderConsultForm, KeepsItsOptionalButtonsHidden)
{
    auto *consulta = CreateForm<TF_Consult_Form>();
    // The form is never shown, so isVisible would be false for all its buttons. isHidden is true
    // only for those hidden explicitly.
    EXPECT_TRUE(consulta->b_legenda->isHidden());
    EXPECT_TRUE(consulta->b_grafico->isHidden());
    EXPECT_EQ(consulta->b_detalhe->toolTip(), "Exibe detalhes");
    consulta->Free();
}

TEST_F(OldFormsTest, OkAndCancelOfTheTwoParameterDialogBases)
{
    ModalScript modal;
    // The older base: OK means nothing until the derived dialog says so.
    auto *antigo = CreateForm<ComCampos<TFilter>>();
    EXPECT_EQ(antigo->windowTitle(), "Filter");
    modal.then([&](QDialog &) {
        ativa(antigo);
        antigo->Memo->setFocus();
        QTest::keyClicks(antigo->Memo, "a");
        QTest::keyClick(antigo->Memo, Qt::Key_Return);   // the memo keeps its line breaks
        QTest::keyClicks(antigo->Memo, "b");
        EXPECT_EQ(antigo->Memo->toPlainText(), "a\nb");
        clica(antigo->B_OK);
    });
    // B_OK has no handler yet, so clicking it does not give the answer mrOk.
    EXPECT_EQ(antigo->ShowModal(), mrCancel);
    // The derived dialog decides what OK does; with this handler the same click ends the dialog
    // with mrOk.
    antigo->B_OK->OnClick = [&](QObject *) { antigo->done(mrOk); };
    modal.then([&](QDialog &) { clica(antigo->B_OK); });
    EXPECT_EQ(antigo->ShowModal(), mrOk);
    antigo->Free();

    // The newer base writes the value being typed before it answers.
    auto *novo = CreateForm<ComCampos<TFilter5>>();
    EXPECT_EQ(novo->windowTitle(), "Filter5");
    modal.then([&](QDialog &) {
        ativa(novo);
        // The edit still has the focus when OK is clicked, so the 42 must be written to the field
        // as part of the click. It is read back after the dialog has closed.
        digita(novo->EditCodigo, "42");
        clica(novo->SpeedButton2);
    });
    EXPECT_EQ(novo->ShowModal(), mrOk);
    EXPECT_EQ(novo->Q_Parametro->FieldByName("codigo").AsInteger(), 42);
    modal.then([&](QDialog &) {
        ativa(novo);
        novo->Memo->setFocus();
        // Here Enter leaves the memo, whereas in the older base above it inserted a line break.
        QTest::keyClick(novo->Memo, Qt::Key_Return);   // no memo case here
        EXPECT_EQ(QApplication::focusWidget(), novo->Edit);
        clica(novo->SpeedButton1);
    });
    EXPECT_EQ(novo->ShowModal(), mrCancel);
    novo->Free();
}

namespace {
class TF_Relatorio : public ComCampos<TF_Print_Form> {
public:
    TF_Relatorio()
    {
        setObjectName("F_Relatorio");
        // Clicks its own button from inside the handler. If that inner click got through, it would
        // call the handler again without end; dropped, it leaves the count at 1. The count and the
        // code are recorded before the possible failure, so a failing run is counted too.
        B_Visualiza->OnClick = [this](QObject *) {
            ++previas;
            codigos << Q_Parametro->FieldByName("codigo").AsString();
            // A click that arrives while the report is being produced.
            B_Visualiza->Click();
            if (falha)
                throw Error("sem dados");
        };
    }
    int previas = 0;
    QStringList codigos;
    bool falha = false;
};
} // namespace

TEST_F(OldFormsTest, AClickWhileTheReportRunsIsDropped)
{
    auto *form = CreateForm<TF_Relatorio>();
    ativa(form);
    EXPECT_EQ(form->windowTitle(), "Relatorio");
    EXPECT_TRUE(form->B_Visualiza->isEnabled());
    EXPECT_TRUE(form->B_Imprime->isEnabled());
    digita(form->EditCodigo, "15");
    clica(form->B_Visualiza);
    EXPECT_EQ(form->previas, 1);
    EXPECT_EQ(form->codigos, QStringList({"15"}));   // the typed value reached its field first
    // A failing report frees the button for the next click.
    form->falha = true;
    MessageScript messages;
    clica(form->B_Visualiza);
    // The error ends as a message to the user and does not leave the click.
    EXPECT_EQ(messages.texts(), QStringList({"sem dados"}));
    form->falha = false;
    clica(form->B_Visualiza);
    // One run before, one that failed and one after it; the inner click of each was dropped.
    EXPECT_EQ(form->previas, 3);
    form->B_Imprime->Click();   // the base hook does nothing
    EXPECT_EQ(form->B_Visualiza->toolTip(), "Exibe o relatório no vídeo");
    form->Memo->setFocus();
    QTest::keyClick(form->Memo, Qt::Key_Return);   // no memo case in the older form
    EXPECT_EQ(QApplication::focusWidget(), form->Edit);
    form->Free();
}

namespace {
// Supplies the save that the base leaves open. It only counts, so no database work comes from it.
class TF_Inconsistencias : public ComCampos<TCF_DetailGrid7> {
public:
    TF_Inconsistencias()
    {
        B_Grava->OnClick = [this](QObject *) { ++gravacoes; };
    }
    int gravacoes = 0;
};
} // namespace

TEST_F(OldFormsTest, TheNewestDetailWindowLeavesTheSaveToTheDerivedOne)
{
    auto *form = CreateForm<TF_Inconsistencias>();
    ativa(form);
    // The first show has already run the show logic once, which is the starting point for the
    // Insert key below.
    EXPECT_EQ(form->shows, 1);
    QTest::keyClick(form, Qt::Key_Insert);   // Novo1 clicks B_Novo: the show logic again
    EXPECT_EQ(form->shows, 2);
    QTest::keyClick(form, Qt::Key_S, Qt::ControlModifier);   // Grava1 clicks B_Grava
    EXPECT_EQ(form->gravacoes, 1);
    // The shortcut led to the derived handler alone: the base opened no transaction around it.
    EXPECT_FALSE(database().InTransaction());
    form->Memo->setFocus();
    QTest::keyClick(form->Memo, Qt::Key_Return);
    EXPECT_EQ(QApplication::focusWidget(), form->Edit);
    EXPECT_EQ(form->B_Novo->toolTip(), "Gravar e inserir um registro");
    EXPECT_EQ(form->Modifica1->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_Return));
    clica(form->B_Sair);
    EXPECT_FALSE(form->isVisible());
    form->Free();

    // Provider flags of a dataset the window resolves.
    Query q;
    q.SQL.SetText("SELECT codigo, descricao, criado FROM grupo");
    q.Open();
    // Set by hand so that hiding the field has something to clear: a hidden field can no longer be
    // required.
    q.FieldByName("descricao").Required = true;
    TCF_Global_Form7 *base = CreateForm<TCF_Global_Form7>();
    EXPECT_EQ(ProviderFlags(q.FieldByName("codigo")), pfInUpdate | pfInWhere);
    // The given flags replace the defaults and are not added to them. Field names are found
    // whatever their case.
    base->SetFlagField(q, {"descricao", "CRIADO"}, pfHidden);
    EXPECT_EQ(ProviderFlags(q.FieldByName("descricao")), TProviderFlags(pfHidden));
    EXPECT_EQ(ProviderFlags(q.FieldByName("criado")), TProviderFlags(pfHidden));
    EXPECT_FALSE(q.FieldByName("descricao").Required);
    // Sets the full set of update, where and key. For `criado` this also lifts the hidden flag set
    // above, while `descricao`, which is not named, keeps its own.
    base->SetFlagKey(q, {"codigo", "criado"});
    EXPECT_EQ(ProviderFlags(q.FieldByName("codigo")), pfInUpdate | pfInWhere | pfInKey);
    EXPECT_EQ(ProviderFlags(q.FieldByName("criado")), pfInUpdate | pfInWhere | pfInKey);
    EXPECT_EQ(ProviderFlags(q.FieldByName("descricao")), TProviderFlags(pfHidden));
    // The flags stay with the dataset across a reopening.
    q.Close();
    q.Open();
    EXPECT_EQ(ProviderFlags(q.FieldByName("codigo")), pfInUpdate | pfInWhere | pfInKey);
    // An unknown field name is an error and is not skipped.
    EXPECT_THROW(base->SetFlagKey(q, {"nao_existe"}), Error);
    base->Free();
}

TEST_F(OldFormsTest, ItsOwnCaptionsFollowTheLanguage)
{
    // The captions both generations share are the typed list test's.
    abreLista();
    // A second form of another base is open alongside the list, so one language change has to
    // reach both.
    auto *nota = CreateForm<TF_Nota>();
    TsiLangDispatcher dispatcher;
    dispatcher.SetActiveLanguage(TsiLangDispatcher::Spanish);
    // Pending events are handled before the captions are read, so that both forms have had the
    // chance to renew them.
    QCoreApplication::processEvents();
    EXPECT_EQ(lista->Permisses1->text(), "Permisos");
    EXPECT_EQ(lista->B_Sair->toolTip(), "Cerrar la pantalla");
    dispatcher.SetActiveLanguage(TsiLangDispatcher::English);
    QCoreApplication::processEvents();
    EXPECT_EQ(lista->Permisses1->text(), "Permissions");
    EXPECT_EQ(nota->B_Sair->toolTip(), "Close the screen");
    // Portuguese comes last, which also returns to the language that the captions and messages
    // compared in the other tests are written in.
    dispatcher.SetActiveLanguage(TsiLangDispatcher::Portuguese);
    QCoreApplication::processEvents();
    EXPECT_EQ(lista->Permisses1->text(), "Permissões");
    // Only the list is freed by TearDown; a form created by the test itself has to be freed here.
    nota->Free();
}

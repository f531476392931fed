// The criteria filter of the list windows, driven through its rows and the
// list's filter button: the bound criteria part, the trial with "AND 1 = 0",
// the rewrite keeping the list's parameters and order, and what a refusal or
// a cancel leaves.
#include "DialogsTestSupport.h"

#include "framework/dialogs/DBCtrlGrid.h"
#include "framework/dialogs/U_FiltroGlobal2.h"
#include "framework/ui/DBControls.h"
#include "framework/ui/Guard.h"
#include "framework/ui/U_EntryGrid5.h"

#include <QComboBox>
#include <QLineEdit>
#include <memory>

using namespace orvik;
using namespace orvik::testing;

namespace {

// Each test shows a list window on a wrapped statement, scripts the modal filter its button opens,
// and then compares the list's statement, parameters and rows. Criteria travel as Row values:
// addRow types them into the dialog's controls, filterWith wraps that in one opening and
// acceptance, and listed reads back the codes. A script has to be queued before the button is
// clicked, because the click does not return until the dialog is gone. The dialog remembers its
// last accepted criteria between openings, so one filter in a test affects the next unless the
// rows are cleared. An empty string in a Row means that control is left as the dialog set it.
struct Row {
    QString conector, campo, operador, valor1, valor2;
};

// Owns the list window under test. The window is rebuilt for every test, so its statement and
// parameters start from listSql with LIMITE at 4.
class FilterTest : public DialogsTest {
protected:
    void SetUp() override
    {
        DialogsTest::SetUp();
        // A fatal failure in the base set-up ends only that function, so it has to be tested here
        // before the window is built on top of it.
        if (HasFatalFailure())
            return;
        // The list's filter button opens whatever this factory makes; the cast in dialog() depends
        // on it.
        InstalaDialogoFiltro(FabricaFiltroGlobal2());
        list.reset(CreateForm<TF_EntryGrid5>());
        list->MainTable->SQL.Assign(listSql());
        // The table holds codes 1 to 5, so a limit of 4 keeps row 5 out until a test raises it.
        list->MainTable->ParamByName("LIMITE").SetAsInteger(4);
        list->show();
        settle();
        // Nothing here opens the table by hand; this proves that showing the window did.
        ASSERT_TRUE(list->MainTable->Active());
    }
    void TearDown() override
    {
        // The window and its query go first, while what the base fixture set up still stands.
        list.reset();
        DialogsTest::TearDown();
    }
    // The first three lines wrap the real statement as X. The two marker comments show where the
    // criteria part and the order part belong.
    static QStringList listSql()
    {
        return {"SELECT * FROM (",
                "SELECT codigo, descricao, abate, peso FROM public.animal WHERE codigo <= :LIMITE", ") X",
                "/* Clausula WHERE */", "/* Clausula ORDER BY */", "ORDER BY \"codigo\""};
    }
    // Unchecked cast: it holds as long as the dialog comes from the factory installed in SetUp.
    static TF_FiltroGlobal2 &dialog(QDialog &d) { return static_cast<TF_FiltroGlobal2 &>(d); }

    // Adds a criteria row as a user does: the insert button, the lists, typing.
    static void addRow(TF_FiltroGlobal2 &f, const Row &r)
    {
        f.DBNavigator1->nbInsert->Click();
        // An insert already fills the connector with "E", so an empty one here keeps that default.
        if (!r.conector.isEmpty())
            f.DBComboBox3->setCurrentText(r.conector);
        f.DBComboBox1->setCurrentText(r.campo);
        // The operator has to come before the values: changing it can clear values already typed,
        // as "NULO" does with both.
        f.DBComboBox2->setCurrentText(r.operador);
        // Moves the chosen field and operator from the controls into the record, where the value
        // edits look to decide whether they accept typing.
        f.Q_Criterio->UpdateRecord();
        if (!r.valor1.isEmpty())
            QTest::keyClicks(f.DBEdit1, r.valor1);
        if (!r.valor2.isEmpty()) {
            // The second edit becomes writable through its click handler, and then only for an
            // operator that takes two values. Without this call the keys typed next could be lost.
            f.DBEdit2Click(f.DBEdit2);
            QTest::keyClicks(f.DBEdit2, r.valor2);
        }
        f.Q_Criterio->Post();
    }
    // Opens the list's filter, adds the rows and accepts.
    void filterWith(const std::vector<Row> &rows, bool clearFirst = true)
    {
        ModalScript modal;
        modal.then([&](QDialog &d) {
            TF_FiltroGlobal2 &f = dialog(d);
            // The dialog opens with the criteria accepted last time. Left in place, they would be
            // combined with the new rows.
            if (clearFirst)
                while (!f.Q_Criterio->IsEmpty())
                    f.DBNavigator1->nbDelete->Click();
            for (const Row &r : rows)
                addRow(f, r);
            f.B_OK->Click();
        });
        // As a click does: a refusal that stops silently ends here.
        Guard([&] { list->B_Filtro->Click(); });
    }
    // Codes in the order the list shows them, so comparisons check the sorting as well as the
    // selection.
    QStringList listed() { return columnValues(*list->MainTable, "codigo"); }

    std::unique_ptr<TF_EntryGrid5> list;
};

TEST_F(FilterTest, CriteriaRowsBecomeABoundWherePartAndTheListReopens)
{
    // The two typed dates span January 2024, which holds the slaughter dates of rows 1 and 2.
    filterWith({{"", "abate", "ENTRE", "01/01/2024", "31/01/2024"}});
    EXPECT_EQ(listed(), (QStringList{"1", "2"}));
    // The wrapped statement and the order part survive unchanged; the criteria lines go in after
    // the WHERE marker. The first row's connector is not written, since nothing stands before it.
    const QStringList expected = listSql().mid(0, 3) + QStringList{"/* Clausula WHERE */", "WHERE ",
                                                                   "  \"abate\" BETWEEN :FILTRO_1 AND :FILTRO_2",
                                                                   "/* Clausula ORDER BY */", "ORDER BY \"codigo\""};
    EXPECT_EQ(list->MainTable->SQL.Lines(), expected);
    // The typed text arrives as a date value, so 01/01/2024 is compared as a date and not as
    // characters.
    EXPECT_EQ(list->MainTable->ParamByName("FILTRO_1").Value().toDate(), QDate(2024, 1, 1));
    EXPECT_EQ(list->MainTable->ParamByName("LIMITE").AsInteger(), 4);

    // The list's own parameter still limits the rows.
    list->MainTable->Close();
    // With the limit at 1, the filter's rows 1 and 2 shrink to row 1: both conditions are still in
    // force.
    list->MainTable->ParamByName("LIMITE").SetAsInteger(1);
    list->MainTable->Open();
    EXPECT_EQ(listed(), QStringList{"1"});
}

// One round of the operator test: the criteria to enter and the codes expected in the list's
// order, with an empty list meaning no row matches.
struct FilterCase {
    const char *name;
    std::vector<Row> rows;
    QStringList codes;
};

TEST_F(FilterTest, OperatorsOverTextNumbersAndDates)
{
    // Brings row 5 into reach, which "nulo", "iniciado" and others expect. The new value takes
    // effect when the filter reopens the list.
    list->MainTable->ParamByName("LIMITE").SetAsInteger(5);
    // Values are typed the Brazilian way: "510,5" is 510.5 and finds rows 1 and 4. "1, 2,3"
    // becomes three values despite the uneven blanks. "INICIADO" over peso compares the number's
    // text, so "4" finds a weight beginning with that digit.
    const std::vector<FilterCase> cases = {
        {"dentro", {{"", "codigo", "DENTRO", "1, 2,3", ""}}, {"1", "2", "3"}},
        {"contendo", {{"", "descricao", "CONTENDO", "oi", ""}}, {"1", "4"}},
        {"iniciado", {{"", "descricao", "INICIADO", "B", ""}}, {"1", "4", "5"}},
        {"finalizado", {{"", "descricao", "FINALIZADO", "ca", ""}}, {"2"}},
        {"like over a number", {{"", "peso", "INICIADO", "4", ""}}, {"2"}},
        {"maior igual", {{"", "peso", "MAIOR IGUAL", "510,5", ""}}, {"1", "4"}},
        {"menor", {{"", "abate", "MENOR", "01/01/2024", ""}}, {"4"}},
        {"nulo", {{"", "abate", "NULO", "", ""}}, {"5"}},
        {"diferente", {{"", "descricao", "DIFERENTE", "Vaca", ""}}, {"1", "3", "4", "5"}},
        {"ou", {{"OU", "descricao", "IGUAL", "Vaca", ""}, {"OU", "codigo", "IGUAL", "5", ""}}, {"2", "5"}},
        {"e", {{"E", "descricao", "INICIADO", "B", ""}, {"E", "codigo", "MENOR IGUAL", "4", ""}}, {"1", "4"}},
        {"quote and semicolon", {{"", "descricao", "IGUAL", "x'; DROP TABLE public.animal; --", ""}}, {}},
        {"quote", {{"", "descricao", "IGUAL", "Boi D'Agua", ""}}, {"4"}},
    };
    for (const FilterCase &c : cases) {
        SCOPED_TRACE(c.name);
        filterWith(c.rows);
        EXPECT_EQ(listed(), c.codes);
        // No quote mark anywhere in the statement means that no typed value was written into it,
        // including the two that contain quotes themselves.
        EXPECT_FALSE(list->MainTable->SQL.Text().contains('\''));
        // The second filter replaced the first: one criteria part.
        EXPECT_EQ(list->MainTable->SQL.Lines().count("/* Clausula WHERE */"), 1);
    }
    // The typed DROP TABLE was compared as plain text; the table and its five rows are still
    // there.
    EXPECT_EQ(count("SELECT count(*) FROM public.animal"), 5);
}

TEST_F(FilterTest, TheTrialRunsWithAndOneEqualsZeroAndNoRowsRemoveTheCriteria)
{
    // Kept outside the script so that the hook on the list's table can reach the dialog after the
    // script has run.
    TF_FiltroGlobal2 *seen = nullptr;
    QStringList trial;
    {
        ModalScript modal;
        modal.then([&](QDialog &d) {
            seen = &dialog(d);
            addRow(*seen, {"", "descricao", "CONTENDO", "a", ""});
            seen->B_OK->Click();
            // Starts empty so that a filled list afterwards can only come from the hook below.
            trial = QStringList();
        });
        // The trial's text is left on QryTeste; read it before the dialog goes.
        list->MainTable->AfterOpen = [&](Query &) {
            if (seen)
                trial = seen->QryTeste->SQL.Lines();
        };
        list->B_Filtro->Click();
        // The hook holds references to locals and a pointer to the dialog. The next filter reopens
        // the list too and would run it on a dialog that no longer exists.
        list->MainTable->AfterOpen = nullptr;
    }
    // Fatal on purpose: last() on an empty list is not allowed.
    ASSERT_FALSE(trial.isEmpty());
    EXPECT_EQ(trial.last(), "AND 1 = 0");
    // The trial asks whether the criteria can be run, so it goes without the order part.
    EXPECT_FALSE(trial.contains("ORDER BY \"codigo\""));

    // Accepting without rows: every row, the order part kept.
    filterWith({});
    EXPECT_EQ(listed(), (QStringList{"1", "2", "3", "4"}));
    // With no criteria the WHERE marker disappears as well, so the result is one line shorter than
    // listSql.
    const QStringList unfiltered = listSql().mid(0, 3) + QStringList{"/* Clausula ORDER BY */", "ORDER BY \"codigo\""};
    EXPECT_EQ(list->MainTable->SQL.Lines(), unfiltered);
}

TEST_F(FilterTest, RefusalsChangeNothing)
{
    // A working filter is put in place first, so that each refusal has something it could damage.
    filterWith({{"", "codigo", "MENOR", "3", ""}});
    const QStringList sql = list->MainTable->SQL.Lines();
    ASSERT_EQ(listed(), (QStringList{"1", "2"}));

    struct Refusal {
        const char *name;
        Row row;
        QStringList messages;
    };
    // 31/02/2024 has the right form but no such day exists, while 2024-01-01 is a real day in the
    // wrong form; both get the date message. "abc" over a numeric field gets the general one.
    const std::vector<Refusal> refusals = {
        {"bad date", {"", "abate", "IGUAL", "31/02/2024", ""}, {"Data Inválida!\nFormato válido : DD/MM/AAAA"}},
        {"date in another form", {"", "abate", "ENTRE", "2024-01-01", "31/01/2024"},
         {"Data Inválida!\nFormato válido : DD/MM/AAAA"}},
        {"not a number", {"", "peso", "IGUAL", "abc", ""}, {"Erro no Critério de Seleção!"}},
    };
    for (const Refusal &r : refusals) {
        SCOPED_TRACE(r.name);
        MessageScript messages;
        filterWith({r.row});
        EXPECT_EQ(messages.texts(), r.messages);
        // After a refusal the statement, the open state and the rows must all be those of the
        // first filter.
        EXPECT_EQ(list->MainTable->SQL.Lines(), sql);
        EXPECT_TRUE(list->MainTable->Active());
        EXPECT_EQ(listed(), (QStringList{"1", "2"}));
    }

    // The remembered criteria are the last accepted ones.
    ModalScript modal;
    QString remembered;
    modal.then([&](QDialog &d) {
        TF_FiltroGlobal2 &f = dialog(d);
        remembered = f.Q_Criterio->FieldByName("CAMPO").AsString() + " " +
                     f.Q_Criterio->FieldByName("OPERADOR").AsString() + " " +
                     f.Q_Criterio->FieldByName("VALOR1").AsString();
        // One row: the refused criteria were neither added to the remembered ones nor put in their
        // place.
        EXPECT_EQ(f.Q_Criterio->RecordCount(), 1);
        // Changed, then cancelled: neither the list nor the remembered rows change.
        f.DBComboBox2->setCurrentText("MAIOR");
        f.B_Cancela->Click();
    });
    list->B_Filtro->Click();
    EXPECT_EQ(remembered, "codigo MENOR 3");
    EXPECT_EQ(list->MainTable->SQL.Lines(), sql);
    // A second opening is needed to see what the cancel left, as the first one was still showing
    // the edited row.
    modal.then([&](QDialog &d) {
        remembered = dialog(d).Q_Criterio->FieldByName("OPERADOR").AsString();
        d.reject();
    });
    list->B_Filtro->Click();
    EXPECT_EQ(remembered, "MENOR");
}

TEST_F(FilterTest, RowEditingDefaultsAndValueEdits)
{
    ModalScript modal;
    modal.then([&](QDialog &d) {
        TF_FiltroGlobal2 &f = dialog(d);
        f.DBNavigator1->nbInsert->Click();
        // A fresh row is complete enough to need just a value: "E", "IGUAL" and the first field of
        // the list.
        EXPECT_EQ(f.Q_Criterio->FieldByName("CONECTOR").AsString(), "E");
        EXPECT_EQ(f.Q_Criterio->FieldByName("OPERADOR").AsString(), "IGUAL");
        EXPECT_EQ(f.Q_Criterio->FieldByName("CAMPO").AsString(), "codigo");
        EXPECT_EQ(f.DBComboBox1->currentText(), "codigo");
        // One entry for each column the list selects: codigo, descricao, abate and peso.
        EXPECT_EQ(f.DBComboBox1->count(), 4);

        f.DBComboBox2->setCurrentText("ENTRE");
        f.Q_Criterio->UpdateRecord();
        // Read-only is decided at the click, from the operator in the record, hence the
        // UpdateRecord before it.
        f.DBEdit2Click(f.DBEdit2);
        EXPECT_FALSE(f.DBEdit2->isReadOnly());
        QTest::keyClicks(f.DBEdit1, "1");
        QTest::keyClicks(f.DBEdit2, "3");
        f.Q_Criterio->UpdateRecord();
        EXPECT_EQ(f.Q_Criterio->FieldByName("VALOR2").AsString(), "3");
        // Leaving "ENTRE" clears the second value; "NULO" clears both.
        f.DBComboBox2->setCurrentText("MAIOR");
        f.Q_Criterio->UpdateRecord();
        // "MAIOR" still takes one value, so the first is kept.
        EXPECT_EQ(f.Q_Criterio->FieldByName("VALOR1").AsString(), "1");
        EXPECT_TRUE(f.Q_Criterio->FieldByName("VALOR2").IsNull());
        f.DBEdit2Click(f.DBEdit2);
        EXPECT_TRUE(f.DBEdit2->isReadOnly());
        EXPECT_EQ(f.DBEdit2->cursor().shape(), Qt::ForbiddenCursor);
        f.DBComboBox2->setCurrentText("NULO");
        f.Q_Criterio->UpdateRecord();
        EXPECT_TRUE(f.Q_Criterio->FieldByName("VALOR1").IsNull());
        f.DBEdit1Click(f.DBEdit1);
        EXPECT_TRUE(f.DBEdit1->isReadOnly());
        // Going back to an operator with a value makes the first edit writable again, once it is
        // clicked.
        f.DBComboBox2->setCurrentText("IGUAL");
        f.Q_Criterio->UpdateRecord();
        f.DBEdit1Click(f.DBEdit1);
        EXPECT_FALSE(f.DBEdit1->isReadOnly());
        f.B_Cancela->Click();
    });
    list->B_Filtro->Click();
}

TEST_F(FilterTest, TheControlGridShowsEveryRowAndAClickMovesToIt)
{
    ModalScript modal;
    modal.then([&](QDialog &d) {
        TF_FiltroGlobal2 &f = dialog(d);
        d.activateWindow();
        // Keyboard focus is checked further down, and Qt reports a focus widget just for the
        // active window.
        QApplication::setActiveWindow(&d);
        for (const char *v : {"10", "20", "30"}) {
            f.Q_Criterio->Append();
            f.Q_Criterio->FieldByName("VALOR1").SetAsString(v);
            f.Q_Criterio->Post();
        }
        settle();
        TDBCtrlGrid *g = f.DBCtrlGrid1;
        EXPECT_EQ(f.Q_Criterio->RecNo(), 3);
        // The panel with the live controls sits over the current record. For record 3 that is two
        // panel heights below the top.
        EXPECT_EQ(g->Panel()->geometry().top(), g->contentsRect().top() + 2 * g->PanelHeight());
        // The other rows are drawn with their values.
        const QImage img = g->grab().toImage();
        EXPECT_FALSE(img.isNull());
        // Level with the middle of the first row and over the value edit, so the click must both
        // change the record and put the focus in that edit.
        const QPoint firstRow(f.DBEdit1->geometry().center().x(), g->contentsRect().top() + g->PanelHeight() / 2);
        QTest::mouseClick(g, Qt::LeftButton, {}, firstRow);
        settle();
        EXPECT_EQ(f.Q_Criterio->RecNo(), 1);
        EXPECT_EQ(f.DBEdit1->text(), "10");
        EXPECT_EQ(QApplication::focusWidget(), f.DBEdit1);
        SavePicture(&d, "filtro");
        f.B_Cancela->Click();
    });
    list->B_Filtro->Click();
}

} // namespace

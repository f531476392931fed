// The lookup dialogs over a real candidate table: the statement they build,
// the search with its value bound, sorting, and what Open returns.
#include "DialogsTestSupport.h"

#include "framework/db/Errors.h"
#include "framework/lang/LangDispatcher.h"
#include "framework/dialogs/U_PesquisaGlobal.h"
#include "framework/dialogs/U_PesquisaGlobal2.h"
#include "framework/dialogs/U_PesquisaGlobal5.h"
#include "framework/dialogs/U_PesquisaGlobal5Report.h"
#include "framework/ui/DBGrid.h"

#include <QComboBox>
#include <QHeaderView>
#include <QLineEdit>
#include <QRadioButton>
#include <memory>

using namespace orvik;
using namespace orvik::testing;

namespace {

// Three generations of lookup dialog are opened on the same animal table, with a script working
// inside each modal Open and the chosen value coming back as its result. For the two newer ones,
// the numbers after the statement are the result column, the search column and the operator,
// counted from 1. A search wraps the statement as X, adds its condition with the typed text bound
// as VALOR_PESQUISA, and in TF_PesquisaGlobal5 a single match closes the dialog at once. What the
// grid shows must therefore be copied inside the script, since the query is closed when Open
// returns. This helper clicks the middle of a column's title, the way a user sorts.
void clickTitle(QTableView *t, int col)
{
    QHeaderView *h = t->horizontalHeader();
    const QPoint p(h->sectionViewportPosition(col) + h->sectionSize(col) / 2, h->height() / 2);
    QTest::mouseClick(h->viewport(), Qt::LeftButton, {}, p);
    settle();
}

// Compares without regard to case, because the server folds unquoted names to lower case. Gives -1
// when no column has the field.
int gridColumnOf(TDBGrid *grid, const QString &field)
{
    for (int i = 0; i < grid->ColumnCount(); ++i)
        if (grid->Column(i)->FieldName().compare(field, Qt::CaseInsensitive) == 0)
            return i;
    return -1;
}

// A column counts as shown when both its own flag and the view agree, as either of them can hide
// it.
QStringList visibleColumns(TDBGrid *grid)
{
    QStringList out;
    for (int i = 0; i < grid->ColumnCount(); ++i)
        if (grid->Column(i)->Visible() && !grid->isColumnHidden(i))
            out << grid->Column(i)->FieldName();
    return out;
}

// Creates one dialog of each generation, so a test can put them side by side. They are reused for
// several openings within a test, which also checks that nothing is carried over from one Open to
// the next.
class LookupTest : public DialogsTest {
protected:
    void SetUp() override
    {
        DialogsTest::SetUp();
        if (HasFatalFailure())
            return;
        f5.reset(CreateForm<TF_PesquisaGlobal5>());
        f2.reset(CreateForm<TF_PesquisaGlobal2>());
        f1.reset(CreateForm<TF_PesquisaGlobal>());
    }
    void TearDown() override
    {
        // The dialogs own queries, so they are destroyed before the base fixture is taken down.
        f5.reset();
        f2.reset();
        f1.reset();
        DialogsTest::TearDown();
    }
    std::unique_ptr<TF_PesquisaGlobal5> f5;
    std::unique_ptr<TF_PesquisaGlobal2> f2;
    std::unique_ptr<TF_PesquisaGlobal> f1;
};

// Values of a lookup's own statement go with it as parameters: a value with a
// quote finds its row, and a search keeps it bound.
TEST_F(LookupTest, EveryLookupTakesTheValuesOfItsStatementAsParameters)
{
    const QString sql = "SELECT codigo, descricao \"Descrição\" FROM public.animal WHERE descricao = :NOME";
    // The quote in the value would end a string literal if it were written into the statement.
    const QVariantMap valores{{"NOME", "Boi D'Agua"}};
    ModalScript modal;
    QList<int> listed;
    // Makes a script step that notes how many rows the lookup lists and closes it with the given
    // result. The query and result are copied because the step runs after this call has returned;
    // the list is shared.
    auto lista = [&](Query *q, int result) {
        return [&listed, q, result](QDialog &d) {
            listed << q->RecordCount();
            d.done(result);
        };
    };

    modal.then([&](QDialog &) {
        // One row before any search: the parameter alone has already narrowed the list.
        listed << f5->Query->RecordCount();
        f5->Word_Search->setText("agua");
        f5->B_Localiza->Click();   // one match: chosen at once
    });
    // The search adds its own parameter to NOME, and both must be filled for the row to be found.
    EXPECT_EQ(f5->Open(sql, 1, 2, 3, pgWordSearch, "", valores).toInt(), 4);

    modal.then(lista(f2->Query, mrOk));
    // Operator 1 here and 3 in the call above are both "Contendo": the two dialogs number their
    // lists differently.
    EXPECT_EQ(f2->Open(sql, 1, 2, 1, pgWordSearch, valores).toInt(), 4);

    modal.then(lista(f1->Query, mrOk));
    EXPECT_EQ(f1->Open(sql, valores).toInt(), 4);

    std::unique_ptr<TF_PesquisaGlobal5Report> report(CreateForm<TF_PesquisaGlobal5Report>());
    report->parametrosPesquisa.Sql = sql;
    report->parametrosPesquisa.Params = valores;
    modal.then(lista(report->Query, mrCancel));
    // The report variant returns an optional, which is empty after a cancel.
    EXPECT_FALSE(report->Open().has_value());
    EXPECT_TRUE(report->parametrosPesquisa.Params.isEmpty());   // used up by the call

    // Each of the four notes was taken with exactly the one matching row listed.
    EXPECT_EQ(listed, (QList<int>{1, 1, 1, 1}));
    for (Query *q : {f5->Query, f2->Query, f1->Query})
        EXPECT_FALSE(q->SQL.Text().contains("Agua"));
}

TEST_F(LookupTest, SingleMatchReturnsAtOnceWithTheValueBound)
{
    ModalScript modal;
    bool closedBySearch = false;
    modal.then([&](QDialog &) {
        // An empty search text cannot be searched for; the button follows the edit.
        EXPECT_FALSE(f5->B_Localiza->isEnabled());
        // Lower case typed; "Maiúsculas" compares both sides in upper case.
        f5->Word_Search->setText("boi d'agua");
        EXPECT_TRUE(f5->B_Localiza->isEnabled());
        f5->B_Localiza->Click();
        closedBySearch = !f5->isVisible();
    });
    const QVariant codigo = f5->Open(animais(), 1, 2, 3, pgWordSearch, "");
    EXPECT_TRUE(closedBySearch);
    EXPECT_EQ(codigo.toInt(), 4);
    // The query is closed but keeps its text and parameters, so both can still be examined below.
    EXPECT_FALSE(f5->Query->Active());
    // Wrapping the statement lets the condition use the column's alias, "Descrição", which a WHERE
    // beside the original SELECT could not. The order marker stands alone, as no order was asked
    // for.
    EXPECT_EQ(f5->Query->SQL.Lines(),
              (QStringList{"SELECT * FROM (", animais(), ") X", "/* Clausula WHERE */",
                           "WHERE Upper(\"Descrição\") LIKE :VALOR_PESQUISA", "/* Clausula ORDER BY */"}));
    // Upper case and wildcards are applied to the value, and the quote needs no doubling.
    EXPECT_EQ(f5->Query->ParamByName("VALOR_PESQUISA").AsString(), "%BOI D'AGUA%");
}

// Each search: column, operator (1-based, TF_PesquisaGlobal5's list), case
// button, typed text, and the codes listed.
struct SearchCase {
    const char *column;
    int op;
    // Object name of the radio button, looked up with findChild.
    const char *radio;
    const char *text;
    // A single code means the dialog is expected to choose it and close by itself.
    QStringList codes;
};

TEST_F(LookupTest, SearchConditionsCompareAsTextWithBoundValues)
{
    // Blanks around the text are dropped: " b " finds the three names beginning with B. "CA" is
    // lowered and finds Vaca by its ending, but "vaca" under "RadioIdentico" does not equal
    // "Vaca". A date column is compared in its day/month/year text, so "31/01/2024" finds row 2.
    const std::vector<SearchCase> cases = {
        {"Descrição", 3, "RadioMaiuscula", "boi", {"1", "4"}},
        {"Descrição", 1, "RadioMaiuscula", " b ", {"1", "4", "5"}},
        {"Descrição", 2, "RadioMinuscula", "CA", {"2"}},
        {"Descrição", 4, "RadioIdentico", "vaca", {}},
        {"Descrição", 4, "RadioIdentico", "Vaca", {"2"}},
        {"Descrição", 9, "RadioMaiuscula", "vaca", {"1", "3", "4", "5"}},
        {"codigo", 8, "RadioMaiuscula", "3", {"3", "4", "5"}},
        {"abate", 4, "RadioMaiuscula", "31/01/2024", {"2"}},
        {"Descrição", 3, "RadioMaiuscula", "x'; DROP TABLE public.animal; --", {}},
        {"Descrição", 4, "RadioIdentico", "' OR '1' = '1", {}},
    };
    for (const SearchCase &c : cases) {
        SCOPED_TRACE(std::string(c.column) + " " + std::to_string(c.op) + " " + c.text);
        ModalScript modal;
        QStringList listed;
        bool stillOpen = false;
        modal.then([&](QDialog &) {
            f5->ComboBox1->setCurrentText(c.column);
            // The cases count operators from 1, the combo box from 0.
            f5->ComboBox2->setCurrentIndex(c.op - 1);
            f5->findChild<QRadioButton *>(c.radio)->setChecked(true);
            f5->Word_Search->setText(c.text);
            f5->B_Localiza->Click();
            // Checked before reading the rows, because a single match has already closed the
            // dialog.
            stillOpen = f5->isVisible();
            if (stillOpen)
                listed = columnValues(*f5->Query, "codigo");
        });
        const QVariant result = f5->Open(animais() + " ORDER BY codigo", 1, 2, 3, pgWordSearch, "");
        // One match is returned without OK. None or several leave the dialog open, and closing it
        // without a choice gives Null.
        if (c.codes.size() == 1) {
            EXPECT_FALSE(stillOpen);
            EXPECT_EQ(result.toString(), c.codes.first());
        } else {
            EXPECT_TRUE(stillOpen);
            EXPECT_EQ(listed, c.codes);
            EXPECT_TRUE(result.isNull());
        }
        if (QString(c.text).contains('\'')) {
            // The comparison ignores case, since the search may have raised the typed text to
            // capitals.
            EXPECT_FALSE(f5->Query->SQL.Text().contains(QString(c.text).trimmed(), Qt::CaseInsensitive));
        }
    }
    // Neither of the texts with SQL in them was run as SQL.
    EXPECT_EQ(count("SELECT count(*) FROM public.animal"), 5);
}

// "Idêntico" with a comparison compares numbers and dates by value; the other
// cases compare the column's text. Column, operator, case button, typed text,
// codes listed.
TEST_F(LookupTest, IdenticalComparisonsCompareNumbersAndDatesByValue)
{
    // Codes 9, 10 and 11 sort differently as text and as numbers, which is what tells the two ways
    // of comparing apart. Row 11 has no dates, so date comparisons leave it out.
    exec("CREATE TABLE public.lote (codigo integer, peso numeric(10,2), abate date, pesagem timestamp)");
    exec("INSERT INTO public.lote VALUES (9, 1.50, DATE '2024-01-09', TIMESTAMP '2024-01-09 08:30'), "
         "(10, 2.00, DATE '2024-01-10', TIMESTAMP '2024-01-10 17:45'), (11, 1234.50, NULL, NULL)");
    const QString lotes = "SELECT codigo, peso, abate, pesagem FROM public.lote ORDER BY codigo";
    // "1.234,5" uses the point for thousands and the comma for decimals, so it equals 1234.50. A
    // day typed against a timestamp matches any time on it: 10/01/2024 finds 17:45. Text that is
    // no number finds nothing instead of failing.
    const std::vector<SearchCase> cases = {
        {"codigo", 7, "RadioIdentico", "9", {"10", "11"}},
        {"codigo", 5, "RadioIdentico", "10", {"9"}},
        {"codigo", 7, "RadioMaiuscula", "9", {}},   // as text "10" is not greater than "9"
        {"peso", 4, "RadioIdentico", "1,5", {"9"}},
        {"peso", 4, "RadioIdentico", "1.234,5", {"11"}},
        {"peso", 8, "RadioIdentico", "2", {"10", "11"}},
        {"abate", 5, "RadioIdentico", "10/01/2024", {"9"}},
        {"pesagem", 4, "RadioIdentico", "10/01/2024", {"10"}},
        {"codigo", 4, "RadioIdentico", "9' OR '1'='1", {}},
    };
    for (const SearchCase &c : cases) {
        SCOPED_TRACE(std::string(c.column) + " " + std::to_string(c.op) + " " + c.radio + " " + c.text);
        ModalScript modal;
        QStringList listed;
        modal.then([&](QDialog &) {
            f5->ComboBox1->setCurrentText(c.column);
            f5->ComboBox2->setCurrentIndex(c.op - 1);
            f5->findChild<QRadioButton *>(c.radio)->setChecked(true);
            f5->Word_Search->setText(c.text);
            f5->B_Localiza->Click();
            // A single match has closed the dialog by now; with any other result it is still open
            // and is cancelled here.
            if (f5->isVisible()) {
                listed = columnValues(*f5->Query, "codigo");
                f5->done(mrCancel);
            }
        });
        // The result column is codigo, so a single match can be checked by its code.
        const QVariant result = f5->Open(lotes, 1, 1, 3, pgWordSearch, "");
        if (c.codes.size() == 1)
            EXPECT_EQ(result.toString(), c.codes.first());
        else
            EXPECT_EQ(listed, c.codes);
    }
    EXPECT_EQ(count("SELECT count(*) FROM public.lote"), 3);
}

TEST_F(LookupTest, SortKeepsTheSearchAndTheSearchKeepsTheSort)
{
    ModalScript modal;
    QStringList afterSearch, afterSort, afterSecondSearch;
    QString orderLine;
    modal.then([&](QDialog &) {
        // Searched in capitals, the letter occurs in every name but Vaca, which leaves four rows
        // to sort.
        f5->Word_Search->setText("o");
        f5->B_Localiza->Click();   // Boi gordo, Novilho, Boi D'Agua, Bezerro
        afterSearch = columnValues(*f5->Query, "codigo");
        EXPECT_EQ(f5->Query->RecNo(), 1);
        // Sorting from the title reopens the query, and the search condition has to come through
        // that.
        clickTitle(f5->DBGrid1, gridColumnOf(f5->DBGrid1, "Descrição"));
        afterSort = columnValues(*f5->Query, "codigo");
        // The order clause is the last line, in place of the one given to Open.
        orderLine = f5->Query->SQL.Lines().last();
        f5->Word_Search->setText("boi");
        f5->B_Localiza->Click();
        afterSecondSearch = columnValues(*f5->Query, "codigo");
        // In the sorted result Boi gordo comes last, so OK must return code 1 and not the first
        // row's 4.
        f5->Query->Last();
        f5->B_OK->Click();
    });
    // The first order comes from OrderField.
    const QVariant result = f5->Open(animais(), 1, 2, 3, pgWordSearch, "codigo");
    EXPECT_EQ(afterSearch, (QStringList{"1", "3", "4", "5"}));
    EXPECT_EQ(orderLine, "ORDER BY \"Descrição\"");
    // Bezerro, Boi D'Agua, Boi gordo, Novilho.
    EXPECT_EQ(afterSort, (QStringList{"5", "4", "1", "3"}));
    // Still by name: ordered by codigo, row 1 would come first.
    EXPECT_EQ(afterSecondSearch, (QStringList{"4", "1"}));
    EXPECT_EQ(result.toInt(), 1);
}

TEST_F(LookupTest, LeavingWithoutOkReturnsNull)
{
    // The ways out other than OK. All of them work on the same dialog, opened anew each time.
    const std::vector<std::pair<const char *, std::function<void()>>> ways = {
        {"Cancela", [&] { f5->B_Cancela->Click(); }},
        {"Esc menu", [&] { f5->Cancela1->Click(); }},
        {"window closed", [&] { f5->reject(); }},
        {"Sair", [&] { f5->B_SairClick(nullptr); }},
        {"Esc key", [&] {
             // The key press is meant for the focused dialog, so its window is made active first.
             QApplication::setActiveWindow(f5.get());
             QTest::keyClick(f5->Word_Search, Qt::Key_Escape);
         }},
    };
    for (const auto &[name, leave] : ways) {
        SCOPED_TRACE(name);
        ModalScript modal;
        bool closed = false;
        modal.then([&](QDialog &) {
            leave();
            closed = !f5->isVisible();
        });
        const QVariant r = f5->Open(animais(), 1, 2, 3, pgWordSearch, "");
        EXPECT_TRUE(closed);
        // Null here is an invalid QVariant, which a caller can tell from an empty or zero code.
        EXPECT_FALSE(r.isValid());
        EXPECT_FALSE(f5->Query->Active());
    }
}

TEST_F(LookupTest, RowIdColumnIsNeitherShownNorOffered)
{
    ModalScript modal;
    QStringList offered, shown;
    QString chosen;
    modal.then([&](QDialog &) {
        // Lets pending events run, so the grid's columns are read in their final state.
        settle();
        for (int i = 0; i < f5->ComboBox1->count(); ++i)
            offered << f5->ComboBox1->itemText(i);
        chosen = f5->ComboBox1->currentText();
        shown = visibleColumns(f5->DBGrid1);
        // A double click on a row chooses it like OK does.
        f5->DBGrid1->OnDblClick(f5->DBGrid1);
    });
    // The result column is counted in the statement, hidden ROWID included, so 2 is codigo. The
    // search column counts the same way and preselects codigo.
    const QVariant r = f5->Open("SELECT CAST(ctid AS varchar) ROWID, codigo, descricao FROM public.animal "
                                "WHERE codigo = 2",
                                2, 2, 3, pgWordSearch, "");
    EXPECT_EQ(offered, (QStringList{"codigo", "descricao"}));
    EXPECT_EQ(chosen, "codigo");
    EXPECT_EQ(shown, (QStringList{"codigo", "descricao"}));
    EXPECT_EQ(r.toInt(), 2);
}

TEST_F(LookupTest, SingleStyleHidesTheSearchAndABadStatementFailsBeforeShowing)
{
    ModalScript modal;
    bool panelShown = true, searchOn = true;
    modal.then([&](QDialog &) {
        panelShown = f5->Panel1->isVisible();
        searchOn = f5->Pesquisar1->isEnabled();
        f5->B_OK->Click();
    });
    // Result column 2 returns the description in place of the code.
    EXPECT_EQ(f5->Open(animais() + " WHERE codigo = 3", 2, 2, 3, pgSingle, "").toString(), "Novilho");
    EXPECT_FALSE(panelShown);
    EXPECT_FALSE(searchOn);

    // The statement is opened before the dialog is shown, so an unknown column reaches the caller
    // as an exception.
    EXPECT_THROW(f5->Open("SELECT nada FROM public.animal", 1, 1, 3, pgWordSearch, ""), DatabaseError);
    // Still the one dialog from the first call: the failed Open showed none.
    EXPECT_EQ(modal.shown().size(), 1u);
}

TEST_F(LookupTest, EnterInTheSearchEditSearches)
{
    ModalScript modal;
    QStringList listed2;
    // Steps are used in order, so this one serves f5 and the next serves f2.
    modal.then([&](QDialog &d) {
        QApplication::setActiveWindow(&d);
        f5->Word_Search->setFocus();
        QTest::keyClicks(f5->Word_Search, "novilho");
        QTest::keyClick(f5->Word_Search, Qt::Key_Return);
    });
    modal.then([&](QDialog &d) {
        QApplication::setActiveWindow(&d);
        // The second dialog puts the focus in the search edit by itself; no setFocus is needed.
        EXPECT_EQ(f2->focusWidget(), f2->Word_Search);
        QTest::keyClicks(f2->Word_Search, "novilho");
        QTest::keyClick(f2->Word_Search, Qt::Key_Return);
        // TF_PesquisaGlobal2 lists the single match and waits for OK: Enter in the grid.
        listed2 = columnValues(*f2->Query, "codigo");
        EXPECT_TRUE(f2->isVisible());
        // After the search the focus moves to the grid, so a second Enter confirms the row.
        EXPECT_EQ(QApplication::focusWidget(), f2->DBGrid1);
        QTest::keyClick(f2->DBGrid1, Qt::Key_Return);
    });
    EXPECT_EQ(f5->Open(animais(), 1, 2, 3, pgWordSearch, "").toInt(), 3);
    EXPECT_EQ(f2->Open(animais(), 1, 2, 1, pgWordSearch).toInt(), 3);
    EXPECT_EQ(listed2, QStringList{"3"});
}

// Here the row id column is a column like any other, both in the search list and in the grid.
// Operator 1 gives "Contendo", where TF_PesquisaGlobal5 has it as 3.
TEST_F(LookupTest, SecondGenerationOffersRowIdAndUsesItsOwnOperatorOrder)
{
    ModalScript modal;
    QStringList offered, shown;
    QString op;
    modal.then([&](QDialog &) {
        for (int i = 0; i < f2->ComboBox1->count(); ++i)
            offered << f2->ComboBox1->itemText(i);
        shown = visibleColumns(f2->DBGrid1);
        op = OperadorEscolhido(f2->ComboBox2);
        f2->B_Cancela->Click();
    });
    EXPECT_FALSE(f2->Open("SELECT CAST(ctid AS varchar) ROWID, codigo FROM public.animal", 2, 2, 1, pgWordSearch)
                     .isValid());
    // The alias was written unquoted in capitals, and PostgreSQL returns it in lower case.
    EXPECT_EQ(offered, (QStringList{"rowid", "codigo"}));
    EXPECT_EQ(shown, (QStringList{"rowid", "codigo"}));
    EXPECT_EQ(op, "Contendo");
}

TEST_F(LookupTest, OldestLookupFillsTheWordSearchParameterAndTheResults)
{
    // This generation does not wrap the statement. The statement itself holds the condition, and
    // the dialog just fills :WordSearch.
    f1->Query->SQL.SetText("SELECT codigo, descricao FROM public.animal WHERE UPPER(descricao) LIKE :WordSearch "
                           "ORDER BY codigo");
    f1->ResultField = 2;
    f1->WordSearch = true;
    ModalScript modal;
    int atShow = 0;
    QStringList listed;
    modal.then([&](QDialog &) {
        // Before anything is typed the parameter lets every row through.
        atShow = f1->Query->RecordCount();
        f1->RadioIniciado->setChecked(true);
        f1->Word_Search->setText("boi");
        f1->B_Pesquisa->Click();
        listed = columnValues(*f1->Query, "codigo");
        f1->Query->Last();
        f1->B_OK->Click();
    });
    // Queued now for the second Open further down.
    modal.thenClose(mrCancel);
    EXPECT_EQ(f1->Open().toString(), "Boi D'Agua");
    EXPECT_EQ(atShow, 5);
    EXPECT_EQ(listed, (QStringList{"1", "4"}));
    // "RadioIniciado" puts the wildcard at the end alone, and the text is raised to capitals to
    // match the UPPER in the statement.
    EXPECT_EQ(f1->Query->ParamByName("WordSearch").AsString(), "BOI%");
    // Every column of the chosen row can be fetched, counted from 1. A number past the last column
    // gives an invalid value.
    EXPECT_EQ(f1->GetResults(1).toInt(), 4);
    EXPECT_EQ(f1->GetResults(2).toString(), "Boi D'Agua");
    EXPECT_FALSE(f1->GetResults(3).isValid());
    // Cancel returns Null and keeps the last results.
    EXPECT_FALSE(f1->Open().isValid());
    // A caller therefore has to look at what Open returned before using these results, as they may
    // belong to an earlier choice.
    EXPECT_EQ(f1->GetResults(1).toInt(), 4);
}

TEST_F(LookupTest, TitleClickOfAnyGridAlternatesTheDirectionAndKeepsParameters)
{
    Query q;
    q.SQL.SetText("SELECT codigo, descricao FROM public.animal where ativo = :ATIVO order by codigo");
    // Rows 1, 2 and 4 are active; the parameter must keep its value through both rewrites.
    q.ParamByName("ATIVO").SetAsInteger(1);
    q.Open();
    DataSource ds(nullptr, &q);
    TDBGrid grid;
    grid.SetDataSource(&ds);
    grid.show();
    settle();
    TColumn *descricao = grid.Column(gridColumnOf(&grid, "descricao"));

    CliqueTituloGrid(&grid, descricao);
    // The old order is replaced and a comment naming the direction is put behind the new one. The
    // rest of the statement stays as it was, apart from blanks.
    EXPECT_EQ(q.SQL.Text(), "SELECT codigo, descricao FROM public.animal  where ativo = :ATIVO "
                            "order by \"descricao\" ASC /* ORDER ASC */");
    EXPECT_EQ(columnValues(q, "codigo"), (QStringList{"4", "1", "2"}));
    // The column is looked up again because the first click reopened the query, which may have
    // given the grid new columns.
    CliqueTituloGrid(&grid, grid.Column(gridColumnOf(&grid, "descricao")));
    EXPECT_TRUE(q.SQL.Text().endsWith("order by \"descricao\" DESC /* ORDER DESC */"));
    EXPECT_EQ(columnValues(q, "codigo"), (QStringList{"2", "1", "4"}));
    EXPECT_EQ(q.ParamByName("ATIVO").AsInteger(), 1);
}

TEST_F(LookupTest, TitleClickThatBreaksTheStatementPutsItBack)
{
    Query q;
    // The alias has the letters of "where" inside a longer word, and the rewritten statement
    // cannot be run.
    const QString sql = "SELECT codigo AS somewhere FROM public.animal ORDER BY 1";
    q.SQL.SetText(sql);
    q.Open();
    DataSource ds(nullptr, &q);
    TDBGrid grid;
    grid.SetDataSource(&ds);
    settle();
    MessageScript messages;
    // The user gets the message first; the exception then stops the caller without a second one.
    EXPECT_THROW(CliqueTituloGrid(&grid, grid.Column(0)), AbortException);
    EXPECT_EQ(messages.texts(), QStringList{"Erro no filtro!"});
    // The old text is back and the query open again, so the grid goes on showing its five rows.
    EXPECT_EQ(q.SQL.Text(), sql);
    EXPECT_TRUE(q.Active());
    EXPECT_EQ(q.RecordCount(), 5);
}

TEST_F(LookupTest, AnotherLanguageRenamesTheOperatorsButSearchesAlike)
{
    TsiLangDispatcher lang;
    lang.SetActiveLanguage(TsiLangDispatcher::Spanish);
    // Gives the open forms a chance to handle the change before a dialog is shown.
    QApplication::processEvents();
    ModalScript modal;
    QString title, shownOperator;
    modal.then([&](QDialog &) {
        title = f5->windowTitle();
        shownOperator = f5->ComboBox2->currentText();
        f5->Word_Search->setText("gordo");
        // The search works from the operator chosen and not from its label: "gordo" still finds
        // row 1 with the list in Spanish.
        f5->B_Localiza->Click();
    });
    const QVariant r = f5->Open(animais(), 1, 2, 3, pgWordSearch, "");
    // The language applies to the whole program, so it is put back before the checks, and the last
    // one confirms that the labels follow.
    lang.SetActiveLanguage(TsiLangDispatcher::Portuguese);
    QApplication::processEvents();
    EXPECT_EQ(title, "Búsqueda ");
    EXPECT_EQ(shownOperator, "Conteniendo");
    EXPECT_EQ(r.toInt(), 1);
    EXPECT_EQ(f5->ComboBox2->currentText(), "Contendo");
}

} // namespace

// A code row's lookup button: the code of the row the user chose goes into the
// record, which goes into edit; a cancel leaves the record browsing as it was.
TEST_F(LookupTest, CodeRowLookupWritesTheChosenCodeIntoTheRecord)
{
    // Puts the program-wide lookup back however the test ends. The fixture destroys f1 afterwards,
    // and the pointer must not be left on it.
    struct Global {
        TF_PesquisaGlobal *antes = F_PesquisaGlobal;
        ~Global() { F_PesquisaGlobal = antes; }
    } global;
    F_PesquisaGlobal = f1.get();
    Query ficha;
    // The record comes from a SELECT without a table, so edits can be held in memory and nowhere
    // else.
    ficha.CachedUpdates = true;
    ficha.SQL.SetText("SELECT CAST(2 AS integer) AS codigo_animal");
    ficha.Open();
    const QString sql = "SELECT descricao \"Descrição\", codigo \"Código\" FROM public.animal "
                        "WHERE UPPER(descricao) LIKE :WordSearch AND ativo = :ATIVO ORDER BY codigo";
    const QVariantMap valores{{"ATIVO", 1}};

    ModalScript modal;
    modal.thenClose(mrCancel);
    // The cancel has to be told from a choice by the return value; the record is not even put into
    // edit.
    EXPECT_FALSE(PesquisaParaCampo(ficha, "CODIGO_ANIMAL", sql, 2, valores));
    EXPECT_EQ(ficha.State(), DataSetState::Browse);
    EXPECT_EQ(ficha.FieldByName("CODIGO_ANIMAL").AsInteger(), 2);

    QStringList listed;
    modal.then([&](QDialog &) {
        f1->Word_Search->setText("boi");
        f1->B_Pesquisa->Click();
        listed = columnValues(*f1->Query, "Código");
        // The last of the two matches is row 4, which differs from the 2 already in the record.
        f1->Query->Last();
        f1->B_OK->Click();
    });
    EXPECT_TRUE(PesquisaParaCampo(ficha, "CODIGO_ANIMAL", sql, 2, valores));
    EXPECT_EQ(listed, (QStringList{"1", "4"}));
    // The record is left in edit with the new code; posting it is up to the caller.
    EXPECT_EQ(ficha.State(), DataSetState::Edit);
    EXPECT_EQ(ficha.FieldByName("CODIGO_ANIMAL").AsInteger(), 4);
}

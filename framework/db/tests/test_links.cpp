// Searching, bookmarks, filters, calculated fields, data sources and master-detail.
#include "framework/db/DataSource.h"
#include "framework/db/Database.h"
#include "framework/db/Errors.h"
#include "framework/db/Query.h"
#include "framework/db/UpdateSql.h"
#include "framework/testing/DbTest.h"
#include "QtPrint.h"

#include <memory>

using namespace orvik;

namespace {

// Leaves the query with its statement set but not yet opened, so that a test can choose
// CachedUpdates, MemoryOnly, a filter or a data source before calling Open.
class LinksTest : public orvik::testing::DbTest {
protected:
    void SetUp() override
    {
        DbTest::SetUp();
        exec("CREATE TABLE pedido (id int primary key, cliente varchar(40), data date, total numeric(12,2))");
        exec("CREATE TABLE linha (pedido int, seq int, produto varchar(20), qtd int, preco numeric(12,2))");
        // The rows are chosen for the searches below: 2 and 4 both start with "maria" in different
        // case, 3 and 4 share a date but not a total, and 3 has an accented capital. Order 4 gets
        // no lines, which gives master-detail an empty case.
        exec("INSERT INTO pedido VALUES (1, 'José da Silva', '2024-01-10', 100.50), (2, 'Maria Souza', '2024-02-11', 20), "
             "(3, 'JOÃO Pereira', '2024-03-12', 300), (4, 'maria aparecida', '2024-03-12', 5.25)");
        exec("INSERT INTO linha VALUES (1, 1, 'boi', 2, 10), (1, 2, 'vaca', 1, 5), (2, 1, 'novilho', 3, 7), (3, 1, 'bezerro', 1, 1)");
        database();
        // Ordering by id makes RecNo equal to id in an unfiltered result, and the tests rely on
        // that.
        pedido.SQL.SetText("select * from pedido order by id");
    }

    // Walks the rows the query currently shows, so a filter limits the list. It moves the cursor
    // and leaves it at the end; callers that need a position must set it again.
    QStringList column(Query &q, const QString &field)
    {
        QStringList out;
        for (q.First(); !q.Eof(); q.Next())
            out << q.FieldByName(field).AsString();
        return out;
    }

    Query pedido;
};

TEST_F(LinksTest, LocateAndLookup)
{
    pedido.Open();
    // Options are LocateOption values joined with |, and 0 asks for an exact match. "maria" as a
    // partial key skips "Maria Souza" and finds row 4; ignoring case, the search stops at row 2,
    // the first match. Keys given as text are compared in the column's type, so "12/03/2024" with
    // "300" finds row 3. The null key finds nothing because no total is null.
    struct Case {
        const char *fields;
        QVariantList keys;
        LocateOptions options;
        int recNo;   // 0: not found
    } cases[] = {
        {"CLIENTE", {"Maria Souza"}, 0, 2},
        {"cliente", {"maria souza"}, 0, 0},
        {"cliente", {"maria souza"}, int(LocateOption::CaseInsensitive), 2},
        {"cliente", {"maria"}, int(LocateOption::PartialKey), 4},
        {"cliente", {"MARIA"}, int(LocateOption::PartialKey) | int(LocateOption::CaseInsensitive), 2},
        {"cliente", {"joão"}, int(LocateOption::PartialKey) | int(LocateOption::CaseInsensitive), 3},
        {"data;total", {QDate(2024, 3, 12), 5.25}, 0, 4},
        {"data;total", {"12/03/2024", "300"}, 0, 3},
        {"id", {3}, 0, 3},
        {"id", {"2"}, 0, 2},
        {"id", {99}, 0, 0},
        {"total", {QVariant()}, 0, 0},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(std::string(c.fields) + " " + c.keys.first().toString().toStdString());
        // Starting from row 1 gives a miss a known position to be checked against.
        pedido.First();
        EXPECT_EQ(pedido.Locate(c.fields, c.keys, c.options), c.recNo != 0);
        EXPECT_EQ(pedido.RecNo(), c.recNo ? c.recNo : 1);   // a miss does not move
    }
    // An unknown column is an error, unlike a value that is not found, which just returns false.
    EXPECT_THROW(pedido.Locate("nada", 1), Error);

    pedido.First();
    // Lookup reads from the matching row without moving the cursor. One result field gives a plain
    // value, several give a list in the order named, and no match gives a null value.
    EXPECT_EQ(pedido.Lookup("id", {3}, "cliente").toString(), "JOÃO Pereira");
    EXPECT_EQ(pedido.RecNo(), 1);
    const QVariantList both = pedido.Lookup("id", {2}, "cliente;total").toList();
    ASSERT_EQ(both.size(), 2);
    EXPECT_EQ(both[1].toDouble(), 20.0);
    EXPECT_TRUE(pedido.Lookup("id", {42}, "cliente").isNull());
}

TEST_F(LinksTest, BookmarksAndDeletedRows)
{
    // Inserts and deletes stay in the buffer, so the test can change rows without a statement to
    // write them to the table.
    pedido.CachedUpdates = true;
    pedido.Open();
    pedido.SetRecNo(3);
    const Bookmark third = pedido.GetBookmark();
    pedido.First();
    const Bookmark first = pedido.GetBookmark();
    EXPECT_TRUE(pedido.BookmarkValid(third));
    pedido.GotoBookmark(third);
    EXPECT_EQ(pedido.FieldByName("id").AsInteger(), 3);

    // Rows inserted before it do not move a bookmark.
    pedido.First();
    // Insert puts the new row before the current one, at position 1. Row 3 therefore moves to
    // RecNo 4, while its bookmark still leads to id 3.
    pedido.Insert();
    pedido.FieldByName("id").SetAsInteger(0);
    pedido.Post();
    const Bookmark inserted = pedido.GetBookmark();
    pedido.GotoBookmark(third);
    EXPECT_EQ(pedido.FieldByName("id").AsInteger(), 3);
    EXPECT_EQ(pedido.RecNo(), 4);

    // The cursor stands on id 3 after GotoBookmark, so this deletes the row that `third` marks.
    // Bookmarks of other rows stay valid.
    pedido.Delete();
    EXPECT_FALSE(pedido.BookmarkValid(third));
    EXPECT_THROW(pedido.GotoBookmark(third), Error);
    EXPECT_TRUE(pedido.BookmarkValid(first));
    EXPECT_TRUE(pedido.BookmarkValid(inserted));
    pedido.GotoBookmark(inserted);
    EXPECT_EQ(pedido.FieldByName("id").AsInteger(), 0);
    // This row exists in the buffer alone, as it was never applied; deleting it must end its
    // bookmark just the same.
    pedido.Delete();
    EXPECT_FALSE(pedido.BookmarkValid(inserted));
    EXPECT_FALSE(pedido.BookmarkValid(NoBookmark));

    // A reopened dataset does not honour old bookmarks.
    pedido.Close();
    // The row behind `first` is still in the table, but a bookmark belongs to the opening that
    // issued it.
    pedido.Open();
    EXPECT_FALSE(pedido.BookmarkValid(first));
}

TEST_F(LinksTest, FilterExpressionsAndHandler)
{
    pedido.Open();
    // A trailing * makes a text comparison match by prefix, still with regard to case: 'Maria*'
    // leaves out "maria aparecida". Field names ignore case. In the fifth case `not` covers the
    // whole comparison, so order 1, at 100.50, is dropped and order 4, at 5.25, is kept. Dates are
    // written day first, as in the plant's formats.
    struct Case {
        const char *filter;
        QStringList ids;
    } cases[] = {
        {"total > 50", {"1", "3"}},
        {"TOTAL <= 20", {"2", "4"}},
        {"cliente = 'Maria*'", {"2"}},
        {"cliente <> 'Maria Souza' and total < 200", {"1", "4"}},
        {"(id = 1 or id = 4) and not total > 100", {"4"}},
        {"data = '12/03/2024'", {"3", "4"}},
        {"data >= '11/02/2024' and id <> 4", {"2", "3"}},
        {"cliente is null", {}},
        {"cliente is not null and id < 3", {"1", "2"}},
        {"'JOÃO Pereira' = cliente", {"3"}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.filter);
        pedido.SetFilter(c.filter);
        pedido.SetFiltered(true);
        EXPECT_EQ(column(pedido, "id"), c.ids);
        // RecordCount counts the rows that pass the filter, not those in the buffer.
        EXPECT_EQ(pedido.RecordCount(), c.ids.size());
    }
    // A malformed expression is reported when it is set, before a row is tested against it.
    EXPECT_THROW(pedido.SetFilter("total >"), Error);
    pedido.SetFilter("");
    // With the expression empty the handler alone decides. Refilter then applies it to the rows
    // already loaded.
    pedido.OnFilterRecord = [](Query &q, bool &accept) { accept = q.FieldByName("id").AsInteger() % 2 == 0; };
    pedido.Refilter();
    EXPECT_EQ(column(pedido, "id"), (QStringList{"2", "4"}));
    pedido.SetFiltered(false);
    EXPECT_EQ(pedido.RecordCount(), 4);

    // Filtered when opened.
    pedido.Close();
    // Expression and handler must both accept a row: id > 2 leaves 3 and 4, and the even test
    // leaves 4.
    pedido.SetFilter("id > 2");
    pedido.SetFiltered(true);
    pedido.Open();
    EXPECT_EQ(column(pedido, "id"), QStringList{"4"});   // the handler still applies
}

TEST_F(LinksTest, CalculatedFields)
{
    Query linha;
    linha.SQL.SetText("select * from linha order by pedido, seq");
    linha.CachedUpdates = true;
    // Added before Open, the field joins the five columns of the table, hence the FieldCount of 6
    // below.
    Field &valor = linha.AddCalcField("VALOR", FieldType::Float);
    valor.DisplayFormat = "#,0.00";
    int calls = 0;
    linha.OnCalcFields = [&](Query &q) {
        ++calls;
        EXPECT_EQ(q.State(), DataSetState::CalcFields);
        q.FieldByName("VALOR").SetAsFloat(q.FieldByName("QTD").AsInteger() * q.FieldByName("PRECO").AsFloat());
    };
    linha.Open();
    EXPECT_TRUE(valor.Calculated);
    EXPECT_EQ(linha.FieldCount(), 6);
    EXPECT_EQ(column(linha, "VALOR"), (QStringList{"20", "5", "21", "1"}));
    // Both calls take a record number counted from 1 and read that row wherever the cursor is;
    // here it stands at the end after column().
    EXPECT_EQ(linha.DisplayTextAt(3, valor), "21,00");
    EXPECT_EQ(linha.ValueAt(1, valor).toDouble(), 20.0);
    // The calculation state is temporary and must not remain visible to the caller.
    EXPECT_EQ(linha.State(), DataSetState::Browse);

    linha.First();
    linha.Edit();
    // The new quantity gives 10 * 10 = 100 before any Post. Cancel brings back quantity 2, and the
    // calculated value returns to 20 with it.
    linha.FieldByName("QTD").SetAsInteger(10);
    EXPECT_DOUBLE_EQ(valor.AsFloat(), 100.0);   // follows the edit
    linha.Cancel();
    EXPECT_DOUBLE_EQ(valor.AsFloat(), 20.0);
    EXPECT_THROW(valor.SetAsFloat(1), Error);    // only OnCalcFields writes it
    EXPECT_GT(calls, 0);
}

TEST_F(LinksTest, DataSourceNotificationsAndDisableControls)
{
    DataSource ds(nullptr, &pedido);
    pedido.MemoryOnly = true;
    int data = 0, state = 0, updates = 0, layouts = 0;
    QStringList fields;
    // The field is null when the record as a whole changed, as after a move, and set when a single
    // field was written.
    ds.OnDataChange = [&](DataSource &, Field *f) {
        ++data;
        if (f)
            fields << f->FieldName;
    };
    ds.OnStateChange = [&](DataSource &) { ++state; };
    // A bound control writes its pending text when asked.
    DataSourceLink control;
    control.Attach(&ds, {.LayoutChanged = [&] { ++layouts; },
                         .UpdateRecord =
                             [&] {
                                 ++updates;
                                 pedido.FieldByName("cliente").SetAsString("digitado");
                             }});
    pedido.Open();
    EXPECT_EQ(layouts, 1);
    // Opening may pass through more than one state, so the exact number is left open.
    EXPECT_GE(state, 1);
    // The counters restart so that the next steps can be checked for exact numbers.
    data = state = 0;
    pedido.Next();
    EXPECT_EQ(data, 1);
    pedido.Edit();
    EXPECT_EQ(state, 1);
    pedido.FieldByName("total").SetAsFloat(1);
    // Checked before Post, because Post makes the control write "cliente", and that is a field
    // change too.
    EXPECT_EQ(fields, QStringList{"total"});
    // Post asks the attached controls for pending text before it stores the record. That is how
    // "digitado" gets into the posted row without the test writing it here.
    pedido.Post();
    EXPECT_EQ(updates, 1);
    EXPECT_EQ(pedido.FieldByName("cliente").AsString(), "digitado");

    data = state = 0;
    // The calls are counted, so two need two EnableControls. The first of those sends nothing; the
    // last sends one data and one state notification for everything that happened in between.
    pedido.DisableControls();
    pedido.DisableControls();
    // The empty loop visits every row; with controls enabled each move would notify.
    for (pedido.First(); !pedido.Eof(); pedido.Next()) {
    }
    pedido.Edit();
    pedido.Cancel();
    EXPECT_TRUE(pedido.ControlsDisabled());
    EXPECT_EQ(data, 0);
    EXPECT_EQ(state, 0);
    pedido.EnableControls();
    EXPECT_EQ(data, 0);
    pedido.EnableControls();
    EXPECT_EQ(data, 1);
    EXPECT_EQ(state, 1);

    // A disabled source passes nothing on, so the move to the first row leaves the count at 1.
    ds.Enabled = false;
    pedido.First();
    EXPECT_EQ(data, 1);
    ds.SetDataSet(nullptr);
    ds.Enabled = true;
    pedido.Next();
    EXPECT_EQ(data, 2);   // only the notification of the change of data set itself
}

// Observers are plain calls: a control's refusal while the record is posted
// reaches the caller of Post, and an observer that leaves during a
// notification (a control freed by another's handler) is not called again.
TEST_F(LinksTest, DataSourceObserversRaiseToTheCallerAndMayLeaveWhileNotified)
{
    DataSource ds(nullptr, &pedido);
    pedido.MemoryOnly = true;
    pedido.Open();
    // Held by pointer so that the other link's handler can destroy it in the middle of a
    // notification.
    auto second = std::make_unique<DataSourceLink>();
    int secondCalls = 0;
    DataSourceLink first;
    // This link attaches first and is notified first, so it frees `second` before its turn comes.
    // Later notifications reset an empty pointer, which does nothing.
    first.Attach(&ds, {.DataChanged = [&](Field *) { second.reset(); },
                       .UpdateRecord = [] { throw Error("Valor inválido"); }});
    second->Attach(&ds, {.DataChanged = [&](Field *) { ++secondCalls; }});
    EXPECT_EQ(ds.observerCount(), 2);
    pedido.Next();
    EXPECT_EQ(secondCalls, 0);
    // Destroying a link also takes it off the source's list, so the count drops from 2 to 1.
    EXPECT_EQ(ds.observerCount(), 1);

    pedido.Edit();
    // The error comes from the UpdateRecord handler above and ends Post before the record is
    // stored.
    EXPECT_THROW(pedido.Post(), Error);
    EXPECT_EQ(pedido.State(), DataSetState::Edit);   // the record stays in edit
    pedido.Cancel();

    {
        // A data source freed first leaves its links harmless.
        auto early = std::make_unique<DataSource>(nullptr, &pedido);
        DataSourceLink link;
        link.Attach(early.get(), {});
        early.reset();
        EXPECT_EQ(link.Source(), nullptr);
    }
}

TEST_F(LinksTest, MasterDetail)
{
    DataSource dsPedido(nullptr, &pedido);
    Query linha;
    // The parameter takes its value from the master's field of the same name, regardless of case.
    linha.SQL.SetText("select seq, produto from linha where pedido = :ID order by seq");
    linha.MasterSource = &dsPedido;
    int opens = 0;
    linha.AfterOpen = [&](Query &) { ++opens; };

    pedido.Open();
    linha.Open();
    EXPECT_EQ(column(linha, "produto"), (QStringList{"boi", "vaca"}));
    // Moving the master reopens the detail with the new id; the test makes no call on `linha`
    // itself.
    pedido.Next();
    EXPECT_TRUE(linha.Active());
    EXPECT_EQ(column(linha, "produto"), QStringList{"novilho"});
    // Order 4 has no lines, so the detail is empty but was still read for that order.
    pedido.Last();
    EXPECT_TRUE(linha.IsEmpty());

    // Scrolling with controls held back reloads the detail once, at the end.
    opens = 0;
    pedido.DisableControls();
    // Three moves end on order 3, and the one reload reads the lines of that order alone.
    pedido.First();
    pedido.Next();
    pedido.Next();
    EXPECT_EQ(opens, 0);
    pedido.EnableControls();
    EXPECT_EQ(opens, 1);
    EXPECT_EQ(column(linha, "produto"), QStringList{"bezerro"});

    // A new master row has no details yet.
    pedido.Append();
    EXPECT_TRUE(linha.IsEmpty());
    pedido.Cancel();

    // Parameters not named as master fields keep their own values.
    Query outro;
    outro.SQL.SetText("select count(*) as n from linha where pedido = :id and qtd >= :minimo");
    outro.MasterSource = &dsPedido;
    // "minimo" is no column of the master. Order 1 has quantities 2 and 1, so the condition qtd >=
    // 2 counts one line.
    outro.ParamByName("minimo").SetAsInteger(2);
    pedido.First();
    outro.Open();
    EXPECT_EQ(outro.FieldByName("n").AsInteger(), 1);
}

} // namespace

// Dataset rules that lose nothing: persistent fields, nothing written by
// accident, the update handlers, and a master that keeps its detail's typed rows.
#include "framework/db/DataSource.h"
#include "framework/db/Database.h"
#include "framework/db/Errors.h"
#include "framework/db/Query.h"
#include "framework/db/Transaction.h"
#include "framework/db/UpdateSql.h"
#include "framework/testing/DbTest.h"
#include "QtPrint.h"

using namespace orvik;

namespace {

// Two small tables serve all the tests, and pedidos() and linhas() read them back as text.
// Comparing that text with the dataset's own rows shows whether a change was written or only kept
// in memory.
class RulesTest : public orvik::testing::DbTest {
protected:
    void SetUp() override
    {
        DbTest::SetUp();
        exec("CREATE TABLE pedido (id int primary key, cliente varchar(40), total numeric(12,2))");
        // Two ways to make an insert fail on demand: a qtd of 0 breaks the CHECK, and a repeated
        // (pedido, seq) breaks the primary key.
        exec("CREATE TABLE linha (pedido int, seq int, produto varchar(20), qtd numeric(10,2) CHECK (qtd > 0), "
             "PRIMARY KEY (pedido, seq))");
        exec("INSERT INTO pedido VALUES (1, 'Ana', 10), (2, 'Bia', 20)");
        exec("INSERT INTO linha VALUES (1, 1, 'boi', 2), (2, 1, 'vaca', 1)");
        database();
    }

    QString pedidos() { return scalar("select string_agg(id || ':' || coalesce(cliente, '-') || ':' || coalesce(total::text, '-'), ' ' order by id) from pedido"); }
    QString linhas() { return scalar("select string_agg(pedido || '/' || seq || ':' || produto, ' ' order by pedido, seq) from linha"); }
};

TEST_F(RulesTest, PersistentFieldsSurviveCloseAndOpenAndAMissingOneIsNamed)
{
    Query q;
    q.setObjectName("qryPedido");
    Query clientes;
    // The lookup source needs no table: two constant rows, already open when the lookup field is
    // declared.
    clientes.SQL.SetText("select 'Ana' as nome, 'A. Souza' as completo union all select 'Bia', 'B. Lima'");
    clientes.Open();
    Field &total = q.AddField("TOTAL", FieldType::Numeric);
    total.DisplayLabel = "Total do pedido";
    total.DisplayFormat = "#,##0.00";
    total.Required = true;
    int changes = 0;
    // Counts assignments only. Each round sets the total once and the count ends at 2, so opening,
    // moving and closing do not raise it.
    total.OnChange = [&](Field &) { ++changes; };
    Field &id = q.AddField("ID", FieldType::LargeInt);
    // The value is found by taking CLIENTE of the current row, searching it in NOME of clientes
    // and returning COMPLETO: 'Ana' gives 'A. Souza'. CLIENTE itself is not declared, so the
    // lookup relies on the hidden column that the statement brings.
    Field &completo = q.AddLookupField("COMPLETO", FieldType::String, "CLIENTE", &clientes, "NOME", "COMPLETO", 40);
    q.AddCalcField("DOBRO", FieldType::Float);
    q.OnCalcFields = [](Query &x) { x.FieldByName("DOBRO").SetAsFloat(x.FieldByName("TOTAL").AsFloat() * 2); };
    q.SQL.SetText("select id, cliente, total from pedido order by id");
    // Lets the Post below succeed without an update object. The table keeps its total of 10, so
    // the second round starts from the same values as the first.
    q.MemoryOnly = true;

    for (int round = 0; round < 2; ++round) {
        SCOPED_TRACE(round);
        // Four declared fields (TOTAL, ID, COMPLETO, DOBRO) plus the undeclared cliente, which
        // comes last at index 4.
        q.Open();
        // Declared first, in their order; the column nobody declared is reachable but hidden.
        ASSERT_EQ(q.FieldCount(), 5);
        EXPECT_EQ(&q.Fields(0), &total);
        EXPECT_EQ(&q.Fields(1), &id);
        EXPECT_EQ(&q.Fields(2), &completo);
        EXPECT_EQ(q.Fields(4).FieldName, "cliente");
        EXPECT_FALSE(q.Fields(4).Visible);
        EXPECT_EQ(id.DataType, FieldType::LargeInt);   // the declared type holds
        // The comma and point in DisplayFormat mark the places of the separators, not the
        // characters shown: the decimal separator comes out as a comma.
        EXPECT_EQ(total.DisplayText(), "10,00");
        EXPECT_EQ(total.DisplayLabel, "Total do pedido");
        EXPECT_EQ(completo.AsString(), "A. Souza");
        EXPECT_DOUBLE_EQ(q.FieldByName("DOBRO").AsFloat(), 20);
        q.Next();
        EXPECT_EQ(completo.AsString(), "B. Lima");
        q.Edit();
        total.SetAsFloat(25);
        q.Post();
        q.Close();
        q.SQL.SetText(q.SQL.Text());   // a new statement keeps them too
    }
    EXPECT_EQ(changes, 2);

    // A declared field the statement lacks stops the Open, naming it; a type
    // that would lose values too.
    q.SQL.SetText("select id, cliente from pedido");
    try {
        q.Open();
        ADD_FAILURE() << "opened without TOTAL";
    } catch (const Error &e) {
        EXPECT_EQ(e.Message(), "qryPedido: Field 'TOTAL' not found");
    }
    // An Open that fails leaves the query closed, not half open.
    EXPECT_FALSE(q.Active());
    // For id 1 the cast gives 1.5, a fraction that ID, declared LargeInt, cannot hold.
    q.SQL.SetText("select cast(id + 0.5 as numeric(6,1)) as id, total from pedido");
    EXPECT_THROW(q.Open(), Error);
    EXPECT_THROW(
        {
            q.SQL.SetText("select id, total from pedido");
            q.Open();
            q.AddField("OUTRO", FieldType::String);
        },
        Error);
}

TEST_F(RulesTest, NothingIsWrittenByAccident)
{
    // A modify statement naming a column the query lacks would write NULL there.
    Query q;
    UpdateSql upd;
    q.SQL.SetText("select id, cliente from pedido where id > :minimo order by id");
    // 0 lies below both ids, so both rows are loaded. The same value is used again further down,
    // by the modify statement.
    q.ParamByName("minimo").SetAsInteger(0);
    // From here Post only records the change in memory; the table is touched by ApplyUpdates.
    q.CachedUpdates = true;
    q.UpdateObject = &upd;
    // :TOTAL is neither a column of this query nor one of its parameters, so there is no value to
    // bind to it.
    upd.ModifySQL.SetText("update pedido set cliente = :CLIENTE, total = :TOTAL where id = :OLD_ID");
    q.Open();
    q.Edit();
    q.FieldByName("CLIENTE").SetAsString("Alice");
    q.Post();
    q.Next();
    q.Edit();
    q.FieldByName("CLIENTE").SetAsString("Beatriz");
    q.Post();
    try {
        q.ApplyUpdates();
        ADD_FAILURE() << "applied with :TOTAL unbound";
    } catch (const Error &e) {
        EXPECT_TRUE(e.Message().contains(":TOTAL")) << e.Message().toStdString();
    }
    EXPECT_EQ(pedidos(), "1:Ana:10.00 2:Bia:20.00");
    // The failed apply keeps both edits pending, so the same ones can be applied once the
    // statement is changed, with nothing typed again.
    EXPECT_TRUE(q.UpdatesPending());
    // A parameter of the query is a name the statement may use.
    upd.ModifySQL.SetText("update pedido set cliente = :CLIENTE where id = :OLD_ID and id > :MINIMO");
    q.ApplyUpdates();
    q.CommitUpdates();
    EXPECT_EQ(pedidos(), "1:Alice:10.00 2:Beatriz:20.00");

    // Post and Delete on a query that cannot store them raise; memory-only keeps them.
    Query plain;
    plain.SQL.SetText("select id, cliente from pedido order by id");
    plain.Open();
    plain.Edit();
    plain.FieldByName("CLIENTE").SetAsString("perdido");
    EXPECT_THROW(plain.Post(), Error);
    // The refused Post leaves the row in edit with what was typed; it takes a Cancel to give the
    // edit up.
    EXPECT_EQ(plain.State(), DataSetState::Edit);
    plain.Cancel();
    EXPECT_THROW(plain.Delete(), Error);
    EXPECT_EQ(plain.RecordCount(), 2);
    // Takes effect on a query that is already open.
    plain.MemoryOnly = true;
    plain.Edit();
    plain.FieldByName("CLIENTE").SetAsString("só na tela");
    plain.Post();
    EXPECT_EQ(plain.FieldByName("CLIENTE").AsString(), "só na tela");
    EXPECT_EQ(pedidos(), "1:Alice:10.00 2:Beatriz:20.00");

    // A filter set through its setter counts at once.
    plain.SetFilter("id = 2");
    plain.SetFiltered(true);
    EXPECT_EQ(plain.RecordCount(), 1);
    // Changing the text while the filter is on applies it again, with no new Open: 'id = 2' left
    // one row, 'id > 0' brings both back.
    plain.SetFilter("id > 0");
    EXPECT_EQ(plain.RecordCount(), 2);
}

TEST_F(RulesTest, UpdateHandlersDecideRowByRow)
{
    Query q;
    UpdateSql upd;
    q.SQL.SetText("select pedido, seq, produto, qtd from linha order by pedido, seq");
    q.CachedUpdates = true;
    q.UpdateObject = &upd;
    upd.InsertSQL.SetText("insert into linha values (:PEDIDO, :SEQ, :PRODUTO, :QTD)");
    q.Open();
    auto linha = [&](int pedido, int seq, const char *produto, double qtd) {
        q.Append();
        q.FieldByName("PEDIDO").SetAsInteger(pedido);
        q.FieldByName("SEQ").SetAsInteger(seq);
        q.FieldByName("PRODUTO").SetAsString(produto);
        q.FieldByName("QTD").SetAsFloat(qtd);
        q.Post();
    };
    // The qtd of 0 breaks the CHECK and the next row is good. The bad one comes first, so the
    // cases show whether the good one is still reached after the error.
    linha(1, 2, "ruim", 0);
    linha(1, 3, "bom", 1);

    struct Case {
        const char *name;
        UpdateAction onError;
        const char *table;
        int pending;   // rows still pending after CommitUpdates
        bool raises;
    };
    // The order matters, because the cases share the same two pending rows. Fail and Abort write
    // nothing and leave both for the next case. Skip writes 'bom' and leaves 'ruim'. Applied then
    // counts 'ruim' as done without writing it, so nothing is pending and the loop must end there.
    const Case cases[] = {
        {"fail", UpdateAction::Fail, "1/1:boi 2/1:vaca", 2, true},
        {"abort", UpdateAction::Abort, "1/1:boi 2/1:vaca", 2, true},
        {"skip", UpdateAction::Skip, "1/1:boi 1/3:bom 2/1:vaca", 1, false},
        {"applied", UpdateAction::Applied, "1/1:boi 2/1:vaca", 0, false},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // Removes what an earlier case wrote, such as 1/3 from the skip case, so each case starts
        // from the two seeded rows.
        exec("DELETE FROM linha WHERE seq > 1");
        QStringList seen;
        // The handler is set anew in each round because it holds references to that round's list
        // and case.
        q.OnUpdateError = [&](Query &x, const Error &, UpdateKind kind, UpdateAction &action) {
            EXPECT_EQ(kind, UpdateKind::Insert);
            seen << x.FieldByName("PRODUTO").AsString();
            action = c.onError;
        };
        bool raised = false;
        try {
            q.ApplyUpdates();
            // Inside the try on purpose: when ApplyUpdates throws, the commit is passed over and
            // the rows stay pending.
            q.CommitUpdates();
        } catch (...) {
            raised = true;
        }
        EXPECT_EQ(raised, c.raises);
        EXPECT_EQ(seen, QStringList{"ruim"});
        EXPECT_EQ(linhas(), c.table);
        int pending = 0;
        // Rows are numbered from 1 here, unlike Fields, which counts from 0.
        for (int i = 1; i <= q.RecordCount(); ++i)
            pending += q.UpdateStatusAt(i) != UpdateStatus::Unmodified;
        EXPECT_EQ(pending, c.pending);
        if (c.pending == 0)
            break;
    }

    // Retry after the handler cleared the conflict; OnUpdateRecord writing a row itself.
    q.OnUpdateError = nullptr;
    // Repeats the key (2, 1) of the seeded 'vaca', so its insert fails the first time.
    linha(2, 1, "nova vaca", 4);
    linha(2, 3, "manual", 5);
    int tries = 0;
    // Retry runs the same insert again, so the cause must be removed first or it would meet the
    // same conflict. PostgreSQL refuses statements in a failed transaction, so this delete can
    // only work once the failed insert has been undone.
    q.OnUpdateError = [&](Query &, const Error &, UpdateKind, UpdateAction &action) {
        ++tries;
        database().Execute("DELETE FROM linha WHERE pedido = 2 AND seq = 1");
        action = UpdateAction::Retry;
    };
    // Called before a row is written. Applied says the handler has stored the row, so InsertSQL is
    // not run for it; otherwise (2, 3) would be inserted twice. The table ends with 'à mão', the
    // handler's text, and not the 'manual' that was typed.
    q.OnUpdateRecord = [&](Query &x, UpdateKind, UpdateAction &action) {
        if (x.FieldByName("PRODUTO").AsString() != "manual")
            return;   // Fail: the update object applies it
        database().Execute("INSERT INTO linha VALUES (2, 3, 'à mão', 5)");
        action = UpdateAction::Applied;
    };
    q.ApplyUpdates();
    q.CommitUpdates();
    EXPECT_EQ(tries, 1);
    EXPECT_EQ(linhas(), "1/1:boi 2/1:nova vaca 2/3:à mão");
}

// Links the two tables as header and items, both with cached updates. The current row of pedido,
// seen through dsPedido, decides which rows itens holds, so moving the header reads the items
// again.
class MasterDetailTest : public RulesTest {
protected:
    void SetUp() override
    {
        RulesTest::SetUp();
        pedido.setObjectName("pedido");
        pedido.SQL.SetText("select id, cliente, total from pedido order by id");
        pedido.CachedUpdates = true;
        pedido.UpdateObject = &pedidoUpd;
        pedidoUpd.InsertSQL.SetText("insert into pedido values (:ID, :CLIENTE, :TOTAL)");
        pedidoUpd.ModifySQL.SetText("update pedido set cliente = :CLIENTE, total = :TOTAL where id = :OLD_ID");
        itens.setObjectName("itens");
        // :ID is not set by hand: it takes its value from the field of that name in the header's
        // current row.
        itens.SQL.SetText("select pedido, seq, produto, qtd from linha where pedido = :ID order by seq");
        itens.MasterSource = &dsPedido;
        itens.CachedUpdates = true;
        itens.UpdateObject = &itensUpd;
        itensUpd.InsertSQL.SetText("insert into linha values (:PEDIDO, :SEQ, :PRODUTO, :QTD)");
        // Gives each new item the key of its header, so the header's ID must be filled in before
        // the first item is appended.
        itens.OnNewRecord = [this](Query &x) { x.FieldByName("PEDIDO").SetValue(pedido.FieldByName("ID").Value()); };
        // The header opens first, so that the items have a current row to take :ID from.
        pedido.Open();
        itens.Open();
    }

    // The caller chooses the third quantity: 0 breaks the table's CHECK after two good items, a
    // positive value lets all three pass.
    void tresItens(double terceira)
    {
        const double qtds[] = {1, 2, terceira};
        for (int seq = 1; seq <= 3; ++seq) {
            itens.Append();
            itens.FieldByName("SEQ").SetAsInteger(seq);
            itens.FieldByName("PRODUTO").SetAsString(QString("item %1").arg(seq));
            itens.FieldByName("QTD").SetAsFloat(qtds[seq - 1]);
            itens.Post();
        }
    }

    Query pedido, itens;
    // Members are built in the order they are declared, so pedido must stand before the source
    // that points to it.
    DataSource dsPedido{nullptr, &pedido};
    UpdateSql pedidoUpd, itensUpd;
};

TEST_F(MasterDetailTest, TheHeadersPostKeepsItsPendingItemsAndOneSaveWritesThemAll)
{
    pedido.Insert();
    pedido.FieldByName("ID").SetAsInteger(3);
    pedido.FieldByName("CLIENTE").SetAsString("Carla");
    // The detail follows the new header (no items yet).
    pedido.Post();
    EXPECT_EQ(itens.RecordCount(), 0);
    tresItens(0);   // the third breaks the check

    // Posting the header again (same key) keeps the typed rows.
    pedido.Edit();
    pedido.FieldByName("TOTAL").SetAsFloat(3);
    pedido.Post();
    EXPECT_EQ(itens.RecordCount(), 3);
    // Moving the header away with items pending raises and stays put.
    try {
        pedido.Last();   // the new header was inserted first
        ADD_FAILURE() << "moved away from pending items";
    } catch (const Error &e) {
        EXPECT_TRUE(e.Message().startsWith("'itens' has changes not saved")) << e.Message().toStdString();
    }
    EXPECT_EQ(pedido.FieldByName("ID").AsInteger(), 3);
    // Locate and Insert would change the current header as well, so they are refused for the same
    // reason as Last.
    EXPECT_THROW(pedido.Locate("ID", 1), Error);
    EXPECT_THROW(pedido.Insert(), Error);
    EXPECT_EQ(itens.RecordCount(), 3);

    // A fault in the third item leaves nothing written and everything pending.
    EXPECT_THROW(SaveUpdates(database(), {&pedido, &itens}), DatabaseError);
    EXPECT_EQ(pedidos(), "1:Ana:10.00 2:Bia:20.00");
    EXPECT_EQ(linhas(), "1/1:boi 2/1:vaca");
    EXPECT_EQ(itens.RecordCount(), 3);
    EXPECT_TRUE(itens.UpdatesPending());
    EXPECT_TRUE(pedido.UpdatesPending());

    // The last item is the one with qtd 0. Correcting it is enough, as the rest is still pending.
    itens.Last();
    itens.Edit();
    itens.FieldByName("QTD").SetAsFloat(3);
    itens.Post();
    SaveUpdates(database(), {&pedido, &itens});
    // The header was posted twice, but is written with its latest total of 3.00. The table had no
    // row 3 yet, so the modify statement would have found nothing to change.
    EXPECT_EQ(pedidos(), "1:Ana:10.00 2:Bia:20.00 3:Carla:3.00");
    EXPECT_EQ(linhas(), "1/1:boi 2/1:vaca 3/1:item 1 3/2:item 2 3/3:item 3");
    EXPECT_EQ(itens.RecordCount(), 3);   // the commit keeps the detail as it is
    ASSERT_TRUE(pedido.Locate("ID", 1));   // nothing pending: free to move
    EXPECT_EQ(itens.RecordCount(), 1);
}

TEST_F(MasterDetailTest, AHeadersCancelDiscardsTheItemsTypedUnderIt)
{
    pedido.Last();
    pedido.Edit();
    pedido.FieldByName("CLIENTE").SetAsString("Bianca");
    // Seq 1 repeats the key of the seeded 'vaca', which does no harm because these rows are never
    // applied.
    tresItens(1);
    // One row from the table and three typed.
    EXPECT_EQ(itens.RecordCount(), 4);
    // Cancelling the header throws away the three typed items too and leaves only the stored one.
    // With nothing pending, the header may move again.
    pedido.Cancel();
    EXPECT_FALSE(itens.UpdatesPending());
    EXPECT_EQ(itens.RecordCount(), 1);
    pedido.First();
    EXPECT_EQ(itens.FieldByName("PRODUTO").AsString(), "boi");
}

} // namespace

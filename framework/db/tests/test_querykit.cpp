// The dataset helpers: a named query, one value or one row with bound
// parameters, and the statements of an UpdateSql made from table, columns and key.
#include "framework/db/Errors.h"
#include "framework/db/Query.h"
#include "framework/db/QueryKit.h"
#include "framework/db/UpdateSql.h"
#include "framework/testing/DbTest.h"
#include "QtPrint.h"

#include <QObject>

using namespace orvik;

namespace {

// Before each test the item table is built again with the same three rows, so the tests can
// compare against fixed text. table() reads back what the database holds, not what a dataset keeps
// in memory.
class QueryKitTest : public orvik::testing::DbTest {
protected:
    void SetUp() override
    {
        DbTest::SetUp();
        // Starts well above the seeded ids 1 to 3, so a row with id 100 shows that its key came
        // from the sequence.
        exec("CREATE SEQUENCE item_seq START 100");
        exec("CREATE TABLE item (id int primary key, empresa int, nome varchar(30) not null, qtd numeric(10,2))");
        exec("INSERT INTO item VALUES (1, 1, 'um', 1), (2, 1, 'd''agua', 2), (3, 2, 'tres', 3)");
        database();
    }
    QString table()
    {
        // In SQL, text joined to a null is null and string_agg skips nulls, so without the
        // coalesce a row lacking qtd would vanish from the result instead of ending in '-'.
        return scalar("select string_agg(id || ':' || nome || ':' || coalesce(qtd::text, '-'), ' ' order by id) from item");
    }
};

TEST_F(QueryKitTest, NewQueryIsNamedOwnedAndHoldsItsStatement)
{
    QObject owner;
    Query *q = NewQuery(&owner, "Q_Item", "select id from item\norder by id");
    EXPECT_EQ(q->parent(), &owner);
    EXPECT_EQ(q->objectName(), "Q_Item");
    EXPECT_EQ(q->SQL.Lines(), QStringList({"select id from item", "order by id"}));
    q->Open();
    EXPECT_EQ(q->RecordCount(), 3);
}

TEST_F(QueryKitTest, OneValueAndOneRowBindTheirParameters)
{
    EXPECT_EQ(SelectValue("select nome from item where id = :id", {{"id", 2}}).toString(), "d'agua");
    // A quote in a value is data, never SQL.
    EXPECT_EQ(SelectValue("select id from item where nome = :nome", {{"nome", "d'agua"}}).toInt(), 2);
    // Spliced into the statement, this text would read nome = 'x' or '1'='1' and match all rows.
    // Bound, it is compared whole with each name, and finding no row gives a null value.
    EXPECT_TRUE(SelectValue("select id from item where nome = :nome", {{"nome", "x' or '1'='1"}}).isNull());
    // The keys of the map are upper case whatever the column's own case: id is found as ID, and
    // the quoted alias "Nome" as NOME.
    const QVariantMap row = SelectRow("select id, nome as \"Nome\" from item where empresa = :e order by id", {{"e", 2}});
    EXPECT_EQ(row.value("ID").toInt(), 3);
    EXPECT_EQ(row.value("NOME").toString(), "tres");
    EXPECT_TRUE(SelectRow("select id from item where id = :id", {{"id", 99}}).isEmpty());
    // A statement that fails throws, which keeps it apart from the null of a search that found
    // nothing.
    EXPECT_THROW(SelectValue("select nada from item"), DatabaseError);
}

TEST_F(QueryKitTest, UpdateSqlFromTableColumnsAndKeyAppliesEveryChange)
{
    QObject owner;
    Query *q = NewQuery(&owner, "Q_Item", "select id, empresa, nome, qtd from item where empresa = 1 order by id");
    // The last part maps a column to an SQL expression, which takes the place of the column's
    // parameter in the insert. The key leaves the SET list and is matched by its old value.
    UpdateSql *u = NewUpdateSql(&owner, q, {"item", {"ID", "EMPRESA", "NOME", "QTD"}, {"ID"},
                                            {{"ID", "nextval('item_seq')"}}});
    EXPECT_EQ(u->objectName(), "UPD_Item");
    EXPECT_EQ(q->UpdateObject, u);
    EXPECT_TRUE(q->CachedUpdates);
    EXPECT_EQ(u->InsertSQL.Text().trimmed(),
              "INSERT INTO item (ID, EMPRESA, NOME, QTD)\nVALUES (nextval('item_seq'), :EMPRESA, :NOME, :QTD)");
    EXPECT_EQ(u->ModifySQL.Text().trimmed(), "UPDATE item SET EMPRESA = :EMPRESA,\n  NOME = :NOME,\n  QTD = :QTD\n"
                                             "WHERE ID = :OLD_ID");
    EXPECT_EQ(u->DeleteSQL.Text().trimmed(), "DELETE FROM item\nWHERE ID = :OLD_ID");

    q->Open();
    // ID is left unset here: the insert statement does not use it, the sequence supplies it.
    q->Append();
    q->FieldByName("EMPRESA").SetAsInteger(1);
    q->FieldByName("NOME").SetAsString("novo");
    q->Post();
    ASSERT_TRUE(q->Locate("ID", 2));
    q->Edit();
    q->FieldByName("QTD").SetAsFloat(9.5);
    q->Post();
    ASSERT_TRUE(q->Locate("ID", 1));
    q->Delete();
    q->ApplyUpdates();
    q->CommitUpdates();
    // Row 1 was deleted, row 2 got its new qtd, row 3 belongs to empresa 2 and was never loaded,
    // and the new row has no qtd.
    EXPECT_EQ(table(), "2:d'agua:9.50 3:tres:3.00 100:novo:-");
}

TEST_F(QueryKitTest, ChangesLeftOutStayInMemoryAndKeysMayBeCompound)
{
    UpdateSql u;
    UpdateSqlSpec spec{"item", {"ID", "EMPRESA", "NOME"}, {"ID", "EMPRESA"}};
    spec.insert = false;
    spec.remove = false;
    BuildUpdateSql(u, spec);
    EXPECT_FALSE(u.InsertSQL.Text().contains("INSERT"));
    EXPECT_FALSE(u.DeleteSQL.Text().contains("DELETE"));
    // With two key columns, both leave the SET list and both are joined by AND in the WHERE.
    EXPECT_EQ(u.ModifySQL.Text().trimmed(), "UPDATE item SET NOME = :NOME\nWHERE ID = :OLD_ID AND EMPRESA = :OLD_EMPRESA");
}

} // namespace

// Query: statements, parameters, fields and navigation over a buffered result.
#include "framework/db/Database.h"
#include "framework/db/Errors.h"
#include "framework/db/Format.h"
#include "framework/db/Query.h"
#include "framework/testing/DbTest.h"
#include "QtPrint.h"

#include <ctime>

using namespace orvik;

namespace {

// Creates no tables of its own; a test that needs one makes it, and many select constants or
// generated rows.
class QueryTest : public orvik::testing::DbTest {
protected:
    void SetUp() override
    {
        DbTest::SetUp();
        database();
    }
    // Returns a query that is not yet open, owned by the caller, so parameters and handlers can be
    // set before Open or ExecSQL.
    std::unique_ptr<Query> query(const QString &sql)
    {
        auto q = std::make_unique<Query>();
        q->SQL.SetText(sql);
        return q;
    }
};

TEST_F(QueryTest, NavigatesABufferedResult)
{
    // The value of n equals the record number, which makes every position below easy to check.
    auto q = query("select g as n from generate_series(1, 5) g order by g");
    QStringList events;
    q->AfterOpen = [&](Query &) { events << "AfterOpen"; };
    q->AfterScroll = [&](Query &x) { events << "AfterScroll" + QString::number(x.RecNo()); };
    q->Open();
    EXPECT_EQ(q->State(), DataSetState::Browse);
    EXPECT_EQ(q->RecordCount(), 5);
    EXPECT_EQ(q->RecNo(), 1);
    EXPECT_TRUE(q->Bof());
    EXPECT_FALSE(q->Eof());

    QList<qint64> seen;
    // Next on row 5 has nowhere to go: it sets Eof and leaves the cursor there. That ends the loop
    // after the last row has been read once.
    while (!q->Eof()) {
        seen << q->FieldByName("N").AsInteger();
        q->Next();
    }
    EXPECT_EQ(seen, (QList<qint64>{1, 2, 3, 4, 5}));
    EXPECT_EQ(q->RecNo(), 5);   // Eof stays on the last row

    // Moving back from the end clears Eof and goes to row 4, since the cursor was still on row 5.
    q->Prior();
    EXPECT_FALSE(q->Eof());
    EXPECT_EQ(q->Fields(0).AsInteger(), 4);
    // MoveBy returns the distance really covered. From row 4 there are three rows to go back, so
    // -10 yields -3 and sets Bof.
    EXPECT_EQ(q->MoveBy(-10), -3);
    EXPECT_TRUE(q->Bof());
    EXPECT_EQ(q->MoveBy(2), 2);
    EXPECT_EQ(q->RecNo(), 3);
    q->Last();
    EXPECT_TRUE(q->Eof());
    EXPECT_EQ(q->Fields(0).AsInteger(), 5);
    q->SetRecNo(2);
    EXPECT_EQ(q->Fields(0).AsInteger(), 2);
    // AfterOpen is raised before the first AfterScroll, and by then the cursor is already on
    // record 1.
    EXPECT_EQ(events.first(), "AfterOpen");
    EXPECT_EQ(events[1], "AfterScroll1");

    q->Close();
    EXPECT_FALSE(q->Active());
    // A closed query reports Eof, so a loop testing it simply ends, whereas an explicit move
    // raises an error.
    EXPECT_TRUE(q->Eof());
    EXPECT_THROW(q->Next(), Error);
}

TEST_F(QueryTest, EmptyResult)
{
    // The columns are known even without rows. Fields can be found and read as null, RecNo is 0,
    // and Next does nothing instead of failing.
    auto q = query("select 1 as a from dual where 1 = 0");
    q->Open();
    EXPECT_TRUE(q->IsEmpty());
    EXPECT_TRUE(q->Eof());
    EXPECT_TRUE(q->Bof());
    EXPECT_EQ(q->RecNo(), 0);
    EXPECT_TRUE(q->FieldByName("a").IsNull());
    EXPECT_EQ(q->FieldByName("a").AsString(), "");
    q->Next();
    EXPECT_TRUE(q->Eof());
}

TEST_F(QueryTest, FieldNamesWithoutCaseAndQuotedAliases)
{
    // The second plain_name gets the suffix _1, as field names have to be distinct. Lookups ignore
    // surrounding blanks and double quotes, and the matching without case covers accented letters
    // such as Ç and É.
    auto q = query("select 1 as \"Data Abate\", 2 as \"Preço Médio\", 3 as plain_name, 4 as plain_name, 5 as \"a@b[c\"");
    q->Open();
    // Only letters match without regard to case: '@' and '`', '[' and '{' differ as '@' and 'A' do not.
    EXPECT_EQ(q->FindField("a`b[c"), nullptr);
    // '[' is 0x5B and '{' is 0x7B. They differ in the same bit as upper and lower ASCII letters,
    // so folding every character by that bit would confuse them.
    EXPECT_EQ(q->FindField("a@b{c"), nullptr);
    EXPECT_EQ(q->FieldByName("A@B[C").AsInteger(), 5);
    EXPECT_EQ(q->FieldByName(" plain_name ").AsInteger(), 3);
    EXPECT_EQ(q->FieldByName("data abate").AsInteger(), 1);
    // The lookup ignores case, but the field keeps its name as the statement wrote it.
    EXPECT_EQ(q->FieldByName("DATA ABATE").FieldName, "Data Abate");
    EXPECT_EQ(q->FieldByName("PREÇO MÉDIO").AsInteger(), 2);
    EXPECT_EQ(q->FieldByName("\"Data Abate\"").AsInteger(), 1);
    EXPECT_EQ(q->FieldByName("PLAIN_NAME").AsInteger(), 3);
    EXPECT_EQ(q->FieldByName("plain_name_1").AsInteger(), 4);
    EXPECT_EQ(q->FindField("nothing"), nullptr);
    // FindField answers an unknown name with null; FieldByName raises an error carrying the name.
    try {
        q->FieldByName("nothing");
        FAIL();
    } catch (const Error &e) {
        EXPECT_EQ(e.Message(), "Field 'nothing' not found");
    }
}

TEST_F(QueryTest, FieldTypesFromTheResult)
{
    exec("CREATE TABLE ty (n9 numeric(9,0), n18 numeric(15,0), n2 numeric(12,2), nu numeric, i2 smallint, i4 int, "
         "i8 bigint, f float8, t text, v varchar(30), c char(3), d date, ts timestamp(0), tm time, b boolean, "
         "by bytea, j json)");
    exec("INSERT INTO ty VALUES (123456789, 123456789012345, 1234.56, 0.125, 7, 8, 9000000000, 1.5, 'texto', "
         "'vê', 'ab', '2024-02-29', '2024-05-17 10:20:30', '23:59:58', true, '\\x00ff41', '{\"a\":1}')");
    auto q = query("select * from ty");
    q->Open();
    struct Case {
        const char *name;
        FieldType type;
        QVariant value;
    };
    // A numeric without decimals becomes an integer type chosen by its precision: 9 digits give
    // Integer, 15 give LargeInt. With decimals, or without a declared precision, it is Numeric.
    // char(3) comes back padded, so 'ab' reads as "ab ". The byte array states its length because
    // its first byte is zero.
    const Case cases[] = {
        {"n9", FieldType::Integer, 123456789},
        {"n18", FieldType::LargeInt, qint64(123456789012345)},
        {"n2", FieldType::Numeric, 1234.56},
        {"nu", FieldType::Numeric, 0.125},
        {"i2", FieldType::Integer, 7},
        {"i4", FieldType::Integer, 8},
        {"i8", FieldType::LargeInt, qint64(9000000000)},
        {"f", FieldType::Float, 1.5},
        {"t", FieldType::String, QString("texto")},
        {"v", FieldType::String, QString("vê")},
        {"c", FieldType::String, QString("ab ")},
        {"d", FieldType::Date, QDate(2024, 2, 29)},
        {"ts", FieldType::DateTime, QDateTime(QDate(2024, 5, 17), QTime(10, 20, 30))},
        {"tm", FieldType::Time, QTime(23, 59, 58)},
        {"b", FieldType::Boolean, true},
        {"by", FieldType::Blob, QByteArray("\x00\xff\x41", 3)},
        {"j", FieldType::String, QString("{\"a\":1}")},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        const Field &f = q->FieldByName(c.name);
        EXPECT_EQ(int(f.DataType), int(c.type));
        EXPECT_EQ(f.Value(), c.value);
    }
    EXPECT_EQ(q->FieldByName("v").Size, 30);
    EXPECT_EQ(q->FieldByName("n2").Scale, 2);
    EXPECT_EQ(q->FieldByName("n2").AsString(), "1234,56");
    EXPECT_EQ(q->FieldByName("d").AsString(), "29/02/2024");
    EXPECT_EQ(q->FieldByName("ts").AsString(), "17/05/2024 10:20:30");
    // Reading a fraction as an integer rounds it: 1234.56 gives 1235.
    EXPECT_EQ(q->FieldByName("n2").AsInteger(), 1235);
    EXPECT_DOUBLE_EQ(q->FieldByName("n9").AsFloat(), 123456789.0);
}

TEST_F(QueryTest, NullsReadAsEmptyText)
{
    auto q = query("select cast(null as varchar(10)) s, cast(null as numeric) n, cast(null as date) d");
    q->Open();
    for (int i = 0; i < q->FieldCount(); ++i) {
        EXPECT_TRUE(q->Fields(i).IsNull());
        EXPECT_EQ(q->Fields(i).AsString(), "");
        EXPECT_EQ(q->Fields(i).DisplayText(), "");
    }
    // A null number reads as 0 and a null date as an invalid one, so IsNull is needed to tell a
    // null from a real zero.
    EXPECT_EQ(q->FieldByName("n").AsInteger(), 0);
    EXPECT_EQ(q->FieldByName("n").AsFloat(), 0.0);
    EXPECT_FALSE(q->FieldByName("d").AsDateTime().isValid());
}

TEST_F(QueryTest, ParametersByNameAndNumber)
{
    // A parameter may be named by a digit, and ":1" is looked up as "1". Names match without
    // regard to case, as "nome" and "VALOR" show.
    auto q = query("select cast(:Nome as text) || '-' || cast(:1 as text) as r, :valor + 1 as v, :dia as d");
    // The parameters exist as soon as the text is set, so they can be filled before Open.
    EXPECT_EQ(q->GetParams().Count(), 4);
    q->ParamByName("nome").SetAsString("abc");
    q->ParamByName("1").SetAsInteger(7);
    q->ParamByName("VALOR").SetAsFloat(1.25);
    q->ParamByName("dia").SetAsDate(QDate(2024, 1, 31));
    q->Open();
    EXPECT_EQ(q->FieldByName("r").AsString(), "abc-7");
    EXPECT_DOUBLE_EQ(q->FieldByName("v").AsFloat(), 2.25);
    EXPECT_EQ(q->FieldByName("d").AsDate(), QDate(2024, 1, 31));
    EXPECT_THROW(q->ParamByName("absent"), Error);
}

// Brazil's clocks went forward at midnight until 2019: those days have no local
// 00:00. A date column must still read as its own day, valid, at 00:00.
TEST_F(QueryTest, DatesOfDaysWithoutALocalMidnightReadWhole)
{
    // The value and whether it was set are kept apart, because an unset TZ and an empty one mean
    // different things.
    const QByteArray oldTz = qgetenv("TZ");
    const bool hadTz = qEnvironmentVariableIsSet("TZ");
    qputenv("TZ", "America/Sao_Paulo");
    // The C library reads TZ again at this call; changing the variable alone may have no effect.
    tzset();
    // The destructor puts the zone back even when an ASSERT below leaves the test early. Otherwise
    // later tests would run in São Paulo time.
    struct Restore {
        QByteArray tz;
        bool had;
        ~Restore()
        {
            if (had)
                qputenv("TZ", tz);
            else
                qunsetenv("TZ");
            tzset();
        }
    } restore{oldTz, hadTz};

    // On the first two days the clock jumps from 00:00 to 01:00. The third is the day after such a
    // change and serves as the ordinary case.
    const struct {
        QDate day;
        bool midnightExists;
    } cases[] = {{QDate(2018, 11, 4), false}, {QDate(2017, 10, 15), false}, {QDate(2018, 11, 5), true}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.day.toString(Qt::ISODate).toStdString());
        auto q = query("select cast(:dia as date) d");
        q->ParamByName("dia").SetAsDate(c.day);
        q->Open();
        const Field &f = q->FieldByName("d");
        const QString text = c.day.toString("dd/MM/yyyy");
        EXPECT_EQ(f.AsDate(), c.day);
        EXPECT_EQ(f.AsString(), text);
        const QDateTime dt = f.AsDateTime();
        // The checks on dt mean nothing if it is invalid, so the test stops here.
        ASSERT_TRUE(dt.isValid());
        EXPECT_EQ(dt.date(), c.day);
        // QDateTime compares moments, not clock readings. On 4 November 2018 dt can therefore read
        // 00:00 and still equal startOfDay() below, which reads 01:00 in local time: both are
        // 03:00 UTC.
        EXPECT_EQ(dt.time(), QTime(0, 0));
        // Midnight is left out of the text, so the date alone is expected here; the explicit
        // format below does show 00:00.
        EXPECT_EQ(DateTimeToStr(dt), text);
        EXPECT_EQ(FormatDateTime("dd/mm/yyyy hh:nn", dt), text + " 00:00");
        // The day's first moment; on an ordinary day exactly the local midnight as before.
        EXPECT_EQ(dt, c.day.startOfDay());
        if (c.midnightExists) {
            EXPECT_EQ(dt, QDateTime(c.day, QTime(0, 0)));
        }
        // As a number, a date is the count of days since 30 December 1899: 4 November 2018 gives
        // 43408.
        EXPECT_DOUBLE_EQ(f.AsFloat(), double(QDate(1899, 12, 30).daysTo(c.day)));
        EXPECT_EQ(q->ParamByName("dia").AsDateTime(), dt);
    }
}

TEST_F(QueryTest, ColonsCommentsAndStrings)
{
    // Outside quotes "::" is a literal colon; inside quotes and comments nothing
    // is a parameter and the text goes as written.
    auto q = query("select 'a:b' as s, '::' as two, (array[1,2,3])[2::3] as sl, \"x:y\" as q2, "
                   "to_char(cast('2024-01-02 10:11:12' as timestamp), 'HH24:MI') as t /* :hidden */ -- :also\n"
                   "from (select 1 as \"x:y\") z where :p = 1 and $$:dollar$$ = ':dollar'");
    // Of all the colons in the statement, :p alone stands outside quotes and comments. The ASSERT
    // guards the access to element 0 that follows.
    ASSERT_EQ(q->GetParams().Count(), 1);
    EXPECT_EQ(q->GetParams()[0].Name, "p");
    q->ParamByName("p").SetAsInteger(1);
    q->Open();
    // The row appears when p is 1 and the dollar-quoted text equals ':dollar', so it also shows
    // that this text reached the server unchanged.
    EXPECT_EQ(q->RecordCount(), 1);
    EXPECT_EQ(q->FieldByName("s").AsString(), "a:b");
    EXPECT_EQ(q->FieldByName("two").AsString(), "::");
    // The doubled colon is sent as one, so [2::3] becomes the slice [2:3], the second and third
    // elements.
    EXPECT_EQ(q->FieldByName("sl").AsString(), "{2,3}");
    EXPECT_EQ(q->FieldByName("t").AsString(), "10:11");
    EXPECT_EQ(q->FieldByName("q2").AsInteger(), 1);

    // An escaped quote does not end the literal early.
    auto c = query("select 'it''s :not' as a, E'\\' :x' as b");
    // Both ways of escaping count: a doubled quote, and a backslash before the quote in an E''
    // string. Ending either literal early would turn :not or :x into a parameter.
    ASSERT_EQ(c->GetParams().Count(), 0);
    c->Open();
    EXPECT_EQ(c->FieldByName("a").AsString(), "it's :not");
    EXPECT_EQ(c->FieldByName("b").AsString(), "' :x");
}

TEST_F(QueryTest, EmptyTextIsBoundAsNull)
{
    exec("CREATE TABLE e (id int, s varchar(10))");
    auto ins = query("insert into e values (:id, :s)");
    ins->ParamByName("id").SetAsInteger(1);
    ins->ParamByName("s").SetAsString("");
    ins->ExecSQL();
    EXPECT_EQ(ins->RowsAffected(), 1);
    EXPECT_EQ(scalar("select count(*) from e where s is null"), "1");

    // A null never equals a null in SQL, so comparing s = :s directly would miss the row.
    // Replacing both sides with the same word makes them match.
    auto sel = query("select count(*) as n from e where coalesce(s, 'nulo') = coalesce(:s, 'nulo')");
    sel->ParamByName("s").SetAsString("");
    sel->Open();
    EXPECT_EQ(sel->Fields(0).AsInteger(), 1);
}

TEST_F(QueryTest, TypedValuesRoundTrip)
{
    exec("CREATE TABLE v (n numeric(14,4), d date, ts timestamp(3), b bytea, t text, i bigint, ok boolean)");
    auto ins = query("insert into v values (:n, :d, :ts, :b, :t, :i, :ok)");
    // The length is given because the data starts with a zero byte. The quote and the backslash
    // are characters that matter inside SQL literals.
    const QByteArray bytes("\x00\x01\x02'\\", 5);
    ins->ParamByName("n").SetAsFloat(-1234.5678);
    ins->ParamByName("d").SetAsDate(QDate(1999, 12, 31));
    ins->ParamByName("ts").SetAsDateTime(QDateTime(QDate(2024, 5, 17), QTime(23, 59, 58, 123)));
    ins->ParamByName("b").SetAsBytes(bytes);
    // The text is bound as a value and never becomes part of the statement, so its quote and
    // semicolon come back as plain characters.
    ins->ParamByName("t").SetAsString("O'Brien; DROP TABLE v; --");
    // The number is beyond 32 bits, so a narrower type on the way would change it.
    ins->ParamByName("i").SetAsInteger(9000000000LL);
    ins->ParamByName("ok").SetAsBoolean(true);
    ins->ExecSQL();
    auto sel = query("select * from v");
    sel->Open();
    EXPECT_DOUBLE_EQ(sel->FieldByName("n").AsFloat(), -1234.5678);
    EXPECT_EQ(sel->FieldByName("d").AsDate(), QDate(1999, 12, 31));
    EXPECT_EQ(sel->FieldByName("ts").AsDateTime(), QDateTime(QDate(2024, 5, 17), QTime(23, 59, 58, 123)));
    EXPECT_EQ(sel->FieldByName("b").AsBytes(), bytes);
    EXPECT_EQ(sel->FieldByName("t").AsString(), "O'Brien; DROP TABLE v; --");
    EXPECT_EQ(sel->FieldByName("i").AsInteger(), 9000000000LL);
    EXPECT_TRUE(sel->FieldByName("ok").AsBoolean());

    // A null with a declared type keeps its type, so IS NULL can stand alone.
    auto n = query("select 1 as a where :x is null");
    n->ParamByName("x").DataType = FieldType::Integer;
    n->Open();
    EXPECT_EQ(n->RecordCount(), 1);
}

TEST_F(QueryTest, ChangingSqlClosesAndKeepsParameterValues)
{
    auto q = query("select cast(:a as int) as a, cast(:b as int) as b");
    q->ParamByName("a").SetAsInteger(1);
    q->ParamByName("b").SetAsInteger(2);
    q->Open();
    Param &a = q->ParamByName("a");
    // Changing the text closes the query and reads its parameters again. The second :a is the same
    // parameter, and the Param object keeps its address, so references held by callers stay
    // usable.
    q->SQL.Add("union all select cast(:a as int) + 10, 0");
    EXPECT_FALSE(q->Active());
    EXPECT_EQ(&q->ParamByName("a"), &a);
    EXPECT_EQ(q->ParamByName("a").AsInteger(), 1);
    q->SQL.SetText("select cast(:a as int) as a");
    // b is gone from the list while the text does not mention it, but its value is remembered for
    // when the name returns.
    EXPECT_EQ(q->GetParams().Count(), 1);
    q->SQL.SetText("select cast(:a as int) as a, cast(:b as int) as b");
    EXPECT_EQ(q->ParamByName("b").AsInteger(), 2);   // came back with its value
    q->Open();
    EXPECT_EQ(q->FieldByName("b").AsInteger(), 2);

    // Lines are rewritten one by one; one notification for a batch.
    int closes = 0;
    // The query is open at this point, so closing it is what the counter sees.
    q->AfterClose = [&](Query &) { ++closes; };
    q->SQL.BeginUpdate();
    q->SQL.Clear();
    q->SQL.Add("select 5 as five");
    q->SQL.Add("from dual");
    q->SQL.EndUpdate();
    EXPECT_EQ(closes, 1);
    EXPECT_EQ(q->SQL.Count(), 2);
    EXPECT_EQ(q->SQL[1], "from dual");
    q->Open();
    EXPECT_EQ(q->FieldByName("five").AsInteger(), 5);
}

TEST_F(QueryTest, FieldDefinitionsSurviveReopen)
{
    auto q = query("select 1.5 as valor");
    q->Open();
    // Fields are matched by name when the query opens again and the same objects are reused. That
    // keeps pointers to them valid and preserves the format and label set here.
    Field *f = &q->FieldByName("VALOR");
    f->DisplayFormat = "#,0.00";
    f->DisplayLabel = "Valor";
    q->SQL.SetText("select 2.5 as valor, 1 as outro");
    q->Open();
    EXPECT_EQ(&q->FieldByName("valor"), f);
    EXPECT_EQ(f->DisplayText(), "2,50");
    EXPECT_EQ(f->DisplayLabel, "Valor");
    EXPECT_EQ(f->Index, 0);

    // A field whose column left the statement can no longer reach any row.
    Field *outro = &q->FieldByName("outro");
    q->SQL.SetText("select 3.5 as valor");
    q->Open();
    EXPECT_EQ(q->FindField("outro"), nullptr);
    EXPECT_TRUE(outro->Value().isNull());
    EXPECT_THROW(outro->SetAsInteger(1), Error);
    // The statement now has a single line, so index 5 is out of range.
    EXPECT_THROW(q->SQL.Set(5, "x"), Error);
}

TEST_F(QueryTest, RefreshRereadsAndKeepsThePosition)
{
    exec("CREATE TABLE r (id int)");
    exec("INSERT INTO r VALUES (1), (2), (3)");
    auto q = query("select id from r order by id");
    // Keeps posted edits pending in the buffer, which the refused Refresh at the end depends on.
    q->CachedUpdates = true;
    q->Open();
    q->SetRecNo(2);
    exec("INSERT INTO r VALUES (0)");
    q->Refresh();
    EXPECT_EQ(q->RecordCount(), 4);
    // The position is kept by record number, not by row. With 0 now sorted first, record 2 holds
    // id 1, where it held id 2 before.
    EXPECT_EQ(q->RecNo(), 2);
    EXPECT_EQ(q->FieldByName("id").AsInteger(), 1);

    // Re-reading would drop changes not yet saved.
    q->Edit();
    q->FieldByName("id").SetAsInteger(10);
    q->Post();
    // The refusal comes before anything is discarded, so the pending value 10 is still there
    // afterwards.
    EXPECT_THROW(q->Refresh(), Error);
    EXPECT_EQ(q->FieldByName("id").AsInteger(), 10);
}

TEST_F(QueryTest, ExecSqlAndErrors)
{
    exec("CREATE TABLE x (id int primary key)");
    auto q = query("insert into x select g from generate_series(1, 3) g");
    q->ExecSQL();
    EXPECT_EQ(q->RowsAffected(), 3);
    // The same query object runs a new statement. Rows 2 and 3 are above the limit of 1, so two
    // rows are affected.
    q->SQL.SetText("update x set id = id + 10 where id > :lim");
    q->ParamByName("lim").SetAsInteger(1);
    q->ExecSQL();
    EXPECT_EQ(q->RowsAffected(), 2);
    q->SQL.SetText("select * from nowhere");
    // An error from the server reaches the caller of Open, and the query stays closed.
    EXPECT_THROW(q->Open(), DatabaseError);
    EXPECT_FALSE(q->Active());
}

// A statement run again on a connection is kept prepared; what it reads must
// still follow its tables, its parameters' types and the connection it runs on.
TEST_F(QueryTest, StatementsRunAgainStayPreparedAndFollowTheirTables)
{
    exec("CREATE TABLE t (id int, nome text)");
    exec("INSERT INTO t VALUES (1, 'um'), (2, 'dois')");
    // The server view lists the prepared statements of the current session, so this query has to
    // run on the same connection as the statements it counts.
    auto preparados = query("select count(*) from pg_prepared_statements where name like 'orvik%'");
    // Closing and opening runs the statement again, so the counting query becomes a prepared one
    // too from its second run.
    auto contar = [&] {
        preparados->Close();
        preparados->Open();
        return preparados->Fields(0).AsInteger();
    };
    const qint64 antes = contar();
    auto q = query("select * from t order by id");
    auto reabre = [&] {
        q->Close();
        q->Open();
    };
    // The second run is the one that counts: a statement is kept prepared once it is repeated.
    reabre();
    reabre();
    EXPECT_EQ(contar(), antes + 2);   // this one and the count itself
    EXPECT_EQ(q->RecordCount(), 2);

    // A column added under it: read as the table now is.
    exec("ALTER TABLE t ADD COLUMN extra int DEFAULT 5");
    // PostgreSQL refuses to run a prepared statement whose result columns have changed. Outside a
    // transaction the query recovers by itself, and the caller sees the third column.
    reabre();
    ASSERT_EQ(q->FieldCount(), 3);
    EXPECT_EQ(q->FieldByName("extra").AsInteger(), 5);

    // Inside a transaction the change cannot be run around: it is reported, and the next run reads again.
    reabre();
    reabre();
    exec("ALTER TABLE t DROP COLUMN extra");
    // An error aborts the whole PostgreSQL transaction, so a retry inside it would fail as well.
    // The caller has to roll back before running the query again.
    database().StartTransaction();
    EXPECT_THROW(reabre(), DatabaseError);
    database().Rollback();
    reabre();
    EXPECT_EQ(q->FieldCount(), 2);

    // Statements dropped on the server are prepared again.
    reabre();
    // The server forgets its statements while the query may still count on having one, so the next
    // run must notice and prepare again.
    database().Execute("DEALLOCATE ALL");
    reabre();
    EXPECT_EQ(q->FieldByName("nome").AsString(), "um");

    // A new connection starts without them.
    database().Close();
    database().Open();
    // Two runs, so that the statement is also repeated on the new connection and not just sent
    // once.
    reabre();
    reabre();
    EXPECT_EQ(q->RecordCount(), 2);

    // Each set of parameter types is its own statement: an integer first does not fix the type.
    auto v = query("select :v as v");
    // Values of the same type follow each other to run a repeated statement, and then the type
    // changes. If the integer version were reused for 2.5 or "texto", the text read back would
    // differ or the run would fail.
    const std::pair<QVariant, QString> casos[] = {
        {1, "1"}, {2, "2"}, {2.5, "2,5"}, {2.5, "2,5"}, {"texto", "texto"}};
    for (const auto &[valor, lido] : casos) {
        v->Close();
        v->ParamByName("v").SetValue(valor);
        v->Open();
        EXPECT_EQ(v->Fields(0).AsString(), lido);
    }
}

} // namespace

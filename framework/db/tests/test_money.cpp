// Exact money: Currency arithmetic, NUMERIC values kept as read, exact text sent back.
#include "framework/db/Currency.h"
#include "framework/db/Database.h"
#include "framework/db/Errors.h"
#include "framework/db/Format.h"
#include "framework/db/Query.h"
#include "framework/db/UpdateSql.h"
#include "framework/testing/DbTest.h"
#include "QtPrint.h"

using namespace orvik;

namespace {

// Takes text with a decimal point. A literal that does not parse fails the test and is named in
// the message, but the run goes on with the value left in c.
Currency cur(const char *text)
{
    Currency c;
    EXPECT_TRUE(Currency::TryParse(QByteArrayView(text), &c)) << text;
    return c;
}

TEST(Currency, SumsAreExactAndProductsRoundToTheFourthDecimal)
{
    // The double sum is not 0.3; the currency sum is.
    EXPECT_NE(0.1 + 0.2, 0.3);
    EXPECT_EQ(cur("0.1") + cur("0.2"), cur("0.3"));
    EXPECT_EQ(Currency::FromDouble(0.1) + Currency::FromDouble(0.2), Currency::FromDouble(0.3));
    Currency total;
    for (int i = 0; i < 1000; ++i)
        total += cur("0.01");
    // A thousand additions of 0.01 give exactly 10, and Text drops the zeros after the point.
    EXPECT_EQ(total.Text(), "10");

    struct Case {
        const char *a;
        char op;
        const char *b;
        const char *result;
    };
    // Results keep four decimals and round to the nearest, so 2 / -3 gives -0.6667. The product
    // -0.00005 is a tie that goes to zero and prints without a minus. The largest amount is
    // 9223372036854775807 ten-thousandths, the top of a signed 64-bit integer.
    const Case cases[] = {
        {"1.0001", '*', "0.5", "0.5"},          // 0.50005: tie to even
        {"1.0003", '*', "0.5", "0.5002"},       // 0.50015: tie to even
        {"12.5", '*', "3", "37.5"},
        {"-0.0001", '*', "0.5", "0"},
        {"10", '/', "3", "3.3333"},
        {"-10", '/', "3", "-3.3333"},
        {"2", '/', "-3", "-0.6667"},
        {"922337203685477.5807", '-', "0.0001", "922337203685477.5806"},
        {"12345678901.23", '+', "0.77", "12345678902"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(std::string(c.a) + c.op + c.b);
        const Currency a = cur(c.a), b = cur(c.b);
        const Currency r = c.op == '*' ? a * b : c.op == '/' ? a / b : c.op == '+' ? a + b : a - b;
        EXPECT_EQ(r.Text(), c.result);
    }
    // One ten-thousandth above the largest amount raises an error instead of wrapping to a
    // negative value.
    EXPECT_THROW(cur("922337203685477.5807") + cur("0.0001"), Error);
    // A default-constructed Currency is zero, so this is a division by zero.
    EXPECT_THROW(cur("1") / Currency(), Error);
    Currency c;
    // Parsing accepts the point as decimal mark and not the comma of the plant's locale. The
    // second text is a whole number just beyond the range.
    EXPECT_FALSE(Currency::TryParse(QByteArrayView("1,5"), &c));
    EXPECT_FALSE(Currency::TryParse(QByteArrayView("922337203685478"), &c));
    EXPECT_EQ(cur("0.00005").Text(), "0");       // tie to even
    EXPECT_EQ(cur("0.00015").Text(), "0.0002");
    // Round treats ties differently from parsing and multiplying: 2.345 becomes 2.35, where
    // rounding to even would give 2.34.
    EXPECT_EQ(cur("2.345").Round(2).Text(), "2.35");    // on paper: half away from zero
    EXPECT_EQ(cur("-2.345").Round(2).Text(), "-2.35");
    EXPECT_EQ(cur("2.344").Round(2).Text(), "2.34");
}

TEST(Currency, TheFormattingRoutinesTakeExactValues)
{
    EXPECT_EQ(FormatFloat("##,###,##0.00", cur("12345678901.23")), "12.345.678.901,23");
    EXPECT_EQ(FormatFloat("#,##0.00", cur("0.005")), "0,01");
    EXPECT_EQ(FormatFloat("#,##0.00;(#,##0.00)", cur("-1234.5")), "(1.234,50)");
    // Twenty significant digits are more than a double can hold, so passing through one would
    // alter the last digits.
    EXPECT_EQ(FormatFloat("0.00", Decimal("1234567890123456.7891")), "1234567890123456,79");
    EXPECT_EQ(FormatFloat("0.0000", Decimal("0.00005")), "0,0001");
    EXPECT_EQ(FloatToStr(cur("-0.3")), "-0,3");
    EXPECT_EQ(FloatToStr(Decimal("100.500")), "100,5");
    // A currency in a QVariant reads as a double where one is expected.
    EXPECT_DOUBLE_EQ(QVariant::fromValue(cur("2.5")).toDouble(), 2.5);
}

// Row 1 holds amounts that would suffer in a double or exceed the Currency range; rows 2 and 3
// hold 0.1 and 0.2, whose double sum is not 0.3.
class MoneyTest : public orvik::testing::DbTest {
protected:
    void SetUp() override
    {
        DbTest::SetUp();
        exec("CREATE TABLE lancamento (id int primary key, valor numeric(15,2), saldo numeric(20,4), historico varchar(20))");
        exec("INSERT INTO lancamento VALUES (1, 12345678901.23, 1234567890123456.7891, 'a'), (2, 0.1, 0, 'b'), "
             "(3, 0.2, 0, 'c')");
        database();
        q.SQL.SetText("select id, valor, saldo, historico from lancamento order by id");
        q.CachedUpdates = true;
        q.UpdateObject = &upd;
        upd.ModifySQL.SetText("update lancamento set valor = :VALOR, saldo = :SALDO, historico = :HISTORICO "
                              "where id = :OLD_ID");
        q.Open();
    }

    Query q;
    UpdateSql upd;
};

TEST_F(MoneyTest, NumericValuesReadBackDigitForDigit)
{
    Field &valor = q.FieldByName("VALOR");
    Field &saldo = q.FieldByName("SALDO");
    EXPECT_EQ(valor.AsString(), "12345678901,23");
    EXPECT_EQ(valor.AsCurrency().Text(), "12345678901.23");
    EXPECT_EQ(saldo.AsString(), "1234567890123456,7891");
    // The balance is above 922337203685477.5807, so the conversion raises an error rather than
    // cutting digits. AsString can still give the value in full.
    EXPECT_THROW(saldo.AsCurrency(), Error);   // beyond the currency range
    saldo.DisplayFormat = "##,###,##0.0000";
    EXPECT_EQ(saldo.DisplayText(), "1.234.567.890.123.456,7891");
    EXPECT_DOUBLE_EQ(valor.AsFloat(), 12345678901.23);   // AsFloat stays double

    // Changing another column writes the untouched values back exactly.
    q.Edit();
    q.FieldByName("HISTORICO").SetAsString("alterado");
    EXPECT_EQ(saldo.AsString(), "1234567890123456,7891");
    q.Post();
    q.ApplyUpdates();
    q.CommitUpdates();
    // The server builds this text itself, so the comparison does not depend on how the client
    // reads or formats numbers.
    EXPECT_EQ(scalar("select saldo || ' ' || valor from lancamento where id = 1"),
              "1234567890123456.7891 12345678901.23");

    // Written as currency, the exact text reaches the server.
    q.Edit();
    // This is the largest Currency, and it fits numeric(20,4).
    saldo.SetAsCurrency(cur("922337203685477.5807"));
    EXPECT_EQ(saldo.AsString(), "922337203685477,5807");
    q.Post();
    q.ApplyUpdates();
    EXPECT_EQ(scalar("select saldo from lancamento where id = 1"), "922337203685477.5807");
}

TEST_F(MoneyTest, ASumAsCurrencyIsExact)
{
    Currency total;
    double soma = 0;
    // Locate places the cursor on id 2 and the loop runs to the end, so the large amount in row 1
    // stays out of both sums.
    for (q.Locate("ID", 2); !q.Eof(); q.Next()) {
        total += q.FieldByName("VALOR").AsCurrency();
        soma += q.FieldByName("VALOR").AsFloat();
    }
    // The double sum is 0.30000000000000004, while the Currency total below matches 0.3 exactly.
    EXPECT_NE(soma, 0.3);
    EXPECT_EQ(total, cur("0.3"));

    // A currency parameter is sent as its exact text.
    Query p;
    p.SQL.SetText("select count(*) as n from lancamento where valor = :v");
    // The condition is an equality on a numeric column, so a value altered on its way would find
    // no row.
    p.ParamByName("v").SetAsCurrency(cur("12345678901.23"));
    p.Open();
    EXPECT_EQ(p.FieldByName("N").AsInteger(), 1);
}

} // namespace

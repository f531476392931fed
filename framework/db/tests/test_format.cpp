// Number and date formatting and parsing in the plant's locale, edit masks, and
// how fields show their values.
#include "framework/db/Database.h"
#include "framework/db/Errors.h"
#include "framework/db/Format.h"
#include "framework/db/Query.h"
#include "framework/testing/DbTest.h"
#include "QtPrint.h"

#include <QLocale>
#include <cmath>

using namespace orvik;

namespace {

// The process locale must not leak into the plant's formats.
class ForeignLocale : public ::testing::TestWithParam<QLocale::Language> {
protected:
    // Reads the default locale before replacing it. The order matters: a default-constructed
    // QLocale copies the current default, so reading it after setDefault would save the foreign
    // one.
    void SetUp() override
    {
        m_saved = QLocale();
        QLocale::setDefault(QLocale(GetParam()));
    }
    // setDefault acts on the whole process, so without this step the tests that run afterwards
    // would inherit the last foreign locale.
    void TearDown() override { QLocale::setDefault(m_saved); }

private:
    QLocale m_saved;
};

// The expected texts stay the same under every locale parameter. English would write 1,234.50, so
// a default locale leaking into the result shows up as swapped marks.
TEST_P(ForeignLocale, FormatFloatCases)
{
    // In a pattern the comma asks for grouping and the dot marks the decimals; the output uses the
    // opposite marks. Sections split by semicolons serve positive, negative and zero values. With
    // "#,0.00;(#,0.00)", -1234.5 takes the second section, which supplies its own parentheses, so
    // no minus is added. Halves round away from zero (-3.5 gives -4), and 1e20 leaves the pattern
    // aside for exponent form.
    struct Case {
        const char *format;
        double value;
        const char *expected;
    } cases[] = {
        {"##,###,##0.00", 1234567.891, "1.234.567,89"},
        {"##,###,##0.00", 0, "0,00"},
        {"##,###,##0.00", -1234.5, "-1.234,50"},
        {"##,###,##0.00", 0.5, "0,50"},
        {"#,0.00;(#,0.00)", -1234.5, "(1.234,50)"},
        {"#,0.00;(#,0.00)", 1234.5, "1.234,50"},
        {"#,0.00;-#,0.00", -0.001, "0,00"},              // rounds to zero: no minus sign
        {"##,###,##0.00%", 12.5, "12,50%"},              // "%" is a literal; no scaling
        {"#0.00;;  -    ", 0, "  -    "},                // empty negative section, zero section shown
        {"#0.00;;  -    ", -5, "-5,00"},                 // empty negative section: positive with a minus
        {"#,0.00;-#,0.00;", 0, "0,00"},                  // empty zero section: the positive one
        {"#,0.00;-#,0.00;'zero'", 0, "zero"},
        {"#,0.00;-#,0.00;''", 0, ""},                    // an empty text written as such
        {"0.000", 1.0005, "1,001"},
        {"0.00", 1.005, "1,01"},                         // as typed, not as stored in binary
        {"0.00", 2.675, "2,68"},
        {"0.00", -2.675, "-2,68"},
        {"#,##0", 1234.5, "1.235"},
        {"#,##0", 999999.5, "1.000.000"},
        {"#", 0, ""},
        {"#.##", 0.5, ",5"},
        {"0.0#", 1.2, "1,2"},
        {"0.0#", 1.234, "1,23"},
        {",#0.00##", 1234.56789, "1.234,5679"},
        {",#0.00##", 1234.5, "1.234,50"},
        {"'R$ '#,##0.00", 1234.5, "R$ 1.234,50"},
        {"\"kg\" 0", 5, "kg 5"},
        {"000", 7, "007"},
        {"0", -3.5, "-4"},
        {"#,0.0;-#,0.0", 12345678.25, "12.345.678,3"},
        {"0.00E+00", 1234.5, "1,23E+03"},
        {"0.0E-0", 0.00012, "1,2E-4"},
        {"#,##0.00", 1e20, "1E20"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(std::string(c.format) + " " + std::to_string(c.value));
        EXPECT_EQ(FormatFloat(c.format, c.value), QString::fromUtf8(c.expected));
    }
}

TEST_P(ForeignLocale, FloatToStrAndParsing)
{
    EXPECT_EQ(FloatToStr(1234.5), "1234,5");
    // The binary sum is 0.30000000000000004, so the text has to be cut to fewer digits than a
    // double can carry.
    EXPECT_EQ(FloatToStr(0.1 + 0.2), "0,3");
    EXPECT_EQ(FloatToStr(-2), "-2");
    EXPECT_EQ(FloatToStr(1e-7), "1E-7");

    // A dot counts as a thousands mark when three digits follow it, so "1.234" is 1234, while
    // "12.5" cannot be grouped and reads as 12.5. Surrounding blanks are dropped.
    struct Case {
        const char *text;
        double value;
    } good[] = {
        {"1.234,56", 1234.56}, {"1234,56", 1234.56}, {" -0,5 ", -0.5}, {"1.234", 1234},
        {"1.234.567", 1234567}, {"12.5", 12.5}, {"1,5E3", 1500}, {"+7", 7}, {",25", 0.25},
    };
    for (const Case &c : good) {
        SCOPED_TRACE(c.text);
        EXPECT_DOUBLE_EQ(StrToFloat(c.text), c.value);
    }
    // Several of these fail on shape alone: "1.23,4" has a group of two digits, "1,2.5" puts a dot
    // after the decimal comma, and "1E" has an exponent without digits.
    for (const char *bad : {"abc", "1,2,3", "1.23,4", "", "12a", "1.2.3", "1,2.5", "-", "1E"}) {
        SCOPED_TRACE(bad);
        double v = 0;
        EXPECT_FALSE(TryStrToFloat(bad, v));
    }
    // The throwing variant names the rejected text in its message. FAIL is reached when nothing
    // was thrown.
    try {
        StrToFloat("abc");
        FAIL();
    } catch (const Error &e) {
        EXPECT_EQ(e.Message(), "'abc' is not a valid floating point value");
    }
}

INSTANTIATE_TEST_SUITE_P(Locales, ForeignLocale, ::testing::Values(QLocale::English, QLocale::German, QLocale::Portuguese));

TEST(Format, DateTimeFormats)
{
    // One-digit month, minute and second make padded and unpadded tokens differ, and hour 14 tells
    // the 24-hour clock from the 12-hour one.
    const QDateTime t(QDate(2024, 5, 17), QTime(14, 5, 9, 45));
    // An am/pm or a/p marker changes hours written before it, so "hh:nn am/pm" turns 14 into 02.
    // Quoted text is copied as it stands, which keeps the letters of 'de' and "Dia" from being
    // read as tokens.
    struct Case {
        const char *format;
        const char *expected;
    } cases[] = {
        {"dd/mm/yyyy", "17/05/2024"},
        {"dd/mm/yyyy hh:nn:ss", "17/05/2024 14:05:09"},
        {"d/m/yy", "17/5/24"},
        {"hh:mm", "14:05"},                  // minutes right after the hour
        {"mmmm 'de' yyyy", "maio de 2024"},
        {"ddd dddd mmm", "sex sexta-feira mai"},
        {"hh:nn am/pm", "02:05 pm"},
        {"h:nn a/p", "2:05 p"},
        {"yyyymmdd", "20240517"},
        {"hh:nn:ss.zzz", "14:05:09.045"},
        {"c", "17/05/2024 14:05:09"},
        {"ddddd", "17/05/2024"},
        {"\"Dia\" d", "Dia 17"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.format);
        EXPECT_EQ(FormatDateTime(c.format, t), QString::fromUtf8(c.expected));
    }
    // A time of exactly midnight is left out of the text, so this gives the same result as the
    // date alone.
    EXPECT_EQ(DateTimeToStr(QDateTime(QDate(2024, 5, 7), QTime(0, 0))), "07/05/2024");
    EXPECT_EQ(DateToStr(QDate(2024, 5, 7)), "07/05/2024");
    // An invalid date-time formats as empty text and raises nothing.
    EXPECT_EQ(FormatDateTime("dd/mm/yyyy", QDateTime()), "");
}

TEST(Format, DateParsing)
{
    EXPECT_EQ(StrToDate("17/05/2024"), QDate(2024, 5, 17));
    // The day comes first, so this is 1 February, and the two-digit year 24 becomes 2024.
    EXPECT_EQ(StrToDate("1/2/24"), QDate(2024, 2, 1));
    EXPECT_EQ(StrToDate("17-05-2024"), QDate(2024, 5, 17));
    // A missing year is taken from today, so the expectation is computed at run time too.
    EXPECT_EQ(StrToDate("17/05"), QDate(QDate::currentDate().year(), 5, 17));
    // "31/02/2024" has the right shape but names no real day. The last text is refused because of
    // its time part, which StrToDateTime accepts.
    for (const char *bad : {"31/02/2024", "17/13/2024", "abc", "", "2024-05-17", "17/05/2024 10:00"}) {
        SCOPED_TRACE(bad);
        EXPECT_THROW(StrToDate(bad), Error);
        // Starting from a valid date makes an overwrite visible: a failed attempt must leave the
        // caller's variable as it was.
        QDate d(2000, 1, 1);
        EXPECT_FALSE(TryStrToDate(bad, d));
        EXPECT_EQ(d, QDate(2000, 1, 1));
    }
    QDate d;
    EXPECT_TRUE(TryStrToDate(" 17/05/2024 ", d));
    EXPECT_EQ(d, QDate(2024, 5, 17));
    EXPECT_EQ(StrToDateTime("17/05/2024 10:20"), QDateTime(QDate(2024, 5, 17), QTime(10, 20)));
    EXPECT_EQ(StrToDateTime("17/05/2024 10:20:30"), QDateTime(QDate(2024, 5, 17), QTime(10, 20, 30)));
    // The time part is optional and defaults to midnight; seconds are optional as well.
    EXPECT_EQ(StrToDateTime("17/05/2024"), QDateTime(QDate(2024, 5, 17), QTime(0, 0)));
    EXPECT_THROW(StrToDateTime("17/05/2024 25:00"), Error);
}

TEST(Format, EditMasks)
{
    // A mask has three parts: the pattern, whether the value holds the literals, and the blank
    // character. With 0 the value is bare and the literals are inserted; with 1 it already holds
    // them and they are not doubled. Positions without a character come out as spaces, so "79000"
    // ends in "-   ". A leading > raises letters to upper case, and a backslash makes the A after
    // it a literal.
    struct Case {
        const char *mask;
        const char *value;
        const char *expected;
    } cases[] = {
        {"999.999.999-99;0;_", "12345678901", "123.456.789-01"},
        {"!99/99/0000;1;_", "01/02/2024", "01/02/2024"},
        {"(99) 9999-9999;0;_", "6733334444", "(67) 3333-4444"},
        {"00000-000;0;_", "79000", "79000-   "},
        {">LL-0000;0;_", "ab1234", "AB-1234"},
        {"\\A-99;0;_", "12", "A-12"},
        {"99.999.999/9999-99;1;_", "12.345.678/0001-90", "12.345.678/0001-90"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.mask);
        EXPECT_EQ(FormatMaskText(c.mask, c.value), QString::fromUtf8(c.expected));
    }
}

class FieldTextTest : public orvik::testing::DbTest {};

TEST_F(FieldTextTest, DisplayAndEditTexts)
{
    database();
    Query q;
    q.SQL.SetText("select cast(1234.5 as numeric(12,2)) valor, cast(42 as int) qtd, date '2024-05-17' dia, "
                  "cast('12345678901' as varchar(11)) cpf, cast(-3 as numeric(12,2)) saldo from dual");
    q.MemoryOnly = true;   // typed values stay in the buffer
    q.Open();
    // Text gives the text for editing and DisplayText the one for showing. Text falls back to
    // DisplayFormat until EditFormat is set; from then on the two differ, "1234,50" against
    // "1.234,50".
    Field &valor = q.FieldByName("valor");
    EXPECT_EQ(valor.DisplayText(), "1234,5");
    valor.DisplayFormat = "##,###,##0.00";
    EXPECT_EQ(valor.DisplayText(), "1.234,50");
    EXPECT_EQ(valor.Text(), "1.234,50");
    valor.EditFormat = "0.00";
    EXPECT_EQ(valor.Text(), "1234,50");

    Field &qtd = q.FieldByName("qtd");
    qtd.DisplayFormat = "#,##0 'cab'";
    EXPECT_EQ(qtd.DisplayText(), "42 cab");

    Field &dia = q.FieldByName("dia");
    EXPECT_EQ(dia.DisplayText(), "17/05/2024");
    dia.DisplayFormat = "mmmm/yy";
    EXPECT_EQ(dia.DisplayText(), "maio/24");

    Field &cpf = q.FieldByName("cpf");
    // The 0 in the mask keeps its literals out of the value, so the dots and dash appear in
    // DisplayText while Text returns the bare digits.
    cpf.EditMask = "999.999.999-99;0;_";
    EXPECT_EQ(cpf.DisplayText(), "123.456.789-01");
    EXPECT_EQ(cpf.Text(), "12345678901");

    Field &saldo = q.FieldByName("saldo");
    saldo.DisplayFormat = "#,0.00;(#,0.00)";
    EXPECT_EQ(saldo.DisplayText(), "(3,00)");
    // The handler receives the text already formatted, here "(3,00)", and may change it in place.
    // It serves both kinds of text, so without the display test the "D " prefix would end up in
    // the edit text too.
    saldo.OnGetText = [](Field &f, QString &text, bool display) {
        if (display && f.AsFloat() < 0)
            text = "D " + text;
    };
    EXPECT_EQ(saldo.DisplayText(), "D (3,00)");
    EXPECT_EQ(saldo.Text(), "(3,00)");

    QString seen;
    q.Edit();
    // With a handler set, SetText hands over the raw text and leaves storing to it: "7,5" becomes
    // -7.5 because the handler negates the value.
    saldo.OnSetText = [&](Field &f, const QString &text) {
        seen = text;
        f.SetAsFloat(-StrToFloat(text));
    };
    saldo.SetText("7,5");
    EXPECT_EQ(seen, "7,5");
    EXPECT_DOUBLE_EQ(saldo.AsFloat(), -7.5);
    // Without a handler the text is parsed by the field's own type, and an impossible date raises
    // an error.
    dia.SetText("01/02/2023");
    EXPECT_EQ(dia.AsDate(), QDate(2023, 2, 1));
    EXPECT_THROW(dia.SetText("31/02/2023"), Error);
}

} // namespace

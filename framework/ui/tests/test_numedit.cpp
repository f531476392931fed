// The numeric edit: key filter, sign toggle, decimals, range check on leaving
// and the formatted text shown without the focus.
#include "ControlsTestSupport.h"

#include "framework/ui/NumEdit.h"

using namespace orvik;
using namespace orvik::testing;

namespace {

// One scenario: `start` is put into a focused edit, the caret is placed, and `keys` are pressed
// one by one before text and caret are compared.
struct Typing {
    const char *name;
    int decimals;
    QString start;
    int caret;          // -1: the whole text selected
    QString keys;       // "\b" is Backspace
    QString expected;
    int caretAfter;     // -1: not checked
};

TEST(NumEdit, KeyFilter)
{
    // With the decimals full, a digit typed inside them is inserted and the last one falls off; it
    // does not overwrite its neighbour. "1,23" with the caret before the 3 takes a 9 and becomes
    // "1,29". In "12,50" the comma moves the caret behind the existing one, then the 7 goes in
    // front of the 5 and the 0 drops out: "12,75", not "12,70". A sign toggle shifts the caret by
    // one, so it stays beside the same digit.
    const std::vector<Typing> cases = {
        {"third decimal at the end is refused", 2, "1,23", 4, "3", "1,23", 4},
        {"a digit inside a full decimal part replaces", 2, "1,23", 3, "9", "1,29", 4},
        {"backspace at the end of a full decimal part", 2, "1,23", 4, "\b", "1,2", 3},
        {"minus makes a positive value negative", 2, "12,00", 2, "-", "-12,00", 3},
        {"minus makes a negative value positive", 2, "-12,00", 3, "-", "12,00", 2},
        {"minus leaves zero alone", 2, "0,00", 1, "-", "0,00", 1},
        {"minus over the whole text replaces it", 2, "12,50", -1, "-", "-", -1},
        {"no decimal separator without decimals", 0, "12", 2, ",", "12", 2},
        {"a point is the decimal comma", 2, "12", 2, ".", "12,", 3},
        {"the separator cuts digits beyond the decimals", 2, "12345", 2, ",", "12,34", 3},
        {"a second separator jumps behind the first", 2, "12,50", 1, ",7", "12,75", 4},
        {"nothing goes in front of the minus sign", 2, "-5,00", 0, "3", "-5,00", 0},
        {"letters are refused", 2, "12", 2, "a+ ", "12", 2},
        {"digits are typed", 2, "", 0, "1234,5", "1234,5", 6},
    };
    for (const Typing &c : cases) {
        SCOPED_TRACE(c.name);
        Window w;
        auto *edit = w.add(new TNumEdit);
        edit->SetDecimals(c.decimals);
        w.showActive();
        focusOn(edit);
        // The text is set after the focus has arrived, because gaining the focus rewrites it to
        // the fixed decimals: "12" would already be "12,00" before the first key. The caret
        // follows, since setText moves it to the end.
        edit->setText(c.start);
        if (c.caret < 0)
            edit->selectAll();
        else
            edit->setCursorPosition(c.caret);
        for (QChar k : c.keys) {
            if (k == u'\b')
                QTest::keyClick(edit, Qt::Key_Backspace);
            else
                QTest::keyClicks(edit, QString(k));
        }
        EXPECT_EQ(edit->text(), c.expected);
        if (c.caretAfter >= 0) {
            EXPECT_EQ(edit->cursorPosition(), c.caretAfter);
        }
    }
}

TEST(NumEdit, ReadsTheDigitsOfItsText)
{
    // A point in an existing text is a thousands separator and is dropped, so "1.234,50" reads as
    // 1234.5, although a typed point becomes the decimal comma. A lone "-", which typing can leave
    // behind, counts as 0.
    const std::vector<std::pair<QString, double>> cases = {
        {"1a2b3,4x5", 123.45},
        {"-", 0},
        {"-12,50", -12.5},
        {"1.234,50", 1234.5},
        {"", 0},
        {"12,3,4", 12.34},    // the first comma is the separator, later ones are dropped
    };
    // No key is pressed here, so the key filter has no part in the result and letters can be
    // handed over.
    TNumEdit edit;
    for (const auto &[text, value] : cases) {
        SCOPED_TRACE(text.toStdString());
        edit.setText(text);
        EXPECT_DOUBLE_EQ(edit.Value(), value);
    }
}

TEST(NumEdit, EditsPlainAndShowsFormatted)
{
    // `editText` is what text() holds, `shown` what PaintedText() returns. The separator flag
    // affects the second alone.
    struct Case {
        int decimals;
        bool separator;
        double value;
        QString editText, shown;
    };
    const std::vector<Case> cases = {
        {2, true, 1234.5, "1234,50", "1.234,50"},
        {2, false, 1234.5, "1234,50", "1234,50"},
        {3, true, -1234567.891, "-1234567,891", "-1.234.567,891"},
        {0, true, 15000, "15000", "15.000"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.editText.toStdString());
        TNumEdit edit;
        edit.SetDecimals(c.decimals);
        edit.SetShowSeparator(c.separator);
        edit.SetValue(c.value);
        EXPECT_EQ(edit.text(), c.editText);
        EXPECT_EQ(edit.PaintedText(), c.shown);
        EXPECT_DOUBLE_EQ(edit.Value(), c.value);
    }
    // Changing the decimals rewrites the text from the value.
    TNumEdit edit;
    // No decimals were chosen before this value, so the later change to 4 has to pad it: 2.5
    // becomes "2,5000".
    edit.SetValue(2.5);
    edit.SetDecimals(4);
    EXPECT_EQ(edit.text(), "2,5000");
    EXPECT_TRUE(edit.Alignment() & Qt::AlignRight);
}

TEST(NumEdit, FocusSelectsTheWholeFixedText)
{
    Window w;
    auto *edit = w.add(new TNumEdit);
    auto *other = w.add(new TNumEdit);
    w.showActive();
    // The focus starts on the other edit, so that focusing `edit` below is a real change and runs
    // its focus logic.
    focusOn(other);
    // Without the focus the short text may stand; the missing decimal is added on entry, giving
    // "7,50".
    edit->setText("7,5");
    focusOn(edit);
    EXPECT_EQ(edit->text(), "7,50");
    EXPECT_EQ(edit->selectedText(), "7,50");

    // The click that brings the focus selects all; the next one places the caret.
    focusOn(other);
    // The text is right-aligned, so a point 8 pixels from the right edge lies at its end.
    QTest::mouseClick(edit, Qt::LeftButton, {}, QPoint(edit->width() - 8, edit->height() / 2));
    EXPECT_TRUE(edit->hasFocus());
    EXPECT_EQ(edit->selectedText(), "7,50");
    QTest::mouseClick(edit, Qt::LeftButton, {}, QPoint(edit->width() - 8, edit->height() / 2));
    EXPECT_FALSE(edit->hasSelectedText());
}

TEST(NumEdit, AValueOutOfRangeKeepsTheFocus)
{
    struct Case {
        double min, max, value;
        bool leaves;
    };
    // Both limits belong to the range: 10 and 1 may leave, 11 and 0.5 may not.
    const std::vector<Case> cases = {
        {1, 10, 11, false},
        {1, 10, 0.5, false},
        {1, 10, 10, true},
        {1, 10, 1, true},
        {0, 0, 99999, true},   // both limits 0: no range
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.value);
        Window w;
        auto *edit = w.add(new TNumEdit);
        auto *other = w.add(new TNumEdit);
        edit->SetMinValue(c.min);
        edit->SetMaxValue(c.max);
        int outOfRange = 0, exits = 0;
        edit->OnOutOfRange = [&](QObject *) { ++outOfRange; };
        edit->OnExit = [&](QObject *) { ++exits; };
        w.showActive();
        focusOn(edit);
        // SetValue takes a value outside the range without complaint; the check comes with the Tab
        // below.
        edit->SetValue(c.value);
        tabFrom(edit);
        EXPECT_EQ(other->hasFocus(), c.leaves);
        EXPECT_EQ(edit->hasFocus(), !c.leaves);
        // The two handlers exclude each other: a refused value reports itself once and OnExit does
        // not run, an accepted one runs only OnExit.
        EXPECT_EQ(outOfRange, c.leaves ? 0 : 1);
        EXPECT_EQ(exits, c.leaves ? 1 : 0);
        if (!c.leaves) {
            // After a refusal the whole text is selected again, so the next digit typed replaces
            // the wrong value.
            EXPECT_EQ(edit->selectedText(), edit->text());
        }
    }
}

class DBNumEditTest : public ProductsTest {};

TEST_F(DBNumEditTest, EditsANumericField)
{
    Window w;
    auto *preco = bound(w, new TDBNumEdit, "PRECO");
    auto *other = w.add(new QLineEdit);
    w.showActive();

    EXPECT_EQ(preco->PaintedText(), "1.234,50");
    focusOn(preco);
    EXPECT_EQ(preco->text(), "1234,50");
    // Drops the selection made on entry. With the whole text selected, the minus would replace it
    // with "-" instead of toggling the sign.
    preco->end(false);
    QTest::keyClicks(preco, "-");                   // the sign toggles: an edit of the record
    EXPECT_EQ(products.State(), DataSetState::Edit);
    tabFrom(preco);
    EXPECT_TRUE(other->hasFocus());
    EXPECT_DOUBLE_EQ(field("PRECO").AsFloat(), -1234.5);
    EXPECT_EQ(preco->PaintedText(), "-1.234,50");

    // Null shows empty and stays null when nothing is typed.
    products.Post();
    products.Last();
    EXPECT_EQ(preco->PaintedText(), "");
    focusOn(preco);
    // Passing through the field without typing must not write a 0 in place of the null, nor put
    // the dataset into edit state.
    tabFrom(preco);
    EXPECT_TRUE(field("PRECO").IsNull());
    EXPECT_EQ(products.State(), DataSetState::Browse);
    focusOn(preco);
    QTest::keyClicks(preco, "42");
    tabFrom(preco);
    EXPECT_DOUBLE_EQ(field("PRECO").AsFloat(), 42);

    // Read-only: nothing typed reaches the record.
    products.Post();
    // The read-only switch comes after the Post, so the Browse state checked at the end shows that
    // the keys started no new edit.
    preco->setReadOnly(true);
    focusOn(preco);
    QTest::keyClicks(preco, "-7");
    tabFrom(preco);
    EXPECT_DOUBLE_EQ(field("PRECO").AsFloat(), 42);
    EXPECT_EQ(products.State(), DataSetState::Browse);
}

} // namespace

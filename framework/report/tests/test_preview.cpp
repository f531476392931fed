// The preview window: its controls, page navigation, the page-number edit
// and its keys, zoom, printing from it, and errors while producing the pages.
#include "MemoryData.h"

#include "framework/db/Errors.h"
#include "framework/report/Report.h"
#include "framework/report/ReportPages.h"
#include "framework/report/U_Preview.h"
#include "framework/ui/Messages.h"
#include "framework/ui/Modal.h"

#include <QAction>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QScrollBar>
#include <QTest>
#include <QToolButton>
#include <gtest/gtest.h>

using namespace orvik;
using namespace orvik::report;
using namespace orvik::report::testing;

namespace {

// The 150 rows, each 5 high, need 750 in all. They make three pages as long as a page holds at
// least 50 rows and fewer than 75. The navigation test relies on that count, so a change of row
// number, row height or footer height must keep within those bounds.
struct ThreePages {
    // Declared before the report that points to it, so the data is still there while the report is
    // destroyed.
    MemoryData data{{{"N", FieldType::Integer}}};
    Report report{QStringLiteral("Listagem")};
    ThreePages()
    {
        for (int i = 1; i <= 150; ++i)
            data.Append({i});
        report.SetDataSet(&data);
        report.Detail(5).Text(0, 0, 30, QStringLiteral("N"));
        report.PageFooter(6).SysData(0, 0, 60, SysDataKind::PageNofM);
    }
};

} // namespace

TEST(Preview, ControlsCarryTheirMemberNamesAndTexts)
{
    TF_Preview p;
    const std::vector<std::pair<QObject *, const char *>> named = {
        {p.ppViewer1, "ppViewer1"},       {p.L_Status, "L_Status"},         {p.B_Sair, "B_Sair"},
        {p.B_Imprime, "B_Imprime"},       {p.SpeedButton1, "SpeedButton1"}, {p.SpeedButton2, "SpeedButton2"},
        {p.SpeedButton3, "SpeedButton3"}, {p.SpeedButton4, "SpeedButton4"}, {p.SpeedButton5, "SpeedButton5"},
        {p.SpeedButton6, "SpeedButton6"}, {p.NumEdit1, "NumEdit1"},         {p.AdrockComboBox1, "AdrockComboBox1"},
        {p.PopupMenu1, "PopupMenu1"}};
    // The object name is compared with the spelling of the member itself; renaming a member means
    // changing both sides of its pair.
    for (const auto &[object, name] : named)
        EXPECT_EQ(object->objectName(), QString::fromLatin1(name));
    EXPECT_EQ(p.windowTitle(), QStringLiteral("Visualização"));
    EXPECT_EQ(p.B_Imprime->toolTip(), QStringLiteral("Imprimir o relatório"));
    EXPECT_EQ(p.SpeedButton6->toolTip(), QStringLiteral("Última página"));
    QStringList zooms;
    for (int i = 0; i < p.AdrockComboBox1->count(); ++i)
        zooms << p.AdrockComboBox1->itemText(i);
    EXPECT_EQ(zooms, (QStringList{"Largura da Página", "Página Inteira", "Tamanho Normal", "10%", "25%", "50%", "75%",
                                  "100%", "150%"}));
    QStringList menu;
    // The shortcut is turned into Qt's portable text, "Ctrl+P", which does not vary with the
    // platform or the language.
    for (QAction *a : p.PopupMenu1->actions())
        menu << a->text() + "|" + a->shortcut().toString();
    EXPECT_EQ(menu, (QStringList{"Imprime|Ctrl+P", "Ir para página ...|Ctrl+G", "Zoom|Ctrl+Z", "Sair|Esc"}));
}

TEST(Preview, NavigatesPagesThroughButtonsTheEditAndItsKeys)
{
    ThreePages fixture;
    ModalScript script;
    // A failed ASSERT inside the hook leaves the hook and not the test. The flag is set after the
    // hook's last check, so the test below can tell a complete run from one cut short.
    bool checked = false;
    // The checks have to run in here, because Execute does not return while the modal preview is
    // open. The cast to a reference throws if some other dialog turns up.
    script.then([&](QDialog &d) {
        auto &p = dynamic_cast<TF_Preview &>(d);
        ReportViewer &v = *p.ppViewer1;
        ASSERT_TRUE(p.IsExecuted());
        ASSERT_EQ(v.PageCount(), 3);
        EXPECT_EQ(p.NumEdit1->text(), "1");
        EXPECT_EQ(p.L_Status->text(), "Página 1 de 3");
        EXPECT_EQ(p.AdrockComboBox1->currentText(), "Largura da Página");

        p.SpeedButton5->click();
        EXPECT_EQ(v.PageNo(), 2);
        EXPECT_EQ(p.NumEdit1->text(), "2");
        EXPECT_EQ(p.L_Status->text(), "Página 2 de 3");
        p.SpeedButton6->click();
        EXPECT_EQ(v.PageNo(), 3);
        p.SpeedButton5->click();
        EXPECT_EQ(v.PageNo(), 3);   // nothing after the last page
        p.SpeedButton3->click();
        // The result of the two clicks is checked together: from page 3 they must end on page 1.
        p.SpeedButton4->click();
        EXPECT_EQ(v.PageNo(), 1);

        // Typing a page and Enter goes there; a page beyond the last goes to the last.
        p.NumEdit1->clear();
        QTest::keyClicks(p.NumEdit1, "2");
        QTest::keyClick(p.NumEdit1, Qt::Key_Return);
        EXPECT_EQ(v.PageNo(), 2);
        // Setting the text sends no key, so the exit handler is called directly, as if the focus
        // had left the edit. Page 9 is brought down to 3, and the edit is rewritten to show the
        // page reached.
        p.NumEdit1->setText("9");
        p.NumEdit1Exit();
        EXPECT_EQ(v.PageNo(), 3);
        EXPECT_EQ(p.NumEdit1->text(), "3");

        // Keys of the edit: Ctrl+Home and Ctrl+End change page; End scrolls; Page Down at the
        // bottom of a page goes to the top of the next, Page Up at the top to the bottom of the previous.
        QTest::keyClick(p.NumEdit1, Qt::Key_Home, Qt::ControlModifier);
        EXPECT_EQ(v.PageNo(), 1);
        // The larger zoom makes the page exceed the window in both directions. The scroll checks
        // below need that: with a bar whose maximum is 0, top and bottom would be the same place.
        p.AdrockComboBox1->setCurrentText("150%");
        p.AdrockComboBox1Change();
        ASSERT_GT(v.verticalScrollBar()->maximum(), 0);
        QTest::keyClick(p.NumEdit1, Qt::Key_Down);
        EXPECT_EQ(v.verticalScrollBar()->value(), v.verticalScrollBar()->singleStep());
        // Left and Right scroll sideways one step, over a page wider than the window.
        ASSERT_GT(v.horizontalScrollBar()->maximum(), 0);
        QTest::keyClick(p.NumEdit1, Qt::Key_Right);
        EXPECT_EQ(v.horizontalScrollBar()->value(), v.horizontalScrollBar()->singleStep());
        QTest::keyClick(p.NumEdit1, Qt::Key_Left);
        EXPECT_EQ(v.horizontalScrollBar()->value(), 0);
        EXPECT_EQ(v.PageNo(), 1);
        // Without Ctrl the key moves within page 1 to its bottom, which is also the starting point
        // for the Page Down that follows.
        QTest::keyClick(p.NumEdit1, Qt::Key_End);
        EXPECT_EQ(v.PageNo(), 1);
        EXPECT_TRUE(v.AtBottom());
        QTest::keyClick(p.NumEdit1, Qt::Key_PageDown);
        EXPECT_EQ(v.PageNo(), 2);
        EXPECT_TRUE(v.AtTop());
        QTest::keyClick(p.NumEdit1, Qt::Key_PageUp);
        EXPECT_EQ(v.PageNo(), 1);
        EXPECT_TRUE(v.AtBottom());
        // This time the view is at the bottom, so Page Up scrolls and keeps the page. It moves ten
        // single steps: with a step of 20, the bar goes from its maximum to 200 below it. The page
        // must be at least that much taller than the window for the numbers to hold.
        QTest::keyClick(p.NumEdit1, Qt::Key_PageUp);
        EXPECT_EQ(v.PageNo(), 1);
        EXPECT_EQ(v.verticalScrollBar()->value(),
                  v.verticalScrollBar()->maximum() - 10 * v.verticalScrollBar()->singleStep());
        QTest::keyClick(p.NumEdit1, Qt::Key_End, Qt::ControlModifier);
        EXPECT_EQ(v.PageNo(), 3);

        // Zoom choices.
        p.AdrockComboBox1->setCurrentText("50%");
        p.AdrockComboBox1Change();
        EXPECT_EQ(v.ZoomPercent(), 50);
        p.AdrockComboBox1->setCurrentText("Tamanho Normal");
        p.AdrockComboBox1Change();
        EXPECT_EQ(v.ZoomPercent(), 100);
        p.AdrockComboBox1->setCurrentText("Página Inteira");
        p.AdrockComboBox1Change();
        // No scroll range is left when the page fits the height of the window.
        EXPECT_EQ(v.verticalScrollBar()->maximum(), 0);   // the whole page is in view
        checked = true;
        p.B_Sair->click();
    });
    TF_Preview preview;
    preview.Execute(fixture.report);
    EXPECT_TRUE(checked);
    // The one queued hook was used, and the exit button closed the window without opening another.
    EXPECT_EQ(script.pendingHooks(), 0);
    ASSERT_EQ(script.shown().size(), 1u);
    EXPECT_EQ(script.shown()[0].objectName, "F_Preview");
}

TEST(Preview, PrintsThroughThePrintDialog)
{
    ThreePages fixture;
    MessageScript messages;
    // The print dialog is answered with a refusal, queued before the click that opens it, so the
    // test prints nothing.
    messages.answerPrint(false);
    ModalScript script;
    script.then([](QDialog &d) {
        auto &p = dynamic_cast<TF_Preview &>(d);
        p.B_Imprime->click();
        d.done(mrOk);
    });
    TF_Preview preview;
    preview.Execute(fixture.report);
    ASSERT_NE(messages.last(), nullptr);
    EXPECT_EQ(messages.last()->kind, ShownMessage::Kind::PrintDialog);
    // The queued answer was taken, which shows that the button did ask.
    EXPECT_EQ(messages.pendingAnswers(), 0);
}

TEST(Preview, AnErrorWhileProducingThePagesReachesTheCallerWithoutShowingTheWindow)
{
    ThreePages fixture;
    // Runs for each detail row as it is laid out. Rows 1 to 76 pass and row 77 throws, beyond the
    // first page, so the failure comes when part of the report is already made.
    fixture.report.Detail().BeforePrint = [&](Band &) {
        if (fixture.data.Value(0).toInt() == 77)
            throw orvik::Error(QStringLiteral("falha na linha 77"));
    };
    ModalScript script;
    // Queued in case a window does open: it would be closed at once instead of waiting for a user.
    // The last check expects it to stay unused.
    script.thenClose(mrOk);
    TF_Preview preview;
    EXPECT_THROW(preview.Execute(fixture.report), orvik::Error);
    EXPECT_FALSE(preview.IsExecuted());
    EXPECT_TRUE(script.shown().empty());
}

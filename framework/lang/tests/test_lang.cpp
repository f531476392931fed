// The translation dispatcher: languages, retranslation of open and later windows.
#include "framework/lang/LangDispatcher.h"

#include <QCoreApplication>
#include <QEvent>
#include <QWidget>
#include <gtest/gtest.h>

using orvik::TsiLangDispatcher;

namespace {

// A window that retranslates its caption on LanguageChange, as the base forms do.
class Window : public QWidget {
public:
    Window() { retranslate(); }
    void changeEvent(QEvent *e) override
    {
        if (e->type() == QEvent::LanguageChange) {
            ++changes;
            retranslate();
        }
        QWidget::changeEvent(e);
    }
    void retranslate() { setWindowTitle(QCoreApplication::translate("Messages", "Aviso")); }
    int changes = 0;
};

QString warning() { return QCoreApplication::translate("Messages", "Aviso"); }

} // namespace

TEST(LangDispatcher, LanguagesAreNumberedOneToThreeAndBadNumbersGivePortuguese)
{
    TsiLangDispatcher d;
    EXPECT_EQ(d.LangNames(), QStringList({"Portuguese", "Spanish", "English"}));
    EXPECT_EQ(d.ActiveLanguage(), 1);
    EXPECT_EQ(d.objectName(), "siLangDispatcher_Main");

    const struct {
        int set;
        int active;
        const char *text;
    } cases[] = {
        {2, 2, "Advertencia"}, {3, 3, "Warning"}, {1, 1, "Aviso"},
        {3, 3, "Warning"},     {0, 1, "Aviso"},   {2, 2, "Advertencia"}, {7, 1, "Aviso"},
    };
    for (const auto &c : cases) {
        d.SetActiveLanguage(c.set);
        EXPECT_EQ(d.ActiveLanguage(), c.active) << c.set;
        EXPECT_EQ(warning(), c.text) << c.set;
    }
}

TEST(LangDispatcher, OpenWindowsAreRetranslatedAndLaterOnesStartTranslated)
{
    TsiLangDispatcher d;
    Window open;
    open.show();
    EXPECT_EQ(open.windowTitle(), "Aviso");

    d.SetActiveLanguage(2);
    QCoreApplication::sendPostedEvents();
    EXPECT_GE(open.changes, 1);
    EXPECT_EQ(open.windowTitle(), "Advertencia");
    Window later;
    EXPECT_EQ(later.windowTitle(), "Advertencia");

    d.SetActiveLanguage(1);
    QCoreApplication::sendPostedEvents();
    EXPECT_EQ(open.windowTitle(), "Aviso");
    EXPECT_EQ(later.windowTitle(), "Aviso");   // hidden windows follow too
}

TEST(LangDispatcher, FreeingTheDispatcherRemovesItsTranslation)
{
    {
        TsiLangDispatcher d;
        d.SetActiveLanguage(3);
        EXPECT_EQ(warning(), "Warning");
    }
    EXPECT_EQ(warning(), "Aviso");
}

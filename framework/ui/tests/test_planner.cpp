// The day planner: placement of items by day and position, drag to another
// day (accepted or refused by the handler), double click, selection colours,
// hints after their delay, day titles, and no keyboard movement.
#include "framework/testing/FormTest.h"
#include "framework/ui/Planner.h"

#include <QApplication>
#include <QImage>
#include <QTest>
#include <gtest/gtest.h>

using orvik::Planner;
using orvik::PlannerItem;

namespace {

// Googletest builds a fresh fixture for each test, so items, handlers and the changed hint delay
// never carry over. Planner is a widget, so a QApplication must exist before the fixture is
// constructed.
class PlannerTest : public ::testing::Test {
protected:
    // The period reaches 14 days to either side of base, which leaves room to drag to later days.
    // The window is shown and its events are processed here because the tests ask for item
    // rectangles and send mouse events at once.
    void SetUp() override
    {
        planner.resize(800, 500);
        planner.SetPeriod(base.addDays(-14), base.addDays(14));
        planner.SetFirstVisibleDay(base);
        planner.show();
        QApplication::processEvents();
    }

    // Returns the index that AddItem gives, which is what ItemRect, Item and the handlers work
    // with. The key is a separate number chosen by the caller, and FindItem leads from it back to
    // the index.
    int add(int key, const QDate &day, int position, const QString &text = "x")
    {
        PlannerItem item;
        item.key = key;
        item.day = day;
        item.position = position;
        item.text = text;
        return planner.AddItem(item);
    }

    // The point is used in viewport coordinates, so mouse events built on it go to
    // planner.viewport() and not to the planner itself.
    QPoint centre(int index) { return planner.ItemRect(index).center(); }

    // Plays a whole gesture: press, a short move of 10 pixels, the move to the target, release.
    // Both points are worked out before the press, so they describe the layout as it was when the
    // drag began.
    void drag(const QPoint &from, const QPoint &to)
    {
        QWidget *vp = planner.viewport();
        QTest::mousePress(vp, Qt::LeftButton, {}, from);
        QTest::mouseMove(vp, from + QPoint(10, 0));
        QTest::mouseMove(vp, to);
        QTest::mouseRelease(vp, Qt::LeftButton, {}, to);
    }

    // A fixed date keeps the weekday and the title texts predictable; today's date would change
    // them from run to run.
    const QDate base{2030, 3, 15};
    Planner planner;
};

TEST_F(PlannerTest, ItemsSitOnTheirDayAndPositionAndTheDaysReadTheirNames)
{
    const int a = add(1, base, 0);
    const int b = add(2, base, 1);
    const int c = add(3, base.addDays(1), 0);
    EXPECT_EQ(planner.FirstVisibleDay(), base);
    // Both ends of the period count: 14 days before, base itself and 14 days after make 29.
    EXPECT_EQ(planner.DayCount(), 29);
    EXPECT_EQ(planner.ItemAt(base, 0), a);
    EXPECT_EQ(planner.ItemAt(base, 1), b);
    EXPECT_EQ(planner.ItemAt(base.addDays(1), 0), c);
    EXPECT_EQ(planner.ItemAt(base.addDays(1), 1), -1);
    EXPECT_EQ(planner.ItemAtPoint(centre(b)), b);
    EXPECT_EQ(planner.DayAt(centre(c)), base.addDays(1));
    // QRect::bottom() is the last row inside the rectangle, so a difference of 3 leaves two free
    // pixel rows between neighbouring items.
    EXPECT_EQ(planner.ItemRect(b).top(), planner.ItemRect(a).bottom() + 3);
    EXPECT_EQ(planner.FindItem(3), c);

    // 15/03/2030 is a Friday.
    EXPECT_EQ(planner.DayTitle(base), "Sexta\n15/03/2030");
    EXPECT_EQ(planner.DayTitle(base.addDays(2)), "Domingo\n17/03/2030");
    // The list starts with Sunday, so Friday is the sixth name.
    planner.SetDayNames({"Sun", "Mon", "Tue", "Wed", "Thu", "Fri", "Sat"});
    EXPECT_EQ(planner.DayTitle(base), "Fri\n15/03/2030");

    // Positions grow past the default when an item asks for more.
    EXPECT_EQ(planner.Positions(), 100);
    add(4, base, 120);
    // Positions count from zero, so an item at 120 needs 121 of them.
    EXPECT_EQ(planner.Positions(), 121);
    planner.Clear();
    EXPECT_EQ(planner.ItemCount(), 0);
    EXPECT_EQ(planner.Positions(), 100);
}

TEST_F(PlannerTest, DraggingToAnotherDayAsksTheHandlerWhichDecides)
{
    const int a = add(1, base, 0);
    add(2, base.addDays(2), 0);
    std::vector<std::pair<int, QDate>> asked;
    bool accept = false;
    // The handler records each question and answers with the current value of accept, which the
    // test flips between drags. It refers to locals of this test body, so it must not be called
    // after the body ends.
    planner.OnItemMove = [&](int index, const QDate &day) {
        asked.emplace_back(index, day);
        return accept;
    };

    // Refused: the item stays.
    const QPoint target = centre(a) + QPoint(planner.DayWidth(), 0);
    drag(centre(a), target);
    // An assertion that stops the test, because the next lines index into the vector.
    ASSERT_EQ(asked.size(), 1u);
    EXPECT_EQ(asked[0].first, a);
    EXPECT_EQ(asked[0].second, base.addDays(1));
    EXPECT_EQ(planner.Item(a).day, base);

    // Accepted: the item goes to the day of the drop, also onto a taken row.
    accept = true;
    // Two days to the right and one position down. The centre is asked for again, since an
    // accepted move changes the item's rectangle.
    drag(centre(a), centre(a) + QPoint(2 * planner.DayWidth(), planner.PositionHeight()));
    ASSERT_EQ(asked.size(), 2u);
    EXPECT_EQ(asked[1].second, base.addDays(2));
    EXPECT_EQ(planner.Item(a).day, base.addDays(2));

    // A drop on the same day, or a click without moving, asks nothing.
    drag(centre(a), centre(a) + QPoint(0, planner.PositionHeight()));
    QTest::mouseClick(planner.viewport(), Qt::LeftButton, {}, centre(a));
    EXPECT_EQ(asked.size(), 2u);
    // MoveItem returns false both for the day the item already has and for an invalid date.
    EXPECT_FALSE(planner.MoveItem(a, base.addDays(2)));
    EXPECT_FALSE(planner.MoveItem(a, QDate()));
}

TEST_F(PlannerTest, DoubleClickSelectsAndReportsTheItemAndKeysMoveNothing)
{
    add(1, base, 0);
    const int b = add(2, base, 1);
    int clicked = -1;
    planner.OnItemDblClick = [&](int index) { clicked = index; };
    QTest::mouseDClick(planner.viewport(), Qt::LeftButton, {}, centre(b));
    EXPECT_EQ(clicked, b);
    EXPECT_EQ(planner.Selected(), b);

    clicked = -1;
    // This point lies 40 pixels below the lower item, on empty ground, so the handler must stay
    // silent and clicked keeps its -1.
    QTest::mouseDClick(planner.viewport(), Qt::LeftButton, {}, planner.ItemRect(b).bottomLeft() + QPoint(5, 40));
    EXPECT_EQ(clicked, -1);

    planner.SetSelected(b);
    planner.setFocus();
    const int firstVisible = planner.FirstVisibleDay().toJulianDay();
    // The selected item is at position 1 with another one above it, so a planner that followed the
    // keys would have somewhere to go.
    QTest::keyClick(&planner, Qt::Key_Up);
    QTest::keyClick(&planner, Qt::Key_Right);
    EXPECT_EQ(planner.Selected(), b);
    EXPECT_EQ(planner.FirstVisibleDay().toJulianDay(), firstVisible);
}

TEST_F(PlannerTest, ItemsPaintTheirColoursAndTheSelectedOneNavy)
{
    PlannerItem item;
    item.key = 1;
    item.day = base;
    item.text = "<p><b>O.C: Nº 1</b></p>";
    const int a = planner.AddItem(item);
    item.key = 2;
    item.position = 1;
    item.background = QColor(192, 192, 192);
    const int b = planner.AddItem(item);
    QApplication::processEvents();

    // Each call grabs the viewport anew, so it sees the selection as it is at that moment. The
    // sample is taken 4 pixels in from the bottom right corner of the item.
    auto pixel = [&](int index) {
        const QImage img = planner.viewport()->grab().toImage();
        return QColor(img.pixel(planner.ItemRect(index).bottomRight() - QPoint(4, 4)));
    };
    // The first item was added without setting a background, so this is the default colour.
    EXPECT_EQ(pixel(a), QColor(255, 255, 128));
    EXPECT_EQ(pixel(b), QColor(192, 192, 192));
    planner.SetSelected(a);
    EXPECT_EQ(pixel(a), QColor(0, 0, 128));
    orvik::testing::SavePicture(&planner, "planner");
}

TEST_F(PlannerTest, HintShowsOnlyAfterItsDelay)
{
    EXPECT_EQ(planner.HintDelay, 2500);
    PlannerItem item;
    item.key = 1;
    item.day = base;
    item.text = "x";
    item.hint = "Pecuarista: João";
    const int a = planner.AddItem(item);
    // The default has been checked above; the short delay is set before the mouse moves onto the
    // item and keeps the test quick. After 50 ms nothing may show yet, and after 450 ms in all the
    // 200 ms have passed.
    planner.HintDelay = 200;
    QTest::mouseMove(planner.viewport(), centre(a));
    QTest::qWait(50);
    EXPECT_EQ(planner.ShownHint(), "");
    QTest::qWait(400);
    EXPECT_EQ(planner.ShownHint(), "Pecuarista: João");
    QTest::mousePress(planner.viewport(), Qt::LeftButton, {}, centre(a));
    EXPECT_EQ(planner.ShownHint(), "");
    QTest::mouseRelease(planner.viewport(), Qt::LeftButton, {}, centre(a));
}

} // namespace

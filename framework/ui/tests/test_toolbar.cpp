// How the toolbar's speed buttons look in their states.
#include "framework/ui/ToolBar.h"

#include <QApplication>
#include <QImage>
#include <algorithm>
#include <gtest/gtest.h>

using namespace orvik;

namespace {

// Pixels of the caption painted in a clearly blue ink (the navy text and its smoothed edges).
int bluePixels(const QImage &image)
{
    int n = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            const QColor c = image.pixelColor(x, y);
            n += c.blue() - std::max(c.red(), c.green()) > 40;
        }
    return n;
}

TEST(ToolBar, ADisabledTextButtonIsGreyedAndAnEnabledOneIsNavy)
{
    ToolBar bar(nullptr, "ToolBar1");
    SpeedButton *exclui = bar.AddButton("B_Exclui");
    exclui->setText("&Exclui");
    bar.resize(200, 30);
    bar.show();

    const QColor navy(0, 0, 128);
    const QPalette &p = exclui->palette();
    EXPECT_EQ(p.color(QPalette::Active, QPalette::ButtonText), navy);
    EXPECT_EQ(p.color(QPalette::Inactive, QPalette::ButtonText), navy);
    EXPECT_NE(p.color(QPalette::Disabled, QPalette::ButtonText), navy);
    EXPECT_EQ(p.color(QPalette::Disabled, QPalette::ButtonText),
              QApplication::palette().color(QPalette::Disabled, QPalette::ButtonText));

    // What is painted, not only what the palette says.
    const int enabledInk = bluePixels(exclui->grab().toImage());
    EXPECT_GT(enabledInk, 20);
    exclui->setEnabled(false);
    EXPECT_EQ(bluePixels(exclui->grab().toImage()), 0);
    exclui->setEnabled(true);
    EXPECT_EQ(bluePixels(exclui->grab().toImage()), enabledInk);
}

} // namespace

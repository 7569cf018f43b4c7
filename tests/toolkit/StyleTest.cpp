/*
 * Checks that installing the toolkit's style a second time keeps the same style object, that a
 * menu bar's one tool button carries a visibly drawn icon, and that a standard warning icon is
 * still available.
 */
#include "toolkit/Style.h"

#include <QApplication>
#include <QImage>
#include <QMenuBar>
#include <QStyle>
#include <QToolButton>

#include <gtest/gtest.h>

namespace {

// Colour is ignored: a pixel counts only when its alpha is 129 or more.
int InkedPixels(const QIcon& icon)
{
    const QImage image = icon.pixmap(16, 16).toImage();
    int inked = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            inked += qAlpha(image.pixel(x, y)) > 128;
    return inked;
}

// The menu bar's overflow arrow is drawn, not read; every other standard icon is the style's own.
TEST(Style, TheMenuBarsOverflowArrowIsDrawnAndTheRestIsThePlatformsStyle)
{
    tk::InstallStyle();
    const QStyle* style = QApplication::style();
    tk::InstallStyle();
    EXPECT_EQ(QApplication::style(), style);

    QMenuBar bar;
    const auto buttons = bar.findChildren<QToolButton*>();
    // Fatal on failure, because front() on an empty list is undefined.
    ASSERT_EQ(buttons.size(), 1);
    EXPECT_GT(InkedPixels(buttons.front()->icon()), 10);
    EXPECT_LT(InkedPixels(buttons.front()->icon()), 16 * 16 / 2);
    EXPECT_FALSE(style->standardIcon(QStyle::SP_MessageBoxWarning).isNull());
}

} // namespace

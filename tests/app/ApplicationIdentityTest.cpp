/*
 * Checks that one call sets the identifier as application name and desktop file name but keeps a
 * separate display name.
 */
#include "app/ApplicationIdentity.h"

#include <QAccessible>
#include <QApplication>

#include <gtest/gtest.h>

namespace {

TEST(ApplicationIdentity, DesktopKnowsTheIdWhileScreenReadersSayLagunov)
{
    SetApplicationIdentity();
    EXPECT_EQ(QCoreApplication::applicationName(), "cz.lagunov.Lagunov");
    EXPECT_EQ(QGuiApplication::desktopFileName(), "cz.lagunov.Lagunov");
    EXPECT_EQ(QGuiApplication::applicationDisplayName(), "Lagunov");

    QAccessibleInterface* application = QAccessible::queryAccessibleInterface(qApp);
    ASSERT_NE(application, nullptr);
    EXPECT_EQ(application->role(), QAccessible::Application);
    // The accessible name follows the display name; a reader should not have to speak the dotted
    // identifier.
    EXPECT_EQ(application->text(QAccessible::Name), "Lagunov");
}

} // namespace

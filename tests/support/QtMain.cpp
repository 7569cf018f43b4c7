// Test programs that touch widgets need one QApplication. Tests run offscreen, on a screen
// large enough for the whole window, and silent, and find the asset tree through
// LAGUNOV_SOURCE_DIR; each can be overridden from outside.
#include <QApplication>

#include <gtest/gtest.h>

#include <cstdlib>

int main(int argc, char** argv)
{
    setenv("QT_QPA_PLATFORM", "offscreen:configfile=" LAGUNOV_SOURCE_DIR "/tests/support/offscreen-screen.json", 0);
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    setenv("LAGUNOV_SOURCE_DIR", LAGUNOV_SOURCE_DIR, 0);
    QApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}

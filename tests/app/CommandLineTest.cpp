#include "app/CommandLine.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>

namespace {

using Action = CommandLine::Action;

struct Case {
    const char* name;
    QStringList arguments;
    Action action;
    bool fullScreen;
    bool mute;
    // For Refuse: the option or argument the one line must name.
    QString named;
};

void PrintTo(const Case& c, std::ostream* out)
{
    *out << c.name;
}

class ReadingTheCommandLine : public ::testing::TestWithParam<Case> {};

TEST_P(ReadingTheCommandLine, GivesTheActionTheOptionsAndTheExitStatus)
{
    const Case& c = GetParam();
    const CommandLine line = ReadCommandLine(QStringList{"lagunov"} + c.arguments);
    EXPECT_EQ(line.action, c.action);
    EXPECT_EQ(line.options.fullScreen, c.fullScreen);
    EXPECT_EQ(line.options.mute, c.mute);
    EXPECT_EQ(line.ExitStatus(), c.action == Action::Refuse ? 2 : 0);
    if (c.action == Action::Refuse) {
        EXPECT_FALSE(line.message.contains('\n')) << line.message.toStdString();
        EXPECT_TRUE(line.message.startsWith("lagunov: ")) << line.message.toStdString();
        EXPECT_TRUE(line.message.contains("'" + c.named + "'")) << line.message.toStdString();
        EXPECT_TRUE(line.message.contains("lagunov --help")) << line.message.toStdString();
    }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ReadingTheCommandLine,
    ::testing::Values(Case{"Nothing", {}, Action::Start, false, false, {}},
                      Case{"Mute", {"--mute"}, Action::Start, false, true, {}},
                      Case{"FullScreen", {"--fullscreen"}, Action::Start, true, false, {}},
                      Case{"FullScreenAndMute", {"--fullscreen", "--mute"}, Action::Start, true, true, {}},
                      Case{"MuteTwice", {"--mute", "--mute"}, Action::Start, false, true, {}},
                      Case{"Help", {"--help"}, Action::ShowHelp, false, false, {}},
                      Case{"ShortHelp", {"-h"}, Action::ShowHelp, false, false, {}},
                      Case{"HelpWinsOverVersion", {"--version", "--help"}, Action::ShowHelp, false, false, {}},
                      Case{"Version", {"--version"}, Action::ShowVersion, false, false, {}},
                      Case{"ShortVersion", {"-v"}, Action::ShowVersion, false, false, {}},
                      Case{"UnknownOption", {"--bogus"}, Action::Refuse, false, false, "--bogus"},
                      Case{"UnknownOptionBesideHelp", {"--help", "--bogus"}, Action::Refuse, false, false, "--bogus"},
                      Case{"UnknownShortOption", {"-x"}, Action::Refuse, false, false, "-x"},
                      Case{"StrayArgument", {"--mute", "picture.png"}, Action::Refuse, false, false, "picture.png"},
                      Case{"ValueForAFlag", {"--mute=yes"}, Action::Refuse, false, false, "--mute"},
                      Case{"WrongCase", {"--Mute"}, Action::Refuse, false, false, "--Mute"}),
    [](const ::testing::TestParamInfo<Case>& info) { return std::string(info.param.name); });

TEST(HelpText, NamesEveryOptionAndTheExitStatuses)
{
    const QString help = ReadCommandLine({"lagunov", "--help"}).message;
    for (const char* option : {"--help", "--version", "--fullscreen", "--mute", "Exit status"})
        EXPECT_TRUE(help.contains(option)) << option;
    EXPECT_TRUE(help.startsWith("Usage: lagunov"));
}

} // namespace

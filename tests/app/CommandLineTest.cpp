/*
 * Feeds argument lists to ReadCommandLine and checks the action, options, message and exit status
 * it returns, without starting the program. A table covers the general rules, one test per row,
 * and separate tests cover suggestions, the read-aloud switch and the help text. Refusals quote
 * what the user typed, so ShownSafely is tested first alone and then through a whole refusal. The
 * scale factor comes in as a plain string and is judged by its own function.
 */
#include "app/CommandLine.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>

namespace {

using Action = CommandLine::Action;

// One row of the table: what the user types after the program name and what must come of it.
struct Case {
    // Becomes part of the test's name, so it has to be unique and made of letters and digits.
    const char* name;
    QStringList arguments;
    Action action;
    // Compared for refusals too: "--mute picture.png" expects mute to be false, so a refused line
    // carries none of its options over.
    bool fullScreen;
    bool mute;
    // For Refuse: the option or argument the one line must name.
    QString named;
};

// GoogleTest finds this through the namespace of Case; without it a failing row would be printed
// as raw bytes.
void PrintTo(const Case& c, std::ostream* out)
{
    *out << c.name;
}

class ReadingTheCommandLine : public ::testing::TestWithParam<Case> {};

TEST_P(ReadingTheCommandLine, GivesTheActionTheOptionsAndTheExitStatus)
{
    const Case& c = GetParam();
    // The program name takes the first place, as in argv, so the row's own arguments start at the
    // second.
    const CommandLine line = ReadCommandLine(QStringList{"lagunov"} + c.arguments);
    EXPECT_EQ(line.action, c.action);
    EXPECT_EQ(line.options.fullScreen, c.fullScreen);
    EXPECT_EQ(line.options.mute, c.mute);
    // Only a refusal counts as a failure; help and version end with 0 like a normal start.
    EXPECT_EQ(line.ExitStatus(), c.action == Action::Refuse ? 2 : 0);
    if (c.action == Action::Refuse) {
        EXPECT_FALSE(line.message.contains('\n')) << line.message.toStdString();
        EXPECT_TRUE(line.message.startsWith("lagunov: ")) << line.message.toStdString();
        // The quotes are part of the match, so for --mute=yes the message must name '--mute'
        // alone, without its value.
        EXPECT_TRUE(line.message.contains("'" + c.named + "'")) << line.message.toStdString();
        EXPECT_TRUE(line.message.contains("lagunov --help")) << line.message.toStdString();
    }
}

// Some rows fix which rule wins when several apply. Help beats version in either form, "--version
// --help" or "-hv", while an unknown option beats help. After "--" a word is no longer an option,
// yet "-mute" is still refused, as the program takes no plain arguments.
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
                      Case{"WrongCase", {"--Mute"}, Action::Refuse, false, false, "--Mute"},
                      Case{"ShortOptionsTogether", {"-hv"}, Action::ShowHelp, false, false, {}},
                      Case{"LongOptionAfterOneDash", {"-mute"}, Action::Refuse, false, false, "-mute"},
                      Case{"QtOptionAfterOneDash", {"-platform", "xcb"}, Action::Refuse, false, false, "-platform"},
                      Case{"OneDashWordAfterTheEndOfOptions", {"--", "-mute"}, Action::Refuse, false, false, "-mute"}),
    [](const ::testing::TestParamInfo<Case>& info) { return std::string(info.param.name); });

// Qt reads -mute as -m -u -t -e and would name only the -m.
TEST(OneDashWords, AreNamedAsWrittenWithTheDoubleDashOptionTheyResemble)
{
    // A null second entry means that no suggestion may appear: -hx begins with a known letter, but
    // as a whole it resembles no option. For -fullscreen=yes the message quotes the word with its
    // value and suggests the option without it.
    const std::pair<const char*, const char*> cases[] = {
        {"-mute", "--mute"},       {"-version", "--version"}, {"-help", "--help"},
        {"-fullscreen=yes", "--fullscreen"}, {"-platform", nullptr}, {"-hx", nullptr},
    };
    for (const auto& [written, suggested] : cases) {
        const QString message = ReadCommandLine({"lagunov", written}).message;
        SCOPED_TRACE(written);
        EXPECT_TRUE(message.contains(QStringLiteral("unknown option '%1'").arg(written))) << message.toStdString();
        if (suggested)
            EXPECT_TRUE(message.contains(QStringLiteral("did you mean '%1'?").arg(suggested))) << message.toStdString();
        else
            EXPECT_FALSE(message.contains("did you mean")) << message.toStdString();
    }
}

TEST(ShownSafely, WritesControlAndFormattingCharactersAsEscapes)
{
    // A backslash that was typed comes out doubled, so the plain text C:\x1b cannot be confused
    // with an escaped ESC character. Accented letters and the emoji, which takes two UTF-16 units,
    // must pass unchanged.
    const std::pair<QString, QString> cases[] = {
        {QStringLiteral("--\x1b[31mred"), QStringLiteral("--\\x1b[31mred")},
        {QString::fromUtf8("a\tb\nc\rd\x7f"), QStringLiteral("a\\tb\\nc\\rd\\x7f")},
        {QString::fromUtf8("\u202eabc\u2028"), QStringLiteral("\\u{202e}abc\\u{2028}")},
        {QStringLiteral("C:\\x1b"), QStringLiteral("C:\\\\x1b")},
        {QString::fromUtf8("Hvězdárna 🔭"), QString::fromUtf8("Hvězdárna 🔭")},
    };
    for (const auto& [text, shown] : cases)
        EXPECT_EQ(ShownSafely(text), shown) << text.toStdString();
    // A C1 control, which some terminals obey as ESC [.
    EXPECT_EQ(ShownSafely(QString(QChar(1)) + QChar(0x9b)), QStringLiteral("\\x01\\u{009b}"));
}

TEST(ShownSafely, NothingInARefusalReachesTheTerminalRaw)
{
    // The argument is a terminal sequence that sets the window title, from ESC to the closing BEL.
    // It must arrive in the message as readable text.
    const QString message = ReadCommandLine({"lagunov", QString::fromUtf8("--\x1b]0;title\x07")}).message;
    // The limit of 0x20 also covers line breaks, so the message stays on one line.
    for (const QChar c : message)
        EXPECT_GE(c.unicode(), 0x20) << message.toStdString();
    EXPECT_TRUE(message.contains(QStringLiteral("'--\\x1b]0;title\\x07'"))) << message.toStdString();
}

TEST(ScaleFactor, IsRefusedUnlessItIsAPositiveNumber)
{
    // Being readable as a number is not enough: nan and inf must fail as well as zero and
    // negatives. A decimal comma, a trailing letter and hexadecimal are refused whole and not read
    // up to the first odd character.
    for (const char* refused : {"0", "-1", "nan", "inf", "-inf", "abc", "1,5", "1.5x", "0x2"}) {
        const QString message = ScaleFactorRefusal(refused);
        EXPECT_TRUE(message.startsWith(QStringLiteral("lagunov: QT_SCALE_FACTOR=%1 ").arg(refused)))
            << refused << ": " << message.toStdString();
        EXPECT_FALSE(message.contains('\n'));
    }
    // An empty result means accepted. An empty value counts as unset, spaces around the number are
    // allowed, and there is no upper limit, as 1e9 shows.
    for (const char* accepted : {"", "1", "1.5", "2", " 2 ", "0.5", "1e9", "40"})
        EXPECT_EQ(ScaleFactorRefusal(accepted), QString()) << accepted;
    // The value is quoted in the message, so it goes through the same escaping as a refused
    // argument.
    EXPECT_EQ(ScaleFactorRefusal("\x1b[2J"), "lagunov: QT_SCALE_FACTOR=\\x1b[2J is not a positive number; give one "
                                             "such as 1.5, or unset it");
}

TEST(ReadAloudOption, StartsWithTheSwitchOnAndLeavesTheOtherSwitchesAlone)
{
    EXPECT_FALSE(ReadCommandLine({"lagunov"}).options.readAloud);
    const CommandLine line = ReadCommandLine({"lagunov", "--mute", "--read-aloud"});
    EXPECT_EQ(line.action, Action::Start);
    EXPECT_TRUE(line.options.readAloud);
    EXPECT_TRUE(line.options.mute);
    EXPECT_FALSE(line.options.fullScreen);
    // The hyphen inside the name must not keep the one-dash spelling from being recognised.
    EXPECT_TRUE(ReadCommandLine({"lagunov", "-read-aloud"}).message.contains("did you mean '--read-aloud'?"));
}

TEST(HelpText, NamesEveryOptionAndTheExitStatuses)
{
    const QString help = ReadCommandLine({"lagunov", "--help"}).message;
    // The list is kept by hand, so a new option has to be added here to be covered; the last entry
    // is a piece of the text and not an option.
    for (const char* option : {"--help", "--version", "--fullscreen", "--mute", "--read-aloud", "Exit status"})
        EXPECT_TRUE(help.contains(option)) << option;
    EXPECT_TRUE(help.startsWith("Usage: lagunov"));
}

} // namespace

/*
 * Pins how an error's message becomes the text a user sees, and how Guard turns an exception from
 * a handler into one report. A RecordingErrorReport takes the reports while it is alive, so it has
 * to be constructed before Guard is called.
 */
#include "toolkit/Application.h"

#include "support/RecordingErrorReport.h"
#include "toolkit/Exceptions.h"

#include <gtest/gtest.h>

namespace {

struct TextCase {
    const char* message;
    const char* shown;
};

// GoogleTest finds this through the argument's namespace, so it must stay beside TextCase.
void PrintTo(const TextCase& c, std::ostream* os)
{
    *os << '"' << c.message << '"';
}

class ErrorReportText : public ::testing::TestWithParam<TextCase> {};

// The full stop is 0x2E: ')' and '-' sort below it, '/' just above. The last UTF-8 byte of "č" is
// 0x8D, which would sort below if compared as a signed char.
TEST_P(ErrorReportText, AppendsAFullStopOnlyAfterCharactersThatSortAfterIt)
{
    EXPECT_EQ(tk::ErrorReportText(GetParam().message), GetParam().shown);
}

INSTANTIATE_TEST_SUITE_P(Messages, ErrorReportText,
                         ::testing::Values(TextCase{"", ""}, TextCase{"No MCI device open", "No MCI device open."},
                                           TextCase{"JPEG error #42", "JPEG error #42."},
                                           TextCase{"ends with a stop.", "ends with a stop."},
                                           TextCase{"ends with a dash -", "ends with a dash -"},
                                           TextCase{"ends with a bracket)", "ends with a bracket)"},
                                           TextCase{"končí na č", "končí na č."},
                                           TextCase{"ends with a slash/", "ends with a slash/."}));

TEST(ErrorReport, GuardEndsTheHandlerAtTheRaisingStepAndReportsWithTheTitle)
{
    RecordingErrorReport errors;
    std::vector<int> done;
    tk::Application().Guard([&] {
        done.push_back(1);
        throw tk::EMCIDeviceError("No MCI device open");
        done.push_back(2);
    });
    EXPECT_EQ(done, std::vector<int>{1});
    ASSERT_EQ(errors.shown.size(), 1u);
    // The recorder's constructor sets this title.
    EXPECT_EQ(errors.shown[0].caption, "Lagunov");
    EXPECT_EQ(errors.shown[0].text, "No MCI device open.");
}

// std::bad_alloc is no toolkit exception, and its message varies between standard libraries, so
// only the count is checked.
TEST(ErrorReport, GuardReportsAnyStandardError)
{
    RecordingErrorReport errors;
    tk::Application().Guard([] { throw std::bad_alloc(); });
    ASSERT_EQ(errors.shown.size(), 1u);
}

} // namespace

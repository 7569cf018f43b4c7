/*
 * Compares error texts in two locales: plain C, and a Latin-2 Czech one in which the expected text
 * must still be UTF-8.
 */
#include "toolkit/SystemError.h"

#include "support/Latin2Locale.h"

#include <cerrno>
#include <clocale>
#include <cstring>

#include <langinfo.h>

#include <gtest/gtest.h>

namespace {

TEST(SystemErrorText, IsTheSystemsOwnTextInTheCLocale)
{
    // Copied into a string, since the next setlocale call may overwrite the returned buffer.
    const std::string previous = std::setlocale(LC_ALL, nullptr);
    std::setlocale(LC_ALL, "C");
    EXPECT_EQ(tk::SystemErrorText(ENOENT), "No such file or directory");
    EXPECT_EQ(tk::SystemErrorText(EACCES), "Permission denied");
    std::setlocale(LC_ALL, previous.c_str());
}

TEST(SystemErrorText, IsCorrectUtf8CzechInALatin2CzechLocale)
{
    const Latin2Locale latin2;
    if (!latin2.Skipped().empty())
        GTEST_SKIP() << latin2.Skipped();
    // The fault this guards against: the locale's own text is in ISO-8859-2.
    ASSERT_STREQ(nl_langinfo(CODESET), "ISO-8859-2");
    // If strerror already gave the UTF-8 text, the checks below would not show any conversion.
    EXPECT_NE(std::string(std::strerror(ENOENT)), Latin2Locale::NoSuchFile);

    EXPECT_EQ(tk::SystemErrorText(ENOENT), Latin2Locale::NoSuchFile);
    EXPECT_EQ(tk::SystemErrorText(EISDIR), "je adresářem");
}

} // namespace

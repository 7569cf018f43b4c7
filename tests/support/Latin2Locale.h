#pragma once

#include <gtest/gtest.h>

#include <clocale>
#include <cstdlib>
#include <filesystem>
#include <string>

#include <unistd.h>

// A Czech locale in ISO-8859-2 made the process's locale for one test, as on a Czech system
// that never moved to UTF-8; the previous locale comes back afterwards. The locale is compiled
// into a private folder (no root needed) from the system's locale sources; where they or the
// C library's Czech messages are missing, Skipped() says why.
class Latin2Locale {
public:
    Latin2Locale()
    {
        previous = std::setlocale(LC_ALL, nullptr);
        why = Compiled().why;
        if (!why.empty())
            return;
        ::setenv("LOCPATH", Compiled().folder.c_str(), 1);
        if (!std::setlocale(LC_ALL, Name))
            why = "the compiled locale cs_CZ.ISO-8859-2 does not load";
    }
    ~Latin2Locale()
    {
        std::setlocale(LC_ALL, previous.c_str());
        ::unsetenv("LOCPATH");
    }
    Latin2Locale(const Latin2Locale&) = delete;
    Latin2Locale& operator=(const Latin2Locale&) = delete;

    // Empty when the locale is in force.
    const std::string& Skipped() const { return why; }

    static constexpr const char* Name = "cs_CZ.ISO-8859-2";
    // The C library's Czech text for ENOENT.
    static constexpr const char* NoSuchFile = "Adresář nebo soubor neexistuje";

private:
    // Compiled once for the test program, removed when it ends.
    struct Compilation {
        std::filesystem::path folder;
        std::string why;
        Compilation()
        {
            namespace fs = std::filesystem;
            if (!fs::exists("/usr/share/i18n/locales/cs_CZ") || !fs::exists("/usr/share/i18n/charmaps/ISO-8859-2.gz")) {
                why = "the locale sources are missing (Debian package locales)";
                return;
            }
            if (!fs::exists("/usr/share/locale/cs/LC_MESSAGES/libc.mo")) {
                why = "the C library's Czech messages are missing (Debian package libc-l10n)";
                return;
            }
            char name[] = "/tmp/lagunov-locale-XXXXXX";
            folder = ::mkdtemp(name);
            const std::string command =
                "localedef -i cs_CZ -f ISO-8859-2 " + (folder / Name).string() + " >/dev/null 2>&1";
            if (std::system(command.c_str()) != 0 || !fs::exists(folder / Name))
                why = "localedef could not compile cs_CZ.ISO-8859-2";
        }
        ~Compilation()
        {
            if (!folder.empty())
                std::filesystem::remove_all(folder);
        }
    };
    static const Compilation& Compiled()
    {
        static const Compilation compilation;
        return compilation;
    }

    std::string previous;
    std::string why;
};

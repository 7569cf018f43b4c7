#include "toolkit/SystemError.h"

#include <cstring>

#include <iconv.h>
#include <langinfo.h>
#include <locale.h>
#include <sys/stat.h>

namespace tk {

namespace {

bool IsUtf8(const std::string& text)
{
    for (std::size_t i = 0; i < text.size();) {
        const auto lead = static_cast<unsigned char>(text[i]);
        const std::size_t length = lead < 0x80 ? 1 : (lead >> 5) == 0x6 ? 2 : (lead >> 4) == 0xe ? 3
                                                                : (lead >> 3) == 0x1e ? 4 : 0;
        if (length == 0 || i + length > text.size())
            return false;
        for (std::size_t k = 1; k < length; ++k)
            if ((static_cast<unsigned char>(text[i + k]) >> 6) != 0x2)
                return false;
        i += length;
    }
    return true;
}

// Empty when the text does not convert.
std::string ToUtf8(const std::string& text, const char* codeset)
{
    const iconv_t convert = ::iconv_open("UTF-8", codeset);
    if (convert == iconv_t(-1))
        return {};
    std::string out(text.size() * 4, '\0');
    char* in = const_cast<char*>(text.data());
    std::size_t inLeft = text.size();
    char* to = out.data();
    std::size_t outLeft = out.size();
    const bool done = ::iconv(convert, &in, &inLeft, &to, &outLeft) != std::size_t(-1) &&
                      ::iconv(convert, nullptr, nullptr, &to, &outLeft) != std::size_t(-1);
    ::iconv_close(convert);
    if (!done)
        return {};
    out.resize(out.size() - outLeft);
    return out;
}

} // namespace

std::string SystemErrorText(int error)
{
    // The C library's text is in the user's language and in the locale's character set, which
    // on older systems is not UTF-8. (Its message cache may also hand back a text it converted
    // earlier for the same language, so the text itself decides whether it needs converting.)
    const locale_t user = ::duplocale(LC_GLOBAL_LOCALE);
    if (user == locale_t(0))
        return std::strerror(error);
    std::string text = ::strerror_l(error, user);
    if (!IsUtf8(text)) {
        text = ToUtf8(text, ::nl_langinfo_l(CODESET, user));
        if (text.empty()) {
            // Untranslatable: the untranslated text, which is plain ASCII.
            const locale_t plain = ::newlocale(LC_ALL_MASK, "C", locale_t(0));
            text = ::strerror_l(error, plain);
            ::freelocale(plain);
        }
    }
    ::freelocale(user);
    return text;
}

std::string NotARegularFileText(mode_t mode)
{
    const char* kind = S_ISDIR(mode)                    ? "a folder"
                       : S_ISFIFO(mode)                 ? "a pipe"
                       : S_ISSOCK(mode)                 ? "a socket"
                       : S_ISCHR(mode) || S_ISBLK(mode) ? "a device"
                                                        : nullptr;
    return kind ? std::string("it is ") + kind + ", not a regular file" : "it is not a regular file";
}

} // namespace tk

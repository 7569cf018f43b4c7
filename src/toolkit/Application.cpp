#include "toolkit/Application.h"

#include "toolkit/ErrorReport.h"

#include <cstdio>

namespace tk {

TApplication& Application()
{
    static TApplication application;
    return application;
}

std::string ErrorReportText(const std::string& message)
{
    if (message.empty())
        return message;
    // Compared as a code unit, so any non-ASCII last letter sorts after "." as well.
    const auto last = static_cast<unsigned char>(message.back());
    return last > '.' ? message + "." : message;
}

void TApplication::HandleException(const std::exception& error)
{
    const std::string text = ErrorReportText(error.what());
    if (errorReport)
        errorReport->ShowError(Title, text);
    else
        std::fprintf(stderr, "%s: %s\n", Title.c_str(), text.c_str());
}

} // namespace tk

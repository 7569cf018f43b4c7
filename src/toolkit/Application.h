#pragma once

#include <exception>
#include <stdexcept>
#include <string>
#include <utility>

namespace tk {

class ErrorReport;

// The application object: its title and its default error report. Every event handler runs
// through Guard, so an error ends the handler at the step that raised it and is reported;
// whatever the handler did before stays done.
class TApplication {
public:
    std::string Title;

    // Not owned; the report must outlive its use. Null means errors go to stderr only.
    void SetErrorReport(ErrorReport* report) { errorReport = report; }
    ErrorReport* GetErrorReport() const { return errorReport; }

    void HandleException(const std::exception& error);

    template <class Handler>
    void Guard(Handler&& handler) noexcept
    {
        try {
            std::forward<Handler>(handler)();
        } catch (const std::exception& error) {
            HandleException(error);
        } catch (...) {
            HandleException(std::runtime_error("Unknown error"));
        }
    }

private:
    ErrorReport* errorReport = nullptr;
};

TApplication& Application();

// The report's text: the message, with "." appended when it is not empty and its last
// character sorts after ".".
std::string ErrorReportText(const std::string& message);

} // namespace tk

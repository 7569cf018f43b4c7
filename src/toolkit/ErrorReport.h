#pragma once

#include <string>

namespace tk {

// Where the application's default error report goes: a message box in the program, a recorder
// in tests.
class ErrorReport {
public:
    virtual ~ErrorReport() = default;
    virtual void ShowError(const std::string& caption, const std::string& text) = 0;
};

} // namespace tk

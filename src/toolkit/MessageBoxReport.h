#pragma once

#include "toolkit/ErrorReport.h"

namespace tk {

// The default error report: a modal message box with a stop icon and one OK button. Timers
// and notices go on while it is open.
class MessageBoxReport : public ErrorReport {
public:
    void ShowError(const std::string& caption, const std::string& text) override;
};

} // namespace tk

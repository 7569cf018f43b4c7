#pragma once

#include <string>

namespace tk {

// The operating system's text for an errno value, in the user's language and always in UTF-8,
// whatever the locale's own encoding (a Czech system in ISO-8859-2 gets its Czech text right).
// Safe to call from any thread.
std::string SystemErrorText(int error);

} // namespace tk

#pragma once

#include <string>

#include <sys/types.h>

namespace tk {

// The operating system's text for an errno value, in the user's language and always in UTF-8,
// whatever the locale's own encoding (a Czech system in ISO-8859-2 gets its Czech text right).
// Safe to call from any thread.
std::string SystemErrorText(int error);

// Why a file of that mode is not read, which the system has no text for: "it is a pipe, not a
// regular file", and so on for a folder, a socket and a device.
std::string NotARegularFileText(mode_t mode);

} // namespace tk

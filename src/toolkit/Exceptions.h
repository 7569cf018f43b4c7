#pragma once

#include <stdexcept>
#include <string>

// The error kinds the program reports. The application's error report shows Message() as it
// stands; nothing in the program catches these except that report.
namespace tk {

class Exception : public std::runtime_error {
public:
    explicit Exception(const std::string& message) : std::runtime_error(message) {}
    std::string Message() const { return what(); }
};

#define TK_EXCEPTION(Name)                                                                        \
    class Name : public Exception {                                                               \
    public:                                                                                       \
        using Exception::Exception;                                                               \
    }

TK_EXCEPTION(EInvalidGraphic);
TK_EXCEPTION(EFOpenError);
TK_EXCEPTION(EJPEG);
TK_EXCEPTION(EPNGInvalidFileHeader);
// Damage to a PNG past its signature, and pictures too large to show.
TK_EXCEPTION(EPNGError);
TK_EXCEPTION(EInvalidPicture);
TK_EXCEPTION(EMCIDeviceError);

#undef TK_EXCEPTION

} // namespace tk

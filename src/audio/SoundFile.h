#pragma once

#include <string>

// What every sound backend checks before decoding a file, and the texts of its errors.
enum class SoundKind { Wave, Mp3 };

// The kind by the extension after the last "." (any case). Throws tk::EMCIDeviceError for an
// extension that is not played and for a file that cannot be read.
SoundKind CheckSoundFile(const std::string& path);

// Throws tk::EMCIDeviceError: the file was read but does not decode as its kind.
[[noreturn]] void ThrowNotASound(const std::string& path, SoundKind kind, const std::string& detail);

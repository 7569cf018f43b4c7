#include "audio/SoundFile.h"

#include "toolkit/Exceptions.h"

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

std::string Lower(std::string text)
{
    std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return std::tolower(c); });
    return text;
}

std::string Extension(const std::string& path)
{
    const auto slash = path.find_last_of('/');
    const auto dot = path.find_last_of('.');
    if (dot == std::string::npos || (slash != std::string::npos && dot < slash))
        return {};
    return Lower(path.substr(dot + 1));
}

[[noreturn]] void ThrowCannotOpen(const std::string& path, const std::string& why)
{
    throw tk::EMCIDeviceError("Cannot open sound file \"" + path + "\": " + why);
}

} // namespace

SoundKind CheckSoundFile(const std::string& path)
{
    const std::string extension = Extension(path);
    SoundKind kind;
    if (extension == "wav")
        kind = SoundKind::Wave;
    else if (extension == "mp3")
        kind = SoundKind::Mp3;
    else
        ThrowCannotOpen(path, extension.empty() ? "the name has no .wav or .mp3 extension"
                                                : "sound files of type ." + extension + " are not played");

    // Opened the way the decoders will open it, so the reason is the system's own.
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        ThrowCannotOpen(path, std::strerror(errno));
    struct stat info {};
    const bool isFile = ::fstat(fd, &info) == 0 && S_ISREG(info.st_mode);
    const bool isEmpty = isFile && info.st_size == 0;
    ::close(fd);
    if (!isFile)
        ThrowCannotOpen(path, "it is not a file");
    if (isEmpty)
        ThrowCannotOpen(path, "the file is empty");
    return kind;
}

void ThrowNotASound(const std::string& path, SoundKind kind, const std::string& detail)
{
    std::string why = kind == SoundKind::Wave ? "it is not a WAV sound" : "it is not an MP3 sound";
    if (!detail.empty())
        why += " (" + detail + ")";
    ThrowCannotOpen(path, why);
}

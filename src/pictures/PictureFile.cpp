#include "pictures/PictureFile.h"

#include "pictures/FullPath.h"
#include "toolkit/Exceptions.h"
#include "toolkit/SystemError.h"

#include <algorithm>
#include <cctype>
#include <cerrno>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// Small files come in one read; large ones in blocks of this size.
constexpr std::size_t LargestBlock = 256 * 1024;
constexpr std::size_t SmallestBlock = 4096;

[[noreturn]] void FailWithErrno(const std::string& path, int error)
{
    FailToOpenPicture(path, tk::SystemErrorText(error));
}

// The reason as the start of a sentence, as the open error's reasons are.
std::string NotAFile(mode_t mode)
{
    std::string reason = tk::NotARegularFileText(mode);
    reason.front() = char(std::toupper(static_cast<unsigned char>(reason.front())));
    return reason;
}

} // namespace

void FailToOpenPicture(const std::string& path, const std::string& reason)
{
    std::string text = reason;
    while (!text.empty() && (text.back() == ' ' || text.back() == '.'))
        text.pop_back();
    throw tk::EFOpenError("Cannot open file \"" + FullPath(path) + "\". " + text);
}

PictureFile::PictureFile(const std::string& path) : path(path)
{
    // Non-blocking: opening a FIFO would otherwise wait for a writer, for good. A terminal
    // must not become the program's controlling terminal either.
    fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY);
    if (fd < 0) {
        const int error = errno;
        // A socket cannot be opened at all; say what it is rather than "No such device".
        struct stat status {};
        if (error == ENXIO && ::stat(path.c_str(), &status) == 0 && S_ISSOCK(status.st_mode))
            FailToOpenPicture(path, NotAFile(status.st_mode));
        FailWithErrno(path, error);
    }
    // Checked on the open file itself, so what is read is what was checked.
    struct stat status {};
    if (::fstat(fd, &status) != 0) {
        const int error = errno;
        ::close(fd);
        FailWithErrno(path, error);
    }
    if (S_ISDIR(status.st_mode)) {
        ::close(fd);
        FailWithErrno(path, EISDIR);
    }
    if (!S_ISREG(status.st_mode)) {
        ::close(fd);
        FailToOpenPicture(path, NotAFile(status.st_mode));
    }
    bufferSize = std::clamp<std::size_t>(std::size_t(std::max<off_t>(status.st_size, 0)) + 1, SmallestBlock,
                                         LargestBlock);
    buffer = std::make_unique_for_overwrite<unsigned char[]>(bufferSize);
}

PictureFile::~PictureFile()
{
    ::close(fd);
}

std::span<const unsigned char> PictureFile::Next()
{
    if (readError != 0)
        return {};
    const std::size_t wanted = std::size_t(std::min<std::uint64_t>(bufferSize, Room()));
    if (wanted == 0)
        return {};
    for (;;) {
        const ssize_t got = ::read(fd, buffer.get(), wanted);
        if (got >= 0)
            return WithinBound({buffer.get(), std::size_t(got)});
        if (errno != EINTR) {
            readError = errno;
            return {};
        }
    }
}

void PictureFile::CheckReads() const
{
    if (readError != 0)
        FailWithErrno(path, readError);
}

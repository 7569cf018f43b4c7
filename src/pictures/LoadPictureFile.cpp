#include "pictures/LoadPictureFile.h"

#include "pictures/FullPath.h"
#include "pictures/JpegDecoder.h"
#include "pictures/PictureAtScale.h"
#include "pictures/PngDecoder.h"
#include "toolkit/Exceptions.h"
#include "toolkit/Image.h"
#include "toolkit/SystemError.h"

#include <cerrno>
#include <span>
#include <vector>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

enum class PictureKind { Jpeg, Png };

std::string Lower(std::string text)
{
    for (char& c : text)
        if (c >= 'A' && c <= 'Z')
            c = char(c - 'A' + 'a');
    return text;
}

PictureKind KindByExtension(const std::string& path)
{
    // The extension belongs to the file name: a "." in a folder name does not count.
    const std::size_t nameStart = path.find_last_of('/') + 1;
    const std::size_t dot = path.find_last_of('.');
    const std::string extension =
        dot != std::string::npos && dot >= nameStart ? path.substr(dot + 1) : std::string();
    const std::string lower = Lower(extension);
    if (lower == "jpg" || lower == "jpeg")
        return PictureKind::Jpeg;
    if (lower == "png")
        return PictureKind::Png;
    throw tk::EInvalidGraphic("Unknown picture file extension (." + extension + ")");
}

[[noreturn]] void FailToOpen(const std::string& path, int error)
{
    std::string reason = tk::SystemErrorText(error);
    while (!reason.empty() && (reason.back() == ' ' || reason.back() == '.'))
        reason.pop_back();
    throw tk::EFOpenError("Cannot open file \"" + FullPath(path) + "\". " + reason);
}

class FileDescriptor {
public:
    explicit FileDescriptor(int fd) : fd(fd) {}
    ~FileDescriptor()
    {
        if (fd >= 0)
            ::close(fd);
    }
    FileDescriptor(const FileDescriptor&) = delete;
    FileDescriptor& operator=(const FileDescriptor&) = delete;
    int Get() const { return fd; }

private:
    int fd;
};

std::vector<unsigned char> ReadWholeFile(const std::string& path)
{
    const FileDescriptor file(::open(path.c_str(), O_RDONLY | O_CLOEXEC));
    if (file.Get() < 0)
        FailToOpen(path, errno);
    struct stat status {};
    if (::fstat(file.Get(), &status) != 0)
        FailToOpen(path, errno);
    // A folder opens for reading here but is no file to read.
    if (S_ISDIR(status.st_mode))
        FailToOpen(path, EISDIR);

    std::vector<unsigned char> bytes;
    // One byte more than the file holds, so the read that meets its end needs no regrowth.
    bytes.resize(S_ISREG(status.st_mode) ? std::size_t(status.st_size) + 1 : 0);
    std::size_t filled = 0;
    for (;;) {
        if (filled == bytes.size())
            bytes.resize(bytes.size() + 65536);
        const ssize_t got = ::read(file.Get(), bytes.data() + filled, bytes.size() - filled);
        if (got < 0) {
            if (errno == EINTR)
                continue;
            FailToOpen(path, errno);
        }
        if (got == 0)
            break;
        filled += std::size_t(got);
    }
    bytes.resize(filled);
    return bytes;
}

} // namespace

QImage ReadPictureFile(const std::string& path)
{
    const PictureKind kind = KindByExtension(path);
    const std::vector<unsigned char> bytes = ReadWholeFile(path);
    const std::span<const unsigned char> data(bytes);
    return kind == PictureKind::Jpeg ? DecodeJpeg(data) : DecodePng(data);
}

void LoadPictureFile(tk::TImage& element, const std::string& path)
{
    element.SetPicture(ReadPictureFileAt(path, element.DeviceScale()),
                       [path](double deviceScale) { return ReadPictureFileAt(path, deviceScale); });
}

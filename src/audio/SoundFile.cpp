/*
 * Opens sound files, reads them at explicit offsets, hands them to SDL and words the errors.
 * OpenSoundFile picks the kind from the name, then checks the descriptor it has just opened and
 * moves it to the caller. TakeAsRWops passes that descriptor on to an SDL_RWops, whose callbacks
 * find their FileWindow through its data pointer. The other throwing helpers all end in
 * ThrowCannotOpen, so their messages share one form.
 */
#include "audio/SoundFile.h"
#include "audio/SdlLibrary.h"

#include "toolkit/Exceptions.h"
#include "toolkit/SystemError.h"

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cstdint>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <utility>

namespace {

std::string Lower(std::string text)
{
    // Taken as unsigned char because std::tolower is undefined for negative values other than EOF.
    std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return std::tolower(c); });
    return text;
}

std::string Extension(const std::string& path)
{
    const auto slash = path.find_last_of('/');
    const auto dot = path.find_last_of('.');
    // A dot before the last slash belongs to a directory: "music.d/song" has no extension, while
    // "music.d/Song.WAV" gives "wav".
    if (dot == std::string::npos || (slash != std::string::npos && dot < slash))
        return {};
    return Lower(path.substr(dot + 1));
}


} // namespace

FileDescriptor::~FileDescriptor()
{
    if (fd >= 0)
        ::close(fd);
}

FileDescriptor& FileDescriptor::operator=(FileDescriptor&& other) noexcept
{
    // Without this check a self-move would close the descriptor and then keep nothing.
    if (this != &other) {
        if (fd >= 0)
            ::close(fd);
        fd = other.Release();
    }
    return *this;
}

int FileDescriptor::Release()
{
    // Leaves -1 behind, which the destructor and the move assignment take as nothing to close.
    return std::exchange(fd, -1);
}

OpenedSoundFile OpenSoundFile(const std::string& path)
{
    const std::string extension = Extension(path);
    SoundKind kind;
    if (extension == "wav")
        kind = SoundKind::Wave;
    else if (extension == "mp3")
        kind = SoundKind::Mp3;
    else if (extension == "ogg")
        kind = SoundKind::Ogg;
    else
        ThrowCannotOpen(path, extension.empty() ? "the name has no .wav, .mp3 or .ogg extension"
                                                : "sound files of type ." + extension + " are not played");

    // O_NOCTTY keeps a terminal opened by such a name from becoming the controlling one, and
    // O_CLOEXEC keeps the descriptor out of programs started later.
    FileDescriptor file(::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY));
    if (file.Get() < 0)
        ThrowCannotOpen(path, tk::SystemErrorText(errno));
    struct stat info {};
    if (::fstat(file.Get(), &info) != 0)
        ThrowCannotOpen(path, tk::SystemErrorText(errno));
    if (!S_ISREG(info.st_mode))
        ThrowCannotOpen(path, tk::NotARegularFileText(info.st_mode));
    if (info.st_size == 0)
        ThrowCannotOpen(path, "the file is empty");
    // A regular file: reads block as they should from here on.
    const int flags = ::fcntl(file.Get(), F_GETFL);
    if (flags >= 0)
        ::fcntl(file.Get(), F_SETFL, flags & ~O_NONBLOCK);
    return {kind, std::move(file), std::int64_t(info.st_size)};
}

const unsigned char* BufferedReader::At(std::int64_t offset, std::size_t bytes, std::size_t& got)
{
    // Refills from `offset` unless the whole range is buffered: with bytes 0 to 65535 held, 10
    // bytes at 65530 would reach 65540, so the buffer is read again from 65530. The returned
    // pointer is good only until the next call, which may refill.
    if (offset < start || offset + std::int64_t(bytes) > start + std::int64_t(filled)) {
        start = offset;
        filled = ReadAt(fd, offset, buffer.data(), buffer.size());
    }
    // Near the end less may be there: 10 bytes asked at 95 of a 100-byte file give 5.
    got = std::min<std::size_t>(bytes, filled - std::size_t(offset - start));
    return buffer.data() + (offset - start);
}

std::size_t ReadAt(int fd, std::int64_t offset, unsigned char* into, std::size_t bytes)
{
    std::size_t got = 0;
    while (got < bytes) {
        const ssize_t n = ::pread(fd, into + got, bytes - got, off_t(offset) + off_t(got));
        if (n < 0 && errno == EINTR)
            continue;
        // The end of the file and a read error both stop here, so a short count can mean either.
        if (n <= 0)
            break;
        got += std::size_t(n);
    }
    return got;
}

namespace {

// The part of an open file from `from` on, read as if the file began there.
struct FileWindow {
    // Owned by the window once it is made; WindowClose closes it.
    int fd;
    std::int64_t from;
    std::int64_t size;
    // Counted from `from`, not from the start of the file.
    std::int64_t at = 0;
};

FileWindow& WindowOf(SDL_RWops* ops)
{
    return *static_cast<FileWindow*>(ops->hidden.unknown.data1);
}

Sint64 SDLCALL WindowSize(SDL_RWops* ops)
{
    return WindowOf(ops).size;
}

Sint64 SDLCALL WindowSeek(SDL_RWops* ops, Sint64 offset, int whence)
{
    FileWindow& window = WindowOf(ops);
    // Offsets are relative to the window: in one of 1000 bytes, -100 from the end gives 900. A
    // place before the start is refused and the position kept; one past the end is accepted, and
    // reads there return nothing.
    const std::int64_t base = whence == RW_SEEK_SET ? 0 : whence == RW_SEEK_CUR ? window.at : window.size;
    if (base + offset < 0)
        return -1;
    return window.at = base + offset;
}

size_t SDLCALL WindowRead(SDL_RWops* ops, void* into, size_t size, size_t count)
{
    FileWindow& window = WindowOf(ops);
    // Keeps size * count below from wrapping around, and the division from a zero size.
    if (size == 0 || count > SIZE_MAX / size)
        return 0;
    const std::size_t got = ReadAt(window.fd, window.from + window.at, static_cast<unsigned char*>(into), size * count);
    // Moves on by the bytes read, even if the last item is incomplete: 10 bytes in items of 4
    // return 2 but advance by 10.
    window.at += std::int64_t(got);
    return got / size;
}

size_t SDLCALL WindowWrite(SDL_RWops*, const void*, size_t, size_t)
{
    // No items written is how a read-only source reports failure.
    return 0;
}

int SDLCALL WindowClose(SDL_RWops* ops)
{
    FileWindow* window = &WindowOf(ops);
    ::close(window->fd);
    // The window goes before SDL_FreeRW, since `ops` holds the only pointer to it.
    delete window;
    Sdl().SDL_FreeRW(ops);
    return 0;
}

} // namespace

SDL_RWops* TakeAsRWops(FileDescriptor& file, std::int64_t from)
{
    struct stat info {};
    if (::fstat(file.Get(), &info) != 0)
        return nullptr;
    SDL_RWops* ops = Sdl().SDL_AllocRW();
    if (!ops)
        return nullptr;
    ops->size = WindowSize;
    ops->seek = WindowSeek;
    ops->read = WindowRead;
    ops->write = WindowWrite;
    ops->close = WindowClose;
    ops->type = SDL_RWOPS_UNKNOWN;
    // A start beyond the end gives an empty window; 5000 bytes from 128 on give 4872.
    const std::int64_t size = std::max<std::int64_t>(0, std::int64_t(info.st_size) - from);
    // The descriptor is released only now, when no failure return is left, so on null the caller
    // still owns it.
    ops->hidden.unknown.data1 = new FileWindow{file.Release(), from, size};
    return ops;
}

void ThrowCannotOpen(const std::string& path, const std::string& why)
{
    throw tk::EMCIDeviceError("Cannot open sound file \"" + path + "\": " + why);
}

void ThrowNotASound(const std::string& path, SoundKind kind, const std::string& detail)
{
    std::string why = kind == SoundKind::Wave  ? "it is not a WAV sound"
                      : kind == SoundKind::Mp3 ? "it is not an MP3 sound"
                                               : "it is not an Ogg Vorbis sound";
    if (!detail.empty())
        why += " (" + detail + ")";
    ThrowCannotOpen(path, why);
}

namespace {

std::string MinutesAndSeconds(std::int64_t ms)
{
    // Drops the milliseconds: 754321 gives 754 s, shown as "12 min 34 s".
    const std::int64_t seconds = ms / 1000;
    return std::to_string(seconds / 60) + " min " + std::to_string(seconds % 60) + " s";
}

} // namespace

void CheckLength(const std::string& path, std::int64_t ms)
{
    // A sound of exactly the limit passes.
    if (ms > LongestSoundMs)
        ThrowCannotOpen(path, "it is too long (" + MinutesAndSeconds(ms) + "; at most " +
                                  std::to_string(LongestSoundMs / 60000) + " minutes)");
}

void ThrowUndecodable(const std::string& path, SoundKind kind)
{
    // Goes through the function table, so the library must be loaded. The text is copied at once,
    // and SDL's fixed wording for a failed allocation tells that case from a bad file.
    const std::string why = Sdl().SDL_GetError();
    if (why == "Out of memory")
        ThrowCannotOpen(path, "there is not enough memory to decode it");
    ThrowNotASound(path, kind, why);
}

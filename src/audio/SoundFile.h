#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

// What every sound backend checks before decoding a file, and the texts of its errors.
enum class SoundKind { Wave, Mp3, Ogg };

// The longest sound played: ten minutes, 105,840,000 bytes once mixed at 44.1 kHz stereo 16-bit.
constexpr std::int64_t LongestSoundMs = 10 * 60 * 1000;

// An open file descriptor, closed when it goes unless released.
class FileDescriptor {
public:
    explicit FileDescriptor(int fd = -1) : fd(fd) {}
    ~FileDescriptor();
    FileDescriptor(FileDescriptor&& other) noexcept : fd(other.Release()) {}
    FileDescriptor& operator=(FileDescriptor&& other) noexcept;
    FileDescriptor(const FileDescriptor&) = delete;
    FileDescriptor& operator=(const FileDescriptor&) = delete;

    int Get() const { return fd; }
    int Release();

private:
    int fd;
};

// A sound file opened for its decoder: a regular file, not empty, read from its first byte.
struct OpenedSoundFile {
    SoundKind kind;
    FileDescriptor file;
    std::int64_t size;
};

struct SDL_RWops;

// Hands the open file over to SDL, read as if it began at `from` (with pread: the descriptor's
// own offset is left alone); closed when the SDL_RWops is. Null (and the file still held) when
// SDL cannot take it.
SDL_RWops* TakeAsRWops(FileDescriptor& file, std::int64_t from = 0);

// Opens the file the decoder will read. The kind comes from the extension after the last "."
// (any case). The open never waits (a FIFO or a device named like a sound would hang it), and
// what was opened is checked before a byte is read, so nothing can swap the file in between.
// Throws tk::EMCIDeviceError for an extension that is not played and for a file that cannot
// be opened, is not a regular file or is empty.
OpenedSoundFile OpenSoundFile(const std::string& path);

// Up to `bytes` at `offset`, fewer only at the end of the file; the file's offset stays.
std::size_t ReadAt(int fd, std::int64_t offset, unsigned char* into, std::size_t bytes);

// Reads a file in passing through a buffer of its own, for headers that lie a few hundred
// bytes apart.
class BufferedReader {
public:
    explicit BufferedReader(int fd) : fd(fd) {}
    // Up to `bytes` (at most 64 KiB) at `offset`; `got` is fewer at the end of the file.
    const unsigned char* At(std::int64_t offset, std::size_t bytes, std::size_t& got);

private:
    const int fd;
    std::vector<unsigned char> buffer = std::vector<unsigned char>(64 * 1024);
    std::int64_t start = 0;
    std::size_t filled = 0;
};

// Throws tk::EMCIDeviceError: the file was read but does not decode as its kind.
[[noreturn]] void ThrowNotASound(const std::string& path, SoundKind kind, const std::string& detail);
// Throws tk::EMCIDeviceError for a file SDL could not decode, with SDL's reason: out of memory
// as such, anything else as not a sound of its kind.
[[noreturn]] void ThrowUndecodable(const std::string& path, SoundKind kind);
// Throws tk::EMCIDeviceError when a sound lasts longer than LongestSoundMs.
void CheckLength(const std::string& path, std::int64_t ms);
// Throws tk::EMCIDeviceError "Cannot open sound file "<path>": <why>".
[[noreturn]] void ThrowCannotOpen(const std::string& path, const std::string& why);

#pragma once

#include "audio/SoundFile.h"
#include "audio/StreamDecoder.h"

#include <cstdint>
#include <memory>
#include <string>
#include <sys/types.h>

struct mpg123_handle_struct;

// An MP3 decoded as it plays, by libmpg123. It reads the file from its first frame on, so a tag
// before the frames is never read.
class Mp3Decoder : public StreamDecoder {
public:
    // None, with mpg123's reason in `why`, when the frames do not decode.
    static std::unique_ptr<Mp3Decoder> Open(FileDescriptor file, std::int64_t audioStart, int rate, std::string& why);
    ~Mp3Decoder() override;
    Mp3Decoder(const Mp3Decoder&) = delete;
    Mp3Decoder& operator=(const Mp3Decoder&) = delete;

    std::int64_t LengthMs() const override { return lengthMs; }
    void Reformat(int rate) override;
    void Seek(std::int64_t ms) override;
    std::size_t Read(std::int16_t* into, std::size_t frames) override;

private:
    Mp3Decoder() = default;
    bool Start(std::string& why);
    static ssize_t SourceRead(void* decoder, void* into, size_t bytes);
    static off_t SourceSeek(void* decoder, off_t offset, int whence);

    int fd = -1;
    std::int64_t from = 0; // where the frames begin
    std::int64_t size = 0; // from there to the end
    std::int64_t at = 0;
    mpg123_handle_struct* handle = nullptr;
    int rate = 44100;
    std::int64_t lengthMs = 0;
};

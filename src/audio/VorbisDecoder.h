#pragma once

#include "audio/SoundFile.h"
#include "audio/StreamDecoder.h"

#include <memory>
#include <string>
#include <vector>

struct OggVorbis_File;
struct _SDL_AudioStream;

// An Ogg Vorbis sound decoded as it plays, by libvorbisfile, and brought to the mixer's rate and
// to stereo by SDL's converter. A voice clip reads for up to half a minute: decoded whole it
// would hold 6 MB at the mixer's format, and pass through twice that while the mixer's loader
// converted it. The file is read with pread from its first byte.
class VorbisDecoder : public StreamDecoder {
public:
    // None, with the reason in `why`, when the file does not open as Vorbis.
    static std::unique_ptr<VorbisDecoder> Open(FileDescriptor file, std::int64_t lengthMs, int rate, std::string& why);
    ~VorbisDecoder() override;
    VorbisDecoder(const VorbisDecoder&) = delete;
    VorbisDecoder& operator=(const VorbisDecoder&) = delete;

    std::int64_t LengthMs() const override { return lengthMs; }
    void Reformat(int rate) override;
    void Seek(std::int64_t ms) override;
    std::size_t Read(std::int16_t* into, std::size_t frames) override;

private:
    VorbisDecoder() = default;
    bool Convert(std::string& why);
    // Feeds the converter a decoded block; false at the end of the sound or where it stops decoding.
    bool Feed();

    int fd = -1;
    std::int64_t at = 0;
    std::int64_t size = 0;
    std::unique_ptr<OggVorbis_File> file;
    bool open = false;
    _SDL_AudioStream* converter = nullptr;
    int fileRate = 44100;
    int fileChannels = 2;
    int rate = 44100;
    bool ended = false;
    std::int64_t lengthMs = 0;
    std::vector<char> block = std::vector<char>(8192);

    friend struct VorbisSource;
};

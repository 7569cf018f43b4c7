#include "audio/SilentAudioBackend.h"

#include "audio/EndTimer.h"
#include "audio/Mp3Frames.h"
#include "audio/PlayState.h"
#include "audio/PlayToken.h"
#include "audio/SoundFile.h"
#include "audio/WaveHeader.h"
#include "audio/SdlLibrary.h"

namespace {

class SilentSound : public AudioSound {
public:
    SilentSound(std::int64_t lengthMs, std::shared_ptr<EndTimer> timer)
        : state(std::make_shared<PlayState>(lengthMs)), timer(std::move(timer))
    {
    }
    ~SilentSound() override { Stop(); }

    std::int64_t LengthMs() const override { return state->LengthMs(); }
    std::int64_t PositionMs() const override { return state->PositionMs(); }
    bool Playing() const override { return state->Playing(); }

    bool Play(std::shared_ptr<PlayToken> token) override
    {
        Stop();
        const auto remaining = std::chrono::milliseconds(state->LengthMs() - state->PositionMs());
        state->Start(token);
        pending = timer->After(remaining, [state = state, token] {
            if (state->Ended(token))
                token->End();
        });
        return true;
    }

    void Stop() override
    {
        state->Halt();
        timer->Cancel(pending);
    }

    void Rewind() override
    {
        Stop();
        state->Rewind();
    }

private:
    std::shared_ptr<PlayState> state;
    std::shared_ptr<EndTimer> timer;
    EndTimer::Id pending = 0;
};

// Checked and decoded as the mixer's backend does, so a file it refuses is refused here too;
// without the sound library, by its header alone.
std::int64_t WaveLengthMs(OpenedSoundFile& opened, const std::string& path)
{
    const WaveHeader header = ReadWaveHeader(opened.file.Get(), opened.size, path);
    std::string why;
    if (!LoadSdlLibrary(why))
        return header.DurationMs();
    SDL_AudioSpec spec{};
    Uint8* samples = nullptr;
    Uint32 bytes = 0;
    Sdl().SDL_ClearError();
    SDL_RWops* file = TakeAsRWops(opened.file);
    if (!file || !Sdl().SDL_LoadWAV_RW(file, 1, &spec, &samples, &bytes))
        ThrowUndecodable(path, SoundKind::Wave);
    Sdl().SDL_FreeWAV(samples);
    const std::int64_t frameBytes = std::int64_t(SDL_AUDIO_BITSIZE(spec.format) / 8) * spec.channels;
    if (frameBytes == 0 || spec.freq <= 0)
        ThrowNotASound(path, SoundKind::Wave, "no sample format");
    return std::int64_t(bytes) / frameBytes * 1000 / spec.freq;
}

} // namespace

SilentAudioBackend::SilentAudioBackend() : timer(std::make_shared<EndTimer>()) {}

SilentAudioBackend::~SilentAudioBackend() = default;

std::unique_ptr<AudioSound> SilentAudioBackend::Load(const std::string& path)
{
    std::int64_t lengthMs = 0;
    OpenedSoundFile opened = OpenSoundFile(path);
    if (opened.kind == SoundKind::Wave) {
        lengthMs = WaveLengthMs(opened, path);
    } else {
        const auto scan = ScanMp3(opened.file.Get(), true);
        if (!scan)
            ThrowNotASound(path, SoundKind::Mp3, "no MPEG audio frames");
        lengthMs = scan->durationMs;
    }
    return std::make_unique<SilentSound>(lengthMs, timer);
}

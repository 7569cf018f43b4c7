/*
 * Turns a sound file into a playable sound in one of three ways, chosen in Load: silently when the
 * device is absent, decoded on the spot when the mixer can be leased, or as a PendingSound that a
 * task on the device's thread completes. Decode serves the last two and picks a decoder by file
 * kind. The device, channels and timer are shared by pointer, so a queued task can hold on to them
 * by itself.
 */
#include "audio/SdlAudioBackend.h"

#include "audio/EndTimer.h"
#include "audio/MixedStream.h"
#include "audio/MixerDevice.h"
#include "audio/Mp3Decoder.h"
#include "audio/Mp3Frames.h"
#include "audio/PendingSound.h"
#include "audio/PlayState.h"
#include "audio/SdlLibrary.h"
#include "audio/SoundCheck.h"
#include "audio/SoundFile.h"
#include "audio/VorbisDecoder.h"
#include "audio/WaveHeader.h"
#include "toolkit/Exceptions.h"

#include <atomic>
#include <iostream>
#include <unistd.h>

namespace {

// Effects peak near -3 dBFS, with the music (MixerDevice) under them.
constexpr int EffectVolume = MIX_MAX_VOLUME * 50 / 100;
// A device closes in a few tens of milliseconds; one that takes longer is not waited for.
constexpr auto ClosingPatience = std::chrono::milliseconds(300);

std::atomic<bool> backendAlive{false};

MixerParts MakeParts()
{
    auto channels = std::make_shared<ChannelPool>(EffectVolume);
    auto device = std::make_shared<MixerDevice>(channels);
    // The timer refers to the device weakly, so its callback does not keep the device alive.
    auto timer = std::make_shared<EndTimer>(
        [weak = std::weak_ptr<MixerDevice>(device)](const std::string& why) {
            if (const auto device = weak.lock())
                device->SaySoundIsOff(why);
        });
    return {std::move(device), std::move(channels), std::move(timer)};
}

void CheckMp3(const std::string& path, OpenedSoundFile& opened)
{
    // mpg123 resynchronises past almost anything, so the frames are checked first.
    if (!ScanMp3(opened.file.Get(), false))
        ThrowNotASound(path, SoundKind::Mp3, "no MPEG audio frames");
}

// With the mixer's lease.
std::unique_ptr<AudioSound> Decode(const std::string& path, OpenedSoundFile& opened, const MixerParts& parts,
                                   std::shared_ptr<PlayState> clock)
{
    int rate = 0;
    int channels = 0;
    Uint16 format = 0;
    // The streaming decoders are opened at the mixer's own rate, which is why the mixer must be
    // open here.
    Sdl().Mix_QuerySpec(&rate, &format, &channels);
    if (opened.kind == SoundKind::Ogg) {
        // The length is read first, because the next step moves the file into the decoder.
        const std::int64_t lengthMs = OggLengthMs(path, opened);
        std::string why;
        auto decoder = VorbisDecoder::Open(std::move(opened.file), lengthMs, rate, why);
        if (!decoder)
            ThrowNotASound(path, SoundKind::Ogg, why);
        return MakeStreamSound(std::move(decoder), StreamKind::Voice, parts, std::move(clock));
    }
    if (opened.kind == SoundKind::Wave) {
        // Decoded whole, by SDL's WAV reader.
        ReadWaveHeader(opened.file.Get(), opened.size, path);
        // Clears what an earlier call left behind, so an SDL error found after a failed load
        // belongs to this file.
        Sdl().SDL_ClearError();
        SDL_RWops* file = TakeAsRWops(opened.file);
        // The 1 makes SDL_mixer close `file`, whether or not loading succeeds.
        Mix_Chunk* chunk = file ? Sdl().Mix_LoadWAV_RW(file, 1) : nullptr;
        if (!chunk)
            ThrowUndecodable(path, opened.kind);
        return MakeChunkSound(chunk, parts, std::move(clock));
    }

    CheckMp3(path, opened);
    // From its first frame: a tag before it is never read.
    const std::int64_t audioStart = Mp3AudioStart(opened.file.Get());
    std::string why;
    auto decoder = Mp3Decoder::Open(std::move(opened.file), audioStart, rate, why);
    if (!decoder)
        ThrowNotASound(path, SoundKind::Mp3, why);
    return MakeStreamSound(std::move(decoder), StreamKind::Music, parts, std::move(clock));
}

} // namespace

SdlAudioBackend::SdlAudioBackend(std::chrono::milliseconds holdOff) : parts(MakeParts()), silent(parts.timer)
{
    // A constructor that throws runs no destructor, so a refused second backend leaves the flag
    // set for the first.
    if (backendAlive.exchange(true))
        throw tk::EMCIDeviceError("The sound device is already in use by this program");
    parts.device->Start(holdOff);
}

SdlAudioBackend::~SdlAudioBackend()
{
    // The flag is cleared after Quit returns, so another backend cannot start its device before
    // then.
    parts.device->Quit(ClosingPatience);
    backendAlive = false;
}

void SdlAudioBackend::DuckMusic(bool down)
{
    parts.device->Music().Duck(down);
}

void SdlAudioBackend::FirstFrameShown()
{
    parts.device->Go();
}

std::string SdlAudioBackend::Driver()
{
    return parts.device->WaitForDriver();
}

std::unique_ptr<AudioSound> SdlAudioBackend::Load(const std::string& path)
{
    if (parts.device->Absent())
        return silent.Load(path);
    OpenedSoundFile opened = OpenSoundFile(path);
    // The lease lasts until Decode has returned, and an exception from it goes straight to the
    // caller.
    if (const MixerDevice::Lease lease = parts.device->Use())
        return Decode(path, opened, parts, nullptr);

    // The device is opening: the file is checked now, so an error comes at this Open, and
    // decoded on the device's thread once the mixer is there.
    auto clock = std::make_shared<PlayState>(CheckedLengthMs(path, opened, WaveDecode::IfLoaded));
    auto sound = std::make_unique<PendingSound>(clock, parts.device, parts.timer);
    auto file = std::make_shared<OpenedSoundFile>(std::move(opened));
    // The weak handle lets the sound be closed before its turn comes; decoding is then skipped.
    parts.device->WhenOpen([path, file, clock, parts = parts, pending = sound->Handle()](MixerDevice::Lease lease) {
        std::unique_ptr<AudioSound> decoded;
        if (lease && !pending.expired()) {
            try {
                // Load has already returned by now, so a failure can only be printed, and the
                // sound stays silent.
                decoded = Decode(path, *file, parts, clock);
            } catch (const std::exception& error) {
                std::cerr << "lagunov: " << error.what() << "\n";
            }
        }
        // Given back first, so that Attach does not take the sound's mutex while the lease is
        // held.
        lease.Release();
        // Called even with no sound, since a waiting play must then be turned into a silent one.
        PendingSound::Attach(pending, std::move(decoded));
    });
    return sound;
}

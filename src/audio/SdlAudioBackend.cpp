#include "audio/SdlAudioBackend.h"

#include "audio/MixerDevice.h"
#include "audio/Mp3Frames.h"
#include "audio/PendingSound.h"
#include "audio/SdlLibrary.h"
#include "audio/SdlSounds.h"
#include "audio/SilentAudioBackend.h"
#include "audio/SoundFile.h"
#include "audio/WaveHeader.h"
#include "toolkit/Exceptions.h"

#include <atomic>
#include <cmath>
#include <iostream>
#include <unistd.h>

namespace {

// Effects peak near -3 dBFS, with the music (MixerDevice) under them.
constexpr int EffectVolume = MIX_MAX_VOLUME * 50 / 100;

std::atomic<bool> backendAlive{false};

} // namespace

SdlAudioBackend::SdlAudioBackend(std::chrono::milliseconds holdOff)
    : channels(std::make_shared<ChannelPool>(EffectVolume)), device(std::make_shared<MixerDevice>())
{
    if (backendAlive.exchange(true))
        throw tk::EMCIDeviceError("The sound device is already in use by this program");
    device->SetChannels(channels);
    opener = std::thread([this, holdOff] { OpenDevice(holdOff); });
}

SdlAudioBackend::~SdlAudioBackend()
{
    OpenNow();
    opener.join();
    if (!silent)
        device->Close();
    backendAlive = false;
}

void SdlAudioBackend::OpenNow()
{
    {
        std::lock_guard lock(mutex);
        go = true;
    }
    changed.notify_all();
}

void SdlAudioBackend::FirstFrameShown()
{
    OpenNow();
}

void SdlAudioBackend::OpenDevice(std::chrono::milliseconds holdOff)
{
    {
        // Loading libraries while the first frame is being made would hold up the user-interface
        // thread's own loading (of Qt's plugins) on the loader's lock.
        std::unique_lock lock(mutex);
        changed.wait_for(lock, holdOff, [this] { return go; });
    }
    std::string why;
    if (LoadSdlLibrary(why)) {
        // Ctrl+C must keep ending the program the ordinary way.
        Sdl().SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
        if (!device->Open(why))
            silent = std::make_unique<SilentAudioBackend>();
    } else {
        silent = std::make_unique<SilentAudioBackend>();
    }
    if (!why.empty())
        std::cerr << "lagunov: sound is off: " << why << "; playing silently\n";

    // The sounds opened meanwhile get their decoders; nothing else uses the device until then.
    std::vector<Pending> waiting;
    {
        std::lock_guard lock(mutex);
        waiting.swap(pending);
    }
    for (Pending& sound : waiting) {
        std::unique_ptr<AudioSound> decoded;
        try {
            decoded = silent ? silent->Load(sound.path) : Decode(sound.path, sound.file);
        } catch (const std::exception& error) {
            std::cerr << "lagunov: " << error.what() << "\n";
        }
        PendingSound::Attach(sound.state, std::move(decoded));
    }
    {
        std::lock_guard lock(mutex);
        ready = true;
    }
    changed.notify_all();
}

void SdlAudioBackend::WaitUntilReady()
{
    OpenNow();
    std::unique_lock lock(mutex);
    changed.wait(lock, [this] { return ready; });
}

std::string SdlAudioBackend::Driver()
{
    WaitUntilReady();
    return silent ? std::string() : device->Driver();
}

std::unique_ptr<AudioSound> SdlAudioBackend::Load(const std::string& path)
{
    bool isReady;
    {
        std::lock_guard lock(mutex);
        isReady = ready;
    }
    if (!isReady) {
        // The music at start-up: its file is checked now, so an error comes at this Open; its
        // decoder waits for the device. An effect this early waits for the device itself.
        OpenedSoundFile opened = OpenSoundFile(path);
        if (opened.kind == SoundKind::Mp3) {
            CheckMp3(path, opened);
            auto sound = std::make_unique<PendingSound>();
            std::lock_guard lock(mutex);
            if (!ready) {
                pending.push_back({path, std::move(opened), sound->Handle()});
                return sound;
            }
        }
        WaitUntilReady();
    }
    if (silent)
        return silent->Load(path);
    OpenedSoundFile opened = OpenSoundFile(path);
    if (opened.kind == SoundKind::Mp3)
        CheckMp3(path, opened);
    return Decode(path, opened);
}

void SdlAudioBackend::CheckMp3(const std::string& path, OpenedSoundFile& opened)
{
    // mpg123 resynchronises past almost anything, so the frames are checked first.
    if (!ScanMp3(opened.file.Get(), false))
        ThrowNotASound(path, SoundKind::Mp3, "no MPEG audio frames");
}

std::unique_ptr<AudioSound> SdlAudioBackend::Decode(const std::string& path, OpenedSoundFile& opened)
{
    if (opened.kind == SoundKind::Wave) {
        ReadWaveHeader(opened.file.Get(), opened.size, path);
        Sdl().SDL_ClearError();
        SDL_RWops* file = TakeAsRWops(opened.file);
        Mix_Chunk* chunk = file ? Sdl().Mix_LoadWAV_RW(file, 1) : nullptr;
        if (!chunk)
            ThrowUndecodable(path, SoundKind::Wave);
        return MakeChunkSound(chunk, channels, device);
    }

    // Another descriptor of the same open file, to time it should the decoder not know its length.
    const FileDescriptor spare(::dup(opened.file.Get()));
    Sdl().SDL_ClearError();
    SDL_RWops* file = TakeAsRWops(opened.file);
    Mix_Music* music = file ? Sdl().Mix_LoadMUSType_RW(file, MUS_MP3, 1) : nullptr;
    if (!music)
        ThrowUndecodable(path, SoundKind::Mp3);
    const double seconds = Sdl().Mix_MusicDuration(music);
    std::int64_t lengthMs = std::llround(seconds * 1000);
    if (!(seconds > 0)) {
        const auto scan = ScanMp3(spare.Get(), true);
        lengthMs = scan ? scan->durationMs : 0;
    }
    return MakeMusicSound(music, lengthMs, device);
}

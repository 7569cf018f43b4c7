#include "audio/MixerDevice.h"

#include "audio/QuietAlsa.h"
#include "audio/SdlLibrary.h"
#include "audio/SdlSounds.h"

#include <iostream>
#include <system_error>
#include <utility>

namespace {

constexpr auto RetryEvery = std::chrono::seconds(3);
// A device that has not opened in this long does not answer: plays stop waiting for it.
constexpr auto LongestWait = std::chrono::seconds(2);
// SDL numbers open devices from 2 (1 is its old single-device interface); the mixer opens one.
constexpr int HighestDeviceId = 16;

// SDL's audio is one per process: a device's thread has it from its start to its end, so a
// device left closing on its own is done before the next one opens.
std::mutex sdlAudio;

} // namespace

MixerDevice::MixerDevice(std::shared_ptr<ChannelPool> channels) : channels(std::move(channels)) {}

MixerDevice::~MixerDevice()
{
    if (thread.joinable())
        thread.detach();
}

bool MixerDevice::Start(std::chrono::milliseconds holdOff)
{
    try {
        thread = std::thread([self = shared_from_this(), holdOff] { self->Run(holdOff); });
        return true;
    } catch (const std::system_error& error) {
        SetPhase(Phase::Absent);
        {
            std::lock_guard lock(wakeMutex);
            settled = done = true;
        }
        SaySoundIsOff(std::string("no thread can be made for the sound device (") + error.what() + ")");
        return false;
    }
}

void MixerDevice::Go()
{
    {
        std::lock_guard lock(wakeMutex);
        go = true;
    }
    wake.notify_all();
}

void MixerDevice::Nudge()
{
    {
        std::lock_guard lock(wakeMutex);
        nudged = true;
    }
    wake.notify_all();
}

void MixerDevice::Quit(std::chrono::milliseconds patience)
{
    std::unique_lock lock(wakeMutex);
    go = quit = true;
    wake.notify_all();
    const bool closed = wake.wait_for(lock, patience, [this] { return done; });
    lock.unlock();
    if (!thread.joinable())
        return;
    if (closed)
        thread.join();
    else
        thread.detach(); // it holds the device and closes it when the server lets it
}

MixerDevice::Lease MixerDevice::Use()
{
    Lease lease;
    std::unique_lock lock(gate);
    if (phase == Phase::Open)
        lease.lock = std::move(lock);
    return lease;
}

void MixerDevice::WhenOpen(Job job)
{
    {
        std::unique_lock lock(gate);
        if (phase != Phase::Absent && phase != Phase::Closed) {
            jobs.push_back(std::move(job));
            return;
        }
    }
    job(Lease());
}

void MixerDevice::Free(std::function<void()> free)
{
    std::lock_guard lock(gate);
    if (phase == Phase::Opening || phase == Phase::Busy)
        frees.push_back(std::move(free));
    else
        free();
}

bool MixerDevice::PlaysWait() const
{
    std::lock_guard lock(gate);
    if (phase == Phase::Held)
        return true;
    if (phase != Phase::Opening)
        return false;
    std::lock_guard wakeLock(wakeMutex);
    return Clock::now() - askedAt < LongestWait;
}

bool MixerDevice::OnTimeFor(Clock::time_point played) const
{
    std::lock_guard lock(wakeMutex);
    // A play from before the device was asked to open was held back on purpose: it waits for it
    // however long it takes (the music at start-up, on a busy computer).
    return played < askedAt || Clock::now() - played < LongestWait;
}

bool MixerDevice::Absent() const
{
    std::lock_guard lock(gate);
    return phase == Phase::Absent;
}

std::string MixerDevice::WaitForDriver()
{
    Go();
    std::unique_lock lock(wakeMutex);
    wake.wait(lock, [this] { return settled; });
    return driver;
}

void MixerDevice::SaySoundIsOff(const std::string& why)
{
    {
        std::lock_guard lock(wakeMutex);
        if (std::exchange(saidOff, true))
            return;
    }
    std::cerr << "lagunov: sound is off: " << why << "; playing silently\n";
}

void MixerDevice::SetPhase(Phase to)
{
    std::lock_guard lock(gate);
    phase = to;
}

void MixerDevice::Run(std::chrono::milliseconds holdOff)
{
    const std::lock_guard audio(sdlAudio);
    {
        // Loading libraries while the first frame is being made would hold up the user-interface
        // thread's own loading (of Qt's plugins) on the loader's lock.
        std::unique_lock lock(wakeMutex);
        wake.wait_for(lock, holdOff, [this] { return go; });
        askedAt = lastTry = Clock::now();
    }
    std::string why;
    if (QuitNow()) {
        SetPhase(Phase::Closed);
    } else {
        SetPhase(Phase::Opening);
        if (LoadSdlLibrary(why)) {
            // Ctrl+C must keep ending the program the ordinary way.
            Sdl().SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
            OpenMixer(true);
        } else {
            SetPhase(Phase::Absent);
            SaySoundIsOff(why);
        }
    }
    RunJobs();
    {
        std::lock_guard lock(wakeMutex);
        settled = true;
    }
    wake.notify_all();

    while (!Closed()) {
        std::unique_lock lock(wakeMutex);
        wake.wait(lock, [this] { return quit || nudged; });
        if (quit)
            break;
        nudged = false;
        lock.unlock();
        if (RetryDue()) {
            const bool wasMakeshift = makeshift;
            CloseMixer();
            OpenMixer(false);
            RunJobs();
            if (!makeshift && !Absent())
                std::cerr << "lagunov: sound is back on " << Driver() << "\n";
            else if (!wasMakeshift)
                std::cerr << "lagunov: the sound device went away; playing silently\n";
        }
    }

    bool opened;
    {
        std::lock_guard lock(gate);
        opened = phase == Phase::Open;
    }
    if (opened) {
        CloseMixer();
        Sdl().Mix_Quit();
    }
    SetPhase(Phase::Closed);
    RunJobs();
    {
        std::lock_guard lock(wakeMutex);
        done = true;
    }
    wake.notify_all();
}

bool MixerDevice::OpenDriver(std::string& why)
{
    if (Sdl().SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        why = std::string("no sound driver works (") + Sdl().SDL_GetError() + ")";
        return false;
    }
    // 1024 frames: about 23 ms from a command to the ear.
    if (Sdl().Mix_OpenAudio(MIX_DEFAULT_FREQUENCY, MIX_DEFAULT_FORMAT, 2, 1024) != 0) {
        why = std::string("the sound device cannot be opened (") + Sdl().SDL_GetError() + ")";
        Sdl().SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return false;
    }
    return true;
}

void MixerDevice::MixStreams(void* device, unsigned char* into, int bytes)
{
    auto& self = *static_cast<MixerDevice*>(device);
    self.music.MixInto(into, bytes);
    self.voice.MixInto(into, bytes);
}

void MixerDevice::OpenMixer(bool first)
{
    std::string why;
    bool opened = OpenDriver(why);
    // The sound library's first try has said what is missing; later tries say nothing more.
    QuietAlsa();
    makeshift = !opened;
    if (!opened) {
        Sdl().SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, "dummy", SDL_HINT_OVERRIDE);
        std::string dummyWhy;
        opened = OpenDriver(dummyWhy);
        Sdl().SDL_ResetHint(SDL_HINT_AUDIODRIVER);
    }
    if (first && !why.empty())
        SaySoundIsOff(why);
    std::lock_guard lock(gate);
    if (!opened) {
        phase = Phase::Absent;
        return;
    }
    Sdl().Mix_Init(MIX_INIT_OGG);
    Sdl().Mix_AllocateChannels(0);
    int rate = 0;
    int channelCount = 0;
    Uint16 format = 0;
    Sdl().Mix_QuerySpec(&rate, &format, &channelCount);
    music.Install(rate, channelCount);
    voice.Install(rate, channelCount);
    Sdl().Mix_HookMusic(MixStreams, this);
    routes.Install();
    channels->Reserve();
    {
        std::lock_guard wakeLock(wakeMutex);
        driver = Sdl().SDL_GetCurrentAudioDriver();
    }
    phase = Phase::Open;
}

void MixerDevice::CloseMixer()
{
    {
        std::lock_guard lock(gate);
        // Halting reports the plays it cuts as ended, as the silence they now are.
        Sdl().Mix_HaltChannel(-1);
        Sdl().Mix_HookMusic(nullptr, nullptr);
        music.Remove();
        voice.Remove();
        routes.Remove();
        phase = Phase::Busy;
    }
    // May wait for a sound server that does not answer; nothing else uses the mixer meanwhile.
    Sdl().Mix_CloseAudio();
    Sdl().SDL_QuitSubSystem(SDL_INIT_AUDIO);
    std::lock_guard lock(wakeMutex);
    driver.clear();
}

bool MixerDevice::Lost()
{
    for (int id = 1; id <= HighestDeviceId; ++id)
        if (Sdl().SDL_GetAudioDeviceStatus(SDL_AudioDeviceID(id)) != SDL_AUDIO_STOPPED)
            return false;
    return true;
}

bool MixerDevice::RetryDue()
{
    {
        std::lock_guard lock(gate);
        if (phase != Phase::Open)
            return false;
    }
    if (!(makeshift || Lost()) || Clock::now() - lastTry < RetryEvery)
        return false;
    lastTry = Clock::now();
    return true;
}

void MixerDevice::RunJobs()
{
    // After an open (the mixer open, or absent) or at the end: none waits any longer.
    std::vector<Job> due;
    std::vector<std::function<void()>> freeing;
    {
        std::lock_guard lock(gate);
        due.swap(jobs);
        freeing.swap(frees);
    }
    for (auto& free : freeing)
        Free(std::move(free));
    for (auto& job : due)
        job(Use());
}

bool MixerDevice::QuitNow() const
{
    std::lock_guard lock(wakeMutex);
    return quit;
}

bool MixerDevice::Closed() const
{
    std::lock_guard lock(gate);
    return phase == Phase::Closed;
}

std::string MixerDevice::Driver() const
{
    std::lock_guard lock(wakeMutex);
    return driver;
}

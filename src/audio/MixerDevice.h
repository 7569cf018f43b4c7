#pragma once

#include "audio/MixerRoutes.h"
#include "audio/MixedStream.h"

#include <chrono>
#include <condition_variable>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

class ChannelPool;

// SDL's audio and the mixer on it, opened, opened again and closed on a thread of its own, so
// the user-interface thread never waits for a sound server: it uses the mixer only while it is
// open, for short calls, and otherwise plays silently. The driver SDL picks is tried first,
// then SDL's dummy driver, which mixes in real time to nowhere, so every play still ends on
// time. A device that goes away (a sound server that dies) leaves SDL mixing silently on its
// own clock; a play after that, or after a start on the dummy driver, asks the thread to open
// the real device again, at most every few seconds.
class MixerDevice : public std::enable_shared_from_this<MixerDevice> {
public:
    // The mixer, held for one short call; empty while the device opens, closes or is absent.
    class Lease {
    public:
        explicit operator bool() const { return lock.owns_lock(); }
        // Gives the mixer back before the lease goes.
        void Release()
        {
            if (lock.owns_lock())
                lock.unlock();
        }

    private:
        friend class MixerDevice;
        std::unique_lock<std::mutex> lock;
    };

    explicit MixerDevice(std::shared_ptr<ChannelPool> channels);
    ~MixerDevice();
    MixerDevice(const MixerDevice&) = delete;
    MixerDevice& operator=(const MixerDevice&) = delete;

    // Starts the device's thread, which opens the device after `holdOff` or at Go(), whichever
    // comes first. False, with the device absent and one line on stderr, when no thread can be had.
    bool Start(std::chrono::milliseconds holdOff);
    void Go();
    // Ends the thread: it closes the device, and the call waits `patience` at most for that;
    // a device that does not close in time is left to close on its own.
    void Quit(std::chrono::milliseconds patience);

    Lease Use();
    // Runs `job` on the device's thread as soon as the mixer is open, with its lease; or with an
    // empty one once it is clear the mixer will not open.
    using Job = std::function<void(Lease)>;
    void WhenOpen(Job job);
    // Frees what a sound held on the mixer: now, or on the device's thread once it may.
    void Free(std::function<void()> free);

    // A play is about to start: the thread opens the real device again if it is due.
    void Nudge();
    // Whether a play that cannot start yet waits for the device: only before and during its
    // first open, and for a moment after the device was asked to open.
    bool PlaysWait() const;
    // Whether a play that waited is still on time to be heard from its start: one given before
    // the device was asked to open always is.
    bool OnTimeFor(std::chrono::steady_clock::time_point played) const;
    // Neither a sound driver nor the sound library works: only silent plays are left.
    bool Absent() const;

    // "pulseaudio", "dummy", ... or "" when absent; for tests and benchmarks, which may wait:
    // this waits until the first open has ended and the sounds opened meanwhile are attached.
    std::string WaitForDriver();
    // Says on stderr that the sound is off, the first time only.
    void SaySoundIsOff(const std::string& why);

    MixerRoutes& Routes() { return routes; }
    MixedStream& Music() { return music; }
    MixedStream& Voice() { return voice; }

private:
    using Clock = std::chrono::steady_clock;
    enum class Phase { Held, Opening, Open, Busy, Absent, Closed };

    void Run(std::chrono::milliseconds holdOff);
    bool OpenDriver(std::string& why);
    // The mixer's music hook: the music, then the voice, under the effects.
    static void MixStreams(void* device, unsigned char* into, int bytes);
    // Opens the driver SDL picks, else the dummy one; Open or Absent afterwards.
    void OpenMixer(bool first);
    // Halts every play (reported as ended) and closes the mixer; Busy afterwards.
    void CloseMixer();
    bool Lost();
    bool RetryDue();
    void RunJobs();
    void SetPhase(Phase to);
    bool QuitNow() const;
    bool Closed() const;
    std::string Driver() const;

    std::shared_ptr<ChannelPool> channels;
    MixerRoutes routes;
    MixedStream music{StreamKind::Music};
    MixedStream voice{StreamKind::Voice};

    // The gate: the phase, and the mixer while Open; never held across a call that may wait.
    mutable std::mutex gate;
    Phase phase = Phase::Held;
    std::vector<Job> jobs;
    std::vector<std::function<void()>> frees;

    // The thread's own state, under `wake`.
    mutable std::mutex wakeMutex;
    std::condition_variable wake;
    bool go = false;
    bool quit = false;
    bool nudged = false;
    bool settled = false; // the first open has ended and its jobs have run
    bool done = false;    // the thread has closed the device and ends
    Clock::time_point askedAt;
    Clock::time_point lastTry;

    std::string driver; // under wakeMutex
    bool makeshift = false;
    bool saidOff = false;
    std::thread thread;
};

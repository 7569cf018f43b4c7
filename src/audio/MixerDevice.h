#pragma once

#include "audio/MixerRoutes.h"

#include <chrono>
#include <memory>
#include <string>

class ChannelPool;

// SDL's audio and the mixer on it, opened on the driver SDL picks or, failing that, on the
// dummy driver, which mixes in real time to nowhere, so every play still ends on time. A device
// that goes away (a sound server that dies) leaves SDL mixing silently on its own clock; the
// next play after that, or after a start on the dummy driver, opens the real device again once
// it is back, trying at most every few seconds.
class MixerDevice {
public:
    // False when not even the dummy driver opens; `why` then says what failed first.
    bool Open(std::string& why);
    // Closes it for good, at the end.
    void Close();
    // Before every play: opens the real device again if it is lost or was never had.
    void BeforePlay();
    // "pulseaudio", "dummy", ... of the device open now.
    std::string Driver() const { return driver; }
    void SetChannels(std::shared_ptr<ChannelPool> pool) { channels = std::move(pool); }
    // Where the mixer's end callbacks go.
    MixerRoutes& Routes() { return routes; }

private:
    using Clock = std::chrono::steady_clock;
    bool OpenDriver(std::string& why);
    // Halts every play (reported as ended) and lets the device go; the decoders stay loaded.
    void Release();
    bool Lost() const;

    std::string driver;
    bool open = false;
    bool makeshift = false; // on the dummy driver for want of the real one
    Clock::time_point lastTry;
    std::shared_ptr<ChannelPool> channels;
    MixerRoutes routes;
};

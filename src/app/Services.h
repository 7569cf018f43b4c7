#pragma once

namespace tk {
class Clock;
class Dispatcher;
} // namespace tk
class AudioBackend;

// What the windows need of the machine: time, the event queue, the sound device. The program
// passes the real ones; tests pass their own.
struct Services {
    tk::Clock& clock;
    tk::Dispatcher& dispatcher;
    AudioBackend& audio;
};

#pragma once

namespace tk {
class Clock;
class Dispatcher;
} // namespace tk
class AudioBackend;
class Shell;

// What the windows need of the machine and of each other: time, the event queue, the sound
// device, and the shell that moves between screens. The program passes the real ones; tests
// pass their own machine.
struct Services {
    tk::Clock& clock;
    tk::Dispatcher& dispatcher;
    AudioBackend& audio;
    Shell& shell;
};

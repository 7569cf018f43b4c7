// How long after the first frame the music is playing: in a fresh process, as at start-up, the
// music is opened and played before the device exists (its decoder waits), the first frame is
// announced, and the time until the device is open with the music attached and playing is
// printed in ms. The first mixed block follows within one block (1024 frames, 23 ms).
//
// Usage: music_onset MUSIC.mp3   (from the asset folder, with the program's SDL_AUDIODRIVER)
#include "audio/MediaPlayer.h"
#include "audio/SdlAudioBackend.h"
#include "toolkit/Dispatcher.h"

#include <chrono>
#include <cstdio>
#include <thread>

namespace {

// Notices are not wanted here.
class NoEvents : public tk::Dispatcher {
public:
    void Post(std::function<void()>) override {}
};

} // namespace

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: music_onset MUSIC.mp3\n");
        return 2;
    }
    using Clock = std::chrono::steady_clock;
    NoEvents events;
    SdlAudioBackend audio(std::chrono::seconds(1));
    TMediaPlayer music(audio, events);
    music.FileName = argv[1];
    music.Open();
    music.Notify = true;
    music.Play();
    // About where the program's first frame comes.
    std::this_thread::sleep_for(std::chrono::milliseconds(80));
    const auto frame = Clock::now();
    audio.FirstFrameShown();
    const std::string driver = audio.Driver();
    const double ms = std::chrono::duration<double, std::milli>(Clock::now() - frame).count();
    std::printf("onset %.1f %s\n", ms, driver.c_str());
    return 0;
}

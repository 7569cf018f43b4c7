// A sound server that takes connections and never answers: a socket that accepts and holds, and
// a PulseAudio stopped with SIGSTOP, before the device opens or while it plays. The players'
// commands return at once whatever the server does, a damaged file still fails at its Open,
// plays go on unheard and end on time, and the device is closed or left behind within a second.
// A server that answers late gets the music held back for the device, from its start, but no
// effect that had to wait for it longer than a moment.
#include "audio/MediaPlayer.h"
#include "audio/SdlAudioBackend.h"

#include "audio/MixTap.h"
#include "audio/TestSounds.h"
#include "support/ManualDispatcher.h"
#include "support/PulseDaemon.h"
#include "toolkit/Exceptions.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <sys/socket.h>
#include <sys/un.h>
#include <thread>
#include <unistd.h>

namespace {

using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;

// Everything the user-interface thread waited for.
Clock::duration Took(const std::function<void()>& work)
{
    const auto start = Clock::now();
    work();
    return Clock::now() - start;
}

// A listening socket nobody reads: a connection is taken into its queue and never answered.
class HoldingSocket {
public:
    explicit HoldingSocket(const std::string& path) : path(path)
    {
        fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
        sockaddr_un address{};
        address.sun_family = AF_UNIX;
        path.copy(address.sun_path, sizeof address.sun_path - 1);
        listening = fd >= 0 && ::bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0 &&
                    ::listen(fd, 64) == 0;
        setenv("PULSE_SERVER", ("unix:" + path).c_str(), 1);
        setenv("SDL_AUDIODRIVER", "pulseaudio", 1);
    }
    ~HoldingSocket()
    {
        unsetenv("PULSE_SERVER");
        unsetenv("SDL_AUDIODRIVER");
        if (fd >= 0)
            ::close(fd);
        ::unlink(path.c_str());
    }
    bool listening = false;

private:
    std::string path;
    int fd = -1;
};

struct Players {
    explicit Players(AudioBackend& backend) : effect(backend, dispatcher), music(backend, dispatcher)
    {
        effect.OnNotify = [this] { effectNotices.push_back(effect.NotifyValue); };
        music.OnNotify = [this] {
            if (music.NotifyValue == nvSuccessful)
                music.Play();
        };
    }
    // What the program does at start-up and at a few answers.
    void PlayAsTheGameDoes(const std::string& piece, const std::string& effectFile)
    {
        music.FileName = piece;
        music.Open();
        music.Notify = true;
        music.Play();
        for (int answer = 0; answer < 3; ++answer) {
            effect.FileName = effectFile;
            effect.Open();
            effect.Play();
        }
        music.Stop();
        music.Rewind();
        music.Play();
    }
    ManualDispatcher dispatcher;
    TMediaPlayer effect;
    TMediaPlayer music;
    std::vector<TMPNotifyValues> effectNotices;
};

// The device is asked to open while the server holds its connection.
void CommandsDoNotWaitForTheServer()
{
    TestSounds sounds;
    const std::string tone = sounds.SineWav("tone.wav", 300);
    const std::string piece = sounds.SineMp3("piece.mp3", 1500);
    if (piece.empty())
        GTEST_SKIP() << "lame is not installed";
    const std::string broken = sounds.Bytes("broken.wav", std::string(4000, 'a'));

    std::optional<SdlAudioBackend> backend;
    backend.emplace();
    backend->FirstFrameShown();
    std::this_thread::sleep_for(200ms); // the device's thread now waits for the server
    Players players(*backend);
    EXPECT_LT(Took([&] { players.PlayAsTheGameDoes(piece, tone); }), 1s);

    // A file is checked at its Open all the same.
    players.effect.FileName = broken;
    EXPECT_THROW(
        try { players.effect.Open(); } catch (const tk::EMCIDeviceError& error) {
            EXPECT_NE(error.Message().find("it is not a WAV sound"), std::string::npos) << error.Message();
            throw;
        },
        tk::EMCIDeviceError);

    // Once the device has had its moment, a play is silent and ends on time.
    std::this_thread::sleep_for(2s);
    players.dispatcher.RunPending();
    players.effectNotices.clear();
    players.effect.FileName = tone;
    players.effect.Open();
    players.effect.Notify = true;
    players.effect.Play();
    EXPECT_TRUE(players.dispatcher.RunUntil([&] { return !players.effectNotices.empty(); }, 3s));
    EXPECT_EQ(players.effectNotices, std::vector<TMPNotifyValues>{nvSuccessful});

    EXPECT_LT(Took([&] { backend.reset(); }), 1s);
}

TEST(UnansweringServer, ASocketThatAcceptsAndHoldsKeepsNoCommandWaiting)
{
    TestSounds sounds;
    const HoldingSocket server(sounds.Path("native"));
    ASSERT_TRUE(server.listening);
    CommandsDoNotWaitForTheServer();
}

TEST(UnansweringServer, APulseAudioStoppedBeforeTheDeviceOpensKeepsNoCommandWaiting)
{
    PulseDaemon server;
    if (!server.Usable())
        GTEST_SKIP() << "pulseaudio is not installed";
    ASSERT_EQ(server.Pause(), "ok");
    CommandsDoNotWaitForTheServer();
    // Gone while stopped, so the device left behind fails to connect instead of meeting a
    // server that dies half-way through its answer.
    ASSERT_EQ(server.Kill(), "ok");
}

TEST(UnansweringServer, APulseAudioStoppedWhilePlayingKeepsNoCommandWaiting)
{
    PulseDaemon server;
    if (!server.Usable())
        GTEST_SKIP() << "pulseaudio is not installed";
    TestSounds sounds;
    const std::string tone = sounds.SineWav("tone.wav", 300);
    const std::string piece = sounds.SineMp3("piece.mp3", 1500);
    if (piece.empty())
        GTEST_SKIP() << "lame is not installed";
    std::optional<SdlAudioBackend> backend;
    backend.emplace();
    ASSERT_EQ(backend->Driver(), "pulseaudio");
    {
        Players players(*backend);
        players.PlayAsTheGameDoes(piece, tone);
        std::this_thread::sleep_for(300ms);
        ASSERT_EQ(server.Pause(), "ok");
        std::this_thread::sleep_for(300ms); // SDL's audio thread now waits for the server
        EXPECT_LT(Took([&] { players.PlayAsTheGameDoes(piece, tone); }), 1s);
        EXPECT_LT(Took([&] { players.dispatcher.RunPending(); }), 1s);
    }
    EXPECT_LT(Took([&] { backend.reset(); }), 1s);
    ASSERT_EQ(server.Kill(), "ok");
}

TEST(UnansweringServer, ServerAnsweringLateIsHeardPlayingTheHeldBackMusicFromItsStartAndNoLateEffect)
{
    PulseDaemon server;
    if (!server.Usable())
        GTEST_SKIP() << "pulseaudio is not installed";
    TestSounds sounds;
    const std::string piece = sounds.SineMp3("piece.mp3", 4000, 441);
    if (piece.empty())
        GTEST_SKIP() << "lame is not installed";
    const std::string tone = sounds.SineWav("tone.wav", 6000, 1470);
    ASSERT_EQ(server.Pause(), "ok");
    SdlAudioBackend backend(std::chrono::seconds(30));
    Players players(backend);
    // The music at start-up, before the first frame: held back with the device on purpose.
    players.music.FileName = piece;
    players.music.Open();
    players.music.Notify = true;
    players.music.Play();
    backend.FirstFrameShown();
    std::this_thread::sleep_for(300ms);
    players.effect.FileName = tone;
    players.effect.Open();
    players.effect.Play(); // once the device is asked for: it waits two seconds at most
    std::this_thread::sleep_for(2500ms);
    ASSERT_EQ(server.Resume(), "ok");

    ASSERT_EQ(backend.Driver(), "pulseaudio");
    const MixTap tap(backend);
    // The server takes a moment to ask for samples again.
    const auto until = Clock::now() + 5s;
    while (tap.FramesAndBlocks().first < 44100 / 2 && Clock::now() < until)
        std::this_thread::sleep_for(20ms);
    const std::vector<Sint16> mixed = tap.Samples();
    ASSERT_GE(mixed.size(), 2u * 44100 / 2);
    EXPECT_GT(Amplitude(mixed, 0, 44100 / 2, 441), 4000);
    EXPECT_LT(Amplitude(mixed, 0, 44100 / 2, 1470), 50);
    players.dispatcher.RunPending();
}

} // namespace

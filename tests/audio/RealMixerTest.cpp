// Through SDL2_mixer itself (on SDL's dummy driver under ctest, which mixes in real time) and
// through the timer-only fallback: files made here really decode, play for their length, end
// with a successful notice, and sound together.
#include "audio/MediaPlayer.h"
#include "audio/SdlAudioBackend.h"
#include "audio/SilentAudioBackend.h"

#include "support/ManualDispatcher.h"
#include "support/PulseDaemon.h"
#include "audio/MixTap.h"
#include "audio/TestSounds.h"
#include "toolkit/Exceptions.h"

#include <SDL_mixer.h>
#include <gtest/gtest.h>
#include <malloc.h>

#include <algorithm>
#include <cmath>
#include <numbers>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <iterator>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <thread>

namespace {

using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;

// A player with its notices timed from the moment it was last told to play.
struct TimedPlayer {
    TimedPlayer(AudioBackend& backend, ManualDispatcher& dispatcher) : player(backend, dispatcher)
    {
        player.OnNotify = [this] {
            notices.push_back(player.NotifyValue);
            if (player.NotifyValue == nvSuccessful)
                endedAfter = Clock::now() - startedAt;
        };
    }
    void OpenAndPlay(const std::string& file)
    {
        player.FileName = file;
        player.Open();
        startedAt = Clock::now();
        player.Play();
    }
    TMediaPlayer player;
    std::vector<TMPNotifyValues> notices;
    Clock::time_point startedAt;
    std::optional<Clock::duration> endedAfter;
};

// A music player and an effect player on the mixer, as the program has them.
struct MusicAndEffect {
    ManualDispatcher dispatcher;
    SdlAudioBackend backend;
    TimedPlayer music{backend, dispatcher};
    TimedPlayer effect{backend, dispatcher};
};

std::int64_t Ms(Clock::duration d) { return std::chrono::duration_cast<std::chrono::milliseconds>(d).count(); }

enum class Device { Mixer, TimersOnly };

std::unique_ptr<AudioBackend> MakeBackend(Device device)
{
    if (device == Device::Mixer)
        return std::make_unique<SdlAudioBackend>();
    return std::make_unique<SilentAudioBackend>();
}

enum class Kind { Wav, Mp3, Ogg };

struct LengthCase {
    const char* name;
    Device device;
    Kind kind;
    int ms;
};

void PrintTo(const LengthCase& c, std::ostream* out) { *out << c.name; }

class PlaysForItsLength : public ::testing::TestWithParam<LengthCase> {};

TEST_P(PlaysForItsLength, AndEndsWithASuccessfulNotice)
{
    const LengthCase c = GetParam();
    TestSounds sounds;
    const std::string file = c.kind == Kind::Mp3   ? sounds.SineMp3("tone.mp3", c.ms)
                             : c.kind == Kind::Ogg ? sounds.SineOgg("tone.ogg", c.ms)
                                                   : sounds.SineWav("tone.wav", c.ms);
    if (file.empty())
        GTEST_SKIP() << "lame or oggenc is not installed";
    ManualDispatcher dispatcher;
    const auto backend = MakeBackend(c.device);
    TimedPlayer timed(*backend, dispatcher);
    timed.OpenAndPlay(file);

    ASSERT_TRUE(dispatcher.RunUntil([&] { return !timed.notices.empty(); }, 5s));
    EXPECT_EQ(timed.notices, std::vector<TMPNotifyValues>{nvSuccessful});
    ASSERT_TRUE(timed.endedAfter);
    // Generous: the point is that it plays for about its length, not that it is punctual.
    EXPECT_GE(Ms(*timed.endedAfter), c.ms * 8 / 10);
    EXPECT_LE(Ms(*timed.endedAfter), c.ms + 1500);
}

INSTANTIATE_TEST_SUITE_P(Sound, PlaysForItsLength,
                         ::testing::Values(LengthCase{"MixerWav", Device::Mixer, Kind::Wav, 400},
                                           LengthCase{"MixerMp3", Device::Mixer, Kind::Mp3, 700},
                                           LengthCase{"MixerOgg", Device::Mixer, Kind::Ogg, 600},
                                           LengthCase{"TimersOnlyWav", Device::TimersOnly, Kind::Wav, 400},
                                           LengthCase{"TimersOnlyMp3", Device::TimersOnly, Kind::Mp3, 700},
                                           LengthCase{"TimersOnlyOgg", Device::TimersOnly, Kind::Ogg, 600}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(RealMixer, MusicAndAnEffectSoundTogetherMixed)
{
    TestSounds sounds;
    const std::string music = sounds.SineMp3("music.mp3", 1200);
    if (music.empty())
        GTEST_SKIP() << "lame is not installed";
    const std::string effect = sounds.SineWav("effect.wav", 400, 660);
    MusicAndEffect players;
    auto& [dispatcher, backend, musicPlayer, effectPlayer] = players;
    MixTap tap(backend);
    musicPlayer.OpenAndPlay(music);
    effectPlayer.OpenAndPlay(effect);

    ASSERT_TRUE(dispatcher.RunUntil([&] { return !musicPlayer.notices.empty(); }, 6s));
    EXPECT_EQ(effectPlayer.notices, std::vector<TMPNotifyValues>{nvSuccessful});
    EXPECT_EQ(musicPlayer.notices, std::vector<TMPNotifyValues>{nvSuccessful});
    ASSERT_TRUE(effectPlayer.endedAfter && musicPlayer.endedAfter);
    EXPECT_LT(Ms(*effectPlayer.endedAfter), Ms(*musicPlayer.endedAfter));

    // A 660 Hz effect over 440 Hz music adds its power; the music alone is softer but not silent.
    const double both = tap.Power(100ms, 300ms);
    const double musicAlone = tap.Power(600ms, 1000ms);
    EXPECT_GT(musicAlone, 1e5);
    EXPECT_GT(both, musicAlone * 1.2);
}

TEST(RealMixer, AVoiceClipSoundsAsLoudAsAnEffectOfTheSameLevel)
{
    // A clip in Ogg Vorbis, and the same tone as a WAV effect: one channel volume for both.
    TestSounds sounds;
    const std::string clip = sounds.SineOgg("clip.ogg", 600, 440, 0.4);
    if (clip.empty())
        GTEST_SKIP() << "oggenc is not installed";
    const std::string effect = sounds.SineWav("effect.wav", 600, 440, 0.4, 22050, 1);
    ManualDispatcher dispatcher;
    SdlAudioBackend backend;
    TimedPlayer player(backend, dispatcher);
    MixTap tap(backend);
    const auto since = [&] { return std::chrono::duration_cast<std::chrono::milliseconds>(Clock::now() - tap.Start()); };
    const auto clipAt = since();
    player.OpenAndPlay(clip);
    ASSERT_TRUE(dispatcher.RunUntil([&] { return !player.notices.empty(); }, 3s));
    const auto effectAt = since();
    player.OpenAndPlay(effect);
    ASSERT_TRUE(dispatcher.RunUntil([&] { return player.notices.size() >= 2; }, 3s));
    const double clipPower = tap.Power(clipAt + 150ms, clipAt + 450ms);
    const double effectPower = tap.Power(effectAt + 150ms, effectAt + 450ms);
    ASSERT_GT(effectPower, 1e5);
    EXPECT_NEAR(10 * std::log10(clipPower / effectPower), 0.0, 1.0) << clipPower << " and " << effectPower;
}

// As the main window does: every successful end plays the piece again from its start.
struct LoopingMusic {
    LoopingMusic(AudioBackend& backend, ManualDispatcher& dispatcher, int plays) : player(backend, dispatcher)
    {
        player.OnNotify = [this, plays] {
            notices.push_back(player.NotifyValue);
            if (player.NotifyValue == nvSuccessful && ++ends < plays)
                player.Play();
        };
    }
    void Start(const std::string& file)
    {
        player.FileName = file;
        player.Open();
        player.Notify = true;
        player.Play();
    }
    TMediaPlayer player;
    std::vector<TMPNotifyValues> notices;
    int ends = 0;
};

TEST(RealMixer, UnderAVoiceTheMusicIsTenDecibelsLowerWithRampsOfAbout150MsAndTheEffectsAsTheyWere)
{
    // Music at 441 Hz and an effect at 1470 Hz: 300 frames hold 3 and 10 of their periods.
    constexpr long Window = 300;
    constexpr double MusicTone = 441;
    constexpr double EffectTone = 1470;
    TestSounds sounds;
    const std::string music = sounds.SineMp3("music.mp3", 6000, MusicTone, 0.4);
    if (music.empty())
        GTEST_SKIP() << "lame is not installed";
    const std::string effect = sounds.SineWav("effect.wav", 400, EffectTone, 0.3);
    MusicAndEffect players;
    auto& [dispatcher, backend, musicPlayer, effectPlayer] = players;
    MixTap tap(backend);
    musicPlayer.OpenAndPlay(music);
    // Each step when the mix has come that far, however busy the computer is.
    const auto at = [&](std::chrono::milliseconds when) {
        while (tap.FramesAndBlocks().first < long(when.count()) * 441 / 10)
            std::this_thread::sleep_for(1ms);
        dispatcher.RunPending();
    };
    at(200ms);
    effectPlayer.OpenAndPlay(effect); // as loud as it is without a voice
    at(900ms);
    backend.DuckMusic(true);
    at(1500ms);
    effectPlayer.OpenAndPlay(effect); // and under one
    at(2200ms);
    backend.DuckMusic(false);
    at(3200ms);

    const std::vector<Sint16> mixed = tap.Samples();
    std::vector<double> musicLevel;
    for (long w = 0; (w + 1) * Window * 2 <= long(mixed.size()); ++w)
        musicLevel.push_back(Amplitude(mixed, w * Window, Window, MusicTone));
    const auto window = [&](double seconds) { return std::size_t(seconds * 44100 / Window); };
    const auto levelIn = [&](double from, double to) {
        std::vector<double> part(musicLevel.begin() + long(window(from)), musicLevel.begin() + long(window(to)));
        std::nth_element(part.begin(), part.begin() + long(part.size() / 2), part.end());
        return part[part.size() / 2];
    };
    ASSERT_GT(musicLevel.size(), window(2.9));
    const double full = levelIn(0.7, 0.85);
    const double ducked = levelIn(1.3, 2.1);
    EXPECT_GT(full, 2000);
    EXPECT_LE(20 * std::log10(ducked / full), -10.0) << full << " and " << ducked;
    EXPECT_NEAR(levelIn(2.6, 2.9), full, full * 0.02);

    // From the last window at the full level to the first at the ducked one, and back; every
    // step of the way about as large as the others, as a ramp sample by sample makes it (one
    // that changed once a mixed block would stand still for three windows, then jump).
    const auto rampMs = [&](std::size_t from, double start, double end) {
        std::size_t first = from;
        while (first < musicLevel.size() && std::abs(musicLevel[first] - start) < std::abs(start) * 0.02)
            ++first;
        std::size_t last = first;
        while (last < musicLevel.size() && std::abs(musicLevel[last] - end) > std::abs(end) * 0.03)
            ++last;
        const double meanStep = (end - start) / double(last + 1 - first);
        for (std::size_t w = first + 1; w < last; ++w)
            EXPECT_NEAR(musicLevel[w] - musicLevel[w - 1], meanStep, std::abs(meanStep) * 0.5) << "window " << w;
        return double(last - first) * Window * 1000 / 44100;
    };
    const double down = rampMs(window(0.7), full, ducked);
    const double up = rampMs(window(2.1), ducked, full);
    RecordProperty("duck_db", std::to_string(20 * std::log10(ducked / full)));
    RecordProperty("ramp_down_ms", std::to_string(down));
    RecordProperty("ramp_up_ms", std::to_string(up));
    EXPECT_NEAR(down, 150, 30);
    EXPECT_NEAR(up, 150, 30);

    // The effect's two plays, from 50 ms to 350 ms into each.
    const double effectAlone = Amplitude(mixed, long(window(0.25)) * Window, long(window(0.3)) * Window, EffectTone);
    const double effectUnder = Amplitude(mixed, long(window(1.55)) * Window, long(window(0.3)) * Window, EffectTone);
    EXPECT_GT(effectAlone, 1000);
    EXPECT_NEAR(20 * std::log10(effectUnder / effectAlone), 0.0, 0.5) << effectAlone << " and " << effectUnder;
}

TEST(RealMixer, MusicLoopsThroughItsNoticesSampleExactlyOnARealSoundServer)
{
    // 500 ms is 22050 frames: a restart that waited for the next 1024-frame block would leave
    // 478 frames of silence at every seam.
    TestSounds sounds;
    const std::string music = sounds.SineMp3("loop.mp3", 500);
    if (music.empty())
        GTEST_SKIP() << "lame is not installed";
    const std::string effect = sounds.SineWav("effect.wav", 300, 660);
    PulseDaemon server; // where there is none, SDL's dummy driver mixes in the same blocks
    ManualDispatcher dispatcher;
    SdlAudioBackend backend;
    LoopingMusic loop(backend, dispatcher, 4);
    TMediaPlayer effectPlayer(backend, dispatcher);
    MixTap tap(backend);
    loop.Start(music);
    ASSERT_TRUE(dispatcher.RunUntil([&] { return loop.ends >= 1; }, 5s));
    effectPlayer.FileName = effect;
    effectPlayer.Open();
    effectPlayer.Play();
    ASSERT_TRUE(dispatcher.RunUntil([&] { return loop.ends >= 4; }, 8s));

    // Four plays back to back, each notice successful and answered by a play of the next round.
    EXPECT_EQ(loop.notices, std::vector<TMPNotifyValues>(4, nvSuccessful));
    const auto runs = tap.SilentRuns();
    const auto [frames, blocks] = tap.FramesAndBlocks();
    RecordProperty("silent_runs_at_seams", std::to_string(runs.size()));
    EXPECT_TRUE(runs.empty()) << runs.size() << " silent runs, the first " << runs.front() << " frames long, in "
                              << frames << " frames mixed in " << blocks << " blocks";
    EXPECT_GT(frames / std::max(1L, blocks), 256); // real blocks, not a trickle
    EXPECT_TRUE(loop.player.HasSoundOpen());
    EXPECT_GT(tap.Peak(), 8000);
}

TEST(RealMixer, MusicSwitchedOffBetweenItsEndAndTheNoticeStaysSilent)
{
    TestSounds sounds;
    const std::string music = sounds.SineMp3("loop.mp3", 400);
    if (music.empty())
        GTEST_SKIP() << "lame is not installed";
    ManualDispatcher dispatcher;
    SdlAudioBackend backend;
    LoopingMusic loop(backend, dispatcher, 100);
    loop.Start(music);
    dispatcher.RunPending();
    // The mixer reaches the end and its report waits in the queue while the switch is clicked.
    ASSERT_TRUE([&] {
        for (auto until = Clock::now() + 3s; Clock::now() < until; std::this_thread::sleep_for(5ms))
            if (dispatcher.Pending() > 0)
                return true;
        return false;
    }());
    loop.player.Stop();
    MixTap tap(backend);
    dispatcher.RunPending();
    std::this_thread::sleep_for(300ms);
    dispatcher.RunPending();

    EXPECT_EQ(loop.notices, std::vector<TMPNotifyValues>{nvAborted});
    EXPECT_LT(tap.Power(100ms, 300ms), 1.0) << "the music went on with the switch off";
}

TEST(RealMixer, MusicOpenedWhileTheDeviceOpensWaitsForItAndAStopMeanwhileCancelsThePlay)
{
    TestSounds sounds;
    const std::string music = sounds.SineMp3("music.mp3", 300);
    if (music.empty())
        GTEST_SKIP() << "lame is not installed";
    ManualDispatcher dispatcher;
    {
        SdlAudioBackend backend; // opening on its own thread from here
        TimedPlayer timed(backend, dispatcher);
        timed.OpenAndPlay(music);
        ASSERT_TRUE(dispatcher.RunUntil([&] { return !timed.notices.empty(); }, 5s));
        EXPECT_EQ(timed.notices, std::vector<TMPNotifyValues>{nvSuccessful});
        EXPECT_GE(Ms(*timed.endedAfter), 240);
    }
    SdlAudioBackend backend;
    TimedPlayer timed(backend, dispatcher);
    timed.OpenAndPlay(music);
    timed.player.Stop();
    MixTap tap(backend);
    std::this_thread::sleep_for(500ms);
    dispatcher.RunPending();
    EXPECT_EQ(timed.notices, std::vector<TMPNotifyValues>{nvAborted});
    EXPECT_LT(tap.Power(0ms, 500ms), 1.0);
}

TEST(RealMixer, MusicAndTwoEffectsAtTheirLoudestStayBelowFullScale)
{
    TestSounds sounds;
    // As loud as the program's own files get: effects peak at -3 dBFS, the music at -8 dBFS.
    const std::string music = sounds.SineMp3("music.mp3", 800, 440, 0.398);
    if (music.empty())
        GTEST_SKIP() << "lame is not installed";
    const std::string tick = sounds.SineWav("tick.wav", 600, 523, 0.708);
    const std::string answer = sounds.SineWav("answer.wav", 600, 660, 0.708);
    ManualDispatcher dispatcher;
    SdlAudioBackend backend;
    TimedPlayer musicPlayer(backend, dispatcher);
    TimedPlayer tickPlayer(backend, dispatcher);
    TimedPlayer answerPlayer(backend, dispatcher);
    MixTap tap(backend);
    musicPlayer.OpenAndPlay(music);
    tickPlayer.OpenAndPlay(tick);
    answerPlayer.OpenAndPlay(answer);
    ASSERT_TRUE(dispatcher.RunUntil([&] { return !musicPlayer.notices.empty(); }, 5s));

    EXPECT_GT(tap.Peak(), 20000) << tap.Peak(); // they did sound together
    EXPECT_LT(tap.Peak(), 32767) << tap.Peak();
}

TEST(RealMixer, EveryEffectPlayerKeepsAChannelOfItsOwn)
{
    TestSounds sounds;
    ManualDispatcher dispatcher;
    SdlAudioBackend backend;
    // More players than the mixer's first batch of channels.
    std::vector<std::unique_ptr<TimedPlayer>> players;
    for (int i = 0; i < 11; ++i) {
        players.push_back(std::make_unique<TimedPlayer>(backend, dispatcher));
        players.back()->OpenAndPlay(sounds.SineWav("effect" + std::to_string(i) + ".wav", 300, 300 + 40 * i, 0.05));
    }
    const auto allEnded = [&] {
        return std::all_of(players.begin(), players.end(), [](const auto& p) { return p->endedAfter.has_value(); });
    };
    ASSERT_TRUE(dispatcher.RunUntil(allEnded, 5s));
    for (const auto& p : players) {
        EXPECT_EQ(p->notices, std::vector<TMPNotifyValues>{nvSuccessful});
        EXPECT_GE(Ms(*p->endedAfter), 240);
    }
}

TEST(RealMixer, HaltingOrReplacingAPlayIsNeverReportedAsItsEnd)
{
    TestSounds sounds;
    const std::string first = sounds.SineWav("first.wav", 300);
    const std::string second = sounds.SineWav("second.wav", 200);
    ManualDispatcher dispatcher;
    SdlAudioBackend backend;
    TimedPlayer timed(backend, dispatcher);

    timed.OpenAndPlay(first);
    timed.player.Stop(); // SDL_mixer reports the halted channel as finished, on this thread
    timed.player.Play();
    timed.OpenAndPlay(second); // and the replaced one likewise
    EXPECT_TRUE(timed.notices.empty());

    ASSERT_TRUE(dispatcher.RunUntil([&] { return timed.notices.size() >= 3; }, 5s));
    std::this_thread::sleep_for(400ms);
    dispatcher.RunPending();
    EXPECT_EQ(timed.notices, (std::vector<TMPNotifyValues>{nvAborted, nvAborted, nvSuccessful}));
    // The success is the second file's own end, not an echo of a halt.
    ASSERT_TRUE(timed.endedAfter);
    EXPECT_GE(Ms(*timed.endedAfter), 150);
}

class PlayAfterStop : public ::testing::TestWithParam<Kind> {};

TEST_P(PlayAfterStop, GoesOnFromWhereItStopped)
{
    TestSounds sounds;
    const std::string file = GetParam() == Kind::Mp3 ? sounds.SineMp3("music.mp3", 1000) : sounds.SineOgg("clip.ogg", 1000);
    if (file.empty())
        GTEST_SKIP() << "lame or oggenc is not installed";
    ManualDispatcher dispatcher;
    SdlAudioBackend backend;
    TimedPlayer timed(backend, dispatcher);
    timed.OpenAndPlay(file);
    std::this_thread::sleep_for(500ms);
    timed.player.Stop();
    timed.startedAt = Clock::now();
    timed.player.Play();

    ASSERT_TRUE(dispatcher.RunUntil([&] { return timed.endedAfter.has_value(); }, 5s));
    EXPECT_EQ(timed.notices, (std::vector<TMPNotifyValues>{nvAborted, nvSuccessful}));
    EXPECT_LT(Ms(*timed.endedAfter), 850);
    EXPECT_GE(Ms(*timed.endedAfter), 300);
}

INSTANTIATE_TEST_SUITE_P(RealMixer, PlayAfterStop, ::testing::Values(Kind::Mp3, Kind::Ogg),
                         [](const auto& info) { return info.param == Kind::Mp3 ? "Music" : "VoiceClip"; });

std::size_t HeapInUse()
{
    const struct mallinfo2 heap = mallinfo2();
    return heap.uordblks + heap.hblkhd;
}

TEST(RealMixer, AVoiceClipIsDecodedAsItPlaysNotHeldWholeInMemory)
{
    // A minute at the mixer's 44.1 kHz stereo would be 10.6 MB decoded whole.
    TestSounds sounds;
    const std::string clip = sounds.SineOgg("long.ogg", 60000, 440, 0.4);
    if (clip.empty())
        GTEST_SKIP() << "oggenc is not installed";
    ManualDispatcher dispatcher;
    SdlAudioBackend backend;
    backend.Driver();
    TimedPlayer timed(backend, dispatcher);
    const std::size_t before = HeapInUse();
    timed.OpenAndPlay(clip);
    std::this_thread::sleep_for(300ms);
    EXPECT_LT(HeapInUse() - before, 2u * 1024 * 1024);
    EXPECT_GT(timed.player.RemainingMs(), 55000);
}

TEST(RealMixer, ASecondVoiceClipPlayedCutsTheFirstOffAsAStopWould)
{
    TestSounds sounds;
    const std::string first = sounds.SineOgg("first.ogg", 2000);
    const std::string second = sounds.SineOgg("second.ogg", 400, 660);
    if (first.empty())
        GTEST_SKIP() << "oggenc is not installed";
    ManualDispatcher dispatcher;
    SdlAudioBackend backend;
    TimedPlayer one(backend, dispatcher);
    TimedPlayer two(backend, dispatcher);
    one.OpenAndPlay(first);
    std::this_thread::sleep_for(200ms);
    two.OpenAndPlay(second);
    ASSERT_TRUE(dispatcher.RunUntil([&] { return two.endedAfter.has_value(); }, 3s));
    EXPECT_EQ(one.player.RemainingMs(), 0);
    dispatcher.RunUntil([] { return false; }, 300ms);
    EXPECT_TRUE(std::find(one.notices.begin(), one.notices.end(), nvSuccessful) == one.notices.end());
}

TEST(RealMixer, WithoutAWorkingDriverItSaysSoOnceAndStillPlays)
{
    const char* before = std::getenv("SDL_AUDIODRIVER");
    const std::string saved = before ? before : "";
    setenv("SDL_AUDIODRIVER", "no-such-driver", 1);
    testing::internal::CaptureStderr();
    std::optional<SdlAudioBackend> backend;
    backend.emplace();
    const std::string driver = backend->Driver(); // once the device is open, on its own thread
    const std::string said = testing::internal::GetCapturedStderr();
    if (before)
        setenv("SDL_AUDIODRIVER", saved.c_str(), 1);
    else
        unsetenv("SDL_AUDIODRIVER");

    EXPECT_NE(said.find("sound is off"), std::string::npos) << said;
    EXPECT_EQ(said.find('\n'), said.size() - 1) << said;
    EXPECT_EQ(driver, "dummy");

    TestSounds sounds;
    ManualDispatcher dispatcher;
    TimedPlayer timed(*backend, dispatcher);
    timed.OpenAndPlay(sounds.SineWav("tone.wav", 200));
    ASSERT_TRUE(dispatcher.RunUntil([&] { return !timed.notices.empty(); }, 5s));
    EXPECT_EQ(timed.notices, std::vector<TMPNotifyValues>{nvSuccessful});
}

std::size_t CountLines(const std::string& text, const std::string& start)
{
    std::size_t count = 0;
    for (std::size_t at = 0; (at = text.find(start, at)) != std::string::npos; at += start.size())
        count += at == 0 || text[at - 1] == '\n';
    return count;
}

TEST(RealMixer, WithoutASoundCardTheSoundLibrarysComplaintsComeOnceNotAtEveryRetry)
{
    // ALSA's own messages, about a device that is not there, whatever the computer has.
    setenv("SDL_AUDIODRIVER", "alsa", 1);
    setenv("AUDIODEV", "lagunov-no-such-device", 1);
    TestSounds sounds;
    const std::string tone = sounds.SineWav("tone.wav", 100);
    testing::internal::CaptureStderr();
    std::string said;
    {
        SdlAudioBackend backend;
        ASSERT_EQ(backend.Driver(), "dummy");
        ManualDispatcher dispatcher;
        TMediaPlayer player(backend, dispatcher);
        // Each play a few seconds after the last has the device tried again.
        for (int retry = 0; retry < 2; ++retry) {
            std::this_thread::sleep_for(3200ms);
            player.FileName = tone;
            player.Open();
            player.Play();
        }
        std::this_thread::sleep_for(500ms);
    }
    said = testing::internal::GetCapturedStderr();
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    unsetenv("AUDIODEV");
    EXPECT_LE(CountLines(said, "ALSA lib"), 1u) << said;
    EXPECT_EQ(CountLines(said, "lagunov: "), 1u) << said;
}

// The 16-bit interleaved stereo samples of a WAV file parec wrote (its data chunk runs to the end).
std::vector<Sint16> ReadRecording(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    const std::string bytes{std::istreambuf_iterator<char>(in), {}};
    const auto data = bytes.find("data");
    std::vector<Sint16> samples;
    if (data == std::string::npos)
        return samples;
    samples.resize((bytes.size() - data - 8) / 2);
    std::memcpy(samples.data(), bytes.data() + data + 8, samples.size() * 2);
    return samples;
}

TEST(RealSoundServer, APlayIsHeardInTheServersSink)
{
    PulseDaemon server;
    if (!server.Usable())
        GTEST_SKIP() << "pulseaudio is not installed";
    TestSounds sounds;
    const std::string recording = sounds.Path("heard.wav");
    ASSERT_EQ(server.Record(recording), "ok");
    {
        ManualDispatcher dispatcher;
        SdlAudioBackend backend;
        ASSERT_EQ(backend.Driver(), "pulseaudio");
        TimedPlayer timed(backend, dispatcher);
        timed.OpenAndPlay(sounds.SineWav("tone.wav", 300, 440, 0.5));
        ASSERT_TRUE(dispatcher.RunUntil([&] { return !timed.notices.empty(); }, 5s));
        EXPECT_EQ(timed.notices, std::vector<TMPNotifyValues>{nvSuccessful});
        std::this_thread::sleep_for(200ms);
    }
    ASSERT_EQ(server.EndRecord(), "ok");
    const std::vector<Sint16> heard = ReadRecording(recording);
    const auto loud = std::count_if(heard.begin(), heard.end(), [](Sint16 s) { return std::abs(s) > 4000; });
    // About 300 ms of a sine at half of full scale, two channels: most of its samples are loud.
    EXPECT_GT(loud, 44100 * 2 * 3 / 10 / 2) << heard.size() << " samples recorded";
}

TEST(RealSoundServer, ASoundServerThatDiesLeavesTheLoopGoingAndIsPlayedToOnceItIsBack)
{
    PulseDaemon server;
    if (!server.Usable())
        GTEST_SKIP() << "pulseaudio is not installed";
    TestSounds sounds;
    const std::string music = sounds.SineMp3("loop.mp3", 400);
    if (music.empty())
        GTEST_SKIP() << "lame is not installed";
    ManualDispatcher dispatcher;
    SdlAudioBackend backend;
    ASSERT_EQ(backend.Driver(), "pulseaudio");
    LoopingMusic loop(backend, dispatcher, 1000);
    loop.Start(music);
    ASSERT_TRUE(dispatcher.RunUntil([&] { return loop.ends >= 1; }, 5s));

    ASSERT_EQ(server.Kill(), "ok");
    // Without a device the piece goes on ending on time, each end restarting it.
    const int beforeLoss = loop.ends;
    ASSERT_TRUE(dispatcher.RunUntil([&] { return loop.ends >= beforeLoss + 4; }, 4s));
    EXPECT_TRUE(std::all_of(loop.notices.begin(), loop.notices.end(), [](auto v) { return v == nvSuccessful; }));

    ASSERT_EQ(server.Start(), "ok");
    const std::string recording = sounds.Path("back.wav");
    ASSERT_EQ(server.Record(recording), "ok");
    // The next plays after the server is back open the device again (tried every few seconds).
    ASSERT_TRUE(dispatcher.RunUntil([&] { return backend.Driver() == "pulseaudio" && loop.ends >= beforeLoss + 14; }, 8s))
        << backend.Driver();
    ASSERT_TRUE(dispatcher.RunUntil([&] { return loop.ends >= beforeLoss + 17; }, 3s));
    ASSERT_EQ(server.EndRecord(), "ok");
    const std::vector<Sint16> heard = ReadRecording(recording);
    const auto loud = std::count_if(heard.begin(), heard.end(), [](Sint16 s) { return std::abs(s) > 4000; });
    EXPECT_GT(loud, 44100 / 2) << heard.size() << " samples recorded";
    EXPECT_TRUE(std::all_of(loop.notices.begin(), loop.notices.end(), [](auto v) { return v == nvSuccessful; }));
}

} // namespace

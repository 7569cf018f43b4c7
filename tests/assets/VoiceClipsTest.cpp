// The committed voice clips, decoded by SDL_mixer as the program decodes them, against the
// clip list the renderer wrote them from.
#include "assets/VoiceClips.h"

#include "Loudness.h"
#include "texts/Spoken.h"
#include "texts/Texts.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace {

// The clip list holds paths relative to the source tree, so a run without the variable has to
// start in that tree's root.
std::string SourceDir()
{
    const char* dir = std::getenv("LAGUNOV_SOURCE_DIR");
    return dir ? dir : ".";
}

// The mixer as the program opens it, at 44100 Hz; the chunk's samples, left channel only
// (the voice is mono, so both are the same) at full scale 1.0.
class Decoder {
public:
    // The format is read back after opening because SDL_mixer may settle on another rate or
    // channel count than the one asked for. The clip test asserts rate and format before using any
    // samples, and Load steps by the channel count found here.
    Decoder()
    {
        SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
        if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0 || Mix_OpenAudio(44100, AUDIO_S16SYS, 2, 1024) != 0)
            throw std::runtime_error(std::string("SDL: ") + SDL_GetError());
        Mix_QuerySpec(&rate, &format, &channels);
    }
    // Undoes the constructor in reverse: the mixer has to let go of the device before the audio
    // subsystem under it shuts down.
    ~Decoder()
    {
        Mix_CloseAudio();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }
    Decoder(const Decoder&) = delete;
    Decoder& operator=(const Decoder&) = delete;

    // Mix_LoadWAV converts the file to the mixer's open format, so the length is counted in that
    // format: bytes / 2 per sample / channels. In stereo, 176400 bytes give 44100 frames, one
    // second. The samples are copied out before the chunk is freed on return.
    synth::Signal Load(const std::string& path) const
    {
        const std::unique_ptr<Mix_Chunk, void (*)(Mix_Chunk*)> chunk(Mix_LoadWAV(path.c_str()), Mix_FreeChunk);
        if (!chunk)
            throw std::runtime_error(path + ": " + Mix_GetError());
        const auto* samples = reinterpret_cast<const Sint16*>(chunk->abuf);
        const std::size_t frames = chunk->alen / 2 / static_cast<std::size_t>(channels);
        synth::Signal out(frames);
        // Dividing by 32768 takes -32768 to exactly -1.0 and 32767 to just below 1.0.
        for (std::size_t i = 0; i < frames; ++i)
            out[i] = samples[i * static_cast<std::size_t>(channels)] / 32768.0;
        return out;
    }

    int rate = 0;
    Uint16 format = 0;
    int channels = 0;
};

double Integrated(const synth::Signal& s)
{
    return synth::Measure({&s}).integrated;
}

class VoiceClip : public ::testing::TestWithParam<VoiceClipEntry> {};

// Runs once for each listed clip. The ASSERT lines guard what follows: a wrong format would make
// the samples meaningless, and front() and back() need a signal that isn't empty.
TEST_P(VoiceClip, DecodesAsLoudAsTheAnswerSoundsFromSilenceToSilenceAtAChildsPace)
{
    const VoiceClipEntry& clip = GetParam();
    const std::string path = SourceDir() + "/" + clip.file;
    ASSERT_TRUE(std::filesystem::exists(path)) << path;
    const Decoder mixer;
    ASSERT_EQ(mixer.rate, 44100);
    ASSERT_EQ(mixer.format, AUDIO_S16SYS);
    const synth::Signal s = mixer.Load(path);
    ASSERT_FALSE(s.empty());

    // The program plays the voice at the effects' volume: as loud in the file is as loud heard.
    const double level = Integrated(s);
    // Each clip has to lie within 1.5 of both answer sounds, so the two references can be at most
    // 3 apart for any clip to pass.
    for (const char* answer : {"applause.wav", "cartoon.wav"}) {
        const double reference = Integrated(mixer.Load(SourceDir() + "/assets/sound/" + answer));
        EXPECT_NEAR(level, reference, 1.5) << answer;
    }

    EXPECT_LE(std::abs(s.front()), 0.002) << "a click at the start";
    EXPECT_LE(std::abs(s.back()), 0.002) << "a click at the end";
    // Counts the samples before the first that reaches 0.01 of full scale; the limit of 0.100 s is
    // 4410 samples. In a clip with no such sample the count runs to the end, so a silent clip
    // longer than that fails here too.
    std::size_t heard = 0;
    while (heard < s.size() && std::abs(s[heard]) < 0.01)
        ++heard;
    EXPECT_LE(heard / 44100.0, 0.100) << "heard only after its first 100 ms";

    // 2.5 to 6 syllables a second, with 0.2 s for the onset and release of a word said alone.
    const double seconds = static_cast<double>(s.size()) / 44100.0;
    // For 10 syllables the clip may last from 1.67 s (10 / 6) to 4.2 s (10 / 2.5 + 0.2).
    EXPECT_GE(seconds, clip.syllables / 6.0) << clip.text;
    EXPECT_LE(seconds, clip.syllables / 2.5 + 0.2) << clip.text;
}

// The list is read while the tests are being registered, so a missing or malformed list stops the
// run before any test starts. GoogleTest wants unique names without hyphens, hence the name
// function.
INSTANTIATE_TEST_SUITE_P(Voice, VoiceClip, ::testing::ValuesIn(VoiceClips()),
                         [](const auto& info) { return VoiceClipTestName(info.param); });

// Czech, independently of the table: a number of minutes or seconds as said after "za",
// where one and two take the feminine accusative (minuta and sekunda are feminine) and the
// nouns follow: 1 minutu, 2-4 minuty, else minut.
std::string Counted(int n, const std::string& one, const std::string& few, const std::string& many)
{
    // Valid for n from 0 to 59, where tens ends. From 20 up the unit comes first, joined by "a":
    // 34 is inverted[4] "čtyřia" + tens[3] "třicet". A round 20 takes the empty inverted[0] and
    // stays "dvacet".
    static const char* const units[] = {"nula", "jednu", "dvě", "tři", "čtyři", "pět", "šest", "sedm", "osm",
                                        "devět", "deset", "jedenáct", "dvanáct", "třináct", "čtrnáct",
                                        "patnáct", "šestnáct", "sedmnáct", "osmnáct", "devatenáct"};
    static const char* const tens[] = {"", "", "dvacet", "třicet", "čtyřicet", "padesát"};
    static const char* const inverted[] = {"", "jedena", "dvaa", "třia", "čtyřia", "pěta", "šesta", "sedma",
                                           "osma", "devěta"};
    const std::string number = n < 20 ? units[n] : std::string(inverted[n % 10]) + tens[n / 10];
    // The noun follows the whole number, not its last digit: 22 is "dvaadvacet sekund", and 0
    // takes the last form as well.
    return number + " " + (n == 1 ? one : n <= 4 && n >= 2 ? few : many);
}

// A part that is zero goes unsaid, so 120 is just "dvě minuty"; only 0 itself is spoken, as "nula
// sekund".
std::string CzechTime(int elapsed)
{
    const int minutes = elapsed / 60;
    const int seconds = elapsed % 60;
    std::string out;
    if (minutes > 0)
        out = Counted(minutes, "minutu", "minuty", "minut");
    if (seconds > 0 || minutes == 0)
        out += (out.empty() ? "" : " a ") + Counted(seconds, "sekundu", "sekundy", "sekund");
    return out;
}

TEST(VoiceClips, SpeakEveryWinTimeInCzechAfterZa)
{
    // Hand-written answers check CzechTime first, since the loop below uses it as the reference.
    EXPECT_EQ(CzechTime(21), "jedenadvacet sekund");
    EXPECT_EQ(CzechTime(154), "dvě minuty a čtyřiatřicet sekund");
    EXPECT_EQ(CzechTime(182), "tři minuty a dvě sekundy");
    for (int elapsed = 0; elapsed <= 3 * 60 + 2; ++elapsed) {
        std::string spoken;
        for (const std::string& key : WonMessageClips(elapsed))
            spoken += (spoken.empty() ? "" : " ") + SpokenText(key);
        EXPECT_EQ(spoken, "Gratuluji, zvládnul jsi to za " + CzechTime(elapsed)) << elapsed << " s";
    }
}

TEST(VoiceClips, AreWhereTheProgramLooksForThemAtEveryWinTime)
{
    std::vector<std::string> listed;
    for (const VoiceClipEntry& clip : VoiceClips()) {
        EXPECT_EQ(clip.file, "assets/" + ClipFile(clip.key)) << clip.key;
        listed.push_back(clip.key);
    }
    // Goes from the program's side: each key it would ask for must be in the list and have its
    // file on disk, which the loop above doesn't show.
    for (int seconds = 0; seconds <= 3 * 60 + 2; ++seconds)
        for (const std::string& key : WonMessageClips(seconds)) {
            EXPECT_NE(std::find(listed.begin(), listed.end(), key), listed.end()) << seconds << " s: " << key;
            EXPECT_TRUE(std::filesystem::exists(SourceDir() + "/assets/" + ClipFile(key))) << key;
        }
}

TEST(VoiceClips, NameEveryKindOfTextAndTakeAtMostFourMegabytes)
{
    std::uintmax_t bytes = 0;
    std::vector<std::string> files;
    for (const VoiceClipEntry& clip : VoiceClips()) {
        files.push_back(clip.file);
        const std::string path = SourceDir() + "/" + clip.file;
        // A missing file adds nothing to the sum here; the VoiceClip test is the one that fails
        // for it.
        if (std::filesystem::exists(path))
            bytes += std::filesystem::file_size(path);
    }
    for (const char* expected : {"start", "chapter-1", "end-won", "time-minutes-and-3", "time-seconds-59",
                                 "topic-10", "page-10", "button-back", "place-3", "picture-10C"})
        EXPECT_NE(std::find(files.begin(), files.end(), std::string("assets/sound/voice/") + expected + ".ogg"),
                  files.end())
            << expected;
    EXPECT_LE(bytes, 4u * 1024 * 1024);
}

} // namespace

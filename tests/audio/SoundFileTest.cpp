// Opening sound files: what is refused, with which words, on the mixer and without a device;
// and the frame reader that checks MP3s and times them when nothing decodes them.
#include "audio/Mp3Frames.h"
#include "audio/SdlAudioBackend.h"
#include "audio/SilentAudioBackend.h"

#include "audio/TestSounds.h"
#include "toolkit/Exceptions.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <memory>

namespace {

struct BrokenFile {
    const char* name;
    std::function<std::string(TestSounds&)> make;
    const char* why;
};

const BrokenFile brokenFiles[] = {
    {"Missing", [](TestSounds& s) { return s.Path("missing.wav"); }, "No such file or directory"},
    {"UnplayedExtension", [](TestSounds& s) { return s.Bytes("tune.ogg", "OggS"); }, "of type .ogg are not played"},
    {"NoExtension", [](TestSounds& s) { return s.Bytes("sound.d/tune", "x"); }, "has no .wav or .mp3 extension"},
    {"Empty", [](TestSounds& s) { return s.Bytes("empty.wav", ""); }, "the file is empty"},
    {"Folder",
     [](TestSounds& s) {
         std::filesystem::create_directories(s.Path("folder.wav"));
         return s.Path("folder.wav");
     },
     "it is not a file"},
    {"TextAsWav", [](TestSounds& s) { return s.Bytes("text.wav", std::string(4000, 'a')); }, "it is not a WAV sound"},
    {"TruncatedWavHeader", [](TestSounds& s) { return s.Bytes("short.wav", "RIFF\x24\x00\x00\x00WAVEfmt "); },
     "it is not a WAV sound"},
    {"TextAsMp3", [](TestSounds& s) { return s.Bytes("text.mp3", std::string(4000, 'a')); }, "it is not an MP3 sound"},
    {"WavAsMp3", [](TestSounds& s) { return s.SineWav("tone.mp3", 300); }, "it is not an MP3 sound"},
};

enum class Device { Mixer, TimersOnly };

void PrintTo(const BrokenFile& file, std::ostream* out) { *out << file.name; }
void PrintTo(Device device, std::ostream* out) { *out << (device == Device::Mixer ? "mixer" : "timers only"); }

class RefusedSoundFile : public ::testing::TestWithParam<std::tuple<BrokenFile, Device>> {};

TEST_P(RefusedSoundFile, RaisesADeviceErrorNamingTheFileAndTheReason)
{
    const auto& [file, device] = GetParam();
    TestSounds sounds;
    std::filesystem::create_directories(sounds.Path("sound.d"));
    const std::string path = file.make(sounds);
    std::unique_ptr<AudioBackend> backend;
    if (device == Device::Mixer)
        backend = std::make_unique<SdlAudioBackend>();
    else
        backend = std::make_unique<SilentAudioBackend>();
    try {
        backend->Load(path);
        FAIL() << "opened " << path;
    } catch (const tk::EMCIDeviceError& error) {
        EXPECT_EQ(error.Message().rfind("Cannot open sound file \"" + path + "\": ", 0), 0u) << error.Message();
        EXPECT_NE(error.Message().find(file.why), std::string::npos) << error.Message();
    }
}

INSTANTIATE_TEST_SUITE_P(Sound, RefusedSoundFile,
                         ::testing::Combine(::testing::ValuesIn(brokenFiles),
                                            ::testing::Values(Device::Mixer, Device::TimersOnly)),
                         [](const auto& info) {
                             return std::string(std::get<0>(info.param).name) +
                                    (std::get<1>(info.param) == Device::Mixer ? "OnMixer" : "OnTimers");
                         });

TEST(SoundFile, TheExtensionIsReadInAnyCase)
{
    TestSounds sounds;
    SilentAudioBackend backend;
    const std::string upper = sounds.SineWav("TONE.WAV", 250);
    EXPECT_EQ(backend.Load(upper)->LengthMs(), 250);
}

TEST(Mp3Frames, TimesAnEncodedFileAndSkipsAnId3Tag)
{
    TestSounds sounds;
    const std::string mp3 = sounds.SineMp3("tone.mp3", 2000);
    if (mp3.empty())
        GTEST_SKIP() << "lame is not installed";
    const auto plain = ScanMp3(mp3, true);
    ASSERT_TRUE(plain);
    // lame pads the start and end by a frame or two.
    EXPECT_NEAR(double(plain->durationMs), 2000, 80);

    std::string tagged = "ID3\x04\x00\x00\x00\x00\x01\x00" + std::string(128, '\0');
    std::ifstream in(mp3, std::ios::binary);
    tagged += std::string(std::istreambuf_iterator<char>(in), {});
    const auto withTag = ScanMp3(sounds.Bytes("tagged.mp3", tagged), true);
    ASSERT_TRUE(withTag);
    EXPECT_EQ(withTag->durationMs, plain->durationMs);
    EXPECT_EQ(withTag->frames, plain->frames);
}

TEST(Mp3Frames, ASingleStraySyncWordIsNotAnMp3)
{
    TestSounds sounds;
    // A valid-looking MPEG 1 layer III header followed by junk that does not continue the chain.
    std::string junk = std::string("\xFF\xFB\x90\x64", 4) + std::string(2000, '\x11');
    EXPECT_FALSE(ScanMp3(sounds.Bytes("stray.mp3", junk), false));
}

} // namespace

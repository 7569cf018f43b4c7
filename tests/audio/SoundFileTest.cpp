// Opening sound files: what is refused, with which words, on the mixer and without a device;
// and the frame reader that checks MP3s and times them when nothing decodes them.
#include "audio/Mp3Frames.h"
#include "audio/SdlAudioBackend.h"
#include "audio/SilentAudioBackend.h"
#include "audio/SoundFile.h"

#include "audio/OggPages.h"
#include "audio/TestSounds.h"
#include "audio/WaveChunks.h"
#include "support/ProcStatus.h"
#include "toolkit/Exceptions.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <vector>

namespace {

// Builds awkward sound files and checks how they open. A table of files that must be refused runs
// once on the SDL mixer and once on the silent timers: a row makes its file in a fresh temporary
// folder, Load gets the path, and the EMCIDeviceError it raises must name that path and the row's
// reason. The later tests compare lengths of unusual but playable files, try a garbled Ogg on the
// mixer, or hand files from OpenSoundFile straight to ScanMp3. Where decoding must happen inside
// Load, the test calls Driver first. Tests that need an encoded MP3 are skipped without lame.
struct BrokenFile {
    // Becomes part of the generated test name, so it must be unique in the table and hold only
    // letters and digits.
    const char* name;
    // Puts the file into the given folder and returns its full path. It runs inside the test, not
    // when the table is built; the Missing row returns a path and creates nothing.
    std::function<std::string(TestSounds&)> make;
    // A piece of the message that must appear somewhere in it; the fixed start with the path is
    // checked separately.
    const char* why;
};

// The lengths expected of the sparse WAVs come from bytes divided by byte rate, with the fraction
// dropped: 1 << 30 bytes at 44100 * 2 bytes a second is 12173.9 s, shown as 202 min 53 s. The wide
// file is 300 << 20 bytes at 96000 * 32 bytes a second, only 102.4 s, so it passes the limit on
// length and has to be caught by the one on size.
const BrokenFile brokenFiles[] = {
    {"Missing", [](TestSounds& s) { return s.Path("missing.wav"); }, "No such file or directory"},
    {"UnplayedExtension", [](TestSounds& s) { return s.Bytes("tune.flac", "fLaC"); }, "of type .flac are not played"},
    {"NoExtension", [](TestSounds& s) { return s.Bytes("sound.d/tune", "x"); }, "has no .wav, .mp3 or .ogg extension"},
    {"Empty", [](TestSounds& s) { return s.Bytes("empty.wav", ""); }, "the file is empty"},
    {"Folder",
     [](TestSounds& s) {
         // The folder's name ends in .wav, so the refusal can't come from the extension.
         std::filesystem::create_directories(s.Path("folder.wav"));
         return s.Path("folder.wav");
     },
     "it is a folder, not a regular file"},
    {"TextAsWav", [](TestSounds& s) { return s.Bytes("text.wav", std::string(4000, 'a')); }, "it is not a WAV sound"},
    {"TruncatedWavHeader", [](TestSounds& s) { return s.Bytes("short.wav", "RIFF\x24\x00\x00\x00WAVEfmt "); },
     "it is not a WAV sound"},
    {"TextAsMp3", [](TestSounds& s) { return s.Bytes("text.mp3", std::string(4000, 'a')); }, "it is not an MP3 sound"},
    {"WavAsMp3", [](TestSounds& s) { return s.SineWav("tone.mp3", 300); }, "it is not an MP3 sound"},
    {"WavAsOgg", [](TestSounds& s) { return s.SineWav("tone.ogg", 300); }, "it is not an Ogg Vorbis sound (no Ogg pages)"},
    {"OggWithoutVorbis",
     [](TestSounds& s) { return s.Bytes("opus.ogg", OggPage(OggBeginsStream, 0, 1, 0, {"OpusHead" + std::string(11, '\1')})); },
     "it is not an Ogg Vorbis sound (no Vorbis stream)"},
    {"OggCutShort",
     [](TestSounds& s) {
         // A 600-byte packet needs three lacing values (255 + 255 + 90), so the page header takes
         // 27 + 3 bytes. Keeping 300 bytes leaves that header whole and cuts the body after 270 of
         // its 600 bytes.
         const std::string page = OggPage(0, 0, 1, 1, {std::string(600, 'x')});
         return s.Bytes("cut.ogg", OggPage(OggBeginsStream, 0, 1, 0, {VorbisIdentification(22050)}) + page.substr(0, 300));
     },
     "it is not an Ogg Vorbis sound (the pages are cut short)"},
    {"OggOfTwoStreams",
     [](TestSounds& s) {
         // Both pages begin a stream and differ in their serial numbers, 1 and 2, which is what
         // makes them two streams.
         return s.Bytes("two.ogg", OggPage(OggBeginsStream, 0, 1, 0, {VorbisIdentification(22050)}) +
                                       OggPage(OggBeginsStream, 0, 2, 0, {VorbisIdentification(22050)}));
     },
     "it is not an Ogg Vorbis sound (more than one stream)"},
    {"OggClaimingAnHour",
     [](TestSounds& s) {
         // The second page's granule position is 28,800,000 samples; at 8000 Hz that is 3600 s,
         // though the page holds only two tiny packets.
         return s.Bytes("hour.ogg", OggPage(OggBeginsStream, 0, 1, 0, {VorbisIdentification(8000)}) +
                                        OggPage(0, 8000 * 3600, 1, 1, {"ab", "cd"}));
     },
     "it is too long (60 min 0 s; at most 10 minutes)"},
    // Its pages claim a second, but 6000 packets of up to 1024 samples at 8 kHz decode to 12 min 48 s.
    {"OggPackingMoreThanItClaims",
     [](TestSounds& s) {
         std::string file = OggPage(OggBeginsStream, 0, 1, 0, {VorbisIdentification(8000)});
         // One-byte packets take one lacing value each, so 250 of them fit under the 255 a page
         // can have. The granule position stays at 8000, one second, on all 24 pages.
         for (std::uint32_t page = 1; page <= 24; ++page)
             file += OggPage(0, 8000, 1, page, std::vector<std::string>(250, "a"));
         return s.Bytes("packed.ogg", file);
     },
     "it is too long (12 min 47 s; at most 10 minutes)"},
    {"PipeAsOgg", [](TestSounds& s) { return s.Fifo("pipe.ogg"); }, "it is a pipe, not a regular file"},
    // Named like sounds, but opening them for reading would wait for a writer, or never end.
    {"PipeAsWav", [](TestSounds& s) { return s.Fifo("pipe.wav"); }, "it is a pipe, not a regular file"},
    {"PipeAsMp3", [](TestSounds& s) { return s.Fifo("pipe.mp3"); }, "it is a pipe, not a regular file"},
    {"DeviceAsWav", [](TestSounds& s) { return s.Link("zero.wav", "/dev/zero"); }, "it is a device, not a regular file"},
    // The header alone says how much the samples would take; they are never read.
    {"GigabyteWav", [](TestSounds& s) { return s.SparseWav("giant.wav", 1 << 30, 44100, 1, 16); },
     "it is too long (202 min 53 s; at most 10 minutes)"},
    {"EightBitWavOfHours", [](TestSounds& s) { return s.SparseWav("long.wav", 150 << 20, 22050, 1, 8); },
     "it is too long (118 min 53 s; at most 10 minutes)"},
    {"WavOfFewFramesHugeEach", [](TestSounds& s) { return s.SparseWav("wide.wav", 300 << 20, 96000, 8, 32); },
     "it is too large (300 MB of samples; at most 201 MB)"},
    {"DataBeforeFmt", [](TestSounds& s) { return s.Bytes("order.wav", WaveFile({Chunk("data", "\1\2"), PcmFmt()})); },
     "the data chunk comes before the fmt chunk"},
    {"ChunkRunningPastTheEnd",
     [](TestSounds& s) { return s.Bytes("past.wav", WaveFile({PcmFmt(), Chunk("LIST", "abc", 0x7FFFFFF0)})); },
     "it is not a WAV sound (no data chunk)"},
    {"NoFormatFigures",
     [](TestSounds& s) { return s.Bytes("zero.wav", WaveFile({Chunk("fmt ", std::string(16, '\0')), Chunk("data", "ab")})); },
     "it is not a WAV sound (no sample format)"},
    // SDL reads the first fmt chunk: 11 min 45 s at 1000 Hz, where the second says 4 s of CD sound.
    {"TwoFmtChunks",
     [](TestSounds& s) {
         // At one byte a frame and 1000 Hz the 705600 bytes last 705.6 s, over the limit; at
         // 176400 bytes a second they last 4 s. A length taken from the second chunk alone would
         // let the file through.
         return s.Bytes("twice.wav", WaveFile({FmtChunk(1, 1, 1000, 8, 1), PcmFmt(), Chunk("data", std::string(705600, '\1'))}));
     },
     "it is not a WAV sound (it has two fmt chunks)"},
};

enum class Device { Mixer, TimersOnly };

// GoogleTest finds these overloads through the argument's namespace and uses them in failure
// output, instead of dumping the bytes of the parameter.
void PrintTo(const BrokenFile& file, std::ostream* out) { *out << file.name; }
void PrintTo(Device device, std::ostream* out) { *out << (device == Device::Mixer ? "mixer" : "timers only"); }

class RefusedSoundFile : public ::testing::TestWithParam<std::tuple<BrokenFile, Device>> {};

TEST_P(RefusedSoundFile, RaisesADeviceErrorNamingTheFileAndTheReason)
{
    const auto& [file, device] = GetParam();
    TestSounds sounds;
    // The NoExtension row writes into this folder, and opening a file for writing does not create
    // its parent. The dot in the folder's name must not be taken for the start of an extension.
    std::filesystem::create_directories(sounds.Path("sound.d"));
    const std::string path = file.make(sounds);
    std::unique_ptr<AudioBackend> backend;
    if (device == Device::Mixer)
        backend = std::make_unique<SdlAudioBackend>();
    else
        backend = std::make_unique<SilentAudioBackend>();
    try {
        backend->Load(path);
        // Reached only when Load returns. An exception of another type is not caught here and
        // fails the test through GoogleTest.
        FAIL() << "opened " << path;
    } catch (const tk::EMCIDeviceError& error) {
        // Searching backwards from position 0 can match only at the very start, so this is a test
        // for a prefix.
        EXPECT_EQ(error.Message().rfind("Cannot open sound file \"" + path + "\": ", 0), 0u) << error.Message();
        EXPECT_NE(error.Message().find(file.why), std::string::npos) << error.Message();
    }
}

// Each row runs on both devices, so the suffix is needed to keep the names apart: MissingOnMixer
// and MissingOnTimers.
INSTANTIATE_TEST_SUITE_P(Sound, RefusedSoundFile,
                         ::testing::Combine(::testing::ValuesIn(brokenFiles),
                                            ::testing::Values(Device::Mixer, Device::TimersOnly)),
                         [](const auto& info) {
                             return std::string(std::get<0>(info.param).name) +
                                    (std::get<1>(info.param) == Device::Mixer ? "OnMixer" : "OnTimers");
                         });

TEST(SoundFile, OddChunksBeforeTheSamplesArePassedOver)
{
    TestSounds sounds;
    // 4410 frames of 4 bytes, two 16-bit channels, make 17640 bytes.
    const std::string frames(44100 / 10 * 4, '\x10'); // 100 ms
    // The LIST and junk bodies are 3 and 1 bytes long. RIFF aligns chunks to even offsets with a
    // pad byte that the chunk size leaves out, so a reader that steps by the size alone would miss
    // the next chunk.
    const std::string path =
        sounds.Bytes("odd.wav", WaveFile({Chunk("LIST", "odd"), PcmFmt(), Chunk("junk", "x"), Chunk("data", frames)}));
    SdlAudioBackend mixer;
    EXPECT_EQ(mixer.Load(path)->LengthMs(), 100);
    SilentAudioBackend timers;
    EXPECT_EQ(timers.Load(path)->LengthMs(), 100);
}

TEST(SoundFile, AnOggWhosePagesPassButWhoseVorbisDoesNotDecodeIsRefusedByTheMixer)
{
    TestSounds sounds;
    // The first page is a proper identification header. The next has packets with the right type
    // bytes and the vorbis mark but filler behind them, and the last claims 22050 samples, one
    // second. Only a decoder that reads the packets can tell that this is no sound.
    const std::string path = sounds.Bytes(
        "garbled.ogg", OggPage(OggBeginsStream, 0, 1, 0, {VorbisIdentification(22050)}) +
                           OggPage(0, 0, 1, 1, {"\x03vorbis" + std::string(40, 'x'), "\x05vorbis" + std::string(40, 'y')}) +
                           OggPage(0, 22050, 1, 2, {std::string(100, 'z')}));
    SdlAudioBackend mixer;
    mixer.Driver(); // decoded now, not left for the device's thread
    try {
        mixer.Load(path);
        FAIL() << "opened " << path;
    } catch (const tk::EMCIDeviceError& error) {
        // The expected text stops at the open bracket, so the detail that follows it is left free.
        EXPECT_EQ(error.Message().rfind("Cannot open sound file \"" + path + "\": it is not an Ogg Vorbis sound (", 0), 0u)
            << error.Message();
    }
}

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
    // The opened file is a temporary that lives until the end of this statement, so the scan has
    // to finish with it here and its result must stand without it.
    const auto plain = ScanMp3(OpenSoundFile(mp3).file.Get(), true);
    ASSERT_TRUE(plain);
    // lame pads the start and end by a frame or two.
    EXPECT_NEAR(double(plain->durationMs), 2000, 80);

    std::string tagged = "ID3\x04\x00\x00\x00\x00\x01\x00" + std::string(128, '\0');
    std::ifstream in(mp3, std::ios::binary);
    tagged += std::string(std::istreambuf_iterator<char>(in), {});
    const auto withTag = ScanMp3(OpenSoundFile(sounds.Bytes("tagged.mp3", tagged)).file.Get(), true);
    ASSERT_TRUE(withTag);
    // The same encoded bytes follow the tag, so length and frame count must match exactly, with no
    // tolerance for padding.
    EXPECT_EQ(withTag->durationMs, plain->durationMs);
    EXPECT_EQ(withTag->frames, plain->frames);
}

TEST(SoundFile, AnMp3BehindAHugeTagOpensWithoutTheTagBeingRead)
{
    TestSounds sounds;
    const std::string mp3 = sounds.SineMp3("tone.mp3", 1000);
    if (mp3.empty())
        GTEST_SKIP() << "lame is not installed";
    // A 255 MB ID3v2 tag, a hole on disk, then the frames.
    constexpr std::uint32_t tagBytes = 255u << 20;
    const std::string path = sounds.Path("tagged.mp3");
    {
        std::ofstream out(path, std::ios::binary);
        // An ID3v2 size is stored in four bytes of 7 bits each, high bits first, so it must stay
        // below 1 << 28. 255 << 20 just fits and is written as 7F 40 00 00.
        out << "ID3" << '\4' << '\0' << '\0' << char(tagBytes >> 21 & 0x7F) << char(tagBytes >> 14 & 0x7F)
            << char(tagBytes >> 7 & 0x7F) << char(tagBytes & 0x7F);
        // The size does not count the tag's own 10-byte header, so the frames start at 10 +
        // tagBytes. Seeking past the end before writing is what leaves the hole.
        out.seekp(10 + tagBytes);
        std::ifstream in(mp3, std::ios::binary);
        out << in.rdbuf();
    }
    SdlAudioBackend mixer;
    mixer.Driver(); // decoded by the mixer, not left for later
    // VmHWM is the peak of resident memory and does not fall when memory is freed. It is read
    // after the mixer is set up, so that only the two loads below count.
    const std::int64_t before = ProcStatusBytes("VmHWM");
    EXPECT_NEAR(double(mixer.Load(path)->LengthMs()), 1000, 80);
    SilentAudioBackend timers;
    EXPECT_NEAR(double(timers.Load(path)->LengthMs()), 1000, 80);
    // Reading the tag into memory would raise the peak by about 255 MB; 32 MB leaves room for the
    // decoded second of sound.
    EXPECT_LT(ProcStatusBytes("VmHWM") - before, 32 << 20);
}

TEST(Mp3Frames, ASingleStraySyncWordIsNotAnMp3)
{
    TestSounds sounds;
    // A valid-looking MPEG 1 layer III header followed by junk that does not continue the chain.
    std::string junk = std::string("\xFF\xFB\x90\x64", 4) + std::string(2000, '\x11');
    // The header says 128 kbit/s at 44100 Hz without padding, a frame of 144 * 128000 / 44100 =
    // 417 bytes. The next header would be due at offset 417, well inside the 2004 bytes, where
    // only filler is found.
    EXPECT_FALSE(ScanMp3(OpenSoundFile(sounds.Bytes("stray.mp3", junk)).file.Get(), false));
}

} // namespace

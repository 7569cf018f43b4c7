// Every kind of WAV that SDL decodes, judged by the game's own loaders: a short one opens with
// the length SDL decodes, and one that SDL would decode to eleven minutes is refused before a
// sample is read, however its format packs the samples.
#include "audio/SdlAudioBackend.h"
#include "audio/SilentAudioBackend.h"

#include "audio/TestSounds.h"
#include "audio/WaveChunks.h"
#include "toolkit/Exceptions.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <random>

namespace {

struct WaveFormat {
    const char* name;
    std::uint16_t tag;
    int channels;
    std::uint32_t rate;
    int bits;
    int blockAlign;
    std::string extra; // after the sixteen bytes every fmt chunk has
    // One block of samples that decodes: ADPCM blocks begin with a header of their own.
    std::string (*block)(const WaveFormat&, std::mt19937&);
};

std::string Noise(const WaveFormat& format, std::mt19937& random)
{
    std::string bytes(std::size_t(format.blockAlign), '\0');
    for (char& b : bytes)
        b = char(random() & 0xFF);
    return bytes;
}

std::string ImaBlock(const WaveFormat& format, std::mt19937& random)
{
    std::string bytes = Noise(format, random);
    for (int c = 0; c < format.channels; ++c)
        bytes.replace(std::size_t(4 * c), 4, std::string("\0\0\x10\0", 4)); // first sample 0, step 16
    return bytes;
}

std::string MsBlock(const WaveFormat& format, std::mt19937& random)
{
    std::string bytes = Noise(format, random);
    const std::size_t c = std::size_t(format.channels);
    for (std::size_t i = 0; i < c; ++i)
        bytes[i] = char(random() % 7); // predictor
    for (std::size_t i = 0; i < c; ++i)
        bytes.replace(c + 2 * i, 2, LittleEndian(16 + random() % 256, 2)); // delta
    return bytes;
}

const std::string msCoefficients = [] {
    std::string out;
    const int pairs[7][2] = {{256, 0}, {512, -256}, {0, 0}, {192, 64}, {240, 0}, {460, -208}, {392, -232}};
    for (const auto& pair : pairs)
        out += LittleEndian(std::uint16_t(pair[0]), 2) + LittleEndian(std::uint16_t(pair[1]), 2);
    return out;
}();

const std::string pcmGuid("\x01\x00\x00\x00\x00\x00\x10\x00\x80\x00\x00\xAA\x00\x38\x9B\x71", 16);

const WaveFormat formats[] = {
    {"Pcm8Mono", 1, 1, 8000, 8, 1, "", Noise},
    {"Pcm16Stereo", 1, 2, 44100, 16, 4, "", Noise},
    {"Pcm24Stereo", 1, 2, 48000, 24, 6, "", Noise},
    {"Pcm32Mono", 1, 1, 22050, 32, 4, "", Noise},
    {"FloatStereo", 3, 2, 44100, 32, 8, "", Noise},
    {"ALawMono", 6, 1, 8000, 8, 1, "", Noise},
    {"MuLawStereo", 7, 2, 8000, 8, 2, "", Noise},
    // 256-byte blocks of 505 frames, and of 500 stereo frames.
    {"ImaAdpcmMono", 0x11, 1, 22050, 4, 256, LittleEndian(2, 2) + LittleEndian(505, 2), ImaBlock},
    {"MsAdpcmStereo", 2, 2, 22050, 4, 512, LittleEndian(32, 2) + LittleEndian(500, 2) + LittleEndian(7, 2) + msCoefficients,
     MsBlock},
    {"ExtensiblePcm16", 0xFFFE, 2, 44100, 16, 4, LittleEndian(22, 2) + LittleEndian(16, 2) + LittleEndian(3, 4) + pcmGuid,
     Noise},
};

enum class Loader { Mixer, TimersOnly };

std::unique_ptr<AudioBackend> MakeLoader(Loader loader)
{
    if (loader == Loader::TimersOnly)
        return std::make_unique<SilentAudioBackend>();
    auto mixer = std::make_unique<SdlAudioBackend>();
    mixer->Driver(); // the mixer decodes: no sound waits for it
    return mixer;
}

// SDL's own decoding of the file: its length in ms and its frames per byte of data.
std::pair<std::int64_t, double> SdlDecodes(const std::string& path, std::size_t dataBytes)
{
    SDL_AudioSpec spec{};
    Uint8* samples = nullptr;
    Uint32 bytes = 0;
    if (!SDL_LoadWAV(path.c_str(), &spec, &samples, &bytes))
        return {-1, 0};
    SDL_FreeWAV(samples);
    const double frames = double(bytes) / (SDL_AUDIO_BITSIZE(spec.format) / 8) / spec.channels;
    return {std::int64_t(frames * 1000 / spec.freq), frames / double(dataBytes)};
}

class WaveWithinBounds : public ::testing::TestWithParam<std::tuple<WaveFormat, Loader>> {};

TEST_P(WaveWithinBounds, OpensWithTheLengthSdlDecodesAndIsRefusedWhenThatIsTooLong)
{
    const auto& [format, loader] = GetParam();
    TestSounds sounds;
    std::mt19937 random(7);
    std::string data;
    for (int b = 0; b < 200; ++b)
        data += format.block(format, random);
    const std::string fmt = FmtChunk(format.tag, format.channels, format.rate, format.bits, format.blockAlign, format.extra);
    const std::string shortFile = sounds.Bytes("short.wav", WaveFile({fmt, Chunk("data", data)}));
    const auto [sdlMs, framesPerByte] = SdlDecodes(shortFile, data.size());
    ASSERT_GT(sdlMs, 0) << "SDL does not decode this format: " << SDL_GetError();

    const auto backend = MakeLoader(loader);
    EXPECT_NEAR(double(backend->Load(shortFile)->LengthMs()), double(sdlMs), 2.0);

    // Eleven minutes as SDL decodes them, in whole blocks; the samples are a hole on disk.
    const std::uint64_t frames = std::uint64_t(format.rate) * 11 * 60;
    const std::uint32_t blocks = std::uint32_t(double(frames) / framesPerByte / format.blockAlign) + 1;
    const std::uint32_t dataBytes = blocks * std::uint32_t(format.blockAlign);
    const std::string longFile = sounds.Path("long.wav");
    {
        std::ofstream out(longFile, std::ios::binary);
        const std::string head = WaveFile({fmt, Chunk("data", "", dataBytes)});
        out << head.substr(0, head.size());
    }
    std::filesystem::resize_file(longFile, std::filesystem::file_size(longFile) + dataBytes);
    try {
        backend->Load(longFile);
        FAIL() << "opened a file SDL decodes to 11 minutes";
    } catch (const tk::EMCIDeviceError& error) {
        EXPECT_NE(error.Message().find("it is too"), std::string::npos) << error.Message();
    }
}

INSTANTIATE_TEST_SUITE_P(Sound, WaveWithinBounds,
                         ::testing::Combine(::testing::ValuesIn(formats),
                                            ::testing::Values(Loader::Mixer, Loader::TimersOnly)),
                         [](const auto& info) {
                             return std::string(std::get<0>(info.param).name) +
                                    (std::get<1>(info.param) == Loader::Mixer ? "OnMixer" : "OnTimers");
                         });

} // namespace

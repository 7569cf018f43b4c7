// The synthesiser's loop machinery and safety nets, which the finished files can only
// show indirectly.
#include "Dsp.h"
#include "LoopBus.h"
#include "Reverb.h"
#include "Score.h"
#include "Wav.h"

#include <gtest/gtest.h>

#include <cstdio>

namespace synth {
namespace {

Signal Ramp(std::size_t length)
{
    Signal s(length);
    for (std::size_t i = 0; i < length; ++i)
        s[i] = static_cast<double>(i + 1);
    return s;
}

TEST(LoopBus, NotesCrossingEitherEndWrapRoundToTheOtherSide)
{
    constexpr std::size_t length = 100;
    struct Case {
        long long start; // samples; may lie before the loop
        std::size_t noteLength;
    };
    for (const Case c : {Case{90, 25}, Case{-5, 10}, Case{0, 100}, Case{250, 3}, Case{40, 230}}) {
        LoopBus bus(length);
        bus.Add(static_cast<double>(c.start) / SampleRate, Ramp(c.noteLength), 1.0, 0.0, 0.0);
        Signal expected(length, 0.0);
        for (std::size_t i = 0; i < c.noteLength; ++i) {
            const long long at = ((c.start + static_cast<long long>(i)) % 100 + 100) % 100;
            expected[static_cast<std::size_t>(at)] += static_cast<double>(i + 1);
        }
        Reverb silent(0.5, 0.5);
        const Stereo mix = bus.Render(silent, 0.0);
        for (std::size_t i = 0; i < length; ++i)
            ASSERT_NEAR(mix.left[i] * std::sqrt(2.0), expected[i], 1e-9)
                << "note at " << c.start << ", length " << c.noteLength << ", sample " << i;
    }
}

TEST(Reverb, CircularRunIsTheSteadyStateOfTheLoopPlayedOverAndOver)
{
    // An impulse just before the end: in a loop its tail must ring on from the beginning,
    // exactly as the third turn of the loop played three times in a row would.
    const std::size_t length = Samples(4.0);
    Signal once(length, 0.0);
    once[length - 50] = 1.0;
    Signal thrice(3 * length, 0.0);
    for (int turn = 0; turn < 3; ++turn)
        thrice[static_cast<std::size_t>(turn) * length + length - 50] = 1.0;

    Reverb loop(0.8, 0.4);
    Reverb straight(0.8, 0.4);
    const Stereo circular = loop.Process(once, true);
    const Stereo reference = straight.Process(thrice, false);
    double largest = 0.0;
    for (std::size_t i = 0; i < length; ++i) {
        ASSERT_NEAR(circular.left[i], reference.left[2 * length + i], 1e-6) << "sample " << i;
        ASSERT_NEAR(circular.right[i], reference.right[2 * length + i], 1e-6) << "sample " << i;
        if (i < length / 4)
            largest = std::max(largest, std::abs(circular.left[i]));
    }
    EXPECT_GT(largest, 1e-4) << "the tail should reach into the beginning";
}

TEST(SoftCeiling, PassesQuietSamplesAndNeverExceedsTheCeiling)
{
    constexpr double knee = 0.25;
    constexpr double ceiling = 0.33;
    for (double x : {0.0, 0.1, -0.2, 0.25, -0.25})
        EXPECT_EQ(SoftCeiling(x, knee, ceiling), x);
    double previous = knee;
    for (double x = knee; x < 4.0; x += 0.01) {
        const double y = SoftCeiling(x, knee, ceiling);
        ASSERT_LE(y, ceiling) << x;
        ASSERT_GE(y, previous) << "bending must keep the order of samples, at " << x;
        ASSERT_EQ(SoftCeiling(-x, knee, ceiling), -y) << x;
        previous = y;
    }
}

TEST(WriteWav, RefusesASignalThatWouldClip)
{
    const std::string path = ::testing::TempDir() + "clip.wav";
    EXPECT_THROW(WriteWav(path, Signal{0.0, 0.5, 1.01, 0.0}), std::runtime_error);
    EXPECT_THROW(WriteWav(path, Signal{0.0, -1.2}), std::runtime_error);
    EXPECT_NO_THROW(WriteWav(path, Signal{0.0, 0.99, -0.99}));
    Stereo uneven{Signal(4, 0.0), Signal(3, 0.0)};
    EXPECT_THROW(WriteWav(path, uneven), std::invalid_argument);
    std::remove(path.c_str());
}

TEST(Piece, EndsOnItsOpeningChordWithAPickupStepIntoItsFirstNote)
{
    const std::vector<Bar> bars = Piece();
    ASSERT_FALSE(bars.empty());
    EXPECT_EQ(bars.back().chords.back().tones, bars.front().chords.front().tones);
    const int first = bars.front().melody.front().note;
    const int last = bars.back().melody.back().note;
    ASSERT_NE(first, 0) << "the piece should open on a note, not a rest";
    ASSERT_NE(last, 0) << "the last beat should lead back, not rest";
    EXPECT_LE(std::abs(first - last), 2) << "the pickup should step into the first note";
}

} // namespace
} // namespace synth

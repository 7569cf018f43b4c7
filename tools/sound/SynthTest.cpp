// The synthesiser's loop machinery and safety nets, which the finished files can only
// show indirectly.
#include "Dsp.h"
#include "Leveller.h"
#include "LoopBus.h"
#include "Loudness.h"
#include "Manifest.h"
#include "Reverb.h"
#include "Score.h"
#include "EnergyBands.h"
#include "Wav.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <sstream>

namespace synth {
namespace {

// No two samples are alike and none is zero, so a sample that is lost, doubled or put in the wrong
// place changes the sum.
Signal Ramp(std::size_t length)
{
    Signal s(length);
    for (std::size_t i = 0; i < length; ++i)
        s[i] = static_cast<double>(i + 1);
    return s;
}

// Compares the bus with a plain sum worked out sample by sample. Case{90, 25} puts 1 to 10 at the
// end of the loop and 11 to 25 at its start; Case{250, 3} begins in the third turn and lands on 50
// to 52.
TEST(LoopBus, NotesCrossingEitherEndWrapRoundToTheOtherSide)
{
    constexpr std::size_t length = 100;
    struct Case {
        long long start; // samples; may lie before the loop
        std::size_t noteLength;
    };
    for (const Case c : {Case{90, 25}, Case{-5, 10}, Case{0, 100}, Case{250, 3}, Case{40, 230}}) {
        LoopBus bus(length);
        // Add takes its start in seconds. The last two zeros place the note in the centre and keep
        // it out of the reverb.
        bus.Add(static_cast<double>(c.start) / SampleRate, Ramp(c.noteLength), 1.0, 0.0, 0.0);
        Signal expected(length, 0.0);
        for (std::size_t i = 0; i < c.noteLength; ++i) {
            // The remainder of a negative number is negative in C++, so 100 is added and the
            // remainder taken again: -5 becomes 95.
            const long long at = ((c.start + static_cast<long long>(i)) % 100 + 100) % 100;
            // A note longer than the loop overlaps itself and has to add up. In Case{40, 230}
            // sample 40 receives 1, 101 and 201, which makes 303.
            expected[static_cast<std::size_t>(at)] += static_cast<double>(i + 1);
        }
        Reverb silent(0.5, 0.5);
        const Stereo mix = bus.Render(silent, 0.0);
        // A centred note reaches each side at 1/sqrt(2) of its level, which is undone here before
        // comparing.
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
    // The shortest comb on the left is 1116 samples long, so the first echo of this impulse falls
    // at sample 1066 of the next turn. The whole response lies beyond the seam, and a run that did
    // not wrap would return silence.
    once[length - 50] = 1.0;
    Signal thrice(3 * length, 0.0);
    for (int turn = 0; turn < 3; ++turn)
        thrice[static_cast<std::size_t>(turn) * length + length - 50] = 1.0;

    // Two reverbs, because Process leaves its delay lines filled and a second run on the same one
    // would start with the first run's tail.
    Reverb loop(0.8, 0.4);
    Reverb straight(0.8, 0.4);
    const Stereo circular = loop.Process(once, true);
    const Stereo reference = straight.Process(thrice, false);
    double largest = 0.0;
    // The circular run keeps its second turn and the reference its third. They differ by what is
    // left of an impulse more than a full turn old, which has faded below the tolerance at this
    // size, where the feedback is 0.7 + 0.28 * 0.8 = 0.924.
    for (std::size_t i = 0; i < length; ++i) {
        ASSERT_NEAR(circular.left[i], reference.left[2 * length + i], 1e-6) << "sample " << i;
        ASSERT_NEAR(circular.right[i], reference.right[2 * length + i], 1e-6) << "sample " << i;
        // Two silent outputs would agree as well, so the first quarter has to hold something
        // audible.
        if (i < length / 4)
            largest = std::max(largest, std::abs(circular.left[i]));
    }
    EXPECT_GT(largest, 1e-4) << "the tail should reach into the beginning";
}

// Up to and including the knee a sample must come back bit for bit, hence the exact comparison.
// Above it the curve may flatten but not turn down, and both signs have to bend alike.
TEST(SoftCeiling, PassesQuietSamplesAndNeverExceedsTheCeiling)
{
    constexpr double knee = 0.25;
    constexpr double ceiling = 0.33;
    for (double x : {0.0, 0.1, -0.2, 0.25, -0.25})
        EXPECT_EQ(SoftCeiling(x, knee, ceiling), x);
    double previous = knee;
    // Runs to about twelve times the ceiling. Neighbouring results may be equal, since far up the
    // curve the steps can vanish in rounding.
    for (double x = knee; x < 4.0; x += 0.01) {
        const double y = SoftCeiling(x, knee, ceiling);
        ASSERT_LE(y, ceiling) << x;
        ASSERT_GE(y, previous) << "bending must keep the order of samples, at " << x;
        ASSERT_EQ(SoftCeiling(-x, knee, ceiling), -y) << x;
        previous = y;
    }
}

// Both signs are tried, since a check on the largest value alone would let -1.2 through. Peaks of
// 0.99 have to pass.
TEST(WriteWav, RefusesASignalThatWouldClip)
{
    const std::string path = ::testing::TempDir() + "clip.wav";
    EXPECT_THROW(WriteWav(path, Signal{0.0, 0.5, 1.01, 0.0}), std::runtime_error);
    EXPECT_THROW(WriteWav(path, Signal{0.0, -1.2}), std::runtime_error);
    EXPECT_NO_THROW(WriteWav(path, Signal{0.0, 0.99, -0.99}));
    // Channels of different length are a caller's mistake, so they raise invalid_argument, which
    // is not a runtime_error and can be told apart from clipping.
    Stereo uneven{Signal(4, 0.0), Signal(3, 0.0)};
    EXPECT_THROW(WriteWav(path, uneven), std::invalid_argument);
    std::remove(path.c_str());
}

// The amplitude is the peak, not the RMS value, and the phase starts at zero. Levels in the tests
// below are therefore peak levels in dBFS.
Signal Sine(double seconds, double hz, double amplitude)
{
    Signal s(Samples(seconds));
    for (std::size_t i = 0; i < s.size(); ++i)
        s[i] = amplitude * std::sin(TwoPi * hz * static_cast<double>(i) / SampleRate);
    return s;
}

TEST(Loudness, ReadsTheReferenceToneAndCountsAMonoSoundOnBothSpeakers)
{
    // The EBU's calibration: a 1 kHz sine at -23 dBFS in each of two channels is -23 LUFS.
    const Signal tone = Sine(10.0, 1000.0, DbToGain(-23.0));
    const Loudness stereo = Measure({&tone, &tone});
    EXPECT_NEAR(stereo.integrated, -23.0, 0.1);
    EXPECT_NEAR(stereo.shortTermMax, -23.0, 0.1);
    EXPECT_NEAR(stereo.momentaryMax, -23.0, 0.1);
    EXPECT_NEAR(20.0 * std::log10(stereo.peak), -23.0, 0.01);
    // Played on both speakers, the mono tone is just as loud; the gain is a player's volume.
    const Loudness mono = Measure({&tone}, DbToGain(-6.0));
    EXPECT_NEAR(mono.integrated, -29.0, 0.1);
    EXPECT_NEAR(20.0 * std::log10(mono.peak), -29.0, 0.01);
}

TEST(Loudness, WindowsOfALoopReachOverTheSeam)
{
    // A tone in the first and the last 1.5 s of a 6 s turn: played once, no 3 s window
    // holds more than half of it; in a loop the window across the seam is full of it.
    Signal turn = Sine(6.0, 1000.0, DbToGain(-20.0));
    std::fill(turn.begin() + static_cast<std::ptrdiff_t>(Samples(1.5)),
              turn.begin() + static_cast<std::ptrdiff_t>(Samples(4.5)), 0.0);
    const Loudness once = Measure({&turn, &turn});
    const Loudness looped = Measure({&turn, &turn}, 1.0, true);
    // Half a window of tone has half the energy, which is 3 dB less: -23 instead of -20.
    EXPECT_NEAR(once.shortTermMax, -23.0, 0.2);
    EXPECT_NEAR(looped.shortTermMax, -20.0, 0.2);
    EXPECT_NEAR(looped.integrated, once.integrated, 0.05) << "one turn, not two";
}

TEST(Brightness, SplitsTheEnergyOfTwoTonesBetweenTheirBandsAndCentresBetweenThem)
{
    // Equal sines at 300 Hz and 3 kHz, one in each channel of a stereo sound and both
    // in the other: half the energy in each tone's band, the centroid half-way between.
    const Signal low = Sine(2.0, 300.0, 0.3);
    const Signal high = Sine(2.0, 3000.0, 0.3);
    Signal both(low.size());
    for (std::size_t i = 0; i < both.size(); ++i)
        both[i] = low[i] + high[i];
    // The energy of all channels has to be added up before it is shared out, so the mixed channel
    // and the two separate ones must give the same answer.
    for (const auto& channels : {std::vector<const Signal*>{&both}, std::vector<const Signal*>{&low, &high}}) {
        const Brightness b = MeasureBrightness(channels);
        // With equal energy in both tones the centroid is their mean, (300 + 3000) / 2 = 1650 Hz.
        EXPECT_NEAR(b.centroid, 1650.0, 20.0);
        EXPECT_NEAR(b.share[1], 0.5, 0.01) << "250-500 Hz";
        EXPECT_NEAR(b.share[4], 0.5, 0.01) << "2-4 kHz";
        EXPECT_NEAR(b.share[0] + b.share[2] + b.share[3] + b.share[5] + b.share[6], 0.0, 0.01);
    }
    // Shorter than one frame of the analysis, it is still measured.
    const Signal blip = Sine(0.02, 3000.0, 0.3);
    EXPECT_NEAR(MeasureBrightness({&blip}).centroid, 3000.0, 100.0);
}

// Ride is called with the same two settings as in Music. A steady loop must come back unchanged,
// and a loud stretch lying across the seam must be lowered as one stretch, not as two separate
// ends.
TEST(Ride, LeavesASteadyLoopAloneAndTakesBackALoudStretchWhereItIsEvenOverTheSeam)
{
    const Signal steady = Sine(20.0, 1000.0, DbToGain(-30.0));
    Stereo alone{steady, steady};
    Ride(alone, 0.8, 0.8);
    // Checking one sample in 997 keeps the test quick while still meeting the sine at many
    // different phases.
    for (std::size_t i = 0; i < steady.size(); i += 997)
        ASSERT_DOUBLE_EQ(alone.left[i], steady[i]) << "sample " << i;

    // 10 dB louder for 4 s, from 2 s before the seam to 2 s after it.
    const std::size_t length = Samples(30.0);
    Stereo loop{Sine(30.0, 1000.0, DbToGain(-30.0)), Signal()};
    for (std::size_t i = 0; i < length; ++i)
        if (i < Samples(2.0) || i >= length - Samples(2.0))
            loop.left[i] *= DbToGain(10.0);
    // The right channel was left empty above and takes the finished left one, loud stretch
    // included.
    loop.right = loop.left;
    // Ride changes the loop in place, so the gain can only be read against a copy.
    const Stereo before = loop;
    Ride(loop, 0.8, 0.8);
    // The gain at a moment is the energy after against the energy before, over ten periods of the
    // tone. Indices wrap, so a window may start close to the end.
    const auto gainDb = [&](double seconds) {
        const auto at = static_cast<std::size_t>(std::lround(seconds * SampleRate)) % length;
        double was = 0.0;
        double now = 0.0;
        for (std::size_t i = at; i < at + 441; ++i) { // 10 ms, whole periods
            was += before.left[i % length] * before.left[i % length];
            now += loop.left[i % length] * loop.left[i % length];
        }
        return 10.0 * std::log10(now / was);
    };
    EXPECT_LT(gainDb(0.0), -3.0) << "the loud stretch is taken back at its middle";
    // The window runs forward from its start. The mirror image of 1.00 to 1.01 s is 28.99 to 29.00
    // s, which is why the second one starts 10 ms earlier.
    EXPECT_NEAR(gainDb(1.0), gainDb(29.0 - 0.01), 0.3) << "as much either side of the seam";
    EXPECT_NEAR(gainDb(15.0), 0.0, 1e-9) << "far from it the loop is untouched";
    const Loudness once = Measure({&before.left, &before.right}, 1.0, true);
    const Loudness ridden = Measure({&loop.left, &loop.right}, 1.0, true);
    // The purpose of riding: the loudest stretch has to come at least 2 dB closer to the loudness
    // of the whole.
    EXPECT_LT(ridden.shortTermMax - ridden.integrated, once.shortTermMax - once.integrated - 2.0);
}

// Only the tones are compared, so the two chords may differ in length.
TEST(Piece, EndsOnItsOpeningChord)
{
    const std::vector<Bar> bars = Piece();
    ASSERT_FALSE(bars.empty());
    EXPECT_EQ(bars.back().chords.back().tones, bars.front().chords.front().tones);
}

TEST(Piece, LeadsIntoEachMovementAndBackToTheBeginningByAStep)
{
    // Each movement opens a new key; the bar before it ends on a pickup that steps into its
    // first note, and so does the last bar into the first.
    const std::vector<Bar> bars = Piece();
    int movements = 0;
    // The index wraps, so the last bar is tried against the first like any other pair of
    // neighbours.
    for (std::size_t i = 0; i < bars.size(); ++i) {
        const Bar& next = bars[(i + 1) % bars.size()];
        if (next.section != Section::Theme && next.section != Section::Song && next.section != Section::Reprise)
            continue;
        // Leaves only the bars where a section begins; two bars within the same section are not a
        // seam.
        if (bars[i].section == next.section)
            continue;
        ++movements;
        const int first = next.melody.front().note;
        const int last = bars[i].melody.back().note;
        // Rests are refused first, since two of them, both 0, would count as no distance at all
        // and pass.
        ASSERT_NE(first, 0) << "bar " << i + 2 << " should open on a note, not a rest";
        ASSERT_NE(last, 0) << "bar " << i + 1 << " should lead on, not rest";
        // Two semitones, a whole tone, is the widest step allowed. The three seams are 72 to 74,
        // 67 to 69 and 67 to 69.
        EXPECT_LE(std::abs(first - last), 2) << "bar " << i + 1 << "'s pickup should step into the next note";
    }
    // Without this count the test would pass if no seam were found.
    EXPECT_EQ(movements, 3);
}

// The numbers are compared exactly, since the text and the literal round to the same double.
TEST(SoundManifest, ReadsRowsAndGroupsAndSkipsComments)
{
    std::istringstream in("# file\tmaker\tlufs\tseconds\tcheck\tplayers\n"
                          "\n"
                          "sound/tick.wav\tsynth:tick\t-14.5\t0.3-0.6\teffect\tGameForm.MediaPlayer1\n"
                          "sound/voice/*.ogg\tfestival:texts\t-18\t0.4-9\tclip\tA.Player1,B.Player2\n");
    const std::vector<SoundRow> rows = ParseSoundManifest(in, "m.tsv");
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[0].file, "sound/tick.wav");
    EXPECT_EQ(rows[0].tool, "synth");
    EXPECT_EQ(rows[0].name, "tick");
    EXPECT_EQ(rows[0].lufs, -14.5);
    EXPECT_EQ(rows[0].shortest, 0.3);
    EXPECT_EQ(rows[0].longest, 0.6);
    EXPECT_EQ(rows[1].check, "clip");
    EXPECT_EQ(rows[1].players, (std::vector<std::string>{"A.Player1", "B.Player2"}));
}

// Each row has one fault, so the expected words show which check caught it. The good row comes
// first both to prove that parsing gets past it and to give the last two rows something to repeat.
TEST(SoundManifest, NamesTheLineOfARowThatDoesNotFollowTheHeader)
{
    const std::string good = "sound/a.wav\tsynth:a\t-15\t1-2\teffect\tP.Q\n";
    const struct {
        std::string row, fault;
    } cases[] = {
        {"sound/b.wav\tsynth:b\t-15\t1-2\teffect", "5 columns"},
        {"sound/b.wav\tsynth:b\t-15\t1-2\teffect\tP.Q\textra", "7 columns"},
        {"sound/b.wav\tsynth\t-15\t1-2\teffect\tP.Q", "not TOOL:NAME"},
        {"sound/b.wav\tsynth:b\tloud\t1-2\teffect\tP.Q", "\"loud\" is not a number"},
        {"sound/b.wav\tsynth:b\t-15dB\t1-2\teffect\tP.Q", "is not a number"},
        {"sound/b.wav\tsynth:b\t-15\t2\teffect\tP.Q", "not LOW-HIGH"},
        {"sound/b.wav\tsynth:b\t-15\t2-1\teffect\tP.Q", "is empty"},
        {"sound/b.wav\tsynth:b\t-15\t1-2\tsong\tP.Q", "no check named \"song\""},
        {"sound/b.wav\tsynth:b\t-15\t1-2\teffect\t", "no player"},
        {"sound/b.wav\tsynth:b\t-15\t1-2\teffect\tP.Q,", "an empty player"},
        {"sound/*/b.wav\tsynth:b\t-15\t1-2\teffect\tP.Q", "outside its last part"},
        {"sound/a.wav\tsynth:b\t-15\t1-2\teffect\tP.Q", "listed twice"},
        {"sound/b.wav\tsynth:a\t-15\t1-2\teffect\tP.Q", "listed twice"},
    };
    for (const auto& c : cases) {
        std::istringstream in("# header\n" + good + c.row + "\n");
        try {
            ParseSoundManifest(in, "m.tsv");
            // Records the failure and goes on, so one accepted row doesn't hide the others.
            ADD_FAILURE() << "accepted " << c.row;
        } catch (const std::runtime_error& e) {
            const std::string message = e.what();
            // Searching backwards from position 0 can only match at the very start, so this asks
            // whether the message begins with the file and line.
            EXPECT_EQ(message.rfind("m.tsv:3: ", 0), 0u) << message;
            EXPECT_NE(message.find(c.fault), std::string::npos) << message;
        }
    }
}

} // namespace
} // namespace synth

#include "Music.h"

#include "Instruments.h"
#include "LoopBus.h"
#include "Loudness.h"
#include "Score.h"

namespace synth {

namespace {

constexpr double Beat = 60.0 / Tempo;

// A player is never exactly on the grid; a few milliseconds either way keep it alive.
double Nudge(Rng& rng)
{
    return (rng.Uniform() + rng.Uniform() - 1.0) * 0.006;
}

double Accent(double beat)
{
    if (beat == 0.0)
        return 1.0;
    if (beat == 2.0)
        return 0.9;
    return std::floor(beat) == beat ? 0.82 : 0.74;
}

// The pad keeps every chord in one close register, so it moves by small steps.
int PadRegister(int tone)
{
    while (tone >= 67)
        tone -= 12;
    while (tone < 55)
        tone += 12;
    return tone;
}

int BassRegister(int tone)
{
    while (tone >= 52)
        tone -= 12;
    while (tone < 40)
        tone += 12;
    return tone;
}

void PlayMelody(LoopBus& bus, Rng& rng, const Bar& bar, double start)
{
    double beat = 0.0;
    for (const MelodyNote& n : bar.melody) {
        if (n.note != 0) {
            const double when = start + beat * Beat + Nudge(rng);
            const double level = Accent(beat) * rng.Uniform(0.9, 1.0);
            if (bar.section == Section::Bridge) {
                bus.Add(when, MusicBox(n.note, level), 0.6, 0.2, 0.45);
                bus.Add(when, Marimba(n.note - 12, level), 0.3, -0.2, 0.25);
            } else {
                bus.Add(when, Marimba(n.note, level), 1.0, -0.08, 0.25);
                // A music box an octave up gives the marimba's dull top some shine.
                bus.Add(when, MusicBox(n.note + 12, level), bar.section == Section::Return ? 0.2 : 0.14, 0.3, 0.5);
            }
        }
        beat += n.beats;
    }
}

void PlayBass(LoopBus& bus, Rng& rng, Section section, const Chord& chord, double at)
{
    const int root = BassRegister(chord.tones[0]);
    int fifth = BassRegister(chord.tones[2]);
    if (fifth > root)
        fifth -= 12;
    struct Step {
        double beat, length;
        int note;
        double level;
    };
    std::vector<Step> line;
    if (section == Section::Theme)
        line = {{0, 2, root, 0.9}, {2, 2, fifth, 0.75}};
    else if (chord.beats == 4.0)
        line = {{0, 1.5, root, 0.9}, {1.5, 0.5, root, 0.6}, {2, 1, fifth, 0.75}, {3, 1, root, 0.7}};
    else
        line = {{0, 1.5, root, 0.9}, {1.5, 0.5, fifth, 0.65}};
    for (const Step& s : line) {
        const double when = at + s.beat * Beat + Nudge(rng);
        bus.Add(when, Bass(s.note, s.level, s.length * Beat * 0.92), 0.5, 0.0, 0.05);
    }
}

// Eighths climbing through the chord and back, over two octaves.
void PlayHarp(LoopBus& bus, Rng& rng, const Chord& chord, double at, int eighths)
{
    std::vector<int> up;
    for (int octave : {-12, 0})
        for (int tone : chord.tones)
            up.push_back(tone + octave);
    const std::vector<int> pattern{0, 2, 3, 5, 4, 3, 2, 1};
    for (int e = 0; e < eighths; ++e) {
        const int index = pattern[static_cast<std::size_t>(e % 8)] % static_cast<int>(up.size());
        const double level = (e % 2 == 0 ? 0.9 : 0.7) * rng.Uniform(0.85, 1.0);
        const double when = at + e * 0.5 * Beat + Nudge(rng);
        bus.Add(when, Harp(up[static_cast<std::size_t>(index)], level), 0.5, -0.25, 0.4);
    }
}

// Soft chords on the "and" of beats two and four, the marimba answering the music box.
void PlayComping(LoopBus& bus, Rng& rng, const Chord& chord, double at)
{
    for (double off = 1.5; off < chord.beats; off += 2.0)
        for (std::size_t t = 1; t < chord.tones.size(); ++t) {
            const double when = at + off * Beat + Nudge(rng);
            bus.Add(when, Marimba(chord.tones[t], 0.5), 0.22, -0.3, 0.3);
        }
}

void PlayHarmony(LoopBus& bus, Rng& rng, const Bar& bar, double start, bool lastBar)
{
    double beat = 0.0;
    for (const Chord& chord : bar.chords) {
        const double at = start + beat * Beat;
        for (int tone : chord.tones)
            bus.Add(at, PadVoice(PadRegister(tone), 1.0, chord.beats * Beat), 0.075, 0.35);
        PlayBass(bus, rng, bar.section, chord, at);
        // The last bar lets the harp go only half-way, so the return to the sparse
        // opening is not a cliff.
        if (bar.section == Section::Variation || bar.section == Section::Return) {
            const auto eighths = static_cast<int>(chord.beats * 2.0);
            PlayHarp(bus, rng, chord, at, lastBar ? std::max(0, 4 - static_cast<int>(beat * 2.0)) : eighths);
        }
        if (bar.section == Section::Bridge)
            PlayComping(bus, rng, chord, at);
        beat += chord.beats;
    }
}

// Sixteenths on a soft shaker; `gain` sets how much air the section carries.
void PlayShaker(LoopBus& bus, Rng& rng, double start, double gain)
{
    for (int e = 0; e < 16; ++e) {
        const double level = (e % 4 == 2 ? 1.0 : e % 2 == 1 ? 0.45 : 0.7) * rng.Uniform(0.8, 1.0);
        const double when = start + e * 0.25 * Beat + Nudge(rng);
        bus.Add(when, Shaker(rng, level), gain, 0.4, 0.2);
    }
}

// The shaker runs through the whole piece, lightest in the opening, so the brightness does
// not switch on half-way through.
double ShakerGain(Section section)
{
    switch (section) {
    case Section::Theme:
        return 0.65;
    case Section::Variation:
        return 0.8;
    case Section::Bridge:
    case Section::Return:
        break;
    }
    return 1.0;
}

} // namespace

Stereo Music(double lufs)
{
    const std::vector<Bar> bars = Piece();
    const double barLength = BeatsPerBar * Beat;
    LoopBus bus(Samples(static_cast<double>(bars.size()) * barLength));
    Rng rng(5005);
    for (std::size_t i = 0; i < bars.size(); ++i) {
        const double start = static_cast<double>(i) * barLength;
        const bool lastBar = i + 1 == bars.size();
        PlayMelody(bus, rng, bars[i], start);
        PlayHarmony(bus, rng, bars[i], start, lastBar);
        // The last bar leads back into the opening, so it shakes as lightly as the opening.
        PlayShaker(bus, rng, start, ShakerGain(lastBar ? Section::Theme : bars[i].section));
    }

    Reverb room(0.82, 0.45);
    Stereo out = bus.Render(room, 1.5);
    const double gain = DbToGain(lufs - Measure({&out.left, &out.right}, 1.0, true).integrated);
    Scale(out.left, gain);
    Scale(out.right, gain);
    const double knee = DbToGain(MusicPeakDb - 2.5);
    for (Signal* channel : {&out.left, &out.right})
        for (double& x : *channel)
            x = SoftCeiling(x, knee, DbToGain(MusicPeakDb));
    return out;
}

} // namespace synth

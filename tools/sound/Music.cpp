#include "Music.h"

#include "Instruments.h"
#include "Leveller.h"
#include "LoopBus.h"
#include "Loudness.h"
#include "Score.h"

#include <array>

namespace synth {

namespace {

constexpr double Beat = 60.0 / Tempo;

enum class Lead { Marimba, MusicBox, Flute };

// Who plays in a section. Every section keeps the pad, the bass and the shaker, so the
// piece never empties; the colours change from one section to the next.
struct Arrangement {
    Lead lead;
    double loud;      // the lead's level, which evens out the sections' loudness
    double shine;     // a music box an octave over a marimba or flute lead
    bool harp;        // eighths climbing through the chord
    bool comping;     // marimba chords on the "and" of two and four
    bool piano;       // electric piano chords
    bool bells;       // a glockenspiel on the first beat of every other bar
    bool walking;     // the bass in four rather than in halves
    double shaker;
};

Arrangement ArrangementOf(Section section)
{
    // lead, loud, shine, harp, comping, piano, bells, walking, shaker; in the order of Section
    static constexpr std::array<Arrangement, 9> table{{
        {Lead::Marimba, 1.05, 0.6, false, false, false, false, false, 0.65},  // Theme
        {Lead::Marimba, 0.88, 0.6, true, false, false, false, true, 0.8},     // Variation
        {Lead::MusicBox, 0.95, 0.0, false, true, false, false, true, 1.0},    // Bridge
        {Lead::Marimba, 0.9, 0.7, true, false, false, true, true, 1.0},       // Return
        {Lead::Flute, 0.95, 0.4, false, false, true, false, false, 0.7},      // Song
        {Lead::Flute, 0.72, 0.45, true, false, true, true, true, 0.85},       // Answer
        {Lead::Flute, 0.85, 0.45, false, true, true, false, true, 0.9},       // Homeward
        {Lead::MusicBox, 1.2, 0.0, true, false, false, true, true, 0.9},      // Reprise
        {Lead::Marimba, 1.0, 0.65, false, false, true, false, false, 0.7},    // Farewell
    }};
    return table[static_cast<std::size_t>(section)];
}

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

void PlayMelody(LoopBus& bus, Rng& rng, const Bar& bar, const Arrangement& a, double start)
{
    double beat = 0.0;
    for (const MelodyNote& n : bar.melody) {
        if (n.note != 0) {
            const double when = start + beat * Beat + Nudge(rng);
            // Low bars ring longer and so sound louder; the player strikes them softer.
            const double voicing = std::pow(2.0, (n.note - 77) / 36.0);
            const double level = a.loud * voicing * Accent(beat) * rng.Uniform(0.9, 1.0);
            switch (a.lead) {
            case Lead::Marimba:
                bus.Add(when, Marimba(n.note, level), 0.7, -0.08, 0.25);
                // The music box an octave up gives the marimba's dull top some shine.
                bus.Add(when, MusicBox(n.note + 12, level), a.shine, 0.3, 0.5);
                break;
            case Lead::MusicBox:
                // A music box sings an octave above the tune, the marimba holds it below.
                bus.Add(when, MusicBox(n.note + 12, level), 0.6, 0.2, 0.45);
                bus.Add(when, Marimba(n.note, level), 0.4, -0.2, 0.25);
                break;
            case Lead::Flute:
                // Slurred: each note is held into the next. The music box doubles it an
                // octave up, as a celesta doubles a flute.
                bus.Add(when, Flute(n.note, 0.9 * level, n.beats * Beat * 0.97), 0.45, -0.05, 0.5);
                bus.Add(when, MusicBox(n.note + 12, level), a.shine, 0.3, 0.5);
                break;
            }
        }
        beat += n.beats;
    }
}

void PlayBass(LoopBus& bus, Rng& rng, bool walking, const Chord& chord, double at)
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
    if (!walking)
        line = {{0, 2, root, 0.9}, {2, 2, fifth, 0.75}};
    else if (chord.beats == 4.0)
        line = {{0, 1.5, root, 0.9}, {1.5, 0.5, root, 0.6}, {2, 1, fifth, 0.75}, {3, 1, root, 0.7}};
    else
        line = {{0, 1.5, root, 0.9}, {1.5, 0.5, fifth, 0.65}};
    for (const Step& s : line) {
        if (s.beat >= chord.beats)
            continue;
        const double when = at + s.beat * Beat + Nudge(rng);
        bus.Add(when, Bass(s.note, s.level, std::min(s.length, chord.beats - s.beat) * Beat * 0.92), 0.36, 0.0, 0.05);
    }
}

// Eighths climbing through the chord and back, over two octaves.
void PlayHarp(LoopBus& bus, Rng& rng, const Chord& chord, double at, int eighths)
{
    std::vector<int> up;
    for (int octave : {0, 12})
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

// Soft chords on the "and" of beats two and four, the marimba answering the lead.
void PlayComping(LoopBus& bus, Rng& rng, const Chord& chord, double at)
{
    for (double off = 1.5; off < chord.beats; off += 2.0)
        for (std::size_t t = 1; t < chord.tones.size(); ++t) {
            const double when = at + off * Beat + Nudge(rng);
            bus.Add(when, Marimba(chord.tones[t], 0.5), 0.4, -0.3, 0.3);
        }
}

// The electric piano lays each chord down on its first beat and touches it again on the
// "and" of two, an octave under the flute.
void PlayPiano(LoopBus& bus, Rng& rng, const Chord& chord, double at)
{
    for (double off : {0.0, 2.5}) {
        if (off >= chord.beats)
            continue;
        for (int tone : chord.tones) {
            const double when = at + off * Beat + Nudge(rng);
            bus.Add(when, ElectricPiano(PadRegister(tone) + 12, off == 0.0 ? 0.6 : 0.42), 0.45, 0.3, 0.35);
        }
    }
}

void PlayHarmony(LoopBus& bus, Rng& rng, const Bar& bar, const Arrangement& a, double start, bool harpRunsOn)
{
    double beat = 0.0;
    for (const Chord& chord : bar.chords) {
        const double at = start + beat * Beat;
        for (int tone : chord.tones)
            bus.Add(at, PadVoice(PadRegister(tone), 1.0, chord.beats * Beat), 0.05, 0.35);
        PlayBass(bus, rng, a.walking, chord, at);
        // Into a section without the harp it goes only half-way through the bar, so that
        // its end is not a cliff.
        if (a.harp) {
            const auto eighths = static_cast<int>(chord.beats * 2.0);
            PlayHarp(bus, rng, chord, at, harpRunsOn ? eighths : std::max(0, 4 - static_cast<int>(beat * 2.0)));
        }
        if (a.comping)
            PlayComping(bus, rng, chord, at);
        if (a.piano)
            PlayPiano(bus, rng, chord, at);
        beat += chord.beats;
    }
}

// A bell on the chord's top tone, two octaves up, now and then.
void PlayBells(LoopBus& bus, Rng& rng, const Bar& bar, double start)
{
    const int top = bar.chords.front().tones.back();
    bus.Add(start + Nudge(rng), Glockenspiel(top + 12, rng.Uniform(0.85, 1.0)), 0.35, 0.45, 0.6);
}

// Sixteenths on a soft shaker; `gain` sets how much air the section carries.
void PlayShaker(LoopBus& bus, Rng& rng, double start, double gain)
{
    for (int e = 0; e < 16; ++e) {
        const double level = (e % 4 == 2 ? 1.0 : e % 2 == 1 ? 0.45 : 0.7) * rng.Uniform(0.8, 1.0);
        const double when = start + e * 0.25 * Beat + Nudge(rng);
        bus.Add(when, Shaker(rng, level), 2.0 * gain, 0.4, 0.2);
    }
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
        const Bar& next = bars[(i + 1) % bars.size()];
        const Arrangement a = ArrangementOf(bars[i].section);
        const Arrangement following = ArrangementOf(next.section);
        PlayMelody(bus, rng, bars[i], a, start);
        PlayHarmony(bus, rng, bars[i], a, start, following.harp);
        if (a.bells && i % 2 == 0)
            PlayBells(bus, rng, bars[i], start);
        // A bar that leads into a lighter section shakes as lightly as that section.
        PlayShaker(bus, rng, start, std::min(a.shaker, following.shaker));
    }

    Reverb room(0.82, 0.45);
    Stereo out = bus.Render(room, 1.5);
    Ride(out, 0.8, 0.8);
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

/*
 * Writes out the whole piece as data: each movement appends its bars, in playing order, to the one
 * vector that Piece hands from function to function. A bar pairs its chords with its melody and
 * carries the section that selects its arrangement in Music.cpp. Passages that return, the theme
 * and its answer, are functions called with a different section or ending. Only when all three
 * movements are in does Check add up the beats, so a miscounted bar stops the build of the music
 * instead of shifting it. The order of the calls is the form of the piece, and the last bar has to
 * lead back into the first.
 */
#include "Score.h"

#include <cmath>
#include <stdexcept>
#include <string>

namespace synth {

namespace {

// The order of the tones matters to the players in Music.cpp: the bass takes the first as root and
// the third as fifth, so a chord needs at least three. Pad and bass fold the tones into their own
// register, while harp, comping and bells start from the octave written here.
const std::vector<int> F{65, 69, 72};
const std::vector<int> F7{65, 69, 72, 75};
const std::vector<int> Am{69, 72, 76};
const std::vector<int> Bb{70, 74, 77};
const std::vector<int> C{72, 76, 79};
const std::vector<int> C7{72, 76, 79, 82};
const std::vector<int> Cm{72, 75, 79};
const std::vector<int> Cm7{72, 75, 79, 82};
const std::vector<int> Dm{62, 65, 69};
const std::vector<int> Eb{63, 67, 70};
const std::vector<int> Gm{67, 70, 74};
const std::vector<int> Gm7{67, 70, 74, 77};

// One chord for the full bar. The 4.0 has to agree with BeatsPerBar, or Check refuses the bar.
std::vector<Chord> Whole(const std::vector<int>& c)
{
    return {{c, 4.0}};
}

std::vector<Chord> Halves(const std::vector<int>& first, const std::vector<int>& second)
{
    return {{first, 2.0}, {second, 2.0}};
}

// The first song's last note, then a pickup climbing back to its first, so that the end
// of the piece leads into its beginning.
const std::vector<MelodyNote> Cadence{{77, 2.5}, {0, 0.5}, {65, 0.5}, {67, 0.5}};

// Each pair of chords and melody becomes one bar, all tagged with the same section.
void Append(std::vector<Bar>& bars, Section s, const std::vector<std::pair<std::vector<Chord>, std::vector<MelodyNote>>>& music)
{
    for (const auto& [chords, melody] : music)
        bars.push_back({s, chords, melody});
}

// Heard three times, in Theme, Return and Reprise, so a changed note changes all three. Each time
// the bar before ends on 67, a whole tone under the opening 69; a new first note has to stay
// within reach of that pickup.
void Theme(std::vector<Bar>& bars, Section s)
{
    Append(bars, s,
           {
               {Whole(F), {{69, 1}, {72, 1}, {77, 1.5}, {76, 0.5}}},
               {Whole(Am), {{76, 1.5}, {74, 0.5}, {72, 2}}},
               {Whole(Bb), {{74, 1}, {70, 1}, {77, 1.5}, {74, 0.5}}},
               {Whole(C), {{72, 1}, {76, 1}, {79, 2}}},
           });
}

// The four bars that answer the theme, ending on `last`.
void ThemeAnswer(std::vector<Bar>& bars, Section s, const std::vector<MelodyNote>& last)
{
    Append(bars, s,
           {
               {Whole(F), {{81, 1.5}, {79, 0.5}, {77, 1}, {72, 1}}},
               {Whole(Dm), {{74, 1.5}, {76, 0.5}, {77, 1}, {81, 1}}},
               {Halves(Gm7, C), {{79, 1}, {77, 1}, {76, 1}, {74, 0.5}, {76, 0.5}}},
               {Whole(F), last},
           });
}

// Four sections of eight bars. The theme opens the first and the last of them, but the last gets
// its own four answering bars because it has to leave the key.
void FirstMovement(std::vector<Bar>& bars)
{
    Theme(bars, Section::Theme);
    ThemeAnswer(bars, Section::Theme, Cadence);
    Append(bars, Section::Variation,
           {
               {Whole(F), {{69, 0.5}, {70, 0.5}, {72, 1}, {77, 1.5}, {76, 0.5}}},
               {Whole(Am), {{76, 1.5}, {74, 0.5}, {72, 1}, {69, 1}}},
               {Whole(Bb), {{74, 1}, {70, 1}, {77, 1}, {79, 0.5}, {77, 0.5}}},
               {Whole(C), {{76, 1.5}, {74, 0.5}, {72, 2}}},
               {Whole(F), {{81, 1}, {79, 0.5}, {77, 0.5}, {72, 1}, {69, 1}}},
               {Whole(Dm), {{74, 1}, {76, 1}, {77, 1}, {74, 1}}},
               {Halves(Gm7, C), {{79, 1.5}, {81, 0.5}, {79, 1}, {76, 1}}},
               {Halves(F, F7), {{77, 2}, {75, 1}, {74, 0.5}, {72, 0.5}}},
           });
    // The highest stretch of the movement, up to 86. It comes down over C7 to 67, ready for the
    // theme's 69.
    Append(bars, Section::Bridge,
           {
               {Whole(Bb), {{74, 0.5}, {77, 0.5}, {82, 1}, {81, 0.5}, {79, 0.5}, {77, 1}}},
               {Whole(C), {{76, 0.5}, {79, 0.5}, {84, 1.5}, {82, 0.5}, {81, 0.5}, {79, 0.5}}},
               {Whole(Am), {{81, 1.5}, {79, 0.5}, {76, 1}, {72, 1}}},
               {Whole(Dm), {{74, 0.5}, {76, 0.5}, {77, 0.5}, {81, 0.5}, {86, 2}}},
               {Whole(Gm), {{86, 1}, {82, 1}, {79, 1.5}, {81, 0.5}}},
               {Whole(C), {{82, 1}, {81, 0.5}, {79, 0.5}, {76, 2}}},
               {Halves(Am, Dm), {{84, 1}, {81, 1}, {77, 1}, {74, 1}}},
               {Halves(Gm, C7), {{79, 1}, {74, 1}, {76, 1}, {72, 0.5}, {67, 0.5}}},
           });
    Theme(bars, Section::Return);
    // The last note, 72, lies a whole tone under the 74 that opens Song.
    Append(bars, Section::Return,
           {
               {Whole(F), {{81, 1}, {84, 1}, {81, 1}, {77, 1}}},
               {Whole(Dm), {{77, 1}, {76, 0.5}, {74, 0.5}, {81, 2}}},
               {Halves(Gm7, C), {{79, 1.5}, {77, 0.5}, {76, 1}, {79, 1}}},
               // F7 and a pickup into the second movement's first note, in B flat.
               {Halves(F, F7), {{77, 2.5}, {0, 0.5}, {70, 0.5}, {72, 0.5}}},
           });
}

// A slower-breathing tune in B flat for the flute, in long notes.
void SecondMovement(std::vector<Bar>& bars)
{
    // The rests in the fourth and eighth bars let the flute breathe. The second is followed by a
    // pickup, 72 and 74, into the next section.
    Append(bars, Section::Song,
           {
               {Whole(Bb), {{74, 1.5}, {72, 0.5}, {70, 1}, {74, 1}}},
               {Whole(Eb), {{75, 1.5}, {74, 0.5}, {72, 2}}},
               {Whole(F), {{72, 1}, {69, 1}, {72, 1}, {77, 1}}},
               {Whole(Bb), {{74, 3}, {0, 1}}},
               {Whole(Gm), {{79, 1.5}, {77, 0.5}, {74, 1}, {79, 1}}},
               {Whole(Cm), {{79, 1}, {75, 1}, {72, 1}, {75, 1}}},
               {Halves(Cm7, F7), {{77, 1.5}, {75, 0.5}, {74, 1}, {72, 1}}},
               {Whole(Bb), {{70, 2}, {0, 1}, {72, 0.5}, {74, 0.5}}},
           });
    Append(bars, Section::Answer,
           {
               {Whole(Bb), {{77, 1}, {82, 1}, {81, 1}, {79, 0.5}, {77, 0.5}}},
               {Whole(Eb), {{79, 1.5}, {77, 0.5}, {75, 2}}},
               {Halves(Cm, F7), {{75, 1}, {72, 1}, {77, 1}, {75, 1}}},
               {Whole(Bb), {{74, 2.5}, {0, 0.5}, {74, 0.5}, {75, 0.5}}},
               {Whole(Gm), {{77, 1.5}, {79, 0.5}, {77, 1}, {74, 1}}},
               {Whole(Eb), {{75, 1}, {79, 1}, {82, 2}}},
               {Halves(Cm7, F7), {{79, 1}, {75, 1}, {77, 0.5}, {81, 0.5}, {84, 1}}},
               {Whole(Bb), {{82, 3}, {0, 1}}},
           });
    // Through G minor and C back to F, ending on C7 with the pickup into the first tune.
    Append(bars, Section::Homeward,
           {
               {Whole(Gm), {{74, 1}, {77, 1}, {79, 1.5}, {77, 0.5}}},
               {Whole(Dm), {{77, 1}, {76, 1}, {74, 2}}},
               {Whole(Eb), {{75, 1}, {79, 1}, {82, 1}, {79, 1}}},
               {Whole(Bb), {{77, 3}, {74, 1}}},
               {Whole(Gm7), {{79, 1}, {82, 1}, {81, 1}, {79, 1}}},
               {Whole(C), {{76, 1.5}, {79, 0.5}, {84, 2}}},
               {Halves(Am, Dm), {{81, 1}, {77, 1}, {76, 1}, {74, 1}}},
               {Halves(Gm7, C7), {{77, 1}, {74, 1}, {76, 1}, {72, 0.5}, {67, 0.5}}},
           });
}

// The first tune again, then a farewell that thins out into the sparse opening.
void ThirdMovement(std::vector<Bar>& bars)
{
    Theme(bars, Section::Reprise);
    // A held note and a rest replace the Cadence here, since the farewell follows and the pickup
    // to the beginning would come eight bars early.
    ThemeAnswer(bars, Section::Reprise, {{77, 3}, {0, 1}});
    Append(bars, Section::Farewell,
           {
               {Whole(F), {{81, 1.5}, {79, 0.5}, {77, 1}, {81, 1}}},
               {Whole(Dm), {{77, 1}, {76, 0.5}, {74, 0.5}, {81, 2}}},
               {Whole(Bb), {{74, 1}, {77, 1}, {82, 1.5}, {81, 0.5}}},
               {Whole(C), {{79, 2}, {76, 1}, {72, 1}}},
               {Whole(Am), {{76, 1.5}, {74, 0.5}, {72, 1}, {69, 1}}},
               {Whole(Dm), {{74, 1}, {77, 1}, {76, 1}, {74, 1}}},
               {Halves(Gm7, C), {{72, 1.5}, {74, 0.5}, {76, 1}, {79, 1}}},
               {Whole(F), Cadence},
           });
}

// Music starts every bar at a fixed multiple of the bar length, so a short bar would leave a gap
// and a long one would sound over the next. Melody and chords are summed apart because either can
// be miscounted alone. A bar with no chords sums to 0 and fails as well, so callers may take the
// first chord of any bar. Messages count bars from 1.
void Check(const std::vector<Bar>& bars)
{
    for (std::size_t i = 0; i < bars.size(); ++i) {
        double melody = 0.0;
        for (const MelodyNote& n : bars[i].melody)
            melody += n.beats;
        double harmony = 0.0;
        for (const Chord& c : bars[i].chords)
            harmony += c.beats;
        // The beats in use are halves and whole numbers, which add up exactly; the tolerance
        // leaves room for values such as thirds.
        if (std::abs(melody - BeatsPerBar) > 1e-9 || std::abs(harmony - BeatsPerBar) > 1e-9)
            throw std::logic_error("bar " + std::to_string(i + 1) + " does not fill four beats");
    }
}

} // namespace

// The three movements give 32, 24 and 16 bars. Music rings its bells on even bar indices, so
// putting in an odd number of bars would move them to the other bar of each pair in everything
// that follows.
std::vector<Bar> Piece()
{
    std::vector<Bar> bars;
    FirstMovement(bars);
    SecondMovement(bars);
    ThirdMovement(bars);
    Check(bars);
    return bars;
}

} // namespace synth

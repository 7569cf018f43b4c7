#include "Score.h"

#include <cmath>
#include <stdexcept>
#include <string>

namespace synth {

namespace {

const std::vector<int> F{65, 69, 72};
const std::vector<int> F7{65, 69, 72, 75};
const std::vector<int> Am{69, 72, 76};
const std::vector<int> Bb{70, 74, 77};
const std::vector<int> C{72, 76, 79};
const std::vector<int> C7{72, 76, 79, 82};
const std::vector<int> Dm{62, 65, 69};
const std::vector<int> Gm{67, 70, 74};
const std::vector<int> Gm7{67, 70, 74, 77};

std::vector<Chord> Whole(const std::vector<int>& c)
{
    return {{c, 4.0}};
}

std::vector<Chord> Halves(const std::vector<int>& first, const std::vector<int>& second)
{
    return {{first, 2.0}, {second, 2.0}};
}

// Bar 8 and bar 32 end alike: the theme's last note, then a pickup climbing back to its
// first, so that the end of the piece leads into its beginning.
const std::vector<MelodyNote> Cadence{{77, 2.5}, {0, 0.5}, {65, 0.5}, {67, 0.5}};

std::vector<Bar> Theme(Section s)
{
    return {
        {s, Whole(F), {{69, 1}, {72, 1}, {77, 1.5}, {76, 0.5}}},
        {s, Whole(Am), {{76, 1.5}, {74, 0.5}, {72, 2}}},
        {s, Whole(Bb), {{74, 1}, {70, 1}, {77, 1.5}, {74, 0.5}}},
        {s, Whole(C), {{72, 1}, {76, 1}, {79, 2}}},
    };
}

void Check(const std::vector<Bar>& bars)
{
    for (std::size_t i = 0; i < bars.size(); ++i) {
        double melody = 0.0;
        for (const MelodyNote& n : bars[i].melody)
            melody += n.beats;
        double harmony = 0.0;
        for (const Chord& c : bars[i].chords)
            harmony += c.beats;
        if (std::abs(melody - BeatsPerBar) > 1e-9 || std::abs(harmony - BeatsPerBar) > 1e-9)
            throw std::logic_error("bar " + std::to_string(i + 1) + " does not fill four beats");
    }
}

} // namespace

std::vector<Bar> Piece()
{
    std::vector<Bar> bars = Theme(Section::Theme);
    const std::vector<Bar> themeEnd{
        {Section::Theme, Whole(F), {{81, 1.5}, {79, 0.5}, {77, 1}, {72, 1}}},
        {Section::Theme, Whole(Dm), {{74, 1.5}, {76, 0.5}, {77, 1}, {81, 1}}},
        {Section::Theme, Halves(Gm7, C), {{79, 1}, {77, 1}, {76, 1}, {74, 0.5}, {76, 0.5}}},
        {Section::Theme, Whole(F), Cadence},
    };
    bars.insert(bars.end(), themeEnd.begin(), themeEnd.end());

    const Section v = Section::Variation;
    const std::vector<Bar> variation{
        {v, Whole(F), {{69, 0.5}, {70, 0.5}, {72, 1}, {77, 1.5}, {76, 0.5}}},
        {v, Whole(Am), {{76, 1.5}, {74, 0.5}, {72, 1}, {69, 1}}},
        {v, Whole(Bb), {{74, 1}, {70, 1}, {77, 1}, {79, 0.5}, {77, 0.5}}},
        {v, Whole(C), {{76, 1.5}, {74, 0.5}, {72, 2}}},
        {v, Whole(F), {{81, 1}, {79, 0.5}, {77, 0.5}, {72, 1}, {69, 1}}},
        {v, Whole(Dm), {{74, 1}, {76, 1}, {77, 1}, {74, 1}}},
        {v, Halves(Gm7, C), {{79, 1.5}, {81, 0.5}, {79, 1}, {76, 1}}},
        {v, Halves(F, F7), {{77, 2}, {75, 1}, {74, 0.5}, {72, 0.5}}},
    };
    bars.insert(bars.end(), variation.begin(), variation.end());

    const Section b = Section::Bridge;
    const std::vector<Bar> bridge{
        {b, Whole(Bb), {{74, 0.5}, {77, 0.5}, {82, 1}, {81, 0.5}, {79, 0.5}, {77, 1}}},
        {b, Whole(C), {{76, 0.5}, {79, 0.5}, {84, 1.5}, {82, 0.5}, {81, 0.5}, {79, 0.5}}},
        {b, Whole(Am), {{81, 1.5}, {79, 0.5}, {76, 1}, {72, 1}}},
        {b, Whole(Dm), {{74, 0.5}, {76, 0.5}, {77, 0.5}, {81, 0.5}, {86, 2}}},
        {b, Whole(Gm), {{86, 1}, {82, 1}, {79, 1.5}, {81, 0.5}}},
        {b, Whole(C), {{82, 1}, {81, 0.5}, {79, 0.5}, {76, 2}}},
        {b, Halves(Am, Dm), {{84, 1}, {81, 1}, {77, 1}, {74, 1}}},
        {b, Halves(Gm, C7), {{79, 1}, {74, 1}, {76, 1}, {72, 0.5}, {67, 0.5}}},
    };
    bars.insert(bars.end(), bridge.begin(), bridge.end());

    const std::vector<Bar> back = Theme(Section::Return);
    bars.insert(bars.end(), back.begin(), back.end());
    const Section r = Section::Return;
    const std::vector<Bar> ending{
        {r, Whole(F), {{81, 1}, {84, 1}, {81, 1}, {77, 1}}},
        {r, Whole(Dm), {{77, 1}, {76, 0.5}, {74, 0.5}, {81, 2}}},
        {r, Halves(Gm7, C), {{79, 1.5}, {77, 0.5}, {76, 1}, {79, 1}}},
        {r, Whole(F), Cadence},
    };
    bars.insert(bars.end(), ending.begin(), ending.end());

    Check(bars);
    return bars;
}

} // namespace synth

// The notes of the background music: an A–A'–B–A'' song in F major, 32 bars of 4/4.
#pragma once

#include <vector>

namespace synth {

constexpr double Tempo = 92.0; // beats a minute
constexpr double BeatsPerBar = 4.0;

enum class Section { Theme, Variation, Bridge, Return };

struct MelodyNote {
    int note; // MIDI number; 0 is a rest
    double beats;
};

struct Chord {
    std::vector<int> tones; // MIDI numbers, lowest is the root
    double beats;
};

struct Bar {
    Section section;
    std::vector<Chord> chords;
    std::vector<MelodyNote> melody;
};

// Throws std::logic_error when a bar's melody or chords do not fill it exactly.
std::vector<Bar> Piece();

} // namespace synth

// The notes of the background music: three movements that follow each other in one loop,
// 72 bars of 4/4 in all. The first is an A-A'-B-A'' song in F major; the second a song in B
// flat that turns home; the third brings the first song's tune back and leads into the
// beginning again.
#pragma once

#include <vector>

namespace synth {

constexpr double Tempo = 88.0; // beats a minute
constexpr double BeatsPerBar = 4.0;

// Each section has its own arrangement (Music.cpp).
enum class Section { Theme, Variation, Bridge, Return, Song, Answer, Homeward, Reprise, Farewell };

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

// The instruments of the background music. Each renders one note, mono, beginning at its
// onset; `level` is the note's loudness (about 0..1), `length` how long it is held.
#pragma once

#include "Dsp.h"

namespace synth {

Signal Marimba(double note, double level);
Signal MusicBox(double note, double level);
Signal Harp(double note, double level);
Signal Glockenspiel(double note, double level);
Signal ElectricPiano(double note, double level);
Signal Bass(double note, double level, double length);
Signal Flute(double note, double level, double length);
Signal Shaker(Rng& rng, double level);

// One voice of the pad: three slightly detuned, softened sawtooths, left, centre and right,
// slow to rise and to fade.
Stereo PadVoice(double note, double level, double length);

} // namespace synth

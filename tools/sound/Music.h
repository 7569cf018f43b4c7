// The background music: one turn of a seamless loop, stereo, levelled to sit under the
// effects.
#pragma once

#include "Dsp.h"

namespace synth {

constexpr double MusicPeakDb = -9.5; // leaves room for the MP3 coder's overshoot

// Levelled to `lufs` integrated over one turn, before the player's volume.
Stereo Music(double lufs);

} // namespace synth

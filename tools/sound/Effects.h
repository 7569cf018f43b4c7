// The five short sounds of the journey, mono at the synthesiser's sample rate, levelled by
// loudness as both speakers play them, before the player's volume.
#pragma once

#include "Dsp.h"

namespace synth {

// The four answer and end sounds sit together (the horror a little under the fanfare, so a
// loss is not the loudest moment); the tick stands clear of the music under it.
constexpr double EffectLufs = -15.0;
constexpr double TickLufs = -14.5;
// No effect peaks above this, so that the music and two effects at once never clip.
constexpr double EffectPeakDb = -3.0;

Signal Applause();  // a correct answer: a small crowd clapping and cheering
Signal Cartoon();   // a wrong answer: a springy boing bending downwards
Signal Household(); // the countdown clock: one woody tick-tock
Signal Fanfare();   // a won journey: a bright brass call
Signal Horror();    // a lost journey: a dusky, friendly "oh-oh" on a theremin

} // namespace synth

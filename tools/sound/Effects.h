// The five short sounds of the journey, mono at the synthesiser's sample rate, each levelled
// to `lufs` of loudness as both speakers play it, before the player's volume.
#pragma once

#include "Dsp.h"

namespace synth {

// No effect peaks above this, so that the music and two effects at once never clip.
constexpr double EffectPeakDb = -3.0;

Signal Applause(double lufs);  // a correct answer: a small crowd clapping and cheering
Signal Cartoon(double lufs);   // a wrong answer: a springy boing bending downwards
Signal Household(double lufs); // the countdown clock: one woody tick-tock
Signal Fanfare(double lufs);   // a won journey: a bright brass call
Signal Horror(double lufs);    // a lost journey: a dusky, friendly "oh-oh" on a theremin

} // namespace synth

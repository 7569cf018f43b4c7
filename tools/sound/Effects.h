// The five short sounds of the journey, mono at the synthesiser's sample rate, peaking at
// EffectPeakDb.
#pragma once

#include "Dsp.h"

namespace synth {

constexpr double EffectPeakDb = -3.0;

Signal Applause();  // a correct answer: a small crowd clapping and cheering
Signal Cartoon();   // a wrong answer: a springy boing bending downwards
Signal Household(); // the countdown clock: one woody tick-tock
Signal Fanfare();   // a won journey: a bright brass call
Signal Horror();    // a lost journey: a dusky, friendly "oh-oh" on a theremin

} // namespace synth

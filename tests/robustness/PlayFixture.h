#pragma once

#include "audio/MediaPlayer.h"
#include "audio/SilentAudioBackend.h"
#include "encyclopedia/EncyDetailUnit.h"
#include "encyclopedia/EncyMenuUnit.h"
#include "journey/EndGameUnit.h"

#include "support/ProgramHarness.h"

// The whole program on a sound device that really reads and checks every sound file (so a
// damaged sound fails its Open as it would aloud) but needs no hardware. The program starts
// only when the test says, so the test may damage the tree first.
using PlayFixture = ProgramHarness<SilentAudioBackend>;

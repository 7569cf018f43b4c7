#pragma once

#include "support/ProgramHarness.h"
#include "support/RecordingAudioBackend.h"

// The program started before each test, on a sound device that records every operation.
class ProgramFixture : public ProgramHarness<RecordingAudioBackend> {
protected:
    void SetUp() override { StartProgram(); }
};

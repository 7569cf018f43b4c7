#pragma once

#include "audio/EndTimer.h"

#include <chrono>
#include <memory>

class PlayState;
class PlayToken;

// A play that nobody hears: the play of `token` runs on the sound's clock, as if started at
// `since`, and the timer ends it when it would have ended aloud. Returns the timer's id.
EndTimer::Id PlaySilently(const std::shared_ptr<PlayState>& state, std::shared_ptr<PlayToken> token, EndTimer& timer,
                          std::chrono::steady_clock::time_point since = std::chrono::steady_clock::now());

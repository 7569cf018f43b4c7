/*
 * Ends a play by the clock alone, through a timer callback.
 */
#include "audio/SilentPlay.h"

#include "audio/PlayState.h"
#include "audio/PlayToken.h"

#include <algorithm>

EndTimer::Id PlaySilently(const std::shared_ptr<PlayState>& state, std::shared_ptr<PlayToken> token, EndTimer& timer,
                          std::chrono::steady_clock::time_point since)
{
    state->Start(token, since);
    // At 3000 of 10000 ms this waits 7000; a position past the end gives 0.
    const auto remaining = std::chrono::milliseconds(std::max<std::int64_t>(0, state->LengthMs() - state->PositionMs()));
    return timer.After(remaining, [state, token] {
        if (state->Ended(token))
            token->End();
    });
}

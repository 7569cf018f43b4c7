/*
 * End and Cut compete through one atomic exchange from Running; whichever comes second finds it
 * changed and does nothing.
 */
#include "audio/PlayToken.h"

bool PlayToken::End()
{
    State running = State::Running;
    if (!state.compare_exchange_strong(running, State::Ended))
        return false;
    if (ended)
        ended(shared_from_this());
    return true;
}

void PlayToken::Cut()
{
    State running = State::Running;
    state.compare_exchange_strong(running, State::Cut);
}

#pragma once

#include <atomic>
#include <functional>
#include <memory>

// One play of one sound, from its start until it reaches its end or is cut short: the one
// thing by which every layer tells that play from any other. The player that asked for it
// keeps it as its current play, the sound keeps it in its bookkeeping and the mixer on the
// route of the play's channel. Its end is reported through it once at most, and not at all
// once it has been cut short, so an end that raced a halt, or outlived its play, does nothing.
class PlayToken : public std::enable_shared_from_this<PlayToken> {
public:
    using Report = std::function<void(const std::shared_ptr<PlayToken>&)>;
    explicit PlayToken(Report ended = nullptr) : ended(std::move(ended)) {}

    // The play has reached its end: reported, the first time and only while it runs. Any thread.
    bool End();
    // Halted, rewound, replaced or closed: its end is never reported. Any thread.
    void Cut();
    bool Running() const { return state.load() == State::Running; }

private:
    enum class State { Running, Ended, Cut };
    std::atomic<State> state{State::Running};
    const Report ended;
};

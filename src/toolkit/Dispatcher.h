#pragma once

#include <functional>

namespace tk {

// Runs work later on the user-interface thread, after the handler that posted it has returned.
// Safe to call from any thread.
class Dispatcher {
public:
    virtual ~Dispatcher() = default;
    virtual void Post(std::function<void()> work) = 0;
};

} // namespace tk

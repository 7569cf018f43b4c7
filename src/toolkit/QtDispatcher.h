#pragma once

#include "toolkit/Dispatcher.h"

namespace tk {

// Queues work on the Qt event loop of the application's thread.
class QtDispatcher : public Dispatcher {
public:
    void Post(std::function<void()> work) override;
};

} // namespace tk

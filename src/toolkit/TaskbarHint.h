#pragma once

class QWidget;

namespace tk {

// Asks the window manager to leave a top-level window off the taskbar and the pager, as a
// dialog that belongs to another window should be. Call it while the window is hidden (the
// manager reads the hint when the window is shown); it does nothing off X11.
void KeepOffTaskbar(QWidget& window);

} // namespace tk

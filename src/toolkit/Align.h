#pragma once

namespace tk {

class TControl;

// Makes child fill its parent (inside the bevel when the parent is a panel) now and whenever
// the parent is resized, in scene pixels.
void AlignClient(TControl& child);

} // namespace tk

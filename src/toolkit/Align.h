#pragma once

class QWidget;

namespace tk {

// Makes child fill its parent (inside the bevel when the parent is a panel) now and whenever
// the parent is resized.
void AlignClient(QWidget& child);

} // namespace tk

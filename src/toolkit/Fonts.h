#pragma once

#include <QFont>

namespace tk {

// The program's two typefaces, loaded from the files of their Debian packages so the text
// never depends on what fontconfig would substitute: a heavy sans for the screens' captions
// and titles (fonts-lato: Lato Black) and an Arial-metric sans for plain text
// (fonts-liberation2: Liberation Sans). Sizes are character heights in pixels.
QFont HeavyFont(int pixelHeight);
QFont PlainFont(int pixelHeight, bool bold = false);

// Registers the font files; call once after the QApplication exists. Returns false (and says
// so on stderr) when a file is missing; text then falls back to the default font.
bool LoadFonts();

} // namespace tk

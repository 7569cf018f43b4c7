#pragma once

namespace tk {

// Makes the toolkit's elements readable by screen readers: a picture with a click handler is
// a button named by its accessible name, which its press action clicks; other pictures are
// graphics; a label is static text with its caption as its name; a page that lies covered
// beneath another is invisible, with nothing in it to read. Safe to call more than once.
void InstallAccessibility();

} // namespace tk

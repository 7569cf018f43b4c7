#pragma once

class QString;
class QWidget;

namespace tk {

// Makes the toolkit's elements readable by screen readers: a picture with a click handler is
// a button named by its accessible name, which its press action clicks; other pictures are
// graphics; a label is static text with its caption as its name; a page that lies covered
// beneath another is invisible, with nothing in it to read; a window that is a dialog is a
// dialog. Safe to call more than once.
void InstallAccessibility();

// A picture that shows text (a page painted with its text) offers that text to screen readers
// as its content. Given once at creation, even empty, so the picture is known to have text.
void SetAccessibleText(QWidget& picture, const QString& text);

} // namespace tk

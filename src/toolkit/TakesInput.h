#pragma once

class QWidget;

namespace tk {

class TImage;

// Whether a click on the element would reach it now: it is shown, its window takes input, and
// no message box holds the application. Keys and screen readers press by these rules too.
bool TakesInput(const QWidget& element);

// The same for a picture button, which must also lie on the screen in front of its host.
bool TakesClick(const TImage& button);

} // namespace tk

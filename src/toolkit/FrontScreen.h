#pragma once

class QWidget;

namespace tk {

class TForm;

// The page an element lies on: its nearest enclosing TForm, or null.
TForm* ScreenOf(const QWidget& element);

// Pages stay visible beneath the one raised last, wholly covered; only the top visible page
// of its host is the one the user sees.
bool IsInFront(const TForm& screen);

} // namespace tk

/*
 * Answers from the state of the widget, its window and the application at the moment of asking, so
 * the result holds for that moment alone.
 */
#include "toolkit/TakesInput.h"

#include "toolkit/Form.h"
#include "toolkit/FrontScreen.h"
#include "toolkit/Image.h"

#include <QGuiApplication>
#include <QWidget>
#include <QWindow>

namespace tk {

bool TakesInput(const QWidget& element)
{
    const QWidget* window = element.window();
    if (!element.isVisible() || !window->isEnabled())
        return false;
    // A modal box takes every click but its own.
    const QWindow* modal = QGuiApplication::modalWindow();
    // With nothing modal open the pointer is null; an element inside the modal window itself still
    // passes.
    return !modal || modal == window->windowHandle();
}

bool TakesClick(const TImage& button)
{
    const TForm* screen = ScreenOf(button);
    return TakesInput(button) && (!screen || IsInFront(*screen));
}

} // namespace tk

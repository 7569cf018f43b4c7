/*
 * Watches the application's key presses for one window and, while the voice is on, turns them into
 * reading, focus moves and button presses. MoveFocus only sets the focus: Qt then signals
 * focusChanged, and FocusChanged speaks the button's name. A true from the filter keeps the key
 * from its receiver; false lets it go on as usual.
 */
#include "app/ReadAloudKeys.h"

#include "audio/Voice.h"
#include "screens/ReadAloud.h"
#include "toolkit/Form.h"
#include "toolkit/FrontScreen.h"
#include "toolkit/Image.h"
#include "toolkit/KeyPress.h"
#include "toolkit/TakesInput.h"

#include <QApplication>
#include <QKeyEvent>
#include <QMainWindow>

#include <algorithm>
#include <vector>

TReadAloudKeys::TReadAloudKeys(QMainWindow& window, TVoice& voice)
    : QObject(&window), window(window), voice(voice)
{
    // Installed on the application, so a key is seen whichever widget of the window it is sent to.
    qApp->installEventFilter(this);
    connect(qApp, &QApplication::focusChanged, this, [this](QWidget*, QWidget* now) { FocusChanged(now); });
}

tk::TForm* TReadAloudKeys::FrontScreen() const
{
    for (tk::TForm* screen : window.findChildren<tk::TForm*>())
        if (screen->isVisible() && tk::IsInFront(*screen))
            return screen;
    return nullptr;
}

void TReadAloudKeys::ReadFrontScreen()
{
    if (tk::TForm* screen = FrontScreen())
        voice.Read(ScreenTexts(*screen));
}

void TReadAloudKeys::DropFocus()
{
    // Focus held by anything but an image stays where it is.
    if (qobject_cast<tk::TImage*>(QApplication::focusWidget()))
        window.setFocus(Qt::OtherFocusReason);
}

void TReadAloudKeys::MoveFocus(bool forward)
{
    tk::TForm* screen = FrontScreen();
    if (!screen)
        return;
    // The screen's buttons in reading order: row by row, from the left.
    std::vector<tk::TImage*> buttons;
    // Images without a click handler, or not taking clicks now, are no stops for Tab.
    for (tk::TImage* image : screen->findChildren<tk::TImage*>())
        if (image->OnClick && tk::TakesClick(*image))
            buttons.push_back(image);
    if (buttons.empty())
        return;
    std::stable_sort(buttons.begin(), buttons.end(), [](const tk::TImage* a, const tk::TImage* b) {
        // Window coordinates make buttons with different parents comparable. A row means exactly
        // equal y: the menu's buttons at (186, 530) and (690, 530) share one, so x decides, while
        // a single pixel of difference in y would decide by itself.
        const QPoint pa = a->mapTo(a->window(), QPoint());
        const QPoint pb = b->mapTo(b->window(), QPoint());
        return pa.y() != pb.y() ? pa.y() < pb.y() : pa.x() < pb.x();
    });
    const auto at = std::find(buttons.begin(), buttons.end(), QApplication::focusWidget());
    // With no button focused, forward starts at the first and backward at the last. Adding the
    // size keeps the remainder from going negative: of two buttons, back from index 0 gives (0 - 1
    // + 2) % 2 = 1, the last.
    std::ptrdiff_t index = at == buttons.end() ? (forward ? 0 : std::ssize(buttons) - 1)
                                               : (at - buttons.begin() + (forward ? 1 : -1) + std::ssize(buttons)) %
                                                     std::ssize(buttons);
    buttons[static_cast<std::size_t>(index)]->setFocus(forward ? Qt::TabFocusReason : Qt::BacktabFocusReason);
}

void TReadAloudKeys::FocusChanged(QWidget* now)
{
    // The new focus widget is null when the focus leaves the application; the cast turns that into
    // null too.
    if (!voice.On() || !qobject_cast<tk::TImage*>(now))
        return;
    if (const std::vector<std::string> name = SpokenName(*now); !name.empty())
        voice.Read(name);
}

bool TReadAloudKeys::eventFilter(QObject* receiver, QEvent* event)
{
    // Qt also sends key events to window objects that are not widgets; those pass through here
    // untouched.
    if (event->type() != QEvent::KeyPress || !voice.On() || !receiver->isWidgetType() ||
        static_cast<QWidget*>(receiver)->window() != &window)
        return false;
    const auto& key = static_cast<const QKeyEvent&>(*event);
    if (key.isAutoRepeat() || !window.isEnabled() || !tk::TakesInput(window))
        return false;
    const Qt::KeyboardModifiers modifiers = key.modifiers() & ~Qt::KeypadModifier;
    if (key.key() == Qt::Key_Tab && modifiers == Qt::NoModifier) {
        MoveFocus(true);
        return true;
    }
    // Qt reports Shift+Tab as this key with Shift still set, so it is tested ahead of the check
    // that turns modifiers away.
    if (key.key() == Qt::Key_Backtab) {
        MoveFocus(false);
        return true;
    }
    if (modifiers != Qt::NoModifier)
        return false;
    if (key.key() == Qt::Key_R) {
        ReadFrontScreen();
        return true;
    }
    if (key.key() == Qt::Key_Space) {
        auto* focused = qobject_cast<tk::TImage*>(QApplication::focusWidget());
        if (focused && tk::TakesClick(*focused)) {
            tk::Press(*focused);
            return true;
        }
    }
    return false;
}

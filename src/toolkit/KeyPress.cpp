#include "toolkit/KeyPress.h"

#include "toolkit/Application.h"
#include "toolkit/FrontScreen.h"
#include "toolkit/Image.h"
#include "toolkit/TakesInput.h"

#include <QApplication>
#include <QKeyEvent>

namespace tk {

namespace {

class KeyBinding : public QObject {
    Q_OBJECT
public:
    KeyBinding(TImage& button, int key) : QObject(&button), button(button), key(key) {}

    TImage& button;
    const int key;
};

int Normalised(const QKeyEvent& event)
{
    return event.key() == Qt::Key_Enter ? Qt::Key_Return : event.key();
}

// One filter for the whole application: screens are attached to their window only when first
// shown, so the bindings are looked up under whichever window the key comes to.
class KeyFilter : public QObject {
public:
    bool eventFilter(QObject* receiver, QEvent* event) override
    {
        if (event->type() != QEvent::KeyPress || !receiver->isWidgetType())
            return false;
        const auto& key = static_cast<const QKeyEvent&>(*event);
        if (key.isAutoRepeat() || (key.modifiers() & ~Qt::KeypadModifier))
            return false;
        QWidget* window = static_cast<QWidget*>(receiver)->window();
        if (!window->isEnabled())
            return false;
        for (KeyBinding* binding : window->findChildren<KeyBinding*>()) {
            if (binding->key == Normalised(key) && ScreenOf(binding->button) && TakesClick(binding->button)) {
                Press(binding->button);
                return true;
            }
        }
        return false;
    }
};

} // namespace

void PressOnKey(TImage& button, int key)
{
    static KeyFilter* filter = nullptr;
    if (!filter) {
        filter = new KeyFilter;
        filter->setParent(qApp);
        qApp->installEventFilter(filter);
    }
    new KeyBinding(button, key == Qt::Key_Enter ? Qt::Key_Return : key);
}

void Press(TImage& button)
{
    if (!button.OnClick)
        return;
    // A copy, so a handler may replace OnClick while it runs.
    const std::function<void()> handler = button.OnClick;
    Application().Guard(handler);
}

} // namespace tk

#include "KeyPress.moc"

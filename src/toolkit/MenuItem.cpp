#include "toolkit/MenuItem.h"

#include "toolkit/Application.h"
#include "toolkit/TakesInput.h"

#include <QMenu>
#include <QMenuBar>

namespace tk {

TMenuItem::TMenuItem(QMenu* menu, const QString& caption)
    : QObject(menu), action(menu->addAction(caption)), parentWidget(menu)
{
    Connect();
}

TMenuItem::TMenuItem(QMenuBar* bar, const QString& caption)
    : QObject(bar), action(bar->addAction(caption)), parentWidget(bar)
{
    Connect();
}

void TMenuItem::SetChecked(bool value)
{
    checked = value;
    action->setCheckable(true);
    action->setChecked(value);
}

void TMenuItem::Connect()
{
    connect(action, &QAction::triggered, this, [this] {
        if (action->isCheckable())
            action->setChecked(checked);
        // After the menu has closed, and only as a click would: a screen reader can trigger
        // an item while its window takes no input, and waits for the answer meanwhile.
        QMetaObject::invokeMethod(
            this,
            [this] {
                if (OnClick && TakesInput(Window()))
                    Application().Guard(OnClick);
            },
            Qt::QueuedConnection);
    });
}

QWidget& TMenuItem::Window() const
{
    // A drop-down menu is a window of its own, shown only while it is open.
    QWidget* owner = parentWidget;
    while (owner->windowType() == Qt::Popup && owner->parentWidget())
        owner = owner->parentWidget();
    return *owner->window();
}

} // namespace tk

#include "toolkit/MenuItem.h"

#include "toolkit/Application.h"

#include <QMenu>
#include <QMenuBar>

namespace tk {

TMenuItem::TMenuItem(QMenu* menu, const QString& caption) : QObject(menu), action(menu->addAction(caption))
{
    Connect();
}

TMenuItem::TMenuItem(QMenuBar* bar, const QString& caption) : QObject(bar), action(bar->addAction(caption))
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
        if (OnClick)
            Application().Guard(OnClick);
    });
}

} // namespace tk

#pragma once

#include <QAction>

#include <functional>

class QMenu;
class QMenuBar;
class QWidget;

namespace tk {

// A menu command whose check mark only its handler changes: Qt's own toggling on a click is
// undone before the handler runs. The handler runs as the next event, and only while the
// window the menu belongs to takes input.
class TMenuItem : public QObject {
    Q_OBJECT
public:
    TMenuItem(QMenu* menu, const QString& caption);
    TMenuItem(QMenuBar* bar, const QString& caption);

    bool Checked() const { return action->isChecked(); }
    void SetChecked(bool value);
    QAction* Action() const { return action; }

    std::function<void()> OnClick;

private:
    void Connect();
    QWidget& Window() const;

    QAction* action;
    QWidget* parentWidget;
    bool checked = false;
};

} // namespace tk

#pragma once

#include <QObject>

#include <functional>

class QWidget;

// Runs `then` once, as an event of its own, after the first paint of `window` or of a widget in
// it: by then the first frame has gone to the screen, and work that the frame did not need can
// begin without delaying it.
class FirstFrameWatch : public QObject {
public:
    FirstFrameWatch(QWidget& window, std::function<void()> then);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QWidget& window;
    std::function<void()> then;
};

#pragma once

#include <QElapsedTimer>
#include <QMargins>
#include <QObject>
#include <QPoint>
#include <QRect>
#include <QTimer>

#include <functional>
#include <optional>

class QWidget;

namespace tk {

// Places a top-level window by its outer frame, the window manager's title bar and borders
// counted. The window manager frames a window only once it is shown (and again when it comes
// back from fullscreen), so the place is worked out first for a guessed frame. Then, while
// the window settles, it is placed again whenever the real frame turns out different or the
// window manager has put it elsewhere, until the frame stands where it was meant to. Moves
// after that, the user's among them, are left alone.
class TFramePlacement : public QObject {
public:
    // The frame's top-left corner for a frame of these margins; it may resize the window first.
    using Rule = std::function<QPoint(QMargins frame)>;

    // `guess` is the frame to assume until the window manager tells the real one.
    TFramePlacement(QWidget& window, std::function<QMargins()> guess);

    void Place(Rule rule);
    // Leaves the window where it is, as when it goes fullscreen.
    void Stop();
    bool Settling() const { return rule != nullptr; }

    // The window manager's frame around the window, in the window's pixels, or the guess
    // while it has announced none.
    QMargins Frame() const;
    std::optional<QMargins> AnnouncedFrame() const;
    // Where the frame stands on the screen, as the X server has it (off X11, as Qt has it).
    QRect FrameGeometry() const;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void PlaceNow();
    void Settle();
    QPoint ClientPosition() const;

    QWidget& window;
    std::function<QMargins()> guess;
    Rule rule;
    QMargins placedFor;
    QPoint wanted;
    int requests = 0;
    bool placing = false;
    QTimer poll;
    QElapsedTimer since;
};

} // namespace tk

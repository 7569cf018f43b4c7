#include "toolkit/FramePlacement.h"

#include "toolkit/X11Window.h"

#include <QEvent>
#include <QScopedValueRollback>
#include <QWidget>

#include <cmath>

namespace tk {

namespace {

// The window manager answers within a few frames; under heavy load it may take seconds.
constexpr int PollMilliseconds = 40;
constexpr int SettleMilliseconds = 8000;
constexpr int MostRequests = 12;
// Device pixels round to the window's pixels either way at a fractional scale.
constexpr int Slack = 1;

int Up(int devicePixels, double ratio)
{
    return int(std::ceil(devicePixels / ratio - 1e-9));
}

} // namespace

TFramePlacement::TFramePlacement(QWidget& window, std::function<QMargins()> guess)
    : QObject(&window), window(window), guess(std::move(guess))
{
    poll.setInterval(PollMilliseconds);
    connect(&poll, &QTimer::timeout, this, [this] { Settle(); });
    window.installEventFilter(this);
}

void TFramePlacement::Place(Rule newRule)
{
    rule = std::move(newRule);
    requests = 0;
    since.start();
    PlaceNow();
    // With no window manager to tell the frame, the guess is all there is.
    if (!x11::WindowManagerAnnouncesFrames())
        Stop();
    else if (window.isVisible())
        poll.start();
}

void TFramePlacement::Stop()
{
    rule = nullptr;
    poll.stop();
}

std::optional<QMargins> TFramePlacement::AnnouncedFrame() const
{
    const std::optional<QMargins> extents = x11::FrameExtents(window);
    if (!extents)
        return std::nullopt;
    const double ratio = window.devicePixelRatioF();
    // Rounded up, so the whole frame is counted.
    return QMargins(Up(extents->left(), ratio), Up(extents->top(), ratio), Up(extents->right(), ratio),
                    Up(extents->bottom(), ratio));
}

QMargins TFramePlacement::Frame() const
{
    return AnnouncedFrame().value_or(guess());
}

QPoint TFramePlacement::ClientPosition() const
{
    if (const std::optional<QPoint> origin = x11::ClientOrigin(window)) {
        const double ratio = window.devicePixelRatioF();
        return QPoint(int(std::lround(origin->x() / ratio)), int(std::lround(origin->y() / ratio)));
    }
    return window.geometry().topLeft();
}

QRect TFramePlacement::FrameGeometry() const
{
    const QRect client(ClientPosition(), window.size());
    // Fullscreen, the window manager takes the frame away.
    return window.isFullScreen() ? client : client.marginsAdded(Frame());
}

void TFramePlacement::PlaceNow()
{
    // The rule may resize the window, whose resize event must not place it again meanwhile.
    const QScopedValueRollback busy(placing, true);
    placedFor = Frame();
    wanted = rule(placedFor);
    ++requests;
    // By the client area, which every window manager takes as it is given; a position that
    // counts the frame is read by some as the client's while the window is still unframed.
    window.setGeometry(QRect(wanted + QPoint(placedFor.left(), placedFor.top()), window.size()));
}

void TFramePlacement::Settle()
{
    if (!rule || placing || !window.isVisible() || window.isFullScreen())
        return;
    if (since.elapsed() > SettleMilliseconds || requests > MostRequests) {
        Stop();
        return;
    }
    const std::optional<QMargins> frame = AnnouncedFrame();
    if (!frame)
        return;
    if (*frame != placedFor) {
        PlaceNow();
        return;
    }
    const QPoint at = ClientPosition() - QPoint(frame->left(), frame->top());
    if (std::abs(at.x() - wanted.x()) <= Slack && std::abs(at.y() - wanted.y()) <= Slack) {
        Stop();
        return;
    }
    // Qt counts a request as done at once; once the window manager has answered otherwise,
    // ask again.
    if (window.geometry().topLeft() != wanted + QPoint(frame->left(), frame->top()))
        PlaceNow();
}

bool TFramePlacement::eventFilter(QObject*, QEvent* event)
{
    switch (event->type()) {
    case QEvent::Show:
        if (rule)
            poll.start();
        Settle();
        break;
    case QEvent::Move:
    case QEvent::Resize:
        Settle();
        break;
    default:
        break;
    }
    return false;
}

} // namespace tk

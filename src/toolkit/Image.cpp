#include "toolkit/Image.h"

#include "toolkit/Application.h"

#include <QMouseEvent>
#include <QPainter>

#include <cmath>
#include <utility>

namespace tk {

namespace {

QImage PaintReady(QImage picture)
{
    const QImage::Format format = picture.format();
    if (!picture.isNull() && format != QImage::Format_RGB32 && format != QImage::Format_ARGB32_Premultiplied)
        picture.convertTo(picture.hasAlphaChannel() ? QImage::Format_ARGB32_Premultiplied : QImage::Format_RGB32);
    return picture;
}

QSize Rounded(QSizeF size)
{
    return QSize(int(std::lround(size.width())), int(std::lround(size.height())));
}

} // namespace

TImage::TImage(QWidget* parent) : TControl(parent)
{
    setFocusPolicy(Qt::NoFocus);
    // Mouse moves arrive without a button held as well, as a hover.
    setMouseTracking(true);
}

void TImage::SetPicture(QImage newPicture)
{
    SetPicture(std::move(newPicture), Source());
}

void TImage::SetPicture(QImage newPicture, Source newSource)
{
    picture = PaintReady(std::move(newPicture));
    natural = picture.deviceIndependentSize();
    source = std::move(newSource);
    otherRendering = false;
    shown = QImage();
    PictureOrLayoutChanged();
}

void TImage::SetShownPicture(QImage shownCopy, QSizeF naturalSize)
{
    picture = QImage();
    shown = PaintReady(std::move(shownCopy));
    natural = naturalSize;
    source = Source();
    otherRendering = false;
    PictureOrLayoutChanged();
}

void TImage::SetStretch(bool on)
{
    if (stretch == on)
        return;
    stretch = on;
    // Only the scaled picture is left: its natural size needs the picture itself again.
    if (picture.isNull() && !shown.isNull()) {
        ReadAgain();
        if (picture.isNull()) {
            picture = shown;
            natural = QSizeF(shown.size()) / (shown.devicePixelRatio() * DeviceScale());
        }
    }
    shown = QImage();
    PictureOrLayoutChanged();
}

void TImage::ReadAgain()
{
    if (!source)
        return;
    try {
        QImage again = PaintReady(source(DeviceScale()));
        if (again.isNull())
            return;
        picture = std::move(again);
        natural = picture.deviceIndependentSize();
    } catch (...) {
        // The file is gone or damaged by now: what the element has stays.
    }
}

void TImage::resizeEvent(QResizeEvent*)
{
    PictureOrLayoutChanged();
}

void TImage::ScaleChanged()
{
    const QImage& held = Picture();
    otherRendering = source && !held.isNull() && (DeviceScale() > 1.0) != (held.devicePixelRatio() > 1.0);
    PictureOrLayoutChanged();
}

void TImage::PictureOrLayoutChanged()
{
    // An opaque picture that covers the whole element spares Qt painting what lies beneath.
    const QSize device = Rounded(QSizeF(size()) * devicePixelRatioF());
    const QImage& held = Picture();
    const bool covers = stretch || ShownSize().expandedTo(device) == ShownSize();
    setAttribute(Qt::WA_OpaquePaintEvent, !held.isNull() && covers && held.format() == QImage::Format_RGB32);
    update();
}

QSize TImage::ShownSize() const
{
    const double ratio = devicePixelRatioF();
    if (stretch)
        return Rounded(QSizeF(size()) * ratio);
    return Rounded(natural * (SceneScale() * ratio));
}

const QImage& TImage::Shown()
{
    if (std::exchange(otherRendering, false)) {
        ReadAgain();
        shown = QImage();
    }
    const QSize target = ShownSize();
    if (!shown.isNull() && shown.size() == target)
        return shown;
    if (picture.isNull())
        ReadAgain();
    const QImage from = picture.isNull() ? shown : picture;
    if (from.isNull() || target.isEmpty())
        return shown;
    // Scaled once and kept: a repaint of part of the element then only copies, where filtering
    // at every paint costs more than the one scale, even near the picture's own size.
    shown = from.size() == target ? from : from.scaled(target, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    // A stretched picture that can be read again keeps only what it paints.
    if (stretch && source && shown.cacheKey() != picture.cacheKey())
        picture = QImage();
    return shown;
}

void TImage::paintEvent(QPaintEvent* event)
{
    if (!HasPicture() || width() <= 0 || height() <= 0) {
        if (hasFocus())
            PaintFocusMark();
        return;
    }
    QPainter painter(this);
    const QImage& image = Shown();
    const double ratio = devicePixelRatioF();
    // One rectangle of the region at a time: through a clip of several, Qt's raster engine
    // blends an image line by line on its thread pool, where within one it copies.
    for (const QRect& rect : event->region()) {
        painter.setClipRect(rect);
        if (ratio == 1.0 && image.devicePixelRatio() == 1.0) {
            const QRect area = rect & image.rect();
            if (!area.isEmpty())
                painter.drawImage(area.topLeft(), image, area);
            continue;
        }
        // The picture is in device pixels, whatever ratio it carries: one of its pixels on each
        // pixel of the device.
        const QRectF area = QRectF(rect) & QRectF(QPointF(0, 0), QSizeF(image.size()) / ratio);
        if (!area.isEmpty())
            painter.drawImage(area, image, QRectF(area.topLeft() * ratio, area.size() * ratio));
    }
    painter.end();
    if (hasFocus())
        PaintFocusMark();
}

void TImage::focusInEvent(QFocusEvent* event)
{
    TControl::focusInEvent(event);
    update();
}

void TImage::focusOutEvent(QFocusEvent* event)
{
    TControl::focusOutEvent(event);
    update();
}

void TImage::PaintFocusMark()
{
    // Only read-aloud's Tab gives a button the focus: a thick yellow ring on its edge, round on
    // a round button; a hot spot over a painted button is lit too.
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(QColor(0xff, 0xd1, 0x66), 6));
    painter.setBrush(HasPicture() ? QBrush(Qt::NoBrush) : QBrush(QColor(0xff, 0xd1, 0x66, 90)));
    const QRectF edge = QRectF(rect()).adjusted(3, 3, -3, -3);
    const double radius = width() == height() ? edge.width() / 2 : 14;
    painter.drawRoundedRect(edge, radius, radius);
}

namespace {

bool Holds(const QRect& rect, QPointF at)
{
    return at.x() >= rect.left() && at.y() >= rect.top() && at.x() < rect.left() + rect.width() &&
           at.y() < rect.top() + rect.height();
}

} // namespace

QPointF TImage::Exact(const QMouseEvent* event) const
{
    // The window system's events carry the position in the window as it came, and the position
    // in the widget rounded from it to widget pixels: the fraction rounded away goes back on.
    // An event made for the widget alone has them the same.
    const QPointF scene = event->scenePosition();
    if (scene == event->position())
        return scene;
    return event->position() + (scene - QPointF(scene.toPoint()));
}

// Above a device pixel ratio of 1 the window system picks the widget under a point rounded to
// widget pixels, so a device pixel at an edge can reach a neighbour: the press goes to the
// picture on top there to the device pixel, unless something else lies on top there.
TImage* TImage::Receiver(QPointF at)
{
    const QWidget* parent = parentWidget();
    if (!parent)
        return Holds(rect(), at) ? this : nullptr;
    const QPointF inParent = at + QPointF(pos());
    const QObjectList& siblings = parent->children();
    for (qsizetype i = siblings.size(); i-- > 0;) {
        auto* widget = qobject_cast<QWidget*>(siblings[i]);
        if (widget && !widget->isHidden() && Holds(widget->geometry(), inParent))
            return qobject_cast<TImage*>(widget);
    }
    return nullptr;
}

void TImage::mousePressEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton)
        pressedOn = Receiver(Exact(event));
}

// The second press of a double click starts no new click, so a quick double click on an
// answer counts once.
void TImage::mouseDoubleClickEvent(QMouseEvent*) {}

void TImage::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton || !pressedOn)
        return;
    TImage* target = std::exchange(pressedOn, nullptr);
    if (target->Receiver(Exact(event) + QPointF(pos()) - QPointF(target->pos())) == target && target->OnClick) {
        // A copy, so a handler may replace OnClick while it runs.
        const std::function<void()> handler = target->OnClick;
        Application().Guard(handler);
    }
}

void TImage::mouseMoveEvent(QMouseEvent*)
{
    if (OnMouseMove) {
        const std::function<void()> handler = OnMouseMove;
        Application().Guard(handler);
    }
}

} // namespace tk

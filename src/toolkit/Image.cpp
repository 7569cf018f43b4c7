#include "toolkit/Image.h"

#include "toolkit/Application.h"

#include <QMouseEvent>
#include <QPainter>

namespace tk {

TImage::TImage(QWidget* parent) : QWidget(parent)
{
    setFocusPolicy(Qt::NoFocus);
    // Mouse moves arrive without a button held as well, as a hover.
    setMouseTracking(true);
}

void TImage::SetPicture(QImage newPicture)
{
    const QImage::Format format = newPicture.format();
    if (!newPicture.isNull() && format != QImage::Format_RGB32 &&
        format != QImage::Format_ARGB32_Premultiplied)
        newPicture.convertTo(newPicture.hasAlphaChannel() ? QImage::Format_ARGB32_Premultiplied
                                                          : QImage::Format_RGB32);
    picture = std::move(newPicture);
    PictureOrLayoutChanged();
}

void TImage::SetStretch(bool on)
{
    if (stretch == on)
        return;
    stretch = on;
    PictureOrLayoutChanged();
}

void TImage::resizeEvent(QResizeEvent*)
{
    PictureOrLayoutChanged();
}

void TImage::PictureOrLayoutChanged()
{
    scaled = QImage();
    // An opaque picture that covers the whole element spares Qt painting what lies beneath.
    const bool covers = stretch || (picture.width() >= width() && picture.height() >= height());
    setAttribute(Qt::WA_OpaquePaintEvent,
                 !picture.isNull() && covers && picture.format() == QImage::Format_RGB32);
    update();
}

const QImage& TImage::Shown()
{
    if (!stretch || picture.size() == size())
        return picture;
    if (scaled.size() != size())
        scaled = picture.scaled(size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    return scaled;
}

void TImage::paintEvent(QPaintEvent* event)
{
    if (picture.isNull() || width() <= 0 || height() <= 0)
        return;
    QPainter painter(this);
    const QImage& shown = Shown();
    const QRect area = event->rect() & shown.rect();
    if (!area.isEmpty())
        painter.drawImage(area.topLeft(), shown, area);
}

void TImage::mousePressEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton)
        pressed = true;
}

// The second press of a double click starts no new click, so a quick double click on an
// answer counts once.
void TImage::mouseDoubleClickEvent(QMouseEvent*) {}

void TImage::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton || !pressed)
        return;
    pressed = false;
    if (rect().contains(event->position().toPoint()) && OnClick) {
        // A copy, so a handler may replace OnClick while it runs.
        const std::function<void()> handler = OnClick;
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

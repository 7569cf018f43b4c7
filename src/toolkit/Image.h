#pragma once

#include "toolkit/Control.h"

#include <QImage>

#include <functional>

namespace tk {

// A picture element: a rectangle showing one picture. With Stretch on, the picture is scaled
// smoothly to the element's size, once per picture or size; with it off, it is drawn at its
// natural size from the top-left corner and cut off at the element's edges.
// A picture's natural size is its size in scene pixels: a picture with a device pixel ratio of
// 2 (a 2× rendering) has half its pixel size. It is drawn at the output device's resolution.
// Transparent parts show what lies beneath; an element without a picture paints nothing, which
// makes it an invisible hot spot. It answers the mouse only and never takes the keyboard focus.
// A change of size or scale is painted from what the element holds, scaled when it next paints:
// an element out of sight does nothing until it shows.
class TImage : public TControl {
    Q_OBJECT
public:
    // Reads the element's picture again, for the given device scale, from the program's own
    // data (never a file, which is read at its step only); may throw.
    using Source = std::function<QImage(double deviceScale)>;

    explicit TImage(QWidget* parent);

    // Takes a paint-ready picture (Format_RGB32 or Format_ARGB32_Premultiplied, as the decoders
    // give); any other format is converted once here. Repaints. The element keeps the picture.
    void SetPicture(QImage picture);
    // The same, for a picture that can be read again from where it came from: a stretched
    // element that keeps a scaled copy then keeps only that, and reads the picture again when
    // it next paints at another size or Stretch. A new scale that asks for the other rendering
    // (2× or 1×) reads it then too; when reading fails, the element keeps what it has.
    void SetPicture(QImage picture, Source source);
    // A picture as ShownPicture() gave it for an element of this size and scale, shown as it is
    // and kept instead of the picture itself; `natural` is the picture's own size in scene
    // pixels. Another size is scaled from the copy.
    void SetShownPicture(QImage shownCopy, QSizeF natural);

    // What the element holds: the picture, or for a stretched one that can be read again and is
    // kept scaled, the picture as scaled to the element.
    const QImage& Picture() const { return picture.isNull() ? shown : picture; }
    bool HasPicture() const { return !picture.isNull() || !shown.isNull(); }

    // The picture as it is painted, scaled now where it has to be (for a stretched element that
    // can read its picture again, the copy it keeps instead of it); null while nothing shows.
    const QImage& ShownPicture() { return HasPicture() ? Shown() : shown; }
    // The device size the picture is painted at, and the picture's own size in scene pixels.
    QSize ShownSize() const;
    QSizeF NaturalSize() const { return natural; }

    void SetStretch(bool on);
    bool Stretch() const { return stretch; }

    // Both run through the application's error guard.
    std::function<void()> OnClick;
    std::function<void()> OnMouseMove;

protected:
    void paintEvent(QPaintEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void ScaleChanged() override;

private:
    void PaintFocusMark();
    const QImage& Shown();
    void ReadAgain();
    void PictureOrLayoutChanged();
    QPointF Exact(const QMouseEvent* event) const;
    TImage* Receiver(QPointF at);

    QImage picture; // as given; null once a stretched picture with a source has been scaled
    QImage shown;   // the picture at the device size it is drawn at
    QSizeF natural; // the picture's size in scene pixels
    Source source;
    bool stretch = false;
    // The scale asks for the other rendering of the source's picture, read when next painted.
    bool otherRendering = false;
    // The picture a press on this one went to: itself, or a sibling where the press lay to
    // the device pixel.
    TImage* pressedOn = nullptr;
};

} // namespace tk

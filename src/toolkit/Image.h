#pragma once

#include <QImage>
#include <QWidget>

#include <functional>

namespace tk {

// A picture element: a rectangle showing one picture. With Stretch on, the picture is scaled
// smoothly to the element's size (once per picture or size, not at every paint); with it off,
// it is drawn at its natural size from the top-left corner and cut off at the element's edges.
// Transparent parts show what lies beneath; an element without a picture paints nothing, which
// makes it an invisible hot spot. It answers the mouse only and never takes the keyboard focus.
class TImage : public QWidget {
    Q_OBJECT
public:
    explicit TImage(QWidget* parent);

    // Takes a paint-ready picture (Format_RGB32 or Format_ARGB32_Premultiplied, as the decoders
    // give); any other format is converted once here. Repaints.
    void SetPicture(QImage picture);
    const QImage& Picture() const { return picture; }
    bool HasPicture() const { return !picture.isNull(); }

    void SetStretch(bool on);
    bool Stretch() const { return stretch; }

    // Both run through the application's error guard.
    std::function<void()> OnClick;
    std::function<void()> OnMouseMove;

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;

private:
    const QImage& Shown();
    void PictureOrLayoutChanged();

    QImage picture;
    QImage scaled; // the stretched picture at the element's present size
    bool stretch = false;
    bool pressed = false;
};

} // namespace tk

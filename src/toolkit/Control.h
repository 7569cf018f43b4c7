#pragma once

#include <QRect>
#include <QWidget>

namespace tk {

// An element of a scene: its bounds are scene pixels (the numbers of the screens' layouts),
// and it lies on the widget at those bounds times the scene's scale. The scene's root is given
// the scale and hands it down; outside any scene it is 1 and scene pixels are widget pixels.
// Only SetBounds places an element: the widget's geometry follows from the bounds, never the
// other way round.
class TControl : public QWidget {
    Q_OBJECT
public:
    explicit TControl(QWidget* parent);

    void SetBounds(QRect bounds);
    QRect Bounds() const { return bounds; }
    void SetLeft(int left) { SetBounds(Bounds().translated(left - Bounds().left(), 0)); }
    void SetTop(int top) { SetBounds(Bounds().translated(0, top - Bounds().top())); }
    void MoveTo(int left, int top) { SetBounds(QRect(QPoint(left, top), Bounds().size())); }

    // Scene pixels to widget pixels, and widget pixels to pixels of the output device.
    double SceneScale() const { return scale; }
    double DeviceScale() const { return scale * devicePixelRatioF(); }

    // Makes this control the root of a scene of that size drawn at scale: whoever holds the
    // root places it; every control inside follows the scale.
    void SetSceneScale(QSize sceneSize, double scale);

    // Takes the scale of the scene this control is in now, as after it has been attached
    // somewhere else, and lays it and every control inside it out again at that scale.
    void FollowScale();

protected:
    // The scale changed: what depends on it besides the geometry (fonts, scaled pictures).
    virtual void ScaleChanged() {}

private:
    void ApplyBounds();
    // Where the parent's top-left lies in the scene, so every edge is rounded from the scene's
    // own coordinates and no rounding adds up.
    QPoint ParentOrigin() const;

    QRect bounds;
    // The scene's scale, as the root was given it when this control last followed it.
    double scale;
    bool root = false;
};

// Scene pixels to widget pixels at scale: each edge rounded on its own, so neighbours stay
// neighbours.
QRect ToWidget(QRect scene, double scale);
int ToWidget(int scene, double scale);

} // namespace tk

#pragma once

#include <QRect>
#include <QWidget>

#include <optional>

namespace tk {

// An element of a scene: its bounds are scene pixels (the numbers of the screens' layouts),
// and it lies on the widget at those bounds times the scene's scale. Only the scene's root
// knows the scale; outside any scene it is 1 and scene pixels are widget pixels. Geometry set
// on the widget directly counts as scene pixels divided by the scale.
class TControl : public QWidget {
    Q_OBJECT
public:
    explicit TControl(QWidget* parent);

    void SetBounds(QRect bounds);
    QRect Bounds() const;
    void SetLeft(int left) { SetBounds(Bounds().translated(left - Bounds().left(), 0)); }
    void SetTop(int top) { SetBounds(Bounds().translated(0, top - Bounds().top())); }
    void MoveTo(int left, int top) { SetBounds(QRect(QPoint(left, top), Bounds().size())); }

    // Scene pixels to widget pixels, and widget pixels to pixels of the output device.
    double SceneScale() const;
    double DeviceScale() const { return SceneScale() * devicePixelRatioF(); }

    // Makes this control the root of a scene of that size drawn at scale: whoever holds the
    // root places it; every control inside follows the scale.
    void SetSceneScale(QSize sceneSize, double scale);

    // Lays this control and every control inside it out again at the scale it is under now,
    // as after it has been attached somewhere else.
    void FollowScale();

protected:
    bool event(QEvent* event) override;
    // The scale changed: what depends on it besides the geometry (fonts, scaled pictures).
    virtual void ScaleChanged() {}

private:
    void ApplyBounds();
    // Takes geometry set on the widget directly as the bounds.
    void SyncBounds() const;
    // Where the parent's top-left lies in the scene, so every edge is rounded from the scene's
    // own coordinates and no rounding adds up.
    QPoint ParentOrigin() const;

    mutable QRect bounds;
    double appliedScale = 1.0; // the scale the geometry was last set for
    std::optional<double> rootScale;
    bool applying = false;
};

// Scene pixels to widget pixels at scale: each edge rounded on its own, so neighbours stay
// neighbours.
QRect ToWidget(QRect scene, double scale);
int ToWidget(int scene, double scale);

} // namespace tk

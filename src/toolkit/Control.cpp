/*
 * Derives widget geometry from scene bounds and hands the scale down the widget tree. SetBounds
 * stores the scene rectangle and ApplyBounds works out the geometry from it, while FollowScale
 * repeats that for every control below. A root gets its scale from SetSceneScale and is never
 * placed here.
 */
#include "toolkit/Control.h"

#include <cmath>

namespace tk {

int ToWidget(int scene, double scale)
{
    return scale == 1.0 ? scene : int(std::lround(scene * scale));
}

QRect ToWidget(QRect scene, double scale)
{
    if (scale == 1.0)
        return scene;
    const int left = ToWidget(scene.left(), scale);
    const int top = ToWidget(scene.top(), scale);
    // The far edge is left plus width, as QRect::right() is one less. At scale 1.5, neighbours at
    // 0 and 3, each 3 wide, share the edge 5 and become 5 and 4 wide.
    const int right = ToWidget(scene.left() + scene.width(), scale);
    const int bottom = ToWidget(scene.top() + scene.height(), scale);
    return QRect(left, top, std::max(0, right - left), std::max(0, bottom - top));
}

namespace {

// The scale of the nearest control at or above widget.
double ScaleAt(const QWidget* widget)
{
    for (; widget; widget = widget->parentWidget())
        if (const auto* control = dynamic_cast<const TControl*>(widget))
            return control->SceneScale();
    return 1.0;
}

} // namespace

TControl::TControl(QWidget* parent) : QWidget(parent), bounds(geometry()), scale(ScaleAt(parent)) {}

void TControl::SetBounds(QRect newBounds)
{
    bounds = newBounds;
    ApplyBounds();
}

void TControl::SetSceneScale(QSize sceneSize, double newScale)
{
    bounds = QRect(QPoint(0, 0), sceneSize);
    // The first call lays the scene out even when the scale is unchanged.
    const bool changed = !root || scale != newScale;
    root = true;
    scale = newScale;
    if (changed)
        FollowScale();
}

void TControl::FollowScale()
{
    if (!root)
        scale = ScaleAt(parentWidget());
    ApplyBounds();
    ScaleChanged();
    // Parents before their children, so a child takes its parent's new scale and, filling its
    // parent, sees the parent's new size.
    for (TControl* child : findChildren<TControl*>()) {
        // A root nested inside this one keeps its own scale.
        if (!child->root)
            child->scale = ScaleAt(child->parentWidget());
        child->ApplyBounds();
        child->ScaleChanged();
    }
}

QPoint TControl::ParentOrigin() const
{
    QPoint origin;
    for (const QWidget* widget = parentWidget(); widget; widget = widget->parentWidget()) {
        const auto* control = dynamic_cast<const TControl*>(widget);
        // The root's own position is left out, since scene coordinates start at its corner.
        if (!control || control->root)
            break;
        origin += control->bounds.topLeft();
    }
    return origin;
}

namespace {

QRect InParent(QRect scene, QPoint parentOrigin, double scale)
{
    // At scale 1.5, a child at 3 in a parent at 3 lies at 9 in the scene; less the parent's 5 that
    // gives 4, where rounding 3 alone would give 5.
    const QRect full = ToWidget(scene.translated(parentOrigin), scale);
    return full.translated(-ToWidget(parentOrigin.x(), scale), -ToWidget(parentOrigin.y(), scale));
}

} // namespace

void TControl::ApplyBounds()
{
    if (root)
        return;
    const QRect target = InParent(bounds, ParentOrigin(), scale);
    if (geometry() != target)
        setGeometry(target);
}

} // namespace tk

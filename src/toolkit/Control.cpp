#include "toolkit/Control.h"

#include <QEvent>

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
    const int right = ToWidget(scene.left() + scene.width(), scale);
    const int bottom = ToWidget(scene.top() + scene.height(), scale);
    return QRect(left, top, std::max(0, right - left), std::max(0, bottom - top));
}

namespace {

int ToScene(int widget, double scale)
{
    return scale == 1.0 ? widget : int(std::lround(widget / scale));
}

} // namespace

TControl::TControl(QWidget* parent) : QWidget(parent), bounds(geometry()) {}

void TControl::SetBounds(QRect newBounds)
{
    bounds = newBounds;
    ApplyBounds();
}

double TControl::SceneScale() const
{
    for (const QWidget* widget = this; widget; widget = widget->parentWidget())
        if (const auto* control = dynamic_cast<const TControl*>(widget); control && control->rootScale)
            return *control->rootScale;
    return 1.0;
}

void TControl::SetSceneScale(QSize sceneSize, double scale)
{
    bounds = QRect(QPoint(0, 0), sceneSize);
    const bool changed = rootScale != scale;
    rootScale = scale;
    if (changed)
        FollowScale();
}

void TControl::FollowScale()
{
    ApplyBounds();
    ScaleChanged();
    // Parents before their children, so a child that fills its parent sees the parent's new size.
    for (TControl* child : findChildren<TControl*>()) {
        child->ApplyBounds();
        child->ScaleChanged();
    }
}

QPoint TControl::ParentOrigin() const
{
    QPoint origin;
    for (const QWidget* widget = parentWidget(); widget; widget = widget->parentWidget()) {
        const auto* control = dynamic_cast<const TControl*>(widget);
        if (!control || control->rootScale)
            break;
        origin += control->bounds.topLeft();
    }
    return origin;
}

namespace {

QRect InParent(QRect scene, QPoint parentOrigin, double scale)
{
    const QRect full = ToWidget(scene.translated(parentOrigin), scale);
    return full.translated(-ToWidget(parentOrigin.x(), scale), -ToWidget(parentOrigin.y(), scale));
}

} // namespace

void TControl::ApplyBounds()
{
    if (rootScale)
        return;
    appliedScale = SceneScale();
    const QRect target = InParent(bounds, ParentOrigin(), appliedScale);
    if (geometry() == target)
        return;
    applying = true;
    setGeometry(target);
    applying = false;
}

QRect TControl::Bounds() const
{
    SyncBounds();
    return bounds;
}

void TControl::SyncBounds() const
{
    if (applying || rootScale)
        return;
    const double scale = appliedScale;
    const QPoint origin = ParentOrigin();
    if (geometry() == InParent(bounds, origin, scale))
        return;
    const QRect shown = geometry().translated(ToWidget(origin.x(), scale), ToWidget(origin.y(), scale));
    const int left = ToScene(shown.left(), scale);
    const int top = ToScene(shown.top(), scale);
    bounds = QRect(left - origin.x(), top - origin.y(), ToScene(shown.left() + shown.width(), scale) - left,
                   ToScene(shown.top() + shown.height(), scale) - top);
}

bool TControl::event(QEvent* event)
{
    if (event->type() == QEvent::Move || event->type() == QEvent::Resize)
        SyncBounds();
    return QWidget::event(event);
}

} // namespace tk

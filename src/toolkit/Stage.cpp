/*
 * Fits a scene of fixed size into the widget and paints what is left over. A new scene or a resize
 * runs Layout, which places the scene and then hands it the scale.
 */
#include "toolkit/Stage.h"

#include "toolkit/Control.h"

#include <QPaintEvent>
#include <QPainter>

#include <algorithm>
#include <cmath>

namespace tk {

// The night sky of the pictures' palette.
const QColor TStage::Spare(0x0e, 0x2f, 0x2a);

TStage::TStage(QWidget* parent, QSize sceneSize) : QWidget(parent), sceneSize(sceneSize)
{
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void TStage::SetScene(TControl* newScene)
{
    scene = newScene;
    Layout();
}

QSize TStage::SizeAt(double at) const
{
    return QSize(ToWidget(sceneSize.width(), at), ToWidget(sceneSize.height(), at));
}

void TStage::resizeEvent(QResizeEvent*)
{
    Layout();
}

void TStage::Layout()
{
    if (!scene || sceneSize.isEmpty())
        return;
    // The tighter side decides: a scene of 800 by 600 in a stage of 1000 by 600 gets min(1.25,
    // 1.0) = 1.0, with 100 spare on the left and right.
    const double fit = std::min(double(width()) / sceneSize.width(), double(height()) / sceneSize.height());
    // A stage of exactly the scene's size at some scale shows it at that scale.
    scale = size() == sceneSize ? 1.0 : fit > 0 ? fit : 1.0;
    const QSize shown = SizeAt(scale).boundedTo(size());
    scene->setGeometry(QRect(QPoint((width() - shown.width()) / 2, (height() - shown.height()) / 2), shown));
    scene->SetSceneScale(sceneSize, scale);
}

void TStage::paintEvent(QPaintEvent* event)
{
    // The stage is marked opaque, so it must fill every exposed area the scene does not wholly
    // cover.
    if (scene && scene->geometry().contains(event->rect()))
        return;
    QPainter(this).fillRect(event->rect(), Spare);
}

} // namespace tk

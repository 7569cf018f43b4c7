#include "toolkit/Panel.h"

#include <QPainter>

namespace tk {

TPanel::TPanel(QWidget* parent) : TControl(parent)
{
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void TPanel::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    const int w = width();
    const int h = height();
    // The bevel is one scene pixel wide, as wide as the inner rectangle leaves it.
    const int bevel = std::max(1, ToWidget(1, SceneScale()));
    painter.fillRect(rect(), clBtnFace);
    painter.fillRect(0, 0, w, bevel, Qt::white);
    painter.fillRect(0, 0, bevel, h, Qt::white);
    const QColor shadow(0xa0, 0xa0, 0xa0);
    painter.fillRect(w - bevel, 0, bevel, h, shadow);
    painter.fillRect(0, h - bevel, w, bevel, shadow);
}

} // namespace tk

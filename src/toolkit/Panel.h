#pragma once

#include "toolkit/Control.h"

#include <QColor>
#include <QRect>

namespace tk {

// The system's button-face colour.
inline const QColor clBtnFace(0xf0, 0xf0, 0xf0);

// A plain panel in the button-face colour with a raised bevel one pixel wide.
class TPanel : public TControl {
    Q_OBJECT
public:
    explicit TPanel(QWidget* parent);

    // What lies inside the bevel of a panel of that size, in scene pixels.
    static QRect InnerRect(QSize size) { return QRect(1, 1, size.width() - 2, size.height() - 2); }

protected:
    void paintEvent(QPaintEvent* event) override;
};

} // namespace tk

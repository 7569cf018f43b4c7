/*
 * Gives the application a proxy style that draws its own icon for the horizontal extension button
 * and leaves the other standard icons to the style beneath.
 */
#include "toolkit/Style.h"

#include <QApplication>
#include <QPainter>
#include <QPixmap>
#include <QProxyStyle>
#include <QWidget>

namespace tk {

namespace {

// Two chevrons pointing right, in the menu bar's text colour, as the style's own arrow shows.
QIcon OverflowArrow(const QWidget* widget)
{
    const QColor ink = (widget ? widget->palette() : QApplication::palette()).color(QPalette::ButtonText);
    QIcon icon;
    // Two sizes let QIcon pick the nearer one for the screen's pixel density.
    for (const int side : {16, 32}) {
        QPixmap arrow(side, side);
        arrow.fill(Qt::transparent);
        QPainter painter(&arrow);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(QPen(ink, side / 10.0, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        // Points are laid out on a 16 by 16 grid: at side 32, s is 2 and the first chevron runs
        // (8, 8), (16, 16), (8, 24).
        const double s = side / 16.0;
        for (const double x : {4.0, 8.0})
            painter.drawPolyline(QPolygonF({QPointF(x * s, 4 * s), QPointF((x + 4) * s, 8 * s), QPointF(x * s, 12 * s)}));
        // Painting has to end before the pixmap is copied into the icon.
        painter.end();
        icon.addPixmap(arrow);
    }
    return icon;
}

class TStyle : public QProxyStyle {
public:
    QIcon standardIcon(StandardPixmap which, const QStyleOption* option, const QWidget* widget) const override
    {
        if (which == SP_ToolBarHorizontalExtensionButton)
            return OverflowArrow(widget);
        return QProxyStyle::standardIcon(which, option, widget);
    }
};

} // namespace

void InstallStyle()
{
    // A repeated call finds the style in place and does nothing; QApplication owns the style it is
    // given.
    if (!dynamic_cast<TStyle*>(QApplication::style()))
        QApplication::setStyle(new TStyle);
}

} // namespace tk

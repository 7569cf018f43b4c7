/*
 * Draws one line of text and keeps the element's bounds fitted to it. A new caption, centre or
 * scale goes through AutoSize, which measures at once while the label is visible and otherwise
 * leaves it to showEvent. Measuring also sets the scaled font that painting then uses.
 */
#include "toolkit/Label.h"

#include <QAccessible>
#include <QFontMetrics>
#include <QPainter>

#include <cmath>

namespace tk {

TLabel::TLabel(QWidget* parent, int left, int top, const QFont& font, QColor color)
    : TControl(parent), color(color), sceneFont(font)
{
    // Measure reads left and top back from these bounds; the size of 1 by 1 only holds until then.
    SetBounds(QRect(left, top, 1, 1));
    AutoSize();
}

void TLabel::SetCaption(const QString& text)
{
    const bool changed = text != caption;
    caption = text;
    AutoSize();
    update();
    // A screen reader reads a new chapter title or end message without being asked.
    if (changed) {
        QAccessibleEvent event(this, QAccessible::NameChanged);
        QAccessible::updateAccessibility(&event);
    }
}

void TLabel::CentreOn(int sceneX)
{
    centre = sceneX;
    AutoSize();
}

void TLabel::ScaleChanged()
{
    AutoSize();
}

void TLabel::AutoSize()
{
    measured = false;
    if (isVisible())
        Measure();
}

void TLabel::showEvent(QShowEvent*)
{
    if (!measured)
        Measure();
}

void TLabel::Measure()
{
    measured = true;
    const double scale = SceneScale();
    QFont shown = sceneFont;
    // A font sized in points has a pixel size of -1 and is left unscaled.
    if (scale != 1.0 && sceneFont.pixelSize() > 0)
        shown.setPixelSize(std::max(1, int(std::lround(sceneFont.pixelSize() * scale))));
    setFont(shown);
    const QFontMetrics metrics(shown);
    const QSize size(std::max(1, metrics.horizontalAdvance(caption)), metrics.height());
    // Wide enough in scene pixels that the scaled bounds hold the whole text.
    const QSize scene(int(std::ceil(size.width() / scale)), int(std::ceil(size.height() / scale)));
    // Centred on 100, a text 41 wide starts at (200 - 41) / 2 = 79.
    const int left = centre ? (2 * *centre - scene.width()) / 2 : Bounds().left();
    SetBounds(QRect(QPoint(left, Bounds().top()), scene));
}

void TLabel::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::TextAntialiasing);
    painter.setFont(font());
    painter.setPen(color);
    // drawText takes the baseline, so the ascent puts the line's top at the widget's top.
    painter.drawText(0, QFontMetrics(font()).ascent(), caption);
}

} // namespace tk

#include "toolkit/Label.h"

#include <QFontMetrics>
#include <QPainter>

namespace tk {

TLabel::TLabel(QWidget* parent, int left, int top, const QFont& font, QColor color)
    : QWidget(parent), color(color)
{
    setFont(font);
    move(left, top);
    AutoSize();
}

void TLabel::SetCaption(const QString& text)
{
    caption = text;
    AutoSize();
    update();
}

void TLabel::AutoSize()
{
    const QFontMetrics metrics(font());
    resize(std::max(1, metrics.horizontalAdvance(caption)), metrics.height());
}

void TLabel::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::TextAntialiasing);
    painter.setFont(font());
    painter.setPen(color);
    painter.drawText(0, QFontMetrics(font()).ascent(), caption);
}

} // namespace tk

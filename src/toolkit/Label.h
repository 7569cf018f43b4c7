#pragma once

#include <QColor>
#include <QFont>
#include <QString>
#include <QWidget>

namespace tk {

// One line of text on a transparent ground, sized to its text and growing to the right of its
// left edge; it never wraps. Its colour stays the same in a disabled window.
class TLabel : public QWidget {
    Q_OBJECT
public:
    TLabel(QWidget* parent, int left, int top, const QFont& font, QColor color);

    void SetCaption(const QString& text);
    QString Caption() const { return caption; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void AutoSize();

    QString caption;
    QColor color;
};

} // namespace tk

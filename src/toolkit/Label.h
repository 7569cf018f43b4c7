#pragma once

#include "toolkit/Control.h"

#include <QColor>
#include <QFont>
#include <QString>

namespace tk {

// One line of text on a transparent ground, sized to its text and growing to the right of its
// left edge; it never wraps. Its colour stays the same in a disabled window. The font's pixel
// size is in scene pixels: the text is set in it times the scene's scale.
class TLabel : public TControl {
    Q_OBJECT
public:
    TLabel(QWidget* parent, int left, int top, const QFont& font, QColor color);

    void SetCaption(const QString& text);
    QString Caption() const { return caption; }

protected:
    void paintEvent(QPaintEvent* event) override;
    void ScaleChanged() override;

private:
    void AutoSize();

    QString caption;
    QColor color;
    QFont sceneFont;
};

} // namespace tk

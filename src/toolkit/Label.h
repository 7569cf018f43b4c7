#pragma once

#include "toolkit/Control.h"

#include <QColor>
#include <QFont>
#include <QString>

#include <optional>

namespace tk {

// One line of text on a transparent ground, sized to its text and growing to the right of its
// left edge; it never wraps. Its colour stays the same in a disabled window. The font's pixel
// size is in scene pixels: the text is set in it times the scene's scale. A label out of sight
// is measured when it is next shown: loading fonts for pages not yet seen would only delay the
// first frame.
class TLabel : public TControl {
    Q_OBJECT
public:
    TLabel(QWidget* parent, int left, int top, const QFont& font, QColor color);

    void SetCaption(const QString& text);
    // From now on the label grows both ways about this scene x instead of to the right.
    void CentreOn(int sceneX);
    QString Caption() const { return caption; }

protected:
    void paintEvent(QPaintEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void ScaleChanged() override;

private:
    void AutoSize();
    void Measure();

    QString caption;
    QColor color;
    QFont sceneFont;
    bool measured = false;
    std::optional<int> centre;
};

} // namespace tk

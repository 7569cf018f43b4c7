#pragma once

#include <QColor>
#include <QSize>
#include <QWidget>

namespace tk {

class TControl;

// Where a scene of fixed size is shown: the scene at the largest scale that fits, aspect kept,
// centred, and the spare area around it in a deep, quiet colour.
class TStage : public QWidget {
    Q_OBJECT
public:
    TStage(QWidget* parent, QSize sceneSize);

    // The scene's root, a child of the stage.
    void SetScene(TControl* scene);
    QSize SceneSize() const { return sceneSize; }
    double Scale() const { return scale; }

    // The stage's size that shows the scene at scale with nothing spare.
    QSize SizeAt(double scale) const;

    static const QColor Spare;

protected:
    void resizeEvent(QResizeEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    void Layout();

    QSize sceneSize;
    TControl* scene = nullptr;
    double scale = 1.0;
};

} // namespace tk

/*
 * Keeps a control filling its parent through an event filter on the parent, which lays the control
 * out at once and again after each resize. The aligner is a QObject child of the control and is
 * deleted with it.
 */
#include "toolkit/Align.h"

#include "toolkit/Control.h"
#include "toolkit/Panel.h"

#include <QEvent>
#include <QWidget>

namespace tk {

namespace {

class ClientAligner : public QObject {
public:
    explicit ClientAligner(TControl& child) : QObject(&child), child(child)
    {
        child.parentWidget()->installEventFilter(this);
        Apply();
    }

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        // The parent is looked up afresh, so resizes of a former parent are ignored.
        if (watched == child.parentWidget() && event->type() == QEvent::Resize)
            Apply();
        // False lets the parent handle its event as usual.
        return false;
    }

private:
    // In scene pixels: the parent's own bounds when it is a control of the scene.
    void Apply()
    {
        const QWidget* parent = child.parentWidget();
        const auto* control = dynamic_cast<const TControl*>(parent);
        const QSize size = control ? control->Bounds().size() : parent->size();
        child.SetBounds(qobject_cast<const TPanel*>(parent) ? TPanel::InnerRect(size) : QRect(QPoint(0, 0), size));
    }

    TControl& child;
};

} // namespace

void AlignClient(TControl& child)
{
    new ClientAligner(child);
}

} // namespace tk

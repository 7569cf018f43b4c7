#include "toolkit/Align.h"

#include "toolkit/Panel.h"

#include <QEvent>
#include <QWidget>

namespace tk {

namespace {

class ClientAligner : public QObject {
public:
    explicit ClientAligner(QWidget& child) : QObject(&child), child(child)
    {
        child.parentWidget()->installEventFilter(this);
        Apply();
    }

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (watched == child.parentWidget() && event->type() == QEvent::Resize)
            Apply();
        return false;
    }

private:
    void Apply()
    {
        const QWidget* parent = child.parentWidget();
        child.setGeometry(qobject_cast<const TPanel*>(parent) ? TPanel::InnerRect(parent->size()) : parent->rect());
    }

    QWidget& child;
};

} // namespace

void AlignClient(QWidget& child)
{
    new ClientAligner(child);
}

} // namespace tk

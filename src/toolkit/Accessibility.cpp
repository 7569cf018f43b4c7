#include "toolkit/Accessibility.h"

#include "toolkit/Form.h"
#include "toolkit/FrontScreen.h"
#include "toolkit/Image.h"
#include "toolkit/KeyPress.h"
#include "toolkit/Label.h"
#include "toolkit/TakesInput.h"

#include <QAccessible>
#include <QAccessibleWidget>

namespace tk {

namespace {

class AccessiblePicture : public QAccessibleWidget {
public:
    explicit AccessiblePicture(TImage& image)
        : QAccessibleWidget(&image, QAccessible::Graphic), image(image)
    {
    }

    // Asked each time: the click handler may be given after the interface was made.
    QAccessible::Role role() const override { return image.OnClick ? QAccessible::Button : QAccessible::Graphic; }

    QStringList actionNames() const override
    {
        return image.OnClick ? QStringList{pressAction()} : QStringList{};
    }

    // Answered at once, and pressed as the next event by the rules of a click: a screen
    // reader waits for the answer, and a handler may open a box that waits for the user.
    void doAction(const QString& action) override
    {
        if (action != pressAction())
            return;
        QMetaObject::invokeMethod(
            &image,
            [&image = image] {
                if (TakesClick(image))
                    Press(image);
            },
            Qt::QueuedConnection);
    }

private:
    TImage& image;
};

class AccessibleLabel : public QAccessibleWidget {
public:
    explicit AccessibleLabel(TLabel& label) : QAccessibleWidget(&label, QAccessible::StaticText), label(label) {}

    QString text(QAccessible::Text t) const override
    {
        return t == QAccessible::Name ? label.Caption() : QAccessibleWidget::text(t);
    }

private:
    TLabel& label;
};

class AccessibleScreen : public QAccessibleWidget {
public:
    explicit AccessibleScreen(TForm& screen) : QAccessibleWidget(&screen, QAccessible::Pane), screen(screen) {}

    QAccessible::State state() const override
    {
        QAccessible::State state = QAccessibleWidget::state();
        if (Covered()) {
            state.invisible = true;
            state.offscreen = true;
        }
        return state;
    }

    int childCount() const override { return Covered() ? 0 : QAccessibleWidget::childCount(); }
    QAccessibleInterface* child(int index) const override
    {
        return Covered() ? nullptr : QAccessibleWidget::child(index);
    }

private:
    bool Covered() const { return screen.parentWidget() && !IsInFront(screen); }

    TForm& screen;
};

QAccessibleInterface* Factory(const QString&, QObject* object)
{
    if (auto* image = qobject_cast<TImage*>(object))
        return new AccessiblePicture(*image);
    if (auto* label = qobject_cast<TLabel*>(object))
        return new AccessibleLabel(*label);
    if (auto* screen = qobject_cast<TForm*>(object))
        return new AccessibleScreen(*screen);
    return nullptr;
}

} // namespace

void InstallAccessibility()
{
    static bool installed = false;
    if (!installed) {
        QAccessible::installFactory(Factory);
        installed = true;
    }
}

} // namespace tk

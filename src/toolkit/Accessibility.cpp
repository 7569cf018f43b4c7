/*
 * Gives Qt an accessible interface for each of the toolkit's pictures, labels and screens, and for
 * the program's own dialog windows. Qt calls Factory with an object, and the class of that object
 * decides which interface is built. The interfaces keep a reference to their widget and read its
 * caption, click handler, text property and covering at each query, so changes show without any
 * update call. SetAccessibleText feeds the pictures through a dynamic property on the widget.
 */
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

constexpr char TextProperty[] = "lagunovAccessibleText";

class AccessiblePicture : public QAccessibleWidget, public QAccessibleTextInterface {
public:
    explicit AccessiblePicture(TImage& image)
        : QAccessibleWidget(&image, QAccessible::Graphic), image(image)
    {
    }

    void* interface_cast(QAccessible::InterfaceType type) override
    {
        // An empty string still makes the property valid, so a picture given empty text offers the
        // text interface, while one never given text does not.
        if (type == QAccessible::TextInterface && image.property(TextProperty).isValid())
            return static_cast<QAccessibleTextInterface*>(this);
        return QAccessibleWidget::interface_cast(type);
    }

    // The text shown in the picture, read only: no caret, no selection.
    QString text(QAccessible::Text t) const override { return QAccessibleWidget::text(t); }
    QString text(int startOffset, int endOffset) const override
    {
        // endOffset is exclusive: offsets 2 and 5 give the three characters at 2, 3 and 4.
        return Shown().mid(startOffset, endOffset - startOffset);
    }
    int characterCount() const override { return static_cast<int>(Shown().size()); }
    void selection(int, int* startOffset, int* endOffset) const override { *startOffset = *endOffset = 0; }
    int selectionCount() const override { return 0; }
    void addSelection(int, int) override {}
    void removeSelection(int) override {}
    void setSelection(int, int, int) override {}
    int cursorPosition() const override { return 0; }
    void setCursorPosition(int) override {}
    QRect characterRect(int) const override { return {}; }
    int offsetAtPoint(const QPoint&) const override { return -1; }
    void scrollToSubstring(int, int) override {}
    QString attributes(int, int* startOffset, int* endOffset) const override
    {
        *startOffset = 0;
        *endOffset = characterCount();
        // The whole text is reported as a single run without attributes.
        return {};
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
        // The image is the context object, so Qt drops the queued call if the image is destroyed
        // first. The lambda captures the image itself and not this interface, which may be gone by
        // then. TakesClick is asked when the event runs, because the picture's state may have
        // changed since the request.
        QMetaObject::invokeMethod(
            &image,
            [&image = image] {
                if (TakesClick(image))
                    Press(image);
            },
            Qt::QueuedConnection);
    }

private:
    QString Shown() const { return image.property(TextProperty).toString(); }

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

    // Must agree with child(): a covered screen reports no children and returns null for every
    // index.
    int childCount() const override { return Covered() ? 0 : QAccessibleWidget::childCount(); }
    QAccessibleInterface* child(int index) const override
    {
        return Covered() ? nullptr : QAccessibleWidget::child(index);
    }

private:
    // A screen without a parent widget never counts as covered.
    bool Covered() const { return screen.parentWidget() && !IsInFront(screen); }

    TForm& screen;
};

// A window of the program's own that is a dialog: Qt would call it a filler.
bool IsOwnDialog(QObject* object)
{
    auto* widget = qobject_cast<QWidget*>(object);
    // QDialog and its subclasses are left out, so they keep the interface Qt gives them.
    return widget && widget->isWindow() && widget->windowType() == Qt::Dialog && !widget->inherits("QDialog");
}

QAccessibleInterface* Factory(const QString&, QObject* object)
{
    // Qt takes ownership of the interface returned here.
    if (auto* image = qobject_cast<TImage*>(object))
        return new AccessiblePicture(*image);
    if (auto* label = qobject_cast<TLabel*>(object))
        return new AccessibleLabel(*label);
    if (auto* screen = qobject_cast<TForm*>(object))
        return new AccessibleScreen(*screen);
    if (IsOwnDialog(object))
        return new QAccessibleWidget(static_cast<QWidget*>(object), QAccessible::Dialog);
    // Null lets Qt go on to its other factories and its own interfaces.
    return nullptr;
}

} // namespace

void SetAccessibleText(QWidget& picture, const QString& text)
{
    picture.setProperty(TextProperty, text);
}

void InstallAccessibility()
{
    static bool installed = false;
    if (!installed) {
        QAccessible::installFactory(Factory);
        installed = true;
    }
}

} // namespace tk

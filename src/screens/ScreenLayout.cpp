#include "screens/ScreenLayout.h"

#include "pictures/PictureAtScale.h"
#include "toolkit/Align.h"
#include "toolkit/Form.h"
#include "toolkit/Image.h"
#include "toolkit/Panel.h"

#include <QEvent>

namespace {

// Built-in pictures are decoded when their element first paints, not at start-up: most screens
// are not seen for a while, and several of their pictures are replaced before they ever are.
// An element that was given a picture by then keeps it.
class BuiltinOnFirstPaint : public QObject {
public:
    BuiltinOnFirstPaint(tk::TImage& image, const char* name) : QObject(&image), image(image), name(name)
    {
        image.installEventFilter(this);
    }

    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::Paint) {
            image.removeEventFilter(this);
            if (!image.HasPicture())
                image.SetPicture(BuiltinPictureAt(name, image.DeviceScale()),
                                 [name = name](double deviceScale) { return BuiltinPictureAt(name, deviceScale); });
            deleteLater();
        }
        return false;
    }

private:
    tk::TImage& image;
    const char* name;
};

void SetBuiltin(tk::TImage& image, const char* name)
{
    if (name)
        new BuiltinOnFirstPaint(image, name);
}

} // namespace

tk::TPanel* AddScreenPanel(tk::TForm& screen)
{
    auto* panel = new tk::TPanel(&screen);
    tk::AlignClient(*panel);
    // The panel covers the page and paints every pixel of it, so the pages left visible beneath
    // are not painted again under every change on this one.
    screen.setAttribute(Qt::WA_OpaquePaintEvent);
    return panel;
}

tk::TImage* AddBackground(tk::TPanel& panel, const char* builtinPicture, bool stretch)
{
    auto* image = new tk::TImage(&panel);
    image->SetStretch(stretch);
    SetBuiltin(*image, builtinPicture);
    tk::AlignClient(*image);
    return image;
}

tk::TImage* AddPicture(tk::TPanel& panel, QRect geometry, const char* builtinPicture, bool stretch)
{
    auto* image = new tk::TImage(&panel);
    image->SetBounds(geometry);
    image->SetStretch(stretch);
    SetBuiltin(*image, builtinPicture);
    return image;
}

tk::TImage* AddButton(tk::TPanel& panel, QRect geometry, const char* builtinPicture, bool stretch)
{
    tk::TImage* image = AddPicture(panel, geometry, builtinPicture, stretch);
    image->setCursor(Qt::PointingHandCursor);
    return image;
}

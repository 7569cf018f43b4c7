/*
 * Makes the panels and images that screens are built from, each created with its parent, which
 * deletes it; callers get plain pointers and must not delete them. A null picture name leaves the
 * image without a picture.
 */
#include "app/ScreenLayout.h"

#include "pictures/BuiltinPictures.h"
#include "toolkit/Align.h"
#include "toolkit/Form.h"
#include "toolkit/Image.h"
#include "toolkit/Panel.h"

tk::TPanel* AddScreenPanel(tk::TForm& screen)
{
    auto* panel = new tk::TPanel(&screen);
    tk::AlignClient(*panel);
    return panel;
}

tk::TImage* AddBackground(tk::TPanel& panel, const char* builtinPicture, bool stretch)
{
    auto* image = new tk::TImage(&panel);
    image->SetStretch(stretch);
    if (builtinPicture)
        image->SetPicture(BuiltinPicture(builtinPicture));
    tk::AlignClient(*image);
    return image;
}

tk::TImage* AddPicture(tk::TPanel& panel, QRect geometry, const char* builtinPicture, bool stretch)
{
    auto* image = new tk::TImage(&panel);
    image->setGeometry(geometry);
    image->SetStretch(stretch);
    if (builtinPicture)
        image->SetPicture(BuiltinPicture(builtinPicture));
    return image;
}

tk::TImage* AddButton(tk::TPanel& panel, QRect geometry, const char* builtinPicture, bool stretch)
{
    // A button is a picture with a hand cursor: it does nothing until the caller sets OnClick, and
    // TReadAloudKeys::MoveFocus passes it over until then.
    tk::TImage* image = AddPicture(panel, geometry, builtinPicture, stretch);
    image->setCursor(Qt::PointingHandCursor);
    return image;
}

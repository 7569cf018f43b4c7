#pragma once

#include <QRect>

namespace tk {
class TForm;
class TImage;
class TPanel;
} // namespace tk

// What every screen has in common: one bevelled panel filling the page, a background picture
// filling the panel inside its bevel, and picture buttons at fixed places.
tk::TPanel* AddScreenPanel(tk::TForm& screen);
tk::TImage* AddBackground(tk::TPanel& panel, const char* builtinPicture, bool stretch);
tk::TImage* AddPicture(tk::TPanel& panel, QRect geometry, const char* builtinPicture, bool stretch);
// A picture with the hand pointer; builtinPicture may be null for an invisible hot spot.
tk::TImage* AddButton(tk::TPanel& panel, QRect geometry, const char* builtinPicture, bool stretch);

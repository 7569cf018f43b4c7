#pragma once

#include <QImage>

#include <string>
#include <string_view>

// Pictures for the output device's scale: above 1, the 2× rendering named beside the picture
// ("1A@2x.png" beside "1A.png"), with a device pixel ratio of 2, so it is drawn at the natural
// size of the 1× picture, one of its pixels on each device pixel.

// The 2× rendering's name: "@2x" before the file name's extension.
std::string TwiceName(std::string_view path);

// The picture file as ReadPictureFile reads it. The 1× file alone decides whether this
// succeeds and what its error says; a 2× file that is missing, damaged or not exactly twice
// the size leaves the 1× picture in its place. Both are read at once, side by side.
QImage ReadPictureFileAt(const std::string& path, double deviceScale);

// The built-in picture, its 2× rendering when one is built in too.
QImage BuiltinPictureAt(std::string_view name, double deviceScale);

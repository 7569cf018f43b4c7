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
// the size leaves the 1× picture in its place. The 1× file is read first, the 2× one after it.
QImage ReadPictureFileAt(const std::string& path, double deviceScale);

// The two steps of it, for readers that read the files side by side: the 2× file, or a null
// picture when it does not read; and the rendering to show of the two.
QImage ReadTwiceFile(const std::string& path) noexcept;
QImage RenderingAt(QImage once, QImage twice);

// The built-in picture, its 2× rendering when one is built in too.
QImage BuiltinPictureAt(std::string_view name, double deviceScale);

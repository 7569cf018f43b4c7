#pragma once

#include <QImage>

#include <span>
#include <string_view>

// The pictures built into the program, by file name ("menu-background.jpg", "icon-32.png", ...),
// decoded afresh at every call by the same decoders as picture files. An unknown name is a
// programming error and ends the program.
QImage BuiltinPicture(std::string_view name);

// The file's bytes as they are embedded; empty for an unknown name.
std::span<const unsigned char> BuiltinPictureData(std::string_view name);

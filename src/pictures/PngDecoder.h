#pragma once

#include <QImage>

#include <span>

// Decodes a whole PNG file held in memory (every colour type and depth, interlaced or not)
// into a paint-ready picture: Format_ARGB32_Premultiplied when it has transparent or partly
// transparent pixels, Format_RGB32 when it is opaque.
// Data without the PNG signature raises tk::EPNGInvalidFileHeader; other damage (bad CRCs,
// truncation, image data that ends early) raises tk::EPNGError; a size beyond MaxPictureSide
// raises tk::EInvalidPicture before the picture is allocated.
QImage DecodePng(std::span<const unsigned char> data);

// The text of tk::EPNGInvalidFileHeader, as the program has always shown it.
extern const char* const PngInvalidFileHeaderText;

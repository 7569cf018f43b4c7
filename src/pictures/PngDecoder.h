#pragma once

#include "pictures/PictureStream.h"

#include <QImage>

#include <span>

// Decodes a whole PNG file from a stream (every colour type and depth, interlaced or not)
// into a paint-ready picture: Format_ARGB32_Premultiplied when it has transparent or partly
// transparent pixels, Format_RGB32 when it is opaque.
// Data without the PNG signature raises tk::EPNGInvalidFileHeader; other damage (bad CRCs,
// truncation, image data that ends early) raises tk::EPNGError; a size beyond MaxPicturePixels
// raises tk::EInvalidPicture before the picture is allocated. The stream is read only as far
// as the decoder needs, and never past what a picture of the header's size could take
// (MaxDataBytes): a file that goes on fails there.
QImage DecodePng(PictureStream& stream);

// The same for a file held in memory.
QImage DecodePng(std::span<const unsigned char> data);

// The text of tk::EPNGInvalidFileHeader, as the program has always shown it.
extern const char* const PngInvalidFileHeaderText;

#pragma once

#include "pictures/PictureStream.h"

#include <QImage>

#include <span>

// Decodes a whole JPEG file from a stream (baseline or progressive, JFIF or Exif; YCbCr,
// greyscale or CMYK) straight into a paint-ready Format_RGB32 picture.
// Damage raises tk::EJPEG "JPEG error #%d" with libjpeg's message code; data that ends early
// counts as damage, so a half-decoded picture is never returned. A size beyond MaxPicturePixels
// raises tk::EInvalidPicture before the picture is allocated, and so do more than a hundred
// progressive scans, or more scans than MaxDecodingWork allows a picture of its size.
// The stream is read only as far as the decoder needs, and never past what a picture of the
// header's size could take (MaxDataBytes): a file that goes on ends there, as damage.
QImage DecodeJpeg(PictureStream& stream);

// The same for a file held in memory.
QImage DecodeJpeg(std::span<const unsigned char> data);

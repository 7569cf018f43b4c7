#pragma once

#include <QImage>

#include <span>

// Decodes a whole JPEG file held in memory (baseline or progressive, JFIF or Exif; YCbCr,
// greyscale or CMYK) straight into a paint-ready Format_RGB32 picture.
// Damage raises tk::EJPEG "JPEG error #%d" with libjpeg's message code; data that ends early
// counts as damage, so a half-decoded picture is never returned. A size beyond MaxPictureSide
// raises tk::EInvalidPicture before the picture is allocated, and so do more than a hundred
// progressive scans.
QImage DecodeJpeg(std::span<const unsigned char> data);

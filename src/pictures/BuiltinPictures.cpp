/*
 * Finds a picture's embedded bytes by name and decodes them, as PNG when the name ends in ".png"
 * and as JPEG otherwise.
 */
#include "pictures/BuiltinPictures.h"

#include "pictures/JpegDecoder.h"
#include "pictures/PngDecoder.h"

#include <cstdio>
#include <cstdlib>

QImage BuiltinPicture(std::string_view name)
{
    const std::span<const unsigned char> data = BuiltinPictureData(name);
    if (data.empty()) {
        std::fprintf(stderr, "No built-in picture is called \"%.*s\"\n", int(name.size()), name.data());
        std::abort();
    }
    return name.ends_with(".png") ? DecodePng(data) : DecodeJpeg(data);
}

#pragma once

#include "toolkit/Exceptions.h"

#include <cstdint>
#include <string>

// The largest picture the program accepts: 8192 × 8192 pixels in all, in any shape. Every
// screen is about 1014 × 712 pixels, so this leaves ample room for any real picture (a long,
// thin one too) while a hostile header claiming more is refused before anything of that size
// is allocated. Per side, each library's own limit applies.
inline constexpr unsigned MaxPictureSide = 8192;
inline constexpr std::uint64_t MaxPicturePixels = std::uint64_t(MaxPictureSide) * MaxPictureSide;

// Raises EInvalidPicture when the header's dimensions are beyond MaxPicturePixels. (Both
// libraries refuse empty pictures themselves.)
inline void CheckPictureSize(std::uint64_t width, std::uint64_t height)
{
    if (width * height > MaxPicturePixels)
        throw tk::EInvalidPicture("The picture is too large (" + std::to_string(width) + " x " +
                                  std::to_string(height) + " pixels; at most " +
                                  std::to_string(MaxPictureSide) + " x " +
                                  std::to_string(MaxPictureSide) + ")");
}

// What a picture may cost to decode, in pixels passed over: a progressive JPEG passes over its
// picture once per scan, and its scans come one after another in one call, so their number is
// bounded with the size. The largest picture may have the fewest scans a colour progression
// can have (the DC and one AC scan per component): it decodes in about 1.5 times the time of
// the largest baseline picture, which the pixel bound allows anyway. libjpeg's own 10-scan
// progression stays allowed up to 5180 x 5180 pixels, far beyond any real picture here.
inline constexpr std::uint64_t MaxDecodingWork = MaxPicturePixels * 4;

// The bytes a header and its metadata may take before the picture's size is known.
inline constexpr std::uint64_t MaxHeaderBytes = 16u << 20;

// The bytes a real file of a picture of this size could take past its header, with room to
// spare: raw samples are bytesPerPixel each, and no real encoder's output grows them more than
// fourfold (JPEG's worst case at the highest quality is about 3.3 times).
inline std::uint64_t MaxDataBytes(std::uint64_t width, std::uint64_t height, unsigned bytesPerPixel)
{
    return MaxHeaderBytes + 4 * width * height * bytesPerPixel + 4 * height;
}

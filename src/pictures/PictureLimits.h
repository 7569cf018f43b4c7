#pragma once

#include "toolkit/Exceptions.h"

#include <string>

// The largest picture the program accepts, per side. Every screen is about 1014 × 712 pixels,
// so this leaves ample room for any real picture while a hostile header claiming more is refused
// before anything of that size is allocated.
inline constexpr unsigned MaxPictureSide = 8192;

// Raises EInvalidPicture when the header's dimensions are beyond MaxPictureSide. (Both
// libraries refuse empty pictures themselves.)
inline void CheckPictureSize(unsigned long width, unsigned long height)
{
    if (width > MaxPictureSide || height > MaxPictureSide)
        throw tk::EInvalidPicture("The picture is too large (" + std::to_string(width) + " x " +
                                  std::to_string(height) + " pixels; at most " +
                                  std::to_string(MaxPictureSide) + " x " +
                                  std::to_string(MaxPictureSide) + ")");
}

#pragma once

#include <span>
#include <string>

namespace tk {
class TImage;
}

struct PictureLoad {
    tk::TImage& element;
    std::string path;
};

// Puts picture files into their elements with the outcome of LoadPictureFile called for each in
// turn: the elements are replaced in order, and the first file that cannot be read or decoded
// raises its error with the elements before it replaced and it and those after it untouched.
// The files are opened together and decoded side by side, each on a core of its own where
// there are enough, so the whole takes about as long as the slowest one; all are done with
// before this returns.
void LoadPictureFiles(std::span<const PictureLoad> loads);

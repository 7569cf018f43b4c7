#pragma once

#include <span>
#include <string>

namespace tk {
class TImage;
}
class PictureDecoders;

struct PictureLoad {
    tk::TImage& element;
    std::string path;
};

// Puts picture files into their elements with the outcome of LoadPictureFile called for each in
// turn: the elements are replaced in order, and the first file that cannot be read or decoded
// raises its error with the elements before it replaced and it and those after it untouched.
// The files, and their 2× files where an element wants them, are decoded side by side on the
// decoding threads and this one, so the whole takes about as long as the slowest one where
// there are cores enough; all are done with before this returns.
void LoadPictureFiles(PictureDecoders& decoders, std::span<const PictureLoad> loads);

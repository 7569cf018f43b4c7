#include "pictures/LoadPictureFile.h"

#include "pictures/JpegDecoder.h"
#include "pictures/PictureAtScale.h"
#include "pictures/PictureFile.h"
#include "pictures/PngDecoder.h"
#include "toolkit/Exceptions.h"
#include "toolkit/Image.h"

namespace {

enum class PictureKind { Jpeg, Png };

std::string Lower(std::string text)
{
    for (char& c : text)
        if (c >= 'A' && c <= 'Z')
            c = char(c - 'A' + 'a');
    return text;
}

PictureKind KindByExtension(const std::string& path)
{
    // The extension belongs to the file name: a "." in a folder name does not count.
    const std::size_t nameStart = path.find_last_of('/') + 1;
    const std::size_t dot = path.find_last_of('.');
    const std::string extension =
        dot != std::string::npos && dot >= nameStart ? path.substr(dot + 1) : std::string();
    const std::string lower = Lower(extension);
    if (lower == "jpg" || lower == "jpeg")
        return PictureKind::Jpeg;
    if (lower == "png")
        return PictureKind::Png;
    throw tk::EInvalidGraphic("Unknown picture file extension (." + extension + ")");
}

} // namespace

QImage ReadPictureFile(const std::string& path)
{
    const PictureKind kind = KindByExtension(path);
    PictureFile file(path);
    try {
        return kind == PictureKind::Jpeg ? DecodeJpeg(file) : DecodePng(file);
    } catch (const tk::Exception&) {
        // A read that failed ended the stream: the decoder saw an early end, but the file's
        // own error is the one to show.
        file.CheckReads();
        throw;
    }
}

void LoadPictureFile(tk::TImage& element, const std::string& path)
{
    element.SetPicture(ReadPictureFileAt(path, element.DeviceScale()));
}

/*
 * Chooses between a picture and its double-size rendering, for files and for built-in pictures.
 * For files the plain picture is read first and its errors reach the caller, while a failed
 * double-size read only yields a null picture.
 */
#include "pictures/PictureAtScale.h"

#include "pictures/BuiltinPictures.h"
#include "pictures/LoadPictureFile.h"

std::string TwiceName(std::string_view path)
{
    const std::size_t nameStart = path.find_last_of('/') == std::string_view::npos ? 0 : path.find_last_of('/') + 1;
    const std::size_t dot = path.find_last_of('.');
    // A dot in a folder name does not count: "v1.2/1A" becomes "v1.2/1A@2x".
    const std::size_t at = dot != std::string_view::npos && dot >= nameStart ? dot : path.size();
    return std::string(path.substr(0, at)) + "@2x" + std::string(path.substr(at));
}

QImage ReadTwiceFile(const std::string& path) noexcept
{
    try {
        return ReadPictureFile(TwiceName(path));
    } catch (...) {
        return QImage();
    }
}

QImage RenderingAt(QImage once, QImage twice)
{
    // A 100 x 50 picture accepts only a 200 x 100 rendering; at ratio 2 both are drawn equally
    // large.
    if (!twice.isNull() && twice.size() == once.size() * 2) {
        twice.setDevicePixelRatio(2.0);
        return twice;
    }
    return once;
}

QImage ReadPictureFileAt(const std::string& path, double deviceScale)
{
    QImage once = ReadPictureFile(path);
    if (deviceScale <= 1.0)
        return once;
    return RenderingAt(std::move(once), ReadTwiceFile(path));
}

QImage BuiltinPictureAt(std::string_view name, double deviceScale)
{
    if (deviceScale > 1.0) {
        const std::string twice = TwiceName(name);
        // The bytes are looked up first because BuiltinPicture ends the program on an unknown
        // name.
        if (!BuiltinPictureData(twice).empty()) {
            QImage picture = BuiltinPicture(twice);
            picture.setDevicePixelRatio(2.0);
            return picture;
        }
    }
    return BuiltinPicture(name);
}

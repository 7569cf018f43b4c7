#include "pictures/PictureAtScale.h"

#include "pictures/BuiltinPictures.h"
#include "pictures/LoadPictureFile.h"

#include <future>

std::string TwiceName(std::string_view path)
{
    const std::size_t nameStart = path.find_last_of('/') == std::string_view::npos ? 0 : path.find_last_of('/') + 1;
    const std::size_t dot = path.find_last_of('.');
    const std::size_t at = dot != std::string_view::npos && dot >= nameStart ? dot : path.size();
    return std::string(path.substr(0, at)) + "@2x" + std::string(path.substr(at));
}

QImage ReadPictureFileAt(const std::string& path, double deviceScale)
{
    if (deviceScale <= 1.0)
        return ReadPictureFile(path);
    std::future<QImage> twice = std::async(std::launch::async, [name = TwiceName(path)] { return ReadPictureFile(name); });
    const QImage once = ReadPictureFile(path);
    try {
        QImage picture = twice.get();
        if (picture.size() == once.size() * 2) {
            picture.setDevicePixelRatio(2.0);
            return picture;
        }
    } catch (...) {
        // No usable 2× rendering: the 1× picture serves.
    }
    return once;
}

QImage BuiltinPictureAt(std::string_view name, double deviceScale)
{
    if (deviceScale > 1.0) {
        const std::string twice = TwiceName(name);
        if (!BuiltinPictureData(twice).empty()) {
            QImage picture = BuiltinPicture(twice);
            picture.setDevicePixelRatio(2.0);
            return picture;
        }
    }
    return BuiltinPicture(name);
}

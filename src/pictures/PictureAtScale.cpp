#include "pictures/PictureAtScale.h"

#include "pictures/BuiltinPictures.h"
#include "pictures/LoadPictureFile.h"

#include <QSemaphore>
#include <QThreadPool>

std::string TwiceName(std::string_view path)
{
    const std::size_t nameStart = path.find_last_of('/') == std::string_view::npos ? 0 : path.find_last_of('/') + 1;
    const std::size_t dot = path.find_last_of('.');
    const std::size_t at = dot != std::string_view::npos && dot >= nameStart ? dot : path.size();
    return std::string(path.substr(0, at)) + "@2x" + std::string(path.substr(at));
}

namespace {

// The 2× file, or a null picture when it does not read.
QImage ReadTwice(const std::string& path) noexcept
{
    try {
        return ReadPictureFile(TwiceName(path));
    } catch (...) {
        return QImage();
    }
}

} // namespace

QImage ReadPictureFileAt(const std::string& path, double deviceScale)
{
    if (deviceScale <= 1.0)
        return ReadPictureFile(path);
    // The 2× file on a thread of Qt's pool when one is free, else after the 1× file here. Never
    // on a thread of its own: Qt converts large pictures on its pool and waits for it, and a
    // thread outside the pool waiting so, while the pool's threads wait for that thread, would
    // hang both.
    QImage twice;
    QSemaphore done;
    const bool beside = QThreadPool::globalInstance()->tryStart([&] {
        twice = ReadTwice(path);
        done.release();
    });
    QImage once;
    try {
        once = ReadPictureFile(path);
    } catch (...) {
        if (beside)
            done.acquire();
        throw;
    }
    if (beside)
        done.acquire();
    else
        twice = ReadTwice(path);
    if (!twice.isNull() && twice.size() == once.size() * 2) {
        twice.setDevicePixelRatio(2.0);
        return twice;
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

#include "pictures/RememberedPictures.h"

#include "pictures/LoadPictureFile.h"
#include "pictures/PictureAtScale.h"
#include "toolkit/Image.h"

#include <sys/stat.h>

namespace {

// "-" when the file cannot be examined.
std::string Identity(const std::string& path)
{
    struct stat status {};
    if (::stat(path.c_str(), &status) != 0)
        return "-";
    return std::to_string(status.st_dev) + ":" + std::to_string(status.st_ino) + ":" + std::to_string(status.st_mode) +
           ":" + std::to_string(status.st_size) + ":" + std::to_string(status.st_mtim.tv_sec) + "." +
           std::to_string(status.st_mtim.tv_nsec) + ":" + std::to_string(status.st_ctim.tv_sec) + "." +
           std::to_string(status.st_ctim.tv_nsec);
}

} // namespace

void RememberedPictures::Load(tk::TImage& element, const std::string& path)
{
    const double deviceScale = element.DeviceScale();
    const std::string identity = Identity(path) + "|" + (deviceScale > 1.0 ? Identity(TwiceName(path)) : "");
    const auto known = entries.find(path);
    if (known != entries.end() && known->second.identity == identity && known->second.deviceScale == deviceScale &&
        identity.front() != '-') {
        element.SetPicture(known->second.picture,
                           [path](double scale) { return ReadPictureFileAt(path, scale); });
        return;
    }
    entries.erase(path);
    LoadPictureFile(element, path);
    // Examined again after reading: a file changed meanwhile is read afresh next time.
    if (Identity(path) + "|" + (deviceScale > 1.0 ? Identity(TwiceName(path)) : "") == identity)
        entries[path] = Entry{identity, deviceScale, element.Picture()};
}

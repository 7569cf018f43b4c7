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

// The file's identity, and its 2× rendering's where that is what the scale reads.
std::string IdentityAt(const std::string& path, double deviceScale)
{
    return Identity(path) + "|" + (deviceScale > 1.0 ? Identity(TwiceName(path)) : "");
}

} // namespace

void RememberedPictures::Load(tk::TImage& element, const std::string& path)
{
    const double deviceScale = element.DeviceScale();
    const std::string identity = IdentityAt(path, deviceScale);
    const auto known = entries.find(path);
    if (known != entries.end() && known->second.identity == identity && known->second.deviceScale == deviceScale &&
        known->second.shownSize == element.ShownSize() && identity.front() != '-') {
        element.SetShownPicture(known->second.shown, known->second.natural);
        return;
    }
    entries.erase(path);
    LoadPictureFile(element, path);
    // Scaled now rather than at the paint, and the element given the scaled copy alone, so that
    // the decoded picture is let go of here.
    const QImage shown = element.ShownPicture();
    if (!shown.isNull())
        element.SetShownPicture(shown, element.NaturalSize());
    // Examined again after reading: a file changed meanwhile is read afresh next time.
    if (!shown.isNull() && IdentityAt(path, deviceScale) == identity)
        entries[path] = Entry{identity, deviceScale, element.ShownSize(), element.NaturalSize(), shown};
}

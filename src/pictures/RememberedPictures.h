#pragma once

#include <QImage>

#include <map>
#include <string>

namespace tk {
class TImage;
}

// Picture files shown again and again (the end screen's two pictures), kept as last read: a
// file whose identity on disk (device, inode, size, modification and change times) is still
// the same, and whose 2× rendering's is too, is not decoded again. Any change, a missing file
// or one that can no longer be examined reads it afresh through LoadPictureFile, with its errors.
class RememberedPictures {
public:
    void Load(tk::TImage& element, const std::string& path);

private:
    struct Entry {
        std::string identity;
        double deviceScale = 0;
        QImage picture;
    };
    std::map<std::string, Entry> entries;
};

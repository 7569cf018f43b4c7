#pragma once

#include <QImage>

#include <map>
#include <string>

namespace tk {
class TImage;
}

// Picture files shown again and again (the end screen's two pictures), kept as they are painted:
// a file whose identity on disk (device, inode, size, modification and change times) is still
// the same, and whose 2× rendering's is too, is neither decoded nor scaled again for an element
// of the same size and scale. Any change, a missing file or one that can no longer be examined
// reads it afresh through LoadPictureFile, with its errors. A stretched picture is kept only as
// scaled to its element, not beside its decoded self.
class RememberedPictures {
public:
    void Load(tk::TImage& element, const std::string& path);

private:
    struct Entry {
        std::string identity;
        double deviceScale = 0;
        QSize shownSize;
        QSizeF natural;
        QImage shown;
    };
    std::map<std::string, Entry> entries;
};

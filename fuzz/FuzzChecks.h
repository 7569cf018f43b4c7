#pragma once

#include "pictures/PictureFile.h"
#include "pictures/PictureLimits.h"
#include "toolkit/Exceptions.h"

#include <QImage>

#include <cstdint>
#include <cstdlib>
#include <string>

#include <sys/mman.h>
#include <unistd.h>

// What every decoded picture must be, whatever the input: paint-ready, within the pixel limit,
// opaque pixels really opaque and premultiplied pixels no brighter than their alpha.
inline void CheckDecodedPicture(const QImage& picture)
{
    if (picture.isNull() || std::uint64_t(picture.width()) * std::uint64_t(picture.height()) > MaxPicturePixels)
        std::abort();
    const bool premultiplied = picture.format() == QImage::Format_ARGB32_Premultiplied;
    if (!premultiplied && picture.format() != QImage::Format_RGB32)
        std::abort();
    for (int y = 0; y < picture.height(); ++y) {
        const auto* row = reinterpret_cast<const QRgb*>(picture.constScanLine(y));
        for (int x = 0; x < picture.width(); ++x) {
            const QRgb p = row[x];
            const int alpha = qAlpha(p);
            if (premultiplied ? (qRed(p) > alpha || qGreen(p) > alpha || qBlue(p) > alpha) : alpha != 255)
                std::abort();
        }
    }
}

// The input as the program reads a picture file: written to an anonymous file and decoded from
// it as a stream, through the loader's own file reading. The decoder is passed the stream.
template <typename Decode>
void DecodeAsFile(const std::uint8_t* data, std::size_t size, Decode decode)
{
    const int fd = ::memfd_create("picture", MFD_CLOEXEC);
    if (fd < 0)
        std::abort();
    for (std::size_t written = 0; written < size;) {
        const ssize_t n = ::write(fd, data + written, size - written);
        if (n <= 0)
            std::abort();
        written += std::size_t(n);
    }
    try {
        PictureFile file("/proc/self/fd/" + std::to_string(fd));
        CheckDecodedPicture(decode(file));
    } catch (const tk::Exception&) {
        // Refusing damaged input with the program's own error is the expected outcome.
    }
    ::close(fd);
}

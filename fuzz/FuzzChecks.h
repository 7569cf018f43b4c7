#pragma once

#include "pictures/PictureLimits.h"

#include <QImage>

#include <cstdlib>

// What every decoded picture must be, whatever the input: paint-ready, within the size limit,
// opaque pixels really opaque and premultiplied pixels no brighter than their alpha.
inline void CheckDecodedPicture(const QImage& picture)
{
    if (picture.isNull() || picture.width() > int(MaxPictureSide) || picture.height() > int(MaxPictureSide))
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

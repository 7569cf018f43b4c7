#pragma once

#include <QImage>

#include <cstdlib>
#include <string>

// Pictures to decode and compare, small enough to read a failure by eye.

// Every pixel different; alpha runs through 0, partial and 255 when asked for.
inline QImage VariedPicture(int width, int height, bool alpha, bool grey = false)
{
    QImage picture(width, height, QImage::Format_ARGB32);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            const int r = (x * 19 + y * 3) % 256;
            const int a = alpha ? ((x + y * width) * 37) % 256 : 255;
            picture.setPixel(x, y, grey ? qRgba(r, r, r, a) : qRgba(r, (y * 23) % 256, (x + y) * 7 % 256, a));
        }
    return picture;
}

// Four flat 16 × 16 quadrants, so JPEG reproduces them closely.
inline QImage Quadrants(QRgb topLeft, QRgb topRight, QRgb bottomLeft, QRgb bottomRight)
{
    QImage picture(32, 32, QImage::Format_ARGB32);
    for (int y = 0; y < 32; ++y)
        for (int x = 0; x < 32; ++x)
            picture.setPixel(x, y, y < 16 ? (x < 16 ? topLeft : topRight) : (x < 16 ? bottomLeft : bottomRight));
    return picture;
}

inline std::string Describe(QRgb p)
{
    char text[32];
    std::snprintf(text, sizeof text, "#%08x", p);
    return text;
}

// "" when the pictures have the same format and size and every channel of every pixel is within
// tolerance; otherwise what differs first.
inline std::string FirstDifference(const QImage& actual, const QImage& expected, int tolerance = 0)
{
    if (actual.format() != expected.format())
        return "format " + std::to_string(actual.format()) + " instead of " + std::to_string(expected.format());
    if (actual.size() != expected.size())
        return "size " + std::to_string(actual.width()) + "x" + std::to_string(actual.height());
    for (int y = 0; y < actual.height(); ++y) {
        const auto* a = reinterpret_cast<const QRgb*>(actual.constScanLine(y));
        const auto* e = reinterpret_cast<const QRgb*>(expected.constScanLine(y));
        for (int x = 0; x < actual.width(); ++x) {
            const bool alphaCounts = actual.format() != QImage::Format_RGB32;
            const bool close = std::abs(qRed(a[x]) - qRed(e[x])) <= tolerance &&
                               std::abs(qGreen(a[x]) - qGreen(e[x])) <= tolerance &&
                               std::abs(qBlue(a[x]) - qBlue(e[x])) <= tolerance &&
                               (!alphaCounts || std::abs(qAlpha(a[x]) - qAlpha(e[x])) <= tolerance);
            if (!close)
                return "pixel " + std::to_string(x) + "," + std::to_string(y) + " is " + Describe(a[x]) +
                       " instead of " + Describe(e[x]);
        }
    }
    return "";
}

// Compares the insides of the four quadrants of a decoded JPEG with the original's colours;
// their borders blend with the neighbours' where the colour is sampled at half resolution.
inline std::string QuadrantDifference(const QImage& decoded, const QImage& original, int tolerance)
{
    if (decoded.size() != QSize(32, 32))
        return "size " + std::to_string(decoded.width()) + "x" + std::to_string(decoded.height());
    const QImage expected = original.convertToFormat(QImage::Format_RGB32);
    const QImage actual = decoded.convertToFormat(QImage::Format_RGB32);
    for (const QPoint corner : {QPoint(3, 3), QPoint(19, 3), QPoint(3, 19), QPoint(19, 19)}) {
        const QRect inside(corner, QSize(10, 10));
        const std::string difference = FirstDifference(actual.copy(inside), expected.copy(inside), tolerance);
        if (!difference.empty())
            return "in the quadrant at " + std::to_string(corner.x()) + "," + std::to_string(corner.y()) +
                   ": " + difference;
    }
    return "";
}

#pragma once

// Writers for the pictures the tests, benchmarks and fuzz seeds decode, made with libjpeg and
// libpng themselves, so no binary fixtures need committing.
#include <QImage>

#include <cstdint>
#include <span>
#include <string>
#include <vector>

using Bytes = std::vector<unsigned char>;

struct JpegOptions {
    enum class Colour { YCbCr, Grey, AdobeCmyk };
    bool progressive = false;
    // An Exif file: an APP1 "Exif" segment and no JFIF segment, as cameras write.
    bool exif = false;
    Colour colour = Colour::YCbCr;
    int quality = 95;
    // Progressive with a scan of its own for every AC coefficient of every component: 64 scans
    // for grey, 190 for colour.
    bool scanPerCoefficient = false;
    // Progressive with the fewest scans it can have: the DC scan and one AC scan per component.
    bool fewestScans = false;
};

Bytes WriteJpeg(const QImage& picture, const JpegOptions& options = {});
// A picture of one colour, of any size: its rows are made as they are written.
Bytes WriteFlatJpeg(int width, int height, QRgb colour, const JpegOptions& options = {});

struct PngOptions {
    // libpng's PNG_COLOR_TYPE_* and a depth that goes with it.
    int colorType = 6;
    int bitDepth = 8;
    bool interlaced = false;
};

// Grey types take the red channel; palette types take the picture's distinct colours (at most
// 2^bitDepth), with a tRNS chunk when any of them is not opaque.
Bytes WritePng(const QImage& picture, const PngOptions& options = {});

// Chunk surgery for damaged files.
std::size_t FindPngChunk(const Bytes& png, const char type[4]);
// Rewrites a chunk's CRC after its data has been changed.
void FixPngCrc(Bytes& png, std::size_t chunk);
// Appends a chunk with its length and CRC.
void AppendPngChunk(Bytes& png, const char type[4], const Bytes& data);
// A PNG whose header claims the given size, with a valid CRC.
Bytes WithPngSize(Bytes png, std::uint32_t width, std::uint32_t height);
// The PNG's header with one IDAT holding the given filtered rows, compressed, and an IEND.
Bytes PngWithImageData(const Bytes& png, std::span<const unsigned char> inflated);
// The PNG with `count` copies of a chunk inserted before its first IDAT.
Bytes WithPngChunks(const Bytes& png, const char type[4], const Bytes& data, int count);
// The data of a compressed text chunk (zTXt, or iTXt when `international`) whose text is
// `inflated` bytes of spaces: a few kilobytes in the file.
Bytes CompressedPngText(std::size_t inflated, bool international = false);
// A JPEG whose frame header claims the given size.
Bytes WithJpegSize(Bytes jpeg, std::uint16_t width, std::uint16_t height);

void WriteFile(const std::string& path, std::span<const unsigned char> bytes);
Bytes ReadFile(const std::string& path);

// A deterministic picture with detail everywhere (gradients, rings and noise), like painted
// artwork, for benchmarks and fuzz seeds. With alpha, a soft shadow fades out over the border.
QImage DetailedPicture(int width, int height, bool alpha);

// Writes the fuzzers' seed corpus: small pictures of every kind the decoders accept, so the
// fuzzers start from valid files and mutate their way into the damaged ones.
#include "PictureWriters.h"

#include <filesystem>
#include <string>

#include <png.h>

int main(int argc, char** argv)
{
    if (argc != 2)
        return 2;
    const std::filesystem::path out = argv[1];
    std::filesystem::create_directories(out / "jpeg");
    std::filesystem::create_directories(out / "png");
    std::filesystem::create_directories(out / "png-large");

    using Colour = JpegOptions::Colour;
    const QImage opaque = DetailedPicture(17, 9, false);
    const QImage block = DetailedPicture(8, 8, false);
    int n = 0;
    const auto jpeg = [&](const QImage& picture, const JpegOptions& options) {
        WriteFile((out / "jpeg" / ("seed-" + std::to_string(n++) + ".jpg")).string(), WriteJpeg(picture, options));
    };
    for (const bool progressive : {false, true}) {
        jpeg(opaque, {.progressive = progressive, .quality = 50});
        jpeg(opaque, {.progressive = progressive, .exif = true, .quality = 90});
        jpeg(opaque, {.progressive = progressive, .colour = Colour::Grey});
        jpeg(block, {.progressive = progressive, .colour = Colour::AdobeCmyk, .quality = 75});
    }

    const QImage translucent = DetailedPicture(23, 23, true);
    const QImage grey = DetailedPicture(9, 7, false).convertToFormat(QImage::Format_Grayscale8);
    const auto png = [&](const QImage& picture, const PngOptions& options) {
        WriteFile((out / "png" / ("seed-" + std::to_string(n++) + ".png")).string(), WritePng(picture, options));
    };
    for (const bool interlaced : {false, true}) {
        png(translucent, {.colorType = PNG_COLOR_TYPE_RGBA, .interlaced = interlaced});
        png(translucent, {.colorType = PNG_COLOR_TYPE_RGBA, .bitDepth = 16, .interlaced = interlaced});
        png(opaque, {.colorType = PNG_COLOR_TYPE_RGB, .interlaced = interlaced});
        png(grey, {.colorType = PNG_COLOR_TYPE_GRAY, .interlaced = interlaced});
        png(grey, {.colorType = PNG_COLOR_TYPE_GRAY, .bitDepth = 2, .interlaced = interlaced});
        png(translucent, {.colorType = PNG_COLOR_TYPE_GRAY_ALPHA, .interlaced = interlaced});
        png(DetailedPicture(12, 12, true).scaled(6, 6), {.colorType = PNG_COLOR_TYPE_PALETTE, .interlaced = interlaced});
    }
    // Text chunks that inflate to megabytes each: larger than the ordinary runs' inputs, so
    // fuzzed in a run of their own with a larger cap.
    const Bytes plain = WritePng(translucent);
    WriteFile((out / "png-large" / "text-chunks.png").string(),
              WithPngChunks(WithPngChunks(plain, "zTXt", CompressedPngText(7'900'000), 3), "iTXt",
                            CompressedPngText(7'900'000, true), 3));
    return 0;
}

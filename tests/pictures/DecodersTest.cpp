/*
 * Feeds the JPEG and PNG decoders with files written on the spot and compares the result with the
 * picture they were made from. JPEG is lossy and gets a tolerance, while PNG must match exactly
 * after conversion to the expected format. A stream that deals out small blocks shows that the
 * result does not depend on how the data arrives. The limit tests patch a large size into the
 * header of a small file, so an oversized claim can be tried without making such a picture.
 */
#include "pictures/JpegDecoder.h"
#include "pictures/PictureLimits.h"
#include "pictures/PngDecoder.h"
#include "toolkit/Exceptions.h"

#include "PictureChecks.h"
#include "PictureWriters.h"

#include <jerror.h>
#include <jpeglib.h>
#include <png.h>

#include <algorithm>
#include <span>

#include <gtest/gtest.h>

namespace {

struct JpegCase {
    const char* name;
    JpegOptions options;
};

class JpegKinds : public ::testing::TestWithParam<JpegCase> {};

TEST_P(JpegKinds, DecodeIntoOpaqueRgb32CloseToTheOriginal)
{
    const bool grey = GetParam().options.colour == JpegOptions::Colour::Grey;
    // A grey file cannot carry colour, so its original is made of greys; otherwise the comparison
    // would fail for a correct decoder.
    const QImage original = grey ? Quadrants(0xff202020, 0xffd0d0d0, 0xff808080, 0xff505050)
                                 : Quadrants(0xffd02020, 0xff20c040, 0xff3040e0, 0xfff0e030);
    const QImage decoded = DecodeJpeg(WriteJpeg(original, GetParam().options));
    EXPECT_EQ(decoded.format(), QImage::Format_RGB32);
    // The comparison returns a description of the difference, and an empty text means that no
    // channel went beyond the tolerance.
    EXPECT_EQ(QuadrantDifference(decoded, original, 8), "");
}

INSTANTIATE_TEST_SUITE_P(
    Pictures, JpegKinds,
    ::testing::Values(JpegCase{"BaselineJfif", {}}, JpegCase{"ProgressiveJfif", {.progressive = true}},
                      JpegCase{"BaselineExif", {.exif = true}},
                      JpegCase{"ProgressiveExif", {.progressive = true, .exif = true}},
                      JpegCase{"Greyscale", {.colour = JpegOptions::Colour::Grey}},
                      JpegCase{"AdobeCmyk", {.colour = JpegOptions::Colour::AdobeCmyk}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(JpegDecoder, KeepsDetailAcrossAManyRowPicture)
{
    // Tall and narrow with detail: rows written several at a time must each land in place.
    const QImage original = DetailedPicture(24, 301, false).convertToFormat(QImage::Format_RGB32);
    const QImage decoded = DecodeJpeg(WriteJpeg(original, {.quality = 100}));
    // The best quality still loses detail, hence a tolerance of 24 for this finely patterned
    // picture.
    EXPECT_EQ(FirstDifference(decoded, original, 24), "");
}

TEST(JpegDecoder, RefusesAPictureOfMoreThanAHundredScans)
{
    const QImage picture = DetailedPicture(16, 16, false);
    const JpegOptions many{.scanPerCoefficient = true};
    // A grey picture has one component with 64 coefficients and one scan for each, which stays
    // below the limit of 100.
    EXPECT_EQ(DecodeJpeg(WriteJpeg(picture, {.colour = JpegOptions::Colour::Grey, .scanPerCoefficient = true})).size(),
              QSize(16, 16)); // 64 scans
    try {
        // With three components there is one shared scan for the first coefficient and 63 more for
        // each component: 1 + 3 * 63 = 190.
        DecodeJpeg(WriteJpeg(picture, many)); // 190 scans
        FAIL() << "no error";
    } catch (const tk::EInvalidPicture& error) {
        EXPECT_EQ(error.Message(), "The JPEG picture has more than 100 scans");
    }
}

struct PngCase {
    const char* name;
    PngOptions options;
    // Chosen to suit the file kind: a format that stores few colours needs a picture made of no
    // more than those, or the exact comparison could not hold.
    QImage picture;
    QImage::Format format;
};

QImage Checker()
{
    // Nine pixels at one bit each take two bytes per row, with a single pixel in the second, so
    // the partly filled last byte is tested too. Black and white are the two values one bit of
    // grey can hold.
    QImage picture(9, 5, QImage::Format_ARGB32);
    for (int y = 0; y < 5; ++y)
        for (int x = 0; x < 9; ++x)
            picture.setPixel(x, y, (x + y) % 2 ? 0xffffffff : 0xff000000);
    return picture;
}

class PngKinds : public ::testing::TestWithParam<PngCase> {};

TEST_P(PngKinds, DecodeExactlyIntoThePaintReadyFormat)
{
    const PngCase& c = GetParam();
    const QImage decoded = DecodePng(WritePng(c.picture, c.options));
    // Qt premultiplies with the same rounding, so the comparison is exact.
    EXPECT_EQ(FirstDifference(decoded, c.picture.convertToFormat(c.format)), "");
}

constexpr auto Premultiplied = QImage::Format_ARGB32_Premultiplied;
constexpr auto Opaque = QImage::Format_RGB32;

INSTANTIATE_TEST_SUITE_P(
    Pictures, PngKinds,
    ::testing::Values(
        PngCase{"Rgba8", {}, VariedPicture(13, 11, true), Premultiplied},
        PngCase{"Rgba8Interlaced", {.interlaced = true}, VariedPicture(13, 11, true), Premultiplied},
        PngCase{"Rgba16Interlaced", {.bitDepth = 16, .interlaced = true}, VariedPicture(13, 11, true), Premultiplied},
        PngCase{"RgbaAllOpaque", {}, VariedPicture(13, 11, false), Opaque},
        PngCase{"Rgb8", {.colorType = PNG_COLOR_TYPE_RGB}, VariedPicture(13, 11, false), Opaque},
        PngCase{"Rgb16", {.colorType = PNG_COLOR_TYPE_RGB, .bitDepth = 16}, VariedPicture(13, 11, false), Opaque},
        PngCase{"Grey8", {.colorType = PNG_COLOR_TYPE_GRAY}, VariedPicture(13, 11, false, true), Opaque},
        PngCase{"Grey1", {.colorType = PNG_COLOR_TYPE_GRAY, .bitDepth = 1}, Checker(), Opaque},
        PngCase{"GreyAlpha8Interlaced", {.colorType = PNG_COLOR_TYPE_GRAY_ALPHA, .interlaced = true},
                VariedPicture(13, 11, true, true), Premultiplied},
        PngCase{"Palette8WithTrns", {.colorType = PNG_COLOR_TYPE_PALETTE}, VariedPicture(13, 11, true), Premultiplied},
        PngCase{"Palette2", {.colorType = PNG_COLOR_TYPE_PALETTE, .bitDepth = 2},
                Quadrants(0xff102030, 0xffa0b0c0, 0xffff0000, 0xff00ff00), Opaque}),
    [](const auto& info) { return std::string(info.param.name); });

// Hands the data out in blocks of the given size, as a slow pipe or a block device would.
class TrickleStream : public PictureStream {
public:
    // Keeps a view of the data, not a copy, so the bytes must outlive the stream.
    TrickleStream(std::span<const unsigned char> data, std::size_t blockSize) : data(data), blockSize(blockSize) {}
    std::span<const unsigned char> Next() override
    {
        // The last block may be shorter, and once the data is used up the block is empty. Sixteen
        // bytes in blocks of 7 are cut into 7, 7, 2 and then nothing.
        const std::span<const unsigned char> block = WithinBound(data.first(std::min(blockSize, data.size())));
        // Moves on by the length of the block actually handed out, so no byte is skipped or
        // repeated.
        data = data.subspan(block.size());
        return block;
    }

private:
    std::span<const unsigned char> data;
    std::size_t blockSize;
};

TEST(Decoders, DecodeTheSameWhateverTheBlocksTheDataComesIn)
{
    const QImage picture = DetailedPicture(61, 37, true);
    const Bytes files[] = {WriteJpeg(picture), WriteJpeg(picture, {.progressive = true, .exif = true}),
                           WritePng(picture), WritePng(picture, {.colorType = PNG_COLOR_TYPE_RGBA, .interlaced = true})};
    for (const Bytes& file : files) {
        // A JPEG file begins with the byte 0xff and a PNG file with 0x89, so the first byte tells
        // them apart.
        const bool jpeg = file[0] == 0xff;
        const QImage whole = jpeg ? DecodeJpeg(file) : DecodePng(file);
        // Blocks of one byte split each marker, length and chunk header; blocks of 7 put the cuts
        // at shifting places.
        for (const std::size_t blockSize : {std::size_t(1), std::size_t(7), std::size_t(4096)}) {
            // A stream is used up by decoding, so each round needs a new one over the same file.
            TrickleStream stream(file, blockSize);
            EXPECT_EQ(jpeg ? DecodeJpeg(stream) : DecodePng(stream), whole) << blockSize;
        }
    }
}

TEST(PictureLimits, RefuseHeadersBeyondTheLargestPixelCountBeforeDecoding)
{
    const Bytes png = WritePng(VariedPicture(4, 4, true));
    const Bytes jpeg = WriteJpeg(VariedPicture(16, 16, false));
    // The limit is on the product, 8192 * 8192 = 67,108,864 pixels. This claim of ten thousand
    // million would not even fit into 32 bits, so the product needs a wider type.
    EXPECT_THROW(DecodePng(WithPngSize(png, 100000, 100000)), tk::EInvalidPicture);
    // Just one column too many: 8193 * 8192 = 67,117,056.
    EXPECT_THROW(DecodePng(WithPngSize(png, MaxPictureSide + 1, MaxPictureSide)), tk::EInvalidPicture);
    // Here one side is short, yet 600000 * 200 = 120,000,000 is still over the limit.
    EXPECT_THROW(DecodePng(WithPngSize(png, 600000, 200)), tk::EInvalidPicture);
    EXPECT_THROW(DecodeJpeg(WithJpegSize(jpeg, 9000, 9000)), tk::EInvalidPicture);
    // Both sides fit JPEG's 16-bit fields, and 65000 * 1100 = 71,500,000 is again too many.
    EXPECT_THROW(DecodeJpeg(WithJpegSize(jpeg, 65000, 1100)), tk::EInvalidPicture);
}

TEST(PictureLimits, LeaveEachSideToTheLibrariesOwnLimit)
{
    // A long, thin header within the pixel count gets as far as the data, which is too short.
    const Bytes png = WritePng(VariedPicture(4, 4, true));
    const Bytes jpeg = WriteJpeg(VariedPicture(16, 16, false));
    // The exception type shows how far decoding got: EInvalidPicture would mean our own size
    // check, while EPNGError and EJPEG come from the libraries.
    EXPECT_THROW(DecodePng(WithPngSize(png, 1000000, 1)), tk::EPNGError);
    EXPECT_THROW(DecodeJpeg(WithJpegSize(jpeg, 65500, 16)), tk::EJPEG);
    // Past them, the libraries' own refusals.
    try {
        // One above libpng's default limit of 1,000,000 for a side, though far within the pixel
        // count.
        DecodePng(WithPngSize(png, 1000001, 1));
        FAIL() << "no error";
    } catch (const tk::EPNGError& error) {
        EXPECT_EQ(error.Message(), "The PNG picture is damaged: Invalid IHDR data");
    }
    try {
        // The largest value the header can hold, and above libjpeg's own limit of 65500.
        DecodeJpeg(WithJpegSize(jpeg, 65535, 16));
        FAIL() << "no error";
    } catch (const tk::EJPEG& error) {
        EXPECT_EQ(error.Message(), "JPEG error #" + std::to_string(JERR_IMAGE_TOO_BIG));
    }
}

TEST(PictureLimits, AcceptLongThinPicturesWithinThePixelCount)
{
    // The width is greater than 8192, but 9000 * 100 = 900,000 pixels are few. A check of each
    // side against MaxPictureSide would wrongly refuse it.
    const QImage page = DetailedPicture(9000, 100, false).convertToFormat(QImage::Format_RGB32);
    const QImage decodedPage = DecodeJpeg(WriteJpeg(page, {.progressive = true, .quality = 100}));
    EXPECT_EQ(decodedPage.size(), QSize(9000, 100));
    EXPECT_EQ(FirstDifference(decodedPage, page, 24), "");

    const QImage strip = VariedPicture(9000, 10, true);
    const QImage decodedStrip = DecodePng(WritePng(strip));
    EXPECT_EQ(FirstDifference(decodedStrip, strip.convertToFormat(QImage::Format_ARGB32_Premultiplied)), "");

    EXPECT_EQ(DecodePng(WritePng(VariedPicture(10, 20000, false), {.colorType = PNG_COLOR_TYPE_RGB})).size(),
              QSize(10, 20000));
}

TEST(PictureLimits, RefuseMoreScansThanThePicturesSizeAllows)
{
    // 64 scans are fine for a small picture, not for one of 4096 x 4096 pixels: the decoder
    // stops at the scan that passes the work bound.
    const JpegOptions everyCoefficient{.colour = JpegOptions::Colour::Grey, .scanPerCoefficient = true};
    // The work is scans times pixels: 64 * 640 * 480 = 19,660,800.
    EXPECT_EQ(DecodeJpeg(WriteFlatJpeg(640, 480, 0xff808080, everyCoefficient)).size(), QSize(640, 480));
    try {
        // The size itself is allowed, being a quarter of the largest pixel count. Sixteen scans
        // make 268,435,456 pixels of work, and the seventeenth is the one refused.
        DecodeJpeg(WriteFlatJpeg(4096, 4096, 0xff808080, everyCoefficient));
        FAIL() << "no error";
    } catch (const tk::EInvalidPicture& error) {
        EXPECT_EQ(error.Message(), "The JPEG picture has too many scans for its size (17 or more of 4096 x 4096 pixels)");
    }
}

TEST(PictureLimits, NameTheClaimedSizeInTheError)
{
    try {
        DecodePng(WithPngSize(WritePng(VariedPicture(4, 4, true)), 100000, 100000));
        FAIL() << "no error";
    } catch (const tk::EInvalidPicture& error) {
        // The numbers are those claimed in the header, not the 4 x 4 pixels really stored.
        EXPECT_EQ(error.Message(), "The picture is too large (100000 x 100000 pixels; at most 8192 x 8192)");
    }
}

} // namespace

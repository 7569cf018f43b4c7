#include "pictures/JpegDecoder.h"
#include "pictures/PictureLimits.h"
#include "pictures/PngDecoder.h"
#include "toolkit/Exceptions.h"

#include "PictureChecks.h"
#include "PictureWriters.h"

#include <png.h>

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
    const QImage original = grey ? Quadrants(0xff202020, 0xffd0d0d0, 0xff808080, 0xff505050)
                                 : Quadrants(0xffd02020, 0xff20c040, 0xff3040e0, 0xfff0e030);
    const QImage decoded = DecodeJpeg(WriteJpeg(original, GetParam().options));
    EXPECT_EQ(decoded.format(), QImage::Format_RGB32);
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
    EXPECT_EQ(FirstDifference(decoded, original, 24), "");
}

TEST(JpegDecoder, RefusesAPictureOfMoreThanAHundredScans)
{
    const QImage picture = DetailedPicture(16, 16, false);
    const JpegOptions many{.scanPerCoefficient = true};
    EXPECT_EQ(DecodeJpeg(WriteJpeg(picture, {.colour = JpegOptions::Colour::Grey, .scanPerCoefficient = true})).size(),
              QSize(16, 16)); // 64 scans
    try {
        DecodeJpeg(WriteJpeg(picture, many)); // 190 scans
        FAIL() << "no error";
    } catch (const tk::EInvalidPicture& error) {
        EXPECT_EQ(error.Message(), "The JPEG picture has more than 100 scans");
    }
}

struct PngCase {
    const char* name;
    PngOptions options;
    QImage picture;
    QImage::Format format;
};

QImage Checker()
{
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

TEST(PictureLimits, RefuseHeadersBeyondTheLargestSideBeforeDecoding)
{
    const Bytes png = WritePng(VariedPicture(4, 4, true));
    const Bytes jpeg = WriteJpeg(VariedPicture(16, 16, false));
    EXPECT_THROW(DecodePng(WithPngSize(png, 100000, 100000)), tk::EInvalidPicture);
    EXPECT_THROW(DecodePng(WithPngSize(png, MaxPictureSide + 1, 4)), tk::EInvalidPicture);
    EXPECT_THROW(DecodePng(WithPngSize(png, 4, MaxPictureSide + 1)), tk::EInvalidPicture);
    EXPECT_THROW(DecodeJpeg(WithJpegSize(jpeg, 9000, 16)), tk::EInvalidPicture);
    EXPECT_THROW(DecodeJpeg(WithJpegSize(jpeg, 16, 65000)), tk::EInvalidPicture);
}

TEST(PictureLimits, AcceptThelargestSide)
{
    const QImage wide = VariedPicture(int(MaxPictureSide), 1, false);
    EXPECT_EQ(DecodePng(WritePng(wide, {.colorType = PNG_COLOR_TYPE_RGB})).width(), int(MaxPictureSide));
    EXPECT_EQ(DecodeJpeg(WriteJpeg(wide)).width(), int(MaxPictureSide));
}

TEST(PictureLimits, NameTheClaimedSizeInTheError)
{
    try {
        DecodePng(WithPngSize(WritePng(VariedPicture(4, 4, true)), 100000, 100000));
        FAIL() << "no error";
    } catch (const tk::EInvalidPicture& error) {
        EXPECT_EQ(error.Message(), "The picture is too large (100000 x 100000 pixels; at most 8192 x 8192)");
    }
}

} // namespace

/*
 * Checks the pictures compiled into the program against a catalogue of names and sizes. For each
 * entry the embedded bytes are compared with the source file and the decoded picture with its
 * expected size and pixel format; a last test asks for an unknown name and expects the program to
 * end.
 */
#include "pictures/BuiltinPictures.h"

#include "PictureWriters.h"

#include <cstdlib>

#include <gtest/gtest.h>

namespace {

struct Builtin {
    const char* name;
    int width;
    int height;
};

// Every built-in picture at the size its screen was laid out for. The JPEG backgrounds are
// opaque; every PNG has transparent parts (discs, shadows, the figure's ground, the icon).
const Builtin Catalogue[] = {
    {"menu-background.jpg", 1024, 768},    {"menu-journey-button.png", 150, 150},
    {"menu-encyclopedia-button.png", 150, 150},
    {"start-background.jpg", 1024, 768},   {"start-button.png", 150, 150},
    {"start-back-button.png", 71, 71},     {"game-background.jpg", 1024, 768},
    {"game-clock.png", 105, 137},          {"game-answer-a.png", 265, 295},
    {"game-answer-b.png", 265, 295},       {"game-answer-c.png", 265, 295},
    {"game-end-button.png", 72, 71},       {"game-hero.png", 67, 200},
    {"end-background.jpg", 1024, 768},     {"end-again-button.png", 150, 150},
    {"end-menu-button.png", 150, 150},     {"ency-menu-background.jpg", 1014, 733},
    {"ency-detail-background.jpg", 1024, 738},
    {"icon-16.png", 16, 16},               {"icon-24.png", 24, 24},
    {"icon-32.png", 32, 32},               {"icon-48.png", 48, 48},
    {"icon-64.png", 64, 64},               {"icon-128.png", 128, 128},
    {"icon-256.png", 256, 256},
};

class BuiltinPictures : public ::testing::TestWithParam<Builtin> {};

TEST_P(BuiltinPictures, EmbedTheWholeFile)
{
    const char* source = std::getenv("LAGUNOV_SOURCE_DIR");
    // Must stop the test here, because building a std::string from a null pointer is undefined.
    ASSERT_NE(source, nullptr);
    const Bytes file = ReadFile(std::string(source) + "/src/pictures/builtin/" + GetParam().name);
    const std::span<const unsigned char> embedded = BuiltinPictureData(GetParam().name);
    // The form of std::equal with both ends also compares the lengths, so a truncated embedding
    // fails instead of matching as a prefix.
    EXPECT_TRUE(std::equal(embedded.begin(), embedded.end(), file.begin(), file.end()));
}

TEST_P(BuiltinPictures, DecodeAtTheirLaidOutSize)
{
    const Builtin& b = GetParam();
    const QImage picture = BuiltinPicture(b.name);
    EXPECT_EQ(picture.size(), QSize(b.width, b.height));
    // The file extension decides the expected format, so a PNG without any transparency would fail
    // here.
    const bool png = std::string_view(b.name).ends_with(".png");
    EXPECT_EQ(picture.format(), png ? QImage::Format_ARGB32_Premultiplied : QImage::Format_RGB32);
}

INSTANTIATE_TEST_SUITE_P(Catalogue, BuiltinPictures, ::testing::ValuesIn(Catalogue), [](const auto& info) {
    std::string name = info.param.name;
    // Test names may hold only letters, digits and underscores, so "icon-16.png" becomes
    // "icon_16_png".
    for (char& c : name)
        if (c == '-' || c == '.')
            c = '_';
    return name;
});

TEST(BuiltinPictureDeathTest, AnUnknownNameEndsTheProgram)
{
    // Runs the death test in a freshly started process instead of a bare fork, which matters once
    // other threads exist.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    // The background does exist under this name as a .jpg, so the lookup has to compare the whole
    // name, extension included.
    EXPECT_DEATH(BuiltinPicture("menu-background.png"), "No built-in picture is called \"menu-background.png\"");
}

} // namespace

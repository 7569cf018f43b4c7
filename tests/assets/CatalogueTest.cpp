#include "journey/JourneyRules.h"
#include "pictures/BuiltinPictures.h"
#include "pictures/LoadPictureFile.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <QImage>

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace {

enum class Format { JpegProgressive, JpegBaseline, JpegAny, Png, PngInterlaced, PngAny };

struct PictureEntry {
    std::string name;
    Format format;
    int width;
    int height;
    bool alpha;
};

void PrintTo(const PictureEntry& e, std::ostream* os)
{
    *os << e.name;
}

std::string SourceDir()
{
    const char* dir = std::getenv("LAGUNOV_SOURCE_DIR");
    return dir ? dir : ".";
}

std::vector<unsigned char> ReadBytes(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// The JPEG's frame kind from its first SOF marker: 0xC0/0xC1 baseline, 0xC2 progressive.
int JpegFrameMarker(const std::vector<unsigned char>& bytes)
{
    std::size_t i = 2;
    while (i + 4 <= bytes.size() && bytes[i] == 0xFF) {
        const int marker = bytes[i + 1];
        if (marker >= 0xC0 && marker <= 0xC3)
            return marker;
        i += 2 + (bytes[i + 2] << 8 | bytes[i + 3]);
    }
    return -1;
}

void CheckFormat(const std::vector<unsigned char>& bytes, const PictureEntry& e)
{
    const bool jpeg = e.format == Format::JpegProgressive || e.format == Format::JpegBaseline || e.format == Format::JpegAny;
    ASSERT_GT(bytes.size(), 33u);
    if (jpeg) {
        ASSERT_EQ(bytes[0], 0xFF);
        ASSERT_EQ(bytes[1], 0xD8);
        const int sof = JpegFrameMarker(bytes);
        if (e.format == Format::JpegProgressive) {
            EXPECT_EQ(sof, 0xC2);
        }
        if (e.format == Format::JpegBaseline) {
            EXPECT_TRUE(sof == 0xC0 || sof == 0xC1) << sof;
        }
        return;
    }
    ASSERT_EQ(bytes[1], 'P');
    EXPECT_EQ(bytes[24], 8) << "bit depth";
    EXPECT_EQ(bytes[25], e.alpha ? 6 : 2) << "colour type";
    if (e.format == Format::PngInterlaced) {
        EXPECT_EQ(bytes[28], 1) << "interlaced";
    }
    if (e.format == Format::Png) {
        EXPECT_EQ(bytes[28], 0) << "not interlaced";
    }
}

void CheckPicture(const QImage& picture, const PictureEntry& e)
{
    ASSERT_FALSE(picture.isNull());
    EXPECT_EQ(picture.width(), e.width);
    EXPECT_EQ(picture.height(), e.height);
    EXPECT_EQ(picture.hasAlphaChannel(), e.alpha);
}

std::vector<PictureEntry> RunTimePictures()
{
    std::vector<PictureEntry> list;
    for (int n = 1; n <= 10; ++n)
        list.push_back({"image/encyklopedie/" + std::to_string(n) + ".jpg", Format::JpegAny, 1024, 738, false});
    for (int n = 1; n <= 10; ++n)
        for (char c : {'A', 'B', 'C'})
            list.push_back({"image/hra/" + std::to_string(n) + c + ".png", Format::PngAny, 265, 295, true});
    list.push_back({"image/hero-right.png", Format::PngAny, 67, 200, true});
    list.push_back({"image/hero-left.png", Format::PngAny, 67, 200, true});
    for (int n = 1; n <= 12; ++n)
        list.push_back({"image/hodiny/hodiny-" + std::to_string(n) + ".png", Format::PngAny, 105, 137, true});
    list.push_back({"image/hra/end-ok.jpg", Format::JpegAny, 1024, 768, false});
    list.push_back({"image/hra/end-ko.jpg", Format::JpegAny, 1024, 768, false});
    return list;
}

class RunTimePicture : public ::testing::TestWithParam<PictureEntry> {};

TEST_P(RunTimePicture, ExistsDecodesWithOurLoaderInItsFormatAndSize)
{
    const PictureEntry& e = GetParam();
    const std::string path = SourceDir() + "/assets/" + e.name;
    ASSERT_TRUE(std::filesystem::exists(path)) << path;
    CheckFormat(ReadBytes(path), e);
    CheckPicture(ReadPictureFile(path), e);
}

INSTANTIATE_TEST_SUITE_P(Catalogue, RunTimePicture, ::testing::ValuesIn(RunTimePictures()));

TEST(Catalogue, HasFiftySixPicturesAndSixSoundsAndNothingElse)
{
    int pictures = 0;
    int sounds = 0;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(SourceDir() + "/assets"))
        if (entry.is_regular_file())
            ++(entry.path().string().find("/assets/sound/") != std::string::npos ? sounds : pictures);
    EXPECT_EQ(pictures, 56);
    EXPECT_EQ(sounds, 6);
    EXPECT_EQ(RunTimePictures().size(), 56u);
}

class BuiltinEntry : public ::testing::TestWithParam<PictureEntry> {};

TEST_P(BuiltinEntry, IsEmbeddedInItsFormatAndSize)
{
    const PictureEntry& e = GetParam();
    const auto data = BuiltinPictureData(e.name);
    ASSERT_FALSE(data.empty()) << e.name;
    CheckFormat(std::vector<unsigned char>(data.begin(), data.end()), e);
    CheckPicture(BuiltinPicture(e.name), e);
}

INSTANTIATE_TEST_SUITE_P(
    Builtin, BuiltinEntry,
    ::testing::Values(PictureEntry{"menu-background.jpg", Format::JpegProgressive, 1024, 768, false},
                      PictureEntry{"menu-journey-button.png", Format::Png, 150, 150, true},
                      PictureEntry{"menu-encyclopedia-button.png", Format::Png, 150, 150, true},
                      PictureEntry{"start-background.jpg", Format::JpegProgressive, 1024, 768, false},
                      PictureEntry{"start-button.png", Format::Png, 150, 150, true},
                      PictureEntry{"start-back-button.png", Format::PngInterlaced, 71, 71, true},
                      PictureEntry{"game-background.jpg", Format::JpegProgressive, 1024, 768, false},
                      PictureEntry{"game-clock.png", Format::Png, 105, 137, true},
                      PictureEntry{"game-answer-a.png", Format::PngInterlaced, 265, 295, true},
                      PictureEntry{"game-answer-b.png", Format::PngInterlaced, 265, 295, true},
                      PictureEntry{"game-answer-c.png", Format::PngInterlaced, 265, 295, true},
                      PictureEntry{"game-end-button.png", Format::Png, 72, 71, true},
                      PictureEntry{"game-hero.png", Format::PngInterlaced, 67, 200, true},
                      PictureEntry{"end-background.jpg", Format::JpegProgressive, 1024, 768, false},
                      PictureEntry{"end-again-button.png", Format::Png, 150, 150, true},
                      PictureEntry{"end-menu-button.png", Format::Png, 150, 150, true},
                      PictureEntry{"ency-menu-background.jpg", Format::JpegProgressive, 1014, 733, false},
                      PictureEntry{"ency-detail-background.jpg", Format::JpegBaseline, 1024, 738, false},
                      PictureEntry{"icon-16.png", Format::PngAny, 16, 16, true},
                      PictureEntry{"icon-48.png", Format::PngAny, 48, 48, true},
                      PictureEntry{"icon-256.png", Format::PngAny, 256, 256, true}));

TEST(Catalogue, RoundButtonsAreFullyTransparentOutsideTheirDisc)
{
    for (const char* name : {"menu-journey-button.png", "menu-encyclopedia-button.png", "start-button.png",
                             "start-back-button.png", "game-end-button.png", "end-again-button.png",
                             "end-menu-button.png"}) {
        const QImage b = BuiltinPicture(name);
        for (QPoint corner : {QPoint(0, 0), QPoint(b.width() - 1, 0), QPoint(0, b.height() - 1),
                              QPoint(b.width() - 1, b.height() - 1), QPoint(3, 3)})
            EXPECT_EQ(qAlpha(b.pixel(corner)), 0) << name;
        EXPECT_EQ(qAlpha(b.pixel(b.width() / 2, b.height() / 2)), 255) << name;
    }
}

// A painted button differs clearly from the water around it.
double MeanDifference(const QImage& picture, QRect inside, int ring)
{
    auto mean = [&](QRect r, bool outer) {
        double sum[3] = {0, 0, 0};
        int n = 0;
        for (int y = r.top(); y <= r.bottom(); ++y)
            for (int x = r.left(); x <= r.right(); ++x) {
                if (outer && inside.contains(x, y))
                    continue;
                const QRgb p = picture.pixel(x, y);
                sum[0] += qRed(p);
                sum[1] += qGreen(p);
                sum[2] += qBlue(p);
                ++n;
            }
        return std::array<double, 3>{sum[0] / n, sum[1] / n, sum[2] / n};
    };
    const auto in = mean(inside, false);
    const auto out = mean(inside.adjusted(-ring, -ring, ring, ring), true);
    return std::abs(in[0] - out[0]) + std::abs(in[1] - out[1]) + std::abs(in[2] - out[2]);
}

bool Reddish(QRgb p)
{
    return qRed(p) > 150 && qGreen(p) < 110 && qBlue(p) < 110;
}

// Share of the rectangle's pixels painted in the red of a back button.
double RedShare(const QImage& picture, QRect r)
{
    int red = 0;
    for (int y = r.top(); y <= r.bottom(); ++y)
        for (int x = r.left(); x <= r.right(); ++x)
            red += Reddish(picture.pixel(x, y));
    return double(red) / (r.width() * r.height());
}

TEST(Catalogue, EncyclopediaMenuPaintsAButtonUnderEveryHotSpot)
{
    const QImage menu = BuiltinPicture("ency-menu-background.jpg");
    const QRect spots[] = {{536, 128, 201, 73}, {776, 128, 193, 73}, {536, 224, 201, 73}, {776, 224, 193, 73},
                           {536, 320, 201, 73}, {776, 320, 193, 73}, {536, 416, 201, 73}, {776, 416, 193, 73},
                           {536, 512, 201, 73}, {768, 512, 201, 73}};
    for (const QRect& spot : spots) {
        const QRect onPicture = spot.translated(-1, -1);
        EXPECT_GT(MeanDifference(menu, onPicture.adjusted(4, 4, -4, -4), 9), 30) << spot.x() << "," << spot.y();
    }
    EXPECT_GT(RedShare(menu, QRect(896 - 1, 608 - 1, 73, 81)), 0.2);
}

TEST(Catalogue, EveryPageHasItsRedBackButtonUnderTheHotSpot)
{
    std::vector<QImage> pages = {BuiltinPicture("ency-detail-background.jpg")};
    for (int n = 1; n <= 10; ++n)
        pages.push_back(ReadPictureFile(SourceDir() + "/assets/image/encyklopedie/" + std::to_string(n) + ".jpg"));
    for (std::size_t i = 0; i < pages.size(); ++i)
        EXPECT_GT(RedShare(pages[i], QRect(903, 615, 73, 73)), 0.2) << "page " << i;
}

TEST(Catalogue, PathSegmentsLieUnderTheFiguresFeetAtEveryPlace)
{
    const QRgb segments[] = {0xe63946, 0xf4a261, 0xffd166, 0x52b788, 0x2a9d8f, 0x7b5ea7};
    auto onSegment = [&](QRgb p) {
        for (QRgb s : segments)
            if (std::abs(qRed(p) - qRed(s)) < 40 && std::abs(qGreen(p) - qGreen(s)) < 40 &&
                std::abs(qBlue(p) - qBlue(s)) < 40)
                return true;
        return false;
    };
    for (const char* board : {"game-background.jpg", "start-background.jpg"}) {
        const QImage picture = BuiltinPicture(board);
        for (const auto* table : {&ForwardPath, &BackwardPath})
            for (std::size_t place = 0; place < table->size(); ++place) {
                // The feet of the 67 x 200 figure, mapped into the stretched board.
                const TPathPoint& at = (*table)[place];
                const int x = (at.X + 33 - 1) * 1024 / 1012;
                const int y = (at.Y + 196 - 1) * 768 / 710;
                EXPECT_TRUE(onSegment(picture.pixel(x, y))) << board << " place " << place + 1;
            }
    }
}

class Sound : public ::testing::TestWithParam<std::string> {};

TEST_P(Sound, DecodesAndIsNotSilent)
{
    const std::string path = SourceDir() + "/assets/" + GetParam();
    ASSERT_TRUE(std::filesystem::exists(path)) << path;
    if (GetParam().ends_with(".wav")) {
        const auto bytes = ReadBytes(path);
        ASSERT_GT(bytes.size(), 44u);
        EXPECT_EQ(std::string(bytes.begin(), bytes.begin() + 4), "RIFF");
        EXPECT_EQ(std::string(bytes.begin() + 8, bytes.begin() + 12), "WAVE");
        EXPECT_EQ(bytes[20] | bytes[21] << 8, 1) << "PCM";
    } else {
        const auto bytes = ReadBytes(path);
        const bool id3 = bytes.size() > 3 && std::string(bytes.begin(), bytes.begin() + 3) == "ID3";
        EXPECT_TRUE(id3 || (bytes[0] == 0xFF && (bytes[1] & 0xE0) == 0xE0));
    }
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_AUDIO), 0) << SDL_GetError();
    ASSERT_EQ(Mix_OpenAudio(44100, AUDIO_S16SYS, 2, 1024), 0) << Mix_GetError();
    Mix_Init(MIX_INIT_MP3);
    Mix_Chunk* chunk = Mix_LoadWAV(path.c_str());
    ASSERT_NE(chunk, nullptr) << Mix_GetError();
    const auto* samples = reinterpret_cast<const Sint16*>(chunk->abuf);
    const std::size_t count = chunk->alen / 2;
    double sum = 0;
    for (std::size_t i = 0; i < count; ++i)
        sum += double(samples[i]) * samples[i];
    const double rmsDb = 20 * std::log10(std::sqrt(sum / count) / 32768.0);
    const double seconds = count / 2.0 / 44100.0;
    Mix_FreeChunk(chunk);
    Mix_CloseAudio();
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    EXPECT_GT(rmsDb, -40) << GetParam();
    if (GetParam().ends_with(".mp3")) {
        EXPECT_GE(seconds, 60) << GetParam();
    } else {
        EXPECT_LT(seconds, 4) << GetParam();
    }
}

INSTANTIATE_TEST_SUITE_P(Catalogue, Sound,
                         ::testing::Values("sound/applause.wav", "sound/cartoon.wav", "sound/household.wav",
                                           "sound/fanfare.wav", "sound/horror.wav",
                                           "sound/Korvo_-_Flowers_for_the_Loved.mp3"));

} // namespace

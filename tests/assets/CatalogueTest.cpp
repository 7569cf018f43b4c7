/*
 * Compares the pictures and sounds under assets/, and the pictures embedded in the program, with
 * tables of expected names, encodings, sizes and lengths, then samples pixels where the screens
 * place their buttons and path. The same lists feed the parameterised tests and the comparison
 * with the folder's contents, so an asset is added in one place. GoogleTest builds the parameters
 * while it registers the tests, so the source directory must be known by then and a fault in the
 * sound manifest must not throw there.
 */
#include "assets/VoiceClips.h"
#include "journey/JourneyRules.h"
#include "pictures/BuiltinPictures.h"
#include "pictures/LoadPictureFile.h"

#include "Manifest.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <QImage>

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fnmatch.h>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace {

// The Any kinds leave part of the encoding open: PngAny still fixes bit depth and colour type but
// accepts both interlacings, and JpegAny asks just for the JPEG signature.
enum class Format { JpegProgressive, JpegBaseline, JpegAny, Png, PngInterlaced, PngAny };

// What a picture must be. The name is a path below assets/ for files and a bare key for embedded
// pictures; alpha decides both the PNG colour type and whether the decoded image must have an
// alpha channel.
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

// Without the environment variable the paths are relative to the current directory, so the tests
// then have to run from the source root.
std::string SourceDir()
{
    const char* dir = std::getenv("LAGUNOV_SOURCE_DIR");
    return dir ? dir : ".";
}

// A file that cannot be opened gives an empty vector, not an error; callers check the size before
// they index.
std::vector<unsigned char> ReadBytes(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// The JPEG's frame kind from its first SOF marker: 0xC0/0xC1 baseline, 0xC2 progressive.
int JpegFrameMarker(const std::vector<unsigned char>& bytes)
{
    // Starts behind the two bytes of the start marker and hops from segment to segment. It gives
    // -1 when a segment does not begin with 0xFF or fewer than four bytes are left.
    std::size_t i = 2;
    while (i + 4 <= bytes.size() && bytes[i] == 0xFF) {
        const int marker = bytes[i + 1];
        // The range stops at 0xC3 because 0xC4 is a Huffman table, which is skipped like other
        // segments.
        if (marker >= 0xC0 && marker <= 0xC3)
            return marker;
        // The big-endian length counts its own two bytes but not the marker's, hence the extra 2.
        // A segment at 2 with length bytes 0x00 0x10 leads to 2 + 2 + 16 = 20.
        i += 2 + (bytes[i + 2] << 8 | bytes[i + 3]);
    }
    return -1;
}

// Reads the encoding from the raw header, which the decoded image no longer shows. A failed ASSERT
// here leaves just this function, so the caller still goes on to decode the picture.
void CheckFormat(const std::vector<unsigned char>& bytes, const PictureEntry& e)
{
    const bool jpeg = e.format == Format::JpegProgressive || e.format == Format::JpegBaseline || e.format == Format::JpegAny;
    // A PNG's signature and header chunk take 8 + 25 = 33 bytes, so the fixed offsets up to 28
    // exist.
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
    // The header's data begins at byte 16 with four bytes each of width and height, which puts the
    // depth at 24, the colour type at 25 and the interlacing at 28.
    ASSERT_EQ(bytes[1], 'P');
    EXPECT_EQ(bytes[24], 8) << "bit depth";
    // Type 6 is RGB with alpha and type 2 is plain RGB, so a palette or greyscale PNG fails even
    // if it would look the same.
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

// Ten pages, thirty answers, two figures, twelve clocks and two end screens make 56, a number the
// catalogue test states again; change both together.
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

// The name of a picture's rendering at the given scale, by Qt's convention: "1A@2x.png".
std::string AtScale(const std::string& name, int scale)
{
    if (scale == 1)
        return name;
    // The last dot is taken, so the suffix goes before the extension. The name must have a dot:
    // without one the second substr would throw.
    const std::size_t dot = name.rfind('.');
    return name.substr(0, dot) + "@" + std::to_string(scale) + "x" + name.substr(dot);
}

// Every picture again at twice its size, in the same format, for high-density screens.
std::vector<PictureEntry> Doubled(const std::vector<PictureEntry>& pictures)
{
    std::vector<PictureEntry> list;
    for (const PictureEntry& e : pictures)
        list.push_back({AtScale(e.name, 2), e.format, 2 * e.width, 2 * e.height, e.alpha});
    return list;
}

// Instantiated once with the original files and once with their doubles, so both go through the
// same checks.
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
INSTANTIATE_TEST_SUITE_P(Doubled, RunTimePicture, ::testing::ValuesIn(Doubled(RunTimePictures())));

const std::string SoundManifest = "/tools/sound/manifest.tsv";

// The files under assets/ that a row of the sound manifest stands for: its file, or for a
// group every file that matches it.
std::vector<std::string> FilesOf(const synth::SoundRow& row)
{
    // Without a star the name is returned whether or not the file exists, so a missing file shows
    // in the tests that use the list.
    if (row.file.find('*') == std::string::npos)
        return {row.file};
    namespace fs = std::filesystem;
    // Only the file name is matched as a pattern; the folder part is taken literally, so a star
    // there would find nothing.
    const fs::path pattern(row.file);
    const fs::path folder = SourceDir() + "/assets/" + pattern.parent_path().generic_string();
    std::vector<std::string> files;
    // A missing folder gives an empty list here, where the iterator would throw.
    if (fs::is_directory(folder))
        for (const auto& entry : fs::directory_iterator(folder))
            if (entry.is_regular_file() &&
                fnmatch(pattern.filename().c_str(), entry.path().filename().c_str(), 0) == 0)
                files.push_back((pattern.parent_path() / entry.path().filename()).generic_string());
    // Directory order is unspecified; sorting keeps the order of the sound tests the same from run
    // to run.
    std::sort(files.begin(), files.end());
    return files;
}

std::vector<synth::SoundRow> SoundRows()
{
    // This also runs while tests are registered, when an exception would end the run before the
    // other tests had a chance.
    try {
        return synth::ReadSoundManifest(SourceDir() + SoundManifest);
    } catch (const std::exception&) {
        return {}; // SoundManifestIsWellFormed names the fault
    }
}

TEST(Catalogue, SoundManifestIsWellFormed)
{
    EXPECT_NO_THROW(synth::ReadSoundManifest(SourceDir() + SoundManifest));
}

// The sounds the players open, each on the players that open it.
TEST(Catalogue, SoundManifestListsEverySoundWithItsPlayers)
{
    const std::vector<std::pair<std::string, std::string>> played{
        {"sound/applause.wav", "GameForm.MediaPlayer2"},   {"sound/cartoon.wav", "GameForm.MediaPlayer2"},
        {"sound/household.wav", "GameForm.MediaPlayer1"},  {"sound/fanfare.wav", "EndGameForm.MediaPlayer1"},
        {"sound/horror.wav", "EndGameForm.MediaPlayer1"},
        {"sound/Korvo_-_Flowers_for_the_Loved.mp3", "MainForm.MediaPlayer1"},
    };
    const std::vector<synth::SoundRow> rows = SoundRows();
    for (const auto& [file, player] : played) {
        const auto row = std::find_if(rows.begin(), rows.end(), [&](const synth::SoundRow& r) { return r.file == file; });
        // Must be an ASSERT, since the next checks dereference the row.
        ASSERT_NE(row, rows.end()) << file;
        EXPECT_EQ(row->players, std::vector<std::string>{player}) << file;
        EXPECT_EQ(row->check, file.ends_with(".mp3") ? "loop" : "effect") << file;
    }
}

// Builds one list from the disk and one from the tables and compares them sorted, so a stray file
// fails as well as a missing one. A file matched by two manifest rows is expected twice and fails
// too.
TEST(Catalogue, HasFiftySixPicturesTheirDoublesAndTheManifestsSoundsAndNothingElse)
{
    namespace fs = std::filesystem;
    const fs::path root = SourceDir() + "/assets";
    std::vector<std::string> onDisk;
    for (const auto& entry : fs::recursive_directory_iterator(root))
        if (entry.is_regular_file())
            onDisk.push_back(fs::relative(entry.path(), root).generic_string());
    std::vector<std::string> expected;
    for (const auto& list : {RunTimePictures(), Doubled(RunTimePictures())})
        for (const PictureEntry& e : list)
            expected.push_back(e.name);
    for (const synth::SoundRow& row : SoundRows()) {
        const std::vector<std::string> files = FilesOf(row);
        // A group that matches nothing adds nothing to the expected list, so the comparison below
        // could not notice it; hence this check.
        EXPECT_FALSE(files.empty()) << "nothing in assets/ matches " << row.file;
        expected.insert(expected.end(), files.begin(), files.end());
    }
    std::sort(onDisk.begin(), onDisk.end());
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(RunTimePictures().size(), 56u);
    EXPECT_EQ(onDisk, expected);
}

// The embedded counterpart of RunTimePicture: the same two checks, on bytes found by key instead
// of by path.
class BuiltinEntry : public ::testing::TestWithParam<PictureEntry> {};

TEST_P(BuiltinEntry, IsEmbeddedInItsFormatAndSize)
{
    const PictureEntry& e = GetParam();
    const auto data = BuiltinPictureData(e.name);
    ASSERT_FALSE(data.empty()) << e.name;
    CheckFormat(std::vector<unsigned char>(data.begin(), data.end()), e);
    CheckPicture(BuiltinPicture(e.name), e);
}

// The screens' pictures; each comes doubled as well.
std::vector<PictureEntry> ScreenPictures()
{
    return {
        {"menu-background.jpg", Format::JpegProgressive, 1024, 768, false},
        {"menu-journey-button.png", Format::Png, 150, 150, true},
        {"menu-encyclopedia-button.png", Format::Png, 150, 150, true},
        {"start-background.jpg", Format::JpegProgressive, 1024, 768, false},
        {"start-button.png", Format::Png, 150, 150, true},
        {"start-back-button.png", Format::PngInterlaced, 71, 71, true},
        {"game-background.jpg", Format::JpegProgressive, 1024, 768, false},
        {"game-clock.png", Format::Png, 105, 137, true},
        {"game-answer-a.png", Format::PngInterlaced, 265, 295, true},
        {"game-answer-b.png", Format::PngInterlaced, 265, 295, true},
        {"game-answer-c.png", Format::PngInterlaced, 265, 295, true},
        {"game-end-button.png", Format::Png, 72, 71, true},
        {"game-hero.png", Format::PngInterlaced, 67, 200, true},
        {"end-background.jpg", Format::JpegProgressive, 1024, 768, false},
        {"end-again-button.png", Format::Png, 150, 150, true},
        {"end-menu-button.png", Format::Png, 150, 150, true},
        {"ency-menu-background.jpg", Format::JpegProgressive, 1014, 733, false},
        {"ency-detail-background.jpg", Format::JpegBaseline, 1024, 738, false},
    };
}

// The window icons, drawn for each size of their own.
std::vector<PictureEntry> Icons()
{
    return {{"icon-16.png", Format::PngAny, 16, 16, true},
            {"icon-48.png", Format::PngAny, 48, 48, true},
            {"icon-256.png", Format::PngAny, 256, 256, true}};
}

INSTANTIATE_TEST_SUITE_P(Builtin, BuiltinEntry, ::testing::ValuesIn(ScreenPictures()));
INSTANTIATE_TEST_SUITE_P(BuiltinDoubled, BuiltinEntry, ::testing::ValuesIn(Doubled(ScreenPictures())));
// The icons are not passed through Doubled, as they have no double; a later test holds them to
// that.
INSTANTIATE_TEST_SUITE_P(BuiltinIcon, BuiltinEntry, ::testing::ValuesIn(Icons()));

// What the decoder is told by the header: the JPEG's frame kind, or the PNG's depth, colour
// type and interlacing.
std::vector<unsigned char> FormatFlags(const std::vector<unsigned char>& bytes)
{
    // A JPEG gives one byte and a PNG three, so a pair of mixed kinds never compares equal. A JPEG
    // with no frame marker found gives 255, the -1 cast to a byte.
    if (bytes.size() > 2 && bytes[0] == 0xFF && bytes[1] == 0xD8)
        return {static_cast<unsigned char>(JpegFrameMarker(bytes))};
    if (bytes.size() < 29)
        return {};
    // Index 28 is the highest read, hence the minimum of 29 bytes above.
    return {bytes[24], bytes[25], bytes[28]};
}

// The run-time tables accept either encoding for many pictures, so a progressive original with a
// baseline double would pass there; comparing the flags of the pair catches it. Existence is left
// to the parameterised tests.
TEST(Catalogue, EveryDoubleIsEncodedLikeItsOriginal)
{
    for (const PictureEntry& e : RunTimePictures()) {
        const std::string path = SourceDir() + "/assets/" + e.name;
        EXPECT_EQ(FormatFlags(ReadBytes(path)), FormatFlags(ReadBytes(SourceDir() + "/assets/" + AtScale(e.name, 2))))
            << e.name;
    }
    auto embedded = [](const std::string& name) {
        const auto data = BuiltinPictureData(name);
        return std::vector<unsigned char>(data.begin(), data.end());
    };
    for (const PictureEntry& e : ScreenPictures())
        EXPECT_EQ(FormatFlags(embedded(e.name)), FormatFlags(embedded(AtScale(e.name, 2)))) << e.name;
    for (const PictureEntry& e : Icons())
        EXPECT_TRUE(BuiltinPictureData(AtScale(e.name, 2)).empty()) << e.name;
}

// The geometry the screens rely on holds for the pictures at every scale they come in.
class AtEveryScale : public ::testing::TestWithParam<int> {};

TEST_P(AtEveryScale, RoundButtonsAreFullyTransparentOutsideTheirDisc)
{
    const int s = GetParam();
    // The point 3,3 lies inside the square but outside the disc: in a button 71 pixels wide its
    // centre is about 45 pixels from the middle, against a radius of 35.5.
    for (const char* name : {"menu-journey-button.png", "menu-encyclopedia-button.png", "start-button.png",
                             "start-back-button.png", "game-end-button.png", "end-again-button.png",
                             "end-menu-button.png"}) {
        const QImage b = BuiltinPicture(AtScale(name, s));
        for (QPoint corner : {QPoint(0, 0), QPoint(b.width() - 1, 0), QPoint(0, b.height() - 1),
                              QPoint(b.width() - 1, b.height() - 1), QPoint(3 * s, 3 * s)})
            EXPECT_EQ(qAlpha(b.pixel(corner)), 0) << name;
        EXPECT_EQ(qAlpha(b.pixel(b.width() / 2, b.height() / 2)), 255) << name;
    }
}

// A painted button differs clearly from the water around it.
double MeanDifference(const QImage& picture, QRect inside, int ring)
{
    // Averages each channel over a rectangle, or with outer set over the frame that remains once
    // the inside is left out. At least one pixel must remain, or the division is by zero, and the
    // rectangle must lie within the picture.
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
    // Growing the rectangle by the ring and skipping its inside leaves a frame of that width. The
    // result adds three channel differences, so it runs from 0 to 765.
    const auto out = mean(inside.adjusted(-ring, -ring, ring, ring), true);
    return std::abs(in[0] - out[0]) + std::abs(in[1] - out[1]) + std::abs(in[2] - out[2]);
}

// Strong red alone is not enough: 200, 60, 60 counts, while the orange 200, 120, 60 does not.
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

TEST_P(AtEveryScale, EncyclopediaMenuPaintsAButtonUnderEveryHotSpot)
{
    const int s = GetParam();
    const QImage menu = BuiltinPicture(AtScale("ency-menu-background.jpg", s));
    // Hot spots in the screen's coordinates at scale 1; they have to follow any move of the
    // buttons in the layout.
    const QRect spots[] = {{536, 128, 201, 73}, {776, 128, 193, 73}, {536, 224, 201, 73}, {776, 224, 193, 73},
                           {536, 320, 201, 73}, {776, 320, 193, 73}, {536, 416, 201, 73}, {776, 416, 193, 73},
                           {536, 512, 201, 73}, {768, 512, 201, 73}};
    auto scaled = [s](QRect r) { return QRect(r.x() * s, r.y() * s, r.width() * s, r.height() * s); };
    for (const QRect& spot : spots) {
        // The picture's origin is one pixel right of and below the screen's, so 536 becomes 535,
        // and 1070 in the doubled picture. The shift comes before the scaling, or it would be half
        // as large there.
        const QRect onPicture = scaled(spot.translated(-1, -1));
        // The inset keeps the button's edge out of its own mean. At scale 1 a spot starting at 535
        // is averaged from 539 and its surroundings from 530, so the frame reaches five pixels
        // beyond the spot.
        EXPECT_GT(MeanDifference(menu, onPicture.adjusted(4 * s, 4 * s, -4 * s, -4 * s), 9 * s), 30)
            << spot.x() << "," << spot.y();
    }
    // The back button is sought by colour, not by contrast: more than a fifth of its 73 x 81
    // pixels, at least 1183 at scale 1, must be red.
    EXPECT_GT(RedShare(menu, scaled(QRect(896 - 1, 608 - 1, 73, 81))), 0.2);
}

TEST_P(AtEveryScale, EveryPageHasItsRedBackButtonUnderTheHotSpot)
{
    const int s = GetParam();
    // The embedded background takes index 0, so the index in a failure message equals the number
    // of the page's file.
    std::vector<QImage> pages = {BuiltinPicture(AtScale("ency-detail-background.jpg", s))};
    for (int n = 1; n <= 10; ++n)
        pages.push_back(ReadPictureFile(SourceDir() + "/assets/" +
                                        AtScale("image/encyklopedie/" + std::to_string(n) + ".jpg", s)));
    // The same one-pixel shift as in the menu: the hot spot at 904, 616 is at 903, 615 in the
    // picture.
    for (std::size_t i = 0; i < pages.size(); ++i)
        EXPECT_GT(RedShare(pages[i], QRect(903 * s, 615 * s, 73 * s, 73 * s)), 0.2) << "page " << i;
}

TEST_P(AtEveryScale, PathSegmentsLieUnderTheFiguresFeetAtEveryPlace)
{
    const int s = GetParam();
    // The colours of the painted path; their alpha is zero and is not read.
    const QRgb segments[] = {0xe63946, 0xf4a261, 0xffd166, 0x52b788, 0x2a9d8f, 0x7b5ea7};
    auto onSegment = [&](QRgb p) {
        // A tolerance on each channel is needed because the boards are JPEGs, whose colours shift
        // a little when decoded.
        for (QRgb c : segments)
            if (std::abs(qRed(p) - qRed(c)) < 40 && std::abs(qGreen(p) - qGreen(c)) < 40 &&
                std::abs(qBlue(p) - qBlue(c)) < 40)
                return true;
        return false;
    };
    for (const char* board : {"game-background.jpg", "start-background.jpg"}) {
        const QImage picture = BuiltinPicture(AtScale(board, s));
        // Both directions are tested on both boards, so moving a place in either table or
        // repainting one board shows here.
        for (const auto* table : {&ForwardPath, &BackwardPath})
            for (std::size_t place = 0; place < table->size(); ++place) {
                // The middle of the screen pixel under the feet of the 67 x 200 figure, mapped
                // into the board stretched over the 1012 x 710 element.
                const TPathPoint& at = (*table)[place];
                // Multiplying before dividing matters, as 1024 / 1012 alone is 1 in integers. For
                // X = 100 at scale 1 this is 132 * 1024 / 1012 = 133; at scale 2 it is 265 * 1024
                // / 1012 = 268, in a board twice as wide. The picture's own scale needs no further
                // factor, since s is already in the first term.
                const int x = (s * (at.X + 33 - 1) + s / 2) * 1024 / 1012;
                const int y = (s * (at.Y + 196 - 1) + s / 2) * 768 / 710;
                EXPECT_TRUE(onSegment(picture.pixel(x, y))) << board << " place " << place + 1;
            }
    }
}

// The figure's soles lie on the bottom row the tables place on the path, and his shoes (one
// flat, one pushing off heel-up) are centred on the column they place there.
TEST_P(AtEveryScale, TheFigureStandsOnItsSolesAtTheFootPoint)
{
    const int s = GetParam();
    for (const std::string name : {"image/hero-right.png", "image/hero-left.png"}) {
        const QImage figure = ReadPictureFile(SourceDir() + "/assets/" + AtScale(name, s));
        // Rows are scanned downwards, so the last assignment holds the lowest row with a solid
        // pixel; faint edge pixels do not count.
        int lowest = -1;
        for (int y = 0; y < figure.height(); ++y)
            for (int x = 0; x < figure.width(); ++x)
                if (qAlpha(figure.pixel(x, y)) > 128)
                    lowest = y;
        // With 196 rows down to the soles the last row is 195, or 391 in the doubled figure, give
        // or take one pixel of the original.
        EXPECT_NEAR(lowest, s * 196 - 1, s) << name;
        // Starting beyond both ends lets the first solid pixel set left and right at once.
        int left = figure.width();
        int right = -1;
        // Only the lowest rows are searched, because arms or body may reach further to the sides
        // than the shoes.
        for (int y = lowest - 12 * s; y <= lowest; ++y)
            for (int x = 0; x < figure.width(); ++x)
                if (qAlpha(figure.pixel(x, y)) > 128) {
                    left = std::min(left, x);
                    right = std::max(right, x);
                }
        // The extra 1 counts the right pixel's full width: solid columns 20 to 45 have their
        // centre at 66 / 2 = 33.
        EXPECT_NEAR((left + right + 1) / 2.0, s * 33.0, s * 3.0) << name;
    }
}

INSTANTIATE_TEST_SUITE_P(Catalogue, AtEveryScale, ::testing::Values(1, 2),
                         [](const auto& info) { return "x" + std::to_string(info.param); });

// The limits are in seconds and inclusive.
struct SoundEntry {
    std::string file;
    double shortest;
    double longest;
};

void PrintTo(const SoundEntry& e, std::ostream* os)
{
    *os << e.file;
}

// A group's limits apply to each of its files separately, not to their total length.
std::vector<SoundEntry> SoundEntries()
{
    std::vector<SoundEntry> list;
    for (const synth::SoundRow& row : SoundRows())
        for (const std::string& file : FilesOf(row))
            list.push_back({file, row.shortest, row.longest});
    return list;
}

class Sound : public ::testing::TestWithParam<SoundEntry> {};

TEST_P(Sound, DecodesToItsLengthAndIsNotSilent)
{
    const SoundEntry& e = GetParam();
    const std::string path = SourceDir() + "/assets/" + e.file;
    ASSERT_TRUE(std::filesystem::exists(path)) << path;
    const auto bytes = ReadBytes(path);
    // A plain WAV header is 44 bytes, so more than that means there is sound data; it also covers
    // the offsets read below.
    ASSERT_GT(bytes.size(), 44u);
    if (e.file.ends_with(".wav")) {
        EXPECT_EQ(std::string(bytes.begin(), bytes.begin() + 4), "RIFF");
        EXPECT_EQ(std::string(bytes.begin() + 8, bytes.begin() + 12), "WAVE");
        // The format tag is little-endian and sits at 20 when the format chunk comes first: 12
        // bytes of RIFF header and 8 of chunk header.
        EXPECT_EQ(bytes[20] | bytes[21] << 8, 1) << "PCM";
    } else if (e.file.ends_with(".mp3")) {
        // An MP3 may start with a tag or directly with a frame, whose first eleven bits are all
        // set.
        const bool id3 = std::string(bytes.begin(), bytes.begin() + 3) == "ID3";
        EXPECT_TRUE(id3 || (bytes[0] == 0xFF && (bytes[1] & 0xE0) == 0xE0));
    }
    // Has to be set before SDL starts, so that SDL leaves the test program's signal handlers
    // alone.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_AUDIO), 0) << SDL_GetError();
    // The mixer converts what it loads to the format opened here. The arithmetic below relies on
    // it: 16-bit samples, two channels, 44100 frames a second, whatever the file itself holds.
    ASSERT_EQ(Mix_OpenAudio(44100, AUDIO_S16SYS, 2, 1024), 0) << Mix_GetError();
    Mix_Init(MIX_INIT_MP3 | MIX_INIT_OGG);
    Mix_Chunk* chunk = Mix_LoadWAV(path.c_str());
    ASSERT_NE(chunk, nullptr) << Mix_GetError();
    const auto* samples = reinterpret_cast<const Sint16*>(chunk->abuf);
    // The length is in bytes, so this counts samples of both channels together. One second is
    // 176400 bytes, 88200 samples, and after the division by two channels below, 1.0.
    const std::size_t count = chunk->alen / 2;
    double sum = 0;
    for (std::size_t i = 0; i < count; ++i)
        sum += double(samples[i]) * samples[i];
    // Loudness relative to full scale: the limit of -40 dB is a hundredth of it, an average level
    // of about 328 out of 32768.
    const double rmsDb = 20 * std::log10(std::sqrt(sum / count) / 32768.0);
    const double seconds = count / 2.0 / 44100.0;
    // The samples point into the chunk, so both results are worked out before it is freed. Then
    // the mixer and SDL are shut down in reverse order of opening, and the next sound starts
    // afresh.
    Mix_FreeChunk(chunk);
    Mix_CloseAudio();
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    EXPECT_GT(rmsDb, -40) << e.file;
    // Played through the mixer, so a decoder's padding would show here as extra length.
    EXPECT_GE(seconds, e.shortest) << e.file;
    EXPECT_LE(seconds, e.longest) << e.file;
}

INSTANTIATE_TEST_SUITE_P(Catalogue, Sound, ::testing::ValuesIn(SoundEntries()));

} // namespace

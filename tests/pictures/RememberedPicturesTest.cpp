/*
 * Checks which picture an element shows after RememberedPictures loads a file again that has
 * stayed, changed, vanished or been damaged. Each test writes a JPEG into a temporary folder,
 * loads it into an element, alters the element or the file, and loads once more. QImage cache keys
 * tell a picture handed back from one decoded anew, since copies share a key and a new decoding
 * gets its own.
 */
#include "pictures/LoadPictureFile.h"
#include "pictures/RememberedPictures.h"
#include "toolkit/Image.h"

#include "PictureWriters.h"

#include <QTemporaryDir>

#include <filesystem>
#include <functional>
#include <thread>

#include <gtest/gtest.h>

namespace {

QImage Flat(QRgb colour)
{
    QImage picture(16, 8, QImage::Format_RGB32);
    picture.fill(colour);
    return picture;
}

// An empty result means that nothing was thrown, so callers must rule it out where they expect a
// failure.
std::string ErrorOf(const std::function<void()>& load)
{
    try {
        load();
    } catch (const std::exception& error) {
        return error.what();
    }
    return "";
}

// The order of the members matters: `element` is given `parent`, and `path` is built from
// `folder`, so each is declared after what it uses.
struct Remembered : ::testing::Test {
    QTemporaryDir folder;
    QWidget parent;
    tk::TImage element{&parent};
    RememberedPictures remembered;
    const std::string path = folder.filePath("end-ko.jpg").toStdString();

    void Write(QRgb colour) { WriteFile(path, WriteJpeg(Flat(colour))); }
};

TEST_F(Remembered, AFileThatStaysAsItWasIsNotDecodedAgain)
{
    Write(0xff0000ff);
    remembered.Load(element, path);
    const qint64 first = element.Picture().cacheKey();
    // Another picture is put in between, so that a second Load that did nothing would fail the
    // test.
    element.SetPicture(Flat(0xff00ff00));
    remembered.Load(element, path);
    EXPECT_EQ(element.Picture().cacheKey(), first);
}

// Stretched, the picture is kept only as scaled to its element: handed back as it is to an element
// of the same size, read again and scaled from itself for another.
TEST_F(Remembered, AStretchedPictureIsKeptAsScaledToItsElement)
{
    QImage gradient(32, 16, QImage::Format_RGB32);
    for (int y = 0; y < 16; ++y)
        for (int x = 0; x < 32; ++x)
            gradient.setPixel(x, y, qRgb(8 * x, 16 * y, 100));
    WriteFile(path, WriteJpeg(gradient));
    // The full 32 x 16 picture as decoded, the reference for the second size below.
    const QImage read = ReadPictureFile(path);
    element.SetStretch(true);
    element.SetBounds({0, 0, 6, 4});

    remembered.Load(element, path);
    EXPECT_EQ(element.Picture().size(), QSize(6, 4));
    const qint64 scaled = element.Picture().cacheKey();
    element.SetPicture(Flat(0xff00ff00));
    remembered.Load(element, path);
    EXPECT_EQ(element.ShownPicture().cacheKey(), scaled);

    element.SetBounds({0, 0, 12, 6});
    remembered.Load(element, path);
    // Scaled from the full picture; enlarging the 6 x 4 one would give other pixels.
    EXPECT_EQ(element.ShownPicture(), read.scaled(12, 6, Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
}

TEST_F(Remembered, AChangedFileIsReadAfresh)
{
    Write(0xff0000ff);
    remembered.Load(element, path);
    // The same size, so only the times and the content tell.
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
    Write(0xffff0000);
    remembered.Load(element, path);
    // Thresholds and not exact values, because JPEG is lossy.
    EXPECT_GT(qRed(element.Picture().pixel(4, 4)), 200);
    EXPECT_LT(qBlue(element.Picture().pixel(4, 4)), 50);
}

// Missing or damaged, the file fails as LoadPictureFile fails, and the element keeps its picture.
TEST_F(Remembered, AMissingOrDamagedFileFailsWithTheLoadersOwnError)
{
    const std::vector<std::pair<const char*, std::function<void()>>> damage = {
        {"missing", [&] { std::filesystem::remove(path); }},
        {"truncated", [&] {
             Bytes bytes = WriteJpeg(Flat(0xffff0000));
             bytes.resize(bytes.size() / 3);
             WriteFile(path, bytes);
         }},
        {"a folder", [&] {
             std::filesystem::remove(path);
             std::filesystem::create_directory(path);
         }},
    };
    for (const auto& [name, make] : damage) {
        // Clears what the last round left, be it a file or a folder, before an intact file is
        // written and remembered.
        std::filesystem::remove_all(path);
        Write(0xff0000ff);
        remembered.Load(element, path);
        const qint64 shown = element.Picture().cacheKey();
        make();
        tk::TImage fresh(&parent);
        // The expected text comes from the plain loader on an element of its own, for the same
        // damaged path.
        const std::string expected = ErrorOf([&] { LoadPictureFile(fresh, path); });
        // Without this, two loads that both succeeded would compare as equal.
        ASSERT_NE(expected, "") << name;
        EXPECT_EQ(ErrorOf([&] { remembered.Load(element, path); }), expected) << name;
        EXPECT_EQ(element.Picture().cacheKey(), shown) << name;
    }
}

} // namespace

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

std::string ErrorOf(const std::function<void()>& load)
{
    try {
        load();
    } catch (const std::exception& error) {
        return error.what();
    }
    return "";
}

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
    element.SetPicture(Flat(0xff00ff00));
    remembered.Load(element, path);
    EXPECT_EQ(element.Picture().cacheKey(), first);
}

TEST_F(Remembered, AChangedFileIsReadAfresh)
{
    Write(0xff0000ff);
    remembered.Load(element, path);
    // The same size, so only the times and the content tell.
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
    Write(0xffff0000);
    remembered.Load(element, path);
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
        std::filesystem::remove_all(path);
        Write(0xff0000ff);
        remembered.Load(element, path);
        const qint64 shown = element.Picture().cacheKey();
        make();
        tk::TImage fresh(&parent);
        const std::string expected = ErrorOf([&] { LoadPictureFile(fresh, path); });
        ASSERT_NE(expected, "") << name;
        EXPECT_EQ(ErrorOf([&] { remembered.Load(element, path); }), expected) << name;
        EXPECT_EQ(element.Picture().cacheKey(), shown) << name;
    }
}

} // namespace

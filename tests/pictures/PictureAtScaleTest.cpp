/*
 * Checks how pictures are chosen for a display scale: above 1 a file marked @2x may stand in for
 * the plain one, with a device pixel ratio of 2 so that it covers the same area. The plain file
 * alone decides whether a load succeeds and what its error says; an unusable @2x file is passed
 * over. The two files differ in size, so the returned picture tells which one was read. Further
 * tests load several pictures at once with a small thread pool and look at the built-in pictures.
 */
#include "pictures/BuiltinPictures.h"
#include "pictures/LoadPictureFile.h"
#include "pictures/LoadPictureFiles.h"
#include "pictures/PictureAtScale.h"
#include "pictures/PictureDecoders.h"
#include "toolkit/Image.h"
#include "toolkit/Panel.h"

#include "PictureWriters.h"

#include <QTemporaryDir>

#include <QThreadPool>

#include <chrono>
#include <cstdio>
#include <functional>
#include <future>

#include <gtest/gtest.h>

namespace {

QImage Flat(int width, int height, QRgb colour)
{
    QImage picture(width, height, QImage::Format_RGB32);
    picture.fill(colour);
    return picture;
}

// The error text of reading, or "" when it reads.
std::string ErrorOf(const std::function<void()>& read)
{
    try {
        read();
    } catch (const std::exception& error) {
        return error.what();
    }
    return "";
}

struct PictureAtScale : ::testing::Test {
    QTemporaryDir folder;
    // Gives full paths, so these tests need no change of the working folder.
    std::string Path(const char* name) const { return folder.filePath(name).toStdString(); }
    void Write(const char* name, const Bytes& bytes) const { WriteFile(Path(name), bytes); }
};

TEST(TwiceName, PutsTheMarkBeforeTheFileNamesExtension)
{
    EXPECT_EQ(TwiceName("image/hra/1A.png"), "image/hra/1A@2x.png");
    EXPECT_EQ(TwiceName("image/hra/end-ok.jpg"), "image/hra/end-ok@2x.jpg");
    // The dot belongs to the folder, so the name has no extension and the mark goes to the end.
    EXPECT_EQ(TwiceName("image.d/page"), "image.d/page@2x");
    EXPECT_EQ(TwiceName("menu-background.jpg"), "menu-background@2x.jpg");
}

TEST_F(PictureAtScale, AboveScaleOneTheTwiceFileServesAtHalfItsPixelSize)
{
    Write("1A.png", WritePng(Flat(4, 3, 0xff0000ff)));
    Write("1A@2x.png", WritePng(Flat(8, 6, 0xff00ff00)));
    // The scale of 1.5 does not resize anything: the 8 × 6 pixels come back whole, and halved by
    // the ratio of 2 they give the 4 × 3 of the plain file.
    const QImage twice = ReadPictureFileAt(Path("1A.png"), 1.5);
    EXPECT_EQ(twice.size(), QSize(8, 6));
    EXPECT_EQ(twice.devicePixelRatio(), 2.0);
    EXPECT_EQ(twice.deviceIndependentSize(), QSizeF(4, 3));
    EXPECT_EQ(twice.pixel(0, 0), 0xff00ff00u);

    for (double scale : {0.75, 1.0}) {
        const QImage once = ReadPictureFileAt(Path("1A.png"), scale);
        EXPECT_EQ(once.size(), QSize(4, 3)) << scale;
        EXPECT_EQ(once.devicePixelRatio(), 1.0) << scale;
    }
}

// The 2× file never makes a load succeed or fail, nor changes what its error says.
TEST_F(PictureAtScale, TheOnceFileAloneDecidesSuccessAndTheErrorText)
{
    const Bytes good = WritePng(Flat(4, 3, 0xff0000ff));
    const Bytes twice = WritePng(Flat(8, 6, 0xff00ff00));
    Bytes truncated = good;
    truncated.resize(good.size() / 2);
    const std::vector<std::pair<const char*, std::function<void()>>> onceCases = {
        {"missing", [] {}},
        {"truncated", [&] { Write("1A.png", truncated); }},
        {"not a PNG", [&] { Write("1A.png", Bytes{'G', 'I', 'F', '8'}); }},
    };
    for (const auto& [name, makeOnce] : onceCases) {
        // Clears what the previous case left; remove does not mind a missing file.
        std::filesystem::remove(Path("1A.png"));
        std::filesystem::remove(Path("1A@2x.png"));
        makeOnce();
        // Has to run before the @2x file is written, as it records the error of the plain file by
        // itself.
        const std::string alone = ErrorOf([&] { ReadPictureFile(Path("1A.png")); });
        ASSERT_NE(alone, "") << name;
        Write("1A@2x.png", twice);
        EXPECT_EQ(ErrorOf([&] { ReadPictureFileAt(Path("1A.png"), 2.0); }), alone) << name;
    }
}

TEST_F(PictureAtScale, AMissingDamagedOrMisfitTwiceFileFallsBackToTheOnceFile)
{
    Write("1A.png", WritePng(Flat(4, 3, 0xff0000ff)));
    const Bytes twice = WritePng(Flat(8, 6, 0xff00ff00));
    Bytes truncated = twice;
    truncated.resize(twice.size() / 2);
    // A 9 × 6 picture reads well but is not twice 4 × 3, which would be 8 × 6, so it must not be
    // used.
    const std::vector<std::pair<const char*, std::function<void()>>> twiceCases = {
        {"missing", [] {}},
        {"truncated", [&] { Write("1A@2x.png", truncated); }},
        {"not a PNG", [&] { Write("1A@2x.png", Bytes{'G', 'I', 'F', '8'}); }},
        {"not twice the size", [&] { Write("1A@2x.png", WritePng(Flat(9, 6, 0xff00ff00))); }},
        {"a folder", [&] { std::filesystem::create_directory(Path("1A@2x.png")); }},
    };
    for (const auto& [name, makeTwice] : twiceCases) {
        // Takes a file, a folder or nothing at all, so the cases can follow in any order.
        std::filesystem::remove_all(Path("1A@2x.png"));
        makeTwice();
        QImage picture;
        EXPECT_EQ(ErrorOf([&] { picture = ReadPictureFileAt(Path("1A.png"), 2.0); }), "") << name;
        EXPECT_EQ(picture.size(), QSize(4, 3)) << name;
        EXPECT_EQ(picture.devicePixelRatio(), 1.0) << name;
    }
}

// Qt converts large pictures on its thread pool and waits for it; with as few threads as a
// two-core computer has, the 2× files read beside the 1× files must not wait for a pool that
// is busy waiting for them.
TEST_F(PictureAtScale, PicturesLoadedSideBySideAtScaleTwoFinishWithAPoolOfTwoThreads)
{
    QThreadPool* pool = QThreadPool::globalInstance();
    // The pool is shared by the whole process, so its size is put back after the loads.
    const int threads = pool->maxThreadCount();
    pool->setMaxThreadCount(2);
    const char* names[] = {"1A.png", "1B.png", "1C.png"};
    const char* twiceNames[] = {"1A@2x.png", "1B@2x.png", "1C@2x.png"};
    for (int i = 0; i < 3; ++i) {
        Write(names[i], WritePng(DetailedPicture(300, 300, true)));
        Write(twiceNames[i], WritePng(DetailedPicture(600, 600, true)));
    }
    tk::TPanel scene(nullptr);
    scene.setGeometry(0, 0, 2000, 800);
    // A panel of 2000 × 800 for a scene of 1000 × 400 is scale 2, which makes the loads look for
    // the @2x files.
    scene.SetSceneScale(QSize(1000, 400), 2.0);
    std::vector<tk::TImage*> elements;
    for (int i = 0; i < 3; ++i) {
        elements.push_back(new tk::TImage(&scene));
        elements.back()->SetBounds(QRect(i * 300, 0, 300, 300));
    }
    const PictureLoad loads[] = {{*elements[0], Path(names[0])}, {*elements[1], Path(names[1])},
                                 {*elements[2], Path(names[2])}};
    PictureDecoders decoders;
    // Runs on a thread of its own so that this one can watch the time.
    std::future<void> loading = std::async(std::launch::async, [&] { LoadPictureFiles(decoders, loads); });
    if (loading.wait_for(std::chrono::seconds(30)) != std::future_status::ready) {
        std::fprintf(stderr, "the loads hang\n");
        // A future from std::async waits for its task when destroyed, so an ordinary failure would
        // hang here as well; _Exit ends the process without running destructors.
        std::_Exit(1);
    }
    // Rethrows here what the load threw, if anything.
    loading.get();
    pool->setMaxThreadCount(threads);
    // 600 pixels prove that the @2x file was used; falling back would give 300.
    for (const tk::TImage* element : elements)
        EXPECT_EQ(element->Picture().size(), QSize(600, 600));
}

TEST(BuiltinPictureAt, TakesTheBuiltInTwiceRenderingAboveScaleOne)
{
    const QImage once = BuiltinPictureAt("menu-background.jpg", 1.0);
    const QImage twice = BuiltinPictureAt("menu-background.jpg", 2.0);
    EXPECT_EQ(once.size(), QSize(1024, 768));
    EXPECT_EQ(twice.size(), QSize(2048, 1536));
    EXPECT_EQ(twice.deviceIndependentSize(), QSizeF(1024, 768));
    // The icons have no 2× rendering: their sizes are their own.
    EXPECT_EQ(BuiltinPictureAt("icon-32.png", 2.0).size(), QSize(32, 32));
}

} // namespace

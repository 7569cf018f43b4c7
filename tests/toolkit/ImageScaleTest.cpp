// Picture elements in a scene drawn at a scale: pictures at the device's resolution, and a
// stretched picture that can be read again keeping only what it paints.
#include "toolkit/Form.h"
#include "toolkit/Image.h"
#include "toolkit/Panel.h"

#include <QImage>

#include <gtest/gtest.h>

#include <stdexcept>
#include <vector>

namespace {

// A picture of distinct pixels, so any resampling shows.
QImage Checker(int width, int height)
{
    QImage picture(width, height, QImage::Format_RGB32);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            picture.setPixel(x, y, (x + y) % 2 ? 0xffffffff : qRgb(x * 16, y * 16, 128));
    return picture;
}

struct SceneAtTwo : ::testing::Test {
    tk::TPanel root{nullptr};
    tk::TImage* element = new tk::TImage(&root);

    SceneAtTwo()
    {
        root.setGeometry(0, 0, 40, 40);
        root.SetSceneScale(QSize(20, 20), 2.0);
        element->SetBounds(QRect(2, 3, 4, 4));
    }

    QImage Render()
    {
        QImage screen(root.size(), QImage::Format_RGB32);
        root.render(&screen);
        return screen;
    }
};

TEST_F(SceneAtTwo, ElementsLieAtTheirBoundsTimesTheScale)
{
    EXPECT_EQ(element->geometry(), QRect(4, 6, 8, 8));
    EXPECT_EQ(element->Bounds(), QRect(2, 3, 4, 4));
    root.SetSceneScale(QSize(20, 20), 1.5);
    EXPECT_EQ(element->geometry(), QRect(3, 5, 6, 6)); // 4.5 rounds to 5, and 10.5 to 11
    EXPECT_EQ(element->Bounds(), QRect(2, 3, 4, 4));
}

// The scale is handed down, not looked up: a control made inside the scene has it from the
// start, and a page moved into another scene takes that one's, with everything on it.
TEST_F(SceneAtTwo, AControlMadeInsideOrMovedIntoASceneTakesItsScale)
{
    auto* inner = new tk::TPanel(element);
    inner->SetBounds(QRect(1, 1, 2, 2));
    EXPECT_EQ(inner->SceneScale(), 2.0);
    EXPECT_EQ(inner->geometry(), QRect(2, 2, 4, 4));

    tk::TPanel other(nullptr);
    other.setGeometry(0, 0, 30, 30);
    other.SetSceneScale(QSize(20, 20), 1.5);
    tk::TForm page;
    auto* onPage = new tk::TPanel(&page);
    onPage->SetBounds(QRect(2, 2, 4, 4));
    page.SetParent(&root);
    EXPECT_EQ(onPage->SceneScale(), 2.0);
    EXPECT_EQ(onPage->geometry(), QRect(4, 4, 8, 8));
    page.SetParent(&other);
    EXPECT_EQ(page.SceneScale(), 1.5);
    EXPECT_EQ(onPage->SceneScale(), 1.5);
    EXPECT_EQ(onPage->geometry(), QRect(3, 3, 6, 6));
}

TEST_F(SceneAtTwo, ATwiceRenderingIsDrawnOnePixelToOneWithoutResampling)
{
    QImage twice = Checker(8, 8);
    twice.setDevicePixelRatio(2.0);
    element->SetPicture(twice);
    const QImage screen = Render();
    for (int y = 0; y < 8; ++y)
        for (int x = 0; x < 8; ++x)
            ASSERT_EQ(screen.pixel(4 + x, 6 + y), twice.pixel(x, y)) << x << "," << y;
}

TEST_F(SceneAtTwo, AOnceRenderingIsScaledUpToCoverTheSameArea)
{
    element->SetPicture(Checker(4, 4));
    const QImage screen = Render();
    EXPECT_NE(screen.pixel(11, 13), root.palette().window().color().rgb());
    EXPECT_EQ(screen.pixel(12, 6), tk::clBtnFace.rgb()); // just right of the picture
}

// Made much smaller, the picture is scaled once and only the scaled copy is kept.
TEST_F(SceneAtTwo, AStretchedPictureThatCanBeReadAgainKeepsOnlyWhatItPaints)
{
    int reads = 0;
    bool failing = false;
    const auto source = [&](double deviceScale) {
        ++reads;
        EXPECT_EQ(deviceScale, 2.0);
        if (failing)
            throw std::runtime_error("gone");
        return Checker(32, 32);
    };
    element->SetStretch(true);
    element->SetPicture(Checker(32, 32), source);
    Render();
    EXPECT_EQ(element->Picture().size(), QSize(8, 8));
    EXPECT_EQ(reads, 0);

    // Without Stretch it needs the picture at its natural size again.
    element->SetStretch(false);
    EXPECT_EQ(reads, 1);
    EXPECT_EQ(element->Picture().size(), QSize(32, 32));
    EXPECT_EQ(Render().pixel(4, 6), Checker(32, 32).pixel(0, 0));

    // A new size scales the picture read again, not the scaled copy.
    element->SetStretch(true);
    Render();
    element->SetBounds(QRect(2, 3, 8, 6));
    Render();
    EXPECT_EQ(reads, 2);
    EXPECT_EQ(element->Picture().size(), QSize(16, 12));

    // When the picture can no longer be read, the element scales what it has.
    failing = true;
    element->SetBounds(QRect(2, 3, 6, 6));
    const QImage screen = Render();
    EXPECT_EQ(element->Picture().size(), QSize(12, 12));
    EXPECT_NE(screen.pixel(15, 17), tk::clBtnFace.rgb());
}

// Near its own size too, the picture is scaled once; the scaled copy is all that is kept, and a
// repaint of part of the element copies from it without reading the file again.
TEST_F(SceneAtTwo, AStretchedPictureNearItsSizeKeepsOnlyItsScaledCopy)
{
    QImage picture(9, 8, QImage::Format_RGB32);
    picture.fill(0xff336699);
    int reads = 0;
    element->SetStretch(true);
    element->SetPicture(picture, [&](double) {
        ++reads;
        return picture;
    });
    Render();
    EXPECT_EQ(element->Picture().size(), QSize(8, 8));
    EXPECT_NE(element->Picture().cacheKey(), picture.cacheKey());
    element->update(QRect(1, 1, 3, 3));
    const QImage screen = Render();
    EXPECT_EQ(reads, 0);
    EXPECT_EQ(screen.pixel(4, 6), 0xff336699u);
    EXPECT_EQ(screen.pixel(11, 13), 0xff336699u);
    EXPECT_EQ(screen.pixel(12, 13), tk::clBtnFace.rgb());
}

// A scale that asks for the other rendering reads it when the element next paints: out of sight,
// nothing is read, however often the scale changes meanwhile.
TEST_F(SceneAtTwo, AnotherScaleReadsTheOtherRenderingOnlyWhenTheElementShows)
{
    std::vector<double> reads;
    const auto source = [&](double deviceScale) {
        reads.push_back(deviceScale);
        QImage picture = Checker(deviceScale > 1.0 ? 8 : 4, deviceScale > 1.0 ? 8 : 4);
        picture.setDevicePixelRatio(deviceScale > 1.0 ? 2.0 : 1.0);
        return picture;
    };
    element->SetPicture(source(1.0), source);
    reads.clear();
    element->hide();
    root.SetSceneScale(QSize(20, 20), 1.0);
    root.SetSceneScale(QSize(20, 20), 2.0);
    root.SetSceneScale(QSize(20, 20), 1.5);
    Render();
    EXPECT_TRUE(reads.empty());
    element->show();
    Render();
    EXPECT_EQ(reads, std::vector<double>{1.5});
    EXPECT_EQ(element->Picture().devicePixelRatio(), 2.0);
}

TEST_F(SceneAtTwo, APictureGivenWithoutASourceIsKeptAsGiven)
{
    element->SetStretch(true);
    const QImage picture = Checker(4, 4);
    element->SetPicture(picture);
    Render();
    EXPECT_EQ(element->Picture().cacheKey(), picture.cacheKey());
}

} // namespace

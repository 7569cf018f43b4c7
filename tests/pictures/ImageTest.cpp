/*
 * Tests the picture element by rendering its parent into an image and by sending it mouse events
 * directly, with no window shown. The drawing tests read pixels in the element's own coordinates
 * and use the parent's red ground to tell where nothing was painted. They cover natural size,
 * stretching, transparency and partial repaints, including changes made after a first rendering.
 * The mouse tests replay event lists and count the clicks, and check that exceptions from handlers
 * end up in the error report.
 */
#include "toolkit/Image.h"

#include "support/RecordingErrorReport.h"
#include "toolkit/Exceptions.h"

#include <QApplication>
#include <QMouseEvent>
#include <QPainter>

#include <gtest/gtest.h>

namespace {

constexpr QRgb Ground = 0xffff0000; // what lies beneath every element here

// An element on a red parent, rendered as the screen would show it.
struct ImageFixture : ::testing::Test {
    QWidget parent;
    // Owned by the parent widget, which deletes it; the fixture must not.
    tk::TImage* element = new tk::TImage(&parent);

    ImageFixture()
    {
        parent.resize(30, 20);
        // Without this the parent would leave its background unpainted and the palette colour set
        // below would not show.
        parent.setAutoFillBackground(true);
        QPalette palette = parent.palette();
        palette.setColor(QPalette::Window, QColor::fromRgb(Ground));
        parent.setPalette(palette);
        // Leaves a margin on all sides within the 30 x 20 parent, so a test can look just outside
        // the element.
        element->SetBounds({5, 4, 10, 8});
    }

    QImage Screen()
    {
        QImage screen(parent.size(), QImage::Format_RGB32);
        // Black differs from the ground, so a pixel the parent failed to paint cannot pass for
        // red.
        screen.fill(Qt::black);
        parent.render(&screen);
        return screen;
    }

    // The rendered pixel at the element's own coordinates.
    QRgb At(const QImage& screen, int x, int y) const { return screen.pixel(element->x() + x, element->y() + y); }
};

QImage Flat(int width, int height, QRgb colour, QImage::Format format = QImage::Format_RGB32)
{
    QImage picture(width, height, format);
    picture.fill(colour);
    return picture;
}

TEST_F(ImageFixture, WithoutAPictureItPaintsNothing)
{
    const QImage screen = Screen();
    for (int y = 0; y < screen.height(); ++y)
        for (int x = 0; x < screen.width(); ++x)
            ASSERT_EQ(screen.pixel(x, y), Ground) << x << "," << y;
}

TEST_F(ImageFixture, UnstretchedDrawsFromTheTopLeftCutAtTheEdges)
{
    // Two columns wider and three rows shorter than the 10 x 8 element, so one picture tests both
    // the cut and the gap.
    element->SetPicture(Flat(12, 5, 0xff0000ff));
    const QImage screen = Screen();
    EXPECT_EQ(At(screen, 0, 0), 0xff0000ffu);
    EXPECT_EQ(At(screen, 9, 4), 0xff0000ffu);
    // Below the picture the parent shows through; beyond the element's edge the picture is cut.
    EXPECT_EQ(At(screen, 0, 5), Ground);
    EXPECT_EQ(At(screen, 10, 0), Ground);
    EXPECT_EQ(At(screen, -1, 0), Ground);
}

// A repaint of several parts of the element at once draws each part from its own place in the
// picture, and nothing between them.
TEST_F(ImageFixture, ARepaintOfSeveralPartsDrawsEachFromItsOwnPlace)
{
    QImage picture(10, 8, QImage::Format_RGB32);
    for (int y = 0; y < 8; ++y)
        for (int x = 0; x < 10; ++x)
            picture.setPixel(x, y, qRgb(20 * x, 30 * y, 200));
    // Every pixel has its own colour, as 20 * x reaches 180 and 30 * y reaches 210 without
    // overflowing a channel. A part drawn from the wrong place is therefore noticed.
    element->SetPicture(picture);
    QImage drawn(element->size(), QImage::Format_RGB32);
    drawn.fill(Qt::black);
    // The region's top-left lands at the offset given: there, the element's pixels keep their places.
    element->render(&drawn, QPoint(1, 1), QRegion(QRect(1, 1, 3, 2)) + QRegion(QRect(6, 5, 4, 3)));
    for (const QPoint p : {QPoint(1, 1), QPoint(3, 2), QPoint(6, 5), QPoint(9, 7)})
        EXPECT_EQ(drawn.pixel(p), picture.pixel(p)) << p.x() << "," << p.y();
    // These points lie outside both rectangles, which cover columns 1 to 3 of rows 1 and 2 and
    // columns 6 to 9 of rows 5 to 7. They keep the black fill, so drawing the bounding box of the
    // region would fail.
    for (const QPoint p : {QPoint(0, 0), QPoint(5, 3), QPoint(4, 1), QPoint(6, 4)})
        EXPECT_EQ(drawn.pixel(p), qRgb(0, 0, 0)) << p.x() << "," << p.y();
}

TEST_F(ImageFixture, AlphaShowsWhatLiesBeneathStretchedOrNot)
{
    QImage picture(2, 1, QImage::Format_ARGB32);
    picture.setPixel(0, 0, qRgba(0, 0, 255, 0));
    picture.setPixel(1, 0, qRgba(0, 0, 255, 128));
    const QImage premultiplied = picture.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    for (bool stretch : {false, true}) {
        element->SetStretch(stretch);
        element->SetPicture(premultiplied);
        const QImage screen = Screen();
        // Stretched, the two pixels share ten columns and may blend in the middle, so the
        // outermost column is read.
        const int half = stretch ? 9 : 1; // the right-hand pixel's far edge
        EXPECT_EQ(At(screen, 0, 0), Ground) << stretch;
        const QRgb blended = At(screen, half, 0);
        // With alpha 128 the red ground keeps 255 * 127 / 255 = 127 and the blue adds 128; the
        // tolerance of 2 absorbs rounding.
        EXPECT_NEAR(qRed(blended), 127, 2) << stretch;
        EXPECT_NEAR(qBlue(blended), 128, 2) << stretch;
    }
}

TEST_F(ImageFixture, StretchedFillsTheElementAndFollowsItsSize)
{
    QImage picture(2, 2, QImage::Format_RGB32);
    picture.setPixel(0, 0, 0xff000000);
    picture.setPixel(1, 0, 0xff00ff00);
    picture.setPixel(0, 1, 0xff0000ff);
    picture.setPixel(1, 1, 0xffffffff);
    element->SetStretch(true);
    element->SetPicture(picture);
    QImage screen = Screen();
    // Only the four corners are compared, because smooth scaling mixes the colours in between.
    EXPECT_EQ(At(screen, 0, 0), 0xff000000u);
    EXPECT_EQ(At(screen, 9, 0), 0xff00ff00u);
    EXPECT_EQ(At(screen, 0, 7), 0xff0000ffu);
    EXPECT_EQ(At(screen, 9, 7), 0xffffffffu);

    // A new size scales afresh rather than reusing the picture scaled for the old one.
    element->SetBounds({5, 4, 20, 12});
    screen = Screen();
    // This point lies outside the old 10 x 8 area, so it shows white only if the picture was
    // scaled to the new size.
    EXPECT_EQ(At(screen, 19, 11), 0xffffffffu);
    EXPECT_EQ(At(screen, 19, 0), 0xff00ff00u);

    // So does a new picture at the same size.
    element->SetPicture(Flat(3, 3, 0xff808080));
    EXPECT_EQ(At(Screen(), 19, 11), 0xff808080u);
}

TEST_F(ImageFixture, StretchOffAgainDrawsAtNaturalSize)
{
    element->SetStretch(true);
    element->SetPicture(Flat(2, 2, 0xff00ff00));
    // The result is not needed; rendering once while stretched makes sure that a scaled picture
    // has been used before stretching is turned off.
    Screen();
    element->SetStretch(false);
    const QImage screen = Screen();
    EXPECT_EQ(At(screen, 1, 1), 0xff00ff00u);
    // The natural picture covers 0 to 1 in both directions, so the ground must show from (2, 2)
    // on.
    EXPECT_EQ(At(screen, 2, 2), Ground);
}

TEST_F(ImageFixture, PicturesOfOtherFormatsAreMadePaintReadyOnce)
{
    element->SetPicture(Flat(2, 2, 0x80ff0000, QImage::Format_ARGB32));
    // The conversion happens when the picture is set, so painting need not repeat it. Pictures
    // with alpha become premultiplied, those without become RGB32.
    EXPECT_EQ(element->Picture().format(), QImage::Format_ARGB32_Premultiplied);
    element->SetPicture(Flat(2, 2, 0xff00ff00, QImage::Format_RGB888));
    EXPECT_EQ(element->Picture().format(), QImage::Format_RGB32);
    EXPECT_TRUE(element->HasPicture());
    // A null image is accepted and takes the picture away again.
    element->SetPicture(QImage());
    EXPECT_FALSE(element->HasPicture());
}

void Send(QWidget* widget, QEvent::Type type, QPoint at, Qt::MouseButton button)
{
    // Qt reports the buttons still held after the event: a release no longer includes its own
    // button, and a plain move has none.
    const Qt::MouseButtons held = type == QEvent::MouseButtonRelease || type == QEvent::MouseMove ? Qt::NoButton : button;
    QMouseEvent event(type, QPointF(at), widget->mapToGlobal(QPointF(at)), button, held, Qt::NoModifier);
    // Delivered at once, so handlers have run by the time this function returns.
    QApplication::sendEvent(widget, &event);
}

struct ClickCase {
    const char* name;
    // Sent in this order to one element, so a press is remembered for the release that follows.
    std::vector<std::tuple<QEvent::Type, QPoint, Qt::MouseButton>> events;
    int clicks;
};

class ImageClicks : public ImageFixture, public ::testing::WithParamInterface<ClickCase> {};

TEST_P(ImageClicks, ClickIsALeftPressAndReleaseInside)
{
    int clicks = 0;
    element->OnClick = [&clicks] { ++clicks; };
    for (const auto& [type, at, button] : GetParam().events)
        Send(element, type, at, button);
    EXPECT_EQ(clicks, GetParam().clicks);
}

constexpr auto Press = QEvent::MouseButtonPress;
constexpr auto Release = QEvent::MouseButtonRelease;
constexpr auto Double = QEvent::MouseButtonDblClick;
constexpr auto Left = Qt::LeftButton;

// The element is 10 wide, so x = 30 is outside. For a double click Qt replaces the second press by
// a double-click event; the release after it must not count, which leaves one click, while two
// separate presses give two.
INSTANTIATE_TEST_SUITE_P(
    Mouse, ImageClicks,
    ::testing::Values(ClickCase{"PressAndReleaseInside", {{Press, {2, 2}, Left}, {Release, {3, 3}, Left}}, 1},
                      ClickCase{"ReleasedOutside", {{Press, {2, 2}, Left}, {Release, {30, 3}, Left}}, 0},
                      ClickCase{"ReleaseAlone", {{Release, {2, 2}, Left}}, 0},
                      ClickCase{"RightButton", {{Press, {2, 2}, Qt::RightButton}, {Release, {2, 2}, Qt::RightButton}}, 0},
                      ClickCase{"DoubleClickCountsOnce",
                                {{Press, {2, 2}, Left}, {Release, {2, 2}, Left}, {Double, {2, 2}, Left}, {Release, {2, 2}, Left}},
                                1},
                      ClickCase{"TwoClicks",
                                {{Press, {2, 2}, Left}, {Release, {2, 2}, Left}, {Press, {2, 2}, Left}, {Release, {2, 2}, Left}},
                                2}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(ImageFixture, HandlersRunThroughTheErrorReport)
{
    // Has to exist before the events are sent, as it collects what the handlers throw.
    RecordingErrorReport report;
    element->OnClick = [] { throw tk::EFOpenError("click failed"); };
    element->OnMouseMove = [] { throw tk::EFOpenError("move failed"); };
    Send(element, Press, {1, 1}, Left);
    Send(element, Release, {1, 1}, Left);
    Send(element, QEvent::MouseMove, {2, 2}, Qt::NoButton);
    // The exceptions do not come out of sendEvent. Each is reported in order, with a full stop
    // added to its message.
    EXPECT_EQ(report.Texts(), (std::vector<std::string>{"click failed.", "move failed."}));
}

TEST_F(ImageFixture, AnElementWithoutAPictureStillTakesClicksButNeverFocus)
{
    int clicks = 0;
    element->OnClick = [&clicks] { ++clicks; };
    Send(element, Press, {1, 1}, Left);
    Send(element, Release, {1, 1}, Left);
    EXPECT_EQ(clicks, 1);
    // Taking no focus means that a click on the element does not move the keyboard focus to it.
    EXPECT_EQ(element->focusPolicy(), Qt::NoFocus);
}

} // namespace

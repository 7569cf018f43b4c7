/*
 * Drives the real program through clicks, grabs the host panel as an image and compares chosen
 * pixels with the picture files, so that position, scaling and stacking are tested as the user
 * would see them. Unscaled pictures are checked at one opaque pixel, stretched ones at sample
 * points against a copy scaled by Qt, and text by counting pixels near its colour. Coordinates are
 * given in a screen's own system and moved by the width of the bevel before the grab is read. Each
 * test has to click its way from the menu to the screen it looks at.
 */
#include "app/ProgramFixture.h"

#include "app/MenuUnit.h"
#include "encyclopedia/EncyDetailUnit.h"
#include "encyclopedia/EncyMenuUnit.h"
#include "journey/EndGameUnit.h"
#include "journey/GameUnit.h"
#include "journey/StartGameUnit.h"
#include "pictures/BuiltinPictures.h"
#include "pictures/LoadPictureFile.h"
#include "toolkit/Label.h"

namespace {

// Host coordinates of a point given in a screen's own coordinates: screens sit inside the
// host panel's bevel.
QPoint OnHost(int x, int y)
{
    return {x + 1, y + 1};
}

// The largest difference in a single channel, not a sum: colours that are off by 2, 5 and 1 have
// distance 5. Alpha is ignored.
int Distance(QRgb a, QRgb b)
{
    return std::max({std::abs(qRed(a) - qRed(b)), std::abs(qGreen(a) - qGreen(b)), std::abs(qBlue(a) - qBlue(b))});
}

// The first fully opaque pixel along the picture's middle row.
QPoint OpaquePoint(const QImage& picture)
{
    // The search starts a quarter of the way in, so opaque pixels further left are passed over.
    // Without a hit the result is (-1, -1), which callers must check before using it as a pixel
    // position.
    const int y = picture.height() / 2;
    for (int x = picture.width() / 4; x < picture.width(); ++x)
        if (qAlpha(picture.pixel(x, y)) == 255)
            return {x, y};
    return {-1, -1};
}

// The paints an element receives from the window system's repaints.
class PaintCount : public QObject {
public:
    explicit PaintCount(QWidget* element) { element->installEventFilter(this); }
    bool eventFilter(QObject*, QEvent* event) override
    {
        paints += event->type() == QEvent::Paint;
        // False lets the event go on to the element, so counting does not change what is painted.
        return false;
    }
    int paints = 0;
};

class ScreensRender : public ProgramFixture {
protected:
    // Converted to RGB32 so that pixels can be compared directly with those of the pictures.
    QImage Grab() { return MainForm->Panel->grab().toImage().convertToFormat(QImage::Format_RGB32); }

    // An unscaled picture element shows the picture's pixels from its top-left corner.
    void ExpectUnscaledAt(const QImage& shot, const QImage& picture, QPoint elementTopLeft)
    {
        const QPoint p = OpaquePoint(picture);
        // Stops this helper when no opaque pixel was found; a transparent one would show the
        // background and prove nothing about the picture.
        ASSERT_GE(p.x(), 0);
        const QPoint on = OnHost(elementTopLeft.x() + p.x(), elementTopLeft.y() + p.y());
        // A small tolerance is enough because nothing is resampled. A picture drawn scaled or a
        // few pixels off would normally put another colour here.
        EXPECT_LE(Distance(shot.pixel(on), picture.pixel(p)), 2) << on.x() << "," << on.y();
    }

    int CountNear(const QImage& shot, QRect area, QRgb colour)
    {
        int n = 0;
        // QRect's bottom and right are the last coordinates inside the rectangle, hence the
        // inclusive comparisons.
        for (int y = area.top(); y <= area.bottom(); ++y)
            for (int x = area.left(); x <= area.right(); ++x)
                n += Distance(shot.pixel(x, y), colour) <= 8;
        return n;
    }
};

TEST_F(ScreensRender, MenuShowsTheStretchedArtworkWithBothButtonsUnscaled)
{
    const QImage shot = Grab();
    ExpectUnscaledAt(shot, BuiltinPicture("menu-journey-button.png"), {186, 530});
    ExpectUnscaledAt(shot, BuiltinPicture("menu-encyclopedia-button.png"), {690, 530});
    // The expected image is scaled to the element's 1012 x 710 in the same way, ignoring the
    // aspect ratio. The wider tolerance of 12 below leaves room for differences in resampling.
    const QImage artwork =
        BuiltinPicture("menu-background.jpg").scaled(1012, 710, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    // The shift of 2 is one pixel for the bevel and one for the element's own place at (1, 1) in
    // the screen.
    for (QPoint p : {QPoint(20, 20), QPoint(500, 300), QPoint(1000, 700)})
        EXPECT_LE(Distance(shot.pixel(p + QPoint(2, 2)), artwork.pixel(p)), 12) << p.x() << "," << p.y();
    EXPECT_EQ(shot.pixel(0, 0), qRgb(255, 255, 255));
}

TEST_F(ScreensRender, StartScreenDrawsTheSmallBackButtonFromItsCornerAndWhiteInstructions)
{
    Click(MenuForm->Image1);
    const QImage shot = Grab();
    ExpectUnscaledAt(shot, BuiltinPicture("start-button.png"), {433, 537});
    ExpectUnscaledAt(shot, BuiltinPicture("start-back-button.png"), {904, 576});
    // Text is measured by its amount of nearly white pixels, not by its shape, so the bounds are
    // far below the area searched: 500 out of 900 x 20.
    EXPECT_GT(CountNear(shot, {OnHost(40, 392), QSize(900, 20)}, qRgb(255, 255, 255)), 500);
    EXPECT_GT(CountNear(shot, {OnHost(40, 504), QSize(500, 20)}, qRgb(255, 255, 255)), 200);
}

TEST_F(ScreensRender, GameScreenShowsFigureCaptionClockAndAnswersWhereTheyBelong)
{
    Click(MenuForm->Image1);
    Click(StartGameForm->Image1);
    const QImage shot = Grab();
    ExpectUnscaledAt(shot, ReadPictureFile("image/hero-right.png"), {448, 96});
    ExpectUnscaledAt(shot, ReadPictureFile("image/hodiny/hodiny-1.png"), {896, 48});
    ExpectUnscaledAt(shot, ReadPictureFile("image/hra/1A.png"), {112, 408});
    ExpectUnscaledAt(shot, ReadPictureFile("image/hra/1C.png"), {640, 408});
    ExpectUnscaledAt(shot, BuiltinPicture("game-end-button.png"), {912, 608});
    EXPECT_GT(CountNear(shot, {OnHost(128, 384), QSize(450, 36)}, qRgb(255, 255, 255)), 800);

    // The second answer is wrong in chapter 1, so the figure goes from place 6 back to place 5 at
    // 352,40 and faces left.
    Click(GameForm->ImageB);
    const QImage moved = Grab();
    ExpectUnscaledAt(moved, ReadPictureFile("image/hero-left.png"), {352, 40});
}

TEST_F(ScreensRender, EndScreenStretchesItsPictureUnderBlackHeadingAndMessage)
{
    Click(MenuForm->Image1);
    Click(StartGameForm->Image1);
    for (int i = 0; i < 6; ++i)
        Click(CorrectAnswers[GameForm->State().Chapter - 1] == 1 ? GameForm->ImageB : GameForm->ImageA);
    const QImage shot = Grab();
    ExpectUnscaledAt(shot, BuiltinPicture("end-again-button.png"), {176, 544});
    ExpectUnscaledAt(shot, BuiltinPicture("end-menu-button.png"), {696, 544});
    EXPECT_GT(CountNear(shot, {OnHost(48, 40), QSize(300, 40)}, qRgb(0, 0, 0)), 800);
    EXPECT_GT(CountNear(shot, {OnHost(48, 88), QSize(500, 40)}, qRgb(0, 0, 0)), 800);
    const QImage picture =
        ReadPictureFile("image/hra/end-ko.jpg").scaled(1012, 710, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    EXPECT_LE(Distance(shot.pixel(2 + 500, 2 + 400), picture.pixel(500, 400)), 12);
}

// The black heading and message are lettered straight onto the end picture, so each picture
// keeps a pale ground under both labels as the screen sizes them, for every message it carries.
TEST_F(ScreensRender, EndScreenLabelsLieOnAPaleGroundOfTheirPicture)
{
    struct Ending {
        TJourneyOutcome outcome;
        std::int32_t seconds;
        const char* picture;
    };
    // The winning picture is tested with a one-digit and a three-digit time, since the message may
    // take up a different width.
    const Ending endings[] = {{joWon, 9, "image/hra/end-ok.jpg"}, {joWon, 182, "image/hra/end-ok.jpg"},
                              {joLost, 0, "image/hra/end-ko.jpg"}, {joTimeOut, 0, "image/hra/end-ko.jpg"}};
    for (const Ending& ending : endings) {
        // The outcome and the time have to be set before the screen is shown, as the labels are
        // measured right afterwards.
        EndGameForm->Outcome = ending.outcome;
        EndGameForm->ElapsedSeconds = ending.seconds;
        ShowScreen(*EndGameForm);
        const QImage picture = ReadPictureFile(ending.picture);
        for (const tk::TLabel* label : {EndGameForm->Label1, EndGameForm->Label2}) {
            // The picture is stretched over the 1012 x 710 element at (1, 1).
            const QRect r = label->Bounds();
            // Starts at the highest grey value, so the first pixel read replaces it unless that
            // pixel is white.
            int darkest = 255;
            for (int y = r.top(); y <= r.bottom(); ++y)
                for (int x = r.left(); x <= r.right(); ++x)
                    darkest = std::min(darkest, qGray(picture.pixel((x - 1) * picture.width() / 1012,
                                                                    (y - 1) * picture.height() / 710)));
            EXPECT_GE(darkest, 170) << ending.picture << ": " << label->Caption().toStdString();
        }
        Click(EndGameForm->Image2);
    }
}

// The pages left visible beneath the one in front are wholly covered by it: a change on the page
// in front paints none of them again.
TEST_F(ScreensRender, AChangeOnThePageInFrontPaintsNoneOfThePagesBeneath)
{
    EnterGame();
    // Delivers the repaints still pending from entering the game; they would otherwise be counted
    // against the pages beneath.
    QCoreApplication::processEvents();
    const PaintCount menu(MenuForm->BgImage);
    const PaintCount start(StartGameForm->BGImage);
    const PaintCount instructions(StartGameForm->Labels[0]);
    const PaintCount answer(GameForm->ImageA);
    const PaintCount caption(GameForm->Label1);
    AnswerRight();
    // The answer only schedules repaints, which arrive while events are processed. That the two
    // elements in front do get painted shows that the counters work, so the zeros below carry
    // meaning.
    QCoreApplication::processEvents();
    EXPECT_GT(answer.paints, 0);
    EXPECT_GT(caption.paints, 0);
    EXPECT_EQ(menu.paints, 0);
    EXPECT_EQ(start.paints, 0);
    EXPECT_EQ(instructions.paints, 0);
}

TEST_F(ScreensRender, EncyclopediaPageIsDrawnUnscaledAndClipped)
{
    Click(MenuForm->Image2);
    // The list counts from 0 and the picture files from 1, so entry 6 opens 7.jpg.
    Click(EncyMenuForm->Images[6]);
    const QImage shot = Grab();
    const QImage page = ReadPictureFile("image/encyklopedie/7.jpg");
    // The last point is the bottom right pixel of the 1012 x 710 area, which would differ if the
    // page were shrunk to fit instead of cut off.
    for (QPoint p : {QPoint(0, 0), QPoint(300, 200), QPoint(1011, 709)})
        EXPECT_LE(Distance(shot.pixel(p + QPoint(2, 2)), page.pixel(p)), 2) << p.x() << "," << p.y();
}

} // namespace

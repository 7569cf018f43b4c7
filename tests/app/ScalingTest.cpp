// The scene drawn at other scales than its own: every click lands where it is drawn, to the
// device pixel, the figure stands where the path is drawn, and every screen looks as it does
// at its own size. Built twice: on a screen of device pixel ratio 1, and of 2.
#include "support/ProgramHarness.h"
#include "support/RecordingAudioBackend.h"

#include "app/MenuUnit.h"
#include "encyclopedia/EncyDetailUnit.h"
#include "encyclopedia/EncyMenuUnit.h"
#include "journey/EndGameUnit.h"
#include "journey/GameUnit.h"
#include "journey/StartGameUnit.h"
#include "toolkit/Label.h"
#include "toolkit/Stage.h"

#include <QTest>
#include <QWindow>

#include <algorithm>
#include <cmath>
#include <map>

namespace {

struct HotSpot {
    const char* name;
    tk::TForm* (*screen)();
    tk::TImage* (*element)();
    QRect scene; // on its screen, as laid out
};

#define SPOT(Screen, element, ...)                                                                                     \
    HotSpot{#Screen "." #element, [] { return static_cast<tk::TForm*>(Screen); }, [] { return Screen->element; },      \
            QRect(__VA_ARGS__)}

const std::vector<HotSpot>& HotSpots()
{
    static const std::vector<HotSpot> spots = {
        SPOT(MenuForm, Image1, 186, 530, 150, 150),
        SPOT(MenuForm, Image2, 690, 530, 150, 150),
        SPOT(StartGameForm, Image1, 433, 537, 150, 150),
        SPOT(StartGameForm, Image2, 904, 576, 73, 73),
        SPOT(GameForm, ImageA, 112, 408, 265, 289),
        SPOT(GameForm, ImageB, 376, 408, 265, 289),
        SPOT(GameForm, ImageC, 640, 408, 265, 289),
        SPOT(GameForm, Image1, 912, 608, 73, 73),
        SPOT(EndGameForm, Image1, 176, 544, 150, 150),
        SPOT(EndGameForm, Image2, 696, 544, 150, 150),
        SPOT(EncyMenuForm, Images[0], 536, 128, 201, 73),
        SPOT(EncyMenuForm, Images[1], 776, 128, 193, 73),
        SPOT(EncyMenuForm, Images[2], 536, 224, 201, 73),
        SPOT(EncyMenuForm, Images[3], 776, 224, 193, 73),
        SPOT(EncyMenuForm, Images[4], 536, 320, 201, 73),
        SPOT(EncyMenuForm, Images[5], 776, 320, 193, 73),
        SPOT(EncyMenuForm, Images[6], 536, 416, 201, 73),
        SPOT(EncyMenuForm, Images[7], 776, 416, 193, 73),
        SPOT(EncyMenuForm, Images[8], 536, 512, 201, 73),
        SPOT(EncyMenuForm, Images[9], 768, 512, 201, 73),
        SPOT(EncyMenuForm, Images[10], 896, 608, 73, 81),
        SPOT(EncyDetailForm, Image1, 904, 616, 73, 73),
    };
    return spots;
}

#undef SPOT

class Scaled : public ProgramHarness<RecordingAudioBackend>, public ::testing::WithParamInterface<double> {
protected:
    void SetUp() override
    {
        StartProgram();
        SetScale(GetParam());
    }

    static void SetScale(double scale)
    {
        MainForm->SetWindowScale(scale);
        MainForm->adjustSize();
        QCoreApplication::processEvents();
    }

    static double Ratio() { return MainForm->devicePixelRatioF(); }

    // A rectangle of the host, in device pixels of the window, as it would lie drawn exactly
    // at the scale.
    static QRectF Ideal(QRect host)
    {
        const double device = GetParam() * Ratio();
        const QPointF origin = QPointF(MainForm->Panel->mapTo(MainForm, QPoint(0, 0))) * Ratio();
        return QRectF(origin + QPointF(host.topLeft()) * device, QSizeF(host.size()) * device);
    }

    // Where a widget lies, in device pixels of the window.
    static QRect Device(const QWidget* widget)
    {
        const double ratio = Ratio();
        const QPoint at = widget->mapTo(MainForm, QPoint(0, 0));
        return QRect(int(std::lround(at.x() * ratio)), int(std::lround(at.y() * ratio)),
                     int(std::lround(widget->width() * ratio)), int(std::lround(widget->height() * ratio)));
    }

    static void ExpectNear(const QRect& actual, const QRectF& ideal, const std::string& what)
    {
        // Each edge is rounded once for the screen and once for the element, then to the device.
        const double slack = 1.0 + Ratio();
        EXPECT_NEAR(actual.left(), ideal.left(), slack) << what;
        EXPECT_NEAR(actual.top(), ideal.top(), slack) << what;
        EXPECT_NEAR(actual.left() + actual.width(), ideal.right(), slack) << what;
        EXPECT_NEAR(actual.top() + actual.height(), ideal.bottom(), slack) << what;
    }

    // A click by the window system on one device pixel of the window; the element whose click
    // handler ran, if any. Far apart in time, so no two clicks make a double click.
    const tk::TImage* ClickAt(QPoint device, const std::map<const tk::TImage*, int>& before)
    {
        QWindow* window = MainForm->windowHandle();
        // The window system reports the pointer at the device pixel's corner.
        const QPointF local = QPointF(device) / Ratio();
        const QPointF global = local + QPointF(window->position());
        // QTest's own entry to the window system, which takes positions finer than a pixel.
        timestamp += 10000;
        qt_handleMouseEvent(window, local, global, Qt::LeftButton, Qt::LeftButton, QEvent::MouseButtonPress,
                            Qt::NoModifier, timestamp);
        timestamp += 50;
        qt_handleMouseEvent(window, local, global, Qt::NoButton, Qt::LeftButton, QEvent::MouseButtonRelease,
                            Qt::NoModifier, timestamp);
        for (const auto& [element, count] : clicks)
            if (count != before.at(element))
                return element;
        return nullptr;
    }

    // Every picture of the screen counts its clicks instead of doing what it does, until
    // RestoreClicks.
    void CountClicks(tk::TForm* screen)
    {
        for (tk::TImage* element : screen->findChildren<tk::TImage*>()) {
            clicks[element] = 0;
            handlers[element] = std::exchange(element->OnClick, [this, element] { ++clicks[element]; });
        }
    }

    void RestoreClicks()
    {
        for (auto& [element, handler] : handlers)
            element->OnClick = std::move(handler);
        handlers.clear();
        clicks.clear();
    }

    // Whether a later sibling, drawn above the element, covers that device pixel.
    static bool Covered(const QWidget* element, QPoint device)
    {
        const QObjectList& siblings = element->parentWidget()->children();
        for (qsizetype i = siblings.indexOf(element) + 1; i < siblings.size(); ++i)
            if (const auto* above = qobject_cast<const QWidget*>(siblings[i]); above && above->isVisible())
                if (Device(above).contains(device))
                    return true;
        return false;
    }

    std::map<const tk::TImage*, int> clicks;
    std::map<tk::TImage*, std::function<void()>> handlers;
    int timestamp = 0;
};

TEST_P(Scaled, TheWindowShowsTheWholeSceneAtTheScaleWithNothingSpare)
{
    const QSize expected(int(std::lround(1016 * GetParam())), int(std::lround(714 * GetParam())));
    EXPECT_EQ(MainForm->Stage->size(), expected);
    EXPECT_EQ(MainForm->Panel->geometry(), QRect(QPoint(0, 0), expected));
    EXPECT_NEAR(MainForm->Stage->Scale(), GetParam(), 1e-3);
    EXPECT_EQ(MainForm->minimumSize(), MainForm->maximumSize());
}

TEST_P(Scaled, EveryHotSpotIsHitInsideItsMappedRectangleAndMissedOneDevicePixelOutside)
{
    for (const HotSpot& spot : HotSpots()) {
        SCOPED_TRACE(spot.name);
        tk::TForm* screen = spot.screen();
        ShowScreen(*screen);
        QCoreApplication::processEvents();
        const tk::TImage* element = spot.element();
        const QRect device = Device(element);
        ExpectNear(device, Ideal(spot.scene.translated(1, 1)), spot.name);

        CountClicks(screen);
        const int right = device.left() + device.width() - 1;
        const int bottom = device.top() + device.height() - 1;
        for (QPoint inside : {device.topLeft(), QPoint(right, device.top()), QPoint(device.left(), bottom),
                              QPoint(right, bottom), device.center()}) {
            if (Covered(element, inside))
                continue;
            const std::map<const tk::TImage*, int> before = clicks;
            EXPECT_EQ(ClickAt(inside, before), element) << "inside at " << inside.x() << "," << inside.y();
        }
        const QPoint middle = device.center();
        for (QPoint outside : {QPoint(device.left() - 1, middle.y()), QPoint(right + 1, middle.y()),
                               QPoint(middle.x(), device.top() - 1), QPoint(middle.x(), bottom + 1)}) {
            const std::map<const tk::TImage*, int> before = clicks;
            EXPECT_NE(ClickAt(outside, before), element) << "outside at " << outside.x() << "," << outside.y();
        }
        RestoreClicks();
    }
}

TEST_P(Scaled, TheFigureStandsOnEachPlaceOfThePathWhereItIsDrawn)
{
    EnterGame();
    ASSERT_EQ(TopScreen(), GameForm);
    const auto expectAt = [&](const TPathPoint& point, const char* table, int place) {
        const QRect device = Device(GameForm->HeroImage);
        const QRectF ideal = Ideal(QRect(point.X + 1, point.Y + 1, 97, 209));
        ExpectNear(device, ideal, std::string(table) + " place " + std::to_string(place));
    };
    expectAt(ForwardPath[StartPlace - 1], "start", StartPlace);
    for (int place = StartPlace + 1; place <= StartPlace + 4; ++place) {
        AnswerRight();
        expectAt(ForwardPath[place - 1], "forward", place);
    }
    for (int place = StartPlace + 3; place >= StartPlace; --place) {
        AnswerWrong();
        expectAt(BackwardPath[place - 1], "backward", place);
    }
}

// The mean difference of each tile of two pictures of the same size, but for tiles that touch
// one of the areas left out; the largest.
double WorstTile(const QImage& a, const QImage& b, int tile, const std::vector<QRect>& leftOut)
{
    double worst = 0;
    for (int ty = 0; ty + tile <= a.height(); ty += tile)
        for (int tx = 0; tx + tile <= a.width(); tx += tile) {
            const QRect area(tx, ty, tile, tile);
            if (std::any_of(leftOut.begin(), leftOut.end(), [&](const QRect& r) { return r.intersects(area); }))
                continue;
            long sum = 0;
            for (int y = ty; y < ty + tile; ++y)
                for (int x = tx; x < tx + tile; ++x) {
                    const QRgb p = a.pixel(x, y);
                    const QRgb q = b.pixel(x, y);
                    sum += std::abs(qRed(p) - qRed(q)) + std::abs(qGreen(p) - qGreen(q)) + std::abs(qBlue(p) - qBlue(q));
                }
            worst = std::max(worst, sum / (tile * tile * 3.0));
        }
    return worst;
}

// Text is set in a font of the scaled size, not scaled: its lines keep their places, their
// lengths follow the scale to a few per cent, and the pictures around them are compared.
TEST_P(Scaled, EveryScreenLooksAsItDoesAtItsOwnSize)
{
    constexpr int Quarter = 4;
    const auto labels = [](double scale) {
        std::vector<QRect> areas;
        QWidget* top = nullptr;
        for (QObject* child : MainForm->Panel->children())
            if (auto* w = qobject_cast<QWidget*>(child); w && !w->isHidden())
                top = w;
        for (const tk::TLabel* label : top->findChildren<tk::TLabel*>()) {
            const QRect at(label->mapTo(MainForm->Panel, QPoint(0, 0)), label->size());
            areas.push_back(QRect(at.topLeft() / scale, at.size() / scale));
        }
        return areas;
    };
    // Both at the smaller of the two sizes, then both blurred alike to a quarter of it: edges
    // half a pixel apart and text set at another size blur alike, a picture out of place does
    // not.
    const double common = std::min(1.0, GetParam());
    const QSize quarter(int(1016 * common) / Quarter, int(714 * common) / Quarter);
    const auto grabAt = [&](double scale) {
        SetScale(scale);
        const QImage shot = MainForm->Panel->grab().toImage().convertToFormat(QImage::Format_RGB32);
        return shot.scaled(QSize(int(1016 * common), int(714 * common)), Qt::IgnoreAspectRatio, Qt::SmoothTransformation)
            .scaled(quarter, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    };
    const auto compare = [&](const char* name) {
        const QImage own = grabAt(1.0);
        const std::vector<QRect> ownText = labels(1.0);
        const QImage scaled = grabAt(GetParam());
        const std::vector<QRect> scaledText = labels(GetParam());
        std::vector<QRect> leftOut;
        for (std::size_t i = 0; i < ownText.size(); ++i) {
            const QRect& text = ownText[i];
            EXPECT_NEAR(scaledText[i].left(), text.left(), 2) << name << " line " << i;
            EXPECT_NEAR(scaledText[i].top(), text.top(), 2) << name << " line " << i;
            EXPECT_NEAR(scaledText[i].width(), text.width(), 4 + text.width() * 0.04) << name << " line " << i;
            const QRect both = text.united(scaledText[i]).adjusted(-4, -4, 4, 4);
            const double toQuarter = common / Quarter;
            leftOut.push_back(QRect(both.topLeft() * toQuarter, both.size() * toQuarter + QSize(2, 2)));
        }
        EXPECT_LT(WorstTile(own, scaled, 8, leftOut), 20.0) << name;
    };
    compare("main menu");
    Click(MenuForm->Image1);
    compare("start screen");
    Click(StartGameForm->Image1);
    compare("game screen");
    for (int i = 0; i < 6; ++i)
        AnswerWrong();
    compare("end screen");
    Click(EndGameForm->Image2);
    Click(MenuForm->Image2);
    compare("encyclopedia menu");
    Click(EncyMenuForm->Images[6]);
    compare("encyclopedia page");
}

INSTANTIATE_TEST_SUITE_P(Scales, Scaled, ::testing::Values(0.75, 1.0, 1.5, 2.0),
                         [](const auto& info) { return "s" + std::to_string(int(info.param * 100)); });

} // namespace

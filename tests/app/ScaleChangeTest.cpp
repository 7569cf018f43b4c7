// A change of scale (F11, a screen of another size) shows the pictures already loaded, scaled
// to the new size: no file is read again, so a file swapped since its step does not appear.
#include "support/ProgramHarness.h"
#include "support/RecordingAudioBackend.h"

#include "encyclopedia/EncyDetailUnit.h"
#include "encyclopedia/EncyMenuUnit.h"
#include "journey/EndGameUnit.h"

#include <QImage>

#include <functional>
#include <string>
#include <vector>

namespace {

using ScaleChange = ProgramHarness<RecordingAudioBackend>;

// One row of the test table. The element is a callable because it reads a global form that exists
// only once the program runs; the test calls it after reach has navigated to the screen. The
// change may be several steps, and endsAtAnotherSize says whether its last one leaves the picture
// at a size other than the loaded one.
struct Case {
    const char* name;
    std::function<void(ScaleChange&)> reach;
    std::vector<std::string> files;
    std::function<tk::TImage*()> element;
    std::function<void()> change;
    bool endsAtAnotherSize;
};

// Runs the event loop twice, so that events which the first pass leaves pending are handled by the
// second.
void Settle()
{
    QCoreApplication::processEvents();
    QCoreApplication::processEvents();
}

// The thresholds leave room for JPEG loss, since a saved pure green need not decode to exactly 0,
// 255, 0.
bool IsGreen(QRgb pixel)
{
    return qGreen(pixel) > 200 && qRed(pixel) < 60 && qBlue(pixel) < 60;
}

TEST_F(ScaleChange, ShowsThePicturesAlreadyLoadedAndReadsNoFileAgain)
{
    const Case cases[] = {
        {"the end screen, into fullscreen and out",
         [](ScaleChange& t) {
             t.EnterGame();
             for (int i = 0; i < 10; ++i)
                 t.AnswerRight();
         },
         {"image/hra/end-ok.jpg", "image/hra/end-ok@2x.jpg"}, [] { return EndGameForm->BGImage; },
         [] {
             MainForm->SetFullScreen(true);
             Settle();
             MainForm->SetFullScreen(false);
         },
         false},
        {"an encyclopedia page, to twice the size",
         [](ScaleChange& t) {
             t.Click(MenuForm->Image2);
             t.Click(EncyMenuForm->Images[8]);
         },
         {"image/encyklopedie/9.jpg", "image/encyklopedie/9@2x.jpg"}, [] { return EncyDetailForm->BGImage; },
         [] {
             MainForm->SetWindowScale(2.0);
             MainForm->adjustSize();
         },
         true},
        {"an answer picture, into fullscreen",
         [](ScaleChange& t) { t.EnterGame(); }, {"image/hra/1A.png", "image/hra/1A@2x.png"},
         [] { return GameForm->ImageA; }, [] { MainForm->SetFullScreen(true); }, true},
    };
    for (const Case& c : cases) {
        StartProgram();
        c.reach(*this);
        Settle();
        tk::TImage* element = c.element();
        const QSize loaded = element->Picture().size();
        for (const std::string& file : c.files) {
            // The green picture keeps the pixel size of the file it replaces, so a reread would
            // differ in colour and not in size.
            QImage green(QImage(QString::fromStdString(assets.FullPath(file))).size(), QImage::Format_RGB32);
            green.fill(qRgb(0, 255, 0));
            ASSERT_TRUE(green.save(QString::fromStdString(assets.FullPath(file)))) << file;
        }
        c.change();
        Settle();
        const QImage seen = element->grab().toImage();
        EXPECT_FALSE(IsGreen(seen.pixel(seen.width() / 2, seen.height() / 2))) << c.name;
        EXPECT_EQ(element->ShownPicture().size(), element->ShownSize()) << c.name;
        // Going into fullscreen and out again ends at the starting size, so a comparison with the
        // loaded size would fail there.
        if (c.endsAtAnotherSize) {
            EXPECT_NE(element->ShownSize(), loaded) << c.name << ": the picture was not scaled to the change";
        }
        EXPECT_TRUE(errors.shown.empty()) << c.name;
        // The loop does not put the overwritten files back, so a new case should name files that
        // no earlier case has turned green.
        program.reset();
    }
}

} // namespace

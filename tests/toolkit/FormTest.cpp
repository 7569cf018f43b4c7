/*
 * Exercises forms hosted in a panel, labels that size themselves to their text, and the fonts they
 * draw with. Stacking is read from the host's child list, where Qt keeps the topmost widget last,
 * so raising a form shows as a move to the end. The widgets need a QApplication to exist before
 * any test runs.
 */
#include "toolkit/Form.h"
#include "toolkit/Label.h"
#include "toolkit/Fonts.h"
#include "toolkit/Panel.h"

#include "support/RecordingErrorReport.h"
#include "toolkit/Exceptions.h"

#include <QImage>
#include <QPainter>

#include <gtest/gtest.h>

namespace {

// Counts runs of its show handler. The count goes up before the optional throw, so a failed run is
// counted too.
class CountingForm : public tk::TForm {
public:
    CountingForm()
    {
        OnShow = [this] {
            ++shows;
            if (failInShow)
                throw tk::EFOpenError("show failed");
        };
    }
    int shows = 0;
    bool failInShow = false;
};

struct FormFixture : ::testing::Test {
    // Declared before the forms so that it is destroyed after them. A Qt parent deletes the
    // children it still has, and these are members, not heap objects.
    tk::TPanel host{nullptr};
    CountingForm a;
    CountingForm b;
    FormFixture() { host.SetBounds({0, 0, 1016, 714}); }
};

TEST_F(FormFixture, FormsAreCreatedHiddenAndUnattached)
{
    EXPECT_FALSE(a.Visible());
    EXPECT_EQ(a.parentWidget(), nullptr);
}

TEST_F(FormFixture, AttachingFillsTheHostInsideItsBevel)
{
    a.SetParent(&host);
    EXPECT_EQ(a.parentWidget(), &host);
    // The 1016 x 714 host loses one pixel on each side, which leaves 1014 x 712 at (1, 1).
    EXPECT_EQ(a.geometry(), QRect(1, 1, 1014, 712));
    EXPECT_FALSE(a.Visible());
}

TEST_F(FormFixture, ShowRunsTheShowHandlerOnlyWhenItWasHiddenAndAlwaysRaises)
{
    a.SetParent(&host);
    b.SetParent(&host);
    a.Show();
    b.Show();
    EXPECT_EQ(host.children().indexOf(&b), host.children().size() - 1);
    // The form is already visible, so the handler stays at one run, but the form still moves above
    // b, which remains visible underneath.
    a.Show();
    EXPECT_EQ(a.shows, 1);
    EXPECT_EQ(host.children().indexOf(&a), host.children().size() - 1);
    EXPECT_TRUE(b.Visible());

    a.Hide();
    EXPECT_FALSE(a.Visible());
    a.Show();
    EXPECT_EQ(a.shows, 2);
}

TEST_F(FormFixture, ErrorInShowHandlerIsReportedAndTheFormStillShowsOnTop)
{
    RecordingErrorReport errors;
    a.SetParent(&host);
    b.SetParent(&host);
    // Puts b on top first, so a can end up last only if it is raised in spite of the error.
    b.Show();
    a.failInShow = true;
    a.Show();
    EXPECT_EQ(errors.Texts(), std::vector<std::string>{"show failed."});
    EXPECT_TRUE(a.Visible());
    EXPECT_EQ(host.children().indexOf(&a), host.children().size() - 1);
}

// Out of sight it is measured when it is next shown, in sight at once.
TEST(Label, SizesItselfToItsTextWhenShownAndGrowsToTheRight)
{
    tk::TPanel parent(nullptr);
    tk::TLabel label(&parent, 128, 384, tk::HeavyFont(27), Qt::white);
    label.SetCaption(QString::fromUtf8("4. kapitola"));
    parent.show();
    const int shortWidth = label.width();
    EXPECT_GT(shortWidth, 60);
    label.SetCaption(QString::fromUtf8("40. kapitola, V pralese za Horou času"));
    EXPECT_EQ(label.x(), 128);
    EXPECT_EQ(label.y(), 384);
    EXPECT_GT(label.width(), shortWidth * 2);
    EXPECT_GE(label.height(), 27);
    EXPECT_LT(label.height(), 60);

    // The text changes while hidden, and the next show must bring back exactly the first width, so
    // the label shrinks as well as grows.
    parent.hide();
    label.SetCaption(QString::fromUtf8("4. kapitola"));
    parent.show();
    EXPECT_EQ(label.width(), shortWidth);
    EXPECT_EQ(label.x(), 128);
}

// The centre 241 doubled is 482, so a width of 100 gives x = 191 and a width of 101 gives 190, the
// half pixel being dropped.
TEST(Label, ACentredLabelGrowsBothWaysAboutItsCentre)
{
    tk::TPanel parent(nullptr);
    tk::TLabel label(&parent, 0, 20, tk::PlainFont(13), Qt::black);
    label.CentreOn(241);
    parent.show();
    for (const char* text : {"Lagunov", "Hra pro děti o putování a o tom, co cestou potkáš"}) {
        label.SetCaption(QString::fromUtf8(text));
        EXPECT_EQ(label.x(), (482 - label.width()) / 2) << text;
        EXPECT_EQ(label.y(), 20) << text;
    }
}

TEST(Label, DrawsItsTextInItsColourOverWhatLiesBeneath)
{
    tk::TPanel parent(nullptr);
    parent.SetBounds({0, 0, 400, 100});
    tk::TLabel label(&parent, 10, 10, tk::HeavyFont(27), Qt::red);
    label.SetCaption(QString::fromUtf8("ŽLUŤOUČKÝ"));
    parent.show();
    // Disabling the parent disables the label too, and its text must still come out in full red,
    // not a greyed palette colour.
    parent.setEnabled(false);
    QImage image(parent.size(), QImage::Format_RGB32);
    parent.render(&image);
    int red = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            red += image.pixel(x, y) == qRgb(255, 0, 0);
    // Only pure red pixels count, as smoothed glyph edges blend with the background. The point (5,
    // 5) lies outside the label, which starts at (10, 10), and shows the panel's own colour.
    EXPECT_GT(red, 200);
    EXPECT_EQ(image.pixel(5, 5), tk::clBtnFace.rgb());
}

TEST(Fonts, LoadFromTheDeclaredPackagesWithCzechLetters)
{
    ASSERT_TRUE(tk::LoadFonts());
    // QFontInfo describes the font Qt really matched, so a silent substitute for a missing family
    // is caught.
    const QFontInfo heavy(tk::HeavyFont(27));
    EXPECT_TRUE(heavy.family().contains("Lato")) << heavy.family().toStdString();
    const QFontInfo plain(tk::PlainFont(13));
    EXPECT_TRUE(plain.family().contains("Liberation Sans")) << plain.family().toStdString();
    const QFontMetrics metrics(tk::HeavyFont(27));
    for (QChar c : QString::fromUtf8("áčďéěíňóřšťúůýžÁČĎÉĚÍŇÓŘŠŤÚŮÝŽ–"))
        EXPECT_TRUE(metrics.inFont(c)) << QString(c).toStdString();
}

} // namespace

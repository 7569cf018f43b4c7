/*
 * Plays the encyclopedia as a reader would: each test enters from the main menu, and most click
 * hot spots on EncyMenuForm and then ask which screen is on top and which picture EncyDetailForm
 * holds. Pages are compared as decoded images with the files on disk, so a test can swap or remove
 * a file to learn when it is read. Going back brings the menu to the front while the page stays
 * visible, which is why the tests ask for the top screen and not for visibility.
 */
#include "app/ProgramFixture.h"

#include "app/MenuUnit.h"
#include "encyclopedia/EncyDetailUnit.h"
#include "encyclopedia/EncyMenuUnit.h"
#include "pictures/BuiltinPictures.h"
#include "pictures/LoadPictureFile.h"

#include <filesystem>

namespace {

class Encyclopedia : public ProgramFixture {
protected:
    void SetUp() override
    {
        ProgramFixture::SetUp();
        Click(MenuForm->Image2);
    }
    static std::string Page(int topic) { return "image/encyklopedie/" + std::to_string(topic) + ".jpg"; }
    bool ShowsPage(int topic) const { return EncyDetailForm->BGImage->Picture() == ReadPictureFile(Page(topic)); }
};

TEST_F(Encyclopedia, HotSpotsLieAtTheirPlacesAndOpenTheirTopicsInReadingOrder)
{
    // Eleven places, but just the first ten open topics: the loop further down clicks indexes 0 to
    // 9, and the last spot is checked for its place and behaviour alone.
    const QRect spots[] = {{536, 128, 201, 73}, {776, 128, 193, 73}, {536, 224, 201, 73}, {776, 224, 193, 73},
                           {536, 320, 201, 73}, {776, 320, 193, 73}, {536, 416, 201, 73}, {776, 416, 193, 73},
                           {536, 512, 201, 73}, {768, 512, 201, 73}, {896, 608, 73, 81}};
    for (int i = 0; i < 11; ++i) {
        const tk::TImage* spot = EncyMenuForm->Images[i];
        EXPECT_EQ(spot->geometry(), spots[i]) << "Image" << i + 1;
        EXPECT_FALSE(spot->HasPicture());
        EXPECT_EQ(spot->cursor().shape(), Qt::PointingHandCursor);
        EXPECT_EQ(spot->focusPolicy(), Qt::NoFocus);
    }
    for (int topic = 1; topic <= 10; ++topic) {
        Click(EncyMenuForm->Images[topic - 1]);
        EXPECT_EQ(TopScreen(), EncyDetailForm) << topic;
        EXPECT_TRUE(ShowsPage(topic)) << topic;
        Click(EncyDetailForm->Image1);
        EXPECT_EQ(TopScreen(), EncyMenuForm) << topic;
    }
    EXPECT_TRUE(errors.shown.empty());
}

TEST_F(Encyclopedia, MenuPictureIsDrawnUnscaledAndThePageBackSpotIsInPlace)
{
    EXPECT_FALSE(EncyMenuForm->BGImage->Stretch());
    EXPECT_EQ(EncyMenuForm->BGImage->geometry(), QRect(1, 1, 1012, 710));
    EXPECT_FALSE(EncyDetailForm->BGImage->Stretch());
    EXPECT_EQ(EncyDetailForm->Image1->geometry(), QRect(904, 616, 73, 73));
    EXPECT_EQ(EncyDetailForm->Image1->cursor().shape(), Qt::PointingHandCursor);
}

TEST_F(Encyclopedia, SecondTopicIsLoadedThenRaisedAlthoughThePageIsStillVisible)
{
    Click(EncyMenuForm->Images[0]);
    Click(EncyDetailForm->Image1);
    EXPECT_TRUE(EncyDetailForm->Visible());
    Click(EncyMenuForm->Images[3]);
    EXPECT_EQ(TopScreen(), EncyDetailForm);
    EXPECT_TRUE(ShowsPage(4));
}

TEST_F(Encyclopedia, SameTopicTwiceReadsItsFileAgain)
{
    Click(EncyMenuForm->Images[2]);
    EXPECT_TRUE(ShowsPage(3));
    Click(EncyDetailForm->Image1);
    // Topic 3's file now holds topic 5's picture, so the last check passes only if the second
    // click reads the file again.
    std::filesystem::copy_file(Page(5), Page(3), std::filesystem::copy_options::overwrite_existing);
    Click(EncyMenuForm->Images[2]);
    EXPECT_TRUE(ShowsPage(5));
}

TEST_F(Encyclopedia, MissingTopicNamesItsFullPathKeepsTheMenuInFrontAndOthersStillOpen)
{
    Click(EncyMenuForm->Images[0]);
    Click(EncyDetailForm->Image1);
    // The file goes after page 1 has been shown, so the check for page 1 below proves that a
    // failed load leaves the earlier picture in place.
    assets.Remove(Page(7));
    Click(EncyMenuForm->Images[6]);
    ASSERT_EQ(errors.shown.size(), 1u);
    EXPECT_EQ(errors.shown[0].text,
              "Cannot open file \"" + assets.FullPath(Page(7)) + "\". No such file or directory.");
    EXPECT_EQ(TopScreen(), EncyMenuForm);
    EXPECT_TRUE(ShowsPage(1));

    Click(EncyMenuForm->Images[7]);
    EXPECT_EQ(TopScreen(), EncyDetailForm);
    EXPECT_TRUE(ShowsPage(8));
}

TEST_F(Encyclopedia, SenderThatIsNoTopicLoadsNothingButStillShowsThePage)
{
    const QImage before = EncyDetailForm->BGImage->Picture();
    // Called directly because a click cannot deliver a null sender.
    tk::Application().Guard([] { EncyMenuForm->Image1Click(nullptr); });
    EXPECT_EQ(TopScreen(), EncyDetailForm);
    EXPECT_EQ(EncyDetailForm->BGImage->Picture(), before);
}

TEST_F(Encyclopedia, ClicksOutsideTheHotSpotsDoNothing)
{
    QTest::mouseClick(EncyMenuForm->BGImage, Qt::LeftButton, {}, QPoint(200, 300));
    // x = 750 falls in the gap between the columns: the left one ends at 536 + 201 = 737 and the
    // right one begins at 776.
    QTest::mouseClick(EncyMenuForm->BGImage, Qt::LeftButton, {}, QPoint(750, 150));
    EXPECT_EQ(TopScreen(), EncyMenuForm);
}

} // namespace

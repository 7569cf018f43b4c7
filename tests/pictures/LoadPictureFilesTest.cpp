/*
 * Checks that LoadPictureFiles, which loads several pictures in one call, ends the way loading
 * them one after another would. The fixture prepares three elements with old pictures and the
 * names A.png to C.png; Make puts each file into a chosen state and LoadAll runs the call. The
 * failure tests take the expected message from OneAfterAnother, which reads the same files in
 * order, then compare each element with its new or its old picture.
 */
#include "pictures/LoadPictureFile.h"
#include "pictures/LoadPictureFiles.h"
#include "pictures/PictureDecoders.h"
#include "toolkit/Exceptions.h"
#include "toolkit/Image.h"

#include "PictureChecks.h"
#include "PictureWriters.h"

#include <QTemporaryDir>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include <sys/stat.h>

#include <gtest/gtest.h>

namespace {

namespace fs = std::filesystem;

enum class State { Good, Missing, Pipe, Damaged };

// Three elements and their files, as a chapter's answer pictures, in a fresh working folder.
class LoadPictureFilesTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(folder.isValid());
        previous = fs::current_path();
        fs::current_path(folder.path().toStdString());
        for (int i = 0; i < 3; ++i) {
            elements.push_back(std::make_unique<tk::TImage>(nullptr));
            elements.back()->SetPicture(VariedPicture(3, 3, false).convertToFormat(QImage::Format_RGB32));
            // Shares its pixels with the element's picture, so an equal cacheKey later shows that
            // the picture was not replaced.
            before.push_back(elements.back()->Picture());
            files.push_back(std::string(1, char('A' + i)) + ".png");
            // Widths of 20, 21 and 22 make a picture that lands in the wrong element fail on its
            // size already.
            pictures.push_back(VariedPicture(20 + i, 10, true).convertToFormat(QImage::Format_ARGB32_Premultiplied));
        }
    }
    void TearDown() override { fs::current_path(previous); }

    void Make(int i, State state)
    {
        // Nothing is written for Missing. The three bytes of Damaged are too short for a PNG
        // signature, and the pipe has no writer, so a plain open of it would wait.
        if (state == State::Good) {
            WriteFile(files[i], WritePng(pictures[i]));
        } else if (state == State::Damaged) {
            WriteFile(files[i], Bytes{'n', 'o', 't'});
        } else if (state == State::Pipe) {
            ASSERT_EQ(::mkfifo(files[i].c_str(), 0644), 0);
        }
    }

    // What LoadPictureFile one after another raises, in the same folder state.
    std::string OneAfterAnother()
    {
        // Reads without touching the elements, which still hold their old pictures when LoadAll
        // runs.
        for (int i = 0; i < 3; ++i) {
            try {
                ReadPictureFile(files[i]);
            } catch (const tk::Exception& error) {
                return error.Message();
            }
        }
        return {};
    }

    void LoadAll()
    {
        const PictureLoad loads[] = {{*elements[0], files[0]}, {*elements[1], files[1]}, {*elements[2], files[2]}};
        LoadPictureFiles(decoders, loads);
    }

    PictureDecoders decoders;
    QTemporaryDir folder;
    fs::path previous;
    std::vector<std::unique_ptr<tk::TImage>> elements;
    std::vector<QImage> before;
    std::vector<std::string> files;
    std::vector<QImage> pictures;
};

TEST_F(LoadPictureFilesTest, ReplacesEveryElementWithItsOwnPicture)
{
    for (int i = 0; i < 3; ++i)
        Make(i, State::Good);
    // The same decoders serve all rounds, so anything left over from one load could show in the
    // next.
    for (int round = 0; round < 20; ++round) {
        LoadAll();
        for (int i = 0; i < 3; ++i)
            EXPECT_EQ(FirstDifference(elements[i]->Picture(), pictures[i]), "") << i;
    }
}

struct Failure {
    const char* name;
    State a, b, c;
    int failing; // the first file that fails, as loading one after another meets it
};

class LoadPictureFilesFailure : public LoadPictureFilesTest, public ::testing::WithParamInterface<Failure> {};

TEST_P(LoadPictureFilesFailure, RaisesTheFirstErrorInOrderAndLeavesWhatOneAfterAnotherWouldLeave)
{
    const Failure& f = GetParam();
    Make(0, f.a);
    Make(1, f.b);
    Make(2, f.c);
    const std::string expected = OneAfterAnother();
    ASSERT_FALSE(expected.empty());
    try {
        LoadAll();
        FAIL() << "no error";
    } catch (const tk::Exception& error) {
        EXPECT_EQ(error.Message(), expected);
    }
    for (int i = 0; i < 3; ++i) {
        // With SecondDamaged the first element has its new picture and the other two their old
        // ones, although the third file is good.
        if (i < f.failing)
            EXPECT_EQ(FirstDifference(elements[i]->Picture(), pictures[i]), "") << i;
        else
            EXPECT_EQ(elements[i]->Picture().cacheKey(), before[i].cacheKey()) << i;
    }
}

// Two rows pair a missing file with a pipe: their messages differ, so an error raised out of order
// shows.
INSTANTIATE_TEST_SUITE_P(
    Table, LoadPictureFilesFailure,
    ::testing::Values(Failure{"FirstMissing", State::Missing, State::Good, State::Good, 0},
                      Failure{"FirstAPipeTheOthersMissing", State::Pipe, State::Missing, State::Missing, 0},
                      Failure{"SecondMissingThirdAPipe", State::Good, State::Missing, State::Pipe, 1},
                      Failure{"SecondDamaged", State::Good, State::Damaged, State::Good, 1},
                      Failure{"LastMissing", State::Good, State::Good, State::Missing, 2}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace

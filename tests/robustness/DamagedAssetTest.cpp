/*
 * Damages one asset file per test case, plays the program up to the step that opens it, and
 * compares the single error reported with the expected text. Catalogue describes for each file how
 * to get there, what state the failure leaves and which action must still work; Cases pairs these
 * routes with kinds of damage. The fixture's Damage method changes the file before the program
 * starts, and ExpectedText gives the message. A separate test compares the catalogue with the
 * asset tree on disk, so that a file without a route is noticed.
 */
#include "PlayFixture.h"
#include "support/Latin2Locale.h"

#include "pictures/BuiltinPictures.h"
#include "pictures/LoadPictureFile.h"
#include "toolkit/Label.h"

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include <sys/stat.h>

#include <jpeglib.h>
#include <jerror.h>

// Every run-time file of the asset tree, one at a time removed, emptied or cut to half its
// bytes: the run fails at exactly the step that opens it, with the loader's or the player's
// text, everything before that step done, and the next action still works.

namespace {

// A pipe or a giant has a sound's name: opening it must neither wait for a writer nor hand the
// mixer a gigabyte of samples. Pictures of each kind of step that opens one get a pipe too, and
// a link to /dev/zero; the file made a 2 GB hole, or its first half followed by a hole up to
// 40 GB; and the file missing on a Czech system whose locale is in ISO-8859-2.
enum class Damage { Missing, Empty, Truncated, Pipe, Giant, DeviceLink, SparseZeros, SparseTail, MissingInLatin2 };

// The names end up in test names through CaseName, so they may hold only letters, digits and
// underscores.
const char* DamageName(Damage d)
{
    switch (d) {
    case Damage::Missing: return "Missing";
    case Damage::Empty: return "Empty";
    case Damage::Truncated: return "Truncated";
    case Damage::Pipe: return "Pipe";
    case Damage::Giant: return "Giant";
    case Damage::DeviceLink: return "DeviceLink";
    case Damage::SparseZeros: return "SparseZeros";
    case Damage::SparseTail: return "SparseTail";
    case Damage::MissingInLatin2: return "MissingInLatin2";
    }
    return "";
}

// Declared ahead because Route's functions take the fixture, while the fixture's own parameter
// type refers to Route.
class DamagedAsset;

// How to reach the step that opens a file, what must hold right after its failure, and an
// action that must then work without a further error.
struct Route {
    // Relative to the asset root, with forward slashes. The "sound/" prefix and the extension
    // decide which damage applies and which text is expected.
    std::string file;
    // Runs after StartProgram and has to cause exactly one error. It does nothing where starting
    // the program already opens the file.
    std::function<void(DamagedAsset&)> reach;
    // Runs before any further action, so it sees the state just as the failed step left it.
    std::function<void(DamagedAsset&)> afterFailure;
    // Starts with the list of errors cleared and must leave it empty, with the file still damaged.
    std::function<void(DamagedAsset&)> nextAction;
};

// Points into the vector that Routes() keeps for the whole run, so copies of a case stay valid as
// test parameters.
struct Case {
    const Route* route;
    Damage damage;
};

// GoogleTest finds this by its name and the parameter's namespace; without it, a failing case
// would be shown as raw bytes.
void PrintTo(const Case& c, std::ostream* os)
{
    *os << c.route->file << " " << DamageName(c.damage);
}

// The length is compared first, because the subtraction would wrap around for a text shorter than
// the tail.
bool EndsWith(const std::string& text, const std::string& tail)
{
    return text.size() >= tail.size() && text.compare(text.size() - tail.size(), tail.size(), tail) == 0;
}

class DamagedAsset : public PlayFixture, public ::testing::WithParamInterface<Case> {
public:
    // Inside the class this method hides the enum of the same name, hence `::Damage` throughout.
    // Each kind handled early returns; Empty and Truncated fall through to the rewrite at the end.
    void Damage(const std::string& file, ::Damage damage)
    {
        namespace fs = std::filesystem;
        const std::string path = assets.FullPath(file);
        // On disk both kinds are the same. The test itself sets up the locale that makes the
        // messages differ.
        if (damage == ::Damage::Missing || damage == ::Damage::MissingInLatin2) {
            assets.Remove(file);
            return;
        }
        if (damage == ::Damage::Pipe) {
            assets.Remove(file);
            // mkfifo fails on a name that is taken, so the asset has to go first; the same holds
            // for the link below.
            ASSERT_EQ(::mkfifo(path.c_str(), 0600), 0);
            return;
        }
        if (damage == ::Damage::Giant) {
            WriteGiantWav(path);
            return;
        }
        if (damage == ::Damage::DeviceLink) {
            assets.Remove(file);
            fs::create_symlink("/dev/zero", path);
            return;
        }
        if (damage == ::Damage::SparseZeros || damage == ::Damage::SparseTail) {
            // Taken before the first resize, which cuts the file. SparseTail keeps this real first
            // half, SparseZeros keeps nothing.
            const std::uintmax_t half = fs::file_size(path) / 2;
            fs::resize_file(path, damage == ::Damage::SparseTail ? half : 0);
            // Growing a file fills it with zeros that need no disk space. The number is widened
            // before the shift, as 40 << 30 does not fit an int.
            fs::resize_file(path, std::uintmax_t(damage == ::Damage::SparseTail ? 40 : 2) << 30);
            return;
        }
        std::ifstream in(path, std::ios::binary);
        // Read completely before the output stream is opened, since opening with trunc empties the
        // file. For Empty, that opening is all the damage there is.
        const std::string bytes{std::istreambuf_iterator<char>(in), {}};
        in.close();
        std::ofstream out(path, std::ios::binary | std::ios::trunc);
        if (damage == ::Damage::Truncated)
            out.write(bytes.data(), std::streamsize(bytes.size() / 2));
    }

    // A valid header of 1 GiB of 16-bit mono samples at 44.1 kHz, the samples a hole on disk.
    static void WriteGiantWav(const std::string& path)
    {
        // At 88200 bytes a second, 2^30 bytes last 12173.97 seconds, or 202 minutes and 53
        // seconds, the length that ExpectedText quotes.
        constexpr std::uint32_t dataBytes = 1u << 30;
        std::string header = "RIFF";
        // Both helpers append the bytes in the machine's own order, which is the one WAV wants on
        // a little-endian machine.
        const auto u32 = [&](std::uint32_t v) { header.append(reinterpret_cast<const char*>(&v), 4); };
        const auto u16 = [&](std::uint16_t v) { header.append(reinterpret_cast<const char*>(&v), 2); };
        // The RIFF size leaves out its own first 8 bytes: the header is 44 bytes long, so 36 of
        // them count, plus the samples.
        u32(36 + dataBytes);
        header += "WAVEfmt ";
        // The format block: 16 bytes long, PCM, one channel, 44100 samples a second, 44100 * 2 =
        // 88200 bytes a second, 2 bytes per sample frame, 16 bits per sample.
        u32(16);
        u16(1);
        u16(1);
        u32(44100);
        u32(88200);
        u16(2);
        u16(16);
        header += "data";
        u32(dataBytes);
        // The temporary stream is closed at the end of this statement, so the header is on disk
        // before the file is resized.
        std::ofstream(path, std::ios::binary | std::ios::trunc) << header;
        std::filesystem::resize_file(path, header.size() + dataBytes);
    }

    // The error report's text for the file in its damaged state.
    std::string ExpectedText(const std::string& file, ::Damage damage) const
    {
        // Sound messages quote the file's relative name, picture messages its full path.
        const bool sound = file.rfind("sound/", 0) == 0;
        if (sound) {
            const std::string head = "Cannot open sound file \"" + file + "\": ";
            if (damage == ::Damage::Missing)
                return head + "No such file or directory.";
            if (damage == ::Damage::Empty)
                return head + "the file is empty.";
            if (damage == ::Damage::Pipe)
                return head + "it is a pipe, not a regular file.";
            if (damage == ::Damage::Giant)
                return head + "it is too long (202 min 53 s; at most 10 minutes)"; // ")" sorts before ".": none added
            return {}; // a playable first half: see below
        }
        // JPEG and PNG files fail with different texts once they can be opened; the cannotOpen
        // texts are common to both.
        const bool jpeg = EndsWith(file, ".jpg");
        const std::string cannotOpen = "Cannot open file \"" + assets.FullPath(file) + "\". ";
        const std::string invalidPng = "The file being readed is not a valid \"Portable Network Graphics\" image "
                                       "because it contains an invalid header. This file may be corruped, try "
                                       "obtaining it again.";
        switch (damage) {
        case ::Damage::Missing:
            return cannotOpen + "No such file or directory.";
        case ::Damage::MissingInLatin2:
            return cannotOpen + Latin2Locale::NoSuchFile + ".";
        case ::Damage::Pipe:
            return cannotOpen + "It is a pipe, not a regular file.";
        case ::Damage::DeviceLink:
            return cannotOpen + "It is a device, not a regular file.";
        case ::Damage::Empty:
        case ::Damage::SparseZeros:
            // An empty JPEG fails for lack of any input, and one of zeros because it does not
            // begin with a start marker. For a PNG both are simply an invalid header.
            return jpeg ? "JPEG error #" + std::to_string(damage == ::Damage::Empty ? JERR_INPUT_EMPTY : JERR_NO_SOI) + "."
                        : invalidPng;
        case ::Damage::Truncated:
            // The cut JPEG is reported under libjpeg's number for a premature end of file. The PNG
            // text is only the beginning of the message, and the test compares it as such.
            return jpeg ? "JPEG error #" + std::to_string(JWRN_JPEG_EOF) + "." : "The PNG picture is damaged: ";
        case ::Damage::SparseTail:
            // Only beginnings for both formats, as what follows the real first half here is zeros
            // and not the end of the file.
            return jpeg ? "JPEG error #" : "The PNG picture is damaged: ";
        case ::Damage::Giant:
            break; // made of sounds only
        }
        return {};
    }
};

// The functions are only stored here and run much later, inside a test. So they capture loop
// variables by value, and the forms they name need not exist yet.
std::vector<Route> Catalogue()
{
    std::vector<Route> routes;
    const auto none = [](DamagedAsset&) {};

    // This sound is opened while the program starts, so there is no way to go: the error is there
    // before the first click.
    routes.push_back({"sound/Korvo_-_Flowers_for_the_Loved.mp3", none,
                      [](DamagedAsset&) { EXPECT_FALSE(MainForm->MediaPlayer1->HasSoundOpen()); },
                      [](DamagedAsset& t) {
                          t.Click(MenuForm->Image1);
                          EXPECT_EQ(t.TopScreen(), StartGameForm);
                      }});

    for (int topic = 1; topic <= 10; ++topic) {
        routes.push_back({"image/encyklopedie/" + std::to_string(topic) + ".jpg",
                          [topic](DamagedAsset& t) {
                              // Topics count from 1 and Images from 0, so topic 4 is reached
                              // through Images[3].
                              t.Click(MenuForm->Image2);
                              t.Click(EncyMenuForm->Images[topic - 1]);
                          },
                          [](DamagedAsset& t) {
                              // The move stops before the page is shown; the page keeps its picture.
                              EXPECT_EQ(t.TopScreen(), EncyMenuForm);
                              EXPECT_FALSE(EncyDetailForm->isVisible());
                          },
                          [topic](DamagedAsset& t) {
                              // The next topic, with 10 wrapping round to 1, so that the page
                              // opened now has an undamaged picture.
                              const int other = topic % 10 + 1;
                              t.Click(EncyMenuForm->Images[other - 1]);
                              EXPECT_EQ(t.TopScreen(), EncyDetailForm);
                              EXPECT_EQ(EncyDetailForm->BGImage->Picture(),
                                        ReadPictureFile("image/encyklopedie/" + std::to_string(other) + ".jpg"));
                          }});
    }

    for (int chapter = 1; chapter <= 10; ++chapter) {
        for (const char letter : {'A', 'B', 'C'}) {
            const std::string file = "image/hra/" + std::to_string(chapter) + letter + ".png";
            routes.push_back({file,
                              [chapter](DamagedAsset& t) {
                                  t.EnterGame();
                                  // Each right answer leads one chapter on: for chapter 4, three
                                  // are given, and the third one opens the damaged picture.
                                  // Chapter 1 needs none, as entering the game loads its pictures.
                                  for (int i = 1; i < chapter; ++i)
                                      t.AnswerRight();
                              },
                              [chapter, letter, file](DamagedAsset& t) {
                                  EXPECT_EQ(t.TopScreen(), GameForm);
                                  EXPECT_EQ(GameForm->State().Chapter, chapter);
                                  // The game starts at position 6 and a right answer adds one, so
                                  // chapter 3 is reached at 8. The move is complete although the
                                  // picture failed.
                                  EXPECT_EQ(GameForm->State().PathPosition, 5 + chapter);
                                  // The pictures before the failing one are this chapter's; it and
                                  // those after it keep what they showed.
                                  MainForm->Panel->grab();
                                  for (const char other : {'A', 'B', 'C'}) {
                                      const QImage& shown = PlayFixture::AnswerPicture(other - 'A' + 1)->Picture();
                                      // The pictures load in the order A, B, C. With 3B damaged, A
                                      // already shows 3A, while B and C still show 2B and 2C. For
                                      // chapter 1 this gives 0, which stands for the built-in
                                      // pictures shown before any is loaded.
                                      const int from = other < letter ? chapter : chapter - 1;
                                      const QImage before =
                                          from == 0 ? BuiltinPicture(std::string("game-answer-") +
                                                                     char(std::tolower(other)) + ".png")
                                                    : ReadPictureFile("image/hra/" + std::to_string(from) + other +
                                                                      ".png");
                                      EXPECT_EQ(shown, before) << other;
                                  }
                              },
                              [chapter](DamagedAsset& t) {
                                  t.AnswerRight();
                                  // The tenth answer ends the game, so there is no chapter 11 to
                                  // expect.
                                  if (chapter < 10)
                                      EXPECT_EQ(GameForm->State().Chapter, chapter + 1);
                                  else
                                      EXPECT_EQ(t.TopScreen(), EndGameForm);
                              }});
        }
    }

    // Entering the game places the figure, so this file fails there. A wrong answer then shows the
    // other figure picture, whose file is intact.
    routes.push_back({"image/hero-right.png", [](DamagedAsset& t) { t.EnterGame(); },
                      [](DamagedAsset& t) {
                          // The start stops at the figure: the first clock face is not loaded.
                          EXPECT_EQ(t.TopScreen(), GameForm);
                          EXPECT_EQ(GameForm->State().Chapter, 1);
                          EXPECT_EQ(GameForm->HeroImage->pos(), QPoint(448, 96));
                      },
                      [](DamagedAsset& t) {
                          t.AnswerWrong();
                          EXPECT_EQ(GameForm->State().Chapter, 2);
                          EXPECT_EQ(GameForm->State().PathPosition, 5);
                      }});
    // The wrong answer has taken the position from 6 to 5 when the picture fails, yet the chapter
    // stays at 1. The right answer afterwards goes back to 6 and completes the change to chapter
    // 2.
    routes.push_back({"image/hero-left.png",
                      [](DamagedAsset& t) {
                          t.EnterGame();
                          t.AnswerWrong();
                      },
                      [](DamagedAsset&) {
                          // Moved back, but no sound and no next chapter.
                          EXPECT_EQ(GameForm->State().Chapter, 1);
                          EXPECT_EQ(GameForm->State().PathPosition, 5);
                          EXPECT_EQ(GameForm->HeroImage->pos(), QPoint(352, 40));
                      },
                      [](DamagedAsset& t) {
                          t.AnswerRight();
                          EXPECT_EQ(GameForm->State().Chapter, 2);
                          EXPECT_EQ(GameForm->State().PathPosition, 6);
                      }});

    for (int face = 1; face <= LastFace; ++face) {
        routes.push_back({"image/hodiny/hodiny-" + std::to_string(face) + ".png",
                          [face](DamagedAsset& t) {
                              t.EnterGame();
                              // The first face belongs to the start of the game, so no time has to
                              // pass. Face 3 appears after three periods, with the faces before it
                              // loading normally on the way.
                              t.Advance(face == 1 ? 0 : face * t.PeriodSeconds);
                          },
                          [face](DamagedAsset& t) {
                              EXPECT_EQ(t.TopScreen(), GameForm);
                              // The tick is counted before its picture is opened, so Tag already
                              // holds the number of the face that failed.
                              EXPECT_EQ(GameForm->State().Timer.Tag, face == 1 ? 0 : face);
                              EXPECT_EQ(GameForm->State().Chapter, 1);
                          },
                          [](DamagedAsset& t) {
                              t.AnswerRight();
                              EXPECT_EQ(GameForm->State().Chapter, 2);
                          }});
    }

    // One right answer for each of the ten chapters. Used for the winning picture and for the
    // winning sound, which belong to the same screen.
    const auto win = [](DamagedAsset& t) {
        t.EnterGame();
        for (int i = 0; i < 10; ++i)
            t.AnswerRight();
    };
    // Each wrong answer is a step back from position 6, so the sixth one reaches 0 and the game is
    // lost.
    const auto lose = [](DamagedAsset& t) {
        t.EnterGame();
        for (int i = 0; i < 6; ++i)
            t.AnswerWrong();
    };
    const auto toMenu = [](DamagedAsset& t) {
        t.Click(EndGameForm->Image2);
        EXPECT_EQ(t.TopScreen(), MenuForm);
    };
    const auto playAgain = [](DamagedAsset& t) {
        t.Click(EndGameForm->Image1);
        EXPECT_EQ(t.TopScreen(), StartGameForm);
    };
    routes.push_back({"image/hra/end-ok.jpg", win,
                      [](DamagedAsset& t) {
                          // The show step fails before the message; the screen still shows.
                          EXPECT_EQ(t.TopScreen(), EndGameForm);
                          EXPECT_EQ(EndGameForm->Outcome, joWon);
                          // The label still has the caption it was created with, which shows that
                          // the step stopped before setting the message.
                          EXPECT_EQ(EndGameForm->Label2->Caption(), QStringLiteral("Label2"));
                      },
                      toMenu});
    routes.push_back({"image/hra/end-ko.jpg", lose,
                      [](DamagedAsset& t) {
                          EXPECT_EQ(t.TopScreen(), EndGameForm);
                          EXPECT_EQ(EndGameForm->Outcome, joLost);
                          EXPECT_EQ(EndGameForm->Label2->Caption(), QStringLiteral("Label2"));
                      },
                      playAgain});

    // The position has gone from 6 to 7 when the sound fails. The wrong answer that follows takes
    // it back to 6 and finishes the chapter change the failed step did not reach.
    routes.push_back({"sound/applause.wav",
                      [](DamagedAsset& t) {
                          t.EnterGame();
                          t.AnswerRight();
                      },
                      [](DamagedAsset&) {
                          // Moved forward, but the answer is not counted and the chapter stays.
                          EXPECT_EQ(GameForm->State().Chapter, 1);
                          EXPECT_EQ(GameForm->State().PathPosition, 7);
                          EXPECT_EQ(GameForm->State().CorrectCount, 0);
                          EXPECT_FALSE(GameForm->MediaPlayer2->HasSoundOpen());
                      },
                      [](DamagedAsset& t) {
                          t.AnswerWrong();
                          EXPECT_EQ(GameForm->State().Chapter, 2);
                          EXPECT_EQ(GameForm->State().PathPosition, 6);
                      }});
    // The counterpart for a wrong answer: position 5, chapter unchanged, and then a right answer
    // that goes through.
    routes.push_back({"sound/cartoon.wav",
                      [](DamagedAsset& t) {
                          t.EnterGame();
                          t.AnswerWrong();
                      },
                      [](DamagedAsset&) {
                          EXPECT_EQ(GameForm->State().Chapter, 1);
                          EXPECT_EQ(GameForm->State().PathPosition, 5);
                          EXPECT_FALSE(GameForm->MediaPlayer2->HasSoundOpen());
                      },
                      [](DamagedAsset& t) {
                          t.AnswerRight();
                          EXPECT_EQ(GameForm->State().Chapter, 2);
                      }});
    // The first tick plays this sound. The tick is counted although the sound fails, and the game
    // can still be played on.
    routes.push_back({"sound/household.wav",
                      [](DamagedAsset& t) {
                          t.EnterGame();
                          t.Advance(t.PeriodSeconds);
                      },
                      [](DamagedAsset&) {
                          EXPECT_EQ(GameForm->State().Timer.Tag, 1);
                          EXPECT_FALSE(GameForm->MediaPlayer1->HasSoundOpen());
                      },
                      [](DamagedAsset& t) {
                          t.AnswerRight();
                          EXPECT_EQ(GameForm->State().Chapter, 2);
                      }});
    routes.push_back({"sound/fanfare.wav", win,
                      [](DamagedAsset& t) {
                          // The sound is the show's last step: the message is already there.
                          EXPECT_EQ(t.TopScreen(), EndGameForm);
                          // Only the beginning of the winning message is compared, while the
                          // losing one below is compared whole.
                          EXPECT_TRUE(EndGameForm->Label2->Caption().startsWith(QString::fromUtf8("gratuluji")));
                          EXPECT_FALSE(EndGameForm->MediaPlayer1->HasSoundOpen());
                      },
                      toMenu});
    routes.push_back({"sound/horror.wav", lose,
                      [](DamagedAsset& t) {
                          EXPECT_EQ(t.TopScreen(), EndGameForm);
                          EXPECT_EQ(EndGameForm->Label2->Caption(), QString::fromUtf8("nevadí, zkus to znovu..."));
                          EXPECT_FALSE(EndGameForm->MediaPlayer1->HasSoundOpen());
                      },
                      playAgain});
    return routes;
}

const std::vector<Route>& Routes()
{
    // Built on the first call, and so independent of the order in which static objects are set up.
    // It must not change afterwards, as the cases hold pointers to its elements.
    static const std::vector<Route> routes = Catalogue();
    return routes;
}

std::vector<Case> Cases()
{
    // A picture of each step that opens one: a page, an answer picture in a chapter change
    // (neither its first nor its last), the figure, a clock face at a tick, the end screen's.
    const std::set<std::string> hostilePictures = {"image/encyklopedie/4.jpg", "image/hra/3B.png",
                                                   "image/hero-left.png", "image/hodiny/hodiny-3.png",
                                                   "image/hra/end-ko.jpg"};
    // With the 62 files of the catalogue this makes 222 cases: 186 of the three basic kinds, 6
    // pipes for the sounds, 5 giants for the WAV files, and 5 kinds for each of the 5 pictures
    // above.
    std::vector<Case> cases;
    for (const Route& route : Routes()) {
        for (const ::Damage damage : {Damage::Missing, Damage::Empty, Damage::Truncated})
            cases.push_back({&route, damage});
        if (route.file.rfind("sound/", 0) == 0)
            cases.push_back({&route, Damage::Pipe});
        // The giant file is written as a WAV, so the MP3 gets none.
        if (EndsWith(route.file, ".wav"))
            cases.push_back({&route, Damage::Giant});
        if (hostilePictures.contains(route.file))
            for (const ::Damage damage :
                 {Damage::Pipe, Damage::DeviceLink, Damage::SparseZeros, Damage::SparseTail, Damage::MissingInLatin2})
                cases.push_back({&route, damage});
    }
    return cases;
}

// GoogleTest accepts only letters, digits and underscores in names, so the rest is replaced:
// "image/hra/3B.png" with Pipe becomes image_hra_3B_png_Pipe. Names must also stay distinct after
// that.
std::string CaseName(const ::testing::TestParamInfo<Case>& info)
{
    std::string name;
    for (const char c : info.param.route->file)
        name += std::isalnum(static_cast<unsigned char>(c)) ? c : '_';
    return name + "_" + DamageName(info.param.damage);
}

TEST(AssetCatalogue, CoversEveryFileOfTheTreeOnce)
{
    namespace fs = std::filesystem;
    // Where the variable is not set, the test has to be started in the source directory.
    const char* source = std::getenv("LAGUNOV_SOURCE_DIR");
    const fs::path root = fs::path(source ? source : ".") / "assets";
    std::vector<std::string> onDisk;
    for (const auto& entry : fs::recursive_directory_iterator(root)) {
        // Brought into the form the routes use, relative and with forward slashes, so that the two
        // lists can be compared as text.
        const std::string file = fs::relative(entry.path(), root).generic_string();
        // The @2x renderings for high-density screens are extras that the program never needs;
        // the voice is played only with reading aloud on (DamagedVoiceTest.cpp).
        if (entry.is_regular_file() && file.find("@2x.") == std::string::npos && file.rfind("sound/voice/", 0) != 0)
            onDisk.push_back(file);
    }
    // A vector and not a set, so that a file routed twice makes the comparison fail as well.
    std::vector<std::string> routed;
    for (const Route& route : Routes())
        routed.push_back(route.file);
    std::sort(onDisk.begin(), onDisk.end());
    std::sort(routed.begin(), routed.end());
    // 10 pages, 30 answers, 2 figures, 2 end pictures and 6 sounds make 50, which leaves 12 clock
    // faces. A file added together with its route changes this number too.
    EXPECT_EQ(routed.size(), 62u);
    EXPECT_EQ(routed, onDisk);
}

TEST_P(DamagedAsset, FailsAtTheStepThatOpensItAndTheNextActionWorks)
{
    const Route& route = *GetParam().route;
    const ::Damage damage = GetParam().damage;
    const bool sound = route.file.rfind("sound/", 0) == 0;
    // Declared at the level of the test body, so that the locale object lives until the last check
    // and not just to the end of the `if`.
    std::optional<Latin2Locale> latin2;
    if (damage == ::Damage::MissingInLatin2) {
        latin2.emplace();
        // A reason given here means the locale cannot be used, and the expected Latin-2 text could
        // not appear.
        if (!latin2->Skipped().empty())
            GTEST_SKIP() << latin2->Skipped();
    }
    // Has to come before StartProgram, which already opens one of the sounds.
    Damage(route.file, damage);

    StartProgram();
    route.reach(*this);

    if (sound && damage == ::Damage::Truncated) {
        // The first half of a sound is still a sound: it opens and plays, shorter.
        EXPECT_TRUE(errors.shown.empty()) << (errors.shown.empty() ? "" : errors.shown[0].text);
        // Leaves before afterFailure, whose checks describe a failed step and would not hold for a
        // sound that plays.
        return;
    }
    // Stops the test unless there is exactly one report, because the lines below read the first
    // element.
    ASSERT_EQ(errors.shown.size(), 1u);
    EXPECT_EQ(errors.shown[0].caption, "Lagunov");
    const std::string expected = ExpectedText(route.file, damage);
    // For these kinds ExpectedText returns just the beginning of the message, so rfind at position
    // 0 tests for a prefix. All others must match in full.
    if (!sound && ((damage == ::Damage::Truncated && EndsWith(route.file, ".png")) || damage == ::Damage::SparseTail))
        EXPECT_EQ(errors.shown[0].text.rfind(expected, 0), 0u) << errors.shown[0].text;
    else
        EXPECT_EQ(errors.shown[0].text, expected);
    route.afterFailure(*this);

    // Emptied so that the check at the end sees only errors of the next action.
    errors.shown.clear();
    route.nextAction(*this);
    EXPECT_TRUE(errors.shown.empty()) << (errors.shown.empty() ? "" : errors.shown[0].text);
}

// Cases() is evaluated when the tests are registered, which also builds the routes; the assets are
// not touched until a case runs.
INSTANTIATE_TEST_SUITE_P(EveryFile, DamagedAsset, ::testing::ValuesIn(Cases()), CaseName);

} // namespace

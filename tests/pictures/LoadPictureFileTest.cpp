/*
 * Checks that LoadPictureFile puts the picture of a PNG or JPEG file into an element, and that a
 * failing load raises the right exception with its exact text and leaves the old picture in place.
 * The fixture gives each test an empty working folder and an element holding a marker picture, by
 * which a test can tell whether anything was replaced. Byte helpers damage well-formed pictures to
 * feed a table of error cases. Tests with pipes, devices and huge sparse files also compare
 * BytesRead before and after the load, to bound how much is read.
 */
#include "pictures/LoadPictureFile.h"
#include "pictures/PngDecoder.h"
#include "toolkit/Exceptions.h"
#include "toolkit/Image.h"

#include "PictureChecks.h"
#include "PictureWriters.h"
#include "support/Latin2Locale.h"

#include <QTemporaryDir>

#include <cstdint>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <optional>
#include <typeinfo>

#include <jerror.h>
#include <jpeglib.h>
#include <png.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <gtest/gtest.h>

namespace {

namespace fs = std::filesystem;

// Read while the test program starts, as the loader reads its own.
const fs::path StartedIn = fs::current_path();

const std::string InvalidHeader = PngInvalidFileHeaderText;

std::string JpegError(int code) { return "JPEG error #" + std::to_string(code); }

// The kept length is rounded down: 101 bytes at 0.6 give 60.6, so 60 stay.
Bytes Cut(Bytes bytes, double keep)
{
    bytes.resize(std::size_t(double(bytes.size()) * keep));
    return bytes;
}

// Flips bits in the chunk's stored checksum and leaves its data whole. The offset found is that of
// the length field: four big-endian length bytes, four type bytes, the data, then the CRC. For
// IHDR, at 8 with 13 bytes of data, the changed byte is 8 + 8 + 13 = 29.
Bytes CorruptCrc(Bytes png, const char* chunk)
{
    const std::size_t at = FindPngChunk(png, chunk);
    const std::size_t length = std::size_t(png[at]) << 24 | std::size_t(png[at + 1]) << 16 |
                               std::size_t(png[at + 2]) << 8 | png[at + 3];
    png[at + 8 + length] ^= 0x5a;
    return png;
}

// A 16 × 16 RGB PNG whose image data holds only its first eight rows.
Bytes PngEndingEarly()
{
    const Bytes png = WritePng(VariedPicture(16, 16, false), {.colorType = PNG_COLOR_TYPE_RGB});
    // Eight rows of 1 + 48 bytes make 392, half of the 784 that 16 rows need, so decoding runs out
    // of data midway.
    const Bytes rows(8 * (1 + 16 * 3), 0); // filter byte 0 and black pixels
    return PngWithImageData(png, rows);
}

// Runs in a fresh working directory, as the program runs in its own.
class LoadPictureFileTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(folder.isValid());
        previous = fs::current_path();
        fs::current_path(folder.path().toStdString());
        element.SetBounds({3, 4, 20, 10});
        element.SetPicture(marker);
    }
    // Leaves the folder before the QTemporaryDir member is destroyed and deletes it. The saved
    // path is absolute, so this works even after a test has removed its own working folder.
    void TearDown() override { fs::current_path(previous); }

    std::string Full(const std::string& relative) const { return (fs::current_path() / relative).string(); }

    QTemporaryDir folder;
    fs::path previous;
    tk::TImage element{nullptr};
    // QImage copies share their pixels and their cacheKey, while a newly decoded picture gets
    // another key. An equal key therefore proves that the element still holds this very picture,
    // not just one that looks the same.
    const QImage marker = VariedPicture(5, 5, true).convertToFormat(QImage::Format_ARGB32_Premultiplied);
};

// One row of the error table. The text is a function because the full path, which some messages
// contain, is known only once the test has its temporary folder.
struct ErrorCase {
    const char* name;
    std::string path;
    std::optional<Bytes> content; // none: nothing is written at the path
    const std::type_info& type;
    std::function<std::string(const std::string& fullPath)> text;
};

std::function<std::string(const std::string&)> Text(std::string text)
{
    return [text](const std::string&) { return text; };
}

std::function<std::string(const std::string&)> CannotOpen(std::string reason)
{
    return [reason](const std::string& full) { return "Cannot open file \"" + full + "\". " + reason; };
}

class LoadPictureFileErrors : public LoadPictureFileTest, public ::testing::WithParamInterface<ErrorCase> {};

TEST_P(LoadPictureFileErrors, RaiseTheErrorWithItsTextAndKeepThePicture)
{
    const ErrorCase& c = GetParam();
    fs::create_directories(fs::path(c.path).parent_path().empty() ? "." : fs::path(c.path).parent_path());
    if (c.content)
        WriteFile(c.path, *c.content);
    try {
        LoadPictureFile(element, c.path);
        FAIL() << "no error";
    } catch (const tk::Exception& error) {
        // The handler catches the common base by reference, and typeid then yields the class
        // actually thrown. This tells EPNGInvalidFileHeader from EPNGError, which the handler
        // accepts alike.
        EXPECT_TRUE(typeid(error) == c.type) << typeid(error).name();
        EXPECT_EQ(error.Message(), c.text(Full(c.path)));
    }
    EXPECT_EQ(element.Picture().cacheKey(), marker.cacheKey());
    EXPECT_EQ(element.geometry(), QRect(3, 4, 20, 10));
}

const Bytes SomePng = WritePng(VariedPicture(6, 6, true));
const Bytes SomeJpeg = WriteJpeg(VariedPicture(16, 16, false));
const Bytes ProgressiveJpeg = WriteJpeg(DetailedPicture(64, 48, false), {.progressive = true});

// The extension is what follows the last dot of the file name, quoted as written, and it picks the
// decoder whatever the content is: a PNG named page.jpg fails as a JPEG without its start marker.
// JWRN_JPEG_EOF is a mere warning in libjpeg, but here a cut JPEG must fail with it. Dropping the
// last 12 bytes of a PNG takes off exactly the IEND chunk: four bytes each of length, type and
// CRC, and no data.
INSTANTIATE_TEST_SUITE_P(
    Table, LoadPictureFileErrors,
    ::testing::Values(
        ErrorCase{"UnknownExtension", "picture.gif", SomePng, typeid(tk::EInvalidGraphic),
                  Text("Unknown picture file extension (.gif)")},
        ErrorCase{"ExtensionAsWritten", "picture.Bmp", SomePng, typeid(tk::EInvalidGraphic),
                  Text("Unknown picture file extension (.Bmp)")},
        ErrorCase{"OnlyTheLastExtensionCounts", "picture.png.bak", SomePng, typeid(tk::EInvalidGraphic),
                  Text("Unknown picture file extension (.bak)")},
        ErrorCase{"NoExtension", "picture", SomePng, typeid(tk::EInvalidGraphic),
                  Text("Unknown picture file extension (.)")},
        ErrorCase{"DotInAFolderName", "set.png/picture", SomePng, typeid(tk::EInvalidGraphic),
                  Text("Unknown picture file extension (.)")},
        ErrorCase{"ExtensionCheckedBeforeOpening", "missing.gif", std::nullopt, typeid(tk::EInvalidGraphic),
                  Text("Unknown picture file extension (.gif)")},
        ErrorCase{"MissingFile", "missing.png", std::nullopt, typeid(tk::EFOpenError),
                  CannotOpen("No such file or directory")},
        ErrorCase{"MissingFolder", "image/hra/1A.png", std::nullopt, typeid(tk::EFOpenError),
                  CannotOpen("No such file or directory")},
        ErrorCase{"NotAJpeg", "page.jpg", Bytes{'h', 'e', 'l', 'l', 'o'}, typeid(tk::EJPEG), Text(JpegError(JERR_NO_SOI))},
        ErrorCase{"PngContentInAJpgFile", "page.jpg", SomePng, typeid(tk::EJPEG), Text(JpegError(JERR_NO_SOI))},
        ErrorCase{"ZeroByteJpeg", "page.jpeg", Bytes{}, typeid(tk::EJPEG), Text(JpegError(JERR_INPUT_EMPTY))},
        ErrorCase{"TruncatedBaselineJpeg", "page.jpg", Cut(SomeJpeg, 0.7), typeid(tk::EJPEG),
                  Text(JpegError(JWRN_JPEG_EOF))},
        ErrorCase{"TruncatedProgressiveJpeg", "page.jpg", Cut(ProgressiveJpeg, 0.6), typeid(tk::EJPEG),
                  Text(JpegError(JWRN_JPEG_EOF))},
        ErrorCase{"JpegTooLarge", "page.jpg", WithJpegSize(SomeJpeg, 9000, 9000), typeid(tk::EInvalidPicture),
                  Text("The picture is too large (9000 x 9000 pixels; at most 8192 x 8192)")},
        ErrorCase{"JpegContentInAPngFile", "hero.png", SomeJpeg, typeid(tk::EPNGInvalidFileHeader), Text(InvalidHeader)},
        ErrorCase{"ZeroBytePng", "hero.png", Bytes{}, typeid(tk::EPNGInvalidFileHeader), Text(InvalidHeader)},
        ErrorCase{"PngSignatureCut", "hero.png", Bytes(SomePng.begin(), SomePng.begin() + 5),
                  typeid(tk::EPNGInvalidFileHeader), Text(InvalidHeader)},
        ErrorCase{"BadHeaderCrc", "hero.png", CorruptCrc(SomePng, "IHDR"), typeid(tk::EPNGError),
                  Text("The PNG picture is damaged: IHDR: CRC error")},
        ErrorCase{"BadImageDataCrc", "hero.png", CorruptCrc(SomePng, "IDAT"), typeid(tk::EPNGError),
                  Text("The PNG picture is damaged: IDAT: CRC error")},
        ErrorCase{"TruncatedPng", "hero.png", Cut(SomePng, 0.6), typeid(tk::EPNGError),
                  Text("The PNG picture is damaged: the file ends early")},
        ErrorCase{"PngWithoutItsEnd", "hero.png", Bytes(SomePng.begin(), SomePng.end() - 12), typeid(tk::EPNGError),
                  Text("The PNG picture is damaged: the file ends early")},
        ErrorCase{"PngImageDataEndingEarly", "hero.png", PngEndingEarly(), typeid(tk::EPNGError),
                  Text("The PNG picture is damaged: Not enough image data")},
        ErrorCase{"PngTooLarge", "hero.png", WithPngSize(SomePng, 100000, 100000), typeid(tk::EInvalidPicture),
                  Text("The picture is too large (100000 x 100000 pixels; at most 8192 x 8192)")}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(LoadPictureFileTest, AFolderIsNoPictureFile)
{
    fs::create_directory("folder.png");
    try {
        LoadPictureFile(element, "folder.png");
        FAIL() << "no error";
    } catch (const tk::EFOpenError& error) {
        EXPECT_EQ(error.Message(), "Cannot open file \"" + Full("folder.png") + "\". Is a directory");
    }
    EXPECT_EQ(element.Picture().cacheKey(), marker.cacheKey());
}

// What the process has read so far, from files, pipes and devices alike.
std::uint64_t BytesRead()
{
    // Linux lists the counters here as pairs of a name and a number. rchar counts the bytes
    // returned by read calls, also those served from the page cache, so repeated reads of a file
    // count again.
    std::ifstream io("/proc/self/io");
    std::string key;
    std::uint64_t value = 0;
    while (io >> key >> value)
        if (key == "rchar:")
            return value;
    return 0;
}

// A file of the given size whose bytes past `start` are a hole, read back as zeros.
void WriteSparse(const std::string& path, const Bytes& start, std::uint64_t size)
{
    WriteFile(path, start);
    // Growing the file comes second because resize_file needs an existing one. The added range
    // takes up no disk space where the file system supports holes, which makes 40 GB files
    // possible in a test.
    fs::resize_file(path, size);
}

TEST_F(LoadPictureFileTest, WhatIsNoRegularFileIsRefusedAtOnceWithoutReadingIt)
{
    // Opening a pipe for reading normally waits for a writer, and there is none here, so a loader
    // that simply opened it would hang.
    ASSERT_EQ(::mkfifo("hero.png", 0644), 0);
    // The link has a valid extension and leads to a device that yields zeros without end, so the
    // kind of the target has to count, not that of the link.
    fs::create_symlink("/dev/zero", "1.jpg");
    const int listening = ::socket(AF_UNIX, SOCK_STREAM, 0);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    std::strcpy(address.sun_path, "socket.png");
    ASSERT_EQ(::bind(listening, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);

    const std::uint64_t before = BytesRead();
    for (const auto& [file, reason] : {std::pair<std::string, std::string>{"hero.png", "It is a pipe, not a regular file"},
                                       {"1.jpg", "It is a device, not a regular file"},
                                       {"socket.png", "It is a socket, not a regular file"}}) {
        try {
            LoadPictureFile(element, file);
            ADD_FAILURE() << file << ": no error";
        } catch (const tk::EFOpenError& error) {
            EXPECT_EQ(error.Message(), "Cannot open file \"" + Full(file) + "\". " + reason);
        }
    }
    EXPECT_LT(BytesRead() - before, 4096u);
    EXPECT_EQ(element.Picture().cacheKey(), marker.cacheKey());
    ::close(listening);
}

TEST_F(LoadPictureFileTest, SparseGiantsFailWithTheDecodersErrorReadingLittleOfThem)
{
    const std::uint64_t gigabyte = std::uint64_t(1) << 30;
    // Zeros all through: no picture's signature.
    WriteSparse("2GB.jpg", {}, 2 * gigabyte);
    WriteSparse("2GB.png", {}, 2 * gigabyte);
    // A real header, then 40 GB of nothing: libjpeg looks through the zeros for its next
    // marker, libpng reads through a chunk it does not know to skip it. Neither reads further
    // than a picture of that size could take.
    WriteSparse("40GB.jpg", Bytes(SomeJpeg.begin(), SomeJpeg.begin() + 20), 40 * gigabyte); // SOI, JFIF
    Bytes unknownChunk(SomePng.begin(), SomePng.begin() + 33); // signature, IHDR
    // The length is 0x7fffffff, the largest a PNG chunk may have, about 2 GB. The small first
    // letter of the type marks the chunk as ancillary, so a decoder that does not know it may skip
    // it rather than fail.
    unknownChunk.insert(unknownChunk.end(), {0x7f, 0xff, 0xff, 0xff, 't', 'e', 'S', 't'});
    WriteSparse("40GB.png", unknownChunk, 40 * gigabyte);

    const std::uint64_t before = BytesRead();
    for (const auto& [file, text] :
         {std::pair<std::string, std::string>{"2GB.jpg", JpegError(JERR_NO_SOI)},
          {"2GB.png", InvalidHeader},
          {"40GB.jpg", JpegError(JWRN_JPEG_EOF)},
          {"40GB.png", "The PNG picture is damaged: the file goes on past any picture of its size"}}) {
        try {
            LoadPictureFile(element, file);
            ADD_FAILURE() << file << ": no error";
        } catch (const tk::Exception& error) {
            EXPECT_EQ(error.Message(), text) << file;
        }
    }
    // The four files together claim 84 GB; 64 MB is the allowance for all the loads.
    EXPECT_LT(BytesRead() - before, std::uint64_t(64) << 20);
    EXPECT_EQ(element.Picture().cacheKey(), marker.cacheKey());
}

TEST_F(LoadPictureFileTest, ALargeFileOfARealPictureLoadsWhole)
{
    // Noise at the highest quality: more bytes than any header may take, all of them needed.
    QImage noise(3600, 3600, QImage::Format_RGB32);
    std::uint32_t seed = 12345;
    for (int y = 0; y < noise.height(); ++y) {
        auto* row = reinterpret_cast<QRgb*>(noise.scanLine(y));
        for (int x = 0; x < noise.width(); ++x) {
            seed = seed * 1664525u + 1013904223u;
            // The low bits of such a generator repeat after short cycles, so the upper 24 become
            // the colour. Shifted down, they leave the top byte free for the opaque alpha.
            row[x] = 0xff000000u | (seed >> 8);
        }
    }
    const Bytes jpeg = WriteJpeg(noise, {.progressive = true, .quality = 100});
    // Guards the premise: a smaller file would load without putting the size to the test. 16 MB
    // for 12.96 million pixels is about 1.3 bytes a pixel.
    ASSERT_GT(jpeg.size(), std::size_t(16) << 20);
    WriteFile("noise.jpg", jpeg);
    LoadPictureFile(element, "noise.jpg");
    EXPECT_EQ(element.Picture().size(), QSize(3600, 3600));
}

TEST_F(LoadPictureFileTest, AWholePictureBeforeAGiantTailLoads)
{
    WriteSparse("tail.png", SomePng, std::uint64_t(40) << 30);
    WriteSparse("tail.jpg", ProgressiveJpeg, std::uint64_t(40) << 30);
    // Decoding has to stop at the picture's own end, IEND or EOI, and must not take the zeros
    // behind it for damage. Both loads together may read less than 1 MB of the 80 GB.
    const std::uint64_t before = BytesRead();
    LoadPictureFile(element, "tail.png");
    EXPECT_EQ(element.Picture().size(), QSize(6, 6));
    LoadPictureFile(element, "tail.jpg");
    EXPECT_EQ(element.Picture().size(), QSize(64, 48));
    EXPECT_LT(BytesRead() - before, std::uint64_t(1) << 20);
}

TEST_F(LoadPictureFileTest, AFileWithoutReadAccessCannotBeOpened)
{
    // Permission bits do not hold root back, so the load would succeed there.
    if (geteuid() == 0)
        GTEST_SKIP() << "root reads every file";
    WriteFile("locked.png", SomePng);
    fs::permissions("locked.png", fs::perms::none);
    EXPECT_THROW(
        {
            try {
                LoadPictureFile(element, "locked.png");
            } catch (const tk::EFOpenError& error) {
                EXPECT_EQ(error.Message(), "Cannot open file \"" + Full("locked.png") + "\". Permission denied");
                // Passed on so that EXPECT_THROW still sees it; swallowed here, it would count as
                // no exception.
                throw;
            }
        },
        tk::EFOpenError);
}

TEST_F(LoadPictureFileTest, AFullPathIsNamedAsItIs)
{
    const std::string full = Full("absent/1.jpg");
    try {
        LoadPictureFile(element, full);
        FAIL() << "no error";
    } catch (const tk::EFOpenError& error) {
        EXPECT_EQ(error.Message(), "Cannot open file \"" + full + "\". No such file or directory");
    }
}

TEST_F(LoadPictureFileTest, NamesTheFolderItStartedInWhenTheWorkingFolderIsGone)
{
    fs::create_directory("gone");
    fs::current_path("gone");
    // Linux lets a process remove the folder it stands in; asking for the working folder fails
    // from then on. That is why the expected text is built from StartedIn and not with Full, which
    // would throw.
    fs::remove(fs::current_path());
    try {
        LoadPictureFile(element, "image/hra/1A.png");
        FAIL() << "no error";
    } catch (const tk::EFOpenError& error) {
        EXPECT_EQ(error.Message(),
                  "Cannot open file \"" + (StartedIn / "image/hra/1A.png").string() + "\". No such file or directory");
    }
}

TEST_F(LoadPictureFileTest, TheSystemsReasonIsCorrectUtf8InALatin2Locale)
{
    // System error texts come in the character set of the locale, so here their accented letters
    // are not UTF-8 until converted. The test is skipped when the locale object gives a reason for
    // it.
    const Latin2Locale latin2;
    if (!latin2.Skipped().empty())
        GTEST_SKIP() << latin2.Skipped();
    try {
        LoadPictureFile(element, "image/hra/1A.png");
        FAIL() << "no error";
    } catch (const tk::EFOpenError& error) {
        EXPECT_EQ(error.Message(),
                  "Cannot open file \"" + Full("image/hra/1A.png") + "\". " + Latin2Locale::NoSuchFile);
    }
}

TEST_F(LoadPictureFileTest, ReplacesThePictureFromARelativePathWithAnyCaseOfExtension)
{
    fs::create_directories("image/hra");
    const QImage png = VariedPicture(30, 7, true);
    const QImage jpeg = Quadrants(0xff0000ff, 0xff00ff00, 0xffff0000, 0xffffffff);
    WriteFile("image/hra/1A.PNG", WritePng(png));
    WriteFile("image/page.JPG", WriteJpeg(jpeg));
    WriteFile("image/page.Jpeg", WriteJpeg(jpeg, {.progressive = true}));

    LoadPictureFile(element, "image/hra/1A.PNG");
    // PNG is lossless, so the pixels must match exactly once the expected picture is premultiplied
    // too. The JPEG checks below allow 8 steps per channel instead.
    EXPECT_EQ(FirstDifference(element.Picture(), png.convertToFormat(QImage::Format_ARGB32_Premultiplied)), "");
    LoadPictureFile(element, "image/page.JPG");
    EXPECT_EQ(QuadrantDifference(element.Picture(), jpeg, 8), "");
    LoadPictureFile(element, "image/page.Jpeg");
    EXPECT_EQ(QuadrantDifference(element.Picture(), jpeg, 8), "");
    // The element keeps its place and size whatever the picture's size.
    EXPECT_EQ(element.geometry(), QRect(3, 4, 20, 10));
}

TEST_F(LoadPictureFileTest, ReadsTheFileAtEveryLoad)
{
    WriteFile("clock.png", WritePng(Quadrants(0xff000000, 0xff000000, 0xff000000, 0xff000000)));
    LoadPictureFile(element, "clock.png");
    // Same name, other content: a picture remembered by its path would still be black.
    WriteFile("clock.png", WritePng(Quadrants(0xffffffff, 0xffffffff, 0xffffffff, 0xffffffff)));
    LoadPictureFile(element, "clock.png");
    EXPECT_EQ(element.Picture().pixel(0, 0), 0xffffffff);
}

} // namespace

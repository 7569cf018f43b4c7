// Decoding each kind of picture the program shows, with the program's loader, with the bare
// library and with Qt's reader on the same files; and painting a stretched picture element.
#include "pictures/LoadPictureFile.h"
#include "pictures/PictureLimits.h"
#include "toolkit/Exceptions.h"
#include "toolkit/Image.h"

#include "BareDecoders.h"
#include "PictureWriters.h"
#include "RatioReporter.h"

#include <QApplication>
#include <QImageReader>
#include <QPainter>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <cstdint>
#include <cstdlib>
#include <functional>
#include <string>

#include <png.h>
#include <unistd.h>

namespace {

struct Kind {
    std::string name;
    std::string file;
    bool jpeg;
};

// The catalogue's picture kinds, made from one deterministic picture with detail everywhere.
std::vector<Kind> WriteFixtures(const QString& folder)
{
    const std::string at = folder.toStdString() + "/";
    const QImage page = DetailedPicture(1024, 768, false);
    const QImage answer = DetailedPicture(265, 295, true);
    WriteFile(at + "progressive.jpg", WriteJpeg(page, {.progressive = true, .quality = 90}));
    WriteFile(at + "baseline.jpg", WriteJpeg(page.copy(0, 0, 1024, 738), {.quality = 90}));
    WriteFile(at + "interlaced.png", WritePng(answer, {.colorType = PNG_COLOR_TYPE_RGBA, .interlaced = true}));
    WriteFile(at + "plain.png", WritePng(answer, {.colorType = PNG_COLOR_TYPE_RGBA}));
    return {
        {"progressive JPEG 1024x768", at + "progressive.jpg", true},
        {"baseline JPEG 1024x738", at + "baseline.jpg", true},
        {"interlaced RGBA PNG 265x295", at + "interlaced.png", false},
        {"plain RGBA PNG 265x295", at + "plain.png", false},
    };
}

void RegisterDecoding(const Kind& kind)
{
    const std::string file = kind.file;
    benchmark::RegisterBenchmark((kind.name + "/ours").c_str(), [file](benchmark::State& state) {
        for (auto _ : state)
            benchmark::DoNotOptimize(ReadPictureFile(file));
    })->Unit(benchmark::kMicrosecond);
    const bool jpeg = kind.jpeg;
    benchmark::RegisterBenchmark((kind.name + "/bare").c_str(), [file, jpeg](benchmark::State& state) {
        for (auto _ : state)
            benchmark::DoNotOptimize(jpeg ? BareJpegDecode(file) : BarePngDecode(file));
    })->Unit(benchmark::kMicrosecond);
    const QString path = QString::fromStdString(file);
    benchmark::RegisterBenchmark((kind.name + "/qt").c_str(), [path](benchmark::State& state) {
        for (auto _ : state) {
            QImageReader reader(path);
            benchmark::DoNotOptimize(reader.read());
        }
    })->Unit(benchmark::kMicrosecond);
}

// The costliest JPEGs inside the limits, 8192 × 8192 pixels of noise: progressive with the
// fewest scans a colour picture can have (accepted: the slowest picture the loader decodes),
// and with libjpeg's own ten scans (refused at the decoding work bound: how long the refusal
// takes). Written once, when first run; eleven repetitions each, as each takes about a second and
// their spread on a shared machine is a tenth of it.
void RegisterLargest(const std::string& folder)
{
    struct Largest {
        const char* name;
        JpegOptions options;
    };
    for (const Largest& largest : {Largest{"largest progressive JPEG 8192x8192, 4 scans", {.fewestScans = true}},
                                   Largest{"largest progressive JPEG 8192x8192, 10 scans (refused)",
                                           {.progressive = true}}}) {
        const std::string file = folder + "/largest-" + std::to_string(largest.options.progressive) + ".jpg";
        const JpegOptions options = largest.options;
        const auto write = [file, options] {
            if (::access(file.c_str(), R_OK) == 0)
                return;
            QImage noise{int(MaxPictureSide), int(MaxPictureSide), QImage::Format_RGB32};
            std::uint32_t seed = 1;
            for (int y = 0; y < noise.height(); ++y) {
                auto* row = reinterpret_cast<QRgb*>(noise.scanLine(y));
                for (int x = 0; x < noise.width(); ++x) {
                    seed = seed * 1664525u + 1013904223u;
                    row[x] = 0xff000000u | (seed >> 8);
                }
            }
            JpegOptions written = options;
            written.quality = 90;
            WriteFile(file, WriteJpeg(noise, written));
        };
        benchmark::RegisterBenchmark((std::string(largest.name) + "/ours").c_str(), [file, write](benchmark::State& state) {
            write();
            for (auto _ : state) {
                try {
                    benchmark::DoNotOptimize(ReadPictureFile(file));
                } catch (const tk::Exception&) {
                    // The refusal is what is measured.
                }
            }
        })->Unit(benchmark::kMillisecond)->Iterations(1)->Repetitions(11);
        benchmark::RegisterBenchmark((std::string(largest.name) + "/bare").c_str(), [file, write](benchmark::State& state) {
            write();
            for (auto _ : state)
                benchmark::DoNotOptimize(BareJpegDecode(file));
        })->Unit(benchmark::kMillisecond)->Iterations(1)->Repetitions(11);
    }
}

// The menu's background: a 1024 × 768 picture stretched into the 1012 × 710 page.
void PaintElement(benchmark::State& state, bool stretch, QSize pictureSize)
{
    tk::TImage element(nullptr);
    element.resize(1012, 710);
    element.SetStretch(stretch);
    element.SetPicture(DetailedPicture(pictureSize.width(), pictureSize.height(), false)
                           .convertToFormat(QImage::Format_RGB32));
    QImage screen(element.size(), QImage::Format_RGB32);
    element.render(&screen); // the first paint scales; the ones measured reuse it
    for (auto _ : state) {
        element.render(&screen);
        benchmark::DoNotOptimize(screen.constBits());
    }
}

void PaintStretchedCached(benchmark::State& state) { PaintElement(state, true, {1024, 768}); }
void PaintPlain(benchmark::State& state) { PaintElement(state, false, {1012, 710}); }

// What every paint would cost without the cached scale.
void PaintScaledEveryTime(benchmark::State& state)
{
    const QImage picture = DetailedPicture(1024, 768, false).convertToFormat(QImage::Format_RGB32);
    QImage screen(1012, 710, QImage::Format_RGB32);
    for (auto _ : state) {
        QPainter painter(&screen);
        painter.drawImage(0, 0, picture.scaled(screen.size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
    }
}

} // namespace

BENCHMARK(PaintStretchedCached)->Name("paint 1024x768 into 1012x710/stretched, cached")->Unit(benchmark::kMicrosecond);
BENCHMARK(PaintPlain)->Name("paint 1024x768 into 1012x710/plain draw")->Unit(benchmark::kMicrosecond);
BENCHMARK(PaintScaledEveryTime)->Name("paint 1024x768 into 1012x710/scaled at every paint")->Unit(benchmark::kMicrosecond);

int main(int argc, char** argv)
{
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    QApplication app(argc, argv);
    QTemporaryDir folder;
    if (!folder.isValid())
        return 1;
    for (const Kind& kind : WriteFixtures(folder.path()))
        RegisterDecoding(kind);
    RegisterLargest(folder.path().toStdString());
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    RatioReporter reporter(isatty(STDOUT_FILENO) ? benchmark::ConsoleReporter::OO_Defaults
                                                 : benchmark::ConsoleReporter::OO_None);
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    return 0;
}

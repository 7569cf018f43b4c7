// The two responses of the journey that decode pictures while the child waits, measured in
// the whole program with its real clock, event queue and sound device, side by side with the
// bare library decodes of the same files:
// - a chapter change: CheckAnswer with its three answer pictures and the figure, through the
//   repaint the event loop then does (with the answer sound, and without it);
// - the end screen's show step: its 1024 × 768 progressive background read (decoded again only
//   when the file changed) and stretched, through the repaint;
// - both again with the scene drawn at twice its size, from the 2× renderings (the 1× files are
//   read beside them, as they decide whether a load succeeds), against the bare decodes of the
//   2× files.
// Run from the asset tree, like the program.
#include "app/LargeBlocks.h"
#include "app/MainUnit.h"
#include "app/MenuUnit.h"
#include "app/Program.h"
#include "app/ProgramShell.h"
#include "app/Windows.h"
#include "screens/Services.h"
#include "audio/SdlAudioBackend.h"
#include "journey/EndGameUnit.h"
#include "journey/GameUnit.h"
#include "journey/StartGameUnit.h"
#include "pictures/LoadPictureFile.h"
#include "toolkit/Fonts.h"
#include "toolkit/Image.h"
#include "toolkit/QtClock.h"
#include "toolkit/QtDispatcher.h"

#include "BareDecoders.h"

#include <QApplication>

#include <malloc.h>

#include <benchmark/benchmark.h>

#include <memory>
#include <string>

namespace {

std::unique_ptr<Program> program;

void Settle()
{
    QCoreApplication::processEvents();
    QCoreApplication::sendPostedEvents();
    QCoreApplication::processEvents();
}

std::string ChapterFile(int chapter, char letter, bool twice = false)
{
    return "image/hra/" + std::to_string(chapter) + letter + (twice ? "@2x.png" : ".png");
}

// The scene drawn at scale for one benchmark, then at its own size again.
class AtScale {
public:
    explicit AtScale(double scale)
    {
        MainForm->SetWindowScale(scale);
        MainForm->adjustSize();
        Settle();
    }
    ~AtScale()
    {
        MainForm->SetWindowScale(1.0);
        MainForm->adjustSize();
        Settle();
    }
};

// Answers alternate right and wrong, so the figure steps forward and back and turns each time;
// after the ninth answer the journey starts again, outside the measurement.
void ChapterChange(benchmark::State& state, bool soundsOn, double scale)
{
    const AtScale at(scale);
    if (MainForm->SoundsOn() != soundsOn)
        MainForm->mZvukyClick();
    ShowScreen(*StartGameForm);
    ShowScreen(*GameForm);
    Settle();
    bool right = true;
    for (auto _ : state) {
        Journey& journey = GameForm->State();
        if (journey.Chapter >= 10) {
            state.PauseTiming();
            GameForm->Hide();
            ShowScreen(*GameForm);
            Settle();
            right = true;
            state.ResumeTiming();
        }
        const int answer = CorrectAnswers[GameForm->State().Chapter - 1];
        GameForm->CheckAnswer(right ? answer : answer % 3 + 1);
        right = !right;
        Settle();
    }
    GameForm->Image1Click();
    Settle();
    if (!MainForm->SoundsOn())
        MainForm->mZvukyClick();
}

// The bare decodes run with glibc's allocator as it tunes itself for a program that keeps freeing
// blocks of these sizes (its largest thresholds): from the heap, reused without page faults.
// The program's own setting comes back after.
class AllocatorAsGlibcTunesIt {
public:
    AllocatorAsGlibcTunesIt()
    {
        mallopt(M_MMAP_THRESHOLD, 32 * 1024 * 1024);
        mallopt(M_TRIM_THRESHOLD, 64 * 1024 * 1024);
    }
    ~AllocatorAsGlibcTunesIt() { GiveLargeBlocksBackToTheSystem(); }
    AllocatorAsGlibcTunesIt(const AllocatorAsGlibcTunesIt&) = delete;
    AllocatorAsGlibcTunesIt& operator=(const AllocatorAsGlibcTunesIt&) = delete;
};

void ChapterChangeBare(benchmark::State& state, bool twice)
{
    const AllocatorAsGlibcTunesIt allocator;
    int chapter = 2;
    bool right = true;
    for (auto _ : state) {
        for (const char letter : {'A', 'B', 'C'})
            benchmark::DoNotOptimize(BarePngDecode(ChapterFile(chapter, letter, twice)));
        const std::string hero = right ? "image/hero-right" : "image/hero-left";
        benchmark::DoNotOptimize(BarePngDecode(hero + (twice ? "@2x.png" : ".png")));
        right = !right;
        chapter = chapter == 10 ? 2 : chapter + 1;
    }
}

// The show step itself, as every end of a journey runs it, with the sounds off (the end sound's
// open is the sound layer's own cost), through the repaint.
void EndScreenShow(benchmark::State& state, double scale)
{
    const AtScale at(scale);
    if (MainForm->SoundsOn())
        MainForm->mZvukyClick();
    EndGameForm->Outcome = joLost;
    ShowScreen(*EndGameForm);
    Settle();
    for (auto _ : state) {
        EndGameForm->FormShow();
        Settle();
    }
    EndGameForm->Image2Click();
    Settle();
    MainForm->mZvukyClick();
}

void EndScreenShowBare(benchmark::State& state, bool twice)
{
    const AllocatorAsGlibcTunesIt allocator;
    for (auto _ : state)
        benchmark::DoNotOptimize(BareJpegDecode(twice ? "image/hra/end-ko@2x.jpg" : "image/hra/end-ko.jpg"));
}

} // namespace

int main(int argc, char** argv)
{
    GiveLargeBlocksBackToTheSystem();
    ShareArenasBetweenThreads();
    QApplication application(argc, argv);
    tk::LoadFonts();
    tk::QtClock clock;
    tk::QtDispatcher dispatcher;
    SdlAudioBackend audio;
    ProgramShell shell;
    Services services{clock, dispatcher, audio, shell};
    program = std::make_unique<Program>(services);
    program->ShowMainWindow();
    Settle();

    benchmark::RegisterBenchmark("chapter change/ours", ChapterChange, true, 1.0)->Unit(benchmark::kMicrosecond);
    // The same without the answer sound, which opens (and decodes) its WAV file at every answer.
    benchmark::RegisterBenchmark("chapter change/ours, sounds off", ChapterChange, false, 1.0)
        ->Unit(benchmark::kMicrosecond);
    benchmark::RegisterBenchmark("chapter change/bare", ChapterChangeBare, false)->Unit(benchmark::kMicrosecond);
    benchmark::RegisterBenchmark("end screen show/ours", EndScreenShow, 1.0)->Unit(benchmark::kMicrosecond);
    benchmark::RegisterBenchmark("end screen show/bare", EndScreenShowBare, false)->Unit(benchmark::kMicrosecond);
    benchmark::RegisterBenchmark("chapter change at s = 2/ours", ChapterChange, true, 2.0)
        ->Unit(benchmark::kMicrosecond);
    benchmark::RegisterBenchmark("chapter change at s = 2/bare", ChapterChangeBare, true)
        ->Unit(benchmark::kMicrosecond);
    benchmark::RegisterBenchmark("end screen show at s = 2/ours", EndScreenShow, 2.0)->Unit(benchmark::kMicrosecond);
    benchmark::RegisterBenchmark("end screen show at s = 2/bare", EndScreenShowBare, true)
        ->Unit(benchmark::kMicrosecond);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    program.reset();
    return 0;
}

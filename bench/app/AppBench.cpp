// The two responses of the journey that decode pictures while the child waits, measured in
// the whole program with its real clock, event queue and sound device, side by side with the
// bare library decodes of the same files:
// - a chapter change: CheckAnswer with its three answer pictures and the figure, through the
//   repaint the event loop then does (with the answer sound, and without it);
// - the end screen's show step: its 1024 × 768 progressive background decoded and stretched,
//   through the repaint.
// Run from the asset tree, like the program.
#include "app/MainUnit.h"
#include "app/MenuUnit.h"
#include "app/Program.h"
#include "app/Services.h"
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

std::string ChapterFile(int chapter, char letter)
{
    return "image/hra/" + std::to_string(chapter) + letter + ".png";
}

// Answers alternate right and wrong, so the figure steps forward and back and turns each time;
// after the ninth answer the journey starts again, outside the measurement.
void ChapterChange(benchmark::State& state, bool soundsOn)
{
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

void ChapterChangeBare(benchmark::State& state)
{
    int chapter = 2;
    bool right = true;
    for (auto _ : state) {
        for (const char letter : {'A', 'B', 'C'})
            benchmark::DoNotOptimize(BarePngDecode(ChapterFile(chapter, letter)));
        benchmark::DoNotOptimize(BarePngDecode(right ? "image/hero-right.png" : "image/hero-left.png"));
        right = !right;
        chapter = chapter == 10 ? 2 : chapter + 1;
    }
}

void EndScreenShow(benchmark::State& state)
{
    EndGameForm->Outcome = joLost;
    ShowScreen(*EndGameForm);
    Settle();
    for (auto _ : state) {
        LoadPictureFile(*EndGameForm->BGImage, "image/hra/end-ko.jpg");
        Settle();
    }
    EndGameForm->Image2Click();
    Settle();
}

void EndScreenShowBare(benchmark::State& state)
{
    for (auto _ : state)
        benchmark::DoNotOptimize(BareJpegDecode("image/hra/end-ko.jpg"));
}

} // namespace

int main(int argc, char** argv)
{
    QApplication application(argc, argv);
    tk::LoadFonts();
    tk::QtClock clock;
    tk::QtDispatcher dispatcher;
    SdlAudioBackend audio;
    Services services{clock, dispatcher, audio};
    program = std::make_unique<Program>(services);
    program->ShowMainWindow();
    Settle();

    benchmark::RegisterBenchmark("chapter change/ours", ChapterChange, true)->Unit(benchmark::kMicrosecond);
    // The same without the answer sound, which opens (and decodes) its WAV file at every answer.
    benchmark::RegisterBenchmark("chapter change/ours, sounds off", ChapterChange, false)
        ->Unit(benchmark::kMicrosecond);
    benchmark::RegisterBenchmark("chapter change/bare", ChapterChangeBare)->Unit(benchmark::kMicrosecond);
    benchmark::RegisterBenchmark("end screen show/ours", EndScreenShow)->Unit(benchmark::kMicrosecond);
    benchmark::RegisterBenchmark("end screen show/bare", EndScreenShowBare)->Unit(benchmark::kMicrosecond);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    program.reset();
    return 0;
}

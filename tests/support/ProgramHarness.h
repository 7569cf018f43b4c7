#pragma once

#include "app/MainUnit.h"
#include "app/MenuUnit.h"
#include "app/Program.h"
#include "app/ProgramShell.h"
#include "app/Windows.h"
#include "screens/Services.h"
#include "journey/GameUnit.h"
#include "journey/StartGameUnit.h"
#include "toolkit/Form.h"
#include "toolkit/Image.h"
#include "toolkit/MenuItem.h"
#include "toolkit/Panel.h"

#include "support/AssetCopy.h"
#include "support/ManualDispatcher.h"
#include "support/RecordingErrorReport.h"
#include "support/TestClock.h"

#include <QTest>

#include <gtest/gtest.h>

#include <memory>

// The whole program in-process, on a clock and a sound device of the test's, in a fresh copy
// of the asset tree, driven with real mouse clicks. Public, so tables of cases can drive it.
template <class Audio>
class ProgramHarness : public ::testing::Test {
public:
    void TearDown() override { program.reset(); }

    void StartProgram(const StartOptions& options = {})
    {
        program = std::make_unique<Program>(services, options);
        program->ShowMainWindow();
        dispatcher.RunPending();
    }

    // A click in the middle of the element, then what the event loop would run after it.
    void Click(QWidget* element)
    {
        QTest::mouseClick(element, Qt::LeftButton, {}, element->rect().center());
        dispatcher.RunPending();
    }

    // A menu command; its handler runs as the next event, as after a click on the menu.
    void Trigger(tk::TMenuItem* item)
    {
        item->Action()->trigger();
        QCoreApplication::sendPostedEvents();
        dispatcher.RunPending();
    }

    void Advance(double seconds)
    {
        clock.AdvanceSeconds(seconds);
        dispatcher.RunPending();
    }

    // The countdown's steps, as the rules name them, in seconds.
    static constexpr double PeriodSeconds = CountdownPeriodMs / 1000.0;
    static constexpr double LastFaceSeconds = LastFace * PeriodSeconds;
    static constexpr double TimeOutSeconds = TimeOutMs / 1000.0;

    // The screen the user sees: the last visible child of the host panel.
    QWidget* TopScreen() const
    {
        QWidget* top = nullptr;
        for (QObject* child : MainForm->Panel->children())
            if (auto* w = qobject_cast<QWidget*>(child); w && !w->isHidden())
                top = w;
        return top;
    }

    static tk::TImage* AnswerPicture(int answer)
    {
        return answer == 1 ? GameForm->ImageA : answer == 2 ? GameForm->ImageB : GameForm->ImageC;
    }
    static int RightAnswer() { return CorrectAnswers[GameForm->State().Chapter - 1]; }
    static int WrongAnswer() { return RightAnswer() % 3 + 1; }

    void EnterGame()
    {
        Click(MenuForm->Image1);
        Click(StartGameForm->Image1);
    }
    void AnswerRight() { Click(AnswerPicture(RightAnswer())); }
    void AnswerWrong() { Click(AnswerPicture(WrongAnswer())); }

    AssetCopy assets;
    TestClock clock;
    ManualDispatcher dispatcher;
    Audio audio;
    RecordingErrorReport errors;
    ProgramShell shell;
    Services services{clock, dispatcher, audio, shell};
    std::unique_ptr<Program> program;
};

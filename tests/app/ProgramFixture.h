#pragma once

#include "app/MainUnit.h"
#include "app/Program.h"
#include "app/Services.h"
#include "toolkit/Form.h"
#include "toolkit/Image.h"
#include "toolkit/Panel.h"

#include "support/AssetCopy.h"
#include "support/ManualDispatcher.h"
#include "support/RecordingAudioBackend.h"
#include "support/RecordingErrorReport.h"
#include "support/TestClock.h"

#include <QTest>

#include <gtest/gtest.h>

#include <memory>

// The whole program in-process, on a clock and a sound device of the test's, in a copy of the
// asset tree.
class ProgramFixture : public ::testing::Test {
protected:
    void StartProgram()
    {
        program = std::make_unique<Program>(services);
        program->ShowMainWindow();
    }
    void SetUp() override { StartProgram(); }
    void TearDown() override { program.reset(); }

    // A real mouse click in the middle of the element, then what the event loop would run after.
    void Click(QWidget* element)
    {
        QTest::mouseClick(element, Qt::LeftButton, {}, element->rect().center());
        dispatcher.RunPending();
    }

    void Advance(double seconds)
    {
        clock.AdvanceSeconds(seconds);
        dispatcher.RunPending();
    }

    // The screen the user sees: the last visible child of the host panel.
    QWidget* TopScreen() const
    {
        QWidget* top = nullptr;
        for (QObject* child : MainForm->Panel->children())
            if (auto* w = qobject_cast<QWidget*>(child); w && !w->isHidden())
                top = w;
        return top;
    }

    AssetCopy assets;
    TestClock clock;
    ManualDispatcher dispatcher;
    RecordingAudioBackend audio;
    RecordingErrorReport errors;
    Services services{clock, dispatcher, audio};
    std::unique_ptr<Program> program;
};

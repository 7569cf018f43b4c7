#pragma once

#include <QObject>

class QMainWindow;
class QWidget;
class TVoice;
namespace tk {
class TForm;
}

// The keys of reading aloud, while its switch is on: R reads the screen in front again, Tab
// and Shift+Tab take the keyboard focus from button to button of that screen, each saying its
// name as it takes the focus, and Space presses the button that has it. With the switch off
// the keys are what they always were and no button ever takes the focus.
class TReadAloudKeys : public QObject {
    Q_OBJECT
public:
    TReadAloudKeys(QMainWindow& window, TVoice& voice);

    // Reads the texts that stand for the screen in front, if it has any.
    void ReadFrontScreen();
    // No button keeps the focus, nor its mark.
    void DropFocus();

    bool eventFilter(QObject* receiver, QEvent* event) override;

private:
    tk::TForm* FrontScreen() const;
    void MoveFocus(bool forward);
    void FocusChanged(QWidget* now);

    QMainWindow& window;
    TVoice& voice;
};

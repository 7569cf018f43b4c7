#pragma once

#include <string>
#include <vector>

class QWidget;
class TVoice;
namespace tk {
class Clock;
class TForm;
} // namespace tk

// A screen's part in reading aloud: with the voice switched off none of it does anything.

// The texts (keys of the table) that stand for the screen: what R reads again. With `onShow`
// the screen reads them as it comes into view, too.
void SetScreenTexts(tk::TForm& screen, const std::vector<std::string>& keys, bool onShow = false);
std::vector<std::string> ScreenTexts(const QWidget& screen);
bool ReadsOnShow(const QWidget& screen);

// A click on the element (a text, or a picture of text) reads its screen's texts again.
void ReadScreenOnClick(QWidget& element, TVoice& voice);

// The pointer resting on the element for half a second reads the texts.
void ReadOnRest(QWidget& element, TVoice& voice, tk::Clock& clock, const std::vector<std::string>& keys);

// Names the button by its text of the table, for screen readers, and for the voice to say as
// the button takes the keyboard focus.
void NameButton(QWidget& button, const std::string& key);

// What a button says as it takes the keyboard focus.
void SetSpokenName(QWidget& button, const std::vector<std::string>& keys);
std::vector<std::string> SpokenName(const QWidget& button);

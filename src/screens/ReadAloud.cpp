/*
 * Keeps text keys on widgets as dynamic properties and has the voice read them through event
 * filters. The setters store key lists that ScreenTexts and SpokenName hand back, while
 * ReadScreenOnClick and ReadOnRest attach the filters. These let events pass on to the element and
 * are its children, so they are deleted with it; the voice is held by reference and must last as
 * long.
 */
#include "screens/ReadAloud.h"

#include "audio/Voice.h"
#include "texts/QtText.h"
#include "toolkit/Form.h"
#include "toolkit/FrontScreen.h"
#include "toolkit/TakesInput.h"
#include "toolkit/Timer.h"

#include <QEvent>
#include <QMouseEvent>
#include <QStringList>
#include <QVariant>

#include <memory>

namespace {

constexpr char TextsProperty[] = "lagunovScreenTexts";
constexpr char OnShowProperty[] = "lagunovReadsOnShow";
constexpr char NameProperty[] = "lagunovSpokenName";
constexpr int RestMs = 500;

QStringList ToList(const std::vector<std::string>& keys)
{
    QStringList list;
    for (const std::string& key : keys)
        list << QString::fromStdString(key);
    return list;
}

// A property never set gives an invalid QVariant, which converts to an empty list, so such a
// widget has no keys.
std::vector<std::string> FromList(const QVariant& value)
{
    std::vector<std::string> keys;
    for (const QString& key : value.toStringList())
        keys.push_back(key.toStdString());
    return keys;
}

// Looks up the screen's keys at the click, so a later SetScreenTexts takes effect without a new
// filter.
class ClickReader : public QObject {
public:
    ClickReader(QWidget& element, TVoice& voice) : QObject(&element), voice(voice) {}

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        auto* element = static_cast<QWidget*>(watched);
        // Qt sends the release to the pressed widget even after the pointer has left it, so the
        // position is tested: dragging off the element cancels the click.
        if (event->type() == QEvent::MouseButtonRelease && voice.On() &&
            static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton && element->rect().contains(
                static_cast<QMouseEvent*>(event)->position().toPoint()) && tk::TakesInput(*element)) {
            if (const tk::TForm* screen = tk::ScreenOf(*element); screen && tk::IsInFront(*screen))
                voice.Read(ScreenTexts(*screen));
        }
        return false;
    }

private:
    TVoice& voice;
};

class RestReader : public QObject {
public:
    RestReader(QWidget& element, TVoice& voice, tk::Clock& clock, std::vector<std::string> keys)
        : QObject(&element), element(element), voice(voice), rest(std::make_unique<tk::TTimer>(clock)),
          keys(std::move(keys))
    {
        rest->SetEnabled(false);
        rest->SetInterval(RestMs);
        rest->SetOnTimer([this] { Rested(); });
        // Without tracking, Qt reports moves only while a button is held, and moving would not
        // restart the wait.
        element.setMouseTracking(true);
    }

    bool eventFilter(QObject*, QEvent* event) override
    {
        switch (event->type()) {
        case QEvent::Enter:
        case QEvent::MouseMove:
            // Every move starts the half second again: the pointer has to rest.
            rest->SetEnabled(false);
            // With the voice off the timer stays off; switching it on under a resting pointer
            // reads nothing until the pointer moves or enters again.
            rest->SetEnabled(voice.On());
            break;
        case QEvent::Leave:
        case QEvent::Hide:
        case QEvent::MouseButtonPress:
            rest->SetEnabled(false);
            break;
        default:
            break;
        }
        return false;
    }

private:
    void Rested()
    {
        // Switched off first, so one rest reads once.
        rest->SetEnabled(false);
        const tk::TForm* screen = tk::ScreenOf(element);
        // Tested again because the voice, the front screen or the element's state may have changed
        // during the wait.
        if (voice.On() && element.underMouse() && screen && tk::IsInFront(*screen) && tk::TakesInput(element))
            voice.Read(keys);
    }

    QWidget& element;
    TVoice& voice;
    std::unique_ptr<tk::TTimer> rest;
    std::vector<std::string> keys;
};

} // namespace

// Each call replaces both properties, so leaving out onShow later turns reading on show off.
void SetScreenTexts(tk::TForm& screen, const std::vector<std::string>& keys, bool onShow)
{
    screen.setProperty(TextsProperty, ToList(keys));
    screen.setProperty(OnShowProperty, onShow);
}

std::vector<std::string> ScreenTexts(const QWidget& screen)
{
    return FromList(screen.property(TextsProperty));
}

bool ReadsOnShow(const QWidget& screen)
{
    return screen.property(OnShowProperty).toBool();
}

void ReadScreenOnClick(QWidget& element, TVoice& voice)
{
    element.installEventFilter(new ClickReader(element, voice));
}

void ReadOnRest(QWidget& element, TVoice& voice, tk::Clock& clock, const std::vector<std::string>& keys)
{
    element.installEventFilter(new RestReader(element, voice, clock, keys));
}

void NameButton(QWidget& button, const std::string& key)
{
    // The accessible name is text looked up now; the spoken name stays a key, and SetSpokenName
    // may replace it afterwards.
    button.setAccessibleName(QtText(key));
    SetSpokenName(button, {key});
}

void SetSpokenName(QWidget& button, const std::vector<std::string>& keys)
{
    button.setProperty(NameProperty, ToList(keys));
}

std::vector<std::string> SpokenName(const QWidget& button)
{
    return FromList(button.property(NameProperty));
}

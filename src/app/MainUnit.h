#pragma once

#include <QMainWindow>

#include <memory>

struct Services;
struct StartOptions;
class TMediaPlayer;
namespace tk {
class TForm;
class TMenuItem;
class TPanel;
} // namespace tk
class QMenu;

// The main window: the menu bar, the host panel of every screen and the music player.
class TMainForm : public QMainWindow {
    Q_OBJECT
public:
    // With options.mute the music and the sounds start switched off.
    TMainForm(Services& services, const StartOptions& options);
    ~TMainForm() override;

    void FormCreate();

    // Centres the window on the desktop, never at a negative coordinate.
    void PlaceOnDesktop();
    bool SoundsOn() const;

    tk::TPanel* Panel;
    std::unique_ptr<TMediaPlayer> MediaPlayer1;
    QMenu* Hra1;
    tk::TMenuItem* mHudba;
    tk::TMenuItem* mZvuky;
    tk::TMenuItem* Konec1;
    tk::TMenuItem* Ons1;

    void mHudbaClick();
    void mZvukyClick();
    void Konec1Click();
    void Ons1Click();
    void MediaPlayer1Notify();

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    bool startMuted;
};

extern TMainForm* MainForm;

// Brings a screen into view: attached to the host panel, made visible and raised. A screen
// that was hidden runs its show handler on the way.
void ShowScreen(tk::TForm& screen);

#pragma once

#include <QMainWindow>
#include <QMargins>
#include <QTimer>

#include <memory>
#include <optional>

struct Services;
struct StartOptions;
class TMediaPlayer;
class TReadAloudKeys;
class TVoice;
namespace tk {
class TForm;
class TFramePlacement;
class TMenuItem;
class TPanel;
class TStage;
} // namespace tk
class QMenu;

// The main window: the menu bar, the host panel of every screen and the music player.
class TMainForm : public QMainWindow {
    Q_OBJECT
public:
    // With options.mute the music and the sounds start switched off; with options.readAloud
    // the voice starts switched on.
    TMainForm(Services& services, const StartOptions& options);
    ~TMainForm() override;

    void FormCreate();

    // Centres the window, its frame counted, in the primary screen's usable area (panels
    // excluded), never above or left of it. The window is the largest one up to the scene's
    // own size that fits there.
    void PlaceOnDesktop();
    // Whether the window fits the usable area with the scene drawn at any size at all.
    bool FitsOnDesktop() const;
    // The window manager's frame around the window, or a guess until it is framed; and where
    // the frame stands on the screen.
    QMargins Frame() const;
    QRect FrameGeometry() const;
    // Gives the window its icon in every size; called once the first frame is up, as decoding
    // the seven pictures would only delay it.
    void ShowWindowIcon();
    // A window of fixed size showing the scene at scale.
    void SetWindowScale(double scale);
    double WindowScale() const { return windowScale; }
    // The whole screen, the scene as large as it fits under the menu bar; leaving it gives the
    // window back as it was.
    void SetFullScreen(bool on);
    // F11: the other mode than the last one asked for.
    void ToggleFullScreen();
    bool SoundsOn() const;

    tk::TStage* Stage;                          // the client area, showing Panel at scale
    tk::TPanel* Panel;                          // the host of every screen
    std::unique_ptr<TMediaPlayer> MediaPlayer1; // the background music
    std::unique_ptr<TVoice> Voice;              // reads the texts aloud, under its switch
    QMenu* Hra1;                                // menu Hra
    tk::TMenuItem* mHudba;                      // Hudba, the music switch
    tk::TMenuItem* mZvuky;                      // Zvuky, the sounds switch
    tk::TMenuItem* mPredcitani;                 // Předčítání, the read-aloud switch
    tk::TMenuItem* Konec1;                      // Konec
    tk::TMenuItem* Ons1;                        // O nás

    void mHudbaClick();
    void mZvukyClick();
    void mPredcitaniClick();
    void Konec1Click();
    void Ons1Click();
    void MediaPlayer1Notify();

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    bool startMuted;
    QMargins GuessedFrame() const;
    QPoint CentredOnDesktop(QMargins frame);
    double FittingScale(QMargins frame) const;

    tk::TFramePlacement* placement;
    TReadAloudKeys* readAloudKeys;
    double windowScale = 1.0;
    // Where the frame stood before fullscreen; none when the window was never shown in one.
    std::optional<QPoint> normalFrame;
    bool fullScreenWanted = false;
    // Runs while a change of mode settles; at its end the mode last asked for is applied.
    QTimer modeSettling;
};

extern TMainForm* MainForm;

// Brings a screen into view: attached to the host panel, made visible and raised. A screen
// that was hidden runs its show handler on the way.
void ShowScreen(tk::TForm& screen);

#include "app/MainUnit.h"

#include "app/CreditUnit.h"
#include "app/ReadAloudKeys.h"
#include "app/StartOptions.h"
#include "audio/MediaPlayer.h"
#include "audio/Voice.h"
#include "pictures/BuiltinPictures.h"
#include "screens/ReadAloud.h"
#include "screens/Services.h"
#include "toolkit/Form.h"
#include "toolkit/FramePlacement.h"
#include "toolkit/MenuItem.h"
#include "toolkit/Panel.h"
#include "toolkit/Stage.h"

#include <QApplication>
#include <QCloseEvent>
#include <QIcon>
#include <QLayout>
#include <QMenuBar>
#include <QPixmap>
#include <QScreen>
#include <QShortcut>
#include <QStyle>

#include <algorithm>

TMainForm* MainForm = nullptr;

namespace {

constexpr int ClientWidth = 1016;
// How long a change between fullscreen and the window takes to settle with the window manager.
constexpr int ModeSettlingMs = 250;
constexpr int ClientHeight = 714;
// A scene smaller than this is no use; the window is then too large for the screen.
constexpr double SmallestScale = 0.01;
const char* const MusicFile = "sound/Korvo_-_Flowers_for_the_Loved.mp3";

QIcon ApplicationIcon()
{
    QIcon icon;
    for (const char* name : {"icon-16.png", "icon-24.png", "icon-32.png", "icon-48.png", "icon-64.png",
                             "icon-128.png", "icon-256.png"})
        icon.addPixmap(QPixmap::fromImage(BuiltinPicture(name)));
    return icon;
}

} // namespace

TMainForm::TMainForm(Services& services, const StartOptions& options)
    : MediaPlayer1(std::make_unique<TMediaPlayer>(services.audio, services.dispatcher))
    , Voice(std::make_unique<TVoice>(services.audio, services.dispatcher, services.clock))
    , startMuted(options.mute)
{
    setWindowTitle(QStringLiteral("Lagunov"));
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint | Qt::WindowStaysOnTopHint);

    placement = new tk::TFramePlacement(*this, [this] { return GuessedFrame(); });
    Stage = new tk::TStage(this, QSize(ClientWidth, ClientHeight));
    Panel = new tk::TPanel(Stage);
    Stage->SetScene(Panel);
    setCentralWidget(Stage);
    SetWindowScale(1.0);

    auto* fullScreen = new QShortcut(QKeySequence(Qt::Key_F11), this);
    connect(fullScreen, &QShortcut::activated, this, [this] { ToggleFullScreen(); });
    modeSettling.setSingleShot(true);
    modeSettling.setInterval(ModeSettlingMs);
    connect(&modeSettling, &QTimer::timeout, this, [this] {
        if (fullScreenWanted != isFullScreen())
            SetFullScreen(fullScreenWanted);
    });

    Hra1 = menuBar()->addMenu(QString::fromUtf8("&Hra"));
    mHudba = new tk::TMenuItem(Hra1, QString::fromUtf8("&Hudba"));
    mHudba->SetChecked(!startMuted);
    mHudba->OnClick = [this] { mHudbaClick(); };
    mZvuky = new tk::TMenuItem(Hra1, QString::fromUtf8("&Zvuky"));
    mZvuky->SetChecked(!startMuted);
    mZvuky->OnClick = [this] { mZvukyClick(); };
    mPredcitani = new tk::TMenuItem(Hra1, QString::fromUtf8("&Předčítání"));
    mPredcitani->SetChecked(options.readAloud);
    mPredcitani->OnClick = [this] { mPredcitaniClick(); };
    Voice->SetOn(options.readAloud);
    readAloudKeys = new TReadAloudKeys(*this, *Voice);
    Hra1->addSeparator();
    Konec1 = new tk::TMenuItem(Hra1, QString::fromUtf8("&Konec"));
    Konec1->OnClick = [this] { Konec1Click(); };
    Ons1 = new tk::TMenuItem(menuBar(), QString::fromUtf8("&O nás"));
    Ons1->OnClick = [this] { Ons1Click(); };

    MediaPlayer1->OnNotify = [this] { MediaPlayer1Notify(); };
}

TMainForm::~TMainForm() = default;

void TMainForm::FormCreate()
{
    MediaPlayer1->FileName = MusicFile;
    MediaPlayer1->Open();
    // Muted, the piece waits open at its start: the switch then starts it as after a stop.
    if (startMuted)
        return;
    MediaPlayer1->Notify = true;
    MediaPlayer1->Play();
}

QMargins TMainForm::GuessedFrame() const
{
    // Not framed yet, or no window manager to frame it: a title bar and thin borders.
    const int title = style()->pixelMetric(QStyle::PM_TitleBarHeight);
    return QMargins(1, title, 1, 1);
}

QMargins TMainForm::Frame() const
{
    return placement->Frame();
}

QRect TMainForm::FrameGeometry() const
{
    return placement->FrameGeometry();
}

void TMainForm::ShowWindowIcon()
{
    setWindowIcon(ApplicationIcon());
}

void TMainForm::PlaceOnDesktop()
{
    placement->Place([this](QMargins frame) { return CentredOnDesktop(frame); });
}

QPoint TMainForm::CentredOnDesktop(QMargins frame)
{
    const QScreen* screen = QGuiApplication::primaryScreen();
    if (!screen)
        return pos();
    const QRect area = screen->availableGeometry();
    SetWindowScale(std::clamp(FittingScale(frame), SmallestScale, 1.0));
    adjustSize();
    const QSize outer = size().grownBy(frame);
    return QPoint(std::max(area.x(), area.x() + (area.width() - outer.width()) / 2),
                  std::max(area.y(), area.y() + (area.height() - outer.height()) / 2));
}

double TMainForm::FittingScale(QMargins frame) const
{
    const QScreen* screen = QGuiApplication::primaryScreen();
    if (!screen)
        return 1.0;
    const QRect area = screen->availableGeometry();
    const int menu = menuBar()->sizeHint().height();
    const double across = double(area.width() - frame.left() - frame.right()) / ClientWidth;
    const double down = double(area.height() - frame.top() - frame.bottom() - menu) / ClientHeight;
    return std::min(across, down);
}

bool TMainForm::FitsOnDesktop() const
{
    const QScreen* screen = QGuiApplication::primaryScreen();
    if (!screen)
        return true;
    const QMargins frame = Frame();
    const int bar = menuBar()->minimumSizeHint().width() + frame.left() + frame.right();
    return FittingScale(frame) >= SmallestScale && bar <= screen->availableGeometry().width();
}

void TMainForm::SetWindowScale(double scale)
{
    windowScale = scale;
    Stage->setMinimumSize(Stage->SizeAt(scale));
    Stage->setMaximumSize(Stage->SizeAt(scale));
    layout()->setSizeConstraint(QLayout::SetFixedSize);
}

void TMainForm::ToggleFullScreen()
{
    // Every press counts, but a change is asked of the window system only once the last one has
    // settled: asked while it is under way, Qt's idea of the mode can be one step behind.
    fullScreenWanted = !fullScreenWanted;
    if (!modeSettling.isActive())
        SetFullScreen(fullScreenWanted);
}

void TMainForm::SetFullScreen(bool on)
{
    fullScreenWanted = on;
    if (on == isFullScreen() && isVisible())
        return;
    modeSettling.start();
    if (on) {
        // Where the window's frame was: it is gone while in fullscreen.
        placement->Stop();
        normalFrame = isVisible() ? std::optional(placement->FrameGeometry().topLeft()) : std::nullopt;
        layout()->setSizeConstraint(QLayout::SetDefaultConstraint);
        Stage->setMinimumSize(0, 0);
        Stage->setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
        setMinimumSize(0, 0);
        setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
        showFullScreen();
        return;
    }
    showNormal();
    SetWindowScale(windowScale);
    adjustSize();
    // Never shown in a window, it is placed as at a first start.
    if (normalFrame)
        placement->Place([at = *normalFrame](QMargins) { return at; });
    else
        PlaceOnDesktop();
}

bool TMainForm::SoundsOn() const
{
    return mZvuky->Checked();
}

void TMainForm::mHudbaClick()
{
    if (mHudba->Checked()) {
        MediaPlayer1->Stop();
    } else {
        MediaPlayer1->Rewind();
        MediaPlayer1->Play();
    }
    mHudba->SetChecked(!mHudba->Checked());
}

void TMainForm::mZvukyClick()
{
    mZvuky->SetChecked(!mZvuky->Checked());
}

void TMainForm::mPredcitaniClick()
{
    mPredcitani->SetChecked(!mPredcitani->Checked());
    Voice->SetOn(mPredcitani->Checked());
    // Switched on, the screen in front says what it has to say at once.
    if (Voice->On())
        readAloudKeys->ReadFrontScreen();
    else
        readAloudKeys->DropFocus();
}

void TMainForm::Konec1Click()
{
    close();
}

void TMainForm::Ons1Click()
{
    setEnabled(false);
    CreditForm->SetVisible(true);
}

void TMainForm::MediaPlayer1Notify()
{
    if (MediaPlayer1->NotifyValue == nvSuccessful)
        MediaPlayer1->Play();
}

void TMainForm::closeEvent(QCloseEvent* event)
{
    // While the about dialog has it disabled the window takes no input, and a close request
    // from the window manager is input too; otherwise closing ends the program at once.
    if (!isEnabled()) {
        event->ignore();
        return;
    }
    event->accept();
    QCoreApplication::quit();
}

void ShowScreen(tk::TForm& screen)
{
    // Leaving a screen cuts off what it was reading.
    MainForm->Voice->Cut();
    screen.SetParent(MainForm->Panel);
    screen.Show();
    if (ReadsOnShow(screen))
        MainForm->Voice->Read(ScreenTexts(screen));
}

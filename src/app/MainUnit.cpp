#include "app/MainUnit.h"

#include "app/CreditUnit.h"
#include "screens/Services.h"
#include "app/StartOptions.h"
#include "audio/MediaPlayer.h"
#include "pictures/BuiltinPictures.h"
#include "toolkit/Form.h"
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
    , startMuted(options.mute)
{
    setWindowTitle(QStringLiteral("Lagunov"));
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint | Qt::WindowStaysOnTopHint);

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

QMargins TMainForm::FrameMargins() const
{
    const QRect frame = frameGeometry();
    const QRect client = geometry();
    if (frame != client)
        return QMargins(client.left() - frame.left(), client.top() - frame.top(), frame.right() - client.right(),
                        frame.bottom() - client.bottom());
    // Not framed yet, or no window manager to frame it: a title bar and thin borders.
    const int title = style()->pixelMetric(QStyle::PM_TitleBarHeight);
    return QMargins(1, title, 1, 1);
}

void TMainForm::ShowWindowIcon()
{
    setWindowIcon(ApplicationIcon());
}

void TMainForm::PlaceOnDesktop()
{
    const QScreen* screen = QGuiApplication::primaryScreen();
    if (!screen)
        return;
    const QRect area = screen->availableGeometry();
    const QMargins frame = FrameMargins();
    const int menu = menuBar()->sizeHint().height();
    const double across = double(area.width() - frame.left() - frame.right()) / ClientWidth;
    const double down = double(area.height() - frame.top() - frame.bottom() - menu) / ClientHeight;
    SetWindowScale(std::clamp(std::min(across, down), 0.1, 1.0));
    adjustSize();
    const QSize outer = size().grownBy(frame);
    placedFor = frame;
    ++placements;
    move(std::max(area.x(), area.x() + (area.width() - outer.width()) / 2),
         std::max(area.y(), area.y() + (area.height() - outer.height()) / 2));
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
        // Where the window was, by its client area: the frame is gone while in fullscreen.
        normalGeometry = isVisible() ? geometry() : QRect();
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
    if (normalGeometry.isValid())
        setGeometry(normalGeometry);
    else
        PlaceOnDesktop();
}

void TMainForm::moveEvent(QMoveEvent* event)
{
    QMainWindow::moveEvent(event);
    // Placed before the window manager framed the window: once its frame is known, place the
    // window again for that frame.
    if (placements < 4 && !isFullScreen() && frameGeometry() != geometry() && FrameMargins() != placedFor)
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
    screen.SetParent(MainForm->Panel);
    screen.Show();
}

#include "app/MainUnit.h"

#include "app/CreditUnit.h"
#include "app/Services.h"
#include "app/StartOptions.h"
#include "audio/MediaPlayer.h"
#include "pictures/BuiltinPictures.h"
#include "toolkit/Form.h"
#include "toolkit/MenuItem.h"
#include "toolkit/Panel.h"

#include <QApplication>
#include <QCloseEvent>
#include <QIcon>
#include <QLayout>
#include <QMenuBar>
#include <QPixmap>
#include <QScreen>

TMainForm* MainForm = nullptr;

namespace {

constexpr int ClientWidth = 1016;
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
    setWindowIcon(ApplicationIcon());
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint | Qt::WindowStaysOnTopHint);

    Panel = new tk::TPanel(this);
    Panel->setFixedSize(ClientWidth, ClientHeight);
    setCentralWidget(Panel);
    layout()->setSizeConstraint(QLayout::SetFixedSize);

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

void TMainForm::PlaceOnDesktop()
{
    const QScreen* screen = QGuiApplication::primaryScreen();
    if (!screen)
        return;
    adjustSize();
    const QRect desktop = screen->geometry();
    const QSize outer = frameGeometry().size().expandedTo(size());
    move(std::max(0, desktop.x() + (desktop.width() - outer.width()) / 2),
         std::max(0, desktop.y() + (desktop.height() - outer.height()) / 2));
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

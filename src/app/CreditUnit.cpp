#include "app/CreditUnit.h"

#include "app/MainUnit.h"
#include "toolkit/Application.h"
#include "toolkit/Fonts.h"
#include "toolkit/FramePlacement.h"
#include "toolkit/Label.h"
#include "toolkit/Panel.h"
#include "toolkit/TakesInput.h"
#include "toolkit/TaskbarHint.h"
#include "toolkit/X11Window.h"

#include <QCloseEvent>
#include <QPushButton>
#include <QWindow>

TCreditForm* CreditForm = nullptr;

namespace {

constexpr int ClientWidth = 482;
constexpr int ClientHeight = 468;

enum class Style { Title, Heading, Plain };

struct Line {
    int top;
    Style style;
    const char* text;
};

// Who made this program: the roles of the project's own team.
constexpr Line Credits[] = {
    {24, Style::Title, "Lagunov"},
    {72, Style::Heading, "Obrázková hra ke knize o cestě"},
    {96, Style::Plain, "pro děti od šesti let"},
    {112, Style::Plain, "hraje se myší i klávesnicí, bez připojení k síti"},
    {128, Style::Plain, "nic neukládá a nic neodesílá"},
    {160, Style::Heading, "Grafika a ilustrace"},
    {184, Style::Plain, "výtvarníci projektu Lagunov"},
    {200, Style::Plain, "vektorové kresby vytvořené pro tuto hru"},
    {232, Style::Heading, "Program"},
    {256, Style::Plain, "programátoři projektu Lagunov"},
    {272, Style::Plain, "C++20, Qt 6 a SDL2"},
    {288, Style::Plain, "svobodný software: GNU GPL verze 3 nebo novější"},
    {320, Style::Heading, "Hudba"},
    {344, Style::Plain, "Květiny pro milované – hudebníci projektu Lagunov, 2026"},
    {360, Style::Plain, "složeno a nahráno syntezátorem projektu"},
    {376, Style::Plain, "Zvuky: potlesk, hodiny, fanfára, boing"},
    {392, Style::Plain, "a melodie na konec cesty, vše vlastní"},
};

QFont FontFor(Style style)
{
    switch (style) {
    case Style::Title:
        return tk::HeavyFont(19);
    case Style::Heading:
        return tk::PlainFont(13, true);
    case Style::Plain:
        break;
    }
    return tk::PlainFont(13);
}

} // namespace

TCreditForm::TCreditForm()
{
    setObjectName(QStringLiteral("CreditForm"));
    setWindowTitle(QString::fromUtf8("O nás"));
    // No system menu and no close button: "Ok" is the way out. A dialog, so that the window
    // manager keeps it above the main window it belongs to.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowStaysOnTopHint);
    setFixedSize(ClientWidth, ClientHeight);
    // Framed like the main window, by the same window manager, until it tells otherwise.
    placement = new tk::TFramePlacement(*this, [] { return MainForm->Frame(); });
    setAutoFillBackground(true);
    QPalette palette = this->palette();
    palette.setColor(QPalette::Window, tk::clBtnFace);
    setPalette(palette);

    for (const Line& line : Credits) {
        auto* label = new tk::TLabel(this, 0, line.top, FontFor(line.style), Qt::black);
        label->SetCaption(QString::fromUtf8(line.text));
        label->CentreOn(ClientWidth / 2);
        Labels.push_back(label);
    }

    Button1 = new QPushButton(QStringLiteral("Ok"), this);
    Button1->setGeometry(208, 424, 75, 25);
    Button1->setFont(tk::PlainFont(11));
    Button1->setDefault(true);
    // A screen reader presses by the rules of a click, so not while a message box is open.
    connect(Button1, &QPushButton::clicked, this, [this] {
        if (tk::TakesInput(*Button1))
            tk::Application().Guard([this] { Button1Click(); });
    });
    MainForm->installEventFilter(this);
}

bool TCreditForm::eventFilter(QObject* watched, QEvent* event)
{
    // A click on the disabled main window still makes it the active one, which would leave
    // Enter with nobody to press Ok.
    if (watched == MainForm && event->type() == QEvent::WindowActivate && isVisible() && !MainForm->isEnabled()) {
        activateWindow();
        Button1->setFocus();
    }
    return QWidget::eventFilter(watched, event);
}

void TCreditForm::SetVisible(bool visible)
{
    if (!visible) {
        hide();
        return;
    }
    if (!placed) {
        placed = true;
        // Both frames counted: the dialog's frame is centred over the main window's.
        placement->Place([this](QMargins frame) {
            const QRect main = MainForm->FrameGeometry();
            const QSize outer = size().grownBy(frame);
            return QPoint(std::max(0, main.x() + (main.width() - outer.width()) / 2),
                          std::max(0, main.y() + (main.height() - outer.height()) / 2));
        });
        winId();
        if (windowHandle() && MainForm->windowHandle())
            windowHandle()->setTransientParent(MainForm->windowHandle());
        // Qt would add the application's name to the title the window manager shows.
        tk::x11::SetTextProperty(*this, "_NET_WM_NAME", windowTitle());
    }
    // Hiding withdraws the window and the window manager forgets its state: set it each time.
    tk::KeepOffTaskbar(*this);
    show();
    raise();
    activateWindow();
    Button1->setFocus();
}

void TCreditForm::Button1Click()
{
    MainForm->setEnabled(true);
    SetVisible(false);
}

void TCreditForm::closeEvent(QCloseEvent* event)
{
    // Closed by the window system rather than "Ok": the main window must not stay disabled.
    event->accept();
    MainForm->setEnabled(true);
}

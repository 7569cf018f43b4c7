#pragma once

#include <QWidget>

#include <vector>

class QPushButton;
namespace tk {
class TFramePlacement;
class TLabel;
} // namespace tk

// The about dialog: a small window of its own with the credits and an "Ok" button. It is not
// modal; the main window is disabled while it is open.
class TCreditForm : public QWidget {
    Q_OBJECT
public:
    TCreditForm();

    // Centred over the main window the first time it is shown; later showings keep the place
    // the user left it at.
    void SetVisible(bool visible);
    void Button1Click();

    std::vector<tk::TLabel*> Labels; // the credits, line by line
    QPushButton* Button1;            // Ok

protected:
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    tk::TFramePlacement* placement;
    bool placed = false;
};

extern TCreditForm* CreditForm;

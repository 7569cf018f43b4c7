/*
 * Shows an error in a critical message box; exec runs a nested event loop and returns once the box
 * is closed.
 */
#include "toolkit/MessageBoxReport.h"

#include <QApplication>
#include <QMessageBox>

namespace tk {

void MessageBoxReport::ShowError(const std::string& caption, const std::string& text)
{
    QMessageBox box(QMessageBox::Critical, QString::fromStdString(caption), QString::fromStdString(text),
                    QMessageBox::Ok);
    box.setWindowModality(Qt::ApplicationModal);
    box.setWindowFlag(Qt::WindowStaysOnTopHint);
    box.exec();
}

} // namespace tk

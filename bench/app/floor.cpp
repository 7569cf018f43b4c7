// The floor the program's start-up is measured against: a bare Qt Widgets window of the same
// client area with a menu bar, and one page painting a 1024 × 768 JPEG stretched. The picture is
// decoded with the program's own loader, so the floor pays the same decode as the menu screen.
// It quits once its first frame has been up for a moment (long enough for a watcher outside to
// see it); with --stay it stays up, for the idle measurements.
#include "pictures/LoadPictureFile.h"

#include <QApplication>
#include <QMainWindow>
#include <QMenuBar>
#include <QPainter>
#include <QTimer>
#include <QWidget>

#include <cstring>
#include <string>

namespace {

class Page : public QWidget {
public:
    Page(std::string file, bool stay) : file(std::move(file)), stay(stay) { setFixedSize(1016, 714); }

protected:
    void paintEvent(QPaintEvent*) override
    {
        if (picture.isNull())
            picture = ReadPictureFile(file);
        QPainter painter(this);
        painter.setRenderHint(QPainter::SmoothPixmapTransform);
        painter.drawImage(rect(), picture);
        if (!stay)
            QTimer::singleShot(500, qApp, &QCoreApplication::quit);
    }

private:
    std::string file;
    bool stay;
    QImage picture;
};

} // namespace

int main(int argc, char** argv)
{
    QApplication application(argc, argv);
    if (argc < 2) {
        std::fprintf(stderr, "usage: floor PICTURE.jpg [--stay]\n");
        return 2;
    }
    const bool stay = argc > 2 && std::strcmp(argv[2], "--stay") == 0;
    QMainWindow window;
    window.setWindowTitle(QStringLiteral("Floor"));
    QMenu* menu = window.menuBar()->addMenu(QStringLiteral("&Hra"));
    menu->addAction(QStringLiteral("&Konec"), &application, &QCoreApplication::quit);
    window.menuBar()->addAction(QStringLiteral("&O nás"));
    window.setCentralWidget(new Page(argv[1], stay));
    window.show();
    return QApplication::exec();
}

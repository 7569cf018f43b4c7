#pragma once

#include <QApplication>

#include <memory>

// Creates the QApplication, which opens the display. When Qt can start none of its platforms
// (no X server, a DISPLAY that points at nothing, a Wayland socket without Qt's Wayland
// plugin), Qt would abort; instead one line says so and the program exits with status 1.
// Qt's own messages from the attempt are kept back then, and passed on when it succeeds.
std::unique_ptr<QApplication> OpenDisplay(int& argc, char** argv);

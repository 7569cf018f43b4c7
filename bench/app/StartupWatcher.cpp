// Start-up to the first painted frame, seen from outside as a user would see it: launches a
// program, waits for its main window to be mapped, and reads rows of the window's client area
// back from the X server until they are no longer one flat colour. Run under an X server
// whose root is black (Xvfb -br), so a fresh window shows flat black until it paints.
//
// Usage: startup_watcher RUNS FOLDER -- COMMAND... [-- COMMAND...]
// Each command runs RUNS times from FOLDER, the commands taking turns. Prints, per command,
// "startup <index> <median ms to first frame> <median ms to map>".
#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <signal.h>
#include <string>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;
constexpr int ClientHeight = 714;

// A window may vanish between two requests; that is no reason to stop watching.
int IgnoreErrors(Display*, XErrorEvent*)
{
    return 0;
}

double Ms(Clock::duration d)
{
    return std::chrono::duration<double, std::milli>(d).count();
}

bool RowIsFlat(Display* display, Window window, int width, int y)
{
    XImage* row = XGetImage(display, window, 0, y, unsigned(width), 1, AllPlanes, ZPixmap);
    if (!row)
        return true;
    const unsigned long first = XGetPixel(row, 0, 0);
    bool flat = true;
    for (int x = 1; x < width && flat; ++x)
        flat = XGetPixel(row, x, 0) == first;
    XDestroyImage(row);
    return flat;
}

struct Run {
    double firstFrameMs;
    double mapMs;
};

std::optional<Run> Watch(Display* display, const std::vector<char*>& command, const char* folder)
{
    const Window root = DefaultRootWindow(display);
    XSelectInput(display, root, SubstructureNotifyMask);
    XSync(display, True);

    const Clock::time_point launched = Clock::now();
    const pid_t pid = fork();
    if (pid == 0) {
        if (chdir(folder) != 0)
            _exit(127);
        execvp(command[0], command.data());
        _exit(127);
    }

    Window target = 0;
    int width = 0, height = 0;
    std::optional<Run> result;
    double mapMs = 0;
    while (Ms(Clock::now() - launched) < 20000) {
        while (XPending(display)) {
            XEvent event;
            XNextEvent(display, &event);
            if (event.type != MapNotify || target)
                continue;
            XWindowAttributes attributes;
            if (XGetWindowAttributes(display, event.xmap.window, &attributes) && !attributes.override_redirect &&
                attributes.width >= 1000 && attributes.height >= ClientHeight) {
                target = event.xmap.window;
                width = attributes.width;
                height = attributes.height;
                mapMs = Ms(Clock::now() - launched);
            }
        }
        if (target) {
            const int top = height - ClientHeight;
            bool flat = true;
            for (int k = 1; k <= 3 && flat; ++k)
                flat = RowIsFlat(display, target, width, top + ClientHeight * k / 4);
            if (!flat) {
                result = Run{Ms(Clock::now() - launched), mapMs};
                break;
            }
        }
        int status;
        if (waitpid(pid, &status, WNOHANG) == pid)
            return result;
        std::this_thread::sleep_for(std::chrono::microseconds(500));
    }
    kill(pid, SIGTERM);
    waitpid(pid, nullptr, 0);
    XSelectInput(display, root, NoEventMask);
    XSync(display, True);
    return result;
}

double Median(std::vector<double> values)
{
    if (values.empty())
        return 0;
    std::sort(values.begin(), values.end());
    const std::size_t n = values.size();
    return n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
}

} // namespace

int main(int argc, char** argv)
{
    if (argc < 5 || std::strcmp(argv[3], "--") != 0) {
        std::fprintf(stderr, "usage: startup_watcher RUNS FOLDER -- COMMAND... [-- COMMAND...]\n");
        return 2;
    }
    const int runs = std::atoi(argv[1]);
    const char* folder = argv[2];
    std::vector<std::vector<char*>> commands;
    for (int i = 3; i < argc; ++i) {
        if (std::strcmp(argv[i], "--") == 0)
            commands.emplace_back();
        else
            commands.back().push_back(argv[i]);
    }
    for (auto& command : commands)
        command.push_back(nullptr);

    Display* display = XOpenDisplay(nullptr);
    if (!display) {
        std::fprintf(stderr, "startup_watcher: no X display\n");
        return 1;
    }
    XSetErrorHandler(IgnoreErrors);

    std::vector<std::vector<double>> frames(commands.size()), maps(commands.size());
    for (int run = 0; run < runs; ++run) {
        for (std::size_t c = 0; c < commands.size(); ++c) {
            const auto seen = Watch(display, commands[c], folder);
            if (!seen) {
                std::fprintf(stderr, "startup_watcher: %s painted nothing\n", commands[c][0]);
                return 1;
            }
            frames[c].push_back(seen->firstFrameMs);
            maps[c].push_back(seen->mapMs);
            std::fprintf(stderr, "run %d %s: map %.1f ms, first frame %.1f ms\n", run + 1, commands[c][0],
                         seen->mapMs, seen->firstFrameMs);
            // Let the server repaint the root where the window was.
            std::this_thread::sleep_for(std::chrono::milliseconds(300));
        }
    }
    for (std::size_t c = 0; c < commands.size(); ++c)
        std::printf("startup %zu %.1f %.1f\n", c, Median(frames[c]), Median(maps[c]));
    XCloseDisplay(display);
    return 0;
}

#pragma once

#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <sys/wait.h>
#include <unistd.h>

// A private PulseAudio server with a null sink, for tests that play through a real sound
// server: the daemon of tests/e2e/pulse.py, driven through its line protocol. While one is
// alive, SDL in this process plays into it (PULSE_SERVER and SDL_AUDIODRIVER are set, and put
// back afterwards). Usable() is false when pulseaudio is not installed.
class PulseDaemon {
public:
    PulseDaemon()
    {
        if (std::system("command -v pulseaudio >/dev/null 2>&1 && command -v parec >/dev/null 2>&1") != 0)
            return;
        int toChild[2];
        int fromChild[2];
        if (::pipe(toChild) != 0 || ::pipe(fromChild) != 0)
            return;
        child = ::fork();
        if (child == 0) {
            ::dup2(toChild[0], 0);
            ::dup2(fromChild[1], 1);
            ::close(toChild[1]);
            ::close(fromChild[0]);
            const std::string script = std::string(LAGUNOV_SOURCE_DIR) + "/tests/e2e/pulse.py";
            ::execlp("python3", "python3", script.c_str(), "serve", static_cast<char*>(nullptr));
            ::_exit(127);
        }
        ::close(toChild[0]);
        ::close(fromChild[1]);
        commands = ::fdopen(toChild[1], "w");
        answers = ::fdopen(fromChild[0], "r");
        const std::string first = ReadLine();
        const std::string key = "PULSE_SERVER=";
        if (first.rfind(key, 0) != 0)
            return;
        Save("PULSE_SERVER", savedServer, hadServer);
        Save("SDL_AUDIODRIVER", savedDriver, hadDriver);
        setenv("PULSE_SERVER", first.substr(key.size()).c_str(), 1);
        setenv("SDL_AUDIODRIVER", "pulseaudio", 1);
        usable = true;
    }

    ~PulseDaemon()
    {
        if (usable) {
            Restore("PULSE_SERVER", savedServer, hadServer);
            Restore("SDL_AUDIODRIVER", savedDriver, hadDriver);
        }
        if (commands)
            std::fclose(commands); // end of input: the server stops
        if (answers)
            std::fclose(answers);
        if (child > 0) {
            int status = 0;
            while (::waitpid(child, &status, 0) < 0 && errno == EINTR) {
            }
        }
    }
    PulseDaemon(const PulseDaemon&) = delete;
    PulseDaemon& operator=(const PulseDaemon&) = delete;

    bool Usable() const { return usable; }

    // Each returns "ok" or "error <why>".
    std::string Record(const std::string& wavPath) { return Command("record " + wavPath); }
    std::string EndRecord() { return Command("endrecord"); }
    // Ends the daemon abruptly, as a crash would, and brings it back on the same socket.
    std::string Kill() { return Command("kill"); }
    std::string Start() { return Command("start"); }
    // Stops the daemon with SIGSTOP: it still takes connections, into the socket's queue, and
    // answers nothing, until Resume.
    std::string Pause() { return Command("pause"); }
    std::string Resume() { return Command("resume"); }

private:
    std::string Command(const std::string& line)
    {
        if (!usable)
            return "error no server";
        std::fprintf(commands, "%s\n", line.c_str());
        std::fflush(commands);
        return ReadLine();
    }

    std::string ReadLine()
    {
        std::string line;
        for (int c; answers && (c = std::fgetc(answers)) != EOF && c != '\n';)
            line += char(c);
        return line;
    }

    static void Save(const char* name, std::string& value, bool& had)
    {
        const char* now = std::getenv(name);
        had = now != nullptr;
        value = now ? now : "";
    }
    static void Restore(const char* name, const std::string& value, bool had)
    {
        if (had)
            setenv(name, value.c_str(), 1);
        else
            unsetenv(name);
    }

    pid_t child = -1;
    std::FILE* commands = nullptr;
    std::FILE* answers = nullptr;
    bool usable = false;
    std::string savedServer;
    std::string savedDriver;
    bool hadServer = false;
    bool hadDriver = false;
};

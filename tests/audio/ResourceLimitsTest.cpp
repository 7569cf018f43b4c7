// The sound in a process of its own under the limits of a small account: no thread can be made
// for the device, or none once the device is asked to open (the sound library and SDL's audio
// thread fail, and so does the timer of the silent plays), no file can be opened, and the
// address space and descriptors of `ulimit -v 716800 -n 32`. The sound plays, or goes silent
// with one line on stderr, and the process ends normally.
#include "audio/MediaPlayer.h"
#include "audio/SdlAudioBackend.h"

#include "audio/TestSounds.h"
#include "support/ManualDispatcher.h"
#include "support/ProcStatus.h"
#include "support/RecordingErrorReport.h"
#include "toolkit/Application.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

extern char** environ;

namespace {

using namespace std::chrono_literals;

// Room for the small allocations of a few commands, but not for a thread's stack.
void LeaveNoRoomForAThread()
{
    rlimit stack{};
    ::getrlimit(RLIMIT_STACK, &stack);
    const std::int64_t stackBytes = stack.rlim_cur == RLIM_INFINITY ? 2 << 20 : std::int64_t(stack.rlim_cur);
    const rlim_t room = rlim_t(ProcStatusBytes("VmSize") + std::min<std::int64_t>(stackBytes / 2, 2 << 20));
    const rlimit limit{room, room};
    ::setrlimit(RLIMIT_AS, &limit);
}

// The limit is on descriptors' numbers: the lowest free one is the first refused.
void LeaveNoFileDescriptor()
{
    const int free = ::dup(0);
    ::close(free);
    const rlimit limit{rlim_t(free), rlim_t(free)};
    ::setrlimit(RLIMIT_NOFILE, &limit);
}

// The child: the program's sounds as a journey plays them, under the limit its case names. The
// boxes it would show go to stdout.
void PlayUnderTheLimit(const std::string& limit, const std::string& folder)
{
    RecordingErrorReport report;
    if (limit == "no-file-descriptor")
        LeaveNoFileDescriptor();
    if (limit == "no-thread-for-the-device")
        LeaveNoRoomForAThread();
    ManualDispatcher dispatcher;
    std::optional<SdlAudioBackend> backend;
    backend.emplace(std::chrono::seconds(10));
    if (limit == "no-thread-once-asked")
        LeaveNoRoomForAThread();
    backend->FirstFrameShown();
    {
        TMediaPlayer music(*backend, dispatcher);
        TMediaPlayer effect(*backend, dispatcher);
        music.OnNotify = [&] {
            if (music.NotifyValue == nvSuccessful)
                music.Play();
        };
        tk::Application().Guard([&] {
            music.FileName = folder + "/music.mp3";
            music.Open();
            music.Notify = true;
            music.Play();
        });
        for (int answer = 0; answer < 4; ++answer) {
            tk::Application().Guard([&] {
                effect.FileName = folder + "/effect.wav";
                effect.Open();
                effect.Play();
            });
            dispatcher.RunUntil([] { return false; }, 300ms);
        }
    }
    backend.reset();
    for (const auto& box : report.shown)
        std::printf("box: %s\n", box.text.c_str());
    std::fflush(stdout);
    std::exit(0);
}

TEST(ResourceLimitsChild, Plays)
{
    const char* limit = std::getenv("LAGUNOV_SOUND_LIMIT");
    if (!limit)
        GTEST_SKIP() << "run by ResourceLimits in a process of its own";
    PlayUnderTheLimit(limit, std::getenv("LAGUNOV_SOUND_FOLDER"));
}

struct LimitCase {
    const char* name;
    const char* limit;
    const char* ulimit; // run under `ulimit` in a shell first, when set
    bool soundOff;
    const char* box; // what every Open shows, when it fails
};

void PrintTo(const LimitCase& c, std::ostream* out) { *out << c.name; }

const LimitCase limitCases[] = {
    {"NoThreadForTheDevice", "no-thread-for-the-device", nullptr, true, nullptr},
    {"NoThreadOnceTheDeviceIsAsked", "no-thread-once-asked", nullptr, true, nullptr},
    // The sound library is loaded already (this test program links it), and the dummy driver needs no file.
    {"NoFileDescriptor", "no-file-descriptor", nullptr, false, "Too many open files"},
    {"SmallAccount", "none", "ulimit -v 716800 && ulimit -n 32", false, nullptr},
};

class ResourceLimits : public ::testing::TestWithParam<LimitCase> {};

TEST_P(ResourceLimits, TheSoundPlaysOrGoesSilentInOneLineAndTheProcessEndsNormally)
{
    const LimitCase& c = GetParam();
    TestSounds sounds;
    sounds.SineWav("effect.wav", 200);
    if (sounds.SineMp3("music.mp3", 700).empty())
        GTEST_SKIP() << "lame is not installed";
    const std::string said = sounds.Path("stderr.txt");
    const std::string boxes = sounds.Path("stdout.txt");
    setenv("LAGUNOV_SOUND_LIMIT", c.limit, 1);
    setenv("LAGUNOV_SOUND_FOLDER", sounds.Path("").c_str(), 1);
    const std::string self = std::filesystem::read_symlink("/proc/self/exe");
    std::string command = "exec '" + self + "' --gtest_filter=ResourceLimitsChild.Plays 2>'" + said + "' >'" + boxes + "'";
    if (c.ulimit)
        command = std::string(c.ulimit) + " && " + command;
    const char* argv[] = {"sh", "-c", command.c_str(), nullptr};
    pid_t child = -1;
    ASSERT_EQ(::posix_spawn(&child, "/bin/sh", nullptr, nullptr, const_cast<char**>(argv), environ), 0);
    unsetenv("LAGUNOV_SOUND_LIMIT");
    unsetenv("LAGUNOV_SOUND_FOLDER");
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);

    std::ifstream in(said);
    std::vector<std::string> ours;
    std::string everything;
    for (std::string line; std::getline(in, line);) {
        everything += line + "\n";
        if (line.rfind("lagunov: ", 0) == 0)
            ours.push_back(line);
    }
    ASSERT_TRUE(WIFEXITED(status)) << "ended by signal " << WTERMSIG(status) << ":\n" << everything;
    EXPECT_EQ(WEXITSTATUS(status), 0) << everything;
    EXPECT_EQ(ours.size(), c.soundOff ? 1u : 0u) << everything;
    if (c.soundOff && !ours.empty()) {
        EXPECT_NE(ours[0].find("sound is off"), std::string::npos) << ours[0];
    }

    std::ifstream shown(boxes);
    int boxCount = 0;
    for (std::string line; std::getline(shown, line);)
        if (line.rfind("box: ", 0) == 0) {
            ++boxCount;
            EXPECT_NE(line.find(c.box ? c.box : "no box at all"), std::string::npos) << line;
        }
    EXPECT_EQ(boxCount, c.box ? 5 : 0);
}

INSTANTIATE_TEST_SUITE_P(Sound, ResourceLimits, ::testing::ValuesIn(limitCases),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace

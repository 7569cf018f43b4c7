/*
 * Drives a TMediaPlayer against a fake sound device and a hand-run event queue, and checks which
 * notices it gives, in what order and when. A command on the player reaches the fake, which logs
 * it and keeps each play's token; the test then ends a play, or sends its report late, through the
 * track. Notices wait in the dispatcher until Events runs them, and the fixture's handler collects
 * their values. Most outcomes are rows of one table; the separate tests cover device order,
 * errors, re-entry and lifetime.
 */
#include "audio/MediaPlayer.h"

#include "audio/FakeAudioBackend.h"
#include "support/ManualDispatcher.h"
#include "support/RecordingErrorReport.h"
#include "toolkit/Exceptions.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace {

using Notices = std::vector<TMPNotifyValues>;

// The player holds on to the backend and dispatcher, so it is declared after them and destroyed
// before them.
struct PlayerFixture : ::testing::Test {
    FakeAudioBackend backend;
    ManualDispatcher dispatcher;
    RecordingErrorReport report;
    TMediaPlayer player{backend, dispatcher};
    Notices notices;

    PlayerFixture()
    {
        backend.AddFile("sound/a.wav", 1000);
        backend.AddFile("sound/b.wav", 500);
        // A notice carries no value of its own: the handler reads NotifyValue while it is being
        // called.
        player.OnNotify = [this] { notices.push_back(player.NotifyValue); };
    }

    void OpenA()
    {
        player.FileName = "sound/a.wav";
        player.Open();
    }

    // Delivers everything queued, as the event loop would between handlers.
    void Events() { dispatcher.RunPending(); }
};

// One script of commands and the notices it must yield, in order. The test body runs the queue
// once more after act, so a script calls Events itself only where delivery must come between two
// steps.
struct NoticeCase {
    const char* name;
    std::function<void(PlayerFixture&)> act;
    Notices expected;
};

// The rows rest on the defaults: Play gives a notice unless Notify was set to false, while Open
// and Stop give one only if it was set to true.
const NoticeCase noticeCases[] = {
    {"PlayReachingTheEndIsSuccessful",
     [](PlayerFixture& f) {
         f.OpenA();
         f.player.Play();
         f.Events();
         f.backend.Last().ReachEnd();
     },
     {nvSuccessful}},
    {"StopCutsAPlayShort", [](PlayerFixture& f) { f.OpenA(); f.player.Play(); f.player.Stop(); }, {nvAborted}},
    {"RewindCutsAPlayShort", [](PlayerFixture& f) { f.OpenA(); f.player.Play(); f.player.Rewind(); }, {nvAborted}},
    {"OpenCutsAPlayShort",
     [](PlayerFixture& f) {
         f.OpenA();
         f.player.Play();
         f.player.FileName = "sound/b.wav";
         f.player.Open();
     },
     {nvAborted}},
    {"ASecondPlayWithANoticeSupersedesTheFirst",
     [](PlayerFixture& f) {
         // The second Play takes over the notice still owed to the first, which is reported as
         // superseded at once rather than at the end.
         f.OpenA();
         f.player.Play();
         f.player.Play();
         f.Events();
         f.backend.Last().ReachEnd();
     },
     {nvSuperseded, nvSuccessful}},
    {"APlayWithoutANoticeLeavesTheEarlierOnePending",
     [](PlayerFixture& f) {
         // With Notify false the second Play asks for nothing and replaces nothing, so the first
         // Play's notice is still owed and the end of the second play answers it: one notice, not
         // two.
         f.OpenA();
         f.player.Play();
         f.player.Notify = false;
         f.player.Play();
         f.backend.Last().ReachEnd();
     },
     {nvSuccessful}},
    {"AStopWithANoticeAbortsThePlayThenSucceeds",
     [](PlayerFixture& f) {
         // One Stop yields two notices: the play's abort comes first, then the success of the Stop
         // itself.
         f.OpenA();
         f.player.Play();
         f.player.Notify = true;
         f.player.Stop();
     },
     {nvAborted, nvSuccessful}},
    {"AnOpenWithANoticeSucceeds", [](PlayerFixture& f) { f.player.Notify = true; f.OpenA(); }, {nvSuccessful}},
    {"OpenAndStopRequestNoNoticeByThemselves",
     [](PlayerFixture& f) {
         f.OpenA();
         f.player.Stop();
         f.OpenA();
     },
     {}},
    {"NotifyIsUsedUpByOneCommand",
     [](PlayerFixture& f) {
         // The first Stop uses up true and succeeds; the second is back to the default and silent.
         // The first Play uses up false, so its end is silent, and the last Play notifies by
         // default. That makes two successes.
         f.OpenA();
         f.player.Notify = true;
         f.player.Stop();
         f.player.Stop();
         f.player.Notify = false;
         f.player.Play();
         f.backend.Last().ReachEnd();
         f.player.Play();
         f.backend.Last().ReachEnd();
     },
     {nvSuccessful, nvSuccessful}},
    {"RewindLeavesAPendingNotifyForTheNextCommand",
     [](PlayerFixture& f) {
         // Rewind neither reads nor clears Notify. The false set before it still silences the
         // Play, and the true set later still reaches the Stop, whose success is the one notice.
         f.OpenA();
         f.player.Notify = false;
         f.player.Rewind();
         f.player.Play();
         f.backend.Last().ReachEnd();
         f.player.Notify = true;
         f.player.Rewind();
         f.player.Stop();
     },
     {nvSuccessful}},
    {"APlayTheDeviceRefusesFails",
     [](PlayerFixture& f) {
         f.OpenA();
         f.backend.refusePlays = true;
         f.player.Play();
     },
     {nvFailure}},
    {"ALateEndReportOfAStoppedPlayIsNotASuccess",
     [](PlayerFixture& f) {
         // Stop has already cut the token that the late report ends, so the abort stands alone.
         f.OpenA();
         f.player.Play();
         f.player.Stop();
         f.backend.Last().FireLateReport(0);
     },
     {nvAborted}},
    {"ALateEndReportOfAnEarlierPlayDoesNotEndTheCurrentOne",
     [](PlayerFixture& f) {
         // Report 0 belongs to the first play. If it were taken for the second, the last Stop
         // would find nothing to abort and the second notice would be a success.
         f.OpenA();
         f.player.Play();
         f.player.Stop();
         f.player.Play();
         f.backend.Last().FireLateReport(0);
         f.Events();
         f.player.Stop();
     },
     {nvAborted, nvAborted}},
    {"ALateEndReportOfAClosedSoundIsIgnored",
     [](PlayerFixture& f) {
         // The reference stays valid after the second Open because the backend keeps its tracks
         // when their sounds are closed.
         f.OpenA();
         f.player.Play();
         FakeAudioBackend::Track& first = f.backend.Last();
         f.player.FileName = "sound/b.wav";
         f.player.Open();
         f.player.Play();
         first.FireLateReport(0);
         f.Events();
         f.player.Stop();
     },
     {nvAborted, nvAborted}},
    {"AnEndHeardButNotYetReportedCountsBeforeTheNextPlay",
     [](PlayerFixture& f) {
         // The sound stands at its end with no report in yet. The next Play has to settle the
         // first as a success before starting over, and the late report must not add a second
         // notice.
         f.OpenA();
         f.player.Play();
         f.backend.Last().ReachEndSilently();
         f.player.Notify = false;
         f.player.Play();
         f.backend.Last().FireLateReport(0);
     },
     {nvSuccessful}},
    {"AStopBeforeAnEndIsReportedCutsThePlayShort",
     [](PlayerFixture& f) {
         // The same gap as above, but a Stop counts as cutting the play short even though the
         // position is at the end.
         f.OpenA();
         f.player.Play();
         f.backend.Last().ReachEndSilently();
         f.player.Stop();
         f.backend.Last().FireLateReport(0);
     },
     {nvAborted}},
};

void PrintTo(const NoticeCase& c, std::ostream* out) { *out << c.name; }

class NoticeOutcome : public PlayerFixture, public ::testing::WithParamInterface<NoticeCase> {};

// The empty error report shows that no script raised an error in a handler along the way.
TEST_P(NoticeOutcome, DeliversTheExpectedNotices)
{
    GetParam().act(*this);
    Events();
    EXPECT_EQ(notices, GetParam().expected);
    EXPECT_TRUE(report.shown.empty());
}

INSTANTIATE_TEST_SUITE_P(MediaPlayer, NoticeOutcome, ::testing::ValuesIn(noticeCases),
                         [](const auto& info) { return std::string(info.param.name); });

using PlayerCommand = void (TMediaPlayer::*)();

class WithoutAnOpenSound : public PlayerFixture, public ::testing::WithParamInterface<PlayerCommand> {};

TEST_P(WithoutAnOpenSound, CommandRaisesNoDeviceOpenAndDoesNothingElse)
{
    player.Notify = true;
    try {
        (player.*GetParam())();
        // FAIL records the failure and returns from the test, so a command that raises nothing
        // never reaches the checks below.
        FAIL() << "no error raised";
    } catch (const tk::EMCIDeviceError& error) {
        EXPECT_EQ(error.Message(), "No MCI device open");
    }
    // The check for an open sound comes before Notify is used up, so the flag is still there for
    // the next command.
    EXPECT_EQ(player.Notify, true);
    EXPECT_TRUE(backend.log.empty());
    Events();
    EXPECT_TRUE(notices.empty());
}

INSTANTIATE_TEST_SUITE_P(MediaPlayer, WithoutAnOpenSound,
                         ::testing::Values(&TMediaPlayer::Play, &TMediaPlayer::Stop, &TMediaPlayer::Rewind));

// The log has no stop entry: closing the sound is what halts the play.
TEST_F(PlayerFixture, OpenClosesTheOpenSoundBeforeOpeningTheNext)
{
    OpenA();
    player.Play();
    player.FileName = "sound/b.wav";
    player.Open();
    EXPECT_EQ(backend.log, (std::vector<std::string>{"open sound/a.wav", "play sound/a.wav from 0",
                                                     "close sound/a.wav", "open sound/b.wav"}));
    EXPECT_EQ(backend.OpenCount(), 1u);
}

// The old sound is closed before the new file is tried, so a failed Open can't fall back on it.
// The abort is the only notice; the refused Play adds none.
TEST_F(PlayerFixture, AFailedOpenLeavesNoSoundOpen)
{
    OpenA();
    player.Play();
    player.FileName = "sound/missing.wav";
    EXPECT_THROW(player.Open(), tk::EMCIDeviceError);
    EXPECT_FALSE(player.HasSoundOpen());
    EXPECT_EQ(backend.OpenCount(), 0u);
    EXPECT_THROW(player.Play(), tk::EMCIDeviceError);

    // The sound that was sounding was cut off by the attempt.
    Events();
    EXPECT_EQ(notices, Notices{nvAborted});
}

TEST_F(PlayerFixture, PlayAtTheEndStartsFromTheBeginningOtherwiseGoesOnFromThePosition)
{
    OpenA();
    player.Play();
    // The fake's position doesn't move by itself, so the test sets how far the play got. Stop
    // keeps it, and the next Play goes on from 400; ReachEnd moves it to 1000, the full length,
    // and only then does Play rewind first.
    backend.Last().positionMs = 400;
    player.Stop();
    player.Play();
    backend.Last().ReachEnd();
    Events();
    player.Play();
    EXPECT_EQ(backend.log, (std::vector<std::string>{"open sound/a.wav", "play sound/a.wav from 0", "stop sound/a.wav",
                                                     "play sound/a.wav from 400", "rewind sound/a.wav",
                                                     "play sound/a.wav from 0"}));
}

// The first notice is the abort. The handler then gives a notifying Stop at sizes 1, 2 and 3, each
// queuing one success, and stops at 4. A notice delivered from inside Stop would push the depth to
// 2.
TEST_F(PlayerFixture, NoticesArriveOnlyAfterTheIssuingHandlerHasReturned)
{
    int depth = 0;
    int deepest = 0;
    player.OnNotify = [&] {
        ++depth;
        deepest = std::max(deepest, depth);
        notices.push_back(player.NotifyValue);
        // A handler that gives notifying commands itself must not be re-entered by their notices.
        if (notices.size() < 4) {
            player.Notify = true;
            player.Stop();
        }
        --depth;
    };
    OpenA();
    player.Play();
    player.Stop();
    EXPECT_TRUE(notices.empty());
    Events();
    EXPECT_EQ(notices, (Notices{nvAborted, nvSuccessful, nvSuccessful, nvSuccessful}));
    EXPECT_EQ(deepest, 1);
}

// Two notices are at stake when the player goes: the first play's abort, already queued, and the
// second play's end, reported afterwards. Neither may reach the handler.
TEST_F(PlayerFixture, NoticesForAPlayerThatIsGoneAreDropped)
{
    auto shortLived = std::make_unique<TMediaPlayer>(backend, dispatcher);
    bool called = false;
    shortLived->OnNotify = [&] { called = true; };
    shortLived->FileName = "sound/a.wav";
    shortLived->Open();
    shortLived->Play();
    FakeAudioBackend::Track& track = backend.Last();
    shortLived->Stop();
    shortLived->Play();
    shortLived.reset();
    EXPECT_FALSE(track.open);
    track.FireLateReport(1);
    Events();
    EXPECT_FALSE(called);
}

TEST_F(PlayerFixture, AnErrorInTheNoticeHandlerGoesToTheApplicationsReport)
{
    player.OnNotify = [] { throw tk::EMCIDeviceError("No MCI device open"); };
    OpenA();
    player.Play();
    player.Stop();
    Events();
    // The reported text ends with a full stop that the exception's message lacks.
    EXPECT_EQ(report.Texts(), std::vector<std::string>{"No MCI device open."});
}

TEST_F(PlayerFixture, APlayerWithoutAHandlerIgnoresItsNotices)
{
    player.OnNotify = nullptr;
    OpenA();
    player.Play();
    player.Stop();
    Events();
    // With a handler this Stop would give nvAborted. The value still reads nvSuccessful, so the
    // notice was dropped without touching it.
    EXPECT_EQ(player.NotifyValue, nvSuccessful);
    EXPECT_EQ(dispatcher.Pending(), 0u);
}

TEST_F(PlayerFixture, AnEndThatIsNotPlayedOnFromIsHeldThereOnceItsNoticeIsHandled)
{
    // A sound that went on past its end (a seamless loop) stops there unless the handler plays it again.
    OpenA();
    player.Play();
    Events();
    backend.Last().ReachEnd();
    Events();
    EXPECT_EQ(notices, Notices{nvSuccessful});
    EXPECT_EQ(backend.Last().holds, 1);

    // Playing again from inside the handler takes the sound off its end before the player would
    // hold it, so the count stays at 1.
    player.OnNotify = [this] {
        notices.push_back(player.NotifyValue);
        player.Play();
    };
    player.Play();
    backend.Last().ReachEnd();
    Events();
    EXPECT_EQ(backend.Last().holds, 1);
    EXPECT_TRUE(backend.Last().playing);
}

} // namespace


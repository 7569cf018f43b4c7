/*
 * Checks playing a sound effect through a player whose backend only logs what it is asked to do.
 * Each test calls PlayEffect on the fixture's one player, then compares the backend's log and the
 * player's state. The order of log entries shows whether the earlier sound was closed before the
 * next was opened.
 */
#include "audio/PlayEffect.h"

#include "audio/FakeAudioBackend.h"
#include "support/ManualDispatcher.h"
#include "audio/MediaPlayer.h"
#include "toolkit/Exceptions.h"

#include <gtest/gtest.h>

namespace {

struct Effects : ::testing::Test {
    FakeAudioBackend backend;
    ManualDispatcher dispatcher;
    TMediaPlayer player{backend, dispatcher};

    Effects()
    {
        backend.AddFile("sound/applause.wav", 2000);
        backend.AddFile("sound/cartoon.wav", 1500);
    }
};

TEST_F(Effects, WithSoundsOffNothingIsOpenedOrPlayed)
{
    // Set beforehand so that the last check would catch a call that changed it even with sounds
    // off.
    player.Notify = false;
    PlayEffect(player, "sound/applause.wav", false);
    EXPECT_TRUE(backend.log.empty());
    EXPECT_FALSE(player.HasSoundOpen());
    EXPECT_EQ(player.Notify, false);
}

TEST_F(Effects, ANewEffectCutsOffTheOneBeforeOnTheSamePlayer)
{
    PlayEffect(player, "sound/applause.wav", true);
    PlayEffect(player, "sound/cartoon.wav", true);
    EXPECT_EQ(backend.log, (std::vector<std::string>{"open sound/applause.wav", "play sound/applause.wav from 0",
                                                     "close sound/applause.wav", "open sound/cartoon.wav",
                                                     "play sound/cartoon.wav from 0"}));
    EXPECT_TRUE(backend.Last().playing);
}

TEST_F(Effects, AMissingFileRaisesAndLeavesThePlayerWithNothingOpen)
{
    PlayEffect(player, "sound/applause.wav", true);
    // The fixture never adds this file to the backend, so opening it fails after the applause has
    // been closed.
    EXPECT_THROW(PlayEffect(player, "sound/horror.wav", true), tk::EMCIDeviceError);
    EXPECT_FALSE(player.HasSoundOpen());
    EXPECT_EQ(backend.log.back(), "open sound/horror.wav");
}

} // namespace

/*
 * Plays a list of clips one after another on a single player, with the music lowered from the
 * first clip that opens until the list runs out or is cut. Read stores the list and starts it
 * later, through the timer or a posted step; each clip's end, reported by the player, brings on
 * the next. Both delayed starts carry the number of their reading.
 */
#include "audio/Voice.h"

#include "audio/AudioBackend.h"
#include "audio/MediaPlayer.h"
#include "texts/Spoken.h"
#include "toolkit/Application.h"
#include "toolkit/Dispatcher.h"
#include "toolkit/Timer.h"

TVoice::TVoice(AudioBackend& backend, tk::Dispatcher& dispatcher, tk::Clock& clock)
    : backend(backend), dispatcher(dispatcher), player(std::make_unique<TMediaPlayer>(backend, dispatcher)),
      wait(std::make_unique<tk::TTimer>(clock)), self(std::make_shared<TVoice*>(this))
{
    wait->SetEnabled(false);
    player->OnNotify = [this] { ClipEnded(); };
}

TVoice::~TVoice()
{
    Duck(false);
}

void TVoice::SetOn(bool value)
{
    if (!value)
        Cut();
    on = value;
}

void TVoice::Read(std::vector<std::string> keys, const TMediaPlayer* after)
{
    Cut();
    if (!on || keys.empty())
        return;
    clips = std::move(keys);
    next = 0;
    const std::uint64_t current = reading;
    const std::int64_t remaining = after ? after->RemainingMs() : 0;
    if (remaining > 0) {
        wait->SetInterval(static_cast<int>(remaining));
        wait->SetOnTimer([this, current] {
            wait->SetEnabled(false);
            Begin(current);
        });
        wait->SetEnabled(true);
        return;
    }
    // The weak pointer expires with the voice, so a step still queued when the voice is destroyed
    // does nothing.
    std::weak_ptr<TVoice*> weak = self;
    dispatcher.Post([weak, current] {
        if (const auto voice = weak.lock())
            tk::Application().Guard([&] { (*voice)->Begin(current); });
    });
}

void TVoice::Cut()
{
    ++reading;
    wait->SetEnabled(false);
    clips.clear();
    Release();
    Duck(false);
}

void TVoice::Release()
{
    if (!player->HasSoundOpen())
        return;
    // Closed, not stopped: the clip's file and decoder go with the reading they belong to.
    player->Close();
}

void TVoice::Begin(std::uint64_t asked)
{
    // A step posted under reading 4 and run after a Cut has made it 5 returns here, leaving the
    // newer list alone.
    if (asked != reading)
        return;
    PlayNext();
}

void TVoice::PlayNext()
{
    if (next >= clips.size()) {
        clips.clear();
        Release();
        Duck(false);
        return;
    }
    player->FileName = ClipFile(clips[next++]);
    try {
        player->Open();
    } catch (...) {
        // The reading ends at the clip that cannot be heard; the error is the step's.
        clips.clear();
        Duck(false);
        throw;
    }
    Duck(true);
    player->Notify = true;
    player->Play();
}

void TVoice::ClipEnded()
{
    // Cut empties the list, so a notification that arrives after it starts nothing.
    if (player->NotifyValue == nvSuccessful && !clips.empty())
        PlayNext();
}

void TVoice::Duck(bool down)
{
    if (down == ducked)
        return;
    ducked = down;
    backend.DuckMusic(down);
}

/*
 * Provides sounds that run on a clock and produce no output. Load opens and checks the file, keeps
 * only its length, and returns a SilentSound that shares the backend's timer. Each play starts the
 * sound's clock and books its end on that timer; stopping halts the clock and cancels the booking.
 */
#include "audio/SilentAudioBackend.h"

#include "audio/EndTimer.h"
#include "audio/PlayState.h"
#include "audio/SilentPlay.h"
#include "audio/SoundCheck.h"
#include "audio/SoundFile.h"

#include <iostream>

namespace {

class SilentSound : public AudioSound {
public:
    SilentSound(std::int64_t lengthMs, std::shared_ptr<EndTimer> timer)
        : state(std::make_shared<PlayState>(lengthMs)), timer(std::move(timer))
    {
    }
    // The booked callback holds the clock and the token itself, so without this the play could
    // still end after the sound is gone.
    ~SilentSound() override { Stop(); }

    std::int64_t LengthMs() const override { return state->LengthMs(); }
    std::int64_t PositionMs() const override { return state->PositionMs(); }
    bool Playing() const override { return state->Playing(); }

    bool Play(std::shared_ptr<PlayToken> token) override
    {
        // Cancels the earlier play's end first, as `pending` has room for one id only.
        Stop();
        pending = PlaySilently(state, std::move(token), *timer);
        return true;
    }

    void Stop() override
    {
        state->Halt();
        timer->Cancel(pending);
    }

    void Rewind() override
    {
        Stop();
        state->Rewind();
    }

private:
    std::shared_ptr<PlayState> state;
    std::shared_ptr<EndTimer> timer;
    EndTimer::Id pending = 0;
};

} // namespace

SilentAudioBackend::SilentAudioBackend(std::shared_ptr<EndTimer> timer) : timer(std::move(timer))
{
    // `this->` picks the member; the parameter has been moved from and is null by now.
    if (!this->timer)
        this->timer = std::make_shared<EndTimer>(
            [](const std::string& why) { std::cerr << "lagunov: " << why << "; plays do not end\n"; });
}

SilentAudioBackend::~SilentAudioBackend() = default;

std::unique_ptr<AudioSound> SilentAudioBackend::Load(const std::string& path)
{
    // Checked and decoded as the mixer's backend does, so a file it refuses is refused here too;
    // without the sound library, by its header alone.
    OpenedSoundFile opened = OpenSoundFile(path);
    return std::make_unique<SilentSound>(CheckedLengthMs(path, opened, WaveDecode::LoadingTheLibrary), timer);
}

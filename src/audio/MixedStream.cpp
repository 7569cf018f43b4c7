#include "audio/MixedStream.h"

#include "audio/PlayState.h"
#include "audio/PlayToken.h"
#include "audio/SdlLibrary.h"
#include "audio/StreamDecoder.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace {

// The music sits under the effects: at 70 % of the mixer's full volume (89/128), it peaks near
// -8 dBFS, and the music and two effects peaking together stay just below full scale.
constexpr int MusicVolume = MIX_MAX_VOLUME * 70 / 100;
// A voice clip is levelled as the effects are, and sounds at their channels' volume.
constexpr int VoiceVolume = MIX_MAX_VOLUME * 50 / 100;
// 12 dB down under a voice, for at least 10 dB less music whatever the rounding.
constexpr float DuckedGain = 0.2512f;
constexpr float RampSeconds = 0.150f;

} // namespace

void MixedStream::Install(int mixerRate, int mixerChannels)
{
    {
        std::lock_guard lock(mutex);
        rate = std::max(1, mixerRate);
        channels = std::max(1, mixerChannels);
    }
}

void MixedStream::Remove()
{
    std::shared_ptr<PlayToken> ended;
    {
        std::lock_guard lock(mutex);
        if (playing && play && owner->Ended(play))
            ended = play;
        play.reset();
        owner.reset();
        decoder = nullptr;
        playing = coasting = false;
    }
    if (ended)
        ended->End();
}

void MixedStream::Play(StreamDecoder& piece, const std::shared_ptr<PlayState>& state, std::shared_ptr<PlayToken> token,
                       std::int64_t fromMs)
{
    std::shared_ptr<PlayState> previous;
    {
        std::lock_guard lock(mutex);
        previous = std::exchange(owner, state);
        decoder = &piece;
        piece.Reformat(rate);
        piece.Seek(fromMs);
        state->Start(token);
        play = std::move(token);
        playing = true;
        coasting = false;
    }
    if (previous && previous != state)
        previous->Halt();
}

bool MixedStream::ContinueRound(const std::shared_ptr<PlayState>& state, std::shared_ptr<PlayToken> token)
{
    std::lock_guard lock(mutex);
    if (!coasting || owner != state)
        return false;
    coasting = false;
    state->Continue(token);
    play = std::move(token);
    return true;
}

void MixedStream::Stop(const std::shared_ptr<PlayState>& state)
{
    std::lock_guard lock(mutex);
    if (owner != state)
        return;
    playing = coasting = false;
    play.reset();
}

bool MixedStream::Coasting(const std::shared_ptr<PlayState>& state)
{
    std::lock_guard lock(mutex);
    return coasting && owner == state;
}

void MixedStream::Forget(const std::shared_ptr<PlayState>& state)
{
    std::lock_guard lock(mutex);
    if (owner != state)
        return;
    owner.reset();
    play.reset();
    decoder = nullptr;
    playing = coasting = false;
}

void MixedStream::Duck(bool down)
{
    std::lock_guard lock(mutex);
    if (kind == StreamKind::Music)
        target = down ? DuckedGain : 1.0f;
}

void MixedStream::MixInto(unsigned char* into, int bytes)
{
    std::shared_ptr<PlayToken> ended;
    {
        std::lock_guard lock(mutex);
        const std::size_t frames = std::size_t(bytes) / sizeof(std::int16_t) / std::size_t(channels);
        MixLocked(reinterpret_cast<std::int16_t*>(into), frames, ended);
    }
    if (ended)
        ended->End();
}

void MixedStream::MixLocked(std::int16_t* into, std::size_t frames, std::shared_ptr<PlayToken>& ended)
{
    const float step = (1.0f - DuckedGain) / (RampSeconds * float(rate));
    if (!playing || !decoder) {
        // The ramp goes on in silence, so a voice that starts with the music off still counts.
        const float span = step * float(frames);
        gain = gain < target ? std::min(target, gain + span) : std::max(target, gain - span);
        return;
    }
    decoded.resize(frames * 2);
    std::size_t got = decoder->Read(decoded.data(), frames);
    if (got < frames && kind == StreamKind::Voice) {
        if (play && owner->Ended(play))
            ended = std::exchange(play, nullptr);
        playing = false;
    } else if (got < frames) {
        // The end of the piece within this block: the play ends, and the next round follows
        // its last sample.
        if (play && owner->Wrapped(play))
            ended = std::exchange(play, nullptr);
        coasting = true;
        decoder->Seek(0);
        const std::size_t more = decoder->Read(decoded.data() + 2 * got, frames - got);
        if (more == 0)
            playing = false; // nothing decodes from the start either
        got += more;
    }
    for (std::size_t f = 0; f < got; ++f) {
        if (gain != target)
            gain = gain < target ? std::min(target, gain + step) : std::max(target, gain - step);
        const float level = float(kind == StreamKind::Music ? MusicVolume : VoiceVolume) / MIX_MAX_VOLUME * gain;
        const float left = float(decoded[2 * f]) * level;
        const float right = float(decoded[2 * f + 1]) * level;
        std::int16_t* frame = into + f * std::size_t(channels);
        const auto add = [](std::int16_t& sample, float value) {
            sample = std::int16_t(std::clamp(std::lround(float(sample) + value), -32768L, 32767L));
        };
        if (channels == 1) {
            add(frame[0], (left + right) / 2);
        } else {
            add(frame[0], left);
            add(frame[1], right);
        }
    }
}

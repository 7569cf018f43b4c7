// A stereo mix that is one turn of an endless loop: whatever sounds past the end, or
// before the beginning, wraps round to the other side. A note ringing over the seam thus
// goes on ringing when the piece restarts, and the last sample flows into the first.
#pragma once

#include "Dsp.h"
#include "Reverb.h"

namespace synth {

class LoopBus {
public:
    explicit LoopBus(std::size_t length)
        : mix{Signal(length, 0.0), Signal(length, 0.0)}, send(length, 0.0)
    {
    }

    std::size_t Length() const { return send.size(); }

    // pan -1 (left) .. 1 (right), constant power; `reverb` is the share sent to the room.
    void Add(double start, const Signal& note, double gain, double pan, double reverb)
    {
        const double angle = (pan + 1.0) * Pi / 4.0;
        Place(start, note, gain * std::cos(angle), mix.left);
        Place(start, note, gain * std::sin(angle), mix.right);
        Place(start, note, gain * reverb, send);
    }

    void Add(double start, const Stereo& note, double gain, double reverb)
    {
        Place(start, note.left, gain, mix.left);
        Place(start, note.right, gain, mix.right);
        Place(start, note.left, 0.5 * gain * reverb, send);
        Place(start, note.right, 0.5 * gain * reverb, send);
    }

    // The dry mix with the room added; the room runs circularly, so its tail wraps too.
    Stereo Render(Reverb& room, double wet) const
    {
        Stereo out = mix;
        const Stereo tail = room.Process(send, true);
        for (std::size_t i = 0; i < Length(); ++i) {
            out.left[i] += wet * tail.left[i];
            out.right[i] += wet * tail.right[i];
        }
        return out;
    }

private:
    void Place(double start, const Signal& s, double gain, Signal& into) const
    {
        const auto length = static_cast<long long>(into.size());
        long long at = std::llround(start * SampleRate) % length;
        if (at < 0)
            at += length;
        for (std::size_t i = 0; i < s.size(); ++i) {
            into[static_cast<std::size_t>(at)] += gain * s[i];
            if (++at == length)
                at = 0;
        }
    }

    Stereo mix;
    Signal send;
};

} // namespace synth

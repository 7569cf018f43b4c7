// Where a sound's energy lies in frequency: its long-term power spectrum, the power-weighted
// centroid of it and the share of the energy in each octave band. A sound whose energy is
// all below 1 kHz is dull on the small speakers of a laptop, whatever its loudness says.
#pragma once

#include "Dsp.h"

#include <array>
#include <complex>
#include <stdexcept>

namespace synth {

// Upper edges of the bands, in Hz; the last band runs on to half the sample rate.
constexpr std::array<double, 6> BandEdges{250.0, 500.0, 1000.0, 2000.0, 4000.0, 8000.0};

struct Brightness {
    double centroid = 0.0; // Hz
    std::array<double, BandEdges.size() + 1> share{}; // of the whole energy, per band
};

// In place, radix 2; `x.size()` must be a power of two.
inline void Fft(std::vector<std::complex<double>>& x)
{
    const std::size_t n = x.size();
    for (std::size_t i = 1, j = 0; i < n; ++i) {
        std::size_t bit = n >> 1;
        for (; j & bit; bit >>= 1)
            j ^= bit;
        j ^= bit;
        if (i < j)
            std::swap(x[i], x[j]);
    }
    for (std::size_t length = 2; length <= n; length <<= 1) {
        const std::complex<double> turn = std::polar(1.0, -TwoPi / static_cast<double>(length));
        for (std::size_t start = 0; start < n; start += length) {
            std::complex<double> w = 1.0;
            for (std::size_t k = 0; k < length / 2; ++k) {
                const std::complex<double> a = x[start + k];
                const std::complex<double> b = w * x[start + k + length / 2];
                x[start + k] = a + b;
                x[start + k + length / 2] = a - b;
                w *= turn;
            }
        }
    }
}

// Hann-windowed frames of 4096 samples, half overlapping, their power summed over every
// frame and channel; a sound shorter than one frame is padded with silence.
inline Brightness MeasureBrightness(const std::vector<const Signal*>& channels)
{
    constexpr std::size_t frame = 4096;
    if (channels.empty())
        throw std::invalid_argument("brightness: no channel");
    std::vector<double> power(frame / 2 + 1, 0.0);
    std::vector<std::complex<double>> bins(frame);
    for (const Signal* c : channels) {
        const std::size_t length = std::max(c->size(), frame);
        for (std::size_t from = 0; from + frame <= length; from += frame / 2) {
            for (std::size_t i = 0; i < frame; ++i) {
                const double hann = 0.5 - 0.5 * std::cos(TwoPi * static_cast<double>(i) / frame);
                bins[i] = from + i < c->size() ? hann * (*c)[from + i] : 0.0;
            }
            Fft(bins);
            for (std::size_t k = 0; k < power.size(); ++k)
                power[k] += std::norm(bins[k]);
        }
    }
    Brightness out;
    double total = 0.0;
    double weighted = 0.0;
    for (std::size_t k = 1; k < power.size(); ++k) { // without the DC bin
        const double hz = static_cast<double>(k) * SampleRate / frame;
        total += power[k];
        weighted += hz * power[k];
        std::size_t band = 0;
        while (band < BandEdges.size() && hz >= BandEdges[band])
            ++band;
        out.share[band] += power[k];
    }
    if (total > 0.0) {
        out.centroid = weighted / total;
        for (double& s : out.share)
            s /= total;
    }
    return out;
}

} // namespace synth

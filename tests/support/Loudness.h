// Loudness as a listener hears it: samples weighted by the ear's response, averaged over 400 ms
// blocks. Figures are in LUFS, where a full-scale sine in both channels reads about 0.
#pragma once

#include <algorithm>
#include <cmath>
#include <numbers>
#include <span>
#include <utility>
#include <vector>

namespace Loudness {

/// One filter stage of the weighting.
struct Biquad {
    double b0, b1, b2, a1, a2;
    double x1 = 0, x2 = 0, y1 = 0, y2 = 0;

    double operator()(double x) {
        const double y = b0 * x + b1 * x1 + b2 * x2 - a1 * y1 - a2 * y2;
        x2 = x1, x1 = x, y2 = y1, y1 = y;
        return y;
    }
};

/// The ear hears highs more and lows less: a shelf of +4 dB above 1.5 kHz, and a cut below 38 Hz.
inline std::vector<Biquad> Weighting(double rate) {
    const auto shelf = [rate] {
        const double a = std::pow(10, 4.0 / 40), w = 2 * std::numbers::pi * 1500 / rate;
        const double alpha = std::sin(w) / (2 / std::numbers::sqrt2), c = std::cos(w), s = 2 * std::sqrt(a) * alpha;
        const double a0 = (a + 1) - (a - 1) * c + s;
        return Biquad{a * ((a + 1) + (a - 1) * c + s) / a0, -2 * a * ((a - 1) + (a + 1) * c) / a0,
                      a * ((a + 1) + (a - 1) * c - s) / a0, 2 * ((a - 1) - (a + 1) * c) / a0,
                      ((a + 1) - (a - 1) * c - s) / a0};
    };
    const auto cut = [rate] {
        const double w = 2 * std::numbers::pi * 38 / rate, alpha = std::sin(w) / (2 * 0.5), c = std::cos(w);
        const double a0 = 1 + alpha;
        return Biquad{(1 + c) / 2 / a0, -(1 + c) / a0, (1 + c) / 2 / a0, -2 * c / a0, (1 - alpha) / a0};
    };
    return {shelf(), cut()};
}

/// What is known of a span of sound.
struct Figures {
    /// Averaged over the blocks in which something sounds (gated as broadcasters do).
    double integrated = -70;
    /// The loudest block.
    double momentary = -70;
    /// The largest sample, in dB.
    double peak = -200;
};

inline double ToLufs(double meanSquare) { return -0.691 + 10 * std::log10(std::max(meanSquare, 1e-12)); }

/// `samples` hold `channels` channels in turn. Blocks are 400 ms long and begin every 100 ms.
inline Figures Measure(std::span<const float> samples, int channels, double rate) {
    std::vector<std::vector<Biquad>> filters(channels, Weighting(rate));
    const std::size_t frames = samples.size() / channels, hop = std::size_t(rate / 10);
    std::vector<double> hops;
    double sum = 0, peak = 0;
    for (std::size_t frame = 0; frame < frames; ++frame) {
        for (int channel = 0; channel < channels; ++channel) {
            const double x = samples[frame * channels + channel];
            peak = std::max(peak, std::abs(x));
            double y = x;
            for (Biquad& stage : filters[channel]) y = stage(y);
            sum += y * y;
        }
        if ((frame + 1) % hop == 0) hops.push_back(std::exchange(sum, 0.0) / double(hop));
    }
    Figures figures{.peak = 20 * std::log10(std::max(peak, 1e-10))};
    std::vector<double> blocks;
    for (std::size_t i = 0; i + 4 <= hops.size(); ++i)
        blocks.push_back((hops[i] + hops[i + 1] + hops[i + 2] + hops[i + 3]) / 4);
    // A sound shorter than a block is heard as one block.
    if (blocks.empty() && !hops.empty()) {
        double all = 0;
        for (const double each : hops) all += each;
        blocks.push_back(all / 4);
    }
    for (const double block : blocks) figures.momentary = std::max(figures.momentary, ToLufs(block));
    const auto gatedMean = [&](double gate) {
        double total = 0;
        int counted = 0;
        for (const double block : blocks) {
            if (ToLufs(block) > gate) total += block, ++counted;
        }
        return counted ? total / counted : 0.0;
    };
    const double ungated = gatedMean(-70);
    if (ungated > 0) figures.integrated = ToLufs(gatedMean(ToLufs(ungated) - 10));
    return figures;
}

} // namespace Loudness

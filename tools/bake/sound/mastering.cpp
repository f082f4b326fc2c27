/*
 * Renders a score through the synthesizer, shapes its end, and scales it to 16-bit samples. Loops
 * and effects part ways only in the shaping: a loop folds its tail back onto its start, an effect
 * is mixed to mono and faded. Scaling comes last, since folding and mixing both change the loudest
 * level.
 */
#include "tools/bake/sound/mastering.h"

#include "tools/bake/sound/synthesizer.h"

namespace Bake {
namespace {

// A minute of music is the largest thing in memory, and its soft instruments have little above 16 kHz.
constexpr int kMusicRate = 32000;
constexpr int kEffectRate = 44100;

constexpr double kLongestRingSeconds = 6;
constexpr float kFadedShareOfEffect = 0.3f;
constexpr float kSilence = 1e-5f;

std::vector<float> RenderLoop(const Score& score) {
    std::vector<float> samples = Synthesize(score, score.seconds + kLongestRingSeconds, kMusicRate);
    const std::size_t length = 2 * static_cast<std::size_t>(std::lround(score.seconds * kMusicRate));
    // The tail is added sample by sample onto the start. `length` is even, so left stays left. A
    // loop shorter than the ring time is wrapped repeatedly: at 2 seconds, the 6 seconds of tail
    // go round three times.
    for (std::size_t i = length; i < samples.size(); ++i) samples[i % length] += samples[i];
    samples.resize(length);
    return samples;
}

std::vector<float> RenderEffect(const Score& score) {
    const std::vector<float> stereo = Synthesize(score, score.seconds, kEffectRate);
    std::vector<float> samples(stereo.size() / 2);
    const float fadeLength = static_cast<float>(samples.size()) * kFadedShareOfEffect;
    for (std::size_t i = 0; i < samples.size(); ++i) {
        // Of 1000 samples the last 300 fade. The factor is 1 at sample 699, 0.5 at 849 and 0 at
        // the last one, and squaring it makes the middle value 0.25.
        const float fade = std::min(static_cast<float>(samples.size() - 1 - i) / fadeLength, 1.0f);
        // The channels are summed without halving, because Normalized sets the level anyway.
        samples[i] = (stereo[2 * i] + stereo[2 * i + 1]) * fade * fade;
    }
    return samples;
}

std::vector<std::int16_t> Normalized(const std::vector<float>& samples, double peak) {
    float loudest = 0;
    for (const float sample : samples) loudest = std::max(loudest, std::abs(sample));
    if (loudest < kSilence) throw std::runtime_error("the score makes no sound");

    // One gain serves all samples, which keeps the stereo balance. The result fits 16 bits as long
    // as `peak` is at most 1.
    const double gain = peak * INT16_MAX / loudest;
    std::vector<std::int16_t> pcm;
    pcm.reserve(samples.size());
    for (const float sample : samples) pcm.push_back(static_cast<std::int16_t>(std::lround(sample * gain)));
    return pcm;
}

}  // namespace

Platform::AudioClip Master(const Score& score) {
    if (score.loops) return {Normalized(RenderLoop(score), score.peak), 2, kMusicRate};
    return {Normalized(RenderEffect(score), score.peak), 1, kEffectRate};
}

}  // namespace Bake

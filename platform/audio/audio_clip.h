#pragma once

#include <cstdint>
#include <vector>

#include "platform/core/asset.h"

namespace Platform {

/// Sampled sound; the asset type "AudioClip". Its description has "sampleRate" and "channels" (1 or 2), and its bytes
/// are 16-bit samples with the channels in turn.
class AudioClip : public Asset {
public:
    AudioClip() = default;
    AudioClip(std::vector<std::int16_t> samples, int channels, int sampleRate);

    void Load(const AssetData& data, const FieldContext& context) override;
    AssetData ToData() const;

    /// In seconds.
    float length() const;
    int channels() const { return _channels; }
    int sampleRate() const { return _sampleRate; }
    const std::vector<std::int16_t>& samples() const { return _samples; }

private:
    std::vector<std::int16_t> _samples;
    int _channels = 1;
    int _sampleRate = 44100;
};

}  // namespace Platform

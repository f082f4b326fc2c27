/*
 * Keeps 16-bit samples in memory and converts them from and to their baked form, checking the
 * format before it copies a byte.
 */
#include "platform/audio/audio_clip.h"

#include <cstring>

namespace Platform {

const AssetType<AudioClip> kAudioClipType("AudioClip");

AudioClip::AudioClip(std::vector<std::int16_t> samples, int channels, int sampleRate)
    : _samples(std::move(samples)), _channels(channels), _sampleRate(sampleRate) {}

void AudioClip::Load(const AssetData& data, const FieldContext&) {
    _channels = data.description["channels"].AsInt();
    _sampleRate = data.description["sampleRate"].AsInt();
    if (_channels < 1 || _channels > 2 || _sampleRate <= 0) throw JsonError("unsupported sound format");
    // Each moment needs a sample for every channel: 10 bytes are five samples, but in stereo they
    // are refused, as 4 does not divide 10. The check above keeps the divisor from being zero.
    if (data.bytes.empty() || data.bytes.size() % (sizeof(std::int16_t) * _channels) != 0) {
        throw JsonError("the sound's samples are incomplete");
    }
    _samples.resize(data.bytes.size() / sizeof(std::int16_t));
    std::memcpy(_samples.data(), data.bytes.data(), data.bytes.size());
}

AssetData AudioClip::ToData() const {
    const auto* bytes = reinterpret_cast<const std::uint8_t*>(_samples.data());
    return {
        .type = "AudioClip",
        .description = Json::Object{{"channels", _channels}, {"sampleRate", _sampleRate}},
        .bytes = {bytes, bytes + _samples.size() * sizeof(std::int16_t)},
    };
}

float AudioClip::length() const {
    // The samples of all channels are counted together, so 88200 of them in stereo at 44100 Hz
    // last 1 s.
    return static_cast<float>(_samples.size()) / static_cast<float>(_channels * _sampleRate);
}

}  // namespace Platform

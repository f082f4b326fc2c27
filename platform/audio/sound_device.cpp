/*
 * Plays clips through OpenAL. Starting a voice generates a source, attaches the clip's buffer,
 * sets volume, pitch and looping, and only then plays. The buffers belong to the open device and
 * are shared by the voices of one clip. Each voice holds both the device and its clip, so neither
 * goes while a source still uses it. Without a device no voice is made and mixing gives silence.
 */
#include "platform/audio/sound_device.h"

#define AL_ALEXT_PROTOTYPES
#include <AL/al.h>
#include <AL/alc.h>
#include <AL/alext.h>
#include <fcntl.h>
#include <unistd.h>

#include <cstdio>

#include "platform/core/log.h"
#include "platform/core/runtime.h"

namespace Platform {

/// An open device, with the copies of clips that it plays from.
class Mixer {
public:
    /// Takes the device over. Null when there is none or it cannot be used.
    static std::shared_ptr<Mixer> Open(ALCdevice* device, const ALCint* attributes) {
        // A failed open may be passed straight in. From here on the device is either owned by the
        // result or closed.
        if (!device) return nullptr;
        ALCcontext* context = alcCreateContext(device, attributes);
        if (!context) {
            alcCloseDevice(device);
            return nullptr;
        }
        // The al calls name no context and act on the current one, so this comes before any of
        // them.
        alcMakeContextCurrent(context);
        return std::make_shared<Mixer>(device, context);
    }

    Mixer(ALCdevice* device, ALCcontext* context) : _device(device), _context(context) {}
    Mixer(const Mixer&) = delete;
    Mixer& operator=(const Mixer&) = delete;

    // The order matters: buffers are deleted while their context is current, a context is released
    // before it is destroyed, and a device closes only after its contexts are gone.
    ~Mixer() {
        for (const Upload& upload : _uploads) alDeleteBuffers(1, &upload.buffer);
        alcMakeContextCurrent(nullptr);
        alcDestroyContext(_context);
        alcCloseDevice(_device);
    }

    ALCdevice* device() const { return _device; }

    // Finds the clip's buffer or fills a new one. OpenAL copies the samples, so a second voice of
    // the same clip costs no further copy.
    ALuint BufferOf(const std::shared_ptr<AudioClip>& clip) {
        // The only sweep: the buffer of a clip that has gone stays until the next voice starts.
        DropUnusedUploads();
        for (const Upload& upload : _uploads) {
            if (upload.clip.lock() == clip) return upload.buffer;
        }
        ALuint buffer = 0;
        alGenBuffers(1, &buffer);
        alBufferData(buffer, clip->channels() == 2 ? AL_FORMAT_STEREO16 : AL_FORMAT_MONO16, clip->samples().data(),
                     static_cast<ALsizei>(clip->samples().size() * sizeof(std::int16_t)), clip->sampleRate());
        _uploads.push_back({clip, buffer});
        return buffer;
    }

private:
    struct Upload {
        std::weak_ptr<AudioClip> clip;
        ALuint buffer;
    };

    void DropUnusedUploads() {
        std::erase_if(_uploads, [](const Upload& upload) {
            if (!upload.clip.expired()) return false;
            alDeleteBuffers(1, &upload.buffer);
            return true;
        });
    }

    ALCdevice* _device;
    ALCcontext* _context;
    std::vector<Upload> _uploads;
};

namespace {

/// The default device. When there is none, the sound libraries under it write a screenful to standard error that says
/// no more than the one line of our log, and a player would read it as a failure.
ALCdevice* OpenDefaultDeviceQuietly() {
    // Text already buffered must reach the real standard error before it is redirected.
    std::fflush(stderr);
    const int kept = fcntl(STDERR_FILENO, F_DUPFD_CLOEXEC, 0);
    const int nowhere = open("/dev/null", O_WRONLY | O_CLOEXEC);
    // The redirection comes last in the chain, so it is done only when there is a copy to restore
    // from. It holds for the whole process until the device is open.
    const bool isMuted = kept >= 0 && nowhere >= 0 && dup2(nowhere, STDERR_FILENO) >= 0;
    ALCdevice* device = alcOpenDevice(nullptr);
    if (isMuted) dup2(kept, STDERR_FILENO);
    // Either may be -1 after a failure.
    for (const int descriptor : {kept, nowhere}) {
        if (descriptor >= 0) close(descriptor);
    }
    return device;
}

class MixerVoice final : public Voice {
public:
    MixerVoice(std::shared_ptr<Mixer> mixer, std::shared_ptr<AudioClip> clip, ALuint source)
        : _mixer(std::move(mixer)), _clip(std::move(clip)), _source(source) {
        alSourcei(_source, AL_BUFFER, static_cast<ALint>(_mixer->BufferOf(_clip)));
        // Indices start at 0, so of five resamplers the best is number 4. Without the extension
        // the source keeps its default.
        if (alIsExtensionPresent("AL_SOFT_source_resampler")) {
            // They are listed from the cheapest to the best, and the default dulls bells.
            alSourcei(_source, AL_SOURCE_RESAMPLER_SOFT, alGetInteger(AL_NUM_RESAMPLERS_SOFT) - 1);
        }
    }
    // Runs before the members are released, so the context still exists and the buffer is free of
    // this source by the time its clip may go.
    ~MixerVoice() override { alDeleteSources(1, &_source); }

    void Adjust(float volume, float pitch, bool loops) override {
        alSourcef(_source, AL_GAIN, volume);
        alSourcef(_source, AL_PITCH, pitch);
        alSourcei(_source, AL_LOOPING, loops);
    }

    void PlayFrom(float seconds) {
        alSourcef(_source, AL_SEC_OFFSET, seconds);
        alSourcePlay(_source);
    }

private:
    std::shared_ptr<Mixer> _mixer;
    std::shared_ptr<AudioClip> _clip;  ///< Keeps its upload.
    ALuint _source;
};

}  // namespace

SoundDevice& SoundDevice::Current() {
    return Runtime::Get<SoundDevice>();
}

SoundDevice::SoundDevice() {
    // The mixer stays null, and the instance silent, unless a loopback is opened later.
    if (Runtime::Current().options().isHeadless) return;

    // The limiter keeps a shower of coins over the music from clipping.
    constexpr ALCint kAttributes[] = {ALC_OUTPUT_LIMITER_SOFT, ALC_TRUE, 0};
    _mixer = Mixer::Open(OpenDefaultDeviceQuietly(), kAttributes);
    if (!_mixer) Log::Info("There is no sound device; the game runs silent");
}

void SoundDevice::OpenLoopback() {
    // Pairs of a key and its value, ended by a zero. They must agree with `Mix`, which expects
    // stereo 16-bit samples.
    constexpr ALCint kAttributes[] = {
        ALC_FORMAT_CHANNELS_SOFT,
        ALC_STEREO_SOFT,
        ALC_FORMAT_TYPE_SOFT,
        ALC_SHORT_SOFT,
        ALC_FREQUENCY,
        kLoopbackRate,
        0,
    };
    // Closed first, because the destructor of `Mixer` clears the current context. Run after the
    // opening, it would clear the new one.
    _mixer.reset();
    _mixer = Mixer::Open(alcLoopbackOpenDeviceSOFT(nullptr), kAttributes);
}

std::vector<std::int16_t> SoundDevice::Mix(int frames) {
    // Two samples a frame, so 100 frames give 200. They start as zeros, which is the silence
    // returned without a mixer.
    std::vector<std::int16_t> samples(static_cast<std::size_t>(frames) * 2);
    if (_mixer) alcRenderSamplesSOFT(_mixer->device(), samples.data(), frames);
    return samples;
}

std::unique_ptr<Voice> SoundDevice::StartVoice(const std::shared_ptr<AudioClip>& clip, float fromSeconds, float volume,
                                               float pitch, bool loops) {
    if (!_mixer) return nullptr;
    ALuint source = 0;
    alGenSources(1, &source);
    // When no source is left, OpenAL leaves the variable at its zero, which is never a source's
    // name.
    if (source == 0) return nullptr;

    auto voice = std::make_unique<MixerVoice>(_mixer, clip, source);
    voice->Adjust(volume, pitch, loops);
    voice->PlayFrom(fromSeconds);
    return voice;
}

}  // namespace Platform

/*
 * Checks an audio source in two ways: by its own time with no device open, and by the sound mixed
 * through a loopback device. The fixture gives the source a clip of one second, so its time, its
 * end and its loud half can be worked out from the frames run.
 */
#include "platform/audio/audio_source.h"

#include "platform/audio/sound_device.h"
#include "platform/core/time.h"
#include "platform/host/application.h"
#include "platform/scene/node.h"
#include "tests/support/platform_test.h"

namespace Platform {
namespace {

constexpr int kRate = SoundDevice::kLoopbackRate;
constexpr int kLevel = 8000;
constexpr int kSilent = 20;  // The mixer dithers.

class AudioSourceTest : public Testing::PlatformTest {
protected:
    /// One second: half of it silence, then a square wave.
    AudioSourceTest() {
        std::vector<std::int16_t> samples(kRate);
        for (int i = kRate / 2; i < kRate; ++i) samples[i] = i / 100 % 2 == 0 ? kLevel : -kLevel;
        source->SetClip(std::make_shared<AudioClip>(std::move(samples), 1, kRate));
    }

    /// The mean level of the next frame's sound, once a change of volume has settled.
    double Hear() {
        RunFrames();
        SoundDevice::Current().Mix(kRate / 30);
        const std::vector<std::int16_t> samples = SoundDevice::Current().Mix(kRate / 60);
        double sum = 0;
        for (const int sample : samples) sum += std::abs(sample);
        return sum / static_cast<double>(samples.size());
    }

    // These initialisers run before the constructor's body, which already needs source.
    Ref<AudioListener> listener = Node::Create()->Add<AudioListener>();
    Ref<AudioSource> source = Node::Create()->Add<AudioSource>();
};

TEST_F(AudioSourceTest, FollowsTheUnscaledClockWithNoDevice) {
    Time::SetTimeScale(0);
    source->Play();
    RunFrames(30);
    source->Pause();
    RunFrames(60);
    EXPECT_FALSE(source->isPlaying());
    EXPECT_NEAR(source->time(), 0.5f, 1e-3f);

    source->Resume();
    // Half a second of the clip is left, and at double pitch it lasts 15 frames: still playing
    // after 14, over after 16. Once looping, 75 frames play 2.5 seconds, which wraps to 0.5.
    source->SetPitch(2);
    RunFrames(14);
    EXPECT_TRUE(source->isPlaying());
    RunFrames(2);
    EXPECT_FALSE(source->isPlaying());

    source->SetLoop(true);
    source->Play();
    RunFrames(75);
    EXPECT_NEAR(source->time(), 0.5f, 1e-3f);
    source->SetEnabled(false);
    source->Play();
    EXPECT_FALSE(source->isPlaying());
}

TEST_F(AudioSourceTest, IsHeardFromItsTimeAtItsVolume) {
    SoundDevice::Current().OpenLoopback();
    source->Play();
    EXPECT_LT(Hear(), kSilent);
    source->SetTime(0.5f);
    const double full = Hear();
    EXPECT_GT(full, kLevel / 3);
    source->SetVolume(0.5f);
    EXPECT_NEAR(Hear(), full / 2, full / 20);

    Application::SetPaused(true);
    SoundDevice::Current().Mix(kRate / 30);
    EXPECT_NEAR(SoundDevice::Current().Mix(1).front(), 0, kSilent);
    Application::SetPaused(false);
    EXPECT_NEAR(Hear(), full / 2, full / 20);

    // Far less than half a second has been run or mixed since the seek, so the clip is still in
    // its loud half and the silence comes from the listener.
    listener->SetEnabled(false);
    EXPECT_LT(Hear(), kSilent);
}

TEST(AudioClipTest, RefusesTruncatedSamples) {
    AssetData data = AudioClip({1, 2, 3, 4}, 2, kRate).ToData();
    EXPECT_NO_THROW(AudioClip().Load(data, {}));
    // Four 16-bit samples take eight bytes, so with six the load must throw rather than keep what
    // is there.
    data.bytes.resize(6);
    EXPECT_THROW(AudioClip().Load(data, {}), JsonError);
}

}  // namespace
}  // namespace Platform

/*
 * Loads the baked clips of the game and checks their samples for what a listener would notice:
 * clipping, late starts, cut-off ends and clicks where music repeats. The channel count parts the
 * two kinds, as mono clips are held to the rules for effects and stereo ones are not.
 */
#include <filesystem>

#include "platform/audio/audio_clip.h"
#include "platform/io/bundles/package.h"
#include "tests/support/platform_test.h"

namespace Bake {
namespace {

using Platform::AudioClip;

class ShippedSoundsTest : public Testing::PlatformTest {
protected:
    static std::shared_ptr<AudioClip> Load(const std::string& name) {
        return Platform::Package::Load<AudioClip>("resources/assets/vbundles/audio/" + name + ".sound");
    }
};

TEST_F(ShippedSoundsTest, NoneClipsAndEveryEffectStartsAtOnceAndEndsInSilence) {
    // The list comes from the source folder, so a sound that was never baked fails here at
    // loading.
    for (const auto& file : std::filesystem::directory_iterator(Testing::SourceFolder() + "/content/sounds")) {
        SCOPED_TRACE(file.path().stem());
        const std::shared_ptr<AudioClip> clip = Load(file.path().stem());
        ASSERT_TRUE(clip);
        const std::vector<std::int16_t>& samples = clip->samples();
        EXPECT_TRUE(std::ranges::all_of(samples, [](int sample) { return std::abs(sample) < 0.9 * INT16_MAX; }));
        if (clip->channels() == 2) continue;

        const auto firstHeard = std::ranges::find_if(samples, [](int sample) { return std::abs(sample) > 300; });
        // A twentieth of a second: 2205 samples at a rate of 44100. When nothing is loud enough
        // the search returns the end, so a longer silent clip fails as well.
        EXPECT_LT(firstHeard - samples.begin(), clip->sampleRate() / 20);
        // The sound must be prompt yet still rise from near zero, as a high first sample would
        // click.
        EXPECT_LT(std::abs(samples.front()), 50);
        EXPECT_EQ(samples.back(), 0);
    }
}

TEST_F(ShippedSoundsTest, TheMusicIsLongAndJoinsWithoutAClick) {
    for (const char* name : {"in_zoo", "play_game"}) {
        SCOPED_TRACE(name);
        const std::shared_ptr<AudioClip> clip = Load(name);
        ASSERT_TRUE(clip);
        EXPECT_GE(clip->length(), 45);

        // A click is a step across the join that is larger than any in the moments before it.
        const std::vector<std::int16_t>& samples = clip->samples();
        const std::size_t end = samples.size();
        int largestStep = 0;
        for (std::size_t i = end - 2000; i < end; ++i)
            largestStep = std::max(largestStep, std::abs(samples[i] - samples[i - 2]));
        // The two channels alternate, so the neighbour in the same channel is two samples away.
        // The first sample follows the last but one, and the second follows the last.
        EXPECT_LE(std::abs(samples[0] - samples[end - 2]), largestStep);
        EXPECT_LE(std::abs(samples[1] - samples[end - 1]), largestStep);
    }
}

}  // namespace
}  // namespace Bake

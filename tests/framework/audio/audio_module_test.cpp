/*
 * Plays sounds through the audio module of a launched framework, from a table of six rows
 * registered before the launch. Hear() starts a sound and waits until its voice is playing; the
 * tests then let time pass and read back volume, position and state. The number of sources and the
 * use count of the shared clip show whether voices are reused and clips given back.
 */
#include "framework/assets/v_bundle.h"
#include "framework/assets/v_load_module.h"
#include "framework/audio/v_audio_module.h"
#include "framework/tables/common_tables.h"
#include "platform/audio/audio_source.h"
#include "platform/core/time.h"
#include "platform/scene/node.h"
#include "tests/framework/support/framework_test.h"

namespace Trelix {
namespace {

enum Sound { kMusic = 1, kOtherMusic, kClick, kChime, kNever, kMissingClip };

class AudioModuleTest : public Testing::FrameworkTest {
protected:
    void SetUp() override {
        constexpr int kRate = 8000;
        // 8000 samples at 8000 a second make one second of silence, the length that the waits in
        // the tests are measured against.
        _clipPath = AddAsset("second.wav", AudioClip(std::vector<std::int16_t>(kRate), 1, kRate).ToData());

        std::vector<AudioRowData> rows;
        // The returned reference points into the vector and holds only until the next add(), so an
        // extra field is set in the same statement.
        const auto add = [&](Sound key, bool isEffect, int loopCount) -> AudioRowData& {
            AudioRowData& row = rows.emplace_back();
            row.key = key;
            row.soundType = isEffect;
            row.volume = 0.8f;
            row.loopCount = loopCount;
            row.random = 10000;
            row.path = _clipPath;
            return row;
        };
        add(kMusic, false, -1).fadeInTime = 0.5f;
        add(kOtherMusic, false, 2).fadeOutTime = 0.5f;
        add(kClick, true, 1).typeParams = {"2"};
        add(kChime, true, 1);
        add(kNever, true, 1).random = 0;
        add(kMissingClip, true, 1).path += "x";
        Tables::Register(std::make_shared<AudioSheetData>(rows));
        Launch();
    }

    static VAudioModule& audio() { return V::AudioModule(); }
    static std::size_t sourceCount() { return VEntry::instance()->node().GetAllInChildren<AudioSource>().size(); }
    int clipUses() const { return V::LoadModule().GetBundle(_clipPath)->realUseCount(); }

    VAudio& Hear(Sound sound) {
        VAudio& unit = *audio().Play(sound);
        EXPECT_TRUE(RunUntil([&] { return unit.state() == EAudioState::Playing; }, 60));
        return unit;
    }

    std::string _clipPath;
};

TEST_F(AudioModuleTest, MusicFadesInAndIsRestartedOrReplacedOnTheSameVoice) {
    Time::SetTimeScale(0);
    VAudio& music = Hear(kMusic);
    RunSeconds(0.25);
    // Half of the 0.5 s fade-in gives half of 0.8, and the fade gets there although the time scale
    // is 0.
    EXPECT_NEAR(music.sources()->volume(), 0.4, 0.05);
    RunSeconds(5.5);
    EXPECT_FLOAT_EQ(music.sources()->volume(), 0.8f);

    EXPECT_EQ(audio().Play(kMusic), &music);
    EXPECT_EQ(music.sources()->time(), 0);
    EXPECT_EQ(&Hear(kOtherMusic), &music);
    // Both pieces of music share one clip, so a count of 1 shows that the replaced one gave its
    // use back.
    EXPECT_EQ(clipUses(), 1);
}

TEST_F(AudioModuleTest, MusicThatEndsFadesOutAndLeavesNothingBehind) {
    VAudio& music = Hear(kOtherMusic);
    // Two loops last 2 s and the fade-out takes the last 0.5 s, so 1.75 s lies in its middle, at
    // 0.4.
    RunSeconds(1.75);
    EXPECT_NEAR(music.sources()->volume(), 0.4, 0.05);
    RunSeconds(0.6);

    EXPECT_EQ(audio().currentMusic(), nullptr);
    EXPECT_EQ(sourceCount(), 0u);
    EXPECT_EQ(clipUses(), 0);
}

TEST_F(AudioModuleTest, PausingFadesAwayAndResumingGoesOnAtFullVolume) {
    VAudio& music = Hear(kMusic);
    RunSeconds(0.6);
    audio().Pause(kMusic);
    RunFrames(2);
    EXPECT_FLOAT_EQ(music.sources()->volume(), 0.2f);
    RunSeconds(2);
    EXPECT_FALSE(music.sources()->isPlaying());

    // Playback goes on from the old position and is at 0.8 at once; the 0.5 s fade-in is not
    // repeated.
    audio().Resume(kMusic);
    EXPECT_GT(music.sources()->time(), 0.6f);
    EXPECT_FLOAT_EQ(music.sources()->volume(), 0.8f);
}

TEST_F(AudioModuleTest, MusicAskedForAtAnyMomentOfItsStoppingPlays) {
    // Each round leaves one frame more between Stop() and the next Play(): the round printed as 3
    // follows a gap of 2 frames, and round 0 follows no stop. The 0.6 s outlast the fade-in, so
    // full volume is due.
    for (int frames = 0; frames < 16; ++frames) {
        VAudio& music = Hear(kMusic);
        RunSeconds(0.6);
        EXPECT_EQ(music.state(), EAudioState::Playing) << frames;
        EXPECT_EQ(audio().currentMusic(), &music) << frames;
        EXPECT_TRUE(music.sources()->isPlaying()) << frames;
        EXPECT_FLOAT_EQ(music.sources()->volume(), 0.8f) << frames;
        audio().Stop(kMusic);
        RunFrames(frames);
    }
}

TEST_F(AudioModuleTest, EffectsKeepToTheirLimitAndShareVoices) {
    Hear(kClick);
    EXPECT_FLOAT_EQ(Hear(kClick).sources()->volume(), 0.8f);
    EXPECT_EQ(audio().Play(kClick), nullptr);
    EXPECT_EQ(audio().Play(99), nullptr);
    RunSeconds(1.2);

    Hear(kChime);
    EXPECT_EQ(audio().Play(kNever)->state(), EAudioState::Sleeping);
    RunFrames();
    audio().Play(kMissingClip);
    RunSeconds(1.2);
    // The two clicks heard together needed two sources; the sounds after them add no more.
    EXPECT_EQ(sourceCount(), 2u);
    EXPECT_EQ(clipUses(), 0);
    EXPECT_THAT(audio().dirveList(), testing::IsEmpty());
}

TEST_F(AudioModuleTest, AVoiceThatIsStoppedOrResetWhileLoadingPlaysAgain) {
    VAudio* voice = audio().Play(kChime);
    audio().Stop(kClick, true);
    RunSeconds(0.5);
    // Half a second is too short for the one-second chime to end by itself, so Ready shows that
    // the stop reached this voice although it names kClick.
    EXPECT_EQ(voice->state(), EAudioState::Ready);
    EXPECT_EQ(&Hear(kChime), voice);

    audio().Clean(kChime);
    audio().Play(kChime);
    audio().Clean(kChime);
    EXPECT_EQ(&Hear(kChime), voice);
    EXPECT_EQ(clipUses(), 1);
}

TEST_F(AudioModuleTest, VolumesOutliveTheRunButAMuteDoesNot) {
    audio().SetEffectVolume(0.5f);
    audio().SetMusicVolume(1.5f);
    VAudio& click = Hear(kClick);
    EXPECT_FLOAT_EQ(click.sources()->volume(), 0.4f);

    audio().SetMuted(EMuteReason::Video, true);
    audio().SetMuted(EMuteReason::LostFocus, true);
    // A mute lasts while a reason for it remains: LostFocus is lifted here but Video is not, so
    // the click stays at 0.
    audio().SetMuted(EMuteReason::LostFocus, false);
    RunFrames();
    EXPECT_EQ(click.sources()->volume(), 0);

    RestartRuntime();
    Launch();
    EXPECT_FALSE(audio().isMuted());
    EXPECT_EQ(audio().golbalVolume(), 1);
    EXPECT_EQ(audio().music_volume(), 1);
    EXPECT_EQ(audio().effect_volume(), 0.5f);
}

}  // namespace
}  // namespace Trelix

/*
 * Parses scores written as text and compares the notes, or the line and reason of a fault, then
 * masters a short loop into samples. The notes are checked in seconds, after tempo, phrases and
 * repeats have been worked out.
 */
#include "tools/bake/sound/score.h"

#include <gmock/gmock.h>

#include "tools/bake/sound/mastering.h"

namespace Bake {
namespace {

using testing::ElementsAre;
using testing::FieldsAre;

TEST(ScoreTest, LengthAndStrengthCarryOverThroughPhrasesAndChords) {
    const Score score = ParseScore(R"(
        tempo 120  # Half a second to the beat.
        loop
        phrase step F#4:.5 -
        voice harp
          @60 $step*2 @90 C4+Bb4:1 C5>G5 |
    )");
    // The phrase lasts one beat, as its rest takes over the length .5, and is played twice. The
    // chord and the glide add one beat each: 4 beats of half a second.
    EXPECT_EQ(score.seconds, 2);
    // Each note has start, length, pitch, strength and glide. C5>G5 takes its length and strength
    // from the chord before it and rises by 7 semitones.
    EXPECT_THAT(score.voices.at(0).notes, ElementsAre(FieldsAre(0, 0.25, 66, 60, 0), FieldsAre(0.5, 0.25, 66, 60, 0),
                                                      FieldsAre(1, 0.5, 60, 90, 0), FieldsAre(1, 0.5, 70, 90, 0),
                                                      FieldsAre(1.5, 0.5, 72, 90, 7)));
}

TEST(ScoreTest, AFaultHasItsLineAndReason) {
    const std::tuple<const char*, int, const char*> cases[] = {
        {"seconds 1\nvoice kazoo", 2, "unknown instrument"},
        {"seconds 1\nvoice harp\nH4", 3, "unknown note"},
        {"seconds 1\nvoice harp\nC4:3 |", 3, "bar line"},
        {"seconds 1\nvoice harp\n$tune", 3, "unknown phrase"},
        {"peak 1.2", 1, "not a number from"},
        {"voice harp\nC4", 2, "needs \"seconds\""},
        {"loop\nvoice harp\nC4:4\nvoice bass\nC2:8", 5, "lasts 8 beats"},
    };
    for (const auto& [text, line, reason] : cases) {
        EXPECT_THAT([&] { ParseScore(text); }, testing::Throws<ScoreError>(testing::AllOf(
                                                   testing::Field(&ScoreError::line, line),
                                                   testing::Property(&ScoreError::what, testing::HasSubstr(reason)))));
    }
}

TEST(MasteringTest, ALoopRingsOnIntoItsStartAndIsTheSameEveryTime) {
    const Score score = ParseScore("loop\nreverb 0.5\nvoice vibraphone ring 2\n-:0.9 C5:0.1");
    const std::vector<std::int16_t> samples = Master(score).samples();
    // The note sounds only in the last tenth of the beat, so loud samples at the very start must
    // be its ringing, carried round the join.
    EXPECT_GT(*std::max_element(samples.begin(), samples.begin() + 1000), 5000);
    EXPECT_TRUE(samples == Master(score).samples());
}

}  // namespace
}  // namespace Bake

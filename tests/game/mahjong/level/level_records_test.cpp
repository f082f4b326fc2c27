/*
 * Checks two small pieces of state around a level. The play counts are kept in two parallel lists,
 * row ids and counts, and must stay in step even when a save holds fewer counts than ids. The time
 * scale remembers who changed it last, and only that one may reset it.
 */
#include "game/mahjong/level/level_save_records.h"
#include "game/mahjong/level/m_time_scale.h"
#include "platform/core/fields.h"
#include "platform/core/time.h"
#include "tests/support/platform_test.h"

namespace Menagerie {
namespace {

TEST(PlayCountRecordTest, AShortCountListCreditsTheRightRows) {
    MMahjongLevelPlayCountRecord record;
    FromJson(Json::Parse(R"({"_rowIdRecord": [11, 12, 13], "_rowDataPlayCount": [4]})"), record);
    EXPECT_EQ(record.GetMahjongLevelRowDataCount(13), 0);

    // Row 14 is new and goes fourth, so the missing counts of 12 and 13 must first be filled with
    // 0. Then 13 goes from 0 to 1 and 11 from 4 to 5, which gives 5, 0, 1, 1.
    record.AddOnePlayCount(14);
    record.AddOnePlayCount(13);
    record.AddOnePlayCount(11);
    EXPECT_EQ(ToJson(record)["_rowDataPlayCount"], Json::Parse("[5, 0, 1, 1]"));
    EXPECT_EQ(record.GetMahjongLevelRowDataCount(14), 1);
    EXPECT_EQ(record.GetMahjongLevelRowDataCount(15), 0);
}

using TimeScaleTest = Testing::PlatformTest;

TEST_F(TimeScaleTest, OnlyWhoeverChangedItLastResetsIt) {
    MTimeScale::ChangeTimeScale(ETimeScaleFactor::MahjGame, 0.5f);
    MTimeScale::ChangeTimeScale(ETimeScaleFactor::MahjGame, 1, true);
    EXPECT_EQ(Time::timeScale(), 1);

    MTimeScale::ChangeTimeScale(ETimeScaleFactor::None, 2);
    // The last change came under another factor, so this reset is ignored and the scale stays at
    // 2.
    MTimeScale::ChangeTimeScale(ETimeScaleFactor::MahjGame, 1, true);
    EXPECT_EQ(Time::timeScale(), 2);
}

}  // namespace
}  // namespace Menagerie

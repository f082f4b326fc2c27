/*
 * Follows one research slot against a clock that the tests set by hand, and checks its price, its
 * refund, its speed-up and its end. Times are seconds since the research began.
 */
#include "framework/core/v.h"
#include "framework/tables/building_tables.h"
#include "game/zoo/buildings/design_house/m_blue_print_data.h"
#include "tests/game_support/loaded_game_test.h"

namespace Menagerie {
namespace {

constexpr int kDoughnuts = 10006;  ///< 800 dollars and an hour.

class BluePrintDataTest : public Testing::LoadedGameTest {
protected:
    void SetUp() override {
        LoadedGameTest::SetUp();
        // The clock is set before the slot begins, because the research takes its start from it.
        SetSecond(0);
        ASSERT_TRUE(slot.BeginNewBluePrintData(*V::RowData<WorkshopRowData>(kDoughnuts)));
    }

    static void SetSecond(double second) { Clock::Set(DateTime(2026, 3, 2, 12).AddSeconds(second)); }

    MBluePrintData slot;
};

TEST_F(BluePrintDataTest, PriceFallsByQuartersAndRefundEvenly) {
    const struct {
        double second;
        int price, refund;
    } cases[] = {{-500, 800, 800}, {0.5, 800, 799}, {1440, 600, 480}, {1800, 400, 400},
                 {3590, 200, 2},   {3600, 0, 0},    {6000, 0, 0}};
    // At 1440 s, 0.6 of the hour is left: the price rounds up to three quarters, 600, and the
    // refund is 480. Before the start, neither exceeds 800.
    for (const auto& each : cases) {
        SetSecond(each.second);
        EXPECT_EQ(slot.finishPrice(), each.price) << each.second;
        EXPECT_EQ(slot.refund(), each.refund) << each.second;
    }
}

TEST_F(BluePrintDataTest, OneSpeedUpHalvesTheTimeAndKeepsTheProgress) {
    SetSecond(1800);
    ASSERT_TRUE(slot.AddSpeed());
    EXPECT_FALSE(slot.AddSpeed());
    EXPECT_EQ(slot.timeLeft(), TimeSpan::FromSeconds(900));
    // The total is halved along with the time left, so the bar does not jump.
    EXPECT_FLOAT_EQ(slot.remainingFraction(), 0.5f);
}

TEST_F(BluePrintDataTest, AnEndThatNobodyHasNoticedIsFinal) {
    SetSecond(3600);
    EXPECT_FALSE(slot.CancelPreBlurPrintData());
    EXPECT_FALSE(slot.AddSpeed());
    EXPECT_EQ(slot.FinishPreBluePrintData(), kDoughnuts);
    // The building is handed out once; asking again gives -1.
    EXPECT_EQ(slot.FinishPreBluePrintData(), -1);
}

}  // namespace
}  // namespace Menagerie

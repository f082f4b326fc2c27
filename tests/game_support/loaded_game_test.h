#pragma once

#include "game/foundation/items/e_item.h"
#include "tests/game_support/drive_test.h"

namespace Testing {

/// The game fully loaded, with the start screen taken away and Play never pressed: no home screen and no guide step is
/// in the way of the panel or module under test.
class LoadedGameTest : public DriveTest {
protected:
    void SetUp() override { Load(); }

    /// Starts the game again, on the save that the last run left unless `prepare` stores another.
    void Load(const std::function<void()>& prepare = nullptr);
    /// Starts it again on that save text.
    void LoadSave(const std::string& json);

    /// Marks today's login rewards as taken, so that they do not come first on the way home.
    static void SkipLoginRewards();

    static int Count(Menagerie::EItem item);
    /// As a change of the game's own, which its listeners hear of.
    static void SetCount(Menagerie::EItem item, int count);
    /// Fails the test for each label on screen whose text does not fit.
    void ExpectTextsFit();
};

}  // namespace Testing

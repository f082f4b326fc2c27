#pragma once

#include "game/foundation/items/e_item.h"
#include "game/mahjong/level/m_game_play_single.h"
#include "game/mahjong/tiles/i_card.h"
#include "tests/game_support/loaded_game_test.h"
#include "tests/game_support/test_player.h"

namespace Testing {

/// The loaded game with a player for its levels. Videos and interstitials end at once, with their reward.
class LevelTest : public LoadedGameTest {
protected:
    void SetUp() override { StartUp(); }
    void StartUp(const std::function<void()>& prepare = nullptr);

    static Menagerie::MahjPlayGameLogic::MGamePlaySingle& driver();
    TestPlayer& player() { return _player.value(); }

    /// Opens the entry panel, at that stage.
    void OpenEntry(int stage);
    /// Taps Play there, and waits until the board and the boosters can be tapped.
    void Play();
    void EnterLevel(int stage);
    /// Collects on the victory panel, and waits for the zoo.
    void Collect();
    /// Waits until the level has ended, and closes whatever greets the player.
    void WaitForZoo();

    /// Leaves the board one ordinary pair and no other, and matches it. The board must have no free special pair.
    /// `arrange` may change the faces further before that match.
    void PlayIntoStalemate(const std::function<void(const Menagerie::MahjPlayGameLogic::CardList&)>& arrange = nullptr);

private:
    std::optional<TestPlayer> _player;
};

}  // namespace Testing

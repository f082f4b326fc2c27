#pragma once

#include "game/mahjong/board/m_card_layout.h"
#include "game/mahjong/level/m_game_play_single.h"
#include "game/mahjong/tiles/i_card.h"
#include "tests/game_support/loaded_game_test.h"

namespace Menagerie::MahjPlayGameLogic {

/// The first level, played on a board of the test's own making.
class TileTest : public Testing::LoadedGameTest {
protected:
    /// Starts the level on those tiles and two free targets, and waits until they have landed. Tiles with the same tag
    /// get the same face. `cards` then holds them in the given order, the targets last.
    void Play(std::vector<CardState> tiles);
    void WaitUntilPlayable();
    /// Points an Effect row at a template that does not exist.
    void LoseEffect(int effectKey);

    void TapCard(const ICard& card);
    void Match(int first, int second);

    static MGamePlaySingle& level() { return MGamePlaySingle::Current(); }
    static MCardLayout& board();
    static Vec2 ScreenPointOf(const ICard& card, Vec3 offset);
    /// A node of the tile's instance.
    static Node& PartOf(const ICard& card, std::string_view path) { return *card.asyncGameObject()->Find(path); }
    static MeshRenderer& RendererOf(const ICard& card, std::string_view path = "rot/model");

    CardList cards;
};

}  // namespace Menagerie::MahjPlayGameLogic

#pragma once

#include "game/mahjong/board/rules/card_layer.h"

/// The free-tile rule, and what cages and sunshines do to other tiles. Every change goes through `changer`.
namespace Menagerie::MahjPlayGameLogic::MCardChecker {

/// Free by position: no higher layer overlaps it, and one side is open. A cage needs no open side.
bool CheckCardIsCanClick(const CardState& card, const CardLayers& layers);
bool IsCovered(const CardState& card, const CardLayers& layers);

/// Tests again whatever a tile that has just left may have covered or flanked.
void FindAffectedCardsAndCheck(IChangeICardClickState& changer, const CardState& card, const CardLayers& layers);

/// A cage locks the tiles that touch it and those below them; `isCancel` releases them. A sunshine acts only when
/// cancelled, and then clears all fog.
void AffectOtherCard(IChangeICardClickState& changer, const CardState& card, const CardLayers& layers, bool isCancel);

/// The tiles that hold this one back: those right above it, beside it, and behind its locks. Each once.
CardStateList GetNearsetCardList(const CardState& card, const CardLayers& layers);

}  // namespace Menagerie::MahjPlayGameLogic::MCardChecker

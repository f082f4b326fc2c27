/*
 * Works out which tiles are free from the distance between tile corners, and spreads what cages
 * and sunshines do. It keeps no state: it reads the layers as they stand and hands each lock
 * change to `changer`, which in `CardPile` is the pile itself. A tile that leaves must therefore
 * be out of the layers before its neighbours are tested, or it would still block them.
 */
#include "game/mahjong/board/rules/m_card_checker.h"

namespace Menagerie::MahjPlayGameLogic::MCardChecker {
namespace {

int CountOf(const CardLayers& layers) {
    return static_cast<int>(layers.size());
}

/// The tiles of a layer whose corner is at most `reach` cells from that position, column by column.
template <class Visit>
void ForEachAround(const CardLayer& layer, const MCardPos& centre, int reach, Visit visit) {
    // A reach of 1 visits 9 cells and a reach of 2 visits 25. Cells off the grid need no clipping,
    // as `At` gives null for them.
    for (int x = centre.X - reach; x <= centre.X + reach; ++x) {
        for (int y = centre.Y - reach; y <= centre.Y + reach; ++y) {
            if (CardState* card = layer.At(x, y)) visit(*card);
        }
    }
}

/// The left neighbours, then the right ones.
template <class Visit>
void ForEachBeside(const CardLayers& layers, const MCardPos& centre, Visit visit) {
    // The tile that has just left may have been the last of the top layer, which is then gone.
    if (centre.Z >= CountOf(layers)) return;
    // For a tile at (4, 2) these are the corners in columns 2 and 6, rows 1 to 3. A row further
    // off, the tiles no longer stand side by side.
    for (const int x : {centre.X - kTouching, centre.X + kTouching}) {
        for (int y = centre.Y - kOverlapping; y <= centre.Y + kOverlapping; ++y) {
            if (CardState* card = layers[centre.Z].At(x, y)) visit(*card);
        }
    }
}

// Two neighbours on the same side leave the other side open, so one on each side is needed.
bool IsFlanked(const MCardPos& position, const CardLayers& layers) {
    bool hasLeft = false;
    bool hasRight = false;
    ForEachBeside(layers, position,
                  [&](const CardState& other) { (other.cardPos().X < position.X ? hasLeft : hasRight) = true; });
    return hasLeft && hasRight;
}

void AffectByCage(IChangeICardClickState& changer, const CardState& cage, const CardLayers& layers, bool isCancel) {
    // Starts at the cage's own layer, or at the top one if that layer went with the cage. Tiles
    // above the cage are not locked.
    for (int z = std::min(cage.cardPos().Z, CountOf(layers) - 1); z >= 0; --z) {
        ForEachAround(layers[z], cage.cardPos(), kTouching, [&](CardState& card) {
            // Skips the cage itself, and keeps two neighbouring cages from locking each other for
            // good.
            if (card.cardType() == ECardType::LongZi) return;
            // The cage's position is the key, so a tile within reach of two cages holds two locks
            // and stays locked when one cage leaves.
            changer.ChangeCardClickState(card, isCancel, cage.positionKey(), ECardType::LongZi);
        });
    }
}

void ClearFog(IChangeICardClickState& changer, const CardLayers& layers) {
    for (int z = CountOf(layers) - 1; z >= 0; --z) {
        for (CardState* card : layers[z].cards()) {
            if (card->cardType() != ECardType::Fog) continue;
            // The kind changes before the lock is lifted, so whoever is told that the tile became
            // free already sees an ordinary one. Layout and cage locks stay.
            card->ChangeCardType(ECardType::Normal, true);
            changer.ChangeCardClickState(*card, true, card->positionKey(), ECardType::SunShine);
        }
    }
}

}  // namespace

bool IsCovered(const CardState& card, const CardLayers& layers) {
    bool isCovered = false;
    // Looks through all higher layers, not just the next, since there may be a gap between a tile
    // and the one over it.
    for (int z = card.cardPos().Z + 1; z < CountOf(layers) && !isCovered; ++z) {
        ForEachAround(layers[z], card.cardPos(), kOverlapping, [&](const CardState&) { isCovered = true; });
    }
    return isCovered;
}

bool CheckCardIsCanClick(const CardState& card, const CardLayers& layers) {
    if (IsCovered(card, layers)) return false;
    return card.cardType() == ECardType::LongZi || !IsFlanked(card.cardPos(), layers);
}

void FindAffectedCardsAndCheck(IChangeICardClickState& changer, const CardState& card, const CardLayers& layers) {
    const auto check = [&](CardState& other) {
        // A tile that is still blocked gets the same lock under the same key again, which changes
        // nothing.
        changer.ChangeCardClickState(other, CheckCardIsCanClick(other, layers), kLayoutLock, ECardType::None);
    };
    // One pair can empty the two top layers, so the layer right below may be gone as well.
    for (int z = std::min(card.cardPos().Z, CountOf(layers)) - 1; z >= 0; --z) {
        ForEachAround(layers[z], card.cardPos(), kOverlapping, check);
    }
    ForEachBeside(layers, card.cardPos(), check);
}

void AffectOtherCard(IChangeICardClickState& changer, const CardState& card, const CardLayers& layers, bool isCancel) {
    if (card.cardType() == ECardType::LongZi) AffectByCage(changer, card, layers, isCancel);
    if (card.cardType() == ECardType::SunShine && isCancel) ClearFog(changer, layers);
}

CardStateList GetNearsetCardList(const CardState& card, const CardLayers& layers) {
    CardStateList nearest;
    const auto add = [&](CardState& other) {
        // A cage beside the tile is found twice, as a neighbour and as the holder of a lock.
        if (std::ranges::find(nearest, &other) == nearest.end()) nearest.push_back(&other);
    };

    const MCardPos& position = card.cardPos();
    if (position.Z + 1 < CountOf(layers)) ForEachAround(layers[position.Z + 1], position, kOverlapping, add);
    if (card.cardType() != ECardType::LongZi) ForEachBeside(layers, position, add);
    // A cage's lock leads to the cage: key 10204 gives (4, 2, 1). The layout lock gives (0, 0, 0),
    // where no tile may stand, so it adds nothing. Fog's own lock leads back to the fog tile.
    for (const int key : card.GetFactorsKey()) {
        const MCardPos holder = GLTools::GetPositionMsgFromKey(key);
        if (holder.Z < CountOf(layers)) ForEachAround(layers[holder.Z], holder, 0, add);
    }
    return nearest;
}

}  // namespace Menagerie::MahjPlayGameLogic::MCardChecker

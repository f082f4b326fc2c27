// What the four boosters do on a board.

#include "game/foundation/items/m_item_module.h"
#include "game/foundation/m.h"
#include "game/mahjong/board/m_card_layout.h"
#include "game/mahjong/board/rules/layout_rules.h"
#include "game/mahjong/board/rules/match_rule.h"
#include "game/mahjong/dealer/deal.h"
#include "game/mahjong/level/m_game_play_single.h"
#include "game/mahjong/tiles/animation/card_sweeps.h"
#include "game/mahjong/tiles/effects/clean_effect.h"
#include "game/mahjong/tiles/effects/firework_effects.h"
#include "game/mahjong/tiles/i_card.h"
#include "platform/core/log.h"
#include "platform/host/screen.h"
#include "platform/render/camera.h"

namespace Menagerie::MahjPlayGameLogic {
namespace {

constexpr float kRocketWaitSeconds = 1.416f;
constexpr float kRocketViewHeight = 10;
constexpr Vec3 kCleanEffectAngles{-10, 0, 0};
/// With the free tiles sorted by face, a pair at this place and the next speaks for the firework.
constexpr size_t kCrowdedPlace = 9;

/// Where the rockets' own view shows that tile.
Vec3 RocketAimAt(const ICard& card) {
    const Vec3 point = MGamePlaySingle::Current().GetRenderCamera()->WorldToScreenPoint(card.gameobject()->position());
    const Vec2 screen = Screen::size();
    // Moves the origin to the middle of the screen and scales pixels to view units. On a 1080 x
    // 1920 screen, the point (540, 1440) becomes (0, 480) * 10 / 1920 = (0, 2.5). Both axes are
    // divided by the height, so shapes are not stretched.
    return {(Vec2(point) - screen / 2.0f) * kRocketViewHeight / screen.y, point.z};
}

bool IsCrowdedWithPairs(CardStateList free) {
    // Places 9 and 10 are compared, so at least 11 free tiles are needed. The list is a copy, and
    // sorting it leaves the pile's order alone.
    if (free.size() <= kCrowdedPlace + 1) return false;
    std::ranges::stable_sort(free, {}, &CardState::cardSign);
    return MatchRule::MatchCheck(*free[kCrowdedPlace], *free[kCrowdedPlace + 1]) != EMatchOperater::None;
}

}  // namespace

// Ends a firework or a clean. A shuffle lifts the pause in `ReAssignICards2` instead, and the
// stalemate check follows when the new tiles have landed.
void MCardLayout::ResumeLevel() {
    MGamePlaySingle& level = MGamePlaySingle::Current();
    level.PauseBoard(false);
    level.CheckIsAlive();
}

// Hint.

CardList MCardLayout::HighLightFindedCards(int pairCount, bool isGuide, int cardtag) {
    CardList found = AsCards(MatchRule::FindHintPairs(_pile, pairCount, cardtag));
    for (size_t index = 0; index < found.size(); ++index) {
        // The tiles come pair by pair, so with three pairs places 0 and 1 get the first effect and
        // places 2 to 5 the second.
        const bool isFirstPair = index < 2;
        found[index]->ShowFindTipEffect(
            true, isGuide, isFirstPair ? MahjongAssetDefine::EFFECT_TIP_1 : MahjongAssetDefine::EFFECT_TIP_2);
    }
    return found;
}

std::shared_ptr<ICard> MCardLayout::HighlightOneCard(int positionKey, bool isGuide) {
    auto* card = static_cast<ICard*>(_pile.At(GLTools::GetPositionMsgFromKey(positionKey)));
    // Casting a null pointer keeps it null, so an empty position is caught here.
    if (!card) return nullptr;

    card->ShowFindTipEffect(true, isGuide);
    return card->SharedAs<ICard>();
}

// Shuffle.

bool MCardLayout::ReAssignICards() {
    // A pair in the air is still on the pile, so it would be dealt again, and `_flyingSunshines`
    // would go on pointing at tiles that the new deal lets go.
    if (!_flyingSunshines.empty()) return false;

    // Tiles come back as the kind that they are now: a broken stone stays broken.
    std::vector<CardState> snapshot;
    for (const CardState* card : _pile.CardsFromBottom())
        snapshot.emplace_back(card->cardPos(), card->cardType(), card->cardTag());

    // Stays false until the tiles of the new deal have loaded.
    _isLoaded = false;
    MGamePlaySingle::Current().PauseBoard(true);
    PlaySweep(Make<MICardLeaveAnimator>(), [this, snapshot] { ReAssignICards2(snapshot); });
    // Emptied after `PlaySweep`, which takes the tiles to animate from the pile. During the sweep
    // `_dealtCards` keeps them alive, while taps and counts find an empty board.
    _pile = CardPile();
    return true;
}

void MCardLayout::ReAssignICards2(const std::vector<CardState>& snapshot) {
    // The extent comes from the whole layout, not from the tiles left. Whether the deal can be won
    // is not asked here: the check at the end of the start animation looks for a stalemate.
    CreateICards(DealAgain(snapshot, ExtentOf(_layoutCards), _rules, Random::stream()).cards);
    PlayStartAnim();
    // The pause ends while the tiles are still landing, but `isCanGaming` stays false until they
    // are down.
    MGamePlaySingle::Current().PauseBoard(false);
}

// Firework.

EFireWorkResult MCardLayout::FireWorkRemoveNormalCard(int maxpair) {
    // The list doubles as the sign that a firework is running, and it empties tile by tile in
    // `FireWorkRemoveCard`.
    if (!_FireWorkingCards.empty()) return EFireWorkResult::StillRunning;

    _FireWorkingCards = AsCards(MatchRule::FindFireWorkPairs(_pile, maxpair));
    if (_FireWorkingCards.empty()) {
        Log::Info("没普通牌可以消除");
        return EFireWorkResult::NoPair;
    }

    MGamePlaySingle::Current().PauseBoard(true);
    // The rockets wait until the cannon has loaded. The level is already paused by then, so the
    // chosen pairs are not picked anew.
    MakeChild<MCannonEffect>()->onLoaded.Subscribe(*this, [this] { FireWork2(); });
    return EFireWorkResult::Started;
}

void MCardLayout::FireWork2() {
    for (const auto& card : _FireWorkingCards) {
        const auto rocket = MakeChild<MRocketEffect>(RocketAimAt(*card), kRocketWaitSeconds);
        // The handler holds a shared pointer, which keeps the tile in memory until its rocket has
        // loaded. The rocket's flight time is passed on to the burst, which is placed at the
        // tile's own position under the tile root.
        rocket->onLoaded.Subscribe(*this, [this, card](float flightSeconds) {
            AddInnerEffect(Make<MFireWorkEffect>(flightSeconds, *card, *this), card->cardPos().localPosition());
        });
    }
}

void MCardLayout::FireWorkRemoveCard(ICard& card) {
    // Taken before the removal, so that the tile outlives `Destroy` and can still be looked up in
    // the list.
    const auto hit = card.SharedAs<ICard>();
    RemoveMahjCard(card);
    card.Destroy();
    // The level resumes with the last tile: two pairs make four bursts, and the fourth lifts the
    // pause. A second burst on the same tile erases nothing, so it cannot resume the level again.
    if (std::erase(_FireWorkingCards, hit) > 0 && _FireWorkingCards.empty()) ResumeLevel();
}

// Clean.

std::vector<ECardType> MCardLayout::GetAllObastacleCardInScene() const {
    std::vector<ECardType> types;
    for (const CardState* card : _pile.CardsFromTop()) {
        // Searching the list, rather than using a set, keeps the kinds in the order in which they
        // are met from the top.
        if (card->IsObstacle() && std::ranges::find(types, card->cardType()) == types.end())
            types.push_back(card->cardType());
    }
    return types;
}

bool MCardLayout::RemoveObstacleCard(const std::vector<ECardType>& types) {
    // Refused before the pause, as no effect would follow to lift it.
    if (types.empty()) {
        Log::Warning("目前不支持无条件移除障碍牌");
        return false;
    }

    MGamePlaySingle::Current().PauseBoard(true);
    const auto effect = Make<CleanEffect>(MahjongAssetDefine::EFFECT_CLEAN, types);
    // The obstacles go when the effect reports its show, not when the booster is used. The level
    // stays paused in between.
    effect->onShow.Subscribe(*this, [this](const std::vector<ECardType>& shown) { RemoveObstacleCard2(shown); });
    AddFullScreenEffect(effect, kZero);
    effect->gameobject()->SetLocalEulerAngles(kCleanEffectAngles);
    return true;
}

void MCardLayout::RemoveObstacleCard2(const std::vector<ECardType>& types) {
    for (const ECardType type : types) RemoveObstacleCard3(type);
    // Once, after the last kind, so that the stalemate check sees the board with all the chosen
    // obstacles dealt with.
    ResumeLevel();
}

void MCardLayout::RemoveObstacleCard3(ECardType type) {
    const ECardType contact = ObstacleHelper::GetContactType(type);
    // Works on a copy of the list, so the pile may change while the obstacles are being removed.
    CardList obstacles = cards();
    std::erase_if(obstacles, [&](const auto& card) { return card->cardType() != type && card->cardType() != contact; });
    for (const auto& card : obstacles) card->RemoveObstacle(false);
}

EItem MCardLayout::GetRecommondPropItem() const {
    // Any obstacle decides for the clean, whether or not the player owns one.
    if (!GetAllObastacleCardInScene().empty()) return EItem::CLEAN_FUN;

    const MItemModule& items = M::ItemModule();
    if (items.GetFIREWORK_FUN() > 0 && IsCrowdedWithPairs(_pile.canClickCards())) return EItem::FIREWORK_FUN;
    // With neither a hint nor a firework in stock, the answer is still the firework, so the caller
    // must be ready for an item the player does not have.
    return items.GetHINT_FUN() > 0 ? EItem::HINT_FUN : EItem::FIREWORK_FUN;
}

}  // namespace Menagerie::MahjPlayGameLogic

// What a step looks like: darkening, keeper, highlight and arrow.

#include <algorithm>
#include <utility>

#include "game/mahjong/board/m_card_layout.h"
#include "game/mahjong/dealer/m_card_layout_manager.h"
#include "game/mahjong/level/m_game_play_single.h"
#include "game/mahjong/tiles/i_card.h"
#include "game/progression/guide/m_guide_panel.h"
#include "game/progression/guide/m_guide_panel_view.h"
#include "game/progression/guide/m_guide_tools.h"
#include "game/zoo/buildings/m_building_model.h"
#include "game/zoo/scene/m_bussiness_scene.h"
#include "platform/core/time.h"
#include "platform/ui/coordinates.h"
#include "platform/ui/event_system.h"

namespace Menagerie {

using namespace MahjPlayGameLogic;

namespace {

// Both ShowMask and the spotlight's fade-in end at this alpha, so the darkening looks the same
// whichever way it appeared.
constexpr float MASK_FADE = 0.92f;
constexpr float kFadeSeconds = 0.5f;
constexpr float kSpotlightSeconds = 0.6f;

// The table's `side` for the left keeper. Any other positive value picks the right one, and zero
// or less means no keeper.
constexpr int kLeftSide = 1;
constexpr float kKeeperRise = 100;
constexpr float kKeeperRiseSeconds = 0.2f;
/// A tap that was meant to hurry the keeper must not land on the target.
constexpr float kSecondsAfterDialogue = 0.2f;

// A row whose angle is at or below this shows no arrow.
constexpr float kNoArrowAngle = -999;
/// Longer than a booster's show at the start of a board.
constexpr float kMostSecondsToReach = 5;

// Also false while there is no board or the board is not playable, so callers treat such a tile
// like one already taken.
bool IsOnBoard(int positionKey) {
    const MCardLayoutManager* boards = MGamePlaySingle::Current().layoutManager();
    if (!boards || !boards->isPlayAble()) return false;
    return std::ranges::any_of(boards->currentLayout()->cards(),
                               [&](const auto& card) { return card->positionKey() == positionKey; });
}

}  // namespace

// A step with a keeper runs in two stages: the bubble speaks first, and OnDialogEnd then goes on
// to ShowGuideAction. Without a keeper the second stage starts at once.
void MGuidePanel::Show() {
    const GuideRowData& row = *_preGuideData->row();
    ShowMask(row.mask);
    if (row.side <= 0) return ShowGuideAction();

    // ShowMask may just have switched the darkening on. It stays off during the speech, while the
    // blocking set there remains; ShowUIFocusMask calls ShowMask again to bring it back.
    MV->holegroup->node().SetActive(false);
    ShowBubble();
}

// One number sets two things: above 0 darkens and blocks, 0 blocks without darkening, and below 0
// does neither.
void MGuidePanel::ShowMask(int mask) {
    MV->holegroup->node().SetActive(mask > 0);
    MV->holegroup->SetAlpha(mask > 0 ? MASK_FADE : 0);
    SetBlocking(mask >= 0);
}

void MGuidePanel::SetBlocking(bool isBlocking) {
    MV->stopInput->SetActive(isBlocking);
}

void MGuidePanel::Hide() {
    MGuideTools::TraceInColor("引导结束，关闭自身");
    // The list is emptied as the copies are destroyed, so a second Hide finds nothing left to
    // destroy.
    for (const Ref<Node>& copy : std::exchange(_copyObjList, {})) copy->Destroy();
    ShowMask(-1);
    MV->hole1->SetOpen(false);
    MV->hole2->SetOpen(false);
    MV->ld->node().SetActive(false);
    MV->rd->node().SetActive(false);
    MV->arrow_revolve->node().SetActive(false);
    _dialogComponent.ClosePreDialog();
}

// The keeper.

void MGuidePanel::ShowBubble() {
    const GuideRowData& row = *_preGuideData->row();
    const bool isLeft = row.side == kLeftSide;
    const Ref<RectTransform>& figure = isLeft ? MV->ld : MV->rd;
    const Ref<RectTransform>& bubble = isLeft ? MV->ld_dialogRect : MV->rd_dialogRect;
    // Zero or less in the table means normal size; used as it stands, it would make the figure
    // vanish or flip.
    const float scale = row.textScale > 0 ? row.textScale : 1;

    figure->node().SetActive(true);
    figure->node().SetLocalScale(Vec3(scale, scale, 1));
    figure->SetAnchoredPosition(row.personOffset);
    // Only y moves. With an offset of 50 the figure starts at -50 and rises to 50.
    TweenAnchoredY(_step, figure, row.personOffset.y, kKeeperRiseSeconds).From(row.personOffset.y - kKeeperRise);
    bubble->SetAnchoredPosition(row.textOffset);

    _phase = Phase::Speaking;
    _isDialogueing = true;
    _dialogComponent.SetTextCompoment(isLeft ? MV->ld_dialog : MV->rd_dialog);
    _dialogComponent.PlayDialog(MDialogComponent::FormatTEXT(row.content), bubble, isLeft ? 1 : -1);
}

// Both signs get the same value, whichever keeper is on show. A tap is awaited either by the
// dialogue itself or by a step that any tap completes.
void MGuidePanel::ShowWhetherTapIsAwaited() {
    const bool isAwaited = _dialogComponent.state() == MDialogComponent::EState::waitclick ||
                           (acceptsInput() && _preGuideData->CompletesBy(EGuideCompleteCondition::ClickAnyArea));
    MV->ld_next->SetActive(isAwaited);
    MV->rd_next->SetActive(isAwaited);
}

void MGuidePanel::OnDialogEnd() {
    // The flag falls later than the pointing starts, so for 0.2 seconds the target is already
    // shown while the step still counts as speaking.
    Delay(_step, kSecondsAfterDialogue, [this] { _isDialogueing = false; });
    ShowGuideAction();
}

// What the step points at.

void MGuidePanel::ShowGuideAction() {
    // A booster's show or a tile's effect may still lie over the board, and a tap would not reach the tiles.
    if (!AreTilesInReach()) {
        // The step is parked in this phase until WaitForTiles finds the tiles in reach or the time
        // has run out.
        _phase = Phase::Reaching;
        _secondsToReach = kMostSecondsToReach;
        return;
    }
    Point();
}

// Subtracts one frame's time per call, so it has to run once a frame. Unscaled time keeps the
// countdown going even when the game's time is stopped. Point leaves the Reaching phase, which
// ends the wait.
void MGuidePanel::WaitForTiles() {
    if (_phase != Phase::Reaching) return;
    // Past that, something holds them for good, and the step points all the same rather than hold the board.
    _secondsToReach -= Time::unscaledDeltaTime();
    if (AreTilesInReach() || _secondsToReach <= 0) Point();
}

/// True as well when a tile is missing, which ends the step.
bool MGuidePanel::AreTilesInReach() const {
    const EGuideTargetType type = _preGuideData->targetType();
    if (type != EGuideTargetType::SingleMahjongCard && type != EGuideTargetType::TwoMahjongCard) return true;

    const MGamePlaySingle& driver = MGamePlaySingle::Current();
    for (int i = 0; i < (type == EGuideTargetType::TwoMahjongCard ? 2 : 1); ++i) {
        // Point then leads to ShowTiles, which finds the same tile missing and skips the step.
        if (!IsOnBoard(_preGuideData->TargetKey(i))) return true;
        // The guide's own blocker goes when it points.
        const auto isOver = [this](const Ref<Graphic>& hit) { return !hit->node().IsWithin(*gameobject()); };
        // A point is clear when everything the raycast hits belongs to the guide panel, or when it
        // hits nothing.
        const auto isClear = [&](Vec2 point) { return std::ranges::none_of(EventSystem::RaycastAll(point), isOver); };
        // One clear point is enough for a tile. A tile with no tap points counts as out of reach,
        // since `none_of` is true for an empty range.
        if (std::ranges::none_of(driver.TapPointsOf(_preGuideData->TargetKey(i)), isClear)) return false;
    }
    return true;
}

void MGuidePanel::Point() {
    _phase = Phase::Pointing;
    switch (_preGuideData->targetType()) {
        case EGuideTargetType::UI: return ShowUIFocusMask();
        case EGuideTargetType::SingleMahjongCard: return ShowTiles(1);
        case EGuideTargetType::TwoMahjongCard: return ShowTiles(2);
        case EGuideTargetType::SceneBuilder: return ShowBuilding();
        // There is no target to measure here, so the row's offset alone places the arrow.
        case EGuideTargetType::GuideUI: MV->holegroup->node().SetActive(false); return ShowAngleArrow2(Vec2(0));
    }
}

void MGuidePanel::ShowUIFocusMask() {
    // The copy holds on to this step for the whole method, even if a call below were to change
    // `_preGuideData`.
    const GuideStep step = _preGuideData;
    // With all else blocked, a target that cannot be reached would hold the player for ever.
    const Ref<Node>& target = _targetOfClickListener;
    // Unreachable means missing, inactive in the hierarchy, or centred outside the panel's
    // rectangle.
    if (!target || !target->activeInHierarchy() || !rectTransform()->rect().Contains(CentreOf(*target))) {
        return SkipForMissingTarget(step->TargetParam(0));
    }

    if (step->row()->mask >= 0) {
        ShowMask(step->row()->mask);
        // Parameter 1 names the element to light up and falls back to parameter 0, the target;
        // parameter 2 adds a second one. When either is missing, the step has already been
        // skipped, so nothing more may be shown.
        if (!CreateHighLightRect(step->TargetParam(step->TargetParam(1).empty() ? 0 : 1), *MV->hole1)) return;
        if (!step->TargetParam(2).empty() && !CreateHighLightRect(step->TargetParam(2), *MV->hole2)) return;

        TweenFade(_step, MV->holegroup, MASK_FADE, kFadeSeconds).From(0);
        // The flag stays up until the spotlights have closed, slightly longer than the fade takes.
        _isAniming = true;
        Delay(_step, kSpotlightSeconds, [this] { _isAniming = false; });
    }
    // The arrow goes to the element to be tapped, even when parameter 1 lights up another one.
    ShowAngleArrow2(CentreOf(*target));
}

/// False when the element is missing, and the step therefore over.
bool MGuidePanel::CreateHighLightRect(std::string_view path, MHole& hole) {
    const std::optional<MGuideUITargetArgs> element = _guider->FindGuideTarget(path);
    if (!element || !element->gameObject->activeInHierarchy()) {
        SkipForMissingTarget(path);
        return false;
    }
    const Node& original = *element->gameObject;
    const Vec2 centre = CentreOf(original);

    hole.SetOpen(true);
    // A world position, because the second hole hangs on the first and a local one would be
    // relative to it. The first must be placed before the second, or it would drag the second
    // along.
    hole.node().SetPosition(gameobject()->TransformPoint(Vec3(centre, 0)));
    // The hole shrinks from the panel's width on both axes to nothing and is then closed; what
    // stays lit is the copy. The callback refers to `hole`, which must therefore outlive the
    // tween.
    TweenSizeDelta(_step, hole.rectTransform(), Vec2(0), kSpotlightSeconds)
        .From(Vec2(rectTransform()->width()))
        .OnComplete([&hole] { hole.SetOpen(false); });

    const Ref<Node> copy = _guider->CopyGuideTarget(element->gameObject);
    // The search for the tapped element below goes by name, so the copy must carry the original's.
    copy->SetName(original.name());
    copy->SetParent(MV->highlightParent);
    copy->SetLocalScale(Vec3(element->scaleOfPanel, 1));
    RectTransform& rect = *copy->Get<RectTransform>();
    // With anchors and pivot in the middle, `centre` places the copy correctly whatever layout the
    // original had.
    rect.SetAnchors(Vec2(0.5f));
    rect.SetPivot(Vec2(0.5f));
    rect.SetSize(original.Get<RectTransform>()->size());
    rect.SetAnchoredPosition(centre);
    _copyObjList.push_back(copy);

    // Relies on ShowUIFocusMask having checked that the target exists.
    const std::string& tapped = _targetOfClickListener->name();
    // The tapped element may be the copy itself or lie within it. If it is neither, the former
    // value stays, so a second highlight does not undo what the first one found.
    if (const Ref<Node> effect = copy->name() == tapped ? copy : copy->FindDeep(tapped)) _targetOfClickEffect = effect;
    return true;
}

// Every tile is checked before the board is told anything, so a missing one leaves no limit or
// subscription behind.
void MGuidePanel::ShowTiles(int count) {
    std::vector<int> keys;
    for (int i = 0; i < count; ++i) {
        keys.push_back(_preGuideData->TargetKey(i));
        if (!IsOnBoard(keys.back())) return SkipForMissingTarget(_preGuideData->TargetParam(i));
    }

    MGamePlaySingle& driver = MGamePlaySingle::Current();
    _guideCardKeyList = keys;
    const Vec2 screenPoint = driver.AddGuideLimitCardKey(keys);
    // One tile gets the arrow at the point the board returned. For two, the row's offset alone
    // places it.
    ShowAngleArrow2(count == 1 ? CanvasPointOf(screenPoint) : Vec2(0));

    driver.onGuide2ClickSingleICard.Subscribe(_step, [this](int key) { OnClickSingleCard(key); });
    driver.onMatchedCard.Subscribe(_step, [this](int key1, int key2) { OnMatchedCards(key1, key2); });
    // Unless it was their match, that was a booster, which may have taken the tiles or changed their faces.
    driver.onUsefulOperate.Subscribe(_step, [this] {
        if (!_guideCardKeyList.empty()) CompleteGuideOperate();
    });

    // Taps must get through to the tiles, unless a tap anywhere completes the step; then the
    // blocking stays as ShowMask set it.
    if (!_preGuideData->CompletesBy(EGuideCompleteCondition::ClickAnyArea)) return SetBlocking(false);
    if (count == 2) Log::Error("匹配牌不应该搭配ClickAnyArea");
}

void MGuidePanel::ShowBuilding() {
    const MBussinessScene* zoo = MBussinessScene::Current();
    // No zoo and no such building come to the same thing: the step is skipped.
    const MBuildingModel* model = zoo ? zoo->GetBuildingModel(_preGuideData->TargetKey(0)) : nullptr;
    if (!model) return SkipForMissingTarget(_preGuideData->TargetParam(0));

    ShowAngleArrow2(CanvasPointOf(model->screenPoint()));
}

// `base` is in the panel's own coordinates. A base of (100, 40) with an offset of (0, 60) puts the
// arrow at (100, 100).
void MGuidePanel::ShowAngleArrow2(Vec2 base) {
    const GuideRowData& row = *_preGuideData->row();
    if (row.angle <= kNoArrowAngle) return;

    MV->arrow_revolve->node().SetActive(true);
    MV->arrow_revolve->SetAnchoredPosition(base + row.angleOffset);
    MV->arrow_revolve->node().SetLocalEulerAngles({0, 0, row.angle});
    TweenFade(_step, MV->arrow_move, 1, kFadeSeconds).From(0);
}

// The rect's centre is relative to the pivot, so it is scaled and added to the element's point: a
// centre of (50, 20) at scale 2 adds (100, 40).
Vec2 MGuidePanel::CentreOf(const Node& element) const {
    return _guider->GetViewPortPoint(element) +
           element.Get<RectTransform>()->rect().center() * Vec2(element.localScale());
}

Vec2 MGuidePanel::CanvasPointOf(Vec2 screenPoint) const {
    return ScreenToLocal(*rectTransform(), screenPoint, *camera());
}

}  // namespace Menagerie

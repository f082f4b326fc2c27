/*
 * Keeps an admitted visitor busy: a first walk, then one activity after another, drawn by the
 * weights in its row. Each update asks whether the current activity is over and, if so, stops the
 * agent, hides the bubble and draws the next. _freedomState links the two halves: an activity sets
 * it together with what will end it, be it arrival, a clock time or a number of clip loops, and
 * the check reads whichever applies. Leaving the state cancels a turn that is still pending or
 * running.
 */
#include "game/zoo/agents/m_tourist_freedom_state.h"

#include <array>
#include <numeric>

#include "game/zoo/agents/chance.h"
#include "game/zoo/agents/m_zoo_population.h"
#include "game/zoo/buildings/m_building_data.h"
#include "game/zoo/buildings/m_building_model.h"
#include "game/zoo/scene/m_area.h"
#include "game/zoo/scene/m_bussiness_scene.h"
#include "game/zoo/scene/m_scene_data.h"
#include "platform/anim/tween.h"
#include "platform/core/log.h"
#include "platform/core/time.h"
#include "platform/render/camera.h"

namespace Menagerie {
namespace {

constexpr float kArrivalDistance = 0.01f;
constexpr float kWidestTurn = 60;

/// By `EFreedomState`.
constexpr std::array kActivityLabels{"无所事事", "靓女在哪里?", "观~~望", "表情", "\\^o^/"};

struct Expression {
    std::string_view animatorState;
    std::string_view label;
};

/// By `EEmoj`.
constexpr std::array<Expression, 4> kExpressions{{
    {"smile", "假装微笑"},
    {"photo", "我在自拍"},
    {"birthday", "??生日??"},
    {"ice_cream", "我吃冰淇淋"},
}};

}  // namespace

std::string_view MTouristFreedomState::label() const {
    // An emoji is named by its expression, so the emoji entry of kActivityLabels is never read; it
    // keeps the later indices in line with the enum.
    if (_freedomState == EFreedomState::emoji) return kExpressions[static_cast<int>(_currentEmoji)].label;
    return kActivityLabels[static_cast<int>(_freedomState)];
}

bool MTouristFreedomState::DoEnter(VState* preState, const VStateArgsPtr& stateArgs) {
    if (!MNavAbleState::DoEnter(preState, stateArgs)) return false;

    _emojiParentTF = model().gameobject()->Find("Emoji");
    // Not fatal: without the child the visitor still plays its expressions, and both ShowBubble
    // and DoUpdate skip the bubble.
    if (!_emojiParentTF) Log::Error("The visitor {} has no child \"Emoji\"", model().row().key);
    ShowBubble(false);
    Going();
    return true;
}

void MTouristFreedomState::DoUpdate() {
    MNavAbleState::DoUpdate();

    if (IsActivityOver()) {
        // Only Going enables the agent again, so the visitor stays put during every other
        // activity.
        model().agent().SetEnabled(false);
        ShowBubble(false);
        Select();
    }
    // Checked after Select, so a bubble that has just appeared is already turned to the camera in
    // the same frame.
    if (_freedomState != EFreedomState::emoji || !_emojiParentTF) return;

    if (const Ref<Camera> camera = model().population().scene().camera()) {
        _emojiParentTF->SetRotation(LookRotation(-camera->node().forward()));
    }
}

bool MTouristFreedomState::DoLeave(VState* nextState) {
    if (!MNavAbleState::DoLeave(nextState)) return false;

    // LookLook starts its turn with a delay and owns it through this state; left alone, it could
    // still rotate the visitor after the state has ended.
    KillTweensOwnedBy(*this);
    ShowBubble(false);
    return true;
}

bool MTouristFreedomState::IsActivityOver() const {
    switch (_freedomState) {
        // Idle is merely the initial value; DoEnter replaces it with walk through Going.
        case EFreedomState::idle: return false;
        case EFreedomState::walk: return model().IsAtDestination(kArrivalDistance);
        case EFreedomState::look: return Time::preciseTime() >= _lookEndTime;
        case EFreedomState::emoji:
        case EFreedomState::cheer:
            // Without an animator no loop count would ever be reached, so the activity counts as
            // over at once.
            return !model().animator() || model().animator()->currentState().normalizedTime >= _loops;
    }
    return false;
}

void MTouristFreedomState::Select() {
    using Self = MTouristFreedomState;
    static constexpr std::array kActions{&Self::Going, &Self::LookLook, &Self::Emjo, &Self::Cheer};

    const std::vector<float>& weights = model().row().actionChance;
    const float total = std::accumulate(weights.begin(), weights.end(), 0.0f);
    // The roll spans the sum of the weights, so they need not add up to 1: weights 2, 1, 1 and 0
    // give a roll between 0 and 4. If nothing is drawn, the activity stays as it was and a later
    // update draws again.
    const std::optional<int> action = Chance::Weighted(weights, Random::Range(0.0f, total));
    if (!action) return;

    if (*action < std::ssize(kActions)) {
        (this->*kActions[*action])();
    } else {
        Log::Error("配表错误……");
    }
}

void MTouristFreedomState::Going() {
    MTouristModel& tourist = model();
    const std::optional<Vec3> liked = PickPlaceNearLikedBuilding();

    _freedomState = EFreedomState::walk;
    tourist.Play("walk");
    tourist.agent().SetEnabled(true);
    tourist.agent().SetDestination(liked ? *liked : tourist.population().RandomNavPosOnOpenArea());
}

std::optional<Vec3> MTouristFreedomState::PickPlaceNearLikedBuilding() const {
    const std::vector<Vec2>& likes = model().row().likeBuildings;
    // Here x is a building key and y its chance. Unlike in Select, the roll stays between 0 and 1
    // whatever the chances add up to, and drawing nothing is a normal result: Going then heads for
    // any open area.
    const std::optional<int> pick = Chance::Weighted(likes, Random::Value(), [](Vec2 like) { return like.y; });
    if (!pick) return std::nullopt;

    MZooPopulation& population = model().population();
    const int key = static_cast<int>(likes[*pick].x);
    const MBuildingModel* building = population.scene().GetBuildingModel(key);
    if (!building || !building->data()->dataPlacement()) return std::nullopt;

    // Not where its model is: the player may be dragging that across a path.
    const Vec3 position = building->data()->latestPos();
    const MArea* area = population.scene().GetBuildingArea(position);
    if (!area) {
        Log::Error("无法确定建筑所在区域,builidng key {},pos ({}, {}, {})", key, position.x, position.y, position.z);
        return std::nullopt;
    }
    return population.RandomNavPosOnArea(static_cast<EArea>(area->data().row()->navAreaID));
}

void MTouristFreedomState::LookLook() {
    const float seconds = Random::Range(1.0f, 3.0f);
    _freedomState = EFreedomState::look;
    // The end is fixed here, 1 to 3 seconds ahead, and does not depend on whether the visitor
    // turns.
    _lookEndTime = Time::preciseTime() + seconds;

    // Any other clip goes on, but nobody marches on the spot.
    MTouristModel& tourist = model();
    if (tourist.animator() && tourist.animator()->IsInState("walk")) tourist.Play("idle");
    if (!Chance::FourInTen()) return;

    const Vec3 turn(0, Random::Range(-kWidestTurn, kWidestTurn), 0);
    // The turn fits into the look even with the longest delay: a look of 1 second allows at most
    // 0.6 + 0.3 = 0.9 seconds, one of 3 seconds at most 1.8 + 0.3 = 2.1.
    const float turnSeconds = Random::Range(0.3f, 0.6f) * seconds;
    TweenLocalRotateBy(*this, tourist.gameobject(), turn, turnSeconds).SetDelay(Random::Range(0.1f, 0.3f));
}

void MTouristFreedomState::Emjo() {
    _freedomState = EFreedomState::emoji;
    // Gives 1.2 to 2 loops, so the clip is seen in full at least once; a clip of 2 seconds lasts
    // 2.4 to 4.
    _loops = 1 + Random::Range(0.2f, 1.0f);
    ShowBubble(true);

    const std::optional<int> pick = Chance::Weighted(model().row().expressionChance, Random::Value());
    if (pick && *pick < std::ssize(kExpressions)) {
        _currentEmoji = static_cast<EEmoj>(*pick);
        model().Play(kExpressions[*pick].animatorState);
    } else {
        // Drawing no expression is normal and just leaves the visitor idle; only an index beyond
        // kExpressions is an error in the row.
        if (pick) Log::Error("The visitor {} has more expressions than exist", model().row().key);
        model().Play("idle");
    }
}

void MTouristFreedomState::Cheer() {
    _freedomState = EFreedomState::cheer;
    _loops = 1 + Random::Range(0.4f, 1.0f);
    model().Play("cheer");
}

void MTouristFreedomState::ShowBubble(bool shown) {
    if (_emojiParentTF) _emojiParentTF->SetActive(shown);
}

}  // namespace Menagerie

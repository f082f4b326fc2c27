/*
 * Plays the show for an upgraded booster and tries its free use partway through. Both entry points
 * call Begin, which resets the view, blocks the panel's input and schedules the use at 0.75 s. At
 * 2 s the first-board show flies back to the button, while the later-board one shrinks away. Both
 * end in Finish, which gives the input back. The owner _show holds every tween and delay, so
 * renewing it stops the whole show.
 */
#include "game/mahjong/ui/boosters/m_super_prop_show.h"

#include "game/foundation/ui/panel_kit.h"
#include "game/mahjong/board/gl_tools.h"
#include "game/mahjong/level/m_game_play_single.h"
#include "game/mahjong/ui/boosters/m_base_prop_btn.h"
#include "game/mahjong/ui/m_gaming_panel.h"
#include "platform/anim/animator.h"

namespace Menagerie {

using namespace MahjPlayGameLogic;

namespace {

constexpr Vec2 kBigSuperPropSize{230, 230};
constexpr float kDimmedAlpha = 0.8f;
constexpr float kJumpPower = 0.5f;

constexpr float kResizeSeconds = 0.5f;
constexpr float kFadeSeconds = 0.5f;
constexpr float kJumpSeconds = 1;
constexpr float kVanishSeconds = 0.2f;
// Counted from the start of the show.
constexpr float kSecondsUntilUse = 0.75f;
constexpr float kSecondsUntilLeave = 2;

/// An upgraded clean waits for a board with two kinds of obstacle.
bool SuitsBoard(const MBasePropBtn& button, int layoutID) {
    // Any booster but the clean passes without a look at the board.
    return button.GetEItem() != EItem::CLEAN_FUN || GLTools::CheckObstacleCardByLayoutID(layoutID);
}

Ref<RectTransform> RectOf(const Ref<Image>& image) {
    return image->node().Get<RectTransform>();
}

Tween Jump(const Owner& owner, const Ref<RectTransform>& rect, Vec2 to) {
    return TweenAnchoredMove(owner, rect, to, kJumpSeconds).SetPath(JumpPath(kJumpPower, 1)).Unscaled();
}

}  // namespace

struct MSuperPropShowView : VView {
    Ref<Image> blackbg_image;
    Ref<RectTransform> frame_recttransform;
    Ref<Animator> icon_animator;
    Ref<Image> prop_image;
    Ref<Image> prop_upgrade_image;

    VIEW_FIELDS(MSuperPropShowView, blackbg_image, frame_recttransform, icon_animator, prop_image, prop_upgrade_image);
};

MSuperPropShow::MSuperPropShow(const Ref<Node>& root, MGamingPanel& panel)
    : VUIComponent(root), _panel(panel), MV(GetView<MSuperPropShowView>()) {}

void MSuperPropShow::PlayAtFirstBoard(MBasePropBtn& button, int layoutID) {
    // The show runs even on a board that does not suit. Begin then skips the use and keeps the
    // free chance.
    Begin(button, SuitsBoard(button, layoutID));
    MV->icon_animator->Play("idle2");
    TweenFade(_show, MV->blackbg_image, kDimmedAlpha, kFadeSeconds).Unscaled();

    const Ref<Image>& icon = button.GetNormalImage();
    // Hidden while its copy flies. ReturnToButton later reveals the upgraded icon in its place.
    icon->node().SetActive(false);
    MV->prop_image->SetSprite(icon->sprite());
    TweenSizeDelta(_show, RectOf(MV->prop_image), kBigSuperPropSize, kResizeSeconds)
        .From(RectOf(icon)->size())
        .Unscaled();

    // Starts the frame over the button's icon, so the booster seems to lift off from there to the
    // centre.
    MV->frame_recttransform->SetAnchoredPosition(PointOf(*icon));
    Jump(_show, MV->frame_recttransform, {0, 0}).OnComplete([this] { MV->icon_animator->Play("show"); });
    // The jump takes 1 s, so the booster rests in the centre for about another second.
    Delay(_show, kSecondsUntilLeave, [this, &button] { ReturnToButton(button); });
}

void MSuperPropShow::ReturnToButton(MBasePropBtn& button) {
    const Ref<Image>& icon = button.GetUpgradeImage();
    MV->icon_animator->Play("hide");
    TweenFade(_show, MV->blackbg_image, 0, kFadeSeconds).Unscaled();
    TweenSizeDelta(_show, RectOf(MV->prop_upgrade_image), RectOf(icon)->size(), kResizeSeconds).Unscaled();
    Jump(_show, MV->frame_recttransform, PointOf(*icon)).OnComplete([this, &button] {
        // The button changes its icon only on landing; otherwise the booster would be seen twice.
        button.ChangeToSuperState();
        Finish();
    });
}

void MSuperPropShow::PlayAtLaterBoard(MBasePropBtn& button, int layoutID) {
    // Returns before Begin, so the free chance stays as it was for another board.
    if (!SuitsBoard(button, layoutID)) return;

    Begin(button, true);
    MV->frame_recttransform->SetAnchoredPosition({0, 0});
    MV->icon_animator->Play("show");
    Delay(_show, kSecondsUntilLeave, [this] {
        MV->icon_animator->Play("hide");
        TweenScale(_show, &MV->frame_recttransform->node(), 0, kVanishSeconds).Unscaled().OnComplete([this] {
            Finish();
        });
    });
}

void MSuperPropShow::Begin(MBasePropBtn& button, bool suitsBoard) {
    // Stops what is left of an earlier show before the view is reset, or its tweens would work
    // against the new values.
    _show.Renew();
    _panel.canvasGroup()->SetInteractable(false);
    gameobject()->SetActive(true);
    MV->blackbg_image->SetColor({0, 0, 0, 0});
    // Undoes the shrinking to 0 at the end of PlayAtLaterBoard. The size below is likewise reset
    // after ReturnToButton.
    MV->frame_recttransform->node().SetLocalScale(Vec3(1));
    MV->prop_upgrade_image->SetSprite(button.GetUpgradeImage()->sprite());
    RectOf(MV->prop_upgrade_image)->SetSize(kBigSuperPropSize);

    MGamePlaySingle::Current().mahjongGameData().HasFreeSuperChance = false;
    Delay(_show, kSecondsUntilUse, [&button, suitsBoard] {
        // When the board does not suit, the booster is not even tried. The chance survives then,
        // and also when the booster finds nothing to do.
        const bool isUsed = suitsBoard && button.Try2UseSuperPropFunction();
        MGamePlaySingle::Current().mahjongGameData().HasFreeSuperChance = !isUsed;
    });
}

void MSuperPropShow::Finish() {
    Cancel();
    _panel.canvasGroup()->SetInteractable(true);
}

void MSuperPropShow::Cancel() {
    _show.Renew();
    gameobject()->SetActive(false);
}

void MSuperPropShow::DoDestroy() {
    // Ends the pending callbacks, which hold this object and the button, before the component
    // goes.
    _show.EndLife();
    VUIComponent::DoDestroy();
}

Vec2 MSuperPropShow::PointOf(const Component& icon) const {
    return _panel.GetViewPortPointByTF(icon.node());
}

}  // namespace Menagerie

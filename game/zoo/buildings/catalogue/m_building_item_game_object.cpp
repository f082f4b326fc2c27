/*
 * Draws one catalogue card from a building's row and its BuildingOffer. Show fills in the texts
 * and prices and lets BlockOf choose what stands at the foot, while button clicks are passed on as
 * events for whichever entry has borrowed the card. Since cards are reused, MoveTo and Show must
 * together replace what the last borrower left, and ShowAchievement does the same for the badge.
 * The play-in animation moves the picture alone and can be cut short at any time.
 */
#include "game/zoo/buildings/catalogue/m_building_item_game_object.h"

#include "game/foundation/ui/panel_kit.h"
#include "game/progression/achievements/m_achievement_data.h"

namespace Menagerie {
namespace {

constexpr int kLockedText = 100801;
constexpr int kExperienceText = 100804;

constexpr Color OPEN_ICON_COLOR = kWhite;
// The alpha comes to about 0.63, so a locked building is dimmed with the same sprite.
constexpr Color LOCK_ICON_COLOR = kWhite.WithAlpha(160 / 255.f);

/// What the foot of a card shows.
enum class Block { None, Locked, Upgrade, Place, Buy, TopLevel };

// The order of the tests sets the priority: an offer that can be upgraded and also has two copies
// in stock shows the upgrade, not the placing.
Block BlockOf(const BuildingOffer& offer) {
    if (offer.isLocked()) return Block::Locked;
    if (offer.upGradeAble) return Block::Upgrade;
    if (offer.setAbleCount > 0) return Block::Place;
    if (offer.purchaseAble) return Block::Buy;
    // None leaves the foot empty, for an unlocked building below its top level that can be neither
    // upgraded, placed nor bought at the moment.
    return offer.maxLevel ? Block::TopLevel : Block::None;
}

void ShowPrice(const BuildingRowData& row, int level, Label& gold, Label& experience) {
    const BuildingPrice price = BuildingPrice::Of(row, level).value_or(BuildingPrice{});
    gold.SetText(MTools::FormatMoney(price.gold));
    experience.SetText(VTools::GetLanguageText(kExperienceText, MTools::FormatMoney(price.experience)));
}

}  // namespace

struct MBuildingInfoView : VView {
    Ref<Label> name_label;
    Ref<Image> icon_image;
    Ref<Image> new_image;
    Ref<Image> achievement_force_image;
    Ref<Image> achievement_icon_image;

    // From here on come the five alternatives for the foot with their contents. Show activates at
    // most one of the five.
    Ref<Image> lock_state_image;
    Ref<Label> lock_state_lab_label;
    Ref<Button> upgrade_button;
    Ref<Label> upgrade_gold_label;
    Ref<Label> upgrade_exp_label;
    Ref<Button> set_able_button;
    Ref<Label> repertory_label;
    Ref<RectTransform> buy_able_recttransform;
    Ref<Button> buy_button;
    Ref<Label> buy_gold_label;
    Ref<Label> buy_exp_label;
    Ref<Label> max_level_label;

    VIEW_FIELDS(MBuildingInfoView, name_label, icon_image, new_image, achievement_force_image, achievement_icon_image,
                lock_state_image, lock_state_lab_label, upgrade_button, upgrade_gold_label, upgrade_exp_label,
                set_able_button, repertory_label, buy_able_recttransform, buy_button, buy_gold_label, buy_exp_label,
                max_level_label);
};

MBuildingItemGameObject::MBuildingItemGameObject(const Ref<Node>& parent)
    : MBaseUIComp(kTemplate, parent), MV(GetView<MBuildingInfoView>()) {
    gameobject()->SetName(kTemplate);
    // The handlers are bound once for the card's lifetime; what changes with the borrower is who
    // subscribes to the events.
    OnClick(MV->buy_button, [this] { onBuy.Raise(); });
    OnClick(MV->upgrade_button, [this] { onUpgrade.Raise(); });
    OnClick(MV->set_able_button, [this] { onPlace.Raise(); });
}

void MBuildingItemGameObject::MoveTo(const Ref<Node>& parent) {
    gameobject()->SetParent(parent);
    recttransform()->SetAnchoredPosition({0, 0});
    // An animation begun in the former slot would otherwise go on in the new one.
    StopPlayIn();
}

void MBuildingItemGameObject::Show(const BuildingRowData& row, const BuildingOffer& offer) {
    MV->name_label->SetText(VTools::GetLanguageText(row.name));
    // This is the picture of the level on offer, not of the present one: level 0 before the
    // purchase, and the top level once that is reached. The row therefore needs an icon for each
    // of these levels.
    MV->icon_image->SetSprite(MTools::GetSprite(EAtlas::building_icons, row.icons[offer.nextLevel]));
    MV->icon_image->SetColor(offer.isLocked() ? LOCK_ICON_COLOR : OPEN_ICON_COLOR);
    MV->new_image->node().SetActive(offer.isNew);

    const Block block = BlockOf(offer);
    MV->lock_state_image->node().SetActive(block == Block::Locked);
    MV->upgrade_button->node().SetActive(block == Block::Upgrade);
    MV->set_able_button->node().SetActive(block == Block::Place);
    MV->buy_able_recttransform->node().SetActive(block == Block::Buy);
    MV->max_level_label->node().SetActive(block == Block::TopLevel);

    // The texts are filled in whether or not their block is visible. For an offer that is not
    // locked the level here is -1, but the label's block is then hidden.
    MV->lock_state_lab_label->SetText(VTools::GetLanguageText(kLockedText, offer.unLockLevel));
    MV->repertory_label->SetText(MTools::FormatMoney(offer.setAbleCount));
    ShowPrice(row, offer.nextLevel, *MV->upgrade_gold_label, *MV->upgrade_exp_label);
    // Level 0 is the purchase, even when further copies are bought of a building that has already
    // been upgraded.
    ShowPrice(row, 0, *MV->buy_gold_label, *MV->buy_exp_label);
}

void MBuildingItemGameObject::ShowAchievement(const MAchievementData* achievement) {
    Node& icon = MV->achievement_icon_image->node();
    // A tween still running from an earlier call would compete with the new one for the icon's
    // scale.
    KillTweens(icon);
    icon.SetActive(achievement != nullptr);
    MV->achievement_force_image->node().SetActive(achievement != nullptr);
    if (!achievement) return;

    MV->achievement_icon_image->SetSprite(MTools::GetSprite(EAtlas::achievement_icons, achievement->row()->icon));
    TweenScale(*this, icon, 1, 0.6f).From(0).SetEase(Ease::OutBounce);
}

// The icon's parent is what moves, so the icon keeps its own position within it.
Ref<RectTransform> MBuildingItemGameObject::picture() const {
    return MV->icon_image->rectTransform()->parent();
}

void MBuildingItemGameObject::PlayIn(float delay) {
    StopPlayIn();
    TweenAnchoredY(*this, picture(), 0, 0.8f).From(-100).SetEase(Ease::OutElastic).SetDelay(delay);
}

void MBuildingItemGameObject::StopPlayIn() {
    // A killed tween leaves the picture wherever it had got to, so the position is put back by
    // hand.
    KillTweens(picture()->node());
    picture()->SetAnchoredPosition({0, 0});
}

}  // namespace Menagerie

#pragma once

#include "game/foundation/ui/m_base_ui_comp.h"
#include "game/zoo/buildings/building_offer.h"

namespace Menagerie {

class MAchievementData;
struct MBuildingInfoView;

/// One card of the catalogue, which is lent to whichever entry is in view.
class MBuildingItemGameObject final : public MBaseUIComp {
public:
    static constexpr char kTemplate[] = "building_item";

    // For the entry that has borrowed it.
    Event<> onBuy;
    Event<> onUpgrade;
    Event<> onPlace;

    explicit MBuildingItemGameObject(const Ref<Node>& parent);

    void MoveTo(const Ref<Node>& parent);
    void Show(const BuildingRowData& row, const BuildingOffer& offer);
    /// The badge of the main task that asks for this building; none for null.
    void ShowAchievement(const MAchievementData* achievement);
    /// The picture springs up into its place.
    void PlayIn(float delay);
    void StopPlayIn();

private:
    Ref<RectTransform> picture() const;

    Ref<MBuildingInfoView> MV;
};

}  // namespace Menagerie

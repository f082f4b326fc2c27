#pragma once

#include "framework/assets/objects/v_sync_game_object.h"
#include "game/zoo/scene/held_assets.h"
#include "game/zoo/scene/placement_grid.h"
#include "platform/core/event.h"
#include "platform/core/ordered_map.h"

namespace Platform {
class Animator;
}

namespace Menagerie {

class MAreaData;
class MBussinessScene;
class MModelTouchAction;

/// One area of the park: it hangs the locked or the open model under the area's node, and shows the change between
/// them.
class MArea final : public VSyncGameObject {
public:
    explicit MArea(std::shared_ptr<MAreaData> data);

    /// Its opening has been shown.
    Event<MArea&> onUIOpen;
    /// It was tapped while locked.
    Event<MArea&> onTap;

    const MAreaData& data() const { return *_data; }

    /// Opens it with its animation, if the player's level allows.
    void OpenArea();
    /// The middle of a block of floor cells with nothing of `buildingMask` on it: the one nearest to `center` (x and
    /// z), or without that the first.
    std::optional<Vec3> OutputData(glm::ivec2 size, std::optional<Vec2> center, LayerMask buildingMask);

    void DoUpdate() override;
    void DoDestroy() override;

private:
    void OnCreate() override;
    void Mount(const Ref<Node>& model) const;
    void OnGetModel(const Ref<Node>& model);
    void OnGetCtrl(const Ref<Animator>& animator);
    void FinishOpening();
    void OnPress();

    std::shared_ptr<MAreaData> _data;
    Ref<MModelTouchAction> _touchAction;
    Ref<Node> _lockModel;
    Ref<Node> _openModel;
    Ref<Animator> _checkAnimator;  ///< Playing the opening.
    HeldAssets _assets;
    /// By the id of the collider.
    OrderedMap<int, PlacementGrid> _grids;
};

namespace MTools {

/// A free place for a footprint of so many cells: near `oldPos` in its area, or else anywhere in another open area.
std::optional<Vec3> GetAdaptBuildingPosition(const MBussinessScene& scene, Vec3 oldPos, glm::ivec2 size,
                                             LayerMask buidingMask);

}  // namespace MTools
}  // namespace Menagerie

#pragma once

#include <optional>

#include "framework/core/v_logic.h"
#include "game/foundation/menagerie.h"
#include "platform/core/math.h"
#include "platform/core/ordered_map.h"
#include "platform/scene/ref.h"

namespace Trelix {
struct BuildingRowData;
}

namespace Menagerie {

class MBuildingPreviewModel;
class MBussinessScene;

/// Shows, right in the park, up to three things that can be bought or upgraded now. Driven by the scene.
class MBuildingPreViewMgr final : public VLogic {
public:
    explicit MBuildingPreViewMgr(MBussinessScene& scene);

    /// Adds hints once the park has taken touches for that many seconds. Nothing while the feature is locked.
    void CreatePreview(float time = 1);
    /// Also calls off the hints that are due.
    void DestroyAllBuildingPreview();

    std::optional<Vec3> TryGetPreviewPosition(int key) const;
    /// Of the first hint.
    std::optional<Vec3> TryGetPreviewPosition() const;

    void DoUpdate() override;

private:
    struct PreviewArgs {
        const BuildingRowData* row;
        bool isNeedCreate;  ///< A ghost of a building to buy, rather than an upgrade of one that stands.
    };
    using Candidates = std::vector<PreviewArgs>;

    void CreateBuildingPreview();
    bool InternalCheckMax(const Candidates& candidates) const;
    void AddAnimalsAndShops(Candidates& candidates) const;
    void AddOthers(Candidates& candidates) const;
    void InternalCreatePreviewEntity(const PreviewArgs& candidate);
    std::optional<Vec3> FindPlaceForGhost(const BuildingRowData& row) const;

    Ref<MBussinessScene> _scene;
    std::optional<float> _wait2CreateBuilding;
    OrderedMap<int, std::shared_ptr<MBuildingPreviewModel>> _id2BuildingPreviewModel;
};

}  // namespace Menagerie

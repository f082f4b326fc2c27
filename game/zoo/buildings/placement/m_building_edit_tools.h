#pragma once

#include "framework/core/v_logic.h"
#include "game/foundation/menagerie.h"
#include "platform/scene/node.h"

namespace Menagerie {

class MBuildingModel;
struct EditToolsView;

/// The scene's one placement gizmo: four arrows around a footprint, and its cells in a free or a blocked colour.
class MBuildingEditTools final : public VLogic {
public:
    /// Of its template, which must be loaded before one is made.
    static std::string TemplatePath();

    MBuildingEditTools();

    /// Puts the gizmo on that building; null takes it away.
    void BindBuilding(MBuildingModel* building);
    MBuildingModel* building() const;

    // Whether the arrows, and the cells, are shown.
    bool enableArrawObj() const;
    void SetEnableArrawObj(bool show);
    bool enableFlagObj() const;
    void SetEnableFlagObj(bool show);

    /// Shows the arrows and sends them out from the middle of the footprint.
    void ArrawIn();
    /// The place that was tested, and its blocked cells.
    void UpdateFlagInfo(Vec3 worldPos, int flag);

    void DoDestroy() override;

private:
    void Unbind();
    void SendArrow(const Ref<Node>& arrow, Vec3 direction, float toEdge);

    Ref<Node> _model;
    Ref<EditToolsView> _view;
    Ref<MBuildingModel> _building;
};

}  // namespace Menagerie

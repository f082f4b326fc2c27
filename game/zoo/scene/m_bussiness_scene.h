#pragma once

#include <optional>

#include "framework/assets/loading/v_scene.h"
#include "game/foundation/items/e_item.h"
#include "game/foundation/menagerie.h"
#include "game/zoo/scene/zoo_camera.h"
#include "platform/core/event.h"
#include "platform/core/ordered_map.h"

namespace Platform {
class SpriteAtlas;
}

namespace Trelix {
struct BuildingRowData;
enum class EPanelState;
}  // namespace Trelix

namespace Menagerie {

class MArea;
class MBuildingData;
class MBuildingEditTools;
class MBuildingModel;
class MBuildingPreViewMgr;
class MBussinessSceneLoader;
class MSceneData;
class MZooPopulation;

/// The zoo, the game's only scene. It drives the areas, the buildings and the crowd, knows what is selected, and is the
/// hub through which they reach the rest of the game. What lasts is in `sceneData`.
///
/// Pointers to its areas and models are good for the current call; keep one as a `Ref`.
class MBussinessScene final : public VScene {
public:
    /// Null until the launch has loaded it.
    static MBussinessScene* Current();

    explicit MBussinessScene(std::shared_ptr<MBussinessSceneLoader> businessSceneLoader);

    /// A locked area was tapped; null when that selection ends.
    Event<MArea*> onActiveArea;
    /// A building was selected or went into edit; null when either ends.
    Event<MBuildingModel*> onActiveBuilding;
    /// The progress of a long press, or -1 at its end.
    Event<MBuildingModel&, float> onPressingBuilding;
    // A placement, or an upgrade, has been shown.
    Event<MBuildingModel&> onBuildBuildingModel;
    Event<MBuildingModel&> onUpgradeBuildingModel;
    // At a new shown level or area: the key that may now be built, and the record that may now be upgraded.
    Event<int> onBuildingBuildAble;
    Event<MBuildingData&> onBuildingUpgradeAble;

    MSceneData& sceneData() const { return *_sceneData; }
    MZooPopulation& population() const { return *_population; }
    const MBussinessSceneLoader& loader() const { return *_businessSceneLoader; }
    const Ref<Camera>& camera() const { return _rig.camera(); }
    const ZooCamera& rig() const { return _rig; }
    /// Binds the sprites that an object's collector names in the scene's atlas, if it has one.
    void RecoverSprites(const Node& object) const;
    /// False during a level, a locking camera move, and the show of a purchase or upgrade.
    bool enabledSceneTouch() const;
    /// As a panel's controls, the park takes no tap, press or drag while this holds: a panel is on its way to lie over
    /// it.
    static bool IsPanelOnItsWay();

    // While a level is played the park lives on, unseen and untouched.
    bool inMahjong() const { return _inMahjong; }
    void StartMahjong();
    void ExitMahjong();

    /// Starts a business cycle with a show that pays its income, doubled for a video. False when it is too early.
    bool OpenZoo(bool adOpen);
    /// Rebuilds the crowd for the present point of the cycle.
    void InitOrAdjustBusiness();

    // The camera. A newer move of the same kind ends an older one, whose callback then does not run.

    /// Glides to `offsetDistance` beyond that point.
    void TweenCameraFocus(Vec3 pos, float offsetDistance, Callback<> callback = {}, bool lockOperate = false,
                          Callback<> onSuperseded = {});
    void TweenerCameraDistance(float endValue, float duration, float delay = 0, Callback<> callback = {},
                               bool lockOperate = false);
    /// A locked glide for a step that must not be lost: `step` runs on arrival, or when a newer move ends the glide.
    void FocusThen(Vec3 pos, const Callback<>& step);
    void PlayFirstCameraAnimation() { _rig.PlayFirstAnimation(); }

    // Buildings. Each pointer may be null.

    /// The record's one model, made if need be. Unless `isSceneInit`, a new one moves off cells that are taken.
    MBuildingModel* CreateBuildingModel(const std::shared_ptr<MBuildingData>& data, bool isSceneInit = false);
    /// The first of that key.
    MBuildingModel* GetBuildingModel(int key) const;
    MBuildingModel* GetBuildingModel(const MBuildingData& data) const;
    /// In order of creation.
    const std::vector<std::shared_ptr<MBuildingModel>>& buildingModels() const { return _buildingModels; }
    MBuildingModel* doorBuildingModel() const;
    MBuildingModel* spraypondMoodel() const;
    /// Selected, or in edit.
    MBuildingModel* activeBuilding() const { return _activeBuilding.get(); }
    bool isEditingBuilding() const;

    MBuildingEditTools& editTool() const { return *_editTool; }

    // The hints of what can be bought or upgraded. They come once the park has taken touches for that many seconds.
    void CreateBuildingPreview(float time = 1);
    void DestroyBuildingPreview();

    void DeleteBuildingModel(const MBuildingData& data);
    /// Ends the selection or edit. An unplaced building loses its model, and a provisional one its record too.
    void UnActiveBuildingModel();
    /// Brings the camera to the building and upgrades it. One of the callbacks runs: when that is shown, or refused.
    void UpgradeBuilding(MBuildingModel& bdModel, bool isLockOperate, Callback<MBuildingModel&> UpGradeCallback,
                         Callback<> UpdateFailCallback = {});
    /// Where the key's first model stands, or else its preview.
    std::optional<Vec3> Try2GetBuildingPosition(int rowkey) const;
    bool CheckBuildingBuildAble(const BuildingRowData& row, int level) const;

    // Areas.

    MArea* GetArea(int areaID) const { return _key2AreaDict.ValueOr(areaID).get(); }
    /// The open area whose floor lies under it; null, with an error, when there is no floor.
    MArea* GetBuildingArea(Vec3 position) const;
    MArea* GetBuildingArea(const MBuildingModel& building) const;
    /// Shows the opening of the first locked area that the shown level has earned, if there is one.
    void OpenEarnedArea();

    void DoStart() override;
    void DoUpdate() override;
    void DoDestroy() override;

private:
    /// The camera looks this far beyond the gate, which would otherwise leave half the picture to the road.
    static constexpr float kGateFocusOffset = 5;

    // In m_bussiness_scene.cpp.
    void OnPanelStateChange(EPanelState state);
    void ShowOpening(bool adOpen);
    void PayOpening();
    void PlayFirstOpenStory();

    // In m_bussiness_scene_touch.cpp.
    void HandleTouch();
    bool BeginGesture();
    void OnTapScene(Vec2 point);
    void Drag();

    // In m_bussiness_scene_buildings.cpp.
    void Listen(MBuildingModel& model);
    void OnBuildingModelSelect(MBuildingModel& model);
    void OnBuildingModeEdit(MBuildingModel& model, bool entered);
    void HighlightActiveBuilding();
    void OnBuildingDataSet(MBuildingModel& model);
    void OnBuildingUISet(MBuildingModel& model);
    void OnBuildingDataUpgrade(MBuildingModel& model);
    void OnBuildingUIUpgrade(MBuildingModel& model);
    void ClearBuildingSelection();
    void OnItemChange(EItem item, int crt);
    void GrantBuilding(const BuildingRowData& row);

    // In m_bussiness_scene_areas.cpp.
    void CreateAreas();
    void OnAreaUIOpen();
    void OnAreaTap(MArea& area);
    void ClearAreaSelection();

    std::shared_ptr<MBussinessSceneLoader> _businessSceneLoader;
    std::shared_ptr<MSceneData> _sceneData;
    std::shared_ptr<SpriteAtlas> _scene_element_atlas;
    std::shared_ptr<MZooPopulation> _population;
    ZooCamera _rig;
    bool _inMahjong = false;

    OrderedMap<int, std::shared_ptr<MArea>> _key2AreaDict;
    std::shared_ptr<MArea> _activeArea;
    Tween _autoCancelActiveAreaTween;

    std::vector<std::shared_ptr<MBuildingModel>> _buildingModels;
    std::shared_ptr<MBuildingModel> _activeBuilding;
    Ref<MBuildingModel> _inUpGreadeOrSetBuilding;  ///< Committed, and still being shown.
    std::shared_ptr<MBuildingEditTools> _editTool;
    std::shared_ptr<MBuildingPreViewMgr> mBuildingPreViewMgr;

    bool _isMoveTouchDown = false;  ///< A finger that came down on the park is still there.
    Vec2 _originTouchDownPos{0};
    Vec2 _preTouchPos{0};
    int _preTouchCount = 0;
};

}  // namespace Menagerie

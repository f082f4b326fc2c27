#pragma once

#include "framework/assets/objects/v_async_game_object.h"
#include "game/zoo/buildings/m_building_data.h"
#include "game/zoo/scene/held_assets.h"
#include "platform/anim/tween.h"

namespace Menagerie {

class MBussinessScene;

/// The scene object of one building record, made by `MBussinessScene::CreateBuildingModel`. It shows the model of the
/// building's level, turns taps into selection and long presses into editing, and plays the show that stands between
/// the two halves of a purchase, placement or upgrade. Each callback of those runs once that show is over.
class MBuildingModel : public VAsyncGameObject {
public:
    using Done = Callback<MBuildingModel&>;

    static constexpr int kUntested = -1;

    MBuildingModel(MBussinessScene& scene, std::shared_ptr<MBuildingData> data, bool isSceneCreate);

    Event<MBuildingModel&, float> onPressing;
    Event<MBuildingModel&> onSelect;
    Event<MBuildingModel&, bool> onEdit;
    Event<MBuildingModel&> onDataSet;
    Event<MBuildingModel&> onUISet;
    Event<MBuildingModel&> onDataUpgrade;
    Event<MBuildingModel&> onUIUpgrade;

    MBussinessScene& scene() const { return *_scene; }
    /// Still good once the model is destroyed.
    const std::shared_ptr<MBuildingData>& data() const { return _data; }
    const BuildingRowData& row() const { return *_data->row(); }
    int key() const { return _data->key(); }
    Vec3 position() const { return gameobject()->position(); }
    /// Where it will stand once it has stopped sliding and hopping.
    Vec3 restingPosition() const;
    /// Where the park's camera shows it.
    Vec2 screenPoint() const;

    /// Shows nothing yet: the purchase is shown with the `Set` that follows.
    bool Buy(Done callBack = {});
    /// False unless the last placement test found it free, and for a building that stands already.
    bool Set(Done callBack = {});
    bool Upgrade(Done callBack = {});
    /// Writes its resting position into the record.
    void SavePos() { _data->SavePos(restingPosition()); }

    bool inSelect() const;
    void Select(bool isSelect);
    bool inEditing() const;
    /// Leaving the edit returns it to its saved position.
    void Edit(bool editor);
    /// The blocked cells of the last placement test, one bit each: 0 when it is free, `kUntested` before any.
    int editFlag() const { return _editFlag; }
    /// For the edit state, after each test.
    void UpDatePlaceInfo(Vec3 targetPos, int flag);
    /// Whether the UI keeps the pointer from this building.
    bool IsTouchOrMouseOnUI() const;

    void DoUpdate() override;
    void DoDestroy() override;

protected:
    void OnCreate() override;
    /// A tap that the scene allows.
    virtual void OnTap();
    /// Empty until that level has been shown.
    Ref<Node> ModelOf(int level) const { return _levelModels.ValueOr(level).node; }

private:
    /// The instance of one level's template, with the collider that the template gave it.
    struct LevelModel {
        Ref<Node> node;
        Vec3 colliderCenter{0};
        Vec3 colliderSize{0};

        void SetColliderTall(bool isTall) const;
    };

    std::shared_ptr<VGameObjectMachine> CreateMachine() override;

    void MoveOffTakenCells();
    void RequestLevelModel();
    void OnGetModel(const Ref<Node>& instance, int level);
    bool hasSomethingToShow() const;
    void PlayShow(int level);
    void EndShow();
    void CheckRequestGetExpEffect();
    void CompleteUIInterface();
    void ZoomToShow();

    bool AcceptsTouch() const;
    bool CanBeLifted() const;
    void OnPress();
    void OnPressing(float progress);
    void OnLongPress();
    void DrawPostEffect(bool needDraw);
    void SlideTo(Vec3 target);
    void PlayClickTween();
    void PlayFallDownTween();

    Ref<MBussinessScene> _scene;
    std::shared_ptr<MBuildingData> _data;
    bool _isSceneCreate;

    OrderedMap<int, LevelModel> _levelModels;
    HeldAssets _assets;
    Ref<Animator> _currentAnimator;  ///< Playing a show.
    Done _buyCallBack;
    Done _upgradeCallBack;
    Done _setCallBack;

    Tween _editorTweener;
    Tween _clickTween;
    Tween _liftTween;
    Vec3 _preTargetPos{0};
    int _editFlag = kUntested;
};

}  // namespace Menagerie

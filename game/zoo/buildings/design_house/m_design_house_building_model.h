#pragma once

#include "game/zoo/buildings/m_building_model.h"

namespace Menagerie {

/// The design house in the park. Its machine runs while a slot is taken, and fireworks rise while a building waits.
class MDesignHouseBuildingModel final : public MBuildingModel {
public:
    using MBuildingModel::MBuildingModel;

    void DoUpdate() override;

private:
    void OnCreate() override;
    void OnTap() override;

    void UpdateStateImmediately();
    /// The child "Models" of the finished house; empty while it is a building site.
    Ref<Node> studio() const;
    void ChangeAniamtorState(bool isWorking);
    void ChangeYanhuaEffectState(bool hasResult);

    float _timer = 0;  ///< Seconds since its look was brought up to date.
};

}  // namespace Menagerie

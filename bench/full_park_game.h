#pragma once

#include <optional>

#include "game/zoo/scene/m_bussiness_scene.h"
#include "game/zoo/scene/m_scene_data.h"
#include "tests/support/test_paths.h"
#include "tools/drive/session.h"

namespace Menagerie {

/// The running game with its largest crowd, on the save of a player who has finished.
class FullPark {
public:
    FullPark(EBussessPhase phase, float progress);

    Drive::Session& session() { return *_session; }
    MBussinessScene& zoo() { return *MBussinessScene::Current(); }

    /// Starts the level of that stage, and runs until it can be played.
    void EnterLevel(int stage);
    /// Runs until the launch is complete, and takes the start screen away.
    void FinishLoading();

private:
    void Launch();

    Testing::TempFolder _data;
    std::optional<Drive::Session> _session;
};

}  // namespace Menagerie

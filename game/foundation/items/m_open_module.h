#pragma once

#include "framework/core/v_module.h"
#include "game/foundation/items/e_function.h"
#include "game/foundation/menagerie.h"
#include "platform/core/event.h"

namespace Menagerie {

class MOpenData;

/// Unlocks the features of the Open table as their conditions are met.
class MOpenModule : public VModule {
public:
    /// For each feature that a new game stage unlocks, with true. Those unlocked at launch or by a building are silent.
    Event<EFunction, bool> onFunctionChange2Open;

    bool HasFunction(EFunction feature) const;

    /// Unlocks what waits for that building to reach that level.
    void OnBuildingLevel(int buildingKey, int level);

    void Initialize() override;
    void DoStart() override;

private:
    /// The features that are still locked behind that condition, and whose rows have enough parameters for it.
    static std::vector<std::shared_ptr<MOpenData>> PendingOn(EOpenCondition condition);

    void OnGameStage(int stage, bool announce);
};

}  // namespace Menagerie

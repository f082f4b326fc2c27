#pragma once

#include "framework/core/v_module.h"
#include "game/foundation/menagerie.h"
#include "platform/core/event.h"

namespace Trelix {
class VScene;
}

namespace Menagerie {

class MAchievementData;
class MBuildingModel;

/// The main tasks: a chain of buildings to buy and upgrade. It tells the saved records what has happened; the task
/// panel receives them.
class MAchievementModule final : public VModule {
public:
    using Records = std::vector<std::shared_ptr<MAchievementData>>;

    Event<MAchievementData&> onTrigger;
    Event<MAchievementData&> onComplete;

    /// Triggered and not completed, oldest first.
    const Records& treiggeredList() const { return _triggeredList; }
    /// Completed and not received, oldest first.
    const Records& completeList() const { return _completeList; }

    /// The first of `treiggeredList` that asks for that building, or null.
    const MAchievementData* FindTaskFor(int buildingKey) const;
    bool CheckIfBuildingAssociatedByTask(int buildingKey) const { return FindTaskFor(buildingKey) != nullptr; }

    void Initialize() override;
    void DoStart() override;

private:
    void Follow(const std::shared_ptr<MAchievementData>& record);
    void ListenTo(VScene* scene);
    void CatchUpOnBuildings();
    void CatchUpOnTriggers();

    void OnItemTrigger(const std::shared_ptr<MAchievementData>& record);
    void OnItemComplete(const std::shared_ptr<MAchievementData>& record);
    void OnItemReceive(const std::shared_ptr<MAchievementData>& record);
    void TMSG_PassLevel(int stage);
    void CMSG_CreateBuildingModel(const MBuildingModel& model);
    void CMSG_BuildingModelUpGrade(const MBuildingModel& model);

    Records _records;  ///< In the order of the table.
    Records _triggeredList;
    Records _completeList;
};

}  // namespace Menagerie

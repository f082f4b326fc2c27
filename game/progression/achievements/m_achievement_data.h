#pragma once

#include "framework/tables/progression_tables.h"
#include "framework/tables/v_data.h"
#include "game/foundation/items/e_item.h"
#include "game/foundation/menagerie.h"
#include "platform/core/event.h"

namespace Menagerie {

enum class EAchievementTrigger {
    PassLevel,           ///< Its argument is a game stage.
    AchievementReceive,  ///< Its argument is another achievement.
};

enum class EAchievementComplete { CreateBuilding, BuildingUpgrade };

/// One trigger entry of a row.
struct AchievementTrigger {
    EAchievementTrigger kind;
    int argument;
};

/// One completion entry of a row.
struct AchievementGoal {
    EAchievementComplete kind;
    int buildingKey;
    int level;  ///< 0 for `CreateBuilding`.
};

/// One main task. It only moves forward: triggered, completed, received. Its flags are counted by kind, so a row should
/// have no two entries of one kind.
class MAchievementData : public VData<AchievementRowData> {
public:
    using VData::VData;

    Event<> onTrigger;
    Event<> onComplete;
    Event<> onReceive;

    /// Reads the row's entries, and brings the lists of flags to their length. An entry that lacks arguments is logged,
    /// and can never be met.
    void AdjustToRow();

    const std::vector<AchievementTrigger>& triggers() const { return _triggers; }
    const std::vector<AchievementGoal>& goals() const { return _goals; }
    std::vector<MProductItem> rewards() const;
    bool AsksFor(int buildingKey) const;

    bool triggered() const { return _triggered; }
    bool completed() const { return _completed; }
    bool uiReceived() const { return _uiReveived; }

    // Each sets one more flag of that kind. With `fix`, the state is tested even when all of them were set.
    void TriggerCondition(EAchievementTrigger kind, bool fix = false);
    void CompleteCondition(EAchievementComplete kind, bool fix = false);
    /// Pays the rewards. False unless it is completed and not yet received.
    bool UIReceive();

    void Fields(FieldVisitor& field);

private:
    void TestTrigger();
    void TestComplete();

    std::vector<AchievementTrigger> _triggers;
    std::vector<AchievementGoal> _goals;

    // Never set; stored saves have them.
    bool _dataTriggered = false;
    bool _dataCompleted = false;
    int _uiCompleted = 0;

    bool _uiReveived = false;
    bool _triggered = false;
    std::vector<bool> _triggeredValues;
    bool _completed = false;
    std::vector<bool> _completedValues;
};

struct MMAchievementDataDict : VDataDict<MAchievementData> {};

}  // namespace Menagerie

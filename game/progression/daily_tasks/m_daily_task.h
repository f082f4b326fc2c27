#pragma once

#include <algorithm>
#include <array>
#include <string>
#include <utility>

#include "game/foundation/items/e_item.h"
#include "game/foundation/menagerie.h"

namespace Menagerie {

/// What a daily task counts; the Dailytask table's `goal` names it.
enum class MDailyTaskTypeEnum { item_use, level_win, open_zoo, mahjong_clear, build };

constexpr auto EnumNames(MDailyTaskTypeEnum) {
    return std::array{"item_use", "level_win", "open_zoo", "mahjong_clear", "build"};
}

/// The state of one of today's tasks, with what its row says of it.
struct MDailyTaskData {
    MDailyTaskTypeEnum dailyTaskTypeEnum{};
    int rowKey = 0;
    int daylyTag = 0;
    int CurrentProgress = 0;
    int MaxProgress = 0;
    bool IsGotReward = false;
    int titleDesc = 0;
    std::string iconName;
    int taskParamerter = 0;  ///< For `item_use`, the booster.
    int rewardID = 0;
    int rewardCount = 0;

    MProductItem reward() const { return {static_cast<EItem>(rewardID), rewardCount}; }
    bool isFinished() const { return CurrentProgress >= MaxProgress; }
    /// What share of the goal that much progress is.
    float ShareOf(int progress) const {
        return MaxProgress > 0 ? static_cast<float>(progress) / static_cast<float>(MaxProgress) : 1;
    }
};

/// One of today's tasks. It only moves forward: in progress, finished, rewarded.
class MDailyTask {
public:
    explicit MDailyTask(MDailyTaskData data) : _data(std::move(data)) {}

    const MDailyTaskData& GetTaskEventArgs() const { return _data; }
    int RowKey() const { return _data.rowKey; }
    int TaskParamerter() const { return _data.taskParamerter; }
    bool HasRewardWait2Get() const { return _data.isFinished() && !_data.IsGotReward; }

    /// A parameter of 0 suits every task of the type.
    bool Counts(MDailyTaskTypeEnum type, int parameter) const {
        return type == _data.dailyTaskTypeEnum && (parameter <= 0 || parameter == TaskParamerter());
    }

    /// Up to the goal. False when it was there already.
    bool AddProgress(int amount) {
        if (_data.isFinished()) return false;
        _data.CurrentProgress += std::min(amount, _data.MaxProgress - _data.CurrentProgress);
        return true;
    }

    /// Marks it rewarded. True only the first time.
    bool GotReward() { return !std::exchange(_data.IsGotReward, true); }

private:
    MDailyTaskData _data;
};

}  // namespace Menagerie

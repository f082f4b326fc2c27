#pragma once

#include "framework/ui/v_ui_module.h"
#include "game/foundation/items/m_item_module.h"
#include "game/foundation/m.h"
#include "game/foundation/save/m_archive.h"
#include "game/home/m_home_panel.h"
#include "game/progression/daily_tasks/m_daily_task_module.h"
#include "game/progression/daily_tasks/m_daily_task_save_data.h"
#include "game/progression/task_panel/m_game_task_panel.h"

namespace Menagerie {

// Rows of the Dailytask table.
inline constexpr int kWinTwoLevels = 10001;  ///< Pays 100 dollars.
inline constexpr int kMatchPairs = 20001;    ///< 30 of them; pays a hint.
inline constexpr int kUseTwoHints = 30001;   ///< Pays 120 dollars.
inline constexpr int kUseShuffle = 30002;
inline constexpr int kOpenZoo = 40001;  ///< Pays 50 dollars.
inline constexpr int kBuild = 50001;    ///< Pays 80 dollars.

/// Adds the steps of the task panel to a fixture of the loaded game.
template <class Game>
class TaskTest : public Game {
protected:
    /// Starts the game again at that stage with those tasks for today: row keys, and their progress.
    void RestartWithTasks(int stage, const OrderedMap<int, int>& tasks) {
        this->SetCount(EItem::GAMESTAGE, stage);
        MDailyTaskSaveData& record = M::Archive().DailyTaskSaveData();
        record.CleanAllDayTaskSave(nullptr);
        for (const auto& [key, progress] : tasks) {
            record.AddDailyTaskSave({.rowKey = key, .daylyTag = record.GetDayTag(), .CurrentProgress = progress});
        }
        this->SetUp();
    }

    static int Progress(int key) { return M::DailyTaskModule().TryGetTaskEventArgs(key)->CurrentProgress; }
    static bool TakesInput() { return V::Panel<MGameTaskPanel>()->IsReady2Guide(); }
    static bool IsTaskMarkLit() {
        return V::Panel<MHomePanel>()->gameobject()->FindDeep("achievement_tag")->activeSelf();
    }

    void OpenTasks() {
        MHomePanel::ReturnHome();
        this->Wait("MHomePanel");
        this->Tap("MHomePanel/achievement");
        this->Wait("MGameTaskPanel");
    }

    /// Opens the panel, lets it pay and closes it. Gives the dollars that it paid.
    int Claim() {
        const int before = this->Count(EItem::DOLLAR);
        OpenTasks();
        EXPECT_TRUE(this->RunUntil(&TakesInput));
        this->Tap("MGameTaskPanel/close");
        this->Wait("MHomePanel");
        return this->Count(EItem::DOLLAR) - before;
    }
};

}  // namespace Menagerie

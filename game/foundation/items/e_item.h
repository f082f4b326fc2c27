#pragma once

#include <array>

namespace Menagerie {

/// Everything that is counted in the save; also the keys of the Item table.
enum class EItem {
    GOLD = 10001,
    DOLLAR = 10002,
    HINT_FUN = 10003,
    SHUFFLE_FUN = 10004,
    FIREWORK_FUN = 10005,
    CLEAN_FUN = 10006,
    TICKET = 10007,
    LEVEL = 90000,
    SHOW_LEVEL = 90001,   ///< The player level that the level-up panel has celebrated.
    CURRENT_EXP = 90002,  ///< Experience towards the next level.
    GAMESTAGE = 90003,    ///< The mahjong level to play next, from 1.
};

/// An amount of one item.
struct MProductItem {
    EItem item{};
    int count = 0;

    bool operator==(const MProductItem&) const = default;
};

/// Why an item changed, for the statistics.
enum class EResourcePointKey {
    in_app_purchase,
    level_entry,
    level_success,
    item_buy_inlevel,
    item_use,
    reward_video,
    open_zoo,
    start_resource,
    quest_reward,
    building_cost,
    fb_login,
    seven_days_login,
    workshop_buy,
    workshop_cancel,
    workshop_finish,
    workshop_buyslot,
    daily_rewards,
    daily_task,
};

constexpr auto EnumNames(EResourcePointKey) {
    return std::array{"in_app_purchase",  "level_entry",      "level_success",  "item_buy_inlevel", "item_use",
                      "reward_video",     "open_zoo",         "start_resource", "quest_reward",     "building_cost",
                      "fb_login",         "seven_days_login", "workshop_buy",   "workshop_cancel",  "workshop_finish",
                      "workshop_buyslot", "daily_rewards",    "daily_task"};
}

}  // namespace Menagerie

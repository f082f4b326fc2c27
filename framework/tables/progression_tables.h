/*
 * Describes tutorial steps, tasks and recurring rewards as rows that only hold data: no method
 * here tests a condition or grants a reward. A row starts with zeros and empty containers and is
 * then filled through Fields. Nothing here compares the length of one list with another or checks
 * that an id exists, so code that combines columns has to do so itself.
 */
#pragma once

#include "framework/tables/v_row_data.h"
#include "framework/tables/v_sheet_data.h"

namespace Trelix {

/// One step of the tutorial.
struct GuideRowData : VRowData {
    static constexpr std::string_view kTable = "Guide";

    int EPanelIndex = 0;
    int priority = 0;
    int nextID = 0;
    int contactID = 0;
    // The cell parser drops empty pieces, so with a comma as separator 4,,6 becomes {4, 6} and the
    // 6 moves to index 1. Where positions in two lists are meant to correspond, a gap has to be
    // filled with an explicit 0.
    std::vector<int> triggerConditions;
    std::vector<int> triggerParams;
    int completeCondition = 0;
    int archiveCondition = 0;
    // One string: separators in the cell stay in the text, unlike in targetParams, where a,b is
    // cut into two strings.
    std::string archiveParam;
    int mask = 0;
    int targetType = 0;
    std::vector<std::string> targetParams;
    int side = 0;
    // A cell with a single number sets x alone: 5 becomes (5, 0), because missing components take
    // the fallback 0.
    glm::vec2 personOffset{};
    glm::vec2 textOffset{};
    // The default is 0, not 1, so a sheet has to state the scale even for text of normal size.
    float textScale = 0;
    std::vector<int> content;
    float angle = 0;
    glm::vec2 angleOffset{};
    int hopperID = 0;

    // The strings are the link to the baked data. A member can be renamed freely, but changing its
    // string breaks the match with sheets baked under the old name.
    void Fields(auto& field) {
        VRowData::Fields(field);
        field("EPanelIndex", EPanelIndex);
        field("priority", priority);
        field("nextID", nextID);
        field("contactID", contactID);
        field("triggerConditions", triggerConditions);
        field("triggerParams", triggerParams);
        field("completeCondition", completeCondition);
        field("archiveCondition", archiveCondition);
        field("archiveParam", archiveParam);
        field("mask", mask);
        field("targetType", targetType);
        field("targetParams", targetParams);
        field("side", side);
        field("personOffset", personOffset);
        field("textOffset", textOffset);
        field("textScale", textScale);
        field("content", content);
        field("angle", angle);
        field("angleOffset", angleOffset);
        field("hopperID", hopperID);
    }
};
using GuideSheetData = VSheet<GuideRowData>;

/// One main task.
struct AchievementRowData : VRowData {
    static constexpr std::string_view kTable = "Achievement";

    int des = 0;
    std::string icon;
    std::string buildingicon;
    std::vector<int> triggeries;
    std::vector<int> triggerArgs;
    std::vector<int> completes;
    // Inner lists may differ in length: with ; and , as separators 10,20,30;5 gives one of three
    // elements and one of a single element, so bound each by its own size.
    std::vector<BaseIntList> completeArgs;
    std::vector<BaseIntList> rewards;
    float buildscale = 0;
    float Yoffset = 0;

    void Fields(auto& field) {
        VRowData::Fields(field);
        field("des", des);
        field("icon", icon);
        field("buildingicon", buildingicon);
        field("triggeries", triggeries);
        field("triggerArgs", triggerArgs);
        field("completes", completes);
        field("completeArgs", completeArgs);
        field("rewards", rewards);
        field("buildscale", buildscale);
        field("Yoffset", Yoffset);
    }
};
using AchievementSheetData = VSheet<AchievementRowData>;

/// One daily task.
struct DailytaskRowData : VRowData {
    static constexpr std::string_view kTable = "Dailytask";

    std::string goal;
    // The type does not fix the number of elements, so code that takes a first and a last entry
    // has to check the size.
    std::vector<int> level_interval;
    int must_appear = 0;
    int parameter = 0;
    int request = 0;
    int rate = 0;
    std::string icon;
    int description = 0;
    std::vector<int> reward;

    void Fields(auto& field) {
        VRowData::Fields(field);
        field("goal", goal);
        field("level_interval", level_interval);
        field("must_appear", must_appear);
        field("parameter", parameter);
        field("request", request);
        field("rate", rate);
        field("icon", icon);
        field("description", description);
        field("reward", reward);
    }
};
using DailytaskSheetData = VSheet<DailytaskRowData>;

/// The daily reward for a range of game stages.
struct Daily_rewardRowData : VRowData {
    // The underscore is part of the name: SheetFormat::AssetTypeOf turns it into
    // Daily_rewardSheetData, the type that Encode writes on the asset.
    static constexpr std::string_view kTable = "Daily_reward";

    std::vector<int> level_progress;
    int limit = 0;
    int dollar = 0;
    int FindCount = 0;
    int ReAssignCount = 0;
    int FireCount = 0;
    int CleanCount = 0;
    int TicketCount = 0;

    void Fields(auto& field) {
        VRowData::Fields(field);
        field("level_progress", level_progress);
        field("limit", limit);
        field("dollar", dollar);
        field("FindCount", FindCount);
        field("ReAssignCount", ReAssignCount);
        field("FireCount", FireCount);
        field("CleanCount", CleanCount);
        field("TicketCount", TicketCount);
    }
};
using Daily_rewardSheetData = VSheet<Daily_rewardRowData>;

/// The reward for one day of the login week.
struct Seven_days_loginRowData : VRowData {
    static constexpr std::string_view kTable = "Seven_days_login";

    int days = 0;
    int type = 0;
    std::vector<int> rewards;

    void Fields(auto& field) {
        VRowData::Fields(field);
        field("days", days);
        field("type", type);
        field("rewards", rewards);
    }
};
using Seven_days_loginSheetData = VSheet<Seven_days_loginRowData>;

/// The reward for a first social login.
struct FbloginRowData : VRowData {
    static constexpr std::string_view kTable = "Fblogin";

    // Even a single reward is nested: with , as the second separator 3,50 gives one inner list {3,
    // 50}, not two entries.
    std::vector<BaseIntList> reward;

    void Fields(auto& field) {
        VRowData::Fields(field);
        field("reward", reward);
    }
};
using FbloginSheetData = VSheet<FbloginRowData>;

}  // namespace Trelix

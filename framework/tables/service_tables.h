/*
 * Holds the data rows for rewarded videos, interstitials, funnel steps and player segments. A
 * segment refers to other data by value only, with text for sheet names and ints for keys; no
 * reference is resolved here. Code that uses a row therefore looks up the target itself and
 * handles its absence, for which Tables::FindSheet takes a sheet name and Tables::KnownRows tests
 * a key.
 */
#pragma once

#include "framework/tables/v_row_data.h"
#include "framework/tables/v_sheet_data.h"

namespace Trelix {

/// The limits and reward of one rewarded-video placement. Comes in several sheets, chosen by player segment.
struct IncentiveRowData : VRowData {
    static constexpr std::string_view kTable = "Incentive";

    int probability = 0;
    int itemID = 0;
    int itemCount = 0;
    int dailyMax = 0;
    int score = 0;

    // The sheets of this table share this one list of columns; what sets them apart is the sheet
    // name, by which Tables::FindSheet chooses.
    void Fields(auto& field) {
        VRowData::Fields(field);
        field("probability", probability);
        field("itemID", itemID);
        field("itemCount", itemCount);
        field("dailyMax", dailyMax);
        field("score", score);
    }
};
using IncentiveSheetData = VSheet<IncentiveRowData>;

/// One rule for the interval between interstitials.
struct Insert_screenRowData : VRowData {
    static constexpr std::string_view kTable = "Insert_screen";

    // Each outer element is a list of its own, wrapped in BaseIntList because the cell parser
    // recognizes nesting by the wrapper's list member.
    std::vector<BaseIntList> param;
    std::string analyticsName;

    void Fields(auto& field) {
        VRowData::Fields(field);
        field("param", param);
        field("analyticsName", analyticsName);
    }
};
using Insert_screenSheetData = VSheet<Insert_screenRowData>;

/// One step of the statistics funnel.
struct HopperRowData : VRowData {
    static constexpr std::string_view kTable = "Hopper";

    std::string hopper_param;
    int hopper_index = 0;

    void Fields(auto& field) {
        VRowData::Fields(field);
        field("hopper_param", hopper_param);
        field("hopper_index", hopper_index);
    }
};
using HopperSheetData = VSheet<HopperRowData>;

/// One player segment.
struct Segment_configRowData : VRowData {
    static constexpr std::string_view kTable = "Segment_config";

    std::string segment_name;
    int priority = 0;
    // Five separate columns rather than one nested list, so a blank cell leaves its own list empty
    // and does not shift the others. A sixth needs a member and a line in Fields.
    std::vector<int> attribute_1;
    std::vector<int> attribute_2;
    std::vector<int> attribute_3;
    std::vector<int> attribute_4;
    std::vector<int> attribute_5;
    // When passed to Tables::FindSheet, this has to equal the sheet's name exactly; an empty value
    // selects the first sheet still loaded.
    std::string incentive_sheet;
    int interstitial_key = 0;
    // A list, where interstitial_key is one int; a lone number in the cell still gives a list of
    // one element.
    std::vector<int> sales_segment_key;
    std::string level_sheet;
    std::vector<int> daily_rewards_key;

    void Fields(auto& field) {
        VRowData::Fields(field);
        field("segment_name", segment_name);
        field("priority", priority);
        field("attribute_1", attribute_1);
        field("attribute_2", attribute_2);
        field("attribute_3", attribute_3);
        field("attribute_4", attribute_4);
        field("attribute_5", attribute_5);
        field("incentive_sheet", incentive_sheet);
        field("interstitial_key", interstitial_key);
        field("sales_segment_key", sales_segment_key);
        field("level_sheet", level_sheet);
        field("daily_rewards_key", daily_rewards_key);
    }
};
using Segment_configSheetData = VSheet<Segment_configRowData>;

/// One condition that segments are built from.
struct Segment_dimensionsRowData : VRowData {
    static constexpr std::string_view kTable = "Segment_dimensions";

    std::string AnalyticsType;
    std::string attribute_name;
    int condition = 0;
    // Pieces are not trimmed: cut at commas, the cell a, b gives a second string that begins with
    // a space, which then fails an exact comparison.
    std::vector<std::string> parameter;

    void Fields(auto& field) {
        VRowData::Fields(field);
        field("AnalyticsType", AnalyticsType);
        field("attribute_name", attribute_name);
        field("condition", condition);
        field("parameter", parameter);
    }
};
using Segment_dimensionsSheetData = VSheet<Segment_dimensionsRowData>;

}  // namespace Trelix

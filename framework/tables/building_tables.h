/*
 * Declares the rows of three game tables as structs of typed columns, so that baked sheets can be
 * read into C++ objects. Each Fields hands a visitor the column names with references to the
 * members, base columns first, and the same list serves a visitor that fills the members or one
 * that only looks at them. SheetFormat builds the asset type from kTable, and the alias after each
 * struct binds the row to VSheet.
 */
#pragma once

#include "framework/tables/v_row_data.h"
#include "framework/tables/v_sheet_data.h"

namespace Trelix {

/// One kind of building with its levels.
struct BuildingRowData : VRowData {
    static constexpr std::string_view kTable = "Building";

    int type = 0;
    int name = 0;
    int scenID = 0;
    // The braces matter: a glm vector without an initializer may hold garbage, while {} makes it
    // zero.
    glm::vec3 defPos{};
    glm::vec2 size{};
    std::string resDir;
    std::vector<std::string> modelFiles;
    std::vector<std::string> showFiles;
    std::vector<std::string> hideFiles;
    int upGradeCount = 0;
    std::vector<int> levelCtls;
    int area = 0;
    int count = 0;
    bool takeBackAble = false;
    bool moveAble = false;
    bool showWithoutStock = false;
    std::vector<std::string> icons;
    // With ; and , as separators the cell 1,2;3 becomes two lists, {1, 2} and {3}.
    std::vector<BaseIntList> itemInfo;
    std::vector<int> incomings;

    // A member template cannot be virtual, so this hides the base version and has to call it by
    // name; without that call the base columns would be skipped.
    void Fields(auto& field) {
        VRowData::Fields(field);
        field("type", type);
        field("name", name);
        field("scenID", scenID);
        field("defPos", defPos);
        field("size", size);
        field("resDir", resDir);
        field("modelFiles", modelFiles);
        field("showFiles", showFiles);
        field("hideFiles", hideFiles);
        field("upGradeCount", upGradeCount);
        field("levelCtls", levelCtls);
        field("area", area);
        field("count", count);
        field("takeBackAble", takeBackAble);
        field("moveAble", moveAble);
        field("showWithoutStock", showWithoutStock);
        field("icons", icons);
        field("itemInfo", itemInfo);
        field("incomings", incomings);
    }
};
using BuildingSheetData = VSheet<BuildingRowData>;

/// One blueprint of the design house.
struct WorkshopRowData : VRowData {
    static constexpr std::string_view kTable = "Workshop";

    int bpType = 0;
    int unlockLevel = 0;
    int cost = 0;
    int time = 0;
    int building = 0;
    std::string shadowicon;

    void Fields(auto& field) {
        VRowData::Fields(field);
        field("bpType", bpType);
        field("unlockLevel", unlockLevel);
        field("cost", cost);
        field("time", time);
        field("building", building);
        field("shadowicon", shadowicon);
    }
};
using WorkshopSheetData = VSheet<WorkshopRowData>;

/// One research slot of the design house.
struct Design_slotsRowData : VRowData {
    static constexpr std::string_view kTable = "Design_slots";

    int slot = 0;
    std::vector<int> unlock;

    void Fields(auto& field) {
        VRowData::Fields(field);
        field("slot", slot);
        field("unlock", unlock);
    }
};
using Design_slotsSheetData = VSheet<Design_slotsRowData>;

}  // namespace Trelix

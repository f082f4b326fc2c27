#pragma once

#include "framework/tables/v_row_data.h"
#include "framework/tables/v_sheet_data.h"

namespace Trelix {

/// One game scene.
struct SceneRowData : VRowData {
    static constexpr std::string_view kTable = "Scene";

    std::string bundlePath;

    void Fields(auto& field) {
        VRowData::Fields(field);
        field("bundlePath", bundlePath);
    }
};
using SceneSheetData = VSheet<SceneRowData>;

/// One area of the park.
struct AreaRowData : VRowData {
    static constexpr std::string_view kTable = "Area";

    std::string lockModel;
    std::string hideTimeLine;
    std::string openModel;
    std::string showTimeLine;
    std::string sceneNode;
    int sceneID = 0;
    int openLevel = 0;
    int volume = 0;
    int navAreaID = 0;
    std::string targetPicName;
    int targetUVID = 0;
    int name = 0;
    std::string icon;
    std::string entergameBG;

    void Fields(auto& field) {
        VRowData::Fields(field);
        field("lockModel", lockModel);
        field("hideTimeLine", hideTimeLine);
        field("openModel", openModel);
        field("showTimeLine", showTimeLine);
        field("sceneNode", sceneNode);
        field("sceneID", sceneID);
        field("openLevel", openLevel);
        field("volume", volume);
        field("navAreaID", navAreaID);
        field("targetPicName", targetPicName);
        field("targetUVID", targetUVID);
        field("name", name);
        field("icon", icon);
        field("entergameBG", entergameBG);
    }
};
using AreaSheetData = VSheet<AreaRowData>;

/// One phase of the business cycle.
struct BusinessRowData : VRowData {
    static constexpr std::string_view kTable = "Business";

    float seconds = 0;
    glm::vec2 waiting{};
    glm::vec2 touring{};
    glm::vec2 chatInterval{};

    void Fields(auto& field) {
        VRowData::Fields(field);
        field("seconds", seconds);
        field("waiting", waiting);
        field("touring", touring);
        field("chatInterval", chatInterval);
    }
};
using BusinessSheetData = VSheet<BusinessRowData>;

/// A model that moves on the navigation mesh.
struct NavableRowData : VRowData {
    static constexpr std::string_view kTable = "Navable";

    std::string modelPath;
    glm::vec2 speedRange{};
    glm::vec2 angularSpeedRange{};
    glm::vec2 accRange{};

    void Fields(auto& field) {
        VRowData::Fields(field);
        field("modelPath", modelPath);
        field("speedRange", speedRange);
        field("angularSpeedRange", angularSpeedRange);
        field("accRange", accRange);
    }
};
using NavableSheetData = VSheet<NavableRowData>;

/// One kind of car or bus.
struct CarRowData : NavableRowData {
    static constexpr std::string_view kTable = "Car";

    glm::vec2 volume{};

    void Fields(auto& field) {
        NavableRowData::Fields(field);
        field("volume", volume);
    }
};
using CarSheetData = VSheet<CarRowData>;

/// One kind of visitor.
struct TouristRowData : NavableRowData {
    static constexpr std::string_view kTable = "Tourist";

    std::vector<glm::vec2> likeBuildings;
    std::vector<float> actionChance;
    std::vector<float> expressionChance;

    void Fields(auto& field) {
        NavableRowData::Fields(field);
        field("likeBuildings", likeBuildings);
        field("actionChance", actionChance);
        field("expressionChance", expressionChance);
    }
};
using TouristSheetData = VSheet<TouristRowData>;

/// One thing that a visitor may say.
struct ChatContentRowData : VRowData {
    static constexpr std::string_view kTable = "ChatContent";

    int condition = 0;
    std::vector<int> args;
    std::vector<int> phases;
    std::string icon;
    int content = 0;
    float duration = 0;

    void Fields(auto& field) {
        VRowData::Fields(field);
        field("condition", condition);
        field("args", args);
        field("phases", phases);
        field("icon", icon);
        field("content", content);
        field("duration", duration);
    }
};
using ChatContentSheetData = VSheet<ChatContentRowData>;

}  // namespace Trelix

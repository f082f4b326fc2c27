/*
 * Matches a node's children by name against the device's quality level when the component awakes,
 * leaving one name active.
 */
#include "framework/assets/v_quality_finder.h"

#include <array>

#include "platform/core/log.h"
#include "platform/host/application.h"
#include "platform/scene/node.h"

namespace Trelix {
namespace {

const ComponentType<VQualityFinder> kQualityFinderType("VQualityFinder");

constexpr std::array<std::string_view, Application::kQualityLevelCount> kLevelNames{"Low", "Medium", "High", "Ultra"};

/// The name of the best level for which there is a child; empty when there is none.
std::string_view ChooseLevel(const Node& group) {
    const int current = Application::qualityLevel();
    // At level 2 with children Low and Ultra, this loop tries 2, 1 and 0 and returns Low, so Ultra
    // at 3 is not tried.
    for (int level = current; level >= 0; --level) {
        if (group.Find(kLevelNames[level])) return kLevelNames[level];
    }
    for (int level = current + 1; level < Application::kQualityLevelCount; ++level) {
        if (group.Find(kLevelNames[level])) return kLevelNames[level];
    }
    return {};
}

}  // namespace

void VQualityFinder::OnAwake() {
    if (node().childCount() < 2) return;

    const std::string_view chosen = ChooseLevel(node());
    // A copy is walked so that the loop stays valid if switching a child changes the node's
    // children. With nothing chosen, all of them are hidden.
    for (Node* child : std::vector<Node*>(node().children()))
        child->SetActive(!chosen.empty() && child->name() == chosen);
    if (chosen.empty()) Log::Warning("MQualityGroup 没有找到合适的显示对象 {}", node().path());
}

}  // namespace Trelix

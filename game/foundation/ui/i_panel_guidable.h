#pragma once

#include <optional>

#include "game/foundation/menagerie.h"
#include "platform/scene/node.h"

namespace Menagerie {

class MGuideData;

/// How the Guide table names a panel.
enum class EPanelIndex {
    None = 0,
    MHomePanel = 1,
    MSceneToolsPanel = 2,
    MBuildingPanel = 3,
    MOpenZooPanel = 4,
    MGamingPanel = 5,
    MDeadPanel = 6,
    MVictoryPanel = 7,
    MEnterGamePanel = 8,
    MGameTaskPanel = 9,
    MSceneAndEmptyPanel = 998,
    MFirstOpenState = 999,
};

/// An element that the guide points at.
struct MGuideUITargetArgs {
    Ref<Node> gameObject;
    Vec2 scaleOfPanel{1};  ///< Its scale relative to its panel's root.
};

/// What the guide asks of a panel on which it shows a step. `MGuidedPanel` gives the usual answers.
class IPanelGuidable {
public:
    virtual EPanelIndex GetEPanelIndex() const = 0;
    bool CheckEPanelIndex(EPanelIndex index) const { return index == GetEPanelIndex(); }
    /// Whether the panel has settled enough for a step. Asked every frame while one waits.
    virtual bool IsReady2Guide() const = 0;
    /// By a path of child names below the panel's root.
    virtual std::optional<MGuideUITargetArgs> FindGuideTarget(std::string_view name) const = 0;
    /// A copy to show above the guide's shade; empty for no object.
    virtual Ref<Node> CopyGuideTarget(const Ref<Node>& go) const = 0;
    /// Where the node is on the canvas, from its middle.
    virtual Vec2 GetViewPortPoint(const Node& tf) const = 0;
    /// A step on this panel starts, or else ends.
    virtual void EnterGuidingState(const MGuideData& /*guideData*/, bool /*state*/) {}

protected:
    ~IPanelGuidable() = default;
};

}  // namespace Menagerie

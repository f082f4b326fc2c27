#pragma once

#include <optional>

#include "platform/anim/clip.h"
#include "platform/core/asset.h"

namespace Platform {

/// Named clips and the ways between them; the asset type "AnimatorController". It binds to a tree by child path, so one
/// controller serves every model with those parts.
class AnimatorController : public Asset {
public:
    struct State {
        std::string name;
        Clip clip;
        std::optional<int> next;  ///< The state that follows when the clip has ended.
    };

    /// From a description that is not an asset of its own. Throws `JsonError`.
    static std::shared_ptr<AnimatorController> FromDescription(const Json& description);

    void Load(const AssetData& data, const FieldContext& context) override;

    const std::vector<State>& states() const { return _states; }
    int defaultState() const { return _defaultState; }
    std::optional<int> FindState(std::string_view name) const;
    std::optional<int> FindTriggeredState(std::string_view trigger) const;

private:
    void Read(const Json& description);
    void ReadState(State& state, const Json& description) const;
    int RequireState(std::string_view name) const;

    std::vector<State> _states;
    std::vector<std::pair<std::string, int>> _triggers;
    int _defaultState = 0;
};

}  // namespace Platform

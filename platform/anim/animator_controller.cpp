/*
 * Turns a JSON description into states that refer to each other by index. Names of following,
 * triggered and default states are resolved while reading, so a wrong one throws JsonError then
 * and not in the middle of play. Read appends to the lists without clearing them, so it expects a
 * fresh controller.
 */
#include "platform/anim/animator_controller.h"

#include <fmt/core.h>

namespace Platform {

const AssetType<AnimatorController> kAnimatorControllerType("AnimatorController");

std::shared_ptr<AnimatorController> AnimatorController::FromDescription(const Json& description) {
    const auto controller = std::make_shared<AnimatorController>();
    controller->Read(description);
    return controller;
}

void AnimatorController::Load(const AssetData& data, const FieldContext&) {
    Read(data.description);
}

// The index is the place in `_states`, which does not change after reading, so animators can hold
// on to it.
std::optional<int> AnimatorController::FindState(std::string_view name) const {
    const auto found = std::ranges::find(_states, name, &State::name);
    if (found == _states.end()) return std::nullopt;
    return static_cast<int>(found - _states.begin());
}

std::optional<int> AnimatorController::FindTriggeredState(std::string_view trigger) const {
    for (const auto& [name, state] : _triggers) {
        if (name == trigger) return state;
    }
    return std::nullopt;
}

void AnimatorController::Read(const Json& description) {
    OrderedMap<std::string, Json> states;
    OrderedMap<std::string, std::string> triggers;
    std::string defaultState;
    FieldVisitor field = FieldVisitor::Reading(description, {.strict = true});
    field("states", states);
    field("triggers", triggers);
    field("default", defaultState);
    field.Finish();

    // All names first, since a state may lead to a later one.
    for (const auto& [name, state] : states) _states.push_back({.name = name});
    // The default index is 0 unless the description names another, which is valid only if there is
    // at least one state.
    if (_states.empty()) throw JsonError("a controller needs a state");
    for (State& state : _states) ReadState(state, states[state.name]);
    for (const auto& [trigger, state] : triggers) _triggers.emplace_back(trigger, RequireState(state));
    if (!defaultState.empty()) _defaultState = RequireState(defaultState);
}

// Puts the state's name before any error from within: a missing follower of "walk" reads `state
// "walk": there is no state "run"`.
void AnimatorController::ReadState(State& state, const Json& description) const {
    try {
        std::string next;
        FieldVisitor field = FieldVisitor::Reading(description, {.strict = true});
        state.clip.Read(field);
        field("next", next);
        field.Finish();
        if (!next.empty()) state.next = RequireState(next);
    } catch (const JsonError& error) {
        throw JsonError(fmt::format("state \"{}\": {}", state.name, error.what()));
    }
}

int AnimatorController::RequireState(std::string_view name) const {
    const std::optional<int> state = FindState(name);
    if (!state) throw JsonError(fmt::format("there is no state \"{}\"", name));
    return *state;
}

}  // namespace Platform

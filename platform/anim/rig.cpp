/*
 * Resolves the clip tracks of each state to joints, pairs of object and channel, once in the
 * constructor, so that Pose only follows indices. Enter comes before the first Pose of a new state
 * and puts back the joints that the state does not fully key. A joint records its rest value when
 * it is first moved, and Rest writes that value back.
 */
#include "platform/anim/rig.h"

#include "platform/anim/clip_property.h"
#include "platform/core/log.h"

namespace Platform {

Rig::Rig(std::shared_ptr<const AnimatorController> controller, Node& root) : _controller(std::move(controller)) {
    for (const AnimatorController::State& state : _controller->states()) {
        // Each state gets an entry, even if none of its tracks binds, because Enter and Pose index
        // this list by state number.
        std::vector<BoundTrack>& tracks = _tracksOfState.emplace_back();
        for (const ClipTrack& track : state.clip.tracks) {
            if (const std::optional<std::size_t> joint = Bind(track, root)) tracks.push_back({&track, *joint});
        }
    }
}

std::optional<std::size_t> Rig::Bind(const ClipTrack& track, Node& root) {
    std::string_view path = track.path;
    const bool isOptional = path.ends_with('?');
    if (isOptional) path.remove_suffix(1);

    Ref<Node> node = root.Find(path);
    if (!node) node = root.FindDeep(path);
    for (const ClipChannel* channel : track.property->channels) {
        if (SceneObject* object = node && channel ? channel->find(*node) : nullptr) return JointFor(*object, *channel);
    }
    if (!isOptional) Log::Warning("{} has no \"{}\" whose {} can be keyed", root.path(), path, track.property->name);
    return std::nullopt;
}

// Tracks that key the same channel of the same object must share an index, or a second joint could
// record as its rest value what another clip had written.
std::size_t Rig::JointFor(SceneObject& object, const ClipChannel& channel) {
    for (std::size_t i = 0; i < _joints.size(); ++i) {
        if (_joints[i].object == &object && _joints[i].channel == &channel) return i;
    }
    _joints.push_back({object, &channel});
    return _joints.size() - 1;
}

void Rig::Enter(int state) {
    const std::vector<BoundTrack>& tracks = _tracksOfState[state];
    if (tracks.empty()) return;

    for (std::size_t joint = 0; joint < _joints.size(); ++joint) {
        // A joint keyed only on single axes is still put back: if the last state moved x and this
        // one keys y, x would otherwise stay displaced.
        const auto keysAllOfIt = [&](const BoundTrack& bound) {
            return bound.joint == joint && bound.track->axis == ClipTrack::kAllAxes;
        };
        if (std::ranges::none_of(tracks, keysAllOfIt)) _joints[joint].Rest();
    }
}

void Rig::Pose(int state, float seconds) {
    for (const BoundTrack& bound : _tracksOfState[state]) bound.Apply(_joints[bound.joint], seconds);
}

void Rig::Rest() {
    for (Joint& joint : _joints) joint.Rest();
}

void Rig::BoundTrack::Apply(Joint& target, float seconds) const {
    SceneObject* object = target.object.get();
    if (!object) return;
    if (!std::exchange(target.isMoved, true)) target.value = target.rest = target.channel->read(*object);

    Vec4 keyed = track->ValueAt(seconds);
    // A rest of 2 and a key of 3 give 5 here, or 6 with MultiplyRest; in other modes the key
    // stands alone.
    if (track->property->blend == ClipProperty::Blend::AddToRest) keyed += target.rest;
    if (track->property->blend == ClipProperty::Blend::MultiplyRest) keyed *= target.rest;
    if (track->axis == ClipTrack::kAllAxes) return target.Write(keyed);

    // The other axes are the game's to move. Angles do not read back as they were written, so those are remembered.
    Vec4 whole = track->property->kind == ClipProperty::Kind::Angles ? target.value : target.channel->read(*object);
    whole[track->axis] = keyed[track->axis];
    target.Write(whole);
}

void Rig::Joint::Write(Vec4 newValue) {
    value = newValue;
    if (SceneObject* target = object.get()) channel->write(*target, value);
}

void Rig::Joint::Rest() {
    // A joint that no clip has moved is not written, and a rested one records a fresh rest value
    // at its next move.
    if (std::exchange(isMoved, false)) Write(rest);
}

}  // namespace Platform

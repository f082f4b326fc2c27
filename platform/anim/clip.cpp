/*
 * Reads a clip's tracks from JSON and samples a track at a given time. Clip::Read walks the nodes
 * and their properties, ReadTrack resolves each name to a property and an axis, and ReadKeys
 * stores values of whatever kind as Vec4, so that ValueAt can mix them all alike. An error within
 * a track is thrown again with the property and the path in front.
 */
#include "platform/anim/clip.h"

#include <fmt/core.h>

#include "platform/anim/clip_property.h"
#include "platform/anim/tween.h"
#include "platform/core/fields.h"

namespace Platform {
namespace {

Ease ReadEase(const std::string& name) {
    const std::optional<Ease> ease = EaseNamed(name);
    if (!ease) throw JsonError(fmt::format("unknown ease \"{}\"", name));
    return *ease;
}

Vec4 ReadValue(const Json& json, const ClipTrack& track) {
    const ClipProperty::Kind kind = track.property->kind;
    if (kind == ClipProperty::Kind::Flag) return Vec4(json.AsBool() ? 1 : 0);
    if (kind == ClipProperty::Kind::Color) {
        Color color;
        FromJson(json, color);
        return Tweenable(color);
    }
    // One number fills all components, so a scale of 2 applies to each axis.
    if (json.isNumber() || kind == ClipProperty::Kind::Number || track.axis != ClipTrack::kAllAxes) {
        return Vec4(json.AsFloat());
    }
    if (json.size() != 2 && json.size() != 3) throw JsonError("expected a number or a list of two or three");
    // UI is flat, so its keys may leave z out.
    const float neutral = kind == ClipProperty::Kind::Factors ? 1 : 0;
    // A missing z must change nothing: [2, 3] becomes (2, 3, 1, 0) as a scale and (2, 3, 0, 0) as
    // a position.
    return {json[0].AsFloat(), json[1].AsFloat(), json.size() == 3 ? json[2].AsFloat() : neutral, 0};
}

/// Either a list of [time, value] or [time, value, ease], or one value that holds throughout.
void ReadKeys(const Json& json, Ease clipEase, ClipTrack& track) {
    // The first element decides: [1, 2, 0] is one constant vector, [[0, 1], [0.5, 2]] is two keys.
    if (!json[0].isArray()) {
        track.keys.push_back({.value = ReadValue(json, track)});
        return;
    }
    for (const Json& key : json.AsArray()) {
        if (key.size() != 2 && key.size() != 3) throw JsonError("a key is [time, value] or [time, value, ease]");
        const float time = key[0].AsFloat();
        // Equal times are allowed and make a jump, as ValueAt takes the later of the two from that
        // time on.
        if (time < (track.keys.empty() ? 0 : track.keys.back().time)) throw JsonError("keys must be in order of time");

        Ease ease = key.size() == 3 ? ReadEase(key[2].AsString()) : clipEase;
        // Any value but 0 narrows to true, so a linear way from false to true would switch on
        // right after the earlier key.
        if (track.property->kind == ClipProperty::Kind::Flag) ease = Ease::Step;
        track.keys.push_back({time, ReadValue(key[1], track), ease});
    }
}

/// `name` is a property, with ".x", ".y" or ".z" for one axis of a vector.
ClipTrack ReadTrack(const std::string& path, std::string_view name, const Json& keys, Ease clipEase) {
    ClipTrack track{.path = path};
    if (name.ends_with(".x") || name.ends_with(".y") || name.ends_with(".z")) {
        // The letters are consecutive, so "position.y" gives axis 1 and leaves the name
        // "position".
        track.axis = name.back() - 'x';
        name.remove_suffix(2);
    }
    track.property = ClipProperty::Named(name);
    if (!track.property) throw JsonError("unknown property");

    if (!track.property->hasAxes() && track.axis != ClipTrack::kAllAxes) throw JsonError("this property has no axes");
    ReadKeys(keys, clipEase, track);
    return track;
}

}  // namespace

// Holds the first value before the first key and the last value after the last. With linear keys
// of 0 at 0.5 s and 10 at 1.5 s, 1 s gives 5. The divisor is above 0, because `next` is later than
// `time` and `last` is not.
Vec4 ClipTrack::ValueAt(float time) const {
    const auto next = std::ranges::find_if(keys, [&](const Key& key) { return key.time > time; });
    if (next == keys.begin()) return next->value;
    const Key& last = *std::prev(next);
    if (next == keys.end()) return last.value;
    return glm::mix(last.value, next->value, Eased(next->ease, (time - last.time) / (next->time - last.time)));
}

void Clip::Read(FieldVisitor& field) {
    std::optional<float> givenLength;
    std::string ease = "linear";
    OrderedMap<std::string, Json> nodes;
    field("length", givenLength);
    field("loop", loops);
    field("ease", ease);
    field("tracks", nodes);

    float lastKey = 0;
    for (const auto& [path, properties] : nodes) {
        for (const auto& [name, keys] : properties.AsObject()) {
            try {
                tracks.push_back(ReadTrack(path, name, keys, ReadEase(ease)));
            } catch (const JsonError& error) {
                throw JsonError(fmt::format("\"{}\" of \"{}\": {}", name, path, error.what()));
            }
            lastKey = std::max(lastKey, tracks.back().keys.back().time);
        }
    }
    // Without a given length the latest key of all tracks counts: tracks that end at 0.4 and 0.7
    // give 0.7. If every key is at 0, the length is 1.
    length = givenLength.value_or(lastKey > 0 ? lastKey : 1);
    // The animator divides by the length and takes the remainder by it.
    if (length <= 0) throw JsonError("a clip's length must be above 0");
}

}  // namespace Platform

/*
 * Answers where visitors and vehicles appear, go and vanish, by drawing from nodes and curves
 * placed under one parent for each purpose. Most lookups go through RandomChildPosition, which
 * picks a child node, or RandomPos, which picks a curve and a point on it. Parking spaces are the
 * only thing handed out and taken back: each moves between an idle and a used list.
 */
#include "game/zoo/agents/m_nav_data.h"

#include <algorithm>

#include "game/zoo/agents/bezier_curve.h"
#include "game/zoo/agents/chance.h"
#include "platform/core/log.h"
#include "platform/scene/ref_fields.h"

namespace Menagerie {
namespace {

const ComponentType<MNavData> kNavDataType("MNavData");

// The caller cannot tell this origin from a real place and carries on with it; only the log shows
// the difference.
Vec3 ReportMissing(const Ref<Node>& parent) {
    Log::Error("缺少路径，parent:{}", parent ? parent->name() : "");
    return kZero;
}

Vec3 RandomChildPosition(const Ref<Node>& parent) {
    if (!parent || parent->childCount() == 0) return ReportMissing(parent);
    return Chance::OneOf(parent->children())->position();
}

Vec3 RandomPos(const Ref<Node>& parent, float d = MNavData::kAnywhere) {
    if (!parent) return ReportMissing(parent);
    const std::vector<Ref<BezierCurve>> curves = parent->GetAllInChildren<BezierCurve>();
    if (curves.empty()) return ReportMissing(parent);

    // Each curve is equally likely whatever its length, so a short one gets as many visitors as a
    // long one.
    const Ref<BezierCurve>& curve = Chance::OneOf(curves);
    return curve->GetPointAt(d < 0 ? Random::Value() : d);
}

}  // namespace

Vec3 MNavData::RandomCarBirthPoint() const {
    return RandomChildPosition(_carBirthParent);
}

Vec3 MNavData::RandomCarDisappearPoint() const {
    return RandomChildPosition(_carDisappearParent);
}

Vec3 MNavData::RandomCarEntrancePos() const {
    return RandomPos(_carEntranceCurveParent);
}

Vec3 MNavData::RandomCarLeavePos() const {
    return RandomPos(_carLeaveCurveParent);
}

Vec3 MNavData::RandomBusEntrancePos() const {
    return RandomPos(_busEntranceCurveParent);
}

Vec3 MNavData::RandomBusParkPos() const {
    return RandomPos(_busParkCurveParent);
}

Vec3 MNavData::RandomBusTouristBirthPos() const {
    return RandomPos(_busTouristBirthCurveParent);
}

Vec3 MNavData::BusDisappearPoint() const {
    // Uses the parent's own position, not a child's.
    return _busDisappearParent ? _busDisappearParent->position() : ReportMissing(_busDisappearParent);
}

Vec3 MNavData::RandomTouristEntrancePos() const {
    return RandomPos(_touristEntranceCurveParent);
}

Vec3 MNavData::RandomTouristFreedomPos() const {
    return RandomPos(_touristFreedomCurveParent);
}

Vec3 MNavData::RandomTouristLeavePos() const {
    return RandomPos(_touristLeaveCurveParent);
}

Vec3 MNavData::RandomwithoutCarTouristLeavePos(float d) const {
    return RandomPos(_withoutCarTouristLeaveCurveParent, d);
}

Ref<Node> MNavData::GetParkingSpace() {
    // The lists are filled at the first request. Testing the used list too keeps a full car park
    // from being refilled with spaces that are still occupied.
    if (_idleParkingSpaces.empty() && _usingParkingSpaces.empty() && _parkingSpacesParent) {
        _idleParkingSpaces.assign(_parkingSpacesParent->children().begin(), _parkingSpacesParent->children().end());
    }
    if (_idleParkingSpaces.empty()) return nullptr;

    // Drawing the bound as well favours the front of the list.
    const int bound = Random::Range(1, static_cast<int>(_idleParkingSpaces.size()));
    // With four idle spaces the bound is 1, 2 or 3, so the first three are drawn with chances
    // 11/18, 5/18 and 2/18, and the last one not at all.
    const auto space = _idleParkingSpaces.begin() + Random::Range(0, bound);
    // Copied before the erase, which invalidates the iterator.
    _usingParkingSpaces.push_back(*space);
    _idleParkingSpaces.erase(space);
    return _usingParkingSpaces.back();
}

void MNavData::ReleaseParkingSpace(const Ref<Node>& space) {
    // Goes to the back, where the draw is least likely to pick it soon. Without the test, a space
    // released twice would be listed twice and could go to two cars.
    if (std::erase(_usingParkingSpaces, space) > 0) _idleParkingSpaces.push_back(space);
}

void MNavData::CtlAreaFreedomPath(const std::vector<int>& openAreaKeys) {
    if (!_touristFreedomCurveParent) return;

    for (Node* group : _touristFreedomCurveParent->children()) {
        // Names must match the key's digits exactly: keys 1 and 3 switch on groups "1" and "3" and
        // switch off "2". RandomTouristFreedomPos relies on its curve search passing over inactive
        // groups.
        group->SetActive(
            std::ranges::any_of(openAreaKeys, [&](int key) { return group->name() == std::to_string(key); }));
    }
}

// The two lists of spaces are left out, being running state that GetParkingSpace builds from
// parkingSpacesParent.
void MNavData::Fields(FieldVisitor& field) {
    field("carBirthParent", _carBirthParent);
    field("carDisappearParent", _carDisappearParent);
    field("carEntranceCurveParent", _carEntranceCurveParent);
    field("carLeaveCurveParent", _carLeaveCurveParent);
    field("busEntranceCurveParent", _busEntranceCurveParent);
    field("busParkCurveParent", _busParkCurveParent);
    field("busTouristBirthCurveParent", _busTouristBirthCurveParent);
    field("busDisappearParent", _busDisappearParent);
    field("touristEntranceCurveParent", _touristEntranceCurveParent);
    field("touristFreedomCurveParent", _touristFreedomCurveParent);
    field("touristLeaveCurveParent", _touristLeaveCurveParent);
    field("withoutCarTouristLeaveCurveParent", _withoutCarTouristLeaveCurveParent);
    field("parkingSpacesParent", _parkingSpacesParent);
}

}  // namespace Menagerie

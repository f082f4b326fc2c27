#pragma once

#include <vector>

#include "game/foundation/menagerie.h"
#include "platform/scene/node.h"

namespace Menagerie {

/// The ids of the navigation mesh's areas. Each of the park's areas has one more, its row's `navAreaID`.
enum class EArea {
    Walkable = 0,
    NotWalkable = 1,
    Jump = 2,
    Waiting = 3,   ///< The queue in front of the gate.
    Entrance = 4,  ///< The way in, closed to visitors who are leaving.
    Leave = 5,     ///< The way out, closed to visitors who roam.
    Area2 = 30,
    Area1 = 31,
};

/// The points, paths and parking spaces of the park. A kind that has none is logged, and gives the world's origin.
class MNavData : public Component {
public:
    /// In place of a curve's parameter: anywhere along it.
    static constexpr float kAnywhere = -1;

    Vec3 RandomCarBirthPoint() const;
    Vec3 RandomCarDisappearPoint() const;
    Vec3 RandomCarEntrancePos() const;
    Vec3 RandomCarLeavePos() const;

    Vec3 RandomBusEntrancePos() const;
    Vec3 RandomBusParkPos() const;
    Vec3 RandomBusTouristBirthPos() const;
    Vec3 BusDisappearPoint() const;

    Vec3 RandomTouristEntrancePos() const;
    /// Only in the areas last given to `CtlAreaFreedomPath`.
    Vec3 RandomTouristFreedomPos() const;
    Vec3 RandomTouristLeavePos() const;
    /// `d` runs from 0, where such a visitor vanishes, to 1.
    Vec3 RandomwithoutCarTouristLeavePos(float d) const;

    /// Takes a free space, most likely one that has long been free. Empty when all are taken.
    Ref<Node> GetParkingSpace();
    /// Ignores a space that is not taken.
    void ReleaseParkingSpace(const Ref<Node>& space);

    /// Keeps the roaming paths of just these areas.
    void CtlAreaFreedomPath(const std::vector<int>& openAreaKeys);

    void Fields(FieldVisitor& field) override;

private:
    Ref<Node> _carBirthParent;
    Ref<Node> _carDisappearParent;
    Ref<Node> _carEntranceCurveParent;
    Ref<Node> _carLeaveCurveParent;
    Ref<Node> _busEntranceCurveParent;
    Ref<Node> _busParkCurveParent;
    Ref<Node> _busTouristBirthCurveParent;
    Ref<Node> _busDisappearParent;
    Ref<Node> _touristEntranceCurveParent;
    Ref<Node> _touristFreedomCurveParent;  ///< One group for each area, named by its key.
    Ref<Node> _touristLeaveCurveParent;
    Ref<Node> _withoutCarTouristLeaveCurveParent;
    Ref<Node> _parkingSpacesParent;

    std::vector<Ref<Node>> _idleParkingSpaces;
    std::vector<Ref<Node>> _usingParkingSpaces;
};

}  // namespace Menagerie

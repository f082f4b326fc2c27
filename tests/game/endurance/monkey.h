#pragma once

#include "platform/core/random.h"
#include "tools/drive/session.h"

namespace Testing {

/// A player with no plan, who does everything that hands and a desktop can do to the game, at any moment.
class Monkey {
public:
    explicit Monkey(std::uint64_t seed) : _random(seed) {}

    /// One action, and a short wait.
    void Act(Drive::Session& session);
    /// Acts as someone who only wants to get back to the home screen. False when that cannot be done.
    bool FindWayHome(Drive::Session& session);

    Platform::RandomStream& random() { return _random; }

private:
    template <class List>
    const auto& AnyOf(const List& list) {
        return list[_random.Range(0, static_cast<int>(list.size()))];
    }
    bool Chance(int percent) { return _random.Range(0, 100) < percent; }
    Platform::Vec2 AnyPoint();
    Platform::Vec2 AnyBuildingPoint(Drive::Session& session);

    void TapAnyControl(Drive::Session& session);
    void PlayTiles(Drive::Session& session);
    void Pinch(Drive::Session& session);
    void Interrupt(Drive::Session& session);
    bool TapAnExit(Drive::Session& session);

    Platform::RandomStream _random;
};

}  // namespace Testing

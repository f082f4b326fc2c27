#pragma once

#include <vector>

#include "game/zoo/agents/m_nav_able_model.h"

namespace Menagerie {

class MTouristModel;

/// The states of a vehicle's animator.
enum class ECarAnimatorState { running, parking };

/// A car, which keeps a parking space until its visitors are back, or a bus, which has none and only drops them.
class MCarModel : public MNavAbleModel {
public:
    MCarModel(MZooPopulation& population, const CarRowData& row);

    const CarRowData& row() const { return _carRow; }
    /// How many it carries, drawn at the first read.
    int currentVolume();
    /// Passengers who have yet to get out.
    int pendingPassengers();
    const Ref<Node>& parkingSpace() const { return _parkingSpace; }

    void Play(ECarAnimatorState state) const;

    /// Drives to a space that has been taken for it.
    void Entrance(Vec3 pos, const Ref<Node>& parkingSpace);
    void Entrance(Vec3 pos, Vec3 desPos) override;
    /// Stops at exactly that point and lets `count` passengers out.
    void Park(Vec3 pos, int count);
    /// Stands in that space at once.
    void Park(const Ref<Node>& parkingSpace, int count);
    /// Frees its space and drives off for good.
    void Leave(Vec3 pos, Vec3 desPos) override;

    /// Where a passenger gets out or in; somewhat different each time.
    Vec3 GetDropPosition() const;
    void GetDownTourist(MTouristModel& tourist);
    /// It leaves when the last one is back.
    void GetUpTourist(MTouristModel& tourist);

    void DoDestroy() override;

protected:
    std::shared_ptr<VGameObjectMachine> CreateMachine() override;

private:
    void ReleaseParkingSpace();

    const CarRowData& _carRow;
    int _currentVolume = 0;
    std::vector<Ref<MTouristModel>> _dropTourists;
    Ref<Node> _parkingSpace;
};

}  // namespace Menagerie

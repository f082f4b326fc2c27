#pragma once

#include "game/zoo/agents/m_nav_able_model.h"
#include "game/zoo/agents/m_nav_data.h"

namespace Menagerie {

class MCarModel;

/// A visitor: walks to the queue, waits, roams the park, and goes home. The population decides when.
class MTouristModel : public MNavAbleModel {
public:
    MTouristModel(MZooPopulation& population, const TouristRowData& row);

    const TouristRowData& row() const { return _row; }
    /// The car that waits for it; null for one who came on foot or by bus.
    MCarModel* car() const { return _car.get(); }

    void Entrance(Vec3 pos, Vec3 desPos) override;
    void Waiting(Vec3 pos);
    /// Lets it into the park, to roam from `pos` on.
    void Freedom(Vec3 pos);
    void Leave(Vec3 pos, Vec3 desPos) override;

    /// Ties it to a car, unless it has one. Null leaves it without.
    void GetDown(MCarModel* car);
    /// Gets into its car, if any, and is destroyed.
    void GetOn();

    void DoDestroy() override;

protected:
    std::shared_ptr<VGameObjectMachine> CreateMachine() override;

private:
    void UseGateLane(EArea open, EArea closed);

    const TouristRowData& _row;
    Ref<MCarModel> _car;
};

}  // namespace Menagerie

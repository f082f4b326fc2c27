#pragma once

#include <map>
#include <optional>
#include <vector>

#include "framework/core/v_logic.h"
#include "framework/tables/zoo_tables.h"
#include "game/zoo/agents/m_nav_data.h"
#include "game/zoo/agents/visitor_chat.h"
#include "platform/nav/nav_mesh.h"

namespace Menagerie {

class MBussinessScene;
class MCarModel;
class MTouristModel;

/// The keys of the two buses, the last rows of the Car table.
enum class EBusKey {
    BUS_VIP = 20001,
    BUS_NORMAL = 20002,
};

/// The park's visitors and vehicles. It drives them, and makes, admits and sends home as many as the business cycle
/// asks. Nothing of it is saved.
///
/// Whatever makes one gives null, with an error, when the tables or templates lack it.
class MZooPopulation final : public VLogic {
public:
    /// Takes the `MNavData` of the loaded scene; without one the park stays empty.
    explicit MZooPopulation(MBussinessScene& scene);

    MBussinessScene& scene() const { return _scene; }
    MNavData& navData() const { return *_navData; }
    VisitorChat& chat() { return _chat; }
    // Oldest first. They change as models come and go: copy one before a loop that may cause that.
    const std::vector<MTouristModel*>& tourists() const { return _touristList; }
    const std::vector<MCarModel*>& cars() const { return _carList; }

    /// Replaces everybody by a crowd that suits the present point of the cycle.
    void InitOrAdjustBusiness();
    void CallBus(EBusKey key);
    /// Empties the park while a cycle has a phase, and fills it again. Levels use neither: the crowd is cheap to keep.
    void RemoveAllCarAndTouristWhenStartMahjong();
    void RestoreCarAndTouristWhenLeaveMahjong() { InitOrAdjustBusiness(); }

    /// Gets out at `startPos` and roams at once.
    MTouristModel* CreateBusVisitor(Vec3 startPos);
    /// Walks from `startPos` to the queue. `car` may be null.
    MTouristModel* CreateInEntranceVisitor(MCarModel* car, Vec3 startPos);
    // For the models themselves, as they are destroyed.
    void RemoveTourist(MTouristModel& tourist) { std::erase(_touristList, &tourist); }
    void RemoveCar(MCarModel& car) { std::erase(_carList, &car); }

    /// Every triangle of that area is equally likely, whatever its size. None when it has none.
    std::optional<Vec3> RandomNavPosOnArea(EArea area) const;
    /// The world's origin, where the gate stands, when no open area has ground to walk on.
    Vec3 RandomNavPosOnOpenArea() const;

    void DoUpdate() override;

private:
    /// What the present point of the cycle asks for.
    struct Targets {
        const BusinessRowData& phase;
        float progress;
        int limit;
        int waiting;
        int touring;
    };

    std::optional<Targets> CurrentTargets() const;
    std::vector<const AreaRowData*> OpenAreas() const;
    void RefreshAeraPath();

    // Building a crowd from nothing.
    int CreateArrivals(const Targets& targets);
    void FillWith(int count, MTouristModel* (MZooPopulation::*create)(MCarModel*));
    void CreateDepartures(const Targets& targets);

    // Steering it.
    void LoopBusiness();
    void GrowQueue(int target, std::vector<MTouristModel*>& outside);
    void LetInNearest(int count, std::vector<MTouristModel*> outside);
    void SendHome(MTouristModel& tourist);

    // In m_zoo_population_creation.cpp.
    template <class Model, class Row>
    Model* Spawn(const Row* row, std::vector<Model*>& list);
    MTouristModel* CreateVisitor(MCarModel* car);
    MTouristModel* CreateInEntranceVisitor(MCarModel* car);
    MTouristModel* CreateWaitingVisitor(MCarModel* car);
    MTouristModel* CreateFreedomVisitor(MCarModel* car);
    MTouristModel* CreateLeavingVisitor(MCarModel* car);
    MCarModel* CreateCar();
    /// Null also when the car park is full.
    MCarModel* CreateCarFor(const Ref<Node>& space);
    MCarModel* CreateInEntranceCar(Vec3 startPos);
    MCarModel* CreateInParkCar();
    MCarModel* CreateInLeavingCar();
    Vec3 RandomPlaceInQueue() const;

    MBussinessScene& _scene;
    Ref<MNavData> _navData;
    std::map<EArea, std::vector<NavTriangle>> _area2Triangles;
    VisitorChat _chat;

    // The drive list owns the models.
    std::vector<MTouristModel*> _touristList;
    std::vector<MCarModel*> _carList;
};

}  // namespace Menagerie

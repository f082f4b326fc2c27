/*
 * Gives visitors and vehicles their common body: an optional animator, and a navigation agent with
 * speeds drawn for each model. Travel is the way onto the mesh, and the arrival checks measure
 * against the agent's own destination.
 */
#include "game/zoo/agents/m_nav_able_model.h"

#include "game/foundation/tools/m_tools.h"
#include "game/zoo/agents/chance.h"
#include "platform/core/time.h"

namespace Menagerie {
namespace {

constexpr int kFramesPerArrivalCheck = 4;

}  // namespace

MNavAbleModel::MNavAbleModel(MZooPopulation& population, const NavableRowData& row)
    : VSyncGameObject(row.modelPath), _population(population) {
    if (!_gameobject) return;

    _animator = _gameobject->Get<Animator>();
    _agent = _gameobject->GetOrAdd<NavAgent>();
    _agent->SetSpeed(Chance::Within(row.speedRange));
    _agent->SetAngularSpeed(Chance::Within(row.angularSpeedRange));
    _agent->SetAcceleration(Chance::Within(row.accRange));
    // Stays off until Travel has put the model on the mesh.
    _agent->SetEnabled(false);
}

void MNavAbleModel::Play(std::string_view state) const {
    if (_animator) _animator->Play(state);
}

bool MNavAbleModel::IsAtDestination(float tolerance) const {
    return glm::distance(position(), _agent->destination()) <= tolerance;
}

bool MNavAbleModel::HasArrived(float tolerance) const {
    // Arrival can therefore be noticed up to three frames late.
    return Time::frameCount() % kFramesPerArrivalCheck == 0 && IsAtDestination(tolerance);
}

void MNavAbleModel::PlaceOnMesh(Vec3 pos) {
    _gameobject->SetPosition(MTools::SamplePosition(pos));
}

void MNavAbleModel::Travel(Vec3 pos, Vec3 desPos) {
    // Order matters: onto the mesh, then the agent on, then its destination.
    PlaceOnMesh(pos);
    _agent->SetEnabled(true);
    _agent->SetDestination(MTools::SamplePosition(desPos));
}

}  // namespace Menagerie

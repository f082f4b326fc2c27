#pragma once

#include <string_view>

#include "framework/assets/objects/v_game_object_machine.h"
#include "framework/assets/objects/v_sync_game_object.h"
#include "framework/tables/zoo_tables.h"
#include "game/foundation/menagerie.h"
#include "platform/anim/animator.h"
#include "platform/nav/nav_agent.h"

namespace Menagerie {

class MZooPopulation;

/// A visitor or a vehicle: a pooled model that moves on the park's navigation mesh.
class MNavAbleModel : public VSyncGameObject {
public:
    /// The population drives the model and outlives it.
    MZooPopulation& population() const { return _population; }
    /// May be empty.
    const Ref<Animator>& animator() const { return _animator; }
    NavAgent& agent() const { return *_agent; }
    Vec3 position() const { return _gameobject->position(); }

    /// Each puts the model on the mesh at `pos` and sends it towards `desPos`.
    virtual void Entrance(Vec3 pos, Vec3 desPos) = 0;
    virtual void Leave(Vec3 pos, Vec3 desPos) = 0;

    /// Plays a state of its animator, if it has one.
    void Play(std::string_view state) const;
    bool IsAtDestination(float tolerance) const;
    /// The same, but only on every fourth frame, which is often enough for the end of a long way.
    bool HasArrived(float tolerance) const;

protected:
    /// When the row's template is not loaded the model has no `gameobject`, and is of no use.
    MNavAbleModel(MZooPopulation& population, const NavableRowData& row);

    void PlaceOnMesh(Vec3 pos);
    void Travel(Vec3 pos, Vec3 desPos);

private:
    MZooPopulation& _population;
    Ref<Animator> _animator;
    Ref<NavAgent> _agent;
};

/// A state of a visitor or a vehicle.
template <class Model>
class MNavAbleState : public VGameObjectState {
public:
    using VGameObjectState::VGameObjectState;

    /// What the model would say of itself, for debugging.
    virtual std::string_view label() const = 0;

protected:
    /// A state runs only while its model lives.
    Model& model() const { return *GetGameObject<Model>(); }
};

/// The machine of a visitor or a vehicle, which is in one of these states at a time.
template <class... States>
class MNavAbleMachine : public VGameObjectMachine {
public:
    using VGameObjectMachine::VGameObjectMachine;

    void Initialize() override {
        VGameObjectMachine::Initialize();
        (RegistState(Make<States>(*this)), ...);
    }
};

}  // namespace Menagerie

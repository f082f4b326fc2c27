/*
 * Drives behaviours through the frame and keeps the list of root nodes. The constructor hooks a
 * pass to each phase, and a behaviour gets its OnStart in whichever started pass reaches it first.
 * Loading destroys the old roots at once, while queued nodes and components wait for the
 * destruction phase, which also frees the graveyard.
 */
#include "platform/scene/scene.h"

#include "platform/core/log.h"
#include "platform/core/time.h"
#include "platform/scene/active_set.h"
#include "platform/scene/object_template.h"

namespace Platform {

Scene& Scene::Current() {
    return Runtime::Get<Scene>();
}

template <class Hook>
void Scene::ForEachBehaviour(Hook hook) {
    ActiveSet<Behaviour>::Get().ForEach([&](Behaviour& behaviour) { Guarded([&] { hook(behaviour); }); });
}

// The flag is set before OnStart runs, so a start that throws is not tried again. OnStart may
// switch its own behaviour off, hence the second look before the hook.
template <class Hook>
void Scene::ForEachStarted(Hook hook) {
    ForEachBehaviour([&](Behaviour& behaviour) {
        if (!std::exchange(behaviour._hasStarted, true)) behaviour.OnStart();
        if (behaviour.isActiveAndEnabled()) hook(behaviour);
    });
}

// Fixed time begins at the present, so a new scene has no backlog of steps.
Scene::Scene() : _fixedTime(Time::preciseTime()) {
    Runtime& runtime = Runtime::Current();
    runtime.EachFrame(Phase::Start, *this, [this] { RunStarts(); });
    runtime.EachFrame(Phase::Fixed, *this, [this] { RunFixedSteps(); });
    runtime.EachFrame(Phase::Update, *this, [] { ForEachStarted([](Behaviour& each) { each.OnUpdate(); }); });
    runtime.EachFrame(Phase::LateUpdate, *this, [] { ForEachStarted([](Behaviour& each) { each.OnLateUpdate(); }); });
    runtime.EachFrame(Phase::Gui, *this, [] { ForEachStarted([](Behaviour& each) { each.OnGui(); }); });
    runtime.EachFrame(Phase::Destruction, *this, [this] { RunDestruction(); });
    // Destroying a root may create another, so this repeats until none is left, then frees what
    // the destruction queued.
    runtime.AtShutdown([this] {
        while (!_roots.empty()) DestroyRoots(true);
        RunDestruction();
    });
}

Scene::~Scene() = default;

void Scene::Load(const ObjectTemplate& scene) {
    LoadEmpty(scene.name());

    // Nothing wakes until every root is in place, so that the roots can look for each other as they do.
    const Ref<Node> cradle = Node::Create();
    cradle->SetActive(false);
    cradle->Destroy();
    std::vector<Ref<Node>> sleepers;
    // Walks a copy, because SetParent takes each root out of the child list. A root is put to
    // sleep before it leaves the inactive cradle, or leaving would wake it.
    for (Node* root : std::vector(scene.Instantiate(cradle)->children())) {
        if (root->activeSelf()) sleepers.emplace_back(root);
        root->SetActive(false);
        root->SetParent(nullptr);
    }
    cradle->DestroyNow();

    std::vector<Component*> waking;
    for (const Ref<Node>& root : sleepers) {
        // Activity is set throughout all the trees first and the components are only gathered;
        // they are refreshed once every root is marked.
        root->_activeSelf = true;
        root->PropagateActivity(waking);
    }
    for (Component* component : waking) component->Refresh();
}

void Scene::LoadEmpty(std::string name) {
    DestroyRoots(false);
    _name = std::move(name);
}

void Scene::DestroyRoots(bool keptToo) {
    // Walks a copy, since destruction changes the list. An earlier root's end may have given a
    // later one a parent, which the check then skips.
    for (Node* root : std::vector(_roots)) {
        if (!root->_parent && (keptToo || !root->_isKept)) root->DestroyNow();
    }
}

// "A/B/C" splits into "A" and "B/C". A node named "A" without "B/C" below it leaves the result
// empty, so the search goes on to the next "A".
Ref<Node> Scene::Find(std::string_view path) const {
    const std::size_t slash = path.find('/');
    const std::string_view first = path.substr(0, slash);
    const std::string_view rest = slash == std::string_view::npos ? "" : path.substr(slash + 1);

    Ref<Node> found;
    const auto consider = [&](const Node& node) {
        if (!found && node.activeSelf() && node.name() == first) found = node.Find(rest);
    };
    for (const Node* root : _roots) {
        if (!found && root->activeSelf()) root->ForEachInTree(consider, Search::ActiveOnly);
    }
    return found;
}

void Scene::RunStarts() {
    ForEachStarted([](Behaviour&) {});
}

void Scene::RunFixedSteps() {
    // Catches up in whole steps: a clock 2.5 steps ahead gives two calls and leaves half a step
    // for later frames.
    while (_fixedTime + Time::kFixedStep <= Time::preciseTime()) {
        _fixedTime += Time::kFixedStep;
        ForEachStarted([](Behaviour& each) { each.OnFixedUpdate(); });
    }
}

void Scene::RunDestruction() {
    // Each list is swapped for an empty one before it is walked, so whatever destruction adds
    // waits for the next turn of the loop. Refs already destroyed along with a parent test false.
    // The graveyard goes last, as it holds the memory.
    while (!_doomedComponents.empty() || !_doomedNodes.empty() || !_graveyard.empty()) {
        for (const Ref<Component>& component : std::exchange(_doomedComponents, {})) {
            if (component) component->DestroyNow();
        }
        for (const Ref<Node>& node : std::exchange(_doomedNodes, {})) {
            if (node) node->DestroyNow();
        }
        std::exchange(_graveyard, {}).clear();
    }
}

// Goes to behaviours that have not started yet too, unlike the frame's passes.
void Scene::SendPause(bool isPaused) {
    ForEachBehaviour([=](Behaviour& each) { each.OnApplicationPause(isPaused); });
}

void Scene::SendFocus(bool hasFocus) {
    ForEachBehaviour([=](Behaviour& each) { each.OnApplicationFocus(hasFocus); });
}

void Scene::SendQuit() {
    ForEachBehaviour([](Behaviour& each) { each.OnApplicationQuit(); });
}

}  // namespace Platform

#pragma once

#include <string>
#include <vector>

#include "platform/scene/node.h"

namespace Platform {

class ObjectTemplate;

/// All nodes of the running instance, and the frame's calls to their behaviours.
class Scene : public Owner {
public:
    static Scene& Current();

    Scene();
    ~Scene() override;

    /// Destroys every root that is not kept, then makes a root of each child of the template.
    void Load(const ObjectTemplate& scene);
    /// Destroys every root that is not kept.
    void LoadEmpty(std::string name);
    const std::string& name() const { return _name; }

    const std::vector<Node*>& roots() const { return _roots; }
    int nodeCount() const { return _nodeCount; }

    /// The first active node whose name is the path's first step, then the rest of the path below it.
    Ref<Node> Find(std::string_view path) const;

    /// The first such component on an active node.
    template <class T>
    Ref<T> FindComponent() const {
        for (const Node* root : _roots) {
            if (!root->activeSelf()) continue;
            if (Ref<T> match = root->GetInChildren<T>()) return match;
        }
        return nullptr;
    }

    // For the host.
    void SendPause(bool isPaused);
    void SendFocus(bool hasFocus);
    void SendQuit();

private:
    friend class Component;
    friend class Node;

    template <class Hook>
    static void ForEachBehaviour(Hook hook);
    template <class Hook>
    static void ForEachStarted(Hook hook);

    void RunStarts();
    void RunFixedSteps();
    void RunDestruction();
    void DestroyRoots(bool keptToo);

    std::string _name;
    std::vector<Node*> _roots;
    std::vector<Ref<Node>> _doomedNodes;
    std::vector<Ref<Component>> _doomedComponents;
    std::vector<std::unique_ptr<SceneObject>> _graveyard;
    int _nodeCount = 0;
    double _fixedTime = 0;
};

}  // namespace Platform

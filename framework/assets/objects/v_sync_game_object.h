#pragma once

#include "framework/assets/objects/v_game_object.h"

namespace Trelix {

/// A wrapper that has its object from its constructor on: one that it is given, or a pooled instance.
class VSyncGameObject : public VGameObject {
public:
    /// The object that was given; empty when the wrapper made or took its own.
    const Ref<Node>& specifyGameObject() const { return _specifyGameObject; }
    /// True when the pooled instance has been altered, so that it is destroyed instead of used again.
    virtual bool isDirty() const { return false; }

    /// Destroys an object that the wrapper made, hands back a pooled one, and leaves a given one alone.
    void DoDestroy() override;

protected:
    /// Whether being given no object is normal or a fault. Either way the wrapper makes an empty one.
    enum class Given { Required, Optional };

    explicit VSyncGameObject(Ref<Node> object, Given given = Given::Required);
    /// The template must be loaded already; when it is not, `gameobject` is empty.
    explicit VSyncGameObject(const std::string& bundlePath);

private:
    void WrapEmptyObject();

    Ref<Node> _specifyGameObject;
    Ref<Node> _tempGameObject;
};

}  // namespace Trelix

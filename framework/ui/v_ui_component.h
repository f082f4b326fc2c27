#pragma once

#include "framework/core/v_logic.h"
#include "framework/ui/v_view.h"
#include "platform/ui/rect_transform.h"

namespace Trelix {

/// Logic bound to one UI object and its view. It does not own the object.
class VUIComponent : public VLogic {
public:
    explicit VUIComponent(const Ref<Node>& gameobject)
        : _gameobject(gameobject),
          _recttransform(gameobject ? gameobject->Get<RectTransform>() : nullptr),
          _view(gameobject ? gameobject->Get<VView>() : nullptr) {}

    const Ref<Node>& gameobject() const { return _gameobject; }
    /// Empty for an object without a rectangle.
    const Ref<RectTransform>& recttransform() const { return _recttransform; }

    /// Empty when the object's view is of another class.
    template <class T>
    Ref<T> GetView() const {
        return _view.As<T>();
    }

private:
    Ref<Node> _gameobject;
    Ref<RectTransform> _recttransform;
    Ref<VView> _view;
};

}  // namespace Trelix

#pragma once

#include "game/foundation/menagerie.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/label.h"

namespace Menagerie {

/// A button that follows the state of a `MultButton`.
class ContactButton final : public Button {};

/// A graphic that darkens while a `MultButton` is pressed. Its own colour stays free to be set at any time.
template <class Base>
class ContactGraphic final : public Base {
public:
    static constexpr Color Grey{180 / 255.0f, 180 / 255.0f, 180 / 255.0f, 1};

    void DoStateTransition(SelectionState state, bool instant) {
        this->CrossFadeTint(state == SelectionState::Pressed ? Grey : kWhite, instant ? 0 : kFadeSeconds);
    }

private:
    static constexpr float kFadeSeconds = 0.1f;
};

using ContactImage = ContactGraphic<Image>;
using ContactText = ContactGraphic<Label>;

/// Names what follows the `MultButton` on its node.
class MultButtonHelper final : public Component {
public:
    std::vector<Ref<ContactButton>> ContackButtonList;
    std::vector<Ref<ContactImage>> ContackImageList;
    std::vector<Ref<ContactText>> ContackTextList;

    void Fields(FieldVisitor& field) override;
};

/// A button that passes its state on to other graphics and buttons. Without a `MultButtonHelper` it is a plain one.
class MultButton final : public Button {
public:
    void UpdateOnCanvasGroupChanged() { OnCanvasGroupChanged(); }
    void DoStateTransition(SelectionState state, bool instant) override;
};

}  // namespace Menagerie

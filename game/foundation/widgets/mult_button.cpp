/*
 * Mirrors a button's visual state onto other widgets. On a transition the button first changes
 * itself, then hands the same state and `instant` flag to the contacts listed by the helper on its
 * node.
 */
#include "game/foundation/widgets/mult_button.h"

#include "platform/scene/ref_fields.h"

namespace Menagerie {
namespace {

const ComponentType<ContactButton> kContactButtonType("ContactButton");
const ComponentType<ContactImage> kContactImageType("ContactImage");
const ComponentType<ContactText> kContactTextType("ContactText");
const ComponentType<MultButtonHelper> kHelperType("MultButtonHelper");
const ComponentType<MultButton> kButtonType("MultButton");

}  // namespace

void MultButtonHelper::Fields(FieldVisitor& field) {
    field("ContackButtonList", ContackButtonList);
    field("ContackImageList", ContackImageList);
    field("ContackTextList", ContackTextList);
}

void MultButton::DoStateTransition(SelectionState state, bool instant) {
    Button::DoStateTransition(state, instant);

    // Looked up anew at each transition, so a helper added or removed later takes effect at the
    // next one.
    const MultButtonHelper* helper = node().TryGet<MultButtonHelper>();
    if (!helper) return;
    const auto passOn = [&](const auto& contacts) {
        for (const auto& contact : contacts) {
            // Empty slots in the lists are skipped.
            if (contact) contact->DoStateTransition(state, instant);
        }
    };
    passOn(helper->ContackButtonList);
    passOn(helper->ContackImageList);
    passOn(helper->ContackTextList);
}

}  // namespace Menagerie

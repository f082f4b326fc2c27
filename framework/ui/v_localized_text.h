#pragma once

#include "framework/core/trelix.h"
#include "platform/scene/component.h"

namespace Trelix {

/// Fills the label on its node with a fixed text in the current language: `LocalizedText: {id: 100101}` in a template.
/// It writes once, so code may put another text there afterwards.
class VLocalizedText final : public Behaviour {
public:
    void Fields(FieldVisitor& field) override;

private:
    void OnAwake() override;
    void OnUpdate() override;
    void TryFill();

    int _id = 0;
};

}  // namespace Trelix

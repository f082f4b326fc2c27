#pragma once

#include "game/foundation/menagerie.h"
#include "platform/ui/toggle.h"

namespace Menagerie {

/// Shows the one of its graphics that belongs to the toggle that is on.
class MToggleGroupUI final : public Behaviour {
public:
    std::vector<Ref<Toggle>> toggles;
    std::vector<Ref<Node>> graphics;

    void Fields(FieldVisitor& field) override;

private:
    void OnStart() override;
    void ShowChosenGraphic();
};

}  // namespace Menagerie

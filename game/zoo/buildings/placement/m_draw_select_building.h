#pragma once

#include "game/foundation/menagerie.h"
#include "platform/render/camera.h"

namespace Menagerie {

/// On the park's camera. While enabled, a second camera draws the active building alone, and that picture is laid over
/// the park's. It starts disabled.
class ActiveBuildingPass : public Component {
public:
    void Fields(FieldVisitor& field) override;

protected:
    void OnAttach() override { SetEnabled(false); }
    void OnEnable() override;
    void OnDisable() override;

    /// Takes the place of the building's materials; null draws it as it is.
    virtual std::shared_ptr<Material> replacement() const { return nullptr; }

private:
    Ref<Camera> _rtCamera;  ///< An inactive child, so that it follows the camera.
    std::shared_ptr<Material> _overlay;
};

/// The line around the selected building.
class MDrawSelectBuilding final : public ActiveBuildingPass {
public:
    void Fields(FieldVisitor& field) override;

private:
    std::shared_ptr<Material> replacement() const override { return _occupiedShader; }

    std::shared_ptr<Material> _occupiedShader;
};

/// Keeps the building that is being placed, and its cells, in view over whatever it is dragged through.
class MDrawEditorBuilding final : public ActiveBuildingPass {};

}  // namespace Menagerie

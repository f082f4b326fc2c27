/*
 * Renders the active building's layer into a texture with a second camera and lays that texture
 * over the main camera's picture through an overlay material. Enabling sets up camera, texture and
 * material, and disabling undoes it. The two component types share this path and differ only in
 * whether they supply a replacement material.
 */
#include "game/zoo/buildings/placement/m_draw_select_building.h"

#include "game/foundation/constants/e_layer.h"
#include "platform/render/material.h"
#include "platform/scene/ref_fields.h"

namespace Menagerie {
namespace {

const ComponentType<MDrawSelectBuilding> kSelectType("MDrawSelectBuilding");
const ComponentType<MDrawEditorBuilding> kEditorType("MDrawEditorBuilding");

}  // namespace

void ActiveBuildingPass::Fields(FieldVisitor& field) {
    field("rtCamera", _rtCamera);
}

void ActiveBuildingPass::OnEnable() {
    const Ref<Camera> camera = node().Get<Camera>();
    if (!camera || !_rtCamera) return;

    // The copy comes first, because the calls after it override some of the copied settings.
    _rtCamera->CopyFrom(*camera);
    _rtCamera->SetClearMode(ClearMode::Color);
    _rtCamera->SetBackgroundColor(kClear);
    _rtCamera->SetCullingMask(MaskOf(ELayer::ActiveBuilding));
    _rtCamera->SetReplacement(replacement());
    _rtCamera->SetTargetTexture(Texture::MakeRenderTarget());
    _rtCamera->node().SetActive(true);

    _overlay = std::make_shared<Material>();
    _overlay->shader = Shader::Overlay;
    _overlay->values.SetTexture("_RTTex", _rtCamera->targetTexture());
    camera->SetOverlay(_overlay);
}

void ActiveBuildingPass::OnDisable() {
    // Without an overlay OnEnable never got past its first check, so there is nothing to undo.
    if (!_overlay) return;

    // The other pass may have taken over already.
    const Ref<Camera> camera = node().Get<Camera>();
    if (camera && camera->overlay() == _overlay) camera->SetOverlay(nullptr);
    _overlay = nullptr;

    if (!_rtCamera) return;
    _rtCamera->node().SetActive(false);
    _rtCamera->SetTargetTexture(nullptr);
}

void MDrawSelectBuilding::Fields(FieldVisitor& field) {
    ActiveBuildingPass::Fields(field);
    field("occupiedShader", _occupiedShader);
}

}  // namespace Menagerie

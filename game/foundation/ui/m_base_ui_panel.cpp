/*
 * Adds to VPanel what the game's panels share. Paths given to Needs are kept for the panel's life
 * and turned into bundles at each PreLoadAsset, so they have to be named before that runs. DoStart
 * then binds the view and subscribes the click sounds.
 */
#include "game/foundation/ui/m_base_ui_panel.h"

#include "framework/assets/v_load_module.h"
#include "framework/core/v.h"
#include "framework/ui/v_ui_module.h"
#include "game/foundation/tools/m_tools.h"
#include "platform/render/camera.h"
#include "platform/ui/canvas.h"
#include "platform/ui/coordinates.h"

namespace Menagerie {

MBaseUIPanel::MBaseUIPanel(std::string_view templateName, std::optional<EFixDepthPanel> fixDepth)
    : VPanel(MTools::GetPanelPath(templateName), fixDepth ? static_cast<int>(*fixDepth) : kNoFixDepth) {}

void MBaseUIPanel::DoStart() {
    VPanel::DoStart();
    // Comes before the click sounds, so that an override of the listener methods can already pick
    // controls from MV.
    InitMyView();
    AddClickSounds(*this, AddButtonAudioListener(), AddToggleAudioListener());
}

VBundleList MBaseUIPanel::PreLoadAsset(const VArgs& args) {
    VBundleList bundles = VPanel::PreLoadAsset(args);
    // Extends the base's list, so what VPanel itself asks for still gets loaded.
    for (const std::string& path : _neededPaths) bundles.push_back(V::LoadModule().GetBundle(path));
    return bundles;
}

void MBaseUIPanel::CloseSelf() {
    V::UIModule().ClosePanel(this);
}

Vec2 MBaseUIPanel::GetViewPortPointByTF(const Node& tf) const {
    // Goes from world to screen and from there into the canvas rectangle, with the same camera
    // both ways.
    return ScreenToLocal(*canvas()->node().Get<RectTransform>(), WorldToScreen(tf.position(), *camera()), *camera());
}

ButtonList MBaseUIPanel::AddButtonAudioListener() const {
    return gameobject()->GetAllInChildren<Button>(Search::IncludeInactive);
}

ToggleList MBaseUIPanel::AddToggleAudioListener() const {
    return gameobject()->GetAllInChildren<Toggle>(Search::IncludeInactive);
}

void MBaseUIPanel::Needs(std::vector<std::string> shortPaths) {
    for (std::string& path : shortPaths) _neededPaths.push_back(std::move(path));
}

void MBaseUIPanel::OnClick(const Ref<Button>& button, std::function<void()> handler) {
    button->onClick.Subscribe(*this, std::move(handler));
}

}  // namespace Menagerie

/*
 * Shows one tile as a stone block or as an ordinary face, and picks mesh, material and click sound
 * by the tile's present type. InitGameObject finds the parts and shows the one that fits.
 * ChangeCardType then swaps them at once or starts the break, which DoUpdate completes when the
 * timeline has come far enough. DoDestroy hides the block and restores its material before the
 * base class cleans up.
 */
#include "game/mahjong/tiles/kinds/stone_card.h"

#include "game/foundation/constants/c_audio_id.h"
#include "game/foundation/tools/m_tools.h"
#include "game/mahjong/level/m_g_logic_asset_module.h"
#include "platform/anim/timeline.h"
#include "platform/core/log.h"
#include "platform/render/mesh_renderer.h"

namespace Menagerie::MahjPlayGameLogic {
namespace {

constexpr float kCrackSoundDelay = 0.2f;
/// When, in the timeline of the break, the block bursts.
constexpr float kBurstTime = 0.416f;

}  // namespace

void StoneCard::InitGameObject() {
    ICard::InitGameObject();
    const Node& instance = *asyncGameObject();
    _stoneRenderer = instance.Find("rot/stone")->Get<MeshRenderer>();
    _stoneShareMaterial = _stoneRenderer->sharedMaterial();
    // The effect may be absent. _effectController then stays null, and PlayBreak swaps the look at
    // once.
    if (const Ref<Node> effect = instance.Find("effect_rock")) {
        _effectController = effect->Get<Timeline>();
        effect->SetActive(false);
    }
    ShowBlock(isStone());
    SetMaterialColor();
}

std::shared_ptr<Material> StoneCard::GetNormalMaterial() const {
    return isStone() ? _stoneShareMaterial : ICard::GetNormalMaterial();
}

std::shared_ptr<Material> StoneCard::GetClickedStateMat() const {
    return isStone() ? M::GLogicAssetModule().GetOutLineMat(EMahjongAsset::OUTLINE_STONE) : ICard::GetClickedStateMat();
}

void StoneCard::SetMeshBySign() {
    // The block has no face to set. After a change of type ShowPresentKind calls this again, and
    // the face gets its mesh then.
    if (!isStone()) ICard::SetMeshBySign();
}

void StoneCard::PlayClickedAudio() const {
    MTools::PlaySound(isStone() ? CAudioID::Mahjong_StoneClick : CAudioID::Mahjong_Click);
}

void StoneCard::ChangeCardType(ECardType newType, bool isShowEffect) {
    if (newType == cardType()) return;

    // While the block still stands for the tile, so that it is the block that loses the outline.
    SetMahjongOutLine(false);
    ICard::ChangeCardType(newType, isShowEffect);
    // With no object yet there is nothing to redraw. InitGameObject reads the type when it runs.
    if (!asyncGameObject()) return;

    if (isShowEffect) {
        PlayBreak();
    } else {
        ShowPresentKind();
    }
}

void StoneCard::PlayBreak() {
    if (!_effectController) {
        Log::Error("The stone tile has no timeline on \"effect_rock\"");
        ShowPresentKind();
        return;
    }
    _effectController->node().SetActive(true);
    _isEffectPlaying = true;
    Delay(*this, kCrackSoundDelay, [] { MTools::PlaySound(CAudioID::Mahjong_StoneBroken); });
}

void StoneCard::DoUpdate() {
    ICard::DoUpdate();
    // The block stays visible until the timeline reaches 0.416 s, roughly 0.2 s after the crack is
    // heard.
    if (!_isEffectPlaying || !_effectController || _effectController->time() < kBurstTime) return;
    _isEffectPlaying = false;
    ShowPresentKind();
}

void StoneCard::ShowPresentKind() {
    ShowBlock(isStone());
    SetMeshBySign();
}

void StoneCard::ShowBlock(bool isShown) {
    _stoneRenderer->node().SetActive(isShown);
    _baseRenderer->node().SetActive(!isShown);
}

void StoneCard::DoDestroy() {
    // The renderer is null if InitGameObject has not run. ShowBlock also uses _baseRenderer, so
    // this comes before the base class's DoDestroy.
    if (_stoneRenderer) ShowBlock(false);
    if (_effectController) _effectController->node().SetActive(false);
    RestoreRenderer(_stoneRenderer, _stoneShareMaterial);
    _stoneRenderer = nullptr;
    _effectController = nullptr;
    ICard::DoDestroy();
}

}  // namespace Menagerie::MahjPlayGameLogic

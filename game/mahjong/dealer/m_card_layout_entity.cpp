/*
 * Brings one board into the scene, from its table row to a dealt layout with its own camera and
 * mask. Create checks the layout data before any object exists; the template is then loaded, and
 * its arrival triggers BuildBoard, which makes the MCardLayout that deals the tiles. Until then
 * the node references are empty, so the owner polls isLoaded and hasFailed before using the board.
 * A failure at any stage is logged and kept in a flag rather than thrown.
 */
#include "game/mahjong/dealer/m_card_layout_entity.h"

#include "game/foundation/constants/e_layer.h"
#include "game/foundation/m.h"
#include "game/foundation/save/m_archive.h"
#include "game/mahjong/board/gl_tools.h"
#include "game/mahjong/board/m_card_layout.h"
#include "game/mahjong/board/rules/layout_rules.h"
#include "game/mahjong/level/level_save_records.h"
#include "game/mahjong/level/m_g_logic_asset_module.h"
#include "game/mahjong/level/mahjong_asset_define.h"
#include "platform/anim/tween.h"
#include "platform/core/log.h"
#include "platform/render/sprite_renderer.h"
#include "platform/render/virtual_camera.h"

namespace Menagerie::MahjPlayGameLogic {
namespace {

constexpr float CAMERA_ANGLE = 15;
/// What the template's camera keeps from its focus by itself.
constexpr float kCameraDistance = 14;

constexpr int MASK_ORDER = 4500;
constexpr float kMaskAlpha = 0.8f;
constexpr float kMaskFadeSeconds = 0.5f;

/// Tag groups ease the first plays of a board; a `pairactive` of 0 keeps them for good.
bool IsNeedTag(const MahjlevelRowData& row) {
    // With a pairactive of 3, a play count of 3 still keeps the groups and a count of 4 drops
    // them. MCardLayoutManager raises the count when a level is won or lost.
    return row.pairactive <= 0 ||
           M::Archive().mahjongLevelRecord().GetMahjongLevelRowDataCount(row.key) <= row.pairactive;
}

}  // namespace

std::shared_ptr<MCardLayoutEntity> MCardLayoutEntity::Create(const MahjlevelRowData& row,
                                                             CardDifficultyResult diffResult, int minShufflePair) {
    const auto* sheet = M::GLogicAssetModule().GetMahjlayoutSheetData(MExcelLayOutTools::GetxlsxName(row.layout));
    const MahjlayoutRowData* layout = sheet ? sheet->GetRowData(row.layout) : nullptr;
    if (!layout) {
        Log::Error("em...啥情况？");
        return nullptr;
    }
    // Checked here so that a bad table row costs one board and not the whole level; the manager
    // skips a null entity.
    if (const auto fault = FindLayoutFault(*layout)) {
        Log::Error("Layout {} is invalid: {}", row.layout, *fault);
        return nullptr;
    }
    return Make<MCardLayoutEntity>(row, *layout, DealRules{std::move(diffResult), IsNeedTag(row), minShufflePair});
}

// The row is held by reference and must outlive the entity, while the layout data is the entity's
// own copy.
MCardLayoutEntity::MCardLayoutEntity(const MahjlevelRowData& row, MahjlayoutRowData layoutData, DealRules rules)
    : _row(row), _layoutData(std::move(layoutData)), _rules(std::move(rules)) {}

void MCardLayoutEntity::OnCreate() {
    VAsyncGameObject::OnCreate();
    LoadGameObject(MahjongAssetDefine::CARD_LAYOUT_PATH);
}

void MCardLayoutEntity::InitGameObject() {
    VAsyncGameObject::InitGameObject();
    // Dealing can throw. Caught here, the error marks this board alone as failed, and the manager
    // then drops it.
    try {
        BuildBoard(*asyncGameObject());
    } catch (const std::exception& error) {
        Log::Error("Layout {} cannot be built: {}", _row.layout, error.what());
        _hasFailed = true;
    }
}

void MCardLayoutEntity::BuildBoard(Node& root) {
    _gameobject->SetLayerOfTree(ELayer::MahjongCard);
    _virtualCamera = root.Find("vcamera")->Get<VirtualCamera>();
    _focusTf = root.Find("focus");
    _maskSpriteRender = root.Find("mask")->Get<SpriteRenderer>();
    _maskSpriteRender->node().SetActive(false);

    _cardLayout = MakeChild<MCardLayout>(root.Find("mahjongfather"), root.Find("focus/effectfather"), _rules);
    _cardLayout->InitVirtualCards(_layoutData);
}

void MCardLayoutEntity::DoUpdate() {
    VAsyncGameObject::DoUpdate();
    // Setting the flag below also makes this test true on later frames, so the error is logged
    // once.
    if (!hasLoadFailed() || _hasFailed) return;

    Log::Error("MCardLayoutEntity加载到空资源");
    _hasFailed = true;
}

bool MCardLayoutEntity::isLoaded() const {
    return _cardLayout && _cardLayout->isLoaded();
}

bool MCardLayoutEntity::hasFailed() const {
    return _hasFailed || (_cardLayout && _cardLayout->hasLoadFailed());
}

void MCardLayoutEntity::SetCameraPriority(int priority) {
    // The camera is unknown until the template has arrived; a priority set before that is lost,
    // not remembered.
    if (_virtualCamera) _virtualCamera->SetPriority(priority);
}

void MCardLayoutEntity::SetFocusTransform(float widthDistance, float heightDistance, float zOffset) {
    const float back = std::max(widthDistance, heightDistance) - kCameraDistance;
    const float angle = glm::radians(CAMERA_ANGLE);
    // Moves the focus along a line tilted by 15 degrees. For distances of 24 and 20, back is 24 -
    // 14 = 10, which gives about 9.66 in y and 2.59 off zOffset in z. The greater distance wins so
    // that both width and height fit.
    _focusTf->SetLocalPosition({0, back * std::cos(angle), zOffset - back * std::sin(angle)});
}

void MCardLayoutEntity::ShowMask(bool isShow) {
    if (!_maskSpriteRender) return;

    Node& mask = _maskSpriteRender->node();
    if (isShow) {
        // Cleared only when the mask was off. If it is still fading out, the new fade goes on from
        // the present alpha without a jump.
        if (!mask.activeSelf()) _maskSpriteRender->SetColor({0, 0, 0, 0});
        mask.SetActive(true);
        _maskSpriteRender->SetSortingOrder(MASK_ORDER);
        FadeMask(kMaskAlpha, [] {});
    } else if (mask.activeSelf()) {
        // The mask must stay active until the fade is over, so it is switched off in the callback.
        FadeMask(0, [this] {
            _maskSpriteRender->SetSortingOrder(0);
            _maskSpriteRender->node().SetActive(false);
        });
    }
}

void MCardLayoutEntity::FadeMask(float alpha, std::function<void()> onComplete) {
    // Both fades share this owner. Renewing it lets go of the fade before, whose callback could
    // otherwise switch off a mask that has just been shown again.
    _maskFade.Renew();
    const auto apply = [this](float value) { _maskSpriteRender->SetColor({0, 0, 0, value}); };
    TweenValue(_maskFade, _maskSpriteRender->color().a, alpha, kMaskFadeSeconds, apply)
        .OnComplete(std::move(onComplete));
}

void MCardLayoutEntity::DoDestroy() {
    // The fade writes to the mask's renderer, so it has to end before the instance is given up.
    _maskFade.EndLife();
    // The tiles and effects must be out of the instance before it goes back to its pool.
    if (_cardLayout) _cardLayout->Destroy();
    VAsyncGameObject::DoDestroy();
}

}  // namespace Menagerie::MahjPlayGameLogic

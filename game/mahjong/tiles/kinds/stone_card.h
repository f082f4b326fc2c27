/*
 * Declares a tile whose overrides choose between block and face by isStone(), so a change of type
 * alone redirects them.
 */
#pragma once

#include "game/mahjong/tiles/i_card.h"

namespace Platform {
class Timeline;
}

namespace Menagerie::MahjPlayGameLogic {

/// A block of stone that any other stone breaks, leaving an ordinary tile in its place.
class StoneCard : public ICard {
public:
    using ICard::ICard;

    void ChangeCardType(ECardType newType, bool isShowEffect) override;
    void DoUpdate() override;
    void DoDestroy() override;

private:
    void InitGameObject() override;
    // Follows the type, not what is visible: during a break it already gives the base renderer
    // while the block still shows.
    Ref<MeshRenderer> GetPreRenderer() const override { return isStone() ? _stoneRenderer : _baseRenderer; }
    std::shared_ptr<Material> GetNormalMaterial() const override;
    std::shared_ptr<Material> GetClickedStateMat() const override;
    void SetMeshBySign() override;
    void PlayClickedAudio() const override;

    bool isStone() const { return cardType() == ECardType::Stone; }
    void PlayBreak();
    void ShowPresentKind();
    void ShowBlock(bool isShown);

    Ref<MeshRenderer> _stoneRenderer;
    std::shared_ptr<Material> _stoneShareMaterial;
    Ref<Timeline> _effectController;
    // True from the start of a break until DoUpdate swaps the look.
    bool _isEffectPlaying = false;
};

}  // namespace Menagerie::MahjPlayGameLogic

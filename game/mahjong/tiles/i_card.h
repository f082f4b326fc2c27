#pragma once

#include <memory>
#include <string>
#include <vector>

#include "framework/assets/objects/v_async_game_object.h"
#include "game/mahjong/board/rules/card_state.h"
#include "game/mahjong/level/mahjong_asset_define.h"
#include "game/mahjong/tiles/animation/i_card_animation.h"

namespace Platform {
class BoxCollider;
class Material;
class MeshRenderer;
enum class LogLevel;
}  // namespace Platform

namespace Trelix {
struct CardsignRowData;
}

namespace Menagerie::MahjPlayGameLogic {

class MCardLayout;

/// A tile as the player sees it: a holder at its cell, and under that a pooled instance of its kind's template. Its
/// rules are those of `CardState`, and stay readable after it is destroyed. Made by `CardFactory`.
class ICard : public VAsyncGameObject, public CardState {
public:
    ICard(MCardLayout& fatherLayOut, const CardState& dealt, Ref<Node> parent);

    /// Asks for the instance, which arrives hidden on a later frame. See also `hasLoadFailed`.
    void LoadEntity();
    bool isLoaded() const { return _isLoaded; }

    /// The id of the node that a tap's ray hits (`RaycastHit::node`); 0 without one.
    int GetColliderInstanceID() const;
    /// Later rays miss the tile.
    void CloseBoxCollider();

    /// The selection: its glow, outline and sound. A selected tile is drawn above the others.
    virtual void ShowClickedEffect(bool state, int effectKey = MahjongAssetDefine::EFFECT_CLICKED);
    /// The hint's glow. For the guide the tile is also lifted above the mask.
    void ShowFindTipEffect(bool state, bool isGuide = false, int effectKey = MahjongAssetDefine::EFFECT_TIP_1);
    /// The tile has been matched, and flies over the others.
    virtual void ShowCollisionState();

    /// Does nothing before the instance has arrived.
    void PlayAnimation(ECardAnim eCardAnim);
    /// Shrinks away and is destroyed.
    void PlayLeaveAniamtion(float delay);
    /// Swells, shrinks away in that time and is destroyed, all on the unscaled clock.
    void PlayPopAnimation(float shrinkSeconds);

    /// What the clean booster does to it: it turns ordinary, or leaves the board. Nothing for a plain tile or a target.
    virtual void RemoveObstacle(bool isShowEffect);

    /// Destroys it once both that many updates and that much scaled time have passed.
    void DelayDestroy(int frameCount, float delaySeconds);
    bool isDelayDestroying() const { return _isDelayDestroying; }

    void DoUpdate() override;
    /// Ends the tweens made in the tile's name, and hands the instance back as the template made it.
    void DoDestroy() override;

protected:
    /// About z, the turn that shows a tile's back.
    static constexpr float kFaceDownAngle = 180;

    void InitGameObject() override;
    void OnClickStateChanged() override;

    /// The renderer that stands for the tile, which is tinted and outlined.
    virtual Ref<MeshRenderer> GetPreRenderer() const { return _baseRenderer; }
    virtual std::shared_ptr<Material> GetNormalMaterial() const { return _baseNormalMaterial; }
    virtual std::shared_ptr<Material> GetClickedStateMat() const;
    virtual void SetMeshBySign();
    virtual void PlayClickedAudio() const;
    /// Whether it turns face up while it drops onto the board.
    virtual bool flipsAtStart() const { return true; }
    // Where the two glows sit in the holder.
    virtual Vec3 clickEffectPosition() const;
    virtual Vec3 findTipPosition() const;

    /// The row of its face; null, with a message of that level, when there is none.
    const CardsignRowData* GetMatSign(LogLevel whenMissing) const;
    /// White while the tile is free, grey while it is not.
    Color tint() const;
    void SetMaterialColor();
    void SetMahjongOutLine(bool state);

    /// Undoes what a tile does to a renderer of its instance.
    static void RestoreRenderer(const Ref<MeshRenderer>& renderer, const std::shared_ptr<Material>& material);

    Ref<MCardLayout> _fatherLayOut;
    Ref<MeshRenderer> _baseRenderer;

private:
    void PlayStartAnimation();
    void AttachGlow(const VGameObject& glow, Vec3 position);
    void MoveInstanceToLayer(int layer);
    void DestroyByUpdate();

    Ref<BoxCollider> _collider;
    std::shared_ptr<Material> _baseNormalMaterial;
    bool _isLoaded = false;

    Tween _drop;
    ICardAnimation _cardAnim;
    std::shared_ptr<VGameObject> _findTipsEffect;
    std::shared_ptr<VGameObject> _clickedEffect;

    bool _isDelayDestroying = false;
    int _framesToDestroy = 0;
    double _destroyedTime = 0;
};

using CardList = std::vector<std::shared_ptr<ICard>>;

}  // namespace Menagerie::MahjPlayGameLogic

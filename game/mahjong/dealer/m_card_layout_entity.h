#pragma once

#include "framework/assets/objects/v_async_game_object.h"
#include "framework/tables/mahjong_tables.h"
#include "game/mahjong/dealer/card_difficulty_result.h"

namespace Platform {
class SpriteRenderer;
class VirtualCamera;
}  // namespace Platform

namespace Menagerie::MahjPlayGameLogic {

class MCardLayout;

/// The scene object of one board: the roots of its tiles and effects, its camera and the guide's mask. It deals the
/// board as soon as its template has arrived.
class MCardLayoutEntity : public VAsyncGameObject {
public:
    /// Null, with an error, when the row's layout is missing or invalid.
    static std::shared_ptr<MCardLayoutEntity> Create(const MahjlevelRowData& row, CardDifficultyResult diffResult,
                                                     int minShufflePair);

    MCardLayoutEntity(const MahjlevelRowData& row, MahjlayoutRowData layoutData, DealRules rules);

    const MahjlevelRowData& row() const { return _row; }
    /// Null until the template has arrived.
    MCardLayout* cardLayout() const { return _cardLayout.get(); }
    bool isLoaded() const;
    /// It will never be loaded; the reason has been logged.
    bool hasFailed() const;

    void SetCameraPriority(int priority);
    /// Moves the camera's focus back until the greater of the two distances is kept.
    void SetFocusTransform(float widthDistance, float heightDistance, float zOffset);
    /// Darkens all but the tiles that the guide has lit.
    void ShowMask(bool isShow);

    void DoUpdate() override;
    void DoDestroy() override;

protected:
    void OnCreate() override;
    void InitGameObject() override;

private:
    void BuildBoard(Node& root);
    void FadeMask(float alpha, std::function<void()> onComplete);

    const MahjlevelRowData& _row;
    MahjlayoutRowData _layoutData;
    DealRules _rules;
    bool _hasFailed = false;

    Ref<Node> _focusTf;
    Ref<VirtualCamera> _virtualCamera;
    Ref<SpriteRenderer> _maskSpriteRender;
    Owner _maskFade;
    std::shared_ptr<MCardLayout> _cardLayout;
};

}  // namespace Menagerie::MahjPlayGameLogic

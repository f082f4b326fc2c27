#pragma once

#include <functional>
#include <vector>

#include "game/foundation/ui/m_base_ui_panel.h"
#include "game/progression/guide/m_dialog_component.h"
#include "game/progression/guide/m_first_guider.h"
#include "game/progression/guide/m_guide_data.h"

namespace Menagerie {

class MGuideTargetStateChecker;
class MHole;
struct MGuidePanelView;

/// The tutorial's overlay, open for the whole run if anything is left to teach. It watches which panel is on top, takes
/// that panel's next step from `MGuideModule`, shows it, and lets through only the input that the step asks for.
///
/// A step waits for its panel, has the keeper speak, and then points. It ends by completion or interruption.
class MGuidePanel final : public MPanel<MGuidePanelView> {
public:
    MGuidePanel();

    /// The step that is shown or waits to be; null while idle.
    const GuideStep& currentGuideData() const { return _preGuideData; }
    /// Whether that step has been presented in full, so that a tap counts.
    bool acceptsInput() const { return _phase == Phase::Pointing && !_isAniming && !_isDialogueing; }
    /// The element that the step asks to be tapped, and its copy above the darkening. Both may be empty.
    const Ref<Node>& TargetOfClickListener() const { return _targetOfClickListener; }
    const Ref<Node>& TargetOfClickEffect() const { return _targetOfClickEffect; }
    MDialogComponent& DialogComponent() { return _dialogComponent; }

    /// Whether the step points at that building, which is then touched through the blocker.
    bool EditorAble(int buildingKey) const;
    /// Whether the step holds the player, and so swallows the back key.
    bool IsNormalGuiding() const;

    /// A step has been queued: looks for one shortly, if idle.
    bool BeginOneGuide();
    /// A step has left its queue. A chain that waited for it ends, or no other step would ever be taken.
    void OnStepUnqueued(int key);
    /// Starts or continues the welcome at stage 1. Goes home when there is none.
    void BeginFirstLoadGuide();

    // For the input filter. Each completes the step if that is its condition.
    void OnClickUITarget();
    void OnClickUIAnyArea();

    void DoStart() override;
    void DoUpdate() override;
    void DoDestroy() override;
    void Opened() override;
    void Closed() override;

private:
    enum class Phase {
        Idle,
        Waiting,   ///< For the panel and the target to settle.
        Counting,  ///< A few updates more.
        Speaking,
        Reaching,  ///< For the step's tiles to come within reach of a tap.
        Pointing,
        Flying,  ///< Between two steps, while the camera travels.
    };
    static constexpr int kNoChain = -1;

    ButtonList AddButtonAudioListener() const override { return {}; }
    ToggleList AddToggleAudioListener() const override { return {}; }

    // Choosing a step, in m_guide_panel.cpp.
    void OnPanelStateChange(const VPanel& panel, EPanelState state);
    void RequestFetch();
    void Fetch();
    void GetNewGuide();
    void BeginSceneToolsPanelGuide();
    bool StartNewGuide(IPanelGuidable& guider, const GuideStep& step);
    void WaitToShow();

    // Showing it, in m_guide_panel_show.cpp.
    void Show();
    void ShowMask(int mask);
    void ShowBubble();
    void ShowWhetherTapIsAwaited();
    void OnDialogEnd();
    void ShowGuideAction();
    void WaitForTiles();
    bool AreTilesInReach() const;
    void Point();
    void ShowUIFocusMask();
    bool CreateHighLightRect(std::string_view path, MHole& hole);
    void ShowTiles(int count);
    void ShowBuilding();
    void ShowAngleArrow2(Vec2 base);
    Vec2 CentreOf(const Node& element) const;
    Vec2 CanvasPointOf(Vec2 screenPoint) const;
    void SetBlocking(bool isBlocking);
    void Hide();

    // Ending it, in m_guide_panel_end.cpp.
    void OnClickSingleCard(int key);
    void OnMatchedCards(int key1, int key2);
    void OnSceneToolsPanelOpened();
    void SkipForMissingTarget(std::string_view target);
    void CompleteGuideOperate();
    void InteruperGuideData();
    GuideStep EndStep();
    void ReleaseBoard();
    void FollowUp(const MGuideData& step);
    /// The usual follow-up: on to the next step.
    void CompleteGuideOperate2(const MGuideData& step);
    void FlyTo(int buildingKey, float offsetDistance, float delay, std::function<void(bool hasArrived)> then);
    void LeaveHomeFor(int buildingKey);
    void EndChainAtHome();
    void ReturnHomeIfOwed();

    Phase _phase = Phase::Idle;
    GuideStep _preGuideData;
    IPanelGuidable* _guider = nullptr;  ///< Where that step is shown.
    Owner _step;                        ///< Owns what must end with it.
    int _updatesUntilShow = 0;
    float _secondsToReach = 0;
    bool _isAniming = false;
    bool _isDialogueing = false;
    Ref<Node> _targetOfClickListener;
    Ref<Node> _targetOfClickEffect;
    std::vector<Ref<Node>> _copyObjList;
    std::vector<int> _guideCardKeyList;  ///< The tiles to which the board is limited.

    int _nextGuideDataKey = kNoChain;           ///< Above 0, no other step is taken.
    int _isNeedGetNewGuide = 0;                 ///< Updates until the next step is fetched.
    IPanelGuidable* _tempPanelGuide = nullptr;  ///< The guided panel last seen on top.
    bool _owesHome = false;                     ///< It has closed the home screen, and nobody has taken over.

    MFirstGuider _firstGuider;
    MDialogComponent _dialogComponent;
    Ref<MGuideTargetStateChecker> _targetStateChecker;
    Owner _whileOpen;
};

}  // namespace Menagerie

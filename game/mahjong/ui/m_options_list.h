#pragma once

#include "framework/ui/v_ui_component.h"
#include "game/foundation/ui/click_sounds.h"
#include "game/foundation/widgets/volume_buttons.h"

namespace Menagerie {

struct MOptionsListView;

/// The in-level options button, and the music, sound and quit buttons that unfold from it. A press elsewhere folds
/// them.
class MOptionsList final : public VUIComponent {
public:
    explicit MOptionsList(const Ref<Node>& root);

    Event<> onQuit;

    /// For every opening of the panel.
    void DoRefresh(const std::shared_ptr<SpriteAtlas>& spriteAtlas);
    void HideSetList();
    /// Folds it without the animation.
    void ResetSetList();
    void DoUpdate() override;

private:
    void OnCreate() override;
    void ShowSetList();
    bool IsTouched() const;

    Ref<MOptionsListView> MV;
    MusicBtn _music;
    SoundBtn _sound;
    bool m_IsSetShowing = false;
};

}  // namespace Menagerie

/*
 * Folds and unfolds a small button list, with m_IsSetShowing as its one state and an animator that
 * plays show, hide or idle to match. The set button toggles the list, while the quit button just
 * raises onQuit and leaves the rest to the subscriber.
 */
#include "game/mahjong/ui/m_options_list.h"

#include "game/foundation/ui/panel_kit.h"
#include "platform/anim/animator.h"
#include "platform/host/input.h"
#include "platform/ui/event_system.h"

namespace Menagerie {

struct MOptionsListView : VView {
    Ref<Animator> list_animator;
    Ref<Button> set_button;
    Ref<Button> quit_button;
    Ref<Button> music_button;
    Ref<Image> music_image;
    Ref<Button> sound_button;
    Ref<Image> sound_image;

    VIEW_FIELDS(MOptionsListView, list_animator, set_button, quit_button, music_button, music_image, sound_button,
                sound_image);
};

MOptionsList::MOptionsList(const Ref<Node>& root)
    : VUIComponent(root),
      MV(GetView<MOptionsListView>()),
      _music(MV->music_button, MV->music_image),
      _sound(MV->sound_button, MV->sound_image) {}

void MOptionsList::OnCreate() {
    VUIComponent::OnCreate();
    MV->set_button->onClick.Subscribe(*this, [this] { ShowSetList(); });
    MV->quit_button->onClick.Subscribe(*this, [this] { onQuit.Raise(); });
}

void MOptionsList::DoRefresh(const std::shared_ptr<SpriteAtlas>& spriteAtlas) {
    _music.DoRefresh(spriteAtlas);
    _sound.DoRefresh(spriteAtlas);
    ResetSetList();
}

void MOptionsList::ShowSetList() {
    m_IsSetShowing = !m_IsSetShowing;
    MV->list_animator->Play(m_IsSetShowing ? "show" : "hide");
}

void MOptionsList::HideSetList() {
    if (m_IsSetShowing) ShowSetList();
}

void MOptionsList::ResetSetList() {
    m_IsSetShowing = false;
    MV->list_animator->Play("idle");
}

void MOptionsList::DoUpdate() {
    VUIComponent::DoUpdate();
    // A press on the view's own nodes is left to the buttons. If it folded the list here, the set
    // button's click would then toggle it open again.
    if (m_IsSetShowing && Input::wasButtonPressed() && !IsTouched()) HideSetList();
}

bool MOptionsList::IsTouched() const {
    // One touch on this view is enough to keep the list open, even with a second finger beside it.
    // A raycast that hits nothing counts as outside.
    return std::ranges::any_of(Input::touches(), [this](const Touch& touch) {
        const Ref<Graphic> hit = EventSystem::Raycast(touch.position);
        return hit && hit->node().GetInParents<MOptionsListView>() == MV;
    });
}

}  // namespace Menagerie

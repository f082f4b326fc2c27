#include "game/progression/guide/m_dialog_component.h"

#include "platform/core/log.h"
#include "platform/core/time.h"
#include "platform/ui/label.h"
#include "platform/ui/rect_transform.h"

namespace Menagerie {
namespace {

constexpr float kPopSeconds = 0.3f;
constexpr float kCoolDownSeconds = 0.5f;
constexpr float kEndSeconds = 0.7f;

}  // namespace

MDialogData MDialogComponent::FormatTEXT(const std::vector<int>& textIDs) {
    MDialogData data;
    for (const int id : textIDs) data.pages.push_back(DialogPage::FromText(id));
    return data;
}

void MDialogComponent::PlayDialog(MDialogData pages, Ref<RectTransform> background, int scalex) {
    if (eState != EState::idel) return Log::Warning("当前状态不适合切换文本");

    _currentDialogData = std::move(pages);
    _currentDialogData.listIndex = 0;
    if (_currentDialogData.pages.empty()) _currentDialogData.pages.emplace_back();
    _bgRectTf = background;
    _scalex = scalex;
    OpenBubble();
}

void MDialogComponent::OnNextStep() {
    if (eState == EState::waitclick) OpenBubble();
}

void MDialogComponent::ClosePreDialog() {
    _currentDialogData = {};
    if (_dialogText) _dialogText->SetText("");
    eState = EState::idel;
}

void MDialogComponent::OpenBubble() {
    eState = EState::telling;
    _bgRectTf->SetSize(_currentDialogData.pages[_currentDialogData.listIndex].bubbleSize);
    _pop.Kill();
    _pop = TweenScale(*this, _bgRectTf->node(), Vec3(_scalex, 1, 1), kPopSeconds).From(Vec3(0, 0, 1));
}

void MDialogComponent::Tell() {
    const DialogPage& page = _currentDialogData.pages[_currentDialogData.listIndex++];
    if (_dialogText) _dialogText->SetText(page.text);

    const bool hasMore = _currentDialogData.IsContinue();
    eState = hasMore ? EState::cooldown : EState::waitEnded;
    _secondsLeft = hasMore ? kCoolDownSeconds : kEndSeconds;
}

void MDialogComponent::DoUpdate() {
    if (eState == EState::telling) return Tell();
    if (eState != EState::cooldown && eState != EState::waitEnded) return;

    _secondsLeft -= Time::deltaTime();
    if (_secondsLeft >= 0) return;

    eState = eState == EState::cooldown ? EState::waitclick : EState::ended;
    if (eState == EState::ended) onTxtEndCallBack.Raise();
}

}  // namespace Menagerie

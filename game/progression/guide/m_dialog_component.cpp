/*
 * Runs a speech as a small state machine driven by DoUpdate. Each page goes from telling through
 * cooldown to waitclick, where a tap opens the next; the last goes through waitEnded to ended and
 * raises the callback. MDialogData holds the reading position, which already points at the next
 * page once a page has been read. Only ClosePreDialog returns to idel, which PlayDialog requires.
 */
#include "game/progression/guide/m_dialog_component.h"

#include "platform/core/log.h"
#include "platform/core/time.h"
#include "platform/ui/label.h"
#include "platform/ui/rect_transform.h"

namespace Menagerie {
namespace {

constexpr float kPopSeconds = 0.3f;
// Taps within this time are ignored, so a hurried tap cannot skip a page that has just appeared.
constexpr float kCoolDownSeconds = 0.5f;
constexpr float kEndSeconds = 0.7f;
/// Enough for any page to appear at once.
constexpr int kCharactersPerFrame = 10000;

// In UTF-8 the bytes after a character's first have the form 10xxxxxx. Of E4 BD A0 the last two
// match, so the three count as one character.
bool ContinuesUtf8Character(char byte) {
    return (static_cast<unsigned char>(byte) & 0xC0) == 0x80;
}

}  // namespace

MDialogData::Reading MDialogData::GetTxT(int lineTxt_addition) {
    if (!IsContinue()) return {"\n", true};

    const std::string& page = pages[listIndex].text;
    // Steps over whole characters so that the cut never splits one. For a page of a three-byte
    // character and "a", reading one gives 3 bytes and no end; reading one more reaches byte 4 and
    // ends the page.
    for (int read = 0; read < lineTxt_addition && lineTxTIndex < page.size(); ++read) {
        ++lineTxTIndex;
        while (lineTxTIndex < page.size() && ContinuesUtf8Character(page[lineTxTIndex])) ++lineTxTIndex;
    }
    if (lineTxTIndex < page.size()) return {page.substr(0, lineTxTIndex), false};

    ++listIndex;
    lineTxTIndex = 0;
    return {page, true};
}

MDialogData MDialogComponent::FormatTEXT(const std::vector<int>& textIDs) {
    MDialogData data;
    for (const int id : textIDs) data.pages.push_back(DialogPage::FromText(id));
    return data;
}

void MDialogComponent::PlayDialog(MDialogData pages, Ref<RectTransform> background, int scalex) {
    if (eState != EState::idel) return Log::Warning("当前状态不适合切换文本");

    _currentDialogData = std::move(pages);
    _currentDialogData.listIndex = 0;
    _currentDialogData.lineTxTIndex = 0;
    // A blank page stands in for an empty list, so OpenBubble has a page to index and the end
    // callback still comes.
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
    const MDialogData::Reading reading = _currentDialogData.GetTxT(kCharactersPerFrame);
    if (_dialogText) _dialogText->SetText(reading.text);
    // A page longer than one frame's share stays in telling and goes on at the next update.
    if (!reading.isEndLine) return;

    const bool hasMore = _currentDialogData.IsContinue();
    eState = hasMore ? EState::cooldown : EState::waitEnded;
    _secondsLeft = hasMore ? kCoolDownSeconds : kEndSeconds;
}

void MDialogComponent::DoUpdate() {
    if (eState == EState::telling) return Tell();
    if (eState != EState::cooldown && eState != EState::waitEnded) return;

    _secondsLeft -= Time::deltaTime();
    if (_secondsLeft >= 0) return;

    // The state is changed before the callback is raised, so a listener may close the dialogue and
    // start another without its state being overwritten.
    eState = eState == EState::cooldown ? EState::waitclick : EState::ended;
    if (eState == EState::ended) onTxtEndCallBack.Raise();
}

}  // namespace Menagerie

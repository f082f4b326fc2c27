#pragma once

#include <vector>

#include "game/foundation/dialogs/dialog_page.h"
#include "platform/anim/tween.h"
#include "platform/core/event.h"

namespace Platform {
class Label;
class RectTransform;
}  // namespace Platform

namespace Menagerie {

/// The pages of one speech, and how far it has come.
struct MDialogData {
    std::vector<DialogPage> pages;
    std::size_t listIndex = 0;     ///< The page being read, or else the next one.
    std::size_t lineTxTIndex = 0;  ///< The bytes of it that have been read.

    struct Reading {
        std::string text;  ///< The page so far.
        bool isEndLine = false;
    };

    bool IsContinue() const { return listIndex < pages.size(); }
    /// Reads that many characters more. At the end of a page the next one becomes current.
    Reading GetTxT(int lineTxt_addition);
};

/// Shows pages in a speech bubble, one for each tap. The last one needs no tap, and stays until the dialogue is closed.
class MDialogComponent : public Owner {
public:
    enum class EState { idel, telling, cooldown, waitclick, waitEnded, ended };

    static MDialogData FormatTEXT(const std::vector<int>& textIDs);

    /// The last page has been up for a moment.
    Event<> onTxtEndCallBack;

    EState state() const { return eState; }
    /// From `PlayDialog` until it is closed.
    bool IsPlaying() const { return !_currentDialogData.pages.empty(); }

    void SetTextCompoment(Ref<Label> text) { _dialogText = text; }
    /// `scalex` is -1 for a bubble that opens to the left. Refused until the previous dialogue has been closed.
    void PlayDialog(MDialogData pages, Ref<RectTransform> background, int scalex);
    /// Turns the page, if a tap is awaited.
    void OnNextStep();
    /// Ends any dialogue, without the callback.
    void ClosePreDialog();

    void DoUpdate();

private:
    void OpenBubble();
    void Tell();

    EState eState = EState::idel;
    MDialogData _currentDialogData;
    Ref<Label> _dialogText;
    Ref<RectTransform> _bgRectTf;
    int _scalex = 1;
    float _secondsLeft = 0;  ///< Of `cooldown` or `waitEnded`.
    Tween _pop;
};

}  // namespace Menagerie

#pragma once

#include "game/foundation/ui/m_base_ui_panel.h"
#include "platform/anim/tween.h"

namespace Menagerie {

class MSalePackComp;
struct MSalePackPanelView;

/// The packs on offer, one card to a page, over the home screen. It leaves by itself when no card is left.
class MSalePackPanel final : public MPanel<MSalePackPanelView> {
public:
    struct Args {
        int focusKey = 0;
    };

    /// Opens it at that pack, in place of the currency bar. With no key, at the pack of the attention mark.
    static void PopSalePackUIByKey(std::optional<int> key = {});

    MSalePackPanel();

    void DoStart() override;
    void DoUpdate() override;
    VBundleList PreLoadAsset(const VArgs& args) override;
    void Open(bool direct, const VArgs& args) override;
    void Opened() override;
    void Close(bool direct, bool gcAssetsMemoryWhenClosed) override;
    void Closed() override;
    void OnPressBack() override { OnClickClose(); }

private:
    ButtonList AddButtonAudioListener() const override;

    float canvasWidth() const;
    void FitPagesToCanvas();
    void CreateCards();
    void RemoveOneComp(const MSalePackComp* card);
    void FocuseKey(int key);
    void TurnPage(int step);
    void ShowPage(int index, bool immediately);
    void SlideTo(float x);
    void Rect_onMBeginDrag();
    void Rect_onMEndDrag();
    void SendPackEvent(int index);
    void OnClickLeft() { TurnPage(-1); }
    void OnClickRight() { TurnPage(+1); }
    void OnClickClose();

    std::vector<std::shared_ptr<MSalePackComp>> mSalePackCompList;
    std::vector<int> _shownProductKeys;  ///< Reported during this opening.
    float _pageWidth = 0;
    int lastIndex = 0;
    int isWaitToClose = 0;  ///< Updates until an empty panel leaves.
    float BeginMoveX = 0;
    float BeginMoveTime = 0;
    Tween _fatherMoveTwenner;
};

}  // namespace Menagerie

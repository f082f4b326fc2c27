#include "game/foundation/widgets/m_text_expand.h"

#include "game/foundation/tools/m_tools.h"
#include "platform/anim/tween.h"
#include "platform/core/log.h"

namespace Menagerie::MTextExpand {
namespace {

/// The roll of the label on the same node.
struct FormatT : Component {
    int endvalue = 0;
    Tween tweener;
    int count = 0;
};

}  // namespace

void DoFormatDollar(Label& text, int beginvalue, int endvalue, float duration) {
    FormatT& roll = *text.node().GetOrAdd<FormatT>();
    const bool isRolling = roll.tweener.isAlive();
    if (isRolling && roll.endvalue == endvalue) return;

    ++roll.count;
    if (isRolling) Log::Info("调用次数 count = {}", roll.count);

    // The tween carries only the progress, since a float cannot hold every amount.
    const auto show = [&text, beginvalue, endvalue](float progress) {
        text.SetText(MTools::FormatMoney(CeilToInt(std::lerp(double(beginvalue), double(endvalue), double(progress)))));
    };
    roll.tweener.Kill();
    roll.endvalue = endvalue;
    roll.tweener = TweenValue(text, 0, 1, duration, show).Unscaled();
}

}  // namespace Menagerie::MTextExpand

/*
 * Builds a bubble page from a language text that carries its own size in front of the words.
 * FromText cuts the text at the first tilde and ParseSize reads the part before it.
 */
#include "game/foundation/dialogs/dialog_page.h"

#include "framework/core/v_tools.h"
#include "platform/core/log.h"
#include "platform/core/text.h"

namespace Menagerie {
namespace {

std::optional<Vec2> ParseSize(std::string_view text) {
    const std::vector<std::string> sides = Text::Split(text, '|');
    if (sides.size() != 2) return std::nullopt;
    const std::optional<float> width = Text::ParseFloat(sides[0]);
    const std::optional<float> height = Text::ParseFloat(sides[1]);
    if (!width || !height) return std::nullopt;
    return Vec2(*width, *height);
}

}  // namespace

DialogPage DialogPage::FromText(int textID, Vec2 fallbackSize) {
    DialogPage page{.text = VTools::GetLanguageText(textID)};

    std::optional<Vec2> size;
    const std::size_t tilde = page.text.find('~');
    // "600|300~Hi" gives a bubble of 600 by 300 and "Hi". "wide~Hi" also becomes "Hi", but with
    // the fallback size. Without a tilde, or with one in first place, the text stays whole.
    if (tilde != std::string::npos && tilde > 0) {
        size = ParseSize(page.text.substr(0, tilde));
        page.text.erase(0, tilde + 1);
    }
    if (!size) Log::Error("引导文本填写错误，找不到背景图片大小值，key = {}", textID);
    page.bubbleSize = size.value_or(fallbackSize);
    return page;
}

}  // namespace Menagerie

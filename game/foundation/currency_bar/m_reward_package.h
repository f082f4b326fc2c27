#pragma once

#include "framework/core/v_logic.h"
#include "game/foundation/items/e_item.h"
#include "game/foundation/menagerie.h"
#include "platform/anim/tween.h"
#include "platform/ui/image.h"

namespace Menagerie {

/// The bag that shows while reward items jump into it.
class MRewardPackage final : public VLogic {
public:
    /// The template of a jumping item.
    static std::string itemPath();

    explicit MRewardPackage(Ref<Image> package);

    void Receive(Vec2 screenPos, EItem item, int num);
    /// Ends every jump at once.
    void CompleteAll();

private:
    void FadeOut();

    Ref<Image> _package;
    std::vector<Tween> _jumps;  ///< Oldest first.
};

}  // namespace Menagerie

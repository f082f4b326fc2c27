#pragma once

#include "game/foundation/ui/m_base_ui_comp.h"

namespace Menagerie {

struct MsgItemView;

/// A toast line of its own, for where several must show at once. It wobbles in, fades and destroys itself.
class MMsgItem final : public MComponent<MsgItemView> {
public:
    /// The panel that shows these must list it in its `Needs`.
    static constexpr char kTemplate[] = "msg_item";

    MMsgItem(std::string text, const Ref<Node>& parent);
};

}  // namespace Menagerie

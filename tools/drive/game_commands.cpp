// The commands on the game's panels, save and items.

#include <fmt/core.h>

#include "framework/ui/v_ui_module.h"
#include "game/foundation/items/m_item_data.h"
#include "game/foundation/items/m_item_module.h"
#include "game/foundation/m.h"
#include "game/foundation/save/m_archive.h"
#include "tools/drive/command.h"

namespace Drive {
namespace {

using namespace Menagerie;

// A minute of game time at the session's 60 frames a second.
constexpr int kUsualWaitFrames = 3600;

/// The class names, bottom first.
Json::Array OpenedPanels() {
    Json::Array names;
    const VUIModule* ui = V::Module<VUIModule>();
    // Early in a launch the module may not exist yet. An empty list lets `wait` go on running
    // frames instead of failing.
    if (!ui) return names;
    for (const VPanel* panel : ui->panelStack()) {
        // The stack can also hold panels that are not open, and those are left out.
        if (panel->isOpened()) names.emplace_back(Text::ClassName(typeid(*panel)));
    }
    return names;
}

const Command kPanels("panels", [](Session&, Arguments&) -> Json { return Json::Object{{"panels", OpenedPanels()}}; });

const Command kWait("wait", [](Session& session, Arguments& arguments) -> Json {
    // Held as `Json` so that it can be compared with the elements of the list.
    const Json panel = arguments.Word();
    const int frames = arguments.isEmpty() ? kUsualWaitFrames : arguments.Int();
    // The panels are looked at before each frame, so one that is already open answers at once, and
    // a limit of 0 only tests the present state.
    if (session.RunUntil([&] { return std::ranges::count(OpenedPanels(), panel) > 0; }, frames)) return {};
    throw std::runtime_error(fmt::format("{} did not open within {} frames; open: {}", panel.AsString(), frames,
                                         Json(OpenedPanels()).Dump()));
});

const Command kSave("save", [](Session&, Arguments&) -> Json {
    // Parsed again so that the save is nested in the answer as JSON and not as one long string.
    return Json::Object{{"save", Json::Parse(M::Archive().ToJsonText())}};
});

const Command kItem("item", [](Session&, Arguments& arguments) -> Json {
    const int id = arguments.Int();
    const int delta = arguments.Int();
    // Must come before the change, so that a mistyped id fails with a message and leaves the save
    // alone.
    if (!M::Archive().itemDict().HasData(id)) throw std::runtime_error(fmt::format("the save has no item {}", id));

    const auto item = static_cast<EItem>(id);
    // The delta may be negative. The count is read back afterwards, so the answer shows what the
    // module made of it.
    M::ItemModule().ModifyItemNum(item, delta);
    return Json::Object{{"count", M::ItemModule().GetItemNum(item)}};
});

}  // namespace
}  // namespace Drive

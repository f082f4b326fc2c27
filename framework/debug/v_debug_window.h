#pragma once

#include <optional>

#include "framework/ui/v_panel.h"
#include "platform/host/input.h"

namespace Trelix {

/// A panel that is drawn with the debug GUI, which it switches on for as long as it is open.
class VDebugWindow : public VPanel {
public:
    static constexpr float kIndent = 20;

    /// Whether a window's key is down in this frame. Such keys count only where "config.ini" sets SHOW_GUI.
    static bool IsToggledBy(Key key);
    /// That share of the screen's width.
    static float Width(float share);
    static std::string_view TrueOrFalse(bool value) { return value ? "True" : "False"; }

    void DoStart() override;
    void Open(bool direct, const VArgs& args) override;
    void Close(bool direct, bool gcAssetsMemoryWhenClosed) override;
    void DoOnGUI() override;

protected:
    virtual std::string title() const = 0;
    virtual void DrawContent() = 0;

    /// Restarts the game on that save text. If it is not one, nothing happens and the answer says why.
    static std::optional<std::string> TryImportSave(const std::string& json);

private:
    std::optional<Rect> _scrollViewRect;  ///< Chosen at the first opening.
    std::optional<bool> _preShowOnGUI;    ///< Only while open.
};

}  // namespace Trelix

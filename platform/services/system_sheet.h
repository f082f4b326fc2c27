#pragma once

#include <string>

#include "platform/core/callback.h"
#include "platform/scene/ref.h"

namespace Platform {

class Button;
class Label;
class Node;

/// What a player sees of a stand-in: a plain sheet above the whole game, which takes every tap and the back key. It
/// goes away when a button is pressed, or with this object.
class SystemSheet {
public:
    struct Choice {
        std::string caption;  ///< In lower case and with "_" for spaces, it is also the button's name.
        Callback<> action;
    };

    struct Content {
        std::string title;
        std::string headline;
        std::string note;
        Choice dismiss;  ///< Also the back key's.
        Choice accept;   ///< Left out when it has no caption.
    };

    SystemSheet() = default;
    ~SystemSheet();

    void Show(Content content);
    void SetHeadline(std::string text);
    void Hide();
    bool isShown() const { return bool(_root); }

private:
    void Bind(std::string_view slot, const Choice& choice);
    void Choose(Callback<> action);
    Label& LabelNamed(std::string_view name) const;

    Owner _showing;
    Ref<Node> _root;
};

}  // namespace Platform

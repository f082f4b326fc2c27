#pragma once

#include <string>

#include "platform/core/callback.h"
#include "platform/scene/ref.h"

namespace Platform {

class Button;
class Label;
class Node;

/// The words on the stand-ins' sheets. They belong to the window of the game, so the game gives them in the language
/// that its player chose, and again whenever that changes. Until then they are English.
struct SheetTexts {
    static SheetTexts& Current();

    std::string cancel = "Cancel";
    std::string buy = "Buy";
    std::string storeNote = "Test store: nothing is charged";
    std::string signIn = "Sign in";
    std::string accountNote = "Test account: no real account is used";
    std::string rewardedVideo = "Rewarded video";
    std::string advertisement = "Advertisement";
    std::string adNote = "Stand-in: no real advertisement is shown";
    std::string close = "Close";
    std::string rewardEarned = "Reward earned";
    std::string thanksForWaiting = "Thanks for waiting";
    std::string leaveTheGame = "Leave the game?";
    std::string exitNote = "Stand-in for the phone’s own dialog";
    std::string stay = "Stay";
    std::string leave = "Leave";
};

/// What a player sees of a stand-in: a plain sheet above the whole game, which takes every tap and the back key. It
/// goes away when a button is pressed, or with this object.
class SystemSheet {
public:
    struct Choice {
        std::string name;  ///< The button's, the same in every language.
        std::string caption;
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

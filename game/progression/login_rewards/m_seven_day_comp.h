#pragma once

#include <optional>

#include "framework/ui/v_ui_component.h"
#include "game/foundation/items/e_item.h"
#include "game/foundation/menagerie.h"

namespace Menagerie {

struct MSevenDayCompView;

/// What a day of the login week gives: an item, a building or, for a faulty row, neither.
struct SevenDayReward {
    std::optional<MProductItem> item;
    std::optional<int> buildingKey;

    /// The first day is 1.
    static SevenDayReward Of(int day);
};

/// One day's card on the seven-day panel. Its "stamp" is the face that a day wears until it has been collected.
class MSevenDayComp final : public VUIComponent {
public:
    MSevenDayComp(const Ref<Node>& card, int day, int today);

    void RefreshState();
    /// Only today's card has one.
    void ShowHighlightEffect();
    void HideEffect();

private:
    void ShowReward();

    Ref<MSevenDayCompView> MV;
    int _index;                   ///< Its day.
    std::strong_ordering _state;  ///< Against today.
};

}  // namespace Menagerie

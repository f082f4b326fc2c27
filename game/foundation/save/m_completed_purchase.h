#pragma once

#include <string>
#include <vector>

#include "game/foundation/items/e_item.h"
#include "game/foundation/menagerie.h"
#include "platform/core/fields.h"

namespace Menagerie {

/// A purchase that has been paid for and granted.
struct MCompletedPurchase {
    int productKey = 0;
    float usdPrice = 0;
    std::string eventName;  ///< For the analytics: "cash", "pack" or "safebox".
    std::string itemType;
    std::vector<MProductItem> items;
    std::string receipt;
    std::string signature;

    int cents() const { return RoundToInt(usdPrice * 100.0); }
};

/// What the player has paid so far.
struct MPayEventRecord {
    float PayMoney = 0;  ///< In US dollars.
    float PayCount = 0;
    float PayCountOfDay = 0;

    void Fields(FieldVisitor& field) {
        field("PayMoney", PayMoney);
        field("PayCount", PayCount);
        field("PayCountOfDay", PayCountOfDay);
    }
};

}  // namespace Menagerie

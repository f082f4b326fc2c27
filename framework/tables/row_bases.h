#pragma once

#include "framework/tables/v_row_data.h"

// The framework reads four of the game's tables, and only through these bases.

namespace Trelix {

/// The row's text column of that name; null when it has none.
template <class Row>
const std::string* FindTextColumn(const Row& row, std::string_view column) {
    const std::string* found = nullptr;
    const auto match = [&]<class T>(std::string_view name, const T& value) {
        if constexpr (std::is_same_v<T, std::string>) {
            if (name == column) found = &value;
        }
    };
    const_cast<Row&>(row).Fields(match);  // The visitor changes nothing.
    return found;
}

struct AudioRowBase : VRowData {
    uint8_t soundType = 0;
    std::vector<std::string> typeParams;
    float delayTime = 0;
    float fadeInTime = 0;
    float fadeOutTime = 0;
    float volume = 0;
    int loopCount = 0;
    float interval = 0;
    int random = 0;
    std::string path;

    void Fields(auto& field) {
        VRowData::Fields(field);
        field("soundType", soundType);
        field("typeParams", typeParams);
        field("delayTime", delayTime);
        field("fadeInTime", fadeInTime);
        field("fadeOutTime", fadeOutTime);
        field("volume", volume);
        field("loopCount", loopCount);
        field("interval", interval);
        field("random", random);
        field("path", path);
    }
};

struct EffectRowBase : VRowData {
    std::string resPath;
    float delayTime = 0;  ///< Seconds until it shows; -1: never.
    float lastTime = 0;   ///< Seconds for which it shows; -1: until stopped.
    float originTime = 0;

    void Fields(auto& field) {
        VRowData::Fields(field);
        field("resPath", resPath);
        field("delayTime", delayTime);
        field("lastTime", lastTime);
        field("originTime", originTime);
    }
};

struct ProductRowBase : VRowData {
    int nameInShop = 0;
    int productType = 0;

    void Fields(auto& field) {
        VRowData::Fields(field);
        field("nameInShop", nameInShop);
        field("productType", productType);
    }

    /// The text column of that name ("googleplay": the product's id in that store); null when there is none.
    virtual const std::string* textColumn(std::string_view column) const = 0;
    /// In US dollars, for a store that has no listing of its own.
    virtual float listPrice() const = 0;
};

struct TextRowBase : VRowData {
    /// The text in the language of that lower-case name; null when the table has no such column.
    virtual const std::string* textColumn(std::string_view column) const = 0;
};

}  // namespace Trelix

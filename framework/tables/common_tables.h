/*
 * Defines the rows for texts, sounds, effects, constants, items, levels and unlocks. The first
 * three derive from framework bases, so code that knows only such a base can reach them through
 * Tables::FindSheetHolding; the others derive straight from VRowData. Audio and effect rows add no
 * columns and inherit Fields, whereas text rows append their languages and answer lookups by
 * column name.
 */
#pragma once

#include "framework/tables/row_bases.h"
#include "framework/tables/v_sheet_data.h"

namespace Trelix {

/// One text in every language; {0}, {1}, ... are placeholders.
struct TextRowData : TextRowBase {
    static constexpr std::string_view kTable = "Text";

    // Adding a language takes a member and a line in Fields; textColumn then finds it without
    // further change.
    std::string english;
    std::string french;
    std::string german;
    std::string portuguese;
    std::string spanish;

    void Fields(auto& field) {
        TextRowBase::Fields(field);
        field("english", english);
        field("french", french);
        field("german", german);
        field("portuguese", portuguese);
        field("spanish", spanish);
    }

    // Passing *this keeps the static type TextRowData, so FindTextColumn walks this class's Fields
    // and sees the languages. The match is exact: english finds the member, English gives null.
    // The pointer refers into the row and is valid only while the row lives.
    const std::string* textColumn(std::string_view column) const override { return FindTextColumn(*this, column); }
};
using TextSheetData = VSheet<TextRowData>;

/// One sound or piece of music.
struct AudioRowData : AudioRowBase {
    static constexpr std::string_view kTable = "Audio";
};
using AudioSheetData = VSheet<AudioRowData>;

/// One visual effect.
struct EffectRowData : EffectRowBase {
    static constexpr std::string_view kTable = "Effect";
};
using EffectSheetData = VSheet<EffectRowData>;

/// One tuning constant.
struct ConstanceRowData : VRowData {
    static constexpr std::string_view kTable = "Constance";

    // A blank cell gives an empty list, not a list holding 0, so check the size before indexing.
    std::vector<int> value;

    void Fields(auto& field) {
        VRowData::Fields(field);
        field("value", value);
    }
};
using ConstanceSheetData = VSheet<ConstanceRowData>;

/// One item or currency.
struct ItemRowData : VRowData {
    static constexpr std::string_view kTable = "Item";

    int name = 0;
    int initNum = 0;
    int num = 0;
    std::vector<int> price;
    std::string icon;
    std::string icon2;
    int spriteIndex = 0;
    std::string gaTag;

    void Fields(auto& field) {
        VRowData::Fields(field);
        field("name", name);
        field("initNum", initNum);
        field("num", num);
        field("price", price);
        field("icon", icon);
        field("icon2", icon2);
        field("spriteIndex", spriteIndex);
        field("gaTag", gaTag);
    }
};
using ItemSheetData = VSheet<ItemRowData>;

/// One player level; read by position.
struct GradeRowData : VRowData {
    static constexpr std::string_view kTable = "Grade";

    int exps = 0;
    int title = 0;
    int income = 0;

    void Fields(auto& field) {
        VRowData::Fields(field);
        field("exps", exps);
        field("title", title);
        field("income", income);
    }
};
using GradeSheetData = VSheet<GradeRowData>;

/// What unlocks one feature.
struct OpenRowData : VRowData {
    static constexpr std::string_view kTable = "Open";

    int condition = 0;
    std::vector<int> parameter;

    void Fields(auto& field) {
        VRowData::Fields(field);
        field("condition", condition);
        field("parameter", parameter);
    }
};
using OpenSheetData = VSheet<OpenRowData>;

}  // namespace Trelix

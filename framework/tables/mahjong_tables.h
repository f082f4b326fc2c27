#pragma once

#include "framework/tables/v_row_data.h"
#include "framework/tables/v_sheet_data.h"

namespace Trelix {

/// One game stage: up to three boards, its fee and its rewards.
struct GamelevelRowData : VRowData {
    static constexpr std::string_view kTable = "Gamelevel";

    int level01 = 0;
    int level02 = 0;
    int level03 = 0;
    int enterfee = 0;
    int coinreward = 0;
    int moneyreward = 0;
    float maxcardrate = 0;
    int sequence = 0;
    float priceRate = 0;
    int shuffle_pairs = 0;
    float cash_exchange = 0;

    void Fields(auto& field) {
        VRowData::Fields(field);
        field("level01", level01);
        field("level02", level02);
        field("level03", level03);
        field("enterfee", enterfee);
        field("coinreward", coinreward);
        field("moneyreward", moneyreward);
        field("maxcardrate", maxcardrate);
        field("sequence", sequence);
        field("priceRate", priceRate);
        field("shuffle_pairs", shuffle_pairs);
        field("cash_exchange", cash_exchange);
    }
};
using GamelevelSheetData = VSheet<GamelevelRowData>;

/// One board: a layout and how it is dealt.
struct MahjlevelRowData : VRowData {
    static constexpr std::string_view kTable = "Mahjlevel";

    int layout = 0;
    int signcount = 0;
    int pairactive = 0;

    void Fields(auto& field) {
        VRowData::Fields(field);
        field("layout", layout);
        field("signcount", signcount);
        field("pairactive", pairactive);
    }
};
using MahjlevelSheetData = VSheet<MahjlevelRowData>;

/// The tiles of one layout as five parallel lists. Comes in sheets of 20 consecutive keys.
struct MahjlayoutRowData : VRowData {
    static constexpr std::string_view kTable = "Mahjlayout";

    std::vector<uint8_t> XPosList;
    std::vector<uint8_t> YPosList;
    std::vector<uint8_t> ZPosList;
    std::vector<uint8_t> TypePosList;
    std::vector<uint8_t> signList;

    void Fields(auto& field) {
        VRowData::Fields(field);
        field("XPosList", XPosList);
        field("YPosList", YPosList);
        field("ZPosList", ZPosList);
        field("TypePosList", TypePosList);
        field("signList", signList);
    }
};
using MahjlayoutSheetData = VSheet<MahjlayoutRowData>;

/// One tile face and its place in the face texture.
struct CardsignRowData : VRowData {
    static constexpr std::string_view kTable = "Cardsign";

    int index = 0;
    int XWhiteUV = 0;
    int YWhiteUV = 0;

    void Fields(auto& field) {
        VRowData::Fields(field);
        field("index", index);
        field("XWhiteUV", XWhiteUV);
        field("YWhiteUV", YWhiteUV);
    }
};
using CardsignSheetData = VSheet<CardsignRowData>;

}  // namespace Trelix

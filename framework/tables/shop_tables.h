/*
 * Defines the rows for store products, sale packs, piggy bank tiers and rating prompts. Products
 * derive from ProductRowBase, so the framework can get a price and a store id through virtual
 * calls without knowing this class; the other rows have no such interface. Sale packs and piggy
 * bank tiers name a product by a plain int, which the code using them has to resolve.
 */
#pragma once

#include "framework/tables/row_bases.h"
#include "framework/tables/v_sheet_data.h"

namespace Trelix {

/// One product of the store.
struct ProductRowData : ProductRowBase {
    static constexpr std::string_view kTable = "Product";

    std::string adjustclick;
    std::string adjusttoken;
    std::string gaEventName;
    int sortIndex = 0;
    std::vector<int> category;
    int boxtype = 0;
    int tagnameid = 0;
    std::string picname;
    int bigboxnameid = 0;
    int dollar = 0;
    int oldDollar = 0;
    int FindCount = 0;
    int ReAssignCount = 0;
    int FireCount = 0;
    int CleanCount = 0;
    int BuildingId = 0;
    float USDPrice = 0;
    // Reached by name as well as directly: textColumn("googleplay") returns the address of this
    // member, so its string in Fields has to stay equal to the name that callers pass.
    std::string googleplay;
    std::string appleappstore;

    // Calls ProductRowBase::Fields, not VRowData::Fields: the latter would compile too, but
    // nameInShop and productType would then be missing from the visited columns.
    void Fields(auto& field) {
        ProductRowBase::Fields(field);
        field("adjustclick", adjustclick);
        field("adjusttoken", adjusttoken);
        field("gaEventName", gaEventName);
        field("sortIndex", sortIndex);
        field("category", category);
        field("boxtype", boxtype);
        field("tagnameid", tagnameid);
        field("picname", picname);
        field("bigboxnameid", bigboxnameid);
        field("dollar", dollar);
        field("oldDollar", oldDollar);
        field("FindCount", FindCount);
        field("ReAssignCount", ReAssignCount);
        field("FireCount", FireCount);
        field("CleanCount", CleanCount);
        field("BuildingId", BuildingId);
        field("USDPrice", USDPrice);
        field("googleplay", googleplay);
        field("appleappstore", appleappstore);
    }

    // Gives 0 when the sheet has no readable price, which a caller cannot tell from a price of
    // zero.
    float listPrice() const override { return USDPrice; }
    // Only std::string columns can match: picname yields a pointer, while dollar is an int column
    // and gives null although it exists.
    const std::string* textColumn(std::string_view column) const override { return FindTextColumn(*this, column); }
};
using ProductSheetData = VSheet<ProductRowData>;

/// One timed sale pack.
struct SalesRowData : VRowData {
    static constexpr std::string_view kTable = "Sales";

    int name = 0;
    int saleGroup = 0;
    int openLevel = 0;
    int appearType = 0;
    std::vector<int> appearValue;
    float countDown = 0;
    float coolDown = 0;
    int dollar = 0;
    int FindCount = 0;
    int ReAssignCount = 0;
    int FireCount = 0;
    int CleanCount = 0;
    int priceType = 0;
    // Text, unlike the float USDPrice of a product, so 4.90 keeps its last zero; code that needs
    // an amount has to parse it.
    std::string oldprice;
    std::string price;
    int discount = 0;
    // A blank or unreadable cell also gives 0, so 0 cannot be told apart from a missing id.
    int productID = 0;
    int limitbuycount = 0;
    std::string icon;
    std::vector<int> recommend;

    void Fields(auto& field) {
        VRowData::Fields(field);
        field("name", name);
        field("saleGroup", saleGroup);
        field("openLevel", openLevel);
        field("appearType", appearType);
        field("appearValue", appearValue);
        field("countDown", countDown);
        field("coolDown", coolDown);
        field("dollar", dollar);
        field("FindCount", FindCount);
        field("ReAssignCount", ReAssignCount);
        field("FireCount", FireCount);
        field("CleanCount", CleanCount);
        field("priceType", priceType);
        field("oldprice", oldprice);
        field("price", price);
        field("discount", discount);
        field("productID", productID);
        field("limitbuycount", limitbuycount);
        field("icon", icon);
        field("recommend", recommend);
    }
};
using SalesSheetData = VSheet<SalesRowData>;

/// One tier of the piggy bank.
struct DepositboxRowData : VRowData {
    static constexpr std::string_view kTable = "Depositbox";

    int sortIndex = 0;
    float ratio = 0;
    // Loading does not compare this with maxValue; code that clamps between the two relies on the
    // sheet to keep minValue <= maxValue.
    int minValue = 0;
    int maxValue = 0;
    int duration = 0;
    int productID = 0;

    void Fields(auto& field) {
        VRowData::Fields(field);
        field("sortIndex", sortIndex);
        field("ratio", ratio);
        field("minValue", minValue);
        field("maxValue", maxValue);
        field("duration", duration);
        field("productID", productID);
    }
};
using DepositboxSheetData = VSheet<DepositboxRowData>;

/// When to ask for a rating.
struct Rate_rulesRowData : VRowData {
    static constexpr std::string_view kTable = "Rate_rules";

    int show_progress = 0;
    int param = 0;

    // Both columns are ints, so a cell that is not a number arrives as 0 without an error.
    void Fields(auto& field) {
        VRowData::Fields(field);
        field("show_progress", show_progress);
        field("param", param);
    }
};
using Rate_rulesSheetData = VSheet<Rate_rulesRowData>;

}  // namespace Trelix

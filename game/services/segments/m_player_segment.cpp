/*
 * Sorts a player into one bucket per dimension, then picks a segment whose allowed buckets fit.
 * UpdateAndGetSegmentConfigKey drives it: UpdatePlayerSegment runs the Check methods against the
 * Segment_dimensions table, fills gaps from the saved buckets and saves the result, and the
 * segment rows are then tried in priority order. The saved state is two lists matched by index, so
 * they have to be written together.
 */
#include "game/services/segments/m_player_segment.h"

#include "framework/core/v.h"
#include "framework/tables/service_tables.h"
#include "platform/core/log.h"
#include "platform/core/text.h"

namespace Menagerie {
namespace {

using Parameters = std::vector<std::string>;

// Rows are tried in table order, so where two overlap the earlier one wins.
template <class Matches>
int FirstBucket(MPlayerSegment::EDimensions dimension, Matches matches) {
    const auto* sheet = V::SheetData<Segment_dimensionsSheetData>();
    if (!sheet) return 0;
    for (const Segment_dimensionsRowData& row : sheet->rows()) {
        if (row.condition == dimension && matches(row.parameter)) return row.key;
    }
    return 0;
}

/// One number is that value; two are a range without its end.
int BucketOfNumber(MPlayerSegment::EDimensions dimension, double value) {
    return FirstBucket(dimension, [value](const Parameters& bounds) {
        if (bounds.empty() || bounds.size() > 2) return false;
        // With one number, front and back are the same element. Bounds 5 and 10 take 5 and 9.99
        // but not 10, while a single 0 takes exactly 0.
        const std::optional<int> low = Text::ParseInt(bounds.front()), high = Text::ParseInt(bounds.back());
        if (!low || !high) return false;
        return bounds.size() == 1 ? value == *low : *low <= value && value < *high;
    });
}

}  // namespace

int MPlayerSegment::CheckPurchaseSegment(float paidDollar) {
    return BucketOfNumber(purchase, paidDollar);
}

int MPlayerSegment::CheckCountry(const std::string& code) {
    // Only the player's code is put in upper case, so the table has to hold upper-case codes: "us"
    // finds "US".
    return FirstBucket(country,
                       [&](const Parameters& codes) { return std::ranges::count(codes, Text::ToUpper(code)) > 0; });
}

int MPlayerSegment::CheckInstallSource(const std::string& network, const std::string& campaign) {
    // The text "null" in the table is a wildcard: a row of "null" and "summer" takes any network
    // whose campaign is "summer".
    const auto allows = [](const std::string& wanted, const std::string& value) {
        return wanted == "null" || wanted == value;
    };
    return FirstBucket(installSource, [&](const Parameters& source) {
        return source.size() == 2 && allows(source[0], network) && allows(source[1], campaign);
    });
}

int MPlayerSegment::CheckProgress(int stage) {
    return BucketOfNumber(progress, stage);
}

int MPlayerSegment::CheckPlayDay(int days) {
    return BucketOfNumber(dayoffset, days);
}

MPlayerSegment::Buckets MPlayerSegment::GetSegmentDimensions() const {
    Buckets buckets;
    // Lists of unequal length cannot be paired, so the saved state then counts as empty.
    if (_conditionList.size() != _conditionResultList.size()) return buckets;
    for (std::size_t i = 0; i < _conditionList.size(); ++i) buckets.Add(_conditionList[i], _conditionResultList[i]);
    return buckets;
}

MPlayerSegment::Buckets MPlayerSegment::UpdatePlayerSegment(const MSegmentArgs& args) {
    const Buckets saved = GetSegmentDimensions();
    Buckets buckets{{purchase, CheckPurchaseSegment(args.paidDollar)},
                    {country, CheckCountry(args.country)},
                    {installSource, CheckInstallSource(args.network, args.campaign)},
                    {progress, CheckProgress(args.gamestage)},
                    {dayoffset, CheckPlayDay(args.offsetDay)}};
    for (auto& [dimension, bucket] : buckets) {
        if (bucket == 0) bucket = saved.ValueOr(dimension);
    }
    _conditionList = buckets.keys();
    _conditionResultList = buckets.values();
    return buckets;
}

OrderedMap<int, std::vector<int>> MPlayerSegment::GetSegmentConfigAtrribute(const Segment_configRowData& row) {
    OrderedMap<int, std::vector<int>> allowed;
    // Columns belong to dimensions by position, from attribute_1 for purchase to attribute_5 for
    // dayoffset. The counter moves on past empty lists too, or the later columns would shift to
    // the wrong dimension.
    int dimension = purchase;
    for (const auto* list :
         {&row.attribute_1, &row.attribute_2, &row.attribute_3, &row.attribute_4, &row.attribute_5}) {
        if (!list->empty()) allowed.Add(dimension, *list);
        ++dimension;
    }
    return allowed;
}

int MPlayerSegment::UpdateAndGetSegmentConfigKey(const MSegmentArgs& args) {
    const auto* sheet = V::SheetData<Segment_configSheetData>();
    if (!sheet || sheet->rows().empty()) return 0;
    std::vector<const Segment_configRowData*> rows = sheet->key2RowDataDict().values();
    std::ranges::stable_sort(rows, {}, &Segment_configRowData::priority);

    const Buckets buckets = UpdatePlayerSegment(args);
    const auto match = std::ranges::find_if(rows, [&](const Segment_configRowData* row) {
        // A row that constrains no dimension fits every player, since all_of is true for an empty
        // set. A bucket still at 0 fits only where the list names 0.
        return std::ranges::all_of(GetSegmentConfigAtrribute(*row), [&](const auto& allowed) {
            return std::ranges::count(allowed.second, buckets.ValueOr(allowed.first)) > 0;
        });
    });
    const int key = (match == rows.end() ? rows.front() : *match)->key;
    if (V::logEnable()) Log::Warning("用户分群位于: key = {}", key);
    return key;
}

}  // namespace Menagerie

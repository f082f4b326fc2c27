#pragma once

#include <string>
#include <vector>

#include "game/foundation/menagerie.h"
#include "platform/core/fields.h"

namespace Trelix {
struct Segment_configRowData;
}

namespace Menagerie {

/// What a player's segment depends on.
struct MSegmentArgs {
    float paidDollar = 0;
    std::string country;
    std::string network;
    std::string campaign;
    int gamestage = 0;
    int offsetDay = 0;
};

/// The player's saved bucket in each dimension, and the matching of buckets to segments.
struct MPlayerSegment {
    enum EDimensions { purchase = 1, country, installSource, progress, dayoffset };

    /// Segment_dimensions keys by dimension; 0 is no bucket.
    using Buckets = OrderedMap<int, int>;

    /// The first Segment_config row by priority that allows the player's buckets, else the very first; 0 with no rows.
    int UpdateAndGetSegmentConfigKey(const MSegmentArgs& args);
    /// A bucket once reached stays for as long as the player matches no other in its dimension.
    Buckets UpdatePlayerSegment(const MSegmentArgs& args);
    Buckets GetSegmentDimensions() const;

    void Fields(FieldVisitor& field) {
        field("_conditionList", _conditionList);
        field("_conditionResultList", _conditionResultList);
    }

private:
    /// The buckets that a segment allows, for the dimensions that it constrains.
    static OrderedMap<int, std::vector<int>> GetSegmentConfigAtrribute(const Segment_configRowData& row);

    static int CheckPurchaseSegment(float paidDollar);
    static int CheckCountry(const std::string& code);
    static int CheckInstallSource(const std::string& network, const std::string& campaign);
    static int CheckProgress(int stage);
    static int CheckPlayDay(int days);

    std::vector<int> _conditionList;
    std::vector<int> _conditionResultList;
};

}  // namespace Menagerie

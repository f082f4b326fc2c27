#pragma once

#include "framework/core/v_module.h"
#include "game/services/segments/m_player_segment.h"

namespace Menagerie {

enum class EItem;

/// Keeps the player's segment, which chooses the rules for ads, sale packs and daily rewards.
class MSegmentModule : public VModule {
public:
    /// The segment of every player until the first update of a run.
    static constexpr int kStartingSegment = 1001;

    void DoStart() override;
    void DoUpdate() override;

    int GetPlayerSegmentConfigKey() const { return _playerSegmentConfigKey; }
    /// Null when the table lacks the segment.
    const Segment_configRowData* segmentRow() const;

    void SetCountry(const std::string& code);

private:
    void OnItemChange(EItem item, int newCount);
    void UpdateSegment();
    void GetAdjustNetworkAndCampaign();
    static void SetAnalyticsProperty(const MPlayerSegment::Buckets& buckets);

    MSegmentArgs mSegmentArgs;
    int _playerSegmentConfigKey = kStartingSegment;
    bool _isFirst = true;
    bool _isDirty2UpdateSegment = false;
    bool _isDirty2AdjustAttribution = false;
    /// Until this has run out, changes of segment are not passed on to the analytics service.
    float _delaySetUserProperty = -1;
};

}  // namespace Menagerie

#pragma once

#include <string>
#include <vector>

#include "game/services/analytics/m_adjust_analysis.h"
#include "platform/core/fields.h"

namespace Menagerie {

/// The attribution events that have been sent and must not be again: ever, or today.
struct MAdjustTokenRecord {
    /// Sends the token and notes it. False when it had been sent before.
    bool SendOnceEver(const std::string& token);
    bool SendOnceToday(const std::string& token);
    /// `SendOnceEver` for every milestone up to that value.
    void SendReached(const MAdjustAnalysis::TokenDict& milestones, float value);

    bool CheckPersistenceTokenIsSendable(const std::string& token) const;
    bool CheckDailyTokenIsSendable(const std::string& token) const;
    void AddPersistenceToken(const std::string& token) { _persistenceTokenRecordList.push_back(token); }
    void AddDailyToken(const std::string& token) { _dailyTokenRecordList.push_back(token); }
    void ClearDailyToken() { _dailyTokenRecordList.clear(); }

    void Fields(FieldVisitor& field) {
        field("_persistenceTokenRecordList", _persistenceTokenRecordList);
        field("_dailyTokenRecordList", _dailyTokenRecordList);
    }

private:
    std::vector<std::string> _persistenceTokenRecordList;
    std::vector<std::string> _dailyTokenRecordList;
};

}  // namespace Menagerie

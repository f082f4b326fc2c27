/*
 * Sends attribution tokens at most once per save or per day. Each sender looks the token up in its
 * saved list, logs it, then appends it. The lists are independent, so a token held in one can
 * still go out through the other.
 */
#include "game/services/statistics/m_adjust_token_record.h"

namespace Menagerie {

bool MAdjustTokenRecord::SendOnceEver(const std::string& token) {
    if (!CheckPersistenceTokenIsSendable(token)) return false;
    MAdjustAnalysis::LogAdjustLogToken(token);
    AddPersistenceToken(token);
    return true;
}

bool MAdjustTokenRecord::SendOnceToday(const std::string& token) {
    if (!CheckDailyTokenIsSendable(token)) return false;
    MAdjustAnalysis::LogAdjustLogToken(token);
    AddDailyToken(token);
    return true;
}

// Tries each milestone on every call. With milestones 1, 5 and 10, a value of 7 sends the first
// two, and a later 12 adds just the third.
void MAdjustTokenRecord::SendReached(const MAdjustAnalysis::TokenDict& milestones, float value) {
    for (const auto& [milestone, token] : milestones) {
        if (value >= static_cast<float>(milestone)) SendOnceEver(token);
    }
}

bool MAdjustTokenRecord::CheckPersistenceTokenIsSendable(const std::string& token) const {
    return std::ranges::count(_persistenceTokenRecordList, token) == 0;
}

bool MAdjustTokenRecord::CheckDailyTokenIsSendable(const std::string& token) const {
    return std::ranges::count(_dailyTokenRecordList, token) == 0;
}

}  // namespace Menagerie

/*
 * Builds the colon-separated event paths of the game and hands design and purchase events to the
 * game-analytics service.
 */
#include "game/services/analytics/m_ga_analysis.h"

#include <fmt/core.h>

#include "platform/services/analytics.h"

namespace Menagerie::MGAAnalysis {

void LogGADesignEvent(const std::string& path) {
    DesignAnalytics::Current().SendDesignEvent(path);
}

void LogGAIAPEventGooglePlay(const std::string& currency, int cents, const std::string& itemType,
                             const std::string& itemId, const std::string& cartType, const std::string& receipt,
                             const std::string& signature) {
    DesignAnalytics::Current().SendBusinessEvent({currency, cents, itemType, itemId, cartType, receipt, signature});
}

void LogGAPiggyBankEvent(int index, const std::string& first, const std::string& second) {
    // The two zeros are literal text and not padding: the index 3 with "a" and "b" gives
    // "Piggy.Bank:a:b.003", and the index 12 ends in ".0012".
    LogGADesignEvent(fmt::format("Piggy.Bank:{}:{}.00{}", first, second, index));
}

void LogGASalePackEvent(const std::string& first, const std::string& second) {
    LogGADesignEvent(fmt::format("Pack:{}:{}", first, second));
}

}  // namespace Menagerie::MGAAnalysis

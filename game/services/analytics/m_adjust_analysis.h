#pragma once

#include <string>

#include "game/foundation/menagerie.h"
#include "platform/core/ordered_map.h"

namespace Menagerie {

struct QvADArgs;

/// The two kinds of first purchase.
enum class EAnalysisToken { HadPayPlayer, HadPayPlayerOfDay };

/// The game's way to the attribution service. Its event tokens are deployment data: "attribution_tokens" in the
/// settings. A token that is not set there is empty, and is never sent.
namespace MAdjustAnalysis {

/// A milestone and its token, in the order in which they are checked.
using TokenDict = OrderedMap<int, std::string>;

TokenDict PayMoney2TokenDict();
TokenDict UsePropItem2TokenDict();
TokenDict PlayTime2TokenDict();
TokenDict WatchADDaily2TokenDict();
TokenDict ClickADDaily2TokenDict();
TokenDict GameStageDaily2TokenDict();
TokenDict LoginDayCount2TokenDict();

std::string WatchADToken();
std::string WatchADandClickToken();
std::string AdLtvToken();
std::string LoginFBToken();
std::string OPEN_SHOP_COUNT_Token();
std::string TokenOf(EAnalysisToken kind);

std::string GetAdid();
void LogAdjustLogToken(const std::string& token);
/// Sends the token of that milestone, if the value is one.
void LogMilestone(const TokenDict& milestones, int value);
void LogAdjustRevenue(const std::string& token, float amount, const std::string& currency);
void LogAdLtvEvent(const QvADArgs& ad);

}  // namespace MAdjustAnalysis

}  // namespace Menagerie

/*
 * Declares stateless functions that send design events, named by a path, and purchase events with
 * their receipt.
 */
#pragma once

#include <string>

#include "game/foundation/menagerie.h"

/// The game's way to the game-analytics service.
namespace Menagerie::MGAAnalysis {

void LogGADesignEvent(const std::string& path);
// The price is a whole number of cents, so 4.99 is passed as 499.
void LogGAIAPEventGooglePlay(const std::string& currency, int cents, const std::string& itemType,
                             const std::string& itemId, const std::string& cartType, const std::string& receipt,
                             const std::string& signature);
// The index comes first here but ends the path that is sent.
void LogGAPiggyBankEvent(int index, const std::string& first, const std::string& second);
void LogGASalePackEvent(const std::string& first, const std::string& second);

}  // namespace Menagerie::MGAAnalysis

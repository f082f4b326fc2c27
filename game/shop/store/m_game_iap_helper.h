#pragma once

#include <functional>

#include "game/foundation/menagerie.h"
#include "platform/core/owner.h"

namespace Trelix {
class VIAPModule;
}

/// What every buy button goes through: the busy overlay before a purchase, and the message after a failed one.
namespace Menagerie::MGameIAPHelper {

/// Listens to that module's results for as long as it lives. Each new store module calls it.
void Init(VIAPModule& store);

/// For a row of the Product table. While the store is out of reach it only says so.
void RequestPurchase(int productKey);
/// The same for a special offer, whose click is reported first. False, with an error, when the product has no row.
bool RequestPack(int productKey);
/// Takes down the overlay that a request put up, if it is still there.
void CloseBusyOverlay();

/// For prices: `answer(true)` runs at once when the store is ready. Otherwise the store is started, and `answer` is
/// told of each attempt up to the first that succeeds. An owner has one such wait at a time.
void WhenStoreAnswers(const Owner& owner, std::function<void(bool success)> answer);

}  // namespace Menagerie::MGameIAPHelper

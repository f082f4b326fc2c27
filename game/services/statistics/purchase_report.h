#pragma once

namespace Menagerie {

class MArchive;
struct MCompletedPurchase;

/// Tells every reporting service of a purchase that is already in the save's payment totals.
void ReportPurchase(MArchive& archive, const MCompletedPurchase& purchase);

}  // namespace Menagerie

#pragma once

#include <string>

#include "game/foundation/menagerie.h"

namespace Platform {
class FieldVisitor;
struct FieldPath;
}  // namespace Platform

namespace Menagerie {

/// What the piggy bank keeps between runs.
struct MDepositBoxData {
    int DepositDolar = 0;
    std::string BeginTime;  ///< The *end* of the buy window; stored saves use this name.
    int SortIndex = 0;
    bool Poped = false;

    void Fields(FieldVisitor& field);
    /// No more than the largest piggy bank holds.
    void MendAfterReading(const FieldPath& path);
};

}  // namespace Menagerie

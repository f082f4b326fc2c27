/*
 * Keeps faults in an ordered set behind a mutex, so repeats collapse and the order does not depend
 * on which thread reported first.
 */
#include "tools/bake/pipeline/fault_log.h"

namespace Bake {

void FaultLog::Report(const Location& where, const std::string& reason) {
    const std::scoped_lock lock(_mutex);
    _faults.emplace(where.file, where.line, reason);
}

std::vector<std::string> FaultLog::Lines() const {
    const std::scoped_lock lock(_mutex);
    std::vector<std::string> lines;
    for (const auto& [file, line, reason] : _faults) lines.push_back(Location{file, line}.ToString() + ": " + reason);
    return lines;
}

}  // namespace Bake

#pragma once

#include <mutex>
#include <set>
#include <string>
#include <tuple>
#include <vector>

#include "tools/bake/source/value.h"

namespace Bake {

/// The faults of one run, from any thread.
class FaultLog {
public:
    void Report(const Location& where, const std::string& reason);

    /// "file:line: reason", in the order of files and lines, each once.
    std::vector<std::string> Lines() const;

private:
    mutable std::mutex _mutex;
    std::set<std::tuple<std::string, int, std::string>> _faults;
};

}  // namespace Bake

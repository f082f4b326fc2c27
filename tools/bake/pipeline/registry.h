#pragma once

#include <map>

#include "tools/bake/baker.h"

namespace Bake {

/// Everything that has plugged itself into the baker.
struct Registry {
    static Registry& Instance();

    std::map<std::string, Baker::Rules, std::less<>> bakers;
    std::map<std::string, std::function<Picture(Job&, const Value&)>, std::less<>> painters;
    std::map<std::string, std::function<void(Job&, Value&)>, std::less<>> nodeRules;
    std::vector<std::function<void(Catalog&)>> crossChecks;
};

}  // namespace Bake

#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/asset.h"
#include "tools/bake/source/value.h"

namespace Bake {

/// Everything that was baked, loaded into a running platform instance, as a `CrossCheck` sees it.
class Catalog {
public:
    virtual ~Catalog() = default;

    /// By short path or by "@kind/name", with "#part" if wanted: "@item_icons#gold". Null when there is none.
    virtual std::shared_ptr<Platform::Asset> Find(std::string_view reference) = 0;
    /// The "@kind/name" of every asset of a kind, in order.
    virtual std::vector<std::string> List(std::string_view kind) const = 0;
    /// The source that an asset came from.
    virtual Location SourceOf(std::string_view reference) const = 0;

    virtual void Report(const Location& where, const std::string& reason) = 0;
};

}  // namespace Bake

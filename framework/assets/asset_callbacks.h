#pragma once

#include <memory>
#include <string>
#include <vector>

#include "framework/core/trelix.h"
#include "platform/core/callback.h"
#include "platform/scene/ref.h"

namespace Platform {
class Asset;
class Node;
}  // namespace Platform

namespace Trelix {

class VBundle;
using VBundleList = std::vector<std::shared_ptr<VBundle>>;

/// Told the short path and the asset, which is null when it could not be loaded.
using AssetCallback = Callback<const std::string&, const std::shared_ptr<Asset>&>;
/// Told the short path and a pooled instance, which is empty when none could be made.
using InstanceCallback = Callback<const std::string&, Ref<Node>>;

}  // namespace Trelix

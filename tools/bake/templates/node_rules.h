#pragma once

#include "tools/bake/baker.h"

namespace Bake {

/// Rewrites the short forms in a tree of nodes into what `ObjectTemplate` reads.
Value ApplyNodeRules(Job& job, Value node);

}  // namespace Bake

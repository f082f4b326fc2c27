#pragma once

#include "platform/nav/nav_mesh.h"
#include "tools/bake/source/value.h"

namespace Bake {

/// Builds a navigation mesh from its expanded source; docs/content/world.md describes it. Throws `ContentError`.
Platform::NavMeshLayout BuildNavMesh(const Value& source);

}  // namespace Bake

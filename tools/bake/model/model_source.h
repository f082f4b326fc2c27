#pragma once

#include "tools/bake/baker.h"
#include "tools/bake/model/model.h"
#include "tools/bake/model/snapshot.h"

namespace Bake {

/// The parts that a "model" key stands for: those of the source that it names, or those written in place.
Value ReadModelSource(Job& job, const Value& model);

/// Builds with the content's palette and atlases.
ModelNode BuildModel(Job& job, const Value& parts);

/// The model at rest, ready to be drawn.
SnapshotSubject PoseModel(Job& job, const Value& parts);

}  // namespace Bake

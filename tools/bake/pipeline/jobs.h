#pragma once

namespace Bake {

class FaultLog;
class SourceTree;
class StepCache;
struct Outputs;

/// Hands every source to its baker.
void RunJobs(SourceTree& tree, StepCache& cache, Outputs& outputs, FaultLog& faults);

}  // namespace Bake

#pragma once

#include <functional>

namespace Bake {

class FaultLog;
class Job;
class SourceTree;
class StepCache;
struct Outputs;
struct Source;

/// Hands every source to its baker.
void RunJobs(SourceTree& tree, StepCache& cache, Outputs& outputs, FaultLog& faults);

/// Runs `work` in place of the source's baker. What it emits is dropped.
void RunLoneJob(SourceTree& tree, StepCache& cache, FaultLog& faults, const Source& source,
                const std::function<void(Job&)>& work);

}  // namespace Bake

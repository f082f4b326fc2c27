#pragma once

#include <string>

#include "platform/core/json.h"
#include "platform/core/random.h"

namespace Testing {

/// Damages inputs in the ways that disks, networks and editors do.
class Mutator {
public:
    explicit Mutator(std::uint64_t seed) : _random(seed) {}

    /// Cuts, flips or repeats some bytes.
    std::string MutateBytes(std::string bytes);
    /// Changes a few values. Most keep their kind, so that the document still reads and the damage gets further in.
    Platform::Json MutateJson(Platform::Json document);

    int Below(std::size_t count) { return _random.Range(0, static_cast<int>(count)); }

private:
    void MutateValue(Platform::Json& value);

    Platform::RandomStream _random;
};

}  // namespace Testing

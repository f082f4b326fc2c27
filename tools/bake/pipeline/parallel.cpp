#include "tools/bake/pipeline/parallel.h"

#include <atomic>
#include <semaphore>
#include <thread>
#include <vector>

namespace Bake {

void ParallelFor(size_t count, const std::function<void(size_t)>& step) {
    static std::counting_semaphore<> idleCores(std::max(std::thread::hardware_concurrency(), 1u) - 1);

    std::atomic<size_t> next = 0;
    const auto help = [&] {
        for (size_t index = next++; index < count; index = next++) step(index);
        idleCores.release();
    };

    std::vector<std::jthread> helpers;
    for (size_t index = next++; index < count; index = next++) {
        // Asked before every step, so that a long job takes over the cores that shorter ones have left.
        while (next + helpers.size() < count && idleCores.try_acquire()) helpers.emplace_back(help);
        step(index);
    }
}

}  // namespace Bake

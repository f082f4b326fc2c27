/*
 * Collects callbacks in one shared queue and runs them in order during the Io phase.
 */
#include "platform/services/stand_in.h"

#include <vector>

#include "platform/core/log.h"
#include "platform/core/runtime.h"

namespace Platform {
namespace {

struct AnswerQueue : Owner {
    AnswerQueue() {
        Runtime::Current().EachFrame(Phase::Io, *this, [this] {
            // The list is swapped out first, so an answer queued by a callback waits for the next
            // pass.
            for (const Callback<>& answer : std::exchange(waiting, {})) Guarded(answer);
        });
    }

    std::vector<Callback<>> waiting;
};

}  // namespace

void AnswerLater(Callback<> answer) {
    Runtime::Get<AnswerQueue>().waiting.push_back(std::move(answer));
}

}  // namespace Platform

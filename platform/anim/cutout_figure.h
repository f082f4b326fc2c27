#pragma once

#include <string>
#include <vector>

#include "platform/anim/animator.h"

namespace Platform {

/// A 2D character of jointed pictures that plays a queue of named clips: the states of its controller.
class CutoutFigure : public Animator {
public:
    /// Forgets the queue; the next clip that is queued starts at once.
    void ClearQueue();
    /// Plays after those queued before. A looping clip gives way to a later one at the end of its first pass.
    void Queue(std::string clip, bool loops);

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnStateEnded() override;

private:
    struct Entry {
        std::string clip;
        bool loops;
    };

    void PlayNext();

    std::vector<Entry> _queue;
    bool _isPlayingQueued = false;
};

}  // namespace Platform

/*
 * Plays queued clips in turn by taking over what happens when a state ends. Entries that arrive
 * while the figure is inactive wait until it is enabled.
 */
#include "platform/anim/cutout_figure.h"

namespace Platform {

const ComponentType<CutoutFigure> kCutoutFigureType("CutoutFigure");

void CutoutFigure::ClearQueue() {
    _queue.clear();
    _isPlayingQueued = false;
}

void CutoutFigure::Queue(std::string clip, bool loops) {
    _queue.push_back({std::move(clip), loops});
    if (!_isPlayingQueued) PlayNext();
}

void CutoutFigure::OnEnable() {
    Animator::OnEnable();
    // A component that woke before this one may have filled the queue already.
    if (!_isPlayingQueued) PlayNext();
}

void CutoutFigure::OnDisable() {
    Animator::OnDisable();
    ClearQueue();
}

void CutoutFigure::OnStateEnded() {
    // `_isPlayingQueued` stays set, so an entry added later waits for the current state's end.
    if (_queue.empty()) return Animator::OnStateEnded();
    PlayNext();
}

void CutoutFigure::PlayNext() {
    if (_queue.empty() || !isActiveAndEnabled()) return;
    const Entry next = _queue.front();
    _queue.erase(_queue.begin());
    _isPlayingQueued = true;
    Replay(next.clip);
    // Must follow Replay, because entering a state resets the looping to the clip's own.
    SetLooping(next.loops);
}

}  // namespace Platform

#pragma once

#include <memory>
#include <vector>

#include "platform/core/event.h"
#include "platform/core/math.h"
#include "platform/scene/component.h"

namespace Platform {

class Sprite;

/// Shows a timed run of sprites on its node's image or sprite renderer, from the start each time it is enabled.
class VideoPlayer : public Behaviour {
public:
    /// Raised once per showing, when the last frame has had its time.
    Event<> onEnd;

    bool hasClip() const { return !_frames.empty(); }
    /// Of the first frame, in pixels; zero without a clip.
    Vec2 clipSize() const;
    void SetClip(std::vector<std::shared_ptr<Sprite>> frames, float framesPerSecond);

    void Fields(FieldVisitor& field) override;

protected:
    void OnEnable() override;
    void OnUpdate() override;

private:
    void Rewind();
    void Show(const std::shared_ptr<Sprite>& frame);

    std::vector<std::shared_ptr<Sprite>> _frames;
    float _framesPerSecond = 24;
    float _time = 0;
    bool _hasEnded = false;
};

}  // namespace Platform

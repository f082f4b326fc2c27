/*
 * Counts unscaled time and turns it into an index into a list of sprites, which the node's image
 * and sprite renderer then show, until the index runs past the list.
 */
#include "platform/anim/video_player.h"

#include "platform/core/time.h"
#include "platform/render/sprite_renderer.h"
#include "platform/ui/image.h"

namespace Platform {

const ComponentType<VideoPlayer> kVideoPlayerType("VideoPlayer");

Vec2 VideoPlayer::clipSize() const {
    return hasClip() && _frames.front() ? _frames.front()->layout().rect.size() : Vec2(0);
}

void VideoPlayer::SetClip(std::vector<std::shared_ptr<Sprite>> frames, float framesPerSecond) {
    _frames = std::move(frames);
    _framesPerSecond = framesPerSecond;
    Rewind();
}

void VideoPlayer::Fields(FieldVisitor& field) {
    field("frames", _frames);
    field("framesPerSecond", _framesPerSecond);
}

void VideoPlayer::OnEnable() {
    Rewind();
}

void VideoPlayer::OnUpdate() {
    if (!hasClip() || _hasEnded) return;

    // Picked before the time moves on, so the first update after a rewind shows frame 0. At 24
    // frames per second, 0.5 s gives frame 12.
    const auto frame = static_cast<std::size_t>(FloorToInt(_time * _framesPerSecond));
    _time += Time::unscaledDeltaTime();
    if (frame < _frames.size()) return Show(_frames[frame]);

    // Set before the event, so that a handler that sets a new clip keeps its rewind.
    _hasEnded = true;
    onEnd.Raise();
}

void VideoPlayer::Rewind() {
    _time = 0;
    _hasEnded = false;
}

void VideoPlayer::Show(const std::shared_ptr<Sprite>& frame) {
    if (Image* image = node().TryGet<Image>()) image->SetSprite(frame);
    if (SpriteRenderer* renderer = node().TryGet<SpriteRenderer>()) renderer->SetSprite(frame);
}

}  // namespace Platform

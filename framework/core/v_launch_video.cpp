/*
 * Plays a clip scaled to cover the screen and reports its end through a flag that the entry polls.
 * A missing player or clip counts as completed at once, so start-up is never held up by it.
 */
#include "framework/core/v_launch_video.h"

#include "platform/anim/video_player.h"
#include "platform/core/log.h"
#include "platform/host/screen.h"
#include "platform/render/camera.h"
#include "platform/scene/ref_fields.h"

namespace Trelix {
namespace {

const ComponentType<VLaunchVideo> kLaunchVideoType("VLaunchVideo");

// A display that is 10 units a side, scaled by the clip's size over this, fills a view of half that height.
constexpr float kPixelsPerScale = 1000;
constexpr float kHalfDisplaySide = 5;

}  // namespace

void VLaunchVideo::Fields(FieldVisitor& field) {
    field("camera", _camera);
    field("videoPlayer", _videoPlayer);
}

void VLaunchVideo::OnStart() {
    if (!_videoPlayer || !_videoPlayer->hasClip()) {
        Log::Error("The launch video has no clip to play.");
        Complete();
        return;
    }

    CoverScreen();
    _videoPlayer->onEnd.Subscribe(*this, [this] {
        Complete();
        Log::Info("The launch video has ended.");
    });
    _videoPlayer->SetEnabled(true);
}

// The view's height follows the clip, and the display grows when the screen is wider in
// proportion. A 1920x1080 clip on a 2400x1080 screen has a stretch of 1.25 by 1, so growth is
// 1.25; a narrower screen keeps 1 and crops the sides.
void VLaunchVideo::CoverScreen() {
    const Vec2 clip = _videoPlayer->clipSize();
    const Vec2 stretch = Screen::size() / clip;
    const float growth = std::max(1.0f, stretch.x / stretch.y);
    _videoPlayer->node().SetLocalScale(Vec3(clip / kPixelsPerScale, 1) * growth);
    if (_camera) _camera->SetOrthographicSize(clip.y / kPixelsPerScale * kHalfDisplaySide);
}

void VLaunchVideo::Complete() {
    _isVedioComplete = true;
    node().Destroy();
}

}  // namespace Trelix

/*
 * Averages the frame rate over blocks of at least ten frames: enabling starts a sample, updates
 * close it and start the next, and the GUI pass draws the latest result.
 */
#include "framework/debug/v_fps_tool.h"

#include <fmt/core.h>

#include <cmath>

#include "platform/core/time.h"
#include "platform/host/debug_gui.h"
#include "platform/host/screen.h"

namespace Trelix {
namespace {

const ComponentType<VFPSTool> kFPSToolType("VFPSTool");

constexpr int kFrameInterval = 10;
constexpr float kWidth = 160;
constexpr float kFontSize = 40;
constexpr Color kRed{1, 0, 0, 1};

}  // namespace

void VFPSTool::OnEnable() {
    StartSample();
}

void VFPSTool::StartSample() {
    _pre_frame_index = Time::frameCount();
    _lastTime = Time::time();
}

void VFPSTool::OnUpdate() {
    const auto frames = Time::frameCount() - _pre_frame_index;
    if (frames < kFrameInterval) return;

    const double seconds = Time::time() - _lastTime;
    // Ten frames in 0.2 seconds give 50. With no game time elapsed the division is skipped, yet a
    // new sample still starts.
    if (seconds > 0) currentRate = static_cast<int>(std::lrint(frames / seconds));
    StartSample();
}

void VFPSTool::OnGui() {
    DebugGui::Label({0, Screen::size().y - kFontSize, kWidth, kFontSize}, fmt::format("FPS: {}", currentRate), kRed,
                    kFontSize);
}

}  // namespace Trelix

// The commands that report on the platform and the framework.

#include "framework/core/v_logic.h"
#include "platform/anim/tween.h"
#include "platform/core/fields.h"
#include "platform/core/log.h"
#include "platform/core/time.h"
#include "platform/render/renderer.h"
#include "platform/scene/scene.h"
#include "tools/drive/command.h"
#include "tools/drive/ui_survey.h"

namespace Drive {
namespace {

// The list comes out in drawing order, bottom first, so where two entries overlap the later one
// lies on top. Each call surveys anew, and the arguments are ignored.
const Command kUi("ui", [](Session&, Arguments&) -> Json { return Json::Object{{"nodes", ToJson(SurveyUi())}}; });

// Everything is read at the moment of the call and nothing is reset here. Errors and exceptions
// are asked for by separate log levels, so a check for a clean run has to look at both.
const Command kStats("stats", [](Session&, Arguments&) -> Json {
    const RenderStats& drawn = Renderer::Current().stats();
    return Json::Object{{"frame", Time::frameCount()},
                        {"objects", Scene::Current().nodeCount()},
                        {"logic", Trelix::VLogic::LiveCount()},
                        {"tweens", LiveTweenCount()},
                        {"errors", Log::CountOf(LogLevel::Error)},
                        {"exceptions", Log::CountOf(LogLevel::Exception)},
                        {"draw_calls", drawn.drawCalls},
                        {"triangles", drawn.triangles}};
});

}  // namespace
}  // namespace Drive

/*
 * Sets up the screen that UI tests share: a font package made once, then a canvas with its own
 * camera, on which template text is built. Each build or pointer step ends by running a frame, so
 * a test can read the outcome straight after the call.
 */
#include "tests/platform/ui/ui_test.h"

#include <filesystem>

#include "platform/core/text.h"
#include "platform/host/input.h"
#include "platform/scene/object_template.h"
#include "platform/ui/coordinates.h"

namespace Testing {

using namespace Platform;

namespace {

struct FontPackage : TempFolder {
    FontPackage() {
        const std::filesystem::path installed = "/usr/share/fonts/truetype";
        const std::filesystem::path fonts = path() + "/fonts";
        std::filesystem::create_directory(fonts);
        for (const auto& font : {installed / "quicksand/Quicksand-Bold.ttf", installed / "wqy/wqy-microhei.ttc"}) {
            std::filesystem::create_symlink(font, fonts / font.filename());
        }
    }
};

const std::string& FontPackageFolder() {
    // One package serves every fixture in the process, and its folder is removed at exit.
    static const FontPackage package;
    return package.path();
}

}  // namespace

// The base class starts the runtime first, and the canvas needs it.
UiTest::UiTest() : PlatformTest(FontPackageFolder()), canvas(MakeCanvas(0)) {}

Ref<Canvas> UiTest::MakeCanvas(float cameraDepth) {
    const Ref<Camera> camera = Node::Create("camera")->Add<Camera>();
    // Cameras of successive depths stand 200 apart, the same as the far plane, so their ranges
    // don't overlap: depth 0 is at z -200 and depth 1 at -400.
    camera->node().SetPosition({0, -100, -200 * (cameraDepth + 1)});
    camera->SetOrthographic(true);
    camera->SetFarClipPlane(200);
    camera->SetDepth(cameraDepth);
    // A camera of another depth clears no colour, which leaves what earlier cameras drew visible.
    camera->SetClearMode(cameraDepth == 0 ? ClearMode::Color : ClearMode::Depth);

    const Ref<Node> node = Node::Create("canvas");
    node->Add<CanvasScaler>();
    node->Add<GraphicRaycaster>();
    const Ref<Canvas> made = node->Add<Canvas>();
    made->SetCamera(camera);
    return made;
}

Ref<Node> UiTest::Build(std::string_view description, Ref<Node> parent) {
    // Each single quote becomes a double one, so a text value cannot contain an apostrophe.
    const Ref<Node> tree =
        BuildTree(Json::Parse(Text::Replace(description, "'", "\"")), parent ? parent : canvas->node());
    RunFrames();
    return tree;
}

Rect UiTest::ScreenRect(std::string_view name) const {
    const Rect rect = ScreenRectOf(*Find<RectTransform>(name), *canvas->camera());
    return {std::round(rect.x), std::round(rect.y), std::round(rect.width), std::round(rect.height)};
}

void UiTest::Press(Vec2 point) {
    Input::QueuePress(0, point);
    RunFrames();
}

void UiTest::Move(Vec2 point) {
    Input::QueueMove(0, point);
    RunFrames();
}

void UiTest::Release(Vec2 point) {
    Input::QueueRelease(0, point);
    RunFrames();
}

void UiTest::Tap(Vec2 point) {
    Press(point);
    Release(point);
}

std::array<float, 4> Sides(const Rect& rect) {
    return {rect.x, rect.y, rect.width, rect.height};
}

}  // namespace Testing

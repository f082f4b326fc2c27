/*
 * Starts the framework for a test with an entry built from a template in the code. Boot leaves the
 * fixture's pointer in the runtime, the launcher makes the entry, and the entry finds the fixture
 * through that pointer to add its modules and to count completed launches. AwaitLaunch runs frames
 * until that count rises.
 */
#include "tests/framework/support/framework_test.h"

#include "framework/core/v_launch_manager.h"
#include "platform/io/files.h"
#include "platform/scene/object_template.h"

namespace Testing {

using namespace Trelix;

class TestEntry final : public VEntry {
    static FrameworkTest& test() { return *Runtime::Get<FrameworkTest*>(); }

    void AddAllModules() override {
        VEntry::AddAllModules();
        if (test().addModules) test().addModules(*this);
    }
    void LaunchComplete() override { ++test()._launchCount; }
};

namespace {

// Registers the name under which the template below asks for the entry.
const ComponentType<TestEntry> kEntryType("TestEntry");

constexpr char kEntryTemplate[] = R"({"name": "entry", "TestEntry": {}, "children": [
    {"name": "camera", "Camera": {"orthographic": true}},
    {"name": "Canvas", "Canvas": {"camera": "camera"}, "CanvasScaler": {}},
    {"name": "first_loading_panel_canvas", "children": [{"name": "first_loading_panel"}]}]})";

}  // namespace

FrameworkTest::FrameworkTest() : PlatformTest(package.path()) {
    // Written at construction, so a test can still replace it through SetConfig before it
    // launches.
    SetConfig("UPDATE_MODE=off");
}

void FrameworkTest::SetConfig(const std::string& text) {
    ASSERT_TRUE(Files::Write(package.path() + "/config.ini", text));
}

std::string FrameworkTest::AddAsset(const std::string& name, const AssetData& data) {
    const std::string shortPath = "uiproject/assets/vbundles/" + name;
    package.Add(shortPath, data);
    return shortPath;
}

std::string FrameworkTest::AddTemplate(const std::string& name, std::string_view json) {
    return AddAsset(name + ".object", {"ObjectTemplate", Json::Parse(json)});
}

void FrameworkTest::Boot() {
    package.WriteManifests();

    // Set before the launcher exists, because the entry dereferences it as soon as it adds its
    // modules.
    Runtime::Get<FrameworkTest*>() = this;
    const auto entry = std::make_shared<ObjectTemplate>();
    entry->Load({"ObjectTemplate", Json::Parse(kEntryTemplate)}, {.strict = true});
    Node::Create("launcher")->Add<VLaunchManager>()->SetEntryTemplate(entry);
}

void FrameworkTest::Launch() {
    Boot();
    AwaitLaunch();
}

void FrameworkTest::AwaitLaunch() {
    // Compares with the count so far, so a second launch is really waited for: after one launch it
    // takes a count of 2.
    const int before = _launchCount;
    ASSERT_TRUE(RunUntil([&] { return _launchCount > before; }));
}

}  // namespace Testing

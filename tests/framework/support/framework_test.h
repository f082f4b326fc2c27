#pragma once

#include <gmock/gmock.h>

#include "framework/core/v.h"
#include "framework/core/v_entry.h"
#include "tests/framework/support/test_package.h"
#include "tests/support/platform_test.h"

namespace Testing {

/// A base of its own, so that the folder exists before the platform instance and outlives it.
struct OwnPackage {
    TestPackage package;
};

/// The framework without a game: a launcher and a bare entry, on a package that holds only what the test puts there.
class FrameworkTest : protected OwnPackage, public PlatformTest {
protected:
    FrameworkTest();

    /// Adds a bundle, named below "uiproject/assets/vbundles/", and returns its short path. Before `Launch` only.
    std::string AddAsset(const std::string& name, const Platform::AssetData& data);
    std::string AddTemplate(const std::string& name, std::string_view json);
    void SetConfig(const std::string& text);

    /// Makes the launcher, which makes the entry in the next frame.
    void Boot();
    /// `Boot`, and frames until the launch is complete.
    void Launch();
    /// Frames until one more launch is complete.
    void AwaitLaunch();

    /// Called by each entry after it has added the framework's modules.
    std::function<void(Trelix::VEntry&)> addModules;

private:
    friend class TestEntry;

    int _launchCount = 0;
};

}  // namespace Testing

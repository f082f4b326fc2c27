#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <optional>

#include "platform/core/runtime.h"
#include "tests/support/log_record.h"
#include "tests/support/test_paths.h"

namespace Testing {

/// A headless platform instance on a data folder of its own. The fixture can own callbacks.
class PlatformTest : public testing::Test, public Platform::Owner {
protected:
    explicit PlatformTest(std::string packageFolder = PackageFolder());

    /// The instance shuts down after a subclass's members have gone, and must not call back into them.
    void TearDown() override { EndLife(); }

    Platform::Runtime& runtime() { return *_runtime; }
    LogRecord& logs() { return _logs; }
    const std::string& dataFolder() const { return _data.path(); }

    void RunFrames(int count = 1);
    void RunSeconds(double seconds);
    /// False when it is still not so after that many frames.
    [[nodiscard]] bool RunUntil(const std::function<bool()>& isSo, int mostFrames = 3600);

    /// Ends the instance and starts another on the same data folder.
    void RestartRuntime();

private:
    std::string _packageFolder;
    TempFolder _data;
    LogRecord _logs;
    std::optional<Platform::Runtime> _runtime;
};

}  // namespace Testing

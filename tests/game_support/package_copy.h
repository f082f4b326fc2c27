#pragma once

#include <filesystem>

#include "tests/support/test_paths.h"

namespace Testing {

/// A copy of the real package that a test may change.
class PackageCopy : public TempFolder {
public:
    PackageCopy() { std::filesystem::copy(PackageFolder(), path(), std::filesystem::copy_options::recursive); }
};

}  // namespace Testing

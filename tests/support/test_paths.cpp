/*
 * Gives tests their folders: fixed ones from build definitions, and temporary ones with unique
 * names.
 */
#include "tests/support/test_paths.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <stdexcept>

#include "platform/io/files.h"

namespace Testing {

std::string SourceFolder() {
    return MENAGERIE_SOURCE_DIR;
}

std::string BuildFolder() {
    return MENAGERIE_BUILD_DIR;
}

std::string PackageFolder() {
    return BuildFolder() + "/package";
}

TempFolder::TempFolder() : _path(testing::TempDir() + "menagerie-XXXXXX") {
    // mkdtemp replaces the X's inside _path itself, so afterwards it holds the real name.
    if (!mkdtemp(_path.data())) throw std::runtime_error("cannot make " + _path);
}

TempFolder::~TempFolder() {
    Platform::Files::Remove(_path);
}

}  // namespace Testing

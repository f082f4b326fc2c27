#pragma once

#include <string>

namespace Bake {

class FaultLog;
struct Outputs;

/// Writes the linked assets as bundles, with a manifest and a batch listing for each bundle folder, and the plain
/// files. Files that are up to date are left alone, and bundles that are no longer made are removed.
void WritePackage(const std::string& packageFolder, const Outputs& outputs, FaultLog& faults);

}  // namespace Bake

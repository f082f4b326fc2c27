#pragma once

#include <string>

namespace Bake {

/// Draws one asset of a baked package into a PNG: an atlas as a contact sheet, a texture as it is, a UI template on an
/// otherwise empty screen. `name` is the end of its short path; the extension may be left out. Throws when it cannot.
void SavePreview(const std::string& packageFolder, const std::string& name, const std::string& pngFile);

}  // namespace Bake

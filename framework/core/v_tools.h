#pragma once

#include <fmt/core.h>

#include <array>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "framework/core/system_language.h"
#include "platform/core/math.h"
#include "platform/scene/ref.h"

namespace Platform {
class Material;
class Node;
}  // namespace Platform

namespace Trelix {
struct VRowData;

enum class ERenderingMode { Opaque, Cutout, Fade, Transparent };
}  // namespace Trelix

namespace Trelix::VTools {

/// Replaces {0}, {1}, … by the arguments; "{{" and "}}" stand for braces. A bad placeholder is logged, and the pattern
/// returned as it is.
std::string FillPlaceholders(std::string_view pattern, std::span<const std::string> args);

/// The Text table's cell, filled in when there are arguments; empty for a missing row or language.
std::string LookUpText(int key, SystemLanguage language, std::span<const std::string> args);

/// `Unknown` stands for the current language.
template <class... Args>
std::string GetLanguageText(int key, SystemLanguage language, const Args&... args) {
    const std::array<std::string, sizeof...(Args)> texts{fmt::format("{}", args)...};
    return LookUpText(key, language, texts);
}

/// In the current language: `GetLanguageText(kRewardText, gold)`.
template <class... Args>
std::string GetLanguageText(int key, const Args&... args) {
    return GetLanguageText(key, SystemLanguage::Unknown, args...);
}

// The two halves of a short path. For a path in no bundle folder both log an error and return its text.
std::string GetManifestFolderName(std::string_view configPath);
std::string GetBundleNameByShortPath(std::string_view configPath);
/// The short path of the named atlas in the bundle folder of another asset.
std::string GetAtlasPathBeside(std::string_view configPath, std::string_view atlasName);

/// With `recurrence`, also for every descendant. Nothing for no object.
void SetLayer(const Ref<Node>& object, int layer, bool recurrence);
/// The names from the root down, joined by "/"; empty for no object.
std::string GetHierarchyInfo(const Ref<Node>& object);
/// The box of the active renderers in a tree, as if its root were unrotated and unscaled.
Bounds GetBounds(const Ref<Node>& object);
/// Sets the blending, depth writing and queue. The renderer multiplies by alpha itself, which makes `Fade` and
/// `Transparent` alike; and it has no alpha test for meshes, so `Cutout` is only drawn after the other solid ones.
void SetMaterialRenderingMode(Material& material, ERenderingMode mode);

/// Below, at or above 0 as the first row's key is below, at or above the second's.
int SortVRowDataByKey(const VRowData& a, const VRowData& b);
template <class Sequence>
std::vector<typename Sequence::value_type> ToDynList(const Sequence& sequence) {
    return {sequence.begin(), sequence.end()};
}

/// As 32 upper-case hexadecimal digits.
std::string CalculateMD5Hash(std::string_view input);
/// Opens a new message in the desktop's mail program.
void GotoEmail(std::string_view addressee, std::string_view title, std::string_view body);

/// Makes every missing level. A last part with an extension is a file name, and is left out.
void CreateDirectory(std::string_view path);
/// Deletes the directory with all in it.
void CleanDirectory(const std::string& directory);
/// Copies a tree over another, replacing files of the same name.
void CopyDirectory(const std::string& source, const std::string& destination);

}  // namespace Trelix::VTools

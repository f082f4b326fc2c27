/*
 * Draws the loaded bundles as a list and as a folder tree, and the bundles still being downloaded.
 * The list and the downloads read the load module afresh at each draw. The tree is built from
 * paths instead: Reset queues the path of each present bundle, and every FileNextBundle call files
 * one of them under its parent folders, which spreads the work over many calls. DrawFolder then
 * walks those paths and looks each bundle up again.
 */
#include "framework/debug/v_bundle_browser.h"

#include <fmt/core.h>

#include <algorithm>

#include "framework/assets/v_bundle.h"
#include "framework/assets/v_load_module.h"
#include "framework/core/v.h"
#include "framework/debug/v_debug_window.h"
#include "platform/core/ordered_map.h"
#include "platform/host/debug_gui.h"
#include "platform/io/files.h"

namespace Trelix {
namespace {

constexpr float kIndent = VDebugWindow::kIndent;

constexpr Color kInUse{1, 0.35f, 0.35f, 1};
constexpr Color kRetrievedTooOften{1, 1, 0, 1};
constexpr Color kUnused{0, 1, 0, 1};

void DrawBundle(const VBundle& bundle, std::string_view name, int depth) {
    // The tests run in order, so a negative use count shows only on a bundle that may be
    // destroyed; one that may not keeps the in-use colour.
    const Color color = !bundle.destroyAble() ? kInUse : bundle.realUseCount() < 0 ? kRetrievedTooOften : kUnused;
    const std::string text = fmt::format(
        "{},bundle exit={},depend count={},asset loaded={},use count={},idle instance count={},using instance count={}",
        name, VDebugWindow::TrueOrFalse(bundle.bundleLoaded()), bundle.dependCount(),
        VDebugWindow::TrueOrFalse(bundle.assetLoaded()), bundle.realUseCount(), bundle.idleInstanceCount(),
        bundle.busyInstanceCount());
    DebugGui::Row(kIndent * depth, [&] { DebugGui::Button(text, 0, color); });
}

/// Null once it has been destroyed. The load module's own look-up would create it again.
const VBundle* FindBundle(const std::string& path) {
    const VBundleList& bundles = V::LoadModule().bundles();
    const auto found = std::ranges::find(bundles, path, &VBundle::configPath);
    return found == bundles.end() ? nullptr : found->get();
}

void DrawDownloads() {
    for (const auto& bundle : V::LoadModule().loadingBundleList()) {
        // A bundle with a local copy needs no download and is left out.
        if (bundle->hasLocalCache()) continue;
        DebugGui::Box(kIndent, [&] {
            DebugGui::Label(fmt::format("Path={},progress {}", bundle->configPath(), bundle->progress()));
        });
    }
}

}  // namespace

void VBundleBrowser::Reset() {
    _folder2ChildrenDict.clear();
    _configFolder2StateDict.clear();
    // Expansion in the tree is forgotten here, while that of the list, kept in
    // _folder2toggleValue, survives.
    _waitBundles.clear();
    for (const auto& bundle : V::LoadModule().bundles()) _waitBundles.push_back(bundle->configPath());
}

void VBundleBrowser::FileNextBundle() {
    if (_waitBundles.empty()) return;

    // Climbs from the bundle to its topmost folder. "a/b/c" is filed under "a/b", then "a/b" under
    // "a", and "a" ends the loop because it has no slash.
    for (std::string path = _waitBundles.front(); path.find('/') != std::string::npos; path = Files::FolderOf(path)) {
        std::vector<std::string>& siblings = _folder2ChildrenDict[Files::FolderOf(path)];
        // Bundles in one folder share its ancestors, so without this check a folder would be
        // listed once per bundle.
        if (std::ranges::count(siblings, path) == 0) siblings.push_back(path);
    }
    _waitBundles.pop_front();
}

void VBundleBrowser::Draw() {
    DebugGui::Toggle("列表展示 AssetBundle 使用信息.", _showBundelInfo);
    if (_showBundelInfo) DrawList();

    DebugGui::Toggle("目录展示 AssetBundle 使用信息.", _dirShowBundleinfo);
    if (_dirShowBundleinfo) {
        for (const std::string& folder : V::LoadModule().folderName2BundleName2BundleDict().keys())
            DrawFolder(folder, 1);
    }

    DebugGui::Toggle("显示 资源包加载情况 使用情况.", _showLoadInfo);
    if (_showLoadInfo) DrawDownloads();
}

void VBundleBrowser::DrawList() {
    for (const auto& [folder, bundles] : V::LoadModule().folderName2BundleName2BundleDict()) {
        const std::string caption = fmt::format("{},count={}", folder, bundles.size());
        bool& isExpanded = _folder2toggleValue[folder];
        DebugGui::Row(kIndent, [&] { DebugGui::Toggle(caption, isExpanded); });
        if (!isExpanded) continue;
        for (const auto& [name, bundle] : bundles) DrawBundle(*bundle, name, 2);
    }
    DebugGui::Row(kIndent, [] {
        // The clean-up may destroy bundles, so it runs only after the loop above has finished with
        // the dictionary.
        if (DebugGui::Button("清理未使用的资源包")) V::LoadModule().GCUnUseBundle();
    });
}

void VBundleBrowser::DrawFolder(const std::string& path, int depth) {
    const auto children = _folder2ChildrenDict.find(path);
    // Nothing has been filed under this folder yet, or it holds no bundles.
    if (children == _folder2ChildrenDict.end()) return;

    // A folder starts expanded and later keeps its state. The reference stays valid while deeper
    // calls add entries, since a std::map does not move its elements.
    bool& isExpanded = _configFolder2StateDict.try_emplace(path, true).first->second;
    DebugGui::Row(kIndent * depth, [&] {
        if (!DebugGui::Toggle(Files::NameOf(path), isExpanded) || !Input::isLeftAltHeld()) return;
        // With left Alt held, the new state is passed on to the folders below. Those not drawn so
        // far have no entry yet and will still start expanded.
        for (auto& [folder, state] : _configFolder2StateDict) {
            if (folder.starts_with(path)) state = isExpanded;
        }
    });
    if (!isExpanded) return;

    for (const std::string& child : children->second) {
        // A child with children of its own is a folder; any other is a bundle path, which is
        // skipped if that bundle has since been destroyed.
        if (_folder2ChildrenDict.contains(child)) {
            DrawFolder(child, depth + 1);
        } else if (const VBundle* bundle = FindBundle(child)) {
            DrawBundle(*bundle, Files::NameOf(child), depth + 1);
        }
    }
}

}  // namespace Trelix

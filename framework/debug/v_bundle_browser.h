#pragma once

#include <deque>
#include <map>
#include <string>
#include <vector>

#include "framework/core/trelix.h"

namespace Trelix {

/// The debug window's three views of the bundles. It keeps their paths only, since a clean-up may destroy any of them.
class VBundleBrowser {
public:
    /// Starts the folder tree anew, from the bundles that are there now.
    void Reset();
    /// Adds one more of them to the tree.
    void FileNextBundle();
    void Draw();

private:
    void DrawList();
    void DrawFolder(const std::string& path, int depth);

    bool _showBundelInfo = false;
    bool _dirShowBundleinfo = false;
    bool _showLoadInfo = false;

    // Whether a folder is expanded: in the list, and in the tree.
    std::map<std::string, bool> _folder2toggleValue;
    std::map<std::string, bool> _configFolder2StateDict;

    std::map<std::string, std::vector<std::string>> _folder2ChildrenDict;
    std::deque<std::string> _waitBundles;
};

}  // namespace Trelix

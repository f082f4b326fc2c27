#pragma once

#include <functional>
#include <map>
#include <mutex>
#include <string>
#include <string_view>

namespace Bake {

/// The results of dear steps, by what went into them. Several threads and processes may share one folder.
class StepCache {
public:
    /// With no folder nothing is kept. With no `codeRoot`, results last only until the program changes.
    StepCache(std::string folder, std::string codeRoot) : _folder(std::move(folder)), _codeRoot(std::move(codeRoot)) {}

    std::string Get(std::string_view codeFolder, std::string_view inputs, const std::function<std::string()>& make);

private:
    std::string CodeVersion(std::string_view codeFolder);

    std::string _folder;
    std::string _codeRoot;
    std::mutex _mutex;
    std::map<std::string, std::string, std::less<>> _codeVersions;
};

}  // namespace Bake

/*
 * Keeps the result of a costly step in a file whose name is derived from the step's code and its
 * inputs, so a change to either leads to another file and the old entry is simply not found. The
 * version of a code folder is worked out once per cache object and shared by all threads under a
 * lock, while the step itself runs outside that lock.
 */
#include "tools/bake/pipeline/step_cache.h"

#include "platform/io/bundles/hash128.h"
#include "platform/io/files.h"
#include "tools/bake/pipeline/folders.h"

namespace Bake {
namespace {

namespace Files = Platform::Files;

std::string Digest(std::string_view bytes) {
    return Platform::Hash128::Of(bytes).ToString();
}

}  // namespace

std::string StepCache::Get(std::string_view codeFolder, std::string_view inputs,
                           const std::function<std::string()>& make) {
    if (_folder.empty()) return make();

    // An entry starts with the digest of its result, so that a damaged one is made again.
    const std::string key = Digest(CodeVersion(codeFolder) + Digest(inputs));
    const std::string file = Files::Join(Files::Join(_folder, codeFolder), key);
    // Key and checksum are digests of equal length, so `key.size()` also tells where the result
    // begins. A shorter entry cannot hold a checksum and counts as a miss.
    if (const auto entry = Files::Read(file); entry && entry->size() >= key.size()) {
        std::string result = entry->substr(key.size());
        if (entry->starts_with(Digest(result))) return result;
    }

    std::string result = make();
    std::ignore = Files::Write(file, Digest(result) + result);  // A cache that cannot be written only costs time.
    return result;
}

std::string StepCache::CodeVersion(std::string_view codeFolder) {
    const std::scoped_lock lock(_mutex);
    std::string& version = _codeVersions[std::string(codeFolder)];
    // An empty string marks a version not yet worked out. The lock stays held meanwhile, so other
    // threads wait instead of reading the same folder again.
    if (!version.empty()) return version;

    const std::string folder = Files::Join(_codeRoot, codeFolder);
    if (_codeRoot.empty() || !Files::IsFolder(folder)) return version = ProgramIdentity();

    std::string code;
    for (const std::string& file : ListFilesBelow(folder)) code += Files::Read(Files::Join(folder, file)).value_or("");
    return version = Digest(code);
}

}  // namespace Bake

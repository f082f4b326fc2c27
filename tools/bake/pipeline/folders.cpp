/*
 * Walks folders recursively and identifies files by size and modification time.
 */
#include "tools/bake/pipeline/folders.h"

#include <fmt/core.h>
#include <sys/stat.h>

#include "platform/io/files.h"

namespace Bake {

namespace Files = Platform::Files;

std::vector<std::string> ListFilesBelow(const std::string& folder) {
    std::vector<std::string> files;
    for (const std::string& name : Files::List(folder)) {
        // This applies to folders too, so nothing inside a hidden one is listed.
        if (name.starts_with('.') || name.ends_with('~')) continue;

        const std::string path = Files::Join(folder, name);
        if (!Files::IsFolder(path)) {
            files.push_back(name);
            continue;
        }
        // The inner paths are relative to the subfolder and need its name in front.
        for (const std::string& inner : ListFilesBelow(path)) files.push_back(Files::Join(name, inner));
    }
    return files;
}

std::string FileIdentity(const std::string& file) {
    struct stat status {};
    stat(file.c_str(), &status);
    return fmt::format("{} {}.{}", status.st_size, status.st_mtim.tv_sec, status.st_mtim.tv_nsec);
}

std::string ProgramIdentity() {
    // A link to the running executable, which `stat` follows.
    return FileIdentity("/proc/self/exe");
}

}  // namespace Bake

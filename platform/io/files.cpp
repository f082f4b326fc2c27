/*
 * Wraps the system's file calls so that a failure comes back as a plain value, such as false, 0 or
 * an empty list. A whole-file write goes to a uniquely named draft beside its target, which a
 * rename then puts in place, while an append goes straight to the file. Drafts that were left
 * behind are known by their names alone and can be swept up later.
 */
#include "platform/io/files.h"

#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cstdio>
#include <filesystem>

namespace Platform::Files {
namespace {

namespace fs = std::filesystem;

/// Between a draft's path and the process and count that make it unique.
constexpr std::string_view kDraftMark = ".part-";

// A folder that could not be made is not reported here, since the fopen after it fails anyway.
bool Put(const std::string& path, std::string_view bytes, const char* mode) {
    if (const std::string folder = FolderOf(path); !folder.empty()) CreateFolder(folder);
    std::FILE* file = std::fopen(path.c_str(), mode);
    if (!file) return false;
    const bool written = bytes.empty() || std::fwrite(bytes.data(), 1, bytes.size(), file) == bytes.size();
    // Closing writes out what is still buffered, so a full disk may show only now. It stands first
    // in the condition so that the file is closed after a short write too.
    return std::fclose(file) == 0 && written;
}

}  // namespace

bool Exists(const std::string& path) {
    std::error_code error;
    return fs::exists(path, error);
}

bool IsFolder(const std::string& path) {
    std::error_code error;
    return fs::is_directory(path, error);
}

std::uint64_t Size(const std::string& path) {
    std::error_code error;
    const std::uintmax_t size = fs::file_size(path, error);
    // On an error file_size gives the largest number there is, not 0.
    return error ? 0 : size;
}

std::optional<std::string> Read(const std::string& path) {
    std::error_code error;
    const std::uintmax_t size = fs::file_size(path, error);
    if (error) return std::nullopt;
    std::FILE* file = std::fopen(path.c_str(), "rbe");
    if (!file) return std::nullopt;

    std::string bytes(size, '\0');
    // A file that has shrunk since its size was taken counts as unreadable; bytes added since then
    // are left out.
    const bool whole = std::fread(bytes.data(), 1, bytes.size(), file) == bytes.size();
    std::fclose(file);
    if (!whole) return std::nullopt;
    return bytes;
}

std::string DraftOf(const std::string& path) {
    static std::atomic<unsigned> drafts;
    // The process keeps two programs apart and the count two calls in one, from any thread:
    // process 812 names "save.part-812-0", then "save.part-812-1".
    return path + std::string(kDraftMark) + std::to_string(getpid()) + "-" + std::to_string(drafts++);
}

int RemoveDrafts(const std::string& folder) {
    // Gathered first and removed after the walk, so that the iterator does not step through
    // folders that change under it.
    std::vector<fs::path> drafts;
    std::error_code error;
    for (fs::recursive_directory_iterator entry(folder, error), end; !error && entry != end; entry.increment(error)) {
        const std::string name = entry->path().filename().string();
        // The last mark counts, because the path itself may contain one. A name that begins with
        // the mark has no file that it could be a draft of.
        const std::size_t mark = name.rfind(kDraftMark);
        if (mark == std::string::npos || mark == 0 || entry->is_directory(error)) continue;
        // What follows the mark is a process and a count.
        const std::string_view tail = std::string_view(name).substr(mark + kDraftMark.size());
        const std::size_t dash = tail.find('-');
        const auto isNumber = [](std::string_view text) {
            return !text.empty() && std::ranges::all_of(text, [](char c) { return c >= '0' && c <= '9'; });
        };
        // "a.part-812-0" has the tail "812-0" and is taken; "a.part-812-0.bak" is kept, because
        // "0.bak" is no number.
        if (dash != std::string_view::npos && isNumber(tail.substr(0, dash)) && isNumber(tail.substr(dash + 1)))
            drafts.push_back(entry->path());
    }
    int removed = 0;
    for (const fs::path& draft : drafts) removed += fs::remove(draft, error) ? 1 : 0;
    return removed;
}

bool Write(const std::string& path, std::string_view bytes) {
    const std::string draft = DraftOf(path);
    // When either step fails, the draft goes and the old file is still as it was.
    if (Put(draft, bytes, "wbe") && Rename(draft, path)) return true;
    Remove(draft);
    return false;
}

bool Rename(const std::string& from, const std::string& to) {
    return std::rename(from.c_str(), to.c_str()) == 0;
}

bool Append(const std::string& path, std::string_view bytes) {
    return Put(path, bytes, "abe");
}

bool CreateFolder(const std::string& path) {
    std::error_code error;
    fs::create_directories(path, error);
    // Asks for the outcome, because create_directories also returns false for a folder that was
    // already there.
    return IsFolder(path);
}

bool Remove(const std::string& path) {
    std::error_code error;
    fs::remove_all(path, error);
    // Removing what was never there counts as success.
    return !Exists(path);
}

std::vector<std::string> List(const std::string& folder) {
    std::vector<std::string> names;
    std::error_code error;
    for (fs::directory_iterator entry(folder, error), end; !error && entry != end; entry.increment(error)) {
        names.push_back(entry->path().filename().string());
    }
    std::ranges::sort(names);
    return names;
}

std::string Join(std::string_view folder, std::string_view name) {
    // A slash after an empty folder would make a relative name absolute.
    if (folder.empty()) return std::string(name);
    while (folder.ends_with('/')) folder.remove_suffix(1);
    while (name.starts_with('/')) name.remove_prefix(1);
    // The root "/" has been stripped to nothing above and gets its slash back here.
    return std::string(folder).append("/").append(name);
}

std::string FolderOf(std::string_view path) {
    return fs::path(path).parent_path().string();
}

std::string NameOf(std::string_view path) {
    return fs::path(path).filename().string();
}

std::string StemOf(std::string_view path) {
    return fs::path(path).stem().string();
}

bool StaysInside(std::string_view relativePath) {
    // A zero byte would end the path early in the C calls, which would then open another path than
    // the one checked.
    if (relativePath.empty() || relativePath.find('\0') != std::string_view::npos) return false;
    const fs::path path(relativePath);
    // Steps are compared whole: "a..b" passes, while "a/../b" is refused although it would end up
    // inside.
    return path.is_relative() &&
           std::none_of(path.begin(), path.end(), [](const fs::path& step) { return step == ".."; });
}

}  // namespace Platform::Files

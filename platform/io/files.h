#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

/// Whole-file helpers. Paths are plain strings, contents are bytes, and nothing here throws.
namespace Platform::Files {

bool Exists(const std::string& path);
bool IsFolder(const std::string& path);
/// The size in bytes; 0 for a missing file.
std::uint64_t Size(const std::string& path);

/// Nothing when the file is missing or unreadable.
std::optional<std::string> Read(const std::string& path);
/// Replaces the file in one step, so a reader sees the old or the new bytes, whole. Makes missing folders.
[[nodiscard]] bool Write(const std::string& path, std::string_view bytes);
/// Makes the file and its folders when they are missing.
[[nodiscard]] bool Append(const std::string& path, std::string_view bytes);
/// A new name beside the path, which no other writer uses: write there, then `Rename` it to the path.
std::string DraftOf(const std::string& path);
/// Removes each file anywhere under the folder that `DraftOf` named, and tells how many there were. Only for a folder
/// that nobody writes to meanwhile.
int RemoveDrafts(const std::string& folder);
/// Puts the file in the place of `to` in one step.
[[nodiscard]] bool Rename(const std::string& from, const std::string& to);

/// Makes the folder and its parents; true when it exists afterwards.
bool CreateFolder(const std::string& path);
/// Removes a file, or a folder with all in it; true when it is gone afterwards.
bool Remove(const std::string& path);
/// The names directly inside a folder, sorted.
std::vector<std::string> List(const std::string& folder);

/// Joins with exactly one slash.
std::string Join(std::string_view folder, std::string_view name);
/// "a/b/c.txt" gives "a/b".
std::string FolderOf(std::string_view path);
/// "a/b/c.txt" gives "c.txt".
std::string NameOf(std::string_view path);
/// "a/b/c.txt" gives "c".
std::string StemOf(std::string_view path);
/// Whether a path from outside stays inside the folder that it is joined to: not empty, not absolute, no "..".
bool StaysInside(std::string_view relativePath);

}  // namespace Platform::Files

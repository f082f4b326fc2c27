#pragma once

#include <string>
#include <vector>

namespace Bake {

/// Every file below a folder, as sorted relative paths. Hidden files and editors' backups are left out.
std::vector<std::string> ListFilesBelow(const std::string& folder);

/// Changes whenever the file is rewritten, without reading it.
std::string FileIdentity(const std::string& file);

/// The identity of the running program.
std::string ProgramIdentity();

}  // namespace Bake

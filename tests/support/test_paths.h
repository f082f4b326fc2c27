#pragma once

#include <string>

namespace Testing {

#ifdef __SANITIZE_ADDRESS__
inline constexpr bool kChecksLeaks = true;
#else
inline constexpr bool kChecksLeaks = false;
#endif

/// The root of the repository.
std::string SourceFolder();
/// The build's own folder: programs are in "bin", baked content in "package".
std::string BuildFolder();
std::string PackageFolder();

/// A new, empty folder that goes away with this object.
class TempFolder {
public:
    TempFolder();
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;
    ~TempFolder();

    const std::string& path() const { return _path; }

private:
    std::string _path;
};

}  // namespace Testing

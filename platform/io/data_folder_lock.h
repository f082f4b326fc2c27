#pragma once

#include <string>

namespace Platform {

/// Keeps a second copy of the game out of a data folder. The system lets go of it when the process dies.
class DataFolderLock {
public:
    /// Makes the folder if need be. Throws std::runtime_error, with one line for the player, when the folder cannot be
    /// written or is in use.
    explicit DataFolderLock(const std::string& folder);
    ~DataFolderLock();

    DataFolderLock(const DataFolderLock&) = delete;
    DataFolderLock& operator=(const DataFolderLock&) = delete;

private:
    int _descriptor = -1;
};

}  // namespace Platform

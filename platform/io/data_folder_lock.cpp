#include "platform/io/data_folder_lock.h"

#include <fcntl.h>
#include <fmt/format.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <stdexcept>

#include "platform/io/files.h"

namespace Platform {

DataFolderLock::DataFolderLock(const std::string& folder) {
    // The reason a folder could not be made is the one to give; the failures after it would only say that it is
    // missing.
    std::error_code notMade;
    std::filesystem::create_directories(folder, notMade);
    if (!notMade && access(folder.c_str(), W_OK) == 0) {
        _descriptor = open(Files::Join(folder, "lock").c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
    }
    if (_descriptor < 0) {
        const std::string reason = notMade ? notMade.message() : std::strerror(errno);
        throw std::runtime_error(fmt::format("cannot write to the data folder {}: {}", folder, reason));
    }
    // A file system without locks is no reason to refuse to play.
    if (flock(_descriptor, LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK) {
        close(_descriptor);
        throw std::runtime_error(fmt::format("another copy of the game is already using the data folder {}", folder));
    }
}

DataFolderLock::~DataFolderLock() {
    close(_descriptor);
}

}  // namespace Platform

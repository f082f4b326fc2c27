#pragma once

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace Backend {

/// How the server misbehaves for a path.
struct Fault {
    enum class Kind {
        Status,    ///< Answers `status` with no content.
        Truncate,  ///< Answers with the first half of the content, as if that were all of it.
        Cut,       ///< Announces the whole content and hangs up half-way.
        Stall,     ///< Says nothing until the faults are cleared or the server stops.
        Flood,     ///< Answers `bytes` of filler in place of the content, made as they are sent, without a length.
        Late,      ///< Answers as it would, `delay` after it was asked.
    };
    static constexpr int kAlways = -1;

    Kind kind = Kind::Status;
    int status = 500;
    std::uint64_t bytes = std::uint64_t{2} << 30;
    std::chrono::milliseconds delay{0};
    int times = kAlways;  ///< How many requests it hits before it wears off.
};

/// One statistics record, with its fields in the order in which they were sent.
struct StatisticsRecord {
    std::string logStore;
    std::vector<std::pair<std::string, std::string>> fields;

    /// The value of a field; empty when the record has none of that name.
    std::string operator[](std::string_view name) const;
};

/// The game's three outside servers in one, on the loopback interface only. It serves from its own threads between
/// construction and destruction; every member may be called meanwhile.
///
///     GET  /content/android/<file>                content server: files under `contentFolder`/android
///     POST /saves/upload_data_file.php            cloud save, upload
///     GET  /saves/<game>/<platform>/<file>        cloud save, download; 404 when there is none
///     GET  /logstores/<store>/track?<fields>      statistics
class Server {
public:
    struct Options {
        std::filesystem::path contentFolder;  ///< Laid out like the package. Empty: no content is served.
        std::filesystem::path savesFolder;    ///< Empty: saves are kept in memory.
        int port = 0;                         ///< 0: any free port.
        bool logRequests = false;             ///< Prints a line for each request on standard output.
    };

    /// Both throw std::runtime_error when the port cannot be opened.
    Server();
    explicit Server(Options options);
    ~Server();

    /// "http://127.0.0.1:<port>", which is also where statistics requests are to be redirected.
    std::string url() const;
    /// The value for `CDN` in config.ini.
    std::string contentUrl() const { return url() + "/content"; }
    /// The value for `cloud_save_url` in the settings.
    std::string cloudSaveUrl() const { return url() + "/saves/"; }

    /// Makes requests whose path contains `pathPart` misbehave. The earliest fault that matches applies.
    void AddFault(std::string pathPart, Fault fault);
    /// Removes every fault and lets stalled requests go on.
    void ClearFaults();

    /// The paths asked for so far, without their queries, in order of arrival.
    std::vector<std::string> requests() const;
    void ClearRequests();

    /// The statistics records accepted so far.
    std::vector<StatisticsRecord> statistics() const;

    /// The stored save named "<game>/<platform>/<file>"; empty when there is none.
    std::string save(const std::string& name) const;
    void SetSave(const std::string& name, const std::string& json);

private:
    class Impl;
    std::unique_ptr<Impl> _impl;
};

}  // namespace Backend

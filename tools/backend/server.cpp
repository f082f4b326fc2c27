/*
 * Plays content server, cloud save and statistics service over HTTP on the loopback interface, and
 * can misbehave on demand. Each request passes through WithFaults, which records it in Admit,
 * picks at most one fault, runs the route's handler unless the fault replaces it, and then spoils
 * the finished answer if asked to. Handlers run on worker threads while the owner calls the public
 * methods, so the two sides meet in lists guarded by one mutex. Saves live in a folder or in a
 * map, depending on the options. Stopping depends on order: stalled requests must be released
 * before the listener can be joined.
 */
#include "tools/backend/server.h"

#include <fmt/core.h>
#include <httplib.h>

#include <algorithm>
#include <condition_variable>
#include <fstream>
#include <map>
#include <mutex>
#include <optional>
#include <sstream>
#include <stdexcept>
#include <thread>

namespace Backend {
namespace {

namespace fs = std::filesystem;

constexpr const char* kLoopback = "127.0.0.1";
constexpr const char* kBinary = "application/octet-stream";
constexpr int kOk = 200;
constexpr int kBadRequest = 400;
constexpr int kNotFound = 404;
constexpr int kServerError = 500;
constexpr size_t kWorkerThreads = 32;  // More than the game's default of 20 downloads at once.
constexpr size_t kLargestUpload = 16 << 20;

/// Whether a name from a request stays inside the folder that it is appended to.
bool IsContained(const fs::path& name) {
    // Appending an absolute path would replace the folder instead of extending it, and a NUL would
    // cut the name short in the system call.
    if (name.empty() || name.is_absolute() || name.native().find('\0') != std::string::npos) return false;
    // Compares whole steps, so "a..b" passes while "a/../b" is refused.
    return std::ranges::none_of(name, [](const fs::path& step) { return step == ".."; });
}

bool IsPlainName(const std::string& name) {
    return IsContained(name) && name.find('/') == std::string::npos;
}

std::optional<std::string> ReadFile(const fs::path& path) {
    std::error_code error;
    // A missing file and a folder both give nullopt. The overload with an error code keeps a
    // failed lookup from throwing inside a handler. An empty file still gives an empty string,
    // which Answer treats as found.
    if (!fs::is_regular_file(path, error)) return std::nullopt;
    std::ostringstream content;
    content << std::ifstream(path, std::ios::binary).rdbuf();
    return content.str();
}

/// Replaces the file in one step, so that a reader never meets half a save.
bool WriteFile(const fs::path& path, const std::string& content) {
    std::error_code error;
    // The error is not looked at here, since without the folder the write below fails anyway.
    fs::create_directories(path.parent_path(), error);
    // Lies beside the target, so the rename stays within one file system and can replace the old
    // file at once. The name is fixed, so two writers of one save must not overlap; StoreSave's
    // lock sees to that.
    const fs::path partial = path.string() + ".partial";
    // Flushed inside the condition, because an error such as a full disk may show only when the
    // buffer is written out.
    if (!(std::ofstream(partial, std::ios::binary) << content << std::flush)) return false;
    fs::rename(partial, path, error);
    return !error;
}

/// The library's own parameter map is sorted by name; a record's fields have an order.
std::vector<std::pair<std::string, std::string>> ParseQuery(const std::string& target) {
    const auto decode = [](const std::string& text) { return httplib::detail::decode_url(text, true); };
    std::vector<std::pair<std::string, std::string>> fields;
    // Without a '?', find gives npos and npos + 1 wraps to 0, so the whole target is read as the
    // query.
    std::istringstream query(target.substr(target.find('?') + 1));
    for (std::string field; std::getline(query, field, '&');) {
        // Splits before decoding, so an escaped '&' or '=' stays part of its value: "a=1&b=x%3Dy"
        // gives a = "1" and b = "x=y". Pieces without '=' are dropped.
        const size_t equals = field.find('=');
        if (equals == std::string::npos) continue;
        fields.emplace_back(decode(field.substr(0, equals)), decode(field.substr(equals + 1)));
    }
    return fields;
}

void HangUpHalfWay(httplib::Response& response) {
    const std::string content = std::exchange(response.body, {});
    // The full size is announced, half of it is written, and `false` makes the library drop the
    // connection. The content is captured by value because this runs after the handler has
    // returned.
    response.set_content_provider(content.size(), kBinary, [content](size_t, size_t, httplib::DataSink& sink) {
        sink.write(content.data(), content.size() / 2);
        return false;
    });
}

/// Filler that is never held whole, for as long as the client takes it.
void Flood(httplib::Response& response, std::uint64_t bytes) {
    // The filler counts as a success even if the handler found nothing.
    response.status = kOk;
    response.body.clear();
    response.set_chunked_content_provider(kBinary, [bytes](size_t offset, httplib::DataSink& sink) {
        static const std::string kPiece(std::size_t{64} << 10, 'x');
        if (offset >= bytes) {
            sink.done();
            return true;
        }
        // The last piece is cut to fit: 100000 bytes go out as 65536 and then 34464. The next call
        // finds the offset at the end and closes the stream.
        return sink.write(kPiece.data(), std::min<std::uint64_t>(kPiece.size(), bytes - offset));
    });
}

}  // namespace

std::string StatisticsRecord::operator[](std::string_view name) const {
    // With a repeated name the first field wins.
    const auto found = std::ranges::find_if(fields, [name](const auto& field) { return field.first == name; });
    return found == fields.end() ? std::string() : found->second;
}

// `_options` is read without the lock, which works because it last changes in Listen, before the
// listener thread starts.
class Server::Impl {
public:
    explicit Impl(Options options) : _options(std::move(options)) {
        // The library takes ownership of the pool. A stalled or late request occupies one of its
        // threads for as long as it waits.
        _http.new_task_queue = [] { return new httplib::ThreadPool(kWorkerThreads); };
        _http.set_payload_max_length(kLargestUpload);
        // An idle connection that is kept alive would hold up stopping.
        _http.set_keep_alive_max_count(1);
        // By default a second server could share the port, and each would get some of the requests.
        _http.set_socket_options([](socket_t socket) {
            const int on = 1;
            // A restarted server can still take its old port while closed connections linger on
            // it.
            setsockopt(socket, SOL_SOCKET, SO_REUSEADDR, &on, sizeof on);
        });
        _http.Get("/content/(android/.+)", WithFaults(&Impl::ServeContent));
        _http.Post("/saves/upload_data_file.php", WithFaults(&Impl::AcceptSave));
        _http.Get("/saves/(.+)", WithFaults(&Impl::ServeSave));
        _http.Get("/logstores/([^/]+)/track", WithFaults(&Impl::AcceptRecord));
        // Comes last, since requests may arrive as soon as it listens and need the routes in
        // place.
        Listen();
    }

    ~Impl() {
        // Wakes the stalled handlers and leaves no fault for a late request to stall on. Otherwise
        // the join below would wait for workers that never finish.
        ClearFaults();
        _http.stop();
        _listener.join();
    }

    int port() const { return _options.port; }

    void AddFault(std::string pathPart, Fault fault) {
        const std::lock_guard lock(_mutex);
        _faults.emplace_back(std::move(pathPart), fault);
    }

    void ClearFaults() {
        const std::lock_guard lock(_mutex);
        _faults.clear();
        // A count and not a flag: a waiter compares it with the value it started from, so it gets
        // away even if new faults are added before it wakes.
        ++_timesCleared;
        _faultsCleared.notify_all();
    }

    std::vector<std::string> requests() const {
        const std::lock_guard lock(_mutex);
        return _requests;
    }

    void ClearRequests() {
        const std::lock_guard lock(_mutex);
        _requests.clear();
    }

    std::vector<StatisticsRecord> statistics() const {
        const std::lock_guard lock(_mutex);
        return _statistics;
    }

    std::optional<std::string> FindSave(const std::string& name) const {
        if (!IsContained(name)) return std::nullopt;
        const std::lock_guard lock(_mutex);
        // Read under the same lock that StoreSave writes under. The map is consulted only when no
        // folder is set.
        if (!_options.savesFolder.empty()) return ReadFile(_options.savesFolder / name);
        const auto found = _saves.find(name);
        return found == _saves.end() ? std::nullopt : std::optional(found->second);
    }

    bool StoreSave(const std::string& name, const std::string& json) {
        const std::lock_guard lock(_mutex);
        if (!_options.savesFolder.empty()) return WriteFile(_options.savesFolder / name, json);
        _saves[name] = json;
        return true;
    }

private:
    using Route = void (Impl::*)(const httplib::Request&, httplib::Response&);

    void Listen() {
        if (_options.port == 0) {
            // Binding happens on the constructing thread, so a failure throws from the constructor
            // before there is a thread to join. Port 0 is replaced by the one obtained, which
            // url() then reports.
            _options.port = _http.bind_to_any_port(kLoopback);
        } else if (!_http.bind_to_port(kLoopback, _options.port)) {
            throw std::runtime_error(fmt::format("cannot listen on port {}", _options.port));
        }
        if (_options.port < 0) throw std::runtime_error("cannot find a free port");

        // The call blocks for as long as the server runs, hence a thread of its own.
        _listener = std::thread([this] { _http.listen_after_bind(); });
        // A stop that came before this would be lost.
        while (!_http.is_running()) std::this_thread::yield();
    }

    httplib::Server::Handler WithFaults(Route route) {
        return [this, route](const httplib::Request& request, httplib::Response& response) {
            // Decided before the handler runs, and a stalled request does not return from here
            // until it is released.
            const std::optional<Fault> fault = Admit(request.path);
            const auto suffers = [&fault](Fault::Kind kind) { return fault && fault->kind == kind; };

            // Set up front, so handlers touch the status only when they fail.
            response.status = kOk;
            if (suffers(Fault::Kind::Late)) std::this_thread::sleep_for(fault->delay);
            // The handler is skipped, so an upload or record that meets this fault is not stored.
            // With Truncate, Cut or Flood it is stored, and just the answer is spoiled.
            if (suffers(Fault::Kind::Status)) {
                response.status = fault->status;
            } else {
                (this->*route)(request, response);
            }
            // The announced length follows the shortened body, so 9 bytes arrive as a complete
            // answer of 4.
            if (suffers(Fault::Kind::Truncate)) response.body.resize(response.body.size() / 2);
            // An answer without content, such as a 404, has nothing to cut and goes out as it is.
            if (suffers(Fault::Kind::Cut) && !response.body.empty()) HangUpHalfWay(response);
            if (suffers(Fault::Kind::Flood)) Flood(response, fault->bytes);

            if (!_options.logRequests) return;
            // A save's file name is all that it takes to fetch it, so it stays out of the log.
            const std::string shown = route == &Impl::ServeSave ? "/saves/..." : request.path;
            fmt::print("{} {} {}\n", response.status, request.method, shown);
            std::fflush(stdout);
        };
    }

    /// Records a request and finds the fault that it suffers. A stalled request waits in here.
    std::optional<Fault> Admit(const std::string& path) {
        std::unique_lock lock(_mutex);
        // Noted before any fault applies, so requests that fail or stall are listed too.
        _requests.push_back(path);
        for (auto& [pathPart, fault] : _faults) {
            // A fault that has worn off stays in the list but is passed over, so a later one for
            // the same path gets its turn. With times = 2 it hits two requests and lets the third
            // through.
            if (fault.times == 0 || path.find(pathPart) == std::string::npos) continue;
            if (fault.times != Fault::kAlways) --fault.times;
            if (fault.kind != Fault::Kind::Stall) return fault;

            // The wait gives up the lock, so other requests and ClearFaults can go on meanwhile.
            _faultsCleared.wait(lock, [this, before = _timesCleared] { return _timesCleared != before; });
            // Needed for more than speed: ClearFaults has emptied the list during the wait, so the
            // loop must not step on. The released request is then served normally.
            break;
        }
        return std::nullopt;
    }

    static void Answer(httplib::Response& response, const std::optional<std::string>& content) {
        // Content that exists but is empty is still a 200; only nullopt becomes a 404.
        if (content) {
            response.set_content(*content, kBinary);
        } else {
            response.status = kNotFound;
        }
    }

    void ServeContent(const httplib::Request& request, httplib::Response& response) {
        // The match begins with "android/", so that folder is looked for directly below the
        // content folder.
        const std::string name = request.matches[1];
        const bool served = !_options.contentFolder.empty() && IsContained(name);
        Answer(response, served ? ReadFile(_options.contentFolder / name) : std::nullopt);
    }

    void ServeSave(const httplib::Request& request, httplib::Response& response) {
        Answer(response, FindSave(request.matches[1]));
    }

    void AcceptSave(const httplib::Request& request, httplib::Response& response) {
        const std::string game = request.get_file_value("gameName").content;
        const std::string platform = request.get_file_value("accountPlatform").content;
        const auto archive = request.get_file_value("archive");
        if (!IsPlainName(game) || !IsPlainName(platform) || !IsPlainName(archive.filename)) {
            response.status = kBadRequest;
            return;
        }
        if (!StoreSave(fmt::format("{}/{}/{}", game, platform, archive.filename), archive.content)) {
            response.status = kServerError;
            return;
        }
        response.set_content("stored", "text/plain");
    }

    void AcceptRecord(const httplib::Request& request, httplib::Response& response) {
        // Parsed from the raw target, because the path has already lost its query.
        StatisticsRecord record{request.matches[1], ParseQuery(request.target)};
        // APIVersion must come first and is then taken off, so "APIVersion=1&a=2" is kept as the
        // single field a = "2". Without a query there are no fields, and the request is refused.
        if (record.fields.empty() || record.fields.front().first != "APIVersion") {
            response.status = kBadRequest;
            return;
        }
        record.fields.erase(record.fields.begin());
        const std::lock_guard lock(_mutex);
        _statistics.push_back(std::move(record));
    }

    Options _options;
    httplib::Server _http;
    std::thread _listener;

    mutable std::mutex _mutex;  ///< Guards everything below.
    std::condition_variable _faultsCleared;
    int _timesCleared = 0;
    std::vector<std::pair<std::string, Fault>> _faults;
    std::vector<std::string> _requests;
    std::vector<StatisticsRecord> _statistics;
    std::map<std::string, std::string> _saves;
};

Server::Server() : Server(Options{}) {}

// Returns once the server is accepting requests, so url() may be used straight away.
Server::Server(Options options) : _impl(std::make_unique<Impl>(std::move(options))) {}

// Defined here because the header knows Impl only by name, and unique_ptr needs the full type to
// delete it.
Server::~Server() = default;

std::string Server::url() const {
    return fmt::format("http://{}:{}", kLoopback, _impl->port());
}

void Server::AddFault(std::string pathPart, Fault fault) {
    _impl->AddFault(std::move(pathPart), fault);
}

void Server::ClearFaults() {
    _impl->ClearFaults();
}

std::vector<std::string> Server::requests() const {
    return _impl->requests();
}

void Server::ClearRequests() {
    _impl->ClearRequests();
}

std::vector<StatisticsRecord> Server::statistics() const {
    return _impl->statistics();
}

std::string Server::save(const std::string& name) const {
    // A save stored with empty content looks the same as one that does not exist.
    return _impl->FindSave(name).value_or("");
}

void Server::SetSave(const std::string& name, const std::string& json) {
    _impl->StoreSave(name, json);
}

}  // namespace Backend

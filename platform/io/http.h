#pragma once

#include <cstddef>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/core/owner.h"
#include "platform/io/input_limits.h"

namespace Platform {

class HttpTransfer;
class HttpTransport;

/// The body of a multipart POST.
struct HttpForm {
    struct Part {
        std::string name;
        std::string data;
        std::string fileName;  ///< Empty for a text field.
        std::string contentType;
    };
    std::vector<Part> parts;

    void AddField(std::string name, std::string text);
    void AddFile(std::string name, std::string bytes, std::string fileName,
                 std::string contentType = "application/octet-stream");
    const Part* Find(const std::string& name) const;
};

struct HttpResponse {
    int status = 200;  ///< 0 when no server answered.
    std::string body{};
    std::string networkError{};  ///< Why no server answered.
};

/// One request, sent when it is made and polled from then on, as often or as seldom as its owner likes: the network
/// moves every transfer on in each frame, so what came meanwhile is there when it is asked for. Dropping it aborts it.
///
/// The address is "http(s)://…" or the path of a package file. A package file arrives in the frame after it was asked
/// for, and a missing one has the status 404. No request is done in the frame that made it.
///
/// Each kind of request takes its time-out and then the limit of its answer, in that order and in types of their own.
/// The time-out counts the frame clock while the network is paced, and real time otherwise. A server's answer beyond
/// its limit fails the request or is cut, as the limit says; a package file is part of the game and has no limit.
class HttpRequest {
public:
    /// Sees the bytes of a download as they are written to its file, a piece at a time or all at once. Those from a
    /// server come while the network moves every transfer on, at the start of a frame, so it must drop no request.
    using WriteObserver = std::function<void(std::string_view bytes)>;

    static std::unique_ptr<HttpRequest> Get(std::string url, Timeout timeout = {},
                                            AnswerLimit limit = Limits::kLargestText);
    static std::unique_ptr<HttpRequest> Post(std::string url, const HttpForm& form, Timeout timeout = {},
                                             AnswerLimit limit = Limits::kLargestText);
    /// Writes the answer into `file` as it arrives, and leaves `body()` empty. Once the request is done without
    /// failure the file holds all of it; after a failure, or when the request is dropped before that, it is removed,
    /// and what the observer saw counts for nothing.
    static std::unique_ptr<HttpRequest> Download(std::string url, std::string file, Timeout timeout, AnswerLimit limit,
                                                 WriteObserver onWritten = {});
    ~HttpRequest();

    const std::string& url() const { return _url; }
    /// Everything below is empty or false until this has returned true.
    bool isDone();
    /// The share of the answer that has arrived, 0 to 1.
    float progress() const;

    /// No server answered: no route, a time-out, a bad certificate, a broken connection.
    bool isNetworkError() const { return _done && _response.status == 0; }
    /// The server answered with a status of 400 or above.
    bool isHttpError() const { return _done && _response.status >= 400; }
    bool failed() const { return isNetworkError() || isHttpError(); }
    /// What went wrong, for a log; empty on success.
    std::string error() const;
    int status() const { return _response.status; }
    /// The answer's bytes.
    const std::string& body() const { return _response.body; }
    std::string TakeBody() { return std::move(_response.body); }

private:
    HttpRequest(std::string url, const HttpForm* form, Timeout timeout, AnswerLimit limit, std::string file,
                WriteObserver onWritten);

    std::optional<HttpResponse> Poll();
    HttpResponse Answer(HttpResponse response, bool isWritten);

    std::string _url;
    AnswerLimit _limit;
    std::string _file;  ///< Where the body goes; empty to keep it in memory.
    WriteObserver _onWritten;
    int _startFrame;
    std::optional<double> _silentUntil;  ///< The time-out of a server inside this process, in unscaled time.
    bool _done = false;
    HttpResponse _response{.status = 0};
    std::optional<HttpResponse> _localAnswer;
    std::unique_ptr<HttpTransfer> _transfer;
};

enum class Reachability { NotReachable, CarrierNetwork, LocalAreaNetwork };

/// What all requests of the running platform instance share. It moves their transfers on at the start of every frame.
class Network : public Owner {
public:
    Network();

    /// Answers in place of a server. The form is null for a GET. No answer means silence, until the time-out.
    using LocalServer = std::function<std::optional<HttpResponse>(const std::string& url, const HttpForm* form)>;

    static Network& Current();

    /// A desktop counts as being on a local network until told otherwise.
    Reachability reachability() const { return _reachability; }
    /// While not reachable, every new "http(s)" request ends in a network error, local servers' included.
    void SetReachability(Reachability reachability) { _reachability = reachability; }

    /// Sends addresses that begin with one prefix to another.
    void Redirect(std::string fromPrefix, std::string toPrefix);
    /// Answers addresses that begin with the prefix inside this process, in the next frame. The latest server wins.
    void Serve(std::string prefix, LocalServer server);
    /// For a virtual clock, so that game time cannot outrun the network and a busy machine changes nothing of a run:
    /// the frame after a transfer was made waits for it in real time until it is done, up to 1 s; from then on each
    /// frame waits up to one real frame for it, and the frame clock gives it up at its time-out. A server that answers
    /// within that second is answered in the frame after it was asked, however seldom its owner polls.
    void SetPaced(bool paced) { _paced = paced; }

private:
    friend class HttpRequest;

    std::string Redirected(const std::string& url) const;
    const LocalServer* ServerFor(const std::string& url) const;
    const std::shared_ptr<HttpTransport>& transport();

    Reachability _reachability = Reachability::LocalAreaNetwork;
    bool _paced = false;
    std::vector<std::pair<std::string, std::string>> _redirects;
    std::vector<std::pair<std::string, LocalServer>> _servers;
    std::shared_ptr<HttpTransport> _transport;
};

}  // namespace Platform

/*
 * Settles in a request's constructor who answers it: a network error, a server inside this
 * process, a transfer or a package file. The answer then waits in `_localAnswer` or in the
 * transfer until `isDone` collects it through `Poll`, in a later frame, and `Answer` settles what
 * becomes of the download file. Redirects, local servers and the transport are shared by all
 * requests through the network, which moves the transfers on once per frame.
 */
#include "platform/io/http.h"

#include <fmt/core.h>

#include <algorithm>

#include "platform/core/runtime.h"
#include "platform/core/time.h"
#include "platform/io/files.h"
#include "platform/io/http_transfer.h"
#include "platform/io/url.h"

namespace Platform {
namespace {

constexpr int kNotFound = 404;

HttpResponse NetworkError(std::string reason) {
    return {.status = 0, .networkError = std::move(reason)};
}

/// What a server inside this process answers, held to the same limit as one outside.
std::optional<HttpResponse> Limited(std::optional<HttpResponse> response, AnswerLimit limit) {
    // A body of exactly the limit passes. A longer one becomes an error, or keeps its status and
    // its first bytes when the limit cuts.
    if (!response || response->body.size() <= limit.bytes()) return response;
    if (!limit.isCut()) return NetworkError(HttpTransfer::TooLongError(limit.bytes()));
    response->body.resize(limit.bytes());
    return response;
}

HttpResponse ReadPackageFile(const std::string& address) {
    constexpr std::string_view kFileScheme = "file://";
    const bool hasFileScheme = address.starts_with(kFileScheme);
    // A plain path is read as it stands; only a file address has its escapes undone.
    if (!hasFileScheme && address.find("://") != std::string::npos) return NetworkError("Unsupported protocol");

    std::optional<std::string> bytes =
        Files::Read(hasFileScheme ? Url::Unescape(address.substr(kFileScheme.size())) : address);
    // A file that was read keeps the default status of 200.
    return bytes ? HttpResponse{.body = std::move(*bytes)} : HttpResponse{.status = kNotFound};
}

}  // namespace

void HttpForm::AddField(std::string name, std::string text) {
    parts.push_back({.name = std::move(name), .data = std::move(text)});
}

void HttpForm::AddFile(std::string name, std::string bytes, std::string fileName, std::string contentType) {
    parts.push_back({std::move(name), std::move(bytes), std::move(fileName), std::move(contentType)});
}

const HttpForm::Part* HttpForm::Find(const std::string& name) const {
    const auto found = std::ranges::find(parts, name, &Part::name);
    // The first of several parts with one name is found. The pointer leads into `parts` and holds
    // until that changes.
    return found == parts.end() ? nullptr : &*found;
}

std::unique_ptr<HttpRequest> HttpRequest::Get(std::string url, Timeout timeout, AnswerLimit limit) {
    // The constructor is private, so make_unique cannot reach it.
    return std::unique_ptr<HttpRequest>(new HttpRequest(std::move(url), nullptr, timeout, limit, {}, {}));
}

std::unique_ptr<HttpRequest> HttpRequest::Post(std::string url, const HttpForm& form, Timeout timeout,
                                               AnswerLimit limit) {
    return std::unique_ptr<HttpRequest>(new HttpRequest(std::move(url), &form, timeout, limit, {}, {}));
}

std::unique_ptr<HttpRequest> HttpRequest::Download(std::string url, std::string file, Timeout timeout,
                                                   AnswerLimit limit, WriteObserver onWritten) {
    return std::unique_ptr<HttpRequest>(
        new HttpRequest(std::move(url), nullptr, timeout, limit, std::move(file), std::move(onWritten)));
}

HttpRequest::HttpRequest(std::string url, const HttpForm* form, Timeout timeout, AnswerLimit limit, std::string file,
                         WriteObserver onWritten)
    : _url(std::move(url)),
      _limit(limit),
      _file(std::move(file)),
      _onWritten(std::move(onWritten)),
      _startFrame(Time::frameCount()) {
    Network& network = Network::Current();
    // The choices below go by the redirected address, while `url()` still gives the one that was
    // asked for.
    const std::string address = network.Redirected(_url);
    const bool isRemote = Url::IsRemote(address);

    // `Poll` looks at this only when there is neither a transfer nor an answer, which means a
    // silent local server.
    if (!timeout.isNone()) _silentUntil = Time::preciseUnscaledTime() + timeout.seconds();
    if (isRemote && network.reachability() == Reachability::NotReachable) {
        _localAnswer = NetworkError("The network is not reachable");
    } else if (const Network::LocalServer* server = network.ServerFor(address)) {
        // The server runs here, within the constructor, and needs the form no longer than that. If
        // it gives no answer, `_localAnswer` stays empty, which `Poll` treats as silence.
        _localAnswer = Limited((*server)(address, form), _limit);
    } else if (isRemote) {
        _transfer =
            std::make_unique<HttpTransfer>(network.transport(), address, form,
                                           HttpTransfer::Limits{timeout, network._paced, _limit, _file, _onWritten});
    } else {
        _localAnswer = form ? NetworkError("Only a server takes a form") : ReadPackageFile(address);
    }
}

HttpRequest::~HttpRequest() {
    // The transfer goes first, because it may still hold the file open. The file of a finished
    // request is left alone, as `Answer` has already kept or removed it.
    _transfer.reset();
    if (!_done && !_file.empty()) Files::Remove(_file);
}

bool HttpRequest::isDone() {
    // Even an answer at hand waits for another frame, so a loop that polls within the frame that
    // made the request gets nowhere.
    if (_done || Time::frameCount() == _startFrame) return _done;
    if (std::optional<HttpResponse> response = Poll()) {
        // Must be read before the reset below, which makes both kinds of answer look alike.
        const bool isWritten = _transfer != nullptr;
        _transfer.reset();
        _response = Answer(std::move(*response), isWritten);
        _done = true;
    }
    return _done;
}

std::optional<HttpResponse> HttpRequest::Poll() {
    if (_transfer) return _transfer->Poll();
    // The move leaves the optional set but its content spent; `isDone` does not poll again once it
    // has an answer.
    if (_localAnswer) return std::move(_localAnswer);
    if (_silentUntil && Time::preciseUnscaledTime() >= *_silentUntil) return NetworkError("Timeout was reached");
    return std::nullopt;
}

/// Puts an answer that came whole where it was asked to go; a transfer has written its file as it went.
HttpResponse HttpRequest::Answer(HttpResponse response, bool isWritten) {
    // Without a file the body stays in memory, that of an error status included.
    if (_file.empty()) return response;

    // Looks at the response anew on each call, so the second test also catches a write error that
    // was put in its place.
    const auto failed = [&response] { return response.status == 0 || response.status >= 400; };
    if (!failed() && !isWritten) {
        if (Files::Write(_file, response.body)) {
            if (_onWritten) _onWritten(response.body);
        } else {
            response = NetworkError("Failed writing received data to disk/application");
        }
        response.body.clear();
    }
    // A transfer has also written the body of an error status, such as a 404 page, and that must
    // not pass for the download.
    if (failed()) {
        response.body.clear();
        Files::Remove(_file);
    }
    return response;
}

float HttpRequest::progress() const {
    if (_done) return 1;
    // An answer from inside this process jumps from 0 to 1.
    return _transfer ? _transfer->progress() : 0;
}

std::string HttpRequest::error() const {
    return isHttpError() ? fmt::format("HTTP status {}", _response.status) : _response.networkError;
}

Network& Network::Current() {
    return Runtime::Get<Network>();
}

Network::Network() {
    // Until the first transfer there is no transport to move on. The pace is read in each frame,
    // but a transfer keeps the kind of time-out it was made with.
    Runtime::Current().EachFrame(Phase::Io, *this, [this] {
        if (_transport) _transport->Advance(_paced);
    });
}

void Network::Redirect(std::string fromPrefix, std::string toPrefix) {
    _redirects.emplace_back(std::move(fromPrefix), std::move(toPrefix));
}

void Network::Serve(std::string prefix, LocalServer server) {
    // Goes in front because `ServerFor` takes the first match. Redirects are added at the back, so
    // there the earliest match wins.
    _servers.emplace(_servers.begin(), std::move(prefix), std::move(server));
}

std::string Network::Redirected(const std::string& url) const {
    for (const auto& [from, to] : _redirects) {
        // With "old/" sent to "new/x/", "old/1" becomes "new/x/1". The result is not looked up
        // again, so redirects do not chain.
        if (url.starts_with(from)) return to + url.substr(from.size());
    }
    return url;
}

const Network::LocalServer* Network::ServerFor(const std::string& url) const {
    for (const auto& [prefix, server] : _servers) {
        // The pointer leads into `_servers` and holds until the next `Serve`.
        if (url.starts_with(prefix)) return &server;
    }
    return nullptr;
}

const std::shared_ptr<HttpTransport>& Network::transport() {
    // Each transfer keeps a share of it, so the transport outlives the network if a transfer does.
    if (!_transport) _transport = std::make_shared<HttpTransport>();
    return _transport;
}

}  // namespace Platform

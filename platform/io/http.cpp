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
std::optional<HttpResponse> Limited(std::optional<HttpResponse> response, std::size_t maxBytes) {
    if (response && response->body.size() > maxBytes) return NetworkError(HttpTransfer::TooLongError(maxBytes));
    return response;
}

HttpResponse ReadPackageFile(const std::string& address) {
    constexpr std::string_view kFileScheme = "file://";
    const bool hasFileScheme = address.starts_with(kFileScheme);
    if (!hasFileScheme && address.find("://") != std::string::npos) return NetworkError("Unsupported protocol");

    std::optional<std::string> bytes =
        Files::Read(hasFileScheme ? Url::Unescape(address.substr(kFileScheme.size())) : address);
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
    return found == parts.end() ? nullptr : &*found;
}

std::unique_ptr<HttpRequest> HttpRequest::Get(std::string url, float timeoutSeconds, std::size_t maxBytes) {
    return std::unique_ptr<HttpRequest>(new HttpRequest(std::move(url), nullptr, timeoutSeconds, maxBytes, {}));
}

std::unique_ptr<HttpRequest> HttpRequest::Post(std::string url, const HttpForm& form, float timeoutSeconds,
                                               std::size_t maxBytes) {
    return std::unique_ptr<HttpRequest>(new HttpRequest(std::move(url), &form, timeoutSeconds, maxBytes, {}));
}

std::unique_ptr<HttpRequest> HttpRequest::Download(std::string url, std::string file, std::size_t maxBytes,
                                                   float timeoutSeconds) {
    return std::unique_ptr<HttpRequest>(
        new HttpRequest(std::move(url), nullptr, timeoutSeconds, maxBytes, std::move(file)));
}

HttpRequest::HttpRequest(std::string url, const HttpForm* form, float timeoutSeconds, std::size_t maxBytes,
                         std::string file)
    : _url(std::move(url)), _maxBytes(maxBytes), _file(std::move(file)), _startFrame(Time::frameCount()) {
    Network& network = Network::Current();
    const std::string address = network.Redirected(_url);
    const bool isRemote = Url::IsRemote(address);

    if (timeoutSeconds > 0) _silentUntil = Time::preciseUnscaledTime() + timeoutSeconds;
    if (isRemote && network.reachability() == Reachability::NotReachable) {
        _localAnswer = NetworkError("The network is not reachable");
    } else if (const Network::LocalServer* server = network.ServerFor(address)) {
        _localAnswer = Limited((*server)(address, form), _maxBytes);
    } else if (isRemote) {
        // On a virtual clock real time says nothing about how long a server has been silent.
        const float realTimeout = network._paced ? 0 : timeoutSeconds;
        _transfer = std::make_unique<HttpTransfer>(network.transport(), address, form,
                                                   HttpTransfer::Limits{realTimeout, _maxBytes, _file});
    } else {
        _localAnswer = form ? NetworkError("Only a server takes a form") : ReadPackageFile(address);
    }
}

HttpRequest::~HttpRequest() {
    _transfer.reset();
    if (!_done && !_file.empty()) Files::Remove(_file);
}

bool HttpRequest::isDone() {
    if (_done || Time::frameCount() == _startFrame) return _done;
    if (std::optional<HttpResponse> response = Poll()) {
        const bool isWritten = _transfer != nullptr;
        std::optional<Hash128> writtenHash = isWritten ? _transfer->writtenHash() : std::nullopt;
        _transfer.reset();
        _response = Answer(std::move(*response), isWritten, writtenHash);
        _done = true;
    }
    return _done;
}

std::optional<HttpResponse> HttpRequest::Poll() {
    if (_transfer) {
        const bool isPaced = Network::Current()._paced;
        std::optional<HttpResponse> response = _transfer->Poll(Time::frameCount(), isPaced);
        // A paced transfer keeps to the virtual clock, so it also times out by it.
        if (response || !isPaced) return response;
    }
    if (_localAnswer) return std::move(_localAnswer);
    if (_silentUntil && Time::preciseUnscaledTime() >= *_silentUntil) return NetworkError("Timeout was reached");
    return std::nullopt;
}

/// Puts an answer that came whole where it was asked to go; a transfer has written its file as it went.
HttpResponse HttpRequest::Answer(HttpResponse response, bool isWritten, std::optional<Hash128> writtenHash) {
    if (_file.empty()) return response;

    const auto failed = [&response] { return response.status == 0 || response.status >= 400; };
    if (!failed() && !isWritten) {
        writtenHash = Hash128::Of(response.body);
        if (!Files::Write(_file, std::exchange(response.body, {}))) {
            response = NetworkError("Failed writing received data to disk/application");
        }
    }
    if (failed()) {
        response.body.clear();
        Files::Remove(_file);
        writtenHash.reset();
    }
    _fileHash = writtenHash;
    return response;
}

float HttpRequest::progress() const {
    if (_done) return 1;
    return _transfer ? _transfer->progress() : 0;
}

std::string HttpRequest::error() const {
    return isHttpError() ? fmt::format("HTTP status {}", _response.status) : _response.networkError;
}

Network& Network::Current() {
    return Runtime::Get<Network>();
}

void Network::Redirect(std::string fromPrefix, std::string toPrefix) {
    _redirects.emplace_back(std::move(fromPrefix), std::move(toPrefix));
}

void Network::Serve(std::string prefix, LocalServer server) {
    _servers.emplace(_servers.begin(), std::move(prefix), std::move(server));
}

std::string Network::Redirected(const std::string& url) const {
    for (const auto& [from, to] : _redirects) {
        if (url.starts_with(from)) return to + url.substr(from.size());
    }
    return url;
}

const Network::LocalServer* Network::ServerFor(const std::string& url) const {
    for (const auto& [prefix, server] : _servers) {
        if (url.starts_with(prefix)) return &server;
    }
    return nullptr;
}

const std::shared_ptr<HttpTransport>& Network::transport() {
    if (!_transport) _transport = std::make_shared<HttpTransport>();
    return _transport;
}

}  // namespace Platform

#include "platform/io/http_transfer.h"

#include <curl/curl.h>

#include <fmt/core.h>

#include <algorithm>
#include <chrono>
#include <iterator>

#include "platform/core/time.h"
#include "platform/io/files.h"

namespace Platform {
namespace {

using RealClock = std::chrono::steady_clock;

constexpr long kMaxRedirects = 8;
constexpr RealClock::duration kRealFrame = std::chrono::microseconds(1'000'000 / 60);
/// On a virtual clock, the longest that a frame waits for a server that was asked in the frame before. A server that
/// says nothing for so long counts as silent, and from then on the game goes on beside it.
constexpr RealClock::duration kLongestWait = std::chrono::seconds(1);
constexpr int kLongestPollMilliseconds = 2;

}  // namespace

HttpTransport::HttpTransport() {
    curl_global_init(CURL_GLOBAL_DEFAULT);
    _multi = curl_multi_init();
}

HttpTransport::~HttpTransport() {
    curl_multi_cleanup(_multi);
    curl_global_cleanup();
}

void HttpTransport::Advance(bool paced) {
    if (_underWay.empty()) return;
    Perform();
    if (!paced) return;

    // Those made since the last frame are waited for, until each is done or its server counts as silent.
    const RealClock::time_point latest = RealClock::now() + kLongestWait;
    for (HttpTransfer* transfer : _underWay) {
        if (!transfer->_waitUntil) transfer->_waitUntil = latest;
    }
    WaitUntil(latest, [this] {
        const RealClock::time_point now = RealClock::now();
        return std::ranges::none_of(
            _underWay, [now](const HttpTransfer* each) { return each->_waitUntil && *each->_waitUntil > now; });
    });

    // What the time-out gives up is given up in the frame that it names, whatever came meanwhile or would come later.
    std::vector<HttpTransfer*> silent;
    std::ranges::copy_if(_underWay, std::back_inserter(silent), [now = Time::preciseUnscaledTime()](const auto* each) {
        return each->_silentUntil && now >= *each->_silentUntil;
    });
    for (HttpTransfer* transfer : silent) {
        curl_multi_remove_handle(_multi, transfer->_easy);
        transfer->End(HttpResponse{.status = 0, .networkError = curl_easy_strerror(CURLE_OPERATION_TIMEDOUT)});
    }

    // A silent server may yet answer, and game time must not outrun it.
    const std::size_t underWay = _underWay.size();
    WaitUntil(RealClock::now() + kRealFrame, [this, underWay] { return _underWay.size() < underWay; });
}

template <class IsSettled>
void HttpTransport::WaitUntil(std::chrono::steady_clock::time_point deadline, const IsSettled& isSettled) {
    while (!_underWay.empty() && !isSettled()) {
        const auto left = std::chrono::ceil<std::chrono::milliseconds>(deadline - RealClock::now()).count();
        if (left <= 0) return;
        curl_multi_poll(_multi, nullptr, 0, static_cast<int>(std::min<long long>(left, kLongestPollMilliseconds)),
                        nullptr);
        Perform();
    }
}

void HttpTransport::Perform() {
    int remaining = 0;
    curl_multi_perform(_multi, &remaining);
    while (const CURLMsg* message = curl_multi_info_read(_multi, &remaining)) {
        if (message->msg != CURLMSG_DONE) continue;
        void* transfer = nullptr;
        curl_easy_getinfo(message->easy_handle, CURLINFO_PRIVATE, &transfer);
        static_cast<HttpTransfer*>(transfer)->Finish(message->data.result);
    }
}

std::string HttpTransfer::TooLongError(std::size_t maxBytes) {
    return fmt::format("The answer is longer than {} bytes", maxBytes);
}

HttpTransfer::HttpTransfer(std::shared_ptr<HttpTransport> transport, const std::string& url, const HttpForm* form,
                           const Limits& limits)
    : _transport(std::move(transport)), _easy(curl_easy_init()), _limit(limits.answer), _onWritten(limits.onWritten) {
    // On a virtual clock real time says nothing about how long a server has been silent.
    const Timeout realTimeout = limits.isPaced ? Timeout() : limits.timeout;
    if (limits.isPaced && !limits.timeout.isNone())
        _silentUntil = Time::preciseUnscaledTime() + limits.timeout.seconds();
    curl_easy_setopt(_easy, CURLOPT_URL, url.c_str());
    curl_easy_setopt(_easy, CURLOPT_PRIVATE, this);
    curl_easy_setopt(_easy, CURLOPT_WRITEFUNCTION, &HttpTransfer::Receive);
    curl_easy_setopt(_easy, CURLOPT_WRITEDATA, this);
    curl_easy_setopt(_easy, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(_easy, CURLOPT_TIMEOUT_MS, static_cast<long>(realTimeout.seconds() * 1000));
    // Refuses at once an answer that announces more, unless it is to be cut.
    if (!_limit.isCut()) curl_easy_setopt(_easy, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(_limit.bytes()));
    curl_easy_setopt(_easy, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(_easy, CURLOPT_MAXREDIRS, kMaxRedirects);
    curl_easy_setopt(_easy, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(_easy, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
    if (form) Attach(*form);

    if (!limits.file.empty()) {
        Files::CreateFolder(Files::FolderOf(limits.file));
        // Closed on exec, so that no program started meanwhile holds the file.
        _file = std::fopen(limits.file.c_str(), "wbe");
        if (!_file) {
            _response = HttpResponse{.status = 0, .networkError = "Failed to open the file to write to"};
            return;
        }
    }
    curl_multi_add_handle(_transport->_multi, _easy);
    _transport->_underWay.push_back(this);
}

HttpTransfer::~HttpTransfer() {
    std::erase(_transport->_underWay, this);
    curl_multi_remove_handle(_transport->_multi, _easy);
    curl_easy_cleanup(_easy);
    curl_mime_free(_mime);
    if (_file) std::fclose(_file);
}

float HttpTransfer::progress() const {
    curl_off_t total = 0;
    curl_off_t arrived = 0;
    curl_easy_getinfo(_easy, CURLINFO_CONTENT_LENGTH_DOWNLOAD_T, &total);
    curl_easy_getinfo(_easy, CURLINFO_SIZE_DOWNLOAD_T, &arrived);
    return total > 0 ? std::min(static_cast<float>(arrived) / static_cast<float>(total), 1.f) : 0.f;
}

/// Taking less than was offered ends the transfer.
std::size_t HttpTransfer::Receive(char* data, std::size_t size, std::size_t count, void* transfer) {
    HttpTransfer& self = *static_cast<HttpTransfer*>(transfer);
    const std::size_t offered = size * count;
    const std::size_t room = self._limit.bytes() - self._arrived;
    if (offered > room && !self._limit.isCut()) {
        self._isTooLong = true;
        return 0;
    }
    const std::size_t bytes = std::min(offered, room);
    self._arrived += bytes;
    if (!self._file) {
        self._received.append(data, bytes);
    } else {
        const std::size_t written = std::fwrite(data, 1, bytes, self._file);
        if (self._onWritten) self._onWritten({data, written});
        if (written < bytes) return written;
    }
    if (bytes == offered) return offered;
    self._isCut = true;
    return 0;
}

void HttpTransfer::Attach(const HttpForm& form) {
    _mime = curl_mime_init(_easy);
    for (const HttpForm::Part& source : form.parts) {
        curl_mimepart* part = curl_mime_addpart(_mime);
        curl_mime_name(part, source.name.c_str());
        curl_mime_data(part, source.data.data(), source.data.size());
        if (!source.fileName.empty()) curl_mime_filename(part, source.fileName.c_str());
        if (!source.contentType.empty()) curl_mime_type(part, source.contentType.c_str());
    }
    curl_easy_setopt(_easy, CURLOPT_MIMEPOST, _mime);
}

void HttpTransfer::Finish(int result) {
    // The status had come before the first byte of the body, and is all that a cut answer is judged by.
    if (_isCut && result == CURLE_WRITE_ERROR) result = CURLE_OK;
    if (_file && std::fclose(std::exchange(_file, nullptr)) != 0 && result == CURLE_OK) result = CURLE_WRITE_ERROR;
    if (_isTooLong || result == CURLE_FILESIZE_EXCEEDED) {
        return End({.status = 0, .networkError = TooLongError(_limit.bytes())});
    }
    if (result != CURLE_OK) {
        return End({.status = 0, .networkError = curl_easy_strerror(static_cast<CURLcode>(result))});
    }
    long status = 0;
    curl_easy_getinfo(_easy, CURLINFO_RESPONSE_CODE, &status);
    End({.status = static_cast<int>(status), .body = std::move(_received)});
}

void HttpTransfer::End(HttpResponse response) {
    _response = std::move(response);
    std::erase(_transport->_underWay, this);
}

}  // namespace Platform

#include "platform/io/http_transfer.h"

#include <curl/curl.h>

#include <fmt/core.h>

#include <algorithm>
#include <chrono>

#include "platform/io/files.h"

namespace Platform {
namespace {

constexpr long kMaxRedirects = 8;
constexpr std::chrono::microseconds kRealFrame{1'000'000 / 60};

}  // namespace

HttpTransport::HttpTransport() {
    curl_global_init(CURL_GLOBAL_DEFAULT);
    _multi = curl_multi_init();
}

HttpTransport::~HttpTransport() {
    curl_multi_cleanup(_multi);
    curl_global_cleanup();
}

void HttpTransport::Pump(int frame, bool paced, const HttpTransfer& polled) {
    if (frame == _pumpedFrame) return;
    _pumpedFrame = frame;

    const auto deadline = std::chrono::steady_clock::now() + kRealFrame;
    Advance();
    while (paced && !polled._response && std::chrono::steady_clock::now() < deadline) {
        curl_multi_poll(_multi, nullptr, 0, 2, nullptr);
        Advance();
    }
}

void HttpTransport::Advance() {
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
    curl_easy_setopt(_easy, CURLOPT_URL, url.c_str());
    curl_easy_setopt(_easy, CURLOPT_PRIVATE, this);
    curl_easy_setopt(_easy, CURLOPT_WRITEFUNCTION, &HttpTransfer::Receive);
    curl_easy_setopt(_easy, CURLOPT_WRITEDATA, this);
    curl_easy_setopt(_easy, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(_easy, CURLOPT_TIMEOUT_MS, static_cast<long>(limits.timeout.seconds() * 1000));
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
}

HttpTransfer::~HttpTransfer() {
    curl_multi_remove_handle(_transport->_multi, _easy);
    curl_easy_cleanup(_easy);
    curl_mime_free(_mime);
    if (_file) std::fclose(_file);
}

std::optional<HttpResponse> HttpTransfer::Poll(int frame, bool paced) {
    if (!_response) _transport->Pump(frame, paced, *this);
    return std::exchange(_response, std::nullopt);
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
        _response = HttpResponse{.status = 0, .networkError = TooLongError(_limit.bytes())};
        return;
    }
    if (result != CURLE_OK) {
        _response = HttpResponse{.status = 0, .networkError = curl_easy_strerror(static_cast<CURLcode>(result))};
        return;
    }
    long status = 0;
    curl_easy_getinfo(_easy, CURLINFO_RESPONSE_CODE, &status);
    _response = HttpResponse{.status = static_cast<int>(status), .body = std::move(_received)};
}

}  // namespace Platform

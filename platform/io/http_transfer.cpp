#include "platform/io/http_transfer.h"

#include <curl/curl.h>

#include <algorithm>
#include <chrono>

namespace Platform {
namespace {

constexpr long kMaxRedirects = 8;
constexpr std::size_t kMaxAnswerBytes = std::size_t{512} << 20;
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

HttpTransfer::HttpTransfer(std::shared_ptr<HttpTransport> transport, const std::string& url, const HttpForm* form,
                           float timeoutSeconds)
    : _transport(std::move(transport)), _easy(curl_easy_init()) {
    curl_easy_setopt(_easy, CURLOPT_URL, url.c_str());
    curl_easy_setopt(_easy, CURLOPT_PRIVATE, this);
    curl_easy_setopt(_easy, CURLOPT_WRITEFUNCTION, &HttpTransfer::Receive);
    curl_easy_setopt(_easy, CURLOPT_WRITEDATA, this);
    curl_easy_setopt(_easy, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(_easy, CURLOPT_TIMEOUT_MS, static_cast<long>(std::max(timeoutSeconds, 0.f) * 1000));
    curl_easy_setopt(_easy, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(_easy, CURLOPT_MAXREDIRS, kMaxRedirects);
    curl_easy_setopt(_easy, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(_easy, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
    if (form) Attach(*form);
    curl_multi_add_handle(_transport->_multi, _easy);
}

HttpTransfer::~HttpTransfer() {
    curl_multi_remove_handle(_transport->_multi, _easy);
    curl_easy_cleanup(_easy);
    curl_mime_free(_mime);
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

std::size_t HttpTransfer::Receive(char* data, std::size_t size, std::size_t count, void* transfer) {
    std::string& received = static_cast<HttpTransfer*>(transfer)->_received;
    if (received.size() > kMaxAnswerBytes) return 0;  // Taking less than was offered ends the transfer.
    received.append(data, size * count);
    return size * count;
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
    if (result != CURLE_OK) {
        _response = HttpResponse{.status = 0, .networkError = curl_easy_strerror(static_cast<CURLcode>(result))};
        return;
    }
    long status = 0;
    curl_easy_getinfo(_easy, CURLINFO_RESPONSE_CODE, &status);
    _response = HttpResponse{.status = static_cast<int>(status), .body = std::move(_received)};
}

}  // namespace Platform

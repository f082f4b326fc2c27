#pragma once

#include <cstdio>
#include <memory>
#include <optional>
#include <string>

#include "platform/io/http.h"

struct curl_mime;

namespace Platform {

/// The connections that transfers share. They move only while somebody polls.
class HttpTransport {
public:
    HttpTransport();
    ~HttpTransport();
    HttpTransport(const HttpTransport&) = delete;
    HttpTransport& operator=(const HttpTransport&) = delete;

    /// Moves every transfer on, once per frame. When paced, waits up to one real frame for `polled` to finish.
    void Pump(int frame, bool paced, const HttpTransfer& polled);

private:
    friend class HttpTransfer;

    void Advance();

    void* _multi;
    int _pumpedFrame = -1;
};

/// One exchange with a real server.
class HttpTransfer {
public:
    struct Limits {
        Timeout timeout;  ///< In real time.
        AnswerLimit answer = Platform::Limits::kLargestText;
        std::string file;  ///< Receives the body in place of memory, when not empty.
        HttpRequest::WriteObserver onWritten;
    };

    /// The error of an answer that is longer than its request allows.
    static std::string TooLongError(std::size_t maxBytes);

    HttpTransfer(std::shared_ptr<HttpTransport> transport, const std::string& url, const HttpForm* form,
                 const Limits& limits);
    ~HttpTransfer();
    HttpTransfer(const HttpTransfer&) = delete;
    HttpTransfer& operator=(const HttpTransfer&) = delete;

    /// The answer, once, when it is there.
    std::optional<HttpResponse> Poll(int frame, bool paced);
    float progress() const;

private:
    friend class HttpTransport;

    static std::size_t Receive(char* data, std::size_t size, std::size_t count, void* transfer);
    void Attach(const HttpForm& form);
    void Finish(int result);

    std::shared_ptr<HttpTransport> _transport;
    void* _easy;
    curl_mime* _mime = nullptr;
    AnswerLimit _limit;
    std::size_t _arrived = 0;
    bool _isTooLong = false;
    bool _isCut = false;  ///< The answer reached its limit, and the rest of it was left unread.
    std::FILE* _file = nullptr;
    HttpRequest::WriteObserver _onWritten;
    std::string _received;
    std::optional<HttpResponse> _response;
};

}  // namespace Platform

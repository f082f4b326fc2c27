#pragma once

#include <chrono>
#include <cstdio>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/io/http.h"

struct curl_mime;

namespace Platform {

/// The connections that transfers share, moved on once in every frame by the network, whoever polls the transfers.
///
/// On a virtual clock the frame also waits for the network in real time, so that game time cannot outrun it and a busy
/// machine changes nothing of a run: a transfer made in one frame is waited for in the next until it is done, for up to
/// a second. One that is still not done is waited for up to one real frame in each frame that follows, until the
/// virtual clock reaches its time-out and gives it up.
class HttpTransport {
public:
    HttpTransport();
    ~HttpTransport();
    HttpTransport(const HttpTransport&) = delete;
    HttpTransport& operator=(const HttpTransport&) = delete;

    /// Once per frame, before anything polls. Calls nothing of the network while no transfer is under way.
    void Advance(bool paced);

private:
    friend class HttpTransfer;

    void Perform();
    /// Performs until `isSettled` holds or the deadline passes.
    template <class IsSettled>
    void WaitUntil(std::chrono::steady_clock::time_point deadline, const IsSettled& isSettled);

    void* _multi;
    std::vector<HttpTransfer*> _underWay;  ///< Attached and not yet answered, oldest first.
};

/// One exchange with a real server.
class HttpTransfer {
public:
    struct Limits {
        Timeout timeout;
        bool isPaced = false;  ///< The time-out counts the frame clock, and real time says nothing of it.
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

    /// The answer, once, when it is there. The transport moves the transfer on; this does not.
    std::optional<HttpResponse> Poll() { return std::exchange(_response, std::nullopt); }
    float progress() const;

private:
    friend class HttpTransport;

    static std::size_t Receive(char* data, std::size_t size, std::size_t count, void* transfer);
    void Attach(const HttpForm& form);
    void Finish(int result);
    /// Leaves the transport with this answer.
    void End(HttpResponse response);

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

    // On a virtual clock only.
    std::optional<double> _silentUntil;                               ///< The time-out, in unscaled time.
    std::optional<std::chrono::steady_clock::time_point> _waitUntil;  ///< Set by the first frame that waits for it.
};

}  // namespace Platform

#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/async_operation.h"

namespace engine {

class HttpClient;

// What to fetch. Only the schemes in `protocols` are reached (no redirect is followed), TLS peers
// and host names are always verified (against `caFile` when set, else the system's store), and a
// reply larger than `maxReplyBytes` (when above 0) fails the transfer.
struct WebRequestDef {
    std::string method = "GET";  // "GET" or "POST"
    std::string url;
    std::string body;         // sent raw (not chunked) with POST
    std::string contentType;  // empty: curl's default for a raw body
    std::vector<std::pair<std::string, std::string>> headers;
    std::string protocols = "https";  // comma-separated, as curl names them ("https", "file")
    std::string caFile;
    std::int64_t maxReplyBytes = 0;
    long connectTimeoutSeconds = 30;
    long timeoutSeconds = 0;  // 0: the setting "net.requestTimeoutSeconds"
};

// One transfer in flight, finished on the main thread by HttpClient's per-frame poll. Routines
// wait on it with `co_await WaitForOperation{request}`; `completed` callbacks run when it ends.
class WebRequest : public AsyncOperation, public std::enable_shared_from_this<WebRequest> {
public:
    explicit WebRequest(WebRequestDef def) : def_(std::move(def)) {}

    const WebRequestDef& Def() const { return def_; }
    // HTTP status of the reply, 0 when none arrived.
    long status = 0;
    // Empty on success. A network failure gives curl's message; a status of 400 or more gives the
    // code, a blank and its reason phrase ("404 Not Found").
    std::string error;
    // The reply body as received (also for error statuses).
    std::string text;
    // The reason phrase of the reply's status line ("Not Found").
    std::string reasonPhrase;
    // Seconds of wall-clock time the transfer took.
    double elapsedSeconds = 0;

    bool HasError() const { return !error.empty(); }
    std::vector<std::uint8_t> Bytes() const { return {text.begin(), text.end()}; }
    // Drops the transfer if it still runs (its owner gave up on it); it never completes then.
    void Abort();

private:
    friend class HttpClient;
    WebRequestDef def_;
    HttpClient* client_ = nullptr;  // while the transfer runs
};

}  // namespace engine

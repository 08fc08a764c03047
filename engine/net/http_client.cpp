/*
 * Runs web requests on one curl multi handle without blocking the frame loop. `Start` turns a
 * request definition into a `Transfer` that owns the curl handle and the header list, queues it
 * and keeps it in `transfers_`. `Poll` moves the transfers on, collects the ended ones, lets
 * `Finish` fill in the results and then completes their requests. curl writes the reply into the
 * request through the two static callbacks. An easy handle has to leave the multi handle before
 * its `Transfer` is destroyed, so `Cancel`, `Poll` and the destructor remove it first.
 */
#include "engine/net/http_client.h"

#include <algorithm>
#include <chrono>
#include <string>

#include "engine/core/log.h"
#include "engine/core/settings.h"
#include "engine/core/world.h"
#include "engine/net/curl_library.h"

namespace engine {
namespace {

const SettingDefault kRequestTimeout{"net.requestTimeoutSeconds", 60,
                                     "longest a web request may take, connection included, before it fails", {1, 3600}};

// Uses the steady clock, so a change of the system time cannot distort a measured duration; only
// differences between two values mean anything.
double WallSeconds() {
    using namespace std::chrono;
    return duration<double>(steady_clock::now().time_since_epoch()).count();
}

}  // namespace

// Curl holds raw pointers to this object, its error buffer, its header list and the request's
// body. It therefore lives behind a unique_ptr, which keeps its address fixed while `transfers_`
// grows, and shares ownership of the request.
struct HttpClient::Transfer {
    const CurlLibrary* curl = nullptr;
    std::shared_ptr<WebRequest> request;
    CURL* easy = nullptr;
    curl_slist* headers = nullptr;
    char errorBuffer[CURL_ERROR_SIZE] = {};
    bool overCap = false;
    double startedAt = 0;
    double frameWaitSpent = 0;  // seconds frames have waited for this transfer

    ~Transfer() {
        // The handle goes before the list, because curl refers to the list for as long as the
        // handle uses it.
        if (easy) curl->easy_cleanup(easy);
        if (headers) curl->slist_free_all(headers);
    }

    static size_t OnBody(char* data, size_t size, size_t count, void* user) {
        auto* self = static_cast<Transfer*>(user);
        size_t bytes = size * count;
        std::int64_t cap = self->request->Def().maxReplyBytes;
        // With a cap of 100 and 90 bytes stored, a block of 20 is refused whole, while a block of
        // 10 reaches the cap exactly and is kept. This catches replies that did not announce their
        // length.
        if (cap > 0 && static_cast<std::int64_t>(self->request->text.size() + bytes) > cap) {
            self->overCap = true;
            return 0;  // aborts the transfer
        }
        self->request->text.append(data, bytes);
        return bytes;
    }

    // Keeps the reason phrase of the last status line ("HTTP/1.1 404 Not Found").
    static size_t OnHeader(char* data, size_t size, size_t count, void* user) {
        auto* self = static_cast<Transfer*>(user);
        size_t bytes = size * count;
        std::string line(data, bytes);
        // The callback gets one header line at a time, and a later status line, such as the one
        // after an interim reply, replaces the earlier phrase. In "HTTP/1.1 404 Not Found" the
        // blanks are at 8 and 12, so the phrase starts at 13; without a second blank it is empty.
        if (line.rfind("HTTP/", 0) == 0) {
            size_t first = line.find(' ');
            size_t second = first == std::string::npos ? first : line.find(' ', first + 1);
            std::string reason = second == std::string::npos ? std::string() : line.substr(second + 1);
            while (!reason.empty() && (reason.back() == '\r' || reason.back() == '\n')) reason.pop_back();
            self->request->reasonPhrase = reason;
        }
        return bytes;
    }
};

HttpClient::HttpClient() { World::Current().AddSystem(this); }

// Requests may outlive the client, so each one loses its pointer here and a later `Abort` does
// nothing. The multi handle goes last, after its easy handles.
HttpClient::~HttpClient() {
    if (World::Exists()) World::Current().RemoveSystem(this);
    for (auto& transfer : transfers_) {
        curl_->multi_remove_handle(static_cast<CURLM*>(multi_), transfer->easy);
        transfer->request->client_ = nullptr;
    }
    transfers_.clear();
    if (multi_) curl_->multi_cleanup(static_cast<CURLM*>(multi_));
}

HttpClient& HttpClient::Current() { return World::Current().Extension<HttpClient>(); }

std::shared_ptr<WebRequest> HttpClient::Send(WebRequestDef def) { return Current().Start(std::move(def)); }

std::shared_ptr<WebRequest> HttpClient::Start(WebRequestDef def) {
    auto request = std::make_shared<WebRequest>(std::move(def));
    // Completes the request before `Start` returns, so a caller can receive one that is already
    // done. `client_` is still null on these paths, and the local `transfer` frees whatever curl
    // objects it holds.
    auto fail = [&](const std::string& message) {
        request->error = message;
        request->failed = true;
        request->Complete();
        return request;
    };
    // Once set, the table is kept for the client's life, so a later change of the library setting
    // has no effect on it. After a failure the next request asks again.
    if (!curl_) {
        std::string error;
        curl_ = CurlLibrary::Get(error);
        if (!curl_) return fail(error);
    }
    if (!multi_ && !(multi_ = curl_->multi_init())) return fail("could not start a transfer");
    auto transfer = std::make_unique<Transfer>();
    transfer->curl = curl_;
    transfer->request = request;
    transfer->easy = curl_->easy_init();
    if (!transfer->easy) return fail("could not start a transfer");
    const WebRequestDef& d = request->Def();
    CURL* e = transfer->easy;
    curl_->easy_setopt(e, CURLOPT_URL, d.url.c_str());
    if (curl_->easy_setopt(e, CURLOPT_PROTOCOLS_STR, d.protocols.c_str()) != CURLE_OK)
        return fail("unknown protocols " + d.protocols);
    // A redirect is handed back as the reply: a 302 is below 400 and so counts as a success with
    // that status.
    curl_->easy_setopt(e, CURLOPT_FOLLOWLOCATION, 0L);
    // Keeps curl from using signals for its timeouts, which would disturb a program with several
    // threads.
    curl_->easy_setopt(e, CURLOPT_NOSIGNAL, 1L);
    curl_->easy_setopt(e, CURLOPT_SSL_VERIFYPEER, 1L);
    curl_->easy_setopt(e, CURLOPT_SSL_VERIFYHOST, 2L);
    if (!d.caFile.empty()) curl_->easy_setopt(e, CURLOPT_CAINFO, d.caFile.c_str());
    // Loopback never goes through a proxy from the environment.
    curl_->easy_setopt(e, CURLOPT_NOPROXY, "localhost,127.0.0.1,::1");
    curl_->easy_setopt(e, CURLOPT_ERRORBUFFER, transfer->errorBuffer);
    curl_->easy_setopt(e, CURLOPT_WRITEFUNCTION, &Transfer::OnBody);
    curl_->easy_setopt(e, CURLOPT_WRITEDATA, transfer.get());
    curl_->easy_setopt(e, CURLOPT_HEADERFUNCTION, &Transfer::OnHeader);
    curl_->easy_setopt(e, CURLOPT_HEADERDATA, transfer.get());
    // A server that answers a byte at a time, or never, ends as a failure rather than holding the request.
    long timeout = d.timeoutSeconds > 0 ? d.timeoutSeconds : static_cast<long>(Settings::GetInt("net.requestTimeoutSeconds"));
    curl_->easy_setopt(e, CURLOPT_TIMEOUT, timeout);
    // Connecting cannot be given longer than the whole transfer: with the default 30, a total of
    // 60 leaves 30 and a total of 10 makes it 10.
    curl_->easy_setopt(e, CURLOPT_CONNECTTIMEOUT, std::min(d.connectTimeoutSeconds, timeout));
    // Lets curl refuse a reply whose announced length is too large before the body is read;
    // `OnBody` covers the rest.
    if (d.maxReplyBytes > 0) curl_->easy_setopt(e, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(d.maxReplyBytes));
    if (d.method == "POST") {
        curl_->easy_setopt(e, CURLOPT_POST, 1L);
        // The explicit size lets a body contain zero bytes. Curl does not copy the data, which
        // stays in place because the transfer holds the request.
        curl_->easy_setopt(e, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(d.body.size()));
        curl_->easy_setopt(e, CURLOPT_POSTFIELDS, d.body.data());
    } else if (d.method != "GET") {
        return fail("unsupported method " + d.method);
    }
    if (!d.contentType.empty())
        transfer->headers = curl_->slist_append(transfer->headers, ("Content-Type: " + d.contentType).c_str());
    for (const auto& [name, value] : d.headers)
        transfer->headers = curl_->slist_append(transfer->headers, (name + ": " + value).c_str());
    // curl would otherwise wait for "100 Continue" before a larger body.
    transfer->headers = curl_->slist_append(transfer->headers, "Expect:");
    curl_->easy_setopt(e, CURLOPT_HTTPHEADER, transfer->headers);
    // `Poll` reads this pointer back to find the transfer that belongs to a finished handle.
    curl_->easy_setopt(e, CURLOPT_PRIVATE, transfer.get());
    transfer->startedAt = WallSeconds();
    // The request gets its `client_` only after this succeeds, so `Abort` never looks for a
    // transfer that was not queued.
    if (curl_->multi_add_handle(static_cast<CURLM*>(multi_), e) != CURLM_OK) return fail("could not queue the transfer");
    request->client_ = this;
    transfers_.push_back(std::move(transfer));
    // Lets curl open the connection now; nothing here waits.
    int running = 0;
    curl_->multi_perform(static_cast<CURLM*>(multi_), &running);
    return request;
}

// A request that is not in the list, because it has ended or was dropped before, is ignored.
// Erasing destroys the transfer and its easy handle, hence the removal from the multi handle
// first.
void HttpClient::Cancel(const std::shared_ptr<WebRequest>& request) {
    auto it = std::find_if(transfers_.begin(), transfers_.end(), [&](auto& t) { return t->request == request; });
    if (it == transfers_.end()) return;
    curl_->multi_remove_handle(static_cast<CURLM*>(multi_), (*it)->easy);
    request->client_ = nullptr;
    transfers_.erase(it);
}

void WebRequest::Abort() {
    if (client_) client_->Cancel(shared_from_this());
}

void HttpClient::Poll() {
    // Also covers the time before the first request, when `curl_` and `multi_` are null.
    if (transfers_.empty()) return;
    CURLM* multi = static_cast<CURLM*>(multi_);
    // Waiting comes before `multi_perform`, so data that arrives during the wait is handled in
    // this same frame.
    if (frameWaitMilliseconds > 0) WaitWithinBudget();
    int running = 0;
    curl_->multi_perform(multi, &running);
    // Results are copied out first, as a message from curl does not survive the removal of its
    // handle.
    std::vector<std::pair<Transfer*, int>> finished;
    int queued = 0;
    while (CURLMsg* message = curl_->multi_info_read(multi, &queued)) {
        if (message->msg != CURLMSG_DONE) continue;
        Transfer* transfer = nullptr;
        curl_->easy_getinfo(message->easy_handle, CURLINFO_PRIVATE, &transfer);
        if (transfer) finished.emplace_back(transfer, static_cast<int>(message->data.result));
    }
    // Completion callbacks may start or cancel transfers: detach the finished ones first.
    std::vector<std::unique_ptr<Transfer>> done;
    for (auto& [transfer, code] : finished) {
        auto it = std::find_if(transfers_.begin(), transfers_.end(), [t = transfer](auto& p) { return p.get() == t; });
        if (it == transfers_.end()) continue;
        curl_->multi_remove_handle(multi, (*it)->easy);
        (*it)->request->client_ = nullptr;
        // Needs the easy handle alive, as it still queries curl for the status.
        Finish(**it, code);
        done.push_back(std::move(*it));
        transfers_.erase(it);
    }
    // `done` is local, so callbacks that change `transfers_` cannot disturb this loop, and the
    // results of all finished requests are already filled in.
    for (auto& transfer : done) transfer->request->Complete();
}

void HttpClient::Finish(Transfer& transfer, int curlCode) {
    WebRequest& request = *transfer.request;
    request.elapsedSeconds = WallSeconds() - transfer.startedAt;
    curl_->easy_getinfo(transfer.easy, CURLINFO_RESPONSE_CODE, &request.status);
    // Tested first because an abort from `OnBody` reaches here as a general write error. The
    // partial text is dropped, whereas a reply with an error status keeps its body.
    if (transfer.overCap || curlCode == CURLE_FILESIZE_EXCEEDED) {
        request.error = "reply larger than " + std::to_string(request.Def().maxReplyBytes) + " bytes";
        request.text.clear();
    } else if (curlCode != CURLE_OK) {
        request.error = transfer.errorBuffer[0] ? transfer.errorBuffer : curl_->easy_strerror(static_cast<CURLcode>(curlCode));
    } else if (request.status >= 400) {
        request.error = std::to_string(request.status) + (request.reasonPhrase.empty() ? "" : " " + request.reasonPhrase);
    }
    // `failed` follows from the text alone, so each branch that means failure has to set `error`.
    request.failed = !request.error.empty();
}

void HttpClient::WaitWithinBudget() {
    // Only transfers within their budget hold a frame up: a server that stalls or sends a byte at a
    // time costs a headless run at most the budget per request, not a wait every frame.
    std::vector<Transfer*> waiting;
    for (auto& transfer : transfers_)
        if (transfer->frameWaitSpent < kFrameWaitBudgetSeconds) waiting.push_back(transfer.get());
    if (waiting.empty()) return;
    const double before = WallSeconds();
    WaitForActivity(frameWaitMilliseconds);
    const double spent = WallSeconds() - before;
    frameWaitSeconds_ += spent;
    // Every waiting transfer is charged the full time although they waited together, while the
    // client's total counts it once. With a 50 ms wait, a silent server holds up about twenty
    // frames before its one second is used up.
    for (Transfer* transfer : waiting) transfer->frameWaitSpent += spent;
}

void HttpClient::WaitForActivity(int milliseconds) {
    // curl_multi_poll sleeps for the full time even when it has no sockets, so an idle client must
    // not reach it. The call only waits; `Poll` has to follow for data to move.
    if (transfers_.empty()) return;
    int events = 0;
    curl_->multi_poll(static_cast<CURLM*>(multi_), nullptr, 0, milliseconds, &events);
}

size_t HttpClient::InFlight() const { return transfers_.size(); }

}  // namespace engine

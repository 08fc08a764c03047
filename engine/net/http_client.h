#pragma once
#include <memory>
#include <vector>

#include "engine/core/engine_system.h"
#include "engine/net/web_request.h"

namespace engine {

struct CurlLibrary;

// HTTP(S) on libcurl's multi interface (loaded on the first request), driven from the frame loop: Send adds a transfer and lets
// curl start it at once without blocking, every frame's early phase moves all transfers on and
// completes the finished ones on the main thread, so their routines resume in that frame's Update.
// One client per world (World::Current().Extension<HttpClient>()); transfers still running when
// the world goes are cancelled and never complete.
class HttpClient : public EngineSystem {
public:
    HttpClient();
    ~HttpClient() override;
    HttpClient(const HttpClient&) = delete;
    HttpClient& operator=(const HttpClient&) = delete;

    // The current world's client.
    static HttpClient& Current();
    // Starts a transfer on the current world's client. A request curl cannot even set up is
    // returned already done, with its error.
    static std::shared_ptr<WebRequest> Send(WebRequestDef def);

    std::shared_ptr<WebRequest> Start(WebRequestDef def);
    // Drops a transfer; it never completes.
    void Cancel(const std::shared_ptr<WebRequest>& request);
    // Moves every transfer on and completes the finished ones.
    void Poll();
    // Waits up to `milliseconds` for socket activity of the running transfers (none: returns at
    // once). For headless runs and tests that step frames while a real server answers.
    void WaitForActivity(int milliseconds);
    size_t InFlight() const;
    // Headless runs on the stepped clock give the network up to this long each frame while
    // transfers run, so a reply lands within a few frames instead of racing the stepped time; each
    // transfer holds frames up for at most kFrameWaitBudgetSeconds of wall time in all.
    static void SetFrameWaitMilliseconds(int milliseconds) { frameWaitMilliseconds = milliseconds; }
    static constexpr double kFrameWaitBudgetSeconds = 1.0;
    // Wall seconds frames have waited for the network so far.
    double FrameWaitSeconds() const { return frameWaitSeconds_; }

    void EarlyUpdate() override { Poll(); }
    int Order() const override { return -100; }

private:
    struct Transfer;
    void Finish(Transfer& transfer, int curlCode);
    void WaitWithinBudget();

    static inline int frameWaitMilliseconds = 0;
    const CurlLibrary* curl_ = nullptr;
    void* multi_ = nullptr;
    std::vector<std::unique_ptr<Transfer>> transfers_;
    double frameWaitSeconds_ = 0;
};

}  // namespace engine

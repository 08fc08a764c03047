#pragma once
#include <atomic>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace httplib {
struct Request;
struct Response;
class SSLServer;
}  // namespace httplib

namespace testing_support {

// One request as the server received it.
struct ServedRequest {
    std::string method;
    std::string path;
    std::string target;  // path and query exactly as sent
    std::string query;   // the part after "?"
    std::string body;
    std::string contentType;
    int status = 0;  // of the reply, once sent
};

// A real HTTPS server on 127.0.0.1 (a port the system picks, or `port`) with a certificate made for this
// run, serving every GET and POST through one handler on its own threads, and logging each request
// on arrival. Stops and joins in its destructor.
class HttpsTestServer {
public:
    using Handler = std::function<void(const httplib::Request&, httplib::Response&)>;
    explicit HttpsTestServer(Handler handler, const std::string& folder = "", int port = 0);
    ~HttpsTestServer();
    HttpsTestServer(const HttpsTestServer&) = delete;
    HttpsTestServer& operator=(const HttpsTestServer&) = delete;

    bool Running() const;
    int Port() const { return port_; }
    // "https://127.0.0.1:PORT", no trailing "/".
    std::string BaseUrl() const;
    // The CA file a client names to trust this server.
    const std::string& CaFile() const { return caFile_; }
    const std::string& Folder() const { return folder_; }

    std::vector<ServedRequest> Requests() const;
    // The logged requests to one path, in arrival order.
    std::vector<ServedRequest> RequestsTo(const std::string& path) const;
    size_t RequestCount() const;
    void ClearRequests();

private:
    std::unique_ptr<httplib::SSLServer> server_;
    std::thread thread_;
    std::atomic<bool> listenEnded_{false};
    Handler handler_;
    std::string folder_;
    bool ownsFolder_ = false;
    std::string caFile_;
    int port_ = -1;
    mutable std::mutex mutex_;
    std::vector<ServedRequest> requests_;
};

// How long a wait on the network may take before a test gives up on it. Only a safety net against a
// hang: a sanitizer build on a loaded machine takes many seconds over a reply of a few megabytes.
constexpr double kNetworkWaitCapSeconds = 120;

// Steps the engine (through `step`) while waiting for the network, until `done` answers true or
// `wallSeconds` of wall-clock time have passed; between steps it waits for socket activity of the
// running transfers (never a plain sleep). True when `done` was reached.
bool PumpUntil(const std::function<bool()>& done, const std::function<void()>& step,
               double wallSeconds = kNetworkWaitCapSeconds);

}  // namespace testing_support

/*
 * Serves HTTPS on the loopback address from background threads while the test thread steps the
 * engine and inspects the request log. Each request is logged under mutex_, answered by the test's
 * handler without the lock, and then given its reply status. The log readers hand out copies, so a
 * test can go through them while requests still arrive. PumpUntil drives the client side in the
 * meantime.
 */
#include "tests/support/https_test_server.h"

#include <httplib.h>

#include <chrono>
#include <filesystem>

#include "engine/core/world.h"
#include "engine/net/http_client.h"
#include "tests/support/scene_fixture.h"
#include "tests/support/test_certificate.h"

namespace testing_support {

// A certificate or port that does not work ends the constructor early, with port_ not positive and
// no thread started; Running() then answers false.
HttpsTestServer::HttpsTestServer(Handler handler, const std::string& folder, int port)
    : handler_(std::move(handler)),
      folder_(folder.empty() ? MakeTempDir("https_server") : folder),
      ownsFolder_(folder.empty()) {
    TestCertificate certificate = MakeTestCertificate(folder_);
    caFile_ = certificate.certFile;
    server_ = std::make_unique<httplib::SSLServer>(certificate.certFile.c_str(), certificate.keyFile.c_str());
    auto serve = [this](const httplib::Request& request, httplib::Response& response) {
        size_t index = 0;
        {
            std::lock_guard lock(mutex_);
            ServedRequest logged{request.method, request.path, request.target, "", request.body,
                                 request.get_header_value("Content-Type")};
            size_t mark = request.target.find('?');
            if (mark != std::string::npos) logged.query = request.target.substr(mark + 1);
            requests_.push_back(std::move(logged));
            index = requests_.size() - 1;
        }
        // Called with the lock released, so a slow handler does not hold up other requests or the
        // log readers.
        if (handler_) handler_(request, response);
        std::lock_guard lock(mutex_);
        // A status of -1 means the handler set none, which httplib sends as 200. The index is
        // checked because ClearRequests may have emptied the log meanwhile.
        if (index < requests_.size()) requests_[index].status = response.status == -1 ? 200 : response.status;
    };
    server_->Get(".*", serve);
    server_->Post(".*", serve);
    if (!server_->is_valid()) return;
    if (port > 0) port_ = server_->bind_to_port("127.0.0.1", port) ? port : -1;
    else port_ = server_->bind_to_any_port("127.0.0.1");
    if (port_ <= 0) return;
    thread_ = std::thread([this] {
        server_->listen_after_bind();
        // Lets the wait below end even when listening fails at once.
        listenEnded_ = true;
    });
    // listen_after_bind has no ready signal of its own: wait until it runs or has given up, however
    // long a loaded machine takes to start the thread.
    while (!server_->is_running() && !listenEnded_) std::this_thread::yield();
}

HttpsTestServer::~HttpsTestServer() {
    // stop() makes the listening call return, so join() can finish. Both come before the folder
    // and the members go, as the serving threads use them.
    if (server_) server_->stop();
    if (thread_.joinable()) thread_.join();
    std::error_code error;
    if (ownsFolder_) std::filesystem::remove_all(folder_, error);
}

bool HttpsTestServer::Running() const { return server_ && server_->is_running(); }

std::string HttpsTestServer::BaseUrl() const { return "https://127.0.0.1:" + std::to_string(port_); }

std::vector<ServedRequest> HttpsTestServer::Requests() const {
    std::lock_guard lock(mutex_);
    return requests_;
}

std::vector<ServedRequest> HttpsTestServer::RequestsTo(const std::string& path) const {
    std::lock_guard lock(mutex_);
    std::vector<ServedRequest> found;
    for (const auto& r : requests_)
        if (r.path == path) found.push_back(r);
    return found;
}

size_t HttpsTestServer::RequestCount() const {
    std::lock_guard lock(mutex_);
    return requests_.size();
}

void HttpsTestServer::ClearRequests() {
    std::lock_guard lock(mutex_);
    requests_.clear();
}

// `done` is asked before the first step, so a condition already met costs no frame. The deadline
// is checked only between steps, so one long step can overrun it. The HTTP client is waited on
// only while a World exists.
bool PumpUntil(const std::function<bool()>& done, const std::function<void()>& step, double wallSeconds) {
    auto deadline = std::chrono::steady_clock::now() + std::chrono::duration<double>(wallSeconds);
    while (!done()) {
        if (std::chrono::steady_clock::now() > deadline) return false;
        if (engine::World::Exists()) engine::HttpClient::Current().WaitForActivity(20);
        step();
    }
    return true;
}

}  // namespace testing_support

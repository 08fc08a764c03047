// The HTTP client against a real loopback HTTPS server: transfers finish in the frame loop,
// routines wait on them, TLS checks stay on, failures come back as texts, every request has a time-out
// and a stalled server holds headless frames up only briefly.
#include "engine/net/http_client.h"

#include <gtest/gtest.h>
#include <httplib.h>

#include <condition_variable>
#include <fstream>
#include <mutex>

#include "engine/core/behaviour.h"
#include "engine/core/reflection.h"
#include "engine/core/settings.h"
#include "engine/core/time.h"
#include "engine/net/digest.h"
#include "tests/support/https_test_server.h"
#include "tests/support/scene_fixture.h"

namespace {

// Sends requests through engine::HttpClient to an HTTPS server owned by the fixture and steps
// frames until each one reports that it is done. The server's handler chooses its reply from the
// path and method, and "/stall" parks a server thread on a condition variable until ReleaseStall
// sets the shared flag. Def supplies the address and certificate file the server needs, and Finish
// does the stepping. Fetcher covers the same path from inside a routine. The tests for missing
// libraries work through settings and the log instead of server replies.
class Fetcher : public engine::Behaviour {
    ENGINE_COMPONENT(Fetcher, engine::Behaviour)
public:
    std::string url;
    std::string caFile;
    std::string received;
    // Stays at -1 until the routine has resumed. It is written after `received`, so a test that
    // sees a value of 0 or more can read the reply.
    int resumedFrame = -1;

    engine::Routine Fetch() {
        // The handle lives in the routine's frame across the wait, so the reply can still be read
        // from it afterwards.
        auto request = engine::HttpClient::Send({.url = url, .caFile = caFile});
        co_await engine::WaitForOperation{request};
        received = request->text;
        resumedFrame = engine::Time::frameCount;
    }
};

class HttpClientTest : public testing_support::SceneFixture {
protected:
    void TearDown() override {
        // HeldReply_FailsAfterTheRequestTimeOut never releases its reply itself, so without this
        // call its handler would still be waiting at shutdown.
        ReleaseStall();  // the server joins its threads when it stops
        SceneFixture::TearDown();
    }
    // Lets the held "/stall" replies go.
    void ReleaseStall() {
        // The flag changes under the mutex the handler holds while testing it, so the wake-up
        // cannot fall between that test and the sleep. The flag is not reset, so later "/stall"
        // requests are answered straight away.
        std::lock_guard lock(stallMutex);
        stallReleased = true;
        stallReleasedChanged.notify_all();
    }

    std::mutex stallMutex;
    std::condition_variable stallReleasedChanged;
    bool stallReleased = false;
    // Declared after the mutex, the condition variable and the flag: members are destroyed in
    // reverse order, so the server goes first, while the state its handler uses still exists.
    testing_support::HttpsTestServer server{[this](const httplib::Request& request, httplib::Response& response) {
        if (request.path == "/missing") {
            response.status = 404;
            response.set_content("no such page", "text/plain");
        } else if (request.path == "/stall") {
            // Held until the test lets it go, however slow a loaded machine is.
            std::unique_lock lock(stallMutex);
            stallReleasedChanged.wait(lock, [this] { return stallReleased; });
            response.set_content("late", "text/plain");
        } else if (request.path == "/big") {
            // 4096 bytes, well over the 1000 byte cap one of the failure cases sets.
            response.set_content(std::string(4096, 'x'), "application/octet-stream");
        } else if (request.method == "POST") {
            // Echoes what arrived on the wire, so the test can check the headers. A header that
            // was not sent leaves nothing between its bars.
            response.set_content(request.get_header_value("Content-Type") + "|" +
                                     request.get_header_value("Content-Length") + "|" +
                                     request.get_header_value("Transfer-Encoding") + "|" + request.body,
                                 "text/plain");
        } else {
            response.set_content("hello from " + request.path, "text/plain");
        }
    }};

    engine::WebRequestDef Def(const std::string& path) { return {.url = server.BaseUrl() + path, .caFile = server.CaFile()}; }
    // Requests complete only as frames run, so waiting for one means stepping the scene between
    // looks at isDone.
    bool Finish(const std::shared_ptr<engine::WebRequest>& request) {
        return testing_support::PumpUntil([&] { return request->isDone; }, [&] { Step(); });
    }
};

TEST_F(HttpClientTest, Get_CompletesInTheFrameLoopWithStatusAndBody) {
    ASSERT_TRUE(server.Running());
    auto request = engine::HttpClient::Send(Def("/hello"));
    // No frame has run since Send, so even a very fast reply must not show yet.
    EXPECT_FALSE(request->isDone);
    ASSERT_TRUE(Finish(request));
    EXPECT_EQ(request->status, 200);
    EXPECT_EQ(request->error, "");
    EXPECT_EQ(request->text, "hello from /hello");
    EXPECT_EQ(engine::HttpClient::Current().InFlight(), 0u);
}

TEST_F(HttpClientTest, Routine_ResumesInTheFrameTheReplyIsPolled) {
    auto* fetcher = Create("Fetcher")->AddComponent<Fetcher>();
    fetcher->url = server.BaseUrl() + "/routine";
    fetcher->caFile = server.CaFile();
    fetcher->StartCoroutine(fetcher->Fetch());
    ASSERT_TRUE(testing_support::PumpUntil([&] { return fetcher->resumedFrame >= 0; }, [&] { Step(); }));
    EXPECT_EQ(fetcher->received, "hello from /routine");
}

TEST_F(HttpClientTest, Post_SendsTheRawBodyWithALengthAndNoChunks) {
    auto def = Def("/post");
    def.method = "POST";
    // 31 characters long, the Content-Length expected below.
    def.body = R"({"bundle":"a b","platform":"0"})";
    auto request = engine::HttpClient::Send(def);
    ASSERT_TRUE(Finish(request));
    // Reads as type, length, transfer encoding and body. The type is the client's own choice, as
    // the test sets none, and the gap after 31 shows that no Transfer-Encoding header was sent.
    EXPECT_EQ(request->text, "application/x-www-form-urlencoded|31||" + def.body);
}

TEST_F(HttpClientTest, Failures_ComeBackAsTexts) {
    std::string fileUrl = "file://" + DataDir() + "/local.txt";
    struct Case {
        const char* name;
        engine::WebRequestDef def;
        // Looked for anywhere in the error, whereas `text` must match the whole reply body.
        std::string errorHas;
        std::string text;
    };
    const Case kCases[] = {
        {"http status", Def("/missing"), "404 Not Found", "no such page"},
        {"unknown CA", {.url = server.BaseUrl() + "/hello"}, "certificate", ""},
        {"host name not in the certificate", {.url = "https://127.0.0.2:" + std::to_string(server.Port()) + "/hello",
                                              .caFile = server.CaFile()}, "", ""},
        {"plain http refused", {.url = "http://127.0.0.1:" + std::to_string(server.Port()) + "/hello"}, "", ""},
        {"file refused for https only", {.url = fileUrl}, "", ""},
        {"reply over the cap", {.url = server.BaseUrl() + "/big", .caFile = server.CaFile(), .maxReplyBytes = 1000},
         "larger than 1000", ""},
        {"nothing listening", {.url = "https://127.0.0.1:1/x", .caFile = server.CaFile()}, "", ""},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.name);
        auto request = engine::HttpClient::Send(c.def);
        ASSERT_TRUE(Finish(request));
        EXPECT_TRUE(request->HasError());
        EXPECT_TRUE(request->failed);
        EXPECT_NE(request->error.find(c.errorHas), std::string::npos) << request->error;
        EXPECT_EQ(request->text, c.text);
    }
}

TEST_F(HttpClientTest, StalledServer_HoldsHeadlessFramesUpOnlyWithinTheBudget) {
    // With 5 ms a frame, 200 frames use up about one second of waiting.
    engine::HttpClient::SetFrameWaitMilliseconds(5);
    auto request = engine::HttpClient::Send(Def("/stall"));
    const auto& client = engine::HttpClient::Current();
    // Each frame waits its 5 ms for the held reply until the transfer has spent its budget (some
    // 200 frames; the cap only ends a failing run).
    for (int frame = 0; frame < 5000 && client.FrameWaitSeconds() < engine::HttpClient::kFrameWaitBudgetSeconds; ++frame) Step();
    const double waited = client.FrameWaitSeconds();
    EXPECT_GE(waited, engine::HttpClient::kFrameWaitBudgetSeconds);
    Step(300);
    // An exact comparison of doubles works because nothing may be added at all. Were the wait
    // still on, these 300 frames could add up to 1.5 seconds.
    EXPECT_EQ(client.FrameWaitSeconds(), waited) << "once the budget is spent, frames no longer wait";
    // The budget limits how long frames wait, not the transfer, which is still open and completes
    // normally below.
    EXPECT_FALSE(request->isDone);
    engine::HttpClient::SetFrameWaitMilliseconds(0);
    ReleaseStall();
    ASSERT_TRUE(Finish(request));
    EXPECT_EQ(request->text, "late");
}

TEST_F(HttpClientTest, HeldReply_FailsAfterTheRequestTimeOut) {
    // Set before Send, so that the request starts out with the one second limit.
    engine::Settings::Set("net.requestTimeoutSeconds", 1);
    auto request = engine::HttpClient::Send(Def("/stall"));
    ASSERT_TRUE(Finish(request));
    EXPECT_NE(request->error.find("timed out"), std::string::npos) << request->error;
    EXPECT_EQ(request->text, "");
}

TEST_F(HttpClientTest, FileScheme_ReadsALocalFileWhenAllowed) {
    // The temporary stream is destroyed at the end of this statement, which flushes and closes the
    // file before the request reads it.
    std::ofstream(DataDir() + "/local.txt") << "cached bytes";
    // Naming the scheme in `protocols` is what lets this through; the failure case with the same
    // kind of URL leaves it out and is refused.
    auto request = engine::HttpClient::Send({.url = "file://" + DataDir() + "/local.txt", .protocols = "file"});
    ASSERT_TRUE(Finish(request));
    EXPECT_EQ(request->error, "");
    EXPECT_EQ(request->text, "cached bytes");
}

TEST_F(HttpClientTest, Cancel_NeverCompletes) {
    auto request = engine::HttpClient::Send(Def("/cancelled"));
    int calls = 0;
    request->completed.push_back([&](engine::AsyncOperation&) { ++calls; });
    engine::HttpClient::Current().Cancel(request);
    // Thirty frames give a late reply the chance to turn up and wrongly run the callback.
    Step(30);
    EXPECT_FALSE(request->isDone);
    EXPECT_EQ(calls, 0);
    EXPECT_EQ(engine::HttpClient::Current().InFlight(), 0u);
}

// Needs neither scene nor server, so it runs without the fixture.
TEST(Digest, KnownValues) {
    EXPECT_EQ(engine::Sha1Hex("abc"), "a9993e364706816aba3e25717850c26c9cd0d89d");
    EXPECT_EQ(engine::Md5Hex("abc"), "900150983cd24fb0d6963f7d28e17f72");
    EXPECT_EQ(engine::Md5Hex(""), "d41d8cd98f00b204e9800998ecf8427e");
}

TEST_F(HttpClientTest, WithoutTheCryptoLibraryDigestsComeOutEmpty_SaidOnce) {
    // Names a file the test never creates, so loading the library has to fail.
    engine::Settings::Set("net.cryptoLibrary", DataDir() + "/no-libcrypto.so");
    EXPECT_EQ(engine::Sha1Hex("abc"), "");
    EXPECT_EQ(engine::Md5Hex("abc"), "");
    // Two digests failed above, yet the reason is logged a single time.
    EXPECT_EQ(Logged().Count("Digests fail: "), 1);
    EXPECT_EQ(Logged().Count("no-libcrypto.so cannot be loaded"), 1);
}


ENGINE_REGISTER(Fetcher)
void Fetcher::Reflect(engine::TypeBuilder<Fetcher>&) {}

TEST_F(HttpClientTest, WithoutLibcurlEveryRequestFailsAtOnceWithTheReason_SaidOnce) {
    engine::Settings::Set("net.curlLibrary", DataDir() + "/no-libcurl.so");
    auto first = engine::HttpClient::Send(Def("/hello"));
    auto second = engine::HttpClient::Send(Def("/hello"));
    for (const auto& request : {first, second}) {
        // Checked before any Step: with no library to run the transfer, Send itself must hand back
        // a finished request.
        EXPECT_TRUE(request->isDone);
        EXPECT_TRUE(request->failed);
        EXPECT_NE(request->error.find("no-libcurl.so cannot be loaded"), std::string::npos) << request->error;
    }
    // Further frames must neither repeat the message nor find a transfer left over.
    Step(2);
    EXPECT_EQ(Logged().Count("Web requests fail: "), 1);
    EXPECT_EQ(engine::HttpClient::Current().InFlight(), 0u);
}

}  // namespace

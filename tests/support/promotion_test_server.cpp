/*
 * Plays the server side of the promotion service for tests, on top of HttpsTestServer. Requests
 * arrive in Serve on server threads, while the test thread changes the offered games and reads the
 * count of refusals, so mutex_ guards that shared state. Serve tries a scripted reply first, then
 * a file download, and only then checks the signature and picks an endpoint. Resource addresses
 * made by FileUrl lead back to this server, where FindFile turns the name into the resource again.
 */
#include "tests/support/promotion_test_server.h"

#include <httplib.h>
#include <nlohmann/json.hpp>
#include <openssl/evp.h>

#include <algorithm>
#include <chrono>
#include <thread>

#include "engine/assets/texture.h"
#include "engine/core/settings.h"
#include "engine/render/image_conversion.h"

namespace testing_support {
namespace {

using nlohmann::json;

// Two lowercase digits a byte, high half first: 0x2F gives "2f".
std::string Hex(const unsigned char* bytes, unsigned int length) {
    static const char kHex[] = "0123456789abcdef";
    std::string text;
    for (unsigned int i = 0; i < length; ++i) {
        text.push_back(kHex[bytes[i] >> 4]);
        text.push_back(kHex[bytes[i] & 15]);
    }
    return text;
}

// EVP_Digest reports the real length, 20 bytes for SHA-1 and 16 for MD5, so the text has 40 or 32
// digits.
std::string Digest(const EVP_MD* type, const std::string& bytes) {
    unsigned char digest[EVP_MAX_MD_SIZE];
    unsigned int length = 0;
    EVP_Digest(bytes.data(), bytes.size(), digest, &length, type, nullptr);
    return Hex(digest, length);
}

// Keeps the dot: "icon.png" gives ".png". A name without a dot comes back whole.
std::string Extension(const std::string& name) {
    size_t dot = name.rfind('.');
    return dot == std::string::npos ? name : name.substr(dot);
}

const char* kOk = R"({"code":"0000","msg":"ok"})";

}  // namespace

// The signature is the SHA-1 of all characters joined, blanks removed and sorted. Body "b a", time
// "21" and suffix "c" join to "b a21c", which is hashed as "12abc". A client has to follow the
// same steps to be accepted.
std::string PromotionTestServer::Sign(const std::string& body, const std::string& timeStamp, const std::string& suffix) {
    std::string joined = body + timeStamp + suffix;
    std::erase(joined, ' ');
    std::sort(joined.begin(), joined.end());  // the test bodies are plain ASCII
    return Digest(EVP_sha1(), joined);
}

std::string PromotionTestServer::Md5(const std::string& bytes) { return Digest(EVP_md5(), bytes); }

// A square of one opaque colour, as PNG file bytes held in a string so that they can serve as a
// resource's content.
std::string MakePngBytes(unsigned char r, unsigned char g, unsigned char b, int size) {
    engine::Texture2D texture(size, size);
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x) texture.SetPixel(x, y, {r, g, b, 255});
    std::vector<std::uint8_t> png = engine::ImageConversion::EncodeToPNG(texture);
    return {png.begin(), png.end()};
}

// The server can take requests before this constructor returns, so the key and secret that Serve
// checks are set in the initialiser list, ahead of it.
PromotionTestServer::PromotionTestServer(std::string appKey, std::string appSecret, int port, const std::string& folder)
    : appKey_(std::move(appKey)), appSecret_(std::move(appSecret)) {
    http_ = std::make_unique<HttpsTestServer>(
        [this](const httplib::Request& request, httplib::Response& response) { Serve(request, response); }, folder, port);
}

// The CA file goes along because the certificate is made for this server, and a client that
// verifies it needs that file.
void PromotionTestServer::UseInSettings() const {
    engine::Settings::Set("promotion.baseUrl", BaseUrl());
    engine::Settings::Set("promotion.appKey", appKey_);
    engine::Settings::Set("promotion.appSecret", appSecret_);
    engine::Settings::Set("promotion.caFile", http_->CaFile());
}

void PromotionTestServer::SetPromoteEnabled(bool enabled) {
    std::lock_guard lock(mutex_);
    enabled_ = enabled;
}

void PromotionTestServer::SetPromoted(std::vector<PromotTestGame> inner, std::vector<PromotTestGame> ext) {
    std::lock_guard lock(mutex_);
    inner_ = std::move(inner);
    ext_ = std::move(ext);
}

// Pages are asked for from 1, so the first element answers page "1".
void PromotionTestServer::SetUnPromotedPages(std::vector<std::vector<PromotTestGame>> pages) {
    std::lock_guard lock(mutex_);
    pages_ = std::move(pages);
}

// Replies queue up per path and each is used once, in the order added. When the queue is empty,
// the path gets its normal answer again.
void PromotionTestServer::Script(const std::string& path, ScriptedReply reply) {
    std::lock_guard lock(mutex_);
    scripted_[path].push_back(std::move(reply));
}

int PromotionTestServer::BadSignatures() const {
    std::lock_guard lock(mutex_);
    return badSignatures_;
}

// Type 2, id "7" and name "icon.png" give "/files/2_7.png" after the base address. FindFile builds
// the same name to compare, so the two must change together.
std::string PromotionTestServer::FileUrl(const PromotTestResource& resource) const {
    return BaseUrl() + "/files/" + std::to_string(resource.type) + "_" + resource.id + Extension(resource.name);
}

// Takes no lock itself; Serve calls it with mutex_ held. The size goes out as a string. An empty
// md5 or url is filled in from the resource, while one the test has set is sent as it stands, even
// if it does not match the bytes.
std::string PromotionTestServer::GameJson(const PromotTestGame& game) const {
    json resources = json::array();
    for (const auto& r : game.resources)
        resources.push_back({{"resource_id", r.id},
                             {"resource_type", r.type},
                             {"name", r.name},
                             {"size", std::to_string(r.bytes.size())},
                             {"md5", r.md5.empty() ? Md5(r.bytes) : r.md5},
                             {"url", r.url.empty() ? FileUrl(r) : r.url}});
    json j = {{"name", game.name},       {"game_id", game.id},           {"price", game.price},
              {"url", game.url},         {"interstitial", game.interstitial}, {"install", game.install},
              {"rating_value", game.rating}, {"rating_count", game.ratingCount}, {"resources", resources}};
    return j.dump();
}

// The result points into the lists, so it holds only while mutex_ keeps them from being replaced.
// With equal names the first match wins, promoted games before the pages.
const PromotTestResource* PromotionTestServer::FindFile(const std::string& fileName) const {
    for (const auto* list : {&inner_, &ext_})
        for (const auto& game : *list)
            for (const auto& r : game.resources)
                if (std::to_string(r.type) + "_" + r.id + Extension(r.name) == fileName) return &r;
    for (const auto& page : pages_)
        for (const auto& game : page)
            for (const auto& r : game.resources)
                if (std::to_string(r.type) + "_" + r.id + Extension(r.name) == fileName) return &r;
    return nullptr;
}

void PromotionTestServer::Serve(const httplib::Request& request, httplib::Response& response) {
    // A unique_lock, since the scripted branch has to let go of it early.
    std::unique_lock lock(mutex_);
    auto scripted = scripted_.find(request.path);
    // This comes before the method and signature checks, so a scripted path answers any request
    // and never adds to the bad signatures.
    if (scripted != scripted_.end() && !scripted->second.empty()) {
        ScriptedReply reply = scripted->second.front();
        scripted->second.pop_front();
        // The reply was copied out, so the delay can pass without blocking other requests or the
        // test thread.
        lock.unlock();
        if (reply.delaySeconds > 0) std::this_thread::sleep_for(std::chrono::duration<double>(reply.delaySeconds));
        response.status = reply.status;
        response.set_content(reply.body, "application/json");
        return;
    }
    // Downloads need no signature. rfind from position 0 tests for the prefix, and 7 is the length
    // of "/files/".
    if (request.method == "GET" && request.path.rfind("/files/", 0) == 0) {
        const PromotTestResource* file = FindFile(request.path.substr(7));
        if (!file) {
            response.status = 404;
            response.set_content("no such file", "text/plain");
        } else if (file->expired) {
            response.status = 403;
            response.set_content("<Error><Code>AccessDenied</Code><Expires>yesterday</Expires></Error>", "application/xml");
        } else {
            response.set_content(file->bytes, "application/octet-stream");
        }
        return;
    }
    // The query is "timestamp=T&sign=S&appkey=K", in that order, and the sign must verify.
    const std::string& query = request.target.substr(std::min(request.target.size(), request.target.find('?') + 1));
    // In a target without "?", find gives npos, and adding 1 wraps to 0. The query is then the
    // whole target, which fails the "timestamp=" test and leaves these three empty.
    std::string timeStamp, sign, key;
    {
        // For "timestamp=12&sign=ab&appkey=k", a is 12 and b is 20: the time is the 2 characters
        // from 10, the sign the 2 from 18 and the key the rest from 28.
        size_t a = query.find('&');
        size_t b = a == std::string::npos ? a : query.find('&', a + 1);
        if (query.rfind("timestamp=", 0) == 0 && b != std::string::npos && query.compare(a + 1, 5, "sign=") == 0 &&
            query.compare(b + 1, 7, "appkey=") == 0) {
            timeStamp = query.substr(10, a - 10);
            sign = query.substr(a + 6, b - a - 6);
            key = query.substr(b + 8);
        }
    }
    // The sign covers the body, the time and then the secret followed by the key. Whatever is
    // refused here counts as a bad signature, a request that is not a POST included.
    if (request.method != "POST" || key != appKey_ || sign.empty() || sign != Sign(request.body, timeStamp, appSecret_ + appKey_)) {
        ++badSignatures_;
        response.status = 403;
        response.set_content(R"({"code":"1001","msg":"bad sign"})", "application/json");
        return;
    }
    // With exceptions off, a body that is not JSON gives a discarded value. It is no object, so
    // the endpoints below treat it as having no fields.
    json body = json::parse(request.body, nullptr, false);
    const std::string& path = request.path;
    if (path == "/game/promote/enable") {
        json reply = {{"code", "0000"},
                      {"msg", "ok"},
                      {"enable_promote_other", enabled_},
                      {"account_url", "https://play.google.com/store/apps/dev?id=5550001"},
                      {"game_url", "https://play.google.com/store/apps/details?id=com.orbix.missions"}};
        response.set_content(reply.dump(), "application/json");
    } else if (path == "/game/promote/active/list") {
        std::string inner, ext;
        for (const auto& g : inner_) inner += (inner.empty() ? "" : ",") + GameJson(g);
        for (const auto& g : ext_) ext += (ext.empty() ? "" : ",") + GameJson(g);
        response.set_content(R"({"code":"0000","msg":"ok","inner_games":[)" + inner + R"(],"ext_games":[)" + ext + "]}",
                             "application/json");
    } else if (path == "/game/promote/inactive/list") {
        // The page is expected as a string: "2" picks pages_[1]. A number, a missing field or a
        // page past the end gives an empty list, still with code "0000".
        int page = 0;
        if (body.is_object() && body.contains("page") && body["page"].is_string()) page = std::atoi(body["page"].get<std::string>().c_str());
        std::string games;
        if (page >= 1 && page <= static_cast<int>(pages_.size()))
            for (const auto& g : pages_[static_cast<size_t>(page - 1)]) games += (games.empty() ? "" : ",") + GameJson(g);
        response.set_content(R"({"code":"0000","msg":"ok","games":[)" + games + "]}", "application/json");
    } else if (path == "/game/resource/list") {
        std::string results;
        if (body.is_object() && body.contains("game_ids") && body["game_ids"].is_array())
            for (const auto& entry : body["game_ids"]) {
                // Looks through the unpromoted pages only. An unknown id adds nothing, and a game
                // on two pages is listed twice.
                std::string id = entry.value("game_id", "");
                for (const auto& page : pages_)
                    for (const auto& g : page)
                        if (g.id == id) results += (results.empty() ? "" : ",") + GameJson(g);
            }
        response.set_content(R"({"code":"0000","msg":"ok","results":[)" + results + "]}", "application/json");
    } else if (path == "/statistic/game/start" || path == "/statistic/resource/click" || path == "/statistic/resource/show") {
        // Statistics are only acknowledged; a test finds their contents in the HTTPS server's
        // request log.
        response.set_content(kOk, "application/json");
    } else {
        // Reached only with a valid signature; an unsigned request to an unknown path gets the 403
        // above instead.
        response.status = 404;
        response.set_content(R"({"code":"4040","msg":"no such endpoint"})", "application/json");
    }
}

}  // namespace testing_support

#pragma once
#include <deque>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "tests/support/https_test_server.h"

namespace testing_support {

// A downloadable file of a test game. Its record's md5 is the bytes' own unless `md5` is given.
struct PromotTestResource {
    std::string id;
    int type = 0;  // 0 icon .. 4 short video
    std::string name;
    std::string bytes;
    std::string md5;
    bool expired = false;  // the download answers 403 with an "<Expires>" body
    std::string url;       // the download address the record gives; empty: this server's FileUrl
};

struct PromotTestGame {
    std::string id;
    std::string name;
    std::string url;  // store address; names the package for the installed check
    bool interstitial = false;
    std::string price;
    std::string install = "1,000 - 5,000";
    double rating = 4.5;
    std::string ratingCount = "120";
    std::vector<PromotTestResource> resources;
};

// One reply a test scripts for a path; it is used by the next request there, before the catalogue.
struct ScriptedReply {
    int status = 200;
    std::string body;
    double delaySeconds = 0;  // the server thread waits this long before answering
};

// The promotion server on loopback HTTPS, speaking the game's wire form: the seven POST endpoints
// with their signed query, JSON replies built from a catalogue the test fills, and GET downloads
// under "/files/". Requests whose query is not "timestamp, sign, appkey" in that order, or whose
// signature does not verify, are refused with 403 and counted. Every request is logged.
class PromotionTestServer {
public:
    PromotionTestServer(std::string appKey, std::string appSecret, int port = 0, const std::string& folder = "");

    HttpsTestServer& Http() { return *http_; }
    std::string BaseUrl() const { return http_->BaseUrl(); }
    // Points the game's promotion settings at this server.
    void UseInSettings() const;

    // The catalogue; change it before the game asks (guarded, the server reads it on its threads).
    void SetPromoteEnabled(bool enabled);
    void SetPromoted(std::vector<PromotTestGame> inner, std::vector<PromotTestGame> ext = {});
    void SetUnPromotedPages(std::vector<std::vector<PromotTestGame>> pages);
    // Replies for a path, used in order by its next requests.
    void Script(const std::string& path, ScriptedReply reply);

    // The address of a resource's download.
    std::string FileUrl(const PromotTestResource& resource) const;
    int BadSignatures() const;
    std::vector<ServedRequest> RequestsTo(const std::string& path) const { return http_->RequestsTo(path); }

    static std::string Sign(const std::string& body, const std::string& timeStamp, const std::string& suffix);
    static std::string Md5(const std::string& bytes);

private:
    void Serve(const httplib::Request& request, httplib::Response& response);
    std::string GameJson(const PromotTestGame& game) const;
    const PromotTestResource* FindFile(const std::string& fileName) const;

    std::string appKey_;
    std::string appSecret_;
    mutable std::mutex mutex_;
    bool enabled_ = true;
    std::vector<PromotTestGame> inner_;
    std::vector<PromotTestGame> ext_;
    std::vector<std::vector<PromotTestGame>> pages_;
    std::map<std::string, std::deque<ScriptedReply>> scripted_;
    int badSignatures_ = 0;
    std::unique_ptr<HttpsTestServer> http_;
};

// A small PNG picture of one colour, for icons.
std::string MakePngBytes(unsigned char r, unsigned char g, unsigned char b, int size = 8);

}  // namespace testing_support

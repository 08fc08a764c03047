#pragma once
#include <nlohmann/json.hpp>

#include <memory>
#include <string>
#include <vector>

namespace Lumora {

// Kinds of downloadable resource; on the wire as their decimal number.
enum class PromotResourceType : int { Icon = 0, InterstitialHouseAd = 1, RectangleHouseAd = 2, FullScreenHouseAd = 3, ShortVideo = 4 };
// Platform codes; in request bodies as a decimal number in a text.
enum class PromotPlatformType : int { Unknown = -1, Android = 0, IOS = 1, Android_TapTap = 2 };

std::string ResourceTypeName(PromotResourceType type);
std::string PlatformTypeName(PromotPlatformType type);

// --- Request bodies: members in this order, every value a text or a list of texts. ---

struct PromotRequestBodyGameKey {
    std::string bundle;
    std::string platform;
};
struct PromotRequestBodyResourceType : PromotRequestBodyGameKey {
    std::vector<std::string> resource_type;
    static void SetResourceTypesJson(std::vector<std::string>& list, const std::vector<PromotResourceType>& types);
};
struct PromotRequestBodyResourceTypeAndPage : PromotRequestBodyResourceType {
    std::string page;
};
struct PromotRequestBodyGameResource {
    std::string game_id;
    std::vector<std::string> resource_type;
};
struct PromotRequestBodyGameResourceList {
    std::vector<PromotRequestBodyGameResource> game_ids;
};
struct PromotEventBodyClientDevice : PromotRequestBodyGameKey {
    std::string device_id;
};
// One shown or clicked game. `resource_ids` is shared with the detail cell that reported it, so a
// later change of the cell's list shows in a batch not sent yet.
struct PromotEventBodyPromotIDs {
    std::string game_id;
    std::shared_ptr<std::vector<std::string>> resource_ids;
};
struct PromotEventBodyDeviceAndPromotIds {
    std::string device_id;
    std::vector<PromotEventBodyPromotIDs> info;
};

nlohmann::ordered_json ToJsonValue(const PromotRequestBodyGameKey& body);
nlohmann::ordered_json ToJsonValue(const PromotRequestBodyResourceType& body);
nlohmann::ordered_json ToJsonValue(const PromotRequestBodyResourceTypeAndPage& body);
nlohmann::ordered_json ToJsonValue(const PromotRequestBodyGameResource& body);
nlohmann::ordered_json ToJsonValue(const PromotRequestBodyGameResourceList& body);
nlohmann::ordered_json ToJsonValue(const PromotEventBodyClientDevice& body);
nlohmann::ordered_json ToJsonValue(const PromotEventBodyPromotIDs& body);
nlohmann::ordered_json ToJsonValue(const PromotEventBodyDeviceAndPromotIds& body);

// --- Reply records. ---

struct PromotResponseBodyResourceInfo {
    std::string resource_id;
    PromotResourceType resource_type = PromotResourceType::Icon;
    std::string name;
    std::string size;
    std::string md5;
    std::string url;

    // Type digit, "_", the id, then `name` from its last "." on (the whole name without one).
    std::string GetCacheFileName() const;
    std::string ToString() const;  // (id,type,url)
    std::string Info() const;      // (name,size,type)
};

struct PromotResponseBodyGameInfo {
    std::string name;
    std::string game_id;
    std::string price;
    std::string url;
    bool interstitial = false;
    std::string install;
    double rating_value = 0;
    std::string rating_count;

    std::string GetRatingValueShowString() const;
    std::string GetRatingCountShowString() const;
    std::string GetInstallCountShowString() const;
    bool IsFreeDownload() const { return price.empty(); }
    std::string InfoText() const;
};

struct PromotResponseBodyGameInfoAndResource : PromotResponseBodyGameInfo {
    std::vector<PromotResponseBodyResourceInfo> resources;

    // The first resource of that type, or none. A missing or empty list always writes an info
    // line; a missing type only when `logTargetTypeError`.
    const PromotResponseBodyResourceInfo* GetResource(PromotResourceType type, bool logTargetTypeError) const;
    std::string ToString() const;
};
using PromotGame = std::shared_ptr<PromotResponseBodyGameInfoAndResource>;
using PromotGameList = std::vector<PromotGame>;

struct PromotResponseBodyMessage {
    virtual ~PromotResponseBodyMessage() = default;
    std::string code;
    std::string msg;

    std::string ResponeState() const { return "{" + code + "," + msg + "}"; }
    virtual std::string ToString() const { return ResponeState(); }
    // Repair after parsing: missing lists become empty, "&amp;" in names becomes "&".
    virtual void CheckAndFixNullError() {}
    // Reads the members this record declares; throws nlohmann::json::exception on a wrong type.
    virtual void Read(const nlohmann::json& json);
    virtual const char* TypeName() const { return "Lumora.PromotResponseBodyMessage"; }
};

struct PromotResponseBodyPromotFlag : PromotResponseBodyMessage {
    const char* TypeName() const override { return "Lumora.PromotResponseBodyPromotFlag"; }
    bool enable_promote_other = false;
    std::string account_url;
    std::string game_url;
    void Read(const nlohmann::json& json) override;
};

struct PromotResponseBodyOnPromotGames : PromotResponseBodyMessage {
    const char* TypeName() const override { return "Lumora.PromotResponseBodyOnPromotGames"; }
    PromotGameList inner_games;
    PromotGameList ext_games;
    void Read(const nlohmann::json& json) override;
    void CheckAndFixNullError() override;
};

struct PromotResponseBodyUnPromotGames : PromotResponseBodyMessage {
    const char* TypeName() const override { return "Lumora.PromotResponseBodyUnPromotGames"; }
    PromotGameList games;
    void Read(const nlohmann::json& json) override;
    void CheckAndFixNullError() override;
};

struct PromotResponseBodyAdditionPromotGames : PromotResponseBodyMessage {
    const char* TypeName() const override { return "Lumora.PromotResponseBodyAdditionPromotGames"; }
    PromotGameList results;
    void Read(const nlohmann::json& json) override;
    void CheckAndFixNullError() override;
};

// Reads one game record (throws on a wrong member type); null gives none.
PromotGame ReadGame(const nlohmann::json& json);
// Repairs a list of game records in order; an empty entry stops the repair (and is dropped, so
// no caller meets a missing game).
void CheckAndFixNullErrorList(PromotGameList& games);

}  // namespace Lumora

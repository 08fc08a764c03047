/*
 * Turns request records into JSON and reply JSON into records, and formats record values for
 * display and logs. Replies are handled in two steps: Read fills the record and throws
 * std::runtime_error on a member of the wrong kind, then CheckAndFixNullError removes empty games
 * and decodes names. Between these steps a game list may hold null pointers, so lists should not
 * be used before the second one. Request bodies are built by overloads that extend the object made
 * for their base record.
 */
#include "services/promotion/net/promot_records.h"

#include <cstdio>
#include <stdexcept>

#include "services/promotion/net/promot_debug.h"

namespace Lumora {
namespace {

using nlohmann::json;
using nlohmann::ordered_json;

// Missing or null members keep their initial value; a member of another kind fails the read.
void ReadText(const json& object, const char* key, std::string& target) {
    auto it = object.find(key);
    if (it == object.end() || it->is_null()) return;
    // The error is a std::runtime_error naming the member, so a caller that handles only the JSON
    // library's exceptions does not catch it.
    if (!it->is_string()) throw std::runtime_error(std::string("member ") + key + " is not a text");
    target = it->get<std::string>();
}

void ReadBool(const json& object, const char* key, bool& target) {
    auto it = object.find(key);
    if (it == object.end() || it->is_null()) return;
    if (!it->is_boolean()) throw std::runtime_error(std::string("member ") + key + " is not true or false");
    target = it->get<bool>();
}

void ReadGames(const json& object, const char* key, PromotGameList& target) {
    auto it = object.find(key);
    if (it == object.end() || it->is_null()) return;
    if (!it->is_array()) throw std::runtime_error(std::string("member ") + key + " is not a list");
    // Cleared only once the member is known to be a list, so a missing, null or wrong member
    // leaves the target untouched. If a later entry throws, the games read before it remain in the
    // target.
    target.clear();
    // A null entry is stored as a null pointer and keeps its place until CheckAndFixNullErrorList
    // drops it.
    for (const json& entry : *it) target.push_back(ReadGame(entry));
}

PromotResourceType ReadResourceType(const json& value) {
    if (!value.is_number_integer()) throw std::runtime_error("member resource_type is not a whole number");
    auto number = value.get<long long>();
    // The bound matches the last enumerator, ShortVideo = 4, and has to grow with the enum. A 5 is
    // refused here, so the cast below yields only named values.
    if (number < 0 || number > 4) throw std::runtime_error("Error value " + std::to_string(number) + " for PromotResourceType type");
    return static_cast<PromotResourceType>(number);
}

PromotResponseBodyResourceInfo ReadResource(const json& value) {
    if (!value.is_object()) throw std::runtime_error("a resource is not an object");
    PromotResponseBodyResourceInfo resource;
    ReadText(value, "resource_id", resource.resource_id);
    // Without the member the type stays Icon, the record's initial value, so such a resource is
    // found in searches for icons.
    if (auto it = value.find("resource_type"); it != value.end() && !it->is_null()) resource.resource_type = ReadResourceType(*it);
    ReadText(value, "name", resource.name);
    ReadText(value, "size", resource.size);
    ReadText(value, "md5", resource.md5);
    ReadText(value, "url", resource.url);
    return resource;
}

void ReplaceAll(std::string& text, const std::string& from, const std::string& to) {
    // The search goes on behind the inserted text, so one pass removes one layer: "&amp;amp;"
    // becomes "&amp;", not "&". `from` must not be empty, as an empty text matches everywhere and
    // the loop would not end.
    for (size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size())) text.replace(at, from.size(), to);
}

ordered_json Texts(const std::vector<std::string>& list) { return ordered_json(list); }

}  // namespace

std::string ResourceTypeName(PromotResourceType type) {
    switch (type) {
        case PromotResourceType::Icon: return "Icon";
        case PromotResourceType::InterstitialHouseAd: return "InterstitialHouseAd";
        case PromotResourceType::RectangleHouseAd: return "RectangleHouseAd";
        case PromotResourceType::FullScreenHouseAd: return "FullScreenHouseAd";
        case PromotResourceType::ShortVideo: return "ShortVideo";
    }
    // Reached only for a value outside the enum, which then shows as its number. Leaving out a
    // default case lets the compiler warn when a new enumerator has no name here.
    return std::to_string(static_cast<int>(type));
}

std::string PlatformTypeName(PromotPlatformType type) {
    switch (type) {
        case PromotPlatformType::Unknown: return "Unknown";
        case PromotPlatformType::Android: return "Android";
        case PromotPlatformType::IOS: return "IOS";
        case PromotPlatformType::Android_TapTap: return "Android_TapTap";
    }
    return std::to_string(static_cast<int>(type));
}

void PromotRequestBodyResourceType::SetResourceTypesJson(std::vector<std::string>& list,
                                                         const std::vector<PromotResourceType>& types) {
    // Replaces the old content. Order and duplicates are kept, so Icon and ShortVideo give "0" and
    // "4".
    list.clear();
    for (PromotResourceType type : types) list.push_back(std::to_string(static_cast<int>(type)));
}

ordered_json ToJsonValue(const PromotRequestBodyGameKey& body) {
    // ordered_json writes members in the order they are added, so the order of these assignments
    // is the order in the body.
    ordered_json j = ordered_json::object();
    j["bundle"] = body.bundle;
    j["platform"] = body.platform;
    return j;
}
ordered_json ToJsonValue(const PromotRequestBodyResourceType& body) {
    // The cast picks the overload for the base record. Without it this function would call itself
    // without end. The base members come first in the body for the same reason: they are added
    // before this record's own.
    ordered_json j = ToJsonValue(static_cast<const PromotRequestBodyGameKey&>(body));
    j["resource_type"] = Texts(body.resource_type);
    return j;
}
ordered_json ToJsonValue(const PromotRequestBodyResourceTypeAndPage& body) {
    ordered_json j = ToJsonValue(static_cast<const PromotRequestBodyResourceType&>(body));
    j["page"] = body.page;
    return j;
}
ordered_json ToJsonValue(const PromotRequestBodyGameResource& body) {
    ordered_json j = ordered_json::object();
    j["game_id"] = body.game_id;
    j["resource_type"] = Texts(body.resource_type);
    return j;
}
ordered_json ToJsonValue(const PromotRequestBodyGameResourceList& body) {
    // Made an array explicitly, so that a body without games is written as [] and not as null.
    ordered_json list = ordered_json::array();
    for (const auto& entry : body.game_ids) list.push_back(ToJsonValue(entry));
    ordered_json j = ordered_json::object();
    j["game_ids"] = std::move(list);
    return j;
}
ordered_json ToJsonValue(const PromotEventBodyClientDevice& body) {
    ordered_json j = ToJsonValue(static_cast<const PromotRequestBodyGameKey&>(body));
    j["device_id"] = body.device_id;
    return j;
}
ordered_json ToJsonValue(const PromotEventBodyPromotIDs& body) {
    ordered_json j = ordered_json::object();
    j["game_id"] = body.game_id;
    // The shared list is read at this moment, so changes up to the conversion are included. A null
    // pointer gives an empty array, which keeps the member present.
    j["resource_ids"] = body.resource_ids ? Texts(*body.resource_ids) : ordered_json::array();
    return j;
}
ordered_json ToJsonValue(const PromotEventBodyDeviceAndPromotIds& body) {
    ordered_json list = ordered_json::array();
    for (const auto& entry : body.info) list.push_back(ToJsonValue(entry));
    ordered_json j = ordered_json::object();
    j["device_id"] = body.device_id;
    j["info"] = std::move(list);
    return j;
}

std::string PromotResponseBodyResourceInfo::GetCacheFileName() const {
    size_t dot = name.rfind('.');
    // Type 1, id "57" and name "banner.png" give "1_57.png"; the name "banner" gives "1_57banner".
    // Only the last dot counts, so "a.tar.gz" adds ".gz".
    return std::to_string(static_cast<int>(resource_type)) + "_" + resource_id + (dot == std::string::npos ? name : name.substr(dot));
}

std::string PromotResponseBodyResourceInfo::ToString() const {
    return "(" + resource_id + "," + ResourceTypeName(resource_type) + "," + url + ")";
}

std::string PromotResponseBodyResourceInfo::Info() const {
    return "(" + name + "," + size + "," + ResourceTypeName(resource_type) + ")";
}

std::string PromotResponseBodyGameInfo::GetRatingValueShowString() const {
    char text[64];
    // One decimal, rounded: 4.56 shows as "(4.6)". snprintf cuts whatever exceeds the buffer and
    // still terminates the text.
    std::snprintf(text, sizeof text, "(%.1f)", rating_value);
    return text;
}

std::string PromotResponseBodyGameInfo::GetRatingCountShowString() const {
    return rating_count.empty() ? std::string() : "(" + rating_count + ")";
}

std::string PromotResponseBodyGameInfo::GetInstallCountShowString() const {
    if (install.empty()) return {};
    std::string shown = install;
    // A range shows only its lower end, without the blanks around it: "1,000 - 5,000" gives
    // "(1,000)". A text without a dash is shown untrimmed, and one with only blanks before the
    // dash gives "()".
    if (size_t dash = install.find('-'); dash != std::string::npos) {
        shown = install.substr(0, dash);
        size_t first = shown.find_first_not_of(" \t\r\n");
        size_t last = shown.find_last_not_of(" \t\r\n");
        shown = first == std::string::npos ? std::string() : shown.substr(first, last - first + 1);
    }
    return "(" + shown + ")";
}

std::string PromotResponseBodyGameInfo::InfoText() const {
    return game_id + ", " + name + ", " + url + ", " + BoolText(interstitial);
}

const PromotResponseBodyResourceInfo* PromotResponseBodyGameInfoAndResource::GetResource(PromotResourceType type,
                                                                                        bool logTargetTypeError) const {
    if (resources.empty()) {
        PromotDebug::PrintMessage(name + " Empty Resource List, Require " + ResourceTypeName(type));
        return nullptr;
    }
    for (const auto& resource : resources)
        if (resource.resource_type == type) return &resource;
    if (logTargetTypeError) PromotDebug::PrintMessage(name + " Not Find Target Resource type " + ResourceTypeName(type));
    return nullptr;
}

std::string PromotResponseBodyGameInfoAndResource::ToString() const {
    return InfoText() + " " + std::to_string(resources.size());
}

PromotGame ReadGame(const json& value) {
    // Null is not an error here, unlike other values that are not objects: the caller gets an
    // empty pointer and decides what to do with it.
    if (value.is_null()) return nullptr;
    if (!value.is_object()) throw std::runtime_error("a game is not an object");
    // The record is filled completely before it is returned, so a throw in between discards it and
    // no half-read game reaches a list.
    auto game = std::make_shared<PromotResponseBodyGameInfoAndResource>();
    ReadText(value, "name", game->name);
    ReadText(value, "game_id", game->game_id);
    ReadText(value, "price", game->price);
    ReadText(value, "url", game->url);
    ReadBool(value, "interstitial", game->interstitial);
    ReadText(value, "install", game->install);
    if (auto it = value.find("rating_value"); it != value.end() && !it->is_null()) {
        if (!it->is_number()) throw std::runtime_error("member rating_value is not a number");
        game->rating_value = it->get<double>();
    }
    ReadText(value, "rating_count", game->rating_count);
    if (auto it = value.find("resources"); it != value.end() && !it->is_null()) {
        if (!it->is_array()) throw std::runtime_error("member resources is not a list");
        // One malformed resource throws out of this loop and so fails the whole game, and with it
        // the list being read.
        for (const json& entry : *it) game->resources.push_back(ReadResource(entry));
    }
    return game;
}

void CheckAndFixNullErrorList(PromotGameList& games) {
    for (size_t i = 0; i < games.size(); ++i) {
        if (!games[i]) {
            PromotDebug::LogError("List CheckAndFixNullError  Exception empty game entry at " + std::to_string(i));
            // Removes every empty entry at once, then returns, since the positions have shifted.
            // With A, null, B the list ends as A, B, but B's name keeps its "&amp;" because the
            // loop had not reached it.
            std::erase(games, nullptr);
            return;
        }
        // Changes the name in place, and a second run would decode one more layer of a doubly
        // encoded name, so the repair is meant to follow a read once.
        ReplaceAll(games[i]->name, "&amp;", "&");
    }
}

void PromotResponseBodyMessage::Read(const json& value) {
    if (!value.is_object()) throw std::runtime_error("the reply is not an object");
    ReadText(value, "code", code);
    ReadText(value, "msg", msg);
}

void PromotResponseBodyPromotFlag::Read(const json& value) {
    // The base goes first: it refuses a reply that is not an object before members are looked up,
    // and it fills code and msg for the derived records. Members absent from the reply keep their
    // old values, so a reused record would mix two replies.
    PromotResponseBodyMessage::Read(value);
    ReadBool(value, "enable_promote_other", enable_promote_other);
    ReadText(value, "account_url", account_url);
    ReadText(value, "game_url", game_url);
}

void PromotResponseBodyOnPromotGames::Read(const json& value) {
    PromotResponseBodyMessage::Read(value);
    ReadGames(value, "inner_games", inner_games);
    ReadGames(value, "ext_games", ext_games);
}
void PromotResponseBodyOnPromotGames::CheckAndFixNullError() {
    // Each list is repaired on its own, so an empty entry that stops the first does not affect the
    // second.
    CheckAndFixNullErrorList(inner_games);
    CheckAndFixNullErrorList(ext_games);
}

void PromotResponseBodyUnPromotGames::Read(const json& value) {
    PromotResponseBodyMessage::Read(value);
    ReadGames(value, "games", games);
}
void PromotResponseBodyUnPromotGames::CheckAndFixNullError() { CheckAndFixNullErrorList(games); }

void PromotResponseBodyAdditionPromotGames::Read(const json& value) {
    PromotResponseBodyMessage::Read(value);
    ReadGames(value, "results", results);
}
void PromotResponseBodyAdditionPromotGames::CheckAndFixNullError() { CheckAndFixNullErrorList(results); }

}  // namespace Lumora

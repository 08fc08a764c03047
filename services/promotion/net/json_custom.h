#pragma once
#include <memory>
#include <string>
#include <vector>

#include "engine/core/bounded_json.h"
#include "services/promotion/net/promot_records.h"

namespace Lumora {

// The package's JSON helpers: compact bodies with standard escaping, reply records read member by
// member, and lenient converters for values that arrive as quoted text.
class JsonCustom {
public:
    template <typename Body>
    static std::string ToJson(const Body& body) {
        return ToJsonValue(body).dump();
    }

    // The record read from `text`, or none (with the "JsonTo " error line) when it is not JSON, is
    // past the reply limits or a member has the wrong kind.
    template <typename T>
    static std::shared_ptr<T> ToObject(const std::string& text, bool& successFlag) {
        return ToObject<T>(text, Parse(text, ReplyLimits()), successFlag);
    }
    // The same from text already parsed (off the frame, by Parse).
    template <typename T>
    static std::shared_ptr<T> ToObject(const std::string& text, engine::BoundedJson parsed, bool& successFlag) {
        auto record = std::make_shared<T>();
        successFlag = Read(*record, text, std::move(parsed));
        return successFlag ? record : nullptr;
    }
    template <typename T>
    static std::shared_ptr<T> ToObject(const std::string& text) {
        bool ignored = false;
        return ToObject<T>(text, ignored);
    }

    // The limits of the settings "promotion.maxReplyDepth" and "promotion.maxReplyValues" (main thread).
    static engine::JsonLimits ReplyLimits();
    // Parses a reply within the limits; safe on any thread.
    static engine::BoundedJson Parse(const std::string& text, const engine::JsonLimits& limits);

    static std::vector<std::string> EnumIntToString(const std::vector<PromotResourceType>& types);
    static void RegisterCustomImporter() { needRegisterCustomImporter = false; }

    static bool ImporterFunc_Bool(const std::string& text);
    static bool ImporterFunc_Bool(int value) { return value == 1; }
    static double ImporterFunc_Float(const std::string& text);
    static PromotResourceType ImporterFunc_PromotResourceType(const std::string& text);
    // Throws std::invalid_argument for a number no type has.
    static PromotResourceType ImporterFunc_PromotResourceType(int value);

private:
    static bool Read(PromotResponseBodyMessage& record, const std::string& text, engine::BoundedJson parsed);
    static inline bool needRegisterCustomImporter = true;
};

}  // namespace Lumora

/*
 * Turns promotion replies into records, and loosely typed text into bools, doubles and resource
 * types. A reply is first parsed within the limits taken from the settings, and the parsed value
 * then fills the record; failure at either stage is logged and reported as false. The text
 * converters drop quotes first and fall back to false or zero when they cannot read the rest, but
 * a resource number outside the known range throws.
 */
#include "services/promotion/net/json_custom.h"

#include <algorithm>
#include <charconv>
#include <stdexcept>

#include "engine/core/settings.h"
#include "services/promotion/net/promot_debug.h"

namespace Lumora {
namespace {

const engine::SettingDefault kMaxReplyDepth{"promotion.maxReplyDepth", 32,
                                            "Deepest nesting of arrays and objects a promotion reply may have", {4, 256}};
const engine::SettingDefault kMaxReplyValues{"promotion.maxReplyValues", 200000,
                                             "Most values (games, resources, their fields) a promotion reply may hold",
                                             {100, 10000000}};

// Removes every double quote, not just an outer pair, so a quoted 1 and a bare 1 convert alike.
std::string WithoutQuotes(std::string text) {
    std::erase(text, '"');
    return text;
}

// {0} and {1} of a message pattern, filled once each.
std::string Fill(std::string pattern, const std::string& first, const std::string& second) {
    if (size_t at = pattern.find("{0}"); at != std::string::npos) pattern.replace(at, 3, first);
    if (size_t at = pattern.find("{1}"); at != std::string::npos) pattern.replace(at, 3, second);
    return pattern;
}

// The whole text must be the number. from_chars skips no leading space and accepts no plus sign,
// so "12a", " 1", "+1" and empty text all throw, as does 3000000000, which does not fit.
int ParseInt(const std::string& text) {
    int value = 0;
    const char* end = text.data() + text.size();
    auto [ptr, error] = std::from_chars(text.data(), end, value);
    if (error != std::errc() || ptr != end) throw std::invalid_argument("not a 32-bit whole number");
    return value;
}

}  // namespace

engine::JsonLimits JsonCustom::ReplyLimits() {
    return {.maxDepth = static_cast<int>(engine::Settings::GetInt("promotion.maxReplyDepth")),
            .maxValues = engine::Settings::GetInt("promotion.maxReplyValues")};
}

engine::BoundedJson JsonCustom::Parse(const std::string& text, const engine::JsonLimits& limits) {
    return engine::ParseBoundedJson(text, limits);
}

// On false the record may already be partly filled, because a member can throw after earlier ones
// were read. ToObject then drops it and returns null.
bool JsonCustom::Read(PromotResponseBodyMessage& record, const std::string& text, engine::BoundedJson parsed) {
    RegisterCustomImporter();
    auto refuse = [&](const std::string& why) {
        // The parser's own message quotes the text it stopped at: cut like a body.
        PromotDebug::LogError(std::string("JsonTo ") + record.TypeName() + " Error:" + PromotDebug::Body(text) +
                              " -> Exception:" + why.substr(0, PromotDebug::kBodyExcerptBytes));
        return false;
    };
    if (!parsed.value) return refuse(parsed.error);
    try {
        record.Read(*parsed.value);
        return true;
    } catch (const std::exception& error) {
        return refuse(error.what());
    }
}

std::vector<std::string> JsonCustom::EnumIntToString(const std::vector<PromotResourceType>& types) {
    std::vector<std::string> texts;
    PromotRequestBodyResourceType::SetResourceTypesJson(texts, types);
    return texts;
}

// Only the number 1 is true: 0 and 2 give false silently, while the word true is not a number and
// gives false with a log line. Empty text is false without a log line.
bool JsonCustom::ImporterFunc_Bool(const std::string& text) {
    std::string clean = WithoutQuotes(text);
    if (clean.empty()) return false;
    try {
        return ParseInt(clean) == 1;
    } catch (const std::exception& error) {
        PromotDebug::LogError(Fill("String ({0}) To Bool, Except:{1}", text, error.what()));
        return false;
    }
}

double JsonCustom::ImporterFunc_Float(const std::string& text) {
    std::string clean = WithoutQuotes(text);
    if (clean.empty()) return 0;
    double value = 0;
    const char* end = clean.data() + clean.size();
    // from_chars ignores the locale, so the decimal separator is a point on any machine. Trailing
    // characters count as failure: "1.5" gives 1.5, "1.5x" is logged and gives 0.
    auto [ptr, error] = std::from_chars(clean.data(), end, value);
    if (error == std::errc() && ptr == end) return value;
    PromotDebug::LogError(Fill("String ({0}) To double, Except:{1}", text, "not a number"));
    return 0;
}

// Unreadable text and an unknown number end differently: "abc" is logged and becomes type 0, while
// "7" parses and then throws.
PromotResourceType JsonCustom::ImporterFunc_PromotResourceType(const std::string& text) {
    int number = 0;
    try {
        number = ParseInt(WithoutQuotes(text));
    } catch (const std::exception& error) {
        PromotDebug::LogError(Fill("String ({0}) To PromotResourceType, Except:{1}", text, error.what()));
        number = 0;
    }
    // Stands outside the try block, so the range error reaches the caller.
    return ImporterFunc_PromotResourceType(number);
}

PromotResourceType JsonCustom::ImporterFunc_PromotResourceType(int value) {
    // Checked before the cast, which would itself accept a number that no type has.
    if (value < 0 || value > 4) throw std::invalid_argument("Error value " + std::to_string(value) + " for PromotResourceType type");
    return static_cast<PromotResourceType>(value);
}

}  // namespace Lumora

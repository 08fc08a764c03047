#include "services/promotion/net/json_custom.h"

#include <algorithm>
#include <charconv>
#include <stdexcept>

#include "services/promotion/net/promot_debug.h"

namespace Lumora {
namespace {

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

int ParseInt(const std::string& text) {
    int value = 0;
    const char* end = text.data() + text.size();
    auto [ptr, error] = std::from_chars(text.data(), end, value);
    if (error != std::errc() || ptr != end) throw std::invalid_argument("not a 32-bit whole number");
    return value;
}

}  // namespace

bool JsonCustom::Read(PromotResponseBodyMessage& record, const std::string& text) {
    RegisterCustomImporter();
    try {
        nlohmann::json parsed = nlohmann::json::parse(text);
        record.Read(parsed);
        return true;
    } catch (const std::exception& error) {
        PromotDebug::LogError(std::string("JsonTo ") + record.TypeName() + " Error:" + text + " -> Exception:" + error.what());
        return false;
    }
}

std::vector<std::string> JsonCustom::EnumIntToString(const std::vector<PromotResourceType>& types) {
    std::vector<std::string> texts;
    PromotRequestBodyResourceType::SetResourceTypesJson(texts, types);
    return texts;
}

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
    auto [ptr, error] = std::from_chars(clean.data(), end, value);
    if (error == std::errc() && ptr == end) return value;
    PromotDebug::LogError(Fill("String ({0}) To double, Except:{1}", text, "not a number"));
    return 0;
}

PromotResourceType JsonCustom::ImporterFunc_PromotResourceType(const std::string& text) {
    int number = 0;
    try {
        number = ParseInt(WithoutQuotes(text));
    } catch (const std::exception& error) {
        PromotDebug::LogError(Fill("String ({0}) To PromotResourceType, Except:{1}", text, error.what()));
        number = 0;
    }
    return ImporterFunc_PromotResourceType(number);
}

PromotResourceType JsonCustom::ImporterFunc_PromotResourceType(int value) {
    if (value < 0 || value > 4) throw std::invalid_argument("Error value " + std::to_string(value) + " for PromotResourceType type");
    return static_cast<PromotResourceType>(value);
}

}  // namespace Lumora

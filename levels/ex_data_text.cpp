/*
 * Converts settings between text and values, with parsers that trim outer whitespace and return
 * nullopt unless the whole text fits.
 */
#include "levels/ex_data_text.h"

#include <cctype>
#include <charconv>
#include <system_error>

namespace ex_data_text {

// The casts to unsigned char matter because isspace is undefined for negative char values.
std::string Trim(const std::string& text) {
    size_t begin = 0;
    size_t end = text.size();
    while (begin < end && std::isspace(static_cast<unsigned char>(text[begin]))) ++begin;
    while (end > begin && std::isspace(static_cast<unsigned char>(text[end - 1]))) --end;
    return text.substr(begin, end - begin);
}

// Case is ignored, so " True " is true, but "1" and "yes" are refused.
std::optional<bool> ParseBool(const std::string& text) {
    std::string t = Trim(text);
    for (char& c : t) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    if (t == "true") return true;
    if (t == "false") return false;
    return std::nullopt;
}

namespace {

// A whole text as one number of T, a leading '+' allowed.
template <typename T>
std::optional<T> ParseNumber(const std::string& text) {
    std::string t = Trim(text);
    // from_chars does not accept a leading '+', so it is removed first.
    if (!t.empty() && t[0] == '+') t.erase(0, 1);
    T value = 0;
    auto [end, error] = std::from_chars(t.data(), t.data() + t.size(), value);
    // Refuses trailing text such as "12px" and values out of range, such as "3000000000" for an
    // int.
    if (t.empty() || error != std::errc() || end != t.data() + t.size()) return std::nullopt;
    return value;
}

}  // namespace

std::optional<int> ParseInt(const std::string& text) { return ParseNumber<int>(text); }

std::optional<float> ParseFloat(const std::string& text) { return ParseNumber<float>(text); }

std::string FloatText(float value) {
    char buffer[64];
    // Without a precision, to_chars writes the shortest text that reads back as the same float,
    // for example "0.1".
    auto [end, error] = std::to_chars(buffer, buffer + sizeof(buffer), value);
    if (error != std::errc()) return "0";
    return std::string(buffer, end);
}

}  // namespace ex_data_text

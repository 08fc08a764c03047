#pragma once
#include <optional>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

// The text forms of extra-data values: the type tag of each value type, how a value is written and
// how it is read back. Numbers always use the point as decimal separator and the shortest text that
// reads back to the same value, so stored content means the same on every device.
namespace ex_data_text {

std::optional<bool> ParseBool(const std::string& text);
std::optional<int> ParseInt(const std::string& text);
std::optional<float> ParseFloat(const std::string& text);
std::string FloatText(float value);
std::string Trim(const std::string& text);

}  // namespace ex_data_text

// Tag and text of one value type. Enumerations that are stored as settings specialise this with
// `Name()` (the enumeration's full type name), `Text(value)` and `Members()` (name, value pairs).
template <typename T>
struct ExDataType;

template <>
struct ExDataType<bool> {
    static std::string Name() { return "System.Boolean"; }
    static std::string Text(bool v) { return v ? "True" : "False"; }
    static std::optional<bool> Parse(const std::string& t) { return ex_data_text::ParseBool(t); }
};

template <>
struct ExDataType<int> {
    static std::string Name() { return "System.Int32"; }
    static std::string Text(int v) { return std::to_string(v); }
    static std::optional<int> Parse(const std::string& t) { return ex_data_text::ParseInt(t); }
};

template <>
struct ExDataType<float> {
    static std::string Name() { return "System.Single"; }
    static std::string Text(float v) { return ex_data_text::FloatText(v); }
    static std::optional<float> Parse(const std::string& t) { return ex_data_text::ParseFloat(t); }
};

template <>
struct ExDataType<std::string> {
    static std::string Name() { return "System.String"; }
    static std::string Text(const std::string& v) { return v; }
    static std::optional<std::string> Parse(const std::string& t) { return t; }
};

// Element texts joined by "," without blanks; the empty list gives the empty text.
template <typename T>
std::string ListToText(const std::vector<T>& list) {
    std::string text;
    for (size_t i = 0; i < list.size(); ++i) {
        if (i > 0) text += ",";
        text += ExDataType<T>::Text(static_cast<T>(list[i]));
    }
    return text;
}

// The text split at every ",", each piece trimmed and parsed, in order; the empty text gives the
// empty list; none when any piece does not parse.
template <typename T, typename Parse>
std::optional<std::vector<T>> ListFromText(const std::string& text, Parse parse) {
    std::vector<T> list;
    if (text.empty()) return list;
    size_t begin = 0;
    while (true) {
        size_t comma = text.find(',', begin);
        std::string piece = ex_data_text::Trim(text.substr(begin, comma == std::string::npos ? std::string::npos : comma - begin));
        std::optional<T> value = parse(piece);
        if (!value) return std::nullopt;
        list.push_back(std::move(*value));
        if (comma == std::string::npos) break;
        begin = comma + 1;
    }
    return list;
}

template <typename T>
std::optional<std::vector<T>> ListFromText(const std::string& text) {
    return ListFromText<T>(text, [](const std::string& piece) { return ExDataType<T>::Parse(piece); });
}

#pragma once
#include <nlohmann/json.hpp>

#include <algorithm>
#include <charconv>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace engine {

// A quick reader of JSON text (with // and /* */ comments) for the content files read at every load.
// The library's own lexer takes several times longer over the same text (it handles every character
// through its input adapter and keeps line counts), which a scene or level of some hundred kilobytes
// pays in full. This reader gives the same events to the library's event handlers, so the values built
// are the same; on anything it does not handle exactly as the library does (a syntax error, a number
// out of range) it stops and says so, and the caller lets the library read the text from the start,
// with its own error reports.
namespace json_text {

// Sends `text` to `sax` (nlohmann's SAX interface) as one value; false when it stopped early (some
// events may have been sent already: the caller starts again with a fresh handler).
template <class Sax>
bool ReadEvents(std::string_view text, Sax& sax);

// Builds the value that the events of ReadEvents describe, as the library's document builder does
// (an object given one name twice keeps the last value, at the first one's place), but makes each
// list and object once, whole, from its entries gathered meanwhile: the library's builder grows them
// an entry at a time, and a growing ordered object (a vector of entries with constant names) copies
// every entry, deeply, each time. For ordered documents: with objects that are trees of nodes, the
// gathering costs more than the growth it saves.
template <class Json>
class DocumentBuilder {
public:
    using number_integer_t = typename Json::number_integer_t;
    using number_unsigned_t = typename Json::number_unsigned_t;
    using number_float_t = typename Json::number_float_t;
    using string_t = typename Json::string_t;

    explicit DocumentBuilder(Json& root) : root_(root) {}

    bool null() { return Value(Json(nullptr)); }
    bool boolean(bool value) { return Value(Json(value)); }
    bool number_integer(number_integer_t value) { return Value(Json(value)); }
    bool number_unsigned(number_unsigned_t value) { return Value(Json(value)); }
    bool number_float(number_float_t value, const string_t& /*text*/) { return Value(Json(value)); }
    bool string(string_t& value) { return Value(Json(std::move(value))); }
    bool start_object(std::size_t /*elements*/) { return Open(true); }
    bool start_array(std::size_t /*elements*/) { return Open(false); }
    bool key(string_t& name) {
        key_ = std::move(name);
        return true;
    }
    bool end_object() { return Close(); }
    bool end_array() { return Close(); }

private:
    struct Container {
        bool object;
        std::size_t first;  // its first entry in entries_
        string_t name;      // its own name in the object holding it
    };
    bool Open(bool object) {
        open_.push_back({object, entries_.size(), std::move(key_)});
        return true;
    }
    bool Value(Json&& value) {
        if (open_.empty()) root_ = std::move(value);
        else entries_.emplace_back(std::move(key_), std::move(value));
        return true;
    }
    bool Close() {
        Container container = std::move(open_.back());
        open_.pop_back();
        const auto first = entries_.begin() + static_cast<std::ptrdiff_t>(container.first);
        const std::size_t count = entries_.size() - container.first;
        Json value(container.object ? nlohmann::detail::value_t::object : nlohmann::detail::value_t::array);
        if (container.object) {
            auto& members = *value.template get_ptr<typename Json::object_t*>();
            if constexpr (requires { members.reserve(count); }) {
                // An ordered object: made in place, looked through for a name given twice only when
                // two entries share one.
                members.reserve(count);
                if (!RepeatsAName(first, entries_.end())) {
                    for (auto it = first; it != entries_.end(); ++it) members.emplace_back(std::move(it->first), std::move(it->second));
                } else {
                    for (auto it = first; it != entries_.end(); ++it) members[std::move(it->first)] = std::move(it->second);
                }
            } else {
                for (auto it = first; it != entries_.end(); ++it) members[std::move(it->first)] = std::move(it->second);
            }
        } else {
            auto& items = *value.template get_ptr<typename Json::array_t*>();
            items.reserve(count);
            for (auto it = first; it != entries_.end(); ++it) items.push_back(std::move(it->second));
        }
        entries_.erase(first, entries_.end());
        key_ = std::move(container.name);
        return Value(std::move(value));
    }
    template <class It>
    static bool RepeatsAName(It first, It last) {
        std::vector<std::string_view> names;
        names.reserve(static_cast<std::size_t>(last - first));
        for (auto it = first; it != last; ++it) names.emplace_back(it->first);
        std::sort(names.begin(), names.end());
        return std::adjacent_find(names.begin(), names.end()) != names.end();
    }

    Json& root_;
    std::vector<Container> open_;
    // The entries of the open objects and lists, innermost last (names empty in lists).
    std::vector<std::pair<string_t, Json>> entries_;
    string_t key_;
};

}  // namespace json_text

// The value of `text`, as nlohmann::json::parse(text, nullptr, false, true) gives it: discarded when
// the text is not JSON.
nlohmann::json ParseJsonText(std::string_view text);

// ------------------------------------------------------------------------------------------------

namespace json_text::detail {

class Reader {
public:
    explicit Reader(std::string_view text) : at_(text.data()), end_(text.data() + text.size()) {}

    // Skips blanks and comments; false on an unfinished or unknown comment.
    bool SkipBlank() {
        while (at_ < end_) {
            char c = *at_;
            if (c == ' ' || c == '\n' || c == '\r' || c == '\t') {
                ++at_;
            } else if (c == '/') {
                if (end_ - at_ < 2) return false;
                if (at_[1] == '/') {
                    at_ += 2;
                    while (at_ < end_ && *at_ != '\n' && *at_ != '\r') {
                        if (*at_ == '\0') return false;
                        ++at_;
                    }
                } else if (at_[1] == '*') {
                    at_ += 2;
                    for (;;) {
                        if (end_ - at_ < 2) return false;
                        if (at_[0] == '*' && at_[1] == '/') break;
                        ++at_;
                    }
                    at_ += 2;
                } else {
                    return false;
                }
            } else {
                return true;
            }
        }
        return true;
    }
    bool AtEnd() const { return at_ == end_; }
    char Peek() const { return at_ < end_ ? *at_ : '\0'; }
    bool Take(char c) {
        if (at_ < end_ && *at_ == c) {
            ++at_;
            return true;
        }
        return false;
    }
    bool TakeWord(std::string_view word) {
        if (static_cast<size_t>(end_ - at_) < word.size() || std::string_view(at_, word.size()) != word) return false;
        at_ += word.size();
        return true;
    }

    // A string whose opening quote is next, into `out`; false where the library would refuse it.
    bool String(std::string& out) {
        ++at_;
        out.clear();
        for (;;) {
            const char* run = at_;
            while (at_ < end_) {
                unsigned char c = static_cast<unsigned char>(*at_);
                if (c == '"' || c == '\\' || c < 0x20 || c >= 0x80) break;
                ++at_;
            }
            out.append(run, at_);
            if (at_ == end_) return false;
            unsigned char c = static_cast<unsigned char>(*at_);
            if (c == '"') {
                ++at_;
                return true;
            }
            if (c < 0x20) return false;
            if (c == '\\') {
                if (!Escape(out)) return false;
            } else if (!Utf8(out)) {
                return false;
            }
        }
    }

    // A number; its token in `token`. Integers without sign are unsigned, with a minus signed, both as
    // floats when out of range; a float out of range is refused (the library does the same).
    template <class Sax>
    bool Number(Sax& sax, std::string& token) {
        const char* start = at_;
        bool isFloat = false;
        Take('-');
        if (Take('0')) {
        } else if (Digits() == 0) {
            return false;
        }
        if (Take('.')) {
            if (Digits() == 0) return false;
            isFloat = true;
        }
        if (at_ < end_ && (*at_ == 'e' || *at_ == 'E')) {
            ++at_;
            if (!Take('+')) Take('-');
            if (Digits() == 0) return false;
            isFloat = true;
        }
        if (!isFloat) {
            if (*start == '-') {
                std::int64_t value = 0;
                auto [end, error] = std::from_chars(start, at_, value);
                if (error == std::errc() && end == at_) return sax.number_integer(value);
            } else {
                std::uint64_t value = 0;
                auto [end, error] = std::from_chars(start, at_, value);
                if (error == std::errc() && end == at_) return sax.number_unsigned(value);
            }
        }
        double value = 0;
        auto [end, error] = std::from_chars(start, at_, value);
        if (error != std::errc() || end != at_ || !(value - value == 0)) return false;
        token.assign(start, at_);
        return sax.number_float(value, token);
    }

private:
    int Digits() {
        int count = 0;
        while (at_ < end_ && *at_ >= '0' && *at_ <= '9') {
            ++at_;
            ++count;
        }
        return count;
    }
    int Hex4() {
        if (end_ - at_ < 4) return -1;
        int value = 0;
        for (int i = 0; i < 4; ++i) {
            char c = *at_++;
            int digit = c >= '0' && c <= '9' ? c - '0' : c >= 'a' && c <= 'f' ? c - 'a' + 10 : c >= 'A' && c <= 'F' ? c - 'A' + 10 : -1;
            if (digit < 0) return -1;
            value = value * 16 + digit;
        }
        return value;
    }
    bool Escape(std::string& out) {
        ++at_;
        if (at_ == end_) return false;
        char c = *at_++;
        switch (c) {
            case '"': out += '"'; return true;
            case '\\': out += '\\'; return true;
            case '/': out += '/'; return true;
            case 'b': out += '\b'; return true;
            case 'f': out += '\f'; return true;
            case 'n': out += '\n'; return true;
            case 'r': out += '\r'; return true;
            case 't': out += '\t'; return true;
            case 'u': break;
            default: return false;
        }
        int code = Hex4();
        if (code < 0 || (code >= 0xDC00 && code <= 0xDFFF)) return false;
        if (code >= 0xD800 && code <= 0xDBFF) {
            if (!TakeWord("\\u")) return false;
            int low = Hex4();
            if (low < 0xDC00 || low > 0xDFFF) return false;
            code = 0x10000 + ((code - 0xD800) << 10) + (low - 0xDC00);
        }
        if (code < 0x80) {
            out += static_cast<char>(code);
        } else if (code < 0x800) {
            out += static_cast<char>(0xC0 | (code >> 6));
            out += static_cast<char>(0x80 | (code & 0x3F));
        } else if (code < 0x10000) {
            out += static_cast<char>(0xE0 | (code >> 12));
            out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
            out += static_cast<char>(0x80 | (code & 0x3F));
        } else {
            out += static_cast<char>(0xF0 | (code >> 18));
            out += static_cast<char>(0x80 | ((code >> 12) & 0x3F));
            out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
            out += static_cast<char>(0x80 | (code & 0x3F));
        }
        return true;
    }
    // One well-formed UTF-8 sequence (no overlong forms, no surrogates, nothing past U+10FFFF).
    bool Utf8(std::string& out) {
        auto byte = [&](size_t i) { return static_cast<unsigned char>(at_[i]); };
        unsigned char lead = byte(0);
        int length = 0;
        unsigned char low = 0x80, high = 0xBF;
        if (lead >= 0xC2 && lead <= 0xDF) length = 2;
        else if (lead == 0xE0) length = 3, low = 0xA0;
        else if (lead >= 0xE1 && lead <= 0xEC) length = 3;
        else if (lead == 0xED) length = 3, high = 0x9F;
        else if (lead >= 0xEE && lead <= 0xEF) length = 3;
        else if (lead == 0xF0) length = 4, low = 0x90;
        else if (lead >= 0xF1 && lead <= 0xF3) length = 4;
        else if (lead == 0xF4) length = 4, high = 0x8F;
        else return false;
        if (end_ - at_ < length) return false;
        if (byte(1) < low || byte(1) > high) return false;
        for (int i = 2; i < length; ++i)
            if (byte(i) < 0x80 || byte(i) > 0xBF) return false;
        out.append(at_, at_ + length);
        at_ += length;
        return true;
    }

    const char* at_;
    const char* end_;
};

}  // namespace json_text::detail

template <class Sax>
bool json_text::ReadEvents(std::string_view text, Sax& sax) {
    detail::Reader in(text);
    std::string buffer;
    // The open objects and lists, innermost last: '{' or '['.
    std::vector<char> open;
    constexpr std::size_t kUnknownSize = static_cast<std::size_t>(-1);
    // A name and its colon, the blanks around them skipped.
    auto key = [&] {
        return in.SkipBlank() && in.Peek() == '"' && in.String(buffer) && sax.key(buffer) && in.SkipBlank() && in.Take(':');
    };
    for (;;) {
        // A value.
        if (!in.SkipBlank()) return false;
        bool ok = true;
        switch (const char first = in.Peek()) {
            case '{':
            case '[': {
                const bool object = first == '{';
                in.Take(first);
                if (!(object ? sax.start_object(kUnknownSize) : sax.start_array(kUnknownSize)) || !in.SkipBlank())
                    return false;
                if (in.Take(object ? '}' : ']')) {
                    ok = object ? sax.end_object() : sax.end_array();
                    break;
                }
                if (object && !key()) return false;
                open.push_back(first);
                continue;
            }
            case '"': ok = in.String(buffer) && sax.string(buffer); break;
            case 't': ok = in.TakeWord("true") && sax.boolean(true); break;
            case 'f': ok = in.TakeWord("false") && sax.boolean(false); break;
            case 'n': ok = in.TakeWord("null") && sax.null(); break;
            default: ok = (first == '-' || (first >= '0' && first <= '9')) && in.Number(sax, buffer); break;
        }
        if (!ok) return false;
        // What follows a value: the next entry, or the end of one or more objects and lists.
        for (;;) {
            if (!in.SkipBlank()) return false;
            if (open.empty()) return in.AtEnd();
            if (in.Take(',')) {
                if (open.back() == '{' && !key()) return false;
                break;
            }
            if (open.back() == '{' ? !in.Take('}') || !sax.end_object() : !in.Take(']') || !sax.end_array()) return false;
            open.pop_back();
        }
    }
}

}  // namespace engine

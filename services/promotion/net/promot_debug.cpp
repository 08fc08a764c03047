/*
 * Builds and writes the promotion log lines. The writers pass their text through AppendTime, which
 * replaces control bytes by visible escapes before it adds the time, so a new writer has to go
 * through it as well to get both. Body only shortens a payload; the escaping happens once its
 * result is logged.
 */
#include "services/promotion/net/promot_debug.h"

#include "engine/core/log.h"
#include "engine/core/time.h"

#include <charconv>

#include "services/promotion/net/promot_settings.h"

namespace Lumora {
namespace {

std::string Escaped(std::string_view text) {
    static const char kHex[] = "0123456789abcdef";
    std::string out;
    out.reserve(text.size());
    for (char c : text) {
        // Compared as an unsigned value: where char is signed, bytes from 0x80 up would be
        // negative and pass for control bytes. So UTF-8 text stays as it is, while a newline
        // (0x0a) becomes the four characters \x0a.
        auto byte = static_cast<unsigned char>(c);
        if (byte >= 0x20 && byte != 0x7f) {
            out.push_back(c);
        } else {
            out += "\\x";
            out.push_back(kHex[byte >> 4]);
            out.push_back(kHex[byte & 15]);
        }
    }
    return out;
}

}  // namespace

std::string PromotDebug::Body(std::string_view body) {
    const std::string size = "(" + std::to_string(body.size()) + " bytes)";
    if (!PromotSettings::LogBodies()) return size;
    // A body of 300 bytes is shown whole; one of 301 gives its first 300 and then "... (301
    // bytes)".
    if (body.size() <= kBodyExcerptBytes) return std::string(body);
    return std::string(body.substr(0, kBodyExcerptBytes)) + "... " + size;
}

std::string PromotDebug::AppendTime(std::string_view message) {
    // The shortest text that reads back as the same single-precision number.
    char digits[32];
    // to_chars writes no terminating zero, so the text is built from the range up to the returned
    // end.
    auto end = std::to_chars(digits, digits + sizeof digits, static_cast<float>(engine::Time::realtimeSinceStartup)).ptr;
    return Escaped(message) + " -> Time:" + std::string(digits, end);
}

void PromotDebug::Log(std::string_view message, const engine::Object* context) {
    if (showDebugLog) engine::Log::Info(AppendTime(message), context);
}

void PromotDebug::PrintMessage(std::string_view message, const engine::Object* context) {
    engine::Log::Info(AppendTime(message), context);
}

void PromotDebug::LogError(std::string_view message, const engine::Object* context) {
    engine::Log::Error(AppendTime(message), context);
}

}  // namespace Lumora

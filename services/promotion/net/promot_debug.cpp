#include "services/promotion/net/promot_debug.h"

#include "engine/core/log.h"
#include "engine/core/time.h"

#include <charconv>

namespace Lumora {

std::string PromotDebug::AppendTime(std::string_view message) {
    // The shortest text that reads back as the same single-precision number.
    char digits[32];
    auto end = std::to_chars(digits, digits + sizeof digits, static_cast<float>(engine::Time::realtimeSinceStartup)).ptr;
    return std::string(message) + " -> Time:" + std::string(digits, end);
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

#pragma once
#include <nlohmann/json.hpp>

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

// How much of a JSON text from outside (a server's reply, a player's file) is taken in: text nested
// deeper, or holding more values in all, is refused as soon as the parser reaches that point, so
// neither the memory it would take nor a recursive walk over it (writing, destroying) can run away.
struct JsonLimits {
    int maxDepth = 64;
    std::int64_t maxValues = 1000000;
};

struct BoundedJson {
    std::optional<nlohmann::json> value;  // none: `error` says why
    std::string error;                    // the syntax error, or which limit was passed
    bool overLimit = false;
};

// Comments are not allowed unless `allowComments`. Safe to call from any thread.
BoundedJson ParseBoundedJson(std::string_view text, const JsonLimits& limits, bool allowComments = false);

}  // namespace engine

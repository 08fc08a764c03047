#include "engine/core/json_text.h"

namespace engine {

nlohmann::json ParseJsonText(std::string_view text) {
    nlohmann::json value;
    {
        json_text::DocumentBuilder<nlohmann::json> builder(value);
        if (json_text::ReadEvents(text, builder)) return value;
    }
    return nlohmann::json::parse(text, nullptr, false, true);
}

}  // namespace engine

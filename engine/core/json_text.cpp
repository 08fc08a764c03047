/*
 * Builds a JSON value with the quick reader, or with the library's parser when the reader stops
 * early.
 */
#include "engine/core/json_text.h"

namespace engine {

nlohmann::json ParseJsonText(std::string_view text) {
    nlohmann::json value;
    {
        nlohmann::detail::json_sax_dom_parser<nlohmann::json> builder(value, false);
        if (json_text::ReadEvents(text, builder)) return value;
    }
    return nlohmann::json::parse(text, nullptr, false, true);
}

}  // namespace engine

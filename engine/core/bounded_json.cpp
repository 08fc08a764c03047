/*
 * Parses JSON text while holding it to a maximum number of values and depth of nesting. The parser
 * reports each piece to BoundedSax, which counts it and only then passes it to the library's own
 * tree builder. A handler that returns false ends the parse at once, so oversized input is dropped
 * early instead of being built whole and measured afterwards.
 */
#include "engine/core/bounded_json.h"

namespace engine {
namespace {

using nlohmann::json;

// Builds the value as the library's own parser does, stopping at the first value past a limit.
class BoundedSax {
public:
    // The builder writes straight into root, which must outlive this object. The false keeps it
    // from throwing on errors.
    BoundedSax(json& root, const JsonLimits& limits) : dom_(root, false), limits_(limits) {}

    bool null() { return Value() && dom_.null(); }
    bool boolean(bool value) { return Value() && dom_.boolean(value); }
    bool number_integer(json::number_integer_t value) { return Value() && dom_.number_integer(value); }
    bool number_unsigned(json::number_unsigned_t value) { return Value() && dom_.number_unsigned(value); }
    bool number_float(json::number_float_t value, const json::string_t& text) {
        return Value() && dom_.number_float(value, text);
    }
    bool string(json::string_t& value) { return Value() && dom_.string(value); }
    bool binary(json::binary_t& value) { return Value() && dom_.binary(value); }
    bool start_object(std::size_t size) { return Open() && dom_.start_object(size); }
    // Keys are not counted, only the values they name.
    bool key(json::string_t& value) { return dom_.key(value); }
    bool end_object() {
        --depth_;
        return dom_.end_object();
    }
    bool start_array(std::size_t size) { return Open() && dom_.start_array(size); }
    bool end_array() {
        --depth_;
        return dom_.end_array();
    }
    bool parse_error(std::size_t, const std::string&, const nlohmann::detail::exception& failure) {
        error = failure.what();
        return false;
    }

    std::string error;
    bool overLimit = false;

private:
    bool Value() {
        // The limit itself is still allowed. Containers count as values too: [1,[2]] has four, the
        // two arrays and the two numbers.
        if (++values_ <= limits_.maxValues) return true;
        return Refuse("more than " + std::to_string(limits_.maxValues) + " values");
    }
    bool Open() {
        if (!Value()) return false;
        // Depth counts the containers open now, and the end handlers lower it again. With maxDepth
        // 2, [[1],[2]] passes because its inner arrays are never open together, while [[[1]]] is
        // refused at the third bracket.
        if (++depth_ <= limits_.maxDepth) return true;
        return Refuse("nested deeper than " + std::to_string(limits_.maxDepth) + " levels");
    }
    bool Refuse(std::string why) {
        error = std::move(why);
        overLimit = true;
        return false;
    }

    nlohmann::detail::json_sax_dom_parser<json> dom_;
    JsonLimits limits_;
    int depth_ = 0;
    std::int64_t values_ = 0;
};

}  // namespace

BoundedJson ParseBoundedJson(std::string_view text, const JsonLimits& limits, bool allowComments) {
    BoundedJson result;
    json root;
    BoundedSax sax(root, limits);
    // The true makes text left over after the first value an error.
    const bool ok = json::sax_parse(text, &sax, json::input_format_t::json, true, allowComments);
    if (ok && sax.error.empty() && !sax.overLimit) {
        // The tree is handed over only on success; after a failure the half-built root is dropped
        // and the result carries the reason, with overLimit telling a refusal from malformed text.
        result.value = std::move(root);
        return result;
    }
    result.error = sax.error.empty() ? "not JSON" : sax.error;
    result.overLimit = sax.overLimit;
    return result;
}

}  // namespace engine

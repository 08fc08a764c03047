/*
 * Turns the JSON text of the game data into schemas and typed items, held in tables that lookups
 * then read. LoadFromText is the heart: it empties the store, builds a document while counting
 * top-level names, reads the schema section, and then converts the items field by field against
 * their schemas. LoadFromFile only fetches the text and hands it on. Trouble with the document or
 * its schemas ends the load with an error, while trouble inside an item costs that item or field
 * and a warning. The pointers the lookups return point into the store's own tables, so the next
 * load or Clear ends them.
 */
#include "engine/data/data_store.h"

#include "engine/core/json_text.h"
#include "engine/core/log.h"

#include <nlohmann/json.hpp>

#include <cmath>
#include <fstream>
#include <limits>
#include <optional>
#include <sstream>

namespace engine {
namespace {

using Json = nlohmann::ordered_json;

// A document builder (the quick one, or the library's where that reads the text), counting the
// item keys (the names at the top level) on the way: a parse callback would see every value of the
// file for the few names it wants.
template <class Builder>
class CountingDocumentBuilder {
public:
    using number_integer_t = Json::number_integer_t;
    using number_unsigned_t = Json::number_unsigned_t;
    using number_float_t = Json::number_float_t;
    using string_t = Json::string_t;
    using binary_t = Json::binary_t;

    // The options go to the wrapped builder after the root, so one wrapper fits builders with
    // different constructors. The root and the count table are the caller's and must outlive this
    // object.
    template <class... Options>
    CountingDocumentBuilder(Json& root, std::unordered_map<std::string, int>& keyCounts, Options... options)
        : builder_(root, options...), keyCounts_(keyCounts) {}

    bool null() { return builder_.null(); }
    bool boolean(bool value) { return builder_.boolean(value); }
    bool number_integer(number_integer_t value) { return builder_.number_integer(value); }
    bool number_unsigned(number_unsigned_t value) { return builder_.number_unsigned(value); }
    bool number_float(number_float_t value, const string_t& text) { return builder_.number_float(value, text); }
    bool string(string_t& value) { return builder_.string(value); }
    bool binary(binary_t& value) {
        // The test runs at compile time, so a builder without a binary member still compiles here.
        if constexpr (requires { builder_.binary(value); }) return builder_.binary(value);
        return false;  // JSON text holds no binary values
    }
    bool start_object(std::size_t elements) {
        // Arrays raise the depth as objects do. The root object takes it from 0 to 1, where names
        // count as item keys; an item's own object takes it to 2, so its field names are not
        // counted.
        ++depth_;
        return builder_.start_object(elements);
    }
    bool key(string_t& name) {
        // Counted before the name is passed on, because the builder takes it by non-const
        // reference and may move the text out.
        if (depth_ == 1) ++keyCounts_[name];
        return builder_.key(name);
    }
    bool end_object() {
        --depth_;
        return builder_.end_object();
    }
    bool start_array(std::size_t elements) {
        ++depth_;
        return builder_.start_array(elements);
    }
    bool end_array() {
        --depth_;
        return builder_.end_array();
    }
    template <class Exception>
    bool parse_error(std::size_t position, const std::string& token, const Exception& error) {
        return builder_.parse_error(position, token, error);
    }

private:
    Builder builder_;
    std::unordered_map<std::string, int>& keyCounts_;
    // Number of objects and arrays open at this moment; 1 means directly inside the root.
    int depth_ = 0;
};

// Top-level member that holds the schemas; the item loop has to step over it.
constexpr const char* kSchemasMember = "_gdeSchemas";
// Member inside an item that names its schema; it is not a field and is never stored as one.
constexpr const char* kSchemaMember = "_gdeSchema";

// Yields a value only when the number fits an int exactly; nothing is rounded or clamped.
std::optional<int> ToInt(const Json& value) {
    if (value.is_number_integer()) {
        auto number = value.get<long long>();
        // Large unsigned numbers need their own test, since reading them as signed wraps:
        // 18446744073709551615 would come out as -1 and pass the range check below.
        if (value.is_number_unsigned() && value.get<unsigned long long>() > std::numeric_limits<int>::max())
            return std::nullopt;
        if (number < std::numeric_limits<int>::min() || number > std::numeric_limits<int>::max())
            return std::nullopt;
        return static_cast<int>(number);
    }
    if (value.is_number_float()) {
        // 3.0 is a fine int; 2.5 or 1e12 is not.
        double number = value.get<double>();
        // The range is tested before the cast because casting a double outside the range of int is
        // undefined.
        if (std::trunc(number) == number && number >= std::numeric_limits<int>::min() &&
            number <= std::numeric_limits<int>::max())
            return static_cast<int>(number);
    }
    return std::nullopt;
}

// Takes whole numbers as well, so 3 in the file fills a float field as 3.0.
std::optional<float> ToFloat(const Json& value) {
    if (!value.is_number()) return std::nullopt;
    auto number = static_cast<float>(value.get<double>());
    // A double beyond the range of float, such as 1e39, turns into infinity in the cast and is
    // refused here.
    if (!std::isfinite(number)) return std::nullopt;
    return number;
}

// All or nothing: ["a", 1] is refused whole rather than shortened to one entry. An empty array is
// a valid, empty list.
std::optional<std::vector<std::string>> ToStringList(const Json& value) {
    if (!value.is_array()) return std::nullopt;
    std::vector<std::string> list;
    list.reserve(value.size());
    for (auto& entry : value) {
        if (!entry.is_string()) return std::nullopt;
        list.push_back(entry.get<std::string>());
    }
    return list;
}

// Channels the object leaves out keep their value from black, so {} is black and {"r": 1} changes
// red alone. Values are not clamped to 0..1. An unknown channel name, such as "red", refuses the
// whole colour instead of being ignored, so a typing slip shows up in the log.
std::optional<Color> ToColor(const Json& value) {
    if (!value.is_object()) return std::nullopt;
    Color color = Color::Black();
    for (auto& [name, channel] : value.items()) {
        auto number = ToFloat(channel);
        if (!number) return std::nullopt;
        if (name == "r")
            color.r = *number;
        else if (name == "g")
            color.g = *number;
        else if (name == "b")
            color.b = *number;
        else if (name == "a")
            color.a = *number;
        else
            return std::nullopt;
    }
    return color;
}

// Turns a JSON value into the kind its field declares, or nothing when the kinds differ. Kinds are
// not coerced: "5" does not fill an Int and 1 does not fill a Bool. References are held as plain
// strings and checked for kind alone; whether an item of that key exists is not looked up.
std::optional<DataValue> Convert(const Json& value, DataFieldType type) {
    switch (type) {
        case DataFieldType::Bool:
            if (value.is_boolean()) return DataValue(value.get<bool>());
            return std::nullopt;
        case DataFieldType::Int:
            if (auto number = ToInt(value)) return DataValue(*number);
            return std::nullopt;
        case DataFieldType::Float:
            if (auto number = ToFloat(value)) return DataValue(*number);
            return std::nullopt;
        case DataFieldType::String:
        case DataFieldType::Reference:
            if (value.is_string()) return DataValue(value.get<std::string>());
            return std::nullopt;
        case DataFieldType::StringList:
        case DataFieldType::ReferenceList:
            if (auto list = ToStringList(value)) return DataValue(std::move(*list));
            return std::nullopt;
        case DataFieldType::Color:
            if (auto color = ToColor(value)) return DataValue(*color);
            return std::nullopt;
    }
    // Reached only by an enum value that no case names.
    return std::nullopt;
}

// The type as the schema section writes it, for log lines.
std::string TypeText(const DataFieldDef& def) {
    switch (def.type) {
        case DataFieldType::Bool:
            return "bool";
        case DataFieldType::Int:
            return "int";
        case DataFieldType::Float:
            return "float";
        case DataFieldType::String:
            return "string";
        case DataFieldType::Color:
            return "color";
        case DataFieldType::StringList:
            return "string[]";
        case DataFieldType::Reference:
            return def.referencedSchema;
        case DataFieldType::ReferenceList:
            return def.referencedSchema + "[]";
    }
    return "?";
}

// Lets the type parser itself decide, so the names refused for schemas follow the types it knows.
// A schema named "int" could not be referred to, because a field of type "int" would be read as
// the number type.
bool IsPlainTypeName(const std::string& name) {
    auto def = ParseDataFieldType("", name);
    return def && def->type != DataFieldType::Reference && def->type != DataFieldType::ReferenceList;
}

// Reads the schema section; false with `error` set when it is unusable, since every item depends on it.
bool ReadSchemas(const Json& section, std::vector<DataSchema>& schemas, std::string& error) {
    if (!section.is_object()) {
        error = std::string("\"") + kSchemasMember + "\" must be an object of schemas";
        return false;
    }
    for (auto& [schemaName, fields] : section.items()) {
        // A leading underscore is kept for the format's own members, such as the two names above.
        if (schemaName.empty() || schemaName.front() == '_' || IsPlainTypeName(schemaName)) {
            error = "schema name \"" + schemaName + "\" is not allowed";
            return false;
        }
        if (!fields.is_object()) {
            error = "schema \"" + schemaName + "\" must be an object of field types";
            return false;
        }
        DataSchema schema{schemaName, {}};
        for (auto& [fieldName, typeText] : fields.items()) {
            // A type that is not a string takes the same path as one the parser refuses, so both
            // end in the error below.
            auto def = typeText.is_string() ? ParseDataFieldType(fieldName, typeText.get<std::string>())
                                            : std::nullopt;
            if (fieldName.empty() || fieldName.front() == '_' || !def) {
                error = "schema \"" + schemaName + "\" field \"" + fieldName + "\" has no valid type";
                return false;
            }
            schema.fields.push_back(std::move(*def));
        }
        schemas.push_back(std::move(schema));
    }
    // References are checked in a second pass, once all the schemas are collected, so a field may
    // refer to a schema declared further down or to its own.
    for (auto& schema : schemas)
        for (auto& field : schema.fields) {
            // An empty name marks a field that refers to no schema.
            if (field.referencedSchema.empty()) continue;
            bool known = false;
            for (auto& other : schemas) known = known || other.name == field.referencedSchema;
            if (!known) {
                error = "schema \"" + schema.name + "\" field \"" + field.name +
                        "\" refers to the unknown schema \"" + field.referencedSchema + "\"";
                return false;
            }
        }
    return true;
}

}  // namespace

// Fails before touching the tables or fills them: the document and schemas are first read into
// locals, and the members are written only after the last check that can return false.
bool DataStore::LoadFromText(std::string_view jsonText, const std::string& sourceName) {
    // Emptied first, so that each early return below leaves an empty store that reports itself as
    // not loaded.
    Clear();
    const std::string prefix = "Game data (" + sourceName + "): ";

    // A JSON object silently keeps the last of two equal names; in a hand-edited file that is a
    // pasted item nobody renamed, so item keys seen twice are reported.
    std::unordered_map<std::string, int> keyCounts;
    Json root;
    bool read = false;
    {
        CountingDocumentBuilder<json_text::DocumentBuilder<Json>> builder(root, keyCounts);
        read = json_text::ReadEvents(jsonText, builder);
    }
    // The quick reader stops at what it does not take; the library reads that text again from the
    // start and reports what is wrong with it.
    if (!read) {
        // The first pass may have counted keys before it stopped. Without this reset a key read in
        // both passes would reach 2 and be reported as a duplicate.
        keyCounts.clear();
        root = Json();
        try {
            CountingDocumentBuilder<nlohmann::detail::json_sax_dom_parser<Json>> builder(root, keyCounts,
                                                                                         /*allow_exceptions=*/true);
            // The result is not looked at because the builder was told to throw: bad text arrives
            // in the catch below, with the position in its message. Comments in the text are
            // skipped, not treated as errors.
            Json::sax_parse(jsonText.begin(), jsonText.end(), &builder, nlohmann::json::input_format_t::json,
                            /*strict=*/true, /*ignore_comments=*/true);
        } catch (const std::exception& e) {
            Log::Error(prefix + "malformed JSON: " + e.what());
            return false;
        }
    }
    if (!root.is_object()) {
        Log::Error(prefix + "the top level must be an object of items");
        return false;
    }
    // The whole document is in memory by now, so the schema section may stand anywhere at the top
    // level, even after the items that use it.
    auto schemaSection = root.find(kSchemasMember);
    if (schemaSection == root.end()) {
        Log::Error(prefix + "no \"" + kSchemasMember + "\" section");
        return false;
    }
    std::vector<DataSchema> schemas;
    std::string error;
    if (!ReadSchemas(*schemaSection, schemas, error)) {
        Log::Error(prefix + error);
        return false;
    }
    // Held back until the schemas have passed, so a failed load logs its one error without
    // warnings around it.
    for (auto& [key, count] : keyCounts)
        if (count > 1)
            Log::Warning(prefix + "item key \"" + key + "\" appears " + std::to_string(count) +
                         " times; the last one is used");
    schemas_ = std::move(schemas);
    // Gives each declared schema a list even if no item uses it. KeysOfSchema can then answer with
    // an empty list for such a schema and null for one that was not declared.
    for (auto& schema : schemas_) keysBySchema_[schema.name];

    for (auto& [key, item] : root.items()) {
        if (key == kSchemasMember) continue;
        if (key.empty() || key.front() == '_') {
            Log::Warning(prefix + "item key \"" + key + "\" is not allowed; item skipped");
            continue;
        }
        auto schemaName = item.is_object() ? item.find(kSchemaMember) : item.end();
        if (!item.is_object() || schemaName == item.end() || !schemaName->is_string()) {
            Log::Warning(prefix + "item \"" + key + "\" has no \"" + kSchemaMember + "\"; item skipped");
            continue;
        }
        // Points into schemas_, which must not grow or move while the items are being read.
        const DataSchema* schema = FindSchema(schemaName->get<std::string>());
        if (!schema) {
            Log::Warning(prefix + "item \"" + key + "\" names the unknown schema \"" +
                         schemaName->get<std::string>() + "\"; item skipped");
            continue;
        }
        DataItem loaded(key, schema->name);
        // The schema member is known to be present here, so the size is at least 1 and the
        // subtraction cannot wrap.
        loaded.Reserve(item.size() - 1);  // all but the schema's name
        for (auto& [fieldName, value] : item.items()) {
            if (fieldName == kSchemaMember) continue;
            const DataFieldDef* def = schema->FindField(fieldName);
            if (!def) {
                Log::Warning(prefix + key + "." + fieldName + " is not a field of " + schema->name +
                             "; dropped");
                continue;
            }
            auto converted = Convert(value, def->type);
            if (!converted) {
                // A field that is dropped is simply absent from the item, with no default put in
                // its place; the item itself still loads.
                Log::Warning(prefix + key + "." + fieldName + " should be " + TypeText(*def) + "; dropped");
                continue;
            }
            loaded.Set(fieldName, std::move(*converted));
        }
        // The key goes into both tables together, so a key listed under a schema can be found with
        // FindItem. The document keeps its members in order, which gives the lists their file
        // order.
        keysBySchema_[schema->name].push_back(key);
        items_.emplace(key, std::move(loaded));
    }
    // Set last, once the tables are complete.
    loaded_ = true;
    return true;
}

// Reads the whole file into memory and lets LoadFromText judge it, with the path as the name in
// log lines.
bool DataStore::LoadFromFile(const std::string& path) {
    std::ifstream file(path, std::ios::binary);
    if (!file) {
        // LoadFromText does the clearing on the normal path; a return before it has to clear by
        // hand, or the data of the last load would survive a failed one.
        Clear();
        Log::Error("Game data file not found: " + path);
        return false;
    }
    std::ostringstream text;
    // An empty file inserts no characters, which marks the string stream as failed but leaves the
    // file stream alone, so the load goes on with an empty text.
    text << file.rdbuf();
    if (file.bad()) {
        Clear();
        Log::Error("Game data file could not be read: " + path);
        return false;
    }
    return LoadFromText(text.str(), path);
}

// Ends the life of everything FindItem, FindSchema and KeysOfSchema have handed out, so callers
// must fetch those pointers again after a load.
void DataStore::Clear() {
    loaded_ = false;
    schemas_.clear();
    items_.clear();
    keysBySchema_.clear();
}

const DataItem* DataStore::FindItem(const std::string& key) const {
    auto found = items_.find(key);
    return found == items_.end() ? nullptr : &found->second;
}

// A linear search in file order; the item loop runs it once per item that names a schema.
const DataSchema* DataStore::FindSchema(std::string_view name) const {
    for (auto& schema : schemas_)
        if (schema.name == name) return &schema;
    return nullptr;
}

const std::vector<std::string>* DataStore::KeysOfSchema(std::string_view schema) const {
    // Uses find rather than the index operator, which would add an entry for an unknown name and
    // is not allowed in a const method.
    auto found = keysBySchema_.find(std::string(schema));
    return found == keysBySchema_.end() ? nullptr : &found->second;
}

}  // namespace engine

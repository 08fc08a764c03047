/*
 * Turns the type text of a schema field into a field definition and looks fields up by name. The
 * parser tries the fixed type words first and takes what remains as a schema name, without
 * checking that such a schema exists.
 */
#include "engine/data/data_schema.h"

#include <cctype>

namespace engine {
namespace {

// Schema names are identifiers; anything else in a type text is a typo worth refusing.
bool IsIdentifier(std::string_view text) {
    // The cast is needed because passing a negative char to isdigit or isalnum is undefined
    // behaviour.
    if (text.empty() || std::isdigit(static_cast<unsigned char>(text.front()))) return false;
    for (char c : text)
        if (!std::isalnum(static_cast<unsigned char>(c)) && c != '_') return false;
    return true;
}

}  // namespace

const DataFieldDef* DataSchema::FindField(std::string_view fieldName) const {
    for (auto& field : fields)
        if (field.name == fieldName) return &field;
    return nullptr;
}

std::optional<DataFieldDef> ParseDataFieldType(const std::string& fieldName, const std::string& typeText) {
    struct Plain {
        std::string_view text;
        DataFieldType type;
    };
    static constexpr Plain kPlain[] = {
        {"bool", DataFieldType::Bool},   {"int", DataFieldType::Int},
        {"float", DataFieldType::Float}, {"string", DataFieldType::String},
        {"color", DataFieldType::Color}, {"string[]", DataFieldType::StringList},
    };
    for (auto& plain : kPlain)
        if (typeText == plain.text) return DataFieldDef{fieldName, plain.type, {}};

    std::string_view text = typeText;
    // "Item[]" becomes a list of "Item". A bare "[]" is too short to count as a list and is
    // refused for its brackets; "Item[][]" loses one pair and is refused for the other.
    bool isList = text.size() > 2 && text.substr(text.size() - 2) == "[]";
    if (isList) text.remove_suffix(2);
    if (!IsIdentifier(text)) return std::nullopt;
    return DataFieldDef{fieldName, isList ? DataFieldType::ReferenceList : DataFieldType::Reference,
                        std::string(text)};
}

}  // namespace engine

#pragma once
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// The kinds a game-data field can have. References name another item by its key.
enum class DataFieldType { Bool, Int, Float, String, Color, StringList, Reference, ReferenceList };

struct DataFieldDef {
    std::string name;
    DataFieldType type = DataFieldType::String;
    std::string referencedSchema;  // for Reference and ReferenceList only
};

// One schema of the game-data file: its name and its fields in file order.
struct DataSchema {
    std::string name;
    std::vector<DataFieldDef> fields;

    const DataFieldDef* FindField(std::string_view fieldName) const;
};

// Parses a field type as the file writes it: "bool", "int", "float", "string", "color",
// "string[]", or a schema name ("Item") for a reference and with "[]" ("Item[]") for a list of
// references. None when the text is none of these forms.
std::optional<DataFieldDef> ParseDataFieldType(const std::string& fieldName, const std::string& typeText);

}  // namespace engine

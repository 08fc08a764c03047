#pragma once
#include "engine/math/color.h"

#include <cstddef>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

namespace engine {

// A field value as the store holds it after checking it against its schema. References are held
// as the key they name (a string), lists of references as their keys.
using DataValue = std::variant<bool, int, float, std::string, std::vector<std::string>, Color>;

// One item of the game-data file: its key, its schema and its fields by name, in file order.
// Every read takes a fallback for a field the item lacks or holds in another kind; numbers convert
// between int and float where no value is lost.
class DataItem {
public:
    DataItem() = default;
    DataItem(std::string key, std::string schema) : key_(std::move(key)), schema_(std::move(schema)) {}

    const std::string& Key() const { return key_; }
    const std::string& Schema() const { return schema_; }
    const std::vector<std::pair<std::string, DataValue>>& Fields() const { return fields_; }

    bool HasField(std::string_view name) const { return Find(name) != nullptr; }
    const DataValue* Find(std::string_view name) const;

    bool GetBool(std::string_view name, bool fallback = false) const;
    int GetInt(std::string_view name, int fallback = 0) const;
    float GetFloat(std::string_view name, float fallback = 0.0f) const;
    // Also the key a reference field names.
    std::string GetString(std::string_view name, const std::string& fallback = "") const;
    // Also the keys a list of references names.
    std::vector<std::string> GetStringList(std::string_view name,
                                           const std::vector<std::string>& fallback = {}) const;
    Color GetColor(std::string_view name, Color fallback = Color::Black()) const;

    // Sets or replaces a field; used by the store while loading.
    void Set(std::string name, DataValue value);
    // Room for this many fields, so that setting them one by one moves none.
    void Reserve(std::size_t fields) { fields_.reserve(fields); }

private:
    std::string key_;
    std::string schema_;
    std::vector<std::pair<std::string, DataValue>> fields_;
};

}  // namespace engine

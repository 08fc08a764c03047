/*
 * Keeps one item's fields as name and value pairs in a plain list and answers typed reads from it.
 * The typed getters go through Find and yield the caller's fallback when the name is absent or the
 * held kind does not fit. Set replaces or appends, so a name occurs once and Find's first match is
 * the only one.
 */
#include "engine/data/data_item.h"

#include <cmath>
#include <limits>

namespace engine {

// The pointer leads into the item's own list; a later Set that appends may reallocate that list
// and leave it dangling.
const DataValue* DataItem::Find(std::string_view name) const {
    for (auto& [fieldName, value] : fields_)
        if (fieldName == name) return &value;
    return nullptr;
}

bool DataItem::GetBool(std::string_view name, bool fallback) const {
    auto* value = Find(name);
    auto* held = value ? std::get_if<bool>(value) : nullptr;
    return held ? *held : fallback;
}

int DataItem::GetInt(std::string_view name, int fallback) const {
    auto* value = Find(name);
    if (!value) return fallback;
    if (auto* held = std::get_if<int>(value)) return *held;
    if (auto* held = std::get_if<float>(value)) {
        // A float field read as int only when it is a whole number in range; 2.5 is no int.
        double number = *held;
        // The checks run on a double because it holds int's limits exactly. As a float the upper
        // limit rounds up to 2147483648, so that value would pass and the cast would be undefined.
        if (std::isfinite(number) && std::trunc(number) == number &&
            number >= std::numeric_limits<int>::min() && number <= std::numeric_limits<int>::max())
            return static_cast<int>(number);
    }
    return fallback;
}

float DataItem::GetFloat(std::string_view name, float fallback) const {
    auto* value = Find(name);
    if (!value) return fallback;
    if (auto* held = std::get_if<float>(value)) return *held;
    if (auto* held = std::get_if<int>(value)) return static_cast<float>(*held);
    return fallback;
}

std::string DataItem::GetString(std::string_view name, const std::string& fallback) const {
    auto* value = Find(name);
    auto* held = value ? std::get_if<std::string>(value) : nullptr;
    return held ? *held : fallback;
}

std::vector<std::string> DataItem::GetStringList(std::string_view name,
                                                 const std::vector<std::string>& fallback) const {
    auto* value = Find(name);
    auto* held = value ? std::get_if<std::vector<std::string>>(value) : nullptr;
    return held ? *held : fallback;
}

Color DataItem::GetColor(std::string_view name, Color fallback) const {
    auto* value = Find(name);
    auto* held = value ? std::get_if<Color>(value) : nullptr;
    return held ? *held : fallback;
}

void DataItem::Set(std::string name, DataValue value) {
    for (auto& [fieldName, held] : fields_)
        if (fieldName == name) {
            // Replacing in place keeps the field's position in the order.
            held = std::move(value);
            return;
        }
    fields_.emplace_back(std::move(name), std::move(value));
}

}  // namespace engine

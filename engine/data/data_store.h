#pragma once
#include "engine/data/data_item.h"
#include "engine/data/data_schema.h"

#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace engine {

// The game-data store: schemas, items with typed fields, and the keys of each schema in file order,
// read from the JSON text of the game-data file (layout: content/README-data.md).
//
// A load either succeeds or leaves the store empty: malformed JSON or a broken schema section fails
// with one log line. Within a sound file, an item with no known schema is skipped and a field its
// schema does not declare, or holds in another kind, is dropped; each is logged and the rest loads.
class DataStore {
public:
    // `sourceName` only names the text in log lines.
    bool LoadFromText(std::string_view jsonText, const std::string& sourceName = "game data");
    // False (and a log line) when the file cannot be read.
    bool LoadFromFile(const std::string& path);
    void Clear();

    bool IsLoaded() const { return loaded_; }

    // The table of items by key.
    const std::unordered_map<std::string, DataItem>& Items() const { return items_; }
    const DataItem* FindItem(const std::string& key) const;
    bool HasItem(const std::string& key) const { return FindItem(key) != nullptr; }

    // Schemas in file order.
    const std::vector<DataSchema>& Schemas() const { return schemas_; }
    const DataSchema* FindSchema(std::string_view name) const;
    // The keys of the items of a schema in file order; none for a schema the file does not declare
    // (and for every schema while nothing is loaded).
    const std::vector<std::string>* KeysOfSchema(std::string_view schema) const;

private:
    bool loaded_ = false;
    std::vector<DataSchema> schemas_;
    std::unordered_map<std::string, DataItem> items_;
    std::unordered_map<std::string, std::vector<std::string>> keysBySchema_;
};

}  // namespace engine

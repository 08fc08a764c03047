/*
 * Loads the widget table from JSON and offers small editing operations on its rows. A loader
 * registered during static initialisation leads from Resources::Load to FromText, which fills
 * `database` through the reflected fields of WidgetData.
 */
#include "framework/ui/widget_database.h"

#include <algorithm>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

#include "engine/assets/content_reader.h"
#include "engine/assets/resources.h"
#include "engine/core/log.h"
#include "framework/ui/extensity_method_library.h"

using Orbix::Widget::WidgetData;

void WidgetDatabase::Remove(const WidgetData& row) {
    // Equality covers all fields of a row, so one with the same id but another path does not
    // match.
    auto it = std::find(database.begin(), database.end(), row);
    if (it != database.end()) database.erase(it);
}

void WidgetDatabase::RemoveAt(int index) {
    if (index >= 0 && index < COUNT()) database.erase(database.begin() + index);
}

const WidgetData* WidgetDatabase::GameUI(int index) const {
    if (index < 0 || index >= COUNT()) return nullptr;
    return &database[static_cast<size_t>(index)];
}

void WidgetDatabase::SortAlphabeticallyAtoZ() {
    // The stable sort keeps rows whose names compare equal in their present order.
    std::stable_sort(database.begin(), database.end(), [](const WidgetData& a, const WidgetData& b) {
        return ExtensityMethodLibrary::ExtensityMethod::CompareNames(ToString(a.Id), ToString(b.Id)) < 0;
    });
}

std::unique_ptr<WidgetDatabase> WidgetDatabase::FromText(const std::string& text, const std::string& label) {
    // The flags turn exceptions off and allow comments, so a syntax error comes back as a
    // discarded value instead of a throw.
    nlohmann::json document = nlohmann::json::parse(text, nullptr, false, true);
    if (document.is_discarded()) {
        engine::Log::Error(label + ": the widget table is not valid JSON");
        return nullptr;
    }
    auto table = std::make_unique<WidgetDatabase>();
    // Valid JSON of another shape, such as a bare list, skips the read and yields the empty table.
    if (document.is_object() && document.contains("database")) {
        engine::ContentReader context(label);
        engine::FieldCodec<std::vector<WidgetData>>::Read(document["database"], table->database, context);
    }
    return table;
}

namespace {

// Initialising this constant is what performs the registration; the stored value itself carries no
// information.
const bool kLoaderRegistered = [] {
    engine::Resources::RegisterLoader(typeid(WidgetDatabase), {".json"},
                                      [](const std::string& file) -> std::unique_ptr<engine::Object> {
                                          std::ifstream in(file, std::ios::binary);
                                          if (!in) return nullptr;
                                          std::stringstream buffer;
                                          buffer << in.rdbuf();
                                          return WidgetDatabase::FromText(buffer.str(), file);
                                      });
    return true;
}();

}  // namespace

#pragma once
#include <memory>
#include <string>
#include <vector>

#include "engine/core/object.h"
#include "framework/ui/widget_data.h"

// The widget table: a data asset read from the JSON resource "WidgetDatabase"
// ({"database": [ {"Id": 0, "perfabPath": "Widgets/MainMenu", "PoolOnLoad": true, "dialogWidget": false}, ... ]}).
// The game only reads the rows; the editing operations serve tools.
class WidgetDatabase : public engine::Object {
public:
    static constexpr const char* kResourceName = "WidgetDatabase";

    std::vector<Orbix::Widget::WidgetData> database;

    void Add(const Orbix::Widget::WidgetData& row) { database.push_back(row); }
    // Removes the first row equal to `row`; nothing when there is none.
    void Remove(const Orbix::Widget::WidgetData& row);
    // Nothing for an index outside the list.
    void RemoveAt(int index);
    int COUNT() const { return static_cast<int>(database.size()); }
    // The row at a position; none outside the list.
    const Orbix::Widget::WidgetData* GameUI(int index) const;
    std::vector<Orbix::Widget::WidgetData>& GetDatabase() { return database; }
    // By the names of the ids, in the culture-aware order of names.
    void SortAlphabeticallyAtoZ();

    // Reads a table from JSON text (comments allowed). A text without a "database" list gives an
    // empty table; a text that is not JSON gives none and a log line naming `label`.
    static std::unique_ptr<WidgetDatabase> FromText(const std::string& text, const std::string& label);
};

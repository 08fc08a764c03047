/*
 * Keeps, per field name, the typed writers registered by component classes and picks the one that
 * fits the target.
 */
#include "levels/ex_data_fields.h"

#include <unordered_map>

namespace {

struct Entry {
    ExDataFields::Matches matches;
    ExDataFields::Assign assign;
};

// Filled while the component types register, read afterwards.
std::unordered_map<std::string, std::vector<Entry>>& Table() {
    // Created on first use, so registration during static initialisation works in any order.
    static std::unordered_map<std::string, std::vector<Entry>> table;
    return table;
}

}  // namespace

void ExDataFields::Add(const std::string& name, Matches matches, Assign assign) {
    Table()[name].push_back({std::move(matches), std::move(assign)});
}

bool ExDataFields::Set(EasyTemplateExData& target, const EasyTemplateStringData& data) {
    auto it = Table().find(data.Name);
    if (it == Table().end()) return false;
    // Several classes may share a field name; the first entry whose class matches decides the
    // result.
    for (auto& entry : it->second)
        if (entry.matches(target)) return entry.assign(target, data);
    return false;
}

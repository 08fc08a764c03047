/*
 * Finds objects by path and reads, sets or calls the registered members of their components, from
 * text typed by a developer. Run and SetField follow the same path: find the object, find the
 * member, convert the text, act, and hand an entry to Keep whether or not it worked. Keep logs the
 * outcome and stores the entry in a bounded history. Describe and Fields only look and leave the
 * history alone. Type information drives all of it, so a newly registered member needs no change
 * here.
 */
#include "engine/app/developer_console.h"

#include <algorithm>
#include <charconv>
#include <nlohmann/json.hpp>

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/game_object_inl.h"
#include "engine/core/log.h"
#include "engine/core/reflection.h"
#include "engine/core/settings.h"
#include "engine/core/transform.h"
#include "engine/core/type_info.h"
#include "engine/core/variant.h"

namespace engine {
namespace {

const SettingDefault kConsole{"developer.console", false,
                              "true lets the console key and input scripts' console lines open and use the developer console"};

// A number counts only when the parse uses up the whole text. "12" is a whole number; "1.5" stops
// the first parse at the dot and becomes a float; "12abc" fails both and stays text. 3000000000
// overflows int and so becomes a float, and "+5" stays text because from_chars takes no leading
// plus.
Variant ReadArgument(const std::string& text) {
    if (text.empty()) return Variant();
    if (text == "true") return Variant(true);
    if (text == "false") return Variant(false);
    int whole = 0;
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), whole);
    if (error == std::errc() && end == text.data() + text.size()) return Variant(whole);
    float number = 0;
    auto [fend, ferror] = std::from_chars(text.data(), text.data() + text.size(), number);
    if (ferror == std::errc() && fend == text.data() + text.size()) return Variant(number);
    return Variant(text);
}

// Walks from the type up through its bases. A name registered at several levels is listed once.
std::vector<std::string> OperationsOf(const TypeInfo* type) {
    std::vector<std::string> names;
    for (const TypeInfo* t = type; t; t = t->base)
        for (const auto& [name, method] : t->methods)
            if (std::find(names.begin(), names.end(), name) == names.end()) names.push_back(name);
    std::sort(names.begin(), names.end());
    return names;
}

// Splits "Type.name" into its type (empty when not given) and name.
std::pair<std::string, std::string> SplitTypeAndName(const std::string& text) {
    // The last dot separates them, so "A.B.c" gives type "A.B" and name "c".
    const size_t dot = text.rfind('.');
    if (dot == std::string::npos) return {"", text};
    return {text.substr(0, dot), text.substr(dot + 1)};
}

// The first component (of the given type, when one is named) whose type has the member.
template <typename Info>
std::pair<Component*, const Info*> FindMember(const GameObject& object, const std::string& typeName, const std::string& name,
                                              const Info* (TypeInfo::*find)(const std::string&) const) {
    for (const auto& component : object.Components()) {
        // The name must equal the component's own type; naming one of its base types matches
        // nothing.
        if (!typeName.empty() && component->GetType()->name != typeName) continue;
        if (const Info* info = (component->GetType()->*find)(name)) return {component.get(), info};
    }
    return {nullptr, nullptr};
}

// Searches at any depth: {"a": [{"ref": 1}]} counts. An object with a "ref" or "asset" key is
// taken as a reference whatever the key holds.
bool HoldsReference(const nlohmann::json& value) {
    if (value.is_object() && (value.contains("ref") || value.contains("asset"))) return true;
    if (value.is_structured())
        for (const auto& item : value)
            if (HoldsReference(item)) return true;
    return false;
}

// Reads a typed value the way a scene file's is read; what it warns of becomes the entry's lines.
class ConsoleReadContext : public ReadContext {
public:
    explicit ConsoleReadContext(std::vector<std::string>& lines) : lines_(lines) {}
    void Reference(const nlohmann::json&, const ReferenceTarget&, std::function<void(Object*)>) override {
        Warn("references are set in the scene file");
    }
    void Warn(const std::string& message) override {
        lines_.push_back(message);
        warned = true;
    }
    bool warned = false;

private:
    // Borrowed, so the vector must outlive the context.
    std::vector<std::string>& lines_;
};

}  // namespace

// The entry needs at least one line, because the first one is logged. The returned reference
// points into the history and holds only until the next Keep or ClearHistory: adding the 51st
// entry, for example, erases the first and shifts the rest.
const DeveloperConsole::Entry& DeveloperConsole::Keep(Entry entry) {
    Log::Info("Developer console " + entry.command + ": " + entry.lines.front());
    history_.push_back(std::move(entry));
    if (history_.size() > kHistoryLimit) history_.erase(history_.begin());
    return history_.back();
}

std::vector<DeveloperConsole::FieldLine> DeveloperConsole::Fields(const std::string& path) {
    GameObject* object = FindObject(path);
    if (!object) return {};
    std::vector<FieldLine> lines;
    for (const auto& component : object->Components()) {
        const TypeInfo* type = component->GetType();
        type->ForEachField([&](const FieldInfo& field) {
            // A field with no `show` function still gets a line, with an empty value.
            lines.push_back({type->name, field.name, field.show ? field.show(*component) : "", field.readOnly});
        });
    }
    return lines;
}

const DeveloperConsole::Entry& DeveloperConsole::SetField(const std::string& objectPath, const std::string& fieldName,
                                                          const std::string& valueText) {
    Entry entry;
    entry.command = objectPath + ": " + fieldName + " = " + valueText;
    GameObject* object = FindObject(objectPath);
    if (!object) {
        entry.lines.push_back("No object at " + objectPath);
        return Keep(std::move(entry));
    }
    const auto [typeName, name] = SplitTypeAndName(fieldName);
    const auto [target, info] = FindMember(*object, typeName, name, &TypeInfo::FindField);
    if (!info) {
        entry.lines.push_back("No field " + fieldName + " on " + objectPath);
        return Keep(std::move(entry));
    }
    const std::string shownName = target->GetType()->name + "." + name;
    if (info->readOnly) {
        entry.lines.push_back(shownName + " is read-only: the component computes it");
        return Keep(std::move(entry));
    }
    // With exceptions turned off, bad text comes back as a discarded value instead of throwing. A
    // string therefore needs its quotes: "abc" with them parses, abc without them is refused.
    const nlohmann::json value = nlohmann::json::parse(valueText, nullptr, false);
    if (value.is_discarded()) {
        entry.lines.push_back(shownName + ": the value is not JSON");
        return Keep(std::move(entry));
    }
    // Checked before the read starts, so a reference deep inside a structure is refused before any
    // part of the field is written.
    if (HoldsReference(value)) {
        entry.lines.push_back(shownName + ": references are set in the scene file");
        return Keep(std::move(entry));
    }
    // Warnings are collected apart so that the outcome can go in first; Keep logs only the first
    // line.
    std::vector<std::string> warnings;
    ConsoleReadContext context(warnings);
    const bool read = info->read(*target, value, context);
    entry.ok = read && !context.warned;
    // The value is read back from the component, so the line shows what the field now holds, not
    // what was typed.
    entry.lines.push_back(entry.ok ? shownName + " = " + info->show(*target) : shownName + " not set");
    entry.lines.insert(entry.lines.end(), warnings.begin(), warnings.end());
    return Keep(std::move(entry));
}

bool DeveloperConsole::Enabled() { return Settings::GetBool("developer.console"); }

// One leading slash is dropped, then the path splits at its first slash: "/Tools/Grid" looks for a
// root "Tools" and, below it, "Grid". A path that is empty or just "/" finds nothing.
GameObject* DeveloperConsole::FindObject(const std::string& path) {
    std::string p = path;
    if (!p.empty() && p[0] == '/') p.erase(0, 1);
    if (p.empty()) return nullptr;
    const size_t slash = p.find('/');
    const std::string first = p.substr(0, slash);
    const std::string rest = slash == std::string::npos ? "" : p.substr(slash + 1);
    GameObject* found = nullptr;
    detail::ForEachLoadedObject([&](GameObject* object) {
        // Returning true goes on to the next object. If two roots share the name and the first
        // lacks the rest of the path, the second is still tried.
        if (object->transform->Parent() || object->Name() != first) return true;
        if (rest.empty()) found = object;
        else if (Transform* t = object->transform->Find(rest)) found = t->gameObject;
        return found == nullptr;
    });
    return found;
}

std::vector<std::string> DeveloperConsole::Describe(const std::string& path) {
    GameObject* object = FindObject(path);
    if (!object) return {};
    std::vector<std::string> lines;
    for (const auto& component : object->Components()) {
        const TypeInfo* type = component->GetType();
        std::string line = type->name + ":";
        const auto operations = OperationsOf(type);
        // The window's drawing code takes this line apart again at the colon and at each ", ", so
        // the two formats have to change together.
        for (size_t i = 0; i < operations.size(); ++i) line += (i ? ", " : " ") + operations[i];
        lines.push_back(line);
    }
    return lines;
}

const DeveloperConsole::Entry& DeveloperConsole::Run(const std::string& objectPath, const std::string& operationName,
                                                     const std::string& argumentText) {
    Entry entry;
    entry.command = objectPath + ": " + operationName + "(" + argumentText + ")";
    // Moves the entry out, so it has to be the last use of `entry` on each way out.
    auto finish = [&]() -> const Entry& { return Keep(std::move(entry)); };
    GameObject* object = FindObject(objectPath);
    if (!object) {
        entry.lines.push_back("No object at " + objectPath);
        return finish();
    }
    const auto [typeName, method] = SplitTypeAndName(operationName);
    const auto [target, info] = FindMember(*object, typeName, method, &TypeInfo::FindMethod);
    if (!info) {
        entry.lines.push_back("No operation " + operationName + " on " + objectPath);
        return finish();
    }
    const Variant argument = info->takesArgument ? ReadArgument(argumentText) : Variant();
    {
        // The capture ends with this block, before Keep writes its own log line.
        LogCapture capture;
        info->invoke(*target, argument);
        // This says that the operation was found and called; errors it logged appear among the
        // lines but do not clear the flag.
        entry.ok = true;
        entry.lines.push_back(target->GetType()->name + "." + method + " done");
        for (const LogEntry& logged : capture.Entries()) entry.lines.push_back(logged.message);
    }
    return finish();
}

}  // namespace engine

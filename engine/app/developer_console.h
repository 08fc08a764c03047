#pragma once
#include <string>
#include <vector>

namespace engine {

class GameObject;

// The developer console's working part: pick an object by path, run one of its components'
// operations by name (the methods their types register), see and set their fields (the inspector),
// and keep what came of it. The window
// draws it over the game and opens it with a key (setting "developer.consoleKey"); tests and tools
// call it directly. One per world (World::Extension). Its operations reach anything a component
// registers (unlocks, pay-outs), so the key and input scripts reach it only when a developer turns it
// on (setting "developer.console").
class DeveloperConsole {
public:
    // Whether the window's key and input scripts may open and use it.
    static bool Enabled();

    struct Entry {
        bool ok = false;
        std::string command;            // "path: Type.Operation(argument)"
        std::vector<std::string> lines;  // the outcome, then what was logged during the call
    };

    // Path from a root object, names joined by "/" ("Tools/Grid"); inactive objects count too.
    static GameObject* FindObject(const std::string& path);
    // "Type: Operation, Operation" for every component of the object, operations sorted by name;
    // none when there is no object at the path.
    static std::vector<std::string> Describe(const std::string& path);
    // `operation` is "Type.Operation" or just "Operation" (the first component that has it);
    // `argument` is read as a whole number, a number, true/false or else a text, and left out when
    // empty. Keeps and returns the entry.
    const Entry& Run(const std::string& path, const std::string& operation, const std::string& argument);

    // One field of a component as the inspector shows it.
    struct FieldLine {
        std::string component;  // the component's type name
        std::string field;
        std::string value;  // JSON, in the form a scene file gives it
        bool readOnly = false;  // computed by the component: shown, never edited here
    };
    // Every field of every component of the object, in component order and bases' fields first;
    // none when there is no object at the path.
    static std::vector<FieldLine> Fields(const std::string& path);
    // Sets `field` ("Type.field", or "field" of the first component that has it) from a JSON text
    // read as a scene file's value. A read-only field, a reference (set in the scene file) or text
    // that is no JSON is refused and the field is left alone; a value of the wrong kind is reported
    // as the scene reader reports it. Keeps and returns the entry.
    const Entry& SetField(const std::string& path, const std::string& field, const std::string& valueText);

    const std::vector<Entry>& History() const { return history_; }
    void ClearHistory() { history_.clear(); }

    // What the window's console shows and edits.
    bool open = false;
    std::string path;
    std::string operation;
    std::string argument;
    std::string field;
    std::string fieldValue;
    void Toggle() { open = !open; }
    // Runs the typed command.
    const Entry& Submit() { return Run(path, operation, argument); }
    // Sets the typed field.
    const Entry& SubmitField() { return SetField(path, field, fieldValue); }

    static constexpr size_t kHistoryLimit = 50;

private:
    const Entry& Keep(Entry entry);
    std::vector<Entry> history_;
};

}  // namespace engine

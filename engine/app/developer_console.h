#pragma once
#include <string>
#include <vector>

namespace engine {

class GameObject;

// The developer console's working part: pick an object by path, run one of its components'
// operations by name (the methods their types register), and keep what came of it. The window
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

    const std::vector<Entry>& History() const { return history_; }
    void ClearHistory() { history_.clear(); }

    // What the window's console shows and edits.
    bool open = false;
    std::string path;
    std::string operation;
    std::string argument;
    void Toggle() { open = !open; }
    // Runs the typed command.
    const Entry& Submit() { return Run(path, operation, argument); }

    static constexpr size_t kHistoryLimit = 50;

private:
    std::vector<Entry> history_;
};

}  // namespace engine

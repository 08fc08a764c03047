#pragma once
#include <functional>
#include <string>

namespace engine {

// The system clipboard. Headless it is a text kept in memory; the window backend plugs in the
// desktop's clipboard.
class Clipboard {
public:
    static void SetText(const std::string& text);
    static std::string GetText();

    using Setter = std::function<void(const std::string&)>;
    using Getter = std::function<std::string()>;
    // Empty functions restore the in-memory clipboard.
    static void SetBackend(Setter setter, Getter getter);
};

}  // namespace engine

#pragma once
#include <string>
#include <string_view>

namespace engine {
class Object;
}

namespace Lumora {

// The promotion package's logger: every line gets " -> Time:" and the seconds since start-up, and
// one switch silences the informational `Log` lines. Also holds the failure texts that the server
// client and the manager hand to failure callbacks.
class PromotDebug {
public:
    static constexpr const char* WaitForLastOneRequest = "Wait For Last One Request";
    static constexpr const char* HasDisablePromot = "Has Disable Promot";
    static constexpr const char* HasReachTheEnd = "Has Reach The End";

    static void SetDebug(bool flag) { showDebugLog = flag; }
    static bool ShowDebugLog() { return showDebugLog; }
    // Info line, only while the switch is on.
    static void Log(std::string_view message, const engine::Object* context = nullptr);
    // Info line, always.
    static void PrintMessage(std::string_view message, const engine::Object* context = nullptr);
    // Error line, always.
    static void LogError(std::string_view message, const engine::Object* context = nullptr);
    static std::string AppendTime(std::string_view message);
    // A request or reply body as the log may show it: with the "promotion.logBodies" switch, its
    // first kBodyExcerptBytes bytes; without, only its size. Control bytes in any line are escaped
    // (\xNN) when written, so a server's text can neither break a line nor put a NUL in the log.
    static std::string Body(std::string_view body);
    static constexpr size_t kBodyExcerptBytes = 300;

private:
    static inline bool showDebugLog = false;
};

// "True" or "False", as the package writes flags in its lines.
inline const char* BoolText(bool value) { return value ? "True" : "False"; }

}  // namespace Lumora

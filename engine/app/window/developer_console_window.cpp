/*
 * Draws the console's state each frame and turns clicks and typed text into calls on it. The typed
 * texts live in the console object, so they last between frames, while components and fields are
 * looked up afresh from the path each time. A click in either list only fills in the input boxes;
 * Return or a button then submits. Results come from the history, which is read after this frame's
 * commands have run and so shows them at once.
 */
#include "engine/app/window/developer_console_window.h"

#include <imgui.h>
#include <imgui_stdlib.h>

#include <string>

#include "engine/app/developer_console.h"

namespace engine {

void DrawDeveloperConsole(DeveloperConsole& console) {
    if (!console.open) return;
    ImGui::SetNextWindowPos(ImVec2(16, 16), ImGuiCond_Appearing);
    ImGui::SetNextWindowSize(ImVec2(560, 420), ImGuiCond_Appearing);
    // ImGui wants End after Begin even when Begin returns false, as for a collapsed window.
    if (!ImGui::Begin("Developer console", &console.open, ImGuiWindowFlags_NoSavedSettings)) {
        ImGui::End();
        return;
    }
    ImGui::InputText("Object", &console.path);
    const auto description = DeveloperConsole::Describe(console.path);
    if (console.path.empty()) ImGui::TextDisabled("Type a path from a root object, such as Canvas/Title");
    else if (description.empty()) ImGui::TextColored(ImVec4(1, 0.5f, 0.4f, 1), "No object at this path");
    if (!description.empty() && ImGui::BeginChild("components", ImVec2(0, 150), true)) {
        for (const std::string& line : description) {
            const size_t colon = line.find(':');
            const std::string type = line.substr(0, colon);
            ImGui::TextUnformatted(type.c_str());
            const float right = ImGui::GetWindowPos().x + ImGui::GetWindowContentRegionMax().x;
            const ImGuiStyle& style = ImGui::GetStyle();
            // For "Grid: Clear, Fill" the colon is at 4, so names start at 6. The comma at 11 ends
            // "Clear", and "Fill" starts at 13. A type with no operations gives "Grid:", which is
            // too short for the loop to start.
            size_t at = colon + 2;
            while (at < line.size()) {
                size_t comma = line.find(", ", at);
                const std::string name = line.substr(at, comma == std::string::npos ? std::string::npos : comma - at);
                // Operations flow on after the type name and wrap at the panel's edge.
                const float width = ImGui::CalcTextSize(name.c_str()).x + style.FramePadding.x * 2;
                if (ImGui::GetItemRectMax().x + style.ItemSpacing.x + width < right) ImGui::SameLine();
                // The part after "##" is not displayed but keeps the ids apart when two types
                // offer the same operation.
                if (ImGui::SmallButton((name + "##" + type).c_str())) console.operation = type + "." + name;
                if (comma == std::string::npos) break;
                at = comma + 2;
            }
        }
    }
    // EndChild must match each BeginChild whatever that returned. The call above is skipped for an
    // empty description, hence the same condition here.
    if (!description.empty()) ImGui::EndChild();
    if (!description.empty() && ImGui::CollapsingHeader("Fields")) {
        if (ImGui::BeginChild("fields", ImVec2(0, 150), true)) {
            for (const auto& line : DeveloperConsole::Fields(console.path)) {
                const std::string name = line.component + "." + line.field;
                // A computed field is shown greyed and cannot be picked for editing.
                if (line.readOnly) {
                    ImGui::TextDisabled("%s = %s (read-only)", name.c_str(), line.value.c_str());
                } else if (ImGui::Selectable((name + " = " + line.value).c_str())) {
                    console.field = name;
                    // The value is already JSON, the form SetField parses, so it can be edited and
                    // sent back as it stands.
                    console.fieldValue = line.value;
                }
            }
        }
        ImGui::EndChild();
        bool set = ImGui::InputText("Field", &console.field, ImGuiInputTextFlags_EnterReturnsTrue);
        // The widget call stands before `|| set` because short-circuiting would otherwise leave
        // the widget undrawn in the frame where the flag is already true. The operation row below
        // follows the same rule.
        set = ImGui::InputText("Value", &console.fieldValue, ImGuiInputTextFlags_EnterReturnsTrue) || set;
        set = ImGui::Button("Set") || set;
        if (set && !console.field.empty()) console.SubmitField();
    }
    bool run = ImGui::InputText("Operation", &console.operation, ImGuiInputTextFlags_EnterReturnsTrue);
    run = ImGui::InputText("Argument", &console.argument, ImGuiInputTextFlags_EnterReturnsTrue) || run;
    run = ImGui::Button("Run") || run;
    if (run && !console.operation.empty()) console.Submit();
    ImGui::SameLine();
    if (ImGui::Button("Clear")) console.ClearHistory();
    ImGui::Separator();
    if (ImGui::BeginChild("results")) {
        const auto& history = console.History();
        for (auto it = history.rbegin(); it != history.rend(); ++it) {
            ImGui::TextColored(it->ok ? ImVec4(0.5f, 1, 0.5f, 1) : ImVec4(1, 0.5f, 0.4f, 1), "%s", it->command.c_str());
            for (const std::string& line : it->lines) ImGui::TextWrapped("  %s", line.c_str());
        }
    }
    ImGui::EndChild();
    ImGui::End();
}

}  // namespace engine

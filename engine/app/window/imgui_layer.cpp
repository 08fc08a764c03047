#include "engine/app/window/imgui_layer.h"

#include <backends/imgui_impl_opengl3.h>
#include <backends/imgui_impl_sdl.h>
#include <imgui.h>

#include "engine/core/log.h"

namespace engine {

ImGuiLayer::~ImGuiLayer() { Shutdown(); }

bool ImGuiLayer::Init(SDL_Window* window, SDL_GLContext context, const std::string& fontFile) {
    IMGUI_CHECKVERSION();
    ImGui::CreateContext();
    ImGuiIO& io = ImGui::GetIO();
    // The game keeps no layout file in whatever folder it was started from.
    io.IniFilename = nullptr;
    io.LogFilename = nullptr;
    if (!fontFile.empty()) io.Fonts->AddFontFromFileTTF(fontFile.c_str(), 16.0f);
    ImGui::StyleColorsDark();
    if (!ImGui_ImplSDL2_InitForOpenGL(window, context) || !ImGui_ImplOpenGL3_Init("#version 330")) {
        Log::Error("Developer windows (Dear ImGui) could not start");
        ImGui::DestroyContext();
        return false;
    }
    initialised_ = true;
    Gui::SetBackend(this);
    return true;
}

void ImGuiLayer::Shutdown() {
    if (!initialised_) return;
    Gui::SetBackend(nullptr);
    if (inFrame_) ImGui::EndFrame();
    ImGui_ImplOpenGL3_Shutdown();
    ImGui_ImplSDL2_Shutdown();
    ImGui::DestroyContext();
    initialised_ = inFrame_ = false;
}

void ImGuiLayer::ProcessEvent(const SDL_Event& event) {
    if (initialised_) ImGui_ImplSDL2_ProcessEvent(&event);
}

void ImGuiLayer::NewFrame() {
    if (!initialised_ || inFrame_) return;
    ImGui_ImplOpenGL3_NewFrame();
    ImGui_ImplSDL2_NewFrame();
    ImGui::NewFrame();
    inFrame_ = true;
    controls_ = 0;
    windowDepth_ = 0;
}

void ImGuiLayer::Render() {
    if (!inFrame_) return;
    ImGui::Render();
    ImGui_ImplOpenGL3_RenderDrawData(ImGui::GetDrawData());
    inFrame_ = false;
}

bool ImGuiLayer::WantsPointer() const { return initialised_ && ImGui::GetIO().WantCaptureMouse; }
bool ImGuiLayer::WantsKeys() const { return initialised_ && ImGui::GetIO().WantTextInput; }

template <typename Draw>
auto ImGuiLayer::Control(Rect rect, Draw draw) {
    float scale = ImGui::GetIO().DisplayFramebufferScale.x > 0 ? ImGui::GetIO().DisplayFramebufferScale.x : 1.0f;
    ImVec2 position(rect.x / scale, rect.y / scale), size(rect.width / scale, rect.height / scale);
    ImGui::PushID(++controls_);
    if (windowDepth_ > 0) {
        ImGui::SetCursorPos(position);
        ImGui::PushItemWidth(size.x);
        auto result = draw(size);
        ImGui::PopItemWidth();
        ImGui::PopID();
        return result;
    }
    ImGui::SetNextWindowPos(position);
    ImGui::SetNextWindowSize(size);
    ImGui::PushStyleVar(ImGuiStyleVar_WindowPadding, ImVec2(0, 0));
    ImGui::PushStyleVar(ImGuiStyleVar_WindowMinSize, ImVec2(1, 1));
    ImGui::Begin("##control", nullptr,
                 ImGuiWindowFlags_NoDecoration | ImGuiWindowFlags_NoBackground | ImGuiWindowFlags_NoSavedSettings |
                     ImGuiWindowFlags_NoFocusOnAppearing | ImGuiWindowFlags_NoNav | ImGuiWindowFlags_NoMove);
    ImGui::PushItemWidth(size.x);
    auto result = draw(size);
    ImGui::PopItemWidth();
    ImGui::End();
    ImGui::PopStyleVar(2);
    ImGui::PopID();
    return result;
}

void ImGuiLayer::Label(Rect rect, const std::string& text) {
    if (!inFrame_) return;
    Control(rect, [&](ImVec2) {
        ImGui::TextUnformatted(text.c_str());
        return 0;
    });
}

bool ImGuiLayer::Button(Rect rect, const std::string& text) {
    if (!inFrame_) return false;
    return Control(rect, [&](ImVec2 size) { return ImGui::Button(text.c_str(), size); });
}

bool ImGuiLayer::RepeatButton(Rect rect, const std::string& text) {
    if (!inFrame_) return false;
    return Control(rect, [&](ImVec2 size) {
        ImGui::Button(text.c_str(), size);
        return ImGui::IsItemActive();
    });
}

bool ImGuiLayer::Toggle(Rect rect, bool value, const std::string& text) {
    if (!inFrame_) return value;
    return Control(rect, [&](ImVec2) {
        bool state = value;
        ImGui::Checkbox(text.c_str(), &state);
        return state;
    });
}

float ImGuiLayer::HorizontalSlider(Rect rect, float value, float min, float max) {
    if (!inFrame_) return value;
    return Control(rect, [&](ImVec2) {
        float state = value;
        ImGui::SliderFloat("##slider", &state, min, max);
        return state;
    });
}

Rect ImGuiLayer::Window(int id, Rect rect, const std::function<void(int)>& contents, const std::string& title) {
    if (!inFrame_) {
        if (contents) contents(id);
        return rect;
    }
    float scale = ImGui::GetIO().DisplayFramebufferScale.x > 0 ? ImGui::GetIO().DisplayFramebufferScale.x : 1.0f;
    ImGui::SetNextWindowPos(ImVec2(rect.x / scale, rect.y / scale), ImGuiCond_Appearing);
    ImGui::SetNextWindowSize(ImVec2(rect.width / scale, rect.height / scale), ImGuiCond_Appearing);
    std::string label = title + "##window" + std::to_string(id);
    ImGui::Begin(label.c_str(), nullptr, ImGuiWindowFlags_NoSavedSettings | ImGuiWindowFlags_NoCollapse);
    ++windowDepth_;
    if (contents) contents(id);
    --windowDepth_;
    ImVec2 position = ImGui::GetWindowPos(), size = ImGui::GetWindowSize();
    ImGui::End();
    return Rect(position.x * scale, position.y * scale, size.x * scale, size.y * scale);
}

}  // namespace engine

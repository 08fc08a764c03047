/*
 * Serves the Gui calls with Dear ImGui, starting it only when a control or window is first drawn.
 * Init just records the SDL handles and registers the layer. From then on each frame goes
 * NewFrame, drawing calls, Render; the first drawing call opens the ImGui frame through
 * BeginWindows, and later ones join it. Drawing calls outside that span, or after a failed start,
 * give back their neutral result. Rects arrive and leave in framebuffer pixels, while ImGui works
 * in units divided by the display scale.
 */
#include "engine/app/window/imgui_layer.h"

#include <backends/imgui_impl_opengl3.h>
#include <backends/imgui_impl_sdl.h>
#include <imgui.h>

#include "engine/core/log.h"

namespace engine {

ImGuiLayer::~ImGuiLayer() { Shutdown(); }

void ImGuiLayer::Init(SDL_Window* window, SDL_GLContext context, const std::string& fontFile) {
    window_ = window;
    context_ = context;
    fontFile_ = fontFile;
    failed_ = false;
    registered_ = true;
    Gui::SetBackend(this);
}

// A failure is remembered, so it is logged once and not retried at each control; only a new Init
// clears it.
bool ImGuiLayer::Start() {
    if (initialised_) return true;
    if (failed_ || !window_) return false;
    IMGUI_CHECKVERSION();
    ImGui::CreateContext();
    ImGuiIO& io = ImGui::GetIO();
    // The game keeps no layout file in whatever folder it was started from.
    io.IniFilename = nullptr;
    io.LogFilename = nullptr;
    if (!fontFile_.empty()) io.Fonts->AddFontFromFileTTF(fontFile_.c_str(), 16.0f);
    ImGui::StyleColorsDark();
    if (!ImGui_ImplSDL2_InitForOpenGL(window_, context_) || !ImGui_ImplOpenGL3_Init("#version 330")) {
        Log::Error("Developer windows (Dear ImGui) could not start");
        ImGui::DestroyContext();
        failed_ = true;
        return false;
    }
    initialised_ = true;
    return true;
}

void ImGuiLayer::Shutdown() {
    // Only a registered layer clears the backend, so a second call, such as the destructor's,
    // cannot remove one that was set in the meantime.
    if (registered_) Gui::SetBackend(nullptr);
    registered_ = developerFrame_ = false;
    window_ = nullptr;
    context_ = nullptr;
    if (!initialised_) return;
    // A frame may be open if shutdown comes between NewFrame and Render; it is ended without
    // drawing.
    if (inFrame_) ImGui::EndFrame();
    // Both backends go before the context, since they still use it while shutting down.
    ImGui_ImplOpenGL3_Shutdown();
    ImGui_ImplSDL2_Shutdown();
    ImGui::DestroyContext();
    initialised_ = inFrame_ = false;
}

void ImGuiLayer::ProcessEvent(const SDL_Event& event) {
    // Events that arrive before the first start are dropped, as there is no context to take them.
    if (initialised_) ImGui_ImplSDL2_ProcessEvent(&event);
}

void ImGuiLayer::NewFrame() {
    developerFrame_ = window_ != nullptr;
    // Once started, ImGui runs every frame, so its windows keep their state and input.
    if (initialised_) BeginWindows();
}

// True means that an ImGui frame is open and controls may be drawn. It costs almost nothing after
// the first call in a frame.
bool ImGuiLayer::BeginWindows() {
    if (inFrame_) return true;
    if (!developerFrame_ || !Start()) return false;
    ImGui_ImplOpenGL3_NewFrame();
    ImGui_ImplSDL2_NewFrame();
    ImGui::NewFrame();
    inFrame_ = true;
    controls_ = 0;
    windowDepth_ = 0;
    return true;
}

void ImGuiLayer::Render() {
    developerFrame_ = false;
    if (!inFrame_) return;
    ImGui::Render();
    ImGui_ImplOpenGL3_RenderDrawData(ImGui::GetDrawData());
    inFrame_ = false;
}

// `initialised_` is tested first because GetIO needs a context.
bool ImGuiLayer::WantsPointer() const { return initialised_ && ImGui::GetIO().WantCaptureMouse; }
bool ImGuiLayer::WantsKeys() const { return initialised_ && ImGui::GetIO().WantTextInput; }

template <typename Draw>
auto ImGuiLayer::Control(Rect rect, Draw draw) {
    // A scale of zero or less is treated as 1, which keeps the divisions sound. At scale 2, a rect
    // at x 200 is placed at 100.
    float scale = ImGui::GetIO().DisplayFramebufferScale.x > 0 ? ImGui::GetIO().DisplayFramebufferScale.x : 1.0f;
    ImVec2 position(rect.x / scale, rect.y / scale), size(rect.width / scale, rect.height / scale);
    // The id is the control's place in the frame's drawing order. Leaving out an earlier control
    // shifts the ids of those after it, so ImGui may take them for different controls.
    ImGui::PushID(++controls_);
    // Inside a Window callback the position is relative to that window, and the control goes
    // straight into it.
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
    // ImGui's default padding would push the control off the rect's corner, and its default
    // minimum size would enlarge a small rect. Both pushes are undone by the PopStyleVar(2) below.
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
    if (!BeginWindows()) return;
    Control(rect, [&](ImVec2) {
        ImGui::TextUnformatted(text.c_str());
        // Control stores and returns what the callback gives, so even a label has to return
        // something.
        return 0;
    });
}

bool ImGuiLayer::Button(Rect rect, const std::string& text) {
    if (!BeginWindows()) return false;
    return Control(rect, [&](ImVec2 size) { return ImGui::Button(text.c_str(), size); });
}

bool ImGuiLayer::RepeatButton(Rect rect, const std::string& text) {
    if (!BeginWindows()) return false;
    return Control(rect, [&](ImVec2 size) {
        ImGui::Button(text.c_str(), size);
        // Active on each frame the button is held down, whereas ImGui::Button itself reports a
        // click once, on release.
        return ImGui::IsItemActive();
    });
}

bool ImGuiLayer::Toggle(Rect rect, bool value, const std::string& text) {
    // Returning the value passed in means "unchanged" to the caller; the slider does the same.
    if (!BeginWindows()) return value;
    return Control(rect, [&](ImVec2) {
        bool state = value;
        ImGui::Checkbox(text.c_str(), &state);
        return state;
    });
}

float ImGuiLayer::HorizontalSlider(Rect rect, float value, float min, float max) {
    if (!BeginWindows()) return value;
    return Control(rect, [&](ImVec2) {
        float state = value;
        ImGui::SliderFloat("##slider", &state, min, max);
        return state;
    });
}

Rect ImGuiLayer::Window(int id, Rect rect, const std::function<void(int)>& contents, const std::string& title) {
    if (!BeginWindows()) {
        // The contents run even without ImGui, so the callback's other effects still happen; layer
        // controls drawn in it give their neutral results.
        if (contents) contents(id);
        return rect;
    }
    float scale = ImGui::GetIO().DisplayFramebufferScale.x > 0 ? ImGui::GetIO().DisplayFramebufferScale.x : 1.0f;
    // The rect counts only when the window appears. After that the user may move or resize it, and
    // the returned rect tells the caller where it is now.
    ImGui::SetNextWindowPos(ImVec2(rect.x / scale, rect.y / scale), ImGuiCond_Appearing);
    ImGui::SetNextWindowSize(ImVec2(rect.width / scale, rect.height / scale), ImGuiCond_Appearing);
    // The title shows and the rest is hidden, but ImGui hashes the whole label, so a changed title
    // makes it a new window.
    std::string label = title + "##window" + std::to_string(id);
    ImGui::Begin(label.c_str(), nullptr, ImGuiWindowFlags_NoSavedSettings | ImGuiWindowFlags_NoCollapse);
    // Tells Control to place the callback's controls inside this window; a counter lets calls
    // nest.
    ++windowDepth_;
    if (contents) contents(id);
    --windowDepth_;
    ImVec2 position = ImGui::GetWindowPos(), size = ImGui::GetWindowSize();
    ImGui::End();
    return Rect(position.x * scale, position.y * scale, size.x * scale, size.y * scale);
}

}  // namespace engine

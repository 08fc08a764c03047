/*
 * Measures the live scene at the moment of the call, so results hold for the current frame only.
 * World objects are projected through a camera, while HUD graphics already have screen rectangles.
 * Covered builds on HudGraphics and its idea of what is visible; Overlap compares any two
 * rectangles. UnlabelledButtons uses the two private helpers to pick overlay buttons and name
 * them.
 */
#include "tests/support/hud_geometry.h"

#include <algorithm>

#include "engine/core/transform.h"
#include "engine/render/camera.h"
#include "engine/render/mesh_renderer.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/graphic.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/screen.h"
#include "engine/ui/text.h"

namespace testing_support {

using engine::Rect;
using engine::Vector3;

namespace {

// The graphic is looked for on the component's own object, so a button whose only graphics sit on
// children does not count as on the overlay.
bool OnOverlay(engine::Component* component) {
    auto* graphic = component->gameObject->GetComponent<engine::Graphic>();
    engine::Canvas* canvas = graphic ? graphic->GetCanvas() : nullptr;
    return canvas && canvas->renderMode == engine::RenderMode::ScreenSpaceOverlay;
}

// Built from the object upwards, root first, such as "Hud/Panel/Pause".
std::string PathOf(engine::Transform* at) {
    std::string path = at->gameObject->Name();
    for (engine::Transform* up = at->Parent(); up; up = up->Parent()) path = up->gameObject->Name() + "/" + path;
    return path;
}

}  // namespace

Rect OnScreen(engine::GameObject* object) {
    // The main camera, or the one drawing instead of it (the plane's chase camera).
    engine::Camera* camera = engine::Camera::Main();
    // Runs through the list but takes only the first active, enabled camera, and none when a main
    // camera exists.
    for (auto* other : engine::FindObjectsOfType<engine::Camera>())
        if (!camera && other->gameObject->ActiveInHierarchy() && other->Enabled()) camera = other;
    if (!camera) return {};
    float xMin = 1e9f, yMin = 1e9f, xMax = -1e9f, yMax = -1e9f;
    for (auto* renderer : object->GetComponentsInChildren<engine::MeshRenderer>()) {
        engine::Bounds b = renderer->WorldBounds();
        for (int corner = 0; corner < 8; ++corner) {
            // The three bits of `corner` pick maximum or minimum per axis: 5, binary 101, takes
            // the largest x, the smallest y and the largest z. As it is the bounding box that is
            // projected, the result can be larger than the drawn shape.
            Vector3 p{corner & 1 ? b.Max().x : b.Min().x, corner & 2 ? b.Max().y : b.Min().y,
                      corner & 4 ? b.Max().z : b.Min().z};
            Vector3 s = camera->WorldToScreenPoint(p);
            // Points level with or behind the camera have no meaningful screen position and would
            // stretch the rectangle.
            if (s.z <= 0) continue;
            xMin = std::min(xMin, s.x), xMax = std::max(xMax, s.x);
            yMin = std::min(yMin, s.y), yMax = std::max(yMax, s.y);
        }
    }
    float w = static_cast<float>(engine::Screen::width), h = static_cast<float>(engine::Screen::height);
    return Rect::MinMax(std::max(xMin, 0.0f), std::max(yMin, 0.0f), std::min(xMax, w), std::min(yMax, h));
}

std::vector<std::pair<std::string, Rect>> HudGraphics() {
    std::vector<std::pair<std::string, Rect>> rects;
    for (auto* graphic : engine::FindObjectsOfType<engine::Graphic>()) {
        if (!graphic->gameObject->ActiveInHierarchy() || !graphic->Enabled()) continue;
        engine::Canvas* canvas = graphic->GetCanvas();
        if (!canvas || canvas->renderMode != engine::RenderMode::ScreenSpaceOverlay) continue;
        // Nearly transparent graphics count as invisible, so a faded-out panel covers nothing.
        if (graphic->FinalColor().a < 0.05f) continue;
        auto* rect = dynamic_cast<engine::RectTransform*>(graphic->transform);
        if (!rect) continue;
        Rect r = rect->ScreenRect();
        if (r.width < 1 || r.height < 1) continue;
        rects.emplace_back(graphic->gameObject->Name(), r);
    }
    return rects;
}

// Tests the centres of a 24 by 24 grid, 576 points; in an area 240 pixels wide the first column
// lies 5 pixels in. A point counts once however many graphics lie over it, so the share stays
// within 0 to 1. `culprits` is not cleared, so it can gather names over several calls.
float Covered(const Rect& area, std::string& culprits) {
    auto graphics = HudGraphics();
    int covered = 0, samples = 0;
    for (int i = 0; i < 24; ++i)
        for (int j = 0; j < 24; ++j) {
            engine::Vector2 p{area.x + area.width * (i + 0.5f) / 24, area.y + area.height * (j + 0.5f) / 24};
            ++samples;
            for (auto& [name, r] : graphics)
                if (r.Contains(p)) {
                    ++covered;
                    if (culprits.find(name) == std::string::npos) culprits += name + " ";
                    break;
                }
        }
    return static_cast<float>(covered) / static_cast<float>(samples);
}

// Rectangles that only touch do not overlap: x from 0 to 10 beside x from 10 to 20 gives false.
bool Overlap(const Rect& a, const Rect& b) {
    return a.x < b.x + b.width && b.x < a.x + a.width && a.y < b.y + b.height && b.y < a.y + a.height;
}

// One non-empty text on the button or below it is enough to count as a label.
std::vector<std::string> UnlabelledButtons() {
    std::vector<std::string> found;
    for (auto* button : engine::FindObjectsOfType<engine::Button>()) {
        if (!button->gameObject->ActiveInHierarchy() || !OnOverlay(button)) continue;
        bool labelled = false;
        for (auto* text : button->gameObject->GetComponentsInChildren<engine::Text>())
            labelled = labelled || !text->GetText().empty();
        if (!labelled) found.push_back(PathOf(button->transform));
    }
    return found;
}

}  // namespace testing_support

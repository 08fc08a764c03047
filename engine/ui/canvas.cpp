/*
 * Keeps the list of existing canvases and answers where a canvas stands among nested ones. Root,
 * sorting canvas, scale and size all come from walking up through CanvasAbove, which looks in a
 * parent cache. Constructor and destructor invalidate that cache, as either changes what objects
 * below find above them.
 */
#include "engine/ui/canvas.h"

#include <algorithm>

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/reflection.h"
#include "engine/ui/canvas_scaler.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/screen.h"
#include "engine/ui/ui_system.h"

namespace engine {

ENGINE_REGISTER(Canvas)

void Canvas::Reflect(TypeBuilder<Canvas>& t) {
    t.Field("renderMode", &Canvas::renderMode)
        .Field("sortingOrder", &Canvas::sortingOrder)
        .Field("overrideSorting", &Canvas::overrideSorting);
}

namespace {

// A function-local static is built on first use, so it is ready for whichever canvas registers
// first.
std::vector<Canvas*>& Existing() {
    static std::vector<Canvas*> canvases;
    return canvases;
}

}  // namespace

const std::vector<Canvas*>& Canvas::All() { return Existing(); }

Canvas::Canvas() {
    UIParentCache::Invalidate();
    Existing().push_back(this);
}

Canvas::~Canvas() {
    UIParentCache::Invalidate();
    std::erase(Existing(), this);
}

Canvas* Canvas::CanvasAbove() { return transform ? parents_.CanvasAbove(transform) : nullptr; }

void Canvas::Awake() {
    RectTransform::Ensure(gameObject);
    UISystem::Current();
    if (renderMode != RenderMode::ScreenSpaceOverlay && IsRootCanvas())
        Log::Info("Canvas: camera and world render modes are drawn as screen overlays", this);
}

// The cast is needed because the lookup goes through the non-const CanvasAbove.
bool Canvas::IsRootCanvas() const { return const_cast<Canvas*>(this)->CanvasAbove() == nullptr; }

Canvas* Canvas::RootCanvas() {
    Canvas* root = this;
    while (Canvas* above = root->CanvasAbove()) root = above;
    return root;
}

Canvas* Canvas::SortingCanvas() {
    Canvas* canvas = this;
    // Climbs until a canvas overrides sorting or has none above it.
    while (!canvas->overrideSorting) {
        Canvas* above = canvas->CanvasAbove();
        if (!above) break;
        canvas = above;
    }
    return canvas;
}

float Canvas::ScaleFactor() {
    Canvas* root = RootCanvas();
    // Only the root's scaler counts; a missing or disabled one means 1.
    auto* scaler = root->gameObject->GetComponent<CanvasScaler>();
    return scaler && scaler->Enabled() ? scaler->ScaleFactor() : 1.0f;
}

Vector2 Canvas::CanvasSize() {
    float scale = ScaleFactor();
    // A 1920x1080 screen at scale 1.5 gives 1280x720 units.
    return {static_cast<float>(Screen::width) / scale, static_cast<float>(Screen::height) / scale};
}

RectTransform* Canvas::GetRectTransform() const { return ComponentCast<RectTransform>(transform); }

}  // namespace engine

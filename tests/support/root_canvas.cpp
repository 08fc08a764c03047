/*
 * Builds a tagged object with a rect transform, a canvas and a scaler, so that a test can lay out
 * its interface against a fixed reference size. The plain pointer returned carries no ownership.
 */
#include "tests/support/root_canvas.h"

#include "engine/ui/canvas.h"
#include "engine/ui/canvas_scaler.h"
#include "engine/ui/rect_transform.h"

namespace testing_support {

engine::GameObject* MakeRootCanvas(const std::string& name, const std::string& tag) {
    engine::GameObject* object = engine::GameObject::Create(name);
    object->SetTag(tag);
    engine::RectTransform::Ensure(object);
    object->AddComponent<engine::Canvas>();
    auto* scaler = object->AddComponent<engine::CanvasScaler>();
    scaler->uiScaleMode = engine::CanvasScaler::ScaleMode::ScaleWithScreenSize;
    scaler->referenceResolution = {1280, 720};
    return object;
}

}  // namespace testing_support

/*
 * Update first turns the model by the pointer's motion since the last frame, then moves this
 * object along the line to the model. lastPointer_ links the frames, so it is stored even when
 * nothing is dragged.
 */
#include "tools/demos/model_orbit_view.h"

#include <algorithm>

#include "engine/core/reflection.h"
#include "engine/input/input.h"

ENGINE_REGISTER(ModelOrbitView)
void ModelOrbitView::Reflect(engine::TypeBuilder<ModelOrbitView>& t) {
    t.Field("model", &ModelOrbitView::model)
        .Field("degreesPerPixel", &ModelOrbitView::degreesPerPixel)
        .Field("zoomStep", &ModelOrbitView::zoomStep)
        .Field("nearest", &ModelOrbitView::nearest)
        .Field("farthest", &ModelOrbitView::farthest);
}

void ModelOrbitView::Update() {
    const engine::Vector2 pointer = engine::Input::MousePosition();
    // The press frame is skipped because its motion happened before the button was down.
    if (model && engine::Input::GetMouseButton(0) && !engine::Input::GetMouseButtonDown(0)) {
        const engine::Vector2 moved = pointer - lastPointer_;
        // World axes keep the drag directions the same however the model is already turned.
        model->Rotate(engine::Vector3{0, 1, 0}, -moved.x * degreesPerPixel, engine::Space::World);
        model->Rotate(engine::Vector3{1, 0, 0}, moved.y * degreesPerPixel, engine::Space::World);
    }
    lastPointer_ = pointer;
    const float scroll = engine::Input::MouseScrollDelta().y;
    if (model && scroll != 0) {
        const engine::Vector3 toCamera = transform->Position() - model->Position();
        // From distance 3, a scroll of 2 asks for 2 and gets 2.5. std::clamp requires nearest not
        // to exceed farthest.
        const float distance = std::clamp(toCamera.Magnitude() - scroll * zoomStep, nearest, farthest);
        transform->SetPosition(model->Position() + toCamera.Normalized() * distance);
    }
}

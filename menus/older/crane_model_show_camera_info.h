#pragma once
#include "engine/core/behaviour.h"
#include "engine/core/ref.h"
#include "engine/math/vector.h"
#include "engine/render/camera.h"
#include "engine/render/render_texture.h"
#include "engine/ui/raw_image.h"

// A view of the cargo preview: when its object is enabled, the preview camera (the scene's camera
// that draws into a texture) glides to this view's local position.
class CraneModelShowCameraInfo : public engine::Behaviour {
    ENGINE_COMPONENT(CraneModelShowCameraInfo, engine::Behaviour)
public:
    static constexpr float kMoveSeconds = 0.5f;

    engine::Vector3 targetPosition;
    engine::Ref<engine::Camera> camera;
    // The interface image that shows the camera's picture; given the camera's texture at start.
    engine::Ref<engine::RawImage> preview;

    // Keeps the camera's local position as this view's, to capture a view while editing.
    void ReadTargetCamera();

    void Start() override;
    void OnEnable() override;

private:
    void FindCamera();
};

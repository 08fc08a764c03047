#pragma once
#include <vector>

#include "engine/core/behaviour.h"
#include "engine/core/ref.h"
#include "engine/math/color.h"
#include "engine/math/matrix4x4.h"
#include "engine/math/rect.h"
#include "engine/render/ray.h"

namespace engine {

class RenderTexture;

enum class CameraClearFlags { Skybox = 1, SolidColor = 2, Depth = 3, Nothing = 4 };

// A view of the scene. Every enabled camera draws each frame in ascending `depth`, into its
// `targetTexture` or its `rect` of the screen (normalised, from the bottom left). It draws the
// renderers whose layer is in `cullingMask` and that lie within the cull distance of their layer.
//
// Points: screen points are pixels from the bottom left with z the distance in front of the
// camera; viewport points are 0..1 over the camera's rect. The camera looks along its +z.
class Camera : public Behaviour {
    ENGINE_COMPONENT(Camera, Behaviour)
public:
    float fieldOfView = 60;  // vertical, degrees
    bool orthographic = false;
    float orthographicSize = 5;  // half the view's height, in world units
    float nearClipPlane = 0.3f;
    float farClipPlane = 1000;
    Rect rect{0, 0, 1, 1};
    float depth = 0;
    CameraClearFlags clearFlags = CameraClearFlags::Skybox;
    Color backgroundColor{0.192f, 0.302f, 0.475f, 1};
    int cullingMask = -1;
    // One distance per layer (32); 0, or a missing entry, leaves that layer at farClipPlane.
    std::vector<float> layerCullDistances;
    Ref<RenderTexture> targetTexture;

    // The first enabled camera tagged "MainCamera"; none when there is none.
    static Camera* Main();
    // The enabled cameras of the world, in drawing order (depth, then the order they were enabled).
    static std::vector<Camera*> AllCameras();

    // The part of the screen (or of the target texture) this camera draws, in pixels.
    Rect PixelRect() const;
    int PixelWidth() const { return static_cast<int>(PixelRect().width); }
    int PixelHeight() const { return static_cast<int>(PixelRect().height); }
    float Aspect() const;

    // OpenGL clip space from the camera's own space (a view with -z forward, as GL has it).
    Matrix4x4 ProjectionMatrix() const;
    // World to the camera's GL eye space.
    Matrix4x4 WorldToCameraMatrix() const;

    Vector3 WorldToScreenPoint(Vector3 position) const;
    Vector3 WorldToViewportPoint(Vector3 position) const;
    Vector3 ScreenToWorldPoint(Vector3 position) const;
    Vector3 ViewportToWorldPoint(Vector3 position) const;
    Vector3 ScreenToViewportPoint(Vector3 position) const;
    Vector3 ViewportToScreenPoint(Vector3 position) const;
    Ray ScreenPointToRay(Vector3 position) const;
    Ray ViewportPointToRay(Vector3 position) const;

    // How far this camera draws objects of `layer`.
    float CullDistance(int layer) const;
    // Draws this camera now, into its target (outside the frame's own drawing). Headless it does
    // nothing.
    void Render();

    void OnEnable() override;
    void OnDisable() override;

private:
    size_t registrySlot_ = static_cast<size_t>(-1);  // its place in the render registry
};

}  // namespace engine

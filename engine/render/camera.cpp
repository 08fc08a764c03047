/*
 * Turns a camera's settings into matrices and into conversions between world, viewport and screen
 * points. Viewport space, 0 to 1 across the camera's rectangle, is the middle step: screen
 * conversions go through it in both directions, with z carrying the distance ahead of the camera.
 * PixelRect underlies the aspect ratio and the pixel conversions, and is worked out anew on each
 * call, so results follow the current target size. Enabling and disabling keep the camera in the
 * registry that Main and AllCameras read.
 */
#include "engine/render/camera.h"

#include <algorithm>
#include <cmath>

#include "engine/core/game_object.h"
#include "engine/core/reflection.h"
#include "engine/core/transform.h"
#include "engine/math/mathf.h"
#include "engine/render/render_device.h"
#include "engine/render/render_registry.h"
#include "engine/render/render_texture.h"
#include "engine/ui/screen.h"

namespace engine {

ENGINE_REGISTER(Camera)

void Camera::Reflect(TypeBuilder<Camera>& t) {
    t.Field("fieldOfView", &Camera::fieldOfView)
        .Field("orthographic", &Camera::orthographic)
        .Field("orthographicSize", &Camera::orthographicSize)
        .Field("nearClipPlane", &Camera::nearClipPlane)
        .Field("farClipPlane", &Camera::farClipPlane)
        .Field("rect", &Camera::rect)
        .Field("depth", &Camera::depth)
        .Field("clearFlags", &Camera::clearFlags)
        .Field("backgroundColor", &Camera::backgroundColor)
        .Field("cullingMask", &Camera::cullingMask)
        .Field("layerCullDistances", &Camera::layerCullDistances)
        .Field("targetTexture", &Camera::targetTexture)
        .Method("Render", &Camera::Render);
}

Camera* Camera::Main() {
    // The first tagged camera in registry order wins; depth plays no part.
    for (auto& camera : RenderRegistry::Current().cameras)
        if (camera && camera->CompareTag("MainCamera")) return camera.Get();
    return nullptr;
}

std::vector<Camera*> Camera::AllCameras() {
    std::vector<Camera*> cameras;
    for (auto& camera : RenderRegistry::Current().cameras)
        if (camera) cameras.push_back(camera.Get());
    // Stable, so cameras of equal depth keep their registry order.
    std::stable_sort(cameras.begin(), cameras.end(), [](Camera* a, Camera* b) { return a->depth < b->depth; });
    return cameras;
}

void Camera::OnEnable() { RenderRegistry::Current().cameras.Add(this, registrySlot_); }
void Camera::OnDisable() { RenderRegistry::Current().cameras.Remove(this, registrySlot_); }

Rect Camera::PixelRect() const {
    float width = static_cast<float>(Screen::width), height = static_cast<float>(Screen::height);
    if (RenderTexture* target = targetTexture.Get()) {
        width = static_cast<float>(target->Width());
        height = static_cast<float>(target->Height());
    }
    // The viewport is kept on the target, as a rect partly outside it only draws its inside.
    float xMin = Mathf::Clamp01(rect.x), yMin = Mathf::Clamp01(rect.y);
    // The far edge is clamped, not the width: x = -0.25 with width 0.5 on an 800 pixel target
    // covers 0 to 200.
    float xMax = Mathf::Clamp01(rect.x + rect.width), yMax = Mathf::Clamp01(rect.y + rect.height);
    return Rect::MinMax(xMin * width, yMin * height, xMax * width, yMax * height);
}

float Camera::Aspect() const {
    Rect pixels = PixelRect();
    // An empty viewport gives 1 instead of dividing by zero.
    return pixels.height > 0 ? pixels.width / pixels.height : 1.0f;
}

Matrix4x4 Camera::ProjectionMatrix() const {
    float aspect = Aspect();
    // The size is half the height: size 5 at aspect 2 spans 20 by 10 units.
    if (orthographic)
        return Matrix4x4::Ortho(-orthographicSize * aspect, orthographicSize * aspect, -orthographicSize,
                                orthographicSize, nearClipPlane, farClipPlane);
    return Matrix4x4::Perspective(fieldOfView, aspect, nearClipPlane, farClipPlane);
}

Matrix4x4 Camera::WorldToCameraMatrix() const {
    return Matrix4x4::View(transform->Position(), transform->Rotation());
}

Vector3 Camera::WorldToViewportPoint(Vector3 position) const {
    Vector4 eye = WorldToCameraMatrix() * Vector4(position, 1);
    Vector4 clip = ProjectionMatrix() * eye;
    float w = clip.w != 0 ? clip.w : 1e-6f;
    // Eye space looks down -z, so the negated z is positive ahead and negative behind the camera.
    return {clip.x / w * 0.5f + 0.5f, clip.y / w * 0.5f + 0.5f, -eye.z};
}

Vector3 Camera::WorldToScreenPoint(Vector3 position) const {
    return ViewportToScreenPoint(WorldToViewportPoint(position));
}

Vector3 Camera::ViewportToWorldPoint(Vector3 position) const {
    // The point of the view plane at distance z in front of the camera, in GL eye space (-z ahead).
    float ndcX = position.x * 2 - 1, ndcY = position.y * 2 - 1;
    // A perspective view widens with distance: 60 degrees at z = 10 gives a half height of about
    // 5.77. An orthographic one stays the same at any z.
    float halfHeight = orthographic ? orthographicSize : position.z * std::tan(fieldOfView * 0.5f * Mathf::Deg2Rad);
    Vector3 eye{ndcX * halfHeight * Aspect(), ndcY * halfHeight, -position.z};
    return WorldToCameraMatrix().Inverse().MultiplyPoint3x4(eye);
}

Vector3 Camera::ScreenToWorldPoint(Vector3 position) const {
    return ViewportToWorldPoint(ScreenToViewportPoint(position));
}

Vector3 Camera::ScreenToViewportPoint(Vector3 position) const {
    Rect pixels = PixelRect();
    float w = pixels.width > 0 ? pixels.width : 1, h = pixels.height > 0 ? pixels.height : 1;
    // The viewport's offset comes off first: in one starting at pixel 400 and 400 wide, screen x
    // 600 becomes 0.5.
    return {(position.x - pixels.x) / w, (position.y - pixels.y) / h, position.z};
}

Vector3 Camera::ViewportToScreenPoint(Vector3 position) const {
    Rect pixels = PixelRect();
    return {pixels.x + position.x * pixels.width, pixels.y + position.y * pixels.height, position.z};
}

Ray Camera::ViewportPointToRay(Vector3 position) const {
    // Two depths under the same viewport point give the direction, which suits both projections:
    // perspective rays fan out, orthographic ones stay parallel. The ray starts on the near plane,
    // not at the camera.
    Vector3 nearPoint = ViewportToWorldPoint({position.x, position.y, nearClipPlane});
    Vector3 further = ViewportToWorldPoint({position.x, position.y, nearClipPlane + 1});
    return Ray(nearPoint, further - nearPoint);
}

Ray Camera::ScreenPointToRay(Vector3 position) const { return ViewportPointToRay(ScreenToViewportPoint(position)); }

float Camera::CullDistance(int layer) const {
    // A layer outside the table, or one whose entry is zero or negative, falls back to the far
    // plane.
    if (layer >= 0 && layer < static_cast<int>(layerCullDistances.size()) && layerCullDistances[layer] > 0)
        return layerCullDistances[layer];
    return farClipPlane;
}

void Camera::Render() {
    // Without a current device the call does nothing.
    if (RenderDevice* device = RenderDevice::Current()) device->RenderCamera(*this);
}

}  // namespace engine

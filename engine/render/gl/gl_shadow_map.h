#pragma once
#include <epoxy/gl.h>

#include <vector>

#include "engine/math/matrix4x4.h"
#include "engine/math/vector.h"
#include "engine/render/gl/gl_program.h"

namespace engine {

class Camera;
class Light;
struct GlMesh;

// The sun's shadows: one depth map seen from the directional light, over a square that covers the
// part of the camera's view out to the shadow distance. The square keeps its size and moves in
// whole texels, so shadow edges stay still while the camera moves. Receivers compare their depth
// in the light's view with the map (filtered over neighbouring texels by the hardware).
//
// Settings: "render.shadows" switches them, "render.shadowMapSize" is the map's side in texels and
// "render.shadowDistance" how far from the camera they reach.
class GlShadowMap {
public:
    struct Caster {
        const GlMesh* mesh;
        const Matrix4x4* model;
    };

    GlShadowMap() = default;
    ~GlShadowMap();
    GlShadowMap(const GlShadowMap&) = delete;
    GlShadowMap& operator=(const GlShadowMap&) = delete;

    bool Init();
    // Whether shadows are switched on in the settings.
    static bool Enabled();
    // Places the map for `sun` around what `camera` sees; the casters to draw are those whose
    // bounds the light's box takes in (see LightViewProjection).
    void Place(const Light& sun, const Camera& camera);
    // Draws the casters' depth into the map; the caller rebinds its framebuffer and viewport.
    void Render(const std::vector<Caster>& casters);

    // World to the light's clip space (for culling casters) and to map coordinates (0..1, depth
    // 0..1) for the receivers.
    const Matrix4x4& LightViewProjection() const { return lightViewProjection_; }
    Matrix4x4 WorldToMap() const;
    GLuint Texture() const { return texture_; }
    // World units per texel, for the receivers' offset along their normal.
    float TexelSize() const { return texelSize_; }

private:
    bool Allocate(int size);

    GlProgram depth_;
    GLuint texture_ = 0, framebuffer_ = 0;
    int size_ = 0;
    float texelSize_ = 0.05f;
    Matrix4x4 lightViewProjection_;
};

}  // namespace engine

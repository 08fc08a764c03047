#pragma once
#include <epoxy/gl.h>

#include <cstdint>
#include <unordered_map>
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
// sixteenths of its side (whole texels), so shadow edges stay still while the camera moves and the
// map stays valid for a while. Receivers compare their depth in the light's view with the map
// (filtered over neighbouring texels by the hardware).
//
// Drawing the map is much of a frame's cost on a software rasteriser, and most casters (buildings,
// trees, parked dressing) never move: casters that have kept their place for a while are drawn
// into a still map, redrawn only when that set, one of them or the square changes; the ones that
// move are drawn each frame over a copy of it.
//
// Settings: "render.shadows" switches them, "render.shadowMapSize" is the map's side in texels and
// "render.shadowDistance" how far from the camera they reach.
class GlShadowMap {
public:
    struct Caster {
        const void* id;  // the same for the same caster from frame to frame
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
    GLuint Texture() const { return movingDrawn_ ? moving_.texture : still_.texture; }
    // World units per texel, for the receivers' offset along their normal.
    float TexelSize() const { return texelSize_; }

    // Times the still map was drawn, for tests and figures.
    int StillMapDraws() const { return stillDraws_; }

private:
    struct Target {
        GLuint texture = 0, framebuffer = 0;
    };
    // A caster as drawn into the still map, or as last seen.
    struct Placed {
        const void* id;
        const GlMesh* mesh;
        std::uint64_t version;
        Matrix4x4 model;
        bool operator==(const Placed& other) const;
    };
    struct Watched {
        Placed last;
        int stillFrames;
        int seenFrame;
    };

    bool Allocate(int size);
    static bool AllocateTarget(Target& target, int size);
    static void Free(Target& target);
    void Begin(const Target& target, bool clear);
    void DrawCasters(const std::vector<const Caster*>& casters);
    // Sorts this frame's casters into those that kept their place long enough and the others.
    void SortByMovement(const std::vector<Caster>& casters);

    GlProgram depth_;
    Target still_, moving_;
    bool movingDrawn_ = false;
    int size_ = 0;
    float texelSize_ = 0.05f;
    Matrix4x4 lightViewProjection_;
    // What the still map holds: its casters and the square they were drawn for.
    std::vector<Placed> stillPlaced_;
    Matrix4x4 stillLightViewProjection_;
    bool stillValid_ = false;
    int stillDraws_ = 0;
    // This frame's casters, sorted, and how long each caster has been still.
    std::vector<const Caster*> stillCasters_, movingCasters_;
    std::vector<Placed> stillNow_;
    std::unordered_map<const void*, Watched> watched_;
    int frame_ = 0;
};

}  // namespace engine

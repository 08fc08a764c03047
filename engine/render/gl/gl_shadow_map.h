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
// On a software rasteriser the frame's drawing runs on other threads while the next frame is
// prepared, but a map drawn this frame could only be read once all drawing queued before it is
// done: the frame would wait. So each frame also draws the map for the next one, with the
// casters where they will be if they keep moving as they did, and the next frame reads that map
// when its casters and square turned out as foreseen (within half a texel). When they did not (a
// caster jumped, came, went or stopped; the sun or the square moved) the frame draws its own map
// and reads that. While the maps drawn ahead keep missing, the frames draw only their own and try
// one ahead every few frames. When nothing moves no map is drawn at all.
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
    GLuint Texture() const { return targets_[read_].texture; }
    // World units per texel, for the receivers' offset along their normal.
    float TexelSize() const { return texelSize_; }
    // Casters given to the last Render, the maps it drew (none when the map drawn ahead held and
    // nothing moves, two when it drew one for this frame and one ahead) and their triangles.
    int LastCasterCount() const { return static_cast<int>(now_.size()); }
    int LastMapCount() const { return lastMapCount_; }
    int LastTriangleCount() const { return lastTriangleCount_; }

private:
    struct Target {
        GLuint texture = 0, framebuffer = 0;
    };
    // A caster as drawn into a map.
    struct Placed {
        const void* id;
        const GlMesh* mesh;
        std::uint64_t version;
        Matrix4x4 model;
    };

    bool Allocate(int size);
    static bool AllocateTarget(Target& target, int size);
    static void Free(Target& target);
    void Draw(int target, const std::vector<Placed>& casters);
    // Whether `drawn` shows `now` to within half a texel: no corner of a caster is further off.
    bool Holds(const std::vector<Placed>& drawn, const std::vector<Placed>& now) const;
    // Where `now` will be next frame if it keeps moving as it did since last frame.
    Placed Foreseen(const Placed& now) const;

    GlProgram depth_;
    Target targets_[2];
    int size_ = 0;
    float texelSize_ = 0.05f;
    Matrix4x4 lightViewProjection_;
    // The map this frame reads, and the map drawn for the next frame with what it holds.
    int read_ = 0;
    int ahead_ = -1;
    std::vector<Placed> aheadPlaced_;
    Matrix4x4 aheadLightViewProjection_;
    // This frame's casters, where they will be, and where each was last frame.
    std::vector<Placed> now_, next_;
    struct Seen {
        Placed placed;
        int frame;
    };
    std::unordered_map<const void*, Seen> last_;
    int frame_ = 0;
    // Maps drawn ahead that did not hold, in a row.
    int missedAhead_ = 0;
    int lastMapCount_ = 0;
    int lastTriangleCount_ = 0;
};

}  // namespace engine

#pragma once
#include <epoxy/gl.h>

#include <vector>

#include "engine/math/color.h"
#include "engine/math/matrix4x4.h"
#include "engine/math/vector.h"
#include "engine/render/gl/gl_program.h"

namespace engine {

// The programs that shade the scene's surfaces, one per kind of draw: textured or not, receiving
// the sun's shadow, lit, fogged, reached by point lights. The software rasteriser runs every branch
// of a shader for every pixel, so each kind carries only the work it needs; a kind is built when
// first drawn. The values a frame's draws share (camera, lights, shadow map, fog) are given to a
// program the first time it is used in the frame. A big surface that point lights reach over only
// part of it can be drawn without them and then once more, adding only their light, over that part.
class GlSurfacePrograms {
public:
    static constexpr int kMaxLights = 8;
    // xyz: the direction towards a directional light (w 0) or a point light's position (w 1);
    // colour rgb: colour times intensity, a: the range.
    struct Light {
        Vector4 position;
        Vector4 color;
    };
    struct Frame {
        Matrix4x4 viewProjection;
        Vector3 eye;
        Color ambient;
        std::vector<Light> lights;  // at most kMaxLights; with shadows, light 0 is the sun casting them
        bool shadows = false;
        Matrix4x4 worldToShadowMap;
        float shadowNormalOffset = 0;
        bool fogged = false;
        Color fogColor;
        Vector3 fogParams;  // x: 1 linear (y start, z end), 0 exponential (y density)
    };
    // What a draw sets on the program it takes.
    struct Locations {
        GLint model = -1, normalMatrix = -1, color = -1, textureST = -1, flipV = -1, lightMask = -1;
    };
    struct Kind {
        bool textured, shadowed, lit, fogged, pointLit;
        // Only what the point lights add, for a pass added over a surface lit without them.
        bool pointLightOnly = false;
    };

    GlSurfacePrograms() = default;
    GlSurfacePrograms(const GlSurfacePrograms&) = delete;
    GlSurfacePrograms& operator=(const GlSurfacePrograms&) = delete;

    // Builds the plainest kind, so that a driver that cannot build these at all is known at once.
    bool Init();
    void BeginFrame(const Frame& frame);
    // Fog colour for the draws from now on (additive ones fade to black in fog).
    void SetFogColor(Color color);
    // Another program was put in use: the next Use puts its own back.
    void OtherProgramUsed() { current_ = -1; }
    // Puts the program of `kind` in use; none when it does not build (logged once).
    const Locations* Use(const Kind& kind);

private:
    static constexpr int kTextured = 1, kShadowed = 2, kLit = 4, kFogged = 8, kPointLit = 16, kPointLightOnly = 32,
                         kVariants = 64;
    struct Variant {
        GlProgram program;
        bool tried = false, built = false;
        int frameSet = -1, fogColorSet = -1;
        Locations locations;
        GLint viewProjection = -1, ambient = -1, eye = -1, directionalMask = -1, shadowMatrix = -1,
              shadowOffset = -1, shadowMap = -1, mainTexture = -1, fogColor = -1, fogParams = -1;
        GLint lightPosition[kMaxLights] = {}, lightColor[kMaxLights] = {};
    };
    static int Index(const Kind& kind);
    bool Build(int index);
    void GiveFrame(Variant& variant);

    Variant variants_[kVariants];
    Frame frame_;
    int directionalMask_ = 0;
    int frameNumber_ = 0, fogColorNumber_ = 0;
    int current_ = -1;
};

}  // namespace engine

#pragma once
#include <epoxy/gl.h>

#include "engine/render/gl/gl_program.h"
#include "engine/render/sky_dome.h"

namespace engine {

struct Matrix4x4;

// The built-in sky, drawn behind what the bound framebuffer already holds: only where the depth is
// still at the far plane, without writing depth. Seen through a perspective lens it is a dome of
// rings around the eye whose colours are worked out once for the current sky material and fog, so
// a pixel only interpolates its colour; the sun's disc and glow are added over the dome's
// triangles they reach. Through a parallel lens every pixel looks the same way and the whole view
// gets one colour.
class GlSky {
public:
    GlSky() = default;
    ~GlSky();
    GlSky(const GlSky&) = delete;
    GlSky& operator=(const GlSky&) = delete;

    bool Init();
    // Leaves depth testing on (less or equal), depth writes, blending and face culling off.
    void Draw(const Matrix4x4& viewProjection);

private:
    void Build(const SkyLook& look, Vector3 towardsSun);

    GlProgram program_;
    GlProgram sunProgram_;
    GLuint vertexArray_ = 0;
    GLuint vertexBuffer_ = 0;
    GLuint indexBuffer_ = 0;
    GLsizei domeCount_ = 0;
    GLsizei sunlitCount_ = 0;
    bool built_ = false;
    SkyLook look_;
    Vector3 sun_;
    SkyDome dome_;
};

}  // namespace engine
